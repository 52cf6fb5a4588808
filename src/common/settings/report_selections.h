#pragma once

// The report selections: the one tree in which the print run offers every report of every module (a
// group per module with its report kinds, the report appendix, the forms and the report summaries).
// The user ticks what to print, orders groups and items, sets blank pages around a report and chooses
// STD forms to print before or after it; the settings record keeps the tree so that the choices persist
// per company and user. The root also keeps the two flat lists the print run walks: the items to print,
// in print order, and every item, in tree order.
//
// The STD-form selections are shared with the printable objects of the modules (marks, schedules,
// frame models, floors, drawing planes), which carry a collection of the same class.

#include "common/core/declared_fields.h"
#include "common/core/editing_types.h"
#include "common/core/field_table.h"
#include "common/core/object.h"
#include "common/core/object_list.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

// The kind a node holds when its stored kind name is none of ReportTypeSet's names (a damaged file, or
// one from a newer program): no report, and never active.
constexpr auto NoValidReportType = static_cast<ReportTypeSet>(0xFF);

// Whether `kind` is a report kind: a value of ReportTypeSet other than the grouping kind rt_None.
bool IsReportKind(ReportTypeSet kind);

// ---------------------------------------------------------------------------------------------------
// STD-form selections

// The save record of DorvReportSTDSelectionClass.
struct DorvReportSTDSelectionSaveDataType
{
    static constexpr int STDFormNameLength = 80;

    ReportTypeSet ReportType = rt_Wind;     // the report kind the form accompanies
    ReportTypeSet FormReportType = rt_Wind; // the report kind the chosen page itself declares
    bool ExtraForm = false;                 // one of the module's own pages, not a standard form
    bool PrintBefore = true;                // before the report (true) or after it (false)
    bool PrintToReport = true;              // ticked to print
    QString STDFormName;
    bool Expanded = false; // display state

    static const DorvFieldTable<DorvReportSTDSelectionSaveDataType>& Fields();
};

// One STD form to print with the reports of one report kind. Its `selected` flag is a display state that
// is saved when set. Each value is written only where it differs from its default (a new selection
// writes none), and anything written makes the selection count as changed. A kind name that is no kind
// reads as NoValidReportType. A paste brings the form name (through the setter), both kinds, and the
// extra, before and print switches.
class DorvReportSTDSelectionClass
    : public DorvDeclaredFields<DorvObjectClass, DorvReportSTDSelectionSaveDataType>
{
public:
    using Declared::Declared;

    static int32_t RecordSize();

    ReportTypeSet GetreportType() const { return data_.ReportType; }
    void SetreportType(ReportTypeSet kind) { data_.ReportType = kind; }
    ReportTypeSet GetformReportType() const { return data_.FormReportType; }
    void SetformReportType(ReportTypeSet kind) { data_.FormReportType = kind; }
    QString GetSTDFormName() const { return data_.STDFormName; }
    // Keeps the first 80 characters; a real (case-sensitive) change marks the object modified.
    void SetSTDFormName(const QString& name);
    bool GetextraForm() const { return data_.ExtraForm; }
    void SetextraForm(bool extra) { data_.ExtraForm = extra; }
    bool GetprintBefore() const { return data_.PrintBefore; }
    void SetprintBefore(bool before) { data_.PrintBefore = before; }
    bool GetprintToReport() const { return data_.PrintToReport; }
    void SetprintToReport(bool print) { data_.PrintToReport = print; }
    bool Getexpanded() const { return data_.Expanded; }
    void Setexpanded(bool expanded) { data_.Expanded = expanded; }
};

