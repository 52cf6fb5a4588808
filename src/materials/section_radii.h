#pragma once

#include <algorithm>

// Fillet and corner radii of rolled and cast section sizes (mm), kept within the plates they join: a root
// no larger than the web, a toe no larger than the flange, an outer corner no larger than half the
// section, a web corner no larger than half the space between the flanges. `Record` is a size record with
// RootRadius, ToeRadius, Web_thk, Flange_thk and depth.
template <class Record>
double LimitedRootRadius(const Record& record)
{
    return std::min(record.RootRadius, record.Web_thk);
}

template <class Record>
double LimitedToeRadius(const Record& record)
{
    return std::min(record.ToeRadius, record.Flange_thk);
}

template <class Record>
double LargestOuterRadius(const Record& record, double width)
{
    return std::min(record.depth / 2, width / 2);
}

template <class Record>
double LargestWebRadius(const Record& record, double width)
{
    return std::min((record.depth - 2 * record.Flange_thk) / 2, (width - 2 * record.Flange_thk) / 2);
}
