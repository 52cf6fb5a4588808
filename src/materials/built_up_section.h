#pragma once

// Section properties of shapes that no catalogue row holds. A built-up section is assembled from solid
// rectangular plates and circular tubes placed in one plane (steel sizes add their plates, a concrete
// outline fills one with its grid cells); a section face is one polygon whose exact area, centroid and
// second moments follow from its points. Both are calculators built in memory by their users: they are
// never written to data files, and their records serve snapshots only. A face-based variant of the section
// holds elements made of section faces, with no calculation of its own.
//
// Units: lengths and coordinates in mm, y upwards; areas in mm2, second moments in 10^6 mm4, section
// moduli in 10^3 mm3, torsion constant in 10^3 mm4, radii in mm.

#include "common/core/declared_fields.h"
#include "common/core/member_types.h"
#include "common/core/object_list.h"
#include "common/geometry/face.h"
#include "common/geometry/selectable_object.h"

#include <cstdint>
#include <memory>

struct DorvBuilUpElementSaveDataType
{
    double X = 0;
    double Y = 0;
    double Depth = 0;
    double Width = 0;
    double ymod = 0;
    ElementShapeTypeSet ShapeType = est_Rectangle;
    double GradeValues = 0;
    double WebThick = 0;
    // Kept in the record only; the effective wall thickness is always worked out from the others.
    double EffWebThick = 0;

    static const DorvFieldTable<DorvBuilUpElementSaveDataType>& Fields();
};

// One element: a solid rectangle (est_Rectangle) with its lower left corner at (X, Y), or, for every
// other shape, a circular hollow tube of outside diameter Depth and wall WebThick in the same box.
class DorvBuilUpElementClass
    : public DorvDeclaredFields<DorvSelectableObjectClass, DorvBuilUpElementSaveDataType>
{
public:
    using Declared::Declared;

    // The slenderness limit (D / t) x fy, in MPa, beyond which a tube's wall counts only in proportion.
    static constexpr double TubeSlendernessLimit = 23000;

    // Plain stores: the element is a calculator's input, never saved, so nothing is marked modified.
    double GetX() const { return data_.X; }
    void SetX(double value) { data_.X = value; }
    double GetY() const { return data_.Y; }
    void SetY(double value) { data_.Y = value; }
    double Getdepth() const { return data_.Depth; }
    void Setdepth(double value) { data_.Depth = value; }
    double Getwidth() const { return data_.Width; }
    void Setwidth(double value) { data_.Width = value; }
    double Getymod() const { return data_.ymod; }
    void Setymod(double value) { data_.ymod = value; }
    ElementShapeTypeSet GetshapeType() const { return data_.ShapeType; }
    void SetshapeType(ElementShapeTypeSet value) { data_.ShapeType = value; }
    double GetgradeValues() const { return data_.GradeValues; }
    void SetgradeValues(double value) { data_.GradeValues = value; }
    double GetwebThick() const { return data_.WebThick; }
    void SetwebThick(double value) { data_.WebThick = value; }

    bool IsTube() const { return data_.ShapeType != est_Rectangle; }
    // Width x Depth: the element's box.
    double Getarea() const { return data_.Width * data_.Depth; }
    double GetcentreX() const { return data_.X + data_.Width / 2; }
    double GetcentreY() const { return data_.Y + data_.Depth / 2; }
    // The wall thickness, reduced in proportion when (Depth / WebThick) x GradeValues exceeds the
    // slenderness limit; the plain wall when the grade or the diameter is not given, 0 for no wall.
    double GeteffWebThick() const;

    // The element's box (X, Y) to (X + Width, Y + Depth), joined to the base's.
    TDorvRectF GetboundingRect() const override;
    // The closed outline of the box.
    void DrawTo(DorvPaintSurface& box, const DorvSystemDataClass& systemData, DorvObjectClass* selectedObject,
                DorvCADDataClass* cadData) override;
};

using DorvBuilUpElementListClass = DorvOwnedList<DorvBuilUpElementClass>;

