#include "platform/component_stream.h"

#include "base/dorv_exception.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Windows-1252 at 0x80 to 0x9F; every other byte is the code point of the same number. The five bytes
// the code page leaves undefined keep their own number, as the Windows conversion does.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString FromWindows1252(const char* bytes, qsizetype count)
{
    QString text(count, Qt::Uninitialized);
    for (qsizetype i = 0; i < count; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text[i] = QChar(byte >= 0x80 && byte <= 0x9F ? Windows1252High[byte - 0x80] : char16_t{byte});
    }
    return text;
}

constexpr int ExtendedExponentBias = 16383;
constexpr uint16_t ExtendedExponentMask = 0x7FFF;

} // namespace

void DoubleToExtended80(double value, unsigned char bytes[10])
{
    uint64_t significand = 0;
    uint16_t signAndExponent = std::signbit(value) ? 0x8000 : 0;
    if (std::isnan(value)) {
        significand = 0xC000000000000000ULL;
        signAndExponent |= ExtendedExponentMask;
    } else if (std::isinf(value)) {
        significand = 0x8000000000000000ULL;
        signAndExponent |= ExtendedExponentMask;
    } else if (value != 0) {
        // |value| = fraction * 2^exponent with fraction in [0.5, 1): the 64-bit significand is
        // fraction * 2^64, whose top bit is the explicit integer bit.
        int exponent = 0;
        const double fraction = std::frexp(std::fabs(value), &exponent);
        significand = static_cast<uint64_t>(std::ldexp(fraction, 64));
        signAndExponent |= static_cast<uint16_t>(exponent - 1 + ExtendedExponentBias);
    }
    qToLittleEndian(significand, bytes);
    qToLittleEndian(signAndExponent, bytes + 8);
}

double Extended80ToDouble(const unsigned char bytes[10])
{
    const auto significand = qFromLittleEndian<uint64_t>(bytes);
    const auto signAndExponent = qFromLittleEndian<uint16_t>(bytes + 8);
    const int exponent = signAndExponent & ExtendedExponentMask;
    const double sign = (signAndExponent & 0x8000) != 0 ? -1.0 : 1.0;
    if (exponent == ExtendedExponentMask) {
        const bool infinite = (significand << 1) == 0;
        return infinite ? sign * std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::quiet_NaN();
    }
    // value = significand * 2^(exponent - bias - 63); the significand rounds to the nearest double.
    return sign * std::ldexp(static_cast<double>(significand), exponent - ExtendedExponentBias - 63);
}

// --- Reader ---

const char* TComponentStreamReader::Take(qint64 count)
{
    if (count < 0 || count > data_.size() - position_) {
        throw EReadError(
            QStringLiteral("Stream read error: the data ends inside a value at byte %1").arg(position_));
    }
    const char* start = data_.constData() + position_;
    position_ += static_cast<qsizetype>(count);
    return start;
}

template <class T>
T TComponentStreamReader::TakeLittleEndian()
{
    return qFromLittleEndian<T>(Take(sizeof(T)));
}

uint8_t TComponentStreamReader::ReadTag()
{
    return TakeLittleEndian<uint8_t>();
}

void TComponentStreamReader::WrongKind(uint8_t tag, const char* expected)
{
    throw EReadError(QStringLiteral("Invalid property value: a value of kind %1 where %2 was expected")
                         .arg(tag)
                         .arg(QLatin1StringView(expected)));
}

int32_t TComponentStreamReader::ReadInteger()
{
    const uint8_t tag = ReadTag();
    switch (tag) {
    case vaInt8:
        return TakeLittleEndian<int8_t>();
    case vaInt16:
        return TakeLittleEndian<int16_t>();
    case vaInt32:
        return TakeLittleEndian<int32_t>();
    default:
        WrongKind(tag, "an integer");
    }
}

double TComponentStreamReader::ReadFloat()
{
    const uint8_t tag = ReadTag();
    switch (tag) {
    case vaExtended:
        return Extended80ToDouble(reinterpret_cast<const unsigned char*>(Take(10)));
    case vaDouble:
        return TakeLittleEndian<double>();
    case vaInt8:
        return TakeLittleEndian<int8_t>();
    case vaInt16:
        return TakeLittleEndian<int16_t>();
    case vaInt32:
        return TakeLittleEndian<int32_t>();
    case vaInt64:
        return static_cast<double>(TakeLittleEndian<int64_t>());
    default:
        WrongKind(tag, "a float");
    }
}

