#include "materials/material_outline.h"

#include "common/core/dorv_color.h"
#include "common/core/field_table.h"
#include "common/core/geometry_math.h"
#include "common/core/number_format.h"
#include "common/core/text_helpers.h"
#include "common/core/user_messages.h"
#include "common/core/xml_writer.h"
#include "common/geometry/click_lists.h"
#include "common/geometry/face.h"
#include "common/geometry/paint_surface.h"
#include "common/settings/settings_record.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>

namespace {

constexpr double crossingTolerance = 1e-6;

int32_t RoundToInt(double value)
{
    return static_cast<int32_t>(RoundHalfEven(value));
}

double Distance(TPointI a, TPointI b)
{
    return std::hypot(static_cast<double>(b.X) - a.X, static_cast<double>(b.Y) - a.Y);
}

bool SamePoint(TPointI a, TPointI b)
{
    return a.X == b.X && a.Y == b.Y;
}

// Twice the signed area of the triangle a, b, c: positive when c lies left of a -> b.
int64_t Orientation(TPointI a, TPointI b, TPointI c)
{
    return (static_cast<int64_t>(b.X) - a.X) * (static_cast<int64_t>(c.Y) - a.Y) -
           (static_cast<int64_t>(b.Y) - a.Y) * (static_cast<int64_t>(c.X) - a.X);
}

int Sign(int64_t value)
{
    return (value > 0) - (value < 0);
}

// p on the segment a-b, given that the three are collinear.
bool WithinBox(TPointI a, TPointI b, TPointI p)
{
    return p.X >= std::min(a.X, b.X) && p.X <= std::max(a.X, b.X) && p.Y >= std::min(a.Y, b.Y) &&
           p.Y <= std::max(a.Y, b.Y);
}

bool SegmentsCross(TPointI a1, TPointI a2, TPointI b1, TPointI b2)
{
    return Sign(Orientation(a1, a2, b1)) * Sign(Orientation(a1, a2, b2)) < 0 &&
           Sign(Orientation(b1, b2, a1)) * Sign(Orientation(b1, b2, a2)) < 0;
}

template <class Test>
bool AnyEdgePair(const std::vector<TPointI>& a, const std::vector<TPointI>& b, Test&& test)
{
    for (size_t i = 0; i + 1 < a.size(); ++i) {
        for (size_t j = 0; j + 1 < b.size(); ++j) {
            if (test(a[i], a[i + 1], b[j], b[j + 1])) {
                return true;
            }
        }
    }
    return false;
}

bool AllInside(const std::vector<TPointI>& points, const std::vector<TPointI>& polygon)
{
    return std::ranges::all_of(points, [&](TPointI point) { return PointInPolygon(point, polygon); });
}

bool AnyInside(const std::vector<TPointI>& points, const std::vector<TPointI>& polygon)
{
    return std::ranges::any_of(points, [&](TPointI point) { return PointInPolygon(point, polygon); });
}

// The point where segment p -> p + r meets segment q -> q + s, both within the tolerance of their ends.
std::optional<TPoint3D> SegmentIntersection(TPointI p, TPointI pEnd, TPointI q, TPointI qEnd)
{
    const double rx = pEnd.X - static_cast<double>(p.X), ry = pEnd.Y - static_cast<double>(p.Y);
    const double sx = qEnd.X - static_cast<double>(q.X), sy = qEnd.Y - static_cast<double>(q.Y);
    const double denominator = rx * sy - ry * sx;
    if (std::abs(denominator) < 1e-12) {
        return std::nullopt;
    }
    const double qpx = q.X - static_cast<double>(p.X), qpy = q.Y - static_cast<double>(p.Y);
    const double t = (qpx * sy - qpy * sx) / denominator;
    const double u = (qpx * ry - qpy * rx) / denominator;
    const double low = -crossingTolerance, high = 1 + crossingTolerance;
    if (t < low || t > high || u < low || u > high) {
        return std::nullopt;
    }
    return TPoint3D{static_cast<float>(p.X + t * rx), static_cast<float>(p.Y + t * ry), 0};
}

// Whether `point` lies on the infinite line through a and b.
bool OnLine(TPointI a, TPointI b, TPointI point)
{
    const double length = Distance(a, b);
    if (length == 0) {
        return SamePoint(a, point);
    }
    return std::abs(static_cast<double>(Orientation(a, b, point))) / length <= crossingTolerance;
}

using NR = OutlineNodeSaveDataType;
using ER = OutlineEdgeSaveDataType;
using OR = CommonOutlineSaveDataType;
using HR = MaterialHoleOutlineSaveDataType;

// Node and edge attributes are read only as spelled; outline and hole attributes without regard to case.
// clang-format off
constexpr DorvFieldRow<NR> nodeFields[] = {
    {"X", nullptr, dfr_File, dcr_Copy, DorvField<&NR::X>(), dww_Always, nullptr, nullptr, dff_ExactCase},
    {"Y", nullptr, dfr_File, dcr_Copy, DorvField<&NR::Y>(), dww_Always, nullptr, nullptr, dff_ExactCase},
};
constexpr DorvFieldRow<ER> edgeFields[] = {
    {"IPointNumber", nullptr, dfr_File, dcr_Keep, DorvField<&ER::IPointNumber>(), dww_Always, nullptr, nullptr, dff_ExactCase},
    {"JPointNumber", nullptr, dfr_File, dcr_Keep, DorvField<&ER::JPointNumber>(), dww_Always, nullptr, nullptr, dff_ExactCase},
};
constexpr DorvFieldRow<OR> outlineFields[] = {
    {"OutlineType", nullptr, dfr_File, dcr_Copy, DorvField<&OR::OutlineType>(), dww_NotDefault},
    {"Depth", nullptr, dfr_File, dcr_Copy, DorvField<&OR::Depth>(), dww_NotDefault},
    {"Width", nullptr, dfr_File, dcr_Copy, DorvField<&OR::Width>(), dww_NotDefault},
    {"Segments", nullptr, dfr_File, dcr_Copy, DorvField<&OR::Segments>(), dww_NotDefault},
    {"ApplyOutside", nullptr, dfr_File, dcr_Copy, DorvField<&OR::ApplyOutside>(), dww_NotDefault},
    {"LinkPointX", nullptr, dfr_File, dcr_Copy, DorvField<&OR::LinkPointX>(), dww_Always},
    {"LinkPointY", nullptr, dfr_File, dcr_Copy, DorvField<&OR::LinkPointY>(), dww_Always},
};
constexpr DorvFieldRow<HR> holeFields[] = {
    {"OriginPointX", nullptr, dfr_File, dcr_Copy, DorvField<&HR::OriginPointX>(), dww_Always},
    {"OriginPointY", nullptr, dfr_File, dcr_Copy, DorvField<&HR::OriginPointY>(), dww_Always},
};
// clang-format on

// Stores a changed value and marks the object modified, to calculate and to redraw.
void SetMarked(DorvObjectClass& object, int32_t& field, int32_t value)
{
    if (value != field) {
        field = value;
        object.SetModified();
        object.SetToCalculate();
        object.SetToRedraw();
    }
}

void PutSaveNumber(const DorvObjectClass& object, DorvXmlAttributes& attributes)
{
    attributes.setInteger(QStringLiteral("SaveNumber"), object.GetsaveNumber());
}

} // namespace

