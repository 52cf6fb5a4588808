#include "common/core/module_readers.h"

#include "common/core/base_model.h"
#include "common/core/class_registry.h"
#include "common/core/object.h"
#include "common/core/progress.h"
#include "common/core/xml_values.h"

#include <array>
#include <cmath>

namespace {

// -------------------- The tables of the core's own classes --------------------

// Notes and descriptions of the oldest files kept their line breaks as "@&".
constexpr std::array<DorvAttributeRename, 1> CommonDataRenames{{
    {3002, "DorvCommonDataClass", "Description", nullptr, {}, &DorvUnescapeOldLineBreaks},
}};

// Before 3002 the common-data classes carried the "Comp" of the member-design module in their names.
constexpr std::array<DorvElementSubstitution, 2> CommonDataElements{{
    {3002, "DorvCompNotesClass", er_Build, "DorvNotesClass"},
    {3002, "DorvCompDescriptionClass", er_Build, "DorvDescriptionClass"},
}};

constexpr DorvReaderTables CommonDataTables{.renames = CommonDataRenames, .elements = CommonDataElements};

// The locations of the oldest member files, as the model group each names.
constexpr std::array<DorvValueRename, 5> MarkLocations{{
    {"lt_Roof", "Roof"},
    {"lt_Wall", "Wall"},
    {"lt_Lintel", "Lintel"},
    {"lt_Floor", "Floor"},
    {"lt_Special", "Special"},
}};

// -------------------- The tables the subsystems registered --------------------

constexpr size_t ModuleReaderCount = mr_Common + 1;

std::array<std::vector<DorvReaderTables>, ModuleReaderCount>& RegisteredTables()
{
    static std::array<std::vector<DorvReaderTables>, ModuleReaderCount> registered;
    return registered;
}

bool SameTables(const DorvReaderTables& a, const DorvReaderTables& b)
{
    return a.renames.data() == b.renames.data() && a.elements.data() == b.elements.data() &&
           a.roots.data() == b.roots.data() && a.steps.data() == b.steps.data() &&
           a.attributeHooks.data() == b.attributeHooks.data();
}

bool IsOf(const DorvObjectClass& object, const char* className)
{
    return DorvObjectIsOfClass(object, QLatin1StringView(className));
}

DorvReadBaseModelClass* BaseReader(DorvReadVersionedClass& reader)
{
    return dynamic_cast<DorvReadBaseModelClass*>(&reader);
}

// Whether the root's attributes state a data version.
bool StatesVersion(const DorvXmlAttributes& attributes)
{
    for (int i = 0; i < attributes.count(); ++i) {
        const QString& name = attributes.name(i);
        if (SameXmlName(name, QLatin1StringView("VersionNumber")) ||
            SameXmlName(name, QLatin1StringView("MVersionNumber"))) {
            return true;
        }
    }
    return false;
}

} // namespace

void DorvRegisterReaderTables(DorvModuleReader reader, const DorvReaderTables& tables)
{
    std::vector<DorvReaderTables>& registered = RegisteredTables().at(reader);
    for (const DorvReaderTables& known : registered) {
        if (SameTables(known, tables)) {
            return;
        }
    }
    registered.push_back(tables);
}

// -------------------- Generic operations --------------------

void DorvRecordMarkAttribute(const DorvObjectClass& /*object*/, const QString& name, const QString& value,
                             DorvReadVersionedClass& reader)
{
    DorvReadBaseModelClass* base = BaseReader(reader);
    if (!base) {
        return;
    }
    if (SameXmlName(name, QLatin1StringView("Name"))) {
        if (!base->p_ListMarkNames) {
            base->p_ListMarkNames = std::make_unique<QStringList>();
        }
        base->p_ListMarkNames->append(XmlToText(value, DorvObjectSaveDataType::NameLength));
        return;
    }
    if (!SameXmlName(name, QLatin1StringView("LocationType"))) {
        return;
    }
    for (const DorvValueRename& location : MarkLocations) {
        if (value.compare(QLatin1StringView(location.from), Qt::CaseInsensitive) == 0) {
            if (!base->p_ListMarkLocations) {
                base->p_ListMarkLocations = std::make_unique<QStringList>();
            }
            base->p_ListMarkLocations->append(QString::fromLatin1(location.to));
            return;
        }
    }
}

