#include <gtest/gtest.h>

#include "common/job/member_schedule.h"
#include "common/settings/report_selections.h"
#include "common/settings/view_settings.h"
#include "member_test_support.h"
#include "support/model_round_trips.h"

#include <memory>

namespace {

using MemberScheduleTest = MemberTestFixture;

std::unique_ptr<DorvMemberScheduleClass> NewSchedule(const QString& name = QString())
{
    auto schedule = DorvCreate<DorvMemberScheduleClass>(nullptr);
    schedule->Setname(name);
    return schedule;
}

TEST_F(MemberScheduleTest, NewScheduleHasTheDefaultsAndWritesNoAttribute)
{
    auto schedule = NewSchedule();
    EXPECT_EQ(schedule->GetcaptionMark(), QStringLiteral("Mark"));
    EXPECT_EQ(schedule->GetcaptionAlignment(), taCenter);
    EXPECT_TRUE(schedule->GetsaveToCAD());
    EXPECT_TRUE(schedule->GetprintToReport());
    EXPECT_EQ(schedule->GetcaptionSection(), QString());
    EXPECT_EQ(schedule->GetcaptionRevision(), QStringLiteral("Rev"));
    EXPECT_EQ(schedule->GetcaptionSize(), QStringLiteral("Size required"));
    EXPECT_EQ(schedule->GetcaptionDescription(), QStringLiteral("Description"));
    EXPECT_EQ(schedule->Getcolor(), 0);
    ASSERT_NE(schedule->GetviewData(), nullptr);
    ASSERT_NE(schedule->GetviewDataCAD(), nullptr);
    ASSERT_NE(schedule->GetSTDSelection(), nullptr);

    EXPECT_TRUE(AttributeNames(*schedule).isEmpty()) << AttributeNames(*schedule).join(u' ').toStdString();
}

struct AttributeCase
{
    const char* attribute;
    void (*change)(DorvMemberScheduleClass&);
    QString (*read)(const DorvMemberScheduleClass&);
};

// Captions changed only in letter case are changes too: each must reach the file.
const AttributeCase attributeCases[] = {
    {"CaptionMark", [](DorvMemberScheduleClass& s) { s.SetcaptionMark(QStringLiteral("MARK")); },
     [](const DorvMemberScheduleClass& s) { return s.GetcaptionMark(); }},
    {"CaptionMark", [](DorvMemberScheduleClass& s) { s.SetcaptionMark(QStringLiteral("Member & <no>")); },
     [](const DorvMemberScheduleClass& s) { return s.GetcaptionMark(); }},
    {"CaptionAlignment", [](DorvMemberScheduleClass& s) { s.SetcaptionAlignment(taLeftJustify); },
     [](const DorvMemberScheduleClass& s) { return QString::number(s.GetcaptionAlignment()); }},
    {"SaveToCAD", [](DorvMemberScheduleClass& s) { s.SetsaveToCAD(false); },
     [](const DorvMemberScheduleClass& s) { return QString::number(s.GetsaveToCAD()); }},
    {"CADFileName", [](DorvMemberScheduleClass& s) { s.SetCADFileName(QStringLiteral("roof.dxf")); },
     [](const DorvMemberScheduleClass& s) { return s.GetCADFileNameText(); }},
    {"PrintToReport", [](DorvMemberScheduleClass& s) { s.SetprintToReportField(false); },
     [](const DorvMemberScheduleClass& s) { return QString::number(s.GetprintToReport()); }},
    {"Note",
     [](DorvMemberScheduleClass& s) { s.Setnote(QStringLiteral("all sizes nominal\r\nsee ~GENERAL~")); },
     [](const DorvMemberScheduleClass& s) { return s.Getnote(); }},
    {"Color", [](DorvMemberScheduleClass& s) { s.Setcolor(0x123456); },
     [](const DorvMemberScheduleClass& s) { return QString::number(s.Getcolor()); }},
    {"CaptionSection", [](DorvMemberScheduleClass& s) { s.SetcaptionSection(QStringLiteral("Section")); },
     [](const DorvMemberScheduleClass& s) { return s.GetcaptionSection(); }},
    {"CaptionRevision", [](DorvMemberScheduleClass& s) { s.SetcaptionRevision(QStringLiteral("REV")); },
     [](const DorvMemberScheduleClass& s) { return s.GetcaptionRevision(); }},
    {"CaptionRevision", [](DorvMemberScheduleClass& s) { s.SetcaptionRevision(QStringLiteral("Revision")); },
     [](const DorvMemberScheduleClass& s) { return s.GetcaptionRevision(); }},
    {"CaptionSize", [](DorvMemberScheduleClass& s) { s.SetcaptionSize(QStringLiteral("size required")); },
     [](const DorvMemberScheduleClass& s) { return s.GetcaptionSize(); }},
    {"CaptionDescription",
     [](DorvMemberScheduleClass& s) { s.SetcaptionDescription(QStringLiteral("DESCRIPTION")); },
     [](const DorvMemberScheduleClass& s) { return s.GetcaptionDescription(); }},
};

TEST_F(MemberScheduleTest, EachValueAwayFromItsDefaultIsWrittenAndReadBack)
{
    for (const AttributeCase& c : attributeCases) {
        SCOPED_TRACE(c.attribute);
        auto schedule = NewSchedule();
        const QString before = c.read(*schedule);
        c.change(*schedule);
        ASSERT_NE(c.read(*schedule), before) << "the change changed nothing";
        EXPECT_EQ(AttributeNames(*schedule), QStringList{QString::fromLatin1(c.attribute)});

        std::unique_ptr<DorvMemberScheduleClass> copy = XmlRoundTrip(*schedule);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(c.read(*copy), c.read(*schedule));
    }
}

TEST_F(MemberScheduleTest, AttributesFollowTheBaseInTheirOrder)
{
    auto schedule = NewSchedule(QStringLiteral("Roof"));
    schedule->SetcaptionDescription(QStringLiteral("What"));
    schedule->Setcolor(0xFF);
    schedule->SetcaptionMark(QStringLiteral("Id"));
    schedule->Setnote(QStringLiteral("n"));
    EXPECT_EQ(AttributeNames(*schedule),
              (QStringList{QStringLiteral("Name"), QStringLiteral("CaptionMark"), QStringLiteral("Note"),
                           QStringLiteral("Color"), QStringLiteral("CaptionDescription")}));
}

TEST_F(MemberScheduleTest, TextsKeepTheirLeadingCharactersAndMarkOnlyARealChange)
{
    struct Case
    {
        const char* name;
        int width;
        void (*set)(DorvMemberScheduleClass&, const QString&);
        QString (*get)(const DorvMemberScheduleClass&);
    };
    const Case cases[] = {
        {"captionMark", 60, [](DorvMemberScheduleClass& s, const QString& t) { s.SetcaptionMark(t); },
         [](const DorvMemberScheduleClass& s) { return s.GetcaptionMark(); }},
        {"CADFileName", 80, [](DorvMemberScheduleClass& s, const QString& t) { s.SetCADFileName(t); },
         [](const DorvMemberScheduleClass& s) { return s.GetCADFileNameText(); }},
        {"note", 1000, [](DorvMemberScheduleClass& s, const QString& t) { s.Setnote(t); },
         [](const DorvMemberScheduleClass& s) { return s.Getnote(); }},
        {"captionSection", 60, [](DorvMemberScheduleClass& s, const QString& t) { s.SetcaptionSection(t); },
         [](const DorvMemberScheduleClass& s) { return s.GetcaptionSection(); }},
        {"captionRevision", 60, [](DorvMemberScheduleClass& s, const QString& t) { s.SetcaptionRevision(t); },
         [](const DorvMemberScheduleClass& s) { return s.GetcaptionRevision(); }},
        {"captionSize", 60, [](DorvMemberScheduleClass& s, const QString& t) { s.SetcaptionSize(t); },
         [](const DorvMemberScheduleClass& s) { return s.GetcaptionSize(); }},
        {"captionDescription", 60,
         [](DorvMemberScheduleClass& s, const QString& t) { s.SetcaptionDescription(t); },
         [](const DorvMemberScheduleClass& s) { return s.GetcaptionDescription(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto schedule = NewSchedule();
        const QString text = LongText(c.width + 15);
        c.set(*schedule, text);
        EXPECT_EQ(c.get(*schedule), text.left(c.width));
        schedule->ReSetModified();
        c.set(*schedule, text);
        EXPECT_FALSE(schedule->Getmodified());
    }
}

TEST_F(MemberScheduleTest, SwitchesAndColourMarkOnlyARealChange)
{
    auto schedule = NewSchedule();
    schedule->Setcolor(0);
    schedule->SetsaveToCAD(true);
    schedule->SetcaptionAlignment(taCenter);
    EXPECT_FALSE(schedule->Getmodified());
    schedule->SetcaptionAlignment(taRightJustify);
    EXPECT_TRUE(schedule->Getmodified());
}

TEST_F(MemberScheduleTest, BlankCadFileNameGivesTheSchedulesName)
{
    struct Case
    {
        const char* fileName;
        const char* expected;
    };
    const Case cases[] = {{"", "Roof"}, {"   ", "Roof"}, {"roof.dxf", "roof.dxf"}, {" plan ", " plan "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        auto schedule = NewSchedule(QStringLiteral("Roof"));
        schedule->SetCADFileName(QString::fromLatin1(c.fileName));
        EXPECT_EQ(schedule->GetCADFileName(), QString::fromLatin1(c.expected));
    }
}

// A schedule away from its defaults everywhere, with both layouts and an STD form.
std::unique_ptr<DorvMemberScheduleClass> FilledSchedule()
{
    auto schedule = NewSchedule(QStringLiteral("Roof"));
    schedule->SetcaptionMark(QStringLiteral("MARK"));
    schedule->SetcaptionAlignment(taRightJustify);
    schedule->SetsaveToCAD(false);
    schedule->SetCADFileName(QStringLiteral("roof.dxf"));
    schedule->SetprintToReportField(false);
    schedule->Setnote(QStringLiteral("line 1\r\nline 2"));
    schedule->Setexpanded(true);
    schedule->Setcolor(0x00AA33);
    schedule->SetcaptionSection(QStringLiteral("Sect"));
    schedule->SetcaptionRevision(QStringLiteral("REV"));
    schedule->SetcaptionSize(QStringLiteral("Size"));
    schedule->SetcaptionDescription(QStringLiteral("Desc"));
    schedule->GetviewData()->SetfourtColWidth(0.3);
    schedule->GetviewDataCAD()->SetshowRevisions(true);
    schedule->GetSTDSelection()->CreateAndAddReportSTDSelection(QStringLiteral("Cover"), rt_CompSchedule,
                                                                false, rt_CompSchedule);
    return schedule;
}

void ExpectSameSchedule(const DorvMemberScheduleClass& copy, const DorvMemberScheduleClass& original)
{
    // Expanded is the one field the file leaves out; the callers check it.
    DorvMemberCommonScheduleSaveDataType copied = copy.GetcommonSaveData();
    copied.Expanded = original.GetcommonSaveData().Expanded;
    EXPECT_TRUE(DorvMemberCommonScheduleSaveDataType::Fields().Same(copied, original.GetcommonSaveData()));
    EXPECT_EQ(copy.GetcaptionSection(), original.GetcaptionSection());
    EXPECT_EQ(copy.GetcaptionRevision(), original.GetcaptionRevision());
    EXPECT_EQ(copy.GetcaptionSize(), original.GetcaptionSize());
    EXPECT_EQ(copy.GetcaptionDescription(), original.GetcaptionDescription());
    EXPECT_EQ(copy.Getcolor(), original.Getcolor());
    EXPECT_DOUBLE_EQ(copy.GetviewData()->GetfourtColWidth(), original.GetviewData()->GetfourtColWidth());
    EXPECT_EQ(copy.GetviewData()->GetshowRevisions(), original.GetviewData()->GetshowRevisions());
    EXPECT_EQ(copy.GetviewDataCAD()->GetshowRevisions(), original.GetviewDataCAD()->GetshowRevisions());
    EXPECT_DOUBLE_EQ(copy.GetviewDataCAD()->GetfourtColWidth(),
                     original.GetviewDataCAD()->GetfourtColWidth());
    ASSERT_EQ(copy.GetSTDSelection()->GetnumberOfReportSTDSelections(),
              original.GetSTDSelection()->GetnumberOfReportSTDSelections());
    EXPECT_EQ(copy.GetviewData()->Getparent(), &copy);
    EXPECT_EQ(copy.GetviewDataCAD()->Getparent(), &copy);
    EXPECT_EQ(copy.GetSTDSelection()->Getparent(), &copy);
}

TEST_F(MemberScheduleTest, RoundTripsKeepEveryValueAndEachLayoutInItsPlace)
{
    std::unique_ptr<DorvMemberScheduleClass> schedule = FilledSchedule();
    std::unique_ptr<DorvMemberScheduleClass> snapshotCopy = SnapshotRoundTrip(*schedule);
    ASSERT_NE(snapshotCopy, nullptr);
    ExpectSameSchedule(*snapshotCopy, *schedule);
    EXPECT_TRUE(snapshotCopy->Getexpanded()) << "the record carries Expanded";

    std::unique_ptr<DorvMemberScheduleClass> fileCopy = XmlRoundTrip(*schedule);
    ASSERT_NE(fileCopy, nullptr);
    ExpectSameSchedule(*fileCopy, *schedule);
    EXPECT_FALSE(fileCopy->Getexpanded()) << "the file does not";
}

TEST_F(MemberScheduleTest, FileWritesTheCadLayoutFirstAndTheSelectionOnlyWhenItHoldsSomething)
{
    auto schedule = NewSchedule();
    QStringList elements = ElementNames(XmlOf(*schedule));
    const qsizetype cad = elements.indexOf(QStringLiteral("DorvScheduleViewDataCADClass"));
    const qsizetype screen = elements.indexOf(QStringLiteral("DorvScheduleViewDataClass"));
    EXPECT_EQ(cad, 1);
    EXPECT_GT(screen, cad);
    EXPECT_FALSE(elements.contains(QStringLiteral("DorvReportSTDSelectionCollectionClass")));

    schedule->GetSTDSelection()->CreateAndAddReportSTDSelection(QStringLiteral("Cover"), rt_CompSchedule,
                                                                false, rt_CompSchedule);
    elements = ElementNames(XmlOf(*schedule));
    EXPECT_GT(elements.indexOf(QStringLiteral("DorvReportSTDSelectionCollectionClass")),
              elements.indexOf(QStringLiteral("DorvScheduleViewDataClass")));
}

TEST_F(MemberScheduleTest, ChangedLayoutsAndSelectionAreNoChangeOfTheSchedule)
{
    auto schedule = NewSchedule();
    EXPECT_FALSE(schedule->GethasChanged());
    schedule->GetviewData()->SetfourtColWidth(0.3);
    schedule->GetviewDataCAD()->SetshowRevisions(true);
    schedule->GetSTDSelection()->CreateAndAddReportSTDSelection(QStringLiteral("Cover"), rt_CompSchedule,
                                                                false, rt_CompSchedule);
    ASSERT_TRUE(schedule->GetSTDSelection()->GethasChanged());
    EXPECT_FALSE(schedule->GethasChanged());
    schedule->SetcaptionSize(QStringLiteral("Size"));
    EXPECT_TRUE(schedule->GethasChanged());
}

TEST_F(MemberScheduleTest, SnapshotRecordsOfAnotherSizeAreRefused)
{
    auto schedule = NewSchedule();
    const QByteArray bytes = SnapshotOf(*schedule);
    const int32_t scheduleSize = DorvMemberScheduleSaveDataType::Fields().RecordSize();
    const int32_t commonSize = DorvMemberCommonScheduleSaveDataType::Fields().RecordSize();
    const qsizetype scheduleOffset = bytes.size() - scheduleSize;
    const qsizetype commonOffset = scheduleOffset - commonSize;
    ASSERT_EQ(Int32At(bytes, scheduleOffset), scheduleSize);
    ASSERT_EQ(Int32At(bytes, commonOffset), commonSize);
    ExpectRecordSizeRefused(bytes, scheduleOffset, scheduleSize + 2,
                            QStringLiteral("DorvMemberScheduleClass"));
    ExpectRecordSizeRefused(bytes, commonOffset, commonSize - 2,
                            QStringLiteral("DorvMemberCommonScheduleClass"));

    auto holder = DorvCreate<DorvMemberScheduleUndoRedoClass>(nullptr);
    const QByteArray holderBytes = SnapshotOf(*holder);
    const int32_t holderSize = DorvMemberScheduleUndoRedoSaveDataType::Fields().RecordSize();
    ExpectRecordSizeRefused(holderBytes, holderBytes.size() - holderSize, holderSize + 4,
                            QStringLiteral("DorvMemberScheduleUndoRedoClass"));
}

TEST_F(MemberScheduleTest, PasteCopiesEverythingAndTheNameOnlyWhenAsked)
{
    std::unique_ptr<DorvMemberScheduleClass> source = FilledSchedule();
    for (const bool copyName : {false, true}) {
        SCOPED_TRACE(copyName);
        auto target = NewSchedule(QStringLiteral("Floor"));
        source->PastePropertiesTo(*target, copyName);
        EXPECT_EQ(target->Getname(), copyName ? QStringLiteral("Roof") : QStringLiteral("Floor"));
        EXPECT_EQ(target->GetcaptionMark(), source->GetcaptionMark());
        EXPECT_EQ(target->GetcaptionAlignment(), source->GetcaptionAlignment());
        EXPECT_EQ(target->GetsaveToCAD(), source->GetsaveToCAD());
        EXPECT_EQ(target->GetprintToReport(), source->GetprintToReport());
        EXPECT_EQ(target->Getnote(), source->Getnote());
        EXPECT_EQ(target->GetcaptionSection(), source->GetcaptionSection());
        EXPECT_EQ(target->GetcaptionRevision(), source->GetcaptionRevision());
        EXPECT_EQ(target->GetcaptionSize(), source->GetcaptionSize());
        EXPECT_EQ(target->GetcaptionDescription(), source->GetcaptionDescription());
        EXPECT_EQ(target->Getcolor(), source->Getcolor());
        EXPECT_DOUBLE_EQ(target->GetviewData()->GetfourtColWidth(), 0.3);
        EXPECT_TRUE(target->GetviewDataCAD()->GetshowRevisions());
        ASSERT_EQ(target->GetSTDSelection()->GetnumberOfReportSTDSelections(), 1);
        EXPECT_EQ(target->GetSTDSelection()->GetReportSTDSelection(1)->GetSTDFormName(),
                  QStringLiteral("Cover"));
        EXPECT_TRUE(target->Getmodified());
    }
}

TEST_F(MemberScheduleTest, DefaultViewDataGoesToBothLayouts)
{
    auto settingsLayout = DorvCreate<DorvScheduleViewDataClass>(nullptr);
    settingsLayout->SetfourtColWidth(0.25);
    settingsLayout->SetshowCrossSections(true);
    auto schedule = NewSchedule();
    schedule->SetDefaultViewData(*settingsLayout);
    for (const DorvScheduleViewDataClass* layout :
         {static_cast<const DorvScheduleViewDataClass*>(schedule->GetviewData()),
          static_cast<const DorvScheduleViewDataClass*>(schedule->GetviewDataCAD())}) {
        EXPECT_DOUBLE_EQ(layout->GetfourtColWidth(), 0.25);
        EXPECT_TRUE(layout->GetshowCrossSections());
    }
}

TEST_F(MemberScheduleTest, DecodedNotesComeFromTheModelAbove)
{
    model.standardNotes.insert(QStringLiteral("GENERAL"), QStringLiteral("all timber MGP10"));
    DorvMemberScheduleClass* schedule = model.AddSchedule(QStringLiteral("Roof"));
    EXPECT_EQ(schedule->GetDecodedNotes(QStringLiteral("Note: ~GENERAL~")),
              QStringLiteral("Note: all timber MGP10"));
    EXPECT_EQ(NewSchedule()->GetDecodedNotes(QStringLiteral("Note: ~GENERAL~")), QStringLiteral("Note: "));
}

TEST_F(MemberScheduleTest, UndoHolderKeepsOneAssignmentThroughItsSnapshot)
{
    auto holder = DorvCreate<DorvMemberScheduleUndoRedoClass>(nullptr);
    holder->SetmarkName(LongText(30));
    EXPECT_TRUE(holder->Getmodified());
    holder->SetprintToSched(true);
    holder->SetmemberScheduleIndex(4);
    EXPECT_TRUE(AttributeNames(*holder).isEmpty()) << "it has no file form";

    std::unique_ptr<DorvMemberScheduleUndoRedoClass> copy = SnapshotRoundTrip(*holder);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetmarkName(), LongText(25));
    EXPECT_TRUE(copy->GetprintToSched());
    EXPECT_EQ(copy->GetmemberScheduleIndex(), 4);
}

} // namespace
