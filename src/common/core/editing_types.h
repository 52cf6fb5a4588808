#pragma once

// The enumerations and records of editing, forms, contacts and reports that every module shares; see
// enum_names.h for how they are named and stored.

#include "common/core/dorv_color.h"
#include "common/core/enum_names.h"

#include <QString>

#include <cstdint>
#include <memory>

// The enumerations are laid out by hand, several values to a line, with ordinal marks in the long ones.
// clang-format off

// Mode of an editing dialog.
enum DorvEditingTypeSet : uint8_t
{
    ket_Add, ket_Copy, ket_Edit
};
template <>
struct DorvEnumInfo<DorvEditingTypeSet>
{
    static constexpr auto names = DorvSplitNames<ket_Edit + 1>("ket_Add ket_Copy ket_Edit");
};

// Mode of an editing form.
enum FormEditModeTypeSet : uint8_t
{
    fem_Create, fem_Copy, fem_CreateFirst, fem_Edit, fem_Select
};
template <>
struct DorvEnumInfo<FormEditModeTypeSet>
{
    static constexpr auto names = DorvSplitNames<fem_Select + 1>(
        "fem_Create fem_Copy fem_CreateFirst fem_Edit fem_Select");
};

// Hot-key actions.
enum HotKeyTypeSet : uint8_t
{
    hkt_Add, hkt_Copy, hkt_Delete
};
template <>
struct DorvEnumInfo<HotKeyTypeSet>
{
    static constexpr auto names = DorvSplitNames<hkt_Delete + 1>("hkt_Add hkt_Copy hkt_Delete");
};

// Where the buttons of a form are aligned.
enum ButtonsAlignementTypeSet : uint8_t
{
    ba_Top, ba_Center, ba_Bottom, ba_Left, ba_Right, ba_Custom
};
template <>
struct DorvEnumInfo<ButtonsAlignementTypeSet>
{
    static constexpr auto names = DorvSplitNames<ba_Custom + 1>(
        "ba_Top ba_Center ba_Bottom ba_Left ba_Right ba_Custom");
};

// What the status bar shows.
enum StatusBarDataTypeSet : uint8_t
{
    sbd_Client, sbd_JobTitle, sbd_ClientJobTitle
};
template <>
struct DorvEnumInfo<StatusBarDataTypeSet>
{
    static constexpr auto names = DorvSplitNames<sbd_ClientJobTitle + 1>(
        "sbd_Client sbd_JobTitle sbd_ClientJobTitle");
};

// Roles of a contact of a job.
enum ClientDataTypeSet : uint8_t
{
    cdt_Client, cdt_Architect, cdt_Geologist, cdt_Builder, cdt_BuildingSurveyor
};
template <>
struct DorvEnumInfo<ClientDataTypeSet>
{
    static constexpr auto names = DorvSplitNames<cdt_BuildingSurveyor + 1>(
        "cdt_Client cdt_Architect cdt_Geologist cdt_Builder cdt_BuildingSurveyor");
};

// Field by which clients are searched.
enum SearchClientByTypeSet : uint8_t
{
    scbt_Name, scbt_Company, scbt_Address, scbt_Address2, scbt_Town, scbt_State, scbt_PostCode, scbt_Map,
    scbt_Phone, scbt_Fax, scbt_Mobile, scbt_EmailAddress, scbt_None
};
template <>
struct DorvEnumInfo<SearchClientByTypeSet>
{
    static constexpr auto names = DorvSplitNames<scbt_None + 1>(
        "scbt_Name scbt_Company scbt_Address scbt_Address2 scbt_Town scbt_State scbt_PostCode scbt_Map "
        "scbt_Phone scbt_Fax scbt_Mobile scbt_EmailAddress scbt_None");
};

// Kinds of company records.
enum CompanyDataTypeSet : uint8_t
{
    cdt_Company, cdt_Account, cdt_Contact
};
template <>
struct DorvEnumInfo<CompanyDataTypeSet>
{
    static constexpr auto names = DorvSplitNames<cdt_Contact + 1>("cdt_Company cdt_Account cdt_Contact");
};

// Modules whose missing data is updated.
enum UpdateMissingDataTypeSet : uint8_t
{
    umd_Draft, umd_Comp, umd_Connect, umd_TakeOff, umd_Design
};
template <>
struct DorvEnumInfo<UpdateMissingDataTypeSet>
{
    static constexpr auto names = DorvSplitNames<umd_Design + 1>(
        "umd_Draft umd_Comp umd_Connect umd_TakeOff umd_Design");
};

