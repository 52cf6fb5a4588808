#include <gtest/gtest.h>

#include "base/dorv_exception.h"
#include "common/settings/module_sections.h"
#include "settings_test_helpers.h"

namespace {

template <class T>
std::unique_ptr<DorvSystemCommonDataClass> Make()
{
    return DorvCreate<T>(nullptr);
}

TEST(ModuleSections, HotKeyCommandsOfferedByEachModule)
{
    const struct
    {
        const char* name;
        std::unique_ptr<DorvSystemCommonDataClass> (*make)();
        int hotKeys;
    } cases[] = {
        {"member design", &Make<DorvCompSystemDataClass>, 3},
        {"bracing", &Make<DorvBracingSystemDataClass>, 3},
        {"drafting", &Make<DorvDraftSystemDataClass>, 0},
        {"connection", &Make<DorvConnectSystemDataClass>, 3},
        {"footing", &Make<DorvFootSystemDataClass>, 3},
        {"front pages", &Make<DorvFrontSystemDataClass>, 3},
        {"load", &Make<DorvLoadSystemDataClass>, 3},
        {"wind", &Make<ZoruRadiSystemDataClass>, 3},
        {"composite slab", &Make<DaroDadoveSystemDataClass>, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.make()->GetnumberOfHotKeys(), c.hotKeys) << c.name;
    }
}

TEST(ModuleSections, SectionDefaults)
{
    const auto foot = DorvCreate<DorvFootSystemDataClass>(nullptr);
    EXPECT_EQ(foot->data().SafetyFactorGravity, 1.0);
    EXPECT_EQ(foot->data().SafetyFactorUpLift, 1.4);
    const auto bracing = DorvCreate<DorvBracingSystemDataClass>(nullptr);
    EXPECT_TRUE(bracing->data().ShowSolidWall3D && bracing->data().ShowOutsideWall3D &&
                bracing->data().ShowInsideWall3D && bracing->data().ShowDrawingPlane3D &&
                bracing->data().ShowNode3D && bracing->data().ShowNodeNumber3D);
    const auto comp = DorvCreate<DorvCompSystemDataClass>(nullptr);
    EXPECT_EQ(comp->data().DeflectionDiagramScale, 10);
    comp->data().DeflectionDiagramScale = 35;
    comp->ResetScale(sct_NodeSize); // not the section's scale
    EXPECT_EQ(comp->data().DeflectionDiagramScale, 35);
    comp->ResetScale(sct_DeflectionRatio);
    EXPECT_EQ(comp->data().DeflectionDiagramScale, 10);
}

TEST(ModuleSections, SectionRecordsRoundTripAndCopy)
{
    auto foot = DorvCreate<DorvFootSystemDataClass>(nullptr);
    foot->data().SafetyFactorGravity = 1.75;
    foot->SetstartPageNumber(12);
    const auto read = ReadXmlBytes<DorvFootSystemDataClass>(XmlBytesOf(*foot));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->data().SafetyFactorGravity, 1.75);
    EXPECT_EQ(read->GetstartPageNumber(), 12);
    const auto restored = SnapshotRoundTrip(*foot);
    ASSERT_TRUE(restored);
    EXPECT_EQ(SnapshotOf(*restored), SnapshotOf(*foot));

    const auto target = DorvCreate<DorvFootSystemDataClass>(nullptr);
    foot->PastePropertiesTo(*target, true);
    EXPECT_EQ(target->data().SafetyFactorGravity, 1.75);
    EXPECT_EQ(target->GetstartPageNumber(), 12);
}

// -------------------- Material defaults --------------------

TEST(MaterialDefaults, NewSectionValues)
{
    const auto material = DorvCreate<DorvMaterialSystemDataClass>(nullptr);
    const auto& data = material->data();
    EXPECT_EQ(data.DefaultSpanMaterialType, smt_Timber);
    EXPECT_EQ(data.CrossLamPNMethodType, clpnmt_SAM);
    EXPECT_EQ(data.CrossLamPAMethodType, clpamt_Simple);
    EXPECT_EQ(data.TimberBearingLength, 35);
    EXPECT_EQ(data.SteelWebStiffnerWidth, 8);
    EXPECT_EQ(data.ConcreteBearingLength, 100);
    EXPECT_EQ(data.TimberColor, 0x008080); // olive
    EXPECT_EQ(data.RFSTimberColor, 0);
    EXPECT_EQ(data.SteelColor, 0xFF0000); // blue, red in the low byte
    EXPECT_EQ(data.THSteelColor, 0);
}

