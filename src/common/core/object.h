#pragma once

// DorvObjectClass, the root of every persistent model object: its fixed save record, the link to the
// parent that owns it, its running number, the list of objects that refer to it, and the rules by
// which a change travels up the ownership chain (modified, to be calculated, to be redrawn).
//
// Model objects are made only through DorvCreate<T>(parent), which runs the C++ constructor and then
// the virtual initialisation (owned lists, owned objects, default name and colour) that a constructor
// cannot dispatch to a subclass. A parent owns its children through its owning lists and slots, which
// set and clear the child's parent; every other link is a DorvLink, which the object it points at
// clears when it is freed.

#include "common/core/class_registry.h"
#include "common/core/dorv_color.h"
#include "common/core/geometry_types.h"
#include "common/core/object_link.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

class DorvOwnedListBase;
class DorvRecordIo;
class DorvStream;
class DorvIniFile;
class DorvProgressClass;
class DorvXmlAttributes;
class DorvXmlDocumentWriter;

// The deepest nesting of objects a model may have, far above that of any real model. Data files and
// snapshots nested deeper are refused as damaged: building and freeing such a tree would exhaust the
// stack.
inline constexpr int DorvMaxNestingDepth = 1000;

// Only the factories below can make this key, so no model object is constructed around them.
class DorvCreateKey
{
    DorvCreateKey() = default;
    template <class T>
    friend std::unique_ptr<T> DorvCreate(DorvObjectClass* parent);
    template <class T>
    friend std::unique_ptr<T> DorvCreateBare(DorvObjectClass* parent);
};

// The base save record, the first record of every object's snapshot.
struct DorvObjectSaveDataType
{
    static constexpr int NameLength = 80;
    static constexpr int32_t Size = 188;

    QString Name;
    int32_t SaveNumber = 0;
    bool Modified = false;
    bool JustModified = false;
    bool Calculated = false;
    TColor Color = 0;
    bool Selected = false;
    bool Visible = true;
    bool Process = false;
    bool ModifySelf = true;
    bool ModifyParent = true;

    void Transfer(DorvRecordIo& io);
};

class DorvObjectClass
{
public:
    DorvObjectClass(DorvCreateKey key, DorvObjectClass* parent);
    virtual ~DorvObjectClass();
    DorvObjectClass(const DorvObjectClass&) = delete;
    DorvObjectClass& operator=(const DorvObjectClass&) = delete;

    static constexpr TColor DefaultColor = 0xFF0000;

    // --- Class operations of the registry ---

    template <class T>
    static int32_t RegisterClass();
    // The class ID of T; raises "Class %s not registered" when T was never registered.
    template <class T>
    static int32_t GetClassID()
    {
        return ClassIDOf(typeid(T));
    }
    int32_t GetClassID() const { return ClassIDOf(typeid(*this)); }
    static const DorvClassType* GetClassReferenceByID(int32_t classID);
    static const DorvClassType* GetClassReferenceByName(const QString& name);
    QString ClassName() const { return DorvClassName(typeid(*this)); }

    // --- Properties ---

    DorvObjectClass* Getparent() const { return parent_; }
    DorvObjectClass* Getsource() const { return source_ ? source_->Get() : nullptr; }
    void Setsource(DorvObjectClass* source);
    int32_t GetsaveNumber() const { return data_.SaveNumber; }
    void SetsaveNumber(int32_t saveNumber) { data_.SaveNumber = saveNumber; }
    bool Getmodified() const { return data_.Modified; }
    bool GetjustModified() const { return data_.JustModified; }
    void SetjustModified(bool justModified) { data_.JustModified = justModified; }
    bool GetmodifySelf() const { return data_.ModifySelf; }
    void SetmodifySelf(bool modifySelf) { data_.ModifySelf = modifySelf; }
    bool GetmodifyParent() const { return data_.ModifyParent; }
    void SetmodifyParent(bool modifyParent) { data_.ModifyParent = modifyParent; }
    void Setcalculated(bool calculated) { data_.Calculated = calculated; }
    bool Getselected() const { return data_.Selected; }
    bool Getvisible() const { return data_.Visible; }
    bool Getprocess() const { return data_.Process; }
    // The referring objects: the distinct holders of the links to this object, in the order they
    // linked.
    int GetnumberOfReferences() const;

    // --- Virtual operations ---

    virtual int32_t Getnumber() const { return number_; }
    virtual void Setnumber(int32_t number) { number_ = number; }
    virtual void Setvisible(bool visible) { data_.Visible = visible; }
    virtual void Setprocess(bool process) { data_.Process = process; }
    virtual TDorvRectF GetEmptyBoundingRect() const;
    virtual TDorvVolumeF GetEmptyBoundingVolume() const;
    virtual TDorvRectF GetboundingRect() const { return GetEmptyBoundingRect(); }
    virtual TDorvVolumeF GetboundingVolume() const { return GetEmptyBoundingVolume(); }
    virtual QString Getname() const { return data_.Name; }
    virtual TColor Getcolor() const { return data_.Color; }
    // Stores the colour without a change mark.
    virtual void Setcolor(TColor color);
    // Keeps the first 80 characters and marks the object modified, only on a real (case-sensitive) change.
    virtual void Setname(const QString& name);
    virtual void Setselected(bool selected) { data_.Selected = selected; }
    virtual bool GethasReference() const;
    virtual bool Getcalculated() const { return data_.Calculated; }
    virtual TColor GetDefaultColor() const { return DefaultColor; }
    virtual QString GetDefaultName() const { return {}; }

