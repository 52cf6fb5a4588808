#include <gtest/gtest.h>

#include "common/core/calculation_errors.h"
#include "materials/built_up_section.h"
#include "materials/steel_grade.h"
#include "materials/steel_size.h"
#include "steel_test_family.h"
#include "support/model_round_trips.h"
#include "support/recording_message_sink.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {

// Every value a check asks for, positive and inside its range for any family: a circular tube's thread
// root (width) lies between its diameter less its wall (90) and its diameter (100); Rw stays below the
// smallest maxRw (20) and Ro between minRo (5) and maxRo (25).
void FillValid(SteelMaterialSizeClass& size)
{
    size.Setdepth(100);
    size.Setwidth(95);
    size.Setd(10);
    size.Setsp1(10);
    size.Setmass(10);
    size.Setflange_thk(5);
    size.Setweb_thk(10);
    for (auto setter : {&SteelMaterialSizeClass::Setcsa,  &SteelMaterialSizeClass::SetIxx,
                        &SteelMaterialSizeClass::SetZxx,  &SteelMaterialSizeClass::SetSxx,
                        &SteelMaterialSizeClass::SetRxx,  &SteelMaterialSizeClass::SetIyy,
                        &SteelMaterialSizeClass::SetZyy,  &SteelMaterialSizeClass::SetSyy,
                        &SteelMaterialSizeClass::SetRyy,  &SteelMaterialSizeClass::SetInn,
                        &SteelMaterialSizeClass::SetZnn,  &SteelMaterialSizeClass::SetSnn,
                        &SteelMaterialSizeClass::SetRnn,  &SteelMaterialSizeClass::SetIpp,
                        &SteelMaterialSizeClass::SetZpp,  &SteelMaterialSizeClass::SetSpp,
                        &SteelMaterialSizeClass::SetRpp,  &SteelMaterialSizeClass::SetIefx,
                        &SteelMaterialSizeClass::SetZefx, &SteelMaterialSizeClass::SetIeyL,
                        &SteelMaterialSizeClass::SetZeyL, &SteelMaterialSizeClass::SetIeyR,
                        &SteelMaterialSizeClass::SetZeyR, &SteelMaterialSizeClass::SetJxy,
                        &SteelMaterialSizeClass::SetIw,   &SteelMaterialSizeClass::SetZmax,
                        &SteelMaterialSizeClass::SetZmin, &SteelMaterialSizeClass::Setd1,
                        &SteelMaterialSizeClass::SetXs,   &SteelMaterialSizeClass::SetAesa,
                        &SteelMaterialSizeClass::SetGJf,  &SteelMaterialSizeClass::SetAe}) {
        (size.*setter)(1);
    }
    size.SetRw(5);
    size.SetRo(10);
}

using Change = std::function<void(SteelMaterialSizeClass&)>;

struct ValidationCase
{
    SteelType family;
    Change change;
    const char* message; // empty: valid
};

const double notANumber = std::numeric_limits<double>::quiet_NaN();

