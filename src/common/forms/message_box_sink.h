#pragma once

// The message sink of the programs: the model's messages and questions shown as modal message boxes
// titled with the application's name. Where no window can be shown (no screen, or the offscreen or
// minimal platform) a box nobody could close would hang the program: the message is written to the
// terminal after its kind ("Information: ...") and a question takes its default answer, saying so.

#include "common/core/user_messages.h"

#include <QPointer>
#include <QWidget>

enum class DorvMessageDisplay
{
    WhereAvailable, // boxes where the platform can show windows, else the terminal
    Boxes,
    Terminal
};

class DorvMessageBoxSink : public DorvMessageSink
{
public:
    // Installs itself for its lifetime, with `parent` as the owner of the boxes (may be nullptr).
    explicit DorvMessageBoxSink(QWidget* parent = nullptr,
                                DorvMessageDisplay display = DorvMessageDisplay::WhereAvailable);
    ~DorvMessageBoxSink() override;
    DorvMessageBoxSink(const DorvMessageBoxSink&) = delete;
    DorvMessageBoxSink& operator=(const DorvMessageBoxSink&) = delete;

    void ShowMessage(const QString& text, TMsgDlgType kind) override;
    TModalResult AskQuestion(const QString& text, TMsgDlgType kind, TMsgDlgButtons buttons,
                             TMsgDlgBtn defaultButton) override;

    // Whether the platform can show a window to the user.
    static bool CanShowWindows();

private:
    bool ShowsBoxes() const;

    QPointer<QWidget> parent_;
    DorvMessageDisplay display_;
    DorvMessageSink* previous_;
};
