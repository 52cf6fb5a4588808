#include "materials/steel_material.h"

#include "common/core/calculation_errors.h"
#include "common/core/natural_sort.h"
#include "materials/steel_shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numeric>
#include <vector>

// -------------------- Shapes and residual stress categories --------------------

namespace {

struct SteelTypeText
{
    const char* code;
    const char* caption;
};

constexpr std::array<SteelTypeText, NotDef + 1> steelTypeTexts{{
    {"EA", "Equal Angle"},
    {"UB", "Universal Beam"},
    {"UC", "Universal Column"},
    {"PFC", "Parallel Flange Channel"},
    {"CHS", "Circular Hollow Section"},
    {"RB", "Reinforcement Bar"},
    {"CFZS", "Cold Formed Z section"},
    {"CFCS", "Cold Formed C section"},
    {"RHS", "Rectangular Hollow Section"},
    {"SHS", "Square Hollow Section"},
    {"I-T", "Inverted T Section"},
    {"UEA", "Unequal Angle"},
    {"SPL", "Special"},
    {"MSF", "Mild Steel Flat"},
    {"TFB", "Tapered Flange Beam"},
    {"LSB", "Lite Steel Beam"},
    {"TH", "Top Hat"},
    {"NDF", "Not Defined"},
}};

constexpr std::array<const char*, rst_HW + 1> residualStressCaptions{
    "Stress relieved", "Hot rolled or hot finished", "Cold formed", "Lightly welded", "Heavily welded"};

// A stored shape outside the enumeration (a damaged snapshot) counts as not defined.
SteelType Bounded(SteelType type)
{
    return type <= NotDef ? type : NotDef;
}

} // namespace

QString SteelTypeCode(SteelType type)
{
    return QString::fromLatin1(steelTypeTexts[Bounded(type)].code);
}

QString SteelTypeCaption(SteelType type)
{
    return QString::fromLatin1(steelTypeTexts[Bounded(type)].caption);
}

QString ResidualStressCaption(ResidualStressTypeSet type)
{
    return type <= rst_HW ? QString::fromLatin1(residualStressCaptions[type]) : QString();
}

// -------------------- The size class of each shape --------------------

std::unique_ptr<SteelMaterialSizeClass> CreateSteelSize(SteelType type, DorvObjectClass* parent)
{
    std::unique_ptr<DorvObjectClass> made = SteelSizeClassOf(type).create(parent);
    if (auto* size = dynamic_cast<SteelMaterialSizeClass*>(made.get())) {
        made.release();
        return std::unique_ptr<SteelMaterialSizeClass>(size);
    }
    return DorvCreate<SteelMaterialSizeClass>(parent);
}

// -------------------- The record --------------------

namespace {

using R = SteelMaterialSaveDataType;
using M = SteelMaterialClass;

// The size names are pasted by the material itself: from its links where they are set.
constexpr DorvFieldRow<R> materialFields[] = {
    {"TypeOfSteel", nullptr, dfr_File, dcr_Setter, DorvField<&R::TypeOfSteel>(), dww_NotDefault,
     DorvPasteBy<M, &M::SettypeOfSteel, &R::TypeOfSteel>()},
    {"ResidualStressType", nullptr, dfr_File, dcr_Setter, DorvField<&R::ResidualStressType>(), dww_NotDefault,
     DorvPasteBy<M, &M::SetresidualStressType, &R::ResidualStressType>()},
    {"DefaultSteelMaterialSizeName", nullptr, dfr_File, dcr_Special,
     DorvField<&R::DefaultSteelMaterialSizeName, R::NameLength>(), dww_NotDefault},
    {"CurrentSteelMaterialSizeName", nullptr, dfr_File, dcr_Special,
     DorvField<&R::CurrentSteelMaterialSizeName, R::NameLength>(), dww_NotDefault},
    {"DisplayMaterialSizeInOrder", nullptr, dfr_File, dcr_Setter, DorvField<&R::DisplayMaterialSizeInOrder>(),
     dww_NotDefault, DorvPasteBy<M, &M::SetdisplaySizeInOrder, &R::DisplayMaterialSizeInOrder>()},
};

} // namespace

