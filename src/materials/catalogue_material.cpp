#include "materials/catalogue_material.h"

#include "common/core/field_table.h"
#include "common/core/load_expressions.h"
#include "common/core/text_helpers.h"
#include "common/core/user_messages.h"
#include "common/geometry/selectable_object.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

using SR = MaterialSizeFormatSaveDataType;
using SM = MaterialSizeFormatClass;
using R = DorvMaterialSaveDataType;
using M = DorvMaterialClass;

// clang-format off
const DorvFieldRow<SR> sizeFormatFields[] = {
    {"Code", nullptr, dfr_File, dcr_Setter, DorvField<&SR::Code, SR::CodeLength>(), dww_Always,
     DorvPasteBy<SM, &SM::Setcode, &SR::Code>()},
    {"Text", nullptr, dfr_File, dcr_Setter, DorvField<&SR::Text, SR::TextLength>(), dww_Always,
     DorvPasteBy<SM, &SM::Settext, &SR::Text>()},
    {"Apply", nullptr, dfr_File, dcr_Setter, DorvField<&SR::Apply>(), dww_Always,
     DorvPasteBy<SM, &SM::Setapply, &SR::Apply>()},
};

using DR = MaterialDataSetSaveDataType;
using DM = MaterialDataSetClass;

const DorvFieldRow<DR> dataSetFields[] = {
    {"MaterialName", nullptr, dfr_RunTime, dcr_Setter, DorvField<&DR::MaterialName, DR::NameLength>(),
     dww_Always, DorvPasteBy<DM, &DM::SetmaterialName, &DR::MaterialName>()},
    {"GradeName", nullptr, dfr_RunTime, dcr_Setter, DorvField<&DR::GradeName, DR::NameLength>(),
     dww_Always, DorvPasteBy<DM, &DM::SetgradeName, &DR::GradeName>()},
    {"DepthDimensionName", nullptr, dfr_RunTime, dcr_Setter, DorvField<&DR::DepthDimensionName, DR::NameLength>(),
     dww_Always, DorvPasteBy<DM, &DM::SetdepthDimensionName, &DR::DepthDimensionName>()},
    {"WidthDimensionName", nullptr, dfr_RunTime, dcr_Setter, DorvField<&DR::WidthDimensionName, DR::NameLength>(),
     dww_Always, DorvPasteBy<DM, &DM::SetwidthDimensionName, &DR::WidthDimensionName>()},
    {"MaterialCodeName", nullptr, dfr_RunTime, dcr_Setter, DorvField<&DR::MaterialCodeName, DR::NameLength>(),
     dww_Always, DorvPasteBy<DM, &DM::SetmaterialCodeName, &DR::MaterialCodeName>()},
    {"MaterialType", nullptr, dfr_RunTime, dcr_Copy, DorvField<&DR::MaterialType>()},
};

// A dynamic factor line: written when it differs from its default, pasted through its setter.
#define DORV_FACTOR(field, setter)                                                                          \
    {#field, nullptr, dfr_File, dcr_Setter, DorvField<&R::field>(), dww_NotDefault,                          \
     DorvPasteBy<M, &M::setter, &R::field>()}

// DynamicFactor6 is written whenever it differs from its default at all: a change of letter case alone is
// the user's edit too and must survive saving.
const DorvFieldRow<R> materialFields[] = {
    {"SortNumber", nullptr, dfr_File, dcr_Keep, DorvField<&R::SortNumber>(), dww_Always},
    {"Import", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::Import>()},
    DORV_FACTOR(CostPerTonne, SetcostPerTonne),
    DORV_FACTOR(EmbodiedEnergy, SetembodiedEnergy),
    DORV_FACTOR(DynamicFactor1, SetdynamicFactor1),
    DORV_FACTOR(DynamicFactor2, SetdynamicFactor2),
    DORV_FACTOR(DynamicFactor3, SetdynamicFactor3),
    DORV_FACTOR(DynamicFactor4, SetdynamicFactor4),
    DORV_FACTOR(DynamicFactor5, SetdynamicFactor5),
    {"DynamicFactor6", nullptr, dfr_File, dcr_Setter, DorvField<&R::DynamicFactor6, R::DynamicFactor6Length>(),
     dww_NotDefault, DorvPasteBy<M, &M::SetdynamicFactor6, &R::DynamicFactor6>()},
    DORV_FACTOR(DynamicFactor17, SetdynamicFactor17),
    DORV_FACTOR(DynamicFactor18, SetdynamicFactor18),
    DORV_FACTOR(KAmps, SetkAmps),
    DORV_FACTOR(KAmpc, SetkAmpc),
    DORV_FACTOR(ModifierCanti, SetmodifierCanti),
    DORV_FACTOR(ModifierSingle, SetmodifierSingle),
    DORV_FACTOR(ModifierOuter, SetmodifierOuter),
    DORV_FACTOR(ModifierInner, SetmodifierInner),
};
#undef DORV_FACTOR
// clang-format on

