#include "common/job/common_data.h"

#include "common/core/file_helpers.h"
#include "common/core/natural_sort.h"
#include "common/core/progress.h"
#include "common/core/text_helpers.h"
#include "common/core/xml_writer.h"
#include "platform/legacy_ini.h"

#include <QFileInfo>

#include <algorithm>
#include <array>

DorvCommonDataCollectionClass::~DorvCommonDataCollectionClass() = default;

const DorvOwnedParts<DorvCommonDataCollectionClass>& DorvCommonDataCollectionClass::Parts()
{
    // Members are loaded from the default-model files: neither snapshots nor files hold them.
    static constexpr DorvOwnedPart<DorvCommonDataCollectionClass> parts[] = {
        DorvOwnedItems<&DorvCommonDataCollectionClass::groups_>("modelGroups", dow_Always),
        DorvOwnedItems<&DorvCommonDataCollectionClass::notes_>("notes", dow_Always),
        DorvOwnedItems<&DorvCommonDataCollectionClass::descriptions_>("descriptions", dow_Always),
    };
    static constexpr DorvOwnedParts<DorvCommonDataCollectionClass> table(parts, dpl_AfterBase, doc_Uncounted);
    return table;
}

void DorvCommonDataCollectionClass::CreateLists()
{
    Declared::CreateLists();
    members_ = std::make_unique<DorvMemberListClass>(this);
    groups_ = std::make_unique<DorvMemberModelGroupListClass>(this);
    notes_ = std::make_unique<DorvNotesListClass>(this);
    descriptions_ = std::make_unique<DorvDescriptionListClass>(this);
}

void DorvCommonDataCollectionClass::ClearLists()
{
    Declared::ClearLists();
    groups_->Clear();
    notes_->Clear();
    descriptions_->Clear();
}

// -------------------- Items --------------------

namespace {

template <class List>
int CountToImport(const List& list)
{
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const auto* item) { return item->Getimport(); }));
}

} // namespace

int DorvCommonDataCollectionClass::GetnumberOfNotesesToImport() const
{
    return CountToImport(*notes_);
}

int DorvCommonDataCollectionClass::GetnumberOfDescriptionsToImport() const
{
    return CountToImport(*descriptions_);
}

DorvNotesClass* DorvCommonDataCollectionClass::CreateAndAddNote()
{
    SetModified();
    return DorvAddCreated<DorvNotesClass>(this, *notes_, false);
}

DorvDescriptionClass* DorvCommonDataCollectionClass::CreateAndAddDescription()
{
    SetModified();
    return DorvAddCreated<DorvDescriptionClass>(this, *descriptions_, false);
}

std::unique_ptr<DorvMemberClass> DorvCommonDataCollectionClass::CreateMember()
{
    return DorvCreate<DorvMemberClass>(this);
}

DorvMemberClass* DorvCommonDataCollectionClass::CreateAndAddMember()
{
    std::unique_ptr<DorvMemberClass> member = CreateMember();
    DorvMemberClass* added = member.get();
    added->Setnumber(members_->Add(std::move(member)));
    return added;
}

void DorvCommonDataCollectionClass::RemoveNote(DorvNotesClass* note)
{
    notes_->Remove(note);
    SetModified();
}

void DorvCommonDataCollectionClass::RemoveDescription(DorvDescriptionClass* description)
{
    descriptions_->Remove(description);
    SetModified();
}

void DorvCommonDataCollectionClass::RemoveMember(DorvMemberClass* member)
{
    members_->Remove(member);
    SetModified();
}

void DorvCommonDataCollectionClass::ClearMemberList()
{
    members_->Clear();
}

DorvMemberModelGroupClass* DorvCommonDataCollectionClass::CreateAndAddModelGroup()
{
    DorvMemberModelGroupClass* added = DorvAddCreated<DorvMemberModelGroupClass>(this, *groups_, true);
    SetModified();
    return added;
}

void DorvCommonDataCollectionClass::SetModelGroupDefaults()
{
    CreateAndAddModelGroup()->Setname(QStringLiteral("Group"));
}

void DorvCommonDataCollectionClass::SetMemberModelGroupName(DorvObjectClass& member, const QString& groupName)
{
    if (auto* target = dynamic_cast<DorvMemberClass*>(&member)) {
        target->SetmodelGroupName(groupName);
    }
}

