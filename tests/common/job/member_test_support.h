#pragma once

// Small stand-ins written for the member and schedule tests: a job that names its user, its revisions and
// its model settings; a module model that keeps members, deleted members, schedules and standard notes;
// and a member-design member that records what its family is told.

#include <gtest/gtest.h>

#include "common/core/dorv_stream.h"
#include "common/core/object.h"
#include "common/core/object_list.h"
#include "common/core/xml_writer.h"
#include "common/job/member.h"
#include "common/job/member_schedule.h"

#include <QMap>
#include <QString>

#include <memory>
#include <vector>

// A text of `length` characters whose every position differs from its neighbours, so that a cut in the
// wrong place shows.
inline QString LongText(int length)
{
    QString text;
    for (int i = 0; i < length; ++i) {
        text += QChar(u'A' + i % 26);
    }
    return text;
}

// A member of the member-design kind: primary type mt_Comp. It records the codes its family is told.
class MemberTestDesignMember : public DorvMemberClass
{
public:
    using DorvMemberClass::DorvMemberClass;

    std::vector<int32_t> familyCodes;

    MemberTypeSet GetPrimaryMemberType() const override { return mt_Comp; }
    void UpdateAlternativeProperties(int32_t code) override { familyCodes.push_back(code); }
};

// A revision of the job: its name is the revision name.
class MemberTestRevision : public DorvObjectClass
{
public:
    using DorvObjectClass::DorvObjectClass;
};

// The module model: members, deleted members and schedules in owned lists, numbered by position;
// deleted members (TemporaryDeleted) go back to the deleted list when read.
class MemberTestModel : public DorvObjectClass, public DorvMemberOwnerModel
{
public:
    using DorvObjectClass::DorvObjectClass;

    std::unique_ptr<DorvMemberListClass> members;
    std::unique_ptr<DorvMemberListClass> deletedMembers;
    std::unique_ptr<DorvMemberScheduleListClass> schedules;
    QMap<QString, QString> standardNotes;

    MemberTestDesignMember* AddMember(const QString& mark, MemberTypeSet type = mt_Comp,
                                      DorvMemberClass* source = nullptr)
    {
        return AddTo(*members, mark, type, source);
    }
    MemberTestDesignMember* AddDeletedMember(const QString& mark, MemberTypeSet type = mt_Comp,
                                             DorvMemberClass* source = nullptr)
    {
        MemberTestDesignMember* member = AddTo(*deletedMembers, mark, type, source);
        member->SettemporaryDeleted(true);
        return member;
    }
    DorvMemberScheduleClass* AddSchedule(const QString& name)
    {
        auto schedule = DorvCreate<DorvMemberScheduleClass>(this);
        schedule->Setname(name);
        DorvMemberScheduleClass* raw = schedule.get();
        schedules->Add(std::move(schedule));
        schedules->RenumberItems();
        return raw;
    }

    const DorvMemberListClass& GetmemberList() const override { return *members; }
    const DorvMemberListClass& GetdeletedMemberList() const override { return *deletedMembers; }
    int GetnumberOfMemberSchedules() const override { return schedules->count(); }
    DorvMemberScheduleClass* GetMemberSchedule(int index) const override
    {
        return index >= 1 && index <= schedules->count() ? schedules->GetItem(index) : nullptr;
    }
    QString GetStandardNoteText(const QString& name) const override { return standardNotes.value(name); }

