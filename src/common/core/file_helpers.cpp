#include "common/core/file_helpers.h"

#include "common/core/text_helpers.h"
#include "common/core/user_messages.h"
#include "platform/legacy_ini.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace {

const QString LineBreak = QStringLiteral("\r\n");

// A folder that still holds a free numbered name after this many tries is not worth searching on.
constexpr int MaxRenameAttempts = 1000;

void ShowFileError(const QString& text)
{
    ShowDorvMessage(text, mtError);
}

QByteArray NativePath(const QString& path)
{
    return QFile::encodeName(path);
}

// Exists as anything, a dangling symbolic link included.
bool PathExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// "folder/" and "folder" name the same folder; the root folder strips to empty.
QString WithoutTrailingSeparators(QString path)
{
    while (path.endsWith(QLatin1Char('/'))) {
        path.chop(1);
    }
    return path;
}

QString JoinPath(const QString& folder, const QString& name)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/'))) {
        return folder + name;
    }
    return folder + QLatin1Char('/') + name;
}

// Both names lead to one file: copying or replacing it onto itself would destroy it.
bool IsSameFile(const QString& first, const QString& second)
{
    if (first == second) {
        return true;
    }
    const QString firstCanonical = QFileInfo(first).canonicalFilePath();
    return !firstCanonical.isEmpty() && firstCanonical == QFileInfo(second).canonicalFilePath();
}

enum class CopyResult
{
    Copied,
    SourceNotOpened,
    TargetNotCreated,
    Failed
};

CopyResult CopyFileContents(const QString& source, const QString& target)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly)) {
        return CopyResult::SourceNotOpened;
    }
    QSaveFile output(target);
    if (!output.open(QIODevice::WriteOnly)) {
        return CopyResult::TargetNotCreated;
    }
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const qint64 count = input.read(buffer.data(), static_cast<qint64>(buffer.size()));
        if (count == 0) {
            break;
        }
        if (count < 0 || output.write(buffer.data(), count) != count) {
            output.cancelWriting();
            return CopyResult::Failed;
        }
    }
    return output.commit() ? CopyResult::Copied : CopyResult::Failed;
}

std::optional<timespec> LastWriteTime(const QString& path)
{
    struct stat status
    {};
    if (::stat(NativePath(path).constData(), &status) != 0) {
        return std::nullopt;
    }
    return status.st_mtim;
}

bool SetLastWriteTime(const QString& path, const std::optional<timespec>& time)
{
    if (!time) {
        return false;
    }
    const timespec times[2] = {{0, UTIME_OMIT}, *time};
    return ::utimensat(AT_FDCWD, NativePath(path).constData(), times, 0) == 0;
}

// The mode bits themselves: Qt's permission set adds the running user's own rights, which for the
// owner (or root) would make a read-only copy writable.
bool CopyPermissions(const QString& source, const QString& target)
{
    struct stat status
    {};
    return ::stat(NativePath(source).constData(), &status) == 0 &&
           ::chmod(NativePath(target).constData(), status.st_mode & 07777) == 0;
}

bool AddOwnerWritePermission(const QString& path)
{
    struct stat status
    {};
    return ::stat(NativePath(path).constData(), &status) == 0 &&
           ::chmod(NativePath(path).constData(), (status.st_mode | S_IWUSR) & 07777) == 0;
}

// A copied file keeps its permissions and last-write time, as a copy does on Windows.
bool CopyFileKeepingAttributes(const QString& source, const QString& target)
{
    if (CopyFileContents(source, target) != CopyResult::Copied) {
        return false;
    }
    return CopyPermissions(source, target) && SetLastWriteTime(target, LastWriteTime(source));
}

// A symbolic link is copied as a link with the same text, so that it is never followed out of the tree.
bool CopySymLink(const QString& source, const QString& target)
{
    std::vector<char> text(4096);
    const ssize_t length = ::readlink(NativePath(source).constData(), text.data(), text.size() - 1);
    if (length < 0) {
        return false;
    }
    text[static_cast<size_t>(length)] = '\0';
    const QByteArray targetPath = NativePath(target);
    struct stat status
    {};
    if (::lstat(targetPath.constData(), &status) == 0 && !S_ISDIR(status.st_mode)) {
        ::unlink(targetPath.constData());
    }
    return ::symlink(text.data(), targetPath.constData()) == 0;
}