// The single-field edits and member operations of the undo commands. With 402 values it is the one
// enumeration stored in two bytes.
enum DorvUndoRedoEditTypeSet : uint16_t
{
    // Member-design fields (0 to 50)
    uret_Rename, uret_lengthXAxis, uret_lengthYAxis, uret_Spacing, uret_Pitch, uret_MemberRotation,
    uret_ApplySameSpan, uret_IsColumn, uret_ApplyMaterialToAllSpans, uret_AnalyseLoadsOnly,
    uret_TransferAxial, uret_UseDorvDLDLoadStructure, uret_ContinuesBeam, uret_MarkDesignMethod,
    uret_MemberLoadsX, uret_MemberLoadsY, uret_Variables, uret_LoadAreaEquation, uret_MemberUDLoads,
    uret_MarkName, uret_Description, uret_Note, uret_PrintToSched, uret_PrintToComps, uret_ShowFFInSchedule,
    uret_MemberSchedule, uret_SpanMaterialType, uret_TimberNumberOf, uret_TimberSpacing,
    uret_TimberLaminateHorizontally, uret_SteelNumberOf, uret_SteelSpacing, uret_SteelLaminateHorizontally,
    uret_SteelTipToTip, uret_TimberMaterial, uret_TimberGrade, uret_DepthDimension, uret_WidthDimension,
    uret_ManufacturedCode, uret_TimberRemainGreen, uret_StructuralApplication, uret_EMC, uret_PoleShaved,
    uret_SteelMaterial, uret_SteelMaterialSize, uret_SteelMaterialGrade, uret_ConcreteMaterial,
    uret_ConcreteMaterialSize, uret_ConcreteMaterialGrade, uret_ConcreteNumberOf,
    // 50
    uret_ConcreteSpacing,
    // Whole-member and member-list operations (51 to 60)
    uret_DorvMember, uret_FrameLoadApply, uret_FrameModelApply, uret_AddMember, uret_AddMembers,
    uret_EraseMember, uret_EraseMemberIncAlt, uret_EraseMembers, uret_DeleteMember, uret_SelectMember,
    // Wind (61 to 118)
    uret_WindBuildingType, uret_WindRoofType, uret_WindCladding, uret_WindRoofBType, uret_WindRoofDType,
    uret_WindFromWall, uret_WindRegionType, uret_WindDominantOpeningType, uret_WindOpeningPositionType,
    uret_WindAreaRatioType, uret_WindElevated, uret_WindCanopyHeight, uret_WindCanopyEavesHeight,
    uret_WindCanopyWidth, uret_WindFreeWallLength, uret_WindFreeWallHeight, uret_WindFreeWallSolidity,
    uret_WindFreeWallHeightAboveGround, uret_WindFreeRoofLength, uret_WindFreeRoofHeight,
    uret_WindFreeRoofWidth, uret_WindFreeRoofPitch, uret_WindFreeBlockedUnder, uret_WindFreeRoofThicknes,
    uret_WindFreeRoofCantileverB, uret_WindFreeRoofCantileverC, uret_WindFreeRoofCantileverD,
    uret_WindFreeRoofPostDepth, uret_WindFreeRoofPostWidth, uret_WindFreeRoofSinglePost,
    uret_WindBuildingLength, uret_WindBuildingWidth, uret_WindFasciaDepth, uret_WindElevatedHeightAB,
    uret_WindElevatedHeightBC, uret_WindElevatedHeightCD, uret_WindElevatedHeightDA, uret_WindWallADataPitch,
    uret_WindWallBDataPitch,
    // 100
    uret_WindWallCDataPitch, uret_WindWallDDataPitch, uret_WindWallADataCantilever,
    uret_WindWallBDataCantilever, uret_WindWallCDataCantilever, uret_WindWallDDataCantilever,
    uret_WindWallADataOverhang, uret_WindWallBDataOverhang, uret_WindWallCDataOverhang,
    uret_WindWallDDataOverhang, uret_WindWallBDataSetBack, uret_WindWallDDataSetBack, uret_WindRoofData,
    uret_WindFreeRoofData, uret_WindTerrainData, uret_WindARIStrength, uret_WindARIServiceability,
    uret_WindAddMember, uret_WindPayData,
    // Footings (119 to 138)
    uret_FootMarkDesignMethod, uret_FootFootingType, uret_FootLockDepth, uret_FootModifyDepth,
    uret_FootFoundingDepth, uret_FootFootingDepth, uret_FootUpStand, uret_FootMinBredth, uret_FootMinWidth,
    uret_FootDisturbedSoilDepth, uret_FootOverBurdenHeight, uret_FootNumberOfMembers, uret_FootMassOfConcrete,
    uret_FootAddUpliftLoad, uret_FootCheckForUpLift, uret_FootCheckAsLateral, uret_FootIncludeWtFooting,
    uret_FootCheckSkinFriction, uret_FootAutoSelect, uret_FootFootSoil,
    // Loads (139 to 144)
    uret_LoadPich, uret_LoadArea, uret_LoadPointLiveLoad, uret_LoadLiveLoadAdd, uret_LoadMemberDeadLoads,
    uret_LoadMemberLiveLoads,
    // Common data (145)
    uret_DorvCommonDataCollection,
    // Front pages (146 to 174)
    uret_FrontSaveCode, uret_FrontSaveNote, uret_FrontSavePage, uret_FrontDocumentsCert,
    // 150
    uret_FrontDocumentsUsed, uret_FrontComputationType, uret_FrontCertifiedBy, uret_FrontCertificationDate,
    uret_FrontDrawBorder, uret_FrontDrawPrintingBorder, uret_FrontSnapToGrid, uret_FrontShowFieldNames,
    uret_FrontShowPrintableArea, uret_FrontPrintAsNewPage, uret_FrontPrintToNewPDF, uret_FrontPrintAsAssigned,
    uret_FrontPrintToComps, uret_FrontUseAsBorder, uret_FrontPrinterName, uret_FrontPaperSize,
    uret_FrontPagePortrait, uret_FrontPageMarginTop, uret_FrontPageMarginBottom, uret_FrontPageMarginLeft,
    uret_FrontPageMarginRight, uret_FrontFormName, uret_FrontPageData, uret_FrontAddPage,
    uret_FrontDeletePage,
    // Bracing (175 to 178)
    uret_BracingShowLevelBelow, uret_BracingShowLevelAbove, uret_BracingNodes, uret_BracingModel,
    // Composite slab (179 to 199)
    uret_RoreroDensity, uret_RoreroFc, uret_RoreroFsy, uret_RoreroDLTotal, uret_RoreroDLIncremental,
    uret_RoreroLambdaS, uret_RoreroLambdaL, uret_RoreroKcs, uret_RoreroDeadLoad, uret_RoreroLiveLoad,
    uret_RoreroExposureType, uret_RoreroCrackingType, uret_RoreroThickness, uret_RoreroSpanLength,
    uret_RoreroNumberOf, uret_RoreroTbm, uret_RoreroEndBearing, uret_RoreroInternalBearing,
    uret_RoreroReoDiameter, uret_RoreroReoCenters, uret_RoreroReoCover,
    // Connections (200 to 401)
    uret_ConnectConnectionType, uret_ConnectPositionType, uret_ConnectSuppMaterialType,
    uret_ConnectColumnSteelMaterial, uret_ConnectColumnSteelMaterialSize,
    uret_ConnectColumnSteelMaterialGrade, uret_ConnectCleatSteelMaterial, uret_ConnectCleatSteelMaterialSize,
    uret_ConnectCleatSteelMaterialGrade, uret_ConnectRafterSteelMaterial, uret_ConnectRafterSteelMaterialSize,
    uret_ConnectRafterSteelMaterialGrade, uret_ConnectRafterAngle, uret_ConnectRafterDistance,
    uret_ConnectRafterLength, uret_ConnectRafterSetBack, uret_ConnectCleatLength, uret_ConnectCleatTopOffset,
    uret_ConnectCleatSetBack, uret_ConnectCleatAngle, uret_ConnectCleatApplyLeftSide,
    uret_ConnectCleatApplyRightSide, uret_ConnectCleatLongSideOnRafter, uret_ConnectRafterHaunchSteelMaterial,
    uret_ConnectRafterHaunchSteelMaterialSize, uret_ConnectRafterHaunchSteelMaterialGrade,
    uret_ConnectRafterHaunchEndDepth, uret_ConnectRafterHaunchLength, uret_ConnectApplyRafterHaunch,
    uret_ConnectApplyRafterHaunchBottom, uret_ConnectRafterHaunchFlangeWeld, uret_ConnectRafterHaunchWebWeld,
    uret_ConnectRafterHaunchFlangeWeldToApply, uret_ConnectRafterHaunchWebWeldToApply,
    uret_ConnectRafterHaunchFlangeWeldSize, uret_ConnectRafterHaunchWebWeldSize,
    uret_ConnectRafterEndPlateWeldSize, uret_ConnectColumnHaunchSteelMaterial,
    uret_ConnectColumnHaunchSteelMaterialSize, uret_ConnectColumnHaunchSteelMaterialGrade,
    uret_ConnectColumnHaunchEndDepth, uret_ConnectColumnHaunchLength, uret_ConnectApplyColumnHaunch,
    uret_ConnectApplyColumnHaunchBottom, uret_ConnectColumnLength, uret_ConnectColumnTopCropAngle,
    uret_ConnectColumnTopCropFromLeft, uret_ConnectColumnBottomCropAngle,
    uret_ConnectColumnBottomCropFromLeft, uret_ConnectTBBoltCountType,
    // 250
    uret_ConnectTBOffSet, uret_ConnectTBGauge, uret_ConnectTBGrade, uret_ConnectBBBoltCountType,
    uret_ConnectBBOffSet, uret_ConnectBBGauge, uret_ConnectBBGrade, uret_ConnectColumnEndPlateShapeType,
    uret_ConnectColumnEndPlateWidth, uret_ConnectColumnEndPlateDiameter,
    uret_ConnectColumnEndPlateTopExtension, uret_ConnectColumnEndPlateBottomExtension,
    uret_ConnectColumnEndPlateThickness, uret_ConnectColumnEndPlateYieldStress,
    uret_ConnectColumnEndPlateWeld, uret_ConnectColumnFlangeWeldSize, uret_ConnectColumnWebWeldSize,
    uret_ConnectColumnFlangeWeldToApply, uret_ConnectColumnWebWeldToApply, uret_ConnectColumnFlangeWeld,
    uret_ConnectColumnWebWeld, uret_ConnectColumnHaunchFlangeWeld, uret_ConnectColumnHaunchWebWeld,
    uret_ConnectColumnHaunchFlangeWeldToApply, uret_ConnectColumnHaunchWebWeldToApply,
    uret_ConnectColumnHaunchFlangeWeldSize, uret_ConnectColumnHaunchWebWeldSize,
    uret_ConnectColumnEndPlateWeldSize, uret_ConnectRafterEndPlateShapeType, uret_ConnectRafterEndPlateWidth,
    uret_ConnectRafterEndPlateDiameter, uret_ConnectRafterEndPlateTopExtension,
    uret_ConnectRafterEndPlateBottomExtension, uret_ConnectRafterEndPlateThickness,
    uret_ConnectRafterEndPlateYieldStress, uret_ConnectRafterEndPlateWeldToColumn,
    uret_ConnectRafterEndPlateWeldSideToColumn, uret_ConnectRafterEndPlateWeldEndToColumn,
    uret_ConnectRafterEndPlateWeld, uret_ConnectRafterFlangeWeldSize, uret_ConnectRafterWebWeldSize,
    uret_ConnectRafterFlangeWeldToApply, uret_ConnectRafterWebWeldToApply, uret_ConnectRafterFlangeWeld,
    uret_ConnectRafterWebWeld, uret_ConnectCleatColumnWeld, uret_ConnectCleatColumnWeldSize,
    uret_ConnectCleatColumnWeldToApply, uret_ConnectCleatWeldToColumn, uret_ConnectCleatWeldSideToColumn,
    // 300
    uret_ConnectCleatWeldEndToColumn, uret_ConnectCleatRafterWeld, uret_ConnectCleatRafterWeldSize,
    uret_ConnectCleatRafterWeldToApply, uret_ConnectCleatWeldToRafter, uret_ConnectCleatWeldSideToRafter,
    uret_ConnectCleatWeldEndToRafter, uret_ConnectDoublerPlateTopThickness, uret_ConnectDoublerPlateTopLength,
    uret_ConnectDoublerPlateBottomThickness, uret_ConnectDoublerPlateBottomLength,
    uret_ConnectDoublerPlateTopYieldStress, uret_ConnectDoublerPlateBottomYieldStress,
    uret_ConnectStiffenerPlateDepth, uret_ConnectStiffenerPlateThickness,
    uret_ConnectStiffenerPlateYieldStress, uret_ConnectStiffenerWeld, uret_ConnectStiffenerWeldSize,
    uret_ConnectStiffenerWeldToApply, uret_ConnectRafterCapPlateYieldStress, uret_ConnectRafterCapPlateWidth,
    uret_ConnectRafterCapPlateColumnLength, uret_ConnectRafterCapPlateRafterLength,
    uret_ConnectRafterCapPlateThickness, uret_ConnectRafterCapPlateToApply,
    uret_ConnectRafterCapPlateColumnBoltGroup, uret_ConnectRafterCapPlateRafterBoltGroup,
    uret_ConnectRafterCapPlateColumnBolt, uret_ConnectRafterCapPlateRafterBolt,
    uret_ConnectRafterCapPlateColumnBoltLength, uret_ConnectRafterCapPlateRafterBoltLength,
    uret_ConnectRafterCapPlateColumnBoltCountType, uret_ConnectRafterCapPlateRafterBoltCountType,
    uret_ConnectRafterCapPlateColumnBoltOffSet, uret_ConnectRafterCapPlateRafterBoltOffSet,
    uret_ConnectRafterCapPlateColumnBoltGauge, uret_ConnectRafterCapPlateRafterBoltGauge,
    uret_ConnectRafterCapPlateColumnCutLength, uret_ConnectRafterCapPlateColumnCutDepth,
    uret_ConnectRafterCapPlateRafterCutLength, uret_ConnectRafterCapPlateRafterCutDepth,
    uret_ConnectRafterCapPlateColumnBoltHeadOnEP, uret_ConnectRafterCapPlateRafterBoltHeadOnEP,
    uret_ConnectRafterCapPlateColumnBoltNumberOf, uret_ConnectRafterCapPlateRafterBoltNumberOf,
    uret_ConnectRafterCapPlateColumnBoltNumberOfRow, uret_ConnectRafterCapPlateRafterBoltNumberOfRow,
    uret_ConnectRafterCapPlateColumnBoltNumberOfColumn, uret_ConnectRafterCapPlateRafterBoltNumberOfColumn,
    uret_ConnectRafterCapPlateColumnBoltTopOffSet,
    // 350
    uret_ConnectRafterCapPlateRafterBoltTopOffSet, uret_ConnectRafterCapPlateColumnBoltSideOffSet,
    uret_ConnectRafterCapPlateRafterBoltSideOffSet, uret_ConnectRafterCapPlateColumnBoltSpacing,
    uret_ConnectRafterCapPlateRafterBoltSpacing, uret_ConnectRafterCapPlateWeldToColumn,
    uret_ConnectRafterCapPlateWeldToRafter, uret_ConnectRafterCapPlateColumnWeld,
    uret_ConnectRafterCapPlateRafterWeld, uret_ConnectRafterCapPlateColumnWeldSize,
    uret_ConnectRafterCapPlateRafterWeldSize, uret_ConnectRafterCapPlateColumnWeldToApply,
    uret_ConnectRafterCapPlateRafterWeldToApply, uret_ConnectAddGravityMoment, uret_ConnectAddGravityForce,
    uret_ConnectAddLateralMoment, uret_ConnectAddLateralForce, uret_ConnectAddAxialForce,
    uret_ConnectApplyAddLoads, uret_ConnectTimberThicknes, uret_ConnectSteelThicknes, uret_ConnectEmbedment,
    uret_ConnectConcreteFc, uret_ConnectJointType, uret_ConnectKeepTopHorizontal,
    uret_ConnectKeepBottomHorizontal, uret_ConnectApplyTopWeb, uret_ConnectApplyDiagonalWeb,
    uret_ConnectApplyBottomWeb, uret_ConnectApplyTopPlate, uret_ConnectApplyBottomPlate,
    uret_ConnectTopBoltGroup, uret_ConnectBottomBoltGroup, uret_ConnectTopBolt, uret_ConnectBottomBolt,
    uret_ConnectTopBoltLength, uret_ConnectBottomBoltLength, uret_ConnectTopBoltHeadOnEP,
    uret_ConnectBottomBoltHeadOnEP, uret_ConnectTopBoltNumberOf, uret_ConnectTopBoltDiameter,
    uret_ConnectTopBoltNumberOfRow, uret_ConnectTopBoltNumberOfColumn, uret_ConnectTopBoltTopOffSet,
    uret_ConnectTopBoltSideOffSet, uret_ConnectTopBoltSpacing, uret_ConnectBottomBoltNumberOfRow,
    uret_ConnectBottomBoltNumberOfColumn, uret_ConnectBottomBoltTopOffSet, uret_ConnectBottomBoltSideOffSet,
    // 400
    uret_ConnectBottomBoltSpacing, uret_None
};
template <>
struct DorvEnumInfo<DorvUndoRedoEditTypeSet>
{
    static constexpr auto names = DorvSplitNames<uret_None + 1>(
        "uret_Rename uret_lengthXAxis uret_lengthYAxis uret_Spacing uret_Pitch uret_MemberRotation "
        "uret_ApplySameSpan uret_IsColumn uret_ApplyMaterialToAllSpans uret_AnalyseLoadsOnly "
        "uret_TransferAxial uret_UseDorvDLDLoadStructure uret_ContinuesBeam uret_MarkDesignMethod "
        "uret_MemberLoadsX uret_MemberLoadsY uret_Variables uret_LoadAreaEquation uret_MemberUDLoads "
        "uret_MarkName uret_Description uret_Note uret_PrintToSched uret_PrintToComps uret_ShowFFInSchedule "
        "uret_MemberSchedule uret_SpanMaterialType uret_TimberNumberOf uret_TimberSpacing "
        "uret_TimberLaminateHorizontally uret_SteelNumberOf uret_SteelSpacing "
        "uret_SteelLaminateHorizontally uret_SteelTipToTip uret_TimberMaterial uret_TimberGrade "
        "uret_DepthDimension uret_WidthDimension uret_ManufacturedCode uret_TimberRemainGreen "
        "uret_StructuralApplication uret_EMC uret_PoleShaved uret_SteelMaterial uret_SteelMaterialSize "
        "uret_SteelMaterialGrade uret_ConcreteMaterial uret_ConcreteMaterialSize uret_ConcreteMaterialGrade "
        "uret_ConcreteNumberOf uret_ConcreteSpacing uret_DorvMember uret_FrameLoadApply "
        "uret_FrameModelApply uret_AddMember uret_AddMembers uret_EraseMember uret_EraseMemberIncAlt "
        "uret_EraseMembers uret_DeleteMember uret_SelectMember uret_WindBuildingType uret_WindRoofType "
        "uret_WindCladding uret_WindRoofBType uret_WindRoofDType uret_WindFromWall uret_WindRegionType "
        "uret_WindDominantOpeningType uret_WindOpeningPositionType uret_WindAreaRatioType uret_WindElevated "
        "uret_WindCanopyHeight uret_WindCanopyEavesHeight uret_WindCanopyWidth uret_WindFreeWallLength "
        "uret_WindFreeWallHeight uret_WindFreeWallSolidity uret_WindFreeWallHeightAboveGround "
        "uret_WindFreeRoofLength uret_WindFreeRoofHeight uret_WindFreeRoofWidth uret_WindFreeRoofPitch "
        "uret_WindFreeBlockedUnder uret_WindFreeRoofThicknes uret_WindFreeRoofCantileverB "
        "uret_WindFreeRoofCantileverC uret_WindFreeRoofCantileverD uret_WindFreeRoofPostDepth "
        "uret_WindFreeRoofPostWidth uret_WindFreeRoofSinglePost uret_WindBuildingLength "
        "uret_WindBuildingWidth uret_WindFasciaDepth uret_WindElevatedHeightAB uret_WindElevatedHeightBC "
        "uret_WindElevatedHeightCD uret_WindElevatedHeightDA uret_WindWallADataPitch "
        "uret_WindWallBDataPitch uret_WindWallCDataPitch uret_WindWallDDataPitch "
        "uret_WindWallADataCantilever uret_WindWallBDataCantilever uret_WindWallCDataCantilever "
        "uret_WindWallDDataCantilever uret_WindWallADataOverhang uret_WindWallBDataOverhang "
        "uret_WindWallCDataOverhang uret_WindWallDDataOverhang uret_WindWallBDataSetBack "
        "uret_WindWallDDataSetBack uret_WindRoofData uret_WindFreeRoofData uret_WindTerrainData "
        "uret_WindARIStrength uret_WindARIServiceability uret_WindAddMember uret_WindPayData "
        "uret_FootMarkDesignMethod uret_FootFootingType uret_FootLockDepth uret_FootModifyDepth "
        "uret_FootFoundingDepth uret_FootFootingDepth uret_FootUpStand uret_FootMinBredth uret_FootMinWidth "
        "uret_FootDisturbedSoilDepth uret_FootOverBurdenHeight uret_FootNumberOfMembers "
        "uret_FootMassOfConcrete uret_FootAddUpliftLoad uret_FootCheckForUpLift uret_FootCheckAsLateral "
        "uret_FootIncludeWtFooting uret_FootCheckSkinFriction uret_FootAutoSelect uret_FootFootSoil "
        "uret_LoadPich uret_LoadArea uret_LoadPointLiveLoad uret_LoadLiveLoadAdd uret_LoadMemberDeadLoads "
        "uret_LoadMemberLiveLoads uret_DorvCommonDataCollection uret_FrontSaveCode uret_FrontSaveNote "
        "uret_FrontSavePage uret_FrontDocumentsCert uret_FrontDocumentsUsed uret_FrontComputationType "
        "uret_FrontCertifiedBy uret_FrontCertificationDate uret_FrontDrawBorder "
        "uret_FrontDrawPrintingBorder uret_FrontSnapToGrid uret_FrontShowFieldNames "
        "uret_FrontShowPrintableArea uret_FrontPrintAsNewPage uret_FrontPrintToNewPDF "
        "uret_FrontPrintAsAssigned uret_FrontPrintToComps uret_FrontUseAsBorder uret_FrontPrinterName "
        "uret_FrontPaperSize uret_FrontPagePortrait uret_FrontPageMarginTop uret_FrontPageMarginBottom "
        "uret_FrontPageMarginLeft uret_FrontPageMarginRight uret_FrontFormName uret_FrontPageData "
        "uret_FrontAddPage uret_FrontDeletePage uret_BracingShowLevelBelow uret_BracingShowLevelAbove "
        "uret_BracingNodes uret_BracingModel uret_RoreroDensity uret_RoreroFc uret_RoreroFsy "
        "uret_RoreroDLTotal uret_RoreroDLIncremental uret_RoreroLambdaS uret_RoreroLambdaL uret_RoreroKcs "
        "uret_RoreroDeadLoad uret_RoreroLiveLoad uret_RoreroExposureType uret_RoreroCrackingType "
        "uret_RoreroThickness uret_RoreroSpanLength uret_RoreroNumberOf uret_RoreroTbm "
        "uret_RoreroEndBearing uret_RoreroInternalBearing uret_RoreroReoDiameter uret_RoreroReoCenters "
        "uret_RoreroReoCover uret_ConnectConnectionType uret_ConnectPositionType "
        "uret_ConnectSuppMaterialType uret_ConnectColumnSteelMaterial uret_ConnectColumnSteelMaterialSize "
        "uret_ConnectColumnSteelMaterialGrade uret_ConnectCleatSteelMaterial "
        "uret_ConnectCleatSteelMaterialSize uret_ConnectCleatSteelMaterialGrade "
        "uret_ConnectRafterSteelMaterial uret_ConnectRafterSteelMaterialSize "
        "uret_ConnectRafterSteelMaterialGrade uret_ConnectRafterAngle uret_ConnectRafterDistance "
        "uret_ConnectRafterLength uret_ConnectRafterSetBack uret_ConnectCleatLength "
        "uret_ConnectCleatTopOffset uret_ConnectCleatSetBack uret_ConnectCleatAngle "
        "uret_ConnectCleatApplyLeftSide uret_ConnectCleatApplyRightSide uret_ConnectCleatLongSideOnRafter "
        "uret_ConnectRafterHaunchSteelMaterial uret_ConnectRafterHaunchSteelMaterialSize "
        "uret_ConnectRafterHaunchSteelMaterialGrade uret_ConnectRafterHaunchEndDepth "
        "uret_ConnectRafterHaunchLength uret_ConnectApplyRafterHaunch uret_ConnectApplyRafterHaunchBottom "
        "uret_ConnectRafterHaunchFlangeWeld uret_ConnectRafterHaunchWebWeld "
        "uret_ConnectRafterHaunchFlangeWeldToApply uret_ConnectRafterHaunchWebWeldToApply "
        "uret_ConnectRafterHaunchFlangeWeldSize uret_ConnectRafterHaunchWebWeldSize "
        "uret_ConnectRafterEndPlateWeldSize uret_ConnectColumnHaunchSteelMaterial "
        "uret_ConnectColumnHaunchSteelMaterialSize uret_ConnectColumnHaunchSteelMaterialGrade "
        "uret_ConnectColumnHaunchEndDepth uret_ConnectColumnHaunchLength uret_ConnectApplyColumnHaunch "
        "uret_ConnectApplyColumnHaunchBottom uret_ConnectColumnLength uret_ConnectColumnTopCropAngle "
        "uret_ConnectColumnTopCropFromLeft uret_ConnectColumnBottomCropAngle "
        "uret_ConnectColumnBottomCropFromLeft uret_ConnectTBBoltCountType uret_ConnectTBOffSet "
        "uret_ConnectTBGauge uret_ConnectTBGrade uret_ConnectBBBoltCountType uret_ConnectBBOffSet "
        "uret_ConnectBBGauge uret_ConnectBBGrade uret_ConnectColumnEndPlateShapeType "
        "uret_ConnectColumnEndPlateWidth uret_ConnectColumnEndPlateDiameter "
        "uret_ConnectColumnEndPlateTopExtension uret_ConnectColumnEndPlateBottomExtension "
        "uret_ConnectColumnEndPlateThickness uret_ConnectColumnEndPlateYieldStress "
        "uret_ConnectColumnEndPlateWeld uret_ConnectColumnFlangeWeldSize uret_ConnectColumnWebWeldSize "
        "uret_ConnectColumnFlangeWeldToApply uret_ConnectColumnWebWeldToApply uret_ConnectColumnFlangeWeld "
        "uret_ConnectColumnWebWeld uret_ConnectColumnHaunchFlangeWeld uret_ConnectColumnHaunchWebWeld "
        "uret_ConnectColumnHaunchFlangeWeldToApply uret_ConnectColumnHaunchWebWeldToApply "
        "uret_ConnectColumnHaunchFlangeWeldSize uret_ConnectColumnHaunchWebWeldSize "
        "uret_ConnectColumnEndPlateWeldSize uret_ConnectRafterEndPlateShapeType "
        "uret_ConnectRafterEndPlateWidth uret_ConnectRafterEndPlateDiameter "
        "uret_ConnectRafterEndPlateTopExtension uret_ConnectRafterEndPlateBottomExtension "
        "uret_ConnectRafterEndPlateThickness uret_ConnectRafterEndPlateYieldStress "
        "uret_ConnectRafterEndPlateWeldToColumn uret_ConnectRafterEndPlateWeldSideToColumn "
        "uret_ConnectRafterEndPlateWeldEndToColumn uret_ConnectRafterEndPlateWeld "
        "uret_ConnectRafterFlangeWeldSize uret_ConnectRafterWebWeldSize uret_ConnectRafterFlangeWeldToApply "
        "uret_ConnectRafterWebWeldToApply uret_ConnectRafterFlangeWeld uret_ConnectRafterWebWeld "
        "uret_ConnectCleatColumnWeld uret_ConnectCleatColumnWeldSize uret_ConnectCleatColumnWeldToApply "
        "uret_ConnectCleatWeldToColumn uret_ConnectCleatWeldSideToColumn uret_ConnectCleatWeldEndToColumn "
        "uret_ConnectCleatRafterWeld uret_ConnectCleatRafterWeldSize uret_ConnectCleatRafterWeldToApply "
        "uret_ConnectCleatWeldToRafter uret_ConnectCleatWeldSideToRafter uret_ConnectCleatWeldEndToRafter "
        "uret_ConnectDoublerPlateTopThickness uret_ConnectDoublerPlateTopLength "
        "uret_ConnectDoublerPlateBottomThickness uret_ConnectDoublerPlateBottomLength "
        "uret_ConnectDoublerPlateTopYieldStress uret_ConnectDoublerPlateBottomYieldStress "
        "uret_ConnectStiffenerPlateDepth uret_ConnectStiffenerPlateThickness "
        "uret_ConnectStiffenerPlateYieldStress uret_ConnectStiffenerWeld uret_ConnectStiffenerWeldSize "
        "uret_ConnectStiffenerWeldToApply uret_ConnectRafterCapPlateYieldStress "
        "uret_ConnectRafterCapPlateWidth uret_ConnectRafterCapPlateColumnLength "
        "uret_ConnectRafterCapPlateRafterLength uret_ConnectRafterCapPlateThickness "
        "uret_ConnectRafterCapPlateToApply uret_ConnectRafterCapPlateColumnBoltGroup "
        "uret_ConnectRafterCapPlateRafterBoltGroup uret_ConnectRafterCapPlateColumnBolt "
        "uret_ConnectRafterCapPlateRafterBolt uret_ConnectRafterCapPlateColumnBoltLength "
        "uret_ConnectRafterCapPlateRafterBoltLength uret_ConnectRafterCapPlateColumnBoltCountType "
        "uret_ConnectRafterCapPlateRafterBoltCountType uret_ConnectRafterCapPlateColumnBoltOffSet "
        "uret_ConnectRafterCapPlateRafterBoltOffSet uret_ConnectRafterCapPlateColumnBoltGauge "
        "uret_ConnectRafterCapPlateRafterBoltGauge uret_ConnectRafterCapPlateColumnCutLength "
        "uret_ConnectRafterCapPlateColumnCutDepth uret_ConnectRafterCapPlateRafterCutLength "
        "uret_ConnectRafterCapPlateRafterCutDepth uret_ConnectRafterCapPlateColumnBoltHeadOnEP "
        "uret_ConnectRafterCapPlateRafterBoltHeadOnEP uret_ConnectRafterCapPlateColumnBoltNumberOf "
        "uret_ConnectRafterCapPlateRafterBoltNumberOf uret_ConnectRafterCapPlateColumnBoltNumberOfRow "
        "uret_ConnectRafterCapPlateRafterBoltNumberOfRow uret_ConnectRafterCapPlateColumnBoltNumberOfColumn "
        "uret_ConnectRafterCapPlateRafterBoltNumberOfColumn uret_ConnectRafterCapPlateColumnBoltTopOffSet "
        "uret_ConnectRafterCapPlateRafterBoltTopOffSet uret_ConnectRafterCapPlateColumnBoltSideOffSet "
        "uret_ConnectRafterCapPlateRafterBoltSideOffSet uret_ConnectRafterCapPlateColumnBoltSpacing "
        "uret_ConnectRafterCapPlateRafterBoltSpacing uret_ConnectRafterCapPlateWeldToColumn "
        "uret_ConnectRafterCapPlateWeldToRafter uret_ConnectRafterCapPlateColumnWeld "
        "uret_ConnectRafterCapPlateRafterWeld uret_ConnectRafterCapPlateColumnWeldSize "
        "uret_ConnectRafterCapPlateRafterWeldSize uret_ConnectRafterCapPlateColumnWeldToApply "
        "uret_ConnectRafterCapPlateRafterWeldToApply uret_ConnectAddGravityMoment "
        "uret_ConnectAddGravityForce uret_ConnectAddLateralMoment uret_ConnectAddLateralForce "
        "uret_ConnectAddAxialForce uret_ConnectApplyAddLoads uret_ConnectTimberThicknes "
        "uret_ConnectSteelThicknes uret_ConnectEmbedment uret_ConnectConcreteFc uret_ConnectJointType "
        "uret_ConnectKeepTopHorizontal uret_ConnectKeepBottomHorizontal uret_ConnectApplyTopWeb "
        "uret_ConnectApplyDiagonalWeb uret_ConnectApplyBottomWeb uret_ConnectApplyTopPlate "
        "uret_ConnectApplyBottomPlate uret_ConnectTopBoltGroup uret_ConnectBottomBoltGroup "
        "uret_ConnectTopBolt uret_ConnectBottomBolt uret_ConnectTopBoltLength uret_ConnectBottomBoltLength "
        "uret_ConnectTopBoltHeadOnEP uret_ConnectBottomBoltHeadOnEP uret_ConnectTopBoltNumberOf "
        "uret_ConnectTopBoltDiameter uret_ConnectTopBoltNumberOfRow uret_ConnectTopBoltNumberOfColumn "
        "uret_ConnectTopBoltTopOffSet uret_ConnectTopBoltSideOffSet uret_ConnectTopBoltSpacing "
        "uret_ConnectBottomBoltNumberOfRow uret_ConnectBottomBoltNumberOfColumn "
        "uret_ConnectBottomBoltTopOffSet uret_ConnectBottomBoltSideOffSet uret_ConnectBottomBoltSpacing "
        "uret_None");
};

