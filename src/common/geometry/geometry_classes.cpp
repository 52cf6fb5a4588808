#include "common/geometry/geometry_classes.h"

#include "common/core/module_readers.h"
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

#include <array>

namespace {

// Drawings went to CAD formats other than DXF in 3060.
constexpr std::array<DorvAttributeRename, 2> DrawingPlaneRenames{{
    {3060, "DorvDrawingPlaneClass", "SaveToDXF", "SaveToCAD"},
    {3060, "DorvDrawingPlaneClass", "DXFFileName", "CADFileName"},
}};

// A span's first and second cutting planes are its I-end and J-end planes.
constexpr std::array<DorvElementSubstitution, 4> CuttingPlaneElements{{
    {3050, "DorvCompCuttingPlaneClass", er_BuildByCount, "DorvCuttingIPlaneClass", nullptr, 0},
    {3050, "DorvCompCuttingPlaneClass", er_BuildByCount, "DorvCuttingJPlaneClass", nullptr, 1},
    {3050, "DorvCuttingPlaneClass", er_BuildByCount, "DorvCuttingIPlaneClass", nullptr, 0},
    {3050, "DorvCuttingPlaneClass", er_BuildByCount, "DorvCuttingJPlaneClass", nullptr, 1},
}};

} // namespace

void RegisterGeometryClasses()
{
    DorvRegisterReaderTables(mr_BaseModel,
                             {.renames = DrawingPlaneRenames, .elements = CuttingPlaneElements});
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
