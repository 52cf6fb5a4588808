#include <gtest/gtest.h>

#include "common/core/calculation_errors.h"
#include "support/recording_message_sink.h"

namespace {

// Each test has a calculation of its own; the validation set is the session's, so every test starts
// and ends with it empty.
class CalculationErrorSet : public ::testing::Test
{
protected:
    void SetUp() override { ValidationErrors().Clear(); }
    void TearDown() override { ValidationErrors().Clear(); }

    TDorvCalculationContext calculation;
    RecordingMessageSink sink;
};

} // namespace

TEST_F(CalculationErrorSet, OnlyTheFirstMessageOfACalculationIsShown)
{
    calculation.ReportValidationError(12, QStringLiteral("Span too long"));
    calculation.ReportValidationError(
        CalculationHaltedErrorCode,
        QStringLiteral("Kc=0 when calculating G45 in 1684.\nCalculation Process Halted"));

    EXPECT_EQ(sink.messages, QStringList{QStringLiteral("Span too long")});
    EXPECT_TRUE(calculation.CalculationErrors().Contains(12));
    EXPECT_TRUE(calculation.CalculationErrors().Contains(CalculationHaltedErrorCode));
    EXPECT_EQ(calculation.CalculationErrors().Count(), 2);
    EXPECT_TRUE(calculation.CalculationHalted());
}

TEST_F(CalculationErrorSet, ABlankFirstReportShowsNothingButStillSilencesLaterOnes)
{
    const QString blanks[] = {QString(), QStringLiteral("   "), QStringLiteral(" \t\r\n ")};
    for (const QString& blank : blanks) {
        calculation.ClearValidationErrors();
        calculation.ReportValidationError(3, blank);
        EXPECT_TRUE(sink.messages.isEmpty()) << "blank message " << blank.size();
        EXPECT_TRUE(calculation.CalculationErrors().Contains(3));

        calculation.ReportValidationError(4, QStringLiteral("Too late to be shown"));
        EXPECT_TRUE(sink.messages.isEmpty());
        EXPECT_TRUE(calculation.CalculationErrors().Contains(4));
    }
}

TEST_F(CalculationErrorSet, CodesOutsideTheRangeAreIgnored)
{
    for (const int32_t code : {72, 100, -1}) {
        calculation.ReportValidationError(code, QString());
        RecordValidationError(code);
        EXPECT_FALSE(calculation.CalculationErrors().Contains(code));
        EXPECT_TRUE(calculation.CalculationErrors().IsEmpty()) << code;
        EXPECT_TRUE(ValidationErrors().IsEmpty()) << code;
    }
    // The set is still empty, so a real report is still the first and is shown.
    calculation.ReportValidationError(71, QStringLiteral("Shown"));
    EXPECT_EQ(sink.messages, QStringList{QStringLiteral("Shown")});
    EXPECT_TRUE(calculation.CalculationErrors().Contains(71));
}

TEST_F(CalculationErrorSet, AMessageWithSurroundingBlanksIsShownAsGiven)
{
    calculation.ReportValidationError(0, QStringLiteral("  Check the bearing length "));
    EXPECT_EQ(sink.messages, QStringList{QStringLiteral("  Check the bearing length ")});
    EXPECT_TRUE(calculation.CalculationErrors().Contains(0));
}

TEST_F(CalculationErrorSet, TheSameCodeTwiceIsHeldOnce)
{
    calculation.ReportValidationError(5, QString());
    calculation.ReportValidationError(5, QString());
    RecordValidationError(7);
    RecordValidationError(7);
    EXPECT_EQ(calculation.CalculationErrors().Count(), 1);
    EXPECT_EQ(ValidationErrors().Count(), 1);
    EXPECT_TRUE(ValidationErrors().Contains(7));
}

TEST_F(CalculationErrorSet, ClearingEmptiesOnlyTheCalculationSet)
{
    RecordValidationError(20);
    RecordValidationError(0);
    calculation.ReportValidationError(20, QStringLiteral("Error"));
    const TDorvErrorCodeSet validationBefore = ValidationErrors();

    calculation.ClearValidationErrors();

    EXPECT_TRUE(calculation.CalculationErrors().IsEmpty());
    EXPECT_FALSE(calculation.CalculationHalted());
    EXPECT_EQ(ValidationErrors(), validationBefore);
    EXPECT_TRUE(ValidationErrors().Contains(20));
    EXPECT_TRUE(ValidationErrors().Contains(0));
}

TEST_F(CalculationErrorSet, RecordingShowsNothingAndValidatorsRemoveTheirOwnCode)
{
    RecordValidationError(33);
    RecordValidationError(34);
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_TRUE(calculation.CalculationErrors().IsEmpty()) << "validation codes do not mark a calculation";

    // A validator of data kind 33 starts by removing its code; the other kind's code stays.
    ValidationErrors().Exclude(33);
    EXPECT_FALSE(ValidationErrors().Contains(33));
    EXPECT_TRUE(ValidationErrors().Contains(34));
    ValidationErrors().Exclude(33); // not there: nothing changes
    ValidationErrors().Exclude(99);
    EXPECT_EQ(ValidationErrors().Count(), 1);
}

TEST_F(CalculationErrorSet, TwoCalculationsNeverSeeEachOthersErrors)
{
    TDorvCalculationContext other;
    calculation.ReportValidationError(CalculationHaltedErrorCode, QStringLiteral("Halted here"));
    other.ReportValidationError(12, QStringLiteral("Span too long"));

    EXPECT_EQ(sink.messages, (QStringList{QStringLiteral("Halted here"), QStringLiteral("Span too long")}))
        << "each calculation shows its own first message";
    EXPECT_TRUE(calculation.CalculationHalted());
    EXPECT_FALSE(other.CalculationHalted());
    EXPECT_FALSE(calculation.CalculationErrors().Contains(12));
    EXPECT_EQ(other.CalculationErrors().Count(), 1);

    other.ClearValidationErrors();
    EXPECT_TRUE(other.CalculationErrors().IsEmpty());
    EXPECT_TRUE(calculation.CalculationHalted()) << "clearing one calculation leaves the other's errors";
}

TEST(ErrorCodeSet, HoldsEveryCodeFromZeroToSeventyOne)
{
    TDorvErrorCodeSet set;
    for (int32_t code = 0; code <= TDorvErrorCodeSet::MaxCode; ++code) {
        set.Include(code);
    }
    EXPECT_EQ(set.Count(), 72);
    EXPECT_TRUE(set.Contains(0));
    EXPECT_TRUE(set.Contains(71));
    EXPECT_FALSE(set.Contains(72));
    set.Clear();
    EXPECT_TRUE(set.IsEmpty());
}
