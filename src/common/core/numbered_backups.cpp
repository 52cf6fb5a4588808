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
    if (info.exists() && !DeleteDirectoryChecked(folder, false)) {
        return false;
    }
    return CreateDirectoryChecked(folder) && IsFolder(folder) && QDir(folder).isEmpty();
}

bool PromoteNewBackup(const QString& assembled, const TNumberedBackupFolder& numbered,
                      int32_t numberOfBackups)
{
    const int32_t count = std::max(numberOfBackups, 1);
    bool madeRoom = true;
    for (int32_t n = count; IsFolder(numbered(n)); ++n) {
        madeRoom = DeleteDirectoryChecked(numbered(n), false) && madeRoom;
    }
    for (int32_t n = count - 1; n >= 1 && madeRoom; --n) {
        if (IsFolder(numbered(n))) {
            madeRoom = MoveDirectoryChecked(numbered(n), numbered(n + 1), true);
        }
    }
    const QString first = numbered(1);
    if (!madeRoom || QFileInfo::exists(first) || QFileInfo(first).isSymLink()) {
        // The older backups could not be moved on: they stay, and the new backup is not kept. Its
        // folder is only a leftover now; a failure to remove it has been told already.
        (void)DeleteDirectoryChecked(assembled, false);
        return false;
    }
    return MoveDirectoryChecked(assembled, first, true) && IsFolder(first);
}
