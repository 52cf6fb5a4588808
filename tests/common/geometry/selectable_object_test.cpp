#include <gtest/gtest.h>

#include "common/geometry/face.h"
#include "common/geometry/paint_surface.h"
#include "common/geometry/selectable_label.h"
#include "common/geometry/selectable_object.h"
#include "common/settings/module_sections.h"
#include "common/settings/settings_elements.h"
#include "common/settings/settings_record.h"
#include "support/model_round_trips.h"

#include <cmath>
#include <memory>
#include <string>

namespace {

// A selectable object whose face builders count their calls, can be told to fail, and build one
// square drawing face of side 10 at (x0, y0).
class CountingSelectable : public DorvSelectableObjectClass
{
public:
    using DorvSelectableObjectClass::DorvSelectableObjectClass;

    int drawingBuilds = 0;
    int allBuilds = 0;
    bool drawingSucceeds = true;
    bool allSucceeds = true;
    int32_t labelKind = 0;
    float x0 = 0;
    float y0 = 0;

    bool CalculateDrawingFaces() override
    {
        DorvSelectableObjectClass::CalculateDrawingFaces();
        ++drawingBuilds;
        DorvFaceClass* face = CreateAndAddFace();
        for (const TPointF corner : {TPointF{0, 0}, TPointF{10, 0}, TPointF{10, 10}, TPointF{0, 10}}) {
            face->CreateAndAddFacePoint({x0 + corner.X, y0 + corner.Y, 0});
        }
        return drawingSucceeds;
    }
    bool CalculateAllFaces() override
    {
        DorvSelectableObjectClass::CalculateAllFaces();
        ++allBuilds;
        return allSucceeds;
    }
    int32_t GetLabelKind() const override { return labelKind; }
};

struct Flags
{
    bool drawing;
    bool faces;
    bool list;
};

void ExpectFlags(const DorvSelectableObjectClass& object, Flags expected)
{
    EXPECT_EQ(object.GetupdateDrawingPoints(), expected.drawing);
    EXPECT_EQ(object.GetupdateFacePoints(), expected.faces);
    EXPECT_EQ(object.GetupdateGLDisplayList(), expected.list);
}

void ClearFlags(DorvSelectableObjectClass& object)
{
    object.SetupdateDrawingPoints(false);
    object.SetupdateFacePoints(false);
    object.SetupdateGLDisplayList(false);
}

// The object written just after the base record of a snapshot without children: class ID (4), the
// terminating 0 of the children (4), the base record (188).
constexpr qsizetype SelectableRecordOffsetWithoutChildren = 4 + 4 + DorvObjectSaveDataType::Size;

} // namespace

// --- Creation and lists

TEST(SelectableObject, CreateRaisesEveryFlagAndZeroesTheRest)
{
    const auto object = DorvCreate<DorvSelectableObjectClass>(nullptr);
    ExpectFlags(*object, {true, true, true});
    EXPECT_FALSE(object->GetdrawTransparent());
    EXPECT_FALSE(object->GetdrawTexture());
    EXPECT_EQ(object->GetverticalOffset(), 0);
    EXPECT_EQ(object->GethorizontalOffset(), 0);
    EXPECT_FALSE(object->GetlabelSelected());
    EXPECT_EQ(object->GetlabelHorizontalOffset(), 0);
    EXPECT_EQ(object->GetlabelVerticalOffset(), 0);
    EXPECT_EQ(object->GetclickPoint(), TPoint3D{});
    EXPECT_EQ(object->GetselectableLabel(), nullptr);
    EXPECT_TRUE(object->GetdrawingFaces().isEmpty());
    EXPECT_TRUE(object->GetallFaces().isEmpty());
    EXPECT_EQ(object->GetClickListIndex(), -1);
    EXPECT_EQ(object->GetlabelAlignment(), 2);
    EXPECT_TRUE(object->GetlabelCaption().isEmpty());
}

TEST(SelectableObject, EveryObjectHasItsOwnDisplayListName)
{
    const auto first = DorvCreate<DorvSelectableObjectClass>(nullptr);
    const auto second = DorvCreate<DorvSelectableObjectClass>(nullptr);
    EXPECT_NE(first->GetGLListName(), 0u);
    EXPECT_NE(first->GetGLListName(), second->GetGLListName());
}

TEST(SelectableObject, CreateAndAddFaceAppendsADefaultFaceOwnedByTheObject)
{
    const auto object = DorvCreate<DorvSelectableObjectClass>(nullptr);
    DorvFaceClass* first = object->CreateAndAddFace();
    DorvFaceClass* second = object->CreateAndAddFace();
    ASSERT_EQ(object->GetdrawingFaces().count(), 2);
    EXPECT_EQ(object->GetdrawingFaces().GetItem(1), first);
    EXPECT_EQ(object->GetdrawingFaces().GetItem(2), second);
    EXPECT_EQ(first->Getparent(), object.get());
    EXPECT_EQ(first->GetfaceType(), fct_For23D);
    EXPECT_EQ(first->GetfaceMaterialType(), fmt_NotDef);

    object->ClearLists();
    EXPECT_TRUE(object->GetdrawingFaces().isEmpty());
}

