#include "common/geometry/cad_data.h"

#include "common/core/dorv_exception.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class CadDataTest : public ::testing::Test
{
protected:
    CadDataTest() : image_(100, 100, QImage::Format_ARGB32), canvas_(&image_)
    {
        data_->reverseY = true;
        data_->layer = data_->CreateLayer(QStringLiteral("Beam_report"));
        data_->CreateLineTypes();
    }

    std::unique_ptr<DorvCADDataClass> data_ = DorvCreate<DorvCADDataClass>(nullptr);
    QImage image_;
    QPainter canvas_;
};

TEST_F(CadDataTest, LineTypesFollowThePenStyle)
{
    const struct
    {
        Qt::PenStyle style;
        const char* lineType;
    } cases[] = {{Qt::SolidLine, "psSolid"},
                 {Qt::DashLine, "psDash"},
                 {Qt::DotLine, "psDot"},
                 {Qt::DashDotLine, "psDashDot"},
                 {Qt::DashDotDotLine, "psDashDotDot"},
                 {Qt::NoPen, ""},
                 {Qt::CustomDashLine, ""}};
    for (const auto& c : cases) {
        canvas_.setPen(QPen(Qt::black, 1, c.style));
        const TCadEntity* line = data_->AddLine(canvas_, {0, 0}, {10, 0});
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->LineType, QLatin1String(c.lineType)) << c.lineType;
    }
    const TCadLineType* dashDotDot = data_->CADImage().FindLineType(QStringLiteral("psDashDotDot"));
    ASSERT_NE(dashDotDot, nullptr);
    EXPECT_EQ(dashDotDot->Pattern, (std::vector<double>{25, -12.5, 4, -12.5, 4, -12.5}));
    EXPECT_TRUE(data_->CADImage().FindLineType(QStringLiteral("psSolid"))->Pattern.empty());
}

TEST_F(CadDataTest, EntitiesTakeLayerPenAndReversedY)
{
    canvas_.setPen(QPen(QColor(0, 128, 0), 3));
    const TCadEntity* rectangle = data_->AddRectangle(canvas_, {1, 2}, {5, 7});
    ASSERT_NE(rectangle, nullptr);
    EXPECT_EQ(rectangle->Layer, QStringLiteral("Beam_report"));
    EXPECT_EQ(rectangle->Color, QColor(0, 128, 0));
    EXPECT_DOUBLE_EQ(rectangle->Width, 3);
    EXPECT_TRUE(rectangle->Closed);
    EXPECT_EQ(rectangle->Points, (std::vector<TCadPoint>{{1, -2}, {5, -2}, {5, -7}, {1, -7}}));
    EXPECT_EQ(data_->CADImage().FindLayer(QStringLiteral("Beam_report"))->Color, QColor(255, 159, 127));
}

TEST_F(CadDataTest, TextTopLeftLandsOnThePixel)
{
    // Height 0.7 x 12 = 8.4; with y reversed the insertion point is (10, -20 - 8.4).
    const TCadEntity* text =
        data_->AddText(QStringLiteral("Arial"), 12, Qt::black, QStringLiteral("A"), 10, 20, 0);
    EXPECT_DOUBLE_EQ(text->Height, 8.4);
    EXPECT_FLOAT_EQ(static_cast<float>(text->Position.X), 10);
    EXPECT_NEAR(text->Position.Y, -28.4, 1e-6);
    data_->reverseY = false;
    text = data_->AddText(QStringLiteral("Arial"), -12, Qt::black, QStringLiteral("A"), 10, 20, 0);
    EXPECT_NEAR(text->Position.Y, 20, 1e-6);
    EXPECT_DOUBLE_EQ(text->Height, 8.4);
}

TEST_F(CadDataTest, FilledPolygonRefusesAHighIndexBeyondItsPoints)
{
    const TPointF points[] = {{0, 0}, {4, 0}, {4, 3}, {9, 9}};
    const TCadEntity* polygon = data_->AddFilledPolygon(canvas_, points, 2);
    ASSERT_NE(polygon, nullptr);
    EXPECT_EQ(polygon->Points.size(), 3u);
    EXPECT_EQ(data_->AddFilledPolygon(canvas_, points, 4), nullptr);
    EXPECT_EQ(data_->AddFilledPolygon(canvas_, points, -1), nullptr);
}

TEST_F(CadDataTest, BlockNamesCountFromOneAndEntitiesGoToTheCurrentBlock)
{
    data_->blockName = QStringLiteral("Beam_report");
    EXPECT_EQ(data_->GetNextBlockName(), QStringLiteral("Beam_report_Block_1"));
    EXPECT_EQ(data_->GetNextBlockName(), QStringLiteral("Beam_report_Block_2"));
    EXPECT_EQ(data_->GetNextBlockName(), QStringLiteral("Beam_report_Block_3"));
    EXPECT_EQ(data_->GetNextImportBlockName(), QStringLiteral("ImportBlock1"));

    TCadBlock& main = data_->CreateBlock(QStringLiteral("Main"));
    data_->block = data_->mainBlock = &main;
    data_->AddLine(canvas_, {0, 0}, {20, 0});
    data_->AddLine(canvas_, {0, 0}, {0, 10});
    EXPECT_EQ(main.Entities.size(), 2u);
    EXPECT_TRUE(data_->CADImage().ModelSpace().empty());

    data_->AddBlock(main);
    // The block spans 20 x 10 units: 40 x 5 pixels scale it by 2 in x and 0.5 in y; 0 means scale 1.
    const TCadEntity& scaled = data_->InsertBlock(main, 0, 0, 40, 5, 0);
    EXPECT_DOUBLE_EQ(scaled.ScaleX, 2);
    EXPECT_DOUBLE_EQ(scaled.ScaleY, 0.5);
    const TCadEntity& plain = data_->InsertBlock(main, 0, 0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(plain.ScaleX, 1);
    EXPECT_EQ(data_->CADImage().ModelSpace().size(), 2u);
}

TEST_F(CadDataTest, SavesTheExportAndRaisesWhenItCannot)
{
    QTemporaryDir folder;
    canvas_.setPen(QPen(Qt::black, 1, Qt::DashLine));
    data_->AddLine(canvas_, {0, 0}, {10, 10});
    ASSERT_TRUE(data_->SetFileNameInFolder(
        folder.path(), QStringLiteral("Beam B1") + DorvCADDataClass::GetExportFileExtension(cef_DXF)));
    data_->SaveToFile();
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("Beam B1.dxf"))));

    EXPECT_FALSE(data_->SetFileNameInFolder(folder.path(), QStringLiteral("../Beam.dxf")));
    data_->exportClass = cef_DWG;
    data_->fileName = folder.filePath(QStringLiteral("Beam.dwg"));
    EXPECT_THROW(data_->SaveToFile(), EFCreateError);
}

} // namespace