const DorvFieldTable<NR>& NR::Fields()
{
    static const DorvFieldTable<NR> table("OutlineNodeClass", nodeFields);
    return table;
}

const DorvFieldTable<ER>& ER::Fields()
{
    static const DorvFieldTable<ER> table("OutlineEdgeClass", edgeFields);
    return table;
}

const DorvFieldTable<OR>& OR::Fields()
{
    static const DorvFieldTable<OR> table("CommonOutlineClass", outlineFields);
    return table;
}

const DorvFieldTable<HR>& HR::Fields()
{
    static const DorvFieldTable<HR> table("MaterialHoleOutlineClass", holeFields);
    return table;
}

// -------------------- Geometry helpers --------------------

bool outline_geometry::SegmentsTouch(TPointI a1, TPointI a2, TPointI b1, TPointI b2)
{
    const int o1 = Sign(Orientation(a1, a2, b1));
    const int o2 = Sign(Orientation(a1, a2, b2));
    const int o3 = Sign(Orientation(b1, b2, a1));
    const int o4 = Sign(Orientation(b1, b2, a2));
    if (o1 * o2 < 0 && o3 * o4 < 0) {
        return true;
    }
    return (o1 == 0 && WithinBox(a1, a2, b1)) || (o2 == 0 && WithinBox(a1, a2, b2)) ||
           (o3 == 0 && WithinBox(b1, b2, a1)) || (o4 == 0 && WithinBox(b1, b2, a2));
}

bool outline_geometry::LoopsTouch(const std::vector<TPointI>& a, const std::vector<TPointI>& b)
{
    return AnyEdgePair(a, b, SegmentsTouch);
}

bool outline_geometry::LoopsCross(const std::vector<TPointI>& a, const std::vector<TPointI>& b)
{
    return AnyEdgePair(a, b, SegmentsCross);
}

// -------------------- Node --------------------

void OutlineNodeClass::SetX(int32_t value)
{
    SetMarked(*this, data_.X, value);
}

void OutlineNodeClass::SetY(int32_t value)
{
    SetMarked(*this, data_.Y, value);
}

void OutlineNodeClass::Translate(TPointI offset)
{
    SetX(data_.X + offset.X);
    SetY(data_.Y + offset.Y);
}

std::vector<OutlineEdgeClass*> OutlineNodeClass::GetEdges() const
{
    std::vector<OutlineEdgeClass*> edges;
    for (int i = 1; i <= GetnumberOfReferences(); ++i) {
        if (auto* edge = dynamic_cast<OutlineEdgeClass*>(GetReference(i))) {
            edges.push_back(edge);
        }
    }
    return edges;
}

void OutlineNodeClass::SaveXMLAttributes(DorvXmlAttributes& attributes)
{
    PutSaveNumber(*this, attributes);
    Declared::SaveXMLAttributes(attributes);
}

// -------------------- Edge --------------------

void OutlineEdgeClass::SetNodes(OutlineNodeClass* iNode, OutlineNodeClass* jNode)
{
    iNode_ = iNode;
    jNode_ = jNode;
}

OutlineNodeClass* OutlineEdgeClass::GetOtherNode(const OutlineNodeClass* node) const
{
    if (node == iNode_) {
        return jNode_;
    }
    return node == jNode_ ? iNode_.Get() : nullptr;
}

int32_t OutlineEdgeClass::GetedgeLength() const
{
    if (!iNode_ || !jNode_) {
        return 0;
    }
    return RoundToInt(Distance(iNode_->GetPoint(), jNode_->GetPoint()));
}

double OutlineEdgeClass::GetedgeAngle() const
{
    if (!iNode_ || !jNode_) {
        return 360;
    }
    const double angle = std::atan2(static_cast<double>(jNode_->GetY()) - iNode_->GetY(),
                                    static_cast<double>(jNode_->GetX()) - iNode_->GetX()) *
                         180 / std::numbers::pi;
    return angle <= 0 ? angle + 360 : angle;
}

TPoint3D OutlineEdgeClass::CalcMidCoordinate() const
{
    return GetPoint3DOnEdge(true, 0.5);
}

