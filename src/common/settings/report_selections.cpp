#include "common/settings/report_selections.h"

#include "common/core/module_readers.h"
#include "common/core/save_record.h"
#include "common/core/xml_values.h"
#include "common/core/xml_writer.h"
#include "common/settings/drawing_plane_view_settings.h"
#include "common/settings/printer_records.h"

#include <algorithm>
#include <array>

namespace {

ReportTypeSet ReportTypeFromXml(const QString& value)
{
    return EnumFromName<ReportTypeSet>(value).value_or(NoValidReportType);
}

// One node of the default tree. Nodes below the top level belong to the module group of their top-level
// node, whose caption is their application name.
struct DefaultTreeNode
{
    int level; // 1 to 3
    const char* caption;
    ReportTypeSet kind;
};

constexpr DefaultTreeNode DefaultTree[] = {
    {1, "ZORUradi", rt_Wind},
    {2, "Calculation report", rt_WindCalculation},
    {1, "DORVload", rt_Load},
    {2, "Calculation report", rt_LoadCalculation},
    {1, "DORVcomp", rt_Comp},
    {2, "Member schedule", rt_CompSchedule},
    {2, "Imported frame summary", rt_CompFrameSummary},
    {2, "Selected", rt_None},
    {3, "Calculation summary", rt_CompCalculation},
    {3, "Critical calculations", rt_CompCriticalCalculation},
    {3, "All calculations", rt_CompAllCalculation},
    {2, "Reaction summary", rt_CompReactions},
    {3, "Reaction summary", rt_CompReactionsF},
    {3, "Reaction summary unfactored", rt_CompReactionsUF},
    {3, "Reaction summary combined", rt_CompReactionsFC},
    {3, "Reaction summary unfactored combined", rt_CompReactionsUFC},
    {1, "DORVfoot", rt_Foot},
    {2, "Footing schedule", rt_FootSchedule},
    {2, "Selected", rt_None},
    {3, "Calculation summary", rt_FootCalculation},
    {3, "Critical calculations", rt_FootCriticalCalculation},
    {3, "All calculations", rt_FootAllCalculation},
    {1, "DORVbracing", rt_Bracing},
    {2, "Bracing floor layout", rt_BracingFloorLayout},
    {2, "Wall panel details", rt_BracingDetails},
    {2, "Bracing plane layout", rt_BracingPlaneLayout},
    {2, "Wall stud details", rt_BracingStudDetails},
    {1, "DORVconnect", rt_Connect},
    {2, "Calculation report", rt_ConnectCalculation},
    {1, "DAVAvudov", rt_Brick},
    {2, "Calculation report", rt_BrickCalculation},
    {1, "ZEZIdirad", rt_Earth},
    {2, "Calculation report", rt_EarthCalculation},
    {1, "DAROdadove", rt_Rorero},
    {2, "Calculation report", rt_RoreroCalculation},
    {1, "Report appendix", rt_Appendix},
    {2, "Appendix list", rt_AppendixList},
    {2, "Job revision schedule", rt_RevisionsSchedule},
    {2, "Timber treatment schedule", rt_TimberTreatmentSchedule},
    {2, "Steel treatment schedule", rt_SteelTreatmentSchedule},
    {1, "Forms", rt_STD},
    {2, "Extra forms", rt_STDExtra},
    {2, "Standard forms", rt_STDStandard},
    {1, "Report summaries", rt_Report},
    {2, "Contents", rt_ReportContents},
};
constexpr int DefaultTreeDepth = 3;

const QString BracingApplicationName = QStringLiteral("DORVbracing");

} // namespace

bool IsReportKind(ReportTypeSet kind)
{
    return static_cast<int>(kind) < DorvEnumCount<ReportTypeSet> && kind != rt_None;
}

// ---------------------------------------------------------------------------------------------------
// Field tables

