#include <gtest/gtest.h>

#include "../../support/model_round_trips.h"
#include "common/core/member_types.h"
#include "common/core/view_types.h"
#include "common/geometry/cutting_plane.h"
#include "common/geometry/plane_normal.h"

#include <optional>

namespace {

// Class ID, the terminator of the (empty) children, then the base record of 188 bytes.
constexpr qsizetype OwnRecordOffset = 4 + 4 + 188;

// A cutting plane that belongs to a span of a known length.
class SpanCuttingPlane : public DorvCuttingIPlaneClass
{
public:
    using DorvCuttingIPlaneClass::DorvCuttingIPlaneClass;
    double spanLength = 3000;

protected:
    std::optional<double> OwnerSpanLength() const override { return spanLength; }
};

void ExpectPoint(const TPoint3D& actual, const TPoint3D& expected, double tolerance = 1e-6)
{
    EXPECT_NEAR(actual.X, expected.X, tolerance);
    EXPECT_NEAR(actual.Y, expected.Y, tolerance);
    EXPECT_NEAR(actual.Z, expected.Z, tolerance);
}

} // namespace

// -------------------- Plane normal --------------------

TEST(PlaneNormal, StartsAlongXAndWritesNothingButItsElement)
{
    auto normal = DorvCreate<DorvPlaneNormalClass>(nullptr);
    EXPECT_EQ(normal->GetnormalPoint(), (TPoint3D{1, 0, 0}));
    EXPECT_EQ(normal->GetnormalType(), _vtX);
    EXPECT_FALSE(normal->GethasChanged());
    EXPECT_EQ(ElementNames(XmlOf(*normal)), QStringList{"DorvPlaneNormalClass"});
    EXPECT_TRUE(AttributeNames(*normal).isEmpty());
}

TEST(PlaneNormal, AxisTypesSetTheirVectorAndOtherTypesKeepIt)
{
    auto normal = DorvCreate<DorvPlaneNormalClass>(nullptr);
    normal->SetnormalType(_vtZ);
    EXPECT_EQ(normal->GetnormalPoint(), (TPoint3D{0, 0, 1}));
    EXPECT_TRUE(normal->Getmodified());
    EXPECT_TRUE(normal->GethasChanged());
    normal->SetnormalType(_vtY);
    EXPECT_EQ(normal->GetnormalPoint(), (TPoint3D{0, 1, 0}));
    // The vertical: elevation 90 (the spherical conversion of the system).
    EXPECT_NEAR(normal->GetnormalSpherical().A, 90, 1e-9);
    EXPECT_NEAR(normal->GetnormalSpherical().R, 1, 1e-9);
    normal->SetnormalType(_vtUserXYZ);
    EXPECT_EQ(normal->GetnormalPoint(), (TPoint3D{0, 1, 0}));
}

TEST(PlaneNormal, SettersKeepBothFormsAndIgnoreTinyChanges)
{
    auto normal = DorvCreate<DorvPlaneNormalClass>(nullptr);
    normal->SetnormalPoint({1, 0, 5e-7f});
    EXPECT_FALSE(normal->Getmodified()) << "within 1e-6 of the stored point";

    normal->SetnormalPoint({0, 2, 0});
    EXPECT_TRUE(normal->Getmodified());
    EXPECT_NEAR(normal->GetnormalSpherical().A, 90, 1e-9);
    EXPECT_NEAR(normal->GetnormalSpherical().R, 2, 1e-9);

    // Back through the angles: elevation 0, plan 0, length 3 lies along x.
    normal->SetnormalSpherical({0, 0, 3});
    ExpectPoint(normal->GetnormalPoint(), {3, 0, 0});
    normal->ReSetModified();
    normal->SetnormalSpherical({5e-7, 0, 3});
    EXPECT_FALSE(normal->Getmodified());
}

TEST(PlaneNormal, RotationFoldsTheElevation)
{
    EXPECT_DOUBLE_EQ(FoldedElevation(45), 45);
    EXPECT_DOUBLE_EQ(FoldedElevation(120), 60);
    EXPECT_DOUBLE_EQ(FoldedElevation(-120), -60);
    EXPECT_DOUBLE_EQ(FoldedElevation(-90), -90);
    auto normal = DorvCreate<DorvPlaneNormalClass>(nullptr);
    normal->SetnormalPoint({0, -1, 0});
    EXPECT_NEAR(normal->Getrotation().A, -90, 1e-9);
}

