#pragma once

// A few small model classes that own settings the way the settings record and the module sections do.

#include "support/model_round_trips.h"

#include "common/settings/module_settings.h"
#include "common/settings/settings_elements.h"
#include "common/settings/view_settings.h"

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
