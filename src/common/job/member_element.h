#pragma once

// The located parts of a member. DorvMemberElementClass is the common base of supports, bearings,
// restraints, web stiffeners, rigid data and holes: an element standing at a node of its member, with a
// depth, width and length, a rotation and a sign. It draws its faces on a paint box in the selection
// colours with click polygons, and makes its 3D faces by carrying its section along -x over its length.
// DorvMemberHoleClass is a penetration of the member: a circle, square, rectangle, oval or strip with a
// direction, a position, an optional taper and rounded corners, and the limits within which the hole
// editors place and size it.
//
// Module elements override the drawing hooks (PlaceFaceOnMember, ScaleFace, SetFaceBrush), the distance
// along the member and the limits; the base gives plain values that no hole in use answers with.

#include "common/core/declared_fields.h"
#include "common/core/member_types.h"
#include "common/core/object_link.h"
#include "common/geometry/node.h"
#include "common/geometry/selectable_object.h"

#include <QString>

#include <cstdint>
#include <memory>

class DorvCADDataClass;
class DorvFaceClass;
class DorvPaintSurface;
class DorvSystemDataClass;

struct DorvMemberElementSaveDataType
{
    // The number of the element's node; 0: none.
    int32_t NodeIndex = 0;
    // Millimetres; -1 until set.
    double Depth = -1;
    double Width = -1;
    double Length = -1;
    int32_t Sign = 1;
    // Degrees about z.
    double RotationAngle = 0;
    // The faces stay on the member's axis; otherwise the module places them on the drawn member.
    bool DrawOnAxis = false;
    // Kept for the module elements.
    double DefaultDepth = -1;
    double DefaultWidth = -1;
    double DefaultLength = -1;

    static const DorvFieldTable<DorvMemberElementSaveDataType>& Fields();
};

class DorvMemberElementClass
    : public DorvDeclaredFields<DorvSelectableObjectClass, DorvMemberElementSaveDataType>
{
public:
    DorvMemberElementClass(DorvCreateKey key, DorvObjectClass* parent);
    ~DorvMemberElementClass() override;

    // Blue.
    static constexpr TColor ElementDrawColor = 0xFF0000;
    // Model millimetres to metres of the 3D view.
    static constexpr double ModelToViewScale = 0.001;

    const DorvMemberElementSaveDataType& GetsaveData() const { return data_; }

    // --- Properties ---

    virtual double Getdistance() const { return 0; }
    virtual double Getdepth() const { return data_.Depth; }
    virtual double Getwidth() const { return data_.Width; }
    virtual double Getlength() const { return data_.Length; }
    virtual double GetactualLength() const { return data_.Length; }
    // Each stores a value more than 1e-6 away and marks the element modified, to calculate and to redraw.
    virtual void Setdepth(double value);
    virtual void Setwidth(double value);
    void Setlength(double value);
    int32_t Getsign() const { return data_.Sign; }
    // A change marks the element modified, to calculate and to redraw.
    void Setsign(int32_t value);
    double GetrotationAngle() const { return data_.RotationAngle; }
    // A value more than 1e-6 away is stored and marks the element modified and to redraw.
    virtual void SetrotationAngle(double value);
    bool GetdrawOnAxis() const { return data_.DrawOnAxis; }
    void SetdrawOnAxis(bool value) { data_.DrawOnAxis = value; }
    int32_t GetnodeIndex() const { return data_.NodeIndex; }
    void SetnodeIndex(int32_t value) { data_.NodeIndex = value; }
    // True only while the element draws itself on a paint box.
    bool Getdraw2D() const { return draw2D_; }

    DorvNodeClass* Getnode() const { return node_; }
    // Links the node (the element joins its references) and keeps its number; none empties both.
    void Setnode(DorvNodeClass* node);
    // The node's base position along the member; 0 without a node.
    double GetbaseDistance() const;

    // --- Overrides ---

    // The selectable's volume widened by the element at its node, in metres. Without a node there is
    // nothing to place, and the selectable's volume is the answer.
    TDorvVolumeF GetboundingVolume() const override;
    // The node's current number goes to NodeIndex.
    void StoreSaveData() override;
    // The section of every 3D drawing face carried along -x over the actual length, closed at both ends,
    // and the line strips, in metres.
    bool CalculateAllFaces() override;
    TColor GetDrawColor(const DorvSystemDataClass& systemData) const override;
    void DrawTo(DorvPaintSurface& box, const DorvSystemDataClass& systemData, DorvObjectClass* selectedObject,
                DorvCADDataClass* cadData) override;

    // --- Hooks of the module elements ---

    // Every 2D drawing face placed, filled (not for PDF output) and outlined, with its click polygon.
    virtual void DrawFaces(DorvPaintSurface& box, const DorvSystemDataClass& systemData,
                           DorvCADDataClass* cadData);
    // Moves a face to its place on the drawn member; the base leaves it on the axis.
    virtual void PlaceFaceOnMember(DorvPaintSurface& /*box*/, const DorvSystemDataClass& /*systemData*/,
                                   DorvFaceClass& /*face*/)
    {}
    // Scales a face to the drawing; the base leaves it.
    virtual void ScaleFace(DorvPaintSurface& /*box*/, const DorvSystemDataClass& /*systemData*/,
                           DorvFaceClass& /*face*/)
    {}
    // A solid brush: black on a monochrome printer, the selected colour on screen for a selected element,
    // otherwise the draw colour.
    virtual void SetFaceBrush(DorvPaintSurface& box, const DorvSystemDataClass& systemData,
                              DorvFaceClass& face);
    virtual void UpdateSaveData() { StoreSaveData(); }
    // Takes the element out of its node's references, so that the node may outlive it; the link goes.
    void ClearNodeReferences();
    // Writes this element's node number (0 without a node) into another element's NodeIndex.
    void StoreNodeIndex(DorvMemberElementClass& other) const;

protected:
    // The three marks of a change of size or sign.
    void MarkChanged();
    // Stores `value` in `field` when it is more than 1e-6 away; true when it did.
    bool StoreReal(double& field, double value);

private:
    // The extent of the drawing faces' points in x and y, all 0 without points. A section standing
    // across the member has no area in x-y, which a union of face rectangles would pass over.
    TDorvRectF FacePointsExtent() const;
    // The pen or brush colour: the draw colour, black on a monochrome printer, the selected colour on
    // screen when `selected` and the settings show the selection.
    QColor DrawingColour(const DorvSystemDataClass& systemData, bool selected) const;

    DorvLink<DorvNodeClass> node_{this};
    bool draw2D_ = false;
};

