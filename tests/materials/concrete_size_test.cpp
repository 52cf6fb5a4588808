#include <gtest/gtest.h>

#include "common/core/calculation_errors.h"
#include "concrete_test_material.h"
#include "materials/catalogue_material.h"
#include "materials/concrete_shapes.h"
#include "support/model_round_trips.h"
#include "support/recording_message_sink.h"

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>

namespace {

using S = ConcreteMaterialSizeClass;

class ConcreteSizeTest : public ::testing::Test
{
protected:
    void SetUp() override { material = DorvCreate<TestConcreteMaterial>(nullptr); }

    std::unique_ptr<S> SizeOf(ConcreteType family)
    {
        material->family = family;
        auto size = DorvCreate<S>(material.get());
        size->Setname(QStringLiteral("Size"));
        return size;
    }

    // Every value positive and inside its range, for any family.
    static void MakeValid(S& size)
    {
        size.Setdepth(200);
        size.Setwidth(100);
        size.Setd(10);
        size.Setsp1(10);
        size.Setmass(20);
        size.Setflange_thk(10);
        size.Setweb_thk(6);
        for (const auto set :
             {&S::Setcsa,  &S::SetIxx,  &S::SetZxx, &S::SetSxx, &S::SetRxx,  &S::SetIefx, &S::SetZefx,
              &S::SetIyy,  &S::SetZyy,  &S::SetSyy, &S::SetRyy, &S::SetInn,  &S::SetZnn,  &S::SetSnn,
              &S::SetRnn,  &S::SetIpp,  &S::SetZpp, &S::SetSpp, &S::SetRpp,  &S::SetIeyL, &S::SetZeyL,
              &S::SetIeyR, &S::SetZeyR, &S::SetJxy, &S::SetIw,  &S::SetZmax, &S::SetZmin, &S::Setd1,
              &S::SetXs,   &S::SetAesa, &S::SetGJf, &S::SetAe}) {
            (size.*set)(1);
        }
        size.SetCx(50);
        size.SetCy(50);
        size.SetRw(10);
        size.SetRo(10);
    }

    std::unique_ptr<TestConcreteMaterial> material;
};

// -------------------- Record, files and snapshots --------------------

TEST_F(ConcreteSizeTest, NewSizeHoldsTheRecordDefaultsAndWritesNoneOfThem)
{
    const auto size = DorvCreate<S>(nullptr);
    EXPECT_EQ(size->Getdensity(), 2400);
    EXPECT_EQ(size->Getymod(), 22600);
    EXPECT_EQ(size->GetsaveToeRadius(), 3);
    EXPECT_EQ(size->GetsaveRootRadius(), 5);
    EXPECT_TRUE(size->Getpreference());
    EXPECT_TRUE(size->GetapplyUserCost());
    EXPECT_FALSE(size->GetsizeModified());
    EXPECT_EQ(size->GetnumberOfGrades(), 0);
    EXPECT_EQ(size->GettypeOfConcrete(), ct_NotDef);
    const QStringList names = AttributeNames(*size);
    for (const char* name : {"Density", "ymod", "depth", "width", "Preference", "ApplyUserCost",
                             "DefaultGradeIndex", "ToeRadius", "RootRadius", "SizeModified"}) {
        EXPECT_FALSE(names.contains(QLatin1StringView(name))) << name;
    }
}

TEST_F(ConcreteSizeTest, FileKeepsValuesGradesAndDefaultGradeButNotTheRadiiOrSizeFlag)
{
    auto size = SizeOf(ct_UB);
    size->Setdepth(310);
    size->Setwidth(166);
    size->SetIyy(9.2);
    size->SetZeyR(4.5);
    size->Setdensity(2500);
    size->SetapplyUserCost(false);
    size->SettoeRadius(7);
    for (const char* name : {"N25", "N32", "N40"}) {
        size->CreateAndAddGrade()->Setname(QLatin1StringView(name));
    }
    size->GetGrade(2)->Setstrength(32);
    size->GetGrade(3)->Setpreference(false);
    size->SetdefaultGrade(size->GetGrade(2));
    size->StoreSaveData();

    const QString xml = XmlOf(*size);
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<ConcreteMaterialSizeClass")) ||
                xml.contains(QStringLiteral("<ConcreteMaterialSizeClass ")))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("ApplyUserCost=\"0\""))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("DefaultGradeIndex=\"2\""))) << xml.toStdString();
    EXPECT_FALSE(xml.contains(QStringLiteral("ToeRadius"))) << xml.toStdString();

    auto read = ReadXml<S>(xml);
    ASSERT_TRUE(read);
    read->FixUp();
    EXPECT_EQ(read->Getdepth(), 310);
    EXPECT_EQ(read->Getwidth(), 166);
    EXPECT_DOUBLE_EQ(read->GetIyy(), 9.2);
    EXPECT_DOUBLE_EQ(read->GetZeyR(), 4.5);
    EXPECT_EQ(read->Getdensity(), 2500);
    EXPECT_FALSE(read->GetapplyUserCost());
    EXPECT_EQ(read->GetsaveToeRadius(), 3);
    EXPECT_FALSE(read->GetsizeModified());
    ASSERT_EQ(read->GetnumberOfGrades(), 3);
    EXPECT_EQ(read->GetGrade(2)->Getstrength(), 32);
    EXPECT_FALSE(read->GetGrade(3)->Getpreference());
    EXPECT_EQ(read->GetdefaultGrade(), read->GetGrade(2));
}

