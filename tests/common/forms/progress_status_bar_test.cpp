#include <gtest/gtest.h>

#include "common/forms/progress_status_bar.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QStatusBar>
#include <QStyle>

#include <memory>

namespace {

QLabel* FindMessagePanel(const QStatusBar& statusBar)
{
    return statusBar.findChild<QLabel*>(QStringLiteral("MessageStatusPanel"));
}

DorvProgressStatusPanel* FindProgressPanel(const QStatusBar& statusBar)
{
    return statusBar.findChild<DorvProgressStatusPanel*>(QStringLiteral("ProgressStatusPanel"));
}

QRgb PixelAt(QWidget& widget, int x, int y)
{
    return widget.grab().toImage().pixel(x, y);
}

} // namespace

TEST(DorvProgressStatusBar, MessagePanelShowsTheTextOnlyAfterUpdate)
{
    QStatusBar statusBar;
    auto progress = CreateStatusBarProgress(statusBar);
    QLabel* messagePanel = FindMessagePanel(statusBar);
    DorvProgressStatusPanel* progressPanel = FindProgressPanel(statusBar);
    ASSERT_NE(messagePanel, nullptr);
    ASSERT_NE(progressPanel, nullptr);
    EXPECT_EQ(progress->GetHeight(), statusBar.style()->pixelMetric(QStyle::PM_ScrollBarExtent));

    progress->SetCaption(QStringLiteral("Loading members"));
    progress->SetMin(0);
    progress->SetMax(3);
    progress->SetPosition(1);
    EXPECT_TRUE(messagePanel->text().isEmpty());
    EXPECT_FALSE(progressPanel->IsBarShown());

    progress->Update();
    EXPECT_EQ(messagePanel->text(), QStringLiteral("Loading members...33%")); // 100 / 3 = 33.3
    EXPECT_TRUE(progressPanel->IsBarShown());
    EXPECT_EQ(progressPanel->ShownRatio(), 33);

    progress->SetPosition(2);
    EXPECT_EQ(messagePanel->text(), QStringLiteral("Loading members...33%"));
    EXPECT_EQ(progressPanel->ShownRatio(), 33);

    progress->Update();
    EXPECT_EQ(messagePanel->text(), QStringLiteral("Loading members...66%")); // 200 / 3 = 66.7
    EXPECT_EQ(progressPanel->ShownRatio(), 66);
}

TEST(DorvProgressStatusPanel, PaintsTheBarOnlyWhereVAlignPlacesIt)
{
    DorvProgressStatusPanel panel;
    panel.resize(100, 30);
    const QRgb emptyAbove = PixelAt(panel, 50, 5);
    const QRgb emptyInside = PixelAt(panel, 50, 25);

    panel.ShowBar(100, _prBottom, 10);
    EXPECT_EQ(panel.BarRect(), (TProgressBarRect{0, 20, 101, 10})); // top 30 - 10, width 100 + 1
    EXPECT_NE(PixelAt(panel, 50, 25), emptyInside) << "the full bar covers rows 20 to 29";
    EXPECT_EQ(PixelAt(panel, 50, 5), emptyAbove) << "nothing is painted above the bar";

    panel.HideBar();
    EXPECT_EQ(PixelAt(panel, 50, 25), emptyInside);
}

TEST(DorvProgressStatusBar, ClearEmptiesBothPanels)
{
    QStatusBar statusBar;
    DorvProgressStatusBar view(statusBar);
    DorvProgressClass progress;
    progress.SetCaption(QStringLiteral("Importing"));
    view.setMessageText(progress.MessageText());
    view.repaintProgress(progress);
    ASSERT_EQ(view.MessageStatusPanel()->text(), QStringLiteral("Importing...0%"));
    ASSERT_TRUE(view.ProgressStatusPanel()->IsBarShown());

    view.clear();
    EXPECT_TRUE(view.MessageStatusPanel()->text().isEmpty());
    EXPECT_FALSE(view.ProgressStatusPanel()->IsBarShown());
}

TEST(DorvProgressStatusBar, DestroyingTheReporterLeavesTheStatusBarAsBefore)
{
    QStatusBar statusBar;
    statusBar.addPermanentWidget(new QLabel(QStringLiteral("Ready"))); // the window's own panel
    statusBar.resize(400, 30);
    statusBar.show();
    const QList<QWidget*> panelsBefore = statusBar.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);

    auto progress = CreateStatusBarProgress(statusBar);
    const QPointer<QLabel> messagePanel = FindMessagePanel(statusBar);
    const QPointer<DorvProgressStatusPanel> progressPanel = FindProgressPanel(statusBar);
    ASSERT_TRUE(messagePanel && progressPanel);
    StartProgress(progress.get(), QStringLiteral("Saving"), 0, 4);
    EXPECT_EQ(messagePanel->text(), QStringLiteral("Saving...0%"));
    EXPECT_TRUE(progressPanel->isVisible());

    progress.reset();
    EXPECT_TRUE(messagePanel.isNull());
    EXPECT_TRUE(progressPanel.isNull());
    EXPECT_EQ(statusBar.findChildren<QWidget*>(Qt::FindDirectChildrenOnly), panelsBefore);
}

TEST(DorvProgressStatusBar, ReporterOutlivingItsStatusBarShowsNothing)
{
    auto statusBar = std::make_unique<QStatusBar>();
    auto progress = CreateStatusBarProgress(*statusBar);
    const QPointer<QLabel> messagePanel = FindMessagePanel(*statusBar);
    ASSERT_FALSE(messagePanel.isNull());

    statusBar.reset(); // the window closed while the operation still runs
    EXPECT_TRUE(messagePanel.isNull());
    progress->SetPosition(50);
    progress->Update();
    progress.reset();
    EXPECT_TRUE(messagePanel.isNull());
}
