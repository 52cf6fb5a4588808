#include "materials/timber_grade.h"

#include "common/core/calculation_errors.h"
#include "common/core/user_messages.h"
#include "common/core/xml_values.h"
#include "materials/dimensions.h"
#include "platform/ini_file.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <unordered_set>
#include <vector>

// -------------------- Property sets --------------------

namespace {

using P = GradePropertiesSaveDataType;
using PC = GradePropertiesClass;

constexpr DorvFieldRow<P> propertyFields[] = {
    {"Fb", nullptr, dfr_File, dcr_Setter, DorvField<&P::Fb>(), dww_NotDefault,
     DorvPasteBy<PC, &PC::SetFb, &P::Fb>()},
    {"Ft", nullptr, dfr_File, dcr_Setter, DorvField<&P::Ft>(), dww_NotDefault,
     DorvPasteBy<PC, &PC::SetFt, &P::Ft>()},
    {"Fs", nullptr, dfr_File, dcr_Setter, DorvField<&P::Fs>(), dww_NotDefault,
     DorvPasteBy<PC, &PC::SetFs, &P::Fs>()},
    {"Fc", nullptr, dfr_File, dcr_Setter, DorvField<&P::Fc>(), dww_NotDefault,
     DorvPasteBy<PC, &PC::SetFc, &P::Fc>()},
    {"Fp", nullptr, dfr_File, dcr_Setter, DorvField<&P::Fp>(), dww_NotDefault,
     DorvPasteBy<PC, &PC::SetFp, &P::Fp>()},
    {"Fsj", nullptr, dfr_File, dcr_Setter, DorvField<&P::Fsj>(), dww_NotDefault,
     DorvPasteBy<PC, &PC::SetFsj, &P::Fsj>()},
    {"Ftp", nullptr, dfr_File, dcr_Setter, DorvField<&P::Ftp>(), dww_NotDefault,
     DorvPasteBy<PC, &PC::SetFtp, &P::Ftp>()},
};

} // namespace

const DorvFieldTable<P>& GradePropertiesSaveDataType::Fields()
{
    static const DorvFieldTable<P> table("GradePropertiesClass", propertyFields);
    return table;
}

namespace {

// Stores a value that differs (a real by more than the field tolerance) and marks `object` modified and
// to be calculated, as every design value of a grade does.
template <class Record>
void StoreDesignValue(DorvObjectClass& object, Record& record, double Record::*field, double value)
{
    if (field_table_detail::Same(record.*field, value)) {
        return;
    }
    record.*field = value;
    object.SetModified();
    object.SetToCalculate();
}

} // namespace

void GradePropertiesClass::SetValue(double Record::*field, double value)
{
    StoreDesignValue(*this, data_, field, value);
}

void GradePropertiesClass::SetDataFromRecord(const FGradeRecord& record)
{
    SetFb(record.Fb);
    SetFt(record.Ft);
    SetFs(record.Fs);
    SetFc(record.Fc);
    SetFp(record.Fp);
    SetFsj(record.Fsj);
    SetFtp(record.Ftp);
}

void GradePropertiesClass::SetDefaultData(double value)
{
    data_.Fb = data_.Ft = data_.Fs = data_.Fc = data_.Fp = data_.Fsj = data_.Ftp = value;
}

// -------------------- Normalisation entries --------------------

namespace {

using N = NormalisationSaveDataType;
using NC = NormalisationClass;

constexpr DorvFieldRow<N> normalisationFields[] = {
    {"E", nullptr, dfr_File, dcr_Setter, DorvField<&N::E>(), dww_NotDefault,
     DorvPasteBy<NC, &NC::SetE, &N::E>()},
    {"G", nullptr, dfr_File, dcr_Setter, DorvField<&N::G>(), dww_NotDefault,
     DorvPasteBy<NC, &NC::SetG, &N::G>()},
    {"DimensionIndex", nullptr, dfr_File, dcr_Copy, DorvField<&N::DimensionIndex>(), dww_Always},
};

} // namespace

const DorvFieldTable<N>& NormalisationSaveDataType::Fields()
{
    static const DorvFieldTable<N> table("NormalisationClass", normalisationFields);
    return table;
}

void NormalisationClass::SetFactor(double NormalisationSaveDataType::*field, double value)
{
    StoreDesignValue(*this, data_, field, value);
}

void NormalisationClass::Setdimension(DimensionClass* dimension)
{
    dimension_.Set(dimension);
    if (!dimension) {
        data_.DimensionIndex = 0;
    }
    StoreSaveData();
}

