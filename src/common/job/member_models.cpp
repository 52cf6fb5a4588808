#include "common/job/member_models.h"

#include "common/core/file_helpers.h"
#include "common/core/file_open_error.h"
#include "common/core/natural_sort.h"
#include "common/core/progress.h"
#include "common/core/text_helpers.h"
#include "common/core/user_messages.h"
#include "common/core/xml_writer.h"
#include "common/job/common_data.h"
#include "common/job/member.h"
#include "common/settings/system_file_reading.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <functional>

// -------------------- Member model --------------------

namespace {

using R = DorvMemberModelSaveDataType;
using M = DorvMemberModelClass;

// The texts and the picture switch are written only away from their defaults and pasted through the
// setters; the import marks stay in memory.
// clang-format off
constexpr DorvFieldRow<R> memberModelFields[] = {
    {"Description", nullptr, dfr_File, dcr_Setter, DorvField<&R::Description, R::DescriptionLength>(), dww_NotDefault,
     DorvPasteBy<M, &M::Setdescription, &R::Description>()},
    {"Note", nullptr, dfr_File, dcr_Setter, DorvField<&R::Note, R::NoteLength>(DorvMultiLineTextField{}), dww_NotDefault,
     DorvPasteBy<M, &M::Setnote, &R::Note>()},
    {"MemberBitmap", nullptr, dfr_File, dcr_Setter, DorvField<&R::MemberBitmap, R::MemberBitmapLength>(), dww_NotDefault,
     DorvPasteBy<M, &M::SetmemberBitmap, &R::MemberBitmap>()},
    {"Import", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::Import>()},
    {"SaveBitmap", nullptr, dfr_File, dcr_Setter, DorvField<&R::SaveBitmap>(), dww_NotDefault,
     DorvPasteBy<M, &M::SetsaveBitmap, &R::SaveBitmap>()},
    {"SaveBitmapToJob", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::SaveBitmapToJob>()},
};
// clang-format on

} // namespace

const DorvFieldTable<R>& R::Fields()
{
    static const DorvFieldTable<R> table("DorvMemberModelClass", memberModelFields);
    return table;
}

void DorvMemberModelClass::Setdescription(const QString& description)
{
    StoreTextMarkingModified(*this, data_.Description, description, R::DescriptionLength);
}

void DorvMemberModelClass::Setnote(const QString& note)
{
    StoreTextMarkingModified(*this, data_.Note, note, R::NoteLength);
}

void DorvMemberModelClass::SetmemberBitmap(const QString& fileName)
{
    StoreTextMarkingModified(*this, data_.MemberBitmap, fileName, R::MemberBitmapLength);
}

void DorvMemberModelClass::SetsaveBitmap(bool saveBitmap)
{
    if (saveBitmap != data_.SaveBitmap) {
        data_.SaveBitmap = saveBitmap;
        SetModified();
    }
}

// -------------------- Shared operations of the model trees --------------------

