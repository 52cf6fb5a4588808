#include "common/core/field_table.h"

#include "common/core/dorv_stream.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace field_table_detail {

namespace {

// Mixes a word into the hash so that every input bit reaches the low bits the table is indexed by.
uint64_t Mix(uint64_t hash, uint64_t word)
{
    uint64_t x = hash ^ word;
    x ^= x >> 32;
    x *= 0xd6e8feb86659fd93ull;
    x ^= x >> 32;
    return x;
}

// A hash of the name taken four characters at a time, with bit 5 of every character set: names that
// SameXmlName finds alike (ASCII letters in either case) hash alike.
size_t FoldedHash(const char16_t* text, qsizetype size)
{
    constexpr uint64_t fold = 0x0020002000200020ull;
    uint64_t hash = static_cast<uint64_t>(size);
    qsizetype i = 0;
    for (; i + 4 <= size; i += 4) {
        uint64_t word = 0;
        std::memcpy(&word, text + i, sizeof word);
        hash = Mix(hash, word | fold);
    }
    const auto rest = static_cast<size_t>(size - i);
    if (rest > 0) {
        uint64_t word = 0;
        std::memcpy(&word, text + i, rest * sizeof(char16_t));
        hash = Mix(hash, word | (fold & ((uint64_t{1} << (16 * rest)) - 1)));
    }
    return static_cast<size_t>(hash);
}

} // namespace

void NameIndex::Build(std::span<const QLatin1StringView> names, std::span<const int> targets)
{
    // At most half full, so that a probe ends soon at an empty slot.
    const size_t size = std::bit_ceil(names.size() * 2 + 1);
    slots_.assign(size, Slot{});
    mask_ = size - 1;
    for (size_t i = 0; i < names.size(); ++i) {
        const QString wide = names[i].toString();
        size_t slot = FoldedHash(reinterpret_cast<const char16_t*>(wide.utf16()), wide.size()) & mask_;
        while (slots_[slot].target >= 0) {
            slot = (slot + 1) & mask_;
        }
        slots_[slot] = {names[i], targets[i]};
    }
}

int NameIndex::Find(const QString& name) const
{
    if (slots_.empty()) {
        return -1;
    }
    for (size_t slot = FoldedHash(reinterpret_cast<const char16_t*>(name.utf16()), name.size()) & mask_;
         slots_[slot].target >= 0; slot = (slot + 1) & mask_) {
        if (SameXmlName(name, slots_[slot].name)) {
            return slots_[slot].target;
        }
    }
    return -1;
}

} // namespace field_table_detail

namespace field_table_detail {

namespace {

template <class T, class Write, class Read>
void MoveBare(DorvStream* stream, bool reads, T& value, int32_t& size, Write write, Read read)
{
    size += static_cast<int32_t>(sizeof(T));
    if (!stream) {
        return;
    }
    if (reads) {
        value = (stream->*read)();
    } else {
        (stream->*write)(value);
    }
}

} // namespace

void BareRecordIo::Int32(int32_t& value)
{
    MoveBare(stream_, reads_, value, size_, &DorvStream::writeInt32, &DorvStream::readInt32);
}

void BareRecordIo::UInt16(uint16_t& value)
{
    MoveBare(stream_, reads_, value, size_, &DorvStream::writeUInt16, &DorvStream::readUInt16);
}

void BareRecordIo::UInt8(uint8_t& value)
{
    MoveBare(stream_, reads_, value, size_, &DorvStream::writeUInt8, &DorvStream::readUInt8);
}

void BareRecordIo::Bool(bool& value)
{
    uint8_t raw = value ? 1 : 0;
    UInt8(raw);
    value = raw != 0;
}

void BareRecordIo::Single(float& value)
{
    MoveBare(stream_, reads_, value, size_, &DorvStream::writeFloat, &DorvStream::readFloat);
}

void BareRecordIo::Double(double& value)
{
    MoveBare(stream_, reads_, value, size_, &DorvStream::writeDouble, &DorvStream::readDouble);
}

void BareRecordIo::Text(QString& value, int width)
{
    // width + 1 code units, the last zero, as in a sized record.
    QString read;
    for (int i = 0; i <= width; ++i) {
        uint16_t unit = !reads_ && i < width && i < value.size() ? value.at(i).unicode() : 0;
        UInt16(unit);
        if (reads_ && unit != 0 && read.size() == i && i < width) {
            read += QChar(unit);
        }
    }
    if (reads_ && stream_) {
        value = read;
    }
}

void BareRecordIo::Bytes(uint8_t* bytes, int count)
{
    size_ += count;
    if (!stream_) {
        return;
    }
    if (reads_) {
        stream_->readBytes(bytes, count);
    } else {
        stream_->writeBytes(bytes, count);
    }
}

} // namespace field_table_detail
