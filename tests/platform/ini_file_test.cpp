#include <gtest/gtest.h>

#include "platform/ini_file.h"

#include <QFile>
#include <QTemporaryDir>

namespace {
const QString Legacy = QStringLiteral("; written by an older release\r\n"
                                      "[User]\r\n"
                                      "  Name =  \"J. Citizen\"  \r\n"
                                      "Level=$1F\r\n"
                                      "Colour=0xFFFFFF\r\n"
                                      "Factor=0.85\r\n"
                                      "Broken=12abc\r\n"
                                      "name=second Name is ignored\r\n"
                                      "[Empty]\r\n");
} // namespace

TEST(DorvIniFile, ReadsLikeTheWindowsProfileFunctions)
{
    const DorvIniFile ini = DorvIniFile::FromText(Legacy);
    EXPECT_EQ(ini.ReadString(QStringLiteral("user"), QStringLiteral("NAME"), QString()), "J. Citizen")
        << "names without regard to case, blanks and one pair of quotes removed";
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("User"), QStringLiteral("Level"), 0), 31);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("User"), QStringLiteral("Colour"), 0), 0xFFFFFF);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("User"), QStringLiteral("Broken"), -5), -5) << "not a number";
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("User"), QStringLiteral("Missing"), 9), 9);
    EXPECT_DOUBLE_EQ(ini.ReadFloat(QStringLiteral("User"), QStringLiteral("Factor"), 0), 0.85);
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("EMPTY")));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("Other")));
    EXPECT_EQ(ini.ReadSection(QStringLiteral("User")).size(), 5);
}

// The legacy client file asks for its section "Architect " with the blank its name was written with;
// blanks around a name asked for count as little as blanks around a name in the file.
TEST(DorvIniFile, BlanksAroundANameAskedForAreIgnored)
{
    const DorvIniFile ini = DorvIniFile::FromText(QStringLiteral("[Architect ]\r\nSmith=\r\n"
                                                                 "[Builder]\r\n Town = Carina\r\n"));
    struct Case
    {
        const char* section;
        const char* key;
    };
    const Case cases[] = {
        {"Architect ", "Smith"}, {"Architect", "Smith "}, {" ARCHITECT  ", "smith"}, {"Builder ", " Town"}};
    for (const Case& c : cases) {
        const QString section = QString::fromLatin1(c.section);
        const QString key = QString::fromLatin1(c.key);
        EXPECT_TRUE(ini.SectionExists(section)) << c.section;
        EXPECT_TRUE(ini.ValueExists(section, key)) << c.section << '/' << c.key;
        EXPECT_EQ(ini.ReadSection(section).size(), 1) << c.section;
    }
    EXPECT_EQ(ini.ReadString(QStringLiteral("Builder "), QStringLiteral("Town "), QString()), "Carina");
}

TEST(DorvIniFile, WritesAndReadsBackThroughAFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Job.LOC"));
    {
        DorvIniFile ini(path);
        ini.WriteString(QStringLiteral("User"), QStringLiteral("Name"), QStringLiteral("Ann"));
        ini.WriteFloat(QStringLiteral("User"), QStringLiteral("Width"), 1.25);
        ini.WriteBool(QStringLiteral("User"), QStringLiteral("Locked"), true);
        ini.WriteString(QStringLiteral("user"), QStringLiteral("NAME"), QStringLiteral("Bob"));
        ASSERT_TRUE(ini.UpdateFile());
    }
    const DorvIniFile reread(path);
    EXPECT_EQ(reread.ReadString(QStringLiteral("User"), QStringLiteral("Name"), QString()), "Bob")
        << "a write to an existing key in another case replaces it";
    EXPECT_EQ(reread.ReadSection(QStringLiteral("User")).size(), 3);
    EXPECT_DOUBLE_EQ(reread.ReadFloat(QStringLiteral("User"), QStringLiteral("Width"), 0), 1.25);
    EXPECT_TRUE(reread.ReadBool(QStringLiteral("User"), QStringLiteral("Locked"), false));

    DorvIniFile edited(path);
    edited.DeleteKey(QStringLiteral("User"), QStringLiteral("width"));
    EXPECT_FALSE(edited.ValueExists(QStringLiteral("User"), QStringLiteral("Width")));
    edited.EraseSection(QStringLiteral("USER"));
    EXPECT_TRUE(edited.ReadSections().isEmpty());
}

TEST(DorvIniFile, LegacyAnsiTextIsReadAsLatin1)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.sys"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Company]\r\nName=Caf\xE9 Ltd\r\n"); // 0xE9 alone is not UTF-8
    file.close();
    EXPECT_EQ(DorvIniFile(path).ReadString(QStringLiteral("Company"), QStringLiteral("Name"), QString()),
              QString::fromUtf8("Café Ltd"));
}

TEST(DorvIniFile, AFileThatCannotBeWrittenIsReportedAsAFailure)
{
    QTemporaryDir dir;
    DorvIniFile ini(dir.filePath(QStringLiteral("no/such/folder/file.ini")));
    ini.WriteInteger(QStringLiteral("A"), QStringLiteral("B"), 1);
    EXPECT_FALSE(ini.UpdateFile());
}

// Sections are found by name without regard to case after earlier ones are erased and new ones added, and
// a header repeated in another case adds to the section already there.
TEST(DorvIniFile, SectionsAreFoundAfterEraseAndRepeatedHeaders)
{
    DorvIniFile ini =
        DorvIniFile::FromText(QStringLiteral("[A]\r\nk=1\r\n[B]\r\nk=2\r\n[C]\r\nk=3\r\n[b]\r\nj=4\r\n"));
    EXPECT_EQ(ini.ReadSections(), QStringList({"A", "B", "C"}));
    EXPECT_EQ(ini.ReadString(QStringLiteral("B"), QStringLiteral("j"), QString()), "4");
    ini.EraseSection(QStringLiteral("a"));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("A")));
    EXPECT_EQ(ini.ReadString(QStringLiteral("c"), QStringLiteral("K"), QString()), "3");
    ini.WriteString(QStringLiteral("a"), QStringLiteral("k"), QStringLiteral("5"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("k"), QString()), "5");
    EXPECT_EQ(ini.ReadString(QStringLiteral("b"), QStringLiteral("k"), QString()), "2");
}

// A file larger than the limit is not read into memory at all, and says so; one at the limit is read.
TEST(DorvIniFile, AFileLargerThanTheLimitIsNotRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Timber.dta"));
    const QByteArray text = Legacy.toLatin1();
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(text), text.size());
    }
    const DorvIniFile atLimit(path, text.size());
    EXPECT_FALSE(atLimit.tooLarge());
    EXPECT_EQ(atLimit.ReadString(QStringLiteral("User"), QStringLiteral("Name"), QString()), "J. Citizen");

    const DorvIniFile overLimit(path, text.size() - 1);
    EXPECT_TRUE(overLimit.tooLarge());
    EXPECT_TRUE(overLimit.ReadSections().isEmpty());
}
