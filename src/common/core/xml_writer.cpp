#include "common/core/xml_writer.h"

#include "base/dorv_exception.h"

#include <QSaveFile>
#include <QtEndian>

namespace {

constexpr qsizetype FlushThreshold = 512 * 1024; // characters buffered before they are written out
const QString LineEnd = QStringLiteral("\r\n");

} // namespace

void DorvXmlAttributes::setAttribute(const QString& name, const QString& value)
{
    for (auto& item : items_) {
        if (item.first == name) {
            item.second = value;
            return;
        }
    }
    items_.emplace_back(name, value);
}

QString DorvXmlAttributes::value(const QString& name) const
{
    for (const auto& item : items_) {
        if (item.first == name) {
            return item.second;
        }
    }
    return {};
}

DorvXmlDocumentWriter::DorvXmlDocumentWriter(const QString& fileName) : fileName_(fileName)
{}

DorvXmlDocumentWriter::DorvXmlDocumentWriter(QIODevice& device) : device_(&device)
{}

DorvXmlDocumentWriter::~DorvXmlDocumentWriter() = default; // an uncommitted save file is discarded

void DorvXmlDocumentWriter::StartDocument()
{
    if (!device_) {
        saveFile_ = std::make_unique<QSaveFile>(fileName_);
        if (!saveFile_->open(QIODevice::WriteOnly)) {
            throw EFCreateError(
                QStringLiteral("Cannot create file \"%1\". %2").arg(fileName_, saveFile_->errorString()));
        }
        device_ = saveFile_.get();
    }
    buffer_.reserve(FlushThreshold + 4096);
    buffer_ += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\" standalone=\"yes\"?>") + LineEnd;
}

void DorvXmlDocumentWriter::indent(qsizetype level)
{
    buffer_.append(QString(level * 2, u' '));
}

void DorvXmlDocumentWriter::closePendingStartTag(bool empty)
{
    if (!startTagPending_) {
        return;
    }
    buffer_ += empty ? QStringLiteral("/>") : QStringLiteral(">");
    buffer_ += LineEnd;
    startTagPending_ = false;
}

void DorvXmlDocumentWriter::appendAttributeValue(const QString& value)
{
    // Classes escape their texts before adding them; the markup characters and the white space that a
    // parser would fold are still written as references, so that whatever a value holds, the file
    // stays well-formed and reads back the same. Characters XML cannot carry at all are dropped.
    // Runs of ordinary characters are copied whole.
    const QChar* text = value.constData();
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t c = text[i].unicode();
        const bool ordinary = c >= 0x20 && c != u'&' && c != u'<' && c != u'>' && c != u'"' &&
                              !QChar::isSurrogate(c) && c != 0xFFFE && c != 0xFFFF;
        if (ordinary) {
            continue;
        }
        buffer_.append(text + runStart, i - runStart);
        runStart = i + 1;
        switch (c) {
        case u'&':
            buffer_ += QStringLiteral("&amp;");
            continue;
        case u'<':
            buffer_ += QStringLiteral("&lt;");
            continue;
        case u'>':
            buffer_ += QStringLiteral("&gt;");
            continue;
        case u'"':
            buffer_ += QStringLiteral("&quot;");
            continue;
        case u'\t':
            buffer_ += QStringLiteral("&#9;");
            continue;
        case u'\n':
            buffer_ += QStringLiteral("&#10;");
            continue;
        case u'\r':
            buffer_ += QStringLiteral("&#13;");
            continue;
        default:
            break;
        }
        // A surrogate pair is kept whole; a lone surrogate and the forbidden characters are dropped.
        if (QChar::isHighSurrogate(c) && i + 1 < value.size() && text[i + 1].isLowSurrogate()) {
            buffer_.append(text + i, 2);
            runStart = ++i + 1;
        }
    }
    buffer_.append(text + runStart, value.size() - runStart);
}

void DorvXmlDocumentWriter::StartElement(const QString& name, const DorvXmlAttributes& attributes)
{
    closePendingStartTag(false);
    indent(static_cast<qsizetype>(open_.size()));
    buffer_ += u'<';
    buffer_ += name;
    for (int i = 0; i < attributes.count(); ++i) {
        buffer_ += u' ';
        buffer_ += attributes.name(i);
        buffer_ += QStringLiteral("=\"");
        appendAttributeValue(attributes.value(i));
        buffer_ += u'"';
    }
    startTagPending_ = true;
    open_.push_back(name);
    flush(false);
}

void DorvXmlDocumentWriter::EndElement(const QString& name)
{
    if (open_.empty() || open_.back() != name) {
        throw EDorvException(QStringLiteral("Mismatched element: %1 vs %2")
                                 .arg(name, open_.empty() ? QString() : open_.back()));
    }
    open_.pop_back();
    if (startTagPending_) {
        closePendingStartTag(true);
        return;
    }
    indent(static_cast<qsizetype>(open_.size()));
    buffer_ += QStringLiteral("</") + name + u'>' + LineEnd;
}

void DorvXmlDocumentWriter::WriteRecordElement(const QString& name, const DorvXmlAttributes& attributes)
{
    StartElement(name, attributes);
    EndElement(name);
}

void DorvXmlDocumentWriter::flush(bool force)
{
    if (!device_ || (!force && buffer_.size() < FlushThreshold)) {
        return;
    }
    QByteArray bytes(reinterpret_cast<const char*>(buffer_.utf16()), buffer_.size() * 2);
    if constexpr (QSysInfo::ByteOrder == QSysInfo::BigEndian) {
        qToLittleEndian<char16_t>(buffer_.utf16(), buffer_.size(), bytes.data());
    }
    if (device_->write(bytes) != bytes.size()) {
        throw EFCreateError(
            QStringLiteral("Cannot write file \"%1\". %2").arg(fileName_, device_->errorString()));
    }
    buffer_.clear();
}

void DorvXmlDocumentWriter::EndDocument()
{
    if (!open_.empty()) {
        throw EDorvException(QStringLiteral("Open elements at end of document"));
    }
    flush(true);
    if (saveFile_ && !saveFile_->commit()) {
        throw EFCreateError(
            QStringLiteral("Cannot write file \"%1\". %2").arg(fileName_, saveFile_->errorString()));
    }
}