TEST_F(ConcreteSizeTest, SnapshotKeepsTheWholeRecordAndTheGrades)
{
    auto size = SizeOf(ct_UB);
    size->SettoeRadius(7);
    size->Setdepth(250);
    size->CreateAndAddGrade()->Setname(QStringLiteral("N32"));
    size->CreateAndAddGrade()->Setname(QStringLiteral("N40"));
    size->SetdefaultGrade(size->GetGrade(2));
    size->StoreSaveData();

    auto copy = SnapshotRoundTrip(*size);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetsaveToeRadius(), 7);
    EXPECT_TRUE(copy->GetsizeModified());
    EXPECT_EQ(copy->Getdepth(), 250);
    ASSERT_EQ(copy->GetnumberOfGrades(), 2);
    EXPECT_EQ(copy->GetdefaultGrade(), copy->GetGrade(2));
}

TEST_F(ConcreteSizeTest, ShapeFamiliesAreStoredUnderTheirOwnClassNames)
{
    auto size = DorvCreate<ConcreteMaterialCirculiarHollowSectionSizeClass>(nullptr);
    size->Setdepth(100);
    const QString xml = XmlOf(*size);
    EXPECT_TRUE(xml.contains(QStringLiteral("<ConcreteMaterialCirculiarHollowSectionSizeClass")))
        << xml.toStdString();
    EXPECT_TRUE(ReadXml<ConcreteMaterialCirculiarHollowSectionSizeClass>(xml));
}

// -------------------- Setters and family rules --------------------

TEST_F(ConcreteSizeTest, SettersIgnoreChangesWithinTheToleranceAndMarkTheSizeOtherwise)
{
    auto size = SizeOf(ct_UB);
    size->Setdepth(200);
    size->ReSetModified();
    size->Setdepth(200 + 5e-7);
    EXPECT_FALSE(size->Getmodified());
    EXPECT_EQ(size->Getdepth(), 200);
    size->Setcsa(5);
    EXPECT_TRUE(size->Getmodified());

    auto fresh = SizeOf(ct_UB);
    fresh->Setmass(20);
    EXPECT_FALSE(fresh->GetsizeModified()) << "only depth and width mark the size as resized";
    fresh->Setwidth(90);
    EXPECT_TRUE(fresh->GetsizeModified());
}

TEST_F(ConcreteSizeTest, SymmetricFamiliesReadTheirXValuesForYAndNForP)
{
    struct Case
    {
        ConcreteType family;
        bool xForY;
        bool nForP;
    };
    const Case cases[] = {
        {ct_CHS, true, true},  {ct_SHS, true, true},  {ct_EA, false, true},
        {ct_UA, false, false}, {ct_UB, false, false}, {ct_NotDef, false, false},
    };
    for (const Case& c : cases) {
        auto size = SizeOf(c.family);
        size->Setdepth(100);
        size->Setwidth(60);
        size->SetIxx(3);
        size->SetZxx(4);
        size->SetSxx(5);
        size->SetRxx(6);
        size->SetInn(7);
        size->SetZnn(8);
        size->SetSnn(9);
        size->SetRnn(10);
        SCOPED_TRACE(EnumName(c.family).toStdString());
        EXPECT_EQ(size->Getwidth(), c.xForY ? 100 : 60);
        EXPECT_EQ(size->GetIyy(), c.xForY ? 3 : 0);
        EXPECT_EQ(size->GetZyy(), c.xForY ? 4 : 0);
        EXPECT_EQ(size->GetSyy(), c.xForY ? 5 : 0);
        EXPECT_EQ(size->GetRyy(), c.xForY ? 6 : 0);
        EXPECT_EQ(size->GetIpp(), c.nForP ? 7 : 0);
        EXPECT_EQ(size->GetZpp(), c.nForP ? 8 : 0);
        EXPECT_EQ(size->GetSpp(), c.nForP ? 9 : 0);
        EXPECT_EQ(size->GetRpp(), c.nForP ? 10 : 0);
    }
}

