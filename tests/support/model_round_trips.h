#pragma once

// Round trips for model tests: an object written as a data-file element and read back, an object
// through a binary snapshot, and small readers of what an object writes.

#include <gtest/gtest.h>

#include "base/dorv_exception.h"
#include "common/core/dorv_stream.h"
#include "common/core/object.h"
#include "common/core/object_reader.h"
#include "common/core/xml_writer.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include <memory>
#include <vector>

// The document `object` writes as the root element: UTF-16 bytes, as in a file.
inline QByteArray XmlBytesOf(DorvObjectClass& object)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    DorvXmlDocumentWriter writer(buffer);
    writer.StartDocument();
    object.SaveToXML(writer);
    writer.EndDocument();
    return bytes;
}

// A document's UTF-16 bytes as text.
inline QString DocumentText(const QByteArray& bytes)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
}

// The document `object` writes as the root element, as text.
inline QString XmlOf(DorvObjectClass& object)
{
    return DocumentText(XmlBytesOf(object));
}

// The object a document (in any encoding expat detects) reads back as, or nullptr when it is of
// another class.
template <class T>
std::unique_ptr<T> ReadXmlBytes(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    std::unique_ptr<DorvObjectClass> object =
        ReadObjectStream(buffer, nullptr, nullptr, nullptr, nullptr)->TakeTopObject();
    if (!dynamic_cast<T*>(object.get())) {
        return nullptr;
    }
    return std::unique_ptr<T>(static_cast<T*>(object.release()));
}

// The object a document (UTF-16 text, or a bare element) reads back as, or nullptr when it is of
// another class.
template <class T>
std::unique_ptr<T> ReadXml(const QString& xml)
{
    return ReadXmlBytes<T>(QByteArray(reinterpret_cast<const char*>(xml.utf16()), xml.size() * 2));
}

template <class T>
std::unique_ptr<T> XmlRoundTrip(T& object)
{
    return ReadXml<T>(XmlOf(object));
}

inline QByteArray SnapshotOf(DorvObjectClass& object)
{
    DorvStream stream;
    object.SaveIt(stream);
    return stream.data();
}

// The object a snapshot of `object` restores as, or nullptr when it is of another class. The whole
// snapshot must be read.
template <class T>
std::unique_ptr<T> SnapshotRoundTrip(T& object, bool performFixUp = true)
{
    DorvStream stream(SnapshotOf(object));
    std::unique_ptr<DorvObjectClass> copy = DorvObjectClass::RestoreFromStream(stream, nullptr, performFixUp);
    EXPECT_TRUE(stream.atEnd()) << "the restore left part of the snapshot unread";
    if (!dynamic_cast<T*>(copy.get())) {
        return nullptr;
    }
    return std::unique_ptr<T>(static_cast<T*>(copy.release()));
}

// How a snapshot of an object of `classID` whose children are `children`, in this order, begins: the
// class ID, then each child's own snapshot. Whatever IDs the classes were given, this pins the order of
// the children.
inline QByteArray SnapshotHead(int32_t classID, const std::vector<DorvObjectClass*>& children)
{
    DorvStream stream;
    stream.writeInt32(classID);
    QByteArray head = stream.data();
    for (DorvObjectClass* child : children) {
        head += SnapshotOf(*child);
    }
    return head;
}

inline int32_t Int32At(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<int32_t>(bytes.constData() + offset);
}

// The attributes an object writes, after the base object's.
inline DorvXmlAttributes AttributesOf(DorvObjectClass& object)
{
    DorvXmlAttributes attributes;
    object.SaveXMLAttributes(attributes);
    return attributes;
}

inline QStringList AttributeNames(const DorvXmlAttributes& attributes)
{
    QStringList names;
    for (int i = 0; i < attributes.count(); ++i) {
        names << attributes.name(i);
    }
    return names;
}

inline QStringList AttributeNames(DorvObjectClass& object)
{
    return AttributeNames(AttributesOf(object));
}

// A data-file document around `body`, as UTF-16 text.
inline QString XmlDocument(const QString& body)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\" standalone=\"yes\"?>\r\n") + body;
}

// The element names of a document in the order they open.
inline QStringList ElementNames(const QString& xml)
{
    QStringList names;
    qsizetype at = 0;
    while ((at = xml.indexOf(u'<', at)) >= 0) {
        ++at;
        if (xml[at] == u'/' || xml[at] == u'?') {
            continue;
        }
        qsizetype end = at;
        while (end < xml.size() && xml[end] != u' ' && xml[end] != u'>' && xml[end] != u'/') {
            ++end;
        }
        names << xml.mid(at, end - at);
    }
    return names;
}

// Restoring the snapshot `bytes` with the int32 at `offset` (a save record's size field) set to
// `recordSize` raises EDBBlobSize naming `className`, the class that declares the record.
inline void ExpectRecordSizeRefused(QByteArray bytes, qsizetype offset, int32_t recordSize,
                                    const QString& className)
{
    qToLittleEndian<int32_t>(recordSize, bytes.data() + offset);
    DorvStream stream(bytes);
    try {
        DorvObjectClass::RestoreFromStream(stream, nullptr, false);
        ADD_FAILURE() << "a record of " << recordSize << " bytes was accepted for "
                      << className.toStdString();
    } catch (const EDBBlobSize& error) {
        EXPECT_EQ(error.message(), className);
    }
}
