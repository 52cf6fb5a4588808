#include "common/core/floating_point.h"

#include <cfenv>

void ClearFloatingPointFaults()
{
    std::feclearexcept(FE_INVALID | FE_DIVBYZERO);
}

bool FloatingPointFaultRaised()
{
    return std::fetestexcept(FE_INVALID | FE_DIVBYZERO) != 0;
}
