#include <gtest/gtest.h>

#include "base/dorv_exception.h"
#include "common/core/xml_writer.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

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

TEST(XmlDocumentWriter, ADocumentManyTimesItsBufferIsWrittenWholeAndInOrder)
{
    MemoryDocument document;
    DorvXmlDocumentWriter& writer = document.writer;
    QBuffer& buffer = document.buffer;
    writer.StartElement(QStringLiteral("Root"), {});
    constexpr int Elements = 20000;
    for (int i = 0; i < Elements; ++i) {
        writer.WriteRecordElement(QStringLiteral("R"), Attributes({{"N", QString::number(i)}}));
    }
    // One value whose references alone outgrow the buffer several times over.
    const QString markup(800000, u'&');
    writer.WriteRecordElement(QStringLiteral("Big"), Attributes({{"V", markup}}));
    writer.EndElement(QStringLiteral("Root"));
    writer.EndDocument();

    const QString text = DecodeUtf16Le(buffer.data());
    EXPECT_EQ(text.count(QStringLiteral("<R N=")), Elements);
    EXPECT_TRUE(text.contains(QStringLiteral("  <R N=\"0\"/>\r\n  <R N=\"1\"/>\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("  <R N=\"19999\"/>\r\n  <Big V=\"&amp;&amp;")));
    EXPECT_EQ(text.count(QStringLiteral("&amp;")), markup.size());
    EXPECT_TRUE(text.endsWith(QStringLiteral("&amp;\"/>\r\n</Root>\r\n")));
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
