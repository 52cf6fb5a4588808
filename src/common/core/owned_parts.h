#pragma once

// Owned parts declared once: the single owned objects (slots, slots by role made when first asked for)
// and the owning lists of a class, each with its role and writing and paste rules, from which the
// children of a snapshot, the child elements of a data file (in an order of their own where the file
// differs), the taking back of a rebuilt child, the paste onto another object and "has changed" follow.
// Parts are reached through member pointers whose type is deduced, so the list type can change
// underneath. A class lists them in a static table, returned by its static Parts(), and names itself as
// the owner of its declared-fields level (DorvDeclaredFields<Base, Record, C>), which applies the table.
//
//     static constexpr DorvOwnedPart<C> parts[] = {
//         DorvOwnedSlot<&C::planeNormal_>("planeNormal", dow_WhenChanged, true),
//     };

#include "common/core/member_of.h"
#include "common/core/object.h"
#include "common/core/progress.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <tuple>
#include <type_traits>
#include <typeinfo>

class DorvStream;

// When the objects of a part are written to the data file: always, only when they differ from their
// defaults (GethasChanged), or never (snapshots only).
enum DorvOwnedWriteRule : uint8_t
{
    dow_Always,
    dow_WhenChanged,
    dow_SnapshotOnly
};

// Whether a slot's object is the owner's child in the model tree, or a part kept out of it whose changes
// stay its own (it has no parent).
enum DorvOwnedParentRule : uint8_t
{
    dop_Child,
    dop_Unparented
};

// Whether a pasted slot takes the source's name when the paste asks for names, or always (parts whose
// names mean nothing to the user, copied whole).
enum DorvOwnedNameRule : uint8_t
{
    don_AsAsked,
    don_Always
};

// Where the parts' elements go in the data file: after the base class's children and the level's own
// record elements, or before all of them.
enum DorvOwnedPlacement : uint8_t
{
    dpl_AfterBase,
    dpl_BeforeBase
};

// Whether the parts' objects count in the owner's "has changed", or the owner answers from its own fields
// alone (its parts written by their own rules).
enum DorvOwnedChangeRule : uint8_t
{
    doc_Counted,
    doc_Uncounted
};

// Which rebuilt children a slot takes: any of its class or of a subclass, or only of exactly its class
// (a slot beside another whose class derives from its own).
enum DorvOwnedTakeRule : uint8_t
{
    dot_Kind,
    dot_ExactClass
};

// In what order a rebuilt child is offered to the parts: in table order, or first to a part of exactly
// its class and only then, in table order, to one of a class it derives from.
enum DorvOwnedTakeOrder : uint8_t
{
    dto_TableOrder,
    dto_ExactClassFirst
};

// How a paste treats an owning list's items: not at all; onto the target's items at the same positions,
// as many as both hold; the same, the target's list first made as its owner makes it anew (the owner's
// reset); by position, adding (the owner's adder) what the target lacks; onto new items added after
// the target's own; or onto new items in place of the target's, which are freed first.
enum DorvOwnedListPaste : uint8_t
{
    dlp_None,
    dlp_Shared,
    dlp_SharedOntoReset,
    dlp_Extend,
    dlp_Append,
    dlp_Replace
};

template <class Owner>
struct DorvOwnedPart
{
    const char* role;
    DorvOwnedWriteRule write;
    // Whether a paste pastes the part's object onto the target's (slots).
    bool paste;
    // Calls `visit` with `context` for each object the part holds, in order.
    void (*each)(const Owner&, void* context, void (*visit)(void*, DorvObjectClass&));
    // Takes a rebuilt child of the part's class (only of exactly its class when asked); false, the child
    // left as it was, for another class.
    bool (*take)(Owner&, std::unique_ptr<DorvObjectClass>&, bool exactOnly);
    void (*pasteTo)(const Owner& source, Owner& target, bool copyName);
    DorvOwnedNameRule name = don_AsAsked;
    // Parts filled in arrival order: starts the count again before the owner's children are rebuilt.
    void (*restart)(Owner&) = nullptr;
    // Where the part's elements come among the parts' elements in the data file when that differs from
    // table order (snapshot order): 0 first; -1 at its table place.
    int8_t filePosition = -1;
    // Parts whose saving is shown: the caption, shown from the start to the end of their objects.
    QString (*progressCaption)(const Owner&) = nullptr;
};

