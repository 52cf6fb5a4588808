#include "platform/compound_file.h"

#include <QFile>
#include <QFileInfo>
#include <QTimeZone>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

constexpr char Signature[8] = {'\xD0', '\xCF', '\x11', '\xE0', '\xA1', '\xB1', '\x1A', '\xE1'};
constexpr qint64 HeaderSize = 512;
constexpr uint32_t DirectoryEntrySize = 128;
constexpr uint32_t MiniSectorShift = 6;
constexpr uint32_t MiniSectorSize = 1u << MiniSectorShift;
constexpr uint32_t MiniStreamCutoff = 4096;
constexpr uint32_t HeaderDifatEntries = 109;
constexpr uint16_t ByteOrderMark = 0xFFFE;

// Special sector numbers of the allocation tables.
constexpr uint32_t MaxRegularSector = 0xFFFFFFFA;
constexpr uint32_t EndOfChain = 0xFFFFFFFE;
constexpr uint32_t FreeSector = 0xFFFFFFFF;
constexpr uint32_t NoStream = 0xFFFFFFFF;

// Storages nest this deep at most; a deeper tree is taken as damaged (it would only come from a
// damaged directory, and the tree of objects is built recursively).
constexpr int MaxStorageDepth = 64;

// Header fields (offsets in bytes from the start of the file).
constexpr int HdrMajorVersion = 0x1A;
constexpr int HdrByteOrder = 0x1C;
constexpr int HdrSectorShift = 0x1E;
constexpr int HdrMiniSectorShift = 0x20;
constexpr int HdrFatSectorCount = 0x2C;
constexpr int HdrFirstDirectorySector = 0x30;
constexpr int HdrMiniStreamCutoff = 0x38;
constexpr int HdrFirstMiniFatSector = 0x3C;
constexpr int HdrFirstDifatSector = 0x44;
constexpr int HdrDifat = 0x4C;

// Directory entry fields (offsets in bytes from the start of the entry).
constexpr int DirNameLength = 0x40;
constexpr int DirObjectType = 0x42;
constexpr int DirLeftSibling = 0x44;
constexpr int DirRightSibling = 0x48;
constexpr int DirChild = 0x4C;
constexpr int DirCreatedTime = 0x64;
constexpr int DirModifiedTime = 0x6C;
constexpr int DirStartSector = 0x74;
constexpr int DirStreamSize = 0x78;
constexpr int MaxNameBytes = 64;

// The versions the format defines, each with its one sector size.
struct TCompoundVersion
{
    uint16_t majorVersion;
    uint32_t sectorShift;
};
constexpr TCompoundVersion CompoundVersions[] = {{3, 9}, {4, 12}};

// 100-nanosecond intervals between 1 January 1601 and 1 January 1970.
constexpr uint64_t FileTimeUnixEpoch = 116444736000000000ULL;

template <typename T>
T ReadLe(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

[[noreturn]] void Damaged(const QString& detail)
{
    throw ECompoundFileError(QStringLiteral("The compound file is damaged: %1.").arg(detail));
}

std::vector<uint32_t> SectorEntries(const QByteArray& sector)
{
    std::vector<uint32_t> entries(static_cast<size_t>(sector.size()) / 4);
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i] = ReadLe<uint32_t>(sector, static_cast<qsizetype>(i * 4));
    return entries;
}

TCompoundDirEntry ParseEntry(const QByteArray& bytes, qsizetype offset)
{
    TCompoundDirEntry entry;
    const uint8_t type = static_cast<uint8_t>(bytes[offset + DirObjectType]);
    if (type != cetUnused && type != cetStorage && type != cetStream && type != cetRoot)
        Damaged(QStringLiteral("a directory entry has the unknown type %1").arg(type));
    entry.type = static_cast<TCompoundEntryType>(type);
    if (entry.type == cetUnused)
        return entry;
    const uint16_t nameBytes = ReadLe<uint16_t>(bytes, offset + DirNameLength);
    if (nameBytes < 2 || nameBytes > MaxNameBytes || nameBytes % 2 != 0)
        Damaged(QStringLiteral("a directory entry has a name length of %1 bytes").arg(nameBytes));
    const qsizetype nameUnits = nameBytes / 2 - 1; // the stored length counts the terminating zero
    entry.name.resize(nameUnits);
    for (qsizetype i = 0; i < nameUnits; ++i)
        entry.name[i] = QChar(ReadLe<uint16_t>(bytes, offset + 2 * i));
    entry.leftSibling = ReadLe<uint32_t>(bytes, offset + DirLeftSibling);
    entry.rightSibling = ReadLe<uint32_t>(bytes, offset + DirRightSibling);
    entry.child = ReadLe<uint32_t>(bytes, offset + DirChild);
    entry.createdTime = ReadLe<uint64_t>(bytes, offset + DirCreatedTime);
    entry.modifiedTime = ReadLe<uint64_t>(bytes, offset + DirModifiedTime);
    entry.startSector = ReadLe<uint32_t>(bytes, offset + DirStartSector);
    entry.size = ReadLe<uint64_t>(bytes, offset + DirStreamSize);
    return entry;
}

