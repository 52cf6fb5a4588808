#include "common/core/load_expressions.h"

#include "common/core/degree_trig.h"
#include "common/core/load_variables.h"
#include "common/core/number_format.h"

#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>

namespace {

// The texts of the faults; every one but the unknown name is shown after mathsErrorPrefix.
constexpr const char* mathsErrorPrefix = "Maths Error --- ";
constexpr const char* unknownNameText = "Variable Name Not Recognised ";
constexpr const char* tooComplexText = "FORMULA TO COMPLEX - ";
constexpr const char* operandExpectedText = "Unrecognised OPERAND or SYNTAX in ";
constexpr const char* endExpectedText = "SYNTAX ERROR  OR eol OR +,- EXPECTED in ";
constexpr const char* afterMinusText = "SYNTAX ERROR, number, function OR '(' not found in ";
constexpr const char* openExpectedText = "SYNTAX ERROR, '('not found in ";
constexpr const char* closeExpectedText = "SYNTAX ERROR  or  +,-,) expected in ";
constexpr const char* functionCloseExpectedText = "SYNTAX ERROR or .,+,-,) expected in ";
constexpr const char* conversionText = "Internal Conversion Error - ";
constexpr const char* divideByZeroText = "Divide by 0.0 in ";
constexpr const char* powerBaseText = "LN <= 0 in ";
constexpr const char* powerRangeText = "result out of range in ";
constexpr const char* outOfRangeText = "Intermediate OR final result out of range in ";
constexpr const char* logText = "Natural LOG <= 0 in ";
constexpr const char* roundRangeText = "result exceeds Integer range in ";
constexpr const char* truncRangeText = "TRUNC result out of range in ";
constexpr const char* sqrtText = "can't SQRT a -ve number in ";
constexpr const char* sqrText = "SQR result exceeds limit in ";

// exp() of more than 88 leaves the range of a single, which the results of these texts are kept within.
constexpr double exponentLimit = 88;
constexpr double integerLimit = 1e9;
constexpr double squareLimit = 1e18;
constexpr int maxExponentDigits = 40;
constexpr double degreesPerRadian = 180.0 / std::numbers::pi;

// One step of arithmetic: a value, or the fault that stopped it.
struct TStep
{
    double Value = 0;
    const char* Fault = nullptr;
};

TStep fault(const char* text)
{
    return {0, text};
}

TStep tangentOf(double degrees)
{
    const double cosine = CosDeg(degrees);
    if (cosine == 0)
        return fault(divideByZeroText);
    return {SinDeg(degrees) / cosine, nullptr};
}

struct TFunctionInfo
{
    std::string_view Name;
    TStep (*Apply)(double);
};

// SQRT comes before SQR: names are found by the first entry that starts the text.
constexpr std::array<TFunctionInfo, 11> functionTable{{
    {"ABS", [](double x) { return TStep{std::fabs(x)}; }},
    {"ATAN", [](double x) { return TStep{std::atan(x) * degreesPerRadian}; }},
    {"COS", [](double x) { return TStep{CosDeg(x)}; }},
    {"EXP",
     [](double x) { return std::fabs(x) <= exponentLimit ? TStep{std::exp(x)} : fault(outOfRangeText); }},
    {"LN", [](double x) { return x > 0 ? TStep{std::log(x)} : fault(logText); }},
    {"ROUND",
     [](double x) { return std::fabs(x) <= integerLimit ? TStep{RoundHalfEven(x)} : fault(roundRangeText); }},
    {"SIN", [](double x) { return TStep{SinDeg(x)}; }},
    {"SQRT", [](double x) { return x >= 0 ? TStep{std::sqrt(x)} : fault(sqrtText); }},
    {"SQR", [](double x) { return std::fabs(x) <= squareLimit ? TStep{x * x} : fault(sqrText); }},
    {"TAN", tangentOf},
    {"TRUNC",
     [](double x) { return std::fabs(x) <= integerLimit ? TStep{std::trunc(x)} : fault(truncRangeText); }},
}};

enum class TokenKind
{
    Number,
    Variable,
    Function,
    Plus,
    Minus,
    Times,
    Divide,
    Power,
    Open,
    Close,
    End,
    BadCharacter,
    UnknownName,
    BadNumber
};

struct TToken
{
    TokenKind Kind = TokenKind::End;
    double Value = 0;
    Variables Variable = spn;
    const TFunctionInfo* Function = nullptr;
};

struct TCharacterToken
{
    char16_t Character;
    TokenKind Kind;
};
constexpr std::array<TCharacterToken, 7> characterTokens{{{u'+', TokenKind::Plus},
                                                          {u'-', TokenKind::Minus},
                                                          {u'*', TokenKind::Times},
                                                          {u'/', TokenKind::Divide},
                                                          {u'^', TokenKind::Power},
                                                          {u'(', TokenKind::Open},
                                                          {u')', TokenKind::Close}}};

bool isDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

bool startsWithAscii(QStringView text, std::string_view name)
{
    return text.startsWith(QLatin1StringView(name.data(), static_cast<qsizetype>(name.size())));
}

// Splits an upper-case expression into tokens, blanks between them skipped.
class TExpressionScanner
{
public:
    explicit TExpressionScanner(const QString& upperText) : text_(upperText) {}

