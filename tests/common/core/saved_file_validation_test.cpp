#include <gtest/gtest.h>

#include "common/core/progress.h"
#include "common/core/saved_file_validation.h"
#include "job_files_fixture.h"

namespace {

const QByteArray Prolog = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

class SavedFileValidationTest : public JobFilesTest
{};

} // namespace

TEST_F(SavedFileValidationTest, AFileIsValidOnlyWhenItReadsBackIntoAnObject)
{
    struct Case
    {
        const char* name;
        QByteArray content;
        bool valid;
    };
    const Case cases[] = {
        {"good.3MOD",
         Prolog +
             "<DorvBaseModelClass VersionNumber=\"3064\">\r\n<DorvObjectClass/>\r\n</DorvBaseModelClass>\r\n",
         true},
        // Made by a newer version of the program.
        {"newer.3MOD",
         Prolog +
             "<DorvBaseModelClass VersionNumber=\"3065\">\r\n<DorvObjectClass/>\r\n</DorvBaseModelClass>\r\n",
         false},
        // Cut short by a failed write: not well-formed.
        {"cut.3NBM", Prolog + "<DorvBaseModelClass VersionNumber=\"3064\">\r\n<DorvObj", false},
        {"empty.3NLD", QByteArray(), false},
        // Well-formed, but nothing the system knows: no top object is no valid save.
        {"unknown.3FOT", Prolog + "<NoSuchClass A=\"1\"/>\r\n", false},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        Write(name, c.content);
        EXPECT_EQ(ValidateSavedFile(Path(name), nullptr), c.valid) << c.name;
    }
    EXPECT_TRUE(ValidateSavedFile(Path(QStringLiteral("missing.3MOD")), nullptr)) << "nothing saved to check";
    QDir().mkpath(Path(QStringLiteral("folder.3MOD")));
    EXPECT_FALSE(ValidateSavedFile(Path(QStringLiteral("folder.3MOD")), nullptr)) << "cannot be opened";
}

TEST_F(SavedFileValidationTest, TheCaptionFollowsTheFile)
{
    struct Case
    {
        const char* file;
        const char* caption;
    };
    const Case cases[] = {
        {"/p/DorvSystemData.3sys", "Validate System data"},
        {"/p/dorvsystemdata.3SYS", "Validate System data"},
        {"/j/J.3djb", "Validate Job data"},
        {"/j/J.3MOD", "Validate Model data"},
        {"/j/J.3NBM", "Validate Comp model data"},
        {"/j/J.3FOT", "Validate Foot model data"},
        {"/j/J.3WND", "Validate Wind model data"},
        {"/j/J.3NLD", "Validate Load model data"},
        {"/j/J.3FNT", "Validate Front model data"},
        {"/j/J.3BRC", "Validate Bracing model data"},
        {"/j/J.3BDK", "Validate Rorero model data"},
        {"/j/J.3CON", "Validate Connect model data"},
        {"/p/Other.3sys", ""},
        {"/j/J.txt", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValidationCaption(QString::fromLatin1(c.file)), QString::fromLatin1(c.caption)) << c.file;
    }

    Write(QStringLiteral("J.3NBM"), Prolog + "<DorvBaseModelClass/>\r\n");
    DorvProgressClass progress;
    EXPECT_TRUE(ValidateSavedFile(Path(QStringLiteral("J.3NBM")), &progress));
    EXPECT_EQ(progress.GetCaption(), "Validate Comp model data");
    EXPECT_EQ(progress.GetMax(), 100);
}
