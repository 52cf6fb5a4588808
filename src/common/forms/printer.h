#pragma once

// TPrinter, the one printer object of the process, through which all printing runs: it lists the
// printers of the computer, selects one and keeps its page set-up, and runs print jobs page by page on a
// painter, each page with a page set-up of its own where the caller gives one. A printer whose name
// contains "PDF" or "ACROBAT" (any case) needs no installed printer: its jobs write a PDF file.

#include "common/settings/print_target.h"

#include <QList>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class QPainter;
class QPrinter;

enum TPrinterOrientation : int32_t
{
    poPortrait,
    poLandscape
};

class TPrinter : public DorvPrintTarget
{
public:
    TPrinter();
    // Drops a running job (its output is not kept).
    ~TPrinter() override;
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    // The printers of the computer, in the printing system's order, then the printers selected by a name
    // that was not installed; built on first use.
    const QStringList& Printers();
    QStringList InstalledPrinterNames() override { return Printers(); }
    // Forgets the printer list so that it is read again on next use; the selection is kept.
    void Refresh();

    // The selected printer's position in Printers(); reading it selects the default printer first when
    // none is selected, and stays -1 when there is none.
    int32_t GetPrinterIndex();
    // Selects the printer at `index` with its default page set-up; -1 selects the default printer.
    void SetPrinterIndex(int32_t index);
    // Selects a printer by name, with the page set-up `mode` or the printer's defaults; a name not yet in
    // the list is appended to it.
    void SetPrinter(const QString& device, const TDorvPageMode* mode = nullptr);
    // The selected printer's name; empty when none is selected.
    QString GetPrinterName() const override;
    // Selects the named printer (a PDF printer needs no installed one), or the default printer when
    // there is no such printer; tells whether the printer selected can be reached.
    bool SelectPrinter(const QString& printerName) override;
    // Whether a printer of this name writes PDF files.
    static bool IsPdfPrinterName(const QString& name);

    // The file the next PDF job writes (replaced only when the job completes). Empty: a new file named
    // after the title in the temporary folder, never one that exists already.
    QString GetOutputFileName() const { return outputFileName_; }
    void SetOutputFileName(const QString& fileName) { outputFileName_ = fileName; }
    // The PDF file the last completed job wrote; empty when it wrote none.
    QString GetLastOutputFileName() const { return lastOutputFileName_; }

    int32_t GetCopies() const;
    void SetCopies(int32_t copies);
    TPrinterOrientation GetOrientation() const;
    void SetOrientation(TPrinterOrientation orientation);
    // The selected printer's own page set-up (what its next job starts with unless given another).
    TDorvPageMode GetPageMode() const { return mode_; }
    void SetPageMode(const TDorvPageMode& mode);

    // The papers the selected printer offers, in the printer's order; a PDF printer offers every
    // standard size.
    QList<QPageSize> PaperSizes();
    QStringList PaperNames();

    // Saved and restored around tests of other printers.
    struct TSelection
    {
        QString Name;
        TDorvPageMode Mode;
    };
    TSelection SaveSelection() const { return {selectedName_, mode_}; }
    void RestoreSelection(const TSelection& selection);

    // DorvPrintTarget
    QString GetTitle() const override { return title_; }
    void SetTitle(const QString& title) override { title_ = title; }
    void BeginDocDC(const TDorvPageMode* mode) override;
    void NewPageDC(const TDorvPageMode* mode) override;
    void EndDoc() override;
    void Abort() override;
    bool Printing() const override { return printing_; }
    bool Aborted() const override { return aborted_; }
    int32_t PageNumber() const override { return pageNumber_; }
    QPainter& Canvas() override;
    int32_t PageWidth() override;
    int32_t PageHeight() override;
    int32_t DpiX() override;
    int32_t DpiY() override;
    QPoint PageOffset() override;
    bool GetDevMode(TDorvPageMode& mode) override;
    bool CanPrintDuplex() override;

private:
    void RequireNotPrinting() const;
    void RequirePrinting() const;
    void RequireSelection() const;
    void SelectDefaultPrinter();
    void ReleaseDevice();
    QPrinter& Device();
    void ApplyMode(const TDorvPageMode& mode);
    TDorvPageMode DefaultMode() const;
    void PrepareOutputFile();
    void DiscardOutputFile();

    std::unique_ptr<QStringList> printers_;
    int32_t index_ = -1;
    QString selectedName_;
    TDorvPageMode mode_;
    QString title_;
    bool printing_ = false;
    bool aborted_ = false;
    int32_t pageNumber_ = 0;
    std::unique_ptr<QPrinter> device_;
    std::unique_ptr<QPainter> painter_;
    QString outputFileName_;
    QString lastOutputFileName_;
    // While a PDF job runs: the temporary file written and the file it becomes.
    QString partialFileName_;
    QString targetFileName_;
    bool targetReserved_ = false;
};

// The printer object of the process, made on first use and installed as the model's print target; it is
// freed when the application ends.
TPrinter& Printer();

// The selected printer's name; empty when none is selected.
QString GetCurrentPrinterName();
// The 1-based position among the selected printer's paper names of the first name equal to `paper`
// without regard to case or beginning with it; -1 when none matches.
int32_t FindPrinterPaper(const QString& paper);
// Whether the named printer ("Default Printer": the default one) can be reached and offers A4; the
// printer selected before is selected again.
bool CanPrintA4OnPrinter(const QString& printerName);
// Whether the named printer can be reached; the printer selected before is selected again.
bool CanAccessPrinterByName(const QString& printerName);
// Selects the default printer and, when it can be reached, gives it A4 portrait.
void SetDefaultPrinterToA4Portrait();
// When the selected printer can be reached, turns its pages portrait or landscape.
void SetPrinterPortrait(bool portrait);