const DorvFieldTable<R>& SteelMaterialSaveDataType::Fields()
{
    static const DorvFieldTable<R> table("SteelMaterialClass", materialFields);
    return table;
}

// -------------------- Lifetime and properties --------------------

const DorvOwnedParts<SteelMaterialClass>& SteelMaterialClass::Parts()
{
    static constexpr DorvOwnedPart<SteelMaterialClass> parts[] = {
        DorvOwnedItems<&SteelMaterialClass::sizes_>("sizes", dow_Always),
    };
    static constexpr DorvOwnedParts<SteelMaterialClass> table(parts, dpl_BeforeBase);
    return table;
}

SteelMaterialClass::SteelMaterialClass(DorvCreateKey key, DorvObjectClass* parent) : Declared(key, parent)
{}

SteelMaterialClass::~SteelMaterialClass()
{
    defaultSize_.Clear();
    currentSize_.Clear();
    sizes_.Clear();
}

void SteelMaterialClass::AfterCreate()
{
    Declared::AfterCreate();
    SetDefaultSizeFormatList();
    formatsAsCreated_ = true;
}

template <class T>
void SteelMaterialClass::SetValue(T Record::*field, T value)
{
    if (data_.*field != value) {
        data_.*field = value;
        SetModified();
    }
}

SteelType SteelMaterialClass::GettypeOfSteel() const
{
    return Bounded(data_.TypeOfSteel);
}

void SteelMaterialClass::SettypeOfSteel(SteelType value)
{
    if (data_.TypeOfSteel == value) {
        return;
    }
    data_.TypeOfSteel = Bounded(value);
    ClearSizeFormatLists();
    SetDefaultSizeFormatList();
    SetModified();
}

void SteelMaterialClass::SetresidualStressType(ResidualStressTypeSet value)
{
    SetValue(&Record::ResidualStressType, value <= rst_HW ? value : data_.ResidualStressType);
}

void SteelMaterialClass::SetdisplaySizeInOrder(int32_t value)
{
    SetValue(&Record::DisplayMaterialSizeInOrder, value);
}

SteelMaterialSizeClass* SteelMaterialClass::GetdefaultSize() const
{
    if (defaultSize_) {
        return defaultSize_.Get();
    }
    return GetSize(1);
}

void SteelMaterialClass::SetdefaultSize(SteelMaterialSizeClass* size)
{
    if (defaultSize_.Get() == size) {
        return;
    }
    defaultSize_.Set(size);
    SetModified();
}

void SteelMaterialClass::SetDefaultSizeFormatList()
{
    struct DefaultFormat
    {
        const char* name;
        const char* code;
    };
    static constexpr DefaultFormat defaults[] = {
        {"Size", "<SIZE>"}, {"Grade", "<GRADE>"}, {"Material name", "<MATERIAL_NAME>"}};
    for (const DefaultFormat& format : defaults) {
        MaterialSizeFormatClass* entry = CreateAndAddMaterialSizeFormat();
        // Filling in a new entry is no change of the material.
        entry->SetmodifySelf(false);
        entry->Setname(QString::fromLatin1(format.name));
        entry->Setcode(QString::fromLatin1(format.code));
        entry->SetmodifySelf(true);
    }
}

// -------------------- Sizes --------------------

SteelMaterialSizeClass* SteelMaterialClass::GetSize(int index) const
{
    return index >= 1 && index <= sizes_.count() ? sizes_.GetItem(index) : nullptr;
}

std::unique_ptr<SteelMaterialSizeClass> SteelMaterialClass::CreateMaterialSize(DorvObjectClass* parent) const
{
    return CreateSteelSize(GettypeOfSteel(), parent);
}

SteelMaterialSizeClass* SteelMaterialClass::CreateAndAddSize()
{
    auto size = CreateMaterialSize(this);
    SteelMaterialSizeClass* added = size.get();
    sizes_.Add(std::move(size));
    SetModified();
    return added;
}

