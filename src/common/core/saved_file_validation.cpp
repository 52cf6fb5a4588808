#include "common/core/saved_file_validation.h"

#include "base/dorv_exception.h"
#include "common/core/progress.h"

#include <QFileInfo>

#include <array>
#include <exception>

namespace {

struct TValidationCaption
{
    const char* extension;
    const char* caption;
};

constexpr std::array<TValidationCaption, 10> ValidationCaptions{{
    {".3DJB", "Validate Job data"},
    {".3MOD", "Validate Model data"},
    {".3NBM", "Validate Comp model data"},
    {".3FOT", "Validate Foot model data"},
    {".3WND", "Validate Wind model data"},
    {".3NLD", "Validate Load model data"},
    {".3FNT", "Validate Front model data"},
    {".3BRC", "Validate Bracing model data"},
    {".3BDK", "Validate Rorero model data"},
    {".3CON", "Validate Connect model data"},
}};

const QString SettingsFileName = QStringLiteral("DorvSystemData.3sys");

// Reads the file; true only for a complete read that built a top object.
bool ReadsBack(const QString& fileName, DorvProgressClass* progress, const DorvReaderFactory& readerFactory)
{
    DorvReadResult result = ReadObjectFile(fileName, readerFactory, nullptr, nullptr, progress);
    if (result.status != rs_Read || !result.reader) {
        return false;
    }
    const bool built = result.reader->topObject() != nullptr;
    result.reader->ClearTopObject();
    return built;
}

} // namespace

QString ValidationCaption(const QString& fileName)
{
    if (QFileInfo(fileName).fileName().compare(SettingsFileName, Qt::CaseInsensitive) == 0) {
        return QStringLiteral("Validate System data");
    }
    for (const TValidationCaption& entry : ValidationCaptions) {
        if (fileName.endsWith(QLatin1String(entry.extension), Qt::CaseInsensitive)) {
            return QString::fromLatin1(entry.caption);
        }
    }
    return {};
}

bool ValidateSavedFile(const QString& fileName, DorvProgressClass* progress,
                       const DorvReaderFactory& readerFactory)
{
    if (!QFileInfo::exists(fileName)) {
        return true;
    }
    const QString caption = ValidationCaption(fileName);
    if (!caption.isEmpty()) {
        StartProgress(progress, caption, 0, 100);
    }
    try {
        return ReadsBack(fileName, progress, readerFactory);
    } catch (const EDorvException&) {
        return false;
    } catch (const std::exception&) {
        return false;
    }
}
