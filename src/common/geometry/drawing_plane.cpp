#include "common/geometry/drawing_plane.h"

#include "common/core/degree_trig.h"
#include "common/core/dorv_stream.h"
#include "common/core/geometry_math.h"
#include "common/core/number_format.h"
#include "common/core/save_record.h"
#include "common/core/user_messages.h"
#include "common/core/xml_values.h"
#include "common/core/xml_writer.h"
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

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double toMetres = 0.001;
constexpr double shortVector = 1e-6;
constexpr float slabBehindMm = -10;
constexpr float slabThicknessMm = 20;
constexpr TColor slabColour = 0x00FFFF;
const QString defaultPaper = QStringLiteral("A4");

const QString layoutPrinterNotFoundMessage = QStringLiteral(
    "Selected plane layout printer is not found.\r\nPlease select another plane layout printer.");
const QString defaultPrinterInvalidMessage =
    QStringLiteral("Selected default printer is not found or does not support A4 paper size as required by "
                   "DORVsuite.\r\nPlease select another default printer.");

struct RatioEntry
{
    const char* text;
    double value;
};

// In RatioTypeSet order.
constexpr RatioEntry ratioEntries[] = {
    {"To fit", 1},          {"1 : 500", 1.0 / 500}, {"1 : 250", 1.0 / 250}, {"1 : 200", 1.0 / 200},
    {"1 : 150", 1.0 / 150}, {"1 : 100", 1.0 / 100}, {"1 : 75", 1.0 / 75},   {"1 : 50", 1.0 / 50},
    {"1 : 25", 1.0 / 25},   {"1 : 20", 1.0 / 20},
};

// In DrawingPlaneTypeSet order.
constexpr const char* planeTypeTexts[] = {"Floor plane", "XY plane",           "XZ plane",
                                          "YZ plane",    "User defined plane", "User defined plane for item"};

struct AxisPair
{
    TPoint3D a, b;
};

// The two directions of the planes parallel to global planes; the user types work theirs out.
constexpr AxisPair FixedAxes(DrawingPlaneTypeSet type)
{
    switch (type) {
    case dpt_XYPlane:
        return {{1, 0, 0}, {0, 1, 0}};
    case dpt_YZPlane:
        return {{0, 0, 1}, {0, 1, 0}};
    default: // floor and XZ planes
        return {{1, 0, 0}, {0, 0, -1}};
    }
}

bool IsUserType(DrawingPlaneTypeSet type)
{
    return type == dpt_UserDefined || type == dpt_UserDefinedItem;
}

bool IsDefaultPrinter(const QString& name)
{
    return name.compare(QLatin1StringView(DorvDrawingPlaneClass::DefaultPrinterName), Qt::CaseInsensitive) ==
           0;
}

double Extent(double a, double b)
{
    return std::fabs(a - b);
}

// The extent of [a, b] widened to include `inside`.
double ExtentWith(double a, double b, double inside)
{
    return std::max({a, b, inside}) - std::min({a, b, inside});
}

template <class T>
std::unique_ptr<T> Taken(std::unique_ptr<DorvObjectClass>& object)
{
    return std::unique_ptr<T>(static_cast<T*>(object.release()));
}

// Selects the printer in the printing layer; without one nothing can be printed.
bool SelectPrinterInPrintingLayer(const QString& printerName)
{
    DorvPrintTarget* const target = GetPrintTarget();
    return target && target->SelectPrinter(printerName);
}

QString SelectedPrinterName()
{
    const DorvPrintTarget* const target = GetPrintTarget();
    return target ? target->GetPrinterName() : QString();
}

} // namespace

QString RatioTypeText(RatioTypeSet type)
{
    return QString::fromLatin1(ratioEntries[type].text);
}

double RatioTypeValue(RatioTypeSet type)
{
    return ratioEntries[type].value;
}

QString DrawingPlaneTypeText(DrawingPlaneTypeSet type)
{
    return QString::fromLatin1(planeTypeTexts[type]);
}

