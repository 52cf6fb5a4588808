#pragma once

// Default members ("member models"): templates from which the user starts a new mark, listed by name
// with a description, a note and a picture in a tree of model groups. The member data of each model is a
// module file of its own in the module's default-model folder "Dorv<Module>DefaultModels/", which holds
// one region subfolder per material code ("Australia/", "NewZealand/") with the tree of that region in
// "Dorv<Module>CommonModelData.3dta" (New Zealand: "...CommonModelDataNZ.3dta").
//
// A model name reaches the file system as a file name: it comes from job and member data, so every path
// built from one is checked to stay inside its folder (DorvMemberModelFilePath).

#include "common/core/base_model.h"
#include "common/core/declared_fields.h"
#include "common/core/material_types.h"
#include "common/core/object_list.h"
#include "common/core/object_reader.h"
#include "common/core/owned_parts.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class DorvCommonDataCollectionClass;
class DorvMemberModelGroupClass;
class DorvProgressClass;
class DorvSystemDataClass;

// -------------------- Member model --------------------

struct DorvMemberModelSaveDataType
{
    static constexpr int DescriptionLength = 80;
    static constexpr int NoteLength = 1000;
    static constexpr int MemberBitmapLength = 255;

    QString Description;
    QString Note;
    QString MemberBitmap;
    bool Import = false;
    bool SaveBitmap = true;
    bool SaveBitmapToJob = false;

    static const DorvFieldTable<DorvMemberModelSaveDataType>& Fields();
};

class DorvMemberModelClass : public DorvDeclaredFields<DorvObjectClass, DorvMemberModelSaveDataType>
{
public:
    using Declared::Declared;

    // Each setter stores a text cut to its width (compared exactly) and marks the model modified when
    // that changed it.
    QString Getdescription() const { return data_.Description; }
    void Setdescription(const QString& description);
    QString Getnote() const { return data_.Note; }
    void Setnote(const QString& note);
    QString GetmemberBitmap() const { return data_.MemberBitmap; }
    void SetmemberBitmap(const QString& fileName);
    bool GetsaveBitmap() const { return data_.SaveBitmap; }
    void SetsaveBitmap(bool saveBitmap);
    bool Getimport() const { return data_.Import; }
    void Setimport(bool import) { data_.Import = import; }
    bool GetsaveBitmapToJob() const { return data_.SaveBitmapToJob; }
    void SetsaveBitmapToJob(bool value) { data_.SaveBitmapToJob = value; }

    // What lists and sorts show of the model; modules derive them from the member's layout.
    virtual QString GetgenericDescription() const { return data_.Description; }
    virtual int32_t GetgenericIndex() const { return 0; }
};

class DorvMemberModelListClass : public DorvOwnedList<DorvMemberModelClass>
{
public:
    using DorvOwnedList<DorvMemberModelClass>::DorvOwnedList;
};

class DorvMemberModelGroupListClass : public DorvOwnedList<DorvMemberModelGroupClass>
{
public:
    using DorvOwnedList<DorvMemberModelGroupClass>::DorvOwnedList;
};

// -------------------- Model group --------------------

// A node of the model tree: its own models and its sub-groups. The object name is the group's name and
// the object colour its colour.
class DorvMemberModelGroupClass : public DorvDeclaredParts<DorvObjectClass, DorvMemberModelGroupClass>
{
public:
    using Declared::Declared;
    ~DorvMemberModelGroupClass() override;

    // The group's node is open in the model tree; kept in memory only.
    bool Getexpanded() const { return expanded_; }
    void Setexpanded(bool expanded) { expanded_ = expanded; }

    const DorvMemberModelListClass& GetmemberModelList() const { return *memberModels_; }
    const DorvMemberModelGroupListClass& GetmemberModelGroupList() const { return *groups_; }
    // 1-based; outside the list they raise the list error.
    DorvMemberModelClass* GetMemberModel(int index) const { return memberModels_->GetItem(index); }
    DorvMemberModelGroupClass* GetMemberModelGroup(int index) const { return groups_->GetItem(index); }
    int GetnumberOfMemberModels() const { return memberModels_->count(); }
    int GetnumberOfMemberModelGroups() const { return groups_->count(); }
    int GetnumberOfMemberModelsToImport() const;
    // Of the group and every group below it.
    int GetnumberOfSelectedMemberModels() const;
    int GettotalOfMemberModels() const;
    // Every group below this one, at any depth.
    int GettotalOfMemberModelGroups() const;
    // 0 without sub-groups, else one more than the deepest sub-group's.
    int GetdownLevel() const;

