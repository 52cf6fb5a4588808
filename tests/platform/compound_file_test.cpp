#include <gtest/gtest.h>

#include "support/gsf_fixture.h"

#include "platform/compound_file.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtEndian>

#include <functional>
#include <map>
#include <random>

// Compound-file fixtures are written by a tool independent of the reader under test: Debian's gsf
// (package libgsf-bin), whose "createole" writes version 3 files (512-byte sectors) from a folder
// tree. gsf cannot write version 4 files (4096-byte sectors); that one is assembled byte by byte below
// from the published layout.

namespace {

// Stream content that differs from sector to sector, so that sectors read in the wrong order or from
// the wrong place show.
QByteArray Pattern(qsizetype size, int seed)
{
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 251 + seed * 13) & 0xFF);
    return bytes;
}

QByteArray ReadFileBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class CompoundFileFromGsf : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("gsf")).isEmpty())
            GTEST_SKIP() << "gsf (Debian package libgsf-bin) is not installed; it writes the compound-file "
                            "fixtures these tests read";
        ASSERT_TRUE(dir_.isValid());
    }

    QString Make(const QString& name, const std::vector<TFixtureStream>& streams,
                 const QStringList& emptyStorages = {})
    {
        const QString fileName = MakeWithGsf(dir_, name, streams, emptyStorages);
        EXPECT_FALSE(fileName.isEmpty()) << "gsf createole failed for " << name.toStdString();
        return fileName;
    }

    // A tree with streams in the root and in nested storages, of sizes in and out of the mini stream.
    QString MakeTree()
    {
        return Make(QStringLiteral("tree.ole"),
                    {{QStringLiteral("model"),
                      QByteArray("<?xml version=\"1.0\"?><DorvModel VersionNumber=\"3064\"/>")},
                     {QStringLiteral("empty"), QByteArray()},
                     {QStringLiteral("Data/small"), Pattern(100, 2)},
                     {QStringLiteral("Data/Inner/deep"), Pattern(5000, 3)}},
                    {QStringLiteral("Hollow")});
    }

    QTemporaryDir dir_;
};

// ---- Hand-assembled version 4 file ----------------------------------------------------------------

void Put16(QByteArray& bytes, qsizetype offset, uint16_t value)
{
    qToLittleEndian(value, bytes.data() + offset);
}
void Put32(QByteArray& bytes, qsizetype offset, uint32_t value)
{
    qToLittleEndian(value, bytes.data() + offset);
}
void Put64(QByteArray& bytes, qsizetype offset, uint64_t value)
{
    qToLittleEndian(value, bytes.data() + offset);
}

// Layout of the hand-made file: 4096-byte sectors, sector n at byte (n + 1) * 4096.
constexpr qsizetype V4Sector = 4096;
constexpr qsizetype SectorOffset(uint32_t sector)
{
    return (qsizetype(sector) + 1) * V4Sector;
}
constexpr uint32_t FatSector = 0, DirectorySector = 1, MiniFatSector = 2, MiniStreamSector = 3,
                   ModelFirstSector = 4;
constexpr uint32_t EndOfChain = 0xFFFFFFFE, FreeSect = 0xFFFFFFFF, FatSect = 0xFFFFFFFD,
                   NoStream = 0xFFFFFFFF;
constexpr qsizetype ModelSize = 5000, SmallSize = 100;
// 1 January 2000 00:00 UTC as a FILETIME: 145731 days after 1 January 1601, times 864 000 000 000
// hundred-nanosecond intervals a day.
constexpr uint64_t Year2000FileTime = 125911584000000000ULL;

enum THandEntry : uint32_t
{
    heRoot = 0,
    heModel = 1,
    heData = 2,
    heSmall = 3
};

qsizetype EntryOffset(uint32_t entry)
{
    return SectorOffset(DirectorySector) + qsizetype(entry) * 128;
}

void PutEntry(QByteArray& file, uint32_t entry, const QString& name, uint8_t type, uint32_t left,
              uint32_t right, uint32_t child, uint32_t start, uint64_t size)
{
    const qsizetype at = EntryOffset(entry);
    for (qsizetype i = 0; i < name.size(); ++i)
        Put16(file, at + 2 * i, name[i].unicode());          // name in UTF-16, zero-terminated
    Put16(file, at + 0x40, uint16_t((name.size() + 1) * 2)); // name length in bytes with the terminator
    file[at + 0x42] = char(type);                            // 1 storage, 2 stream, 5 root
    file[at + 0x43] = 1;                                     // colour: black
    Put32(file, at + 0x44, left);                            // left sibling
    Put32(file, at + 0x48, right);                           // right sibling
    Put32(file, at + 0x4C, child);                           // child (root of the children's tree)
    Put32(file, at + 0x74, start);                           // starting sector
    Put64(file, at + 0x78, size);                            // stream size
}

