#pragma once

// The standard notes and descriptions that every module keeps in its common data collection and offers
// for selection in its dialogs: a model object carrying one text of up to 255 characters, whose Name is
// the short title shown in lists.

#include "common/core/declared_fields.h"
#include "common/core/object_list.h"

#include <QString>

#include <cstdint>

// The save record of DorvCommonDataClass.
struct DorvCommonSaveDataType
{
    static constexpr int DescriptionLength = 255;

    QString Description;
    // Selected for an import into another job or data set; the owning collection's import selection sets
    // and clears it.
    bool Import = false;

    static const DorvFieldTable<DorvCommonSaveDataType>& Fields();
};

class DorvCommonDataClass : public DorvDeclaredFields<DorvObjectClass, DorvCommonSaveDataType>
{
public:
    using Declared::Declared;

    QString Getdescription() const { return data_.Description; }
    // Keeps the first 255 characters and marks the object modified, only when that differs (case
    // counts) from the stored text.
    void Setdescription(const QString& description);
    bool Getimport() const { return data_.Import; }
    void Setimport(bool import) { data_.Import = import; }

    // The size of the save record, as its layout gives it.
    static int32_t RecordSize();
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
