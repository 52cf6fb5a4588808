// A selectable object's label drawn on a plane with real glyphs.
//
// Paint box: 400 x 400 pixels at 96 pixels per inch, no margins, world square (0, 400)-(400, 0), so one
// pixel is one world unit and world (x, y) lies on pixel (x, 400 - y). The label font is 12-point
// Liberation Sans (installed with the system).

#include <gtest/gtest.h>

#include "common/geometry/paint_surface.h"
#include "common/geometry/report_text.h"
#include "common/geometry/rotated_text.h"
#include "common/geometry/selectable_label.h"
#include "common/geometry/selectable_object.h"
#include "common/settings/settings_elements.h"
#include "common/settings/settings_record.h"

#include <QImage>
#include <QPainter>

#include <memory>

namespace {

constexpr int DotsPerMetre96 = 3780;
constexpr int Side = 400;
constexpr int32_t OwnerNumber = 17;
constexpr int32_t LabelList = 4;
const TPointF Origin{200, 200};
constexpr double Position = 40;

class PlacedOwner : public DorvSelectableObjectClass
{
public:
    using DorvSelectableObjectClass::DorvSelectableObjectClass;

    QString caption = QStringLiteral("B12");
    double angle = 0;

    QString GetlabelCaption() const override { return caption; }
    double GetlabelPosition() const override { return Position; }
    double GetLabelAngleOnPlane(const DorvDrawingPlaneClass* /*plane*/) const override { return angle; }
    TPointF GetLabelOriginOnPlane(const DorvDrawingPlaneClass* /*plane*/) const override { return Origin; }
};

class ListedLabel : public DorvSelectableLabelClass
{
public:
    using DorvSelectableLabelClass::DorvSelectableLabelClass;
    int32_t GetLabelClickListIndex() const override { return LabelList; }
};

// One picture: an image, its painter and the paint box drawing on it.
struct Picture
{
    Picture()
    {
        image.setDotsPerMeterX(DotsPerMetre96);
        image.setDotsPerMeterY(DotsPerMetre96);
        image.fill(Qt::white);
        painter = std::make_unique<QPainter>(&image);
        painter->setPen(QPen(Qt::black));
        box.SetInitialSize(Side, Side);
        box.applyMargine = true;
        box.SetworldRect(TDorvRectF::Create(0, Side, Side, 0));
        box.SetCanvas(painter.get());
    }
    ~Picture() { box.SetCanvas(nullptr); }

    QImage image{Side, Side, QImage::Format_RGB32};
    std::unique_ptr<QPainter> painter;
    DorvPaintSurface box;
};

class SelectableLabelDrawing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        owner->Setnumber(OwnerNumber);
        auto created = DorvCreate<ListedLabel>(owner.get());
        label = created.get();
        label->GetlabelFont()->Setname(QStringLiteral("Liberation Sans"));
        label->GetlabelFont()->Setsize(12);
        owner->SetselectableLabel(std::move(created));
    }

    // What DrawOnPlane must draw: the owner's caption through the rotated-label primitive at `anchor`
    // and `textAngle`, in the label font.
    QImage Expected(TPointF anchor, double textAngle, Picture& picture)
    {
        QFont font = picture.painter->font();
        label->GetlabelFont()->PasteDataTo(font);
        picture.painter->setFont(font);
        DrawRotatedLabel(picture.box, anchor, owner->caption.trimmed(), textAngle, 2, OwnerNumber, LabelList,
                         nullptr);
        return picture.image;
    }

    // The text height the label is raised by: "H" in the label font plus the pen width, in pixels, which
    // are world units here.
    double Rise(Picture& picture)
    {
        QFont font = picture.painter->font();
        label->GetlabelFont()->PasteDataTo(font);
        const QFont kept = picture.painter->font();
        picture.painter->setFont(font);
        const double rise =
            CanvasTextHeight(*picture.painter, QStringLiteral("H")) + picture.painter->pen().width();
        picture.painter->setFont(kept);
        return rise;
    }

    std::unique_ptr<DorvSystemDataClass> settings = DorvCreate<DorvSystemDataClass>(nullptr);
    std::unique_ptr<PlacedOwner> owner = DorvCreate<PlacedOwner>(nullptr);
    ListedLabel* label = nullptr;
};

