#pragma once

// The object file reader: rebuilds a tree of model objects from a data file. Every element that names a
// registered class becomes an object of that class, created under the object of the enclosing element;
// its attributes go to the object's RestoreAttribute; a finished object goes to the enclosing object's
// RestoreObject; the root object is left to the caller. Elements that name no class are records of the
// enclosing object and go to its RestoreRecord. Parsing is expat's SAX interface.

#include "base/dorv_exception.h"

#include "common/core/xml_writer.h"

#include <QHash>
#include <QString>

#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class DorvObjectClass;
class DorvProgressClass;
class QIODevice;
struct DorvClassType;

// A file made by a newer version of the program than this one.
class EWrongVersionNumberException : public EDorvException
{
public:
    EWrongVersionNumberException() : EDorvException(QString()) {}
};

// The parser's report of a document that is not a valid data file - not well-formed XML, or content no
// data file holds (see EInvalidDataFileException) - with the line where it stopped.
class ESAXParseException : public EDorvException
{
public:
    ESAXParseException(const QString& message, qint64 line) : EDorvException(message), line_(line) {}
    qint64 line() const { return line_; }

private:
    qint64 line_;
};

// Raised while a document is read for content that no data file of the program holds: a document type
// declaration (whose entities could inject elements), nesting deeper than a model can hold, a data
// version that is no version. The parse reports it as an ESAXParseException at its line, so that the
// file is treated as one that is not well-formed.
class EInvalidDataFileException : public EDorvException
{
public:
    using EDorvException::EDorvException;
};

// The SAX content handler at the base of every reader.
class DorvReadXMLObjectClass
{
public:
    DorvReadXMLObjectClass() = default;
    virtual ~DorvReadXMLObjectClass() = default;
    DorvReadXMLObjectClass(const DorvReadXMLObjectClass&) = delete;
    DorvReadXMLObjectClass& operator=(const DorvReadXMLObjectClass&) = delete;

    virtual void OnStartElement(const QString& name, const DorvXmlAttributes& attributes) = 0;
    virtual void OnEndElement(const QString& name) = 0;

    // Parses `stream` from its current position with this reader as content handler. Raises
    // ESAXParseException for a document that is not well-formed; errors raised by the handler pass on.
    void ParseXmlStream(QIODevice& stream);
    // The parser's current byte offset in the input; -1 outside a parse.
    qint64 GetCurrentPosition() const;
    // How deep the elements open at the moment are nested; 0 outside the root element.
    int GetelementDepth() const { return elementDepth_; }

private:
    friend struct ExpatCallbacks;

    // Element and attribute names repeat throughout a file: each is converted once, and found again by a
    // hash taken in the same pass that measures it.
    struct InternedName
    {
        size_t hash = 0;
        std::string utf8;
        QString name;
    };
    const QString& InternName(const char* utf8);
    const InternedName& LookUpName(const char* utf8);
    // The entry last found for a name at a given address; utf8 is nullptr in an empty slot.
    struct RecentName
    {
        const char* utf8 = nullptr;
        const InternedName* entry = nullptr;
    };
    // The first free slot from the hash on, in a table that has one.
    static size_t FreeSlot(const std::vector<InternedName>& table, size_t hash);
    // Raises the failure a handler stopped the parse with; content refused as no data file's is
    // reported as a parse error at `line`.
    [[noreturn]] void RaiseFailure(qint64 line) const;
    // The value of the element's attribute at `index`, decoded into a buffer kept for that position: a
    // value that the object does not keep costs no allocation.
    QString DecodeValue(size_t index, const char* utf8);

    void* parser_ = nullptr;
    std::exception_ptr failure_;
    int elementDepth_ = 0;
    std::vector<InternedName> names_; // open addressing, a power of two long, at most half full
    size_t nameCount_ = 0;
    std::array<RecentName, 1024> recentNames_{}; // by address; emptied when the table grows
    DorvXmlAttributes attributes_;               // reused from element to element
    std::array<std::vector<QString>, 2> values_; // buffers by attribute position, a set per element in turn
    size_t elementCount_ = 0;
};

class DorvReadObjectClass : public DorvReadXMLObjectClass
{
public:
    DorvReadObjectClass(DorvObjectClass* readerObject, DorvObjectClass* parent);
    // Frees every object of a parse that broke off, and the top object unless the caller took it.
    ~DorvReadObjectClass() override;

