#include "platform/cad_import.h"

#include "base/dorv_exception.h"
#include "platform/cad_drawing.h"
#include "platform/cad_export.h"

#include <QFile>
#include <QTemporaryDir>

#include "support/cad_entities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace {

// One entity of each kind on two layers, a dashed line, a text beyond ASCII and a block inserted once.
struct TSampleDrawing
{
    TCadDrawing drawing;

    explicit TSampleDrawing(bool withInsert = true)
    {
        AddSampleSections(drawing);
        auto& model = drawing.ModelSpace();
        model.push_back(
            CadPolyline({{0, 0}, {100, 0}}, true, QStringLiteral("Beam_report"), QStringLiteral("psDash")));
        model.push_back(CadPolyline({{0, 0}, {50, 0}, {50, 30}, {0, 30}}, true, QStringLiteral("Second")));
        model.push_back(CadPolyline({{5, 5}, {25, 15}, {45, 5}}, false, QStringLiteral("Second")));
        TCadEntity fill;
        fill.Kind = cek_FilledPolygon;
        fill.Points = {{10, 10}, {20, 10}, {15, 18}};
        fill.Layer = QStringLiteral("Beam_report");
        fill.Color = QColor(255, 0, 0);
        fill.Closed = true;
        model.push_back(fill);
        TCadEntity circle;
        circle.Kind = cek_Circle;
        circle.Centre = {60, -20};
        circle.Radius = 5;
        circle.Layer = QStringLiteral("Second");
        model.push_back(circle);
        TCadEntity arc = circle;
        arc.Kind = cek_Arc;
        arc.StartAngle = 30;
        arc.EndAngle = 120;
        model.push_back(arc);
        model.push_back(CadText(QStringLiteral("M* = 12.5 kNm \u03C3 \u00B0"), {5, 40}, 8.4,
                                QStringLiteral("Beam_report"), QColor(0, 0, 255)));
        if (!withInsert) {
            return;
        }
        TCadBlock& block = drawing.CreateBlock(QStringLiteral("Section_Block_1"));
        block.Base = {1, 2};
        block.Entities.push_back(CadPolyline({{0, 0}, {10, 0}, {10, 10}}, false, QStringLiteral("Second")));
        drawing.AddBlockToSection(block);
        TCadEntity insert;
        insert.Kind = cek_Insert;
        insert.BlockName = block.Name;
        insert.Position = {70, 10};
        insert.ScaleX = 2;
        insert.ScaleY = 0.5;
        insert.Layer = QStringLiteral("Second");
        model.push_back(insert);
    }
};

void WriteFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A DXF file of code/value lines, each pair given as "code\nvalue".
QByteArray Dxf(const QList<QByteArray>& pairs)
{
    return pairs.join('\n') + '\n';
}

std::set<QString> LayerNames(const TCadDrawing& drawing)
{
    std::set<QString> names;
    for (const TCadLayer& layer : drawing.Layers()) {
        names.insert(layer.Name);
    }
    return names;
}

class CadImportTest : public ::testing::Test
{
protected:
    QString Path(const char* name) const { return folder_.filePath(QLatin1String(name)); }

    QTemporaryDir folder_;
};

