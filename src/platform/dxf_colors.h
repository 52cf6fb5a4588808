#pragma once

// The fixed first nine colours of the DXF colour index. Index 7 is white on a dark screen and black on
// paper; it stands twice, black first, so that reading an index gives the paper colour while writing
// finds 7 for either.

#include <array>

struct TAciColor
{
    int Index;
    int Red, Green, Blue;
};

inline constexpr std::array<TAciColor, 10> AciFixedColors{{
    {1, 255, 0, 0},
    {2, 255, 255, 0},
    {3, 0, 255, 0},
    {4, 0, 255, 255},
    {5, 0, 0, 255},
    {6, 255, 0, 255},
    {7, 0, 0, 0},
    {7, 255, 255, 255},
    {8, 128, 128, 128},
    {9, 192, 192, 192},
}};
