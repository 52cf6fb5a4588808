#pragma once

// DorvDrawingPlaneClass, a named plane of the plan model on which items are laid out, drawn and printed:
// a coordinate system whose axes follow from its plan type (a floor plan, a plane parallel to two global
// axes, or a user-defined plane), with the print settings of its layout (printer, paper, orientation,
// scale, CAD output), the front pages printed with it and which items it shows. In the 3D view it is a
// transparent yellow slab 20 mm thick with its axes.

#include "common/core/geometry_types.h"
#include "common/core/object_list.h"
#include "common/core/view_types.h"
#include "common/geometry/coordinate_system.h"

#include <QString>

#include <memory>

class DorvDrawingPlaneSystemDataClass;
class DorvLineClass;
class DorvPlaneNormalClass;
class DorvReportSTDSelectionCollectionClass;
class DorvSystemDataClass;
struct TDorvPageMode;

struct DorvDrawingPlaneSaveDataType
{
    static constexpr int PrinterNameLength = 128;
    static constexpr int PaperSizeLength = 40;
    static constexpr int CADFileNameLength = 80;

    DrawingPlaneTypeSet PlanType = dpt_FloorPlane;
    RatioTypeSet RatioType = rt_ToFit;
    QString PrinterName;
    QString PaperSize;
    bool PrintToLayout = true;
    bool PrintLandscape = false;
    bool CurrPrintToLayout = false;
    bool SaveToCAD = true;
    QString CADFileName;

    static const DorvFieldTable<DorvDrawingPlaneSaveDataType>& Fields();
};

class DorvDrawingPlaneClass
    : public DorvDeclaredFields<DorvCoordinateSystemClass, DorvDrawingPlaneSaveDataType>
{
public:
    // The printer name that stands for the system's default printer.
    static constexpr const char* DefaultPrinterName = "Default Printer";

    DorvDrawingPlaneClass(DorvCreateKey key, DorvObjectClass* parent);
    ~DorvDrawingPlaneClass() override;

    // A floor plane fitted to the model, as the plan model makes them.
    static std::unique_ptr<DorvDrawingPlaneClass> CreatePlane(DorvObjectClass* parent);

    // --- Properties ---

    DrawingPlaneTypeSet GetplanType() const { return data_.PlanType; }
    // A user-defined type first gets a plane normal; the axes follow the new type.
    void SetplanType(DrawingPlaneTypeSet type);
    RatioTypeSet GetratioType() const { return data_.RatioType; }
    void SetratioType(RatioTypeSet type);
    const QString& GetprinterName() const { return data_.PrinterName; }
    void SetprinterName(const QString& name);
    const QString& GetpaperSize() const { return data_.PaperSize; }
    void SetpaperSize(const QString& name);
    bool GetprintToLayout() const { return data_.PrintToLayout; }
    void SetprintToLayout(bool value);
    bool GetprintLandscape() const { return data_.PrintLandscape; }
    void SetprintLandscape(bool value);
    bool GetcurrPrintToLayout() const { return data_.CurrPrintToLayout; }
    // Set by the plan model for all planes at once; no change mark.
    void SetcurrPrintToLayout(bool value) { data_.CurrPrintToLayout = value; }
    bool GetsaveToCAD() const { return data_.SaveToCAD; }
    void SetsaveToCAD(bool value);
    // The stored name when it is not blank, else the plane's name.
    QString GetCADFileName() const;
    void SetCADFileName(const QString& name);
    // The model's bounding volume in metres, set by the plan model; the slab is sized from it.
    const TDorvVolumeF& Getvolume() const { return volume_; }
    void Setvolume(const TDorvVolumeF& volume);
    DorvPlaneNormalClass* GetplaneNormal() const { return planeNormal_.get(); }
    DorvReportSTDSelectionCollectionClass& GetSTDSelection() const { return *stdSelection_; }
    DorvDrawingPlaneSystemDataClass& GetplaneSystemData() const { return *planeSystemData_; }
    // Paper length per model length; 1 for a drawing fitted to the page.
    double GetratioValue() const;
    // Normal . (a point of the plane): d of n . x = d.
    double GetequationResidual() const;

    // --- Operations ---

    // The normal and the y alignment from the plan type.
    void UpdateProperties();
    void CreatePlaneNormal();
    // The line along which the two planes meet, from the point nearest the global origin; nullptr for
    // parallel planes.
    std::unique_ptr<DorvLineClass> GetIntersectionLine(const DorvDrawingPlaneClass& plane) const;
    // Turns the in-plane axes by `angle` degrees about the normal; for the planes with a plane normal.
    void RotateArounZ(double angle);
    // The normal turned by `angle` degrees from itself towards the local y axis; the plane is unchanged.
    TPoint3D RotateNormal(double angle) const;
    // Orientation and paper of `devMode` for printing the layout, and the page size and orientation of
    // `systemData`. "Default Printer" stands for the printer the printing layer has selected.
    void SetPrinterPaperProperties(DorvSystemDataClass& systemData, TDorvPageMode& devMode) const;
    // Selects the layout's printer in the printing layer (the default printer for an empty name) and
    // tells whether it can be used; when it cannot, the user is told so. The message sink shows the
    // message over the window it belongs to.
    bool ValidatePrinterConnectionOnly(const DorvSystemDataClass& systemData) const;

    // --- Overrides ---

    void CreateOwnedObjects() override;
    // The plane normal (when there is one), the front pages and the view settings before the
    // coordinate system's children.
    void SaveObjects(DorvStream& stream) override;
    void SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress) override;
    void RestoreObject(std::unique_ptr<DorvObjectClass> object) override;
    // The axes again from the plan type.
    void FixUp() override;
    // The coordinate system's paste, the plane normal, the fields (the plan type after the normal, so
    // that it orients the plane by it), then the front pages and the view settings.
    void PastePropertiesTo(DorvObjectClass& target, bool copyName) override;
    // A square about the origin covering the model volume, 10 mm behind the plane.
    bool CalculateDrawingFaces() override;
    // The slab: the square, its copy 20 mm in front of it and the sides between.
    bool CalculateAllFaces() override;
    TColor GetFaceColor(const DorvSystemDataClass& systemData, const DorvFaceClass* face) const override;
    void ApplyGLRotation() override;
    void ApplyGLTranslation() override;
    // The axes, then the slab.
    void BuildOpenGL(TDorvOpenGLBase& view, const DorvSystemDataClass& systemData) override;

protected:
    void AfterCreate() override;

private:
    void MarkChanged();
    // The larger of the two in-plane extents of the volume, in millimetres.
    double SlabHalfSize() const;

    TDorvVolumeF volume_;
    std::unique_ptr<DorvPlaneNormalClass> planeNormal_;
    std::unique_ptr<DorvReportSTDSelectionCollectionClass> stdSelection_;
    std::unique_ptr<DorvDrawingPlaneSystemDataClass> planeSystemData_;
};

class DorvDrawingPlaneListClass : public DorvOwnedList<DorvDrawingPlaneClass>
{
public:
    using DorvOwnedList<DorvDrawingPlaneClass>::DorvOwnedList;
};

// The text and the paper length per model length of each drawing scale.
QString RatioTypeText(RatioTypeSet type);
double RatioTypeValue(RatioTypeSet type);
// The editor's text of each plan type.
QString DrawingPlaneTypeText(DrawingPlaneTypeSet type);
