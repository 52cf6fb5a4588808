#include "materials/dimensions.h"

#include "common/core/calculation_errors.h"
#include "common/core/module_readers.h"
#include "common/core/number_format.h"
#include "common/core/user_messages.h"
#include "common/core/xml_values.h"
#include "materials/timber_grade.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

// -------------------- One dimension --------------------

namespace {

using D = DimensionSaveDataType;
using DC = DimensionClass;

constexpr DorvFieldRow<D> dimensionFields[] = {
    {"Size", nullptr, dfr_File, dcr_Setter, DorvField<&D::Size>(), dww_Always,
     DorvPasteBy<DC, &DC::Setsize, &D::Size>()},
    {"UnderSize", nullptr, dfr_File, dcr_Setter, DorvField<&D::UnderSize>(), dww_NotDefault,
     DorvPasteBy<DC, &DC::SetunderSize, &D::UnderSize>()},
    {"Preference", nullptr, dfr_File, dcr_Setter, DorvField<&D::Preference>(), dww_NotDefault,
     DorvPasteBy<DC, &DC::Setpreference, &D::Preference>()},
    // The import dialog's choice of the moment.
    {"Import", nullptr, dfr_RunTime, dcr_Keep, DorvField<&D::Import>()},
};

// Sizes closer than this are the same size.
constexpr double sameSize = 1e-6;
// Only a dimension nearer than this to a size asked for is taken as its nearest.
constexpr double farthestClosest = 10000;

bool SameSize(double a, double b)
{
    return std::fabs(a - b) < sameSize;
}

} // namespace

const DorvFieldTable<D>& DimensionSaveDataType::Fields()
{
    static const DorvFieldTable<D> table("DimensionClass", dimensionFields);
    return table;
}

void DimensionClass::Setsize(double value)
{
    if (std::fabs(data_.Size - value) > sameSize) {
        data_.Size = value;
        SetModified();
    }
}

void DimensionClass::SetunderSize(double value)
{
    if (std::fabs(data_.UnderSize - value) > sameSize) {
        data_.UnderSize = value;
        SetModified();
    }
}

void DimensionClass::Setpreference(bool value)
{
    if (data_.Preference != value) {
        data_.Preference = value;
        SetModified();
    }
}

bool DimensionClass::Validate(bool showError) const
{
    if (data_.Size > 0) {
        return true;
    }
    RecordValidationError(ValidationCode);
    if (showError) {
        ShowDorvMessage(QStringLiteral("Dimension size must be set to the value greater than 0."), mtError);
    }
    return false;
}

// -------------------- A depth and its preferred widths --------------------

namespace {

using P = DepthDimensionSaveDataType;

// Written by the depth itself, only while it has preferred widths; never pasted.
constexpr DorvFieldRow<P> depthFields[] = {
    {"PreferredWidths", nullptr, dfr_File, dcr_Keep,
     DorvField<&P::PreferredWidths, P::PreferredWidthsLength>(), dww_When, nullptr,
     [](const P&) { return false; }},
};

} // namespace

const DorvFieldTable<P>& DepthDimensionSaveDataType::Fields()
{
    static const DorvFieldTable<P> table("DepthDimensionClass", depthFields);
    return table;
}

void DepthDimensionClass::AddPreferredWidth(WidthDimensionClass* width)
{
    if (!width || preferredWidths_.Contains(width)) {
        return;
    }
    preferredWidths_.Add(width);
    // Insertion into place keeps the list sorted: only the new width can be out of order.
    for (int i = preferredWidths_.count(); i > 1; --i) {
        if (preferredWidths_.GetItem(i - 1)->Getsize() <= preferredWidths_.GetItem(i)->Getsize()) {
            break;
        }
        preferredWidths_.Exchange(i - 1, i);
    }
    StorePreferredWidths();
    SetModified();
}

void DepthDimensionClass::RemovePreferredWidth(WidthDimensionClass* width)
{
    preferredWidths_.Remove(width);
    StorePreferredWidths();
    SetModified();
}

void DepthDimensionClass::RemoveAllPreferredWidths()
{
    preferredWidths_.Clear();
    StorePreferredWidths();
}

