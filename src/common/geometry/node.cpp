#include "common/geometry/node.h"

#include "common/core/degree_trig.h"
#include "common/core/dorv_stream.h"
#include "common/core/geometry_math.h"
#include "common/core/save_record.h"
#include "common/core/xml_values.h"
#include "common/core/xml_writer.h"
#include "common/geometry/drawing_plane.h"
#include "common/geometry/drawing_primitives.h"
#include "common/geometry/face.h"
#include "common/geometry/gl_draw.h"
#include "common/geometry/gl_view_base.h"
#include "common/geometry/paint_surface.h"
#include "common/geometry/rotated_text.h"
#include "common/geometry/section_extrusion.h"
#include "common/geometry/span.h"
#include "common/geometry/world_primitives.h"
#include "common/settings/settings_elements.h"
#include "common/settings/settings_record.h"

#include <GL/gl.h>

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr double sameTolerance = 1e-6;
constexpr double metresPerMillimetre = 0.001;

// The unit octahedron: vertices 1..6 and its eight triangles by vertex number, each turning its front
// outward.
constexpr std::array<TPoint3D, 6> octahedronVertices{{
    {0, 1, 0},
    {1, 0, 0},
    {0, 0, -1},
    {-1, 0, 0},
    {0, 0, 1},
    {0, -1, 0},
}};
constexpr int octahedronFaces[8][3] = {
    {1, 2, 3}, {1, 3, 4}, {1, 4, 5}, {1, 5, 2}, {6, 3, 2}, {6, 4, 3}, {6, 5, 4}, {6, 2, 5},
};

// The plane marker: a circle 5 pixels in radius, stepped every 10 degrees.
constexpr double markerRadiusPixels = 5;
constexpr int32_t markerArcStep = 10;

// The support types the plane marker tells apart.
constexpr int32_t noSupport = 0;
constexpr int32_t basePlateSupport = 2;

// A circle of `radius` about `centre` as a face of arc points.
std::unique_ptr<DorvFaceClass> CircleFace(TPointF centre, double radius)
{
    auto face = DorvCreate<DorvFaceClass>(nullptr);
    AddArcPointsToFace(*face, false, false, centre.X, centre.Y, 0, 360, radius, false, markerArcStep);
    return face;
}

using R = DorvNodeSaveDataType;

// The file holds the base, and the point as a PointData record with its coordinates that are not 0; the
// marker size and the end state are the 3D view's and the editors'. A paste sets the base through its
// setter, which marks the node modified.
// clang-format off
constexpr DorvFieldRow<R> nodeFields[] = {
    {"Base", nullptr, dfr_File, dcr_Setter, DorvField<&R::Base>(), dww_NotDefault, DorvPasteBy<DorvNodeClass, &DorvNodeClass::Setbase, &R::Base>()},
    {"NodeSize", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::NodeSize>()},
    {"PointData", nullptr, dfr_Element, dcr_Copy, DorvField<&R::Point>(), dww_ChangedParts},
    {"NodeState", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::NodeState>()},
};
// clang-format on

} // namespace

const DorvFieldTable<R>& R::Fields()
{
    static const DorvFieldTable<R> table("DorvNodeClass", nodeFields);
    return table;
}

DorvNodeClass::DorvNodeClass(DorvCreateKey key, DorvObjectClass* parent) : Declared(key, parent)
{}

DorvNodeClass::~DorvNodeClass() = default;

// -------------------- Properties --------------------

void DorvNodeClass::Setbase(double value)
{
    if (std::fabs(value - data_.Base) <= sameTolerance) {
        return;
    }
    data_.Base = value;
    SetModified();
}

void DorvNodeClass::SetNodeSize(double value)
{
    if (std::fabs(value - data_.NodeSize) <= sameTolerance) {
        return;
    }
    data_.NodeSize = value;
    SetToRedraw();
}

void DorvNodeClass::SetnodeState(NodeStateTypeSet value)
{
    if (value == data_.NodeState) {
        return;
    }
    data_.NodeState = value;
    SetToRedraw();
}

void DorvNodeClass::SetX(float value)
{
    if (value == data_.Point.X) {
        return;
    }
    data_.Point.X = value;
    SetModified();
    SetToCalculate();
}

void DorvNodeClass::SetY(float value)
{
    if (value == data_.Point.Y) {
        return;
    }
    data_.Point.Y = value;
    SetModified();
    SetToCalculate();
}

void DorvNodeClass::SetZ(float value)
{
    if (value == data_.Point.Z) {
        return;
    }
    data_.Point.Z = value;
    SetModified();
    SetToCalculate();
}

void DorvNodeClass::Setpoint(const TPoint3D& point)
{
    SetX(point.X);
    SetY(point.Y);
    SetZ(point.Z);
}

// -------------------- Operations --------------------

