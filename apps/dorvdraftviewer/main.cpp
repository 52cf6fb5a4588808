#include <QApplication>
#include <QMessageBox>
#include <QTextStream>

#include "common/core/class_registry.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("DORVDraftViewer 2000"));
    RegisterAllClasses();

    // The viewer's main form and plan model are not built yet.
    const QString notice = QStringLiteral(
        "DORVDraftViewer is not usable yet: only its object model is built so far.");
    QTextStream(stdout) << notice << Qt::endl;
    QMessageBox::information(nullptr, QStringLiteral("DORVDraftViewer 2000"), notice);
    return 0;
}
