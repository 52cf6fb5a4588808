#pragma once

// The two sets of numbered error codes (0 to 71).
//
// The calculation-error set, held by a calculation's context, gathers what that calculation meets: the
// calculation empties it at the start, every check reports into it, and a calculation whose set is
// still empty at the end counts as calculated. The code
// 69 means the calculation was halted: every loop of a calculation stops as soon as it finds it. Only
// the first message of a calculation reaches the user; later ones are recorded only.
//
// The validation-error set remembers, for each kind of validated data (one code each), whether its last
// validation failed, so that an editor reopening on that data knows whether to show the message again.
//
// The validation-error set is the session's, held once for the process. Both sets belong to the
// user-interface thread and are not locked.

#include <QString>

#include <bitset>
#include <cstdint>

// The code reported by a failure that makes further calculation pointless; its message ends with the
// line "Calculation Process Halted".
constexpr int32_t CalculationHaltedErrorCode = 69;

// A set of the error codes 0 to 71. Codes outside that range are never members: adding one does nothing
// and asking for one gives false.
class TDorvErrorCodeSet
{
public:
    static constexpr int32_t MaxCode = 71;

    static constexpr bool IsValidCode(int32_t code) { return code >= 0 && code <= MaxCode; }

    bool Contains(int32_t code) const { return IsValidCode(code) && codes_.test(static_cast<size_t>(code)); }
    bool IsEmpty() const { return codes_.none(); }
    int Count() const { return static_cast<int>(codes_.count()); }
    void Include(int32_t code);
    void Exclude(int32_t code);
    void Clear() { codes_.reset(); }

    bool operator==(const TDorvErrorCodeSet&) const = default;

private:
    std::bitset<MaxCode + 1> codes_;
};

// What one calculation (of a member, footing, wind building, connection or composite slab) meets. The
// calculation owns its context, or is handed one by its driver, and every check reports into it; two
// calculations, and two tests, never see each other's errors.
class TDorvCalculationContext
{
public:
    // The codes reported since the calculation started.
    const TDorvErrorCodeSet& CalculationErrors() const { return calculationErrors_; }
    // True when the calculation was halted (code 69 was reported).
    bool CalculationHalted() const { return calculationErrors_.Contains(CalculationHaltedErrorCode); }

    // Reports an error met during the calculation: the message, without its surrounding blanks, is shown
    // when it is the first report of the calculation (the set is still empty) and not blank; then the
    // code joins the calculation-error set.
    void ReportValidationError(int32_t code, const QString& message);
    // Empties the calculation-error set at the start of a calculation.
    void ClearValidationErrors() { calculationErrors_.Clear(); }

private:
    TDorvErrorCodeSet calculationErrors_;
};

// Remembers, for each kind of validated data, whether its last validation failed: editor state of the
// running session, which outlives any one calculation. Validators remove their own code before they
// check.
TDorvErrorCodeSet& ValidationErrors();
// Remembers that the validation of the data kind `code` failed; shows nothing.
void RecordValidationError(int32_t code);
// Ends a validation of the data kind `code` that found `fault` (empty: none): a fault is shown as an
// error when `showError` is set and recorded. True when there is no fault.
bool ConcludeValidation(int32_t code, const QString& fault, bool showError);
