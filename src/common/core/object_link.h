#pragma once

// Links to model objects that do not own them. Every link is registered with the object it points at,
// and that object clears all its links when it is freed (DorvObjectClass's destructor), so a link can be
// empty but never dangling.
//
// A link may name a holder, the model object that keeps it: the holders of the links to an object are
// that object's referring objects (GetnumberOfReferences, GetReference). A link may also name an
// observer, told when the object it points at is freed (a span clears its end index, a link list drops
// the entry).
//
// The registry is an intrusive circular list through the links themselves: joining and leaving it are
// O(1) and an object that nothing points at pays one pointer.

#include "base/dorv_exception.h"

#include <QString>

#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

class DorvObjectClass;
class DorvLinkBase;

// The message of an index, count or capacity outside a list's range.
QString ListIndexErrorText();

// Told when the object one of its links points at is being freed; the link is empty already.
class DorvLinkObserver
{
public:
    virtual void LinkCleared(DorvLinkBase& link) = 0;

protected:
    DorvLinkObserver() = default;
    ~DorvLinkObserver() = default;
    DorvLinkObserver(const DorvLinkObserver&) = default;
    DorvLinkObserver& operator=(const DorvLinkObserver&) = default;
};

class DorvLinkBase
{
public:
    DorvLinkBase() = default;
    explicit DorvLinkBase(DorvObjectClass* holder, DorvLinkObserver* observer = nullptr)
        : holder_(holder), observer_(observer)
    {}
    ~DorvLinkBase() { Detach(); }
    // A moved link takes the place of the other in the registry of the object it points at, and its
    // holder and observer; the other is left empty.
    DorvLinkBase(DorvLinkBase&& other) noexcept;
    DorvLinkBase& operator=(DorvLinkBase&& other) noexcept;
    DorvLinkBase(const DorvLinkBase&) = delete;
    DorvLinkBase& operator=(const DorvLinkBase&) = delete;

    DorvObjectClass* GetObject() const { return target_; }
    DorvObjectClass* holder() const { return holder_; }
    bool isEmpty() const { return target_ == nullptr; }

protected:
    // Leaves the registry of the old object and joins that of `target` (nothing for nullptr).
    void Attach(DorvObjectClass* target);

private:
    friend class DorvObjectClass;

    void Detach();
    // Takes `other`'s place in its registry; `other` is left outside any registry.
    void TakePlaceOf(DorvLinkBase& other) noexcept;

    DorvObjectClass* target_ = nullptr;
    DorvObjectClass* holder_ = nullptr;
    DorvLinkObserver* observer_ = nullptr;
    DorvLinkBase* prev_ = nullptr;
    DorvLinkBase* next_ = nullptr;
};

// A link to an object of class T (or a subclass). Reads like a T*; assigning a T* re-links it.
template <class T>
class DorvLink : public DorvLinkBase
{
public:
    using DorvLinkBase::DorvLinkBase;
    DorvLink(DorvLink&&) noexcept = default;
    DorvLink& operator=(DorvLink&&) noexcept = default;

