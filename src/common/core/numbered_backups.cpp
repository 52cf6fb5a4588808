#include "common/core/numbered_backups.h"

#include "common/core/file_helpers.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

bool IsFolder(const QString& path)
{
    return QFileInfo(path).isDir();
}

} // namespace

bool PrepareNewBackupFolder(const QString& folder)
{
    const QFileInfo info(folder);
    if (info.isSymLink() || (info.exists() && !info.isDir())) {
        return false; // not ours to remove
    }
    if (info.exists()) {
        DeleteDirectoryChecked(folder, false);
    }
    CreateDirectoryChecked(folder);
    return IsFolder(folder) && QDir(folder).isEmpty();
}

bool PromoteNewBackup(const QString& assembled, const TNumberedBackupFolder& numbered,
                      int32_t numberOfBackups)
{
    const int32_t count = std::max(numberOfBackups, 1);
    for (int32_t n = count; IsFolder(numbered(n)); ++n) {
        DeleteDirectoryChecked(numbered(n), false);
    }
    for (int32_t n = count - 1; n >= 1; --n) {
        if (IsFolder(numbered(n))) {
            MoveDirectoryChecked(numbered(n), numbered(n + 1), true);
        }
    }
    const QString first = numbered(1);
    if (QFileInfo::exists(first) || QFileInfo(first).isSymLink()) {
        // Backup 1 could not be moved on: it stays, and the new backup is not kept in its place.
        DeleteDirectoryChecked(assembled, false);
        return false;
    }
    MoveDirectoryChecked(assembled, first, true);
    return IsFolder(first);
}