SteelMaterialSizeClass* SteelMaterialClass::GetSizeByName(const QString& name) const
{
    for (SteelMaterialSizeClass* size : sizes_) {
        if (size->Getname().compare(name, Qt::CaseInsensitive) == 0) {
            return size;
        }
    }
    return nullptr;
}

bool SteelMaterialClass::SizeNameAlreadyExists(const QString& name,
                                               const SteelMaterialSizeClass* except) const
{
    return std::any_of(sizes_.begin(), sizes_.end(), [&](const SteelMaterialSizeClass* size) {
        return size != except && size->Getname() == name;
    });
}

SteelMaterialSizeClass* SteelMaterialClass::GetClosestSize(double depth) const
{
    SteelMaterialSizeClass* closest = nullptr;
    double best = 10000;
    for (SteelMaterialSizeClass* size : sizes_) {
        const double distance = std::fabs(size->Getdepth() - depth);
        if (distance < best) {
            closest = size;
            best = distance;
        }
    }
    return closest;
}

SteelMaterialSizeClass* SteelMaterialClass::GetNextSize(const SteelMaterialSizeClass* size) const
{
    const int index = sizes_.IndexOf(size);
    return index >= 1 ? GetSize(index + 1) : nullptr;
}

void SteelMaterialClass::RemoveSize(SteelMaterialSizeClass* size)
{
    // The default and current links clear themselves when the size is freed.
    if (sizes_.Contains(size)) {
        sizes_.Remove(size);
    }
    SetModified();
}

void SteelMaterialClass::UpdateSizes()
{
    const int defaultIndex = defaultSize_ ? sizes_.IndexOf(defaultSize_.Get()) : -1;
    const int currentIndex = currentSize_ ? sizes_.IndexOf(currentSize_.Get()) : -1;
    std::vector<std::unique_ptr<SteelMaterialSizeClass>> remade;
    remade.reserve(static_cast<size_t>(sizes_.count()));
    for (SteelMaterialSizeClass* old : sizes_) {
        remade.push_back(CreateMaterialSize(this));
        old->PastePropertiesTo(*remade.back(), true);
    }
    sizes_.Clear();
    for (auto& size : remade) {
        sizes_.Add(std::move(size));
    }
    // By position, not by name: two sizes whose names differ only in case keep their own links.
    defaultSize_.Set(GetSize(defaultIndex));
    currentSize_.Set(GetSize(currentIndex));
}

// -------------------- Size orders --------------------

namespace {

using SizeKey = double (SteelMaterialSizeClass::*)() const;

// The key of each pair of orders from 2: order 2k sorts sortKeys[k - 1] ascending, order 2k + 1 descending.
// Width, cost and the minor-axis values are asked of the size, which answers them for its shape.
constexpr SizeKey sortKeys[] = {
    &SteelMaterialSizeClass::Getdepth,   &SteelMaterialSizeClass::Getwidth,
    &SteelMaterialSizeClass::Getd,       &SteelMaterialSizeClass::Getsp1,
    &SteelMaterialSizeClass::Getmass,    &SteelMaterialSizeClass::Getflange_thk,
    &SteelMaterialSizeClass::Getweb_thk, &SteelMaterialSizeClass::Getymod,
    &SteelMaterialSizeClass::Getcsa,     &SteelMaterialSizeClass::Getcost,
    &SteelMaterialSizeClass::GetIxx,     &SteelMaterialSizeClass::GetZxx,
    &SteelMaterialSizeClass::GetSxx,     &SteelMaterialSizeClass::GetRxx,
    &SteelMaterialSizeClass::GetCx,      &SteelMaterialSizeClass::GetIyy,
    &SteelMaterialSizeClass::GetZyy,     &SteelMaterialSizeClass::GetSyy,
    &SteelMaterialSizeClass::GetRyy,     &SteelMaterialSizeClass::GetCy,
    &SteelMaterialSizeClass::GetJxy,     &SteelMaterialSizeClass::GetIw,
    &SteelMaterialSizeClass::GetZmax,    &SteelMaterialSizeClass::GetZmin,
    &SteelMaterialSizeClass::GetRw,      &SteelMaterialSizeClass::GetRo,
    &SteelMaterialSizeClass::Getd1,      &SteelMaterialSizeClass::GetXs,
    &SteelMaterialSizeClass::GetAesa,    &SteelMaterialSizeClass::GetGJf,
    &SteelMaterialSizeClass::GetAe,
};
constexpr int32_t lastKeyedOrder = 2 * static_cast<int32_t>(std::size(sortKeys)) + 1;

// A total order on keys: a value that is not a number comes after every number, so that the sort
// always has a consistent order to follow.
bool KeyLess(double a, double b)
{
    return !std::isnan(a) && (std::isnan(b) || a < b);
}

struct SortEntry
{
    double key = 0;
    double tie = 0;
    const SteelMaterialSizeClass* size = nullptr;
};

} // namespace

