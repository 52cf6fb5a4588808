#include <gtest/gtest.h>

#include "base/dorv_exception.h"
#include "common/core/xml_values.h"
#include "common/core/xml_writer.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <limits>

namespace {

QString DecodeUtf16Le(const QByteArray& bytes)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
}

DorvXmlAttributes Attributes(std::initializer_list<std::pair<const char*, QString>> items)
{
    DorvXmlAttributes attributes;
    for (const auto& [name, value] : items) {
        attributes.setAttribute(QString::fromLatin1(name), value);
    }
    return attributes;
}

// A document written into memory, started.
struct MemoryDocument
{
    MemoryDocument()
    {
        buffer.open(QIODevice::WriteOnly);
        writer.StartDocument();
    }
    QBuffer buffer;
    DorvXmlDocumentWriter writer{buffer};
};

} // namespace

TEST(XmlDocumentWriter, WritesTheDocumentLayout)
{
    MemoryDocument document;
    DorvXmlDocumentWriter& writer = document.writer;
    QBuffer& buffer = document.buffer;
    writer.StartElement(QStringLiteral("DorvJobClass"),
                        Attributes({{"VersionNumber", "3064"}, {"Name", "J"}}));
    writer.StartElement(QStringLiteral("ChildClass"), {});
    writer.WriteRecordElement(QStringLiteral("PointData"), Attributes({{"X", "1"}, {"Y", "2.5"}}));
    writer.EndElement(QStringLiteral("ChildClass"));
    writer.StartElement(QStringLiteral("LeafClass"), {});
    writer.EndElement(QStringLiteral("LeafClass"));
    writer.EndElement(QStringLiteral("DorvJobClass"));
    writer.EndDocument();

    const QByteArray bytes = buffer.data();
    ASSERT_GE(bytes.size(), 2);
    EXPECT_EQ(bytes[0], '<') << "no byte-order mark";
    EXPECT_EQ(bytes[1], '\0') << "UTF-16 little-endian";
    EXPECT_EQ(DecodeUtf16Le(bytes), "<?xml version=\"1.0\" encoding=\"UTF-16\" standalone=\"yes\"?>\r\n"
                                    "<DorvJobClass VersionNumber=\"3064\" Name=\"J\">\r\n"
                                    "  <ChildClass>\r\n"
                                    "    <PointData X=\"1\" Y=\"2.5\"/>\r\n"
                                    "  </ChildClass>\r\n"
                                    "  <LeafClass/>\r\n"
                                    "</DorvJobClass>\r\n");
}

TEST(XmlDocumentWriter, KeepsAnyTextWellFormed)
{
    MemoryDocument document;
    DorvXmlDocumentWriter& writer = document.writer;
    QBuffer& buffer = document.buffer;
    // An unescaped markup character, a tab, a bell and a lone surrogate.
    const QString value = QStringLiteral("a&b\tc") + QChar(0x07) + QChar(0xD800) + u'd';
    writer.StartElement(QStringLiteral("E"), Attributes({{"T", value}}));
    writer.EndElement(QStringLiteral("E"));
    writer.EndDocument();
    EXPECT_TRUE(DecodeUtf16Le(buffer.data()).contains(QStringLiteral("<E T=\"a&amp;b&#9;cd\"/>")));
}

