#include <gtest/gtest.h>

#include "common/core/date_helpers.h"
#include "common/job/member.h"
#include "common/job/member_schedule.h"
#include "common/settings/report_selections.h"
#include "member_test_support.h"
#include "support/model_round_trips.h"

#include <QDateTime>

#include <functional>
#include <memory>

namespace {

using MemberTest = MemberTestFixture;

QString Text(int32_t value)
{
    return QString::number(value);
}

// -------------------- Defaults and the data file --------------------

TEST_F(MemberTest, NewDesignMemberHasTheDefaultsAndWritesNoAttribute)
{
    auto member = DorvCreate<MemberTestDesignMember>(nullptr);
    EXPECT_EQ(member->GetmemberType(), mt_Comp);
    EXPECT_EQ(member->GetmemberScheduleIndex(), 2);
    EXPECT_EQ(member->GetsourceMemberIndex(), -1);
    EXPECT_TRUE(member->GetprintToSched());
    EXPECT_TRUE(member->GetprintToComps());
    EXPECT_EQ(member->GetcalculationStatus(), cst_CalculationHeld);
    EXPECT_TRUE(member->Getexpanded());
    EXPECT_TRUE(member->GetvalidateEntries());
    EXPECT_EQ(member->GetstatusType(), mst_Normal);
    ASSERT_NE(member->GetSTDSelection(), nullptr);
    EXPECT_EQ(member->GetSTDSelection()->GetnumberOfReportSTDSelections(), 0);

    EXPECT_TRUE(AttributeNames(*member).isEmpty()) << AttributeNames(*member).join(u' ').toStdString();
    EXPECT_EQ(ElementNames(XmlOf(*member)), QStringList{QStringLiteral("MemberTestDesignMember")});
}

TEST_F(MemberTest, PlainMemberTypeIsWrittenAgainstTheClassesPrimaryType)
{
    auto base = DorvCreate<DorvMemberClass>(nullptr);
    EXPECT_EQ(base->GetmemberType(), mt_None);
    EXPECT_TRUE(AttributeNames(*base).isEmpty());
    base->SetmemberType(mt_Comp);
    EXPECT_EQ(AttributesOf(*base).value(QStringLiteral("MemberType")), QStringLiteral("mt_Comp"));
}

struct AttributeCase
{
    const char* attribute; // the one attribute the change writes; nullptr for none
    std::function<void(DorvMemberClass&)> change;
    // The value as read back, to compare the original with its copy.
    std::function<QString(const DorvMemberClass&)> read;
};

const AttributeCase attributeCases[] = {
    {"MarkName", [](DorvMemberClass& m) { m.SetmarkName(QStringLiteral("B1 & <C>")); },
     [](const DorvMemberClass& m) { return m.GetmarkName(); }},
    {"Description", [](DorvMemberClass& m) { m.Setdescription(QStringLiteral("Lintel \"north\"")); },
     [](const DorvMemberClass& m) { return m.Getdescription(); }},
    {"Note", [](DorvMemberClass& m) { m.Setnote(QStringLiteral("first line\r\nsecond line")); },
     [](const DorvMemberClass& m) { return m.Getnote(); }},
    {"MemberBitmap", [](DorvMemberClass& m) { m.SetmemberBitmap(QStringLiteral("pictures/b1.png")); },
     [](const DorvMemberClass& m) { return m.GetmemberBitmap(); }},
    {"ModelGroupName", [](DorvMemberClass& m) { m.SetmodelGroupName(QStringLiteral("Roof")); },
     [](const DorvMemberClass& m) { return m.GetmodelGroupName(); }},
    {"RevisionName", [](DorvMemberClass& m) { m.SetrevisionName(QStringLiteral("Rev C")); },
     [](const DorvMemberClass& m) { return m.GetsaveData().RevisionName; }},
    {"MemberType", [](DorvMemberClass& m) { m.SetmemberType(mt_CompAltGeo); },
     [](const DorvMemberClass& m) { return Text(m.GetmemberType()); }},
    {"SourceMemberIndex", [](DorvMemberClass& m) { m.SetsourceMemberIndex(3); },
     [](const DorvMemberClass& m) { return Text(m.GetsourceMemberIndex()); }},
    {nullptr, [](DorvMemberClass& m) { m.SetsourceMemberIndex(-1); },
     [](const DorvMemberClass& m) { return Text(m.GetsourceMemberIndex()); }},
    {"MemberScheduleIndex", [](DorvMemberClass& m) { m.SetMemberScheduleIndex(5); },
     [](const DorvMemberClass& m) { return Text(m.GetmemberScheduleIndex()); }},
    {"TemporaryDeleted", [](DorvMemberClass& m) { m.SettemporaryDeleted(true); },
     [](const DorvMemberClass& m) { return Text(m.GettemporaryDeleted()); }},
    {"DateCreated", [](DorvMemberClass& m) { m.SetdateCreated(45000.5); },
     [](const DorvMemberClass& m) { return QString::number(m.GetdateCreated(), 'f', 6); }},
    {"DateEdited", [](DorvMemberClass& m) { m.SetdateEdited(45001.25); },
     [](const DorvMemberClass& m) { return QString::number(m.GetdateEdited(), 'f', 6); }},
    {nullptr, [](DorvMemberClass& m) { m.SetdateCreated(-2); },
     [](const DorvMemberClass& m) { return QString::number(m.GetdateCreated(), 'f', 6); }},
    {"UserNameCreated", [](DorvMemberClass& m) { m.SetuserNameCreated(QStringLiteral("anna")); },
     [](const DorvMemberClass& m) { return m.GetuserNameCreated(); }},
    {"UserNameEdited", [](DorvMemberClass& m) { m.SetuserNameEdited(QStringLiteral("ben")); },
     [](const DorvMemberClass& m) { return m.GetuserNameEdited(); }},
    {"PrintToSched", [](DorvMemberClass& m) { m.SetprintToSched(false); },
     [](const DorvMemberClass& m) { return Text(m.GetprintToSched()); }},
    {"PrintToComps", [](DorvMemberClass& m) { m.SetprintToComps(false); },
     [](const DorvMemberClass& m) { return Text(m.GetprintToComps()); }},
    {"ShowWeights", [](DorvMemberClass& m) { m.SetshowWeights(true); },
     [](const DorvMemberClass& m) { return Text(m.GetshowWeights()); }},
    {"ShowMaterialCost", [](DorvMemberClass& m) { m.SetshowMaterialCost(true); },
     [](const DorvMemberClass& m) { return Text(m.GetshowMaterialCost()); }},
    {"ShowTreatmentCost", [](DorvMemberClass& m) { m.SetshowTreatmentCost(true); },
     [](const DorvMemberClass& m) { return Text(m.GetshowTreatmentCost()); }},
    {"ShowEmbodiedEnergy", [](DorvMemberClass& m) { m.SetshowEmbodiedEnergy(true); },
     [](const DorvMemberClass& m) { return Text(m.GetshowEmbodiedEnergy()); }},
    {"Locked", [](DorvMemberClass& m) { m.Setlocked(true); },
     [](const DorvMemberClass& m) { return Text(m.Getlocked()); }},
    {"InputIndex", [](DorvMemberClass& m) { m.SetinputIndex(4); },
     [](const DorvMemberClass& m) { return Text(m.GetinputIndex()); }},
    {nullptr, [](DorvMemberClass& m) { m.SetinputIndex(-4); },
     [](const DorvMemberClass& m) { return Text(m.GetinputIndex()); }},
    {"AlternativeIndex", [](DorvMemberClass& m) { m.SetalternativeIndex(2); },
     [](const DorvMemberClass& m) { return Text(m.GetsaveData().AlternativeIndex); }},
};

TEST_F(MemberTest, EachValueAwayFromItsDefaultWritesItsAttributeAndReadsBack)
{
    for (const AttributeCase& c : attributeCases) {
        SCOPED_TRACE(c.attribute ? c.attribute : "none");
        auto member = DorvCreate<MemberTestDesignMember>(nullptr);
        const QString before = c.read(*member);
        // Without ModifySelf the change stamps no edit date and user, so only its own attribute shows.
        member->SetmodifySelf(false);
        c.change(*member);
        const QStringList expected =
            c.attribute ? QStringList{QString::fromLatin1(c.attribute)} : QStringList{};
        EXPECT_EQ(AttributeNames(*member), expected);
        if (c.attribute) {
            EXPECT_NE(c.read(*member), before) << "the change changed nothing";
        }

        std::unique_ptr<MemberTestDesignMember> copy = XmlRoundTrip(*member);
        ASSERT_NE(copy, nullptr);
        // A value the file leaves out reads back as the default.
        EXPECT_EQ(c.read(*copy), c.attribute ? c.read(*member) : before);
    }
}

TEST_F(MemberTest, WorkingStateIsNeitherWrittenNorRead)
{
    auto member = DorvCreate<MemberTestDesignMember>(nullptr);
    member->SetmodifySelf(false);
    member->SetcalculationStatus(cst_CalculationPass);
    member->SetcurrPrintToSched(true);
    member->SetcurrPrintToComps(true);
    member->SetmarkNameR(QStringLiteral("OLD"));
    member->SetoldMarkName(QStringLiteral("OLDER"));
    member->SetstatusType(mst_Delete);
    member->SetvalidToDraw(true);
    member->SetvalidToDraw3D(true);
    member->Setimport(true);
    member->Setapplied(true);
    member->Setexpanded(false);
    member->SetsourceIndex(7);
    member->SetvalidateEntries(false);
    EXPECT_TRUE(AttributeNames(*member).isEmpty()) << AttributeNames(*member).join(u' ').toStdString();

    std::unique_ptr<MemberTestDesignMember> copy = XmlRoundTrip(*member);
    ASSERT_NE(copy, nullptr);
    auto fresh = DorvCreate<MemberTestDesignMember>(nullptr);
    EXPECT_TRUE(DorvMemberSaveDataType::Fields().Same(copy->GetsaveData(), fresh->GetsaveData()));
}

TEST_F(MemberTest, UnknownMemberTypeNameKeepsThePrimaryType)
{
    const QString xml = QStringLiteral("<MemberTestDesignMember MarkName=\"B1\" MemberType=\"mt_Unheard\"/>");
    std::unique_ptr<MemberTestDesignMember> member = ReadXml<MemberTestDesignMember>(XmlDocument(xml));
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->GetmarkName(), QStringLiteral("B1"));
    EXPECT_EQ(member->GetmemberType(), mt_Comp);
}

