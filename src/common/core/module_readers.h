#pragma once

// The module readers: object readers that bring data files of older releases up to date while they are
// parsed. Each works from the data version its file states (the VersionNumber of the root object): it
// leaves a newer file to the object reader, which refuses it; renames attributes and values; builds
// classes whose names have changed under their current names; skips elements that no longer exist; and
// runs upgrade steps on objects when their elements end. The renames are the tables of
// name_migration.h; a module's own reader derives from DorvReadBaseModelClass and adds its tables.
//
// Upgrade steps on classes of later subsystems (the material catalogues, the report summaries) are
// hooks: the step, its version and its class are fixed here, and the subsystem that holds the class
// gives the operation with DorvSetUpgradeHandler when it registers its classes.

#include "common/core/name_migration.h"
#include "common/core/object_reader.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

// -------------------- Upgrade steps --------------------

enum DorvUpgradeAction : uint8_t
{
    // Steps the readers run themselves.
    ua_ResetElementCounter,    // the reader's element counter goes back to 0
    ua_AssignModelGroups,      // members of the common-data collection go to the groups of their locations
                               // Steps on classes of the settings.
    ua_ReportSelectDefaults,   // DorvReportSelectClass.SetDefaults
    ua_ReportSelectVersion47,  // DorvReportSelectClass.UpdateModelVersion47
    ua_ReportSelectVersion48,  // DorvReportSelectClass.UpdateModelVersion48
    ua_UpdateHotKeys,          // DorvSystemDataClass.UpdateHotKeys
                               // Hooks for later subsystems.
    ua_ReportSummaryDefaults,  // DorvReportSummaryClass.SetDefaults
    ua_SteelSizeDepth16,       // SteelMaterialSizeClass.Setd(16)
    ua_TimberRepairGrades,     // TimberMaterialClass.RenumberComponents, then FixUpGradeNFDuplicates
    ua_TimberCatalogueFormats, // each timber material: ClearSizeFormatLists, then SetDefaultSizeFormatList
    ua_ConcreteSizeVersion54,  // ConcreteMaterialSizeClass.UpdateModelVersion54
    ua_SteelResidualStress,    // SteelMaterialClass.SetresidualStressType by its steel type
    ua_SteelSizeVersion64,     // SteelMaterialSizeClass.UpdateModelVersion64
    ua_Count
};

// One step for objects of `className` (and subclasses) in files older than `olderThan`.
struct DorvUpgradeStep
{
    int32_t olderThan;
    const char* className;
    DorvUpgradeAction action;
};

using DorvUpgradeHandler = std::function<void(DorvObjectClass& object)>;

// Gives the operation of a step (a later subsystem fills its hooks at registration); an empty handler
// makes the step do nothing. The steps on settings classes come filled.
void DorvSetUpgradeHandler(DorvUpgradeAction action, DorvUpgradeHandler handler);
const DorvUpgradeHandler& DorvGetUpgradeHandler(DorvUpgradeAction action);

// The residual stress type a steel material of library versions before 3064 takes from its steel type
// (AS 4100 Table 5.2: hot-rolled, cold-formed, lightly welded); nullptr: the type stays as stored. The
// handler of ua_SteelResidualStress sets it.
const char* DorvResidualStressTypeOfSteelType(const QString& steelTypeName);

// What the common-data collection of the member models offers the step that places the members of
// files older than 3017 into model groups by the locations their marks carried. The collection class
// implements it.
class DorvModelGroupAssignment
{
public:
    virtual ~DorvModelGroupAssignment() = default;
    virtual int GetnumberOfModelGroups() const = 0;
    virtual void SetModelGroupDefaults() = 0;
    // 1-based.
    virtual DorvObjectClass* GetModelGroup(int index) const = 0;
    virtual DorvObjectClass* GetModelGroupByName(const QString& name) const = 0;
    virtual DorvObjectClass* GetMemberByName(const QString& name) const = 0;
    virtual void SetMemberModelGroupName(DorvObjectClass& member, const QString& groupName) = 0;
};

// -------------------- The reader engine --------------------

// The part the module readers share: the data version, the tables, skipped elements, the upgrade steps
// and the progress step.
class DorvReadVersionedClass : public DorvReadObjectClass
{
public:
    DorvReadVersionedClass(DorvObjectClass* readerObject, DorvObjectClass* parent);

    void OnStartElement(const QString& name, const DorvXmlAttributes& attributes) override;
    void OnEndElement(const QString& name) override;
    std::pair<QString, QString> TranslateAttribute(DorvObjectClass* object, const QString& name,
                                                   const QString& value) override;
    void DoOnObjectRead(DorvObjectClass* object) override;

    // The data version of the file as the last element found it; unset while the root element itself
    // is read (no version step applies there).
    std::optional<int32_t> GetmodelVersionNumber() const { return FModelVersionNumber; }

    // Whether a file without a version is read as of the current version (no upgrades) rather than as
    // version 0 (every upgrade). Files the program writes without a version - the settings file and
    // the change markers - must be read as current, or their upgrades run at every load.
    bool GetunversionedIsCurrent() const { return unversionedIsCurrent_; }
    void SetunversionedIsCurrent(bool current) { unversionedIsCurrent_ = current; }

