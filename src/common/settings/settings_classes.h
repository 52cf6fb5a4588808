#pragma once

// Registers the persistent classes of the settings folder: the settings elements, the module settings
// sections, the view and schedule settings, the drawing-plane view settings, the printer records and
// the report selections.
void RegisterSettingsClasses();
