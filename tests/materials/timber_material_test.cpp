#include <gtest/gtest.h>

#include "common/core/calculation_errors.h"
#include "common/geometry/face.h"
#include "materials/timber_material.h"
#include "support/model_round_trips.h"
#include "support/recording_message_sink.h"

#include <functional>
#include <memory>
#include <vector>

namespace {

using Material = TimberMaterialClass;

std::unique_ptr<Material> NewMaterial(TimberType type = SST)
{
    auto material = DorvCreate<Material>(nullptr);
    material->SettypeOfTimber(type);
    return material;
}

// An I-beam code of the given name, depth and flange width.
TimberIBeamCodeClass* AddCode(Material& material, const char* name, int32_t depth, int32_t width)
{
    TimberIBeamCodeClass* code = material.CreateAndAddIBeamCode();
    code->Setname(QString::fromLatin1(name));
    code->Setdepth(depth);
    code->SetflangeWidth(width);
    return code;
}

QStringList CodeNames(const Material& material)
{
    QStringList names;
    for (int i = 1; i <= material.GetnumberOfCodes(); ++i) {
        names << material.GetCode(i)->Getname();
    }
    return names;
}

QStringList SizeFormatNames(const Material& material)
{
    QStringList names;
    for (int i = 1; i <= material.GetnumberOfSizeFormats(); ++i) {
        names << material.GetSizeFormat(i)->Getname() + u' ' + material.GetSizeFormat(i)->Getcode();
    }
    return names;
}

} // namespace

TEST(TimberMaterial, NewMaterialHasTheDefaults)
{
    const auto material = DorvCreate<Material>(nullptr);
    EXPECT_EQ(material->GettypeOfTimber(), SST);
    EXPECT_EQ(material->GetK12(1), 1.0);
    EXPECT_EQ(material->GetK12(2), 1.0);
    EXPECT_EQ(material->Getj21(), 2.0);
    EXPECT_EQ(material->Getj22(), 2.0);
    EXPECT_EQ(material->GetworkingStressData().K1, (std::array<double, 6>{1.0, 1.4, 1.65, 1.7, 1.75, 1.75}));
    EXPECT_EQ(material->GetlimitStateData().K1, (std::array<double, 6>{0.57, 0.8, 0.94, 0.97, 1.0, 1.0}));
    EXPECT_EQ(material->GetlimitStateData().ChiShear, (std::array<double, 3>{0.8, 0.8, 0.8}));
    EXPECT_EQ(material->GetworkingStressData().ChiBending, (std::array<double, 3>{1.0, 1.0, 1.0}));
    EXPECT_EQ(material->GetlimitStateData().F_t_web, 10.4);
    EXPECT_EQ(material->GetendBearLengthMin(), 35);
    EXPECT_EQ(material->GetinterBearLengthMin(), 70);
    EXPECT_EQ(material->GetendBearLengthMax(), 35);
    EXPECT_TRUE(material->GetcanBeTreated());
    EXPECT_EQ(material->GettimberData().CurrentGradeIndex, -1);
    EXPECT_EQ(material->GetnumberOfGrades(), 0);
    EXPECT_EQ(material->GetnumberOfCodes(), 0);
    ASSERT_TRUE(material->GetdimensionsCollection());

    const QStringList names = AttributeNames(*material);
    EXPECT_FALSE(names.contains(QStringLiteral("TypeOfTimber")));
    EXPECT_TRUE(names.contains(QStringLiteral("K12")));
    EXPECT_EQ(AttributesOf(*material).value(QStringLiteral("K12")), QStringLiteral("1 1"));
    EXPECT_FALSE(names.contains(QStringLiteral("CurrentGradeIndex")));
}

TEST(TimberMaterial, FamilyDecidesTheDerivedProperties)
{
    struct Case
    {
        TimberType type;
        bool composite, glueLam, lvl, manufactured, iBeam, mcl, mtb, pwb, round, solid, canLaminate;
        FaceMaterialTypeSet face;
    };
    const Case cases[] = {
        {CST, true, false, false, false, false, false, false, false, false, false, true, fmt_CST},
        {GLB, false, true, false, false, false, false, false, false, false, true, true, fmt_GLB},
        {LVL, false, false, true, false, false, false, false, false, false, true, true, fmt_LVL},
        {MIB, false, false, false, true, true, false, false, false, false, false, false, fmt_MIB},
        {MIBCST, false, false, false, true, true, false, false, false, false, false, false, fmt_MIBCST},
        {MCL, false, false, false, true, false, true, false, false, false, false, true, fmt_MCL},
        {MTB, false, false, false, true, true, false, true, false, false, false, false, fmt_MTB},
        {PWB, false, false, false, true, false, false, false, true, false, false, true, fmt_NotDef},
        {RT, false, false, false, false, false, false, false, false, true, false, false, fmt_RT},
        {SST, false, false, false, false, false, false, false, false, false, true, true, fmt_SST},
        {NotDefTim, false, false, false, false, false, false, false, false, false, false, true,
         fmt_NotDefTim},
    };
    for (const Case& c : cases) {
        const auto m = NewMaterial(c.type);
        SCOPED_TRACE(EnumName(c.type).toStdString());
        EXPECT_EQ(m->Getcomposite(), c.composite);
        EXPECT_EQ(m->GetglueLam(), c.glueLam);
        EXPECT_EQ(m->GetLVLTimber(), c.lvl);
        EXPECT_EQ(m->Getmanufactured(), c.manufactured);
        EXPECT_EQ(m->GettimberIBeam(), c.iBeam);
        EXPECT_EQ(m->GettimberMCL(), c.mcl);
        EXPECT_EQ(m->GettimberMTB(), c.mtb);
        EXPECT_EQ(m->GettimberPWB(), c.pwb);
        EXPECT_EQ(m->GetroundTimber(), c.round);
        EXPECT_EQ(m->GettimberSolid(), c.solid);
        EXPECT_EQ(m->GetcanLaminate(), c.canLaminate);
        EXPECT_EQ(m->GetfaceMaterialType(), c.face);
    }
}