QDateTime LocalTimeOf(uint64_t fileTime)
{
    if (fileTime == 0)
        return {};
    const qint64 msecsSinceUnixEpoch =
        static_cast<qint64>(fileTime / 10000) - qint64(FileTimeUnixEpoch / 10000);
    return QDateTime::fromMSecsSinceEpoch(msecsSinceUnixEpoch, QTimeZone::utc()).toLocalTime();
}

uint64_t CeilDiv(uint64_t value, uint64_t divisor)
{
    return value / divisor + (value % divisor != 0 ? 1 : 0);
}

QByteArray ReadFileStart(const QString& fileName, qint64 count)
{
    if (!QFileInfo(fileName).isFile())
        return {};
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(count);
}

} // namespace

// ---- Reader ----------------------------------------------------------------------------------------

DorvCompoundFileReader::DorvCompoundFileReader(std::unique_ptr<QIODevice> device) : device_(std::move(device))
{
    if (!device_ || !device_->isOpen() || !device_->isReadable() || device_->isSequential())
        throw ECompoundFileError(QStringLiteral("The file cannot be read as a compound file."));
    fileSize_ = device_->size();
    readStructure();
}

DorvCompoundFileReader::~DorvCompoundFileReader() = default;

void DorvCompoundFileReader::readStructure()
{
    if (fileSize_ < HeaderSize || !IsCompoundFileSignature(readAt(0, sizeof(Signature))))
        throw ECompoundFileError(QStringLiteral("The file is not a compound file."));
    const QByteArray header = readAt(0, HeaderSize);
    if (ReadLe<uint16_t>(header, HdrByteOrder) != ByteOrderMark)
        Damaged(QStringLiteral("the header has no valid byte order mark"));
    majorVersion_ = ReadLe<uint16_t>(header, HdrMajorVersion);
    sectorShift_ = ReadLe<uint16_t>(header, HdrSectorShift);
    const auto version = std::find_if(
        std::begin(CompoundVersions), std::end(CompoundVersions), [this](const TCompoundVersion& known) {
            return known.majorVersion == majorVersion_ && known.sectorShift == sectorShift_;
        });
    if (version == std::end(CompoundVersions))
        throw ECompoundFileError(QStringLiteral("The compound file has the unsupported version %1 with "
                                                "sector shift %2.")
                                     .arg(majorVersion_)
                                     .arg(sectorShift_));
    if (ReadLe<uint16_t>(header, HdrMiniSectorShift) != MiniSectorShift ||
        ReadLe<uint32_t>(header, HdrMiniStreamCutoff) != MiniStreamCutoff)
        Damaged(QStringLiteral("the header gives an unsupported mini sector size or cutoff"));
    sectorSize_ = 1u << sectorShift_;
    // The header takes the whole first sector; a partial last sector still counts, so that a file
    // cut after its last used byte can be read as far as it goes.
    const uint64_t afterHeader = fileSize_ > sectorSize_ ? uint64_t(fileSize_) - sectorSize_ : 0;
    sectorCount_ =
        static_cast<uint32_t>(std::min<uint64_t>(CeilDiv(afterHeader, sectorSize_), MaxRegularSector + 1ULL));

    loadFat(header);
    loadDirectory(ReadLe<uint32_t>(header, HdrFirstDirectorySector));
    checkTree();
    loadMiniStream(ReadLe<uint32_t>(header, HdrFirstMiniFatSector));
}

