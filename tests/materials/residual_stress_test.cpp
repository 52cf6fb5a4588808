#include <gtest/gtest.h>

#include "materials/residual_stress.h"

TEST(ResidualStress, TypeFollowsTheSteelType)
{
    struct Case
    {
        const char* steelType;
        const char* expected;
    };
    // Cold-formed sections, the lightly welded IT, the hot-rolled sections; plates and undefined keep theirs.
    const Case cases[] = {{"ZPR", "rst_CF"},   {"lsb", "rst_CF"}, {"TH", "rst_CF"},  {"IT", "rst_LW"},
                          {"UB", "rst_HR"},    {"CHS", "rst_HR"}, {"TFB", "rst_HR"}, {"SP", nullptr},
                          {"NotDef", nullptr}, {"XX", nullptr}};
    for (const Case& c : cases) {
        const char* actual = DorvResidualStressTypeOfSteelType(QString::fromLatin1(c.steelType));
        EXPECT_EQ(QString::fromLatin1(actual ? actual : "unchanged"),
                  QString::fromLatin1(c.expected ? c.expected : "unchanged"))
            << c.steelType;
    }
}