void DorvCommonDataCollectionClass::ResetImportFlag()
{
    for (DorvMemberClass* member : *members_) {
        member->Setimport(true);
    }
    for (DorvNotesClass* note : *notes_) {
        note->Setimport(true);
    }
    for (DorvDescriptionClass* description : *descriptions_) {
        description->Setimport(true);
    }
}

// -------------------- Lookups --------------------

namespace {

// The first item of `list` whose key equals `key` exactly.
template <class List, class Key>
auto FirstWithKey(const List& list, const QString& key, Key&& keyOf) -> decltype(list.GetItem(1))
{
    for (auto* item : list) {
        if (keyOf(*item) == key) {
            return item;
        }
    }
    return nullptr;
}

bool DescriptionTaken(const DorvDescriptionListClass& list, const QString& text,
                      const DorvDescriptionClass* except)
{
    return std::any_of(list.begin(), list.end(), [&](const DorvDescriptionClass* description) {
        return description != except && SameTextIgnoringAsciiCase(description->Getdescription(), text);
    });
}

} // namespace

DorvNotesClass* DorvCommonDataCollectionClass::GetNoteByName(const QString& name) const
{
    return FirstWithKey(*notes_, name, [](const DorvNotesClass& note) { return note.Getname(); });
}

DorvMemberClass* DorvCommonDataCollectionClass::GetMemberByName(const QString& name) const
{
    return FirstWithKey(*members_, name, [](const DorvMemberClass& member) { return member.Getname(); });
}

DorvMemberModelGroupClass* DorvCommonDataCollectionClass::GetModelGroupByName(const QString& name) const
{
    return FirstWithKey(*groups_, name,
                        [](const DorvMemberModelGroupClass& group) { return group.Getname(); });
}

DorvDescriptionClass* DorvCommonDataCollectionClass::GetDescriptionByDescriptin(const QString& text) const
{
    return FirstWithKey(*descriptions_, text,
                        [](const DorvDescriptionClass& description) { return description.Getdescription(); });
}

bool DorvCommonDataCollectionClass::NoteNameAlreadyExists(const QString& name) const
{
    return std::any_of(notes_->begin(), notes_->end(), [&](const DorvNotesClass* note) {
        return SameTextIgnoringAsciiCase(note->Getname(), name);
    });
}

bool DorvCommonDataCollectionClass::DescriptionDescriptionAlreadyExists(
    const QString& text, const DorvDescriptionClass* description) const
{
    return DescriptionTaken(*descriptions_, text, description);
}

QString DorvCommonDataCollectionClass::GetNextDescriptionName(const QString& text) const
{
    for (int number = 1;; ++number) {
        const QString candidate = text + u' ' + QString::number(number);
        if (!DescriptionTaken(*descriptions_, candidate, nullptr)) {
            return candidate;
        }
    }
}

DorvMemberModelClass* DorvCommonDataCollectionClass::GetMemberModelByName(const QString& name) const
{
    for (const DorvMemberModelGroupClass* group : *groups_) {
        if (DorvMemberModelClass* model = group->GetMemberModelByName(name)) {
            return model;
        }
    }
    return nullptr;
}

bool DorvCommonDataCollectionClass::MemberModelNameAlreadyExists(const QString& name,
                                                                 const DorvMemberModelClass* model) const
{
    return std::any_of(groups_->begin(), groups_->end(), [&](const DorvMemberModelGroupClass* group) {
        return group->MemberModelNameAlreadyExists(name, model);
    });
}

// -------------------- Sorting --------------------

namespace {

// Sorts by a text key in natural order: index 0 ascending, 1 descending, any other leaves the list.
// Items compare equal only when their keys are the same exactly.
template <class Item>
void SortByText(DorvOwnedListBase& list, int index, QString (Item::*key)() const)
{
    if (index != 0 && index != 1) {
        return;
    }
    const bool descending = index == 1;
    list.Sort([&](const DorvObjectClass* left, const DorvObjectClass* right) {
        const QString a = (static_cast<const Item&>(*left).*key)();
        const QString b = (static_cast<const Item&>(*right).*key)();
        if (a == b) {
            return false;
        }
        return descending ? MarkNameGreater(a, b) : MarkNameGreater(b, a);
    });
}

} // namespace

void DorvCommonDataCollectionClass::SortNoteses(int index)
{
    SortByText<DorvObjectClass>(*notes_, index, &DorvObjectClass::Getname);
}

