#include "common/core/dorv_stream.h"

#include "base/dorv_exception.h"

#include <QtEndian>

#include <bit>
#include <cstring>

void DorvStream::seek(qsizetype position)
{
    if (position < 0 || position > data_.size()) {
        throw EReadError(QStringLiteral("Stream position %1 outside 0..%2").arg(position).arg(data_.size()));
    }
    position_ = position;
}

void DorvStream::clear()
{
    data_.clear();
    position_ = 0;
}

void DorvStream::writeBytes(const void* bytes, qsizetype count)
{
    const qsizetype end = position_ + count;
    if (end > data_.size()) {
        data_.resize(end);
    }
    std::memcpy(data_.data() + position_, bytes, static_cast<size_t>(count));
    position_ = end;
}

void DorvStream::writeZeros(qsizetype count)
{
    const QByteArray zeros(count, '\0');
    writeBytes(zeros.constData(), count);
}

void DorvStream::writeInt32(int32_t value)
{
    const int32_t le = qToLittleEndian(value);
    writeBytes(&le, sizeof le);
}

void DorvStream::writeUInt16(uint16_t value)
{
    const uint16_t le = qToLittleEndian(value);
    writeBytes(&le, sizeof le);
}

void DorvStream::writeUInt8(uint8_t value)
{
    writeBytes(&value, 1);
}

void DorvStream::writeFloat(float value)
{
    writeInt32(std::bit_cast<int32_t>(value));
}

void DorvStream::writeDouble(double value)
{
    const uint64_t le = qToLittleEndian(std::bit_cast<uint64_t>(value));
    writeBytes(&le, sizeof le);
}

void DorvStream::require(qsizetype count) const
{
    if (count < 0 || position_ + count > data_.size()) {
        throw EReadError(QStringLiteral("Read beyond the end of the stream"));
    }
}

void DorvStream::readBytes(void* bytes, qsizetype count)
{
    require(count);
    std::memcpy(bytes, data_.constData() + position_, static_cast<size_t>(count));
    position_ += count;
}

void DorvStream::skip(qsizetype count)
{
    require(count);
    position_ += count;
}

int32_t DorvStream::readInt32()
{
    int32_t le = 0;
    readBytes(&le, sizeof le);
    return qFromLittleEndian(le);
}

uint16_t DorvStream::readUInt16()
{
    uint16_t le = 0;
    readBytes(&le, sizeof le);
    return qFromLittleEndian(le);
}

uint8_t DorvStream::readUInt8()
{
    uint8_t value = 0;
    readBytes(&value, 1);
    return value;
}

float DorvStream::readFloat()
{
    return std::bit_cast<float>(readInt32());
}

double DorvStream::readDouble()
{
    uint64_t le = 0;
    readBytes(&le, sizeof le);
    return std::bit_cast<double>(qFromLittleEndian(le));
}