void SteelMaterialClass::SortSizes(int32_t order)
{
    const bool byName = order == 0 || order == 1;
    const bool byKey = order >= 2 && order <= lastKeyedOrder;
    if (!byName && !byKey && order != ActualDepthOrder) {
        return;
    }
    std::vector<SortEntry> entries;
    entries.reserve(static_cast<size_t>(sizes_.count()));
    for (const SteelMaterialSizeClass* size : sizes_) {
        SortEntry entry{0, 0, size};
        if (byKey) {
            entry.key = (size->*sortKeys[order / 2 - 1])();
        } else if (order == ActualDepthOrder) {
            entry.key = size->GetactualDepth();
            entry.tie = size->GetactualWidth();
        }
        entries.push_back(entry);
    }
    std::function<bool(const SortEntry&, const SortEntry&)> less;
    if (byName) {
        // Names the natural order does not separate keep their places.
        less = [](const SortEntry& a, const SortEntry& b) {
            return MarkNameGreater(b.size->Getname(), a.size->Getname());
        };
    } else if (order == ActualDepthOrder) {
        less = [](const SortEntry& a, const SortEntry& b) {
            return KeyLess(a.key, b.key) || (!KeyLess(b.key, a.key) && KeyLess(a.tie, b.tie));
        };
    } else {
        less = [](const SortEntry& a, const SortEntry& b) { return KeyLess(a.key, b.key); };
    }
    std::vector<int> positions(entries.size());
    std::iota(positions.begin(), positions.end(), 0);
    const bool descending = order % 2 == 1 && order != ActualDepthOrder;
    std::stable_sort(positions.begin(), positions.end(), [&](int a, int b) {
        const SortEntry& first = entries[static_cast<size_t>(a)];
        const SortEntry& second = entries[static_cast<size_t>(b)];
        return descending ? less(second, first) : less(first, second);
    });
    sizes_.Reorder(positions);
}

// -------------------- Checks --------------------

bool SteelMaterialClass::ValidateAllData(bool showError)
{
    return Validate(showError) && ValidateSizes(showError);
}

bool SteelMaterialClass::ValidateSizes(bool showError)
{
    return std::all_of(sizes_.begin(), sizes_.end(), [showError](SteelMaterialSizeClass* size) {
        return size->ValidateAllData(showError);
    });
}

bool SteelMaterialClass::ValidateDynamicFactors(bool showError) const
{
    ValidationErrors().Exclude(DynamicFactorsValidationCode);
    // The caller's wish to see the message is kept: a refusal the user is not told about cannot be
    // put right.
    if (DorvMaterialClass::ValidateDynamicFactors(showError)) {
        return true;
    }
    RecordValidationError(DynamicFactorsValidationCode);
    return false;
}

// -------------------- Size links in files and snapshots --------------------