TEST(TimberMaterial, CreateMaterialGivesTheTenFGrades)
{
    const auto material = Material::CreateMaterial(nullptr);
    QStringList names;
    for (int i = 1; i <= material->GetnumberOfGrades(); ++i) {
        names << material->GetGrade(i)->Getname();
    }
    EXPECT_EQ(names, (QStringList{"F4", "F5", "F7", "F8", "F11", "F14", "F17", "F22", "F27", "F34"}));
    EXPECT_EQ(material->GetnumberOfInGrades(), 0);
    EXPECT_EQ(material->GetnumberOfNonInGrades(), 10);
    // Each grade carries its own row: E of F4, F17 and F34 is 6100, 14000 and 21500 MPa (AS 1720.1
    // Table H2.1).
    EXPECT_EQ(material->GetGradeByName(QStringLiteral("F4"))->GetE(), 6100);
    EXPECT_EQ(material->GetGradeByName(QStringLiteral("F17"))->GetE(), 14000);
    EXPECT_EQ(material->GetGradeByName(QStringLiteral("F34"))->GetE(), 21500);

    EXPECT_EQ(material->GetdefaultGrade(), material->GetGrade(1));
    material->SetuseInGrade(true);
    EXPECT_EQ(material->GetdefaultGrade(), nullptr);
}

TEST(TimberMaterial, GradeLookups)
{
    const auto material = Material::CreateMaterial(nullptr);
    TimberGradeClass* f17 = material->GetGradeByName(QStringLiteral("f17"));
    ASSERT_TRUE(f17);
    EXPECT_EQ(f17->Getname(), QStringLiteral("F17"));
    EXPECT_FALSE(material->GradeNameAlreadyExists(QStringLiteral("F17"), true));
    EXPECT_TRUE(material->GradeNameAlreadyExists(QStringLiteral("F17"), false));
    EXPECT_FALSE(material->GradeNameAlreadyExists(QStringLiteral("f17"), false));

    // An in-grade grade after the F-grades: the next of F34 is none, though a grade follows.
    TimberGradeClass* inGrade = material->CreateAndAddGrade();
    inGrade->SetuseInGrade(true);
    TimberGradeClass* f34 = material->GetGrade(10);
    EXPECT_EQ(material->GetNextGrade(f34), nullptr);
    EXPECT_EQ(material->GetNextGrade(material->GetGrade(1)), material->GetGrade(2));
    EXPECT_EQ(material->GetNextGrade(inGrade), nullptr);
    EXPECT_EQ(material->GetFirstGrade(true), inGrade);
    EXPECT_EQ(material->GetnumberOfInGrades(), 1);
    auto stranger = DorvCreate<TimberGradeClass>(nullptr);
    EXPECT_EQ(material->GetNextGrade(stranger.get()), nullptr);
}

TEST(TimberMaterial, CodeLookups)
{
    const auto material = NewMaterial(MIB);
    TimberIBeamCodeClass* first = AddCode(*material, "I200", 200, 45);
    TimberIBeamCodeClass* second = AddCode(*material, "I240", 240, 58);
    EXPECT_EQ(material->GetCodeByName(QStringLiteral("i240")), second);
    EXPECT_TRUE(material->CodeNameAlreadyExists(QStringLiteral("I240"), first));
    EXPECT_FALSE(material->CodeNameAlreadyExists(QStringLiteral("I240"), second));
    EXPECT_FALSE(material->CodeNameAlreadyExists(QStringLiteral("i240"), nullptr));
    EXPECT_EQ(material->GetNextCode(first), second);
    EXPECT_EQ(material->GetNextCode(second), nullptr);
    EXPECT_EQ(material->GetdefaultCode(), first);
    material->SetdefaultCode(second);
    EXPECT_EQ(material->GetdefaultCode(), second);
    material->RemoveCode(second);
    EXPECT_EQ(material->GetdefaultCode(), first);
    EXPECT_EQ(material->GetCode(2), nullptr);
}

