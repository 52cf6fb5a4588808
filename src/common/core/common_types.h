#pragma once

// The enumerations, sets, fixed arrays and small records that every module shares.
//
// The names and the order of the values are part of the data formats: binary records and snapshots
// store a value's ordinal, data files store its name (read back without regard to case), and code
// compares ordinals and ranges of them. So each enumeration keeps its values in a fixed order, and its
// names are held as data beside it (DorvEnumInfo<E>::names), from which EnumName and EnumFromName work.
// No value name occurs twice in the whole set of enumerations, not even in another case, so a name
// read from a file never means two things.
//
// Every enumeration is stored in one byte, except DorvUndoRedoEditTypeSet, which has 402 values and is
// stored in two. A set (DorvSet) holds one bit per value, bit number = ordinal, in a fixed number of
// bytes.
//
// The value names are global on purpose: modules use them unqualified, as the data files spell them.
// VectorType's names begin with an underscore (_vtX ...), which the language reserves at global scope;
// the data files need them so, and nothing the compiler, Qt, OpenGL or the C library declares uses them.

#include "common/core/dorv_color.h"
#include "common/core/geometry_types.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

class DorvRecordIo;

// The names of the values of enumeration E, in ordinal order; specialised for each enumeration below.
template <class E>
struct DorvEnumInfo;

// Splits the space-separated names of an enumeration's values into their array. The count must be the
// enumeration's (last value + 1): a name missing or added without its value stops the build here.
template <std::size_t N>
consteval std::array<std::string_view, N> DorvSplitNames(std::string_view spaced)
{
    std::array<std::string_view, N> names{};
    std::size_t count = 0;
    std::size_t pos = 0;
    while (pos < spaced.size()) {
        if (spaced[pos] == ' ') {
            ++pos;
            continue;
        }
        const std::size_t end = std::min(spaced.find(' ', pos), spaced.size());
        if (count == N) {
            throw "more names than values";
        }
        names[count++] = spaced.substr(pos, end - pos);
        pos = end;
    }
    if (count != N) {
        throw "fewer names than values";
    }
    return names;
}

template <class E>
inline constexpr int DorvEnumCount = static_cast<int>(DorvEnumInfo<E>::names.size());

// The index of `name` among `names`, compared without regard to ASCII case; -1 when it is not there.
// Only ASCII letters fold: the names are ASCII, and a text with other characters is none of them.
int DorvEnumIndexOf(std::span<const std::string_view> names, QStringView name);

// The name of `value` as data files store it; empty for an ordinal that is not a value of E.
template <class E>
QString EnumName(E value)
{
    const auto& names = DorvEnumInfo<E>::names;
    const auto ordinal = static_cast<std::size_t>(value);
    if (ordinal >= names.size()) {
        return {};
    }
    return QString::fromLatin1(names[ordinal].data(), static_cast<qsizetype>(names[ordinal].size()));
}

// The value whose name is `name`, read without regard to case; no value for any other text.
template <class E>
std::optional<E> EnumFromName(QStringView name)
{
    const int index = DorvEnumIndexOf(DorvEnumInfo<E>::names, name);
    if (index < 0) {
        return std::nullopt;
    }
    return static_cast<E>(index);
}

// The value with ordinal `ordinal`; no value when E has none there (a damaged record, a newer file).
template <class E>
std::optional<E> EnumFromOrdinal(int ordinal)
{
    if (ordinal < 0 || ordinal >= DorvEnumCount<E>) {
        return std::nullopt;
    }
    return static_cast<E>(ordinal);
}

// The enumerations are laid out by hand, several values to a line, with ordinal marks in the long ones.
// clang-format off

// -------------------- Loads and design checks --------------------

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

// -------------------- Materials and sections --------------------

// Steel section families.
enum SteelType : uint8_t
{
    EA, UB, UC, CH, CHS, RB, ZPR, CPR, RHS, SHS, IT, UA, SP, MSF, TFB, LSB, TH, NotDef
};
template <>
struct DorvEnumInfo<SteelType>
{
    static constexpr auto names = DorvSplitNames<NotDef + 1>(
        "EA UB UC CH CHS RB ZPR CPR RHS SHS IT UA SP MSF TFB LSB TH NotDef");
};

