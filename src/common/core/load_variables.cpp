#include "common/core/load_variables.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int32_t dim = LoadVariableKindDimension;
constexpr int32_t load = LoadVariableKindLoad;

constexpr std::string_view widthText = "The Width or Length used to determine loaded area";
constexpr std::string_view spacingText = "The Spacing of overlying members used to determine load area";
constexpr std::string_view areaText = "The Area of Applied Loading";
constexpr std::string_view snowText = "Snow Load";

// clang-format off
constexpr std::array<TLoadVariableInfo, DorvEnumCount<Variables>> variableTable = {{
    {"SPN", "mm", dim, 0, true, "The full design span of the Current Member element"},
    {"OHL", "mm", dim, 0, true, "The left overhang of the Current Member element"},
    {"OHR", "mm", dim, 0, true, "The right overhang of the Current Member element"},
    {"SPC", "mm", dim, 0, true, "The spacing of the similar parallel members"},
    {"LW0", "mm", dim, 0, true, widthText}, {"LW1", "mm", dim, 0, true, widthText},
    {"LW2", "mm", dim, 0, true, widthText}, {"LW3", "mm", dim, 0, true, widthText},
    {"LW4", "mm", dim, 0, true, widthText}, {"LW5", "mm", dim, 0, true, widthText},
    {"LW6", "mm", dim, 0, true, widthText}, {"LW7", "mm", dim, 0, true, widthText},
    {"LW8", "mm", dim, 0, true, widthText},
    {"LS0", "mm", dim, 0, true, spacingText}, {"LS1", "mm", dim, 0, true, spacingText},
    {"LS2", "mm", dim, 0, true, spacingText}, {"LS3", "mm", dim, 0, true, spacingText},
    {"LS4", "mm", dim, 0, true, spacingText}, {"LS5", "mm", dim, 0, true, spacingText},
    {"LS6", "mm", dim, 0, true, spacingText}, {"LS7", "mm", dim, 0, true, spacingText},
    {"LS8", "mm", dim, 0, true, spacingText},
    {"AREA", "sq.m", load, 2, false, areaText},
    {"LAREA", "sq.m", load, 2, false, areaText},
    {"WPS", "kPa", load, 2, false, "Wind Pressure applied normal to the member - Servacibility"},
    {"WPU", "kPa", load, 2, false, "Wind Pressure applied normal to the member - Strength"},
    {"SW", "kN/m", LoadVariableKindSelfWeight, 3, false, "The Self weight of the member"},
    {"FPL", "kN", load, 2, false, "The floor live point load"},
    {"PL1", "kN", load, 2, false, "The floor live point load"},
    {"PL2", "kN", load, 2, false, "Point load"},
    {"BPL", "kN", load, 2, false, "Point load"},
    {"RLL", "kPa", load, 2, false, "The roof live load base on Plan Area"},
    {"RLS", "kPa", load, 2, false, "The roof live load base on span x spacing"},
    {"FLL", "kPa", load, 2, false, "The Floor live load"},
    {"FL2", "kPa", load, 2, false, "Alt. Floor live load"},
    {"BLL", "kPa", load, 2, false, "The Balcony Live Load"},
    {"RDL", "kPa", load, 2, false, "The Roof Dead Load adjusted for slope of roof"},
    {"R2DL", "kPa", load, 2, false, "Alternative Roof Dead Load adjusted for slope of roof"},
    {"BDL", "kPa", load, 2, false, "The Balcony Dead Load"},
    {"CDL", "kPa", load, 2, false, "The Ceiling Dead Load"},
    {"UFDL", "kPa", load, 2, false, "The Upper floor Dead Load - All inclusive"},
    {"LFDL", "kPa", load, 2, false, "The lower floor Dead load - All inclusive"},
    {"WDL", "kPa", load, 2, false, "The Weight of the wall structure"},
    {"PCH", "Deg", load, 2, false, "The Pitch or Slope of the member in Degrees"},
    {"DEP", "mm", dim, 0, false, "The depth of the current member"},
    {"G42", "", load, 2, false, "Load distribution factor for point loads"},
    {"WID", "mm", dim, 0, false, "The width or thickness the current member"},
    {"LAMS", "", dim, 0, false, "The number of laminations of the current member"},
    {"PLL", "kPa", load, 2, false, "The partial live load for floors"},
    {"G43", "", load, 2, false, "The Load distibution factor for parital load areas"},
    {"G45", "", load, 2, false, "The Load distibution factor for rafter overhangs"},
    {"PII", "", LoadVariableKindPi, 4, false, "The Factor PI = 3.141592654"},
    {"EL", "mm", dim, 0, false, "The effective length of loading member"},
    {"LRTOP", "mm", dim, 0, false, "The lateral restraint spacing to the top/outer edge"},
    {"LRBOT", "mm", dim, 0, false, "The Lateral restraint spacint to the bottom/inner edge"},
    {"CPT1", "", load, 2, false, "Pressure co-efficient 1 for wind"},
    {"CPT2", "", load, 2, false, "Pressure co-efficient 2 for wind"},
    {"CPT3", "", load, 2, false, "Pressure co-efficient 3 for wind"},
    {"CPT4", "", load, 2, false, "Pressure co-efficient 4 for wind"},
    {"WIND", "", load, 2, false, "Dummy Variable used in Dorv Comp"},
    {"SPAN1", "mm", dim, 0, true, "The first span of the member."},
    {"SPAN2", "mm", dim, 0, true, "The second span of the member."},
    {"SPAN3", "mm", dim, 0, true, "The third span of the member."},
    {"SPAN4", "mm", dim, 0, true, "The fourth span of the member."},
    {"SPAN5", "mm", dim, 0, true, "The fifth span of the member."},
    {"SPAN6", "mm", dim, 0, true, "The sixth span of the member."},
    {"SPAN7", "mm", dim, 0, true, "The seventh span of the member."},
    {"SPAN8", "mm", dim, 0, true, "The eighth span of the member."},
    {"SPAN9", "mm", dim, 0, true, "The ninth span of the member."},
    // The spare entry: its name starts with a character no typed name can start with.
    {"&Zspare1", "", load, 0, false, " "},
    {"SL1", "kPa", load, 2, false, snowText},
    {"SL2", "kPa", load, 2, false, snowText},
    {"SL3", "kPa", load, 2, false, snowText},
}};
// clang-format on