namespace owned_parts_detail {

template <class T>
struct Held
{
    using Type = T;
    static T* Get(T& value) { return &value; }
    static const T* Get(const T& value) { return &value; }
};
template <class T>
struct Held<std::unique_ptr<T>>
{
    using Type = T;
    static T* Get(const std::unique_ptr<T>& value) { return value.get(); }
};

// Puts a rebuilt child in an owner's slot through the owner's own slot setter (SetOwned, which makes the
// owner its parent). The setter is for the model classes alone; a pointer to it named through this
// subclass may be applied to any owner.
struct SlotSetter : DorvObjectClass
{
    template <class T>
    static void Put(DorvObjectClass& owner, std::unique_ptr<T>& slot, std::unique_ptr<T> object)
    {
        using Setter = void (DorvObjectClass::*)(std::unique_ptr<T>&, std::unique_ptr<T>);
        const Setter set = &SlotSetter::SetOwned<T, T>;
        (owner.*set)(slot, std::move(object));
    }
    template <class T>
    static void PutUnparented(std::unique_ptr<T>& slot, std::unique_ptr<T> object)
    {
        SetOwnedUnparented(slot, std::move(object));
    }
};

// The child as a T when it is of class T or, when `exact`, of exactly class T; else nullptr. The exact
// test compares the type alone and the other remembers its last answer: a child is offered to many
// parts in turn.
template <class T>
T* AsPartClass(DorvObjectClass* object, bool exact)
{
    if (exact) {
        return typeid(*object) == typeid(T) ? static_cast<T*>(object) : nullptr;
    }
    return DorvCast<T>(object);
}

// Moves a rebuilt child of the slot's class into the slot `Member`.
template <auto Member, bool Parented, bool Exact>
bool TakeSlot(typename DorvMemberOf<decltype(Member)>::Owner& owner, std::unique_ptr<DorvObjectClass>& child,
              bool exactOnly)
{
    using T = typename DorvMemberOf<decltype(Member)>::Value::element_type;
    auto* object = AsPartClass<T>(child.get(), Exact || exactOnly);
    if (!object) {
        return false;
    }
    child.release();
    if constexpr (Parented) {
        SlotSetter::Put(owner, owner.*Member, std::unique_ptr<T>(object));
    } else {
        SlotSetter::PutUnparented(owner.*Member, std::unique_ptr<T>(object));
    }
    return true;
}

// Moves a rebuilt child of class T into the role array `Member`: into its one role, or into the next of
// `Roles` by arrival (counted in `Count`), a child beyond the last discarded.
template <class T, auto Member, auto Count, bool Exact, auto... Roles>
bool TakeRole(typename DorvMemberOf<decltype(Member)>::Owner& owner, std::unique_ptr<DorvObjectClass>& child,
              bool exactOnly)
{
    if (!AsPartClass<T>(child.get(), Exact || exactOnly)) {
        return false;
    }
    constexpr std::array roles{Roles...};
    size_t at = 0;
    if constexpr (roles.size() > 1) {
        auto& count = owner.*Count;
        if (count < 0 || static_cast<size_t>(count) >= roles.size()) {
            child.reset();
            return true;
        }
        at = static_cast<size_t>(count++);
    }
    SlotSetter::Put(owner, (owner.*Member)[roles[at]], std::move(child));
    return true;
}

} // namespace owned_parts_detail

// A single owned object held as `std::unique_ptr<T> Owner::*Member`; a child taken back gets the owner
// as its parent, or none for an unparented part.
template <auto Member>
constexpr DorvOwnedPart<typename DorvMemberOf<decltype(Member)>::Owner>
DorvOwnedSlot(const char* role, DorvOwnedWriteRule write, bool paste, DorvOwnedParentRule parent = dop_Child,
              DorvOwnedNameRule name = don_AsAsked, DorvOwnedTakeRule takes = dot_Kind)
{
    using Owner = typename DorvMemberOf<decltype(Member)>::Owner;
    DorvOwnedPart<Owner> part{role, write, paste, nullptr, nullptr, nullptr, name};
    part.each = [](const Owner& owner, void* context, void (*visit)(void*, DorvObjectClass&)) {
        if (const auto& object = owner.*Member) {
            visit(context, *object);
        }
    };
    namespace d = owned_parts_detail;
    const bool exact = takes == dot_ExactClass;
    if (parent == dop_Child) {
        part.take = exact ? &d::TakeSlot<Member, true, true> : &d::TakeSlot<Member, true, false>;
    } else {
        part.take = exact ? &d::TakeSlot<Member, false, true> : &d::TakeSlot<Member, false, false>;
    }
    part.pasteTo = [](const Owner& source, Owner& target, bool copyName) {
        if (source.*Member && target.*Member) {
            (source.*Member)->PastePropertiesTo(*(target.*Member), copyName);
        }
    };
    return part;
}

