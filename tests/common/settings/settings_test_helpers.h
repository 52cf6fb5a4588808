#pragma once

// Writing an object as a data-file document in memory, reading one back, and its snapshot bytes.

#include "common/core/dorv_stream.h"
#include "common/core/object.h"
#include "common/core/object_reader.h"
#include "common/core/xml_writer.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <memory>

inline QByteArray WriteDocument(DorvObjectClass& object)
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

// The document as text (the writer writes UTF-16).
inline QString DocumentText(const QByteArray& bytes)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
}

template <class T>
std::unique_ptr<T> ReadDocument(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    auto reader = ReadObjectStream(buffer, nullptr, nullptr, nullptr, nullptr);
    std::unique_ptr<DorvObjectClass> top = reader->TakeTopObject();
    if (!dynamic_cast<T*>(top.get())) {
        return nullptr;
    }
    return std::unique_ptr<T>(static_cast<T*>(top.release()));
}

// A document holding one element of `className` with the given attribute text.
inline QByteArray ElementDocument(const QString& className, const QString& attributes,
                                  const QString& body = {})
{
    const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<%1 %2>%3</%1>")
                            .arg(className, attributes, body);
    return xml.toUtf8();
}

inline QByteArray SnapshotBytes(DorvObjectClass& object)
{
    DorvStream stream;
    object.SaveIt(stream);
    return stream.data();
}

template <class T>
std::unique_ptr<T> RestoreSnapshot(DorvObjectClass& object)
{
    DorvStream stream;
    object.SaveIt(stream);
    stream.seek(0);
    std::unique_ptr<DorvObjectClass> restored = DorvObjectClass::RestoreFromStream(stream, nullptr, true);
    if (!dynamic_cast<T*>(restored.get())) {
        return nullptr;
    }
    return std::unique_ptr<T>(static_cast<T*>(restored.release()));
}
