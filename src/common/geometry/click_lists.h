#pragma once

// Hit testing on the 2D drawings. While an object draws itself into a paint box it registers the pixel
// outline of what it drew as a click polygon, with its ID, in one of the paint box's numbered click lists.
// A mouse press is resolved against these polygons: the highest list first, and inside a list the polygon
// added last first, so that what lies on top is found before what lies below it. The lists are emptied at
// the start of every repaint, so they always describe the picture on the screen.
//
// Every item keeps the pixel box outside which it can never be hit; a list keeps those boxes side by side
// so that a press passes over the many items far from it without touching them.

#include "common/core/geometry_types.h"

#include <QtCore/qnamespace.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class QObject;

// Something on the drawing that a press can hit.
class ClickClass
{
public:
    ClickClass() = default;
    virtual ~ClickClass() = default;
    ClickClass(const ClickClass&) = delete;
    ClickClass& operator=(const ClickClass&) = delete;

    // Chosen by the registering object; as a rule its number in its owner's list.
    int32_t ID = 0;

    virtual bool Clicked(int32_t x, int32_t y) const = 0;
    // The pixels [Left, Right) x [Top, Bottom) outside which Clicked is never true. An item that cannot
    // say gives the whole coordinate range and is always asked.
    virtual TDorvRect ClickBounds() const;
};

// A polygon in pixels of the paint box's control, tested by the even-odd rule with a ray to the right:
// a point on a left or top edge (the edge's smaller y) is inside, on a right or bottom edge outside, and a
// polygon of one or two points, or of no area, contains no point.
class ClickPolyClass : public ClickClass
{
public:
    // Copies the points; raises EDorvException when there are none.
    explicit ClickPolyClass(std::span<const TPointI> points);
    ClickPolyClass(std::span<const TPointI> points, int32_t id);

    static std::unique_ptr<ClickPolyClass> Create(std::span<const TPointI> points);
    static std::unique_ptr<ClickPolyClass> CreateID(std::span<const TPointI> points, int32_t id);

    // Fixed once made, so that the box a list keeps for the polygon stays true.
    const std::vector<TPointI> pts;
    const int32_t pointCount;

    bool Clicked(int32_t x, int32_t y) const override;
    TDorvRect ClickBounds() const override { return bounds_; }

private:
    TDorvRect bounds_;
};

// The click items of one kind of drawn object, addressed from 1; the list owns its items. An empty item
// (none given) keeps its place and is never hit.
class ClickListClass
{
public:
    ClickListClass() = default;
    ClickListClass(const ClickListClass&) = delete;
    ClickListClass& operator=(const ClickListClass&) = delete;

    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    // Takes ownership; returns the item's 1-based index.
    int32_t Add(std::unique_ptr<ClickClass> click);
    // The item at 1-based index i (nullptr for an empty item); raises EListError outside 1..Count.
    ClickClass* GetClick(int32_t i) const;
    // The 1-based index of the item hit at (x, y), the last added first; 0 when none is hit.
    int32_t clicked(int32_t x, int32_t y) const;
    // The ID of the item at a 1-based index, 0 for an empty item; raises EListError outside 1..Count.
    int32_t clickedID(int32_t index) const;
    void Clear();

private:
    // An item's ClickBounds as its corner and unsigned size, so that holding a point takes two compares
    // without branches; an empty box has no width.
    struct ClickBox
    {
        uint32_t Left = 0;
        uint32_t Top = 0;
        uint32_t Width = 0;
        uint32_t Height = 0;

        static ClickBox Of(const ClickClass* click);
        bool Holds(int32_t x, int32_t y) const
        {
            return (static_cast<uint32_t>(x) - Left < Width) & (static_cast<uint32_t>(y) - Top < Height);
        }
    };

    std::vector<std::unique_ptr<ClickClass>> items_;
    // The box of each item, side by side for a quick pass over the list.
    std::vector<ClickBox> boxes_;
};

// Sender, Button, Shift, the list that was hit, the 1-based index of the hit item in it, and the point.
using TClickedEvent = std::function<void(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                                         int32_t listIndex, int32_t clickThing, int32_t X, int32_t Y)>;
using TNothingClickedEvent =
    std::function<void(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift)>;

// Where a press landed: the list and the 1-based item in it, both 0 when nothing was hit.
struct TClickHit
{
    int32_t listIndex = 0;
    int32_t clickThing = 0;
};

// The numbered click lists of a paint box, addressed from 1 by the list index. An entry stays empty until
// something is added to it; a higher list number wins over a lower one whatever was drawn later.
class DorvClickListsClass
{
public:
    DorvClickListsClass() = default;
    DorvClickListsClass(const DorvClickListsClass&) = delete;
    DorvClickListsClass& operator=(const DorvClickListsClass&) = delete;

    // The highest list index: the most entries a pointer list may hold in 32 bits.
    static constexpr int32_t MaxListSize = 268435455;

    // The number of list entries, empty ones included.
    int32_t Count() const { return static_cast<int32_t>(lists_.size()); }
    // The list at `listIndex`, nullptr while it is empty or beyond Count.
    ClickListClass* ClickList(int32_t listIndex) const;

    // Appends the item to list `listIndex`, lengthening the entries and making the list as needed. A list
    // index below 1 means "not clickable": the item is dropped. An index beyond the object lists' largest
    // size raises EListError.
    void ClickListAdd(int32_t listIndex, std::unique_ptr<ClickClass> click);
    // Frees every list and every item in them.
    void ClickListClear();
    // The ID of item `clickThing` of list `listIndex`; raises EListError when there is no such item.
    int32_t ClickedID(int32_t listIndex, int32_t clickThing) const;

    // The item hit at (x, y): the lists from the highest down, the first list that reports a hit.
    TClickHit HitTest(int32_t x, int32_t y) const;
    // Resolves a press: nothing happens for a double click; otherwise OnClicked is raised for a hit and
    // OnNothingClicked when no list was hit (each only when assigned).
    void CheckClicked(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, bool doubleClick,
                      int32_t x, int32_t y) const;

    TClickedEvent OnClicked;
    TNothingClickedEvent OnNothingClicked;

private:
    std::vector<std::unique_ptr<ClickListClass>> lists_;
};
