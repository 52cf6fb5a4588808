#include "materials/materials_classes.h"

#include "common/core/module_readers.h"
#include "common/core/object.h"
#include "materials/catalogue_material.h"
#include "materials/concrete_catalogue.h"
#include "materials/concrete_material.h"
#include "materials/concrete_outline_size.h"
#include "materials/concrete_shapes.h"
#include "materials/dimensions.h"
#include "materials/manufactured_code.h"
#include "materials/material_outline.h"
#include "materials/missing_entries.h"
#include "materials/steel_grade.h"
#include "materials/steel_material.h"
#include "materials/steel_shapes.h"
#include "materials/steel_size.h"
#include "materials/tecbeam_code.h"
#include "materials/timber_catalogue.h"
#include "materials/timber_grade.h"
#include "materials/timber_material.h"
#include "materials/treatments.h"

void RegisterMaterialsClasses()
{
    DorvObjectClass::RegisterClass<MaterialSizeFormatClass>();
    DorvObjectClass::RegisterClass<MaterialDataSetClass>();
    DorvObjectClass::RegisterClass<DorvTimberTreatmentClass>();
    DorvObjectClass::RegisterClass<DorvSteelTreatmentClass>();
    DorvObjectClass::RegisterClass<DorvConcreteTreatmentClass>();
    DorvObjectClass::RegisterClass<DorvMaterialTreatmentClass>();
    DorvObjectClass::RegisterClass<DorvMaterialDataTreatmentClass>();
    DorvObjectClass::RegisterClass<MatchMissingGradeClass>();
    DorvObjectClass::RegisterClass<MatchMissingSizeClass>();
    DorvObjectClass::RegisterClass<MatchMissingDepthClass>();
    DorvObjectClass::RegisterClass<MatchMissingWidthClass>();
    DorvObjectClass::RegisterClass<MatchMissingMaterialClass>();
    DorvObjectClass::RegisterClass<MatchMissingSupportMaterialClass>();
    DorvObjectClass::RegisterClass<MatchMissingSteelMaterialClass>();
    DorvObjectClass::RegisterClass<MatchMissingConcreteMaterialClass>();
    DorvObjectClass::RegisterClass<MatchMissingTimberMaterialClass>();
    DorvRegisterReaderTables(mr_Material, DimensionsReaderTables());
    DorvObjectClass::RegisterClass<DimensionClass>();
    DorvObjectClass::RegisterClass<WidthDimensionClass>();
    DorvObjectClass::RegisterClass<DepthDimensionClass>();
    DorvObjectClass::RegisterClass<DorvDimensionsCollectionClass>();
    DorvObjectClass::RegisterClass<GradePropertiesClass>();
    DorvObjectClass::RegisterClass<NormalisationClass>();
    DorvObjectClass::RegisterClass<DepthNormalisationClass>();
    DorvObjectClass::RegisterClass<WidthNormalisationClass>();
    DorvObjectClass::RegisterClass<TimberSizeClass>();
    DorvObjectClass::RegisterClass<TimberGradeClass>();
    DorvObjectClass::RegisterClass<ManufacturedCodeClass>();
    DorvObjectClass::RegisterClass<TimberIBeamCodeClass>();
    DorvObjectClass::RegisterClass<ZiruriRedBeamResultsClass>();
    DorvObjectClass::RegisterClass<ZiruriRedBeamWorkingStressResultsClass>();
    DorvObjectClass::RegisterClass<ZiruriRedBeamLimitStateResultsClass>();
    DorvObjectClass::RegisterClass<ZiruriRedBeamCodeClass>();
    DorvObjectClass::RegisterClass<DorvTimberProfileClass>();
    DorvObjectClass::RegisterClass<TimberMaterialClass>();
    DorvObjectClass::RegisterClass<SteelSupportGradeClass>();
    DorvObjectClass::RegisterClass<SteelMaterialGradeClass>();
    DorvObjectClass::RegisterClass<SteelMaterialSizeClass>();
    DorvObjectClass::RegisterClass<SteelMaterialClass>();
    DorvObjectClass::RegisterClass<SteelMaterialUnEqualAnglesSizeClass>();
    DorvObjectClass::RegisterClass<SteelMaterialEqualAnglesSizeClass>();
    DorvObjectClass::RegisterClass<SteelMaterialUniversalBeamSizeClass>();
    DorvObjectClass::RegisterClass<SteelMaterialUniversalColumnSizeClass>();
    DorvObjectClass::RegisterClass<SteelMaterialTaperedFlangeBeamSizeClass>();
    DorvObjectClass::RegisterClass<SteelMaterialChannelsSizeClass>();
    DorvObjectClass::RegisterClass<SteelMaterialCirculiarHollowSectionSizeClass>();
    DorvObjectClass::RegisterClass<SteelMaterialRectangularHollowSectionSizeClass>();
    DorvObjectClass::RegisterClass<SteelMaterialSquareHollowSectionSizeClass>();
    DorvObjectClass::RegisterClass<SteelMaterialInvertTSizeClass>();
    DorvObjectClass::RegisterClass<SteelMaterialMildSteelFlatPlateSizeClass>();
    DorvObjectClass::RegisterClass<SteelMaterialLSBSectionSizeClass>();
    DorvObjectClass::RegisterClass<SteelMaterialTHSectionSizeClass>();
    DorvObjectClass::RegisterClass<SteelMaterialColdFormedZSectionSizeClass>();
    DorvObjectClass::RegisterClass<SteelMaterialColdFormedCSectionSizeClass>();
    DorvObjectClass::RegisterClass<SteelMaterialReinforcementBarSizeClass>();
    DorvObjectClass::RegisterClass<ConcreteMaterialGradeClass>();
    DorvObjectClass::RegisterClass<ConcreteMaterialSizeClass>();
    DorvObjectClass::RegisterClass<ConcreteMaterialEqualAnglesSizeClass>();
    DorvObjectClass::RegisterClass<ConcreteMaterialUnEqualAnglesSizeClass>();
    DorvObjectClass::RegisterClass<ConcreteMaterialUniversalBeamSizeClass>();
    DorvObjectClass::RegisterClass<ConcreteMaterialTaperedFlangeBeamSizeClass>();
    DorvObjectClass::RegisterClass<ConcreteMaterialChannelsSizeClass>();
    DorvObjectClass::RegisterClass<ConcreteMaterialCirculiarHollowSectionSizeClass>();
    DorvObjectClass::RegisterClass<ConcreteMaterialRectangularHollowSectionSizeClass>();
    DorvObjectClass::RegisterClass<ConcreteMaterialSquareHollowSectionSizeClass>();
    DorvObjectClass::RegisterClass<ConcreteMaterialInvertTSizeClass>();
    DorvObjectClass::RegisterClass<ConcreteMaterialMildFlatPlateSizeClass>();
    DorvObjectClass::RegisterClass<OutlineNodeClass>();
    DorvObjectClass::RegisterClass<OutlineEdgeClass>();
    DorvObjectClass::RegisterClass<CommonOutlineClass>();
    DorvObjectClass::RegisterClass<MaterialOutlineClass>();
    DorvObjectClass::RegisterClass<MaterialHoleOutlineClass>();
    DorvObjectClass::RegisterClass<ConcreteMaterialUserDefinedOutlineSizeClass>();
    RegisterConcreteSizeFactory(ct_UDO, &DorvCreateConcreteSize<ConcreteMaterialUserDefinedOutlineSizeClass>);
    DorvObjectClass::RegisterClass<ConcreteMaterialClass>();
    DorvObjectClass::RegisterClass<DorvConcreteMaterialCollectionClass>();
    DorvObjectClass::RegisterClass<DorvTimberMaterialCollectionClass>();
    DorvRegisterReaderTables(mr_Material, ConcreteCatalogueReaderTables());
}
