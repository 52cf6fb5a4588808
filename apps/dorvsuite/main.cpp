#include <QApplication>
#include <QMessageBox>
#include <QTextStream>

#include "common/core/class_registry.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("DORVsuite"));
    RegisterAllClasses();

    // The suite's start-up (settings, job handling, module windows) is not built yet.
    const QString notice = QStringLiteral(
        "DORVsuite is not usable yet: only its object model is built so far.");
    QTextStream(stdout) << notice << Qt::endl;
    QMessageBox::information(nullptr, QStringLiteral("DORVsuite"), notice);
    return 0;
}