void DorvNodeClass::Translate(const TPoint3D& v)
{
    SetX(data_.Point.X + v.X);
    SetY(data_.Point.Y + v.Y);
    SetZ(data_.Point.Z + v.Z);
}

void DorvNodeClass::ResetToBasePosition()
{
    data_.Point = TPoint3D{static_cast<float>(data_.Base), 0, 0};
}

void DorvNodeClass::RotateZOrigin(const TPoint3D& origin, double angle)
{
    const double dx = data_.Point.X - origin.X;
    const double dy = data_.Point.Y - origin.Y;
    const double cosA = CosDeg(angle);
    const double sinA = SinDeg(angle);
    SetX(static_cast<float>(origin.X + dx * cosA - dy * sinA));
    SetY(static_cast<float>(origin.Y + dx * sinA + dy * cosA));
}

void DorvNodeClass::RotateZOriginConstX(const TPoint3D& origin, double angle)
{
    SetY(static_cast<float>(origin.Y + TanDeg(angle) * (data_.Point.X - origin.X)));
}

// -------------------- Extents --------------------

TDorvVolumeF DorvNodeClass::GetboundingVolume() const
{
    TDorvVolumeF volume = DorvSelectableObjectClass::GetboundingVolume();
    const float x = static_cast<float>(data_.Point.X * metresPerMillimetre);
    const float y = static_cast<float>(data_.Point.Y * metresPerMillimetre);
    const float z = static_cast<float>(data_.Point.Z * metresPerMillimetre);
    volume.Top = std::max(volume.Top, y);
    volume.Bottom = std::min(volume.Bottom, y);
    volume.Right = std::max(volume.Right, x);
    volume.Left = std::min(volume.Left, x);
    volume.Front = std::max(volume.Front, z);
    volume.Back = std::min(volume.Back, z);
    return volume;
}

TPointF DorvNodeClass::GetPlanePoint(const DorvDrawingPlaneClass* plane) const
{
    if (!plane) {
        return {data_.Point.X, data_.Point.Y};
    }
    return plane->GlobalToLocal(data_.Point);
}

TDorvRectF DorvNodeClass::GetBoundingRectOnPlane(const DorvDrawingPlaneClass* plane) const
{
    TDorvRectF rect = GetEmptyBoundingRect();
    ExtendRectByPoint(rect, GetPlanePoint(plane));
    return rect;
}

// -------------------- Colours --------------------

TColor DorvNodeClass::GetNodeColor(const DorvSystemDataClass& systemData) const
{
    return Getselected() ? systemData.GetselectedColor() : MarkerColor;
}

TColor DorvNodeClass::GetDrawColor(const DorvSystemDataClass& systemData) const
{
    if (Getselected()) {
        return systemData.GetselectedColor();
    }
    switch (data_.NodeState) {
    case nst_INode:
        return INodeColor;
    case nst_JNode:
        return JNodeColor;
    case nst_None:
        break;
    }
    return 0;
}

TColor DorvNodeClass::GetFaceColor(const DorvSystemDataClass& systemData, const DorvFaceClass* /*face*/) const
{
    return Getselected() ? systemData.GetselectedColor() : MarkerColor;
}

void DorvNodeClass::GetNumberFont(const DorvSystemDataClass& systemData, QFont& font) const
{
    if (const auto* systemFont = dynamic_cast<const DorvFontClass*>(systemData.GetOwned(sdo_systemFont))) {
        systemFont->PasteDataTo(font);
    }
}

// -------------------- Faces and 3D --------------------

bool DorvNodeClass::CalculateDrawingFaces()
{
    DorvSelectableObjectClass::CalculateDrawingFaces();
    const double radiusMm = data_.NodeSize * 1000;
    for (const auto& triangle : octahedronFaces) {
        DorvFaceClass* face = CreateAndAddFace();
        for (int corner = 0; corner <= 3; ++corner) {
            const TPoint3D& vertex = octahedronVertices[static_cast<size_t>(triangle[corner % 3] - 1)];
            face->CreateAndAddFacePoint(ScalePoint3D(vertex, radiusMm));
        }
    }
    return true;
}

bool DorvNodeClass::CalculateAllFaces()
{
    const bool result = DorvSelectableObjectClass::CalculateAllFaces();
    for (DorvObjectClass* item : GetdrawingFaces()) {
        auto* source = static_cast<DorvFaceClass*>(item);
        if (!IsSolidFace(*source)) {
            continue;
        }
        auto copy = DorvCreate<DorvFaceClass>(this);
        source->PastePropertiesTo(*copy, false);
        copy->ScalePoints(metresPerMillimetre);
        allFaces().Add(std::move(copy));
    }
    return result;
}

