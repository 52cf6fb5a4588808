#include "common/geometry/selectable_label.h"

#include "common/core/dorv_stream.h"
#include "common/core/geometry_math.h"
#include "common/core/save_record.h"
#include "common/core/xml_values.h"
#include "common/core/xml_writer.h"
#include "common/geometry/paint_surface.h"
#include "common/geometry/report_text.h"
#include "common/geometry/rotated_text.h"
#include "common/geometry/selectable_object.h"
#include "common/settings/settings_elements.h"
#include "common/settings/settings_record.h"

#include <QPainter>
#include <QPen>

#include <array>

namespace {

// Text on a line pointing left (90 < angle <= 270) is turned half round.
bool ReadsBackwards(double angle)
{
    return angle > 90 && angle <= 270;
}

// The canvas font and pen as they were, put back when the drawing ends, also when it throws.
class CanvasFontKeeper
{
public:
    explicit CanvasFontKeeper(DorvPaintSurface& box)
        : box_(box), canvasFont_(box.canvas()->font()), surfaceFont_(box.Font()), pen_(box.canvas()->pen())
    {}
    ~CanvasFontKeeper()
    {
        box_.SetFont(surfaceFont_);
        box_.canvas()->setFont(canvasFont_);
        box_.canvas()->setPen(pen_);
    }
    CanvasFontKeeper(const CanvasFontKeeper&) = delete;
    CanvasFontKeeper& operator=(const CanvasFontKeeper&) = delete;

private:
    DorvPaintSurface& box_;
    QFont canvasFont_;
    QFont surfaceFont_;
    QPen pen_;
};

} // namespace

TLabelPlaneAnchor PlaceLabelOnPlane(TPointF origin, double angle, double position, double rise,
                                    TPointI offset)
{
    const bool backwards = ReadsBackwards(angle);
    const TPoint3D centre{origin.X, origin.Y, 0};
    const TPoint3D anchor{static_cast<float>(origin.X + position),
                          static_cast<float>(backwards ? origin.Y : origin.Y + rise), 0};
    const TPoint3D turned = RotatePointXY(centre, anchor, angle);
    return {TPointF{static_cast<float>(turned.X + offset.X), static_cast<float>(turned.Y + offset.Y)},
            backwards ? angle + 180 : angle};
}

// -------------------- Save record --------------------

namespace {

using Label = DorvSelectableLabelSaveDataType;

constexpr std::array<DorvFieldRow<Label>, 2> labelFields{{
    {"HorizontalOffset", nullptr, dfr_File, dcr_Keep, DorvField<&Label::HorizontalOffset>(), dww_NotDefault},
    {"VerticalOffset", nullptr, dfr_File, dcr_Keep, DorvField<&Label::VerticalOffset>(), dww_NotDefault},
}};

} // namespace

const DorvFieldTable<Label>& DorvSelectableLabelSaveDataType::Fields()
{
    static const DorvFieldTable<Label> table("DorvSelectableLabelClass", labelFields);
    return table;
}

const DorvOwnedParts<DorvSelectableLabelClass>& DorvSelectableLabelClass::Parts()
{
    static constexpr DorvOwnedPart<DorvSelectableLabelClass> parts[] = {
        DorvOwnedSlot<&DorvSelectableLabelClass::font_>("font", dow_WhenChanged, false),
    };
    static constexpr DorvOwnedParts<DorvSelectableLabelClass> table(parts);
    return table;
}

// -------------------- Lifetime --------------------

DorvSelectableLabelClass::DorvSelectableLabelClass(DorvCreateKey key, DorvObjectClass* parent)
    : Declared(key, parent)
{}

DorvSelectableLabelClass::~DorvSelectableLabelClass() = default;

void DorvSelectableLabelClass::CreateOwnedObjects()
{
    Declared::CreateOwnedObjects();
    font_ = DorvCreate<DorvFontClass>(this);
}

void DorvSelectableLabelClass::SetOffset(int32_t DorvSelectableLabelSaveDataType::*field, int32_t value)
{
    if (data_.*field != value) {
        data_.*field = value;
        SetModified();
    }
}

void DorvSelectableLabelClass::SethorizontalOffset(int32_t value)
{
    SetOffset(&DorvSelectableLabelSaveDataType::HorizontalOffset, value);
}

void DorvSelectableLabelClass::SetverticalOffset(int32_t value)
{
    SetOffset(&DorvSelectableLabelSaveDataType::VerticalOffset, value);
}

// -------------------- Snapshots --------------------

// -------------------- XML --------------------

// -------------------- Drawing --------------------

void DorvSelectableLabelClass::DrawOnPlane(DorvPaintSurface& box, const DorvSystemDataClass& systemData,
                                           const DorvDrawingPlaneClass* plane, DorvCADDataClass* cadData)
{
    const auto* owner = GetParent<DorvSelectableObjectClass>();
    if (!owner || !box.canvas()) {
        return;
    }
    const QString caption = owner->GetlabelCaption().trimmed();
    if (caption.isEmpty()) {
        return;
    }
    QPainter& canvas = *box.canvas();
    const CanvasFontKeeper keeper(box);
    const double angle = owner->GetLabelAngleOnPlane(plane);
    QFont font = canvas.font();
    font_->PasteDataTo(font);
    box.SetFont(font);
    const TPointF origin = owner->GetLabelOriginOnPlane(plane);

    // The anchor is a world point with or without CAD data (the label turns it into the CAD data's pixels),
    // so the rise is a world height in both cases.
    const double heightPixels = CanvasTextHeight(canvas, QStringLiteral("H")) + canvas.pen().width();
    double rise = 0;
    box.CanvasToWorldDistanceY(heightPixels, rise);
    rise = -rise;
    const TLabelPlaneAnchor placement =
        PlaceLabelOnPlane(origin, angle, owner->GetlabelPosition(), rise,
                          TPointI{data_.HorizontalOffset, data_.VerticalOffset});
    QPen pen = canvas.pen();
    pen.setColor(ColorToQColor(Getselected() ? systemData.GetselectedColor() : font_->Getcolor()));
    canvas.setPen(pen);
    DrawRotatedLabel(box, placement.Anchor, caption, placement.TextAngle, owner->GetlabelAlignment(),
                     owner->Getnumber(), GetLabelClickListIndex(), cadData);
}
