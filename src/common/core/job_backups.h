#pragma once

// Numbered backup copies of a job beside it: for a job J the folder "J(backups)" holds
// "J(backup 1)", "J(backup 2)", ..., newest first, as many as the user's number of job backups.
//
// The new backup is made complete in a folder of its own first; only then are the oldest dropped and
// the others renumbered. A backup that cannot be made leaves every earlier backup as it was.

#include <QString>

#include <cstdint>

// The user's setting, 1 to 20.
inline constexpr int32_t DefaultNumberOfJobFilesBackups = 5;

QString JobBackupsFolder(const QString& folder, const QString& jobName);
QString JobBackupFolder(const QString& folder, const QString& jobName, int32_t number);

// Makes a new backup 1 of the job, keeping `numberOfBackups` backups in all (a count below 1 counts
// as 1). For a zipped job the backup holds the job data and the archive, otherwise every
// "<job>.<extension>" file of the folder, the lock included. False when no new backup was made.
bool RotateJobBackups(const QString& folder, const QString& jobName, bool zipped, int32_t numberOfBackups);

// Whether an opened job's backups rotate: not for a job opened from a backups or rescue folder, and
// only when backup 1 holds no job data or job data saved at another time. Saved times are the job
// data's SavedDateTime (days since 30/12/1899); `backupSavedDateTime` is negative when backup 1
// holds no job data.
bool JobBackupsWanted(const QString& jobFolder, double openedSavedDateTime, double backupSavedDateTime);