namespace {

void AssignToGroups(DorvModelGroupAssignment& collection, const QStringList& names,
                    const QStringList& locations)
{
    if (names.isEmpty() || names.size() != locations.size()) {
        return;
    }
    if (collection.GetnumberOfModelGroups() == 0) {
        collection.SetModelGroupDefaults();
    }
    for (qsizetype i = 0; i < names.size(); ++i) {
        DorvObjectClass* member = collection.GetMemberByName(names.at(i));
        if (!member) {
            continue;
        }
        DorvObjectClass* group = collection.GetModelGroupByName(locations.at(i));
        if (!group && collection.GetnumberOfModelGroups() > 0) {
            group = collection.GetModelGroup(1);
        }
        if (group) {
            collection.SetMemberModelGroupName(*member, group->Getname());
        }
    }
}

} // namespace

void DorvAssignModelGroups(DorvObjectClass& object, DorvReadVersionedClass& reader)
{
    DorvReadBaseModelClass* base = BaseReader(reader);
    if (!base) {
        return;
    }
    auto* collection = dynamic_cast<DorvModelGroupAssignment*>(&object);
    if (collection && base->p_ListMarkNames && base->p_ListMarkLocations) {
        AssignToGroups(*collection, *base->p_ListMarkNames, *base->p_ListMarkLocations);
    }
    if (base->p_ListMarkNames) {
        base->p_ListMarkNames->clear();
    }
    if (base->p_ListMarkLocations) {
        base->p_ListMarkLocations->clear();
    }
}

// ---------------------------------------------------------------------------------------------------

DorvReadVersionedClass::DorvReadVersionedClass(DorvObjectClass* readerObject, DorvObjectClass* parent)
    : DorvReadObjectClass(readerObject, parent)
{}

void DorvReadVersionedClass::AddRegisteredTables(DorvModuleReader reader)
{
    for (const DorvReaderTables& tables : RegisteredTables().at(reader)) {
        AddTables(tables);
    }
}

void DorvReadVersionedClass::UpdateVersion()
{
    if (!p_topObject) {
        renameVersion_.reset();
        stepVersion_.reset();
        return;
    }
    if (!versionStated_) {
        renameVersion_ = 0;
        stepVersion_ = unstatedVersion_ == uv_Oldest ? 0 : CurrentDataVersion;
        return;
    }
    const auto* model = dynamic_cast<const DorvBaseModelClass*>(p_topObject);
    renameVersion_ = model ? model->GetversionNumber() : 0;
    stepVersion_ = renameVersion_;
}

void DorvReadVersionedClass::StartRoot(const QString& name, const DorvXmlAttributes& attributes)
{
    // The root's own element and attributes: its version is not known yet.
    renameVersion_.reset();
    stepVersion_.reset();
    versionStated_ = StatesVersion(attributes);
    const DorvObjectClass* readerObject = this->readerObject();
    for (const DorvReaderTables& tables : tables_) {
        for (const DorvRootSubstitution& row : tables.roots) {
            if (!readerObject || !SameXmlName(name, QLatin1StringView(row.element)) ||
                !IsOf(*readerObject, row.readerObjectClass)) {
                continue;
            }
            if (const DorvClassType* type =
                    DorvObjectClass::GetClassReferenceByName(readerObject->ClassName())) {
                BuildElement(*type, attributes);
                UpdateVersion();
                return;
            }
        }
    }
    DorvReadObjectClass::OnStartElement(name, attributes);
    UpdateVersion();
}

void DorvReadVersionedClass::OnStartElement(const QString& name, const DorvXmlAttributes& attributes)
{
    const int depth = p_stackIndex;
    if (static_cast<size_t>(depth) + 1 >= counts_.size()) {
        counts_.resize(static_cast<size_t>(depth) + 2, 0);
    }
    if (depth == 0) {
        StartRoot(name, attributes);
    } else {
        DorvElementAction action{};
        if (renameVersion_) {
            int& count = counts_[static_cast<size_t>(depth)];
            for (const DorvReaderTables& tables : tables_) {
                action = DorvFindElementAction(tables.elements, *renameVersion_, name, StackTop(), count);
                if (action.kind != DorvElementAction::ea_Inherited || action.counted) {
                    break;
                }
            }
            if (action.counted) {
                ++count;
            }
        }
        switch (action.kind) {
        case DorvElementAction::ea_Skip:
            FCurrentObject = nullptr;
            skippedAt_.push_back(p_stackIndex);
            return;
        case DorvElementAction::ea_Build:
            BuildElement(*action.type, attributes);
            break;
        case DorvElementAction::ea_Inherited:
            DorvReadObjectClass::OnStartElement(name, attributes);
            break;
        }
    }
    if (p_stackIndex > depth) {
        counts_[static_cast<size_t>(p_stackIndex)] = 0; // the new object has had no counted element yet
    }
}