TPoint3D OutlineEdgeClass::GetPoint3DOnEdge(bool fromIPoint, double ratio) const
{
    if (!iNode_ || !jNode_) {
        return {};
    }
    const TPointI from = fromIPoint ? iNode_->GetPoint() : jNode_->GetPoint();
    const TPointI to = fromIPoint ? jNode_->GetPoint() : iNode_->GetPoint();
    return {static_cast<float>(from.X + ratio * (static_cast<double>(to.X) - from.X)),
            static_cast<float>(from.Y + ratio * (static_cast<double>(to.Y) - from.Y)), 0};
}

CommonOutlineClass* OutlineEdgeClass::Outline() const
{
    return GetParent<CommonOutlineClass>();
}

void OutlineEdgeClass::StoreSaveData()
{
    Declared::StoreSaveData();
    const CommonOutlineClass* outline = Outline();
    data_.IPointNumber = outline ? std::max(0, outline->IndexOfNode(iNode_)) : 0;
    data_.JPointNumber = outline ? std::max(0, outline->IndexOfNode(jNode_)) : 0;
}

void OutlineEdgeClass::FixUp()
{
    Declared::FixUp();
    const CommonOutlineClass* outline = Outline();
    const auto nodeAt = [&](int32_t number) -> OutlineNodeClass* {
        return outline && number >= 1 && number <= outline->GetnumberOfNodes() ? outline->GetNode(number)
                                                                               : nullptr;
    };
    SetNodes(nodeAt(data_.IPointNumber), nodeAt(data_.JPointNumber));
}

void OutlineEdgeClass::SaveXMLAttributes(DorvXmlAttributes& attributes)
{
    PutSaveNumber(*this, attributes);
    Declared::SaveXMLAttributes(attributes);
}

// -------------------- Outline: life and persistence --------------------

const DorvOwnedParts<CommonOutlineClass>& CommonOutlineClass::Parts()
{
    static constexpr DorvOwnedPart<CommonOutlineClass> parts[] = {
        DorvOwnedItems<&CommonOutlineClass::nodes_>("nodes", dow_Always),
        DorvOwnedItems<&CommonOutlineClass::edges_>("edges", dow_Always),
    };
    static constexpr DorvOwnedParts<CommonOutlineClass> table(parts);
    return table;
}

void CommonOutlineClass::CreateLists()
{
    // Edges first: they link the nodes, which are then freed without links to clear.
    edges_.reset();
    nodes_.reset();
    Declared::CreateLists();
    nodes_ = std::make_unique<OutlineNodeListClass>(this);
    edges_ = std::make_unique<OutlineEdgeListClass>(this);
}

void CommonOutlineClass::FixUp()
{
    Declared::FixUp();
    for (OutlineEdgeClass* edge : *edges_) {
        edge->FixUp();
    }
}

void CommonOutlineClass::Renumber(bool renumberSaveNumbers)
{
    nodes_->RenumberItems(renumberSaveNumbers);
    edges_->RenumberItems(renumberSaveNumbers);
    if (renumberSaveNumbers) {
        SetModified();
    }
}

void CommonOutlineClass::RenumberComponents()
{
    Declared::RenumberComponents();
    nodes_->RenumberItems();
    edges_->RenumberItems();
}

void CommonOutlineClass::SetSelectedState(bool state)
{
    Declared::SetSelectedState(state);
    for (OutlineNodeClass* node : *nodes_) {
        node->SetSelectedState(state);
    }
    for (OutlineEdgeClass* edge : *edges_) {
        edge->SetSelectedState(state);
    }
}

void CommonOutlineClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    Declared::PastePropertiesTo(target, copyName);
    auto* outline = dynamic_cast<CommonOutlineClass*>(&target);
    if (!outline || outline == this) {
        return;
    }
    outline->ClearAllData();
    for (const OutlineEdgeClass* edge : *edges_) {
        if (edge->GetINode() && edge->GetJNode()) {
            outline->CreateAndAddEdge(edge->GetINode()->GetPoint(), edge->GetJNode()->GetPoint(), true);
        }
    }
    outline->SetModified();
    outline->SetToCalculate();
    outline->SetToRedraw();
}

// -------------------- Outline: shape parameters --------------------

void CommonOutlineClass::ShapeChanged()
{
    SetModified();
    SetToCalculate();
    SetToRedraw();
    GenerateShapeEdges();
}

void CommonOutlineClass::SetoutlineType(OutlineTypeSet value)
{
    if (value != data_.OutlineType) {
        data_.OutlineType = value;
        ShapeChanged();
    }
}

void CommonOutlineClass::Setdepth(double value)
{
    if (std::abs(value - data_.Depth) > SameSizeTolerance) {
        data_.Depth = value;
        ShapeChanged();
    }
}

void CommonOutlineClass::Setwidth(double value)
{
    if (std::abs(value - data_.Width) > SameSizeTolerance) {
        data_.Width = value;
        ShapeChanged();
    }
}

void CommonOutlineClass::Setsegments(int32_t value)
{
    if (value != data_.Segments) {
        data_.Segments = value;
        ShapeChanged();
    }
}

void CommonOutlineClass::SetapplyOutside(bool value)
{
    if (value != data_.ApplyOutside) {
        data_.ApplyOutside = value;
        ShapeChanged();
    }
}

void CommonOutlineClass::SetlinkPointX(int32_t value)
{
    SetMarked(*this, data_.LinkPointX, value);
}

void CommonOutlineClass::SetlinkPointY(int32_t value)
{
    SetMarked(*this, data_.LinkPointY, value);
}