bool CopyTree(const QString& source, const QString& target, bool keepTimes)
{
    if (!QDir().mkpath(target)) {
        return false;
    }
    bool copied = true;
    const QDir folder(source);
    const QFileInfoList entries =
        folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        const QString to = JoinPath(target, entry.fileName());
        if (entry.isSymLink()) {
            copied = CopySymLink(entry.filePath(), to) && copied;
        } else if (entry.isDir()) {
            copied = CopyTree(entry.filePath(), to, keepTimes) && copied;
        } else {
            copied = CopyFileKeepingAttributes(entry.filePath(), to) && copied;
        }
    }
    if (keepTimes) {
        // Last: adding the entries above changed the folder's time.
        copied = SetLastWriteTime(target, LastWriteTime(source)) && copied;
    }
    return copied;
}

// Removes the entry `name` of the open folder `parent` with everything below it. Every step goes
// through the folder's descriptor and never follows a link, so a link swapped in for a folder while
// this runs is removed as a link: nothing outside the tree is touched.
bool RemoveEntryAt(int parent, const char* name)
{
    struct stat status
    {};
    if (::fstatat(parent, name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno == ENOENT;
    }
    if (!S_ISDIR(status.st_mode)) {
        return ::unlinkat(parent, name, 0) == 0;
    }
    const int folder = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) {
        return false;
    }
    // A folder without its owner's write permission (read-only) can still be emptied, as on Windows.
    if ((status.st_mode & S_IWUSR) == 0) {
        ::fchmod(folder, status.st_mode | S_IWUSR);
    }
    DIR* entries = ::fdopendir(folder);
    if (!entries) {
        ::close(folder);
        return false;
    }
    bool removed = true;
    while (const dirent* entry = ::readdir(entries)) {
        const std::string_view entryName(entry->d_name);
        if (entryName == "." || entryName == "..") {
            continue;
        }
        removed = RemoveEntryAt(::dirfd(entries), entry->d_name) && removed;
    }
    ::closedir(entries);
    return removed && ::unlinkat(parent, name, AT_REMOVEDIR) == 0;
}

bool RemoveTree(const QString& path)
{
    return RemoveEntryAt(AT_FDCWD, NativePath(path).constData());
}

// The first of path0, path1, ... that names nothing; empty when none is free within the bound.
QString FreeNumberedName(const QString& path)
{
    for (int number = 0; number < MaxRenameAttempts; ++number) {
        const QString candidate = path + QString::number(number);
        if (!PathExists(candidate)) {
            return candidate;
        }
    }
    return {};
}

bool IsInsideFolder(const QString& path, const QString& folder)
{
    const QString cleanPath = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString cleanFolder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    return cleanPath == cleanFolder || cleanPath.startsWith(cleanFolder + QLatin1Char('/'));
}

bool IsReadOnlyEntry(const QFileInfo& info)
{
    return !info.permission(QFileDevice::WriteOwner);
}

bool IsHiddenEntry(const QFileInfo& info)
{
    return info.fileName().startsWith(QLatin1Char('.'));
}

bool IsDirectoryEntry(const QFileInfo& info)
{
    return info.isDir();
}

// The attribute letters in their fixed order; archive, compressed and system have no Linux meaning.
struct AttributeLetter
{
    char letter;
    bool (*isSet)(const QFileInfo&);
};
constexpr std::array<AttributeLetter, 6> AttributeLetters{{
    {'A', nullptr},
    {'C', nullptr},
    {'D', IsDirectoryEntry},
    {'H', IsHiddenEntry},
    {'R', IsReadOnlyEntry},
    {'S', nullptr},
}};

