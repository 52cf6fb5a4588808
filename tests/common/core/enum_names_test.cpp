#include <gtest/gtest.h>

#include "common/core/connection_types.h"
#include "common/core/dorv_stream.h"
#include "common/core/editing_types.h"
#include "common/core/enum_names.h"
#include "common/core/load_types.h"
#include "common/core/material_types.h"
#include "common/core/member_types.h"
#include "common/core/save_record.h"
#include "common/core/view_types.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace {

// Checks every value of E: its name reads back to it, also in upper and lower case, and its ordinal
// reads back to it; the first ordinal past the last value has neither name nor value. Returns the
// first failure, empty when there is none.
template <class E>
std::string checkAllValues()
{
    const int count = DorvEnumCount<E>;
    for (int ordinal = 0; ordinal < count; ++ordinal) {
        const auto value = static_cast<E>(ordinal);
        const QString name = EnumName(value);
        if (name.isEmpty()) {
            return "no name for ordinal " + std::to_string(ordinal);
        }
        for (const QString& spelling : {name, name.toUpper(), name.toLower()}) {
            if (EnumFromName<E>(spelling) != value) {
                return "'" + spelling.toStdString() + "' does not read back to ordinal " +
                       std::to_string(ordinal);
            }
        }
        if (EnumFromOrdinal<E>(ordinal) != value) {
            return "ordinal " + std::to_string(ordinal) + " does not read back";
        }
    }
    if (!EnumName(static_cast<E>(count)).isEmpty() || EnumFromOrdinal<E>(count).has_value() ||
        EnumFromOrdinal<E>(-1).has_value()) {
        return "an ordinal outside the values was accepted";
    }
    return {};
}

struct EnumCase
{
    const char* typeName;
    std::span<const std::string_view> names;
    int expectedCount;
    std::size_t storedBytes;
    std::string (*checkValues)();
};

template <class E>
EnumCase Case(const char* typeName, int expectedCount)
{
    return {typeName, DorvEnumInfo<E>::names, expectedCount, sizeof(E), &checkAllValues<E>};
}

