#pragma once

#include "common/core/enum_names.h"

// What the settings record's operations need beyond the record itself: the modifier keys of a key
// press, and a new settings record imported from the older INI settings files.

#include <QString>

#include <cstdint>
#include <memory>

class DorvProgressClass;
class DorvSystemDataClass;

// The modifier keys held during a key press.
enum TShiftStateKey : uint8_t
{
    ssShift,
    ssAlt,
    ssCtrl
};
template <>
struct DorvEnumInfo<TShiftStateKey>
{
    static constexpr auto names = DorvSplitNames<ssCtrl + 1>("ssShift ssAlt ssCtrl");
};
using TShiftState = DorvSet<TShiftStateKey, 1>;

// The older INI settings files a settings record is imported from.
inline constexpr const char* LegacySystemFileName = "Dorvsys.sys";
inline constexpr const char* LegacyProgramFileName = "Dorvprogram.sys";

// A new settings record with the defaults and no parent; when `folder` holds the older "Dorvsys.sys",
// it is filled from the older settings files there.
std::unique_ptr<DorvSystemDataClass> CreateLegacySystemData(const QString& folder,
                                                            DorvProgressClass* progress);