TEST(TimberMaterial, ClosestCodeByDepthAndFlangeWidth)
{
    struct Case
    {
        const char* what;
        double depth;
        double width;
        const char* expected; // nullptr: none
    };
    // Codes A 200 x 45, B 240 x 58, C 280 x 45.
    const Case cases[] = {
        {"the exact code", 240, 58, "B"},
        {"equal distances: the later code", 260, 45, "C"},
        {"nearer in depth and no farther in width", 210, 50, "A"},
        {"10001 from every depth", 280 + 10001, 45, nullptr},
        {"within 10000 of the deepest", 280 + 10000, 45, "C"},
    };
    const auto material = NewMaterial(MIB);
    AddCode(*material, "A", 200, 45);
    AddCode(*material, "B", 240, 58);
    AddCode(*material, "C", 280, 45);
    for (const Case& c : cases) {
        const ManufacturedCodeClass* found = material->GetClosestCode(c.depth, c.width);
        EXPECT_EQ(found ? found->Getname() : QString(), QString::fromLatin1(c.expected)) << c.what;
    }
    EXPECT_EQ(material->GetClosestCode(QStringLiteral("240"), QStringLiteral("58"))->Getname(),
              QStringLiteral("B"));
    EXPECT_EQ(material->GetClosestCode(QStringLiteral("240"), QStringLiteral("wide")), nullptr);
}

TEST(TimberMaterial, SortCodes)
{
    struct Case
    {
        int32_t order;
        QStringList names;
    };
    const Case cases[] = {
        {0, {"I2", "I10", "J1", "K240"}},
        {1, {"K240", "J1", "I10", "I2"}},
        {2, {"J1", "I10", "K240", "I2"}},
        {7, {"I10", "K240", "I2", "J1"}},
    };
    for (const Case& c : cases) {
        const auto material = NewMaterial(MIB);
        AddCode(*material, "I10", 240, 58);
        AddCode(*material, "K240", 240, 90);
        AddCode(*material, "I2", 300, 45);
        AddCode(*material, "J1", 200, 90);
        material->SortCodes(c.order);
        EXPECT_EQ(CodeNames(*material), c.names) << c.order;
    }
}

