#pragma once

// Spans: the segments of every linear model, each between an I node and a J node of its owner.
//
// - DorvBaseSpanClass links its two end nodes (which belong to the owner) and measures between them:
//   length, plan angle, slope, the label placement on a plane. In files and snapshots it refers to them
//   by their numbers in the owner's node list; FixUp re-links them (UpdateNodeLinks).
// - DorvCommonSpanClass adds the span's own pen and the two end cutting planes with the end offsets
//   they give.
// - DorvSpanClass makes its cutting planes, keeps a span state for the editors and turns the
//   cross-section its subclasses draw into a solid cut by the two end planes.
//
// A span links its end nodes through DorvLink, so it is listed among each end node's referring objects
// while it ends there; a node freed while a span still ends at it clears that end of the span and its
// index. Every measurement of a span with a missing end is 0.

#include "common/core/declared_fields.h"
#include "common/core/geometry_types.h"
#include "common/core/view_types.h"
#include "common/geometry/section_extrusion.h"
#include "common/geometry/selectable_object.h"

#include <array>
#include <cstdint>
#include <memory>

class DorvCuttingIPlaneClass;
class DorvCuttingJPlaneClass;
class DorvCuttingPlaneClass;
class DorvNodeClass;
class DorvNodeListClass;
class DorvPenClass;
class DorvSolidLineClass;

struct DorvBaseSpanSaveDataType
{
    int32_t INodeIndex = 0;
    int32_t JNodeIndex = 0;

    static const DorvFieldTable<DorvBaseSpanSaveDataType>& Fields();
};

class DorvBaseSpanClass : public DorvDeclaredFields<DorvSelectableObjectClass, DorvBaseSpanSaveDataType>,
                          private DorvLinkObserver
{
public:
    DorvBaseSpanClass(DorvCreateKey key, DorvObjectClass* parent);
    ~DorvBaseSpanClass() override;

    static constexpr int32_t SpanClickList = 3;

    // --- Ends ---

    // End 1 (I) or 2 (J); nullptr for a missing end or another number.
    DorvNodeClass* GetByIndex(int index) const;
    // Links end 1 (I) or 2 (J) to the node and takes its number as that end's index; nullptr clears the
    // end and its index.
    void SetByIndex(int index, DorvNodeClass* node);
    DorvNodeClass* GetINode() const { return GetByIndex(1); }
    DorvNodeClass* GetJNode() const { return GetByIndex(2); }
    void SetINode(DorvNodeClass* node) { SetByIndex(1, node); }
    void SetJNode(DorvNodeClass* node) { SetByIndex(2, node); }
    int32_t GetINodeIndex() const { return data_.INodeIndex; }
    int32_t GetJNodeIndex() const { return data_.JNodeIndex; }
    // Index fields as a reader or an editor sets them before UpdateNodeLinks resolves them.
    void SetINodeIndex(int32_t index) { data_.INodeIndex = index; }
    void SetJNodeIndex(int32_t index) { data_.JNodeIndex = index; }

    // --- Measures (millimetres and degrees) ---

    // The distance between the end points, rounded to a whole number (halves to even).
    double GetspanLength() const;
    // |J.Base - I.Base|.
    double Getbase() const;
    // 360 less the plan direction (x, z) from I to J: 360 along +x.
    double GetspanAngle() const;
    // The direction (0..360) of the rise over the horizontal length, that length negative toward -x.
    double GetspanSlope() const;
    // The direction (0..360) from I to J on the plane.
    double GetSpanAngleOnPlane(const DorvDrawingPlaneClass* plane) const;
    // Within 45 degrees of the plane's horizontal, either way (IsHorizontalAngle of the angle on it).
    bool IsHorizontalOnPlane(const DorvDrawingPlaneClass* plane) const;
    // Up to 45, from 315, or from 135 to 225 degrees, the limits included.
    static bool IsHorizontalAngle(double angle);

    // --- Drawing ---

    // The span being edited on a plane: a dashed line from I to J in the draw colour, registered in the
    // span's click list with its number, both end nodes (DorvNodeClass::DrawOnPlanePT) and, when
    // GetShowSideLabels, a red arrow and the text "Left" beside the I end and "Right" beside the J end,
    // each to the left of the direction from its end toward the other. A span with a missing end, or
    // whose ends meet on the plane, draws no line and no side labels. The canvas pen and brush are as
    // they were afterwards.
    void DrawOnPlanePT(DorvPaintSurface& box, const DorvSystemDataClass& systemData,
                       const DorvDrawingPlaneClass* plane);

    // --- Overrides ---

    void Setprocess(bool process) override;
    void SetProcessState(bool state, bool updateChildren) override;
    // The selectable's volume extended by both end points in metres.
    TDorvVolumeF GetboundingVolume() const override;
    // INodeIndex and JNodeIndex from the current numbers of the end nodes.
    void StoreSaveData() override;
    // The end links dropped, then the declared restore: the indexes name the ends until FixUp.
    void RestoreIt(DorvObjectClass* parent, DorvStream& stream) override;
    // Re-links the end nodes from their indexes.
    void FixUp() override;
    void PastePropertiesToUndoRedo(DorvObjectClass& target) override;
    int32_t GetClickListIndex() const override { return SpanClickList; }
    // Half the span length.
    double GetlabelPosition() const override;
    double GetLabelAngleOnPlane(const DorvDrawingPlaneClass* plane) const override;
    // The I node on the plane.
    TPointF GetLabelOriginOnPlane(const DorvDrawingPlaneClass* plane) const override;
    // The empty marker extended by both end nodes on the plane.
    TDorvRectF GetBoundingRectOnPlane(const DorvDrawingPlaneClass* plane) const override;

    // --- New operations ---

    // Resolves INodeIndex and JNodeIndex into links in the owner's node list (GetOwnerNodeList); an index
    // outside the list leaves that end without a node.
    virtual void UpdateNodeLinks();
    // |J.x - I.x|.
    virtual double GetbaseLength() const;
    virtual double GetIOnLength() const { return 0; }
    virtual double GetJOnLength() const { return 0; }
    virtual bool GetShowSideLabels(const DorvSystemDataClass& /*systemData*/) const { return false; }
    virtual void UpdateSaveData() { StoreSaveData(); }
    // Exchanges the two ends and marks the span modified; the indexes follow at the next StoreSaveData.
    virtual void SwapEnds();
    // The node list of the member or model that owns the span; none in the base.
    virtual const DorvNodeListClass* GetOwnerNodeList() const { return nullptr; }

private:
    bool HasBothEnds() const { return !ends_[0].isEmpty() && !ends_[1].isEmpty(); }
    // A node the span ends at is being freed: that end's index is cleared too.
    void LinkCleared(DorvLinkBase& link) override;

    // I and J; the nodes belong to the owner.
    std::array<DorvLink<DorvNodeClass>, 2> ends_{DorvLink<DorvNodeClass>(this, this),
                                                 DorvLink<DorvNodeClass>(this, this)};
};