namespace {

// A group of `list` other than `except` called `name`, case ignored.
bool GroupNameTaken(const DorvMemberModelGroupListClass& list, const QString& name,
                    const DorvMemberModelGroupClass* except)
{
    return std::any_of(list.begin(), list.end(), [&](const DorvMemberModelGroupClass* group) {
        return group != except && SameTextIgnoringAsciiCase(group->Getname(), name);
    });
}

QString NextGroupName(const DorvMemberModelGroupListClass& list, const QString& name)
{
    for (int number = 1;; ++number) {
        const QString candidate = name + QString::number(number);
        if (!GroupNameTaken(list, candidate, nullptr)) {
            return candidate;
        }
    }
}

template <class F>
int SumOverGroups(const DorvMemberModelGroupListClass& list, F&& count)
{
    int sum = 0;
    for (const DorvMemberModelGroupClass* group : list) {
        sum += count(*group);
    }
    return sum;
}

int DeepestGroup(const DorvMemberModelGroupListClass& list)
{
    int deepest = 0;
    for (const DorvMemberModelGroupClass* group : list) {
        deepest = std::max(deepest, group->GetdownLevel());
    }
    return deepest;
}

// The sort keys of the member models by sort index: the key, and whether the order is descending.
enum ModelSortKey
{
    msk_Name,
    msk_NameAndDescription,
    msk_Description,
    msk_GenericIndex
};

struct ModelSortOrder
{
    int index;
    ModelSortKey key;
    bool descending;
};

constexpr ModelSortOrder modelSortOrders[] = {
    {0, msk_Name, false},
    {11, msk_Name, false},
    {1, msk_Name, true},
    {21, msk_Name, true},
    {12, msk_NameAndDescription, false},
    {22, msk_NameAndDescription, true},
    {13, msk_Description, false},
    {23, msk_Description, true},
    {14, msk_GenericIndex, false},
    {24, msk_GenericIndex, true},
};

QString TextKey(const DorvMemberModelClass& model, ModelSortKey key)
{
    switch (key) {
    case msk_Name:
        return model.Getname();
    case msk_NameAndDescription:
        return model.Getname() + QStringLiteral(", ") + model.Getdescription();
    case msk_Description:
    case msk_GenericIndex:
        break;
    }
    return model.Getdescription();
}

// Natural order of two texts; equal only when they are the same exactly.
bool TextBefore(const QString& a, const QString& b, bool descending)
{
    if (a == b) {
        return false;
    }
    return descending ? MarkNameGreater(a, b) : MarkNameGreater(b, a);
}

void SortModels(DorvMemberModelListClass& models, const ModelSortOrder& order)
{
    models.Sort([&](const DorvObjectClass* left, const DorvObjectClass* right) {
        const auto& a = static_cast<const DorvMemberModelClass&>(*left);
        const auto& b = static_cast<const DorvMemberModelClass&>(*right);
        if (order.key == msk_GenericIndex) {
            return order.descending ? a.GetgenericIndex() > b.GetgenericIndex()
                                    : a.GetgenericIndex() < b.GetgenericIndex();
        }
        return TextBefore(TextKey(a, order.key), TextKey(b, order.key), order.descending);
    });
}

const ModelSortOrder* FindModelSortOrder(int index)
{
    const auto* found = std::find_if(std::begin(modelSortOrders), std::end(modelSortOrders),
                                     [index](const ModelSortOrder& order) { return order.index == index; });
    return found == std::end(modelSortOrders) ? nullptr : found;
}

} // namespace

DorvMemberModelClass* DorvFindMemberModel(const DorvMemberModelGroupListClass& groups, const QString& name)
{
    for (const DorvMemberModelGroupClass* group : groups) {
        if (DorvMemberModelClass* model = group->GetMemberModelByName(name)) {
            return model;
        }
    }
    return nullptr;
}

bool DorvMemberModelNameTaken(const DorvMemberModelGroupListClass& groups, const QString& name,
                              const DorvMemberModelClass* except)
{
    return std::any_of(groups.begin(), groups.end(), [&](const DorvMemberModelGroupClass* group) {
        return group->MemberModelNameAlreadyExists(name, except);
    });
}

void DorvSortGroupsMemberModels(const DorvMemberModelGroupListClass& groups, int index)
{
    for (DorvMemberModelGroupClass* group : groups) {
        group->SortMemberModels(index);
    }
}

void DorvSortModelGroups(DorvMemberModelGroupListClass& list, int index)
{
    if (index == 0 || index == 1) {
        const bool descending = index == 1;
        list.Sort([descending](const DorvObjectClass* a, const DorvObjectClass* b) {
            return TextBefore(a->Getname(), b->Getname(), descending);
        });
    }
    for (DorvMemberModelGroupClass* group : list) {
        group->SortModelGroups(index);
    }
}

void DorvMoveModelGroup(DorvMemberModelGroupListClass& list, const DorvMemberModelGroupClass* group,
                        bool moveUp)
{
    const int position = list.IndexOf(group);
    if (position < 0) {
        return;
    }
    const int neighbour = moveUp ? position - 1 : position + 1;
    if (neighbour >= 1 && neighbour <= list.count()) {
        list.Exchange(position, neighbour);
    }
}

void DorvSaveItemsToXML(const DorvOwnedListBase& items, DorvXmlDocumentWriter& writer,
                        DorvProgressClass* progress, const QString& caption)
{
    StartProgress(progress, caption, 0, items.count());
    int written = 0;
    for (DorvObjectClass* item : items) {
        item->SaveToXML(writer, QString(), progress);
        StepProgress(progress, ++written);
    }
}

// -------------------- Model group --------------------

DorvMemberModelGroupClass::~DorvMemberModelGroupClass() = default;