TEST(TimberMaterial, ValidationReportsTheFirstFailingCheckVerbatim)
{
    using Setup = std::function<void(Material&)>;
    struct Case
    {
        TimberType type;
        Setup setup;
        const char* message; // empty: valid
    };
    const auto k1 = [](int i, double value, bool limit) {
        return [=](Material& m) {
            ManufacturedDataRecord record = limit ? m.GetlimitStateData() : m.GetworkingStressData();
            record.K1[static_cast<size_t>(i)] = value;
            limit ? m.SetlimitStateData(record) : m.SetworkingStressData(record);
        };
    };
    const auto chi = [](int i, bool shear) {
        return [=](Material& m) {
            ManufacturedDataRecord record = m.GetlimitStateData();
            (shear ? record.ChiShear : record.ChiBending)[static_cast<size_t>(i)] = 0;
            m.SetlimitStateData(record);
        };
    };
    const Case cases[] = {
        {GLB,
         [](Material& m) {
             m.Setj21(0.4);
             m.SetlaminationThickness(0);
         },
         "The value for J2 must be between 0.5 and 5."},
        // The ranges include their ends.
        {SST, [](Material& m) { m.Setj21(5); }, ""},
        {SST, [](Material& m) { m.Setj21(0.5); }, ""},
        {SST, [](Material& m) { m.Setj21(5.1); }, "The value for J2 must be between 0.5 and 5."},
        {RT, [](Material& m) { m.Setj2WidthCheck(9); },
         "The value for J2 width must be between 10 and 1000."},
        {SST, [](Material& m) { m.Setj22(6); }, "The value for J22 must be between 0.5 and 5."},
        // J22 and the width limit do not apply to LVL.
        {LVL, [](Material& m) { m.Setj22(6); }, ""},
        {GLB, [](Material& m) { m.SetpreCamberRadius(5001); },
         "The value for pre camber radius must be between 0 and 5000."},
        {SST, [](Material& m) { m.SetpreCamberRadius(5001); }, ""},
        {CST, [](Material& m) { m.SetlaminationThickness(101); },
         "The value for lamination thickness must be between 1 and 100."},
        {CST, [](Material& m) { m.SetsteelDiameter(4); },
         "The value for steel bar diameter must be between 5 and 150."},
        {CST, [](Material& m) { m.SetsteelDensity(10001); },
         "The value for steel density must be between 2000 and 10000."},
        {CST, [](Material& m) { m.SeteSteel(300001); },
         "The value for E steel must be between 50000 and 300000."},
        {SST,
         [](Material& m) {
             m.GetdimensionsCollection()->RemoveDepth(m.GetdimensionsCollection()->GetDepth(1));
         },
         "At least one depth must be set."},
        {SST,
         [](Material& m) {
             m.GetdimensionsCollection()->RemoveWidth(m.GetdimensionsCollection()->GetWidth(1));
         },
         "At least one width must be set."},
        {MIB, [](Material& m) { m.SetendBearLengthMin(0); },
         "The value for minimum end bearing length must be greater than 0 and less or equal 200."},
        {MIB, [](Material& m) { m.SetendBearLengthMax(201); },
         "The value for maximum end bearing length must be greater than 0 and less or equal 200."},
        {MIB, [](Material& m) { m.SetinterBearLengthMin(-3); },
         "The value for minimum internal bearing length must be greater than 0 and less or equal 200."},
        {MIB, [](Material& m) { m.SetK12(2, 0); },
         "The value for K12[2] coefficient must be greater than 0."},
        {MCL, [](Material& m) { m.SetK12(2, 0); }, "The value for K12Y coefficient must be greater than 0."},
        {MCL, [](Material& m) { m.SetK12(1, -1); }, "The value for K12X coefficient must be greater than 0."},
        {MIB, k1(3, 0, false), "The value for working stress K1[4] coefficient must be greater than 0."},
        {MIB, k1(5, 0, true), "The value for limited state K1[6] coefficient must be greater than 0."},
        {MCL, k1(0, 0, true), "The value for limit state K1[1] coefficient must be greater than 0."},
        {MIB, chi(1, true), "The value for limited state chi[2] shear coefficient must be greater than 0."},
        {MIB, chi(2, false),
         "The value for limited state chi[3] bending coefficient must be greater than 0."},
        {MCL, chi(0, true),
         "The value for limit state factor for 'Shear' for Application Category 1 must be greater than 0."},
        {MCL, chi(2, false),
         "The value for limit state factor for 'Bending' for Application Category 3 must be greater than 0."},
        {PWB,
         [](Material& m) {
             ManufacturedDataRecord record = m.GetworkingStressData();
             record.F_t_web = 0;
             m.SetworkingStressData(record);
         },
         "The value for working stress F't web must be greater than 0."},
        {MTB,
         [](Material& m) {
             ManufacturedDataRecord record = m.GetlimitStateData();
             record.F_t_web = 0;
             m.SetlimitStateData(record);
         },
         "The value for limit state F't web must be greater than 0."},
        // The working-stress capacity factors are not checked.
        {MIB,
         [](Material& m) {
             ManufacturedDataRecord record = m.GetworkingStressData();
             record.ChiShear = {0, 0, 0};
             record.ChiBending = {0, 0, 0};
             m.SetworkingStressData(record);
         },
         ""},
    };
    for (const Case& c : cases) {
        const auto material = NewMaterial(c.type);
        material->GetdimensionsCollection()->CreateAndAddDepth()->Setsize(90);
        material->GetdimensionsCollection()->CreateAndAddWidth()->Setsize(45);
        c.setup(*material);
        const QString expected = QString::fromUtf8(c.message);
        const QString fault = material->CommonDataFault().isEmpty() && material->Getmanufactured()
                                  ? material->ManufacturedDataFault()
                                  : material->CommonDataFault();
        EXPECT_EQ(fault, expected) << c.message;
        RecordingMessageSink sink;
        EXPECT_EQ(material->Validate(true), expected.isEmpty()) << c.message;
        EXPECT_EQ(sink.messages, expected.isEmpty() ? QStringList() : QStringList{expected});
        EXPECT_EQ(ValidationErrors().Contains(Material::ValidationCode), !expected.isEmpty());
    }
}

TEST(TimberMaterial, ValidateAllDataChecksGradesOrCodes)
{
    RecordingMessageSink sink;
    // A sawn material checks its grades of its own in-grade kind.
    auto sawn = Material::CreateMaterial(nullptr);
    sawn->GetdimensionsCollection()->CreateAndAddDepth()->Setsize(90);
    sawn->GetdimensionsCollection()->CreateAndAddWidth()->Setsize(45);
    EXPECT_TRUE(sawn->ValidateAllData(nullptr, nullptr, false));
    TimberGradeClass* broken = sawn->CreateAndAddGrade();
    broken->SetuseInGrade(true);
    broken->GetworkingStress()->SetFb(0);
    EXPECT_TRUE(sawn->ValidateAllData(nullptr, nullptr, false));
    broken->SetuseInGrade(false);
    EXPECT_FALSE(sawn->ValidateAllData(nullptr, nullptr, false));
    EXPECT_TRUE(ValidationErrors().Contains(Material::ValidationCode));

    // A manufactured material checks its codes.
    auto beams = NewMaterial(MIB);
    EXPECT_TRUE(beams->ValidateAllData(nullptr, nullptr, false));
    AddCode(*beams, "I240", 240, 58);
    EXPECT_FALSE(beams->ValidateAllData(nullptr, nullptr, true));
    EXPECT_TRUE(ValidationErrors().Contains(ManufacturedCodeClass::ValidationCode));
    EXPECT_EQ(sink.messages.last(),
              QStringLiteral("IBeam code I240 - The value for flange depth top must be greater than 0."));

    // Dynamic factors have a code of their own.
    beams->SetdynamicFactor1(-5);
    EXPECT_FALSE(beams->ValidateAllData(nullptr, nullptr, false));
    EXPECT_TRUE(ValidationErrors().Contains(Material::DynamicFactorsValidationCode));
    beams->SetdynamicFactor1(0.88);
    EXPECT_TRUE(beams->ValidateDynamicFactors(false));
    EXPECT_FALSE(ValidationErrors().Contains(Material::DynamicFactorsValidationCode));
}