// Every enumeration of the shared types with the number of values it must have.
const std::vector<EnumCase>& allEnumerations()
{
    static const std::vector<EnumCase> cases{
        Case<LoadAxis>("LoadAxis", 3),
        Case<ActionTypeSet>("ActionTypeSet", 21),
        Case<StressTypeSet>("StressTypeSet", 17),
        Case<ReductionTypeSet>("ReductionTypeSet", 3),
        Case<Variables>("Variables", 73),
        Case<TLoadUnits>("TLoadUnits", 3),
        Case<TDimensionUnits>("TDimensionUnits", 8),
        Case<LoadLabels>("LoadLabels", 16),
        Case<EqnNum>("EqnNum", 16),
        Case<LocationTypeSet>("LocationTypeSet", 5),
        Case<AppliedLoadTypeSet>("AppliedLoadTypeSet", 4),
        Case<LoadAxisTypeSet>("LoadAxisTypeSet", 3),
        Case<LoadHeightTypeSet>("LoadHeightTypeSet", 3),
        Case<FrameLoadTypeSet>("FrameLoadTypeSet", 5),
        Case<FrameLoadLocationTypeSet>("FrameLoadLocationTypeSet", 3),
        Case<FrameActionTypeSet>("FrameActionTypeSet", 7),
        Case<ReactionActionType>("ReactionActionType", 4),
        Case<VOffsetTypeSet>("VOffsetTypeSet", 3),
        Case<HOffsetTypeSet>("HOffsetTypeSet", 3),
        Case<SteelType>("SteelType", 18),
        Case<ResidualStressTypeSet>("ResidualStressTypeSet", 5),
        Case<TimberType>("TimberType", 11),
        Case<ConcreteType>("ConcreteType", 13),
        Case<CrossLamPNMethodTypeSet>("CrossLamPNMethodTypeSet", 4),
        Case<CrossLamPAMethodTypeSet>("CrossLamPAMethodTypeSet", 2),
        Case<StrengthGroupTypeSet>("StrengthGroupTypeSet", 15),
        Case<JointGroupTypeSet>("JointGroupTypeSet", 12),
        Case<DefaultMaterialTypeSet>("DefaultMaterialTypeSet", 14),
        Case<StateTypeSet>("StateTypeSet", 7),
        Case<MaterialCodeTypeSet>("MaterialCodeTypeSet", 2),
        Case<OutlineTypeSet>("OutlineTypeSet", 5),
        Case<LaminationTypeSet>("LaminationTypeSet", 7),
        Case<FGradeTypeSet>("FGradeTypeSet", 20),
        Case<TimberFinishGradeSet>("TimberFinishGradeSet", 3),
        Case<SupportMaterialTypeSet>("SupportMaterialTypeSet", 13),
        Case<SpanMaterialTypeSet>("SpanMaterialTypeSet", 3),
        Case<MDSTypeSet>("MDSTypeSet", 3),
        Case<ExposureTypeSet>("ExposureTypeSet", 4),
        Case<CrackingTypeSet>("CrackingTypeSet", 3),
        Case<TavioProfileTypeSet>("TavioProfileTypeSet", 3),
        Case<MemberTypeSet>("MemberTypeSet", 20),
        Case<CalculationStatusTypeSet>("CalculationStatusTypeSet", 5),
        Case<MemberStatusTypeSet>("MemberStatusTypeSet", 5),
        Case<DesignMethodTypeSet>("DesignMethodTypeSet", 2),
        Case<FrameModelTypeSet>("FrameModelTypeSet", 4),
        Case<MemberRigidDataTypeSet>("MemberRigidDataTypeSet", 6),
        Case<MemberSupportTypeSet>("MemberSupportTypeSet", 5),
        Case<SupportOrientationTypeSet>("SupportOrientationTypeSet", 2),
        Case<MemberRigidLoadTypeSet>("MemberRigidLoadTypeSet", 3),
        Case<HaunchTypeSet>("HaunchTypeSet", 4),
        Case<MemberRestraintTypeSet>("MemberRestraintTypeSet", 4),
        Case<MemberRestraintSourceTypeSet>("MemberRestraintSourceTypeSet", 6),
        Case<MemberRestraintLocationTypeSet>("MemberRestraintLocationTypeSet", 3),
        Case<NotchDefinitionTypeSet>("NotchDefinitionTypeSet", 3),
        Case<NotchTypeSet>("NotchTypeSet", 4),
        Case<HoleTypeSet>("HoleTypeSet", 3),
        Case<HoleSourceTypeSet>("HoleSourceTypeSet", 3),
        Case<HoleReinforcementFaceTypeSet>("HoleReinforcementFaceTypeSet", 3),
        Case<HoleReinforcementExtentTypeSet>("HoleReinforcementExtentTypeSet", 3),
        Case<HoleReinforcementConnectionTypeSet>("HoleReinforcementConnectionTypeSet", 4),
        Case<BattenLocationTypeSet>("BattenLocationTypeSet", 2),
        Case<LengthDefinitionTypeSet>("LengthDefinitionTypeSet", 2),
        Case<ElementShapeTypeSet>("ElementShapeTypeSet", 5),
        Case<BearingShapeTypeSet>("BearingShapeTypeSet", 5),
        Case<CompFastenerTypeSet>("CompFastenerTypeSet", 9),
        Case<CompFastenerPlateTypeSet>("CompFastenerPlateTypeSet", 15),
        Case<SpanAlignementTypeSet>("SpanAlignementTypeSet", 3),
        Case<WebbedBeamWebTypeSet>("WebbedBeamWebTypeSet", 4),
        Case<CurvedBeamTypeSet>("CurvedBeamTypeSet", 7),
        Case<CrossingLocationTypeSet>("CrossingLocationTypeSet", 3),
        Case<AutoSelectItemTypeSet>("AutoSelectItemTypeSet", 14),
        Case<AutoSelectTypeSet>("AutoSelectTypeSet", 6),
        Case<DorvCompMemberEditTypeSet>("DorvCompMemberEditTypeSet", 6),
        Case<JointTypeSet>("JointTypeSet", 5),
        Case<WeldStyleTypeSet>("WeldStyleTypeSet", 2),
        Case<WeldCategoryTypeSet>("WeldCategoryTypeSet", 2),
        Case<BoltingTypeSet>("BoltingTypeSet", 3),
        Case<BoltCountTypeSet>("BoltCountTypeSet", 7),
        Case<BoltEmbedmentTypeSet>("BoltEmbedmentTypeSet", 8),
        Case<PlasterTypeSet>("PlasterTypeSet", 4),
        Case<FastenerTypeSet>("FastenerTypeSet", 6),
        Case<PipeTypeSet>("PipeTypeSet", 3),
        Case<DraftElementTypeSet>("DraftElementTypeSet", 13),
        Case<SolidLineTypeSet>("SolidLineTypeSet", 4),
        Case<DrawingPlaneTypeSet>("DrawingPlaneTypeSet", 6),
        Case<NodeStateTypeSet>("NodeStateTypeSet", 3),
        Case<SpanStateTypeSet>("SpanStateTypeSet", 3),
        Case<RatioTypeSet>("RatioTypeSet", 10),
        Case<FaceMaterialTypeSet>("FaceMaterialTypeSet", 56),
        Case<FaceTypeSet>("FaceTypeSet", 6),
        Case<DrawingMemberTypeSet>("DrawingMemberTypeSet", 4),
        Case<VectorType>("VectorType", 6),
        Case<AxisTypeSet>("AxisTypeSet", 3),
        Case<ScaleType>("ScaleType", 11),
        Case<OpenGLModeType>("OpenGLModeType", 7),
        Case<DrawingSearchTypeSet>("DrawingSearchTypeSet", 2),
        Case<NormalEditorTypeSet>("NormalEditorTypeSet", 2),
        Case<DorvEditingTypeSet>("DorvEditingTypeSet", 3),
        Case<FormEditModeTypeSet>("FormEditModeTypeSet", 5),
        Case<HotKeyTypeSet>("HotKeyTypeSet", 3),
        Case<ButtonsAlignementTypeSet>("ButtonsAlignementTypeSet", 6),
        Case<StatusBarDataTypeSet>("StatusBarDataTypeSet", 3),
        Case<ClientDataTypeSet>("ClientDataTypeSet", 5),
        Case<SearchClientByTypeSet>("SearchClientByTypeSet", 13),
        Case<CompanyDataTypeSet>("CompanyDataTypeSet", 3),
        Case<UpdateMissingDataTypeSet>("UpdateMissingDataTypeSet", 5),
        Case<DorvUndoRedoEditTypeSet>("DorvUndoRedoEditTypeSet", 402),
        Case<DorvUndoRedoEditorsTypeSet>("DorvUndoRedoEditorsTypeSet", 109),
        Case<ReportTypeSet>("ReportTypeSet", 57),
    };
    return cases;
}