// A version 4 compound file holding a stream "model" of 5000 bytes (two regular sectors) and a storage
// "Data" with a stream "small" of 100 bytes (two mini sectors).
QByteArray HandMadeVersion4File()
{
    QByteArray file(SectorOffset(ModelFirstSector + 2), '\0');
    // Header: signature, 16 zero bytes of class id, minor version 0x3E, major version 4, byte order
    // mark 0xFFFE, sector shift 12, mini sector shift 6, 6 reserved bytes.
    const char signature[] = {'\xD0', '\xCF', '\x11', '\xE0', '\xA1', '\xB1', '\x1A', '\xE1'};
    file.replace(0, 8, QByteArray(signature, 8));
    Put16(file, 0x18, 0x003E);
    Put16(file, 0x1A, 4);
    Put16(file, 0x1C, 0xFFFE);
    Put16(file, 0x1E, 12);
    Put16(file, 0x20, 6);
    Put32(file, 0x28, 1);               // directory sectors (counted in version 4)
    Put32(file, 0x2C, 1);               // FAT sectors
    Put32(file, 0x30, DirectorySector); // first directory sector
    Put32(file, 0x34, 0);               // transaction signature
    Put32(file, 0x38, 4096);            // mini stream cutoff
    Put32(file, 0x3C, MiniFatSector);   // first mini FAT sector
    Put32(file, 0x40, 1);               // mini FAT sectors
    Put32(file, 0x44, EndOfChain);      // first DIFAT sector: none
    Put32(file, 0x48, 0);               // DIFAT sectors
    Put32(file, 0x4C, FatSector);       // the header's 109 DIFAT entries: the one FAT sector, then free
    for (int i = 1; i < 109; ++i)
        Put32(file, 0x4C + 4 * i, FreeSect);

    // FAT: sector 0 is the FAT itself, 1 the directory, 2 the mini FAT, 3 the mini stream, 4 and 5 "model".
    const uint32_t fat[] = {FatSect, EndOfChain, EndOfChain, EndOfChain, ModelFirstSector + 1, EndOfChain};
    for (qsizetype i = 0; i < V4Sector / 4; ++i)
        Put32(file, SectorOffset(FatSector) + 4 * i, i < 6 ? fat[i] : FreeSect);

    // Directory: the root's children "Data" and "model" form a tree with "model" at the top; "Data" is
    // its left sibling, since the shorter name comes first. Unused entries are zero but for their
    // links, which are "no stream".
    for (uint32_t entry = heSmall + 1; entry < V4Sector / 128; ++entry) {
        Put32(file, EntryOffset(entry) + 0x44, NoStream);
        Put32(file, EntryOffset(entry) + 0x48, NoStream);
        Put32(file, EntryOffset(entry) + 0x4C, NoStream);
    }
    PutEntry(file, heRoot, QStringLiteral("Root Entry"), 5, NoStream, NoStream, heModel, MiniStreamSector,
             128);
    PutEntry(file, heModel, QStringLiteral("model"), 2, heData, NoStream, NoStream, ModelFirstSector,
             ModelSize);
    PutEntry(file, heData, QStringLiteral("Data"), 1, NoStream, NoStream, heSmall, 0, 0);
    Put64(file, EntryOffset(heData) + 0x64, Year2000FileTime); // creation time
    PutEntry(file, heSmall, QStringLiteral("small"), 2, NoStream, NoStream, NoStream, 0, SmallSize);

    // Mini FAT: "small" in mini sectors 0 and 1.
    for (qsizetype i = 0; i < V4Sector / 4; ++i)
        Put32(file, SectorOffset(MiniFatSector) + 4 * i, i == 0 ? 1 : i == 1 ? EndOfChain : FreeSect);

    file.replace(SectorOffset(MiniStreamSector), SmallSize, Pattern(SmallSize, 2));
    file.replace(SectorOffset(ModelFirstSector), ModelSize, Pattern(ModelSize, 1));
    return file;
}

// Reads every stream of a compound file held in memory: path name to content. Throws
// ECompoundFileError when the file is not sound.
std::map<QString, QByteArray> ReadEverything(const QByteArray& bytes)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    const DorvCompoundFileReader reader(std::move(buffer));
    std::map<QString, QByteArray> streams;
    std::vector<std::pair<uint32_t, QString>> storages{{DorvCompoundFileReader::RootEntryId, QString()}};
    while (!storages.empty()) {
        const auto [storage, path] = storages.back();
        storages.pop_back();
        for (const uint32_t child : reader.Children(storage)) {
            const QString childPath = path + QLatin1Char('\\') + reader.Entry(child).name;
            if (reader.Entry(child).type == cetStorage)
                storages.emplace_back(child, childPath);
            else
                streams[childPath] = reader.ReadStream(child);
        }
    }
    return streams;
}