    // Frees and re-creates the owned lists; every class with lists overrides it, calling this first.
    virtual void CreateLists();
    // Empties the owned lists.
    virtual void ClearLists();
    // Creates the auxiliary objects that are not saved; runs after CreateLists at construction and at
    // every restore.
    virtual void CreateOwnedObjects() {}
    // Copies working fields and the numbers of referenced objects into the save records.
    virtual void StoreSaveData() {}
    // Writes the children of a snapshot: each class writes its own children and then calls the
    // inherited operation; the base writes the terminating 0.
    virtual void SaveObjects(DorvStream& stream);
    // True when something differs from the class defaults; subclasses add their own fields.
    virtual bool GethasChanged() const { return data_.Color != GetDefaultColor(); }

    // Fills this object from a snapshot whose class ID has been read. Subclasses call this first and then
    // read their own record with ReadSaveRecord.
    virtual void RestoreIt(DorvObjectClass* parent, DorvStream& stream);
    // Writes the snapshot. Subclasses call this first and then write their own record with
    // WriteSaveRecord.
    virtual void SaveIt(DorvStream& stream);

    // Writes this object as one element of a data file: the element name given, or the class name;
    // the attributes of SaveXMLAttributes; the children of SaveXMLObjects.
    // `progress` goes to SaveXMLObjects; only file-level models pass one on.
    void SaveToXML(DorvXmlDocumentWriter& writer, const QString& elementName = QString(),
                   DorvProgressClass* progress = nullptr);
    // Adds the element's attributes. The base stores the save data and adds Name when it differs from
    // the class default name; subclasses call it first and then add their own.
    virtual void SaveXMLAttributes(DorvXmlAttributes& attributes);
    // Writes the child elements. The base clears Modified, so writing an object marks it saved;
    // subclasses call it first and then write their children and record elements.
    virtual void SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress);
    // Takes one attribute while a data file is read; names are compared without regard to case.
    // Subclasses take their own names and pass the others on.
    virtual void RestoreAttribute(const QString& name, const QString& value);
    // Takes one attribute of a nested element that is a record and not a registered class.
    virtual void RestoreRecord(const QString& /*recordName*/, bool /*firstAttr*/, const QString& /*name*/,
                               const QString& /*value*/)
    {}
    // Receives a child rebuilt from a snapshot or a file and attaches it to the right list. The base
    // keeps no children, so the object is freed.
    virtual void RestoreObject(std::unique_ptr<DorvObjectClass> object);
    // Runs when the object's element has ended, its children handed to it, before it goes to its parent.
    virtual void RestoreXMLDone() {}

    virtual void DoBeforeUndoRedo();
    virtual void DoAfterRestoreItUndoRedo();
    // Sets each child's number to its 1-based position in its list.
    virtual void RenumberComponents() {}
    // Resolves references stored as names or numbers into links after loading or restoring.
    virtual void FixUp() {}
    // Copies this object's properties onto `target` through the target's setters. Subclasses call this
    // first and then copy their own fields.
    virtual void PastePropertiesTo(DorvObjectClass& target, bool copyName);
    virtual void PastePropertiesToUndoRedo(DorvObjectClass& target) { PastePropertiesTo(target, true); }
    virtual void PasteDrawPropertiesTo(DorvObjectClass& target);
    // Reads the base fields from the section prefix + number + "DrvObjectClass" of a legacy INI file.
    virtual void LoadFromIniFile(const DorvIniFile& file, const QString& prefix);
    virtual void Renumber(bool /*renSaveNumber*/) {}

    virtual void SetModified();
    virtual void SetToRedraw();
    virtual void SetToCalculate();
    virtual void SetSelectedState(bool state) { data_.Selected = state; }
    virtual void SetProcessState(bool state, bool /*updateChildren*/) { data_.Process = state; }
    virtual void RemoveForSelectedState(bool /*state*/) {}

    // --- Other operations ---

    // The first ancestor (not this object) that is of `type` or a subclass of it; nullptr when none is.
    DorvObjectClass* GetParent(const DorvClassType& type) const;
    template <class T>
    T* GetParent() const;

    // Clears Modified only, without propagation.
    void ReSetModified() { data_.Modified = false; }
    bool HasAsReference(const DorvObjectClass* object) const;
    // The referring object at 1-based position `index`.
    DorvObjectClass* GetReference(int index) const;
    void ClearName() { data_.Name.clear(); }

    // --- Snapshots ---

    // Rebuilds a new object from the whole snapshot at the start of `stream`, under `newParent`.
    static std::unique_ptr<DorvObjectClass> RestoreFromStream(DorvStream& stream, DorvObjectClass* newParent,
                                                              bool performFixUp);
    // Replaces the content of this object with the snapshot at the start of `stream`.
    void RestoreItUndoRedo(DorvStream& stream);
    // Rebuilds the items of an item-list snapshot at the start of `stream` as new children of this
    // object, through RestoreObject. The caller empties the list first and fixes up the items after.
    void RestoreItUndoRedoItems(DorvStream& stream);
    // Writes an item-list snapshot of `items`: DoBeforeUndoRedo, each item's snapshot, then 0.
    void SaveItUndoRedoItems(DorvStream& stream, const DorvOwnedListBase& items);

    // The next object of a snapshot: reads the class ID; nullptr at the terminating 0. Otherwise
    // constructs the registered class under `parent` and fills it from the stream.
    static std::unique_ptr<DorvObjectClass> ReadSnapshotChild(DorvStream& stream, DorvObjectClass* parent);