void DepthDimensionClass::StorePreferredWidths()
{
    QString text;
    for (const WidthDimensionClass* width : preferredWidths_) {
        text += XmlRealText(width->Getsize()) + u' ';
    }
    data_.PreferredWidths = text.left(P::PreferredWidthsLength);
}

WidthDimensionClass* DepthDimensionClass::GetPreferredWidth(int index) const
{
    return index >= 1 && index <= preferredWidths_.count() ? preferredWidths_.GetItem(index) : nullptr;
}

void DepthDimensionClass::CreateLists()
{
    Declared::CreateLists();
    preferredWidths_.Clear();
}

void DepthDimensionClass::StoreSaveData()
{
    Declared::StoreSaveData();
    // A text that resolved to no width is kept as it was read.
    if (!preferredWidths_.isEmpty()) {
        StorePreferredWidths();
    }
}

void DepthDimensionClass::SaveXMLAttributes(DorvXmlAttributes& attributes)
{
    Declared::SaveXMLAttributes(attributes);
    if (!preferredWidths_.isEmpty()) {
        StoreSaveData();
        attributes.setAttribute(QStringLiteral("PreferredWidths"), XmlTextValue(data_.PreferredWidths));
    }
}

void DepthDimensionClass::FixUp()
{
    Declared::FixUp();
    const auto* collection = GetParent<DorvDimensionsCollectionClass>();
    if (!collection) {
        return;
    }
    const bool marking = GetmodifySelf();
    SetmodifySelf(false);
    const QStringList sizes = data_.PreferredWidths.split(u' ', Qt::SkipEmptyParts);
    for (const QString& sizeText : sizes) {
        double size = 0;
        if (TryTextToFloat(sizeText, size)) {
            AddPreferredWidth(collection->GetExactWidth(size));
        }
    }
    SetmodifySelf(marking);
}

// -------------------- The collection --------------------

namespace {

// The first dimension of `list` whose size passes `matches`.
template <class List, class Test>
auto FirstOf(const List& list, Test&& matches) -> decltype(list.GetItem(1))
{
    for (auto* dimension : list) {
        if (matches(*dimension)) {
            return dimension;
        }
    }
    return nullptr;
}

template <class List>
auto ExactOf(const List& list, double size)
{
    return FirstOf(list,
                   [size](const DimensionClass& dimension) { return SameSize(dimension.Getsize(), size); });
}

template <class List>
auto ClosestOf(const List& list, double size) -> decltype(list.GetItem(1))
{
    decltype(list.GetItem(1)) closest = nullptr;
    double bestDistance = farthestClosest;
    for (auto* dimension : list) {
        const double distance = std::fabs(dimension->Getsize() - size);
        if (distance < bestDistance) {
            closest = dimension;
            bestDistance = distance;
        }
    }
    return closest;
}

template <class List>
bool OtherHasSize(const List& list, const DimensionClass* except, double size)
{
    return FirstOf(list, [&](const DimensionClass& dimension) {
               return &dimension != except && SameSize(dimension.Getsize(), size);
           }) != nullptr;
}

template <class List>
double MaximumOf(const List& list)
{
    double maximum = 0;
    for (const DimensionClass* dimension : list) {
        maximum = std::max(maximum, dimension->Getsize());
    }
    return maximum;
}

template <class List>
auto NextOf(const List& list, const DimensionClass* dimension) -> decltype(list.GetItem(1))
{
    const int index = list.IndexOf(dimension);
    return index > 0 && index < list.count() ? list.GetItem(index + 1) : nullptr;
}

template <class List>
auto ItemOf(const List& list, int index) -> decltype(list.GetItem(1))
{
    return index >= 1 && index <= list.count() ? list.GetItem(index) : nullptr;
}

// The lookup of the size a text holds; nullptr when the text is not a number.
template <class Lookup>
auto BySizeText(const QString& text, Lookup&& lookup) -> decltype(lookup(0.0))
{
    double size = 0;
    return TryTextToFloat(text, size) ? lookup(size) : nullptr;
}

void SortBySize(DorvOwnedListBase& list)
{
    list.Sort([](const DorvObjectClass* a, const DorvObjectClass* b) {
        return static_cast<const DimensionClass*>(a)->Getsize() <
               static_cast<const DimensionClass*>(b)->Getsize();
    });
}

} // namespace