constexpr char upperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (upperAscii(a[i]) != upperAscii(b[i]))
            return false;
    }
    return true;
}

// Each row must sit at its code: the names of the enumeration are the table's names in another case.
constexpr bool tableMatchesEnumeration()
{
    for (std::size_t i = 0; i < variableTable.size(); ++i) {
        if (i != Zspare11 && !sameIgnoringCase(variableTable[i].Name, DorvEnumInfo<Variables>::names[i]))
            return false;
    }
    return true;
}
static_assert(tableMatchesEnumeration(), "load-variable rows out of the order of Variables");

bool startsWithName(QStringView text, std::string_view name)
{
    if (name.empty() || text.size() < static_cast<qsizetype>(name.size()))
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (text[static_cast<qsizetype>(i)] != QLatin1Char(name[i]))
            return false;
    }
    return true;
}

} // namespace

const TLoadVariableInfo& LoadVariableInfo(Variables code)
{
    const auto ordinal = static_cast<std::size_t>(code);
    return ordinal < variableTable.size() ? variableTable[ordinal] : variableTable[Zspare11];
}

QString LoadVariableName(Variables code)
{
    const std::string_view name = LoadVariableInfo(code).Name;
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

std::optional<Variables> LoadVariableFromName(QStringView name)
{
    const QString upper = name.toString().toUpper();
    const std::optional<Variables> found = LoadVariableAtStart(upper);
    if (!found || LoadVariableInfo(*found).Name.size() != static_cast<std::size_t>(upper.size()))
        return std::nullopt;
    return found;
}

std::optional<Variables> LoadVariableAtStart(QStringView upperText)
{
    std::optional<Variables> best;
    std::size_t bestLength = 0;
    for (std::size_t i = 0; i < variableTable.size(); ++i) {
        const std::string_view name = variableTable[i].Name;
        if (i == Zspare11 || name.size() <= bestLength || !startsWithName(upperText, name))
            continue;
        best = static_cast<Variables>(i);
        bestLength = name.size();
    }
    return best;
}

double LoadVariableValue(Variables code, const VariablesArray& values, bool lengthsInMetres)
{
    if (code == PII)
        return std::numbers::pi;
    const auto ordinal = static_cast<std::size_t>(code);
    if (ordinal >= values.size())
        return 0;
    const double supplied = values[ordinal];
    return lengthsInMetres && LoadVariableInfo(code).IsLength ? supplied / 1000.0 : supplied;
}
