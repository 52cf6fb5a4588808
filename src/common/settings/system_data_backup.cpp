#include "common/settings/system_data_backup.h"

#include "common/core/file_helpers.h"
#include "common/core/job_archive.h"
#include "common/core/numbered_backups.h"
#include "common/core/program_folder.h"
#include "common/core/user_messages.h"
#include "common/settings/change_markers.h"
#include "common/settings/settings_record.h"
#include "platform/zip_archive.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace {

constexpr std::array<const char*, 17> CommonDataFiles{
    "DorvTimberMaterial.3dta",
    "DorvTimberMaterialNZ.3dta",
    "DorvSteelMaterial.3dta",
    "DorvSteelMaterialNZ.3dta",
    "DorvConcreteMaterial.3dta",
    "DorvConcreteMaterialNZ.3dta",
    "DorvBolt.3dta",
    "DorvWeld.3dta",
    "DorvClientData.3dta",
    "DorvCompCommonData.3dta",
    "DorvLoadCommonData.3dta",
    "DorvFootCommonData.3dta",
    "ZoruRadiCommonData.3dta",
    "DorvFrontCommonData.3dta",
    "DorvBracingCommonData.3dta",
    "DaroDadoveCommonData.3dta",
    "DorvConnectCommonData.3dta",
};

constexpr std::array<const char*, 6> CommonDataFolders{
    "DorvCompDefaultModels", "DaroDadoveDefaultModels", "DorvFootDefaultModels",
    "DorvLoadDefaultModels", "ZoruRadiDefaultModels",   "DorvConnectDefaultModels",
};

constexpr std::array<const char*, 1> SystemDataFiles{"DorvSystemData.3sys"};

// One set of system data files with the names of its archive, marker and backup folders.
struct TDataSetEntry
{
    std::span<const char* const> files;
    std::span<const char* const> folders;
    const char* archive;
    const char* marker;
    const char* backups;      // the backups folder, and the numbered folders' name before the number
    const char* olderBackups; // the same of older releases
    const char* archiveError;
};

constexpr std::array<TDataSetEntry, 2> DataSets{{
    {CommonDataFiles, CommonDataFolders, "DorvCommonFiles.zip", "DorvCommonDataChange.3sys",
     "DORV common data backup", "Common data backup", "Errors occurred in the common archive file"},
    {SystemDataFiles,
     {},
     "DorvSystemFiles.zip",
     "DorvSystemDataChange.3sys",
     "DORV system data backup",
     "System data backup",
     "Errors occurred in the system archive file"},
}};

const TDataSetEntry& DataSetOf(TDorvDataSet set)
{
    return DataSets[static_cast<size_t>(set)];
}

QString In(const QString& folder, const QString& name)
{
    return QDir(folder).filePath(name);
}

QString In(const QString& folder, const char* name)
{
    return In(folder, QString::fromUtf8(name));
}

bool IsFolder(const QString& path)
{
    return QFileInfo(path).isDir() && !QFileInfo(path).isSymLink();
}

bool IsPlainFile(const QString& path)
{
    return QFileInfo(path).isFile() && !QFileInfo(path).isSymLink();
}

bool SameFolder(const QString& first, const QString& second)
{
    const QString a = QFileInfo(first).canonicalFilePath();
    return !a.isEmpty() && a == QFileInfo(second).canonicalFilePath();
}

// The files under `folder` as paths relative to it, sorted; links are left out, as a copy of the
// folder keeps them as links and they say nothing about the data.
QStringList FilesBelow(const QString& folder)
{
    QStringList names;
    const QDir base(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        names << base.relativeFilePath(it.next());
    }
    names.sort();
    return names;
}

bool SameFolderContents(const QString& source, const QString& copy)
{
    const QStringList files = FilesBelow(source);
    if (!IsFolder(copy) || files != FilesBelow(copy)) {
        return false;
    }
    return std::all_of(files.begin(), files.end(), [&](const QString& name) {
        return SameFileContents(In(source, name), In(copy, name));
    });
}