QString AttributeLettersOf(const QFileInfo& info)
{
    QString letters;
    for (const AttributeLetter& attribute : AttributeLetters) {
        if (attribute.isSet && attribute.isSet(info)) {
            letters += QLatin1Char(attribute.letter);
        }
    }
    return letters;
}

// Another program holds a lock on the open file: a POSIX record lock or a whole-file lock.
bool IsLockedByOther(int file)
{
    struct flock lock
    {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (::fcntl(file, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK) {
        return true;
    }
    if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
        return errno == EWOULDBLOCK;
    }
    ::flock(file, LOCK_UN);
    return false;
}

bool HaveSameSize(const QString& first, const QString& second)
{
    try {
        return GetFileSizeShared(first) == GetFileSizeShared(second);
    } catch (const EFOpenError&) {
        return false;
    }
}

// File system types (as the mount table names them) whose files live on another computer.
constexpr std::array<std::string_view, 17> NetworkFileSystems{
    "nfs",  "nfs4",      "cifs",           "smb3",       "smbfs", "ncpfs",       "afs",    "coda",   "9p",
    "ceph", "glusterfs", "fuse.glusterfs", "fuse.sshfs", "davfs", "fuse.davfs2", "lustre", "beegfs",
};

} // namespace

bool CopyFileStream(const QString& source, const QString& target)
{
    switch (CopyFileContents(source, target)) {
    case CopyResult::Copied:
        return true;
    case CopyResult::SourceNotOpened:
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\".").arg(source));
    case CopyResult::TargetNotCreated:
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\".").arg(target));
    case CopyResult::Failed:
        break;
    }
    return false;
}

bool CopyFileChecked(const QString& source, const QString& target, bool overwrite)
{
    if (!QFileInfo::exists(source) || IsSameFile(source, target)) {
        return true;
    }
    if (!overwrite && PathExists(target)) {
        return true;
    }
    if (!CopyFileKeepingAttributes(source, target)) {
        ShowFileError(QStringLiteral("Can not copy File: ") + source);
        return false;
    }
    return true;
}

bool CopyFileReplacing(const QString& sourceFolder, const QString& sourceName, const QString& targetFolder,
                       const QString& targetName)
{
    const QString source = JoinPath(sourceFolder, sourceName);
    const QString target = JoinPath(targetFolder, targetName);
    // Deleting the target first would delete the source when both are one file.
    if (!QFileInfo::exists(source) || IsSameFile(source, target)) {
        return true;
    }
    return DeleteFileChecked(target) && CopyFileChecked(source, target, true);
}

bool DeleteFileChecked(const QString& file)
{
    if (!PathExists(file)) {
        return true;
    }
    if (!QFile::remove(file)) {
        ShowFileError(QStringLiteral("Can not delete File: ") + file);
        return false;
    }
    return true;
}

bool MoveFileChecked(const QString& source, const QString& target)
{
    if (source == target) {
        return true;
    }
    if (!QFile::rename(source, target)) {
        ShowFileError(QStringLiteral("Can not move File: ") + source);
        return false;
    }
    return true;
}

bool CreateDirectoryChecked(const QString& folder)
{
    if (QFileInfo(folder).isDir()) {
        return true;
    }
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        ShowFileError(QStringLiteral("Cannot create Directory: ") + folder);
        return false;
    }
    return true;
}

bool DeleteDirectoryChecked(const QString& folder, bool renameFirst)
{
    const QString path = WithoutTrailingSeparators(folder);
    if (path.isEmpty() || !QFileInfo(path).isDir()) {
        return true;
    }
    QString doomed = path;
    if (renameFirst) {
        // Without a free name, or when the rename fails, the folder is deleted where it is.
        const QString aside = FreeNumberedName(path);
        if (!aside.isEmpty() && QDir().rename(path, aside)) {
            doomed = aside;
        }
    }
    if (!RemoveTree(doomed)) {
        ShowFileError(QStringLiteral("Cannot delete Directory: ") + folder);
        return false;
    }
    return true;
}

