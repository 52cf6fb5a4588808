#include "common/settings/settings_upgrades.h"

#include "common/core/module_readers.h"
#include "common/core/xml_values.h"
#include "common/settings/module_sections.h"
#include "common/settings/settings_record.h"

#include <array>

namespace {

constexpr std::array<DorvAttributeRename, 11> SettingsRenames{{
    {3019, "DorvFootSystemDataClass", "SafteyFactorGravity", "SafetyFactorGravity"},
    {3019, "DorvFootSystemDataClass", "SafteyFactorUpLift", "SafetyFactorUpLift"},
    {3019, "DorvFootSystemDataClass", "PageLetter", "BeforePageNumber"},
    {3019, "DorvSystemDataClass", "PageLetter", "BeforePageNumber"},
    // Every module section, the footing section among them.
    {3019, "DorvSystemCommonDataClass", "PageLetter", "BeforePageNumber"},
    {3019, "DorvScheduleViewDataClass", "MarkFieldWidth", "FirstColWidth"},
    {3019, "DorvScheduleViewDataClass", "PictureFieldWidth", "SecondColWidth"},
    {3019, "DorvScheduleViewDataClass", "RevisionFieldWidth", "ThirdColWidth"},
    {3019, "DorvScheduleViewDataClass", "SizeFieldWidth", "FourtColWidth"},
    {3019, "DorvScheduleViewDataClass", "TotalTableWidth", "TotalWidth"},
    {3021, "DorvCompSystemDataClass", "MinWeight", "MinimumWeightToShow"},
}};

constexpr std::array<DorvElementSubstitution, 10> SettingsElements{{
    {3017, "DorvSystemUserDataClass", er_Skip},
    {3045, "DorvCompToolBarPositionClass", er_Skip},
    {3045, "DorvToolBarPositionClass", er_Skip},
    {3045, "DorvLastToolBarPositionClass", er_Skip},
    // A view's pens were told apart by their order under it before they had classes of their own.
    {3050, "DorvPenClass", er_BuildByCount, "DorvHorizontalPenClass", nullptr, 0},
    {3050, "DorvPenClass", er_BuildByCount, "DorvVerticalPenClass", nullptr, 1},
    {3050, "DorvPenClass", er_BuildByCount, "DorvOutsidePenClass", nullptr, 2},
    {3050, "DorvPenClass", er_BuildByCount, "DorvHeaderPenClass", nullptr, 3},
    {3052, "DorvScheduleViewDataClass", er_BuildByOwner, "DorvCompScheduleViewDataClass",
     "DorvCompSystemDataClass"},
    {3052, "DorvScheduleViewDataClass", er_BuildByOwner, "DorvFootScheduleViewDataClass",
     "DorvFootSystemDataClass"},
}};

constexpr std::array<DorvUpgradeStep, 1> SettingsSteps{{
    {3054, "DorvSystemDataClass", &DorvUpgradeWith<DorvSystemDataClass, &DorvSystemDataClass::UpdateHotKeys>},
}};

// Files older than 3057 kept the material defaults with the member-design settings: an attribute of
// them that is a material default goes to the material settings of the enclosing record as well.
void MoveMaterialSetting(const DorvObjectClass& object, const QString& name, const QString& value,
                         DorvReadVersionedClass& /*reader*/)
{
    const auto* record = dynamic_cast<const DorvSystemDataClass*>(object.Getparent());
    DorvMaterialSystemDataClass* materials = record ? record->GetmaterialSystemData() : nullptr;
    if (!materials) {
        return;
    }
    for (const auto& field : DorvMaterialSystemDataSaveDataType::Fields()) {
        if (field.file == dfr_File && SameXmlName(name, QLatin1StringView(field.name))) {
            // The section converts it as it converts its own attribute.
            materials->RestoreAttribute(name, value);
            return;
        }
    }
}

constexpr std::array<DorvAttributeHook, 1> SettingsAttributeHooks{{
    {3057, "DorvCompSystemDataClass", &MoveMaterialSetting},
}};

} // namespace

void RegisterSettingsReaderTables()
{
    DorvRegisterReaderTables(mr_Common, {.renames = SettingsRenames,
                                         .elements = SettingsElements,
                                         .steps = SettingsSteps,
                                         .attributeHooks = SettingsAttributeHooks});
}