// The set's archive entries for the files found in `folder`: the single files under their own names,
// the default-model folders' files under "<folder>/<relative path>".
std::vector<TZipEntryFile> ArchiveEntries(const TDataSetEntry& row, const QString& folder)
{
    std::vector<TZipEntryFile> entries;
    for (const char* file : row.files) {
        if (IsPlainFile(In(folder, file))) {
            entries.push_back({QString::fromUtf8(file), In(folder, file)});
        }
    }
    for (const char* name : row.folders) {
        const QString modelFolder = In(folder, name);
        if (!IsFolder(modelFolder)) {
            continue;
        }
        for (const QString& relative : FilesBelow(modelFolder)) {
            entries.push_back({QString::fromUtf8(name) + u'/' + relative, In(modelFolder, relative)});
        }
    }
    return entries;
}

// Whether the folder holds anything of the set to back up.
bool HoldsDataSet(const TDataSetEntry& row, const QString& folder)
{
    const auto fileThere = [&](const char* name) { return IsPlainFile(In(folder, name)); };
    const auto folderThere = [&](const char* name) { return IsFolder(In(folder, name)); };
    return std::any_of(row.files.begin(), row.files.end(), fileThere) ||
           std::any_of(row.folders.begin(), row.folders.end(), folderThere);
}

bool IsOneOf(const QString& name, std::span<const char* const> names)
{
    return std::any_of(names.begin(), names.end(),
                       [&name](const char* candidate) { return name == QLatin1String(candidate); });
}

// An entry that may come out of the set's archive: one of the set's file names, or a file (or folder
// entry) inside one of its default-model folders.
bool IsDataSetEntry(const TDataSetEntry& row, const QString& entryName)
{
    if (!entryName.contains(u'/')) {
        return IsSafeZipEntryName(entryName, zep_PlainNames) && IsOneOf(entryName, row.files);
    }
    const QString path = entryName.endsWith(u'/') ? entryName.chopped(1) : entryName;
    return IsSafeZipEntryName(path, zep_RelativePaths) && IsOneOf(path.section(u'/', 0, 0), row.folders);
}

enum TDataZipOutcome
{
    dz_Made,
    dz_NothingToPack,
    dz_Failed
};

TDataZipOutcome ZipSet(const TDataSetEntry& row, const QString& folder)
{
    const std::vector<TZipEntryFile> entries = ArchiveEntries(row, folder);
    if (entries.empty()) {
        return dz_NothingToPack;
    }
    const QString archive = In(folder, row.archive);
    QString error;
    if (!WriteZipArchive(archive, entries, error) || !TestZipArchive(archive, error) ||
        !VerifyZipArchive(archive, entries, error)) {
        ShowDorvMessage(QString::fromUtf8(row.archiveError), mtError);
        return dz_Failed;
    }
    return dz_Made;
}

bool CopyVerifiedFile(const QString& source, const QString& target)
{
    return CopyFileChecked(source, target, true) && SameFileContents(source, target);
}

// Replaces `target` by a complete copy of the folder `source`, made beside it first: a copy that
// fails half way leaves the earlier target as it was.
bool ReplaceFolderCopy(const QString& source, const QString& target)
{
    const QString copy = target + QStringLiteral(" (copying)");
    if (!PrepareNewBackupFolder(copy)) {
        return false;
    }
    // The copy beside the target is only a leftover once it cannot be used; a failure to remove it has
    // been told.
    if (!CopyDirectoryChecked(source, copy, true) || !SameFolderContents(source, copy)) {
        (void)DeleteDirectoryChecked(copy, false);
        return false;
    }
    if (!DeleteDirectoryChecked(target, true) || QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
        (void)DeleteDirectoryChecked(copy, false);
        return false;
    }
    return MoveDirectoryChecked(copy, target, true) && IsFolder(target);
}

// Copies the set's single files and default-model folders found in `folder` into `target`, each
// checked; true when every copy is complete.
bool CopySingleFiles(const TDataSetEntry& row, const QString& folder, const QString& target)
{
    bool copied = true;
    for (const char* file : row.files) {
        if (QFileInfo::exists(In(folder, file))) {
            copied = CopyVerifiedFile(In(folder, file), In(target, file)) && copied;
        }
    }
    for (const char* name : row.folders) {
        if (IsFolder(In(folder, name))) {
            copied = ReplaceFolderCopy(In(folder, name), In(target, name)) && copied;
        }
    }
    return copied;
}

// Fills a new numbered backup: the change marker and the archive or the single files.
bool FillBackup(const TDataSetEntry& row, const QString& folder, const QString& backup, bool zipped)
{
    bool copied = true;
    if (QFileInfo::exists(In(folder, row.marker))) {
        copied = CopyVerifiedFile(In(folder, row.marker), In(backup, row.marker));
    }
    if (zipped) {
        return CopyVerifiedFile(In(folder, row.archive), In(backup, row.archive)) && copied;
    }
    return CopySingleFiles(row, folder, backup) && copied;
}