bool isIdentifier(std::string_view name)
{
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front()))) {
        return false;
    }
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

} // namespace

TEST(CommonTypes, EveryEnumerationHasItsValueCountAndWidth)
{
    for (const EnumCase& entry : allEnumerations()) {
        SCOPED_TRACE(entry.typeName);
        EXPECT_EQ(static_cast<int>(entry.names.size()), entry.expectedCount);
        // 402 values need the two-byte field; every other enumeration fits one byte.
        EXPECT_EQ(entry.storedBytes, entry.expectedCount > 256 ? 2u : 1u);
        for (const std::string_view name : entry.names) {
            EXPECT_TRUE(isIdentifier(name)) << "'" << name << "'";
        }
    }
}

TEST(CommonTypes, EveryValueReadsBackByNameAndOrdinal)
{
    for (const EnumCase& entry : allEnumerations()) {
        EXPECT_EQ(entry.checkValues(), "") << entry.typeName;
    }
}

TEST(CommonTypes, NoValueNameOccursTwiceEvenInAnotherCase)
{
    std::map<std::string, std::string> owners;
    std::vector<std::string> clashes;
    for (const EnumCase& entry : allEnumerations()) {
        for (const std::string_view name : entry.names) {
            const std::string key = QString::fromLatin1(name.data(), name.size()).toLower().toStdString();
            const std::string owner = std::string(entry.typeName) + "." + std::string(name);
            const auto [it, inserted] = owners.emplace(key, owner);
            if (!inserted) {
                clashes.push_back(it->second + " / " + owner);
            }
        }
    }
    EXPECT_TRUE(clashes.empty()) << ::testing::PrintToString(clashes);
}

