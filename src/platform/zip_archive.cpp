#include "platform/zip_archive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <zip.h>

#include <sys/stat.h>

#include <array>
#include <limits>
#include <memory>

namespace {

constexpr qint64 ChunkSize = 64 * 1024;

QByteArray NativeName(const QString& path)
{
    return QFile::encodeName(path);
}

struct ZipCloser
{
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

struct ZipFileCloser
{
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using ZipFileHandle = std::unique_ptr<zip_file_t, ZipFileCloser>;

QString OpenErrorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

QString ArchiveErrorText(zip_t* archive)
{
    return QString::fromUtf8(zip_strerror(archive));
}

ZipHandle OpenForReading(const QString& archiveFile, QString& error)
{
    int code = 0;
    zip_t* archive = zip_open(NativeName(archiveFile).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) {
        error = archiveFile + QStringLiteral(": ") + OpenErrorText(code);
    }
    return ZipHandle(archive);
}

// The entry's name as the archive gives it: UTF-8 when flagged so, the old DOS code page otherwise.
QString EntryName(zip_t* archive, zip_uint64_t index)
{
    const char* name = zip_get_name(archive, index, ZIP_FL_ENC_GUESS);
    return name ? QString::fromUtf8(name) : QString();
}

bool IsLinkEntry(zip_t* archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) {
        return false;
    }
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

enum TEntryRead
{
    er_Read,
    er_Failed,   // libzip could not read it, or the sink refused the data
    er_Oversized // larger than the archive declares it, or than what is left of the extraction's allowance
};

// The uncompressed size the archive declares for the entry; -1 when it declares none.
qint64 DeclaredSize(zip_t* archive, zip_uint64_t index)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
        stat.size > static_cast<zip_uint64_t>(std::numeric_limits<qint64>::max())) {
        return -1;
    }
    return static_cast<qint64>(stat.size);
}

// Reads the whole entry; libzip checks the entry's checksum when the end is reached. An archive comes
// from outside: no entry is read past the size it declares, nor past `allowance` (what the whole read
// may still take, reduced by what this entry took).
TEntryRead ReadEntry(zip_t* archive, zip_uint64_t index, qint64& allowance,
                     const std::function<bool(const char*, qint64)>& sink)
{
    const qint64 declared = DeclaredSize(archive, index);
    if (declared < 0 || declared > allowance) {
        return er_Oversized;
    }
    ZipFileHandle file(zip_fopen_index(archive, index, 0));
    if (!file) {
        return er_Failed;
    }
    std::array<char, ChunkSize> buffer{};
    qint64 total = 0;
    for (;;) {
        const zip_int64_t count = zip_fread(file.get(), buffer.data(), buffer.size());
        if (count < 0) {
            return er_Failed;
        }
        if (count == 0) {
            allowance -= total;
            return er_Read;
        }
        total += count;
        if (total > declared) {
            return er_Oversized;
        }
        if (!sink(buffer.data(), count)) {
            return er_Failed;
        }
    }
}

bool IsPlainNamePart(const QString& part)
{
    if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..")) {
        return false;
    }
    for (const QChar character : part) {
        if (character.unicode() < 0x20 || character == QLatin1Char('\\') || character == QLatin1Char(':')) {
            return false;
        }
    }
    return true;
}

bool IsFolderEntry(const QString& name)
{
    return name.endsWith(QLatin1Char('/'));
}

// True when a folder on the way from `targetFolder` to `path` is a symbolic link, so that writing
// there could land outside the target folder.
bool PassesThroughLink(const QString& targetFolder, const QStringList& parts)
{
    QString path = targetFolder;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        path += QLatin1Char('/') + parts[i];
        if (QFileInfo(path).isSymLink()) {
            return true;
        }
    }
    return false;
}

TEntryRead WriteEntryTo(zip_t* archive, zip_uint64_t index, const QString& target, qint64& allowance)
{
    if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
        return er_Failed;
    }
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        return er_Failed;
    }
    const TEntryRead read = ReadEntry(archive, index, allowance, [&file](const char* data, qint64 count) {
        return file.write(data, count) == count;
    });
    if (read != er_Read) {
        file.cancelWriting();
        return read;
    }
    return file.commit() ? er_Read : er_Failed;
}

enum TEntryOutcome
{
    eo_Extracted,
    eo_Rejected,
    eo_Failed,
    eo_Skipped
};

TEntryOutcome ExtractEntry(zip_t* archive, zip_uint64_t index, const QString& name,
                           const QString& targetFolder, TZipEntryPaths paths, qint64& allowance)
{
    if (paths == zep_RelativePaths && IsFolderEntry(name) && IsSafeZipEntryName(name.chopped(1), paths)) {
        return eo_Skipped; // folders are made with the files they hold
    }
    if (!IsSafeZipEntryName(name, paths) || IsLinkEntry(archive, index)) {
        return eo_Rejected;
    }
    const QStringList parts = name.split(QLatin1Char('/'));
    const QString target = targetFolder + QLatin1Char('/') + name;
    if (PassesThroughLink(targetFolder, parts) || QFileInfo(target).isSymLink()) {
        return eo_Rejected;
    }
    if (QFileInfo(target).isDir()) {
        return eo_Failed;
    }
    switch (WriteEntryTo(archive, index, target, allowance)) {
    case er_Read:
        return eo_Extracted;
    case er_Oversized:
        return eo_Rejected;
    case er_Failed:
        break;
    }
    return eo_Failed;
}

