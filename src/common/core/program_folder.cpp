#include "common/core/program_folder.h"

#include <QCoreApplication>

QString DorvProgramFolder()
{
    QString folder = qEnvironmentVariable("DORV_PROGRAM_DIR");
    if (folder.isEmpty()) {
        folder = QCoreApplication::applicationDirPath();
    }
    if (!folder.endsWith(u'/')) {
        folder += u'/';
    }
    return folder;
}
