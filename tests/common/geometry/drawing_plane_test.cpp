#include <gtest/gtest.h>

#include "../../support/fake_print_target.h"
#include "../../support/model_round_trips.h"
#include "../../support/recording_message_sink.h"
#include "common/geometry/drawing_plane.h"
#include "common/geometry/face.h"
#include "common/geometry/line.h"
#include "common/geometry/plane_normal.h"
#include "common/settings/drawing_plane_view_settings.h"
#include "common/settings/print_target.h"
#include "common/settings/printer_records.h"
#include "common/settings/report_selections.h"
#include "common/settings/settings_collection.h"
#include "common/settings/settings_record.h"

#include <QSizeF>

namespace {

void ExpectPoint(const TPoint3D& actual, const TPoint3D& expected, double tolerance = 1e-4)
{
    EXPECT_NEAR(actual.X, expected.X, tolerance);
    EXPECT_NEAR(actual.Y, expected.Y, tolerance);
    EXPECT_NEAR(actual.Z, expected.Z, tolerance);
}

} // namespace

// normal = A x B, y alignment = normal x A, local x = A (hand-worked per type).
TEST(DrawingPlane, AxesFollowThePlanType)
{
    struct Case
    {
        DrawingPlaneTypeSet type;
        TPoint3D userNormal;
        TPoint3D normal, ux, uy;
    };
    const Case cases[] = {
        {dpt_FloorPlane, {}, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
        {dpt_XZPlane, {}, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
        {dpt_XYPlane, {}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        // (0, 0, 1) x (0, 1, 0) = (-1, 0, 0); local x along global z.
        {dpt_YZPlane, {}, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        // N = (0, 0, 1): A = (0, 1, 0) x N = (1, 0, 0), B = N x A = (0, 1, 0).
        {dpt_UserDefined, {0, 0, 3}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        // N vertical: (0, 1, 0) x N vanishes, A = (0, 0, -1) x N = (1, 0, 0), B = (0, 0, -1).
        {dpt_UserDefined, {0, 1, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.type).toStdString());
        auto plane = DorvDrawingPlaneClass::CreatePlane(nullptr);
        plane->SetplanType(c.type);
        if (c.type == dpt_UserDefined) {
            plane->GetplaneNormal()->SetnormalPoint(c.userNormal);
            plane->UpdateProperties();
        }
        ExpectPoint(plane->Getnormal(), c.normal);
        ExpectPoint(plane->GetunitXVector(), c.ux);
        ExpectPoint(plane->GetunitYVector(), c.uy);
    }
}

TEST(DrawingPlane, StartsAsAFloorPlaneWithItsPrintDefaults)
{
    const auto plane = DorvDrawingPlaneClass::CreatePlane(nullptr);
    EXPECT_EQ(plane->GetplanType(), dpt_FloorPlane);
    EXPECT_EQ(plane->GetratioType(), rt_ToFit);
    EXPECT_EQ(plane->GetprinterName(), QStringLiteral("Default Printer"));
    EXPECT_EQ(plane->GetpaperSize(), QStringLiteral("A4"));
    EXPECT_TRUE(plane->GetprintToLayout());
    EXPECT_FALSE(plane->GetprintLandscape());
    EXPECT_TRUE(plane->GetsaveToCAD());
    EXPECT_FALSE(plane->GetdrawAsCoordinateSystem());
    EXPECT_TRUE(plane->GetdrawTransparent());
    EXPECT_TRUE(plane->GetmodifyParent());
    EXPECT_EQ(plane->GetplaneNormal(), nullptr);
    // Local (x, y) of a floor plan lies at global (x, 0, -y).
    ExpectPoint(plane->LocalToGlobal(TPointF{3, 4}), {3, 0, -4});
}

TEST(DrawingPlane, UserTypeCreatesAPlaneNormalThatStays)
{
    const auto owner = DorvDrawingPlaneClass::CreatePlane(nullptr);
    auto plane = DorvDrawingPlaneClass::CreatePlane(owner.get());
    owner->ReSetModified();
    plane->SetplanType(dpt_UserDefined);
    ASSERT_NE(plane->GetplaneNormal(), nullptr);
    EXPECT_TRUE(plane->Getmodified());
    EXPECT_TRUE(owner->Getmodified()) << "a drawing plane's change is its model's";
    plane->SetplanType(dpt_FloorPlane);
    EXPECT_NE(plane->GetplaneNormal(), nullptr);
    ExpectPoint(plane->Getnormal(), {0, 1, 0});
}

TEST(DrawingPlane, UserTypeReadWithoutItsNormalGetsTheDefaultOne)
{
    const auto plane = ReadXml<DorvDrawingPlaneClass>(
        XmlDocument(QStringLiteral("<DorvDrawingPlaneClass PlanType=\"dpt_UserDefined\"/>")));
    ASSERT_TRUE(plane);
    plane->FixUp();
    ASSERT_NE(plane->GetplaneNormal(), nullptr);
    // N = (1, 0, 0): A = (0, 1, 0) x N = (0, 0, -1).
    ExpectPoint(plane->Getnormal(), {1, 0, 0});
    ExpectPoint(plane->GetunitXVector(), {0, 0, -1});
}

// c is the larger plan extent (origin included); axes max(500, c + 200), z a tenth of the smaller.
TEST(DrawingPlane, SlabCoversTheModelVolume)
{
    struct Case
    {
        const char* what;
        TDorvVolumeF volume;
        TPoint3D origin;
        float c;
        int32_t lengthXY, lengthZ;
    };
    const Case cases[] = {
        {"8 m by 12 m", TDorvVolumeF::Create(0, 3, 0, 8, 0, -12), {4000, 0, -6000}, 12000, 12200, 1220},
        {"tiny", TDorvVolumeF::Create(0, 0.1f, 0, 0.2f, 0, -0.1f), {0, 0, 0}, 200, 500, 50},
        // The origin 3 m beyond the volume widens the x extent to 5 m.
        {"origin outside", TDorvVolumeF::Create(0, 1, 0, 2, 0, -1), {5000, 0, 0}, 5000, 5200, 520},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto plane = DorvDrawingPlaneClass::CreatePlane(nullptr);
        plane->Setvolume(c.volume);
        plane->Setorigin(c.origin);
        plane->ReSetModified();
        plane->RecalculateDrawingData();
        EXPECT_EQ(plane->GetlengthX(), c.lengthXY);
        EXPECT_EQ(plane->GetlengthY(), c.lengthXY);
        EXPECT_EQ(plane->GetlengthZ(), c.lengthZ);
        EXPECT_FALSE(plane->Getmodified()) << "sizing the slab is no change of the model";
        ASSERT_EQ(plane->GetdrawingFaces().count(), 1);
        const DorvFaceClass& face = *plane->GetdrawingFaces().GetItem(1);
        ASSERT_EQ(face.GetnumberOfFacePoints(), 5);
        ExpectPoint(face.GetFacePoint(1)->Getpoint(), {-c.c, -c.c, -10});
        ExpectPoint(face.GetFacePoint(3)->Getpoint(), {c.c, c.c, -10});
        // Near and far squares and four sides; the far one 20 mm in front, in metres.
        ASSERT_EQ(plane->GetallFaces().count(), 6);
        const DorvFaceClass& far = *plane->GetallFaces().GetItem(6);
        EXPECT_NEAR(far.GetFacePoint(1)->Getpoint().Z, 0.01, 1e-6);
    }
}

// Floor plane y = 2400 and YZ plane x = 1000 meet along z through (1000, 2400, 0): d = (0, 1, 0) x (-1, 0, 0)
// = (0, 0, 1), and P solves y = 2400, -x = -1000, z = 0.
TEST(DrawingPlane, IntersectionLineOfTwoPlanes)
{
    auto floor = DorvDrawingPlaneClass::CreatePlane(nullptr);
    floor->Setorigin({0, 2400, 0});
    auto side = DorvDrawingPlaneClass::CreatePlane(nullptr);
    side->SetplanType(dpt_YZPlane);
    side->Setorigin({1000, 0, 0});
    EXPECT_NEAR(floor->GetequationResidual(), 2400, 1e-3);
    EXPECT_NEAR(side->GetequationResidual(), -1000, 1e-3);
    const auto line = floor->GetIntersectionLine(*side);
    ASSERT_TRUE(line);
    ExpectPoint(line->Getp1(), {1000, 2400, 0});
    ExpectPoint(line->Getp2(), {1000, 2400, -1000});

    auto upper = DorvDrawingPlaneClass::CreatePlane(nullptr);
    upper->Setorigin({0, 5000, 0});
    EXPECT_FALSE(floor->GetIntersectionLine(*upper)) << "parallel planes";
}

TEST(DrawingPlane, TurnsItsAxesAndItsNormal)
{
    // An item plane in z = 0 with x along global x: B = (0, 0, 1) x (1, 0, 0) = (0, 1, 0).
    auto plane = DorvDrawingPlaneClass::CreatePlane(nullptr);
    plane->SetplanType(dpt_UserDefinedItem);
    plane->GetplaneNormal()->SetnormalPoint({0, 0, 1});
    plane->SetxAxisAlignment({1, 0, 0});
    plane->UpdateProperties();
    ExpectPoint(plane->GetunitYVector(), {0, 1, 0});
    // cos 30 n + sin 30 y.
    ExpectPoint(plane->RotateNormal(30), {0, 0.5f, 0.8660254f});
    // A quarter turn: the new x is the old y; y = n x x = (0, 0, 1) x (0, 1, 0) = (-1, 0, 0).
    plane->RotateArounZ(90);
    ExpectPoint(plane->GetunitXVector(), {0, 1, 0});
    ExpectPoint(plane->GetunitYVector(), {-1, 0, 0});
    ExpectPoint(plane->Getnormal(), {0, 0, 1});
}

TEST(DrawingPlane, ScalesAndTexts)
{
    struct Case
    {
        RatioTypeSet type;
        const char* text;
        double value;
    };
    const Case cases[] = {{rt_ToFit, "To fit", 1},        {rt_500, "1 : 500", 0.002},
                          {rt_250, "1 : 250", 0.004},     {rt_200, "1 : 200", 0.005},
                          {rt_150, "1 : 150", 1 / 150.0}, {rt_100, "1 : 100", 0.01},
                          {rt_75, "1 : 75", 1 / 75.0},    {rt_50, "1 : 50", 0.02},
                          {rt_25, "1 : 25", 0.04},        {rt_20, "1 : 20", 0.05}};
    auto plane = DorvDrawingPlaneClass::CreatePlane(nullptr);
    for (const Case& c : cases) {
        plane->SetratioType(c.type);
        EXPECT_DOUBLE_EQ(plane->GetratioValue(), c.value);
        EXPECT_EQ(RatioTypeText(c.type), QString::fromLatin1(c.text));
    }
    EXPECT_EQ(DrawingPlaneTypeText(dpt_UserDefinedItem), QStringLiteral("User defined plane for item"));
    plane->Setname(QStringLiteral("Level 1"));
    EXPECT_EQ(plane->GetCADFileName(), QStringLiteral("Level 1"));
    plane->SetCADFileName(QStringLiteral("   "));
    EXPECT_EQ(plane->GetCADFileName(), QStringLiteral("Level 1"));
    plane->SetCADFileName(QString(90, u'c'));
    EXPECT_EQ(plane->GetCADFileName(), QString(80, u'c'));
}

TEST(DrawingPlane, WritesOnlyWhatDiffersFromTheDefaults)
{
    auto plane = DorvDrawingPlaneClass::CreatePlane(nullptr);
    plane->SetprinterName(QStringLiteral("default printer"));
    plane->SetpaperSize(QStringLiteral("a4"));
    EXPECT_TRUE(AttributeNames(*plane).isEmpty());

    plane->SetplanType(dpt_XYPlane);
    plane->SetratioType(rt_50);
    plane->SetprintToLayout(false);
    plane->SetprintLandscape(true);
    plane->SetsaveToCAD(false);
    plane->SetCADFileName(QStringLiteral("Grid <A>"));
    plane->SetprinterName(QStringLiteral("Office & Plotter"));
    plane->SetpaperSize(QStringLiteral("A1"));
    plane->SetcurrPrintToLayout(true);
    const DorvXmlAttributes attributes = AttributesOf(*plane);
    EXPECT_EQ(AttributeNames(attributes),
              (QStringList{"PlanType", "RatioType", "PrintToLayout", "PrintLandscape", "SaveToCAD",
                           "CADFileName", "PrinterName", "PaperSize"}));

    const auto copy = XmlRoundTrip(*plane);
    ASSERT_TRUE(copy);
    copy->FixUp();
    EXPECT_EQ(copy->GetplanType(), dpt_XYPlane);
    EXPECT_EQ(copy->GetratioType(), rt_50);
    EXPECT_FALSE(copy->GetprintToLayout());
    EXPECT_TRUE(copy->GetprintLandscape());
    EXPECT_FALSE(copy->GetsaveToCAD());
    EXPECT_FALSE(copy->GetcurrPrintToLayout()) << "not part of the file";
    EXPECT_EQ(copy->GetCADFileName(), QStringLiteral("Grid <A>"));
    EXPECT_EQ(copy->GetprinterName(), QStringLiteral("Office & Plotter"));
    EXPECT_EQ(copy->GetpaperSize(), QStringLiteral("A1"));
    ExpectPoint(copy->Getnormal(), {0, 0, 1});
}

TEST(DrawingPlane, PersistsThroughSnapshotsWithItsNormalAndSettings)
{
    auto plane = DorvDrawingPlaneClass::CreatePlane(nullptr);
    plane->SetplanType(dpt_UserDefined);
    plane->GetplaneNormal()->SetnormalPoint({0, 0, 1});
    plane->UpdateProperties();
    plane->Setorigin({0, 0, 750});
    plane->SetratioType(rt_100);
    plane->SetprinterName(QStringLiteral("Plotter"));
    plane->SetpaperSize(QStringLiteral("A3"));
    plane->SetprintLandscape(true);
    plane->SetCADFileName(QStringLiteral("north"));

    const QByteArray bytes = SnapshotOf(*plane);
    EXPECT_EQ(Int32At(bytes, bytes.size() - 512), 512);
    const auto copy = SnapshotRoundTrip(*plane);
    ASSERT_TRUE(copy);
    ASSERT_NE(copy->GetplaneNormal(), nullptr);
    EXPECT_EQ(copy->GetplaneNormal()->GetnormalPoint(), (TPoint3D{0, 0, 1}));
    EXPECT_EQ(copy->GetplaneNormal()->Getparent(), copy.get());
    EXPECT_EQ(copy->GetSTDSelection().Getparent(), copy.get());
    EXPECT_EQ(copy->GetplaneSystemData().Getparent(), copy.get());
    EXPECT_EQ(copy->GetplanType(), dpt_UserDefined);
    EXPECT_EQ(copy->GetratioType(), rt_100);
    EXPECT_EQ(copy->GetprinterName(), QStringLiteral("Plotter"));
    EXPECT_EQ(copy->GetpaperSize(), QStringLiteral("A3"));
    EXPECT_TRUE(copy->GetprintLandscape());
    EXPECT_EQ(copy->GetCADFileName(), QStringLiteral("north"));
    // Axes rebuilt by the fix-up: x along global x, 750 in front of the origin.
    ExpectPoint(copy->GetunitXVector(), {1, 0, 0});
    ExpectPoint(copy->LocalToGlobal(TPointF{2, 3}), {2, 3, 750});

    ExpectRecordSizeRefused(bytes, bytes.size() - 512, 510, QStringLiteral("DorvDrawingPlaneClass"));
}

TEST(DrawingPlane, PastesPrintSettingsAndNormalButNotTheCADName)
{
    auto source = DorvDrawingPlaneClass::CreatePlane(nullptr);
    source->SetplanType(dpt_UserDefined);
    source->GetplaneNormal()->SetnormalPoint({0, 0, 1});
    source->SetratioType(rt_20);
    source->SetpaperSize(QStringLiteral("A2"));
    source->SetCADFileName(QStringLiteral("mine"));
    auto target = DorvDrawingPlaneClass::CreatePlane(nullptr);
    target->Setname(QStringLiteral("Other"));
    source->PastePropertiesTo(*target, false);
    ASSERT_NE(target->GetplaneNormal(), nullptr);
    EXPECT_EQ(target->GetplaneNormal()->GetnormalPoint(), (TPoint3D{0, 0, 1}));
    EXPECT_EQ(target->GetplanType(), dpt_UserDefined);
    EXPECT_EQ(target->GetratioType(), rt_20);
    EXPECT_EQ(target->GetpaperSize(), QStringLiteral("A2"));
    EXPECT_EQ(target->GetCADFileName(), QStringLiteral("Other"));
}

TEST(DrawingPlane, PaperOfTheLayoutPrinterOrA4)
{
    const auto settings = DorvCreate<DorvSystemDataCollectionClass>(nullptr);
    DorvPrinterClass* plotter = settings->CreateAndAddPrinter();
    plotter->Setname(QStringLiteral("Plotter"));
    DorvPaperSizeClass* a3 = plotter->CreateAndAddPaperSize();
    a3->Setname(QStringLiteral("A3"));
    a3->SetpageWidth(2970);
    a3->SetpageHeight(4200);
    const auto systemData = DorvCreate<DorvSystemDataClass>(settings.get());
    FakePrintTarget printingLayer;
    printingLayer.selectedPrinter = QStringLiteral("Plotter");

    struct Case
    {
        const char* printer;
        const char* paper;
        bool landscape;
        double widthMm, heightMm;
    };
    const Case cases[] = {
        {"Plotter", "a3", true, 297, 420},
        // The default printer stands for the printer the printing layer selected.
        {"default printer", "A3", false, 297, 420},
        // A paper the printer lacks, or an unknown printer: A4.
        {"Plotter", "A0", false, 210, 297},
        {"Nowhere", "A3", true, 210, 297},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printer);
        auto plane = DorvDrawingPlaneClass::CreatePlane(nullptr);
        plane->SetprinterName(QString::fromLatin1(c.printer));
        plane->SetpaperSize(QString::fromLatin1(c.paper));
        plane->SetprintLandscape(c.landscape);
        TDorvPageMode mode;
        plane->SetPrinterPaperProperties(*systemData, mode);
        EXPECT_EQ(mode.Orientation, c.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        EXPECT_NEAR(mode.PageSize.size(QPageSize::Millimeter).width(), c.widthMm, 1e-6);
        EXPECT_NEAR(mode.PageSize.size(QPageSize::Millimeter).height(), c.heightMm, 1e-6);
        EXPECT_EQ(systemData->GetprinterPageWidth(), static_cast<int32_t>(c.widthMm));
        EXPECT_EQ(systemData->GetprinterPageHeight(), static_cast<int32_t>(c.heightMm));
        EXPECT_EQ(systemData->GetprintPortrait(), !c.landscape);
    }
}

TEST(DrawingPlane, DefaultPrinterWithoutAPrintingLayerGetsA4)
{
    const auto settings = DorvCreate<DorvSystemDataCollectionClass>(nullptr);
    DorvPrinterClass* plotter = settings->CreateAndAddPrinter();
    plotter->Setname(QStringLiteral("Plotter"));
    DorvPaperSizeClass* a3 = plotter->CreateAndAddPaperSize();
    a3->Setname(QStringLiteral("A3"));
    a3->SetpageWidth(2970);
    a3->SetpageHeight(4200);
    const auto systemData = DorvCreate<DorvSystemDataClass>(settings.get());
    DorvPrintTarget* const before = GetPrintTarget();
    SetPrintTarget(nullptr);
    auto plane = DorvDrawingPlaneClass::CreatePlane(nullptr);
    plane->SetpaperSize(QStringLiteral("A3"));
    TDorvPageMode mode;
    plane->SetPrinterPaperProperties(*systemData, mode);
    SetPrintTarget(before);
    // No printer is selected, so none is found: the A4 sheet, 210 x 297 mm.
    EXPECT_NEAR(mode.PageSize.size(QPageSize::Millimeter).width(), 210, 1e-6);
    EXPECT_EQ(systemData->GetprinterPageHeight(), 297);
}

namespace {

const QString layoutPrinterNotFound = QStringLiteral(
    "Selected plane layout printer is not found.\r\nPlease select another plane layout printer.");
const QString defaultPrinterInvalid =
    QStringLiteral("Selected default printer is not found or does not support A4 paper size as required by "
                   "DORVsuite.\r\nPlease select another default printer.");

struct PrinterConnectionCase
{
    const char* label;
    const char* planePrinter;
    bool defaultPrinterValid;
    const char* defaultPrinter; // "" : the computer has no default printer
    bool expectedResult;
    const char* expectedSelected;
    const QString* expectedMessage; // nullptr: no message
};

// Installed: "Plotter" (reachable), "Old laser" (known but off line); default "Plotter" unless a case
// says otherwise.
const PrinterConnectionCase printerConnectionCases[] = {
    {"named printer found", "plotter", false, "Plotter", true, "Plotter", nullptr},
    {"named printer off line", "Old laser", true, "Plotter", false, "Old laser", &layoutPrinterNotFound},
    // A name that is not installed selects the default printer, which is then the one tested.
    {"missing printer: the default one", "Gone", false, "Plotter", true, "Plotter", nullptr},
    {"missing printer, default off line", "Gone", true, "Old laser", false, "Old laser",
     &layoutPrinterNotFound},
    {"missing printer, no default", "Gone", true, "", false, "", &layoutPrinterNotFound},
    {"Default Printer any case", "default PRINTER", false, "Plotter", true, "Plotter", nullptr},
    {"Default Printer off line", "Default Printer", true, "Old laser", false, "Old laser",
     &layoutPrinterNotFound},
    // No name: the default printer is selected and the settings' check of it decides.
    {"no name, default valid", "  ", true, "Old laser", true, "Old laser", nullptr},
    {"no name, default invalid", "", false, "Plotter", false, "Plotter", &defaultPrinterInvalid},
};

} // namespace

TEST(DrawingPlane, ValidatePrinterConnectionSelectsTheLayoutPrinterAndTellsWhenItCannotBeUsed)
{
    for (const PrinterConnectionCase& c : printerConnectionCases) {
        SCOPED_TRACE(c.label);
        FakePrintTarget printingLayer;
        printingLayer.printers = {{QStringLiteral("Plotter"), true}, {QStringLiteral("Old laser"), false}};
        printingLayer.defaultPrinter = QString::fromLatin1(c.defaultPrinter);
        RecordingMessageSink sink;
        const auto systemData = DorvCreate<DorvSystemDataClass>(nullptr);
        systemData->SetdefaultPrinterValid(c.defaultPrinterValid);
        auto plane = DorvDrawingPlaneClass::CreatePlane(nullptr);
        plane->SetprinterName(QString::fromLatin1(c.planePrinter));

        EXPECT_EQ(plane->ValidatePrinterConnectionOnly(*systemData), c.expectedResult);
        EXPECT_EQ(printingLayer.selectRequests.size(), 1) << "one selection in the printing layer";
        EXPECT_EQ(printingLayer.selectedPrinter, QString::fromLatin1(c.expectedSelected));
        EXPECT_EQ(sink.messages, c.expectedMessage ? QStringList{*c.expectedMessage} : QStringList{});
        EXPECT_TRUE(sink.questions.isEmpty());
    }
}

TEST(DrawingPlane, WithoutAPrintingLayerNoLayoutPrinterCanBeUsed)
{
    DorvPrintTarget* const before = GetPrintTarget();
    SetPrintTarget(nullptr);
    RecordingMessageSink sink;
    const auto systemData = DorvCreate<DorvSystemDataClass>(nullptr);
    auto plane = DorvDrawingPlaneClass::CreatePlane(nullptr);
    EXPECT_FALSE(plane->ValidatePrinterConnectionOnly(*systemData));
    SetPrintTarget(before);
    EXPECT_EQ(sink.messages, QStringList{layoutPrinterNotFound});
}
