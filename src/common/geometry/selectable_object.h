#pragma once

// DorvSelectableObjectClass, the base of every model object that is drawn in the 2D paint box and in the
// 3D view and can be picked there. It owns two face lists that are derived from the model and rebuilt
// lazily: the drawing faces (outlines in millimetres, in the object's own drawing frame) and the all
// faces (the 3D faces in metres from which the object's display list is compiled). Three flags say what
// is stale; any change of the geometry or of a drawing property raises all three through SetToRedraw,
// and each consumer rebuilds only what it needs before use.
//
// Subclasses supply the faces (CalculateDrawingFaces, CalculateAllFaces), their colours, the label text
// and placement, and their own 2D drawing; the base does the bookkeeping, the display list and the
// persistence. An object may show a label (DorvSelectableLabelClass) that it owns.

#include "common/core/declared_fields.h"
#include "common/core/dorv_color.h"
#include "common/core/geometry_types.h"
#include "common/core/object_list.h"
#include "common/core/owned_parts.h"
#include "common/core/view_types.h"

#include <cstdint>
#include <memory>

class DorvCADDataClass;
class DorvDrawingPlaneClass;
class DorvFaceClass;
class DorvPaintSurface;
class DorvSelectableLabelClass;
class DorvSystemDataClass;
class TDorvOpenGLBase;

using DorvFaceListClass = DorvOwnedList<DorvFaceClass>;

// Label numbers of the plan editor's label click list: item number + owner number x 1000 + kind x
// 100000.
constexpr int32_t LabelNumberKind(int32_t n)
{
    return n / 100000;
}
constexpr int32_t LabelNumberOwner(int32_t n)
{
    return (n % 100000) / 1000;
}
constexpr int32_t LabelNumberItem(int32_t n)
{
    return n % 1000;
}

struct DorvSelectableObjectSaveDataType
{
    static constexpr int32_t Size = 56;

    bool UpdateDrawingPoints = true;
    bool UpdateFacePoints = true;
    bool UpdateGLDisplayList = true;
    bool DrawTransparent = false;
    bool DrawTexture = false;
    // Carried and persisted for the subclasses; the base gives them no meaning.
    double VerticalOffset = 0;
    double HorizontalOffset = 0;
    bool LabelSelected = false;
    // Offsets in world units of the object's own label text, for the subclasses that draw one.
    int32_t LabelHorizontalOffset = 0;
    int32_t LabelVerticalOffset = 0;
    // The model point of the last pick; the plan editors tell by it which end of an item lies nearer.
    TPoint3D ClickPoint;

    static const DorvFieldTable<DorvSelectableObjectSaveDataType>& Fields();
};

// The material section's colour of a material kind; `own` for a kind without a colour field of its own
// (fmt_NotDef, fmt_UseFaceColor, fmt_RestraintSupport) or when the settings hold no material section.
TColor MaterialKindColour(const DorvSystemDataClass& systemData, FaceMaterialTypeSet type, TColor own);