void CommonOutlineClass::GenerateShapeEdges()
{
    const OutlineTypeSet type = data_.OutlineType;
    if (type == olt_User) {
        return;
    }
    ClearAllData();
    const double depth = data_.Depth;
    const double width = data_.Width;
    const int32_t d = RoundToInt(depth);
    const int32_t w = RoundToInt(width);
    switch (type) {
    case olt_Rectangle:
        CreateAndAddEdge({0, 0}, {0, d}, true);
        CreateAndAddEdge({0, d}, {w, d}, true);
        CreateAndAddEdge({w, d}, {w, 0}, true);
        CreateAndAddEdge({w, 0}, {0, 0}, true);
        break;
    case olt_Triangle: {
        const int32_t apex = RoundToInt(width / 2);
        CreateAndAddEdge({0, 0}, {apex, d}, true);
        CreateAndAddEdge({apex, d}, {w, 0}, true);
        CreateAndAddEdge({w, 0}, {0, 0}, true);
        break;
    }
    case olt_Circle: {
        const int32_t radius = RoundToInt(depth / 2);
        AddArcEdges(225, -135, 10, radius, {radius, radius});
        break;
    }
    case olt_Polygon: {
        if (data_.Segments < 3) {
            break;
        }
        const double step = RoundHalfEven(360.0 / data_.Segments);
        const double halfStep = step / 2;
        const int32_t radius = data_.ApplyOutside
                                   ? RoundToInt(depth / 2)
                                   : RoundToInt(depth / (2 * std::cos(halfStep * std::numbers::pi / 180)));
        const int32_t centre = RoundToInt(depth / 2);
        AddArcEdges(270 - halfStep, -90 - halfStep, step, radius, {centre, centre});
        break;
    }
    case olt_User:
        break;
    }
}

// Points from startAngle down to endAngle every `step` degrees, the end angle always the last, so that the
// loop closes on its first point (a step that does not divide 360 leaves one short side).
void CommonOutlineClass::AddArcEdges(double startAngle, double endAngle, double step, int32_t radius,
                                     TPointI centre)
{
    const auto pointAt = [&](double angle) {
        const double radians = angle * std::numbers::pi / 180;
        return TPointI{centre.X + RoundToInt(radius * std::cos(radians)),
                       centre.Y + RoundToInt(radius * std::sin(radians))};
    };
    std::vector<TPointI> points;
    for (int k = 0; startAngle - k * step > endAngle + 1e-9; ++k) {
        points.push_back(pointAt(startAngle - k * step));
    }
    // A full turn ends on the first point itself: the two angles' cosines can round apart.
    const bool fullTurn = std::abs(startAngle - endAngle - 360) < 1e-9;
    points.push_back(fullTurn ? points.front() : pointAt(endAngle));
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        CreateAndAddEdge(points[i], points[i + 1], true);
    }
}

// -------------------- Outline: nodes and edges --------------------

int CommonOutlineClass::GetnumberOfSelectedNodes() const
{
    return static_cast<int>(
        std::ranges::count_if(*nodes_, [](const auto* node) { return node->Getselected(); }));
}

int CommonOutlineClass::GetnumberOfSelectedEdges() const
{
    return static_cast<int>(
        std::ranges::count_if(*edges_, [](const auto* edge) { return edge->Getselected(); }));
}

namespace {
template <class List>
int NextSaveNumber(const List& list)
{
    int largest = 0;
    for (const auto* item : list) {
        largest = std::max(largest, item->GetsaveNumber());
    }
    return largest + 1;
}
} // namespace

int CommonOutlineClass::GetNextNodeSaveNumber() const
{
    return NextSaveNumber(*nodes_);
}

int CommonOutlineClass::GetNextEdgeSaveNumber() const
{
    return NextSaveNumber(*edges_);
}

OutlineNodeClass* CommonOutlineClass::CreateAndAddNode(TPointI point)
{
    auto node = DorvCreate<OutlineNodeClass>(this);
    OutlineNodeClass* added = node.get();
    added->SetX(point.X);
    added->SetY(point.Y);
    added->SetsaveNumber(GetNextNodeSaveNumber());
    nodes_->Add(std::move(node));
    added->Setnumber(nodes_->count());
    return added;
}

OutlineNodeClass* CommonOutlineClass::NodeAt(TPointI point)
{
    for (OutlineNodeClass* node : *nodes_) {
        if (SamePoint(node->GetPoint(), point)) {
            return node;
        }
    }
    return CreateAndAddNode(point);
}

OutlineEdgeClass* CommonOutlineClass::AddEdge(TPointI start, TPointI end)
{
    auto edge = DorvCreate<OutlineEdgeClass>(this);
    OutlineEdgeClass* added = edge.get();
    added->SetsaveNumber(GetNextEdgeSaveNumber());
    edges_->Add(std::move(edge));
    OutlineNodeClass* iNode = NodeAt(start);
    OutlineNodeClass* jNode = NodeAt(end);
    added->SetNodes(iNode, jNode);
    added->Setnumber(edges_->count());
    added->Setselected(true);
    return added;
}

void CommonOutlineClass::DeselectAllEdges()
{
    for (OutlineEdgeClass* edge : *edges_) {
        edge->Setselected(false);
    }
}

OutlineEdgeClass* CommonOutlineClass::CreateAndAddEdge(TPointI start, TPointI end, bool continuous)
{
    DeselectAllEdges();
    OutlineEdgeClass* last = nullptr;
    if (continuous) {
        last = AddEdge(start, end);
    } else {
        const double length = Distance(start, end);
        TPointI current = start;
        // Each pass either ends the line or selects one more edge, so the passes are bounded.
        for (int pass = 0; pass <= edges_->count(); ++pass) {
            OutlineEdgeClass* crossed = nullptr;
            TPointI crossing{};
            double nearest = std::numeric_limits<double>::max();
            for (OutlineEdgeClass* edge : *edges_) {
                if (edge->Getselected() || !edge->GetINode() || !edge->GetJNode()) {
                    continue;
                }
                const TPointI i = edge->GetINode()->GetPoint();
                const TPointI j = edge->GetJNode()->GetPoint();
                const std::optional<TPoint3D> point = SegmentIntersection(current, end, i, j);
                if (!point || OnLine(i, j, current) || OnLine(i, j, end)) {
                    continue;
                }
                const TPointI rounded{RoundToInt(point->X), RoundToInt(point->Y)};
                const double fromCurrent = Distance(current, rounded);
                if (Distance(start, rounded) <= length && fromCurrent < nearest) {
                    nearest = fromCurrent;
                    crossed = edge;
                    crossing = rounded;
                }
            }
            if (!crossed) {
                last = AddEdge(current, end);
                break;
            }
            crossed->Setselected(true);
            if (!SamePoint(crossing, current)) {
                last = AddEdge(current, crossing);
                current = crossing;
            }
        }
    }
    SetModified();
    SetToCalculate();
    DeselectAllEdges();
    return last;
}

