#include "common/settings/printer_list_update.h"

#include "common/core/object.h"
#include "common/core/progress.h"

namespace {

// Record names are cut to the width of the save record; an installed printer with a longer name must
// still find the record it was stored under, or it would get a fresh record at every update.
QString StoredPrinterName(const QString& name)
{
    return name.left(DorvObjectSaveDataType::NameLength);
}

void AddDriverPapers(DorvPrinterClass& printer, const std::vector<TDorvDriverPaper>& papers)
{
    for (const TDorvDriverPaper& paper : papers) {
        DorvPaperSizeClass* const size = printer.CreateAndAddPaperSize();
        size->Setname(paper.Name.left(PaperNameLength));
        size->SetpageWidth(paper.WidthTenthsMm);
        size->SetpageHeight(paper.HeightTenthsMm);
    }
}

void RemoveUnmarkedPrinters(DorvPrinterListClass& printers)
{
    for (int index = printers.count(); index >= 1; --index) {
        if (!printers.GetItem(index)->Getselected()) {
            printers.Delete(index);
        }
    }
}

} // namespace

DorvPrinterClass* GetPrinterByName(const DorvPrinterListClass& printers, const QString& name)
{
    const QString stored = StoredPrinterName(name);
    for (int index = 1; index <= printers.count(); ++index) {
        DorvPrinterClass* const printer = printers.GetItem(index);
        if (printer->Getname().compare(stored, Qt::CaseInsensitive) == 0) {
            return printer;
        }
    }
    return nullptr;
}

DorvPrinterClass* CreateAndAddPrinter(DorvPrinterListClass& printers, DorvObjectClass* owner)
{
    std::unique_ptr<DorvPrinterClass> printer = DorvCreate<DorvPrinterClass>(owner);
    DorvPrinterClass* const added = printer.get();
    printers.Add(std::move(printer));
    return added;
}

void UpdatePrintersList(DorvPrinterListClass& printers, DorvObjectClass* owner,
                        DorvInstalledPrinters& installed, DorvProgressClass* progress)
{
    const QStringList names = installed.InstalledPrinterNames();
    StartProgress(progress, QStringLiteral("Updating printers list"), 0, static_cast<int32_t>(names.size()));
    for (int index = 1; index <= printers.count(); ++index) {
        printers.GetItem(index)->Setselected(false);
    }
    int32_t position = 0;
    for (const QString& name : names) {
        DorvPrinterClass* printer = GetPrinterByName(printers, name);
        if (!printer) {
            printer = CreateAndAddPrinter(printers, owner);
            printer->Setname(name);
            AddDriverPapers(*printer, installed.DriverPapers(name));
        }
        printer->Setselected(true);
        printer->SetisConnected(installed.CanAccessPrinterByName(name));
        if (progress) {
            progress->SetPosition(++position);
            progress->Update();
        }
    }
    RemoveUnmarkedPrinters(printers);
    installed.SelectDefaultPrinter();
}
