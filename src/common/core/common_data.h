#pragma once

// The standard notes and descriptions that every module keeps in its common data collection and offers
// for selection in its dialogs: a model object carrying one text of up to 255 characters, whose Name is
// the short title shown in lists.

#include "common/core/object.h"
#include "common/core/object_list.h"

#include <QString>

#include <cstdint>

class DorvRecordIo;

// The save record of DorvCommonDataClass.
struct DorvCommonSaveDataType
{
    static constexpr int DescriptionLength = 255;

    QString Description;
    // Selected for an import into another job or data set; the owning collection's import selection sets
    // and clears it.
    bool Import = false;

    void Transfer(DorvRecordIo& io);
};

class DorvCommonDataClass : public DorvObjectClass
{
public:
    using DorvObjectClass::DorvObjectClass;

    QString Getdescription() const { return commonData_.Description; }
    // Keeps the first 255 characters and marks the object modified, only when that differs (case
    // counts) from the stored text.
    void Setdescription(const QString& description);
    bool Getimport() const { return commonData_.Import; }
    void Setimport(bool import) { commonData_.Import = import; }

    // The size of the save record, as its layout gives it.
    static int32_t RecordSize();

    void PastePropertiesTo(DorvObjectClass& target, bool copyName) override;
    void SaveIt(DorvStream& stream) override;
    void RestoreIt(DorvObjectClass* parent, DorvStream& stream) override;
    void SaveXMLAttributes(DorvXmlAttributes& attributes) override;
    void RestoreAttribute(const QString& name, const QString& value) override;

private:
    DorvCommonSaveDataType commonData_;
};

// A standard note.
class DorvNotesClass : public DorvCommonDataClass
{
public:
    using DorvCommonDataClass::DorvCommonDataClass;
};

// A standard description.
class DorvDescriptionClass : public DorvCommonDataClass
{
public:
    using DorvCommonDataClass::DorvCommonDataClass;
};

class DorvNotesListClass : public DorvOwnedList<DorvNotesClass>
{
public:
    using DorvOwnedList<DorvNotesClass>::DorvOwnedList;
};

class DorvDescriptionListClass : public DorvOwnedList<DorvDescriptionClass>
{
public:
    using DorvOwnedList<DorvDescriptionClass>::DorvOwnedList;
};

// Registers the description and then the notes class.
void RegisterCommonDataClasses();
