#include "common/core/object_list.h"

#include "base/dorv_exception.h"
#include "common/core/object.h"

#include <algorithm>

DorvOwnedListBase::~DorvOwnedListBase()
{
    Clear();
}

void DorvOwnedListBase::checkIndex(int index, int upper) const
{
    if (index < 1 || index > upper) {
        throw EListError(ListIndexErrorText());
    }
}

void DorvOwnedListBase::Adopt(DorvObjectClass& item) const
{
    item.parent_ = owner_;
}

DorvObjectClass* DorvOwnedListBase::GetItem(int index) const
{
    checkIndex(index, count());
    return items_[static_cast<size_t>(index - 1)].get();
}

int DorvOwnedListBase::AddObject(std::unique_ptr<DorvObjectClass> item)
{
    Adopt(*item);
    items_.push_back(std::move(item));
    return count();
}

void DorvOwnedListBase::InsertObject(int index, std::unique_ptr<DorvObjectClass> item)
{
    checkIndex(index, count() + 1);
    Adopt(*item);
    items_.insert(items_.begin() + (index - 1), std::move(item));
}

void DorvOwnedListBase::Delete(int index)
{
    checkIndex(index, count());
    // Out of the list before it is freed: its destructor must not find itself still listed.
    std::unique_ptr<DorvObjectClass> freed = std::move(items_[static_cast<size_t>(index - 1)]);
    items_.erase(items_.begin() + (index - 1));
}

int DorvOwnedListBase::Remove(const DorvObjectClass* item)
{
    const int index = IndexOf(item);
    if (index > 0) {
        Delete(index);
    }
    return index;
}

std::unique_ptr<DorvObjectClass> DorvOwnedListBase::Extract(const DorvObjectClass* item)
{
    const int index = IndexOf(item);
    if (index < 0) {
        return nullptr;
    }
    std::unique_ptr<DorvObjectClass> extracted = std::move(items_[static_cast<size_t>(index - 1)]);
    items_.erase(items_.begin() + (index - 1));
    extracted->parent_ = nullptr;
    return extracted;
}

int DorvOwnedListBase::IndexOf(const DorvObjectClass* item) const
{
    const auto it =
        std::find_if(items_.begin(), items_.end(),
                     [item](const std::unique_ptr<DorvObjectClass>& entry) { return entry.get() == item; });
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin()) + 1;
}

void DorvOwnedListBase::Clear()
{
    // Detach first: an item's destructor must not see itself still listed.
    Items items;
    items.swap(items_);
    items.clear();
}

void DorvOwnedListBase::Move(int fromIndex, int toIndex)
{
    checkIndex(fromIndex, count());
    checkIndex(toIndex, count());
    std::unique_ptr<DorvObjectClass> item = std::move(items_[static_cast<size_t>(fromIndex - 1)]);
    items_.erase(items_.begin() + (fromIndex - 1));
    items_.insert(items_.begin() + (toIndex - 1), std::move(item));
}

void DorvOwnedListBase::Exchange(int index1, int index2)
{
    checkIndex(index1, count());
    checkIndex(index2, count());
    std::swap(items_[static_cast<size_t>(index1 - 1)], items_[static_cast<size_t>(index2 - 1)]);
}

void DorvOwnedListBase::Sort(const std::function<bool(const DorvObjectClass*, const DorvObjectClass*)>& less)
{
    std::stable_sort(items_.begin(), items_.end(),
                     [&less](const std::unique_ptr<DorvObjectClass>& a,
                             const std::unique_ptr<DorvObjectClass>& b) { return less(a.get(), b.get()); });
}

void DorvOwnedListBase::Reorder(std::span<const int> order)
{
    if (order.size() != items_.size()) {
        throw EListError(ListIndexErrorText());
    }
    std::vector<bool> taken(items_.size(), false);
    for (const int position : order) {
        if (position < 0 || static_cast<size_t>(position) >= items_.size() ||
            taken[static_cast<size_t>(position)]) {
            throw EListError(ListIndexErrorText());
        }
        taken[static_cast<size_t>(position)] = true;
    }
    Items reordered;
    reordered.reserve(items_.size());
    for (const int position : order) {
        reordered.push_back(std::move(items_[static_cast<size_t>(position)]));
    }
    items_ = std::move(reordered);
}

void DorvOwnedListBase::RenumberItems(bool renSaveNumber) const
{
    int32_t position = 0;
    for (const std::unique_ptr<DorvObjectClass>& item : items_) {
        ++position;
        item->Setnumber(position);
        if (renSaveNumber) {
            item->SetsaveNumber(position);
        }
    }
}
