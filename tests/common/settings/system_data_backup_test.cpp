#include <gtest/gtest.h>

#include "support/raw_zip_archive.h"

#include "common/core/date_helpers.h"
#include "common/core/job_files_fixture.h"
#include "common/settings/change_markers.h"
#include "common/settings/settings_record.h"
#include "common/settings/system_data_backup.h"
#include "platform/zip_archive.h"
#include "support/recording_message_sink.h"
#include "support/understated_zip_entry.h"

#include <QDateTime>
#include <QDirIterator>

#include <zip.h>

namespace {

const QString CommonArchiveError = QStringLiteral("Errors occurred in the common archive file");
const QString SystemArchiveError = QStringLiteral("Errors occurred in the system archive file");

// A model file whose name is not ASCII, in a sub-folder of a default-model folder.
const QString ModelInSubFolder = QStringLiteral("DorvCompDefaultModels/Träger/Dachsparren ü.3NBM");

class SystemDataBackupTest : public JobFilesTest
{
protected:
    // A database folder "db" with a part of the common data (the New Zealand timber among it), two
    // default-model folders, the change marker and a file of no set.
    void MakeCommonData()
    {
        int seed = 1;
        for (const char* name : {"DorvTimberMaterial.3dta", "DorvTimberMaterialNZ.3dta", "DorvBolt.3dta",
                                 "DaroDadoveCommonData.3dta", "DorvConnectCommonData.3dta"}) {
            WriteData(QStringLiteral("db/") + QString::fromUtf8(name), seed++);
        }
        WriteData(QStringLiteral("db/") + ModelInSubFolder, seed++);
        WriteData(QStringLiteral("db/ZoruRadiDefaultModels/Roof.3WND"), seed++);
        Write(QStringLiteral("db/DorvCommonDataChange.3sys"), "marker");
        Write(QStringLiteral("db/Notes.txt"), "not common data");
    }

    // A program folder "prog" with the settings file, its marker and the program.
    void MakeSystemData()
    {
        WriteData(QStringLiteral("prog/DorvSystemData.3sys"), 40);
        Write(QStringLiteral("prog/DorvSystemDataChange.3sys"), "system marker");
        Write(QStringLiteral("prog/dorvsuite"), "program");
    }

    void WriteData(const QString& relative, int seed)
    {
        contents[relative.section(u'/', 1)] = IncompressibleBytes(seed, 1500);
        Write(relative, contents[relative.section(u'/', 1)]);
    }

    // Every file below a folder with its path relative to it, sorted.
    QStringList Tree(const QString& relative) const
    {
        QStringList names;
        const QDir base(Path(relative));
        QDirIterator it(base.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            names << base.relativeFilePath(it.next());
        }
        names.sort();
        return names;
    }

    // The common data written by MakeCommonData, as it must appear in a copy.
    QStringList CommonDataTree() const
    {
        QStringList names{
            QStringLiteral("DaroDadoveCommonData.3dta"),      QStringLiteral("DorvBolt.3dta"),
            QStringLiteral("DorvConnectCommonData.3dta"),     QStringLiteral("DorvTimberMaterial.3dta"),
            QStringLiteral("DorvTimberMaterialNZ.3dta"),      ModelInSubFolder,
            QStringLiteral("ZoruRadiDefaultModels/Roof.3WND")};
        names.sort();
        return names;
    }

    // Each file of the common data in `relative` holds what was written.
    void ExpectCommonDataIn(const QString& relative) const
    {
        for (const QString& name : CommonDataTree()) {
            EXPECT_EQ(Read(relative + u'/' + name), contents[name]) << name.toStdString();
        }
    }

    QString Db() const { return Path(QStringLiteral("db")); }
    QString Prog() const { return Path(QStringLiteral("prog")); }
    QString CommonBackup(int number) const
    {
        return QStringLiteral("db/DORV common data backup/DORV common data backup %1").arg(number);
    }
    void MakeCommonBackup(int number) const
    {
        Write(CommonBackup(number) + QStringLiteral("/number"), QByteArray::number(number));
    }
    QByteArray CommonBackupNumber(int number) const
    {
        return Read(CommonBackup(number) + QStringLiteral("/number"));
    }

    QMap<QString, QByteArray> contents;
    RecordingMessageSink sink;
};

QStringList EntryNames(const QString& archiveFile)
{
    QStringList names;
    QString error;
    ReadZipEntryNames(archiveFile, names, error);
    names.sort();
    return names;
}

} // namespace

