#include <gtest/gtest.h>

#include "common/core/user_messages.h"
#include "support/recording_message_sink.h"

TEST(UserMessages, GoToTheInstalledSinkAndQuestionsReturnTheChosenButton)
{
    RecordingMessageSink sink;
    ShowDorvMessage(QStringLiteral("Saved."));
    sink.answers.push_back(mrNo);
    EXPECT_EQ(DorvMessageDlg(QStringLiteral("Save changes?"), mtConfirmation,
                             DlgButton(mbYes) | DlgButton(mbNo), mbYes),
              mrNo);
    EXPECT_EQ(sink.messages, QStringList{"Saved."});
    EXPECT_EQ(sink.questions, QStringList{"Save changes?"});
}

TEST(UserMessages, WithoutASinkAQuestionTakesItsDefaultButton)
{
    // Yes gives 6, the value callers compare with.
    EXPECT_EQ(DorvMessageDlg(QStringLiteral("Continue?"), mtConfirmation, DlgButton(mbYes) | DlgButton(mbNo),
                             mbYes),
              6);
    EXPECT_EQ(ModalResultOf(mbCancel), mrCancel);
}
