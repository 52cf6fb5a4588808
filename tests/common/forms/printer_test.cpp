#include <gtest/gtest.h>

#include "common/forms/printer.h"
#include "common/forms/printer_list.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>
#include <optional>

namespace {

const QString PdfPrinterName = QStringLiteral("DORV PDF");

// pdfinfo's report of a file (with the sizes of pages 1 to `lastPage`), or nothing when the tool is
// missing.
std::optional<QString> PdfInfo(const QString& fileName, int lastPage = 1)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (tool.isEmpty()) {
        return std::nullopt;
    }
    QProcess process;
    process.start(tool, {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                         QString::number(lastPage), fileName});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

int PageCount(const QString& info)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The width and height in points of a page as pdfinfo reports it.
QSizeF PageSizePt(const QString& info, int page)
{
    const QRegularExpression pattern(
        QStringLiteral("Page\\s+%1 size:\\s+([\\d.]+) x ([\\d.]+) pts").arg(page));
    const QRegularExpressionMatch match = pattern.match(info);
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
}

QByteArray ReadAll(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Some text and lines, as report pages carry.
void DrawReportPage(QPainter& painter, int pageNumber)
{
    const QRect page = painter.viewport();
    painter.drawText(page.adjusted(200, 200, -200, -200), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("Beam B1 - page %1").arg(pageNumber));
    painter.drawLine(page.topLeft() + QPoint(200, 600), page.topRight() + QPoint(-200, 600));
    painter.drawRect(page.adjusted(100, 100, -100, -100));
}

// The temporary folder pointed somewhere of the test's own for as long as it lives.
class TemporaryFolderOverride
{
public:
    explicit TemporaryFolderOverride(const QString& folder) : before_(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", folder.toLocal8Bit());
    }
    ~TemporaryFolderOverride() { qputenv("TMPDIR", before_); }

private:
    QByteArray before_;
};

class PrinterPdfTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        printer.SetPrinter(PdfPrinterName);
        printer.SetTitle(QStringLiteral("Beam report"));
    }

    QStringList FolderEntries() const
    {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir folder;
    TPrinter printer;
};

TEST_F(PrinterPdfTest, PrintsTwoPagesOfTextAndLinesIntoTheNamedFile)
{
    const QString target = folder.filePath(QStringLiteral("report.pdf"));
    printer.SetOutputFileName(target);
    printer.BeginDoc();
    EXPECT_TRUE(printer.Printing());
    EXPECT_EQ(printer.PageNumber(), 1);
    DrawReportPage(printer.Canvas(), 1);
    printer.NewPage();
    EXPECT_EQ(printer.PageNumber(), 2);
    DrawReportPage(printer.Canvas(), 2);
    printer.EndDoc();

    EXPECT_FALSE(printer.Printing());
    EXPECT_FALSE(printer.Aborted());
    EXPECT_EQ(printer.PageNumber(), 0);
    EXPECT_EQ(printer.GetLastOutputFileName(), target);
    // The document was written beside the target and renamed over it: nothing else is left behind.
    EXPECT_EQ(FolderEntries(), QStringList{QStringLiteral("report.pdf")});
    const std::optional<QString> info = PdfInfo(target);
    if (!info) {
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed, so the pages cannot be counted";
    }
    EXPECT_EQ(PageCount(*info), 2) << info->toStdString();
}

TEST_F(PrinterPdfTest, EachPageTakesThePageSetUpItIsStartedWith)
{
    const QString target = folder.filePath(QStringLiteral("front.pdf"));
    printer.SetOutputFileName(target);
    TDorvPageMode portrait;
    TDorvPageMode landscape;
    landscape.Orientation = QPageLayout::Landscape;
    printer.BeginDocDC(&portrait);
    DrawReportPage(printer.Canvas(), 1);
    printer.NewPageDC(&landscape);
    DrawReportPage(printer.Canvas(), 2);
    printer.NewPageDC(nullptr); // keeps the set-up of the page before
    printer.EndDoc();

    const std::optional<QString> info = PdfInfo(target, 3);
    if (!info) {
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed, so the pages cannot be measured";
    }
    ASSERT_EQ(PageCount(*info), 3) << info->toStdString();
    // ISO 216 A4 is 210 x 297 mm = 595.28 x 841.89 pt (1 pt = 25.4 / 72 mm).
    const QSizeF a4Portrait(210 / 25.4 * 72, 297 / 25.4 * 72);
    const QSizeF expected[] = {a4Portrait, a4Portrait.transposed(), a4Portrait.transposed()};
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        const QSizeF size = PageSizePt(*info, page);
        EXPECT_NEAR(size.width(), expected[page - 1].width(), 0.5);
        EXPECT_NEAR(size.height(), expected[page - 1].height(), 0.5);
    }
}