// Single owned objects of one class held as `std::array<std::unique_ptr<T>, N> Owner::*Member`, told apart
// by the order they arrive in: a rebuilt child of the class fills the next slot, counted in
// `int Owner::*Count` (started again when the owner's lists are), and one beyond the last is discarded.
template <auto Member, auto Count>
constexpr DorvOwnedPart<typename DorvMemberOf<decltype(Member)>::Owner>
DorvOwnedInOrder(const char* role, DorvOwnedWriteRule write, bool paste, DorvOwnedNameRule name = don_AsAsked)
{
    using Owner = typename DorvMemberOf<decltype(Member)>::Owner;
    using Slots = typename DorvMemberOf<decltype(Member)>::Value;
    using T = typename Slots::value_type::element_type;
    DorvOwnedPart<Owner> part{role, write, paste, nullptr, nullptr, nullptr, name};
    part.each = [](const Owner& owner, void* context, void (*visit)(void*, DorvObjectClass&)) {
        for (const auto& object : owner.*Member) {
            if (object) {
                visit(context, *object);
            }
        }
    };
    part.take = [](Owner& owner, std::unique_ptr<DorvObjectClass>& child, bool exactOnly) {
        auto* object = owned_parts_detail::AsPartClass<T>(child.get(), exactOnly);
        if (!object) {
            return false;
        }
        auto& count = owner.*Count;
        if (count < 0 || static_cast<size_t>(count) >= std::tuple_size_v<Slots>) {
            child.reset();
            return true;
        }
        child.release();
        owned_parts_detail::SlotSetter::Put(owner, (owner.*Member)[static_cast<size_t>(count++)],
                                            std::unique_ptr<T>(object));
        return true;
    };
    part.pasteTo = [](const Owner& source, Owner& target, bool copyName) {
        for (size_t i = 0; i < std::tuple_size_v<Slots>; ++i) {
            if ((source.*Member)[i] && (target.*Member)[i]) {
                (source.*Member)[i]->PastePropertiesTo(*(target.*Member)[i], copyName);
            }
        }
    };
    part.restart = [](Owner& owner) { owner.*Count = 0; };
    return part;
}

// An owning list held as `List Owner::*Member` or `std::unique_ptr<List> Owner::*Member`; its item class
// is what the list's GetItem gives. `Paste` says what a paste does with the items (pasted with their
// names when the part's name rule says so); `Hook` is the owner's adder (`T* (Owner::*)()`, making an
// item and adding it as the owner does) for dlp_Extend, dlp_Append and dlp_Replace, or its reset
// (`void (Owner::*)()`) for dlp_SharedOntoReset. `Accepts` (`bool (*)(const T&)`), when given, says
// which rebuilt items of the class the list takes (two lists of one class told apart by a flag).
template <auto Member, DorvOwnedListPaste Paste = dlp_None, auto Hook = nullptr, auto Accepts = nullptr>
constexpr DorvOwnedPart<typename DorvMemberOf<decltype(Member)>::Owner>
DorvOwnedItems(const char* role, DorvOwnedWriteRule write, DorvOwnedNameRule name = don_AsAsked)
{
    using Owner = typename DorvMemberOf<decltype(Member)>::Owner;
    using Holder = owned_parts_detail::Held<typename DorvMemberOf<decltype(Member)>::Value>;
    using List = typename Holder::Type;
    using T = std::remove_pointer_t<decltype(std::declval<const List&>().GetItem(1))>;
    DorvOwnedPart<Owner> part{role, write, Paste != dlp_None, nullptr, nullptr, nullptr, name};
    part.each = [](const Owner& owner, void* context, void (*visit)(void*, DorvObjectClass&)) {
        if (const List* list = Holder::Get(owner.*Member)) {
            for (auto* item : *list) {
                visit(context, *item);
            }
        }
    };
    part.take = [](Owner& owner, std::unique_ptr<DorvObjectClass>& child, bool exactOnly) {
        auto* item = owned_parts_detail::AsPartClass<T>(child.get(), exactOnly);
        List* list = Holder::Get(owner.*Member);
        if (!item || !list) {
            return false;
        }
        if constexpr (!std::is_null_pointer_v<decltype(Accepts)>) {
            if (!Accepts(*item)) {
                return false;
            }
        }
        child.release();
        list->Add(std::unique_ptr<T>(item));
        return true;
    };
    if constexpr (Paste != dlp_None) {
        part.pasteTo = [](const Owner& source, Owner& target, bool copyName) {
            const List& from = *Holder::Get(source.*Member);
            List& to = *Holder::Get(target.*Member);
            if constexpr (Paste == dlp_SharedOntoReset) {
                (target.*Hook)();
            } else if constexpr (Paste == dlp_Replace) {
                to.Clear();
            }
            const int count = from.count();
            for (int index = 1; index <= count; ++index) {
                T* onto = nullptr;
                if constexpr (Paste == dlp_Shared || Paste == dlp_SharedOntoReset) {
                    if (index > to.count()) {
                        return;
                    }
                    onto = to.GetItem(index);
                } else {
                    onto = Paste == dlp_Extend && index <= to.count() ? to.GetItem(index) : (target.*Hook)();
                }
                from.GetItem(index)->PastePropertiesTo(*onto, copyName);
            }
        };
    }
    return part;
}