void DorvCommonDataCollectionClass::SortDescriptions(int index)
{
    SortByText<DorvCommonDataClass>(*descriptions_, index, &DorvCommonDataClass::Getdescription);
}

void DorvCommonDataCollectionClass::SortMemberModels(int index)
{
    DorvSortGroupsMemberModels(*groups_, index);
}

// -------------------- Loading and upgrading --------------------

namespace {

// A folder that is there and neither it nor a folder above it is read-only.
bool IsWritableFolder(const QString& folder)
{
    return QFileInfo(folder).isDir() && !IsDirectoryReadOnly(folder);
}

} // namespace

void DorvCommonDataCollectionClass::LoadFromFile(const QString& databasePath, DorvProgressClass* progress,
                                                 bool /*zip*/, const DorvSystemDataClass* /*systemData*/)
{
    const QString fileName = FindFileIgnoringCase(databasePath, QString::fromLatin1(LegacyNoteFileName));
    if (fileName.isEmpty()) {
        return;
    }
    const TDrvIniFile file(fileName);
    const QStringList names = file.ReadSection(QStringLiteral("Names"));
    StartProgress(progress, QStringLiteral("Loading notes data"), 0, static_cast<int32_t>(names.size()));
    int32_t position = 0;
    for (const QString& name : names) {
        // The text is kept in numbered parts, joined as they are, up to the first part that is blank or
        // until the note holds all it can keep.
        QString text;
        for (int part = 1; text.size() < DorvCommonSaveDataType::DescriptionLength; ++part) {
            const QString value = file.ReadString(name, QString::number(part), QString());
            if (value.trimmed().isEmpty()) {
                break;
            }
            text += value;
        }
        DorvNotesClass* note = CreateAndAddNote();
        note->Setname(name);
        note->Setdescription(text);
        StepProgress(progress, ++position);
    }
    const QStringList descriptions = file.ReadSection(QStringLiteral("Descriptions"));
    StartProgress(progress, QStringLiteral("Loading description data"), 0,
                  static_cast<int32_t>(descriptions.size()));
    position = 0;
    for (const QString& text : descriptions) {
        CreateAndAddDescription()->Setdescription(text);
        StepProgress(progress, ++position);
    }
}

void DorvCommonDataCollectionClass::FixUpAfterLoading(const QString& databasePath,
                                                      DorvProgressClass* progress, bool autoSave,
                                                      const DorvSystemDataClass* systemData)
{
    if (GetversionNumber() >= MemberModelsVersion) {
        return;
    }
    UpdateToVersion30(systemData, progress);
    ClearMemberList();
    if (autoSave && IsWritableFolder(databasePath)) {
        SaveToDatabaseFolder(databasePath, progress);
    }
}

bool DorvCommonDataCollectionClass::SaveToDatabaseFolder(const QString& databasePath,
                                                         DorvProgressClass* progress)
{
    const QString fileName = GetdataExtensionXML();
    if (fileName.isEmpty()) {
        return false;
    }
    return DorvSaveModelFile(*this, FindPathIgnoringCase(databasePath, fileName), progress);
}

int DorvCommonDataCollectionClass::ConvertMembersToMemberModels(
    const QString& modelFolder, const QString& extension,
    const std::function<bool(DorvMemberClass&, const QString&)>& writeMemberFile, DorvProgressClass* progress)
{
    StartProgress(progress, QStringLiteral("Update member model groups data"), 0, members_->count());
    int converted = 0;
    int32_t position = 0;
    for (DorvMemberClass* member : *members_) {
        DorvMemberModelGroupClass* group = GetModelGroupByName(member->GetmodelGroupName());
        const QString modelName = MakeSafeFileName(member->Getname());
        const QString file = group ? DorvMemberModelFilePath(modelFolder, modelName, extension) : QString();
        if (!file.isEmpty() && writeMemberFile(*member, file)) {
            DorvMemberModelClass* model = group->CreateAndAddMemberModel();
            model->Setname(modelName);
            model->Setdescription(member->Getdescription());
            model->Setnote(member->Getnote());
            ++converted;
        }
        StepProgress(progress, ++position);
    }
    return converted;
}

// -------------------- Persistence --------------------

void DorvCommonDataCollectionClass::SaveXMLAttributes(DorvXmlAttributes& attributes)
{
    Declared::SaveXMLAttributes(attributes);
    AddVersionNumber(attributes);
}

