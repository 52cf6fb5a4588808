#include <gtest/gtest.h>

#include "support/model_round_trips.h"

#include "base/dorv_exception.h"
#include "common/core/dorv_stream.h"
#include "common/core/object_reader.h"
#include "common/core/xml_writer.h"
#include "common/settings/drawing_plane_view_settings.h"

#include <QBuffer>
#include <QtEndian>

namespace {

using Settings = DorvDrawingPlaneSystemDataClass;

// The switches as the plan settings define them, in record order, with their defaults.
struct FlagCase
{
    const char* name;
    bool defaultValue;
    bool (Settings::*get)() const;
    void (Settings::*set)(bool);
};

const FlagCase Flags[] = {
    {"ShowWall", true, &Settings::GetshowWall, &Settings::SetshowWall},
    {"FillWallsColor", true, &Settings::GetfillWallsColor, &Settings::SetfillWallsColor},
    {"ShowWallNumber", true, &Settings::GetshowWallNumber, &Settings::SetshowWallNumber},
    {"ShowNodeNumber", true, &Settings::GetshowNodeNumber, &Settings::SetshowNodeNumber},
    {"ShowNode", true, &Settings::GetshowNode, &Settings::SetshowNode},
    {"ShowWallNodesOnly", false, &Settings::GetshowWallNodesOnly, &Settings::SetshowWallNodesOnly},
    {"ShowDraftSpan", true, &Settings::GetshowDraftSpan, &Settings::SetshowDraftSpan},
    {"ShowDraftSpanLabel", true, &Settings::GetshowDraftSpanLabel, &Settings::SetshowDraftSpanLabel},
    {"ShowDraftSpanOutline", true, &Settings::GetshowDraftSpanOutline, &Settings::SetshowDraftSpanOutline},
    {"ShowDraftSpanEndCut", true, &Settings::GetshowDraftSpanEndCut, &Settings::SetshowDraftSpanEndCut},
    {"ShowDraftSpanSupport", true, &Settings::GetshowDraftSpanSupport, &Settings::SetshowDraftSpanSupport},
    {"ShowDraftSpanCrossSection", true, &Settings::GetshowDraftSpanCrossSection,
     &Settings::SetshowDraftSpanCrossSection},
    {"ShowDraftSpanSectionLabel", true, &Settings::GetshowDraftSpanSectionLabel,
     &Settings::SetshowDraftSpanSectionLabel},
    {"ShowBlocking", true, &Settings::GetshowBlocking, &Settings::SetshowBlocking},
    {"ShowBlockingLabel", true, &Settings::GetshowBlockingLabel, &Settings::SetshowBlockingLabel},
    {"ShowBlockingEndCut", true, &Settings::GetshowBlockingEndCut, &Settings::SetshowBlockingEndCut},
    {"ShowConstructionLine", true, &Settings::GetshowConstructionLine, &Settings::SetshowConstructionLine},
    {"ShowPipe", true, &Settings::GetshowPipe, &Settings::SetshowPipe},
    {"ShowPipeLabel", true, &Settings::GetshowPipeLabel, &Settings::SetshowPipeLabel},
    {"ShowDraftNotes", true, &Settings::GetshowDraftNotes, &Settings::SetshowDraftNotes},
    {"ShowDraftLeader", true, &Settings::GetShowDraftLeader, &Settings::SetShowDraftLeader},
    {"ShowDraftDimension", true, &Settings::GetshowDraftDimension, &Settings::SetshowDraftDimension},
    {"ShowBracingLabel", true, &Settings::GetshowBracingLabel, &Settings::SetshowBracingLabel},
    {"ShowBracingLengthLabel", true, &Settings::GetshowBracingLengthLabel,
     &Settings::SetshowBracingLengthLabel},
    {"ShowOpeningLabel", true, &Settings::GetshowOpeningLabel, &Settings::SetshowOpeningLabel},
    {"ShowBracingNumber", true, &Settings::GetshowBracingNumber, &Settings::SetshowBracingNumber},
    {"ShowOpeningNumber", true, &Settings::GetshowOpeningNumber, &Settings::SetshowOpeningNumber},
    {"ShowFastenerLabel", true, &Settings::GetshowFastenerLabel, &Settings::SetshowFastenerLabel},
    {"ShowFastenerLogo", true, &Settings::GetshowFastenerLogo, &Settings::SetshowFastenerLogo},
};
constexpr int FlagCount = 29;

// Class ID, the terminator of the (empty) children, then the base record of 188 bytes.
constexpr qsizetype OwnRecordOffset = 4 + 4 + 188;

// The flags set: every one off except the ones at even positions, so that neighbours differ.
void SetAlternating(Settings& settings)
{
    for (int i = 0; i < FlagCount; ++i) {
        const FlagCase& flag = Flags[i];
        (settings.*flag.set)(i % 2 == 0);
    }
}

void ExpectAlternating(const Settings& settings)
{
    for (int i = 0; i < FlagCount; ++i) {
        const FlagCase& flag = Flags[i];
        EXPECT_EQ((settings.*flag.get)(), i % 2 == 0) << flag.name;
    }
}

} // namespace

