#include "common/settings/rounding.h"

#include "common/core/number_format.h"
#include "common/core/text_helpers.h"

#include <array>

namespace {

using Rounding = DorvRoundingSaveDataType;
using FileData = DorvFileDataSaveDataType;
constexpr int pathWidth = FileData::TextLength;

constexpr std::array<DorvFieldRow<Rounding>, 3> roundingFields{{
    {"SignficantDigits1", nullptr, dfr_File, dcr_Copy, DorvField<&Rounding::SignficantDigits1>()},
    {"SignficantDigits2", nullptr, dfr_File, dcr_Copy, DorvField<&Rounding::SignficantDigits2>()},
    {"RoundUpTo", nullptr, dfr_File, dcr_Copy, DorvField<&Rounding::RoundUpTo>()},
}};

// The folder is pasted whole through its setter, which splits it again; its second part goes with it.
void PasteDataPath(const FileData& source, DorvObjectClass& target)
{
    static_cast<DorvFileDataClass&>(target).SetlastDataPath(source.LastDataPath1 + source.LastDataPath2);
}

constexpr std::array<DorvFieldRow<FileData>, 3> fileDataFields{{
    {"LastFileName", nullptr, dfr_File, dcr_Setter, DorvField<&FileData::LastFileName, pathWidth>(),
     dww_Always,
     DorvPasteBy<DorvFileDataClass, &DorvFileDataClass::SetlastFileName, &FileData::LastFileName>()},
    {"LastDataPath1", nullptr, dfr_File, dcr_Setter, DorvField<&FileData::LastDataPath1, pathWidth>(),
     dww_Always, &PasteDataPath},
    {"LastDataPath2", nullptr, dfr_File, dcr_Special, DorvField<&FileData::LastDataPath2, pathWidth>()},
}};

} // namespace

const DorvFieldTable<Rounding>& DorvRoundingSaveDataType::Fields()
{
    static const DorvFieldTable<Rounding> table("DorvRoundingClass", roundingFields);
    return table;
}

const DorvFieldTable<FileData>& DorvFileDataSaveDataType::Fields()
{
    static const DorvFieldTable<FileData> table("DorvFileDataClass", fileDataFields);
    return table;
}

// -------------------- DorvRoundingClass --------------------

void DorvRoundingClass::SetRounding(int32_t digits1, int32_t digits2, double roundUpTo)
{
    data_.SignficantDigits1 = digits1;
    data_.SignficantDigits2 = digits2;
    data_.RoundUpTo = roundUpTo;
}

QString DorvRoundingClass::GetString(double value) const
{
    return FloatToStrRounded(data_.SignficantDigits1, data_.SignficantDigits2, value, data_.RoundUpTo);
}

QString DorvRoundingClass::GetString(const QString& text) const
{
    double value = 0;
    if (!TryTextToFloat(text, value)) {
        return text;
    }
    return GetString(value);
}

// -------------------- DorvFileDataClass --------------------

void DorvFileDataClass::SetlastFileName(const QString& fileName)
{
    if (fileName == data_.LastFileName) {
        return;
    }
    data_.LastFileName = fileName.left(DorvFileDataSaveDataType::TextLength);
    SetModified();
}

void DorvFileDataClass::SetlastDataPath(const QString& dataPath)
{
    if (dataPath == GetlastDataPath()) {
        return;
    }
    SplitPathFields(dataPath, DorvFileDataSaveDataType::TextLength, data_.LastDataPath1, data_.LastDataPath2);
    SetModified();
}
