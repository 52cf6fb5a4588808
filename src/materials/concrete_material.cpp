#include "materials/concrete_material.h"

#include "common/core/calculation_errors.h"
#include "common/core/field_table.h"
#include "common/core/natural_sort.h"
#include "common/core/xml_values.h"
#include "materials/concrete_shapes.h"

#include <QStringView>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

// -------------------- Size classes by family --------------------

namespace {

using SizeFactories = std::array<ConcreteSizeFactory, ct_NotDef + 1>;

SizeFactories& Factories()
{
    static SizeFactories factories = [] {
        SizeFactories made;
        made.fill(&DorvCreateConcreteSize<ConcreteMaterialSizeClass>);
        made[ct_EA] = &DorvCreateConcreteSize<ConcreteMaterialEqualAnglesSizeClass>;
        made[ct_UB] = &DorvCreateConcreteSize<ConcreteMaterialUniversalBeamSizeClass>;
        made[ct_CH] = &DorvCreateConcreteSize<ConcreteMaterialChannelsSizeClass>;
        made[ct_CHS] = &DorvCreateConcreteSize<ConcreteMaterialCirculiarHollowSectionSizeClass>;
        made[ct_RHS] = &DorvCreateConcreteSize<ConcreteMaterialRectangularHollowSectionSizeClass>;
        made[ct_SHS] = &DorvCreateConcreteSize<ConcreteMaterialSquareHollowSectionSizeClass>;
        made[ct_IT] = &DorvCreateConcreteSize<ConcreteMaterialInvertTSizeClass>;
        made[ct_UA] = &DorvCreateConcreteSize<ConcreteMaterialUnEqualAnglesSizeClass>;
        made[ct_MSF] = &DorvCreateConcreteSize<ConcreteMaterialMildFlatPlateSizeClass>;
        made[ct_TFB] = &DorvCreateConcreteSize<ConcreteMaterialTaperedFlangeBeamSizeClass>;
        return made;
    }();
    return factories;
}

} // namespace

ConcreteSizeFactory RegisterConcreteSizeFactory(ConcreteType family, ConcreteSizeFactory factory)
{
    if (family > ct_NotDef || !factory) {
        return nullptr;
    }
    return std::exchange(Factories()[family], factory);
}

std::unique_ptr<ConcreteMaterialSizeClass> CreateConcreteMaterialSize(ConcreteType family,
                                                                      DorvObjectClass* parent)
{
    const ConcreteType known = family <= ct_NotDef ? family : ct_NotDef;
    return Factories()[known](parent);
}

// -------------------- Fields --------------------

namespace {

using R = ConcreteMaterialSaveDataType;

// Every field is written; the paste is the material's own (the family goes through its setter before the
// sizes are made).
const DorvFieldRow<R> concreteMaterialFields[] = {
    {"TypeOfConcrete", nullptr, dfr_File, dcr_Keep, DorvField<&R::TypeOfConcrete>(), dww_Always},
    {"DefaultConcreteMaterialSizeName", nullptr, dfr_File, dcr_Keep,
     DorvField<&R::DefaultConcreteMaterialSizeName, R::NameLength>(), dww_Always},
    {"CurrentConcreteMaterialSizeName", nullptr, dfr_File, dcr_Keep,
     DorvField<&R::CurrentConcreteMaterialSizeName, R::NameLength>(), dww_Always},
    {"DisplayMaterialSizeInOrder", nullptr, dfr_File, dcr_Keep, DorvField<&R::DisplayMaterialSizeInOrder>(),
     dww_Always},
};

// The sort keys of SortSizes from order 2 on, two orders each (ascending, then descending).
using SizeKey = double (ConcreteMaterialSizeClass::*)() const;
constexpr std::array<SizeKey, 31> sizeSortKeys{
    &ConcreteMaterialSizeClass::Getdepth,   &ConcreteMaterialSizeClass::Getwidth,
    &ConcreteMaterialSizeClass::Getd,       &ConcreteMaterialSizeClass::Getsp1,
    &ConcreteMaterialSizeClass::Getmass,    &ConcreteMaterialSizeClass::Getflange_thk,
    &ConcreteMaterialSizeClass::Getweb_thk, &ConcreteMaterialSizeClass::Getymod,
    &ConcreteMaterialSizeClass::Getcsa,     &ConcreteMaterialSizeClass::Getcost,
    &ConcreteMaterialSizeClass::GetIxx,     &ConcreteMaterialSizeClass::GetZxx,
    &ConcreteMaterialSizeClass::GetSxx,     &ConcreteMaterialSizeClass::GetRxx,
    &ConcreteMaterialSizeClass::GetCx,      &ConcreteMaterialSizeClass::GetIyy,
    &ConcreteMaterialSizeClass::GetZyy,     &ConcreteMaterialSizeClass::GetSyy,
    &ConcreteMaterialSizeClass::GetRyy,     &ConcreteMaterialSizeClass::GetCy,
    &ConcreteMaterialSizeClass::GetJxy,     &ConcreteMaterialSizeClass::GetIw,
    &ConcreteMaterialSizeClass::GetZmax,    &ConcreteMaterialSizeClass::GetZmin,
    &ConcreteMaterialSizeClass::GetRw,      &ConcreteMaterialSizeClass::GetRo,
    &ConcreteMaterialSizeClass::Getd1,      &ConcreteMaterialSizeClass::GetXs,
    &ConcreteMaterialSizeClass::GetAesa,    &ConcreteMaterialSizeClass::GetGJf,
    &ConcreteMaterialSizeClass::GetAe,
};

} // namespace

