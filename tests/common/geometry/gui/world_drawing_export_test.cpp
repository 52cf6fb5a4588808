#include "common/geometry/cad_data.h"
#include "common/geometry/face.h"
#include "common/geometry/rotated_text.h"
#include "common/geometry/world_drawing_fixture.h"
#include "common/geometry/world_primitives.h"

#include "support/dxf_read_back.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <numbers>

namespace {

// One plan drawn through the drawing procedures into CAD data and saved in each export format; the DXF file
// is read back with dxflib's reader, which shares nothing with our writer.
class WorldDrawingExportTest : public WorldDrawingTest
{
protected:
    void DrawPlanInto(DorvCADDataClass& cad)
    {
        cad.reverseY = true;
        cad.CreateLineTypes();
        cad.CreateTextStyle(*canvas_);
        cad.layer = cad.CreateLayer(QStringLiteral("Plan"));
        DrawWorldLine(box_, &cad, 10, 30, 90, 30);
        auto square = DorvCreate<DorvFaceClass>(nullptr);
        for (const TPointF p : {TPointF{40, 40}, {60, 40}, {60, 60}, {40, 60}, {40, 40}}) {
            square->CreateAndAddFacePoint({p.X, p.Y, 0});
        }
        canvas_->setBrush(QBrush(Qt::red));
        DrawFilledFaceWithClick(box_, false, *square, 17, 1, &cad);
        DrawWorldCircle(box_, &cad, 30, 60, 5);
        cad.layer = cad.CreateLayer(QStringLiteral("Labels"));
        DrawRotatedLabel(box_, {50, 70}, QStringLiteral("Beam B1"), 0, lp_CentredOnPoint, 5, 3, &cad);
        DrawRotatedLabel(box_, {20, 40}, QStringLiteral("Span 1 = 4.2 m"), 90, lp_AfterPoint, 6, 3, &cad);
    }

    QString Export(TCadExportFormat format, const QString& name)
    {
        auto cad = DorvCreate<DorvCADDataClass>(nullptr);
        DrawPlanInto(*cad);
        cad->exportClass = format;
        cad->fileName = folder_.filePath(name);
        cad->SaveToFile();
        return cad->fileName;
    }

    QTemporaryDir folder_;
};

TEST_F(WorldDrawingExportTest, DxfReadsBackWithTheSameEntitiesLayersAndTexts)
{
    const QString path = Export(cef_DXF, QStringLiteral("plan.dxf"));
    TDxfReadBack read;
    DL_Dxf dxf;
    ASSERT_TRUE(dxf.in(QFile::encodeName(path).toStdString(), &read));
    // The line (a polyline), the filled square (a hatch), the circle and the two label texts.
    EXPECT_EQ(read.entityCounts["model"], 5);
    EXPECT_EQ(read.polylineFlags.size(), 1U);
    // The square face is closed by repeating its first point: five points, five boundary edges.
    EXPECT_EQ(read.hatchEdges, 5);
    EXPECT_TRUE(read.layers.count("Plan"));
    EXPECT_TRUE(read.layers.count("Labels"));
    EXPECT_EQ(read.entityLayers, (std::vector<std::string>{"Plan", "Plan", "Plan", "Labels", "Labels"}));
    EXPECT_EQ(read.texts, (std::vector<std::string>{"Beam B1", "Span 1 = 4.2 m"}));
    ASSERT_EQ(read.textData.size(), 2U);
    // dxflib hands text angles over in radians.
    EXPECT_DOUBLE_EQ(read.textData[0].angle, 0);
    EXPECT_NEAR(read.textData[1].angle, std::numbers::pi / 2, 1e-9);
}

TEST_F(WorldDrawingExportTest, SvgIsWellFormedAndHoldsTheTexts)
{
    QFile file(Export(cef_SVG, QStringLiteral("plan.svg")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QStringList texts;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::Characters && !xml.isWhitespace())
            texts << xml.text().toString().trimmed();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Beam B1")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Span 1 = 4.2 m")));
}

TEST_F(WorldDrawingExportTest, HpglIsOneCommandStreamWithTheLabels)
{
    QFile file(Export(cef_HPGL2, QStringLiteral("plan.plt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray plot = file.readAll();
    EXPECT_TRUE(plot.startsWith("IN;"));
    // A label is written with LB and ends at the label terminator (ETX).
    EXPECT_TRUE(plot.contains("LBBeam B1\x03"));
    EXPECT_TRUE(plot.contains("LBSpan 1 = 4.2 m\x03"));
    // The line and the square's polygon are each one pen-down stroke; the circle is one CI command.
    EXPECT_EQ(plot.count("PD"), 2);
    EXPECT_EQ(plot.count(";CI"), 1);
    EXPECT_EQ(plot.count("FP"), 1);
}

} // namespace
