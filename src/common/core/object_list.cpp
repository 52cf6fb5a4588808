#include "common/core/object_list.h"

#include "base/dorv_exception.h"
#include "common/core/object.h"

#include <algorithm>
#include <cassert>

QString ListIndexErrorText()
{
    return QStringLiteral("List index out of range error");
}

namespace {
const QString IndexError = ListIndexErrorText();
const QString ClassError = QStringLiteral("Adding object of incorrect class to list");
} // namespace

DorvObjectListClass::~DorvObjectListClass()
{
    Clear();
}

void DorvObjectListClass::checkIndex(int index, int upper) const
{
    if (index < 1 || index > upper) {
        throw EListError(IndexError);
    }
}

void DorvObjectListClass::release(DorvObjectClass* item) const
{
    if (ownsObjects_) {
        std::unique_ptr<DorvObjectClass> freed(item);
    }
}

DorvObjectClass* DorvObjectListClass::GetItem(int index) const
{
    checkIndex(index, count());
    return items_[static_cast<size_t>(index - 1)];
}

int DorvObjectListClass::Add(std::unique_ptr<DorvObjectClass> item)
{
    assert(ownsObjects_);
    items_.push_back(item.release());
    return count();
}

int DorvObjectListClass::AddLink(DorvObjectClass* item)
{
    assert(!ownsObjects_);
    items_.push_back(item);
    return count();
}

void DorvObjectListClass::Insert(int index, std::unique_ptr<DorvObjectClass> item)
{
    assert(ownsObjects_);
    checkIndex(index, count() + 1);
    items_.insert(items_.begin() + (index - 1), item.release());
}

void DorvObjectListClass::InsertLink(int index, DorvObjectClass* item)
{
    assert(!ownsObjects_);
    checkIndex(index, count() + 1);
    items_.insert(items_.begin() + (index - 1), item);
}

void DorvObjectListClass::Delete(int index)
{
    checkIndex(index, count());
    DorvObjectClass* item = items_[static_cast<size_t>(index - 1)];
    items_.erase(items_.begin() + (index - 1));
    release(item);
}

int DorvObjectListClass::Remove(DorvObjectClass* item)
{
    const int index = IndexOf(item);
    if (index > 0) {
        Delete(index);
    }
    return index;
}

std::unique_ptr<DorvObjectClass> DorvObjectListClass::Extract(DorvObjectClass* item)
{
    assert(ownsObjects_);
    const int index = IndexOf(item);
    if (index < 0) {
        return nullptr;
    }
    items_.erase(items_.begin() + (index - 1));
    return std::unique_ptr<DorvObjectClass>(item);
}

int DorvObjectListClass::IndexOf(const DorvObjectClass* item) const
{
    const auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin()) + 1;
}

void DorvObjectListClass::Clear()
{
    // Detach first: an item's destructor must not see itself still listed.
    std::vector<DorvObjectClass*> items;
    items.swap(items_);
    for (DorvObjectClass* item : items) {
        release(item);
    }
}

void DorvObjectListClass::Move(int fromIndex, int toIndex)
{
    checkIndex(fromIndex, count());
    checkIndex(toIndex, count());
    DorvObjectClass* item = items_[static_cast<size_t>(fromIndex - 1)];
    items_.erase(items_.begin() + (fromIndex - 1));
    items_.insert(items_.begin() + (toIndex - 1), item);
}

void DorvObjectListClass::Exchange(int index1, int index2)
{
    checkIndex(index1, count());
    checkIndex(index2, count());
    std::swap(items_[static_cast<size_t>(index1 - 1)], items_[static_cast<size_t>(index2 - 1)]);
}

void DorvObjectListClass::Sort(
    const std::function<bool(const DorvObjectClass*, const DorvObjectClass*)>& less)
{
    std::stable_sort(items_.begin(), items_.end(), less);
}