    void CreateLists() override
    {
        DorvObjectClass::CreateLists();
        members = std::make_unique<DorvMemberListClass>(this);
        deletedMembers = std::make_unique<DorvMemberListClass>(this);
        schedules = std::make_unique<DorvMemberScheduleListClass>(this);
    }
    void RenumberComponents() override
    {
        members->RenumberItems();
        deletedMembers->RenumberItems();
        schedules->RenumberItems();
    }
    void FixUp() override
    {
        RenumberComponents();
        for (const DorvMemberListClass* list : {members.get(), deletedMembers.get()}) {
            for (DorvMemberClass* member : *list) {
                member->FixUp();
            }
        }
    }
    void StoreSaveData() override
    {
        RenumberComponents();
        for (const DorvMemberListClass* list : {members.get(), deletedMembers.get()}) {
            for (DorvMemberClass* member : *list) {
                member->StoreSaveData();
            }
        }
    }
    void SaveObjects(DorvStream& stream) override
    {
        for (DorvObjectClass* item : AllChildren()) {
            item->SaveIt(stream);
        }
        DorvObjectClass::SaveObjects(stream);
    }
    void SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress) override
    {
        DorvObjectClass::SaveXMLObjects(writer, progress);
        for (DorvObjectClass* item : AllChildren()) {
            item->SaveToXML(writer);
        }
    }
    void RestoreObject(std::unique_ptr<DorvObjectClass> object) override
    {
        if (auto* member = dynamic_cast<DorvMemberClass*>(object.get())) {
            DorvMemberListClass& list = member->GettemporaryDeleted() ? *deletedMembers : *members;
            list.TakeIfOfClass(object);
        } else if (!schedules->TakeIfOfClass(object)) {
            DorvObjectClass::RestoreObject(std::move(object));
        }
    }

private:
    MemberTestDesignMember* AddTo(DorvMemberListClass& list, const QString& mark, MemberTypeSet type,
                                  DorvMemberClass* source)
    {
        auto member = DorvCreate<MemberTestDesignMember>(this);
        member->SetmarkName(mark);
        member->SetmemberType(type);
        member->SetsourceMember(source);
        MemberTestDesignMember* raw = member.get();
        list.Add(std::move(member));
        list.RenumberItems();
        return raw;
    }
    std::vector<DorvObjectClass*> AllChildren() const
    {
        std::vector<DorvObjectClass*> children;
        for (DorvObjectClass* schedule : *schedules) {
            children.push_back(schedule);
        }
        for (const DorvMemberListClass* list : {members.get(), deletedMembers.get()}) {
            for (DorvObjectClass* member : *list) {
                children.push_back(member);
            }
        }
        return children;
    }
};

// The job above a module model: its user, its revisions and its model settings.
class MemberTestJob : public DorvObjectClass, public DorvMemberJobModel
{
public:
    using DorvObjectClass::DorvObjectClass;

    QString userName = QStringLiteral("JOB USER");
    MaterialCodeTypeSet materialCodeType = mct_Australia;
    double allowableStress = 0;
    std::unique_ptr<DorvOwnedList<MemberTestRevision>> revisions;
    std::unique_ptr<MemberTestModel> model;

    MemberTestRevision* AddRevision(const QString& name)
    {
        auto revision = DorvCreate<MemberTestRevision>(this);
        revision->Setname(name);
        MemberTestRevision* raw = revision.get();
        revisions->Add(std::move(revision));
        return raw;
    }

    QString GetcurrentUserName() const override { return userName; }
    DorvObjectClass* GetRevisionByName(const QString& name) const override
    {
        for (MemberTestRevision* revision : *revisions) {
            if (revision->Getname() == name) {
                return revision;
            }
        }
        return nullptr;
    }
    MaterialCodeTypeSet GetmodelMaterialCodeType() const override { return materialCodeType; }
    double GetmodelAllowableStress() const override { return allowableStress; }

    void CreateLists() override
    {
        DorvObjectClass::CreateLists();
        revisions = std::make_unique<DorvOwnedList<MemberTestRevision>>(this);
    }
    void AfterCreate() override { model = DorvCreate<MemberTestModel>(this); }
};

inline void RegisterMemberTestClasses()
{
    static const bool registered = [] {
        DorvObjectClass::RegisterClass<MemberTestDesignMember>();
        DorvObjectClass::RegisterClass<MemberTestRevision>();
        DorvObjectClass::RegisterClass<MemberTestModel>();
        DorvObjectClass::RegisterClass<MemberTestJob>();
        return true;
    }();
    (void)registered;
}

// A job with its module model, the test classes registered.
class MemberTestFixture : public ::testing::Test
{
protected:
    void SetUp() override { RegisterMemberTestClasses(); }

    std::unique_ptr<MemberTestJob> job = DorvCreate<MemberTestJob>(nullptr);
    MemberTestModel& model = *job->model;
};
