#include <gtest/gtest.h>

#include "settings_test_support.h"

#include "common/core/dorv_stream.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using Section = DorvSystemCommonDataClass;

QString PositionsXml(const char* element, int count)
{
    QString xml = QStringLiteral("<%1>").arg(QLatin1StringView(element));
    for (int left = 1; left <= count; ++left) {
        xml += QStringLiteral("<DorvLastScreenPositionClass FormLeft=\"%1\"/>").arg(left);
    }
    return xml + QStringLiteral("</%1>").arg(QLatin1StringView(element));
}

void WriteTextFile(const QString& path, const char* text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

TEST(ModuleSection, ANewSectionHasEveryChildWithItsDefaults)
{
    auto section = DorvCreate<Section>(nullptr);
    EXPECT_FALSE(section->Getshow3DView());
    EXPECT_EQ(section->GetbeforePageNumber(), QStringLiteral("C"));
    EXPECT_EQ(section->GetafterPageNumber(), QString());
    EXPECT_EQ(section->GetstartPageNumber(), 1);
    ASSERT_NE(section->GetapplicationSettings(), nullptr);
    EXPECT_EQ(section->GetapplicationSettings()->Getparent(), section.get());
    for (int index = 0; index < Section::pi_Count; ++index) {
        const DorvLastScreenPositionClass* position =
            section->GetPosition(static_cast<Section::PositionIndex>(index));
        ASSERT_NE(position, nullptr);
        EXPECT_EQ(position->GetformWidth(), 324);
    }
    EXPECT_EQ(section->GetscheduleViewData(), nullptr);

    const DorvFloatingMarkViewerClass& viewer = *section->GetfloatingMarkViewer();
    EXPECT_EQ(viewer.GetlistLeft(), 100);
    EXPECT_EQ(viewer.GetlistTop(), 10);
    EXPECT_EQ(viewer.GetlistWidth(), 500);
    EXPECT_EQ(viewer.GetlistHeight(), 500);
    EXPECT_EQ(viewer.GetdependencyType(), 0);
    for (int column = 0; column < 9; ++column) {
        EXPECT_EQ(viewer.GetcolumnWidth(column), 120) << column;
    }
    EXPECT_FALSE(viewer.GetlistVisible());
    EXPECT_TRUE(viewer.GetshowSize());
    EXPECT_TRUE(viewer.GetshowDescription());
    EXPECT_FALSE(viewer.GetshowReactions());
    EXPECT_FALSE(viewer.GetshowDate());
    EXPECT_FALSE(viewer.GethasChanged());
}

TEST(ModuleSection, WritesItsChildrenInTheirFixedOrder)
{
    auto section = DorvCreate<TestSchedulingSectionClass>(nullptr);
    const QStringList withoutList{"TestSchedulingSectionClass",  "DorvApplicationSettingsClass",
                                  "DorvLastScreenPositionClass", "DorvLastScreenPositionClass",
                                  "DorvLastScreenPositionClass", "DorvLastScreenPositionClass",
                                  "DorvLastScreenPositionClass", "DorvLastScreenPositionClass",
                                  "DorvLastScreenPositionClass", "DorvScheduleViewDataClass"};
    // The application settings' own two placements follow it; the floating list only once it changed.
    EXPECT_EQ(ElementNames(XmlOf(*section)), withoutList);

    section->GetfloatingMarkViewer()->SetshowDate(true);
    EXPECT_EQ(ElementNames(XmlOf(*section)), withoutList + QStringList{"DorvFloatingMarkViewerClass"});
}

TEST(ModuleSection, AFileWithoutFloatingListSettingsKeepsTheDefaultsAndWritesNoneAgain)
{
    const auto section = ReadXml<Section>(QStringLiteral("<DorvSystemCommonDataClass Show3DView=\"-1\"/>"));
    ASSERT_NE(section, nullptr);
    EXPECT_TRUE(section->Getshow3DView());
    const DorvFloatingMarkViewerClass& viewer = *section->GetfloatingMarkViewer();
    EXPECT_EQ(viewer.GetlistLeft(), 100);
    EXPECT_EQ(viewer.GetcolumnWidth(8), 120);
    EXPECT_TRUE(viewer.GetshowSize());
    EXPECT_TRUE(viewer.GetshowDescription());
    EXPECT_FALSE(ElementNames(XmlOf(*section)).contains(QStringLiteral("DorvFloatingMarkViewerClass")));
}

TEST(ModuleSection, PlacementsFillTheFiveFieldsInOrderAndASixthIsDiscarded)
{
    const auto section = ReadXml<Section>(PositionsXml("DorvSystemCommonDataClass", 6));
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->GetviewBitmapPosition()->GetformLeft(), 1);
    EXPECT_EQ(section->GetviewMemDetPositionS()->GetformLeft(), 2);
    EXPECT_EQ(section->GetviewMemDetPositionD()->GetformLeft(), 3);
    EXPECT_EQ(section->GetviewModDetPositionS()->GetformLeft(), 4);
    EXPECT_EQ(section->GetviewModDetPositionD()->GetformLeft(), 5);
    EXPECT_EQ(section->GetviewModDetPositionD()->Getparent(), section.get());

    // Restoring a snapshot into the section counts the placements from the first again.
    auto other = DorvCreate<Section>(nullptr);
    other->GetviewBitmapPosition()->SetformLeft(41);
    other->GetviewModDetPositionD()->SetformLeft(45);
    DorvStream stream(SnapshotOf(*other));
    section->RestoreItUndoRedo(stream);
    EXPECT_EQ(section->GetviewBitmapPosition()->GetformLeft(), 41);
    EXPECT_EQ(section->GetviewModDetPositionD()->GetformLeft(), 45);
}

