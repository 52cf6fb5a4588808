#include "common/settings/system_file_reading.h"

#include "base/dorv_exception.h"
#include "common/core/file_open_error.h"
#include "common/core/module_readers.h"

DorvReadResult ReadSystemFile(const QString& fileName, DorvProgressClass* progress)
{
    return ReadSystemFile(fileName, DorvReaderFactoryOf<DorvReadCommonModelClass>(), progress);
}

DorvReadResult ReadSystemFile(const QString& fileName, const DorvReaderFactory& readerFactory,
                              DorvProgressClass* progress, DorvObjectClass* readerObject,
                              DorvObjectClass* parent)
{
    DorvReadResult result;
    try {
        result = ReadObjectFile(fileName, readerFactory, readerObject, parent, progress);
    } catch (const EWrongVersionNumberException&) {
        ShowFileOpenError(fileName, foeSystemFileNewerVersion);
        throw;
    } catch (...) {
        ShowFileOpenError(fileName, foeSystemFileCannotOpen);
        throw;
    }
    if (result.status == rs_CannotOpen) {
        // Locked, or removed a moment ago: either way it is not ours to replace.
        ShowFileOpenError(fileName, foeSystemFileCannotOpen);
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\".").arg(fileName));
    }
    return result;
}
