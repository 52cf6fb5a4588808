#pragma once

// The shape families of concrete section sizes: the class each family uses, the outline it draws in
// section coordinates (x across the width from 0, y up the depth from 0, mm), its fillet radii and the
// extra faces member design asks for (web stiffeners, the haunch and joint faces of a universal beam).
// The closed-form area, perimeter and property recalculation of the families live with them
// (concrete_shapes.cpp). Flat plates and the families without a class of their own draw nothing.

#include "materials/concrete_size.h"

class ConcreteMaterialUnEqualAnglesSizeClass : public ConcreteMaterialSizeClass
{
public:
    ConcreteMaterialUnEqualAnglesSizeClass(DorvCreateKey key, DorvObjectClass* parent);

    FaceMaterialTypeSet GetoutlineMaterial() const override { return fmt_CUA; }
    double GetrootRadius() const override;
    double GettoeRadius() const override;
    void AddOutlineFaces() override;
};

class ConcreteMaterialEqualAnglesSizeClass : public ConcreteMaterialUnEqualAnglesSizeClass
{
public:
    using ConcreteMaterialUnEqualAnglesSizeClass::ConcreteMaterialUnEqualAnglesSizeClass;

    double Getwidth() const override { return Getdepth(); }
    FaceMaterialTypeSet GetoutlineMaterial() const override { return fmt_CEA; }
};

class ConcreteMaterialUniversalBeamSizeClass : public ConcreteMaterialSizeClass
{
public:
    using ConcreteMaterialSizeClass::ConcreteMaterialSizeClass;

    FaceMaterialTypeSet GetoutlineMaterial() const override { return fmt_CUB; }
    double GetrootRadius() const override;
    void AddOutlineFaces() override;
    void UpdateWebStiffnerFacePoints(DorvFaceListClass& faceList, double stiffenerWidth) const override;
    // The bottom flange with its two root fillets.
    void UpdateFaceListForHaunch(DorvFaceListClass& faceList) override;
    // The section without its top flange.
    void UpdateFaceListForJoint(DorvFaceListClass& faceList) override;
};

// Drawn with rounded flange tips; the taper is not drawn.
class ConcreteMaterialTaperedFlangeBeamSizeClass : public ConcreteMaterialSizeClass
{
public:
    using ConcreteMaterialSizeClass::ConcreteMaterialSizeClass;

    FaceMaterialTypeSet GetoutlineMaterial() const override { return fmt_CTFB; }
    double GetrootRadius() const override;
    double GettoeRadius() const override;
    void AddOutlineFaces() override;
    void UpdateWebStiffnerFacePoints(DorvFaceListClass& faceList, double stiffenerWidth) const override;
};

class ConcreteMaterialChannelsSizeClass : public ConcreteMaterialSizeClass
{
public:
    ConcreteMaterialChannelsSizeClass(DorvCreateKey key, DorvObjectClass* parent);

    FaceMaterialTypeSet GetoutlineMaterial() const override { return fmt_CCH; }
    double GetrootRadius() const override;
    void AddOutlineFaces() override;
    void UpdateWebStiffnerFacePoints(DorvFaceListClass& faceList, double stiffenerWidth) const override;
};

class ConcreteMaterialCirculiarHollowSectionSizeClass : public ConcreteMaterialSizeClass
{
public:
    using ConcreteMaterialSizeClass::ConcreteMaterialSizeClass;

    FaceMaterialTypeSet GetoutlineMaterial() const override { return fmt_CCHS; }
    TPoint3D GetoffsetPoint() const override;
    void AddOutlineFaces() override;
};

// The root radius is the outer corner's, the toe radius the inner corner's.
class ConcreteMaterialRectangularHollowSectionSizeClass : public ConcreteMaterialSizeClass
{
public:
    using ConcreteMaterialSizeClass::ConcreteMaterialSizeClass;

    FaceMaterialTypeSet GetoutlineMaterial() const override { return fmt_CRHS; }
    double GetrootRadius() const override;
    double GettoeRadius() const override;
    void AddOutlineFaces() override;
};

class ConcreteMaterialSquareHollowSectionSizeClass : public ConcreteMaterialRectangularHollowSectionSizeClass
{
public:
    using ConcreteMaterialRectangularHollowSectionSizeClass::
        ConcreteMaterialRectangularHollowSectionSizeClass;

    double Getwidth() const override { return Getdepth(); }
    FaceMaterialTypeSet GetoutlineMaterial() const override { return fmt_CSHS; }
};

// The flange at the bottom, the stem centred on it; the depth is the stem's, below the flange.
class ConcreteMaterialInvertTSizeClass : public ConcreteMaterialSizeClass
{
public:
    using ConcreteMaterialSizeClass::ConcreteMaterialSizeClass;

    FaceMaterialTypeSet GetoutlineMaterial() const override { return fmt_CIT; }
    double GetrootRadius() const override;
    void AddOutlineFaces() override;
};

class ConcreteMaterialMildFlatPlateSizeClass : public ConcreteMaterialSizeClass
{
public:
    using ConcreteMaterialSizeClass::ConcreteMaterialSizeClass;

    FaceMaterialTypeSet GetoutlineMaterial() const override { return fmt_CMSF; }
    void AddOutlineFaces() override;
};
