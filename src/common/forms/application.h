#pragma once

// The application object of the programs. No exception leaves an event handler: the application's
// notify catches whatever a handler throws, tells the user through the model's message sink and lets
// the program go on. A model fault (EDorvException) shows its own message as an error; anything else
// shows a message naming the event and the receiver's class, and is logged as well.
//
// Paint code does not rely on notify: it catches on its own (DorvPaintGuard, fault_report.h).

#include <QApplication>

#include <functional>

class TDorvApplication : public QApplication
{
    Q_OBJECT

public:
    TDorvApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Runs a program's start-up: what it returns, or 1 after reporting an exception it threw. `program`
    // names the program in the message.
    static int RunGuarded(const QString& program, const std::function<int()>& startUp);
};
