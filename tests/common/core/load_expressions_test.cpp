#include <gtest/gtest.h>

#include "common/core/load_expressions.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

// A member of 6 m span at 600 mm centres with a roof of 0.4 kPa dead and 0.25 kPa live load on a
// 22.5 degree pitch.
VariablesArray memberValues()
{
    VariablesArray values{};
    values[spn] = 6000;
    values[spc] = 600;
    values[rdl] = 0.4;
    values[rll] = 0.25;
    values[pch] = 22.5;
    values[area] = 10;
    values[wid] = 45;
    values[wind] = 3;
    return values;
}

struct ValueCase
{
    const char* text;
    bool metres;
    double expected;
    int32_t type;
};

struct FaultCase
{
    const char* text;
    const char* message;
};

} // namespace

TEST(EvaluateExpression, FollowsPrecedenceAndAssociativity)
{
    const VariablesArray values = memberValues();
    const ValueCase cases[] = {
        {"1+2*3", false, 7, ExpressionTypeConstant},
        {"(1+2)*3", false, 9, ExpressionTypeConstant},
        {"10-4-3", false, 3, ExpressionTypeConstant},   // left to right
        {"100/10/5", false, 2, ExpressionTypeConstant}, // left to right
        {"2^3^2", false, 512, ExpressionTypeConstant},  // 2^(3^2)
        {"2^-2", false, 0.25, ExpressionTypeConstant},  // the unary minus belongs to the exponent
        {"2*3^2", false, 18, ExpressionTypeConstant},   // ^ before *
        {"2*-3", false, -6, ExpressionTypeConstant},
        {"2--3", false, 5, ExpressionTypeConstant},
        {"-2*3", false, -6, ExpressionTypeConstant},
        {"-(2+3)*2", false, -10, ExpressionTypeConstant},
        {"-SQRT(4)", false, -2, ExpressionTypeConstant},
        {" 2 * ( 3 + 4 ) ", false, 14, ExpressionTypeConstant},
        {".5+.25", false, 0.75, ExpressionTypeConstant}, // a leading '.' reads as "0."
        {"1.5E3", false, 1500, ExpressionTypeConstant},
        {"2e-1*5", false, 1, ExpressionTypeConstant}, // names and exponents in any case
        {"5.*2", false, 10, ExpressionTypeConstant},
    };
    for (const ValueCase& c : cases) {
        const TExpressionResult result =
            EvaluateExpression(QString::fromLatin1(c.text), values, c.metres, false);
        EXPECT_FALSE(result.Error) << c.text << ": " << result.ErrorText.toStdString();
        EXPECT_TRUE(result.ErrorText.isEmpty()) << c.text;
        EXPECT_DOUBLE_EQ(result.Value, c.expected) << c.text;
        EXPECT_EQ(result.Type, c.type) << c.text;
    }
}

TEST(EvaluateExpression, FunctionsWorkInDegrees)
{
    const VariablesArray values = memberValues();
    // cos 60 = sin 30 = 0.5, tan 45 = 1, atan 1 = 45 degrees, e^2 back through ln; ROUND halves to even.
    const ValueCase cases[] = {
        {"COS(60)", false, 0.5, ExpressionTypeConstant},
        {"SIN(30)", false, 0.5, ExpressionTypeConstant},
        {"TAN(45)", false, 1, ExpressionTypeConstant},
        {"ATAN(1)", false, 45, ExpressionTypeConstant},
        {"SQRT(16)", false, 4, ExpressionTypeConstant},
        {"SQR(-3)", false, 9, ExpressionTypeConstant},
        {"ABS(-2.5)", false, 2.5, ExpressionTypeConstant},
        {"LN(EXP(2))", false, 2, ExpressionTypeConstant},
        {"ROUND(2.5)", false, 2, ExpressionTypeConstant},
        {"ROUND(3.5)", false, 4, ExpressionTypeConstant},
        {"ROUND(-2.5)", false, -2, ExpressionTypeConstant},
        {"TRUNC(-2.7)", false, -2, ExpressionTypeConstant},
        {"sqrt(sqr(3)+sqr(4))", false, 5, ExpressionTypeConstant},
    };
    for (const ValueCase& c : cases) {
        const TExpressionResult result =
            EvaluateExpression(QString::fromLatin1(c.text), values, c.metres, false);
        EXPECT_FALSE(result.Error) << c.text << ": " << result.ErrorText.toStdString();
        EXPECT_NEAR(result.Value, c.expected, 1e-12) << c.text;
    }
}

