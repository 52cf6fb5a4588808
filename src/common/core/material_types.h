#pragma once

// The enumerations and records of materials and sections that every module shares; see enum_names.h for how
// they are named and stored.

#include "common/core/enum_names.h"

#include <QString>

#include <cstdint>

class DorvRecordIo;

// The enumerations are laid out by hand, several values to a line, with ordinal marks in the long ones.
// clang-format off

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
// clang-format on

using SteelSetType = DorvSet<SteelType, 4>;
using TimberSetType = DorvSet<TimberType, 2>;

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