    // Tables apply in the order they were added.
    void AddAttributeRenames(std::span<const DorvAttributeRename> table) { renames_.push_back(table); }
    void AddElementSubstitutions(std::span<const DorvElementSubstitution> table)
    {
        elements_.push_back(table);
    }
    void AddUpgradeSteps(std::span<const DorvUpgradeStep> table) { steps_.push_back(table); }

protected:
    // The version a file of this stated version is read as.
    int32_t EffectiveVersion(int32_t stated) const;
    // Whether the version is known and below `threshold`.
    bool OlderThan(int32_t threshold) const
    {
        return FModelVersionNumber && *FModelVersionNumber < threshold;
    }
    // Builds an object of `type` under the current stack top, reads its attributes and pushes it.
    void BuildElement(const DorvClassType& type, const DorvXmlAttributes& attributes);
    // Reader steps of the action table that need the reader's own state.
    virtual void RunReaderStep(DorvUpgradeAction action, DorvObjectClass& object);
    // The object an element of a substitution table would be built under.
    DorvObjectClass* StackTop() const { return p_stack[static_cast<size_t>(p_stackIndex)]; }

    int p_elementCounter = 0;

private:
    void UpdateVersion();
    bool FileIsNewer() const;
    void StepProgress();

    std::optional<int32_t> FModelVersionNumber;
    bool unversionedIsCurrent_ = false;
    std::vector<int> skippedAt_; // the stack depth at each open skipped element
    std::vector<std::span<const DorvAttributeRename>> renames_;
    std::vector<std::span<const DorvElementSubstitution>> elements_;
    std::vector<std::span<const DorvUpgradeStep>> steps_;
};

// -------------------- The readers --------------------

// Every job file when a saved job is checked, and the base of the modules' readers. Files older than
// 3017 recorded a member's location with its mark; the reader keeps the mark names and locations it
// meets and hands them to the common-data collection, which places its members in model groups.
class DorvReadBaseModelClass : public DorvReadVersionedClass
{
public:
    DorvReadBaseModelClass(DorvObjectClass* readerObject, DorvObjectClass* parent);

    std::pair<QString, QString> TranslateAttribute(DorvObjectClass* object, const QString& name,
                                                   const QString& value) override;

    // nullptr until the first entry.
    const QStringList* GetListMarkNames() const { return p_ListMarkNames.get(); }
    const QStringList* GetListMarkLocations() const { return p_ListMarkLocations.get(); }
    int GetcuttingPlaneIndex() const { return p_elementCounter; }

    // Classes whose objects in files older than `olderThan` carry the mark names and locations.
    struct MarkSource
    {
        int32_t olderThan;
        const char* className;
    };
    void AddMarkSources(std::span<const MarkSource> table) { markSources_.push_back(table); }

protected:
    void RunReaderStep(DorvUpgradeAction action, DorvObjectClass& object) override;

private:
    void RecordMarkAttribute(const DorvObjectClass& object, const QString& name, const QString& value);
    void AssignModelGroups(DorvModelGroupAssignment& collection);

    std::unique_ptr<QStringList> p_ListMarkNames;
    std::unique_ptr<QStringList> p_ListMarkLocations;
    std::vector<std::span<const MarkSource>> markSources_;
};

// The job's top model.
class DorvReadModelClass : public DorvReadVersionedClass
{
public:
    DorvReadModelClass(DorvObjectClass* readerObject, DorvObjectClass* parent);
};

// The job data: the version check and the progress, no renames.
class DorvReadJobModelClass : public DorvReadVersionedClass
{
public:
    using DorvReadVersionedClass::DorvReadVersionedClass;
};

// The client database: the object reader as it is.
class DorvReadClientModelClass : public DorvReadObjectClass
{
public:
    using DorvReadObjectClass::DorvReadObjectClass;
};

// The material libraries. The reader object names the catalogue the caller reads: a single-library root
// element is built as that catalogue's class.
class DorvReadMaterialModelClass : public DorvReadVersionedClass
{
public:
    DorvReadMaterialModelClass(DorvObjectClass* readerObject, DorvObjectClass* parent);

    void OnStartElement(const QString& name, const DorvXmlAttributes& attributes) override;
};

// The settings file and the change markers. They are written without a version, so by default a file
// without one is read as current; a caller migrating a settings file of an old release that stated no
// version clears that with SetunversionedIsCurrent(false).
class DorvReadCommonModelClass : public DorvReadVersionedClass
{
public:
    DorvReadCommonModelClass(DorvObjectClass* readerObject, DorvObjectClass* parent);

    std::pair<QString, QString> TranslateAttribute(DorvObjectClass* object, const QString& name,
                                                   const QString& value) override;

    int GetpenIndex() const { return p_elementCounter; }

private:
    // Material defaults that files older than 3057 kept with the member-design settings.
    void MoveMaterialSetting(const DorvObjectClass& object, const QString& name, const QString& value);
};

// The factory of a reader class, for ReadObjectFile. The object reader tells the reader the size of
// its input, against which the progress step measures.
template <class Reader>
DorvReaderFactory DorvReaderFactoryOf()
{
    return [](DorvObjectClass* readerObject, DorvObjectClass* parent) {
        return std::unique_ptr<DorvReadObjectClass>(std::make_unique<Reader>(readerObject, parent));
    };
}
