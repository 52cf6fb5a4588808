#include "platform/file_associations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <optional>

namespace {

const QString DefaultApplications = QStringLiteral("Default Applications");
const QString DesktopEntry = QStringLiteral("Desktop Entry");
const QString MimeAppsList = QStringLiteral("mimeapps.list");
const QString SharedMimeInfoNamespace =
    QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");

QString& DataFolderSetting()
{
    static QString folder;
    return folder;
}

QString& ConfigFolderSetting()
{
    static QString folder;
    return folder;
}

void RefreshDesktopDatabases(const QString& dataFolder)
{
    // Fixed programs with the folder as one argument: nothing from the input reaches a shell.
    QProcess::startDetached(QStringLiteral("update-mime-database"), {dataFolder + QStringLiteral("/mime")});
    QProcess::startDetached(QStringLiteral("update-desktop-database"),
                            {dataFolder + QStringLiteral("/applications")});
}

TAssociationsChangedNotifier& InstalledNotifier()
{
    static TAssociationsChangedNotifier notifier = nullptr;
    return notifier;
}

QString ApplicationsFolder()
{
    return FileAssociationDataFolder() + QStringLiteral("/applications");
}

QString WithoutLeadingDot(const QString& extension)
{
    return extension.startsWith(QLatin1Char('.')) ? extension.mid(1) : extension;
}

bool IsValidExtension(const QString& extension)
{
    if (extension.isEmpty()) {
        return false;
    }
    for (const QChar character : extension) {
        const bool allowed = (character.isLetterOrNumber() && character.unicode() < 128) ||
                             character == QLatin1Char('_') || character == QLatin1Char('-') ||
                             character == QLatin1Char('+');
        if (!allowed) {
            return false;
        }
    }
    return true;
}

// "dorv-3djbfile": names the package and the desktop entry of an extension.
QString FileTypeId(const QString& extension)
{
    return QStringLiteral("dorv-") + WithoutLeadingDot(extension).toLower() + QStringLiteral("file");
}

bool IsAcceptableProgramPath(const QString& path)
{
    if (path.isEmpty() || !QDir::isAbsolutePath(path)) {
        return false;
    }
    for (const QChar character : path) {
        if (character.category() == QChar::Other_Control) {
            return false;
        }
    }
    return true;
}

// A string value of a desktop entry: a backslash is written as two.
QString EscapeDesktopValue(const QString& value)
{
    QString escaped = value;
    return escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
}

// The character a general escape of a desktop entry ("\\s", "\\n", ...) stands for.
std::optional<QChar> EscapedCharacter(QChar code)
{
    static constexpr struct
    {
        char code;
        char character;
    } escapes[] = {{'s', ' '}, {'n', '\n'}, {'t', '\t'}, {'r', '\r'}, {'\\', '\\'}};
    for (const auto& escape : escapes) {
        if (code == QLatin1Char(escape.code)) {
            return QLatin1Char(escape.character);
        }
    }
    return std::nullopt;
}

QString UnescapeDesktopValue(const QString& value)
{
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const std::optional<QChar> escaped = value[i] == QLatin1Char('\\') && i + 1 < value.size()
                                                 ? EscapedCharacter(value[i + 1])
                                                 : std::nullopt;
        if (escaped) {
            text += *escaped;
            ++i;
        } else {
            text += value[i];
        }
    }
    return text;
}

// The program as the first, quoted argument of an Exec key: the reserved characters escaped with a
// backslash and a percent sign doubled, so that it is never read as a field code.
QString QuoteExecArgument(const QString& argument)
{
    QString quoted;
    for (const QChar character : argument) {
        if (QStringLiteral("\"`$\\").contains(character)) {
            quoted += QLatin1Char('\\');
        } else if (character == QLatin1Char('%')) {
            quoted += QLatin1Char('%');
        }
        quoted += character;
    }
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The command's program: up to the closing double quote when the command begins with one, with the
// quoting undone.
QString ProgramOfCommand(const QString& command)
{
    if (!command.startsWith(QLatin1Char('"'))) {
        return command;
    }
    QString program;
    for (qsizetype i = 1; i < command.size() && command[i] != QLatin1Char('"'); ++i) {
        const bool escapedPair = i + 1 < command.size() &&
                                 (command[i] == QLatin1Char('\\') ||
                                  (command[i] == QLatin1Char('%') && command[i + 1] == QLatin1Char('%')));
        if (escapedPair) {
            ++i;
        }
        program += command[i];
    }
    return program;
}

bool WriteFileAtomically(const QString& path, const QByteArray& content)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return false;
    }
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
}

