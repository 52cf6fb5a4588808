#include "common/core/user_messages.h"

#include <QTextStream>

namespace {

DorvMessageSink* installedSink = nullptr;

} // namespace

TModalResult ModalResultOf(TMsgDlgBtn button)
{
    static constexpr TModalResult results[] = {mrYes,    mrNo,  mrOk,      mrCancel,   mrAbort, mrRetry,
                                               mrIgnore, mrAll, mrNoToAll, mrYesToAll, mrNone,  mrClose};
    return results[button];
}

DorvMessageSink* SetDorvMessageSink(DorvMessageSink* sink)
{
    DorvMessageSink* previous = installedSink;
    installedSink = sink;
    return previous;
}

void ShowDorvMessage(const QString& text, TMsgDlgType kind)
{
    if (installedSink) {
        installedSink->ShowMessage(text, kind);
        return;
    }
    QTextStream(stderr) << text << Qt::endl;
}

TModalResult DorvMessageDlg(const QString& text, TMsgDlgType kind, TMsgDlgButtons buttons,
                            TMsgDlgBtn defaultButton)
{
    if (installedSink) {
        return installedSink->AskQuestion(text, kind, buttons, defaultButton);
    }
    QTextStream(stderr) << text << Qt::endl;
    return ModalResultOf(defaultButton);
}