TEST(TimberMaterial, ChangingTheFamilyKeepsConvertsOrAsksBeforeDroppingCodes)
{
    struct Case
    {
        const char* what;
        TimberType from;
        TimberType to;
        std::vector<TModalResult> answers;
        TimberType typeAfter;
        int codesAfter;
        bool asked;
    };
    const Case cases[] = {
        // Both I-beam families hold I-beam codes: they stay, nobody is asked.
        {"MIB to MIBCST", MIB, MIBCST, {}, MIBCST, 2, false},
        {"MIBCST to MIB", MIBCST, MIB, {}, MIB, 2, false},
        {"MCL to MIB converts", MCL, MIB, {}, MIB, 2, false},
        {"MIB to SST, confirmed", MIB, SST, {mrYes}, SST, 0, true},
        {"MIB to SST, refused", MIB, SST, {mrNo}, MIB, 2, true},
        {"MIB to PWB, confirmed", MIB, PWB, {mrYes}, PWB, 0, true},
    };
    for (const Case& c : cases) {
        RecordingMessageSink sink;
        sink.answers.assign(c.answers.begin(), c.answers.end());
        auto material = NewMaterial(c.from);
        material->Setname(QStringLiteral("Beams"));
        TimberIBeamCodeClass* code = AddCode(*material, "I240", 240, 58);
        code->SetflangeDepthTop(45);
        code->Setweight(4.2);
        code->SetuserCost(12);
        code->Setpreference(false);
        AddCode(*material, "I300", 300, 58);
        material->SetcurrentCode(code);
        material->SettypeOfTimber(c.to);
        EXPECT_EQ(material->GettypeOfTimber(), c.typeAfter) << c.what;
        EXPECT_EQ(material->GetnumberOfCodes(), c.codesAfter) << c.what;
        EXPECT_EQ(sink.questions.size(), c.asked ? 1 : 0) << c.what;
        if (c.codesAfter == 0) {
            EXPECT_EQ(material->GetcurrentCode(), nullptr) << c.what;
            continue;
        }
        const auto* first = dynamic_cast<TimberIBeamCodeClass*>(material->GetCode(1));
        ASSERT_TRUE(first) << c.what;
        EXPECT_EQ(CodeNames(*material), (QStringList{"I240", "I300"})) << c.what;
        EXPECT_EQ(first->Getdepth(), 240);
        EXPECT_EQ(first->GetflangeDepthTop(), 45);
        EXPECT_EQ(first->Getweight(), 4.2);
        EXPECT_EQ(first->GetuserCost(), 12);
        EXPECT_FALSE(first->Getpreference());
    }
    // The question names the material.
    RecordingMessageSink sink;
    auto material = NewMaterial(MIB);
    material->Setname(QStringLiteral("Joists"));
    AddCode(*material, "I240", 240, 58);
    material->SettypeOfTimber(RT);
    ASSERT_EQ(sink.questions.size(), 1);
    EXPECT_EQ(sink.questions[0],
              QStringLiteral("The product codes of Joists cannot be kept for the new timber type and "
                             "will be removed. Do you want to change the timber type?"));
    EXPECT_EQ(material->GettypeOfTimber(), MIB);
}

TEST(TimberMaterial, ChangingTheFamilyRebuildsTheSizeFormat)
{
    // A material without a format gets the defaults of its family when it is fixed up.
    auto material = NewMaterial(SST);
    material->FixUp();
    EXPECT_EQ(SizeFormatNames(*material), (QStringList{"Depth <DEPTH>", "Width <WIDTH>", "Grade <GRADE>",
                                                       "Material name <MATERIAL_NAME>"}));
    material->SettypeOfTimber(MIB);
    EXPECT_EQ(SizeFormatNames(*material), (QStringList{"Size <SIZE>", "Material name <MATERIAL_NAME>"}));
    EXPECT_TRUE(material->Getmodified());
}

