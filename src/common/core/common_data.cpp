#include "common/core/common_data.h"

namespace {

using R = DorvCommonSaveDataType;

// The description is always written; a paste sets it through the setter, which marks a change.
// clang-format off
constexpr DorvFieldRow<R> commonDataFields[] = {
    {"Description", nullptr, dfr_File, dcr_Setter, DorvField<&R::Description, R::DescriptionLength>(), dww_Always, DorvPasteBy<DorvCommonDataClass, &DorvCommonDataClass::Setdescription, &R::Description>()},
    {"Import", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::Import>()},
};
// clang-format on

} // namespace

const DorvFieldTable<R>& R::Fields()
{
    static const DorvFieldTable<R> table("DorvCommonDataClass", commonDataFields);
    return table;
}

void DorvCommonDataClass::Setdescription(const QString& description)
{
    // Compared after the cut, so that setting the same over-long text again is no change.
    const QString stored = description.left(DorvCommonSaveDataType::DescriptionLength);
    if (stored == data_.Description) {
        return;
    }
    data_.Description = stored;
    SetModified();
}

int32_t DorvCommonDataClass::RecordSize()
{
    return R::Fields().RecordSize();
}

void RegisterCommonDataClasses()
{
    DorvObjectClass::RegisterClass<DorvDescriptionClass>();
    DorvObjectClass::RegisterClass<DorvNotesClass>();
}
