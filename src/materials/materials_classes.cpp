#include "materials/materials_classes.h"

#include "common/core/module_readers.h"
#include "common/core/object.h"
#include "materials/catalogue_material.h"
#include "materials/dimensions.h"
#include "materials/timber_grade.h"
#include "materials/treatments.h"

void RegisterMaterialsClasses()
{
    DorvObjectClass::RegisterClass<MaterialSizeFormatClass>();
    DorvObjectClass::RegisterClass<MaterialDataSetClass>();
    DorvObjectClass::RegisterClass<DorvTimberTreatmentClass>();
    DorvObjectClass::RegisterClass<DorvSteelTreatmentClass>();
    DorvObjectClass::RegisterClass<DorvConcreteTreatmentClass>();
    DorvObjectClass::RegisterClass<DorvMaterialTreatmentClass>();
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
}
