#pragma once

// File associations through the freedesktop standards: registering an extension for a program writes
// a shared-mime-info package that gives the extension a MIME type, a desktop entry that opens files of
// that type with the program, and the program as the type's default in the data folder's
// mimeapps.list. The user's own choice of program lives in the configuration folder's mimeapps.list,
// which takes precedence, as on Windows the user's explorer choice overrides the classes root.
//
// For an extension X the MIME type is "application/x-" X "file" (lower case, after the file type name
// X "file"); the package and the desktop entry are named "dorv-" X "file" (.xml, .desktop). The icon
// of index N is the theme icon named after the program file followed by "-" and N.

#include <QString>

#include <cstdint>

// The folders written under: `dataFolder` holds mime/packages and applications (XDG data home by
// default), `configFolder` the user's mimeapps.list (XDG config home by default). Empty restores the
// default.
void SetFileAssociationFolders(const QString& dataFolder, const QString& configFolder);
QString FileAssociationDataFolder();
QString FileAssociationConfigFolder();

// Told after associations were written, with the data folder: by default it refreshes the MIME and
// desktop databases there (update-mime-database, update-desktop-database, started without a shell).
using TAssociationsChangedNotifier = void (*)(const QString& dataFolder);
// Installs a notifier (nullptr: the default); returns the one it replaces.
TAssociationsChangedNotifier SetAssociationsChangedNotifier(TAssociationsChangedNotifier notifier);

// The MIME type registered for an extension (with or without its dot); empty when the extension holds
// a character other than letters, digits, '_', '-' and '+'.
QString FileTypeMimeName(const QString& extension);

// The program that opens the key's files: `key` is an extension with its dot (".3DJB") or a MIME type.
// When the command of the type's default desktop entry begins with a double quote, the text up to the
// next double quote; otherwise the whole command; empty when nothing is registered.
QString GetAssociatedProgram(const QString& key);

// Registers `programPath` (absolute, without control characters) to open files of the extension, with
// icon 0. False when the extension or the path is not acceptable or a file could not be written.
bool RegisterFileType(const QString& extension, const QString& programPath);
// As RegisterFileType with the given icon, after removing the user's own choice for the type.
bool RegisterFileTypeWithIcon(const QString& extension, const QString& programPath, int32_t iconIndex);
