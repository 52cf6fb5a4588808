#include "platform/ini_file.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>

namespace {

// Blanks around a name are no part of it, in the file and in a name asked for alike: the legacy files
// ask for sections whose names end in a blank ("Architect ").
bool SameName(const QString& a, const QString& b)
{
    return QStringView(a).trimmed().compare(QStringView(b).trimmed(), Qt::CaseInsensitive) == 0;
}

QString IndexKey(const QString& name)
{
    return name.trimmed().toCaseFolded();
}

QString Unquote(const QString& value)
{
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front()) {
        return value.mid(1, value.size() - 2);
    }
    return value;
}

// Legacy files are ANSI; newer ones may be UTF-8. Text that is not valid UTF-8 is read as Latin-1.
QString DecodeText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        text = QString::fromLatin1(bytes);
    }
    if (text.startsWith(QChar(0xFEFF))) {
        text.remove(0, 1);
    }
    return text;
}

} // namespace

DorvIniFile::DorvIniFile(const QString& fileName, qint64 maxBytes) : fileName_(fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    if (file.size() > maxBytes) {
        tooLarge_ = true;
        return;
    }
    // Read no more than the limit, whatever the size said: the file may grow while it is read.
    const QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes) {
        tooLarge_ = true;
        return;
    }
    parse(DecodeText(bytes));
}

DorvIniFile DorvIniFile::FromText(const QString& text)
{
    DorvIniFile ini;
    ini.parse(text);
    return ini;
}

void DorvIniFile::parse(const QString& text)
{
    Section* current = nullptr;
    const QStringList lines = text.split(QChar(u'\n'));
    for (const QString& rawLine : lines) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(u';')) {
            continue;
        }
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            const QString name = line.mid(1, close < 0 ? -1 : close - 1).trimmed();
            current = &sectionForWrite(name);
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!current || equals <= 0) {
            continue;
        }
        const QString key = line.left(equals).trimmed();
        const QString value = Unquote(line.mid(equals + 1).trimmed());
        const auto existing = std::find_if(current->entries.begin(), current->entries.end(),
                                           [&](const Entry& e) { return SameName(e.key, key); });
        // As with the profile functions, the first of two equal keys is the one read.
        if (existing == current->entries.end()) {
            current->entries.push_back({key, value});
        }
    }
}

const DorvIniFile::Section* DorvIniFile::findSection(const QString& name) const
{
    const auto it = sectionIndex_.constFind(IndexKey(name));
    return it == sectionIndex_.constEnd() ? nullptr : &sections_[*it];
}

DorvIniFile::Section& DorvIniFile::sectionForWrite(const QString& name)
{
    const QString key = IndexKey(name);
    const auto it = sectionIndex_.constFind(key);
    if (it != sectionIndex_.constEnd()) {
        return sections_[*it];
    }
    sectionIndex_.insert(key, sections_.size());
    sections_.push_back({name, {}});
    return sections_.back();
}

void DorvIniFile::indexSections()
{
    sectionIndex_.clear();
    for (size_t position = 0; position < sections_.size(); ++position) {
        sectionIndex_.insert(IndexKey(sections_[position].name), position);
    }
}

const DorvIniFile::Entry* DorvIniFile::findEntry(const QString& section, const QString& key) const
{
    const Section* s = findSection(section);
    if (!s) {
        return nullptr;
    }
    const auto it = std::find_if(s->entries.begin(), s->entries.end(),
                                 [&](const Entry& e) { return SameName(e.key, key); });
    return it == s->entries.end() ? nullptr : &*it;
}

QString DorvIniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const Entry* entry = findEntry(section, key);
    return entry ? entry->value : defaultValue;
}

int32_t DorvIniFile::ReadInteger(const QString& section, const QString& key, int32_t defaultValue) const
{
    const QString text = ReadString(section, key, QString()).trimmed();
    bool ok = false;
    qlonglong value = 0;
    if (text.startsWith(u'$')) {
        value = text.mid(1).toLongLong(&ok, 16);
    } else if (text.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive)) {
        value = text.mid(2).toLongLong(&ok, 16);
    } else {
        value = text.toLongLong(&ok, 10);
    }
    if (!ok || value < INT32_MIN || value > UINT32_MAX) {
        return defaultValue;
    }
    // Hexadecimal colours above $7FFFFFFF wrap as they do in a 32-bit integer.
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

bool DorvIniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const
{
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

double DorvIniFile::ReadFloat(const QString& section, const QString& key, double defaultValue) const
{
    const QString text = ReadString(section, key, QString()).trimmed();
    bool ok = false;
    const double value = text.toDouble(&ok); // QString::toDouble always uses the C locale
    return ok ? value : defaultValue;
}

void DorvIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    Section& s = sectionForWrite(section);
    const auto it = std::find_if(s.entries.begin(), s.entries.end(),
                                 [&](const Entry& e) { return SameName(e.key, key); });
    if (it != s.entries.end()) {
        it->value = value;
    } else {
        s.entries.push_back({key, value});
    }
}

void DorvIniFile::WriteInteger(const QString& section, const QString& key, int32_t value)
{
    WriteString(section, key, QString::number(value));
}

void DorvIniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void DorvIniFile::WriteFloat(const QString& section, const QString& key, double value)
{
    WriteString(section, key, QString::number(value, 'g', 15));
}

bool DorvIniFile::SectionExists(const QString& section) const
{
    return findSection(section) != nullptr;
}

bool DorvIniFile::ValueExists(const QString& section, const QString& key) const
{
    return findEntry(section, key) != nullptr;
}

QStringList DorvIniFile::ReadSections() const
{
    QStringList names;
    for (const Section& s : sections_) {
        names << s.name;
    }
    return names;
}

QStringList DorvIniFile::ReadSection(const QString& section) const
{
    QStringList keys;
    if (const Section* s = findSection(section)) {
        for (const Entry& e : s->entries) {
            keys << e.key;
        }
    }
    return keys;
}

void DorvIniFile::EraseSection(const QString& section)
{
    std::erase_if(sections_, [&](const Section& s) { return SameName(s.name, section); });
    indexSections();
}

void DorvIniFile::DeleteKey(const QString& section, const QString& key)
{
    const auto it = std::find_if(sections_.begin(), sections_.end(),
                                 [&](const Section& s) { return SameName(s.name, section); });
    if (it != sections_.end()) {
        std::erase_if(it->entries, [&](const Entry& e) { return SameName(e.key, key); });
    }
}

QString DorvIniFile::ToText() const
{
    QString text;
    for (const Section& s : sections_) {
        text += u'[' + s.name + QStringLiteral("]\r\n");
        for (const Entry& e : s.entries) {
            text += e.key + u'=' + e.value + QStringLiteral("\r\n");
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

bool DorvIniFile::UpdateFile() const
{
    QSaveFile file(fileName_);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(ToText().toUtf8());
    return file.commit();
}
