#include <gtest/gtest.h>

#include "common/core/program_folder.h"

#include <QCoreApplication>

namespace {

// Sets DORV_PROGRAM_DIR for one test and puts back what was there.
class ProgramFolderVariable
{
public:
    explicit ProgramFolderVariable(const QByteArray& value)
        : had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ProgramFolderVariable()
    {
        if (had_) {
            qputenv(name, old_);
        } else {
            qunsetenv(name);
        }
    }
    ProgramFolderVariable(const ProgramFolderVariable&) = delete;
    ProgramFolderVariable& operator=(const ProgramFolderVariable&) = delete;

private:
    static constexpr const char* name = "DORV_PROGRAM_DIR";
    bool had_;
    QByteArray old_;
};

} // namespace

TEST(ProgramFolder, TheVariableOverridesTheExecutablesFolderAndEndsWithASeparator)
{
    {
        const ProgramFolderVariable variable("/tmp/dorv program");
        EXPECT_EQ(DorvProgramFolder(), QStringLiteral("/tmp/dorv program/"));
    }
    {
        const ProgramFolderVariable variable("/tmp/dorv/");
        EXPECT_EQ(DorvProgramFolder(), QStringLiteral("/tmp/dorv/"));
    }
    const ProgramFolderVariable empty("");
    EXPECT_EQ(DorvProgramFolder(), QCoreApplication::applicationDirPath() + u'/');
}
