#include <gtest/gtest.h>

#include "platform/legacy_ini.h"

#include <QTemporaryDir>

namespace {

// A file with an unnamed section, as a legacy file written from missing data holds one.
const QString Legacy = QStringLiteral("[]\r\n"
                                      "Key=5\r\n"
                                      "[Beam]\r\n"
                                      "Key=7\r\n"
                                      "Text=Hardwood\r\n"
                                      "Flag=1\r\n"
                                      "Factor=0.85\r\n"
                                      "Bad=x1\r\n");

const DorvIniFile& Plain(const TDrvIniFile& file)
{
    return file;
}

} // namespace

TEST(LegacyIniFile, BlankNamesGiveTheDefaultWithoutLookingAtTheFile)
{
    TDrvIniFile ini = TDrvIniFile::FromText(Legacy);
    ini.WriteInteger(QStringLiteral("   "), QStringLiteral("Key"), 6);
    ini.WriteInteger(QStringLiteral("Beam"), QStringLiteral("  "), 8);
    ini.WriteInteger(QStringLiteral("Beam"), QString(), 9);

    struct Case
    {
        const char* section;
        const char* key;
        int32_t plainValue; // what the plain INI file finds under these names
    };
    // Blanks around a name are no part of it, so a blank name and an empty one are the same name, and
    // the later write is what the plain file holds.
    const Case cases[] = {
        {"", "Key", 6},
        {"   ", "Key", 6},
        {"Beam", "", 9},
        {"Beam", "  ", 9},
    };
    for (const Case& c : cases) {
        const QString section = QString::fromLatin1(c.section);
        const QString key = QString::fromLatin1(c.key);
        SCOPED_TRACE(QStringLiteral("[%1] %2").arg(section, key).toStdString());
        ASSERT_EQ(Plain(ini).ReadInteger(section, key, -1), c.plainValue)
            << "the file does hold a value there";

        EXPECT_EQ(ini.ReadInteger(section, key, -1), -1);
        EXPECT_EQ(ini.ReadString(section, key, QStringLiteral("default")), QStringLiteral("default"));
        EXPECT_FALSE(ini.ReadBool(section, key, false));
        EXPECT_TRUE(ini.ReadBool(section, key, true));
        EXPECT_DOUBLE_EQ(ini.ReadReal(section, key, 2.5), 2.5);
        EXPECT_DOUBLE_EQ(ini.ReadFloat(section, key, 2.5), 2.5);
    }
}

TEST(LegacyIniFile, NamedReadsAreThePlainFilesReads)
{
    const TDrvIniFile ini = TDrvIniFile::FromText(Legacy);
    const QString beam = QStringLiteral("beam");
    EXPECT_EQ(ini.ReadInteger(beam, QStringLiteral("KEY"), -1), 7);
    EXPECT_EQ(ini.ReadInteger(beam, QStringLiteral("Bad"), -1), -1) << "not a number";
    EXPECT_EQ(ini.ReadInteger(beam, QStringLiteral("Missing"), -1), -1);
    EXPECT_EQ(ini.ReadString(beam, QStringLiteral("Text"), QString()), QStringLiteral("Hardwood"));
    EXPECT_TRUE(ini.ReadBool(beam, QStringLiteral("Flag"), false));
    EXPECT_DOUBLE_EQ(ini.ReadReal(beam, QStringLiteral("Factor"), 0), 0.85);
    EXPECT_DOUBLE_EQ(ini.ReadReal(beam, QStringLiteral("Bad"), 1.5), 1.5);
}

TEST(LegacyIniFile, SectionKeysAreListedOnlyForANamedSection)
{
    const TDrvIniFile ini = TDrvIniFile::FromText(Legacy);
    ASSERT_EQ(Plain(ini).ReadSection(QString()), QStringList{QStringLiteral("Key")});

    QStringList list{QStringLiteral("stale")};
    ini.ReadSection(QStringLiteral("  "), list);
    EXPECT_TRUE(list.isEmpty());
    list = QStringList{QStringLiteral("stale")};
    ini.ReadSection(QString(), list);
    EXPECT_TRUE(list.isEmpty());

    ini.ReadSection(QStringLiteral("BEAM"), list);
    EXPECT_EQ(list, (QStringList{"Key", "Text", "Flag", "Factor", "Bad"}));
    ini.ReadSection(QStringLiteral("Missing"), list);
    EXPECT_TRUE(list.isEmpty());
}

TEST(LegacyIniFile, WritesGoToTheFileAndReadBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Job.LOC"));
    {
        TDrvIniFile ini(path);
        ini.WriteString(QStringLiteral("User"), QStringLiteral("Name"), QStringLiteral("J. Citizen"));
        ini.WriteInteger(QStringLiteral("User"), QStringLiteral("Level"), -12);
        ini.WriteBool(QStringLiteral("User"), QStringLiteral("Admin"), true);
        ASSERT_TRUE(ini.UpdateFile());
    }
    const TDrvIniFile ini(path);
    EXPECT_EQ(ini.ReadString(QStringLiteral("User"), QStringLiteral("Name"), QString()),
              QStringLiteral("J. Citizen"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("User"), QStringLiteral("Level"), 0), -12);
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("User"), QStringLiteral("Admin"), false));
}