const DorvOwnedParts<DorvMemberModelGroupClass>& DorvMemberModelGroupClass::Parts()
{
    static constexpr DorvOwnedPart<DorvMemberModelGroupClass> parts[] = {
        DorvOwnedItems<&DorvMemberModelGroupClass::memberModels_>("memberModels", dow_Always),
        DorvOwnedItems<&DorvMemberModelGroupClass::groups_>("memberModelGroups", dow_Always),
    };
    static constexpr DorvOwnedParts<DorvMemberModelGroupClass> table(parts, dpl_AfterBase, doc_Uncounted);
    return table;
}

void DorvMemberModelGroupClass::CreateLists()
{
    Declared::CreateLists();
    memberModels_ = std::make_unique<DorvMemberModelListClass>(this);
    groups_ = std::make_unique<DorvMemberModelGroupListClass>(this);
}

void DorvMemberModelGroupClass::ClearLists()
{
    Declared::ClearLists();
    memberModels_->Clear();
}

int DorvMemberModelGroupClass::GetnumberOfMemberModelsToImport() const
{
    return static_cast<int>(
        std::count_if(memberModels_->begin(), memberModels_->end(),
                      [](const DorvMemberModelClass* model) { return model->Getimport(); }));
}

int DorvMemberModelGroupClass::GetnumberOfSelectedMemberModels() const
{
    const int own =
        static_cast<int>(std::count_if(memberModels_->begin(), memberModels_->end(),
                                       [](const DorvMemberModelClass* m) { return m->Getselected(); }));
    return own +
           SumOverGroups(*groups_, [](const auto& group) { return group.GetnumberOfSelectedMemberModels(); });
}

int DorvMemberModelGroupClass::GettotalOfMemberModels() const
{
    return memberModels_->count() +
           SumOverGroups(*groups_, [](const auto& group) { return group.GettotalOfMemberModels(); });
}

int DorvMemberModelGroupClass::GettotalOfMemberModelGroups() const
{
    return groups_->count() +
           SumOverGroups(*groups_, [](const auto& group) { return group.GettotalOfMemberModelGroups(); });
}

int DorvMemberModelGroupClass::GetdownLevel() const
{
    return groups_->isEmpty() ? 0 : 1 + DeepestGroup(*groups_);
}

DorvMemberModelClass* DorvMemberModelGroupClass::CreateAndAddMemberModel()
{
    return DorvAddCreated<DorvMemberModelClass>(this, *memberModels_, true);
}

DorvMemberModelGroupClass* DorvMemberModelGroupClass::CreateAndAddMemberModelGroup()
{
    return DorvAddCreated<DorvMemberModelGroupClass>(this, *groups_, true);
}

DorvMemberModelClass* DorvMemberModelGroupClass::GetMemberModelByName(const QString& name) const
{
    for (DorvMemberModelClass* model : *memberModels_) {
        if (SameTextIgnoringAsciiCase(model->Getname(), name)) {
            return model;
        }
    }
    return DorvFindMemberModel(*groups_, name);
}

bool DorvMemberModelGroupClass::MemberModelNameAlreadyExists(const QString& name,
                                                             const DorvMemberModelClass* model) const
{
    const bool own =
        std::any_of(memberModels_->begin(), memberModels_->end(), [&](const DorvMemberModelClass* m) {
            return m != model && SameTextIgnoringAsciiCase(m->Getname(), name);
        });
    return own || DorvMemberModelNameTaken(*groups_, name, model);
}

bool DorvMemberModelGroupClass::MemberModelGroupNameAlreadyExists(
    const QString& name, const DorvMemberModelGroupClass* group) const
{
    return GroupNameTaken(*groups_, name, group);
}

QString DorvMemberModelGroupClass::GetNextMemberModelGroupName(const QString& name) const
{
    return NextGroupName(*groups_, name);
}

void DorvMemberModelGroupClass::RemoveMemberModel(DorvMemberModelClass* model)
{
    memberModels_->Remove(model);
    SetModified();
}

void DorvMemberModelGroupClass::RemoveMemberModelGroup(DorvMemberModelGroupClass* group)
{
    groups_->Remove(group);
    SetModified();
}

void DorvMemberModelGroupClass::RemoveSelectedMemberModels()
{
    for (int i = memberModels_->count(); i >= 1; --i) {
        DorvMemberModelClass* model = memberModels_->GetItem(i);
        if (model->Getselected()) {
            RemoveMemberModel(model);
        }
    }
    for (DorvMemberModelGroupClass* group : *groups_) {
        group->RemoveSelectedMemberModels();
    }
}

