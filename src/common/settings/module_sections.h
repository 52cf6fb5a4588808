#pragma once

// The settings sections the settings record owns besides its own fields: the material defaults of new
// members and the settings section of each module. A section holds the values its module keeps per
// company and user; each is written as a child element of the settings record, replaced when one is
// read, copied with the record and kept in its snapshots.

#include "common/core/declared_fields.h"
#include "common/core/dorv_stream.h"
#include "common/core/editing_types.h"
#include "common/core/field_table.h"
#include "common/core/material_types.h"
#include "common/core/object.h"
#include "common/core/save_record.h"
#include "common/core/view_types.h"
#include "common/settings/module_settings.h"

#include <QString>

#include <span>

// The material defaults: what a new member, span or support takes before the user chooses a material,
// and the colours in which each section family is drawn.
struct DorvMaterialSystemDataSaveDataType
{
    static constexpr int NameLength = 80;

    SpanMaterialTypeSet DefaultSpanMaterialType = smt_Timber;
    SpanMaterialTypeSet DefaultSupportMaterialType = smt_Timber;
    QString TimberMaterialName;
    QString TimberGradeName;
    QString DepthDimensionName;
    QString WidthDimensionName;
    QString ManufacturedCodeName;
    double TimberBearingLength = 35;
    double TimberWebStiffnerDepth = 10;
    double TimberWebStiffnerWidth = 100;
    CrossLamPNMethodTypeSet CrossLamPNMethodType = clpnmt_SAM;
    CrossLamPAMethodTypeSet CrossLamPAMethodType = clpamt_Simple;
    QString SteelMaterialName;
    QString SteelMaterialSizeName;
    QString SteelMaterialGradeName;
    double SteelBearingLength = 50;
    double SteelWebStiffnerDepth = 50;
    double SteelWebStiffnerWidth = 8;
    QString ConcreteMaterialName;
    QString ConcreteMaterialSizeName;
    QString ConcreteMaterialGradeName;
    double ConcreteBearingLength = 100;
    QString SuppTimberMaterialName;
    QString SuppTimberGradeName;
    QString SuppSteelGradeName;
    QString SuppConcreteGradeName;
    TColor TimberColor = 0x008080;
    TColor CSTTimberColor = 0x008080;
    TColor LVLTimberColor = 0x008080;
    TColor GLBTimberColor = 0x008080;
    TColor MIBTimberColor = 0x008080;
    TColor MIBFlTimberColor = 0x008080;
    TColor MTBTimberColor = 0x008080;
    TColor MTBFlTimberColor = 0x008080;
    TColor MIBCSTTimberColor = 0x008080;
    TColor MCLTimberColor = 0x008080;
    TColor RTTimberColor = 0x008080;
    TColor SSTTimberColor = 0x008080;
    TColor RFSTimberColor = 0;
    TColor GlueGapColor = 0xFF0000;
    TColor SteelColor = 0xFF0000;
    TColor EASteelColor = 0xFF0000;
    TColor UASteelColor = 0xFF0000;
    TColor UBSteelColor = 0xFF0000;
    TColor UCSteelColor = 0xFF0000;
    TColor TFBSteelColor = 0xFF0000;
    TColor CHSteelColor = 0xFF0000;
    TColor CHSSteelColor = 0xFF0000;
    TColor RBSteelColor = 0xFF0000;
    TColor CFZSSteelColor = 0xFF0000;
    TColor CFCSSteelColor = 0xFF0000;
    TColor RHSSteelColor = 0xFF0000;
    TColor SHSSteelColor = 0xFF0000;
    TColor ITSteelColor = 0xFF0000;
    TColor MSFSteelColor = 0xFF0000;
    TColor LSBSteelColor = 0xFF0000;
    TColor SPSteelColor = 0xFF0000;
    TColor THSteelColor = 0;
    TColor ConcreteColor = 0xFF0000;
    TColor EAConcreteColor = 0xFF0000;
    TColor UBConcreteColor = 0xFF0000;
    TColor CHConcreteColor = 0xFF0000;
    TColor CHSConcreteColor = 0xFF0000;
    TColor RHSConcreteColor = 0xFF0000;
    TColor SHSConcreteColor = 0xFF0000;
    TColor ITConcreteColor = 0xFF0000;
    TColor UAConcreteColor = 0xFF0000;
    TColor SPConcreteColor = 0xFF0000;
    TColor MSFConcreteColor = 0xFF0000;
    TColor TFBConcreteColor = 0xFF0000;
    TColor UDOConcreteColor = 0xFF0000;

    static const DorvFieldTable<DorvMaterialSystemDataSaveDataType>& Fields();
};