TEST(SelectableObject, CreateListsRaisesTheFlagsAndStartsEmptyLists)
{
    const auto object = DorvCreate<CountingSelectable>(nullptr);
    object->RecalculateDrawingData();
    ClearFlags(*object);
    object->CreateLists();
    ExpectFlags(*object, {true, true, true});
    EXPECT_TRUE(object->GetdrawingFaces().isEmpty());
}

// --- Update protocol

struct UpdateCase
{
    const char* name;
    bool drawingSucceeds;
    bool allSucceeds;
    int allBuildsAfterFirst;
    Flags flagsAfterFirst;
    // Builds after a second RecalculateDrawingData.
    int drawingBuildsAfterSecond;
    int allBuildsAfterSecond;
};

class SelectableUpdateProtocol : public ::testing::TestWithParam<UpdateCase>
{};

TEST_P(SelectableUpdateProtocol, RebuildsOnlyWhatIsFlaggedAndKeepsFailuresFlagged)
{
    const UpdateCase& c = GetParam();
    const auto object = DorvCreate<CountingSelectable>(nullptr);
    object->drawingSucceeds = c.drawingSucceeds;
    object->allSucceeds = c.allSucceeds;

    object->RecalculateDrawingData();
    EXPECT_EQ(object->drawingBuilds, 1);
    EXPECT_EQ(object->allBuilds, c.allBuildsAfterFirst);
    ExpectFlags(*object, c.flagsAfterFirst);

    object->RecalculateDrawingData();
    EXPECT_EQ(object->drawingBuilds, c.drawingBuildsAfterSecond);
    EXPECT_EQ(object->allBuilds, c.allBuildsAfterSecond);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectableUpdateProtocol,
    ::testing::Values(
        // Both builders succeed: both lists current, the display list still flagged; nothing is rebuilt.
        UpdateCase{"BothSucceed", true, true, 1, {false, false, true}, 1, 1},
        // The drawing faces fail: the 3D faces are not attempted, and the drawing faces are tried again.
        UpdateCase{"DrawingFacesFail", false, true, 0, {true, true, true}, 2, 0},
        // The 3D faces fail: only they are tried again.
        UpdateCase{"AllFacesFail", true, false, 1, {false, true, true}, 1, 2}),
    [](const ::testing::TestParamInfo<UpdateCase>& caseInfo) { return caseInfo.param.name; });

TEST(SelectableObject, DrawAndDrawToBringTheFacesUpToDate)
{
    const auto object = DorvCreate<CountingSelectable>(nullptr);
    const auto settings = DorvCreate<DorvSystemDataClass>(nullptr);
    DorvPaintSurface box;
    object->Draw(box, *settings, {}, nullptr, nullptr);
    EXPECT_EQ(object->drawingBuilds, 1);
    EXPECT_EQ(object->allBuilds, 1);
    object->Draw(box, *settings, {}, nullptr, nullptr);
    EXPECT_EQ(object->drawingBuilds, 1) << "current faces are not rebuilt";

    object->SetToRedraw();
    object->DrawTo(box, *settings, nullptr, nullptr);
    EXPECT_EQ(object->drawingBuilds, 2);
    EXPECT_EQ(object->allBuilds, 2);
}

TEST(SelectableObject, BoundingRectUnitesTheDrawingFacesAfterRebuildingThem)
{
    const auto object = DorvCreate<CountingSelectable>(nullptr);
    object->x0 = 20;
    object->y0 = -5;
    const TDorvRectF rect = object->GetboundingRect();
    EXPECT_EQ(object->drawingBuilds, 1);
    EXPECT_FALSE(object->GetupdateDrawingPoints());
    // The square of side 10 at (20, -5): left 20, right 30, bottom -5, top 5 (y up).
    EXPECT_FLOAT_EQ(rect.Left, 20);
    EXPECT_FLOAT_EQ(rect.Right, 30);
    EXPECT_FLOAT_EQ(rect.Top, 5);
    EXPECT_FLOAT_EQ(rect.Bottom, -5);

    object->GetboundingRect();
    EXPECT_EQ(object->drawingBuilds, 1) << "current faces are not rebuilt";
}

TEST(SelectableObject, BoundingRectOfTheBaseIsTheEmptyMarker)
{
    const auto object = DorvCreate<DorvSelectableObjectClass>(nullptr);
    EXPECT_EQ(object->GetboundingRect(), object->GetEmptyBoundingRect());
    EXPECT_FALSE(object->GetupdateDrawingPoints());
}