TEST(TimberMaterial, SettersThatMarkAndThoseThatDoNot)
{
    auto material = Material::CreateMaterial(nullptr);
    material->SetdefaultGrade(material->GetGrade(3));
    material->ReSetModified();

    material->SetK12(2, 0.7);
    EXPECT_EQ(material->GetK12(2), 0.7);
    EXPECT_FALSE(material->Getmodified());
    material->SetuseInGrade(false);
    EXPECT_EQ(material->GetdefaultGrade(), material->GetGrade(3));
    EXPECT_FALSE(material->Getmodified());
    material->Setj21(2.0000001);
    EXPECT_FALSE(material->Getmodified());

    material->SetuseInGrade(true);
    EXPECT_TRUE(material->Getmodified());
    EXPECT_EQ(material->GetdefaultGrade(), nullptr);
    material->SetuseInGrade(false);
    EXPECT_EQ(material->GetdefaultGrade(), material->GetGrade(1));

    material->Setnote(QString(300, u'n'));
    EXPECT_EQ(material->Getnote().size(), 255);
}

TEST(TimberMaterial, InGradeFlagRebuildsTheGradesNormalisation)
{
    auto material = DorvCreate<Material>(nullptr);
    material->GetdimensionsCollection()->CreateAndAddDepth()->Setsize(90);
    material->GetdimensionsCollection()->CreateAndAddDepth()->Setsize(140);
    material->GetdimensionsCollection()->CreateAndAddWidth()->Setsize(45);
    TimberGradeClass* inGrade = material->CreateAndAddGrade();
    inGrade->SetuseInGrade(true);
    TimberGradeClass* fGrade = material->CreateAndAddGrade();

    material->SetuseInGrade(true);
    EXPECT_EQ(inGrade->GetnumberOfDepthNormalisation(), 2);
    EXPECT_EQ(inGrade->GetnumberOfWidthNormalisation(), 1);
    EXPECT_EQ(fGrade->GetnumberOfDepthNormalisation(), 0);
    material->SetuseInGrade(false);
    EXPECT_EQ(inGrade->GetnumberOfDepthNormalisation(), 0);
    EXPECT_EQ(inGrade->GetnumberOfWidthNormalisation(), 0);
}

TEST(TimberMaterial, UpdateGradeGrFillsMissingValues)
{
    struct Case
    {
        double e;
        double gr;
        double expected;
    };
    // Gr = E / 12 rounded, halves to even: 10000 / 12 = 833.33 -> 833; 12006 / 12 = 1000.5 -> 1000;
    // 12018 / 12 = 1001.5 -> 1002. A grade that has a Gr keeps it.
    const Case cases[] = {{10000, 0, 833}, {12006, 0, 1000}, {12018, 0, 1002}, {10000, 700, 700}};
    auto material = DorvCreate<Material>(nullptr);
    for (const Case& c : cases) {
        TimberGradeClass* grade = material->CreateAndAddGrade();
        grade->SetE(c.e);
        grade->SetGr(c.gr);
    }
    material->UpdateGradeGr();
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(material->GetGrade(static_cast<int>(i) + 1)->GetGr(), cases[i].expected) << cases[i].e;
    }
    // Manufactured materials leave their grades alone.
    auto beams = NewMaterial(MIB);
    beams->CreateAndAddGrade()->SetE(12000);
    beams->UpdateGradeGr();
    EXPECT_EQ(beams->GetGrade(1)->GetGr(), 0);
}

TEST(TimberMaterial, CodesCostTheirMassAtTheMaterialsRate)
{
    auto material = NewMaterial(MIB);
    material->SetcostPerTonne(2000);
    material->SetembodiedEnergy(5);
    TimberIBeamCodeClass* code = AddCode(*material, "I240", 240, 58);
    code->Setweight(6.5);
    // 6.5 kg/m is 0.0065 t/m: 0.0065 × 2000 = 13 per metre; energy 6.5 × 5 = 32.5 MJ/m.
    EXPECT_DOUBLE_EQ(code->Getcost(), 13);
    EXPECT_DOUBLE_EQ(code->Getenergy(), 32.5);
}