// The byte offset in a version 3 file of the directory entry named `name`, found from the header's
// first directory sector (the tests' fixtures have a one-sector directory); -1 when absent.
qsizetype Version3EntryOffset(const QByteArray& file, const QString& name)
{
    const qsizetype directory = (qsizetype(qFromLittleEndian<uint32_t>(file.constData() + 0x30)) + 1) * 512;
    for (qsizetype at = directory; at + 128 <= directory + 512 && at + 128 <= file.size(); at += 128) {
        const qsizetype units = qFromLittleEndian<uint16_t>(file.constData() + at + 0x40) / 2 - 1;
        if (units >= 0 &&
            QString::fromUtf16(reinterpret_cast<const char16_t*>(file.constData() + at), units) == name)
            return at;
    }
    return -1;
}

} // namespace

// ---- Names and signatures ---------------------------------------------------------------------------

TEST(CompoundFileNames, SplitTextAndLastPathPart)
{
    struct Case
    {
        QString text;
        QStringList pieces;
        QString last;
    };
    const Case cases[] = {
        {QStringLiteral("\\a\\\\b"),
         {QString(), QStringLiteral("a"), QString(), QStringLiteral("b")},
         QStringLiteral("b")},
        {QStringLiteral("a\\"), {QStringLiteral("a")}, QStringLiteral("a")},
        {QString(), {}, QString()},
        {QStringLiteral("\\"), {QString()}, QString()},
        {QStringLiteral("..\\model"),
         {QStringLiteral(".."), QStringLiteral("model")},
         QStringLiteral("model")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitText(c.text, QLatin1Char('\\')), c.pieces) << c.text.toStdString();
        EXPECT_EQ(LastPathPart(c.text), c.last) << c.text.toStdString();
    }
}

TEST(CompoundFileNames, OrderIsByLengthThenUpperCase)
{
    // The format's rule: the shorter name first; names of one length by their simple upper-case forms.
    struct Case
    {
        QString left;
        QString right;
        int order;
    };
    const Case cases[] = {
        {QStringLiteral("B"), QStringLiteral("aa"), -1}, // shorter first, whatever the letters
        {QStringLiteral("aa"), QStringLiteral("B"), 1},
        {QStringLiteral("model"), QStringLiteral("MODEL"), 0},
        {QStringLiteral("abd"), QStringLiteral("ABC"), 1},
        {QStringLiteral("a_"), QStringLiteral("AB"),
         1}, // '_' 0x5F > 'B' 0x42 (lower case 'b' 0x62 would differ)
        {QString::fromUtf8("\xC3\xA4x"), QString::fromUtf8("\xC3\x84X"), 0}, // ä and Ä
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareEntryNames(c.left, c.right), c.order)
            << c.left.toStdString() << " / " << c.right.toStdString();
}

TEST(CompoundFileSignature, TellsCompoundFilesFromOtherFiles)
{
    QTemporaryDir dir;
    const QString version4 = dir.filePath(QStringLiteral("v4.ole"));
    const QString xml = dir.filePath(QStringLiteral("plain.xml"));
    const QString shortFile = dir.filePath(QStringLiteral("short.bin"));
    ASSERT_TRUE(WriteFileBytes(version4, HandMadeVersion4File()));
    ASSERT_TRUE(WriteFileBytes(xml, "<?xml version=\"1.0\"?><DorvModel/>"));
    ASSERT_TRUE(WriteFileBytes(shortFile, HandMadeVersion4File().left(7)));

    EXPECT_TRUE(IsStorageFile(version4));
    EXPECT_TRUE(IsExtendedStorageFile(version4));
    EXPECT_FALSE(IsStorageFile(xml));
    EXPECT_FALSE(IsStorageFile(shortFile)) << "7 bytes cannot hold the 8-byte signature";
    EXPECT_FALSE(IsStorageFile(dir.filePath(QStringLiteral("missing.ole"))));
    EXPECT_FALSE(IsStorageFile(dir.path())) << "a folder";
    EXPECT_FALSE(IsExtendedStorageFile(xml));
    EXPECT_TRUE(IsCompoundFileSignature(HandMadeVersion4File().left(8)));
}

// ---- Files written by gsf (version 3) ---------------------------------------------------------------

TEST_F(CompoundFileFromGsf, ModelStreamsOfEverySizeReadBackExactly)
{
    // Around the mini-stream cutoff (4096: smaller streams live in 64-byte mini sectors) and the
    // sector sizes.
    const qsizetype sizes[] = {0, 1, 63, 64, 65, 511, 512, 4095, 4096, 4097, 10000};
    for (const qsizetype size : sizes) {
        const QByteArray content = Pattern(size, int(size % 97));
        const QString fileName =
            Make(QStringLiteral("size%1.ole").arg(size), {{QStringLiteral("model"), content}});
        TStgManager manager;
        ASSERT_TRUE(manager.OpenRoot(fileName)) << manager.ErrorText().toStdString();
        ASSERT_TRUE(manager.OpenStream(QStringLiteral("model"))) << manager.ErrorText().toStdString();
        EXPECT_EQ(manager.CurrentStreamSize(), size);
        EXPECT_EQ(manager.CurrentStream()->Content(), content) << "size " << size;

        // The same content through Read in pieces that do not line up with sectors.
        QByteArray pieces;
        char chunk[700];
        for (int64_t got; (got = manager.CurrentStream()->Read(chunk, sizeof(chunk))) > 0;)
            pieces.append(chunk, qsizetype(got));
        EXPECT_EQ(pieces, content) << "size " << size;
    }
}