namespace {

QString ReportTypeName(ReportTypeSet kind)
{
    return EnumName(kind);
}

using Selection = DorvReportSTDSelectionSaveDataType;
using SelectionClass = DorvReportSTDSelectionClass;
using Item = DorvReportSelectItemSaveDataType;
using ItemClass = DorvReportSelectItemClass;

constexpr std::array<DorvFieldRow<Selection>, 8> selectionFields{{
    {"ReportType", nullptr, dfr_File, dcr_Copy,
     DorvFieldAs<&Selection::ReportType, &ReportTypeName, &ReportTypeFromXml>(), dww_NotDefault},
    {"FormReportType", nullptr, dfr_File, dcr_Copy,
     DorvFieldAs<&Selection::FormReportType, &ReportTypeName, &ReportTypeFromXml>(), dww_NotDefault},
    {"ExtraForm", nullptr, dfr_File, dcr_Copy, DorvField<&Selection::ExtraForm>(), dww_NotDefault},
    {"PrintBefore", nullptr, dfr_File, dcr_Copy, DorvField<&Selection::PrintBefore>(), dww_NotDefault},
    {"PrintToReport", nullptr, dfr_File, dcr_Copy, DorvField<&Selection::PrintToReport>(), dww_NotDefault},
    {"STDFormName", nullptr, dfr_File, dcr_Setter,
     DorvField<&Selection::STDFormName, Selection::STDFormNameLength>(), dww_NotDefault,
     DorvPasteBy<SelectionClass, &SelectionClass::SetSTDFormName, &Selection::STDFormName>()},
    {"Expanded", nullptr, dfr_RunTime, dcr_Keep, DorvField<&Selection::Expanded>()},
    // The base object's tick, kept among the selection's attributes.
    {"Selected", nullptr, dfr_File, dcr_Keep,
     DorvObjectFlag<Selection, &DorvObjectClass::Getselected, &DorvObjectClass::Setselected>(),
     dww_NotDefault},
}};
constexpr std::array<const char*, 7> selectionFileOrder{
    "ReportType", "FormReportType", "Selected", "STDFormName", "ExtraForm", "PrintBefore", "PrintToReport"};

// The paste brings the active flag as the source reads it: a grouping node is never active.
void PasteActiveItem(const Item& source, DorvObjectClass& target)
{
    static_cast<ItemClass&>(target).SetactiveItem(source.ActiveItem && IsReportKind(source.ReportType));
}

constexpr std::array<DorvFieldRow<Item>, 8> itemFields{{
    {"ReportType", nullptr, dfr_File, dcr_Copy,
     DorvFieldAs<&Item::ReportType, &ReportTypeName, &ReportTypeFromXml>()},
    {"ActiveItem", nullptr, dfr_RunTime, dcr_Setter, DorvField<&Item::ActiveItem>(), dww_Always,
     &PasteActiveItem},
    {"ApplicationName", nullptr, dfr_File, dcr_Setter,
     DorvField<&Item::ApplicationName, Item::ApplicationNameLength>(), dww_Always,
     DorvPasteBy<ItemClass, &ItemClass::SetapplicationName, &Item::ApplicationName>()},
    {"BlankPagesBefore", nullptr, dfr_File, dcr_Copy, DorvField<&Item::BlankPagesBefore>()},
    {"BlankPagesAfter", nullptr, dfr_File, dcr_Copy, DorvField<&Item::BlankPagesAfter>()},
    {"PrintToReport", nullptr, dfr_File, dcr_Copy, DorvField<&Item::PrintToReport>(), dww_NotDefault},
    {"Expanded", nullptr, dfr_RunTime, dcr_Keep, DorvField<&Item::Expanded>()},
    // The base object's tick, kept among the node's attributes.
    {"Selected", nullptr, dfr_File, dcr_Keep,
     DorvObjectFlag<Item, &DorvObjectClass::Getselected, &DorvObjectClass::Setselected>()},
}};
constexpr std::array<const char*, 6> itemFileOrder{"ReportType",       "Selected",        "ApplicationName",
                                                   "BlankPagesBefore", "BlankPagesAfter", "PrintToReport"};

} // namespace

