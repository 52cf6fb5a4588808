#include <gtest/gtest.h>

#include "common/core/progress.h"
#include "common/settings/printer_list_update.h"
#include "support/progress_text_recorder.h"

#include <QMap>

namespace {

// A printing system with a fixed set of printers that records what the update asks of it.
class FakeInstalledPrinters : public DorvInstalledPrinters
{
public:
    struct Printer
    {
        QString name;
        std::vector<TDorvDriverPaper> papers;
        bool accessible = true;
    };

    explicit FakeInstalledPrinters(std::vector<Printer> printers) : printers_(std::move(printers)) {}

    QStringList InstalledPrinterNames() override
    {
        QStringList names;
        for (const Printer& printer : printers_) {
            names.append(printer.name);
        }
        return names;
    }
    std::vector<TDorvDriverPaper> DriverPapers(const QString& printerName) override
    {
        paperQueries.append(printerName);
        return Find(printerName).papers;
    }
    bool CanAccessPrinterByName(const QString& printerName) override { return Find(printerName).accessible; }
    void SelectDefaultPrinter() override { ++defaultSelections; }

    QStringList paperQueries;
    int defaultSelections = 0;

private:
    const Printer& Find(const QString& name) const
    {
        for (const Printer& printer : printers_) {
            if (printer.name == name) {
                return printer;
            }
        }
        throw std::logic_error("asked about a printer that is not installed");
    }

