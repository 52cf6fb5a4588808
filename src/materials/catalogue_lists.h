#pragma once

// What every catalogue does with its owned lists of named items: look up by name without regard to case,
// append a new item, remove one, find a free name and sort by name.

#include "common/core/object.h"
#include "common/core/object_list.h"
#include "materials/concrete_material.h"

#include <QString>

#include <memory>

namespace catalogue_lists {

// The first item of the name, compared without regard to case; nullptr when none.
template <class List>
auto* FindByName(const List& list, const QString& name)
{
    for (auto* item : list) {
        if (item->Getname().compare(name, Qt::CaseInsensitive) == 0) {
            return item;
        }
    }
    return static_cast<decltype(list.GetItem(1))>(nullptr);
}

// A new item of the list's class under `owner`, appended.
template <class T>
T* AddNew(DorvOwnedList<T>& list, DorvObjectClass* owner)
{
    auto item = DorvCreate<T>(owner);
    T* added = item.get();
    list.Add(std::move(item));
    return added;
}

template <class T>
void RemoveFrom(DorvOwnedList<T>& list, T* item)
{
    if (list.Contains(item)) {
        list.Remove(item);
    }
}

template <class List, class T>
bool NameTakenBesides(const List& list, const QString& name, const T* except)
{
    for (const auto* item : list) {
        if (item != except && item->Getname().compare(name, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

// The name, the separator and the smallest number from 1 that no item has.
template <class List>
QString NextFreeName(const List& list, const QString& name, QChar separator)
{
    for (int number = 1;; ++number) {
        const QString candidate = name + separator + QString::number(number);
        if (!FindByName(list, candidate)) {
            return candidate;
        }
    }
}

// 0 natural order ascending, 1 descending; other orders leave the list as it is.
template <class List>
void SortByName(List& list, int order)
{
    if (order != 0 && order != 1) {
        return;
    }
    list.Sort([order](const DorvObjectClass* a, const DorvObjectClass* b) {
        return NameOrderedBefore(a->Getname(), b->Getname(), order == 1);
    });
}

// Calls `method` without arguments on every item of the list, in order.
template <class List, class Method>
void CallOnEach(const List& list, Method method)
{
    for (auto* item : list) {
        (item->*method)();
    }
}

} // namespace catalogue_lists
