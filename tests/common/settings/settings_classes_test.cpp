#include <gtest/gtest.h>

#include "base/dorv_exception.h"
#include "common/settings/schedule_settings.h"
#include "settings_test_support.h"

#include <QtEndian>

#include <functional>

namespace {

// Every persistent settings class: the size of the last record of its snapshot (its own, or the
// nearest base's when it adds none) and the class that record belongs to, and an object whose every
// field differs from its default.
struct SettingsClassCase
{
    const char* className;
    int32_t lastRecordSize;
    const char* recordClass;
    std::function<std::unique_ptr<DorvObjectClass>()> makeChanged;
};

// The sizes are worked by hand from the record layouts: an int32 size first, each field aligned to its
// own size (texts to 2), the whole rounded up to its largest alignment.
//   position:  4 + bool(1) + pad(3) + 4 ints                         = 24
//   font, pen: 4 + int + 1 byte, rounded to 4                        = 12
//   hot key:   4 + int + 3 bools + 1 byte                            = 12
//   button:    4 + 26 code units (52) + 2 ints                       = 64
//   floating:  4 + 14 ints (56) + 7 bools, rounded to 4              = 68
//   app:       4 + 3 ints + bool, rounded to 4                       = 20
//   section:   4 + 2 bools + 2 x 6 code units (24) + pad 2 + 3 ints  = 44
//   view:      4 + pad 4 + 4 doubles                                 = 40
//   schedule:  4 + 7 bools + pad 5 + 2 doubles + bool + pad 3 + int  = 40
//   tavio:     4 + 2 bools + pad 2 + 2 doubles                       = 24
//   header:    4 + 61 code units (122) + 1 byte, rounded to 4        = 128
template <class T>
std::unique_ptr<DorvObjectClass> Make(const std::function<void(T&)>& change)
{
    auto object = DorvCreate<T>(nullptr);
    change(*object);
    return object;
}

void ChangePosition(DorvLastScreenPositionClass& position, int32_t offset)
{
    position.SetformMaximized(true);
    position.SetformHeight(600 + offset);
    position.SetformWidth(800 + offset);
    position.SetformLeft(-5 - offset);
    position.SetformTop(30 + offset);
}

void ChangeFont(DorvFontClass& font)
{
    font.Setname(QStringLiteral("Courier New"));
    font.Setcolor(0x123456);
    font.Setsize(11);
    font.Setstyle({fsItalic, fsStrikeOut});
}

void ChangePen(DorvPenClass& pen, TPenStyle style)
{
    pen.Setcolor(0x00FF00);
    pen.Setwidth(3);
    pen.Setstyle(style);
}

void ChangeApplicationSettings(DorvApplicationSettingsClass& settings)
{
    settings.SetdisplayInOrder(mo_Alphabetical);
    settings.SetscheduleInOrder(mo_DateAndTime);
    settings.SetprintInOrder(mo_Alphabetical);
    settings.SetfullExpandMarks(true);
    ChangePosition(*settings.GetlastScreenPosition(), 1);
    ChangePosition(*settings.GetlastSchedulePosition(), 2);
}

void ChangeFloatingViewer(DorvFloatingMarkViewerClass& viewer)
{
    for (int field = 0; field < fmi_Count; ++field) {
        viewer.SetInteger(static_cast<DorvFloatingMarkInteger>(field), 7 * field + 1);
    }
    for (int field = 0; field < fms_Count; ++field) {
        const auto which = static_cast<DorvFloatingMarkSwitch>(field);
        viewer.SetSwitch(which, !viewer.GetSwitch(which));
    }
}

void ChangeView(DorvViewDataClass& view)
{
    view.SetfirstColWidth(0.15);
    view.SetsecondColWidth(0.25);
    view.SetthirdColWidth(0.05);
    view.SettotalWidth(0.75);
    ChangePen(*view.GethorizontalLinePen(), psDash);
    ChangePen(*view.GetverticalLinePen(), psDot);
    ChangePen(*view.GetoutsideLinePen(), psDashDot);
    ChangePen(*view.GetheaderLinePen(), psClear);
}

void ChangeScheduleView(DorvScheduleViewDataClass& view)
{
    ChangeView(view);
    view.SetshowScheduleNote(true);
    view.SetshowCrossSections(true);
    view.SetshowRevisions(true);
    view.SetshowWeights(false);
    view.SetshowMaterialCost(true);
    view.SetshowTreatmentCost(true);
    view.SetshowEmbodiedEnergy(true);
    view.SetfourtColWidth(0.35);
    view.SetshowCriticalOnly(true);
    view.SetminimumWeightToShow(25);
}

void ChangeTavioView(TavioConnectionScheduleViewDataClass& view)
{
    ChangeView(view);
    view.SetshowScheduleNote(true);
    view.SetshowPicture(true);
    view.SetfourtColWidth(0.45);
}

void ChangeSection(DorvSystemCommonDataClass& section)
{
    section.Setshow3DView(true);
    section.SetshowBitmapView(true);
    section.SetbeforePageNumber(QStringLiteral("P<&>"));
    section.SetafterPageNumber(QStringLiteral("\"x\""));
    section.SetstartPageNumber(12);
    ChangeApplicationSettings(*section.GetapplicationSettings());
    for (int index = 0; index < DorvSystemCommonDataClass::pi_Count; ++index) {
        ChangePosition(*section.GetPosition(static_cast<DorvSystemCommonDataClass::PositionIndex>(index)),
                       10 * index);
    }
    ChangeFloatingViewer(*section.GetfloatingMarkViewer());
    if (section.GetscheduleViewData()) {
        ChangeScheduleView(*section.GetscheduleViewData());
    }
}

// Four headers: as many as the revision settings keep, so that fixing up after a restore adds none.
void ChangeScheduleSection(DorvScheduleSystemDataClass& section)
{
    ChangeSection(section);
    ChangeView(*section.GetviewData());
    ChangeView(*section.GetviewDataCAD());
    section.GetviewDataCAD()->SettotalWidth(0.5);
    for (const char* caption : {"Mark", "Size & grade", "Qty", "Length"}) {
        DorvScheduleHeaderClass* header = section.CreateAndAddScheduleHeader();
        header->Setname(QStringLiteral("Long %1").arg(QLatin1StringView(caption)));
        header->SetcaptionText(QLatin1StringView(caption));
        header->SetcaptionAlignment(taRightJustify);
    }
}

const SettingsClassCase SettingsClasses[] = {
    {"DorvButtonPositionClass", 64, "DorvButtonPositionClass",
     [] {
         return Make<DorvButtonPositionClass>([](DorvButtonPositionClass& button) {
             button.SetbtnName(QStringLiteral("btnBeam&Co"));
             button.SetbtnLeft(-12);
             button.SetbtnTop(340);
         });
     }},
    {"DorvLastScreenPositionClass", 24, "DorvLastScreenPositionClass",
     [] { return Make<DorvLastScreenPositionClass>([](auto& position) { ChangePosition(position, 0); }); }},
    {"DorvApplicationSettingsClass", 20, "DorvApplicationSettingsClass",
     [] { return Make<DorvApplicationSettingsClass>(ChangeApplicationSettings); }},
    {"DorvApplicationSettingsSTDClass", 20, "DorvApplicationSettingsClass",
     [] { return Make<DorvApplicationSettingsSTDClass>(ChangeApplicationSettings); }},
    {"DorvScheduleSystemDataClass", 44, "DorvSystemCommonDataClass",
     [] { return Make<DorvScheduleSystemDataClass>(ChangeScheduleSection); }},
    {"DorvRevisionSystemDataClass", 44, "DorvSystemCommonDataClass",
     [] { return Make<DorvRevisionSystemDataClass>(ChangeScheduleSection); }},
    {"DorvTreatmentSystemDataClass", 44, "DorvSystemCommonDataClass",
     [] { return Make<DorvTreatmentSystemDataClass>(ChangeScheduleSection); }},
    {"DorvSystemCommonDataClass", 44, "DorvSystemCommonDataClass",
     [] { return Make<DorvSystemCommonDataClass>(ChangeSection); }},
    {"TestSchedulingSectionClass", 44, "DorvSystemCommonDataClass",
     [] { return Make<TestSchedulingSectionClass>(ChangeSection); }},
    {"DorvViewDataClass", 40, "DorvViewDataClass", [] { return Make<DorvViewDataClass>(ChangeView); }},
    {"DorvViewDataCADClass", 40, "DorvViewDataClass", [] { return Make<DorvViewDataCADClass>(ChangeView); }},
    {"DorvScheduleViewDataClass", 40, "DorvScheduleViewDataClass",
     [] { return Make<DorvScheduleViewDataClass>(ChangeScheduleView); }},
    {"DorvScheduleViewDataCADClass", 40, "DorvScheduleViewDataClass",
     [] { return Make<DorvScheduleViewDataCADClass>(ChangeScheduleView); }},
    {"TavioConnectionScheduleViewDataClass", 24, "TavioConnectionScheduleViewDataClass",
     [] { return Make<TavioConnectionScheduleViewDataClass>(ChangeTavioView); }},
    {"TavioFixingScheduleViewDataClass", 24, "TavioConnectionScheduleViewDataClass",
     [] { return Make<TavioFixingScheduleViewDataClass>(ChangeTavioView); }},
    {"DorvFontClass", 12, "DorvFontClass", [] { return Make<DorvFontClass>(ChangeFont); }},
    {"DorvScheduleFontClass", 12, "DorvFontClass", [] { return Make<DorvScheduleFontClass>(ChangeFont); }},
    {"DorvFrameSpanFontClass", 12, "DorvFontClass", [] { return Make<DorvFrameSpanFontClass>(ChangeFont); }},
    {"DorvFrameNodeFontClass", 12, "DorvFontClass", [] { return Make<DorvFrameNodeFontClass>(ChangeFont); }},
    {"DorvPenClass", 12, "DorvPenClass",
     [] { return Make<DorvPenClass>([](auto& pen) { ChangePen(pen, psAlternate); }); }},
    {"DorvHorizontalPenClass", 12, "DorvPenClass",
     [] { return Make<DorvHorizontalPenClass>([](auto& pen) { ChangePen(pen, psDash); }); }},
    {"DorvVerticalPenClass", 12, "DorvPenClass",
     [] { return Make<DorvVerticalPenClass>([](auto& pen) { ChangePen(pen, psDot); }); }},
    {"DorvOutsidePenClass", 12, "DorvPenClass",
     [] { return Make<DorvOutsidePenClass>([](auto& pen) { ChangePen(pen, psInsideFrame); }); }},
    {"DorvHeaderPenClass", 12, "DorvPenClass",
     [] { return Make<DorvHeaderPenClass>([](auto& pen) { ChangePen(pen, psUserStyle); }); }},
    {"DorvConstructionLinePenClass", 12, "DorvPenClass",
     [] { return Make<DorvConstructionLinePenClass>([](auto& pen) { ChangePen(pen, psDashDotDot); }); }},
    {"DorvPipePenClass", 12, "DorvPenClass",
     [] { return Make<DorvPipePenClass>([](auto& pen) { ChangePen(pen, psClear); }); }},
    {"DorvScheduleHeaderClass", 128, "DorvScheduleHeaderClass",
     [] {
         return Make<DorvScheduleHeaderClass>([](DorvScheduleHeaderClass& header) {
             header.Setname(QStringLiteral("Revision description"));
             header.SetcaptionText(QStringLiteral("Description <rev>"));
             header.SetcaptionAlignment(taLeftJustify);
         });
     }},
    {"DorvHotKeyClass", 12, "DorvHotKeyClass",
     [] {
         return Make<DorvHotKeyClass>([](DorvHotKeyClass& hotKey) {
             hotKey.Setkey(68);
             hotKey.Setctrl(true);
             hotKey.Setalt(true);
             hotKey.SetkeyType(hkt_Delete);
         });
     }},
    {"DorvFloatingMarkViewerClass", 68, "DorvFloatingMarkViewerClass",
     [] { return Make<DorvFloatingMarkViewerClass>(ChangeFloatingViewer); }},
};

class SettingsClass : public ::testing::TestWithParam<SettingsClassCase>
{};

std::string CaseName(const ::testing::TestParamInfo<SettingsClassCase>& info)
{
    return info.param.className;
}

} // namespace

