#pragma once

// The built-in F-grade tables: for each of the twenty grades the working stresses (AS 1720.1-1988),
// the limit-state characteristic values for softwood and for hardwood (AS 1720.1-2010 Appendix H) and
// the capacity factors of the three application categories (AS 1720.1-2010 Table 2.1).

#include "common/core/enum_names.h"
#include "common/core/material_types.h"

#include <QString>

inline constexpr int FGradeCount = DorvEnumCount<FGradeTypeSet>;

// One row of a table. Strengths in MPa (factors in a capacity factor row), E and G in MPa.
struct FGradeRecord
{
    double Fb;
    double Ft;
    double Fs;
    double Fc;
    double E;
    double G;
    double Fp;
    double Fsj;
    double Ftp;
    StrengthGroupTypeSet SG;
    JointGroupTypeSet JG;
};

const FGradeRecord& WorkingStressFGrade(FGradeTypeSet grade);
const FGradeRecord& SoftwoodLimitStateFGrade(FGradeTypeSet grade);
const FGradeRecord& HardwoodLimitStateFGrade(FGradeTypeSet grade);
// `category` is the application category 1, 2 or 3.
const FGradeRecord& CapacityFactorFGrade(FGradeTypeSet grade, int category);
// "F4" .. "A17".
QString FGradeName(FGradeTypeSet grade);
