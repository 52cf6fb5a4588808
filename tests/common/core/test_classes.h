#pragma once

// Small model classes written for the tests of the object model: a node that owns a list of children
// and has a record of its own, a subclass that owns a second list, and a leaf.

#include "common/core/base_model.h"
#include "common/core/dorv_stream.h"
#include "common/core/object.h"
#include "common/core/object_list.h"
#include "common/core/save_record.h"
#include "common/core/xml_values.h"
#include "common/core/xml_writer.h"

#include <QStringList>

// Makes a child of class T under `owner` and appends it to `list`.
template <class T>
T* AddChild(DorvObjectClass* owner, DorvOwnedList<DorvObjectClass>& list)
{
    auto item = DorvCreate<T>(owner);
    T* raw = item.get();
    list.Add(std::move(item));
    return raw;
}

class TestLeafClass : public DorvObjectClass
{
public:
    using DorvObjectClass::DorvObjectClass;

    double value = 0;

    QString GetDefaultName() const override { return QStringLiteral("Leaf"); }
    TColor GetDefaultColor() const override { return 0x00FF00; }

    void SaveIt(DorvStream& stream) override
    {
        DorvObjectClass::SaveIt(stream);
        WriteSaveRecord(stream, [this](DorvRecordIo& io) { io.Double(value); });
    }
    void RestoreIt(DorvObjectClass* parent, DorvStream& stream) override
    {
        DorvObjectClass::RestoreIt(parent, stream);
        ReadSaveRecord(stream, "TestLeafClass", [this](DorvRecordIo& io) { io.Double(value); });
    }
    void SaveXMLAttributes(DorvXmlAttributes& attributes) override
    {
        DorvObjectClass::SaveXMLAttributes(attributes);
        attributes.setAttribute(QStringLiteral("Value"), XmlRealText(value));
    }
    void RestoreAttribute(const QString& name, const QString& text) override
    {
        if (SameXmlName(name, QLatin1StringView("Value"))) {
            value = XmlToReal(text);
        } else {
            DorvObjectClass::RestoreAttribute(name, text);
        }
    }
};

class TestNodeClass : public DorvObjectClass
{
public:
    using DorvObjectClass::DorvObjectClass;

    int32_t count = 0;
    QString label;
    bool flag = false;
    std::unique_ptr<DorvOwnedList<DorvObjectClass>> items;

    template <class T>
    T* AddItem()
    {
        return AddChild<T>(this, *items);
    }

    void CreateLists() override
    {
        DorvObjectClass::CreateLists();
        items = std::make_unique<DorvOwnedList<DorvObjectClass>>(this);
    }
    void ClearLists() override
    {
        DorvObjectClass::ClearLists();
        items->Clear();
    }
    void RenumberComponents() override { items->RenumberItems(); }
    void RestoreObject(std::unique_ptr<DorvObjectClass> object) override { items->Add(std::move(object)); }
    void SaveObjects(DorvStream& stream) override
    {
        for (DorvObjectClass* item : *items) {
            item->SaveIt(stream);
        }
        DorvObjectClass::SaveObjects(stream);
    }
    void SaveIt(DorvStream& stream) override
    {
        DorvObjectClass::SaveIt(stream);
        WriteSaveRecord(stream, [this](DorvRecordIo& io) { Transfer(io); });
    }
    void RestoreIt(DorvObjectClass* parent, DorvStream& stream) override
    {
        DorvObjectClass::RestoreIt(parent, stream);
        ReadSaveRecord(stream, "TestNodeClass", [this](DorvRecordIo& io) { Transfer(io); });
    }

    // Data files: Count only when above 0, Label (multi-line) when not empty, Flag only when true, the
    // point as a record element, then the children.
    TPoint3D point;
    QStringList recordCalls; // "record:name:first" per RestoreRecord call

