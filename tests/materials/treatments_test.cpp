#include <gtest/gtest.h>

#include "common/core/text_helpers.h"
#include "materials/treatments.h"
#include "support/model_round_trips.h"
#include "treatment_test_library.h"

#include <vector>

namespace {

class TreatmentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        library = DorvCreate<TreatmentTestLibrary>(nullptr);
        timber = DorvCreate<DorvTimberTreatmentClass>(library.get());
        timber->Setname(QStringLiteral("H3 CCA"));
        galvanised = DorvCreate<DorvSteelTreatmentClass>(library.get());
        galvanised->Setname(QStringLiteral("Hot dip galvanised"));
        library->treatments = {timber.get(), galvanised.get()};
        link = DorvCreate<DorvMaterialTreatmentClass>(library.get());
    }

    std::unique_ptr<TreatmentTestLibrary> library;
    std::unique_ptr<DorvTimberTreatmentClass> timber;
    std::unique_ptr<DorvSteelTreatmentClass> galvanised;
    std::unique_ptr<DorvMaterialTreatmentClass> link;
};

// -------------------- Treatment --------------------

TEST_F(TreatmentTest, DescriptionLinesAreEncodedWithoutATrailingBreak)
{
    // A trailing blank line, empty or holding blanks, leaves no break at the end.
    for (const char* trailing : {"\r\n", "\r\n  ", "\n"}) {
        timber->Setdescription(QStringLiteral("Preservative\r\nfor exterior use") +
                               QString::fromUtf8(trailing));
        const QString value = AttributesOf(*timber).value(QStringLiteral("Description"));
        EXPECT_EQ(UnescapeXmlText(value), QStringLiteral("Preservative@&for exterior use"));
        auto copy = XmlRoundTrip(*timber);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->Getdescription(), QStringLiteral("Preservative\r\nfor exterior use"));
    }
}

TEST_F(TreatmentTest, DecodedDescriptionKeepsInnerBlankLinesAsOneBlank)
{
    struct Case
    {
        const char* stored;
        const char* shown;
    };
    const Case cases[] = {
        {"A\r\n\r\nB\r\n\r\n\r\n", "A\r\n \r\nB"},
        {"  A  \r\n   \r\n  B", "A\r\n \r\nB"},
        {"one line", "one line"},
        {"\r\n\r\n", ""},
    };
    for (const Case& c : cases) {
        timber->Setdescription(QString::fromUtf8(c.stored));
        EXPECT_EQ(timber->GetDecodedDescription(), QString::fromUtf8(c.shown)) << c.stored;
    }
}

TEST_F(TreatmentTest, CostsAndDescriptionSurviveFileSnapshotAndPaste)
{
    EXPECT_TRUE(AttributeNames(*timber).filter(QStringLiteral("Cost")).isEmpty());
    timber->Setdescription(QStringLiteral("Line 1 & <2>\r\nLine 2"));
    timber->SetcostPerMeter(1.25);
    timber->SetcostPerMeter2(2.5);
    timber->SetcostPerMeter3(300);
    timber->SetcostPerTonne(45.75);
    const auto check = [](const DorvTreatmentClass& copy) {
        EXPECT_EQ(copy.Getdescription(), QStringLiteral("Line 1 & <2>\r\nLine 2"));
        EXPECT_DOUBLE_EQ(copy.GetcostPerMeter(), 1.25);
        EXPECT_DOUBLE_EQ(copy.GetcostPerMeter2(), 2.5);
        EXPECT_DOUBLE_EQ(copy.GetcostPerMeter3(), 300);
        EXPECT_DOUBLE_EQ(copy.GetcostPerTonne(), 45.75);
    };
    auto fromFile = XmlRoundTrip(*timber);
    ASSERT_TRUE(fromFile);
    check(*fromFile);
    auto fromSnapshot = SnapshotRoundTrip(*timber);
    ASSERT_TRUE(fromSnapshot);
    check(*fromSnapshot);
    auto target = DorvCreate<DorvTimberTreatmentClass>(nullptr);
    timber->PastePropertiesTo(*target, true);
    check(*target);
    EXPECT_EQ(target->Getname(), QStringLiteral("H3 CCA"));
    EXPECT_TRUE(target->Getmodified());
}

