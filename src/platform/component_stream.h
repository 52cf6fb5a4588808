#pragma once

// The binary value stream of the platform's component streaming, in which the older data files are
// written: each value is one tag byte naming its kind, followed by its data; multi-byte numbers are
// little-endian.
//
//   tag  kind      data
//    2   integer   1 byte, signed
//    3   integer   2 bytes, signed
//    4   integer   4 bytes, signed
//    5   float     10 bytes, x87 80-bit extended (64-bit significand with explicit integer bit, then
//                  the 15-bit biased exponent and the sign bit)
//    6   text      1-byte length, then that many bytes of the Windows-1252 code page
//    8   Boolean   none (false)
//    9   Boolean   none (true)
//   12   text      4-byte length, then that many bytes of the Windows-1252 code page
//   18   text      4-byte count of UTF-16 code units, then the code units
//   19   integer   8 bytes, signed (read only where a float is expected)
//   20   text      4-byte length, then that many bytes of UTF-8
//   21   float     8 bytes, IEEE double
//
// The reader checks every value against the bytes left: a stream that ends inside a value, a length
// that is negative or runs past the end, or a tag of another kind than the one asked for raises
// EReadError and leaves nothing half read in the caller's hands.

#include <QByteArray>
#include <QString>

#include <cstdint>

// The tags of the value stream that this system reads or writes.
enum TComponentValueType : uint8_t
{
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaExtended = 5,
    vaString = 6,
    vaFalse = 8,
    vaTrue = 9,
    vaLString = 12,
    vaWString = 18,
    vaInt64 = 19,
    vaUTF8String = 20,
    vaDouble = 21,
};

class TComponentStreamReader
{
public:
    explicit TComponentStreamReader(QByteArray data) : data_(std::move(data)) {}
    virtual ~TComponentStreamReader() = default;

    qsizetype Position() const { return position_; }
    bool AtEnd() const { return position_ >= data_.size(); }

    // Tags 2, 3 and 4.
    int32_t ReadInteger();
    // Tags 5 and 21, and the integer tags 2, 3, 4 and 19 converted.
    double ReadFloat();
    // Tags 8 and 9.
    bool ReadBoolean();
    // Tags 6, 12, 18 and 20.
    QString ReadString();
    // `count` raw bytes, without a tag.
    void Read(void* buffer, qsizetype count);

private:
    uint8_t ReadTag();
    // The next `count` bytes, moving past them; raises when fewer are left.
    const char* Take(qint64 count);
    template <class T>
    T TakeLittleEndian();
    [[noreturn]] static void WrongKind(uint8_t tag, const char* expected);

    QByteArray data_;
    qsizetype position_ = 0;
};

class TComponentStreamWriter
{
public:
    virtual ~TComponentStreamWriter() = default;

    const QByteArray& Data() const { return data_; }

    // With the smallest of tags 2, 3 and 4 that holds the value.
    void WriteInteger(int32_t value);
    // With tag 5.
    void WriteFloat(double value);
    // Tag 9 or 8.
    void WriteBoolean(bool value);
    // Encoded to UTF-8 first. When that is shorter than the UTF-16 form: with tag 20 when it holds a
    // byte of 128 or more, else with tag 12 above 255 bytes and tag 6 up to that. Otherwise, and for
    // the empty text, with tag 18 and the UTF-16 code units.
    void WriteString(const QString& value);
    // `count` raw bytes, without a tag.
    void Write(const void* buffer, qsizetype count);

private:
    template <class T>
    void PutLittleEndian(T value);

    QByteArray data_;
};

// The 10 bytes of an x87 80-bit extended value and back. Every double is exact in the extended form;
// an extended value reads as the nearest double (infinite when beyond the double range).
void DoubleToExtended80(double value, unsigned char bytes[10]);
double Extended80ToDouble(const unsigned char bytes[10]);