// clang-format off
const ValidationCase validationCases[] = {
    // Complete sizes of every family pass.
    {EA, {}, ""}, {UB, {}, ""}, {UC, {}, ""}, {CH, {}, ""}, {CHS, {}, ""}, {RB, {}, ""}, {ZPR, {}, ""},
    {CPR, {}, ""}, {RHS, {}, ""}, {SHS, {}, ""}, {IT, {}, ""}, {UA, {}, ""}, {SP, {}, ""}, {MSF, {}, ""},
    {TFB, {}, ""}, {LSB, {}, ""}, {TH, {}, ""}, {NotDef, {}, ""},
    // The depth is named for the shape.
    {CHS, [](auto& s) { s.Setdepth(0); }, "The value for Diameter must be greater than 0."},
    {RB, [](auto& s) { s.Setdepth(-1); }, "The value for Diameter must be greater than 0."},
    {IT, [](auto& s) { s.Setdepth(0); }, "The value for Stem Depth must be greater than 0."},
    {UB, [](auto& s) { s.Setdepth(notANumber); }, "The value for Depth must be greater than 0."},
    // Width: none for angles and bars; a circular tube's thread root within its wall.
    {EA, [](auto& s) { s.Setwidth(0); }, ""},
    {RB, [](auto& s) { s.Setwidth(0); }, ""},
    {CHS, [](auto& s) { s.Setwidth(0); }, "The value for Thread Root diameter must be greater than 0."},
    {CHS, [](auto& s) { s.Setwidth(89.5); }, "The value for Thread Root diameter must be between 90 and 100."},
    {CHS, [](auto& s) { s.Setwidth(100.5); }, "The value for Thread Root diameter must be between 90 and 100."},
    {CH, [](auto& s) { s.Setwidth(0); }, "The value for Width must be greater than 0."},
    {ZPR, [](auto& s) { s.Setd(0); }, ""},
    {CPR, [](auto& s) { s.Setd(-1); }, "The value for Lip must be greater or equal 0."},
    {TH, [](auto& s) { s.Setd(0); }, "The value for Top Width must be greater than 0."},
    {NotDef, [](auto& s) { s.Setd(0); }, "The value for D must be greater than 0."},
    {TH, [](auto& s) { s.Setsp1(0); }, "The value for Bottom Lip Width must be greater than 0."},
    {NotDef, [](auto& s) { s.Setsp1(0); }, "The value for Sp1 must be greater than 0."},
    {UB, [](auto& s) { s.Setsp1(0); }, ""},
    {UB, [](auto& s) { s.Setdensity(1999); }, "The value for density must be between 2000 and 10000."},
    {UB, [](auto& s) { s.Setdensity(10000); }, ""},
    {UB, [](auto& s) { s.Setmass(notANumber); }, "The value for Mass must be greater than 0."},
    // The flange thickness is named for the shape, and not asked of some.
    {RHS, [](auto& s) { s.Setflange_thk(0); }, "The value for Thickness must be greater than 0."},
    {LSB, [](auto& s) { s.Setflange_thk(0); }, "The value for Flange Depth must be greater than 0."},
    {TFB, [](auto& s) { s.Setflange_thk(0); }, "The value for Flange Thickness must be greater than 0."},
    {CHS, [](auto& s) { s.Setflange_thk(0); }, ""},
    {TH, [](auto& s) { s.Setflange_thk(0); }, ""},
    {CHS, [](auto& s) { s.Setweb_thk(0); s.Setwidth(100); }, "The value for Thickness must be greater than 0."},
    {UC, [](auto& s) { s.Setweb_thk(0); }, "The value for Web Thickness must be greater than 0."},
    {SHS, [](auto& s) { s.Setweb_thk(0); }, ""},
    {UB, [](auto& s) { s.Setymod(0); }, "The value for Youngs modulus must be greater than 0."},
    {UB, [](auto& s) { s.SetCx(1000.5); }, "The value for Cx must be between -1000 and 1000."},
    {CH, [](auto& s) { s.SetSyy(0); }, "The value for Syy must be greater than 0."},
    // Cold-formed Z sections carry no plastic moduli.
    {ZPR, [](auto& s) { s.SetSyy(0); s.SetSxx(0); }, ""},
    {ZPR, [](auto& s) { s.SetZefx(0); }, "The value for Zefx must be greater than 0."},
    {UB, [](auto& s) { s.SetCy(-1001); }, "The value for Cy must be between -1000 and 1000."},
    {UA, [](auto& s) { s.SetCnn(2000); }, "The value for Cn must be between -1000 and 1000."},
    {UA, [](auto& s) { s.SetRpp(0); }, "The value for Rpp must be greater than 0."},
    {UA, [](auto& s) { s.SetCpp(-2000); }, "The value for Cp must be between -1000 and 1000."},
    {EA, [](auto& s) { s.SetRpp(0); }, ""},
    {TH, [](auto& s) { s.SetIeyR(0); }, "The value for IeyR must be greater than 0."},
    {UB, [](auto& s) { s.SetJxy(0); }, "The value for Jxy must be greater than 0."},
    {UB, [](auto& s) { s.SetIw(-0.1); }, "The value for Iw must be greater or equal to 0."},
    {MSF, [](auto& s) { s.SetIw(-0.1); }, ""},
    {NotDef, [](auto& s) { s.SetZmin(0); }, "The value for Zmin must be greater than 0."},
    // maxRw of a 100 x 95 section with 5 mm flanges: min(90, 85) / 2.
    {CPR, [](auto& s) { s.SetRw(42.6); }, "The value for Rw must be less or equal 42.50."},
    // maxRo is min(100, 95) / 2, minRo the web thickness.
    {SP, [](auto& s) { s.SetRo(9.99); }, "The value for Ro must be between 10.00 and 47.50."},
    {LSB, [](auto& s) { s.SetRo(48); }, "The value for Ro must be between 10.00 and 47.50."},
    {TH, [](auto& s) { s.Setd1(0); }, "The value for D1 must be greater than 0."},
    {ZPR, [](auto& s) { s.SetXs(0); }, ""},
    {CPR, [](auto& s) { s.SetXs(0); }, "The value for Xs must be greater than 0."},
    {ZPR, [](auto& s) { s.SetXs(-1); }, "The value for Xs must be greater or equal 0."},
    {LSB, [](auto& s) { s.SetAesa(0); }, "The value for Aesa must be greater than 0."},
    {CPR, [](auto& s) { s.SetGJf(-1); }, "The value for GJf must be greater or equal 0."},
    {SP, [](auto& s) { s.SetAe(0); }, "The value for Ae must be greater than 0."},
    // The first failure in order is the one reported.
    {UB, [](auto& s) { s.SetJxy(0); s.Setmass(0); }, "The value for Mass must be greater than 0."},
};
// clang-format on

} // namespace

