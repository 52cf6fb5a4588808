#include <gtest/gtest.h>

#include "base/dorv_exception.h"
#include "platform/component_stream.h"

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

// Bytes written out by hand from the value-stream layout: tag byte, then the data, little-endian.
QByteArray Bytes(std::initializer_list<int> bytes)
{
    QByteArray result;
    for (const int byte : bytes) {
        result.append(static_cast<char>(byte));
    }
    return result;
}

QByteArray Written(const std::function<void(TComponentStreamWriter&)>& write)
{
    TComponentStreamWriter writer;
    write(writer);
    return writer.Data();
}

} // namespace

TEST(ComponentStream, IntegersTakeTheSmallestTagThatHoldsThem)
{
    struct Case
    {
        int32_t value;
        QByteArray bytes;
    };
    const Case cases[] = {
        {0, Bytes({0x02, 0x00})},
        {127, Bytes({0x02, 0x7F})},
        {-128, Bytes({0x02, 0x80})},
        {128, Bytes({0x03, 0x80, 0x00})},
        {-129, Bytes({0x03, 0x7F, 0xFF})},
        {32767, Bytes({0x03, 0xFF, 0x7F})},
        {-32768, Bytes({0x03, 0x00, 0x80})},
        {32768, Bytes({0x04, 0x00, 0x80, 0x00, 0x00})},
        {-32769, Bytes({0x04, 0xFF, 0x7F, 0xFF, 0xFF})},
        {0x00FFFFFF, Bytes({0x04, 0xFF, 0xFF, 0xFF, 0x00})},
        {std::numeric_limits<int32_t>::min(), Bytes({0x04, 0x00, 0x00, 0x00, 0x80})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Written([&](TComponentStreamWriter& w) { w.WriteInteger(c.value); }).toHex(),
                  c.bytes.toHex())
            << c.value;
        TComponentStreamReader reader(c.bytes);
        EXPECT_EQ(reader.ReadInteger(), c.value);
        EXPECT_TRUE(reader.AtEnd());
    }
}

TEST(ComponentStream, FloatsAreWrittenAsExtendedAndReadFromEveryNumberKind)
{
    // x87 extended: 1.0 = 1.0 * 2^0, biased exponent 16383 = 0x3FFF, significand 0x8000000000000000;
    // -2.5 = -1.25 * 2^1: exponent 0x4000 with the sign bit, significand 1.01b = 0xA000000000000000.
    struct Case
    {
        double value;
        QByteArray bytes;
    };
    const Case written[] = {
        {1.0, Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F})},
        {-2.5, Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0xA0, 0x00, 0xC0})},
        {0.0, Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {std::numeric_limits<double>::infinity(), Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F})},
    };
    for (const Case& c : written) {
        EXPECT_EQ(Written([&](TComponentStreamWriter& w) { w.WriteFloat(c.value); }).toHex(), c.bytes.toHex())
            << c.value;
    }

    const Case read[] = {
        // The x87 form of 0.1: exponent 16379 (1.6 * 2^-4), significand 0xCCCCCCCCCCCCCCCD, whose nearest
        // double is the double 0.1.
        {0.1, Bytes({0x05, 0xCD, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFB, 0x3F})},
        // The largest extended exponent below the special one is far beyond the double range.
        {std::numeric_limits<double>::infinity(), Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFE, 0x7F})},
        {-std::numeric_limits<double>::infinity(), Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0xFF})},
        {0.5, Bytes({0x15, 0, 0, 0, 0, 0, 0, 0xE0, 0x3F})}, // IEEE double 0x3FE0000000000000
        {-3.0, Bytes({0x02, 0xFD})},
        {300.0, Bytes({0x03, 0x2C, 0x01})},
        {70000.0, Bytes({0x04, 0x70, 0x11, 0x01, 0x00})},
        {72057594037927936.0, Bytes({0x13, 0, 0, 0, 0, 0, 0, 0, 0x01})}, // int64 2^56
    };
    for (const Case& c : read) {
        TComponentStreamReader reader(c.bytes);
        EXPECT_EQ(reader.ReadFloat(), c.value) << c.bytes.toHex().toStdString();
        EXPECT_TRUE(reader.AtEnd());
    }

    TComponentStreamReader nan(Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x7F}));
    EXPECT_TRUE(std::isnan(nan.ReadFloat()));
}

