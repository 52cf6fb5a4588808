#include "common/forms/printer.h"

#include "common/core/file_helpers.h"
#include "common/forms/printer_list.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace {

// The printer object's messages.
const QString NotPrintingMessage = QStringLiteral("Printer is not currently printing");
const QString PrintingMessage = QStringLiteral("Printing in progress");
const QString NotValidMessage = QStringLiteral("Printer selected is not valid");
const QString NotSupportedMessage = QStringLiteral("Operation not supported on selected printer");
const QString IndexOutOfRangeMessage = QStringLiteral("Printer index out of range");
const QString NoDefaultMessage = QStringLiteral("There is no default printer currently selected");

const QString DefaultPrinterName = QStringLiteral("Default Printer");
// The name of a PDF file written for a job without a title.
const QString UntitledPdfName = QStringLiteral("DORV print");
// Files of that name already in the temporary folder are numbered past; the search stops somewhere.
constexpr int MaxDefaultFileNumber = 1000;

QList<QPageSize> StandardPageSizes()
{
    QList<QPageSize> sizes;
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        if (id != QPageSize::Custom) {
            sizes.append(QPageSize(static_cast<QPageSize::PageSizeId>(id)));
        }
    }
    return sizes;
}

// Creates `fileName` only when no file of that name exists, so a file somebody else made is never
// taken over.
bool ReserveNewFile(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

QString ReserveDefaultPdfFile(const QString& title)
{
    const QString folder = GetTempDirectory();
    const QString base = MakeSafeFileName(title.trimmed().isEmpty() ? UntitledPdfName : title.trimmed());
    for (int number = 1; number <= MaxDefaultFileNumber; ++number) {
        const QString name = number == 1 ? base : QStringLiteral("%1 (%2)").arg(base).arg(number);
        const QString fileName = folder + name + QStringLiteral(".pdf");
        if (ReserveNewFile(fileName)) {
            return fileName;
        }
    }
    throw EFCreateError(
        QStringLiteral("Cannot create file \"%1\".").arg(folder + base + QStringLiteral(".pdf")));
}

// A new empty file beside `target` for the job to write, so that `target` is replaced only by a
// complete document.
QString CreatePartialFile(const QString& target)
{
    const QFileInfo info(target);
    QTemporaryFile partial(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                           QStringLiteral(".XXXXXX"));
    partial.setAutoRemove(false);
    if (!partial.open()) {
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\".").arg(target));
    }
    return partial.fileName();
}

std::unique_ptr<TPrinter>& PrinterHolder()
{
    static std::unique_ptr<TPrinter> holder;
    return holder;
}

void FreePrinter()
{
    std::unique_ptr<TPrinter>& holder = PrinterHolder();
    if (GetPrintTarget() == holder.get()) {
        SetPrintTarget(nullptr);
    }
    holder.reset();
}

} // namespace

TPrinter::TPrinter() = default;

TPrinter::~TPrinter()
{
    if (printing_) {
        Abort();
    }
}

bool TPrinter::IsPdfPrinterName(const QString& name)
{
    return name.contains(QLatin1StringView("PDF"), Qt::CaseInsensitive) ||
           name.contains(QLatin1StringView("ACROBAT"), Qt::CaseInsensitive);
}

// ---------------------------------------------------------------------------------------------------
// Printer list and selection

const QStringList& TPrinter::Printers()
{
    if (printers_) {
        return *printers_;
    }
    printers_ = std::make_unique<QStringList>(QPrinterInfo::availablePrinterNames());
    if (!selectedName_.isEmpty()) {
        index_ = static_cast<int32_t>(printers_->indexOf(selectedName_));
        if (index_ < 0) {
            printers_->append(selectedName_);
            index_ = static_cast<int32_t>(printers_->size() - 1);
        }
    }
    return *printers_;
}

void TPrinter::Refresh()
{
    printers_.reset();
}

int32_t TPrinter::GetPrinterIndex()
{
    if (index_ < 0) {
        SelectDefaultPrinter();
    }
    return index_;
}

void TPrinter::SetPrinterIndex(int32_t index)
{
    RequireNotPrinting();
    const QStringList& printers = Printers();
    if (index < -1 || index >= printers.size()) {
        throw EPrinter(IndexOutOfRangeMessage);
    }
    if (index == -1) {
        SelectDefaultPrinter();
        return;
    }
    if (index == index_) {
        return;
    }
    SetPrinter(printers.at(index));
}

