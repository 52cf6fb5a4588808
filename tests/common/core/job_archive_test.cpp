#include <gtest/gtest.h>

#include "support/raw_zip_archive.h"

#include "common/core/job_archive.h"
#include "job_files_fixture.h"
#include "platform/zip_archive.h"
#include "support/recording_message_sink.h"
#include "support/understated_zip_entry.h"

#include <QFile>

#include <zip.h>

namespace {

const QString ArchiveError = QStringLiteral("Errors occurred in the archive file");

class JobArchiveTest : public JobFilesTest
{
protected:
    // A job "J" in the folder "job" with the given module files, each holding 2000 bytes that do not
    // compress (so that its archive is well above 512 bytes), and its job data and lock.
    void MakeJob(const QStringList& extensions)
    {
        Write(QStringLiteral("job/J.3DJB"), "<DorvJobClass/>");
        Write(QStringLiteral("job/J.LOC"), "[User]\r\nName=Anna\r\n");
        int seed = 1;
        for (const QString& extension : extensions) {
            contents[extension] = IncompressibleBytes(seed++, 2000);
            Write(QStringLiteral("job/J") + extension, contents[extension]);
        }
    }

    QString Job() const { return Path(QStringLiteral("job")); }

    QMap<QString, QByteArray> contents;
    RecordingMessageSink sink;
};

} // namespace

TEST_F(JobArchiveTest, ModuleFilesGoIntoTheZipAndComeBackUnchanged)
{
    MakeJob(
        {QStringLiteral(".3MOD"), QStringLiteral(".3NBM"), QStringLiteral(".3NLD"), QStringLiteral(".3CON")});

    ASSERT_TRUE(ZipJobFileSet(Job(), QStringLiteral("J"), true, false));
    EXPECT_EQ(Files(QStringLiteral("job")),
              (QStringList{QStringLiteral("J.3DJB"), QStringLiteral("J.LOC"), QStringLiteral("J.zip")}))
        << "the job data and the lock stay beside the archive";
    QStringList names;
    QString error;
    ASSERT_TRUE(ReadZipEntryNames(Path(QStringLiteral("job/J.zip")), names, error));
    EXPECT_EQ(names, (QStringList{QStringLiteral("J.3MOD"), QStringLiteral("J.3NBM"),
                                  QStringLiteral("J.3NLD"), QStringLiteral("J.3CON")}))
        << "in the order of the job file set";

    ASSERT_TRUE(UnzipJobFiles(Job(), QStringLiteral("J")));
    EXPECT_FALSE(Exists(QStringLiteral("job/J.zip")));
    for (auto it = contents.cbegin(); it != contents.cend(); ++it) {
        EXPECT_EQ(Read(QStringLiteral("job/J") + it.key()), it.value()) << it.key().toStdString();
    }
    EXPECT_TRUE(sink.messages.isEmpty());
}

TEST_F(JobArchiveTest, OnlyTheMemberDesignFileIsPackedAndRemoved)
{
    MakeJob({QStringLiteral(".3NBM")});
    ASSERT_TRUE(ZipJobFileSet(Job(), QStringLiteral("J"), true, true));
    EXPECT_EQ(Files(QStringLiteral("job")),
              (QStringList{QStringLiteral("J.3DJB"), QStringLiteral("J.LOC"), QStringLiteral("J.zip")}));
}

TEST_F(JobArchiveTest, NothingToPackLeavesEveryFileAndAClosedJobsArchive)
{
    MakeJob({});
    ASSERT_TRUE(ZipJobFileSet(Job(), QStringLiteral("J"), true, false));
    EXPECT_EQ(Files(QStringLiteral("job")), (QStringList{QStringLiteral("J.3DJB"), QStringLiteral("J.LOC")}));

    // A closed zipped job: its module files are only in the archive, which must survive a re-pack.
    WriteRawArchive(Path(QStringLiteral("job/J.zip")), {{"J.3NBM", IncompressibleBytes(5, 3000)}});
    const QByteArray archive = Read(QStringLiteral("job/J.zip"));
    ASSERT_TRUE(ZipJobFileSet(Job(), QStringLiteral("J"), true, false));
    EXPECT_EQ(Read(QStringLiteral("job/J.zip")), archive);
}

