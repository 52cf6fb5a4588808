#include <gtest/gtest.h>

#include "materials/timber_grade.h"
#include "materials/timber_size.h"
#include "support/model_round_trips.h"
#include "timber_test_material.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {

using Pairs = std::vector<std::pair<double, double>>;

// Depth and width of every size of the grade, in list order.
Pairs SizesOf(const TimberGradeClass& grade)
{
    Pairs sizes;
    for (int i = 1; i <= grade.GetnumberOfTimberSizes(); ++i) {
        sizes.emplace_back(grade.GetTimberSize(i)->Getdepth(), grade.GetTimberSize(i)->Getwidth());
    }
    return sizes;
}

TimberSizeClass* AddSize(TimberGradeClass& grade, double depth, double width)
{
    TimberSizeClass* size = grade.CreateAndAddTimberSize();
    size->Setname(TimberSizeClass::SizeName(depth, width));
    size->Setdepth(depth);
    size->Setwidth(width);
    return size;
}

} // namespace

TEST(TimberSize, CostAndEnergyPerMetreFromTheGrade)
{
    struct Case
    {
        const char* what;
        bool roundTimber;
        double depth;
        double width;
        bool applyUserCost;
        double userCost;
        double userEnergy;
        double cost;
        double energy;
    };
    // Grade: 1000 per m³, density 500 kg/m³, 2 MJ/kg. 90 x 35: 3150 mm² = 0.00315 m³ per metre, so
    // cost 0.00315 × 1000 = 3.15 and energy 2 × 0.00315 × 500 = 3.15. A pole of 200: π × 200² / 4 =
    // 31415.93 mm², cost 31.4159, energy 2 × 0.0314159 × 500 = 31.4159.
    const double pole = std::numbers::pi * 200 * 200 / 4 / 1000;
    const Case cases[] = {
        {"sawn 90 x 35", false, 90, 35, false, 0, 0, 3.15, 3.15},
        {"a pole of 200 whatever its width", true, 200, 35, false, 0, 0, pole, pole},
        {"a pole of 200, width 999", true, 200, 999, false, 0, 0, pole, pole},
        {"user values applied, cost 0", false, 90, 35, true, 0, 7, 0, 7},
        {"user values set but not applied", false, 90, 35, false, 12, 7, 3.15, 3.15},
    };
    for (const Case& c : cases) {
        const auto material = DorvCreate<TimberTestMaterial>(nullptr);
        material->roundTimber = c.roundTimber;
        TimberGradeClass* grade = material->AddGrade();
        grade->SetcostPer(1000);
        grade->Setdensity(500);
        grade->SetembodiedEnergy(2);
        TimberSizeClass* size = AddSize(*grade, c.depth, c.width);
        size->SetapplyUserCost(c.applyUserCost);
        size->SetuserCost(c.userCost);
        size->SetuserEnergy(c.userEnergy);
        EXPECT_NEAR(size->Getcost(), c.cost, 1e-9) << c.what;
        EXPECT_NEAR(size->Getenergy(), c.energy, 1e-9) << c.what;
    }
}

TEST(TimberSize, OutsideAMaterialCostsNothing)
{
    const auto grade = DorvCreate<TimberGradeClass>(nullptr);
    grade->SetcostPer(1000);
    grade->SetembodiedEnergy(2);
    const TimberSizeClass* size = AddSize(*grade, 90, 35);
    EXPECT_EQ(size->Getcost(), 0);
    EXPECT_EQ(size->Getenergy(), 0);
}

