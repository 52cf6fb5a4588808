#include "common/geometry/cad_data.h"

#include "base/dorv_exception.h"
#include "common/geometry/report_text.h"
#include "platform/cad_import.h"

#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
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

// --- Files ---

void WriteFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A DXF file of code/value lines, each pair given as "code\nvalue".
QByteArray Dxf(const QList<QByteArray>& pairs)
{
    return pairs.join('\n') + '\n';
}

// Model space: a line. First paper layout (group 67 = 1): a rectangle (10, 20)-(50, 40), 40 x 20 units,
// a circle inside it and an insert of the file's block "Beam_Block_1" at (20, 25).
const QList<QByteArray> PaperFile{
    "0\nSECTION", "2\nBLOCKS", "0\nBLOCK",  "8\n0",       "2\nBeam_Block_1", "70\n0",           "10\n0",
    "20\n0",      "0\nLINE",   "8\n0",      "10\n0",      "20\n0",           "11\n5",           "21\n0",
    "0\nENDBLK",  "8\n0",      "0\nENDSEC", "0\nSECTION", "2\nENTITIES",     "0\nLINE",         "8\n0",
    "10\n0",      "20\n0",     "11\n500",   "21\n500",    "0\nLWPOLYLINE",   "8\nFrame",        "67\n1",
    "90\n4",      "70\n1",     "10\n10",    "20\n20",     "10\n50",          "20\n20",          "10\n50",
    "20\n40",     "10\n10",    "20\n40",    "0\nCIRCLE",  "8\nFrame",        "67\n1",           "10\n30",
    "20\n30",     "40\n5",     "0\nINSERT", "8\n0",       "67\n1",           "2\nBeam_Block_1", "10\n20",
    "20\n25",     "0\nENDSEC", "0\nEOF"};

class CadDataFileTest : public CadDataTest
{
protected:
    QString Path(const char* name) const { return folder_.filePath(QLatin1String(name)); }
    QTemporaryDir folder_;
};

TEST_F(CadDataFileTest, CADImageOnlyForExistingFilesOfTheFiveKinds)
{
    WriteFile(Path("plan.DXF"), Dxf(PaperFile));
    WriteFile(Path("plan.txt"), Dxf(PaperFile));
    EXPECT_EQ(DorvCADDataClass::CreateCADImageForFile(Path("missing.dxf")), nullptr);
    EXPECT_EQ(DorvCADDataClass::CreateCADImageForFile(Path("plan.txt")), nullptr);
    const auto image = DorvCADDataClass::CreateCADImageForFile(Path("plan.DXF"));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Drawing.LayoutCount(), 2);

    WriteFile(Path("plan.dwg"), "AC1032");
    EXPECT_THROW(DorvCADDataClass::CreateCADImageForFile(Path("plan.dwg")), EFOpenError);
    WriteFile(Path("cut.dxf"), Dxf(PaperFile.mid(0, 30)));
    EXPECT_THROW(DorvCADDataClass::CreateCADImageForFile(Path("cut.dxf")), EReadError);
}

TEST_F(CadDataFileTest, FirstNonEmptyLayoutBecomesCurrent)
{
    TCadDrawing drawing;
    drawing.AddLayout(QStringLiteral("Layout1"));
    drawing.AddLayout(QStringLiteral("Layout2")).Entities.emplace_back();
    DorvCADDataClass::SelectFirstNonEmptyLayout(drawing);
    EXPECT_EQ(drawing.CurrentLayout(), 2);
    drawing.ModelSpace().emplace_back();
    DorvCADDataClass::SelectFirstNonEmptyLayout(drawing);
    EXPECT_EQ(drawing.CurrentLayout(), 0);
}

TEST(CadPictureFit, KeepsTheAspectByTheLimitingSide)
{
    // A picture four times wider than high in a rectangle twice as wide as high is limited by the width:
    // given the rectangle's height it would be 400 wide and overflow the 200 of the rectangle.
    const struct
    {
        QRect rect;
        QSizeF picture;
        QRect fitted;
    } cases[] = {
        {{0, 0, 200, 100}, {100, 100}, {50, 0, 100, 100}}, // wide rectangle, square picture
        {{0, 0, 200, 100}, {400, 100}, {0, 25, 200, 50}},  // wide rectangle, wider picture
        {{0, 0, 100, 200}, {100, 100}, {0, 50, 100, 100}}, // tall rectangle, square picture
        {{0, 0, 100, 200}, {100, 400}, {25, 0, 50, 200}},  // tall rectangle, taller picture
        {{10, 20, 200, 100}, {2, 1}, {10, 20, 200, 100}},  // same aspect: the whole rectangle
        {{0, 0, 101, 50}, {1, 1}, {26, 0, 49, 50}},        // spare 51 px: 25.5 rounds to 26 each side
        {{0, 0, 200, 100}, {0, 0}, {}},                    // nothing to draw
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DorvCADDataClass::FitPictureIntoRect(c.rect, c.picture), c.fitted)
            << c.picture.width() << " x " << c.picture.height();
    }
}

