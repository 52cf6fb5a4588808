#include "common/core/legacy_stream.h"

#include "common/core/load_variables.h"

#include "base/dorv_exception.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr std::array<std::u16string_view, 8> DimensionUnitsTexts = {
    u"degrees", u"mm", u"mm^2", u"m", u"m^2", u"kPa", u"kN/m\u00b3", u"none",
};
static_assert(DimensionUnitsTexts.size() == static_cast<size_t>(DorvEnumCount<TDimensionUnits>));

constexpr std::array<std::u16string_view, 3> LoadUnitsTexts = {u"kPa", u"kN", u"kg/m^2"};
static_assert(LoadUnitsTexts.size() == static_cast<size_t>(DorvEnumCount<TLoadUnits>));

constexpr int LoadVariableCount = DorvEnumCount<Variables>;

QString TextOf(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

template <size_t N>
QString TextAt(const std::array<std::u16string_view, N>& texts, int ordinal)
{
    return ordinal >= 0 && static_cast<size_t>(ordinal) < N ? TextOf(texts[static_cast<size_t>(ordinal)])
                                                            : QString();
}

// The position of the text that equals `text` exactly; -1 when none does.
template <size_t N>
int ExactIndexOf(const std::array<std::u16string_view, N>& texts, const QString& text)
{
    const std::u16string_view wanted(reinterpret_cast<const char16_t*>(text.utf16()),
                                     static_cast<size_t>(text.size()));
    const auto it = std::find(texts.begin(), texts.end(), wanted);
    return it == texts.end() ? -1 : static_cast<int>(it - texts.begin());
}

[[noreturn]] void NoSuchValue(const char* kind, int ordinal)
{
    throw EDorvException(
        QStringLiteral("There is no %1 with ordinal %2").arg(QLatin1StringView(kind)).arg(ordinal));
}

} // namespace

QString DimensionUnitsText(TDimensionUnits units)
{
    return TextAt(DimensionUnitsTexts, units);
}

QString LoadUnitsText(TLoadUnits units)
{
    return TextAt(LoadUnitsTexts, units);
}

// --- Writer ---

void TDrvWriter::WriteVariable(Variables index)
{
    if (index >= LoadVariableCount) {
        NoSuchValue("load variable", index);
    }
    WriteString(LoadVariableName(index));
}

void TDrvWriter::WriteDimensionUnits(TDimensionUnits index)
{
    const QString text = DimensionUnitsText(index);
    if (text.isEmpty()) {
        NoSuchValue("dimension unit", index);
    }
    WriteString(text);
}

void TDrvWriter::WriteLoadUnits(TLoadUnits index)
{
    const QString text = LoadUnitsText(index);
    if (text.isEmpty()) {
        NoSuchValue("load unit", index);
    }
    WriteString(text);
}

// --- Reader ---

void TDrvReader::ReadStringList(QStringList& list)
{
    list.clear();
    const int32_t count = ReadInteger();
    if (count < 0) {
        throw EReadError(QStringLiteral("Invalid property value: a list of %1 texts").arg(count));
    }
    // Each text takes at least one byte, so a damaged count ends at the end of the data, not in memory.
    for (int32_t i = 0; i < count; ++i) {
        list.append(ReadString());
    }
}

QChar TDrvReader::ReadChar()
{
    const QString text = ReadString();
    return text.isEmpty() ? QChar(u' ') : text.front();
}

Variables TDrvReader::ReadVariable()
{
    const QString name = ReadString();
    for (int index = 0; index < LoadVariableCount; ++index) {
        if (LoadVariableName(static_cast<Variables>(index)) == name) {
            return static_cast<Variables>(index);
        }
    }
    return sl3;
}

TDimensionUnits TDrvReader::ReadDimensionUnits()
{
    const int index = ExactIndexOf(DimensionUnitsTexts, ReadString());
    return index < 0 ? mm_ : static_cast<TDimensionUnits>(index);
}

TLoadUnits TDrvReader::ReadLoadUnits()
{
    const int index = ExactIndexOf(LoadUnitsTexts, ReadString());
    return index < 0 ? kPa : static_cast<TLoadUnits>(index);
}

uint8_t TDrvReader::ReadFontStyle()
{
    uint8_t style = 0;
    Read(&style, 1);
    return style;
}