// The part of the model that a snapshot undo command covers.
enum DorvUndoRedoEditorsTypeSet : uint8_t
{
    // 0
    urest_LoadCombinationFactors, urest_LoadCombinationFactorsR, urest_CommonDataCollection,
    urest_CompCommonDataCollection, urest_CompCommonLCFactors, urest_CompMemberLCFactors, urest_CompWindData,
    urest_DorvMember, urest_DorvMembers, urest_DorvCompMFMembers, urest_CompMemberSpan, urest_CompMemberHole,
    urest_CompMemberSupport, urest_TimberData, urest_SteelData, urest_ConcreteData, urest_STDFormCollection,
    urest_MaterialCollection, urest_MaterialCollectionTimberMaterials, urest_MaterialCollectionSteelMaterials,
    urest_MaterialCollectionConcreteMaterials, urest_MaterialCollectionTimberTreatments,
    urest_MaterialCollectionSteelTreatments, urest_MaterialCollectionSteelSupportGrades,
    urest_MaterialCollectionConcreteTreatments, urest_MaterialCollectionConcreteSupportGrades,
    urest_BoltCollection, urest_WeldCollection, urest_DorvModel, urest_DorvModelSchedules,
    urest_DorvMemberSchedules, urest_DorvMemberRevisions, urest_FrameModel, urest_FrameModels,
    urest_TimberMaterial, urest_TimberMaterialTreatments, urest_TimberMaterialRevisions,
    urest_TimberDataTreatments, urest_SteelMaterial, urest_SteelMaterialTreatments,
    urest_SteelMaterialRevisions, urest_SteelDataTreatments, urest_ConcreteMaterial,
    urest_ConcreteMaterialTreatments, urest_ConcreteMaterialRevisions, urest_ConcreteDataTreatments,
    urest_CrossingData, urest_FaciaData, urest_TimberLamination, urest_NaturalFrequency,
    // 50
    urest_HaunchData, urest_CopeData, urest_BearingFastener, urest_MaterialData, urest_CurvedBeamData,
    urest_TimberReinforcementData, urest_ConcreteReinforcement, urest_ConcreteBarGroup,
    urest_ClientCollection, urest_DorvJob, urest_FootSoilStrataData, urest_FootSoilData, urest_FootMember,
    urest_FootLoadCollection, urest_FrontPageItem, urest_FrontCodes, urest_FrontNotes,
    urest_FrontComputationTypes, urest_FrontTemplates, urest_FrontPages, urest_BracingCommonDataCollection,
    urest_BracingVoid, urest_BracingLabelSelectionData, urest_BracingBracingLabelCollection,
    urest_BracingOpeningLabelCollection, urest_BracingWallData, urest_BracingWallDefinition,
    urest_BracingFloors, urest_BracingFloor, urest_BracingFloorings, urest_BracingFlooring,
    urest_BracingFlooringHole, urest_DrawingPlanes, urest_DraftNotes, urest_DraftLeader, urest_BracingNodes,
    urest_DraftSpanMaterialDataList, urest_BracingSpanGroups, urest_BracingSpanGroup,
    urest_DraftSpanMaterialData, urest_DraftSpanMaterialGroupList, urest_DraftFlooringMaterialDataList,
    urest_DraftFlooringMaterialData, urest_DraftSpans, urest_DraftSpan, urest_DraftNode, urest_DraftDimension,
    urest_ConstructionSpans, urest_ConstructionSpan, urest_DraftBlocking,
    // 100
    urest_ConnectMember, urest_ConnectMemberDataFromComp, urest_DorvUsers, urest_DorvUser, urest_SystemData,
    urest_ModelSystemData, urest_CommonModelSystemData, urest_DorvRevision, urest_WindMember
};
template <>
struct DorvEnumInfo<DorvUndoRedoEditorsTypeSet>
{
    static constexpr auto names = DorvSplitNames<urest_WindMember + 1>(
        "urest_LoadCombinationFactors urest_LoadCombinationFactorsR urest_CommonDataCollection "
        "urest_CompCommonDataCollection urest_CompCommonLCFactors urest_CompMemberLCFactors "
        "urest_CompWindData urest_DorvMember urest_DorvMembers urest_DorvCompMFMembers urest_CompMemberSpan "
        "urest_CompMemberHole urest_CompMemberSupport urest_TimberData urest_SteelData urest_ConcreteData "
        "urest_STDFormCollection urest_MaterialCollection urest_MaterialCollectionTimberMaterials "
        "urest_MaterialCollectionSteelMaterials urest_MaterialCollectionConcreteMaterials "
        "urest_MaterialCollectionTimberTreatments urest_MaterialCollectionSteelTreatments "
        "urest_MaterialCollectionSteelSupportGrades urest_MaterialCollectionConcreteTreatments "
        "urest_MaterialCollectionConcreteSupportGrades urest_BoltCollection urest_WeldCollection "
        "urest_DorvModel urest_DorvModelSchedules urest_DorvMemberSchedules urest_DorvMemberRevisions "
        "urest_FrameModel urest_FrameModels urest_TimberMaterial urest_TimberMaterialTreatments "
        "urest_TimberMaterialRevisions urest_TimberDataTreatments urest_SteelMaterial "
        "urest_SteelMaterialTreatments urest_SteelMaterialRevisions urest_SteelDataTreatments "
        "urest_ConcreteMaterial urest_ConcreteMaterialTreatments urest_ConcreteMaterialRevisions "
        "urest_ConcreteDataTreatments urest_CrossingData urest_FaciaData urest_TimberLamination "
        "urest_NaturalFrequency urest_HaunchData urest_CopeData urest_BearingFastener urest_MaterialData "
        "urest_CurvedBeamData urest_TimberReinforcementData urest_ConcreteReinforcement "
        "urest_ConcreteBarGroup urest_ClientCollection urest_DorvJob urest_FootSoilStrataData "
        "urest_FootSoilData urest_FootMember urest_FootLoadCollection urest_FrontPageItem urest_FrontCodes "
        "urest_FrontNotes urest_FrontComputationTypes urest_FrontTemplates urest_FrontPages "
        "urest_BracingCommonDataCollection urest_BracingVoid urest_BracingLabelSelectionData "
        "urest_BracingBracingLabelCollection urest_BracingOpeningLabelCollection urest_BracingWallData "
        "urest_BracingWallDefinition urest_BracingFloors urest_BracingFloor urest_BracingFloorings "
        "urest_BracingFlooring urest_BracingFlooringHole urest_DrawingPlanes urest_DraftNotes "
        "urest_DraftLeader urest_BracingNodes urest_DraftSpanMaterialDataList urest_BracingSpanGroups "
        "urest_BracingSpanGroup urest_DraftSpanMaterialData urest_DraftSpanMaterialGroupList "
        "urest_DraftFlooringMaterialDataList urest_DraftFlooringMaterialData urest_DraftSpans "
        "urest_DraftSpan urest_DraftNode urest_DraftDimension urest_ConstructionSpans "
        "urest_ConstructionSpan urest_DraftBlocking urest_ConnectMember urest_ConnectMemberDataFromComp "
        "urest_DorvUsers urest_DorvUser urest_SystemData urest_ModelSystemData urest_CommonModelSystemData "
        "urest_DorvRevision urest_WindMember");
};

