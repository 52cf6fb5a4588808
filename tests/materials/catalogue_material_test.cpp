#include <gtest/gtest.h>

#include "common/settings/module_sections.h"
#include "common/settings/settings_record.h"
#include "materials/catalogue_material.h"
#include "materials/treatments.h"
#include "support/model_round_trips.h"
#include "support/recording_message_sink.h"
#include "treatment_test_library.h"

#include <functional>
#include <limits>

namespace {

// A catalogue's material, as the timber, steel and concrete catalogues derive their own.
class TestCatalogueMaterial : public DorvMaterialClass
{
public:
    using DorvMaterialClass::DorvMaterialClass;
};

class CatalogueMaterialTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static const bool registered = [] {
            DorvObjectClass::RegisterClass<TestCatalogueMaterial>();
            return true;
        }();
        (void)registered;
        material = DorvCreate<TestCatalogueMaterial>(nullptr);
        material->Setname(QStringLiteral("Radiata Pine"));
        material->ReSetModified();
    }

    MaterialSizeFormatClass* AddFormat(const QString& code, const QString& text, bool apply)
    {
        MaterialSizeFormatClass* entry = material->CreateAndAddMaterialSizeFormat();
        entry->Setcode(code);
        entry->Settext(text);
        entry->Setapply(apply);
        return entry;
    }

    std::unique_ptr<TestCatalogueMaterial> material;
};

// -------------------- Defaults and the data file --------------------

TEST_F(CatalogueMaterialTest, NewMaterialHasTheFactorDefaultsAndWritesOnlyItsSortNumber)
{
    EXPECT_DOUBLE_EQ(material->GetdynamicFactor1(), 0.88);
    EXPECT_DOUBLE_EQ(material->GetdynamicFactor2(), 0.34);
    EXPECT_DOUBLE_EQ(material->GetdynamicFactor3(), 0.44);
    EXPECT_DOUBLE_EQ(material->GetdynamicFactor4(), 10000);
    EXPECT_DOUBLE_EQ(material->GetdynamicFactor5(), 2.0);
    EXPECT_EQ(material->GetdynamicFactor6(), QStringLiteral("16500/spn^1.1"));
    EXPECT_DOUBLE_EQ(material->GetdynamicFactor17(), 0.2);
    EXPECT_DOUBLE_EQ(material->GetdynamicFactor18(), 1.0);
    EXPECT_DOUBLE_EQ(material->GetkAmps(), 1.0);
    EXPECT_DOUBLE_EQ(material->GetkAmpc(), 1.0);
    EXPECT_DOUBLE_EQ(material->GetmodifierCanti(), 2.0);
    EXPECT_DOUBLE_EQ(material->GetmodifierSingle(), 1.0);
    EXPECT_DOUBLE_EQ(material->GetmodifierOuter(), 0.9);
    EXPECT_DOUBLE_EQ(material->GetmodifierInner(), 0.85);
    const QStringList attributes = AttributeNames(*material);
    EXPECT_TRUE(attributes.contains(QStringLiteral("SortNumber")));
    for (const char* absent : {"CostPerTonne", "EmbodiedEnergy", "DynamicFactor1", "DynamicFactor6", "KAmps",
                               "ModifierInner", "Import"}) {
        EXPECT_FALSE(attributes.contains(QLatin1StringView(absent))) << absent;
    }
    EXPECT_TRUE(material->ValidateDynamicFactors(false));
}

TEST_F(CatalogueMaterialTest, ChangeWithinToleranceIsNeitherStoredNorWritten)
{
    material->SetdynamicFactor1(0.88 + 5e-7);
    EXPECT_FALSE(material->Getmodified());
    EXPECT_FALSE(AttributeNames(*material).contains(QStringLiteral("DynamicFactor1")));
    material->SetdynamicFactor1(0.9);
    EXPECT_TRUE(material->Getmodified());
    EXPECT_TRUE(AttributeNames(*material).contains(QStringLiteral("DynamicFactor1")));
}

