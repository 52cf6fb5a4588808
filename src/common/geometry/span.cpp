#include "common/geometry/span.h"

#include "common/core/degree_trig.h"
#include "common/core/dorv_stream.h"
#include "common/core/geometry_math.h"
#include "common/core/save_record.h"
#include "common/core/xml_values.h"
#include "common/core/xml_writer.h"
#include "common/geometry/cutting_plane.h"
#include "common/geometry/face.h"
#include "common/geometry/line.h"
#include "common/geometry/load_symbols.h"
#include "common/geometry/node.h"
#include "common/geometry/paint_surface.h"
#include "common/geometry/plane.h"
#include "common/geometry/rotated_text.h"
#include "common/geometry/solid_line.h"
#include "common/geometry/world_primitives.h"
#include "common/settings/settings_elements.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double metresPerMillimetre = 0.001;

int SlotOf(int index)
{
    return index == 1 ? 0 : 1;
}

void ExtendVolume(TDorvVolumeF& volume, const TPoint3D& pointMm)
{
    const auto x = static_cast<float>(pointMm.X * metresPerMillimetre);
    const auto y = static_cast<float>(pointMm.Y * metresPerMillimetre);
    const auto z = static_cast<float>(pointMm.Z * metresPerMillimetre);
    volume.Top = std::max(volume.Top, y);
    volume.Bottom = std::min(volume.Bottom, y);
    volume.Right = std::max(volume.Right, x);
    volume.Left = std::min(volume.Left, x);
    volume.Front = std::max(volume.Front, z);
    volume.Back = std::min(volume.Back, z);
}

// The span line on a plane and the side labels' sizes in pixels.
constexpr int spanPenWidth = 2;
constexpr double sideLabelPixels = 5;
// A side label stands this many side-label pixels off its end.
constexpr double sideLabelReach = 5;
constexpr TColor sideArrowColor = 0x0000FF;

// The arrow from `end` to the left of the direction toward `other` and the text at its tip.
void DrawSideLabel(DorvPaintSurface& box, TPointF end, TPointF other, const QString& text)
{
    double pixel5 = 0;
    box.CanvasToWorldDistanceX(sideLabelPixels, pixel5);
    const double reach = sideLabelReach * pixel5;
    const TPoint3D from{end.X, end.Y, 0};
    const TPoint3D label = DorvCreateLine(from, {other.X, other.Y, 0})->PointOnDistanceFromLine(from, reach);
    const double angle = PlanAngleBetween(from, label);
    QPainter* canvas = box.canvas();
    if (canvas) {
        canvas->save();
        canvas->setPen(QPen(ColorToQColor(sideArrowColor), 1, Qt::SolidLine));
    }
    // The arrow is built pointing up: a quarter turn less points it along `angle`, from the end to the text.
    DrawArrow(box, end, 0, reach, box.DTextWidth(QStringLiteral("W")), angle + 90, sideArrowColor, true,
              false, false, Qt::SolidLine, nullptr);
    if (canvas) {
        canvas->restore();
    }
    DrawRotatedLabel(box, {label.X, label.Y}, text, angle, lp_AfterPoint, 0, 0, nullptr);
}

} // namespace

// ==================== Base span ====================

namespace {

using BaseRecord = DorvBaseSpanSaveDataType;

// The end nodes by number, always in the file; a paste keeps the target's ends.
constexpr DorvFieldRow<BaseRecord> baseSpanFields[] = {
    {"INodeIndex", nullptr, dfr_File, dcr_Keep, DorvField<&BaseRecord::INodeIndex>()},
    {"JNodeIndex", nullptr, dfr_File, dcr_Keep, DorvField<&BaseRecord::JNodeIndex>()},
};

} // namespace

const DorvFieldTable<BaseRecord>& BaseRecord::Fields()
{
    static const DorvFieldTable<BaseRecord> table("DorvBaseSpanClass", baseSpanFields);
    return table;
}

DorvBaseSpanClass::DorvBaseSpanClass(DorvCreateKey key, DorvObjectClass* parent) : Declared(key, parent)
{}

DorvBaseSpanClass::~DorvBaseSpanClass() = default;

// -------------------- Ends --------------------

DorvNodeClass* DorvBaseSpanClass::GetByIndex(int index) const
{
    if (index != 1 && index != 2) {
        return nullptr;
    }
    return ends_[static_cast<size_t>(SlotOf(index))];
}

