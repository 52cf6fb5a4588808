#pragma once

// The enumerations and records of loads and design checks that every module shares; see enum_names.h for how
// they are named and stored.

#include "common/core/enum_names.h"

#include <QString>

#include <array>
#include <cstdint>

// The enumerations are laid out by hand, several values to a line, with ordinal marks in the long ones.
// clang-format off

// Axis of a load or result (bending, X, Y).
enum LoadAxis : uint8_t
{
    LA_bend_, LA_Xaxis_, LA_Yaxis_
};
template <>
struct DorvEnumInfo<LoadAxis>
{
    static constexpr auto names = DorvSplitNames<LA_Yaxis_ + 1>("LA_bend_ LA_Xaxis_ LA_Yaxis_");
};

// Design actions (checks) whose results a member keeps.
enum ActionTypeSet : uint8_t
{
    at_Axial, at_Shear, at_Moment, at_Deflect, at_Combined, at_ShearAndBending, at_PointLoadBearing,
    at_BiAxial, at_SupportBearing, at_WebBuckle, at_SupportCrushing, at_FastenerBearing, at_StaticDeflection,
    at_Dynamic, at_Notch, at_AxialT, at_JntShear, at_Section, at_Hole, at_AxialSupportCrushing, at_Lamination
};
template <>
struct DorvEnumInfo<ActionTypeSet>
{
    static constexpr auto names = DorvSplitNames<at_Lamination + 1>(
        "at_Axial at_Shear at_Moment at_Deflect at_Combined at_ShearAndBending at_PointLoadBearing "
        "at_BiAxial at_SupportBearing at_WebBuckle at_SupportCrushing at_FastenerBearing "
        "at_StaticDeflection at_Dynamic at_Notch at_AxialT at_JntShear at_Section at_Hole "
        "at_AxialSupportCrushing at_Lamination");
};

// Stress kinds of the timber checks.
enum StressTypeSet : uint8_t
{
    st_Bend, st_Tens, st_Shear, st_Comp, st_CompPerp, st_JntShr, st_Deflect, st_Static, st_Dynamic, st_Cpar,
    st_Notch, st_BoltJnt, st_NailJnt, st_ScrewJnt, st_TensPerp, st_NailPlate, st_Lamination
};
template <>
struct DorvEnumInfo<StressTypeSet>
{
    static constexpr auto names = DorvSplitNames<st_Lamination + 1>(
        "st_Bend st_Tens st_Shear st_Comp st_CompPerp st_JntShr st_Deflect st_Static st_Dynamic st_Cpar "
        "st_Notch st_BoltJnt st_NailJnt st_ScrewJnt st_TensPerp st_NailPlate st_Lamination");
};

// The load distribution factors G42, G43 and G45 of the load variables.
enum ReductionTypeSet : uint8_t
{
    rt_G42, rt_G43, rt_G45
};
template <>
struct DorvEnumInfo<ReductionTypeSet>
{
    static constexpr auto names = DorvSplitNames<rt_G45 + 1>("rt_G42 rt_G43 rt_G45");
};

// The load variables, in the order of the load-variable table; Zspare11 is its spare entry, which cannot be
// typed.
enum Variables : uint8_t
{
    // 0
    spn, ohl, ohr, spc, lw0, lw1, lw2, lw3, lw4, lw5, lw6, lw7, lw8, ls0, ls1, ls2, ls3, ls4, ls5, ls6,
    // 20
    ls7, ls8, area, larea, WPS, WPU, sw, FPL, PL1, PL2, BPL, rll, rls, fll, fl2, bll, rdl, r2dl, bdl, cdl,
    // 40
    ufdl, lfdl, wdl, pch, dep, g42, wid, lams, pll, g43, g45, PII, el, lrtop, lrBot, cpt1, cpt2, cpt3, cpt4,
    wind,
    // 60
    span1, span2, span3, span4, span5, span6, span7, span8, span9, Zspare11, sl1, sl2, sl3
};
template <>
struct DorvEnumInfo<Variables>
{
    static constexpr auto names = DorvSplitNames<sl3 + 1>(
        "spn ohl ohr spc lw0 lw1 lw2 lw3 lw4 lw5 lw6 lw7 lw8 ls0 ls1 ls2 ls3 ls4 ls5 ls6 ls7 ls8 area larea "
        "WPS WPU sw FPL PL1 PL2 BPL rll rls fll fl2 bll rdl r2dl bdl cdl ufdl lfdl wdl pch dep g42 wid lams "
        "pll g43 g45 PII el lrtop lrBot cpt1 cpt2 cpt3 cpt4 wind span1 span2 span3 span4 span5 span6 span7 "
        "span8 span9 Zspare11 sl1 sl2 sl3");
};