const DorvFieldTable<Selection>& DorvReportSTDSelectionSaveDataType::Fields()
{
    static const DorvFieldTable<Selection> table("DorvReportSTDSelectionClass", selectionFields,
                                                 selectionFileOrder);
    return table;
}

const DorvFieldTable<Item>& DorvReportSelectItemSaveDataType::Fields()
{
    static const DorvFieldTable<Item> table("DorvReportSelectItemClass", itemFields, itemFileOrder);
    return table;
}

// ---------------------------------------------------------------------------------------------------
// STD-form selections

int32_t DorvReportSTDSelectionClass::RecordSize()
{
    return Selection::Fields().RecordSize();
}

void DorvReportSTDSelectionClass::SetSTDFormName(const QString& name)
{
    const QString stored = name.left(DorvReportSTDSelectionSaveDataType::STDFormNameLength);
    if (stored == data_.STDFormName) {
        return;
    }
    data_.STDFormName = stored;
    SetModified();
}

// ---------------------------------------------------------------------------------------------------
// STD-form selection collections

DorvReportSTDSelectionClass* DorvReportSTDSelectionCollectionClass::GetReportSTDSelection(int index) const
{
    return selections_->GetItem(index);
}

DorvReportSTDSelectionClass* DorvReportSTDSelectionCollectionClass::CreateAndAddReportSTDSelection(
    const QString& formName, ReportTypeSet kind, bool extraForm, ReportTypeSet formKind)
{
    auto selection = DorvCreate<DorvReportSTDSelectionClass>(this);
    selection->SetSTDFormName(formName);
    selection->SetreportType(kind);
    selection->SetextraForm(extraForm);
    selection->SetformReportType(formKind);
    DorvReportSTDSelectionClass* added = selection.get();
    selections_->Add(std::move(selection));
    return added;
}

void DorvReportSTDSelectionCollectionClass::RemoveReportSTDSelection(DorvReportSTDSelectionClass* selection)
{
    selections_->Remove(selection);
}

void DorvReportSTDSelectionCollectionClass::RemoveAllReportSTDSelection(ReportTypeSet kind)
{
    for (int index = selections_->count(); index >= 1; --index) {
        if (selections_->GetItem(index)->GetreportType() == kind) {
            selections_->Delete(index);
        }
    }
}

bool DorvReportSTDSelectionCollectionClass::ReportSTDSelectionAlreadyExists(const QString& formName,
                                                                            ReportTypeSet kind,
                                                                            bool extraForm) const
{
    for (int index = 1; index <= selections_->count(); ++index) {
        const DorvReportSTDSelectionClass* selection = selections_->GetItem(index);
        if (selection->GetSTDFormName() == formName && selection->GetreportType() == kind &&
            selection->GetextraForm() == extraForm) {
            return true;
        }
    }
    return false;
}

void DorvReportSTDSelectionCollectionClass::SwapReportSTDSelections(DorvReportSTDSelectionClass* a,
                                                                    DorvReportSTDSelectionClass* b)
{
    const int first = selections_->IndexOf(a);
    const int second = selections_->IndexOf(b);
    if (first < 1 || second < 1) {
        return;
    }
    selections_->Exchange(first, second);
}

void DorvReportSTDSelectionCollectionClass::SelectAllReportSTDSelections(bool state)
{
    for (int index = 1; index <= selections_->count(); ++index) {
        selections_->GetItem(index)->SetprintToReport(state);
    }
}

void DorvReportSTDSelectionCollectionClass::SelectReportSTDSelections(ReportTypeSet kind, bool state)
{
    for (int index = 1; index <= selections_->count(); ++index) {
        DorvReportSTDSelectionClass* selection = selections_->GetItem(index);
        if (selection->GetreportType() == kind) {
            selection->SetprintToReport(state);
        }
    }
}

int DorvReportSTDSelectionCollectionClass::CountOfKind(
    ReportTypeSet kind, const std::function<bool(const DorvReportSTDSelectionClass&)>& test) const
{
    int count = 0;
    for (int index = 1; index <= selections_->count(); ++index) {
        const DorvReportSTDSelectionClass& selection = *selections_->GetItem(index);
        if (selection.GetreportType() == kind && test(selection)) {
            ++count;
        }
    }
    return count;
}