void DorvObjectListClass::RenumberItems(bool renSaveNumber) const
{
    int32_t position = 0;
    for (DorvObjectClass* item : items_) {
        ++position;
        item->Setnumber(position);
        if (renSaveNumber) {
            item->SetsaveNumber(position);
        }
    }
}

// ---------------------------------------------------------------------------------------------------

ObjectListClass::~ObjectListClass()
{
    Clear();
}

void ObjectListClass::checkIndex(int32_t index) const
{
    if (index < 1 || index > count_) {
        throw EListError(IndexError);
    }
}

void ObjectListClass::checkClass(const DorvObjectClass* item) const
{
    if (item && FClass && !FClass->isInstance(item)) {
        throw EListError(ClassError);
    }
}

void ObjectListClass::release(DorvObjectClass* item) const
{
    if (ownsObjects_) {
        std::unique_ptr<DorvObjectClass> freed(item);
    }
}

void ObjectListClass::grow()
{
    int32_t delta = 4;
    if (capacity_ > 64) {
        delta = capacity_ / 4;
    } else if (capacity_ > 8) {
        delta = 16;
    }
    SetCapacity(capacity_ + delta);
}

int32_t ObjectListClass::Add(DorvObjectClass* item)
{
    checkClass(item);
    if (count_ == capacity_) {
        grow();
    }
    items_[static_cast<size_t>(count_)] = item;
    return ++count_;
}

DorvObjectClass* ObjectListClass::Get(int32_t index) const
{
    checkIndex(index);
    return items_[static_cast<size_t>(index - 1)];
}

void ObjectListClass::Put(int32_t index, DorvObjectClass* item)
{
    checkIndex(index);
    checkClass(item);
    DorvObjectClass*& slot = items_[static_cast<size_t>(index - 1)];
    if (slot != item) {
        release(slot);
    }
    slot = item;
}

void ObjectListClass::Delete(int32_t index)
{
    checkIndex(index);
    DorvObjectClass* item = items_[static_cast<size_t>(index - 1)];
    std::copy(items_.get() + index, items_.get() + count_, items_.get() + index - 1);
    --count_;
    items_[static_cast<size_t>(count_)] = nullptr;
    release(item);
}

int32_t ObjectListClass::IndexOf(const DorvObjectClass* item) const
{
    for (int32_t i = 0; i < count_; ++i) {
        if (items_[static_cast<size_t>(i)] == item) {
            return i + 1;
        }
    }
    return -1;
}

int32_t ObjectListClass::Remove(DorvObjectClass* item)
{
    const int32_t index = IndexOf(item);
    if (index < 0) {
        return -1;
    }
    std::copy(items_.get() + index, items_.get() + count_, items_.get() + index - 1);
    --count_;
    items_[static_cast<size_t>(count_)] = nullptr;
    return index;
}

void ObjectListClass::Clear()
{
    SetCount(0);
    SetCapacity(0);
}

void ObjectListClass::SetCapacity(int32_t capacity)
{
    if (capacity < count_ || capacity > MaxListSize) {
        throw EListError(IndexError);
    }
    if (capacity == capacity_) {
        return;
    }
    std::unique_ptr<DorvObjectClass*[]> items(
        capacity > 0 ? new DorvObjectClass*[static_cast<size_t>(capacity)]() : nullptr);
    std::copy(items_.get(), items_.get() + count_, items.get());
    items_ = std::move(items);
    capacity_ = capacity;
}

void ObjectListClass::SetCount(int32_t count)
{
    if (count < 0 || count > MaxListSize) {
        throw EListError(IndexError);
    }
    if (count > capacity_) {
        SetCapacity(count);
    }
    // Positions beyond the count always hold nil, so growing needs no fill.
    while (count_ > count) {
        --count_;
        DorvObjectClass* item = items_[static_cast<size_t>(count_)];
        items_[static_cast<size_t>(count_)] = nullptr;
        release(item);
    }
    count_ = count;
}
