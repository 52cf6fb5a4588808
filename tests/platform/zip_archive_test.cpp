#include <gtest/gtest.h>

#include "platform/zip_archive.h"
#include "support/understated_zip_entry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <zip.h>

#include <sys/stat.h>

namespace {

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Bytes that deflate poorly and well, so that both stored lengths are exercised.
QByteArray SampleContent(int seed, int size)
{
    QByteArray bytes;
    bytes.reserve(size);
    uint32_t state = static_cast<uint32_t>(seed) * 2654435761u + 1;
    for (int i = 0; i < size; ++i) {
        state = state * 1103515245u + 12345u;
        bytes.append(static_cast<char>(i % 3 == 0 ? 'A' : (state >> 16) & 0xFF));
    }
    return bytes;
}

struct RawEntry
{
    const char* name;
    QByteArray content;
    bool symbolicLink = false;
};

// Makes an archive the way an outside program might, with any entry names, straight through libzip.
void WriteRawArchive(const QString& archiveFile, const std::vector<RawEntry>& entries)
{
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(archiveFile).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(archive, nullptr);
    for (const RawEntry& entry : entries) {
        zip_source_t* source = zip_source_buffer(archive, entry.content.constData(),
                                                 static_cast<zip_uint64_t>(entry.content.size()), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name, source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0) << entry.name;
        if (entry.symbolicLink) {
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
        }
    }
    ASSERT_EQ(zip_close(archive), 0);
}

class ZipArchiveTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

} // namespace

TEST_F(ZipArchiveTest, FilesComeBackUnchangedWithUnicodeNames)
{
    const std::vector<std::pair<QString, QByteArray>> files = {
        {QStringLiteral("Job.3NBM"), SampleContent(1, 70000)},
        {QStringLiteral("Job.3MOD"), QByteArray("<DorvModelClass/>")},
        {QStringLiteral("Bj\u00f6rk \u5de5\u7a0b.3NLD"), SampleContent(2, 300)},
        {QStringLiteral("Empty.3FOT"), QByteArray()},
    };
    std::vector<TZipEntryFile> entries;
    for (const auto& [name, content] : files) {
        WriteBytes(Path(QStringLiteral("in/") + name), content);
        entries.push_back({name, Path(QStringLiteral("in/") + name)});
    }
    QString error;
    ASSERT_TRUE(WriteZipArchive(Path(QStringLiteral("Job.zip")), entries, error)) << error.toStdString();
    EXPECT_TRUE(TestZipArchive(Path(QStringLiteral("Job.zip")), error)) << error.toStdString();
    EXPECT_TRUE(VerifyZipArchive(Path(QStringLiteral("Job.zip")), entries, error)) << error.toStdString();

    QStringList names;
    ASSERT_TRUE(ReadZipEntryNames(Path(QStringLiteral("Job.zip")), names, error));
    QStringList expectedNames;
    for (const auto& file : files) {
        expectedNames << file.first;
    }
    EXPECT_EQ(names, expectedNames) << "UTF-8 names read back as written, in order";

    const TZipExtractResult result =
        ExtractZipArchive(Path(QStringLiteral("Job.zip")), Path(QStringLiteral("out")), zep_PlainNames);
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.extracted, expectedNames);
    for (const auto& [name, content] : files) {
        EXPECT_EQ(ReadBytes(Path(QStringLiteral("out/") + name)), content) << name.toStdString();
    }
}

TEST_F(ZipArchiveTest, VerifyNoticesAChangedOrMissingFile)
{
    WriteBytes(Path(QStringLiteral("a.3MOD")), "model");
    WriteBytes(Path(QStringLiteral("b.3NBM")), "members");
    const std::vector<TZipEntryFile> entries = {{QStringLiteral("a.3MOD"), Path(QStringLiteral("a.3MOD"))},
                                                {QStringLiteral("b.3NBM"), Path(QStringLiteral("b.3NBM"))}};
    QString error;
    ASSERT_TRUE(WriteZipArchive(Path(QStringLiteral("j.zip")), entries, error));

    WriteBytes(Path(QStringLiteral("b.3NBM")), "memberz");
    EXPECT_FALSE(VerifyZipArchive(Path(QStringLiteral("j.zip")), entries, error))
        << "same length, other bytes";
    WriteBytes(Path(QStringLiteral("b.3NBM")), "members and more");
    EXPECT_FALSE(VerifyZipArchive(Path(QStringLiteral("j.zip")), entries, error)) << "longer file";
    WriteBytes(Path(QStringLiteral("b.3NBM")), "members");
    EXPECT_TRUE(VerifyZipArchive(Path(QStringLiteral("j.zip")), entries, error));

    const std::vector<TZipEntryFile> more = {
        entries[0], entries[1], {QStringLiteral("c.3NLD"), Path(QStringLiteral("a.3MOD"))}};
    EXPECT_FALSE(VerifyZipArchive(Path(QStringLiteral("j.zip")), more, error))
        << "an entry the archive lacks";
}

