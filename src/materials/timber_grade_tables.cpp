#include "materials/timber_grade_tables.h"

#include <array>

namespace {

using R = FGradeRecord;

// Columns in record order: Fb, Ft, Fs, Fc, E, G, Fp, Fsj, Ftp, strength group, joint group.
constexpr std::array<R, FGradeCount> workingStress{{
    {4.38, 2.68, 0.5, 3.3, 6100, 410, 2.6, 1.25, 0.5, sgt_SD8, jgt_JD6},
    {5.5, 3.3, 0.6, 4.1, 6900, 460, 4.1, 1.7, 0.5, sgt_SD6, jgt_JD5},
    {6.9, 4.1, 0.7, 5.2, 7900, 530, 4.1, 1.7, 0.5, sgt_SD6, jgt_JD4},
    {8.6, 5.2, 0.85, 6.6, 9100, 610, 4.1, 1.7, 0.5, sgt_SD6, jgt_JD4},
    {11, 6.6, 1.05, 8.4, 10500, 700, 6.6, 2.45, 0.5, sgt_SD4, jgt_JD4},
    {14, 8.4, 1.25, 10.2, 12000, 800, 6.6, 2.45, 0.5, sgt_SD4, jgt_JD4},
    {17, 10.2, 1.45, 13, 14000, 930, 7.8, 2.95, 0.5, sgt_SD3, jgt_JD4},
    {22, 13.2, 1.7, 16.5, 16000, 1070, 7.8, 2.95, 0.5, sgt_SD3, jgt_JD3},
    {27.5, 16.5, 2.05, 20.5, 18500, 1230, 7.8, 2.95, 0.5, sgt_SD3, jgt_JD3},
    {34.5, 20.7, 2.45, 26, 21500, 1430, 9, 3.45, 0.5, sgt_SD2, jgt_JD3},
    // Glued-laminated grades GL8 .. GL12 have no working stresses.
    {0, 0, 0, 0, 6100, 410, 0, 0, 0.5, sgt_SD8, jgt_JD4},
    {0, 0, 0, 0, 6100, 410, 0, 0, 0.5, sgt_SD8, jgt_JD4},
    {0, 0, 0, 0, 6100, 410, 0, 0, 0.5, sgt_SD8, jgt_JD4},
    {11.2, 5.4, 1.25, 11.2, 13300, 900, 5.2, 2.05, 0.5, sgt_SD5, jgt_JD4},
    {17, 10.2, 1.45, 13, 14000, 930, 7.8, 2.95, 0.5, sgt_SD3, jgt_JD4},
    {17.2, 8.6, 1.7, 17.2, 18500, 1230, 7.8, 2.95, 0.5, sgt_SD3, jgt_JD4},
    {6.9, 4.1, 0.7, 5.2, 10000, 530, 4.1, 1.7, 0.5, sgt_SD6, jgt_JD4},
    {8.6, 5.2, 0.85, 6.6, 12000, 610, 4.1, 1.7, 0.5, sgt_SD6, jgt_JD4},
    {11, 6.6, 1.05, 8.4, 15000, 700, 6.6, 2.45, 0.5, sgt_SD4, jgt_JD4},
    {17, 10.2, 1.45, 13, 14000, 930, 7.8, 2.95, 0.5, sgt_SD3, jgt_JD3},
}};

// E, G and the groups of the limit-state rows are not used: the grade takes them from working stress.
constexpr R LS(double fb, double ft, double fs, double fc, double fp, double fsj, double ftp)
{
    return {fb, ft, fs, fc, 0, 0, fp, fsj, ftp, sgt_SD3, jgt_JD4};
}

constexpr std::array<R, FGradeCount> softwood{{
    LS(12, 5.8, 1.3, 8.6, 6.8, 3.3, 0.4), LS(14, 7.3, 1.6, 11, 10, 4.2, 0.5),
    LS(18, 8.9, 1.9, 13, 10, 4.2, 0.5),   LS(22, 12, 2.2, 18, 10, 4.2, 0.5),
    LS(31, 15, 2.8, 22, 17, 6.1, 0.6),    LS(36, 19, 3.3, 27, 17, 6.1, 0.6),
    LS(42, 22, 3.6, 34, 19, 7.3, 0.6),    LS(55, 29, 4.2, 42, 19, 7.3, 0.6),
    LS(67, 34, 5.1, 51, 19, 7.3, 0.6),    LS(84, 42, 6.1, 63, 23, 8.4, 0.8),
    LS(19, 6, 3.7, 14, 10, 4.2, 0.5),     LS(22, 8, 3.7, 18, 10, 4.2, 0.5),
    LS(25, 11, 4.2, 22, 10, 4.2, 0.5),    LS(33, 16, 4.2, 26, 10, 4.2, 0.5),
    LS(40, 20, 4.2, 33, 10, 4.2, 0.5),    LS(45, 25, 5, 45, 10, 4.2, 0.5),
    LS(17, 7.7, 2.6, 18, 10, 4.2, 0.5),   LS(28, 12, 3.5, 24, 10, 4.2, 0.5),
    LS(39, 18, 4.3, 30, 10, 4.2, 0.5),    LS(45, 26, 5.1, 40, 17, 6, 0.5),
}};

constexpr std::array<R, FGradeCount> hardwood{{
    LS(12, 7, 1.3, 8.6, 6.8, 3.3, 0.5), LS(14, 9, 1.6, 11, 10, 4.2, 0.5),   LS(18, 11, 1.9, 13, 10, 4.2, 0.5),
    LS(22, 13, 2.2, 18, 10, 4.2, 0.5),  LS(31, 18, 2.8, 22, 17, 6.1, 0.5),  LS(36, 22, 3.3, 27, 17, 6.1, 0.5),
    LS(42, 25, 3.6, 34, 19, 7.3, 0.5),  LS(55, 34, 4.2, 42, 19, 7.3, 0.5),  LS(67, 42, 5.1, 51, 19, 7.3, 0.5),
    LS(84, 51, 6.1, 63, 23, 8.4, 0.5),  LS(0, 0, 0, 0, 0, 0, 0.5),          LS(0, 0, 0, 0, 0, 0, 0.5),
    LS(0, 0, 0, 0, 0, 0, 0.5),          LS(33, 16, 3.7, 33, 15, 6.1, 0.5),  LS(42, 25, 3.6, 34, 19, 7.3, 0.5),
    LS(50, 25, 5, 50, 23, 8.7, 0.5),    LS(17, 7.7, 2.6, 18, 10, 4.2, 0.5), LS(28, 12, 3.5, 24, 10, 4.2, 0.5),
    LS(39, 18, 4.3, 30, 10, 4.2, 0.5),  LS(45, 26, 5.1, 40, 17, 6, 0.5),
}};

// Capacity factors (AS 1720.1-2010 Table 2.1): one factor for Fb, Ft, Fs, Fc and Ftp by the grade's
// family and the category, another for Fp and Fsj by the category alone.
enum CapacityFamily : uint8_t
{
    cf_LowFGrade,  // F4 .. F14, MGP10, MGP12
    cf_HighFGrade, // F17 .. F34, MGP15, A17
    cf_GluLam      // GL8 .. GL18
};

constexpr std::array<CapacityFamily, FGradeCount> familyOf{
    cf_LowFGrade,  cf_LowFGrade,  cf_LowFGrade,  cf_LowFGrade, cf_LowFGrade,  cf_LowFGrade, cf_HighFGrade,
    cf_HighFGrade, cf_HighFGrade, cf_HighFGrade, cf_GluLam,    cf_GluLam,     cf_GluLam,    cf_GluLam,
    cf_GluLam,     cf_GluLam,     cf_LowFGrade,  cf_LowFGrade, cf_HighFGrade, cf_HighFGrade};

// [category - 1][family], then the bearing and joint factor of each category.
constexpr double strengthFactor[3][3] = {{0.9, 0.95, 0.95}, {0.7, 0.85, 0.9}, {0.6, 0.75, 0.8}};
constexpr double bearingFactor[3] = {0.85, 0.8, 0.75};

constexpr std::array<R, FGradeCount> CapacityTable(int category)
{
    std::array<R, FGradeCount> rows{};
    const double bearing = bearingFactor[category - 1];
    for (int i = 0; i < FGradeCount; ++i) {
        const double phi = strengthFactor[category - 1][familyOf[static_cast<size_t>(i)]];
        rows[static_cast<size_t>(i)] = {phi, phi, phi, phi, 0, 0, bearing, bearing, phi, sgt_SD3, jgt_JD4};
    }
    return rows;
}

constexpr std::array<std::array<R, FGradeCount>, 3> capacity{CapacityTable(1), CapacityTable(2),
                                                             CapacityTable(3)};

} // namespace

const FGradeRecord& WorkingStressFGrade(FGradeTypeSet grade)
{
    return workingStress[grade];
}

const FGradeRecord& SoftwoodLimitStateFGrade(FGradeTypeSet grade)
{
    return softwood[grade];
}

const FGradeRecord& HardwoodLimitStateFGrade(FGradeTypeSet grade)
{
    return hardwood[grade];
}

const FGradeRecord& CapacityFactorFGrade(FGradeTypeSet grade, int category)
{
    return capacity[static_cast<size_t>(category - 1)][grade];
}

QString FGradeName(FGradeTypeSet grade)
{
    return EnumName(grade).mid(4); // without "fgt_"
}