TEST(ModuleSection, ApplicationSettingsTakeTheMainThenTheScheduleWindow)
{
    const auto settings =
        ReadXml<DorvApplicationSettingsClass>(PositionsXml("DorvApplicationSettingsClass", 3));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->GetlastScreenPosition()->GetformLeft(), 1);
    EXPECT_EQ(settings->GetlastSchedulePosition()->GetformLeft(), 2);

    // An undo restore into these settings, which have taken their two placements, still fills both.
    auto other = DorvCreate<DorvApplicationSettingsClass>(nullptr);
    other->GetlastScreenPosition()->SetformLeft(31);
    other->GetlastSchedulePosition()->SetformLeft(32);
    DorvStream stream(SnapshotOf(*other));
    settings->RestoreItUndoRedo(stream);
    EXPECT_EQ(settings->GetlastScreenPosition()->GetformLeft(), 31);
    EXPECT_EQ(settings->GetlastSchedulePosition()->GetformLeft(), 32);
}

TEST(ModuleSection, TheFrontPageEditorSettingsAreRestoredAsTheirOwnClass)
{
    const auto section =
        ReadXml<Section>(QStringLiteral("<DorvSystemCommonDataClass><DorvApplicationSettingsSTDClass "
                                        "DisplayInOrder=\"1\"/></DorvSystemCommonDataClass>"));
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->GetapplicationSettings()->ClassName(),
              QStringLiteral("DorvApplicationSettingsSTDClass"));
    EXPECT_EQ(section->GetapplicationSettings()->GetdisplayInOrder(), mo_Alphabetical);
}

TEST(ModuleSection, PageTextsKeepFiveCharactersAndFormThePageString)
{
    auto section = DorvCreate<Section>(nullptr);
    section->SetbeforePageNumber(QStringLiteral("ABCDEFG"));
    section->SetafterPageNumber(QStringLiteral("-x"));
    section->SetcurrentPageNumber(12);
    EXPECT_EQ(section->GetbeforePageNumber(), QStringLiteral("ABCDE"));
    EXPECT_EQ(section->GetpageString(), QStringLiteral("ABCDE12-x"));

    const auto read = ReadXml<Section>(QStringLiteral(
        "<DorvSystemCommonDataClass BeforePageNumber=\"Page &amp;\" AfterPageNumber=\"123456\"/>"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetbeforePageNumber(), QStringLiteral("Page "));
    EXPECT_EQ(read->GetafterPageNumber(), QStringLiteral("12345"));
}

TEST(ModuleSection, PrintingCountsPagesFromTheResetValues)
{
    auto section = DorvCreate<Section>(nullptr);
    section->SetstartPageNumber(5);
    // What the settings record does at the start of a print.
    section->SetcurrentPageNumber(section->GetstartPageNumber() - 1);
    section->SettotalPageCount(0);
    section->UpdatePrintingCounters();
    section->UpdatePrintingCounters();
    EXPECT_EQ(section->GetcurrentPageNumber(), 6);
    EXPECT_EQ(section->GettotalPageCount(), 2);
    EXPECT_EQ(section->GetpageString(), QStringLiteral("C6"));
}

TEST(ModuleSection, RunningCountersAreKeptInSnapshotsButNotInFiles)
{
    auto section = DorvCreate<Section>(nullptr);
    section->SetcurrentPageNumber(7);
    section->SettotalPageCount(3);
    const auto snapshot = SnapshotRoundTrip(*section);
    ASSERT_NE(snapshot, nullptr);
    EXPECT_EQ(snapshot->GetcurrentPageNumber(), 7);
    EXPECT_EQ(snapshot->GettotalPageCount(), 3);

    const QString xml = XmlOf(*section);
    EXPECT_FALSE(xml.contains(QStringLiteral("CurrentPageNumber")));
    EXPECT_FALSE(xml.contains(QStringLiteral("TotalPageCount")));
    const auto read = ReadXml<Section>(xml);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetcurrentPageNumber(), 0);
    EXPECT_EQ(read->GettotalPageCount(), 0);
}