bool TComponentStreamReader::ReadBoolean()
{
    const uint8_t tag = ReadTag();
    if (tag != vaTrue && tag != vaFalse) {
        WrongKind(tag, "a Boolean");
    }
    return tag == vaTrue;
}

QString TComponentStreamReader::ReadString()
{
    const uint8_t tag = ReadTag();
    switch (tag) {
    case vaString: {
        const uint8_t length = TakeLittleEndian<uint8_t>();
        return FromWindows1252(Take(length), length);
    }
    case vaLString: {
        const int32_t length = TakeLittleEndian<int32_t>();
        return FromWindows1252(Take(length), length);
    }
    case vaUTF8String: {
        const int32_t length = TakeLittleEndian<int32_t>();
        return QString::fromUtf8(Take(length), length);
    }
    case vaWString: {
        const int32_t units = TakeLittleEndian<int32_t>();
        const char* bytes = Take(qint64{units} * 2);
        QString text(units, Qt::Uninitialized);
        for (int32_t i = 0; i < units; ++i) {
            text[i] = QChar(qFromLittleEndian<uint16_t>(bytes + 2 * qsizetype{i}));
        }
        return text;
    }
    default:
        WrongKind(tag, "a text");
    }
}

void TComponentStreamReader::Read(void* buffer, qsizetype count)
{
    std::memcpy(buffer, Take(count), static_cast<size_t>(count));
}

// --- Writer ---

template <class T>
void TComponentStreamWriter::PutLittleEndian(T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    data_.append(bytes, sizeof(T));
}

void TComponentStreamWriter::WriteInteger(int32_t value)
{
    if (value >= std::numeric_limits<int8_t>::min() && value <= std::numeric_limits<int8_t>::max()) {
        PutLittleEndian(uint8_t{vaInt8});
        PutLittleEndian(static_cast<int8_t>(value));
    } else if (value >= std::numeric_limits<int16_t>::min() && value <= std::numeric_limits<int16_t>::max()) {
        PutLittleEndian(uint8_t{vaInt16});
        PutLittleEndian(static_cast<int16_t>(value));
    } else {
        PutLittleEndian(uint8_t{vaInt32});
        PutLittleEndian(value);
    }
}

void TComponentStreamWriter::WriteFloat(double value)
{
    unsigned char bytes[10];
    DoubleToExtended80(value, bytes);
    PutLittleEndian(uint8_t{vaExtended});
    Write(bytes, sizeof bytes);
}

void TComponentStreamWriter::WriteBoolean(bool value)
{
    PutLittleEndian(uint8_t{value ? vaTrue : vaFalse});
}

void TComponentStreamWriter::WriteString(const QString& value)
{
    const QByteArray utf8 = value.toUtf8();
    if (utf8.size() < value.size() * 2) {
        const bool ascii = std::all_of(utf8.begin(), utf8.end(), [](char c) { return (c & 0x80) == 0; });
        if (!ascii) {
            PutLittleEndian(uint8_t{vaUTF8String});
            PutLittleEndian(static_cast<int32_t>(utf8.size()));
        } else if (utf8.size() > 255) {
            PutLittleEndian(uint8_t{vaLString});
            PutLittleEndian(static_cast<int32_t>(utf8.size()));
        } else {
            PutLittleEndian(uint8_t{vaString});
            PutLittleEndian(static_cast<uint8_t>(utf8.size()));
        }
        data_.append(utf8);
        return;
    }
    PutLittleEndian(uint8_t{vaWString});
    PutLittleEndian(static_cast<int32_t>(value.size()));
    for (const QChar unit : value) {
        PutLittleEndian(static_cast<uint16_t>(unit.unicode()));
    }
}

void TComponentStreamWriter::Write(const void* buffer, qsizetype count)
{
    data_.append(static_cast<const char*>(buffer), count);
}
