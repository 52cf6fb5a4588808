#include "common/job/common_base_model.h"

#include "module_model_fixture.h"

#include "base/dorv_exception.h"
#include "common/core/dorv_stream.h"
#include "common/core/object_reader.h"
#include "common/core/progress.h"
#include "support/model_round_trips.h"
#include "support/progress_text_recorder.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <string>
#include <vector>

namespace {

using CommonBaseModel = ModuleModelTest;

// --- Creating members and the current member ---

TEST_F(CommonBaseModel, CreatedMembersAreNumberedInInputOrderAndBecomeCurrent)
{
    TestModuleMemberClass* first = Add(QStringLiteral("B1"));
    first->SetinputIndex(7); // a member created earlier keeps a higher number
    TestModuleMemberClass* second = Add(QStringLiteral("B2"));
    EXPECT_EQ(second->GetinputIndex(), 8);
    EXPECT_EQ(second->Getnumber(), 2);
    EXPECT_GT(second->GetdateCreated(), 0);
    EXPECT_EQ(model->GetcurrentMember(), second);
    EXPECT_EQ(model->GetpreviousMember(), first);
    EXPECT_EQ(first->clearedResults, 1);
}

TEST_F(CommonBaseModel, ChangingTheCurrentMemberMarksAndCalculatesOnlyOnAChange)
{
    TestModuleMemberClass* named = Add(QStringLiteral("B1"));
    TestModuleMemberClass* frame = Add(QStringLiteral("F1"), mt_CompFrame);
    model->SetcurrentMember(nullptr);
    model->ReSetModified();
    const int clearedBefore = named->clearedResults;
    named->SetcalculationStatus(cst_CalculationPass);
    frame->SetcalculationStatus(cst_CalculationPass);

    model->SetcurrentMember(named);
    EXPECT_TRUE(model->Getmodified());
    EXPECT_EQ(named->GetcalculationStatus(), cst_CalculationHeld);

    model->ReSetModified();
    model->SetcurrentMember(named);
    EXPECT_FALSE(model->Getmodified());

    model->SetcurrentMember(frame);
    EXPECT_EQ(frame->GetcalculationStatus(), cst_CalculationPass) << "a frame is not calculated on selection";
    EXPECT_EQ(model->GetpreviousMember(), named);
    EXPECT_EQ(named->clearedResults, clearedBefore + 1);
}

// --- Lookups ---

TEST_F(CommonBaseModel, MarkLookupsIgnoreCaseAndTellWhichListHoldsTheMark)
{
    TestModuleMemberClass* b1 = Add(QStringLiteral("B1"));
    TestModuleMemberClass* b2 = Add(QStringLiteral("B2"));
    model->DeleteMember(b2, false);
    EXPECT_EQ(model->GetMemberByMarkName(QStringLiteral("b1")), b1);
    EXPECT_EQ(model->GetMemberByMarkName(QStringLiteral("B2")), nullptr);
    EXPECT_EQ(model->GetDeletedMemberByMarkName(QStringLiteral("b2")), b2);

    struct Case
    {
        const char* mark;
        const DorvMemberClass* renamed;
        bool exists;
        bool isDeleted;
    };
    const Case cases[] = {
        {"b1", nullptr, true, false}, // a new mark
        {"B1", b1, false, true},      // renaming B1 is not compared with itself
        {"b2", b1, true, true},       // a deleted mark is taken too
        {"B3", nullptr, false, true},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(check.mark);
        bool isDeleted = true; // left alone when no mark matches
        EXPECT_EQ(
            model->MemberMarkNameAlreadyExists(QString::fromLatin1(check.mark), check.renamed, isDeleted),
            check.exists);
        EXPECT_EQ(isDeleted, check.isDeleted);
    }
}

TEST_F(CommonBaseModel, LastEditedMemberIsTheFirstOfTheLatestDate)
{
    EXPECT_EQ(model->GetLastEditedMember(), nullptr);
    TestModuleMemberClass* never = Add(QStringLiteral("B0"));
    TestModuleMemberClass* first = Add(QStringLiteral("B1"));
    TestModuleMemberClass* second = Add(QStringLiteral("B2"));
    TestModuleMemberClass* older = Add(QStringLiteral("B3"));
    for (DorvMemberClass* member : model->GetmemberList()) {
        member->SetmodifySelf(false); // keeps the dates as set
    }
    never->SetdateEdited(0);
    first->SetdateEdited(46000.5);
    second->SetdateEdited(46000.5);
    older->SetdateEdited(45000);
    EXPECT_EQ(model->GetLastEditedMember(), first);
    first->SetdateEdited(-1);
    second->SetdateEdited(-1);
    older->SetdateEdited(-2);
    EXPECT_EQ(model->GetLastEditedMember(), nullptr);
}

TEST_F(CommonBaseModel, CountsTellTypesStatusesAndFamiliesApart)
{
    TestModuleMemberClass* b1 = Add(QStringLiteral("B1"));
    TestModuleMemberClass* size = Add(QStringLiteral("B1~S1"), mt_CompAltSize, b1);
    TestModuleMemberClass* geometry = Add(QStringLiteral("B1~G1"), mt_CompAltGeo, b1);
    TestModuleMemberClass* anchor = Add(QStringLiteral("A1"), mt_CompAnc, b1);
    TestModuleMemberClass* footing = Add(QStringLiteral("F1"), mt_Foot);
    TestModuleMemberClass* deletedAnchor = Add(QStringLiteral("A2"), mt_CompAnc);
    TestModuleMemberClass* deletedAlternative = Add(QStringLiteral("F1~S1"), mt_FootAltSize, footing);
    model->DeleteMember(deletedAnchor, false);
    model->DeleteMember(deletedAlternative, false);
    deletedAnchor->SetstatusType(mst_Erase);
    deletedAlternative->SetstatusType(mst_Erase);
    footing->SetstatusType(mst_Erase);
    size->SetprintToSched(false);
    geometry->Setselected(true);
    deletedAnchor->Setselected(true);

    struct Count
    {
        const char* what;
        int actual;
        int expected;
    };
    const Count counts[] = {
        {"source members: anchors are none", model->GetnumberOfSourceMembers(), 2},
        {"members erased", model->GetNumberOfMembersWithStatus(mst_Erase), 1},
        {"deleted source members erased", model->GetNumberOfDelSourceMembersWithStatus(mst_Erase), 1},
        {"alternatives of B1: the anchor is none", model->NumberOfAlternativeMembers(b1, false), 2},
        {"deleted alternatives of F1", model->NumberOfAlternativeMembers(footing, true), 1},
        {"alternatives of B1 to print", model->NumberOfAlternativeMembersToPrint(b1), 1},
        {"anchors of B1", model->NumberOfMembersByType(mt_CompAnc, b1), 1},
        {"selected members", model->GetnumberOfSelectedMembers(), 1},
        {"selected deleted members", model->GetnumberOfSelectedDeletedMembers(), 1},
    };
    for (const Count& count : counts) {
        EXPECT_EQ(count.actual, count.expected) << count.what;
    }
    EXPECT_EQ(model->GetFirstAlternativeMember(b1), size);
    EXPECT_EQ(model->GetFirstMembersByType(mt_CompAnc, b1), anchor);
    EXPECT_EQ(model->GetFirstMembersByType(mt_CompAnc, footing), nullptr);
    EXPECT_EQ(model->GetFirstUndeletedMember(), b1);
}

// --- Alternatives ---

TEST_F(CommonBaseModel, NextAlternativeLooksAtTheMemberListOnly)
{
    TestModuleMemberClass* b1 = Add(QStringLiteral("B1"));
    Add(QStringLiteral("B1~S1"), mt_CompAltSize, b1);
    Add(QStringLiteral("B1~S3"), mt_CompAltSize, b1);
    Add(QStringLiteral("B1~Sx"), mt_CompAltSize, b1);
    model->DeleteMember(Add(QStringLiteral("B1~S7"), mt_CompAltSize, b1), false);
    EXPECT_EQ(model->GetNextAlternativeMemberMarkName(QStringLiteral("B1"), mt_CompAltSize),
              QStringLiteral("B1~S4"));
    EXPECT_EQ(model->GetNextAlternativeMemberMarkName(QStringLiteral("B1"), mt_CompAltGeo),
              QStringLiteral("B1~G1"));
    EXPECT_EQ(model->GetNextAlternativeMemberMarkName(QStringLiteral("B2"), mt_CompAltSize),
              QStringLiteral("B2~S1"));
}

TEST_F(CommonBaseModel, RenamingAPrimaryRenamesItsAlternativesOnly)
{
    TestModuleMemberClass* b1 = Add(QStringLiteral("B1"));
    Add(QStringLiteral("B1~S1"), mt_CompAltSize, b1);
    Add(QStringLiteral("B1~G1"), mt_CompAltGeo, b1);
    Add(QStringLiteral("B1~S9"), mt_Comp, b1); // not of an alternative type
    Add(QStringLiteral("B11"));
    b1->SetmarkName(QStringLiteral("R1"));
    model->RenameAlternativeMembers(b1, b1->GetoldMarkName());
    EXPECT_EQ(Marks(), (QStringList{"R1", "R1~S1", "R1~G1", "B1~S9", "B11"}));
}

TEST_F(CommonBaseModel, RefreshingNamesNumbersTheFamilyInInputOrderAndKeepsTheSortOrder)
{
    TestModuleMemberClass* b1 = Add(QStringLiteral("B1"));
    TestModuleMemberClass* size = Add(QStringLiteral("B1~S5"), mt_CompAltSize, b1);
    TestModuleMemberClass* geometry = Add(QStringLiteral("B1~G7"), mt_CompAltGeo, b1);
    TestModuleMemberClass* size2 = Add(QStringLiteral("B1~S2"), mt_CompAltSize, b1);
    TestModuleMemberClass* a1 = Add(QStringLiteral("A1"));
    model->SortMemberList(mso_MarkName);

    model->RefreshAlternativeMembersMarkNames(geometry);
    EXPECT_EQ(size->GetmarkName(), QStringLiteral("B1~S1"));
    EXPECT_EQ(geometry->GetmarkName(), QStringLiteral("B1~G2"));
    EXPECT_EQ(size2->GetmarkName(), QStringLiteral("B1~S3"));
    EXPECT_EQ((std::vector<int32_t>{size->GetalternativeIndex(), geometry->GetalternativeIndex(),
                                    size2->GetalternativeIndex()}),
              (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(model->GetlastSortingIndex(), mso_MarkName);
    EXPECT_EQ(Marks(), (QStringList{"A1", "B1", "B1~S1", "B1~G2", "B1~S3"}));
    EXPECT_EQ(a1->GetmarkName(), QStringLiteral("A1"));
}

TEST_F(CommonBaseModel, UpdatingIndexesRenumbersWithoutRenaming)
{
    TestModuleMemberClass* w1 = Add(QStringLiteral("W1"), mt_Wind);
    TestModuleMemberClass* late = Add(QStringLiteral("W1~S8"), mt_WindAltSize, w1);
    TestModuleMemberClass* early = Add(QStringLiteral("W1~S3"), mt_WindAltSize, w1);
    late->SetalternativeIndex(8);
    early->SetalternativeIndex(3);
    model->UpdateAlternativeIndexes(early);
    EXPECT_EQ(late->GetalternativeIndex(), 1);
    EXPECT_EQ(early->GetalternativeIndex(), 2);
    EXPECT_EQ(late->GetmarkName(), QStringLiteral("W1~S8"));
}

TEST_F(CommonBaseModel, OlderFilesNameEveryFamilyAfterItsHead)
{
    TestModuleMemberClass* b1 = Add(QStringLiteral("B1"));
    TestModuleMemberClass* f1 = Add(QStringLiteral("F1"), mt_Foot);
    Add(QStringLiteral("x"), mt_FootAltSize, f1);
    Add(QStringLiteral("y"), mt_CompAltGeo, b1);
    Add(QStringLiteral("z"), mt_FootAltSize, f1);
    Add(QStringLiteral("keep"), mt_CompAltSize, nullptr);
    model->UpdateAlternativeIndexesV23();
    // Loaded files sort by creation date, which groups the families.
    EXPECT_EQ(Marks(), (QStringList{"keep", "B1", "B1~G1", "F1", "F1~S1", "F1~S2"}));
}

TEST_F(CommonBaseModel, MakingAnAlternativePrimarySwapsMarkTypeAndDateAndMovesTheFamily)
{
    TestModuleMemberClass* b1 = Add(QStringLiteral("B1"));
    TestModuleMemberClass* s1 = Add(QStringLiteral("B1~S1"), mt_CompAltSize, b1);
    TestModuleMemberClass* s2 = Add(QStringLiteral("B1~S2"), mt_CompAltSize, b1);
    TestModuleMemberClass* other = Add(QStringLiteral("B2"));
    b1->SetmodifySelf(false);
    s2->SetmodifySelf(false);
    b1->SetdateCreated(100);
    s2->SetdateCreated(200);

    model->MakePrimaryMember(s2);
    EXPECT_EQ(s2->GetmarkName(), QStringLiteral("B1"));
    EXPECT_EQ(s2->GetmemberType(), mt_Comp);
    EXPECT_EQ(s2->GetdateCreated(), 100);
    EXPECT_EQ(s2->GetsourceMember(), nullptr);
    EXPECT_EQ(b1->GetmarkName(), QStringLiteral("B1~S2"));
    EXPECT_EQ(b1->GetmemberType(), mt_CompAltSize);
    EXPECT_EQ(b1->GetdateCreated(), 200);
    EXPECT_EQ(b1->GetsourceMember(), s2);
    EXPECT_EQ(s1->GetsourceMember(), s2);
    EXPECT_EQ(other->GetsourceMember(), nullptr);
}

// --- Sorting ---

TEST_F(CommonBaseModel, SortingPutsAlternativesBehindTheirPrimaryAndNumbersFamilies)
{
    TestModuleMemberClass* b1 = Add(QStringLiteral("B1"));
    TestModuleMemberClass* alternative = Add(QStringLiteral("B1~S1"), mt_CompAltSize, b1);
    TestModuleMemberClass* b2 = Add(QStringLiteral("B2"));
    for (DorvMemberClass* member : model->GetmemberList()) {
        member->SetmodifySelf(false);
    }
    b1->SetdateEdited(10);
    alternative->SetalternativeIndex(1);
    alternative->SetdateEdited(30); // edited after its primary and after B2
    b2->SetdateEdited(20);

    EXPECT_TRUE(model->SortMemberList(mso_DateEdited));
    EXPECT_EQ(Marks(), (QStringList{"B1", "B1~S1", "B2"}));
    EXPECT_EQ(model->GetlastSortingIndex(), mso_DateEdited);
    EXPECT_EQ(b1->GetsourceIndex(), 1);
    EXPECT_EQ(alternative->GetsourceIndex(), 1);
    EXPECT_EQ(b2->GetsourceIndex(), 2);

    model->SortMemberList(mso_InputOrder);
    EXPECT_EQ(Marks(), (QStringList{"B1", "B1~S1", "B2"}));
    b2->SetinputIndex(0);
    model->SortMemberList(mso_InputOrder);
    EXPECT_EQ(Marks(), (QStringList{"B2", "B1", "B1~S1"}));
    EXPECT_EQ(b2->GetsourceIndex(), 2) << "an order that does not group leaves the family numbers";
}

// --- Deleting, recovering and removing ---

TEST_F(CommonBaseModel, DeletingWithAlternativesMovesThemBehindTheMemberAndRecoveringReverses)
{
    TestModuleMemberClass* b1 = Add(QStringLiteral("B1"));
    Add(QStringLiteral("B1~S1"), mt_CompAltSize, b1);
    Add(QStringLiteral("B2"));
    Add(QStringLiteral("B1~G1"), mt_CompAltGeo, b1);
    TestModuleMemberClass* b3 = Add(QStringLiteral("B3"));
    model->DeleteMember(b3, false);
    model->SetcurrentMember(b1);
    model->ReSetModified();

    model->DeleteMember(b1, true);
    EXPECT_EQ(Marks(), (QStringList{"B2"}));
    EXPECT_EQ(DeletedMarks(), (QStringList{"B3", "B1", "B1~S1", "B1~G1"}));
    for (const DorvMemberClass* member : model->GetdeletedMemberList()) {
        EXPECT_TRUE(member->GettemporaryDeleted()) << member->GetmarkName().toStdString();
        EXPECT_EQ(member->Getparent(), model.get());
    }
    EXPECT_EQ(model->GetcurrentMember(), b1) << "the caller chooses the next current member";
    EXPECT_TRUE(model->Getmodified());
    EXPECT_EQ(model->NumberOfAlternativeMembers(b1, true), 2);

    model->RecoverDeletedMember(b1, true);
    EXPECT_EQ(Marks(), (QStringList{"B2", "B1", "B1~S1", "B1~G1"}));
    EXPECT_EQ(DeletedMarks(), (QStringList{"B3"}));
    EXPECT_FALSE(b1->GettemporaryDeleted());
    EXPECT_EQ(model->NumberOfAlternativeMembers(b1, false), 2);
}

TEST_F(CommonBaseModel, RemovingTheCurrentMemberLeavesNoLinkToIt)
{
    TestModuleMemberClass* b1 = Add(QStringLiteral("B1"));
    TestModuleMemberClass* alternative = Add(QStringLiteral("B1~S1"), mt_CompAltSize, b1);
    TestModuleMemberClass* b2 = Add(QStringLiteral("B2"));
    model->SetcurrentMember(b1); // B2 becomes the previous member
    model->SetcopyFromMember(b1);
    model->SetcurrentMember(b2);
    model->SetcurrentMember(b1);
    ASSERT_EQ(model->GetpreviousMember(), b2);

    model->RemoveMember(b2, false);
    EXPECT_EQ(model->GetpreviousMember(), nullptr);

    model->RemoveMember(b1, false);
    EXPECT_EQ(model->GetcurrentMember(), nullptr);
    EXPECT_EQ(model->GetcopyFromMember(), nullptr);
    EXPECT_FALSE(model->GetcanCopyFrom());
    EXPECT_EQ(alternative->GetsourceMember(), nullptr) << "an alternative left behind names no freed member";
    EXPECT_EQ(alternative->removedReferences, 0);
    EXPECT_EQ(Marks(), (QStringList{"B1~S1"}));
}

TEST_F(CommonBaseModel, RemovingWithAlternativesFreesTheFamilyFromTheListThatHoldsIt)
{
    TestModuleMemberClass* b1 = Add(QStringLiteral("B1"));
    Add(QStringLiteral("B1~S1"), mt_CompAltSize, b1);
    Add(QStringLiteral("B2"));
    model->DeleteMember(b1, true);
    model->SetcurrentMember(b1);

    model->RemoveMember(b1, true);
    EXPECT_TRUE(model->GetdeletedMemberList().isEmpty());
    EXPECT_EQ(Marks(), (QStringList{"B2"}));
    EXPECT_EQ(model->GetcurrentMember(), nullptr);

    // A member of neither list is left alone.
    auto stray = DorvCreate<TestModuleMemberClass>(nullptr);
    model->ReSetModified();
    model->RemoveMember(stray.get(), true);
    EXPECT_FALSE(model->Getmodified());
}

TEST_F(CommonBaseModel, ClearingAllMembersLeavesNoneCurrentAndKeepsTheDeleted)
{
    model->DeleteMember(Add(QStringLiteral("D1")), false);
    Add(QStringLiteral("B1"));
    model->ClearAllMembers();
    EXPECT_EQ(model->GetcurrentMember(), nullptr);
    EXPECT_EQ(model->GetnumberOfMembers(), 0);
    EXPECT_EQ(DeletedMarks(), (QStringList{"D1"}));
}

// --- Schedules ---

TEST_F(CommonBaseModel, RemovingAScheduleMovesItsMembersToScheduleOneWhichCannotBeRemoved)
{
    DorvMemberScheduleClass* all = model->CreateAndAddMemberSchedule();
    all->Setname(QStringLiteral("All Schedules"));
    DorvMemberScheduleClass* second = model->CreateAndAddMemberSchedule();
    DorvMemberScheduleClass* third = model->CreateAndAddMemberSchedule();
    TestModuleMemberClass* b1 = Add(QStringLiteral("B1"));
    TestModuleMemberClass* b2 = Add(QStringLiteral("B2"));
    TestModuleMemberClass* deleted = Add(QStringLiteral("D1"));
    b1->SetmemberSchedule(third);
    b2->SetmemberSchedule(second);
    deleted->SetmemberSchedule(third);
    model->DeleteMember(deleted, false);
    EXPECT_EQ(model->GetmemberAllSchedules(), all);

    model->ReSetModified();
    EXPECT_FALSE(model->RemoveMemberSchedule(all));
    EXPECT_EQ(model->GetnumberOfMemberSchedules(), 3);
    EXPECT_FALSE(model->Getmodified());

    EXPECT_TRUE(model->RemoveMemberSchedule(third));
    EXPECT_EQ(model->GetnumberOfMemberSchedules(), 2);
    EXPECT_EQ(b1->GetmemberSchedule(), all);
    EXPECT_EQ(deleted->GetmemberSchedule(), all);
    EXPECT_EQ(b2->GetmemberSchedule(), second);
    EXPECT_TRUE(model->Getmodified());
    EXPECT_EQ(model->GetMemberSchedule(3), nullptr);
}

// --- Passed to the members ---

TEST_F(CommonBaseModel, SelectionRedrawAndStatusReachDeletedMembersAndRecalculationDoesNot)
{
    TestModuleMemberClass* listed = Add(QStringLiteral("B1"));
    TestModuleMemberClass* deleted = Add(QStringLiteral("D1"));
    model->DeleteMember(deleted, false);
    for (TestModuleMemberClass* member : {listed, deleted}) {
        member->SetupdateGLDisplayList(false);
        member->SetstatusType(mst_Recover);
        member->SetcalculationStatus(cst_CalculationPass);
    }

    model->SetSelectedState(true);
    model->SetToRedraw();
    model->SetNormalStatusType();
    model->SetToRecalculate();
    for (TestModuleMemberClass* member : {listed, deleted}) {
        SCOPED_TRACE(member->GetmarkName().toStdString());
        EXPECT_TRUE(member->Getselected());
        EXPECT_TRUE(member->GetupdateGLDisplayList());
        EXPECT_EQ(member->GetstatusType(), mst_Normal);
    }
    EXPECT_TRUE(model->Getselected());
    EXPECT_TRUE(model->GetmodifySelf()) << "the model takes its own changes again after a redraw";
    EXPECT_EQ(listed->GetcalculationStatus(), cst_CalculationHeld);
    EXPECT_EQ(deleted->GetcalculationStatus(), cst_CalculationPass);
}

// --- Persistence ---

// A module of three marks, an alternative, a deleted family, three schedules and model settings.
struct SavedModule
{
    QStringList marks{"B1", "B1~S1", "B2"};
    QStringList deletedMarks{"D1", "D1~G1"};
};

class CommonBaseModelPersistence : public ModuleModelTest
{
protected:
    void SetUp() override
    {
        model->GiveModelSettings();
        model->GetmodelSystemData()->SetmarkDesignMethod(dmt_LimitState);
        for (const char* name : {"ALL SCHEDULES", "SCHEDULE", "LINTELS"}) {
            model->CreateAndAddMemberSchedule()->Setname(QString::fromLatin1(name));
        }
        TestModuleMemberClass* b1 = Add(QStringLiteral("B1"));
        Add(QStringLiteral("B1~S1"), mt_CompAltSize, b1)->SetmemberSchedule(model->GetMemberSchedule(3));
        b2 = Add(QStringLiteral("B2"));
        TestModuleMemberClass* d1 = Add(QStringLiteral("D1"));
        Add(QStringLiteral("D1~G1"), mt_CompAltGeo, d1);
        model->DeleteMember(d1, true);
        model->SetcurrentMember(b2);
        model->SetprintCriticalOnly(true);
    }

    // Checks a model rebuilt from a file or a snapshot against the one built in SetUp.
    void ExpectSameModule(const TestModuleModelClass& restored) const
    {
        const SavedModule saved;
        EXPECT_EQ(Marks(restored.GetmemberList()), saved.marks);
        EXPECT_EQ(Marks(restored.GetdeletedMemberList()), saved.deletedMarks);
        ASSERT_EQ(restored.GetnumberOfMemberSchedules(), 3);
        EXPECT_EQ(restored.GetMemberSchedule(3)->Getname(), QStringLiteral("LINTELS"));
        EXPECT_EQ(restored.GetMember(2)->GetsourceMember(), restored.GetMember(1));
        EXPECT_EQ(restored.GetMember(2)->GetmemberSchedule(), restored.GetMemberSchedule(3));
        EXPECT_EQ(restored.GetDeletedMember(2)->GetsourceMember(), restored.GetDeletedMember(1));
        EXPECT_TRUE(restored.GetDeletedMember(1)->GettemporaryDeleted());
        EXPECT_FALSE(restored.GetMember(1)->GettemporaryDeleted());
        EXPECT_EQ(restored.GetcurrentMember(), restored.GetMember(3));
        EXPECT_TRUE(restored.GetprintCriticalOnly());
        ASSERT_NE(restored.GetmodelSystemData(), nullptr);
        EXPECT_EQ(restored.GetmodelSystemData()->GetmarkDesignMethod(), dmt_LimitState);
        EXPECT_EQ(restored.GetmodelSystemData()->Getparent(), &restored);
    }

    QString SaveToFile()
    {
        model->SaveToFile(dir.filePath(QStringLiteral("module")), nullptr);
        return dir.filePath(QStringLiteral("module.3TMD"));
    }

    static std::unique_ptr<TestModuleModelClass> Load(const QString& path)
    {
        DorvReadResult result = ReadObjectFile(path, nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(result.status, rs_Read) << result.message.toStdString();
        if (!result.reader) {
            return nullptr;
        }
        std::unique_ptr<DorvObjectClass> top = result.reader->TakeTopObject();
        auto* loaded = dynamic_cast<TestModuleModelClass*>(top.get());
        EXPECT_NE(loaded, nullptr);
        if (!loaded) {
            return nullptr;
        }
        top.release();
        loaded->RenumberComponents();
        loaded->FixUp();
        return std::unique_ptr<TestModuleModelClass>(loaded);
    }

    // Data files are UTF-16 text.
    QString FileText(const QString& path) const
    {
        QFile file(path);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    }
    void WriteFileText(const QString& path, const QString& text) const
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    }

    QTemporaryDir dir;
    TestModuleMemberClass* b2 = nullptr;
};

TEST_F(CommonBaseModelPersistence, ListsAndSchedulesComeBackFromTheDataFile)
{
    const QString path = SaveToFile();
    const QString text = FileText(path);
    EXPECT_TRUE(
        text.contains(QStringLiteral("<TestModuleModelClass VersionNumber=\"3064\" CurrentMemberIndex=\"3\" "
                                     "PrintCriticalOnly=\"-1\">")))
        << text.left(300).toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("LastMemberIndex"))) << "no last member, no attribute";
    EXPECT_TRUE(text.contains(QStringLiteral("MarkDesignMethod=\"dmt_LimitState\"")));
    EXPECT_FALSE(model->GetisModified()) << "writing the file leaves nothing modified";

    const std::unique_ptr<TestModuleModelClass> loaded = Load(path);
    ASSERT_NE(loaded, nullptr);
    ExpectSameModule(*loaded);
}

TEST_F(CommonBaseModelPersistence, SavingShowsTheMembersAndTheDeletedMembersInTurn)
{
    QStringList shown;
    {
        DorvProgressClass progress(std::make_unique<ProgressTextRecorder>(shown));
        model->SaveToFile(dir.filePath(QStringLiteral("module")), &progress);
    }
    // Three members, then two deleted members, each run from its start to its end.
    const QStringList expected = {
        "Saving Comp model data...0%",   "Saving Comp model data...33%", "Saving Comp model data...66%",
        "Saving Comp model data...100%", "Saving Comp model data...0%",  "Saving Comp model data...50%",
        "Saving Comp model data...100%",
    };
    EXPECT_EQ(shown.mid(0, expected.size()), expected);
}

TEST_F(CommonBaseModelPersistence, AFileWithoutAValidCurrentMemberOpensOnTheFirst)
{
    const QString path = SaveToFile();
    const QString text = FileText(path);
    const char* indexes[] = {"0", "4", "-2", "999999"};
    for (const char* index : indexes) {
        SCOPED_TRACE(index);
        QString changed = text;
        ASSERT_TRUE(changed.contains(QStringLiteral("CurrentMemberIndex=\"3\"")));
        changed.replace(QStringLiteral("CurrentMemberIndex=\"3\""),
                        QStringLiteral("CurrentMemberIndex=\"%1\"").arg(QString::fromLatin1(index)));
        WriteFileText(path, changed);
        const std::unique_ptr<TestModuleModelClass> loaded = Load(path);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->GetcurrentMember(), loaded->GetMember(1));
    }