void DorvCompoundFileReader::loadFat(const QByteArray& header)
{
    const uint32_t fatSectorCount = ReadLe<uint32_t>(header, HdrFatSectorCount);
    if (fatSectorCount == 0 || fatSectorCount > sectorCount_)
        Damaged(QStringLiteral("the header gives %1 allocation table sectors").arg(fatSectorCount));
    std::vector<uint32_t> fatSectors;
    fatSectors.reserve(fatSectorCount);
    for (uint32_t i = 0; i < std::min(fatSectorCount, HeaderDifatEntries); ++i)
        fatSectors.push_back(ReadLe<uint32_t>(header, HdrDifat + 4 * i));

    // The rest of the list is in a chain of DIFAT sectors, each ending with the number of the next.
    std::vector<bool> seen(sectorCount_, false);
    uint32_t difatSector = ReadLe<uint32_t>(header, HdrFirstDifatSector);
    while (fatSectors.size() < fatSectorCount) {
        if (difatSector >= sectorCount_)
            Damaged(QStringLiteral("the list of allocation table sectors ends early"));
        if (seen[difatSector])
            Damaged(QStringLiteral("the list of allocation table sectors runs in a loop"));
        seen[difatSector] = true;
        const std::vector<uint32_t> entries = SectorEntries(readSector(difatSector, sectorSize_));
        for (size_t i = 0; i + 1 < entries.size() && fatSectors.size() < fatSectorCount; ++i)
            fatSectors.push_back(entries[i]);
        difatSector = entries.back();
    }

    fat_.reserve(size_t(fatSectorCount) * (sectorSize_ / 4));
    for (const uint32_t sector : fatSectors) {
        const std::vector<uint32_t> entries = SectorEntries(readSector(sector, sectorSize_));
        fat_.insert(fat_.end(), entries.begin(), entries.end());
    }
}

void DorvCompoundFileReader::loadDirectory(uint32_t firstDirectorySector)
{
    const std::vector<uint32_t> chain = fatChain(firstDirectorySector, UINT64_MAX, "directory");
    if (chain.empty())
        Damaged(QStringLiteral("the directory is empty"));
    const uint32_t entriesPerSector = sectorSize_ / DirectoryEntrySize;
    for (const uint32_t sector : chain) {
        const QByteArray bytes = readSector(sector, sectorSize_);
        for (uint32_t i = 0; i < entriesPerSector; ++i)
            entries_.push_back(ParseEntry(bytes, qsizetype(i) * DirectoryEntrySize));
    }
    // Version 3 writers were allowed to leave garbage in the upper half of a size; the format says to
    // ignore it, as such streams cannot exceed 2 GB anyway.
    if (majorVersion_ == 3) {
        for (TCompoundDirEntry& entry : entries_)
            entry.size &= 0xFFFFFFFFULL;
    }
    if (entries_.front().type != cetRoot)
        Damaged(QStringLiteral("the directory does not start with the root entry"));
}

// Walks the tree of every storage from the root, so that later lookups can trust its links: every link
// points at an existing entry, no entry is reached twice (which also rules out loops) and storages
// nest no deeper than MaxStorageDepth.
void DorvCompoundFileReader::checkTree()
{
    children_.assign(entries_.size(), {});
    std::vector<bool> used(entries_.size(), false);
    used[RootEntryId] = true;
    std::vector<uint32_t> level{RootEntryId};
    for (int depth = 0; !level.empty(); ++depth) {
        if (depth > MaxStorageDepth)
            Damaged(QStringLiteral("storages are nested deeper than %1 levels").arg(MaxStorageDepth));
        std::vector<uint32_t> next;
        for (const uint32_t storage : level)
            collectChildren(storage, used, next);
        level = std::move(next);
    }
}

// In-order walk of one storage's tree of children with an explicit stack (a damaged tree may be a long
// one-sided chain).
void DorvCompoundFileReader::collectChildren(uint32_t storageId, std::vector<bool>& used,
                                             std::vector<uint32_t>& storages)
{
    std::vector<uint32_t> pending;
    uint32_t node = entries_[storageId].child;
    while (node != NoStream || !pending.empty()) {
        while (node != NoStream) {
            if (node >= entries_.size())
                Damaged(QStringLiteral("a directory link points past the directory"));
            if (used[node])
                Damaged(QStringLiteral("a directory entry is reached twice"));
            const TCompoundEntryType type = entries_[node].type;
            if (type != cetStorage && type != cetStream)
                Damaged(QStringLiteral("a directory link points at an unused entry"));
            used[node] = true;
            pending.push_back(node);
            node = entries_[node].leftSibling;
        }
        node = pending.back();
        pending.pop_back();
        children_[storageId].push_back(node);
        if (entries_[node].type == cetStorage)
            storages.push_back(node);
        node = entries_[node].rightSibling;
    }
}