    // Appended and numbered with the new count; the group is not marked modified.
    virtual DorvMemberModelClass* CreateAndAddMemberModel();
    virtual DorvMemberModelGroupClass* CreateAndAddMemberModelGroup();

    // An own model called `name` without regard to case, else the first found in the sub-groups, depth
    // first; nullptr when none is.
    DorvMemberModelClass* GetMemberModelByName(const QString& name) const;
    // A model other than `model` of this group or a group below it has the name (case ignored).
    bool MemberModelNameAlreadyExists(const QString& name, const DorvMemberModelClass* model) const;
    // A direct sub-group other than `group` has the name (case ignored).
    bool MemberModelGroupNameAlreadyExists(const QString& name, const DorvMemberModelGroupClass* group) const;
    // `name` followed directly by the smallest number from 1 that no direct sub-group is called.
    QString GetNextMemberModelGroupName(const QString& name) const;

    // Each frees the item and marks the group modified.
    void RemoveMemberModel(DorvMemberModelClass* model);
    void RemoveMemberModelGroup(DorvMemberModelGroupClass* group);
    // The selected models of this group, then those of every group below.
    void RemoveSelectedMemberModels();
    // Appends the names of the selected models of this group, then of every group below.
    void UpdateDeletedMemberModelsList(QStringList& list) const;

    // Exchanges the sub-group with its neighbour before (after) it where there is one; the group is
    // marked modified either way.
    void MoveMemberModelGroup(DorvMemberModelGroupClass* group, bool moveUp);
    // Moves this group among the groups of its owner (the group above it, or the collection).
    void MoveMemberModelGroup(bool moveUp);
    bool GetcanMoveUp() const;
    bool GetcanMoveDown() const;

    // The name (when asked), the colour and the sub-group tree, without models.
    void PasteGroupPropertiesTo(DorvMemberModelGroupClass& target, bool copyName) const;

    // Sort keys and orders of DorvSortMemberModels and DorvSortModelGroups; this group first, then the
    // groups below it.
    void SortMemberModels(int index);
    void SortModelGroups(int index);

    void CreateLists() override;
    // Empties the models; the sub-groups stay.
    void ClearLists() override;
    // The models, then the sub-groups, each list with its progress caption, then the inherited children.
    void SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress) override;
    void PastePropertiesTo(DorvObjectClass& target, bool copyName) override;
    void SetSelectedState(bool state) override;

private:
    friend Declared;

    // The models and the sub-groups; a group's "has changed" is its own.
    static const DorvOwnedParts<DorvMemberModelGroupClass>& Parts();

    bool expanded_ = true;
    std::unique_ptr<DorvMemberModelListClass> memberModels_;
    std::unique_ptr<DorvMemberModelGroupListClass> groups_;
};

// -------------------- Model collection --------------------