TEST_F(CadImportTest, DxfExportReadsBackWithItsEntitiesLayersAndTexts)
{
    const TSampleDrawing sample;
    QString error;
    ASSERT_TRUE(ExportCadDrawing(sample.drawing, cef_DXF, Path("sample.dxf"), error)) << error.toStdString();

    TCadDrawing read;
    ReadCadDrawing(Path("sample.dxf"), read);

    const auto& written = sample.drawing.ModelSpace();
    const auto& back = read.ModelSpace();
    ASSERT_EQ(back.size(), written.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(back[i].Kind, written[i].Kind);
        EXPECT_EQ(back[i].Layer, written[i].Layer);
        EXPECT_EQ(back[i].LineType, written[i].LineType);
        EXPECT_EQ(back[i].Points, written[i].Points);
        EXPECT_EQ(back[i].Closed, written[i].Closed);
        EXPECT_EQ(back[i].Color, written[i].Color);
        EXPECT_EQ(back[i].Text, written[i].Text);
        EXPECT_DOUBLE_EQ(back[i].Height, written[i].Height);
        EXPECT_DOUBLE_EQ(back[i].Width, written[i].Width);
        EXPECT_EQ(back[i].Centre, written[i].Centre);
        EXPECT_DOUBLE_EQ(back[i].Radius, written[i].Radius);
        EXPECT_EQ(back[i].BlockName, written[i].BlockName);
        EXPECT_DOUBLE_EQ(back[i].ScaleX, written[i].ScaleX);
        EXPECT_DOUBLE_EQ(back[i].ScaleY, written[i].ScaleY);
    }
    EXPECT_EQ(back[5].StartAngle, 30);
    EXPECT_EQ(back[5].EndAngle, 120);
    EXPECT_EQ(back[6].Position, (TCadPoint{5, 40}));
    EXPECT_EQ(back[6].Style, QStringLiteral("Arial"));

    EXPECT_EQ(LayerNames(read), LayerNames(sample.drawing));
    ASSERT_EQ(read.LineTypes().size(), 1u);
    EXPECT_EQ(read.LineTypes()[0].Pattern, (std::vector<double>{25, -12.5}));
    ASSERT_NE(read.FindTextStyle(QStringLiteral("Arial")), nullptr);
    const TCadBlock* block = read.FindBlock(QStringLiteral("Section_Block_1"));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->Base, (TCadPoint{1, 2}));
    EXPECT_EQ(block->Entities.size(), 1u);
    // The writer's empty "*Model_Space" and "*Paper_Space" blocks are spaces, not blocks or layouts.
    EXPECT_EQ(read.SectionBlocks().size(), 1u);
    EXPECT_EQ(read.LayoutCount(), 1);
}

TEST_F(CadImportTest, PaperSpaceEntitiesGoToLayoutsAfterModelSpace)
{
    // Group 67 = 1 puts an entity of the entities section into paper space; a "*Paper_Space0" block
    // holds the next layout. Colour 1 is red; 420 gives a true colour.
    WriteFile(Path("layouts.dxf"),
              Dxf({"0\nSECTION", "2\nBLOCKS",  "0\nBLOCK",  "8\n0",       "2\n*Paper_Space0",
                   "70\n0",      "10\n0",      "20\n0",     "0\nLINE",    "8\n0",
                   "67\n1",      "10\n0",      "20\n0",     "11\n4",      "21\n4",
                   "0\nENDBLK",  "8\n0",       "0\nENDSEC", "0\nSECTION", "2\nENTITIES",
                   "0\nLINE",    "8\nWalls",   "62\n1",     "10\n0",      "20\n0",
                   "11\n10",     "21\n0",      "0\nCIRCLE", "8\n0",       "67\n1",
                   "62\n1",      "420\n65280", "10\n5",     "20\n5",      "40\n2",
                   "0\nTEXT",    "8\n0",       "67\n1",     "10\n1",      "20\n2",
                   "40\n3.5",    "1\nTitle",   "0\nENDSEC", "0\nEOF"}));
    TCadDrawing read;
    ReadCadDrawing(Path("layouts.dxf"), read);
    ASSERT_EQ(read.LayoutCount(), 3);
    ASSERT_EQ(read.ModelSpace().size(), 1u);
    EXPECT_EQ(read.ModelSpace()[0].Color, QColor(255, 0, 0));
    EXPECT_EQ(read.ModelSpace()[0].Layer, QStringLiteral("Walls"));
    // The block comes first in the file, so its layout is made first.
    EXPECT_EQ(read.Layout(1).Name, QStringLiteral("Layout2"));
    EXPECT_EQ(read.Layout(1).Entities.size(), 1u);
    EXPECT_EQ(read.Layout(2).Name, QStringLiteral("Layout1"));
    const auto& paper = read.Layout(2).Entities;
    ASSERT_EQ(paper.size(), 2u);
    EXPECT_EQ(paper[0].Color, QColor(0, 255, 0));
    EXPECT_EQ(paper[1].Text, QStringLiteral("Title"));
    EXPECT_DOUBLE_EQ(paper[1].Height, 3.5);
    EXPECT_TRUE(read.SectionBlocks().empty());
}