// Load units, in the order of the load-unit texts.
enum TLoadUnits : uint8_t
{
    kPa, kN, kg_per_m2
};
template <>
struct DorvEnumInfo<TLoadUnits>
{
    static constexpr auto names = DorvSplitNames<kg_per_m2 + 1>("kPa kN kg_per_m2");
};

// Dimension units, in the order of the dimension-unit texts.
enum TDimensionUnits : uint8_t
{
    degrees, mm_, mm_2, m, m_2, kPa_, kNm3, Factor
};
template <>
struct DorvEnumInfo<TDimensionUnits>
{
    static constexpr auto names = DorvSplitNames<Factor + 1>("degrees mm_ mm_2 m m_2 kPa_ kNm3 Factor");
};

// Load case labels.
enum LoadLabels : uint8_t
{
    DL, LC2, LC3, LC4, LC5, LC6, LC7, LC8, LC9, LC10, LC11, LC12, LC13, LC14, LC15, NONE
};
template <>
struct DorvEnumInfo<LoadLabels>
{
    static constexpr auto names = DorvSplitNames<NONE + 1>(
        "DL LC2 LC3 LC4 LC5 LC6 LC7 LC8 LC9 LC10 LC11 LC12 LC13 LC14 LC15 NONE");
};

// Equation numbers 1 to 16.
enum EqnNum : uint8_t
{
    Eq1, Eq2, Eq3, Eq4, Eq5, Eq6, Eq7, Eq8, Eq9, Eq10, Eq11, Eq12, Eq13, Eq14, Eq15, Eq16
};
template <>
struct DorvEnumInfo<EqnNum>
{
    static constexpr auto names = DorvSplitNames<Eq16 + 1>(
        "Eq1 Eq2 Eq3 Eq4 Eq5 Eq6 Eq7 Eq8 Eq9 Eq10 Eq11 Eq12 Eq13 Eq14 Eq15 Eq16");
};

// Where a load acts (roof, wall, lintel, floor, special).
enum LocationTypeSet : uint8_t
{
    lt_Roof, lt_Wall, lt_Lintel, lt_Floor, lt_Special
};
template <>
struct DorvEnumInfo<LocationTypeSet>
{
    static constexpr auto names = DorvSplitNames<lt_Special + 1>(
        "lt_Roof lt_Wall lt_Lintel lt_Floor lt_Special");
};

// Kinds of applied loads.
enum AppliedLoadTypeSet : uint8_t
{
    alt_GravityForce, alt_LateralForce, alt_GravityMoment, alt_LateralMoment
};
template <>
struct DorvEnumInfo<AppliedLoadTypeSet>
{
    static constexpr auto names = DorvSplitNames<alt_LateralMoment + 1>(
        "alt_GravityForce alt_LateralForce alt_GravityMoment alt_LateralMoment");
};

// Axis of a load.
enum LoadAxisTypeSet : uint8_t
{
    lat_XAxis, lat_YAxis, lat_ZAxis
};
template <>
struct DorvEnumInfo<LoadAxisTypeSet>
{
    static constexpr auto names = DorvSplitNames<lat_ZAxis + 1>("lat_XAxis lat_YAxis lat_ZAxis");
};

