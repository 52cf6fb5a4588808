#include "common/core/job_archive.h"

#include "common/core/file_helpers.h"
#include "common/core/user_messages.h"
#include "platform/zip_archive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <array>
#include <functional>
#include <vector>

namespace {

// One member of the job file set: its current extension, the older extensions taken in this order
// when the current file is missing, and the companions that come with an older file.
struct TJobFileMember
{
    const char* current;
    std::array<const char*, 4> older;
    std::array<const char*, 2> companions;
    bool viewer;
};

constexpr TJobFileMember JobDataMember{".3DJB", {".DJB"}, {}, false};

constexpr std::array<TJobFileMember, 9> JobModuleMembers{{
    {".3MOD", {}, {}, true},                             // job's top model
    {".3NBM", {".NBM", ".3NB"}, {".ANC", ".DLD"}, true}, // member design
    {".3NLD", {".LDS", ".3LDS", ".3LD"}, {}, true},      // load
    {".3FOT", {".FOT"}, {}, false},                      // footing
    {".3WND", {".WND"}, {}, false},                      // wind
    {".3FNT", {".FNT"}, {}, false},                      // front pages
    {".3BDK", {".BDX"}, {}, false},                      // composite slab
    {".3BRC", {".3TDN", ".3TD", ".TDN"}, {}, true},      // bracing and drafting
    {".3CON", {".CON"}, {}, false},                      // connection
}};

// Further files of older releases, archived only with the older files.
constexpr std::array<const char*, 4> OlderCompanions{".RAM", ".SKT", ".BRK", ".SLB"};

constexpr std::array<const char*, 5> ViewerCopyExtensions{".3DJB", ".3MOD", ".3NBM", ".3NLD", ".3BRC"};

const QString ArchiveErrorText = QStringLiteral("Errors occurred in the archive file");

// An archive this small holds nothing worth keeping (the size rounded to whole kilobytes is 0).
constexpr qint64 EmptyArchiveBytes = 512;

// The files of one folder, found by name without regard to case (an exact match first), as the data
// files of older releases were named in any case.
class TFolderFiles
{
public:
    explicit TFolderFiles(const QString& folder)
    {
        const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& name : names) {
            exact_.insert(name);
            byLower_.insert(name.toLower(), name);
        }
    }

    // The actual name of jobName + extension, empty when there is none.
    QString Find(const QString& jobName, const char* extension) const
    {
        const QString name = jobName + QLatin1String(extension);
        if (exact_.contains(name)) {
            return name;
        }
        return byLower_.value(name.toLower());
    }

    QStringList All() const { return QStringList(exact_.begin(), exact_.end()); }

private:
    QSet<QString> exact_;
    QHash<QString, QString> byLower_;
};

// The file of the member to take: the current one, else with `includeOlder` the first older one
// that exists, followed by the companions of that older file.
QStringList MemberFiles(const TFolderFiles& files, const QString& jobName, const TJobFileMember& member,
                        bool includeOlder)
{
    const QString current = files.Find(jobName, member.current);
    if (!current.isEmpty()) {
        return {current};
    }
    if (!includeOlder) {
        return {};
    }
    for (const char* older : member.older) {
        const QString found = older ? files.Find(jobName, older) : QString();
        if (found.isEmpty()) {
            continue;
        }
        QStringList taken{found};
        for (const char* companion : member.companions) {
            const QString name = companion ? files.Find(jobName, companion) : QString();
            if (!name.isEmpty()) {
                taken << name;
            }
        }
        return taken;
    }
    return {};
}

// Every existing file of the member: the current one or, when it is missing, all its older files.
QStringList MemberFilesToTest(const TFolderFiles& files, const QString& jobName, const TJobFileMember& member)
{
    const QString current = files.Find(jobName, member.current);
    if (!current.isEmpty()) {
        return {current};
    }
    QStringList found;
    for (const auto& group :
         {member.older, std::array<const char*, 4>{member.companions[0], member.companions[1]}}) {
        for (const char* extension : group) {
            const QString name = extension ? files.Find(jobName, extension) : QString();
            if (!name.isEmpty()) {
                found << name;
            }
        }
    }
    return found;
}