TEST(ComponentStream, EveryDoubleSurvivesTheExtendedForm)
{
    const double values[] = {1.0 / 3.0, -1e300,  1.7976931348623157e308, 2.2250738585072014e-308,
                             5e-324,    -1e-310, 45123.5208333333,       -0.0};
    TComponentStreamWriter writer;
    for (const double value : values) {
        writer.WriteFloat(value);
    }
    TComponentStreamReader reader(writer.Data());
    for (const double value : values) {
        const double read = reader.ReadFloat();
        EXPECT_EQ(read, value);
        EXPECT_EQ(std::signbit(read), std::signbit(value));
    }
    EXPECT_TRUE(reader.AtEnd());
}

TEST(ComponentStream, BooleansAreTagsWithoutData)
{
    EXPECT_EQ(Written([](TComponentStreamWriter& w) {
                  w.WriteBoolean(true);
                  w.WriteBoolean(false);
              }),
              Bytes({0x09, 0x08}));
    TComponentStreamReader reader(Bytes({0x08, 0x09}));
    EXPECT_FALSE(reader.ReadBoolean());
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_TRUE(reader.AtEnd());
}

TEST(ComponentStream, TextsTakeTheShorterOfTheirUtf8AndUtf16Forms)
{
    struct Case
    {
        QString text;
        QByteArray bytes;
    };
    const Case cases[] = {
        {QString(), Bytes({0x12, 0, 0, 0, 0})}, // the empty text always as UTF-16
        {QStringLiteral("A"), Bytes({0x06, 0x01, 0x41})},
        {QStringLiteral("kPa"), Bytes({0x06, 0x03, 0x6B, 0x50, 0x61})},
        // 2 UTF-8 bytes are not shorter than 1 UTF-16 code unit of 2 bytes.
        {QStringLiteral("\u00e9"), Bytes({0x12, 0x01, 0, 0, 0, 0xE9, 0x00})},
        // 6 UTF-8 bytes against 10, with a byte above 127.
        {QStringLiteral("kN/m\u00b3"), Bytes({0x14, 0x06, 0, 0, 0, 0x6B, 0x4E, 0x2F, 0x6D, 0xC2, 0xB3})},
        // A CJK character is 3 UTF-8 bytes, one code unit.
        {QStringLiteral("\u6881"), Bytes({0x12, 0x01, 0, 0, 0, 0x81, 0x68})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Written([&](TComponentStreamWriter& w) { w.WriteString(c.text); }).toHex(), c.bytes.toHex())
            << c.text.toStdString();
        TComponentStreamReader reader(c.bytes);
        EXPECT_EQ(reader.ReadString(), c.text);
        EXPECT_TRUE(reader.AtEnd());
    }

    // At 256 ASCII bytes the one-byte length no longer holds the text.
    for (const int length : {255, 256}) {
        const QString text(length, u'a');
        const QByteArray bytes = Written([&](TComponentStreamWriter& w) { w.WriteString(text); });
        const QByteArray head = length == 255 ? Bytes({0x06, 0xFF}) : Bytes({0x0C, 0x00, 0x01, 0x00, 0x00});
        EXPECT_EQ(bytes.left(head.size()).toHex(), head.toHex());
        EXPECT_EQ(bytes.size(), head.size() + length);
        EXPECT_EQ(TComponentStreamReader(bytes).ReadString(), text);
    }
}

TEST(ComponentStream, SingleByteTextsAreWindows1252)
{
    struct Case
    {
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {Bytes({0x06, 0x03, 0x80, 0x41, 0xE9}), QStringLiteral("\u20acA\u00e9")},
        {Bytes({0x0C, 0x03, 0, 0, 0, 0x9C, 0xB3, 0x81}), QStringLiteral("\u0153\u00b3\u0081")},
        {Bytes({0x06, 0x02, 0x96, 0x9F}), QStringLiteral("\u2013\u0178")},
        {Bytes({0x12, 0x02, 0, 0, 0, 0x3D, 0xD8, 0x00, 0xDE}),
         QStringLiteral("\U0001F600")}, // surrogate pair
    };
    for (const Case& c : cases) {
        TComponentStreamReader reader(c.bytes);
        EXPECT_EQ(reader.ReadString(), c.text) << c.bytes.toHex().toStdString();
    }
}

