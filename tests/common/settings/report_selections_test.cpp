#include <gtest/gtest.h>

#include "support/model_round_trips.h"

#include "base/dorv_exception.h"
#include "common/core/dorv_stream.h"
#include "common/core/object_reader.h"
#include "common/core/xml_values.h"
#include "common/core/xml_writer.h"
#include "common/settings/report_selections.h"

#include <QBuffer>
#include <QtEndian>

#include <functional>
#include <vector>

namespace {

// The classes of this folder join the registry once, unless the program's registration holds them
// already. The drawing-plane and printer tests of this executable rely on it too.
class ViewAndReportSettingsClassesEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (!DorvObjectClass::GetClassReferenceByName(QStringLiteral("DorvReportSelectClass"))) {
            RegisterViewAndReportSettingsClasses();
        }
    }
};

const auto* const environment =
    ::testing::AddGlobalTestEnvironment(new ViewAndReportSettingsClassesEnvironment);

using Item = DorvReportSelectItemClass;
using Selection = DorvReportSTDSelectionClass;
using Collection = DorvReportSTDSelectionCollectionClass;

std::unique_ptr<DorvReportSelectClass> DefaultTree()
{
    auto root = DorvCreate<DorvReportSelectClass>(nullptr);
    root->FixUp();
    return root;
}

// The direct child of `node` with that caption; fails the test when there is none.
Item* Child(const Item& node, const char* caption)
{
    for (int i = 1; i <= node.GetnumberOfSelectItems(); ++i) {
        if (node.GetSelectItem(i)->Getname() == QLatin1StringView(caption)) {
            return node.GetSelectItem(i);
        }
    }
    ADD_FAILURE() << "no child " << caption << " under " << node.Getname().toStdString();
    return nullptr;
}

// Clears the change marks of `node` and of everything below it, so that a test sees only its own.
void ClearChangeMarks(Item& node)
{
    node.ReSetModified();
    node.GetSTDSelection()->ReSetModified();
    for (int i = 1; i <= node.GetSTDSelection()->GetnumberOfReportSTDSelections(); ++i) {
        node.GetSTDSelection()->GetReportSTDSelection(i)->ReSetModified();
    }
    for (int i = 1; i <= node.GetnumberOfSelectItems(); ++i) {
        ClearChangeMarks(*node.GetSelectItem(i));
    }
}

std::vector<Item*> ReportItems(const DorvReportSelectClass& root)
{
    std::vector<Item*> items;
    for (int i = 1; i <= root.GetnumberOfReportItems(); ++i) {
        items.push_back(root.GetReportItem(i));
    }
    return items;
}

// Calls `visit` for every node of the tree below `node`, each node before its children, with its depth.
void Walk(const Item& node, const std::function<void(const Item&, int)>& visit, int depth = 1)
{
    for (int i = 1; i <= node.GetnumberOfSelectItems(); ++i) {
        visit(*node.GetSelectItem(i), depth);
        Walk(*node.GetSelectItem(i), visit, depth + 1);
    }
}

// The selections agree one by one; the display tick only with `tickToo` (a paste does not copy it).
void ExpectSameSelections(const Collection& a, const Collection& b, bool tickToo = true)
{
    ASSERT_EQ(a.GetnumberOfReportSTDSelections(), b.GetnumberOfReportSTDSelections());
    for (int i = 1; i <= a.GetnumberOfReportSTDSelections(); ++i) {
        const Selection& x = *a.GetReportSTDSelection(i);
        const Selection& y = *b.GetReportSTDSelection(i);
        EXPECT_EQ(x.GetSTDFormName(), y.GetSTDFormName());
        EXPECT_EQ(x.GetreportType(), y.GetreportType());
        EXPECT_EQ(x.GetformReportType(), y.GetformReportType());
        EXPECT_EQ(x.GetextraForm(), y.GetextraForm());
        EXPECT_EQ(x.GetprintBefore(), y.GetprintBefore());
        EXPECT_EQ(x.GetprintToReport(), y.GetprintToReport());
        if (tickToo) {
            EXPECT_EQ(x.Getselected(), y.Getselected());
        }
    }
}

// The saved values of two trees agree node by node; with `stateToo` the values that only snapshots keep
// (ActiveItem, Expanded) agree as well.
void ExpectSameTree(const Item& a, const Item& b, bool stateToo)
{
    SCOPED_TRACE(a.Getname().toStdString());
    EXPECT_EQ(a.Getname(), b.Getname());
    EXPECT_EQ(a.GetreportType(), b.GetreportType());
    EXPECT_EQ(a.Getselected(), b.Getselected());
    EXPECT_EQ(a.GetapplicationName(), b.GetapplicationName());
    EXPECT_EQ(a.GetblankPagesBefore(), b.GetblankPagesBefore());
    EXPECT_EQ(a.GetblankPagesAfter(), b.GetblankPagesAfter());
    EXPECT_EQ(a.GetprintToReport(), b.GetprintToReport());
    if (stateToo) {
        EXPECT_EQ(a.GetactiveItem(), b.GetactiveItem());
        EXPECT_EQ(a.Getexpanded(), b.Getexpanded());
    }
    ExpectSameSelections(*a.GetSTDSelection(), *b.GetSTDSelection());
    ASSERT_EQ(a.GetnumberOfSelectItems(), b.GetnumberOfSelectItems());
    for (int i = 1; i <= a.GetnumberOfSelectItems(); ++i) {
        EXPECT_EQ(b.GetSelectItem(i)->Getparent(), &b);
        ExpectSameTree(*a.GetSelectItem(i), *b.GetSelectItem(i), stateToo);
    }
}

// A default tree with user choices at every level: ticks, blank pages, a cleared sub-option, STD forms,
// an application name that needs escaping, and the display state.
std::unique_ptr<DorvReportSelectClass> EditedTree()
{
    auto root = DefaultTree();
    Item* comp = Child(*root, "DORVcomp");
    comp->Setselected(true);
    comp->SetblankPagesBefore(2);
    comp->SetblankPagesAfter(1);
    Item* reactions = Child(*comp, "Reaction summary");
    Child(*reactions, "Reaction summary unfactored")->SetprintToReport(false);
    Child(*reactions, "Reaction summary combined")->Setselected(true);
    Item* schedule = Child(*comp, "Member schedule");
    schedule->SetapplicationName(QStringLiteral("Members & \"frames\" <all>"));
    schedule->Setexpanded(false);
    schedule->SetactiveItem(true);
    Collection* forms = schedule->GetSTDSelection();
    forms->CreateAndAddReportSTDSelection(QStringLiteral("Cover sheet"), rt_CompSchedule, false,
                                          rt_STDStandard);
    Selection* after = forms->CreateAndAddReportSTDSelection(QStringLiteral("Site plan"), rt_CompSchedule,
                                                             true, rt_CompCalculation);
    after->SetprintBefore(false);
    after->Setselected(true);
    root->GetSTDSelection()->CreateAndAddReportSTDSelection(QStringLiteral("Front"), rt_Wind, false, rt_Wind);
    return root;
}

