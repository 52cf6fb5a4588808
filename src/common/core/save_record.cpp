#include "common/core/save_record.h"

#include "base/dorv_exception.h"
#include "common/core/dorv_stream.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

namespace {

// Numeric fields are little-endian in a record; on a big-endian host their bytes are swapped.
void toLittleEndian(unsigned char* bytes, int count)
{
    if constexpr (std::endian::native == std::endian::big) {
        std::reverse(bytes, bytes + count);
    }
}

// Tracks the offset and the largest alignment while the fields go by; the subclasses move the bytes.
class RecordLayout : public DorvRecordIo
{
public:
    RecordLayout() : offset_(sizeof(int32_t)), maxAlign_(sizeof(int32_t)) {}

    int32_t paddedSize() const { return roundUp(offset_, maxAlign_); }

    void Int32(int32_t& value) override { field(&value, sizeof value); }
    void UInt16(uint16_t& value) override { field(&value, sizeof value); }
    void UInt8(uint8_t& value) override { field(&value, sizeof value); }
    void Bool(bool& value) override
    {
        uint8_t raw = value ? 1 : 0;
        field(&raw, 1);
        if (reads()) {
            value = raw != 0;
        }
    }
    void Single(float& value) override { field(&value, sizeof value); }
    void Double(double& value) override { field(&value, sizeof value); }
    void Bytes(uint8_t* bytes, int count) override
    {
        transferBlock(bytes, count);
        offset_ += count;
    }
    void Text(QString& value, int width) override
    {
        align(sizeof(char16_t));
        std::vector<char16_t> units(static_cast<size_t>(width) + 1, u'\0');
        const qsizetype kept = std::min<qsizetype>(value.size(), width);
        std::copy_n(reinterpret_cast<const char16_t*>(value.utf16()), kept, units.begin());
        const int bytes = (width + 1) * static_cast<int>(sizeof(char16_t));
        transferText(units.data(), bytes);
        offset_ += bytes;
        if (reads()) {
            const auto end = std::find(units.begin(), units.end() - 1, u'\0');
            value = QString::fromUtf16(units.data(), end - units.begin());
        }
    }

protected:
    virtual bool reads() const { return false; }
    static int32_t roundUp(int32_t value, int32_t alignment)
    {
        return (value + alignment - 1) / alignment * alignment;
    }

    // Moves `count` bytes of one field between the record and `bytes`; the layout itself moves nothing.
    virtual void transfer(void* /*bytes*/, int /*count*/) {}
    // Texts are moved as little-endian code units.
    // A block of single bytes, moved as it is.
    virtual void transferBlock(uint8_t* /*bytes*/, int /*count*/) {}
    virtual void transferText(char16_t* /*units*/, int /*byteCount*/) {}
    virtual void pad(int /*count*/) {}

    int32_t offset_;

private:
    void align(int alignment)
    {
        const int32_t aligned = roundUp(offset_, alignment);
        pad(aligned - offset_);
        offset_ = aligned;
        maxAlign_ = std::max(maxAlign_, alignment);
    }
    void field(void* bytes, int size)
    {
        align(std::min(size, 8));
        transfer(bytes, size);
        offset_ += size;
    }

    int32_t maxAlign_;
};

// Numbers are moved through the stream's little-endian encoding, one field at a time.
class RecordWriter : public RecordLayout
{
public:
    explicit RecordWriter(DorvStream& stream) : stream_(stream), start_(stream.position())
    {
        stream_.writeInt32(0); // recordSize, patched by finish()
    }
    void finish()
    {
        const int32_t size = paddedSize();
        pad(size - offset_);
        const qsizetype end = stream_.position();
        stream_.seek(start_);
        stream_.writeInt32(size);
        stream_.seek(end);
    }

protected:
    void transfer(void* bytes, int count) override
    {
        unsigned char buffer[8];
        std::memcpy(buffer, bytes, static_cast<size_t>(count));
        toLittleEndian(buffer, count);
        stream_.writeBytes(buffer, count);
    }
    void transferText(char16_t* units, int byteCount) override
    {
        for (int i = 0; i < byteCount / 2; ++i) {
            stream_.writeUInt16(units[i]);
        }
    }
    void transferBlock(uint8_t* bytes, int count) override { stream_.writeBytes(bytes, count); }
    void pad(int count) override { stream_.writeZeros(count); }

private:
    DorvStream& stream_;
    qsizetype start_;
};

class RecordReader : public RecordLayout
{
public:
    explicit RecordReader(DorvStream& stream) : stream_(stream) {}
    void finish() { pad(paddedSize() - offset_); }

protected:
    bool reads() const override { return true; }
    void transfer(void* bytes, int count) override
    {
        unsigned char buffer[8];
        stream_.readBytes(buffer, count);
        toLittleEndian(buffer, count);
        std::memcpy(bytes, buffer, static_cast<size_t>(count));
    }
    void transferText(char16_t* units, int byteCount) override
    {
        for (int i = 0; i < byteCount / 2; ++i) {
            units[i] = stream_.readUInt16();
        }
    }
    void transferBlock(uint8_t* bytes, int count) override { stream_.readBytes(bytes, count); }
    void pad(int count) override { stream_.skip(count); }

private:
    DorvStream& stream_;
};

} // namespace

namespace save_record_detail {

int32_t SizeOf(void (*transfer)(void*, DorvRecordIo&), void* context)
{
    // The bare layout moves no bytes and writes nothing back, so sizing leaves the object as it is.
    RecordLayout layout;
    transfer(context, layout);
    return layout.paddedSize();
}

void Write(DorvStream& stream, void (*transfer)(void*, DorvRecordIo&), void* context)
{
    RecordWriter writer(stream);
    transfer(context, writer);
    writer.finish();
}

void Read(DorvStream& stream, const char* className, void (*transfer)(void*, DorvRecordIo&), void* context)
{
    const int32_t expected = SizeOf(transfer, context);
    const int32_t stored = stream.readInt32();
    if (stored != expected) {
        throw EDBBlobSize(QString::fromLatin1(className));
    }
    RecordReader reader(stream);
    transfer(context, reader);
    reader.finish();
}

} // namespace save_record_detail