TEST(TimberMaterial, FileRoundTripKeepsGradesCodesDimensionsAndLinks)
{
    auto material = Material::CreateMaterial(nullptr);
    material->Setname(QStringLiteral("Hardwood"));
    material->SettypeOfTimber(GLB);
    material->Setnote(QStringLiteral("kiln dried <dry> & \"sorted\""));
    material->SetK12(1, 0.9);
    material->Setj21(1.5);
    material->SetpreCamberRadius(800);
    ManufacturedDataRecord limit = material->GetlimitStateData();
    limit.K1 = {0.5, 0.6, 0.7, 0.8, 0.9, 0.95};
    limit.F_t_web = 9;
    material->SetlimitStateData(limit);
    material->GetdimensionsCollection()->CreateAndAddDepth()->Setsize(190);
    material->GetdimensionsCollection()->CreateAndAddWidth()->Setsize(65);
    material->SetdefaultGrade(material->GetGrade(7));
    material->SetcurrentGrade(material->GetGrade(2));
    material->RenumberComponents();
    material->StoreSaveData();

    const QString xml = XmlOf(*material);
    EXPECT_TRUE(xml.contains(QStringLiteral("TypeOfTimber=\"GLB\"")));
    EXPECT_TRUE(xml.contains(QStringLiteral("K12=\"0.9 1\"")));
    EXPECT_TRUE(xml.contains(QStringLiteral("K1=\"0.5 0.6 0.7 0.8 0.9 0.95\"")));
    EXPECT_FALSE(xml.contains(QStringLiteral("CurrentGradeIndex")));

    auto read = ReadXml<Material>(xml);
    ASSERT_TRUE(read);
    read->FixUp();
    EXPECT_EQ(read->GettypeOfTimber(), GLB);
    EXPECT_EQ(read->Getnote(), material->Getnote());
    EXPECT_EQ(read->GetK12(1), 0.9);
    EXPECT_EQ(read->Getj21(), 1.5);
    EXPECT_EQ(read->GetpreCamberRadius(), 800);
    EXPECT_EQ(read->GetlimitStateData(), limit);
    EXPECT_EQ(read->GetworkingStressData(), ManufacturedDataRecord());
    EXPECT_EQ(read->GetnumberOfGrades(), 10);
    EXPECT_EQ(read->GetGrade(10)->Getname(), QStringLiteral("F34"));
    EXPECT_EQ(read->GetdimensionsCollection()->GetnumberOfDepths(), 1);
    EXPECT_EQ(read->GetDepthBySize(QStringLiteral("190")), read->GetdimensionsCollection()->GetDepth(1));
    EXPECT_EQ(read->GetdefaultGrade(), read->GetGrade(7));
    // The current grade lives in snapshots only.
    EXPECT_EQ(read->GetcurrentGrade(), nullptr);

    auto copy = SnapshotRoundTrip(*material);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetcurrentGrade(), copy->GetGrade(2));
    EXPECT_EQ(copy->GetdefaultGrade(), copy->GetGrade(7));
    EXPECT_EQ(copy->GetlimitStateData(), limit);
    EXPECT_EQ(copy->GetnumberOfGrades(), 10);
    EXPECT_EQ(copy->GetdimensionsCollection()->GetnumberOfWidths(), 1);
}

TEST(TimberMaterial, ManufacturedMaterialRoundTripsItsCodes)
{
    auto material = NewMaterial(MIBCST);
    TimberIBeamCodeClass* code = AddCode(*material, "I240", 240, 58);
    code->SetflangeDepthTop(45);
    AddCode(*material, "I300", 300, 90);
    material->SetdefaultCode(material->GetCode(2));
    material->RenumberComponents();
    material->StoreSaveData();
    auto read = XmlRoundTrip(*material);
    ASSERT_TRUE(read);
    read->FixUp();
    EXPECT_EQ(CodeNames(*read), (QStringList{"I240", "I300"}));
    EXPECT_EQ(read->GetdefaultCode(), read->GetCode(2));
    EXPECT_EQ(static_cast<TimberIBeamCodeClass*>(read->GetCode(1))->GetflangeDepthTop(), 45);
}

TEST(TimberMaterial, ReadsOlderAndDamagedValues)
{
    auto read = ReadXml<Material>(XmlDocument(
        QStringLiteral("<TimberMaterialClass Name=\"Old\" TypeOfTimber=\"Bogus\" K12=\"0.8 x\">"
                       "<TMLimitedStateData K1=\"0.6 0.7\" ChiShear=\"0.9 0.85 0.75\" F_t_web=\"8\"/>"
                       "<DepthDimensionClass Size=\"240\"/>"
                       "<WidthDimensionClass Size=\"45\"/>"
                       "</TimberMaterialClass>")));
    ASSERT_TRUE(read);
    // An unknown family leaves the default; a value that is not a number leaves its coefficient.
    EXPECT_EQ(read->GettypeOfTimber(), SST);
    EXPECT_EQ(read->GetK12(1), 0.8);
    EXPECT_EQ(read->GetK12(2), 1.0);
    EXPECT_EQ(read->GetlimitStateData().K1, (std::array<double, 6>{0.6, 0.7, 0.94, 0.97, 1.0, 1.0}));
    EXPECT_EQ(read->GetlimitStateData().ChiShear, (std::array<double, 3>{0.9, 0.85, 0.75}));
    EXPECT_EQ(read->GetlimitStateData().F_t_web, 8);
    EXPECT_EQ(read->GetdimensionsCollection()->GetnumberOfDepths(), 1);
    EXPECT_EQ(read->GetdimensionsCollection()->GetDepth(1)->Getsize(), 240);
    EXPECT_EQ(read->GetdimensionsCollection()->GetWidth(1)->Getsize(), 45);
}