// Ordinals that data formats and other parts of the system rely on, among them the first value of
// each run of the long enumerations.
TEST(CommonTypes, PinnedValuesHaveTheirOrdinalsAndNames)
{
    struct Pin
    {
        int ordinal;
        QString name;
        int expectedOrdinal;
        const char* expectedName;
    };
    const auto pin = [](auto value, int expectedOrdinal, const char* expectedName) {
        return Pin{static_cast<int>(value), EnumName(value), expectedOrdinal, expectedName};
    };
    const Pin pins[] = {
        pin(LA_Yaxis_, 2, "LA_Yaxis_"),
        pin(at_Lamination, 20, "at_Lamination"),
        pin(NONE, 15, "NONE"),
        pin(Eq16, 15, "Eq16"),
        pin(NotDef, 17, "NotDef"),
        pin(NotDefTim, 10, "NotDefTim"),
        pin(ct_NotDef, 12, "ct_NotDef"),
        pin(spmt_timberSD3, 3, "spmt_timberSD3"),
        pin(mt_None, 16, "mt_None"),
        pin(zmt_TieDown, 19, "zmt_TieDown"),
        pin(mt_Connect, 15, "mt_Connect"),
        pin(_vtUnknown, 5, "_vtUnknown"),
        pin(sct_DeflectionRatio, 10, "sct_DeflectionRatio"),
        pin(rt_20, 9, "rt_20"),
        // Load variables: runs of twenty, and the spare entry.
        pin(spn, 0, "spn"),
        pin(ls7, 20, "ls7"),
        pin(ufdl, 40, "ufdl"),
        pin(g42, 45, "g42"),
        pin(span1, 60, "span1"),
        pin(Zspare11, 69, "Zspare11"),
        pin(sl3, 72, "sl3"),
        // Face materials: steel 0 to 21, timber 22 to 37, concrete 38 to 50, further kinds 51 to 55.
        pin(fmt_NotDefSteel, 21, "fmt_NotDefSteel"),
        pin(fmt_CST, 22, "fmt_CST"),
        pin(fmt_MIBFl, 29, "fmt_MIBFl"),
        pin(fmt_NotDefTim, 37, "fmt_NotDefTim"),
        pin(fmt_CEA, 38, "fmt_CEA"),
        pin(fmt_NotDefConcrete, 50, "fmt_NotDefConcrete"),
        pin(fmt_RFS, 51, "fmt_RFS"),
        pin(fmt_NotDef, 52, "fmt_NotDef"),
        pin(fmt_RestraintSupport, 55, "fmt_RestraintSupport"),
        // Snapshot undo editors.
        pin(urest_HaunchData, 50, "urest_HaunchData"),
        pin(urest_ConnectMember, 100, "urest_ConnectMember"),
        pin(urest_WindMember, 108, "urest_WindMember"),
        // Undo edits: the first of each run of fifty and of each group.
        pin(uret_ConcreteSpacing, 50, "uret_ConcreteSpacing"),
        pin(uret_DorvMember, 51, "uret_DorvMember"),
        pin(uret_SelectMember, 60, "uret_SelectMember"),
        pin(uret_WindBuildingType, 61, "uret_WindBuildingType"),
        pin(uret_WindWallCDataPitch, 100, "uret_WindWallCDataPitch"),
        pin(uret_FootMarkDesignMethod, 119, "uret_FootMarkDesignMethod"),
        pin(uret_LoadPich, 139, "uret_LoadPich"),
        pin(uret_DorvCommonDataCollection, 145, "uret_DorvCommonDataCollection"),
        pin(uret_FrontSaveCode, 146, "uret_FrontSaveCode"),
        pin(uret_FrontDocumentsUsed, 150, "uret_FrontDocumentsUsed"),
        pin(uret_BracingShowLevelBelow, 175, "uret_BracingShowLevelBelow"),
        pin(uret_RoreroDensity, 179, "uret_RoreroDensity"),
        pin(uret_ConnectConnectionType, 200, "uret_ConnectConnectionType"),
        pin(uret_ConnectTBOffSet, 250, "uret_ConnectTBOffSet"),
        pin(uret_ConnectCleatWeldEndToColumn, 300, "uret_ConnectCleatWeldEndToColumn"),
        pin(uret_ConnectRafterCapPlateRafterBoltTopOffSet, 350,
            "uret_ConnectRafterCapPlateRafterBoltTopOffSet"),
        pin(uret_ConnectBottomBoltSpacing, 400, "uret_ConnectBottomBoltSpacing"),
        pin(uret_None, 401, "uret_None"),
        // Report kinds.
        pin(rt_Wind, 0, "rt_Wind"),
        pin(rt_CompReactions, 10, "rt_CompReactions"),
        pin(rt_Bracing, 15, "rt_Bracing"),
        pin(rt_Earth, 20, "rt_Earth"),
        pin(rt_Rorero, 24, "rt_Rorero"),
        pin(rt_RoreroCalculation, 25, "rt_RoreroCalculation"),
        pin(rt_FootAllCalculation, 30, "rt_FootAllCalculation"),
        pin(rt_STD, 33, "rt_STD"),
        pin(rt_STDStandard, 34, "rt_STDStandard"),
        pin(rt_STDExtra, 35, "rt_STDExtra"),
        pin(rt_RevisionsSchedule, 40, "rt_RevisionsSchedule"),
        pin(rt_SteelTreatmentSchedule, 42, "rt_SteelTreatmentSchedule"),
        pin(srt_TieDown, 43, "srt_TieDown"),
        pin(srt_SteelTreatmentSchedule, 55, "srt_SteelTreatmentSchedule"),
        pin(rt_None, 56, "rt_None"),
    };
    for (const Pin& p : pins) {
        EXPECT_EQ(p.ordinal, p.expectedOrdinal) << p.expectedName;
        EXPECT_EQ(p.name, QString::fromLatin1(p.expectedName));
    }
}

