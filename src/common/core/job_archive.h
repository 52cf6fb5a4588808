#pragma once

// A job is a set of files beside one another: the job data, the job's top model and one file per
// module, each named by the job name and its extension, older releases' extensions standing in for
// missing current files. A zipped job (the job data's ZipJobFiles flag, handed in by the caller)
// keeps its module files in the archive "<job>.zip" while it is closed; the job data and the lock
// file never go into the archive.
//
// Nothing of a job is lost on a failure: an archive replaces the originals only after it has been
// read back and found to hold every file with the same bytes, and an archive is deleted after
// unpacking only when every entry came out. Failures are reported with "Errors occurred in the
// archive file" and the files stay where they were. Archives come from outside, so only entries that
// are plain file names of this job are unpacked (see platform/zip_archive.h).

#include <QString>
#include <QStringList>

inline constexpr const char* JobDataExtension = ".3DJB";
inline constexpr const char* JobArchiveExtension = ".zip";
inline constexpr const char* JobLockExtension = ".LOC";

// folder/jobName + extension.
QString JobFilePath(const QString& folder, const QString& jobName, const QString& extension);
QString JobArchivePath(const QString& folder, const QString& jobName);

// Which members of the job file set an archive takes.
enum TJobFileSetScope
{
    jfs_AllModules,
    jfs_ViewerModules // the top model, member design, load and bracing-and-drafting files
};

// The names (not paths) of the existing module files that go into the job's archive, in the order
// of the job file set: per member the current file, or, with `includeOlder`, the first older file
// that exists (with the companions of an older member-design file); with `includeOlder` also the
// further older companions. Extensions are matched without regard to case.
QStringList JobArchiveFiles(const QString& folder, const QString& jobName, bool includeOlder,
                            TJobFileSetScope scope = jfs_AllModules);

// Makes the job's archive from its module files and checks it by reading it back. With
// `deleteOriginals` the module files are then deleted, unless the archive is at most 512 bytes (an
// archive of nothing worth keeping), which is deleted instead. With no module file at all, any
// existing archive is left alone: it holds the module files of a closed job. False on failure.
bool ZipJobFileSet(const QString& folder, const QString& jobName, bool deleteOriginals, bool includeOlder);
bool ZipJobFileSetForViewer(const QString& folder, const QString& jobName, bool deleteOriginals,
                            bool includeOlder);

// When the job's archive exists, unpacks its files into the folder (replacing files of the same
// name) and deletes it. Entries that are not plain file names of this job are refused; then, as on
// any other failure, the archive stays. True when there was no archive or all came out.
bool UnzipJobFiles(const QString& folder, const QString& jobName);
// Unpacks the job's files whose names end with `extension` (without regard to case), keeping the
// archive. True when the archive exists and every such file came out.
bool ExtractFromJobZip(const QString& folder, const QString& jobName, const QString& extension);

// Copies the job's module files to targetFolder/targetName with their extensions. For a zipped job
// the source archive is made first and, with `deleteSource`, a source file is deleted only when the
// archive was verified and the copy holds the same bytes. With `zipTarget` (and `zipped`) the copy
// is packed in turn, deleting its module files.
void CopyJobFileSet(const QString& sourceFolder, const QString& sourceName, const QString& targetFolder,
                    const QString& targetName, bool zipped, bool deleteSource, bool zipTarget);
// Copies a job into another folder under its own name: for a zipped job the job data and the
// archive, otherwise every "<job>.<extension>" file except the lock file. An existing target file
// is replaced only by a complete copy. True when every file was copied.
bool CopyJobFiles(const QString& folder, const QString& jobName, const QString& targetFolder, bool zipped);
// Backs the job up into a folder: for a zipped job its archive is made for the copy and removed after.
bool BackupJobData(const QString& folder, const QString& jobName, const QString& targetFolder, bool zipped);
// Prepares a folder with the job for the 3D viewer: the job data with the viewer's module files, or
// with a viewer archive for a zipped job.
bool BackupJobForViewer(const QString& folder, const QString& jobName, const QString& targetFolder,
                        bool zipped);

// Copies what the 3D viewer needs beside a job prepared for it: the viewer program from the program
// folder into `targetFolder`, and into its folder "DataBase" (made when missing) the three material
// catalogues (their New Zealand files when asked) and the bracing common data from the database folder,
// each replacing an older copy. The viewer reads XML through the system's expat, so no parser library
// is copied. True when every file was copied.
bool CopyViewerProgramFiles(const QString& programFolder, const QString& databaseFolder,
                            const QString& targetFolder, bool newZealand);

// True when any existing file of the job file set is read-only, testing per member the current file
// or, when it is missing, its older files, and last the archive.
bool IsJobReadOnly(const QString& folder, const QString& jobName);

// True when both files exist and hold the same bytes: the check that a copy is complete before its
// source is given up.
bool SameFileContents(const QString& first, const QString& second);