struct AngleCase
{
    double angle;
    bool raised;
    double textAngle;
};

class SelectableLabelAngles : public SelectableLabelDrawing, public ::testing::WithParamInterface<AngleCase>
{};

} // namespace

// Text reading along the line (angle <= 90 or > 270) hangs one text height above it; text on a line
// pointing left is not raised and turned half round.
TEST_P(SelectableLabelAngles, DrawsTheCaptionAtTheTurnedAnchor)
{
    const AngleCase& c = GetParam();
    owner->angle = c.angle;
    label->SethorizontalOffset(5);
    label->SetverticalOffset(-3);

    Picture drawn;
    const QFont fontBefore = drawn.painter->font();
    label->DrawOnPlane(drawn.box, *settings, nullptr, nullptr);
    EXPECT_EQ(drawn.painter->font(), fontBefore) << "the canvas font is restored";
    EXPECT_EQ(drawn.painter->pen().color(), QColor(Qt::black)) << "the canvas pen is restored";

    Picture expected;
    const double rise = c.raised ? Rise(expected) : 0;
    const TLabelPlaneAnchor anchor = PlaceLabelOnPlane(Origin, c.angle, Position, rise, {5, -3});
    EXPECT_DOUBLE_EQ(anchor.TextAngle, c.textAngle);
    EXPECT_TRUE(drawn.image == Expected(anchor.Anchor, c.textAngle, expected))
        << "the label is not where the caption turned by " << c.textAngle << " belongs";

    // The label's box is registered in the label's click list with the owner's number.
    ASSERT_TRUE(drawn.box.p_ClickLists.ClickList(LabelList));
    ASSERT_EQ(drawn.box.p_ClickLists.ClickList(LabelList)->Count(), 1);
    EXPECT_EQ(drawn.box.ClickedID(LabelList, 1), OwnerNumber);
}

INSTANTIATE_TEST_SUITE_P(Angles, SelectableLabelAngles,
                         ::testing::Values(AngleCase{90, true, 90}, AngleCase{180, false, 360},
                                           AngleCase{270, false, 450}, AngleCase{300, true, 300}),
                         [](const ::testing::TestParamInfo<AngleCase>& caseInfo) {
                             return "Angle" + std::to_string(static_cast<int>(caseInfo.param.angle));
                         });

TEST_F(SelectableLabelDrawing, ABlankCaptionDrawsNothingAndRegistersNoClick)
{
    owner->caption = QStringLiteral("  \t ");
    Picture drawn;
    label->DrawOnPlane(drawn.box, *settings, nullptr, nullptr);
    Picture blank;
    EXPECT_TRUE(drawn.image == blank.image);
    EXPECT_EQ(drawn.box.p_ClickLists.ClickList(LabelList), nullptr);
}

TEST_F(SelectableLabelDrawing, ALabelWithoutASelectableOwnerDrawsNothing)
{
    const auto loose = DorvCreate<ListedLabel>(nullptr);
    Picture drawn;
    loose->DrawOnPlane(drawn.box, *settings, nullptr, nullptr);
    Picture blank;
    EXPECT_TRUE(drawn.image == blank.image);
    EXPECT_EQ(drawn.box.p_ClickLists.ClickList(LabelList), nullptr);
}

TEST_F(SelectableLabelDrawing, ASelectedLabelIsDrawnInTheSelectedColour)
{
    constexpr TColor Selected = 0x0000FF; // red
    settings->SetselectedColor(Selected);
    owner->SetSelectedState(true);
    Picture drawn;
    label->DrawOnPlane(drawn.box, *settings, nullptr, nullptr);
    bool red = false;
    for (int y = 0; y < Side && !red; ++y) {
        for (int x = 0; x < Side && !red; ++x) {
            const QColor pixel = drawn.image.pixelColor(x, y);
            red = pixel.red() > 200 && pixel.green() < 60 && pixel.blue() < 60;
        }
    }
    EXPECT_TRUE(red);
}