void TPrinter::SetPrinter(const QString& device, const TDorvPageMode* mode)
{
    RequireNotPrinting();
    Printers();
    qsizetype position = printers_->indexOf(device);
    if (position < 0) {
        printers_->append(device);
        position = printers_->size() - 1;
    }
    index_ = static_cast<int32_t>(position);
    selectedName_ = device;
    mode_ = mode ? *mode : DefaultMode();
    ReleaseDevice();
}

QString TPrinter::GetPrinterName() const
{
    return selectedName_;
}

void TPrinter::RestoreSelection(const TSelection& selection)
{
    RequireNotPrinting();
    if (selection.Name.isEmpty()) {
        index_ = -1;
        selectedName_.clear();
        mode_ = TDorvPageMode();
        ReleaseDevice();
        return;
    }
    SetPrinter(selection.Name, &selection.Mode);
}

void TPrinter::SelectDefaultPrinter()
{
    const QStringList& printers = Printers();
    if (printers.isEmpty()) {
        return;
    }
    const QString defaultName = QPrinterInfo::defaultPrinterName();
    for (const QString& name : printers) {
        if (!defaultName.isEmpty() && name.compare(defaultName, Qt::CaseInsensitive) == 0) {
            SetPrinter(name);
            return;
        }
    }
    throw EPrinter(NoDefaultMessage);
}

