#include <gtest/gtest.h>

#include "settings_test_support.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {

struct WidthSetterCase
{
    const char* description;
    std::function<void(DorvScheduleViewDataClass&, double)> set;
    std::function<double(const DorvScheduleViewDataClass&)> get;
    double given;
    double stored;
    bool marked;
};

} // namespace

TEST(ViewLayout, WidthSettersBoundTheWidthsAndIgnoreTinyChanges)
{
    using V = DorvScheduleViewDataClass;
    const auto first = [](V& v, double w) { v.SetfirstColWidth(w); };
    const auto getFirst = [](const V& v) { return v.GetfirstColWidth(); };
    const auto third = [](V& v, double w) { v.SetthirdColWidth(w); };
    const auto getThird = [](const V& v) { return v.GetthirdColWidth(); };
    const auto total = [](V& v, double w) { v.SettotalWidth(w); };
    const auto getTotal = [](const V& v) { return v.GettotalWidth(); };
    const auto fourth = [](V& v, double w) { v.SetfourtColWidth(w); };
    const auto getFourth = [](const V& v) { return v.GetfourtColWidth(); };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Starting from the member schedule defaults: first, third 0.1, total 0.9, fourth 0.3.
    const WidthSetterCase cases[] = {
        {"first below the minimum", first, getFirst, 0.01, 0.02, true},
        {"first within 1e-6", first, getFirst, 0.1 + 5e-7, 0.1, false},
        {"first just beyond 1e-6", first, getFirst, 0.1 + 2e-6, 0.1 + 2e-6, true},
        {"first not a number", first, getFirst, nan, 0.02, true},
        {"third as given", third, getThird, 0.33, 0.33, true},
        {"total above 1", total, getTotal, 1.5, 1.0, true},
        {"total not a number", total, getTotal, nan, 1.0, true},
        {"total small is kept", total, getTotal, 0.01, 0.01, true},
        {"fourth below its minimum", fourth, getFourth, 0.1, 0.2, true},
        {"fourth within 1e-6", fourth, getFourth, 0.3 - 1e-7, 0.3, false},
    };
    for (const WidthSetterCase& c : cases) {
        auto view = DorvCreate<V>(nullptr);
        c.set(*view, c.given);
        EXPECT_DOUBLE_EQ(c.get(*view), c.stored) << c.description;
        EXPECT_EQ(view->Getmodified(), c.marked) << c.description;
    }
}

TEST(ViewLayout, AMemberScheduleLayoutWithItsDefaultsWritesNothingOfItsOwn)
{
    auto view = DorvCreate<DorvScheduleViewDataClass>(nullptr);
    EXPECT_DOUBLE_EQ(view->GetsecondColWidth(), 0.1);
    // 1 - 0.1 - 0.1 - 0.1 - 0.3
    EXPECT_NEAR(view->GetfifthColWidth(), 0.4, 1e-12);
    EXPECT_TRUE(AttributeNames(*view).isEmpty());
    EXPECT_EQ(ElementNames(XmlOf(*view)), QStringList({"DorvScheduleViewDataClass"}));
    EXPECT_FALSE(view->GethasChanged());
}

TEST(ViewLayout, ScheduleAttributesAreWrittenWhenTheyDifferInTheirFixedOrder)
{
    struct Case
    {
        const char* description;
        std::function<void(DorvScheduleViewDataClass&)> change;
        QStringList expected;
        bool hasChanged;
    };
    const Case cases[] = {
        {"critical only", [](auto& v) { v.SetshowCriticalOnly(true); }, {"ShowCriticalOnly"}, false},
        {"weights hidden", [](auto& v) { v.SetshowWeights(false); }, {"ShowWeights"}, true},
        {"minimum weight", [](auto& v) { v.SetminimumWeightToShow(0); }, {"MinimumWeightToShow"}, false},
        {"second width", [](auto& v) { v.SetsecondColWidth(0.6); }, {"SecondColWidth"}, true},
        {"everything",
         [](auto& v) {
             v.SetminimumWeightToShow(5);
             v.SetshowCriticalOnly(true);
             v.SetfourtColWidth(0.25);
             v.SetshowEmbodiedEnergy(true);
             v.SetshowTreatmentCost(true);
             v.SetshowMaterialCost(true);
             v.SetshowWeights(false);
             v.SetshowRevisions(true);
             v.SetshowCrossSections(true);
             v.SetshowScheduleNote(true);
             v.SettotalWidth(0.8);
             v.SetthirdColWidth(0.2);
             v.SetsecondColWidth(0.2);
             v.SetfirstColWidth(0.2);
         },
         {"FirstColWidth", "SecondColWidth", "ThirdColWidth", "TotalWidth", "ShowScheduleNote",
          "ShowCrossSections", "ShowRevisions", "ShowWeights", "ShowMaterialCost", "ShowTreatmentCost",
          "ShowEmbodiedEnergy", "FourtColWidth", "ShowCriticalOnly", "MinimumWeightToShow"},
         true},
    };
    for (const Case& c : cases) {
        auto view = DorvCreate<DorvScheduleViewDataClass>(nullptr);
        c.change(*view);
        EXPECT_EQ(AttributeNames(*view), c.expected) << c.description;
        EXPECT_EQ(view->GethasChanged(), c.hasChanged) << c.description;
    }
}