// The STD-form selections of one owner, in print order; changed when any of them is.
class DorvReportSTDSelectionCollectionClass
    : public DorvDeclaredParts<DorvObjectClass, DorvReportSTDSelectionCollectionClass>
{
public:
    using Declared::Declared;

    int GetnumberOfReportSTDSelections() const { return selections_->count(); }
    // 1-based.
    DorvReportSTDSelectionClass* GetReportSTDSelection(int index) const;

    DorvReportSTDSelectionClass* CreateAndAddReportSTDSelection(const QString& formName, ReportTypeSet kind,
                                                                bool extraForm, ReportTypeSet formKind);
    void ClearReportSTDSelections() { selections_->Clear(); }
    // Frees `selection`; nothing when it is not in this collection.
    void RemoveReportSTDSelection(DorvReportSTDSelectionClass* selection);
    // Frees every selection of `kind`.
    void RemoveAllReportSTDSelection(ReportTypeSet kind);
    // A selection with exactly this form name (case counts), kind and extra flag is there.
    bool ReportSTDSelectionAlreadyExists(const QString& formName, ReportTypeSet kind, bool extraForm) const;
    // Exchanges the places of two selections when both are in this collection.
    void SwapReportSTDSelections(DorvReportSTDSelectionClass* a, DorvReportSTDSelectionClass* b);
    // PrintToReport of every selection, or of those of `kind`; no change mark.
    void SelectAllReportSTDSelections(bool state);
    void SelectReportSTDSelections(ReportTypeSet kind, bool state);

    // Counts among the selections of `kind`: all, those to print, those to print before the report and
    // those to print after it.
    int GetNumberOfReportSTDSelectionsRT(ReportTypeSet kind) const;
    int GetNumberOfReportSTDSelectionsRTToPrint(ReportTypeSet kind) const;
    int GetNumberOfReportToPrintBefore(ReportTypeSet kind) const;
    int GetNumberOfReportToPrintAfter(ReportTypeSet kind) const;

    void CreateLists() override;
    // Empties the target and gives it a copy of each selection, in order.
    void PastePropertiesTo(DorvObjectClass& target, bool copyName) override;

private:
    // The selections: in snapshots and files, each appended in the order it arrives; anything else
    // restored is freed.
    friend Declared;
    static const DorvOwnedParts<DorvReportSTDSelectionCollectionClass>& Parts();

    int CountOfKind(ReportTypeSet kind,
                    const std::function<bool(const DorvReportSTDSelectionClass&)>& test) const;

    std::unique_ptr<DorvOwnedList<DorvReportSTDSelectionClass>> selections_;
};

// ---------------------------------------------------------------------------------------------------
// The report selection tree

// The save record of DorvReportSelectItemClass.
struct DorvReportSelectItemSaveDataType
{
    static constexpr int ApplicationNameLength = 80;

    ReportTypeSet ReportType = rt_WindCalculation;
    bool ActiveItem = false; // the current job holds data for this kind
    QString ApplicationName; // the module group the item belongs to; empty for the top groups
    int32_t BlankPagesBefore = 0;
    int32_t BlankPagesAfter = 0;
    bool PrintToReport = true; // the sub-option is ticked (reaction-summary variants, item editor)
    bool Expanded = true;      // shown expanded

    static const DorvFieldTable<DorvReportSelectItemSaveDataType>& Fields();
};

