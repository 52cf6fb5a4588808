#include "common/geometry/coordinate_system.h"

#include "common/core/dorv_stream.h"
#include "common/core/geometry_math.h"
#include "common/core/number_format.h"
#include "common/core/save_record.h"
#include "common/core/xml_values.h"
#include "common/core/xml_writer.h"
#include "common/geometry/gl_draw.h"
#include "common/geometry/gl_view_base.h"
#include "common/geometry/solid_line.h"

#include <GL/gl.h>

#include <cmath>

namespace {

constexpr double alignmentTolerance = 1e-6;
constexpr double toMetres = 0.001;
// Below this a normal gives the plane no direction.
constexpr double shortestNormal = 1e-6;

struct AxisLineDefault
{
    TColor colour;
    const char* symbol;
};

// The x, y and z lines: red, blue and teal arrows.
constexpr AxisLineDefault axisLineDefaults[] = {
    {0x0000FF, "x"},
    {0xFF0000, "y"},
    {0x808000, "z"},
};

bool AlignmentChanged(const TPoint3D& a, const TPoint3D& b)
{
    return !SamePoint3D(a, b, alignmentTolerance);
}

TPoint3D Combination(const TPoint3D& a, double ka, const TPoint3D& b, double kb, const TPoint3D& c, double kc,
                     const TPoint3D& offset)
{
    return Point3D(a.X * ka + b.X * kb + c.X * kc + offset.X, a.Y * ka + b.Y * kb + c.Y * kc + offset.Y,
                   a.Z * ka + b.Z * kb + c.Z * kc + offset.Z);
}

} // namespace

namespace {

using R = DorvCoordinateSystemSaveDataType;
using S = DorvCoordinateSystemClass;

// The file holds the two alignments; a paste sets all but the drawing switch through the setters.
// clang-format off
constexpr DorvFieldRow<R> coordinateSystemFields[] = {
    {"Diameter", nullptr, dfr_RunTime, dcr_Setter, DorvField<&R::Diameter>(), dww_Always, DorvPasteBy<S, &S::Setdiameter, &R::Diameter>()},
    {"CentreLines", nullptr, dfr_RunTime, dcr_Setter, DorvField<&R::CentreLines>(), dww_Always, DorvPasteBy<S, &S::SetcentreLines, &R::CentreLines>()},
    {"XAxisAlignment", nullptr, dfr_Element, dcr_Setter, DorvField<&R::XAxisAlignment>(), dww_Always, DorvPasteBy<S, &S::SetxAxisAlignment, &R::XAxisAlignment>()},
    {"YAxisAlignment", nullptr, dfr_Element, dcr_Setter, DorvField<&R::YAxisAlignment>(), dww_Always, DorvPasteBy<S, &S::SetyAxisAlignment, &R::YAxisAlignment>()},
    {"DrawAsCoordinateSystem", nullptr, dfr_RunTime, dcr_Copy, DorvField<&R::DrawAsCoordinateSystem>()},
};
// clang-format on

} // namespace

const DorvFieldTable<R>& R::Fields()
{
    static const DorvFieldTable<R> table("DorvCoordinateSystemClass", coordinateSystemFields);
    return table;
}

DorvCoordinateSystemClass::DorvCoordinateSystemClass(DorvCreateKey key, DorvObjectClass* parent)
    : Declared(key, parent)
{}

DorvCoordinateSystemClass::~DorvCoordinateSystemClass() = default;

void DorvCoordinateSystemClass::CreateOwnedObjects()
{
    Declared::CreateOwnedObjects();
    // A restore keeps the lines it has until the snapshot's own replace them.
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i]) {
            continue;
        }
        lines_[i] = DorvCreate<DorvSolidLineClass>(nullptr);
        lines_[i]->SetlineType(slt_RightArrow);
        lines_[i]->Setcolor(axisLineDefaults[i].colour);
        lines_[i]->Getarrow().Setsymbol(QString::fromLatin1(axisLineDefaults[i].symbol));
    }
}

void DorvCoordinateSystemClass::AfterCreate()
{
    Declared::AfterCreate();
    Setnormal({1, 0, 0});
    // A coordinate system is derived from its owner's data: its changes are not the owner's.
    SetmodifyParent(false);
}

// -------------------- Axes --------------------

