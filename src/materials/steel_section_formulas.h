#pragma once

// Closed-form geometry of the steel shape families: the section area and outside perimeter that member
// design uses for weights, volumes and painted areas, and the section properties a size recomputes from
// its dimensions. Lengths in mm.

#include "common/core/material_types.h"

// The dimensions of a size as the formulas name them.
struct SteelSectionDimensions
{
    double D = 0;  // overall depth, or diameter
    double B = 0;  // width as the size answers it
    double tf = 0; // flange thickness, or wall of a rectangular tube
    double tw = 0; // web thickness, or wall of a round tube
    double d = 0;  // lip, or top width of a top hat
    double s = 0;  // bottom lip width of a top hat
};

// mm^2; 0 for the families without a closed form.
double SteelSectionArea(SteelType type, const SteelSectionDimensions& size);
// mm; 0 for the families without a closed form.
double SteelOutsidePerimeter(SteelType type, const SteelSectionDimensions& size);

// The outside corner radius the tube makers tabulate AS/NZS 1163 rectangular and square hollow sections
// with: 2.0 t up to a 3 mm wall, 2.5 t above.
double HollowSectionOuterRadius(double wall);

// Properties of a rectangular tube of outside B x D, nominal wall t and rounded corners (outside radius
// as above, inside radius one wall less), in mm units: area mm^2, second moments mm^4, plastic moduli
// mm^3, torsion constant mm^4.
struct HollowSectionProperties
{
    double area = 0;
    double Ix = 0;
    double Iy = 0;
    double Sx = 0;
    double Sy = 0;
    double J = 0;
};
HollowSectionProperties RectangularHollowSection(double B, double D, double t);