TEST_F(SystemDataBackupTest, NamesOfTheSetsAndTheirBackups)
{
    EXPECT_EQ(DataSetFileNames(dds_CommonData).size(), 17);
    EXPECT_EQ(DataSetFolderNames(dds_CommonData).size(), 6);
    EXPECT_EQ(DataSetFileNames(dds_SystemData), QStringList{QStringLiteral("DorvSystemData.3sys")});
    EXPECT_TRUE(DataSetFolderNames(dds_SystemData).isEmpty());
    // The marker names are those the change markers load and stamp.
    EXPECT_EQ(DataSetMarkerName(dds_CommonData), DorvSystemDataChangeClass::CommonDataFileName);
    EXPECT_EQ(DataSetMarkerName(dds_SystemData), DorvSystemDataChangeClass::SystemDataFileName);
    EXPECT_EQ(DataSetBackupFolder(dds_CommonData, QStringLiteral("/data/db/"), 4),
              "/data/db/DORV common data backup/DORV common data backup 4");
    EXPECT_EQ(DataSetBackupFolder(dds_SystemData, QStringLiteral("/opt/dorv"), 12),
              "/opt/dorv/DORV system data backup/DORV system data backup 12");
}

TEST_F(SystemDataBackupTest, CommonDataArchiveTakesTheSetAndGivesItBack)
{
    MakeCommonData();

    ASSERT_TRUE(ZipCommonDataFiles(Db()));
    EXPECT_EQ(EntryNames(Path(QStringLiteral("db/DorvCommonFiles.zip"))), CommonDataTree())
        << "the set's files and the default models' files with their folders, names in UTF-8";

    DeleteCommonDataFiles(Db());
    EXPECT_EQ(Tree(QStringLiteral("db")),
              (QStringList{QStringLiteral("DorvCommonDataChange.3sys"), QStringLiteral("DorvCommonFiles.zip"),
                           QStringLiteral("Notes.txt")}))
        << "the files and default-model folders of the set are gone, nothing else";

    ASSERT_TRUE(UnzipCommonDataFiles(Db()));
    ExpectCommonDataIn(QStringLiteral("db"));
    EXPECT_TRUE(Exists(QStringLiteral("db/DorvCommonFiles.zip"))) << "the archive stays";
    EXPECT_TRUE(sink.messages.isEmpty());
}

TEST_F(SystemDataBackupTest, SystemArchiveTakesTheSettingsFileOnly)
{
    MakeSystemData();

    ASSERT_TRUE(ZipSystemDataFile(Prog()));
    EXPECT_EQ(EntryNames(Path(QStringLiteral("prog/DorvSystemFiles.zip"))),
              QStringList{QStringLiteral("DorvSystemData.3sys")});
    DeleteSystemDataFile(Prog());
    EXPECT_FALSE(Exists(QStringLiteral("prog/DorvSystemData.3sys")));
    EXPECT_EQ(Read(QStringLiteral("prog/dorvsuite")), "program");

    ASSERT_TRUE(UnzipSystemDataFile(Prog()));
    EXPECT_EQ(Read(QStringLiteral("prog/DorvSystemData.3sys")),
              contents[QStringLiteral("DorvSystemData.3sys")]);
    // Without an archive there is nothing to unpack.
    ASSERT_TRUE(QFile::remove(Path(QStringLiteral("prog/DorvSystemFiles.zip"))));
    EXPECT_TRUE(UnzipSystemDataFile(Prog()));
}

TEST_F(SystemDataBackupTest, AFolderWithoutTheSetMakesNoArchiveAndKeepsAnEarlierOne)
{
    Write(QStringLiteral("db/DorvCommonFiles.zip"), "an earlier archive");
    Write(QStringLiteral("prog/other"), "x");

    EXPECT_FALSE(ZipCommonDataFiles(Db()));
    EXPECT_FALSE(ZipSystemDataFile(Prog()));
    EXPECT_EQ(Read(QStringLiteral("db/DorvCommonFiles.zip")), "an earlier archive");
    EXPECT_FALSE(Exists(QStringLiteral("prog/DorvSystemFiles.zip")));
    EXPECT_TRUE(sink.messages.isEmpty()) << "nothing failed; there was nothing to pack";
}