void DorvCoordinateSystemClass::RecalculatePlane()
{
    Declared::RecalculatePlane();
    const TPoint3D actualOrigin = ProjectToPlane(Getorigin());
    const TPoint3D alignedPoint = ProjectToPlane(AddPoint3D(Getorigin(), data_.YAxisAlignment));
    // Without a normal every point is its own foot, so the plane gives no z axis either.
    if (SamePoint3D(alignedPoint, actualOrigin, alignmentTolerance) ||
        VectorLength3D(Getnormal()) < shortestNormal) {
        throw InvalidPlaneException(QString::fromLatin1(InvalidYAxisText));
    }
    Axes axes;
    axes.actualOrigin = actualOrigin;
    axes.uy = NormalizePoint3D(SubtractPoint3D(alignedPoint, actualOrigin));
    axes.uz = NormalizePoint3D(Getnormal());
    axes.ux = CrossProduct3D(axes.uy, axes.uz);
    axes.dotX = DotProduct3D(axes.ux, actualOrigin);
    axes.dotY = DotProduct3D(axes.uy, actualOrigin);
    axes.dotZ = DotProduct3D(axes.uz, actualOrigin);
    axes_ = axes;
    Setcalculated(true);
}

const DorvCoordinateSystemClass::Axes& DorvCoordinateSystemClass::CurrentAxes() const
{
    // The axes are a cache of the plane: a const conversion may bring them up to date.
    const_cast<DorvCoordinateSystemClass*>(this)->RecalculateIfNeeded();
    return axes_;
}

TPointF DorvCoordinateSystemClass::GlobalToLocal(const TPoint3D& point) const
{
    const Axes& axes = CurrentAxes();
    return TPointF{static_cast<float>(DotProduct3D(axes.ux, point) - axes.dotX),
                   static_cast<float>(DotProduct3D(axes.uy, point) - axes.dotY)};
}

TPoint3D DorvCoordinateSystemClass::LocalToGlobal(const TPoint3D& local) const
{
    const Axes& axes = CurrentAxes();
    return Combination(axes.ux, local.X, axes.uy, local.Y, axes.uz, local.Z, axes.actualOrigin);
}

TPoint3D DorvCoordinateSystemClass::LocalToGlobal(TPointF local) const
{
    return LocalToGlobal(TPoint3D{local.X, local.Y, 0});
}

TPoint3D DorvCoordinateSystemClass::GetunitXVector() const
{
    return CurrentAxes().ux;
}

TPoint3D DorvCoordinateSystemClass::GetunitYVector() const
{
    return CurrentAxes().uy;
}

TPoint3D DorvCoordinateSystemClass::GetunitZVector() const
{
    return CurrentAxes().uz;
}

TPoint3D DorvCoordinateSystemClass::GetactualOrigin() const
{
    return CurrentAxes().actualOrigin;
}

// -------------------- Properties --------------------

void DorvCoordinateSystemClass::MarkChanged()
{
    SetModified();
    SetToRedraw();
}

DorvSolidLineClass& DorvCoordinateSystemClass::GetaxisLine(int index) const
{
    return *lines_.at(static_cast<size_t>(index));
}

void DorvCoordinateSystemClass::Setdiameter(int32_t diameter)
{
    if (diameter == data_.Diameter) {
        return;
    }
    data_.Diameter = diameter;
    for (const auto& line : lines_) {
        line->Setdiameter(diameter);
    }
    MarkChanged();
}

void DorvCoordinateSystemClass::SetcentreLines(bool centreLines)
{
    if (centreLines != data_.CentreLines) {
        data_.CentreLines = centreLines;
        MarkChanged();
    }
}

int32_t DorvCoordinateSystemClass::GetlengthX() const
{
    return lines_[0]->Getlength();
}

int32_t DorvCoordinateSystemClass::GetlengthY() const
{
    return lines_[1]->Getlength();
}

int32_t DorvCoordinateSystemClass::GetlengthZ() const
{
    return lines_[2]->Getlength();
}

void DorvCoordinateSystemClass::SetlengthX(int32_t length)
{
    if (length != GetlengthX()) {
        lines_[0]->Setlength(length);
        MarkChanged();
    }
}

void DorvCoordinateSystemClass::SetlengthY(int32_t length)
{
    if (length != GetlengthY()) {
        lines_[1]->Setlength(length);
        MarkChanged();
    }
}

void DorvCoordinateSystemClass::SetlengthZ(int32_t length)
{
    if (length != GetlengthZ()) {
        lines_[2]->Setlength(length);
        MarkChanged();
    }
}

void DorvCoordinateSystemClass::SetxAxisAlignment(const TPoint3D& alignment)
{
    if (!AlignmentChanged(alignment, data_.XAxisAlignment)) {
        return;
    }
    data_.XAxisAlignment = alignment;
    MarkToRecalculate();
    SetToRedraw();
    SetModified();
}