    TToken Next()
    {
        while (position_ < text_.size() && text_[position_].isSpace())
            ++position_;
        if (position_ >= text_.size())
            return {TokenKind::End};
        const QChar character = text_[position_];
        if (isDigit(character) || character == u'.')
            return ReadNumber();
        if (character.isLetter())
            return ReadName();
        ++position_;
        for (const TCharacterToken& entry : characterTokens) {
            if (character == entry.Character)
                return {entry.Kind};
        }
        return {TokenKind::BadCharacter};
    }

    TToken Peek()
    {
        const qsizetype saved = position_;
        const TToken token = Next();
        position_ = saved;
        return token;
    }

private:
    qsizetype SkipDigits(qsizetype limit)
    {
        qsizetype count = 0;
        while (count < limit && position_ < text_.size() && isDigit(text_[position_])) {
            ++position_;
            ++count;
        }
        return count;
    }

    TToken ReadNumber()
    {
        const qsizetype start = position_;
        qsizetype digits = SkipDigits(text_.size());
        if (position_ < text_.size() && text_[position_] == u'.') {
            ++position_;
            digits += SkipDigits(text_.size());
        }
        if (digits == 0)
            return {TokenKind::BadCharacter}; // a '.' standing alone
        if (position_ < text_.size() && text_[position_] == u'E') {
            ++position_;
            if (position_ < text_.size() && (text_[position_] == u'+' || text_[position_] == u'-'))
                ++position_;
            SkipDigits(maxExponentDigits);
        }
        QString number = text_.mid(start, position_ - start);
        if (number.startsWith(u'.'))
            number.prepend(u'0');
        TToken token{TokenKind::Number};
        if (!TryTextToFloat(number, token.Value))
            token.Kind = TokenKind::BadNumber;
        return token;
    }

    TToken ReadName()
    {
        const QStringView rest = QStringView(text_).mid(position_);
        for (const TFunctionInfo& function : functionTable) {
            if (startsWithAscii(rest, function.Name)) {
                position_ += static_cast<qsizetype>(function.Name.size());
                return {TokenKind::Function, 0, spn, &function};
            }
        }
        const std::optional<Variables> variable = LoadVariableAtStart(rest);
        if (!variable)
            return {TokenKind::UnknownName};
        position_ += static_cast<qsizetype>(LoadVariableInfo(*variable).Name.size());
        return {TokenKind::Variable, 0, *variable};
    }

