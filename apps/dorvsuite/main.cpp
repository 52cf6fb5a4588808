#include "all_classes.h"
#include "common/core/user_messages.h"
#include "common/forms/application.h"
#include "common/forms/message_box_sink.h"

int main(int argc, char* argv[])
{
    TDorvApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("DORVsuite"));
    DorvMessageBoxSink messages;
    return TDorvApplication::RunGuarded(QApplication::applicationName(), [] {
        RegisterAllClasses();
        // The suite's start-up (settings, job handling, module windows) is not built yet.
        ShowDorvMessage(QStringLiteral("DORVsuite is not usable yet: only its object model is built so far."),
                        mtInformation);
        return 0;
    });
}