TEST_F(SystemDataBackupTest, UnpackingTakesOnlyTheSetsOwnNames)
{
    struct Case
    {
        TDorvDataSet set;
        const char* archive;
        std::vector<std::pair<const char*, QByteArray>> entries;
        QStringList expectedFiles; // every file of the folder afterwards
        QString error;
    };
    const Case cases[] = {
        {dds_SystemData,
         "DorvSystemFiles.zip",
         {{"DorvSystemData.3sys", "settings"},
          {"dorvsuite", "a program"},
          {"../escaped", "outside"},
          {"DorvCompDefaultModels/model.3NBM", "not in the settings archive"},
          {"sub/DorvSystemData.3sys", "in a folder"}},
         {QStringLiteral("DorvSystemData.3sys"), QStringLiteral("DorvSystemFiles.zip")},
         SystemArchiveError},
        {dds_CommonData,
         "DorvCommonFiles.zip",
         {{"DorvBolt.3dta", "bolts"},
          {"DorvCompDefaultModels/", ""},
          {"DorvCompDefaultModels/Beam.3NBM", "beam"},
          {"DorvCompDefaultModels/../../escaped", "outside"},
          {"Elsewhere/file", "not a default-model folder"},
          {"dorvbolt.3dta", "another case"},
          {"DorvSystemData.3sys", "not common data"}},
         {QStringLiteral("DorvBolt.3dta"), QStringLiteral("DorvCommonFiles.zip"),
          QStringLiteral("DorvCompDefaultModels/Beam.3NBM")},
         CommonArchiveError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.archive);
        QTemporaryDir outer;
        const QString folder = outer.filePath(QStringLiteral("set"));
        ASSERT_TRUE(QDir().mkpath(folder));
        WriteRawArchive(QDir(folder).filePath(QString::fromUtf8(c.archive)), c.entries);
        sink.messages.clear();

        EXPECT_FALSE(UnzipDataSet(c.set, folder)) << "an archive with foreign entries is reported";
        QStringList files;
        QDirIterator it(outer.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            files << QDir(folder).relativeFilePath(it.next());
        }
        files.sort();
        EXPECT_EQ(files, c.expectedFiles) << "only the set's own entries came out, nothing outside";
        EXPECT_EQ(sink.messages, QStringList{c.error});
    }
}

TEST_F(SystemDataBackupTest, ADamagedArchiveChangesNothing)
{
    MakeSystemData();
    ASSERT_TRUE(ZipSystemDataFile(Prog()));
    // Flip a byte inside the stored data (the entry's 1500 bytes follow a local header of 30 bytes and
    // its 19-byte name), so that the entry's checksum fails.
    QFile archive(Path(QStringLiteral("prog/DorvSystemFiles.zip")));
    ASSERT_TRUE(archive.open(QIODevice::ReadWrite));
    QByteArray bytes = archive.readAll();
    bytes[600] = static_cast<char>(bytes[600] ^ 0x5A);
    archive.seek(0);
    archive.write(bytes);
    archive.close();
    Write(QStringLiteral("prog/DorvSystemData.3sys"), "the settings in use");

    EXPECT_FALSE(UnzipSystemDataFile(Prog()));
    EXPECT_EQ(Read(QStringLiteral("prog/DorvSystemData.3sys")), "the settings in use");
    EXPECT_EQ(sink.messages, QStringList{SystemArchiveError});
}

TEST_F(SystemDataBackupTest, AnEntryWithMoreDataThanItDeclaresChangesNothing)
{
    MakeSystemData();
    ASSERT_TRUE(ZipSystemDataFile(Prog()));
    UnderstateFirstEntrySize(Path(QStringLiteral("prog/DorvSystemFiles.zip")), 100);
    Write(QStringLiteral("prog/DorvSystemData.3sys"), "the settings in use");

    EXPECT_FALSE(UnzipSystemDataFile(Prog()));
    EXPECT_EQ(Read(QStringLiteral("prog/DorvSystemData.3sys")), "the settings in use");
    EXPECT_EQ(sink.messages, QStringList{SystemArchiveError});
}

