#include "common/settings/settings_classes.h"

#include "common/core/object.h"
#include "common/settings/module_settings.h"
#include "common/settings/report_selections.h"
#include "common/settings/schedule_settings.h"
#include "common/settings/settings_elements.h"
#include "common/settings/settings_record.h"
#include "common/settings/settings_upgrades.h"
#include "common/settings/view_settings.h"

void RegisterSettingsClasses()
{
    DorvObjectClass::RegisterClass<DorvButtonPositionClass>();
    DorvObjectClass::RegisterClass<DorvLastScreenPositionClass>();
    DorvObjectClass::RegisterClass<DorvApplicationSettingsClass>();
    DorvObjectClass::RegisterClass<DorvApplicationSettingsSTDClass>();
    DorvObjectClass::RegisterClass<DorvScheduleSystemDataClass>();
    DorvObjectClass::RegisterClass<DorvRevisionSystemDataClass>();
    DorvObjectClass::RegisterClass<DorvTreatmentSystemDataClass>();
    DorvObjectClass::RegisterClass<DorvSystemCommonDataClass>();
    DorvObjectClass::RegisterClass<DorvViewDataClass>();
    DorvObjectClass::RegisterClass<DorvViewDataCADClass>();
    DorvObjectClass::RegisterClass<DorvScheduleViewDataClass>();
    DorvObjectClass::RegisterClass<DorvScheduleViewDataCADClass>();
    DorvObjectClass::RegisterClass<TavioConnectionScheduleViewDataClass>();
    DorvObjectClass::RegisterClass<TavioFixingScheduleViewDataClass>();
    DorvObjectClass::RegisterClass<DorvFontClass>();
    DorvObjectClass::RegisterClass<DorvPenClass>();
    DorvObjectClass::RegisterClass<DorvHorizontalPenClass>();
    DorvObjectClass::RegisterClass<DorvVerticalPenClass>();
    DorvObjectClass::RegisterClass<DorvOutsidePenClass>();
    DorvObjectClass::RegisterClass<DorvHeaderPenClass>();
    DorvObjectClass::RegisterClass<DorvConstructionLinePenClass>();
    DorvObjectClass::RegisterClass<DorvPipePenClass>();
    DorvObjectClass::RegisterClass<DorvScheduleHeaderClass>();
    DorvObjectClass::RegisterClass<DorvHotKeyClass>();
    DorvObjectClass::RegisterClass<DorvFloatingMarkViewerClass>();
    DorvObjectClass::RegisterClass<DorvScheduleFontClass>();
    DorvObjectClass::RegisterClass<DorvFrameSpanFontClass>();
    DorvObjectClass::RegisterClass<DorvFrameNodeFontClass>();
    RegisterViewAndReportSettingsClasses();
    RegisterSettingsRecordClasses();
    RegisterSettingsReaderTables();
}