TEST_F(CompoundFileFromGsf, AllocationTableBeyondTheHeaderListIsFollowed)
{
    // 109 FAT sectors listed in the header cover 109 * 128 sectors of 512 bytes = 7 143 424 bytes; a
    // larger file needs DIFAT sectors.
    const QByteArray content = Pattern(7500000, 5);
    const QString fileName = Make(QStringLiteral("large.ole"), {{QStringLiteral("model"), content}});
    const QByteArray raw = ReadFileBytes(fileName);
    ASSERT_GE(raw.size(), 512);
    ASSERT_GT(qFromLittleEndian<uint32_t>(raw.constData() + 0x2C), 109u) << "fixture must need DIFAT sectors";

    TStgManager manager;
    ASSERT_TRUE(manager.OpenRoot(fileName)) << manager.ErrorText().toStdString();
    ASSERT_TRUE(manager.OpenStream(QStringLiteral("model")));
    EXPECT_TRUE(manager.CurrentStream()->Content() == content);

    // The same file claiming more FAT sectors than its DIFAT sector lists: first with the DIFAT chain
    // ending there, then with the DIFAT sector naming itself as the next one.
    const qsizetype difat = (qsizetype(qFromLittleEndian<uint32_t>(raw.constData() + 0x44)) + 1) * 512;
    ASSERT_LE(difat + 512, raw.size());
    QByteArray endsEarly = raw;
    Put32(endsEarly, 0x2C, 300); // 109 in the header + 127 in the DIFAT sector = 236 < 300
    EXPECT_THROW(ReadEverything(endsEarly), ECompoundFileError);
    QByteArray loops = endsEarly;
    Put32(loops, difat + 508, qFromLittleEndian<uint32_t>(raw.constData() + 0x44));
    EXPECT_THROW(ReadEverything(loops), ECompoundFileError);
}

TEST_F(CompoundFileFromGsf, TreeOfStoragesAndStreams)
{
    TStgManager manager;
    ASSERT_TRUE(manager.OpenRoot(MakeTree())) << manager.ErrorText().toStdString();
    TStgObject* root = manager.RootStorage();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(manager.CurrentStorage(), root);
    EXPECT_EQ(root->StgName(), "\\");
    EXPECT_EQ(root->PathName(), "\\");
    EXPECT_EQ(root->Root(), root);
    EXPECT_EQ(root->Owner(), nullptr);
    EXPECT_EQ(root->StorageCount(), 2); // Data, Hollow
    EXPECT_EQ(root->StreamCount(), 2);  // model, empty

    ASSERT_GE(root->StrmIndexOf(QStringLiteral("model")), 0);
    EXPECT_EQ(root->StrmObjs(root->StrmIndexOf(QStringLiteral("model")))->PathName(), "\\model");
    EXPECT_EQ(root->StrmIndexOf(QStringLiteral("MODEL")), -1) << "list positions match names exactly";

    const int32_t dataIndex = root->StgIndexOf(QStringLiteral("Data"));
    ASSERT_GE(dataIndex, 0);
    TStgObject* data = root->StgObjs(dataIndex);
    EXPECT_EQ(data->PathName(), "\\Data");
    EXPECT_EQ(data->Owner(), root);
    EXPECT_EQ(root->StorageNamed(QStringLiteral("DATA")), data) << "the format's names ignore case";
    ASSERT_EQ(data->StorageCount(), 1);
    TStgObject* inner = data->StgObjs(0);
    EXPECT_EQ(inner->PathName(), "\\Data\\Inner");
    EXPECT_EQ(inner->Root(), root);
    ASSERT_EQ(inner->StreamCount(), 1);
    EXPECT_EQ(inner->StrmObjs(0)->PathName(), "\\Data\\Inner\\deep");
    EXPECT_EQ(inner->StrmObjs(0)->Content(), Pattern(5000, 3));
    EXPECT_EQ(root->StorageNamed(QStringLiteral("Hollow"))->StreamCount(), 0);
}