// A key file (desktop entry, mimeapps.list) edited line by line, so that lines it does not touch,
// comments included, are written back as they were.
class KeyFile
{
public:
    explicit KeyFile(const QString& path) : path_(path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            return;
        }
        for (QString line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            if (line.endsWith(QLatin1Char('\r'))) {
                line.chop(1);
            }
            lines_ << line;
        }
        if (!lines_.isEmpty() && lines_.last().isEmpty()) {
            lines_.removeLast();
        }
    }

    std::optional<QString> Value(const QString& section, const QString& key) const
    {
        const std::optional<qsizetype> line = FindKey(section, key);
        if (!line) {
            return std::nullopt;
        }
        const QString& text = lines_[*line];
        return text.mid(text.indexOf(QLatin1Char('=')) + 1).trimmed();
    }

    void SetValue(const QString& section, const QString& key, const QString& value)
    {
        const QString entry = key + QLatin1Char('=') + value;
        if (const std::optional<qsizetype> line = FindKey(section, key)) {
            lines_[*line] = entry;
            return;
        }
        if (const std::optional<qsizetype> header = FindSection(section)) {
            lines_.insert(*header + 1, entry);
            return;
        }
        if (!lines_.isEmpty() && !lines_.last().trimmed().isEmpty()) {
            lines_ << QString();
        }
        lines_ << QLatin1Char('[') + section + QLatin1Char(']') << entry;
    }

    // False when there was no such key.
    bool RemoveKey(const QString& section, const QString& key)
    {
        const std::optional<qsizetype> line = FindKey(section, key);
        if (!line) {
            return false;
        }
        lines_.removeAt(*line);
        return true;
    }

    bool Save() const { return WriteFileAtomically(path_, (lines_.join(QLatin1Char('\n')) + '\n').toUtf8()); }

private:
    std::optional<qsizetype> FindSection(const QString& section) const
    {
        const QString header = QLatin1Char('[') + section + QLatin1Char(']');
        for (qsizetype i = 0; i < lines_.size(); ++i) {
            if (lines_[i].trimmed() == header) {
                return i;
            }
        }
        return std::nullopt;
    }

    std::optional<qsizetype> FindKey(const QString& section, const QString& key) const
    {
        const std::optional<qsizetype> header = FindSection(section);
        if (!header) {
            return std::nullopt;
        }
        for (qsizetype i = *header + 1; i < lines_.size() && !lines_[i].startsWith(QLatin1Char('[')); ++i) {
            const qsizetype equals = lines_[i].indexOf(QLatin1Char('='));
            if (equals > 0 && lines_[i].left(equals).trimmed() == key) {
                return i;
            }
        }
        return std::nullopt;
    }

    QString path_;
    QStringList lines_;
};

// The MIME type whose glob in one of the data folder's packages is "*." and the extension.
QString MimeTypeOfExtension(const QString& extension)
{
    const QString pattern = QStringLiteral("*.") + extension;
    const QDir packages(FileAssociationDataFolder() + QStringLiteral("/mime/packages"));
    for (const QFileInfo& package :
         packages.entryInfoList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name)) {
        QFile file(package.filePath());
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        QXmlStreamReader xml(&file);
        QString type;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) {
                continue;
            }
            if (xml.name() == QLatin1String("mime-type")) {
                type = xml.attributes().value(QLatin1String("type")).toString();
            } else if (xml.name() == QLatin1String("glob") &&
                       xml.attributes()
                               .value(QLatin1String("pattern"))
                               .compare(pattern, Qt::CaseInsensitive) == 0) {
                return type;
            }
        }
    }
    return {};
}

// The first desktop entry of a semicolon-separated list, when it is a plain file name.
QString FirstDesktopId(const QString& list)
{
    const QString id = list.section(QLatin1Char(';'), 0, 0).trimmed();
    if (id.isEmpty() || id.contains(QLatin1Char('/')) || id.startsWith(QLatin1Char('.'))) {
        return {};
    }
    return id;
}

QByteArray MimePackage(const QString& mimeType, const QString& extension, const QString& iconName)
{
    QByteArray content;
    QXmlStreamWriter xml(&content);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDefaultNamespace(SharedMimeInfoNamespace);
    xml.writeStartElement(QStringLiteral("mime-info"));
    xml.writeStartElement(QStringLiteral("mime-type"));
    xml.writeAttribute(QStringLiteral("type"), mimeType);
    xml.writeTextElement(QStringLiteral("comment"), extension.toUpper() + QStringLiteral(" file"));
    xml.writeEmptyElement(QStringLiteral("icon"));
    xml.writeAttribute(QStringLiteral("name"), iconName);
    xml.writeEmptyElement(QStringLiteral("glob"));
    xml.writeAttribute(QStringLiteral("pattern"), QStringLiteral("*.") + extension.toLower());
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return content;
}