void DorvBaseSpanClass::SetByIndex(int index, DorvNodeClass* node)
{
    const int slot = SlotOf(index);
    ends_[static_cast<size_t>(slot)] = node;
    int32_t& field = slot == 0 ? data_.INodeIndex : data_.JNodeIndex;
    field = node ? node->Getnumber() : 0;
}

void DorvBaseSpanClass::LinkCleared(DorvLinkBase& link)
{
    (&link == &ends_[0] ? data_.INodeIndex : data_.JNodeIndex) = 0;
    SetToRedraw();
}

void DorvBaseSpanClass::UpdateNodeLinks()
{
    const DorvNodeListClass* nodes = GetOwnerNodeList();
    if (!nodes) {
        return;
    }
    const auto nodeAt = [nodes](int32_t index) {
        return index >= 1 && index <= nodes->count() ? nodes->GetItem(index) : nullptr;
    };
    const int32_t iIndex = data_.INodeIndex;
    const int32_t jIndex = data_.JNodeIndex;
    SetByIndex(1, nodeAt(iIndex));
    SetByIndex(2, nodeAt(jIndex));
}

void DorvBaseSpanClass::SwapEnds()
{
    std::swap(ends_[0], ends_[1]);
    SetModified();
}

// -------------------- Measures --------------------

double DorvBaseSpanClass::GetspanLength() const
{
    if (!HasBothEnds()) {
        return 0;
    }
    // The current rounding mode rounds halves to even.
    return std::nearbyint(Distance3D(ends_[0]->Getpoint(), ends_[1]->Getpoint()));
}

double DorvBaseSpanClass::Getbase() const
{
    return HasBothEnds() ? std::fabs(ends_[1]->Getbase() - ends_[0]->Getbase()) : 0;
}

double DorvBaseSpanClass::GetbaseLength() const
{
    return HasBothEnds() ? std::fabs(static_cast<double>(ends_[1]->GetX()) - ends_[0]->GetX()) : 0;
}

double DorvBaseSpanClass::GetspanAngle() const
{
    if (!HasBothEnds()) {
        return 0;
    }
    const double dx = static_cast<double>(ends_[1]->GetX()) - ends_[0]->GetX();
    const double dz = static_cast<double>(ends_[1]->GetZ()) - ends_[0]->GetZ();
    return 360 - ArcTanDeg(dx, dz);
}

double DorvBaseSpanClass::GetspanSlope() const
{
    if (!HasBothEnds()) {
        return 0;
    }
    const double dx = static_cast<double>(ends_[1]->GetX()) - ends_[0]->GetX();
    const double dy = static_cast<double>(ends_[1]->GetY()) - ends_[0]->GetY();
    const double dz = static_cast<double>(ends_[1]->GetZ()) - ends_[0]->GetZ();
    const double horizontal = std::hypot(dx, dz);
    return ArcTanDeg(dx < 0 ? -horizontal : horizontal, dy);
}

double DorvBaseSpanClass::GetSpanAngleOnPlane(const DorvDrawingPlaneClass* plane) const
{
    if (!HasBothEnds()) {
        return 0;
    }
    const TPointF i = ends_[0]->GetPlanePoint(plane);
    const TPointF j = ends_[1]->GetPlanePoint(plane);
    return ArcTanDeg(static_cast<double>(j.X) - i.X, static_cast<double>(j.Y) - i.Y);
}

bool DorvBaseSpanClass::IsHorizontalOnPlane(const DorvDrawingPlaneClass* plane) const
{
    return IsHorizontalAngle(GetSpanAngleOnPlane(plane));
}

bool DorvBaseSpanClass::IsHorizontalAngle(double angle)
{
    return angle <= 45 || angle >= 315 || (angle >= 135 && angle <= 225);
}

double DorvBaseSpanClass::GetlabelPosition() const
{
    return GetspanLength() / 2;
}

double DorvBaseSpanClass::GetLabelAngleOnPlane(const DorvDrawingPlaneClass* plane) const
{
    return GetSpanAngleOnPlane(plane);
}

TPointF DorvBaseSpanClass::GetLabelOriginOnPlane(const DorvDrawingPlaneClass* plane) const
{
    return ends_[0] ? ends_[0]->GetPlanePoint(plane) : TPointF{};
}