// A root holding one bracing group with the given children.
std::unique_ptr<DorvReportSelectClass>
BracingOnlyTree(const std::vector<std::pair<const char*, ReportTypeSet>>& children)
{
    auto root = DorvCreate<DorvReportSelectClass>(nullptr);
    Item* bracing = root->CreateAndAddSelectItem(QString(), QStringLiteral("DORVbracing"), rt_Bracing);
    for (const auto& [caption, kind] : children) {
        bracing->CreateAndAddSelectItem(QStringLiteral("DORVbracing"), QString::fromLatin1(caption), kind);
    }
    return root;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Records and defaults

TEST(ReportSelectItem, RecordLaysOutItsFieldsAtTheirOffsets)
{
    // recordSize 0..3, ReportType 4, ActiveItem 5, ApplicationName (81 UTF-16 units) 6..167,
    // BlankPagesBefore 168, BlankPagesAfter 172, PrintToReport 176, Expanded 177; 178 rounded to 4: 180.
    EXPECT_EQ(Item::RecordSize(), 180);

    auto item = DorvCreate<Item>(nullptr);
    item->SetreportType(rt_CompReactions);
    item->SetactiveItem(true);
    item->SetapplicationName(QStringLiteral("Ab"));
    item->SetblankPagesBefore(3);
    item->SetblankPagesAfter(-1);
    item->SetprintToReport(false);
    const QByteArray bytes = SnapshotOf(*item);
    // Item class ID; the STD-selection collection: class ID, terminator, base record; the item's
    // terminator and base record.
    const qsizetype offset = 4 + (4 + 4 + 188) + 4 + 188;
    ASSERT_EQ(bytes.size(), offset + 180);
    const QByteArray record = bytes.mid(offset);
    EXPECT_EQ(qFromLittleEndian<int32_t>(record.constData()), 180);
    EXPECT_EQ(record[4], 10) << "rt_CompReactions";
    EXPECT_EQ(record[5], 1);
    EXPECT_EQ(qFromLittleEndian<uint16_t>(record.constData() + 6), u'A');
    EXPECT_EQ(qFromLittleEndian<uint16_t>(record.constData() + 8), u'b');
    EXPECT_EQ(qFromLittleEndian<uint16_t>(record.constData() + 10), 0);
    EXPECT_EQ(qFromLittleEndian<int32_t>(record.constData() + 168), 3);
    EXPECT_EQ(qFromLittleEndian<int32_t>(record.constData() + 172), -1);
    EXPECT_EQ(record[176], 0) << "PrintToReport";
    EXPECT_EQ(record[177], 1) << "Expanded";
}

TEST(ReportSTDSelection, RecordLaysOutItsFieldsAtTheirOffsets)
{
    // recordSize 0..3, ReportType 4, FormReportType 5, ExtraForm 6, PrintBefore 7, PrintToReport 8,
    // STDFormName (81 UTF-16 units, aligned to 2) 10..171, Expanded 172; 173 rounded to 4: 176.
    EXPECT_EQ(Selection::RecordSize(), 176);

    auto selection = DorvCreate<Selection>(nullptr);
    selection->SetreportType(rt_FootSchedule);
    selection->SetformReportType(rt_STDExtra);
    selection->SetextraForm(true);
    selection->SetprintBefore(false);
    selection->SetSTDFormName(QStringLiteral("Z"));
    selection->Setexpanded(true);
    const QByteArray bytes = SnapshotOf(*selection);
    const qsizetype offset = 4 + 4 + 188;
    ASSERT_EQ(bytes.size(), offset + 176);
    const QByteArray record = bytes.mid(offset);
    EXPECT_EQ(record[4], 27) << "rt_FootSchedule";
    EXPECT_EQ(record[5], 35) << "rt_STDExtra";
    EXPECT_EQ(record[6], 1);
    EXPECT_EQ(record[7], 0);
    EXPECT_EQ(record[8], 1);
    EXPECT_EQ(record[9], 0) << "padding before the text";
    EXPECT_EQ(qFromLittleEndian<uint16_t>(record.constData() + 10), u'Z');
    EXPECT_EQ(record[172], 1) << "Expanded";
}

TEST(ReportSelectItem, ANewItemHasTheItemDefaults)
{
    const auto item = DorvCreate<Item>(nullptr);
    EXPECT_EQ(item->GetreportType(), rt_WindCalculation);
    EXPECT_FALSE(item->GetactiveItem());
    EXPECT_TRUE(item->GetapplicationName().isEmpty());
    EXPECT_EQ(item->GetblankPagesBefore(), 0);
    EXPECT_EQ(item->GetblankPagesAfter(), 0);
    EXPECT_TRUE(item->GetprintToReport());
    EXPECT_TRUE(item->Getexpanded());
    EXPECT_FALSE(item->Getselected());
    EXPECT_EQ(item->GetnumberOfSelectItems(), 0);
    ASSERT_NE(item->GetSTDSelection(), nullptr);
    EXPECT_EQ(item->GetSTDSelection()->Getparent(), item.get());
    EXPECT_EQ(item->GetSTDSelection()->GetnumberOfReportSTDSelections(), 0);

    const auto selection = DorvCreate<Selection>(nullptr);
    EXPECT_EQ(selection->GetreportType(), rt_Wind);
    EXPECT_EQ(selection->GetformReportType(), rt_Wind);
    EXPECT_FALSE(selection->GetextraForm());
    EXPECT_TRUE(selection->GetprintBefore());
    EXPECT_TRUE(selection->GetprintToReport());
    EXPECT_FALSE(selection->Getexpanded());
    EXPECT_FALSE(selection->GethasChanged());
}

// ---------------------------------------------------------------------------------------------------
// The default tree

TEST(ReportSelect, FixUpBuildsTheDefaultTreeUnderTheLayoutMarker)
{
    struct Node
    {
        int depth;
        const char* caption;
        ReportTypeSet kind;
        const char* application;
    };
    // The default report tree, each node before its children.
    const Node expected[] = {
        {1, "ZORUradi", rt_Wind, ""},
        {2, "Calculation report", rt_WindCalculation, "ZORUradi"},
        {1, "DORVload", rt_Load, ""},
        {2, "Calculation report", rt_LoadCalculation, "DORVload"},
        {1, "DORVcomp", rt_Comp, ""},
        {2, "Member schedule", rt_CompSchedule, "DORVcomp"},
        {2, "Imported frame summary", rt_CompFrameSummary, "DORVcomp"},
        {2, "Selected", rt_None, "DORVcomp"},
        {3, "Calculation summary", rt_CompCalculation, "DORVcomp"},
        {3, "Critical calculations", rt_CompCriticalCalculation, "DORVcomp"},
        {3, "All calculations", rt_CompAllCalculation, "DORVcomp"},
        {2, "Reaction summary", rt_CompReactions, "DORVcomp"},
        {3, "Reaction summary", rt_CompReactionsF, "DORVcomp"},
        {3, "Reaction summary unfactored", rt_CompReactionsUF, "DORVcomp"},
        {3, "Reaction summary combined", rt_CompReactionsFC, "DORVcomp"},
        {3, "Reaction summary unfactored combined", rt_CompReactionsUFC, "DORVcomp"},
        {1, "DORVfoot", rt_Foot, ""},
        {2, "Footing schedule", rt_FootSchedule, "DORVfoot"},
        {2, "Selected", rt_None, "DORVfoot"},
        {3, "Calculation summary", rt_FootCalculation, "DORVfoot"},
        {3, "Critical calculations", rt_FootCriticalCalculation, "DORVfoot"},
        {3, "All calculations", rt_FootAllCalculation, "DORVfoot"},
        {1, "DORVbracing", rt_Bracing, ""},
        {2, "Bracing floor layout", rt_BracingFloorLayout, "DORVbracing"},
        {2, "Wall panel details", rt_BracingDetails, "DORVbracing"},
        {2, "Bracing plane layout", rt_BracingPlaneLayout, "DORVbracing"},
        {2, "Wall stud details", rt_BracingStudDetails, "DORVbracing"},
        {1, "DORVconnect", rt_Connect, ""},
        {2, "Calculation report", rt_ConnectCalculation, "DORVconnect"},
        {1, "DAVAvudov", rt_Brick, ""},
        {2, "Calculation report", rt_BrickCalculation, "DAVAvudov"},
        {1, "ZEZIdirad", rt_Earth, ""},
        {2, "Calculation report", rt_EarthCalculation, "ZEZIdirad"},
        {1, "DAROdadove", rt_Rorero, ""},
        {2, "Calculation report", rt_RoreroCalculation, "DAROdadove"},
        {1, "Report appendix", rt_Appendix, ""},
        {2, "Appendix list", rt_AppendixList, "Report appendix"},
        {2, "Job revision schedule", rt_RevisionsSchedule, "Report appendix"},
        {2, "Timber treatment schedule", rt_TimberTreatmentSchedule, "Report appendix"},
        {2, "Steel treatment schedule", rt_SteelTreatmentSchedule, "Report appendix"},
        {1, "Forms", rt_STD, ""},
        {2, "Extra forms", rt_STDExtra, "Forms"},
        {2, "Standard forms", rt_STDStandard, "Forms"},
        {1, "Report summaries", rt_Report, ""},
        {2, "Contents", rt_ReportContents, "Report summaries"},
    };

    const auto root = DefaultTree();
    EXPECT_EQ(root->Getname(), QStringLiteral("3052"));
    EXPECT_EQ(root->GetnumberOfSelectItems(), 12);
    size_t index = 0;
    Walk(*root, [&](const Item& node, int depth) {
        ASSERT_LT(index, std::size(expected));
        const Node& want = expected[index++];
        SCOPED_TRACE(want.caption);
        EXPECT_EQ(depth, want.depth);
        EXPECT_EQ(node.Getname(), QLatin1StringView(want.caption));
        EXPECT_EQ(node.GetreportType(), want.kind);
        EXPECT_EQ(node.GetapplicationName(), QLatin1StringView(want.application));
        // Every node otherwise has the constructor defaults.
        EXPECT_FALSE(node.Getselected());
        EXPECT_FALSE(node.GetactiveItem());
        EXPECT_EQ(node.GetblankPagesBefore(), 0);
        EXPECT_EQ(node.GetblankPagesAfter(), 0);
        EXPECT_TRUE(node.GetprintToReport());
        EXPECT_TRUE(node.Getexpanded());
        EXPECT_EQ(node.GetSTDSelection()->GetnumberOfReportSTDSelections(), 0);
    });
    EXPECT_EQ(index, std::size(expected));
}

TEST(ReportSelect, FixUpReplacesATreeOfAnyOtherLayout)
{
    struct Case
    {
        const char* name;
        bool replaced;
    };
    const Case cases[] = {{"3052", false}, {"3051", true}, {"", true}, {" 3052", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto root = DorvCreate<DorvReportSelectClass>(nullptr);
        root->Setname(QString::fromLatin1(c.name));
        root->CreateAndAddSelectItem(QString(), QStringLiteral("Old group"), rt_Load);
        root->FixUp();
        EXPECT_EQ(root->Getname(), QStringLiteral("3052"));
        EXPECT_EQ(root->GetnumberOfSelectItems(), c.replaced ? 12 : 1);
        EXPECT_EQ(root->GetSelectItem(1)->Getname(),
                  c.replaced ? QStringLiteral("ZORUradi") : QStringLiteral("Old group"));
    }
}

TEST(ReportSelect, LoadedSettingsOfAnotherLayoutGetTheDefaultTree)
{
    const QString file = XmlDocument(QStringLiteral(
        "<DorvReportSelectClass Name=\"3040\" ReportType=\"rt_None\" Selected=\"0\" ApplicationName=\"\" "
        "BlankPagesBefore=\"0\" BlankPagesAfter=\"0\">"
        "<DorvReportSelectItemClass Name=\"Old\" ReportType=\"rt_Wind\" Selected=\"-1\"/>"
        "</DorvReportSelectClass>"));
    auto root = ReadXml<DorvReportSelectClass>(file);
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->GetnumberOfSelectItems(), 1) << "read as stored";
    root->FixUp();
    EXPECT_EQ(root->GetnumberOfSelectItems(), 12);
    EXPECT_EQ(root->GetSelectItem(12)->Getname(), QStringLiteral("Report summaries"));
}

// ---------------------------------------------------------------------------------------------------
// The flat lists

TEST(ReportSelect, ATickedActiveReactionSummaryBringsAllItsVariants)
{
    auto root = DefaultTree();
    Item* reactions = Child(*Child(*root, "DORVcomp"), "Reaction summary");
    root->SetActiveItems(rt_CompReactions, true);
    reactions->Setselected(true);
    root->UpdateReportItemList();

    const std::vector<Item*> expected = {reactions, reactions->GetSelectItem(1), reactions->GetSelectItem(2),
                                         reactions->GetSelectItem(3), reactions->GetSelectItem(4)};
    EXPECT_EQ(ReportItems(*root), expected);
    EXPECT_TRUE(root->ReportItemSelected(rt_CompReactionsUFC));
    EXPECT_FALSE(root->ReportItemSelected(rt_Comp));
}

TEST(ReportSelect, AVariantThatIsItselfTickedAndActiveIsListedOnce)
{
    auto root = DefaultTree();
    Item* reactions = Child(*Child(*root, "DORVcomp"), "Reaction summary");
    root->SetActiveItems(rt_CompReactions, true);
    root->SetActiveItems(rt_CompReactionsFC, true);
    reactions->Setselected(true);
    reactions->GetSelectItem(3)->Setselected(true);
    root->UpdateReportItemList();

    const std::vector<Item*> expected = {reactions, reactions->GetSelectItem(1), reactions->GetSelectItem(2),
                                         reactions->GetSelectItem(3), reactions->GetSelectItem(4)};
    EXPECT_EQ(ReportItems(*root), expected);
}

TEST(ReportSelect, AGroupingNodeIsNeverPrintedButItsTickedChildrenAre)
{
    auto root = DefaultTree();
    Item* selected = Child(*Child(*root, "DORVfoot"), "Selected");
    selected->SetactiveItem(true);
    selected->Setselected(true);
    Item* critical = Child(*selected, "Critical calculations");
    Item* all = Child(*selected, "All calculations");
    root->SetActiveItems(rt_FootCriticalCalculation, true);
    root->SetActiveItems(rt_FootAllCalculation, true);
    critical->Setselected(true);
    all->Setselected(false);                                    // active but not ticked
    Child(*selected, "Calculation summary")->Setselected(true); // ticked but not active
    root->UpdateReportItemList();

    EXPECT_EQ(ReportItems(*root), std::vector<Item*>{critical});
    EXPECT_FALSE(selected->GetactiveItem());
    EXPECT_FALSE(root->ReportItemSelected(rt_None));
    EXPECT_FALSE(root->ReportItemSelected(rt_FootAllCalculation));
}

TEST(ReportSelect, ReportItemsFollowTreeOrderAndSummaryItemsHoldEveryNode)
{
    auto root = DefaultTree();
    for (const ReportTypeSet kind :
         {rt_Wind, rt_WindCalculation, rt_Bracing, rt_BracingDetails, rt_ReportContents}) {
        root->SetActiveItems(kind, true);
    }
    root->SelectAll(true);
    root->UpdateReportItemList();

    std::vector<ReportTypeSet> kinds;
    for (const Item* item : ReportItems(*root)) {
        kinds.push_back(item->GetreportType());
    }
    EXPECT_EQ(kinds, (std::vector<ReportTypeSet>{rt_Wind, rt_WindCalculation, rt_Bracing, rt_BracingDetails,
                                                 rt_ReportContents}));

    std::vector<const Item*> everyNode;
    Walk(*root, [&](const Item& node, int) { everyNode.push_back(&node); });
    ASSERT_EQ(root->GetnumberOfReportSummaryItems(), 45);
    ASSERT_EQ(everyNode.size(), 45u);
    for (int i = 1; i <= 45; ++i) {
        EXPECT_EQ(root->GetReportSummaryItem(i), everyNode[static_cast<size_t>(i - 1)]);
    }
}

TEST(ReportSelect, RebuildingTheTreeEmptiesTheListsThatPointIntoIt)
{
    auto root = DefaultTree();
    root->SetActiveItems(rt_Load, true);
    root->SelectAll(true);
    root->UpdateReportItemList();
    ASSERT_EQ(root->GetnumberOfReportItems(), 1);

    root->SetDefaults();
    EXPECT_EQ(root->GetnumberOfReportItems(), 0);
    EXPECT_EQ(root->GetnumberOfReportSummaryItems(), 0);
    EXPECT_FALSE(root->ReportItemSelected(rt_Load));
    root->UpdateReportItemList();
    EXPECT_EQ(root->GetnumberOfReportSummaryItems(), 45);
}

// ---------------------------------------------------------------------------------------------------
// Queries and bulk switches

TEST(ReportSelectItem, FindItemByTypeSearchesEachChildBeforeItsSubtree)
{
    auto root = DefaultTree();
    Item* bracing = Child(*root, "DORVbracing");
    EXPECT_EQ(root->FindItemByType(rt_BracingStudDetails), bracing->GetSelectItem(4));
    EXPECT_EQ(root->FindItemByType(rt_None), Child(*Child(*root, "DORVcomp"), "Selected"));
    EXPECT_EQ(root->FindItemByType(rt_CompReactionsUF),
              Child(*root, "DORVcomp")->GetSelectItem(4)->GetSelectItem(2));
    EXPECT_EQ(bracing->FindItemByType(rt_Bracing), nullptr) << "the node itself is not below itself";
    EXPECT_EQ(root->FindItemByType(srt_TakeOff), nullptr);

    root->UpdateModelVersion48();
    root->UpdateModelVersion47();
    EXPECT_EQ(bracing->GetnumberOfSelectItems(), 4) << "nothing to add to a current tree";
}

TEST(ReportSelect, OlderTreesGainTheBracingPlaneLayoutAndStudDetails)
{
    auto root = BracingOnlyTree(
        {{"Bracing floor layout", rt_BracingFloorLayout}, {"Wall panel details", rt_BracingDetails}});
    root->UpdateModelVersion47();
    root->UpdateModelVersion48();
    const Item* bracing = root->GetSelectItem(1);
    ASSERT_EQ(bracing->GetnumberOfSelectItems(), 4);
    const Item* plane = bracing->GetSelectItem(3);
    const Item* studs = bracing->GetSelectItem(4);
    EXPECT_EQ(plane->Getname(), QStringLiteral("Bracing plane layout"));
    EXPECT_EQ(plane->GetreportType(), rt_BracingPlaneLayout);
    EXPECT_EQ(plane->GetapplicationName(), QStringLiteral("DORVbracing"));
    EXPECT_EQ(studs->Getname(), QStringLiteral("Bracing stud details"));
    EXPECT_EQ(studs->GetreportType(), rt_BracingStudDetails);
    EXPECT_EQ(studs->GetapplicationName(), QStringLiteral("DORVbracing"));

    auto noBracing = DorvCreate<DorvReportSelectClass>(nullptr);
    noBracing->CreateAndAddSelectItem(QString(), QStringLiteral("DORVload"), rt_Load);
    noBracing->UpdateModelVersion47();
    noBracing->UpdateModelVersion48();
    EXPECT_EQ(noBracing->GetSelectItem(1)->GetnumberOfSelectItems(), 0) << "no bracing group to add to";
    EXPECT_EQ(noBracing->GetnumberOfSelectItems(), 1);
}

TEST(ReportSelectItem, ActiveItemNeedsAReportKind)
{
    auto root = DefaultTree();
    Item* selected = Child(*Child(*root, "DORVcomp"), "Selected");
    selected->SetactiveItem(true);
    EXPECT_FALSE(selected->GetactiveItem()) << "a grouping node";

    Item* load = Child(*root, "DORVload");
    load->SetreportType(NoValidReportType);
    load->SetactiveItem(true);
    EXPECT_FALSE(load->GetactiveItem()) << "no valid kind";
    load->SetreportType(rt_Load);
    EXPECT_TRUE(load->GetactiveItem());
}

TEST(ReportSelectItem, SetActiveItemsReachesTheWholeSubtreeWithoutMarkingChanges)
{
    auto root = DefaultTree();
    Item* comp = Child(*root, "DORVcomp");
    ClearChangeMarks(*root);
    root->SetActiveItems(rt_CompCalculation, true);
    root->SetActiveItems(rt_Comp, true);
    EXPECT_TRUE(Child(*Child(*comp, "Selected"), "Calculation summary")->GetactiveItem());
    EXPECT_TRUE(comp->GetactiveItem());
    EXPECT_FALSE(Child(*Child(*root, "DORVfoot"), "Selected")->GetSelectItem(1)->GetactiveItem())
        << "the footing summary is another kind";
    EXPECT_TRUE(root->GethasActiveItem());
    EXPECT_FALSE(Child(*root, "DORVload")->GethasActiveItem());
    EXPECT_FALSE(comp->GethasActiveItem()) << "the active node is a grandchild";
    EXPECT_FALSE(comp->Getmodified());

    root->SetActiveItems(rt_Comp, false);
    EXPECT_FALSE(comp->GetactiveItem());
}

TEST(ReportSelectItem, SelectAllTicksEveryNodeBelow)
{
    auto root = DefaultTree();
    Item* comp = Child(*root, "DORVcomp");
    comp->SelectAll(true);
    EXPECT_FALSE(comp->Getselected()) << "the node itself is not below itself";
    int ticked = 0;
    Walk(*comp, [&](const Item& node, int) { ticked += node.Getselected() ? 1 : 0; });
    EXPECT_EQ(ticked, 11);
    EXPECT_FALSE(Child(*root, "DORVload")->GetSelectItem(1)->Getselected());
    comp->SelectAll(false);
    Walk(*comp, [](const Item& node, int) { EXPECT_FALSE(node.Getselected()); });
}

TEST(ReportSelectItem, SelectAllItemsSelectionsSwitchesTheDirectChildrenAndTheirForms)
{
    auto root = DefaultTree();
    Item* comp = Child(*root, "DORVcomp");
    Item* reactions = Child(*comp, "Reaction summary");
    Collection* forms = reactions->GetSTDSelection();
    forms->CreateAndAddReportSTDSelection(QStringLiteral("A"), rt_CompReactions, false, rt_STDStandard);
    forms->CreateAndAddReportSTDSelection(QStringLiteral("B"), rt_CompSchedule, true, rt_STDExtra);

    ClearChangeMarks(*root);
    comp->SelectAllItemsSelections(false);
    for (int i = 1; i <= comp->GetnumberOfSelectItems(); ++i) {
        EXPECT_FALSE(comp->GetSelectItem(i)->GetprintToReport());
    }
    EXPECT_FALSE(forms->GetReportSTDSelection(1)->GetprintToReport());
    EXPECT_FALSE(forms->GetReportSTDSelection(2)->GetprintToReport());
    EXPECT_TRUE(reactions->GetSelectItem(1)->GetprintToReport()) << "grandchildren are left";
    EXPECT_TRUE(comp->GetprintToReport()) << "and so is the node itself";
    EXPECT_FALSE(reactions->Getmodified());
    EXPECT_FALSE(forms->GetReportSTDSelection(1)->Getmodified());
}

TEST(ReportSelectItem, NewItemsAndApplicationNamesAreCutToEightyCharacters)
{
    auto root = DorvCreate<DorvReportSelectClass>(nullptr);
    const QString longText = QStringLiteral("0123456789").repeated(9);
    Item* item = root->CreateAndAddSelectItem(longText, longText, rt_Earth);
    EXPECT_EQ(item->Getname(), longText.left(80));
    EXPECT_EQ(item->GetapplicationName(), longText.left(80));
    EXPECT_EQ(item->GetreportType(), rt_Earth);
    EXPECT_EQ(item->Getparent(), root.get());
    EXPECT_EQ(root->GetSelectItem(1), item);

    auto owner = DorvCreate<Item>(nullptr);
    auto child = DorvCreate<Item>(owner.get());
    child->SetapplicationName(QString());
    EXPECT_FALSE(child->Getmodified()) << "no change";
    child->SetapplicationName(QStringLiteral("DORVfoot"));
    EXPECT_TRUE(child->Getmodified());
    EXPECT_TRUE(owner->Getmodified());
}

// ---------------------------------------------------------------------------------------------------
// Moving

TEST(ReportSelectItem, MovesFollowThePlaceOfTheNode)
{
    auto root = DefaultTree();
    Item* bracing = Child(*root, "DORVbracing");
    struct Case
    {
        const Item* node;
        bool up;
        bool down;
    };
    const Case cases[] = {
        {Child(*root, "ZORUradi"), false, true},
        {Child(*root, "DAROdadove"), true, true},         // 9 of 12
        {Child(*root, "Report appendix"), true, false},   // 10 of 12
        {Child(*root, "Forms"), false, false},            // 11 of 12
        {Child(*root, "Report summaries"), false, false}, // 12 of 12
        {Child(*Child(*root, "Forms"), "Standard forms"), false, false},
        {Child(*Child(*root, "Forms"), "Extra forms"), false, false},
        {Child(*Child(*root, "Report summaries"), "Contents"), false, false}, // the only child
        {bracing->GetSelectItem(1), false, true},
        {bracing->GetSelectItem(2), true, true},
        {bracing->GetSelectItem(4), true, false},
        {root.get(), false, false}, // no parent item
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node->Getname().toStdString());
        EXPECT_EQ(c.node->GetcanMoveUp(), c.up);
        EXPECT_EQ(c.node->GetcanMoveDown(), c.down);
    }
}