bool SameBytes(zip_t* archive, zip_uint64_t index, const QString& sourceFile)
{
    QFile source(sourceFile);
    if (!source.open(QIODevice::ReadOnly)) {
        return false;
    }
    qint64 allowance = source.size();
    const TEntryRead read = ReadEntry(archive, index, allowance, [&source](const char* data, qint64 count) {
        return source.read(count) == QByteArrayView(data, count);
    });
    return read == er_Read && source.atEnd();
}

} // namespace

bool IsSafeZipEntryName(const QString& name, TZipEntryPaths paths)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/'))) {
        return false;
    }
    if (paths == zep_PlainNames) {
        return !name.contains(QLatin1Char('/')) && IsPlainNamePart(name);
    }
    const QStringList parts = name.split(QLatin1Char('/'));
    for (const QString& part : parts) {
        if (!IsPlainNamePart(part)) {
            return false;
        }
    }
    return true;
}

bool WriteZipArchive(const QString& archiveFile, const std::vector<TZipEntryFile>& entries, QString& error)
{
    if (entries.empty()) {
        error = archiveFile + QStringLiteral(": nothing to archive");
        return false;
    }
    int code = 0;
    ZipHandle archive(zip_open(NativeName(archiveFile).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!archive) {
        error = archiveFile + QStringLiteral(": ") + OpenErrorText(code);
        return false;
    }
    for (const TZipEntryFile& entry : entries) {
        zip_source_t* source =
            zip_source_file(archive.get(), NativeName(entry.sourceFile).constData(), 0, -1);
        const QByteArray name = entry.entryName.toUtf8();
        const zip_int64_t index = source ? zip_file_add(archive.get(), name.constData(), source,
                                                        ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE)
                                         : -1;
        if (index < 0) {
            if (source) {
                zip_source_free(source);
            }
            error = entry.sourceFile + QStringLiteral(": ") + ArchiveErrorText(archive.get());
            return false;
        }
        zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1);
    }
    // On success zip_close frees the handle; on failure it stays ours and the discard drops the temporary.
    if (zip_close(archive.get()) != 0) {
        error = archiveFile + QStringLiteral(": ") + ArchiveErrorText(archive.get());
        return false;
    }
    archive.release();
    return true;
}

bool ReadZipEntryNames(const QString& archiveFile, QStringList& names, QString& error)
{
    names.clear();
    const ZipHandle archive = OpenForReading(archiveFile, error);
    if (!archive) {
        return false;
    }
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        names << EntryName(archive.get(), static_cast<zip_uint64_t>(i));
    }
    return true;
}

bool TestZipArchive(const QString& archiveFile, QString& error, qint64 limitBytes)
{
    const ZipHandle archive = OpenForReading(archiveFile, error);
    if (!archive) {
        return false;
    }
    qint64 allowance = limitBytes;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        switch (ReadEntry(archive.get(), index, allowance, [](const char*, qint64) { return true; })) {
        case er_Read:
            continue;
        case er_Oversized:
            error = EntryName(archive.get(), index) +
                    QStringLiteral(": larger than the archive declares or allows");
            return false;
        case er_Failed:
            error = EntryName(archive.get(), index) + QStringLiteral(": ") + ArchiveErrorText(archive.get());
            return false;
        }
    }
    return true;
}

bool VerifyZipArchive(const QString& archiveFile, const std::vector<TZipEntryFile>& entries, QString& error)
{
    const ZipHandle archive = OpenForReading(archiveFile, error);
    if (!archive) {
        return false;
    }
    if (zip_get_num_entries(archive.get(), 0) != static_cast<zip_int64_t>(entries.size())) {
        error = archiveFile + QStringLiteral(": the archive does not hold the files given");
        return false;
    }
    for (const TZipEntryFile& entry : entries) {
        const zip_int64_t index = zip_name_locate(archive.get(), entry.entryName.toUtf8().constData(), 0);
        if (index < 0 || EntryName(archive.get(), static_cast<zip_uint64_t>(index)) != entry.entryName) {
            error = entry.entryName + QStringLiteral(": not found in ") + archiveFile;
            return false;
        }
        if (!SameBytes(archive.get(), static_cast<zip_uint64_t>(index), entry.sourceFile)) {
            error = entry.entryName + QStringLiteral(": differs from ") + entry.sourceFile;
            return false;
        }
    }
    return true;
}

TZipExtractResult ExtractZipArchive(const QString& archiveFile, const QString& targetFolder,
                                    TZipEntryPaths paths,
                                    const std::function<bool(const QString& entryName)>& wanted,
                                    qint64 limitBytes)
{
    TZipExtractResult result;
    QString error;
    const ZipHandle archive = OpenForReading(archiveFile, error);
    if (!archive) {
        return result;
    }
    result.opened = true;
    const QString folder = QDir(targetFolder).absolutePath();
    qint64 allowance = limitBytes;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const QString name = EntryName(archive.get(), index);
        if (wanted && !wanted(name)) {
            continue;
        }
        switch (ExtractEntry(archive.get(), index, name, folder, paths, allowance)) {
        case eo_Extracted:
            result.extracted << name;
            break;
        case eo_Rejected:
            result.rejected << name;
            break;
        case eo_Failed:
            result.failed << name;
            break;
        case eo_Skipped:
            break;
        }
    }
    return result;
}