void NormalisationClass::StoreSaveData()
{
    Declared::StoreSaveData();
    if (dimension_) {
        data_.DimensionIndex = dimension_->Getnumber();
    }
}

// -------------------- The grade's record --------------------

namespace {

using R = TimberGradeSaveDataType;
using G = TimberGradeClass;

constexpr DorvFieldRow<R> gradeFields[] = {
    {"E", nullptr, dfr_File, dcr_Setter, DorvField<&R::E>(), dww_NotDefault,
     DorvPasteBy<G, &G::SetE, &R::E>()},
    {"G", nullptr, dfr_File, dcr_Setter, DorvField<&R::G>(), dww_NotDefault,
     DorvPasteBy<G, &G::SetG, &R::G>()},
    {"Gr", nullptr, dfr_File, dcr_Setter, DorvField<&R::Gr>(), dww_NotDefault,
     DorvPasteBy<G, &G::SetGr, &R::Gr>()},
    {"Density", nullptr, dfr_File, dcr_Setter, DorvField<&R::Density>(), dww_NotDefault,
     DorvPasteBy<G, &G::Setdensity, &R::Density>()},
    {"Moisture", nullptr, dfr_File, dcr_Setter, DorvField<&R::Moisture>(), dww_NotDefault,
     DorvPasteBy<G, &G::Setmoisture, &R::Moisture>()},
    {"UseInGrade", nullptr, dfr_File, dcr_Setter, DorvField<&R::UseInGrade>(), dww_NotDefault,
     DorvPasteBy<G, &G::SetuseInGrade, &R::UseInGrade>()},
    {"Preference", nullptr, dfr_File, dcr_Setter, DorvField<&R::Preference>(), dww_NotDefault,
     DorvPasteBy<G, &G::Setpreference, &R::Preference>()},
    // Marks the grade for an import into another library: a choice of the moment, never in files.
    {"Import", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::Import>()},
    {"CostPer", nullptr, dfr_File, dcr_Setter, DorvField<&R::CostPer>(), dww_NotDefault,
     DorvPasteBy<G, &G::SetcostPer, &R::CostPer>()},
    {"EmbodiedEnergy", nullptr, dfr_File, dcr_Setter, DorvField<&R::EmbodiedEnergy>(), dww_NotDefault,
     DorvPasteBy<G, &G::SetembodiedEnergy, &R::EmbodiedEnergy>()},
    {"SortingIndex", nullptr, dfr_File, dcr_Keep, DorvField<&R::SortingIndex>(), dww_NotDefault},
    {"StrengthGroupWS", nullptr, dfr_File, dcr_Setter, DorvField<&R::StrengthGroupWS>(), dww_NotDefault,
     DorvPasteBy<G, &G::SetstrengthGroupWS, &R::StrengthGroupWS>()},
    {"StrengthGroupLSSW", nullptr, dfr_File, dcr_Setter, DorvField<&R::StrengthGroupLSSW>(), dww_NotDefault,
     DorvPasteBy<G, &G::SetstrengthGroupLSSW, &R::StrengthGroupLSSW>()},
    {"StrengthGroupLSHW", nullptr, dfr_File, dcr_Setter, DorvField<&R::StrengthGroupLSHW>(), dww_NotDefault,
     DorvPasteBy<G, &G::SetstrengthGroupLSHW, &R::StrengthGroupLSHW>()},
    {"JointGroupWS", nullptr, dfr_File, dcr_Setter, DorvField<&R::JointGroupWS>(), dww_NotDefault,
     DorvPasteBy<G, &G::SetjointGroupWS, &R::JointGroupWS>()},
    {"JointGroupLSSW", nullptr, dfr_File, dcr_Setter, DorvField<&R::JointGroupLSSW>(), dww_NotDefault,
     DorvPasteBy<G, &G::SetjointGroupLSSW, &R::JointGroupLSSW>()},
    {"JointGroupLSHW", nullptr, dfr_File, dcr_Setter, DorvField<&R::JointGroupLSHW>(), dww_NotDefault,
     DorvPasteBy<G, &G::SetjointGroupLSHW, &R::JointGroupLSHW>()},
};

} // namespace

const DorvFieldTable<R>& TimberGradeSaveDataType::Fields()
{
    static const DorvFieldTable<R> table("TimberGradeClass", gradeFields);
    return table;
}

// -------------------- Lifetime --------------------

