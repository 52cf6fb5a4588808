#include <gtest/gtest.h>

#include "common/settings/print_target.h"
#include "common/settings/settings_record.h"

namespace {

struct PrintableAreaCase
{
    const char* label;
    int32_t dpiX;
    int32_t dpiY;
    QPoint offset;
    int32_t width;
    int32_t height;
    TDorvPrintableArea expected;
};

// Millimetres are pixels * 25.4 / dpi, rounded half to even.
const PrintableAreaCase printableAreaCases[] = {
    // 100 * 25.4 / 600 = 4.23 -> 4; (100 + 4760) * 25.4 / 600 = 205.74 -> 206;
    // (100 + 6814) * 25.4 / 600 = 292.69 -> 293.
    {"Laser600Dpi", 600, 600, {100, 100}, 4760, 6814, {4, 4, 206, 293}},
    // Different resolutions across and down: 50 * 25.4 / 300 = 4.23 -> 4, 100 * 25.4 / 600 = 4.23 -> 4;
    // 2450 * 25.4 / 300 = 207.43 -> 207; 6900 * 25.4 / 600 = 292.1 -> 292.
    {"UnequalResolutions", 300, 600, {50, 100}, 2400, 6800, {4, 4, 207, 292}},
    // At 254 dpi one pixel is 0.1 mm: 25 px = 2.5 mm -> 2 and 35 px = 3.5 mm -> 4 (halves to even);
    // 25 + 2000 = 2025 px = 202.5 mm -> 202; 35 + 2900 = 2935 px = 293.5 mm -> 294.
    {"HalvesToEven", 254, 254, {25, 35}, 2000, 2900, {2, 4, 202, 294}},
    // A device without a resolution gives no area rather than a division by zero.
    {"NoResolution", 0, 600, {100, 100}, 4760, 6814, {0, 0, 0, 0}},
};

TEST(PrintableAreaMm, FromResolutionOffsetAndPrintableSize)
{
    for (const PrintableAreaCase& c : printableAreaCases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(PrintableAreaMm(c.dpiX, c.dpiY, c.offset, c.width, c.height), c.expected);
    }
}

struct A4PortraitCase
{
    const char* label;
    bool duplexAsked;
    bool canPrintDuplex;
    bool duplexBefore;
    bool expectedDuplex;
};

const A4PortraitCase a4PortraitCases[] = {
    {"DuplexAskedAndPossible", true, true, false, true},
    {"DuplexAskedNotPossible", true, false, false, false},
    {"DuplexNotAsked", false, true, false, false},
    // Not asking for duplex leaves the printer's own duplex setting alone.
    {"DuplexNotAskedKeepsSetting", false, true, true, true},
};

TEST(SetA4PortraitDevMode, GivesA4PortraitAndDuplexOnlyWhereThePrinterCan)
{
    for (const A4PortraitCase& c : a4PortraitCases) {
        SCOPED_TRACE(c.label);
        TDorvPageMode mode;
        mode.PageSize = QPageSize(QPageSize::Letter);
        mode.Orientation = QPageLayout::Landscape;
        mode.Duplex = c.duplexBefore;
        mode.Copies = 3;
        SetA4PortraitDevMode(mode, c.duplexAsked, c.canPrintDuplex);
        EXPECT_EQ(mode.PageSize.id(), QPageSize::A4);
        EXPECT_EQ(mode.Orientation, QPageLayout::Portrait);
        EXPECT_EQ(mode.Duplex, c.expectedDuplex);
        EXPECT_EQ(mode.Copies, 3);
    }
}

// A target with fixed device measures, to check what the base class works from them.
class FixedTarget : public DorvPrintTarget
{
public:
    QString GetTitle() const override { return {}; }
    void SetTitle(const QString&) override {}
    void BeginDocDC(const TDorvPageMode*) override {}
    void NewPageDC(const TDorvPageMode*) override {}
    void EndDoc() override {}
    void Abort() override {}
    bool Printing() const override { return false; }
    bool Aborted() const override { return false; }
    int32_t PageNumber() const override { return 0; }
    QPainter& Canvas() override { throw EPrinter(QStringLiteral("Printer is not currently printing")); }
    int32_t PageWidth() override { return 4760; }
    int32_t PageHeight() override { return 6814; }
    int32_t DpiX() override { return 600; }
    int32_t DpiY() override { return 600; }
    QPoint PageOffset() override { return {100, 100}; }
    bool GetDevMode(TDorvPageMode&) override { return false; }
    bool CanPrintDuplex() override { return false; }
    QStringList InstalledPrinterNames() override
    {
        return {QStringLiteral("Office laser"), QStringLiteral("PDF Writer")};
    }
    QString GetPrinterName() const override { return QStringLiteral("Office laser"); }
    bool SelectPrinter(const QString&) override { return true; }
};

TEST(DorvPrintTarget, PrintableAreaUsesTheTargetsMeasures)
{
    FixedTarget target;
    // The 600 dpi case worked above.
    EXPECT_EQ(target.GetPrintableArea(), (TDorvPrintableArea{4, 4, 206, 293}));
}

TEST(DorvPrintTarget, ARecordCanPrintToItsPdfPrinterOnlyWhenItIsInstalled)
{
    DorvPrintTarget* const before = GetPrintTarget();
    const auto record = DorvCreate<DorvSystemDataClass>(nullptr);
    record->SetselectedPDFPrinterName(QStringLiteral("pdf writer"));
    SetPrintTarget(nullptr);
    EXPECT_FALSE(record->GetcanPrintToPDFPrinter()) << "no printer object: nothing is installed";
    FixedTarget target;
    SetPrintTarget(&target);
    EXPECT_TRUE(record->GetcanPrintToPDFPrinter()) << "names compared without regard to case";
    record->SetselectedPDFPrinterName(QStringLiteral("Other PDF"));
    EXPECT_FALSE(record->GetcanPrintToPDFPrinter());
    SetPrintTarget(before);
}

TEST(DorvPrintTarget, InstalledTargetIsTheOneGiven)
{
    DorvPrintTarget* const before = GetPrintTarget();
    FixedTarget target;
    SetPrintTarget(&target);
    EXPECT_EQ(GetPrintTarget(), &target);
    SetPrintTarget(before);
}

} // namespace