TEST(ModuleSection, CountsTheHotKeyCommandsItsModuleOffers)
{
    EXPECT_EQ(DorvCreate<Section>(nullptr)->GetnumberOfHotKeys(), 0);
    EXPECT_EQ(DorvCreate<TestSchedulingSectionClass>(nullptr)->GetnumberOfHotKeys(), 3);
}

TEST(ModuleSection, PasteCopiesStartPageCountersAndChildren)
{
    auto source = DorvCreate<Section>(nullptr);
    source->SetstartPageNumber(5);
    source->SetcurrentPageNumber(9);
    source->SettotalPageCount(4);
    source->Setshow3DView(true);
    source->GetapplicationSettings()->SetprintInOrder(mo_DateAndTime);
    source->GetapplicationSettings()->GetlastSchedulePosition()->SetformTop(77);
    source->GetviewModDetPositionS()->SetformHeight(66);
    source->GetfloatingMarkViewer()->SetcolumnWidth(4, 55);

    // Equal page texts: the section is not marked.
    auto target = DorvCreate<Section>(nullptr);
    source->PastePropertiesTo(*target, true);
    EXPECT_FALSE(target->Getmodified());
    EXPECT_EQ(target->GetstartPageNumber(), 5);
    EXPECT_EQ(target->GetcurrentPageNumber(), 9);
    EXPECT_EQ(target->GettotalPageCount(), 4);
    EXPECT_TRUE(target->Getshow3DView());
    EXPECT_EQ(target->GetapplicationSettings()->GetprintInOrder(), mo_DateAndTime);
    EXPECT_EQ(target->GetapplicationSettings()->GetlastSchedulePosition()->GetformTop(), 77);
    EXPECT_EQ(target->GetviewModDetPositionS()->GetformHeight(), 66);
    EXPECT_EQ(target->GetviewModDetPositionD()->GetformHeight(), 200);
    EXPECT_EQ(target->GetfloatingMarkViewer()->GetcolumnWidth(4), 55);

    // A differing page text marks it.
    source->SetafterPageNumber(QStringLiteral("a"));
    source->PastePropertiesTo(*target, true);
    EXPECT_TRUE(target->Getmodified());
    EXPECT_EQ(target->GetafterPageNumber(), QStringLiteral("a"));
}

TEST(ModuleSection, PasteCopiesTheScheduleLayoutOnlyBetweenSectionsThatHaveOne)
{
    auto source = DorvCreate<TestSchedulingSectionClass>(nullptr);
    source->GetscheduleViewData()->SetshowCriticalOnly(true);
    auto target = DorvCreate<TestSchedulingSectionClass>(nullptr);
    source->PastePropertiesTo(*target, true);
    EXPECT_TRUE(target->GetscheduleViewData()->GetshowCriticalOnly());

    auto plain = DorvCreate<Section>(nullptr);
    source->PastePropertiesTo(*plain, true);
    EXPECT_EQ(plain->GetscheduleViewData(), nullptr);
    plain->PastePropertiesTo(*target, true);
    EXPECT_TRUE(target->GetscheduleViewData()->GetshowCriticalOnly());
}

TEST(ModuleSection, FloatingListSettingsWriteOnlyWhatDiffers)
{
    auto viewer = DorvCreate<DorvFloatingMarkViewerClass>(nullptr);
    EXPECT_TRUE(AttributeNames(*viewer).isEmpty());
    viewer->SetcolumnWidth(3, 80);
    viewer->SetshowSize(false);
    viewer->SetlistTop(11);
    EXPECT_TRUE(viewer->GethasChanged());
    EXPECT_EQ(AttributeNames(*viewer), QStringList({"ListTop", "ColumnWidth3", "ShowSize"}));
    const auto read = XmlRoundTrip(*viewer);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetcolumnWidth(3), 80);
    EXPECT_EQ(read->GetcolumnWidth(2), 120);
    EXPECT_FALSE(read->GetshowSize());
    EXPECT_EQ(read->GetlistTop(), 11);
}

TEST(ModuleSectionImport, WithNeitherFileEveryValueIsItsDefault)
{
    QTemporaryDir folder;
    auto section = DorvCreate<Section>(nullptr);
    section->SetbeforePageNumber(QStringLiteral("X"));
    section->GetapplicationSettings()->SetdisplayInOrder(mo_DateAndTime);
    section->LoadFromFile(folder.path() + QLatin1Char('/'), nullptr);

    EXPECT_TRUE(section->Getshow3DView());
    EXPECT_EQ(section->GetbeforePageNumber(), QStringLiteral("C"));
    const DorvApplicationSettingsClass& settings = *section->GetapplicationSettings();
    const DorvLastScreenPositionClass& window = *settings.GetlastScreenPosition();
    EXPECT_FALSE(window.GetformMaximized());
    EXPECT_EQ(window.GetformWidth(), 1008);
    EXPECT_EQ(window.GetformHeight(), 855);
    EXPECT_EQ(window.GetformLeft(), 400);
    EXPECT_EQ(window.GetformTop(), 220);
    EXPECT_EQ(settings.GetdisplayInOrder(), mo_AsEntered);
    EXPECT_EQ(settings.GetprintInOrder(), mo_AsEntered);
}