TEST_F(JobArchiveTest, AnArchiveOfAtMost512BytesIsDroppedAndTheFilesStay)
{
    Write(QStringLiteral("job/J.3MOD"), "m");
    ASSERT_TRUE(ZipJobFileSet(Job(), QStringLiteral("J"), true, false));
    EXPECT_EQ(Files(QStringLiteral("job")), QStringList{QStringLiteral("J.3MOD")});
}

TEST_F(JobArchiveTest, TheFileSetTakesCurrentOrOlderFilesByTheTable)
{
    struct Case
    {
        QStringList present;
        bool includeOlder;
        TJobFileSetScope scope;
        QStringList expected;
    };
    const Case cases[] = {
        // Current files win over older ones; the job data, lock and archive never go in.
        {{"J.3DJB", "J.3NBM", "J.NBM", "J.LOC", "J.zip", "J.3WND"},
         true,
         jfs_AllModules,
         {"J.3NBM", "J.3WND"}},
        // Older member-design file with its companions, then the older companions at the end.
        {{"J.3NB", "J.ANC", "J.DLD", "J.SLB", "J.LDS", "J.3LD"},
         true,
         jfs_AllModules,
         {"J.3NB", "J.ANC", "J.DLD", "J.LDS", "J.SLB"}},
        {{"J.3NB", "J.ANC", "J.SLB", "J.3FOT"}, false, jfs_AllModules, {"J.3FOT"}},
        // Extensions in another case (older releases) are found.
        {{"J.3mod", "J.fot"}, true, jfs_AllModules, {"J.3mod", "J.fot"}},
        // The viewer takes the top model, member design, load and bracing only.
        {{"J.3MOD", "J.3NBM", "J.3NLD", "J.3FOT", "J.3BRC", "J.3CON", "J.RAM"},
         true,
         jfs_ViewerModules,
         {"J.3MOD", "J.3NBM", "J.3NLD", "J.3BRC"}},
        // Another job in the same folder is not part of this one.
        {{"JJ.3MOD", "J2.3NBM", "J.3TD"}, true, jfs_AllModules, {"J.3TD"}},
    };
    int index = 0;
    for (const Case& c : cases) {
        const QString folder = QStringLiteral("set%1").arg(index++);
        for (const QString& name : c.present) {
            Write(folder + QLatin1Char('/') + name, "x");
        }
        EXPECT_EQ(JobArchiveFiles(Path(folder), QStringLiteral("J"), c.includeOlder, c.scope), c.expected)
            << folder.toStdString();
    }
}

TEST_F(JobArchiveTest, AFailedArchiveDeletesNothing)
{
    MakeJob({QStringLiteral(".3MOD")});
    ASSERT_TRUE(ZipJobFileSet(Job(), QStringLiteral("J"), false, false));
    const QByteArray earlier = Read(QStringLiteral("job/J.zip"));
    // A module file that cannot be read (a link to nothing) makes the archive fail half way, after the
    // top model has been added.
    ASSERT_TRUE(QFile::link(Path(QStringLiteral("job/gone")), Path(QStringLiteral("job/J.3NBM"))));

    EXPECT_FALSE(ZipJobFileSet(Job(), QStringLiteral("J"), true, false));
    EXPECT_EQ(sink.messages, QStringList{ArchiveError});
    EXPECT_EQ(Read(QStringLiteral("job/J.3MOD")), contents[QStringLiteral(".3MOD")]) << "original kept";
    EXPECT_EQ(Read(QStringLiteral("job/J.zip")), earlier) << "earlier archive kept";
}

TEST_F(JobArchiveTest, UnzipRefusesEntriesThatAreNoModuleFileOfTheJob)
{
    MakeJob({});
    const QByteArray jobData = Read(QStringLiteral("job/J.3DJB"));
    WriteRawArchive(Path(QStringLiteral("job/J.zip")), {{"J.3NBM", "members"},
                                                        {"../escape.3NBM", "x"},
                                                        {"Other.3NBM", "another job's file"},
                                                        {"J.3DJB", "replaced job data"},
                                                        {"sub/J.3NLD", "x"}});

    EXPECT_FALSE(UnzipJobFiles(Job(), QStringLiteral("J")));
    EXPECT_EQ(sink.messages, QStringList{ArchiveError});
    EXPECT_TRUE(Exists(QStringLiteral("job/J.zip"))) << "kept: not everything came out";
    EXPECT_EQ(Read(QStringLiteral("job/J.3NBM")), "members");
    EXPECT_EQ(Read(QStringLiteral("job/J.3DJB")), jobData);
    EXPECT_FALSE(Exists(QStringLiteral("escape.3NBM")));
    EXPECT_FALSE(Exists(QStringLiteral("job/Other.3NBM")));
    EXPECT_FALSE(Exists(QStringLiteral("job/sub")));
}

