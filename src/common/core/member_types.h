#pragma once

// The enumerations and records of members and their details that every module shares; see enum_names.h for
// how they are named and stored.

#include "common/core/enum_names.h"
#include "common/core/material_types.h"

#include <QString>

#include <array>
#include <cstdint>

// The enumerations are laid out by hand, several values to a line, with ordinal marks in the long ones.
// clang-format off

// Member (mark) kinds of all modules, with their alternatives.
enum MemberTypeSet : uint8_t
{
    mt_Comp, mt_CompAltSize, mt_CompAltGeo, mt_CompFrame, mt_CompFrameAltGeo, mt_CompDraft,
    mt_CompDraftAltSize, mt_CompDraftAltGeo, mt_CompAnc, mt_Foot, mt_FootAltSize, mt_Wind, mt_WindAltSize,
    mt_Load, mt_Rorero, mt_Connect, mt_None, zmt_Wind, zmt_Design, zmt_TieDown
};
template <>
struct DorvEnumInfo<MemberTypeSet>
{
    static constexpr auto names = DorvSplitNames<zmt_TieDown + 1>(
        "mt_Comp mt_CompAltSize mt_CompAltGeo mt_CompFrame mt_CompFrameAltGeo mt_CompDraft "
        "mt_CompDraftAltSize mt_CompDraftAltGeo mt_CompAnc mt_Foot mt_FootAltSize mt_Wind mt_WindAltSize "
        "mt_Load mt_Rorero mt_Connect mt_None zmt_Wind zmt_Design zmt_TieDown");
};

// Calculation status of a member.
enum CalculationStatusTypeSet : uint8_t
{
    cst_CalculationPass, cst_CalculationFailed, cst_CalculationQuery, cst_CalculationRefreshQuery,
    cst_CalculationHeld
};
template <>
struct DorvEnumInfo<CalculationStatusTypeSet>
{
    static constexpr auto names = DorvSplitNames<cst_CalculationHeld + 1>(
        "cst_CalculationPass cst_CalculationFailed cst_CalculationQuery cst_CalculationRefreshQuery "
        "cst_CalculationHeld");
};

// Status of a member in the add, erase and recover history.
enum MemberStatusTypeSet : uint8_t
{
    mst_Add, mst_Delete, mst_Erase, mst_Recover, mst_Normal
};
template <>
struct DorvEnumInfo<MemberStatusTypeSet>
{
    static constexpr auto names = DorvSplitNames<mst_Normal + 1>(
        "mst_Add mst_Delete mst_Erase mst_Recover mst_Normal");
};

// Design method.
enum DesignMethodTypeSet : uint8_t
{
    dmt_PermissibleStress, dmt_LimitState
};
template <>
struct DorvEnumInfo<DesignMethodTypeSet>
{
    static constexpr auto names = DorvSplitNames<dmt_LimitState + 1>("dmt_PermissibleStress dmt_LimitState");
};

// The outside analysis program whose text file a frame model was imported from, or none.
enum FrameModelTypeSet : uint8_t
{
    fmt_MultiFrame, fmt_SpaceGass, fmt_MicroStran, fmt_None
};
template <>
struct DorvEnumInfo<FrameModelTypeSet>
{
    static constexpr auto names = DorvSplitNames<fmt_None + 1>(
        "fmt_MultiFrame fmt_SpaceGass fmt_MicroStran fmt_None");
};

// Kinds of rigid data of a member.
enum MemberRigidDataTypeSet : uint8_t
{
    mrd_Support, mrd_PointLoad, mrd_UserDefined, mrd_None, mrd_Spring, mrd_Xroller
};
template <>
struct DorvEnumInfo<MemberRigidDataTypeSet>
{
    static constexpr auto names = DorvSplitNames<mrd_Xroller + 1>(
        "mrd_Support mrd_PointLoad mrd_UserDefined mrd_None mrd_Spring mrd_Xroller");
};

// Support types.
enum MemberSupportTypeSet : uint8_t
{
    mst_Free, mst_Pin, mst_Fixed, mst_Spring, mst_Xroller
};
template <>
struct DorvEnumInfo<MemberSupportTypeSet>
{
    static constexpr auto names = DorvSplitNames<mst_Xroller + 1>(
        "mst_Free mst_Pin mst_Fixed mst_Spring mst_Xroller");
};