void DorvCommonDataCollectionClass::SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress)
{
    DorvSaveItemsToXML(*groups_, writer, progress, QStringLiteral("Saving model groups data"));
    DorvSaveItemsToXML(*notes_, writer, progress, QStringLiteral("Saving notes data"));
    DorvSaveItemsToXML(*descriptions_, writer, progress, QStringLiteral("Saving descriptions data"));
    // Past this level, whose parts would write the lists again without their captions.
    DorvBaseModelClass::SaveXMLObjects(writer, progress);
}

void DorvCommonDataCollectionClass::RestoreObject(std::unique_ptr<DorvObjectClass> object)
{
    if (!members_->TakeIfOfClass(object)) {
        Declared::RestoreObject(std::move(object));
    }
}

void DorvCommonDataCollectionClass::RenumberComponents()
{
    Declared::RenumberComponents();
    members_->RenumberItems();
    for (DorvMemberClass* member : *members_) {
        member->RenumberComponents();
    }
    groups_->RenumberItems();
    notes_->RenumberItems();
    descriptions_->RenumberItems();
}

void DorvCommonDataCollectionClass::FixUp()
{
    Declared::FixUp();
    for (DorvMemberClass* member : *members_) {
        member->FixUp();
    }
    if (groups_->isEmpty()) {
        SetModelGroupDefaults();
    }
}

void DorvCommonDataCollectionClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    Declared::PastePropertiesTo(target, copyName);
    auto* collection = dynamic_cast<DorvCommonDataCollectionClass*>(&target);
    if (!collection) {
        return;
    }
    for (DorvMemberModelGroupClass* group : *groups_) {
        group->PastePropertiesTo(*collection->CreateAndAddModelGroup(), true);
    }
    for (DorvNotesClass* note : *notes_) {
        note->PastePropertiesTo(*collection->CreateAndAddNote(), true);
    }
    for (DorvDescriptionClass* description : *descriptions_) {
        description->PastePropertiesTo(*collection->CreateAndAddDescription(), true);
    }
}

void DorvCommonDataCollectionClass::SetSelectedState(bool state)
{
    Declared::SetSelectedState(state);
    for (DorvMemberModelGroupClass* group : *groups_) {
        group->SetSelectedState(state);
    }
}

// -------------------- Loading from the database folder --------------------

void DorvLoadCommonData(std::unique_ptr<DorvCommonDataCollectionClass>& collection,
                        const QString& databasePath, const QStringList& fileNames,
                        const DorvReaderFactory& readerFactory, bool autoSave, bool zip,
                        const DorvSystemDataClass* systemData, DorvProgressClass* progress)
{
    QString existing;
    for (const QString& name : fileNames) {
        const QString file = FindPathIgnoringCase(databasePath, name);
        if (QFileInfo(file).isFile()) {
            existing = file;
            break;
        }
    }
    if (!existing.isEmpty()) {
        collection = DorvReadDatabaseFile<DorvCommonDataCollectionClass>(existing, readerFactory, progress);
    } else {
        collection->LoadFromFile(databasePath, progress, zip, systemData);
        collection->RenumberComponents();
        if (autoSave && IsWritableFolder(databasePath)) {
            collection->SaveToDatabaseFolder(databasePath, progress);
        }
    }
    collection->SetDataPaths(databasePath, databasePath, collection->GetfileName());
    collection->FixUpAfterLoading(databasePath, progress, autoSave, systemData);
}

// -------------------- Registration --------------------

namespace {

// Before 3002 the collection carried the member-design module's "Comp" in its name.
constexpr std::array<DorvElementSubstitution, 1> commonDataElements{{
    {3002, "DorvCompCommonDataCollectionClass", er_Build, "DorvCommonDataCollectionClass"},
}};

// Before 3017 a member's model group was the location its mark carried: the reader keeps the marks'
// names and locations, and the collection places its members when its element ends.
constexpr std::array<DorvAttributeHook, 1> markLocationHooks{{
    {3017, "DorvMemberClass", &DorvRecordMarkAttribute},
}};
constexpr std::array<DorvUpgradeStep, 1> modelGroupSteps{{
    {3017, "DorvCommonDataCollectionClass", &DorvAssignModelGroups},
}};

} // namespace

void RegisterCommonDataCollectionClasses()
{
    DorvObjectClass::RegisterClass<DorvCommonDataCollectionClass>();
    DorvRegisterReaderTables(
        mr_BaseModel,
        {.elements = commonDataElements, .steps = modelGroupSteps, .attributeHooks = markLocationHooks});
}