TEST_F(ZipArchiveTest, DamagedArchiveFailsTheTest)
{
    const QByteArray content = SampleContent(3, 5000);
    WriteBytes(Path(QStringLiteral("x.3NBM")), content);
    QString error;
    ASSERT_TRUE(WriteZipArchive(Path(QStringLiteral("x.zip")),
                                {{QStringLiteral("x.3NBM"), Path(QStringLiteral("x.3NBM"))}}, error));
    QByteArray archive = ReadBytes(Path(QStringLiteral("x.zip")));
    // The compressed data starts after the 30-byte local header and the 6-byte name "x.3NBM".
    archive[30 + 6 + 100] = static_cast<char>(archive[30 + 6 + 100] ^ 0x5A);
    WriteBytes(Path(QStringLiteral("x.zip")), archive);
    EXPECT_FALSE(TestZipArchive(Path(QStringLiteral("x.zip")), error));

    WriteBytes(Path(QStringLiteral("not.zip")), "this is no zip archive");
    EXPECT_FALSE(TestZipArchive(Path(QStringLiteral("not.zip")), error));
    QStringList names;
    EXPECT_FALSE(ReadZipEntryNames(Path(QStringLiteral("not.zip")), names, error));
    EXPECT_FALSE(
        ExtractZipArchive(Path(QStringLiteral("not.zip")), Path(QStringLiteral("o")), zep_PlainNames).opened);
}

TEST_F(ZipArchiveTest, FailedWriteKeepsTheEarlierArchive)
{
    WriteBytes(Path(QStringLiteral("a.3MOD")), "first");
    QString error;
    ASSERT_TRUE(WriteZipArchive(Path(QStringLiteral("j.zip")),
                                {{QStringLiteral("a.3MOD"), Path(QStringLiteral("a.3MOD"))}}, error));
    const QByteArray before = ReadBytes(Path(QStringLiteral("j.zip")));

    // A folder where a file is expected cannot be read when the archive is written out.
    QDir().mkpath(Path(QStringLiteral("b.3NBM")));
    EXPECT_FALSE(WriteZipArchive(Path(QStringLiteral("j.zip")),
                                 {{QStringLiteral("a.3MOD"), Path(QStringLiteral("a.3MOD"))},
                                  {QStringLiteral("b.3NBM"), Path(QStringLiteral("b.3NBM"))}},
                                 error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ReadBytes(Path(QStringLiteral("j.zip"))), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no temporary left behind";

    EXPECT_FALSE(WriteZipArchive(Path(QStringLiteral("j.zip")), {}, error)) << "nothing to archive";
    EXPECT_EQ(ReadBytes(Path(QStringLiteral("j.zip"))), before);
    EXPECT_FALSE(WriteZipArchive(Path(QStringLiteral("no/such/folder/j.zip")),
                                 {{QStringLiteral("a.3MOD"), Path(QStringLiteral("a.3MOD"))}}, error));
}

TEST_F(ZipArchiveTest, EntryNamesAreJudgedByTheirRule)
{
    struct Case
    {
        const char* name;
        bool plain;
        bool relative;
    };
    const Case cases[] = {
        {"Job.3NBM", true, true},
        {"Bj\xc3\xb6rk.3MOD", true, true},
        {"Models/Roof.3NBM", false, true},
        {"../Job.3NBM", false, false},
        {"Models/../../x", false, false},
        {"..", false, false},
        {".", false, false},
        {"/etc/passwd", false, false},
        {"C:\\Windows\\x", false, false},
        {"C:x", false, false},
        {"sub\\x", false, false},
        {"a//b", false, false},
        {"", false, false},
        {"Models/", false, false},
        {"tab\there", false, false},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(IsSafeZipEntryName(name, zep_PlainNames), c.plain) << c.name;
        EXPECT_EQ(IsSafeZipEntryName(name, zep_RelativePaths), c.relative) << c.name;
    }
}

TEST_F(ZipArchiveTest, ExtractionStaysInsideTheTargetFolder)
{
    const QString archive = Path(QStringLiteral("outside.zip"));
    WriteRawArchive(archive, {{"Good.3NBM", "good"},
                              {"../escaped.txt", "bad"},
                              {"/tmp/absolute-dorv-test.txt", "bad"},
                              {"sub/nested.txt", "nested"},
                              {"link.3MOD", "/etc/passwd", true}});
    const QString target = Path(QStringLiteral("job"));
    QDir().mkpath(target);

    const TZipExtractResult plain = ExtractZipArchive(archive, target, zep_PlainNames);
    EXPECT_FALSE(plain.ok());
    EXPECT_EQ(plain.extracted, QStringList{QStringLiteral("Good.3NBM")});
    EXPECT_EQ(plain.rejected.size(), 4);
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("escaped.txt"))));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/absolute-dorv-test.txt")));
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral("/sub")));
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral("/link.3MOD")));

    const TZipExtractResult relative = ExtractZipArchive(archive, target, zep_RelativePaths);
    EXPECT_EQ(relative.extracted,
              (QStringList{QStringLiteral("Good.3NBM"), QStringLiteral("sub/nested.txt")}));
    EXPECT_EQ(ReadBytes(target + QStringLiteral("/sub/nested.txt")), "nested");
    EXPECT_EQ(relative.rejected.size(), 3);
}

