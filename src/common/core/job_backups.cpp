#include "common/core/job_backups.h"

#include "common/core/file_helpers.h"
#include "common/core/job_archive.h"
#include "common/core/numbered_backups.h"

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
    // A folder there was left by a run that broke off.
    const bool leftOver = QFileInfo::exists(target) || QFileInfo(target).isSymLink();
    if ((leftOver && !DeleteDirectoryChecked(target, false)) || !CreateDirectoryChecked(target) ||
        !IsFolder(target)) {
        return false;
    }
    bool copied = CopyJobFiles(folder, jobName, target, zipped);
    const QString lock = JobFilePath(folder, jobName, QLatin1String(JobLockExtension));
    if (!zipped && QFileInfo::exists(lock)) {
        // Unlike a copy of the job, its backup keeps the lock too.
        const QString copy = QDir(target).filePath(QFileInfo(lock).fileName());
        copied = CopyFileChecked(lock, copy, true) && SameFileContents(lock, copy) && copied;
    }
    if (!copied) {
        // A failure to remove the incomplete backup has been told; it is not used either way.
        (void)DeleteDirectoryChecked(target, false);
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
    if (!CreateDirectoryChecked(JobBackupsFolder(folder, jobName)) ||
        !IsFolder(JobBackupsFolder(folder, jobName))) {
        return false;
    }
    const QString assembled = NewBackupFolder(folder, jobName);
    if (!AssembleBackup(folder, jobName, zipped, assembled)) {
        return false;
    }
    return PromoteNewBackup(
        assembled, [&](int32_t number) { return JobBackupFolder(folder, jobName, number); }, numberOfBackups);
}

bool JobBackupsWanted(const QString& jobFolder, double openedSavedDateTime, double backupSavedDateTime)
{
    if (jobFolder.contains(QStringLiteral("(backups)")) || jobFolder.contains(QStringLiteral("(Rescue)"))) {
        return false;
    }
    return backupSavedDateTime < 0 || backupSavedDateTime != openedSavedDateTime;
}