void SteelMaterialClass::StoreSizeNames(Record& record) const
{
    // A name that was never resolved is written back as it was read.
    if (defaultSize_) {
        record.DefaultSteelMaterialSizeName = defaultSize_->Getname().left(Record::NameLength);
    } else if (&record != &data_) {
        record.DefaultSteelMaterialSizeName = data_.DefaultSteelMaterialSizeName;
    }
    if (currentSize_) {
        record.CurrentSteelMaterialSizeName = currentSize_->Getname().left(Record::NameLength);
    } else if (&record != &data_) {
        record.CurrentSteelMaterialSizeName = data_.CurrentSteelMaterialSizeName;
    }
}

void SteelMaterialClass::StoreSaveData()
{
    Declared::StoreSaveData();
    StoreSizeNames(data_);
}

void SteelMaterialClass::ResolveSizeLinks()
{
    defaultSize_.Set(GetSizeByName(data_.DefaultSteelMaterialSizeName));
    currentSize_.Set(GetSizeByName(data_.CurrentSteelMaterialSizeName));
}

void SteelMaterialClass::FixUp()
{
    Declared::FixUp();
    for (SteelMaterialSizeClass* size : sizes_) {
        size->FixUp();
    }
    ResolveSizeLinks();
}

void SteelMaterialClass::RenumberComponents()
{
    Declared::RenumberComponents();
    sizes_.RenumberItems();
    for (SteelMaterialSizeClass* size : sizes_) {
        size->RenumberComponents();
    }
}

void SteelMaterialClass::CreateLists()
{
    Declared::CreateLists();
    sizes_.Clear();
    formatsAsCreated_ = false;
}

void SteelMaterialClass::RestoreObject(std::unique_ptr<DorvObjectClass> object)
{
    if (formatsAsCreated_ && dynamic_cast<MaterialSizeFormatClass*>(object.get())) {
        ClearSizeFormatLists();
        formatsAsCreated_ = false;
    }
    Declared::RestoreObject(std::move(object));
}

void SteelMaterialClass::ClearLists()
{
    Declared::ClearLists();
    sizes_.Clear();
}

// -------------------- Copies --------------------

void SteelMaterialClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    auto* material = dynamic_cast<SteelMaterialClass*>(&target);
    if (!material) {
        Declared::PastePropertiesTo(target, copyName);
        return;
    }
    // The shape first: a change of shape rebuilds the size formats, which would throw away the formats
    // the copy brings.
    material->SettypeOfSteel(GettypeOfSteel());
    Declared::PastePropertiesTo(target, copyName);
    StoreSizeNames(material->data_);
    for (SteelMaterialSizeClass* size : sizes_) {
        size->PastePropertiesTo(*material->CreateAndAddSize(), true);
    }
    material->ResolveSizeLinks();
}

void SteelMaterialClass::PastePropertiesToImport(DorvMaterialClass& target, bool copyName)
{
    auto* material = dynamic_cast<SteelMaterialClass*>(&target);
    if (material) {
        material->SettypeOfSteel(GettypeOfSteel());
    }
    Declared::PastePropertiesToImport(target, copyName);
    if (!material) {
        return;
    }
    StoreSizeNames(material->data_);
    material->SetresidualStressType(GetresidualStressType());
    for (SteelMaterialSizeClass* size : sizes_) {
        if (!size->Getimport()) {
            continue;
        }
        SteelMaterialSizeClass* into = material->GetSizeByName(size->Getname());
        if (!into) {
            into = material->CreateAndAddSize();
        }
        size->PastePropertiesTo(*into, true);
    }
}

void SteelMaterialClass::ResetImportFlag(ResetImportFlagTypeSet kind, bool state)
{
    if (kind != rift_All && kind != rift_Size) {
        return;
    }
    for (SteelMaterialSizeClass* size : sizes_) {
        size->Setimport(state);
    }
}

void SteelMaterialClass::SetToRedraw()
{
    if (!GetmodifySelf()) {
        return;
    }
    Declared::SetToRedraw();
    // The sizes' own requests would run back up through the material.
    SetmodifySelf(false);
    for (SteelMaterialSizeClass* size : sizes_) {
        size->SetToRedraw();
    }
    SetmodifySelf(true);
}
