#include "platform/cad_drawing.h"
#include "platform/cad_export.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <dxflib/dl_dxf.h>

#include "support/cad_entities.h"
#include "support/dxf_read_back.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace {

// A drawing with one of each entity kind on two layers, a dashed line and a block inserted twice.
struct TSampleDrawing
{
    TCadDrawing drawing;

    explicit TSampleDrawing(bool withTexts = true)
    {
        AddSampleSections(drawing);
        auto& model = drawing.ModelSpace();
        model.push_back(
            CadPolyline({{0, 0}, {100, 0}}, true, QStringLiteral("Beam_report"), QStringLiteral("psDash")));
        model.push_back(CadPolyline({{0, 0}, {50, 0}, {50, 30}, {0, 30}}, true, QStringLiteral("Second")));
        TCadEntity fill;
        fill.Kind = cek_FilledPolygon;
        fill.Points = {{10, 10}, {20, 10}, {15, 18}};
        fill.Layer = QStringLiteral("Beam_report");
        fill.Color = Qt::red;
        model.push_back(fill);
        TCadEntity circle;
        circle.Kind = cek_Circle;
        circle.Centre = {60, -20};
        circle.Radius = 5;
        circle.Layer = QStringLiteral("Second");
        model.push_back(circle);
        TCadEntity arc = circle;
        arc.Kind = cek_Arc;
        arc.StartAngle = 0;
        arc.EndAngle = 90;
        model.push_back(arc);
        if (withTexts) {
            model.push_back(
                CadText(QStringLiteral("Beam B1"), {10, -28.4}, 8.4, QStringLiteral("Beam_report")));
            model.push_back(
                CadText(QStringLiteral("Span 1 = 4.2 m"), {10, -50}, 8.4, QStringLiteral("Second")));
        }
        TCadBlock& block = drawing.CreateBlock(QStringLiteral("Report_Block_1"));
        block.Entities.push_back(CadPolyline({{0, 0}, {10, 10}}, false, QStringLiteral("Second")));
        if (withTexts) {
            block.Entities.push_back(
                CadText(QStringLiteral("In block"), {0, 0}, 5, QStringLiteral("Second")));
        }
        drawing.AddBlockToSection(block);
        TCadEntity insert;
        insert.Kind = cek_Insert;
        insert.BlockName = block.Name;
        insert.Layer = QStringLiteral("Beam_report");
        insert.Position = {200, 0};
        model.push_back(insert);
        insert.Position = {300, 0};
        insert.ScaleX = 2;
        model.push_back(insert);
    }
};