// Every field set away from its default survives the data file and a snapshot, and a paste.
TEST_F(CatalogueMaterialTest, ChangedFieldsSurviveFileSnapshotAndPaste)
{
    material->SetsortNumber(7);
    material->SetcostPerTonne(1250.5);
    material->SetembodiedEnergy(3.2);
    material->SetdynamicFactor1(1.1);
    material->SetdynamicFactor4(20000);
    material->SetdynamicFactor6(QStringLiteral("12000/spn^1.2"));
    material->SetkAmpc(1.4);
    material->SetmodifierInner(0.7);
    AddFormat(QStringLiteral("<DEPTH>"), QStringLiteral("mm & <x>"), true);
    AddFormat(QStringLiteral("<WIDTH>"), QString(), false);

    const auto check = [](const DorvMaterialClass& copy, bool withSortNumber) {
        if (withSortNumber) {
            EXPECT_EQ(copy.GetsortNumber(), 7);
        }
        EXPECT_DOUBLE_EQ(copy.GetcostPerTonne(), 1250.5);
        EXPECT_DOUBLE_EQ(copy.GetembodiedEnergy(), 3.2);
        EXPECT_DOUBLE_EQ(copy.GetdynamicFactor1(), 1.1);
        EXPECT_DOUBLE_EQ(copy.GetdynamicFactor4(), 20000);
        EXPECT_EQ(copy.GetdynamicFactor6(), QStringLiteral("12000/spn^1.2"));
        EXPECT_DOUBLE_EQ(copy.GetkAmpc(), 1.4);
        EXPECT_DOUBLE_EQ(copy.GetmodifierInner(), 0.7);
        ASSERT_EQ(copy.GetnumberOfSizeFormats(), 2);
        EXPECT_EQ(copy.GetSizeFormat(1)->Gettext(), QStringLiteral("mm & <x>"));
        EXPECT_TRUE(copy.GetSizeFormat(1)->Getapply());
        EXPECT_EQ(copy.GetSizeFormat(2)->Getcode(), QStringLiteral("<WIDTH>"));
        EXPECT_FALSE(copy.GetSizeFormat(2)->Getapply());
    };
    auto fromFile = XmlRoundTrip(*material);
    ASSERT_TRUE(fromFile);
    check(*fromFile, true);
    auto fromSnapshot = SnapshotRoundTrip(*material);
    ASSERT_TRUE(fromSnapshot);
    check(*fromSnapshot, true);

    auto target = DorvCreate<TestCatalogueMaterial>(nullptr);
    target->CreateAndAddMaterialSizeFormat()->Setcode(QStringLiteral("<OLD>"));
    material->PastePropertiesTo(*target, true);
    check(*target, false);
    EXPECT_EQ(target->GetsortNumber(), 0) << "the user's order is the target's own";
}

// A letter-case change of the expression is an edit of the user's like any other: it is stored, and it
// is written, so that the saved material reads back as the user left it.
TEST_F(CatalogueMaterialTest, LetterCaseChangeOfTheExpressionIsKeptThroughSaving)
{
    material->SetdynamicFactor6(QStringLiteral("16500/SPN^1.1"));
    EXPECT_TRUE(material->Getmodified());
    EXPECT_TRUE(AttributeNames(*material).contains(QStringLiteral("DynamicFactor6")));
    auto copy = XmlRoundTrip(*material);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetdynamicFactor6(), QStringLiteral("16500/SPN^1.1"));
}

TEST_F(CatalogueMaterialTest, TextsAreCutToTheirFieldWidths)
{
    material->SetdynamicFactor6(QString(70, u'1'));
    EXPECT_EQ(material->GetdynamicFactor6().size(), 60);
    MaterialSizeFormatClass* entry = AddFormat(QString(20, u'C'), QString(70, u'T'), true);
    EXPECT_EQ(entry->Getcode().size(), 15);
    EXPECT_EQ(entry->Gettext().size(), 60);
}

TEST_F(CatalogueMaterialTest, DefaultDynamicFactorsRestoreEveryFactorWithoutMarking)
{
    material->SetdynamicFactor2(3);
    material->SetdynamicFactor6(QStringLiteral("1"));
    material->SetmodifierCanti(4);
    material->ReSetModified();
    material->SetDefaultDynamicFactors();
    EXPECT_DOUBLE_EQ(material->GetdynamicFactor2(), 0.34);
    EXPECT_EQ(material->GetdynamicFactor6(), QStringLiteral("16500/spn^1.1"));
    EXPECT_DOUBLE_EQ(material->GetmodifierCanti(), 2.0);
    EXPECT_FALSE(material->Getmodified());
}

