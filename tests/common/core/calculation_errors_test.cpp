#include <gtest/gtest.h>

#include "common/core/calculation_errors.h"
#include "support/recording_message_sink.h"

namespace {

// Both sets are process-wide; every test starts and ends with them empty.
class CalculationErrorSet : public ::testing::Test
{
protected:
    void SetUp() override { EmptyBoth(); }
    void TearDown() override { EmptyBoth(); }

    static void EmptyBoth()
    {
        CalculationErrors().Clear();
        ValidationErrors().Clear();
    }

    RecordingMessageSink sink;
};

} // namespace

TEST_F(CalculationErrorSet, OnlyTheFirstMessageOfACalculationIsShown)
{
    ReportValidationError(12, QStringLiteral("Span too long"));
    ReportValidationError(CalculationHaltedErrorCode,
                          QStringLiteral("Kc=0 when calculating G45 in 1684.\nCalculation Process Halted"));

    EXPECT_EQ(sink.messages, QStringList{QStringLiteral("Span too long")});
    EXPECT_TRUE(CalculationErrors().Contains(12));
    EXPECT_TRUE(CalculationErrors().Contains(CalculationHaltedErrorCode));
    EXPECT_EQ(CalculationErrors().Count(), 2);
    EXPECT_TRUE(CalculationHalted());
}

TEST_F(CalculationErrorSet, ABlankFirstReportShowsNothingButStillSilencesLaterOnes)
{
    const QString blanks[] = {QString(), QStringLiteral("   "), QStringLiteral(" \t\r\n ")};
    for (const QString& blank : blanks) {
        ClearValidationErrors();
        ReportValidationError(3, blank);
        EXPECT_TRUE(sink.messages.isEmpty()) << "blank message " << blank.size();
        EXPECT_TRUE(CalculationErrors().Contains(3));

        ReportValidationError(4, QStringLiteral("Too late to be shown"));
        EXPECT_TRUE(sink.messages.isEmpty());
        EXPECT_TRUE(CalculationErrors().Contains(4));
    }
}

TEST_F(CalculationErrorSet, CodesOutsideTheRangeAreIgnored)
{
    for (const int32_t code : {72, 100, -1}) {
        ReportValidationError(code, QString());
        RecordValidationError(code);
        EXPECT_FALSE(CalculationErrors().Contains(code));
        EXPECT_TRUE(CalculationErrors().IsEmpty()) << code;
        EXPECT_TRUE(ValidationErrors().IsEmpty()) << code;
    }
    // The set is still empty, so a real report is still the first and is shown.
    ReportValidationError(71, QStringLiteral("Shown"));
    EXPECT_EQ(sink.messages, QStringList{QStringLiteral("Shown")});
    EXPECT_TRUE(CalculationErrors().Contains(71));
}

TEST_F(CalculationErrorSet, AMessageWithSurroundingBlanksIsShownAsGiven)
{
    ReportValidationError(0, QStringLiteral("  Check the bearing length "));
    EXPECT_EQ(sink.messages, QStringList{QStringLiteral("  Check the bearing length ")});
    EXPECT_TRUE(CalculationErrors().Contains(0));
}

TEST_F(CalculationErrorSet, TheSameCodeTwiceIsHeldOnce)
{
    ReportValidationError(5, QString());
    ReportValidationError(5, QString());
    RecordValidationError(7);
    RecordValidationError(7);
    EXPECT_EQ(CalculationErrors().Count(), 1);
    EXPECT_EQ(ValidationErrors().Count(), 1);
    EXPECT_TRUE(ValidationErrors().Contains(7));
}

TEST_F(CalculationErrorSet, ClearingEmptiesOnlyTheCalculationSet)
{
    RecordValidationError(20);
    RecordValidationError(0);
    ReportValidationError(20, QStringLiteral("Error"));
    const TDorvErrorCodeSet validationBefore = ValidationErrors();

    ClearValidationErrors();

    EXPECT_TRUE(CalculationErrors().IsEmpty());
    EXPECT_FALSE(CalculationHalted());
    EXPECT_EQ(ValidationErrors(), validationBefore);
    EXPECT_TRUE(ValidationErrors().Contains(20));
    EXPECT_TRUE(ValidationErrors().Contains(0));
}

TEST_F(CalculationErrorSet, RecordingShowsNothingAndValidatorsRemoveTheirOwnCode)
{
    RecordValidationError(33);
    RecordValidationError(34);
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_TRUE(CalculationErrors().IsEmpty()) << "validation codes do not mark a calculation";

    // A validator of data kind 33 starts by removing its code; the other kind's code stays.
    ValidationErrors().Exclude(33);
    EXPECT_FALSE(ValidationErrors().Contains(33));
    EXPECT_TRUE(ValidationErrors().Contains(34));
    ValidationErrors().Exclude(33); // not there: nothing changes
    ValidationErrors().Exclude(99);
    EXPECT_EQ(ValidationErrors().Count(), 1);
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
