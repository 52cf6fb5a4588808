#pragma once

// The message sink of the programs: the model's messages and questions shown as modal message boxes
// titled with the application's name.

#include "common/core/user_messages.h"

#include <QPointer>
#include <QWidget>

class DorvMessageBoxSink : public DorvMessageSink
{
public:
    // Installs itself for its lifetime, with `parent` as the owner of the boxes (may be nullptr).
    explicit DorvMessageBoxSink(QWidget* parent = nullptr);
    ~DorvMessageBoxSink() override;
    DorvMessageBoxSink(const DorvMessageBoxSink&) = delete;
    DorvMessageBoxSink& operator=(const DorvMessageBoxSink&) = delete;

    void ShowMessage(const QString& text, TMsgDlgType kind) override;
    TModalResult AskQuestion(const QString& text, TMsgDlgType kind, TMsgDlgButtons buttons,
                             TMsgDlgBtn defaultButton) override;

private:
    QPointer<QWidget> parent_;
    DorvMessageSink* previous_;
};
