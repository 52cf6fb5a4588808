#pragma once

// DorvDeclaredFields<Base, Record, Owner>: the class level of a model object whose save record is `Record`,
// declared by its field table `Record::Fields()`. The level writes and reads its record in snapshots
// after its base class's, adds its attributes and record elements after its base's, takes its own
// attribute names before passing others on, pastes by the table's copy rules and answers "has changed"
// from the table's defaults. A class with rules of its own overrides an operation and calls this level's.
// A record whose defaults depend on the class of the object holding it declares
// `static const Record& DefaultsFor(const DorvObjectClass&)`; writing and "has changed" compare with those.
//
// A class that owns parts (owned_parts.h) names itself as `Owner` and gives them from its static
// Parts(): the level then writes their snapshots before its base's children, their elements after (or
// before) its base's, takes rebuilt children into them before passing others on (parts filled in arrival
// order count again from the first whenever the lists are made anew), pastes them after its fields and
// counts them in "has changed" (unless its table says doc_Uncounted). A class whose Parts() is private
// befriends `Declared`.
//
//     class DorvNodeClass : public DorvDeclaredFields<DorvSelectableObjectClass, DorvNodeSaveDataType>
//     class DorvPrinterClass : public DorvDeclaredFields<DorvObjectClass, DorvPrinterSaveDataType,
//                                                        DorvPrinterClass>
//
// A level with owned parts and no fields of its own is DorvDeclaredParts<Base, Owner>: it adds nothing
// to snapshots or attributes.

#include "common/core/field_table.h"
#include "common/core/object.h"
#include "common/core/owned_parts.h"

#include <memory>
#include <type_traits>

template <class Base, class Record, class Owner = void>
class DorvDeclaredFields : public Base
{
    static constexpr bool HasParts = !std::is_void_v<Owner>;

public:
    using Base::Base;
    using Declared = DorvDeclaredFields;

    void SaveIt(DorvStream& stream) override
    {
        Base::SaveIt(stream);
        Record::Fields().Write(stream, data_);
    }
    void RestoreIt(DorvObjectClass* parent, DorvStream& stream) override
    {
        Base::RestoreIt(parent, stream);
        Record::Fields().Read(stream, data_);
    }
    void SaveXMLAttributes(DorvXmlAttributes& attributes) override
    {
        Base::SaveXMLAttributes(attributes);
        Record::Fields().SaveAttributes(data_, attributes, Defaults(), this);
    }
    void CreateLists() override
    {
        Base::CreateLists();
        if constexpr (HasParts) {
            Owner::Parts().Restart(Self());
        }
    }
    void SaveObjects(DorvStream& stream) override
    {
        if constexpr (HasParts) {
            Owner::Parts().SaveObjects(Self(), stream);
        }
        Base::SaveObjects(stream);
    }
    void SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress) override
    {
        if constexpr (HasParts) {
            if (Owner::Parts().placement() == dpl_BeforeBase) {
                Owner::Parts().SaveXMLObjects(Self(), writer, progress);
            }
        }
        Base::SaveXMLObjects(writer, progress);
        Record::Fields().SaveElements(data_, writer);
        if constexpr (HasParts) {
            if (Owner::Parts().placement() == dpl_AfterBase) {
                Owner::Parts().SaveXMLObjects(Self(), writer, progress);
            }
        }
    }
    void RestoreObject(std::unique_ptr<DorvObjectClass> object) override
    {
        if constexpr (HasParts) {
            if (Owner::Parts().RestoreObject(Self(), object)) {
                return;
            }
        }
        Base::RestoreObject(std::move(object));
    }
    void RestoreAttribute(const QString& name, const QString& value) override
    {
        if (!Record::Fields().RestoreAttribute(data_, name, value, this)) {
            Base::RestoreAttribute(name, value);
        }
    }
    void RestoreRecord(const QString& recordName, bool firstAttr, const QString& name,
                       const QString& value) override
    {
        if (!RestoreFieldRecord(recordName, name, value)) {
            Base::RestoreRecord(recordName, firstAttr, name, value);
        }
    }
    // Copies the dcr_Copy fields as they are (marking nothing) and puts the dcr_Setter fields through the
    // target's setters, which mark what a change marks.
    void PastePropertiesTo(DorvObjectClass& target, bool copyName) override
    {
        Base::PastePropertiesTo(target, copyName);
        PasteFields(target);
        if constexpr (HasParts) {
            if (auto* same = dynamic_cast<Owner*>(&target)) {
                Owner::Parts().PastePropertiesTo(Self(), *same, copyName);
            }
        }
    }
    bool GethasChanged() const override
    {
        if (Base::GethasChanged() || Record::Fields().Changed(data_, Defaults(), this)) {
            return true;
        }
        if constexpr (HasParts) {
            return Owner::Parts().counting() == doc_Counted && Owner::Parts().Changed(Self());
        }
        return false;
    }

protected:
    const Record& Defaults() const
    {
        if constexpr (requires(const DorvObjectClass& object) { Record::DefaultsFor(object); }) {
            return Record::DefaultsFor(*this);
        } else {
            return Record::Fields().defaults();
        }
    }
    // The paste of this level's fields alone, for a class that pastes owned objects in between; true
    // when a copied text changed (for a class whose texts mark the target modified on paste).
    bool PasteFields(DorvObjectClass& target)
    {
        if (auto* same = dynamic_cast<DorvDeclaredFields*>(&target)) {
            return Record::Fields().Paste(data_, same->data_, target);
        }
        return false;
    }
    // Reads one attribute of a record element of this level; false when the element is not its own.
    bool RestoreFieldRecord(const QString& recordName, const QString& name, const QString& value)
    {
        return Record::Fields().RestoreElement(data_, recordName, name, value);
    }

    Record data_;

private:
    // Templates, so that a level without parts (Owner void) never forms them.
    template <class O = Owner>
    const O& Self() const
    {
        return static_cast<const O&>(*this);
    }
    template <class O = Owner>
    O& Self()
    {
        return static_cast<O&>(*this);
    }
};

// The record of a level that declares owned parts only: no fields, and a bare record of none, so that
// snapshots and files hold nothing for it.
struct DorvNoFields
{
    static const DorvFieldTable<DorvNoFields>& Fields()
    {
        static const DorvFieldTable<DorvNoFields> table("", {}, {}, drf_Bare);
        return table;
    }
};

template <class Base, class Owner>
using DorvDeclaredParts = DorvDeclaredFields<Base, DorvNoFields, Owner>;
