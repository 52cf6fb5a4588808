#include "common/forms/message_box_sink.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <utility>
#include <vector>

namespace {

struct ButtonMapping
{
    TMsgDlgBtn button;
    QMessageBox::StandardButton standard;
};

constexpr ButtonMapping Buttons[] = {
    {mbYes, QMessageBox::Yes},           {mbNo, QMessageBox::No},        {mbOK, QMessageBox::Ok},
    {mbCancel, QMessageBox::Cancel},     {mbAbort, QMessageBox::Abort},  {mbRetry, QMessageBox::Retry},
    {mbIgnore, QMessageBox::Ignore},     {mbAll, QMessageBox::NoButton}, {mbNoToAll, QMessageBox::NoToAll},
    {mbYesToAll, QMessageBox::YesToAll}, {mbHelp, QMessageBox::Help},    {mbClose, QMessageBox::Close},
};

QMessageBox::Icon IconOf(TMsgDlgType kind)
{
    switch (kind) {
    case mtWarning:
        return QMessageBox::Warning;
    case mtError:
        return QMessageBox::Critical;
    case mtInformation:
        return QMessageBox::Information;
    case mtConfirmation:
        return QMessageBox::Question;
    case mtCustom:
        break;
    }
    return QMessageBox::NoIcon;
}

// The messages keep the CR LF line breaks of their texts; a box wants plain line feeds.
QString DisplayText(const QString& text)
{
    QString display = text;
    return display.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

DorvMessageBoxSink::DorvMessageBoxSink(QWidget* parent) : parent_(parent), previous_(SetDorvMessageSink(this))
{}

DorvMessageBoxSink::~DorvMessageBoxSink()
{
    SetDorvMessageSink(previous_);
}

void DorvMessageBoxSink::ShowMessage(const QString& text, TMsgDlgType kind)
{
    QMessageBox box(IconOf(kind), QApplication::applicationName(), DisplayText(text), QMessageBox::Ok,
                    parent_);
    box.exec();
}

TModalResult DorvMessageBoxSink::AskQuestion(const QString& text, TMsgDlgType kind, TMsgDlgButtons buttons,
                                             TMsgDlgBtn defaultButton)
{
    QMessageBox box(IconOf(kind), QApplication::applicationName(), DisplayText(text), QMessageBox::NoButton,
                    parent_);
    std::vector<std::pair<QAbstractButton*, TMsgDlgBtn>> added;
    for (const ButtonMapping& mapping : Buttons) {
        if (!(buttons & DlgButton(mapping.button))) {
            continue;
        }
        // "All" has no standard button of its own.
        QPushButton* button = mapping.standard == QMessageBox::NoButton
                                  ? box.addButton(QStringLiteral("&All"), QMessageBox::YesRole)
                                  : box.addButton(mapping.standard);
        added.emplace_back(button, mapping.button);
        if (mapping.button == defaultButton) {
            box.setDefaultButton(button);
        }
    }
    box.exec();
    for (const auto& [button, buttonKind] : added) {
        if (button == box.clickedButton()) {
            return ModalResultOf(buttonKind);
        }
    }
    return mrCancel; // closed without a button
}
