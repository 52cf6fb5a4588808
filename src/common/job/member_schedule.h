#pragma once

// Member schedules: a named list of marks printed, shown and exported to CAD as one table. Each member
// names the schedule it is listed in; the module model keeps its schedules in a 1-based list whose first
// entry, where a module has schedules, is the all-schedules entry. The common base holds the mark-column
// caption, the CAD file name, the report switch and the notes; the member schedule adds the other
// captions, its screen and CAD layouts and its STD-form selection. The undo holder records one member's
// schedule assignment inside an undo snapshot.

#include "common/core/declared_fields.h"
#include "common/core/object.h"
#include "common/core/object_list.h"
#include "common/core/owned_parts.h"
#include "common/settings/schedule_settings.h"

#include <QString>

#include <cstdint>
#include <memory>

class DorvReportSTDSelectionCollectionClass;
class DorvScheduleViewDataClass;
class DorvScheduleViewDataCADClass;

struct DorvMemberCommonScheduleSaveDataType
{
    static constexpr int CaptionLength = 60;
    static constexpr int CADFileNameLength = 80;
    static constexpr int NoteLength = 1000;

    QString CaptionMark = QStringLiteral("Mark");
    TAlignment CaptionAlignment = taCenter;
    bool SaveToCAD = true;
    QString CADFileName;
    bool PrintToReport = true;
    QString Note;
    bool Expanded = false;

    static const DorvFieldTable<DorvMemberCommonScheduleSaveDataType>& Fields();
};

// The part of a schedule that every module's schedules share. Not registered: only its subclasses are
// made.
class DorvMemberCommonScheduleClass
    : public DorvDeclaredFields<DorvObjectClass, DorvMemberCommonScheduleSaveDataType>
{
public:
    using Declared::Declared;

    const DorvMemberCommonScheduleSaveDataType& GetcommonSaveData() const { return data_; }
    QString GetcaptionMark() const { return data_.CaptionMark; }
    // The texts keep their first characters that fit and mark the schedule modified on a real
    // (case-sensitive) change.
    void SetcaptionMark(const QString& caption);
    QString GetCADFileNameText() const { return data_.CADFileName; }
    void SetCADFileName(const QString& fileName);
    // The CAD file name when it is not blank, else the schedule's name.
    QString GetCADFileName() const;
    QString Getnote() const { return data_.Note; }
    void Setnote(const QString& note);
    TAlignment GetcaptionAlignment() const { return data_.CaptionAlignment; }
    void SetcaptionAlignment(TAlignment alignment);
    bool GetsaveToCAD() const { return data_.SaveToCAD; }
    void SetsaveToCAD(bool value);
    bool GetprintToReport() const { return data_.PrintToReport; }
    // Set by the module model directly: no change mark.
    void SetprintToReportField(bool value) { data_.PrintToReport = value; }
    bool Getexpanded() const { return data_.Expanded; }
    void Setexpanded(bool value) { data_.Expanded = value; }

    // The notes with their standard-note references expanded from the module model above.
    QString GetDecodedNotes(const QString& notes) const;

    // "Color" when the colour is not the class's default.
    void SaveXMLAttributes(DorvXmlAttributes& attributes) override;
    // Caption, alignment, colour, CAD switch and note through the target's setters; the report switch
    // as it is.
    void PastePropertiesTo(DorvObjectClass& target, bool copyName) override;

protected:
    template <class T>
    void SetValue(T DorvMemberCommonScheduleSaveDataType::*field, T value)
    {
        if (data_.*field != value) {
            data_.*field = value;
            SetModified();
        }
    }
};

struct DorvMemberScheduleSaveDataType
{
    static constexpr int CaptionLength = 60;

    QString CaptionSection;
    QString CaptionRevision = QStringLiteral("Rev");
    QString CaptionSize = QStringLiteral("Size required");
    QString CaptionDescription = QStringLiteral("Description");

    static const DorvFieldTable<DorvMemberScheduleSaveDataType>& Fields();
};

