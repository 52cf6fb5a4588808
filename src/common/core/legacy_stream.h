#pragma once

// The reader and writer of the older data files: the component value stream with the vocabulary those
// files add. Load variables, dimension units and load units are stored as texts and read back by exact
// match; a date-time is a float (days since 30/12/1899); a font style is one raw byte of style bits
// (bold 1, italic 2, underline 4, strike-out 8).

#include "common/core/dorv_color.h"
#include "common/core/load_types.h"
#include "platform/component_stream.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// The texts the older files store for the units, by ordinal: "degrees", "mm", "mm^2", "m", "m^2", "kPa",
// "kN/m³", "none" and "kPa", "kN", "kg/m^2". Empty for an ordinal that is no unit.
QString DimensionUnitsText(TDimensionUnits units);
QString LoadUnitsText(TLoadUnits units);

class TDrvWriter : public TComponentStreamWriter
{
public:
    // The name of the load variable, as the load-variable table spells it ("SPN", "OHL", ...), as a text. An
    // ordinal that is no variable raises EDorvException rather than storing a text that would read back as
    // another variable; so do the unit writers.
    void WriteVariable(Variables index);
    void WriteDimensionUnits(TDimensionUnits index);
    void WriteLoadUnits(TLoadUnits index);
    void WriteDateTime(double value) { WriteFloat(value); }
};

class TDrvReader : public TComponentStreamReader
{
public:
    explicit TDrvReader(QByteArray data) : TComponentStreamReader(std::move(data)) {}

    // Empties the list, then reads an integer count and that many texts. A negative count is damage
    // and raises EReadError.
    void ReadStringList(QStringList& list);
    TColor readTColor() { return ReadInteger(); }
    // The first character of a text; a blank when the text is empty.
    QChar ReadChar();
    // The variable whose name equals the text exactly; sl3 (72) when none does.
    Variables ReadVariable();
    // The unit whose text equals the stored one exactly; mm_ ("mm") when none does.
    TDimensionUnits ReadDimensionUnits();
    // The unit whose text equals the stored one exactly; kPa when none does.
    TLoadUnits ReadLoadUnits();
    double ReadDateTime() { return ReadFloat(); }
    // One raw byte: the font style bits.
    uint8_t ReadFontStyle();
};
