#include <gtest/gtest.h>

#include "common/core/load_variables.h"

#include <QStringList>

#include <numbers>
#include <optional>

TEST(LoadVariableTable, HoldsTheNamesInCodeOrder)
{
    // The variable names as the load texts write them, in code order (written out here independently of
    // the table).
    const QStringList expected =
        QStringLiteral("SPN OHL OHR SPC LW0 LW1 LW2 LW3 LW4 LW5 LW6 LW7 LW8 LS0 LS1 LS2 LS3 LS4 LS5 "
                       "LS6 LS7 LS8 AREA LAREA WPS WPU SW FPL PL1 PL2 BPL RLL RLS FLL FL2 BLL RDL "
                       "R2DL BDL CDL UFDL LFDL WDL PCH DEP G42 WID LAMS PLL G43 G45 PII EL LRTOP "
                       "LRBOT CPT1 CPT2 CPT3 CPT4 WIND SPAN1 SPAN2 SPAN3 SPAN4 SPAN5 SPAN6 SPAN7 "
                       "SPAN8 SPAN9 &Zspare1 SL1 SL2 SL3")
            .split(u' ');
    ASSERT_EQ(expected.size(), DorvEnumCount<Variables>);
    for (int code = 0; code < DorvEnumCount<Variables>; ++code)
        EXPECT_EQ(LoadVariableName(static_cast<Variables>(code)), expected[code]) << code;
}

TEST(LoadVariableTable, GivesUnitKindAndLengthRuleOfEachGroup)
{
    struct Case
    {
        Variables code;
        const char* unit;
        int32_t kind;
        bool isLength;
    };
    // Lengths read in metres are SPN to LS8 and SPAN1 to SPAN9; the other millimetre entries (member
    // depth, width, effective length, restraint spacings) are not.
    const Case cases[] = {
        {spn, "mm", LoadVariableKindDimension, true},
        {ls8, "mm", LoadVariableKindDimension, true},
        {span1, "mm", LoadVariableKindDimension, true},
        {span9, "mm", LoadVariableKindDimension, true},
        {dep, "mm", LoadVariableKindDimension, false},
        {wid, "mm", LoadVariableKindDimension, false},
        {el, "mm", LoadVariableKindDimension, false},
        {lrBot, "mm", LoadVariableKindDimension, false},
        {lams, "", LoadVariableKindDimension, false},
        {area, "sq.m", LoadVariableKindLoad, false},
        {larea, "sq.m", LoadVariableKindLoad, false},
        {WPS, "kPa", LoadVariableKindLoad, false},
        {sw, "kN/m", LoadVariableKindSelfWeight, false},
        {BPL, "kN", LoadVariableKindLoad, false},
        {pch, "Deg", LoadVariableKindLoad, false},
        {g42, "", LoadVariableKindLoad, false},
        {PII, "", LoadVariableKindPi, false},
        {cpt4, "", LoadVariableKindLoad, false},
        {pll, "kPa", LoadVariableKindLoad, false},
        {sl3, "kPa", LoadVariableKindLoad, false},
    };
    for (const Case& c : cases) {
        const TLoadVariableInfo& info = LoadVariableInfo(c.code);
        EXPECT_EQ(info.Unit, c.unit) << info.Name;
        EXPECT_EQ(info.Kind, c.kind) << info.Name;
        EXPECT_EQ(info.IsLength, c.isLength) << info.Name;
    }
    int lengthCount = 0;
    for (int code = 0; code < DorvEnumCount<Variables>; ++code)
        lengthCount += LoadVariableInfo(static_cast<Variables>(code)).IsLength ? 1 : 0;
    EXPECT_EQ(lengthCount, 22 + 9);
    EXPECT_EQ(LoadVariableInfo(g42).Description, "Load distribution factor for point loads");
}

TEST(LoadVariableTable, FindsNamesWithoutRegardToCaseButNotTheSpare)
{
    struct Case
    {
        const char* name;
        std::optional<Variables> expected;
    };
    const Case cases[] = {{"spc", spc}, {"Span1", span1}, {"WIND", wind}, {"WID", wid},     {"lrbot", lrBot},
                          {"WI", {}},   {"SPCX", {}},     {"", {}},       {"&Zspare1", {}}, {"ZSPARE11", {}}};
    for (const Case& c : cases)
        EXPECT_EQ(LoadVariableFromName(QString::fromLatin1(c.name)), c.expected) << c.name;
}

TEST(LoadVariableTable, TakesTheLongestNameThatStartsTheText)
{
    struct Case
    {
        const char* text;
        std::optional<Variables> expected;
    };
    // WID is a prefix of WIND: both must be reachable.
    const Case cases[] = {{"WIND*2", wind},   {"WID*2", wid}, {"SPAN12", span1}, {"SPN/2", spn},
                          {"LAREA+1", larea}, {"AREA", area}, {"XYZ", {}},       {"&ZSPARE1", {}}};
    for (const Case& c : cases)
        EXPECT_EQ(LoadVariableAtStart(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(LoadVariableValue, GivesMetresOnlyForLengthEntriesAndPiAlways)
{
    VariablesArray values{};
    values[spn] = 6000;
    values[span3] = 2400;
    values[dep] = 300;
    values[rll] = 0.25;
    values[PII] = 7; // a supplied value for PII is not used
    struct Case
    {
        Variables code;
        bool metres;
        double expected;
    };
    // 6000 mm = 6 m, 2400 mm = 2.4 m.
    const Case cases[] = {{spn, true, 6.0}, {spn, false, 6000}, {span3, true, 2.4},
                          {dep, true, 300}, {rll, true, 0.25},  {PII, false, std::numbers::pi}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(LoadVariableValue(c.code, values, c.metres), c.expected)
            << LoadVariableName(c.code).toStdString();
}
