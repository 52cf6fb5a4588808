#include <gtest/gtest.h>

#include "common/core/job_lock.h"
#include "job_files_fixture.h"
#include "support/recording_message_sink.h"

namespace {

class JobLockTest : public JobFilesTest
{
protected:
    TJobLockSettings Settings(const char* user) const
    {
        TJobLockSettings settings;
        settings.userName = QString::fromUtf8(user);
        settings.lastDataPath = Path(QStringLiteral("job"));
        settings.lastFileName = QStringLiteral("House 2");
        return settings;
    }
    QString Lock() const { return Path(QStringLiteral("job/House 2.LOC")); }

    RecordingMessageSink sink;
};

const QString OpenQuestion = QStringLiteral(
    "Project (House 2) appears to have been opened by another user (Anna).\r\n"
    "If you continue, the project will be opened but will not be editable\r\n"
    "To change this status, you must re-open with the named user and close\r\n"
    "(If you believe no other user has the project open, then you must delete the lock file\r\n"
    "then restart, and open using your user name)\r\n"
    "\r\n"
    "Do you wish to open Project in View Only Mode?");

} // namespace

TEST_F(JobLockTest, TheLockNamesTheUserWhoOpenedTheJob)
{
    QDir().mkpath(Path(QStringLiteral("job")));
    ASSERT_TRUE(WriteLockFile(Settings("Anna")));
    EXPECT_EQ(Read(QStringLiteral("job/House 2.LOC")).trimmed(), "[User]\r\nName=Anna");
    QString user;
    EXPECT_TRUE(ReadLockFileUser(user, Lock()));
    EXPECT_EQ(user, "Anna");
    EXPECT_FALSE(ReadLockFileUser(user, Path(QStringLiteral("job/none.LOC"))));
    EXPECT_TRUE(user.isEmpty());
}

TEST_F(JobLockTest, ASecondUserIsToldWhoHoldsTheJob)
{
    QDir().mkpath(Path(QStringLiteral("job")));
    ASSERT_TRUE(WriteLockFile(Settings("Anna")));

    struct Case
    {
        TModalResult answer;
        bool jobInUse;
        bool openAllowed;
    };
    const Case cases[] = {{mrYes, true, true}, {mrNo, false, false}};
    for (const Case& c : cases) {
        sink.questions.clear();
        sink.answers = {c.answer};
        TJobLockSettings bert = Settings("Bert");
        bool openAllowed = false;
        EXPECT_TRUE(CheckLockForOpen(Lock(), bert, openAllowed));
        EXPECT_EQ(sink.questions, QStringList{OpenQuestion});
        EXPECT_EQ(bert.jobInUse, c.jobInUse);
        EXPECT_EQ(openAllowed, c.openAllowed);
    }
}

TEST_F(JobLockTest, TheOwnLockPassesWhateverTheLetterCase)
{
    Write(QStringLiteral("job/House 2.LOC"), "[user]\r\nNAME=ANNA\r\n");
    TJobLockSettings anna = Settings("anna");
    bool openAllowed = false;
    EXPECT_TRUE(CheckLockForOpen(Lock(), anna, openAllowed));
    EXPECT_TRUE(openAllowed);
    EXPECT_FALSE(anna.jobInUse);

    bool sameUser = false;
    bool saveAsNew = true;
    EXPECT_TRUE(CheckLockForSave(Lock(), anna, sameUser, saveAsNew));
    EXPECT_TRUE(sameUser);
    EXPECT_FALSE(saveAsNew);
    EXPECT_TRUE(sink.questions.isEmpty());
}

TEST_F(JobLockTest, NoLockNoQuestion)
{
    TJobLockSettings anna = Settings("Anna");
    bool openAllowed = false;
    bool sameUser = true;
    bool saveAsNew = true;
    EXPECT_FALSE(CheckLockForOpen(Lock(), anna, openAllowed));
    EXPECT_FALSE(CheckLockForSave(Lock(), anna, sameUser, saveAsNew));
    EXPECT_FALSE(sameUser);
    EXPECT_FALSE(saveAsNew);
    EXPECT_TRUE(sink.questions.isEmpty());
}

TEST_F(JobLockTest, AnUnreadableLockLeadsToTheQuestion)
{
    QDir().mkpath(Lock()); // a folder of the lock's name cannot be read as a lock
    TJobLockSettings anna = Settings("Anna");
    bool sameUser = true;
    bool saveAsNew = false;
    sink.answers = {mrYes};
    EXPECT_TRUE(CheckLockForSave(Lock(), anna, sameUser, saveAsNew));
    EXPECT_FALSE(sameUser);
    EXPECT_TRUE(saveAsNew);
    EXPECT_EQ(sink.questions,
              QStringList{QStringLiteral("Project (House 2) appears to have been opened by another "
                                         "user ().\r\nDo you wish to save Project with different name?")});
}