TEST(SelectableObject, BoundingVolumeRebuildsTheDrawingFacesAndAddsNothing)
{
    const auto object = DorvCreate<CountingSelectable>(nullptr);
    EXPECT_EQ(object->GetboundingVolume(), object->GetEmptyBoundingVolume());
    EXPECT_EQ(object->drawingBuilds, 1);
    EXPECT_FALSE(object->GetupdateDrawingPoints());
}

// --- Redraw, reset and selection

TEST(SelectableObject, SetToRedrawRaisesEveryFlagAndPassesUp)
{
    const auto parent = DorvCreate<DorvSelectableObjectClass>(nullptr);
    const auto child = DorvCreate<DorvSelectableObjectClass>(parent.get());
    ClearFlags(*parent);
    ClearFlags(*child);

    child->SetToRedraw();
    ExpectFlags(*child, {true, true, true});
    ExpectFlags(*parent, {true, true, true});
}

TEST(SelectableObject, SetToRedrawWithModifySelfClearedChangesNothingAndPassesNothingUp)
{
    const auto parent = DorvCreate<DorvSelectableObjectClass>(nullptr);
    const auto child = DorvCreate<DorvSelectableObjectClass>(parent.get());
    ClearFlags(*parent);
    ClearFlags(*child);
    child->SetmodifySelf(false);

    child->SetToRedraw();
    ExpectFlags(*child, {false, false, false});
    ExpectFlags(*parent, {false, false, false});
}

TEST(SelectableObject, SetToRedrawWithModifyParentClearedStaysWithTheObject)
{
    const auto parent = DorvCreate<DorvSelectableObjectClass>(nullptr);
    const auto child = DorvCreate<DorvSelectableObjectClass>(parent.get());
    ClearFlags(*parent);
    ClearFlags(*child);
    child->SetmodifyParent(false);

    child->SetToRedraw();
    ExpectFlags(*child, {true, true, true});
    ExpectFlags(*parent, {false, false, false});
}

TEST(SelectableObject, ResetOpenGLFlagsTheDisplayListAlone)
{
    const auto object = DorvCreate<DorvSelectableObjectClass>(nullptr);
    ClearFlags(*object);
    object->ResetOpenGL();
    ExpectFlags(*object, {false, false, true});
}

TEST(SelectableObject, SettersMarkModifiedOnlyOnAChange)
{
    const auto object = DorvCreate<DorvSelectableObjectClass>(nullptr);
    object->SetlabelHorizontalOffset(0);
    EXPECT_FALSE(object->Getmodified());
    object->SetlabelHorizontalOffset(12);
    EXPECT_TRUE(object->Getmodified());
    EXPECT_EQ(object->GetlabelHorizontalOffset(), 12);

    // SetdrawTransparent only stores: no change mark, no flag.
    const auto other = DorvCreate<DorvSelectableObjectClass>(nullptr);
    ClearFlags(*other);
    other->ReSetModified();
    other->SetdrawTransparent(true);
    EXPECT_TRUE(other->GetdrawTransparent());
    EXPECT_FALSE(other->Getmodified());
    ExpectFlags(*other, {false, false, false});
}

TEST(SelectableObject, SelectionReachesTheLabelButLabelSelectionStaysApart)
{
    const auto object = DorvCreate<DorvSelectableObjectClass>(nullptr);
    object->SetselectableLabel(DorvCreate<DorvSelectableLabelClass>(object.get()));
    object->SetSelectedState(true);
    EXPECT_TRUE(object->Getselected());
    EXPECT_TRUE(object->GetselectableLabel()->Getselected());
    EXPECT_FALSE(object->GetlabelSelected());

    object->SetLabelSelectedState(true);
    EXPECT_TRUE(object->GetlabelSelected());
    object->SetSelectedState(false);
    EXPECT_FALSE(object->GetselectableLabel()->Getselected());

    // Without a label the selection is the object's own.
    const auto bare = DorvCreate<DorvSelectableObjectClass>(nullptr);
    bare->SetSelectedState(true);
    EXPECT_TRUE(bare->Getselected());
}

// --- Face colours

