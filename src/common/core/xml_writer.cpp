#include "common/core/xml_writer.h"

#include "base/dorv_exception.h"
#include "common/core/xml_values.h"

#include <QSaveFile>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr size_t FlushThreshold = 512 * 1024; // characters buffered before they are written out
constexpr char Prolog[] = "<?xml version=\"1.0\" encoding=\"UTF-16\" standalone=\"yes\"?>\r\n";
// The longest reference an attribute value character becomes ("&quot;").
constexpr size_t LongestReference = 6;

template <size_t N>
char16_t* Put(char16_t* out, const char (&text)[N])
{
    for (size_t i = 0; i + 1 < N; ++i) {
        *out++ = static_cast<char16_t>(text[i]);
    }
    return out;
}

char16_t* Put(char16_t* out, QStringView text)
{
    std::memcpy(out, text.data(), static_cast<size_t>(text.size()) * sizeof(char16_t));
    return out + text.size();
}

// Whether an attribute value character is written other than as itself: the markup characters and the
// white space that a parser would fold become references, and characters XML cannot carry are dropped.
bool NeedsReference(char16_t c)
{
    return c < 0x20 || c == u'&' || c == u'<' || c == u'>' || c == u'"' || QChar::isSurrogate(c) ||
           c == 0xFFFE || c == 0xFFFF;
}

} // namespace

// Writes the parts of a save file on a thread of its own: the kernel's copying of one part into the file
// and the start of its way to the disk overlap with the making of the next part, so that a save takes
// little more than the making of the document, and the sync before the file replaces the target waits
// for the last part only. One part is written while the next is made.
class DorvXmlFileWriteThread
{
public:
    explicit DorvXmlFileWriteThread(int fd) : fd_(fd), thread_([this] { Run(); }) {}
    ~DorvXmlFileWriteThread()
    {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    DorvXmlFileWriteThread(const DorvXmlFileWriteThread&) = delete;
    DorvXmlFileWriteThread& operator=(const DorvXmlFileWriteThread&) = delete;

    // Hands the first `count` units of `part` over to be written, once the part before is written, and
    // gives `part` that part's buffer to fill next. Gives the error number of a failed write (0: none);
    // after a failure nothing more is written.
    int Write(std::vector<char16_t>& part, size_t count)
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !hasPart_; });
        if (error_ == 0) {
            std::swap(part, part_);
            count_ = count;
            hasPart_ = true;
            changed_.notify_all();
        }
        const size_t size = part_.size();
        const int error = error_;
        lock.unlock();
        if (part.size() < size) {
            part.resize(size);
        }
        return error;
    }
    // Waits for the part handed over last; gives the error number of a failed write (0: none).
    int Finish()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !hasPart_; });
        return error_;
    }

private:
    void Run()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return hasPart_ || stopping_; });
            if (!hasPart_) {
                return;
            }
            lock.unlock();
            const int error = WritePart();
            lock.lock();
            error_ = error;
            hasPart_ = false;
            changed_.notify_all();
        }
    }
    int WritePart()
    {
        const char* bytes = reinterpret_cast<const char*>(part_.data());
        const size_t byteCount = count_ * sizeof(char16_t);
        for (size_t done = 0; done < byteCount;) {
            const ssize_t written = ::write(fd_, bytes + done, byteCount - done);
            if (written < 0 && errno != EINTR) {
                return errno;
            }
            done += written > 0 ? static_cast<size_t>(written) : 0;
        }
        // Only a hint to start on the disk: the sync still follows, and where the hint fails nothing
        // is lost.
#ifdef SYNC_FILE_RANGE_WRITE
        ::sync_file_range(fd_, offset_, static_cast<off_t>(byteCount), SYNC_FILE_RANGE_WRITE);
#endif
        offset_ += static_cast<off_t>(byteCount);
        return 0;
    }

    const int fd_;
    std::mutex mutex_;
    std::condition_variable changed_;
    // The part being written; the fields below are the mutex's.
    std::vector<char16_t> part_;
    size_t count_ = 0;
    bool hasPart_ = false;
    bool stopping_ = false;
    int error_ = 0;
    off_t offset_ = 0;   // the thread's own
    std::thread thread_; // started last, once the rest is made
};

size_t DorvXmlAttributes::NameBit(const QString& name)
{
    // The length and three letters part nearly every two names of a class; the rest is compared.
    const auto size = static_cast<size_t>(name.size());
    if (size == 0) {
        return 0;
    }
    const QChar* text = name.constData();
    const size_t hash =
        size * 131 + text[0].unicode() * 31 + text[size / 2].unicode() * 7 + text[size - 1].unicode();
    return hash % SeenBits;
}