TEST_F(CompoundFileFromGsf, StreamPathsMoveThroughStorages)
{
    const QString fileName = MakeTree();
    struct Case
    {
        QString first; // a stream opened before, empty for none
        QString path;
        bool opened;
        QString stream;  // current stream afterwards
        QString storage; // current storage afterwards
        QString error;   // expected error text, when fixed
    };
    const QString model = QStringLiteral("\\model"), small = QStringLiteral("\\Data\\small");
    const QString root = QStringLiteral("\\"), data = QStringLiteral("\\Data");
    const QString sameName = QStringLiteral("Same stream name exists.");
    const Case cases[] = {
        {{}, QStringLiteral("model"), true, model, root, {}},
        {{}, QStringLiteral("MODEL"), true, model, root, {}},
        {{}, QStringLiteral("\\Data\\small"), true, small, data, {}},
        {{}, QStringLiteral("Data\\small\\"), true, small, data, {}},
        {{},
         QStringLiteral("Data\\Inner\\deep"),
         true,
         QStringLiteral("\\Data\\Inner\\deep"),
         QStringLiteral("\\Data\\Inner"),
         {}},
        {QStringLiteral("Data\\small"), QStringLiteral("..\\model"), true, model, root, {}},
        {QStringLiteral("Data\\small"), QStringLiteral("small"), true, small, data, {}},
        {QStringLiteral("Data\\small"), QStringLiteral("\\model"), true, model, root, {}},
        {QStringLiteral("Data\\small"), QStringLiteral("model"), false, small, data, {}},
        {{}, QStringLiteral("..\\model"), false, {}, root, QStringLiteral("Root has no parent storage.")},
        {{}, QStringLiteral("model\\x"), false, {}, root, sameName},
        {{}, QStringLiteral("Data"), false, {}, root, sameName},
        {{}, QStringLiteral("missing"), false, {}, root, {}},
        {{}, QStringLiteral("Nope\\x"), false, {}, root, {}},
        {{}, QString(), false, {}, root, {}},
        {{}, QStringLiteral("\\"), false, {}, root, {}},
        {{}, QStringLiteral(".."), false, {}, root, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first.toStdString() + " then " + c.path.toStdString());
        TStgManager manager;
        ASSERT_TRUE(manager.OpenRoot(fileName));
        if (!c.first.isEmpty()) {
            ASSERT_TRUE(manager.OpenStream(c.first));
        }
        EXPECT_EQ(manager.OpenStream(c.path), c.opened);
        EXPECT_EQ(manager.CurrentStreamName(), c.stream);
        EXPECT_EQ(manager.CurrentStorageName(), c.storage);
        EXPECT_EQ(manager.ErrorText().isEmpty(), c.opened);
        if (!c.error.isEmpty()) {
            EXPECT_EQ(manager.ErrorText(), c.error);
        }
    }
}

TEST_F(CompoundFileFromGsf, AStorageNamedModelIsNoModelStream)
{
    const QString fileName =
        Make(QStringLiteral("storage-model.ole"), {{QStringLiteral("model/inside"), QByteArray("x")}});
    TStgManager manager;
    ASSERT_TRUE(manager.OpenRoot(fileName));
    EXPECT_FALSE(manager.OpenStream(QStringLiteral("model")));
    EXPECT_EQ(manager.ErrorText(), "Same stream name exists.");
    EXPECT_EQ(manager.CurrentStream(), nullptr);
}

