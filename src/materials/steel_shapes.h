#pragma once

// The shapes of the steel families. Each size of a steel material is an object of its family's shape
// class; the class turns the size's dimensions into the faces the cross-section draws and extrudes, the
// nodes shown on it, its root and toe radii, its 3D colour, the extra faces that member details and joints
// ask for (root fillets, joint and haunch outlines, web stiffeners) and the rectangles a built-up section
// assembles for a member cut to less than its depth.
//
// Section coordinates: X across the width from the left edge, Y up the depth from the bottom edge, mm.
// A size whose dimensions cannot make its shape (zero, negative or not-a-number, or parts that do not fit
// inside one another) draws nothing and adds no rectangles.

#include "materials/steel_size.h"

struct DorvClassType;

// The size class of each family, with which the steel material makes its sizes; SP and NotDef sizes are
// plain sizes and draw nothing.
const DorvClassType& SteelSizeClassOf(SteelType type);

// --- Angles ---

class SteelMaterialCommonAnglesSizeClass : public SteelMaterialSizeClass
{
public:
    using SteelMaterialSizeClass::SteelMaterialSizeClass;

    void UpdateBuilUpSection(const TPointF& offset, bool fromTop, DorvBuilUpSectionClass& section,
                             double cutDepth) override;
};

class SteelMaterialUnEqualAnglesSizeClass : public SteelMaterialCommonAnglesSizeClass
{
public:
    SteelMaterialUnEqualAnglesSizeClass(DorvCreateKey key, DorvObjectClass* parent);

    TColor Get3DColor(const DorvSystemDataClass& settings) const override;
    bool CalculateDrawingFaces() override;
    void UpdateFaceListForRoots(DorvFaceListClass& faceList) override;
    double GetrootRadius() const override;
    double GettoeRadius() const override;

protected:
    virtual FaceMaterialTypeSet ShapeKind() const { return fmt_UA; }
};

class SteelMaterialEqualAnglesSizeClass : public SteelMaterialUnEqualAnglesSizeClass
{
public:
    using SteelMaterialUnEqualAnglesSizeClass::SteelMaterialUnEqualAnglesSizeClass;

    // Both legs are the depth.
    double Getwidth() const override { return Getdepth(); }

protected:
    FaceMaterialTypeSet ShapeKind() const override { return fmt_EA; }
};

// --- I sections ---

class SteelMaterialCommonBeamSizeClass : public SteelMaterialSizeClass
{
public:
    using SteelMaterialSizeClass::SteelMaterialSizeClass;

    void UpdateBuilUpSection(const TPointF& offset, bool fromTop, DorvBuilUpSectionClass& section,
                             double cutDepth) override;
};

class SteelMaterialUniversalBeamSizeClass : public SteelMaterialCommonBeamSizeClass
{
public:
    using SteelMaterialCommonBeamSizeClass::SteelMaterialCommonBeamSizeClass;

    TColor Get3DColor(const DorvSystemDataClass& settings) const override;
    bool CalculateDrawingFaces() override;
    // The four root fillets, bottom-left, top-left, top-right, bottom-right.
    void UpdateFaceListForRoots(DorvFaceListClass& faceList) override;
    // The bottom flange with the web and its four roots.
    void UpdateFaceListForJoint(DorvFaceListClass& faceList) override;
    // The bottom flange with its two roots.
    void UpdateFaceListForHaunch(DorvFaceListClass& faceList) override;
    double GetrootRadius() const override;
    void UpdateWebStiffnerFacePoints(DorvFaceListClass& faceList, double stiffenerWidth) override;

protected:
    virtual FaceMaterialTypeSet FlangeKind() const { return fmt_UB; }
    virtual FaceMaterialTypeSet WebKind() const { return fmt_UBWeb; }
};

class SteelMaterialUniversalColumnSizeClass : public SteelMaterialUniversalBeamSizeClass
{
public:
    using SteelMaterialUniversalBeamSizeClass::SteelMaterialUniversalBeamSizeClass;

protected:
    FaceMaterialTypeSet FlangeKind() const override { return fmt_UC; }
    FaceMaterialTypeSet WebKind() const override { return fmt_UCWeb; }
};

class SteelMaterialTaperedFlangeBeamSizeClass : public SteelMaterialCommonBeamSizeClass
{
public:
    using SteelMaterialCommonBeamSizeClass::SteelMaterialCommonBeamSizeClass;

    TColor Get3DColor(const DorvSystemDataClass& settings) const override;
    bool CalculateDrawingFaces() override;
    double GetrootRadius() const override;
    double GettoeRadius() const override;
    void UpdateWebStiffnerFacePoints(DorvFaceListClass& faceList, double stiffenerWidth) override;
};

// --- Channels ---

class SteelMaterialChannelsSizeClass : public SteelMaterialSizeClass
{
public:
    SteelMaterialChannelsSizeClass(DorvCreateKey key, DorvObjectClass* parent);

    TColor Get3DColor(const DorvSystemDataClass& settings) const override;
    bool CalculateDrawingFaces() override;
    // The upper and the lower root fillet.
    void UpdateFaceListForRoots(DorvFaceListClass& faceList) override;
    double GetrootRadius() const override;
    void UpdateWebStiffnerFacePoints(DorvFaceListClass& faceList, double stiffenerWidth) override;
    void UpdateBuilUpSection(const TPointF& offset, bool fromTop, DorvBuilUpSectionClass& section,
                             double cutDepth) override;
};

// --- Round sections ---

class SteelMaterialCirculiarHollowSectionSizeClass : public SteelMaterialSizeClass
{
public:
    using SteelMaterialSizeClass::SteelMaterialSizeClass;

