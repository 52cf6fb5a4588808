#pragma once

// Numbered backup folders, newest first: backup 1, backup 2, ... up to a kept count. A new backup is
// assembled complete in a folder of its own first; only then are the oldest dropped, the others
// moved one number on and the new one made backup 1. A backup that cannot be made, or a backup 1
// that cannot be moved on, leaves every earlier backup where it was.

#include <QString>

#include <cstdint>
#include <functional>

// The path of the numbered backup folder `number` (1 = newest).
using TNumberedBackupFolder = std::function<QString(int32_t number)>;

// Makes `folder` an empty folder for a new backup, removing one left by a run that broke off.
// False when no folder could be made there.
bool PrepareNewBackupFolder(const QString& folder);

// Makes the complete backup `assembled` backup 1 and keeps `numberOfBackups` backups in all (a count
// below 1 counts as 1): the folders numbered from the count on are deleted while they exist, the
// others move one number on (keeping their times), and `assembled` moves to number 1. When backup 1
// cannot be moved on, `assembled` is deleted and false returned. True when backup 1 is the new one.
bool PromoteNewBackup(const QString& assembled, const TNumberedBackupFolder& numbered,
                      int32_t numberOfBackups);
