#pragma once

// The lock file that marks a job as open: "<job>.LOC" beside the job, an INI file whose section
// "User", key "Name", names the user who has the job open. It is advisory: a second user is told who
// holds the job and may open it read-only (or delete the lock).

#include <QString>

// What the lock needs of the current settings record: the settings own these fields and pass them
// in (and take jobInUse back) until the record itself is handed over.
struct TJobLockSettings
{
    QString userName;      // the current user's name, the user name of the settings' company data
    QString lastDataPath;  // the folder of the current job
    QString lastFileName;  // the current job's name, without extension
    bool jobInUse = false; // set when the job is to be opened read-only
};

// The lock file of the current job of the settings.
QString JobLockFile(const TJobLockSettings& settings);

// When the lock file exists, reads the user named in it (empty when the name is absent or the file
// cannot be read) and returns true; otherwise false.
bool ReadLockFileUser(QString& userName, const QString& lockFile);

// False when there is no lock. A lock of the current user (letter case aside) gives true at once.
// Otherwise the user is asked whether to open the job in view-only mode: Yes sets jobInUse, No
// clears `openAllowed`; the result is true.
bool CheckLockForOpen(const QString& lockFile, TJobLockSettings& settings, bool& openAllowed);

// False when there is no lock. `sameUser` tells whether the lock is the current user's; when it is
// another's, the user is asked whether to save the job under another name (`saveAsNew`).
bool CheckLockForSave(const QString& lockFile, const TJobLockSettings& settings, bool& sameUser,
                      bool& saveAsNew);

// Writes the lock of the current job naming the current user; false when it could not be written.
bool WriteLockFile(const TJobLockSettings& settings);