TEST_F(JobArchiveTest, UnzipFailingHalfWayKeepsTheArchive)
{
    QDir().mkpath(Job());
    WriteRawArchive(Path(QStringLiteral("job/J.zip")), {{"J.3MOD", "model"}, {"J.3NBM", "members"}});
    QDir().mkpath(Path(QStringLiteral("job/J.3NBM"))); // in the way of the second entry

    EXPECT_FALSE(UnzipJobFiles(Job(), QStringLiteral("J")));
    EXPECT_TRUE(Exists(QStringLiteral("job/J.zip")));
    EXPECT_EQ(Read(QStringLiteral("job/J.3MOD")), "model");

    WriteRawArchive(Path(QStringLiteral("job/K.zip")), {{"K.3MOD", "model"}, {"K.3NBM", "members"}});
    EXPECT_TRUE(ExtractFromJobZip(Job(), QStringLiteral("K"), QStringLiteral(".3nbm")));
    EXPECT_EQ(Read(QStringLiteral("job/K.3NBM")), "members");
    EXPECT_FALSE(Exists(QStringLiteral("job/K.3MOD")));
    EXPECT_TRUE(Exists(QStringLiteral("job/K.zip"))) << "extracting one file keeps the archive";
    EXPECT_FALSE(ExtractFromJobZip(Job(), QStringLiteral("None"), QStringLiteral(".3NBM")));
    EXPECT_TRUE(UnzipJobFiles(Job(), QStringLiteral("None"))) << "no archive, nothing to do";
}

TEST_F(JobArchiveTest, UnzipRefusesAnEntryWithMoreDataThanItDeclares)
{
    QDir().mkpath(Job());
    WriteRawArchive(Path(QStringLiteral("job/J.zip")), {{"J.3NBM", IncompressibleBytes(3, 4000)}});
    UnderstateFirstEntrySize(Path(QStringLiteral("job/J.zip")), 100);

    EXPECT_FALSE(UnzipJobFiles(Job(), QStringLiteral("J")));
    EXPECT_EQ(sink.messages, QStringList{ArchiveError});
    EXPECT_TRUE(Exists(QStringLiteral("job/J.zip")));
    EXPECT_FALSE(Exists(QStringLiteral("job/J.3NBM")));
}

TEST_F(JobArchiveTest, SaveAsCopiesTheModulesUnderTheNewName)
{
    struct Case
    {
        bool zipped;
        QStringList sourceAfter;
    };
    const Case cases[] = {
        {true, {"J.3DJB", "J.LOC", "J.zip"}},             // the old job is left packed
        {false, {"J.3DJB", "J.3MOD", "J.3NBM", "J.LOC"}}, // the old job keeps its files
    };
    for (const Case& c : cases) {
        contents.clear();
        QDir(Path(QStringLiteral("job"))).removeRecursively();
        QDir(Path(QStringLiteral("copy"))).removeRecursively();
        MakeJob({QStringLiteral(".3MOD"), QStringLiteral(".3NBM")});
        QDir().mkpath(Path(QStringLiteral("copy")));

        CopyJobFileSet(Job(), QStringLiteral("J"), Path(QStringLiteral("copy")), QStringLiteral("New"),
                       c.zipped, true, false);
        EXPECT_EQ(Files(QStringLiteral("job")), c.sourceAfter) << c.zipped;
        EXPECT_EQ(Files(QStringLiteral("copy")),
                  (QStringList{QStringLiteral("New.3MOD"), QStringLiteral("New.3NBM")}));
        EXPECT_EQ(Read(QStringLiteral("copy/New.3NBM")), contents[QStringLiteral(".3NBM")]);
    }
}