TEST_F(TreatmentTest, SettersStoreRealChangesOnly)
{
    timber->SetcostPerMeter(2);
    timber->ReSetModified();
    timber->SetcostPerMeter(2 + 5e-7);
    EXPECT_FALSE(timber->Getmodified());
    EXPECT_DOUBLE_EQ(timber->GetcostPerMeter(), 2);
    timber->Setdescription(QString(300, u'd'));
    EXPECT_TRUE(timber->Getmodified());
    EXPECT_EQ(timber->Getdescription().size(), 255);
}

// -------------------- Link --------------------

TEST_F(TreatmentTest, LinkResolvesOnlyInTheCatalogueOfItsKind)
{
    struct Case
    {
        SpanMaterialTypeSet kind;
        const char* name;
        DorvTreatmentClass* expected;
    };
    const Case cases[] = {
        {smt_Timber, "h3 cca", timber.get()},
        {smt_Steel, "H3 CCA", nullptr},
        {smt_Steel, "HOT DIP GALVANISED", galvanised.get()},
        {smt_Timber, "Hot dip galvanised", nullptr},
        {smt_Timber, "H4", nullptr},
    };
    for (const Case& c : cases) {
        auto subject = DorvCreate<DorvMaterialTreatmentClass>(library.get());
        subject->SetmaterialType(c.kind);
        auto source = DorvCreate<DorvMaterialTreatmentClass>(nullptr);
        // The name arrives as a file gives it.
        auto read = ReadXml<DorvMaterialTreatmentClass>(
            XmlDocument(QStringLiteral("<DorvMaterialTreatmentClass TreatmentName=\"%1\"/>")
                            .arg(QString::fromUtf8(c.name))));
        ASSERT_TRUE(read);
        read->PastePropertiesTo(*subject, false);
        subject->SetmaterialType(c.kind);
        subject->FixUp();
        EXPECT_EQ(subject->Gettreatment(), c.expected) << c.name;
        EXPECT_EQ(subject->GettreatmentName(), c.expected ? c.expected->Getname() : QString()) << c.name;
    }
}

TEST_F(TreatmentTest, LinkOutsideALibraryIsUnresolvedButKeepsItsName)
{
    auto loose = DorvCreate<DorvMaterialTreatmentClass>(nullptr);
    loose->Settreatment(timber.get());
    loose->FixUp();
    EXPECT_EQ(loose->Gettreatment(), nullptr);
    EXPECT_TRUE(loose->GettreatmentName().isEmpty());
    EXPECT_EQ(loose->GetsaveData().TreatmentName, QStringLiteral("H3 CCA"));
    auto copy = XmlRoundTrip(*loose);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetsaveData().TreatmentName, QStringLiteral("H3 CCA"));
}

TEST_F(TreatmentTest, LinkWritesTheCurrentNameOfItsTreatment)
{
    link->Settreatment(timber.get());
    link->SettoApply(true);
    link->SetmaterialType(smt_Steel);
    link->SetmaterialType(smt_Timber);
    timber->Setname(QStringLiteral("H4 CCA"));
    const DorvXmlAttributes attributes = AttributesOf(*link);
    EXPECT_EQ(attributes.value(QStringLiteral("TreatmentName")), QStringLiteral("H4 CCA"));
    EXPECT_EQ(attributes.value(QStringLiteral("ToApply")), QStringLiteral("-1"));
    EXPECT_FALSE(AttributeNames(*link).contains(QStringLiteral("MaterialType")));

    link->SetmaterialType(smt_Steel);
    EXPECT_EQ(AttributesOf(*link).value(QStringLiteral("MaterialType")), QStringLiteral("smt_Steel"));
    auto copy = SnapshotRoundTrip(*link, false);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetsaveData().TreatmentName, QStringLiteral("H4 CCA"));
    EXPECT_TRUE(copy->GettoApply());
    EXPECT_EQ(copy->GetmaterialType(), smt_Steel);
}

TEST_F(TreatmentTest, ClearingTheTreatmentClearsTheNameAndMarks)
{
    link->Settreatment(timber.get());
    link->ReSetModified();
    link->Settreatment(timber.get());
    EXPECT_FALSE(link->Getmodified());
    link->Settreatment(nullptr);
    EXPECT_TRUE(link->Getmodified());
    EXPECT_TRUE(link->GetsaveData().TreatmentName.isEmpty());
    EXPECT_FALSE(AttributeNames(*link).contains(QStringLiteral("TreatmentName")));
}