TEST_F(ConcreteSizeTest, WritingTheXValueToYOfAHollowCircleChangesNothing)
{
    auto size = SizeOf(ct_CHS);
    size->SetIxx(1.5);
    size->ReSetModified();
    size->SetIyy(1.5);
    EXPECT_FALSE(size->Getmodified());
    size->SetIyy(2);
    EXPECT_TRUE(size->Getmodified());
    EXPECT_EQ(size->GetIyy(), 1.5) << "the family rule still reads Ixx";
}

TEST_F(ConcreteSizeTest, MillimetreValuesScaleTheCatalogueUnits)
{
    auto size = SizeOf(ct_UB);
    size->SetIxx(1.5);
    size->SetZxx(2.5);
    size->SetJxy(3);
    size->SetIw(0.25);
    size->SetGJf(2);
    size->SetIyy(0.5);
    size->SetSyy(7);
    EXPECT_DOUBLE_EQ(size->GetIxx_u(), 1.5e6);
    EXPECT_DOUBLE_EQ(size->GetZxx_u(), 2.5e3);
    EXPECT_DOUBLE_EQ(size->GetJxy_u(), 3e3);
    EXPECT_DOUBLE_EQ(size->GetIw_u(), 0.25e9);
    EXPECT_DOUBLE_EQ(size->GetGJf_u(), 2e6);
    EXPECT_DOUBLE_EQ(size->GetIyy_u(), 0.5e6);
    EXPECT_DOUBLE_EQ(size->GetSyy_u(), 7e3);
}

TEST_F(ConcreteSizeTest, ZeroCentroidReadsAsMidDepthExceptForHollowCircles)
{
    auto beam = SizeOf(ct_UB);
    beam->Setdepth(310);
    beam->Setwidth(166);
    EXPECT_EQ(beam->GetCx_u(), 155);
    EXPECT_EQ(beam->GetCy_u(), 83);
    beam->SetCx(150);
    EXPECT_EQ(beam->GetCx_u(), 150);

    auto tube = SizeOf(ct_CHS);
    tube->Setdepth(100);
    EXPECT_EQ(tube->GetCx_u(), 0);
    EXPECT_EQ(tube->GetCy_u(), 0);
}

TEST_F(ConcreteSizeTest, WebDepthRoundsTheFlangesHalvesToEven)
{
    struct Case
    {
        ConcreteType family;
        double depth;
        double flange;
        double expected;
    };
    const Case cases[] = {
        {ct_UB, 310, 9.7, 291},  // 2 x 9.7 = 19.4 rounds to 19
        {ct_UB, 300, 6.25, 288}, // 12.5 rounds to the even 12
        {ct_EA, 100, 6.5, 94},   // 6.5 rounds to the even 6
        {ct_UA, 100, 7.5, 92},   // 7.5 rounds to the even 8
        {ct_CHS, 101.6, 5, 101.6}, {ct_MSF, 10, 10, 10},
    };
    for (const Case& c : cases) {
        auto size = SizeOf(c.family);
        size->Setdepth(c.depth);
        size->Setflange_thk(c.flange);
        EXPECT_DOUBLE_EQ(size->Getd_u(), c.expected) << EnumName(c.family).toStdString();
    }
}

TEST_F(ConcreteSizeTest, MassIsStoredComputedOrReadFromTheNameAfterItsLastLetter)
{
    struct Case
    {
        ConcreteType family;
        const char* name;
        double mass;
        double csa;
        double expected;
    };
    const Case cases[] = {
        {ct_UB, "310UB40.4", 0, 0, 40.4},
        {ct_UB, "150UB 37.3", 0, 0, 37.3},
        {ct_UB, "310UB", 0, 0, 0},
        {ct_UB, "123.5", 0, 0, 123.5}, // no letter: the whole name
        {ct_UB, "310UB40.4", 12, 0, 12},
        // 2400 kg/m3 x 1000 mm2 / 10^6 = 2.4 kg/m, whatever the name says
        {ct_CHS, "CHS37.3", 0, 1000, 2.4},
        {ct_IT, "IT", 0, 1000, 2.4},
        {ct_MSF, "FL9", 0, 1000, 2.4},
    };
    for (const Case& c : cases) {
        auto size = SizeOf(c.family);
        size->Setname(QLatin1StringView(c.name));
        size->Setmass(c.mass);
        size->Setcsa(c.csa);
        EXPECT_DOUBLE_EQ(size->GetMass_u(), c.expected) << c.name;
    }
    auto loose = DorvCreate<S>(nullptr);
    loose->Setname(QStringLiteral("310UB40.4"));
    loose->Setmass(40.4);
    EXPECT_EQ(loose->GetMass_u(), 0) << "a size outside a material has no mass";
}

