#pragma once

// A paint surface drawing into a white QImage, for tests of drawing routines in world coordinates.
//
// The surface is 400 x 200 pixels without border, margins off (applyMargine with a zero userMargine), the
// world square (Left 0, Top 100, Right 100, Bottom 0), centred. Worked by hand: the height decides, so
// yscale = -200 / 100 = -2 and xscale = 2; the 400 pixels span 200 units centred on x = 50, so
// actualWorld.Left = -50, hShift = -Round(-50 x 2) = 100 and vShift = 200 - Round(-2 x 0) = 200.
// Zoom 1: world (x, y) lands on pixel (2x + 100, 200 - 2y).
// Zoom 2 about the centre, no shift: xscale = 4, yscale = -4, hShift = Round(100 x 2 - 400 x 2 / 2 + 200) =
// 0, vShift = Round(200 x 2 - 200 x 2 / 2 + 100) = 300. World (x, y) lands on pixel (4x, 300 - 4y); the
// centre (50, 50) stays on pixel (200, 100) and the picture shows x 0 .. 100, y 25 .. 75.

#include "common/geometry/paint_surface.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

class WorldDrawingTest : public ::testing::Test
{
protected:
    static constexpr int BoxWidth = 400;
    static constexpr int BoxHeight = 200;

    WorldDrawingTest() : image_(BoxWidth, BoxHeight, QImage::Format_RGB32)
    {
        // 96 pixels per inch: 96 / 0.0254 = 3779.5 dots per metre.
        image_.setDotsPerMeterX(3780);
        image_.setDotsPerMeterY(3780);
        image_.fill(Qt::white);
        box_.SetInitialSize(BoxWidth, BoxHeight);
        box_.applyMargine = true;
        box_.SetworldRect(TDorvRectF::Create(0, 100, 100, 0));
        canvas_ = std::make_unique<QPainter>(&image_);
        canvas_->setPen(QPen(Qt::black, 0));
        box_.SetCanvas(canvas_.get());
    }
    ~WorldDrawingTest() override { EndPainting(); }

    void SetZoom(double scale) { box_.Setzoom({scale, 0, 0}); }

    // A white picture with empty click lists, as at the start of a repaint.
    void StartAfresh()
    {
        EndPainting();
        image_.fill(Qt::white);
        BeginPainting();
        box_.ClickListClear();
    }
    // Ends the painting so that the image can be read; a later drawing needs BeginPainting.
    void EndPainting()
    {
        if (canvas_->isActive()) {
            canvas_->end();
        }
    }
    void BeginPainting()
    {
        if (canvas_->isActive()) {
            return;
        }
        canvas_->begin(&image_);
        canvas_->setPen(QPen(Qt::black, 0));
    }

    QRgb Pixel(int x, int y)
    {
        EndPainting();
        return image_.pixel(x, y);
    }
    bool IsWhite(int x, int y) { return Pixel(x, y) == qRgb(255, 255, 255); }
    bool IsInk(int x, int y) { return qGray(Pixel(x, y)) < 128; }
    // Ink on the pixel or one of its eight neighbours: where a rasterised curve may fall either side.
    bool InkNear(int x, int y)
    {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (IsInk(x + dx, y + dy)) {
                    return true;
                }
            }
        }
        return false;
    }
    int InkCount()
    {
        EndPainting();
        int count = 0;
        for (int y = 0; y < image_.height(); ++y) {
            for (int x = 0; x < image_.width(); ++x) {
                count += image_.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
            }
        }
        return count;
    }
    int32_t HitID(int32_t listIndex, int x, int y) const
    {
        const TClickHit hit = box_.p_ClickLists.HitTest(x, y);
        return hit.listIndex == listIndex ? box_.ClickedID(hit.listIndex, hit.clickThing) : 0;
    }

    QImage image_;
    DorvPaintSurface box_;
    std::unique_ptr<QPainter> canvas_;
};
