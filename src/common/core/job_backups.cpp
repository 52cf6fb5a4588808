#include "common/core/job_backups.h"

#include "common/core/file_helpers.h"
#include "common/core/job_archive.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// Where the next backup is assembled before it becomes backup 1.
QString NewBackupFolder(const QString& folder, const QString& jobName)
{
    return QDir(JobBackupsFolder(folder, jobName)).filePath(jobName + QStringLiteral("(backup new)"));
}

bool IsFolder(const QString& path)
{
    return QFileInfo(path).isDir();
}

// Copies the job into `target` and checks every copy; the folder is removed again when any failed.
bool AssembleBackup(const QString& folder, const QString& jobName, bool zipped, const QString& target)
{
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
        DeleteDirectoryChecked(target, false); // left by a run that broke off
    }
    CreateDirectoryChecked(target);
    if (!IsFolder(target)) {
        return false;
    }
    bool copied = CopyJobFiles(folder, jobName, target, zipped);
    const QString lock = JobFilePath(folder, jobName, QLatin1String(JobLockExtension));
    if (!zipped && QFileInfo::exists(lock)) {
        // Unlike a copy of the job, its backup keeps the lock too.
        const QString copy = QDir(target).filePath(QFileInfo(lock).fileName());
        CopyFileChecked(lock, copy, true);
        copied = SameFileContents(lock, copy) && copied;
    }
    if (!copied) {
        DeleteDirectoryChecked(target, false);
    }
    return copied;
}

} // namespace

QString JobBackupsFolder(const QString& folder, const QString& jobName)
{
    return QDir(folder).filePath(jobName + QStringLiteral("(backups)"));
}

QString JobBackupFolder(const QString& folder, const QString& jobName, int32_t number)
{
    return QDir(JobBackupsFolder(folder, jobName))
        .filePath(jobName + QStringLiteral("(backup %1)").arg(number));
}

bool RotateJobBackups(const QString& folder, const QString& jobName, bool zipped, int32_t numberOfBackups)
{
    const int32_t count = std::max(numberOfBackups, 1);
    CreateDirectoryChecked(JobBackupsFolder(folder, jobName));
    if (!IsFolder(JobBackupsFolder(folder, jobName))) {
        return false;
    }
    const QString assembled = NewBackupFolder(folder, jobName);
    if (!AssembleBackup(folder, jobName, zipped, assembled)) {
        return false;
    }
    for (int32_t n = count; IsFolder(JobBackupFolder(folder, jobName, n)); ++n) {
        DeleteDirectoryChecked(JobBackupFolder(folder, jobName, n), false);
    }
    for (int32_t n = count - 1; n >= 1; --n) {
        if (IsFolder(JobBackupFolder(folder, jobName, n))) {
            MoveDirectoryChecked(JobBackupFolder(folder, jobName, n), JobBackupFolder(folder, jobName, n + 1),
                                 true);
        }
    }
    const QString first = JobBackupFolder(folder, jobName, 1);
    if (QFileInfo::exists(first)) {
        // Backup 1 could not be moved on: it stays, and the new backup is not kept in its place.
        DeleteDirectoryChecked(assembled, false);
        return false;
    }
    MoveDirectoryChecked(assembled, first, true);
    return IsFolder(first);
}

bool JobBackupsWanted(const QString& jobFolder, double openedSavedDateTime, double backupSavedDateTime)
{
    if (jobFolder.contains(QStringLiteral("(backups)")) || jobFolder.contains(QStringLiteral("(Rescue)"))) {
        return false;
    }
    return backupSavedDateTime < 0 || backupSavedDateTime != openedSavedDateTime;
}