TEST(DrawingPlaneViewSettings, NewSettingsShowEverythingButOnlyTheWallNodes)
{
    const auto settings = DorvCreate<Settings>(nullptr);
    ASSERT_EQ(std::size(Flags), static_cast<size_t>(FlagCount));
    for (const FlagCase& flag : Flags) {
        EXPECT_EQ((settings.get()->*flag.get)(), flag.defaultValue) << flag.name;
    }
    EXPECT_FALSE(settings->Getmodified());
}

TEST(DrawingPlaneViewSettings, RecordHoldsOneByteASwitchInTableOrder)
{
    // recordSize 4 bytes + 29 one-byte switches = 33, rounded up to the int32's alignment: 36.
    EXPECT_EQ(Settings::RecordSize(), 36);

    auto settings = DorvCreate<Settings>(nullptr);
    SetAlternating(*settings);
    const QByteArray bytes = SnapshotOf(*settings);
    ASSERT_EQ(bytes.size(), OwnRecordOffset + 36);
    const QByteArray record = bytes.mid(OwnRecordOffset);
    EXPECT_EQ(qFromLittleEndian<int32_t>(record.constData()), 36);
    for (int i = 0; i < FlagCount; ++i) {
        EXPECT_EQ(record[4 + i], i % 2 == 0 ? 1 : 0) << Flags[i].name;
    }
    EXPECT_EQ(record.mid(33), QByteArray(3, '\0')) << "padding";
}

TEST(DrawingPlaneViewSettings, SnapshotRestoresEveryFlag)
{
    auto settings = DorvCreate<Settings>(nullptr);
    SetAlternating(*settings);
    settings->Setname(QStringLiteral("Ground floor"));
    DorvStream stream(SnapshotOf(*settings));

    const auto restored = DorvObjectClass::RestoreFromStream(stream, nullptr, true);
    const auto* copy = dynamic_cast<const Settings*>(restored.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Getname(), QStringLiteral("Ground floor"));
    ExpectAlternating(*copy);
    EXPECT_TRUE(stream.atEnd());
}

TEST(DrawingPlaneViewSettings, ARecordOfAnotherSizeIsRefusedWithTheClassName)
{
    auto settings = DorvCreate<Settings>(nullptr);
    ExpectRecordSizeRefused(SnapshotOf(*settings), OwnRecordOffset, 33,
                            QStringLiteral("DorvDrawingPlaneSystemDataClass"));
}

TEST(DrawingPlaneViewSettings, DefaultsWriteNoSwitchAndReadBackUnchanged)
{
    auto settings = DorvCreate<Settings>(nullptr);
    EXPECT_EQ(AttributesOf(*settings).count(), 0);

    const auto copy = XmlRoundTrip<Settings>(*settings);
    ASSERT_NE(copy, nullptr);
    for (const FlagCase& flag : Flags) {
        EXPECT_EQ((copy.get()->*flag.get)(), flag.defaultValue) << flag.name;
    }
}

