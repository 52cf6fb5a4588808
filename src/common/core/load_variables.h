#pragma once

#include "common/core/load_types.h"

// The load variables that load and location texts may name (SPN, SPC, RLL, G42, ...): one row of data per
// value of `Variables`, and the rules by which a typed name finds its row and its value.

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// What a variable stands for; evaluation treats them all alike, the editors group them by it.
inline constexpr int32_t LoadVariableKindDimension = 0;  // lengths in mm and the lamination count
inline constexpr int32_t LoadVariableKindLoad = 2;       // loads, areas, angles, factors and coefficients
inline constexpr int32_t LoadVariableKindSelfWeight = 3; // SW
inline constexpr int32_t LoadVariableKindPi = 4;         // PII

struct TLoadVariableInfo
{
    std::string_view Name;        // as texts write it, in upper case, at most 8 characters
    std::string_view Unit;        // "mm", "sq.m", "kPa", "kN/m", "kN", "Deg" or empty
    int32_t Kind;                 // one of the LoadVariableKind constants
    int32_t Decimals;             // decimals the value is shown with
    bool IsLength;                // given in mm, read in metres when a value list asks for metres
    std::string_view Description; // at most 100 characters
};

// The row of a variable; the spare code and any ordinal outside the table give the spare row.
const TLoadVariableInfo& LoadVariableInfo(Variables code);

// The variable's name as texts write it ("SPN", "LAREA", ...).
QString LoadVariableName(Variables code);

// The variable whose name is `name`, compared without regard to case; none for the spare entry's name.
std::optional<Variables> LoadVariableFromName(QStringView name);

// The variable whose name the upper-case text starts with. Where two names both start the text (WID and
// WIND), the longer one is taken, so that every variable can be typed. None when no name starts it.
std::optional<Variables> LoadVariableAtStart(QStringView upperText);

// The value a variable gives in an expression: PII is pi whatever was supplied; a length divided by 1000
// when lengths are asked in metres; every other variable its supplied value.
double LoadVariableValue(Variables code, const VariablesArray& values, bool lengthsInMetres);