TEST_F(SystemDataBackupTest, RotationKeepsTheNewestBackups)
{
    for (const bool zipped : {false, true}) {
        SCOPED_TRACE(zipped ? "zipped" : "single files");
        QDir(Db()).removeRecursively();
        MakeCommonData();
        for (int n = 1; n <= 5; ++n) {
            MakeCommonBackup(n);
        }

        ASSERT_TRUE(RotateDataSetBackups(dds_CommonData, Db(), 3, zipped));
        const QString first = CommonBackup(1);
        if (zipped) {
            EXPECT_EQ(Tree(first), (QStringList{QStringLiteral("DorvCommonDataChange.3sys"),
                                                QStringLiteral("DorvCommonFiles.zip")}));
            EXPECT_EQ(EntryNames(Path(first + QStringLiteral("/DorvCommonFiles.zip"))), CommonDataTree());
            EXPECT_FALSE(Exists(QStringLiteral("db/DorvCommonFiles.zip"))) << "made for the backup only";
        } else {
            QStringList expected = CommonDataTree();
            expected << QStringLiteral("DorvCommonDataChange.3sys");
            expected.sort();
            EXPECT_EQ(Tree(first), expected);
            // The New Zealand timber is copied from its own file.
            ExpectCommonDataIn(first);
        }
        EXPECT_EQ(Read(first + QStringLiteral("/DorvCommonDataChange.3sys")), "marker");
        EXPECT_EQ(CommonBackupNumber(2), "1");
        EXPECT_EQ(CommonBackupNumber(3), "2");
        EXPECT_EQ(QDir(Path(QStringLiteral("db/DORV common data backup")))
                      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                      .size(),
                  3)
            << "backups 4 and 5 dropped, nothing half-made left";
        EXPECT_TRUE(sink.messages.isEmpty());
    }
}

TEST_F(SystemDataBackupTest, SystemDataRotationWithOneBackupReplacesIt)
{
    MakeSystemData();
    Write(QStringLiteral("prog/DORV system data backup/DORV system data backup 1/old"), "old");

    ASSERT_TRUE(RotateDataSetBackups(dds_SystemData, Prog(), 1, false));
    const QString first = QStringLiteral("prog/DORV system data backup/DORV system data backup 1");
    EXPECT_EQ(Tree(first), (QStringList{QStringLiteral("DorvSystemData.3sys"),
                                        QStringLiteral("DorvSystemDataChange.3sys")}));
    EXPECT_FALSE(Exists(QStringLiteral("prog/DORV system data backup/DORV system data backup 2")));

    // A count below 1 keeps one backup as well; zipped, it holds the archive.
    ASSERT_TRUE(RotateDataSetBackups(dds_SystemData, Prog(), 0, true));
    EXPECT_EQ(Tree(first), (QStringList{QStringLiteral("DorvSystemDataChange.3sys"),
                                        QStringLiteral("DorvSystemFiles.zip")}));
    EXPECT_FALSE(Exists(QStringLiteral("prog/DORV system data backup/DORV system data backup 2")));
    EXPECT_FALSE(Exists(QStringLiteral("prog/DorvSystemFiles.zip")));
}

TEST_F(SystemDataBackupTest, OlderBackupFoldersAreTakenOver)
{
    MakeCommonData();
    for (int n = 1; n <= 4; ++n) {
        Write(QStringLiteral("db/Common data backup/Common data backup %1/number").arg(n),
              QByteArray::number(n));
    }

    ASSERT_TRUE(RotateDataSetBackups(dds_CommonData, Db(), 3, true));
    EXPECT_FALSE(Exists(QStringLiteral("db/Common data backup")));
    EXPECT_EQ(CommonBackupNumber(2), "1");
    EXPECT_EQ(CommonBackupNumber(3), "2");
    // The older backup 4 was taken over too, and dropped as beyond the count.
    EXPECT_EQ(QDir(Path(QStringLiteral("db/DORV common data backup")))
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                  .size(),
              3);
}

