#pragma once

// DorvDeclaredFields<Base, Record>: the class level of a model object whose save record is `Record`,
// declared by its field table `Record::Fields()`. The level writes and reads its record in snapshots
// after its base class's, adds its attributes and record elements after its base's, takes its own
// attribute names before passing others on, pastes by the table's copy rules and answers "has changed"
// from the table's defaults. A class with rules of its own overrides an operation and calls this level's.
//
//     class DorvNodeClass : public DorvDeclaredFields<DorvSelectableObjectClass, DorvNodeSaveDataType>

#include "common/core/field_table.h"
#include "common/core/object.h"

template <class Base, class Record>
class DorvDeclaredFields : public Base
{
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
        Record::Fields().SaveAttributes(data_, attributes);
    }
    void SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress) override
    {
        Base::SaveXMLObjects(writer, progress);
        Record::Fields().SaveElements(data_, writer);
    }
    void RestoreAttribute(const QString& name, const QString& value) override
    {
        if (!Record::Fields().RestoreAttribute(data_, name, value)) {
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
    }
    bool GethasChanged() const override { return Base::GethasChanged() || Record::Fields().Changed(data_); }

protected:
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
};
