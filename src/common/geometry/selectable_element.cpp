#include "common/geometry/selectable_element.h"

#include "common/core/dorv_stream.h"
#include "common/geometry/cutting_plane.h"
#include "common/geometry/plane.h"

namespace {

using R = DorvSelectableElementSaveDataType;

// The section and length live in snapshots only: the owner sets them from its member.
constexpr DorvFieldRow<R> elementFields[] = {
    {"Depth", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::Depth>()},
    {"Width", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::Width>()},
    {"Length", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::Length>()},
};

} // namespace

const DorvFieldTable<R>& R::Fields()
{
    static const DorvFieldTable<R> table("DorvSelectableElementClass", elementFields);
    return table;
}

DorvCuttingPlaneClass* DorvSelectableElementClass::GetICuttingPlane() const
{
    return iCuttingPlane_;
}

void DorvSelectableElementClass::SetICuttingPlane(DorvCuttingPlaneClass* plane)
{
    iCuttingPlane_ = plane;
}

DorvCuttingPlaneClass* DorvSelectableElementClass::GetJCuttingPlane() const
{
    return jCuttingPlane_;
}

void DorvSelectableElementClass::SetJCuttingPlane(DorvCuttingPlaneClass* plane)
{
    jCuttingPlane_ = plane;
}

std::unique_ptr<DorvPlaneClass> DorvSelectableElementClass::BuildICuttingPlane() const
{
    return ExtrusionEndPlane(iCuttingPlane_, ee_I, data_.Length, GetboundingRect());
}

std::unique_ptr<DorvPlaneClass> DorvSelectableElementClass::BuildJCuttingPlane() const
{
    return ExtrusionEndPlane(jCuttingPlane_, ee_J, data_.Length, GetboundingRect());
}

bool DorvSelectableElementClass::CalculateAllFaces()
{
    const bool result = DorvSelectableObjectClass::CalculateAllFaces();
    const TDorvRectF section = GetboundingRect();
    TExtrusionOptions options;
    // The section is centred on the axis by half its size: subclasses draw it from the origin.
    options.Shift = TPoint3D{-(section.Right - section.Left) / 2, -(section.Top - section.Bottom) / 2, 0};
    options.SkipInvisibleEdges = true;
    ExtrudeSection(*this, GetdrawingFaces(), *BuildICuttingPlane(), *BuildJCuttingPlane(), options,
                   allFaces());
    return result;
}
