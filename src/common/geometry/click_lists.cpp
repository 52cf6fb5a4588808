#include "common/geometry/click_lists.h"

#include "base/dorv_exception.h"
#include "common/core/geometry_math.h"
#include "common/core/object_list.h"

#include <algorithm>
#include <limits>

namespace {

// The object lists' own index error, so that callers catch one kind of error for both.
const QString IndexError = ListIndexErrorText();
const QString NoPointsError = QStringLiteral("polygon with no points???  clicked() will explode");

bool InBounds(const TDorvRect& bounds, int32_t x, int32_t y)
{
    return bounds.Left <= x && x < bounds.Right && bounds.Top <= y && y < bounds.Bottom;
}

// A point at the largest x or y of a polygon is never inside it (the crossing must lie strictly to its
// right; the edge that holds the largest y does not own it), so the box is half-open at those sides. A
// polygon of fewer than three points has no inside and gets the empty box.
TDorvRect PolygonBounds(std::span<const TPointI> points)
{
    if (points.size() < 3) {
        return {};
    }
    const auto [minX, maxX] = std::ranges::minmax_element(points, {}, [](const TPointI& p) { return p.X; });
    const auto [minY, maxY] = std::ranges::minmax_element(points, {}, [](const TPointI& p) { return p.Y; });
    return TDorvRect::Create(minX->X, minY->Y, maxX->X, maxY->Y);
}

std::vector<TPointI> CheckedPoints(std::span<const TPointI> points)
{
    if (points.empty()) {
        throw EDorvException(NoPointsError);
    }
    return {points.begin(), points.end()};
}

void CheckIndex(int32_t index, int32_t count)
{
    if (index < 1 || index > count) {
        throw EListError(IndexError);
    }
}

} // namespace

// --- ClickClass

TDorvRect ClickClass::ClickBounds() const
{
    constexpr int32_t lowest = std::numeric_limits<int32_t>::min();
    constexpr int32_t highest = std::numeric_limits<int32_t>::max();
    return TDorvRect::Create(lowest, lowest, highest, highest);
}

// --- ClickPolyClass

ClickPolyClass::ClickPolyClass(std::span<const TPointI> points)
    : pts(CheckedPoints(points)), pointCount(static_cast<int32_t>(pts.size())), bounds_(PolygonBounds(pts))
{}

ClickPolyClass::ClickPolyClass(std::span<const TPointI> points, int32_t id) : ClickPolyClass(points)
{
    ID = id;
}

std::unique_ptr<ClickPolyClass> ClickPolyClass::Create(std::span<const TPointI> points)
{
    return std::make_unique<ClickPolyClass>(points);
}

std::unique_ptr<ClickPolyClass> ClickPolyClass::CreateID(std::span<const TPointI> points, int32_t id)
{
    return std::make_unique<ClickPolyClass>(points, id);
}

bool ClickPolyClass::Clicked(int32_t x, int32_t y) const
{
    // The crossing test forms its products in double, so outlines far outside the control (a drawing
    // zoomed well in) are tested as exactly as small ones.
    return InBounds(bounds_, x, y) && PointInPolygon({x, y}, pts);
}

// --- ClickListClass

ClickListClass::ClickBox ClickListClass::ClickBox::Of(const ClickClass* click)
{
    if (!click) {
        return {};
    }
    const TDorvRect bounds = click->ClickBounds();
    if (bounds.Right <= bounds.Left || bounds.Bottom <= bounds.Top) {
        return {};
    }
    // Differences taken in unsigned arithmetic hold the full width even for the whole int32 range.
    const auto left = static_cast<uint32_t>(bounds.Left);
    const auto top = static_cast<uint32_t>(bounds.Top);
    return {left, top, static_cast<uint32_t>(bounds.Right) - left,
            static_cast<uint32_t>(bounds.Bottom) - top};
}

int32_t ClickListClass::Add(std::unique_ptr<ClickClass> click)
{
    boxes_.push_back(ClickBox::Of(click.get()));
    items_.push_back(std::move(click));
    return Count();
}

ClickClass* ClickListClass::GetClick(int32_t i) const
{
    CheckIndex(i, Count());
    return items_[static_cast<size_t>(i - 1)].get();
}

int32_t ClickListClass::clicked(int32_t x, int32_t y) const
{
    for (size_t i = items_.size(); i-- > 0;) {
        if (boxes_[i].Holds(x, y) && items_[i] && items_[i]->Clicked(x, y)) {
            return static_cast<int32_t>(i + 1);
        }
    }
    return 0;
}

int32_t ClickListClass::clickedID(int32_t index) const
{
    const ClickClass* click = GetClick(index);
    return click ? click->ID : 0;
}

void ClickListClass::Clear()
{
    items_.clear();
    boxes_.clear();
}

// --- DorvClickListsClass

ClickListClass* DorvClickListsClass::ClickList(int32_t listIndex) const
{
    if (listIndex < 1 || listIndex > Count()) {
        return nullptr;
    }
    return lists_[static_cast<size_t>(listIndex - 1)].get();
}

void DorvClickListsClass::ClickListAdd(int32_t listIndex, std::unique_ptr<ClickClass> click)
{
    if (listIndex < 1) {
        return;
    }
    if (listIndex > MaxListSize) {
        throw EListError(IndexError);
    }
    if (listIndex > Count()) {
        lists_.resize(static_cast<size_t>(listIndex));
    }
    std::unique_ptr<ClickListClass>& list = lists_[static_cast<size_t>(listIndex - 1)];
    if (!list) {
        list = std::make_unique<ClickListClass>();
    }
    list->Add(std::move(click));
}

void DorvClickListsClass::ClickListClear()
{
    lists_.clear();
}

int32_t DorvClickListsClass::ClickedID(int32_t listIndex, int32_t clickThing) const
{
    const ClickListClass* list = ClickList(listIndex);
    if (!list) {
        throw EListError(IndexError);
    }
    return list->clickedID(clickThing);
}

TClickHit DorvClickListsClass::HitTest(int32_t x, int32_t y) const
{
    for (int32_t listIndex = Count(); listIndex >= 1; --listIndex) {
        const ClickListClass* list = ClickList(listIndex);
        if (!list) {
            continue;
        }
        if (const int32_t clickThing = list->clicked(x, y); clickThing != 0) {
            return {listIndex, clickThing};
        }
    }
    return {};
}

void DorvClickListsClass::CheckClicked(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                       bool doubleClick, int32_t x, int32_t y) const
{
    if (doubleClick) {
        return;
    }
    const TClickHit hit = HitTest(x, y);
    if (hit.listIndex != 0) {
        if (OnClicked) {
            OnClicked(sender, button, shift, hit.listIndex, hit.clickThing, x, y);
        }
        return;
    }
    if (OnNothingClicked) {
        OnNothingClicked(sender, button, shift);
    }
}