// -------------------- Dynamic factor check --------------------

struct FactorCase
{
    std::function<void(DorvMaterialClass&)> change;
    const char* message; // nullptr: the check passes
};

TEST_F(CatalogueMaterialTest, DynamicFactorCheckGivesTheFirstFailingMessage)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const FactorCase cases[] = {
        {[](DorvMaterialClass& m) { m.SetdynamicFactor4(100000); }, nullptr},
        {[](DorvMaterialClass& m) { m.SetdynamicFactor4(100000.01); },
         "The value for Min Dynamic Load Distribution must be between 0 and 100000."},
        {[](DorvMaterialClass& m) { m.SetdynamicFactor1(-0.01); },
         "The value for Dynamics Factor 1 must be between 0 and 5."},
        {[nan](DorvMaterialClass& m) { m.SetdynamicFactor2(nan); },
         "The value for Dynamics Factor 2 must be between 0 and 5."},
        {[](DorvMaterialClass& m) { m.SetdynamicFactor3(5.1); },
         "The value for Dynamics Factor 3 must be between 0 and 5."},
        {[](DorvMaterialClass& m) { m.SetdynamicFactor5(6); },
         "The value for Max Dynamic Load Distribution must be between 0 and 5."},
        {[](DorvMaterialClass& m) { m.SetdynamicFactor6(QStringLiteral("16500/xyz")); },
         "The value for Max Load Distribution factor is NOT a valid equation."},
        {[](DorvMaterialClass& m) { m.SetdynamicFactor17(2.5); },
         "The value for Single Span Shear amplitude must be between 0 and 2."},
        {[](DorvMaterialClass& m) { m.SetdynamicFactor18(-1); },
         "The value for Dynamic Factor 18 must be between 0 and 2."},
        {[](DorvMaterialClass& m) { m.SetkAmps(9); },
         "The value for Single Span Amplification Factor must be between 0 and 5."},
        {[](DorvMaterialClass& m) { m.SetkAmpc(9); },
         "The value for Continuous Span Amplification factor must be between 0 and 5."},
        {[](DorvMaterialClass& m) { m.SetmodifierCanti(0.4); },
         "The value for Cantilever Span length factor must be between 0.5 and 5."},
        {[](DorvMaterialClass& m) { m.SetmodifierSingle(0.4); },
         "The value for Single Span length factor must be between 0.5 and 5."},
        {[](DorvMaterialClass& m) { m.SetmodifierOuter(5.5); },
         "The value for End Span of a continuous member must be between 0.5 and 5."},
        {[](DorvMaterialClass& m) { m.SetmodifierInner(0.49); },
         "The value for Internal Span of a continuous member must be between 0.5 and 5."},
        // Only the first failing field is told.
        {[](DorvMaterialClass& m) {
             m.SetkAmps(9);
             m.SetdynamicFactor1(9);
         },
         "The value for Dynamics Factor 1 must be between 0 and 5."},
        // The expression comes after the fifth factor and before the sixth range.
        {[](DorvMaterialClass& m) {
             m.SetdynamicFactor17(9);
             m.SetdynamicFactor6(QStringLiteral("(("));
         },
         "The value for Max Load Distribution factor is NOT a valid equation."},
    };
    for (const FactorCase& c : cases) {
        auto subject = DorvCreate<TestCatalogueMaterial>(nullptr);
        subject->Setname(QStringLiteral("Oregon"));
        c.change(*subject);
        RecordingMessageSink sink;
        const QString expected = c.message ? QString::fromUtf8(c.message) : QString();
        EXPECT_EQ(subject->DynamicFactorsFault(), expected);
        EXPECT_EQ(subject->ValidateDynamicFactors(true), c.message == nullptr) << c.message;
        if (c.message) {
            EXPECT_EQ(sink.messages, QStringList{QStringLiteral("Oregon - dynamic factors - ") + expected});
        } else {
            EXPECT_TRUE(sink.messages.isEmpty());
        }
        EXPECT_FALSE(subject->ValidateDynamicFactors(false) != (c.message == nullptr));
    }
}

