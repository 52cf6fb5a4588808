#pragma once

// DorvNodeClass, the point of every linear model: a selectable 3D position (millimetres) with a base
// position along its member, a marker size for the 3D view and an end state for the editors. It is
// drawn in the 3D view as an octahedron with its number beside it and in a plane as a small circle
// with its number. Spans link their end nodes; the spans ending at a node are its referring objects, and
// a freed node empties their links (DorvObjectClass), so that no span keeps a link to a freed node.

#include "common/core/declared_fields.h"
#include "common/core/dorv_color.h"
#include "common/core/geometry_types.h"
#include "common/core/object_list.h"
#include "common/core/view_types.h"
#include "common/geometry/selectable_object.h"

#include <cstdint>

class QFont;

struct DorvNodeSaveDataType
{
    // The marker radius in metres before the first 3D build.
    static constexpr double DefaultNodeSize = 6.0;

    double Base = 0;
    double NodeSize = DefaultNodeSize;
    TPoint3D Point;
    NodeStateTypeSet NodeState = nst_None;

    static const DorvFieldTable<DorvNodeSaveDataType>& Fields();
};

class DorvNodeClass : public DorvDeclaredFields<DorvSelectableObjectClass, DorvNodeSaveDataType>
{
public:
    DorvNodeClass(DorvCreateKey key, DorvObjectClass* parent);
    ~DorvNodeClass() override;

    static constexpr TColor INodeColor = 0x0000FF;
    static constexpr TColor JNodeColor = 0xFF0000;
    static constexpr TColor MarkerColor = 0xFF0000;

    // --- Properties ---

    double Getbase() const { return data_.Base; }
    // Stores and marks modified when it differs by more than 1e-6.
    void Setbase(double value);
    double GetnodeSize() const { return data_.NodeSize; }
    // Stores and marks to redraw when it differs by more than 1e-6.
    void SetNodeSize(double value);
    NodeStateTypeSet GetnodeState() const { return data_.NodeState; }
    // Stores and marks to redraw when it differs.
    void SetnodeState(NodeStateTypeSet value);
    float GetX() const { return data_.Point.X; }
    float GetY() const { return data_.Point.Y; }
    float GetZ() const { return data_.Point.Z; }
    // Each stores a differing value and marks the node modified and to calculate.
    void SetX(float value);
    void SetY(float value);
    void SetZ(float value);
    const TPoint3D& Getpoint() const { return data_.Point; }
    // Through SetX, SetY and SetZ.
    void Setpoint(const TPoint3D& point);

    // --- Operations ---

    // SetX, SetY and SetZ by the components of v, in that order.
    void Translate(const TPoint3D& v);
    // Point := (Base, 0, 0), without notification.
    void ResetToBasePosition();
    // Turns the point about the z axis through `origin` (x toward y); z is kept.
    void RotateZOrigin(const TPoint3D& origin, double angle);
    // Keeps x and puts y on the line through `origin` rising at `angle` degrees (level at +-90 and +-270,
    // where the tangent has no value).
    void RotateZOriginConstX(const TPoint3D& origin, double angle);

    // --- Overrides ---

    // The selectable's volume extended by the point in metres.
    TDorvVolumeF GetboundingVolume() const override;
    // The octahedron of radius NodeSize (in millimetres).
    bool CalculateDrawingFaces() override;
    // The 3D drawing faces scaled to metres.
    bool CalculateAllFaces() override;
    // Selected colour, or by node state: I red, J blue, otherwise black.
    TColor GetDrawColor(const DorvSystemDataClass& systemData) const override;
    // Selected colour, or blue for every face.
    TColor GetFaceColor(const DorvSystemDataClass& systemData, const DorvFaceClass* face) const override;
    // Moves the model view to the point (in metres).
    void ApplyGLTranslation() override;
    // The empty marker, extended by the node's coordinates on the plane.
    TDorvRectF GetBoundingRectOnPlane(const DorvDrawingPlaneClass* plane) const override;
    // The marker sized to half the settings' node size in pixels, then the selectable's list, then the
    // number beside it.
    void BuildOpenGL(TDorvOpenGLBase& view, const DorvSystemDataClass& systemData) override;

    // --- New operations ---

    virtual TColor GetNodeColor(const DorvSystemDataClass& systemData) const;
    virtual TColor GetNumberColor(const DorvSystemDataClass& /*systemData*/) const { return 0; }
    virtual int32_t GetNumberSize(const DorvSystemDataClass& /*systemData*/) const { return 8; }
    // The settings' system font.
    virtual void GetNumberFont(const DorvSystemDataClass& systemData, QFont& font) const;
    virtual bool GetShowNode(const DorvSystemDataClass& /*systemData*/) const { return true; }
    virtual bool GetShowNodeNumber(const DorvSystemDataClass& /*systemData*/) const { return true; }
    // 1: an ordinary node; the draft nodes answer their support type (0 none, 2 with a base plate).
    virtual int32_t GetSupportType() const { return 1; }
    virtual void DrawOnPlane(DorvPaintSurface& /*box*/, const DorvSystemDataClass& /*systemData*/,
                             const DorvDrawingPlaneClass* /*plane*/, DorvCADDataClass* /*cadData*/)
    {}

    // The node on a plane as the plan editor and the point and span dialogs show it: a circle 5 pixels
    // in radius in the draw colour (thick and a pixel smaller for a node without support, with a base
    // plate below it for support type 2), registered in the node's click list with its number, and the
    // number beside it in black. The canvas pen and brush are as they were afterwards.
    void DrawOnPlanePT(DorvPaintSurface& box, const DorvSystemDataClass& systemData,
                       const DorvDrawingPlaneClass* plane);

    // The node's local (x, y) on the drawing plane (GlobalToLocal of its coordinate system); without a
    // plane (nullptr) the global (x, y). Raises InvalidPlaneException for a plane whose axes cannot be
    // formed.
    virtual TPointF GetPlanePoint(const DorvDrawingPlaneClass* plane) const;
};

// Widens `rect` (y up; the empty marker included) to take in the point. A point has no area, so a
// rectangle union would pass it over.
void ExtendRectByPoint(TDorvRectF& rect, TPointF point);

// The nodes of a member or model, 1-based like every model list.
class DorvNodeListClass : public DorvOwnedList<DorvNodeClass>
{
public:
    using DorvOwnedList<DorvNodeClass>::DorvOwnedList;
    // Puts the node at a 0-based position, freeing the node it replaces; at the end of the list it is
    // appended.
    void SetItem(int index, std::unique_ptr<DorvNodeClass> node);
};