TEST_F(JobArchiveTest, ACopyThatFailsKeepsTheSourceFile)
{
    MakeJob({QStringLiteral(".3MOD"), QStringLiteral(".3NBM")});
    QDir().mkpath(Path(QStringLiteral("copy/New.3NBM"))); // the copy of the member design cannot be written

    CopyJobFileSet(Job(), QStringLiteral("J"), Path(QStringLiteral("copy")), QStringLiteral("New"), true,
                   true, false);
    EXPECT_FALSE(Exists(QStringLiteral("job/J.3MOD"))) << "copied, so given up";
    EXPECT_EQ(Read(QStringLiteral("job/J.3NBM")), contents[QStringLiteral(".3NBM")]) << "not copied, so kept";
    EXPECT_FALSE(sink.messages.isEmpty());
}

TEST_F(JobArchiveTest, LegacyConversionPacksTheCopy)
{
    Write(QStringLiteral("old/J.NBM"), IncompressibleBytes(1, 1500));
    Write(QStringLiteral("old/J.ANC"), IncompressibleBytes(2, 1500));
    Write(QStringLiteral("old/J.FOT"), IncompressibleBytes(3, 1500));
    QDir().mkpath(Path(QStringLiteral("new")));

    CopyJobFileSet(Path(QStringLiteral("old")), QStringLiteral("J"), Path(QStringLiteral("new")),
                   QStringLiteral("J"), true, false, true);
    EXPECT_EQ(Files(QStringLiteral("new")), QStringList{QStringLiteral("J.zip")});
    EXPECT_EQ(Files(QStringLiteral("old")), (QStringList{QStringLiteral("J.ANC"), QStringLiteral("J.FOT"),
                                                         QStringLiteral("J.NBM"), QStringLiteral("J.zip")}));
    ASSERT_TRUE(UnzipJobFiles(Path(QStringLiteral("new")), QStringLiteral("J")));
    EXPECT_EQ(Read(QStringLiteral("new/J.ANC")), IncompressibleBytes(2, 1500));
}

TEST_F(JobArchiveTest, BackupOfAClosedZippedJobKeepsItsArchive)
{
    MakeJob({});
    WriteRawArchive(Path(QStringLiteral("job/J.zip")), {{"J.3NBM", IncompressibleBytes(5, 3000)}});
    QDir().mkpath(Path(QStringLiteral("backup")));

    EXPECT_TRUE(BackupJobData(Job(), QStringLiteral("J"), Path(QStringLiteral("backup")), true));
    EXPECT_TRUE(Exists(QStringLiteral("job/J.zip")));
    EXPECT_EQ(Files(QStringLiteral("backup")),
              (QStringList{QStringLiteral("J.3DJB"), QStringLiteral("J.zip")}));
    EXPECT_EQ(Read(QStringLiteral("backup/J.zip")), Read(QStringLiteral("job/J.zip")));
}

TEST_F(JobArchiveTest, BackupOfAnOpenJob)
{
    MakeJob({QStringLiteral(".3MOD"), QStringLiteral(".3NBM"), QStringLiteral(".3FOT")});
    QDir().mkpath(Path(QStringLiteral("zipped")));
    QDir().mkpath(Path(QStringLiteral("plain")));
    QDir().mkpath(Path(QStringLiteral("viewer")));

    EXPECT_TRUE(BackupJobData(Job(), QStringLiteral("J"), Path(QStringLiteral("zipped")), true));
    EXPECT_FALSE(Exists(QStringLiteral("job/J.zip"))) << "made for the copy only";
    EXPECT_EQ(Files(QStringLiteral("zipped")),
              (QStringList{QStringLiteral("J.3DJB"), QStringLiteral("J.zip")}));

    EXPECT_TRUE(BackupJobData(Job(), QStringLiteral("J"), Path(QStringLiteral("plain")), false));
    EXPECT_EQ(Files(QStringLiteral("plain")),
              (QStringList{QStringLiteral("J.3DJB"), QStringLiteral("J.3FOT"), QStringLiteral("J.3MOD"),
                           QStringLiteral("J.3NBM")}))
        << "everything but the lock";

    EXPECT_TRUE(BackupJobForViewer(Job(), QStringLiteral("J"), Path(QStringLiteral("viewer")), false));
    EXPECT_EQ(Files(QStringLiteral("viewer")),
              (QStringList{QStringLiteral("J.3DJB"), QStringLiteral("J.3MOD"), QStringLiteral("J.3NBM")}));
}