const DorvOwnedParts<DorvDimensionsCollectionClass>& DorvDimensionsCollectionClass::Parts()
{
    static constexpr DorvOwnedPart<DorvDimensionsCollectionClass> parts[] = {
        DorvOwnedItems<&DorvDimensionsCollectionClass::depths_>("depths", dow_Always),
        DorvOwnedItems<&DorvDimensionsCollectionClass::widths_>("widths", dow_Always),
    };
    static constexpr DorvOwnedParts<DorvDimensionsCollectionClass> table(parts);
    return table;
}

template <class F>
void DorvDimensionsCollectionClass::ForEachGrade(F&& apply) const
{
    const auto* material = GetParent<DorvTimberGradeMaterial>();
    if (!material) {
        return;
    }
    for (int i = 1; i <= material->GetnumberOfGrades(); ++i) {
        apply(*material->GetGrade(i));
    }
}

DepthDimensionClass* DorvDimensionsCollectionClass::CreateAndAddDepth()
{
    const int index = depths_.Add(DorvCreate<DepthDimensionClass>(this));
    depths_.GetItem(index)->Setnumber(index);
    SetModified();
    return depths_.GetItem(index);
}

WidthDimensionClass* DorvDimensionsCollectionClass::CreateAndAddWidth()
{
    const int index = widths_.Add(DorvCreate<WidthDimensionClass>(this));
    widths_.GetItem(index)->Setnumber(index);
    SetModified();
    return widths_.GetItem(index);
}

void DorvDimensionsCollectionClass::RemoveDepth(DepthDimensionClass* depth)
{
    if (depths_.Remove(depth) > 0) {
        depths_.RenumberItems();
        SetModified();
    }
}

void DorvDimensionsCollectionClass::RemoveWidth(WidthDimensionClass* width)
{
    if (!widths_.Contains(width)) {
        return;
    }
    for (DepthDimensionClass* depth : depths_) {
        if (depth->IsPreferredWidth(width)) {
            depth->RemovePreferredWidth(width);
        }
    }
    widths_.Remove(width);
    widths_.RenumberItems();
    SetModified();
}

DepthDimensionClass* DorvDimensionsCollectionClass::GetDepth(int index) const
{
    return ItemOf(depths_, index);
}

WidthDimensionClass* DorvDimensionsCollectionClass::GetWidth(int index) const
{
    return ItemOf(widths_, index);
}

DepthDimensionClass* DorvDimensionsCollectionClass::GetExactDepth(double size) const
{
    return ExactOf(depths_, size);
}

WidthDimensionClass* DorvDimensionsCollectionClass::GetExactWidth(double size) const
{
    return ExactOf(widths_, size);
}

DepthDimensionClass* DorvDimensionsCollectionClass::GetExactDepth(const QString& size) const
{
    return BySizeText(size, [this](double value) { return GetExactDepth(value); });
}

WidthDimensionClass* DorvDimensionsCollectionClass::GetExactWidth(const QString& size) const
{
    return BySizeText(size, [this](double value) { return GetExactWidth(value); });
}

DepthDimensionClass* DorvDimensionsCollectionClass::GetClosestDepth(double size) const
{
    return ClosestOf(depths_, size);
}

WidthDimensionClass* DorvDimensionsCollectionClass::GetClosestWidth(double size) const
{
    return ClosestOf(widths_, size);
}

DepthDimensionClass* DorvDimensionsCollectionClass::GetClosestDepth(const QString& size) const
{
    return BySizeText(size, [this](double value) { return GetClosestDepth(value); });
}

WidthDimensionClass* DorvDimensionsCollectionClass::GetClosestWidth(const QString& size) const
{
    return BySizeText(size, [this](double value) { return GetClosestWidth(value); });
}

bool DorvDimensionsCollectionClass::DepthSizeAlreadyExists(const DepthDimensionClass* depth,
                                                           double size) const
{
    return OtherHasSize(depths_, depth, size);
}

bool DorvDimensionsCollectionClass::WidthSizeAlreadyExists(const WidthDimensionClass* width,
                                                           double size) const
{
    return OtherHasSize(widths_, width, size);
}

double DorvDimensionsCollectionClass::GetmaximumDepthSize() const
{
    return MaximumOf(depths_);
}

