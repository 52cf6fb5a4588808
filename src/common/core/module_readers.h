#pragma once

// The module readers: object readers that bring data files of older releases up to date while they are
// parsed. Each works from the data version its file states (the VersionNumber of the root object): it
// leaves a newer file to the object reader, which refuses it; renames attributes and values; builds
// classes whose names have changed under their current names; skips elements that no longer exist; and
// runs upgrade steps on objects when their elements end. The renames are the tables of
// name_migration.h.
//
// The readers know only the mechanics. What is renamed, substituted and upgraded is the knowledge of the
// subsystem that holds the classes concerned: it registers its tables with the readers that meet them
// (DorvRegisterReaderTables) when it registers its classes, and a module's own reader derives from
// DorvReadBaseModelClass and adds its tables.

#include "common/core/name_migration.h"
#include "common/core/object_reader.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

// -------------------- Upgrade steps and attribute hooks --------------------

class DorvReadVersionedClass;

// What an upgrade step does to a finished object of its class.
using DorvUpgradeOperation = void (*)(DorvObjectClass& object, DorvReadVersionedClass& reader);

// One step for objects of `className` (and subclasses) in files older than `olderThan`; steps run in
// the order they were registered, so a later step sees what the earlier ones did.
struct DorvUpgradeStep
{
    int32_t olderThan;
    const char* className;
    DorvUpgradeOperation operation;
};

// A step that runs the object's own upgrade operation, for objects of T.
template <class T, void (T::*Operation)()>
void DorvUpgradeWith(DorvObjectClass& object, DorvReadVersionedClass& /*reader*/)
{
    if (auto* target = dynamic_cast<T*>(&object)) {
        (target->*Operation)();
    }
}

// What an attribute hook does with an attribute as the file holds it, before the renames.
using DorvAttributeOperation = void (*)(const DorvObjectClass& object, const QString& name,
                                        const QString& value, DorvReadVersionedClass& reader);

// Sees every attribute of objects of `className` (and subclasses) in files older than `olderThan`:
// for settings that moved to another object, and for what an upgrade step needs collected.
struct DorvAttributeHook
{
    int32_t olderThan;
    const char* className;
    DorvAttributeOperation operation;
};

// A root element `element` that is built as the class of the caller's reader object when that object
// is of `readerObjectClass` (a single library read into one of its catalogues).
struct DorvRootSubstitution
{
    const char* element;
    const char* readerObjectClass;
};

// The tables a subsystem gives a reader for the classes it holds. Every part may be empty.
struct DorvReaderTables
{
    std::span<const DorvAttributeRename> renames = {};
    std::span<const DorvElementSubstitution> elements = {};
    std::span<const DorvRootSubstitution> roots = {};
    std::span<const DorvUpgradeStep> steps = {};
    std::span<const DorvAttributeHook> attributeHooks = {};
};

// The readers that subsystems give tables to.
enum DorvModuleReader : uint8_t
{
    mr_BaseModel, // every job file, and the base of the modules' readers
    mr_Model,     // the job's top model
    mr_Material,  // the material libraries
    mr_Common     // the settings file and the change markers
};

// Registers a subsystem's tables with a reader; each reader made afterwards applies them, after those
// registered before. A subsystem calls it when it registers its classes; registering the same tables
// again changes nothing.
void DorvRegisterReaderTables(DorvModuleReader reader, const DorvReaderTables& tables);

// -------------------- Generic operations --------------------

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

// An attribute hook of the base model reader: keeps the mark names ("Name") and locations
// ("LocationType") of the objects it is given for, as the oldest member files recorded them.
void DorvRecordMarkAttribute(const DorvObjectClass& object, const QString& name, const QString& value,
                             DorvReadVersionedClass& reader);
// An upgrade step of the base model reader, on a collection implementing DorvModelGroupAssignment: its
// members go to the model groups of the locations kept; the kept lists are emptied in every case.
void DorvAssignModelGroups(DorvObjectClass& object, DorvReadVersionedClass& reader);

// -------------------- The reader engine --------------------

