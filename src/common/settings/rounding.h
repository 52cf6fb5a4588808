#pragma once

// Small persistent pieces of a settings record: the rounding of one kind of output quantity, one entry
// of the recent-job list, and a project type.

#include "common/core/declared_fields.h"
#include "common/core/field_table.h"
#include "common/core/object.h"
#include "common/core/object_list.h"

#include <QString>

#include <cstdint>

// How many decimals one kind of quantity shows in outputs: SignficantDigits1 below RoundUpTo (and for
// every value while RoundUpTo is 0), SignficantDigits2 from RoundUpTo up.
struct DorvRoundingSaveDataType
{
    int32_t SignficantDigits1 = 2;
    int32_t SignficantDigits2 = 1;
    double RoundUpTo = 10.0;

    static const DorvFieldTable<DorvRoundingSaveDataType>& Fields();
};

class DorvRoundingClass : public DorvDeclaredFields<DorvObjectClass, DorvRoundingSaveDataType>
{
public:
    using Declared::Declared;

    int32_t GetsignficantDigits1() const { return data_.SignficantDigits1; }
    int32_t GetsignficantDigits2() const { return data_.SignficantDigits2; }
    double GetroundUpTo() const { return data_.RoundUpTo; }
    void SetsignficantDigits1(int32_t digits) { data_.SignficantDigits1 = digits; }
    void SetsignficantDigits2(int32_t digits) { data_.SignficantDigits2 = digits; }
    void SetroundUpTo(double roundUpTo) { data_.RoundUpTo = roundUpTo; }
    // Sets all three at once.
    void SetRounding(int32_t digits1, int32_t digits2, double roundUpTo);

    // The value with the decimals of this rounding (decimal point, fixed decimals).
    QString GetString(double value) const;
    // A text that reads as a number, formatted as above; any other text unchanged.
    QString GetString(const QString& text) const;
};

// One recent job: its file name without extension and its folder (with a trailing separator), the
// folder kept in two fields of 255 characters.
struct DorvFileDataSaveDataType
{
    static constexpr int TextLength = 255;

    QString LastFileName;
    QString LastDataPath1;
    QString LastDataPath2;

    static const DorvFieldTable<DorvFileDataSaveDataType>& Fields();
};

// Pastes through its setters, which mark the entry modified on a change.
class DorvFileDataClass : public DorvDeclaredFields<DorvObjectClass, DorvFileDataSaveDataType>
{
public:
    using Declared::Declared;

    QString GetlastFileName() const { return data_.LastFileName; }
    // The two parts of the folder joined.
    QString GetlastDataPath() const { return data_.LastDataPath1 + data_.LastDataPath2; }
    // Store on an exact change, cut to their widths, and mark the entry modified.
    void SetlastFileName(const QString& fileName);
    void SetlastDataPath(const QString& dataPath);
};

// A kind of project offered for a job; its name is its only datum.
class ProjectTypeClass : public DorvObjectClass
{
public:
    using DorvObjectClass::DorvObjectClass;
};

using DorvFileDataListClass = DorvOwnedList<DorvFileDataClass>;
using ProjectTypeListClass = DorvOwnedList<ProjectTypeClass>;