// Height at which a load acts on the section.
enum LoadHeightTypeSet : uint8_t
{
    lht_Top, lht_Center, lht_Bottom
};
template <>
struct DorvEnumInfo<LoadHeightTypeSet>
{
    static constexpr auto names = DorvSplitNames<lht_Bottom + 1>("lht_Top lht_Center lht_Bottom");
};

// Origin of a load taken from a frame model.
enum FrameLoadTypeSet : uint8_t
{
    flt_Load, flt_JointLoad, flt_Action, flt_Result, flt_None
};
template <>
struct DorvEnumInfo<FrameLoadTypeSet>
{
    static constexpr auto names = DorvSplitNames<flt_None + 1>(
        "flt_Load flt_JointLoad flt_Action flt_Result flt_None");
};

// Where a frame load acts (I end, J end, along the member).
enum FrameLoadLocationTypeSet : uint8_t
{
    fllt_INode, fllt_JNode, fllt_Normal
};
template <>
struct DorvEnumInfo<FrameLoadLocationTypeSet>
{
    static constexpr auto names = DorvSplitNames<fllt_Normal + 1>("fllt_INode fllt_JNode fllt_Normal");
};

// Action components of a frame member.
enum FrameActionTypeSet : uint8_t
{
    fat_Px, fat_Vy, fat_Vz, fat_Tx, fat_My, fat_Mz, fat_None
};
template <>
struct DorvEnumInfo<FrameActionTypeSet>
{
    static constexpr auto names = DorvSplitNames<fat_None + 1>(
        "fat_Px fat_Vy fat_Vz fat_Tx fat_My fat_Mz fat_None");
};

// Kind of a reaction action.
enum ReactionActionType : uint8_t
{
    rat_Reaction, rat_Axial, rat_Moment, rat_None
};
template <>
struct DorvEnumInfo<ReactionActionType>
{
    static constexpr auto names = DorvSplitNames<rat_None + 1>("rat_Reaction rat_Axial rat_Moment rat_None");
};

// Vertical offset reference.
enum VOffsetTypeSet : uint8_t
{
    vo_Centroids, vo_Flush, vo_Bearing
};
template <>
struct DorvEnumInfo<VOffsetTypeSet>
{
    static constexpr auto names = DorvSplitNames<vo_Bearing + 1>("vo_Centroids vo_Flush vo_Bearing");
};

// Horizontal offset reference.
enum HOffsetTypeSet : uint8_t
{
    ho_Centroids, ho_Front, ho_Back
};
template <>
struct DorvEnumInfo<HOffsetTypeSet>
{
    static constexpr auto names = DorvSplitNames<ho_Back + 1>("ho_Centroids ho_Front ho_Back");
};
// clang-format on

// Arrays indexed by an enumeration.
using LoadAxisTypeSetArray = std::array<double, DorvEnumCount<LoadAxisTypeSet>>;
// The values of the load variables that a caller hands to the expression evaluator.
using VariablesArray = std::array<double, DorvEnumCount<Variables>>;

// The result of a value list: value k (1 to 20) is IV[k] when NumType[k - 1] is 'I', RV[k] when 'R'.
using ExpandIntresult = std::array<int32_t, 21>;
using ExpandRealresult = std::array<double, 21>;
using ParsNumType = std::array<char16_t, 21>;

struct ParseresultRec
{
    ExpandIntresult IV{};
    ExpandRealresult RV{};
    ParsNumType NumType{};
    QString ParsErrMsg; // empty when the list read without error
};

// One load row of the older member-design format, read when an older job is converted.
struct TBeamLoads
{
    QString LR_LCase;
    QString LR_LType;
    QString LR_UDLVarible;
    QString LR_UserUDL;
    QString LR_Magnitude;
    QString LR_Locs;
    QString LR_LocsY;
    bool LR_Calculate = false;
    bool LR_SpareBool = false;
    QString LR_EndOffsets;
};
