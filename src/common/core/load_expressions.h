#pragma once

#include "common/core/load_types.h"

// The evaluator of load expressions typed by the user: numbers, load variables (SPN, RLL, ...), the
// operators + - * / ^ with brackets, a unary minus, and the functions ABS ATAN COS EXP LN ROUND SIN SQRT
// SQR TAN TRUNC (angles in degrees). Input is parsed by our own shift-reduce parser with a stack of at
// most MaxExpressionStackDepth entries; nothing is handed to an outside engine. Every fault of the text
// or of the arithmetic (a division by zero, a result out of range) comes back as an error text; nothing
// is thrown and no floating-point trap is relied on.

#include <QString>

#include <cstdint>

inline constexpr int MaxExpressionStackDepth = 20;

// Result types of an evaluation.
inline constexpr int32_t ExpressionTypeError = 0;
inline constexpr int32_t ExpressionTypeConstant = 1; // no variable was named
inline constexpr int32_t ExpressionTypeVariable = 2; // at least one variable was named

struct TExpressionResult
{
    double Value = 0;
    int32_t Type = ExpressionTypeError;
    bool Error = true;
    // "Maths Error --- " and the fault, ending in "in " or "- " so that the caller can add the text it
    // read; "Variable Name Not Recognised " when a name is no variable or function. Empty on success.
    QString ErrorText;
};

// Evaluates one expression; names are read without regard to case. A length variable gives its value
// in metres when `lengthsInMetres` is set and no repeat count came earlier in its list (`repeatSeen`),
// else as supplied (millimetres).
TExpressionResult EvaluateExpression(const QString& text, const VariablesArray& values, bool lengthsInMetres,
                                     bool repeatSeen);