TEST(PlaneNormal, SnapshotAndDataFileKeepTheDirection)
{
    auto normal = DorvCreate<DorvPlaneNormalClass>(nullptr);
    normal->SetnormalPoint({0, 0.6f, 0.8f});
    normal->SetnormalType(_vtUserXYZ);

    const QByteArray bytes = SnapshotOf(*normal);
    ASSERT_EQ(bytes.size(), OwnRecordOffset + 48);
    EXPECT_EQ(Int32At(bytes, OwnRecordOffset), 48);
    const auto copy = SnapshotRoundTrip(*normal);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetnormalPoint(), normal->GetnormalPoint());
    EXPECT_EQ(copy->GetnormalType(), _vtUserXYZ);
    EXPECT_NEAR(copy->GetnormalSpherical().A, normal->GetnormalSpherical().A, 1e-12);

    const QString xml = XmlOf(*normal);
    EXPECT_EQ(ElementNames(xml), (QStringList{"DorvPlaneNormalClass", "NormalPoint", "NormalSpherical"}));
    EXPECT_TRUE(xml.contains(QStringLiteral("NormalType=\"_vtUserXYZ\"")));
    // X = 0 differs from 1 and is written; Y and Z are written as they are not near zero.
    EXPECT_TRUE(xml.contains(QStringLiteral("<NormalPoint X=\"0\" Y=\"0.6")));
    const auto read = XmlRoundTrip(*normal);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetnormalPoint(), normal->GetnormalPoint());
    EXPECT_EQ(read->GetnormalType(), _vtUserXYZ);
    EXPECT_NEAR(read->GetnormalSpherical().B, normal->GetnormalSpherical().B, 1e-9);
}

TEST(PlaneNormal, ARecordOfAnotherSizeIsRefusedWithTheClassName)
{
    auto normal = DorvCreate<DorvPlaneNormalClass>(nullptr);
    ExpectRecordSizeRefused(SnapshotOf(*normal), OwnRecordOffset, 40, QStringLiteral("DorvPlaneNormalClass"));
}

TEST(PlaneNormal, PastesThroughTheSetters)
{
    auto source = DorvCreate<DorvPlaneNormalClass>(nullptr);
    source->SetnormalType(_vtZ);
    auto target = DorvCreate<DorvPlaneNormalClass>(nullptr);
    source->PastePropertiesTo(*target, true);
    EXPECT_EQ(target->GetnormalPoint(), (TPoint3D{0, 0, 1}));
    EXPECT_EQ(target->GetnormalType(), _vtZ);
    EXPECT_TRUE(target->Getmodified());
}

// -------------------- Cutting plane --------------------

TEST(CuttingPlane, StartsCentredAtTheEndWithAnOwnedNormal)
{
    auto plane = DorvCreate<DorvCuttingPlaneClass>(nullptr);
    EXPECT_EQ(plane->GetoffsetDefinitionType(), ldt_Length);
    EXPECT_EQ(plane->GetVAlignement(), va_Center);
    EXPECT_EQ(plane->GetHAlignement(), ha_Center);
    EXPECT_EQ(plane->Getoffset(), 0);
    ASSERT_NE(plane->GetplaneNormal(), nullptr);
    EXPECT_EQ(plane->GetplaneNormal()->Getparent(), plane.get());
    EXPECT_FALSE(plane->GethasChanged());
    EXPECT_EQ(ElementNames(XmlOf(*plane)), QStringList{"DorvCuttingPlaneClass"});
}

TEST(CuttingPlane, OffsetIsTheLengthOrAShareOfTheSpan)
{
    auto plane = DorvCreate<SpanCuttingPlane>(nullptr);
    plane->Setlength(250);
    plane->Setratio(50);
    EXPECT_EQ(plane->Getoffset(), 250);
    plane->SetoffsetDefinitionType(ldt_Ratio);
    EXPECT_DOUBLE_EQ(plane->Getoffset(), 1500); // 3000 x 50 %

    auto alone = DorvCreate<DorvCuttingJPlaneClass>(nullptr);
    alone->Setratio(50);
    alone->SetoffsetDefinitionType(ldt_Ratio);
    EXPECT_EQ(alone->Getoffset(), 0) << "no span";
}

TEST(CuttingPlane, SettersMarkOnlyRealChanges)
{
    auto parent = DorvCreate<DorvObjectClass>(nullptr);
    auto plane = DorvCreate<DorvCuttingPlaneClass>(parent.get());
    parent->Setcalculated(true);
    plane->Setlength(5e-7);
    EXPECT_FALSE(plane->Getmodified());
    plane->SetVAlignement(va_Center);
    EXPECT_FALSE(plane->Getmodified());
    plane->SetVAlignement(va_Top);
    EXPECT_TRUE(plane->Getmodified());
    EXPECT_TRUE(parent->Getmodified());
    EXPECT_FALSE(parent->Getcalculated()) << "a new plane needs a new calculation";
    EXPECT_TRUE(plane->GethasChanged());
}