TEST(SteelSizeTest, ValidationReportsTheFirstFailedCheck)
{
    for (const ValidationCase& row : validationCases) {
        SteelTestSize fixture(row.family);
        FillValid(*fixture.size);
        if (row.change) {
            row.change(*fixture.size);
        }
        EXPECT_EQ(fixture.size->GetValidationMessage(), QString::fromLatin1(row.message))
            << "family " << static_cast<int>(row.family) << ", expected: " << row.message;
    }
}

TEST(SteelSizeTest, ValidateShowsTheSizeAndRecordsItsCode)
{
    RecordingMessageSink sink;
    SteelTestSize fixture(CH, QStringLiteral("150PFC17"));
    FillValid(*fixture.size);
    fixture.size->SetSyy(0);
    EXPECT_FALSE(fixture.size->Validate(false));
    EXPECT_TRUE(ValidationErrors().Contains(SteelMaterialSizeClass::ValidationCode));
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_FALSE(fixture.size->Validate(true));
    EXPECT_EQ(sink.messages,
              QStringList{QStringLiteral(
                  "Steel material size 150PFC17 - The value for Syy must be greater than 0.")});

    fixture.size->SetSyy(2);
    EXPECT_TRUE(fixture.size->Validate(true));
    EXPECT_FALSE(ValidationErrors().Contains(SteelMaterialSizeClass::ValidationCode));
}

TEST(SteelSizeTest, AllDataStopsAtTheFirstFailingSetGrade)
{
    RecordingMessageSink sink;
    SteelTestSize fixture(UB, QStringLiteral("310UB40.4"));
    FillValid(*fixture.size);
    fixture.size->CreateAndAddGrade(); // blank: not checked
    SteelMaterialGradeClass* grade = fixture.size->CreateAndAddGrade();
    grade->Setname(QStringLiteral("300"));
    grade->SetgradeValues(300);
    EXPECT_FALSE(fixture.size->ValidateAllData(true));
    EXPECT_TRUE(ValidationErrors().Contains(SteelMaterialSizeClass::ValidationCode));
    EXPECT_EQ(sink.messages,
              QStringList{QStringLiteral("Steel material size 310UB40.4 - Steel material grade 300 - "
                                         "The value for Yield Stress Web must be greater than 0.")});
    grade->SetgradeValuesWeb(300);
    grade->SetKf(1);
    grade->SetZex(1);
    grade->SetZey(1);
    EXPECT_TRUE(fixture.size->ValidateAllData(true));
}

