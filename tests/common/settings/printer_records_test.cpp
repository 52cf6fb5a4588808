#include <gtest/gtest.h>

#include "support/model_round_trips.h"

#include "base/dorv_exception.h"
#include "common/core/dorv_stream.h"
#include "common/core/object_reader.h"
#include "common/core/xml_writer.h"
#include "common/settings/printer_records.h"

#include <QBuffer>
#include <QtEndian>

namespace {

QByteArray XmlBytes(DorvObjectClass& object)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    DorvXmlDocumentWriter writer(buffer);
    writer.StartDocument();
    object.SaveToXML(writer);
    writer.EndDocument();
    return buffer.data();
}

std::unique_ptr<DorvPrinterClass> ReadPrinter(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    std::unique_ptr<DorvObjectClass> read =
        ReadObjectStream(buffer, nullptr, nullptr, nullptr, nullptr)->TakeTopObject();
    if (!dynamic_cast<DorvPrinterClass*>(read.get())) {
        return nullptr;
    }
    return std::unique_ptr<DorvPrinterClass>(static_cast<DorvPrinterClass*>(read.release()));
}

// The XML text of a document, as the writer's UTF-16 little-endian bytes decode.
QString XmlText(const QByteArray& bytes)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
}

struct PaperCase
{
    const char* name;
    int32_t width;  // tenths of a millimetre
    int32_t height; // tenths of a millimetre
};

// ISO 216 sheet sizes and the North American letter size (8.5 x 11 in = 215.9 x 279.4 mm).
const PaperCase Papers[] = {
    {"A4", 2100, 2970},
    {"A3", 2970, 4200},
    {"Letter", 2159, 2794},
};

std::unique_ptr<DorvPrinterClass> MakePrinter()
{
    auto printer = DorvCreate<DorvPrinterClass>(nullptr);
    printer->Setname(QStringLiteral("Office laser"));
    for (const PaperCase& paper : Papers) {
        DorvPaperSizeClass* size = printer->CreateAndAddPaperSize();
        size->Setname(QString::fromLatin1(paper.name));
        size->SetpageWidth(paper.width);
        size->SetpageHeight(paper.height);
    }
    return printer;
}

void ExpectPapers(const DorvPrinterClass& printer)
{
    ASSERT_EQ(printer.GetnumberOfPaperSizes(), static_cast<int>(std::size(Papers)));
    for (int i = 0; i < printer.GetnumberOfPaperSizes(); ++i) {
        const DorvPaperSizeClass* size = printer.GetPaperSize(i + 1);
        EXPECT_EQ(size->Getname(), QString::fromLatin1(Papers[i].name));
        EXPECT_EQ(size->GetpageWidth(), Papers[i].width);
        EXPECT_EQ(size->GetpageHeight(), Papers[i].height);
        EXPECT_EQ(size->Getparent(), &printer);
    }
}

} // namespace

TEST(PrinterRecords, RecordsHaveTheSizesOfTheirLayouts)
{
    // Printer: recordSize 4 + IsConnected 1 = 5, rounded to 4: 8. Paper: three int32: 12.
    EXPECT_EQ(DorvPrinterClass::RecordSize(), 8);
    EXPECT_EQ(DorvPaperSizeClass::RecordSize(), 12);

    auto paper = DorvCreate<DorvPaperSizeClass>(nullptr);
    paper->SetpageWidth(2100);
    paper->SetpageHeight(2970);
    const QByteArray bytes = SnapshotOf(*paper);
    const qsizetype record = 4 + 4 + 188; // class ID, no children, base record
    ASSERT_EQ(bytes.size(), record + 12);
    EXPECT_EQ(qFromLittleEndian<int32_t>(bytes.constData() + record), 12);
    EXPECT_EQ(qFromLittleEndian<int32_t>(bytes.constData() + record + 4), 2100);
    EXPECT_EQ(qFromLittleEndian<int32_t>(bytes.constData() + record + 8), 2970);
}

