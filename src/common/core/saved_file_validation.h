#pragma once

// The check of a saved data file by reading it back, which the save commands run after writing: a
// file that does not read back counts as a failed save.

#include "common/core/object_reader.h"

#include <QString>

class DorvProgressClass;

// The progress caption shown while the file is checked: by the settings file's name, otherwise by
// the extension (without regard to case); empty for other files.
QString ValidationCaption(const QString& fileName);

// True when the file does not exist (nothing was saved to check) or reads back completely into a
// top object. False when it cannot be opened, is not well-formed, holds no object the system knows,
// or the read raised any error (a newer data version among them). `readerFactory` makes the reader
// of the file's kind (the module readers; the common-model reader for the settings file); empty
// stands for the plain object reader. Whatever was read is freed again.
bool ValidateSavedFile(const QString& fileName, DorvProgressClass* progress,
                       const DorvReaderFactory& readerFactory = {});
