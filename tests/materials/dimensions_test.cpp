#include <gtest/gtest.h>

#include "common/core/calculation_errors.h"
#include "common/core/module_readers.h"
#include "common/core/number_format.h"
#include "materials/dimensions.h"
#include "support/model_round_trips.h"
#include "support/recording_message_sink.h"
#include "timber_test_material.h"

#include <vector>

namespace {

std::unique_ptr<DorvDimensionsCollectionClass> Collection(std::initializer_list<double> depthSizes,
                                                          std::initializer_list<double> widthSizes)
{
    auto collection = DorvCreate<DorvDimensionsCollectionClass>(nullptr);
    for (const double size : depthSizes) {
        collection->CreateAndAddDepth()->Setsize(size);
    }
    for (const double size : widthSizes) {
        collection->CreateAndAddWidth()->Setsize(size);
    }
    return collection;
}

std::vector<double> PreferredSizes(const DepthDimensionClass& depth)
{
    std::vector<double> sizes;
    for (const WidthDimensionClass* width : depth.preferredWidths()) {
        sizes.push_back(width->Getsize());
    }
    return sizes;
}

// The collection a document (or a bare element) holds, resolved as after loading.
std::unique_ptr<DorvDimensionsCollectionClass> ReadCollection(const QString& xml)
{
    auto collection = ReadXml<DorvDimensionsCollectionClass>(xml);
    if (collection) {
        collection->RenumberComponents();
        collection->FixUp();
    }
    return collection;
}

} // namespace

TEST(Dimensions, ClosestDepthTakesTheNearestWithinTenThousand)
{
    const auto collection = Collection({90, 140, 300}, {});
    struct Case
    {
        const char* size;
        double expected; // 0: none
    };
    const Case cases[] = {
        {"115", 90},    // 25 from both 90 and 140: the first listed wins
        {"116", 140},   // 26 from 90, 24 from 140
        {"90", 90},     // exact
        {"-50", 90},    // below the smallest
        {"10299", 300}, // 9999 from 300
        {"10300", 0},   // exactly 10000 from 300 is not closer than 10000
        {"20000", 0},   // far beyond every depth
        {"abc", 0},     {"", 0},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.size);
        const DepthDimensionClass* byText = collection->GetClosestDepth(text);
        EXPECT_EQ(byText ? byText->Getsize() : 0, c.expected) << c.size;
        double size = 0;
        if (TryTextToFloat(text, size)) {
            const DepthDimensionClass* byNumber = collection->GetClosestDepth(size);
            EXPECT_EQ(byNumber, byText) << c.size;
        }
    }
    EXPECT_EQ(Collection({}, {})->GetClosestWidth(35.0), nullptr);
}

TEST(Dimensions, LookupsOfExactSizesNeighboursAndMaxima)
{
    const auto collection = Collection({90, 140}, {35, 45, 70});
    WidthDimensionClass* w45 = collection->GetWidth(2);
    EXPECT_EQ(collection->GetExactWidth(45.0000005), w45);
    EXPECT_EQ(collection->GetExactWidth(45.00001), nullptr);
    EXPECT_EQ(collection->GetExactDepth(QStringLiteral("140")), collection->GetDepth(2));
    EXPECT_EQ(collection->GetExactDepth(QStringLiteral("x140")), nullptr);
    EXPECT_EQ(collection->GetNextWidth(w45), collection->GetWidth(3));
    EXPECT_EQ(collection->GetNextWidth(collection->GetWidth(3)), nullptr);
    EXPECT_EQ(collection->GetNextDepth(nullptr), nullptr);
    EXPECT_TRUE(collection->WidthSizeAlreadyExists(collection->GetWidth(1), 45));
    EXPECT_FALSE(collection->WidthSizeAlreadyExists(w45, 45));
    EXPECT_EQ(collection->GetmaximumWidthSize(), 70);
    EXPECT_EQ(collection->GetmaximumDepthSize(), 140);
    EXPECT_EQ(Collection({-5}, {})->GetmaximumDepthSize(), 0);
    EXPECT_EQ(collection->GetDepth(3), nullptr);
}