TEST(TimberMaterial, PasteCopiesTheWholeMaterial)
{
    auto source = Material::CreateMaterial(nullptr);
    source->Setname(QStringLiteral("Beams"));
    source->GetdimensionsCollection()->CreateAndAddDepth()->Setsize(240);
    source->SettypeOfTimber(MIB);
    AddCode(*source, "I240", 240, 58)->SetflangeDepthTop(45);
    source->SetendBearLengthMin(40);
    source->SetK12(2, 0.6);

    auto target = DorvCreate<Material>(nullptr);
    source->PastePropertiesTo(*target, true);
    EXPECT_EQ(target->Getname(), QStringLiteral("Beams"));
    EXPECT_EQ(target->GettypeOfTimber(), MIB);
    EXPECT_EQ(target->GetendBearLengthMin(), 40);
    EXPECT_EQ(target->GetK12(2), 0.6);
    EXPECT_EQ(target->GetnumberOfGrades(), 10);
    EXPECT_EQ(target->GetGrade(7)->GetE(), 14000);
    EXPECT_EQ(target->GetdimensionsCollection()->GetnumberOfDepths(), 1);
    ASSERT_EQ(target->GetnumberOfCodes(), 1);
    const auto* code = dynamic_cast<TimberIBeamCodeClass*>(target->GetCode(1));
    ASSERT_TRUE(code);
    EXPECT_EQ(code->GetflangeDepthTop(), 45);
    EXPECT_EQ(code->Getparent(), target.get());

    // An import takes only what is marked, into the entry of the same name where there is one.
    auto library = NewMaterial(MIB);
    TimberIBeamCodeClass* existing = AddCode(*library, "i240", 200, 45);
    source->ResetImportFlag(rift_All, false);
    source->GetCode(1)->Setimport(true);
    source->GetGrade(1)->Setimport(true);
    source->PastePropertiesToImport(*library, false);
    EXPECT_EQ(library->GetnumberOfCodes(), 1);
    EXPECT_EQ(existing->Getdepth(), 240);
    EXPECT_EQ(library->GetnumberOfGrades(), 1);
    EXPECT_EQ(library->GetGrade(1)->Getname(), QStringLiteral("F4"));
}

TEST(TimberMaterial, SizesFollowTheMaterialsPreferredGradesOfItsKind)
{
    using Pairs = std::vector<std::pair<double, double>>;
    const auto sizesOf = [](const TimberGradeClass& grade) {
        Pairs sizes;
        for (int i = 1; i <= grade.GetnumberOfTimberSizes(); ++i) {
            sizes.emplace_back(grade.GetTimberSize(i)->Getdepth(), grade.GetTimberSize(i)->Getwidth());
        }
        return sizes;
    };
    auto material = DorvCreate<Material>(nullptr);
    for (const double depth : {140.0, 90.0}) {
        material->GetdimensionsCollection()->CreateAndAddDepth()->Setsize(depth);
    }
    for (const double width : {45.0, 35.0}) {
        material->GetdimensionsCollection()->CreateAndAddWidth()->Setsize(width);
    }
    TimberGradeClass* preferred = material->CreateAndAddGrade();
    TimberGradeClass* notPreferred = material->CreateAndAddGrade();
    notPreferred->Setpreference(false);
    notPreferred->CreateAndAddTimberSize();
    TimberGradeClass* inGrade = material->CreateAndAddGrade();
    inGrade->SetuseInGrade(true);

    material->UpdateTimberSizes();
    EXPECT_EQ(sizesOf(*preferred), (Pairs{{90, 35}, {90, 45}, {140, 35}, {140, 45}}));
    EXPECT_TRUE(sizesOf(*notPreferred).empty());
    EXPECT_TRUE(sizesOf(*inGrade).empty());

    material->SortTimberSizes(1);
    EXPECT_EQ(sizesOf(*preferred), (Pairs{{90, 35}, {140, 35}, {90, 45}, {140, 45}}));

    // A manufactured material has no sizes.
    material->SettypeOfTimber(MIB);
    material->UpdateTimberSizes();
    EXPECT_TRUE(sizesOf(*preferred).empty());
}

TEST(TimberMaterial, RedrawReachesTheCodesOfAManufacturedMaterial)
{
    // The flange width changes without a redraw of its own, so the faces show the old width until the
    // material asks its codes to redraw.
    const auto widthDrawn = [](const TimberIBeamCodeClass& code) {
        return code.GetFace(1)->GetFacePoint(7)->Getpoint().Z;
    };
    struct Case
    {
        bool modifySelf;
        float widthAfter;
    };
    const Case cases[] = {{true, 90}, {false, 58}};
    for (const Case& c : cases) {
        auto material = NewMaterial(MIB);
        TimberIBeamCodeClass* code = AddCode(*material, "I240", 240, 58);
        code->SetflangeDepthTop(45);
        code->SetflangeDepthBottom(45);
        code->SetwebThick(10);
        code->RefreshData();
        ASSERT_EQ(widthDrawn(*code), 58);
        code->SetflangeWidth(90);
        material->SetmodifySelf(c.modifySelf);
        material->SetToRedraw();
        code->RefreshData();
        EXPECT_EQ(widthDrawn(*code), c.widthAfter) << c.modifySelf;
        EXPECT_EQ(material->GetmodifySelf(), c.modifySelf);
    }
}