TEST_F(ConcreteSizeTest, CostAndEnergyComeFromTheSizeOrTheMaterialsRates)
{
    material->SetcostPerTonne(2000);
    material->SetembodiedEnergy(3);
    auto size = SizeOf(ct_UB);
    size->Setmass(40);
    size->SetuserCost(55);
    size->SetuserEnergy(66);
    EXPECT_EQ(size->Getcost(), 55);
    EXPECT_EQ(size->Getenergy(), 66);
    size->SetapplyUserCost(false);
    EXPECT_DOUBLE_EQ(size->Getcost(), 80); // 2000 per tonne x 40 kg/m / 1000
    EXPECT_DOUBLE_EQ(size->Getenergy(), 120);

    auto loose = DorvCreate<S>(nullptr);
    loose->Setmass(40);
    loose->SetapplyUserCost(false);
    EXPECT_EQ(loose->Getcost(), 0);
    EXPECT_EQ(loose->Getenergy(), 0);
}

TEST_F(ConcreteSizeTest, SmallestRadiusOfGyrationFallsBackToTheAxes)
{
    auto size = SizeOf(ct_UB);
    size->SetRxx(40);
    size->SetRyy(25);
    EXPECT_EQ(size->GetRmin_u(), 25);
    size->SetRyy(0);
    EXPECT_EQ(size->GetRmin_u(), 40);
    size->SetRmin(12);
    EXPECT_EQ(size->GetRmin_u(), 12);
}

// -------------------- Grades --------------------

TEST_F(ConcreteSizeTest, GradesAreFoundByNameNextAndDefault)
{
    auto size = SizeOf(ct_UB);
    EXPECT_EQ(size->GetdefaultGrade(), nullptr);
    ConcreteMaterialGradeClass* n25 = size->CreateAndAddGrade();
    n25->Setname(QStringLiteral("N25"));
    ConcreteMaterialGradeClass* n32 = size->CreateAndAddGrade();
    n32->Setname(QStringLiteral("N32"));
    EXPECT_EQ(size->GetGradeByName(QStringLiteral("n32")), n32);
    EXPECT_EQ(size->GetGradeByName(QStringLiteral("N40")), nullptr);
    EXPECT_TRUE(size->GradeNameAlreadyExists(QStringLiteral("N32")));
    EXPECT_FALSE(size->GradeNameAlreadyExists(QStringLiteral("n32")));
    EXPECT_EQ(size->GetNextGrade(n25), n32);
    EXPECT_EQ(size->GetNextGrade(n32), nullptr);
    EXPECT_EQ(size->GetdefaultGrade(), n25) << "the first grade stands in for an unset default";
    size->SetdefaultGrade(n32);
    EXPECT_EQ(size->GetdefaultGrade(), n32);
    size->RemoveGrade(n32);
    EXPECT_EQ(size->GetdefaultGrade(), n25) << "a removed default grade leaves no dangling link";
}

TEST_F(ConcreteSizeTest, OlderDataLoseTheirBlankNamedGrades)
{
    auto size = SizeOf(ct_UB);
    for (const char* name : {"N25", "  ", "N32", ""}) {
        size->CreateAndAddGrade()->Setname(QLatin1StringView(name));
    }
    size->UpdateModelVersion54();
    ASSERT_EQ(size->GetnumberOfGrades(), 2);
    EXPECT_EQ(size->GetGrade(1)->Getname(), QStringLiteral("N25"));
    EXPECT_EQ(size->GetGrade(2)->Getname(), QStringLiteral("N32"));
}

