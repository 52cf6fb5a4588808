#pragma once

// A report-text fixture shared by the headless suite and the suite that draws glyphs.

#include "common/geometry/report_text.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <memory>
#include <vector>

namespace report_text_fixture {

struct RecordedText
{
    QString Text;
    float X;
    float Y;
    int PointSize;
};

class CADRecorder : public DorvCADTextTarget
{
public:
    void AddTargetText(QPainter& canvas, const QString& text, float x, float y, float /*angle*/) override
    {
        Texts.push_back({text, x, y, canvas.font().pointSize()});
    }
    void AddTargetLine(QPainter& /*canvas*/, TPointF p1, TPointF p2) override { Lines.push_back({p1, p2}); }

    std::vector<RecordedText> Texts;
    std::vector<std::pair<TPointF, TPointF>> Lines;
};

inline bool Headless()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr;
}

// A white 300 pixels-per-inch page with an 8-point Arial canvas: at this size and resolution the
// built-in widths apply unscaled (size / 8 x ppi / 300 = 1) and |font height| = 8 x 300 / 72 = 33.
class ReportTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClearAlignmentColumns();
        image_.setDotsPerMeterX(11811); // 300 pixels per inch
        image_.setDotsPerMeterY(11811);
        image_.fill(Qt::white);
        painter_ = std::make_unique<QPainter>(&image_);
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(8);
        painter_->setFont(font);
        painter_->setPen(QPen(Qt::black));
        text_ = DorvCreate<DorvDrawTextClass>(nullptr);
    }
    void TearDown() override
    {
        if (painter_->isActive())
            painter_->end();
    }

    int Width(const QString& text, int pointSize = 8)
    {
        const QFont saved = painter_->font();
        QFont font = saved;
        font.setPointSize(pointSize);
        painter_->setFont(font);
        const int width = CanvasTextWidth(*painter_, text);
        painter_->setFont(saved);
        return width;
    }
    int Height() { return CanvasTextHeight(*painter_, QStringLiteral("H")); }

    QImage image_{1200, 400, QImage::Format_RGB32};
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<DorvDrawTextClass> text_;
};

} // namespace report_text_fixture