TEST_F(CompoundFileFromGsf, ReadingNeverChangesTheFileAndSharesIt)
{
    // A file without a "model" stream, read-only on disk and dated in the past: reading it, and asking
    // for the missing stream, must leave every byte and the modification time as they were.
    const QString fileName =
        Make(QStringLiteral("nomodel.ole"), {{QStringLiteral("other"), Pattern(300, 4)}});
    const QDateTime past(QDate(2001, 2, 3), QTime(4, 5, 6), QTimeZone::utc());
    {
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(past, QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(QFile::setPermissions(fileName, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                    QFileDevice::ReadOther));
    const QByteArray before = ReadFileBytes(fileName);

    {
        TStgManager manager;
        manager.UseExStorageFunction = true;
        ASSERT_TRUE(manager.OpenRoot(fileName))
            << "a read-only file opens: " << manager.ErrorText().toStdString();
        EXPECT_FALSE(manager.OpenStream(QStringLiteral("model")));
        EXPECT_FALSE(manager.ErrorText().isEmpty());
        EXPECT_EQ(manager.RootStorage()->StrmIndexOf(QStringLiteral("model")), -1) << "no stream was added";

        TStgManager second; // the file is shared while the first manager holds it
        ASSERT_TRUE(second.OpenRoot(fileName)) << second.ErrorText().toStdString();
        ASSERT_TRUE(second.OpenStream(QStringLiteral("other")));
        EXPECT_EQ(second.CurrentStream()->Content(), Pattern(300, 4));
        second.CloseStream();
        EXPECT_EQ(second.CurrentStream(), nullptr);
        EXPECT_EQ(second.CurrentStorage(), second.RootStorage()) << "closing a stream keeps the storage";
        second.CloseRoot();
        EXPECT_TRUE(second.FileName().isEmpty());
        EXPECT_EQ(second.RootStorage(), nullptr);
    }

    QFile::setPermissions(fileName, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(ReadFileBytes(fileName), before);
    EXPECT_EQ(QFileInfo(fileName).lastModified().toUTC(), past);
}

TEST_F(CompoundFileFromGsf, IgnoresTheUpperHalfOfVersion3Sizes)
{
    // Old writers left garbage in the upper 32 bits of a version 3 stream size; the format says to
    // ignore them.
    const QByteArray content = Pattern(6000, 6);
    QByteArray raw = ReadFileBytes(Make(QStringLiteral("v3size.ole"), {{QStringLiteral("model"), content}}));
    const qsizetype entry = Version3EntryOffset(raw, QStringLiteral("model"));
    ASSERT_GE(entry, 0);
    Put32(raw, entry + 0x78 + 4, 0xDEADBEEF);
    EXPECT_EQ(ReadEverything(raw).at(QStringLiteral("\\model")), content);
}

TEST(CompoundFileManager, RefusesWhatIsNoCompoundFileAndCreatesNothing)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing.ole"));
    const QString xml = dir.filePath(QStringLiteral("plain.xml"));
    ASSERT_TRUE(WriteFileBytes(xml, "<?xml version=\"1.0\"?><DorvModel/>"));
    const QString names[] = {QString(), missing, xml, dir.path()};
    for (const QString& name : names) {
        TStgManager manager;
        manager.UseExStorageFunction = true;
        EXPECT_FALSE(manager.OpenRoot(name)) << name.toStdString();
        EXPECT_FALSE(manager.ErrorText().isEmpty());
        EXPECT_EQ(manager.RootStorage(), nullptr);
        EXPECT_TRUE(manager.FileName().isEmpty());
        EXPECT_FALSE(manager.OpenStream(QStringLiteral("model"))) << "no root is open";
    }
    EXPECT_FALSE(QFileInfo::exists(missing)) << "opening a missing file must not create it";
    EXPECT_EQ(ReadFileBytes(xml), QByteArray("<?xml version=\"1.0\"?><DorvModel/>"));
}

// ---- The hand-made version 4 file -------------------------------------------------------------------

TEST(CompoundFileVersion4, ReadsRegularAndMiniStreamsWith4096ByteSectors)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("v4.ole"));
    ASSERT_TRUE(WriteFileBytes(fileName, HandMadeVersion4File()));

    TStgManager refusing;
    EXPECT_FALSE(refusing.OpenRoot(fileName)) << "4096-byte sectors only with UseExStorageFunction";
    EXPECT_EQ(refusing.ErrorText(), "Can not use extended storage file by this OS or options.");

    TStgManager manager;
    manager.UseExStorageFunction = true;
    ASSERT_TRUE(manager.OpenRoot(fileName)) << manager.ErrorText().toStdString();
    EXPECT_EQ(manager.FileName(), fileName);
    ASSERT_TRUE(manager.OpenStream(QStringLiteral("model")));
    EXPECT_EQ(manager.CurrentStreamSize(), ModelSize);
    EXPECT_EQ(manager.CurrentStream()->Content(), Pattern(ModelSize, 1));
    ASSERT_TRUE(manager.OpenStream(QStringLiteral("data\\SMALL")));
    EXPECT_EQ(manager.CurrentStreamName(), "\\Data\\small");
    EXPECT_EQ(manager.CurrentStream()->Content(), Pattern(SmallSize, 2));

    const TStgObject* data = manager.CurrentStorage();
    EXPECT_EQ(data->CreatedTime().toUTC(), QDateTime(QDate(2000, 1, 1), QTime(0, 0), QTimeZone::utc()));
    EXPECT_FALSE(data->ModifiedTime().isValid()) << "a time of 0 is no time";
}

TEST(CompoundFileVersion4, StreamReadsAndSeeksLikeAFileStream)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("v4.ole"));
    ASSERT_TRUE(WriteFileBytes(fileName, HandMadeVersion4File()));
    TStgManager manager;
    manager.UseExStorageFunction = true;
    ASSERT_TRUE(manager.OpenRoot(fileName));
    ASSERT_TRUE(manager.OpenStream(QStringLiteral("model")));
    TStrmObject& stream = *manager.CurrentStream();
    const QByteArray expected = Pattern(ModelSize, 1);

    char buffer[16] = {};
    EXPECT_EQ(stream.Read(buffer, 0), 0);
    EXPECT_EQ(stream.Read(buffer, -5), 0);
    EXPECT_EQ(stream.Position(), 0);
    EXPECT_EQ(stream.Seek(4090, soBeginning), 4090);
    ASSERT_EQ(stream.Read(buffer, 10), 10) << "across the sector boundary at 4096";
    EXPECT_EQ(QByteArray(buffer, 10), expected.mid(4090, 10));
    EXPECT_EQ(stream.Seek(-3, soEnd), ModelSize - 3);
    EXPECT_EQ(stream.Read(buffer, 16), 3) << "only what is left";
    EXPECT_EQ(stream.Read(buffer, 16), 0) << "at the end";
    EXPECT_EQ(stream.Seek(-10, soCurrent), ModelSize - 10);
    EXPECT_EQ(stream.Seek(-1, soBeginning), -1) << "before the start";
    EXPECT_EQ(stream.Position(), ModelSize - 10);

    ASSERT_TRUE(manager.OpenStream(QStringLiteral("\\Data\\small")));
    EXPECT_EQ(stream.Position(), 0) << "the previous stream is reset when another one is opened";
}