// The model tree of one module for one material code: the file in a region subfolder.
class DorvCommonModelCollectionClass
    : public DorvDeclaredParts<DorvBaseModelClass, DorvCommonModelCollectionClass>
{
public:
    using Declared::Declared;
    ~DorvCommonModelCollectionClass() override;

    const DorvMemberModelGroupListClass& GetmodelGroupList() const { return *groups_; }
    // 1-based; outside the list it raises the list error.
    DorvMemberModelGroupClass* GetModelGroup(int index) const { return groups_->GetItem(index); }
    int GetnumberOfModelGroups() const { return groups_->count(); }
    // Sums over the top-level groups, each counting the groups below it.
    int GetnumberOfSelectedMemberModels() const;
    int GettotalOfMemberModels() const;
    int GettotalOfModelGroups() const;
    // The deepest top-level group's, at least 1.
    int GetdownLevel() const;

    // Asked of each top-level group in order; the first that finds the name answers.
    DorvMemberModelClass* GetMemberModelByName(const QString& name) const;
    bool MemberModelNameAlreadyExists(const QString& name, const DorvMemberModelClass* model) const;
    // A top-level group other than `group` has the name (case ignored).
    bool ModelGroupNameAlreadyExists(const QString& name, const DorvMemberModelGroupClass* group) const;
    QString GetNextModelGroupName(const QString& name) const;

    // Frees the group and marks the collection modified.
    void RemoveModelGroup(DorvMemberModelGroupClass* group);
    void MoveMemberModelGroup(DorvMemberModelGroupClass* group, bool moveUp);
    void RemoveSelectedMemberModels();
    void UpdateDeletedMemberModelsList(QStringList& list) const;
    void SortMemberModels(int index);
    void SortModelGroups(int index);

    virtual void LoadFromFile(const QString& /*databasePath*/, DorvProgressClass* /*progress*/, bool /*zip*/,
                              const DorvSystemDataClass* /*systemData*/)
    {}
    virtual void FixUpImages() {}
    virtual void ResetImportFlag() {}
    virtual void LoadMemberModel(const QString& /*name*/, const DorvSystemDataClass* /*systemData*/) {}
    // Appended, numbered with the new count; the collection is marked modified.
    virtual DorvMemberModelGroupClass* CreateAndAddModelGroup();
    // One group called "Group".
    virtual void SetModelGroupDefaults();
    virtual void UpdateToVersion30(const DorvSystemDataClass* /*systemData*/, DorvProgressClass* /*progress*/)
    {
        FixUp();
    }
    virtual void FixUpAfterLoading(const QString& /*databasePath*/, DorvProgressClass* /*progress*/,
                                   bool /*autoSave*/, const DorvSystemDataClass* /*systemData*/)
    {}
    virtual void SaveCollection(const QString& /*databasePath*/, MaterialCodeTypeSet /*materialCodeType*/,
                                DorvProgressClass* /*progress*/)
    {}

    void CreateLists() override;
    void ClearLists() override;
    void SaveXMLAttributes(DorvXmlAttributes& attributes) override;
    // The groups with their progress caption, then the inherited children.
    void SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress) override;
    void RenumberComponents() override;
    // A collection without groups gets the default group.
    void FixUp() override;
    void PastePropertiesTo(DorvObjectClass& target, bool copyName) override;
    void SetSelectedState(bool state) override;

private:
    friend Declared;

    // The groups; a collection's "has changed" is its own.
    static const DorvOwnedParts<DorvCommonModelCollectionClass>& Parts();

    std::unique_ptr<DorvMemberModelGroupListClass> groups_;
};

// -------------------- Shared operations of the model trees --------------------

// The groups of `list` (a collection's or a group's) sorted by name: 0 ascending, 1 descending, any
// other index leaves them; each sorted group then sorts its own sub-groups.
void DorvSortModelGroups(DorvMemberModelGroupListClass& list, int index);
// Exchanges `group` with the group before (moveUp) or after it in `list`, where there is one.
void DorvMoveModelGroup(DorvMemberModelGroupListClass& list, const DorvMemberModelGroupClass* group,
                        bool moveUp);

// Makes a T under `owner` and appends it to `list`; numbered with the new count when asked.
template <class T, class List>
T* DorvAddCreated(DorvObjectClass* owner, List& list, bool number)
{
    auto item = DorvCreate<T>(owner);
    T* added = item.get();
    const int position = list.Add(std::move(item));
    if (number) {
        added->Setnumber(position);
    }
    return added;
}

// Asked of each group of `groups` in order: the first model found by name (case ignored), depth first.
DorvMemberModelClass* DorvFindMemberModel(const DorvMemberModelGroupListClass& groups, const QString& name);
// A model other than `except` in the groups or below them has the name (case ignored).
bool DorvMemberModelNameTaken(const DorvMemberModelGroupListClass& groups, const QString& name,
                              const DorvMemberModelClass* except);
// Each group of `groups` sorts its models and those below it (DorvMemberModelGroupClass::SortMemberModels).
void DorvSortGroupsMemberModels(const DorvMemberModelGroupListClass& groups, int index);

