#include "common/settings/module_sections.h"

#include "common/core/dorv_stream.h"
#include "common/core/save_record.h"

#include <array>

namespace {

using M = DorvMaterialSystemDataSaveDataType;
constexpr int NameLength = M::NameLength;

// clang-format off
constexpr std::array<DorvFieldRow<M>, 71> materialFields{{
    {"DefaultSpanMaterialType", nullptr, dfr_File, dcr_Copy, DorvField<&M::DefaultSpanMaterialType>()},
    {"DefaultSupportMaterialType", nullptr, dfr_File, dcr_Copy, DorvField<&M::DefaultSupportMaterialType>()},
    {"TimberMaterialName", nullptr, dfr_File, dcr_Copy, DorvField<&M::TimberMaterialName, NameLength>()},
    {"TimberGradeName", nullptr, dfr_File, dcr_Copy, DorvField<&M::TimberGradeName, NameLength>()},
    {"DepthDimensionName", nullptr, dfr_File, dcr_Copy, DorvField<&M::DepthDimensionName, NameLength>()},
    {"WidthDimensionName", nullptr, dfr_File, dcr_Copy, DorvField<&M::WidthDimensionName, NameLength>()},
    {"ManufacturedCodeName", nullptr, dfr_File, dcr_Copy, DorvField<&M::ManufacturedCodeName, NameLength>()},
    {"TimberBearingLength", nullptr, dfr_File, dcr_Copy, DorvField<&M::TimberBearingLength>()},
    {"TimberWebStiffnerDepth", nullptr, dfr_File, dcr_Copy, DorvField<&M::TimberWebStiffnerDepth>()},
    {"TimberWebStiffnerWidth", nullptr, dfr_File, dcr_Copy, DorvField<&M::TimberWebStiffnerWidth>()},
    {"CrossLamPNMethodType", nullptr, dfr_File, dcr_Copy, DorvField<&M::CrossLamPNMethodType>()},
    {"CrossLamPAMethodType", nullptr, dfr_File, dcr_Copy, DorvField<&M::CrossLamPAMethodType>()},
    {"SteelMaterialName", nullptr, dfr_File, dcr_Copy, DorvField<&M::SteelMaterialName, NameLength>()},
    {"SteelMaterialSizeName", nullptr, dfr_File, dcr_Copy, DorvField<&M::SteelMaterialSizeName, NameLength>()},
    {"SteelMaterialGradeName", nullptr, dfr_File, dcr_Copy, DorvField<&M::SteelMaterialGradeName, NameLength>()},
    {"SteelBearingLength", nullptr, dfr_File, dcr_Copy, DorvField<&M::SteelBearingLength>()},
    {"SteelWebStiffnerDepth", nullptr, dfr_File, dcr_Copy, DorvField<&M::SteelWebStiffnerDepth>()},
    {"SteelWebStiffnerWidth", nullptr, dfr_File, dcr_Copy, DorvField<&M::SteelWebStiffnerWidth>()},
    {"ConcreteMaterialName", nullptr, dfr_File, dcr_Copy, DorvField<&M::ConcreteMaterialName, NameLength>()},
    {"ConcreteMaterialSizeName", nullptr, dfr_File, dcr_Copy, DorvField<&M::ConcreteMaterialSizeName, NameLength>()},
    {"ConcreteMaterialGradeName", nullptr, dfr_File, dcr_Copy, DorvField<&M::ConcreteMaterialGradeName, NameLength>()},
    {"ConcreteBearingLength", nullptr, dfr_File, dcr_Copy, DorvField<&M::ConcreteBearingLength>()},
    {"SuppTimberMaterialName", "SupportingMaterialName", dfr_File, dcr_Copy, DorvField<&M::SuppTimberMaterialName, NameLength>()},
    {"SuppTimberGradeName", "SupportingGradeName", dfr_File, dcr_Copy, DorvField<&M::SuppTimberGradeName, NameLength>()},
    {"SuppSteelGradeName", nullptr, dfr_File, dcr_Copy, DorvField<&M::SuppSteelGradeName, NameLength>()},
    {"SuppConcreteGradeName", nullptr, dfr_File, dcr_Copy, DorvField<&M::SuppConcreteGradeName, NameLength>()},
    {"TimberColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::TimberColor>()},
    {"CSTTimberColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::CSTTimberColor>()},
    {"LVLTimberColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::LVLTimberColor>()},
    {"GLBTimberColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::GLBTimberColor>()},
    {"MIBTimberColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::MIBTimberColor>()},
    {"MIBFlTimberColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::MIBFlTimberColor>()},
    {"MTBTimberColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::MTBTimberColor>()},
    {"MTBFlTimberColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::MTBFlTimberColor>()},
    {"MIBCSTTimberColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::MIBCSTTimberColor>()},
    {"MCLTimberColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::MCLTimberColor>()},
    {"RTTimberColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::RTTimberColor>()},
    {"SSTTimberColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::SSTTimberColor>()},
    {"RFSTimberColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::RFSTimberColor>()},
    {"GlueGapColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::GlueGapColor>()},
    {"SteelColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::SteelColor>()},
    {"EASteelColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::EASteelColor>()},
    {"UASteelColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::UASteelColor>()},
    {"UBSteelColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::UBSteelColor>()},
    {"UCSteelColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::UCSteelColor>()},
    {"TFBSteelColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::TFBSteelColor>()},
    {"CHSteelColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::CHSteelColor>()},
    {"CHSSteelColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::CHSSteelColor>()},
    {"RBSteelColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::RBSteelColor>()},
    {"CFZSSteelColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::CFZSSteelColor>()},
    {"CFCSSteelColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::CFCSSteelColor>()},
    {"RHSSteelColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::RHSSteelColor>()},
    {"SHSSteelColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::SHSSteelColor>()},
    {"ITSteelColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::ITSteelColor>()},
    {"MSFSteelColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::MSFSteelColor>()},
    {"LSBSteelColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::LSBSteelColor>()},
    {"SPSteelColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::SPSteelColor>()},
    {"THSteelColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::THSteelColor>()},
    {"ConcreteColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::ConcreteColor>()},
    {"EAConcreteColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::EAConcreteColor>()},
    {"UBConcreteColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::UBConcreteColor>()},
    {"CHConcreteColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::CHConcreteColor>()},
    {"CHSConcreteColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::CHSConcreteColor>()},
    {"RHSConcreteColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::RHSConcreteColor>()},
    {"SHSConcreteColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::SHSConcreteColor>()},
    {"ITConcreteColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::ITConcreteColor>()},
    {"UAConcreteColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::UAConcreteColor>()},
    {"SPConcreteColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::SPConcreteColor>()},
    {"MSFConcreteColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::MSFConcreteColor>()},
    {"TFBConcreteColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::TFBConcreteColor>()},
    {"UDOConcreteColor", nullptr, dfr_File, dcr_Copy, DorvField<&M::UDOConcreteColor>()},
}};

constexpr std::array<const char*, 71> materialAttributeOrder{
    "DefaultSpanMaterialType", "DefaultSupportMaterialType", "TimberMaterialName", "TimberGradeName",
    "DepthDimensionName", "WidthDimensionName", "ManufacturedCodeName", "TimberBearingLength",
    "TimberWebStiffnerDepth", "TimberWebStiffnerWidth", "CrossLamPNMethodType", "CrossLamPAMethodType",
    "SuppTimberMaterialName", "SuppTimberGradeName", "SuppSteelGradeName", "SuppConcreteGradeName",
    "SteelMaterialName", "SteelMaterialSizeName", "SteelMaterialGradeName", "SteelBearingLength",
    "SteelWebStiffnerDepth", "SteelWebStiffnerWidth", "ConcreteMaterialName", "ConcreteMaterialSizeName",
    "ConcreteMaterialGradeName", "ConcreteBearingLength", "SteelColor", "TimberColor", "CSTTimberColor",
    "GLBTimberColor", "LVLTimberColor", "MIBTimberColor", "MIBFlTimberColor", "MTBTimberColor",
    "MTBFlTimberColor", "MIBCSTTimberColor", "MCLTimberColor", "RTTimberColor", "SSTTimberColor",
    "RFSTimberColor", "GlueGapColor", "EASteelColor", "UASteelColor", "UBSteelColor", "UCSteelColor",
    "TFBSteelColor", "CHSteelColor", "CHSSteelColor", "RBSteelColor", "CFZSSteelColor", "CFCSSteelColor",
    "RHSSteelColor", "SHSSteelColor", "ITSteelColor", "MSFSteelColor", "LSBSteelColor", "THSteelColor",
    "SPSteelColor", "ConcreteColor", "EAConcreteColor", "UBConcreteColor", "CHConcreteColor",
    "CHSConcreteColor", "RHSConcreteColor", "SHSConcreteColor", "ITConcreteColor", "UAConcreteColor",
    "SPConcreteColor", "MSFConcreteColor", "TFBConcreteColor", "UDOConcreteColor",};
// clang-format on

using Comp = DorvCompSystemDataSaveDataType;
using Bracing = DorvBracingSystemDataSaveDataType;
using Foot = DorvFootSystemDataSaveDataType;

constexpr std::array<DorvFieldRow<Comp>, 1> compFields{{
    {"DeflectionDiagramScale", nullptr, dfr_File, dcr_Copy, DorvField<&Comp::DeflectionDiagramScale>()},
}};

constexpr std::array<DorvFieldRow<Bracing>, 6> bracingFields{{
    {"ShowSolidWall3D", nullptr, dfr_File, dcr_Copy, DorvField<&Bracing::ShowSolidWall3D>()},
    {"ShowOutsideWall3D", nullptr, dfr_File, dcr_Copy, DorvField<&Bracing::ShowOutsideWall3D>()},
    {"ShowInsideWall3D", nullptr, dfr_File, dcr_Copy, DorvField<&Bracing::ShowInsideWall3D>()},
    {"ShowDrawingPlane3D", nullptr, dfr_File, dcr_Copy, DorvField<&Bracing::ShowDrawingPlane3D>()},
    {"ShowNode3D", nullptr, dfr_File, dcr_Copy, DorvField<&Bracing::ShowNode3D>()},
    {"ShowNodeNumber3D", nullptr, dfr_File, dcr_Copy, DorvField<&Bracing::ShowNodeNumber3D>()},
}};

constexpr std::array<DorvFieldRow<Foot>, 2> footFields{{
    {"SafetyFactorGravity", nullptr, dfr_File, dcr_Copy, DorvField<&Foot::SafetyFactorGravity>()},
    {"SafetyFactorUpLift", nullptr, dfr_File, dcr_Copy, DorvField<&Foot::SafetyFactorUpLift>()},
}};

} // namespace

const DorvFieldTable<Comp>& DorvCompSystemDataSaveDataType::Fields()
{
    static const DorvFieldTable<Comp> table(DorvCompSystemDataSaveDataType::ClassName, compFields);
    return table;
}

const DorvFieldTable<Bracing>& DorvBracingSystemDataSaveDataType::Fields()
{
    static const DorvFieldTable<Bracing> table(DorvBracingSystemDataSaveDataType::ClassName, bracingFields);
    return table;
}

const DorvFieldTable<Foot>& DorvFootSystemDataSaveDataType::Fields()
{
    static const DorvFieldTable<Foot> table(DorvFootSystemDataSaveDataType::ClassName, footFields);
    return table;
}

void DorvCompSystemDataClass::ResetScale(ScaleType kind)
{
    if (kind == sct_DeflectionRatio) {
        data().DeflectionDiagramScale = Comp::DefaultDeflectionDiagramScale;
    }
}

const DorvFieldTable<M>& DorvMaterialSystemDataSaveDataType::Fields()
{
    static const DorvFieldTable<M> table("DorvMaterialSystemDataClass", materialFields,
                                         materialAttributeOrder);
    return table;
}

// -------------------- DorvMaterialSystemDataClass --------------------

void DorvMaterialSystemDataClass::SetName(QString M::*field, const QString& name)
{
    if (data_.*field == name) {
        return;
    }
    data_.*field = name.left(NameLength);
    SetModified();
}

void DorvMaterialSystemDataClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    auto* section = dynamic_cast<DorvMaterialSystemDataClass*>(&target);
    const bool kindsChanged =
        section && (section->data_.DefaultSpanMaterialType != data_.DefaultSpanMaterialType ||
                    section->data_.DefaultSupportMaterialType != data_.DefaultSupportMaterialType ||
                    section->data_.CrossLamPNMethodType != data_.CrossLamPNMethodType ||
                    section->data_.CrossLamPAMethodType != data_.CrossLamPAMethodType);
    DorvObjectClass::PastePropertiesTo(target, copyName);
    if (PasteFields(target) || kindsChanged) {
        target.SetModified();
    }
}
