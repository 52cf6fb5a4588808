#include <gtest/gtest.h>

#include "platform/file_associations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

namespace {

QStringList& NotifiedFolders()
{
    static QStringList folders;
    return folders;
}

void RecordNotification(const QString& dataFolder)
{
    NotifiedFolders() << dataFolder;
}

class FileAssociations : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        SetFileAssociationFolders(DataFolder(), ConfigFolder());
        NotifiedFolders().clear();
        previousNotifier_ = SetAssociationsChangedNotifier(RecordNotification);
    }
    void TearDown() override
    {
        SetAssociationsChangedNotifier(previousNotifier_);
        SetFileAssociationFolders(QString(), QString());
    }

    QString DataFolder() const { return dir.filePath(QStringLiteral("data")); }
    QString ConfigFolder() const { return dir.filePath(QStringLiteral("config")); }
    QString DataFile(const QString& name) const { return DataFolder() + QLatin1Char('/') + name; }
    QString ConfigFile(const QString& name) const { return ConfigFolder() + QLatin1Char('/') + name; }

    static QString Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll())
                                              : QStringLiteral("<missing>");
    }

    static void Write(const QString& path, const QString& text)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

    QTemporaryDir dir;

private:
    TAssociationsChangedNotifier previousNotifier_ = nullptr;
};

} // namespace

TEST_F(FileAssociations, RegisteringWritesTypeEntryAndDefaultAndTellsTheDesktop)
{
    ASSERT_TRUE(RegisterFileType(QStringLiteral("3DJB"), QStringLiteral("/opt/dorv/dorvsuite")));

    const QString package = Read(DataFile("mime/packages/dorv-3djbfile.xml"));
    EXPECT_TRUE(package.contains("<mime-type type=\"application/x-3djbfile\">")) << package.toStdString();
    EXPECT_TRUE(package.contains("<glob pattern=\"*.3djb\"/>"));
    EXPECT_TRUE(package.contains("<icon name=\"dorvsuite-0\"/>"));

    const QStringList entry = Read(DataFile("applications/dorv-3djbfile.desktop")).split('\n');
    EXPECT_EQ(entry.first(), "[Desktop Entry]");
    EXPECT_TRUE(entry.contains("Exec=\"/opt/dorv/dorvsuite\" %f"));
    EXPECT_TRUE(entry.contains("MimeType=application/x-3djbfile;"));
    EXPECT_TRUE(entry.contains("Icon=dorvsuite-0"));

    EXPECT_EQ(Read(DataFile("applications/mimeapps.list")),
              "[Default Applications]\napplication/x-3djbfile=dorv-3djbfile.desktop;\n");
    EXPECT_EQ(NotifiedFolders(), QStringList{DataFolder()});

    // Looked up by the extension in any letter case, or by the MIME type.
    EXPECT_EQ(GetAssociatedProgram(QStringLiteral(".3DJB")), "/opt/dorv/dorvsuite");
    EXPECT_EQ(GetAssociatedProgram(QStringLiteral(" .3djb ")), "/opt/dorv/dorvsuite");
    EXPECT_EQ(GetAssociatedProgram(QStringLiteral("application/x-3djbfile")), "/opt/dorv/dorvsuite");
    EXPECT_EQ(GetAssociatedProgram(QStringLiteral(".3WND")), QString()) << "nothing registered";
}

TEST_F(FileAssociations, AProgramPathWithReservedCharactersComesBackUnchanged)
{
    // Quotes, backquotes, dollars and backslashes are escaped in the Exec key and a percent sign is
    // doubled, so that the path is never read as a field code or split into arguments.
    const QString programs[] = {
        QStringLiteral("/opt/Dorv Suite/dorvsuite"),
        QStringLiteral("/home/a \"quoted\" $HOME `cmd` back\\slash/100% sure/dorvsuite"),
        QStringLiteral("/opt/ünïcode/dorvsuite"),
    };
    for (const QString& program : programs) {
        ASSERT_TRUE(RegisterFileType(QStringLiteral("3WND"), program));
        EXPECT_EQ(GetAssociatedProgram(QStringLiteral(".3WND")), program);
    }
    EXPECT_TRUE(Read(DataFile("applications/dorv-3wndfile.desktop"))
                    .contains("Exec=\"/opt/ünïcode/dorvsuite\" %f\n"));

    // Worked from the desktop entry rules: the quoting escapes first (\" \$ \` \\ and %%), then the
    // string escape doubles every backslash.
    ASSERT_TRUE(RegisterFileType(QStringLiteral("3WND"), programs[1]));
    EXPECT_TRUE(
        Read(DataFile("applications/dorv-3wndfile.desktop"))
            .contains(QStringLiteral(
                R"(Exec="/home/a \\"quoted\\" \\$HOME \\`cmd\\` back\\\\slash/100%% sure/dorvsuite" %f)")));
    EXPECT_EQ(Read(DataFile("applications/mimeapps.list")).count("application/x-3wndfile="), 1)
        << "a new registration replaces the old default";
}

