#include "common/core/progress.h"

#include <algorithm>

TProgressBarRect PlaceProgressBar(const TProgressPanelRect& panel, TProgressVAlign vAlign, int32_t barHeight)
{
    const int32_t panelHeight = panel.Bottom - panel.Top;
    TProgressBarRect bar{panel.Left, panel.Top, panel.Right - panel.Left + 1, barHeight};
    switch (vAlign) {
    case _prTop:
        break;
    case _prCenter:
        bar.Top = panel.Top + (panelHeight - barHeight + 1) / 2;
        break;
    case _prBottom:
        bar.Top = panel.Bottom - barHeight;
        break;
    case _prClient:
        bar.Height = panelHeight + 1;
        break;
    }
    return bar;
}

DorvProgressClass::DorvProgressClass(std::unique_ptr<DorvProgressView> view) : view_(std::move(view))
{}

DorvProgressClass::~DorvProgressClass()
{
    if (!view_) {
        return;
    }
    Update();
    view_->clear();
}

void DorvProgressClass::SetMin(int32_t min)
{
    min_ = min;
    ratioComputed_ = false;
}

void DorvProgressClass::SetMax(int32_t max)
{
    max_ = max;
    ratioComputed_ = false;
}

void DorvProgressClass::SetPosition(int32_t position)
{
    position_ = position;
    ratioComputed_ = false;
}

int32_t DorvProgressClass::GetRatio() const
{
    if (ratioComputed_) {
        return ratio_;
    }
    if (max_ == min_) {
        ratio_ = 100;
    } else {
        // A position outside the range counts as its nearer end, as a bar holds it, so the ratio stays
        // within 0..100; 64 bits keep the product exact for operations of more than 21 million items.
        const int64_t position = std::clamp(position_, std::min(min_, max_), std::max(min_, max_));
        ratio_ = static_cast<int32_t>((position - min_) * 100 / (int64_t{max_} - min_));
    }
    ratioComputed_ = true;
    return ratio_;
}

QString DorvProgressClass::MessageText() const
{
    // One multi-argument substitution, so that a caption holding "%1" or "%2" is shown as written.
    return QStringLiteral("%1...%2%").arg(caption_, QString::number(GetRatio()));
}

void DorvProgressClass::Update()
{
    if (!view_) {
        return;
    }
    view_->setMessageText(MessageText());
    view_->repaintProgress(*this);
}

void StepProgress(DorvProgressClass* progress, int32_t position)
{
    if (!progress) {
        return;
    }
    progress->SetPosition(position);
    progress->Update();
}

void StartProgress(DorvProgressClass* progress, const QString& caption, int32_t min, int32_t max)
{
    if (!progress) {
        return;
    }
    progress->SetCaption(caption);
    if (min > 0) {
        progress->SetMin(min);
    }
    if (max > 0) {
        progress->SetMax(max);
    }
    progress->SetPosition(0);
    progress->Update();
}
