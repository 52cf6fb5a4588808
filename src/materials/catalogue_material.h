#pragma once

// DorvMaterialClass, the common base of the timber, steel and concrete catalogue materials: one named
// entry of a catalogue under which its sizes and grades hang. It keeps the user's sort number, the cost
// per tonne and the embodied energy, the floor dynamic factors used by the floor vibration check, the
// size display format from which the size texts of schedules and reports are built, the links to the
// catalogue's treatments and the material's own revision records.

#include "common/core/declared_fields.h"
#include "common/core/dorv_color.h"
#include "common/core/object_list.h"
#include "common/core/owned_parts.h"
#include "common/core/view_types.h"
#include "common/job/revision.h"
#include "materials/treatments.h"

#include <QString>

class DorvSystemDataClass;

#include <cstdint>
#include <memory>

struct MaterialSizeFormatSaveDataType
{
    static constexpr int CodeLength = 15;
    static constexpr int TextLength = 60;

    QString Code;
    QString Text;
    bool Apply = false;

    static const DorvFieldTable<MaterialSizeFormatSaveDataType>& Fields();
};

// One token of a size display format, such as "<DEPTH>"; its name labels the token for the user.
class MaterialSizeFormatClass : public DorvDeclaredFields<DorvObjectClass, MaterialSizeFormatSaveDataType>
{
public:
    using Declared::Declared;

    QString Getcode() const { return data_.Code; }
    void Setcode(const QString& code);
    QString Gettext() const { return data_.Text; }
    void Settext(const QString& text);
    bool Getapply() const { return data_.Apply; }
    void Setapply(bool apply);
};

class MaterialSizeFormatListClass : public DorvOwnedList<MaterialSizeFormatClass>
{
public:
    using DorvOwnedList<MaterialSizeFormatClass>::DorvOwnedList;
};

struct MaterialDataSetSaveDataType
{
    static constexpr int NameLength = 80;

    QString MaterialName;
    QString GradeName;
    QString DepthDimensionName;
    QString WidthDimensionName;
    QString MaterialCodeName;
    SpanMaterialTypeSet MaterialType = smt_Timber;

    static const DorvFieldTable<MaterialDataSetSaveDataType>& Fields();
};

// The catalogue names by which a member part names its material: for missing-data names and replacement
// requests. Its owners write the names under their own attribute names, so it has no file form of its own.
class MaterialDataSetClass : public DorvDeclaredFields<DorvObjectClass, MaterialDataSetSaveDataType>
{
public:
    using Declared::Declared;

    // The setters store the first 80 characters and mark nothing.
    QString GetmaterialName() const { return data_.MaterialName; }
    void SetmaterialName(const QString& name) { StoreName(data_.MaterialName, name); }
    QString GetgradeName() const { return data_.GradeName; }
    void SetgradeName(const QString& name) { StoreName(data_.GradeName, name); }
    QString GetdepthDimensionName() const { return data_.DepthDimensionName; }
    void SetdepthDimensionName(const QString& name) { StoreName(data_.DepthDimensionName, name); }
    QString GetwidthDimensionName() const { return data_.WidthDimensionName; }
    void SetwidthDimensionName(const QString& name) { StoreName(data_.WidthDimensionName, name); }
    QString GetmaterialCodeName() const { return data_.MaterialCodeName; }
    void SetmaterialCodeName(const QString& name) { StoreName(data_.MaterialCodeName, name); }
    SpanMaterialTypeSet GetmaterialType() const { return data_.MaterialType; }
    void SetmaterialType(SpanMaterialTypeSet type) { data_.MaterialType = type; }

    // Any of the five names is not blank.
    bool GetisSet() const;
    // Timber: any name; steel and concrete: the material, code or grade name.
    bool IsSetFor(MDSTypeSet kind) const;
    // Set for the kind, of the same material type, with the names that kind uses equal letter for letter.
    bool IsSameAs(const MaterialDataSetClass& other, MDSTypeSet kind) const;

private:
    static void StoreName(QString& field, const QString& name)
    {
        field = name.left(MaterialDataSetSaveDataType::NameLength);
    }
};

// Which entries of a catalogue the import dialog marks or unmarks for import.
enum ResetImportFlagTypeSet : int32_t
{
    rift_All,
    rift_Size,
    rift_Code,
    rift_Depth,
    rift_Width,
    rift_Grade
};

struct DorvMaterialSaveDataType
{
    static constexpr int DynamicFactor6Length = 60;
    static inline const QString DefaultDynamicFactor6 = QStringLiteral("16500/spn^1.1");