class DorvMaterialSystemDataClass
    : public DorvDeclaredFields<DorvObjectClass, DorvMaterialSystemDataSaveDataType>
{
    using M = DorvMaterialSystemDataSaveDataType;

public:
    using Declared::Declared;

    // The lengths and colours are read and written directly, without change marks.
    M& data() { return data_; }
    const M& data() const { return data_; }

    // Each stores a changed value (texts cut to 80 characters, compared exactly) and marks the section
    // modified.
    void SetdefaultSpanMaterialType(SpanMaterialTypeSet type) { SetValue(&M::DefaultSpanMaterialType, type); }
    void SetdefaultSupportMaterialType(SpanMaterialTypeSet type)
    {
        SetValue(&M::DefaultSupportMaterialType, type);
    }
    void SetcrossLamPNMethodType(CrossLamPNMethodTypeSet type) { SetValue(&M::CrossLamPNMethodType, type); }
    void SetcrossLamPAMethodType(CrossLamPAMethodTypeSet type) { SetValue(&M::CrossLamPAMethodType, type); }
    void SetName(QString M::*field, const QString& name);

    // A paste that changes a name or one of the four kinds above marks the target modified; lengths
    // and colours are copied without a mark.
    void PastePropertiesTo(DorvObjectClass& target, bool copyName) override;

private:
    template <class T>
    void SetValue(T M::*field, T value)
    {
        if (data_.*field != value) {
            data_.*field = value;
            SetModified();
        }
    }
};

// -------------------- Module sections --------------------

// A module section with a record of its own after the base section's: `Record` lists its fields
// (Fields()) and names the class for a snapshot of the wrong size (ClassName). Its attributes are
// written always, after the base section's.
template <class Record>
class DorvRecordSectionClass : public DorvDeclaredFields<DorvSystemCommonDataClass, Record>
{
    using Level = DorvDeclaredFields<DorvSystemCommonDataClass, Record>;

public:
    using Level::Level;

    Record& data() { return this->data_; }
    const Record& data() const { return this->data_; }
};

// The member-design section.
struct DorvCompSystemDataSaveDataType
{
    static constexpr const char* ClassName = "DorvCompSystemDataClass";
    static constexpr int32_t DefaultDeflectionDiagramScale = 10;

    // Multiplier of the deflection diagrams; the scale frame steps it by 5 without a bound.
    int32_t DeflectionDiagramScale = DefaultDeflectionDiagramScale;

    static const DorvFieldTable<DorvCompSystemDataSaveDataType>& Fields();
};

class DorvCompSystemDataClass : public DorvRecordSectionClass<DorvCompSystemDataSaveDataType>
{
public:
    using DorvRecordSectionClass::DorvRecordSectionClass;

    HotKeySetType GethotKeySet() const override { return HotKeySetType::All(); }
    // The deflection ratio goes back to its default; the other scales are the settings record's.
    void ResetScale(ScaleType kind);
};

// The bracing section: what the 3D view of the plan shows.
struct DorvBracingSystemDataSaveDataType
{
    static constexpr const char* ClassName = "DorvBracingSystemDataClass";

    bool ShowSolidWall3D = true;
    bool ShowOutsideWall3D = true;
    bool ShowInsideWall3D = true;
    bool ShowDrawingPlane3D = true;
    bool ShowNode3D = true;
    bool ShowNodeNumber3D = true;

    static const DorvFieldTable<DorvBracingSystemDataSaveDataType>& Fields();
};

class DorvBracingSystemDataClass : public DorvRecordSectionClass<DorvBracingSystemDataSaveDataType>
{
public:
    using DorvRecordSectionClass::DorvRecordSectionClass;

    HotKeySetType GethotKeySet() const override { return HotKeySetType::All(); }
};

// The footing section: the factors of safety of the footing checks.
struct DorvFootSystemDataSaveDataType
{
    static constexpr const char* ClassName = "DorvFootSystemDataClass";

    double SafetyFactorGravity = 1.0; // gravity (bearing) and sliding
    double SafetyFactorUpLift = 1.4;

    static const DorvFieldTable<DorvFootSystemDataSaveDataType>& Fields();
};

class DorvFootSystemDataClass : public DorvRecordSectionClass<DorvFootSystemDataSaveDataType>
{
public:
    using DorvRecordSectionClass::DorvRecordSectionClass;

    HotKeySetType GethotKeySet() const override { return HotKeySetType::All(); }
};

// The sections whose modules keep nothing beyond the base section. All offer the three hot-key
// commands except drafting, which offers none.
class DorvDraftSystemDataClass : public DorvSystemCommonDataClass
{
public:
    using DorvSystemCommonDataClass::DorvSystemCommonDataClass;
};

class DorvConnectSystemDataClass : public DorvSystemCommonDataClass
{
public:
    using DorvSystemCommonDataClass::DorvSystemCommonDataClass;
    HotKeySetType GethotKeySet() const override { return HotKeySetType::All(); }
};

class DorvFrontSystemDataClass : public DorvSystemCommonDataClass
{
public:
    using DorvSystemCommonDataClass::DorvSystemCommonDataClass;
    HotKeySetType GethotKeySet() const override { return HotKeySetType::All(); }
};

class DorvLoadSystemDataClass : public DorvSystemCommonDataClass
{
public:
    using DorvSystemCommonDataClass::DorvSystemCommonDataClass;
    HotKeySetType GethotKeySet() const override { return HotKeySetType::All(); }
};

class ZoruRadiSystemDataClass : public DorvSystemCommonDataClass
{
public:
    using DorvSystemCommonDataClass::DorvSystemCommonDataClass;
    HotKeySetType GethotKeySet() const override { return HotKeySetType::All(); }
};

class DaroDadoveSystemDataClass : public DorvSystemCommonDataClass
{
public:
    using DorvSystemCommonDataClass::DorvSystemCommonDataClass;
    HotKeySetType GethotKeySet() const override { return HotKeySetType::All(); }
};