TEST(EvaluateExpression, ReadsVariablesInMetresUntilARepeatCount)
{
    const VariablesArray values = memberValues();
    struct Case
    {
        const char* text;
        bool metres;
        bool repeatSeen;
        double expected;
    };
    const Case cases[] = {
        {"SPN/2", true, false, 3}, // 6000 mm = 6 m
        {"spn/2", false, false, 3000},
        {"SPN/2", true, true, 3000}, // after a repeat count lengths stay in millimetres
        {"WID", true, false, 45},    // member width is not a length entry
        {"-(SPC)", false, false, -600},
        {"0-SPC", false, false, -600},
        {"WIND*2", false, false, 6}, // WIND is not read as WID followed by N
        {"PII", false, false, std::numbers::pi},
        // Roof dead load on a 600 mm spacing: 0.4 kPa x 0.6 m = 0.24 kN/m.
        {"RDL*SPC", true, false, 0.24},
        // The same load per metre of slope turned to plan: 0.4 / cos 22.5 = 0.4 / 0.9238795 = 0.4329569.
        {"RDL/COS(PCH)", false, false, 0.4329569},
        // AS/NZS 1170.1:2002 Table 3.2 (R2, other roofs): Q = 0.12 + 1.8/A kPa, here for A = 10 m2 gives
        // 0.30 kPa, and for the area 6 m x 0.6 m = 3.6 m2 gives 0.12 + 0.5 = 0.62 kPa.
        {"0.12+1.8/AREA", false, false, 0.30},
        {"0.12+1.8/(SPN*SPC)", true, false, 0.62},
    };
    for (const Case& c : cases) {
        const TExpressionResult result =
            EvaluateExpression(QString::fromLatin1(c.text), values, c.metres, c.repeatSeen);
        EXPECT_FALSE(result.Error) << c.text << ": " << result.ErrorText.toStdString();
        EXPECT_NEAR(result.Value, c.expected, 1e-7) << c.text;
        EXPECT_EQ(result.Type, ExpressionTypeVariable) << c.text;
    }
}

TEST(EvaluateExpression, ReportsArithmeticFaults)
{
    VariablesArray values = memberValues();
    values[sw] = std::numeric_limits<double>::infinity();
    const FaultCase cases[] = {
        {"-2^2", "LN <= 0 in "}, // the minus belongs to the base, and a power needs a positive base
        {"0^2", "LN <= 0 in "},
        {"10^40", "result out of range in "}, // 40 ln 10 = 92.1 > 88
        {"1/0", "Divide by 0.0 in "},
        {"1/(SPC-600)", "Divide by 0.0 in "},
        {"TAN(90)", "Divide by 0.0 in "},
        {"SQRT(-1)", "can't SQRT a -ve number in "},
        {"LN(0)", "Natural LOG <= 0 in "},
        {"EXP(89)", "Intermediate OR final result out of range in "},
        {"ROUND(2E9)", "result exceeds Integer range in "},
        {"TRUNC(-2E9)", "TRUNC result out of range in "},
        {"SQR(2E18)", "SQR result exceeds limit in "},
        {"1E300*1E300", "Intermediate OR final result out of range in "},
        {"SW", "Intermediate OR final result out of range in "},
    };
    for (const FaultCase& c : cases) {
        const TExpressionResult result =
            EvaluateExpression(QString::fromLatin1(c.text), values, false, false);
        EXPECT_TRUE(result.Error) << c.text;
        EXPECT_EQ(result.Type, ExpressionTypeError) << c.text;
        EXPECT_EQ(result.Value, 0) << c.text;
        EXPECT_EQ(result.ErrorText, QStringLiteral("Maths Error --- ") + QString::fromLatin1(c.message))
            << c.text;
    }
}

