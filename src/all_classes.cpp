#include "all_classes.h"

#include "common/core/class_registry.h"
#include "common/geometry/geometry_classes.h"
#include "common/job/job_classes.h"
#include "materials/materials_classes.h"
#include "common/settings/settings_classes.h"
#include "front/front_pages.h"

void RegisterAllClasses()
{
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    RegisterCoreClasses();
    RegisterGeometryClasses();
    RegisterSettingsClasses();
    RegisterJobClasses();
    RegisterMaterialsClasses();
    RegisterFrontClasses();
}