namespace {

using R = DorvDrawingPlaneSaveDataType;
using D = DorvDrawingPlaneClass;

bool PrinterIsNotDefault(const R& record)
{
    return !IsDefaultPrinter(record.PrinterName);
}

bool PaperIsNotDefault(const R& record)
{
    return record.PaperSize.compare(defaultPaper, Qt::CaseInsensitive) != 0;
}

// Written only when they differ from the defaults; a paste goes through the setters but for the CAD
// file name, which is the plane's own.
// clang-format off
constexpr DorvFieldRow<R> drawingPlaneFields[] = {
    {"PlanType", nullptr, dfr_File, dcr_Setter, DorvField<&R::PlanType>(), dww_NotDefault, DorvPasteBy<D, &D::SetplanType, &R::PlanType>()},
    {"RatioType", nullptr, dfr_File, dcr_Setter, DorvField<&R::RatioType>(), dww_NotDefault, DorvPasteBy<D, &D::SetratioType, &R::RatioType>()},
    {"PrinterName", nullptr, dfr_File, dcr_Setter, DorvField<&R::PrinterName, R::PrinterNameLength>(), dww_When, DorvPasteBy<D, &D::SetprinterName, &R::PrinterName>(), PrinterIsNotDefault},
    {"PaperSize", nullptr, dfr_File, dcr_Setter, DorvField<&R::PaperSize, R::PaperSizeLength>(), dww_When, DorvPasteBy<D, &D::SetpaperSize, &R::PaperSize>(), PaperIsNotDefault},
    {"PrintToLayout", nullptr, dfr_File, dcr_Setter, DorvField<&R::PrintToLayout>(), dww_NotDefault, DorvPasteBy<D, &D::SetprintToLayout, &R::PrintToLayout>()},
    {"PrintLandscape", nullptr, dfr_File, dcr_Setter, DorvField<&R::PrintLandscape>(), dww_NotDefault, DorvPasteBy<D, &D::SetprintLandscape, &R::PrintLandscape>()},
    {"CurrPrintToLayout", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::CurrPrintToLayout>()},
    {"SaveToCAD", nullptr, dfr_File, dcr_Setter, DorvField<&R::SaveToCAD>(), dww_NotDefault, DorvPasteBy<D, &D::SetsaveToCAD, &R::SaveToCAD>()},
    {"CADFileName", nullptr, dfr_File, dcr_Keep, DorvField<&R::CADFileName, R::CADFileNameLength>(), dww_NotDefault},
};
// clang-format on
constexpr const char* drawingPlaneFileOrder[] = {"PlanType",       "RatioType", "PrintToLayout",
                                                 "PrintLandscape", "SaveToCAD", "CADFileName",
                                                 "PrinterName",    "PaperSize"};

} // namespace

const DorvFieldTable<R>& R::Fields()
{
    static const DorvFieldTable<R> table("DorvDrawingPlaneClass", drawingPlaneFields, drawingPlaneFileOrder);
    return table;
}

// -------------------- Lifetime --------------------

DorvDrawingPlaneClass::DorvDrawingPlaneClass(DorvCreateKey key, DorvObjectClass* parent)
    : Declared(key, parent)
{}

DorvDrawingPlaneClass::~DorvDrawingPlaneClass() = default;

void DorvDrawingPlaneClass::CreateOwnedObjects()
{
    Declared::CreateOwnedObjects();
    // A restore keeps what it has until the snapshot's own objects replace them.
    if (!stdSelection_) {
        stdSelection_ = DorvCreate<DorvReportSTDSelectionCollectionClass>(this);
    }
    if (!planeSystemData_) {
        planeSystemData_ = DorvCreate<DorvDrawingPlaneSystemDataClass>(this);
    }
}

void DorvDrawingPlaneClass::AfterCreate()
{
    Declared::AfterCreate();
    SetdrawTransparent(true);
    SetdrawAsCoordinateSystem(false);
    volume_ = TDorvVolumeF::Create(0, 2, 0, 2, 0, -0.2f);
    data_.PrinterName = QString::fromLatin1(DefaultPrinterName);
    data_.PaperSize = defaultPaper;
    // Unlike a bare coordinate system, a drawing plane is part of its model.
    SetmodifyParent(true);
}

