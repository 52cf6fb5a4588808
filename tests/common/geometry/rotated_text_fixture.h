#pragma once

// The canvas both rotated-text suites draw on: a white 400 x 400 image at 96 pixels per inch, a 12-point
// font of the given family, black pen; a 400 x 400 paint box without margins showing the world square
// (0, 400)-(400, 0), so world (x, y) lies on pixel (x, 400 - y).

#include "common/geometry/paint_surface.h"
#include "common/geometry/report_text.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>

#include <memory>

namespace rotated_text_fixture {

inline constexpr int DotsPerMetre96 = 3780;
inline constexpr int Side = 400;
inline const QString TwoH = QStringLiteral("HH");

class RotatedTextCanvas : public ::testing::Test
{
protected:
    explicit RotatedTextCanvas(QString fontFamily) : fontFamily_(std::move(fontFamily)) {}

    void SetUp() override
    {
        image_.setDotsPerMeterX(DotsPerMetre96);
        image_.setDotsPerMeterY(DotsPerMetre96);
        image_.fill(Qt::white);
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setPen(QPen(Qt::black));
        box_.SetInitialSize(Side, Side);
        box_.applyMargine = true;
        box_.SetworldRect(TDorvRectF::Create(0, Side, Side, 0));
        box_.SetCanvas(painter_.get());
        QFont font(fontFamily_);
        font.setPointSize(12);
        box_.SetFont(font);
        text_ = DorvCreate<DorvDrawTextClass>(nullptr);
    }
    void TearDown() override
    {
        box_.SetCanvas(nullptr);
        if (painter_->isActive())
            painter_->end();
    }

    QString fontFamily_;
    QImage image_{Side, Side, QImage::Format_RGB32};
    std::unique_ptr<QPainter> painter_;
    DorvPaintSurface box_;
    std::unique_ptr<DorvDrawTextClass> text_;
};

} // namespace rotated_text_fixture
