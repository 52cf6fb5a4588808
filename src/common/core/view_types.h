#pragma once

// The enumerations of drawing and views that every module shares; see enum_names.h for how they are
// named and stored.

#include "common/core/enum_names.h"
#include "common/core/geometry_types.h"

#include <cstdint>

// The enumerations are laid out by hand, several values to a line, with ordinal marks in the long ones.
// clang-format off

// Arrow heads of a solid line.
enum SolidLineTypeSet : uint8_t
{
    slt_Single, slt_LeftArrow, slt_RightArrow, slt_TwoArrows
};
template <>
struct DorvEnumInfo<SolidLineTypeSet>
{
    static constexpr auto names = DorvSplitNames<slt_TwoArrows + 1>(
        "slt_Single slt_LeftArrow slt_RightArrow slt_TwoArrows");
};

// Kinds of drawing planes.
enum DrawingPlaneTypeSet : uint8_t
{
    dpt_FloorPlane, dpt_XYPlane, dpt_XZPlane, dpt_YZPlane, dpt_UserDefined, dpt_UserDefinedItem
};
template <>
struct DorvEnumInfo<DrawingPlaneTypeSet>
{
    static constexpr auto names = DorvSplitNames<dpt_UserDefinedItem + 1>(
        "dpt_FloorPlane dpt_XYPlane dpt_XZPlane dpt_YZPlane dpt_UserDefined dpt_UserDefinedItem");
};

// Which end of a span a node is.
enum NodeStateTypeSet : uint8_t
{
    nst_INode, nst_JNode, nst_None
};
template <>
struct DorvEnumInfo<NodeStateTypeSet>
{
    static constexpr auto names = DorvSplitNames<nst_None + 1>("nst_INode nst_JNode nst_None");
};

// Highlight state of a span.
enum SpanStateTypeSet : uint8_t
{
    sst_Red, sst_Blue, sst_None
};
template <>
struct DorvEnumInfo<SpanStateTypeSet>
{
    static constexpr auto names = DorvSplitNames<sst_None + 1>("sst_Red sst_Blue sst_None");
};

// Drawing scales.
enum RatioTypeSet : uint8_t
{
    rt_ToFit, rt_500, rt_250, rt_200, rt_150, rt_100, rt_75, rt_50, rt_25, rt_20
};
template <>
struct DorvEnumInfo<RatioTypeSet>
{
    static constexpr auto names = DorvSplitNames<rt_20 + 1>(
        "rt_ToFit rt_500 rt_250 rt_200 rt_150 rt_100 rt_75 rt_50 rt_25 rt_20");
};

// Section and material kind of a face, which selects its 3D colour: steel kinds 0 to 21, timber kinds 22 to
// 37, concrete kinds 38 to 50, further kinds 51 to 55. A face defaults to fmt_NotDef.
enum FaceMaterialTypeSet : uint8_t
{
    // Steel (0 to 21)
    fmt_EA, fmt_UB, fmt_UBWeb, fmt_UC, fmt_UCWeb, fmt_CH, fmt_CHWeb, fmt_CHS, fmt_RB, fmt_CFZS, fmt_CFCS,
    fmt_RHS, fmt_SHS, fmt_IT, fmt_UA, fmt_SP, fmt_MSF, fmt_MSFWeb, fmt_TFB, fmt_LSB, fmt_TH, fmt_NotDefSteel,
    // Timber (22 to 37)
    fmt_CST, fmt_CSTF1, fmt_GLB, fmt_GLBF1, fmt_LVL, fmt_LVLF1, fmt_MIB, fmt_MIBFl, fmt_MTB, fmt_MTBFl,
    fmt_MIBCST, fmt_MCL, fmt_RT, fmt_SST, fmt_SSTF1, fmt_NotDefTim,
    // Concrete (38 to 50)
    fmt_CEA, fmt_CUB, fmt_CCH, fmt_CCHS, fmt_CRHS, fmt_CSHS, fmt_CIT, fmt_CUA, fmt_CSP, fmt_CMSF, fmt_CTFB,
    fmt_CUDO, fmt_NotDefConcrete,
    // Further kinds (51 to 55)
    fmt_RFS, fmt_NotDef, fmt_GlueGap, fmt_UseFaceColor, fmt_RestraintSupport
};
template <>
struct DorvEnumInfo<FaceMaterialTypeSet>
{
    static constexpr auto names = DorvSplitNames<fmt_RestraintSupport + 1>(
        "fmt_EA fmt_UB fmt_UBWeb fmt_UC fmt_UCWeb fmt_CH fmt_CHWeb fmt_CHS fmt_RB fmt_CFZS fmt_CFCS fmt_RHS "
        "fmt_SHS fmt_IT fmt_UA fmt_SP fmt_MSF fmt_MSFWeb fmt_TFB fmt_LSB fmt_TH fmt_NotDefSteel fmt_CST "
        "fmt_CSTF1 fmt_GLB fmt_GLBF1 fmt_LVL fmt_LVLF1 fmt_MIB fmt_MIBFl fmt_MTB fmt_MTBFl fmt_MIBCST "
        "fmt_MCL fmt_RT fmt_SST fmt_SSTF1 fmt_NotDefTim fmt_CEA fmt_CUB fmt_CCH fmt_CCHS fmt_CRHS fmt_CSHS "
        "fmt_CIT fmt_CUA fmt_CSP fmt_CMSF fmt_CTFB fmt_CUDO fmt_NotDefConcrete fmt_RFS fmt_NotDef "
        "fmt_GlueGap fmt_UseFaceColor fmt_RestraintSupport");
};

