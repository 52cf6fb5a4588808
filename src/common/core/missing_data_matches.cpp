#include "common/core/missing_data_matches.h"

namespace {

using R = TMatchMissingSaveDataType;

// Both names are always written; a paste leaves them.
constexpr DorvFieldRow<R> matchFields[] = {
    {"OrigName", nullptr, dfr_File, dcr_Keep, DorvField<&R::origName, R::NameLength>()},
    {"ReplName", nullptr, dfr_File, dcr_Keep, DorvField<&R::replName, R::NameLength>()},
};

// Stores the first 80 characters of `name` in `field`; true when that changed the field.
bool StoreName(QString& field, const QString& name)
{
    // Compared after the cut, so that setting the same over-long name again is no change.
    const QString stored = name.left(TMatchMissingSaveDataType::NameLength);
    if (stored == field) {
        return false;
    }
    field = stored;
    return true;
}

} // namespace

const DorvFieldTable<R>& R::Fields()
{
    static const DorvFieldTable<R> table("MatchMissingClass", matchFields);
    return table;
}

void MatchMissingClass::SetorigName(const QString& name)
{
    if (StoreName(data_.origName, name)) {
        SetModified();
    }
}

void MatchMissingClass::SetreplName(const QString& name)
{
    if (StoreName(data_.replName, name)) {
        SetModified();
    }
}

int32_t MatchMissingClass::RecordSize()
{
    return R::Fields().RecordSize();
}

void RegisterMissingDataMatchClasses()
{
    DorvObjectClass::RegisterClass<MatchMissingClass>();
}