    DorvLink& operator=(T* object)
    {
        Set(object);
        return *this;
    }
    void Set(T* object) { Attach(object); }
    void Clear() { Attach(nullptr); }
    T* Get() const { return static_cast<T*>(GetObject()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    operator T*() const { return Get(); }
};

// Walks the entries of a model list (owning pointers or links) as plain T*.
template <class T, class Underlying>
class DorvItemIterator
{
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = T*;
    using difference_type = std::ptrdiff_t;
    using pointer = T* const*;
    using reference = T*;

    DorvItemIterator() = default;
    explicit DorvItemIterator(Underlying it) : it_(it) {}
    T* operator*() const { return Item(*it_); }
    T* operator[](difference_type n) const { return Item(it_[n]); }
    DorvItemIterator& operator++()
    {
        ++it_;
        return *this;
    }
    DorvItemIterator operator++(int) { return DorvItemIterator(it_++); }
    DorvItemIterator& operator--()
    {
        --it_;
        return *this;
    }
    DorvItemIterator operator--(int) { return DorvItemIterator(it_--); }
    DorvItemIterator& operator+=(difference_type n)
    {
        it_ += n;
        return *this;
    }
    DorvItemIterator& operator-=(difference_type n)
    {
        it_ -= n;
        return *this;
    }
    friend DorvItemIterator operator+(DorvItemIterator it, difference_type n) { return it += n; }
    friend DorvItemIterator operator+(difference_type n, DorvItemIterator it) { return it += n; }
    friend DorvItemIterator operator-(DorvItemIterator it, difference_type n) { return it -= n; }
    friend difference_type operator-(const DorvItemIterator& a, const DorvItemIterator& b)
    {
        return a.it_ - b.it_;
    }
    bool operator==(const DorvItemIterator& other) const = default;
    auto operator<=>(const DorvItemIterator& other) const = default;

private:
    template <class Entry>
    static T* Item(const Entry& entry)
    {
        if constexpr (std::is_base_of_v<DorvLinkBase, Entry>) {
            return static_cast<T*>(entry.GetObject());
        } else {
            return static_cast<T*>(entry.get());
        }
    }

    Underlying it_;
};

// The ordered links of a link list, 1-based like every model list. An object freed while listed leaves
// the list (every entry of it). The list cannot move, as its entries report to it.
template <class T>
class DorvLinkList final : private DorvLinkObserver
{
public:
    // `holder`: the model object keeping the list, listed as referring to every item; nullptr for none.
    explicit DorvLinkList(DorvObjectClass* holder = nullptr) : holder_(holder) {}
    ~DorvLinkList() = default;
    DorvLinkList(const DorvLinkList&) = delete;
    DorvLinkList& operator=(const DorvLinkList&) = delete;

    int count() const { return static_cast<int>(links_.size()); }
    bool isEmpty() const { return links_.empty(); }

    // 1-based; raises EListError outside 1..count.
    T* GetItem(int index) const
    {
        checkIndex(index, count());
        return links_[static_cast<size_t>(index - 1)].Get();
    }
    // Appends; returns the 1-based position.
    int Add(T* item)
    {
        links_.push_back(NewLink(item));
        return count();
    }
    void Insert(int index, T* item)
    {
        checkIndex(index, count() + 1);
        links_.insert(links_.begin() + (index - 1), NewLink(item));
    }
    void Delete(int index)
    {
        checkIndex(index, count());
        links_.erase(links_.begin() + (index - 1));
    }
    // Removes the first occurrence; returns its former 1-based position, or -1.
    int Remove(const T* item)
    {
        const int index = IndexOf(item);
        if (index > 0) {
            Delete(index);
        }
        return index;
    }
    // 1-based position of the first occurrence, or -1.
    int IndexOf(const T* item) const
    {
        for (size_t i = 0; i < links_.size(); ++i) {
            if (links_[i].Get() == item) {
                return static_cast<int>(i) + 1;
            }
        }
        return -1;
    }
    bool Contains(const T* item) const { return IndexOf(item) > 0; }
    void Clear() { links_.clear(); }
    void Move(int fromIndex, int toIndex)
    {
        checkIndex(fromIndex, count());
        checkIndex(toIndex, count());
        DorvLink<T> link = std::move(links_[static_cast<size_t>(fromIndex - 1)]);
        links_.erase(links_.begin() + (fromIndex - 1));
        links_.insert(links_.begin() + (toIndex - 1), std::move(link));
    }
    void Exchange(int index1, int index2)
    {
        checkIndex(index1, count());
        checkIndex(index2, count());
        std::swap(links_[static_cast<size_t>(index1 - 1)], links_[static_cast<size_t>(index2 - 1)]);
    }

    using const_iterator = DorvItemIterator<T, typename std::vector<DorvLink<T>>::const_iterator>;
    const_iterator begin() const { return const_iterator(links_.begin()); }
    const_iterator end() const { return const_iterator(links_.end()); }

private:
    static void checkIndex(int index, int upper)
    {
        if (index < 1 || index > upper) {
            throw EListError(ListIndexErrorText());
        }
    }
    DorvLink<T> NewLink(T* item)
    {
        DorvLink<T> link(holder_, this);
        link.Set(item);
        return link;
    }
    void LinkCleared(DorvLinkBase& link) override
    {
        const auto position = static_cast<DorvLink<T>*>(&link) - links_.data();
        links_.erase(links_.begin() + position);
    }

    DorvObjectClass* holder_;
    std::vector<DorvLink<T>> links_;
};