TEST_F(MemberTest, ReadingIgnoresTheCaseOfAttributeNamesAndCutsTexts)
{
    const QString xml =
        QStringLiteral("<MemberTestDesignMember MARKNAME=\"%1\" membertype=\"mt_CompAltSize\" "
                       "printtosched=\"0\" NOTE=\"one@^1^two\"/>")
            .arg(LongText(30));
    std::unique_ptr<MemberTestDesignMember> member = ReadXml<MemberTestDesignMember>(XmlDocument(xml));
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->GetmarkName(), LongText(25));
    EXPECT_EQ(member->GetmemberType(), mt_CompAltSize);
    EXPECT_FALSE(member->GetprintToSched());
    EXPECT_EQ(member->Getnote(), QStringLiteral("one\r\ntwo"));
}

// -------------------- Texts --------------------

struct TextCase
{
    const char* name;
    int width;
    void (DorvMemberClass::*set)(const QString&);
    QString (DorvMemberClass::*get)() const;
    bool marksModified;
};

const TextCase textCases[] = {
    {"markName", 25, &DorvMemberClass::SetmarkName, &DorvMemberClass::GetmarkName, true},
    {"description", 80, &DorvMemberClass::Setdescription, &DorvMemberClass::Getdescription, true},
    {"note", 1000, &DorvMemberClass::Setnote, &DorvMemberClass::Getnote, true},
    {"memberBitmap", 255, &DorvMemberClass::SetmemberBitmap, &DorvMemberClass::GetmemberBitmap, true},
    {"modelGroupName", 80, &DorvMemberClass::SetmodelGroupName, &DorvMemberClass::GetmodelGroupName, false},
    {"userNameCreated", 80, &DorvMemberClass::SetuserNameCreated, &DorvMemberClass::GetuserNameCreated, true},
    {"userNameEdited", 80, &DorvMemberClass::SetuserNameEdited, &DorvMemberClass::GetuserNameEdited, false},
    {"markNameR", 25, &DorvMemberClass::SetmarkNameR, &DorvMemberClass::GetmarkNameR, true},
    {"oldMarkName", 25, &DorvMemberClass::SetoldMarkName, &DorvMemberClass::GetoldMarkName, true},
};

