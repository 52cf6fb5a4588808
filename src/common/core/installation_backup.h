#pragma once

// Before an update replaces the program, a copy of the running program file is kept in the folder
// "Installation backup" of the program folder, named by the program's name, the four parts of its
// version and its extension (x.exe of version 3.2.0.5646 gives x_3_2_0_5646.exe).

#include <QString>

// The name of the copy: `programFile`'s name without extension, "_" and the four parts of
// `versionText` split at its dots (missing parts empty), and the program's extension.
QString InstallationBackupName(const QString& programFile, const QString& versionText);

// Copies `programFile` into "Installation backup" of `programFolder`, only when no copy of that name
// is there yet. True when the copy is there afterwards.
bool BackupInstallation(const QString& versionText, const QString& programFile, const QString& programFolder);