// Single owned objects kept by role in an array of the owner (`std::array<std::unique_ptr<B>, N>
// Owner::*Member`), made when first asked for by the owner's `Make` (`B* (Owner::*)(Role) const`), for
// the roles `Roles` of class T: one role takes the child of its class; several are filled in the order
// their children arrive, counted in `int Owner::*Count`, and a child beyond the last is discarded.
// `takes` as for a single slot.
template <class T, auto Member, auto Make, auto Count, auto... Roles>
constexpr DorvOwnedPart<typename DorvMemberOf<decltype(Member)>::Owner>
DorvOwnedRoles(const char* role, DorvOwnedWriteRule write, bool paste, DorvOwnedNameRule name = don_AsAsked,
               DorvOwnedTakeRule takes = dot_Kind)
{
    using Owner = typename DorvMemberOf<decltype(Member)>::Owner;
    constexpr bool InOrder = sizeof...(Roles) > 1;
    DorvOwnedPart<Owner> part{role, write, paste, nullptr, nullptr, nullptr, name};
    part.each = [](const Owner& owner, void* context, void (*visit)(void*, DorvObjectClass&)) {
        for (const auto index : {Roles...}) {
            if (DorvObjectClass* object = (owner.*Make)(index)) {
                visit(context, *object);
            }
        }
    };
    namespace d = owned_parts_detail;
    part.take = takes == dot_ExactClass ? &d::TakeRole<T, Member, Count, true, Roles...>
                                        : &d::TakeRole<T, Member, Count, false, Roles...>;
    part.pasteTo = [](const Owner& source, Owner& target, bool copyName) {
        for (const auto index : {Roles...}) {
            DorvObjectClass* from = (source.*Make)(index);
            DorvObjectClass* onto = (target.*Make)(index);
            if (from && onto) {
                from->PastePropertiesTo(*onto, copyName);
            }
        }
    };
    if constexpr (InOrder) {
        part.restart = [](Owner& owner) { owner.*Count = 0; };
    }
    return part;
}

// A part written at `position` among the parts' elements of the data file (0 first), where the file
// orders them otherwise than the snapshot; a table that gives one position gives every written part one.
template <class Owner>
constexpr DorvOwnedPart<Owner> DorvInFileAt(int8_t position, DorvOwnedPart<Owner> part)
{
    part.filePosition = position;
    return part;
}

// A part whose saving to the data file is shown under the owner's `caption`.
template <class Owner>
constexpr DorvOwnedPart<Owner> DorvShowingProgress(QString (*caption)(const Owner&),
                                                   DorvOwnedPart<Owner> part)
{
    part.progressCaption = caption;
    return part;
}

template <class Owner>
class DorvOwnedParts
{
public:
    constexpr explicit DorvOwnedParts(std::span<const DorvOwnedPart<Owner>> parts,
                                      DorvOwnedPlacement placement = dpl_AfterBase,
                                      DorvOwnedChangeRule counting = doc_Counted,
                                      DorvOwnedTakeOrder takeOrder = dto_TableOrder)
        : parts_(parts), placement_(placement), counting_(counting), takeOrder_(takeOrder)
    {
        for (const auto& part : parts_) {
            fileReordered_ = fileReordered_ || part.filePosition >= 0;
        }
    }