namespace {

using MaterialColours = DorvMaterialSystemDataSaveDataType;

struct FaceColourCase
{
    FaceMaterialTypeSet type;
    TColor MaterialColours::*field;
};

// The material kinds and the colour field each is drawn in.
constexpr FaceColourCase faceColourCases[] = {
    {fmt_EA, &MaterialColours::EASteelColor},
    {fmt_UB, &MaterialColours::UBSteelColor},
    {fmt_UBWeb, &MaterialColours::UBSteelColor},
    {fmt_UC, &MaterialColours::UCSteelColor},
    {fmt_UCWeb, &MaterialColours::UCSteelColor},
    {fmt_CH, &MaterialColours::CHSteelColor},
    {fmt_CHWeb, &MaterialColours::CHSteelColor},
    {fmt_CHS, &MaterialColours::CHSSteelColor},
    {fmt_RB, &MaterialColours::RBSteelColor},
    {fmt_CFZS, &MaterialColours::CFZSSteelColor},
    {fmt_CFCS, &MaterialColours::CFCSSteelColor},
    {fmt_RHS, &MaterialColours::RHSSteelColor},
    {fmt_SHS, &MaterialColours::SHSSteelColor},
    {fmt_IT, &MaterialColours::ITSteelColor},
    {fmt_UA, &MaterialColours::UASteelColor},
    {fmt_SP, &MaterialColours::SPSteelColor},
    {fmt_MSF, &MaterialColours::MSFSteelColor},
    {fmt_MSFWeb, &MaterialColours::MSFSteelColor},
    {fmt_TFB, &MaterialColours::TFBSteelColor},
    {fmt_LSB, &MaterialColours::LSBSteelColor},
    {fmt_TH, &MaterialColours::THSteelColor},
    {fmt_NotDefSteel, &MaterialColours::SteelColor},
    {fmt_CST, &MaterialColours::CSTTimberColor},
    {fmt_CSTF1, &MaterialColours::CSTTimberColor},
    {fmt_GLB, &MaterialColours::GLBTimberColor},
    {fmt_GLBF1, &MaterialColours::GLBTimberColor},
    {fmt_LVL, &MaterialColours::LVLTimberColor},
    {fmt_LVLF1, &MaterialColours::LVLTimberColor},
    {fmt_MIB, &MaterialColours::MIBTimberColor},
    {fmt_MIBFl, &MaterialColours::MIBFlTimberColor},
    {fmt_MTB, &MaterialColours::MTBTimberColor},
    {fmt_MTBFl, &MaterialColours::MTBFlTimberColor},
    {fmt_MIBCST, &MaterialColours::MIBCSTTimberColor},
    {fmt_MCL, &MaterialColours::MCLTimberColor},
    {fmt_RT, &MaterialColours::RTTimberColor},
    {fmt_SST, &MaterialColours::SSTTimberColor},
    {fmt_SSTF1, &MaterialColours::SSTTimberColor},
    {fmt_NotDefTim, &MaterialColours::TimberColor},
    {fmt_CEA, &MaterialColours::EAConcreteColor},
    {fmt_CUB, &MaterialColours::UBConcreteColor},
    {fmt_CCH, &MaterialColours::CHConcreteColor},
    {fmt_CCHS, &MaterialColours::CHSConcreteColor},
    {fmt_CRHS, &MaterialColours::RHSConcreteColor},
    {fmt_CSHS, &MaterialColours::SHSConcreteColor},
    {fmt_CIT, &MaterialColours::ITConcreteColor},
    {fmt_CUA, &MaterialColours::UAConcreteColor},
    {fmt_CSP, &MaterialColours::SPConcreteColor},
    {fmt_CMSF, &MaterialColours::MSFConcreteColor},
    {fmt_CTFB, &MaterialColours::TFBConcreteColor},
    {fmt_CUDO, &MaterialColours::UDOConcreteColor},
    {fmt_NotDefConcrete, &MaterialColours::ConcreteColor},
    {fmt_RFS, &MaterialColours::RFSTimberColor},
    {fmt_GlueGap, &MaterialColours::GlueGapColor},
};

class SelectableFaceColour : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every colour field a value of its own, so that a kind read from the wrong field shows.
        MaterialColours& colours = settings->GetmaterialSystemData()->data();
        TColor next = 0x010203;
        for (const FaceColourCase& c : faceColourCases) {
            colours.*c.field = next;
            next += 0x000101;
        }
        object->Setcolor(ObjectColour);
        face->Setcolor(FaceColour);
    }

    TColor ColourOf(FaceMaterialTypeSet type)
    {
        face->SetfaceMaterialType(type);
        return object->GetFaceColor(*settings, face);
    }

    static constexpr TColor ObjectColour = 0x123456;
    static constexpr TColor FaceColour = 0x654321;
    std::unique_ptr<DorvSystemDataClass> settings = DorvCreate<DorvSystemDataClass>(nullptr);
    std::unique_ptr<DorvSelectableObjectClass> object = DorvCreate<DorvSelectableObjectClass>(nullptr);
    DorvFaceClass* face = object->CreateAndAddFace();
};

} // namespace

TEST_F(SelectableFaceColour, EveryMaterialKindTakesItsColourField)
{
    const MaterialColours& colours = settings->GetmaterialSystemData()->data();
    for (const FaceColourCase& c : faceColourCases) {
        EXPECT_EQ(ColourOf(c.type), colours.*c.field) << DorvEnumInfo<FaceMaterialTypeSet>::names[c.type];
    }
}

