#pragma once

// Treatments a catalogue offers for its materials (preservative or coating, with their costs), and the
// links by which a catalogue material names the treatments it may take. A link keeps the treatment's name
// and the kind of catalogue it points into, and is resolved to the treatment again after loading and after
// every edit of the treatment list, so that a removed treatment leaves an unresolved link with its name.

#include "common/core/declared_fields.h"
#include "common/core/material_types.h"
#include "common/core/object_link.h"
#include "common/core/object_list.h"

#include <QString>

#include <vector>

struct DorvTreatmentSaveDataType
{
    static constexpr int DescriptionLength = 255;

    QString Description;
    double CostPerMeter = 0;
    double CostPerMeter2 = 0;
    double CostPerMeter3 = 0;
    double CostPerTonne = 0;

    static const DorvFieldTable<DorvTreatmentSaveDataType>& Fields();
};

// One treatment; its name identifies it within its catalogue. Only the timber, steel and concrete kinds
// below are made, so that each catalogue names its treatments by kind in its file.
class DorvTreatmentClass : public DorvDeclaredFields<DorvObjectClass, DorvTreatmentSaveDataType>
{
public:
    using Declared::Declared;

    QString Getdescription() const { return data_.Description; }
    void Setdescription(const QString& description);
    double GetcostPerMeter() const { return data_.CostPerMeter; }
    void SetcostPerMeter(double value) { SetCost(&Record::CostPerMeter, value); }
    double GetcostPerMeter2() const { return data_.CostPerMeter2; }
    void SetcostPerMeter2(double value) { SetCost(&Record::CostPerMeter2, value); }
    double GetcostPerMeter3() const { return data_.CostPerMeter3; }
    void SetcostPerMeter3(double value) { SetCost(&Record::CostPerMeter3, value); }
    double GetcostPerTonne() const { return data_.CostPerTonne; }
    void SetcostPerTonne(double value) { SetCost(&Record::CostPerTonne, value); }

    // The description for display: trimmed lines joined by CR LF, trailing blank lines dropped and every
    // other blank line kept as a single blank.
    QString GetDecodedDescription() const;

private:
    using Record = DorvTreatmentSaveDataType;
    void SetCost(double Record::*field, double value);
};

class DorvTimberTreatmentClass : public DorvTreatmentClass
{
public:
    using DorvTreatmentClass::DorvTreatmentClass;
};
class DorvSteelTreatmentClass : public DorvTreatmentClass
{
public:
    using DorvTreatmentClass::DorvTreatmentClass;
};
class DorvConcreteTreatmentClass : public DorvTreatmentClass
{
public:
    using DorvTreatmentClass::DorvTreatmentClass;
};

class DorvTimberTreatmentListClass : public DorvOwnedList<DorvTimberTreatmentClass>
{
public:
    using DorvOwnedList<DorvTimberTreatmentClass>::DorvOwnedList;
};
class DorvSteelTreatmentListClass : public DorvOwnedList<DorvSteelTreatmentClass>
{
public:
    using DorvOwnedList<DorvSteelTreatmentClass>::DorvOwnedList;
};
class DorvConcreteTreatmentListClass : public DorvOwnedList<DorvConcreteTreatmentClass>
{
public:
    using DorvOwnedList<DorvConcreteTreatmentClass>::DorvOwnedList;
};

// What a treatment link asks of the material library above it: the treatment of the catalogue of `kind`
// with the name, compared without regard to case; nullptr when there is none.
class DorvTreatmentLibrary
{
public:
    virtual DorvTreatmentClass* FindTreatment(SpanMaterialTypeSet kind, const QString& name) const = 0;

protected:
    DorvTreatmentLibrary() = default;
    ~DorvTreatmentLibrary() = default;
    DorvTreatmentLibrary(const DorvTreatmentLibrary&) = default;
    DorvTreatmentLibrary& operator=(const DorvTreatmentLibrary&) = default;
};

// What a catalogue material asks of the catalogue above it when it rebuilds its treatment links: the
// catalogue's treatments in their order, and the kind of catalogue new links point into.
class DorvTreatmentCatalogue
{
public:
    virtual std::vector<DorvTreatmentClass*> GetCatalogueTreatments() const = 0;
    virtual SpanMaterialTypeSet GettreatmentKind() const = 0;

protected:
    DorvTreatmentCatalogue() = default;
    ~DorvTreatmentCatalogue() = default;
    DorvTreatmentCatalogue(const DorvTreatmentCatalogue&) = default;
    DorvTreatmentCatalogue& operator=(const DorvTreatmentCatalogue&) = default;
};

// What a member part's material data gives its treatment links: the library against which they resolve
// their names; nullptr when it has none.
class DorvTreatmentLibraryHolder
{
public:
    virtual const DorvTreatmentLibrary* GetmaterialCollection() const = 0;

protected:
    DorvTreatmentLibraryHolder() = default;
    ~DorvTreatmentLibraryHolder() = default;
    DorvTreatmentLibraryHolder(const DorvTreatmentLibraryHolder&) = default;
    DorvTreatmentLibraryHolder& operator=(const DorvTreatmentLibraryHolder&) = default;
};

struct DorvMaterialTreatmentSaveDataType
{
    static constexpr int NameLength = 80;

    QString TreatmentName;
    bool ToApply = false;
    SpanMaterialTypeSet MaterialType = smt_Timber;

    static const DorvFieldTable<DorvMaterialTreatmentSaveDataType>& Fields();
};

// One link of a catalogue material to a treatment of its catalogue.
class DorvMaterialTreatmentClass
    : public DorvDeclaredFields<DorvObjectClass, DorvMaterialTreatmentSaveDataType>
{
public:
    using Declared::Declared;

    const DorvMaterialTreatmentSaveDataType& GetsaveData() const { return data_; }

    DorvTreatmentClass* Gettreatment() const { return treatment_.Get(); }
    // On a change: links the treatment and keeps its name (cleared for none); marks the link modified.
    void Settreatment(DorvTreatmentClass* treatment);
    // The linked treatment's name; empty while unresolved, whatever name is stored.
    QString GettreatmentName() const;
    bool GettoApply() const { return data_.ToApply; }
    void SettoApply(bool value);
    SpanMaterialTypeSet GetmaterialType() const { return data_.MaterialType; }
    void SetmaterialType(SpanMaterialTypeSet type);

    // Keeps the linked treatment's current name, so that the link survives edits of the treatment list.
    void StoreSaveData() override;
    void StoreSaveTreatmentData() { StoreSaveData(); }
    // Resolves the stored name in the library above; unresolved without one or without the treatment.
    void FixUp() override;
    void PastePropertiesTo(DorvObjectClass& target, bool copyName) override;

protected:
    // The library that resolves the link; the nearest one up the parent chain.
    virtual const DorvTreatmentLibrary* GetTreatmentLibrary() const;

private:
    using Record = DorvMaterialTreatmentSaveDataType;
    DorvLink<DorvTreatmentClass> treatment_{this};
};

// The same link owned by the material data of a member part: it resolves its name in the library that
// the material data above it gives, and is unresolved without one.
class DorvMaterialDataTreatmentClass : public DorvMaterialTreatmentClass
{
public:
    using DorvMaterialTreatmentClass::DorvMaterialTreatmentClass;

protected:
    const DorvTreatmentLibrary* GetTreatmentLibrary() const override;
};

class DorvMaterialTreatmentListClass : public DorvOwnedList<DorvMaterialTreatmentClass>
{
public:
    using DorvOwnedList<DorvMaterialTreatmentClass>::DorvOwnedList;
};
