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

// The level shared by the built-up section, the face-based section and its elements: a record of results
// with the reference modulus, and a list of owned parts (kept in snapshots only) whose extents unite into
// the owner's.
template <class Record, class Item>
class DorvBuilUpPartsLevel
    : public DorvDeclaredFields<DorvSelectableObjectClass, Record, DorvBuilUpPartsLevel<Record, Item>>
{
    using Level = DorvDeclaredFields<DorvSelectableObjectClass, Record, DorvBuilUpPartsLevel<Record, Item>>;

public:
    using Level::Level;

    const Record& GetsaveData() const { return this->data_; }
    double Getymod() const { return this->data_.ymod; }
    void Setymod(double value) { this->data_.ymod = value; }

    void CreateLists() override
    {
        Level::CreateLists();
        items_ = std::make_unique<DorvOwnedList<Item>>(this);
    }
    // Frees all parts.
    void ClearLists() override
    {
        Level::ClearLists();
        if (items_) {
            items_->Clear();
        }
    }
    TDorvRectF GetboundingRect() const override
    {
        TDorvRectF rect = Level::GetboundingRect();
        for (const Item* item : *items_) {
            rect.Union(item->GetboundingRect());
        }
        return rect;
    }

protected:
    const DorvOwnedList<Item>& items() const { return *items_; }
    // A new part with its defaults, owned and appended.
    Item* CreateAndAddItem()
    {
        auto item = DorvCreate<Item>(this);
        Item* raw = item.get();
        items_->Add(std::move(item));
        return raw;
    }

private:
    friend Level;
    static const DorvOwnedParts<DorvBuilUpPartsLevel>& Parts()
    {
        static constexpr DorvOwnedPart<DorvBuilUpPartsLevel> parts[] = {
            DorvOwnedItems<&DorvBuilUpPartsLevel::items_>("items", dow_SnapshotOnly),
        };
        static constexpr DorvOwnedParts<DorvBuilUpPartsLevel> table(parts);
        return table;
    }

    std::unique_ptr<DorvOwnedList<Item>> items_;
};

// A section assembled from elements. Each element counts in the elastic properties with the modular ratio
// of its modulus to the section's; the plastic moduli are those of the plain areas.
class DorvBuilUpSectionClass
    : public DorvBuilUpPartsLevel<DorvBuilUpSectionSaveDataType, DorvBuilUpElementClass>
{
public:
    using DorvBuilUpPartsLevel::DorvBuilUpPartsLevel;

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
    DorvBuilUpElementClass* CreateAndAddBuilUpElement() { return CreateAndAddItem(); }
    DorvBuilUpElementClass* GetBuilUpElement(int index) const { return items().GetItem(index); }
    int GetnumberOfBuilUpElements() const { return items().count(); }

    // Fills every result from the elements. Centroids are measured from the left and bottom edges of the
    // elements' extent; the elastic moduli are taken at the extreme fibre. Elements without area (zero or
    // negative sizes, a tube without wall) take no part; a section without any has every result 0.
    void RecalculateProperties();

    // Every element.
    void DrawTo(DorvPaintSurface& box, const DorvSystemDataClass& systemData, DorvObjectClass* selectedObject,
                DorvCADDataClass* cadData) override;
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

// An element of the face-based variant of a built-up section: a set of section faces. It holds its
// results as they are given to it; nothing calculates them.
class DorvBuilUpFaceElementClass
    : public DorvBuilUpPartsLevel<DorvBuilUpFaceElementSaveDataType, DorvSectionFaceClass>
{
public:
    using DorvBuilUpPartsLevel::DorvBuilUpPartsLevel;

    // A new section face owned by the element, appended to its faces.
    DorvSectionFaceClass* CreateAndAddFace() override { return CreateAndAddItem(); }
    DorvSectionFaceClass* GetFace(int index) const { return items().GetItem(index); }
    int GetnumberOfFaces() const { return items().count(); }

    // The faces of the 2D types (fct_For2D, fct_For23D, fct_LineStrip, fct_For2DHole) as open lines
    // through their points, each a click polygon with the element's number. The pen: the settings'
    // selected colour on screen for the selected element (when the settings draw the selection), the
    // element's colour otherwise, black on paper unless the settings print in colour. On a PDF page the
    // faces other than line strips are drawn as polygons. The canvas pen is restored afterwards.
    void DrawTo(DorvPaintSurface& box, const DorvSystemDataClass& systemData, DorvObjectClass* selectedObject,
                DorvCADDataClass* cadData) override;
};

// The face-based variant of a built-up section: its elements and a results record, without a calculation
// of its own.
class DorvBuilUpFaceSectionClass
    : public DorvBuilUpPartsLevel<DorvBuilUpFaceSectionSaveDataType, DorvBuilUpFaceElementClass>
{
public:
    using DorvBuilUpPartsLevel::DorvBuilUpPartsLevel;

    // A new element with its defaults, owned by the section and appended.
    DorvBuilUpFaceElementClass* CreateAndAddBuilUpFaceElement() { return CreateAndAddItem(); }
    DorvBuilUpFaceElementClass* GetBuilUpFaceElement(int index) const { return items().GetItem(index); }
    int GetnumberOfBuilUpFaceElements() const { return items().count(); }

    // Every element.
    void DrawTo(DorvPaintSurface& box, const DorvSystemDataClass& systemData, DorvObjectClass* selectedObject,
                DorvCADDataClass* cadData) override;
};