int DorvReportSTDSelectionCollectionClass::GetNumberOfReportSTDSelectionsRT(ReportTypeSet kind) const
{
    return CountOfKind(kind, [](const DorvReportSTDSelectionClass&) { return true; });
}

int DorvReportSTDSelectionCollectionClass::GetNumberOfReportSTDSelectionsRTToPrint(ReportTypeSet kind) const
{
    return CountOfKind(kind, [](const DorvReportSTDSelectionClass& s) { return s.GetprintToReport(); });
}

int DorvReportSTDSelectionCollectionClass::GetNumberOfReportToPrintBefore(ReportTypeSet kind) const
{
    return CountOfKind(kind, [](const DorvReportSTDSelectionClass& s) {
        return s.GetprintToReport() && s.GetprintBefore();
    });
}

int DorvReportSTDSelectionCollectionClass::GetNumberOfReportToPrintAfter(ReportTypeSet kind) const
{
    return CountOfKind(kind, [](const DorvReportSTDSelectionClass& s) {
        return s.GetprintToReport() && !s.GetprintBefore();
    });
}

const DorvOwnedParts<DorvReportSTDSelectionCollectionClass>& DorvReportSTDSelectionCollectionClass::Parts()
{
    using Collection = DorvReportSTDSelectionCollectionClass;
    static constexpr DorvOwnedPart<Collection> parts[] = {
        DorvOwnedItems<&Collection::selections_>("selections", dow_Always),
    };
    static constexpr DorvOwnedParts<Collection> table(parts);
    return table;
}

void DorvReportSTDSelectionCollectionClass::CreateLists()
{
    Declared::CreateLists();
    selections_ = std::make_unique<DorvOwnedList<DorvReportSTDSelectionClass>>(this);
}

void DorvReportSTDSelectionCollectionClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    Declared::PastePropertiesTo(target, copyName);
    auto* collection = dynamic_cast<DorvReportSTDSelectionCollectionClass*>(&target);
    if (!collection || collection == this) {
        return;
    }
    collection->ClearReportSTDSelections();
    for (int index = 1; index <= selections_->count(); ++index) {
        const DorvReportSTDSelectionClass& source = *selections_->GetItem(index);
        DorvReportSTDSelectionClass* copy =
            collection->CreateAndAddReportSTDSelection(source.GetSTDFormName(), source.GetreportType(),
                                                       source.GetextraForm(), source.GetformReportType());
        copy->SetprintBefore(source.GetprintBefore());
        copy->SetprintToReport(source.GetprintToReport());
    }
}

// ---------------------------------------------------------------------------------------------------
// Report select items

DorvReportSelectItemClass::DorvReportSelectItemClass(DorvCreateKey key, DorvObjectClass* parent)
    : Declared(key, parent), STDSelection_(DorvCreate<DorvReportSTDSelectionCollectionClass>(this))
{}

int32_t DorvReportSelectItemClass::RecordSize()
{
    return Item::Fields().RecordSize();
}

bool DorvReportSelectItemClass::GetactiveItem() const
{
    return data_.ActiveItem && IsReportKind(data_.ReportType);
}

void DorvReportSelectItemClass::SetapplicationName(const QString& name)
{
    const QString stored = name.left(DorvReportSelectItemSaveDataType::ApplicationNameLength);
    if (stored == data_.ApplicationName) {
        return;
    }
    data_.ApplicationName = stored;
    SetModified();
}

bool DorvReportSelectItemClass::GethasActiveItem() const
{
    for (int index = 1; index <= selectItems_->count(); ++index) {
        if (selectItems_->GetItem(index)->GetactiveItem()) {
            return true;
        }
    }
    return false;
}

bool DorvReportSelectItemClass::ChildCanMove(int position, int count, bool up) const
{
    if (position < 1) {
        return false;
    }
    // The last two top-level nodes (the forms and the report summaries) close every report.
    const int movable = dynamic_cast<const DorvReportSelectClass*>(this) ? count - 2 : count;
    return up ? position > 1 && position <= movable : position < movable;
}