struct DorvCommonSpanSaveDataType
{
    bool UserPen = false;

    static const DorvFieldTable<DorvCommonSpanSaveDataType>& Fields();
};

class DorvCommonSpanClass : public DorvDeclaredFields<DorvBaseSpanClass, DorvCommonSpanSaveDataType>
{
public:
    DorvCommonSpanClass(DorvCreateKey key, DorvObjectClass* parent);
    ~DorvCommonSpanClass() override;

    bool GetuserPen() const { return data_.UserPen; }
    // Switching on makes the pen when there is none; the pen is kept when switched off.
    void SetuserPen(bool value);
    DorvPenClass* GetlinePen() const { return linePen_.get(); }
    // The span's axis in the 3D view; it has no parent, so its redraws stay its own. Made when first
    // asked for: a span that is loaded and never drawn has none.
    DorvSolidLineClass* GetaxisLine() const;
    // The end planes, made at their defaults when first asked for (spans of a class with cutting
    // planes); nullptr for a class without.
    DorvCuttingPlaneClass* GetICuttingPlane() const;
    DorvCuttingPlaneClass* GetJCuttingPlane() const;

    // How far the solid reaches beyond the I node and the J node (negative when it stops short), and
    // the length of the solid along the axis.
    double GetICuttingOffset() const;
    double GetJCuttingOffset() const;
    double GetspanLengthExt() const;

    // The end planes of the solid in the span's frame.
    std::unique_ptr<DorvPlaneClass> BuildICuttingPlane() const;
    std::unique_ptr<DorvPlaneClass> BuildJCuttingPlane() const;