const DorvOwnedParts<TimberGradeClass>& TimberGradeClass::Parts()
{
    static constexpr DorvOwnedPart<TimberGradeClass> parts[] = {
        DorvOwnedItems<&TimberGradeClass::depthNormalisation_>("depthNormalisation", dow_Always),
        DorvOwnedItems<&TimberGradeClass::widthNormalisation_>("widthNormalisation", dow_Always),
        DorvOwnedItems<&TimberGradeClass::timberSizes_>("timberSizes", dow_Always),
        DorvOwnedInOrder<&TimberGradeClass::sets_, &TimberGradeClass::setCount_>("propertySets", dow_Always,
                                                                                 true),
    };
    static constexpr DorvOwnedParts<TimberGradeClass> table(parts);
    return table;
}

TimberGradeClass::TimberGradeClass(DorvCreateKey key, DorvObjectClass* parent)
    : Declared(key, parent), sets_{DorvCreate<GradePropertiesClass>(this),
                                   DorvCreate<GradePropertiesClass>(this),
                                   DorvCreate<GradePropertiesClass>(this),
                                   DorvCreate<GradePropertiesClass>(this),
                                   DorvCreate<GradePropertiesClass>(this),
                                   DorvCreate<GradePropertiesClass>(this)}
{}

TimberGradeClass::~TimberGradeClass() = default;

DepthNormalisationClass* TimberGradeClass::GetDepthNormalisation(int index) const
{
    return index >= 1 && index <= depthNormalisation_.count() ? depthNormalisation_.GetItem(index) : nullptr;
}

WidthNormalisationClass* TimberGradeClass::GetWidthNormalisation(int index) const
{
    return index >= 1 && index <= widthNormalisation_.count() ? widthNormalisation_.GetItem(index) : nullptr;
}

void TimberGradeClass::ClearNormalisationLists()
{
    depthNormalisation_.Clear();
    widthNormalisation_.Clear();
}

void TimberGradeClass::SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress)
{
    // Written here rather than from the parts table: only a preferred grade keeps its sizes in the file.
    DorvObjectClass::SaveXMLObjects(writer, progress);
    for (DepthNormalisationClass* entry : depthNormalisation_) {
        entry->SaveToXML(writer, QString(), progress);
    }
    for (WidthNormalisationClass* entry : widthNormalisation_) {
        entry->SaveToXML(writer, QString(), progress);
    }
    if (data_.Preference) {
        for (TimberSizeClass* size : timberSizes_) {
            size->SaveToXML(writer, QString(), progress);
        }
    }
    for (const auto& set : sets_) {
        set->SaveToXML(writer, QString(), progress);
    }
}

void TimberGradeClass::RenumberComponents()
{
    Declared::RenumberComponents();
    depthNormalisation_.RenumberItems();
    widthNormalisation_.RenumberItems();
    timberSizes_.RenumberItems();
}

// -------------------- Size normalisation --------------------

namespace {

bool SameDimensionSize(double a, double b)
{
    return std::fabs(a - b) < 1e-6;
}

template <class List>
auto EntryFor(const List& list, const DimensionClass* dimension) -> decltype(list.GetItem(1))
{
    if (!dimension) {
        return nullptr;
    }
    for (auto* entry : list) {
        if (entry->Getdimension() == dimension) {
            return entry;
        }
    }
    return nullptr;
}

// The first entry whose dimension has the size, or a new one of factors 1 appended.
template <class List>
auto EntryForSize(List& list, double size) -> decltype(list.GetItem(1))
{
    using Entry = std::remove_pointer_t<decltype(list.GetItem(1))>;
    for (Entry* entry : list) {
        if (entry->Getdimension() && SameDimensionSize(entry->Getdimension()->Getsize(), size)) {
            return entry;
        }
    }
    auto made = DorvCreate<Entry>(list.owner());
    made->SetDefaultData(1.0);
    return list.GetItem(list.Add(std::move(made)));
}

template <class List>
void UpdateEntries(List& list, DimensionClass& dimension, bool toAdd)
{
    if (toAdd) {
        EntryForSize(list, dimension.Getsize())->Setdimension(&dimension);
    } else if (auto* entry = EntryFor(list, &dimension)) {
        list.Remove(entry);
    }
}

// Sorts the linked entries by their dimensions' sizes among the places they hold; an entry without a
// dimension has no size to sort by and stays where it is.
template <class List>
void SortEntries(List& list)
{
    std::vector<int> linked;
    for (int i = 0; i < list.count(); ++i) {
        if (list.GetItem(i + 1)->Getdimension()) {
            linked.push_back(i);
        }
    }
    std::vector<int> sorted = linked;
    std::stable_sort(sorted.begin(), sorted.end(), [&list](int a, int b) {
        return list.GetItem(a + 1)->Getdimension()->Getsize() <
               list.GetItem(b + 1)->Getdimension()->Getsize();
    });
    std::vector<int> order(static_cast<size_t>(list.count()));
    std::iota(order.begin(), order.end(), 0);
    for (size_t k = 0; k < linked.size(); ++k) {
        order[static_cast<size_t>(linked[k])] = sorted[k];
    }
    list.Reorder(order);
}

template <class List>
void RemoveUnlinked(List& list)
{
    for (int i = list.count(); i >= 1; --i) {
        if (!list.GetItem(i)->Getdimension()) {
            list.Delete(i);
        }
    }
}

// Keeps the first entry of each dimension.
template <class List>
void RemoveDuplicates(List& list)
{
    for (int i = 1; i <= list.count(); ++i) {
        const DimensionClass* dimension = list.GetItem(i)->Getdimension();
        if (!dimension) {
            continue;
        }
        for (int later = list.count(); later > i; --later) {
            if (list.GetItem(later)->Getdimension() == dimension) {
                list.Delete(later);
            }
        }
    }
}

// Links each entry to the dimension at its DimensionIndex in `dimensions` (none when out of range).
template <class List, class Lookup>
void RelinkEntries(List& list, Lookup&& dimensionAt)
{
    for (auto* entry : list) {
        entry->Setdimension(dimensionAt(entry->GetdimensionIndex()));
    }
}

} // namespace