bool IsFileOfJob(const QString& fileName, const QString& jobName)
{
    return fileName.size() > jobName.size() + 1 &&
           fileName.startsWith(jobName + QLatin1Char('.'), Qt::CaseInsensitive);
}

QString ExtensionAfterJobName(const QString& fileName, const QString& jobName)
{
    return fileName.mid(jobName.size());
}

bool HasExtension(const QString& fileName, const char* extension)
{
    return fileName.endsWith(QLatin1String(extension), Qt::CaseInsensitive);
}

// A module file of this job that may come out of its archive: never the job data, the lock file or
// another archive, whatever an archive from outside holds.
bool IsArchivableJobFile(const QString& entryName, const QString& jobName)
{
    return IsSafeZipEntryName(entryName, zep_PlainNames) && IsFileOfJob(entryName, jobName) &&
           !HasExtension(entryName, JobDataExtension) && !HasExtension(entryName, ".DJB") &&
           !HasExtension(entryName, JobLockExtension) && !HasExtension(entryName, JobArchiveExtension);
}

enum TJobZipOutcome
{
    jz_Made,
    jz_NothingToPack,
    jz_Failed
};

TJobZipOutcome ZipJobFiles(const QString& folder, const QString& jobName, bool deleteOriginals,
                           bool includeOlder, TJobFileSetScope scope)
{
    const QStringList files = JobArchiveFiles(folder, jobName, includeOlder, scope);
    if (files.isEmpty()) {
        return jz_NothingToPack;
    }
    std::vector<TZipEntryFile> entries;
    for (const QString& file : files) {
        entries.push_back({file, QDir(folder).filePath(file)});
    }
    const QString archive = JobArchivePath(folder, jobName);
    QString error;
    if (!WriteZipArchive(archive, entries, error) || !TestZipArchive(archive, error) ||
        !VerifyZipArchive(archive, entries, error)) {
        ShowDorvMessage(ArchiveErrorText, mtError);
        return jz_Failed;
    }
    if (!deleteOriginals) {
        return jz_Made;
    }
    // The archive holds the originals now: one that cannot be deleted stays beside it, told already.
    if (GetFileSize64(archive) <= EmptyArchiveBytes) {
        (void)DeleteFileChecked(archive);
        return jz_Made;
    }
    for (const TZipEntryFile& entry : entries) {
        (void)DeleteFileChecked(entry.sourceFile);
    }
    return jz_Made;
}

// Unpacks the entries of the job's archive that `wanted` accepts; false (with the archive error
// shown) when an entry could not be written or was no file of this job.
bool ExtractJobEntries(const QString& folder, const QString& jobName,
                       const std::function<bool(const QString&)>& wanted)
{
    const QString archive = JobArchivePath(folder, jobName);
    QStringList names;
    QString error;
    if (!ReadZipEntryNames(archive, names, error)) {
        ShowDorvMessage(ArchiveErrorText, mtError);
        return false;
    }
    bool foreign = false;
    for (const QString& name : names) {
        foreign = foreign || (wanted(name) && !IsArchivableJobFile(name, jobName));
    }
    const TZipExtractResult result =
        ExtractZipArchive(archive, folder, zep_PlainNames, [&](const QString& name) {
            return wanted(name) && IsArchivableJobFile(name, jobName);
        });
    if (foreign || !result.ok()) {
        ShowDorvMessage(ArchiveErrorText, mtError);
        return false;
    }
    return true;
}

bool CopyCheckedFile(const QString& source, const QString& target)
{
    return CopyFileChecked(source, target, true) && SameFileContents(source, target);
}

bool CopyNamedFiles(const QString& folder, const QStringList& names, const QString& targetFolder)
{
    bool copied = true;
    for (const QString& name : names) {
        copied = CopyCheckedFile(QDir(folder).filePath(name), QDir(targetFolder).filePath(name)) && copied;
    }
    return copied;
}