// How a file that states no data version is read.
enum DorvUnstatedVersion : uint8_t
{
    uv_Oldest,             // as version 0: every rename and every upgrade step applies
    uv_CurrentNamesRenamed // written so by the program (the settings file, the change markers): as current
                           // for the upgrade steps, which would undo the user's later changes at every load,
                           // while the renames, substitutions and attribute hooks apply whatever the version:
                           // they match only names that a current file never holds, so the oldest files,
                           // which stated no version either, still get them
};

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
    bool TranslatesAttributes(const DorvObjectClass& /*object*/) const override
    {
        return renameVersion_.has_value();
    }
    void DoOnObjectRead(DorvObjectClass* object) override;

    // The data version of the file, known once the root's attributes are read (no version step applies
    // to them).
    std::optional<int32_t> GetmodelVersionNumber() const { return stepVersion_; }
    // Whether the root stated a version ("VersionNumber" or "MVersionNumber").
    bool GetversionStated() const { return versionStated_; }

    DorvUnstatedVersion GetunstatedVersion() const { return unstatedVersion_; }
    void SetunstatedVersion(DorvUnstatedVersion reading) { unstatedVersion_ = reading; }

    // Tables apply in the order they were added.
    void AddTables(const DorvReaderTables& tables) { tables_.push_back(tables); }
    // Adds every table registered for `reader`.
    void AddRegisteredTables(DorvModuleReader reader);

protected:
    // Builds an object of `type` under the current stack top, reads its attributes and pushes it.
    void BuildElement(const DorvClassType& type, const DorvXmlAttributes& attributes);
    // The object an element of a substitution table would be built under.
    DorvObjectClass* StackTop() const { return p_stack[static_cast<size_t>(p_stackIndex)]; }

private:
    void StartRoot(const QString& name, const DorvXmlAttributes& attributes);
    void UpdateVersion();
    // Whether the version the renames see, or the one the steps see, is below `threshold`.
    static bool Below(const std::optional<int32_t>& version, int32_t threshold)
    {
        return version && *version < threshold;
    }
    void StepProgress();

    std::optional<int32_t> renameVersion_;
    std::optional<int32_t> stepVersion_;
    bool versionStated_ = false;
    DorvUnstatedVersion unstatedVersion_ = uv_Oldest;
    std::vector<int> skippedAt_; // the stack depth at each open skipped element
    // Per stack depth: how many counted elements the object there has had so far, so that a view's pens
    // or a span's cutting planes are told apart by their order under it.
    std::vector<int> counts_;
    std::vector<DorvReaderTables> tables_;
};

// -------------------- The readers --------------------

// Every job file when a saved job is checked, and the base of the modules' readers. Files older than
// 3017 recorded a member's location with its mark: the reader keeps the mark names and locations
// (DorvRecordMarkAttribute) for the step that places the members in model groups (DorvAssignModelGroups).
class DorvReadBaseModelClass : public DorvReadVersionedClass
{
public:
    DorvReadBaseModelClass(DorvObjectClass* readerObject, DorvObjectClass* parent);

    // nullptr until the first entry.
    const QStringList* GetListMarkNames() const { return p_ListMarkNames.get(); }
    const QStringList* GetListMarkLocations() const { return p_ListMarkLocations.get(); }

private:
    friend void DorvRecordMarkAttribute(const DorvObjectClass&, const QString&, const QString&,
                                        DorvReadVersionedClass&);
    friend void DorvAssignModelGroups(DorvObjectClass&, DorvReadVersionedClass&);

    std::unique_ptr<QStringList> p_ListMarkNames;
    std::unique_ptr<QStringList> p_ListMarkLocations;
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
// element is built as that catalogue's class (the material subsystem registers the root substitutions).
class DorvReadMaterialModelClass : public DorvReadVersionedClass
{
public:
    DorvReadMaterialModelClass(DorvObjectClass* readerObject, DorvObjectClass* parent);
};

// The settings file and the change markers. They are written without a version (see
// uv_CurrentNamesRenamed); a caller that knows a file is of an old release may set uv_Oldest.
class DorvReadCommonModelClass : public DorvReadVersionedClass
{
public:
    DorvReadCommonModelClass(DorvObjectClass* readerObject, DorvObjectClass* parent);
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