TEST(ReportSelectItem, MovingExchangesWithTheNeighbourAndStopsAtTheEnds)
{
    auto root = DefaultTree();
    Item* bracing = Child(*root, "DORVbracing");
    Item* floor = bracing->GetSelectItem(1);
    Item* panels = bracing->GetSelectItem(2);
    Item* studs = bracing->GetSelectItem(4);

    panels->MoveSelectItem(true);
    EXPECT_EQ(bracing->GetSelectItem(1), panels);
    EXPECT_EQ(bracing->GetSelectItem(2), floor);

    panels->MoveSelectItem(true); // already first
    EXPECT_EQ(bracing->GetSelectItem(1), panels);
    studs->MoveSelectItem(false); // already last
    EXPECT_EQ(bracing->GetSelectItem(4), studs);

    studs->MoveSelectItem(true);
    EXPECT_EQ(bracing->GetSelectItem(3), studs);

    bracing->MoveItem(Child(*root, "DORVload"), false); // not a child: ignored
    EXPECT_EQ(bracing->GetSelectItem(1), panels);
    EXPECT_EQ(root->GetSelectItem(2)->Getname(), QStringLiteral("DORVload"));

    root->MoveItem(Child(*root, "Report summaries"), true); // the root's own move follows only the ends
    EXPECT_EQ(root->GetSelectItem(11)->Getname(), QStringLiteral("Report summaries"));
}