void DorvMemberModelGroupClass::UpdateDeletedMemberModelsList(QStringList& list) const
{
    for (const DorvMemberModelClass* model : *memberModels_) {
        if (model->Getselected()) {
            list.append(model->Getname());
        }
    }
    for (const DorvMemberModelGroupClass* group : *groups_) {
        group->UpdateDeletedMemberModelsList(list);
    }
}

void DorvMemberModelGroupClass::MoveMemberModelGroup(DorvMemberModelGroupClass* group, bool moveUp)
{
    DorvMoveModelGroup(*groups_, group, moveUp);
    SetModified();
}

void DorvMemberModelGroupClass::MoveMemberModelGroup(bool moveUp)
{
    if (auto* owner = dynamic_cast<DorvMemberModelGroupClass*>(Getparent())) {
        owner->MoveMemberModelGroup(this, moveUp);
    } else if (auto* collection = dynamic_cast<DorvCommonModelCollectionClass*>(Getparent())) {
        collection->MoveMemberModelGroup(this, moveUp);
    }
}

namespace {

// The groups among which `group` sits: those of the group above it, else of its collection.
const DorvMemberModelGroupListClass* SiblingGroups(const DorvMemberModelGroupClass& group)
{
    if (const auto* owner = dynamic_cast<const DorvMemberModelGroupClass*>(group.Getparent())) {
        return &owner->GetmemberModelGroupList();
    }
    if (const auto* collection = dynamic_cast<const DorvCommonModelCollectionClass*>(group.Getparent())) {
        return &collection->GetmodelGroupList();
    }
    return nullptr;
}

} // namespace

bool DorvMemberModelGroupClass::GetcanMoveUp() const
{
    const DorvMemberModelGroupListClass* siblings = SiblingGroups(*this);
    return siblings && siblings->count() > 1 && siblings->IndexOf(this) > 1;
}

bool DorvMemberModelGroupClass::GetcanMoveDown() const
{
    const DorvMemberModelGroupListClass* siblings = SiblingGroups(*this);
    return siblings && siblings->count() > 1 && siblings->IndexOf(this) != siblings->count();
}

void DorvMemberModelGroupClass::PasteGroupPropertiesTo(DorvMemberModelGroupClass& target, bool copyName) const
{
    if (copyName) {
        target.Setname(Getname());
    }
    target.Setcolor(Getcolor());
    // The target takes the source's tree, not both.
    target.groups_->Clear();
    for (const DorvMemberModelGroupClass* group : *groups_) {
        group->PasteGroupPropertiesTo(*target.CreateAndAddMemberModelGroup(), true);
    }
}

void DorvMemberModelGroupClass::SortMemberModels(int index)
{
    if (const ModelSortOrder* order = FindModelSortOrder(index)) {
        SortModels(*memberModels_, *order);
    }
    for (DorvMemberModelGroupClass* group : *groups_) {
        group->SortMemberModels(index);
    }
}

void DorvMemberModelGroupClass::SortModelGroups(int index)
{
    DorvSortModelGroups(*groups_, index);
}

void DorvMemberModelGroupClass::SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress)
{
    DorvSaveItemsToXML(*memberModels_, writer, progress, QStringLiteral("Saving member model data"));
    DorvSaveItemsToXML(*groups_, writer, progress, QStringLiteral("Saving member model group data"));
    // Past this level, whose parts would write the lists again without their captions.
    DorvObjectClass::SaveXMLObjects(writer, progress);
}

void DorvMemberModelGroupClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    Declared::PastePropertiesTo(target, copyName);
    auto* group = dynamic_cast<DorvMemberModelGroupClass*>(&target);
    if (!group) {
        return;
    }
    for (DorvMemberModelClass* model : *memberModels_) {
        model->PastePropertiesTo(*group->CreateAndAddMemberModel(), true);
    }
    // The target's sub-groups outlive its ClearLists; it takes the source's tree, not both.
    group->groups_->Clear();
    for (DorvMemberModelGroupClass* subGroup : *groups_) {
        subGroup->PastePropertiesTo(*group->CreateAndAddMemberModelGroup(), true);
    }
}

void DorvMemberModelGroupClass::SetSelectedState(bool state)
{
    Declared::SetSelectedState(state);
    for (DorvMemberModelClass* model : *memberModels_) {
        model->SetSelectedState(state);
    }
    for (DorvMemberModelGroupClass* group : *groups_) {
        group->SetSelectedState(state);
    }
}