// Residual stress category of a steel section.
enum ResidualStressTypeSet : uint8_t
{
    rst_SR, rst_HR, rst_CF, rst_LW, rst_HW
};
template <>
struct DorvEnumInfo<ResidualStressTypeSet>
{
    static constexpr auto names = DorvSplitNames<rst_HW + 1>("rst_SR rst_HR rst_CF rst_LW rst_HW");
};

// Timber product families.
enum TimberType : uint8_t
{
    CST, GLB, LVL, MIB, MIBCST, MCL, MTB, PWB, RT, SST, NotDefTim
};
template <>
struct DorvEnumInfo<TimberType>
{
    static constexpr auto names = DorvSplitNames<NotDefTim + 1>(
        "CST GLB LVL MIB MIBCST MCL MTB PWB RT SST NotDefTim");
};

// Concrete section families.
enum ConcreteType : uint8_t
{
    ct_EA, ct_UB, ct_CH, ct_CHS, ct_RHS, ct_SHS, ct_IT, ct_UA, ct_SP, ct_MSF, ct_TFB, ct_UDO, ct_NotDef
};
template <>
struct DorvEnumInfo<ConcreteType>
{
    static constexpr auto names = DorvSplitNames<ct_NotDef + 1>(
        "ct_EA ct_UB ct_CH ct_CHS ct_RHS ct_SHS ct_IT ct_UA ct_SP ct_MSF ct_TFB ct_UDO ct_NotDef");
};

// The first of the two calculation methods of cross-laminated timber that the material collection is loaded
// with (LoadMaterialCollectionRecord).
enum CrossLamPNMethodTypeSet : uint8_t
{
    clpnmt_Gamma, clpnmt_K, clpnmt_SAM, clpnmt_Timoshenko
};
template <>
struct DorvEnumInfo<CrossLamPNMethodTypeSet>
{
    static constexpr auto names = DorvSplitNames<clpnmt_Timoshenko + 1>(
        "clpnmt_Gamma clpnmt_K clpnmt_SAM clpnmt_Timoshenko");
};

// The second calculation method of cross-laminated timber.
enum CrossLamPAMethodTypeSet : uint8_t
{
    clpamt_Simple, clpamt_K
};
template <>
struct DorvEnumInfo<CrossLamPAMethodTypeSet>
{
    static constexpr auto names = DorvSplitNames<clpamt_K + 1>("clpamt_Simple clpamt_K");
};

// Timber strength groups.
enum StrengthGroupTypeSet : uint8_t
{
    sgt_S1, sgt_S2, sgt_S3, sgt_S4, sgt_S5, sgt_S6, sgt_S7, sgt_SD1, sgt_SD2, sgt_SD3, sgt_SD4, sgt_SD5,
    sgt_SD6, sgt_SD7, sgt_SD8
};
template <>
struct DorvEnumInfo<StrengthGroupTypeSet>
{
    static constexpr auto names = DorvSplitNames<sgt_SD8 + 1>(
        "sgt_S1 sgt_S2 sgt_S3 sgt_S4 sgt_S5 sgt_S6 sgt_S7 sgt_SD1 sgt_SD2 sgt_SD3 sgt_SD4 sgt_SD5 sgt_SD6 "
        "sgt_SD7 sgt_SD8");
};

// Timber joint groups.
enum JointGroupTypeSet : uint8_t
{
    jgt_J1, jgt_J2, jgt_J3, jgt_J4, jgt_J5, jgt_J6, jgt_JD1, jgt_JD2, jgt_JD3, jgt_JD4, jgt_JD5, jgt_JD6
};
template <>
struct DorvEnumInfo<JointGroupTypeSet>
{
    static constexpr auto names = DorvSplitNames<jgt_JD6 + 1>(
        "jgt_J1 jgt_J2 jgt_J3 jgt_J4 jgt_J5 jgt_J6 jgt_JD1 jgt_JD2 jgt_JD3 jgt_JD4 jgt_JD5 jgt_JD6");
};

