#include "common/core/object_reader.h"

#include "common/core/base_model.h"
#include "common/core/object.h"
#include "common/core/progress.h"
#include "common/core/xml_values.h"
#include "common/core/xml_writer.h"
#include "platform/compound_file.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include <expat.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr qint64 ReadChunkSize = 1 << 20;
constexpr size_t InitialStackSize = 20;
constexpr size_t StackGrowth = 4;

XML_Parser AsParser(void* parser)
{
    return static_cast<XML_Parser>(parser);
}

} // namespace

// Expat is C: nothing may unwind through it. A handler's exception is kept, the parse stopped, and the
// exception raised again once expat has returned.
struct ExpatCallbacks
{
    static void StartElement(void* userData, const XML_Char* name, const XML_Char** attributes)
    {
        auto* reader = static_cast<DorvReadXMLObjectClass*>(userData);
        try {
            if (++reader->elementDepth_ > DorvMaxNestingDepth) {
                throw EInvalidDataFileException(
                    QStringLiteral("elements nested more than %1 deep").arg(DorvMaxNestingDepth));
            }
            DorvXmlAttributes& list = reader->attributes_;
            list.clear();
            ++reader->elementCount_;
            size_t index = 0;
            for (const XML_Char** a = attributes; *a; a += 2) {
                list.append(reader->InternName(a[0]), reader->DecodeValue(index++, a[1]));
            }
            reader->OnStartElement(reader->InternName(name), list);
        } catch (...) {
            Stop(*reader);
        }
    }

    static void EndElement(void* userData, const XML_Char* name)
    {
        auto* reader = static_cast<DorvReadXMLObjectClass*>(userData);
        try {
            --reader->elementDepth_;
            reader->OnEndElement(reader->InternName(name));
        } catch (...) {
            Stop(*reader);
        }
    }

    // No data file has a document type: its entities could put elements and attributes into the file
    // that its text does not show.
    static void StartDoctype(void* userData, const XML_Char* /*name*/, const XML_Char* /*systemId*/,
                             const XML_Char* /*publicId*/, int /*hasInternalSubset*/)
    {
        auto* reader = static_cast<DorvReadXMLObjectClass*>(userData);
        try {
            throw EInvalidDataFileException(QStringLiteral("a document type declaration"));
        } catch (...) {
            Stop(*reader);
        }
    }

    static void Stop(DorvReadXMLObjectClass& reader)
    {
        reader.failure_ = std::current_exception();
        XML_StopParser(AsParser(reader.parser_), XML_FALSE);
    }
};

size_t DorvReadXMLObjectClass::FreeSlot(const std::vector<InternedName>& table, size_t hash)
{
    const size_t mask = table.size() - 1;
    size_t at = hash & mask;
    while (!table[at].utf8.empty()) {
        at = (at + 1) & mask;
    }
    return at;
}

const QString& DorvReadXMLObjectClass::InternName(const char* utf8)
{
    // Expat hands an attribute name, and the names of the elements at one depth, from the same place
    // again and again: the entry last found for a place is tried first, its text compared.
    const uint64_t place = reinterpret_cast<uintptr_t>(utf8) * 0x9e3779b97f4a7c15ull;
    RecentName& recent = recentNames_[static_cast<size_t>(place >> 54) % recentNames_.size()];
    if (recent.utf8 == utf8 && std::strcmp(recent.entry->utf8.c_str(), utf8) == 0) {
        return recent.entry->name;
    }
    const InternedName& entry = LookUpName(utf8);
    recent = {utf8, &entry};
    return entry.name;
}

const DorvReadXMLObjectClass::InternedName& DorvReadXMLObjectClass::LookUpName(const char* utf8)
{
    size_t hash = 14695981039346656037ULL;
    const char* end = utf8;
    for (; *end; ++end) {
        hash = (hash ^ static_cast<unsigned char>(*end)) * 1099511628211ULL;
    }
    const std::string_view key(utf8, static_cast<size_t>(end - utf8));
    // XML names are never empty: an empty key marks a free slot.
    if (!names_.empty()) {
        const size_t mask = names_.size() - 1;
        for (size_t at = hash & mask; !names_[at].utf8.empty(); at = (at + 1) & mask) {
            if (names_[at].hash == hash && names_[at].utf8 == key) {
                return names_[at];
            }
        }
    }
    if (2 * (nameCount_ + 1) > names_.size()) {
        std::vector<InternedName> old =
            std::exchange(names_, std::vector<InternedName>(std::max<size_t>(64, 2 * names_.size())));
        for (InternedName& entry : old) {
            if (!entry.utf8.empty()) {
                names_[FreeSlot(names_, entry.hash)] = std::move(entry);
            }
        }
        recentNames_.fill(RecentName());
    }
    ++nameCount_;
    InternedName& added = names_[FreeSlot(names_, hash)];
    added = {hash, std::string(key), QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()))};
    return added;
}

