#include "common/geometry/geometry_classes.h"

#include "common/core/object.h"
#include "common/geometry/coordinate_system.h"
#include "common/geometry/cutting_plane.h"
#include "common/geometry/drawing_plane.h"
#include "common/geometry/node.h"
#include "common/geometry/plane_normal.h"
#include "common/geometry/result_line.h"
#include "common/geometry/selectable_label.h"
#include "common/geometry/selectable_object.h"
#include "common/geometry/solid_line.h"
#include "common/geometry/span.h"

void RegisterGeometryClasses()
{
    DorvObjectClass::RegisterClass<DorvPlaneNormalClass>();
    DorvObjectClass::RegisterClass<DorvCuttingPlaneClass>();
    DorvObjectClass::RegisterClass<DorvCuttingIPlaneClass>();
    DorvObjectClass::RegisterClass<DorvCuttingJPlaneClass>();
    DorvObjectClass::RegisterClass<PlanePointClass>();
    DorvObjectClass::RegisterClass<DorvSelectableObjectClass>();
    DorvObjectClass::RegisterClass<DorvSelectableLabelClass>();
    DorvObjectClass::RegisterClass<DorvArrowClass>();
    DorvObjectClass::RegisterClass<DorvSolidLineClass>();
    DorvObjectClass::RegisterClass<DorvCoordinateSystemClass>();
    DorvObjectClass::RegisterClass<DorvDrawingPlaneClass>();
    DorvObjectClass::RegisterClass<DorvNodeClass>();
    DorvObjectClass::RegisterClass<DorvBaseSpanClass>();
    DorvObjectClass::RegisterClass<DorvCommonSpanClass>();
    DorvObjectClass::RegisterClass<DorvSpanClass>();
}
