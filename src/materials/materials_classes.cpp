#include "materials/materials_classes.h"

#include "common/core/object.h"
#include "materials/catalogue_material.h"
#include "materials/treatments.h"

void RegisterMaterialsClasses()
{
    DorvObjectClass::RegisterClass<MaterialSizeFormatClass>();
    DorvObjectClass::RegisterClass<MaterialDataSetClass>();
    DorvObjectClass::RegisterClass<DorvTimberTreatmentClass>();
    DorvObjectClass::RegisterClass<DorvSteelTreatmentClass>();
    DorvObjectClass::RegisterClass<DorvConcreteTreatmentClass>();
    DorvObjectClass::RegisterClass<DorvMaterialTreatmentClass>();
}