bool MoveDirectoryChecked(const QString& source, const QString& target, bool keepTimes)
{
    const QString from = WithoutTrailingSeparators(source);
    const QString to = WithoutTrailingSeparators(target);
    if (from.isEmpty() || !QFileInfo(from).isDir()) {
        return true;
    }
    const std::optional<timespec> lastWrite = LastWriteTime(from);
    if (to.isEmpty() || !QDir().rename(from, to)) {
        ShowFileError(QStringLiteral("Cannot move Directory: ") + source);
        return false;
    }
    if (keepTimes) {
        SetLastWriteTime(to, lastWrite);
    }
    return true;
}

bool CopyDirectoryChecked(const QString& source, const QString& target, bool keepTimes)
{
    const QString from = WithoutTrailingSeparators(source);
    const QString to = WithoutTrailingSeparators(target);
    if (from.isEmpty() || !QFileInfo(from).isDir()) {
        return true;
    }
    // A copy into the folder itself would copy its own copy without end.
    if (to.isEmpty() || IsInsideFolder(to, from) || !CopyTree(from, to, keepTimes)) {
        ShowFileError(QStringLiteral("Can not copy Directory: ") + source);
        return false;
    }
    return true;
}

bool IsDirectoryReadOnly(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.isDir()) {
        return false;
    }
    QDir dir(info.absoluteFilePath());
    for (;;) {
        if (IsReadOnlyEntry(QFileInfo(dir.absolutePath()))) {
            return true;
        }
        if (dir.isRoot() || !dir.cdUp()) {
            return false;
        }
    }
}

bool FileHasAttributes(const QString& file, const QString& letters)
{
    const QFileInfo info(QDir::cleanPath(file));
    if (letters.isEmpty() || !info.exists()) {
        return false;
    }
    const QString present = AttributeLettersOf(info);
    if (present.isEmpty()) {
        return false;
    }
    for (const QChar letter : letters) {
        if (!present.contains(letter.toUpper())) {
            return false;
        }
    }
    return true;
}

bool IsFileReadOnly(const QString& file)
{
    const QFileInfo info(file);
    return info.exists() && IsReadOnlyEntry(info);
}

bool ConfirmClearReadOnly(const QString& file)
{
    if (!IsFileReadOnly(file)) {
        return false;
    }
    const QString question = QLatin1Char('\'') + file + QStringLiteral("' is a READ-ONLY file.") + LineBreak +
                             QStringLiteral("Do you wish to clear the READ-ONLY flag???");
    // No is the default: without an answer the file is left as it is.
    if (DorvMessageDlg(question, mtConfirmation, DlgButton(mbYes) | DlgButton(mbNo), mbNo) != mrYes) {
        return true;
    }
    return !AddOwnerWritePermission(file);
}

bool IsFileInUse(const QString& file)
{
    if (ConfirmClearReadOnly(file)) {
        return false;
    }
    const int handle = ::open(NativePath(file).constData(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (handle < 0) {
        return true;
    }
    const bool locked = IsLockedByOther(handle);
    ::close(handle);
    return locked;
}

bool IsValidFileNameChar(QChar character)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    return character.category() != QChar::Other_Control && !forbidden.contains(character);
}

bool CheckFileName(const QString& name, const QString& label, QString& message)
{
    message.clear();
    if (name.trimmed().isEmpty()) {
        message = QStringLiteral("Empty String is not valid ") + label + QLatin1Char('.');
        return false;
    }
    for (const QChar character : name) {
        if (!IsValidFileNameChar(character)) {
            message = QLatin1Char('\'') + name + QStringLiteral("' is not valid ") + label +
                      QLatin1Char('.') + LineBreak + QStringLiteral("It contain invalid character '") +
                      character + QStringLiteral("'.");
            return false;
        }
    }
    return true;
}

bool IsValidFileName(const QString& name, const QString& label, bool showMessages)
{
    QString message;
    const bool valid = CheckFileName(name, label, message);
    if (!valid && showMessages) {
        ShowFileError(message);
    }
    return valid;
}

QString MakeSafeFileName(const QString& text)
{
    QString safe = text;
    for (QChar& character : safe) {
        if (!IsValidFileNameChar(character)) {
            character = QLatin1Char('_');
        }
    }
    return safe;
}

QString FindPathIgnoringCase(const QString& folder, const QString& relativePath)
{
    QString path = folder;
    const QStringList parts = relativePath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        QString next = JoinPath(path, part);
        if (!PathExists(next)) {
            // No wildcard of the name may widen the match: the listing is compared name by name.
            const QStringList entries =
                QDir(path.isEmpty() ? QStringLiteral(".") : path)
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            for (const QString& entry : entries) {
                if (SameTextIgnoringAsciiCase(entry, part)) {
                    next = JoinPath(path, entry);
                    break;
                }
            }
        }
        path = next;
    }
    return path;
}