// Which default material a detail of a member takes.
enum DefaultMaterialTypeSet : uint8_t
{
    dmt_Cope, dmt_Haunch, dmt_Crossing, dmt_Facia, dmt_Reinforce, dmt_CrossLamLayer, dmt_WebbedFlange,
    dmt_WebbedWeb, dmt_WebbedBlocking, dmt_Column, dmt_Rafter, dmt_Cleat, dmt_HoleReinforce, dmt_BasePlate
};
template <>
struct DorvEnumInfo<DefaultMaterialTypeSet>
{
    static constexpr auto names = DorvSplitNames<dmt_BasePlate + 1>(
        "dmt_Cope dmt_Haunch dmt_Crossing dmt_Facia dmt_Reinforce dmt_CrossLamLayer dmt_WebbedFlange "
        "dmt_WebbedWeb dmt_WebbedBlocking dmt_Column dmt_Rafter dmt_Cleat dmt_HoleReinforce dmt_BasePlate");
};

// Regions: six states and New Zealand.
enum StateTypeSet : uint8_t
{
    st_Vic, st_Nsw, st_Qld, st_Sa, st_Tas, st_Wa, st_Nz
};
template <>
struct DorvEnumInfo<StateTypeSet>
{
    static constexpr auto names = DorvSplitNames<st_Nz + 1>("st_Vic st_Nsw st_Qld st_Sa st_Tas st_Wa st_Nz");
};

// Design-code region of the material data.
enum MaterialCodeTypeSet : uint8_t
{
    mct_Australia, mct_NewZealand
};
template <>
struct DorvEnumInfo<MaterialCodeTypeSet>
{
    static constexpr auto names = DorvSplitNames<mct_NewZealand + 1>("mct_Australia mct_NewZealand");
};

// Kind of a section outline.
enum OutlineTypeSet : uint8_t
{
    olt_Rectangle, olt_Circle, olt_Triangle, olt_Polygon, olt_User
};
template <>
struct DorvEnumInfo<OutlineTypeSet>
{
    static constexpr auto names = DorvSplitNames<olt_User + 1>(
        "olt_Rectangle olt_Circle olt_Triangle olt_Polygon olt_User");
};

// How the laminations of a built-up section are joined.
enum LaminationTypeSet : uint8_t
{
    lt_None, lt_Nailed, lt_Screwed, lt_Bolted, lt_Connected, lt_Glued, lt_Composite
};
template <>
struct DorvEnumInfo<LaminationTypeSet>
{
    static constexpr auto names = DorvSplitNames<lt_Composite + 1>(
        "lt_None lt_Nailed lt_Screwed lt_Bolted lt_Connected lt_Glued lt_Composite");
};

// Stress grades.
enum FGradeTypeSet : uint8_t
{
    fgt_F4, fgt_F5, fgt_F7, fgt_F8, fgt_F11, fgt_F14, fgt_F17, fgt_F22, fgt_F27, fgt_F34, fgt_GL8, fgt_GL10,
    fgt_GL12, fgt_GL13, fgt_GL17, fgt_GL18, fgt_MGP10, fgt_MGP12, fgt_MGP15, fgt_A17
};
template <>
struct DorvEnumInfo<FGradeTypeSet>
{
    static constexpr auto names = DorvSplitNames<fgt_A17 + 1>(
        "fgt_F4 fgt_F5 fgt_F7 fgt_F8 fgt_F11 fgt_F14 fgt_F17 fgt_F22 fgt_F27 fgt_F34 fgt_GL8 fgt_GL10 "
        "fgt_GL12 fgt_GL13 fgt_GL17 fgt_GL18 fgt_MGP10 fgt_MGP12 fgt_MGP15 fgt_A17");
};

// Timber finish grades.
enum TimberFinishGradeSet : uint8_t
{
    tfg_A, tfg_B, tfg_C
};
template <>
struct DorvEnumInfo<TimberFinishGradeSet>
{
    static constexpr auto names = DorvSplitNames<tfg_C + 1>("tfg_A tfg_B tfg_C");
};

// Support material classes.
enum SupportMaterialTypeSet : uint8_t
{
    spmt_None, spmt_TimberSD1, spmt_TimberSD2, spmt_timberSD3, spmt_TimberSD4, spmt_TimberSD5, spmt_TimberSD6,
    spmt_Steel, spmt_Concrete20, spmt_Concrete25, spmt_Concrete30, spmt_Concrete40, spmt_Concrete50
};
template <>
struct DorvEnumInfo<SupportMaterialTypeSet>
{
    static constexpr auto names = DorvSplitNames<spmt_Concrete50 + 1>(
        "spmt_None spmt_TimberSD1 spmt_TimberSD2 spmt_timberSD3 spmt_TimberSD4 spmt_TimberSD5 "
        "spmt_TimberSD6 spmt_Steel spmt_Concrete20 spmt_Concrete25 spmt_Concrete30 spmt_Concrete40 "
        "spmt_Concrete50");
};