TEST_F(SystemDataBackupTest, ARotationThatFailsLeavesTheEarlierBackups)
{
    struct Case
    {
        const char* name;
        bool zipped;
        std::function<void()> spoil;
        bool message;
    };
    const Case cases[] = {
        // A folder where a common data file must be read: its copy fails half way.
        {"unreadable data file", false,
         [this] {
             ASSERT_TRUE(QFile::remove(Path(QStringLiteral("db/DorvBolt.3dta"))));
             ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("db/DorvBolt.3dta"))));
         },
         true},
        // A file where the folder of the new backup must go.
        {"new backup folder blocked", true,
         [this] {
             Write(QStringLiteral("db/DORV common data backup/DORV common data backup new"), "a file");
         },
         false},
        // A file where backup 2 must go (and no backup 3): backup 1 cannot move on.
        {"backup 2 blocked", false,
         [this] {
             ASSERT_TRUE(QDir(Path(CommonBackup(3))).removeRecursively());
             ASSERT_TRUE(QDir(Path(CommonBackup(2))).removeRecursively());
             Write(CommonBackup(2), "a file in the way");
         },
         true},
        // No common data at all: nothing to back up, so nothing is dropped.
        {"no common data", true, [this] { DeleteCommonDataFiles(Db()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(Db()).removeRecursively();
        MakeCommonData();
        for (int n = 1; n <= 3; ++n) {
            MakeCommonBackup(n);
        }
        c.spoil();
        const QStringList before = Tree(QStringLiteral("db/DORV common data backup"));
        sink.messages.clear();

        EXPECT_FALSE(RotateDataSetBackups(dds_CommonData, Db(), 3, c.zipped));
        EXPECT_EQ(CommonBackupNumber(1), "1") << "backup 1 untouched";
        EXPECT_EQ(Tree(QStringLiteral("db/DORV common data backup")), before);
        EXPECT_FALSE(Exists(QStringLiteral("db/DorvCommonFiles.zip")));
        EXPECT_EQ(!sink.messages.isEmpty(), c.message);
    }
}

TEST_F(SystemDataBackupTest, AFileWhereTheBackupsFolderBelongsStopsTheRotation)
{
    MakeSystemData();
    Write(QStringLiteral("prog/DORV system data backup"), "a file, not a folder");

    EXPECT_FALSE(RotateDataSetBackups(dds_SystemData, Prog(), 3, true));
    EXPECT_EQ(Read(QStringLiteral("prog/DORV system data backup")), "a file, not a folder");
    EXPECT_FALSE(Exists(QStringLiteral("prog/DorvSystemFiles.zip")));
    EXPECT_FALSE(sink.messages.isEmpty());
}

TEST_F(SystemDataBackupTest, BackupIntoAFolderReplacesTheOtherForm)
{
    MakeCommonData();
    // The target holds an earlier backup of the other form.
    Write(QStringLiteral("target/DorvCommonFiles.zip"), "earlier archive");
    Write(QStringLiteral("target/DorvWeld.3dta"), "stale single file");
    Write(QStringLiteral("target/DorvCompDefaultModels/Deleted model.3NBM"), "stale model");
    Write(QStringLiteral("target/Mine.txt"), "the user's own file");
    const QString target = Path(QStringLiteral("target"));

    ASSERT_TRUE(BackupDataSet(dds_CommonData, Db(), target, false));
    QStringList expected = CommonDataTree();
    expected << QStringLiteral("DorvWeld.3dta") << QStringLiteral("Mine.txt");
    expected.sort();
    EXPECT_EQ(Tree(QStringLiteral("target")), expected)
        << "the archive is gone and the default-model folder replaced whole";
    ExpectCommonDataIn(QStringLiteral("target"));

    ASSERT_TRUE(BackupDataSet(dds_CommonData, Db(), target, true));
    EXPECT_EQ(Tree(QStringLiteral("target")),
              (QStringList{QStringLiteral("DorvCommonFiles.zip"), QStringLiteral("Mine.txt")}))
        << "the single files of the set are gone beside the archive";
    EXPECT_EQ(EntryNames(Path(QStringLiteral("target/DorvCommonFiles.zip"))), CommonDataTree());
    EXPECT_FALSE(Exists(QStringLiteral("db/DorvCommonFiles.zip")));
    EXPECT_TRUE(sink.messages.isEmpty());
}

TEST_F(SystemDataBackupTest, ABackupThatCannotBeMadeKeepsTheTarget)
{
    struct Case
    {
        const char* name;
        const char* target;
        bool zipped;
        bool sourceSpoilt;
    };
    const Case cases[] = {
        {"the target is the database folder itself", "db", true, false},
        {"the target is the database folder itself", "db", false, false},
        {"a data file cannot be copied", "target", false, true},
        {"the target folder is missing", "missing", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(Db()).removeRecursively();
        MakeCommonData();
        Write(QStringLiteral("target/DorvCommonFiles.zip"), "earlier archive");
        if (c.sourceSpoilt) {
            ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("db/DorvWeld.3dta"))));
        }
        const QStringList dbBefore = Tree(QStringLiteral("db"));

        EXPECT_FALSE(BackupDataSet(dds_CommonData, Db(), Path(QString::fromUtf8(c.target)), c.zipped));
        EXPECT_EQ(Read(QStringLiteral("target/DorvCommonFiles.zip")), "earlier archive");
        EXPECT_EQ(Tree(QStringLiteral("db")), dbBefore) << "the data itself is untouched";
        EXPECT_FALSE(Exists(QStringLiteral("missing")));
    }
    // A source without the set gives nothing, and the target keeps its backup.
    EXPECT_FALSE(
        BackupDataSet(dds_SystemData, Path(QStringLiteral("empty")), Path(QStringLiteral("target")), false));
    EXPECT_EQ(Read(QStringLiteral("target/DorvCommonFiles.zip")), "earlier archive");
}