// The ranges of the numeric dynamic factors, in the order they are checked, with the words the user
// knows them by. The expression (DynamicFactor6) is checked after the fifth.
struct FactorRange
{
    double R::*field;
    double lower;
    double upper;
    const char* label;
};
constexpr std::array<FactorRange, 13> factorRanges{{
    {&R::DynamicFactor1, 0, 5, "Dynamics Factor 1"},
    {&R::DynamicFactor2, 0, 5, "Dynamics Factor 2"},
    {&R::DynamicFactor3, 0, 5, "Dynamics Factor 3"},
    {&R::DynamicFactor4, 0, 100000, "Min Dynamic Load Distribution"},
    {&R::DynamicFactor5, 0, 5, "Max Dynamic Load Distribution"},
    {&R::DynamicFactor17, 0, 2, "Single Span Shear amplitude"},
    {&R::DynamicFactor18, 0, 2, "Dynamic Factor 18"},
    {&R::KAmps, 0, 5, "Single Span Amplification Factor"},
    {&R::KAmpc, 0, 5, "Continuous Span Amplification factor"},
    {&R::ModifierCanti, 0.5, 5, "Cantilever Span length factor"},
    {&R::ModifierSingle, 0.5, 5, "Single Span length factor"},
    {&R::ModifierOuter, 0.5, 5, "End Span of a continuous member"},
    {&R::ModifierInner, 0.5, 5, "Internal Span of a continuous member"},
}};
constexpr size_t expressionCheckedBefore = 5;

QString RangeFault(const FactorRange& range, double value)
{
    if (value >= range.lower && value <= range.upper) {
        return {};
    }
    return QStringLiteral("The value for %1 must be between %2 and %3.")
        .arg(QLatin1StringView(range.label), QString::number(range.lower, 'g', 15),
             QString::number(range.upper, 'g', 15));
}

bool IsValidExpression(const QString& text)
{
    VariablesArray values;
    values.fill(1);
    return !EvaluateExpression(text, values, false, false).Error;
}

} // namespace

const DorvFieldTable<SR>& SR::Fields()
{
    static const DorvFieldTable<SR> table("MaterialSizeFormatClass", sizeFormatFields);
    return table;
}

const DorvFieldTable<DR>& DR::Fields()
{
    static const DorvFieldTable<DR> table("MaterialDataSetClass", dataSetFields);
    return table;
}

const DorvFieldTable<R>& R::Fields()
{
    static const DorvFieldTable<R> table("DorvMaterialClass", materialFields);
    return table;
}

// -------------------- Size format entry --------------------

void MaterialSizeFormatClass::Setcode(const QString& code)
{
    if (StoreCutText(data_.Code, code, SR::CodeLength)) {
        SetModified();
    }
}

void MaterialSizeFormatClass::Settext(const QString& text)
{
    if (StoreCutText(data_.Text, text, SR::TextLength)) {
        SetModified();
    }
}

void MaterialSizeFormatClass::Setapply(bool apply)
{
    if (apply != data_.Apply) {
        data_.Apply = apply;
        SetModified();
    }
}

// -------------------- Name set --------------------

namespace {

bool Filled(const QString& name)
{
    return !name.trimmed().isEmpty();
}

} // namespace

bool MaterialDataSetClass::GetisSet() const
{
    return Filled(data_.MaterialName) || Filled(data_.GradeName) || Filled(data_.DepthDimensionName) ||
           Filled(data_.WidthDimensionName) || Filled(data_.MaterialCodeName);
}

bool MaterialDataSetClass::IsSetFor(MDSTypeSet kind) const
{
    switch (kind) {
    case mds_TimberData:
        return GetisSet();
    case mds_SteelData:
    case mds_ConcreteData:
        return Filled(data_.MaterialName) || Filled(data_.MaterialCodeName) || Filled(data_.GradeName);
    }
    return false;
}

bool MaterialDataSetClass::IsSameAs(const MaterialDataSetClass& other, MDSTypeSet kind) const
{
    if (!IsSetFor(kind) || data_.MaterialType != other.data_.MaterialType) {
        return false;
    }
    const bool common = data_.MaterialName == other.data_.MaterialName &&
                        data_.MaterialCodeName == other.data_.MaterialCodeName &&
                        data_.GradeName == other.data_.GradeName;
    switch (kind) {
    case mds_TimberData:
        return common && data_.DepthDimensionName == other.data_.DepthDimensionName &&
               data_.WidthDimensionName == other.data_.WidthDimensionName;
    case mds_SteelData:
    case mds_ConcreteData:
        return common;
    }
    return false;
}