TEST(SteelSizeTest, InputCheckBeforeRecalculation)
{
    struct Case
    {
        SteelType family;
        Change change;
        bool withGrade;
        QStringList messages;
    };
    const Case cases[] = {
        {RB,
         [](auto& s) { s.Setdepth(0); },
         false,
         {QStringLiteral("Value for Diameter must be greater then 0.")}},
        {UB,
         [](auto& s) { s.Setdepth(0); },
         false,
         {QStringLiteral("Value for Depth must be greater then 0.")}},
        // Only circular tubes and tees go on to the wall and the first grade.
        {RB, {}, false, {}},
        {CHS, {}, false, {QStringLiteral("First grade has to be set.")}},
        {CHS,
         [](auto& s) { s.Setweb_thk(0); },
         true,
         {QStringLiteral("Value for Web Thickness must be greater then 0.")}},
        {IT,
         [](auto& s) {
             s.Setwidth(0);
             s.Setflange_thk(0);
         },
         true,
         {QStringLiteral("Value for Width must be greater then 0."),
          QStringLiteral("Value for Flange Thickness must be greater then 0.")}},
        {MSF,
         [](auto& s) { s.Setwidth(0); },
         false,
         {QStringLiteral("Value for Width must be greater then 0.")}},
        {CHS, {}, true, {QStringLiteral("Grade G - The value for Yield Stress must be greater than 0.")}},
    };
    for (const Case& row : cases) {
        SteelTestSize fixture(row.family);
        FillValid(*fixture.size);
        if (row.change) {
            row.change(*fixture.size);
        }
        if (row.withGrade) {
            fixture.size->CreateAndAddGrade()->Setname(QStringLiteral("G"));
        }
        QStringList messages;
        EXPECT_EQ(fixture.size->ValidateInput(&messages), row.messages.isEmpty())
            << static_cast<int>(row.family);
        EXPECT_EQ(messages, row.messages) << static_cast<int>(row.family);
    }
}

// -------------------- Defaults, derived values and setters --------------------

TEST(SteelSizeTest, NewSizeHasTheCatalogueDefaultsAndWritesNothing)
{
    SteelTestSize fixture(UB);
    SteelMaterialSizeClass& size = *fixture.size;
    const SteelMaterialSizeSaveDataType& data = size.GetsaveData();
    EXPECT_DOUBLE_EQ(data.Density, 7850);
    EXPECT_DOUBLE_EQ(data.ymod, 200000);
    EXPECT_DOUBLE_EQ(data.ToeRadius, 3);
    EXPECT_DOUBLE_EQ(data.RootRadius, 8);
    EXPECT_TRUE(data.Preference && data.ApplyUserCost && data.LimitWidth);
    EXPECT_DOUBLE_EQ(size.Getcost(), 0);
    EXPECT_EQ(size.GetdefaultGrade(), nullptr);

    auto bare = DorvCreate<SteelMaterialSizeClass>(nullptr);
    const QStringList baseNames = AttributeNames(*bare);
    bare->SetapplyUserCost(false);
    const DorvXmlAttributes attributes = AttributesOf(*bare);
    EXPECT_EQ(AttributeNames(attributes).size(), baseNames.size() + 1);
    EXPECT_EQ(attributes.value(QStringLiteral("ApplyUserCost")), QStringLiteral("0"));
}

TEST(SteelSizeTest, MassPerMetreForDesign)
{
    struct Case
    {
        SteelType family;
        const char* name;
        double mass;
        double csa;
        double expected;
    };
    const Case cases[] = {
        {CH, "150PFC17", 0, 0, 17},
        {UB, "200UB25.4", 0, 0, 25.4},
        {UB, "200UB25.4", 22.3, 0, 22.3},
        {UB, "ABC", 0, 0, 0},
        {EA, "75x75x6EA", 0, 0, 0}, // "EA" ends it: nothing follows the last letter
        {SHS, "125", 0, 0, 125},    // no letter: the whole name
        // Solid and round shapes: the density over the area, 7850 kg/m^3 x 1000 mm^2 = 7.85 kg/m.
        {CHS, "CHS", 0, 1000, 7.85},
        {MSF, "100x10", 0, 1000, 7.85},
    };
    for (const Case& row : cases) {
        SteelTestSize fixture(row.family, QString::fromLatin1(row.name));
        fixture.size->Setmass(row.mass);
        fixture.size->Setcsa(row.csa);
        EXPECT_NEAR(fixture.size->GetMass_u(), row.expected, 1e-12) << row.name;
    }
    auto loose = DorvCreate<SteelMaterialSizeClass>(nullptr);
    loose->Setname(QStringLiteral("150PFC17"));
    loose->Setmass(17);
    EXPECT_DOUBLE_EQ(loose->GetMass_u(), 0) << "a size outside a steel material";
    EXPECT_EQ(loose->GettypeOfSteel(), NotDef);
}