DorvDimensionsCollectionClass* TimberGradeClass::MaterialDimensions() const
{
    const auto* material = GetParent<DorvTimberGradeMaterial>();
    return material ? material->GetdimensionsCollection() : nullptr;
}

DepthNormalisationClass*
TimberGradeClass::GetDepthNormalisationForDimension(const DimensionClass* dimension) const
{
    return EntryFor(depthNormalisation_, dimension);
}

WidthNormalisationClass*
TimberGradeClass::GetWidthNormalisationForDimension(const DimensionClass* dimension) const
{
    return EntryFor(widthNormalisation_, dimension);
}

void TimberGradeClass::UpdateNormalisationList(DimensionClass* dimension, bool toAdd, bool setDepth)
{
    if (!data_.UseInGrade || !dimension) {
        return;
    }
    if (setDepth) {
        UpdateEntries(depthNormalisation_, *dimension, toAdd);
    } else {
        UpdateEntries(widthNormalisation_, *dimension, toAdd);
    }
}

void TimberGradeClass::SortDepthNormalisationList()
{
    SortEntries(depthNormalisation_);
}

void TimberGradeClass::SortWidthNormalisationList()
{
    SortEntries(widthNormalisation_);
}

void TimberGradeClass::CheckNormalisationData()
{
    RemoveUnlinked(depthNormalisation_);
    RemoveUnlinked(widthNormalisation_);
}

void TimberGradeClass::RelinkNormalisation()
{
    DorvDimensionsCollectionClass* dimensions = MaterialDimensions();
    if (!dimensions) {
        // Outside a material the entries keep the numbers they were read with until they have one.
        return;
    }
    dimensions->RenumberComponents();
    RelinkEntries(depthNormalisation_, [dimensions](int index) { return dimensions->GetDepth(index); });
    RelinkEntries(widthNormalisation_, [dimensions](int index) { return dimensions->GetWidth(index); });
}

void TimberGradeClass::FixUp()
{
    Declared::FixUp();
    RelinkNormalisation();
    SortDepthNormalisationList();
    SortWidthNormalisationList();
}

void TimberGradeClass::FixUpDuplicates()
{
    if (!data_.UseInGrade) {
        return;
    }
    RelinkNormalisation();
    SortDepthNormalisationList();
    SortWidthNormalisationList();
    RemoveDuplicates(depthNormalisation_);
    RemoveDuplicates(widthNormalisation_);
    DorvDimensionsCollectionClass* dimensions = MaterialDimensions();
    if (!dimensions) {
        return;
    }
    for (int i = 1; i <= dimensions->GetnumberOfDepths(); ++i) {
        if (!GetDepthNormalisationForDimension(dimensions->GetDepth(i))) {
            UpdateNormalisationList(dimensions->GetDepth(i), true, true);
        }
    }
    for (int i = 1; i <= dimensions->GetnumberOfWidths(); ++i) {
        if (!GetWidthNormalisationForDimension(dimensions->GetWidth(i))) {
            UpdateNormalisationList(dimensions->GetWidth(i), true, false);
        }
    }
}