// Orientation of a support to the member.
enum SupportOrientationTypeSet : uint8_t
{
    sot_Parallel, sot_Perpendicular
};
template <>
struct DorvEnumInfo<SupportOrientationTypeSet>
{
    static constexpr auto names = DorvSplitNames<sot_Perpendicular + 1>("sot_Parallel sot_Perpendicular");
};

// Load kind of rigid data.
enum MemberRigidLoadTypeSet : uint8_t
{
    mrl_Axial, mrl_Point, mrl_Moment
};
template <>
struct DorvEnumInfo<MemberRigidLoadTypeSet>
{
    static constexpr auto names = DorvSplitNames<mrl_Moment + 1>("mrl_Axial mrl_Point mrl_Moment");
};

// Haunch kinds.
enum HaunchTypeSet : uint8_t
{
    ht_One, ht_Two, ht_Three, ht_Four
};
template <>
struct DorvEnumInfo<HaunchTypeSet>
{
    static constexpr auto names = DorvSplitNames<ht_Four + 1>("ht_One ht_Two ht_Three ht_Four");
};

// Restraint type.
enum MemberRestraintTypeSet : uint8_t
{
    mrt_Full, mrt_Partial, mrt_Lateral, mrt_Unrestrained
};
template <>
struct DorvEnumInfo<MemberRestraintTypeSet>
{
    static constexpr auto names = DorvSplitNames<mrt_Unrestrained + 1>(
        "mrt_Full mrt_Partial mrt_Lateral mrt_Unrestrained");
};

// Sources of restraint.
enum MemberRestraintSourceTypeSet : uint8_t
{
    mrst_PointLoad, mrst_PointLoadTop, mrst_PointLoadBottom, mrst_UserDefined, mrst_UserDefinedTop,
    mrst_UserDefinedBottom
};
template <>
struct DorvEnumInfo<MemberRestraintSourceTypeSet>
{
    static constexpr auto names = DorvSplitNames<mrst_UserDefinedBottom + 1>(
        "mrst_PointLoad mrst_PointLoadTop mrst_PointLoadBottom mrst_UserDefined mrst_UserDefinedTop "
        "mrst_UserDefinedBottom");
};

// How restraint locations are given.
enum MemberRestraintLocationTypeSet : uint8_t
{
    mrlt_DefinedSpacing, mrlt_UniqueLocations, mrlt_PurlinBridging
};
template <>
struct DorvEnumInfo<MemberRestraintLocationTypeSet>
{
    static constexpr auto names = DorvSplitNames<mrlt_PurlinBridging + 1>(
        "mrlt_DefinedSpacing mrlt_UniqueLocations mrlt_PurlinBridging");
};

// How a notch is given.
enum NotchDefinitionTypeSet : uint8_t
{
    ndt_Ratio, ndt_Depth, ndt_Length
};
template <>
struct DorvEnumInfo<NotchDefinitionTypeSet>
{
    static constexpr auto names = DorvSplitNames<ndt_Length + 1>("ndt_Ratio ndt_Depth ndt_Length");
};

// Notch shapes.
enum NotchTypeSet : uint8_t
{
    nt_Birdsmouth, nt_Circle, nt_Rectangle, nt_Taper
};
template <>
struct DorvEnumInfo<NotchTypeSet>
{
    static constexpr auto names = DorvSplitNames<nt_Taper + 1>(
        "nt_Birdsmouth nt_Circle nt_Rectangle nt_Taper");
};

// Direction of a hole.
enum HoleTypeSet : uint8_t
{
    ht_AlongX, ht_AlongY, ht_AlongZ
};
template <>
struct DorvEnumInfo<HoleTypeSet>
{
    static constexpr auto names = DorvSplitNames<ht_AlongZ + 1>("ht_AlongX ht_AlongY ht_AlongZ");
};

// Origin of a hole.
enum HoleSourceTypeSet : uint8_t
{
    hst_User, hst_Fastener, hst_DraftPipe
};
template <>
struct DorvEnumInfo<HoleSourceTypeSet>
{
    static constexpr auto names = DorvSplitNames<hst_DraftPipe + 1>("hst_User hst_Fastener hst_DraftPipe");
};

// Faces reinforced at a hole.
enum HoleReinforcementFaceTypeSet : uint8_t
{
    hrft_Front, hrft_Back, hrft_Both
};
template <>
struct DorvEnumInfo<HoleReinforcementFaceTypeSet>
{
    static constexpr auto names = DorvSplitNames<hrft_Both + 1>("hrft_Front hrft_Back hrft_Both");
};

