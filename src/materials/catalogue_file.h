#pragma once

// Reading a catalogue file of the database folder: every failure is told once (code 5 for a newer file,
// else 3) and raises, a document that is not a catalogue of the expected class too, so that the caller
// never gets an empty catalogue it might save over the file.

#include "base/dorv_exception.h"
#include "common/core/file_open_error.h"
#include "common/core/module_readers.h"
#include "common/settings/system_file_reading.h"

#include <QString>

#include <memory>

template <class Catalogue>
std::unique_ptr<Catalogue> ReadCatalogueFile(const QString& fileName, Catalogue& readerObject,
                                             DorvObjectClass* parent, DorvProgressClass* progress,
                                             const QString& what)
{
    DorvReadResult result = ReadSystemFile(fileName, DorvReaderFactoryOf<DorvReadMaterialModelClass>(),
                                           progress, &readerObject, parent);
    std::unique_ptr<DorvObjectClass> top = result.reader ? result.reader->TakeTopObject() : nullptr;
    auto* catalogue = dynamic_cast<Catalogue*>(top.get());
    if (!catalogue) {
        ShowFileOpenError(fileName, foeSystemFileCannotOpen);
        throw EReadError(result.message.isEmpty() ? QStringLiteral("\"%1\" holds no %2.").arg(fileName, what)
                                                  : result.message);
    }
    top.release();
    return std::unique_ptr<Catalogue>(catalogue);
}
