#include "materials/concrete_outline_size.h"

#include "common/core/geometry_math.h"
#include "common/core/number_format.h"
#include "materials/built_up_section.h"
#include "materials/material_outline.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using Loop = std::vector<TPointI>;

// The holes whose own loops are closed, placed in the outline's coordinates; an open hole has no inside.
std::vector<Loop> ClosedHoleLoops(const MaterialOutlineClass& outline)
{
    std::vector<Loop> loops;
    for (int i = 1; i <= outline.GetnumberOfHoles(); ++i) {
        const MaterialHoleOutlineClass* hole = outline.GetHole(i);
        if (hole->CommonOutlineClass::Validate(QString(), false)) {
            loops.push_back(hole->PlacedLoopPoints());
        }
    }
    return loops;
}

std::unique_ptr<DorvSectionFaceClass> SectionFace(const Loop& loop)
{
    auto face = DorvCreate<DorvSectionFaceClass>(nullptr);
    for (const TPointI point : loop) {
        face->CreateAndAddFacePoint({static_cast<float>(point.X), static_cast<float>(point.Y), 0});
    }
    face->RecalculateProperties();
    return face;
}

void AddLoopToFace(DorvFaceClass& face, const Loop& loop, bool holePoints)
{
    for (const TPointI point : loop) {
        face.CreateAndAddFacePoint({static_cast<float>(point.X), static_cast<float>(point.Y), 0})
            ->SetisHole(holePoints);
    }
}

} // namespace

ConcreteMaterialUserDefinedOutlineSizeClass::~ConcreteMaterialUserDefinedOutlineSizeClass() = default;

const DorvOwnedParts<ConcreteMaterialUserDefinedOutlineSizeClass>&
ConcreteMaterialUserDefinedOutlineSizeClass::Parts()
{
    using C = ConcreteMaterialUserDefinedOutlineSizeClass;
    static constexpr DorvOwnedPart<C> parts[] = {
        DorvOwnedSlot<&C::outline_>("outline", dow_Always, true, dop_Child, don_Always),
    };
    static constexpr DorvOwnedParts<C> table(parts, dpl_BeforeBase);
    return table;
}

void ConcreteMaterialUserDefinedOutlineSizeClass::CreateLists()
{
    Declared::CreateLists();
    SetOwned(outline_, DorvCreate<MaterialOutlineClass>(this));
}

void ConcreteMaterialUserDefinedOutlineSizeClass::FixUp()
{
    Declared::FixUp();
    outline_->FixUp();
}

void ConcreteMaterialUserDefinedOutlineSizeClass::RenumberComponents()
{
    Declared::RenumberComponents();
    outline_->RenumberComponents();
}

void ConcreteMaterialUserDefinedOutlineSizeClass::SetToRedraw()
{
    if (!GetmodifySelf()) {
        return;
    }
    Declared::SetToRedraw();
    SetmodifySelf(false);
    outline_->SetToRedraw();
    SetmodifySelf(true);
}

TDorvRectF ConcreteMaterialUserDefinedOutlineSizeClass::GetboundingRect() const
{
    return outline_->GetboundingRect();
}

ConcreteMaterialUserDefinedOutlineSizeClass::NetArea
ConcreteMaterialUserDefinedOutlineSizeClass::GetNetArea() const
{
    const std::unique_ptr<DorvSectionFaceClass> main = SectionFace(outline_->LoopPoints());
    double area = main->GetCSA();
    double momentX = main->GetCSA() * main->GetCax();
    double momentY = main->GetCSA() * main->GetCay();
    for (const Loop& loop : ClosedHoleLoops(*outline_)) {
        const std::unique_ptr<DorvSectionFaceClass> hole = SectionFace(loop);
        area -= hole->GetCSA();
        momentX -= hole->GetCSA() * hole->GetCax();
        momentY -= hole->GetCSA() * hole->GetCay();
    }
    if (std::abs(area) < DorvSectionFaceClass::NoAreaLimit) {
        return {area, main->GetCax(), main->GetCay()};
    }
    return {area, momentX / area, momentY / area};
}

double ConcreteMaterialUserDefinedOutlineSizeClass::GetSectionArea() const
{
    return GetNetArea().area;
}