// The results of a section, shared by the built-up section and its face-based variant; `Kind` keeps
// their records apart, each naming its own class when a snapshot of it is damaged.
template <int Kind>
struct DorvSectionResultsSaveDataType
{
    double ymod = 0;
    double Ixx = 0;
    double Zxx = 0;
    double Sxx = 0;
    double Rxx = 0;
    double Cx = 0;
    double Iyy = 0;
    double Zyy = 0;
    double Syy = 0;
    double Ryy = 0;
    double Cy = 0;
    double CSA = 0;
    double Jxy = 0;

    static const DorvFieldTable<DorvSectionResultsSaveDataType>& Fields();
};

using DorvBuilUpSectionSaveDataType = DorvSectionResultsSaveDataType<0>;
using DorvBuilUpFaceSectionSaveDataType = DorvSectionResultsSaveDataType<1>;
template <>
const DorvFieldTable<DorvBuilUpSectionSaveDataType>& DorvBuilUpSectionSaveDataType::Fields();
template <>
const DorvFieldTable<DorvBuilUpFaceSectionSaveDataType>& DorvBuilUpFaceSectionSaveDataType::Fields();

// A section assembled from elements. Each element counts in the elastic properties with the modular ratio
// of its modulus to the section's; the plastic moduli are those of the plain areas.
class DorvBuilUpSectionClass
    : public DorvDeclaredFields<DorvSelectableObjectClass, DorvBuilUpSectionSaveDataType,
                                DorvBuilUpSectionClass>
{
public:
    using Declared::Declared;

    const DorvBuilUpSectionSaveDataType& GetsaveData() const { return data_; }
    double Getymod() const { return data_.ymod; }
    void Setymod(double value) { data_.ymod = value; }
    double GetIxx() const { return data_.Ixx; }
    double GetZxx() const { return data_.Zxx; }
    double GetSxx() const { return data_.Sxx; }
    double GetRxx() const { return data_.Rxx; }
    double GetCx() const { return data_.Cx; }
    double GetIyy() const { return data_.Iyy; }
    double GetZyy() const { return data_.Zyy; }
    double GetSyy() const { return data_.Syy; }
    double GetRyy() const { return data_.Ryy; }
    double GetCy() const { return data_.Cy; }
    double GetCSA() const { return data_.CSA; }
    double GetJxy() const { return data_.Jxy; }

    // A new element with its defaults, owned by the section and appended; the caller sets its box,
    // modulus and, for a tube, its shape, grade and wall.
    DorvBuilUpElementClass* CreateAndAddBuilUpElement();
    DorvBuilUpElementClass* GetBuilUpElement(int index) const { return elements_->GetItem(index); }
    int GetnumberOfBuilUpElements() const { return elements_->count(); }
    const DorvBuilUpElementListClass& GetbuilUpElements() const { return *elements_; }

    // Fills every result from the elements. Centroids are measured from the left and bottom edges of the
    // elements' extent; the elastic moduli are taken at the extreme fibre. Elements without area (zero or
    // negative sizes, a tube without wall) take no part; a section without any has every result 0.
    void RecalculateProperties();

    void CreateLists() override;
    // Frees all elements.
    void ClearLists() override;
    // The union of the elements' boxes.
    TDorvRectF GetboundingRect() const override;
    // Every element.
    void DrawTo(DorvPaintSurface& box, const DorvSystemDataClass& systemData, DorvObjectClass* selectedObject,
                DorvCADDataClass* cadData) override;

private:
    friend Declared;
    static const DorvOwnedParts<DorvBuilUpSectionClass>& Parts();

    std::unique_ptr<DorvBuilUpElementListClass> elements_;
};

struct DorvSectionFaceSaveDataType
{
    double CSA = 0;
    double Cax = 0;
    double Cay = 0;
    double Ix = 0;
    double Iy = 0;
    double Ixy = 0;

    static const DorvFieldTable<DorvSectionFaceSaveDataType>& Fields();
};

// A face whose points, the last joined back to the first, bound a polygon. With the points clockwise (y
// up) the area and the second moments are positive; counter-clockwise gives the same centroid with
// negative area and moments.
class DorvSectionFaceClass : public DorvDeclaredFields<DorvFaceClass, DorvSectionFaceSaveDataType>
{
public:
    using Declared::Declared;

    // Polygons whose area is smaller than this (mm2, either sign) have no centroid.
    static constexpr double NoAreaLimit = 1e-6;

