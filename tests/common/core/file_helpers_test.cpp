#include <gtest/gtest.h>

#include "common/core/file_helpers.h"
#include "support/recording_message_sink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

namespace {

class FileHelpers : public ::testing::Test
{
protected:
    QString Path(const QString& name) const { return dir.filePath(name); }

    static void Write(const QString& path, const QByteArray& content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(content);
    }

    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // The owner's write permission is the read-only flag (chmod: the tests may run as root).
    static void SetReadOnly(const QString& path, bool readOnly)
    {
        struct stat status
        {};
        const QByteArray native = QFile::encodeName(path);
        ASSERT_EQ(::stat(native.constData(), &status), 0);
        const mode_t mode = readOnly ? status.st_mode & ~S_IWUSR : status.st_mode | S_IWUSR;
        ASSERT_EQ(::chmod(native.constData(), mode & 07777), 0);
    }

    static void SetLastWriteSeconds(const QString& path, time_t seconds)
    {
        const timespec times[2] = {{seconds, 0}, {seconds, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
    }

    static time_t LastWriteSeconds(const QString& path)
    {
        struct stat status
        {};
        return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mtim.tv_sec : -1;
    }

    QTemporaryDir dir;
    RecordingMessageSink sink;
};

// Sets TMPDIR for one test, so that the temporary folder is the test's own.
class ScopedTempDir
{
public:
    explicit ScopedTempDir(const QString& folder) : previous_(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(folder));
    }
    ~ScopedTempDir() { qputenv("TMPDIR", previous_); }
    ScopedTempDir(const ScopedTempDir&) = delete;
    ScopedTempDir& operator=(const ScopedTempDir&) = delete;

private:
    QByteArray previous_;
};

} // namespace

// --- copying files ---

TEST_F(FileHelpers, CopyFileStreamCopiesEveryByteOverAnExistingTarget)
{
    const QByteArray binary("\x00\x01\xFF\r\n\x1A end", 10);
    Write(Path("source.dat"), binary);
    Write(Path("target.dat"), QByteArray(5000, 'x'));
    EXPECT_TRUE(CopyFileStream(Path("source.dat"), Path("target.dat")));
    EXPECT_EQ(Read(Path("target.dat")), binary) << "the longer old content is gone";
}

TEST_F(FileHelpers, CopyFileStreamRaisesWhenAFileCannotBeOpened)
{
    Write(Path("source.dat"), "data");
    EXPECT_THROW(CopyFileStream(Path("missing.dat"), Path("target.dat")), EFOpenError);
    EXPECT_FALSE(QFileInfo::exists(Path("target.dat"))) << "no target is made for a missing source";
    EXPECT_THROW(CopyFileStream(Path("source.dat"), Path("no folder/target.dat")), EFCreateError);
    EXPECT_TRUE(sink.messages.isEmpty());
}

TEST_F(FileHelpers, CopyFileCheckedFollowsTheOverwriteFlag)
{
    struct Case
    {
        const char* what;
        bool targetExists;
        bool overwrite;
        QByteArray expectedTarget;
    };
    const Case cases[] = {
        {"new target", false, false, "new"},
        {"existing target kept without overwrite", true, false, "old"},
        {"existing target replaced with overwrite", true, true, "new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(Path("target.txt"));
        Write(Path("source.txt"), "new");
        if (c.targetExists) {
            Write(Path("target.txt"), "old");
        }
        EXPECT_TRUE(CopyFileChecked(Path("source.txt"), Path("target.txt"), c.overwrite));
        EXPECT_EQ(Read(Path("target.txt")), c.expectedTarget);
    }
    EXPECT_TRUE(sink.messages.isEmpty());
}

TEST_F(FileHelpers, CopyFileCheckedKeepsPermissionsAndLastWriteTime)
{
    Write(Path("source.txt"), "data");
    SetLastWriteSeconds(Path("source.txt"), 1000000000); // 2001-09-09
    SetReadOnly(Path("source.txt"), true);
    EXPECT_TRUE(CopyFileChecked(Path("source.txt"), Path("copy.txt"), false));
    EXPECT_EQ(Read(Path("copy.txt")), "data");
    EXPECT_TRUE(IsFileReadOnly(Path("copy.txt")));
    EXPECT_EQ(LastWriteSeconds(Path("copy.txt")), 1000000000);
}

TEST_F(FileHelpers, CopyFileCheckedOntoTheSameFileDoesNothing)
{
    Write(Path("job.txt"), "keep me");
    Write(Path("sub/other.txt"), "x");
    // The same file under another spelling of its path.
    EXPECT_TRUE(CopyFileChecked(Path("job.txt"), Path("sub/../job.txt"), true));
    EXPECT_TRUE(CopyFileChecked(Path("job.txt"), Path("job.txt"), true));
    EXPECT_EQ(Read(Path("job.txt")), "keep me");
    EXPECT_TRUE(sink.messages.isEmpty());
}

TEST_F(FileHelpers, CopyFileCheckedTreatsOtherLetterCaseAsAnotherFile)
{
    // Linux file names differ by case: skipping this copy would lose it without a word.
    Write(Path("job.txt"), "data");
    EXPECT_TRUE(CopyFileChecked(Path("job.txt"), Path("JOB.TXT"), false));
    EXPECT_EQ(Read(Path("JOB.TXT")), "data");
}

TEST_F(FileHelpers, CopyFileCheckedReportsAFailedCopyAndSkipsAMissingSource)
{
    EXPECT_TRUE(CopyFileChecked(Path("missing.txt"), Path("target.txt"), true));
    EXPECT_TRUE(sink.messages.isEmpty());
    Write(Path("source.txt"), "data");
    EXPECT_FALSE(CopyFileChecked(Path("source.txt"), Path("no folder/target.txt"), true));
    EXPECT_EQ(sink.messages, QStringList{"Can not copy File: " + Path("source.txt")});
}

TEST_F(FileHelpers, CopyFileReplacingReplacesTheTargetButNeverTheSourceItself)
{
    Write(Path("from/data.dat"), "new");
    Write(Path("to/data.dat"), "older and longer");
    EXPECT_TRUE(
        CopyFileReplacing(Path("from/"), QStringLiteral("data.dat"), Path("to"), QStringLiteral("data.dat")));
    EXPECT_EQ(Read(Path("to/data.dat")), "new");

    // Deleting the target first would delete the only copy when both are one file.
    EXPECT_TRUE(CopyFileReplacing(Path("from/"), QStringLiteral("data.dat"), Path("from/"),
                                  QStringLiteral("data.dat")));
    EXPECT_EQ(Read(Path("from/data.dat")), "new");

    EXPECT_TRUE(CopyFileReplacing(Path("from/"), QStringLiteral("missing.dat"), Path("to/"),
                                  QStringLiteral("data.dat")));
    EXPECT_EQ(Read(Path("to/data.dat")), "new") << "a missing source leaves the target alone";
    EXPECT_TRUE(sink.messages.isEmpty());
}

// --- deleting and moving files ---

TEST_F(FileHelpers, DeleteFileCheckedDeletesFilesAndLinksAndReportsWhatItCannot)
{
    Write(Path("file.txt"), "x");
    ASSERT_TRUE(QFile::link(Path("gone.txt"), Path("dangling.lnk")));
    EXPECT_TRUE(DeleteFileChecked(Path("file.txt")));
    EXPECT_TRUE(DeleteFileChecked(Path("dangling.lnk")));
    EXPECT_TRUE(DeleteFileChecked(Path("never there.txt")));
    EXPECT_FALSE(QFileInfo::exists(Path("file.txt")));
    EXPECT_FALSE(QFileInfo(Path("dangling.lnk")).isSymLink());
    EXPECT_TRUE(sink.messages.isEmpty());

    ASSERT_TRUE(QDir().mkpath(Path("folder")));
    EXPECT_FALSE(DeleteFileChecked(Path("folder")));
    EXPECT_EQ(sink.messages, QStringList{"Can not delete File: " + Path("folder")});
}

TEST_F(FileHelpers, MoveFileCheckedRenamesButNeverOverwrites)
{
    Write(Path("a.txt"), "a");
    EXPECT_TRUE(MoveFileChecked(Path("a.txt"), Path("b.txt")));
    EXPECT_EQ(Read(Path("b.txt")), "a");
    EXPECT_FALSE(QFileInfo::exists(Path("a.txt")));
    EXPECT_TRUE(sink.messages.isEmpty());

    Write(Path("c.txt"), "c");
    EXPECT_FALSE(MoveFileChecked(Path("c.txt"), Path("b.txt")));
    EXPECT_FALSE(MoveFileChecked(Path("missing.txt"), Path("d.txt")));
    EXPECT_EQ(Read(Path("b.txt")), "a");
    EXPECT_EQ(Read(Path("c.txt")), "c");
    EXPECT_EQ(sink.messages, (QStringList{"Can not move File: " + Path("c.txt"),
                                          "Can not move File: " + Path("missing.txt")}));
}

// --- folders ---

TEST_F(FileHelpers, CreateDirectoryCheckedMakesMissingParentsAndReportsAFileInTheWay)
{
    EXPECT_TRUE(CreateDirectoryChecked(Path("a/b/c/")));
    EXPECT_TRUE(CreateDirectoryChecked(Path("a/b/c")));
    EXPECT_TRUE(QFileInfo(Path("a/b/c")).isDir());
    EXPECT_TRUE(sink.messages.isEmpty());

    Write(Path("file"), "x");
    EXPECT_FALSE(CreateDirectoryChecked(Path("file/sub")));
    EXPECT_EQ(sink.messages, QStringList{"Cannot create Directory: " + Path("file/sub")});
}

TEST_F(FileHelpers, DeleteDirectoryCheckedRemovesTheWholeTree)
{
    Write(Path("job/.hidden"), "h");
    Write(Path("job/sub/deeper/data.txt"), "d");
    Write(Path("job/locked/file.txt"), "f");
    SetReadOnly(Path("job/locked/file.txt"), true);
    SetReadOnly(Path("job/locked"), true);
    EXPECT_TRUE(DeleteDirectoryChecked(Path("job/"), false));
    EXPECT_FALSE(QFileInfo::exists(Path("job")));
    EXPECT_TRUE(sink.messages.isEmpty());
}

TEST_F(FileHelpers, DeleteDirectoryCheckedNeverFollowsALinkOutOfTheFolder)
{
    Write(Path("outside/precious.txt"), "keep");
    Write(Path("job/data.txt"), "d");
    ASSERT_TRUE(QFile::link(Path("outside"), Path("job/link to folder")));
    ASSERT_TRUE(QFile::link(Path("outside/precious.txt"), Path("job/link to file")));
    ASSERT_TRUE(QFile::link(Path("outside"), Path("folder link")));

    EXPECT_TRUE(DeleteDirectoryChecked(Path("job"), false));
    EXPECT_FALSE(QFileInfo::exists(Path("job")));
    // A folder given as a link: the link goes, what it points at stays.
    EXPECT_TRUE(DeleteDirectoryChecked(Path("folder link"), true));
    EXPECT_FALSE(QFileInfo(Path("folder link")).isSymLink());
    EXPECT_FALSE(QFileInfo(Path("folder link0")).isSymLink());

    EXPECT_EQ(Read(Path("outside/precious.txt")), "keep");
    EXPECT_TRUE(sink.messages.isEmpty());
}

TEST_F(FileHelpers, DeleteDirectoryCheckedRenamesToTheFirstFreeNumberFirst)
{
    Write(Path("b/data.txt"), "b");
    Write(Path("b0/data.txt"), "b0");
    EXPECT_TRUE(DeleteDirectoryChecked(Path("b/"), true));
    EXPECT_FALSE(QFileInfo::exists(Path("b")));
    EXPECT_FALSE(QFileInfo::exists(Path("b1")));
    EXPECT_EQ(Read(Path("b0/data.txt")), "b0") << "an existing numbered folder is not the one deleted";
    EXPECT_TRUE(sink.messages.isEmpty());
}

TEST_F(FileHelpers, DeleteDirectoryCheckedStillDeletesWhenNoNumberedNameIsFree)
{
    // Every name the search may try is taken: the search ends and the folder is deleted in place.
    for (int number = 0; number < 1000; ++number) {
        ASSERT_TRUE(QDir().mkpath(Path("c") + QString::number(number)));
    }
    Write(Path("c/data.txt"), "c");
    EXPECT_TRUE(DeleteDirectoryChecked(Path("c"), true));
    EXPECT_FALSE(QFileInfo::exists(Path("c")));
    EXPECT_TRUE(QFileInfo(Path("c999")).isDir());
    EXPECT_TRUE(sink.messages.isEmpty());
}

TEST_F(FileHelpers, MoveDirectoryCheckedMovesContentsAndKeepsTheTime)
{
    Write(Path("backup1/data.txt"), "d");
    SetLastWriteSeconds(Path("backup1"), 1000000000);
    EXPECT_TRUE(MoveDirectoryChecked(Path("backup1/"), Path("backup2/"), true));
    EXPECT_EQ(Read(Path("backup2/data.txt")), "d");
    EXPECT_FALSE(QFileInfo::exists(Path("backup1")));
    EXPECT_EQ(LastWriteSeconds(Path("backup2")), 1000000000);

    EXPECT_TRUE(MoveDirectoryChecked(Path("missing"), Path("elsewhere"), false));
    EXPECT_TRUE(sink.messages.isEmpty());

    Write(Path("backup3/data.txt"), "3");
    EXPECT_FALSE(MoveDirectoryChecked(Path("backup3"), Path("backup2"), false));
    EXPECT_EQ(sink.messages, QStringList{"Cannot move Directory: " + Path("backup3")});
    EXPECT_EQ(Read(Path("backup3/data.txt")), "3");
    EXPECT_EQ(Read(Path("backup2/data.txt")), "d");
}

TEST_F(FileHelpers, CopyDirectoryCheckedCopiesTheTreeWithLinksAsLinks)
{
    Write(Path("src/.settings"), "s");
    Write(Path("src/sub/data.txt"), "d");
    Write(Path("outside/precious.txt"), "keep");
    ASSERT_TRUE(QFile::link(Path("outside"), Path("src/link")));
    SetLastWriteSeconds(Path("src/sub"), 1000000000);
    SetLastWriteSeconds(Path("src"), 1100000000);

    EXPECT_TRUE(CopyDirectoryChecked(Path("src"), Path("copy"), true));
    EXPECT_EQ(Read(Path("copy/.settings")), "s");
    EXPECT_EQ(Read(Path("copy/sub/data.txt")), "d");
    EXPECT_TRUE(QFileInfo(Path("copy/link")).isSymLink());
    EXPECT_EQ(QFileInfo(Path("copy/link")).symLinkTarget(), Path("outside"));
    EXPECT_EQ(LastWriteSeconds(Path("copy/sub")), 1000000000);
    EXPECT_EQ(LastWriteSeconds(Path("copy")), 1100000000);
    EXPECT_EQ(Read(Path("src/sub/data.txt")), "d") << "the source stays";
    EXPECT_TRUE(sink.messages.isEmpty());
}

TEST_F(FileHelpers, CopyDirectoryCheckedRefusesToCopyAFolderIntoItself)
{
    Write(Path("src/data.txt"), "d");
    EXPECT_FALSE(CopyDirectoryChecked(Path("src"), Path("src/inner"), false));
    EXPECT_EQ(sink.messages, QStringList{"Can not copy Directory: " + Path("src")});
    EXPECT_FALSE(QFileInfo::exists(Path("src/inner")));
}

// --- attributes ---

TEST_F(FileHelpers, IsDirectoryReadOnlyLooksAtTheFolderAndItsParents)
{
    ASSERT_TRUE(QDir().mkpath(Path("job/models/deep")));
    EXPECT_FALSE(IsDirectoryReadOnly(Path("job/models/deep")));
    EXPECT_FALSE(IsDirectoryReadOnly(Path("missing")));
    SetReadOnly(Path("job"), true);
    EXPECT_TRUE(IsDirectoryReadOnly(Path("job/models/deep")));
    EXPECT_TRUE(IsDirectoryReadOnly(Path("job")));
    EXPECT_FALSE(IsDirectoryReadOnly(Path("")));
    SetReadOnly(Path("job"), false);
}

TEST_F(FileHelpers, FileHasAttributesBuildsTheLinuxLetters)
{
    Write(Path("plain.txt"), "x");
    Write(Path(".hidden"), "x");
    Write(Path("locked.txt"), "x");
    SetReadOnly(Path("locked.txt"), true);
    ASSERT_TRUE(QDir().mkpath(Path("folder")));
    ASSERT_TRUE(QDir().mkpath(Path(".hidden folder")));
    SetReadOnly(Path(".hidden folder"), true);
    struct Case
    {
        const char* name;
        const char* letters;
        bool expected;
    };
    const Case cases[] = {
        {"plain.txt", "R", false}, // the normal attribute
        {"plain.txt", "A", false}, // archive is never set on Linux
        {".hidden", "h", true},         {"locked.txt", "R", true}, {"locked.txt", "H", false},
        {"folder", "D", true},          {"folder", "R", false},    {".hidden folder", "DHR", true},
        {".hidden folder", "rd", true}, // each letter, in any order
        {".hidden folder", "S", false}, {"missing", "D", false},   {"folder", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileHasAttributes(Path(c.name), c.letters), c.expected) << c.name << " " << c.letters;
    }
    SetReadOnly(Path(".hidden folder"), false);
}

TEST_F(FileHelpers, ConfirmClearReadOnlyAsksAndClearsOnYes)
{
    Write(Path("job.3DJB"), "x");
    EXPECT_FALSE(ConfirmClearReadOnly(Path("job.3DJB")));
    EXPECT_FALSE(ConfirmClearReadOnly(Path("missing.3DJB")));
    EXPECT_TRUE(sink.questions.isEmpty()) << "only a read-only file is asked about";

    SetReadOnly(Path("job.3DJB"), true);
    sink.answers = {mrNo, mrYes};
    EXPECT_TRUE(ConfirmClearReadOnly(Path("job.3DJB")));
    EXPECT_TRUE(IsFileReadOnly(Path("job.3DJB")));
    EXPECT_FALSE(ConfirmClearReadOnly(Path("job.3DJB")));
    EXPECT_FALSE(IsFileReadOnly(Path("job.3DJB")));
    const QString question =
        "'" + Path("job.3DJB") + "' is a READ-ONLY file.\r\nDo you wish to clear the READ-ONLY flag???";
    EXPECT_EQ(sink.questions, (QStringList{question, question}));
}

TEST_F(FileHelpers, IsFileInUseWhenMissingOrLockedButNotWhenKeptReadOnly)
{
    Write(Path("free.3DJB"), "x");
    EXPECT_FALSE(IsFileInUse(Path("free.3DJB")));
    EXPECT_TRUE(IsFileInUse(Path("missing.3DJB")));

    Write(Path("kept.3DJB"), "x");
    SetReadOnly(Path("kept.3DJB"), true);
    sink.answers = {mrNo};
    EXPECT_FALSE(IsFileInUse(Path("kept.3DJB")));

    // Another program's record lock (an open-file-description lock conflicts even within one process).
    Write(Path("record.3DJB"), "x");
    const int recordHolder = ::open(QFile::encodeName(Path("record.3DJB")).constData(), O_RDWR);
    ASSERT_GE(recordHolder, 0);
    struct flock lock
    {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    ASSERT_EQ(::fcntl(recordHolder, F_OFD_SETLK, &lock), 0);
    EXPECT_TRUE(IsFileInUse(Path("record.3DJB")));
    ::close(recordHolder);
    EXPECT_FALSE(IsFileInUse(Path("record.3DJB"))) << "the lock went with its holder";

    Write(Path("whole.3DJB"), "x");
    const int wholeHolder = ::open(QFile::encodeName(Path("whole.3DJB")).constData(), O_RDONLY);
    ASSERT_GE(wholeHolder, 0);
    ASSERT_EQ(::flock(wholeHolder, LOCK_EX), 0);
    EXPECT_TRUE(IsFileInUse(Path("whole.3DJB")));
    ::close(wholeHolder);
    EXPECT_FALSE(IsFileInUse(Path("whole.3DJB")));
}

// --- file names ---

TEST_F(FileHelpers, CheckFileNameNamesTheFirstInvalidCharacter)
{
    struct Case
    {
        QString name;
        QString expectedMessage; // empty: valid
    };
    const Case cases[] = {
        {"Job 12 (rev B).3DJB", ""},
        {"Ünïcode name.3DJB", ""},
        {"", "Empty String is not valid file name."},
        {"   ", "Empty String is not valid file name."},
        {"a:b?c", "'a:b?c' is not valid file name.\r\nIt contain invalid character ':'."},
        {"sub/job", "'sub/job' is not valid file name.\r\nIt contain invalid character '/'."},
        {"back\\slash", "'back\\slash' is not valid file name.\r\nIt contain invalid character '\\'."},
        {"tab\there", "'tab\there' is not valid file name.\r\nIt contain invalid character '\t'."},
        {"say \"hi\"", "'say \"hi\"' is not valid file name.\r\nIt contain invalid character '\"'."},
    };
    for (const Case& c : cases) {
        QString message = "stale";
        EXPECT_EQ(CheckFileName(c.name, "file name", message), c.expectedMessage.isEmpty())
            << c.name.toStdString();
        EXPECT_EQ(message, c.expectedMessage);
    }
    EXPECT_TRUE(sink.messages.isEmpty());
}

TEST_F(FileHelpers, IsValidFileNameShowsItsMessageOnlyWhenAsked)
{
    EXPECT_FALSE(IsValidFileName("  ", "file name", false));
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_FALSE(IsValidFileName("  ", "file name", true));
    EXPECT_TRUE(IsValidFileName("Job.3DJB", "file name", true));
    EXPECT_EQ(sink.messages, QStringList{"Empty String is not valid file name."});
}

TEST_F(FileHelpers, MakeSafeFileNameReplacesEachForbiddenCharacter)
{
    EXPECT_EQ(MakeSafeFileName(QStringLiteral("a\\b/c:d*e?f\"g<h>i|j\x01k\x7Fl m.n")),
              QStringLiteral("a_b_c_d_e_f_g_h_i_j_k_l m.n"));
    EXPECT_EQ(MakeSafeFileName(QString()), QString());
}

// --- sizes, names, times, temporary folder ---

TEST_F(FileHelpers, FileSizesOfFilesFoldersAndMissingFiles)
{
    Write(Path("data.bin"), QByteArray(12345, 'x'));
    ASSERT_TRUE(QDir().mkpath(Path("folder")));
    EXPECT_EQ(GetFileSize64(Path("data.bin")), 12345);
    EXPECT_EQ(GetFileSize64(Path("missing.bin")), 0);
    EXPECT_EQ(GetFileSize64(Path("folder")), 0);
    EXPECT_EQ(GetFileSizeShared(Path("data.bin")), 12345);
    EXPECT_THROW(GetFileSizeShared(Path("missing.bin")), EFOpenError);
}

TEST_F(FileHelpers, ShortAndLongPathNamesAreThePathItself)
{
    const QString path = QStringLiteral("/home/engineer/Job Files/A very long job name.3DJB");
    EXPECT_EQ(GetShortPathName(path), path);
    EXPECT_EQ(GetLongPathName(path), path);
}

TEST(FileTimeToLocalDateTime, CountsTicksFrom1601InUtc)
{
    struct Case
    {
        int64_t fileTime;
        QDateTime utc;
    };
    // 1601-01-01 to 1970-01-01 is 369 years with 89 leap days: 134,774 days of 864e9 ticks;
    // to 2021-01-01 a further 51 years with 13 leap days: 153,402 days in all.
    const Case cases[] = {
        {0, QDateTime(QDate(1601, 1, 1), QTime(0, 0), Qt::UTC)},
        {116444736000000000, QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC)},
        {132539328000000000 + 36000000000 + 5 * 10000,
         QDateTime(QDate(2021, 1, 1), QTime(1, 0, 0, 5), Qt::UTC)},
    };
    for (const Case& c : cases) {
        const QDateTime local = FileTimeToLocalDateTime(c.fileTime);
        EXPECT_EQ(local.timeSpec(), Qt::LocalTime);
        EXPECT_EQ(local.toUTC(), c.utc) << c.fileTime;
    }
}

TEST_F(FileHelpers, TemporaryFolderEndsWithASeparator)
{
    ASSERT_TRUE(QDir().mkpath(Path("tmp")));
    const QString expected = QFileInfo(Path("tmp")).canonicalFilePath() + "/";
    {
        const ScopedTempDir temp(Path("tmp"));
        EXPECT_EQ(GetTempDirectory(), expected);
        EXPECT_EQ(GetTempPathFull(), expected);
    }
    const ScopedTempDir missing(Path("missing"));
    EXPECT_EQ(GetTempDirectory(), "/tmp/") << "the system's folder stands in for a missing one";
}

// --- help file on a network share ---

namespace {
bool OnLocalDisk(const QString&)
{
    return false;
}
bool OnNetworkShare(const QString&)
{
    return true;
}
} // namespace

TEST_F(FileHelpers, LocaliseHelpFileLeavesALocalHelpFileAlone)
{
    Write(Path("program/Help.chm"), "help");
    QString helpFile = Path("program/Help.chm");
    EXPECT_TRUE(LocaliseHelpFile(helpFile, OnLocalDisk));
    EXPECT_EQ(helpFile, Path("program/Help.chm"));
    EXPECT_FALSE(IsOnNetworkFileSystem(dir.path())) << "a temporary folder is on a local disk";
}

TEST_F(FileHelpers, LocaliseHelpFileCopiesFromANetworkShare)
{
    const ScopedTempDir temp(Path("tmp"));
    ASSERT_TRUE(QDir().mkpath(Path("tmp")));
    Write(Path("share/Help.chm"), "help version 2");
    QString helpFile = Path("share/Help.chm");

    Write(Path("tmp/Help.chm"), "help v1");
    EXPECT_TRUE(LocaliseHelpFile(helpFile, OnNetworkShare));
    EXPECT_EQ(helpFile, Path("tmp/Help.chm"));
    EXPECT_EQ(Read(Path("tmp/Help.chm")), "help version 2") << "an older copy of another size is replaced";

    // A copy of the same size is taken as current and not copied again.
    Write(Path("tmp/Help.chm"), "HELP VERSION 2");
    helpFile = Path("share/Help.chm");
    EXPECT_TRUE(LocaliseHelpFile(helpFile, OnNetworkShare));
    EXPECT_EQ(helpFile, Path("tmp/Help.chm"));
    EXPECT_EQ(Read(Path("tmp/Help.chm")), "HELP VERSION 2");
    EXPECT_TRUE(sink.messages.isEmpty());
}

TEST_F(FileHelpers, LocaliseHelpFileFailsWithoutAHelpFileOrAUsableCopy)
{
    QString helpFile = Path("share/Missing.chm");
    EXPECT_FALSE(LocaliseHelpFile(helpFile, OnNetworkShare));
    EXPECT_EQ(helpFile, Path("share/Missing.chm"));

    // Something that cannot be replaced stands at the local copy's name: it exists after the failed
    // copy, but it is not a copy of the help file and is not used.
    const ScopedTempDir temp(Path("tmp"));
    ASSERT_TRUE(QDir().mkpath(Path("tmp/Help.chm")));
    Write(Path("share/Help.chm"), "help");
    helpFile = Path("share/Help.chm");
    EXPECT_FALSE(LocaliseHelpFile(helpFile, OnNetworkShare));
    EXPECT_EQ(helpFile, Path("share/Help.chm"));
    EXPECT_EQ(sink.messages, QStringList{"Can not copy File: " + Path("share/Help.chm")});
}

// Older files are found whatever the case of their names, by name and never as a wildcard pattern, and a
// folder of that name is no file.
TEST(FindFileIgnoringCase, FindsTheFileByNameWhateverItsCase)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("NOTEFILE.DTA")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Folder")));
    EXPECT_EQ(FindFileIgnoringCase(dir.path(), QStringLiteral("NoteFile.Dta")), file.fileName());
    EXPECT_EQ(FindFileIgnoringCase(dir.path(), QStringLiteral("NOTEFILE.DTA")), file.fileName());
    EXPECT_TRUE(FindFileIgnoringCase(dir.path(), QStringLiteral("*.DTA")).isEmpty());
    EXPECT_TRUE(FindFileIgnoringCase(dir.path(), QStringLiteral("folder")).isEmpty());
    EXPECT_TRUE(FindFileIgnoringCase(dir.path(), QStringLiteral("Other.dta")).isEmpty());
}