TPoint3D ConcreteMaterialUserDefinedOutlineSizeClass::GetCentroid() const
{
    const NetArea net = GetNetArea();
    return {static_cast<float>(net.centroidX), static_cast<float>(net.centroidY), 0};
}

void ConcreteMaterialUserDefinedOutlineSizeClass::AddOutlineFaces()
{
    if (outline_->GetnumberOfNodes() <= 2) {
        return;
    }
    const Loop loop = outline_->LoopPoints();
    AddLoopToFace(CreateOutlineFace(fct_For2D), loop, false);
    std::vector<Loop> holes;
    for (int i = 1; i <= outline_->GetnumberOfHoles(); ++i) {
        holes.push_back(outline_->GetHole(i)->PlacedLoopPoints());
        AddLoopToFace(CreateOutlineFace(fct_For2DHole), holes.back(), false);
    }
    DorvFaceClass& solid = CreateOutlineFace(fct_For3D);
    AddLoopToFace(solid, loop, false);
    for (Loop& hole : holes) {
        std::ranges::reverse(hole);
        auto face = DorvCreate<DorvFaceClass>(nullptr);
        AddLoopToFace(*face, hole, true);
        solid.MergeOnClosestPoints(*face);
    }
}

bool ConcreteMaterialUserDefinedOutlineSizeClass::ValidateInput(QStringList* messages) const
{
    const bool valid = Declared::ValidateInput(messages);
    if (GettypeOfConcrete() == ct_UDO && !outline_->Validate(QString(), false)) {
        if (messages) {
            messages->append(QStringLiteral("Material outline is not valid."));
        }
        return false;
    }
    return valid;
}

int ConcreteMaterialUserDefinedOutlineSizeClass::CellSize(double extent)
{
    return std::max(MinimumCellSize, static_cast<int>(std::trunc(extent / CellsAcross)));
}

bool ConcreteMaterialUserDefinedOutlineSizeClass::RecalculateProperties()
{
    const TDorvRectF rect = outline_->GetboundingRect();
    const int cellWidth = CellSize(rect.Right - rect.Left);
    const int cellHeight = CellSize(rect.Top - rect.Bottom);
    const Loop loop = outline_->LoopPoints();
    const std::vector<Loop> holes = ClosedHoleLoops(*outline_);
    const auto solidAt = [&](TPointI point) {
        return PointInPolygon(point, loop) &&
               std::ranges::none_of(holes, [&](const Loop& hole) { return PointInPolygon(point, hole); });
    };

    const auto section = DorvCreate<DorvBuilUpSectionClass>(nullptr);
    const double ymod = Getymod();
    section->Setymod(ymod);
    const double x0 = RoundHalfEven(rect.Left);
    const double y0 = RoundHalfEven(rect.Bottom);
    const auto testX = [&](int column) { return RoundHalfEven(x0 + column * cellWidth + cellWidth / 2.0); };
    // Column 0 and row 0 are always tested; the last row tested is the first whose centres reach the top.
    for (int row = 0;; ++row) {
        const double cellY = y0 + row * cellHeight;
        const double testY = RoundHalfEven(cellY + cellHeight / 2.0);
        for (int column = 0; column == 0 || testX(column) < rect.Right; ++column) {
            const TPointI point{static_cast<int32_t>(testX(column)), static_cast<int32_t>(testY)};
            if (!solidAt(point)) {
                continue;
            }
            DorvBuilUpElementClass* cell = section->CreateAndAddBuilUpElement();
            cell->SetX(x0 + column * cellWidth);
            cell->SetY(cellY);
            cell->Setwidth(cellWidth);
            cell->Setdepth(cellHeight);
            cell->Setymod(ymod);
        }
        if (testY >= rect.Top) {
            break;
        }
    }
    section->RecalculateProperties();
    SetIxx(section->GetIxx());
    SetZxx(section->GetZxx());
    SetSxx(section->GetSxx());
    SetRxx(section->GetRxx());
    SetCx(section->GetCx());
    SetIyy(section->GetIyy());
    SetZyy(section->GetZyy());
    SetSyy(section->GetSyy());
    SetRyy(section->GetRyy());
    SetCy(section->GetCy());
    Setcsa(section->GetCSA());
    return true;
}