TEST(CommonTypes, NamesReadWithoutRegardToCase)
{
    EXPECT_EQ(EnumFromName<ReportTypeSet>(u"RT_BRACING"), rt_Bracing);
    EXPECT_EQ(EnumFromName<ReportTypeSet>(u"Rt_nOnE"), rt_None);
    // The load-variable table spells the variables in capitals.
    EXPECT_EQ(EnumFromName<Variables>(u"SPN"), spn);
    EXPECT_EQ(EnumFromName<Variables>(u"ZSPARE11"), Zspare11);
    // kPa and kPa_ are two values of two enumerations; each name finds only its own.
    EXPECT_EQ(EnumFromName<TLoadUnits>(u"KPA"), kPa);
    EXPECT_EQ(EnumFromName<TDimensionUnits>(u"kpa_"), kPa_);
    EXPECT_EQ(EnumFromName<TDimensionUnits>(u"kPa"), std::nullopt);
    // Values that share a prefix with another enumeration's.
    EXPECT_EQ(EnumFromName<StateTypeSet>(u"ST_VIC"), st_Vic);
    EXPECT_EQ(EnumFromName<StressTypeSet>(u"st_Vic"), std::nullopt);
}

TEST(CommonTypes, TextThatIsNoValueNameGivesNoValue)
{
    const struct
    {
        const char* what;
        bool found;
    } cases[] = {
        {"empty text", EnumFromName<ReportTypeSet>(u"").has_value()},
        {"unknown name", EnumFromName<ReportTypeSet>(u"rt_Nothing").has_value()},
        {"leading space", EnumFromName<ReportTypeSet>(u" rt_Wind").has_value()},
        {"trailing space", EnumFromName<ReportTypeSet>(u"rt_Wind ").has_value()},
        {"prefix of a name", EnumFromName<ReportTypeSet>(u"rt_Win").has_value()},
        {"name with more after it", EnumFromName<ReportTypeSet>(u"rt_Wind_").has_value()},
        {"ordinal as text", EnumFromName<ReportTypeSet>(u"15").has_value()},
        {"name of another enumeration", EnumFromName<LoadLabels>(u"rt_Wind").has_value()},
        {"name with a zero inside", EnumFromName<LoadLabels>(QStringView(u"DL\0", 3)).has_value()},
        // Only ASCII letters fold: a long s (U+017F) or a Kelvin sign (U+212A) is not an s or a K.
        {"long s for s", EnumFromName<StressTypeSet>(u"\u017Ft_Bend").has_value()},
        {"Kelvin sign for K", EnumFromName<TLoadUnits>(u"\u212AN").has_value()},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.found) << c.what;
    }
}

