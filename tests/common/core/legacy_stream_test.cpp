#include <gtest/gtest.h>

#include "base/dorv_exception.h"
#include "common/core/legacy_stream.h"

namespace {

// The load-variable names as the older files spell them, worked out independently of the table: the
// value names in upper case, and the spare entry 69, which cannot be typed.
QString TableVariableName(int index)
{
    if (index == Zspare11) {
        return QStringLiteral("&Zspare1");
    }
    return EnumName(static_cast<Variables>(index)).toUpper();
}

QByteArray Bytes(std::initializer_list<int> bytes)
{
    QByteArray result;
    for (const int byte : bytes) {
        result.append(static_cast<char>(byte));
    }
    return result;
}

// A text value as the stream holds a short ASCII text: tag 6, the length, the bytes.
QByteArray ShortText(const char* text)
{
    const QByteArray bytes(text);
    return Bytes({0x06, static_cast<int>(bytes.size())}) + bytes;
}

TDrvReader ReaderOf(const QByteArray& bytes)
{
    return TDrvReader(bytes);
}

} // namespace

TEST(LegacyStream, VariablesAreStoredByNameAndReadByExactMatch)
{
    TDrvWriter writer;
    writer.WriteVariable(spc);
    EXPECT_EQ(writer.Data(), ShortText("SPC"));

    for (int index = 0; index < DorvEnumCount<Variables>; ++index) {
        TDrvWriter each;
        each.WriteVariable(static_cast<Variables>(index));
        TDrvReader reader = ReaderOf(each.Data());
        EXPECT_EQ(reader.ReadVariable(), index) << TableVariableName(index).toStdString();
        EXPECT_TRUE(reader.AtEnd());
    }

    struct Case
    {
        QByteArray bytes;
        Variables expected;
    };
    const Case cases[] = {
        {ShortText("WIND"), wind},
        {ShortText("WID"), wid},
        {ShortText("SL3"), sl3},
        {ShortText("XYZ"), sl3},  // unknown
        {ShortText("spn"), sl3},  // the match is exact: no case folding
        {ShortText("SPN "), sl3}, // nor trimming
        {ShortText(""), sl3},
        {Bytes({0x12, 0x03, 0, 0, 0, 'O', 0, 'H', 0, 'L', 0}), ohl}, // the same name as UTF-16
    };
    for (const Case& c : cases) {
        TDrvReader reader = ReaderOf(c.bytes);
        EXPECT_EQ(reader.ReadVariable(), c.expected) << c.bytes.toHex().toStdString();
    }
}

TEST(LegacyStream, DimensionUnitsAreTheirTexts)
{
    struct Case
    {
        TDimensionUnits units;
        QByteArray bytes;
    };
    const Case cases[] = {
        {degrees, ShortText("degrees")},
        {mm_, ShortText("mm")},
        {mm_2, ShortText("mm^2")},
        {m, ShortText("m")},
        {m_2, ShortText("m^2")},
        {kPa_, ShortText("kPa")},
        // "kN/m³": 6 UTF-8 bytes with one above 127, so tag 20.
        {kNm3, Bytes({0x14, 0x06, 0, 0, 0, 'k', 'N', '/', 'm', 0xC2, 0xB3})},
        {Factor, ShortText("none")},
    };
    for (const Case& c : cases) {
        TDrvWriter writer;
        writer.WriteDimensionUnits(c.units);
        EXPECT_EQ(writer.Data().toHex(), c.bytes.toHex()) << DimensionUnitsText(c.units).toStdString();
        TDrvReader reader = ReaderOf(c.bytes);
        EXPECT_EQ(reader.ReadDimensionUnits(), c.units);
    }
}

TEST(LegacyStream, UnknownDimensionUnitsReadAsMillimetres)
{
    struct Case
    {
        QByteArray bytes;
        TDimensionUnits expected;
    };
    const Case cases[] = {
        {ShortText("KPA"), mm_}, // not kPa_: the match is exact
        {ShortText("Degrees"), mm_},
        {ShortText(""), mm_},
        {ShortText("furlong"), mm_},
        // An older file wrote "kN/m³" in the single-byte code page: 0xB3 is '³'.
        {Bytes({0x06, 0x05, 'k', 'N', '/', 'm', 0xB3}), kNm3},
    };
    for (const Case& c : cases) {
        TDrvReader reader = ReaderOf(c.bytes);
        EXPECT_EQ(reader.ReadDimensionUnits(), c.expected) << c.bytes.toHex().toStdString();
    }
}

