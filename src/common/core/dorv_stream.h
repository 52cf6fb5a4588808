#pragma once

#include <QByteArray>

#include <cstdint>

// An in-memory byte stream with an explicit little-endian encoding, used for binary snapshots.
// Reading past the end raises EReadError instead of yielding garbage.
class DorvStream
{
public:
    DorvStream() = default;
    explicit DorvStream(QByteArray data) : data_(std::move(data)) {}

    const QByteArray& data() const { return data_; }
    qsizetype size() const { return data_.size(); }
    qsizetype position() const { return position_; }
    void seek(qsizetype position);
    bool atEnd() const { return position_ >= data_.size(); }
    void clear();

    void writeBytes(const void* bytes, qsizetype count);
    void writeZeros(qsizetype count);
    void writeInt32(int32_t value);
    void writeUInt16(uint16_t value);
    void writeUInt8(uint8_t value);
    void writeFloat(float value);
    void writeDouble(double value);

    void readBytes(void* bytes, qsizetype count);
    void skip(qsizetype count);
    int32_t readInt32();
    uint16_t readUInt16();
    uint8_t readUInt8();
    float readFloat();
    double readDouble();

private:
    void require(qsizetype count) const;

    QByteArray data_;
    qsizetype position_ = 0;
};
