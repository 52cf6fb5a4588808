#pragma once

// A printing layer for tests of model code that selects printers: installed printers by name, each
// reachable or not, one of them the default; it records every name it is asked to select and prints
// nothing. Installed as the model's print target for its lifetime.

#include "common/settings/print_target.h"

#include <QString>
#include <QStringList>

#include <vector>

class FakePrintTarget : public DorvPrintTarget
{
public:
    struct TInstalledPrinter
    {
        QString name;
        bool reachable = true;
    };

    FakePrintTarget() : previous_(GetPrintTarget()) { SetPrintTarget(this); }
    ~FakePrintTarget() override { SetPrintTarget(previous_); }
    FakePrintTarget(const FakePrintTarget&) = delete;
    FakePrintTarget& operator=(const FakePrintTarget&) = delete;

    std::vector<TInstalledPrinter> printers;
    // The printing system's default printer; empty: there is none.
    QString defaultPrinter;
    QString selectedPrinter;
    QStringList selectRequests;

    QString GetPrinterName() const override { return selectedPrinter; }
    bool SelectPrinter(const QString& printerName) override
    {
        selectRequests << printerName;
        const TInstalledPrinter* printer = Find(printerName.trimmed());
        if (!printer) {
            printer = Find(defaultPrinter);
        }
        if (!printer) {
            return false;
        }
        selectedPrinter = printer->name;
        return printer->reachable;
    }
    QStringList InstalledPrinterNames() override
    {
        QStringList names;
        for (const TInstalledPrinter& printer : printers) {
            names << printer.name;
        }
        return names;
    }

    QString GetTitle() const override { return {}; }
    void SetTitle(const QString&) override {}
    void BeginDocDC(const TDorvPageMode*) override
    {
        throw EPrinter(QStringLiteral("Printer selected is not valid"));
    }
    void NewPageDC(const TDorvPageMode*) override { NotPrinting(); }
    void EndDoc() override { NotPrinting(); }
    void Abort() override { NotPrinting(); }
    bool Printing() const override { return false; }
    bool Aborted() const override { return false; }
    int32_t PageNumber() const override { return 0; }
    QPainter& Canvas() override { NotPrinting(); }
    int32_t PageWidth() override { return 0; }
    int32_t PageHeight() override { return 0; }
    int32_t DpiX() override { return 0; }
    int32_t DpiY() override { return 0; }
    QPoint PageOffset() override { return {}; }
    bool GetDevMode(TDorvPageMode&) override { return false; }
    bool CanPrintDuplex() override { return false; }

private:
    [[noreturn]] static void NotPrinting()
    {
        throw EPrinter(QStringLiteral("Printer is not currently printing"));
    }

    // "Default Printer" is no printer's name: it finds nothing and so stands for the default one.
    const TInstalledPrinter* Find(const QString& name) const
    {
        if (name.isEmpty()) {
            return nullptr;
        }
        for (const TInstalledPrinter& printer : printers) {
            if (printer.name.compare(name, Qt::CaseInsensitive) == 0) {
                return &printer;
            }
        }
        return nullptr;
    }

    DorvPrintTarget* previous_;
};
