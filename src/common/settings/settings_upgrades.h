#pragma once

// How a settings file of an older release is brought up to date while it is read: the attributes and
// classes of the settings that were renamed, the elements that no longer exist, the hot keys added and
// the material defaults that moved out of the member-design settings. The report selections register
// their own (report_selections.h).

// Registers them with the settings reader; part of registering the settings classes.
void RegisterSettingsReaderTables();
