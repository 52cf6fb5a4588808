#include <gtest/gtest.h>

#include "common/core/user_messages.h"
#include "common/forms/message_box_sink.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace {

// Once the box is up, records its text and presses the button with the given text.
void PressWhenShown(QString* shownText, QMessageBox::StandardButton button)
{
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        *shownText = box->text();
        box->button(button)->click();
    });
}

} // namespace

TEST(MessageBoxSink, ShowsMessagesWithPlainLineBreaks)
{
    DorvMessageBoxSink sink;
    QString shown;
    PressWhenShown(&shown, QMessageBox::Ok);
    ShowDorvMessage(QStringLiteral("Job File \"J1\" cannot be found.\r\nPlease select another Job file."),
                    mtError);
    EXPECT_EQ(shown, "Job File \"J1\" cannot be found.\nPlease select another Job file.");
}

TEST(MessageBoxSink, AQuestionReturnsTheButtonPressed)
{
    DorvMessageBoxSink sink;
    QString shown;
    PressWhenShown(&shown, QMessageBox::No);
    EXPECT_EQ(DorvMessageDlg(QStringLiteral("Save changes?"), mtConfirmation,
                             DlgButton(mbYes) | DlgButton(mbNo), mbYes),
              mrNo);
    EXPECT_EQ(shown, "Save changes?");
}