std::unique_ptr<DorvDrawingPlaneClass> DorvDrawingPlaneClass::CreatePlane(DorvObjectClass* parent)
{
    auto plane = DorvCreate<DorvDrawingPlaneClass>(parent);
    plane->data_.PlanType = dpt_FloorPlane;
    plane->data_.RatioType = rt_ToFit;
    plane->UpdateProperties();
    return plane;
}

void DorvDrawingPlaneClass::CreatePlaneNormal()
{
    if (!planeNormal_) {
        planeNormal_ = DorvCreate<DorvPlaneNormalClass>(this);
    }
}

// -------------------- Axes --------------------

void DorvDrawingPlaneClass::UpdateProperties()
{
    AxisPair axes = FixedAxes(data_.PlanType);
    if (IsUserType(data_.PlanType)) {
        // A user type read without its normal gets the default one rather than none.
        CreatePlaneNormal();
        const TPoint3D n = NormalizePoint3D(planeNormal_->GetnormalPoint());
        if (data_.PlanType == dpt_UserDefinedItem) {
            axes.a = GetxAxisAlignment();
        } else {
            const TPoint3D level = CrossProduct3D({0, 1, 0}, n);
            axes.a =
                NormalizePoint3D(VectorLength3D(level) < shortVector ? CrossProduct3D({0, 0, -1}, n) : level);
        }
        axes.b = NormalizePoint3D(CrossProduct3D(n, axes.a));
    }
    const TPoint3D normal = NormalizePoint3D(CrossProduct3D(axes.a, axes.b));
    Setnormal(normal);
    SetyAxisAlignment(NormalizePoint3D(CrossProduct3D(normal, axes.a)));
}

void DorvDrawingPlaneClass::FixUp()
{
    Declared::FixUp();
    UpdateProperties();
}

std::unique_ptr<DorvLineClass>
DorvDrawingPlaneClass::GetIntersectionLine(const DorvDrawingPlaneClass& plane) const
{
    const TPoint3D& n1 = Getnormal();
    const TPoint3D& n2 = plane.Getnormal();
    const TPoint3D d = CrossProduct3D(n1, n2);
    const double determinant = DotProduct3D(n1, CrossProduct3D(n2, d));
    if (std::fabs(determinant) <= shortVector) {
        return nullptr;
    }
    // Cramer's rule for n1 . P = r1, n2 . P = r2, d . P = 0.
    const double r1 = GetequationResidual();
    const double r2 = plane.GetequationResidual();
    const TPoint3D sum =
        AddPoint3D(ScalePoint3D(CrossProduct3D(n2, d), r1), ScalePoint3D(CrossProduct3D(d, n1), r2));
    const TPoint3D p = ScalePoint3D(sum, 1 / determinant);
    return DorvCreateLine(p, SubtractPoint3D(p, ScalePoint3D(d, 1000)));
}

void DorvDrawingPlaneClass::RotateArounZ(double angle)
{
    if (!planeNormal_) {
        return;
    }
    const TPoint3D u = NormalizePoint3D(SubtractPoint3D(
        LocalToGlobal(TPointF{static_cast<float>(CosDeg(angle)), static_cast<float>(SinDeg(angle))}),
        GetactualOrigin()));
    const TPoint3D v = NormalizePoint3D(CrossProduct3D(Getnormal(), u));
    const TPoint3D w = NormalizePoint3D(CrossProduct3D(u, v));
    planeNormal_->SetnormalPoint(w);
    SetxAxisAlignment(NormalizePoint3D(CrossProduct3D(v, w)));
    FixUp();
}

TPoint3D DorvDrawingPlaneClass::RotateNormal(double angle) const
{
    return NormalizePoint3D(AddPoint3D(ScalePoint3D(GetunitZVector(), CosDeg(angle)),
                                       ScalePoint3D(GetunitYVector(), SinDeg(angle))));
}

// -------------------- Properties --------------------