void DorvCompoundFileReader::loadMiniStream(uint32_t firstMiniFatSector)
{
    const TCompoundDirEntry& root = entries_[RootEntryId];
    miniStreamSize_ = root.size;
    const uint64_t sectorsWanted = CeilDiv(miniStreamSize_, sectorSize_);
    miniStreamSectors_ = fatChain(root.startSector, sectorsWanted, "mini stream");
    if (miniStreamSectors_.size() != sectorsWanted)
        Damaged(QStringLiteral("the mini stream is shorter than its size"));
    for (const uint32_t sector : fatChain(firstMiniFatSector, UINT64_MAX, "mini allocation table")) {
        const std::vector<uint32_t> entries = SectorEntries(readSector(sector, sectorSize_));
        miniFat_.insert(miniFat_.end(), entries.begin(), entries.end());
    }
}

QByteArray DorvCompoundFileReader::readAt(qint64 offset, qint64 count) const
{
    if (offset < 0 || count < 0 || offset > fileSize_ - count || !device_->seek(offset))
        throw ECompoundFileError(QStringLiteral("The compound file is truncated."));
    QByteArray bytes = device_->read(count);
    if (bytes.size() != count)
        throw ECompoundFileError(QStringLiteral("The compound file is truncated."));
    return bytes;
}

// The first `count` bytes of a sector; sector n starts after the header sector.
QByteArray DorvCompoundFileReader::readSector(uint32_t sector, uint32_t count) const
{
    if (sector >= sectorCount_)
        Damaged(QStringLiteral("sector %1 lies beyond the end of the file").arg(sector));
    return readAt((qint64(sector) + 1) << sectorShift_, count);
}

// The sectors of a chain in `table` from `start`, at most `wanted` of them; `validCount` is the number of
// sectors the chain may name. A chain cannot hold more sectors than that without naming one twice, so
// a longer one runs in a loop.
std::vector<uint32_t> DorvCompoundFileReader::followChain(uint32_t start, const std::vector<uint32_t>& table,
                                                          uint64_t validCount, uint64_t wanted,
                                                          const char* what) const
{
    validCount = std::min<uint64_t>(validCount, table.size());
    std::vector<uint32_t> chain;
    for (uint32_t sector = start; sector != EndOfChain && chain.size() < wanted; sector = table[sector]) {
        if (sector >= validCount)
            Damaged(
                QStringLiteral("the %1 chain leaves its allocation table").arg(QString::fromLatin1(what)));
        if (chain.size() >= validCount)
            Damaged(QStringLiteral("the %1 chain runs in a loop").arg(QString::fromLatin1(what)));
        chain.push_back(sector);
    }
    return chain;
}

std::vector<uint32_t> DorvCompoundFileReader::fatChain(uint32_t start, uint64_t wanted,
                                                       const char* what) const
{
    return followChain(start, fat_, sectorCount_, wanted, what);
}

uint32_t DorvCompoundFileReader::FindChild(uint32_t storageId, const QString& name) const
{
    // checkTree has shown the links below a storage to form a tree, so this walk ends.
    uint32_t node = entries_.at(storageId).child;
    while (node != NoStream) {
        const int order = CompareEntryNames(name, entries_[node].name);
        if (order == 0)
            return node;
        node = order < 0 ? entries_[node].leftSibling : entries_[node].rightSibling;
    }
    return NoEntry;
}

QByteArray DorvCompoundFileReader::ReadStream(uint32_t streamId) const
{
    const TCompoundDirEntry& entry = entries_.at(streamId);
    if (entry.type != cetStream)
        throw ECompoundFileError(QStringLiteral("The element \"%1\" is not a stream.").arg(entry.name));
    const uint64_t size = entry.size;
    if (size == 0)
        return {};
    return size < MiniStreamCutoff ? readMiniStream(entry, size) : readRegularStream(entry, size);
}