TEST(ModuleSectionImport, ReadsTheOlderFilesWhateverTheCaseOfTheirNames)
{
    QTemporaryDir folder;
    WriteTextFile(folder.filePath(QStringLiteral("DORVSYS.SYS")),
                  "[SysData]\r\nShow3DView=0\r\nMainFormMaximized=1\r\nMainFormHeight=700\r\n"
                  "MainFormWidth=900\r\nMainFormLeft=10\r\nMainFormTop=20\r\n");
    WriteTextFile(folder.filePath(QStringLiteral("dorvprogram.sys")),
                  "[SysData_PageLetter]\r\nBeforePageNumber=Page No\r\n"
                  "[SysData_DisplaySetInOrder]\r\nDisplaySetInOrder=2\r\n"
                  "[SysData_PrintSetInOrder]\r\nPrintSetInOrder=1\r\n");
    // The folder is given with and without its closing separator.
    for (const QString& path : {folder.path() + QLatin1Char('/'), folder.path()}) {
        auto section = DorvCreate<Section>(nullptr);
        section->LoadFromFile(path, nullptr);
        EXPECT_FALSE(section->Getshow3DView());
        EXPECT_EQ(section->GetbeforePageNumber(), QStringLiteral("Page "));
        const DorvApplicationSettingsClass& settings = *section->GetapplicationSettings();
        const DorvLastScreenPositionClass& window = *settings.GetlastScreenPosition();
        EXPECT_TRUE(window.GetformMaximized());
        EXPECT_EQ(window.GetformHeight(), 700);
        EXPECT_EQ(window.GetformWidth(), 900);
        EXPECT_EQ(window.GetformLeft(), 10);
        EXPECT_EQ(window.GetformTop(), 20);
        EXPECT_EQ(settings.GetdisplayInOrder(), mo_DateAndTime);
        EXPECT_EQ(settings.GetprintInOrder(), mo_Alphabetical);
        EXPECT_EQ(settings.GetscheduleInOrder(), mo_AsEntered);
    }
}

TEST(ModuleSection, FloatingListSnapshotHoldsTheIntegersInOrderThenTheSwitches)
{
    auto viewer = DorvCreate<DorvFloatingMarkViewerClass>(nullptr);
    for (int field = 0; field < fmi_Count; ++field) {
        viewer->SetInteger(static_cast<DorvFloatingMarkInteger>(field), 1000 + field);
    }
    for (int field = 0; field < fms_Count; ++field) {
        const auto kind = static_cast<DorvFloatingMarkSwitch>(field);
        viewer->SetSwitch(kind, !viewer->GetSwitch(kind));
    }

    // The record closes the snapshot: its size, 14 integers, 7 switches, padded to 4 bytes.
    const QByteArray bytes = SnapshotOf(*viewer);
    constexpr int recordSize = 4 + fmi_Count * 4 + (fms_Count + 1);
    ASSERT_GT(bytes.size(), recordSize);
    DorvStream stream(bytes);
    stream.seek(bytes.size() - recordSize);
    EXPECT_EQ(stream.readInt32(), recordSize);
    for (int field = 0; field < fmi_Count; ++field) {
        EXPECT_EQ(stream.readInt32(), 1000 + field) << field;
    }
    const auto defaults = DorvCreate<DorvFloatingMarkViewerClass>(nullptr);
    for (int field = 0; field < fms_Count; ++field) {
        const auto kind = static_cast<DorvFloatingMarkSwitch>(field);
        EXPECT_EQ(stream.readUInt8() != 0, !defaults->GetSwitch(kind)) << field;
    }

    const auto copy = SnapshotRoundTrip(*viewer);
    ASSERT_NE(copy, nullptr);
    for (int field = 0; field < fmi_Count; ++field) {
        const auto kind = static_cast<DorvFloatingMarkInteger>(field);
        EXPECT_EQ(copy->GetInteger(kind), viewer->GetInteger(kind)) << field;
    }
    for (int field = 0; field < fms_Count; ++field) {
        const auto kind = static_cast<DorvFloatingMarkSwitch>(field);
        EXPECT_EQ(copy->GetSwitch(kind), viewer->GetSwitch(kind)) << field;
    }
}