TEST(PrinterRecords, ANewPrinterIsConnectedAndOffersNoPaper)
{
    const auto printer = DorvCreate<DorvPrinterClass>(nullptr);
    EXPECT_TRUE(printer->GetisConnected());
    EXPECT_EQ(printer->GetnumberOfPaperSizes(), 0);
    EXPECT_EQ(printer->GetPaperSizeByName(QStringLiteral("A4")), nullptr);
    EXPECT_EQ(printer->GetPaperSizeByName(QString()), nullptr);
    EXPECT_THROW(printer->GetPaperSize(1), EListError);
}

TEST(PrinterRecords, APrinterWithoutPaperWritesOnlyItsNameAndConnection)
{
    auto printer = DorvCreate<DorvPrinterClass>(nullptr);
    printer->Setname(QStringLiteral("Plotter"));
    const DorvXmlAttributes attributes = AttributesOf(*printer);
    ASSERT_EQ(attributes.count(), 2);
    EXPECT_EQ(attributes.name(0), QStringLiteral("Name"));
    EXPECT_EQ(attributes.value(0), QStringLiteral("Plotter"));
    EXPECT_EQ(attributes.name(1), QStringLiteral("IsConnected"));
    EXPECT_EQ(attributes.value(1), QStringLiteral("-1"));

    const QString text = XmlText(XmlBytes(*printer));
    EXPECT_FALSE(text.contains(QStringLiteral("DorvPaperSizeClass")));
}

TEST(PrinterRecords, CreatedPaperSizesHaveZeroSizeAndChangeNothing)
{
    auto printer = DorvCreate<DorvPrinterClass>(nullptr);
    DorvPaperSizeClass* first = printer->CreateAndAddPaperSize();
    DorvPaperSizeClass* second = printer->CreateAndAddPaperSize();
    EXPECT_EQ(printer->GetnumberOfPaperSizes(), 2);
    EXPECT_EQ(printer->GetPaperSize(1), first);
    EXPECT_EQ(printer->GetPaperSize(2), second);
    EXPECT_EQ(first->GetpageWidth(), 0);
    EXPECT_EQ(first->GetpageHeight(), 0);
    EXPECT_EQ(first->Getparent(), printer.get());
    EXPECT_FALSE(printer->Getmodified());
}

TEST(PrinterRecords, PaperNamesMatchIgnoringTheCaseOfLettersAToZOnly)
{
    auto printer = MakePrinter();
    DorvPaperSizeClass* duplicate = printer->CreateAndAddPaperSize();
    duplicate->Setname(QStringLiteral("a4"));
    DorvPaperSizeClass* accented = printer->CreateAndAddPaperSize();
    accented->Setname(QStringLiteral("Enveloppe \u00c9"));

    struct Case
    {
        QString asked;
        DorvPaperSizeClass* expected;
    };
    const Case cases[] = {
        {QStringLiteral("a4"), printer->GetPaperSize(1)}, // the first of the two equal names
        {QStringLiteral("LETTER"), printer->GetPaperSize(3)},
        {QStringLiteral("Enveloppe \u00c9"), accented},
        {QStringLiteral("ENVELOPPE \u00c9"), accented},
        {QStringLiteral("enveloppe \u00e9"), nullptr}, // letters beyond a to z keep their case
        {QStringLiteral("A4 "), nullptr},
        {QStringLiteral("A5"), nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(printer->GetPaperSizeByName(c.asked), c.expected) << c.asked.toStdString();
    }
}

TEST(PrinterRecords, APrinterWithItsPapersRoundTripsThroughAFile)
{
    auto printer = MakePrinter();
    printer->SetisConnected(false);
    const QByteArray bytes = XmlBytes(*printer);

    const QString text = XmlText(bytes);
    const qsizetype a4 = text.indexOf(QStringLiteral("Name=\"A4\""));
    const qsizetype a3 = text.indexOf(QStringLiteral("Name=\"A3\""));
    const qsizetype letter = text.indexOf(QStringLiteral("Name=\"Letter\""));
    EXPECT_TRUE(a4 > 0 && a4 < a3 && a3 < letter) << "paper elements in list order";
    EXPECT_TRUE(text.contains(QStringLiteral("Name=\"A4\" PageWidth=\"2100\" PageHeight=\"2970\"")))
        << text.toStdString();

    const auto copy = ReadPrinter(bytes);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Getname(), QStringLiteral("Office laser"));
    EXPECT_FALSE(copy->GetisConnected());
    ExpectPapers(*copy);
}