namespace {

// The target's entry for each of the source material's dimensions, position by position: found by size
// or made, given the source's factors for that dimension, and linked to the target material's dimension
// at the same position (none when it has fewer).
template <class List, class SourceAt, class TargetAt, class SourceEntry>
void PasteEntries(List& target, int count, SourceAt&& sourceAt, TargetAt&& targetAt,
                  SourceEntry&& sourceEntry)
{
    for (int i = 1; i <= count; ++i) {
        DimensionClass* dimension = sourceAt(i);
        auto* entry = EntryForSize(target, dimension->Getsize());
        if (auto* from = sourceEntry(dimension)) {
            from->PastePropertiesTo(*entry, true);
        }
        entry->Setdimension(targetAt(i));
    }
}

} // namespace

void TimberGradeClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    Declared::PastePropertiesTo(target, copyName);
    auto* grade = dynamic_cast<TimberGradeClass*>(&target);
    const auto* material = GetParent<DorvTimberGradeMaterial>();
    if (!grade || !data_.UseInGrade || !material || !material->GetmaterialUsesInGrade()) {
        return;
    }
    const DorvDimensionsCollectionClass* source = material->GetdimensionsCollection();
    const DorvDimensionsCollectionClass* own = grade->MaterialDimensions();
    if (!source || !grade->data_.UseInGrade) {
        return;
    }
    PasteEntries(
        grade->depthNormalisation_, source->GetnumberOfDepths(),
        [source](int i) { return source->GetDepth(i); },
        [own](int i) { return own ? own->GetDepth(i) : nullptr; },
        [this](const DimensionClass* dimension) { return GetDepthNormalisationForDimension(dimension); });
    PasteEntries(
        grade->widthNormalisation_, source->GetnumberOfWidths(),
        [source](int i) { return source->GetWidth(i); },
        [own](int i) { return own ? own->GetWidth(i) : nullptr; },
        [this](const DimensionClass* dimension) { return GetWidthNormalisationForDimension(dimension); });
}

// -------------------- Sizes --------------------

TimberSizeClass* TimberGradeClass::CreateAndAddTimberSize()
{
    const int index = timberSizes_.Add(DorvCreate<TimberSizeClass>(this));
    SetModified();
    return timberSizes_.GetItem(index);
}

void TimberGradeClass::RemoveTimberSize(TimberSizeClass* size)
{
    if (timberSizes_.Remove(size) > 0) {
        SetModified();
    }
}

TimberSizeClass* TimberGradeClass::GetTimberSize(int index) const
{
    return index >= 1 && index <= timberSizes_.count() ? timberSizes_.GetItem(index) : nullptr;
}

TimberSizeClass* TimberGradeClass::FindTimberSize(double width, double depth) const
{
    for (TimberSizeClass* size : timberSizes_) {
        if (SameDimensionSize(size->Getdepth(), depth) && SameDimensionSize(size->Getwidth(), width)) {
            return size;
        }
    }
    return nullptr;
}

void TimberGradeClass::UpdateTimberSizes()
{
    std::unordered_set<const TimberSizeClass*> selected;
    const auto select = [this, &selected](double depth, double width) {
        TimberSizeClass* size = FindTimberSize(width, depth);
        if (!size) {
            size = CreateAndAddTimberSize();
            size->Setname(TimberSizeClass::SizeName(depth, width));
            size->Setdepth(depth);
            size->Setwidth(width);
        }
        selected.insert(size);
    };
    if (const DorvDimensionsCollectionClass* dimensions = MaterialDimensions()) {
        for (int d = 1; d <= dimensions->GetnumberOfDepths(); ++d) {
            const DepthDimensionClass* depth = dimensions->GetDepth(d);
            if (depth->GetnumberOfPreferredWidths() > 0) {
                for (const WidthDimensionClass* width : depth->preferredWidths()) {
                    select(depth->Getsize(), width->Getsize());
                }
                continue;
            }
            for (int w = 1; w <= dimensions->GetnumberOfWidths(); ++w) {
                select(depth->Getsize(), dimensions->GetWidth(w)->Getsize());
            }
        }
    }
    for (int i = timberSizes_.count(); i >= 1; --i) {
        if (!selected.contains(timberSizes_.GetItem(i))) {
            timberSizes_.Delete(i);
        }
    }
    SortTimberSizes(data_.SortingIndex);
}

