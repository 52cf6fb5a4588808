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

TDorvErrorCodeSet& ValidationErrors()
{
    static TDorvErrorCodeSet errors;
    return errors;
}

void TDorvCalculationContext::ReportValidationError(int32_t code, const QString& message)
{
    if (calculationErrors_.IsEmpty() && !message.trimmed().isEmpty()) {
        ShowDorvMessage(message);
    }
    calculationErrors_.Include(code);
}

void RecordValidationError(int32_t code)
{
    ValidationErrors().Include(code);
}

bool ConcludeValidation(int32_t code, const QString& fault, bool showError)
{
    if (fault.isEmpty()) {
        return true;
    }
    if (showError) {
        ShowDorvMessage(fault, mtError);
    }
    RecordValidationError(code);
    return false;
}
