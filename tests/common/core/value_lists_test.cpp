#include <gtest/gtest.h>

#include "common/core/value_lists.h"

#include <vector>

namespace {

// A 6 m member at 600 mm centres.
VariablesArray memberValues()
{
    VariablesArray values{};
    values[spn] = 6000;
    values[spc] = 600;
    return values;
}

// One expected value: its type letter and the number.
struct TExpected
{
    char16_t type;
    double value;
};

void expectList(const QString& text, const VariablesArray& values, bool metres,
                const std::vector<TExpected>& expected)
{
    ParseresultRec result;
    const int32_t count = ParseValueList(text, values, result, metres);
    ASSERT_EQ(count, static_cast<int32_t>(expected.size()))
        << text.toStdString() << ": " << result.ParsErrMsg.toStdString();
    EXPECT_TRUE(result.ParsErrMsg.isEmpty()) << text.toStdString();
    for (std::size_t k = 1; k <= expected.size(); ++k) {
        EXPECT_EQ(result.NumType[k - 1], expected[k - 1].type) << text.toStdString() << " value " << k;
        EXPECT_DOUBLE_EQ(GetParsedValue(static_cast<int32_t>(k), result), expected[k - 1].value)
            << text.toStdString() << " value " << k;
    }
}

void expectFault(const QString& text, const VariablesArray& values, const QString& message)
{
    ParseresultRec result;
    EXPECT_EQ(ParseValueList(text, values, result, false), 0) << text.toStdString();
    EXPECT_EQ(result.ParsErrMsg, message) << text.toStdString();
    EXPECT_EQ(result.NumType[0], 0) << "a failed list keeps no values: " << text.toStdString();
}

} // namespace

TEST(ParseValueList, ReadsNumbersSeparatorsAndTypes)
{
    const VariablesArray values = memberValues();
    struct Case
    {
        const char* text;
        bool metres;
        std::vector<TExpected> expected;
    };
    const std::vector<Case> cases = {
        {"1200,2400;3600 4800", false, {{u'I', 1200}, {u'I', 2400}, {u'I', 3600}, {u'I', 4800}}},
        {"  1200 ,  2400  ", false, {{u'I', 1200}, {u'I', 2400}}},
        {"1200.0 -5 1E3", false, {{u'R', 1200}, {u'I', -5}, {u'I', 1000}}}, // a '.' makes a real
        {"3000000000", false, {{u'R', 3e9}}},                               // beyond an int32
        {"SPN/2", true, {{u'I', 3}}},                                       // 6000 mm / 2 = 3 m
        {"SPN/4", true, {{u'R', 1.5}}},
        {"1.5*SPC", true, {{u'R', 0.9}}}, // 1.5 x 0.6 m
        {"1200 'left end", false, {{u'I', 1200}}},
        {"[top chord] 1200", false, {{u'I', 1200}}},
        {"", false, {}},
        {"'only a note", false, {}},
    };
    for (const Case& c : cases)
        expectList(QString::fromLatin1(c.text), values, c.metres, c.expected);
}

TEST(ParseValueList, RepeatsValuesAndKeepsLengthsInMillimetresAfterARepeat)
{
    const VariablesArray values = memberValues();
    struct Case
    {
        const char* text;
        bool metres;
        std::vector<TExpected> expected;
    };
    const std::vector<Case> cases = {
        {"3@1200", false, {{u'I', 1200}, {u'I', 1200}, {u'I', 1200}}},
        {"2@SPC 0.5", true, {{u'I', 600}, {u'I', 600}, {u'R', 0.5}}},
        {"SPN/2 1@SPN SPN/2", true, {{u'I', 3}, {u'I', 6000}, {u'I', 3000}}},
        {"3 @ 1200", false, {{u'I', 1200}, {u'I', 1200}, {u'I', 1200}}},
        {"10@300", false, std::vector<TExpected>(10, {u'I', 300})},
        {"0@300 1", false, {{u'I', 1}}},
        {"7@1 7@2 6@3", false,
         [] {
             std::vector<TExpected> twenty(7, {u'I', 1});
             twenty.insert(twenty.end(), 7, {u'I', 2});
             twenty.insert(twenty.end(), 6, {u'I', 3});
             return twenty;
         }()},
    };
    for (const Case& c : cases)
        expectList(QString::fromLatin1(c.text), values, c.metres, c.expected);
}

