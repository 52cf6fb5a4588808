#pragma once

// What printing code of the model needs of the printer: a job with pages, a painter to draw each page
// on, the page's size, resolution and printable area in device pixels, and the page set-up (paper,
// orientation, duplex, copies) a job or a single page is started with. The forms layer supplies the one
// printer object of the process (on the platform's print support) and installs it here at start-up;
// tests install a recorder or an image-backed target. Nothing here knows a printing system.

#include "base/dorv_exception.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>

class QPainter;

// Every error of the printer object.
class EPrinter : public EDorvException
{
public:
    using EDorvException::EDorvException;
};

// The page set-up a printer holds and a job or page can be started with: the part of a printer's device
// settings that report printing changes from page to page.
struct TDorvPageMode
{
    QPageSize PageSize{QPageSize::A4};
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
    bool Duplex = false; // both sides, turned on the long edge
    int32_t Copies = 1;

    friend bool operator==(const TDorvPageMode&, const TDorvPageMode&) = default;
};

// Sets `mode` to A4 portrait, and to duplex when `duplex` is asked and the printer can print duplex.
void SetA4PortraitDevMode(TDorvPageMode& mode, bool duplex, bool canPrintDuplex);

// A printable area in whole millimetres from the physical page's top left corner.
struct TDorvPrintableArea
{
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;

    friend bool operator==(const TDorvPrintableArea&, const TDorvPrintableArea&) = default;
};

// The printable area in millimetres from a printer's resolution (dots per inch), the offset of its
// printable area on the physical page and the printable size (both in device pixels); halves round to
// even. A resolution of 0 gives an empty area rather than a division by zero.
TDorvPrintableArea PrintableAreaMm(int32_t dpiX, int32_t dpiY, QPoint offset, int32_t printableWidth,
                                   int32_t printableHeight);

class DorvPrintTarget
{
public:
    virtual ~DorvPrintTarget() = default;

    // The document name the job is given.
    virtual QString GetTitle() const = 0;
    virtual void SetTitle(const QString& title) = 0;

    // Starts a job and its first page with the printer's own page set-up, or with `mode` when given.
    // Raises EPrinter "Printing in progress" inside a job, "Printer selected is not valid" when the
    // printer cannot print.
    virtual void BeginDocDC(const TDorvPageMode* mode) = 0;
    void BeginDoc() { BeginDocDC(nullptr); }
    // Ends the page and starts the next, with `mode` when given. Raises "Printer is not currently
    // printing" outside a job.
    virtual void NewPageDC(const TDorvPageMode* mode) = 0;
    void NewPage() { NewPageDC(nullptr); }
    // Ends the last page and the job. Raises "Printer is not currently printing" outside a job.
    virtual void EndDoc() = 0;
    // Drops the job: nothing of it is output. Raises "Printer is not currently printing" outside a job.
    virtual void Abort() = 0;

    virtual bool Printing() const = 0;
    // The running or last job was aborted.
    virtual bool Aborted() const = 0;
    // The page within the running job, from 1; 0 outside a job.
    virtual int32_t PageNumber() const = 0;

    // The painter of the current page. Raises "Printer is not currently printing" outside a job.
    virtual QPainter& Canvas() = 0;

    // The printable size of the page in device pixels.
    virtual int32_t PageWidth() = 0;
    virtual int32_t PageHeight() = 0;
    // Device pixels per inch.
    virtual int32_t DpiX() = 0;
    virtual int32_t DpiY() = 0;
    // Where the printable area begins on the physical page, in device pixels.
    virtual QPoint PageOffset() = 0;

    // The printer's own page set-up reset to the printer's defaults; false when no printer is selected.
    virtual bool GetDevMode(TDorvPageMode& mode) = 0;
    // The printer can print on both sides.
    virtual bool CanPrintDuplex() = 0;
    // The names of the printers installed on the machine.
    virtual QStringList InstalledPrinterNames() = 0;
    // The selected printer's name; empty when none is selected.
    virtual QString GetPrinterName() const = 0;
    // Selects the printer of that name (any case) with its default page set-up, or the default printer
    // when the name is empty, is "Default Printer" (any case) or names no installed printer; tells
    // whether the printer then selected can be reached (false when there is no default printer). Raises
    // "Printing in progress" inside a job.
    virtual bool SelectPrinter(const QString& printerName) = 0;

    // The printable area of the selected printer's page, in millimetres.
    TDorvPrintableArea GetPrintableArea();
};

// The printer all printing of the process runs through; nullptr until the forms layer installs it.
DorvPrintTarget* GetPrintTarget();
void SetPrintTarget(DorvPrintTarget* target);
