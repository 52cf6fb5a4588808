#include "common/core/calculation_errors.h"
#include "common/core/dorv_stream.h"
#include "common/core/module_readers.h"
#include "common/core/progress_window.h"
#include "common/job/common_base_model.h"
#include "common/job/common_data.h"
#include "common/settings/settings_record.h"
#include "model_files_test_support.h"
#include "module_model_fixture.h"
#include "support/recording_message_sink.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

namespace {

// A progress window that records what the calculation shows and lets a test act when messages are
// processed, as a user pressing buttons would.
class RecordingProgressWindow : public DorvCalculationProgressWindow
{
public:
    int32_t max = -1;
    QList<int32_t> positions;
    QStringList marksShown;
    QString statusLine1;
    bool shown = false;
    bool hidden = false;
    bool closed = false;
    bool aborted = false;
    // Called at every ProcessMessages with the number of the call (from 1).
    std::function<void(int)> onMessages;

    void SetMax(int32_t value) override { max = value; }
    void SetPosition(int32_t position) override { positions << position; }
    void Show() override { shown = true; }
    void Hide() override { hidden = true; }
    void Close() override { closed = true; }
    void ProcessMessages() override
    {
        ++messageRounds_;
        if (onMessages) {
            onMessages(messageRounds_);
        }
    }
    void SetStatusText(int line, const QString& text) override
    {
        if (line == 1) {
            statusLine1 = text;
        } else {
            marksShown << text;
        }
    }
    void StartBar(const QString& /*caption*/, int32_t /*min*/, int32_t /*max*/) override {}
    bool Aborted() const override { return aborted; }
    DorvProgressClass* Progress() override { return nullptr; }

private:
    int messageRounds_ = 0;
};

class ModelOperations : public ModuleModelTest
{
protected:
    void SetUp() override { ValidationErrors().Clear(); }
    void TearDown() override { ValidationErrors().Clear(); }