TEST_F(ConcreteSizeTest, PasteCopiesValuesByFamilyRuleAndGradesByPosition)
{
    auto source = SizeOf(ct_CHS);
    source->Setdepth(100);
    source->Setwidth(40); // hidden by the family rule
    source->SetIxx(1.7);
    source->SettoeRadius(9);
    for (const char* name : {"N25", "N32", "N40"}) {
        source->CreateAndAddGrade()->Setname(QLatin1StringView(name));
    }
    source->GetGrade(3)->Setstrength(40);
    source->SetdefaultGrade(source->GetGrade(3));

    // Under a material of its own, so that the two families differ.
    auto beams = DorvCreate<TestConcreteMaterial>(nullptr);
    auto target = DorvCreate<S>(beams.get());
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        target->CreateAndAddGrade()->Setname(QLatin1StringView(name));
    }
    source->PastePropertiesTo(*target, true);
    target->FixUp();
    EXPECT_EQ(target->Getdepth(), 100);
    EXPECT_EQ(target->Getwidth(), 100) << "the source's width by its rule";
    EXPECT_DOUBLE_EQ(target->GetIyy(), 1.7);
    EXPECT_EQ(target->GetsaveToeRadius(), 3) << "radii are not copied";
    ASSERT_EQ(target->GetnumberOfGrades(), 5);
    EXPECT_EQ(target->GetGrade(1)->Getname(), QStringLiteral("N25"));
    EXPECT_EQ(target->GetGrade(3)->Getstrength(), 40);
    EXPECT_EQ(target->GetGrade(4)->Getname(), QStringLiteral("D"));
    EXPECT_EQ(target->GetdefaultGrade(), target->GetGrade(3));
}

TEST(ConcreteGrade, StrengthMustLieBetweenItsBounds)
{
    struct Case
    {
        double strength;
        bool valid;
    };
    const Case cases[] = {
        {0.01, true}, {100, true},  {25, true},
        {0, false},   {101, false}, {std::numeric_limits<double>::quiet_NaN(), false},
    };
    for (const Case& c : cases) {
        auto grade = DorvCreate<ConcreteMaterialGradeClass>(nullptr);
        grade->Setstrength(c.strength);
        EXPECT_EQ(grade->GetValidationMessage(),
                  c.valid
                      ? QString()
                      : QStringLiteral("The value for Compressive Strength must be between 0.01 and 100."))
            << c.strength;
    }
}

TEST(ConcreteGrade, FileWritesOnlyWhatDiffersFromTheDefaults)
{
    auto grade = DorvCreate<ConcreteMaterialGradeClass>(nullptr);
    grade->Setname(QStringLiteral("N25"));
    EXPECT_FALSE(AttributeNames(*grade).contains(QStringLiteral("Strength")));
    EXPECT_FALSE(AttributeNames(*grade).contains(QStringLiteral("Preference")));
    grade->Setstrength(40);
    grade->Setpreference(false);
    auto read = XmlRoundTrip(*grade);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Getstrength(), 40);
    EXPECT_FALSE(read->Getpreference());
}

// AS 3600:2018 Table 3.1.2 and Cl. 3.1.1.3, rows copied from the standard's table
// (f'c, fcmi, Ecj MPa; f'ct.f = 0.6 sqrt(f'c), f'ct = 0.36 sqrt(f'c) to 0.01 MPa):
//   N20 20 22 24000 2.68 1.61 / N32 32 35 30100 3.39 2.04 / N50 50 53 34800 4.24 2.55 /
//   N100 100 99 42200 6.00 3.60
TEST(ConcreteGrade, DesignValuesFollowTheStandardsTable)
{
    struct Case
    {
        double fc;
        double fcmi;
        double Ecj;
        double flexural;
        double tensile;
    };
    const Case cases[] = {
        {20, 22, 24000, 2.68, 1.61},
        {32, 35, 30100, 3.39, 2.04},
        {50, 53, 34800, 4.24, 2.55},
        {100, 99, 42200, 6.00, 3.60},
        // between N40 (43, 32800) and N50 (53, 34800): halfway
        {45, 48, 33800, 4.02, 2.41},
    };
    for (const Case& c : cases) {
        auto grade = DorvCreate<ConcreteMaterialGradeClass>(nullptr);
        grade->Setstrength(c.fc);
        EXPECT_NEAR(grade->GetmeanInSituStrength(), c.fcmi, 1e-9) << c.fc;
        EXPECT_NEAR(grade->GetelasticModulus(), c.Ecj, 1e-9) << c.fc;
        EXPECT_NEAR(grade->GetflexuralTensileStrength(), c.flexural, 0.005) << c.fc;
        EXPECT_NEAR(grade->GetuniaxialTensileStrength(), c.tensile, 0.005) << c.fc;
    }
}

// -------------------- Checks --------------------

struct ValidationCase
{
    const char* what;
    ConcreteType family;
    std::function<void(S&)> change;
    const char* message;
};

