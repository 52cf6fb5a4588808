#include "materials/residual_stress.h"

#include "common/core/xml_values.h"

#include <array>

namespace {

struct ResidualStressOfSteelType
{
    const char* steelType;
    const char* residualStressType; // nullptr: unchanged
};

constexpr std::array<ResidualStressOfSteelType, 18> ResidualStressTypes{{
    {"ZPR", "rst_CF"},
    {"CPR", "rst_CF"},
    {"LSB", "rst_CF"},
    {"TH", "rst_CF"},
    {"IT", "rst_LW"},
    {"SP", nullptr},
    {"NotDef", nullptr},
    {"EA", "rst_HR"},
    {"UB", "rst_HR"},
    {"UC", "rst_HR"},
    {"CH", "rst_HR"},
    {"CHS", "rst_HR"},
    {"RB", "rst_HR"},
    {"RHS", "rst_HR"},
    {"SHS", "rst_HR"},
    {"UA", "rst_HR"},
    {"MSF", "rst_HR"},
    {"TFB", "rst_HR"},
}};

} // namespace

const char* DorvResidualStressTypeOfSteelType(const QString& steelTypeName)
{
    for (const ResidualStressOfSteelType& row : ResidualStressTypes) {
        if (SameXmlName(steelTypeName, QLatin1StringView(row.steelType))) {
            return row.residualStressType;
        }
    }
    return nullptr;
}