QByteArray DorvCompoundFileReader::readRegularStream(const TCompoundDirEntry& entry, uint64_t size) const
{
    // Checked before the chain is followed, so that a damaged size cannot ask for a huge buffer.
    if (size > uint64_t(sectorCount_) * sectorSize_)
        Damaged(QStringLiteral("the stream \"%1\" is larger than the file").arg(entry.name));
    const uint64_t sectorsWanted = CeilDiv(size, sectorSize_);
    const std::vector<uint32_t> chain = fatChain(entry.startSector, sectorsWanted, "stream");
    if (chain.size() != sectorsWanted)
        Damaged(QStringLiteral("the stream \"%1\" is shorter than its size").arg(entry.name));
    QByteArray content;
    content.reserve(qsizetype(size));
    uint64_t left = size;
    for (const uint32_t sector : chain) {
        const uint32_t count = static_cast<uint32_t>(std::min<uint64_t>(left, sectorSize_));
        content.append(readSector(sector, count));
        left -= count;
    }
    return content;
}

QByteArray DorvCompoundFileReader::readMiniStream(const TCompoundDirEntry& entry, uint64_t size) const
{
    const uint64_t sectorsWanted = CeilDiv(size, MiniSectorSize);
    const std::vector<uint32_t> chain = followChain(
        entry.startSector, miniFat_, CeilDiv(miniStreamSize_, MiniSectorSize), sectorsWanted, "stream");
    if (chain.size() != sectorsWanted)
        Damaged(QStringLiteral("the stream \"%1\" is shorter than its size").arg(entry.name));
    QByteArray content;
    content.reserve(qsizetype(size));
    uint64_t left = size;
    for (const uint32_t miniSector : chain) {
        const uint32_t count = static_cast<uint32_t>(std::min<uint64_t>(left, MiniSectorSize));
        const uint64_t offset = uint64_t(miniSector) * MiniSectorSize;
        if (offset + count > miniStreamSize_)
            Damaged(QStringLiteral("the stream \"%1\" lies beyond the mini stream").arg(entry.name));
        // A mini sector never crosses a sector boundary, as the sector size is a multiple of it.
        // The mini stream's sectors were checked when its chain was followed.
        const uint32_t sector = miniStreamSectors_[offset / sectorSize_];
        const qint64 offsetInFile = ((qint64(sector) + 1) << sectorShift_) + qint64(offset % sectorSize_);
        content.append(readAt(offsetInFile, count));
        left -= count;
    }
    return content;
}

// ---- Names and signatures --------------------------------------------------------------------------

int CompareEntryNames(const QString& left, const QString& right)
{
    if (left.size() != right.size())
        return left.size() < right.size() ? -1 : 1;
    for (qsizetype i = 0; i < left.size(); ++i) {
        const char32_t leftUpper = QChar::toUpper(char32_t(left[i].unicode()));
        const char32_t rightUpper = QChar::toUpper(char32_t(right[i].unicode()));
        if (leftUpper != rightUpper)
            return leftUpper < rightUpper ? -1 : 1;
    }
    return 0;
}

bool IsCompoundFileSignature(const QByteArray& firstBytes)
{
    return firstBytes.size() >= qsizetype(sizeof(Signature)) &&
           std::memcmp(firstBytes.constData(), Signature, sizeof(Signature)) == 0;
}

bool IsStorageFile(const QString& fileName)
{
    return IsCompoundFileSignature(ReadFileStart(fileName, sizeof(Signature)));
}

bool IsExtendedStorageFile(const QString& fileName)
{
    const QByteArray header = ReadFileStart(fileName, HeaderSize);
    return header.size() == HeaderSize && IsCompoundFileSignature(header) &&
           ReadLe<uint16_t>(header, HdrSectorShift) == 12;
}

QStringList SplitText(const QString& text, QChar separator)
{
    QStringList pieces = text.split(separator);
    if (pieces.last().isEmpty())
        pieces.removeLast();
    return pieces;
}

QString LastPathPart(const QString& path)
{
    const QStringList pieces = SplitText(path, QLatin1Char('\\'));
    return pieces.isEmpty() ? QString() : pieces.last();
}

QString ElementPathName(const TStgObject& owner, const QString& name)
{
    return owner.Owner() ? owner.PathName() + QLatin1Char('\\') + name : owner.PathName() + name;
}

// ---- Streams ---------------------------------------------------------------------------------------

