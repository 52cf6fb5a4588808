#pragma once

// The eight modules of a job and the loaders of their files. A job is a folder of files, one per module,
// told apart by extension. The job's top model knows the modules only through this registry: each module
// registers the loader of its file when its classes are registered, so the job layer never includes a
// module, and a module that is not built leaves its place in the job empty.

#include "common/core/material_types.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class DorvCommonBaseModelClass;
class DorvObjectClass;
class DorvProgressClass;

// The modules, in the order a job saves them.
enum DorvJobModule : uint8_t
{
    jm_Comp,    // composite slab
    jm_Bracing, // bracing and drafting plan
    jm_Rorero,  // member design
    jm_Connect, // connections
    jm_Foot,    // footings
    jm_Front,   // front pages
    jm_Load,    // load calculator
    jm_Wind,    // wind
};
inline constexpr size_t DorvJobModuleCount = 8;

// The three orders the job walks its modules in: creating and saving, loading, re-reading.
inline constexpr std::array<DorvJobModule, DorvJobModuleCount> DorvModuleSaveOrder{
    jm_Comp, jm_Bracing, jm_Rorero, jm_Connect, jm_Foot, jm_Front, jm_Load, jm_Wind};
inline constexpr std::array<DorvJobModule, DorvJobModuleCount> DorvModuleLoadOrder{
    jm_Front, jm_Wind, jm_Load, jm_Rorero, jm_Bracing, jm_Comp, jm_Connect, jm_Foot};
inline constexpr std::array<DorvJobModule, DorvJobModuleCount> DorvModuleRestoreOrder{
    jm_Front, jm_Wind, jm_Load, jm_Rorero, jm_Comp, jm_Bracing, jm_Connect, jm_Foot};

// The extension of the module's file, with its dot (".3NBM").
QString DorvModuleExtension(DorvJobModule module);

// What a module's loader is given: the top model to create the module model under, the folder to read
// from (the job folder, or the crash-recovery folder), the job's file name without extension and the
// database folder.
struct DorvModuleLoadRequest
{
    DorvObjectClass* parent;
    QString folder;
    QString fileName;
    QString databasePath;
    DorvProgressClass* progress;
};

// Creates the module model under the request's parent and reads it from folder + fileName + extension
// when that exists (else imports the module's older files or leaves it empty), sets its data paths and
// loads its common data. A file that cannot be read is told and raises.
using DorvModuleLoader =
    std::function<std::unique_ptr<DorvCommonBaseModelClass>(const DorvModuleLoadRequest&)>;

// Registers the loader of the module whose file has `extension` (without regard to case); a loader
// registered again replaces the earlier one. An extension of no module is ignored.
void DorvRegisterModuleLoader(const QString& extension, DorvModuleLoader loader);
// Forgets the loader of the extension (tests that registered loaders of their own).
void DorvUnregisterModuleLoader(const QString& extension);
// The module's loader; nullptr when none is registered.
const DorvModuleLoader* DorvFindModuleLoader(DorvJobModule module);

// What the job's material library is loaded with: the top model to hold it, the database folder, whether
// a library built from older files is saved at once, and the job's design code.
struct DorvMaterialLibraryLoadRequest
{
    DorvObjectClass* parent;
    QString databasePath;
    bool autoSave;
    MaterialCodeTypeSet materialCodeType;
    DorvProgressClass* progress;
};

// Gives the material library of the database folder, fixed up, under the request's parent. The material
// subsystem registers it; until it does, a job holds no library.
using DorvMaterialLibraryLoader =
    std::function<std::unique_ptr<DorvObjectClass>(const DorvMaterialLibraryLoadRequest&)>;

// Registers (or, with an empty loader, forgets) the material library's loader.
void DorvRegisterMaterialLibraryLoader(DorvMaterialLibraryLoader loader);
// nullptr when none is registered.
const DorvMaterialLibraryLoader* DorvFindMaterialLibraryLoader();