    model->ClearLists();
    const std::unique_ptr<TestModuleModelClass> empty = Load(SaveToFile());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetcurrentMember(), nullptr);
}

TEST_F(CommonBaseModelPersistence, ADeletedCurrentMemberIsNotSavedAsTheNumberOfAnother)
{
    TestModuleMemberClass* b1 = static_cast<TestModuleMemberClass*>(model->GetMember(1));
    model->SetcurrentMember(b2);
    model->DeleteMember(b2, false);
    model->StoreSaveData();
    model->SetcopyFromMember(b1);
    const std::unique_ptr<TestModuleModelClass> loaded = Load(SaveToFile());
    ASSERT_NE(loaded, nullptr);
    // The current member was deleted: the file opens on the first member, not on whichever member
    // took the deleted one's number.
    EXPECT_EQ(loaded->GetcurrentMember(), loaded->GetMember(1));
}

TEST_F(CommonBaseModelPersistence, ListsAndSchedulesComeBackFromASnapshot)
{
    model->SetcopyFromMember(model->GetMember(2));
    DorvStream stream;
    model->SaveIt(stream);
    const std::unique_ptr<DorvObjectClass> restored =
        DorvObjectClass::RestoreFromStream(stream, nullptr, true);
    auto* restoredModel = dynamic_cast<TestModuleModelClass*>(restored.get());
    ASSERT_NE(restoredModel, nullptr);
    ExpectSameModule(*restoredModel);
    EXPECT_EQ(restoredModel->GetcopyFromMember(), restoredModel->GetMember(2));
    EXPECT_EQ(restoredModel->GetModelName(), QStringLiteral("Comp"));
}

