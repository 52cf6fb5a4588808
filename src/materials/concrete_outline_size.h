#pragma once

// The concrete size of a user-defined section (family ct_UDO): a closed outline with holes, drawn by the
// user. Its area and centroid come from the outline's polygon less its holes; its section properties
// from a grid of small rectangular cells over the outline, the cells whose centres fall inside the
// outline and outside every hole summed as a built-up section.

#include "materials/concrete_size.h"

#include <memory>

class MaterialOutlineClass;

class ConcreteMaterialUserDefinedOutlineSizeClass
    : public DorvDeclaredParts<ConcreteMaterialSizeClass, ConcreteMaterialUserDefinedOutlineSizeClass>
{
public:
    using Declared::Declared;
    ~ConcreteMaterialUserDefinedOutlineSizeClass() override;

    // About this many cells across each direction of an outline of 1000 mm and more.
    static constexpr int CellsAcross = 500;
    // The smallest cell side, mm.
    static constexpr int MinimumCellSize = 2;

    // Never nullptr.
    MaterialOutlineClass* Getoutline() const { return outline_.get(); }

    // Whole millimetres: the outline's extent over CellsAcross, truncated, at least MinimumCellSize.
    static int CellSize(double extent);

    FaceMaterialTypeSet GetoutlineMaterial() const override { return fmt_CUDO; }
    // The outline faces, then each hole's, then the outline with its holes merged in for the 3D view.
    void AddOutlineFaces() override;
    // The size's checks, then for ct_UDO the outline's own validation.
    bool ValidateInput(QStringList* messages) const override;
    // The grid sum of the outline less its holes: x and y properties and the area. Jxy, Iw, Zmax, Zmin
    // and the principal-axis values stay as entered.
    bool RecalculateProperties() override;
    TDorvRectF GetboundingRect() const override;
    // Only while the size's ModifySelf is set; the outline is flagged without coming back up.
    void SetToRedraw() override;
    void CreateLists() override;
    void FixUp() override;
    void RenumberComponents() override;

protected:
    // The polygon less its holes.
    double GetSectionArea() const override;
    TPoint3D GetCentroid() const override;

private:
    friend Declared;
    // The outline: first in snapshots and files, pasted with its name onto another outline size only.
    static const DorvOwnedParts<ConcreteMaterialUserDefinedOutlineSizeClass>& Parts();

    struct NetArea
    {
        double area = 0;
        double centroidX = 0;
        double centroidY = 0;
    };
    NetArea GetNetArea() const;

    std::unique_ptr<MaterialOutlineClass> outline_;
};
