#include "common/geometry/solid_line.h"

#include "common/core/dorv_stream.h"
#include "common/core/save_record.h"
#include "common/geometry/face.h"
#include "common/geometry/world_primitives.h"
#include "common/settings/settings_record.h"

#include <GL/gl.h>

namespace {

constexpr int32_t circleStepDegrees = 10;
constexpr double toMetres = 0.001;

bool IsSolidFace(const DorvFaceClass& face)
{
    return face.GetfaceType() == fct_For3D || face.GetfaceType() == fct_For23D;
}

// A copy of a drawing face under `owner`, turned square to the x axis. The drawing face itself is left
// as it is: it stays the object's 2D outline.
std::unique_ptr<DorvFaceClass> TurnedCopy(const DorvFaceClass& face, DorvObjectClass* owner)
{
    auto copy = DorvCreate<DorvFaceClass>(owner);
    const_cast<DorvFaceClass&>(face).PastePropertiesTo(*copy, false);
    copy->RotateY(-90);
    return copy;
}

// A copy of `face` moved along x by `offset` (mm) and scaled to metres.
std::unique_ptr<DorvFaceClass> CapAt(const DorvFaceClass& face, DorvObjectClass* owner, double offset)
{
    auto cap = DorvCreate<DorvFaceClass>(owner);
    const_cast<DorvFaceClass&>(face).PastePropertiesTo(*cap, false);
    cap->Translate(TPoint3D{static_cast<float>(offset), 0, 0});
    cap->ScalePoints(toMetres);
    return cap;
}

const TPoint3D& PointOf(const DorvFaceClass& face, int index)
{
    return face.GetFacePoint(index)->Getpoint();
}

} // namespace

void AddCircleFace(DorvSelectableObjectClass& object, int32_t diameter)
{
    DorvFaceClass* face = object.CreateAndAddFace();
    AddArcPointsToFace(*face, false, false, 0, 0, 0, 360, diameter / 2.0, false, circleStepDegrees);
}

// -------------------- Arrow --------------------

namespace {

using ArrowRecord = DorvArrowSaveDataType;
using LineRecord = DorvSolidLineSaveDataType;

// Arrows and solid lines are parts of the 3D view, kept in snapshots only.
constexpr DorvFieldRow<ArrowRecord> arrowFields[] = {
    {"Diameter", nullptr, dfr_RunTime, dcr_Keep, DorvField<&ArrowRecord::Diameter>()},
    {"Length", nullptr, dfr_RunTime, dcr_Keep, DorvField<&ArrowRecord::Length>()},
    {"Symbol", nullptr, dfr_RunTime, dcr_Keep, DorvField<&ArrowRecord::Symbol, ArrowRecord::SymbolLength>()},
};

constexpr DorvFieldRow<LineRecord> solidLineFields[] = {
    {"Length", nullptr, dfr_RunTime, dcr_Keep, DorvField<&LineRecord::Length>()},
    {"Diameter", nullptr, dfr_RunTime, dcr_Keep, DorvField<&LineRecord::Diameter>()},
    {"LineType", nullptr, dfr_RunTime, dcr_Keep, DorvField<&LineRecord::LineType>()},
    {"Origin", nullptr, dfr_RunTime, dcr_Keep, DorvField<&LineRecord::Origin>()},
    {"Angles", nullptr, dfr_RunTime, dcr_Keep, DorvField<&LineRecord::Angles>()},
};

} // namespace

const DorvFieldTable<ArrowRecord>& ArrowRecord::Fields()
{
    static const DorvFieldTable<ArrowRecord> table("DorvArrowClass", arrowFields);
    return table;
}

const DorvFieldTable<LineRecord>& LineRecord::Fields()
{
    static const DorvFieldTable<LineRecord> table("DorvSolidLineClass", solidLineFields);
    return table;
}

void DorvArrowClass::MarkChanged()
{
    SetModified();
    SetToRedraw();
}

void DorvArrowClass::Setdiameter(int32_t diameter)
{
    if (diameter != data_.Diameter) {
        data_.Diameter = diameter;
        MarkChanged();
    }
}

