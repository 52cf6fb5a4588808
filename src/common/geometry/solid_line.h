#pragma once

// Round bars with arrow heads for the 3D view: DorvArrowClass is a cone along its local x axis, its
// base circle at x = 0 and its tip at x = Length, with a symbol that names it; DorvSolidLineClass is a
// bar of its diameter along its local x axis, placed by its origin and three turning angles, with an
// arrow head at either end or both. The line owns one arrow and draws it at each end that carries a
// head. Lengths are millimetres; the faces sent to the view are in metres.

#include "common/core/declared_fields.h"
#include "common/core/geometry_types.h"
#include "common/core/owned_parts.h"
#include "common/core/view_types.h"
#include "common/geometry/selectable_object.h"

#include <QString>

#include <cstdint>
#include <memory>

struct DorvArrowSaveDataType
{
    static constexpr int SymbolLength = 30;

    int32_t Diameter = 0;
    int32_t Length = 0;
    QString Symbol;

    static const DorvFieldTable<DorvArrowSaveDataType>& Fields();
};

class DorvArrowClass : public DorvDeclaredFields<DorvSelectableObjectClass, DorvArrowSaveDataType>
{
public:
    using Declared::Declared;

    int32_t Getdiameter() const { return data_.Diameter; }
    int32_t Getlength() const { return data_.Length; }
    const QString& Getsymbol() const { return data_.Symbol; }
    // Each setter stores a changed value (the symbol cut to 30 characters) and marks the arrow modified
    // and to redraw.
    void Setdiameter(int32_t diameter);
    void Setlength(int32_t length);
    void Setsymbol(const QString& symbol);

    // The base circle of the cone in its own plane.
    bool CalculateDrawingFaces() override;
    // The base turned square to the x axis and one triangle from each base edge to the tip.
    bool CalculateAllFaces() override;
    // An arrow is drawn in its own colour, selected or not.
    TColor GetFaceColor(const DorvSystemDataClass& systemData, const DorvFaceClass* face) const override;

private:
    void MarkChanged();
};

struct DorvSolidLineSaveDataType
{
    int32_t Length = 0;
    int32_t Diameter = 0;
    SolidLineTypeSet LineType = slt_Single;
    TPoint3D Origin;
    // Degrees about x, y and z.
    TPoint3D Angles;

    static const DorvFieldTable<DorvSolidLineSaveDataType>& Fields();
};

class DorvSolidLineClass
    : public DorvDeclaredFields<DorvSelectableObjectClass, DorvSolidLineSaveDataType, DorvSolidLineClass>
{
public:
    DorvSolidLineClass(DorvCreateKey key, DorvObjectClass* parent);
    ~DorvSolidLineClass() override;

    int32_t Getlength() const { return data_.Length; }
    void Setlength(int32_t length);
    int32_t Getdiameter() const { return data_.Diameter; }
    // A changed diameter also makes the heads twice as wide and as long as they are wide.
    virtual void Setdiameter(int32_t diameter);
    SolidLineTypeSet GetlineType() const { return data_.LineType; }
    void SetlineType(SolidLineTypeSet lineType);
    // Where and how the bar is placed; read when it is drawn, so setting them marks nothing.
    const TPoint3D& Getorigin() const { return data_.Origin; }
    void Setorigin(const TPoint3D& origin) { data_.Origin = origin; }
    const TPoint3D& Getangles() const { return data_.Angles; }
    void Setangles(const TPoint3D& angles) { data_.Angles = angles; }
    DorvArrowClass& Getarrow() const { return *arrow_; }

    // A changed colour is the arrow's too.
    void Setcolor(TColor color) override;
    void CreateOwnedObjects() override;
    void SetToRedraw() override;
    // The cross-section circle of the bar.
    bool CalculateDrawingFaces() override;
    // The bar between the heads: two end caps and the side faces between them; nothing when the heads
    // take the whole length.
    bool CalculateAllFaces() override;
    TColor GetFaceColor(const DorvSystemDataClass& systemData, const DorvFaceClass* face) const override;
    void ResetOpenGL() override;
    // The bar and its heads, moved to the origin and turned by the angles (y, then z, then x).
    void BuildOpenGL(TDorvOpenGLBase& view, const DorvSystemDataClass& systemData) override;

    // The length of the head at the start (left) or the end (right): the arrow's length where the type
    // carries a head there, else 0.
    int32_t StartHeadLength() const;
    int32_t EndHeadLength() const;

private:
    friend Declared;
    static const DorvOwnedParts<DorvSolidLineClass>& Parts();
    void MarkChanged();

    std::unique_ptr<DorvArrowClass> arrow_;
};

// The cross-section circle of radius diameter / 2 every 10 degrees, as one new face of `object`.
void AddCircleFace(DorvSelectableObjectClass& object, int32_t diameter);
