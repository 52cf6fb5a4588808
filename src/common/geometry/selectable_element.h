#pragma once

// DorvSelectableElementClass, the base of the pieces that make up a member's solid body in the 3D view
// (webs, flanges, solid timber, glue gaps, blocking, restraints, hole reinforcement). A subclass draws
// the piece's cross-section as drawing faces in millimetres with its lower-left corner at the origin;
// the element carries that section along its length as a prism cut at both ends by the member's I and
// J cutting planes, which the owner makes and hands to each of its elements.

#include "common/geometry/section_extrusion.h"
#include "common/geometry/selectable_object.h"

class DorvCuttingPlaneClass;

struct DorvSelectableElementSaveDataType
{
    double Depth = 0;
    double Width = 0;
    double Length = 0;

    static const DorvFieldTable<DorvSelectableElementSaveDataType>& Fields();
};

class DorvSelectableElementClass
    : public DorvDeclaredFields<DorvSelectableObjectClass, DorvSelectableElementSaveDataType>
{
public:
    using Declared::Declared;

    // Section and length in millimetres. The writes mark nothing: owners call SetToRedraw after a change.
    double Getdepth() const { return data_.Depth; }
    void Setdepth(double value) { data_.Depth = value; }
    double Getwidth() const { return data_.Width; }
    void Setwidth(double value) { data_.Width = value; }
    double Getlength() const { return data_.Length; }
    void Setlength(double value) { data_.Length = value; }
    // The owner's cutting planes; neither made nor freed by the element, either may be absent. A plane
    // freed while linked here leaves the link empty.
    DorvCuttingPlaneClass* GetICuttingPlane() const;
    void SetICuttingPlane(DorvCuttingPlaneClass* plane);
    DorvCuttingPlaneClass* GetJCuttingPlane() const;
    void SetJCuttingPlane(DorvCuttingPlaneClass* plane);

    // The section's prism between the two end planes, in metres.
    bool CalculateAllFaces() override;

    // The end planes in the element's frame: square to the axis at x = 0 and x = Length without a
    // cutting plane, otherwise the cutting plane's normal through its offset beyond the end, raised to
    // the section edge of its alignment (the section as the subclass drew it).
    virtual std::unique_ptr<DorvPlaneClass> BuildICuttingPlane() const;
    virtual std::unique_ptr<DorvPlaneClass> BuildJCuttingPlane() const;

private:
    DorvLink<DorvCuttingPlaneClass> iCuttingPlane_{this};
    DorvLink<DorvCuttingPlaneClass> jCuttingPlane_{this};
};