    int32_t SortNumber = 0;
    bool Import = false;
    double CostPerTonne = 0;
    double EmbodiedEnergy = 0;
    double DynamicFactor1 = 0.88;
    double DynamicFactor2 = 0.34;
    double DynamicFactor3 = 0.44;
    double DynamicFactor4 = 10000;
    double DynamicFactor5 = 2.0;
    QString DynamicFactor6 = DefaultDynamicFactor6;
    double DynamicFactor17 = 0.2;
    double DynamicFactor18 = 1.0;
    double KAmps = 1.0;
    double KAmpc = 1.0;
    double ModifierCanti = 2.0;
    double ModifierSingle = 1.0;
    double ModifierOuter = 0.9;
    double ModifierInner = 0.85;

    static const DorvFieldTable<DorvMaterialSaveDataType>& Fields();
};

class DorvMaterialClass
    : public DorvDeclaredFields<DorvObjectClass, DorvMaterialSaveDataType, DorvMaterialClass>
{
public:
    using Declared::Declared;

    const DorvMaterialSaveDataType& GetsaveData() const { return data_; }

    int32_t GetsortNumber() const { return data_.SortNumber; }
    void SetsortNumber(int32_t value) { SetValue(&Record::SortNumber, value); }
    bool Getimport() const { return data_.Import; }
    void Setimport(bool value) { data_.Import = value; }
    double GetcostPerTonne() const { return data_.CostPerTonne; }
    void SetcostPerTonne(double value) { SetValue(&Record::CostPerTonne, value); }
    double GetembodiedEnergy() const { return data_.EmbodiedEnergy; }
    void SetembodiedEnergy(double value) { SetValue(&Record::EmbodiedEnergy, value); }
    double GetdynamicFactor1() const { return data_.DynamicFactor1; }
    void SetdynamicFactor1(double value) { SetValue(&Record::DynamicFactor1, value); }
    double GetdynamicFactor2() const { return data_.DynamicFactor2; }
    void SetdynamicFactor2(double value) { SetValue(&Record::DynamicFactor2, value); }
    double GetdynamicFactor3() const { return data_.DynamicFactor3; }
    void SetdynamicFactor3(double value) { SetValue(&Record::DynamicFactor3, value); }
    double GetdynamicFactor4() const { return data_.DynamicFactor4; }
    void SetdynamicFactor4(double value) { SetValue(&Record::DynamicFactor4, value); }
    double GetdynamicFactor5() const { return data_.DynamicFactor5; }
    void SetdynamicFactor5(double value) { SetValue(&Record::DynamicFactor5, value); }
    QString GetdynamicFactor6() const { return data_.DynamicFactor6; }
    // Stores a text that differs at all, letter case included, cut to 60 characters.
    void SetdynamicFactor6(const QString& value);
    double GetdynamicFactor17() const { return data_.DynamicFactor17; }
    void SetdynamicFactor17(double value) { SetValue(&Record::DynamicFactor17, value); }
    double GetdynamicFactor18() const { return data_.DynamicFactor18; }
    void SetdynamicFactor18(double value) { SetValue(&Record::DynamicFactor18, value); }
    double GetkAmps() const { return data_.KAmps; }
    void SetkAmps(double value) { SetValue(&Record::KAmps, value); }
    double GetkAmpc() const { return data_.KAmpc; }
    void SetkAmpc(double value) { SetValue(&Record::KAmpc, value); }
    double GetmodifierCanti() const { return data_.ModifierCanti; }
    void SetmodifierCanti(double value) { SetValue(&Record::ModifierCanti, value); }
    double GetmodifierSingle() const { return data_.ModifierSingle; }
    void SetmodifierSingle(double value) { SetValue(&Record::ModifierSingle, value); }
    double GetmodifierOuter() const { return data_.ModifierOuter; }
    void SetmodifierOuter(double value) { SetValue(&Record::ModifierOuter, value); }
    double GetmodifierInner() const { return data_.ModifierInner; }
    void SetmodifierInner(double value) { SetValue(&Record::ModifierInner, value); }

    // Every factor and modifier back to its default; marks nothing.
    void SetDefaultDynamicFactors();

    // --- Size display format ---

    // Appended without a change mark.
    MaterialSizeFormatClass* CreateAndAddMaterialSizeFormat();
    MaterialSizeFormatClass* GetSizeFormat(int index) const { return sizeFormats_->GetItem(index); }
    int GetnumberOfSizeFormats() const { return sizeFormats_->count(); }
    void ClearSizeFormatLists() { sizeFormats_->Clear(); }
    // Exchanges the entry with its neighbour above or below when it has one; marks modified either way.
    void MoveSizeFormat(const MaterialSizeFormatClass* entry, bool moveUp);
    // The applied codes, each followed by its text when that is not blank, separated by single blanks.
    QString GetdisplayFormat() const;

    // --- Treatment links ---

    DorvMaterialTreatmentClass* CreateAndAddTreatment();
    void RemoveTreatment(DorvMaterialTreatmentClass* link);
    DorvMaterialTreatmentClass* GetTreatment(int index) const { return treatments_->GetItem(index); }
    int GetnumberOfTreatments() const { return treatments_->count(); }
    // The first link whose treatment has the name, compared without regard to case; nullptr when none.
    DorvMaterialTreatmentClass* GetTreatmentByName(const QString& name) const;
    void FixUpTreatmentData();
    void StoreSaveTreatmentData();
    // The treatment links alone, for undo: the restore empties the list, rebuilds it and resolves it.
    void SaveItUndoRedoTreatments(DorvStream& stream) { SaveItUndoRedoItems(stream, *treatments_); }
    void RestoreItUndoRedoTreatments(DorvStream& stream);

    // --- Revisions ---

    // Appended under the material, numbered with the new count; marks the material modified.
    DorvRevisionClass* CreateAndAddRevision();
    void RemoveRevision(DorvRevisionClass* revision);
    DorvRevisionClass* GetRevision(int index) const { return revisions_->GetItem(index); }
    int GetnumberOfRevisions() const { return revisions_->count(); }
    // Whether a revision other than `except` (nullptr for none) has the name, compared without regard to
    // case.
    bool RevisionNameAlreadyExists(const QString& name, const DorvRevisionClass* except) const;
    // The name, "_" and the smallest number from 1 that no revision has yet.
    QString GetNextRevisionName(const QString& name) const;
    // The revisions alone, for undo: the restore empties the list, rebuilds it and renumbers it.
    void SaveItUndoRedoRevisions(DorvStream& stream) { SaveItUndoRedoItems(stream, *revisions_); }
    void RestoreItUndoRedoRevisions(DorvStream& stream);

    // --- Checks ---

    // The first failing dynamic factor's message, in the order the factors are listed; empty when all
    // pass.
    QString DynamicFactorsFault() const;
    // False when a factor fails; with `showError`, the user is told the material and the fault.
    virtual bool ValidateDynamicFactors(bool showError) const;

    // --- Slots of the catalogues ---

    virtual FaceMaterialTypeSet GetfaceMaterialType() const { return fmt_NotDef; }
    // The settings' colour of the material's kind; its own colour when it has no kind, black for the
    // kinds drawn in a face's own colour.
    TColor GetMaterialColor(const DorvSystemDataClass& systemData) const;
    virtual void SetDefaultSizeFormatList() {}
    // Marks the catalogue's entries below the material of `kind` for import (`state`) or not; the
    // material's own mark is the catalogue's to set.
    virtual void ResetImportFlag(ResetImportFlagTypeSet /*kind*/, bool /*state*/) {}
    // Makes the treatment links match the treatments of the catalogue above, in its order: a link for
    // each (a new one for a treatment without), every other link removed. Without a catalogue every
    // link goes. Links kept keep their own settings.
    virtual void UpdateTreatmentList();

    // --- Overrides of the object ---

    void CreateLists() override;
    void ClearLists() override;
    void RenumberComponents() override;
    void FixUp() override;
    void PastePropertiesTo(DorvObjectClass& target, bool copyName) override;
    // Copies a material from another library into this one's catalogue: the name when asked, the costs,
    // factors and size format; the catalogues add their entries.
    virtual void PastePropertiesToImport(DorvMaterialClass& target, bool copyName);

private:
    friend Declared;
    using Record = DorvMaterialSaveDataType;

    // The size format entries, the treatment links, then the revisions, in snapshots and files.
    static const DorvOwnedParts<DorvMaterialClass>& Parts();
    // The target's size format becomes a copy of this one's.
    void PasteSizeFormatsTo(DorvMaterialClass& material);
    // An undo snapshot of one list taken back: the list emptied, rebuilt, renumbered and resolved.
    void RestoreItUndoRedoList(DorvOwnedListBase& list, DorvStream& stream);

    template <class T>
    void SetValue(T Record::*field, T value)
    {
        if (!field_table_detail::Same(data_.*field, value)) {
            data_.*field = value;
            SetModified();
        }
    }

    std::unique_ptr<MaterialSizeFormatListClass> sizeFormats_;
    std::unique_ptr<DorvMaterialTreatmentListClass> treatments_;
    std::unique_ptr<DorvRevisionListClass> revisions_;
};
