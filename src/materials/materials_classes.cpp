#include "materials/materials_classes.h"

#include "common/core/object.h"

void RegisterMaterialsClasses()
{
}