void DorvReadVersionedClass::BuildElement(const DorvClassType& type, const DorvXmlAttributes& attributes)
{
    std::unique_ptr<DorvObjectClass> object = type.create(StackTop());
    DorvObjectClass* raw = object.get();
    // Pushed first, so that the reader frees it when reading its attributes fails.
    PushObject(object.release());
    FCurrentObject = raw;
    ReadAttributes(raw, attributes);
}

void DorvReadVersionedClass::OnEndElement(const QString& name)
{
    if (!skippedAt_.empty() && skippedAt_.back() == p_stackIndex) {
        skippedAt_.pop_back();
        FCurrentObject = nullptr;
        return;
    }
    DorvReadObjectClass::OnEndElement(name);
    StepProgress();
}

void DorvReadVersionedClass::StepProgress()
{
    DorvProgressClass* reporter = progress();
    const qint64 position = GetCurrentPosition();
    if (!reporter || GetstreamSize() <= 0 || position < 0) {
        return;
    }
    const auto percent =
        static_cast<int32_t>(std::lround(static_cast<double>(position) / GetstreamSize() * 100));
    if (percent == reporter->GetPosition()) {
        return;
    }
    reporter->SetPosition(percent);
    reporter->Update();
}

std::pair<QString, QString>
DorvReadVersionedClass::TranslateAttribute(DorvObjectClass* object, const QString& name, const QString& value)
{
    auto translated = DorvReadObjectClass::TranslateAttribute(object, name, value);
    if (!renameVersion_ || !object) {
        return translated;
    }
    for (const DorvReaderTables& tables : tables_) {
        for (const DorvAttributeHook& hook : tables.attributeHooks) {
            if (Below(renameVersion_, hook.olderThan) && IsOf(*object, hook.className)) {
                hook.operation(*object, name, value, *this);
            }
        }
    }
    for (const DorvReaderTables& tables : tables_) {
        translated = DorvTranslateAttribute(tables.renames, *renameVersion_, *object,
                                            std::move(translated.first), std::move(translated.second));
    }
    return translated;
}

void DorvReadVersionedClass::DoOnObjectRead(DorvObjectClass* object)
{
    DorvReadObjectClass::DoOnObjectRead(object);
    if (!object) {
        return;
    }
    for (const DorvReaderTables& tables : tables_) {
        for (const DorvUpgradeStep& step : tables.steps) {
            if (Below(stepVersion_, step.olderThan) && IsOf(*object, step.className)) {
                step.operation(*object, *this);
            }
        }
    }
}

// -------------------- The readers --------------------

DorvReadBaseModelClass::DorvReadBaseModelClass(DorvObjectClass* readerObject, DorvObjectClass* parent)
    : DorvReadVersionedClass(readerObject, parent)
{
    AddTables(CommonDataTables);
    AddRegisteredTables(mr_BaseModel);
}

DorvReadModelClass::DorvReadModelClass(DorvObjectClass* readerObject, DorvObjectClass* parent)
    : DorvReadVersionedClass(readerObject, parent)
{
    AddRegisteredTables(mr_Model);
}

DorvReadMaterialModelClass::DorvReadMaterialModelClass(DorvObjectClass* readerObject, DorvObjectClass* parent)
    : DorvReadVersionedClass(readerObject, parent)
{
    AddRegisteredTables(mr_Material);
}

DorvReadCommonModelClass::DorvReadCommonModelClass(DorvObjectClass* readerObject, DorvObjectClass* parent)
    : DorvReadVersionedClass(readerObject, parent)
{
    AddTables(CommonDataTables);
    AddRegisteredTables(mr_Common);
    SetunstatedVersion(uv_CurrentNamesRenamed);
}
