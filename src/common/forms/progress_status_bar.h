#pragma once

// The progress reporter's view on a window's status bar: a message panel for the text and a progress
// panel that paints the bar where the reporter's VAlign and Height place it. The two panels are added
// to the status bar for the reporter's lifetime and taken out again with it, leaving the status bar as
// it was.

#include "common/core/progress.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QLabel;
class QStatusBar;

// The progress panel: paints the bar the reporter last showed, or nothing.
class DorvProgressStatusPanel : public QWidget
{
    Q_OBJECT
public:
    explicit DorvProgressStatusPanel(QWidget* parent = nullptr);

    void ShowBar(int32_t ratio, TProgressVAlign vAlign, int32_t barHeight);
    void HideBar() { barShown_ = false; }
    bool IsBarShown() const { return barShown_; }
    int32_t ShownRatio() const { return ratio_; }
    // The bar's rectangle in the panel's own coordinates at its present size.
    TProgressBarRect BarRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool barShown_ = false;
    int32_t ratio_ = 0;
    TProgressVAlign vAlign_ = _prCenter;
    int32_t barHeight_ = DorvProgressClass::DefaultHeight;
};

class DorvProgressStatusBar : public DorvProgressView
{
public:
    explicit DorvProgressStatusBar(QStatusBar& statusBar);
    // Takes both panels out of the status bar (when it still exists).
    ~DorvProgressStatusBar() override;
    DorvProgressStatusBar(const DorvProgressStatusBar&) = delete;
    DorvProgressStatusBar& operator=(const DorvProgressStatusBar&) = delete;

    // Null once the status bar is gone.
    QLabel* MessageStatusPanel() const;
    DorvProgressStatusPanel* ProgressStatusPanel() const { return progressPanel_; }

    void setMessageText(const QString& text) override;
    void repaintProgress(const DorvProgressClass& progress) override;
    void clear() override;

private:
    QPointer<QStatusBar> statusBar_;
    QPointer<QLabel> messagePanel_;
    QPointer<DorvProgressStatusPanel> progressPanel_;
};

// A reporter showing on `statusBar`, its bar as high as the style's horizontal scroll-bar arrow.
std::unique_ptr<DorvProgressClass> CreateStatusBarProgress(QStatusBar& statusBar);
