#include "materials/materials_classes.h"

#include "common/core/object.h"
#include "materials/timber_grade.h"

void RegisterMaterialsClasses()
{
    DorvObjectClass::RegisterClass<GradePropertiesClass>();
    DorvObjectClass::RegisterClass<NormalisationClass>();
    DorvObjectClass::RegisterClass<DepthNormalisationClass>();
    DorvObjectClass::RegisterClass<WidthNormalisationClass>();
    DorvObjectClass::RegisterClass<TimberGradeClass>();
}