// ---- Damaged files ----------------------------------------------------------------------------------

TEST(CompoundFileDamage, EachKindOfDamageIsReportedNotFollowed)
{
    enum TExpect
    {
        FailsToOpen,
        ModelFails,
        SmallFails
    };
    struct Case
    {
        const char* what;
        std::function<void(QByteArray&)> damage;
        TExpect expect;
    };
    const auto fatEntry = [](uint32_t sector) { return SectorOffset(FatSector) + 4 * qsizetype(sector); };
    const Case cases[] = {
        {"wrong byte order mark", [](QByteArray& f) { Put16(f, 0x1C, 0xFFFF); }, FailsToOpen},
        {"version 4 with 512-byte sectors", [](QByteArray& f) { Put16(f, 0x1E, 9); }, FailsToOpen},
        {"unknown version 5", [](QByteArray& f) { Put16(f, 0x1A, 5); }, FailsToOpen},
        {"mini stream cutoff not 4096", [](QByteArray& f) { Put32(f, 0x38, 0x2000); }, FailsToOpen},
        {"FAT sector count past the file", [](QByteArray& f) { Put32(f, 0x2C, 0xFFFFFFFF); }, FailsToOpen},
        {"no FAT sector", [](QByteArray& f) { Put32(f, 0x2C, 0); }, FailsToOpen},
        {"FAT sector past the file", [](QByteArray& f) { Put32(f, 0x4C, 9999); }, FailsToOpen},
        {"directory chain loops",
         [&](QByteArray& f) { Put32(f, fatEntry(DirectorySector), DirectorySector); }, FailsToOpen},
        {"directory chain leaves the file", [&](QByteArray& f) { Put32(f, 0x30, 4000); }, FailsToOpen},
        {"no root entry first", [](QByteArray& f) { f[EntryOffset(heRoot) + 0x42] = 1; }, FailsToOpen},
        {"unknown entry type", [](QByteArray& f) { f[EntryOffset(heModel) + 0x42] = 7; }, FailsToOpen},
        {"name longer than 32 units", [](QByteArray& f) { Put16(f, EntryOffset(heModel) + 0x40, 66); },
         FailsToOpen},
        {"odd name length", [](QByteArray& f) { Put16(f, EntryOffset(heModel) + 0x40, 11); }, FailsToOpen},
        {"sibling link back up the tree",
         [](QByteArray& f) { Put32(f, EntryOffset(heData) + 0x44, heModel); }, FailsToOpen},
        {"child link to itself", [](QByteArray& f) { Put32(f, EntryOffset(heData) + 0x4C, heData); },
         FailsToOpen},
        {"link past the directory", [](QByteArray& f) { Put32(f, EntryOffset(heRoot) + 0x4C, 500); },
         FailsToOpen},
        {"link to an unused entry", [](QByteArray& f) { Put32(f, EntryOffset(heModel) + 0x48, 10); },
         FailsToOpen},
        {"mini stream longer than its chain",
         [](QByteArray& f) { Put64(f, EntryOffset(heRoot) + 0x78, 8192); }, FailsToOpen},
        {"mini FAT chain loops", [&](QByteArray& f) { Put32(f, fatEntry(MiniFatSector), MiniFatSector); },
         FailsToOpen},
        {"stream chain ends early", [&](QByteArray& f) { Put32(f, fatEntry(ModelFirstSector), EndOfChain); },
         ModelFails},
        {"stream chain leaves the file", [&](QByteArray& f) { Put32(f, fatEntry(ModelFirstSector), 100); },
         ModelFails},
        {"stream chain into a free entry",
         [&](QByteArray& f) { Put32(f, fatEntry(ModelFirstSector), FreeSect); }, ModelFails},
        {"stream size of a terabyte",
         [](QByteArray& f) { Put64(f, EntryOffset(heModel) + 0x78, uint64_t(1) << 40); }, ModelFails},
        {"stream starts past the file", [](QByteArray& f) { Put32(f, EntryOffset(heModel) + 0x74, 7000); },
         ModelFails},
        {"mini stream chain ends early", [](QByteArray& f) { Put64(f, EntryOffset(heSmall) + 0x78, 3000); },
         SmallFails},
        {"mini stream chain loops",
         [](QByteArray& f) {
             Put64(f, EntryOffset(heSmall) + 0x78, 3000);
             Put32(f, SectorOffset(MiniFatSector) + 4, 0);
         },
         SmallFails},
        {"mini sector past the mini stream", [](QByteArray& f) { Put32(f, EntryOffset(heSmall) + 0x74, 5); },
         SmallFails},
        {"file cut inside the model stream", [](QByteArray& f) { f.truncate(SectorOffset(5) + 10); },
         ModelFails},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray file = HandMadeVersion4File();
        c.damage(file);
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(file);
        buffer->open(QIODevice::ReadOnly);
        if (c.expect == FailsToOpen) {
            EXPECT_THROW(DorvCompoundFileReader{std::move(buffer)}, ECompoundFileError);
            continue;
        }
        const DorvCompoundFileReader reader(std::move(buffer));
        const uint32_t failing = c.expect == ModelFails ? uint32_t(heModel) : uint32_t(heSmall);
        const uint32_t sound = c.expect == ModelFails ? uint32_t(heSmall) : uint32_t(heModel);
        EXPECT_THROW(reader.ReadStream(failing), ECompoundFileError);
        EXPECT_NO_THROW(reader.ReadStream(sound)) << "the other stream is still sound";
    }
}

