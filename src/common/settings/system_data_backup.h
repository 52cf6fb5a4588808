#pragma once

// The system data handled as whole sets of files: the common data (material catalogues, bolts and
// welds, clients, the modules' common data and their folders of default models) in the database
// folder, and the settings file in the program folder. Each set can be packed into its archive
// ("DorvCommonFiles.zip", "DorvSystemFiles.zip"), unpacked from it, backed up into a folder the user
// picks, and kept in numbered backups beside it ("DORV common data backup n" in the database
// folder, "DORV system data backup n" in the program folder), newest first, when its change marker
// says the data changed.
//
// Nothing is lost on a failure: an archive is used only after it has been read back and found to
// hold the very bytes of the set; a numbered backup is assembled complete before the oldest is
// dropped; a backup folder's older copy is replaced only by a complete new one. Archives come from
// outside (restored backups), so unpacking takes only the set's own file names and, for the common
// data, files inside its default-model folders; every other entry is refused and reported.

#include <QString>
#include <QStringList>

#include <cstdint>

class DorvSystemDataClass;

enum TDorvDataSet
{
    dds_CommonData, // the database folder's common data files and default-model folders
    dds_SystemData  // the program folder's settings file
};

// The set's file names (not paths), its default-model folder names (none for the settings), its
// archive and change marker names.
QStringList DataSetFileNames(TDorvDataSet set);
QStringList DataSetFolderNames(TDorvDataSet set);
QString DataSetArchiveName(TDorvDataSet set);
QString DataSetMarkerName(TDorvDataSet set);

// folder/"DORV common data backup" (or "DORV system data backup"), and its numbered backup inside.
QString DataSetBackupsFolder(TDorvDataSet set, const QString& folder);
QString DataSetBackupFolder(TDorvDataSet set, const QString& folder, int32_t number);

// Makes the set's archive in `folder` anew from the files of the set found there, and reads it back
// to check it. False, with "Errors occurred in the common archive file" (or "... system archive
// file") shown, when it could not be made sound; false without a message when the folder holds no
// file of the set. An earlier archive of that name is replaced only by a sound one.
bool ZipDataSet(TDorvDataSet set, const QString& folder);
bool ZipCommonDataFiles(const QString& databaseFolder);
bool ZipSystemDataFile(const QString& folder);

// When the set's archive is in `folder`, unpacks the set's files from it (replacing files of the same
// name); the archive stays. The archive is tested first, so a damaged one changes nothing. Entries
// that are not the set's own are refused. True when there was no archive or every entry of the set
// came out and none was refused.
bool UnzipDataSet(TDorvDataSet set, const QString& folder);
bool UnzipCommonDataFiles(const QString& folder);
bool UnzipSystemDataFile(const QString& folder);

// Deletes the set's files and default-model folders (with their contents) in `folder`; false when one
// could not be deleted (told to the user).
bool DeleteDataSet(TDorvDataSet set, const QString& folder);
bool DeleteCommonDataFiles(const QString& folder);
bool DeleteSystemDataFile(const QString& folder);

// Backs the set of `sourceFolder` up into `targetFolder`: with `zipped` the set's archive (the
// target's single files of the set are then deleted), otherwise the single files and default-model
// folders (the target's archive is then deleted). What the target held is given up only after the
// new copy is complete. False, with the target untouched, when the source holds nothing of the set or
// the target is the source folder itself.
bool BackupDataSet(TDorvDataSet set, const QString& sourceFolder, const QString& targetFolder, bool zipped);
// With the settings' database folder and ZipDorvCommonFiles.
bool BackupCommonData(const QString& targetFolder, DorvSystemDataClass& settings);
// With the program folder and the settings' ZipDorvCommonFiles.
bool BackupSystemData(const QString& targetFolder, const DorvSystemDataClass& settings);

// Makes a new numbered backup 1 of the set in `folder` and keeps `numberOfBackups` (below 1 counts as
// 1). Backup folders of older releases ("Common data backup", "System data backup") are first taken
// over under the current names. A backup holds the change marker and, with `zipped`, the set's
// archive, otherwise its single files and default-model folders. False when no new backup was made:
// the folder holds nothing of the set, the archive failed, or a copy failed; the earlier backups then
// stay as they were.
bool RotateDataSetBackups(TDorvDataSet set, const QString& folder, int32_t numberOfBackups, bool zipped);
// With the settings' NumberOfDorvCommonFilesBackups and ZipDorvCommonFiles.
bool RotateCommonDataBackups(const QString& databaseFolder, const DorvSystemDataClass& settings);
bool RotateSystemDataBackups(const QString& programFolder, const DorvSystemDataClass& settings);

// Stamps the change marker of the folder ("DorvCommonDataChange.3sys", "DorvSystemDataChange.3sys"),
// creating it when missing, so that the set is backed up at the next opportunity. Raises, having told
// the user, when the marker there cannot be read.
void RequestCommonDataBackup(const QString& databaseFolder);
void RequestSystemDataBackup(const QString& programFolder);
