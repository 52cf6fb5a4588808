#pragma once

// INI files with the semantics of the Windows profile functions the legacy files were written with:
// section and key names compared without regard to case, blanks around names and values ignored, one
// pair of matching quotes around a value removed, no escaping, ';' starting a comment line. Numbers
// are read and written with a decimal point whatever the user's locale.

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

class DorvIniFile
{
public:
    // The INI files this suite reads are a few kilobytes; anything larger than this is not one of them and
    // is not read into memory.
    static constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;

    DorvIniFile() = default;
    // Reads `fileName` when it exists; a missing file gives an empty INI file with that name, and so does
    // a file larger than `maxBytes`, which then counts as not read (`tooLarge`).
    explicit DorvIniFile(const QString& fileName, qint64 maxBytes = MaxFileBytes);

    static DorvIniFile FromText(const QString& text);

    const QString& fileName() const { return fileName_; }
    bool tooLarge() const { return tooLarge_; }

    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
    int32_t ReadInteger(const QString& section, const QString& key, int32_t defaultValue) const;
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;
    double ReadFloat(const QString& section, const QString& key, double defaultValue) const;

    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int32_t value);
    void WriteBool(const QString& section, const QString& key, bool value);
    void WriteFloat(const QString& section, const QString& key, double value);

    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    QStringList ReadSections() const;
    // The keys of one section, in file order.
    QStringList ReadSection(const QString& section) const;
    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& key);

    QString ToText() const;
    // Writes the file through a temporary beside it; false when it could not be written.
    bool UpdateFile() const;

private:
    struct Entry
    {
        QString key;
        QString value;
    };
    struct Section
    {
        QString name;
        std::vector<Entry> entries;
    };

    void parse(const QString& text);
    bool tooLarge_ = false;
    const Section* findSection(const QString& name) const;
    Section& sectionForWrite(const QString& name);
    const Entry* findEntry(const QString& section, const QString& key) const;

    QString fileName_;
    void indexSections();

    std::vector<Section> sections_;
    // Position of each section by its case-folded name, so that a file of many sections reads and is
    // looked up in linear time.
    QHash<QString, size_t> sectionIndex_;
};
