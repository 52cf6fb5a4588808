#pragma once

// Compound files (structured storage): one file holding a tree of storages and streams in the published
// compound file binary format. A data file may be such a file, whose stream "model" holds the XML
// document. The suite only reads them, so this is a reader: a file is opened read-only and shared with
// other programs, nothing is ever written into it, and a missing stream is reported, never created.
//
// Damaged input is expected (cut-off downloads, files from other programs): every sector index, chain
// and size taken from the file is checked before use, and a fault is reported as ECompoundFileError.

#include "base/dorv_exception.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class QIODevice;

// A file that is not a compound file, or whose structure is damaged; the message says which.
class ECompoundFileError : public EDorvException
{
public:
    using EDorvException::EDorvException;
};

// The kinds of directory entries, with the values the file stores.
enum TCompoundEntryType : uint8_t
{
    cetUnused = 0,
    cetStorage = 1,
    cetStream = 2,
    cetRoot = 5
};

// One directory entry as the file holds it.
struct TCompoundDirEntry
{
    QString name;
    TCompoundEntryType type = cetUnused;
    uint32_t leftSibling = 0;
    uint32_t rightSibling = 0;
    uint32_t child = 0;
    uint32_t startSector = 0;
    uint64_t size = 0;
    // 100-nanosecond intervals since 1 January 1601 UTC; 0 when not set.
    uint64_t createdTime = 0;
    uint64_t modifiedTime = 0;
};

// Reads the structure of a compound file from a device open for reading. The constructor checks the
// header, loads the allocation tables (FAT through the header's and the chained DIFAT sectors, mini
// FAT) and checks the directory tree; streams are read on request.
class DorvCompoundFileReader
{
public:
    static constexpr uint32_t RootEntryId = 0;
    static constexpr uint32_t NoEntry = 0xFFFFFFFF;

    // Throws ECompoundFileError when the device does not hold a sound compound file.
    explicit DorvCompoundFileReader(std::unique_ptr<QIODevice> device);
    ~DorvCompoundFileReader();
    DorvCompoundFileReader(const DorvCompoundFileReader&) = delete;
    DorvCompoundFileReader& operator=(const DorvCompoundFileReader&) = delete;

    uint16_t MajorVersion() const { return majorVersion_; }
    // 512 bytes for version 3 files, 4096 for version 4.
    uint32_t SectorSize() const { return sectorSize_; }

    uint32_t EntryCount() const { return static_cast<uint32_t>(entries_.size()); }
    // `id` below EntryCount().
    const TCompoundDirEntry& Entry(uint32_t id) const { return entries_.at(id); }
    // The entries directly inside the storage (or root) `storageId`, in the directory tree's order.
    const std::vector<uint32_t>& Children(uint32_t storageId) const { return children_.at(storageId); }
    // The entry named `name` directly inside the storage `storageId`, found by walking the directory
    // tree with the format's name order; NoEntry when there is none.
    uint32_t FindChild(uint32_t storageId, const QString& name) const;
    // The whole content of the stream `streamId`. Throws ECompoundFileError when its sectors are damaged.
    QByteArray ReadStream(uint32_t streamId) const;

private:
    void readStructure();
    void loadFat(const QByteArray& header);
    void loadDirectory(uint32_t firstDirectorySector);
    void checkTree();
    void collectChildren(uint32_t storageId, std::vector<bool>& used, std::vector<uint32_t>& storages);
    void loadMiniStream(uint32_t firstMiniFatSector);
    QByteArray readAt(qint64 offset, qint64 count) const;
    QByteArray readSector(uint32_t sector, uint32_t count) const;
    std::vector<uint32_t> followChain(uint32_t start, const std::vector<uint32_t>& table, uint64_t validCount,
                                      uint64_t wanted, const char* what) const;
    std::vector<uint32_t> fatChain(uint32_t start, uint64_t wanted, const char* what) const;
    QByteArray readRegularStream(const TCompoundDirEntry& entry, uint64_t size) const;
    QByteArray readMiniStream(const TCompoundDirEntry& entry, uint64_t size) const;

    std::unique_ptr<QIODevice> device_;
    qint64 fileSize_ = 0;
    uint16_t majorVersion_ = 0;
    uint32_t sectorSize_ = 0;
    uint32_t sectorShift_ = 0;
    uint32_t sectorCount_ = 0; // sectors after the header that the file holds, the last maybe partly
    std::vector<uint32_t> fat_;
    std::vector<uint32_t> miniFat_;
    std::vector<uint32_t> miniStreamSectors_;
    uint64_t miniStreamSize_ = 0;
    std::vector<TCompoundDirEntry> entries_;
    std::vector<std::vector<uint32_t>> children_;
};

// The format's order of entry names within one storage: a shorter name comes first; names of the same
// length compare by their upper-case UTF-16 code units. 0 means the same name.
int CompareEntryNames(const QString& left, const QString& right);

// True when `firstBytes` starts with the 8-byte signature of a compound file.
bool IsCompoundFileSignature(const QByteArray& firstBytes);
// True when the named file starts with the compound-file signature (so it is not a plain XML file).
bool IsStorageFile(const QString& fileName);
// True when the named file is a compound file whose header gives 4096-byte sectors.
bool IsExtendedStorageFile(const QString& fileName);

// Cuts `text` at each `separator`: every piece before a separator is kept, also an empty one; the piece
// after the last separator only when it is not empty.
QStringList SplitText(const QString& text, QChar separator);
// The last piece of a backslash-separated path.
QString LastPathPart(const QString& path);

class TStgObject;

enum TSeekOrigin
{
    soBeginning,
    soCurrent,
    soEnd
};