// ---------------------------------------------------------------------------------------------------
// Data files

TEST(ReportSelectItem, WritesItsAttributesByTheirRules)
{
    auto item = DorvCreate<Item>(nullptr);
    item->Setname(QStringLiteral("Contents"));
    item->SetreportType(rt_ReportContents);
    item->SetapplicationName(QStringLiteral("A & B"));
    item->SetactiveItem(true);
    item->Setexpanded(false);
    DorvXmlAttributes attributes = AttributesOf(*item);
    EXPECT_EQ(AttributeNames(attributes), (QStringList{"Name", "ReportType", "Selected", "ApplicationName",
                                                       "BlankPagesBefore", "BlankPagesAfter"}))
        << "no ActiveItem, no Expanded, PrintToReport only when cleared";
    EXPECT_EQ(attributes.value(QStringLiteral("ReportType")), QStringLiteral("rt_ReportContents"));
    EXPECT_EQ(attributes.value(QStringLiteral("Selected")), QStringLiteral("0"));
    EXPECT_EQ(attributes.value(QStringLiteral("ApplicationName")), XmlTextValue(QStringLiteral("A & B")))
        << "escaped as every text";
    EXPECT_EQ(attributes.value(QStringLiteral("BlankPagesBefore")), QStringLiteral("0"));

    item->SetprintToReport(false);
    item->Setselected(true);
    attributes = AttributesOf(*item);
    EXPECT_EQ(attributes.value(QStringLiteral("PrintToReport")), QStringLiteral("0"));
    EXPECT_EQ(attributes.value(QStringLiteral("Selected")), QStringLiteral("-1"));
}