TEST_F(CatalogueMaterialTest, SilentCheckShowsNothing)
{
    material->SetdynamicFactor1(9);
    RecordingMessageSink sink;
    EXPECT_FALSE(material->ValidateDynamicFactors(false));
    EXPECT_TRUE(sink.messages.isEmpty());
}

// -------------------- Size display format --------------------

TEST_F(CatalogueMaterialTest, DisplayFormatJoinsTheAppliedCodesAndTheirTexts)
{
    AddFormat(QStringLiteral("<DEPTH>"), QStringLiteral("  "), true);
    AddFormat(QStringLiteral("x"), QString(), true);
    AddFormat(QStringLiteral("<WIDTH>"), QString(), true);
    AddFormat(QStringLiteral("<GRADE>"), QStringLiteral("grade"), false);
    EXPECT_EQ(material->GetdisplayFormat(), QStringLiteral("<DEPTH> x <WIDTH>"));

    material->GetSizeFormat(4)->Setapply(true);
    material->GetSizeFormat(1)->Settext(QStringLiteral("mm"));
    EXPECT_EQ(material->GetdisplayFormat(), QStringLiteral("<DEPTH> mm x <WIDTH> <GRADE> grade"));
}

TEST_F(CatalogueMaterialTest, AddingAFormatEntryMarksNothingButMovingAlwaysMarks)
{
    MaterialSizeFormatClass* first = AddFormat(QStringLiteral("A"), QString(), true);
    MaterialSizeFormatClass* second = AddFormat(QStringLiteral("B"), QString(), true);
    material->ReSetModified();
    material->CreateAndAddMaterialSizeFormat();
    EXPECT_FALSE(material->Getmodified());

    struct Move
    {
        MaterialSizeFormatClass* entry;
        bool up;
        const char* order;
    };
    MaterialSizeFormatClass* third = material->GetSizeFormat(3);
    third->Setcode(QStringLiteral("C"));
    third->Setapply(true);
    const Move moves[] = {
        {first, true, "A B C"},  // the first cannot go up
        {third, false, "A B C"}, // the last cannot go down
        {first, false, "B A C"}, {third, true, "B C A"}, {second, true, "B C A"},
    };
    for (const Move& move : moves) {
        material->ReSetModified();
        material->MoveSizeFormat(move.entry, move.up);
        EXPECT_TRUE(material->Getmodified());
        EXPECT_EQ(material->GetdisplayFormat(), QString::fromUtf8(move.order));
    }
}

// -------------------- Treatment links --------------------

TEST_F(CatalogueMaterialTest, TreatmentLinksResolveByNameAndSurviveRenaming)
{
    auto library = DorvCreate<TreatmentTestLibrary>(nullptr);
    auto h3 = DorvCreate<DorvTimberTreatmentClass>(library.get());
    h3->Setname(QStringLiteral("H3 CCA"));
    library->treatments.push_back(h3.get());
    auto held = DorvCreate<TestCatalogueMaterial>(library.get());
    DorvMaterialClass& inLibrary = *held;
    inLibrary.ReSetModified();

    DorvMaterialTreatmentClass* link = inLibrary.CreateAndAddTreatment();
    EXPECT_TRUE(inLibrary.Getmodified());
    link->Settreatment(h3.get());
    EXPECT_EQ(inLibrary.GetTreatmentByName(QStringLiteral("h3 cca")), link);
    EXPECT_EQ(inLibrary.GetTreatmentByName(QStringLiteral("H4")), nullptr);

    // The catalogue's edit: links store their names, the treatment is renamed, the links resolve again.
    inLibrary.StoreSaveTreatmentData();
    h3->Setname(QStringLiteral("H3 LOSP"));
    inLibrary.FixUpTreatmentData();
    EXPECT_EQ(link->Gettreatment(), nullptr);
    EXPECT_EQ(link->GetsaveData().TreatmentName, QStringLiteral("H3 CCA"));
    h3->Setname(QStringLiteral("H3 CCA"));
    inLibrary.FixUpTreatmentData();
    EXPECT_EQ(link->Gettreatment(), h3.get());

    inLibrary.ReSetModified();
    inLibrary.RemoveTreatment(link);
    EXPECT_EQ(inLibrary.GetnumberOfTreatments(), 0);
    EXPECT_TRUE(inLibrary.Getmodified());
}

