#include "common/core/calculation_errors.h"

#include "common/core/user_messages.h"

void TDorvErrorCodeSet::Include(int32_t code)
{
    if (IsValidCode(code)) {
        codes_.set(static_cast<size_t>(code));
    }
}

void TDorvErrorCodeSet::Exclude(int32_t code)
{
    if (IsValidCode(code)) {
        codes_.reset(static_cast<size_t>(code));
    }
}

TDorvErrorCodeSet& CalculationErrors()
{
    static TDorvErrorCodeSet errors;
    return errors;
}

TDorvErrorCodeSet& ValidationErrors()
{
    static TDorvErrorCodeSet errors;
    return errors;
}

void ReportValidationError(int32_t code, const QString& message)
{
    TDorvErrorCodeSet& errors = CalculationErrors();
    const QString text = message.trimmed();
    if (errors.IsEmpty() && !text.isEmpty()) {
        ShowDorvMessage(message);
    }
    errors.Include(code);
}

void RecordValidationError(int32_t code)
{
    ValidationErrors().Include(code);
}

void ClearValidationErrors()
{
    CalculationErrors().Clear();
}
