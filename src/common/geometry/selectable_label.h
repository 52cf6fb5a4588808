#pragma once

// DorvSelectableLabelClass: the label of a selectable object, with its own font and offsets, drawn on a
// drawing plane at the place and angle its owner gives. The owner is the nearest selectable object above
// the label; it supplies the caption, the position along the label's line, the alignment and the number
// the label's click polygon carries.

#include "common/core/geometry_types.h"
#include "common/core/object.h"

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

    void Transfer(DorvRecordIo& io);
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

class DorvSelectableLabelClass : public DorvObjectClass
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
    // The inherited test, or the font changed, or an offset is not zero.
    bool GethasChanged() const override;
    void CreateOwnedObjects() override;
    // The font's snapshot always comes first.
    void SaveObjects(DorvStream& stream) override;
    void RestoreIt(DorvObjectClass* parent, DorvStream& stream) override;
    void SaveIt(DorvStream& stream) override;
    // HorizontalOffset and VerticalOffset, each only when non-zero.
    void SaveXMLAttributes(DorvXmlAttributes& attributes) override;
    // The font, only when it differs from its defaults.
    void SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress) override;
    void RestoreAttribute(const QString& name, const QString& value) override;
    // A font replaces the label font; anything else goes to the inherited operation.
    void RestoreObject(std::unique_ptr<DorvObjectClass> object) override;

    // --- New operations ---

    // The click list the label's text is registered in; -1: none.
    virtual int32_t GetLabelClickListIndex() const { return -1; }
    virtual bool GetcanEditLabelFont() const { return true; }
    // Draws the owner's caption on the plane in the label font; nothing without an owner, without a
    // canvas or for a blank caption. The canvas font and pen are as before afterwards.
    virtual void DrawOnPlane(DorvPaintSurface& box, const DorvSystemDataClass& systemData,
                             const DorvDrawingPlaneClass* plane, DorvCADDataClass* cadData);

private:
    void SetOffset(int32_t DorvSelectableLabelSaveDataType::*field, int32_t value);

    DorvSelectableLabelSaveDataType data_;
    std::unique_ptr<DorvFontClass> font_;
};
