#include "common/core/installation_backup.h"

#include "common/core/file_helpers.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

QString InstallationBackupName(const QString& programFile, const QString& versionText)
{
    QStringList parts = versionText.split(QLatin1Char('.'));
    parts.resize(4);
    const QFileInfo program(programFile);
    const QString suffix = program.suffix();
    return program.completeBaseName() + QLatin1Char('_') + parts.join(QLatin1Char('_')) +
           (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

bool BackupInstallation(const QString& versionText, const QString& programFile, const QString& programFolder)
{
    const QString folder = QDir(programFolder).filePath(QStringLiteral("Installation backup"));
    if (!CreateDirectoryChecked(folder)) {
        return false;
    }
    const QString target = QDir(folder).filePath(InstallationBackupName(programFile, versionText));
    return CopyFileChecked(programFile, target, false) && QFileInfo(target).isFile();
}