// A node of the tree: a report kind, or a group of them (kind rt_None), with its own STD-form
// selections. Its name is the caption shown in the tree; its `selected` flag is the user's tick. The
// kind, the tick, the application name and the blank pages are always written, PrintToReport only when
// off; a kind name that is no kind reads as NoValidReportType.
class DorvReportSelectItemClass
    : public DorvDeclaredFields<DorvObjectClass, DorvReportSelectItemSaveDataType, DorvReportSelectItemClass>
{
public:
    DorvReportSelectItemClass(DorvCreateKey key, DorvObjectClass* parent);

    static int32_t RecordSize();

    ReportTypeSet GetreportType() const { return data_.ReportType; }
    void SetreportType(ReportTypeSet kind) { data_.ReportType = kind; }
    // Set and of a report kind: a grouping node or one of no valid kind is never active.
    bool GetactiveItem() const;
    void SetactiveItem(bool active) { data_.ActiveItem = active; }
    QString GetapplicationName() const { return data_.ApplicationName; }
    // Keeps the first 80 characters; a real (case-sensitive) change marks the object modified.
    void SetapplicationName(const QString& name);
    int32_t GetblankPagesBefore() const { return data_.BlankPagesBefore; }
    void SetblankPagesBefore(int32_t pages) { data_.BlankPagesBefore = pages; }
    int32_t GetblankPagesAfter() const { return data_.BlankPagesAfter; }
    void SetblankPagesAfter(int32_t pages) { data_.BlankPagesAfter = pages; }
    bool GetprintToReport() const { return data_.PrintToReport; }
    void SetprintToReport(bool print) { data_.PrintToReport = print; }
    bool Getexpanded() const { return data_.Expanded; }
    void Setexpanded(bool expanded) { data_.Expanded = expanded; }
    DorvReportSTDSelectionCollectionClass* GetSTDSelection() const { return STDSelection_.get(); }

    int GetnumberOfSelectItems() const { return selectItems_->count(); }
    // 1-based.
    DorvReportSelectItemClass* GetSelectItem(int index) const { return selectItems_->GetItem(index); }
    // One of the direct children is active.
    bool GethasActiveItem() const;
    bool GetcanMoveUp() const;
    bool GetcanMoveDown() const;

    // Appends a child with the defaults, the caption as its name, the application name and the kind.
    DorvReportSelectItemClass* CreateAndAddSelectItem(const QString& applicationName, const QString& caption,
                                                      ReportTypeSet kind);
    // The first node of the subtree below this one (each child followed by its own subtree) of `kind`;
    // nullptr when none is.
    DorvReportSelectItemClass* FindItemByType(ReportTypeSet kind) const;
    // ActiveItem of every node below of `kind`; no change mark.
    void SetActiveItems(ReportTypeSet kind, bool state);
    // The tick of every node below, through Setselected.
    void SelectAll(bool state);
    // PrintToReport of every direct child and of all its STD selections; no change mark.
    void SelectAllItemsSelections(bool state);
    // Asks the nearest ancestor that is an item to move this one a place up or down.
    void MoveSelectItem(bool up);
    // Moves `item`, one of this node's children, a place up or down; a move past either end is ignored.
    void MoveItem(DorvReportSelectItemClass* item, bool up);

    void CreateLists() override;
    // Copies this node's values (the application name through the setter, the active flag as read) and
    // STD selections onto `target`, and each child onto the target's child at the same position where
    // the target has one; the target's shape never changes.
    void PastePropertiesTo(DorvObjectClass& target, bool copyName) override;

protected:
    // Calls `visit` for every node below this one, each child before its own subtree.
    void ForEachBelow(const std::function<void(DorvReportSelectItemClass&)>& visit) const;
    void ClearSelectItems() { selectItems_->Clear(); }

private:
    // Whether the item at 1-based `position` of `count` children of this node may move that way.
    bool ChildCanMove(int position, int count, bool up) const;
    // The child items in order, then the STD selections; a restored item is appended to the children, a
    // collection replaces the STD selections, anything else is freed. A paste puts each child onto the
    // target's child at the same position where the target has one, so the target's shape never
    // changes, and the STD selections onto the target's.
    friend Declared;
    static const DorvOwnedParts<DorvReportSelectItemClass>& Parts();

    std::unique_ptr<DorvOwnedList<DorvReportSelectItemClass>> selectItems_;
    std::unique_ptr<DorvReportSTDSelectionCollectionClass> STDSelection_;
};

// The root of the tree. Its name marks the layout of the tree; a stored tree of any other layout is
// replaced by the default tree when the settings are fixed up.
class DorvReportSelectClass : public DorvReportSelectItemClass
{
public:
    using DorvReportSelectItemClass::DorvReportSelectItemClass;

    static constexpr QLatin1StringView LayoutMarker{"3052"};

    int GetnumberOfReportItems() const { return reportItems_->count(); }
    int GetnumberOfReportSummaryItems() const { return reportSummaryItems_->count(); }
    // 1-based.
    DorvReportSelectItemClass* GetReportItem(int index) const { return reportItems_->GetItem(index); }
    DorvReportSelectItemClass* GetReportSummaryItem(int index) const
    {
        return reportSummaryItems_->GetItem(index);
    }

    // Replaces the whole tree by the default tree.
    void SetDefaults();
    // Rebuilds the items to print and the list of all items from the tree.
    void UpdateReportItemList();
    // A node of `kind` is among the items to print.
    bool ReportItemSelected(ReportTypeSet kind) const;
    // Trees stored before the bracing plane layout and the stud details existed get them.
    void UpdateModelVersion47();
    void UpdateModelVersion48();

    void CreateLists() override;
    void FixUp() override;

private:
    void AddMissingBracingItem(ReportTypeSet kind, const QString& caption);
    void AddReportItem(DorvReportSelectItemClass* item);
    void CollectReportItems(const DorvReportSelectItemClass& node);
    void ClearFlatLists();

    std::unique_ptr<DorvLinkList<DorvReportSelectItemClass>> reportItems_;
    std::unique_ptr<DorvLinkList<DorvReportSelectItemClass>> reportSummaryItems_;
};

// Registers the drawing-plane view settings, the printer and paper-size records and the report
// selection classes, and with the readers the renames and upgrades of report selections of older files.
void RegisterViewAndReportSettingsClasses();
