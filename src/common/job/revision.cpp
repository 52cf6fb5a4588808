#include "common/job/revision.h"

#include "common/core/date_helpers.h"
#include "common/core/field_table.h"
#include "common/core/text_helpers.h"
#include "common/job/member.h"

#include <QDate>

namespace {

using R = DorvRevisionSaveDataType;
using M = DorvRevisionClass;

// clang-format off
// All four are always written; the tree state stays out of the file.
const DorvFieldRow<R> revisionFields[] = {
    {"Description", nullptr, dfr_File, dcr_Setter,
     DorvField<&R::Description, R::DescriptionLength>(DorvMultiLineTextField{}), dww_Always,
     DorvPasteBy<M, &M::Setdescription, &R::Description>()},
    {"CreationDate", nullptr, dfr_File, dcr_Setter, DorvField<&R::CreationDate>(DorvDateTimeField{}), dww_Always,
     DorvPasteBy<M, &M::SetcreationDate, &R::CreationDate>()},
    {"UserName", nullptr, dfr_File, dcr_Setter, DorvField<&R::UserName, R::UserNameLength>(), dww_Always,
     DorvPasteBy<M, &M::SetuserName, &R::UserName>()},
    {"UserInitials", nullptr, dfr_File, dcr_Setter, DorvField<&R::UserInitials, R::UserInitialsLength>(),
     dww_Always, DorvPasteBy<M, &M::SetuserInitials, &R::UserInitials>()},
    {"Expanded", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::Expanded>()},
};
// clang-format on

} // namespace

const DorvFieldTable<R>& R::Fields()
{
    static const DorvFieldTable<R> table("DorvRevisionClass", revisionFields);
    return table;
}

void DorvRevisionClass::AfterCreate()
{
    Declared::AfterCreate();
    data_.CreationDate = DateTimeFromQDateTime(QDate::currentDate());
}

void DorvRevisionClass::Setdescription(const QString& description)
{
    StoreTextMarkingModified(*this, data_.Description, description, R::DescriptionLength);
}

void DorvRevisionClass::SetcreationDate(double date)
{
    if (date != data_.CreationDate) {
        data_.CreationDate = date;
        SetModified();
    }
}

void DorvRevisionClass::SetuserName(const QString& userName)
{
    StoreTextMarkingModified(*this, data_.UserName, userName, R::UserNameLength);
}

void DorvRevisionClass::SetuserInitials(const QString& userInitials)
{
    StoreTextMarkingModified(*this, data_.UserInitials, userInitials, R::UserInitialsLength);
}

QString DorvRevisionClass::GetDecodedDescription() const
{
    if (!data_.Description.contains(QStringLiteral("\r\n"))) {
        return data_.Description.trimmed().isEmpty() ? QString() : data_.Description;
    }
    return DescriptionForDisplay(data_.Description);
}
