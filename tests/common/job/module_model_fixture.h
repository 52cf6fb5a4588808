#pragma once

// A small module of the tests' own: a module model with its own data extension whose members are
// member-design marks, and a fixture that builds one mark by mark.

#include "common/core/object.h"
#include "common/job/common_base_model.h"
#include "common/job/member.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

class TestModuleMemberClass : public DorvMemberClass
{
public:
    using DorvMemberClass::DorvMemberClass;

    // How often the model had the member drop its results and clear its references.
    int clearedResults = 0;
    int removedReferences = 0;

    MemberTypeSet GetPrimaryMemberType() const override { return mt_Comp; }
    void ClearUnusedResults() override { ++clearedResults; }
    void RemoveReferences() override { ++removedReferences; }
};

class TestModuleModelClass : public DorvCommonBaseModelClass
{
public:
    using DorvCommonBaseModelClass::DorvCommonBaseModelClass;

    QString GetdataExtensionXML() const override { return QStringLiteral(".3TMD"); }
    bool GetuseMemberList() const override { return true; }
    DorvMemberClass* CreateAndAddMember(bool deleted) override
    {
        return AddCreatedMember(DorvCreate<TestModuleMemberClass>(this), deleted);
    }
    void GiveModelSettings() { SetmodelSystemData(DorvCreate<DorvCommonModelSystemDataClass>(this)); }

protected:
    void AfterCreate() override
    {
        DorvCommonBaseModelClass::AfterCreate();
        SetModelName(QStringLiteral("Comp"));
    }
};

class ModuleModelTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        DorvObjectClass::RegisterClass<TestModuleMemberClass>();
        DorvObjectClass::RegisterClass<TestModuleModelClass>();
    }

    std::unique_ptr<TestModuleModelClass> model = DorvCreate<TestModuleModelClass>(nullptr);

    // A new mark of `type` at the end of the member list, alternative of `source` when given.
    TestModuleMemberClass* Add(const QString& mark, MemberTypeSet type = mt_Comp,
                               DorvMemberClass* source = nullptr)
    {
        auto* member = static_cast<TestModuleMemberClass*>(model->CreateAndAddMember(false));
        member->SetmarkName(mark);
        member->SetmemberType(type);
        member->SetsourceMember(source);
        return member;
    }

    static QStringList Marks(const DorvMemberListClass& list)
    {
        QStringList marks;
        for (const DorvMemberClass* member : list) {
            marks << member->GetmarkName();
        }
        return marks;
    }
    QStringList Marks() const { return Marks(model->GetmemberList()); }
    QStringList DeletedMarks() const { return Marks(model->GetdeletedMemberList()); }
};