TEST(CuttingPlane, HasChangedFollowsEveryField)
{
    using Change = void (*)(DorvCuttingPlaneClass&);
    const Change changes[] = {
        [](DorvCuttingPlaneClass& p) { p.Setlength(1); },
        [](DorvCuttingPlaneClass& p) { p.Setratio(1); },
        [](DorvCuttingPlaneClass& p) { p.SetoffsetDefinitionType(ldt_Ratio); },
        [](DorvCuttingPlaneClass& p) { p.SetVAlignement(va_Bottom); },
        [](DorvCuttingPlaneClass& p) { p.SetHAlignement(ha_Left); },
        [](DorvCuttingPlaneClass& p) { p.GetplaneNormal()->SetnormalType(_vtZ); },
    };
    for (const Change change : changes) {
        auto plane = DorvCreate<DorvCuttingPlaneClass>(nullptr);
        change(*plane);
        EXPECT_TRUE(plane->GethasChanged());
    }
}

TEST(CuttingPlane, SnapshotAndDataFileKeepFieldsAndNormal)
{
    auto plane = DorvCreate<DorvCuttingJPlaneClass>(nullptr);
    plane->Setlength(120);
    plane->Setratio(25);
    plane->SetoffsetDefinitionType(ldt_Ratio);
    plane->SetVAlignement(va_Bottom);
    plane->SetHAlignement(ha_Right);
    plane->GetplaneNormal()->SetnormalType(_vtY);

    const auto copy = SnapshotRoundTrip(*plane);
    ASSERT_NE(copy, nullptr) << "restored as a J-end plane";
    EXPECT_EQ(copy->Getlength(), 120);
    EXPECT_EQ(copy->Getratio(), 25);
    EXPECT_EQ(copy->GetoffsetDefinitionType(), ldt_Ratio);
    EXPECT_EQ(copy->GetVAlignement(), va_Bottom);
    EXPECT_EQ(copy->GetHAlignement(), ha_Right);
    ASSERT_NE(copy->GetplaneNormal(), nullptr);
    EXPECT_EQ(copy->GetplaneNormal()->GetnormalType(), _vtY);
    EXPECT_EQ(copy->GetplaneNormal()->Getparent(), copy.get());

    const QString xml = XmlOf(*plane);
    EXPECT_EQ(AttributeNames(*plane),
              (QStringList{"Length", "Ratio", "VAlignement", "HAlignement", "OffsetDefinitionType"}));
    EXPECT_TRUE(xml.contains(QStringLiteral("VAlignement=\"va_Bottom\""))) << xml.toStdString();
    EXPECT_EQ(ElementNames(xml), (QStringList{"DorvCuttingJPlaneClass", "DorvPlaneNormalClass", "NormalPoint",
                                              "NormalSpherical"}));
    const auto read = XmlRoundTrip(*plane);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Getratio(), 25);
    EXPECT_EQ(read->GetHAlignement(), ha_Right);
    EXPECT_EQ(read->GetoffsetDefinitionType(), ldt_Ratio);
    EXPECT_EQ(read->GetplaneNormal()->GetnormalPoint(), (TPoint3D{0, 1, 0}));
}

TEST(CuttingPlane, ARecordOfAnotherSizeIsRefusedWithTheClassName)
{
    auto plane = DorvCreate<DorvCuttingIPlaneClass>(nullptr);
    const QByteArray bytes = SnapshotOf(*plane);
    // The plane normal's snapshot comes first among the children; ours is the last record.
    ExpectRecordSizeRefused(bytes, bytes.size() - 32, 24, QStringLiteral("DorvCuttingPlaneClass"));
}

TEST(CuttingPlane, PastesFieldsAndNormal)
{
    auto source = DorvCreate<DorvCuttingPlaneClass>(nullptr);
    source->Setlength(10);
    source->SetHAlignement(ha_Left);
    source->GetplaneNormal()->SetnormalPoint({0, 0, 2});
    auto target = DorvCreate<DorvCuttingPlaneClass>(nullptr);
    source->PastePropertiesTo(*target, true);
    EXPECT_EQ(target->Getlength(), 10);
    EXPECT_EQ(target->GetHAlignement(), ha_Left);
    EXPECT_EQ(target->GetplaneNormal()->GetnormalPoint(), (TPoint3D{0, 0, 2}));
    EXPECT_NE(target->GetplaneNormal(), source->GetplaneNormal());
}
