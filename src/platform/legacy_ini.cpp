#include "platform/legacy_ini.h"

TDrvIniFile TDrvIniFile::FromText(const QString& text)
{
    TDrvIniFile file;
    static_cast<DorvIniFile&>(file) = DorvIniFile::FromText(text);
    return file;
}

bool TDrvIniFile::IsBlankName(const QString& name)
{
    return QString(name).remove(u' ').isEmpty();
}

QString TDrvIniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const
{
    return AnyBlank(section, key) ? defaultValue : DorvIniFile::ReadString(section, key, defaultValue);
}

int32_t TDrvIniFile::ReadInteger(const QString& section, const QString& key, int32_t defaultValue) const
{
    return AnyBlank(section, key) ? defaultValue : DorvIniFile::ReadInteger(section, key, defaultValue);
}

bool TDrvIniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const
{
    return AnyBlank(section, key) ? defaultValue : DorvIniFile::ReadBool(section, key, defaultValue);
}

double TDrvIniFile::ReadReal(const QString& section, const QString& key, double defaultValue) const
{
    return AnyBlank(section, key) ? defaultValue : DorvIniFile::ReadFloat(section, key, defaultValue);
}

QStringList TDrvIniFile::ReadSection(const QString& section) const
{
    return IsBlankName(section) ? QStringList() : DorvIniFile::ReadSection(section);
}