// -------------------- Model collection --------------------

DorvCommonModelCollectionClass::~DorvCommonModelCollectionClass() = default;

const DorvOwnedParts<DorvCommonModelCollectionClass>& DorvCommonModelCollectionClass::Parts()
{
    static constexpr DorvOwnedPart<DorvCommonModelCollectionClass> parts[] = {
        DorvOwnedItems<&DorvCommonModelCollectionClass::groups_>("modelGroups", dow_Always),
    };
    static constexpr DorvOwnedParts<DorvCommonModelCollectionClass> table(parts, dpl_AfterBase,
                                                                          doc_Uncounted);
    return table;
}

void DorvCommonModelCollectionClass::CreateLists()
{
    Declared::CreateLists();
    groups_ = std::make_unique<DorvMemberModelGroupListClass>(this);
}

void DorvCommonModelCollectionClass::ClearLists()
{
    Declared::ClearLists();
    groups_->Clear();
}

int DorvCommonModelCollectionClass::GetnumberOfSelectedMemberModels() const
{
    return SumOverGroups(*groups_, [](const auto& group) { return group.GetnumberOfSelectedMemberModels(); });
}

int DorvCommonModelCollectionClass::GettotalOfMemberModels() const
{
    return SumOverGroups(*groups_, [](const auto& group) { return group.GettotalOfMemberModels(); });
}

int DorvCommonModelCollectionClass::GettotalOfModelGroups() const
{
    return groups_->count() +
           SumOverGroups(*groups_, [](const auto& group) { return group.GettotalOfMemberModelGroups(); });
}

int DorvCommonModelCollectionClass::GetdownLevel() const
{
    return std::max(1, DeepestGroup(*groups_));
}

DorvMemberModelClass* DorvCommonModelCollectionClass::GetMemberModelByName(const QString& name) const
{
    return DorvFindMemberModel(*groups_, name);
}

bool DorvCommonModelCollectionClass::MemberModelNameAlreadyExists(const QString& name,
                                                                  const DorvMemberModelClass* model) const
{
    return DorvMemberModelNameTaken(*groups_, name, model);
}

bool DorvCommonModelCollectionClass::ModelGroupNameAlreadyExists(const QString& name,
                                                                 const DorvMemberModelGroupClass* group) const
{
    return GroupNameTaken(*groups_, name, group);
}

QString DorvCommonModelCollectionClass::GetNextModelGroupName(const QString& name) const
{
    return NextGroupName(*groups_, name);
}

void DorvCommonModelCollectionClass::RemoveModelGroup(DorvMemberModelGroupClass* group)
{
    groups_->Remove(group);
    SetModified();
}

void DorvCommonModelCollectionClass::MoveMemberModelGroup(DorvMemberModelGroupClass* group, bool moveUp)
{
    DorvMoveModelGroup(*groups_, group, moveUp);
    SetModified();
}

void DorvCommonModelCollectionClass::RemoveSelectedMemberModels()
{
    for (DorvMemberModelGroupClass* group : *groups_) {
        group->RemoveSelectedMemberModels();
    }
}

void DorvCommonModelCollectionClass::UpdateDeletedMemberModelsList(QStringList& list) const
{
    for (const DorvMemberModelGroupClass* group : *groups_) {
        group->UpdateDeletedMemberModelsList(list);
    }
}

void DorvCommonModelCollectionClass::SortMemberModels(int index)
{
    DorvSortGroupsMemberModels(*groups_, index);
}

void DorvCommonModelCollectionClass::SortModelGroups(int index)
{
    DorvSortModelGroups(*groups_, index);
}

DorvMemberModelGroupClass* DorvCommonModelCollectionClass::CreateAndAddModelGroup()
{
    DorvMemberModelGroupClass* added = DorvAddCreated<DorvMemberModelGroupClass>(this, *groups_, true);
    SetModified();
    return added;
}

void DorvCommonModelCollectionClass::SetModelGroupDefaults()
{
    CreateAndAddModelGroup()->Setname(QStringLiteral("Group"));
}

void DorvCommonModelCollectionClass::SaveXMLAttributes(DorvXmlAttributes& attributes)
{
    Declared::SaveXMLAttributes(attributes);
    AddVersionNumber(attributes);
}