TEST_F(SelectableFaceColour, KindsWithoutAFieldTakeTheObjectsOrTheFacesColour)
{
    EXPECT_EQ(object->GetFaceColor(*settings, nullptr), ObjectColour);
    EXPECT_EQ(ColourOf(fmt_NotDef), ObjectColour);
    EXPECT_EQ(ColourOf(fmt_RestraintSupport), ObjectColour);
    EXPECT_EQ(ColourOf(fmt_UseFaceColor), FaceColour);
}

TEST_F(SelectableFaceColour, AKindOutsideTheTableTakesTheObjectsColour)
{
    // Only damaged data holds such a kind; it must not read past the table.
    EXPECT_EQ(ColourOf(static_cast<FaceMaterialTypeSet>(200)), ObjectColour);
}

// --- Label numbers

TEST(SelectableLabelNumbers, ComposedNumbersDecodeIntoKindOwnerAndItem)
{
    struct Case
    {
        int32_t kind, owner, item;
    };
    for (const Case c : {Case{0, 0, 0}, Case{3, 12, 5}, Case{2, 99, 999}, Case{1, 0, 7}}) {
        const int32_t n = c.item + c.owner * 1000 + c.kind * 100000;
        EXPECT_EQ(LabelNumberKind(n), c.kind) << n;
        EXPECT_EQ(LabelNumberOwner(n), c.owner) << n;
        EXPECT_EQ(LabelNumberItem(n), c.item) << n;
    }
    // 312005 = 5 + 12 x 1000 + 3 x 100000.
    EXPECT_EQ(LabelNumberKind(312005), 3);
    EXPECT_EQ(LabelNumberOwner(312005), 12);
    EXPECT_EQ(LabelNumberItem(312005), 5);
}

TEST(SelectableLabelNumbers, LabelNumberAddsTheKindInHundredThousands)
{
    const auto object = DorvCreate<CountingSelectable>(nullptr);
    object->Setnumber(7);
    EXPECT_EQ(object->GetlabelNumber(), 7);
    EXPECT_EQ(object->GetDisplayNumber(), 7);
    object->labelKind = 2;
    EXPECT_EQ(object->GetlabelNumber(), 200007);
}

// --- Holes

TEST(SelectableObject, AddHoleToFaceBridgesToAFullCircle)
{
    const auto object = DorvCreate<DorvSelectableObjectClass>(nullptr);
    DorvFaceClass& face = *object->CreateAndAddFace();
    DorvSelectableObjectClass::AddHoleToFace(face, 80, 50, 100, 50, 0, 360, 10);

    // Bridge, 0 to 360 every 10 degrees (37 points) and 360 again, the arc's start, the bridge again.
    ASSERT_EQ(face.GetnumberOfFacePoints(), 1 + 37 + 1 + 1 + 1);
    const DorvFacePointClass& bridge = *face.GetFacePoint(1);
    EXPECT_EQ(bridge.Getpoint(), (TPoint3D{80, 50, 0}));
    EXPECT_TRUE(bridge.Getdummy());
    EXPECT_FALSE(bridge.GetisHole());
    for (int i = 2; i <= 39; ++i) {
        const DorvFacePointClass& point = *face.GetFacePoint(i);
        EXPECT_TRUE(point.GetisHole()) << i;
        EXPECT_FALSE(point.Getdummy()) << i;
        // Every arc point lies on the circle of radius 10 about (100, 50).
        EXPECT_NEAR(std::hypot(point.GetX() - 100.0, point.GetY() - 50.0), 10, 1e-4) << i;
    }
    // 90 degrees is the tenth point of the arc: (100, 60).
    EXPECT_NEAR(face.GetFacePoint(11)->GetX(), 100, 1e-4);
    EXPECT_NEAR(face.GetFacePoint(11)->GetY(), 60, 1e-4);
    const DorvFacePointClass& arcStart = *face.GetFacePoint(40);
    EXPECT_NEAR(arcStart.GetX(), 110, 1e-4);
    EXPECT_NEAR(arcStart.GetY(), 50, 1e-4);
    EXPECT_TRUE(arcStart.Getdummy());
    const DorvFacePointClass& back = *face.GetFacePoint(41);
    EXPECT_EQ(back.Getpoint(), (TPoint3D{80, 50, 0}));
    EXPECT_FALSE(back.Getdummy());
}