// -------------------- Material --------------------

const DorvOwnedParts<DorvMaterialClass>& DorvMaterialClass::Parts()
{
    static constexpr DorvOwnedPart<DorvMaterialClass> parts[] = {
        DorvOwnedItems<&DorvMaterialClass::sizeFormats_>("sizeFormats", dow_Always),
        DorvOwnedItems<&DorvMaterialClass::treatments_>("treatments", dow_Always),
        DorvOwnedItems<&DorvMaterialClass::revisions_>("revisions", dow_Always),
    };
    static constexpr DorvOwnedParts<DorvMaterialClass> table(parts);
    return table;
}

void DorvMaterialClass::SetdynamicFactor6(const QString& value)
{
    if (StoreCutText(data_.DynamicFactor6, value, Record::DynamicFactor6Length)) {
        SetModified();
    }
}

void DorvMaterialClass::SetDefaultDynamicFactors()
{
    const Record defaults;
    for (const FactorRange& range : factorRanges) {
        data_.*range.field = defaults.*range.field;
    }
    data_.DynamicFactor6 = defaults.DynamicFactor6;
}

MaterialSizeFormatClass* DorvMaterialClass::CreateAndAddMaterialSizeFormat()
{
    auto entry = DorvCreate<MaterialSizeFormatClass>(this);
    MaterialSizeFormatClass* added = entry.get();
    sizeFormats_->Add(std::move(entry));
    return added;
}

void DorvMaterialClass::MoveSizeFormat(const MaterialSizeFormatClass* entry, bool moveUp)
{
    const int index = sizeFormats_->IndexOf(entry);
    if (index > 0) {
        if (moveUp && index > 1) {
            sizeFormats_->Exchange(index, index - 1);
        } else if (!moveUp && index < sizeFormats_->count()) {
            sizeFormats_->Exchange(index, index + 1);
        }
    }
    SetModified();
}

QString DorvMaterialClass::GetdisplayFormat() const
{
    QString format;
    for (const MaterialSizeFormatClass* entry : *sizeFormats_) {
        if (!entry->Getapply()) {
            continue;
        }
        format += entry->Getcode() + u' ';
        if (!entry->Gettext().trimmed().isEmpty()) {
            format += entry->Gettext() + u' ';
        }
    }
    return format.trimmed();
}

TColor DorvMaterialClass::GetMaterialColor(const DorvSystemDataClass& systemData) const
{
    const FaceMaterialTypeSet type = GetfaceMaterialType();
    if (type == fmt_UseFaceColor || type == fmt_RestraintSupport) {
        return 0;
    }
    return MaterialKindColour(systemData, type, Getcolor());
}

DorvMaterialTreatmentClass* DorvMaterialClass::CreateAndAddTreatment()
{
    auto link = DorvCreate<DorvMaterialTreatmentClass>(this);
    DorvMaterialTreatmentClass* added = link.get();
    treatments_->Add(std::move(link));
    SetModified();
    return added;
}

void DorvMaterialClass::RemoveTreatment(DorvMaterialTreatmentClass* link)
{
    if (treatments_->Contains(link)) {
        treatments_->Remove(link);
    }
    SetModified();
}

DorvMaterialTreatmentClass* DorvMaterialClass::GetTreatmentByName(const QString& name) const
{
    for (DorvMaterialTreatmentClass* link : *treatments_) {
        if (link->Gettreatment() && link->GettreatmentName().compare(name, Qt::CaseInsensitive) == 0) {
            return link;
        }
    }
    return nullptr;
}

void DorvMaterialClass::FixUpTreatmentData()
{
    for (DorvMaterialTreatmentClass* link : *treatments_) {
        link->FixUp();
    }
}

void DorvMaterialClass::StoreSaveTreatmentData()
{
    for (DorvMaterialTreatmentClass* link : *treatments_) {
        link->StoreSaveTreatmentData();
    }
}

void DorvMaterialClass::RestoreItUndoRedoTreatments(DorvStream& stream)
{
    RestoreItUndoRedoList(*treatments_, stream);
}

void DorvMaterialClass::RestoreItUndoRedoList(DorvOwnedListBase& list, DorvStream& stream)
{
    list.Clear();
    RestoreItUndoRedoItems(stream);
    DoAfterRestoreItUndoRedo();
}