TEST(Dimensions, LoadedPreferredWidthsResolveWithoutMarkingTheDepth)
{
    // Parts that are no number or match no width are passed over; the widths come after the depth.
    const auto collection = ReadCollection(
        QStringLiteral("<DorvDimensionsCollectionClass>"
                       "<DepthDimensionClass Name=\"90\" Size=\"90\" PreferredWidths=\"45 abc 35 99 \"/>"
                       "<WidthDimensionClass Size=\"70\"/><WidthDimensionClass Size=\"45\"/>"
                       "<WidthDimensionClass Size=\"35\"/>"
                       "</DorvDimensionsCollectionClass>"));
    ASSERT_TRUE(collection);
    const DepthDimensionClass* depth = collection->GetDepth(1);
    EXPECT_EQ(PreferredSizes(*depth), (std::vector<double>{35, 45}));
    EXPECT_FALSE(depth->Getmodified());
    EXPECT_FALSE(collection->Getmodified());
    // The widths were sorted by the fix-up.
    EXPECT_EQ(collection->GetWidth(1)->Getsize(), 35);
}

TEST(Dimensions, AddingAPreferredWidthKeepsOneEntryInSizeOrder)
{
    const auto collection = Collection({90}, {35, 45, 70});
    DepthDimensionClass* depth = collection->GetDepth(1);
    depth->ReSetModified();
    depth->AddPreferredWidth(collection->GetWidth(3));
    EXPECT_TRUE(depth->Getmodified());
    depth->AddPreferredWidth(collection->GetWidth(1));
    depth->AddPreferredWidth(collection->GetWidth(3));
    EXPECT_EQ(PreferredSizes(*depth), (std::vector<double>{35, 70}));
    EXPECT_TRUE(depth->IsPreferredWidth(collection->GetWidth(3)));
    EXPECT_FALSE(depth->IsPreferredWidth(collection->GetWidth(2)));
    EXPECT_EQ(depth->GetPreferredWidth(2), collection->GetWidth(3));
    EXPECT_EQ(depth->GetPreferredWidth(3), nullptr);
}

TEST(Dimensions, FilesWriteOnlyWhatDiffersAndKeepThePreferredWidths)
{
    const auto collection = Collection({140, 90}, {45, 35});
    DepthDimensionClass* depth = collection->GetDepth(1);
    depth->SetunderSize(138);
    depth->Setpreference(false);
    depth->Setimport(true);
    depth->AddPreferredWidth(collection->GetWidth(1));
    depth->AddPreferredWidth(collection->GetWidth(2));

    const QString xml = XmlOf(*collection);
    EXPECT_EQ(ElementNames(xml),
              QStringList({"DorvDimensionsCollectionClass", "DepthDimensionClass", "DepthDimensionClass",
                           "WidthDimensionClass", "WidthDimensionClass"}));
    EXPECT_TRUE(xml.contains(QStringLiteral("Size=\"140\" UnderSize=\"138\" Preference=\"0\" "
                                            "PreferredWidths=\"35 45 \"")))
        << xml.toStdString();
    // The second depth: its size though 90 is no default, nothing else, and no empty preferred list.
    EXPECT_TRUE(xml.contains(QStringLiteral("<DepthDimensionClass Size=\"90\"/>"))) << xml.toStdString();
    EXPECT_FALSE(xml.contains(QStringLiteral("Import"))) << xml.toStdString();

    const auto fromXml = ReadCollection(xml);
    const auto fromSnapshot = SnapshotRoundTrip(*collection);
    for (const DorvDimensionsCollectionClass* copy : {fromXml.get(), fromSnapshot.get()}) {
        ASSERT_TRUE(copy);
        ASSERT_EQ(copy->GetnumberOfDepths(), 2);
        ASSERT_EQ(copy->GetnumberOfWidths(), 2);
        // Sorted by the fix-up: 90 first.
        const DepthDimensionClass* copied = copy->GetDepth(2);
        EXPECT_EQ(copied->Getsize(), 140);
        EXPECT_EQ(copied->GetunderSize(), 138);
        EXPECT_FALSE(copied->Getpreference());
        EXPECT_EQ(PreferredSizes(*copied), (std::vector<double>{35, 45}));
        EXPECT_EQ(copied->GetPreferredWidth(1), copy->GetWidth(1));
    }
    EXPECT_TRUE(fromSnapshot->GetDepth(2)->Getimport());
    EXPECT_FALSE(fromXml->GetDepth(2)->Getimport());
}