QString DorvReadXMLObjectClass::DecodeValue(size_t index, const char* utf8)
{
    const size_t length = std::strlen(utf8);
    // The attribute list of the element before still shares that element's buffers: elements take the
    // two sets in turn, so a buffer is written while nothing but an object that kept its value holds it.
    std::vector<QString>& values = values_[elementCount_ & 1];
    if (index >= values.size()) {
        values.resize(index + 1);
    }
    QString& value = values[index];
    // The buffer is reused unless an object kept the last value. A buffer far larger than the value is
    // not, so that a short value an object keeps does not hold on to a long one's room.
    if (value.capacity() > 2 * static_cast<qsizetype>(length) + 32) {
        value = QString();
    }
    value.resize(static_cast<qsizetype>(length));
    // ASCII is widened as it is copied; a value with any other character is decoded as UTF-8 instead.
    QChar* target = value.data();
    unsigned char seen = 0;
    for (size_t i = 0; i < length; ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        seen |= c;
        target[i] = QChar(static_cast<char16_t>(c));
    }
    if (seen >= 0x80) {
        value = QString::fromUtf8(utf8, static_cast<qsizetype>(length));
    }
    return value;
}

void DorvReadXMLObjectClass::ParseXmlStream(QIODevice& stream)
{
    XML_Parser parser = XML_ParserCreate(nullptr);
    if (!parser) {
        throw std::bad_alloc();
    }
    struct Release
    {
        DorvReadXMLObjectClass& reader;
        XML_Parser parser;
        ~Release()
        {
            reader.parser_ = nullptr;
            XML_ParserFree(parser);
        }
    } release{*this, parser};

    parser_ = parser;
    failure_ = nullptr;
    elementDepth_ = 0;
    XML_SetUserData(parser, this);
    XML_SetElementHandler(parser, &ExpatCallbacks::StartElement, &ExpatCallbacks::EndElement);
    XML_SetStartDoctypeDeclHandler(parser, &ExpatCallbacks::StartDoctype);

    bool final = false;
    while (!final) {
        void* buffer = XML_GetBuffer(parser, static_cast<int>(ReadChunkSize));
        if (!buffer) {
            throw std::bad_alloc();
        }
        const qint64 count = stream.read(static_cast<char*>(buffer), ReadChunkSize);
        final = count <= 0;
        const XML_Status status =
            XML_ParseBuffer(parser, static_cast<int>(std::max<qint64>(count, 0)), final);
        if (failure_) {
            RaiseFailure(static_cast<qint64>(XML_GetCurrentLineNumber(parser)));
        }
        if (status != XML_STATUS_OK) {
            const auto line = static_cast<qint64>(XML_GetCurrentLineNumber(parser));
            throw ESAXParseException(QString::fromUtf8(XML_ErrorString(XML_GetErrorCode(parser))), line);
        }
    }
}

void DorvReadXMLObjectClass::RaiseFailure(qint64 line) const
{
    try {
        std::rethrow_exception(failure_);
    } catch (const EInvalidDataFileException& e) {
        throw ESAXParseException(e.message(), line);
    }
}

qint64 DorvReadXMLObjectClass::GetCurrentPosition() const
{
    return parser_ ? static_cast<qint64>(XML_GetCurrentByteIndex(AsParser(parser_))) : -1;
}

// ---------------------------------------------------------------------------------------------------

DorvReadObjectClass::DorvReadObjectClass(DorvObjectClass* readerObject, DorvObjectClass* parent)
    : p_stack(InitialStackSize, nullptr), FReaderObject(readerObject)
{
    p_stack[0] = parent;
}

