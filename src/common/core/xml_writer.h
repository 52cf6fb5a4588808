#pragma once

// The document writer of the XML data files: UTF-16 little-endian without a byte-order mark, the
// prolog, one tag per line indented by two spaces per level, CR LF line ends, childless elements in
// the short form. Output goes through a temporary file that replaces the target only when the whole
// document was written, so a failed save never destroys the file that was there.

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

class EFCreateError;
class QIODevice;
class QSaveFile;
class DorvXmlFileWriteThread;

// The attributes of one start tag, in the order they were added. Cleared, the list keeps its entries'
// texts, so a list reused for tag after tag (the writer's) makes numbers into texts it already holds.
class DorvXmlAttributes
{
public:
    // Adds an attribute, or replaces the value of one of that name.
    void setAttribute(const QString& name, const QString& value)
    {
        Item& item = ItemOf(name);
        item.value = value;
        item.plain = false;
    }
    // The same, the value written as XmlIntegerText, XmlRealText and XmlBooleanText write it.
    void setInteger(const QString& name, int32_t value);
    void setReal(const QString& name, double value);
    void setBoolean(const QString& name, bool value);
    // The same for a value of plain ASCII (an enumeration's name).
    void setLatin1(const QString& name, std::string_view value);
    // Adds an attribute known not to be there yet (the parser guarantees distinct names).
    void append(const QString& name, QString value)
    {
        Item& item = NextItem();
        item.name = name;
        item.value = std::move(value);
        item.plain = false;
    }
    int count() const { return static_cast<int>(count_); }
    const QString& name(int index) const { return items_[static_cast<size_t>(index)].name; }
    const QString& value(int index) const { return items_[static_cast<size_t>(index)].value; }
    // Whether the value at `index` is a number or a name the typed setters made: nothing in it needs a
    // reference in the file.
    bool isPlain(int index) const { return items_[static_cast<size_t>(index)].plain; }
    // The value of the attribute of that name (compared exactly); empty when there is none.
    QString value(const QString& name) const;
    void clear()
    {
        count_ = 0;
        namesSeen_.fill(0);
    }

private:
    struct Item
    {
        QString name;
        QString value;
        bool plain = false;
    };
    // A record of hundreds of fields adds hundreds of attributes: a name is looked for among those added
    // only when its bit, of a hash of the names added, is set.
    static constexpr size_t SeenBits = 1024;
    static size_t NameBit(const QString& name);
    bool MaybeAdded(size_t bit) const { return (namesSeen_[bit / 64] >> (bit % 64)) & 1U; }
    Item& NextItem()
    {
        if (count_ == items_.size()) {
            items_.emplace_back();
        }
        return items_[count_++];
    }
    // The attribute `name`, added when it is not there yet.
    Item& ItemOf(const QString& name);
    // Sets the attribute `name` to the ASCII `value`, `plain` when nothing in it needs a reference.
    void SetChars(const QString& name, std::string_view value, bool plain);

    // Entries from count_ on are spare: cleared ones kept for their texts' room.
    std::vector<Item> items_;
    size_t count_ = 0;
    std::array<uint64_t, SeenBits / 64> namesSeen_{};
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

    // The attributes an object's start tag is gathered in; one object's gathering ends with its start tag,
    // before its children gather theirs, so the writer lends the same list to every object.
    DorvXmlAttributes& ScratchAttributes()
    {
        scratch_.clear();
        return scratch_;
    }

private:
    // Room for `count` more characters at the end of the buffer; the caller fills them and calls Used.
    char16_t* Room(size_t count)
    {
        if (used_ + count > buffer_.size()) {
            Grow(count);
        }
        return buffer_.data() + used_;
    }
    void Used(char16_t* end) { used_ = static_cast<size_t>(end - buffer_.data()); }
    void Grow(size_t count);
    void closePendingStartTag(bool empty);
    void indent(size_t level);
    void appendAttributeValue(const QString& value);
    void flush(bool force);
    EFCreateError WriteError(int error) const;

    QString fileName_;
    std::unique_ptr<QSaveFile> saveFile_;
    QIODevice* device_ = nullptr;
    // Writes the save file's parts while the next ones are made; after saveFile_, so it ends first.
    std::unique_ptr<DorvXmlFileWriteThread> fileThread_;
    // The document as UTF-16 code units, written out in pieces.
    std::vector<char16_t> buffer_;
    size_t used_ = 0;
    // The names of the open elements, one after another, and where each starts.
    std::vector<char16_t> openNames_;
    std::vector<size_t> openStarts_;
    bool startTagPending_ = false;
    DorvXmlAttributes scratch_;
};
