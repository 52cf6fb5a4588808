#pragma once

// Brings the stored printer records in line with the printers installed on the computer: once per run
// the settings collection walks the installed printers, keeps the records it finds (with their stored
// paper sizes), adds a record with the driver's papers for each new printer, notes for every printer
// whether it could be reached, and drops the records of printers no longer installed.

#include "common/settings/printer_records.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class DorvObjectClass;
class DorvProgressClass;

// One paper as a printer's driver offers it.
struct TDorvDriverPaper
{
    QString Name;
    int32_t WidthTenthsMm = 0;
    int32_t HeightTenthsMm = 0;
};

// What the update asks of the printing system; the printer object answers it in the programs.
class DorvInstalledPrinters
{
public:
    virtual ~DorvInstalledPrinters() = default;

    // The installed printers, in the printing system's order.
    virtual QStringList InstalledPrinterNames() = 0;
    // The papers the printer's driver offers, in the driver's order.
    virtual std::vector<TDorvDriverPaper> DriverPapers(const QString& printerName) = 0;
    // The printer can be opened and its queue read.
    virtual bool CanAccessPrinterByName(const QString& printerName) = 0;
    // Leaves the printing system's default printer selected.
    virtual void SelectDefaultPrinter() = 0;
};

// The longest paper name a printer record keeps.
inline constexpr int PaperNameLength = 64;

// The first record of `name`, compared without regard to case; nullptr when there is none.
DorvPrinterClass* GetPrinterByName(const DorvPrinterListClass& printers, const QString& name);
// Appends a new record under `owner` and returns it.
DorvPrinterClass* CreateAndAddPrinter(DorvPrinterListClass& printers, DorvObjectClass* owner);

// The update; `owner` is the object the records belong to, `progress` may be null. The records' selected
// marks are left telling which printers are installed.
void UpdatePrintersList(DorvPrinterListClass& printers, DorvObjectClass* owner,
                        DorvInstalledPrinters& installed, DorvProgressClass* progress);