TEST(TimberSize, NameAndUserValueSetters)
{
    EXPECT_EQ(TimberSizeClass::SizeName(90, 35), QStringLiteral("90 x 35"));
    EXPECT_EQ(TimberSizeClass::SizeName(90.5, 35), QStringLiteral("90.5 x 35"));

    const auto grade = DorvCreate<TimberGradeClass>(nullptr);
    TimberSizeClass* size = AddSize(*grade, 90, 35);
    EXPECT_TRUE(grade->Getmodified());
    grade->ReSetModified();
    size->ReSetModified();
    grade->Setcalculated(true);
    size->SetuserCost(0.0000005);
    size->SetapplyUserCost(false);
    EXPECT_FALSE(size->Getmodified());
    EXPECT_TRUE(grade->Getcalculated());
    size->SetuserEnergy(4);
    EXPECT_TRUE(size->Getmodified());
    EXPECT_FALSE(grade->Getcalculated());
}

TEST(TimberSize, FilesWriteTheUserCostOnlyWhenApplied)
{
    const auto grade = DorvCreate<TimberGradeClass>(nullptr);
    TimberSizeClass* size = AddSize(*grade, 90, 35);
    size->SetuserCost(12);
    EXPECT_EQ(AttributeNames(*size), QStringList({"Name", "Depth", "Width"}));
    size->SetapplyUserCost(true);
    size->SetuserCost(0);
    size->SetuserEnergy(7);
    EXPECT_EQ(AttributeNames(*size), QStringList({"Name", "Depth", "Width", "ApplyUserCost", "UserEnergy"}));

    const auto read = ReadXml<TimberSizeClass>(
        QStringLiteral("<TimberSizeClass Name=\"140 x 45\" depth=\"140\" WIDTH=\"45\" applyusercost=\"-1\" "
                       "UserCost=\"8.5\" usereNERGY=\"3\"/>"));
    ASSERT_TRUE(read);
    const auto fromSnapshot = SnapshotRoundTrip(*read);
    for (const TimberSizeClass* copy : {read.get(), fromSnapshot.get()}) {
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->Getname(), QStringLiteral("140 x 45"));
        EXPECT_EQ(copy->Getdepth(), 140);
        EXPECT_EQ(copy->Getwidth(), 45);
        EXPECT_TRUE(copy->GetapplyUserCost());
        EXPECT_EQ(copy->Getcost(), 8.5);
        EXPECT_EQ(copy->Getenergy(), 3);
    }
}

TEST(TimberSize, GradeFindsAndRemovesItsSizes)
{
    const auto grade = DorvCreate<TimberGradeClass>(nullptr);
    EXPECT_EQ(grade->FindTimberSize(35, 90), nullptr);
    TimberSizeClass* first = AddSize(*grade, 90, 35);
    TimberSizeClass* second = AddSize(*grade, 35, 90);
    EXPECT_EQ(grade->FindTimberSize(35, 90), first);
    EXPECT_EQ(grade->FindTimberSize(90.0000005, 34.9999995), second);
    EXPECT_EQ(grade->FindTimberSize(35.00001, 90), nullptr);
    grade->ReSetModified();
    grade->RemoveTimberSize(first);
    EXPECT_TRUE(grade->Getmodified());
    EXPECT_EQ(grade->GetnumberOfTimberSizes(), 1);
    EXPECT_EQ(grade->GetTimberSize(1), second);
    EXPECT_EQ(grade->GetTimberSize(2), nullptr);
    grade->ClearTimberSizes();
    EXPECT_EQ(grade->GetnumberOfTimberSizes(), 0);
}