    void SaveXMLAttributes(DorvXmlAttributes& attributes) override
    {
        DorvObjectClass::SaveXMLAttributes(attributes);
        if (count > 0) {
            attributes.setAttribute(QStringLiteral("Count"), XmlIntegerText(count));
        }
        if (!label.isEmpty()) {
            attributes.setAttribute(QStringLiteral("Label"), XmlTextValue(label, true));
        }
        if (flag) {
            attributes.setAttribute(QStringLiteral("Flag"), XmlBooleanText(flag));
        }
    }
    void SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress) override
    {
        DorvObjectClass::SaveXMLObjects(writer, progress);
        if (point != TPoint3D{}) {
            DorvXmlAttributes record;
            record.setAttribute(QStringLiteral("X"), XmlRealText(point.X));
            record.setAttribute(QStringLiteral("Y"), XmlRealText(point.Y));
            record.setAttribute(QStringLiteral("Z"), XmlRealText(point.Z));
            writer.WriteRecordElement(QStringLiteral("PointData"), record);
        }
        for (DorvObjectClass* item : *items) {
            item->SaveToXML(writer);
        }
    }
    void RestoreAttribute(const QString& name, const QString& value) override
    {
        if (SameXmlName(name, QLatin1StringView("Count"))) {
            count = XmlToInteger(value);
        } else if (SameXmlName(name, QLatin1StringView("Label"))) {
            label = XmlToText(value, 20, true);
        } else if (SameXmlName(name, QLatin1StringView("Flag"))) {
            flag = XmlToBoolean(value);
        } else {
            DorvObjectClass::RestoreAttribute(name, value);
        }
    }
    void RestoreRecord(const QString& recordName, bool firstAttr, const QString& name,
                       const QString& value) override
    {
        recordCalls << QStringLiteral("%1:%2:%3").arg(recordName, name, firstAttr ? "first" : "next");
        if (SameXmlName(recordName, QLatin1StringView("PointData"))) {
            const auto coordinate = static_cast<float>(XmlToReal(value));
            if (name == QStringLiteral("X")) {
                point.X = coordinate;
            } else if (name == QStringLiteral("Y")) {
                point.Y = coordinate;
            } else if (name == QStringLiteral("Z")) {
                point.Z = coordinate;
            }
        }
    }

private:
    void Transfer(DorvRecordIo& io)
    {
        io.Int32(count);
        io.Text(label, 20);
        io.Bool(flag);
    }
};

// A node with a second list of children: its own children are written before its base class's.
class TestSubNodeClass : public TestNodeClass
{
public:
    using TestNodeClass::TestNodeClass;

    std::unique_ptr<DorvOwnedList<TestLeafClass>> extras;

    void CreateLists() override
    {
        TestNodeClass::CreateLists();
        extras = std::make_unique<DorvOwnedList<TestLeafClass>>(this);
    }
    void RestoreObject(std::unique_ptr<DorvObjectClass> object) override
    {
        // Leaves belong to the extras; everything else to the base class's items.
        if (!extras->TakeIfOfClass(object)) {
            TestNodeClass::RestoreObject(std::move(object));
        }
    }
    void SaveObjects(DorvStream& stream) override
    {
        for (DorvObjectClass* extra : *extras) {
            extra->SaveIt(stream);
        }
        TestNodeClass::SaveObjects(stream);
    }
};

// A data file of its own holding nodes and leaves.
class TestModelClass : public DorvBaseModelClass
{
public:
    using DorvBaseModelClass::DorvBaseModelClass;

    std::unique_ptr<DorvOwnedList<DorvObjectClass>> items;

    QString GetdataExtensionXML() const override { return QStringLiteral(".3TST"); }
    QString GetDefaultName() const override { return QStringLiteral("Test model"); }

    template <class T>
    T* AddItem()
    {
        return AddChild<T>(this, *items);
    }

    void CreateLists() override
    {
        DorvBaseModelClass::CreateLists();
        items = std::make_unique<DorvOwnedList<DorvObjectClass>>(this);
    }
    void RenumberComponents() override { items->RenumberItems(); }
    void RestoreObject(std::unique_ptr<DorvObjectClass> object) override { items->Add(std::move(object)); }
    void SaveObjects(DorvStream& stream) override
    {
        for (DorvObjectClass* item : *items) {
            item->SaveIt(stream);
        }
        DorvBaseModelClass::SaveObjects(stream);
    }
    void SaveXMLAttributes(DorvXmlAttributes& attributes) override
    {
        DorvBaseModelClass::SaveXMLAttributes(attributes);
        AddVersionNumber(attributes);
    }
    void SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress) override
    {
        DorvBaseModelClass::SaveXMLObjects(writer, progress);
        for (DorvObjectClass* item : *items) {
            item->SaveToXML(writer);
        }
    }
};

// Never registered.
class TestUnregisteredClass : public DorvObjectClass
{
public:
    using DorvObjectClass::DorvObjectClass;
};

inline void RegisterTestClasses()
{
    static const bool registered = [] {
        DorvObjectClass::RegisterClass<TestLeafClass>();
        DorvObjectClass::RegisterClass<TestNodeClass>();
        DorvObjectClass::RegisterClass<TestSubNodeClass>();
        DorvObjectClass::RegisterClass<TestModelClass>();
        return true;
    }();
    (void)registered;
}