TEST_F(CadDataFileTest, PaperLayoutImportsAsABlockFillingTheRectangle)
{
    WriteFile(Path("plan.dxf"), Dxf(PaperFile));
    TCadBlock& existing = data_->CreateBlock(QStringLiteral("Beam_Block_1"));
    data_->AddBlock(existing);

    data_->ImportCADFileAsBlocks(QRect(100, 200, 80, 60), Path("plan.dxf"));

    const TCadBlock* block = data_->CADImage().FindBlock(QStringLiteral("ImportBlock1"));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->Base, (TCadPoint{10, 20}));
    ASSERT_EQ(block->Entities.size(), 3u);
    // The file's block takes another name, as this drawing has one of its name, and its insert follows.
    EXPECT_EQ(block->Entities[2].BlockName, QStringLiteral("Beam_Block_1_1"));
    ASSERT_NE(data_->CADImage().FindBlock(QStringLiteral("Beam_Block_1_1")), nullptr);
    EXPECT_NE(data_->CADImage().FindLayer(QStringLiteral("Frame")), nullptr);

    ASSERT_EQ(data_->CADImage().ModelSpace().size(), 1u);
    const TCadEntity& insert = data_->CADImage().ModelSpace()[0];
    EXPECT_EQ(insert.BlockName, QStringLiteral("ImportBlock1"));
    // Rectangle left 100 and bottom 200 + 60, y reversed; 80 / 40 and 60 / 20 units.
    EXPECT_EQ(insert.Position, (TCadPoint{100, -260}));
    EXPECT_DOUBLE_EQ(insert.ScaleX, 2);
    EXPECT_DOUBLE_EQ(insert.ScaleY, 3);
    // The frame lands on the rectangle, y reversed.
    std::vector<TCadEntity> placed;
    data_->CADImage().ForEachFlattened([&placed](const TCadEntity& entity) { placed.push_back(entity); });
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0].Points, (std::vector<TCadPoint>{{100, -260}, {180, -260}, {180, -200}, {100, -200}}));
    EXPECT_EQ(data_->GetNextImportBlockName(), QStringLiteral("ImportBlock2"));
}

TEST_F(CadDataFileTest, AFileOfOneLayoutImportsNothing)
{
    WriteFile(Path("model.dxf"), Dxf({"0\nSECTION", "2\nENTITIES", "0\nLINE", "8\n0", "10\n0", "20\n0",
                                      "11\n5", "21\n5", "0\nENDSEC", "0\nEOF"}));
    data_->ImportCADFileAsBlocks(QRect(0, 0, 50, 50), Path("model.dxf"));
    data_->ImportCADFileAsBlocks(QRect(0, 0, 50, 50), Path("missing.dxf"));
    EXPECT_TRUE(data_->CADImage().ModelSpace().empty());
    EXPECT_TRUE(data_->CADImage().SectionBlocks().empty());
    EXPECT_EQ(data_->GetNextImportBlockName(), QStringLiteral("ImportBlock1"));
}

TEST_F(CadDataFileTest, ASideOfNoExtentIsNotScaled)
{
    // A paper layout of one horizontal line 40 units long has no height.
    WriteFile(Path("flat.dxf"), Dxf({"0\nSECTION", "2\nENTITIES", "0\nLINE", "8\n0", "67\n1", "10\n0",
                                     "20\n0", "11\n40", "21\n0", "0\nENDSEC", "0\nEOF"}));
    const struct
    {
        QRect rect;
        double scaleX;
        double scaleY;
    } cases[] = {
        {QRect(0, 0, 80, 30), 2, 1}, // no block height: y scale 1
        {QRect(0, 0, 0, 30), 1, 1},  // no rectangle width: x scale 1
    };
    for (const auto& c : cases) {
        data_->CADImage().ModelSpace().clear();
        data_->ImportCADFileAsBlocks(c.rect, Path("flat.dxf"));
        ASSERT_EQ(data_->CADImage().ModelSpace().size(), 1u);
        const TCadEntity& insert = data_->CADImage().ModelSpace()[0];
        EXPECT_DOUBLE_EQ(insert.ScaleX, c.scaleX);
        EXPECT_DOUBLE_EQ(insert.ScaleY, c.scaleY);
        EXPECT_TRUE(std::isfinite(insert.ScaleX) && std::isfinite(insert.ScaleY));
    }
}