    const DorvSectionFaceSaveDataType& GetsaveData() const { return data_; }
    double GetCSA() const { return data_.CSA; }
    double GetCax() const { return data_.Cax; }
    double GetCay() const { return data_.Cay; }
    double GetIx() const { return data_.Ix; }
    double GetIy() const { return data_.Iy; }
    double GetIxy() const { return data_.Ixy; }

    // Fills CSA, Cax, Cay and the centroidal Ix, Iy, Ixy from the points.
    void RecalculateProperties();
};

struct DorvBuilUpFaceElementSaveDataType
{
    double ymod = 0;
    double CSA = 0;
    double Cax = 0;
    double Cay = 0;
    double Ix = 0;
    double Iy = 0;
    double Ixy = 0;

    static const DorvFieldTable<DorvBuilUpFaceElementSaveDataType>& Fields();
};

using DorvSectionFaceListClass = DorvOwnedList<DorvSectionFaceClass>;

// An element of the face-based variant of a built-up section: a set of section faces. It holds its
// results as they are given to it; nothing calculates them.
class DorvBuilUpFaceElementClass
    : public DorvDeclaredFields<DorvSelectableObjectClass, DorvBuilUpFaceElementSaveDataType,
                                DorvBuilUpFaceElementClass>
{
public:
    using Declared::Declared;

    const DorvBuilUpFaceElementSaveDataType& GetsaveData() const { return data_; }
    double Getymod() const { return data_.ymod; }
    void Setymod(double value) { data_.ymod = value; }

    // A new section face owned by the element, appended to its faces.
    DorvSectionFaceClass* CreateAndAddFace() override;
    DorvSectionFaceClass* GetFace(int index) const { return faces_->GetItem(index); }
    int GetnumberOfFaces() const { return faces_->count(); }

    void CreateLists() override;
    void ClearLists() override;
    // The union of the faces' extents, joined to the base's.
    TDorvRectF GetboundingRect() const override;
    // The faces of the 2D types (fct_For2D, fct_For23D, fct_LineStrip, fct_For2DHole) as open lines
    // through their points, each a click polygon with the element's number. The pen: the settings'
    // selected colour on screen for the selected element (when the settings draw the selection), the
    // element's colour otherwise, black on paper unless the settings print in colour. On a PDF page the
    // faces other than line strips are drawn as polygons. The canvas pen is restored afterwards.
    void DrawTo(DorvPaintSurface& box, const DorvSystemDataClass& systemData, DorvObjectClass* selectedObject,
                DorvCADDataClass* cadData) override;

private:
    friend Declared;
    static const DorvOwnedParts<DorvBuilUpFaceElementClass>& Parts();

    std::unique_ptr<DorvSectionFaceListClass> faces_;
};

using DorvBuilUpFaceElementListClass = DorvOwnedList<DorvBuilUpFaceElementClass>;

// The face-based variant of a built-up section: its elements and a results record, without a calculation
// of its own.
class DorvBuilUpFaceSectionClass
    : public DorvDeclaredFields<DorvSelectableObjectClass, DorvBuilUpFaceSectionSaveDataType,
                                DorvBuilUpFaceSectionClass>
{
public:
    using Declared::Declared;

    const DorvBuilUpFaceSectionSaveDataType& GetsaveData() const { return data_; }
    double Getymod() const { return data_.ymod; }
    void Setymod(double value) { data_.ymod = value; }

    // A new element with its defaults, owned by the section and appended.
    DorvBuilUpFaceElementClass* CreateAndAddBuilUpFaceElement();
    DorvBuilUpFaceElementClass* GetBuilUpFaceElement(int index) const { return elements_->GetItem(index); }
    int GetnumberOfBuilUpFaceElements() const { return elements_->count(); }

    void CreateLists() override;
    void ClearLists() override;
    // The union of the elements' extents.
    TDorvRectF GetboundingRect() const override;
    // Every element.
    void DrawTo(DorvPaintSurface& box, const DorvSystemDataClass& systemData, DorvObjectClass* selectedObject,
                DorvCADDataClass* cadData) override;

private:
    friend Declared;
    static const DorvOwnedParts<DorvBuilUpFaceSectionClass>& Parts();

    std::unique_ptr<DorvBuilUpFaceElementListClass> elements_;
};