// Material of a member span.
enum SpanMaterialTypeSet : uint8_t
{
    smt_Timber, smt_Steel, smt_Concrete
};
template <>
struct DorvEnumInfo<SpanMaterialTypeSet>
{
    static constexpr auto names = DorvSplitNames<smt_Concrete + 1>("smt_Timber smt_Steel smt_Concrete");
};

// Which member material data (timber, steel, concrete) is meant.
enum MDSTypeSet : uint8_t
{
    mds_TimberData, mds_SteelData, mds_ConcreteData
};
template <>
struct DorvEnumInfo<MDSTypeSet>
{
    static constexpr auto names = DorvSplitNames<mds_ConcreteData + 1>(
        "mds_TimberData mds_SteelData mds_ConcreteData");
};

// Concrete exposure classifications.
enum ExposureTypeSet : uint8_t
{
    ect_A1, ect_A2, ect_B1, ect_B2
};
template <>
struct DorvEnumInfo<ExposureTypeSet>
{
    static constexpr auto names = DorvSplitNames<ect_B2 + 1>("ect_A1 ect_A2 ect_B1 ect_B2");
};

// Degree of crack control.
enum CrackingTypeSet : uint8_t
{
    dct_Minor, dct_Moderate, dct_Strong
};
template <>
struct DorvEnumInfo<CrackingTypeSet>
{
    static constexpr auto names = DorvSplitNames<dct_Strong + 1>("dct_Minor dct_Moderate dct_Strong");
};

// Source of a profile set (the firm's own set, the user's, the job's).
enum TavioProfileTypeSet : uint8_t
{
    spt_Tavio, spt_User, spt_Job
};
template <>
struct DorvEnumInfo<TavioProfileTypeSet>
{
    static constexpr auto names = DorvSplitNames<spt_Job + 1>("spt_Tavio spt_User spt_Job");
};

// -------------------- Members and their details --------------------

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

// -------------------- Connections, bracing and drafting --------------------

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

// -------------------- Drawing and views --------------------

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

// -------------------- Editing, forms, contacts and reports --------------------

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

// -------------------- Sets --------------------

// A set of values of E: one bit per value, bit number = ordinal, in ByteCount bytes, as records store
// it. Bits beyond the last value of E are always zero, whatever bytes a record held.
template <class E, int ByteCount>
class DorvSet
{
public:
    static_assert(DorvEnumCount<E> <= ByteCount * 8, "a set needs one bit for each value");
    using Bytes = std::array<uint8_t, ByteCount>;

    constexpr DorvSet() = default;
    constexpr DorvSet(std::initializer_list<E> values)
    {
        for (const E value : values) {
            Include(value);
        }
    }

    // Every value of E.
    static constexpr DorvSet All()
    {
        DorvSet set;
        for (int ordinal = 0; ordinal < DorvEnumCount<E>; ++ordinal) {
            set.Include(static_cast<E>(ordinal));
        }
        return set;
    }

    // The set that `raw` holds, without the bits that stand for no value.
    static constexpr DorvSet FromBytes(const Bytes& raw)
    {
        DorvSet set;
        set.bytes_ = raw;
        set.clearUnusedBits();
        return set;
    }

    constexpr bool Contains(E value) const
    {
        const auto ordinal = static_cast<int>(value);
        return isValue(ordinal) && (bytes_[ordinal / 8] & bit(ordinal)) != 0;
    }
    // Include and Exclude ignore an ordinal that is not a value of E.
    constexpr void Include(E value)
    {
        const auto ordinal = static_cast<int>(value);
        if (isValue(ordinal)) {
            bytes_[ordinal / 8] |= bit(ordinal);
        }
    }
    constexpr void Exclude(E value)
    {
        const auto ordinal = static_cast<int>(value);
        if (isValue(ordinal)) {
            bytes_[ordinal / 8] &= static_cast<uint8_t>(~bit(ordinal));
        }
    }
    constexpr bool IsEmpty() const
    {
        for (const uint8_t byte : bytes_) {
            if (byte != 0) {
                return false;
            }
        }
        return true;
    }

    constexpr const Bytes& bytes() const { return bytes_; }