// Extent of a hole reinforcement.
enum HoleReinforcementExtentTypeSet : uint8_t
{
    hret_Side, hret_End, hret_Both
};
template <>
struct DorvEnumInfo<HoleReinforcementExtentTypeSet>
{
    static constexpr auto names = DorvSplitNames<hret_Both + 1>("hret_Side hret_End hret_Both");
};

// How a hole reinforcement is fixed.
enum HoleReinforcementConnectionTypeSet : uint8_t
{
    hrct_Nailed, hrct_Glued, hrct_BothNailandGlue, hrct_bolted
};
template <>
struct DorvEnumInfo<HoleReinforcementConnectionTypeSet>
{
    static constexpr auto names = DorvSplitNames<hrct_bolted + 1>(
        "hrct_Nailed hrct_Glued hrct_BothNailandGlue hrct_bolted");
};

// Side of a batten.
enum BattenLocationTypeSet : uint8_t
{
    bl_Left, bl_Right
};
template <>
struct DorvEnumInfo<BattenLocationTypeSet>
{
    static constexpr auto names = DorvSplitNames<bl_Right + 1>("bl_Left bl_Right");
};

// How a length is given.
enum LengthDefinitionTypeSet : uint8_t
{
    ldt_Length, ldt_Ratio
};
template <>
struct DorvEnumInfo<LengthDefinitionTypeSet>
{
    static constexpr auto names = DorvSplitNames<ldt_Ratio + 1>("ldt_Length ldt_Ratio");
};

// Element shapes.
enum ElementShapeTypeSet : uint8_t
{
    est_Circle, est_Square, est_Rectangle, est_Oval, est_Strip
};
template <>
struct DorvEnumInfo<ElementShapeTypeSet>
{
    static constexpr auto names = DorvSplitNames<est_Strip + 1>(
        "est_Circle est_Square est_Rectangle est_Oval est_Strip");
};

// Bearing shapes.
enum BearingShapeTypeSet : uint8_t
{
    bst_Circle, bst_Square, bst_Rectangle, bst_Strip, bst_Fastener
};
template <>
struct DorvEnumInfo<BearingShapeTypeSet>
{
    static constexpr auto names = DorvSplitNames<bst_Fastener + 1>(
        "bst_Circle bst_Square bst_Rectangle bst_Strip bst_Fastener");
};

// Fastener kinds.
enum CompFastenerTypeSet : uint8_t
{
    cft_None, cft_Bolt, cft_BoltG8, cft_Nail, cft_SkewNail, cft_Screw, cft_ScrewG, cft_CoachScrew,
    cft_NailPlate
};
template <>
struct DorvEnumInfo<CompFastenerTypeSet>
{
    static constexpr auto names = DorvSplitNames<cft_NailPlate + 1>(
        "cft_None cft_Bolt cft_BoltG8 cft_Nail cft_SkewNail cft_Screw cft_ScrewG cft_CoachScrew "
        "cft_NailPlate");
};

// Side plate or joint group of a fastener group.
enum CompFastenerPlateTypeSet : uint8_t
{
    cfpt_MetalSide, cfpt_Plywood, cfpt_Other, cfpt_J1, cfpt_J2, cfpt_J3, cfpt_J4, cfpt_J5, cfpt_J6, cfpt_JD1,
    cfpt_JD2, cfpt_JD3, cfpt_JD4, cfpt_JD5, cfpt_JD6
};
template <>
struct DorvEnumInfo<CompFastenerPlateTypeSet>
{
    static constexpr auto names = DorvSplitNames<cfpt_JD6 + 1>(
        "cfpt_MetalSide cfpt_Plywood cfpt_Other cfpt_J1 cfpt_J2 cfpt_J3 cfpt_J4 cfpt_J5 cfpt_J6 cfpt_JD1 "
        "cfpt_JD2 cfpt_JD3 cfpt_JD4 cfpt_JD5 cfpt_JD6");
};

// How spans of different depths are aligned.
enum SpanAlignementTypeSet : uint8_t
{
    sat_TotToTop, sat_CenterToCenter, sat_BottomToBottom
};
template <>
struct DorvEnumInfo<SpanAlignementTypeSet>
{
    static constexpr auto names = DorvSplitNames<sat_BottomToBottom + 1>(
        "sat_TotToTop sat_CenterToCenter sat_BottomToBottom");
};