TEST(ParseValueList, ReportsFaultsWithTheInputText)
{
    const VariablesArray values = memberValues();
    struct Case
    {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"7@1 7@2 7@3", "Cannot input list longer than 20 locations"},
        {"21@1", "Cannot input list longer than 20 locations"},
        {"99999999999@1", "Cannot input list longer than 20 locations"},
        {"SQRT(-1)", "Maths Error --- can't SQRT a -ve number in SQRT(-1)"},
        {"1200 1/0", "Maths Error --- Divide by 0.0 in 1200 1/0"},
        {"1200 FOO", "Variable Name Not Recognised 1200 FOO"},
        {"-SPC", "Maths Error --- SYNTAX ERROR, number, function OR '(' not found in -SPC"},
        {"X@5", "Repeat count is not a whole number in X@5"},
        {"1.5@300", "Repeat count is not a whole number in 1.5@300"},
        {"@5", "Repeat count is not a whole number in @5"},
        {"[<]", "Maths Error --- Unrecognised OPERAND or SYNTAX in [<]"},
    };
    for (const Case& c : cases)
        expectFault(QString::fromLatin1(c.text), values, QString::fromLatin1(c.message));
}

TEST(ParseValueList, ResolvesChoicesBeforeReading)
{
    VariablesArray values = memberValues();
    struct Case
    {
        const char* text;
        std::vector<TExpected> expected;
    };
    const std::vector<Case> cases = {
        {"[<2.5 3.1]", {{u'R', 2.5}}},
        {"[>1,4,2]", {{u'I', 4}}},
        {"[< 3.1, 2.5 ]", {{u'R', 2.5}}}, // two blank-separated parts: blanks separate
        {"[<,3,1]", {{u'I', 1}}},         // a leading comma is dropped
        {"[<2.0 2]", {{u'R', 2}}},        // the first of equal items wins, with its own text
        {"[<3 1] 5", {{u'I', 1}, {u'I', 5}}},
        {"[<3 1] [>3 1]", {{u'I', 1}, {u'I', 3}}},
        {"[<3 1] [note]", {{u'I', 1}}},
        {"[>FOO 2]", {{u'I', 2}}}, // an item without a value counts as 0
    };
    for (const Case& c : cases)
        expectList(QString::fromLatin1(c.text), values, false, c.expected);

    // AS/NZS 1170.1:2002 Table 3.2 (R2, other roofs): Q = 0.12 + 1.8/A kPa but at least 0.25 kPa.
    // 4 m x 0.6 m = 2.4 m2 gives 0.12 + 0.75 = 0.87 kPa; 10 m x 2 m = 20 m2 gives 0.21, so 0.25 holds.
    const QString roofLive = QStringLiteral("[>0.25 0.12+1.8/(SPN*SPC)]");
    values[spn] = 4000;
    expectList(roofLive, values, true, {{u'R', 0.87}});
    values[spn] = 10000;
    values[spc] = 2000;
    expectList(roofLive, values, true, {{u'R', 0.25}});
}

TEST(ParseValueList, ChoiceWithAFaultyItemKeepsTheFaultVisible)
{
    // FOO counts as 0 when the items are compared, so it is the smaller; its text then fails to read.
    expectFault(QStringLiteral("[<2 FOO]"), memberValues(),
                QStringLiteral("Variable Name Not Recognised [<2 FOO]"));
}

TEST(ResolveChoiceBrackets, ReplacesChoicesAndStopsAtOtherBrackets)
{
    const VariablesArray values = memberValues();
    struct Case
    {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"[<2.5 3.1] kPa", "2.5 kPa"},
        {"[>SPC 500]*2", "SPC*2"},
        {"[note] [<1 2]", "[note] [<1 2]"}, // a bracket that is no choice ends the step
        {"[< ]", "[< ]"},                   // a choice without items is left as it is
        {"[<1 2", "[<1 2"},                 // no closing bracket
        {"1200", "1200"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolveChoiceBrackets(QString::fromLatin1(c.text), values, false),
                  QString::fromLatin1(c.expected))
            << c.text;
}

