#pragma once

// The lists the model is built on. DorvObjectListClass is the ordered list of model objects through
// which every owner holds its children (1-based item access); it owns its items unless created as not
// owning, as the reference lists are. ObjectListClass is a small list with 1-based indexes and a
// check of the class of every item.

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class DorvObjectClass;
struct DorvClassType;

// The message of an index, count or capacity outside a list's range.
QString ListIndexErrorText();

class DorvObjectListClass
{
public:
    explicit DorvObjectListClass(bool ownsObjects = true) : ownsObjects_(ownsObjects) {}
    ~DorvObjectListClass();
    DorvObjectListClass(const DorvObjectListClass&) = delete;
    DorvObjectListClass& operator=(const DorvObjectListClass&) = delete;

    bool ownsObjects() const { return ownsObjects_; }
    int count() const { return static_cast<int>(items_.size()); }
    bool isEmpty() const { return items_.empty(); }

    // 1-based; raises EListError outside 1..count.
    DorvObjectClass* GetItem(int index) const;

    // Owning lists take their items through Add and Insert with ownership; a list that does not own its
    // items takes links. Both return the item's 1-based position.
    int Add(std::unique_ptr<DorvObjectClass> item);
    int AddLink(DorvObjectClass* item);
    void Insert(int index, std::unique_ptr<DorvObjectClass> item);
    void InsertLink(int index, DorvObjectClass* item);

    // Deletes the item at a 1-based position; an owning list frees it.
    void Delete(int index);
    // Removes the first occurrence of `item`; an owning list frees it. Returns its former 1-based
    // position, or -1.
    int Remove(DorvObjectClass* item);
    // Takes the first occurrence of `item` out of the list without freeing it; nullptr when absent.
    std::unique_ptr<DorvObjectClass> Extract(DorvObjectClass* item);
    // 1-based position of the first occurrence, or -1.
    int IndexOf(const DorvObjectClass* item) const;
    bool Contains(const DorvObjectClass* item) const { return IndexOf(item) > 0; }
    void Clear();
    void Move(int fromIndex, int toIndex);
    void Exchange(int index1, int index2);
    void Sort(const std::function<bool(const DorvObjectClass*, const DorvObjectClass*)>& less);

    // Sets each item's number to its 1-based position, and its SaveNumber too when asked.
    void RenumberItems(bool renSaveNumber = false) const;

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    void checkIndex(int index, int upper) const;
    void release(DorvObjectClass* item) const;

    std::vector<DorvObjectClass*> items_;
    bool ownsObjects_;
};

// A DorvObjectListClass whose items are all of class T.
template <class T>
class DorvTypedObjectList : public DorvObjectListClass
{
public:
    using DorvObjectListClass::DorvObjectListClass;
    T* GetItem(int index) const { return static_cast<T*>(DorvObjectListClass::GetItem(index)); }
};

class ObjectListClass
{
public:
    // A list that does not own its items and takes objects of any model class.
    ObjectListClass() = default;
    explicit ObjectListClass(bool ownsObjects) : ownsObjects_(ownsObjects) {}
    // A list whose items must be of `itemClass` or a subclass of it.
    ObjectListClass(const DorvClassType& itemClass, bool ownsObjects)
        : ownsObjects_(ownsObjects), FClass(&itemClass)
    {}
    ~ObjectListClass();
    ObjectListClass(const ObjectListClass&) = delete;
    ObjectListClass& operator=(const ObjectListClass&) = delete;

    static constexpr int32_t MaxListSize = 268435455;

    int32_t Add(DorvObjectClass* item);
    DorvObjectClass* Get(int32_t index) const;
    void Put(int32_t index, DorvObjectClass* item);
    void Delete(int32_t index);
    int32_t IndexOf(const DorvObjectClass* item) const;
    int32_t Remove(DorvObjectClass* item);
    void Clear();

    int32_t Capacity() const { return capacity_; }
    void SetCapacity(int32_t capacity);
    int32_t Count() const { return count_; }
    void SetCount(int32_t count);
    DorvObjectClass* const* List() const { return items_.get(); }
    bool ownsObjects() const { return ownsObjects_; }

private:
    void checkIndex(int32_t index) const;
    void checkClass(const DorvObjectClass* item) const;
    void grow();
    void release(DorvObjectClass* item) const;

    std::unique_ptr<DorvObjectClass*[]> items_;
    int32_t capacity_ = 0;
    int32_t count_ = 0;
    bool ownsObjects_ = false;
    const DorvClassType* FClass = nullptr; // nullptr: any model class
};