TEST(ReportSelect, AnEditedTreeRoundTripsThroughAFile)
{
    auto tree = EditedTree();
    const QString text = XmlOf(*tree);
    const auto copy = ReadXml<DorvReportSelectClass>(text);
    ASSERT_NE(copy, nullptr);
    ExpectSameTree(*tree, *copy, false);

    // The display state and the active flags are not kept in files.
    const Item* schedule = Child(*Child(*copy, "DORVcomp"), "Member schedule");
    EXPECT_TRUE(schedule->Getexpanded());
    EXPECT_FALSE(schedule->GetactiveItem());

    // Children come before the STD selections; every item writes its collection, even an empty one.
    EXPECT_EQ(text.count(QStringLiteral("<DorvReportSTDSelectionCollectionClass")), 46)
        << "45 nodes and the root";
    EXPECT_GT(text.lastIndexOf(QStringLiteral("<DorvReportSTDSelectionCollectionClass")),
              text.lastIndexOf(QStringLiteral("<DorvReportSelectItemClass")));
}

TEST(ReportSelect, AnEditedTreeRestoresFromASnapshotWithItsState)
{
    auto tree = EditedTree();
    const auto copy = SnapshotRoundTrip(*tree, false);
    ASSERT_NE(copy, nullptr);
    ExpectSameTree(*tree, *copy, true);
    EXPECT_FALSE(Child(*Child(*copy, "DORVcomp"), "Member schedule")->Getexpanded());
}