// Writes the items of `items` as elements, with the progress "caption" from 0 to the item count,
// advanced after every item (nothing shown without a reporter).
void DorvSaveItemsToXML(const DorvOwnedListBase& items, DorvXmlDocumentWriter& writer,
                        DorvProgressClass* progress, const QString& caption);

// -------------------- Default-model folders --------------------

// The module's default-model folder in the database folder: "Dorv" + module + "DefaultModels", with a
// trailing separator. An existing folder is found whatever the case of its name.
QString DorvDefaultModelFolder(const QString& databasePath, const QString& moduleName);
// The region subfolder of a material code ("Australia", "NewZealand") inside the default-model
// folder, with a trailing separator; found whatever its case when it exists.
QString DorvModelRegionFolder(const QString& databasePath, const QString& moduleName,
                              MaterialCodeTypeSet materialCodeType);
// The file of the model tree of a material code in its region subfolder.
QString DorvModelCollectionFile(const QString& databasePath, const QString& moduleName,
                                MaterialCodeTypeSet materialCodeType);

// The member file of the model `modelName` in `folder`: the name followed by the module's extension.
// Empty when the name cannot be a file of that folder: blank, "." or "..", holding a path separator or
// a character that file names may not hold, or leading (through a symbolic link) outside the folder.
QString DorvMemberModelFilePath(const QString& folder, const QString& modelName, const QString& extension);

// Tells the user that `file` could not be written, and why.
void DorvTellNotWritten(const QString& file, const QString& reason);

// Writes a file-level model to `file`; the file is replaced only by a complete document. A failure is
// told (the file that was there is kept) and gives false.
bool DorvSaveModelFile(DorvBaseModelClass& model, const QString& file, DorvProgressClass* progress);

// Reads a file of the database folder with a module's reader and gives the model of class `type` it
// holds, renumbered, fixed up and unmodified, without a parent. A newer file shows the newer-file
// message; a file that cannot be read, is damaged or holds no such model the message of a system file
// that cannot be opened; each raises.
std::unique_ptr<DorvObjectClass> DorvReadDatabaseFile(const QString& file,
                                                      const DorvReaderFactory& readerFactory,
                                                      const DorvClassType& type, DorvProgressClass* progress);

template <class T>
std::unique_ptr<T> DorvReadDatabaseFile(const QString& file, const DorvReaderFactory& readerFactory,
                                        DorvProgressClass* progress)
{
    return std::unique_ptr<T>(
        static_cast<T*>(DorvReadDatabaseFile(file, readerFactory, DorvClassOf<T>(), progress).release()));
}

// Reads the model tree of a material code from its region file with the module's reader; a collection
// without groups gets the default group. When the file does not exist, `collection` stays empty,
// without groups. Either way its data path becomes the region folder and FixUpAfterLoading runs. A
// newer file shows the newer-file message, any other failure the message of a system file that cannot
// be opened; each raises, and `collection` is then left as it was.
void DorvLoadModelCollection(std::unique_ptr<DorvCommonModelCollectionClass>& collection,
                             const QString& databasePath, const QString& moduleName,
                             MaterialCodeTypeSet materialCodeType, const DorvReaderFactory& readerFactory,
                             DorvProgressClass* progress, bool autoSave,
                             const DorvSystemDataClass* systemData);

// Brings a module's default models of common data older than 3061 into the region folders: every file
// of the default-model folder is copied into both region subfolders (a file that is there already is
// kept: it is newer than the upgrade), the common data's model groups are copied into a collection of
// each region, which is saved to its region file unless that file exists, and the common data is saved
// again. `makeCollection` makes the module's collection class. False, the user told, when a copy or a
// save failed; what could be done is done.
bool DorvMoveDefaultModelsToRegions(DorvCommonDataCollectionClass& commonData, const QString& databasePath,
                                    const QString& moduleName,
                                    std::unique_ptr<DorvCommonModelCollectionClass> (*makeCollection)(),
                                    DorvProgressClass* progress);

// Registers the member model, the model group and the model collection.
void RegisterMemberModelClasses();