int CommonOutlineClass::FindPoint(TPointI point, int tolerance) const
{
    for (int i = 1; i <= nodes_->count(); ++i) {
        const TPointI node = nodes_->GetItem(i)->GetPoint();
        if (std::abs(static_cast<int64_t>(node.X) - point.X) < tolerance &&
            std::abs(static_cast<int64_t>(node.Y) - point.Y) < tolerance) {
            return i;
        }
    }
    return -1;
}

void CommonOutlineClass::RemoveEdge(OutlineEdgeClass* edge)
{
    if (!edge || !edges_->Contains(edge)) {
        return;
    }
    OutlineNodeClass* iNode = edge->GetINode();
    OutlineNodeClass* jNode = edge->GetJNode();
    edge->SetNodes(nullptr, nullptr);
    if (iNode && iNode->GetEdges().empty()) {
        nodes_->Remove(iNode);
    }
    if (jNode && jNode != iNode && jNode->GetEdges().empty()) {
        nodes_->Remove(jNode);
    }
    edges_->Remove(edge);
    RenumberComponents();
}

void CommonOutlineClass::DeleteEdge(int index)
{
    RemoveEdge(GetEdge(index));
    SetModified();
    SetToCalculate();
}

void CommonOutlineClass::RemoveNode(OutlineNodeClass* node)
{
    nodes_->Remove(node);
}

bool CommonOutlineClass::SplitEdge(const TPoint3D& point, int index)
{
    OutlineEdgeClass* edge = GetEdge(index);
    if (edge->GetINode() && edge->GetJNode()) {
        const TPointI split{RoundToInt(point.X), RoundToInt(point.Y)};
        CreateAndAddEdge(edge->GetINode()->GetPoint(), split, true);
        CreateAndAddEdge(split, edge->GetJNode()->GetPoint(), true);
    }
    DeleteEdge(index);
    return true;
}

void CommonOutlineClass::ClearAllData()
{
    edges_->Clear();
    nodes_->Clear();
}

void CommonOutlineClass::ClearZeroLengthEdges(int32_t minimumEdgeLength)
{
    for (int i = edges_->count(); i >= 1; --i) {
        if (edges_->GetItem(i)->GetedgeLength() <= minimumEdgeLength) {
            RemoveEdge(edges_->GetItem(i));
        }
    }
}

bool CommonOutlineClass::LeftBottomINode(const DorvObjectClass* object)
{
    const auto* edge = dynamic_cast<const OutlineEdgeClass*>(object);
    if (!edge || !edge->GetINode() || !edge->GetJNode()) {
        return false;
    }
    const TPointI i = edge->GetINode()->GetPoint();
    const TPointI j = edge->GetJNode()->GetPoint();
    const int64_t dx = static_cast<int64_t>(j.X) - i.X;
    const int64_t dy = static_cast<int64_t>(j.Y) - i.Y;
    return std::abs(dy) < std::abs(dx) ? i.X < j.X : i.Y < j.Y;
}

void CommonOutlineClass::SetAsFirstNode()
{
    const auto selected = std::ranges::find_if(*nodes_, [](const auto* node) { return node->Getselected(); });
    if (selected == nodes_->end()) {
        return;
    }
    const int first = static_cast<int>(selected - nodes_->begin());
    std::vector<int> order(static_cast<size_t>(nodes_->count()));
    for (size_t k = 0; k < order.size(); ++k) {
        order[k] = static_cast<int>((static_cast<size_t>(first) + k) % order.size());
    }
    nodes_->Reorder(order);
    SortNodesAndEdges();
}

void CommonOutlineClass::Translate(TPointI offset)
{
    for (OutlineNodeClass* node : *nodes_) {
        node->Translate(offset);
    }
    SetlinkPointX(data_.LinkPointX + offset.X);
    SetlinkPointY(data_.LinkPointY + offset.Y);
}

void CommonOutlineClass::RecalculateProperties()
{
    const TDorvRectF rect = GetboundingRect();
    Translate({-RoundToInt(rect.Left), -RoundToInt(rect.Bottom)});
}

TDorvRectF CommonOutlineClass::GetboundingRect() const
{
    if (nodes_->isEmpty()) {
        return TDorvRectF::Create(0, 1000, 1000, 0);
    }
    float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
    float bottom = left, top = right;
    for (const OutlineNodeClass* node : *nodes_) {
        left = std::min(left, static_cast<float>(node->GetX()));
        right = std::max(right, static_cast<float>(node->GetX()));
        bottom = std::min(bottom, static_cast<float>(node->GetY()));
        top = std::max(top, static_cast<float>(node->GetY()));
    }
    return TDorvRectF::Create(left, std::max(top, 10.0f), right, std::min(bottom, 0.0f));
}

// -------------------- Outline: the loop --------------------

int64_t CommonOutlineClass::TurnSum(const std::vector<int>& order) const
{
    int64_t sum = 0;
    for (size_t k = 0; k < order.size(); ++k) {
        const TPointI here = nodes_->GetItem(order[k] + 1)->GetPoint();
        const TPointI next = nodes_->GetItem(order[(k + 1) % order.size()] + 1)->GetPoint();
        sum += (static_cast<int64_t>(next.X) - here.X) * (static_cast<int64_t>(next.Y) + here.Y);
    }
    return sum;
}