    std::vector<Printer> printers_;
};

// The records of a list as "name:connected:paper,paper".
QStringList Describe(const DorvPrinterListClass& printers)
{
    QStringList lines;
    for (int index = 1; index <= printers.count(); ++index) {
        const DorvPrinterClass* printer = printers.GetItem(index);
        QStringList papers;
        for (int paper = 1; paper <= printer->GetnumberOfPaperSizes(); ++paper) {
            papers.append(printer->GetPaperSize(paper)->Getname());
        }
        lines.append(
            QStringLiteral("%1:%2:%3")
                .arg(printer->Getname(), printer->GetisConnected() ? "on" : "off", papers.join(',')));
    }
    return lines;
}

void AddRecord(DorvPrinterListClass& printers, const QString& name, const QStringList& paperNames)
{
    DorvPrinterClass* printer = CreateAndAddPrinter(printers, nullptr);
    printer->Setname(name);
    for (const QString& paperName : paperNames) {
        printer->CreateAndAddPaperSize()->Setname(paperName);
    }
}

// A4 is 210 x 297 mm and Letter 8.5 x 11 in = 215.9 x 279.4 mm (ISO 216; ANSI/ASME Y14.1).
const TDorvDriverPaper a4{QStringLiteral("A4"), 2100, 2970};
const TDorvDriverPaper letter{QStringLiteral("Letter"), 2159, 2794};

TEST(UpdatePrintersList, NewPrinterGetsTheDriversPapersInTheDriversOrder)
{
    DorvPrinterListClass printers(nullptr);
    FakeInstalledPrinters installed({{QStringLiteral("Office"), {letter, a4}, true}});
    UpdatePrintersList(printers, nullptr, installed, nullptr);

    ASSERT_EQ(Describe(printers), QStringList{QStringLiteral("Office:on:Letter,A4")});
    const DorvPrinterClass* office = printers.GetItem(1);
    EXPECT_EQ(office->GetPaperSize(1)->GetpageWidth(), 2159);
    EXPECT_EQ(office->GetPaperSize(1)->GetpageHeight(), 2794);
    EXPECT_EQ(office->GetPaperSize(2)->GetpageWidth(), 2100);
    EXPECT_EQ(office->GetPaperSize(2)->GetpageHeight(), 2970);
    EXPECT_TRUE(office->Getselected());
    EXPECT_EQ(installed.defaultSelections, 1);
}

struct UpdateCase
{
    const char* label;
    QStringList recordsBefore; // "name:paper,paper"
    std::vector<FakeInstalledPrinters::Printer> installed;
    QStringList expected;
    QStringList expectedPaperQueries;
};

const UpdateCase updateCases[] = {
    {"KnownPrinterKeepsItsStoredPapers",
     {QStringLiteral("Office:Old paper")},
     {{QStringLiteral("Office"), {a4}, true}},
     {QStringLiteral("Office:on:Old paper")},
     {}},
    {"NameDifferingOnlyInCaseIsKeptNotDuplicated",
     {QStringLiteral("OFFICE:Old paper")},
     {{QStringLiteral("Office"), {a4}, true}},
     {QStringLiteral("OFFICE:on:Old paper")},
     {}},
    {"RenamedPrinterGetsNewRecordAndOldOneGoes",
     {QStringLiteral("Office:Old paper")},
     {{QStringLiteral("Office 2"), {a4}, true}},
     {QStringLiteral("Office 2:on:A4")},
     {QStringLiteral("Office 2")}},
    {"NoPrintersInstalledRemovesEveryRecord",
     {QStringLiteral("Office:A4"), QStringLiteral("Plotter:A0")},
     {},
     {},
     {}},
    {"NewPrintersAreAppendedAfterKeptRecordsInOrder",
     {QStringLiteral("Plotter:A0"), QStringLiteral("Gone:A4"), QStringLiteral("Office:A4")},
     {{QStringLiteral("Label"), {}, true},
      {QStringLiteral("Office"), {a4}, true},
      {QStringLiteral("Plotter"), {a4}, false}},
     {QStringLiteral("Plotter:off:A0"), QStringLiteral("Office:on:A4"), QStringLiteral("Label:on:")},
     {QStringLiteral("Label")}},
    {"UnreachablePrinterIsKeptDisconnected",
     {},
     {{QStringLiteral("\\\\server\\printer"), {letter}, false}},
     {QStringLiteral("\\\\server\\printer:off:Letter")},
     {QStringLiteral("\\\\server\\printer")}},
};

TEST(UpdatePrintersList, BringsRecordsInLineWithInstalledPrinters)
{
    for (const UpdateCase& c : updateCases) {
        SCOPED_TRACE(c.label);
        DorvPrinterListClass printers(nullptr);
        for (const QString& record : c.recordsBefore) {
            const QStringList parts = record.split(':');
            AddRecord(printers, parts.at(0), parts.at(1).split(',', Qt::SkipEmptyParts));
        }
        FakeInstalledPrinters installed(c.installed);
        UpdatePrintersList(printers, nullptr, installed, nullptr);
        EXPECT_EQ(Describe(printers), c.expected);
        EXPECT_EQ(installed.paperQueries, c.expectedPaperQueries);
        EXPECT_EQ(installed.defaultSelections, 1);
    }
}

TEST(UpdatePrintersList, LongNamesFindTheRecordTheyWereStoredUnder)
{
    // Record names are cut to 80 characters; a longer printer name must match its cut record at the next
    // update instead of getting a fresh record every run.
    const QString longName = QString(90, QLatin1Char('P'));
    DorvPrinterListClass printers(nullptr);
    FakeInstalledPrinters installed({{longName, {a4}, true}});
    UpdatePrintersList(printers, nullptr, installed, nullptr);
    UpdatePrintersList(printers, nullptr, installed, nullptr);
    ASSERT_EQ(printers.count(), 1);
    EXPECT_EQ(printers.GetItem(1)->Getname(), longName.left(80));
    EXPECT_EQ(installed.paperQueries.size(), 1);
}

TEST(UpdatePrintersList, PaperNamesAreCutToSixtyFourCharacters)
{
    const QString longPaper = QString(70, QLatin1Char('x'));
    DorvPrinterListClass printers(nullptr);
    FakeInstalledPrinters installed({{QStringLiteral("Office"), {{longPaper, 1000, 2000}}, true}});
    UpdatePrintersList(printers, nullptr, installed, nullptr);
    ASSERT_EQ(printers.GetItem(1)->GetnumberOfPaperSizes(), 1);
    EXPECT_EQ(printers.GetItem(1)->GetPaperSize(1)->Getname(), longPaper.left(64));
}

TEST(UpdatePrintersList, ReportsProgressPerInstalledPrinter)
{
    QStringList texts;
    {
        DorvProgressClass progress(std::make_unique<ProgressTextRecorder>(texts));
        DorvPrinterListClass printers(nullptr);
        FakeInstalledPrinters installed({{QStringLiteral("A"), {}, true},
                                         {QStringLiteral("B"), {}, true},
                                         {QStringLiteral("C"), {}, true}});
        UpdatePrintersList(printers, nullptr, installed, &progress);
        EXPECT_EQ(progress.GetMax(), 3);
        EXPECT_EQ(progress.GetPosition(), 3);
    }
    // Start, then one step per printer: 1/3 = 33 %, 2/3 = 66 %, 3/3 = 100 % (truncated).
    ASSERT_GE(texts.size(), 4);
    EXPECT_EQ(texts.mid(0, 4), (QStringList{QStringLiteral("Updating printers list...0%"),
                                            QStringLiteral("Updating printers list...33%"),
                                            QStringLiteral("Updating printers list...66%"),
                                            QStringLiteral("Updating printers list...100%")}));
}

} // namespace
