#include "materials/treatments.h"

#include "common/core/field_table.h"
#include "common/core/text_helpers.h"

namespace {

using TR = DorvTreatmentSaveDataType;
using TM = DorvTreatmentClass;

// The description as its attribute holds it: line breaks as "@&", with no break left at the end when the
// text ends in a blank line, which the description shown to the user drops anyway.
QString DescriptionAttribute(const QString& description)
{
    QString encoded = EncodeLineBreaks(description);
    if (encoded.endsWith(QStringLiteral("@&"))) {
        encoded.chop(2);
    }
    return EscapeXmlText(encoded);
}

DorvFieldOps<TR> DescriptionField()
{
    DorvFieldOps<TR> ops = DorvField<&TR::Description, TR::DescriptionLength>(DorvMultiLineTextField{});
    ops.toText = [](const TR& record) { return DescriptionAttribute(record.Description); };
    ops.put = [](const TR& record, DorvXmlAttributes& attributes, const QString& name) {
        attributes.setAttribute(name, DescriptionAttribute(record.Description));
    };
    return ops;
}

// clang-format off
const DorvFieldRow<TR> treatmentFields[] = {
    {"Description", nullptr, dfr_File, dcr_Setter,
     DescriptionField(), dww_NotDefault,
     DorvPasteBy<TM, &TM::Setdescription, &TR::Description>()},
    {"CostPerMeter", nullptr, dfr_File, dcr_Setter, DorvField<&TR::CostPerMeter>(), dww_NotDefault,
     DorvPasteBy<TM, &TM::SetcostPerMeter, &TR::CostPerMeter>()},
    {"CostPerMeter2", nullptr, dfr_File, dcr_Setter, DorvField<&TR::CostPerMeter2>(), dww_NotDefault,
     DorvPasteBy<TM, &TM::SetcostPerMeter2, &TR::CostPerMeter2>()},
    {"CostPerMeter3", nullptr, dfr_File, dcr_Setter, DorvField<&TR::CostPerMeter3>(), dww_NotDefault,
     DorvPasteBy<TM, &TM::SetcostPerMeter3, &TR::CostPerMeter3>()},
    {"CostPerTonne", nullptr, dfr_File, dcr_Setter, DorvField<&TR::CostPerTonne>(), dww_NotDefault,
     DorvPasteBy<TM, &TM::SetcostPerTonne, &TR::CostPerTonne>()},
};

using LR = DorvMaterialTreatmentSaveDataType;
using LM = DorvMaterialTreatmentClass;

const DorvFieldRow<LR> linkFields[] = {
    {"TreatmentName", nullptr, dfr_File, dcr_Special, DorvField<&LR::TreatmentName, LR::NameLength>(),
     dww_NotDefault},
    {"ToApply", nullptr, dfr_File, dcr_Setter, DorvField<&LR::ToApply>(), dww_NotDefault,
     DorvPasteBy<LM, &LM::SettoApply, &LR::ToApply>()},
    {"MaterialType", nullptr, dfr_File, dcr_Setter, DorvField<&LR::MaterialType>(), dww_NotDefault,
     DorvPasteBy<LM, &LM::SetmaterialType, &LR::MaterialType>()},
};
// clang-format on

} // namespace

const DorvFieldTable<TR>& TR::Fields()
{
    static const DorvFieldTable<TR> table("DorvTreatmentClass", treatmentFields);
    return table;
}

const DorvFieldTable<LR>& LR::Fields()
{
    static const DorvFieldTable<LR> table("DorvMaterialTreatmentClass", linkFields);
    return table;
}

// -------------------- Treatment --------------------

void DorvTreatmentClass::Setdescription(const QString& description)
{
    if (StoreCutText(data_.Description, description, Record::DescriptionLength)) {
        SetModified();
    }
}

void DorvTreatmentClass::SetCost(double Record::*field, double value)
{
    if (!field_table_detail::Same(data_.*field, value)) {
        data_.*field = value;
        SetModified();
    }
}

QString DorvTreatmentClass::GetDecodedDescription() const
{
    return DescriptionForDisplay(data_.Description);
}

// -------------------- Link --------------------

void DorvMaterialTreatmentClass::Settreatment(DorvTreatmentClass* treatment)
{
    if (treatment == treatment_.Get()) {
        return;
    }
    treatment_.Set(treatment);
    data_.TreatmentName = treatment ? treatment->Getname().left(Record::NameLength) : QString();
    SetModified();
}

QString DorvMaterialTreatmentClass::GettreatmentName() const
{
    return treatment_ ? treatment_->Getname() : QString();
}

void DorvMaterialTreatmentClass::SettoApply(bool value)
{
    if (value != data_.ToApply) {
        data_.ToApply = value;
        SetModified();
    }
}

void DorvMaterialTreatmentClass::SetmaterialType(SpanMaterialTypeSet type)
{
    if (type != data_.MaterialType) {
        data_.MaterialType = type;
        SetModified();
    }
}

void DorvMaterialTreatmentClass::StoreSaveData()
{
    Declared::StoreSaveData();
    if (treatment_) {
        data_.TreatmentName = treatment_->Getname().left(Record::NameLength);
    }
}

const DorvTreatmentLibrary* DorvMaterialTreatmentClass::GetTreatmentLibrary() const
{
    return GetParent<DorvTreatmentLibrary>();
}

void DorvMaterialTreatmentClass::FixUp()
{
    Declared::FixUp();
    const DorvTreatmentLibrary* library = GetTreatmentLibrary();
    treatment_.Set(library ? library->FindTreatment(data_.MaterialType, data_.TreatmentName) : nullptr);
}

void DorvMaterialTreatmentClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    Declared::PastePropertiesTo(target, copyName);
    if (auto* link = dynamic_cast<DorvMaterialTreatmentClass*>(&target)) {
        link->data_.TreatmentName =
            treatment_ ? GettreatmentName().left(Record::NameLength) : data_.TreatmentName;
    }
}

const DorvTreatmentLibrary* DorvMaterialDataTreatmentClass::GetTreatmentLibrary() const
{
    const auto* materialData = GetParent<DorvTreatmentLibraryHolder>();
    return materialData ? materialData->GetmaterialCollection() : nullptr;
}
