#pragma once

// Values the tests of product codes give their codes: an I section and a capacity record whose every
// checked capacity is positive.

#include "materials/manufactured_code.h"

#include <cstdint>

struct Section
{
    int32_t depth;
    int32_t flangeTop;
    int32_t flangeBottom;
    int32_t flangeWidth;
    double webThick;
};

inline void SetSection(CommonManufacturedCodeClass& code, const Section& section)
{
    code.Setdepth(section.depth);
    code.SetflangeDepthTop(section.flangeTop);
    code.SetflangeDepthBottom(section.flangeBottom);
    code.SetflangeWidth(section.flangeWidth);
    code.SetwebThick(section.webThick);
}

// Every capacity the checks ask for, positive.
inline ManufacturedPropertiesRecord Capacities(double value)
{
    ManufacturedPropertiesRecord record;
    record.MomentMax = record.ShearMax = record.EndReactMax = value;
    record.InterReactMaxNoStiff = record.InterReactMaxStiff = record.F_B = value;
    return record;
}