QString FindFileIgnoringCase(const QString& folder, const QString& name)
{
    const QString path = FindPathIgnoringCase(folder, name);
    return QFileInfo(path).isFile() ? path : QString();
}

TDrvIniFile OpenLegacyIniFile(const QString& folder, const QString& name)
{
    const QString path = FindFileIgnoringCase(folder, name);
    return path.isEmpty() ? TDrvIniFile() : TDrvIniFile(path);
}

int64_t GetFileSize64(const QString& file)
{
    const QFileInfo info(file);
    return info.isFile() ? info.size() : 0;
}

int32_t GetFileSizeShared(const QString& file)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\".").arg(file));
    }
    const qint64 size = input.size();
    if (size < 0) {
        return 0;
    }
    return static_cast<int32_t>(std::min<qint64>(size, std::numeric_limits<int32_t>::max()));
}

QString GetShortPathName(const QString& path)
{
    return path;
}

QString GetLongPathName(const QString& path)
{
    return path;
}

QDateTime FileTimeToLocalDateTime(int64_t fileTime)
{
    // 1601-01-01 to 1970-01-01 is 134,774 days of 864,000,000,000 ticks.
    constexpr int64_t unixEpochTicks = 116444736000000000;
    constexpr int64_t ticksPerMillisecond = 10000;
    const int64_t ticks = fileTime - unixEpochTicks;
    int64_t milliseconds = ticks / ticksPerMillisecond;
    if (ticks % ticksPerMillisecond < 0) {
        --milliseconds; // whole milliseconds before the tick, also before 1970
    }
    return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC).toLocalTime();
}

QString GetTempDirectory()
{
    // Qt gives no path when TMPDIR names a missing folder; the system's own one is used then.
    const QString temp = QDir::tempPath();
    return JoinPath(temp.isEmpty() ? QStringLiteral("/tmp") : temp, QString());
}

QString GetTempPathFull()
{
    return JoinPath(QDir(GetTempDirectory()).absolutePath(), QString());
}

bool IsOnNetworkFileSystem(const QString& path)
{
    const QStorageInfo storage(path);
    if (!storage.isValid()) {
        return false;
    }
    const QByteArray type = storage.fileSystemType().toLower();
    for (const std::string_view network : NetworkFileSystems) {
        if (std::string_view(type.constData(), static_cast<size_t>(type.size())) == network) {
            return true;
        }
    }
    return false;
}

bool LocaliseHelpFile(QString& helpFile, TNetworkPathTest isOnNetwork)
{
    const TNetworkPathTest onNetwork = isOnNetwork ? isOnNetwork : IsOnNetworkFileSystem;
    const QFileInfo help(helpFile);
    if (!onNetwork(help.absolutePath())) {
        return true;
    }
    if (!help.isFile()) {
        return false;
    }
    const QString localCopy = JoinPath(GetTempPathFull(), help.fileName());
    if (!(QFileInfo::exists(localCopy) && HaveSameSize(helpFile, localCopy)) &&
        !CopyFileChecked(helpFile, localCopy, true)) {
        return false;
    }
    // A failed copy keeps an older local copy; only a complete one is used.
    if (!(QFileInfo::exists(localCopy) && HaveSameSize(helpFile, localCopy))) {
        return false;
    }
    helpFile = localCopy;
    return true;
}