TEST(ReportSelect, ARecordOfAnotherSizeIsRefusedWithTheClassName)
{
    auto item = DorvCreate<Item>(nullptr);
    item->GetSTDSelection()->CreateAndAddReportSTDSelection(QStringLiteral("F"), rt_Wind, false, rt_Wind);
    const QByteArray good = SnapshotOf(*item);
    // Item ID; collection ID; selection ID, terminator, base record, own record; collection terminator,
    // base record; item terminator, base record, own record.
    const qsizetype selectionRecord = 4 + 4 + 4 + 4 + 188;
    const qsizetype itemRecord = selectionRecord + 176 + 4 + 188 + 4 + 188;
    ASSERT_EQ(good.size(), itemRecord + 180);

    struct Case
    {
        qsizetype offset;
        int32_t size;
        const char* className;
    };
    for (const Case& c : {Case{selectionRecord, 172, "DorvReportSTDSelectionClass"},
                          Case{itemRecord, 184, "DorvReportSelectItemClass"}}) {
        QByteArray bad = good;
        qToLittleEndian<int32_t>(c.size, bad.data() + c.offset);
        DorvStream stream(bad);
        try {
            DorvObjectClass::RestoreFromStream(stream, nullptr, false);
            ADD_FAILURE() << c.className << ": a wrong record size was accepted";
        } catch (const EDBBlobSize& error) {
            EXPECT_EQ(error.message(), QString::fromLatin1(c.className));
        }
    }
}

TEST(ReportSelectItem, AnUnknownKindNameReadsAsNoValidKind)
{
    const QString file = XmlDocument(QStringLiteral(
        "<DorvReportSelectItemClass Name=\"Future\" reporttype=\"rt_Hologram\" SELECTED=\"-1\" "
        "ApplicationName=\"x\" BlankPagesBefore=\"4\" BlankPagesAfter=\"5\" PrintToReport=\"0\">"
        "<DorvReportSelectItemClass Name=\"Wind\" ReportType=\"RT_WIND\"/>"
        "</DorvReportSelectItemClass>"));
    auto item = ReadXml<Item>(file);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetreportType(), NoValidReportType);
    EXPECT_TRUE(item->Getselected());
    EXPECT_EQ(item->GetblankPagesBefore(), 4);
    EXPECT_EQ(item->GetblankPagesAfter(), 5);
    EXPECT_FALSE(item->GetprintToReport());
    ASSERT_EQ(item->GetnumberOfSelectItems(), 1);
    EXPECT_EQ(item->GetSelectItem(1)->GetreportType(), rt_Wind)
        << "kind names are read without regard to case";

    item->SetactiveItem(true);
    EXPECT_FALSE(item->GetactiveItem());
    EXPECT_EQ(AttributesOf(*item).value(QStringLiteral("ReportType")), QString());
}

TEST(ReportSelectItem, AStoredCollectionReplacesTheOwnedOne)
{
    const QString file = XmlDocument(QStringLiteral(
        "<DorvReportSelectItemClass Name=\"Schedule\" ReportType=\"rt_CompSchedule\">"
        "<DorvReportSTDSelectionCollectionClass>"
        "<DorvReportSTDSelectionClass ReportType=\"rt_CompSchedule\" STDFormName=\"Cover\"/>"
        "</DorvReportSTDSelectionCollectionClass>"
        "<DorvReportSTDSelectionCollectionClass>"
        "<DorvReportSTDSelectionClass ReportType=\"rt_CompSchedule\" STDFormName=\"Plan &amp; notes\"/>"
        "<DorvReportSTDSelectionClass ReportType=\"rt_CompSchedule\" STDFormName=\"Back\" PrintBefore=\"0\"/>"
        "</DorvReportSTDSelectionCollectionClass>"
        "</DorvReportSelectItemClass>"));
    auto item = ReadXml<Item>(file);
    ASSERT_NE(item, nullptr);
    const Collection* forms = item->GetSTDSelection();
    ASSERT_EQ(forms->GetnumberOfReportSTDSelections(), 2) << "the last collection read is kept";
    EXPECT_EQ(forms->GetReportSTDSelection(1)->GetSTDFormName(), QStringLiteral("Plan & notes"));
    EXPECT_FALSE(forms->GetReportSTDSelection(2)->GetprintBefore());
    EXPECT_EQ(forms->Getparent(), item.get());
}

// ---------------------------------------------------------------------------------------------------
// Pasting