void DorvDrawingPlaneClass::MarkChanged()
{
    SetModified();
}

void DorvDrawingPlaneClass::SetplanType(DrawingPlaneTypeSet type)
{
    if (type == data_.PlanType) {
        return;
    }
    if (IsUserType(type)) {
        CreatePlaneNormal();
    }
    data_.PlanType = type;
    UpdateProperties();
    MarkChanged();
}

void DorvDrawingPlaneClass::SetratioType(RatioTypeSet type)
{
    if (type != data_.RatioType) {
        data_.RatioType = type;
        MarkChanged();
    }
}

void DorvDrawingPlaneClass::SetprinterName(const QString& name)
{
    const QString cut = name.left(DorvDrawingPlaneSaveDataType::PrinterNameLength);
    if (cut != data_.PrinterName) {
        data_.PrinterName = cut;
        MarkChanged();
    }
}

void DorvDrawingPlaneClass::SetpaperSize(const QString& name)
{
    const QString cut = name.left(DorvDrawingPlaneSaveDataType::PaperSizeLength);
    if (cut != data_.PaperSize) {
        data_.PaperSize = cut;
        MarkChanged();
    }
}

void DorvDrawingPlaneClass::SetCADFileName(const QString& name)
{
    const QString cut = name.left(DorvDrawingPlaneSaveDataType::CADFileNameLength);
    if (cut != data_.CADFileName) {
        data_.CADFileName = cut;
        MarkChanged();
    }
}

void DorvDrawingPlaneClass::SetprintToLayout(bool value)
{
    if (value != data_.PrintToLayout) {
        data_.PrintToLayout = value;
        MarkChanged();
    }
}

void DorvDrawingPlaneClass::SetprintLandscape(bool value)
{
    if (value != data_.PrintLandscape) {
        data_.PrintLandscape = value;
        MarkChanged();
    }
}

void DorvDrawingPlaneClass::SetsaveToCAD(bool value)
{
    if (value != data_.SaveToCAD) {
        data_.SaveToCAD = value;
        MarkChanged();
    }
}

void DorvDrawingPlaneClass::Setvolume(const TDorvVolumeF& volume)
{
    volume_ = volume;
    SetToRedraw();
}

QString DorvDrawingPlaneClass::GetCADFileName() const
{
    return data_.CADFileName.trimmed().isEmpty() ? Getname() : data_.CADFileName;
}

double DorvDrawingPlaneClass::GetratioValue() const
{
    return RatioTypeValue(data_.RatioType);
}

double DorvDrawingPlaneClass::GetequationResidual() const
{
    return DotProduct3D(Getnormal(), LocalToGlobal(TPointF{1, 1}));
}

// -------------------- Printing --------------------

void DorvDrawingPlaneClass::SetPrinterPaperProperties(DorvSystemDataClass& systemData,
                                                      TDorvPageMode& devMode) const
{
    devMode.Orientation = data_.PrintLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    const DorvPaperSizeClass* paper = nullptr;
    if (const auto* settings = systemData.GetParent<DorvSystemDataCollectionClass>()) {
        const QString printerName =
            IsDefaultPrinter(data_.PrinterName) ? SelectedPrinterName() : data_.PrinterName;
        if (const DorvPrinterClass* printer = settings->GetPrinterByName(printerName)) {
            paper = printer->GetPaperSizeByName(data_.PaperSize);
        }
    }
    // Tenths of a millimetre; A4 when the printer does not offer the paper.
    const int32_t width = paper ? paper->GetpageWidth() : 2100;
    const int32_t height = paper ? paper->GetpageHeight() : 2970;
    devMode.PageSize = QPageSize(QSizeF(width / 10.0, height / 10.0), QPageSize::Millimeter);
    systemData.SetprinterPageWidth(width / 10);
    systemData.SetprinterPageHeight(height / 10);
    systemData.SetprintPortrait(!data_.PrintLandscape);
}