const DorvFieldTable<R>& R::Fields()
{
    static const DorvFieldTable<R> table("ConcreteMaterialClass", concreteMaterialFields);
    return table;
}

// -------------------- Natural name order --------------------

bool NameOrderedBefore(const QString& a, const QString& b, bool descending)
{
    if (a == b) {
        return false;
    }
    const bool after = MarkNameGreater(a, b);
    return descending ? after : !after;
}

// -------------------- Material --------------------

const DorvOwnedParts<ConcreteMaterialClass>& ConcreteMaterialClass::Parts()
{
    static constexpr DorvOwnedPart<ConcreteMaterialClass> parts[] = {
        DorvOwnedItems<&ConcreteMaterialClass::sizes_>("sizes", dow_Always),
    };
    static constexpr DorvOwnedParts<ConcreteMaterialClass> table(parts, dpl_BeforeBase);
    return table;
}

std::unique_ptr<ConcreteMaterialClass> ConcreteMaterialClass::CreateMaterial(DorvObjectClass* parent)
{
    // Made here, not in the construction, which the file reader shares: a read material brings its own.
    auto material = DorvCreate<ConcreteMaterialClass>(parent);
    material->SetDefaultSizeFormatList();
    material->data_.DisplayMaterialSizeInOrder = 0;
    return material;
}

void ConcreteMaterialClass::CreateLists()
{
    Declared::CreateLists();
    defaultSize_.Clear();
    currentSize_.Clear();
    sizes_ = std::make_unique<ConcreteMaterialSizeListClass>(this);
}

void ConcreteMaterialClass::ClearLists()
{
    Declared::ClearLists();
    defaultSize_.Clear();
    currentSize_.Clear();
    if (sizes_) {
        sizes_->Clear();
    }
}

void ConcreteMaterialClass::SettypeOfConcrete(ConcreteType family)
{
    if (family == data_.TypeOfConcrete) {
        return;
    }
    data_.TypeOfConcrete = family;
    ClearSizeFormatLists();
    SetDefaultSizeFormatList();
    SetModified();
}

void ConcreteMaterialClass::SetdisplaySizeInOrder(int32_t order)
{
    if (order != data_.DisplayMaterialSizeInOrder) {
        data_.DisplayMaterialSizeInOrder = order;
        SetModified();
    }
}

void ConcreteMaterialClass::SetDefaultSizeFormatList()
{
    Declared::SetDefaultSizeFormatList();
    static constexpr std::array<std::array<const char*, 2>, 3> defaults{{
        {"Size", "<SIZE>"},
        {"Grade", "<GRADE>"},
        {"Material name", "<MATERIAL_NAME>"},
    }};
    for (const auto& [name, code] : defaults) {
        MaterialSizeFormatClass* entry = CreateAndAddMaterialSizeFormat();
        entry->Setname(QString::fromLatin1(name));
        entry->Setcode(QString::fromLatin1(code));
    }
}

ConcreteMaterialSizeClass* ConcreteMaterialClass::GetdefaultSize() const
{
    if (defaultSize_.Get()) {
        return defaultSize_.Get();
    }
    return sizes_->isEmpty() ? nullptr : sizes_->GetItem(1);
}

