#include "materials/cross_section.h"

#include "common/core/degree_trig.h"
#include "common/core/dorv_color.h"
#include "common/core/field_table.h"
#include "common/core/geometry_math.h"
#include "common/geometry/cad_data.h"
#include "common/geometry/coordinate_system.h"
#include "common/geometry/drawing_primitives.h"
#include "common/geometry/face.h"
#include "common/geometry/gl_view_base.h"
#include "common/geometry/line.h"
#include "common/geometry/paint_surface.h"
#include "common/geometry/plane.h"
#include "common/geometry/report_text.h"
#include "common/geometry/rotated_text.h"
#include "common/geometry/section_extrusion.h"
#include "common/geometry/world_primitives.h"
#include "common/settings/settings_record.h"

#include <GL/gl.h>

#include <QBrush>
#include <QPainter>
#include <QPen>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using NR = DorvMaterialNodeSaveDataType;
using R = DorvCommonMaterialDataSaveDataType;

// Neither class has attributes of its own in data files: the records live in snapshots only.
// clang-format off
constexpr DorvFieldRow<NR> nodeFields[] = {
    {"Point", nullptr, dfr_RunTime, dcr_Copy, DorvField<&NR::Point>()},
    {"NodeState", nullptr, dfr_RunTime, dcr_Copy, DorvField<&NR::NodeState>()},
};

constexpr DorvFieldRow<R> sectionFields[] = {
    {"Import", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::Import>()},
    {"MemberRotation", nullptr, dfr_RunTime, dcr_Copy, DorvField<&R::MemberRotation>()},
    {"DrawSingle", nullptr, dfr_RunTime, dcr_Copy, DorvField<&R::DrawSingle>()},
    {"DrawNodes", nullptr, dfr_RunTime, dcr_Copy, DorvField<&R::DrawNodes>()},
    {"UseUserLength", nullptr, dfr_RunTime, dcr_Copy, DorvField<&R::UseUserLength>()},
    {"UserLength", nullptr, dfr_RunTime, dcr_Copy, DorvField<&R::UserLength>()},
};
// clang-format on

// The node circle's arc step in degrees.
constexpr int32_t nodeArcStep = 10;
// A cut shallower than this leaves the section whole.
constexpr double noCut = 1e-6;
// A point this close to the cut line lies on it.
constexpr double onCutLine = 1e-6;
// The horizontal axis overhangs the section by this many times its end size, itself a twentieth of the
// section's larger side.
constexpr double axisEndShare = 0.05;
constexpr double axisOverhang = 1.8;
// The axis labels hang below the axis ends by this share of the height of "H".
constexpr double labelDrop = 0.1;

bool IsOutlineFace(FaceTypeSet type)
{
    return type == fct_For2D || type == fct_For23D || type == fct_For2DHole;
}

// A free-standing copy of the face: its properties and points.
std::unique_ptr<DorvFaceClass> FaceCopy(DorvFaceClass& face)
{
    auto copy = DorvCreate<DorvFaceClass>(nullptr);
    face.PastePropertiesTo(*copy, false);
    return copy;
}

// Widens `rect` (y up) by `part` whatever its shape: a flat outline or a line strip counts too.
void Widen(TDorvRectF& rect, const TDorvRectF& part)
{
    rect.Left = std::min(rect.Left, part.Left);
    rect.Right = std::max(rect.Right, part.Right);
    rect.Top = std::max(rect.Top, part.Top);
    rect.Bottom = std::min(rect.Bottom, part.Bottom);
}