    // Moves the set through a save record (DorvRecordIo or any class with its Bytes operation).
    template <class RecordIo>
    void Transfer(RecordIo& io)
    {
        io.Bytes(bytes_.data(), ByteCount);
        clearUnusedBits();
    }

    friend constexpr bool operator==(const DorvSet&, const DorvSet&) = default;

private:
    static constexpr bool isValue(int ordinal) { return ordinal >= 0 && ordinal < DorvEnumCount<E>; }
    static constexpr uint8_t bit(int ordinal) { return static_cast<uint8_t>(1u << (ordinal % 8)); }
    constexpr void clearUnusedBits()
    {
        for (int ordinal = DorvEnumCount<E>; ordinal < ByteCount * 8; ++ordinal) {
            bytes_[ordinal / 8] &= static_cast<uint8_t>(~bit(ordinal));
        }
    }

    Bytes bytes_{};
};

using SteelSetType = DorvSet<SteelType, 4>;
using TimberSetType = DorvSet<TimberType, 2>;
using MemberSetType = DorvSet<MemberTypeSet, 4>;
using HotKeySetType = DorvSet<HotKeyTypeSet, 1>;
using MemberRigidDataType = DorvSet<MemberRigidDataTypeSet, 1>;
using MemberRigidLoadType = DorvSet<MemberRigidLoadTypeSet, 1>;
using MemberRestraintSourceType = DorvSet<MemberRestraintSourceTypeSet, 1>;
using VectorSetType = DorvSet<VectorType, 1>;
using ScaleSetType = DorvSet<ScaleType, 2>;
using OpenGLModeSetType = DorvSet<OpenGLModeType, 1>;
using UpdateMissingDataType = DorvSet<UpdateMissingDataTypeSet, 1>;

// -------------------- Arrays and fixed texts --------------------

// Growable arrays, indexed from 0.
using StringArray = QStringList;
using IntegerArray = std::vector<int32_t>;
using DoubleArray = std::vector<double>;

// Arrays indexed by an enumeration.
using BattenLocationArray = std::array<double, DorvEnumCount<BattenLocationTypeSet>>;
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

using TGLArrayf3 = std::array<float, 3>;

// A counted text of single-byte characters: byte 0 holds the length, bytes 1 to 4 the characters.
using strA4 = std::array<uint8_t, 5>;

// A fixed text of up to 25 UTF-16 code units and the terminating zero.
using Chr25 = std::array<char16_t, 26>;

// -------------------- Records --------------------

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

// The default material that a detail of a member takes (one per DefaultMaterialTypeSet value).
// Its texts are fixed texts of at most TextLength characters in a save record; longer ones are cut.
struct DefaultMaterialDataRecord
{
    static constexpr int TextLength = 80;

    QString MaterialName;
    QString GradeName;
    QString DepthDimensionName;
    QString WidthDimensionName;
    QString MaterialCodeName;

    void Transfer(DorvRecordIo& io);
};

// What a replacement of span materials changes.
struct ReplaceMaterialDataRecord
{
    SpanMaterialTypeSet SpanMaterialType = smt_Timber;
    bool ReplaceMaterial = false;
    bool ReplaceCode = false;
    bool ReplaceGrade = false;
    bool ReplaceDepth = false;
    bool ReplaceWidth = false;
};

struct ReplaceBoltDataRecord
{
    bool ReplaceBoltGroup = false;
    bool ReplaceBolt = false;
    bool ReplaceBoltLength = false;
};

struct ReplaceWeldDataRecord
{
    bool ReplaceWeld = false;
};

struct ReplaceWallDataRecord
{
    bool ReplaceWallDefinition = false;
    bool ReplaceFastenerGroup = false;
    bool ReplaceFastener = false;
};

struct ReplaceVoidDataRecord
{
    bool ReplaceVoid = false;
    bool ReplaceFastenerGroup = false;
    bool ReplaceFastener = false;
};

// The options with which the material collection is loaded and its derived properties recalculated.
struct LoadMaterialCollectionRecord
{
    bool UseSystemFile = false;
    bool AutoSave = false;
    MaterialCodeTypeSet MaterialCodeType = mct_Australia;
    CrossLamPNMethodTypeSet CrossLamPNMethodType = clpnmt_Gamma;
    CrossLamPAMethodTypeSet CrossLamPAMethodType = clpamt_Simple;
};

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