bool CommonOutlineClass::GetisClockwise() const
{
    const int count = nodes_->count();
    std::vector<int> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    return TurnSum(order) > 0;
}

std::optional<QString> CommonOutlineClass::LoopFault() const
{
    if (nodes_->count() < 3) {
        return std::nullopt;
    }
    int joined = 0;
    for (const OutlineNodeClass* node : *nodes_) {
        const size_t edges = node->GetEdges().size();
        if (edges == 1) {
            return QString::fromLatin1(OutlineNotClosedText);
        }
        if (edges > 2) {
            return QString::fromLatin1(OutlineNodeEdgesText);
        }
        joined += edges == 2 ? 1 : 0;
    }
    for (int i = 1; i < edges_->count(); ++i) {
        const OutlineEdgeClass* a = edges_->GetItem(i);
        for (int j = i + 1; j <= edges_->count(); ++j) {
            const OutlineEdgeClass* b = edges_->GetItem(j);
            if (!a->GetINode() || !a->GetJNode() || !b->GetINode() || !b->GetJNode()) {
                return QString::fromLatin1(OutlineNotClosedText);
            }
            if (a->Joins(b->GetINode()) || a->Joins(b->GetJNode())) {
                continue;
            }
            if (outline_geometry::SegmentsTouch(a->GetINode()->GetPoint(), a->GetJNode()->GetPoint(),
                                                b->GetINode()->GetPoint(), b->GetJNode()->GetPoint())) {
                return QString::fromLatin1(OutlineIntersectionText);
            }
        }
    }
    // Edges making two or more separate loops (each node on two edges) are not one closed outline.
    const OutlineNodeClass* first = nodes_->GetItem(1);
    const std::vector<OutlineEdgeClass*> firstEdges = first->GetEdges();
    int walked = 0;
    if (firstEdges.size() == 2) {
        const OutlineEdgeClass* edge = firstEdges.front();
        const OutlineNodeClass* node = first;
        do {
            node = edge->GetOtherNode(node);
            ++walked;
            const std::vector<OutlineEdgeClass*> edges = node->GetEdges();
            edge = edges.front() == edge ? edges.back() : edges.front();
        } while (node != first && walked <= joined);
    }
    if (walked < 3 || walked != joined) {
        return QString::fromLatin1(OutlineNotClosedText);
    }
    return QString();
}

std::optional<std::vector<int>> CommonOutlineClass::LoopOrder() const
{
    const std::optional<QString> fault = LoopFault();
    if (!fault || !fault->isEmpty()) {
        return std::nullopt;
    }
    std::vector<int> order{0};
    const OutlineNodeClass* first = nodes_->GetItem(1);
    const OutlineEdgeClass* edge = first->GetEdges().front();
    const OutlineNodeClass* node = edge->GetOtherNode(first);
    while (node != first) {
        order.push_back(nodes_->IndexOf(node) - 1);
        const std::vector<OutlineEdgeClass*> edges = node->GetEdges();
        edge = edges.front() == edge ? edges.back() : edges.front();
        node = edge->GetOtherNode(node);
    }
    if (TurnSum(order) <= 0) {
        std::reverse(order.begin() + 1, order.end());
    }
    return order;
}

std::vector<TPointI> CommonOutlineClass::LoopPoints(TPointI offset) const
{
    std::vector<TPointI> points;
    const auto add = [&](const OutlineNodeClass* node) {
        points.push_back({node->GetX() + offset.X, node->GetY() + offset.Y});
    };
    if (const std::optional<std::vector<int>> order = LoopOrder()) {
        for (const int index : *order) {
            add(nodes_->GetItem(index + 1));
        }
    } else {
        for (const OutlineNodeClass* node : *nodes_) {
            add(node);
        }
    }
    if (!points.empty()) {
        points.push_back(points.front());
    }
    return points;
}

void CommonOutlineClass::UpdateFace(DorvFaceClass& face) const
{
    for (const TPointI point : LoopPoints()) {
        face.CreateAndAddFacePoint({static_cast<float>(point.X), static_cast<float>(point.Y), 0});
    }
}

void CommonOutlineClass::SortNodesAndEdges()
{
    if (std::optional<std::vector<int>> loop = LoopOrder()) {
        std::vector<int> order = *loop;
        std::vector<bool> placed(static_cast<size_t>(nodes_->count()), false);
        for (const int index : order) {
            placed[static_cast<size_t>(index)] = true;
        }
        for (size_t k = 0; k < placed.size(); ++k) {
            if (!placed[k]) {
                order.push_back(static_cast<int>(k));
            }
        }
        nodes_->Reorder(order);
        const int loopSize = static_cast<int>(loop->size());
        std::vector<int> edgeOrder;
        for (int j = 1; j <= loopSize; ++j) {
            OutlineNodeClass* from = nodes_->GetItem(j);
            OutlineNodeClass* to = nodes_->GetItem(j == loopSize ? 1 : j + 1);
            for (int e = 1; e <= edges_->count(); ++e) {
                OutlineEdgeClass* edge = edges_->GetItem(e);
                if (edge->GetOtherNode(from) == to) {
                    edge->SetNodes(from, to);
                    edgeOrder.push_back(e - 1);
                    break;
                }
            }
        }
        nodes_->RenumberItems();
        for (int e = 0; e < edges_->count(); ++e) {
            if (std::ranges::find(edgeOrder, e) == edgeOrder.end()) {
                edgeOrder.push_back(e);
            }
        }
        edges_->Reorder(edgeOrder);
    }
    Renumber(true);
}

// -------------------- Outline: validation --------------------