TEST(LegacyStream, LoadUnitsAreTheirTextsAndUnknownOnesReadAsKilopascals)
{
    const TLoadUnits all[] = {kPa, kN, kg_per_m2};
    const char* const texts[] = {"kPa", "kN", "kg/m^2"};
    for (int i = 0; i < 3; ++i) {
        TDrvWriter writer;
        writer.WriteLoadUnits(all[i]);
        EXPECT_EQ(writer.Data(), ShortText(texts[i]));
        TDrvReader reader = ReaderOf(writer.Data());
        EXPECT_EQ(reader.ReadLoadUnits(), all[i]);
    }
    for (const char* unknown : {"KN", "kg/m2", "", "kPa "}) {
        TDrvReader reader = ReaderOf(ShortText(unknown));
        EXPECT_EQ(reader.ReadLoadUnits(), kPa) << unknown;
    }
}

TEST(LegacyStream, OrdinalsThatAreNoValueAreNotWritten)
{
    TDrvWriter writer;
    EXPECT_THROW(writer.WriteVariable(static_cast<Variables>(73)), EDorvException);
    EXPECT_THROW(writer.WriteDimensionUnits(static_cast<TDimensionUnits>(8)), EDorvException);
    EXPECT_THROW(writer.WriteLoadUnits(static_cast<TLoadUnits>(3)), EDorvException);
    EXPECT_TRUE(writer.Data().isEmpty());
    EXPECT_TRUE(DimensionUnitsText(static_cast<TDimensionUnits>(8)).isEmpty());
}

TEST(LegacyStream, DatesAreFloatsInDays)
{
    // 0.5 (noon of 30/12/1899) = 1.0 * 2^-1: extended exponent 16382 = 0x3FFE.
    TDrvWriter writer;
    writer.WriteDateTime(0.5);
    EXPECT_EQ(writer.Data(), Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFE, 0x3F}));

    writer.WriteDateTime(45123.75);
    TDrvReader reader = ReaderOf(writer.Data());
    EXPECT_EQ(reader.ReadDateTime(), 0.5);
    EXPECT_EQ(reader.ReadDateTime(), 45123.75);

    // A double-tagged date (tag 21, 0x40E0000000000000 = 32768.0) reads as well.
    TDrvReader doubleDate = ReaderOf(Bytes({0x15, 0, 0, 0, 0, 0, 0, 0xE0, 0x40}));
    EXPECT_EQ(doubleDate.ReadDateTime(), 32768.0);
}

TEST(LegacyStream, StringListsAreACountAndTheTexts)
{
    QStringList list{QStringLiteral("stale")};
    TDrvReader reader = ReaderOf(Bytes({0x02, 0x02}) + ShortText("A") +
                                 Bytes({0x12, 0x01, 0, 0, 0, 0xE9, 0x00}) + Bytes({0x02, 0x00}));
    reader.ReadStringList(list);
    EXPECT_EQ(list, (QStringList{QStringLiteral("A"), QStringLiteral("\u00e9")}));
    reader.ReadStringList(list);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_TRUE(reader.AtEnd());

    struct Case
    {
        const char* what;
        QByteArray bytes;
    };
    const Case damaged[] = {
        {"negative count", Bytes({0x02, 0xFF})},
        {"fewer texts than counted", Bytes({0x02, 0x03}) + ShortText("A")},
        {"huge count", Bytes({0x04, 0xFF, 0xFF, 0xFF, 0x7F}) + ShortText("A")},
        {"count of another kind", ShortText("2")},
    };
    for (const Case& c : damaged) {
        list = QStringList{QStringLiteral("stale")};
        TDrvReader broken = ReaderOf(c.bytes);
        EXPECT_THROW(broken.ReadStringList(list), EReadError) << c.what;
        EXPECT_FALSE(list.contains(QStringLiteral("stale"))) << c.what;
    }
}

TEST(LegacyStream, CharsColoursAndFontStyles)
{
    // "Timber", "", then the colour 0x00FFFFFF (white) as int32, then the raw style byte 0x0B
    // (bold 1 + italic 2 + strike-out 8), then 255 as int16.
    TDrvReader reader = ReaderOf(ShortText("Timber") + Bytes({0x12, 0, 0, 0, 0}) +
                                 Bytes({0x04, 0xFF, 0xFF, 0xFF, 0x00, 0x0B, 0x03, 0xFF, 0x00}));
    EXPECT_EQ(reader.ReadChar(), u'T');
    EXPECT_EQ(reader.ReadChar(), u' ') << "an empty text reads as a blank";
    EXPECT_EQ(reader.readTColor(), 0x00FFFFFF);
    EXPECT_EQ(reader.ReadFontStyle(), 0x0B);
    EXPECT_EQ(reader.readTColor(), 255);
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_THROW(reader.ReadFontStyle(), EReadError);

    TDrvReader wrongKind = ReaderOf(Bytes({0x02, 0x41}));
    EXPECT_THROW(wrongKind.ReadChar(), EReadError);
}
