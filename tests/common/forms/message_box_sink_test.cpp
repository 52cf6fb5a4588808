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
    DorvMessageBoxSink sink(nullptr, DorvMessageDisplay::Boxes);
    QString shown;
    PressWhenShown(&shown, QMessageBox::Ok);
    ShowDorvMessage(QStringLiteral("Job File \"J1\" cannot be found.\r\nPlease select another Job file."),
                    mtError);
    EXPECT_EQ(shown, "Job File \"J1\" cannot be found.\nPlease select another Job file.");
}

TEST(MessageBoxSink, AQuestionReturnsTheButtonPressed)
{
    DorvMessageBoxSink sink(nullptr, DorvMessageDisplay::Boxes);
    QString shown;
    PressWhenShown(&shown, QMessageBox::No);
    EXPECT_EQ(DorvMessageDlg(QStringLiteral("Save changes?"), mtConfirmation,
                             DlgButton(mbYes) | DlgButton(mbNo), mbYes),
              mrNo);
    EXPECT_EQ(shown, "Save changes?");
}

// The forms tests run on the offscreen platform, where no window can be shown: a box would wait for ever
// for a click that cannot come.
TEST(MessageBoxSink, WithoutAScreenWritesToTheTerminalAndTakesTheDefaultAnswer)
{
    ASSERT_FALSE(DorvMessageBoxSink::CanShowWindows());
    DorvMessageBoxSink sink;
    // Fails the test rather than hanging it if a box opens after all.
    QTimer closer;
    closer.setSingleShot(true);
    QObject::connect(&closer, &QTimer::timeout, [] {
        ADD_FAILURE() << "a message box opened";
        QApplication::activeModalWidget()->close();
    });
    closer.start(0);

    testing::internal::CaptureStderr();
    ShowDorvMessage(QStringLiteral("Job File \"J1\" cannot be found.\r\nPlease select another Job file."),
                    mtError);
    const TModalResult answer =
        DorvMessageDlg(QStringLiteral("Save changes?"), mtConfirmation,
                       DlgButton(mbYes) | DlgButton(mbNo) | DlgButton(mbCancel), mbNo);
    const QString written = QString::fromStdString(testing::internal::GetCapturedStderr());
    EXPECT_EQ(answer, mrNo);
    EXPECT_EQ(written, "Error: Job File \"J1\" cannot be found.\nPlease select another Job file.\n"
                       "Confirmation: Save changes? [Yes/No/Cancel] No (the default answer: no window can "
                       "be shown)\n");
}