TEST_F(CadDataFileTest, DrawnPictureInksOnlyItsFittedRectangle)
{
    // A filled square picture drawn into a 200 x 100 rectangle: 100 x 100 in the middle, (150, 20) to
    // (250, 120); a 2 x 1 picture fills a 100 x 200 rectangle's width: 100 x 50 from y = 95.
    WriteFile(Path("square.dxf"),
              Dxf({"0\nSECTION", "2\nENTITIES", "0\nSOLID", "8\n0", "62\n5", "10\n0", "20\n0", "11\n100",
                   "21\n0", "12\n0", "22\n100", "13\n100", "23\n100", "0\nENDSEC", "0\nEOF"}));
    WriteFile(Path("wide.dxf"),
              Dxf({"0\nSECTION", "2\nENTITIES", "0\nSOLID", "8\n0", "62\n5", "10\n0", "20\n0", "11\n200",
                   "21\n0", "12\n0", "22\n100", "13\n200", "23\n100", "0\nENDSEC", "0\nEOF"}));
    const struct
    {
        const char* file;
        QRect rect;
        QRect fitted;
    } cases[] = {
        {"square.dxf", QRect(100, 20, 200, 100), QRect(150, 20, 100, 100)},
        {"wide.dxf", QRect(100, 20, 100, 200), QRect(100, 95, 100, 50)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        QImage page(400, 300, QImage::Format_ARGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            DorvCADDataClass::DrawCADFileToCanvas(painter, c.rect, Path(c.file));
        }
        int outside = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                outside += page.pixel(x, y) != qRgb(255, 255, 255) && !c.fitted.contains(x, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(outside, 0);
        EXPECT_EQ(page.pixel(c.fitted.center()), qRgb(0, 0, 255));
        EXPECT_EQ(page.pixel(c.fitted.left() + 2, c.fitted.top() + 2), qRgb(0, 0, 255));
        EXPECT_EQ(page.pixel(c.fitted.right() - 2, c.fitted.bottom() - 2), qRgb(0, 0, 255));
    }
}

TEST_F(CadDataTest, ReportTextWritesIntoTheCADData)
{
    // A 20-pixel font gives texts 0.7 x 20 = 14 high; the top-left corner at the rectangle's (10, 30)
    // lands at (10, -30 - 14) with y reversed.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(20);
    canvas_.setFont(font);
    canvas_.setPen(QColor(0, 0, 128));
    auto text = DorvCreate<DorvDrawTextClass>(nullptr);
    ClearAlignmentColumns();
    TDorvRect rect = TDorvRect::Create(10, 30, 100, 120);
    DorvCADTextTarget* target = data_.get();
    text->DrawMarkedUpText(canvas_, rect, QStringLiteral("Beam B1"), target);

    ASSERT_EQ(data_->CADImage().ModelSpace().size(), 1u);
    const TCadEntity& written = data_->CADImage().ModelSpace()[0];
    EXPECT_EQ(written.Kind, cek_Text);
    EXPECT_EQ(written.Text, QStringLiteral("Beam B1"));
    EXPECT_DOUBLE_EQ(written.Height, 14);
    EXPECT_NEAR(written.Position.X, 10, 1e-6);
    EXPECT_NEAR(written.Position.Y, -44, 1e-6);
    EXPECT_EQ(written.Color, QColor(0, 0, 128));
    EXPECT_EQ(written.Layer, QStringLiteral("Beam_report"));

    target->AddTargetLine(canvas_, {0, 5}, {20, 5});
    ASSERT_EQ(data_->CADImage().ModelSpace().size(), 2u);
    EXPECT_EQ(data_->CADImage().ModelSpace()[1].Points, (std::vector<TCadPoint>{{0, -5}, {20, -5}}));
}

} // namespace
