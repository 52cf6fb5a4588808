#include "common/core/module_readers.h"

#include "common/core/base_model.h"
#include "common/core/class_registry.h"
#include "common/core/object.h"
#include "common/core/progress.h"
#include "common/core/text_helpers.h"
#include "common/core/xml_values.h"
#include "common/settings/module_sections.h"
#include "common/settings/report_selections.h"
#include "common/settings/settings_record.h"

#include <QFileInfo>

#include <array>
#include <cmath>

namespace {

// -------------------- Value renames shared by the tables --------------------

// The report kinds of two modules renamed in version 3014.
constexpr std::array<DorvValueRename, 4> ReportTypes3014{{
    {"rt_Vodova", "rt_Rorero"},
    {"rt_VodovaCalculation", "rt_RoreroCalculation"},
    {"rt_Connection", "rt_Connect"},
    {"rt_ConnectionCalculation", "rt_ConnectCalculation"},
}};
// The bracing layout became the floor layout when the plane layout was added.
constexpr std::array<DorvValueRename, 1> BracingLayout{{{"rt_BracingLayout", "rt_BracingFloorLayout"}}};
constexpr std::array<DorvValueRename, 5> DefaultMemberTypes{{
    {"dmt_Roof", "lt_Roof"},
    {"dmt_Wall", "lt_Wall"},
    {"dmt_Lintel", "lt_Lintel"},
    {"dmt_Floor", "lt_Floor"},
    {"dmt_Special", "lt_Special"},
}};
constexpr std::array<DorvValueRename, 3> MemberLocations{{
    {"ll_Roof", "lt_Roof"},
    {"ll_Wall", "lt_Wall"},
    {"ll_Floor", "lt_Floor"},
}};
constexpr std::array<DorvValueRename, 2> CompositeMemberTypes{{
    {"mt_CompMF", "mt_CompFrame"},
    {"mt_CompMFAltGeo", "mt_CompFrameAltGeo"},
}};

// -------------------- Base model reader --------------------

constexpr std::array<DorvAttributeRename, 15> BaseModelRenames{{
    {3002, "DorvCommonDataClass", "Description", nullptr, {}, &DorvUnescapeOldLineBreaks},
    {3014, "DorvReportSelectItemClass", "ReportType", nullptr, ReportTypes3014},
    {3014, "DorvReportSTDSelectionClass", "ReportType", nullptr, ReportTypes3014},
    {3014, "DorvReportSTDSelectionClass", "FormReportType", nullptr, ReportTypes3014},
    {3017, "DorvMemberClass", "DefaultMemberType", "LocationType", DefaultMemberTypes},
    {3017, "DorvMemberClass", "Location", "LocationType", MemberLocations},
    {3017, "DorvMemberClass", "MemberType", nullptr, CompositeMemberTypes},
    {3046, "DorvReportSTDSelectionClass", "ReportType", nullptr, BracingLayout},
    {3046, "DorvReportSTDSelectionClass", "FormReportType", nullptr, BracingLayout},
    {3046, "DorvReportSelectItemClass", "ReportType", nullptr, BracingLayout},
    {3046, "DorvReportSelectItemClass", "FormReportType", nullptr, BracingLayout},
    // Drawings went to CAD formats other than DXF in 3060.
    {3060, "DorvDrawingPlaneClass", "SaveToDXF", "SaveToCAD"},
    {3060, "DorvDrawingPlaneClass", "DXFFileName", "CADFileName"},
    {3060, "DorvMemberScheduleClass", "SaveToDXF", "SaveToCAD"},
    {3060, "DorvMemberScheduleClass", "DXFFileName", "CADFileName"},
}};

constexpr std::array<DorvElementSubstitution, 8> BaseModelElements{{
    {3002, "DorvCompMemberScheduleClass", er_Build, "DorvMemberScheduleClass"},
    {3002, "DorvCompNotesClass", er_Build, "DorvNotesClass"},
    {3002, "DorvCompDescriptionClass", er_Build, "DorvDescriptionClass"},
    {3002, "DorvCompCommonDataCollectionClass", er_Build, "DorvCommonDataCollectionClass"},
    // A span's first and second cutting planes are its I-end and J-end planes.
    {3050, "DorvCompCuttingPlaneClass", er_BuildByCount, "DorvCuttingIPlaneClass", nullptr, 0},
    {3050, "DorvCompCuttingPlaneClass", er_BuildByCount, "DorvCuttingJPlaneClass", nullptr, 1},
    {3050, "DorvCuttingPlaneClass", er_BuildByCount, "DorvCuttingIPlaneClass", nullptr, 0},
    {3050, "DorvCuttingPlaneClass", er_BuildByCount, "DorvCuttingJPlaneClass", nullptr, 1},
}};

constexpr std::array<DorvUpgradeStep, 3> BaseModelSteps{{
    {3015, "DorvReportSelectClass", ua_ReportSelectDefaults},
    {3017, "DorvCommonDataCollectionClass", ua_AssignModelGroups},
    {3050, "DorvSpanClass", ua_ResetElementCounter},
}};

constexpr std::array<DorvReadBaseModelClass::MarkSource, 1> BaseModelMarkSources{{{3017, "DorvMemberClass"}}};

// The locations of the oldest member files, as the model group each names.
constexpr std::array<DorvValueRename, 5> MarkLocations{{
    {"lt_Roof", "Roof"},
    {"lt_Wall", "Wall"},
    {"lt_Lintel", "Lintel"},
    {"lt_Floor", "Floor"},
    {"lt_Special", "Special"},
}};

// -------------------- Top model reader --------------------

constexpr std::array<DorvAttributeRename, 6> ModelRenames{{
    {3014, "DorvReportSummaryGroupClass", "ReportType", nullptr, ReportTypes3014},
    {3014, "DorvReportApplicationSummaryClass", "ReportType", nullptr, ReportTypes3014},
    {3046, "DorvReportSummaryGroupClass", "ReportType", nullptr, BracingLayout},
    {3046, "DorvReportSummaryGroupClass", "FormReportType", nullptr, BracingLayout},
    {3046, "DorvReportApplicationSummaryClass", "ReportType", nullptr, BracingLayout},
    {3046, "DorvReportApplicationSummaryClass", "FormReportType", nullptr, BracingLayout},
}};

constexpr std::array<DorvUpgradeStep, 1> ModelSteps{
    {{3015, "DorvReportSummaryClass", ua_ReportSummaryDefaults}}};

// -------------------- Material reader --------------------

constexpr std::array<DorvValueRename, 1> SpeciesFormatName{{{"Species", "Material name"}}};
constexpr std::array<DorvValueRename, 1> SpeciesFormatCode{{{"<SPECIES>", "^3^MATERIAL_NAME^4^"}}};
constexpr std::array<DorvValueRename, 1> PurlinSteelType{{{"PR", "ZPR"}}};

constexpr std::array<DorvAttributeRename, 13> MaterialRenames{{
    {3002, "TimberMaterialClass", "Notes", "Note"},
    {3002, "MaterialSizeFormatClass", "Name", nullptr, SpeciesFormatName},
    {3002, "MaterialSizeFormatClass", "Code", nullptr, SpeciesFormatCode},
    {3008, "SteelMaterialClass", "TypeOfSteel", nullptr, PurlinSteelType},
    {3019, "ManufacturedCodeClass", "GJ_", "GJ"},
    {3020, "SteelMaterialSizeClass", "Cost", "UserCost"},
    {3057, "SteelDataClass", "SteelMaterialName", "MaterialName"},
    {3057, "SteelDataClass", "SteelMaterialSizeName", "MaterialSizeName"},
    {3057, "SteelDataClass", "SteelMaterialGradeName", "MaterialGradeName"},
    {3062, "TimberCrossLamCodeLayerClass", "TimberMaterialName", "MaterialName"},
    {3062, "TimberCrossLamCodeLayerClass", "TimberGradeName", "GradeName"},
    {3062, "TimberCrossLamCodeLayerClass", "DepthDimensionName", "DepthName"},
    {3062, "TimberCrossLamCodeLayerClass", "WidthDimensionName", "WidthName"},
}};

constexpr std::array<DorvElementSubstitution, 6> MaterialElements{{
    {3008, "SteelMaterialPurlinSizeClass", er_Build, "SteelMaterialColdFormedZSectionSizeClass"},
    {3015, "DorvCompDimensionsCollectionClass", er_Build, "DorvDimensionsCollectionClass"},
    {3034, "ManufacturedCodeClass", er_Build, "TimberIBeamCodeClass"},
    {3002, "ZoruRadiMemberData1989Class", er_Skip},
    {3002, "ZoruRadiMemberData2002Class", er_Skip},
    {3002, "ZoruRadiEnclosedData1989Class", er_Skip},
}};

// In this order: a step later in the table sees what the earlier ones did.
constexpr std::array<DorvUpgradeStep, 7> MaterialSteps{{
    {3008, "SteelMaterialColdFormedCSectionSizeClass", ua_SteelSizeDepth16},
    {3019, "TimberMaterialClass", ua_TimberRepairGrades},
    {3031, "TimberMaterialClass", ua_TimberRepairGrades},
    {3036, "DorvTimberMaterialCollectionClass", ua_TimberCatalogueFormats},
    {3054, "ConcreteMaterialSizeClass", ua_ConcreteSizeVersion54},
    {3064, "SteelMaterialClass", ua_SteelResidualStress},
    // Every library read: blank grades are removed whatever the version.
    {CurrentDataVersion + 1, "SteelMaterialSizeClass", ua_SteelSizeVersion64},
}};

// The root element names of the single library and the catalogues it is read into.
constexpr std::array<const char*, 2> SingleLibraryElements{
    {"DorvMaterialCollectionClass", "DorvCompMaterialCollectionClass"}};
constexpr std::array<const char*, 3> CatalogueClasses{{"DorvTimberMaterialCollectionClass",
                                                       "DorvSteelMaterialCollectionClass",
                                                       "DorvConcreteMaterialCollectionClass"}};

struct ResidualStressOfSteelType
{
    const char* steelType;
    const char* residualStressType; // nullptr: unchanged
};
constexpr std::array<ResidualStressOfSteelType, 18> ResidualStressTypes{{
    {"ZPR", "rst_CF"},
    {"CPR", "rst_CF"},
    {"LSB", "rst_CF"},
    {"TH", "rst_CF"},
    {"IT", "rst_LW"},
    {"SP", nullptr},
    {"NotDef", nullptr},
    {"EA", "rst_HR"},
    {"UB", "rst_HR"},
    {"UC", "rst_HR"},
    {"CH", "rst_HR"},
    {"CHS", "rst_HR"},
    {"RB", "rst_HR"},
    {"RHS", "rst_HR"},
    {"SHS", "rst_HR"},
    {"UA", "rst_HR"},
    {"MSF", "rst_HR"},
    {"TFB", "rst_HR"},
}};

// -------------------- Settings reader --------------------

constexpr std::array<DorvAttributeRename, 20> CommonRenames{{
    {3014, "DorvReportSelectItemClass", "ReportType", nullptr, ReportTypes3014},
    {3014, "DorvReportSTDSelectionClass", "ReportType", nullptr, ReportTypes3014},
    {3014, "DorvReportSTDSelectionClass", "FormReportType", nullptr, ReportTypes3014},
    {3019, "DorvFootSystemDataClass", "SafteyFactorGravity", "SafetyFactorGravity"},
    {3019, "DorvFootSystemDataClass", "SafteyFactorUpLift", "SafetyFactorUpLift"},
    {3019, "DorvFootSystemDataClass", "PageLetter", "BeforePageNumber"},
    {3019, "DorvSystemDataClass", "PageLetter", "BeforePageNumber"},
    // Every module section, the footing section among them.
    {3019, "DorvSystemCommonDataClass", "PageLetter", "BeforePageNumber"},
    {3019, "DorvScheduleViewDataClass", "MarkFieldWidth", "FirstColWidth"},
    {3019, "DorvScheduleViewDataClass", "PictureFieldWidth", "SecondColWidth"},
    {3019, "DorvScheduleViewDataClass", "RevisionFieldWidth", "ThirdColWidth"},
    {3019, "DorvScheduleViewDataClass", "SizeFieldWidth", "FourtColWidth"},
    {3019, "DorvScheduleViewDataClass", "TotalTableWidth", "TotalWidth"},
    {3021, "DorvCompSystemDataClass", "MinWeight", "MinimumWeightToShow"},
    {3046, "DorvReportSTDSelectionClass", "ReportType", nullptr, BracingLayout},
    {3046, "DorvReportSTDSelectionClass", "FormReportType", nullptr, BracingLayout},
    {3046, "DorvReportSelectItemClass", "ReportType", nullptr, BracingLayout},
    {3046, "DorvReportSelectItemClass", "FormReportType", nullptr, BracingLayout},
    {3052, "DorvReportSTDSelectionClass", "ReportType", nullptr, BracingLayout},
    {3052, "DorvReportSTDSelectionClass", "FormReportType", nullptr, BracingLayout},
}};

constexpr std::array<DorvElementSubstitution, 13> CommonElements{{
    {3002, "DorvCompNotesClass", er_Build, "DorvNotesClass"},
    {3002, "DorvCompDescriptionClass", er_Build, "DorvDescriptionClass"},
    {3002, "DorvCompCommonDataCollectionClass", er_Build, "DorvCommonDataCollectionClass"},
    {3017, "DorvSystemUserDataClass", er_Skip},
    {3045, "DorvCompToolBarPositionClass", er_Skip},
    {3045, "DorvToolBarPositionClass", er_Skip},
    {3045, "DorvLastToolBarPositionClass", er_Skip},
    // A view's pens were told apart by their order before they had classes of their own.
    {3050, "DorvPenClass", er_BuildByCount, "DorvHorizontalPenClass", nullptr, 0},
    {3050, "DorvPenClass", er_BuildByCount, "DorvVerticalPenClass", nullptr, 1},
    {3050, "DorvPenClass", er_BuildByCount, "DorvOutsidePenClass", nullptr, 2},
    {3050, "DorvPenClass", er_BuildByCount, "DorvHeaderPenClass", nullptr, 3},
    {3052, "DorvScheduleViewDataClass", er_BuildByOwner, "DorvCompScheduleViewDataClass",
     "DorvCompSystemDataClass"},
    {3052, "DorvScheduleViewDataClass", er_BuildByOwner, "DorvFootScheduleViewDataClass",
     "DorvFootSystemDataClass"},
}};

constexpr std::array<DorvUpgradeStep, 5> CommonSteps{{
    {3015, "DorvReportSelectClass", ua_ReportSelectDefaults},
    {3046, "DorvReportSelectClass", ua_ReportSelectVersion47},
    {3047, "DorvReportSelectClass", ua_ReportSelectVersion48},
    {3050, "DorvViewDataClass", ua_ResetElementCounter},
    {3054, "DorvSystemDataClass", ua_UpdateHotKeys},
}};

constexpr int32_t MaterialSettingsMoved = 3057;

// -------------------- Upgrade handlers --------------------

template <class T, void (T::*Operation)()>
void RunOn(DorvObjectClass& object)
{
    if (auto* target = dynamic_cast<T*>(&object)) {
        (target->*Operation)();
    }
}

std::array<DorvUpgradeHandler, ua_Count>& UpgradeHandlers()
{
    static std::array<DorvUpgradeHandler, ua_Count> handlers = [] {
        std::array<DorvUpgradeHandler, ua_Count> filled;
        filled[ua_ReportSelectDefaults] = &RunOn<DorvReportSelectClass, &DorvReportSelectClass::SetDefaults>;
        filled[ua_ReportSelectVersion47] =
            &RunOn<DorvReportSelectClass, &DorvReportSelectClass::UpdateModelVersion47>;
        filled[ua_ReportSelectVersion48] =
            &RunOn<DorvReportSelectClass, &DorvReportSelectClass::UpdateModelVersion48>;
        filled[ua_UpdateHotKeys] = &RunOn<DorvSystemDataClass, &DorvSystemDataClass::UpdateHotKeys>;
        return filled;
    }();
    return handlers;
}

bool IsReaderStep(DorvUpgradeAction action)
{
    return action == ua_ResetElementCounter || action == ua_AssignModelGroups;
}

template <size_t N>
bool AnyName(const QString& name, const std::array<const char*, N>& names)
{
    for (const char* candidate : names) {
        if (SameXmlName(name, QLatin1StringView(candidate))) {
            return true;
        }
    }
    return false;
}

} // namespace