TEST(SelectableObject, AddHoleToFaceStepsDownWhenTheStartLiesAbove)
{
    const auto object = DorvCreate<DorvSelectableObjectClass>(nullptr);
    DorvFaceClass& face = *object->CreateAndAddFace();
    DorvSelectableObjectClass::AddHoleToFace(face, 0, 0, 0, 0, 90, 45, 20);
    // 90, 80, 70, 60, 50 (not past 45), then 45 itself: six arc points.
    ASSERT_EQ(face.GetnumberOfFacePoints(), 1 + 6 + 1 + 1);
    EXPECT_NEAR(face.GetFacePoint(2)->GetY(), 20, 1e-4);
    // 20 (cos 45, sin 45) = (14.1421, 14.1421).
    EXPECT_NEAR(face.GetFacePoint(7)->GetX(), 14.1421, 1e-3);
    EXPECT_NEAR(face.GetFacePoint(7)->GetY(), 14.1421, 1e-3);
    // The arc's start (90 degrees) closes the hole: (0, 20).
    EXPECT_NEAR(face.GetFacePoint(8)->GetX(), 0, 1e-4);
    EXPECT_NEAR(face.GetFacePoint(8)->GetY(), 20, 1e-4);
}

// --- Snapshots

namespace {

void FillRecord(DorvSelectableObjectClass& object)
{
    object.SetupdateDrawingPoints(false);
    object.SetupdateFacePoints(true);
    object.SetupdateGLDisplayList(false);
    object.SetdrawTransparent(true);
    object.SetdrawTexture(true);
    object.SetverticalOffset(1.5);
    object.SethorizontalOffset(-2.25);
    object.SetLabelSelectedState(true);
    object.SetlabelHorizontalOffset(120);
    object.SetlabelVerticalOffset(-35);
    object.SetclickPoint({1.5f, -2, 3.25f});
}

void ExpectRecordAsFilled(const DorvSelectableObjectClass& copy)
{
    ExpectFlags(copy, {false, true, false});
    EXPECT_TRUE(copy.GetdrawTransparent());
    EXPECT_TRUE(copy.GetdrawTexture());
    EXPECT_EQ(copy.GetverticalOffset(), 1.5);
    EXPECT_EQ(copy.GethorizontalOffset(), -2.25);
    EXPECT_TRUE(copy.GetlabelSelected());
    EXPECT_EQ(copy.GetlabelHorizontalOffset(), 120);
    EXPECT_EQ(copy.GetlabelVerticalOffset(), -35);
    EXPECT_EQ(copy.GetclickPoint(), (TPoint3D{1.5f, -2, 3.25f}));
}

std::unique_ptr<DorvSelectableLabelClass> ChangedLabel(DorvObjectClass* owner)
{
    auto label = DorvCreate<DorvSelectableLabelClass>(owner);
    label->SethorizontalOffset(40);
    label->SetverticalOffset(-60);
    label->GetlabelFont()->Setsize(14);
    return label;
}

} // namespace

TEST(SelectableObjectSnapshot, RecordRoundTripsWithoutALabel)
{
    const auto object = DorvCreate<DorvSelectableObjectClass>(nullptr);
    FillRecord(*object);
    const QByteArray bytes = SnapshotOf(*object);
    // No label: the children end at once.
    EXPECT_EQ(Int32At(bytes, 4), 0);
    EXPECT_EQ(Int32At(bytes, SelectableRecordOffsetWithoutChildren), 56);
    EXPECT_EQ(bytes.size(), SelectableRecordOffsetWithoutChildren + 56);

    const auto copy = SnapshotRoundTrip(*object);
    ASSERT_TRUE(copy);
    ExpectRecordAsFilled(*copy);
    EXPECT_EQ(copy->GetselectableLabel(), nullptr);
}

TEST(SelectableObjectSnapshot, LabelAndItsFontComeBackUnderTheCopy)
{
    const auto object = DorvCreate<DorvSelectableObjectClass>(nullptr);
    FillRecord(*object);
    object->SetselectableLabel(ChangedLabel(object.get()));
    const auto copy = SnapshotRoundTrip(*object);
    ASSERT_TRUE(copy);
    ExpectRecordAsFilled(*copy);
    const DorvSelectableLabelClass* label = copy->GetselectableLabel();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->Getparent(), copy.get());
    EXPECT_EQ(label->GethorizontalOffset(), 40);
    EXPECT_EQ(label->GetverticalOffset(), -60);
    ASSERT_TRUE(label->GetlabelFont());
    EXPECT_EQ(label->GetlabelFont()->Getsize(), 14);
    EXPECT_EQ(label->GetlabelFont()->Getparent(), label);
}

TEST(SelectableObjectSnapshot, WrongRecordSizesAreRefusedWithTheClassName)
{
    const auto object = DorvCreate<DorvSelectableObjectClass>(nullptr);
    const QByteArray bare = SnapshotOf(*object);
    for (const int32_t size : {55, 57, 0}) {
        ExpectRecordSizeRefused(bare, SelectableRecordOffsetWithoutChildren, size,
                                QStringLiteral("DorvSelectableObjectClass"));
    }

    // The label's record is the last 12 bytes of its own snapshot, which follows the object's class ID.
    object->SetselectableLabel(ChangedLabel(object.get()));
    const qsizetype labelEnd = 4 + SnapshotOf(*object->GetselectableLabel()).size();
    const QByteArray withLabel = SnapshotOf(*object);
    ASSERT_EQ(Int32At(withLabel, labelEnd - 12), 12);
    for (const int32_t size : {11, 13}) {
        ExpectRecordSizeRefused(withLabel, labelEnd - 12, size, QStringLiteral("DorvSelectableLabelClass"));
    }
}