TDorvRectF DorvBaseSpanClass::GetBoundingRectOnPlane(const DorvDrawingPlaneClass* plane) const
{
    TDorvRectF rect = GetEmptyBoundingRect();
    for (const DorvNodeClass* node : ends_) {
        if (node) {
            ExtendRectByPoint(rect, node->GetPlanePoint(plane));
        }
    }
    return rect;
}

// -------------------- Drawing --------------------

void DorvBaseSpanClass::DrawOnPlanePT(DorvPaintSurface& box, const DorvSystemDataClass& systemData,
                                      const DorvDrawingPlaneClass* plane)
{
    if (!HasBothEnds()) {
        return;
    }
    const TPointF i = ends_[0]->GetPlanePoint(plane);
    const TPointF j = ends_[1]->GetPlanePoint(plane);
    QPainter* canvas = box.canvas();
    if (canvas) {
        canvas->save();
        canvas->setPen(QPen(ColorToQColor(GetDrawColor(systemData)), spanPenWidth, Qt::DashLine));
    }
    DrawLineWithClick(box, i, j, Getnumber(), GetClickListIndex(), nullptr);
    for (DorvNodeClass* node : ends_) {
        node->DrawOnPlanePT(box, systemData, plane);
    }
    if (canvas) {
        canvas->restore();
    }
    // Beside ends that meet there is no side to tell.
    if (!GetShowSideLabels(systemData) || (i.X == j.X && i.Y == j.Y)) {
        return;
    }
    DrawSideLabel(box, i, j, QStringLiteral("Left"));
    DrawSideLabel(box, j, i, QStringLiteral("Right"));
}

TDorvVolumeF DorvBaseSpanClass::GetboundingVolume() const
{
    TDorvVolumeF volume = Declared::GetboundingVolume();
    GetboundingRect();
    for (const DorvNodeClass* node : ends_) {
        if (node) {
            ExtendVolume(volume, node->Getpoint());
        }
    }
    return volume;
}

// -------------------- State --------------------

void DorvBaseSpanClass::Setprocess(bool process)
{
    Declared::Setprocess(process);
    for (DorvNodeClass* node : ends_) {
        if (node) {
            node->Setprocess(process);
        }
    }
}

void DorvBaseSpanClass::SetProcessState(bool state, bool updateChildren)
{
    Declared::SetProcessState(state, updateChildren);
    if (!updateChildren) {
        return;
    }
    for (DorvNodeClass* node : ends_) {
        if (node) {
            node->SetProcessState(state, true);
        }
    }
}

// -------------------- Persistence --------------------

void DorvBaseSpanClass::StoreSaveData()
{
    Declared::StoreSaveData();
    data_.INodeIndex = ends_[0] ? ends_[0]->Getnumber() : 0;
    data_.JNodeIndex = ends_[1] ? ends_[1]->Getnumber() : 0;
}

void DorvBaseSpanClass::RestoreIt(DorvObjectClass* parent, DorvStream& stream)
{
    // The restored indexes name the ends; the links of before are dropped until FixUp.
    for (DorvLink<DorvNodeClass>& end : ends_) {
        end.Clear();
    }
    Declared::RestoreIt(parent, stream);
}

void DorvBaseSpanClass::FixUp()
{
    Declared::FixUp();
    UpdateNodeLinks();
}

void DorvBaseSpanClass::PastePropertiesToUndoRedo(DorvObjectClass& target)
{
    if (auto* span = dynamic_cast<DorvBaseSpanClass*>(&target)) {
        span->data_.INodeIndex = data_.INodeIndex;
        span->data_.JNodeIndex = data_.JNodeIndex;
        span->UpdateNodeLinks();
    }
    Declared::PastePropertiesToUndoRedo(target);
}

// ==================== Common span ====================

namespace {

using CommonRecord = DorvCommonSpanSaveDataType;

// UserPen is written as "-1" only when set; a paste sets it through the setter, before the pen.
constexpr DorvFieldRow<CommonRecord> commonSpanFields[] = {
    {"UserPen", nullptr, dfr_File, dcr_Setter, DorvField<&CommonRecord::UserPen>(), dww_NotDefault,
     DorvPasteBy<DorvCommonSpanClass, &DorvCommonSpanClass::SetuserPen, &CommonRecord::UserPen>()},
};

} // namespace