TEST(MaterialDefaults, WritesAllAttributesInFileOrderAndReadsOlderNames)
{
    const auto material = DorvCreate<DorvMaterialSystemDataClass>(nullptr);
    const QString text = DocumentText(XmlBytesOf(*material));
    // The prolog's own attributes are not counted.
    EXPECT_EQ(
        text.mid(text.indexOf(QStringLiteral("<DorvMaterialSystemDataClass"))).count(QStringLiteral("=\"")),
        71);
    EXPECT_LT(text.indexOf(QStringLiteral("SuppConcreteGradeName=")),
              text.indexOf(QStringLiteral("SteelMaterialName=")));
    EXPECT_LT(text.indexOf(QStringLiteral(" SteelColor=")), text.indexOf(QStringLiteral(" TimberColor=")));

    const auto read = ReadXmlBytes<DorvMaterialSystemDataClass>(
        ElementDocument(QStringLiteral("DorvMaterialSystemDataClass"),
                        QStringLiteral("SupportingMaterialName=\"Pine\" supportinggradename=\"MGP10\" "
                                       "CrossLamPAMethodType=\"clpamt_K\"")));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->data().SuppTimberMaterialName, QStringLiteral("Pine"));
    EXPECT_EQ(read->data().SuppTimberGradeName, QStringLiteral("MGP10"));
    EXPECT_EQ(read->data().CrossLamPAMethodType, clpamt_K);
}

TEST(MaterialDefaults, SettersMarkOnlyARealChangeAndCutNames)
{
    const auto material = DorvCreate<DorvMaterialSystemDataClass>(nullptr);
    material->SetdefaultSpanMaterialType(smt_Timber);
    material->SetName(&DorvMaterialSystemDataSaveDataType::TimberGradeName, QString());
    EXPECT_FALSE(material->Getmodified());
    material->SetName(&DorvMaterialSystemDataSaveDataType::TimberGradeName, QString(90, u'G'));
    EXPECT_EQ(material->data().TimberGradeName, QString(80, u'G'));
    EXPECT_TRUE(material->Getmodified());
}

TEST(MaterialDefaults, CopyTakesEveryField)
{
    const auto source = DorvCreate<DorvMaterialSystemDataClass>(nullptr);
    source->SetdefaultSupportMaterialType(smt_Steel);
    source->data().ConcreteBearingLength = 150;
    source->data().GlueGapColor = 0x00FF00;
    source->SetName(&DorvMaterialSystemDataSaveDataType::SteelMaterialSizeName, QStringLiteral("310UB40.4"));
    const auto target = DorvCreate<DorvMaterialSystemDataClass>(nullptr);
    source->PastePropertiesTo(*target, true);
    EXPECT_EQ(target->data().DefaultSupportMaterialType, smt_Steel);
    EXPECT_EQ(target->data().ConcreteBearingLength, 150);
    EXPECT_EQ(target->data().GlueGapColor, 0x00FF00);
    EXPECT_EQ(target->data().SteelMaterialSizeName, QStringLiteral("310UB40.4"));
    EXPECT_TRUE(target->Getmodified());
    EXPECT_EQ(SnapshotOf(*target), SnapshotOf(*source));
}

TEST(MaterialDefaults, SnapshotOfAnotherSizeIsRejected)
{
    const auto material = DorvCreate<DorvMaterialSystemDataClass>(nullptr);
    DorvStream stream;
    material->SaveIt(stream);
    QByteArray bytes = stream.data();
    const int32_t ownSize = SaveRecordSize([&](DorvRecordIo& io) {
        DorvMaterialSystemDataSaveDataType::Fields().Transfer(material->data(), io);
    });
    bytes[bytes.size() - ownSize] = static_cast<char>(bytes[bytes.size() - ownSize] - 4);
    DorvStream damaged(bytes);
    EXPECT_THROW(DorvObjectClass::RestoreFromStream(damaged, nullptr, false), EDBBlobSize);
}

} // namespace