TEST_F(PrinterPdfTest, WithoutAFileNameANewFileInTheTemporaryFolderIsWrittenNeverAnExistingOne)
{
    const TemporaryFolderOverride temporaryFolder(folder.path());
    // The title holds a folder separator, which must not lead out of the temporary folder.
    printer.SetTitle(QStringLiteral("Report/1"));
    const QString existing = folder.filePath(QStringLiteral("Report_1.pdf"));
    WriteFile(existing, "somebody else's file");

    printer.BeginDoc();
    DrawReportPage(printer.Canvas(), 1);
    printer.EndDoc();

    EXPECT_EQ(ReadAll(existing), QByteArray("somebody else's file"));
    const QString written = printer.GetLastOutputFileName();
    EXPECT_EQ(written, folder.filePath(QStringLiteral("Report_1 (2).pdf")));
    EXPECT_EQ(FolderEntries(),
              (QStringList{QStringLiteral("Report_1 (2).pdf"), QStringLiteral("Report_1.pdf")}));
    const std::optional<QString> info = PdfInfo(written);
    if (!info) {
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed, so the pages cannot be counted";
    }
    EXPECT_EQ(PageCount(*info), 1);
}

TEST_F(PrinterPdfTest, AbortOutputsNothingAndLeavesFilesAsTheyWere)
{
    const TemporaryFolderOverride temporaryFolder(folder.path());
    const QString named = folder.filePath(QStringLiteral("named.pdf"));
    WriteFile(named, "the caller's earlier report");
    for (const bool callerNamesFile : {true, false}) {
        SCOPED_TRACE(callerNamesFile ? "named file" : "default file");
        printer.SetOutputFileName(callerNamesFile ? named : QString());
        printer.BeginDoc();
        DrawReportPage(printer.Canvas(), 1);
        printer.NewPage();
        printer.Abort();

        EXPECT_TRUE(printer.Aborted());
        EXPECT_FALSE(printer.Printing());
        EXPECT_EQ(printer.PageNumber(), 0);
        EXPECT_TRUE(printer.GetLastOutputFileName().isEmpty());
        EXPECT_EQ(ReadAll(named), QByteArray("the caller's earlier report"));
        EXPECT_EQ(FolderEntries(), QStringList{QStringLiteral("named.pdf")});
    }
}

struct MisuseCase
{
    const char* label;
    bool inJob;
    std::function<void(TPrinter&)> action;
    const char* message;
};

TEST_F(PrinterPdfTest, MisuseIsRefusedWithThePrintersMessages)
{
    const TemporaryFolderOverride temporaryFolder(folder.path());
    const MisuseCase cases[] = {
        {"EndDocOutsideJob", false, [](TPrinter& p) { p.EndDoc(); }, "Printer is not currently printing"},
        {"NewPageOutsideJob", false, [](TPrinter& p) { p.NewPage(); }, "Printer is not currently printing"},
        {"AbortOutsideJob", false, [](TPrinter& p) { p.Abort(); }, "Printer is not currently printing"},
        {"CanvasOutsideJob", false, [](TPrinter& p) { p.Canvas(); }, "Printer is not currently printing"},
        {"IndexOfListCount", false,
         [](TPrinter& p) { p.SetPrinterIndex(static_cast<int32_t>(p.Printers().size())); },
         "Printer index out of range"},
        {"IndexBelowMinusOne", false, [](TPrinter& p) { p.SetPrinterIndex(-2); },
         "Printer index out of range"},
        {"BeginDocInJob", true, [](TPrinter& p) { p.BeginDoc(); }, "Printing in progress"},
        {"IndexInJob", true, [](TPrinter& p) { p.SetPrinterIndex(0); }, "Printing in progress"},
        {"SelectInJob", true, [](TPrinter& p) { p.SetPrinter(QStringLiteral("Other PDF")); },
         "Printing in progress"},
        {"SelectByNameInJob", true, [](TPrinter& p) { p.SelectPrinter(QStringLiteral("Other PDF")); },
         "Printing in progress"},
        {"OrientationInJob", true, [](TPrinter& p) { p.SetOrientation(poLandscape); },
         "Printing in progress"},
        {"CopiesInJob", true, [](TPrinter& p) { p.SetCopies(2); }, "Printing in progress"},
    };
    for (const MisuseCase& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.inJob) {
            printer.BeginDoc();
        }
        try {
            c.action(printer);
            ADD_FAILURE() << "no EPrinter raised";
        } catch (const EPrinter& error) {
            EXPECT_EQ(error.message(), QString::fromLatin1(c.message));
        }
        // A refused call leaves the job as it was.
        EXPECT_EQ(printer.Printing(), c.inJob);
        if (c.inJob) {
            printer.Abort();
        }
    }
}

