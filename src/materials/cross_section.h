#pragma once

// DorvCommonMaterialDataClass, the base of everything drawn as a cross-section: catalogue section sizes,
// manufactured product codes and the member-side material data. A subclass builds the outline as drawing
// faces in section coordinates (millimetres, x across the width, y up the depth, the origin where the
// subclass puts it); this base draws them on a paint box and scaled into any canvas rectangle, extrudes
// them into the 3D faces of the member's view, cuts them by a horizontal line for notched views, and keeps
// a coordinate-system marker for the 3D view and a list of material nodes (points shown on the section,
// such as the nodes of a section being edited).
//
// Neither class is registered with the class registry: only their subclasses are stored by class.

#include "common/core/declared_fields.h"
#include "common/core/geometry_types.h"
#include "common/core/object_list.h"
#include "common/core/owned_parts.h"
#include "common/core/view_types.h"
#include "common/geometry/selectable_object.h"

#include <QString>

#include <cstdint>
#include <memory>

class DorvCoordinateSystemClass;
class QPainter;
class QRect;

// What an owner above a section tells it about its turn about the member axis. The member-design member
// and the span material data answer it; the section asks up its parent chain, the member before the
// span data wherever each lies.
class DorvSectionRotationSource
{
public:
    enum TSectionRotationSourceKind
    {
        srk_Member,
        srk_SpanMaterialData
    };

    virtual ~DorvSectionRotationSource() = default;
    virtual TSectionRotationSourceKind SectionRotationSourceKind() const = 0;
    // Degrees.
    virtual double SectionRotation() const = 0;
};

// --- Material nodes ---

struct DorvMaterialNodeSaveDataType
{
    // In section coordinates.
    TPoint3D Point;
    NodeStateTypeSet NodeState = nst_None;

    static const DorvFieldTable<DorvMaterialNodeSaveDataType>& Fields();
};

class DorvMaterialNodeClass
    : public DorvDeclaredFields<DorvSelectableObjectClass, DorvMaterialNodeSaveDataType>
{
public:
    using Declared::Declared;

    static constexpr int32_t NodeClickListIndex = 40;
    // The radius of the node's circle on the paint box.
    static constexpr double CirclePixels = 6;

    const TPoint3D& Getpoint() const { return data_.Point; }
    void Setpoint(const TPoint3D& point) { data_.Point = point; }
    NodeStateTypeSet GetnodeState() const { return data_.NodeState; }
    void SetnodeState(NodeStateTypeSet state) { data_.NodeState = state; }
    // Each stores a differing value; nothing is marked.
    void SetX(float x);
    void SetY(float y);
    void SetZ(float z);

    void Translate(const TPoint3D& vector);
    // About the section origin by `angle` degrees, x toward y; z is kept.
    void RotateZ(double angle);

    int32_t GetClickListIndex() const override { return NodeClickListIndex; }
    // A circle of CirclePixels about the point, registered for clicks and filled: red for an I node, blue
    // for a J node, otherwise the selected colour when selected and black when not.
    void DrawTo(DorvPaintSurface& box, const DorvSystemDataClass& systemData, DorvObjectClass* selectedObject,
                DorvCADDataClass* cadData) override;
};

class DorvMaterialNodeListClass : public DorvOwnedList<DorvMaterialNodeClass>
{
public:
    using DorvOwnedList<DorvMaterialNodeClass>::DorvOwnedList;
};

// --- The cross-section ---

struct DorvCommonMaterialDataSaveDataType
{
    // The import mark of the material import dialog.
    bool Import = false;
    // Kept for the subclasses.
    double MemberRotation = 0;
    bool DrawSingle = false;
    // Draw the material nodes with the section.
    bool DrawNodes = false;
    // Extrude the 3D view by UserLength (millimetres) instead of the unit length.
    bool UseUserLength = false;
    double UserLength = 0;

    static const DorvFieldTable<DorvCommonMaterialDataSaveDataType>& Fields();
};