TEST(ReportSelectItem, PastingOntoASmallerTreeKeepsTheTargetsShape)
{
    auto source = EditedTree();
    Item* comp = Child(*source, "DORVcomp");
    comp->SetactiveItem(true);
    comp->Setexpanded(false);
    Child(*comp, "Selected")->SetactiveItem(true);

    auto target = DorvCreate<DorvReportSelectClass>(nullptr);
    Item* first = target->CreateAndAddSelectItem(QString(), QStringLiteral("One"), rt_Earth);
    Item* second = target->CreateAndAddSelectItem(QString(), QStringLiteral("Two"), rt_Earth);
    Item* third = target->CreateAndAddSelectItem(QString(), QStringLiteral("Three"), rt_Earth);
    Item* deeper = third->CreateAndAddSelectItem(QString(), QStringLiteral("3.1"), rt_Earth);
    third->CreateAndAddSelectItem(QString(), QStringLiteral("3.2"), rt_Earth);
    Item* selected = third->CreateAndAddSelectItem(QString(), QStringLiteral("3.3"), rt_Earth);
    Item* reactions = third->CreateAndAddSelectItem(QString(), QStringLiteral("3.4"), rt_Earth);
    Item* variant = reactions->CreateAndAddSelectItem(QString(), QStringLiteral("3.4.1"), rt_Earth);
    third->GetSTDSelection()->CreateAndAddReportSTDSelection(QStringLiteral("Old"), rt_Earth, false,
                                                             rt_Earth);

    source->PastePropertiesTo(*target, true);

    // DORVcomp has four children and "Reaction summary" four variants: the target keeps its own numbers.
    EXPECT_EQ(target->GetnumberOfSelectItems(), 3) << "missing children are not created";
    EXPECT_EQ(first->GetnumberOfSelectItems(), 0);
    EXPECT_EQ(third->GetnumberOfSelectItems(), 4);
    EXPECT_EQ(reactions->GetnumberOfSelectItems(), 1);
    EXPECT_EQ(target->GetSelectItem(3), third) << "the same objects, in place";
    EXPECT_EQ(first->Getname(), QStringLiteral("ZORUradi"));
    EXPECT_EQ(second->Getname(), QStringLiteral("DORVload"));
    EXPECT_EQ(second->GetreportType(), rt_Load);

    // The third node takes DORVcomp's values and forms, and its children those of DORVcomp's children.
    EXPECT_EQ(third->Getname(), QStringLiteral("DORVcomp"));
    EXPECT_EQ(third->GetreportType(), rt_Comp);
    EXPECT_TRUE(third->GetactiveItem());
    EXPECT_TRUE(third->Getexpanded()) << "Expanded is not copied";
    EXPECT_FALSE(third->Getselected()) << "the tick is not a pasted value";
    EXPECT_EQ(third->GetblankPagesBefore(), 2);
    EXPECT_EQ(third->GetblankPagesAfter(), 1);
    EXPECT_EQ(third->GetSTDSelection()->GetnumberOfReportSTDSelections(), 0)
        << "the target's forms are replaced";
    EXPECT_EQ(deeper->Getname(), QStringLiteral("Member schedule"));
    EXPECT_EQ(deeper->GetapplicationName(), QStringLiteral("Members & \"frames\" <all>"));
    ExpectSameSelections(*Child(*comp, "Member schedule")->GetSTDSelection(), *deeper->GetSTDSelection(),
                         false);
    EXPECT_EQ(selected->GetreportType(), rt_None);
    EXPECT_FALSE(selected->GetactiveItem());
    selected->SetreportType(rt_Earth);
    EXPECT_FALSE(selected->GetactiveItem()) << "a grouping node copies as inactive";
    EXPECT_EQ(reactions->GetreportType(), rt_CompReactions);
    EXPECT_EQ(variant->Getname(), QStringLiteral("Reaction summary"));
    EXPECT_EQ(variant->GetreportType(), rt_CompReactionsF);
    EXPECT_EQ(reactions->GetSelectItem(1), variant);
}

TEST(ReportSelectItem, PastingWithoutNamesKeepsTheTargetsCaptions)
{
    auto source = DefaultTree();
    auto target = DefaultTree();
    Child(*target, "DORVload")->Setname(QStringLiteral("Loads"));
    Child(*source, "DORVload")->SetblankPagesAfter(7);
    source->PastePropertiesTo(*target, false);
    EXPECT_EQ(target->GetSelectItem(2)->Getname(), QStringLiteral("Loads"));
    EXPECT_EQ(target->GetSelectItem(2)->GetblankPagesAfter(), 7);
}

// ---------------------------------------------------------------------------------------------------
// STD-form selections

