#include "common/forms/message_box_sink.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct ButtonMapping
{
    TMsgDlgBtn button;
    QMessageBox::StandardButton standard;
    const char* caption;
};

constexpr ButtonMapping Buttons[] = {
    {mbYes, QMessageBox::Yes, "Yes"},
    {mbNo, QMessageBox::No, "No"},
    {mbOK, QMessageBox::Ok, "OK"},
    {mbCancel, QMessageBox::Cancel, "Cancel"},
    {mbAbort, QMessageBox::Abort, "Abort"},
    {mbRetry, QMessageBox::Retry, "Retry"},
    {mbIgnore, QMessageBox::Ignore, "Ignore"},
    {mbAll, QMessageBox::NoButton, "All"},
    {mbNoToAll, QMessageBox::NoToAll, "No to All"},
    {mbYesToAll, QMessageBox::YesToAll, "Yes to All"},
    {mbHelp, QMessageBox::Help, "Help"},
    {mbClose, QMessageBox::Close, "Close"},
};

struct KindLook
{
    QMessageBox::Icon icon;
    // What the terminal shows before the text.
    const char* caption;
};

// By TMsgDlgType.
constexpr KindLook Kinds[] = {
    {QMessageBox::Warning, "Warning"},         {QMessageBox::Critical, "Error"},
    {QMessageBox::Information, "Information"}, {QMessageBox::Question, "Confirmation"},
    {QMessageBox::NoIcon, "Message"},
};

const KindLook& LookOf(TMsgDlgType kind)
{
    return Kinds[kind];
}

// The messages keep the CR LF line breaks of their texts; a box wants plain line feeds.
QString DisplayText(const QString& text)
{
    QString display = text;
    return display.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString ButtonCaption(TMsgDlgBtn button)
{
    const auto found = std::ranges::find(Buttons, button, &ButtonMapping::button);
    return found == std::end(Buttons) ? QString() : QLatin1String(found->caption);
}

QString ButtonCaptions(TMsgDlgButtons buttons)
{
    QStringList captions;
    for (const ButtonMapping& mapping : Buttons) {
        if (buttons & DlgButton(mapping.button)) {
            captions << QLatin1String(mapping.caption);
        }
    }
    return captions.join(QLatin1Char('/'));
}

void WriteToTerminal(const QString& line)
{
    QTextStream(stderr) << line << Qt::endl;
}

} // namespace

DorvMessageBoxSink::DorvMessageBoxSink(QWidget* parent, DorvMessageDisplay display)
    : parent_(parent), display_(display), previous_(SetDorvMessageSink(this))
{}

DorvMessageBoxSink::~DorvMessageBoxSink()
{
    SetDorvMessageSink(previous_);
}

bool DorvMessageBoxSink::CanShowWindows()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal") &&
           QGuiApplication::primaryScreen() != nullptr;
}

bool DorvMessageBoxSink::ShowsBoxes() const
{
    switch (display_) {
    case DorvMessageDisplay::Boxes:
        return true;
    case DorvMessageDisplay::Terminal:
        return false;
    case DorvMessageDisplay::WhereAvailable:
        break;
    }
    return CanShowWindows();
}

void DorvMessageBoxSink::ShowMessage(const QString& text, TMsgDlgType kind)
{
    if (!ShowsBoxes()) {
        WriteToTerminal(QStringLiteral("%1: %2").arg(QLatin1String(LookOf(kind).caption), DisplayText(text)));
        return;
    }
    QMessageBox box(LookOf(kind).icon, QApplication::applicationName(), DisplayText(text), QMessageBox::Ok,
                    parent_);
    box.exec();
}

TModalResult DorvMessageBoxSink::AskQuestion(const QString& text, TMsgDlgType kind, TMsgDlgButtons buttons,
                                             TMsgDlgBtn defaultButton)
{
    if (!ShowsBoxes()) {
        // Nobody could answer a box: the question takes its default answer, and says so.
        WriteToTerminal(QStringLiteral("%1: %2 [%3] %4 (the default answer: no window can be shown)")
                            .arg(QLatin1String(LookOf(kind).caption), DisplayText(text),
                                 ButtonCaptions(buttons), ButtonCaption(defaultButton)));
        return ModalResultOf(defaultButton);
    }
    QMessageBox box(LookOf(kind).icon, QApplication::applicationName(), DisplayText(text),
                    QMessageBox::NoButton, parent_);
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