    // Both cutting planes' properties onto the target's.
    void PasteSpanEndCutPropertiesTo(DorvCommonSpanClass& target) const;

    // The axis line, the pen when UserPen, then the inherited children.
    void SaveObjects(DorvStream& stream) override;
    // The pen when UserPen, then the inherited children.
    void SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress) override;
    // A pen or a solid line replaces the owned one.
    void RestoreObject(std::unique_ptr<DorvObjectClass> object) override;
    void PastePropertiesTo(DorvObjectClass& target, bool copyName) override;
    // The inherited, then the axis line is redrawn too (only while ModifySelf).
    void SetModified() override;
    void SetToRedraw() override;
    void ResetOpenGL() override;
    // The inherited (no faces), then the axis line laid from I to J at the rounded span length.
    bool CalculateDrawingFaces() override;

protected:
    // The subclasses make the cutting planes; the span owns them.
    void SetCuttingPlanes(std::unique_ptr<DorvCuttingIPlaneClass> iPlane,
                          std::unique_ptr<DorvCuttingJPlaneClass> jPlane);
    void ReplaceICuttingPlane(std::unique_ptr<DorvCuttingIPlaneClass> plane);
    void ReplaceJCuttingPlane(std::unique_ptr<DorvCuttingJPlaneClass> plane);
    DorvCuttingIPlaneClass* iCuttingPlane() const;
    DorvCuttingJPlaneClass* jCuttingPlane() const;
    // Whether the class has end planes, made when first asked for; none in this class.
    virtual bool HasCuttingPlanes() const { return false; }
    // The plane of end 1 (I) or 2 (J) when it has been made; nullptr before, while it is at its defaults.
    DorvCuttingPlaneClass* MadeCuttingPlane(int end) const;

private:
    std::unique_ptr<DorvPenClass> linePen_;
    // The parts below are made on demand by their accessors, which every reader goes through.
    mutable std::unique_ptr<DorvSolidLineClass> axisLine_;
    mutable std::unique_ptr<DorvCuttingIPlaneClass> iCuttingPlane_;
    mutable std::unique_ptr<DorvCuttingJPlaneClass> jCuttingPlane_;
};

struct DorvSpanSaveDataType
{
    SpanStateTypeSet SpanState = sst_None;

    static const DorvFieldTable<DorvSpanSaveDataType>& Fields();
};

class DorvSpanClass : public DorvDeclaredFields<DorvCommonSpanClass, DorvSpanSaveDataType>
{
public:
    DorvSpanClass(DorvCreateKey key, DorvObjectClass* parent);
    ~DorvSpanClass() override;

    SpanStateTypeSet GetspanState() const { return data_.SpanState; }
    // Stores and marks to redraw when it differs.
    void SetspanState(SpanStateTypeSet value);
    // After bringing the drawing faces up to date.
    double GetcrossSectionDepth();
    double GetcrossSectionWidth();
    // The centred cross-section's extent, as the last build of the drawing faces left it.
    const TDorvRectF& GetcrossSectionRect() const { return crossSectionRect_; }

    // The corners of the cross-section rectangle (Left, Bottom), (Left, Top), (Right, Top),
    // (Right, Bottom) at z = 0.
    void AddBoundingRectToFace(DorvFaceClass& face) const;
    // Both cutting planes' properties onto the target's.
    void PasteEndConditionsPropertiesTo(DorvSpanClass& target) const;

    void SaveObjects(DorvStream& stream) override;
    // Each cutting plane that differs from its defaults, then the inherited children.
    void SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress) override;
    // I and J cutting planes replace the owned ones.
    void RestoreObject(std::unique_ptr<DorvObjectClass> object) override;
    void PastePropertiesTo(DorvObjectClass& target, bool copyName) override;
    // The section faces of UpdateFaceList, centred on the axis.
    bool CalculateDrawingFaces() override;
    // The solid between the two end planes, in metres.
    bool CalculateAllFaces() override;

    // Fills the cross-section outline faces; none in the base.
    virtual void UpdateFaceList(DorvFaceListClass& /*faces*/) {}

protected:
    bool HasCuttingPlanes() const override { return true; }

private:
    double crossSectionDepth_ = 0;
    double crossSectionWidth_ = 0;
    TDorvRectF crossSectionRect_;
};