class DorvSelectableObjectClass
    : public DorvDeclaredFields<DorvObjectClass, DorvSelectableObjectSaveDataType, DorvSelectableObjectClass>
{
public:
    DorvSelectableObjectClass(DorvCreateKey key, DorvObjectClass* parent);
    ~DorvSelectableObjectClass() override;

    // The label alignment of the base: centred.
    static constexpr int32_t CentredLabelAlignment = 2;
    // The step in degrees between the points of a hole's arc.
    static constexpr int32_t HoleArcStepDegrees = 10;

    // --- Properties ---

    DorvSelectableLabelClass* GetselectableLabel() const { return label_.get(); }
    // Takes the label (its parent should be this object), freeing the one it replaces.
    void SetselectableLabel(std::unique_ptr<DorvSelectableLabelClass> label);
    bool GetupdateDrawingPoints() const { return data_.UpdateDrawingPoints; }
    void SetupdateDrawingPoints(bool value) { SetValue(&Record::UpdateDrawingPoints, value); }
    bool GetupdateFacePoints() const { return data_.UpdateFacePoints; }
    void SetupdateFacePoints(bool value) { SetValue(&Record::UpdateFacePoints, value); }
    bool GetupdateGLDisplayList() const { return data_.UpdateGLDisplayList; }
    void SetupdateGLDisplayList(bool value) { SetValue(&Record::UpdateGLDisplayList, value); }
    bool GetdrawTransparent() const { return data_.DrawTransparent; }
    bool GetdrawTexture() const { return data_.DrawTexture; }
    void SetdrawTexture(bool value) { SetValue(&Record::DrawTexture, value); }
    double GetverticalOffset() const { return data_.VerticalOffset; }
    void SetverticalOffset(double value) { SetValue(&Record::VerticalOffset, value); }
    double GethorizontalOffset() const { return data_.HorizontalOffset; }
    void SethorizontalOffset(double value) { SetValue(&Record::HorizontalOffset, value); }
    bool GetlabelSelected() const { return data_.LabelSelected; }
    void SetlabelSelected(bool value) { SetValue(&Record::LabelSelected, value); }
    int32_t GetlabelHorizontalOffset() const { return data_.LabelHorizontalOffset; }
    void SetlabelHorizontalOffset(int32_t value) { SetValue(&Record::LabelHorizontalOffset, value); }
    int32_t GetlabelVerticalOffset() const { return data_.LabelVerticalOffset; }
    void SetlabelVerticalOffset(int32_t value) { SetValue(&Record::LabelVerticalOffset, value); }
    const TPoint3D& GetclickPoint() const { return data_.ClickPoint; }
    void SetclickPoint(const TPoint3D& point) { data_.ClickPoint = point; }

    const DorvFaceListClass& GetdrawingFaces() const { return MadeFaces().drawing; }
    const DorvFaceListClass& GetallFaces() const { return MadeFaces().all; }

    // The name of the object's display list: unique among the live objects.
    uint32_t GetGLListName() const { return glListName_; }

    // --- Overrides of the object ---

    // The drawing faces, recalculated when flagged, united into the empty-marker rectangle.
    TDorvRectF GetboundingRect() const override;
    // The empty-marker volume, after the same recalculation of the drawing faces; subclasses add theirs.
    TDorvVolumeF GetboundingVolume() const override;
    // The inherited lists, all three flags raised, fresh empty face lists.
    void CreateLists() override;
    void ClearLists() override;
    // Only while ModifySelf is set: all three flags raised, then the request goes up the parent chain.
    void SetToRedraw() override;
    // The inherited selection, then the label's.
    void SetSelectedState(bool state) override;

    // --- New operations ---

    // Compiles the display list from the all faces; false when the faces were stale on entry, so that the
    // list stays flagged and is compiled again once they are current. The view's context must be current.
    virtual bool BuildGLDisplayList(TDorvOpenGLBase& view, const DorvSystemDataClass& systemData);
    // Empty the face list and report success; subclasses fill it.
    virtual bool CalculateDrawingFaces();
    virtual bool CalculateAllFaces();
    virtual int32_t GetDisplayNumber() const { return Getnumber(); }
    // The click list the object registers its polygons in; -1: none.
    virtual int32_t GetClickListIndex() const { return -1; }
    // Stores DrawTransparent; raises no flag.
    virtual void SetdrawTransparent(bool value) { data_.DrawTransparent = value; }
    virtual TColor GetDrawColor(const DorvSystemDataClass& systemData) const;
    virtual int32_t GetLabelKind() const { return 0; }
    // The 3D colour of a face by its material type: the material section's colour of that kind, the
    // face's own colour (fmt_UseFaceColor), or the object's colour (no face, fmt_NotDef,
    // fmt_RestraintSupport).
    virtual TColor GetFaceColor(const DorvSystemDataClass& systemData, const DorvFaceClass* face) const;
    // Turn and move the model view to the object's frame (in metres) before its faces are emitted.
    virtual void ApplyGLRotation() {}
    virtual void ApplyGLTranslation() {}
    virtual int32_t GetlabelNumber() const;
    virtual QString GetlabelCaption() const { return {}; }
    virtual double GetlabelPosition() const { return 0; }
    virtual int32_t GetlabelAlignment() const { return CentredLabelAlignment; }
    // The update protocol: the drawing faces when flagged, then the all faces when flagged and the
    // drawing faces are current.
    virtual void RecalculateDrawingData();
    // A new face (defaults of a face, this object its parent) appended to the drawing faces.
    virtual DorvFaceClass* CreateAndAddFace();
    // Flags the display list alone (the context was recreated or the colours changed).
    virtual void ResetOpenGL() { data_.UpdateGLDisplayList = true; }
    virtual void SetLabelSelectedState(bool state) { data_.LabelSelected = state; }
    virtual double GetLabelAngleOnPlane(const DorvDrawingPlaneClass* plane) const;
    virtual TPointF GetLabelOriginOnPlane(const DorvDrawingPlaneClass* plane) const;
    virtual TDorvRectF GetBoundingRectOnPlane(const DorvDrawingPlaneClass* plane) const;
    virtual void Draw(DorvPaintSurface& box, const DorvSystemDataClass& systemData, TPointF offset,
                      DorvObjectClass* selectedObject, DorvCADDataClass* cadData);
    virtual void DrawTo(DorvPaintSurface& box, const DorvSystemDataClass& systemData,
                        DorvObjectClass* selectedObject, DorvCADDataClass* cadData);
    // Recalculates, compiles the list when flagged, then calls it with the view's solid drawing set from
    // the settings. The view's context must be current.
    virtual void BuildOpenGL(TDorvOpenGLBase& view, const DorvSystemDataClass& systemData);

    // --- Other operations ---

    // The GL colour of a face: opaque, or with the settings' transparency as alpha when DrawTransparent.
    void SetGLFaceColor(const DorvSystemDataClass& systemData, const DorvFaceClass* face) const;

    // Appends to `face` a circular hole reached by a bridge from the outline: the bridge point (Dummy),
    // the arc from startAngle to endAngle every 10 degrees (hole points), the arc's start again (Dummy),
    // and the bridge point again. Dummy points mark the bridge edges, which are not drawn as outline.
    static void AddHoleToFace(DorvFaceClass& face, double bridgeX, double bridgeY, double centreX,
                              double centreY, double startAngle, double endAngle, double radius);

protected:
    // The drawing faces are a cache of the model: a const query may bring them up to date. The flag
    // stays raised when the calculation fails.
    void UpdateDrawingFacesIfFlagged() const;
    DorvFaceListClass& drawingFaces() { return MadeFaces().drawing; }
    DorvFaceListClass& allFaces() { return MadeFaces().all; }

private:
    using Record = DorvSelectableObjectSaveDataType;

    // The label: in the snapshot when there is one, in the file when it differs from its defaults, before
    // the inherited children; a label restored replaces the current one.
    friend Declared;
    static const DorvOwnedParts<DorvSelectableObjectClass>& Parts();

    template <class T>
    void SetValue(T Record::*field, T value)
    {
        if (data_.*field != value) {
            data_.*field = value;
            SetModified();
        }
    }
    void RaiseUpdateFlags();

    struct Faces
    {
        explicit Faces(DorvObjectClass* owner) : drawing(owner), all(owner) {}
        DorvFaceListClass drawing;
        DorvFaceListClass all;
    };
    // The face lists, made when first asked for: most objects are loaded and never drawn.
    Faces& MadeFaces() const;
    // Empties both lists, when they have been made.
    void ClearFaces();

    mutable std::unique_ptr<Faces> faces_;
    std::unique_ptr<DorvSelectableLabelClass> label_;
    uint32_t glListName_;
};