TEST_F(MemberTest, TextsKeepTheirLeadingCharactersAndMarkOnlyARealChange)
{
    for (const TextCase& c : textCases) {
        SCOPED_TRACE(c.name);
        auto member = DorvCreate<MemberTestDesignMember>(nullptr);
        const QString text = LongText(c.width + 20);
        (member.get()->*c.set)(text);
        EXPECT_EQ((member.get()->*c.get)(), text.left(c.width));
        EXPECT_EQ(member->Getmodified(), c.marksModified);

        member->ReSetModified();
        (member.get()->*c.set)(text);
        EXPECT_FALSE(member->Getmodified()) << "the same text again is no change";
    }
}

TEST_F(MemberTest, RenamingKeepsThePreviousMarkAndCountsCase)
{
    auto member = DorvCreate<MemberTestDesignMember>(nullptr);
    member->SetmarkName(QStringLiteral("b1"));
    member->ReSetModified();

    member->SetmarkName(QStringLiteral("B1"));
    EXPECT_EQ(member->GetmarkName(), QStringLiteral("B1"));
    EXPECT_EQ(member->GetoldMarkName(), QStringLiteral("b1"));
    EXPECT_TRUE(member->Getmodified());

    member->ReSetModified();
    member->SetmarkName(QStringLiteral("B1"));
    EXPECT_FALSE(member->Getmodified());
    EXPECT_EQ(member->GetoldMarkName(), QStringLiteral("b1"));
}

TEST_F(MemberTest, MarkNamesWithAnyOfTheFourteenCharactersAreRefused)
{
    const QString refused = QStringLiteral("&@ ~^*/+-()<>'");
    ASSERT_EQ(refused.size(), 14);
    for (const QChar character : refused) {
        const QString message = MarkNameRefusal(QStringLiteral("B") + character + QStringLiteral("1"));
        EXPECT_EQ(message, QStringLiteral("The character '") + character +
                               QStringLiteral("' is not allowed to be in the mark name.\r\n"
                                              "Enter a new mark name without this character."));
    }
    // The characters are tried in their fixed order, not in the order the name holds them.
    EXPECT_TRUE(MarkNameRefusal(QStringLiteral("B(1&")).startsWith(QStringLiteral("The character '&'")));
    EXPECT_EQ(MarkNameRefusal(QString()), QStringLiteral("No mark name has been entered"));
    for (const char* accepted : {"B1", "B1.2", "Lintel_3", "R#7"}) {
        EXPECT_TRUE(MarkNameRefusal(QString::fromLatin1(accepted)).isEmpty()) << accepted;
    }
}

// -------------------- Setters and their marks --------------------

TEST_F(MemberTest, ChangesStampTheEditDateAndTheJobsUser)
{
    MemberTestDesignMember* member = model.AddMember(QStringLiteral("B1"));
    member->SetuserNameEdited(QStringLiteral("someone else"));
    const double before = DateTimeFromQDateTime(QDateTime::currentDateTime());

    member->SetdateEdited(1000.0);
    EXPECT_GE(member->GetdateEdited(), before - 1e-6) << "a write of dateEdited ends with the current time";
    EXPECT_EQ(member->GetuserNameEdited(), QStringLiteral("JOB USER"));

    auto loose = DorvCreate<MemberTestDesignMember>(nullptr);
    loose->SetuserNameEdited(QStringLiteral("kept"));
    loose->Setlocked(true);
    EXPECT_EQ(loose->GetuserNameEdited(), QStringLiteral("kept")) << "no job, no user";
    EXPECT_GE(loose->GetdateEdited(), before - 1e-6);

    loose->SetmodifySelf(false);
    loose->SetdateEdited(1000.0);
    EXPECT_DOUBLE_EQ(loose->GetdateEdited(), 1000.0);

    // Dates closer than the field tolerance are the same date.
    loose->SetmodifySelf(true);
    loose->SetdateCreated(45000.0);
    loose->ReSetModified();
    loose->SetdateCreated(45000.0 + 1e-7);
    EXPECT_FALSE(loose->Getmodified());
    EXPECT_DOUBLE_EQ(loose->GetdateCreated(), 45000.0);
}

TEST_F(MemberTest, SetToCalculateHoldsTheMemberOnlyWhileItMayBeModified)
{
    auto member = DorvCreate<MemberTestDesignMember>(nullptr);
    member->SetcalculationStatus(cst_CalculationPass);
    member->SetvalidateEntries(false);
    member->SetmodifySelf(false);
    member->SetToCalculate();
    EXPECT_EQ(member->GetcalculationStatus(), cst_CalculationPass);
    EXPECT_FALSE(member->GetvalidateEntries());

    member->SetmodifySelf(true);
    member->SetToCalculate();
    EXPECT_EQ(member->GetcalculationStatus(), cst_CalculationHeld);
    EXPECT_TRUE(member->GetvalidateEntries());
    EXPECT_FALSE(member->Getcalculated());
}

