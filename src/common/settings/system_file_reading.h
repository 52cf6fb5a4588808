#pragma once

// Reading the system files of the settings (the settings collection, the change markers): a file that
// cannot be opened, that a newer version wrote, or whose values do not convert is reported once with
// the data-file message and raises, so that its caller never replaces it with defaults.

#include "common/core/object_reader.h"

class DorvProgressClass;

// Reads `fileName` with the settings reader, which brings files of older releases up to date. Raises
// EWrongVersionNumberException (message 5), EFOpenError when the file cannot be opened (message 3) and any
// reading error (message 3); a file that is not well-formed comes back with that status for the caller to
// judge.
DorvReadResult ReadSystemFile(const QString& fileName, DorvProgressClass* progress);
// The same with another reader: the files of the database folder that a module reads with its own, the
// material libraries with the catalogue to read as (`readerObject`) and the parent of what is read.
DorvReadResult ReadSystemFile(const QString& fileName, const DorvReaderFactory& readerFactory,
                              DorvProgressClass* progress, DorvObjectClass* readerObject = nullptr,
                              DorvObjectClass* parent = nullptr);