TEST(ComponentStream, RawBytesCarryNoTag)
{
    const unsigned char style = 0x05;
    const QByteArray bytes = Written([&](TComponentStreamWriter& w) {
        w.Write(&style, 1);
        w.WriteInteger(1);
    });
    EXPECT_EQ(bytes, Bytes({0x05, 0x02, 0x01}));
    TComponentStreamReader reader(bytes);
    unsigned char read = 0;
    reader.Read(&read, 1);
    EXPECT_EQ(read, 0x05);
    EXPECT_EQ(reader.ReadInteger(), 1);
    EXPECT_THROW(reader.Read(&read, 1), EReadError);
}

TEST(ComponentStream, DamagedValuesRaiseTheReadError)
{
    using Read = std::function<void(TComponentStreamReader&)>;
    const Read integer = [](TComponentStreamReader& r) { r.ReadInteger(); };
    const Read real = [](TComponentStreamReader& r) { r.ReadFloat(); };
    const Read boolean = [](TComponentStreamReader& r) { r.ReadBoolean(); };
    const Read text = [](TComponentStreamReader& r) { r.ReadString(); };
    struct Case
    {
        const char* what;
        QByteArray bytes;
        Read read;
    };
    const Case cases[] = {
        {"empty stream", QByteArray(), integer},
        {"int8 without its byte", Bytes({0x02}), integer},
        {"int32 cut short", Bytes({0x04, 0x01, 0x02}), integer},
        {"extended cut short", Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF}), real},
        {"double cut short", Bytes({0x15, 0, 0, 0}), real},
        {"text longer than the stream", Bytes({0x06, 0x05, 0x41}), text},
        {"long text length cut short", Bytes({0x0C, 0x01, 0x00}), text},
        {"huge long text", Bytes({0x0C, 0xFF, 0xFF, 0xFF, 0x7F, 0x41}), text},
        {"negative long text", Bytes({0x0C, 0xFF, 0xFF, 0xFF, 0xFF}), text},
        {"negative UTF-8 text", Bytes({0x14, 0x00, 0x00, 0x00, 0x80}), text},
        {"huge UTF-16 text", Bytes({0x12, 0xFF, 0xFF, 0xFF, 0x7F, 0x41, 0x00}), text},
        {"odd UTF-16 tail", Bytes({0x12, 0x02, 0, 0, 0, 0x41, 0x00, 0x42}), text},
        {"text where an integer is expected", Bytes({0x06, 0x00}), integer},
        {"float where an integer is expected", Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}), integer},
        {"int64 where an integer is expected", Bytes({0x13, 0, 0, 0, 0, 0, 0, 0, 0}), integer},
        {"integer where a text is expected", Bytes({0x02, 0x05}), text},
        {"integer where a Boolean is expected", Bytes({0x02, 0x01}), boolean},
        {"text where a float is expected", Bytes({0x06, 0x00}), real},
        {"unknown tag", Bytes({0x63}), integer},
        {"list tag", Bytes({0x01}), text},
    };
    for (const Case& c : cases) {
        TComponentStreamReader reader(c.bytes);
        EXPECT_THROW(c.read(reader), EReadError) << c.what;
    }
}

TEST(ComponentStream, EveryTruncationOfAStreamIsReportedNeverMisread)
{
    TComponentStreamWriter writer;
    writer.WriteInteger(40000);
    writer.WriteString(QStringLiteral("Beam B1"));
    writer.WriteFloat(2.75);
    writer.WriteBoolean(true);
    writer.WriteString(QStringLiteral("kN/m\u00b3"));
    writer.WriteString(QString(300, u'x'));
    const QByteArray whole = writer.Data();

    const auto readAll = [](TComponentStreamReader& reader) {
        EXPECT_EQ(reader.ReadInteger(), 40000);
        EXPECT_EQ(reader.ReadString(), QStringLiteral("Beam B1"));
        EXPECT_EQ(reader.ReadFloat(), 2.75);
        EXPECT_TRUE(reader.ReadBoolean());
        EXPECT_EQ(reader.ReadString(), QStringLiteral("kN/m\u00b3"));
        EXPECT_EQ(reader.ReadString(), QString(300, u'x'));
    };
    for (qsizetype length = 0; length < whole.size(); ++length) {
        TComponentStreamReader reader(whole.left(length));
        EXPECT_THROW(readAll(reader), EReadError) << "cut at " << length;
    }
    TComponentStreamReader reader(whole);
    readAll(reader);
    EXPECT_TRUE(reader.AtEnd());
}