// Where a face is drawn.
enum FaceTypeSet : uint8_t
{
    fct_For2D, fct_For3D, fct_For23D, fct_LineStrip, fct_For2DHole, fct_Hole
};
template <>
struct DorvEnumInfo<FaceTypeSet>
{
    static constexpr auto names = DorvSplitNames<fct_Hole + 1>(
        "fct_For2D fct_For3D fct_For23D fct_LineStrip fct_For2DHole fct_Hole");
};

// Role of a member in a member drawing.
enum DrawingMemberTypeSet : uint8_t
{
    dmt_BaseMember, dmt_BaseMemberCopy, dmt_RestraintMember, dmt_ReactionMember
};
template <>
struct DorvEnumInfo<DrawingMemberTypeSet>
{
    static constexpr auto names = DorvSplitNames<dmt_ReactionMember + 1>(
        "dmt_BaseMember dmt_BaseMemberCopy dmt_RestraintMember dmt_ReactionMember");
};

// How a plane normal is given.
enum VectorType : uint8_t
{
    _vtX, _vtY, _vtZ, _vtUserXYZ, _vtSpherical, _vtUnknown
};
template <>
struct DorvEnumInfo<VectorType>
{
    static constexpr auto names = DorvSplitNames<_vtUnknown + 1>(
        "_vtX _vtY _vtZ _vtUserXYZ _vtSpherical _vtUnknown");
};

// The alignments themselves live with the geometry value types.
template <>
struct DorvEnumInfo<VAlignementTypeSet>
{
    static constexpr auto names = DorvSplitNames<va_Bottom + 1>("va_Top va_Center va_Bottom");
};
template <>
struct DorvEnumInfo<HAlignementTypeSet>
{
    static constexpr auto names = DorvSplitNames<ha_Right + 1>("ha_Left ha_Center ha_Right");
};

// Coordinate axes.
enum AxisTypeSet : uint8_t
{
    axt_X, axt_Y, axt_Z
};
template <>
struct DorvEnumInfo<AxisTypeSet>
{
    static constexpr auto names = DorvSplitNames<axt_Z + 1>("axt_X axt_Y axt_Z");
};

// The drawing sizes held by the scale settings.
enum ScaleType : uint8_t
{
    sct_SpanDepth, sct_LoadDepth, sct_ArrowDepth, sct_ArrowWidth, sct_NodeSize, sct_PictureSizeScr,
    sct_PictureSizeRep, sct_LabelSize, sct_FastenerLogoSize, sct_LineDiameter, sct_DeflectionRatio
};
template <>
struct DorvEnumInfo<ScaleType>
{
    static constexpr auto names = DorvSplitNames<sct_DeflectionRatio + 1>(
        "sct_SpanDepth sct_LoadDepth sct_ArrowDepth sct_ArrowWidth sct_NodeSize sct_PictureSizeScr "
        "sct_PictureSizeRep sct_LabelSize sct_FastenerLogoSize sct_LineDiameter sct_DeflectionRatio");
};

// Modes of the 3D view toolbar.
enum OpenGLModeType : uint8_t
{
    mt_Select, mt_Spin, mt_InOut, mt_InOutFast, mt_Translate, mt_Reset, mt_SelectWindow
};
template <>
struct DorvEnumInfo<OpenGLModeType>
{
    static constexpr auto names = DorvSplitNames<mt_SelectWindow + 1>(
        "mt_Select mt_Spin mt_InOut mt_InOutFast mt_Translate mt_Reset mt_SelectWindow");
};

// How drawings are searched.
enum DrawingSearchTypeSet : uint8_t
{
    dst_Picture, dst_Description
};
template <>
struct DorvEnumInfo<DrawingSearchTypeSet>
{
    static constexpr auto names = DorvSplitNames<dst_Description + 1>("dst_Picture dst_Description");
};

// What the plane-normal editor edits.
enum NormalEditorTypeSet : uint8_t
{
    net_Plane, net_CuttingPlane
};
template <>
struct DorvEnumInfo<NormalEditorTypeSet>
{
    static constexpr auto names = DorvSplitNames<net_CuttingPlane + 1>("net_Plane net_CuttingPlane");
};
// clang-format on

using VectorSetType = DorvSet<VectorType, 1>;
using ScaleSetType = DorvSet<ScaleType, 2>;
using OpenGLModeSetType = DorvSet<OpenGLModeType, 1>;
