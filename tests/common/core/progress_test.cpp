#include <gtest/gtest.h>

#include "common/core/progress.h"

#include <QStringList>

#include <cstdint>
#include <limits>
#include <memory>

namespace {

// Writes every call of the reporter into a log that outlives the reporter.
class RecordingProgressView : public DorvProgressView
{
public:
    explicit RecordingProgressView(QStringList& log) : log_(log) {}

    void setMessageText(const QString& text) override { log_.append(QStringLiteral("text ") + text); }
    void repaintProgress(const DorvProgressClass& progress) override
    {
        log_.append(QStringLiteral("repaint %1").arg(progress.GetRatio()));
    }
    void clear() override { log_.append(QStringLiteral("clear")); }

private:
    QStringList& log_;
};

std::unique_ptr<DorvProgressClass> MakeRecordedProgress(QStringList& log)
{
    return std::make_unique<DorvProgressClass>(std::make_unique<RecordingProgressView>(log));
}

struct RatioCase
{
    int32_t Min;
    int32_t Max;
    int32_t Position;
    int32_t Ratio;
};

constexpr int32_t Int32Min = std::numeric_limits<int32_t>::min();
constexpr int32_t Int32Max = std::numeric_limits<int32_t>::max();

// (Position - Min) * 100 / (Max - Min), truncated toward zero; 100 when Max = Min.
constexpr RatioCase RatioCases[] = {
    {0, 0, 0, 100},    // empty range
    {5, 5, 7, 100},    // empty range away from 0
    {0, 3, 1, 33},     // 100 / 3 = 33.3
    {0, 3, 2, 66},     // 200 / 3 = 66.7, truncated, not rounded
    {0, 3, 3, 100},    // 300 / 3
    {0, 100, 0, 0},    // at the start
    {0, 7, 5, 71},     // 500 / 7 = 71.4
    {-10, 10, 0, 50},  // 10 * 100 / 20
    {-10, 10, -3, 35}, // 7 * 100 / 20
    {10, 0, 2, 80},    // counting down: (2 - 10) * 100 / (0 - 10) = -800 / -10
    // 25e6 * 100 = 2.5e9 does not fit 32 bits; 2.5e9 / 3e7 = 83.3
    {0, 30000000, 25000000, 83},
    // 2^31 * 100 / (2^32 - 1) = 50.0000000116
    {Int32Min, Int32Max, 0, 50},
    // A position outside the range is held at its nearer end, as a bar holds it.
    {0, 10, 15, 100},
    {5, 10, 0, 0},
    {0, 1, Int32Max, 100},
};

} // namespace

TEST(DorvProgress, StartsCentredWithTheDefaultHeightAndNoCaption)
{
    const DorvProgressClass progress;
    EXPECT_EQ(progress.GetVAlign(), _prCenter);
    EXPECT_EQ(progress.GetHeight(), DorvProgressClass::DefaultHeight);
    EXPECT_EQ(progress.GetPosition(), 0);
    EXPECT_TRUE(progress.GetCaption().isEmpty());
}

TEST(DorvProgress, RatioIsTheTruncatedPercentageOfTheRange)
{
    for (const RatioCase& c : RatioCases) {
        DorvProgressClass progress;
        progress.SetMin(c.Min);
        progress.SetMax(c.Max);
        progress.SetPosition(c.Position);
        EXPECT_EQ(progress.GetRatio(), c.Ratio)
            << "min " << c.Min << " max " << c.Max << " position " << c.Position;
    }
}

TEST(DorvProgress, WritingMinMaxOrPositionRenewsTheKeptRatio)
{
    // Each write starts from min 0, max 4, position 1 (25%), read once so that the ratio is kept.
    struct Write
    {
        const char* Name;
        void (DorvProgressClass::*Setter)(int32_t);
        int32_t Value;
        int32_t Ratio;
    };
    const Write writes[] = {
        {"Min", &DorvProgressClass::SetMin, -2, 50},          // 3 * 100 / 6
        {"Max", &DorvProgressClass::SetMax, 2, 50},           // 1 * 100 / 2
        {"Position", &DorvProgressClass::SetPosition, 3, 75}, // 3 * 100 / 4
    };
    for (const Write& write : writes) {
        DorvProgressClass progress;
        progress.SetMin(0);
        progress.SetMax(4);
        progress.SetPosition(1);
        ASSERT_EQ(progress.GetRatio(), 25);
        (progress.*write.Setter)(write.Value);
        EXPECT_EQ(progress.GetRatio(), write.Ratio) << write.Name;
    }
}

TEST(DorvProgress, MessageTextIsCaptionThreeDotsAndPercentage)
{
    struct TextCase
    {
        QString Caption;
        int32_t Max;
        int32_t Position;
        QString Text;
    };
    const TextCase cases[] = {
        {QStringLiteral("Loading members"), 3, 1, QStringLiteral("Loading members...33%")},
        {QStringLiteral("Saving"), 0, 0, QStringLiteral("Saving...100%")},
        {QString(), 10, 0, QStringLiteral("...0%")},
        // Placeholders in a caption are text, not places for the ratio.
        {QStringLiteral("Import %1 of %2"), 4, 2, QStringLiteral("Import %1 of %2...50%")},
    };
    for (const TextCase& c : cases) {
        DorvProgressClass progress;
        progress.SetCaption(c.Caption);
        progress.SetMin(0);
        progress.SetMax(c.Max);
        progress.SetPosition(c.Position);
        EXPECT_EQ(progress.MessageText(), c.Text);
    }
}