TEST_P(SettingsClass, IsRegisteredUnderItsName)
{
    const DorvClassType* type =
        DorvObjectClass::GetClassReferenceByName(QLatin1StringView(GetParam().className));
    ASSERT_NE(type, nullptr);
    const auto object = type->create(nullptr);
    EXPECT_EQ(object->ClassName(), QLatin1StringView(GetParam().className));
}

TEST_P(SettingsClass, SnapshotEndsWithARecordOfTheWorkedSize)
{
    const auto object = GetParam().makeChanged();
    const QByteArray snapshot = SnapshotOf(*object);
    const int32_t size = GetParam().lastRecordSize;
    ASSERT_GT(snapshot.size(), size);
    EXPECT_EQ(Int32At(snapshot, snapshot.size() - size), size);
}

TEST_P(SettingsClass, ARecordOfAnotherSizeRaisesNamingItsClass)
{
    const auto object = GetParam().makeChanged();
    const QByteArray snapshot = SnapshotOf(*object);
    ExpectRecordSizeRefused(snapshot, snapshot.size() - GetParam().lastRecordSize,
                            GetParam().lastRecordSize + 4, QString::fromLatin1(GetParam().recordClass));
}

TEST_P(SettingsClass, ASnapshotRestoresEqual)
{
    const auto object = GetParam().makeChanged();
    const QByteArray snapshot = SnapshotOf(*object);
    const auto copy = SnapshotRoundTrip(*object);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->ClassName(), object->ClassName());
    EXPECT_EQ(SnapshotOf(*copy), snapshot);
    EXPECT_EQ(XmlOf(*copy), XmlOf(*object));
}

TEST_P(SettingsClass, TheDataFileElementReadsBackEqual)
{
    const auto object = GetParam().makeChanged();
    const QString xml = XmlOf(*object);
    const auto copy = ReadXml<DorvObjectClass>(xml);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->ClassName(), object->ClassName());
    EXPECT_EQ(XmlOf(*copy), xml);
}

INSTANTIATE_TEST_SUITE_P(EveryClass, SettingsClass, ::testing::ValuesIn(SettingsClasses), CaseName);