TEST(Printer, PageSetUpNeedsASelectedPrinter)
{
    TPrinter printer;
    const std::function<void(TPrinter&)> actions[] = {
        [](TPrinter& p) { p.GetCopies(); },
        [](TPrinter& p) { p.SetCopies(2); },
        [](TPrinter& p) { p.GetOrientation(); },
        [](TPrinter& p) { p.SetOrientation(poLandscape); },
    };
    for (const auto& action : actions) {
        try {
            action(printer);
            ADD_FAILURE() << "no EPrinter raised";
        } catch (const EPrinter& error) {
            EXPECT_EQ(error.message(), QStringLiteral("Operation not supported on selected printer"));
        }
    }
    TDorvPageMode mode;
    EXPECT_FALSE(printer.GetDevMode(mode));
}

TEST(Printer, OrientationAndCopiesBelongToTheSelectedPrintersPageSetUp)
{
    TPrinter printer;
    printer.SetPrinter(PdfPrinterName);
    EXPECT_EQ(printer.GetOrientation(), poPortrait);
    printer.SetOrientation(poLandscape);
    printer.SetCopies(3);
    EXPECT_EQ(printer.GetOrientation(), poLandscape);
    EXPECT_EQ(printer.GetCopies(), 3);
    // Asking for the page set-up gives the printer's defaults again: A4 portrait, one copy.
    TDorvPageMode mode;
    ASSERT_TRUE(printer.GetDevMode(mode));
    EXPECT_EQ(mode, TDorvPageMode());
    EXPECT_EQ(printer.GetOrientation(), poPortrait);
}

TEST(Printer, PdfPageIsMeasuredInDevicePixelsWithinTheSheet)
{
    TPrinter printer;
    printer.SetPrinter(PdfPrinterName);
    ASSERT_GT(printer.DpiX(), 0);
    // The printable area lies on the A4 sheet, 210 x 297 mm.
    const TDorvPrintableArea area = printer.GetPrintableArea();
    EXPECT_GE(area.Left, 0);
    EXPECT_GE(area.Top, 0);
    EXPECT_GT(area.Right, area.Left);
    EXPECT_GT(area.Bottom, area.Top);
    EXPECT_LE(area.Right, 210);
    EXPECT_LE(area.Bottom, 297);
    // Width in pixels over the resolution is the width in inches: at most 210 / 25.4 = 8.27 in.
    EXPECT_LE(printer.PageWidth() / static_cast<double>(printer.DpiX()), 210 / 25.4 + 1e-9);
}

struct PdfNameCase
{
    const char* name;
    bool pdf;
};

TEST(Printer, PdfPrintersAreKnownByName)
{
    const PdfNameCase cases[] = {
        {"DORV PDF", true}, {"Microsoft Print to pdf", true}, {"Acrobat Distiller", true},
        {"acrobat", true},  {"Office laser", false},          {"", false},
    };
    for (const PdfNameCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TPrinter::IsPdfPrinterName(QString::fromLatin1(c.name)), c.pdf);
    }
}

