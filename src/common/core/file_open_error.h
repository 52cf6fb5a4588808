#pragma once

// The one dialog through which the loaders of data files tell the user that a job or system file is
// missing, cannot be opened, was made by a newer version, is empty or is corrupt. Each case is shown
// at most once in a run, so that a loader meeting the same trouble in many files does not bury the
// user in boxes.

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

// Shows the message of `code` (0 to 7) unless that code was already shown in this run. Codes 8 to 15
// show nothing but are remembered; other codes are ignored.
void ShowFileOpenError(const QString& fileName, int32_t code);

// Forgets which codes were shown, as at the start of a run.
void ResetFileOpenErrors();