void PrintTo(const ValidationCase& row, std::ostream* out)
{
    *out << row.what;
}

class ConcreteSizeValidation : public ConcreteSizeTest, public ::testing::WithParamInterface<ValidationCase>
{};

TEST_P(ConcreteSizeValidation, GivesTheFirstFailingChecksMessage)
{
    const ValidationCase& c = GetParam();
    auto size = SizeOf(c.family);
    MakeValid(*size);
    c.change(*size);
    EXPECT_EQ(size->GetValidationMessage(), QString::fromLatin1(c.message));
}

const double nan = std::numeric_limits<double>::quiet_NaN();

// clang-format off
const ValidationCase validationCases[] = {
    {"ValidBeam", ct_UB, [](S&) {}, ""},
    {"ValidSpecial", ct_SP, [](S&) {}, ""},
    {"ValidHollowCircle", ct_CHS, [](S&) {}, ""},
    {"UserOutlineSkipsDepth", ct_UDO, [](S& s) { s.Setdepth(0); }, ""},
    {"Depth", ct_UB, [](S& s) { s.Setdepth(0); }, "The value for Depth must be greater than 0."},
    {"DepthNotANumber", ct_UB, [](S& s) { s.Setdepth(nan); }, "The value for Depth must be greater than 0."},
    {"Diameter", ct_CHS, [](S& s) { s.Setdepth(-1); }, "The value for Diameter must be greater than 0."},
    {"StemDepth", ct_IT, [](S& s) { s.Setdepth(0); }, "The value for Stem Depth must be greater than 0."},
    {"Width", ct_UB, [](S& s) { s.Setwidth(0); }, "The value for Width must be greater than 0."},
    {"EqualAngleSkipsWidth", ct_EA, [](S& s) { s.Setwidth(0); }, ""},
    {"MinimimDiameter", ct_CHS, [](S& s) { s.Setweb_thk(-5); },
     "The value for Minimim diameter must be between 210 and 200."},
    {"D", ct_NotDef, [](S& s) { s.Setd(0); }, "The value for D must be greater than 0."},
    {"Sp1", ct_NotDef, [](S& s) { s.Setsp1(0); }, "The value for Sp1 must be greater than 0."},
    {"OtherFamiliesSkipD", ct_UB, [](S& s) { s.Setd(0); }, ""},
    {"DensityLowerBoundPasses", ct_UB, [](S& s) { s.Setdensity(2000); }, ""},
    {"DensityUpperBoundPasses", ct_UB, [](S& s) { s.Setdensity(10000); }, ""},
    {"DensityBelow", ct_UB, [](S& s) { s.Setdensity(1999.9); },
     "The value for density must be between 2000 and 10000."},
    {"DensityBeforeMass", ct_UB, [](S& s) { s.Setdensity(10000.1); s.Setmass(0); },
     "The value for density must be between 2000 and 10000."},
    {"Mass", ct_UB, [](S& s) { s.Setmass(0); }, "The value for Mass must be greater than 0."},
    {"AngleThickness", ct_EA, [](S& s) { s.Setflange_thk(0); }, "The value for Thickness must be greater than 0."},
    {"HollowThickness", ct_RHS, [](S& s) { s.Setflange_thk(0); }, "The value for Thickness must be greater than 0."},
    {"FlangeDepth", ct_SP, [](S& s) { s.Setflange_thk(0); }, "The value for Flange Depth must be greater than 0."},
    {"FlangeThickness", ct_TFB, [](S& s) { s.Setflange_thk(0); },
     "The value for Flange Thickness must be greater than 0."},
    {"PlateSkipsFlange", ct_MSF, [](S& s) { s.Setflange_thk(0); s.Setweb_thk(0); }, ""},
    {"TubeThickness", ct_CHS, [](S& s) { s.Setweb_thk(0); s.Setwidth(0); },
     "The value for Thickness must be greater than 0."},
    {"WebThickness", ct_CH, [](S& s) { s.Setweb_thk(0); }, "The value for Web Thickness must be greater than 0."},
    {"AngleSkipsWeb", ct_UA, [](S& s) { s.Setweb_thk(0); }, ""},
    {"YoungsModulus", ct_UB, [](S& s) { s.Setymod(0); }, "The value for Youngs modulus must be greater than 0."},
    {"Csa", ct_UB, [](S& s) { s.Setcsa(0); }, "The value for CSA must be greater than 0."},
    {"Ixx", ct_UB, [](S& s) { s.SetIxx(0); }, "The value for Ixx must be greater than 0."},
    {"Zxx", ct_UB, [](S& s) { s.SetZxx(0); }, "The value for Zxx must be greater than 0."},
    {"Sxx", ct_UB, [](S& s) { s.SetSxx(0); }, "The value for Sxx must be greater than 0."},
    {"Rxx", ct_UB, [](S& s) { s.SetRxx(0); }, "The value for Rxx must be greater than 0."},
    {"Cx", ct_UB, [](S& s) { s.SetCx(-10001); }, "The value for Cx must be between -10000 and 10000."},
    {"Iefx", ct_SP, [](S& s) { s.SetIefx(0); }, "The value for Iefx must be greater than 0."},
    {"Zefx", ct_SP, [](S& s) { s.SetZefx(0); }, "The value for Zefx must be greater than 0."},
    {"Iyy", ct_UB, [](S& s) { s.SetIyy(0); }, "The value for Iyy must be greater than 0."},
    {"IyyOfATubeIsIxx", ct_CHS, [](S& s) { s.SetIyy(0); }, ""},
    {"Zyy", ct_UB, [](S& s) { s.SetZyy(0); }, "The value for Zyy must be greater than 0."},
    {"Syy", ct_UB, [](S& s) { s.SetSyy(0); }, "The value for Syy must be greater than 0."},
    {"SquareTubeSkipsSyy", ct_SHS, [](S& s) { s.SetSyy(0); }, ""},
    {"Ryy", ct_UB, [](S& s) { s.SetRyy(0); }, "The value for Ryy must be greater than 0."},
    {"Cy", ct_UB, [](S& s) { s.SetCy(10000.5); }, "The value for Cy must be between -10000 and 10000."},
    {"Inn", ct_EA, [](S& s) { s.SetInn(0); }, "The value for Inn must be greater than 0."},
    {"Znn", ct_UA, [](S& s) { s.SetZnn(0); }, "The value for Znn must be greater than 0."},
    {"Snn", ct_EA, [](S& s) { s.SetSnn(0); }, "The value for Snn must be greater than 0."},
    {"Rnn", ct_EA, [](S& s) { s.SetRnn(0); }, "The value for Rnn must be greater than 0."},
    {"Cn", ct_UA, [](S& s) { s.SetCn(20000); }, "The value for Cn must be between -10000 and 10000."},
    {"BeamSkipsN", ct_UB, [](S& s) { s.SetInn(0); s.SetCn(20000); }, ""},
    {"Ipp", ct_UA, [](S& s) { s.SetIpp(0); }, "The value for Ipp must be greater than 0."},
    {"Zpp", ct_UA, [](S& s) { s.SetZpp(0); }, "The value for Zpp must be greater than 0."},
    {"Spp", ct_UA, [](S& s) { s.SetSpp(0); }, "The value for Spp must be greater than 0."},
    {"Rpp", ct_UA, [](S& s) { s.SetRpp(0); }, "The value for Rpp must be greater than 0."},
    {"Cp", ct_UA, [](S& s) { s.SetCp(-20000); }, "The value for Cp must be between -10000 and 10000."},
    {"EqualAngleSkipsP", ct_EA, [](S& s) { s.SetCp(-20000); }, ""},
    {"IeyL", ct_SP, [](S& s) { s.SetIeyL(0); }, "The value for IeyL must be greater than 0."},
    {"ZeyL", ct_SP, [](S& s) { s.SetZeyL(0); }, "The value for ZeyL must be greater than 0."},
    {"IeyR", ct_SP, [](S& s) { s.SetIeyR(0); }, "The value for IeyR must be greater than 0."},
    {"ZeyR", ct_SP, [](S& s) { s.SetZeyR(0); }, "The value for ZeyR must be greater than 0."},
    {"Jxy", ct_UB, [](S& s) { s.SetJxy(0); }, "The value for Jxy must be greater than 0."},
    {"Iw", ct_UB, [](S& s) { s.SetIw(0); }, "The value for Iw must be greater than 0."},
    {"TubeSkipsIw", ct_CHS, [](S& s) { s.SetIw(0); }, ""},
    {"Zmax", ct_NotDef, [](S& s) { s.SetZmax(0); }, "The value for Zmax must be greater than 0."},
    {"Zmin", ct_UDO, [](S& s) { s.SetZmin(0); }, "The value for Zmin must be greater than 0."},
    // maxRw = min((200 - 20) / 2, (100 - 20) / 2) = 40
    {"Rw", ct_SP, [](S& s) { s.SetRw(40.5); }, "The value for Rw must be less or equal 40.00."},
    // Ro from Web_thk 6.25 to min(200 / 2, 100 / 2) = 50
    {"Ro", ct_SP, [](S& s) { s.Setweb_thk(6.25); s.SetRo(5); }, "The value for Ro must be between 6.25 and 50.00."},
    {"D1", ct_SP, [](S& s) { s.Setd1(0); }, "The value for D1 must be greater than 0."},
    {"Xs", ct_SP, [](S& s) { s.SetXs(0); }, "The value for Xs must be greater than 0."},
    {"Aesa", ct_SP, [](S& s) { s.SetAesa(0); }, "The value for Aesa must be greater than 0."},
    {"GJf", ct_SP, [](S& s) { s.SetGJf(0); }, "The value for GJf must be greater than 0."},
    {"Ae", ct_SP, [](S& s) { s.SetAe(0); }, "The value for Ae must be greater than 0."},
    {"OnlyTheFirstFault", ct_UB, [](S& s) { s.Setmass(0); s.SetJxy(0); }, "The value for Mass must be greater than 0."},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, ConcreteSizeValidation, ::testing::ValuesIn(validationCases),
                         [](const ::testing::TestParamInfo<ValidationCase>& row) { return row.param.what; });