void ConcreteMaterialClass::SetdefaultSize(ConcreteMaterialSizeClass* size)
{
    if (size != defaultSize_.Get()) {
        defaultSize_.Set(size);
        SetModified();
    }
}

ConcreteMaterialSizeClass* ConcreteMaterialClass::CreateAndAddSize()
{
    std::unique_ptr<ConcreteMaterialSizeClass> size = CreateConcreteMaterialSize(data_.TypeOfConcrete, this);
    ConcreteMaterialSizeClass* added = size.get();
    sizes_->Add(std::move(size));
    SetModified();
    return added;
}

void ConcreteMaterialClass::UpdateSizes()
{
    std::vector<std::unique_ptr<ConcreteMaterialSizeClass>> remade;
    for (ConcreteMaterialSizeClass* size : *sizes_) {
        std::unique_ptr<ConcreteMaterialSizeClass> made =
            CreateConcreteMaterialSize(data_.TypeOfConcrete, this);
        size->PastePropertiesTo(*made, true);
        remade.push_back(std::move(made));
    }
    sizes_->Clear();
    for (std::unique_ptr<ConcreteMaterialSizeClass>& size : remade) {
        sizes_->Add(std::move(size));
    }
}

void ConcreteMaterialClass::RemoveSize(ConcreteMaterialSizeClass* size)
{
    if (sizes_->Contains(size)) {
        sizes_->Remove(size);
    }
    SetModified();
}

ConcreteMaterialSizeClass* ConcreteMaterialClass::GetSizeByName(const QString& name) const
{
    for (ConcreteMaterialSizeClass* size : *sizes_) {
        if (size->Getname().compare(name, Qt::CaseInsensitive) == 0) {
            return size;
        }
    }
    return nullptr;
}

ConcreteMaterialSizeClass* ConcreteMaterialClass::GetNextSize(const ConcreteMaterialSizeClass* size) const
{
    const int index = sizes_->IndexOf(size);
    return index > 0 && index < sizes_->count() ? sizes_->GetItem(index + 1) : nullptr;
}

bool ConcreteMaterialClass::SizeNameAlreadyExists(const QString& name,
                                                  const ConcreteMaterialSizeClass* except) const
{
    for (const ConcreteMaterialSizeClass* size : *sizes_) {
        if (size != except && size->Getname() == name) {
            return true;
        }
    }
    return false;
}

ConcreteMaterialSizeClass* ConcreteMaterialClass::GetClosestSize(double depth) const
{
    double best = 10000;
    ConcreteMaterialSizeClass* closest = nullptr;
    for (ConcreteMaterialSizeClass* size : *sizes_) {
        const double distance = std::abs(size->Getdepth() - depth);
        if (distance < best) {
            best = distance;
            closest = size;
        }
    }
    return closest;
}

void ConcreteMaterialClass::SortSizes(int order)
{
    const auto asSize = [](const DorvObjectClass* item) {
        return static_cast<const ConcreteMaterialSizeClass*>(item);
    };
    if (order == SortByActualSize) {
        sizes_->Sort([&](const DorvObjectClass* a, const DorvObjectClass* b) {
            const ConcreteMaterialSizeClass* sa = asSize(a);
            const ConcreteMaterialSizeClass* sb = asSize(b);
            if (sa->GetactualDepth() != sb->GetactualDepth()) {
                return sa->GetactualDepth() < sb->GetactualDepth();
            }
            return sa->GetactualWidth() < sb->GetactualWidth();
        });
        return;
    }
    if (order < 0 || order >= 2 * static_cast<int>(sizeSortKeys.size() + 1)) {
        return;
    }
    const bool descending = order % 2 == 1;
    if (order < 2) {
        sizes_->Sort([&](const DorvObjectClass* a, const DorvObjectClass* b) {
            return NameOrderedBefore(a->Getname(), b->Getname(), descending);
        });
        return;
    }
    const SizeKey key = sizeSortKeys[static_cast<size_t>(order / 2 - 1)];
    sizes_->Sort([&](const DorvObjectClass* a, const DorvObjectClass* b) {
        const double ka = (asSize(a)->*key)();
        const double kb = (asSize(b)->*key)();
        return descending ? kb < ka : ka < kb;
    });
}

