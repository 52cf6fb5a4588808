#include "common/core/job_lock.h"

#include "common/core/job_archive.h"
#include "common/core/user_messages.h"
#include "platform/ini_file.h"

#include <QFileInfo>

namespace {

const QString LockSection = QStringLiteral("User");
const QString LockKey = QStringLiteral("Name");
const QString LineBreak = QStringLiteral("\r\n");

bool IsCurrentUser(const QString& lockUser, const TJobLockSettings& settings)
{
    return lockUser.compare(settings.userName, Qt::CaseInsensitive) == 0;
}

bool AskYesNo(const QString& question)
{
    return DorvMessageDlg(question, mtConfirmation, DlgButton(mbYes) | DlgButton(mbNo), mbNo) == mrYes;
}

QString OpenQuestion(const QString& jobName, const QString& lockUser)
{
    return QStringLiteral("Project (") + jobName +
           QStringLiteral(") appears to have been opened by another user (") + lockUser +
           QStringLiteral(").") + LineBreak +
           QStringLiteral("If you continue, the project will be opened but will not be editable") +
           LineBreak +
           QStringLiteral("To change this status, you must re-open with the named user and close") +
           LineBreak +
           QStringLiteral(
               "(If you believe no other user has the project open, then you must delete the lock file") +
           LineBreak + QStringLiteral("then restart, and open using your user name)") + LineBreak +
           LineBreak + QStringLiteral("Do you wish to open Project in View Only Mode?");
}

QString SaveQuestion(const QString& jobName, const QString& lockUser)
{
    return QStringLiteral("Project (") + jobName +
           QStringLiteral(") appears to have been opened by another user (") + lockUser +
           QStringLiteral(").") + LineBreak +
           QStringLiteral("Do you wish to save Project with different name?");
}

} // namespace

QString JobLockFile(const TJobLockSettings& settings)
{
    return JobFilePath(settings.lastDataPath, settings.lastFileName, QLatin1String(JobLockExtension));
}

bool ReadLockFileUser(QString& userName, const QString& lockFile)
{
    userName.clear();
    if (!QFileInfo::exists(lockFile)) {
        return false;
    }
    if (QFileInfo(lockFile).isFile()) {
        userName = DorvIniFile(lockFile).ReadString(LockSection, LockKey, QString());
    }
    return true;
}

bool CheckLockForOpen(const QString& lockFile, TJobLockSettings& settings, bool& openAllowed)
{
    openAllowed = true;
    QString lockUser;
    if (!ReadLockFileUser(lockUser, lockFile)) {
        return false;
    }
    if (IsCurrentUser(lockUser, settings)) {
        return true;
    }
    if (AskYesNo(OpenQuestion(QFileInfo(lockFile).completeBaseName(), lockUser))) {
        settings.jobInUse = true;
    } else {
        openAllowed = false;
    }
    return true;
}

bool CheckLockForSave(const QString& lockFile, const TJobLockSettings& settings, bool& sameUser,
                      bool& saveAsNew)
{
    sameUser = false;
    saveAsNew = false;
    QString lockUser;
    if (!ReadLockFileUser(lockUser, lockFile)) {
        return false;
    }
    sameUser = IsCurrentUser(lockUser, settings);
    if (!sameUser) {
        saveAsNew = AskYesNo(SaveQuestion(settings.lastFileName, lockUser));
    }
    return true;
}

bool WriteLockFile(const TJobLockSettings& settings)
{
    DorvIniFile lock(JobLockFile(settings));
    lock.WriteString(LockSection, LockKey, settings.userName);
    return lock.UpdateFile();
}