protected:
    // Runs once after DorvCreate's initialisation, for subclass set-up that needs the owned lists or
    // virtual operations (what follows the inherited call in a constructor). Call the inherited one first.
    virtual void AfterCreate() {}

    const DorvObjectSaveDataType& saveData() const { return data_; }

    // Puts `object` in one of this object's owned slots as its child; the slot's old object is freed.
    template <class T, class U>
    void SetOwned(std::unique_ptr<T>& slot, std::unique_ptr<U> object)
    {
        if (object) {
            object->parent_ = this;
        }
        slot = std::move(object);
    }
    // The same for a part that is kept out of the model tree: it has no parent, so its changes stay
    // its own.
    template <class T, class U>
    static void SetOwnedUnparented(std::unique_ptr<T>& slot, std::unique_ptr<U> object)
    {
        if (object) {
            object->parent_ = nullptr;
        }
        slot = std::move(object);
    }

private:
    template <class T>
    friend std::unique_ptr<T> DorvCreate(DorvObjectClass* parent);
    friend class DorvOwnedListBase;
    friend class DorvLinkBase;

    // Collects the distinct holders of the links to this object, in order.
    std::vector<DorvObjectClass*> Referrers() const;

    static int32_t ClassIDOf(const std::type_info& type);
    void Initialise();

    DorvObjectSaveDataType data_;
    int32_t number_ = 0;
    DorvObjectClass* parent_ = nullptr;
    // Made at the first source set: most objects never have one.
    std::unique_ptr<DorvLink<DorvObjectClass>> source_;
    // The links pointing here (a circular list through them), cleared when this object is freed.
    DorvLinkBase* referrers_ = nullptr;
};

// Makes a model object of class T under `parent` (nullptr for a free-standing object).
template <class T>
std::unique_ptr<T> DorvCreate(DorvObjectClass* parent)
{
    std::unique_ptr<T> object(new T(DorvCreateKey(), parent));
    object->Initialise();
    return object;
}

// Constructs an object of class T without the virtual initialisation, to be filled from a snapshot.
template <class T>
std::unique_ptr<T> DorvCreateBare(DorvObjectClass* parent)
{
    return std::unique_ptr<T>(new T(DorvCreateKey(), parent));
}

// dynamic_cast<T*>(object), its answer kept for the last class of object asked about: whether an object of a
// class is a T, and where its T part lies, never changes, and a list taking back thousands of objects of
// one class asks about the same class over and over.
template <class T>
T* DorvCast(DorvObjectClass* object)
{
    struct Answer
    {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
        bool is = false;
    };
    thread_local Answer last;
    if (!object) {
        return nullptr;
    }
    const std::type_info* type = &typeid(*object);
    char* const base = reinterpret_cast<char*>(object);
    if (type != last.type) {
        T* const cast = dynamic_cast<T*>(object);
        last = {type, cast ? reinterpret_cast<char*>(cast) - base : 0, cast != nullptr};
        return cast;
    }
    return last.is ? reinterpret_cast<T*>(base + last.offset) : nullptr;
}

// The registry's description of class T.
template <class T>
const DorvClassType& DorvClassOf()
{
    static const DorvClassType type{
        DorvClassName(typeid(T)),
        std::type_index(typeid(T)),
        [](DorvObjectClass* parent) -> std::unique_ptr<DorvObjectClass> { return DorvCreate<T>(parent); },
        [](DorvObjectClass* parent) -> std::unique_ptr<DorvObjectClass> { return DorvCreateBare<T>(parent); },
        [](const DorvObjectClass* object) { return dynamic_cast<const T*>(object) != nullptr; },
    };
    return type;
}

template <class T>
int32_t DorvObjectClass::RegisterClass()
{
    return ClassRegistry().Add(DorvClassOf<T>());
}

template <class T>
T* DorvObjectClass::GetParent() const
{
    for (DorvObjectClass* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
        if (auto* match = dynamic_cast<T*>(ancestor)) {
            return match;
        }
    }
    return nullptr;
}