// The report kinds of all modules. The srt_ kinds 43 to 55 are declared but used by no report selection,
// summary group or print branch; they hold their places so that rt_None keeps its ordinal 56.
enum ReportTypeSet : uint8_t
{
    // Wind (0 to 1)
    rt_Wind, rt_WindCalculation,
    // Load (2 to 3)
    rt_Load, rt_LoadCalculation,
    // Member design (4 to 14)
    rt_Comp, rt_CompSchedule, rt_CompFrameSummary, rt_CompCalculation, rt_CompCriticalCalculation,
    rt_CompAllCalculation, rt_CompReactions, rt_CompReactionsF, rt_CompReactionsUF, rt_CompReactionsFC,
    rt_CompReactionsUFC,
    // Bracing and drafting (15 to 19)
    rt_Bracing, rt_BracingFloorLayout, rt_BracingDetails, rt_BracingPlaneLayout, rt_BracingStudDetails,
    // Earth wall (20 to 21)
    rt_Earth, rt_EarthCalculation,
    // Brick wall (22 to 23)
    rt_Brick, rt_BrickCalculation,
    // Composite slab (24 to 25)
    rt_Rorero, rt_RoreroCalculation,
    // Footing (26 to 30)
    rt_Foot, rt_FootSchedule, rt_FootCalculation, rt_FootCriticalCalculation, rt_FootAllCalculation,
    // Connection (31 to 32)
    rt_Connect, rt_ConnectCalculation,
    // Forms (33 to 35)
    rt_STD, rt_STDStandard, rt_STDExtra,
    // Report summaries (36 to 37)
    rt_Report, rt_ReportContents,
    // Appendix (38 to 42)
    rt_Appendix, rt_AppendixList, rt_RevisionsSchedule, rt_TimberTreatmentSchedule, rt_SteelTreatmentSchedule,
    // Unused kinds (43 to 55)
    srt_TieDown, srt_TieDownCalculation, srt_TakeOff, srt_STD, srt_STDStandard, srt_STDExtra, srt_Report,
    srt_ReportContents, srt_Appendix, srt_AppendixList, srt_RevisionsSchedule, srt_TimberTreatmentSchedule,
    srt_SteelTreatmentSchedule,
    // No kind: grouping nodes and pages of no report (56)
    rt_None
};
template <>
struct DorvEnumInfo<ReportTypeSet>
{
    static constexpr auto names = DorvSplitNames<rt_None + 1>(
        "rt_Wind rt_WindCalculation rt_Load rt_LoadCalculation rt_Comp rt_CompSchedule rt_CompFrameSummary "
        "rt_CompCalculation rt_CompCriticalCalculation rt_CompAllCalculation rt_CompReactions "
        "rt_CompReactionsF rt_CompReactionsUF rt_CompReactionsFC rt_CompReactionsUFC rt_Bracing "
        "rt_BracingFloorLayout rt_BracingDetails rt_BracingPlaneLayout rt_BracingStudDetails rt_Earth "
        "rt_EarthCalculation rt_Brick rt_BrickCalculation rt_Rorero rt_RoreroCalculation rt_Foot "
        "rt_FootSchedule rt_FootCalculation rt_FootCriticalCalculation rt_FootAllCalculation rt_Connect "
        "rt_ConnectCalculation rt_STD rt_STDStandard rt_STDExtra rt_Report rt_ReportContents rt_Appendix "
        "rt_AppendixList rt_RevisionsSchedule rt_TimberTreatmentSchedule rt_SteelTreatmentSchedule "
        "srt_TieDown srt_TieDownCalculation srt_TakeOff srt_STD srt_STDStandard srt_STDExtra srt_Report "
        "srt_ReportContents srt_Appendix srt_AppendixList srt_RevisionsSchedule srt_TimberTreatmentSchedule "
        "srt_SteelTreatmentSchedule rt_None");
};
// clang-format on

using HotKeySetType = DorvSet<HotKeyTypeSet, 1>;
using UpdateMissingDataType = DorvSet<UpdateMissingDataTypeSet, 1>;

// A node of a singly linked list of labelled rectangles (the click areas of drawn report blocks). A
// node owns the rest of its list; freeing the first node frees them all, one after the other, so that
// a long list does not nest one destructor call per node.
struct TselectRect
{
    struct Rect
    {
        int32_t Left = 0;
        int32_t Top = 0;
        int32_t Right = 0;
        int32_t Bottom = 0;
    };

    Rect R;
    int32_t Id = 0;
    QString Pstr;
    std::unique_ptr<TselectRect> next;

    ~TselectRect();
};
using PSelectRect = TselectRect*;

struct TSaveInitialData
{
    int32_t RowIgnore = 0;
    int32_t RowHeading = 0;
    QString FileName;
    QString FilePath;
};

// How editing forms mark the focused control.
struct TFocusAttributes
{
    bool ShowFocusColor = false;
    bool ShowFocusBorder = false;
    bool ShowFocusLabel = false;
    TColor FocusColor = 0;
    TColor FocusFontColor = 0;
    TColor FocusBorderColor = 0;
};
