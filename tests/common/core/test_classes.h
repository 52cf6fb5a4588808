#pragma once

// Small model classes written for the tests of the object model: a node that owns a list of children
// and has a record of its own, a subclass that owns a second list, and a leaf.

#include "common/core/dorv_stream.h"
#include "common/core/object.h"
#include "common/core/object_list.h"
#include "common/core/save_record.h"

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
};

class TestNodeClass : public DorvObjectClass
{
public:
    using DorvObjectClass::DorvObjectClass;

    int32_t count = 0;
    QString label;
    bool flag = false;
    std::unique_ptr<DorvObjectListClass> items;

    template <class T>
    T* AddItem()
    {
        auto item = DorvCreate<T>(this);
        T* raw = item.get();
        items->Add(std::move(item));
        return raw;
    }

    void CreateLists() override
    {
        DorvObjectClass::CreateLists();
        items = std::make_unique<DorvObjectListClass>();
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

    std::unique_ptr<DorvObjectListClass> extras;

    void CreateLists() override
    {
        TestNodeClass::CreateLists();
        extras = std::make_unique<DorvObjectListClass>();
    }
    void RestoreObject(std::unique_ptr<DorvObjectClass> object) override
    {
        // Leaves belong to the extras; everything else to the base class's items.
        if (dynamic_cast<TestLeafClass*>(object.get())) {
            extras->Add(std::move(object));
        } else {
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
        return true;
    }();
    (void)registered;
}