TEST_F(CatalogueMaterialTest, UndoOfTheTreatmentLinksBringsThemBackResolved)
{
    auto library = DorvCreate<TreatmentTestLibrary>(nullptr);
    auto h3 = DorvCreate<DorvTimberTreatmentClass>(library.get());
    h3->Setname(QStringLiteral("H3"));
    auto h4 = DorvCreate<DorvTimberTreatmentClass>(library.get());
    h4->Setname(QStringLiteral("H4"));
    library->treatments = {h3.get(), h4.get()};
    auto held = DorvCreate<TestCatalogueMaterial>(library.get());
    held->CreateAndAddTreatment()->Settreatment(h3.get());
    held->CreateAndAddTreatment()->Settreatment(h4.get());
    held->GetTreatment(2)->SettoApply(true);

    DorvStream stream;
    held->SaveItUndoRedoTreatments(stream);
    held->RemoveTreatment(held->GetTreatment(1));
    held->CreateAndAddMaterialSizeFormat();
    held->RestoreItUndoRedoTreatments(stream);
    ASSERT_EQ(held->GetnumberOfTreatments(), 2);
    EXPECT_EQ(held->GetTreatment(1)->Gettreatment(), h3.get());
    EXPECT_EQ(held->GetTreatment(2)->Gettreatment(), h4.get());
    EXPECT_TRUE(held->GetTreatment(2)->GettoApply());
    EXPECT_EQ(held->GetTreatment(2)->Getnumber(), 2);
    EXPECT_EQ(held->GetnumberOfSizeFormats(), 1) << "only the links are restored";
}

TEST_F(CatalogueMaterialTest, TreatmentLinksAreNeitherPastedNorLostInTheFile)
{
    DorvMaterialTreatmentClass* link = material->CreateAndAddTreatment();
    link->SettoApply(true);
    auto copy = XmlRoundTrip(*material);
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->GetnumberOfTreatments(), 1);
    EXPECT_TRUE(copy->GetTreatment(1)->GettoApply());

    auto target = DorvCreate<TestCatalogueMaterial>(nullptr);
    material->PastePropertiesTo(*target, false);
    EXPECT_EQ(target->GetnumberOfTreatments(), 0);
}

TEST_F(CatalogueMaterialTest, ImportCopiesNameCostsFactorsAndFormatButNoSortNumber)
{
    material->SetsortNumber(3);
    material->SetcostPerTonne(900);
    material->SetmodifierOuter(0.8);
    AddFormat(QStringLiteral("<SIZE>"), QString(), true);
    auto target = DorvCreate<TestCatalogueMaterial>(nullptr);
    AddFormat(QStringLiteral("<GRADE>"), QString(), true);
    target->CreateAndAddMaterialSizeFormat()->Setcode(QStringLiteral("<OLD>"));
    for (const bool copyName : {false, true}) {
        material->PastePropertiesToImport(*target, copyName);
        EXPECT_EQ(target->Getname(), copyName ? material->Getname() : QString());
        EXPECT_DOUBLE_EQ(target->GetcostPerTonne(), 900);
        EXPECT_DOUBLE_EQ(target->GetmodifierOuter(), 0.8);
        EXPECT_EQ(target->GetsortNumber(), 0);
        EXPECT_EQ(target->GetdisplayFormat(), QStringLiteral("<SIZE> <GRADE>"));
    }
}

// A catalogue material of a given kind, as the catalogues answer theirs.
class KindedTestMaterial : public DorvMaterialClass
{
public:
    using DorvMaterialClass::DorvMaterialClass;
    FaceMaterialTypeSet GetfaceMaterialType() const override { return kind; }
    FaceMaterialTypeSet kind = fmt_NotDef;
};

