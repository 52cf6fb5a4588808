#pragma once

// How the model tells and asks the user. Model code never shows a window: it calls these functions,
// which go to the message sink that the forms layer installs at start-up (the system's own message
// dialogs). Tests install a recorder. With no sink installed, messages go to the standard error
// stream and questions take their default button.

#include <QString>

#include <cstdint>

enum TMsgDlgType
{
    mtWarning,
    mtError,
    mtInformation,
    mtConfirmation,
    mtCustom
};

enum TMsgDlgBtn
{
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp,
    mbClose
};

// A set of buttons, one bit per TMsgDlgBtn.
using TMsgDlgButtons = uint32_t;
constexpr TMsgDlgButtons DlgButton(TMsgDlgBtn button)
{
    return TMsgDlgButtons{1} << button;
}

// Modal results, as the dialogs return them.
enum TModalResult : int32_t
{
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8,
    mrNoToAll = 9,
    mrYesToAll = 10,
    mrClose = 11,
};

// The modal result a button gives.
TModalResult ModalResultOf(TMsgDlgBtn button);

class DorvMessageSink
{
public:
    virtual ~DorvMessageSink() = default;
    // Shows `text` with an OK button; returns when the user closed it.
    virtual void ShowMessage(const QString& text, TMsgDlgType kind) = 0;
    // Asks `text` with the given buttons; returns the modal result of the button chosen.
    virtual TModalResult AskQuestion(const QString& text, TMsgDlgType kind, TMsgDlgButtons buttons,
                                     TMsgDlgBtn defaultButton) = 0;
};

// Installs the sink that messages go to (nullptr: standard error); returns the one it replaces.
DorvMessageSink* SetDorvMessageSink(DorvMessageSink* sink);

// Shows a message with an OK button.
void ShowDorvMessage(const QString& text, TMsgDlgType kind = mtInformation);
// Asks a question; returns the modal result (mrYes, mrNo, ...).
TModalResult DorvMessageDlg(const QString& text, TMsgDlgType kind, TMsgDlgButtons buttons,
                            TMsgDlgBtn defaultButton);