// --- Data files

TEST(SelectableObjectXml, ZeroOffsetsAndNoLabelWriteNothingOfTheirOwn)
{
    const auto object = DorvCreate<DorvSelectableObjectClass>(nullptr);
    EXPECT_TRUE(AttributeNames(*object).isEmpty());
    EXPECT_EQ(ElementNames(XmlOf(*object)), QStringList{"DorvSelectableObjectClass"});

    // An unchanged label is not written either.
    object->SetselectableLabel(DorvCreate<DorvSelectableLabelClass>(object.get()));
    EXPECT_EQ(ElementNames(XmlOf(*object)), QStringList{"DorvSelectableObjectClass"});
}

TEST(SelectableObjectXml, OffsetsAndAChangedLabelRoundTrip)
{
    const auto object = DorvCreate<DorvSelectableObjectClass>(nullptr);
    object->SetlabelHorizontalOffset(-7);
    object->SetlabelVerticalOffset(300);
    object->SetselectableLabel(ChangedLabel(object.get()));
    EXPECT_EQ(AttributeNames(*object), (QStringList{"LabelHorizontalOffset", "LabelVerticalOffset"}));
    const DorvXmlAttributes attributes = AttributesOf(*object);
    EXPECT_EQ(attributes.value(QStringLiteral("LabelHorizontalOffset")), QStringLiteral("-7"));
    EXPECT_EQ(attributes.value(QStringLiteral("LabelVerticalOffset")), QStringLiteral("300"));
    EXPECT_EQ(ElementNames(XmlOf(*object)),
              (QStringList{"DorvSelectableObjectClass", "DorvSelectableLabelClass", "DorvFontClass"}));

    const auto copy = XmlRoundTrip(*object);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetlabelHorizontalOffset(), -7);
    EXPECT_EQ(copy->GetlabelVerticalOffset(), 300);
    ExpectFlags(*copy, {true, true, true});
    const DorvSelectableLabelClass* label = copy->GetselectableLabel();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->Getparent(), copy.get());
    EXPECT_EQ(label->GethorizontalOffset(), 40);
    EXPECT_EQ(label->GetverticalOffset(), -60);
    EXPECT_EQ(label->GetlabelFont()->Getsize(), 14);
    EXPECT_EQ(label->GetlabelFont()->Getparent(), label);
}

TEST(SelectableObjectXml, AttributeNamesAreMatchedWithoutRegardToCase)
{
    const auto copy = ReadXml<DorvSelectableObjectClass>(XmlDocument(
        QStringLiteral("<DorvSelectableObjectClass labelhorizontaloffset=\"15\" LABELVERTICALOFFSET=\"-4\">"
                       "<DorvSelectableLabelClass horizontaloffset=\"9\" VERTICALOFFSET=\"-2\"/>"
                       "</DorvSelectableObjectClass>")));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetlabelHorizontalOffset(), 15);
    EXPECT_EQ(copy->GetlabelVerticalOffset(), -4);
    ASSERT_TRUE(copy->GetselectableLabel());
    EXPECT_EQ(copy->GetselectableLabel()->GethorizontalOffset(), 9);
    EXPECT_EQ(copy->GetselectableLabel()->GetverticalOffset(), -2);
}

TEST(SelectableObjectXml, ARestoredLabelReplacesTheCurrentOne)
{
    const auto object = DorvCreate<DorvSelectableObjectClass>(nullptr);
    object->SetselectableLabel(DorvCreate<DorvSelectableLabelClass>(object.get()));
    auto incoming = DorvCreate<DorvSelectableLabelClass>(object.get());
    incoming->SethorizontalOffset(5);
    DorvSelectableLabelClass* const raw = incoming.get();
    object->RestoreObject(std::move(incoming));
    EXPECT_EQ(object->GetselectableLabel(), raw);
    EXPECT_EQ(raw->GethorizontalOffset(), 5);

    // Anything else is not kept.
    object->RestoreObject(DorvCreate<DorvFontClass>(object.get()));
    EXPECT_EQ(object->GetselectableLabel(), raw);
}

// --- The label

TEST(SelectableLabel, DefaultsAreBlackWithItsOwnFont)
{
    const auto label = DorvCreate<DorvSelectableLabelClass>(nullptr);
    EXPECT_EQ(label->Getcolor(), 0);
    ASSERT_TRUE(label->GetlabelFont());
    EXPECT_EQ(label->GetlabelFont()->Getparent(), label.get());
    EXPECT_TRUE(label->GetcanEditLabelFont());
    EXPECT_EQ(label->GetLabelClickListIndex(), -1);
    EXPECT_FALSE(label->GethasChanged());
    EXPECT_TRUE(AttributeNames(*label).isEmpty());
    EXPECT_EQ(ElementNames(XmlOf(*label)), QStringList{"DorvSelectableLabelClass"});
}