// Numbers go into the file as they are; a text in the same place of the writer's reused list, after a
// number, is escaped all the same, and so is an ASCII value holding markup.
TEST(XmlDocumentWriter, OnlyNumbersSkipEscapingInTheReusedList)
{
    struct Case
    {
        void (*set)(DorvXmlAttributes&, const QString&);
        const char* written;
    };
    const Case cases[] = {
        {[](DorvXmlAttributes& a, const QString& n) { a.setReal(n, -1.5e-7); }, "-1.5E-7"},
        {[](DorvXmlAttributes& a, const QString& n) { a.setAttribute(n, QStringLiteral("<a\"&\n")); },
         "&lt;a&quot;&amp;&#10;"},
        {[](DorvXmlAttributes& a, const QString& n) { a.setInteger(n, -2147483647 - 1); }, "-2147483648"},
        {[](DorvXmlAttributes& a, const QString& n) { a.setLatin1(n, "x<y&z\t"); }, "x&lt;y&amp;z&#9;"},
        {[](DorvXmlAttributes& a, const QString& n) { a.setBoolean(n, true); }, "-1"},
        {[](DorvXmlAttributes& a, const QString& n) { a.setLatin1(n, "ldt_Ratio"); }, "ldt_Ratio"},
        {[](DorvXmlAttributes& a, const QString& n) { a.append(n, QStringLiteral("\"")); }, "&quot;"},
        {[](DorvXmlAttributes& a, const QString& n) { a.setReal(n, 450.5); }, "450.5"},
    };
    MemoryDocument document;
    DorvXmlDocumentWriter& writer = document.writer;
    const QString name = QStringLiteral("V");
    QString expected;
    for (const Case& c : cases) {
        DorvXmlAttributes& attributes = writer.ScratchAttributes();
        c.set(attributes, name);
        writer.WriteRecordElement(QStringLiteral("E"), attributes);
        expected += QStringLiteral("<E V=\"%1\"/>\r\n").arg(QLatin1StringView(c.written));
    }
    writer.EndDocument();
    const QString text = DecodeUtf16Le(document.buffer.data());
    EXPECT_EQ(text.mid(text.indexOf(u'\n') + 1), expected);
}

TEST(XmlDocumentWriter, RefusesMismatchedAndOpenElements)
{
    MemoryDocument document;
    DorvXmlDocumentWriter& writer = document.writer;
    writer.StartElement(QStringLiteral("A"), {});
    try {
        writer.EndElement(QStringLiteral("B"));
        FAIL();
    } catch (const EDorvException& e) {
        EXPECT_EQ(e.message(), "Mismatched element: B vs A");
    }
    try {
        writer.EndDocument();
        FAIL();
    } catch (const EDorvException& e) {
        EXPECT_EQ(e.message(), "Open elements at end of document");
    }
}

TEST(XmlDocumentWriter, AFailedSaveLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Job.3DJB"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("previous contents");
    }
    {
        DorvXmlDocumentWriter writer(path);
        writer.StartDocument();
        writer.StartElement(QStringLiteral("A"), {});
        EXPECT_THROW(writer.EndDocument(), EDorvException);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "previous contents");
}

TEST(XmlDocumentWriter, AFolderThatDoesNotExistRaisesAFileCreationError)
{
    QTemporaryDir dir;
    DorvXmlDocumentWriter writer(dir.filePath(QStringLiteral("missing/Job.3DJB")));
    EXPECT_THROW(writer.StartDocument(), EFCreateError);
}

namespace {

// Writes a document many times the writer's buffer: 20,000 records and one value whose references alone
// outgrow the buffer several times over.
void WriteLongDocument(DorvXmlDocumentWriter& writer)
{
    writer.StartDocument();
    writer.StartElement(QStringLiteral("Root"), {});
    for (int i = 0; i < 20000; ++i) {
        writer.WriteRecordElement(QStringLiteral("R"), Attributes({{"N", QString::number(i)}}));
    }
    writer.WriteRecordElement(QStringLiteral("Big"), Attributes({{"V", QString(800000, u'&')}}));
    writer.EndElement(QStringLiteral("Root"));
    writer.EndDocument();
}

} // namespace

// In memory, and in a file, whose parts are written while the next ones are made.
TEST(XmlDocumentWriter, ADocumentManyTimesItsBufferIsWrittenWholeAndInOrder)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    DorvXmlDocumentWriter memoryWriter(buffer);
    WriteLongDocument(memoryWriter);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Long.3DJB"));
    DorvXmlDocumentWriter fileWriter(path);
    WriteLongDocument(fileWriter);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));

    const QByteArray fileBytes = file.readAll();
    for (const QByteArray& bytes : {buffer.data(), fileBytes}) {
        const QString text = DecodeUtf16Le(bytes);
        EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml version=")));
        EXPECT_EQ(text.count(QStringLiteral("<R N=")), 20000);
        EXPECT_TRUE(text.contains(QStringLiteral("  <R N=\"0\"/>\r\n  <R N=\"1\"/>\r\n")));
        EXPECT_TRUE(text.contains(QStringLiteral("  <R N=\"19999\"/>\r\n  <Big V=\"&amp;&amp;")));
        EXPECT_EQ(text.count(QStringLiteral("&amp;")), 800000);
        EXPECT_TRUE(text.endsWith(QStringLiteral("&amp;\"/>\r\n</Root>\r\n")));
    }
    EXPECT_TRUE(fileBytes == buffer.data()) << "the file holds the same bytes";
}