TEST(CatalogueMaterialColour, KindGivesTheSettingsColourOrTheMaterialsOwn)
{
    auto settings = DorvCreate<DorvSystemDataClass>(nullptr);
    DorvMaterialSystemDataSaveDataType& colours = settings->GetmaterialSystemData()->data();
    colours.UBSteelColor = 0x0000AA;
    colours.GLBTimberColor = 0x00BB00;
    colours.UDOConcreteColor = 0xCC0000;
    colours.TimberColor = 0x111111;
    auto material = DorvCreate<KindedTestMaterial>(nullptr);
    material->Setcolor(0x123456);
    struct Case
    {
        FaceMaterialTypeSet kind;
        TColor colour;
    };
    const Case cases[] = {
        {fmt_UBWeb, 0x0000AA},  {fmt_GLBF1, 0x00BB00}, {fmt_CUDO, 0xCC0000},      {fmt_NotDefTim, 0x111111},
        {fmt_NotDef, 0x123456}, {fmt_UseFaceColor, 0}, {fmt_RestraintSupport, 0},
    };
    for (const Case& c : cases) {
        material->kind = c.kind;
        EXPECT_EQ(material->GetMaterialColor(*settings), c.colour) << int(c.kind);
    }
}

// -------------------- Name sets --------------------

TEST(MaterialDataSet, SetAndSameFollowTheKindOfData)
{
    const auto make = [](SpanMaterialTypeSet type, const char* material, const char* grade, const char* depth,
                         const char* width, const char* code) {
        auto set = DorvCreate<MaterialDataSetClass>(nullptr);
        set->SetmaterialType(type);
        set->SetmaterialName(QString::fromUtf8(material));
        set->SetgradeName(QString::fromUtf8(grade));
        set->SetdepthDimensionName(QString::fromUtf8(depth));
        set->SetwidthDimensionName(QString::fromUtf8(width));
        set->SetmaterialCodeName(QString::fromUtf8(code));
        return set;
    };
    struct Case
    {
        std::unique_ptr<MaterialDataSetClass> a;
        std::unique_ptr<MaterialDataSetClass> b;
        MDSTypeSet kind;
        bool aSet;
        bool same;
    };
    Case cases[] = {
        {make(smt_Timber, "MGP", "MGP10", "90", "35", ""), make(smt_Timber, "MGP", "MGP10", "90", "35", ""),
         mds_TimberData, true, true},
        {make(smt_Timber, "MGP", "MGP10", "90", "35", ""), make(smt_Timber, "MGP", "MGP10", "90", "45", ""),
         mds_TimberData, true, false},
        {make(smt_Timber, "MGP", "MGP10", "90", "35", ""), make(smt_Timber, "mgp", "MGP10", "90", "35", ""),
         mds_TimberData, true, false},
        // All names agree but the material types differ.
        {make(smt_Timber, "X", "G", "", "", "C"), make(smt_Steel, "X", "G", "", "", "C"), mds_SteelData, true,
         false},
        // A steel set compares no depth or width names, and is not set by them alone.
        {make(smt_Steel, "UB", "300", "1", "2", "310UB40"), make(smt_Steel, "UB", "300", "3", "4", "310UB40"),
         mds_SteelData, true, true},
        {make(smt_Steel, " ", "", "90", "35", ""), make(smt_Steel, " ", "", "90", "35", ""), mds_SteelData,
         false, false},
        {make(smt_Timber, " ", "", "90", "", ""), make(smt_Timber, " ", "", "90", "", ""), mds_TimberData,
         true, true},
        {make(smt_Timber, "", "", "", "", ""), make(smt_Timber, "", "", "", "", ""), mds_TimberData, false,
         false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a->IsSetFor(c.kind), c.aSet) << c.a->GetmaterialName().toStdString();
        EXPECT_EQ(c.a->IsSameAs(*c.b, c.kind), c.same) << c.a->GetmaterialName().toStdString();
    }
    EXPECT_TRUE(cases[5].a->GetisSet());
    EXPECT_FALSE(cases[7].a->GetisSet());

    auto target = DorvCreate<MaterialDataSetClass>(nullptr);
    cases[4].a->PastePropertiesTo(*target, false);
    EXPECT_TRUE(target->IsSameAs(*cases[4].a, mds_TimberData));
    EXPECT_FALSE(target->Getmodified());
    target->SetmaterialName(QString(90, u'n'));
    EXPECT_EQ(target->GetmaterialName().size(), 80);
    EXPECT_FALSE(target->Getmodified());
    auto copy = SnapshotRoundTrip(*target);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->IsSameAs(*target, mds_TimberData));
}