TEST(PrinterRecords, PaperSizesAlwaysWriteBothDimensions)
{
    auto paper = DorvCreate<DorvPaperSizeClass>(nullptr);
    const DorvXmlAttributes attributes = AttributesOf(*paper);
    ASSERT_EQ(attributes.count(), 2) << "no name, then both sizes even when zero";
    EXPECT_EQ(attributes.value(QStringLiteral("PageWidth")), QStringLiteral("0"));
    EXPECT_EQ(attributes.value(QStringLiteral("PageHeight")), QStringLiteral("0"));
}

TEST(PrinterRecords, AnElementThatIsNoPaperSizeIsNotTakenIntoThePrinter)
{
    const QString xml =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\" standalone=\"yes\"?>\r\n"
                       "<DorvPrinterClass Name=\"P\" isconnected=\"0\">"
                       "<DorvPaperSizeClass Name=\"A4\" pagewidth=\"2100\" PAGEHEIGHT=\"2970\"/>"
                       "<DorvPrinterClass Name=\"Nested\"/>"
                       "</DorvPrinterClass>");
    const QByteArray bytes(reinterpret_cast<const char*>(xml.utf16()), xml.size() * 2);
    const auto printer = ReadPrinter(bytes);
    ASSERT_NE(printer, nullptr);
    EXPECT_FALSE(printer->GetisConnected());
    ASSERT_EQ(printer->GetnumberOfPaperSizes(), 1);
    EXPECT_EQ(printer->GetPaperSize(1)->GetpageWidth(), 2100);
    EXPECT_EQ(printer->GetPaperSize(1)->GetpageHeight(), 2970);
}

TEST(PrinterRecords, SnapshotRestoresThePrinterAndItsPapersInOrder)
{
    auto printer = MakePrinter();
    printer->SetisConnected(false);
    DorvStream stream(SnapshotOf(*printer));

    const auto restored = DorvObjectClass::RestoreFromStream(stream, nullptr, true);
    const auto* copy = dynamic_cast<const DorvPrinterClass*>(restored.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Getname(), QStringLiteral("Office laser"));
    EXPECT_FALSE(copy->GetisConnected());
    ExpectPapers(*copy);
    EXPECT_TRUE(stream.atEnd());
}

TEST(PrinterRecords, ARecordOfAnotherSizeIsRefusedWithTheClassName)
{
    auto printer = DorvCreate<DorvPrinterClass>(nullptr);
    printer->CreateAndAddPaperSize();
    const QByteArray good = SnapshotOf(*printer);
    // Printer class ID, then the paper size: class ID, its terminator, base record, own record; then the
    // printer's terminator, base record, own record.
    const qsizetype paperRecord = 4 + 4 + 4 + 188;
    const qsizetype printerRecord = paperRecord + 12 + 4 + 188;
    ASSERT_EQ(good.size(), printerRecord + 8);

    struct Case
    {
        qsizetype offset;
        int32_t size;
        const char* className;
    };
    for (const Case& c :
         {Case{paperRecord, 16, "DorvPaperSizeClass"}, Case{printerRecord, 4, "DorvPrinterClass"}}) {
        QByteArray bad = good;
        qToLittleEndian<int32_t>(c.size, bad.data() + c.offset);
        DorvStream stream(bad);
        try {
            DorvObjectClass::RestoreFromStream(stream, nullptr, false);
            ADD_FAILURE() << c.className << ": a wrong record size was accepted";
        } catch (const EDBBlobSize& error) {
            EXPECT_EQ(error.message(), QString::fromLatin1(c.className));
        }
    }
}

TEST(PrinterRecords, PrinterListsHoldPrintersByOneBasedIndex)
{
    DorvPrinterListClass printers(nullptr);
    printers.Add(MakePrinter());
    printers.Add(DorvCreate<DorvPrinterClass>(nullptr));
    EXPECT_EQ(printers.GetItem(1)->GetnumberOfPaperSizes(), 3);
    EXPECT_EQ(printers.GetItem(2)->GetnumberOfPaperSizes(), 0);
}