TEST_F(TreatmentTest, RemovedTreatmentLeavesTheLinkUnresolvedWithItsName)
{
    link->Settreatment(timber.get());
    link->StoreSaveTreatmentData();
    library->treatments.clear();
    timber.reset();
    EXPECT_EQ(link->Gettreatment(), nullptr);
    link->FixUp();
    EXPECT_EQ(link->Gettreatment(), nullptr);
    EXPECT_EQ(link->GetsaveData().TreatmentName, QStringLiteral("H3 CCA"));
}

TEST_F(TreatmentTest, PastedLinkTakesTheCurrentNameAndResolvesOnFixUp)
{
    link->Settreatment(timber.get());
    link->SettoApply(true);
    timber->Setname(QStringLiteral("H5"));
    auto target = DorvCreate<DorvMaterialTreatmentClass>(library.get());
    link->PastePropertiesTo(*target, false);
    EXPECT_EQ(target->GetsaveData().TreatmentName, QStringLiteral("H5"));
    EXPECT_TRUE(target->GettoApply());
    EXPECT_EQ(target->Gettreatment(), nullptr);
    target->FixUp();
    EXPECT_EQ(target->Gettreatment(), timber.get());
}

// -------------------- Link of a member part --------------------

// A member part's material data: it gives its links the library it was handed, which does not lie above
// it in the model tree.
class TestMaterialData : public DorvObjectClass, public DorvTreatmentLibraryHolder
{
public:
    using DorvObjectClass::DorvObjectClass;
    const DorvTreatmentLibrary* GetmaterialCollection() const override { return collection; }
    const DorvTreatmentLibrary* collection = nullptr;
};

// The member part's link resolves in its material data's library alone: not in a library that merely
// lies above it, and not at all when the material data has none.
TEST_F(TreatmentTest, MaterialDataLinkResolvesInTheLibraryOfItsMaterialData)
{
    auto elsewhere = DorvCreate<TreatmentTestLibrary>(nullptr);
    auto otherH3 = DorvCreate<DorvTimberTreatmentClass>(elsewhere.get());
    otherH3->Setname(QStringLiteral("h3 cca"));
    elsewhere->treatments = {otherH3.get()};

    struct Case
    {
        const char* what;
        bool underMaterialData;
        const DorvTreatmentLibrary* given;
        DorvTreatmentClass* resolved;
    };
    const Case cases[] = {
        {"the material data's library", true, elsewhere.get(), otherH3.get()},
        {"material data without a library", true, nullptr, nullptr},
        {"no material data, a library above", false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // The material data sits inside `library`, whose own treatments must not be used.
        auto data = DorvCreate<TestMaterialData>(library.get());
        data->collection = c.given;
        auto dataLink = DorvCreate<DorvMaterialDataTreatmentClass>(
            c.underMaterialData ? static_cast<DorvObjectClass*>(data.get()) : library.get());
        dataLink->Settreatment(timber.get());
        dataLink->FixUp();
        EXPECT_EQ(dataLink->Gettreatment(), c.resolved) << c.what;
        EXPECT_EQ(dataLink->GetsaveData().TreatmentName, QStringLiteral("H3 CCA")) << c.what;
    }
}

TEST_F(TreatmentTest, MaterialDataLinkKeepsItsClassInFileAndSnapshot)
{
    auto dataLink = DorvCreate<DorvMaterialDataTreatmentClass>(nullptr);
    dataLink->Settreatment(galvanised.get());
    dataLink->SetmaterialType(smt_Steel);
    dataLink->SettoApply(true);
    const QString xml = XmlOf(*dataLink);
    EXPECT_TRUE(xml.contains(
        QStringLiteral("<DorvMaterialDataTreatmentClass TreatmentName=\"Hot dip galvanised\" ToApply=\"-1\" "
                       "MaterialType=\"smt_Steel\"")))
        << qPrintable(xml);
    const std::unique_ptr<DorvMaterialDataTreatmentClass> copies[] = {
        ReadXml<DorvMaterialDataTreatmentClass>(xml), SnapshotRoundTrip(*dataLink)};
    for (const auto& copy : copies) {
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetsaveData().TreatmentName, QStringLiteral("Hot dip galvanised"));
        EXPECT_EQ(copy->GetmaterialType(), smt_Steel);
        EXPECT_TRUE(copy->GettoApply());
    }
}

} // namespace