TEST(Dimensions, ARemovedWidthLeavesEveryDepth)
{
    const auto collection = Collection({90, 140}, {35, 45});
    for (int d = 1; d <= 2; ++d) {
        collection->GetDepth(d)->AddPreferredWidth(collection->GetWidth(1));
        collection->GetDepth(d)->AddPreferredWidth(collection->GetWidth(2));
        collection->GetDepth(d)->ReSetModified();
    }
    collection->RemoveWidth(collection->GetWidth(1));
    ASSERT_EQ(collection->GetnumberOfWidths(), 1);
    for (int d = 1; d <= 2; ++d) {
        const DepthDimensionClass* depth = collection->GetDepth(d);
        EXPECT_EQ(PreferredSizes(*depth), std::vector<double>{45});
        EXPECT_TRUE(depth->Getmodified());
    }
    const QString xml = XmlOf(*collection);
    EXPECT_TRUE(xml.contains(QStringLiteral("PreferredWidths=\"45 \""))) << xml.toStdString();
    EXPECT_FALSE(xml.contains(QStringLiteral("35"))) << xml.toStdString();
}

TEST(Dimensions, ARemovedPreferredWidthStaysRemoved)
{
    // Loaded with a stored text; the user then takes widths out again.
    const auto collection = ReadCollection(QStringLiteral(
        "<DorvDimensionsCollectionClass><DepthDimensionClass Size=\"90\" PreferredWidths=\"35 45 \"/>"
        "<WidthDimensionClass Size=\"35\"/><WidthDimensionClass "
        "Size=\"45\"/></DorvDimensionsCollectionClass>"));
    ASSERT_TRUE(collection);
    DepthDimensionClass* depth = collection->GetDepth(1);
    ASSERT_EQ(depth->GetnumberOfPreferredWidths(), 2);
    depth->RemovePreferredWidth(collection->GetWidth(2));
    // A later fix-up (after a paste or an edit) resolves what is stored.
    collection->FixUp();
    EXPECT_EQ(PreferredSizes(*depth), std::vector<double>{35});

    depth->RemovePreferredWidth(collection->GetWidth(1));
    EXPECT_EQ(collection->GetnumberOfWidths(), 2);
    const auto restored = SnapshotRoundTrip(*collection);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->GetDepth(1)->GetnumberOfPreferredWidths(), 0);
    EXPECT_FALSE(XmlOf(*collection).contains(QStringLiteral("PreferredWidths")));
}

TEST(Dimensions, ResetImportFlagTouchesTheKindsAsked)
{
    struct Case
    {
        ResetImportFlagTypeSet kind;
        bool depthsMarked;
        bool widthsMarked;
    };
    const Case cases[] = {
        {rift_All, true, true},    {rift_Depth, true, false},  {rift_Width, false, true},
        {rift_Size, false, false}, {rift_Grade, false, false}, {rift_Code, false, false},
    };
    for (const Case& c : cases) {
        const auto collection = Collection({90, 140}, {35});
        collection->ResetImportFlag(c.kind, true);
        EXPECT_EQ(collection->GetDepth(1)->Getimport(), c.depthsMarked) << c.kind;
        EXPECT_EQ(collection->GetDepth(2)->Getimport(), c.depthsMarked) << c.kind;
        EXPECT_EQ(collection->GetWidth(1)->Getimport(), c.widthsMarked) << c.kind;
    }
}

TEST(Dimensions, ImportMergesMarkedDimensionsBySize)
{
    const auto source = Collection({90, 190}, {35, 45});
    source->GetDepth(1)->SetunderSize(88);
    source->GetDepth(1)->Setimport(true);
    source->GetWidth(2)->Setimport(true);
    const auto target = Collection({90, 240}, {35});

    source->PastePropertiesToImport(*target, false);
    ASSERT_EQ(target->GetnumberOfDepths(), 2);
    EXPECT_EQ(target->GetDepth(1)->GetunderSize(), 88);
    EXPECT_EQ(target->GetDepth(2)->Getsize(), 240);
    EXPECT_EQ(target->GetExactDepth(190.0), nullptr);
    ASSERT_EQ(target->GetnumberOfWidths(), 2);
    EXPECT_EQ(target->GetWidth(2)->Getsize(), 45);
}

