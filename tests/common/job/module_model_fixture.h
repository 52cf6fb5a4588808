#pragma once

// A small module of the tests' own: a module model with its own data extension whose members are
// member-design marks, and a fixture that builds one mark by mark.

#include "base/dorv_exception.h"
#include "common/core/calculation_errors.h"
#include "common/core/object.h"
#include "common/job/common_base_model.h"
#include "common/job/member.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

class TestModuleMemberClass : public DorvMemberClass
{
public:
    static constexpr int32_t FailingValidationCode = 19;

    using DorvMemberClass::DorvMemberClass;

    // How often the model had the member drop its results and clear its references.
    int clearedResults = 0;
    int removedReferences = 0;
    // How often the member was told that the job's bolt or weld catalogue changed.
    int boltChanges = 0;
    int weldChanges = 0;

    // What a calculation of the member does: how often it ran, whether its validation fails (code 19,
    // taken out first as a validator does) and whether it raises.
    int calculations = 0;
    bool failsValidation = false;
    bool raises = false;

    MemberTypeSet GetPrimaryMemberType() const override { return mt_Comp; }
    void Calculate(bool /*full*/, bool /*validate*/, DorvProgressClass* /*progress*/,
                   const DorvSystemDataClass* /*systemData*/, bool /*showErrors*/) override
    {
        ++calculations;
        ValidationErrors().Exclude(FailingValidationCode);
        if (raises) {
            throw EDorvException(QStringLiteral("no section fits"));
        }
        if (failsValidation) {
            RecordValidationError(FailingValidationCode);
        }
        SetcalculationStatus(failsValidation ? cst_CalculationFailed : cst_CalculationPass);
    }
    void ClearUnusedResults() override { ++clearedResults; }
    void UpdateOnBoltDataChanged() override { ++boltChanges; }
    void UpdateOnWeldDataChanged() override { ++weldChanges; }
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
    // A module with schedules.
    void CreateDefaultSchedules(const DorvSystemDataClass* /*systemData*/) override
    {
        CreateAllAndDefaultSchedule(nullptr);
    }
    // The folders the common data were asked from, with the auto-save switch.
    QStringList commonDataLoads;
    void LoadCommonData(DorvObjectClass* /*parent*/, const QString& databasePath, bool autoSave, bool /*zip*/,
                        const DorvSystemDataClass* /*systemData*/, DorvProgressClass* /*progress*/) override
    {
        commonDataLoads << databasePath + (autoSave ? QStringLiteral(" auto") : QString());
    }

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
