#include "common/forms/progress_status_bar.h"

#include <QLabel>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionProgressBar>

DorvProgressStatusPanel::DorvProgressStatusPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ProgressStatusPanel"));
}

void DorvProgressStatusPanel::ShowBar(int32_t ratio, TProgressVAlign vAlign, int32_t barHeight)
{
    barShown_ = true;
    ratio_ = ratio;
    vAlign_ = vAlign;
    barHeight_ = barHeight;
}

TProgressBarRect DorvProgressStatusPanel::BarRect() const
{
    return PlaceProgressBar({0, 0, width(), height()}, vAlign_, barHeight_);
}

void DorvProgressStatusPanel::paintEvent(QPaintEvent*)
{
    if (!barShown_) {
        return;
    }
    const TProgressBarRect bar = BarRect();
    QStyleOptionProgressBar option;
    option.initFrom(this);
    option.rect = QRect(bar.Left, bar.Top, bar.Width, bar.Height);
    option.state |= QStyle::State_Horizontal;
    // The bar shows the ratio of the message text, so bar and text always agree.
    option.minimum = 0;
    option.maximum = 100;
    option.progress = ratio_;
    option.textVisible = false;
    QPainter painter(this);
    style()->drawControl(QStyle::CE_ProgressBar, &option, &painter, this);
}

DorvProgressStatusBar::DorvProgressStatusBar(QStatusBar& statusBar)
    : statusBar_(&statusBar), messagePanel_(new QLabel(&statusBar)),
      progressPanel_(new DorvProgressStatusPanel(&statusBar))
{
    messagePanel_->setObjectName(QStringLiteral("MessageStatusPanel"));
    statusBar.addWidget(messagePanel_, 1);
    statusBar.addWidget(progressPanel_, 1);
}

DorvProgressStatusBar::~DorvProgressStatusBar()
{
    for (QWidget* panel : {static_cast<QWidget*>(messagePanel_), static_cast<QWidget*>(progressPanel_)}) {
        if (!panel) {
            continue;
        }
        if (statusBar_) {
            statusBar_->removeWidget(panel);
        }
        delete panel;
    }
}

QLabel* DorvProgressStatusBar::MessageStatusPanel() const
{
    return messagePanel_;
}

void DorvProgressStatusBar::setMessageText(const QString& text)
{
    if (!messagePanel_) {
        return;
    }
    messagePanel_->setText(text);
    // Long operations keep the event loop waiting: draw now, not when they end.
    messagePanel_->repaint();
}

void DorvProgressStatusBar::repaintProgress(const DorvProgressClass& progress)
{
    if (!progressPanel_) {
        return;
    }
    progressPanel_->ShowBar(progress.GetRatio(), progress.GetVAlign(), progress.GetHeight());
    progressPanel_->repaint();
}

void DorvProgressStatusBar::clear()
{
    if (messagePanel_) {
        messagePanel_->clear();
        messagePanel_->repaint();
    }
    if (progressPanel_) {
        progressPanel_->HideBar();
        progressPanel_->repaint();
    }
}

std::unique_ptr<DorvProgressClass> CreateStatusBarProgress(QStatusBar& statusBar)
{
    auto progress = std::make_unique<DorvProgressClass>(std::make_unique<DorvProgressStatusBar>(statusBar));
    progress->SetHeight(statusBar.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &statusBar));
    return progress;
}