const DorvFieldTable<CommonRecord>& CommonRecord::Fields()
{
    static const DorvFieldTable<CommonRecord> table("DorvCommonSpanClass", commonSpanFields);
    return table;
}

DorvCommonSpanClass::DorvCommonSpanClass(DorvCreateKey key, DorvObjectClass* parent) : Declared(key, parent)
{}

DorvCommonSpanClass::~DorvCommonSpanClass() = default;

DorvSolidLineClass* DorvCommonSpanClass::GetaxisLine() const
{
    if (!axisLine_) {
        axisLine_ = DorvCreate<DorvSolidLineClass>(nullptr);
    }
    return axisLine_.get();
}

void DorvCommonSpanClass::SetModified()
{
    if (!GetmodifySelf()) {
        return;
    }
    Declared::SetModified();
    if (axisLine_) {
        axisLine_->SetToRedraw();
    }
}

void DorvCommonSpanClass::SetToRedraw()
{
    if (!GetmodifySelf()) {
        return;
    }
    Declared::SetToRedraw();
    if (!axisLine_) {
        return;
    }
    // The line has no parent; switching the span off keeps any request from coming back to it.
    SetmodifySelf(false);
    axisLine_->SetToRedraw();
    SetmodifySelf(true);
}

void DorvCommonSpanClass::ResetOpenGL()
{
    Declared::ResetOpenGL();
    // A line not made yet is made with its display list to build.
    if (axisLine_) {
        axisLine_->ResetOpenGL();
        axisLine_->SetToRedraw();
    }
}

bool DorvCommonSpanClass::CalculateDrawingFaces()
{
    const bool result = Declared::CalculateDrawingFaces();
    const DorvNodeClass* i = GetINode();
    const DorvNodeClass* j = GetJNode();
    if (i && j) {
        DorvSolidLineClass* axis = GetaxisLine();
        axis->Setlength(static_cast<int32_t>(GetspanLength()));
        axis->Setorigin(i->Getpoint());
        axis->Setangles(DirectionAnglesGL(i->Getpoint(), j->Getpoint()));
    }
    return result;
}

DorvCuttingPlaneClass* DorvCommonSpanClass::GetICuttingPlane() const
{
    return iCuttingPlane();
}

DorvCuttingPlaneClass* DorvCommonSpanClass::GetJCuttingPlane() const
{
    return jCuttingPlane();
}

DorvCuttingIPlaneClass* DorvCommonSpanClass::iCuttingPlane() const
{
    if (!iCuttingPlane_ && HasCuttingPlanes()) {
        iCuttingPlane_ = DorvCreate<DorvCuttingIPlaneClass>(const_cast<DorvCommonSpanClass*>(this));
    }
    return iCuttingPlane_.get();
}

DorvCuttingJPlaneClass* DorvCommonSpanClass::jCuttingPlane() const
{
    if (!jCuttingPlane_ && HasCuttingPlanes()) {
        jCuttingPlane_ = DorvCreate<DorvCuttingJPlaneClass>(const_cast<DorvCommonSpanClass*>(this));
    }
    return jCuttingPlane_.get();
}

DorvCuttingPlaneClass* DorvCommonSpanClass::MadeCuttingPlane(int end) const
{
    if (end == 1) {
        return iCuttingPlane_.get();
    }
    return end == 2 ? jCuttingPlane_.get() : nullptr;
}

void DorvCommonSpanClass::SetCuttingPlanes(std::unique_ptr<DorvCuttingIPlaneClass> iPlane,
                                           std::unique_ptr<DorvCuttingJPlaneClass> jPlane)
{
    ReplaceICuttingPlane(std::move(iPlane));
    ReplaceJCuttingPlane(std::move(jPlane));
}

void DorvCommonSpanClass::ReplaceICuttingPlane(std::unique_ptr<DorvCuttingIPlaneClass> plane)
{
    SetOwned(iCuttingPlane_, std::move(plane));
}

void DorvCommonSpanClass::ReplaceJCuttingPlane(std::unique_ptr<DorvCuttingJPlaneClass> plane)
{
    SetOwned(jCuttingPlane_, std::move(plane));
}

void DorvCommonSpanClass::SetuserPen(bool value)
{
    if (value == data_.UserPen) {
        return;
    }
    data_.UserPen = value;
    if (value && !linePen_) {
        linePen_ = DorvCreate<DorvPenClass>(this);
    }
    SetModified();
}