TStrmObject::TStrmObject(TStgObject& owner, uint32_t entryId)
    : owner_(owner), entryId_(entryId), strmName_(owner.Reader().Entry(entryId).name),
      pathName_(ElementPathName(owner, strmName_)), strmSize_(0)
{
    strmSize_ = static_cast<int64_t>(std::min<uint64_t>(owner.Reader().Entry(entryId).size, INT64_MAX));
}

TStgObject* TStrmObject::Root() const
{
    return owner_.Root();
}

QDateTime TStrmObject::CreatedTime() const
{
    return LocalTimeOf(owner_.Reader().Entry(entryId_).createdTime);
}

QDateTime TStrmObject::ModifiedTime() const
{
    return LocalTimeOf(owner_.Reader().Entry(entryId_).modifiedTime);
}

void TStrmObject::Load()
{
    if (loaded_)
        return;
    content_ = owner_.Reader().ReadStream(entryId_);
    loaded_ = true;
}

const QByteArray& TStrmObject::Content()
{
    Load();
    return content_;
}

int64_t TStrmObject::Read(char* buffer, int64_t count)
{
    if (count < 1)
        return 0;
    Load();
    if (position_ >= content_.size())
        return 0;
    const int64_t copied = std::min<int64_t>(count, content_.size() - position_);
    std::memcpy(buffer, content_.constData() + position_, size_t(copied));
    position_ += copied;
    return copied;
}

int64_t TStrmObject::Seek(int32_t offset, TSeekOrigin origin)
{
    const int64_t base = origin == soBeginning ? 0 : origin == soCurrent ? position_ : strmSize_;
    if (base + offset < 0)
        return -1;
    position_ = base + offset;
    return position_;
}

// ---- Storages --------------------------------------------------------------------------------------

TStgObject::TStgObject(const DorvCompoundFileReader& reader, TStgObject* owner, uint32_t entryId)
    : reader_(reader), owner_(owner), entryId_(entryId),
      stgName_(owner ? reader.Entry(entryId).name : QStringLiteral("\\")),
      pathName_(owner ? ElementPathName(*owner, stgName_) : stgName_)
{
    for (const uint32_t child : reader.Children(entryId)) {
        if (reader.Entry(child).type == cetStorage)
            storages_.push_back(std::make_unique<TStgObject>(reader, this, child));
        else
            streams_.push_back(std::make_unique<TStrmObject>(*this, child));
    }
}

TStgObject::~TStgObject() = default;

int32_t TStgObject::StgIndexOf(const QString& name) const
{
    const auto found = std::find_if(storages_.begin(), storages_.end(),
                                    [&name](const auto& storage) { return storage->StgName() == name; });
    return found == storages_.end() ? -1 : static_cast<int32_t>(found - storages_.begin());
}

int32_t TStgObject::StrmIndexOf(const QString& name) const
{
    const auto found = std::find_if(streams_.begin(), streams_.end(),
                                    [&name](const auto& stream) { return stream->StrmName() == name; });
    return found == streams_.end() ? -1 : static_cast<int32_t>(found - streams_.begin());
}

TStgObject* TStgObject::StorageNamed(const QString& name) const
{
    const uint32_t id = reader_.FindChild(entryId_, name);
    const auto found = std::find_if(storages_.begin(), storages_.end(),
                                    [id](const auto& storage) { return storage->EntryId() == id; });
    return found == storages_.end() ? nullptr : found->get();
}

TStrmObject* TStgObject::StreamNamed(const QString& name) const
{
    const uint32_t id = reader_.FindChild(entryId_, name);
    const auto found = std::find_if(streams_.begin(), streams_.end(),
                                    [id](const auto& stream) { return stream->EntryId() == id; });
    return found == streams_.end() ? nullptr : found->get();
}

QDateTime TStgObject::CreatedTime() const
{
    return LocalTimeOf(reader_.Entry(entryId_).createdTime);
}

QDateTime TStgObject::ModifiedTime() const
{
    return LocalTimeOf(reader_.Entry(entryId_).modifiedTime);
}

// ---- Manager ---------------------------------------------------------------------------------------

namespace {
const QString SameStreamNameExists = QStringLiteral("Same stream name exists.");
const QString RootHasNoParent = QStringLiteral("Root has no parent storage.");
const QString ExtendedStorageRefused =
    QStringLiteral("Can not use extended storage file by this OS or options.");
} // namespace

TStgManager::TStgManager() = default;