DorvReadObjectClass::~DorvReadObjectClass()
{
    for (int depth = p_stackIndex; depth >= 1; --depth) {
        std::unique_ptr<DorvObjectClass> orphan(p_stack[static_cast<size_t>(depth)]);
    }
    // After a complete parse the root is no longer on the stack; it is freed unless the caller took it.
    if (p_stackIndex == 0 && !topObjectTaken_) {
        std::unique_ptr<DorvObjectClass> root(p_topObject);
    }
}

std::unique_ptr<DorvObjectClass> DorvReadObjectClass::TakeTopObject()
{
    if (p_stackIndex != 0 || topObjectTaken_) {
        return nullptr;
    }
    topObjectTaken_ = true;
    return std::unique_ptr<DorvObjectClass>(p_topObject);
}

void DorvReadObjectClass::ClearTopObject()
{
    std::unique_ptr<DorvObjectClass> root = TakeTopObject();
    p_topObject = nullptr;
}

std::pair<QString, QString> DorvReadObjectClass::TranslateAttribute(DorvObjectClass* /*object*/,
                                                                    const QString& name, const QString& value)
{
    return {name, value};
}

void DorvReadObjectClass::OnStartElement(const QString& name, const DorvXmlAttributes& attributes)
{
    const DorvClassType* type = ClassOfElement(name);
    if (!type) {
        FCurrentObject = nullptr;
        RestoreRecordAttributes(p_stack[static_cast<size_t>(p_stackIndex)], name, attributes);
        PushObject(nullptr);
        return;
    }
    std::unique_ptr<DorvObjectClass> object = type->create(p_stack[static_cast<size_t>(p_stackIndex)]);
    DorvObjectClass* raw = object.get();
    PushObject(object.release());
    FCurrentObject = raw;
    ReadAttributes(raw, attributes);
}

const DorvClassType* DorvReadObjectClass::ClassOfElement(const QString& name)
{
    const auto found = classes_.constFind(name);
    if (found != classes_.constEnd()) {
        return *found;
    }
    const DorvClassType* type = DorvObjectClass::GetClassReferenceByName(name);
    classes_.insert(name, type);
    return type;
}

void DorvReadObjectClass::ReadAttributes(DorvObjectClass* object, const DorvXmlAttributes& attributes)
{
    FCurrentObject = object;
    if (TranslatesAttributes(*object)) {
        for (int i = 0; i < attributes.count(); ++i) {
            const auto [name, value] = TranslateAttribute(object, attributes.name(i), attributes.value(i));
            object->RestoreAttribute(name, value);
        }
    } else {
        for (int i = 0; i < attributes.count(); ++i) {
            object->RestoreAttribute(attributes.name(i), attributes.value(i));
        }
    }
    if (object == p_topObject) {
        CheckRootVersion(*object);
    }
}

void DorvReadObjectClass::CheckRootVersion(const DorvObjectClass& root) const
{
    // Refused at the root, so that a newer file is never read in part, even one without children.
    const auto* model = dynamic_cast<const DorvBaseModelClass*>(&root);
    if (model && model->GetversionNumber() > CurrentDataVersion) {
        throw EWrongVersionNumberException();
    }
}

void DorvReadObjectClass::RestoreRecordAttributes(DorvObjectClass* owner, const QString& elementName,
                                                  const DorvXmlAttributes& attributes)
{
    FCurrentObject = nullptr;
    if (!owner || p_stackIndex == 0) {
        return; // a record inside an element that is no object, or a root that names no class
    }
    for (int i = 0; i < attributes.count(); ++i) {
        owner->RestoreRecord(elementName, i == 0, attributes.name(i), attributes.value(i));
    }
}

void DorvReadObjectClass::PushObject(DorvObjectClass* entry)
{
    ++p_stackIndex;
    if (static_cast<size_t>(p_stackIndex) >= p_stack.size()) {
        p_stack.resize(p_stack.size() + StackGrowth, nullptr);
    }
    p_stack[static_cast<size_t>(p_stackIndex)] = entry;
    if (p_stackIndex == 1) {
        p_topObject = entry;
    }
}

