#include "common/forms/application.h"

#include "common/forms/fault_report.h"

TDorvApplication::TDorvApplication(int& argc, char** argv) : QApplication(argc, argv)
{}

bool TDorvApplication::notify(QObject* receiver, QEvent* event)
{
    return DorvDeliverGuarded(receiver, *event, [&] { return QApplication::notify(receiver, event); });
}

int TDorvApplication::RunGuarded(const QString& program, const std::function<int()>& startUp)
{
    try {
        return startUp();
    } catch (...) {
        ReportDorvException(QStringLiteral("starting %1").arg(program));
        return 1;
    }
}
