#include <QApplication>
#include <QTextStream>

#include "all_classes.h"
#include "common/core/user_messages.h"
#include "common/forms/message_box_sink.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("DORVsuite"));
    RegisterAllClasses();
    DorvMessageBoxSink messages;

    // The suite's start-up (settings, job handling, module windows) is not built yet.
    const QString notice =
        QStringLiteral("DORVsuite is not usable yet: only its object model is built so far.");
    QTextStream(stdout) << notice << Qt::endl;
    ShowDorvMessage(notice, mtInformation);
    return 0;
}