class DorvMemberScheduleClass
    : public DorvDeclaredFields<DorvMemberCommonScheduleClass, DorvMemberScheduleSaveDataType,
                                DorvMemberScheduleClass>
{
public:
    DorvMemberScheduleClass(DorvCreateKey key, DorvObjectClass* parent);
    ~DorvMemberScheduleClass() override;

    static constexpr TColor DefaultColor = 0;

    QString GetcaptionSection() const { return data_.CaptionSection; }
    void SetcaptionSection(const QString& caption);
    QString GetcaptionRevision() const { return data_.CaptionRevision; }
    void SetcaptionRevision(const QString& caption);
    QString GetcaptionSize() const { return data_.CaptionSize; }
    void SetcaptionSize(const QString& caption);
    QString GetcaptionDescription() const { return data_.CaptionDescription; }
    void SetcaptionDescription(const QString& caption);

    DorvScheduleViewDataClass* GetviewData() const { return viewData_.get(); }
    DorvScheduleViewDataCADClass* GetviewDataCAD() const { return viewDataCAD_.get(); }
    DorvReportSTDSelectionCollectionClass* GetSTDSelection() const { return STDSelection_.get(); }
    // Pastes the settings' layout into both the screen and the CAD layout.
    void SetDefaultViewData(DorvScheduleViewDataClass& viewData);

    TColor GetDefaultColor() const override { return DefaultColor; }
    // A changed colour is stored and marks the schedule modified.
    void Setcolor(TColor color) override;
    // The screen layout, the CAD layout and the STD-form selection, then the inherited children: the
    // screen layout comes first here, where the file has the CAD layout first.
    void SaveObjects(DorvStream& stream) override;
    // The captions through the target's setters, the layouts and selection with names, then the colour.
    void PastePropertiesTo(DorvObjectClass& target, bool copyName) override;

    void CreateLists() override;

private:
    friend Declared;

    // The CAD layout, the screen layout, the STD-form selection when it differs from its defaults, before
    // the inherited children in files; a layout or selection rebuilt replaces the one held.
    static const DorvOwnedParts<DorvMemberScheduleClass>& Parts();

    std::unique_ptr<DorvScheduleViewDataClass> viewData_;
    std::unique_ptr<DorvScheduleViewDataCADClass> viewDataCAD_;
    std::unique_ptr<DorvReportSTDSelectionCollectionClass> STDSelection_;
};

// The schedules of a module model, in model order; owns them.
class DorvMemberScheduleListClass : public DorvOwnedList<DorvMemberScheduleClass>
{
public:
    using DorvOwnedList<DorvMemberScheduleClass>::DorvOwnedList;
};

struct DorvMemberScheduleUndoRedoSaveDataType
{
    static constexpr int MarkNameLength = 25;

    QString MarkName;
    bool PrintToSched = false;
    int32_t MemberScheduleIndex = 0;

    static const DorvFieldTable<DorvMemberScheduleUndoRedoSaveDataType>& Fields();
};

// One member's schedule assignment, kept only inside undo snapshots.
class DorvMemberScheduleUndoRedoClass
    : public DorvDeclaredFields<DorvObjectClass, DorvMemberScheduleUndoRedoSaveDataType>
{
public:
    using Declared::Declared;

    QString GetmarkName() const { return data_.MarkName; }
    // Keeps the first 25 characters; a real change marks the holder modified.
    void SetmarkName(const QString& markName);
    bool GetprintToSched() const { return data_.PrintToSched; }
    void SetprintToSched(bool value) { data_.PrintToSched = value; }
    int32_t GetmemberScheduleIndex() const { return data_.MemberScheduleIndex; }
    void SetmemberScheduleIndex(int32_t index) { data_.MemberScheduleIndex = index; }
};

struct DorvMemberRevisionUndoRedoSaveDataType
{
    static constexpr int MarkNameLength = 25;
    static constexpr int RevisionNameLength = 80;

    QString MarkName;
    QString RevisionName;

    static const DorvFieldTable<DorvMemberRevisionUndoRedoSaveDataType>& Fields();
};

// One member's revision name, kept only inside undo snapshots.
class DorvMemberRevisionUndoRedoClass
    : public DorvDeclaredFields<DorvObjectClass, DorvMemberRevisionUndoRedoSaveDataType>
{
public:
    using Declared::Declared;

    QString GetmarkName() const { return data_.MarkName; }
    // Both keep the first characters that fit; a real change marks the holder modified.
    void SetmarkName(const QString& markName);
    QString GetrevisionName() const { return data_.RevisionName; }
    void SetrevisionName(const QString& revisionName);
};

// One member's result line of a schedule, filled by the member-design member.
struct MemberScheduleDataRecord
{
    QString f_FString;
    QString Dynamicstring;
    QString DeflectionString;
    double Maxf_F = 0;
    double DynamicRatio = 0;
    double MaxDefection = 0;
    bool DeflectionExceeds = false;
};