TEST_F(CadImportTest, MultiLineTextHatchAndSolidBecomeTextsAndFilledPolygons)
{
    // Attachment 1 hangs the first line from the insertion point (0, 20): baselines at 20 - 2 = 18 and
    // 18 - 2 x 5/3 = 14.667. A solid gives its corners 1, 2, 4, 3.
    WriteFile(Path("mixed.dxf"), Dxf({"0\nSECTION",
                                      "2\nENTITIES",
                                      "0\nMTEXT",
                                      "8\n0",
                                      "10\n0",
                                      "20\n20",
                                      "40\n2",
                                      "71\n1",
                                      "3\n{\\fArial;First",
                                      "1\n line}\\PSecond",
                                      "0\nSOLID",
                                      "8\n0",
                                      "10\n0",
                                      "20\n0",
                                      "11\n4",
                                      "21\n0",
                                      "12\n0",
                                      "22\n3",
                                      "13\n4",
                                      "23\n3",
                                      "0\nHATCH",
                                      "8\n0",
                                      "2\nSOLID",
                                      "70\n1",
                                      "91\n1",
                                      "92\n1",
                                      "93\n3",
                                      "72\n1",
                                      "10\n0",
                                      "20\n0",
                                      "11\n6",
                                      "21\n0",
                                      "72\n1",
                                      "10\n6",
                                      "20\n0",
                                      "11\n3",
                                      "21\n5",
                                      "72\n1",
                                      "10\n3",
                                      "20\n5",
                                      "11\n0",
                                      "21\n0",
                                      "0\nENDSEC",
                                      "0\nEOF"}));
    TCadDrawing read;
    ReadCadDrawing(Path("mixed.dxf"), read);
    const auto& model = read.ModelSpace();
    ASSERT_EQ(model.size(), 4u);
    EXPECT_EQ(model[0].Text, QStringLiteral("First line"));
    EXPECT_NEAR(model[0].Position.Y, 18, 1e-9);
    EXPECT_EQ(model[1].Text, QStringLiteral("Second"));
    EXPECT_NEAR(model[1].Position.Y, 18 - 10.0 / 3.0, 1e-9);
    EXPECT_EQ(model[2].Kind, cek_FilledPolygon);
    EXPECT_EQ(model[2].Points, (std::vector<TCadPoint>{{0, 0}, {4, 0}, {4, 3}, {0, 3}}));
    EXPECT_EQ(model[3].Kind, cek_FilledPolygon);
    EXPECT_EQ(model[3].Points, (std::vector<TCadPoint>{{0, 0}, {6, 0}, {3, 5}}));
}