TEST(SelectableLabel, HasChangedWhenColourFontOrAnOffsetDiffers)
{
    struct Case
    {
        const char* name;
        void (*change)(DorvSelectableLabelClass&);
    };
    const Case cases[] = {
        {"colour", [](DorvSelectableLabelClass& l) { l.Setcolor(0x0000FF); }},
        {"font size", [](DorvSelectableLabelClass& l) { l.GetlabelFont()->Setsize(12); }},
        {"font name",
         [](DorvSelectableLabelClass& l) { l.GetlabelFont()->Setname(QStringLiteral("Courier New")); }},
        {"horizontal offset", [](DorvSelectableLabelClass& l) { l.SethorizontalOffset(1); }},
        {"vertical offset", [](DorvSelectableLabelClass& l) { l.SetverticalOffset(-1); }},
    };
    for (const Case& c : cases) {
        const auto label = DorvCreate<DorvSelectableLabelClass>(nullptr);
        c.change(*label);
        EXPECT_TRUE(label->GethasChanged()) << c.name;
    }
}

TEST(SelectableLabel, OffsetsAreWrittenOnlyWhenNotZero)
{
    const auto label = DorvCreate<DorvSelectableLabelClass>(nullptr);
    label->SetverticalOffset(25);
    EXPECT_EQ(AttributeNames(*label), QStringList{"VerticalOffset"});
    EXPECT_TRUE(label->Getmodified());
    label->SethorizontalOffset(-3);
    EXPECT_EQ(AttributeNames(*label), (QStringList{"HorizontalOffset", "VerticalOffset"}));
}

TEST(SelectableLabel, AFontReadBackReplacesTheLabelFont)
{
    const auto label = DorvCreate<DorvSelectableLabelClass>(nullptr);
    label->GetlabelFont()->Setsize(20);
    const auto copy = XmlRoundTrip(*label);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetlabelFont()->Getsize(), 20);
    EXPECT_EQ(copy->GetlabelFont()->Getparent(), copy.get());

    const auto snapshot = SnapshotRoundTrip(*label);
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->GetlabelFont()->Getsize(), 20);
}

// --- Label placement on a plane

struct PlacementCase
{
    double angle;
    float anchorX;
    float anchorY;
    double textAngle;
};

class SelectableLabelPlacement : public ::testing::TestWithParam<PlacementCase>
{};

// Origin (100, 200), position 50 along the line, rise 10, offset (3, 4). Worked by hand: the anchor before
// turning is (150, 210) when raised, (150, 200) when not; its offset from the origin (50, 10) or (50, 0) is
// turned counter-clockwise by the angle, then the label offset is added.
TEST_P(SelectableLabelPlacement, AnchorIsRaisedOnlyForTextReadingAlongTheLine)
{
    const PlacementCase& c = GetParam();
    const TLabelPlaneAnchor placement = PlaceLabelOnPlane({100, 200}, c.angle, 50, 10, {3, 4});
    EXPECT_NEAR(placement.Anchor.X, c.anchorX, 1e-3);
    EXPECT_NEAR(placement.Anchor.Y, c.anchorY, 1e-3);
    EXPECT_DOUBLE_EQ(placement.TextAngle, c.textAngle);
}

INSTANTIATE_TEST_SUITE_P(
    Angles, SelectableLabelPlacement,
    ::testing::Values(
        // 0: raised, not turned: (150, 210) + (3, 4).
        PlacementCase{0, 153, 214, 0},
        // 90: raised; (50, 10) turned a quarter is (-10, 50): (90, 250) + (3, 4).
        PlacementCase{90, 93, 254, 90},
        // 180: not raised; (50, 0) turned half round is (-50, 0): (50, 200) + (3, 4); text 180 + 180.
        PlacementCase{180, 53, 204, 360},
        // 270: not raised; (50, 0) turned three quarters is (0, -50): (100, 150) + (3, 4); text 270 + 180.
        PlacementCase{270, 103, 154, 450},
        // 300: raised; (50, 10) turned by 300 (cos 0.5, sin -0.8660254): (50 x 0.5 + 10 x 0.8660254,
        // -50 x 0.8660254 + 10 x 0.5) = (33.660254, -38.30127): (133.660254, 161.69873) + (3, 4).
        PlacementCase{300, 136.660254f, 165.69873f, 300}),
    [](const ::testing::TestParamInfo<PlacementCase>& caseInfo) {
        return "Angle" + std::to_string(static_cast<int>(caseInfo.param.angle));
    });
