#pragma once

// The INI file of the legacy settings and job files. Reads refuse blank names: a section or key name
// that is empty once every blank is removed gives the caller's default without looking at the file, so
// a name built from missing data never picks up an unnamed section by chance.
//
// The checks hide the reads of DorvIniFile; they apply where the file is used as a TDrvIniFile.

#include "platform/ini_file.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TDrvIniFile : public DorvIniFile
{
public:
    using DorvIniFile::DorvIniFile;

    static TDrvIniFile FromText(const QString& text);

    // True when `name` holds nothing but blanks.
    static bool IsBlankName(const QString& name);

    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
    // A value that is missing or not a number gives the default.
    int32_t ReadInteger(const QString& section, const QString& key, int32_t defaultValue) const;
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;
    // Numbers with a decimal point, whatever the user's locale.
    double ReadReal(const QString& section, const QString& key, double defaultValue) const;
    double ReadFloat(const QString& section, const QString& key, double defaultValue) const
    {
        return ReadReal(section, key, defaultValue);
    }

    // The keys of the section, in file order; empty for a blank section name.
    QStringList ReadSection(const QString& section) const;
    // Fills `list` with the keys of the section; empties it for a blank section name.
    void ReadSection(const QString& section, QStringList& list) const { list = ReadSection(section); }

private:
    static bool AnyBlank(const QString& section, const QString& key)
    {
        return IsBlankName(section) || IsBlankName(key);
    }
};