void TimberGradeClass::SortTimberSizes(int32_t order)
{
    SetsortingIndex(order);
    const auto byDepth = [](const DorvObjectClass* a, const DorvObjectClass* b) {
        const auto* x = static_cast<const TimberSizeClass*>(a);
        const auto* y = static_cast<const TimberSizeClass*>(b);
        return std::pair(x->Getdepth(), x->Getwidth()) < std::pair(y->Getdepth(), y->Getwidth());
    };
    const auto byWidth = [](const DorvObjectClass* a, const DorvObjectClass* b) {
        const auto* x = static_cast<const TimberSizeClass*>(a);
        const auto* y = static_cast<const TimberSizeClass*>(b);
        return std::pair(x->Getwidth(), x->Getdepth()) < std::pair(y->Getwidth(), y->Getdepth());
    };
    if (order == 0) {
        timberSizes_.Sort(byDepth);
    } else if (order == 1) {
        timberSizes_.Sort(byWidth);
    }
}

// -------------------- The legacy timber data file --------------------

namespace {

// Where one value stands in a legacy list (1-based) and the setter that takes it.
template <class Target>
struct LegacyItem
{
    int position;
    void (Target::*set)(double);
};

using SetItem = LegacyItem<GradePropertiesClass>;
using EntryItem = LegacyItem<NormalisationClass>;

constexpr SetItem strengthItems[] = {
    {1, &GradePropertiesClass::SetFb}, {2, &GradePropertiesClass::SetFt}, {3, &GradePropertiesClass::SetFs},
    {4, &GradePropertiesClass::SetFc}, {7, &GradePropertiesClass::SetFp}, {8, &GradePropertiesClass::SetFsj},
};
constexpr SetItem capacityFactorItems[] = {
    {1, &GradePropertiesClass::SetFb}, {2, &GradePropertiesClass::SetFt}, {3, &GradePropertiesClass::SetFs},
    {4, &GradePropertiesClass::SetFc}, {7, &GradePropertiesClass::SetFp}, {9, &GradePropertiesClass::SetFsj},
};
constexpr EntryItem normalisationItems[] = {
    {1, &NormalisationClass::SetFb}, {2, &NormalisationClass::SetFt}, {3, &NormalisationClass::SetFs},
    {4, &NormalisationClass::SetFc}, {5, &NormalisationClass::SetFp}, {6, &NormalisationClass::SetFsj},
    {7, &NormalisationClass::SetE},  {8, &NormalisationClass::SetG},
};

// The position of the strength group in working-stress and softwood lists.
constexpr int strengthGroupItem = 9;

const QString strengthDefaults = QStringLiteral("0 0 0 0 0 0 0 0 0 0 0");
const QString capacityFactorDefaults = QStringLiteral("0.8 0.8 0.8 0.8 0.8 0.8 0.8 0.8 0.8");
const QString normalisationDefaults = QStringLiteral("1 1 1 1 1 1 1 1");

QStringList LegacyList(const DorvIniFile& file, const QString& section, const QString& key,
                       const QString& defaults)
{
    return file.ReadString(section, key, defaults).split(u' ', Qt::SkipEmptyParts);
}

// The item at a 1-based position; false when the list is shorter.
bool ItemAt(const QStringList& items, int position, QString& item)
{
    if (position > items.size()) {
        return false;
    }
    item = items[position - 1];
    return true;
}

template <class Target, size_t N>
void ReadItems(const QStringList& items, Target& target, const LegacyItem<Target> (&positions)[N])
{
    QString item;
    for (const LegacyItem<Target>& value : positions) {
        if (ItemAt(items, value.position, item)) {
            (target.*value.set)(XmlToReal(item));
        }
    }
}

// The strength group a list names as "SD3" and the like; nothing when it names none.
std::optional<StrengthGroupTypeSet> StrengthGroupOf(const QStringList& items)
{
    QString item;
    if (!ItemAt(items, strengthGroupItem, item)) {
        return std::nullopt;
    }
    return EnumFromName<StrengthGroupTypeSet>(QString(QStringLiteral("sgt_") + item));
}

} // namespace

QString TimberGradeClass::MaterialName() const
{
    for (const DorvObjectClass* ancestor = Getparent(); ancestor; ancestor = ancestor->Getparent()) {
        if (dynamic_cast<const DorvTimberGradeMaterial*>(ancestor)) {
            return ancestor->Getname();
        }
    }
    return {};
}

void TimberGradeClass::LoadFromFile(const QString& fileName)
{
    LoadFromFile(DorvIniFile(fileName));
}