struct DorvMemberHoleSaveDataType
{
    static constexpr int HoleLabelLength = 8;

    bool ToApply = true;
    HoleTypeSet HoleType = ht_AlongZ;
    ElementShapeTypeSet ShapeType = est_Rectangle;
    HoleSourceTypeSet SourceType = hst_User;
    // Millimetres; the module holes read a value below 1 as a fraction of the member's dimension.
    double PositionX = 0.1;
    double PositionY = 0.5;
    double PositionZ = 0;
    QString HoleLabel;
    // Start along the member of a hole along x.
    double Location = 0;
    // Equal parts of a hole along x, for the check points of member design.
    int32_t Segments = 4;
    // Scales of the last face update.
    double HRatio = 0;
    double VRatio = 0;
    // The size runs from depth to width along the hole.
    bool ApplyTaper = false;
    bool RoundCorner = false;
    double CorneRradius = 0;

    static const DorvFieldTable<DorvMemberHoleSaveDataType>& Fields();
};

class DorvMemberHoleClass : public DorvDeclaredFields<DorvMemberElementClass, DorvMemberHoleSaveDataType>
{
public:
    DorvMemberHoleClass(DorvCreateKey key, DorvObjectClass* parent);
    ~DorvMemberHoleClass() override;

    // A new hole of 10 x 10 x 10, as the modules make one.
    template <class T = DorvMemberHoleClass>
    static std::unique_ptr<T> CreateMemberHole(DorvObjectClass* parent)
    {
        std::unique_ptr<T> hole = DorvCreate<T>(parent);
        hole->Setdepth(NewHoleSize);
        hole->Setwidth(NewHoleSize);
        hole->Setlength(NewHoleSize);
        return hole;
    }

    static constexpr double NewHoleSize = 10;

    const DorvMemberHoleSaveDataType& GetholeData() const { return data_; }

    // --- Properties ---