double DorvDimensionsCollectionClass::GetmaximumWidthSize() const
{
    return MaximumOf(widths_);
}

DepthDimensionClass* DorvDimensionsCollectionClass::GetNextDepth(const DepthDimensionClass* depth) const
{
    return NextOf(depths_, depth);
}

WidthDimensionClass* DorvDimensionsCollectionClass::GetNextWidth(const WidthDimensionClass* width) const
{
    return NextOf(widths_, width);
}

void DorvDimensionsCollectionClass::SortDepthsList()
{
    SortBySize(depths_);
    depths_.RenumberItems();
    ForEachGrade([](TimberGradeClass& grade) { grade.SortDepthNormalisationList(); });
}

void DorvDimensionsCollectionClass::SortWidthsList()
{
    SortBySize(widths_);
    widths_.RenumberItems();
    ForEachGrade([](TimberGradeClass& grade) { grade.SortWidthNormalisationList(); });
}

void DorvDimensionsCollectionClass::ResetImportFlag(ResetImportFlagTypeSet kind, bool state)
{
    if (kind == rift_All || kind == rift_Depth) {
        for (DepthDimensionClass* depth : depths_) {
            depth->Setimport(state);
        }
    }
    if (kind == rift_All || kind == rift_Width) {
        for (WidthDimensionClass* width : widths_) {
            width->Setimport(state);
        }
    }
}

void DorvDimensionsCollectionClass::PastePropertiesToImport(DorvDimensionsCollectionClass& target,
                                                            bool copyName)
{
    if (copyName) {
        target.Setname(Getname());
    }
    for (DepthDimensionClass* depth : depths_) {
        if (!depth->Getimport()) {
            continue;
        }
        DepthDimensionClass* same = target.GetExactDepth(depth->Getsize());
        depth->PastePropertiesTo(same ? *same : *target.CreateAndAddDepth(), true);
    }
    for (WidthDimensionClass* width : widths_) {
        if (!width->Getimport()) {
            continue;
        }
        WidthDimensionClass* same = target.GetExactWidth(width->Getsize());
        width->PastePropertiesTo(same ? *same : *target.CreateAndAddWidth(), true);
    }
}

void DorvDimensionsCollectionClass::LoadFromFile(const QString& /*fileName*/)
{
    SetDefaults();
}

void DorvDimensionsCollectionClass::CreateLists()
{
    Declared::CreateLists();
    ClearLists();
}

void DorvDimensionsCollectionClass::ClearLists()
{
    Declared::ClearLists();
    depths_.Clear();
    widths_.Clear();
}

void DorvDimensionsCollectionClass::RenumberComponents()
{
    Declared::RenumberComponents();
    depths_.RenumberItems();
    widths_.RenumberItems();
}

void DorvDimensionsCollectionClass::FixUp()
{
    Declared::FixUp();
    SortDepthsList();
    SortWidthsList();
    for (DepthDimensionClass* depth : depths_) {
        depth->FixUp();
    }
}

void DorvDimensionsCollectionClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    Declared::PastePropertiesTo(target, copyName);
    auto* collection = dynamic_cast<DorvDimensionsCollectionClass*>(&target);
    if (!collection) {
        return;
    }
    for (WidthDimensionClass* width : widths_) {
        width->PastePropertiesTo(*collection->CreateAndAddWidth(), true);
    }
    for (DepthDimensionClass* depth : depths_) {
        DepthDimensionClass* copy = collection->CreateAndAddDepth();
        depth->PastePropertiesTo(*copy, true);
        // A copy of a material keeps the pairs its sizes are made of.
        for (const WidthDimensionClass* width : depth->preferredWidths()) {
            copy->AddPreferredWidth(collection->GetExactWidth(width->Getsize()));
        }
    }
}

namespace {

// Before 3015 the collection carried the "Comp" of the member-design module in its name.
constexpr DorvElementSubstitution dimensionsElements[] = {
    {3015, "DorvCompDimensionsCollectionClass", er_Build, "DorvDimensionsCollectionClass"},
};

constexpr DorvReaderTables dimensionsTables{.elements = dimensionsElements};

} // namespace

const DorvReaderTables& DimensionsReaderTables()
{
    return dimensionsTables;
}