TEST_F(ZipArchiveTest, ExtractionNeverWritesThroughALink)
{
    const QString outside = Path(QStringLiteral("outside"));
    QDir().mkpath(outside);
    WriteBytes(outside + QStringLiteral("/victim.txt"), "keep");
    const QString target = Path(QStringLiteral("job"));
    QDir().mkpath(target);
    ASSERT_TRUE(QFile::link(outside, target + QStringLiteral("/sub")));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/victim.txt"), target + QStringLiteral("/Job.3NBM")));

    const QString archive = Path(QStringLiteral("a.zip"));
    WriteRawArchive(archive, {{"sub/victim.txt", "overwritten"}, {"Job.3NBM", "overwritten"}});
    const TZipExtractResult result = ExtractZipArchive(archive, target, zep_RelativePaths);
    EXPECT_EQ(result.rejected.size(), 2);
    EXPECT_EQ(ReadBytes(outside + QStringLiteral("/victim.txt")), "keep");
}

TEST_F(ZipArchiveTest, ExtractionTakesTheWantedEntriesAndReportsAFailedOne)
{
    const QString archive = Path(QStringLiteral("a.zip"));
    WriteRawArchive(archive, {{"Job.3NBM", "members"}, {"Job.3NLD", "loads"}, {"Job.3MOD", "model"}});
    const QString target = Path(QStringLiteral("job"));
    WriteBytes(target + QStringLiteral("/Job.3NBM"), "older");

    const TZipExtractResult some =
        ExtractZipArchive(archive, target, zep_PlainNames, [](const QString& name) {
            return name.endsWith(QStringLiteral(".3NBM"), Qt::CaseInsensitive);
        });
    EXPECT_TRUE(some.ok());
    EXPECT_EQ(some.extracted, QStringList{QStringLiteral("Job.3NBM")});
    EXPECT_EQ(ReadBytes(target + QStringLiteral("/Job.3NBM")), "members") << "replaced";
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral("/Job.3NLD")));

    // A folder in the way of one entry: that entry fails, the others are written.
    QDir().mkpath(target + QStringLiteral("/Job.3NLD"));
    const TZipExtractResult all = ExtractZipArchive(archive, target, zep_PlainNames);
    EXPECT_FALSE(all.ok());
    EXPECT_EQ(all.failed, QStringList{QStringLiteral("Job.3NLD")});
    EXPECT_EQ(ReadBytes(target + QStringLiteral("/Job.3MOD")), "model");
}

TEST_F(ZipArchiveTest, AnEntryWithMoreDataThanItDeclaresIsRefused)
{
    const QString archive = Path(QStringLiteral("liar.zip"));
    const QByteArray content = SampleContent(7, 5000);
    WriteRawArchive(archive, {{"Job.3NBM", content}});
    UnderstateFirstEntrySize(archive, 1000);
    QStringList names;
    QString error;
    ASSERT_TRUE(ReadZipEntryNames(archive, names, error)) << error.toStdString();

    EXPECT_FALSE(TestZipArchive(archive, error));
    EXPECT_TRUE(error.contains(QStringLiteral("larger than the archive declares"))) << error.toStdString();
    const QString target = Path(QStringLiteral("out"));
    const TZipExtractResult result = ExtractZipArchive(archive, target, zep_PlainNames);
    EXPECT_EQ(result.rejected, QStringList{QStringLiteral("Job.3NBM")});
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral("/Job.3NBM")));
}

TEST_F(ZipArchiveTest, ExtractionReadsNoMoreThanItsLimitInAll)
{
    const QString archive = Path(QStringLiteral("big.zip"));
    WriteRawArchive(archive, {{"A.3NBM", SampleContent(1, 100)},
                              {"B.3NBM", SampleContent(2, 100)},
                              {"C.3NBM", SampleContent(3, 100)}});
    QString error;
    EXPECT_TRUE(TestZipArchive(archive, error, 300)) << error.toStdString();
    EXPECT_FALSE(TestZipArchive(archive, error, 250));

    const QString target = Path(QStringLiteral("out"));
    const TZipExtractResult result = ExtractZipArchive(archive, target, zep_PlainNames, {}, 250);
    EXPECT_EQ(result.extracted, (QStringList{QStringLiteral("A.3NBM"), QStringLiteral("B.3NBM")}));
    EXPECT_EQ(result.rejected, QStringList{QStringLiteral("C.3NBM")});
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral("/C.3NBM")));
}