// -------------------- Revisions --------------------

TEST_F(CatalogueMaterialTest, RevisionsAreNumberedAndNamedWithoutRegardToCase)
{
    DorvRevisionClass* first = material->CreateAndAddRevision();
    EXPECT_TRUE(material->Getmodified());
    first->Setname(QStringLiteral("rev_1"));
    DorvRevisionClass* second = material->CreateAndAddRevision();
    second->Setname(QStringLiteral("Rev_2"));
    EXPECT_EQ(first->Getnumber(), 1);
    EXPECT_EQ(second->Getnumber(), 2);
    EXPECT_EQ(second->Getparent(), material.get());

    EXPECT_EQ(material->GetNextRevisionName(QStringLiteral("Rev")), QStringLiteral("Rev_3"));
    EXPECT_EQ(material->GetNextRevisionName(QStringLiteral("R")), QStringLiteral("R_1"));
    EXPECT_TRUE(material->RevisionNameAlreadyExists(QStringLiteral("REV_1"), nullptr));
    EXPECT_TRUE(material->RevisionNameAlreadyExists(QStringLiteral("REV_1"), second));
    EXPECT_FALSE(material->RevisionNameAlreadyExists(QStringLiteral("REV_1"), first));

    // A removal numbers the revisions after it again, so no two share a number.
    material->ReSetModified();
    material->RemoveRevision(first);
    EXPECT_TRUE(material->Getmodified());
    ASSERT_EQ(material->GetnumberOfRevisions(), 1);
    EXPECT_EQ(material->GetRevision(1)->Getnumber(), 1);
}

// Revisions follow the size formats and treatment links in the file, come back from file and snapshot,
// and are not pasted.
TEST_F(CatalogueMaterialTest, RevisionsSurviveFileAndSnapshotButAreNotPasted)
{
    AddFormat(QStringLiteral("<DEPTH>"), QString(), true);
    material->CreateAndAddTreatment();
    DorvRevisionClass* revision = material->CreateAndAddRevision();
    revision->Setname(QStringLiteral("R_1"));
    revision->Setdescription(QStringLiteral("New stress grades"));
    const QStringList elements = ElementNames(XmlOf(*material));
    EXPECT_EQ(elements.mid(1),
              QStringList({"MaterialSizeFormatClass", "DorvMaterialTreatmentClass", "DorvRevisionClass"}));

    auto fromFile = XmlRoundTrip(*material);
    auto fromSnapshot = SnapshotRoundTrip(*material);
    for (const TestCatalogueMaterial* copy : {fromFile.get(), fromSnapshot.get()}) {
        ASSERT_NE(copy, nullptr);
        ASSERT_EQ(copy->GetnumberOfRevisions(), 1);
        EXPECT_EQ(copy->GetRevision(1)->Getname(), QStringLiteral("R_1"));
        EXPECT_EQ(copy->GetRevision(1)->Getdescription(), QStringLiteral("New stress grades"));
        EXPECT_EQ(copy->GetnumberOfTreatments(), 1);
    }
    auto target = DorvCreate<TestCatalogueMaterial>(nullptr);
    material->PastePropertiesTo(*target, true);
    EXPECT_EQ(target->GetnumberOfRevisions(), 0);
}

TEST_F(CatalogueMaterialTest, UndoOfTheRevisionsBringsThemBackNumbered)
{
    for (const char* name : {"R_1", "R_2"}) {
        material->CreateAndAddRevision()->Setname(QString::fromLatin1(name));
    }
    DorvStream stream;
    material->SaveItUndoRedoRevisions(stream);
    material->RemoveRevision(material->GetRevision(1));
    material->CreateAndAddTreatment();
    material->RestoreItUndoRedoRevisions(stream);
    ASSERT_EQ(material->GetnumberOfRevisions(), 2);
    for (int index : {1, 2}) {
        EXPECT_EQ(material->GetRevision(index)->Getname(), QStringLiteral("R_%1").arg(index));
        EXPECT_EQ(material->GetRevision(index)->Getnumber(), index);
    }
    EXPECT_EQ(material->GetnumberOfTreatments(), 1) << "only the revisions are restored";
}

// -------------------- Treatment list of the catalogue --------------------