TEST(Dimensions, APastedCollectionKeepsItsDepthsPreferredWidths)
{
    const auto source = Collection({90, 140}, {35, 45});
    source->GetDepth(2)->AddPreferredWidth(source->GetWidth(2));
    const auto target = Collection({300}, {70, 90, 100});

    source->PastePropertiesTo(*target, true);
    ASSERT_EQ(target->GetnumberOfDepths(), 2);
    ASSERT_EQ(target->GetnumberOfWidths(), 2);
    EXPECT_EQ(target->GetDepth(1)->Getsize(), 90);
    EXPECT_EQ(PreferredSizes(*target->GetDepth(2)), std::vector<double>{45});
    EXPECT_EQ(target->GetDepth(2)->GetPreferredWidth(1), target->GetWidth(2));
}

TEST(Dimensions, SettersMarkOnlyARealChangeAndValidateNeedsASize)
{
    const auto collection = Collection({90}, {});
    DepthDimensionClass* depth = collection->GetDepth(1);
    collection->ReSetModified();
    depth->ReSetModified();
    depth->Setsize(90.0000005);
    depth->SetunderSize(0.0000005);
    depth->Setpreference(true);
    EXPECT_FALSE(depth->Getmodified());
    depth->Setsize(90.01);
    EXPECT_TRUE(depth->Getmodified());
    EXPECT_TRUE(collection->Getmodified());

    RecordingMessageSink sink;
    ValidationErrors().Clear();
    EXPECT_TRUE(depth->Validate(true));
    EXPECT_FALSE(ValidationErrors().Contains(DimensionClass::ValidationCode));
    depth->Setsize(0);
    EXPECT_FALSE(depth->Validate(false));
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_FALSE(depth->Validate(true));
    EXPECT_TRUE(ValidationErrors().Contains(19));
    EXPECT_EQ(sink.messages,
              QStringList{QStringLiteral("Dimension size must be set to the value greater than 0.")});
}

TEST(Dimensions, DamagedRecordNamesItsClass)
{
    const auto collection = Collection({90}, {35});
    const QByteArray bytes = SnapshotOf(*collection);
    // The collection's snapshot: class ID, then the depth's (class ID, no children: 0, base record, its
    // dimension record, its own record). The depth's own record is the last before the width.
    auto depth = DorvCreate<DepthDimensionClass>(nullptr);
    const QByteArray depthBytes = SnapshotOf(*depth);
    const qsizetype depthAt = 4;
    const qsizetype ownRecord =
        depthAt + depthBytes.size() - DepthDimensionSaveDataType::Fields().RecordSize();
    const qsizetype dimensionRecord = ownRecord - DimensionSaveDataType::Fields().RecordSize();
    ExpectRecordSizeRefused(bytes, ownRecord, 8, QStringLiteral("DepthDimensionClass"));
    ExpectRecordSizeRefused(bytes, dimensionRecord, 8, QStringLiteral("DimensionClass"));
}

TEST(Dimensions, SortingReordersEachListBySize)
{
    const auto dimensions = Collection({140, 90, 240}, {45, 35});
    dimensions->SortDepthsList();
    dimensions->SortWidthsList();
    EXPECT_EQ(dimensions->GetDepth(1)->Getsize(), 90);
    EXPECT_EQ(dimensions->GetDepth(3)->Getsize(), 240);
    EXPECT_EQ(dimensions->GetDepth(3)->Getnumber(), 3);
    EXPECT_EQ(dimensions->GetWidth(1)->Getsize(), 35);
}

TEST(Dimensions, OlderLibrariesNameTheCollectionByItsFormerName)
{
    TimberTestMaterial::Register();
    // A file that states no version is read as the oldest.
    QByteArray bytes = QStringLiteral("<TimberTestMaterial><DorvCompDimensionsCollectionClass>"
                                      "<DepthDimensionClass Size=\"90\"/></DorvCompDimensionsCollectionClass>"
                                      "</TimberTestMaterial>")
                           .toUtf8();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const std::unique_ptr<DorvObjectClass> read =
        ReadObjectStream(buffer, DorvReaderFactoryOf<DorvReadMaterialModelClass>(), nullptr, nullptr, nullptr)
            ->TakeTopObject();
    const auto* material = dynamic_cast<TimberTestMaterial*>(read.get());
    ASSERT_TRUE(material);
    EXPECT_EQ(material->dimensions().GetnumberOfDepths(), 1);
}