// The 402 undo edits need the two-byte field: the byte after one of them starts two bytes on, where it
// starts one byte on after a one-byte enumeration. uret_None = 401 = 0x0191, stored little-endian.
TEST(CommonTypes, UndoEditIsStoredInTwoBytes)
{
    DorvUndoRedoEditTypeSet edit = uret_None;
    uint8_t marker = 0xAB;
    DorvStream stream;
    WriteSaveRecord(stream, [&](DorvRecordIo& io) {
        io.Enum16(edit);
        io.UInt8(marker);
    });
    // recordSize (4) + edit (2) + marker (1) = 7, rounded up to the int32 alignment.
    const QByteArray expected("\x08\x00\x00\x00\x91\x01\xAB\x00", 8);
    EXPECT_EQ(stream.data(), expected);

    DorvUndoRedoEditTypeSet readEdit = uret_Rename;
    uint8_t readMarker = 0;
    stream.seek(0);
    ReadSaveRecord(stream, "UndoEdit", [&](DorvRecordIo& io) {
        io.Enum16(readEdit);
        io.UInt8(readMarker);
    });
    EXPECT_EQ(readEdit, uret_None);
    EXPECT_EQ(readMarker, 0xAB);

    ReportTypeSet kind = rt_None;
    DorvStream oneByte;
    WriteSaveRecord(oneByte, [&](DorvRecordIo& io) {
        io.Enum8(kind);
        io.UInt8(marker);
    });
    EXPECT_EQ(oneByte.data(), QByteArray("\x08\x00\x00\x00\x38\xAB\x00\x00", 8)); // rt_None = 56 = 0x38
}

namespace {

template <class Set>
std::vector<uint8_t> bytesOf(const Set& set)
{
    return {set.bytes().begin(), set.bytes().end()};
}

} // namespace

// With every value in it, a set has bits 0 to count - 1 set and the rest of its bytes zero.
TEST(CommonTypes, FullSetsFillOneBitPerValueInTheirBytes)
{
    const struct
    {
        const char* set;
        std::vector<uint8_t> bytes;
        std::vector<uint8_t> expected;
    } cases[] = {
        {"SteelSetType (18 values)", bytesOf(SteelSetType::All()), {0xFF, 0xFF, 0x03, 0x00}},
        {"TimberSetType (11)", bytesOf(TimberSetType::All()), {0xFF, 0x07}},
        {"MemberSetType (20)", bytesOf(MemberSetType::All()), {0xFF, 0xFF, 0x0F, 0x00}},
        {"HotKeySetType (3)", bytesOf(HotKeySetType::All()), {0x07}},
        {"MemberRigidDataType (6)", bytesOf(MemberRigidDataType::All()), {0x3F}},
        {"MemberRigidLoadType (3)", bytesOf(MemberRigidLoadType::All()), {0x07}},
        {"MemberRestraintSourceType (6)", bytesOf(MemberRestraintSourceType::All()), {0x3F}},
        {"VectorSetType (6)", bytesOf(VectorSetType::All()), {0x3F}},
        {"ScaleSetType (11)", bytesOf(ScaleSetType::All()), {0xFF, 0x07}},
        {"OpenGLModeSetType (7)", bytesOf(OpenGLModeSetType::All()), {0x7F}},
        {"UpdateMissingDataType (5)", bytesOf(UpdateMissingDataType::All()), {0x1F}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.bytes, c.expected) << c.set;
    }
}

TEST(CommonTypes, SetBitNumberIsTheOrdinal)
{
    EXPECT_EQ(bytesOf(MemberSetType{mt_Connect}), (std::vector<uint8_t>{0x00, 0x80, 0x00, 0x00})); // 15
    EXPECT_EQ(bytesOf(MemberSetType{mt_Comp, zmt_TieDown}), (std::vector<uint8_t>{0x01, 0x00, 0x08, 0x00}));

    ScaleSetType scales;
    EXPECT_TRUE(scales.IsEmpty());
    scales.Include(sct_DeflectionRatio); // 10
    scales.Include(sct_SpanDepth);       // 0
    EXPECT_EQ(bytesOf(scales), (std::vector<uint8_t>{0x01, 0x04}));
    EXPECT_TRUE(scales.Contains(sct_DeflectionRatio));
    EXPECT_FALSE(scales.Contains(sct_LineDiameter));
    scales.Exclude(sct_SpanDepth);
    scales.Exclude(sct_SpanDepth);
    EXPECT_EQ(scales, ScaleSetType{sct_DeflectionRatio});
    scales.Exclude(sct_DeflectionRatio);
    EXPECT_TRUE(scales.IsEmpty());
}