// The files a copy of the job takes: the job data and the archive of a zipped job, otherwise every
// file of the job except its lock.
QStringList JobCopyFiles(const QString& folder, const QString& jobName, bool zipped)
{
    const TFolderFiles files(folder);
    if (zipped) {
        QStringList names;
        for (const char* extension : {JobDataExtension, JobArchiveExtension}) {
            const QString name = files.Find(jobName, extension);
            if (!name.isEmpty()) {
                names << name;
            }
        }
        return names;
    }
    QStringList names;
    for (const QString& name : files.All()) {
        if (IsFileOfJob(name, jobName) && !HasExtension(name, JobLockExtension)) {
            names << name;
        }
    }
    names.sort();
    return names;
}

} // namespace

QString JobFilePath(const QString& folder, const QString& jobName, const QString& extension)
{
    return QDir(folder).filePath(jobName + extension);
}

QString JobArchivePath(const QString& folder, const QString& jobName)
{
    return JobFilePath(folder, jobName, QLatin1String(JobArchiveExtension));
}

QStringList JobArchiveFiles(const QString& folder, const QString& jobName, bool includeOlder,
                            TJobFileSetScope scope)
{
    const TFolderFiles files(folder);
    QStringList names;
    for (const TJobFileMember& member : JobModuleMembers) {
        if (scope == jfs_ViewerModules && !member.viewer) {
            continue;
        }
        names << MemberFiles(files, jobName, member, includeOlder);
    }
    if (includeOlder && scope == jfs_AllModules) {
        for (const char* extension : OlderCompanions) {
            const QString name = files.Find(jobName, extension);
            if (!name.isEmpty()) {
                names << name;
            }
        }
    }
    return names;
}

bool ZipJobFileSet(const QString& folder, const QString& jobName, bool deleteOriginals, bool includeOlder)
{
    return ZipJobFiles(folder, jobName, deleteOriginals, includeOlder, jfs_AllModules) != jz_Failed;
}

bool ZipJobFileSetForViewer(const QString& folder, const QString& jobName, bool deleteOriginals,
                            bool includeOlder)
{
    return ZipJobFiles(folder, jobName, deleteOriginals, includeOlder, jfs_ViewerModules) != jz_Failed;
}

bool UnzipJobFiles(const QString& folder, const QString& jobName)
{
    const QString archive = JobArchivePath(folder, jobName);
    if (!QFileInfo::exists(archive)) {
        return true;
    }
    // An archive left in place would be unpacked again over the job's newer files.
    return ExtractJobEntries(folder, jobName, [](const QString&) { return true; }) &&
           DeleteFileChecked(archive);
}

bool ExtractFromJobZip(const QString& folder, const QString& jobName, const QString& extension)
{
    if (!QFileInfo::exists(JobArchivePath(folder, jobName))) {
        return false;
    }
    return ExtractJobEntries(folder, jobName, [&extension](const QString& name) {
        return name.endsWith(extension, Qt::CaseInsensitive);
    });
}

void CopyJobFileSet(const QString& sourceFolder, const QString& sourceName, const QString& targetFolder,
                    const QString& targetName, bool zipped, bool deleteSource, bool zipTarget)
{
    const QStringList files = JobArchiveFiles(sourceFolder, sourceName, true);
    // The source archive is what a zipped job keeps of its module files; they are given up only
    // when it is sound.
    const bool archived =
        zipped && ZipJobFiles(sourceFolder, sourceName, false, true, jfs_AllModules) == jz_Made;
    for (const QString& file : files) {
        const QString source = QDir(sourceFolder).filePath(file);
        const QString target = JobFilePath(targetFolder, targetName, ExtensionAfterJobName(file, sourceName));
        const bool copied = CopyCheckedFile(source, target);
        if (copied && deleteSource && archived) {
            (void)DeleteFileChecked(source); // one that stays is told, and the copy is made either way
        }
    }
    if (zipTarget && zipped) {
        ZipJobFileSet(targetFolder, targetName, true, true);
    }
}

bool CopyJobFiles(const QString& folder, const QString& jobName, const QString& targetFolder, bool zipped)
{
    return CopyNamedFiles(folder, JobCopyFiles(folder, jobName, zipped), targetFolder);
}