bool ConcreteMaterialClass::ValidateAllData(bool showError)
{
    for (ConcreteMaterialSizeClass* size : *sizes_) {
        if (!size->ValidateAllData(showError)) {
            return false;
        }
    }
    return true;
}

bool ConcreteMaterialClass::ValidateDynamicFactors(bool /*showError*/) const
{
    ValidationErrors().Exclude(DynamicFactorsValidationCode);
    const bool valid = Declared::ValidateDynamicFactors(false);
    if (!valid) {
        RecordValidationError(DynamicFactorsValidationCode);
    }
    return valid;
}

void ConcreteMaterialClass::ResetImportFlag(ResetImportFlagTypeSet kind, bool state)
{
    if (kind != rift_All && kind != rift_Size) {
        return;
    }
    for (ConcreteMaterialSizeClass* size : *sizes_) {
        size->Setimport(state);
    }
}

void ConcreteMaterialClass::StoreSaveData()
{
    Declared::StoreSaveData();
    if (ConcreteMaterialSizeClass* size = defaultSize_.Get()) {
        data_.DefaultConcreteMaterialSizeName = size->Getname().left(Record::NameLength);
    }
    if (ConcreteMaterialSizeClass* size = currentSize_.Get()) {
        data_.CurrentConcreteMaterialSizeName = size->Getname().left(Record::NameLength);
    }
}

void ConcreteMaterialClass::RestoreAttribute(const QString& name, const QString& value)
{
    // A family this program does not know (a newer program's) is read as none: its sizes draw nothing
    // rather than as some other family's shape.
    if (SameXmlName(name, QLatin1StringView("TypeOfConcrete")) && !EnumFromName<ConcreteType>(value)) {
        data_.TypeOfConcrete = ct_NotDef;
        return;
    }
    Declared::RestoreAttribute(name, value);
}

void ConcreteMaterialClass::RenumberComponents()
{
    Declared::RenumberComponents();
    sizes_->RenumberItems();
    for (ConcreteMaterialSizeClass* size : *sizes_) {
        size->RenumberComponents();
    }
}

void ConcreteMaterialClass::FixUp()
{
    Declared::FixUp();
    for (ConcreteMaterialSizeClass* size : *sizes_) {
        size->FixUp();
    }
    defaultSize_.Set(GetSizeByName(data_.DefaultConcreteMaterialSizeName));
    currentSize_.Set(GetSizeByName(data_.CurrentConcreteMaterialSizeName));
}

void ConcreteMaterialClass::PasteOwnFieldsTo(ConcreteMaterialClass& target)
{
    StoreSaveData();
    target.data_.DefaultConcreteMaterialSizeName = data_.DefaultConcreteMaterialSizeName;
    target.data_.CurrentConcreteMaterialSizeName = data_.CurrentConcreteMaterialSizeName;
    target.SettypeOfConcrete(data_.TypeOfConcrete);
}

void ConcreteMaterialClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    Declared::PastePropertiesTo(target, copyName);
    auto* material = dynamic_cast<ConcreteMaterialClass*>(&target);
    if (!material) {
        return;
    }
    PasteOwnFieldsTo(*material);
    for (ConcreteMaterialSizeClass* size : *sizes_) {
        size->PastePropertiesTo(*material->CreateAndAddSize(), true);
    }
    material->SetdisplaySizeInOrder(data_.DisplayMaterialSizeInOrder);
}

void ConcreteMaterialClass::PastePropertiesToImport(DorvMaterialClass& target, bool copyName)
{
    Declared::PastePropertiesToImport(target, copyName);
    auto* material = dynamic_cast<ConcreteMaterialClass*>(&target);
    if (!material) {
        return;
    }
    PasteOwnFieldsTo(*material);
    for (ConcreteMaterialSizeClass* size : *sizes_) {
        if (!size->Getimport()) {
            continue;
        }
        ConcreteMaterialSizeClass* onto = material->GetSizeByName(size->Getname());
        size->PastePropertiesTo(onto ? *onto : *material->CreateAndAddSize(), true);
    }
}

void ConcreteMaterialClass::SetToRedraw()
{
    if (!GetmodifySelf()) {
        return;
    }
    DorvObjectClass::SetToRedraw();
    // The sizes redraw without passing it back up to this material.
    SetmodifySelf(false);
    for (ConcreteMaterialSizeClass* size : *sizes_) {
        size->SetToRedraw();
    }
    SetmodifySelf(true);
}