DorvXmlAttributes::Item& DorvXmlAttributes::ItemOf(const QString& name)
{
    const size_t bit = NameBit(name);
    if (MaybeAdded(bit)) {
        for (size_t i = 0; i < count_; ++i) {
            if (items_[i].name == name) {
                return items_[i];
            }
        }
    }
    namesSeen_[bit / 64] |= uint64_t{1} << (bit % 64);
    Item& item = NextItem();
    // A list reused for objects of one class gets the same names in the same places: the same text is
    // not assigned again.
    if (item.name.constData() != name.constData() || item.name.size() != name.size()) {
        item.name = name;
    }
    return item;
}

void DorvXmlAttributes::setLatin1(const QString& name, std::string_view value)
{
    SetChars(name, value, std::none_of(value.begin(), value.end(), [](char c) {
                 return NeedsReference(static_cast<unsigned char>(c));
             }));
}

void DorvXmlAttributes::SetChars(const QString& name, std::string_view value, bool plain)
{
    Item& item = ItemOf(name);
    QString& text = item.value;
    const auto size = static_cast<qsizetype>(value.size());
    // Only a text of its own with room enough is written over; anything else is replaced.
    if (!text.isDetached() || text.capacity() < size) {
        text = QString();
        text.reserve(std::max<qsizetype>(size, 24));
    }
    text.resize(size);
    std::copy(value.begin(), value.end(), reinterpret_cast<char16_t*>(text.data()));
    item.plain = plain;
}

void DorvXmlAttributes::setInteger(const QString& name, int32_t value)
{
    std::array<char, 32> buffer;
    SetChars(name, XmlIntegerChars(value, buffer), true);
}

void DorvXmlAttributes::setReal(const QString& name, double value)
{
    std::array<char, 32> buffer;
    SetChars(name, XmlRealChars(value, buffer), true);
}

void DorvXmlAttributes::setBoolean(const QString& name, bool value)
{
    SetChars(name, value ? "-1" : "0", true);
}

QString DorvXmlAttributes::value(const QString& name) const
{
    for (size_t i = 0; i < count_; ++i) {
        if (items_[i].name == name) {
            return items_[i].value;
        }
    }
    return {};
}

DorvXmlDocumentWriter::DorvXmlDocumentWriter(const QString& fileName) : fileName_(fileName)
{}

DorvXmlDocumentWriter::DorvXmlDocumentWriter(QIODevice& device) : device_(&device)
{}

// The write thread ends first, then an uncommitted save file is discarded.
DorvXmlDocumentWriter::~DorvXmlDocumentWriter() = default;

void DorvXmlDocumentWriter::StartDocument()
{
    if (!device_) {
        saveFile_ = std::make_unique<QSaveFile>(fileName_);
        if (!saveFile_->open(QIODevice::WriteOnly)) {
            throw EFCreateError(
                QStringLiteral("Cannot create file \"%1\". %2").arg(fileName_, saveFile_->errorString()));
        }
        device_ = saveFile_.get();
        if (saveFile_->handle() >= 0) {
            fileThread_ = std::make_unique<DorvXmlFileWriteThread>(saveFile_->handle());
        }
    }
    buffer_.resize(FlushThreshold + 64 * 1024);
    used_ = 0;
    Used(Put(Room(sizeof Prolog), Prolog));
}

void DorvXmlDocumentWriter::Grow(size_t count)
{
    buffer_.resize(std::max(2 * buffer_.size(), used_ + count));
}

void DorvXmlDocumentWriter::indent(size_t level)
{
    char16_t* out = Room(level * 2);
    Used(std::fill_n(out, level * 2, u' '));
}

void DorvXmlDocumentWriter::closePendingStartTag(bool empty)
{
    if (!startTagPending_) {
        return;
    }
    char16_t* out = Room(4);
    Used(empty ? Put(out, "/>\r\n") : Put(out, ">\r\n"));
    startTagPending_ = false;
}