void DorvCommonModelCollectionClass::SaveXMLObjects(DorvXmlDocumentWriter& writer,
                                                    DorvProgressClass* progress)
{
    DorvSaveItemsToXML(*groups_, writer, progress, QStringLiteral("Saving model groups data"));
    // Past this level, whose parts would write the groups again without their caption.
    DorvBaseModelClass::SaveXMLObjects(writer, progress);
}

void DorvCommonModelCollectionClass::RenumberComponents()
{
    Declared::RenumberComponents();
    groups_->RenumberItems();
}

void DorvCommonModelCollectionClass::FixUp()
{
    Declared::FixUp();
    if (groups_->isEmpty()) {
        SetModelGroupDefaults();
    }
}

void DorvCommonModelCollectionClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    Declared::PastePropertiesTo(target, copyName);
    auto* collection = dynamic_cast<DorvCommonModelCollectionClass*>(&target);
    if (!collection) {
        return;
    }
    for (DorvMemberModelGroupClass* group : *groups_) {
        group->PastePropertiesTo(*collection->CreateAndAddModelGroup(), true);
    }
}

void DorvCommonModelCollectionClass::SetSelectedState(bool state)
{
    Declared::SetSelectedState(state);
    for (DorvMemberModelGroupClass* group : *groups_) {
        group->SetSelectedState(state);
    }
}

// -------------------- Default-model folders --------------------

namespace {

struct RegionFiles
{
    MaterialCodeTypeSet materialCodeType;
    const char* folder;
    const char* fileSuffix;
};

constexpr RegionFiles regionFiles[] = {
    {mct_Australia, "Australia", ""},
    {mct_NewZealand, "NewZealand", "NZ"},
};

const RegionFiles& RegionOf(MaterialCodeTypeSet materialCodeType)
{
    for (const RegionFiles& region : regionFiles) {
        if (region.materialCodeType == materialCodeType) {
            return region;
        }
    }
    return regionFiles[0];
}

QString WithSeparator(const QString& folder)
{
    return folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
}

QString CanonicalFolder(const QString& folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QDir(folder).absolutePath()) : canonical;
}

bool IsDirectlyIn(const QString& path, const QString& folder)
{
    return QFileInfo(path).absolutePath() == folder;
}

// Where a symbolic link finally leads; the link itself when it leads nowhere that exists.
QString ResolvedPath(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymLink()) {
        return QDir::cleanPath(info.absoluteFilePath());
    }
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.symLinkTarget()) : canonical;
}

bool IsRefusedModelName(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed == u'.' || trimmed == QStringLiteral("..")) {
        return true;
    }
    return std::any_of(name.begin(), name.end(), [](QChar c) { return !IsValidFileNameChar(c); });
}

} // namespace

void DorvTellNotWritten(const QString& file, const QString& reason)
{
    ShowDorvMessage(
        QStringLiteral("The file \"%1\" could not be written; the file that was there is kept.\r\n%2")
            .arg(file, reason),
        mtWarning);
}

bool DorvSaveModelFile(DorvBaseModelClass& model, const QString& file, DorvProgressClass* progress)
{
    try {
        model.SaveToFile(file, progress);
    } catch (const EDorvException& error) {
        DorvTellNotWritten(file, error.message());
        return false;
    }
    return true;
}

QString DorvDefaultModelFolder(const QString& databasePath, const QString& moduleName)
{
    return WithSeparator(FindPathIgnoringCase(databasePath, QStringLiteral("Dorv") + moduleName +
                                                                QStringLiteral("DefaultModels")));
}

QString DorvModelRegionFolder(const QString& databasePath, const QString& moduleName,
                              MaterialCodeTypeSet materialCodeType)
{
    return WithSeparator(FindPathIgnoringCase(DorvDefaultModelFolder(databasePath, moduleName),
                                              QString::fromLatin1(RegionOf(materialCodeType).folder)));
}

QString DorvModelCollectionFile(const QString& databasePath, const QString& moduleName,
                                MaterialCodeTypeSet materialCodeType)
{
    const QString fileName = QStringLiteral("Dorv") + moduleName + QStringLiteral("CommonModelData") +
                             QString::fromLatin1(RegionOf(materialCodeType).fileSuffix) +
                             QStringLiteral(".3dta");
    return FindPathIgnoringCase(DorvModelRegionFolder(databasePath, moduleName, materialCodeType), fileName);
}