void CommonOutlineClass::ShowFault(const QString& prefix, const QString& text, bool showError) const
{
    if (showError) {
        ShowDorvMessage(prefix + text, mtError);
    }
}

bool CommonOutlineClass::Validate(const QString& prefix, bool showError) const
{
    const std::optional<QString> fault = LoopFault();
    if (!fault) {
        return false;
    }
    if (!fault->isEmpty()) {
        ShowFault(prefix, *fault, showError);
        return false;
    }
    return true;
}

// -------------------- Outline: drawing --------------------

namespace {

constexpr TColor red = 0x0000FF;
constexpr TColor blue = 0xFF0000;
constexpr TColor black = 0x000000;
constexpr TColor white = 0xFFFFFF;
// Pixels.
constexpr int nodeRadius = 6;
constexpr int edgeClickHalfWidth = 2;
// World units.
constexpr double linkCrossSize = 20;

void SetPen(DorvPaintSurface& box, TColor color, int width)
{
    if (QPainter* canvas = box.canvas()) {
        canvas->setPen(QPen(ColorToQColor(color), width));
    }
}

void DrawArrow(DorvPaintSurface& box, double x1, double y1, double x2, double y2, double head)
{
    box.DDrawLine(x1, y1, x2, y2);
    const double length = std::hypot(x2 - x1, y2 - y1);
    if (length <= 0) {
        return;
    }
    const double ux = (x2 - x1) / length, uy = (y2 - y1) / length;
    box.DDrawLine(x2, y2, x2 - head * ux - head / 2 * uy, y2 - head * uy + head / 2 * ux);
    box.DDrawLine(x2, y2, x2 - head * ux + head / 2 * uy, y2 - head * uy - head / 2 * ux);
}

// The band reaching `halfWidth` pixels each side of the pixel segment from a to b.
std::vector<TPointI> BandAround(QPoint a, QPoint b, double halfWidth)
{
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
    const double nx = length > 0 ? -(b.y() - a.y()) / length * halfWidth : 0;
    const double ny = length > 0 ? (b.x() - a.x()) / length * halfWidth : halfWidth;
    const auto at = [](QPoint p, double dx, double dy) {
        return TPointI{RoundToInt(p.x() + dx), RoundToInt(p.y() + dy)};
    };
    return {at(a, nx, ny), at(b, nx, ny), at(b, -nx, -ny), at(a, -nx, -ny)};
}

std::vector<TPointI> DiscAround(QPoint centre)
{
    std::vector<TPointI> points;
    for (int angle = 0; angle < 360; angle += 10) {
        const double radians = angle * std::numbers::pi / 180;
        points.push_back({centre.x() + RoundToInt(nodeRadius * std::cos(radians)),
                          centre.y() + RoundToInt(nodeRadius * std::sin(radians))});
    }
    return points;
}

} // namespace

void CommonOutlineClass::SetPaintBox(DorvPaintSurface& box) const
{
    if (std::abs(box.zoomScale - 1) > 1e-6) {
        return;
    }
    box.SetVAlignement(va_Center);
    box.SetHAlignement(ha_Center);
    box.SetworldRect(GetboundingRect());
}

void CommonOutlineClass::DrawOutlineToPaintBox(DorvPaintSurface& box, bool selected,
                                               const DorvSystemDataClass& settings)
{
    DrawPlaced(box, selected, settings, {}, settings.GetshowCoordinateSystem());
}

void CommonOutlineClass::DrawPlaced(DorvPaintSurface& box, bool selected, const DorvSystemDataClass& settings,
                                    TPointI offset, bool axes) const
{
    const bool hole = dynamic_cast<const MaterialHoleOutlineClass*>(this) != nullptr;
    if (axes) {
        const TDorvRectF rect = GetboundingRect();
        SetPen(box, red, 1);
        const double head = box.DTextWidth(QStringLiteral("W"));
        DrawArrow(box, 0, 0, 0, 1.1 * rect.Top, head);
        DrawArrow(box, 0, 0, 1.1 * rect.Right, 0, head);
    }
    const auto placed = [&](const OutlineNodeClass* node) {
        return QPointF(node->GetX() + offset.X, node->GetY() + offset.Y);
    };
    for (const OutlineEdgeClass* edge : *edges_) {
        if (!edge->GetINode() || !edge->GetJNode()) {
            continue;
        }
        const bool on = selected || edge->Getselected();
        SetPen(box, on ? settings.GetselectedColor() : (hole ? blue : red), on ? 3 : 2);
        const QPointF i = placed(edge->GetINode()), j = placed(edge->GetJNode());
        box.DDrawLine(i.x(), i.y(), j.x(), j.y());
        box.ClickListAdd(
            OutlineEdgeClass::ClickListIndex,
            ClickPolyClass::CreateID(BandAround(box.WorldToCanvas(i.x(), i.y()),
                                                box.WorldToCanvas(j.x(), j.y()), edgeClickHalfWidth),
                                     edge->Getnumber()));
    }
    for (const OutlineNodeClass* node : *nodes_) {
        const bool on = selected || node->Getselected();
        const QPointF at = placed(node);
        if (on || settings.GetshowNode()) {
            const QPoint centre = box.WorldToCanvas(at.x(), at.y());
            if (QPainter* canvas = box.canvas()) {
                canvas->setPen(QPen(ColorToQColor(white), 1));
                canvas->setBrush(ColorToQColor(on ? settings.GetselectedColor() : black));
                canvas->drawEllipse(centre, nodeRadius, nodeRadius);
                canvas->setBrush(Qt::NoBrush);
            }
            box.ClickListAdd(OutlineNodeClass::ClickListIndex,
                             ClickPolyClass::CreateID(DiscAround(centre), node->Getnumber()));
        }
        if (settings.GetshowNodeNumber()) {
            SetPen(box, black, 1);
            box.DTextOut(at.x(), at.y(), QString::number(node->GetsaveNumber()));
        }
    }
    // The link point: an upright red cross, or a blue one turned 45 degrees for a hole.
    SetPen(box, hole ? blue : red, 3);
    const double x = GetlinkPointX() + offset.X, y = GetlinkPointY() + offset.Y;
    const double half = linkCrossSize / 2;
    if (hole) {
        box.DDrawLine(x - half, y - half, x + half, y + half);
        box.DDrawLine(x - half, y + half, x + half, y - half);
    } else {
        box.DDrawLine(x - half, y, x + half, y);
        box.DDrawLine(x, y - half, x, y + half);
    }
}