void DorvNodeClass::ApplyGLTranslation()
{
    DorvSelectableObjectClass::ApplyGLTranslation();
    glTranslated(data_.Point.X * metresPerMillimetre, data_.Point.Y * metresPerMillimetre,
                 data_.Point.Z * metresPerMillimetre);
}

void DorvNodeClass::BuildOpenGL(TDorvOpenGLBase& view, const DorvSystemDataClass& systemData)
{
    if (!GetShowNode(systemData)) {
        return;
    }
    glLoadName(static_cast<GLuint>(GetGLListName()));
    SetNodeSize(view.GetRealSizeByPoint(systemData.GetnodeSize() / 2));
    DorvSelectableObjectClass::BuildOpenGL(view, systemData);
    if (!GetShowNodeNumber(systemData)) {
        return;
    }
    const QString text = QStringLiteral("  %1").arg(Getnumber());
    const double height = systemData.GetlabelSize() * view.GetDotSize() * GetNumberSize(systemData) / 8;
    GLSetColor(GetNumberColor(systemData));
    QFont font;
    GetNumberFont(systemData, font);
    glEnable(GL_POLYGON_SMOOTH);
    glListBase(1000);
    glFrontFace(GL_CW);
    glPushMatrix();
    glTranslated(data_.Point.X * metresPerMillimetre, data_.Point.Y * metresPerMillimetre,
                 data_.Point.Z * metresPerMillimetre + data_.NodeSize + height);
    view.DrawString(text, &font, height);
    glPopMatrix();
    glFrontFace(GL_CCW);
    glListBase(0);
    glDisable(GL_POLYGON_SMOOTH);
}

// -------------------- Plane drawing --------------------

void DorvNodeClass::DrawOnPlanePT(DorvPaintSurface& box, const DorvSystemDataClass& systemData,
                                  const DorvDrawingPlaneClass* plane)
{
    QPainter* canvas = box.canvas();
    if (canvas) {
        canvas->save();
    }
    const TPointF p = GetPlanePoint(plane);
    double radius = 0;
    box.CanvasToWorldDistanceX(markerRadiusPixels, radius);
    // One device pixel (the print scale's worth) upwards; the y distance of the surface runs down.
    double pixelDown = 0;
    box.CanvasToWorldDistanceY(std::round(systemData.GetpixelsPerInch()), pixelDown);
    const double pixelUp = -pixelDown;
    const bool toPrinter = systemData.GetprintToPrinter();
    const QColor color = ColorToQColor(GetDrawColor(systemData));
    if (canvas) {
        canvas->setPen(QPen(color, 1, Qt::SolidLine));
        SetCanvasPenWidth(canvas, 1, toPrinter);
    }
    const int32_t supportType = GetSupportType();
    if (supportType != noSupport) {
        if (canvas) {
            canvas->setBrush(QBrush(color, Qt::NoBrush));
        }
        const auto circle = CircleFace(p, radius);
        DrawFaceOutlineWithClick(box, *circle, Getnumber(), GetClickListIndex());
        std::vector<TPointF> outline;
        for (int i = 1; i <= circle->GetnumberOfFacePoints(); ++i) {
            const TPoint3D& point = circle->GetFacePoint(i)->Getpoint();
            outline.push_back({point.X, point.Y});
        }
        box.DPolygon(outline);
    } else {
        SetCanvasPenWidth(canvas, 2, toPrinter);
        DrawFaceOutlineWithClick(box, *CircleFace(p, radius - pixelUp), Getnumber(), GetClickListIndex());
    }
    if (supportType == basePlateSupport) {
        DrawWorldRectangle(box, nullptr, p.X - radius, p.Y - radius - pixelUp, p.X + radius + pixelUp,
                           p.Y - radius - pixelUp - radius / 2);
    }
    if (canvas) {
        QPen textPen = canvas->pen();
        textPen.setColor(Qt::black);
        canvas->setPen(textPen);
    }
    const TPointF numberAt{static_cast<float>(p.X + GetlabelHorizontalOffset() + radius),
                           static_cast<float>(p.Y + GetlabelVerticalOffset() - radius / 2)};
    DrawRotatedLabel(box, numberAt, QString::number(Getnumber()), 0, lp_AfterPoint, -1, -1, nullptr);
    if (canvas) {
        canvas->restore();
    }
}

void ExtendRectByPoint(TDorvRectF& rect, TPointF point)
{
    rect.Left = std::min(rect.Left, point.X);
    rect.Right = std::max(rect.Right, point.X);
    rect.Top = std::max(rect.Top, point.Y);
    rect.Bottom = std::min(rect.Bottom, point.Y);
}

// -------------------- List --------------------

void DorvNodeListClass::SetItem(int index, std::unique_ptr<DorvNodeClass> node)
{
    if (index >= count()) {
        Add(std::move(node));
        return;
    }
    Delete(index + 1);
    Insert(index + 1, std::move(node));
}
