#pragma once

// The document writer of the XML data files: UTF-16 little-endian without a byte-order mark, the
// prolog, one tag per line indented by two spaces per level, CR LF line ends, childless elements in
// the short form. Output goes through a temporary file that replaces the target only when the whole
// document was written, so a failed save never destroys the file that was there.

#include <QString>

#include <memory>
#include <utility>
#include <vector>

class QIODevice;
class QSaveFile;

// The attributes of one start tag, in the order they were added.
class DorvXmlAttributes
{
public:
    // Adds an attribute, or replaces the value of one of that name.
    void setAttribute(const QString& name, const QString& value);
    // Adds an attribute known not to be there yet (the parser guarantees distinct names).
    void append(const QString& name, QString value) { items_.emplace_back(name, std::move(value)); }
    int count() const { return static_cast<int>(items_.size()); }
    const QString& name(int index) const { return items_[static_cast<size_t>(index)].first; }
    const QString& value(int index) const { return items_[static_cast<size_t>(index)].second; }
    // The value of the attribute of that name (compared exactly); empty when there is none.
    QString value(const QString& name) const;
    void clear() { items_.clear(); }

private:
    std::vector<std::pair<QString, QString>> items_;
};

class DorvXmlDocumentWriter
{
public:
    // Writes to `fileName`; the file is replaced when EndDocument completes.
    explicit DorvXmlDocumentWriter(const QString& fileName);
    // Writes to an open device (tests, memory).
    explicit DorvXmlDocumentWriter(QIODevice& device);
    ~DorvXmlDocumentWriter();
    DorvXmlDocumentWriter(const DorvXmlDocumentWriter&) = delete;
    DorvXmlDocumentWriter& operator=(const DorvXmlDocumentWriter&) = delete;

    // Raises EFCreateError when the file cannot be created.
    void StartDocument();
    void StartElement(const QString& name, const DorvXmlAttributes& attributes);
    // Raises "Mismatched element: %s vs %s" when `name` is not the innermost open element.
    void EndElement(const QString& name);
    // A record element: a start tag with its attributes, closed at once.
    void WriteRecordElement(const QString& name, const DorvXmlAttributes& attributes);
    // Raises "Open elements at end of document" when elements are still open; raises EFCreateError
    // when the file cannot be written.
    void EndDocument();

private:
    void closePendingStartTag(bool empty);
    void indent(qsizetype level);
    void appendAttributeValue(const QString& value);
    void flush(bool force);

    QString fileName_;
    std::unique_ptr<QSaveFile> saveFile_;
    QIODevice* device_ = nullptr;
    QString buffer_;
    std::vector<QString> open_;
    bool startTagPending_ = false;
};
