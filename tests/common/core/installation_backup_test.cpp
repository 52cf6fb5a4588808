#include <gtest/gtest.h>

#include "common/core/installation_backup.h"
#include "job_files_fixture.h"

TEST(InstallationBackup, TheCopyIsNamedByTheVersion)
{
    struct Case
    {
        const char* program;
        const char* version;
        const char* expected;
    };
    const Case cases[] = {
        {"/opt/dorv/x.exe", "3.2.0.5646", "x_3_2_0_5646.exe"},
        {"/opt/dorv/dorvsuite", "3.2.0.5646", "dorvsuite_3_2_0_5646"},
        {"/opt/dorv/x.exe", "3.2", "x_3_2__.exe"}, // missing parts are empty
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InstallationBackupName(QString::fromLatin1(c.program), QString::fromLatin1(c.version)),
                  QString::fromLatin1(c.expected));
    }
}

class InstallationBackupTest : public JobFilesTest
{};

TEST_F(InstallationBackupTest, TheProgramIsCopiedOncePerVersion)
{
    Write(QStringLiteral("x.exe"), "program 1");
    ASSERT_TRUE(BackupInstallation(QStringLiteral("3.2.0.5646"), Path(QStringLiteral("x.exe")), root.path()));
    EXPECT_EQ(Read(QStringLiteral("Installation backup/x_3_2_0_5646.exe")), "program 1");

    Write(QStringLiteral("x.exe"), "program 2");
    ASSERT_TRUE(BackupInstallation(QStringLiteral("3.2.0.5646"), Path(QStringLiteral("x.exe")), root.path()));
    EXPECT_EQ(Read(QStringLiteral("Installation backup/x_3_2_0_5646.exe")), "program 1")
        << "nothing copied again";
    EXPECT_EQ(Files(QStringLiteral("Installation backup")), QStringList{QStringLiteral("x_3_2_0_5646.exe")});
}