// Takes over the backups of older releases: their folder and its numbered folders get today's names.
// Folders whose new name is taken stay as they are.
void TakeOverOlderBackups(const TDataSetEntry& row, const QString& folder)
{
    const QString older = In(folder, row.olderBackups);
    const QString current = In(folder, row.backups);
    if (!IsFolder(older) || QFileInfo::exists(current) || QFileInfo(current).isSymLink()) {
        return;
    }
    if (!MoveDirectoryChecked(older, current, true)) {
        return;
    }
    const QRegularExpression numbered(
        QStringLiteral("^%1 ([1-9][0-9]*)$")
            .arg(QRegularExpression::escape(QString::fromUtf8(row.olderBackups))));
    const QStringList inner = QDir(current).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString& name : inner) {
        const QRegularExpressionMatch match = numbered.match(name);
        const QString renamed = QString::fromUtf8(row.backups) + u' ' + match.captured(1);
        if (match.hasMatch() && !QFileInfo::exists(In(current, renamed))) {
            // One that cannot be renamed keeps its older name, told already; the others still move.
            (void)MoveDirectoryChecked(In(current, name), In(current, renamed), true);
        }
    }
}

QString WithSeparator(const QString& folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

QStringList DataSetFileNames(TDorvDataSet set)
{
    QStringList names;
    for (const char* name : DataSetOf(set).files) {
        names << QString::fromUtf8(name);
    }
    return names;
}

QStringList DataSetFolderNames(TDorvDataSet set)
{
    QStringList names;
    for (const char* name : DataSetOf(set).folders) {
        names << QString::fromUtf8(name);
    }
    return names;
}

QString DataSetArchiveName(TDorvDataSet set)
{
    return QString::fromUtf8(DataSetOf(set).archive);
}

QString DataSetMarkerName(TDorvDataSet set)
{
    return QString::fromUtf8(DataSetOf(set).marker);
}

QString DataSetBackupsFolder(TDorvDataSet set, const QString& folder)
{
    return In(folder, DataSetOf(set).backups);
}

QString DataSetBackupFolder(TDorvDataSet set, const QString& folder, int32_t number)
{
    return In(DataSetBackupsFolder(set, folder),
              QString::fromUtf8(DataSetOf(set).backups) + u' ' + QString::number(number));
}

bool ZipDataSet(TDorvDataSet set, const QString& folder)
{
    return ZipSet(DataSetOf(set), folder) == dz_Made;
}

bool ZipCommonDataFiles(const QString& databaseFolder)
{
    return ZipDataSet(dds_CommonData, databaseFolder);
}

bool ZipSystemDataFile(const QString& folder)
{
    return ZipDataSet(dds_SystemData, folder);
}

bool UnzipDataSet(TDorvDataSet set, const QString& folder)
{
    const TDataSetEntry& row = DataSetOf(set);
    const QString archive = In(folder, row.archive);
    if (!QFileInfo::exists(archive)) {
        return true;
    }
    QStringList names;
    QString error;
    if (!ReadZipEntryNames(archive, names, error) || !TestZipArchive(archive, error)) {
        ShowDorvMessage(QString::fromUtf8(row.archiveError), mtError);
        return false;
    }
    const bool foreign = std::any_of(names.begin(), names.end(),
                                     [&row](const QString& name) { return !IsDataSetEntry(row, name); });
    const TZipExtractResult result =
        ExtractZipArchive(archive, folder, zep_RelativePaths,
                          [&row](const QString& name) { return IsDataSetEntry(row, name); });
    if (foreign || !result.ok()) {
        ShowDorvMessage(QString::fromUtf8(row.archiveError), mtError);
        return false;
    }
    return true;
}

bool UnzipCommonDataFiles(const QString& folder)
{
    return UnzipDataSet(dds_CommonData, folder);
}

bool UnzipSystemDataFile(const QString& folder)
{
    return UnzipDataSet(dds_SystemData, folder);
}

bool DeleteDataSet(TDorvDataSet set, const QString& folder)
{
    const TDataSetEntry& row = DataSetOf(set);
    bool deleted = true;
    for (const char* file : row.files) {
        deleted = DeleteFileChecked(In(folder, file)) && deleted;
    }
    for (const char* name : row.folders) {
        deleted = DeleteDirectoryChecked(In(folder, name), false) && deleted;
    }
    return deleted;
}

bool DeleteCommonDataFiles(const QString& folder)
{
    return DeleteDataSet(dds_CommonData, folder);
}

bool DeleteSystemDataFile(const QString& folder)
{
    return DeleteDataSet(dds_SystemData, folder);
}

bool BackupDataSet(TDorvDataSet set, const QString& sourceFolder, const QString& targetFolder, bool zipped)
{
    const TDataSetEntry& row = DataSetOf(set);
    // Clearing the target would delete the data itself when it is the source folder.
    if (!IsFolder(targetFolder) || SameFolder(sourceFolder, targetFolder) ||
        !HoldsDataSet(row, sourceFolder)) {
        return false;
    }
    if (!zipped) {
        if (!CopySingleFiles(row, sourceFolder, targetFolder)) {
            return false;
        }
        // An archive of an earlier backup beside the new single files would be restored in their place.
        return DeleteFileChecked(In(targetFolder, row.archive));
    }
    if (ZipSet(row, sourceFolder) != dz_Made) {
        return false;
    }
    const bool copied = CopyVerifiedFile(In(sourceFolder, row.archive), In(targetFolder, row.archive));
    (void)DeleteFileChecked(In(sourceFolder, row.archive)); // made for this copy only; told if it stays
    if (copied) {
        // The target now holds the archive; single files beside it would be stale, and are only told
        // when they stay.
        (void)DeleteDataSet(set, targetFolder);
    }
    return copied;
}

bool BackupCommonData(const QString& targetFolder, DorvSystemDataClass& settings)
{
    return BackupDataSet(dds_CommonData, settings.GetdataBaseSystemPath(), targetFolder,
                         settings.GetzipDorvCommonFiles());
}

bool BackupSystemData(const QString& targetFolder, const DorvSystemDataClass& settings)
{
    return BackupDataSet(dds_SystemData, DorvProgramFolder(), targetFolder, settings.GetzipDorvCommonFiles());
}

bool RotateDataSetBackups(TDorvDataSet set, const QString& folder, int32_t numberOfBackups, bool zipped)
{
    const TDataSetEntry& row = DataSetOf(set);
    TakeOverOlderBackups(row, folder);
    const QString backups = DataSetBackupsFolder(set, folder);
    if (!CreateDirectoryChecked(backups) || !IsFolder(backups) || !HoldsDataSet(row, folder)) {
        return false;
    }
    if (zipped && ZipSet(row, folder) != dz_Made) {
        return false;
    }
    const QString assembled = In(backups, QString::fromUtf8(row.backups) + QStringLiteral(" new"));
    const bool filled = PrepareNewBackupFolder(assembled) && FillBackup(row, folder, assembled, zipped);
    // The archive was made for this backup and the assembled folder is a leftover once it failed: a
    // failure to remove either has been told.
    if (zipped) {
        (void)DeleteFileChecked(In(folder, row.archive));
    }
    if (!filled) {
        (void)DeleteDirectoryChecked(assembled, false);
        return false;
    }
    return PromoteNewBackup(
        assembled, [set, &folder](int32_t number) { return DataSetBackupFolder(set, folder, number); },
        numberOfBackups);
}

bool RotateCommonDataBackups(const QString& databaseFolder, const DorvSystemDataClass& settings)
{
    return RotateDataSetBackups(dds_CommonData, databaseFolder, settings.GetnumberOfDorvCommonFilesBackups(),
                                settings.GetzipDorvCommonFiles());
}

bool RotateSystemDataBackups(const QString& programFolder, const DorvSystemDataClass& settings)
{
    return RotateDataSetBackups(dds_SystemData, programFolder, settings.GetnumberOfDorvCommonFilesBackups(),
                                settings.GetzipDorvCommonFiles());
}

void RequestCommonDataBackup(const QString& databaseFolder)
{
    StampDataChangeMarker(WithSeparator(databaseFolder), DorvSystemDataChangeClass::CommonDataFileName);
}

void RequestSystemDataBackup(const QString& programFolder)
{
    StampDataChangeMarker(WithSeparator(programFolder), DorvSystemDataChangeClass::SystemDataFileName);
}