    QString text_;
    qsizetype position_ = 0;
};

enum class EntryKind
{
    Operand,
    Operator,
    Open,
    FunctionOpen,
    Negate
};

struct TStackEntry
{
    EntryKind Kind = EntryKind::Operand;
    double Value = 0;
    TokenKind Operator = TokenKind::Plus;
    const TFunctionInfo* Function = nullptr;
};

int precedence(TokenKind op)
{
    switch (op) {
    case TokenKind::Power:
        return 3;
    case TokenKind::Times:
    case TokenKind::Divide:
        return 2;
    default:
        return 1;
    }
}

bool isBinaryOperator(TokenKind kind)
{
    return kind == TokenKind::Plus || kind == TokenKind::Minus || kind == TokenKind::Times ||
           kind == TokenKind::Divide || kind == TokenKind::Power;
}

// a ^ b as exp(b ln a): only a positive base, and only while the exponent stays in range.
TStep power(double a, double b)
{
    if (a <= 0)
        return fault(powerBaseText);
    const double exponent = b * std::log(a);
    if (std::fabs(exponent) > exponentLimit)
        return fault(powerRangeText);
    return {std::pow(a, b)}; // pow is exact for whole powers of whole numbers, exp(b ln a) is not
}

TStep applyBinary(TokenKind op, double a, double b)
{
    switch (op) {
    case TokenKind::Plus:
        return {a + b};
    case TokenKind::Minus:
        return {a - b};
    case TokenKind::Times:
        return {a * b};
    case TokenKind::Divide:
        return b == 0 ? fault(divideByZeroText) : TStep{a / b};
    default:
        return power(a, b);
    }
}

// A shift-reduce parser over an explicit stack of at most MaxExpressionStackDepth entries. Operands are
// reduced as soon as the next operator allows (left to right for + - * /, right to left for ^), so the
// stack grows only with brackets, pending operators of lower precedence and chains of powers.
class TExpressionParser
{
public:
    TExpressionParser(const QString& text, const VariablesArray& values, bool lengthsInMetres)
        : scanner_(text.toUpper()), values_(values), lengthsInMetres_(lengthsInMetres)
    {}

    TExpressionResult Run()
    {
        bool expectOperand = true;
        bool finished = false;
        while (!finished) {
            const bool ok =
                expectOperand ? ShiftOperand(expectOperand) : ShiftOperator(expectOperand, finished);
            if (!ok)
                return {0, ExpressionTypeError, true, fault_};
        }
        return {stack_[0].Value, usedVariable_ ? ExpressionTypeVariable : ExpressionTypeConstant, false, {}};
    }

private:
    bool Fail(const char* text)
    {
        fault_ = QString::fromLatin1(mathsErrorPrefix) + QString::fromLatin1(text);
        return false;
    }

    bool Push(const TStackEntry& entry)
    {
        if (depth_ == MaxExpressionStackDepth)
            return Fail(tooComplexText);
        stack_[static_cast<std::size_t>(depth_++)] = entry;
        return true;
    }

    TStackEntry Pop() { return stack_[static_cast<std::size_t>(--depth_)]; }

    const TStackEntry& Below(int fromTop) const
    {
        return stack_[static_cast<std::size_t>(depth_ - 1 - fromTop)];
    }

    // A finished primary: a pending unary minus applies to it alone, before any power.
    bool CompleteOperand(double value)
    {
        if (depth_ > 0 && Below(0).Kind == EntryKind::Negate) {
            Pop();
            value = -value;
        }
        if (!std::isfinite(value))
            return Fail(outOfRangeText);
        return Push({EntryKind::Operand, value});
    }