TEST_F(ConcreteSizeTest, OutsideAMaterialTheSizeIsUndefinedAndNeedsD)
{
    auto size = DorvCreate<S>(nullptr);
    MakeValid(*size);
    size->Setd(0);
    EXPECT_EQ(size->GetValidationMessage(), QStringLiteral("The value for D must be greater than 0."));
}

TEST_F(ConcreteSizeTest, EntryCheckReportsEveryMissingDimension)
{
    struct Case
    {
        ConcreteType family;
        QStringList expected;
    };
    const Case cases[] = {
        {ct_IT,
         {QStringLiteral("Value for Depth must be greater then 0."),
          QStringLiteral("Value for Width must be greater then 0."),
          QStringLiteral("Value for Flange Thickness must be greater then 0."),
          QStringLiteral("Value for Web Thickness must be greater then 0.")}},
        {ct_CHS,
         {QStringLiteral("Value for Diameter must be greater then 0."),
          QStringLiteral("Value for Web Thickness must be greater then 0.")}},
        {ct_MSF,
         {QStringLiteral("Value for Depth must be greater then 0."),
          QStringLiteral("Value for Width must be greater then 0.")}},
        {ct_UB, {QStringLiteral("Value for Depth must be greater then 0.")}},
        {ct_UDO, {}},
    };
    for (const Case& c : cases) {
        auto size = SizeOf(c.family);
        QStringList messages;
        EXPECT_EQ(size->ValidateInput(&messages), c.expected.isEmpty());
        EXPECT_EQ(messages, c.expected) << EnumName(c.family).toStdString();
    }
}

