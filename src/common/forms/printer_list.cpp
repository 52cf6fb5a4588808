#include "common/forms/printer_list.h"

#include "common/forms/printer.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

namespace {

int32_t TenthsOfMillimetre(qreal millimetres)
{
    return static_cast<int32_t>(std::lround(millimetres * 10));
}

} // namespace

bool CanAccessPrinter(TPrinter& printer)
{
    const QString name = printer.GetPrinterName();
    if (name.isEmpty()) {
        return false;
    }
    if (TPrinter::IsPdfPrinterName(name)) {
        return true;
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull()) {
        return false;
    }
    if (name.contains(QLatin1StringView("\\\\"))) {
        return true;
    }
    return info.state() != QPrinter::Error;
}

bool CanAccessPrinter()
{
    return CanAccessPrinter(Printer());
}

QStringList TPrinterObjectInstalledPrinters::InstalledPrinterNames()
{
    printer_.Refresh();
    return QPrinterInfo::availablePrinterNames();
}

std::vector<TDorvDriverPaper> TPrinterObjectInstalledPrinters::DriverPapers(const QString& printerName)
{
    printer_.SetPrinter(printerName);
    std::vector<TDorvDriverPaper> papers;
    for (const QPageSize& size : printer_.PaperSizes()) {
        const QSizeF millimetres = size.size(QPageSize::Millimeter);
        papers.push_back(
            {size.name(), TenthsOfMillimetre(millimetres.width()), TenthsOfMillimetre(millimetres.height())});
    }
    return papers;
}

bool TPrinterObjectInstalledPrinters::CanAccessPrinterByName(const QString& printerName)
{
    printer_.SetPrinter(printerName);
    return CanAccessPrinter(printer_);
}

void TPrinterObjectInstalledPrinters::SelectDefaultPrinter()
{
    try {
        printer_.SetPrinterIndex(-1);
    } catch (const EPrinter&) {
    }
}

void UpdatePrintersList(DorvPrinterListClass& printers, DorvObjectClass* owner, DorvProgressClass* progress)
{
    TPrinterObjectInstalledPrinters installed(Printer());
    UpdatePrintersList(printers, owner, installed, progress);
}