TEST(DrawingPlaneViewSettings, EachSwitchIsWrittenOnlyWhenItLeavesItsDefault)
{
    for (const FlagCase& flag : Flags) {
        SCOPED_TRACE(flag.name);
        auto settings = DorvCreate<Settings>(nullptr);
        (settings.get()->*flag.set)(!flag.defaultValue);

        const DorvXmlAttributes attributes = AttributesOf(*settings);
        ASSERT_EQ(attributes.count(), 1);
        EXPECT_EQ(attributes.name(0), QString::fromLatin1(flag.name));
        // Booleans are written as -1 (true) and 0 (false).
        EXPECT_EQ(attributes.value(0), flag.defaultValue ? QStringLiteral("0") : QStringLiteral("-1"));

        const auto copy = XmlRoundTrip<Settings>(*settings);
        ASSERT_NE(copy, nullptr);
        for (const FlagCase& other : Flags) {
            const bool expected = &other == &flag ? !flag.defaultValue : other.defaultValue;
            EXPECT_EQ((copy.get()->*other.get)(), expected) << other.name;
        }
    }
}

TEST(DrawingPlaneViewSettings, AllSwitchesTogetherRoundTripThroughAFile)
{
    auto settings = DorvCreate<Settings>(nullptr);
    SetAlternating(*settings);
    settings->Setname(QStringLiteral("Roof & <eaves>"));
    const auto copy = XmlRoundTrip<Settings>(*settings);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Getname(), settings->Getname());
    ExpectAlternating(*copy);
}

TEST(DrawingPlaneViewSettings, AttributeNamesAreReadWithoutRegardToCase)
{
    auto settings = DorvCreate<Settings>(nullptr);
    settings->RestoreAttribute(QStringLiteral("showbracingnumber"), QStringLiteral("0"));
    settings->RestoreAttribute(QStringLiteral("SHOWWALLNODESONLY"), QStringLiteral("True"));
    settings->RestoreAttribute(QStringLiteral("Name"), QStringLiteral("Level 2"));
    EXPECT_FALSE(settings->GetshowBracingNumber());
    EXPECT_TRUE(settings->GetshowWallNodesOnly());
    EXPECT_EQ(settings->Getname(), QStringLiteral("Level 2")) << "other names go to the base";
    EXPECT_TRUE(settings->GetshowOpeningNumber()) << "an absent switch keeps its default";
}

TEST(DrawingPlaneViewSettings, SettersMarkModifiedOnlyOnARealChange)
{
    for (const FlagCase& flag : Flags) {
        SCOPED_TRACE(flag.name);
        auto owner = DorvCreate<Settings>(nullptr);
        auto settings = DorvCreate<Settings>(owner.get());
        (settings.get()->*flag.set)(flag.defaultValue);
        EXPECT_FALSE(settings->Getmodified());
        (settings.get()->*flag.set)(!flag.defaultValue);
        EXPECT_TRUE(settings->Getmodified());
        EXPECT_TRUE(owner->Getmodified()) << "the change travels to the owner";
    }
}

TEST(DrawingPlaneViewSettings, PastePassesEverySwitchThroughTheTargetsSetters)
{
    auto source = DorvCreate<Settings>(nullptr);
    SetAlternating(*source);
    source->Setname(QStringLiteral("Source"));
    auto target = DorvCreate<Settings>(nullptr);

    source->PastePropertiesTo(*target, false);
    ExpectAlternating(*target);
    EXPECT_TRUE(target->Getmodified()) << "changed through the setters";
    EXPECT_TRUE(target->Getname().isEmpty()) << "the name only when asked";

    source->PastePropertiesTo(*target, true);
    EXPECT_EQ(target->Getname(), QStringLiteral("Source"));
}