TEST(CompoundFileDamage, DamagedStreamFailsToOpenThroughTheManager)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("v4.ole"));
    QByteArray file = HandMadeVersion4File();
    Put32(file, SectorOffset(FatSector) + 4 * ModelFirstSector, EndOfChain);
    ASSERT_TRUE(WriteFileBytes(fileName, file));
    TStgManager manager;
    manager.UseExStorageFunction = true;
    ASSERT_TRUE(manager.OpenRoot(fileName));
    EXPECT_FALSE(manager.OpenStream(QStringLiteral("model")));
    EXPECT_TRUE(manager.ErrorText().startsWith("The compound file is damaged"))
        << manager.ErrorText().toStdString();
    EXPECT_EQ(manager.CurrentStream(), nullptr);
}

namespace {

// Lengths to cut a file at: every length within the first two sectors (header and early tables),
// the lengths around every sector boundary, and a spread of lengths in between.
std::vector<qsizetype> CutLengths(qsizetype size, qsizetype sectorSize)
{
    std::vector<qsizetype> lengths;
    for (qsizetype length = 0; length < size; ++length) {
        const qsizetype fromBoundary = length % sectorSize;
        if (length < 2 * sectorSize || fromBoundary <= 1 || fromBoundary == sectorSize - 1 ||
            length % 61 == 0)
            lengths.push_back(length);
    }
    return lengths;
}

// Cuts the file short: a read either fails with ECompoundFileError or gives exactly the streams of the
// whole file (never data made up for the missing part).
void CheckTruncations(const QByteArray& whole, qsizetype sectorSize)
{
    const std::map<QString, QByteArray> expected = ReadEverything(whole);
    size_t opened = 0;
    const std::vector<qsizetype> lengths = CutLengths(whole.size(), sectorSize);
    for (const qsizetype length : lengths) {
        try {
            EXPECT_EQ(ReadEverything(whole.left(length)), expected) << "cut at " << length;
            ++opened;
        } catch (const ECompoundFileError&) {
        }
    }
    EXPECT_LT(opened, lengths.size()) << "some cuts must be found";
}

// Flips every byte of the given ranges on its own, then sets several bytes anywhere at once: reading
// may fail with ECompoundFileError, nothing else.
void CheckFlippedBytes(const QByteArray& whole, const std::vector<std::pair<qsizetype, qsizetype>>& ranges)
{
    const auto readSurvives = [](const QByteArray& bytes) {
        try {
            ReadEverything(bytes);
        } catch (const ECompoundFileError&) {
        }
    };
    for (const auto& [begin, end] : ranges) {
        for (qsizetype at = begin; at < std::min(end, whole.size()); ++at) {
            QByteArray damaged = whole;
            damaged[at] = char(damaged[at] ^ 0xFF);
            readSurvives(damaged);
        }
    }
    std::mt19937 random(20240611); // fixed seed: the same damage every run
    std::uniform_int_distribution<qsizetype> position(0, whole.size() - 1);
    std::uniform_int_distribution<int> value(0, 255);
    for (int round = 0; round < 2000; ++round) {
        QByteArray damaged = whole;
        for (int flips = 1 + round % 8; flips > 0; --flips)
            damaged[position(random)] = char(value(random));
        readSurvives(damaged);
    }
}

} // namespace

TEST(CompoundFileDamage, CutAndFlippedVersion4FileNeverCrashes)
{
    const QByteArray whole = HandMadeVersion4File();
    CheckTruncations(whole, V4Sector);
    // The structure: header, the used part of the FAT, the used directory entries and one unused one,
    // the used part of the mini FAT.
    CheckFlippedBytes(whole, {{0, 512},
                              {SectorOffset(FatSector), SectorOffset(FatSector) + 32},
                              {EntryOffset(heRoot), EntryOffset(heSmall + 2)},
                              {SectorOffset(MiniFatSector), SectorOffset(MiniFatSector) + 16}});
}

TEST_F(CompoundFileFromGsf, CutAndFlippedVersion3FileNeverCrashes)
{
    const QByteArray whole = ReadFileBytes(MakeTree());
    ASSERT_FALSE(whole.isEmpty());
    CheckTruncations(whole, 512);
    CheckFlippedBytes(whole, {{0, whole.size()}});
}