TEST(SteelSizeTest, CostAndEnergyFromTheUserOrTheFamilyRates)
{
    SteelTestSize fixture(UB);
    fixture.family->costPerTonne = 2000;
    fixture.family->embodiedEnergy = 30;
    SteelMaterialSizeClass& size = *fixture.size;
    size.Setmass(25.4);
    size.SetuserCost(70);
    size.SetuserEnergy(400);
    EXPECT_DOUBLE_EQ(size.Getcost(), 70);
    EXPECT_DOUBLE_EQ(size.Getenergy(), 400);
    size.SetapplyUserCost(false);
    // 2000 per tonne x 25.4 kg/m / 1000 = 50.8 per metre; 30 per kg x 25.4 kg/m = 762.
    EXPECT_DOUBLE_EQ(size.Getcost(), 50.8);
    EXPECT_DOUBLE_EQ(size.Getenergy(), 762);
    auto loose = DorvCreate<SteelMaterialSizeClass>(nullptr);
    loose->Setmass(25.4);
    loose->SetapplyUserCost(false);
    EXPECT_DOUBLE_EQ(loose->Getcost(), 0);
    EXPECT_DOUBLE_EQ(loose->Getenergy(), 0);
}

TEST(SteelSizeTest, DerivedDimensionsPerFamily)
{
    struct Case
    {
        SteelType family;
        double depth, width, flange, web;
        double d_u, webDepth, flangeDepth, boundingDiameter, minWidth;
    };
    // 310UB40.4: 304 - Round(2 x 10.2) = 284; web depth 304 - 2 x 10.2 - 2 x min(8, 6.1) = 271.4.
    // EA 75 x 6: d_u 75 - 6; bounding diameter 75 root 2. RHS 150 x 50 x 2.5: Round(5) = 5 but
    // Round(2 x 2.25) = Round(4.5) = 4, halves to even.
    const Case cases[] = {
        {UB, 304, 165, 10.2, 6.1, 284, 271.4, 10.2, std::hypot(165.0, 304.0), 165},
        {EA, 75, 75, 6, 6, 69, 75 - 12 - 12, 6, 75 * std::sqrt(2.0), 75},
        {RHS, 150, 50, 2.25, 0, 146, 150 - 4.5, 2.25, std::hypot(150.0, 50.0), 50},
        {CHS, 101.6, 96, 0, 4, 101.6, 101.6 - 8, 0, 101.6, 97.6},
        {MSF, 100, 10, 1, 10, 100, 100, 1.5, std::hypot(100.0, 10.0), 10},
    };
    for (const Case& row : cases) {
        SteelTestSize fixture(row.family);
        SteelMaterialSizeClass& size = *fixture.size;
        size.Setdepth(row.depth);
        size.Setwidth(row.width);
        size.Setflange_thk(row.flange);
        size.Setweb_thk(row.web);
        EXPECT_DOUBLE_EQ(size.Getd_u(), row.d_u) << static_cast<int>(row.family);
        EXPECT_NEAR(size.GetwebDepth(), row.webDepth, 1e-9) << static_cast<int>(row.family);
        EXPECT_DOUBLE_EQ(size.GetflangeDepth(), row.flangeDepth) << static_cast<int>(row.family);
        EXPECT_DOUBLE_EQ(size.GetboundingDiameter(), row.boundingDiameter) << static_cast<int>(row.family);
        EXPECT_DOUBLE_EQ(size.GetminWidth(), row.minWidth) << static_cast<int>(row.family);
    }
}

TEST(SteelSizeTest, CentroidsAndLeastRadiusFallBack)
{
    SteelTestSize beam(UB);
    beam.size->Setdepth(304);
    beam.size->Setwidth(165);
    EXPECT_DOUBLE_EQ(beam.size->GetCx_u(), 152);
    EXPECT_DOUBLE_EQ(beam.size->GetCy_u(), 82.5);
    beam.size->SetCx(40);
    EXPECT_DOUBLE_EQ(beam.size->GetCx_u(), 40);
    SteelTestSize tube(CHS);
    tube.size->Setdepth(100);
    EXPECT_DOUBLE_EQ(tube.size->GetCx_u(), 0) << "a round shape keeps its stored 0";

    beam.size->SetRxx(125);
    EXPECT_DOUBLE_EQ(beam.size->GetRmin_u(), 125) << "Ryy 0: the larger of the two";
    beam.size->SetRyy(39);
    EXPECT_DOUBLE_EQ(beam.size->GetRmin_u(), 39);
    beam.size->SetRmin(30);
    EXPECT_DOUBLE_EQ(beam.size->GetRmin_u(), 30);
}