TEST(DorvProgress, ShowsNothingUntilUpdate)
{
    QStringList log;
    auto progress = MakeRecordedProgress(log);
    progress->SetCaption(QStringLiteral("Loading"));
    progress->SetMin(0);
    progress->SetMax(3);
    progress->SetPosition(1);
    EXPECT_TRUE(log.isEmpty());

    progress->Update();
    EXPECT_EQ(log, (QStringList{QStringLiteral("text Loading...33%"), QStringLiteral("repaint 33")}));

    progress->SetPosition(2);
    progress->SetCaption(QStringLiteral("Checking"));
    EXPECT_EQ(log.size(), 2) << "a change without Update must not reach the panels";

    progress->Update();
    EXPECT_EQ(log.mid(2), (QStringList{QStringLiteral("text Checking...66%"), QStringLiteral("repaint 66")}));
}

TEST(DorvProgress, DestructionShowsTheLastStateThenEmptiesThePanels)
{
    QStringList log;
    auto progress = MakeRecordedProgress(log);
    progress->SetCaption(QStringLiteral("Saving"));
    progress->SetMax(4);
    progress->SetPosition(3);
    progress.reset();
    EXPECT_EQ(log, (QStringList{QStringLiteral("text Saving...75%"), QStringLiteral("repaint 75"),
                                QStringLiteral("clear")}));
}

TEST(DorvProgress, WithoutAViewOrReporterNothingIsShown)
{
    auto progress = std::make_unique<DorvProgressClass>();
    progress->SetCaption(QStringLiteral("Loading"));
    progress->Update();
    EXPECT_EQ(progress->MessageText(), QStringLiteral("Loading...0%"));
    progress.reset();
    // A null reporter is how an operation is told to show no progress.
    StartProgress(nullptr, QStringLiteral("Rebuilding"), 1, 10);
}

TEST(DorvProgress, PlacesTheBarByVAlign)
{
    struct PlacementCase
    {
        TProgressPanelRect Panel;
        TProgressVAlign VAlign;
        int32_t BarHeight;
        TProgressBarRect Bar;
    };
    // Panel 10..110 wide (width 100, bar width 101), 4..24 high (height 20), bar 17 high unless noted.
    const PlacementCase cases[] = {
        {{10, 4, 110, 24}, _prTop, 17, {10, 4, 101, 17}},
        {{10, 4, 110, 24}, _prCenter, 17, {10, 6, 101, 17}}, // 4 + (20 - 17 + 1) / 2 = 4 + 2
        {{10, 4, 110, 24}, _prBottom, 17, {10, 7, 101, 17}}, // 24 - 17
        {{10, 4, 110, 24}, _prClient, 17, {10, 4, 101, 21}}, // height 20 + 1
        {{0, 4, 50, 25}, _prCenter, 16, {0, 7, 51, 16}},     // 4 + (21 - 16 + 1) / 2 = 4 + 3
        // A bar taller than the panel: (10 - 18 + 1) / 2 = -7 / 2 = -3, truncated toward zero, not -4.
        {{0, 0, 20, 10}, _prCenter, 18, {0, -3, 21, 18}},
        {{0, 0, 20, 10}, _prBottom, 18, {0, -8, 21, 18}}, // 10 - 18
    };
    for (const PlacementCase& c : cases) {
        const TProgressBarRect bar = PlaceProgressBar(c.Panel, c.VAlign, c.BarHeight);
        EXPECT_EQ(bar, c.Bar) << "valign " << c.VAlign << " panel top " << c.Panel.Top << " bar " << bar.Left
                              << "," << bar.Top << " " << bar.Width << "x" << bar.Height;
    }
}

TEST(DorvProgress, BarRectUsesTheReportersVAlignAndHeight)
{
    DorvProgressClass progress;
    progress.SetHeight(10);
    progress.SetVAlign(_prBottom);
    // 30 - 10 = 20
    EXPECT_EQ(progress.BarRect({0, 0, 40, 30}), (TProgressBarRect{0, 20, 41, 10}));
}

TEST(StartProgress, SetsCaptionRangeAboveZeroAndPositionZeroAndShowsIt)
{
    struct StartCase
    {
        int32_t Min;
        int32_t Max;
        int32_t ExpectedMin;
        int32_t ExpectedMax;
        QString Text;
    };
    // The reporter starts at min 1, max 9, position 4; a bound of 0 or below keeps the one there.
    const StartCase cases[] = {
        {0, 0, 1, 9, QStringLiteral("Rebuilding...0%")},
        {2, 50, 2, 50, QStringLiteral("Rebuilding...0%")},
        {-3, 20, 1, 20, QStringLiteral("Rebuilding...0%")},
        // Position 0 below a minimum of 5 counts as the minimum: 0%, not (0 - 5) * 100 / 5 = -100%.
        {5, 10, 5, 10, QStringLiteral("Rebuilding...0%")},
    };
    for (const StartCase& c : cases) {
        QStringList log;
        auto progress = MakeRecordedProgress(log);
        progress->SetMin(1);
        progress->SetMax(9);
        progress->SetPosition(4);
        StartProgress(progress.get(), QStringLiteral("Rebuilding"), c.Min, c.Max);
        EXPECT_EQ(progress->GetCaption(), QStringLiteral("Rebuilding"));
        EXPECT_EQ(progress->GetMin(), c.ExpectedMin);
        EXPECT_EQ(progress->GetMax(), c.ExpectedMax);
        EXPECT_EQ(progress->GetPosition(), 0);
        EXPECT_EQ(log, (QStringList{QStringLiteral("text ") + c.Text, QStringLiteral("repaint 0")}))
            << "min " << c.Min << " max " << c.Max;
    }
}