void DorvArrowClass::Setlength(int32_t length)
{
    if (length != data_.Length) {
        data_.Length = length;
        MarkChanged();
    }
}

void DorvArrowClass::Setsymbol(const QString& symbol)
{
    const QString cut = symbol.left(DorvArrowSaveDataType::SymbolLength);
    if (cut != data_.Symbol) {
        data_.Symbol = cut;
        MarkChanged();
    }
}

bool DorvArrowClass::CalculateDrawingFaces()
{
    DorvSelectableObjectClass::CalculateDrawingFaces();
    AddCircleFace(*this, data_.Diameter);
    return true;
}

bool DorvArrowClass::CalculateAllFaces()
{
    DorvSelectableObjectClass::CalculateAllFaces();
    const TPoint3D apex{static_cast<float>(data_.Length * toMetres), 0, 0};
    for (const DorvObjectClass* item : GetdrawingFaces()) {
        const auto* face = static_cast<const DorvFaceClass*>(item);
        if (!IsSolidFace(*face) || face->Getdummy()) {
            continue;
        }
        std::unique_ptr<DorvFaceClass> base = CapAt(*TurnedCopy(*face, this), this, 0);
        for (int i = 1; i < base->GetnumberOfFacePoints(); ++i) {
            auto side = DorvCreate<DorvFaceClass>(this);
            side->SetfaceMaterialType(face->GetfaceMaterialType());
            side->CreateAndAddFacePoint(PointOf(*base, i + 1));
            side->CreateAndAddFacePoint(PointOf(*base, i));
            side->CreateAndAddFacePoint(apex);
            allFaces().Add(std::move(side));
        }
        allFaces().Add(std::move(base));
    }
    return true;
}

TColor DorvArrowClass::GetFaceColor(const DorvSystemDataClass& /*systemData*/,
                                    const DorvFaceClass* /*face*/) const
{
    return Getcolor();
}

// -------------------- Solid line --------------------

DorvSolidLineClass::DorvSolidLineClass(DorvCreateKey key, DorvObjectClass* parent) : Declared(key, parent)
{}

DorvSolidLineClass::~DorvSolidLineClass() = default;

void DorvSolidLineClass::MarkChanged()
{
    SetModified();
    SetToRedraw();
}

void DorvSolidLineClass::Setlength(int32_t length)
{
    if (length != data_.Length) {
        data_.Length = length;
        MarkChanged();
    }
}

void DorvSolidLineClass::Setdiameter(int32_t diameter)
{
    if (diameter == data_.Diameter) {
        return;
    }
    data_.Diameter = diameter;
    MarkChanged();
    arrow_->Setdiameter(2 * diameter);
    arrow_->Setlength(2 * diameter);
}

void DorvSolidLineClass::SetlineType(SolidLineTypeSet lineType)
{
    if (lineType != data_.LineType) {
        data_.LineType = lineType;
        MarkChanged();
    }
}

void DorvSolidLineClass::Setcolor(TColor color)
{
    if (color == Getcolor()) {
        return;
    }
    DorvSelectableObjectClass::Setcolor(color);
    SetToRedraw();
    arrow_->Setcolor(color);
}

void DorvSolidLineClass::CreateOwnedObjects()
{
    DorvSelectableObjectClass::CreateOwnedObjects();
    // A restore keeps the arrow it has until the snapshot's own replaces it.
    if (!arrow_) {
        arrow_ = DorvCreate<DorvArrowClass>(nullptr);
        arrow_->Setcolor(DefaultColor);
    }
}

const DorvOwnedParts<DorvSolidLineClass>& DorvSolidLineClass::Parts()
{
    // The head is the line's part, not a child in its model tree; snapshots keep it, files do not.
    static constexpr DorvOwnedPart<DorvSolidLineClass> parts[] = {
        DorvOwnedSlot<&DorvSolidLineClass::arrow_>("arrow", dow_SnapshotOnly, false, dop_Unparented),
    };
    static constexpr DorvOwnedParts<DorvSolidLineClass> table(parts);
    return table;
}