bool DorvReportSelectItemClass::GetcanMoveUp() const
{
    if (data_.ReportType == rt_STDStandard || data_.ReportType == rt_STDExtra) {
        return false;
    }
    const auto* owner = GetParent<DorvReportSelectItemClass>();
    return owner &&
           owner->ChildCanMove(owner->selectItems_->IndexOf(this), owner->selectItems_->count(), true);
}

bool DorvReportSelectItemClass::GetcanMoveDown() const
{
    if (data_.ReportType == rt_STDStandard || data_.ReportType == rt_STDExtra) {
        return false;
    }
    const auto* owner = GetParent<DorvReportSelectItemClass>();
    return owner &&
           owner->ChildCanMove(owner->selectItems_->IndexOf(this), owner->selectItems_->count(), false);
}

DorvReportSelectItemClass* DorvReportSelectItemClass::CreateAndAddSelectItem(const QString& applicationName,
                                                                             const QString& caption,
                                                                             ReportTypeSet kind)
{
    auto item = DorvCreate<DorvReportSelectItemClass>(this);
    item->Setname(caption);
    item->SetapplicationName(applicationName);
    item->data_.ReportType = kind;
    DorvReportSelectItemClass* added = item.get();
    selectItems_->Add(std::move(item));
    return added;
}

DorvReportSelectItemClass* DorvReportSelectItemClass::FindItemByType(ReportTypeSet kind) const
{
    for (int index = 1; index <= selectItems_->count(); ++index) {
        DorvReportSelectItemClass* child = selectItems_->GetItem(index);
        if (child->data_.ReportType == kind) {
            return child;
        }
        if (DorvReportSelectItemClass* found = child->FindItemByType(kind)) {
            return found;
        }
    }
    return nullptr;
}

void DorvReportSelectItemClass::ForEachBelow(
    const std::function<void(DorvReportSelectItemClass&)>& visit) const
{
    for (int index = 1; index <= selectItems_->count(); ++index) {
        DorvReportSelectItemClass* child = selectItems_->GetItem(index);
        visit(*child);
        child->ForEachBelow(visit);
    }
}

void DorvReportSelectItemClass::SetActiveItems(ReportTypeSet kind, bool state)
{
    ForEachBelow([kind, state](DorvReportSelectItemClass& node) {
        if (node.data_.ReportType == kind) {
            node.data_.ActiveItem = state;
        }
    });
}

void DorvReportSelectItemClass::SelectAll(bool state)
{
    ForEachBelow([state](DorvReportSelectItemClass& node) { node.Setselected(state); });
}

void DorvReportSelectItemClass::SelectAllItemsSelections(bool state)
{
    for (int index = 1; index <= selectItems_->count(); ++index) {
        DorvReportSelectItemClass* child = selectItems_->GetItem(index);
        child->data_.PrintToReport = state;
        child->STDSelection_->SelectAllReportSTDSelections(state);
    }
}

void DorvReportSelectItemClass::MoveSelectItem(bool up)
{
    if (auto* owner = GetParent<DorvReportSelectItemClass>()) {
        owner->MoveItem(this, up);
    }
}

void DorvReportSelectItemClass::MoveItem(DorvReportSelectItemClass* item, bool up)
{
    const int position = selectItems_->IndexOf(item);
    if (position < 1) {
        return;
    }
    const int neighbour = up ? position - 1 : position + 1;
    if (neighbour < 1 || neighbour > selectItems_->count()) {
        return;
    }
    selectItems_->Exchange(position, neighbour);
}

const DorvOwnedParts<DorvReportSelectItemClass>& DorvReportSelectItemClass::Parts()
{
    static constexpr DorvOwnedPart<ItemClass> parts[] = {
        DorvOwnedItems<&ItemClass::selectItems_, dlp_Shared>("selectItems", dow_Always),
        DorvOwnedSlot<&ItemClass::STDSelection_>("STDSelection", dow_Always, true),
    };
    static constexpr DorvOwnedParts<ItemClass> table(parts);
    return table;
}