TEST_F(FileAssociations, UnacceptableExtensionsAndProgramPathsWriteNothing)
{
    struct Case
    {
        QString extension;
        QString program;
    };
    const Case cases[] = {
        {"", "/opt/dorv/dorvsuite"},
        {"../../evil", "/opt/dorv/dorvsuite"},
        {"3D JB", "/opt/dorv/dorvsuite"},
        {"3DJB;x", "/opt/dorv/dorvsuite"},
        {"3DJB", ""},
        {"3DJB", "dorvsuite"},
        {"3DJB", "/opt/dorv\nExec=/bin/evil"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(RegisterFileTypeWithIcon(c.extension, c.program, 3))
            << c.extension.toStdString() << " " << c.program.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(DataFolder()));
    EXPECT_FALSE(QFileInfo::exists(ConfigFolder()));
    EXPECT_TRUE(NotifiedFolders().isEmpty());
    EXPECT_EQ(FileTypeMimeName(QStringLiteral(".3Fnt")), "application/x-3fntfile");
}

TEST_F(FileAssociations, RegisteringWithAnIconRemovesOnlyTheUsersOwnChoiceForTheType)
{
    const QString userChoices = "# my choices\n"
                                "[Default Applications]\n"
                                "application/x-3nldfile=other-viewer.desktop;\n"
                                "text/plain=editor.desktop;\n"
                                "\n"
                                "[Added Associations]\n"
                                "application/x-3nldfile=other-viewer.desktop;\n";
    Write(ConfigFile("mimeapps.list"), userChoices);
    const QString defaults = "[Default Applications]\n"
                             "# kept\n"
                             "image/png=viewer.desktop;\n";
    Write(DataFile("applications/mimeapps.list"), defaults);

    ASSERT_TRUE(RegisterFileTypeWithIcon(QStringLiteral("3NLD"), QStringLiteral("/opt/dorv/dorvsuite"), 8));

    EXPECT_EQ(Read(ConfigFile("mimeapps.list")), "# my choices\n"
                                                 "[Default Applications]\n"
                                                 "text/plain=editor.desktop;\n"
                                                 "\n"
                                                 "[Added Associations]\n"
                                                 "application/x-3nldfile=other-viewer.desktop;\n");
    EXPECT_EQ(Read(DataFile("applications/mimeapps.list")), "[Default Applications]\n"
                                                            "application/x-3nldfile=dorv-3nldfile.desktop;\n"
                                                            "# kept\n"
                                                            "image/png=viewer.desktop;\n");
    EXPECT_TRUE(Read(DataFile("applications/dorv-3nldfile.desktop")).contains("\nIcon=dorvsuite-8\n"));
    EXPECT_TRUE(Read(DataFile("mime/packages/dorv-3nldfile.xml")).contains("<icon name=\"dorvsuite-8\"/>"));

    // The plain registration leaves the user's choice alone.
    Write(ConfigFile("mimeapps.list"), userChoices);
    ASSERT_TRUE(RegisterFileType(QStringLiteral("3NLD"), QStringLiteral("/opt/dorv/dorvsuite")));
    EXPECT_EQ(Read(ConfigFile("mimeapps.list")), userChoices);
}

TEST_F(FileAssociations, TheProgramIsTakenFromAQuotedCommandOrTheWholeCommand)
{
    struct Case
    {
        const char* exec; // as written in the desktop entry
        const char* expected;
    };
    const Case cases[] = {
        {R"("/opt/Dorv Suite/dorvsuite" "%f")", "/opt/Dorv Suite/dorvsuite"},
        {R"(/opt/dorv/dorvsuite %f)", "/opt/dorv/dorvsuite %f"},
        {R"("/opt/with\\\\backslash/dorvsuite" %f)", R"(/opt/with\backslash/dorvsuite)"},
        {R"("/opt/unterminated)", "/opt/unterminated"},
    };
    for (const Case& c : cases) {
        Write(DataFile("applications/mimeapps.list"),
              "[Default Applications]\napplication/x-3fotfile=foot.desktop;\n");
        Write(DataFile("applications/foot.desktop"),
              QStringLiteral("[Desktop Entry]\nType=Application\nExec=") + c.exec + "\n");
        EXPECT_EQ(GetAssociatedProgram(QStringLiteral("application/x-3fotfile")), c.expected) << c.exec;
    }
    // A default naming a file outside the applications folder is not read.
    Write(DataFile("applications/mimeapps.list"),
          "[Default Applications]\napplication/x-3fotfile=../foot.desktop;\n");
    Write(DataFile("foot.desktop"), "[Desktop Entry]\nExec=/bin/other\n");
    EXPECT_EQ(GetAssociatedProgram(QStringLiteral("application/x-3fotfile")), QString());
}

TEST_F(FileAssociations, FoldersDefaultToTheXdgDataAndConfigHomes)
{
    SetFileAssociationFolders(QString(), QString());
    EXPECT_EQ(FileAssociationDataFolder(),
              QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    EXPECT_EQ(FileAssociationConfigFolder(),
              QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}