TEST(SteelSizeTest, SquareAndRoundSectionsAnswerTheirMinorAxisFromTheMajor)
{
    for (const SteelType family : {SHS, CHS, RB}) {
        SteelTestSize fixture(family);
        SteelMaterialSizeClass& size = *fixture.size;
        size.SetIxx(0.257);
        size.SetZxx(10.3);
        size.ReSetModified();
        size.SetIyy(0.257);
        EXPECT_FALSE(size.Getmodified()) << "the value the property already answers";
        EXPECT_DOUBLE_EQ(size.GetsaveData().Iyy, 0);
        EXPECT_DOUBLE_EQ(size.GetZyy(), 10.3);
        EXPECT_DOUBLE_EQ(size.GetZyy_u(), 10300);
        size.SetIyy(0.3);
        EXPECT_DOUBLE_EQ(size.GetsaveData().Iyy, 0.3);
        EXPECT_DOUBLE_EQ(size.GetIyy(), 0.257);
    }
    SteelTestSize beam(UB);
    beam.size->SetIxx(86.4);
    beam.size->SetIyy(4.51);
    EXPECT_DOUBLE_EQ(beam.size->GetIyy(), 4.51);
    EXPECT_DOUBLE_EQ(beam.size->GetIyy_u(), 4.51e6);
}

TEST(SteelSizeTest, SettersMarkWhatTheyChange)
{
    SteelTestSize fixture(UB);
    SteelMaterialSizeClass& size = *fixture.size;
    size.Setcalculated(true);
    size.Setmass(40.4 + 1e-7);
    size.Setmass(40.4);
    size.ReSetModified();
    size.Setcalculated(true);
    size.Setmass(40.4 + 5e-7);
    EXPECT_FALSE(size.Getmodified()) << "within 1e-6";
    size.Setdepth(304);
    EXPECT_TRUE(size.Getmodified());
    EXPECT_FALSE(size.Getcalculated());

    size.ReSetModified();
    size.Setcalculated(true);
    size.SetapplyUserCost(false);
    EXPECT_TRUE(size.Getmodified());
    EXPECT_TRUE(size.Getcalculated()) << "the cost source changes no design value";
    size.SetLimitWidth(false);
    EXPECT_FALSE(size.Getcalculated());
}

// -------------------- Grades --------------------

class SteelSizeGradesTest : public ::testing::Test
{
protected:
    SteelMaterialGradeClass* Add(const QString& name)
    {
        SteelMaterialGradeClass* grade = fixture.size->CreateAndAddGrade();
        grade->Setname(name);
        return grade;
    }

    SteelTestSize fixture{UB, QStringLiteral("310UB40.4")};
};

TEST_F(SteelSizeGradesTest, LookupsFindSetGrades)
{
    SteelMaterialSizeClass& size = *fixture.size;
    SteelMaterialGradeClass* blank = Add(QStringLiteral(" "));
    SteelMaterialGradeClass* g350 = Add(QStringLiteral("G350"));
    Add(QStringLiteral(""));
    SteelMaterialGradeClass* g450 = Add(QStringLiteral("G450"));
    EXPECT_EQ(size.GetnumberOfGrades(), 4);
    EXPECT_EQ(size.GetnumberOfValidGrades(), 2);
    EXPECT_EQ(size.GetGradeByName(QStringLiteral("g350")), g350);
    EXPECT_EQ(size.GetGradeByName(QStringLiteral(" ")), nullptr) << "a blank grade is never found";
    EXPECT_FALSE(size.GradeNameAlreadyExists(QStringLiteral("g350")));
    EXPECT_TRUE(size.GradeNameAlreadyExists(QStringLiteral("G350")));
    EXPECT_TRUE(size.GradeNameAlreadyExists(QStringLiteral(" ")));
    EXPECT_EQ(size.GetFirstSetGrade(), g350);
    EXPECT_EQ(size.GetNextGrade(blank), g350);
    EXPECT_EQ(size.GetNextGrade(g350), g450);
    EXPECT_EQ(size.GetNextGrade(g450), nullptr);
    EXPECT_EQ(size.GetGrade(0), nullptr);
    EXPECT_EQ(size.GetGrade(5), nullptr);
}