// The remaining tests need a computer without installed printers, as the test machines are.
class NoPrintersInstalled : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QPrinterInfo::availablePrinterNames().isEmpty()) {
            GTEST_SKIP() << "printers are installed on this computer";
        }
    }
};

TEST_F(NoPrintersInstalled, NewPrinterObjectHasNoPrinterSelected)
{
    TPrinter printer;
    EXPECT_TRUE(printer.Printers().isEmpty());
    EXPECT_EQ(printer.GetPrinterIndex(), -1);
    printer.SetPrinterIndex(-1);
    EXPECT_TRUE(printer.GetPrinterName().isEmpty());
    EXPECT_FALSE(CanAccessPrinter(printer));
}

TEST_F(NoPrintersInstalled, ListUpdateLeavesAnEmptyList)
{
    DorvPrinterListClass printers(nullptr);
    DorvPrinterClass* old = CreateAndAddPrinter(printers, nullptr);
    old->Setname(QStringLiteral("Printer of last year"));
    UpdatePrintersList(printers, nullptr, nullptr);
    EXPECT_EQ(printers.count(), 0);
}

TEST_F(NoPrintersInstalled, MissingPrinterCannotBeReachedNorPrintedOn)
{
    TPrinter& printer = Printer();
    printer.SetPrinter(PdfPrinterName);
    EXPECT_FALSE(CanAccessPrinterByName(QStringLiteral("Office laser")));
    EXPECT_FALSE(CanPrintA4OnPrinter(QStringLiteral("Office laser")));
    EXPECT_FALSE(CanAccessPrinterByName(QStringLiteral("Default Printer")));
    // The tests leave the printer selected before selected.
    EXPECT_EQ(GetCurrentPrinterName(), PdfPrinterName);

    TPrinter missing;
    missing.SetPrinter(QStringLiteral("Office laser"));
    EXPECT_FALSE(CanAccessPrinter(missing));
    try {
        missing.BeginDoc();
        ADD_FAILURE() << "a job was started on a missing printer";
    } catch (const EPrinter& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Printer selected is not valid"));
    }
    EXPECT_FALSE(missing.Printing());
    printer.RestoreSelection({});
}

// Without installed printers there is no default printer either: only a PDF printer can be selected.
TEST_F(NoPrintersInstalled, SelectingAPrinterByNameTellsWhetherItCanBeUsed)
{
    struct Case
    {
        const char* name;
        bool usable;
        const char* selected; // what is selected afterwards
    };
    const Case cases[] = {
        {"DORV PDF", true, "DORV PDF"},
        // The listed printer, found in any case.
        {" dorv pdf ", true, "DORV PDF"},
        // Each of these asks for the default printer; the selection made before stays.
        {"Office laser", false, "DORV PDF"},
        {"Default Printer", false, "DORV PDF"},
        {"", false, "DORV PDF"},
    };
    TPrinter printer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(printer.SelectPrinter(QString::fromLatin1(c.name)), c.usable);
        EXPECT_EQ(printer.GetPrinterName(), QString::fromLatin1(c.selected));
    }
    TPrinter fresh;
    EXPECT_FALSE(fresh.SelectPrinter(QStringLiteral("Office laser")));
    EXPECT_TRUE(fresh.GetPrinterName().isEmpty()) << "a missing printer is not selected";
}

TEST(Printer, PdfPrinterOffersA4AndIsReachable)
{
    TPrinter& printer = Printer();
    const TPrinter::TSelection before = printer.SaveSelection();
    printer.RestoreSelection({});
    EXPECT_EQ(FindPrinterPaper(QStringLiteral("A4")), -1); // no printer selected, no papers
    EXPECT_TRUE(CanPrintA4OnPrinter(QStringLiteral("Acrobat Distiller")));
    EXPECT_TRUE(GetCurrentPrinterName().isEmpty());

    printer.SetPrinter(PdfPrinterName);
    const QStringList papers = printer.PaperNames();
    const int32_t a4 = FindPrinterPaper(QStringLiteral("a4"));
    ASSERT_GT(a4, 0);
    EXPECT_EQ(papers.at(a4 - 1), QStringLiteral("A4"));
    EXPECT_EQ(FindPrinterPaper(QStringLiteral("No such paper")), -1);
    printer.RestoreSelection(before);
}

} // namespace
