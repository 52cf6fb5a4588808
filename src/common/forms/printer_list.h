#pragma once

// The printer-access test of the printer object's selected printer, and the printer object as the
// source of installed printers for the update of the stored printer records.

#include "common/settings/printer_list_update.h"

class TPrinter;

// Whether the selected printer can be reached: a PDF printer always can; any other must be known to the
// printing system, and a shared printer (\\server\printer) is reachable as soon as it is known; else it
// must not report an error state. False when no printer is selected.
bool CanAccessPrinter(TPrinter& printer);
// The same for the process's printer object.
bool CanAccessPrinter();

// The installed printers as the printer object sees them; each question selects the printer asked about.
class TPrinterObjectInstalledPrinters : public DorvInstalledPrinters
{
public:
    explicit TPrinterObjectInstalledPrinters(TPrinter& printer) : printer_(printer) {}

    QStringList InstalledPrinterNames() override;
    std::vector<TDorvDriverPaper> DriverPapers(const QString& printerName) override;
    bool CanAccessPrinterByName(const QString& printerName) override;
    // Without a default printer the selection stays as it is: that is no failure of the update.
    void SelectDefaultPrinter() override;

private:
    TPrinter& printer_;
};

// The update of the stored printer records against the process's printer object.
void UpdatePrintersList(DorvPrinterListClass& printers, DorvObjectClass* owner, DorvProgressClass* progress);