TEST(GetParsedValue, TakesTheStoreOfTheTypeAndGuardsTheIndex)
{
    ParseresultRec result;
    ASSERT_EQ(ParseValueList(QStringLiteral("7 2.5"), memberValues(), result, false), 2);
    EXPECT_DOUBLE_EQ(GetParsedValue(1, result), 7);
    EXPECT_DOUBLE_EQ(GetParsedValue(2, result), 2.5);
    for (int32_t outside : {0, -1, 21, 1000})
        EXPECT_EQ(GetParsedValue(outside, result), 0) << outside;
}

TEST(IsValidValueList, AcceptsWhatReadsWithEveryVariableOne)
{
    struct Case
    {
        const char* text;
        bool valid;
    };
    // With every variable 1, SPC-1 is 0, so dividing by it fails.
    const Case cases[] = {{"SPN/2", true}, {"3@1200", true},     {"[<RLL 2]", true}, {"FOO", false},
                          {"", false},     {"1/(SPC-1)", false}, {"'note", false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsValidValueList(QString::fromLatin1(c.text)), c.valid) << c.text;
}

TEST(ParseLocation, RoundsAndLimitsToTheSpan)
{
    VariablesArray values = memberValues();
    values[spn] = 6000.9; // the limit is the whole part, 6000
    struct Case
    {
        const char* text;
        int32_t expected;
    };
    const Case cases[] = {{"1200", 1200},      {"1200.5", 1200}, {"1201.5", 1202}, {"7000", 6000},
                          {"-5", 0},           {"FOO", 0},       {"", 0},          {"SPN/2", 3000},
                          {"2400 3600", 2400}, {"1E12", 6000}};
    for (const Case& c : cases)
        EXPECT_EQ(ParseLocation(QString::fromLatin1(c.text), values), c.expected) << c.text;

    values[spn] = -100; // a negative span leaves nothing but 0
    EXPECT_EQ(ParseLocation(QStringLiteral("50"), values), 0);
}

TEST(ValueBySpan, ChoosesByTheSpanLimits)
{
    struct Case
    {
        const char* text;
        double span;
        double expected;
    };
    const Case cases[] = {
        {"1.5", 4800, 1.5},
        {"SPN", 4800, 4.8}, // values read in metres
        {"1.5,6000,1.2", 4800, 1.5},
        {"1.5,6000,1.2", 6000, 1.5}, // a limit equal to the span still holds
        {"1.5,6000,1.2", 7000, 1.2},
        {"1.5,3000,1.2,6000,0.9", 2000, 1.5},
        {"1.5,3000,1.2,6000,0.9", 4800, 1.2},
        {"1.5,3000,1.2,6000,0.9", 7000, 0.9},
        {"1.5,3000,1.2,6000", 7000, 1.0}, // no v3: the default
        {"1.5,3000", 4800, 1.0},          // no fallback value: the default
        {"1.5,SPN,1.2", 4800, 1.5},       // limits are millimetres, as SPN is
        {"FOO", 4800, 1.0},
        {"", 4800, 1.0},
    };
    for (const Case& c : cases) {
        VariablesArray values{};
        values[spn] = c.span;
        EXPECT_DOUBLE_EQ(ValueBySpan(QString::fromLatin1(c.text), values), c.expected)
            << c.text << " at " << c.span;
    }
}

TEST(AddLeadingZeros, PutsAZeroBeforeEveryBarePoint)
{
    struct Case
    {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {{".5+.25", "0.5+0.25"}, {"1.5", "1.5"}, {"(.5)", "(0.5)"},
                          {"-.5", "-0.5"},        {"", ""},       {"..", "0.0."}};
    for (const Case& c : cases)
        EXPECT_EQ(AddLeadingZeros(QString::fromLatin1(c.text)), QString::fromLatin1(c.expected)) << c.text;
}
