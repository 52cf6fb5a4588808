#pragma once

// The enumerations of connections, bracing and drafting that every module shares; see enum_names.h for how
// they are named and stored.

#include "common/core/enum_names.h"

#include <cstdint>

// The enumerations are laid out by hand, several values to a line, with ordinal marks in the long ones.
// clang-format off

// Connection joint kinds.
enum JointTypeSet : uint8_t
{
    jt_Simple, jt_ApexSquare, jt_ApexEqual, jt_Flange, jt_Web
};
template <>
struct DorvEnumInfo<JointTypeSet>
{
    static constexpr auto names = DorvSplitNames<jt_Web + 1>(
        "jt_Simple jt_ApexSquare jt_ApexEqual jt_Flange jt_Web");
};

// Weld styles.
enum WeldStyleTypeSet : uint8_t
{
    wst_Fillet, wst_FSButt
};
template <>
struct DorvEnumInfo<WeldStyleTypeSet>
{
    static constexpr auto names = DorvSplitNames<wst_FSButt + 1>("wst_Fillet wst_FSButt");
};

// Weld categories.
enum WeldCategoryTypeSet : uint8_t
{
    wct_SP, wct_GP
};
template <>
struct DorvEnumInfo<WeldCategoryTypeSet>
{
    static constexpr auto names = DorvSplitNames<wct_GP + 1>("wct_SP wct_GP");
};

// Bolting categories.
enum BoltingTypeSet : uint8_t
{
    bt_S, bt_TF, bt_TB
};
template <>
struct DorvEnumInfo<BoltingTypeSet>
{
    static constexpr auto names = DorvSplitNames<bt_TB + 1>("bt_S bt_TF bt_TB");
};

// Bolt layouts of a row.
enum BoltCountTypeSet : uint8_t
{
    bct_None, bct_One, bct_TwoOutside, bct_TwoInside, bct_Three, bct_Four, bct_Five
};
template <>
struct DorvEnumInfo<BoltCountTypeSet>
{
    static constexpr auto names = DorvSplitNames<bct_Five + 1>(
        "bct_None bct_One bct_TwoOutside bct_TwoInside bct_Three bct_Four bct_Five");
};

// Bolt and anchor kinds.
enum BoltEmbedmentTypeSet : uint8_t
{
    bet_HexHead, bet_CHead, bet_Screw, bet_CastIn, bet_DynaBolt, bet_SleeveAnchor, bet_TruBolt, bet_Chemset
};
template <>
struct DorvEnumInfo<BoltEmbedmentTypeSet>
{
    static constexpr auto names = DorvSplitNames<bet_Chemset + 1>(
        "bet_HexHead bet_CHead bet_Screw bet_CastIn bet_DynaBolt bet_SleeveAnchor bet_TruBolt bet_Chemset");
};

// Plasterboard sides of a wall.
enum PlasterTypeSet : uint8_t
{
    pt_None, pt_Inside, pt_Outside, pt_BothSides
};
template <>
struct DorvEnumInfo<PlasterTypeSet>
{
    static constexpr auto names = DorvSplitNames<pt_BothSides + 1>(
        "pt_None pt_Inside pt_Outside pt_BothSides");
};

// Fastener joint groups.
enum FastenerTypeSet : uint8_t
{
    ft_J2, ft_J3, ft_J4, ft_JD4, ft_JD5, ft_JD6
};
template <>
struct DorvEnumInfo<FastenerTypeSet>
{
    static constexpr auto names = DorvSplitNames<ft_JD6 + 1>("ft_J2 ft_J3 ft_J4 ft_JD4 ft_JD5 ft_JD6");
};

// Pipe kinds.
enum PipeTypeSet : uint8_t
{
    ppt_Heating, ppt_Sewerage, ppt_Water
};
template <>
struct DorvEnumInfo<PipeTypeSet>
{
    static constexpr auto names = DorvSplitNames<ppt_Water + 1>("ppt_Heating ppt_Sewerage ppt_Water");
};

// Kinds of draft plan elements.
enum DraftElementTypeSet : uint8_t
{
    det_Blocking, det_ConstructionSpan, det_DraftSpan, det_DraftNotes, det_DraftLeader, det_Line,
    det_LeaderLine, det_Dimension, det_Pipe, det_Point, det_Wall, det_WallLine, det_None
};
template <>
struct DorvEnumInfo<DraftElementTypeSet>
{
    static constexpr auto names = DorvSplitNames<det_None + 1>(
        "det_Blocking det_ConstructionSpan det_DraftSpan det_DraftNotes det_DraftLeader det_Line "
        "det_LeaderLine det_Dimension det_Pipe det_Point det_Wall det_WallLine det_None");
};
// clang-format on