TDorvPageMode TPrinter::DefaultMode() const
{
    TDorvPageMode mode;
    if (selectedName_.isEmpty() || IsPdfPrinterName(selectedName_)) {
        return mode;
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(selectedName_);
    if (info.isNull()) {
        return mode;
    }
    if (info.defaultPageSize().isValid()) {
        mode.PageSize = info.defaultPageSize();
    }
    mode.Duplex = info.defaultDuplexMode() != QPrinter::DuplexNone;
    return mode;
}

// ---------------------------------------------------------------------------------------------------
// Page set-up

void TPrinter::RequireNotPrinting() const
{
    if (printing_) {
        throw EPrinter(PrintingMessage);
    }
}

void TPrinter::RequirePrinting() const
{
    if (!printing_) {
        throw EPrinter(NotPrintingMessage);
    }
}

void TPrinter::RequireSelection() const
{
    if (selectedName_.isEmpty()) {
        throw EPrinter(NotSupportedMessage);
    }
}

int32_t TPrinter::GetCopies() const
{
    RequireSelection();
    return mode_.Copies;
}

void TPrinter::SetCopies(int32_t copies)
{
    RequireNotPrinting();
    RequireSelection();
    mode_.Copies = copies;
    ReleaseDevice();
}

TPrinterOrientation TPrinter::GetOrientation() const
{
    RequireSelection();
    return mode_.Orientation == QPageLayout::Portrait ? poPortrait : poLandscape;
}

void TPrinter::SetOrientation(TPrinterOrientation orientation)
{
    RequireNotPrinting();
    RequireSelection();
    mode_.Orientation = orientation == poPortrait ? QPageLayout::Portrait : QPageLayout::Landscape;
    ReleaseDevice();
}

void TPrinter::SetPageMode(const TDorvPageMode& mode)
{
    RequireNotPrinting();
    RequireSelection();
    mode_ = mode;
    ReleaseDevice();
}

bool TPrinter::GetDevMode(TDorvPageMode& mode)
{
    RequireNotPrinting();
    if (selectedName_.isEmpty()) {
        return false;
    }
    mode_ = DefaultMode();
    ReleaseDevice();
    mode = mode_;
    return true;
}

bool TPrinter::CanPrintDuplex()
{
    if (selectedName_.isEmpty() || IsPdfPrinterName(selectedName_)) {
        return false;
    }
    const QList<QPrinter::DuplexMode> modes = QPrinterInfo::printerInfo(selectedName_).supportedDuplexModes();
    for (const QPrinter::DuplexMode duplex : modes) {
        if (duplex != QPrinter::DuplexNone) {
            return true;
        }
    }
    return false;
}

QList<QPageSize> TPrinter::PaperSizes()
{
    if (selectedName_.isEmpty()) {
        return {};
    }
    if (IsPdfPrinterName(selectedName_)) {
        return StandardPageSizes();
    }
    return QPrinterInfo::printerInfo(selectedName_).supportedPageSizes();
}

QStringList TPrinter::PaperNames()
{
    QStringList names;
    for (const QPageSize& size : PaperSizes()) {
        names.append(size.name());
    }
    return names;
}

// ---------------------------------------------------------------------------------------------------
// Device

void TPrinter::ReleaseDevice()
{
    device_.reset();
}

QPrinter& TPrinter::Device()
{
    if (device_) {
        return *device_;
    }
    if (selectedName_.isEmpty()) {
        throw EPrinter(NotValidMessage);
    }
    auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (IsPdfPrinterName(selectedName_)) {
        device->setOutputFormat(QPrinter::PdfFormat);
    } else {
        device->setPrinterName(selectedName_);
        if (!device->isValid() || device->printerName() != selectedName_) {
            throw EPrinter(NotValidMessage);
        }
    }
    device_ = std::move(device);
    ApplyMode(mode_);
    return *device_;
}

void TPrinter::ApplyMode(const TDorvPageMode& mode)
{
    device_->setPageSize(mode.PageSize);
    device_->setPageOrientation(mode.Orientation);
    device_->setDuplex(mode.Duplex ? QPrinter::DuplexLongSide : QPrinter::DuplexNone);
    // A PDF file holds each page once; copies are the printing system's business.
    if (device_->outputFormat() == QPrinter::NativeFormat) {
        device_->setCopyCount(mode.Copies);
    }
}

int32_t TPrinter::PageWidth()
{
    return Device().width();
}

int32_t TPrinter::PageHeight()
{
    return Device().height();
}

int32_t TPrinter::DpiX()
{
    return Device().logicalDpiX();
}

int32_t TPrinter::DpiY()
{
    return Device().logicalDpiY();
}

QPoint TPrinter::PageOffset()
{
    QPrinter& device = Device();
    return device.pageLayout().paintRectPixels(device.resolution()).topLeft();
}

// ---------------------------------------------------------------------------------------------------
// Jobs and pages

void TPrinter::PrepareOutputFile()
{
    if (outputFileName_.isEmpty()) {
        targetFileName_ = ReserveDefaultPdfFile(title_);
        targetReserved_ = true;
    } else {
        targetFileName_ = outputFileName_;
        targetReserved_ = false;
    }
    try {
        partialFileName_ = CreatePartialFile(targetFileName_);
    } catch (...) {
        DiscardOutputFile();
        throw;
    }
    device_->setOutputFileName(partialFileName_);
}

void TPrinter::DiscardOutputFile()
{
    if (!partialFileName_.isEmpty()) {
        QFile::remove(partialFileName_);
    }
    if (targetReserved_) {
        QFile::remove(targetFileName_);
    }
    partialFileName_.clear();
    targetFileName_.clear();
    targetReserved_ = false;
}

void TPrinter::BeginDocDC(const TDorvPageMode* mode)
{
    RequireNotPrinting();
    if (selectedName_.isEmpty()) {
        GetPrinterIndex();
    }
    QPrinter& device = Device();
    device.setDocName(title_);
    if (mode) {
        ApplyMode(*mode);
    }
    lastOutputFileName_.clear();
    if (device.outputFormat() == QPrinter::PdfFormat) {
        PrepareOutputFile();
    }
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(&device)) {
        DiscardOutputFile();
        ReleaseDevice();
        throw EPrinter(NotValidMessage);
    }
    painter_ = std::move(painter);
    printing_ = true;
    aborted_ = false;
    pageNumber_ = 1;
}

void TPrinter::NewPageDC(const TDorvPageMode* mode)
{
    RequirePrinting();
    if (mode) {
        ApplyMode(*mode);
    }
    device_->newPage();
    ++pageNumber_;
}

QPainter& TPrinter::Canvas()
{
    RequirePrinting();
    return *painter_;
}

void TPrinter::EndDoc()
{
    RequirePrinting();
    const bool written = painter_->end();
    painter_.reset();
    ReleaseDevice();
    printing_ = false;
    aborted_ = false;
    pageNumber_ = 0;
    if (partialFileName_.isEmpty()) {
        return;
    }
    std::error_code error;
    if (written) {
        std::filesystem::rename(partialFileName_.toStdString(), targetFileName_.toStdString(), error);
    }
    if (!written || error) {
        const QString target = targetFileName_;
        DiscardOutputFile();
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\".").arg(target));
    }
    lastOutputFileName_ = targetFileName_;
    partialFileName_.clear();
    targetFileName_.clear();
    targetReserved_ = false;
}