bool BackupJobData(const QString& folder, const QString& jobName, const QString& targetFolder, bool zipped)
{
    const TJobZipOutcome zip =
        zipped ? ZipJobFiles(folder, jobName, false, false, jfs_AllModules) : jz_NothingToPack;
    if (zip == jz_Failed) {
        return false;
    }
    const bool copied = CopyJobFiles(folder, jobName, targetFolder, zipped);
    // Only an archive made for this copy is removed; one found in place is the closed job's own.
    if (zip == jz_Made) {
        (void)DeleteFileChecked(JobArchivePath(folder, jobName)); // the copy is made; a stale archive is told
    }
    return copied;
}

bool BackupJobForViewer(const QString& folder, const QString& jobName, const QString& targetFolder,
                        bool zipped)
{
    const TJobZipOutcome zip =
        zipped ? ZipJobFiles(folder, jobName, false, false, jfs_ViewerModules) : jz_NothingToPack;
    if (zip == jz_Failed) {
        return false;
    }
    QStringList names;
    if (zipped) {
        names = JobCopyFiles(folder, jobName, true);
    } else {
        const TFolderFiles files(folder);
        for (const char* extension : ViewerCopyExtensions) {
            const QString name = files.Find(jobName, extension);
            if (!name.isEmpty()) {
                names << name;
            }
        }
    }
    const bool copied = CopyNamedFiles(folder, names, targetFolder);
    if (zip == jz_Made) {
        (void)DeleteFileChecked(JobArchivePath(folder, jobName)); // the copy is made; a stale archive is told
    }
    return copied;
}

bool IsJobReadOnly(const QString& folder, const QString& jobName)
{
    const TFolderFiles files(folder);
    QStringList tested = MemberFilesToTest(files, jobName, JobDataMember);
    for (const TJobFileMember& member : JobModuleMembers) {
        tested << MemberFilesToTest(files, jobName, member);
    }
    tested << files.Find(jobName, JobArchiveExtension);
    for (const QString& name : tested) {
        if (!name.isEmpty() && IsFileReadOnly(QDir(folder).filePath(name))) {
            return true;
        }
    }
    return false;
}

bool SameFileContents(const QString& first, const QString& second)
{
    QFile a(first);
    QFile b(second);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.size() != b.size()) {
        return false;
    }
    constexpr qint64 ChunkSize = 64 * 1024;
    while (!a.atEnd()) {
        if (a.read(ChunkSize) != b.read(ChunkSize)) {
            return false;
        }
    }
    return true;
}

bool CopyViewerProgramFiles(const QString& programFolder, const QString& databaseFolder,
                            const QString& targetFolder, bool newZealand)
{
    static constexpr const char* ViewerProgram = "dorvdraftviewer";
    static constexpr const char* Catalogues[] = {"DorvTimberMaterial", "DorvSteelMaterial",
                                                 "DorvConcreteMaterial"};

    QStringList copies{QString::fromLatin1(ViewerProgram)};
    const QString catalogueEnding = newZealand ? QStringLiteral("NZ.3dta") : QStringLiteral(".3dta");
    for (const char* catalogue : Catalogues) {
        copies << QStringLiteral("DataBase/") + QString::fromLatin1(catalogue) + catalogueEnding;
    }
    copies << QStringLiteral("DataBase/DorvBracingCommonData.3dta");

    const QDir target(targetFolder);
    if (!CreateDirectoryChecked(target.filePath(QStringLiteral("DataBase")))) {
        return false;
    }
    bool copied = true;
    for (const QString& copy : copies) {
        const QString fileName = QFileInfo(copy).fileName();
        const QString source = copy.startsWith(QStringLiteral("DataBase/"))
                                   ? QDir(databaseFolder).filePath(fileName)
                                   : QDir(programFolder).filePath(fileName);
        const QString destination = target.filePath(copy);
        const bool fileCopied =
            CopyFileChecked(source, destination, true) && SameFileContents(source, destination);
        copied = copied && fileCopied;
    }
    return copied;
}
