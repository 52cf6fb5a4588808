#include <gtest/gtest.h>

#include "common/core/job_backups.h"
#include "job_files_fixture.h"
#include "support/recording_message_sink.h"

#include <QFile>

namespace {

class JobBackupsTest : public JobFilesTest
{
protected:
    QString Job() const { return Path(QStringLiteral("job")); }
    QString Backup(int number) const { return QStringLiteral("job/J(backups)/J(backup %1)").arg(number); }
    // Fills backup n with a marker file that says which backup it was.
    void MakeBackup(int number) const
    {
        Write(Backup(number) + QStringLiteral("/marker"), QByteArray::number(number));
    }
    QByteArray Marker(int number) const { return Read(Backup(number) + QStringLiteral("/marker")); }

    RecordingMessageSink sink;
};

} // namespace

TEST_F(JobBackupsTest, NamesFollowTheJob)
{
    EXPECT_EQ(JobBackupsFolder(QStringLiteral("/jobs"), QStringLiteral("House")), "/jobs/House(backups)");
    EXPECT_EQ(JobBackupFolder(QStringLiteral("/jobs"), QStringLiteral("House"), 12),
              "/jobs/House(backups)/House(backup 12)");
}

TEST_F(JobBackupsTest, RotationKeepsTheNewestAndDropsTheRest)
{
    Write(QStringLiteral("job/J.3DJB"), "data v2");
    Write(QStringLiteral("job/J.3NBM"), "members v2");
    Write(QStringLiteral("job/J.LOC"), "lock");
    Write(QStringLiteral("job/JJ.3NBM"), "another job");
    for (int n = 1; n <= 5; ++n) {
        MakeBackup(n);
    }

    ASSERT_TRUE(RotateJobBackups(Job(), QStringLiteral("J"), false, 3));
    EXPECT_EQ(Files(Backup(1)),
              (QStringList{QStringLiteral("J.3DJB"), QStringLiteral("J.3NBM"), QStringLiteral("J.LOC")}))
        << "a fresh copy, lock included";
    EXPECT_EQ(Read(Backup(1) + QStringLiteral("/J.3NBM")), "members v2");
    EXPECT_EQ(Marker(2), "1") << "the former backup 1";
    EXPECT_EQ(Marker(3), "2") << "the former backup 2";
    EXPECT_FALSE(Exists(Backup(4)));
    EXPECT_FALSE(Exists(Backup(5)));
    EXPECT_EQ(
        QDir(Path(QStringLiteral("job/J(backups)"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 3);
}

TEST_F(JobBackupsTest, OneBackupIsReplacedByAFreshCopy)
{
    Write(QStringLiteral("job/J.3DJB"), "data");
    Write(QStringLiteral("job/J.zip"), "archive");
    Write(QStringLiteral("job/J.3MOD"), "unzipped model");
    Write(QStringLiteral("job/J.LOC"), "lock");
    MakeBackup(1);

    ASSERT_TRUE(RotateJobBackups(Job(), QStringLiteral("J"), true, 1));
    EXPECT_EQ(Files(Backup(1)), (QStringList{QStringLiteral("J.3DJB"), QStringLiteral("J.zip")}))
        << "a zipped job's backup holds its job data and archive";
    EXPECT_FALSE(Exists(Backup(2)));

    // Numbers below 1 count as one backup.
    ASSERT_TRUE(RotateJobBackups(Job(), QStringLiteral("J"), true, 0));
    EXPECT_FALSE(Exists(Backup(2)));
}

TEST_F(JobBackupsTest, ABackupThatCannotBeMadeLeavesTheEarlierOnes)
{
    Write(QStringLiteral("job/J.3DJB"), "data");
    Write(QStringLiteral("job/J.3MOD"), "model");
    // A job file that cannot be read (a link to nothing) makes the copy fail half way.
    ASSERT_TRUE(QFile::link(Path(QStringLiteral("job/nothing")), Path(QStringLiteral("job/J.3NBM"))));
    for (int n = 1; n <= 3; ++n) {
        MakeBackup(n);
    }

    EXPECT_FALSE(RotateJobBackups(Job(), QStringLiteral("J"), false, 3));
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(Marker(n), QByteArray::number(n)) << "backup " << n << " untouched";
    }
    EXPECT_EQ(
        QDir(Path(QStringLiteral("job/J(backups)"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 3)
        << "no half-made backup left behind";
}

TEST_F(JobBackupsTest, AFileWhereTheBackupsFolderBelongsStopsTheRotation)
{
    Write(QStringLiteral("job/J.3DJB"), "data");
    Write(QStringLiteral("job/J(backups)"), "a file, not a folder");

    EXPECT_FALSE(RotateJobBackups(Job(), QStringLiteral("J"), false, 5));
    EXPECT_EQ(Read(QStringLiteral("job/J(backups)")), "a file, not a folder");
    EXPECT_FALSE(sink.messages.isEmpty());
}

TEST_F(JobBackupsTest, BackupOneThatCannotMoveOnStays)
{
    Write(QStringLiteral("job/J.3DJB"), "data");
    MakeBackup(1);
    // A file where backup 2 must go: backup 1 cannot be renumbered, so it stays backup 1.
    Write(QStringLiteral("job/J(backups)/J(backup 2)"), "in the way");

    EXPECT_FALSE(RotateJobBackups(Job(), QStringLiteral("J"), false, 3));
    EXPECT_EQ(Marker(1), "1");
    EXPECT_FALSE(Exists(QStringLiteral("job/J(backups)/J(backup new)")));
}

TEST_F(JobBackupsTest, BackupsRotateOnlyForAChangedJobOutsideBackupFolders)
{
    struct Case
    {
        const char* folder;
        double opened;
        double backup;
        bool expected;
    };
    const Case cases[] = {
        {"/jobs/House", 45000.5, -1, true},       // backup 1 holds no job data
        {"/jobs/House", 45000.5, 45000.25, true}, // saved at another time
        {"/jobs/House", 45000.5, 45000.5, false}, // the same save
        {"/jobs/House(backups)/House(backup 2)", 45000.5, -1, false},
        {"/jobs/(Rescue)/House", 45000.5, 1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JobBackupsWanted(QString::fromLatin1(c.folder), c.opened, c.backup), c.expected)
            << c.folder;
    }
}