    constexpr DorvOwnedPlacement placement() const { return placement_; }
    constexpr DorvOwnedChangeRule counting() const { return counting_; }

    // The snapshots of every part's objects, in table order.
    void SaveObjects(const Owner& owner, DorvStream& stream) const
    {
        ForEach(owner, [&](const DorvOwnedPart<Owner>&, DorvObjectClass& object) { object.SaveIt(stream); });
    }
    // The elements of the parts the file holds, under their rules, in file order.
    void SaveXMLObjects(const Owner& owner, DorvXmlDocumentWriter& writer, DorvProgressClass* progress) const
    {
        if (!fileReordered_) {
            for (const auto& part : parts_) {
                SaveXMLPart(part, owner, writer, progress);
            }
            return;
        }
        // Parts with a file position first, by position, then the others in table order.
        for (int8_t position = 0; position < static_cast<int8_t>(parts_.size()); ++position) {
            for (const auto& part : parts_) {
                if (part.filePosition == position) {
                    SaveXMLPart(part, owner, writer, progress);
                }
            }
        }
        for (const auto& part : parts_) {
            if (part.filePosition < 0) {
                SaveXMLPart(part, owner, writer, progress);
            }
        }
    }
    // Takes a rebuilt child into the first part of its class (of exactly its class first, when the
    // table says so); false when no part takes it.
    bool RestoreObject(Owner& owner, std::unique_ptr<DorvObjectClass>& child) const
    {
        if (takeOrder_ == dto_ExactClassFirst) {
            for (const auto& part : parts_) {
                if (part.take(owner, child, true)) {
                    return true;
                }
            }
        }
        for (const auto& part : parts_) {
            if (part.take(owner, child, false)) {
                return true;
            }
        }
        return false;
    }
    void PastePropertiesTo(const Owner& source, Owner& target, bool copyName) const
    {
        for (const auto& part : parts_) {
            if (part.paste && part.pasteTo) {
                part.pasteTo(source, target, copyName || part.name == don_Always);
            }
        }
    }
    // Starts the arrival counts of the parts filled in order again.
    void Restart(Owner& owner) const
    {
        for (const auto& part : parts_) {
            if (part.restart) {
                part.restart(owner);
            }
        }
    }
    // Whether an object of a part the file holds differs from its defaults.
    bool Changed(const Owner& owner) const
    {
        bool changed = false;
        ForEach(owner, [&](const DorvOwnedPart<Owner>& part, DorvObjectClass& object) {
            changed = changed || (part.write != dow_SnapshotOnly && object.GethasChanged());
        });
        return changed;
    }

private:
    template <class F>
    void ForEach(const Owner& owner, F&& visit) const
    {
        struct Context
        {
            const DorvOwnedPart<Owner>* part;
            F* visit;
        };
        for (const auto& part : parts_) {
            Context context{&part, &visit};
            part.each(owner, &context, [](void* raw, DorvObjectClass& object) {
                auto* c = static_cast<Context*>(raw);
                (*c->visit)(*c->part, object);
            });
        }
    }

    // One part's elements; the saving of a part with a caption is shown from its first object to its last
    // (its objects then show nothing of their own).
    static void SaveXMLPart(const DorvOwnedPart<Owner>& part, const Owner& owner,
                            DorvXmlDocumentWriter& writer, DorvProgressClass* progress)
    {
        if (part.write == dow_SnapshotOnly) {
            return;
        }
        int32_t position = 0;
        const bool shown = part.progressCaption != nullptr;
        if (shown) {
            int32_t count = 0;
            ForPart(part, owner, [&](DorvObjectClass&) { ++count; });
            StartProgress(progress, part.progressCaption(owner), 0, count);
        }
        ForPart(part, owner, [&](DorvObjectClass& object) {
            if (part.write == dow_Always || object.GethasChanged()) {
                object.SaveToXML(writer, QString(), shown ? nullptr : progress);
            }
            if (shown) {
                StepProgress(progress, ++position);
            }
        });
    }
    template <class F>
    static void ForPart(const DorvOwnedPart<Owner>& part, const Owner& owner, F&& visit)
    {
        part.each(owner, &visit, [](void* raw, DorvObjectClass& object) { (*static_cast<F*>(raw))(object); });
    }

    std::span<const DorvOwnedPart<Owner>> parts_;
    DorvOwnedPlacement placement_;
    DorvOwnedChangeRule counting_;
    DorvOwnedTakeOrder takeOrder_;
    bool fileReordered_ = false;
};