    // Schedules 1 "ALL SCHEDULES", 2 "SCHEDULE", 3 "LINTELS", 4 "RAFTERS".
    void AddSchedules()
    {
        model->CreateDefaultSchedules(nullptr);
        model->CreateAndAddMemberSchedule()->Setname(QStringLiteral("LINTELS"));
        model->CreateAndAddMemberSchedule()->Setname(QStringLiteral("RAFTERS"));
    }
    DorvMemberScheduleClass* Schedule(int index) const { return model->GetMemberSchedule(index); }
    TestModuleMemberClass* Member(int index) const
    {
        return static_cast<TestModuleMemberClass*>(model->GetMember(index));
    }
    std::vector<int> Calculations() const
    {
        std::vector<int> counts;
        for (DorvMemberClass* member : model->GetmemberList()) {
            counts.push_back(static_cast<TestModuleMemberClass*>(member)->calculations);
        }
        return counts;
    }
};

// --- Schedules ---

TEST_F(ModelOperations, DefaultSchedulesPutAllSchedulesFirstWithoutMarkingTheModel)
{
    model->ReSetModified();
    model->CreateDefaultSchedules(nullptr);
    ASSERT_EQ(model->GetnumberOfMemberSchedules(), 2);
    EXPECT_EQ(Schedule(1)->Getname(), QStringLiteral("ALL SCHEDULES"));
    EXPECT_EQ(Schedule(2)->Getname(), QStringLiteral("SCHEDULE"));
    EXPECT_EQ(model->GetmemberAllSchedules(), Schedule(1));
    EXPECT_FALSE(model->Getmodified());
    EXPECT_TRUE(model->GetmodifySelf());

    model->CreateDefaultSchedules(nullptr);
    EXPECT_EQ(model->GetnumberOfMemberSchedules(), 2) << "a model with schedules gets no more";
}

TEST_F(ModelOperations, MovingSchedulesSwapsNeighboursAndAlwaysMarksTheModel)
{
    AddSchedules();
    struct Case
    {
        int index;
        bool moveUp;
        QStringList order;
    };
    const Case cases[] = {
        {1, true, {"ALL SCHEDULES", "SCHEDULE", "LINTELS", "RAFTERS"}},
        {4, false, {"ALL SCHEDULES", "SCHEDULE", "LINTELS", "RAFTERS"}},
        {3, true, {"ALL SCHEDULES", "LINTELS", "SCHEDULE", "RAFTERS"}},
        {2, false, {"ALL SCHEDULES", "SCHEDULE", "LINTELS", "RAFTERS"}},
    };
    for (const Case& test : cases) {
        model->ReSetModified();
        model->MoveMemberSchedule(Schedule(test.index), test.moveUp);
        QStringList names;
        for (const DorvMemberScheduleClass* schedule : model->GetmemberScheduleList()) {
            names << schedule->Getname();
        }
        EXPECT_EQ(names, test.order) << "schedule " << test.index << (test.moveUp ? " up" : " down");
        EXPECT_TRUE(model->Getmodified());
    }
}

TEST_F(ModelOperations, ScheduleNamesAndFileNamesCompareWithoutCaseAndSkipTheScheduleAsked)
{
    AddSchedules();
    Schedule(3)->SetCADFileName(QStringLiteral("Lintels.dxf"));
    EXPECT_TRUE(model->MemberScheduleNameAlreadyExists(QStringLiteral("lintels"), Schedule(2)));
    EXPECT_FALSE(model->MemberScheduleNameAlreadyExists(QStringLiteral("lintels"), Schedule(3)));
    EXPECT_TRUE(model->MemberScheduleFileNameAlreadyExists(QStringLiteral("LINTELS.DXF"), nullptr));
    EXPECT_FALSE(model->MemberScheduleFileNameAlreadyExists(QStringLiteral("LINTELS.DXF"), Schedule(3)));
    // Without a file name of its own a schedule's CAD file is named after it.
    EXPECT_TRUE(model->MemberScheduleFileNameAlreadyExists(QStringLiteral("rafters"), nullptr));

    EXPECT_EQ(model->GetNextMemberScheduleName(QStringLiteral("SCHEDULE")), QStringLiteral("SCHEDULE 1"));
    model->CreateAndAddMemberSchedule()->Setname(QStringLiteral("schedule 1"));
    model->CreateAndAddMemberSchedule()->Setname(QStringLiteral("SCHEDULE 3"));
    EXPECT_EQ(model->GetNextMemberScheduleName(QStringLiteral("SCHEDULE")), QStringLiteral("SCHEDULE 2"));
}

TEST_F(ModelOperations, RemovingScheduleThreeMovesItsMembersAndDeletedMembersToScheduleOne)
{
    AddSchedules();
    TestModuleMemberClass* b1 = Add(QStringLiteral("B1"));
    TestModuleMemberClass* b2 = Add(QStringLiteral("B2"));
    TestModuleMemberClass* d1 = Add(QStringLiteral("D1"));
    b1->SetmemberSchedule(Schedule(3));
    b2->SetmemberSchedule(Schedule(4));
    d1->SetmemberSchedule(Schedule(3));
    model->DeleteMember(d1, false);

    ASSERT_TRUE(model->RemoveMemberSchedule(Schedule(3)));
    EXPECT_EQ(b1->GetmemberSchedule(), Schedule(1));
    EXPECT_EQ(d1->GetmemberSchedule(), Schedule(1));
    EXPECT_EQ(b2->GetmemberSchedule()->Getname(), QStringLiteral("RAFTERS"));
    model->RenumberAndStoreScheduleSaveData();
    EXPECT_EQ(b2->GetmemberScheduleIndex(), 3) << "the schedules behind the removed one move up";
    EXPECT_EQ(d1->GetmemberScheduleIndex(), 1);
}

// Members of every kind in schedules 2 to 4, for the membership rules.
class ScheduleMembership : public ModelOperations
{
protected:
    void SetUp() override
    {
        ModelOperations::SetUp();
        AddSchedules();
        settings = DorvCreate<DorvSystemDataClass>(nullptr);
        b1 = Add(QStringLiteral("B1"));
        b1->SetmemberSchedule(Schedule(3));
        alternative = Add(QStringLiteral("B1~S1"), mt_CompAltSize, b1);
        alternative->SetmemberSchedule(Schedule(2));
        wind = Add(QStringLiteral("W1"), mt_Wind);
        wind->SetmemberSchedule(Schedule(2));
        everywhere = Add(QStringLiteral("F1"), mt_Foot);
        everywhere->SetmemberSchedule(Schedule(1));
        unprinted = Add(QStringLiteral("B2"));
        unprinted->SetmemberSchedule(Schedule(4));
        unprinted->SetprintToSched(false);
    }

