#pragma once

// DorvCommonDataCollectionClass, the base of each module's common data: the file in the database folder
// that all jobs share, holding the module's standard notes (named texts that member and schedule notes
// refer to), its standard descriptions, the model groups of older data and, in memory only, the default
// members loaded from the module's default-model files. Each module derives its own collection, names
// its file (GetdataExtensionXML) and adds its data.
//
// Older data is brought up to date after loading (FixUpAfterLoading): data older than 3029 loses its
// members, which the modules turn into member models first, and the upgraded file is written back
// atomically when the database folder is writable; a failed write keeps the old file and is told.

#include "common/core/base_model.h"
#include "common/core/common_data.h"
#include "common/core/module_readers.h"
#include "common/job/member.h"
#include "common/job/member_models.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class DorvProgressClass;
class DorvSystemDataClass;

class DorvCommonDataCollectionClass
    : public DorvDeclaredParts<DorvBaseModelClass, DorvCommonDataCollectionClass>,
      public DorvModelGroupAssignment
{
public:
    using Declared::Declared;
    ~DorvCommonDataCollectionClass() override;

    // The older INI file of standard notes and descriptions in the database folder.
    static constexpr const char* LegacyNoteFileName = "NoteFile.Dta";
    // Data older than this still keeps members, to be turned into member models.
    static constexpr int32_t MemberModelsVersion = 3029;

    // --- Items ---

    const DorvNotesListClass& GetnoteList() const { return *notes_; }
    const DorvDescriptionListClass& GetdescriptionList() const { return *descriptions_; }
    const DorvMemberListClass& GetmemberList() const { return *members_; }
    const DorvMemberModelGroupListClass& GetmodelGroupList() const { return *groups_; }
    // 1-based; outside the list they raise the list error.
    DorvNotesClass* GetNote(int index) const { return notes_->GetItem(index); }
    DorvDescriptionClass* GetDescription(int index) const { return descriptions_->GetItem(index); }
    DorvMemberClass* GetMember(int index) const { return members_->GetItem(index); }
    DorvMemberModelGroupClass* GetModelGroup(int index) const override { return groups_->GetItem(index); }
    int GetnumberOfNotes() const { return notes_->count(); }
    int GetnumberOfDescriptions() const { return descriptions_->count(); }
    int GetnumberOfMembers() const { return members_->count(); }
    int GetnumberOfModelGroups() const override { return groups_->count(); }
    int GetnumberOfNotesesToImport() const;
    int GetnumberOfDescriptionsToImport() const;

    // Appended, the collection marked modified; numbered at the next renumbering.
    DorvNotesClass* CreateAndAddNote();
    DorvDescriptionClass* CreateAndAddDescription();
    // CreateMember, appended and numbered with the new count; the collection is not marked modified.
    DorvMemberClass* CreateAndAddMember();
    // Each frees the item and marks the collection modified.
    void RemoveNote(DorvNotesClass* note);
    void RemoveDescription(DorvDescriptionClass* description);
    void RemoveMember(DorvMemberClass* member);
    void ClearMemberList();

    // --- Lookups ---

    // Exact names: a note reference must match the note's name as it is written.
    DorvNotesClass* GetNoteByName(const QString& name) const;
    DorvMemberClass* GetMemberByName(const QString& name) const override;
    DorvMemberModelGroupClass* GetModelGroupByName(const QString& name) const override;
    DorvDescriptionClass* GetDescriptionByDescriptin(const QString& text) const;
    // Case ignored; the note being edited is not skipped.
    bool NoteNameAlreadyExists(const QString& name) const;
    // Another description than `description` has the text, case ignored.
    bool DescriptionDescriptionAlreadyExists(const QString& text,
                                             const DorvDescriptionClass* description) const;
    // `text` + " " + the smallest number from 1 that no description has (case ignored).
    QString GetNextDescriptionName(const QString& text) const;
    // Asked of each model group in order; the first that finds the name answers.
    DorvMemberModelClass* GetMemberModelByName(const QString& name) const;
    bool MemberModelNameAlreadyExists(const QString& name, const DorvMemberModelClass* model) const;

    // --- Sorting: 0 ascending, 1 descending, in natural order; other indexes leave the list ---

    void SortNoteses(int index);
    void SortDescriptions(int index);
    void SortMemberModels(int index);

    // --- Slots the modules fill ---

    // Imports the older notes file of the database folder, when there is one.
    virtual void LoadFromFile(const QString& databasePath, DorvProgressClass* progress, bool zip,
                              const DorvSystemDataClass* systemData);
    virtual void FixUpImages() {}
    virtual void FixUpCommonData() {}
    // Marks every member, note and description for import.
    virtual void ResetImportFlag();
    virtual std::unique_ptr<DorvMemberClass> CreateMember();
    virtual void LoadMemberModel(const QString& /*name*/, const DorvSystemDataClass* /*systemData*/) {}
    // Appended, numbered with the new count; the collection is marked modified.
    virtual DorvMemberModelGroupClass* CreateAndAddModelGroup();
    // One group called "Group".
    void SetModelGroupDefaults() override;
    virtual void UpdateToVersion30(const DorvSystemDataClass* /*systemData*/, DorvProgressClass* /*progress*/)
    {
        FixUp();
    }
    // Data older than 3029 (or built in memory) is upgraded, loses its members and, with `autoSave` in a
    // database folder that is there and writable, is written back to its file. Newer data is left.
    virtual void FixUpAfterLoading(const QString& databasePath, DorvProgressClass* progress, bool autoSave,
                                   const DorvSystemDataClass* systemData);

    // Writes the collection to its file in `databasePath` (the class names it; a class naming none writes
    // nothing). The file is replaced only by a complete document; a failure is told and gives false.
    bool SaveToDatabaseFolder(const QString& databasePath, DorvProgressClass* progress);

    void SetMemberModelGroupName(DorvObjectClass& member, const QString& groupName) override;

    // --- Overrides of the object ---

    void CreateLists() override;
    // Empties the model groups, notes and descriptions; the members stay.
    void ClearLists() override;
    void SaveXMLAttributes(DorvXmlAttributes& attributes) override;
    // The groups, notes and descriptions, each list with its progress caption, then the inherited children.
    void SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress) override;
    // Members of older data go to the members, which no snapshot or file holds otherwise.
    void RestoreObject(std::unique_ptr<DorvObjectClass> object) override;
    void RenumberComponents() override;
    // Each member fixes up; a collection without groups gets the default group.
    void FixUp() override;
    // Groups, notes and descriptions are recreated in the target; members are not copied.
    void PastePropertiesTo(DorvObjectClass& target, bool copyName) override;
    void SetSelectedState(bool state) override;