void DorvSolidLineClass::SetToRedraw()
{
    if (GetmodifySelf()) {
        DorvSelectableObjectClass::SetToRedraw();
    }
    if (arrow_) {
        arrow_->SetToRedraw();
    }
}

bool DorvSolidLineClass::CalculateDrawingFaces()
{
    DorvSelectableObjectClass::CalculateDrawingFaces();
    AddCircleFace(*this, data_.Diameter);
    return true;
}

int32_t DorvSolidLineClass::StartHeadLength() const
{
    const bool head = data_.LineType == slt_LeftArrow || data_.LineType == slt_TwoArrows;
    return head ? arrow_->Getlength() : 0;
}

int32_t DorvSolidLineClass::EndHeadLength() const
{
    const bool head = data_.LineType == slt_RightArrow || data_.LineType == slt_TwoArrows;
    return head ? arrow_->Getlength() : 0;
}

bool DorvSolidLineClass::CalculateAllFaces()
{
    DorvSelectableObjectClass::CalculateAllFaces();
    const int32_t startHead = StartHeadLength();
    const int32_t endHead = EndHeadLength();
    if (startHead + endHead >= data_.Length) {
        return true;
    }
    for (const DorvObjectClass* item : GetdrawingFaces()) {
        const auto* face = static_cast<const DorvFaceClass*>(item);
        if (!IsSolidFace(*face) || face->Getdummy()) {
            continue;
        }
        const std::unique_ptr<DorvFaceClass> section = TurnedCopy(*face, this);
        std::unique_ptr<DorvFaceClass> startCap = CapAt(*section, this, startHead);
        std::unique_ptr<DorvFaceClass> endCap = CapAt(*section, this, data_.Length - endHead);
        for (int i = 1; i < section->GetnumberOfFacePoints(); ++i) {
            auto side = DorvCreate<DorvFaceClass>(this);
            side->SetfaceMaterialType(face->GetfaceMaterialType());
            side->CreateAndAddFacePoint(PointOf(*startCap, i + 1));
            side->CreateAndAddFacePoint(PointOf(*startCap, i));
            side->CreateAndAddFacePoint(PointOf(*endCap, i));
            side->CreateAndAddFacePoint(PointOf(*endCap, i + 1));
            allFaces().Add(std::move(side));
        }
        // The far cap faces outwards.
        endCap->ReversePointsOrder();
        allFaces().Add(std::move(startCap));
        allFaces().Add(std::move(endCap));
    }
    return true;
}

TColor DorvSolidLineClass::GetFaceColor(const DorvSystemDataClass& systemData,
                                        const DorvFaceClass* /*face*/) const
{
    return Getselected() ? systemData.GetselectedColor() : Getcolor();
}

void DorvSolidLineClass::ResetOpenGL()
{
    DorvSelectableObjectClass::ResetOpenGL();
    arrow_->ResetOpenGL();
}

void DorvSolidLineClass::BuildOpenGL(TDorvOpenGLBase& view, const DorvSystemDataClass& systemData)
{
    glPushMatrix();
    glTranslated(data_.Origin.X * toMetres, data_.Origin.Y * toMetres, data_.Origin.Z * toMetres);
    glRotated(data_.Angles.Y, 0, 1, 0);
    glRotated(data_.Angles.Z, 0, 0, 1);
    glRotated(data_.Angles.X, 1, 0, 0);
    DorvSelectableObjectClass::BuildOpenGL(view, systemData);
    const int32_t head = arrow_->Getlength();
    if (data_.LineType == slt_LeftArrow || data_.LineType == slt_TwoArrows) {
        // The cone turned back, its tip at the start.
        glPushMatrix();
        glTranslated(head * toMetres, 0, 0);
        glRotated(180, 0, 1, 0);
        arrow_->BuildOpenGL(view, systemData);
        glPopMatrix();
    }
    if (data_.LineType == slt_RightArrow || data_.LineType == slt_TwoArrows) {
        glPushMatrix();
        glTranslated((data_.Length - head) * toMetres, 0, 0);
        arrow_->BuildOpenGL(view, systemData);
        glPopMatrix();
    }
    glPopMatrix();
}