TEST_F(CommonBaseModelPersistence, UndoRestoresTheListsInPlaceWithoutDanglingLinks)
{
    DorvStream stream;
    model->SaveIt(stream);
    model->RemoveMember(model->GetMember(1), true);
    model->CreateAndAddMemberSchedule();
    model->RestoreItUndoRedo(stream);
    ExpectSameModule(*model);
    EXPECT_EQ(model->GetpreviousMember(), nullptr) << "the members it named were freed by the restore";
}

TEST_F(CommonBaseModelPersistence, ASnapshotRecordOfAnotherSizeIsRefused)
{
    DorvStream stream;
    model->SaveIt(stream);
    // The model's own record is the last of the stream; its size field is the first of it.
    const int32_t recordSize = DorvCommonBaseModelSaveDataType::Fields().RecordSize();
    QByteArray bytes = stream.data();
    const qsizetype sizeAt = bytes.size() - recordSize;
    const int32_t wrongSize = recordSize + 4;
    std::memcpy(bytes.data() + sizeAt, &wrongSize, sizeof wrongSize);
    DorvStream damaged(bytes);
    try {
        DorvObjectClass::RestoreFromStream(damaged, nullptr, true);
        FAIL() << "the damaged snapshot was read";
    } catch (const EDBBlobSize& error) {
        EXPECT_EQ(error.message(), QStringLiteral("DorvCommonBaseModelClass"));
    }
}

