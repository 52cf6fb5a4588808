#include <QApplication>
#include <QTextStream>

#include "all_classes.h"
#include "common/core/user_messages.h"
#include "common/forms/message_box_sink.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("DORVDraftViewer 2000"));
    RegisterAllClasses();
    DorvMessageBoxSink messages;

    // The viewer's main form and plan model are not built yet.
    const QString notice =
        QStringLiteral("DORVDraftViewer is not usable yet: only its object model is built so far.");
    QTextStream(stdout) << notice << Qt::endl;
    ShowDorvMessage(notice, mtInformation);
    return 0;
}