// Web position of a webbed beam.
enum WebbedBeamWebTypeSet : uint8_t
{
    wbwt_Left, wbwt_Center, wbwt_Right, wbwt_BothSides
};
template <>
struct DorvEnumInfo<WebbedBeamWebTypeSet>
{
    static constexpr auto names = DorvSplitNames<wbwt_BothSides + 1>(
        "wbwt_Left wbwt_Center wbwt_Right wbwt_BothSides");
};

// Curved and pitched beam kinds.
enum CurvedBeamTypeSet : uint8_t
{
    cbt_None, cbt_Single, cbt_Double, cbt_Curved, cbt_CurvedTapered, cbt_CurvedApex, cbt_Pitched
};
template <>
struct DorvEnumInfo<CurvedBeamTypeSet>
{
    static constexpr auto names = DorvSplitNames<cbt_Pitched + 1>(
        "cbt_None cbt_Single cbt_Double cbt_Curved cbt_CurvedTapered cbt_CurvedApex cbt_Pitched");
};

// Location of a crossing member.
enum CrossingLocationTypeSet : uint8_t
{
    clt_EdgeBeam, clt_SecondBeam, clt_MiddleBeam
};
template <>
struct DorvEnumInfo<CrossingLocationTypeSet>
{
    static constexpr auto names = DorvSplitNames<clt_MiddleBeam + 1>(
        "clt_EdgeBeam clt_SecondBeam clt_MiddleBeam");
};

// What an automatic size selection steps through.
enum AutoSelectItemTypeSet : uint8_t
{
    asit_TimberDepth, asit_TimberWidth, asit_TimberGrade, asit_TimberNumberOf, asit_TimberRoundMin,
    asit_TimberRoundMax, asit_TimberICode, asit_SteelSize, asit_SteelGrade, asit_SteelNumberOf,
    asit_ConcreteSize, asit_ConcreteGrade, asit_ConcreteNumberOf, asit_None
};
template <>
struct DorvEnumInfo<AutoSelectItemTypeSet>
{
    static constexpr auto names = DorvSplitNames<asit_None + 1>(
        "asit_TimberDepth asit_TimberWidth asit_TimberGrade asit_TimberNumberOf asit_TimberRoundMin "
        "asit_TimberRoundMax asit_TimberICode asit_SteelSize asit_SteelGrade asit_SteelNumberOf "
        "asit_ConcreteSize asit_ConcreteGrade asit_ConcreteNumberOf asit_None");
};

// Kind of an automatic size selection.
enum AutoSelectTypeSet : uint8_t
{
    ast_Timber, ast_ITimber, ast_RoundTimber, ast_Steel, ast_Concrete, ast_None
};
template <>
struct DorvEnumInfo<AutoSelectTypeSet>
{
    static constexpr auto names = DorvSplitNames<ast_None + 1>(
        "ast_Timber ast_ITimber ast_RoundTimber ast_Steel ast_Concrete ast_None");
};

// Member edits that rename or resize a member.
enum DorvCompMemberEditTypeSet : uint8_t
{
    kcmet_Rename, kcmet_lengthXAxis, kcmet_lengthYAxis, kcmet_Spacing, kcmet_Pitch, kcmet_None
};
template <>
struct DorvEnumInfo<DorvCompMemberEditTypeSet>
{
    static constexpr auto names = DorvSplitNames<kcmet_None + 1>(
        "kcmet_Rename kcmet_lengthXAxis kcmet_lengthYAxis kcmet_Spacing kcmet_Pitch kcmet_None");
};
// clang-format on

using MemberSetType = DorvSet<MemberTypeSet, 4>;
using MemberRigidDataType = DorvSet<MemberRigidDataTypeSet, 1>;
using MemberRigidLoadType = DorvSet<MemberRigidLoadTypeSet, 1>;
using MemberRestraintSourceType = DorvSet<MemberRestraintSourceTypeSet, 1>;

// An array indexed by an enumeration.
using BattenLocationArray = std::array<double, DorvEnumCount<BattenLocationTypeSet>>;

// One row of a member schedule.
struct SpanScheduleDataRecord
{
    SpanMaterialTypeSet SpanMaterialType = smt_Timber;
    QString Material;
    QString Grade;
    QString Size;
    QString SectDepth;
    QString SectWidth;
    int32_t NumOf = 0;
};