void DorvReadObjectClass::OnEndElement(const QString& /*name*/)
{
    if (p_stackIndex < 1) {
        FCurrentObject = nullptr;
        return;
    }
    FCurrentObject = p_stack[static_cast<size_t>(p_stackIndex)];
    p_stack[static_cast<size_t>(p_stackIndex)] = nullptr;
    --p_stackIndex;
    if (!FCurrentObject) {
        return;
    }
    // Until it has an owner, the finished object still belongs to the reader.
    std::unique_ptr<DorvObjectClass> finished(FCurrentObject);
    DoOnObjectRead(FCurrentObject);
    FCurrentObject->RestoreXMLDone();
    if (p_stackIndex == 0) {
        finished.release(); // the root stays the top object for the caller
        return;
    }
    if (DorvObjectClass* owner = p_stack[static_cast<size_t>(p_stackIndex)]) {
        owner->RestoreObject(std::move(finished));
    }
}

// ---------------------------------------------------------------------------------------------------

std::unique_ptr<DorvReadObjectClass> ReadObjectStream(QIODevice& stream,
                                                      const DorvReaderFactory& readerFactory,
                                                      DorvObjectClass* readerObject, DorvObjectClass* parent,
                                                      DorvProgressClass* progress)
{
    std::unique_ptr<DorvReadObjectClass> reader =
        readerFactory ? readerFactory(readerObject, parent)
                      : std::make_unique<DorvReadObjectClass>(readerObject, parent);
    if (progress) {
        progress->SetMin(0);
        progress->SetMax(100);
    }
    reader->setProgress(progress);
    if (!stream.isSequential()) {
        reader->SetstreamSize(stream.size() - stream.pos());
    }
    reader->ParseXmlStream(stream); // on error the reader, and what it built, is freed on the way out
    return reader;
}

namespace {

// Parses a data file's document; a document that is not well-formed gives that status with the file and
// line, every other error raises.
DorvReadResult ParseDataFile(QIODevice& stream, const QString& fileName,
                             const DorvReaderFactory& readerFactory, DorvObjectClass* readerObject,
                             DorvObjectClass* parent, DorvProgressClass* progress)
{
    DorvReadResult result;
    try {
        result.reader = ReadObjectStream(stream, readerFactory, readerObject, parent, progress);
        result.status = rs_Read;
    } catch (const ESAXParseException& e) {
        result.status = rs_NotWellFormed;
        result.message = QStringLiteral("File \"%1\" is not a valid data file: %2 at line %3.")
                             .arg(QFileInfo(fileName).fileName(), e.message())
                             .arg(e.line());
    }
    return result;
}

// A compound file whose stream "model" holds the document. It is opened read-only and shared, and
// nothing is ever written into it.
DorvReadResult ReadCompoundDataFile(const QString& fileName, const DorvReaderFactory& readerFactory,
                                    DorvObjectClass* readerObject, DorvObjectClass* parent,
                                    DorvProgressClass* progress)
{
    TStgManager storage;
    storage.UseExStorageFunction = true;
    if (!storage.OpenRoot(fileName)) {
        DorvReadResult result;
        result.status = rs_CannotOpen;
        result.message =
            QStringLiteral("File \"%1\" cannot be opened. %2").arg(fileName, storage.ErrorText());
        return result;
    }
    if (!storage.OpenStream(QStringLiteral("model"))) {
        throw EFOpenError(
            QStringLiteral("File \"%1\" holds no model data. %2").arg(fileName, storage.ErrorText()));
    }
    QByteArray content = storage.CurrentStream()->Content();
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    return ParseDataFile(buffer, fileName, readerFactory, readerObject, parent, progress);
}

} // namespace

DorvReadResult ReadObjectFile(const QString& fileName, const DorvReaderFactory& readerFactory,
                              DorvObjectClass* readerObject, DorvObjectClass* parent,
                              DorvProgressClass* progress)
{
    if (IsStorageFile(fileName)) {
        return ReadCompoundDataFile(fileName, readerFactory, readerObject, parent, progress);
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        DorvReadResult result;
        result.status = rs_CannotOpen;
        result.message = QStringLiteral("File \"%1\" cannot be opened. %2").arg(fileName, file.errorString());
        return result;
    }
    return ParseDataFile(file, fileName, readerFactory, readerObject, parent, progress);
}
