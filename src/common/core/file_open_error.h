#pragma once

// The one dialog through which the loaders of data files tell the user that a job or system file is
// missing, cannot be opened, was made by a newer version, is empty or is corrupt. Each case is shown
// at most once in a run for each file, so that a loader meeting the same file again does not bury the
// user in boxes, while a second file with the same trouble is still reported.

#include <QString>

#include <cstdint>

enum TFileOpenErrorCode : int32_t
{
    foeJobFileNotFound = 0,
    foeSystemFileNotFound = 1,
    foeJobFileCannotOpen = 2,
    foeSystemFileCannotOpen = 3,
    foeJobFileNewerVersion = 4,
    foeSystemFileNewerVersion = 5,
    foeSettingsFileEmpty = 6,
    foeSettingsFileCorrupt = 7,
};

// The message of `code` with the file name in place of %s; empty for a code without a message.
QString FileOpenErrorMessage(const QString& fileName, int32_t code);

// Shows the message of `code` (0 to 7) unless it was already shown for this file in this run. Codes 8
// to 15 show nothing; other codes are ignored.
void ShowFileOpenError(const QString& fileName, int32_t code);

// Forgets which messages were shown, as at the start of a run.
void ResetFileOpenErrors();
