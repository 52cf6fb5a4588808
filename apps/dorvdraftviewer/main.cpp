#include "all_classes.h"
#include "common/core/user_messages.h"
#include "common/forms/application.h"
#include "common/forms/message_box_sink.h"

int main(int argc, char* argv[])
{
    TDorvApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("DORVDraftViewer 2000"));
    DorvMessageBoxSink messages;
    return TDorvApplication::RunGuarded(QApplication::applicationName(), [] {
        RegisterAllClasses();
        // The viewer's main form and plan model are not built yet.
        ShowDorvMessage(
            QStringLiteral("DORVDraftViewer is not usable yet: only its object model is built so far."),
            mtInformation);
        return 0;
    });
}