// The children's order is pinned: the file text by its digest, taken from the model's writing before
// its lists were declared in a table (members, deleted members, schedules, settings), and the snapshot
// as the model's class ID and the same children in the same order.
TEST_F(CommonBaseModelPersistence, ChildrenKeepTheirFileTextAndSnapshotOrder)
{
    double day = 45000;
    std::vector<DorvObjectClass*> children;
    for (const DorvMemberListClass* list : {&model->GetmemberList(), &model->GetdeletedMemberList()}) {
        for (DorvMemberClass* member : *list) {
            member->SetmodifySelf(false);
            member->SetdateCreated(day);
            member->SetdateEdited(day + 0.5);
            day += 1;
            children.push_back(member);
        }
    }
    for (int index = 1; index <= model->GetnumberOfMemberSchedules(); ++index) {
        children.push_back(model->GetMemberSchedule(index));
    }
    children.push_back(model->GetmodelSystemData());

    const QString text = FileText(SaveToFile());
    EXPECT_EQ(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().toStdString(),
              std::string("32316abaf30be2d807a2add2eb296a2fcb1f90554eedc613feafaf3732f1213c"));

    const QByteArray head = SnapshotHead(model->GetClassID(), children);
    EXPECT_EQ(SnapshotOf(*model).left(head.size()), head);
}

