#pragma once

// Material outlines: the closed polygon of a user-defined cross-section, made of nodes (integer points in
// mm, y up) joined by edges, drawn by hand or generated from a few shape parameters. A main outline holds
// hole outlines, each drawn in its own coordinates and placed by its origin point. An outline computes no
// section properties: it validates itself, orders its loop clockwise and hands its points to a face, from
// which its owner works out the properties.

#include "common/core/declared_fields.h"
#include "common/core/material_types.h"
#include "common/core/object_link.h"
#include "common/core/object_list.h"
#include "common/geometry/selectable_object.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CommonOutlineClass;
class DorvFaceClass;
class DorvPaintSurface;
class DorvSystemDataClass;

struct OutlineNodeSaveDataType
{
    int32_t X = 0;
    int32_t Y = 0;

    static const DorvFieldTable<OutlineNodeSaveDataType>& Fields();
};

// One node of an outline. The edges that use it are its referring objects.
class OutlineNodeClass : public DorvDeclaredFields<DorvSelectableObjectClass, OutlineNodeSaveDataType>
{
public:
    using Declared::Declared;

    static constexpr int32_t ClickListIndex = 40;

    int32_t GetX() const { return data_.X; }
    int32_t GetY() const { return data_.Y; }
    TPointI GetPoint() const { return {data_.X, data_.Y}; }
    // A change marks the node modified, to calculate and to redraw.
    void SetX(int32_t value);
    void SetY(int32_t value);
    void Translate(TPointI offset);

    // The edges that use the node, in the order they took it.
    std::vector<class OutlineEdgeClass*> GetEdges() const;

    int32_t GetClickListIndex() const override { return ClickListIndex; }
    void SaveXMLAttributes(DorvXmlAttributes& attributes) override;
};

struct OutlineEdgeSaveDataType
{
    int32_t IPointNumber = 0;
    int32_t JPointNumber = 0;

    static const DorvFieldTable<OutlineEdgeSaveDataType>& Fields();
};

// One edge from node I to node J of its outline; it never owns them.
class OutlineEdgeClass : public DorvDeclaredFields<DorvSelectableObjectClass, OutlineEdgeSaveDataType>
{
public:
    using Declared::Declared;

    static constexpr int32_t ClickListIndex = 41;

    OutlineNodeClass* GetINode() const { return iNode_; }
    OutlineNodeClass* GetJNode() const { return jNode_; }
    void SetNodes(OutlineNodeClass* iNode, OutlineNodeClass* jNode);
    // The node at the other end; nullptr when `node` is neither end.
    OutlineNodeClass* GetOtherNode(const OutlineNodeClass* node) const;
    bool Joins(const OutlineNodeClass* node) const { return node && (node == iNode_ || node == jNode_); }

    // The distance from I to J, rounded to a whole number.
    int32_t GetedgeLength() const;
    // The direction from I to J in degrees counter-clockwise from +x, in (0, 360]; +x and no length give 360.
    double GetedgeAngle() const;
    TPoint3D CalcMidCoordinate() const;
    // The point `ratio` of the way from I to J, or from J to I.
    TPoint3D GetPoint3DOnEdge(bool fromIPoint, double ratio) const;

    int32_t GetClickListIndex() const override { return ClickListIndex; }
    // The node numbers from the nodes' places in the outline.
    void StoreSaveData() override;
    // Links the nodes at the stored numbers; a number outside the outline's nodes leaves that end empty.
    void FixUp() override;
    void SaveXMLAttributes(DorvXmlAttributes& attributes) override;

private:
    CommonOutlineClass* Outline() const;

    DorvLink<OutlineNodeClass> iNode_{this};
    DorvLink<OutlineNodeClass> jNode_{this};
};

using OutlineNodeListClass = DorvOwnedList<OutlineNodeClass>;
using OutlineEdgeListClass = DorvOwnedList<OutlineEdgeClass>;

struct CommonOutlineSaveDataType
{
    OutlineTypeSet OutlineType = olt_User;
    // Shape height; the diameter of a circle or polygon (mm).
    double Depth = 200;
    double Width = 200;
    int32_t Segments = 4;
    // Polygon: Depth through the corners (true) or across the flats.
    bool ApplyOutside = true;
    int32_t LinkPointX = 0;
    int32_t LinkPointY = 0;

    static const DorvFieldTable<CommonOutlineSaveDataType>& Fields();
};

// The validation texts, prefixed by the caller's text when shown.
inline constexpr const char* OutlineNotClosedText = "Outline has to be closed line.";
inline constexpr const char* OutlineNodeEdgesText = "Only two edges can meet up at one node.";
inline constexpr const char* OutlineIntersectionText = "There are some irregular intersections.";
inline constexpr const char* OutlineHolesOutsideText = "Some holes points are outside main outline.";
inline constexpr const char* OutlineHolesOverlapText = "Some holes are overlapping.";

