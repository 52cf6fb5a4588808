#pragma once

// File and folder operations that every subsystem uses. An ordinary failure does not raise: the
// operation tells the user with its fixed message (through the message sink) and returns false, and
// the caller decides whether to go on. Only CopyFileStream and GetFileSizeShared raise, when a file cannot be
// opened.
//
// Windows attributes map onto Linux as follows: a file or folder is read-only when its owner lacks
// write permission; it is hidden when its name begins with '.'. Short (8.3) names do not exist, so
// the short and long forms of a path are the path itself.

#include "base/dorv_exception.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

class TDrvIniFile;

// Copies every byte of `source` over `target`; true on success. The target is written beside
// itself and renamed into place when complete, so a failed copy leaves the old target untouched.
// Raises EFOpenError / EFCreateError when either file cannot be opened.
bool CopyFileStream(const QString& source, const QString& target);

// The checked operations below tell the user of a failure with their fixed message and return false;
// they return true when the operation was done or, by its rules, had nothing to do (a source that is
// not there, a target that is the source, an existing target that is not to be overwritten).
[[nodiscard]] bool CopyFileChecked(const QString& source, const QString& target, bool overwrite);
[[nodiscard]] bool CopyFileReplacing(const QString& sourceFolder, const QString& sourceName,
                                     const QString& targetFolder, const QString& targetName);
[[nodiscard]] bool DeleteFileChecked(const QString& file);
[[nodiscard]] bool MoveFileChecked(const QString& source, const QString& target);

[[nodiscard]] bool CreateDirectoryChecked(const QString& folder);
// Deletes the folder with everything in it, never following a symbolic link out of it (a link is
// removed, not what it points at). With `renameFirst` the folder is first moved aside to the first
// free numbered name, so that a folder of its name can be created again at once.
[[nodiscard]] bool DeleteDirectoryChecked(const QString& folder, bool renameFirst);
// Keeping times gives the target the source's last-write time (Linux cannot set a creation time).
[[nodiscard]] bool MoveDirectoryChecked(const QString& source, const QString& target, bool keepTimes);
[[nodiscard]] bool CopyDirectoryChecked(const QString& source, const QString& target, bool keepTimes);

bool IsDirectoryReadOnly(const QString& folder);
// Whether the file's attribute letters (from A C D H R S) include every letter of `letters`, without
// regard to case.
bool FileHasAttributes(const QString& file, const QString& letters);
bool IsFileReadOnly(const QString& file);
// Offers to clear the read-only flag of an existing read-only file; true when the file stays read-only.
bool ConfirmClearReadOnly(const QString& file);
// True when the file is missing, cannot be opened for reading and writing, or another program holds
// a lock on it; false when the user keeps it read-only.
bool IsFileInUse(const QString& file);

// File names stay portable: the characters Windows forbids and control characters are not allowed.
bool IsValidFileNameChar(QChar character);
bool IsValidFileName(const QString& name, const QString& label, bool showMessages);
bool CheckFileName(const QString& name, const QString& label, QString& message);
QString MakeSafeFileName(const QString& text);

// The path `relativePath` ('/'-separated) below `folder`, each part found whatever its case when the
// part as written is not there: the data files are named in one case, and were kept on a file system
// that ignores it. Where nothing matches a part, that part and the rest are as written.
QString FindPathIgnoringCase(const QString& folder, const QString& relativePath);

// The file `name` in `folder`, found whatever the case of its name; empty when there is none.
QString FindFileIgnoringCase(const QString& folder, const QString& name);

// The older INI file `name` in `folder`, found whatever the case of its name. A file that is not there
// gives an empty INI file, whose reads give their defaults.
TDrvIniFile OpenLegacyIniFile(const QString& folder, const QString& name);

int64_t GetFileSize64(const QString& file);
// Raises EFOpenError when the file cannot be opened; a size beyond the int32 range is given as its maximum.
int32_t GetFileSizeShared(const QString& file);
QString GetShortPathName(const QString& path);
QString GetLongPathName(const QString& path);
// A file time (100-nanosecond ticks since 1 January 1601, UTC), as compound files and legacy
// records store it, in local time.
QDateTime FileTimeToLocalDateTime(int64_t fileTime);
// The user's temporary folder, ending with a separator.
QString GetTempDirectory();
QString GetTempPathFull();

// Whether a path lies on a network file system; LocaliseHelpFile takes another test in tests.
using TNetworkPathTest = bool (*)(const QString& path);
bool IsOnNetworkFileSystem(const QString& path);
// When the help file lies on a network file system, copies it to the temporary folder (unless an
// equal-sized copy is there) and points `helpFile` at the copy. True when the help file is local or
// a local copy is used.
bool LocaliseHelpFile(QString& helpFile, TNetworkPathTest isOnNetwork = IsOnNetworkFileSystem);