TEST_F(SystemDataBackupTest, SettingsChooseFoldersCountAndForm)
{
    MakeCommonData();
    MakeSystemData();
    Write(QStringLiteral("target/placeholder"), "");
    const auto settings = DorvCreate<DorvSystemDataClass>(nullptr);
    settings->SetdataBaseSystemPath(Db() + u'/');
    settings->SetzipDorvCommonFiles(false);
    settings->SetnumberOfDorvCommonFilesBackups(2);

    ASSERT_TRUE(BackupCommonData(Path(QStringLiteral("target")), *settings));
    ExpectCommonDataIn(QStringLiteral("target"));

    const bool hadProgramFolder = qEnvironmentVariableIsSet("DORV_PROGRAM_DIR");
    const QByteArray previous = qgetenv("DORV_PROGRAM_DIR");
    qputenv("DORV_PROGRAM_DIR", Prog().toUtf8());
    const bool systemCopied = BackupSystemData(Path(QStringLiteral("target")), *settings);
    if (hadProgramFolder) {
        qputenv("DORV_PROGRAM_DIR", previous);
    } else {
        qunsetenv("DORV_PROGRAM_DIR");
    }
    ASSERT_TRUE(systemCopied);
    EXPECT_EQ(Read(QStringLiteral("target/DorvSystemData.3sys")),
              contents[QStringLiteral("DorvSystemData.3sys")]);

    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(RotateCommonDataBackups(Db(), *settings));
        ASSERT_TRUE(RotateSystemDataBackups(Prog(), *settings));
    }
    EXPECT_TRUE(Exists(CommonBackup(2) + QStringLiteral("/DorvBolt.3dta")));
    EXPECT_FALSE(Exists(CommonBackup(3))) << "the settings keep two backups";
    EXPECT_TRUE(
        Exists(QStringLiteral("prog/DORV system data backup/DORV system data backup 2/DorvSystemData.3sys")));
    EXPECT_FALSE(Exists(QStringLiteral("prog/DORV system data backup/DORV system data backup 3")));
}

TEST_F(SystemDataBackupTest, RequestingABackupStampsTheMarker)
{
    struct Case
    {
        void (*request)(const QString&);
        const char* folder;
        const QString& marker;
    };
    const Case cases[] = {
        {RequestCommonDataBackup, "Datenbank Ä", DorvSystemDataChangeClass::CommonDataFileName},
        {RequestSystemDataBackup, "prog", DorvSystemDataChangeClass::SystemDataFileName},
    };
    for (const Case& c : cases) {
        const QString folder = Path(QString::fromUtf8(c.folder));
        ASSERT_TRUE(QDir().mkpath(folder));
        const double before = DateTimeFromQDateTime(QDateTime::currentDateTime().addSecs(-2));

        c.request(folder); // without a trailing separator; the marker is created
        ASSERT_TRUE(QFileInfo::exists(QDir(folder).filePath(c.marker))) << c.folder;
        const auto marker = c.marker == DorvSystemDataChangeClass::CommonDataFileName
                                ? LoadCommonDataChange(folder + u'/', nullptr)
                                : LoadSystemDataChange(folder + u'/', nullptr);
        EXPECT_GE(marker->GetsavedDateTime(), before);
        EXPECT_LE(marker->GetsavedDateTime(), DateTimeFromQDateTime(QDateTime::currentDateTime().addSecs(2)));
    }
}