TEST_F(CadImportTest, DamagedDxfRaisesAndLeavesTheDrawingUntouched)
{
    const TSampleDrawing sample;
    QString error;
    ASSERT_TRUE(ExportCadDrawing(sample.drawing, cef_DXF, Path("whole.dxf"), error));
    const QByteArray whole = ReadFile(Path("whole.dxf"));
    const QList<QByteArray> lines = whole.split('\n');
    const auto firstLines = [&lines](qsizetype count) { return lines.mid(0, count).join('\n') + '\n'; };

    const struct
    {
        const char* name;
        QByteArray text;
    } cases[] = {
        {"cut in half", firstLines(lines.size() / 2)},
        {"cut before its end mark", firstLines(lines.size() - 3)},
        {"empty", QByteArray()},
        {"a value where a code belongs", "0\nSECTION\n2\nENTITIES\nLINE\n0\n0\nEOF\n"},
        {"a vertex count beyond the file", Dxf({"0\nSECTION", "2\nENTITIES", "0\nLWPOLYLINE", "8\n0",
                                                "90\n900000000", "10\n1", "20\n2", "0\nENDSEC", "0\nEOF"})},
        {"binary", "AutoCAD Binary DXF\r\n\x1a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(Path("damaged.dxf"), c.text);
        TCadDrawing drawing;
        drawing.ModelSpace().push_back(CadPolyline({{1, 1}, {2, 2}}, false, QStringLiteral("0")));
        EXPECT_THROW(ReadCadDrawing(Path("damaged.dxf"), drawing), EReadError);
        ASSERT_EQ(drawing.ModelSpace().size(), 1u);
        EXPECT_EQ(drawing.ModelSpace()[0].Points, (std::vector<TCadPoint>{{1, 1}, {2, 2}}));
        EXPECT_EQ(drawing.LayoutCount(), 1);
    }
    // A file cut anywhere is refused, never half read.
    for (qsizetype count = 1; count < lines.size() - 2; count += 5) {
        WriteFile(Path("damaged.dxf"), firstLines(count));
        TCadDrawing drawing;
        EXPECT_THROW(ReadCadDrawing(Path("damaged.dxf"), drawing), EReadError) << count;
    }
}

TEST_F(CadImportTest, HpglExportComesBack)
{
    const TSampleDrawing sample;
    QString error;
    ASSERT_TRUE(ExportCadDrawing(sample.drawing, cef_HPGL2, Path("sample.plt"), error));
    TCadDrawing read;
    ReadCadDrawing(Path("sample.plt"), read);

    // HPGL/2 has no blocks: the export places the insert's entities, and coordinates count from the
    // drawing's lower-left corner in plotter units of a tenth of a drawing unit.
    std::vector<TCadEntity> written;
    sample.drawing.ForEachFlattened([&written](const TCadEntity& entity) { written.push_back(entity); });
    const TCadBox box = sample.drawing.Extents();
    const auto& back = read.ModelSpace();
    ASSERT_EQ(back.size(), written.size());
    constexpr double plotterStep = 0.1;
    const auto expectNear = [&](TCadPoint readPoint, TCadPoint wrote) {
        EXPECT_NEAR(readPoint.X, wrote.X - box.Left, plotterStep / 2);
        EXPECT_NEAR(readPoint.Y, wrote.Y - box.Bottom, plotterStep / 2);
    };
    for (std::size_t i = 0; i < written.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(back[i].Kind, written[i].Kind);
        EXPECT_EQ(back[i].Color, written[i].Color);
        EXPECT_NEAR(back[i].Width, written[i].Width, 1e-3);
        ASSERT_EQ(back[i].Points.size(), written[i].Points.size());
        EXPECT_EQ(back[i].Closed, written[i].Closed);
        for (std::size_t p = 0; p < written[i].Points.size(); ++p) {
            expectNear(back[i].Points[p], written[i].Points[p]);
        }
        EXPECT_EQ(back[i].Text, written[i].Text.contains(QChar(0x3C3))
                                    ? QStringLiteral("M* = 12.5 kNm ? \u00B0")
                                    : written[i].Text);
    }
    expectNear(back[4].Centre, written[4].Centre);
    EXPECT_NEAR(back[4].Radius, 5, plotterStep / 2);
    EXPECT_NEAR(back[5].Radius, 5, plotterStep);
    EXPECT_NEAR(back[5].StartAngle, 30, 1);
    EXPECT_NEAR(back[5].EndAngle, 120, 1);
    expectNear(back[6].Position, written[6].Position);
    EXPECT_NEAR(back[6].Height, 8.4, 0.01);
}

TEST_F(CadImportTest, HpglSkipsCommandsItDoesNotKnow)
{
    WriteFile(Path("other.plt"), "\x1b%-1BBP;IN;SP1;LT1;PU0,0;PD100,0 100,50;PU;VS20;CI40;PG;");
    TCadDrawing read;
    ReadCadDrawing(Path("other.plt"), read);
    ASSERT_EQ(read.ModelSpace().size(), 2u);
    EXPECT_EQ(read.ModelSpace()[0].Points, (std::vector<TCadPoint>{{0, 0}, {10, 0}, {10, 5}}));
    EXPECT_EQ(read.ModelSpace()[1].Kind, cek_Circle);
    EXPECT_DOUBLE_EQ(read.ModelSpace()[1].Radius, 4);
}

TEST_F(CadImportTest, KindsWithoutAReaderAreRefusedClearly)
{
    const struct
    {
        const char* file;
        const char* message;
    } cases[] = {
        {"plan.dwg", "DWG files cannot be read: no DWG reader is available."},
        {"plan.CGM", "CGM files cannot be read: no CGM reader is available."},
    };
    for (const auto& c : cases) {
        WriteFile(Path(c.file), "not empty");
        TCadDrawing drawing;
        try {
            ReadCadDrawing(Path(c.file), drawing);
            ADD_FAILURE() << c.file << " was read";
        } catch (const EFOpenError& e) {
            EXPECT_EQ(e.message(), QLatin1String(c.message));
        }
    }
}

TEST(CadFileKind, FollowsTheExtensionWithoutRegardToCase)
{
    const struct
    {
        const char* file;
        bool known;
        TCadFileKind kind;
    } cases[] = {
        {"a.dxf", true, cfk_DXF}, {"b.DWG", true, cfk_DWG}, {"c.Plt", true, cfk_HPGL2},
        {"d.cgm", true, cfk_CGM}, {"e.SVG", true, cfk_SVG}, {"f.pdf", false, cfk_DXF},
        {"dxf", false, cfk_DXF},
    };
    for (const auto& c : cases) {
        TCadFileKind kind = cfk_DXF;
        EXPECT_EQ(CadFileKindOf(QLatin1String(c.file), kind), c.known) << c.file;
        if (c.known) {
            EXPECT_EQ(kind, c.kind) << c.file;
        }
    }
}

TEST(CadDrawingLayouts, ModelSpaceFirstAndLayoutsEmptiedByTaking)
{
    TCadDrawing drawing;
    ASSERT_EQ(drawing.LayoutCount(), 1);
    drawing.ModelSpace().push_back(CadPolyline({{0, 0}, {1, 0}}, false, QStringLiteral("0")));
    TCadLayout& paper = drawing.AddLayout(QStringLiteral("Layout1"));
    paper.Entities.push_back(CadPolyline({{0, 0}, {0, 1}}, false, QStringLiteral("0")));
    EXPECT_EQ(&drawing.AddLayout(QStringLiteral("LAYOUT1")), &paper);
    ASSERT_EQ(drawing.LayoutCount(), 2);
    EXPECT_EQ(&drawing.Layout(0).Entities, &drawing.ModelSpace());

    const std::vector<TCadEntity> taken = drawing.TakeLayoutEntities(1);
    EXPECT_EQ(taken.size(), 1u);
    EXPECT_TRUE(drawing.Layout(1).Entities.empty());
    EXPECT_EQ(drawing.ModelSpace().size(), 1u);

    EXPECT_EQ(drawing.CurrentLayout(), 0);
    EXPECT_TRUE(drawing.SetCurrentLayout(1));
    EXPECT_FALSE(drawing.SetCurrentLayout(2));
    EXPECT_EQ(drawing.CurrentLayout(), 1);
    // Export and extents stay with model space.
    EXPECT_DOUBLE_EQ(drawing.Extents().Width(), 1);
}

} // namespace