TEST_F(MemberTest, DescriptionAndScheduleChangesAreToldToTheFamily)
{
    DorvMemberScheduleClass* all = model.AddSchedule(QStringLiteral("ALL SCHEDULES"));
    DorvMemberScheduleClass* roof = model.AddSchedule(QStringLiteral("Roof"));
    MemberTestDesignMember* member = model.AddMember(QStringLiteral("B1"));

    member->Setdescription(QStringLiteral("Beam"));
    member->Setdescription(QStringLiteral("Beam"));
    member->SetmemberSchedule(roof);
    member->SetmemberSchedule(roof);
    EXPECT_EQ(member->familyCodes, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(member->GetmemberScheduleIndex(), 2);

    member->SetMemberScheduleIndex(1);
    EXPECT_EQ(member->GetmemberSchedule(), all);
    EXPECT_EQ(member->GetmemberScheduleIndex(), 1);

    // A number outside the list links no schedule.
    member->SetMemberScheduleIndex(9);
    EXPECT_EQ(member->GetmemberSchedule(), nullptr);
    EXPECT_EQ(member->GetmemberScheduleIndex(), -1);
}

// -------------------- Links --------------------

TEST_F(MemberTest, StoredScheduleNumberFallsBackToScheduleOneOrNone)
{
    struct Case
    {
        int schedules;
        int32_t stored;
        int expected; // the linked schedule's number, 0 for none
    };
    const Case cases[] = {{3, 2, 2}, {3, 3, 3}, {3, 7, 1}, {3, 0, 1}, {3, -1, 1}, {0, 7, 0}, {0, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.schedules << " schedules, stored " << c.stored);
        auto otherJob = DorvCreate<MemberTestJob>(nullptr);
        MemberTestModel& m = *otherJob->model;
        MemberTestDesignMember* member = m.AddMember(QStringLiteral("B1"));
        member->SetMemberScheduleIndex(c.stored);
        for (int i = 1; i <= c.schedules; ++i) {
            m.AddSchedule(QStringLiteral("S%1").arg(i));
        }
        member->FixUp();
        EXPECT_EQ(member->GetmemberSchedule(), c.expected ? m.GetMemberSchedule(c.expected) : nullptr);
    }
}

TEST_F(MemberTest, ModelRoundTripRelinksSchedulesSourcesAndDeletedAlternatives)
{
    model.AddSchedule(QStringLiteral("ALL SCHEDULES"));
    model.AddSchedule(QStringLiteral("Floor"));
    DorvMemberScheduleClass* roof = model.AddSchedule(QStringLiteral("Roof"));
    model.AddMember(QStringLiteral("A1"));
    MemberTestDesignMember* b2 = model.AddMember(QStringLiteral("B2"));
    MemberTestDesignMember* b2alt = model.AddMember(QStringLiteral("B2~S1"), mt_CompAltSize, b2);
    b2alt->SetmemberSchedule(roof);
    // The deleted family: its source number counts in the deleted list, where B1 is first, while the
    // member list's first is A1.
    MemberTestDesignMember* b1 = model.AddDeletedMember(QStringLiteral("B1"));
    model.AddDeletedMember(QStringLiteral("B1~S1"), mt_CompAltSize, b1);

    for (const bool viaSnapshot : {false, true}) {
        SCOPED_TRACE(viaSnapshot ? "snapshot" : "data file");
        model.StoreSaveData();
        std::unique_ptr<MemberTestModel> copy = viaSnapshot ? SnapshotRoundTrip(model) : XmlRoundTrip(model);
        ASSERT_NE(copy, nullptr);
        copy->FixUp();
        ASSERT_EQ(copy->members->count(), 3);
        ASSERT_EQ(copy->deletedMembers->count(), 2);
        ASSERT_EQ(copy->schedules->count(), 3);
        const DorvMemberClass* alternative = copy->members->GetItem(3);
        EXPECT_EQ(alternative->GetsourceMember(), copy->members->GetItem(2));
        EXPECT_EQ(alternative->GetmemberSchedule(), copy->schedules->GetItem(3));
        EXPECT_EQ(copy->members->GetItem(1)->GetmemberSchedule(), copy->schedules->GetItem(2));
        const DorvMemberClass* deletedAlternative = copy->deletedMembers->GetItem(2);
        EXPECT_EQ(deletedAlternative->GetsourceMember(), copy->deletedMembers->GetItem(1));
        EXPECT_EQ(copy->schedules->GetItem(3)->Getname(), QStringLiteral("Roof"));
    }
}

TEST_F(MemberTest, FreedReferentsLeaveNoLinkBehind)
{
    DorvMemberScheduleClass* roof = model.AddSchedule(QStringLiteral("Roof"));
    MemberTestDesignMember* b1 = model.AddMember(QStringLiteral("B1"));
    MemberTestDesignMember* alternative = model.AddMember(QStringLiteral("B1~S1"), mt_CompAltSize, b1);
    alternative->SetmemberSchedule(roof);
    alternative->Setrevision(job->AddRevision(QStringLiteral("Rev A")));
    b1->SetcriticalMember(alternative);

    model.members->Extract(b1).reset();
    job->revisions->Clear();
    model.schedules->Clear();
    EXPECT_EQ(alternative->GetsourceMember(), nullptr);
    EXPECT_EQ(alternative->GetmemberSchedule(), nullptr);
    EXPECT_EQ(alternative->Getrevision(), nullptr);
    EXPECT_EQ(alternative->GetrevisionName(), QString());
    EXPECT_EQ(alternative->GetmarkNameOptional(), QStringLiteral("B1~S1 (Option 0)"));
}

TEST_F(MemberTest, FreedSourceAndScheduleAreNotFoundAgainAfterAReload)
{
    model.AddSchedule(QStringLiteral("ALL SCHEDULES"));
    DorvMemberScheduleClass* floor = model.AddSchedule(QStringLiteral("Floor"));
    model.AddSchedule(QStringLiteral("Roof"));
    MemberTestDesignMember* b1 = model.AddMember(QStringLiteral("B1"));
    model.AddMember(QStringLiteral("B2"));
    MemberTestDesignMember* alternative = model.AddMember(QStringLiteral("B1~S1"), mt_CompAltSize, b1);
    alternative->SetmemberSchedule(floor);
    model.StoreSaveData();

    // B2 and Roof move into the places of what is freed.
    model.members->Extract(b1).reset();
    model.schedules->Extract(floor).reset();
    model.StoreSaveData();
    std::unique_ptr<MemberTestModel> copy = XmlRoundTrip(model);
    ASSERT_NE(copy, nullptr);
    copy->FixUp();
    const DorvMemberClass* reloaded = copy->members->GetItem(2);
    ASSERT_EQ(reloaded->GetmarkName(), QStringLiteral("B1~S1"));
    EXPECT_EQ(reloaded->GetsourceMember(), nullptr);
    EXPECT_EQ(reloaded->GetmemberSchedule(), copy->schedules->GetItem(1)) << "back in schedule 1";
}

TEST_F(MemberTest, RevisionsLinkByTheirExactName)
{
    MemberTestRevision* revA = job->AddRevision(QStringLiteral("Rev A"));
    job->AddRevision(QStringLiteral("rev b"));
    MemberTestDesignMember* member = model.AddMember(QStringLiteral("B1"));

    member->SetrevisionName(QStringLiteral("Rev A"));
    EXPECT_EQ(member->GetrevisionName(), QString()) << "the stored name alone links nothing";
    member->FixUpRevision();
    EXPECT_EQ(member->Getrevision(), revA);
    EXPECT_EQ(member->GetrevisionName(), QStringLiteral("Rev A"));

    // A name no revision carries exactly links none, and is kept to be written again.
    member->SetrevisionName(QStringLiteral("Rev B"));
    member->FixUpRevision();
    EXPECT_EQ(member->Getrevision(), nullptr);
    EXPECT_EQ(AttributesOf(*member).value(QStringLiteral("RevisionName")), QStringLiteral("Rev B"));

    member->ReSetModified();
    member->Setrevision(revA);
    EXPECT_TRUE(member->Getmodified());
    EXPECT_EQ(member->GetsaveData().RevisionName, QStringLiteral("Rev A"));
    member->Setrevision(nullptr);
    EXPECT_EQ(member->GetsaveData().RevisionName, QString());
}

// -------------------- Family --------------------

TEST_F(MemberTest, AlternativesShowTheirSourceMarkWithOptionOrCase)
{
    struct Case
    {
        MemberTypeSet type;
        const char* expected;
    };
    const Case cases[] = {
        {mt_CompAltSize, "B1 (Option 2)"}, {mt_CompDraftAltSize, "B1 (Option 2)"},
        {mt_FootAltSize, "B1 (Option 2)"}, {mt_WindAltSize, "B1 (Option 2)"},
        {mt_CompAltGeo, "B1 (Case 2)"},    {mt_CompFrameAltGeo, "B1 (Case 2)"},
        {mt_CompDraftAltGeo, "B1~X2"},     {mt_Comp, "B1~X2"},
    };
    MemberTestDesignMember* b1 = model.AddMember(QStringLiteral("B1"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        MemberTestDesignMember* alternative = model.AddMember(QStringLiteral("B1~X2"), c.type, b1);
        alternative->SetalternativeIndex(2);
        EXPECT_EQ(alternative->GetmarkNameOptional(), QString::fromLatin1(c.expected));
        EXPECT_EQ(alternative->GetmarkGroupName(), IsAlternativeMemberType(c.type) ? "B1" : "B1~X2");
    }
}

TEST_F(MemberTest, PrimaryMemberHasNoAlternativeIndex)
{
    MemberTestDesignMember* b1 = model.AddMember(QStringLiteral("B1"));
    b1->SetalternativeIndex(3);
    EXPECT_EQ(b1->GetalternativeIndex(), 0);
    MemberTestDesignMember* alternative = model.AddMember(QStringLiteral("B1~S3"), mt_CompAltSize, b1);
    alternative->SetalternativeIndex(3);
    EXPECT_EQ(alternative->GetalternativeIndex(), 3);
}

class MemberFamilyTest : public MemberTestFixture
{
protected:
    void SetUp() override
    {
        MemberTestFixture::SetUp();
        b1 = model.AddMember(QStringLiteral("B1"));
        s1 = model.AddMember(QStringLiteral("B1~S1"), mt_CompAltSize, b1);
        s2 = model.AddMember(QStringLiteral("B1~S2"), mt_CompAltSize, b1);
        g1 = model.AddMember(QStringLiteral("B1~G1"), mt_CompAltGeo, b1);
        s3 = model.AddDeletedMember(QStringLiteral("B1~S3"), mt_CompAltSize, b1);
        w1 = model.AddMember(QStringLiteral("W1"), mt_Wind);
        w1s = model.AddMember(QStringLiteral("W1~S1"), mt_WindAltSize, w1);
        lone = model.AddMember(QStringLiteral("C1"));
        s1->SetprintToSched(false);
    }

    MemberTestDesignMember* b1 = nullptr;
    MemberTestDesignMember* s1 = nullptr;
    MemberTestDesignMember* s2 = nullptr;
    MemberTestDesignMember* g1 = nullptr;
    MemberTestDesignMember* s3 = nullptr;
    MemberTestDesignMember* w1 = nullptr;
    MemberTestDesignMember* w1s = nullptr;
    MemberTestDesignMember* lone = nullptr;
};

TEST_F(MemberFamilyTest, CountsFollowTheFamilyHead)
{
    EXPECT_EQ(b1->GetnumberOfAlternative(), 3);
    EXPECT_EQ(b1->GetnumberOfAlternativeToPrint(), 2);
    EXPECT_EQ(s1->GetnumberOfAlternative(), 0) << "an alternative heads no family";
    EXPECT_EQ(w1->GetnumberOfAlternative(), 0) << "a wind member is no narrow head";

    // By type, from any member of the family; the deleted list counts, the head itself does not.
    EXPECT_EQ(s1->GetNumberOfAllAlternativeByType(mt_CompAltSize), 3);
    EXPECT_EQ(b1->GetNumberOfAllAlternativeByType(mt_CompAltGeo), 1);
    EXPECT_EQ(b1->GetNumberOfAllAlternativeToPrintByType(mt_CompAltSize), 1);
    EXPECT_EQ(g1->GetNumberOfAllAlternativeToPrintByType(mt_CompAltGeo), 1);
    EXPECT_EQ(lone->GetNumberOfAllAlternativeByType(mt_CompAltSize), 0);
    // A member that heads no narrow family and has no source has no family to count: the primaries
    // without a source are not its alternatives.
    EXPECT_EQ(w1->GetNumberOfAllAlternativeByType(mt_Comp), 0);
    EXPECT_EQ(w1->GetNumberOfAllAlternativeToPrintByType(mt_Comp), 0);

    auto outside = DorvCreate<MemberTestDesignMember>(nullptr);
    EXPECT_EQ(outside->GetnumberOfAlternative(), 0);
    EXPECT_FALSE(outside->GethasAlternative());
}

TEST_F(MemberFamilyTest, HasAlternativeAndConversion)
{
    EXPECT_TRUE(b1->GethasAlternative());
    EXPECT_TRUE(s1->GethasAlternative()) << "every alternative has one";
    EXPECT_TRUE(w1->GethasAlternative()) << "wind heads a wide family";
    EXPECT_FALSE(lone->GethasAlternative());
    EXPECT_FALSE(model.AddMember(QStringLiteral("L1"), mt_Load)->GethasAlternative())
        << "a member heading no family and without a source has none";
    EXPECT_TRUE(lone->GetcanConvert());
    EXPECT_FALSE(b1->GetcanConvert());
    EXPECT_FALSE(s1->GetcanConvert());

    MemberTestDesignMember* anchor = model.AddMember(QStringLiteral("A1"), mt_CompAnc);
    model.AddMember(QStringLiteral("A1~S1"), mt_CompAltSize, anchor);
    EXPECT_FALSE(anchor->GethasAlternative());
    EXPECT_FALSE(model.AddMember(QStringLiteral("F1"), mt_CompFrame)->GetcanImport());
    EXPECT_TRUE(b1->GetcanImport());
}

TEST_F(MemberFamilyTest, ProcessAlternativeJoinsOneFamily)
{
    EXPECT_TRUE(b1->ProcessAlternative(s1));
    EXPECT_TRUE(s1->ProcessAlternative(b1));
    EXPECT_TRUE(s1->ProcessAlternative(s2));
    EXPECT_FALSE(s1->ProcessAlternative(s1));
    EXPECT_FALSE(b1->ProcessAlternative(w1));
    EXPECT_FALSE(s1->ProcessAlternative(w1s));
    EXPECT_FALSE(lone->ProcessAlternative(b1));
    EXPECT_FALSE(b1->ProcessAlternative(nullptr));
}

TEST_F(MemberFamilyTest, CriticalMemberComesFromTheNarrowHead)
{
    b1->SetcriticalMember(s2);
    w1->SetcriticalMember(w1s);
    EXPECT_EQ(b1->GetcriticalMember(), s2);
    EXPECT_EQ(s1->GetcriticalMember(), s2);
    EXPECT_EQ(g1->GetcriticalMember(), s2);
    EXPECT_EQ(w1->GetcriticalMember(), nullptr);
    EXPECT_EQ(w1s->GetcriticalMember(), nullptr);
}

TEST_F(MemberFamilyTest, LockingFollowsTheKindOfMemberLocked)
{
    struct Case
    {
        const char* locked;
        std::vector<const char*> expected;
    };
    const std::vector<Case> cases = {
        {"B1~S1", {"B1~S1"}},
        {"B1~G1", {"B1", "B1~S1", "B1~S2", "B1~G1"}},
        {"B1", {"B1", "B1~S1", "B1~S2", "B1~G1"}},
        {"W1", {"W1", "W1~S1"}},
        {"C1", {"C1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locked);
        for (DorvMemberClass* member : *model.members) {
            member->SetmodifySelf(false);
            member->Setlocked(false);
            member->SetmodifySelf(true);
            member->ReSetModified();
        }
        DorvMemberClass* target = nullptr;
        for (DorvMemberClass* member : *model.members) {
            if (member->GetmarkName() == QLatin1StringView(c.locked)) {
                target = member;
            }
        }
        ASSERT_NE(target, nullptr);
        target->Setlocked(true);
        target->UpdateAlternativeLock();
        QStringList locked;
        for (DorvMemberClass* member : *model.members) {
            if (member->Getlocked()) {
                locked << member->GetmarkName();
            }
            if (member != target) {
                EXPECT_FALSE(member->Getmodified()) << member->GetmarkName().toStdString();
            }
        }
        QStringList expected;
        for (const char* mark : c.expected) {
            expected << QString::fromLatin1(mark);
        }
        EXPECT_EQ(locked, expected);
    }
}

TEST_F(MemberFamilyTest, HeldAndPassedLookAtTheWholeFamily)
{
    struct Case
    {
        CalculationStatusTypeSet head;
        CalculationStatusTypeSet alternatives;
        bool anyHeld;
        bool okAll;
    };
    const Case cases[] = {
        {cst_CalculationHeld, cst_CalculationPass, false, false},
        {cst_CalculationPass, cst_CalculationHeld, false, false},
        {cst_CalculationPass, cst_CalculationPass, false, true},
        {cst_CalculationHeld, cst_CalculationHeld, true, false},
        {cst_CalculationFailed, cst_CalculationPass, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.head << "/" << c.alternatives);
        b1->SetcalculationStatus(c.head);
        for (DorvMemberClass* alternative : {s1, s2, g1}) {
            alternative->SetcalculationStatus(c.alternatives);
        }
        EXPECT_EQ(b1->GetisAnyHeld(), c.anyHeld);
        EXPECT_EQ(b1->GetcalculatedOkAll(), c.okAll);
    }
}

TEST_F(MemberTest, StateIndexShowsStatusScheduleAndLock)
{
    model.AddSchedule(QStringLiteral("ALL SCHEDULES"));
    DorvMemberScheduleClass* floor = model.AddSchedule(QStringLiteral("Floor"));
    DorvMemberScheduleClass* roof = model.AddSchedule(QStringLiteral("Roof"));
    MemberTestDesignMember* current = model.AddMember(QStringLiteral("C1"));
    current->SetmemberSchedule(floor);

    struct Case
    {
        CalculationStatusTypeSet status;
        int schedule; // 1 all schedules, 2 the current member's, 3 another
        bool locked;
        MemberTypeSet type;
        int expected;
    };
    const Case cases[] = {
        {cst_CalculationQuery, 2, true, mt_Comp, 13},
        {cst_CalculationQuery, 3, true, mt_Comp, 18},
        {cst_CalculationQuery, 1, true, mt_Comp, 13},
        {cst_CalculationPass, 2, false, mt_Comp, 1},
        {cst_CalculationFailed, 2, false, mt_Comp, 2},
        {cst_CalculationHeld, 2, false, mt_Comp, 4},
        {cst_CalculationPass, 3, false, mt_Comp, 6},
        {cst_CalculationHeld, 3, true, mt_Comp, 19},
        {cst_CalculationRefreshQuery, 2, false, mt_CompFrame, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        MemberTestDesignMember* member = model.AddMember(QStringLiteral("M"), c.type);
        member->SetmemberSchedule(model.GetMemberSchedule(c.schedule));
        member->Setlocked(c.locked);
        member->SetcalculationStatus(c.status);
        EXPECT_EQ(member->GetStateIndex(current, true), c.expected);
        EXPECT_EQ(member->GetStateIndex(current, false), c.expected) << "a member without alternatives";
    }
    (void)roof;

    // Without a current member every member counts as in its schedule.
    MemberTestDesignMember* other = model.AddMember(QStringLiteral("O"));
    other->SetmemberSchedule(roof);
    other->SetcalculationStatus(cst_CalculationPass);
    EXPECT_EQ(other->GetStateIndex(nullptr, true), 1);
}

TEST_F(MemberFamilyTest, CollapsedFamilyShowsTheFamilysState)
{
    b1->SetcalculationStatus(cst_CalculationPass);
    for (DorvMemberClass* alternative : {s1, s2, g1}) {
        alternative->SetcalculationStatus(cst_CalculationPass);
    }
    s2->SetcalculationStatus(cst_CalculationFailed);
    EXPECT_EQ(b1->GetStateIndex(nullptr, true), 1) << "expanded: the member's own status";
    EXPECT_EQ(b1->GetStateIndex(nullptr, false), 2) << "collapsed: a failed alternative shows";
}

// -------------------- Notes --------------------

TEST_F(MemberTest, DecodedNotesExpandStandardNoteReferences)
{
    model.standardNotes.insert(QStringLiteral("SEASON"), QStringLiteral("in autumn"));
    model.standardNotes.insert(QStringLiteral("FIRST"), QStringLiteral("one"));
    model.standardNotes.insert(QStringLiteral("SECOND"), QStringLiteral("two"));
    model.standardNotes.insert(QStringLiteral("MULTI"), QStringLiteral("first\r\n\r\nsecond\r\nthird"));
    MemberTestDesignMember* member = model.AddMember(QStringLiteral("B1"));

    struct Case
    {
        const char* notes;
        const char* expected;
    };
    const Case cases[] = {
        {"SEE ~SEASON~.", "SEE in autumn."},
        {"SEE ~season~.", "SEE ."},
        {"SEE ~NOWHERE~.", "SEE ."},
        {"SEE ~SEASON.", "SEE ~SEASON."},
        {"ALPHA ~FIRST~ BETA ~SECOND~ GAMMA", "ALPHA one\r\n BETA two GAMMA"},
        {"X ~MULTI~ Y", "X first\r\nsecond\r\nthird Y"},
        {"A\r\n\r\nB\r\n\r\n", "A\r\n \r\nB"},
        {"  A  \r\nB  ", "A\r\nB  "},
        {"top\r\n~FIRST~\r\nbottom", "top\r\none\r\nbottom"},
        {"", ""},
        {"\r\n  \r\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notes);
        EXPECT_EQ(member->GetDecodedNotes(QString::fromLatin1(c.notes)), QString::fromLatin1(c.expected));
    }

    auto outside = DorvCreate<MemberTestDesignMember>(nullptr);
    EXPECT_EQ(outside->GetDecodedNotes(QStringLiteral("SEE ~SEASON~.")), QStringLiteral("SEE ."));
}

// -------------------- Settings, copies and snapshots --------------------

TEST_F(MemberTest, CalculationTakesTheJobsModelSettings)
{
    job->materialCodeType = mct_NewZealand;
    job->allowableStress = 12.5;
    MemberTestDesignMember* member = model.AddMember(QStringLiteral("B1"));
    member->Calculate(true, true, nullptr, nullptr, false);
    EXPECT_EQ(member->GetmaterialCodeType(), mct_NewZealand);
    EXPECT_DOUBLE_EQ(member->GetallowableStress(), 12.5);

    auto outside = DorvCreate<MemberTestDesignMember>(nullptr);
    outside->Calculate(true, true, nullptr, nullptr, false);
    EXPECT_EQ(outside->GetmaterialCodeType(), mct_Australia);
}

// A member away from its defaults in every persistent field, in schedule 3 with a revision and an STD form.
MemberTestDesignMember* FillMember(MemberTestModel& model, MemberTestJob& job)
{
    while (model.schedules->count() < 3) {
        model.AddSchedule(QStringLiteral("S%1").arg(model.schedules->count() + 1));
    }
    MemberTestDesignMember* member = model.AddMember(QStringLiteral("B7"));
    member->Setdescription(QStringLiteral("Ridge beam"));
    member->Setnote(QStringLiteral("note one\r\nnote two"));
    member->SetmemberBitmap(QStringLiteral("b7.png"));
    member->SetprintToSched(false);
    member->SetprintToComps(false);
    member->SetshowWeights(true);
    member->SetshowMaterialCost(true);
    member->SetshowTreatmentCost(true);
    member->SetshowEmbodiedEnergy(true);
    member->Setlocked(true);
    member->SetmemberSchedule(model.schedules->GetItem(3));
    member->Setrevision(job.AddRevision(QStringLiteral("Rev %1").arg(job.revisions->count() + 1)));
    member->SetuserNameCreated(QStringLiteral("anna"));
    member->SetdateCreated(45100.5);
    member->SetinputIndex(9);
    member->GetSTDSelection()->CreateAndAddReportSTDSelection(QStringLiteral("Cover"), rt_Comp, false,
                                                              rt_Comp);
    return member;
}

TEST_F(MemberTest, PasteCopiesTheUsersDataAndTheMarkOnlyWhenAsked)
{
    MemberTestDesignMember* source = FillMember(model, *job);
    for (const bool copyName : {false, true}) {
        SCOPED_TRACE(copyName);
        auto target = DorvCreate<MemberTestDesignMember>(nullptr);
        target->SetmarkName(QStringLiteral("T1"));
        source->PastePropertiesTo(*target, copyName);
        EXPECT_EQ(target->GetmarkName(), copyName ? QStringLiteral("B7") : QStringLiteral("T1"));
        EXPECT_EQ(target->Getdescription(), source->Getdescription());
        EXPECT_EQ(target->Getnote(), source->Getnote());
        EXPECT_EQ(target->GetmemberBitmap(), source->GetmemberBitmap());
        EXPECT_FALSE(target->GetprintToSched());
        EXPECT_FALSE(target->GetprintToComps());
        EXPECT_TRUE(target->GetshowWeights());
        EXPECT_TRUE(target->GetshowMaterialCost());
        EXPECT_TRUE(target->GetshowTreatmentCost());
        EXPECT_TRUE(target->GetshowEmbodiedEnergy());
        EXPECT_TRUE(target->Getlocked());
        EXPECT_EQ(target->GetmemberScheduleIndex(), 3);
        EXPECT_EQ(target->GetsaveData().RevisionName, source->GetrevisionName());
        EXPECT_EQ(target->GetsourceMemberIndex(), -1);
        EXPECT_EQ(target->GetinputIndex(), 0) << "the creation order stays the target's";
        ASSERT_EQ(target->GetSTDSelection()->GetnumberOfReportSTDSelections(), 1);
        EXPECT_EQ(target->GetSTDSelection()->GetReportSTDSelection(1)->GetSTDFormName(),
                  QStringLiteral("Cover"));
        EXPECT_EQ(target->familyCodes, std::vector<int32_t>{1}) << "the description goes through its setter";
    }
}

TEST_F(MemberTest, SnapshotCarriesTheWholeRecordAndTheSelection)
{
    MemberTestDesignMember* member = FillMember(model, *job);
    member->SetcalculationStatus(cst_CalculationFailed);
    member->SetstatusType(mst_Recover);
    member->SetmarkNameR(QStringLiteral("R7"));
    member->SetcurrPrintToComps(true);
    model.StoreSaveData();

    std::unique_ptr<MemberTestDesignMember> copy = SnapshotRoundTrip(*member, false);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(DorvMemberSaveDataType::Fields().Same(copy->GetsaveData(), member->GetsaveData()));
    EXPECT_EQ(copy->GetmemberScheduleIndex(), 3);
    EXPECT_EQ(copy->GetcalculationStatus(), cst_CalculationFailed);
    ASSERT_EQ(copy->GetSTDSelection()->GetnumberOfReportSTDSelections(), 1);
    EXPECT_EQ(copy->GetSTDSelection()->Getparent(), copy.get());
}

TEST_F(MemberTest, SnapshotRecordOfAnotherSizeIsRefused)
{
    auto member = DorvCreate<MemberTestDesignMember>(nullptr);
    const QByteArray bytes = SnapshotOf(*member);
    const int32_t recordSize = DorvMemberSaveDataType::Fields().RecordSize();
    const qsizetype offset = bytes.size() - recordSize;
    ASSERT_EQ(Int32At(bytes, offset), recordSize);
    ExpectRecordSizeRefused(bytes, offset, recordSize - 1, QStringLiteral("DorvMemberClass"));
}

TEST_F(MemberTest, SelectionIsWrittenOnlyWhenItHoldsSomethingAndReadBack)
{
    MemberTestDesignMember* member = model.AddMember(QStringLiteral("B1"));
    EXPECT_FALSE(
        ElementNames(XmlOf(*member)).contains(QStringLiteral("DorvReportSTDSelectionCollectionClass")));

    member->GetSTDSelection()->CreateAndAddReportSTDSelection(QStringLiteral("Cover"), rt_Comp, false,
                                                              rt_Comp);
    const QStringList elements = ElementNames(XmlOf(*member));
    EXPECT_EQ(elements.value(1), QStringLiteral("DorvReportSTDSelectionCollectionClass"));
    std::unique_ptr<MemberTestDesignMember> copy = XmlRoundTrip(*member);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->GetSTDSelection()->GetnumberOfReportSTDSelections(), 1);
    EXPECT_EQ(copy->GetSTDSelection()->GetReportSTDSelection(1)->GetSTDFormName(), QStringLiteral("Cover"));
}

} // namespace
