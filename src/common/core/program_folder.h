#pragma once

// Where the program's own files live: the settings file and DataBase/ sit in the program folder.

#include <QString>

// The folder of the running program with a trailing separator: DORV_PROGRAM_DIR when set (tests use a
// temporary folder), else the folder of the executable.
QString DorvProgramFolder();