    DorvObjectClass* topObject() const { return p_topObject; }
    // Hands the root object to the caller.
    std::unique_ptr<DorvObjectClass> TakeTopObject();
    // Frees the root object (a file read only to check it).
    void ClearTopObject();
    DorvObjectClass* GetCurrentObject() const { return p_stack[static_cast<size_t>(p_stackIndex)]; }
    // The object at nesting depth i; depth 1 is the file's root object.
    DorvObjectClass* GetStackItem(int depth) const { return p_stack.at(static_cast<size_t>(depth)); }
    DorvObjectClass* readerObject() const { return FReaderObject; }
    DorvProgressClass* progress() const { return FProgress; }
    void setProgress(DorvProgressClass* progress) { FProgress = progress; }
    // The size in bytes of what is parsed, for a progress step; 0 when it is not known.
    qint64 GetstreamSize() const { return streamSize_; }
    void SetstreamSize(qint64 size) { streamSize_ = size; }

    void OnStartElement(const QString& name, const DorvXmlAttributes& attributes) override;
    void OnEndElement(const QString& name) override;

    // Brings an attribute name and value of an older data version up to date; the base keeps them.
    virtual std::pair<QString, QString> TranslateAttribute(DorvObjectClass* object, const QString& name,
                                                           const QString& value);
    // Whether TranslateAttribute may change the attributes of `object`; when not, they go to the object
    // as read, without a copy each. A reader that overrides TranslateAttribute overrides this too.
    virtual bool TranslatesAttributes(const DorvObjectClass& /*object*/) const { return false; }
    // Runs for every object when its element ends.
    virtual void DoOnObjectRead(DorvObjectClass* /*object*/) {}

protected:
    void ReadAttributes(DorvObjectClass* object, const DorvXmlAttributes& attributes);
    void RestoreRecordAttributes(DorvObjectClass* owner, const QString& elementName,
                                 const DorvXmlAttributes& attributes);
    void PushObject(DorvObjectClass* entry);

    // Entry 0 is the caller's parent; entry k the object of the open element at depth k (nullptr for an
    // element that is no object). Objects on the stack at depth 1 and below belong to the reader.
    std::vector<DorvObjectClass*> p_stack;
    int p_stackIndex = 0;
    DorvObjectClass* p_topObject = nullptr;
    DorvObjectClass* FCurrentObject = nullptr;
    DorvProgressClass* FProgress = nullptr;
    DorvObjectClass* FReaderObject = nullptr;

private:
    const DorvClassType* ClassOfElement(const QString& name);
    // Refuses a root that states a data version newer than the program's.
    void CheckRootVersion(const DorvObjectClass& root) const;

    QHash<QString, const DorvClassType*> classes_; // element name to class; nullptr for records
    bool topObjectTaken_ = false;
    qint64 streamSize_ = 0;
};

// Makes the reader of a read; nullptr stands for DorvReadObjectClass.
using DorvReaderFactory = std::function<std::unique_ptr<DorvReadObjectClass>(DorvObjectClass* readerObject,
                                                                             DorvObjectClass* parent)>;

enum DorvReadStatus
{
    rs_Read,
    rs_CannotOpen,
    rs_NotWellFormed // not a valid data file: not well-formed, or refused by the parse (ESAXParseException)
};

struct DorvReadResult
{
    // The reader of a complete parse, from which the caller takes the top object; nullptr otherwise.
    std::unique_ptr<DorvReadObjectClass> reader;
    DorvReadStatus status = rs_CannotOpen;
    // For a file that is not well-formed: the file, the line and the parser's message.
    QString message;
};

// Reads a data file: plain XML, or a compound file whose stream "model" holds the document. A file that
// cannot be opened, or that is not a valid data file (ESAXParseException), gives no reader and raises
// nothing: the status tells which, and the message where the parser stopped. Every other error (a newer data
// version, a value that cannot be converted, an error raised by a class) raises; the objects built so far are
// freed.
DorvReadResult ReadObjectFile(const QString& fileName, const DorvReaderFactory& readerFactory,
                              DorvObjectClass* readerObject, DorvObjectClass* parent,
                              DorvProgressClass* progress);

// Parses `stream` from its current position; raises on any error, ESAXParseException included.
std::unique_ptr<DorvReadObjectClass> ReadObjectStream(QIODevice& stream,
                                                      const DorvReaderFactory& readerFactory,
                                                      DorvObjectClass* readerObject, DorvObjectClass* parent,
                                                      DorvProgressClass* progress);
