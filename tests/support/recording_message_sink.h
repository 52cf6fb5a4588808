#pragma once

// A message sink for tests: records every message and question, and answers questions from a queue
// (the default button when the queue is empty). Installed for its lifetime.

#include "common/core/user_messages.h"

#include <QStringList>

#include <deque>

class RecordingMessageSink : public DorvMessageSink
{
public:
    RecordingMessageSink() : previous_(SetDorvMessageSink(this)) {}
    ~RecordingMessageSink() override { SetDorvMessageSink(previous_); }
    RecordingMessageSink(const RecordingMessageSink&) = delete;
    RecordingMessageSink& operator=(const RecordingMessageSink&) = delete;

    QStringList messages;
    QStringList questions;
    std::deque<TModalResult> answers;

    void ShowMessage(const QString& text, TMsgDlgType) override { messages << text; }
    TModalResult AskQuestion(const QString& text, TMsgDlgType, TMsgDlgButtons,
                             TMsgDlgBtn defaultButton) override
    {
        questions << text;
        if (answers.empty()) {
            return ModalResultOf(defaultButton);
        }
        const TModalResult answer = answers.front();
        answers.pop_front();
        return answer;
    }

private:
    DorvMessageSink* previous_;
};