std::unique_ptr<DorvPlaneClass> DorvCommonSpanClass::BuildICuttingPlane() const
{
    return ExtrusionEndPlane(iCuttingPlane(), ee_I, GetspanLength(), GetboundingRect());
}

std::unique_ptr<DorvPlaneClass> DorvCommonSpanClass::BuildJCuttingPlane() const
{
    return ExtrusionEndPlane(jCuttingPlane(), ee_J, GetspanLength(), GetboundingRect());
}

double DorvCommonSpanClass::GetICuttingOffset() const
{
    const std::unique_ptr<DorvPlaneClass> plane = BuildICuttingPlane();
    double nearest = GetspanLength();
    for (const auto& facePoints : SectionAxisPoints(GetdrawingFaces(), {})) {
        for (const TPoint3D& point : facePoints) {
            if (const auto meeting = AxisLineMeetsPlane(*plane, point)) {
                nearest = std::min(nearest, static_cast<double>(meeting->X));
            }
        }
    }
    return -nearest;
}

double DorvCommonSpanClass::GetJCuttingOffset() const
{
    const std::unique_ptr<DorvPlaneClass> plane = BuildJCuttingPlane();
    double farthest = 0;
    for (const auto& facePoints : SectionAxisPoints(GetdrawingFaces(), {})) {
        for (const TPoint3D& point : facePoints) {
            if (const auto meeting = AxisLineMeetsPlane(*plane, point)) {
                farthest = std::max(farthest, static_cast<double>(meeting->X));
            }
        }
    }
    return farthest - GetspanLength();
}

double DorvCommonSpanClass::GetspanLengthExt() const
{
    return GetICuttingOffset() + GetspanLength() + GetJCuttingOffset();
}

void DorvCommonSpanClass::PasteSpanEndCutPropertiesTo(DorvCommonSpanClass& target) const
{
    if (iCuttingPlane() && target.iCuttingPlane()) {
        iCuttingPlane()->PastePropertiesTo(*target.iCuttingPlane(), true);
    }
    if (jCuttingPlane() && target.jCuttingPlane()) {
        jCuttingPlane()->PastePropertiesTo(*target.jCuttingPlane(), true);
    }
}

void DorvCommonSpanClass::SaveObjects(DorvStream& stream)
{
    GetaxisLine()->SaveIt(stream);
    if (data_.UserPen && linePen_) {
        linePen_->SaveIt(stream);
    }
    Declared::SaveObjects(stream);
}

void DorvCommonSpanClass::SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress)
{
    if (data_.UserPen && linePen_) {
        linePen_->SaveToXML(writer);
    }
    Declared::SaveXMLObjects(writer, progress);
}

void DorvCommonSpanClass::RestoreObject(std::unique_ptr<DorvObjectClass> object)
{
    if (auto* pen = dynamic_cast<DorvPenClass*>(object.get())) {
        object.release();
        SetOwned(linePen_, std::unique_ptr<DorvPenClass>(pen));
        return;
    }
    if (auto* line = dynamic_cast<DorvSolidLineClass*>(object.get())) {
        object.release();
        SetOwnedUnparented(axisLine_, std::unique_ptr<DorvSolidLineClass>(line));
        return;
    }
    Declared::RestoreObject(std::move(object));
}

void DorvCommonSpanClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    Declared::PastePropertiesTo(target, copyName);
    auto* span = dynamic_cast<DorvCommonSpanClass*>(&target);
    if (!span) {
        return;
    }
    if (data_.UserPen && linePen_) {
        linePen_->PastePropertiesTo(*span->linePen_, copyName);
    }
}

// ==================== Span ====================

namespace {

using SpanRecord = DorvSpanSaveDataType;

constexpr DorvFieldRow<SpanRecord> spanFields[] = {
    {"SpanState", nullptr, dfr_RunTime, dcr_Keep, DorvField<&SpanRecord::SpanState>()},
};

} // namespace

const DorvFieldTable<SpanRecord>& SpanRecord::Fields()
{
    static const DorvFieldTable<SpanRecord> table("DorvSpanClass", spanFields);
    return table;
}

DorvSpanClass::DorvSpanClass(DorvCreateKey key, DorvObjectClass* parent) : Declared(key, parent)
{}

DorvSpanClass::~DorvSpanClass() = default;

