#pragma once

// The depth and width dimensions of a timber material: the nominal sizes a section is put together from,
// each with the actual size used in design and a preference mark, and for each depth the widths preferred
// with it. Members name a dimension by its name; grades keep normalisation factors that follow the order
// of the lists, and sizes are pairs of a depth and a width.

#include "common/core/declared_fields.h"
#include "common/core/object_link.h"
#include "common/core/object_list.h"
#include "materials/catalogue_material.h"

#include <QString>

#include <cstdint>

struct DorvReaderTables;

// `Import` marks the dimension in the material import dialog; it is never written to files.
struct DimensionSaveDataType
{
    double Size = 0;
    double UnderSize = 0;
    bool Preference = true;
    bool Import = false;

    static const DorvFieldTable<DimensionSaveDataType>& Fields();
};

class DimensionClass : public DorvDeclaredFields<DorvObjectClass, DimensionSaveDataType>
{
public:
    // The validation-error code of timber materials, whose dimensions these are.
    static constexpr int32_t ValidationCode = 19;

    using Declared::Declared;

    // Nominal size in mm.
    double Getsize() const { return data_.Size; }
    void Setsize(double value);
    // Actual size used in design in mm; 0 when not given.
    double GetunderSize() const { return data_.UnderSize; }
    void SetunderSize(double value);
    bool Getpreference() const { return data_.Preference; }
    void Setpreference(bool value);
    bool Getimport() const { return data_.Import; }
    void Setimport(bool value) { data_.Import = value; }

    // True when the size is greater than 0; otherwise records the validation error and, when asked,
    // tells the user.
    bool Validate(bool showError) const;
};

class WidthDimensionClass : public DimensionClass
{
public:
    using DimensionClass::DimensionClass;
};

// The preferred widths as files hold them: their sizes, each followed by a blank.
struct DepthDimensionSaveDataType
{
    static constexpr int PreferredWidthsLength = 128;

    QString PreferredWidths;

    static const DorvFieldTable<DepthDimensionSaveDataType>& Fields();
};

class DepthDimensionClass : public DorvDeclaredFields<DimensionClass, DepthDimensionSaveDataType>
{
public:
    using Declared::Declared;

    // Appends a width not yet preferred, keeps the list in ascending size and marks the depth modified.
    void AddPreferredWidth(WidthDimensionClass* width);
    // Takes the width out of the list (the width itself stays) and marks the depth modified.
    void RemovePreferredWidth(WidthDimensionClass* width);
    // Empties the list without a change mark.
    void RemoveAllPreferredWidths();
    bool IsPreferredWidth(const WidthDimensionClass* width) const { return preferredWidths_.Contains(width); }
    // 1-based; nullptr outside the list.
    WidthDimensionClass* GetPreferredWidth(int index) const;
    int GetnumberOfPreferredWidths() const { return preferredWidths_.count(); }
    const DorvLinkList<WidthDimensionClass>& preferredWidths() const { return preferredWidths_; }
    // The sizes as files hold them; read from a file, resolved by FixUp.
    QString GetpreferredWidthsText() const { return data_.PreferredWidths; }

    void CreateLists() override;
    // Keeps the stored text in step with the preferred widths before the depth is written.
    void StoreSaveData() override;
    void SaveXMLAttributes(DorvXmlAttributes& attributes) override;
    // Resolves the stored sizes against the widths of the collection the depth lies in, marking nothing.
    void FixUp() override;

private:
    // The stored text made from the preferred widths at every change of them, so that a fix-up or an
    // undo snapshot never brings back a width taken out.
    void StorePreferredWidths();

    DorvLinkList<WidthDimensionClass> preferredWidths_{this};
};

using DepthDimensionListClass = DorvOwnedList<DepthDimensionClass>;
using WidthDimensionListClass = DorvOwnedList<WidthDimensionClass>;

class DorvDimensionsCollectionClass : public DorvDeclaredParts<DorvObjectClass, DorvDimensionsCollectionClass>
{
public:
    using Declared::Declared;

    DepthDimensionClass* CreateAndAddDepth();
    WidthDimensionClass* CreateAndAddWidth();
    void RemoveDepth(DepthDimensionClass* depth);
    // Takes the width out of every depth's preferred widths first, so no depth keeps a width that is gone.
    void RemoveWidth(WidthDimensionClass* width);

    // 1-based; nullptr outside the list.
    DepthDimensionClass* GetDepth(int index) const;
    WidthDimensionClass* GetWidth(int index) const;
    int GetnumberOfDepths() const { return depths_.count(); }
    int GetnumberOfWidths() const { return widths_.count(); }

    // The first dimension of exactly the size (within 1e-6); nullptr when none.
    DepthDimensionClass* GetExactDepth(double size) const;
    WidthDimensionClass* GetExactWidth(double size) const;
    // The same for a size given as text; nullptr when the text is not a number.
    DepthDimensionClass* GetExactDepth(const QString& size) const;
    WidthDimensionClass* GetExactWidth(const QString& size) const;
    // The dimension nearest the size, the first on ties; only one closer than 10000 qualifies.
    DepthDimensionClass* GetClosestDepth(double size) const;
    WidthDimensionClass* GetClosestWidth(double size) const;
    // The same for a size given as text; nullptr when the text is not a number.
    DepthDimensionClass* GetClosestDepth(const QString& size) const;
    WidthDimensionClass* GetClosestWidth(const QString& size) const;

    // Whether a dimension of the list other than the given one has the size (within 1e-6).
    bool DepthSizeAlreadyExists(const DepthDimensionClass* depth, double size) const;
    bool WidthSizeAlreadyExists(const WidthDimensionClass* width, double size) const;
    // The largest size of the list; 0 when it is empty.
    double GetmaximumDepthSize() const;
    double GetmaximumWidthSize() const;
    // The dimension after the given one; nullptr when it is the last or not listed.
    DepthDimensionClass* GetNextDepth(const DepthDimensionClass* depth) const;
    WidthDimensionClass* GetNextWidth(const WidthDimensionClass* width) const;

    // Sort by ascending size; the grades of the material the collection belongs to re-sort their
    // normalisation entries to match.
    void SortDepthsList();
    void SortWidthsList();

    void ResetImportFlag(ResetImportFlagTypeSet kind, bool state);
    // Merges the dimensions marked for import into `target`: a dimension of the same size there takes
    // the properties, otherwise a new one is added; the target's other dimensions stay.
    void PastePropertiesToImport(DorvDimensionsCollectionClass& target, bool copyName);

    // Default dimensions of a kind of collection; none here.
    virtual void SetDefaults() {}
    // Gives the defaults; the file name is not used.
    void LoadFromFile(const QString& fileName);

    void CreateLists() override;
    void ClearLists() override;
    void RenumberComponents() override;
    void FixUp() override;
    // The target's lists become copies of these, the depths' preferred widths included (matched by size).
    void PastePropertiesTo(DorvObjectClass& target, bool copyName) override;

private:
    friend Declared;

    static const DorvOwnedParts<DorvDimensionsCollectionClass>& Parts();
    // Each grade of the material the collection belongs to, in turn.
    template <class F>
    void ForEachGrade(F&& apply) const;

    // Declared before the widths, so that the widths go first and the depths' links to them are cleared
    // while the depths still exist.
    DepthDimensionListClass depths_{this};
    WidthDimensionListClass widths_{this};
};

// What the material library reader needs to read older dimensions: the collection's former class name.
const DorvReaderTables& DimensionsReaderTables();