void DorvSetUpgradeHandler(DorvUpgradeAction action, DorvUpgradeHandler handler)
{
    UpgradeHandlers().at(action) = std::move(handler);
}

const DorvUpgradeHandler& DorvGetUpgradeHandler(DorvUpgradeAction action)
{
    return UpgradeHandlers().at(action);
}

const char* DorvResidualStressTypeOfSteelType(const QString& steelTypeName)
{
    for (const ResidualStressOfSteelType& row : ResidualStressTypes) {
        if (SameXmlName(steelTypeName, QLatin1StringView(row.steelType))) {
            return row.residualStressType;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------

DorvReadVersionedClass::DorvReadVersionedClass(DorvObjectClass* readerObject, DorvObjectClass* parent)
    : DorvReadObjectClass(readerObject, parent)
{}

int32_t DorvReadVersionedClass::EffectiveVersion(int32_t stated) const
{
    return stated == 0 && unversionedIsCurrent_ ? CurrentDataVersion : stated;
}

void DorvReadVersionedClass::UpdateVersion()
{
    if (!p_topObject) {
        FModelVersionNumber.reset();
        return;
    }
    const auto* model = dynamic_cast<const DorvBaseModelClass*>(p_topObject);
    FModelVersionNumber = EffectiveVersion(model ? model->GetversionNumber() : 0);
}

bool DorvReadVersionedClass::FileIsNewer() const
{
    return FModelVersionNumber && *FModelVersionNumber > CurrentDataVersion;
}

void DorvReadVersionedClass::OnStartElement(const QString& name, const DorvXmlAttributes& attributes)
{
    if (p_stackIndex == 0) {
        // The root's own element and attributes: its version is not known yet.
        FModelVersionNumber.reset();
        DorvReadObjectClass::OnStartElement(name, attributes);
        return;
    }
    UpdateVersion();
    // The object reader refuses a newer file; nothing of it is renamed.
    if (!FModelVersionNumber || FileIsNewer()) {
        DorvReadObjectClass::OnStartElement(name, attributes);
        return;
    }
    DorvElementAction action{};
    for (const auto& table : elements_) {
        action = DorvFindElementAction(table, *FModelVersionNumber, name, StackTop(), p_elementCounter);
        if (action.kind != DorvElementAction::ea_Inherited || action.counted) {
            break;
        }
    }
    if (action.counted) {
        ++p_elementCounter;
    }
    switch (action.kind) {
    case DorvElementAction::ea_Skip:
        FCurrentObject = nullptr;
        skippedAt_.push_back(p_stackIndex);
        return;
    case DorvElementAction::ea_Build:
        BuildElement(*action.type, attributes);
        return;
    case DorvElementAction::ea_Inherited:
        DorvReadObjectClass::OnStartElement(name, attributes);
        return;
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
    if (!FModelVersionNumber || !object) {
        return translated;
    }
    for (const auto& table : renames_) {
        translated = DorvTranslateAttribute(table, *FModelVersionNumber, *object, std::move(translated.first),
                                            std::move(translated.second));
    }
    return translated;
}

void DorvReadVersionedClass::DoOnObjectRead(DorvObjectClass* object)
{
    DorvReadObjectClass::DoOnObjectRead(object);
    UpdateVersion();
    if (!object) {
        return;
    }
    for (const auto& table : steps_) {
        for (const DorvUpgradeStep& step : table) {
            if (!OlderThan(step.olderThan) ||
                !DorvObjectIsOfClass(*object, QLatin1StringView(step.className))) {
                continue;
            }
            if (IsReaderStep(step.action)) {
                RunReaderStep(step.action, *object);
            } else if (const DorvUpgradeHandler& handler = DorvGetUpgradeHandler(step.action)) {
                handler(*object);
            }
        }
    }
}

void DorvReadVersionedClass::RunReaderStep(DorvUpgradeAction action, DorvObjectClass& /*object*/)
{
    if (action == ua_ResetElementCounter) {
        p_elementCounter = 0;
    }
}

// -------------------- DorvReadBaseModelClass --------------------

DorvReadBaseModelClass::DorvReadBaseModelClass(DorvObjectClass* readerObject, DorvObjectClass* parent)
    : DorvReadVersionedClass(readerObject, parent)
{
    AddAttributeRenames(BaseModelRenames);
    AddElementSubstitutions(BaseModelElements);
    AddUpgradeSteps(BaseModelSteps);
    AddMarkSources(BaseModelMarkSources);
}

std::pair<QString, QString>
DorvReadBaseModelClass::TranslateAttribute(DorvObjectClass* object, const QString& name, const QString& value)
{
    if (object && GetmodelVersionNumber()) {
        RecordMarkAttribute(*object, name, value);
    }
    return DorvReadVersionedClass::TranslateAttribute(object, name, value);
}

void DorvReadBaseModelClass::RecordMarkAttribute(const DorvObjectClass& object, const QString& name,
                                                 const QString& value)
{
    const bool isName = SameXmlName(name, QLatin1StringView("Name"));
    if (!isName && !SameXmlName(name, QLatin1StringView("LocationType"))) {
        return;
    }
    bool source = false;
    for (const auto& table : markSources_) {
        for (const MarkSource& row : table) {
            source = source || (OlderThan(row.olderThan) &&
                                DorvObjectIsOfClass(object, QLatin1StringView(row.className)));
        }
    }
    if (!source) {
        return;
    }
    if (isName) {
        if (!p_ListMarkNames) {
            p_ListMarkNames = std::make_unique<QStringList>();
        }
        p_ListMarkNames->append(XmlToText(value, DorvObjectSaveDataType::NameLength));
        return;
    }
    for (const DorvValueRename& location : MarkLocations) {
        if (value.compare(QLatin1StringView(location.from), Qt::CaseInsensitive) == 0) {
            if (!p_ListMarkLocations) {
                p_ListMarkLocations = std::make_unique<QStringList>();
            }
            p_ListMarkLocations->append(QString::fromLatin1(location.to));
            return;
        }
    }
}

void DorvReadBaseModelClass::RunReaderStep(DorvUpgradeAction action, DorvObjectClass& object)
{
    if (action != ua_AssignModelGroups) {
        DorvReadVersionedClass::RunReaderStep(action, object);
        return;
    }
    if (auto* collection = dynamic_cast<DorvModelGroupAssignment*>(&object)) {
        AssignModelGroups(*collection);
    }
    if (p_ListMarkNames) {
        p_ListMarkNames->clear();
    }
    if (p_ListMarkLocations) {
        p_ListMarkLocations->clear();
    }
}

void DorvReadBaseModelClass::AssignModelGroups(DorvModelGroupAssignment& collection)
{
    if (!p_ListMarkNames || !p_ListMarkLocations || p_ListMarkNames->isEmpty() ||
        p_ListMarkNames->size() != p_ListMarkLocations->size()) {
        return;
    }
    if (collection.GetnumberOfModelGroups() == 0) {
        collection.SetModelGroupDefaults();
    }
    for (qsizetype i = 0; i < p_ListMarkNames->size(); ++i) {
        DorvObjectClass* member = collection.GetMemberByName(p_ListMarkNames->at(i));
        if (!member) {
            continue;
        }
        DorvObjectClass* group = collection.GetModelGroupByName(p_ListMarkLocations->at(i));
        if (!group && collection.GetnumberOfModelGroups() > 0) {
            group = collection.GetModelGroup(1);
        }
        if (group) {
            collection.SetMemberModelGroupName(*member, group->Getname());
        }
    }
}

// -------------------- DorvReadModelClass --------------------

DorvReadModelClass::DorvReadModelClass(DorvObjectClass* readerObject, DorvObjectClass* parent)
    : DorvReadVersionedClass(readerObject, parent)
{
    AddAttributeRenames(ModelRenames);
    AddUpgradeSteps(ModelSteps);
}

// -------------------- DorvReadMaterialModelClass --------------------

DorvReadMaterialModelClass::DorvReadMaterialModelClass(DorvObjectClass* readerObject, DorvObjectClass* parent)
    : DorvReadVersionedClass(readerObject, parent)
{
    AddAttributeRenames(MaterialRenames);
    AddElementSubstitutions(MaterialElements);
    AddUpgradeSteps(MaterialSteps);
}

void DorvReadMaterialModelClass::OnStartElement(const QString& name, const DorvXmlAttributes& attributes)
{
    // The single library's root is read into the catalogue the caller asked for.
    const DorvObjectClass* catalogue = readerObject();
    if (p_stackIndex == 0 && catalogue && AnyName(name, SingleLibraryElements) &&
        AnyName(catalogue->ClassName(), CatalogueClasses)) {
        if (const DorvClassType* type = DorvObjectClass::GetClassReferenceByName(catalogue->ClassName())) {
            BuildElement(*type, attributes);
            return;
        }
    }
    DorvReadVersionedClass::OnStartElement(name, attributes);
}

// -------------------- DorvReadCommonModelClass --------------------

DorvReadCommonModelClass::DorvReadCommonModelClass(DorvObjectClass* readerObject, DorvObjectClass* parent)
    : DorvReadVersionedClass(readerObject, parent)
{
    AddAttributeRenames(CommonRenames);
    AddElementSubstitutions(CommonElements);
    AddUpgradeSteps(CommonSteps);
    // The settings file and the change markers carry no version: read as version 0 they would have
    // their report selections rebuilt (and the user's choices lost) at every load.
    SetunversionedIsCurrent(true);
}

std::pair<QString, QString> DorvReadCommonModelClass::TranslateAttribute(DorvObjectClass* object,
                                                                         const QString& name,
                                                                         const QString& value)
{
    if (object && OlderThan(MaterialSettingsMoved)) {
        MoveMaterialSetting(*object, name, value);
    }
    return DorvReadVersionedClass::TranslateAttribute(object, name, value);
}

void DorvReadCommonModelClass::MoveMaterialSetting(const DorvObjectClass& object, const QString& name,
                                                   const QString& value)
{
    if (!dynamic_cast<const DorvCompSystemDataClass*>(&object)) {
        return;
    }
    const auto* record = dynamic_cast<const DorvSystemDataClass*>(object.Getparent());
    DorvMaterialSystemDataClass* materials = record ? record->GetmaterialSystemData() : nullptr;
    if (!materials) {
        return;
    }
    for (const auto& field : DorvMaterialSystemDataSaveDataType::Fields()) {
        if (field.file == dfr_File && SameXmlName(name, QLatin1StringView(field.name))) {
            // The section converts it as it converts its own attribute.
            materials->RestoreAttribute(name, value);
            return;
        }
    }
}