void TimberGradeClass::LoadFromFile(const DorvIniFile& file)
{
    const QString material = MaterialName();
    const QString name = Getname();
    const bool fGrade = name.startsWith(u'F', Qt::CaseInsensitive);

    const QString workingSection =
        fGrade ? QStringLiteral("AS1720 Properties") : material + QStringLiteral(" Ingrade Properties");
    const QStringList working = LegacyList(file, workingSection, name, strengthDefaults);
    ReadItems(working, *GetworkingStress(), strengthItems);
    QString item;
    if (ItemAt(working, 5, item)) {
        SetE(XmlToReal(item));
    }
    if (ItemAt(working, 6, item)) {
        SetG(XmlToReal(item));
    }
    if (const auto group = StrengthGroupOf(working)) {
        SetstrengthGroupWS(*group);
    }

    const QString softwoodSection =
        fGrade ? QStringLiteral("LS AS1720 Properties Softwood")
               : QStringLiteral("LS ") + material + QStringLiteral(" Ingrade Properties");
    const QStringList softwood = LegacyList(file, softwoodSection, name, strengthDefaults);
    ReadItems(softwood, *GetlimitStateSW(), strengthItems);
    if (const auto group = StrengthGroupOf(softwood)) {
        SetstrengthGroupLSSW(*group);
        SetstrengthGroupLSHW(*group);
    }
    // In-grade grades are designed from their softwood values alone.
    if (fGrade) {
        ReadItems(LegacyList(file, QStringLiteral("LS AS1720 Properties"), name, strengthDefaults),
                  *GetlimitStateHW(), strengthItems);
    }

    const QString prefix = fGrade ? QStringLiteral("FG Thi") : QStringLiteral("IG Thi");
    const QString keys[] = {prefix, prefix + u'2', prefix + u'3'};
    GradePropertiesClass* const factors[] = {GetchiCase1(), GetchiCase2(), GetchiCase3()};
    for (size_t i = 0; i < 3; ++i) {
        ReadItems(LegacyList(file, material, keys[i], capacityFactorDefaults), *factors[i],
                  capacityFactorItems);
    }
}

void TimberGradeClass::LoadNormalisationDataFromFile(const QString& fileName)
{
    LoadNormalisationDataFromFile(DorvIniFile(fileName));
}

void TimberGradeClass::LoadNormalisationDataFromFile(const DorvIniFile& file)
{
    const DorvDimensionsCollectionClass* dimensions = MaterialDimensions();
    if (!dimensions) {
        return;
    }
    const QString material = MaterialName();
    const QString depthSection = material + QStringLiteral(" Depth Normalisation ") + Getname();
    for (int i = 1; i <= dimensions->GetnumberOfDepths(); ++i) {
        const DepthDimensionClass* depth = dimensions->GetDepth(i);
        if (DepthNormalisationClass* entry = GetDepthNormalisationForDimension(depth)) {
            ReadItems(LegacyList(file, depthSection, XmlRealText(depth->Getsize()), normalisationDefaults),
                      static_cast<NormalisationClass&>(*entry), normalisationItems);
        }
    }
    const QString widthSection = material + QStringLiteral(" Width Normalisation ") + Getname();
    for (int i = 1; i <= dimensions->GetnumberOfWidths(); ++i) {
        const WidthDimensionClass* width = dimensions->GetWidth(i);
        if (WidthNormalisationClass* entry = GetWidthNormalisationForDimension(width)) {
            ReadItems(LegacyList(file, widthSection, XmlRealText(width->Getsize()), normalisationDefaults),
                      static_cast<NormalisationClass&>(*entry), normalisationItems);
        }
    }
}

// -------------------- Defaults from the tables --------------------

void TimberGradeClass::SetDefaults(FGradeTypeSet grade)
{
    const FGradeRecord& working = WorkingStressFGrade(grade);
    GetworkingStress()->SetDataFromRecord(working);
    GetlimitStateSW()->SetDataFromRecord(SoftwoodLimitStateFGrade(grade));
    GetlimitStateHW()->SetDataFromRecord(HardwoodLimitStateFGrade(grade));
    SetE(working.E);
    SetG(working.G);
    // The usual rigidity ratio E/12, kept a whole number (halves to even).
    SetGr(std::nearbyint(working.E / 12.0));
    SetstrengthGroupWS(working.SG);
    SetstrengthGroupLSSW(working.SG);
    SetstrengthGroupLSHW(working.SG);
    SetjointGroupWS(working.JG);
    SetjointGroupLSSW(working.JG);
    SetjointGroupLSHW(working.JG);
    GetchiCase1()->SetDataFromRecord(CapacityFactorFGrade(grade, 1));
    GetchiCase2()->SetDataFromRecord(CapacityFactorFGrade(grade, 2));
    GetchiCase3()->SetDataFromRecord(CapacityFactorFGrade(grade, 3));
}

