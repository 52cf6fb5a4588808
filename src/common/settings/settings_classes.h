#pragma once

// Registers the persistent classes of the settings elements, the module settings sections and the
// view and schedule settings, in the order the settings files were written with.
void RegisterSettingsClasses();
