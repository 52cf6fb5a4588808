#pragma once

// DorvSelectableLabelClass: the label of a selectable object, with its own font and offsets, drawn on a
// drawing plane at the place and angle its owner gives. The owner is the nearest selectable object above
// the label; it supplies the caption, the position along the label's line, the alignment and the number
// the label's click polygon carries.

#include "common/core/declared_fields.h"
#include "common/core/field_table.h"
#include "common/core/geometry_types.h"
#include "common/core/object.h"
#include "common/core/owned_parts.h"

#include <cstdint>
#include <memory>

class DorvCADDataClass;
class DorvDrawingPlaneClass;
class DorvFontClass;
class DorvPaintSurface;
class DorvSystemDataClass;

struct DorvSelectableLabelSaveDataType
{
    static constexpr int32_t Size = 12;

    // World units along the plane's x and y.
    int32_t HorizontalOffset = 0;
    int32_t VerticalOffset = 0;

    static const DorvFieldTable<DorvSelectableLabelSaveDataType>& Fields();
};

// Where a label's text goes on its plane and at which angle it is drawn.
struct TLabelPlaneAnchor
{
    TPointF Anchor;
    double TextAngle = 0;
};

// The placement of a label whose line leaves `origin` at `angle` degrees: the anchor lies `position`
// along the line, raised by `rise` (the text height, positive upwards) when the text reads along the line
// (angle <= 90 or > 270), turned about the origin by the angle, then moved by the offset. Text on a line
// pointing left (90 < angle <= 270) is turned half round so that it never reads upside down.
TLabelPlaneAnchor PlaceLabelOnPlane(TPointF origin, double angle, double position, double rise,
                                    TPointI offset);

// HorizontalOffset and VerticalOffset are written only when non-zero, the font only when it differs from
// its defaults; its snapshot always comes first. A paste copies nothing of the label's own.
class DorvSelectableLabelClass
    : public DorvDeclaredFields<DorvObjectClass, DorvSelectableLabelSaveDataType, DorvSelectableLabelClass>
{
public:
    DorvSelectableLabelClass(DorvCreateKey key, DorvObjectClass* parent);
    ~DorvSelectableLabelClass() override;

    DorvFontClass* GetlabelFont() const { return font_.get(); }
    int32_t GethorizontalOffset() const { return data_.HorizontalOffset; }
    void SethorizontalOffset(int32_t value);
    int32_t GetverticalOffset() const { return data_.VerticalOffset; }
    void SetverticalOffset(int32_t value);

    // --- Overrides of the object ---

    TColor GetDefaultColor() const override { return 0; }
    void CreateOwnedObjects() override;

    // --- New operations ---

    // The click list the label's text is registered in; -1: none.
    virtual int32_t GetLabelClickListIndex() const { return -1; }
    virtual bool GetcanEditLabelFont() const { return true; }
    // Draws the owner's caption on the plane in the label font; nothing without an owner, without a
    // canvas or for a blank caption. The canvas font and pen are as before afterwards.
    virtual void DrawOnPlane(DorvPaintSurface& box, const DorvSystemDataClass& systemData,
                             const DorvDrawingPlaneClass* plane, DorvCADDataClass* cadData);

private:
    friend Declared;
    static const DorvOwnedParts<DorvSelectableLabelClass>& Parts();
    void SetOffset(int32_t DorvSelectableLabelSaveDataType::*field, int32_t value);

    std::unique_ptr<DorvFontClass> font_;
};