TEST_F(SteelSizeGradesTest, RemovingTheDefaultGradeFallsBackToTheFirst)
{
    SteelMaterialSizeClass& size = *fixture.size;
    SteelMaterialGradeClass* first = Add(QStringLiteral("300"));
    SteelMaterialGradeClass* second = Add(QStringLiteral("350"));
    size.ReSetModified();
    size.SetdefaultGrade(second);
    EXPECT_TRUE(size.Getmodified());
    size.SetcurrentGrade(second);
    EXPECT_EQ(size.GetdefaultGrade(), second);
    size.RemoveGrade(second);
    EXPECT_EQ(size.GetnumberOfGrades(), 1);
    EXPECT_EQ(size.GetdefaultGrade(), first);
    EXPECT_EQ(size.GetcurrentGrade(), nullptr);
}

TEST_F(SteelSizeGradesTest, UpgradeDropsBlankGrades)
{
    Add(QString());
    Add(QStringLiteral("300"));
    Add(QStringLiteral("  "));
    fixture.size->UpdateModelVersion64();
    ASSERT_EQ(fixture.size->GetnumberOfGrades(), 1);
    EXPECT_EQ(fixture.size->GetGrade(1)->Getname(), QStringLiteral("300"));
}

TEST_F(SteelSizeGradesTest, FileAndSnapshotKeepEveryValueAndTheGradeReferences)
{
    SteelMaterialSizeClass& size = *fixture.size;
    size.Setdepth(304);
    size.Setwidth(165);
    size.Setflange_thk(10.2);
    size.Setweb_thk(6.1);
    size.Setdensity(7800);
    size.SetCnn(12.5);
    size.SetCpp(-3.5);
    size.SetZeyR(7.25);
    size.SetIyy(4.51);
    size.SetLimitWidth(false);
    size.SettoeRadius(2);
    Add(QStringLiteral("300"))->SetgradeValues(300);
    SteelMaterialGradeClass* second = Add(QStringLiteral("350"));
    second->SetgradeValues(360);
    size.SetdefaultGrade(second);
    size.SetcurrentGrade(second);

    const QStringList names = AttributeNames(size);
    EXPECT_TRUE(names.contains(QStringLiteral("Cn")));
    EXPECT_FALSE(names.contains(QStringLiteral("Cnn")));
    EXPECT_FALSE(names.contains(QStringLiteral("ToeRadius")));
    EXPECT_FALSE(names.contains(QStringLiteral("CurrentGradeIndex")));

    const auto check = [](const SteelMaterialSizeClass* copy, bool snapshot) {
        ASSERT_TRUE(copy);
        EXPECT_DOUBLE_EQ(copy->Getdepth(), 304);
        EXPECT_DOUBLE_EQ(copy->Getwidth(), 165);
        EXPECT_DOUBLE_EQ(copy->Getdensity(), 7800);
        EXPECT_DOUBLE_EQ(copy->GetCnn(), 12.5);
        EXPECT_DOUBLE_EQ(copy->GetCpp(), -3.5);
        EXPECT_DOUBLE_EQ(copy->GetZeyR(), 7.25);
        EXPECT_DOUBLE_EQ(copy->GetsaveData().Iyy, 4.51);
        EXPECT_FALSE(copy->GetlimitWidth());
        EXPECT_DOUBLE_EQ(copy->GetsaveData().ToeRadius, snapshot ? 2 : 3);
        ASSERT_EQ(copy->GetnumberOfGrades(), 2);
        EXPECT_EQ(copy->GetGrade(2)->GetgradeValues(), 360);
        EXPECT_EQ(copy->GetdefaultGrade(), copy->GetGrade(2));
        EXPECT_EQ(copy->GetcurrentGrade(), snapshot ? copy->GetGrade(2) : nullptr);
    };
    // The library's reader resolves the references once the whole file is read.
    const auto fromFile = XmlRoundTrip(size);
    ASSERT_TRUE(fromFile);
    fromFile->FixUp();
    check(fromFile.get(), false);
    check(SnapshotRoundTrip(size).get(), true);
}

TEST(SteelSizeFileTest, OlderAttributeNamesAreRead)
{
    const auto size = ReadXml<SteelMaterialSizeClass>(XmlDocument(
        QStringLiteral("<SteelMaterialSizeClass Cost=\"12.5\" CP=\"4\" cn=\"2\" DEPTH=\"200\"/>")));
    ASSERT_TRUE(size);
    EXPECT_DOUBLE_EQ(size->GetuserCost(), 12.5);
    EXPECT_DOUBLE_EQ(size->GetCpp(), 4);
    EXPECT_DOUBLE_EQ(size->GetCnn(), 2);
    EXPECT_DOUBLE_EQ(size->Getdepth(), 200);
}