bool DorvDrawingPlaneClass::ValidatePrinterConnectionOnly(const DorvSystemDataClass& systemData) const
{
    if (!data_.PrinterName.trimmed().isEmpty()) {
        if (SelectPrinterInPrintingLayer(data_.PrinterName)) {
            return true;
        }
        ShowDorvMessage(layoutPrinterNotFoundMessage, mtWarning);
        return false;
    }
    // Whether the default printer can print A4 is checked once, at start-up, and kept in the settings.
    SelectPrinterInPrintingLayer(QString());
    if (systemData.GetdefaultPrinterValid()) {
        return true;
    }
    ShowDorvMessage(defaultPrinterInvalidMessage, mtWarning);
    return false;
}

// -------------------- Faces and 3D view --------------------

double DorvDrawingPlaneClass::SlabHalfSize() const
{
    const double left = volume_.Left * 1000.0;
    const double right = volume_.Right * 1000.0;
    const double top = volume_.Top * 1000.0;
    const double bottom = volume_.Bottom * 1000.0;
    const double front = volume_.Front * 1000.0;
    const double back = volume_.Back * 1000.0;
    const TPoint3D& o = Getorigin();
    switch (data_.PlanType) {
    case dpt_FloorPlane:
    case dpt_XZPlane:
        return std::max(ExtentWith(left, right, o.X), ExtentWith(front, back, o.Z));
    case dpt_XYPlane:
    case dpt_UserDefined:
        return std::max(ExtentWith(left, right, o.X), ExtentWith(top, bottom, o.Y));
    case dpt_YZPlane:
        return std::max(ExtentWith(top, bottom, o.Y), ExtentWith(front, back, o.Z));
    case dpt_UserDefinedItem:
        break;
    }
    const bool steep = std::fabs(VectorToSpherical(Getnormal()).A) > 45;
    return std::max(Extent(left, right), steep ? Extent(front, back) : Extent(top, bottom));
}

bool DorvDrawingPlaneClass::CalculateDrawingFaces()
{
    const bool modifySelf = GetmodifySelf();
    SetmodifySelf(false);
    DorvCoordinateSystemClass::CalculateDrawingFaces();
    const double c = SlabHalfSize();
    const auto axisLength = std::max(500, static_cast<int32_t>(RoundHalfEven(c)) + 200);
    SetlengthX(axisLength);
    SetlengthY(axisLength);
    SetlengthZ(static_cast<int32_t>(RoundHalfEven(0.1 * std::min(GetlengthX(), GetlengthY()))));
    DorvFaceClass* face = CreateAndAddFace();
    const auto half = static_cast<float>(c);
    const TPoint3D corners[] = {{-half, -half, slabBehindMm},
                                {half, -half, slabBehindMm},
                                {half, half, slabBehindMm},
                                {-half, half, slabBehindMm},
                                {-half, -half, slabBehindMm}};
    for (const TPoint3D& corner : corners) {
        face->CreateAndAddFacePoint(corner);
    }
    SetmodifySelf(modifySelf);
    return true;
}

bool DorvDrawingPlaneClass::CalculateAllFaces()
{
    DorvCoordinateSystemClass::CalculateAllFaces();
    for (const DorvObjectClass* item : GetdrawingFaces()) {
        const auto* drawn = static_cast<const DorvFaceClass*>(item);
        const bool solid = drawn->GetfaceType() == fct_For3D || drawn->GetfaceType() == fct_For23D;
        if (!solid || drawn->Getdummy()) {
            continue;
        }
        auto near = DorvCreate<DorvFaceClass>(this);
        const_cast<DorvFaceClass*>(drawn)->PastePropertiesTo(*near, false);
        near->ReversePointsOrder();
        auto far = DorvCreate<DorvFaceClass>(this);
        near->PastePropertiesTo(*far, false);
        far->Translate(TPoint3D{0, 0, slabThicknessMm});
        far->ScalePoints(toMetres);
        near->ScalePoints(toMetres);
        for (int i = 1; i < near->GetnumberOfFacePoints(); ++i) {
            if (near->GetFacePoint(i)->Getdummy()) {
                continue;
            }
            auto side = DorvCreate<DorvFaceClass>(this);
            side->SetfaceMaterialType(drawn->GetfaceMaterialType());
            side->CreateAndAddFacePoint(near->GetFacePoint(i + 1)->Getpoint());
            side->CreateAndAddFacePoint(near->GetFacePoint(i)->Getpoint());
            side->CreateAndAddFacePoint(far->GetFacePoint(i)->Getpoint());
            side->CreateAndAddFacePoint(far->GetFacePoint(i + 1)->Getpoint());
            allFaces().Add(std::move(side));
        }
        far->ReversePointsOrder();
        allFaces().Add(std::move(near));
        allFaces().Add(std::move(far));
    }
    return true;
}