void DorvSpanClass::SetspanState(SpanStateTypeSet value)
{
    if (value == data_.SpanState) {
        return;
    }
    data_.SpanState = value;
    SetToRedraw();
}

double DorvSpanClass::GetcrossSectionDepth()
{
    RecalculateDrawingData();
    return crossSectionDepth_;
}

double DorvSpanClass::GetcrossSectionWidth()
{
    RecalculateDrawingData();
    return crossSectionWidth_;
}

void DorvSpanClass::AddBoundingRectToFace(DorvFaceClass& face) const
{
    const TDorvRectF& r = crossSectionRect_;
    for (const TPointF corner : {TPointF{r.Left, r.Bottom}, TPointF{r.Left, r.Top}, TPointF{r.Right, r.Top},
                                 TPointF{r.Right, r.Bottom}}) {
        face.CreateAndAddFacePoint({corner.X, corner.Y, 0});
    }
}

void DorvSpanClass::PasteEndConditionsPropertiesTo(DorvSpanClass& target) const
{
    PasteSpanEndCutPropertiesTo(target);
}

bool DorvSpanClass::CalculateDrawingFaces()
{
    const bool result = Declared::CalculateDrawingFaces();
    UpdateFaceList(drawingFaces());
    // The extents always take in the origin of the section's drawing.
    double minX = 0;
    double maxX = 0;
    double minY = 0;
    double maxY = 0;
    for (DorvObjectClass* item : drawingFaces()) {
        const auto& face = static_cast<const DorvFaceClass&>(*item);
        for (int p = 1; p <= face.GetnumberOfFacePoints(); ++p) {
            const TPoint3D& point = face.GetFacePoint(p)->Getpoint();
            minX = std::min(minX, static_cast<double>(point.X));
            maxX = std::max(maxX, static_cast<double>(point.X));
            minY = std::min(minY, static_cast<double>(point.Y));
            maxY = std::max(maxY, static_cast<double>(point.Y));
        }
    }
    crossSectionDepth_ = maxY - minY;
    crossSectionWidth_ = maxX - minX;
    const double centreX = (maxX + minX) / 2;
    const double centreY = (maxY + minY) / 2;
    for (DorvObjectClass* item : drawingFaces()) {
        static_cast<DorvFaceClass*>(item)->Translate(Point3D(-centreX, -centreY, 0));
    }
    crossSectionRect_ =
        TDorvRectF::Create(static_cast<float>(minX - centreX), static_cast<float>(maxY - centreY),
                           static_cast<float>(maxX - centreX), static_cast<float>(minY - centreY));
    return result;
}

bool DorvSpanClass::CalculateAllFaces()
{
    const bool result = Declared::CalculateAllFaces();
    ExtrudeSection(*this, GetdrawingFaces(), *BuildICuttingPlane(), *BuildJCuttingPlane(), {}, allFaces());
    return result;
}

void DorvSpanClass::SaveObjects(DorvStream& stream)
{
    iCuttingPlane()->SaveIt(stream);
    jCuttingPlane()->SaveIt(stream);
    Declared::SaveObjects(stream);
}

void DorvSpanClass::SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress)
{
    // A plane not made yet is at its defaults and not written.
    for (const int end : {1, 2}) {
        DorvCuttingPlaneClass* plane = MadeCuttingPlane(end);
        if (plane && plane->GethasChanged()) {
            plane->SaveToXML(writer);
        }
    }
    Declared::SaveXMLObjects(writer, progress);
}

void DorvSpanClass::RestoreObject(std::unique_ptr<DorvObjectClass> object)
{
    if (dynamic_cast<DorvCuttingIPlaneClass*>(object.get())) {
        ReplaceICuttingPlane(
            std::unique_ptr<DorvCuttingIPlaneClass>(static_cast<DorvCuttingIPlaneClass*>(object.release())));
        return;
    }
    if (dynamic_cast<DorvCuttingJPlaneClass*>(object.get())) {
        ReplaceJCuttingPlane(
            std::unique_ptr<DorvCuttingJPlaneClass>(static_cast<DorvCuttingJPlaneClass*>(object.release())));
        return;
    }
    Declared::RestoreObject(std::move(object));
}

void DorvSpanClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    Declared::PastePropertiesTo(target, copyName);
    if (auto* span = dynamic_cast<DorvSpanClass*>(&target)) {
        PasteEndConditionsPropertiesTo(*span);
    }
}