TEST_F(CommonBaseModelPersistence, PastingCopiesSchedulesAndSettingsButNoMembers)
{
    auto target = DorvCreate<TestModuleModelClass>(nullptr);
    target->GiveModelSettings();
    target->CreateAndAddMember(false)->SetmarkName(QStringLiteral("T1"));
    model->SettopMarkName(QStringLiteral("B2"));
    model->StoreSaveData();

    model->PastePropertiesTo(*target, true);
    EXPECT_EQ(target->GetnumberOfMembers(), 0);
    ASSERT_EQ(target->GetnumberOfMemberSchedules(), 3);
    EXPECT_EQ(target->GetMemberSchedule(3)->Getname(), QStringLiteral("LINTELS"));
    EXPECT_EQ(target->GetMemberSchedule(3)->Getparent(), target.get());
    EXPECT_EQ(target->GetmodelSystemData()->GetmarkDesignMethod(), dmt_LimitState);
    EXPECT_EQ(target->GettopMarkName(), QStringLiteral("B2"));
}

TEST_F(CommonBaseModelPersistence, AModelWithoutAnExtensionWritesNoFile)
{
    auto plain = DorvCreate<DorvCommonBaseModelClass>(nullptr);
    plain->SaveToFile(dir.filePath(QStringLiteral("plain")), nullptr);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(CommonBaseModelPersistence, ModifiedFollowsTheMembersDeletedOnesIncluded)
{
    SaveToFile();
    ASSERT_FALSE(model->GetisModified());
    model->GetDeletedMember(2)->Setdescription(QStringLiteral("changed"));
    EXPECT_TRUE(model->GetisModified());
}

TEST(CommonModelSystemData, WritesTheDesignMethodOnlyWhenNotTheDefault)
{
    auto settings = DorvCreate<DorvCommonModelSystemDataClass>(nullptr);
    DorvXmlAttributes attributes;
    settings->SaveXMLAttributes(attributes);
    EXPECT_EQ(attributes.count(), 0);
    settings->ReSetModified();
    settings->SetmarkDesignMethod(dmt_LimitState);
    EXPECT_TRUE(settings->Getmodified());
    settings->RestoreAttribute(QStringLiteral("markdesignmethod"), QStringLiteral("DMT_PERMISSIBLESTRESS"));
    EXPECT_EQ(settings->GetmarkDesignMethod(), dmt_PermissibleStress);
}

} // namespace