void DorvCoordinateSystemClass::SetyAxisAlignment(const TPoint3D& alignment)
{
    if (!AlignmentChanged(alignment, data_.YAxisAlignment)) {
        return;
    }
    data_.YAxisAlignment = alignment;
    MarkToRecalculate();
    SetToRedraw();
}

// -------------------- Update protocol --------------------

void DorvCoordinateSystemClass::SetToRedraw()
{
    if (!GetmodifySelf()) {
        return;
    }
    Declared::SetToRedraw();
    for (const auto& line : lines_) {
        if (line) {
            line->SetToRedraw();
        }
    }
    SetToCalculate();
}

void DorvCoordinateSystemClass::ResetOpenGL()
{
    Declared::ResetOpenGL();
    for (const auto& line : lines_) {
        line->ResetOpenGL();
    }
}

// -------------------- Persistence --------------------

void DorvCoordinateSystemClass::SaveObjects(DorvStream& stream)
{
    for (const auto& line : lines_) {
        line->SaveIt(stream);
    }
    Declared::SaveObjects(stream);
}

void DorvCoordinateSystemClass::RestoreIt(DorvObjectClass* parent, DorvStream& stream)
{
    restoreCounter_ = 0;
    Declared::RestoreIt(parent, stream);
}

void DorvCoordinateSystemClass::RestoreObject(std::unique_ptr<DorvObjectClass> object)
{
    auto* line = dynamic_cast<DorvSolidLineClass*>(object.get());
    if (line && restoreCounter_ < static_cast<int>(lines_.size())) {
        object.release();
        SetOwnedUnparented(lines_[static_cast<size_t>(restoreCounter_++)],
                           std::unique_ptr<DorvSolidLineClass>(line));
        return;
    }
    Declared::RestoreObject(std::move(object));
}

void DorvCoordinateSystemClass::RestoreRecord(const QString& recordName, bool firstAttr, const QString& name,
                                              const QString& value)
{
    if (RestoreFieldRecord(recordName, name, value)) {
        MarkToRecalculate();
        return;
    }
    DorvPlaneClass::RestoreRecord(recordName, firstAttr, name, value);
}

// -------------------- 3D view --------------------

void DorvCoordinateSystemClass::BuildOpenGL(TDorvOpenGLBase& view, const DorvSystemDataClass& systemData)
{
    glLoadName(GetGLListName());
    if (!data_.DrawAsCoordinateSystem) {
        Declared::BuildOpenGL(view, systemData);
        return;
    }
    // The bars keep a constant width on the screen; a view change is no change of the model.
    const bool modifySelf = GetmodifySelf();
    SetmodifySelf(false);
    Setdiameter(static_cast<int32_t>(RoundHalfEven(2000 * view.GetDotSize())));
    SetmodifySelf(modifySelf);

    const TPoint3D& origin = Getorigin();
    glPushMatrix();
    glTranslated(origin.X * toMetres, origin.Y * toMetres, origin.Z * toMetres);
    const TPoint3D directions[] = {GetunitXVector(), GetunitYVector(), GetunitZVector()};
    for (size_t i = 0; i < lines_.size(); ++i) {
        DorvSolidLineClass& line = *lines_[i];
        glPushMatrix();
        if (data_.CentreLines) {
            // Back by half the length along the line, so that the line is centred on the origin.
            const double back = -line.Getlength() / 2000.0;
            glTranslated(directions[i].X * back, directions[i].Y * back, directions[i].Z * back);
        }
        line.Setangles(DirectionAnglesGL(TPoint3D{}, directions[i]));
        line.BuildOpenGL(view, systemData);
        glPopMatrix();
    }
    glPopMatrix();
    DrawAxisLabels(view);
}

void DorvCoordinateSystemClass::DrawAxisLabels(TDorvOpenGLBase& view)
{
    const double size = 8 * view.GetDotSize();
    const TPoint3D& origin = Getorigin();
    const TPoint3D directions[] = {GetunitXVector(), GetunitYVector(), GetunitZVector()};
    GLSetColor(0);
    glEnable(GL_POLYGON_SMOOTH);
    glFrontFace(GL_CW);
    for (size_t i = 0; i < lines_.size(); ++i) {
        const double divisor = data_.CentreLines ? 2000.0 : 1000.0;
        const double distance = lines_[i]->Getlength() / divisor + size;
        glPushMatrix();
        glTranslated(origin.X * toMetres + directions[i].X * distance,
                     origin.Y * toMetres + directions[i].Y * distance,
                     origin.Z * toMetres + directions[i].Z * distance);
        view.DrawString(lines_[i]->Getarrow().Getsymbol(), nullptr, size);
        glPopMatrix();
    }
    glFrontFace(GL_CCW);
    glDisable(GL_POLYGON_SMOOTH);
}
