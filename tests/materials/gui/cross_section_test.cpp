// The horizontal axis of a cross-section drawn with real glyphs: which label stands at its ends.
//
// Canvas: a white 400 x 300 image at 96 pixels per inch, 12-point Liberation Sans, black pen. The section
// is the square 10 .. 70 x 20 .. 80 (centre (40, 50)), which a quarter turn leaves where it is. Worked by
// hand: scale = min(400 / 60, 300 / 60) x 0.75 = 3.75; the axis end size is 0.05 x 60 = 3, its overhang
// 1.8 x 3 = 5.4, so the axis runs at y = 50 from x = 4.6 to 75.4, pixels 200 -+ 35.4 x 3.75 = 67.25 and
// 332.75 on row 150. Each label is centred on an end, its top 0.1 of the height of "H" below the axis.

#include "common/geometry/face.h"
#include "common/geometry/report_text.h"
#include "common/geometry/rotated_text.h"
#include "materials/cross_section.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <cmath>
#include <memory>

namespace {

class SquareSection : public DorvCommonMaterialDataClass
{
public:
    using DorvCommonMaterialDataClass::DorvCommonMaterialDataClass;

    bool CalculateDrawingFaces() override
    {
        DorvCommonMaterialDataClass::CalculateDrawingFaces();
        DorvFaceClass* face = CreateAndAddFace();
        for (const TPoint3D& point : {TPoint3D{10, 20, 0}, TPoint3D{70, 20, 0}, TPoint3D{70, 80, 0},
                                      TPoint3D{10, 80, 0}, TPoint3D{10, 20, 0}}) {
            face->CreateAndAddFacePoint(point);
        }
        return true;
    }
};

class AxisLabelTest : public ::testing::Test
{
protected:
    static constexpr double LeftEnd = 67.25;
    static constexpr double RightEnd = 332.75;
    static constexpr double AxisRow = 150;

    QImage Blank() const
    {
        QImage image(400, 300, QImage::Format_RGB32);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        image.fill(Qt::white);
        return image;
    }
    void Prepare(QPainter& canvas) const
    {
        canvas.setPen(QPen(Qt::black, 0));
        canvas.setFont(QFont(QStringLiteral("Liberation Sans"), 12));
    }

    // The section drawn with its axis, turned by `rotation`.
    QImage Section(double rotation) const
    {
        QImage image = Blank();
        QPainter canvas(&image);
        Prepare(canvas);
        auto section = DorvCreate<SquareSection>(nullptr);
        section->DrawCrossSection(&canvas, QRect(0, 0, 400, 300), nullptr, true, rotation);
        return image;
    }

    // `label` alone, where the section puts it at each axis end; the box each label covers.
    QImage Labels(const QString& label, QRect& leftBox, QRect& rightBox) const
    {
        QImage image = Blank();
        QPainter canvas(&image);
        Prepare(canvas);
        const double halfWidth = CanvasTextWidth(canvas, label) / 2.0;
        const int height = CanvasTextHeight(canvas, QStringLiteral("H"));
        const int top = static_cast<int>(std::lround(AxisRow + 0.1 * height));
        const int left = static_cast<int>(std::lround(LeftEnd - halfWidth));
        const int right = static_cast<int>(std::lround(RightEnd - halfWidth));
        DrawRotatedCanvasText(canvas, label, 0, left, top);
        DrawRotatedCanvasText(canvas, label, 0, right, top);
        // A little room either side for glyphs that reach past their advance; still clear of the section's
        // sides (pixels 87.5 and 312.5) and below the axis row.
        const int width = static_cast<int>(2 * halfWidth);
        leftBox = QRect(left - 3, top, width + 6, 2 * height);
        rightBox = QRect(right - 3, top, width + 6, 2 * height);
        return image;
    }
};

TEST_F(AxisLabelTest, QuarterTurnBackLabelsTheAxisY)
{
    struct Case
    {
        double rotation;
        const char* shown;
        const char* notShown;
    };
    const Case cases[] = {{-90, "Y", "X"}, {0, "X", "Y"}, {90, "X", "Y"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rotation " << c.rotation);
        const QImage drawn = Section(c.rotation);
        QRect leftBox;
        QRect rightBox;
        const QImage shown = Labels(QString::fromLatin1(c.shown), leftBox, rightBox);
        EXPECT_EQ(drawn.copy(leftBox), shown.copy(leftBox));
        EXPECT_EQ(drawn.copy(rightBox), shown.copy(rightBox));
        QRect otherLeft;
        QRect otherRight;
        const QImage other = Labels(QString::fromLatin1(c.notShown), otherLeft, otherRight);
        EXPECT_NE(drawn.copy(otherLeft), other.copy(otherLeft));
        // Ink at the axis ends themselves.
        EXPECT_LT(qGray(drawn.pixel(68, 150)), 128);
        EXPECT_LT(qGray(drawn.pixel(332, 150)), 128);
    }
}

} // namespace