class DorvCommonMaterialDataClass
    : public DorvDeclaredFields<DorvSelectableObjectClass, DorvCommonMaterialDataSaveDataType,
                                DorvCommonMaterialDataClass>
{
public:
    DorvCommonMaterialDataClass(DorvCreateKey key, DorvObjectClass* parent);
    ~DorvCommonMaterialDataClass() override;

    // A rotation closer to 0 than this counts as none.
    static constexpr double NoRotation = 1e-6;
    // The share of the target rectangle a section fills, with and without the horizontal axis.
    static constexpr double AxisDrawingFill = 0.75;
    static constexpr double PlainDrawingFill = 0.9;

    // --- Properties ---

    bool Getimport() const { return data_.Import; }
    void Setimport(bool value) { data_.Import = value; }
    double GetmemberRotation() const { return data_.MemberRotation; }
    void SetmemberRotation(double value) { data_.MemberRotation = value; }
    bool GetdrawSingle() const { return data_.DrawSingle; }
    void SetdrawSingle(bool value) { data_.DrawSingle = value; }
    bool GetdrawNodes() const { return data_.DrawNodes; }
    bool GetuseUserLength() const { return data_.UseUserLength; }
    void SetuseUserLength(bool value) { data_.UseUserLength = value; }
    double GetuserLength() const { return data_.UserLength; }
    void SetuserLength(double value) { data_.UserLength = value; }
    DorvCoordinateSystemClass* GetcoordinateSystem() const { return coordinateSystem_.get(); }

    // --- Faces and nodes ---

    // Rebuilds the drawing faces when they are flagged out of date.
    void RefreshData() const { UpdateDrawingFacesIfFlagged(); }
    // 1-based, as the faces stand (no refresh).
    DorvFaceClass* GetFace(int index) const;
    int numberOfFaces() const;
    DorvMaterialNodeClass* GetNode(int index) const;
    int numberOfNodes() const;
    // A node under the section at the point, appended.
    DorvMaterialNodeClass* CreateAndAddNode(const TPoint3D& point);
    void ClearNodeList();
    // The selected state of every node.
    void SetNodeState(bool state);

    // Appends copies of every fct_For2D face; with none, of every fct_For23D face.
    void CopyFaceList(DorvFaceListClass& faceList) const;
    // Appends copies of every face.
    void UpdateFaceList(DorvFaceListClass& faceList) const;
    // Appends the outline faces cut by a horizontal line `cutDepth` below the top (fromTop) or above the
    // bottom, the part beyond the line taken away; a hole the line crosses is joined into the outline it
    // opens onto. A cut depth of 0 appends the outline faces whole.
    void UpdateFaceListWithCut(DorvFaceListClass& faceList, bool fromTop, double cutDepth) const;

    // Twice the larger side of GetboundingRectR.
    double UnitLength() const;
    // The same from the faces as they stand, without refreshing them.
    double GetFaceUnitLength() const;
    // The outline faces' extent after turning them by -rotation about the centre of the unturned
    // bounding rectangle.
    TDorvRectF GetRotatedBoundingRect(double rotation) const;
    // Centres a paint box that is not zoomed on the section.
    void SetPaintBox(DorvPaintSurface& box) const;

    // Draws the outline faces scaled into `target` (pixels of the canvas), turned by `rotation` degrees,
    // with the horizontal axis and its labels when asked. With CAD data the lines go into a block of their
    // own that is inserted into the main block.
    void DrawCrossSection(QPainter* canvas, const QRect& target, DorvCADDataClass* cadData,
                          bool drawHorizontalAxis, double rotation);
    // The axis label the section shows for a rotation: "Y" when it is turned by -90 degrees, else "X".
    static QString AxisLabel(double rotation);

    // --- New virtual operations ---

    virtual TPoint3D GetoffsetPoint() const { return {}; }
    virtual double GetactualDepth() const { return 0; }
    virtual double GetactualWidth() const { return 0; }
    // The member's rotation when a member-design member lies above the section, else that of the span
    // material data above it, else 0.
    virtual double GetrotationAngle() const;
    // The extent of every face turned about the z axis by the rotation angle; the inverted empty
    // rectangle when there are no faces.
    virtual TDorvRectF GetboundingRectR() const;
    virtual void SetdrawNodes(bool value) { data_.DrawNodes = value; }
    virtual void DrawCrossSectionExtras(QPainter* /*canvas*/, const QRect& /*target*/,
                                        DorvCADDataClass* /*cadData*/, double /*rotation*/, double /*scale*/,
                                        const TDorvRectF& /*sectionRect*/)
    {}
    virtual void UpdateFaceListForRoots(DorvFaceListClass& /*faceList*/) {}
    virtual void UpdateFaceListForJoint(DorvFaceListClass& /*faceList*/) {}
    virtual void UpdateFaceListForHaunch(DorvFaceListClass& /*faceList*/) {}
    virtual void DrawCrossSectionToCAD(QPainter* /*canvas*/, DorvCADDataClass* /*cadData*/) {}

    // --- Overrides ---

    // The inherited volume widened by the member piece the 3D view shows: x from 0 to the unit length, y
    // and z across the turned section, in metres.
    TDorvVolumeF GetboundingVolume() const override;
    void CreateLists() override;
    void SetToRedraw() override;
    void ResetOpenGL() override;
    // The start and end faces of every 3D outline face, centred on the member axis and a unit length (or
    // the user length) apart, and the side faces between them, in metres.
    bool CalculateAllFaces() override;
    void ApplyGLRotation() override;
    void BuildOpenGL(TDorvOpenGLBase& view, const DorvSystemDataClass& systemData) override;
    void DrawTo(DorvPaintSurface& box, const DorvSystemDataClass& systemData, DorvObjectClass* selectedObject,
                DorvCADDataClass* cadData) override;
    void Draw(DorvPaintSurface& box, const DorvSystemDataClass& systemData, TPointF offset,
              DorvObjectClass* selectedObject, DorvCADDataClass* cadData) override;

private:
    friend Declared;
    // The marker, in snapshots only and without a parent; the nodes are never stored.
    static const DorvOwnedParts<DorvCommonMaterialDataClass>& Parts();

    // How the paint-box drawings differ: DrawTo leaves dummy points out of the outline and draws the
    // nodes; Draw moves the faces and hands the CAD data on.
    struct PaintOptions
    {
        TPointF offset;
        bool skipDummyPoints = true;
        bool drawNodes = true;
        DorvCADDataClass* cadData = nullptr;
    };
    void PaintFaces(DorvPaintSurface& box, const DorvSystemDataClass& systemData,
                    DorvObjectClass* selectedObject, const PaintOptions& options);
    TDorvRectF FacesRectR() const;

    std::unique_ptr<DorvCoordinateSystemClass> coordinateSystem_;
    std::unique_ptr<DorvMaterialNodeListClass> nodes_;
};