TEST_F(JobArchiveTest, ReadOnlyJobByItsCurrentOrOlderFilesOrArchive)
{
    struct Case
    {
        QStringList present;
        QString readOnly;
        bool expected;
    };
    const Case cases[] = {
        {{"J.3DJB", "J.3NBM", "J.zip"}, "J.zip", true},
        {{"J.3DJB", "J.3NBM", "J.zip"}, "", false},
        {{"J.3DJB", "J.NBM", "J.DLD"}, "J.DLD", true},   // older files tested when the current is missing
        {{"J.3DJB", "J.3NBM", "J.NBM"}, "J.NBM", false}, // but not when the current file exists
        {{"J.DJB"}, "J.DJB", true},
        {{"J.3DJB", "Other.3NBM"}, "Other.3NBM", false},
    };
    int index = 0;
    for (const Case& c : cases) {
        const QString folder = QStringLiteral("ro%1").arg(index++);
        for (const QString& name : c.present) {
            Write(folder + QLatin1Char('/') + name, "x");
        }
        if (!c.readOnly.isEmpty()) {
            QFile::setPermissions(Path(folder + QLatin1Char('/') + c.readOnly),
                                  QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        }
        EXPECT_EQ(IsJobReadOnly(Path(folder), QStringLiteral("J")), c.expected) << folder.toStdString();
    }
}

TEST_F(JobArchiveTest, SameFileContentsComparesEveryByte)
{
    Write(QStringLiteral("a"), IncompressibleBytes(1, 200000));
    Write(QStringLiteral("b"), IncompressibleBytes(1, 200000));
    EXPECT_TRUE(SameFileContents(Path(QStringLiteral("a")), Path(QStringLiteral("b"))));
    QByteArray changed = IncompressibleBytes(1, 200000);
    changed[150000] = static_cast<char>(changed[150000] ^ 1);
    Write(QStringLiteral("b"), changed);
    EXPECT_FALSE(SameFileContents(Path(QStringLiteral("a")), Path(QStringLiteral("b"))));
    EXPECT_FALSE(SameFileContents(Path(QStringLiteral("a")), Path(QStringLiteral("missing"))));
}

TEST_F(JobArchiveTest, TheViewerGetsItsProgramAndTheCataloguesOfItsRegion)
{
    Write(QStringLiteral("program/dorvdraftviewer"), "viewer program");
    for (const char* name : {"DorvTimberMaterial.3dta", "DorvSteelMaterial.3dta", "DorvConcreteMaterial.3dta",
                             "DorvTimberMaterialNZ.3dta", "DorvSteelMaterialNZ.3dta",
                             "DorvConcreteMaterialNZ.3dta", "DorvBracingCommonData.3dta"}) {
        Write(QStringLiteral("database/") + QString::fromLatin1(name), QByteArray("data of ") + name);
    }
    Write(QStringLiteral("viewer/DataBase/DorvSteelMaterialNZ.3dta"), "an older copy");

    ASSERT_TRUE(CopyViewerProgramFiles(Path(QStringLiteral("program")), Path(QStringLiteral("database")),
                                       Path(QStringLiteral("viewer")), true));
    EXPECT_EQ(Read(QStringLiteral("viewer/dorvdraftviewer")), "viewer program");
    EXPECT_EQ(Read(QStringLiteral("viewer/DataBase/DorvSteelMaterialNZ.3dta")),
              "data of DorvSteelMaterialNZ.3dta")
        << "an older copy is replaced";
    EXPECT_EQ(Read(QStringLiteral("viewer/DataBase/DorvBracingCommonData.3dta")),
              "data of DorvBracingCommonData.3dta");
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("viewer/DataBase/DorvSteelMaterial.3dta"))))
        << "only the New Zealand catalogues for a New Zealand job";

    EXPECT_FALSE(CopyViewerProgramFiles(Path(QStringLiteral("missing")), Path(QStringLiteral("database")),
                                        Path(QStringLiteral("viewer2")), false))
        << "a missing viewer program is reported";
}