class CommonOutlineClass
    : public DorvDeclaredFields<DorvSelectableObjectClass, CommonOutlineSaveDataType, CommonOutlineClass>
{
public:
    using Declared::Declared;

    static constexpr double SameSizeTolerance = 1e-6;

    // --- Shape parameters: a change marks the outline and generates the shape's edges anew ---

    OutlineTypeSet GetoutlineType() const { return data_.OutlineType; }
    void SetoutlineType(OutlineTypeSet value);
    double Getdepth() const { return data_.Depth; }
    void Setdepth(double value);
    double Getwidth() const { return data_.Width; }
    void Setwidth(double value);
    int32_t Getsegments() const { return data_.Segments; }
    void Setsegments(int32_t value);
    bool GetapplyOutside() const { return data_.ApplyOutside; }
    void SetapplyOutside(bool value);
    int32_t GetlinkPointX() const { return data_.LinkPointX; }
    void SetlinkPointX(int32_t value);
    int32_t GetlinkPointY() const { return data_.LinkPointY; }
    void SetlinkPointY(int32_t value);
    TPointI GetlinkPoint() const { return {data_.LinkPointX, data_.LinkPointY}; }

    // --- Nodes and edges (1-based) ---

    int GetnumberOfNodes() const { return nodes_->count(); }
    int GetnumberOfEdges() const { return edges_->count(); }
    int GetnumberOfSelectedNodes() const;
    int GetnumberOfSelectedEdges() const;
    OutlineNodeClass* GetNode(int index) const { return nodes_->GetItem(index); }
    OutlineEdgeClass* GetEdge(int index) const { return edges_->GetItem(index); }
    int IndexOfNode(const OutlineNodeClass* node) const { return nodes_->IndexOf(node); }

    // Adds one edge (continuous), or a chain cut at every crossing with the existing edges, which stay
    // whole; returns the last edge made.
    OutlineEdgeClass* CreateAndAddEdge(TPointI start, TPointI end, bool continuous);
    OutlineNodeClass* CreateAndAddNode(TPointI point);
    int GetNextNodeSaveNumber() const;
    int GetNextEdgeSaveNumber() const;
    // The first node within `tolerance` in x and y; -1 when none.
    int FindPoint(TPointI point, int tolerance) const;
    // Takes the edge out and frees the nodes it leaves without edges.
    void RemoveEdge(OutlineEdgeClass* edge);
    void DeleteEdge(int index);
    void RemoveNode(OutlineNodeClass* node);
    // Replaces edge `index` by two edges through `point`.
    bool SplitEdge(const TPoint3D& point, int index);
    void ClearAllData();
    // Removes the edges not longer than the member-design setting MinimumEdgeLength (mm).
    void ClearZeroLengthEdges(int32_t minimumEdgeLength);
    static bool LeftBottomINode(const DorvObjectClass* object);
    void SetAsFirstNode();
    // A valid loop walked clockwise from node 1: nodes and edges in loop order, each edge from node j to
    // node j + 1; then every item numbered in list order.
    void SortNodesAndEdges();
    void Translate(TPointI offset);
    // Moves the outline so that its bounding rectangle starts at the origin.
    void RecalculateProperties();

    // Clockwise with y up: the sum of (x(k) - x(i)) (y(k) + y(i)) round the node list is positive. The
    // products are formed in 64 bits: coordinates of 100 m in mm overflow 32.
    bool GetisClockwise() const;
    // Appends the loop's points, sorted and clockwise when valid, the first repeated at the end.
    void UpdateFace(DorvFaceClass& face) const;
    // The loop's points as UpdateFace gives them, moved by `offset`.
    std::vector<TPointI> LoopPoints(TPointI offset = {}) const;

    // Shows the first fault, prefixed, when `showError`; fewer than three nodes fail silently.
    virtual bool Validate(const QString& prefix, bool showError) const;

    // The axes (when the settings show them), the edges, the nodes and the link point cross, registering
    // edges and nodes for clicks; `selected` draws every edge and node as selected.
    virtual void DrawOutlineToPaintBox(DorvPaintSurface& box, bool selected,
                                       const DorvSystemDataClass& settings);
    // The drawing of DrawOutlineToPaintBox moved by `offset`, in the colours of a hole or of a main outline.
    void DrawPlaced(DorvPaintSurface& box, bool selected, const DorvSystemDataClass& settings, TPointI offset,
                    bool axes) const;
    // At zoom 1: the outline's bounding rectangle fills the box, centred both ways.
    void SetPaintBox(DorvPaintSurface& box) const;

    // The rectangle of the nodes, Top at least 10 and Bottom at most 0; (0, 1000, 1000, 0) without nodes.
    TDorvRectF GetboundingRect() const override;
    // The target's nodes and edges become a copy of these, with the shape parameters (no regeneration,
    // so edited edges of a generated shape are kept).
    void PastePropertiesTo(DorvObjectClass& target, bool copyName) override;
    void Renumber(bool renumberSaveNumbers) override;
    void RenumberComponents() override;
    void SetSelectedState(bool state) override;
    void FixUp() override;
    void CreateLists() override;

protected:
    // The faults of the nodes and edges; empty when the loop is valid, nullopt when it has too few nodes.
    std::optional<QString> LoopFault() const;
    void ShowFault(const QString& prefix, const QString& text, bool showError) const;

private:
    friend Declared;
    static const DorvOwnedParts<CommonOutlineClass>& Parts();

    void ShapeChanged();
    void GenerateShapeEdges();
    void AddArcEdges(double startAngle, double endAngle, double step, int32_t radius, TPointI centre);
    OutlineEdgeClass* AddEdge(TPointI start, TPointI end);
    OutlineNodeClass* NodeAt(TPointI point);
    void DeselectAllEdges();
    // The node positions (0-based) of the loop walked clockwise from node 1; nullopt for an invalid loop.
    std::optional<std::vector<int>> LoopOrder() const;
    // Sum of (x(k) - x(i)) (y(k) + y(i)) over the nodes at the 0-based positions, the last joined to the
    // first, in 64 bits; positive when they run clockwise (y up).
    int64_t TurnSum(const std::vector<int>& order) const;

    std::unique_ptr<OutlineNodeListClass> nodes_;
    std::unique_ptr<OutlineEdgeListClass> edges_;
};