TEST(XmlAttributes, ASecondValueOfANameReplacesTheFirstAmongHundreds)
{
    DorvXmlAttributes attributes;
    for (int i = 0; i < 300; ++i) {
        attributes.setAttribute(QStringLiteral("Field%1").arg(i), QString::number(i));
    }
    // Names of one length that share their first, middle and last letters are still told apart.
    attributes.setAttribute(QStringLiteral("AbcZ"), QStringLiteral("first"));
    attributes.setAttribute(QStringLiteral("AxcZ"), QStringLiteral("second"));
    attributes.setAttribute(QStringLiteral("Field150"), QStringLiteral("again"));
    attributes.setAttribute(QStringLiteral("AbcZ"), QStringLiteral("third"));
    ASSERT_EQ(attributes.count(), 302);
    EXPECT_EQ(attributes.name(150), QStringLiteral("Field150"));
    EXPECT_EQ(attributes.value(150), QStringLiteral("again"));
    EXPECT_EQ(attributes.value(QStringLiteral("AbcZ")), QStringLiteral("third"));
    EXPECT_EQ(attributes.value(QStringLiteral("AxcZ")), QStringLiteral("second"));
    attributes.clear();
    attributes.setAttribute(QStringLiteral("Field150"), QStringLiteral("new"));
    EXPECT_EQ(attributes.count(), 1);
}

// The typed setters make their texts in the list's own room; the file must read exactly as the texts
// XmlRealText, XmlIntegerText and XmlBooleanText give, edge values included.
TEST(XmlAttributes, TypedValuesAreTheTextsOfTheValueForms)
{
    struct RealCase
    {
        double value;
        const char* text;
    };
    const RealCase reals[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {1e-7, "1E-7"},
        {-1e-7, "-1E-7"},
        {123456789.123, "123456789.123"},
        {-123456789.123, "-123456789.123"},
        {1e300, "1E300"},
        {-1e-300, "-1E-300"},
        {1e15, "1E15"},
        {1e14, "100000000000000"},
        {0.0001, "0.0001"},
        {2.5e-308, "2.5E-308"},
        {5e-324, "4.94065645841247E-324"},
        {1.7976931348623157e308, "1.79769313486232E308"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
        {static_cast<float>(0.1), "0.100000001490116"},
    };
    const int32_t integers[] = {0, -1, 7, std::numeric_limits<int32_t>::max(),
                                std::numeric_limits<int32_t>::min()};

    // One list reused, as the writer reuses it: each value overwrites the room of the one before, a
    // longer text after a shorter one, and a shared text added by value is never written over.
    DorvXmlAttributes attributes;
    const QString name = QStringLiteral("Value");
    const QString shared = QStringLiteral("shared");
    for (const RealCase& c : reals) {
        attributes.clear();
        attributes.setAttribute(name, shared);
        attributes.clear();
        attributes.setReal(name, c.value);
        ASSERT_EQ(attributes.count(), 1);
        EXPECT_EQ(attributes.value(0), QLatin1StringView(c.text)) << c.text;
        EXPECT_EQ(attributes.value(0), XmlRealText(c.value)) << c.text;
    }
    EXPECT_EQ(shared, QStringLiteral("shared"));
    for (const int32_t value : integers) {
        attributes.clear();
        attributes.setInteger(name, value);
        EXPECT_EQ(attributes.value(0), XmlIntegerText(value));
        EXPECT_EQ(attributes.value(0), QString::number(value));
    }
    for (const bool value : {true, false}) {
        attributes.clear();
        attributes.setBoolean(name, value);
        EXPECT_EQ(attributes.value(0), XmlBooleanText(value));
    }
    // A typed value replaces a value of the same name, as setAttribute does.
    attributes.clear();
    attributes.setAttribute(name, shared);
    attributes.setAttribute(QStringLiteral("Other"), shared);
    attributes.setLatin1(name, "Enumerated");
    ASSERT_EQ(attributes.count(), 2);
    EXPECT_EQ(attributes.value(name), QStringLiteral("Enumerated"));
    EXPECT_EQ(attributes.value(QStringLiteral("Other")), shared);
    EXPECT_EQ(shared, QStringLiteral("shared"));
}