TEST(TimberSize, UpdatePairsDepthsWithTheirPreferredWidthsAndKeepsUserCosts)
{
    const auto material = DorvCreate<TimberTestMaterial>(nullptr);
    material->AddDimensions({90, 140}, {35, 45, 70});
    DorvDimensionsCollectionClass& dimensions = material->dimensions();
    dimensions.GetDepth(1)->AddPreferredWidth(dimensions.GetWidth(2));
    dimensions.GetDepth(1)->AddPreferredWidth(dimensions.GetWidth(1));
    TimberGradeClass* grade = material->AddGrade();
    // A size no pair gives any more, and one that still matches with a cost of the user's.
    AddSize(*grade, 240, 45);
    TimberSizeClass* kept = AddSize(*grade, 140, 70);
    kept->SetapplyUserCost(true);
    kept->SetuserCost(99);

    grade->UpdateTimberSizes();
    EXPECT_EQ(SizesOf(*grade), (Pairs{{90, 35}, {90, 45}, {140, 35}, {140, 45}, {140, 70}}));
    EXPECT_EQ(grade->GetTimberSize(2)->Getname(), QStringLiteral("90 x 45"));
    EXPECT_EQ(grade->FindTimberSize(70, 140), kept);
    EXPECT_EQ(kept->Getcost(), 99);

    // Sorted by the grade's own order: by width, then depth.
    grade->SetsortingIndex(1);
    dimensions.RemoveWidth(dimensions.GetWidth(1));
    grade->UpdateTimberSizes();
    EXPECT_EQ(SizesOf(*grade), (Pairs{{90, 45}, {140, 45}, {140, 70}}));
    EXPECT_EQ(grade->GetsortingIndex(), 1);
}

TEST(TimberSize, SortingOrders)
{
    struct Case
    {
        int32_t order;
        Pairs sorted;
    };
    const Pairs added{{140, 35}, {90, 45}, {90, 35}, {140, 45}};
    const Case cases[] = {
        {0, {{90, 35}, {90, 45}, {140, 35}, {140, 45}}},
        {1, {{90, 35}, {140, 35}, {90, 45}, {140, 45}}},
        {2, added},
        {-1, added},
    };
    for (const Case& c : cases) {
        const auto grade = DorvCreate<TimberGradeClass>(nullptr);
        for (const auto& [depth, width] : added) {
            AddSize(*grade, depth, width);
        }
        grade->SortTimberSizes(c.order);
        EXPECT_EQ(grade->GetsortingIndex(), c.order);
        EXPECT_EQ(SizesOf(*grade), c.sorted) << c.order;
    }
}

TEST(TimberSize, AGradeOutsideAMaterialLosesItsSizes)
{
    const auto grade = DorvCreate<TimberGradeClass>(nullptr);
    AddSize(*grade, 90, 35);
    grade->UpdateTimberSizes();
    EXPECT_EQ(grade->GetnumberOfTimberSizes(), 0);
}

TEST(TimberSize, OnlyAPreferredGradeWritesItsSizes)
{
    const auto grade = DorvCreate<TimberGradeClass>(nullptr);
    grade->SetuseInGrade(true);
    AddSize(*grade, 90, 35)->SetuserCost(5);
    AddSize(*grade, 90, 45);
    grade->GetchiCase1()->SetFb(0.5);
    const QString xml = XmlOf(*grade);
    QStringList expected{"TimberGradeClass", "TimberSizeClass", "TimberSizeClass"};
    for (int i = 0; i < 6; ++i) {
        expected << "GradePropertiesClass";
    }
    EXPECT_EQ(ElementNames(xml), expected);
    const auto read = ReadXml<TimberGradeClass>(xml);
    ASSERT_TRUE(read);
    EXPECT_EQ(SizesOf(*read), (Pairs{{90, 35}, {90, 45}}));
    EXPECT_EQ(read->GetchiCase1()->GetFb(), 0.5);
    EXPECT_EQ(SizesOf(*SnapshotRoundTrip(*grade)), SizesOf(*grade));

    grade->Setpreference(false);
    EXPECT_FALSE(XmlOf(*grade).contains(QStringLiteral("TimberSizeClass")));
    // A snapshot is the grade as it stands, sizes and all.
    EXPECT_EQ(SnapshotRoundTrip(*grade)->GetnumberOfTimberSizes(), 2);
}

TEST(TimberSize, DamagedRecordNamesItsClass)
{
    const auto size = DorvCreate<TimberSizeClass>(nullptr);
    const QByteArray bytes = SnapshotOf(*size);
    ExpectRecordSizeRefused(bytes, bytes.size() - TimberSizeSaveDataType::Fields().RecordSize(), 12,
                            QStringLiteral("TimberSizeClass"));
}