void DorvReportSelectItemClass::CreateLists()
{
    Declared::CreateLists();
    selectItems_ = std::make_unique<DorvOwnedList<DorvReportSelectItemClass>>(this);
}

void DorvReportSelectItemClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    auto* item = dynamic_cast<DorvReportSelectItemClass*>(&target);
    if (item == this) {
        DorvObjectClass::PastePropertiesTo(target, copyName);
        return;
    }
    Declared::PastePropertiesTo(target, copyName);
}

// ---------------------------------------------------------------------------------------------------
// The root

void DorvReportSelectClass::CreateLists()
{
    DorvReportSelectItemClass::CreateLists();
    reportItems_ = std::make_unique<DorvLinkList<DorvReportSelectItemClass>>();
    reportSummaryItems_ = std::make_unique<DorvLinkList<DorvReportSelectItemClass>>();
}

void DorvReportSelectClass::ClearFlatLists()
{
    reportItems_->Clear();
    reportSummaryItems_->Clear();
}

void DorvReportSelectClass::SetDefaults()
{
    // The flat lists point into the tree that is about to be freed.
    ClearFlatLists();
    ClearSelectItems();
    std::array<DorvReportSelectItemClass*, DefaultTreeDepth> lastAtLevel{};
    QString group;
    for (const DefaultTreeNode& node : DefaultTree) {
        const QString caption = QString::fromLatin1(node.caption);
        DorvReportSelectItemClass* owner = node.level == 1 ? this : lastAtLevel[node.level - 2];
        if (node.level == 1) {
            group = caption;
        }
        lastAtLevel[node.level - 1] =
            owner->CreateAndAddSelectItem(node.level == 1 ? QString() : group, caption, node.kind);
    }
}

void DorvReportSelectClass::AddReportItem(DorvReportSelectItemClass* item)
{
    // A reaction-summary variant that is itself active and ticked is reached twice, through its group
    // and on its own; listed twice it would print twice.
    if (!reportItems_->Contains(item)) {
        reportItems_->Add(item);
    }
}

void DorvReportSelectClass::CollectReportItems(const DorvReportSelectItemClass& node)
{
    for (int index = 1; index <= node.GetnumberOfSelectItems(); ++index) {
        DorvReportSelectItemClass* child = node.GetSelectItem(index);
        if (child->GetactiveItem() && child->Getselected()) {
            AddReportItem(child);
            // The reaction-summary variants print as part of their group, whatever their own flags.
            if (child->GetreportType() == rt_CompReactions) {
                for (int variant = 1; variant <= child->GetnumberOfSelectItems(); ++variant) {
                    AddReportItem(child->GetSelectItem(variant));
                }
            }
        }
        reportSummaryItems_->Add(child);
        CollectReportItems(*child);
    }
}

void DorvReportSelectClass::UpdateReportItemList()
{
    ClearFlatLists();
    CollectReportItems(*this);
}

bool DorvReportSelectClass::ReportItemSelected(ReportTypeSet kind) const
{
    for (int index = 1; index <= reportItems_->count(); ++index) {
        if (reportItems_->GetItem(index)->GetreportType() == kind) {
            return true;
        }
    }
    return false;
}

void DorvReportSelectClass::AddMissingBracingItem(ReportTypeSet kind, const QString& caption)
{
    if (FindItemByType(kind)) {
        return;
    }
    if (DorvReportSelectItemClass* bracing = FindItemByType(rt_Bracing)) {
        bracing->CreateAndAddSelectItem(BracingApplicationName, caption, kind);
    }
}

void DorvReportSelectClass::UpdateModelVersion47()
{
    AddMissingBracingItem(rt_BracingPlaneLayout, QStringLiteral("Bracing plane layout"));
}

void DorvReportSelectClass::UpdateModelVersion48()
{
    AddMissingBracingItem(rt_BracingStudDetails, QStringLiteral("Bracing stud details"));
}