    bool ShiftOperand(bool& expectOperand)
    {
        const TToken token = scanner_.Next();
        switch (token.Kind) {
        case TokenKind::Number:
            expectOperand = false;
            return CompleteOperand(token.Value);
        case TokenKind::Variable:
            expectOperand = false;
            usedVariable_ = true;
            return CompleteOperand(LoadVariableValue(token.Variable, values_, lengthsInMetres_));
        case TokenKind::Function:
            if (scanner_.Next().Kind != TokenKind::Open)
                return Fail(openExpectedText);
            return Push({EntryKind::FunctionOpen, 0, TokenKind::Plus, token.Function});
        case TokenKind::Open:
            return Push({EntryKind::Open});
        case TokenKind::Minus:
            return ShiftNegate();
        case TokenKind::UnknownName:
            fault_ = QString::fromLatin1(unknownNameText);
            return false;
        case TokenKind::BadNumber:
            return Fail(conversionText);
        default:
            return Fail(operandExpectedText);
        }
    }

    // One unary minus, and only before a number, a function or a bracket.
    bool ShiftNegate()
    {
        const TokenKind next = scanner_.Peek().Kind;
        if (next != TokenKind::Number && next != TokenKind::Function && next != TokenKind::Open)
            return Fail(afterMinusText);
        return Push({EntryKind::Negate});
    }

    bool ShiftOperator(bool& expectOperand, bool& finished)
    {
        const TToken token = scanner_.Next();
        if (isBinaryOperator(token.Kind)) {
            expectOperand = true;
            return ReduceBefore(token.Kind) && Push({EntryKind::Operator, 0, token.Kind});
        }
        if (token.Kind == TokenKind::Close)
            return CloseBracket();
        if (token.Kind != TokenKind::End)
            return Fail(ExpectedHereText());
        if (!ReduceBefore(std::nullopt))
            return false;
        if (depth_ != 1)
            return Fail(ExpectedHereText());
        finished = true;
        return true;
    }

    // The text that says what may follow a complete operand where it stands.
    const char* ExpectedHereText() const
    {
        for (int i = depth_ - 1; i >= 0; --i) {
            const EntryKind kind = stack_[static_cast<std::size_t>(i)].Kind;
            if (kind == EntryKind::Open)
                return closeExpectedText;
            if (kind == EntryKind::FunctionOpen)
                return functionCloseExpectedText;
        }
        return endExpectedText;
    }

    bool CloseBracket()
    {
        if (!ReduceBefore(std::nullopt))
            return false;
        if (depth_ < 2 || Below(1).Kind == EntryKind::Operand)
            return Fail(ExpectedHereText());
        const double inner = Pop().Value;
        const TStackEntry opener = Pop();
        if (opener.Kind == EntryKind::Open)
            return CompleteOperand(inner);
        const TStep step = opener.Function->Apply(inner);
        if (step.Fault)
            return Fail(step.Fault);
        return CompleteOperand(step.Value);
    }

    // Reduces the operators on the stack that bind at least as tightly as `next` (all of them when there
    // is no next operator). ^ is right-associative, so a ^ waits for the ^ that follows it.
    bool ReduceBefore(std::optional<TokenKind> next)
    {
        while (depth_ >= 3 && Below(1).Kind == EntryKind::Operator) {
            const int stacked = precedence(Below(1).Operator);
            if (next && (stacked < precedence(*next) || (stacked == 3 && *next == TokenKind::Power)))
                return true;
            const double b = Pop().Value;
            const TokenKind op = Pop().Operator;
            const double a = Pop().Value;
            const TStep step = applyBinary(op, a, b);
            if (step.Fault)
                return Fail(step.Fault);
            if (!std::isfinite(step.Value))
                return Fail(outOfRangeText);
            Push({EntryKind::Operand, step.Value});
        }
        return true;
    }

    TExpressionScanner scanner_;
    const VariablesArray& values_;
    const bool lengthsInMetres_;
    std::array<TStackEntry, MaxExpressionStackDepth> stack_{};
    int depth_ = 0;
    bool usedVariable_ = false;
    QString fault_;
};

} // namespace

TExpressionResult EvaluateExpression(const QString& text, const VariablesArray& values, bool lengthsInMetres,
                                     bool repeatSeen)
{
    return TExpressionParser(text, values, lengthsInMetres && !repeatSeen).Run();
}