// -------------------- Hole --------------------

void MaterialHoleOutlineClass::SetoriginPointX(int32_t value)
{
    SetMarked(*this, data_.OriginPointX, value);
}

void MaterialHoleOutlineClass::SetoriginPointY(int32_t value)
{
    SetMarked(*this, data_.OriginPointY, value);
}

TPointI MaterialHoleOutlineClass::GetplacementOffset() const
{
    return {data_.OriginPointX - GetlinkPointX(), data_.OriginPointY - GetlinkPointY()};
}

// -------------------- Material outline --------------------

const DorvOwnedParts<MaterialOutlineClass>& MaterialOutlineClass::Parts()
{
    static constexpr DorvOwnedPart<MaterialOutlineClass> parts[] = {
        DorvOwnedItems<&MaterialOutlineClass::holes_>("holes", dow_Always),
    };
    static constexpr DorvOwnedParts<MaterialOutlineClass> table(parts, dpl_BeforeBase);
    return table;
}

void MaterialOutlineClass::CreateLists()
{
    Declared::CreateLists();
    holes_ = std::make_unique<MaterialHoleOutlineListClass>(this);
}

MaterialHoleOutlineClass* MaterialOutlineClass::CreateAndAddHole()
{
    auto hole = DorvCreate<MaterialHoleOutlineClass>(this);
    MaterialHoleOutlineClass* added = hole.get();
    holes_->Add(std::move(hole));
    return added;
}

void MaterialOutlineClass::RemoveHole(MaterialHoleOutlineClass* hole)
{
    holes_->Remove(hole);
    SetModified();
}

QString MaterialOutlineClass::GetNextHoleName(const QString& base) const
{
    for (int number = 1;; ++number) {
        const QString name = base + QLatin1Char(' ') + QString::number(number);
        if (!HoleNameAlreadyExists(name, nullptr)) {
            return name;
        }
    }
}

bool MaterialOutlineClass::HoleNameAlreadyExists(const QString& name,
                                                 const MaterialHoleOutlineClass* except) const
{
    return std::ranges::any_of(*holes_, [&](const MaterialHoleOutlineClass* hole) {
        return hole != except && SameTextIgnoringAsciiCase(hole->Getname(), name);
    });
}

bool MaterialOutlineClass::Validate(const QString& prefix, bool showError) const
{
    if (!CommonOutlineClass::Validate(prefix, showError)) {
        return false;
    }
    std::vector<std::vector<TPointI>> placed;
    for (const MaterialHoleOutlineClass* hole : *holes_) {
        // A hole that is no closed loop has no inside to take away.
        if (!hole->CommonOutlineClass::Validate(prefix, showError)) {
            return false;
        }
        placed.push_back(hole->PlacedLoopPoints());
    }
    const std::vector<TPointI> main = LoopPoints();
    for (const std::vector<TPointI>& hole : placed) {
        if (!AllInside(hole, main) || outline_geometry::LoopsCross(hole, main)) {
            ShowFault(prefix, QString::fromLatin1(OutlineHolesOutsideText), showError);
            return false;
        }
    }
    // Both ways and edge against edge: a hole inside a later one, or two crossing like a plus sign,
    // would otherwise have their shared area taken away twice.
    for (size_t i = 0; i < placed.size(); ++i) {
        for (size_t j = i + 1; j < placed.size(); ++j) {
            if (AnyInside(placed[j], placed[i]) || AnyInside(placed[i], placed[j]) ||
                outline_geometry::LoopsTouch(placed[i], placed[j])) {
                ShowFault(prefix, QString::fromLatin1(OutlineHolesOverlapText), showError);
                return false;
            }
        }
    }
    return true;
}

void MaterialOutlineClass::DrawOutlineToPaintBox(DorvPaintSurface& box, bool selected,
                                                 const DorvSystemDataClass& settings)
{
    Declared::DrawOutlineToPaintBox(box, selected, settings);
    for (const MaterialHoleOutlineClass* hole : *holes_) {
        hole->DrawPlaced(box, hole->Getselected(), settings, hole->GetplacementOffset(), false);
    }
}

void MaterialOutlineClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    Declared::PastePropertiesTo(target, copyName);
    auto* outline = dynamic_cast<MaterialOutlineClass*>(&target);
    if (!outline || outline == this) {
        return;
    }
    outline->holes_->Clear();
    for (MaterialHoleOutlineClass* hole : *holes_) {
        hole->PastePropertiesTo(*outline->CreateAndAddHole(), true);
    }
}

void MaterialOutlineClass::RenumberComponents()
{
    Declared::RenumberComponents();
    holes_->RenumberItems();
    for (MaterialHoleOutlineClass* hole : *holes_) {
        hole->RenumberComponents();
    }
}

void MaterialOutlineClass::SetSelectedState(bool state)
{
    Declared::SetSelectedState(state);
    for (MaterialHoleOutlineClass* hole : *holes_) {
        hole->SetSelectedState(state);
    }
}

void MaterialOutlineClass::FixUp()
{
    Declared::FixUp();
    for (MaterialHoleOutlineClass* hole : *holes_) {
        hole->FixUp();
    }
}
