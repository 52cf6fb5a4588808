#pragma once

// The import of the settings record from the older INI settings files "Dorvsys.sys" and
// "Dorvprogram.sys" of a program folder, for a first start after an upgrade from a release that kept
// its settings there. A missing file, section or key gives the default.

#include <QString>

#include <memory>

class DorvProgressClass;
class DorvSystemDataClass;

// Fills `record` from the older files in `folder` (ending with a separator): print options, page
// numbering, paths, recent jobs, the system font, roundings, the project types of the front-page
// database, and each module section's own keys.
void LoadSystemDataFromLegacyFiles(DorvSystemDataClass& record, const QString& folder,
                                   DorvProgressClass* progress);

// A free-standing record with the defaults, filled from the older files when `folder` holds
// "Dorvsys.sys".
std::unique_ptr<DorvSystemDataClass> CreateSystemDataFromLegacyFiles(const QString& folder,
                                                                     DorvProgressClass* progress);