// An ordinal that is not a value (a damaged record, a cast from bad data) never reaches a bit, not even
// one past the set's bytes.
TEST(CommonTypes, SetIgnoresOrdinalsThatAreNoValue)
{
    SteelSetType steel;
    steel.Include(static_cast<SteelType>(18));
    steel.Include(static_cast<SteelType>(200));
    EXPECT_TRUE(steel.IsEmpty());

    const SteelSetType fromRecord = SteelSetType::FromBytes({0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(fromRecord, SteelSetType::All());
    EXPECT_FALSE(fromRecord.Contains(static_cast<SteelType>(20)));
    EXPECT_FALSE(fromRecord.Contains(static_cast<SteelType>(255)));
}

TEST(CommonTypes, SetTravelsThroughARecordAndDropsUnusedBits)
{
    MemberSetType members{mt_Wind, zmt_Design};
    DorvStream stream;
    WriteSaveRecord(stream, [&](DorvRecordIo& io) { members.Transfer(io); });
    EXPECT_EQ(stream.data(), QByteArray("\x08\x00\x00\x00\x00\x08\x04\x00", 8)); // bits 11 and 18

    MemberSetType readBack;
    stream.seek(0);
    ReadSaveRecord(stream, "MemberSet", [&](DorvRecordIo& io) { readBack.Transfer(io); });
    EXPECT_EQ(readBack, members);

    // Bits 20 to 31 stand for no member kind; a record that has them set reads without them.
    DorvStream damaged(QByteArray("\x08\x00\x00\x00\xFF\xFF\xFF\xFF", 8));
    ReadSaveRecord(damaged, "MemberSet", [&](DorvRecordIo& io) { readBack.Transfer(io); });
    EXPECT_EQ(bytesOf(readBack), (std::vector<uint8_t>{0xFF, 0xFF, 0x0F, 0x00}));
}

static_assert(std::tuple_size_v<VariablesArray> == 73);
static_assert(std::tuple_size_v<BattenLocationArray> == 2);
static_assert(std::tuple_size_v<LoadAxisTypeSetArray> == 3);

// Five fixed texts of 80 characters: recordSize (4) + 5 x 81 UTF-16 code units (810) = 814, rounded up
// to the int32 alignment = 816. A longer text is cut to its 80 characters.
TEST(CommonTypes, DefaultMaterialRecordHoldsFixedTexts)
{
    DefaultMaterialDataRecord record;
    record.MaterialName = QString(90, u'M');
    record.GradeName = QStringLiteral("F17");
    EXPECT_EQ(SaveRecordSize([&](DorvRecordIo& io) { record.Transfer(io); }), 816);

    DorvStream stream;
    WriteSaveRecord(stream, [&](DorvRecordIo& io) { record.Transfer(io); });
    DefaultMaterialDataRecord readBack;
    stream.seek(0);
    ReadSaveRecord(stream, "DefaultMaterialData", [&](DorvRecordIo& io) { readBack.Transfer(io); });
    EXPECT_EQ(readBack.MaterialName, QString(80, u'M'));
    EXPECT_EQ(readBack.GradeName, QStringLiteral("F17"));
    EXPECT_TRUE(readBack.MaterialCodeName.isEmpty());
}

// Freeing the first node frees the whole list without nesting one destructor per node, which would
// overflow the stack for a long list.
TEST(CommonTypes, LongSelectRectListIsFreedWithoutDeepRecursion)
{
    auto head = std::make_unique<TselectRect>();
    TselectRect* tail = head.get();
    for (int id = 1; id < 500000; ++id) {
        tail->next = std::make_unique<TselectRect>();
        tail = tail->next.get();
        tail->Id = id;
    }
    EXPECT_EQ(tail->Id, 499999);
    head.reset();
    EXPECT_EQ(head, nullptr);
}