void DorvReportSelectClass::FixUp()
{
    DorvReportSelectItemClass::FixUp();
    if (SameXmlName(Getname(), LayoutMarker)) {
        return;
    }
    Setname(LayoutMarker);
    SetDefaults();
}

// -------------------- Files of older releases --------------------

namespace {

// The report kinds of two modules renamed in version 3014.
constexpr std::array<DorvValueRename, 4> ReportTypes3014{{
    {"rt_Vodova", "rt_Rorero"},
    {"rt_VodovaCalculation", "rt_RoreroCalculation"},
    {"rt_Connection", "rt_Connect"},
    {"rt_ConnectionCalculation", "rt_ConnectCalculation"},
}};
// The bracing layout became the floor layout when the plane layout was added.
constexpr std::array<DorvValueRename, 1> BracingLayout{{{"rt_BracingLayout", "rt_BracingFloorLayout"}}};

// The job files and the settings file alike.
constexpr std::array<DorvAttributeRename, 7> ReportKindRenames{{
    {3014, "DorvReportSelectItemClass", "ReportType", nullptr, ReportTypes3014},
    {3014, "DorvReportSTDSelectionClass", "ReportType", nullptr, ReportTypes3014},
    {3014, "DorvReportSTDSelectionClass", "FormReportType", nullptr, ReportTypes3014},
    {3046, "DorvReportSTDSelectionClass", "ReportType", nullptr, BracingLayout},
    {3046, "DorvReportSTDSelectionClass", "FormReportType", nullptr, BracingLayout},
    {3046, "DorvReportSelectItemClass", "ReportType", nullptr, BracingLayout},
    {3046, "DorvReportSelectItemClass", "FormReportType", nullptr, BracingLayout},
}};
// The settings file's standard forms kept the old bracing layout longer.
constexpr std::array<DorvAttributeRename, 2> SettingsFormRenames{{
    {3052, "DorvReportSTDSelectionClass", "ReportType", nullptr, BracingLayout},
    {3052, "DorvReportSTDSelectionClass", "FormReportType", nullptr, BracingLayout},
}};

constexpr std::array<DorvUpgradeStep, 1> JobFileSteps{{
    {3015, "DorvReportSelectClass",
     &DorvUpgradeWith<DorvReportSelectClass, &DorvReportSelectClass::SetDefaults>},
}};
// In this order: the tree rebuilt with the defaults, then the items added later put in.
constexpr std::array<DorvUpgradeStep, 3> SettingsSteps{{
    {3015, "DorvReportSelectClass",
     &DorvUpgradeWith<DorvReportSelectClass, &DorvReportSelectClass::SetDefaults>},
    {3046, "DorvReportSelectClass",
     &DorvUpgradeWith<DorvReportSelectClass, &DorvReportSelectClass::UpdateModelVersion47>},
    {3047, "DorvReportSelectClass",
     &DorvUpgradeWith<DorvReportSelectClass, &DorvReportSelectClass::UpdateModelVersion48>},
}};

void RegisterReportSelectionReaderTables()
{
    DorvRegisterReaderTables(mr_BaseModel, {.renames = ReportKindRenames, .steps = JobFileSteps});
    DorvRegisterReaderTables(mr_Common, {.renames = ReportKindRenames, .steps = SettingsSteps});
    DorvRegisterReaderTables(mr_Common, {.renames = SettingsFormRenames});
}

} // namespace

// ---------------------------------------------------------------------------------------------------

void RegisterViewAndReportSettingsClasses()
{
    RegisterReportSelectionReaderTables();
    DorvObjectClass::RegisterClass<DorvDrawingPlaneSystemDataClass>();
    DorvObjectClass::RegisterClass<DorvPaperSizeClass>();
    DorvObjectClass::RegisterClass<DorvPrinterClass>();
    DorvObjectClass::RegisterClass<DorvReportSTDSelectionClass>();
    DorvObjectClass::RegisterClass<DorvReportSTDSelectionCollectionClass>();
    DorvObjectClass::RegisterClass<DorvReportSelectItemClass>();
    DorvObjectClass::RegisterClass<DorvReportSelectClass>();
}
