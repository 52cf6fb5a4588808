#pragma once

// Round trips for the settings tests: an object written as a data-file element and read back, an object
// through a binary snapshot, and a few small model classes that own settings the way the settings
// record and the module sections do.

#include "common/core/dorv_stream.h"
#include "common/core/object.h"
#include "common/core/object_reader.h"
#include "common/core/xml_writer.h"
#include "common/settings/module_settings.h"
#include "common/settings/settings_elements.h"
#include "common/settings/view_settings.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include <memory>

// The document `object` writes as the root element, as UTF-16 text.
inline QString XmlOf(DorvObjectClass& object)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    DorvXmlDocumentWriter writer(buffer);
    writer.StartDocument();
    object.SaveToXML(writer);
    writer.EndDocument();
    const QByteArray bytes = buffer.data();
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
}

// The object a document (UTF-16 text, or a bare element) reads back as, or nullptr when it is of
// another class.
template <class T>
std::unique_ptr<T> ReadXml(const QString& xml)
{
    QByteArray bytes(reinterpret_cast<const char*>(xml.utf16()), xml.size() * 2);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    std::unique_ptr<DorvObjectClass> object =
        ReadObjectStream(buffer, nullptr, nullptr, nullptr, nullptr)->TakeTopObject();
    if (!dynamic_cast<T*>(object.get())) {
        return nullptr;
    }
    return std::unique_ptr<T>(static_cast<T*>(object.release()));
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

template <class T>
std::unique_ptr<T> SnapshotRoundTrip(T& object)
{
    DorvStream stream(SnapshotOf(object));
    std::unique_ptr<DorvObjectClass> copy = DorvObjectClass::RestoreFromStream(stream, nullptr, true);
    if (!dynamic_cast<T*>(copy.get())) {
        return nullptr;
    }
    return std::unique_ptr<T>(static_cast<T*>(copy.release()));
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

inline QStringList AttributeNames(DorvObjectClass& object)
{
    const DorvXmlAttributes attributes = AttributesOf(object);
    QStringList names;
    for (int i = 0; i < attributes.count(); ++i) {
        names << attributes.name(i);
    }
    return names;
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

// An owner of two fonts, as the settings record keeps its plain and schedule fonts: each restored font
// fills the field of its class.
class TestFontOwnerClass : public DorvObjectClass
{
public:
    TestFontOwnerClass(DorvCreateKey key, DorvObjectClass* parent)
        : DorvObjectClass(key, parent), font(DorvCreate<DorvFontClass>(this)),
          scheduleFont(DorvCreate<DorvScheduleFontClass>(this))
    {}

    std::unique_ptr<DorvFontClass> font;
    std::unique_ptr<DorvScheduleFontClass> scheduleFont;

    void SaveObjects(DorvStream& stream) override
    {
        font->SaveIt(stream);
        scheduleFont->SaveIt(stream);
        DorvObjectClass::SaveObjects(stream);
    }
    void SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress) override
    {
        DorvObjectClass::SaveXMLObjects(writer, progress);
        font->SaveToXML(writer);
        scheduleFont->SaveToXML(writer);
    }
    void RestoreObject(std::unique_ptr<DorvObjectClass> object) override
    {
        if (!TakeChildOfClass(scheduleFont, object) && !TakeChildOfClass(font, object)) {
            DorvObjectClass::RestoreObject(std::move(object));
        }
    }
};

// A module section that offers every hot-key command and schedules members, as the member-design
// section does.
class TestSchedulingSectionClass : public DorvSystemCommonDataClass
{
public:
    TestSchedulingSectionClass(DorvCreateKey key, DorvObjectClass* parent)
        : DorvSystemCommonDataClass(key, parent)
    {
        SetscheduleViewData(DorvCreate<DorvScheduleViewDataClass>(this));
    }

    HotKeySetType GethotKeySet() const override { return HotKeySetType::All(); }
};

inline void RegisterSettingsTestClasses()
{
    static const bool registered = [] {
        DorvObjectClass::RegisterClass<TestFontOwnerClass>();
        DorvObjectClass::RegisterClass<TestSchedulingSectionClass>();
        return true;
    }();
    (void)registered;
}