TPointF RectCentre(const TDorvRectF& rect)
{
    return {(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
}

double TwiceLargerSide(const TDorvRectF& rect)
{
    return 2.0 * std::max<double>(rect.Width(), rect.Height());
}

// The ratio that fits `extent` into `room`; none (infinite) for an extent of no size.
double FitRatio(double room, double extent)
{
    return std::fabs(extent) > 0 ? std::fabs(room / extent) : std::numeric_limits<double>::infinity();
}

// Section coordinates to canvas pixels: scaled, y mirrored, the section rectangle's centre on the
// target's.
struct SectionPlacement
{
    TPointF sectionCentre;
    double scale = 1;
    double targetX = 0;
    double targetY = 0;

    TPointF Pixel(double x, double y) const
    {
        return {static_cast<float>(targetX + (x - sectionCentre.X) * scale),
                static_cast<float>(targetY - (y - sectionCentre.Y) * scale)};
    }
};

// The CAD block a cross-section is drawn into: made and made current with y reversed on entry; current
// block and y reversal put back on leaving, also when the drawing fails.
class CrossSectionBlock
{
public:
    explicit CrossSectionBlock(DorvCADDataClass* cadData) : cadData_(cadData)
    {
        if (!cadData_) {
            return;
        }
        block_ = &cadData_->CreateBlock(cadData_->GetNextBlockName());
        cadData_->block = block_;
        savedReverseY_ = cadData_->reverseY;
        cadData_->reverseY = true;
    }
    ~CrossSectionBlock()
    {
        if (cadData_) {
            cadData_->reverseY = savedReverseY_;
            cadData_->block = cadData_->mainBlock;
        }
    }
    CrossSectionBlock(const CrossSectionBlock&) = delete;
    CrossSectionBlock& operator=(const CrossSectionBlock&) = delete;

    // Into the block section, and inserted at the origin of the main block (model space without one).
    void Finish()
    {
        if (!cadData_) {
            return;
        }
        cadData_->AddBlock(*block_);
        if (cadData_->mainBlock) {
            cadData_->InsertBlockInto(*block_, 0, 0, 0, 0, 0, *cadData_->mainBlock);
        } else {
            cadData_->InsertBlock(*block_, 0, 0, 0, 0, 0);
        }
    }

private:
    DorvCADDataClass* cadData_;
    TCadBlock* block_ = nullptr;
    bool savedReverseY_ = false;
};

// The 1-based points of `face` on the cut line, the last point (the closing repeat) left out.
std::vector<int> PointsOnLine(const DorvFaceClass& face, float lineY, int upTo)
{
    std::vector<int> on;
    for (int i = 1; i <= upTo; ++i) {
        if (std::fabs(face.GetFacePoint(i)->GetY() - lineY) <= onCutLine) {
            on.push_back(i);
        }
    }
    return on;
}

// Joins the cut outline of a hole into a cut outline it opens onto, before the outline's last point on
// the line (from the top) or its first (from below), starting from the hole's point on the line nearest
// to it.
void SpliceHole(DorvFaceClass& face, const DorvFaceClass& hole, float lineY, bool fromTop)
{
    const std::vector<int> faceOn = PointsOnLine(face, lineY, face.GetnumberOfFacePoints() - 1);
    const int holeCount = hole.GetnumberOfFacePoints();
    const std::vector<int> holeOn = PointsOnLine(hole, lineY, holeCount);
    if (faceOn.empty() || holeOn.empty()) {
        return;
    }
    const int splice = fromTop ? faceOn.back() : faceOn.front();
    const TPoint3D at = face.GetFacePoint(splice)->Getpoint();
    int start = holeOn.front();
    for (const int index : holeOn) {
        if (Distance3D(hole.GetFacePoint(index)->Getpoint(), at) <
            Distance3D(hole.GetFacePoint(start)->Getpoint(), at)) {
            start = index;
        }
    }
    std::vector<TPoint3D> inserted;
    const int last = fromTop ? holeCount - 1 : holeCount;
    for (int i = start; i <= last; ++i) {
        inserted.push_back(hole.GetFacePoint(i)->Getpoint());
    }
    for (int i = 1; i < start; ++i) {
        inserted.push_back(hole.GetFacePoint(i)->Getpoint());
    }
    int before = splice - 1;
    for (const TPoint3D& point : inserted) {
        face.CreateAndInsertFacePoint(before++, point);
    }
}

QColor NodeFillColour(const DorvMaterialNodeClass& node, const DorvSystemDataClass& systemData)
{
    switch (node.GetnodeState()) {
    case nst_INode:
        return Qt::red;
    case nst_JNode:
        return Qt::blue;
    case nst_None:
        break;
    }
    return node.Getselected() ? ColorToQColor(systemData.GetselectedColor()) : QColor(Qt::black);
}

void SetPenColour(QPainter* canvas, const QColor& colour)
{
    if (!canvas) {
        return;
    }
    QPen pen = canvas->pen();
    pen.setColor(colour);
    canvas->setPen(pen);
}

} // namespace

const DorvFieldTable<NR>& NR::Fields()
{
    static const DorvFieldTable<NR> table("DorvMaterialNodeClass", nodeFields);
    return table;
}

const DorvFieldTable<R>& R::Fields()
{
    static const DorvFieldTable<R> table("DorvCommonMaterialDataClass", sectionFields);
    return table;
}

// -------------------- Material node --------------------

void DorvMaterialNodeClass::SetX(float x)
{
    data_.Point.X = x;
}

void DorvMaterialNodeClass::SetY(float y)
{
    data_.Point.Y = y;
}

void DorvMaterialNodeClass::SetZ(float z)
{
    data_.Point.Z = z;
}

void DorvMaterialNodeClass::Translate(const TPoint3D& vector)
{
    data_.Point.X += vector.X;
    data_.Point.Y += vector.Y;
    data_.Point.Z += vector.Z;
}

void DorvMaterialNodeClass::RotateZ(double angle)
{
    const double x = data_.Point.X;
    const double y = data_.Point.Y;
    const double direction = ArcTanDeg(x, y);
    const double radius = std::hypot(x, y);
    data_.Point.X = static_cast<float>(radius * CosDeg(direction + angle));
    data_.Point.Y = static_cast<float>(radius * SinDeg(direction + angle));
}

void DorvMaterialNodeClass::DrawTo(DorvPaintSurface& box, const DorvSystemDataClass& systemData,
                                   DorvObjectClass* selectedObject, DorvCADDataClass* cadData)
{
    Declared::DrawTo(box, systemData, selectedObject, cadData);
    double radius = 0;
    box.CanvasToWorldDistanceX(CirclePixels, radius);
    auto circle = DorvCreate<DorvFaceClass>(nullptr);
    AddArcPointsToFace(*circle, false, false, data_.Point.X, data_.Point.Y, 0, 360, radius, false,
                       nodeArcStep);
    DrawFaceWithClick(box, false, *circle, Getnumber(), NodeClickListIndex, cadData);
    QPainter* canvas = box.canvas();
    if (!canvas) {
        return;
    }
    SetPenColour(canvas, Qt::white);
    canvas->setBrush(NodeFillColour(*this, systemData));
    std::vector<TPointF> points;
    for (const DorvFacePointClass* point : circle->GetfacePoints()) {
        points.push_back({point->GetX(), point->GetY()});
    }
    box.DPolygon(points);
}

// -------------------- Cross-section: lifetime, lists, snapshots --------------------

DorvCommonMaterialDataClass::DorvCommonMaterialDataClass(DorvCreateKey key, DorvObjectClass* parent)
    : Declared(key, parent), coordinateSystem_(DorvCreate<DorvCoordinateSystemClass>(nullptr))
{}

DorvCommonMaterialDataClass::~DorvCommonMaterialDataClass() = default;

const DorvOwnedParts<DorvCommonMaterialDataClass>& DorvCommonMaterialDataClass::Parts()
{
    using C = DorvCommonMaterialDataClass;
    static constexpr DorvOwnedPart<C> parts[] = {
        DorvOwnedSlot<&C::coordinateSystem_>("coordinateSystem", dow_SnapshotOnly, false, dop_Unparented),
    };
    static constexpr DorvOwnedParts<C> table(parts, dpl_AfterBase, doc_Uncounted);
    return table;
}

void DorvCommonMaterialDataClass::CreateLists()
{
    Declared::CreateLists();
    nodes_ = std::make_unique<DorvMaterialNodeListClass>(this);
}

void DorvCommonMaterialDataClass::SetToRedraw()
{
    if (!GetmodifySelf()) {
        return;
    }
    Declared::SetToRedraw();
    if (coordinateSystem_) {
        coordinateSystem_->SetToRedraw();
    }
}

void DorvCommonMaterialDataClass::ResetOpenGL()
{
    Declared::ResetOpenGL();
    if (coordinateSystem_) {
        coordinateSystem_->ResetOpenGL();
    }
}

// -------------------- Faces and nodes --------------------

DorvFaceClass* DorvCommonMaterialDataClass::GetFace(int index) const
{
    return GetdrawingFaces().GetItem(index);
}

int DorvCommonMaterialDataClass::numberOfFaces() const
{
    return GetdrawingFaces().count();
}

DorvMaterialNodeClass* DorvCommonMaterialDataClass::GetNode(int index) const
{
    return nodes_->GetItem(index);
}

int DorvCommonMaterialDataClass::numberOfNodes() const
{
    return nodes_ ? nodes_->count() : 0;
}

DorvMaterialNodeClass* DorvCommonMaterialDataClass::CreateAndAddNode(const TPoint3D& point)
{
    auto node = DorvCreate<DorvMaterialNodeClass>(this);
    node->Setpoint(point);
    DorvMaterialNodeClass* added = node.get();
    nodes_->Add(std::move(node));
    return added;
}

void DorvCommonMaterialDataClass::ClearNodeList()
{
    nodes_->Clear();
}

void DorvCommonMaterialDataClass::SetNodeState(bool state)
{
    for (DorvMaterialNodeClass* node : *nodes_) {
        node->SetSelectedState(state);
    }
}

void DorvCommonMaterialDataClass::CopyFaceList(DorvFaceListClass& faceList) const
{
    RefreshData();
    const auto copyOfType = [&](FaceTypeSet type) {
        bool copied = false;
        for (DorvFaceClass* face : GetdrawingFaces()) {
            if (face->GetfaceType() == type) {
                faceList.Add(FaceCopy(*face));
                copied = true;
            }
        }
        return copied;
    };
    if (!copyOfType(fct_For2D)) {
        copyOfType(fct_For23D);
    }
}

void DorvCommonMaterialDataClass::UpdateFaceList(DorvFaceListClass& faceList) const
{
    RefreshData();
    for (DorvFaceClass* face : GetdrawingFaces()) {
        faceList.Add(FaceCopy(*face));
    }
}

void DorvCommonMaterialDataClass::UpdateFaceListWithCut(DorvFaceListClass& faceList, bool fromTop,
                                                        double cutDepth) const
{
    RefreshData();
    if (cutDepth < noCut) {
        for (DorvFaceClass* face : GetdrawingFaces()) {
            if (IsOutlineFace(face->GetfaceType())) {
                faceList.Add(FaceCopy(*face));
            }
        }
        return;
    }
    const auto lineY = static_cast<float>(fromTop ? GetactualDepth() - cutDepth : cutDepth);
    const auto reach = static_cast<float>(2 * GetactualWidth());
    const auto line = DorvCreateLine({-reach, lineY, 0}, {reach, lineY, 0});
    // The line runs to +x, so its left is above it: a cut from the top keeps what lies below.
    const bool keepAbove = !fromTop;

    const auto cutFace = [&](DorvFaceClass& face, bool& wasCut) {
        auto kept = DorvCreate<DorvFaceClass>(nullptr);
        wasCut = face.CutByLine(*line, keepAbove, *kept);
        kept->SetfaceType(face.GetfaceType());
        kept->SetfaceMaterialType(face.GetfaceMaterialType());
        kept->Setcolor(face.Getcolor());
        return kept;
    };
    std::vector<DorvFaceClass*> outlines;
    for (DorvFaceClass* face : GetdrawingFaces()) {
        const FaceTypeSet type = face->GetfaceType();
        if (type != fct_For2D && type != fct_For23D) {
            continue;
        }
        bool wasCut = false;
        auto kept = cutFace(*face, wasCut);
        // A face wholly on the kept side stays as it is, as one wholly beyond the line goes.
        if (kept->GetnumberOfFacePoints() >= 3) {
            outlines.push_back(kept.get());
            faceList.Add(std::move(kept));
        }
    }
    for (DorvFaceClass* face : GetdrawingFaces()) {
        if (face->GetfaceType() != fct_For2DHole) {
            continue;
        }
        bool wasCut = false;
        auto kept = cutFace(*face, wasCut);
        if (!wasCut) {
            if (kept->GetnumberOfFacePoints() >= 3) {
                faceList.Add(std::move(kept));
            }
            continue;
        }
        for (DorvFaceClass* outline : outlines) {
            SpliceHole(*outline, *kept, lineY, fromTop);
        }
    }
}

// -------------------- Extents --------------------

double DorvCommonMaterialDataClass::GetrotationAngle() const
{
    const DorvSectionRotationSource* spanData = nullptr;
    for (const DorvObjectClass* owner = Getparent(); owner; owner = owner->Getparent()) {
        const auto* source = dynamic_cast<const DorvSectionRotationSource*>(owner);
        if (!source) {
            continue;
        }
        if (source->SectionRotationSourceKind() == DorvSectionRotationSource::srk_Member) {
            return source->SectionRotation();
        }
        if (!spanData) {
            spanData = source;
        }
    }
    return spanData ? spanData->SectionRotation() : 0;
}

TDorvRectF DorvCommonMaterialDataClass::FacesRectR() const
{
    TDorvRectF rect = GetEmptyBoundingRect();
    const double angle = GetrotationAngle();
    for (DorvFaceClass* face : GetdrawingFaces()) {
        if (face->GetnumberOfFacePoints() == 0) {
            continue;
        }
        const auto copy = FaceCopy(*face);
        if (std::fabs(angle) > NoRotation) {
            copy->RotateZ(angle);
        }
        Widen(rect, copy->GetboundingRect());
    }
    return rect;
}

TDorvRectF DorvCommonMaterialDataClass::GetboundingRectR() const
{
    RefreshData();
    return FacesRectR();
}

double DorvCommonMaterialDataClass::UnitLength() const
{
    return TwiceLargerSide(GetboundingRectR());
}

double DorvCommonMaterialDataClass::GetFaceUnitLength() const
{
    return TwiceLargerSide(FacesRectR());
}

TDorvRectF DorvCommonMaterialDataClass::GetRotatedBoundingRect(double rotation) const
{
    const TPointF pivot = RectCentre(GetboundingRect());
    TDorvRectF rect = GetEmptyBoundingRect();
    for (DorvFaceClass* face : GetdrawingFaces()) {
        if (!IsOutlineFace(face->GetfaceType()) || face->GetnumberOfFacePoints() == 0) {
            continue;
        }
        const auto copy = FaceCopy(*face);
        if (std::fabs(rotation) > NoRotation) {
            copy->RotateZOrigin(pivot, -rotation);
        }
        Widen(rect, copy->GetboundingRect());
    }
    return rect;
}

TDorvVolumeF DorvCommonMaterialDataClass::GetboundingVolume() const
{
    TDorvVolumeF volume = Declared::GetboundingVolume();
    const TDorvRectF rect = GetboundingRectR();
    const double halfHeight = rect.Height() / 2000.0;
    const double halfWidth = rect.Width() / 2000.0;
    const double length = TwiceLargerSide(rect) / 1000.0;
    volume.Union(TDorvVolumeF::Create(0, static_cast<float>(halfHeight), static_cast<float>(halfWidth),
                                      static_cast<float>(length), static_cast<float>(-halfHeight),
                                      static_cast<float>(-halfWidth)));
    return volume;
}

void DorvCommonMaterialDataClass::SetPaintBox(DorvPaintSurface& box) const
{
    if (std::fabs(box.zoomScale - 1.0) > 1e-6) {
        return;
    }
    box.SetVAlignement(va_Center);
    box.SetHAlignement(ha_Center);
    box.SetworldRect(GetboundingRect());
}

// -------------------- 3D --------------------

bool DorvCommonMaterialDataClass::CalculateAllFaces()
{
    Declared::CalculateAllFaces();
    const TDorvRectF section = GetboundingRect();
    const TPointF centre = RectCentre(section);
    const double length = data_.UseUserLength ? data_.UserLength : UnitLength();
    const auto startPlane = ExtrusionEndPlane(nullptr, ee_I, length, section);
    const auto endPlane = ExtrusionEndPlane(nullptr, ee_J, length, section);
    TExtrusionOptions options;
    options.Shift = TPoint3D{-centre.X, -centre.Y, 0};
    DorvFaceListClass& faces = allFaces();
    const int before = faces.count();
    ExtrudeSection(*this, drawingFaces(), *startPlane, *endPlane, options, faces);
    for (int i = before + 1; i <= faces.count(); ++i) {
        faces.GetItem(i)->SetfaceType(fct_For3D);
    }
    return true;
}

void DorvCommonMaterialDataClass::ApplyGLRotation()
{
    Declared::ApplyGLRotation();
    const double angle = GetrotationAngle();
    if (angle != 0) {
        glRotated(angle, 1, 0, 0);
    }
}

void DorvCommonMaterialDataClass::BuildOpenGL(TDorvOpenGLBase& view, const DorvSystemDataClass& systemData)
{
    if (coordinateSystem_ && systemData.GetshowCoordinateSystem()) {
        const auto diameter = static_cast<int32_t>(std::lround(view.GetDotSize() * 2000));
        coordinateSystem_->Setdiameter(diameter);
        // The faces may not have been built yet: the first build of the view comes here first.
        RefreshData();
        if (numberOfFaces() > 0) {
            const TDorvVolumeF volume = GetboundingVolume();
            coordinateSystem_->SetlengthX(
                static_cast<int32_t>(std::lround((volume.Right - volume.Left) * 1000.0)) + diameter);
            coordinateSystem_->SetlengthY(
                static_cast<int32_t>(std::lround((volume.Top - volume.Bottom) * 1000.0 / 2)) + diameter);
            coordinateSystem_->SetlengthZ(
                static_cast<int32_t>(std::lround((volume.Front - volume.Back) * 1000.0 / 2)) + diameter);
        }
        coordinateSystem_->BuildOpenGL(view, systemData);
    }
    Declared::BuildOpenGL(view, systemData);
}

// -------------------- Paint box --------------------

void DorvCommonMaterialDataClass::DrawTo(DorvPaintSurface& box, const DorvSystemDataClass& systemData,
                                         DorvObjectClass* selectedObject, DorvCADDataClass* cadData)
{
    Declared::DrawTo(box, systemData, selectedObject, cadData);
    PaintFaces(box, systemData, selectedObject, PaintOptions{});
}

void DorvCommonMaterialDataClass::Draw(DorvPaintSurface& box, const DorvSystemDataClass& systemData,
                                       TPointF offset, DorvObjectClass* selectedObject,
                                       DorvCADDataClass* cadData)
{
    Declared::Draw(box, systemData, offset, selectedObject, cadData);
    PaintFaces(box, systemData, selectedObject, PaintOptions{offset, false, false, cadData});
}

void DorvCommonMaterialDataClass::PaintFaces(DorvPaintSurface& box, const DorvSystemDataClass& systemData,
                                             DorvObjectClass* selectedObject, const PaintOptions& options)
{
    QPainter* canvas = box.canvas();
    const QColor savedPenColour = canvas ? canvas->pen().color() : QColor();
    const QBrush savedBrush = canvas ? canvas->brush() : QBrush();
    const double angle = GetrotationAngle();
    const bool moved = options.offset.X != 0 || options.offset.Y != 0;
    for (DorvFaceClass* face : GetdrawingFaces()) {
        const FaceTypeSet type = face->GetfaceType();
        if (!IsOutlineFace(type) && type != fct_LineStrip) {
            continue;
        }
        const auto copy = FaceCopy(*face);
        if (std::fabs(angle) > NoRotation) {
            copy->RotateZ(angle);
        }
        if (moved) {
            copy->Translate(options.offset);
        }
        TColor colour = GetFaceColor(systemData, face);
        if (systemData.GetprintToPrinter()) {
            colour = systemData.GetprintColor() ? colour : 0;
        } else if (systemData.GetdrawSelected() && selectedObject == this) {
            colour = systemData.GetselectedColor();
        }
        SetPenColour(canvas, ColorToQColor(colour));
        // Outlines are drawn here without their bridge points; the face drawing below then only registers
        // them. Line strips, and everything going to a PDF, are drawn by the face drawing itself.
        const bool polyline = IsOutlineFace(type) && !systemData.GetprintToPDF();
        if (polyline) {
            std::vector<TPointF> points;
            for (const DorvFacePointClass* point : copy->GetfacePoints()) {
                if (!options.skipDummyPoints || !point->Getdummy()) {
                    points.push_back({point->GetX(), point->GetY()});
                }
            }
            box.DPolyline(points);
        }
        DrawFaceWithClick(box, polyline, *copy, Getnumber(), GetClickListIndex(), options.cadData);
    }
    if (options.drawNodes && data_.DrawNodes) {
        for (DorvMaterialNodeClass* node : *nodes_) {
            node->DrawTo(box, systemData, selectedObject, nullptr);
        }
    }
    if (canvas) {
        canvas->setBrush(savedBrush);
        SetPenColour(canvas, savedPenColour);
    }
}

// -------------------- Into a canvas rectangle --------------------

QString DorvCommonMaterialDataClass::AxisLabel(double rotation)
{
    return std::fabs(rotation + 90) <= NoRotation ? QStringLiteral("Y") : QStringLiteral("X");
}

void DorvCommonMaterialDataClass::DrawCrossSection(QPainter* canvas, const QRect& target,
                                                   DorvCADDataClass* cadData, bool drawHorizontalAxis,
                                                   double rotation)
{
    RefreshData();
    if (numberOfFaces() == 0) {
        return;
    }
    CrossSectionBlock block(cadData);
    const bool rotated = std::fabs(rotation) > NoRotation;
    if (!rotated) {
        rotation = 0;
    }
    const bool onScreen = cadData == nullptr;
    TDorvRectF section;
    if (rotated) {
        section = GetRotatedBoundingRect(rotation);
    } else {
        section = onScreen && drawHorizontalAxis ? GetboundingRect() : GetboundingRectR();
    }
    const double fill = drawHorizontalAxis ? AxisDrawingFill : PlainDrawingFill;
    double fit =
        std::min(FitRatio(target.width(), section.Width()), FitRatio(target.height(), section.Height()));
    if (std::isinf(fit)) {
        fit = 1;
    }
    const QRectF room(target);
    const SectionPlacement placement{RectCentre(section), fit * fill, room.center().x(), room.center().y()};

    // Turned about the same point as the section rectangle was measured, so that it stays centred.
    const TPointF pivot = RectCentre(GetboundingRect());
    for (DorvFaceClass* face : GetdrawingFaces()) {
        if (!IsOutlineFace(face->GetfaceType())) {
            continue;
        }
        const auto copy = FaceCopy(*face);
        if (rotated) {
            copy->RotateZOrigin(pivot, -rotation);
        }
        for (int i = 1; i < copy->GetnumberOfFacePoints(); ++i) {
            const DorvFacePointClass& from = *copy->GetFacePoint(i);
            const DorvFacePointClass& to = *copy->GetFacePoint(i + 1);
            if (from.Getvisible() && to.Getvisible()) {
                DrawCanvasLine(canvas, placement.Pixel(from.GetX(), from.GetY()),
                               placement.Pixel(to.GetX(), to.GetY()), cadData);
            }
        }
    }
    if (onScreen && drawHorizontalAxis && canvas) {
        // The end size follows the section's larger side, wherever its origin lies.
        const double end = axisEndShare * std::max(section.Height(), section.Width());
        const double axisY = (section.Top + section.Bottom) / 2.0;
        const TPointF left = placement.Pixel(section.Left - axisOverhang * end, axisY);
        const TPointF right = placement.Pixel(section.Right + axisOverhang * end, axisY);
        DrawCanvasLine(canvas, left, right, nullptr);
        const QString label = AxisLabel(rotation);
        const double halfWidth = CanvasTextWidth(*canvas, label) / 2.0;
        const double drop = labelDrop * CanvasTextHeight(*canvas, QStringLiteral("H"));
        for (const TPointF& axisEnd : {left, right}) {
            DrawRotatedCanvasText(*canvas, label, 0, static_cast<int32_t>(std::lround(axisEnd.X - halfWidth)),
                                  static_cast<int32_t>(std::lround(axisEnd.Y + drop)));
        }
    }
    block.Finish();
    DrawCrossSectionExtras(canvas, target, cadData, rotation, placement.scale, section);
}