TEST(SteelSizeFileTest, SnapshotRecordOfAnotherSizeIsRefused)
{
    struct Case
    {
        std::function<std::unique_ptr<DorvObjectClass>()> make;
        int32_t recordSize;
        const char* className;
    };
    const Case cases[] = {
        {[] { return DorvCreate<SteelMaterialSizeClass>(nullptr); },
         SteelMaterialSizeSaveDataType::Fields().RecordSize(), "SteelMaterialSizeClass"},
        {[] { return DorvCreate<SteelMaterialGradeClass>(nullptr); },
         SteelMaterialGradeSaveDataType::Fields().RecordSize(), "SteelMaterialGradeClass"},
        {[] { return DorvCreate<SteelSupportGradeClass>(nullptr); },
         SteelSupportGradeSaveDataType::Fields().RecordSize(), "SteelSupportGradeClass"},
    };
    for (const Case& row : cases) {
        // The class's own record is the last of the snapshot.
        const QByteArray snapshot = SnapshotOf(*row.make());
        const qsizetype offset = snapshot.size() - row.recordSize;
        ASSERT_EQ(Int32At(snapshot, offset), row.recordSize);
        ExpectRecordSizeRefused(snapshot, offset, row.recordSize - 8, QString::fromLatin1(row.className));
    }
}

TEST_F(SteelSizeGradesTest, PasteCopiesValuesAndGradesButNotTheLimits)
{
    SteelMaterialSizeClass& size = *fixture.size;
    size.Setdepth(304);
    size.SetIxx(86.4);
    size.SetIyy(4.51);
    size.SetapplyUserCost(false);
    size.SettoeRadius(1);
    Add(QStringLiteral("300"))->SetgradeValues(300);
    Add(QStringLiteral("350"))->SetgradeValues(360);

    SteelTestSize target(UB);
    SteelMaterialGradeClass* kept = target.size->CreateAndAddGrade();
    target.size->CreateAndAddGrade();
    target.size->CreateAndAddGrade()->Setname(QStringLiteral("extra"));
    size.PastePropertiesTo(*target.size, false);
    EXPECT_DOUBLE_EQ(target.size->Getdepth(), 304);
    EXPECT_DOUBLE_EQ(target.size->GetIyy(), 4.51);
    EXPECT_FALSE(target.size->GetapplyUserCost());
    EXPECT_DOUBLE_EQ(target.size->GetsaveData().ToeRadius, 3);
    EXPECT_TRUE(target.size->Getmodified());
    ASSERT_EQ(target.size->GetnumberOfGrades(), 3);
    EXPECT_EQ(target.size->GetGrade(1), kept);
    EXPECT_EQ(kept->GetgradeValues(), 300);
    EXPECT_EQ(target.size->GetGrade(2)->GetgradeValues(), 360);
    EXPECT_EQ(target.size->GetGrade(3)->Getname(), QStringLiteral("extra"));

    SteelTestSize empty(UB);
    size.PastePropertiesTo(*empty.size, false);
    EXPECT_EQ(empty.size->GetnumberOfGrades(), 2) << "missing grades are made";
}

TEST(SteelSizeTest, BuiltUpRectangleSitsAtTheOffsetWithTheSizesModulus)
{
    SteelTestSize fixture(UB);
    fixture.size->Setymod(205000);
    auto section = DorvCreate<DorvBuilUpSectionClass>(nullptr);
    const DorvBuilUpElementClass* plate =
        fixture.size->CreateAndAddBuilUpRectangle(*section, TPointF{10, -20}, 5, 7.5, 12, 150);
    ASSERT_EQ(section->GetnumberOfBuilUpElements(), 1);
    EXPECT_EQ(section->GetBuilUpElement(1), plate);
    EXPECT_DOUBLE_EQ(plate->GetX(), 15);
    EXPECT_DOUBLE_EQ(plate->GetY(), -12.5);
    EXPECT_DOUBLE_EQ(plate->Getdepth(), 12);
    EXPECT_DOUBLE_EQ(plate->Getwidth(), 150);
    EXPECT_DOUBLE_EQ(plate->Getymod(), 205000);
}
