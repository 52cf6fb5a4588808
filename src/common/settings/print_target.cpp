#include "common/settings/print_target.h"

#include "common/core/number_format.h"

namespace {

DorvPrintTarget* installedTarget = nullptr;

constexpr double MmPerInch = 25.4;

int32_t PixelsToMm(int32_t pixels, int32_t dpi)
{
    return static_cast<int32_t>(RoundHalfEven(pixels * MmPerInch / dpi));
}

} // namespace

void SetA4PortraitDevMode(TDorvPageMode& mode, bool duplex, bool canPrintDuplex)
{
    mode.PageSize = QPageSize(QPageSize::A4);
    mode.Orientation = QPageLayout::Portrait;
    if (duplex && canPrintDuplex) {
        mode.Duplex = true;
    }
}

TDorvPrintableArea PrintableAreaMm(int32_t dpiX, int32_t dpiY, QPoint offset, int32_t printableWidth,
                                   int32_t printableHeight)
{
    if (dpiX <= 0 || dpiY <= 0) {
        return {};
    }
    return {PixelsToMm(offset.x(), dpiX), PixelsToMm(offset.y(), dpiY),
            PixelsToMm(offset.x() + printableWidth, dpiX), PixelsToMm(offset.y() + printableHeight, dpiY)};
}

TDorvPrintableArea DorvPrintTarget::GetPrintableArea()
{
    return PrintableAreaMm(DpiX(), DpiY(), PageOffset(), PageWidth(), PageHeight());
}

DorvPrintTarget* GetPrintTarget()
{
    return installedTarget;
}

void SetPrintTarget(DorvPrintTarget* target)
{
    installedTarget = target;
}