// A steel catalogue as far as its treatments go: it gives them in order and resolves links by name.
class TestTreatmentCatalogue : public TreatmentTestLibrary, public DorvTreatmentCatalogue
{
public:
    using TreatmentTestLibrary::TreatmentTestLibrary;
    std::vector<DorvTreatmentClass*> GetCatalogueTreatments() const override { return treatments; }
    SpanMaterialTypeSet GettreatmentKind() const override { return smt_Steel; }
};

TEST_F(CatalogueMaterialTest, TreatmentListFollowsTheCatalogueAndKeepsLinkSettings)
{
    auto catalogue = DorvCreate<TestTreatmentCatalogue>(nullptr);
    std::vector<std::unique_ptr<DorvSteelTreatmentClass>> owned;
    for (const char* name : {"Primer", "Galvanised", "Painted"}) {
        owned.push_back(DorvCreate<DorvSteelTreatmentClass>(catalogue.get()));
        owned.back()->Setname(QString::fromLatin1(name));
        catalogue->treatments.push_back(owned.back().get());
    }
    struct Case
    {
        const char* what;
        bool inCatalogue;
        QStringList linked; // the linked treatments after the update, in list order
    };
    const Case cases[] = {
        {"in the catalogue", true, {"Galvanised", "Primer", "Painted"}},
        {"outside any catalogue", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto held = DorvCreate<TestCatalogueMaterial>(c.inCatalogue ? catalogue.get() : nullptr);
        DorvMaterialTreatmentClass* galvanised = held->CreateAndAddTreatment();
        galvanised->Settreatment(owned[1].get());
        galvanised->SettoApply(true);
        // A link whose treatment is gone, and a second link to a treatment already linked.
        held->CreateAndAddTreatment()->Settreatment(nullptr);
        held->CreateAndAddTreatment()->Settreatment(owned[1].get());
        held->ReSetModified();

        held->UpdateTreatmentList();
        QStringList linked;
        for (int index = 1; index <= held->GetnumberOfTreatments(); ++index) {
            const DorvMaterialTreatmentClass* link = held->GetTreatment(index);
            linked << link->GettreatmentName();
            EXPECT_EQ(link->GetmaterialType(), link == galvanised ? smt_Timber : smt_Steel)
                << "a new link points into the catalogue's kind";
        }
        EXPECT_EQ(linked, c.linked);
        EXPECT_TRUE(held->Getmodified());
        if (c.inCatalogue) {
            EXPECT_EQ(held->GetTreatment(1), galvanised);
            EXPECT_TRUE(galvanised->GettoApply()) << "a kept link keeps its settings";
        }
    }
}

// -------------------- Snapshot records --------------------

// A snapshot whose record has another size than the class's is refused, naming the class of the record:
// the catalogue material's records and those of the treatments it links to.
TEST_F(CatalogueMaterialTest, RecordsOfAnotherSizeAreRefusedWithTheirClassName)
{
    // Class ID, the terminator of the (empty) children, then the base record of 188 bytes.
    constexpr qsizetype recordOffset = 4 + 4 + 188;
    struct Case
    {
        std::function<std::unique_ptr<DorvObjectClass>()> make;
        const char* className;
    };
    const Case cases[] = {
        {[] { return DorvCreate<TestCatalogueMaterial>(nullptr); }, "DorvMaterialClass"},
        {[] { return DorvCreate<MaterialSizeFormatClass>(nullptr); }, "MaterialSizeFormatClass"},
        {[] { return DorvCreate<MaterialDataSetClass>(nullptr); }, "MaterialDataSetClass"},
        {[] { return DorvCreate<DorvSteelTreatmentClass>(nullptr); }, "DorvTreatmentClass"},
        {[] { return DorvCreate<DorvMaterialTreatmentClass>(nullptr); }, "DorvMaterialTreatmentClass"},
        {[] { return DorvCreate<DorvMaterialDataTreatmentClass>(nullptr); }, "DorvMaterialTreatmentClass"},
    };
    for (const Case& c : cases) {
        const QByteArray snapshot = SnapshotOf(*c.make());
        ExpectRecordSizeRefused(snapshot, recordOffset, Int32At(snapshot, recordOffset) + 4,
                                QString::fromLatin1(c.className));
    }
}

} // namespace