TEST(EvaluateExpression, ReportsSyntaxFaultsByWhereTheyStand)
{
    const VariablesArray values = memberValues();
    const FaultCase cases[] = {
        {"", "Unrecognised OPERAND or SYNTAX in "},
        {"2*", "Unrecognised OPERAND or SYNTAX in "},
        {"*2", "Unrecognised OPERAND or SYNTAX in "},
        {".", "Unrecognised OPERAND or SYNTAX in "},
        {"#", "Unrecognised OPERAND or SYNTAX in "},
        {"&ZSPARE1", "Unrecognised OPERAND or SYNTAX in "},
        {"2 3", "SYNTAX ERROR  OR eol OR +,- EXPECTED in "},
        {"2)", "SYNTAX ERROR  OR eol OR +,- EXPECTED in "},
        {"2#3", "SYNTAX ERROR  OR eol OR +,- EXPECTED in "},
        {"-SPC", "SYNTAX ERROR, number, function OR '(' not found in "},
        {"--3", "SYNTAX ERROR, number, function OR '(' not found in "},
        {"2*-", "SYNTAX ERROR, number, function OR '(' not found in "},
        {"SQRT 4", "SYNTAX ERROR, '('not found in "},
        {"(2 3)", "SYNTAX ERROR  or  +,-,) expected in "},
        {"(2", "SYNTAX ERROR  or  +,-,) expected in "},
        {"SQRT(2 3)", "SYNTAX ERROR or .,+,-,) expected in "},
        {"(SQRT(4)", "SYNTAX ERROR  or  +,-,) expected in "},
        {"SQRT((4)", "SYNTAX ERROR or .,+,-,) expected in "},
        {"5E", "Internal Conversion Error - "},
        {"1E400", "Internal Conversion Error - "},
    };
    for (const FaultCase& c : cases) {
        const TExpressionResult result =
            EvaluateExpression(QString::fromLatin1(c.text), values, false, false);
        EXPECT_TRUE(result.Error) << c.text;
        EXPECT_EQ(result.Type, ExpressionTypeError) << c.text;
        EXPECT_EQ(result.ErrorText, QStringLiteral("Maths Error --- ") + QString::fromLatin1(c.message))
            << c.text;
    }
}

TEST(EvaluateExpression, LeavesUnknownNamesToTheCaller)
{
    const VariablesArray values = memberValues();
    for (const char* text : {"FOO", "2*XYZ", "(XYZ)"}) {
        const TExpressionResult result = EvaluateExpression(QString::fromLatin1(text), values, false, false);
        EXPECT_TRUE(result.Error) << text;
        EXPECT_EQ(result.ErrorText, QStringLiteral("Variable Name Not Recognised ")) << text;
    }
    // A known name followed by more letters is the name and then an operand out of place.
    EXPECT_EQ(EvaluateExpression(QStringLiteral("SPNX"), values, false, false).ErrorText,
              QStringLiteral("Maths Error --- SYNTAX ERROR  OR eol OR +,- EXPECTED in "));
}

TEST(EvaluateExpression, RefusesExpressionsBeyondTheStackButNotLongFlatOnes)
{
    const VariablesArray values = memberValues();
    const auto nested = [](int depth) {
        return QString(depth, u'(') + QStringLiteral("1") + QString(depth, u')');
    };
    // Each open bracket holds one stack entry and the innermost operand one more: 19 brackets fill the
    // 20 entries, 20 brackets need 21.
    EXPECT_DOUBLE_EQ(EvaluateExpression(nested(19), values, false, false).Value, 1);
    EXPECT_EQ(EvaluateExpression(nested(20), values, false, false).ErrorText,
              QStringLiteral("Maths Error --- FORMULA TO COMPLEX - "));
    EXPECT_EQ(EvaluateExpression(nested(500), values, false, false).ErrorText,
              QStringLiteral("Maths Error --- FORMULA TO COMPLEX - "));

    // A chain of powers waits on the stack (right to left); a sum is reduced as it goes.
    QString powers = QStringLiteral("1");
    for (int i = 0; i < 15; ++i)
        powers += QStringLiteral("^1");
    EXPECT_EQ(EvaluateExpression(powers, values, false, false).ErrorText,
              QStringLiteral("Maths Error --- FORMULA TO COMPLEX - "));

    QString sum = QStringLiteral("1");
    for (int i = 0; i < 199; ++i)
        sum += QStringLiteral("+1");
    const TExpressionResult total = EvaluateExpression(sum, values, false, false);
    EXPECT_FALSE(total.Error);
    EXPECT_DOUBLE_EQ(total.Value, 200);
}
