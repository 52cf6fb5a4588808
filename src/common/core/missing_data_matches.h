#pragma once

// The replacements a catalogue remembers for entries that a job names but the installed catalogues
// no longer hold: each pair maps the missing name to the name the user picked, so that the same
// missing name is replaced in the same way next time. The catalogues own the lists and derive their
// own pairs for each kind of entry.

#include "common/core/declared_fields.h"
#include "common/core/object_list.h"

#include <QString>

#include <cstdint>

// The save record of MatchMissingClass.
struct TMatchMissingSaveDataType
{
    static constexpr int NameLength = 80;

    QString origName;
    QString replName;

    static const DorvFieldTable<TMatchMissingSaveDataType>& Fields();
};

class MatchMissingClass : public DorvDeclaredFields<DorvObjectClass, TMatchMissingSaveDataType>
{
public:
    using Declared::Declared;

    QString GetorigName() const { return data_.origName; }
    QString GetreplName() const { return data_.replName; }
    // Keep the first 80 characters and mark the object modified, only on a real (case-sensitive) change.
    void SetorigName(const QString& name);
    void SetreplName(const QString& name);

    // The size of the save record, as its layout gives it.
    static int32_t RecordSize();
};

// The pairs of one catalogue, owned by the list.
class MatchMissingListClass : public DorvOwnedList<MatchMissingClass>
{
public:
    using DorvOwnedList<MatchMissingClass>::DorvOwnedList;
};

// Registers MatchMissingClass; the core registration calls it.
void RegisterMissingDataMatchClasses();