QByteArray DesktopEntryFor(const QString& mimeType, const QString& programPath, const QString& iconName)
{
    const QStringList lines{
        QLatin1Char('[') + DesktopEntry + QLatin1Char(']'),
        QStringLiteral("Type=Application"),
        QStringLiteral("Name=") + EscapeDesktopValue(QFileInfo(programPath).fileName()),
        QStringLiteral("Exec=") + EscapeDesktopValue(QuoteExecArgument(programPath) + QStringLiteral(" %f")),
        QStringLiteral("Icon=") + EscapeDesktopValue(iconName),
        QStringLiteral("MimeType=") + mimeType + QLatin1Char(';'),
        QStringLiteral("NoDisplay=true"),
        QStringLiteral("Terminal=false"),
    };
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

// Writes the package, the desktop entry and the default of the extension, then tells the desktop.
bool WriteAssociation(const QString& extension, const QString& programPath, int32_t iconIndex)
{
    const QString mimeType = FileTypeMimeName(extension);
    if (mimeType.isEmpty() || !IsAcceptableProgramPath(programPath)) {
        return false;
    }
    const QString plain = WithoutLeadingDot(extension);
    const QString typeId = FileTypeId(plain);
    const QString desktopId = typeId + QStringLiteral(".desktop");
    const QString iconName =
        QFileInfo(programPath).fileName() + QLatin1Char('-') + QString::number(iconIndex);
    const QString dataFolder = FileAssociationDataFolder();
    const QString packagePath =
        dataFolder + QStringLiteral("/mime/packages/") + typeId + QStringLiteral(".xml");
    if (!WriteFileAtomically(packagePath, MimePackage(mimeType, plain, iconName)) ||
        !WriteFileAtomically(ApplicationsFolder() + QLatin1Char('/') + desktopId,
                             DesktopEntryFor(mimeType, programPath, iconName))) {
        return false;
    }
    KeyFile defaults(ApplicationsFolder() + QLatin1Char('/') + MimeAppsList);
    defaults.SetValue(DefaultApplications, mimeType, desktopId + QLatin1Char(';'));
    if (!defaults.Save()) {
        return false;
    }
    const TAssociationsChangedNotifier notifier = InstalledNotifier();
    (notifier ? notifier : RefreshDesktopDatabases)(dataFolder);
    return true;
}

} // namespace

void SetFileAssociationFolders(const QString& dataFolder, const QString& configFolder)
{
    DataFolderSetting() = dataFolder;
    ConfigFolderSetting() = configFolder;
}

QString FileAssociationDataFolder()
{
    const QString& folder = DataFolderSetting();
    return folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) : folder;
}

QString FileAssociationConfigFolder()
{
    const QString& folder = ConfigFolderSetting();
    return folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                            : folder;
}

TAssociationsChangedNotifier SetAssociationsChangedNotifier(TAssociationsChangedNotifier notifier)
{
    const TAssociationsChangedNotifier previous = InstalledNotifier();
    InstalledNotifier() = notifier;
    return previous;
}

QString FileTypeMimeName(const QString& extension)
{
    const QString plain = WithoutLeadingDot(extension);
    if (!IsValidExtension(plain)) {
        return {};
    }
    return QStringLiteral("application/x-") + plain.toLower() + QStringLiteral("file");
}

QString GetAssociatedProgram(const QString& key)
{
    const QString trimmed = key.trimmed();
    const QString mimeType =
        trimmed.startsWith(QLatin1Char('.')) ? MimeTypeOfExtension(trimmed.mid(1)) : trimmed;
    if (mimeType.isEmpty()) {
        return {};
    }
    const KeyFile defaults(ApplicationsFolder() + QLatin1Char('/') + MimeAppsList);
    const QString desktopId =
        FirstDesktopId(defaults.Value(DefaultApplications, mimeType).value_or(QString()));
    if (desktopId.isEmpty()) {
        return {};
    }
    const KeyFile entry(ApplicationsFolder() + QLatin1Char('/') + desktopId);
    const std::optional<QString> command = entry.Value(DesktopEntry, QStringLiteral("Exec"));
    return command ? ProgramOfCommand(UnescapeDesktopValue(*command)) : QString();
}

bool RegisterFileType(const QString& extension, const QString& programPath)
{
    return WriteAssociation(extension, programPath, 0);
}

bool RegisterFileTypeWithIcon(const QString& extension, const QString& programPath, int32_t iconIndex)
{
    const QString mimeType = FileTypeMimeName(extension);
    if (mimeType.isEmpty() || !IsAcceptableProgramPath(programPath)) {
        return false;
    }
    KeyFile userChoices(FileAssociationConfigFolder() + QLatin1Char('/') + MimeAppsList);
    if (userChoices.RemoveKey(DefaultApplications, mimeType) && !userChoices.Save()) {
        return false;
    }
    return WriteAssociation(extension, programPath, iconIndex);
}