QString DorvMemberModelFilePath(const QString& folder, const QString& modelName, const QString& extension)
{
    if (IsRefusedModelName(modelName) || IsRefusedModelName(extension)) {
        return {};
    }
    const QString base = CanonicalFolder(folder);
    const QString path = FindPathIgnoringCase(base, modelName + extension);
    if (!IsDirectlyIn(path, base) || !IsDirectlyIn(ResolvedPath(path), base)) {
        return {};
    }
    return path;
}

std::unique_ptr<DorvObjectClass> DorvReadDatabaseFile(const QString& file,
                                                      const DorvReaderFactory& readerFactory,
                                                      const DorvClassType& type, DorvProgressClass* progress)
{
    DorvReadResult result = ReadSystemFile(file, readerFactory, progress);
    if (!result.reader || !type.isInstance(result.reader->topObject())) {
        ShowFileOpenError(file, foeSystemFileCannotOpen);
        throw EDorvException(result.message.isEmpty()
                                 ? QStringLiteral("\"%1\" holds no %2.").arg(file, type.name)
                                 : result.message);
    }
    std::unique_ptr<DorvObjectClass> model = result.reader->TakeTopObject();
    // A file lacking what the model must hold gets it as loaded, not as a change.
    model->FixUp();
    model->RenumberComponents();
    model->ReSetModified();
    return model;
}

void DorvLoadModelCollection(std::unique_ptr<DorvCommonModelCollectionClass>& collection,
                             const QString& databasePath, const QString& moduleName,
                             MaterialCodeTypeSet materialCodeType, const DorvReaderFactory& readerFactory,
                             DorvProgressClass* progress, bool autoSave,
                             const DorvSystemDataClass* systemData)
{
    const QString file = DorvModelCollectionFile(databasePath, moduleName, materialCodeType);
    if (QFileInfo(file).isFile()) {
        collection = DorvReadDatabaseFile<DorvCommonModelCollectionClass>(file, readerFactory, progress);
    }
    collection->SetDataPaths(databasePath, DorvModelRegionFolder(databasePath, moduleName, materialCodeType),
                             QFileInfo(file).fileName());
    collection->FixUpAfterLoading(databasePath, progress, autoSave, systemData);
}

namespace {

// Copies the files directly in `from` into `to`, keeping every file `to` has already, whatever the
// case of its name; false when a copy failed.
bool CopyMissingFiles(const QString& from, const QString& to)
{
    if (!CreateDirectoryChecked(to)) {
        return false;
    }
    bool copied = true;
    const QFileInfoList files = QDir(from).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& file : files) {
        if (QFileInfo::exists(FindPathIgnoringCase(to, file.fileName()))) {
            continue;
        }
        copied =
            CopyFileChecked(file.absoluteFilePath(), WithSeparator(to) + file.fileName(), false) && copied;
    }
    return copied;
}

} // namespace

bool DorvMoveDefaultModelsToRegions(DorvCommonDataCollectionClass& commonData, const QString& databasePath,
                                    const QString& moduleName,
                                    std::unique_ptr<DorvCommonModelCollectionClass> (*makeCollection)(),
                                    DorvProgressClass* progress)
{
    const QString folder = DorvDefaultModelFolder(databasePath, moduleName);
    bool done = true;
    for (const RegionFiles& region : regionFiles) {
        const QString regionFolder = DorvModelRegionFolder(databasePath, moduleName, region.materialCodeType);
        if (QFileInfo(folder).isDir()) {
            done = CopyMissingFiles(folder, regionFolder) && done;
        }
        const QString file = DorvModelCollectionFile(databasePath, moduleName, region.materialCodeType);
        if (QFileInfo::exists(file) || !CreateDirectoryChecked(regionFolder)) {
            continue;
        }
        std::unique_ptr<DorvCommonModelCollectionClass> collection = makeCollection();
        for (DorvMemberModelGroupClass* group : commonData.GetmodelGroupList()) {
            group->PastePropertiesTo(*collection->CreateAndAddModelGroup(), true);
        }
        done = DorvSaveModelFile(*collection, file, progress) && done;
    }
    return commonData.SaveToDatabaseFolder(databasePath, progress) && done;
}

void RegisterMemberModelClasses()
{
    DorvObjectClass::RegisterClass<DorvMemberModelClass>();
    DorvObjectClass::RegisterClass<DorvMemberModelGroupClass>();
    DorvObjectClass::RegisterClass<DorvCommonModelCollectionClass>();
}
