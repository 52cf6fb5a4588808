#pragma once

// A progress view for tests that keeps every text the reporter shows, in a list that outlives the
// reporter (which shows its final state once more when it is freed).

#include "common/core/progress.h"

#include <QStringList>

class ProgressTextRecorder : public DorvProgressView
{
public:
    explicit ProgressTextRecorder(QStringList& texts) : texts_(texts) {}
    void setMessageText(const QString& text) override { texts_.append(text); }
    void repaintProgress(const DorvProgressClass&) override {}
    void clear() override {}

private:
    QStringList& texts_;
};