void DorvXmlDocumentWriter::appendAttributeValue(const QString& value)
{
    // Classes escape their texts before adding them; the markup characters and the white space that a
    // parser would fold are still written as references, so that whatever a value holds, the file
    // stays well-formed and reads back the same. Characters XML cannot carry at all are dropped.
    // constData, not utf16: that copies a literal's text to end it with a null.
    const auto* text = reinterpret_cast<const char16_t*>(value.constData());
    const auto size = static_cast<size_t>(value.size());
    char16_t* out = Room(size * LongestReference);
    for (size_t i = 0; i < size; ++i) {
        const char16_t c = text[i];
        if (!NeedsReference(c)) {
            *out++ = c;
            continue;
        }
        switch (c) {
        case u'&':
            out = Put(out, "&amp;");
            continue;
        case u'<':
            out = Put(out, "&lt;");
            continue;
        case u'>':
            out = Put(out, "&gt;");
            continue;
        case u'"':
            out = Put(out, "&quot;");
            continue;
        case u'\t':
            out = Put(out, "&#9;");
            continue;
        case u'\n':
            out = Put(out, "&#10;");
            continue;
        case u'\r':
            out = Put(out, "&#13;");
            continue;
        default:
            break;
        }
        // A surrogate pair is kept whole; a lone surrogate and the forbidden characters are dropped.
        if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(text[i + 1])) {
            *out++ = c;
            *out++ = text[++i];
        }
    }
    Used(out);
}

void DorvXmlDocumentWriter::StartElement(const QString& name, const DorvXmlAttributes& attributes)
{
    closePendingStartTag(false);
    indent(openStarts_.size());
    char16_t* out = Room(static_cast<size_t>(name.size()) + 1);
    *out++ = u'<';
    Used(Put(out, name));
    for (int i = 0; i < attributes.count(); ++i) {
        const QString& attributeName = attributes.name(i);
        const QString& value = attributes.value(i);
        const bool plain = attributes.isPlain(i);
        out = Room(static_cast<size_t>(attributeName.size() + (plain ? value.size() : 0)) + 4);
        *out++ = u' ';
        out = Put(out, attributeName);
        out = Put(out, "=\"");
        if (plain) {
            out = Put(out, value);
        } else {
            Used(out);
            appendAttributeValue(value);
            out = Room(1);
        }
        *out++ = u'"';
        Used(out);
    }
    startTagPending_ = true;
    openStarts_.push_back(openNames_.size());
    const auto* nameText = reinterpret_cast<const char16_t*>(name.constData());
    openNames_.insert(openNames_.end(), nameText, nameText + name.size());
    flush(false);
}

void DorvXmlDocumentWriter::EndElement(const QString& name)
{
    const size_t start = openStarts_.empty() ? 0 : openStarts_.back();
    const QStringView innermost(openNames_.data() + start, static_cast<qsizetype>(openNames_.size() - start));
    if (openStarts_.empty() || innermost != name) {
        throw EDorvException(QStringLiteral("Mismatched element: %1 vs %2").arg(name, innermost.toString()));
    }
    openNames_.resize(start);
    openStarts_.pop_back();
    if (startTagPending_) {
        closePendingStartTag(true);
        return;
    }
    indent(openStarts_.size());
    char16_t* out = Put(Room(static_cast<size_t>(name.size()) + 5), "</");
    out = Put(out, name);
    Used(Put(out, ">\r\n"));
}

void DorvXmlDocumentWriter::WriteRecordElement(const QString& name, const DorvXmlAttributes& attributes)
{
    StartElement(name, attributes);
    EndElement(name);
}

void DorvXmlDocumentWriter::flush(bool force)
{
    if (!device_ || (!force && used_ < FlushThreshold)) {
        return;
    }
    const auto byteCount = static_cast<qint64>(used_ * sizeof(char16_t));
    if constexpr (QSysInfo::ByteOrder == QSysInfo::BigEndian) {
        qToLittleEndian<char16_t>(buffer_.data(), static_cast<qsizetype>(used_), buffer_.data());
    }
    if (fileThread_) {
        const size_t count = used_;
        used_ = 0;
        if (const int error = fileThread_->Write(buffer_, count)) {
            throw WriteError(error);
        }
        return;
    }
    if (device_->write(reinterpret_cast<const char*>(buffer_.data()), byteCount) != byteCount) {
        throw EFCreateError(
            QStringLiteral("Cannot write file \"%1\". %2").arg(fileName_, device_->errorString()));
    }
    used_ = 0;
}

EFCreateError DorvXmlDocumentWriter::WriteError(int error) const
{
    return EFCreateError(QStringLiteral("Cannot write file \"%1\". %2")
                             .arg(fileName_, QString::fromLocal8Bit(std::strerror(error))));
}

void DorvXmlDocumentWriter::EndDocument()
{
    if (!openStarts_.empty()) {
        throw EDorvException(QStringLiteral("Open elements at end of document"));
    }
    flush(true);
    if (fileThread_) {
        const int error = fileThread_->Finish();
        fileThread_.reset();
        if (error) {
            throw WriteError(error);
        }
    }
    if (saveFile_ && !saveFile_->commit()) {
        throw EFCreateError(
            QStringLiteral("Cannot write file \"%1\". %2").arg(fileName_, saveFile_->errorString()));
    }
}