void TPrinter::Abort()
{
    RequirePrinting();
    // The printing system may not be able to take back what it was given already; nothing more is
    // sent, and a PDF file in the making is dropped.
    device_->abort();
    painter_->end();
    painter_.reset();
    ReleaseDevice();
    DiscardOutputFile();
    printing_ = false;
    pageNumber_ = 0;
    aborted_ = true;
}

// ---------------------------------------------------------------------------------------------------
// The process's printer and the tests of printers by name

TPrinter& Printer()
{
    std::unique_ptr<TPrinter>& holder = PrinterHolder();
    if (!holder) {
        holder = std::make_unique<TPrinter>();
        SetPrintTarget(holder.get());
        if (QCoreApplication::instance()) {
            qAddPostRoutine(FreePrinter);
        }
    }
    return *holder;
}

QString GetCurrentPrinterName()
{
    return Printer().GetPrinterName();
}

int32_t FindPrinterPaper(const QString& paper)
{
    if (paper.isEmpty()) {
        return -1;
    }
    const QStringList names = Printer().PaperNames();
    for (qsizetype index = 0; index < names.size(); ++index) {
        const QString& name = names.at(index);
        if (name.compare(paper, Qt::CaseInsensitive) == 0 || name.startsWith(paper)) {
            return static_cast<int32_t>(index + 1);
        }
    }
    return -1;
}

namespace {

// Selects the named printer; false when there is no such printer.
bool SelectPrinterByName(TPrinter& printer, const QString& printerName)
{
    if (printerName == DefaultPrinterName) {
        try {
            printer.SetPrinterIndex(-1);
        } catch (const EPrinter&) {
            return false;
        }
        return !printer.GetPrinterName().isEmpty();
    }
    const QStringList& printers = printer.Printers();
    for (const QString& name : printers) {
        if (name.compare(printerName, Qt::CaseInsensitive) == 0) {
            printer.SetPrinter(name);
            return true;
        }
    }
    if (TPrinter::IsPdfPrinterName(printerName)) {
        printer.SetPrinter(printerName);
        return true;
    }
    return false;
}

// Runs `test` with the named printer selected, and selects the printer selected before again however
// the test ends.
template <typename Test>
bool TestPrinterByName(const QString& printerName, Test test)
{
    TPrinter& printer = Printer();
    // Another printer cannot be selected during a job, nor this one restored afterwards.
    if (printer.Printing()) {
        throw EPrinter(PrintingMessage);
    }
    const TPrinter::TSelection before = printer.SaveSelection();
    struct Restore
    {
        TPrinter& printer;
        const TPrinter::TSelection& selection;
        ~Restore() { printer.RestoreSelection(selection); }
    } restore{printer, before};
    return SelectPrinterByName(printer, printerName) && test();
}

} // namespace

bool TPrinter::SelectPrinter(const QString& printerName)
{
    RequireNotPrinting();
    if (SelectPrinterByName(*this, printerName.trimmed())) {
        return CanAccessPrinter(*this);
    }
    try {
        SetPrinterIndex(-1);
    } catch (const EPrinter&) {
        return false; // there is no default printer
    }
    return CanAccessPrinter(*this);
}

bool CanPrintA4OnPrinter(const QString& printerName)
{
    return TestPrinterByName(printerName,
                             [] { return CanAccessPrinter() && FindPrinterPaper(QStringLiteral("A4")) > 0; });
}

bool CanAccessPrinterByName(const QString& printerName)
{
    return TestPrinterByName(printerName, [] { return CanAccessPrinter(); });
}

void SetDefaultPrinterToA4Portrait()
{
    TPrinter& printer = Printer();
    printer.SetPrinterIndex(-1);
    if (!CanAccessPrinter()) {
        return;
    }
    TDorvPageMode mode = printer.GetPageMode();
    mode.Orientation = QPageLayout::Portrait;
    mode.PageSize = QPageSize(QPageSize::A4);
    printer.SetPageMode(mode);
}

void SetPrinterPortrait(bool portrait)
{
    if (!CanAccessPrinter()) {
        return;
    }
    Printer().SetOrientation(portrait ? poPortrait : poLandscape);
}