protected:
    // What a module's UpdateToVersion30 does with the members of older data: each member whose model
    // group is one of the collection's (names compared exactly) becomes a member model of that group,
    // named after the member (characters a file name cannot hold become "_"), with its description and
    // note; `writeMemberFile` writes the member as a one-member module file at the path given, inside
    // `modelFolder`. A member whose name gives no file of that folder, or whose file cannot be written,
    // is not converted. Returns the number converted.
    int
    ConvertMembersToMemberModels(const QString& modelFolder, const QString& extension,
                                 const std::function<bool(DorvMemberClass&, const QString&)>& writeMemberFile,
                                 DorvProgressClass* progress);

private:
    friend Declared;

    // The groups, notes and descriptions; a collection's "has changed" is its own.
    static const DorvOwnedParts<DorvCommonDataCollectionClass>& Parts();

    std::unique_ptr<DorvMemberListClass> members_;
    std::unique_ptr<DorvMemberModelGroupListClass> groups_;
    std::unique_ptr<DorvNotesListClass> notes_;
    std::unique_ptr<DorvDescriptionListClass> descriptions_;
};

// Loads a module's common data from the database folder into `collection`, a new collection of the
// module's class. The first of `fileNames` (the module's file, then any older name) that exists is read
// with the module's reader and replaces it, renumbered and unmodified; when none exists the collection
// imports the older notes file and, with `autoSave` in a database folder that is writable, is written to
// its file. Either way the database folder becomes its data path and FixUpAfterLoading runs. A
// newer file shows the newer-file message, any other failure the message of a system file that cannot
// be opened; each raises, and `collection` is then left as it was.
void DorvLoadCommonData(std::unique_ptr<DorvCommonDataCollectionClass>& collection,
                        const QString& databasePath, const QStringList& fileNames,
                        const DorvReaderFactory& readerFactory, bool autoSave, bool zip,
                        const DorvSystemDataClass* systemData, DorvProgressClass* progress);

// Registers the collection and gives the job files' reader what older common data needs.
void RegisterCommonDataCollectionClasses();