    std::unique_ptr<DorvSystemDataClass> settings;
    TestModuleMemberClass* b1 = nullptr;
    TestModuleMemberClass* alternative = nullptr;
    TestModuleMemberClass* wind = nullptr;
    TestModuleMemberClass* everywhere = nullptr;
    TestModuleMemberClass* unprinted = nullptr;
};

TEST_F(ScheduleMembership, MembersOfAllSchedulesBelongEverywhereAlternativesAndOtherModulesNowhere)
{
    struct Case
    {
        const char* name;
        const TestModuleMemberClass* member;
        int schedule;
        bool belongs;
    };
    const Case cases[] = {
        {"own schedule", b1, 3, true},
        {"another schedule", b1, 2, false},
        {"size alternative", alternative, 2, false},
        {"wind member", wind, 2, false},
        {"all schedules, schedule 2", everywhere, 2, true},
        {"all schedules, schedule 4", everywhere, 4, true},
        {"not printed", unprinted, 4, false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(model->MemberBelongsToSchedule(*test.member, Schedule(test.schedule), settings.get()),
                  test.belongs)
            << test.name;
    }
}

TEST_F(ScheduleMembership, PrintingAJobSummaryFollowsTheFlagsOfThePrintRun)
{
    settings->SetprintingJobSummary(true);
    EXPECT_FALSE(model->MemberBelongsToSchedule(*b1, Schedule(3), settings.get()));
    unprinted->SetcurrPrintToSched(true);
    EXPECT_TRUE(model->MemberBelongsToSchedule(*unprinted, Schedule(4), settings.get()));
    settings->SetprintingJobSummary(false);
    EXPECT_FALSE(model->MemberBelongsToSchedule(*unprinted, Schedule(4), settings.get()));
}

TEST_F(ScheduleMembership, NavigationSkipsScheduleOneAndUnusedSchedules)
{
    // F1 in "ALL SCHEDULES" uses every schedule; without it only schedule 3 is used.
    EXPECT_EQ(model->GetFirstUsedSchedule(settings.get()), Schedule(2));
    EXPECT_EQ(model->GetNextUsedSchedule(Schedule(4), settings.get()), nullptr);
    EXPECT_EQ(model->GetPreviousUsedSchedule(Schedule(2), settings.get()), nullptr);
    EXPECT_EQ(model->GetPreviousUsedSchedule(Schedule(4), settings.get()), Schedule(3));

    everywhere->SetprintToSched(false);
    EXPECT_EQ(model->GetFirstUsedSchedule(settings.get()), Schedule(3));
    EXPECT_EQ(model->GetNextUsedSchedule(Schedule(3), settings.get()), nullptr);
    EXPECT_EQ(model->GetPreviousUsedSchedule(nullptr, settings.get()), Schedule(3))
        << "a schedule not in the list searches from the last";
    EXPECT_EQ(model->GetNextUsedSchedule(nullptr, settings.get()), Schedule(3));

    auto single = DorvCreate<TestModuleModelClass>(nullptr);
    single->CreateAndAddMemberSchedule();
    EXPECT_EQ(single->GetFirstUsedSchedule(settings.get()), nullptr);
}

TEST_F(ScheduleMembership, UseOfSchedulesCountsAssignmentsAndPrintFlags)
{
    EXPECT_EQ(model->GetnumberOfActiveMemberSchedules(), 4);
    EXPECT_TRUE(model->MemberScheduleIsUsed(Schedule(4))) << "F1 in schedule 1 is printed";
    everywhere->SetprintToSched(false);
    EXPECT_FALSE(model->MemberScheduleIsUsed(Schedule(4))) << "B2 there is not printed";

    EXPECT_FALSE(model->IsThereMemberInScheduleToPrint(Schedule(3)));
    everywhere->SetcurrPrintToSched(true);
    EXPECT_TRUE(model->IsThereMemberInScheduleToPrint(Schedule(3)));
    EXPECT_TRUE(model->GethasMemberPrintToSched());
}

// --- Print flags ---

TEST_F(ScheduleMembership, PrintRunSelectionTakesMembersEditedOnOrAfterTheDateAndHonoursTheirOwnFlags)
{
    constexpr double checkDate = 45000.5;
    b1->SetprintToComps(false);
    for (DorvMemberClass* member : model->GetmemberList()) {
        member->SetmodifySelf(false); // keeps the dates as set
    }
    b1->SetdateEdited(checkDate);
    wind->SetdateEdited(checkDate + 1);
    everywhere->SetdateEdited(checkDate - 0.001);
    unprinted->SetdateEdited(checkDate + 2);
    alternative->SetdateEdited(0);

    model->SetMembersCurrentPrintToComps(rt_Comp, true, checkDate, false);
    EXPECT_FALSE(b1->GetcurrPrintToComps()) << "PrintToComps off wins over the state";
    EXPECT_TRUE(wind->GetcurrPrintToComps());
    EXPECT_FALSE(everywhere->GetcurrPrintToComps()) << "edited before the date";
    EXPECT_EQ(model->NumberOfMembersCurrentPrintToComps(), 2);

    model->SetMembersCurrentPrintToSched(rt_CompSchedule, true, checkDate);
    EXPECT_TRUE(b1->GetcurrPrintToSched()) << "edited exactly on the date";
    EXPECT_FALSE(unprinted->GetcurrPrintToSched());
    EXPECT_FALSE(everywhere->GetcurrPrintToSched());

    model->SetMembersForRevisions(true, false, checkDate);
    EXPECT_TRUE(b1->GetcurrPrintToComps()) << "revisions select regardless of PrintToComps";
    EXPECT_FALSE(everywhere->GetcurrPrintToComps());
}

TEST_F(ScheduleMembership, ResettingThePrintRunFollowsTheSchedulesReportSwitch)
{
    model->SetMemberSchedulePrintToReport(rt_CompSchedule, false);
    Schedule(3)->SetprintToReportField(true);
    b1->SetprintToComps(false);
    wind->SetcurrPrintToComps(false);

    model->UpdateCurrentPrintingProperties();
    EXPECT_TRUE(b1->GetcurrPrintToSched());
    EXPECT_FALSE(b1->GetcurrPrintToComps());
    EXPECT_FALSE(everywhere->GetcurrPrintToSched()) << "schedule 1 does not print to the report";
    EXPECT_FALSE(unprinted->GetcurrPrintToSched());
    EXPECT_TRUE(wind->GetcurrPrintToComps());
    EXPECT_EQ(model->NumberOfMembersCurrentPrintToSched(), 1);
}

TEST_F(ScheduleMembership, SourceMemberCountsTakeTheirOwnTypeLists)
{
    Add(QStringLiteral("A1"), mt_CompAnc);
    // B1, W1, F1, B2 and the anchor print to comps; alternatives and anchors are no comps source.
    EXPECT_EQ(model->NumberOfSourceMembersPrintToComps(), 4);
    // B1, W1, F1 and the anchor print to schedules; B2 does not.
    EXPECT_EQ(model->NumberOfSourceMembersPrintToSched(), 4);
    EXPECT_EQ(model->NumberOfMembersPrintToSched(), 5);
}

TEST_F(ScheduleMembership, RevisionSelectionTakesMembersOfASelectedRevision)
{
    auto revision = DorvCreate<DorvObjectClass>(nullptr);
    revision->Setname(QStringLiteral("A"));
    b1->Setrevision(revision.get());
    wind->Setrevision(revision.get());
    unprinted->Setrevision(revision.get());
    model->SetMembersCurrentPrintToCompsRev(rt_Comp, true, false);
    EXPECT_FALSE(b1->GetcurrPrintToComps()) << "the revision is not selected";

    revision->Setselected(true);
    model->SetMembersCurrentPrintToCompsRev(rt_Comp, true, false);
    model->SetMembersCurrentPrintToSchedRev(rt_CompSchedule, true);
    EXPECT_TRUE(b1->GetcurrPrintToComps());
    EXPECT_TRUE(b1->GetcurrPrintToSched());
    EXPECT_FALSE(unprinted->GetcurrPrintToSched()) << "its own PrintToSched is off";
    EXPECT_FALSE(everywhere->GetcurrPrintToComps());

    model->SetMembersForRevision(false, revision.get());
    EXPECT_FALSE(b1->GetcurrPrintToComps());
    EXPECT_FALSE(wind->GetcurrPrintToComps());
}

// --- Undo snapshots ---

TEST_F(ModelOperations, ScheduleAssignmentSnapshotRestoresByMarkNameIgnoringCase)
{
    AddSchedules();
    TestModuleMemberClass* b1 = Add(QStringLiteral("B1"));
    TestModuleMemberClass* b2 = Add(QStringLiteral("B2"));
    b1->SetmemberSchedule(Schedule(3));
    b2->SetmemberSchedule(Schedule(4));
    b2->SetprintToSched(false);
    DorvStream stream;
    model->SaveItUndoRedoMemberSchedule(stream);

    b1->SetmemberSchedule(Schedule(2));
    b2->SetmemberSchedule(Schedule(1));
    b2->SetprintToSched(true);
    b1->SetmarkName(QStringLiteral("b1"));
    Add(QStringLiteral("B3"))->SetmemberSchedule(Schedule(2));
    model->RemoveMember(b2, false);
    TestModuleMemberClass* newB2 = Add(QStringLiteral("B2"));

    model->RestoreItUndoRedoMemberSchedule(stream);
    EXPECT_EQ(b1->GetmemberSchedule(), Schedule(3));
    EXPECT_EQ(newB2->GetmemberSchedule(), Schedule(4)) << "the holder finds the member by its mark";
    EXPECT_FALSE(newB2->GetprintToSched());
    EXPECT_EQ(model->GetMemberByMarkName(QStringLiteral("B3"))->GetmemberSchedule(), Schedule(2))
        << "a member the snapshot does not name keeps its schedule";
}

TEST_F(ModelOperations, RevisionSnapshotRestoresRevisionNamesByMarkName)
{
    TestModuleMemberClass* b1 = Add(QStringLiteral("B1"));
    TestModuleMemberClass* b2 = Add(QStringLiteral("B2"));
    b1->SetrevisionName(QStringLiteral("Rev A"));
    DorvStream stream;
    model->SaveItUndoRedoMemberRevision(stream);

    b1->SetrevisionName(QStringLiteral("Rev B"));
    b2->SetrevisionName(QStringLiteral("Rev C"));
    model->RestoreItUndoRedoMemberRevision(stream);
    EXPECT_EQ(b1->GetsaveData().RevisionName, QStringLiteral("Rev A"));
    EXPECT_EQ(b2->GetsaveData().RevisionName, QString());
}

TEST_F(ModelOperations, MemberSnapshotRebuildsTheListInItsSortOrderAndRelinksFamilies)
{
    AddSchedules();
    TestModuleMemberClass* b2 = Add(QStringLiteral("B2"));
    TestModuleMemberClass* b1 = Add(QStringLiteral("B1"));
    Add(QStringLiteral("B1~S1"), mt_CompAltSize, b1)->SetmemberSchedule(Schedule(4));
    b2->SetmemberSchedule(Schedule(3));
    model->SortMemberList(mso_MarkName);
    model->SetcurrentMember(b2);
    DorvStream stream;
    model->SaveItUndoRedoMembers(stream);

    model->RemoveMember(b1, true);
    Add(QStringLiteral("X9"));
    model->RestoreItUndoRedoMembers(stream);

    EXPECT_EQ(Marks(), (QStringList{"B1", "B1~S1", "B2"}));
    EXPECT_EQ(model->GetlastSortingIndex(), mso_MarkName);
    EXPECT_EQ(Member(2)->GetsourceMember(), Member(1));
    EXPECT_EQ(Member(2)->GetmemberSchedule(), Schedule(4));
    EXPECT_EQ(Member(3)->GetmemberSchedule(), Schedule(3));
    for (DorvMemberClass* member : model->GetmemberList()) {
        EXPECT_EQ(member->GetcalculationStatus(), cst_CalculationHeld) << member->GetmarkName().toStdString();
    }
}

TEST_F(ModelOperations, AddEraseSnapshotBringsBackOnlyAddedAndErasedMembersToBeCalculated)
{
    TestModuleMemberClass* kept = Add(QStringLiteral("B1"));
    TestModuleMemberClass* added = Add(QStringLiteral("B2"));
    TestModuleMemberClass* erased = Add(QStringLiteral("B3"));
    model->SetNormalStatusType();
    added->SetstatusType(mst_Add);
    erased->SetstatusType(mst_Erase);
    DorvStream stream;
    model->SaveItUndoRedoAddEraseMembers(stream);

    // The caller removes what the snapshot replaces before the restore.
    model->RemoveMember(added, false);
    model->RemoveMember(erased, false);
    kept->SetcalculationStatus(cst_CalculationPass);
    model->RestoreItUndoRedoAddEraseMembers(stream);

    EXPECT_EQ(Marks(), (QStringList{"B1", "B2", "B3"}));
    EXPECT_EQ(Member(1)->GetcalculationStatus(), cst_CalculationPass)
        << "a member that stayed keeps its results";
    EXPECT_EQ(Member(2)->GetcalculationStatus(), cst_CalculationHeld);
    EXPECT_EQ(Member(3)->GetcalculationStatus(), cst_CalculationHeld);
}

TEST_F(ModelOperations, EraseSnapshotKeepsTheCurrentMemberAndAskedAlternatives)
{
    TestModuleMemberClass* b1 = Add(QStringLiteral("B1"));
    Add(QStringLiteral("B1~S1"), mt_CompAltSize, b1);
    Add(QStringLiteral("B2"));
    model->SetcurrentMember(b1);
    for (const bool withAlternatives : {false, true}) {
        DorvStream stream;
        model->SaveItUndoRedoEraseMember(stream, withAlternatives);
        auto restored = DorvCreate<TestModuleModelClass>(nullptr);
        restored->RestoreItUndoRedoEraseMember(stream, withAlternatives);
        const QStringList expected = withAlternatives ? QStringList{"B1", "B1~S1"} : QStringList{"B1"};
        EXPECT_EQ(Marks(restored->GetmemberList()), expected);
    }

    model->SetcurrentMember(nullptr);
    DorvStream stream;
    EXPECT_THROW(model->SaveItUndoRedoEraseMember(stream, true), EDorvException);
}

TEST_F(ModelOperations, FrameSnapshotTakesTheFrameOfTheCurrentMemberAndItsGeometryAlternatives)
{
    TestModuleMemberClass* frame = Add(QStringLiteral("F1"), mt_CompFrame);
    TestModuleMemberClass* geometry = Add(QStringLiteral("F1~G1"), mt_CompFrameAltGeo, frame);
    Add(QStringLiteral("F1~S1"), mt_CompAltSize, frame);
    Add(QStringLiteral("B1"));
    struct Case
    {
        DorvMemberClass* current;
        QStringList written;
    };
    const Case cases[] = {
        {frame, {"F1", "F1~G1"}},
        {geometry, {"F1", "F1~G1"}},
        {model->GetMemberByMarkName(QStringLiteral("B1")), {}},
        {nullptr, {}},
    };
    for (const Case& test : cases) {
        model->SetcurrentMember(test.current);
        DorvStream stream;
        model->SaveItUndoRedoCompMFMembers(stream);
        auto restored = DorvCreate<TestModuleModelClass>(nullptr);
        restored->RestoreItUndoRedoCompMFMembers(stream);
        EXPECT_EQ(Marks(restored->GetmemberList()), test.written);
    }
}

TEST_F(ModelOperations, ScheduleSnapshotReplacesTheSchedulesAndMembersFindThemByNumber)
{
    AddSchedules();
    TestModuleMemberClass* b1 = Add(QStringLiteral("B1"));
    b1->SetmemberSchedule(Schedule(3));
    DorvStream stream;
    model->SaveItUndoRedoSchedules(stream);

    Schedule(3)->Setname(QStringLiteral("CHANGED"));
    model->CreateAndAddMemberSchedule()->Setname(QStringLiteral("EXTRA"));
    model->RestoreItUndoRedoSchedules(stream);

    ASSERT_EQ(model->GetnumberOfMemberSchedules(), 4);
    EXPECT_EQ(Schedule(3)->Getname(), QStringLiteral("LINTELS"));
    EXPECT_EQ(Schedule(3)->Getparent(), model.get());
    EXPECT_EQ(b1->GetmemberSchedule(), Schedule(3)) << "the member re-links to the restored schedule";
}

// --- Calculation ---

TEST_F(ModelOperations, CalculationStopsAtAMemberDesignErrorButGoesOnForOtherModules)
{
    struct Case
    {
        MemberTypeSet type;
        bool stops;
    };
    const Case cases[] = {{mt_Comp, true}, {mt_CompDraftAltGeo, true}, {mt_Foot, false}, {mt_Wind, false}};
    for (const Case& test : cases) {
        model = DorvCreate<TestModuleModelClass>(nullptr);
        ValidationErrors().Clear();
        Add(QStringLiteral("M1"), test.type);
        Add(QStringLiteral("M2"), test.type)->failsValidation = true;
        Add(QStringLiteral("M3"), test.type);
        Add(QStringLiteral("M4"), test.type)->failsValidation = true;
        model->SetcurrentMember(Member(1));

        EXPECT_FALSE(model->CalculateAllMembers(true, true, nullptr, nullptr, false));
        const std::vector<int> expected =
            test.stops ? std::vector<int>{1, 1, 0, 0} : std::vector<int>{1, 1, 1, 1};
        EXPECT_EQ(Calculations(), expected) << "type " << test.type;
        EXPECT_EQ(model->GetcurrentMember(), test.stops ? Member(2) : Member(4))
            << "the member in error is current";
        EXPECT_EQ(model->GetcurrentMember()->GetcalculationStatus(), cst_CalculationFailed)
            << "making it current does not clear what the calculation found";
    }
}

TEST_F(ModelOperations, CalculationInInputOrderSkipsFramesAnchorsAndRestoresTheSortOrder)
{
    Add(QStringLiteral("C2"));
    Add(QStringLiteral("F1"), mt_CompFrame);
    Add(QStringLiteral("A1"), mt_CompAnc);
    Add(QStringLiteral("B1"));
    model->SortMemberList(mso_MarkName);
    auto* c2 = static_cast<TestModuleMemberClass*>(model->GetMemberByMarkName(QStringLiteral("C2")));
    auto* b1 = static_cast<TestModuleMemberClass*>(model->GetMemberByMarkName(QStringLiteral("B1")));
    model->SetcurrentMember(b1);
    c2->clearedResults = 0;
    b1->clearedResults = 0;
    RecordingProgressWindow window;

    EXPECT_TRUE(model->CalculateAllMembers(true, true, &window, nullptr, false));
    EXPECT_EQ(window.marksShown, (QStringList{"C2", "B1"}));
    EXPECT_EQ(window.statusLine1, QStringLiteral("Calculating : "));
    EXPECT_EQ(window.max, 4);
    EXPECT_EQ(window.positions, (QList<int32_t>{1, 4})) << "positions in input order";
    EXPECT_TRUE(window.shown);
    EXPECT_TRUE(window.hidden);
    EXPECT_FALSE(window.closed);
    EXPECT_EQ(Marks(), (QStringList{"A1", "B1", "C2", "F1"}));
    EXPECT_EQ(model->GetlastSortingIndex(), mso_MarkName);
    EXPECT_EQ(c2->clearedResults, 1) << "a member that is not current drops what it no longer needs";
    EXPECT_EQ(b1->clearedResults, 0);
}

TEST_F(ModelOperations, AnAbortStopsTheCalculationAndClosesTheWindow)
{
    for (int i = 1; i <= 4; ++i) {
        Add(QStringLiteral("B%1").arg(i));
    }
    RecordingProgressWindow window;
    // The first round of messages comes before the loop; the user aborts after the second member.
    window.onMessages = [&window](int round) { window.aborted = round == 3; };

    model->SortMemberList(mso_DateEdited);

    EXPECT_FALSE(model->CalculateAllMembers(true, true, &window, nullptr, false));
    model->SortByInputIndex();
    EXPECT_EQ(Calculations(), (std::vector<int>{1, 1, 0, 0}));
    EXPECT_TRUE(window.closed);
    EXPECT_TRUE(window.hidden);
    EXPECT_EQ(model->GetlastSortingIndex(), mso_DateEdited) << "an abort leaves the list in its order";
}

TEST_F(ModelOperations, MembersFreedWhileTheWindowHandlesMessagesAreNeverReached)
{
    for (int i = 1; i <= 4; ++i) {
        Add(QStringLiteral("B%1").arg(i));
    }
    model->SetcurrentMember(Member(4));
    RecordingProgressWindow window;
    // After B1 the user removes B1 itself and B3; after B2 deletes B4 to the deleted list.
    window.onMessages = [this](int round) {
        if (round == 2) {
            model->RemoveMember(model->GetMemberByMarkName(QStringLiteral("B1")), false);
            model->RemoveMember(model->GetMemberByMarkName(QStringLiteral("B3")), false);
        } else if (round == 3) {
            model->DeleteMember(model->GetMemberByMarkName(QStringLiteral("B4")), false);
        }
    };
    auto* b2 = static_cast<TestModuleMemberClass*>(model->GetMemberByMarkName(QStringLiteral("B2")));
    auto* b4 = static_cast<TestModuleMemberClass*>(model->GetMemberByMarkName(QStringLiteral("B4")));

    EXPECT_TRUE(model->CalculateAllMembers(true, true, &window, nullptr, false));
    EXPECT_EQ(window.marksShown, (QStringList{"B1", "B2"}));
    EXPECT_EQ(b2->calculations, 1);
    EXPECT_EQ(b4->calculations, 0) << "a deleted member is no longer calculated";
}

TEST_F(ModelOperations, AMemberThatFreesItselfWithAnErrorIsNotMadeCurrent)
{
    Add(QStringLiteral("B1"))->failsValidation = true;
    Add(QStringLiteral("B2"));
    model->SetcurrentMember(Member(2));
    RecordingProgressWindow window;
    window.onMessages = [this](int round) {
        if (round == 2) {
            model->RemoveMember(model->GetMemberByMarkName(QStringLiteral("B1")), false);
        }
    };
    EXPECT_FALSE(model->CalculateAllMembers(true, true, &window, nullptr, false));
    EXPECT_EQ(model->GetcurrentMember(), model->GetMemberByMarkName(QStringLiteral("B2")));
}

TEST_F(ModelOperations, AFailingMemberIsReportedOnceAndTheOthersAreStillCalculated)
{
    RecordingMessageSink sink;
    Add(QStringLiteral("B1"));
    Add(QStringLiteral("B2"))->raises = true;
    Add(QStringLiteral("B3"));
    EXPECT_FALSE(model->CalculateAllMembers(true, true, nullptr, nullptr, false))
        << "a member whose calculation failed was not calculated";
    EXPECT_EQ(Calculations(), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(sink.messages, QStringList{QStringLiteral("Failed to calculate member B2")});
}

TEST_F(ModelOperations, MembersToCalculateAreThoseNotCalculatedOrInQueryButNoFrames)
{
    TestModuleMemberClass* frame = Add(QStringLiteral("F1"), mt_CompFrame);
    TestModuleMemberClass* b1 = Add(QStringLiteral("B1"));
    for (DorvMemberClass* member : model->GetmemberList()) {
        member->Setcalculated(true);
    }
    frame->Setcalculated(false);
    EXPECT_FALSE(model->GethasMemberToCalculate());
    b1->SetcalculationStatus(cst_CalculationQuery);
    EXPECT_TRUE(model->GethasMemberToCalculate());
    b1->SetcalculationStatus(cst_CalculationPass);
    b1->Setcalculated(false);
    EXPECT_TRUE(model->GethasMemberToCalculate());
}

// --- Set-up for a job ---

TEST_F(ModelOperations, AJobsModelGetsSchedulesPathsSettingsAndCommonDataButNoCurrentMember)
{
    auto settings = DorvCreate<DorvSystemDataClass>(nullptr);
    auto made = DorvCreateDorvModel<TestModuleModelClass>(nullptr, false, settings.get(), nullptr,
                                                          QStringLiteral("Job1"), QStringLiteral("/jobs/"),
                                                          QStringLiteral("/db/"));
    EXPECT_EQ(made->GetnumberOfMemberSchedules(), 2);
    EXPECT_EQ(made->GetfileName(), QStringLiteral("Job1"));
    EXPECT_EQ(made->GetdataPath(), QStringLiteral("/jobs/"));
    EXPECT_EQ(made->GetdataBaseSystemPath(), QStringLiteral("/db/"));
    EXPECT_EQ(made->GetdorvSystemData(), settings.get());
    EXPECT_EQ(made->commonDataLoads, QStringList{QStringLiteral("/db/ auto")});
    EXPECT_EQ(made->GetcurrentMember(), nullptr);

    auto view = DorvCreateDorvModel3D<TestModuleModelClass>(nullptr, false, settings.get(), nullptr,
                                                            QStringLiteral("/db/"));
    EXPECT_EQ(view->GetnumberOfMemberSchedules(), 0);
    EXPECT_EQ(view->GetdorvSystemData(), nullptr);
    EXPECT_EQ(view->commonDataLoads, QStringList{QStringLiteral("/db/ auto")});
}

} // namespace

// --- Common data ---

namespace {

// A module's common data file.
class OperationsCommonData : public DorvCommonDataCollectionClass
{
public:
    using DorvCommonDataCollectionClass::DorvCommonDataCollectionClass;

    static constexpr const char* FileName = "DorvOpsCommonData.3dta";
    QString GetdataExtensionXML() const override { return QString::fromLatin1(FileName); }
};

// A module that loads its common data from the database folder it is given.
class CommonDataModuleModel : public TestModuleModelClass
{
public:
    using TestModuleModelClass::TestModuleModelClass;

    bool namesFile = true;
    QString GetCommonDataFileName() const override
    {
        return namesFile ? QString::fromLatin1(OperationsCommonData::FileName) : QString();
    }
    void LoadCommonData(DorvObjectClass* /*parent*/, const QString& databasePath, bool autoSave, bool zip,
                        const DorvSystemDataClass* systemData, DorvProgressClass* progress) override
    {
        CommonDataCollectionSlot() = DorvCreate<OperationsCommonData>(nullptr);
        DorvLoadCommonData(
            CommonDataCollectionSlot(), databasePath, {QString::fromLatin1(OperationsCommonData::FileName)},
            DorvReaderFactoryOf<DorvReadBaseModelClass>(), autoSave, zip, systemData, progress);
    }
};

class ModelCommonData : public DatabaseFolderFixture
{
protected:
    static void SetUpTestSuite()
    {
        DorvObjectClass::RegisterClass<OperationsCommonData>();
        DorvObjectClass::RegisterClass<TestModuleMemberClass>();
        DorvObjectClass::RegisterClass<CommonDataModuleModel>();
    }

    QString Source() const { return source_.path() + u'/'; }
    QString SourceFile() const { return Source() + QString::fromLatin1(OperationsCommonData::FileName); }

    std::unique_ptr<CommonDataModuleModel> model = DorvCreate<CommonDataModuleModel>(nullptr);
    QTemporaryDir source_;
};

TEST_F(ModelCommonData, UpdatingCopiesTheCommonDataOfAnotherFolderIntoTheSettingsFolder)
{
    WriteTextFile(
        SourceFile(),
        DataFileText(QStringLiteral("OperationsCommonData"), 3064,
                     QStringLiteral("<DorvNotesClass Name=\"SEAL\" Description=\"Apply sealer\"/>")));
    auto settings = DorvCreate<DorvSystemDataClass>(nullptr);
    settings->SetdataBaseSystemPath(Database());

    model->UpdateCommonCollections(nullptr, Source(), false, settings.get(), nullptr);

    EXPECT_EQ(model->GetStandardNoteText(QStringLiteral("SEAL")), QStringLiteral("Apply sealer"));
    EXPECT_EQ(model->GetStandardNoteText(QStringLiteral("seal")), QString()) << "note names match exactly";
    auto copied =
        ReadModelFile<OperationsCommonData>(Path(QString::fromLatin1(OperationsCommonData::FileName)));
    ASSERT_NE(copied, nullptr);
    ASSERT_EQ(copied->GetnumberOfNotes(), 1);
    EXPECT_EQ(copied->GetNote(1)->Getdescription(), QStringLiteral("Apply sealer"));
}

TEST_F(ModelCommonData, SavingNeedsAFileNameAndLoadedCommonData)
{
    const QString target = Path(QString::fromLatin1(OperationsCommonData::FileName));
    EXPECT_TRUE(model->SaveCommonDataCollection(Database(), nullptr));
    EXPECT_FALSE(QFileInfo::exists(target)) << "nothing loaded, nothing written";

    model->LoadCommonData(nullptr, Source(), false, false, nullptr, nullptr);
    model->namesFile = false;
    model->SaveCommonDataCollection(Database(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(target));

    model->namesFile = true;
    EXPECT_TRUE(model->SaveCommonDataCollection(Database(), nullptr));
    EXPECT_TRUE(QFileInfo::exists(target));
    EXPECT_EQ(model->GetStandardNoteText(QStringLiteral("SEAL")), QString());
}

} // namespace