TEST(ViewLayout, WidthsAndSwitchesReadBackAsWritten)
{
    auto view = DorvCreate<DorvScheduleViewDataCADClass>(nullptr);
    view->SetfirstColWidth(1.0 / 3.0);
    view->SetfourtColWidth(0.45);
    view->SetshowRevisions(true);
    view->SetshowWeights(false);
    view->SetminimumWeightToShow(40);
    const auto copy = XmlRoundTrip(*view);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->ClassName(), QStringLiteral("DorvScheduleViewDataCADClass"));
    EXPECT_NEAR(copy->GetfirstColWidth(), 1.0 / 3.0, 1e-14);
    EXPECT_DOUBLE_EQ(copy->GetfourtColWidth(), 0.45);
    EXPECT_DOUBLE_EQ(copy->GetsecondColWidth(), 0.1);
    EXPECT_TRUE(copy->GetshowRevisions());
    EXPECT_FALSE(copy->GetshowWeights());
    EXPECT_EQ(copy->GetminimumWeightToShow(), 40);
}

TEST(ViewLayout, WidthsReadFromAFileAreTakenAsTheyStand)
{
    const auto view = ReadXml<DorvViewDataClass>(
        QStringLiteral("<DorvViewDataClass FirstColWidth=\"0.01\" TotalWidth=\"1.5\"/>"));
    ASSERT_NE(view, nullptr);
    EXPECT_DOUBLE_EQ(view->GetfirstColWidth(), 0.01);
    EXPECT_DOUBLE_EQ(view->GettotalWidth(), 1.5);

    // Pasting goes through the target's setters, which bound them.
    auto target = DorvCreate<DorvViewDataClass>(nullptr);
    view->PastePropertiesTo(*target, true);
    EXPECT_DOUBLE_EQ(target->GetfirstColWidth(), 0.02);
    EXPECT_DOUBLE_EQ(target->GettotalWidth(), 1.0);
    EXPECT_TRUE(target->Getmodified());
}

TEST(ViewLayout, PensAreWrittenOnlyWhenChangedAndReadBackIntoTheFieldOfTheirClass)
{
    auto view = DorvCreate<DorvViewDataClass>(nullptr);
    view->GetoutsideLinePen()->Setwidth(3);
    view->GethorizontalLinePen()->Setstyle(psDot);
    EXPECT_TRUE(view->GethasChanged());
    EXPECT_EQ(ElementNames(XmlOf(*view)),
              QStringList({"DorvViewDataClass", "DorvHorizontalPenClass", "DorvOutsidePenClass"}));

    // The header pen first, the vertical pen last.
    const auto read =
        ReadXml<DorvViewDataClass>(QStringLiteral("<DorvViewDataClass>"
                                                  "<DorvHeaderPenClass Width=\"4\"/>"
                                                  "<DorvOutsidePenClass Width=\"3\"/>"
                                                  "<DorvHorizontalPenClass Width=\"1\" Style=\"psDot\"/>"
                                                  "<DorvPenClass Width=\"9\"/>"
                                                  "<DorvVerticalPenClass Width=\"2\"/>"
                                                  "</DorvViewDataClass>"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GethorizontalLinePen()->Getstyle(), psDot);
    EXPECT_EQ(read->GethorizontalLinePen()->Getwidth(), 1);
    EXPECT_EQ(read->GetverticalLinePen()->Getwidth(), 2);
    EXPECT_EQ(read->GetoutsideLinePen()->Getwidth(), 3);
    EXPECT_EQ(read->GetheaderLinePen()->Getwidth(), 4);
    EXPECT_EQ(read->GetheaderLinePen()->Getparent(), read.get());
}

TEST(ViewLayout, PastePassesSwitchesAndPens)
{
    auto source = DorvCreate<DorvScheduleViewDataClass>(nullptr);
    source->SetshowCriticalOnly(true);
    source->SetminimumWeightToShow(10);
    source->SetshowMaterialCost(true);
    source->GetverticalLinePen()->Setcolor(0xFF);
    auto target = DorvCreate<DorvScheduleViewDataClass>(nullptr);
    source->PastePropertiesTo(*target, true);
    EXPECT_TRUE(target->GetshowCriticalOnly());
    EXPECT_EQ(target->GetminimumWeightToShow(), 10);
    EXPECT_TRUE(target->GetshowMaterialCost());
    EXPECT_EQ(target->GetverticalLinePen()->Getcolor(), 0xFF);
    EXPECT_TRUE(target->Getmodified());

    auto unchanged = DorvCreate<DorvScheduleViewDataClass>(nullptr);
    DorvCreate<DorvScheduleViewDataClass>(nullptr)->PastePropertiesTo(*unchanged, true);
    EXPECT_FALSE(unchanged->Getmodified());
}

TEST(ViewLayout, ConnectionScheduleLayoutWritesItsSwitchesOnlyWhenSet)
{
    auto view = DorvCreate<TavioFixingScheduleViewDataClass>(nullptr);
    EXPECT_TRUE(AttributeNames(*view).isEmpty());
    EXPECT_FALSE(view->GethasChanged());
    view->SetshowPicture(true);
    view->SetfourtColWidth(0.5);
    EXPECT_TRUE(view->GethasChanged());
    EXPECT_EQ(AttributeNames(*view), QStringList({"ShowPicture", "FourtColWidth"}));
    const auto copy = XmlRoundTrip(*view);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->GetshowPicture());
    EXPECT_FALSE(copy->GetshowScheduleNote());
    EXPECT_DOUBLE_EQ(copy->GetfourtColWidth(), 0.5);
}
