#pragma once

// Ordinary zip archives for job files and system data backups, on libzip. Entry names are stored as
// UTF-8 (flagged as such in the archive), files are deflated at the fastest level, with no encryption
// and no password.
//
// Archives come from outside the program (mailed jobs, restored backups), so extraction trusts no
// entry name: only names that stay inside the target folder are written, never over a symbolic link,
// and each file is written beside its target and renamed into place only when complete. Nor does it
// trust the sizes: no entry is read past the size the archive declares for it (an entry with more data
// is refused), and a whole extraction or test reads no more than a limit far above any job or data set.

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <vector>

// One file to put into an archive under `entryName`.
struct TZipEntryFile
{
    QString entryName;
    QString sourceFile;
};

// Which entry names extraction accepts.
enum TZipEntryPaths
{
    zep_PlainNames,   // file names only: every entry lands directly in the target folder
    zep_RelativePaths // relative paths with sub-folders, each part a plain name
};

// True when `name` is an entry name that extraction writes under the rule `paths`: not empty, not
// absolute, no drive, no backslash, no "." or ".." part, no control character, not a folder entry.
bool IsSafeZipEntryName(const QString& name, TZipEntryPaths paths);

// Writes a new archive holding `entries`. libzip writes it to a temporary file beside `archiveFile`
// and renames it over the target only when complete, so a failure leaves any earlier archive as it
// was. An empty entry list writes nothing and fails. On failure `error` says why.
bool WriteZipArchive(const QString& archiveFile, const std::vector<TZipEntryFile>& entries, QString& error);

// The entry names in archive order; false (and `error`) when the file is no readable zip archive.
bool ReadZipEntryNames(const QString& archiveFile, QStringList& names, QString& error);

// What one extraction or test of an archive reads at most, all entries together.
inline constexpr qint64 ZipExtractionLimitBytes = qint64(2) << 30;

// Reads every entry to its end, so that libzip checks each entry's checksum; fails on an entry larger
// than declared and when the entries exceed `limitBytes` together.
bool TestZipArchive(const QString& archiveFile, QString& error, qint64 limitBytes = ZipExtractionLimitBytes);

// True when the archive holds exactly the entries named in `entries` (as UTF-8 names read back), each
// with the very bytes of its source file. Used before the originals of an archive are deleted.
bool VerifyZipArchive(const QString& archiveFile, const std::vector<TZipEntryFile>& entries, QString& error);

struct TZipExtractResult
{
    bool opened = false;
    QStringList extracted; // entry names written
    QStringList rejected;  // entry names refused as unsafe (outside the folder, links, folders), as larger
                           // than declared, or as beyond the extraction's limit
    QStringList failed;    // entry names that could not be read or written

    // The archive was read and every wanted entry was written.
    bool ok() const { return opened && rejected.isEmpty() && failed.isEmpty(); }
};

// Extracts the entries that `wanted` accepts (every entry when it is empty) into `targetFolder`,
// replacing files of the same name. Unsafe names are refused and listed, and so are entries larger than
// they declare or than what is left of `limitBytes`; the other entries go on.
TZipExtractResult ExtractZipArchive(const QString& archiveFile, const QString& targetFolder,
                                    TZipEntryPaths paths,
                                    const std::function<bool(const QString& entryName)>& wanted = {},
                                    qint64 limitBytes = ZipExtractionLimitBytes);