// One stream of an open compound file, read as an ordinary stream. Its content is read from the file
// the first time it is needed.
class TStrmObject
{
public:
    TStrmObject(TStgObject& owner, uint32_t entryId);

    TStgObject* Root() const;
    TStgObject* Owner() const { return &owner_; }
    const QString& StrmName() const { return strmName_; }
    const QString& PathName() const { return pathName_; }
    int64_t StrmSize() const { return strmSize_; }
    uint32_t EntryId() const { return entryId_; }
    // Streams carry no times in the format; these are invalid unless the writer set them.
    QDateTime CreatedTime() const;
    QDateTime ModifiedTime() const;

    // Reads the content from the file when not read yet; throws ECompoundFileError when it is damaged.
    void Load();
    // Copies up to `count` bytes from the current position; 0 when `count` is below 1 or at the end.
    // Throws ECompoundFileError when the content cannot be read.
    int64_t Read(char* buffer, int64_t count);
    // Moves the position; returns the new position, or -1 (position unchanged) for one before the start.
    int64_t Seek(int32_t offset, TSeekOrigin origin);
    int64_t Position() const { return position_; }
    // The whole content, whatever the position. Throws ECompoundFileError when it cannot be read.
    const QByteArray& Content();

private:
    TStgObject& owner_;
    uint32_t entryId_;
    QString strmName_;
    QString pathName_;
    int64_t strmSize_;
    int64_t position_ = 0;
    bool loaded_ = false;
    QByteArray content_;
};

// One storage of an open compound file with every storage and stream below it.
class TStgObject
{
public:
    // Builds the storage `entryId` and, recursively, everything inside it; `owner` is none for the root.
    TStgObject(const DorvCompoundFileReader& reader, TStgObject* owner, uint32_t entryId);
    ~TStgObject();
    TStgObject(const TStgObject&) = delete;
    TStgObject& operator=(const TStgObject&) = delete;

    TStgObject* Root() { return owner_ ? owner_->Root() : this; }
    TStgObject* Owner() const { return owner_; }
    // A single backslash for the root.
    const QString& StgName() const { return stgName_; }
    const QString& PathName() const { return pathName_; }
    uint32_t EntryId() const { return entryId_; }
    const DorvCompoundFileReader& Reader() const { return reader_; }

    int32_t StorageCount() const { return static_cast<int32_t>(storages_.size()); }
    int32_t StreamCount() const { return static_cast<int32_t>(streams_.size()); }
    TStgObject* StgObjs(int32_t index) const { return storages_.at(index).get(); }
    TStrmObject* StrmObjs(int32_t index) const { return streams_.at(index).get(); }
    // The list position of the child storage (stream) named exactly `name`; -1 when there is none.
    int32_t StgIndexOf(const QString& name) const;
    int32_t StrmIndexOf(const QString& name) const;
    // The child storage (stream) of that name as the format compares names (without regard to case);
    // none when there is none.
    TStgObject* StorageNamed(const QString& name) const;
    TStrmObject* StreamNamed(const QString& name) const;

    QDateTime CreatedTime() const;
    QDateTime ModifiedTime() const;

private:
    const DorvCompoundFileReader& reader_;
    TStgObject* owner_;
    uint32_t entryId_;
    QString stgName_;
    QString pathName_;
    std::vector<std::unique_ptr<TStgObject>> storages_;
    std::vector<std::unique_ptr<TStrmObject>> streams_;
};

// The path name of an element named `name` inside `owner`: the owner's path, a backslash (left out
// when the owner is the root, whose path already is one) and the name.
QString ElementPathName(const TStgObject& owner, const QString& name);

// The storage manager through which a compound data file is opened and its streams read. The file is
// held open read-only, shared with other programs, from OpenRoot until CloseRoot.
class TStgManager
{
public:
    TStgManager();
    ~TStgManager();
    TStgManager(const TStgManager&) = delete;
    TStgManager& operator=(const TStgManager&) = delete;

    // Files with 4096-byte sectors are opened only while this is true.
    bool UseExStorageFunction = false;

    const QString& FileName() const { return fileName_; }
    TStgObject* RootStorage() const { return rootStorage_.get(); }
    TStgObject* CurrentStorage() const { return currentStorage_; }
    TStrmObject* CurrentStream() const { return currentStream_; }
    QString CurrentStorageName() const;
    QString CurrentStreamName() const;
    int64_t CurrentStreamSize() const;
    // Why the last OpenRoot or OpenStream returned false; empty after a success.
    const QString& ErrorText() const { return errorText_; }

    // Opens the compound file read-only with its whole tree; false (with ErrorText) when the name is
    // empty, the file is missing or unreadable, is no sound compound file, or has 4096-byte sectors
    // while UseExStorageFunction is false. A missing file is never created.
    bool OpenRoot(const QString& fileName);
    void CloseRoot();
    // Opens the existing stream at `path`, taken from the current storage: pieces separated by
    // backslashes, an empty piece moving to the root and ".." to the owner; names compare as the format
    // does. The stream's content is read, so a damaged stream is found here. False (with ErrorText)
    // when an element is missing (nothing is created), a piece names the wrong kind of element, or the
    // content is damaged; the current storage and stream are then unchanged.
    bool OpenStream(const QString& path);
    void CloseStream();

private:
    bool fail(const QString& text);
    TStrmObject* walkToStream(const QString& path, TStgObject*& storage);

    QString fileName_;
    QString errorText_;
    std::unique_ptr<DorvCompoundFileReader> reader_; // declared before the tree, which refers to it
    std::unique_ptr<TStgObject> rootStorage_;
    TStgObject* currentStorage_ = nullptr;
    TStrmObject* currentStream_ = nullptr;
};