void DorvMaterialClass::UpdateTreatmentList()
{
    std::vector<const DorvMaterialTreatmentClass*> kept;
    if (const DorvTreatmentCatalogue* catalogue = GetParent<DorvTreatmentCatalogue>()) {
        for (DorvTreatmentClass* treatment : catalogue->GetCatalogueTreatments()) {
            DorvMaterialTreatmentClass* link = GetTreatmentByName(treatment->Getname());
            if (!link) {
                link = CreateAndAddTreatment();
                link->Settreatment(treatment);
                link->SetmaterialType(catalogue->GettreatmentKind());
            }
            kept.push_back(link);
        }
    }
    for (int index = treatments_->count(); index >= 1; --index) {
        DorvMaterialTreatmentClass* link = treatments_->GetItem(index);
        if (std::find(kept.begin(), kept.end(), link) == kept.end()) {
            RemoveTreatment(link);
        }
    }
}

// -------------------- Revisions --------------------

DorvRevisionClass* DorvMaterialClass::CreateAndAddRevision()
{
    auto revision = DorvCreate<DorvRevisionClass>(this);
    DorvRevisionClass* added = revision.get();
    added->Setnumber(revisions_->Add(std::move(revision)));
    SetModified();
    return added;
}

void DorvMaterialClass::RemoveRevision(DorvRevisionClass* revision)
{
    if (revisions_->Contains(revision)) {
        revisions_->Remove(revision);
        revisions_->RenumberItems();
    }
    SetModified();
}

bool DorvMaterialClass::RevisionNameAlreadyExists(const QString& name, const DorvRevisionClass* except) const
{
    for (const DorvRevisionClass* revision : *revisions_) {
        if (revision != except && revision->Getname().compare(name, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

QString DorvMaterialClass::GetNextRevisionName(const QString& name) const
{
    for (int number = 1;; ++number) {
        const QString candidate = name + u'_' + QString::number(number);
        if (!RevisionNameAlreadyExists(candidate, nullptr)) {
            return candidate;
        }
    }
}

void DorvMaterialClass::RestoreItUndoRedoRevisions(DorvStream& stream)
{
    RestoreItUndoRedoList(*revisions_, stream);
}

QString DorvMaterialClass::DynamicFactorsFault() const
{
    for (size_t i = 0; i < factorRanges.size(); ++i) {
        if (i == expressionCheckedBefore && !IsValidExpression(data_.DynamicFactor6)) {
            return QStringLiteral("The value for Max Load Distribution factor is NOT a valid equation.");
        }
        QString fault = RangeFault(factorRanges[i], data_.*factorRanges[i].field);
        if (!fault.isEmpty()) {
            return fault;
        }
    }
    return {};
}

bool DorvMaterialClass::ValidateDynamicFactors(bool showError) const
{
    const QString fault = DynamicFactorsFault();
    if (fault.isEmpty()) {
        return true;
    }
    if (showError) {
        ShowDorvMessage(Getname() + QStringLiteral(" - dynamic factors - ") + fault, mtError);
    }
    return false;
}

void DorvMaterialClass::CreateLists()
{
    Declared::CreateLists();
    sizeFormats_ = std::make_unique<MaterialSizeFormatListClass>(this);
    treatments_ = std::make_unique<DorvMaterialTreatmentListClass>(this);
    revisions_ = std::make_unique<DorvRevisionListClass>(this);
}

void DorvMaterialClass::ClearLists()
{
    Declared::ClearLists();
    if (sizeFormats_) {
        sizeFormats_->Clear();
    }
}

void DorvMaterialClass::RenumberComponents()
{
    Declared::RenumberComponents();
    treatments_->RenumberItems();
    // The revisions too, so that their numbers hold after a removal or an undo.
    revisions_->RenumberItems();
}

void DorvMaterialClass::FixUp()
{
    Declared::FixUp();
    if (sizeFormats_->isEmpty()) {
        SetDefaultSizeFormatList();
    }
    FixUpTreatmentData();
}

void DorvMaterialClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    Declared::PastePropertiesTo(target, copyName);
    if (auto* material = dynamic_cast<DorvMaterialClass*>(&target)) {
        PasteSizeFormatsTo(*material);
    }
}

void DorvMaterialClass::PastePropertiesToImport(DorvMaterialClass& target, bool copyName)
{
    if (copyName) {
        target.Setname(Getname());
    }
    PasteFields(target);
    PasteSizeFormatsTo(target);
}

void DorvMaterialClass::PasteSizeFormatsTo(DorvMaterialClass& material)
{
    material.ClearSizeFormatLists();
    for (MaterialSizeFormatClass* entry : *sizeFormats_) {
        entry->PastePropertiesTo(*material.CreateAndAddMaterialSizeFormat(), true);
    }
}