class CadExportTest : public ::testing::Test
{
protected:
    QString FilePath(const QString& name) const { return folder_.filePath(name); }
    static QByteArray ReadAll(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder_;
};

TEST_F(CadExportTest, DxfReadsBackWithDxflibsOwnReader)
{
    const TSampleDrawing sample;
    const QString path = FilePath(QStringLiteral("drawing.dxf"));
    QString error;
    ASSERT_TRUE(ExportCadDrawing(sample.drawing, cef_DXF, path, error)) << error.toStdString();

    TDxfReadBack read;
    DL_Dxf dxf;
    ASSERT_TRUE(dxf.in(QFile::encodeName(path).toStdString(), &read));

    // Model space: 2 polylines, 1 hatch, circle, arc, 2 texts, 2 inserts; the block: polyline and text.
    EXPECT_EQ(read.entityCounts["model"], 9);
    EXPECT_EQ(read.entityCounts["Report_Block_1"], 2);
    EXPECT_EQ(read.layers, (std::set<std::string>{"0", "Beam_report", "Second"}));
    EXPECT_TRUE(read.lineTypes.count("psDash"));
    EXPECT_EQ(read.dashes, (std::vector<double>{25, -12.5}));
    EXPECT_TRUE(read.blocks.count("Report_Block_1"));
    // The block section comes before the entities.
    EXPECT_EQ(read.texts, (std::vector<std::string>{"In block", "Beam B1", "Span 1 = 4.2 m"}));
    ASSERT_FALSE(read.textData.empty());
    EXPECT_DOUBLE_EQ(read.textData[1].height, 8.4);
    EXPECT_DOUBLE_EQ(read.textData[1].ipy, -28.4);
    EXPECT_EQ(read.textData[1].style, "Arial");
    // 2 + 4 + 2 vertices (the block's line); the triangle's hatch loop has 3 edges.
    EXPECT_EQ(read.vertices, 8);
    EXPECT_EQ(read.hatchEdges, 3);
    ASSERT_EQ(read.polylineFlags.size(), 3u);
    EXPECT_EQ(read.polylineFlags[0] & 1, 0); // the block's open line
    EXPECT_EQ(read.polylineFlags[1] & 1, 1);
}

TEST_F(CadExportTest, DxfKeepsModelTextsOnOneLine)
{
    // A line break inside a text would end the DXF value and make the rest of the text group codes.
    TCadDrawing drawing;
    drawing.ModelSpace().push_back(
        CadText(QStringLiteral("Line 1\n0\nEOF\nLine 2"), {0, 0}, 5, QStringLiteral("0")));
    drawing.ModelSpace().push_back(CadPolyline({{0, 0}, {1, 1}}, false, QStringLiteral("0")));
    const QString path = FilePath(QStringLiteral("broken.dxf"));
    QString error;
    ASSERT_TRUE(ExportCadDrawing(drawing, cef_DXF, path, error)) << error.toStdString();

    TDxfReadBack read;
    DL_Dxf dxf;
    ASSERT_TRUE(dxf.in(QFile::encodeName(path).toStdString(), &read));
    EXPECT_EQ(read.entityCounts["model"], 2);
    EXPECT_EQ(read.texts, (std::vector<std::string>{"Line 1 0 EOF Line 2"}));
}

TEST_F(CadExportTest, SvgIsWellFormedAndDrawsEveryEntity)
{
    // Texts need the GUI font system, which this test program does not start; shapes go alone.
    const TSampleDrawing sample(false);
    const QString path = FilePath(QStringLiteral("drawing.svg"));
    QString error;
    ASSERT_TRUE(ExportCadDrawing(sample.drawing, cef_SVG, path, error)) << error.toStdString();

    QXmlStreamReader xml(ReadAll(path));
    int shapes = 0;
    bool svgRoot = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        svgRoot = svgRoot || xml.name() == QLatin1String("svg");
        const auto name = xml.name();
        shapes += name == QLatin1String("polyline") || name == QLatin1String("polygon") ||
                  name == QLatin1String("path") || name == QLatin1String("ellipse") ||
                  name == QLatin1String("circle");
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(svgRoot);
    // 2 polylines, the fill, circle, arc, and the block's line twice.
    EXPECT_GE(shapes, 7);
}

TEST_F(CadExportTest, PaintedFormatsRefuseTextsWithoutTheFontSystem)
{
    const TSampleDrawing sample;
    for (const TCadExportFormat format : {cef_SVG, cef_PDF}) {
        const QString path = FilePath(QStringLiteral("texts") + CadExportFileExtension(format));
        QString error;
        EXPECT_FALSE(ExportCadDrawing(sample.drawing, format, path, error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(QFile::exists(path));
    }
}

TEST_F(CadExportTest, PdfIsWritten)
{
    const TSampleDrawing sample(false);
    const QString path = FilePath(QStringLiteral("drawing.pdf"));
    QString error;
    ASSERT_TRUE(ExportCadDrawing(sample.drawing, cef_PDF, path, error)) << error.toStdString();
    const QByteArray pdf = ReadAll(path);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
}

// Splits HPGL/2 into commands: two letters and parameters up to ';', a label up to ETX.
std::vector<std::pair<QByteArray, QByteArray>> HpglCommands(const QByteArray& text, bool& wellFormed)
{
    std::vector<std::pair<QByteArray, QByteArray>> commands;
    wellFormed = true;
    qsizetype at = 0;
    while (at < text.size()) {
        const QByteArray mnemonic = text.mid(at, 2);
        const bool letters = mnemonic.size() == 2 && std::isupper(static_cast<unsigned char>(mnemonic[0])) &&
                             std::isupper(static_cast<unsigned char>(mnemonic[1]));
        const char terminator = mnemonic == "LB" ? '\x03' : ';';
        const qsizetype end = text.indexOf(terminator, at + 2);
        if (!letters || end < 0) {
            wellFormed = false;
            return commands;
        }
        const QByteArray parameters = text.mid(at + 2, end - at - 2);
        const bool numeric =
            terminator == '\x03' || std::all_of(parameters.begin(), parameters.end(), [](char c) {
                return std::isdigit(static_cast<unsigned char>(c)) || c == ',' || c == '.' || c == '-';
            });
        wellFormed = wellFormed && numeric;
        commands.emplace_back(mnemonic, parameters);
        at = end + 1;
    }
    return commands;
}

TEST_F(CadExportTest, HpglHasOneCommandPerEntityInPlotterUnits)
{
    TSampleDrawing sample;
    sample.drawing.ModelSpace().push_back(CadText(QStringLiteral("Label\x03PG;IN"), {0, 0}, 5,
                                                  QStringLiteral("0"))); // an ETX must not end the label
    const QString path = FilePath(QStringLiteral("drawing.plt"));
    QString error;
    ASSERT_TRUE(ExportCadDrawing(sample.drawing, cef_HPGL2, path, error)) << error.toStdString();

    bool wellFormed = false;
    const auto commands = HpglCommands(ReadAll(path), wellFormed);
    ASSERT_TRUE(wellFormed);
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.front().first, "IN");
    EXPECT_EQ(commands.back().first, "PG");
    std::map<QByteArray, int> counts;
    std::vector<QByteArray> labels;
    for (const auto& [mnemonic, parameters] : commands) {
        ++counts[mnemonic];
        if (mnemonic == "LB") {
            labels.push_back(parameters);
        }
    }
    EXPECT_EQ(counts["CI"], 1);
    EXPECT_EQ(counts["AA"], 1);
    EXPECT_EQ(counts["FP"], 1);
    EXPECT_EQ(counts["PG"], 1);
    EXPECT_EQ(labels,
              (std::vector<QByteArray>{"Beam B1", "Span 1 = 4.2 m", "In block", "In block", "Label PG;IN"}));
    // The drawing spans x from 0 to 320 (second insert: block line 0..10 doubled in x at 300), so its
    // right edge is 320 * 10 = 3200 plotter units from the left.
    bool reachesRight = false;
    for (const auto& [mnemonic, parameters] : commands) {
        reachesRight = reachesRight || (mnemonic == "PD" && parameters.split(',').contains("3200"));
    }
    EXPECT_TRUE(reachesRight);
}

TEST_F(CadExportTest, FormatsWithoutWriterFailClearly)
{
    const TSampleDrawing sample(false);
    for (const TCadExportFormat format : {cef_DWG, cef_CGM, cef_SWF}) {
        const QString path = FilePath(QStringLiteral("drawing") + CadExportFileExtension(format));
        QString error;
        EXPECT_FALSE(CanExportCad(format));
        EXPECT_FALSE(ExportCadDrawing(sample.drawing, format, path, error));
        EXPECT_TRUE(error.contains(QStringLiteral("cannot be written"))) << error.toStdString();
        EXPECT_FALSE(QFile::exists(path));
    }
}

TEST_F(CadExportTest, FailedExportLeavesTheOldFile)
{
    const QString path = FilePath(QStringLiteral("kept.dwg"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    QString error;
    EXPECT_FALSE(ExportCadDrawing(TSampleDrawing(false).drawing, cef_DWG, path, error));
    EXPECT_EQ(ReadAll(path), "old");
    EXPECT_FALSE(ExportCadDrawing(TCadDrawing(), cef_DXF, FilePath(QStringLiteral("missing/x.dxf")), error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(CadExportFileExtension, NamesEachFormat)
{
    const std::pair<TCadExportFormat, const char*> cases[] = {
        {cef_DXF, ".dxf"}, {cef_DWG, ".dwg"}, {cef_HPGL2, ".plt"}, {cef_PDF, ".pdf"},
        {cef_CGM, ".cgm"}, {cef_SVG, ".svg"}, {cef_SWF, ".swf"}};
    for (const auto& [format, extension] : cases) {
        EXPECT_EQ(CadExportFileExtension(format), QLatin1String(extension));
    }
}

TEST(CadFileInFolder, KeepsNamesFromDataInsideTheFolder)
{
    const struct
    {
        const char* name;
        bool accepted;
    } cases[] = {{"Beam B1.dxf", true}, {"..", false},          {".", false},
                 {"", false},           {"../up.dxf", false},   {"sub/x.dxf", false},
                 {"a\\b.dxf", false},   {"/etc/passwd", false}, {"tab\t.dxf", false}};
    for (const auto& c : cases) {
        QString path;
        EXPECT_EQ(CadFileInFolder(QStringLiteral("/tmp/out"), QString::fromUtf8(c.name), path), c.accepted)
            << c.name;
        if (c.accepted) {
            EXPECT_EQ(path, QStringLiteral("/tmp/out/") + QString::fromUtf8(c.name));
        }
    }
}

TEST(CadDrawing, SectionsKeepTheFirstEntryOfEachName)
{
    TCadDrawing drawing;
    drawing.AddLayer({QStringLiteral("A"), Qt::red});
    EXPECT_EQ(drawing.AddLayer({QStringLiteral("a"), Qt::blue}).Color, QColor(Qt::red));
    EXPECT_EQ(drawing.Layers().size(), 2u); // "0" and "A"
    TCadBlock& first = drawing.CreateBlock(QStringLiteral("B"));
    TCadBlock& second = drawing.CreateBlock(QStringLiteral("B"));
    EXPECT_TRUE(drawing.AddBlockToSection(first));
    EXPECT_FALSE(drawing.AddBlockToSection(second));
    EXPECT_EQ(drawing.FindBlock(QStringLiteral("B")), &first);
}

TEST(CadDrawing, FlatteningPlacesBlocksAndStopsAtABlockInsideItself)
{
    TCadDrawing drawing;
    TCadBlock& block = drawing.CreateBlock(QStringLiteral("Loop"));
    block.Base = {1, 0};
    block.Entities.push_back(CadPolyline({{1, 0}, {2, 0}}, false, QStringLiteral("0")));
    TCadEntity self;
    self.Kind = cek_Insert;
    self.BlockName = block.Name;
    block.Entities.push_back(self);
    drawing.AddBlockToSection(block);
    TCadEntity insert = self;
    insert.Position = {10, 5};
    insert.Angle = 90;
    insert.ScaleX = 3;
    drawing.ModelSpace().push_back(insert);

    std::vector<TCadEntity> visited;
    drawing.ForEachFlattened([&visited](const TCadEntity& entity) { visited.push_back(entity); });
    ASSERT_EQ(visited.size(), 1u);
    // (1,0)-(2,0) less the base (1,0) is (0,0)-(1,0); x scale 3 gives (3,0); turned 90 degrees (0,3); at
    // (10,5).
    ASSERT_EQ(visited[0].Points.size(), 2u);
    EXPECT_NEAR(visited[0].Points[0].X, 10, 1e-9);
    EXPECT_NEAR(visited[0].Points[0].Y, 5, 1e-9);
    EXPECT_NEAR(visited[0].Points[1].X, 10, 1e-9);
    EXPECT_NEAR(visited[0].Points[1].Y, 8, 1e-9);
}

TEST(CadDrawing, UnevenScaleTurnsACircleIntoAPolyline)
{
    TCadDrawing drawing;
    TCadBlock& block = drawing.CreateBlock(QStringLiteral("C"));
    TCadEntity circle;
    circle.Kind = cek_Circle;
    circle.Radius = 1;
    block.Entities.push_back(circle);
    drawing.AddBlockToSection(block);
    TCadEntity insert;
    insert.Kind = cek_Insert;
    insert.BlockName = block.Name;
    insert.ScaleX = 2;
    drawing.ModelSpace().push_back(insert);

    const TCadBox box = drawing.Extents();
    EXPECT_NEAR(box.Left, -2, 1e-9);
    EXPECT_NEAR(box.Right, 2, 1e-9);
    EXPECT_NEAR(box.Top, 1, 1e-2); // the polygon's vertices lie on the ellipse
}

} // namespace