TEST_F(ConcreteSizeTest, ValidationShowsTheSizeAndRecordsItsCode)
{
    RecordingMessageSink sink;
    auto size = SizeOf(ct_UB);
    MakeValid(*size);
    size->Setname(QStringLiteral("310UB40"));
    size->Setmass(0);
    EXPECT_FALSE(size->Validate(true));
    EXPECT_TRUE(ValidationErrors().Contains(S::ValidationCode));
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0],
              QStringLiteral("Concrete material size 310UB40 - The value for Mass must be greater than 0."));

    size->Setmass(40);
    EXPECT_TRUE(size->Validate(true));
    EXPECT_FALSE(ValidationErrors().Contains(S::ValidationCode));
}

TEST_F(ConcreteSizeTest, ValidatingAllDataStopsAtTheFirstBadGrade)
{
    RecordingMessageSink sink;
    auto size = SizeOf(ct_UB);
    MakeValid(*size);
    size->Setname(QStringLiteral("310UB40"));
    size->CreateAndAddGrade()->Setname(QStringLiteral("N25"));
    ConcreteMaterialGradeClass* bad = size->CreateAndAddGrade();
    bad->Setname(QStringLiteral("N200"));
    bad->Setstrength(200);
    size->CreateAndAddGrade()->Setstrength(300);
    EXPECT_FALSE(size->ValidateAllData(true));
    EXPECT_TRUE(ValidationErrors().Contains(S::ValidationCode));
    EXPECT_TRUE(ValidationErrors().Contains(ConcreteMaterialGradeClass::ValidationCode));
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0],
              QStringLiteral("Concrete material size 310UB40 - Concrete material grade N200 - "
                             "The value for Compressive Strength must be between 0.01 and 100."));
}

} // namespace
