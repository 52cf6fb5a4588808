#pragma once

// The owning lists the model is built on: the ordered children of an owner, 1-based. A list owns its
// items: taking one makes the list's owner its parent, extracting one clears its parent, and deleting,
// removing or clearing frees it. DorvOwnedList<T> takes only objects of class T (or a subclass);
// DorvOwnedListBase is what every owning list shares, for code that walks or snapshots any list.
// Links to objects that a list does not own are DorvLinkList (object_link.h).

#include "common/core/object.h"
#include "common/core/object_link.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <span>
#include <vector>

class DorvObjectClass;

class DorvOwnedListBase
{
    using Items = std::vector<std::unique_ptr<DorvObjectClass>>;

public:
    // `owner` becomes the parent of every item taken; nullptr for a free-standing list.
    explicit DorvOwnedListBase(DorvObjectClass* owner) : owner_(owner) {}
    ~DorvOwnedListBase();
    DorvOwnedListBase(const DorvOwnedListBase&) = delete;
    DorvOwnedListBase& operator=(const DorvOwnedListBase&) = delete;

    DorvObjectClass* owner() const { return owner_; }
    int count() const { return static_cast<int>(items_.size()); }
    bool isEmpty() const { return items_.empty(); }

    // 1-based; raises EListError outside 1..count.
    DorvObjectClass* GetItem(int index) const;
    // Frees the item at a 1-based position.
    void Delete(int index);
    // Frees the first occurrence of `item`; returns its former 1-based position, or -1.
    int Remove(const DorvObjectClass* item);
    // Takes the first occurrence of `item` out of the list, without a parent; nullptr when absent.
    std::unique_ptr<DorvObjectClass> Extract(const DorvObjectClass* item);
    // 1-based position of the first occurrence, or -1.
    int IndexOf(const DorvObjectClass* item) const;
    bool Contains(const DorvObjectClass* item) const { return IndexOf(item) > 0; }
    void Clear();
    void Move(int fromIndex, int toIndex);
    void Exchange(int index1, int index2);
    // A stable sort.
    void Sort(const std::function<bool(const DorvObjectClass*, const DorvObjectClass*)>& less);
    // Puts the items in a new order worked out elsewhere: `order[k]` is the 0-based position of the item
    // that goes to position k. Raises EListError, the list unchanged, when `order` is no rearrangement
    // of the positions.
    void Reorder(std::span<const int> order);

    // Sets each item's number to its 1-based position, and its SaveNumber too when asked.
    void RenumberItems(bool renSaveNumber = false) const;

    // Walks the items as T* (the list's class, or DorvObjectClass for any list).
    template <class T>
    using Iterator = DorvItemIterator<T, Items::const_iterator>;

    Iterator<DorvObjectClass> begin() const { return Iterator<DorvObjectClass>(items_.begin()); }
    Iterator<DorvObjectClass> end() const { return Iterator<DorvObjectClass>(items_.end()); }

protected:
    // Appends with ownership; returns the 1-based position.
    int AddObject(std::unique_ptr<DorvObjectClass> item);
    void InsertObject(int index, std::unique_ptr<DorvObjectClass> item);
    const Items& items() const { return items_; }

private:
    void checkIndex(int index, int upper) const;
    void Adopt(DorvObjectClass& item) const;

    DorvObjectClass* owner_;
    Items items_;
};

// An owning list whose items are all of class T: only a T (or a subclass) can be added.
template <class T>
class DorvOwnedList : public DorvOwnedListBase
{
public:
    using DorvOwnedListBase::DorvOwnedListBase;

    T* GetItem(int index) const { return static_cast<T*>(DorvOwnedListBase::GetItem(index)); }
    int Add(std::unique_ptr<T> item) { return AddObject(std::move(item)); }
    void Insert(int index, std::unique_ptr<T> item) { InsertObject(index, std::move(item)); }
    std::unique_ptr<T> Extract(const T* item)
    {
        return std::unique_ptr<T>(static_cast<T*>(DorvOwnedListBase::Extract(item).release()));
    }
    // Takes `object` when it is of class T, leaving `object` empty; false (and `object` kept) otherwise.
    // For objects rebuilt from a file or a snapshot, whose class is known only when they are read.
    bool TakeIfOfClass(std::unique_ptr<DorvObjectClass>& object)
    {
        if (!DorvCast<T>(object.get())) {
            return false;
        }
        Add(std::unique_ptr<T>(static_cast<T*>(object.release())));
        return true;
    }

    Iterator<T> begin() const { return Iterator<T>(items().begin()); }
    Iterator<T> end() const { return Iterator<T>(items().end()); }
};

// True when an object of class U can be added to the list type L (checked at compile time).
template <class L, class U>
concept DorvCanAdd = requires(L& list, std::unique_ptr<U> item)
{
    list.Add(std::move(item));
};