TColor DorvDrawingPlaneClass::GetFaceColor(const DorvSystemDataClass& /*systemData*/,
                                           const DorvFaceClass* /*face*/) const
{
    return slabColour;
}

void DorvDrawingPlaneClass::ApplyGLTranslation()
{
    const TPoint3D& o = Getorigin();
    glTranslated(o.X * toMetres, o.Y * toMetres, o.Z * toMetres);
}

void DorvDrawingPlaneClass::ApplyGLRotation()
{
    const TPoint3D angles = DirectionAnglesGL(TPoint3D{}, Getnormal());
    glRotated(angles.Y, 0, 1, 0);
    glRotated(angles.Z, 0, 0, 1);
    glRotated(90, 0, 1, 0);
}

void DorvDrawingPlaneClass::BuildOpenGL(TDorvOpenGLBase& view, const DorvSystemDataClass& systemData)
{
    // The slab's sizing sets the axis lengths from the volume: it runs before the axes are drawn, or
    // the first picture after a change would show them at their old lengths.
    RecalculateDrawingData();
    SetdrawAsCoordinateSystem(true);
    DorvCoordinateSystemClass::BuildOpenGL(view, systemData);
    SetdrawAsCoordinateSystem(false);
    DorvCoordinateSystemClass::BuildOpenGL(view, systemData);
}

// -------------------- Persistence --------------------

void DorvDrawingPlaneClass::SaveObjects(DorvStream& stream)
{
    if (planeNormal_) {
        planeNormal_->SaveIt(stream);
    }
    stdSelection_->SaveIt(stream);
    planeSystemData_->SaveIt(stream);
    Declared::SaveObjects(stream);
}

void DorvDrawingPlaneClass::RestoreObject(std::unique_ptr<DorvObjectClass> object)
{
    if (dynamic_cast<DorvPlaneNormalClass*>(object.get())) {
        SetOwned(planeNormal_, Taken<DorvPlaneNormalClass>(object));
    } else if (dynamic_cast<DorvReportSTDSelectionCollectionClass*>(object.get())) {
        SetOwned(stdSelection_, Taken<DorvReportSTDSelectionCollectionClass>(object));
    } else if (dynamic_cast<DorvDrawingPlaneSystemDataClass*>(object.get())) {
        SetOwned(planeSystemData_, Taken<DorvDrawingPlaneSystemDataClass>(object));
    } else {
        Declared::RestoreObject(std::move(object));
    }
}

void DorvDrawingPlaneClass::SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress)
{
    if (planeNormal_) {
        planeNormal_->SaveToXML(writer, QString(), progress);
    }
    stdSelection_->SaveToXML(writer, QString(), progress);
    planeSystemData_->SaveToXML(writer, QString(), progress);
    Declared::SaveXMLObjects(writer, progress);
}

void DorvDrawingPlaneClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    DorvCoordinateSystemClass::PastePropertiesTo(target, copyName);
    auto* plane = dynamic_cast<DorvDrawingPlaneClass*>(&target);
    if (!plane) {
        return;
    }
    if (planeNormal_) {
        plane->CreatePlaneNormal();
        planeNormal_->PastePropertiesTo(*plane->planeNormal_, copyName);
    }
    PasteFields(target);
    stdSelection_->PastePropertiesTo(*plane->stdSelection_, copyName);
    planeSystemData_->PastePropertiesTo(*plane->planeSystemData_, copyName);
}