TStgManager::~TStgManager()
{
    CloseRoot();
}

bool TStgManager::fail(const QString& text)
{
    errorText_ = text;
    return false;
}

QString TStgManager::CurrentStorageName() const
{
    return currentStorage_ ? currentStorage_->PathName() : QString();
}

QString TStgManager::CurrentStreamName() const
{
    return currentStream_ ? currentStream_->PathName() : QString();
}

int64_t TStgManager::CurrentStreamSize() const
{
    return currentStream_ ? currentStream_->StrmSize() : 0;
}

bool TStgManager::OpenRoot(const QString& fileName)
{
    CloseRoot();
    errorText_.clear();
    if (fileName.isEmpty())
        return fail(QStringLiteral("No file name was given."));
    if (!QFileInfo(fileName).isFile())
        return fail(QStringLiteral("The file \"%1\" does not exist.").arg(fileName));
    auto file = std::make_unique<QFile>(fileName);
    if (!file->open(QIODevice::ReadOnly))
        return fail(
            QStringLiteral("The file \"%1\" cannot be opened: %2").arg(fileName, file->errorString()));
    try {
        auto reader = std::make_unique<DorvCompoundFileReader>(std::move(file));
        if (reader->SectorSize() != 512 && !UseExStorageFunction)
            return fail(ExtendedStorageRefused);
        reader_ = std::move(reader);
        rootStorage_ = std::make_unique<TStgObject>(*reader_, nullptr, DorvCompoundFileReader::RootEntryId);
    } catch (const ECompoundFileError& error) {
        reader_.reset();
        return fail(error.message());
    }
    fileName_ = fileName;
    currentStorage_ = rootStorage_.get();
    return true;
}

void TStgManager::CloseRoot()
{
    currentStream_ = nullptr;
    currentStorage_ = nullptr;
    rootStorage_.reset();
    reader_.reset();
    fileName_.clear();
}

// The stream `path` leads to from the current storage, with `storage` set to the storage holding it;
// none (with ErrorText) when the path does not lead to an existing stream.
TStrmObject* TStgManager::walkToStream(const QString& path, TStgObject*& storage)
{
    const QStringList pieces = SplitText(path, QLatin1Char('\\'));
    if (pieces.isEmpty()) {
        fail(QStringLiteral("The stream path \"%1\" names no stream.").arg(path));
        return nullptr;
    }
    storage = currentStorage_;
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
        const QString& piece = pieces[i];
        if (storage->StreamNamed(piece)) {
            fail(SameStreamNameExists);
            return nullptr;
        }
        if (piece.isEmpty()) {
            storage = storage->Root();
        } else if (piece == QLatin1String("..")) {
            if (!storage->Owner()) {
                fail(RootHasNoParent);
                return nullptr;
            }
            storage = storage->Owner();
        } else if (TStgObject* child = storage->StorageNamed(piece)) {
            storage = child;
        } else {
            fail(QStringLiteral("The storage \"%1\" does not exist.").arg(ElementPathName(*storage, piece)));
            return nullptr;
        }
    }
    const QString& name = pieces.last();
    if (storage->StorageNamed(name)) {
        fail(SameStreamNameExists);
        return nullptr;
    }
    TStrmObject* stream = storage->StreamNamed(name);
    if (!stream)
        fail(QStringLiteral("The stream \"%1\" does not exist.").arg(ElementPathName(*storage, name)));
    return stream;
}

bool TStgManager::OpenStream(const QString& path)
{
    errorText_.clear();
    if (path.isEmpty() || path == QLatin1String("..") || path == QLatin1String("\\"))
        return fail(QStringLiteral("The stream path \"%1\" names no stream.").arg(path));
    if (!rootStorage_)
        return fail(QStringLiteral("No compound file is open."));
    TStgObject* storage = nullptr;
    TStrmObject* stream = walkToStream(path, storage);
    if (!stream)
        return false;
    try {
        stream->Load();
    } catch (const ECompoundFileError& error) {
        return fail(error.message());
    }
    if (currentStream_)
        currentStream_->Seek(0, soBeginning);
    stream->Seek(0, soBeginning);
    currentStorage_ = storage;
    currentStream_ = stream;
    return true;
}

void TStgManager::CloseStream()
{
    if (!currentStream_)
        return;
    currentStream_->Seek(0, soBeginning);
    currentStream_ = nullptr;
}