    bool GettoApply() const { return data_.ToApply; }
    HoleTypeSet GetholeType() const { return data_.HoleType; }
    ElementShapeTypeSet GetshapeType() const { return data_.ShapeType; }
    HoleSourceTypeSet GetsourceType() const { return data_.SourceType; }
    double GetpositionX() const { return data_.PositionX; }
    double GetpositionY() const { return data_.PositionY; }
    double GetpositionZ() const { return data_.PositionZ; }
    double Getlocation() const { return data_.Location; }
    int32_t Getsegments() const { return data_.Segments; }
    bool GetapplyTaper() const { return data_.ApplyTaper; }
    bool GetroundCorner() const { return data_.RoundCorner; }
    double GetcornerRadius() const { return data_.CorneRradius; }
    QString GetholeLabel() const { return data_.HoleLabel; }
    double GethRatio() const { return data_.HRatio; }
    double GetvRatio() const { return data_.VRatio; }

    // A change marks the hole modified and to calculate.
    void SettoApply(bool value);
    void SetholeType(HoleTypeSet value);
    void Setsegments(int32_t value);
    void SetapplyTaper(bool value);
    void SetpositionX(double value);
    void SetpositionY(double value);
    void SetpositionZ(double value);
    void Setlocation(double value);
    // A change marks the hole modified, to calculate and to redraw: the outline changes.
    void SetshapeType(ElementShapeTypeSet value);
    void SetsourceType(HoleSourceTypeSet value);
    void SetroundCorner(bool value);
    void SetcornerRadius(double value);
    // The first 8 characters of a text that differs exactly; marks modified.
    void SetholeLabel(const QString& value);

    // --- Reads ---

    // The depth for a square and for an untapered circle; the stored width otherwise.
    double Getwidth() const override;
    double GetactualLength() const override;
    virtual int32_t GetactualLocation() const;
    virtual int32_t GetactualPositionX() const;
    virtual int32_t GetactualPositionY() const;
    virtual int32_t GetactualPositionZ() const;

    // The placement limits of the hole editors; the module holes give their own from their member.
    virtual double GetdepthMax() const { return NewHoleSize; }
    virtual double GetlocationMax() const { return 0; }
    virtual double GetpositionXMax() const { return 0; }
    virtual double GetpositionXMin() const { return 0; }
    virtual double GetpositionYMax() const { return Getdepth() / 2 + NewHoleSize; }
    virtual double GetpositionYMin() const { return Getdepth() / 2 + NewHoleSize; }
    virtual double GetwidthMax() const { return NewHoleSize; }
    // 2 for a circle, 10 for the other shapes.
    double GetdepthMin() const;
    double GetcornerRadiusMin() const { return 0; }
    // Half the smaller of width and depth.
    double GetcornerRadiusMax() const;

    // --- Operations ---

    // The size of the opening at `distance` along the member, running linearly from the depth at the
    // location to the width a length further on (also beyond); 0 without a positive length.
    double DiameterOnDistance(double distance) const;
    // Whether the hole covers `distance` along the member, bounds included.
    bool IsHoleOnDistance(double distance) const;
    // Same direction and shape, and the same rounded vertical position, depth and width.
    bool HasSameProperties(const DorvMemberHoleClass& other) const;
    // Scales the outline kept at its making to the drawing's unequal scales, moving it to its vertical
    // position (offset + actualPositionY), scaled too.
    void UpdateFacePoints(double verticalRatio, double horizontalRatio, double offset);
    // The outline as it was made, from which scaled faces are made.
    const DorvFaceListClass& GetfaceListOrg() const { return *faceListOrg_; }

    // --- Overrides ---

    void CreateLists() override;
    // The depth, width and length always, after the hole's own attributes.
    void SaveXMLAttributes(DorvXmlAttributes& attributes) override;
    // The object base's paste, then the hole's settings through the target's setters.
    void PastePropertiesTo(DorvObjectClass& target, bool copyName) override;
    // One 2D hole outline in the x-y plane of the member's elevation, centred on the origin: x along the
    // member across the width, y across the depth.
    bool CalculateDrawingFaces() override;

private:
    // Stores a value that differs (a real by more than 1e-6); true when it did.
    template <class T>
    bool Store(T DorvMemberHoleSaveDataType::*field, T value);
    template <class T>
    void SetCalculated(T DorvMemberHoleSaveDataType::*field, T value);
    template <class T>
    void SetRedrawn(T DorvMemberHoleSaveDataType::*field, T value);
    void AddOutlinePoints(DorvFaceClass& face) const;

    std::unique_ptr<DorvFaceListClass> faceListOrg_;
};