TEST(ReportSTDSelection, EachValueIsWrittenOnlyWhenItLeavesItsDefault)
{
    EXPECT_EQ(AttributesOf(*DorvCreate<Selection>(nullptr)).count(), 0) << "a selection with all defaults";

    struct Case
    {
        const char* attribute;
        QString value;
        std::function<void(Selection&)> change;
    };
    const Case cases[] = {
        {"ReportType", QStringLiteral("rt_FootSchedule"),
         [](Selection& s) { s.SetreportType(rt_FootSchedule); }},
        {"FormReportType", QStringLiteral("rt_STDExtra"),
         [](Selection& s) { s.SetformReportType(rt_STDExtra); }},
        {"Selected", QStringLiteral("-1"), [](Selection& s) { s.Setselected(true); }},
        {"STDFormName", XmlTextValue(QStringLiteral("Site <A>")),
         [](Selection& s) { s.SetSTDFormName(QStringLiteral("Site <A>")); }},
        {"ExtraForm", QStringLiteral("-1"), [](Selection& s) { s.SetextraForm(true); }},
        {"PrintBefore", QStringLiteral("0"), [](Selection& s) { s.SetprintBefore(false); }},
        {"PrintToReport", QStringLiteral("0"), [](Selection& s) { s.SetprintToReport(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attribute);
        auto selection = DorvCreate<Selection>(nullptr);
        c.change(*selection);
        EXPECT_TRUE(selection->GethasChanged());
        const DorvXmlAttributes attributes = AttributesOf(*selection);
        ASSERT_EQ(attributes.count(), 1);
        EXPECT_EQ(attributes.name(0), QLatin1StringView(c.attribute));
        EXPECT_EQ(attributes.value(0), c.value);

        auto collection = DorvCreate<Collection>(nullptr);
        EXPECT_FALSE(collection->GethasChanged());
        selection->PastePropertiesTo(
            *collection->CreateAndAddReportSTDSelection(QString(), rt_Wind, false, rt_Wind), false);
        if (std::string_view(c.attribute) != "Selected") {
            EXPECT_TRUE(collection->GethasChanged()) << "a changed selection changes its collection";
        }
        const auto copy = XmlRoundTrip(*selection);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(AttributesOf(*copy).value(0), c.value) << "read back the same";
    }

    auto expanded = DorvCreate<Selection>(nullptr);
    expanded->Setexpanded(true);
    EXPECT_EQ(AttributesOf(*expanded).count(), 0) << "Expanded is never written";
    EXPECT_FALSE(expanded->GethasChanged());
}

TEST(ReportSTDSelectionCollection, AddsFindsAndRemovesSelections)
{
    auto collection = DorvCreate<Collection>(nullptr);
    Selection* cover =
        collection->CreateAndAddReportSTDSelection(QStringLiteral("Cover"), rt_Load, false, rt_STDStandard);
    Selection* extra =
        collection->CreateAndAddReportSTDSelection(QStringLiteral("Cover"), rt_Load, true, rt_STDExtra);
    Selection* wind =
        collection->CreateAndAddReportSTDSelection(QStringLiteral("Map"), rt_Wind, false, rt_Wind);
    EXPECT_EQ(cover->GetreportType(), rt_Load);
    EXPECT_EQ(cover->GetformReportType(), rt_STDStandard);
    EXPECT_TRUE(extra->GetextraForm());
    EXPECT_TRUE(cover->GetprintBefore());
    EXPECT_EQ(cover->Getparent(), collection.get());

    EXPECT_TRUE(collection->ReportSTDSelectionAlreadyExists(QStringLiteral("Cover"), rt_Load, false));
    EXPECT_TRUE(collection->ReportSTDSelectionAlreadyExists(QStringLiteral("Cover"), rt_Load, true));
    EXPECT_FALSE(collection->ReportSTDSelectionAlreadyExists(QStringLiteral("cover"), rt_Load, false))
        << "case counts";
    EXPECT_FALSE(collection->ReportSTDSelectionAlreadyExists(QStringLiteral("Cover"), rt_Wind, false));

    collection->SwapReportSTDSelections(cover, wind);
    EXPECT_EQ(collection->GetReportSTDSelection(1), wind);
    EXPECT_EQ(collection->GetReportSTDSelection(3), cover);
    auto stranger = DorvCreate<Selection>(nullptr);
    collection->SwapReportSTDSelections(cover, stranger.get());
    EXPECT_EQ(collection->GetReportSTDSelection(3), cover) << "not both in the list: nothing moves";

    collection->RemoveReportSTDSelection(stranger.get());
    EXPECT_EQ(collection->GetnumberOfReportSTDSelections(), 3);
    collection->RemoveAllReportSTDSelection(rt_Load);
    ASSERT_EQ(collection->GetnumberOfReportSTDSelections(), 1);
    EXPECT_EQ(collection->GetReportSTDSelection(1), wind);
    collection->RemoveReportSTDSelection(wind);
    EXPECT_EQ(collection->GetnumberOfReportSTDSelections(), 0);

    collection->CreateAndAddReportSTDSelection(QStringLiteral("Again"), rt_Wind, false, rt_Wind);
    collection->ClearReportSTDSelections();
    EXPECT_EQ(collection->GetnumberOfReportSTDSelections(), 0);
}

TEST(ReportSTDSelectionCollection, CountsByKindAndPrintPlace)
{
    // Four forms for the foot schedule: before and printed, after and printed, after and printed,
    // before but not printed; one form for another kind.
    auto collection = DorvCreate<Collection>(nullptr);
    collection->CreateAndAddReportSTDSelection(QStringLiteral("1"), rt_FootSchedule, false, rt_STDStandard);
    collection->CreateAndAddReportSTDSelection(QStringLiteral("2"), rt_FootSchedule, false, rt_STDStandard)
        ->SetprintBefore(false);
    collection->CreateAndAddReportSTDSelection(QStringLiteral("3"), rt_FootSchedule, true, rt_STDExtra)
        ->SetprintBefore(false);
    collection->CreateAndAddReportSTDSelection(QStringLiteral("4"), rt_FootSchedule, false, rt_STDStandard)
        ->SetprintToReport(false);
    collection->CreateAndAddReportSTDSelection(QStringLiteral("5"), rt_Load, false, rt_STDStandard);

    EXPECT_EQ(collection->GetNumberOfReportSTDSelectionsRT(rt_FootSchedule), 4);
    EXPECT_EQ(collection->GetNumberOfReportSTDSelectionsRTToPrint(rt_FootSchedule), 3);
    EXPECT_EQ(collection->GetNumberOfReportToPrintBefore(rt_FootSchedule), 1);
    EXPECT_EQ(collection->GetNumberOfReportToPrintAfter(rt_FootSchedule), 2);
    EXPECT_EQ(collection->GetNumberOfReportSTDSelectionsRT(rt_Wind), 0);

    collection->ReSetModified();
    collection->SelectReportSTDSelections(rt_FootSchedule, false);
    EXPECT_EQ(collection->GetNumberOfReportSTDSelectionsRTToPrint(rt_FootSchedule), 0);
    EXPECT_EQ(collection->GetNumberOfReportSTDSelectionsRTToPrint(rt_Load), 1) << "other kinds are left";
    collection->SelectAllReportSTDSelections(true);
    EXPECT_EQ(collection->GetNumberOfReportSTDSelectionsRTToPrint(rt_FootSchedule), 4);
    EXPECT_FALSE(collection->Getmodified());
}

TEST(ReportSTDSelectionCollection, PasteReplacesTheTargetsSelectionsWithCopies)
{
    auto source = DorvCreate<Collection>(nullptr);
    Selection* first =
        source->CreateAndAddReportSTDSelection(QStringLiteral("A"), rt_Brick, true, rt_STDExtra);
    first->SetprintBefore(false);
    first->Setexpanded(true);
    source->CreateAndAddReportSTDSelection(QStringLiteral("B"), rt_Brick, false, rt_STDStandard)
        ->SetprintToReport(false);
    auto target = DorvCreate<Collection>(nullptr);
    target->CreateAndAddReportSTDSelection(QStringLiteral("Old"), rt_Wind, false, rt_Wind);

    source->PastePropertiesTo(*target, true);
    ExpectSameSelections(*source, *target);
    EXPECT_NE(target->GetReportSTDSelection(1), first) << "copies, not the source's objects";
    EXPECT_FALSE(target->GetReportSTDSelection(1)->Getexpanded());
    EXPECT_TRUE(target->GethasChanged());

    source->PastePropertiesTo(*source, true);
    EXPECT_EQ(source->GetnumberOfReportSTDSelections(), 2) << "pasting onto itself loses nothing";
}

TEST(ReportSTDSelectionCollection, RoundTripsThroughAFileAndASnapshot)
{
    auto collection = DorvCreate<Collection>(nullptr);
    Selection* a = collection->CreateAndAddReportSTDSelection(QStringLiteral("Cover \"A\""), rt_Connect,
                                                              false, rt_STDStandard);
    a->Setselected(true);
    Selection* b = collection->CreateAndAddReportSTDSelection(QStringLiteral("Back"), rt_Connect, true,
                                                              rt_ConnectCalculation);
    b->SetprintBefore(false);
    b->SetprintToReport(false);
    b->Setexpanded(true);

    const auto fromFile = XmlRoundTrip(*collection);
    ASSERT_NE(fromFile, nullptr);
    ExpectSameSelections(*collection, *fromFile);
    EXPECT_EQ(fromFile->GetReportSTDSelection(1)->Getparent(), fromFile.get());

    const auto fromSnapshot = SnapshotRoundTrip(*collection, false);
    ASSERT_NE(fromSnapshot, nullptr);
    ExpectSameSelections(*collection, *fromSnapshot);
    EXPECT_TRUE(fromSnapshot->GetReportSTDSelection(2)->Getexpanded()) << "snapshots keep the display state";
}

TEST(ReportSTDSelection, FormNamesAreCutToEightyCharactersAndOnlyARealChangeMarks)
{
    auto collection = DorvCreate<Collection>(nullptr);
    Selection* selection = collection->CreateAndAddReportSTDSelection(QString(), rt_Wind, false, rt_Wind);
    EXPECT_FALSE(collection->Getmodified());
    const QString longName = QStringLiteral("abcdefghij").repeated(9);
    selection->SetSTDFormName(longName);
    EXPECT_EQ(selection->GetSTDFormName(), longName.left(80));
    EXPECT_TRUE(collection->Getmodified());

    auto fresh = DorvCreate<Selection>(nullptr);
    fresh->SetSTDFormName(QString());
    EXPECT_FALSE(fresh->Getmodified());
    fresh->SetSTDFormName(longName.left(80));
    fresh->ReSetModified();
    fresh->SetSTDFormName(longName);
    EXPECT_FALSE(fresh->Getmodified()) << "the same text after the cut";
}