    TColor Get3DColor(const DorvSystemDataClass& settings) const override;
    bool CalculateDrawingFaces() override;
    TPoint3D GetoffsetPoint() const override;
    // One tube element; a cut is ignored.
    void UpdateBuilUpSection(const TPointF& offset, bool fromTop, DorvBuilUpSectionClass& section,
                             double cutDepth) override;
};

class SteelMaterialReinforcementBarSizeClass : public SteelMaterialSizeClass
{
public:
    using SteelMaterialSizeClass::SteelMaterialSizeClass;

    TColor Get3DColor(const DorvSystemDataClass& settings) const override;
    bool CalculateDrawingFaces() override;
    TPoint3D GetoffsetPoint() const override;
    void DrawCrossSectionToCAD(QPainter* canvas, DorvCADDataClass* cadData) override;
    // One solid round element; a cut is ignored.
    void UpdateBuilUpSection(const TPointF& offset, bool fromTop, DorvBuilUpSectionClass& section,
                             double cutDepth) override;
};

// --- Rectangular and square tubes ---

class SteelMaterialRectangularHollowSectionSizeClass : public SteelMaterialSizeClass
{
public:
    using SteelMaterialSizeClass::SteelMaterialSizeClass;

    TColor Get3DColor(const DorvSystemDataClass& settings) const override;
    bool CalculateDrawingFaces() override;
    // The outside corner radius of the tube makers' tables, as the section properties take it.
    double GetrootRadius() const override;
    // The inside corner radius: one wall less than the outside one.
    double GettoeRadius() const override;
    void UpdateBuilUpSection(const TPointF& offset, bool fromTop, DorvBuilUpSectionClass& section,
                             double cutDepth) override;

protected:
    virtual FaceMaterialTypeSet ShapeKind() const { return fmt_RHS; }
};

class SteelMaterialSquareHollowSectionSizeClass : public SteelMaterialRectangularHollowSectionSizeClass
{
public:
    using SteelMaterialRectangularHollowSectionSizeClass::SteelMaterialRectangularHollowSectionSizeClass;

    double Getwidth() const override { return Getdepth(); }

protected:
    FaceMaterialTypeSet ShapeKind() const override { return fmt_SHS; }
};

// --- Tees, flats and top hats ---

class SteelMaterialInvertTSizeClass : public SteelMaterialSizeClass
{
public:
    using SteelMaterialSizeClass::SteelMaterialSizeClass;

    TColor Get3DColor(const DorvSystemDataClass& settings) const override;
    bool CalculateDrawingFaces() override;
    double GetrootRadius() const override;
    void UpdateBuilUpSection(const TPointF& offset, bool fromTop, DorvBuilUpSectionClass& section,
                             double cutDepth) override;
};

class SteelMaterialMildSteelFlatPlateSizeClass : public SteelMaterialSizeClass
{
public:
    using SteelMaterialSizeClass::SteelMaterialSizeClass;

    TColor Get3DColor(const DorvSystemDataClass& settings) const override;
    bool CalculateDrawingFaces() override;
    void UpdateBuilUpSection(const TPointF& offset, bool fromTop, DorvBuilUpSectionClass& section,
                             double cutDepth) override;
};

class SteelMaterialTHSectionSizeClass : public SteelMaterialSizeClass
{
public:
    using SteelMaterialSizeClass::SteelMaterialSizeClass;

    TColor Get3DColor(const DorvSystemDataClass& settings) const override;
    bool CalculateDrawingFaces() override;
};

// --- Hollow-flange beams ---

class SteelMaterialLSBSectionSizeClass : public SteelMaterialSizeClass
{
public:
    SteelMaterialLSBSectionSizeClass(DorvCreateKey key, DorvObjectClass* parent);

    // The corner cut of a web stiffener, the same whatever the section's radii.
    static constexpr double StiffenerCornerCut = 13;

    TColor Get3DColor(const DorvSystemDataClass& settings) const override;
    bool CalculateDrawingFaces() override;
    double GetrootRadius() const override;
    double GettoeRadius() const override;
    double GetmaxRo() const override;
    double GetmaxRw() const override;
    void UpdateWebStiffnerFacePoints(DorvFaceListClass& faceList, double stiffenerWidth) override;
    void UpdateBuilUpSection(const TPointF& offset, bool fromTop, DorvBuilUpSectionClass& section,
                             double cutDepth) override;
};

// --- Cold-formed sections ---

// The bend radii both cold-formed shapes share; not registered, never made on its own.
class SteelMaterialColdFormedSizeClass : public SteelMaterialSizeClass
{
public:
    using SteelMaterialSizeClass::SteelMaterialSizeClass;

    // Outside bend radius.
    double GetrootRadius() const override;
    // Inside bend radius.
    double GettoeRadius() const override;
};

class SteelMaterialColdFormedZSectionSizeClass : public SteelMaterialColdFormedSizeClass
{
public:
    using SteelMaterialColdFormedSizeClass::SteelMaterialColdFormedSizeClass;

    TColor Get3DColor(const DorvSystemDataClass& settings) const override;
    bool CalculateDrawingFaces() override;
    // Both flanges and the web: 2 B + t.
    double GetactualWidth() const override;
    void UpdateBuilUpSection(const TPointF& offset, bool fromTop, DorvBuilUpSectionClass& section,
                             double cutDepth) override;
};

class SteelMaterialColdFormedCSectionSizeClass : public SteelMaterialColdFormedSizeClass
{
public:
    using SteelMaterialColdFormedSizeClass::SteelMaterialColdFormedSizeClass;

    TColor Get3DColor(const DorvSystemDataClass& settings) const override;
    bool CalculateDrawingFaces() override;
    double GetactualWidth() const override;
    void UpdateBuilUpSection(const TPointF& offset, bool fromTop, DorvBuilUpSectionClass& section,
                             double cutDepth) override;
};