// -------------------- Validation --------------------

namespace {

// The values a group checks, in order, with the names the message gives them.
struct CheckedValue
{
    double value;
    const char* name;
};

// The name of the first value of `values` that is not greater than 0; nullptr when all are.
template <size_t N>
const char* FirstNotPositive(const CheckedValue (&values)[N])
{
    for (const CheckedValue& checked : values) {
        if (!(checked.value > 0)) {
            return checked.name;
        }
    }
    return nullptr;
}

// Fb .. Fsj of one property set under the names of its group (Ftp is never checked).
const char* FirstNotPositive(const GradePropertiesClass& set, const char* const (&names)[6])
{
    const CheckedValue values[] = {{set.GetFb(), names[0]}, {set.GetFt(), names[1]},
                                   {set.GetFs(), names[2]}, {set.GetFc(), names[3]},
                                   {set.GetFp(), names[4]}, {set.GetFsj(), names[5]}};
    return FirstNotPositive(values);
}

constexpr const char* workingNames[6] = {"working stress F'b", "working stress F't", "working stress F's",
                                         "working stress F'c", "working stress F'p", "working stress F'sj"};
constexpr const char* softwoodNames[6] = {"limit state softwood F'b", "limit state softwood F't",
                                          "limit state softwood F's", "limit state softwood F'c",
                                          "limit state softwood F'p", "limit state softwood F'sj"};
// The first name lacks "chi" as the message always has.
constexpr const char* chi1Names[6] = {"limit state  case 1 F'b",    "limit state chi case 1 F't",
                                      "limit state chi case 1 F's", "limit state chi case 1 F'c",
                                      "limit state chi case 1 F'p", "limit state chi case 1 F'sj"};
constexpr const char* chi2Names[6] = {"limit state chi case 2 F'b", "limit state chi case 2 F't",
                                      "limit state chi case 2 F's", "limit state chi case 2 F'c",
                                      "limit state chi case 2 F'p", "limit state chi case 2 F'sj"};
constexpr const char* chi3Names[6] = {"limit state chi case 3 F'b", "limit state chi case 3 F't",
                                      "limit state chi case 3 F's", "limit state chi case 3 F'c",
                                      "limit state chi case 3 F'p", "limit state chi case 3 F'sj"};

} // namespace

QString TimberGradeClass::ValidationFailure() const
{
    const char* failed = nullptr;
    // A later failing group replaces the name an earlier one gave.
    const auto check = [&failed](const char* name) {
        if (name) {
            failed = name;
        }
    };
    check(FirstNotPositive(*GetworkingStress(), workingNames));
    const CheckedValue stiffness[] = {{data_.E, "working stress E"},
                                      {data_.G, "working stress G"},
                                      {data_.Gr, "working stress Gr"},
                                      {static_cast<double>(data_.Density), "working stress density"},
                                      {static_cast<double>(data_.Moisture), "working stress moisture"}};
    check(FirstNotPositive(stiffness));
    check(FirstNotPositive(*GetlimitStateSW(), softwoodNames));
    check(FirstNotPositive(*GetchiCase1(), chi1Names));
    check(FirstNotPositive(*GetchiCase2(), chi2Names));
    check(FirstNotPositive(*GetchiCase3(), chi3Names));
    // An in-grade grade is designed from its softwood values alone.
    if (!failed && !data_.UseInGrade) {
        const GradePropertiesClass& hardwood = *GetlimitStateHW();
        const CheckedValue values[] = {{hardwood.GetFb(), "limit state hardwood F'b"},
                                       {hardwood.GetFt(), "limit state hardwood F't"},
                                       {hardwood.GetFs(), "limit state hardwood F's"},
                                       {hardwood.GetFc(), "limit state hardwood F'c"}};
        check(FirstNotPositive(values));
    }
    if (!failed) {
        return {};
    }
    return QStringLiteral("The value for ") + QString::fromLatin1(failed) +
           QStringLiteral(" must be greater than 0.");
}

bool TimberGradeClass::Validate(bool showError)
{
    ValidationErrors().Exclude(ValidationCode);
    const QString failure = ValidationFailure();
    return ConcludeValidation(ValidationCode,
                              failure.isEmpty() ? failure
                                                : QStringLiteral("Timber grade ") + Getname() +
                                                      QStringLiteral(" - ") + failure,
                              showError);
}