struct MaterialHoleOutlineSaveDataType
{
    int32_t OriginPointX = 0;
    int32_t OriginPointY = 0;

    static const DorvFieldTable<MaterialHoleOutlineSaveDataType>& Fields();
};

// A hole: its link point sits at the origin point of the main outline.
class MaterialHoleOutlineClass
    : public DorvDeclaredFields<CommonOutlineClass, MaterialHoleOutlineSaveDataType>
{
public:
    using Declared::Declared;

    int32_t GetoriginPointX() const { return data_.OriginPointX; }
    void SetoriginPointX(int32_t value);
    int32_t GetoriginPointY() const { return data_.OriginPointY; }
    void SetoriginPointY(int32_t value);
    TPointI GetoriginPoint() const { return {data_.OriginPointX, data_.OriginPointY}; }
    // What moves the hole's points into the main outline: origin point minus link point.
    TPointI GetplacementOffset() const;
    // The hole's loop in the main outline's coordinates.
    std::vector<TPointI> PlacedLoopPoints() const { return LoopPoints(GetplacementOffset()); }
};

using MaterialHoleOutlineListClass = DorvOwnedList<MaterialHoleOutlineClass>;

// The main outline of a section and its holes.
class MaterialOutlineClass : public DorvDeclaredParts<CommonOutlineClass, MaterialOutlineClass>
{
public:
    using Declared::Declared;

    int GetnumberOfHoles() const { return holes_->count(); }
    MaterialHoleOutlineClass* GetHole(int index) const { return holes_->GetItem(index); }
    MaterialHoleOutlineClass* CreateAndAddHole();
    void RemoveHole(MaterialHoleOutlineClass* hole);
    QString GetNextHoleName(const QString& base) const;
    // Letters a to z compared without regard to case.
    bool HoleNameAlreadyExists(const QString& name, const MaterialHoleOutlineClass* except) const;

    // The outline, then each hole's own loop, then each hole lying within the outline (no point outside,
    // no edge crossing it), then no two holes sharing any area or boundary.
    bool Validate(const QString& prefix, bool showError) const override;

    // The outline, then each hole at its place without axes.
    void DrawOutlineToPaintBox(DorvPaintSurface& box, bool selected,
                               const DorvSystemDataClass& settings) override;
    // Holes are copied as well.
    void PastePropertiesTo(DorvObjectClass& target, bool copyName) override;
    void RenumberComponents() override;
    void SetSelectedState(bool state) override;
    void FixUp() override;
    void CreateLists() override;

private:
    friend Declared;
    static const DorvOwnedParts<MaterialOutlineClass>& Parts();

    std::unique_ptr<MaterialHoleOutlineListClass> holes_;
};

// Polygon helpers on integer points (closed loops, first point repeated at the end), exact in 64 bits.
namespace outline_geometry {
// The segments share at least one point.
bool SegmentsTouch(TPointI a1, TPointI a2, TPointI b1, TPointI b2);
// Some edge of one loop shares a point with some edge of the other.
bool LoopsTouch(const std::vector<TPointI>& a, const std::vector<TPointI>& b);
// Some edge of one loop crosses an edge of the other through both their interiors.
bool LoopsCross(const std::vector<TPointI>& a, const std::vector<TPointI>& b);
} // namespace outline_geometry
