#include "platform/cad_export.h"

#include "platform/cad_drawing.h"
#include "platform/dxf_colors.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QTemporaryDir>

#include <dxflib/dl_dxf.h>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>

namespace {

struct TFormatInfo
{
    TCadExportFormat Format;
    const char* Extension;
    const char* Name;
    bool Available;
};

constexpr std::array<TFormatInfo, 7> Formats{{
    {cef_DXF, ".dxf", "DXF", true},
    {cef_DWG, ".dwg", "DWG", false},
    {cef_HPGL2, ".plt", "HPGL/2", true},
    {cef_PDF, ".pdf", "PDF", true},
    {cef_CGM, ".cgm", "CGM", false},
    {cef_SVG, ".svg", "SVG", true},
    {cef_SWF, ".swf", "SWF", false},
}};

const TFormatInfo& InfoOf(TCadExportFormat format)
{
    for (const TFormatInfo& info : Formats) {
        if (info.Format == format) {
            return info;
        }
    }
    return Formats[0];
}

bool CommitFile(QSaveFile& file, const QString& fileName, QString& error)
{
    if (file.commit()) {
        return true;
    }
    error = QStringLiteral("Could not write the file \"%1\": %2").arg(fileName, file.errorString());
    return false;
}

bool OpenSaveFile(QSaveFile& file, const QString& fileName, QString& error)
{
    if (file.open(QIODevice::WriteOnly)) {
        return true;
    }
    error = QStringLiteral("Could not create the file \"%1\": %2").arg(fileName, file.errorString());
    return false;
}

// --- DXF ---

// The AutoCAD colour index nearest to a colour, from the fixed first nine; true colour goes beside it.
int NearestAci(const QColor& color)
{
    int best = 7;
    int bestDistance = INT32_MAX;
    for (const TAciColor& aci : AciFixedColors) {
        const int dr = aci.Red - color.red();
        const int dg = aci.Green - color.green();
        const int db = aci.Blue - color.blue();
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            best = aci.Index;
            bestDistance = distance;
        }
    }
    return best;
}

int TrueColor(const QColor& color)
{
    return (color.red() << 16) | (color.green() << 8) | color.blue();
}

// A DXF value is one line: a line break in a text from the model would end the value and turn the rest
// into group codes, so control characters become spaces. Characters beyond ASCII go as \U+XXXX.
std::string DxfText(const QString& text)
{
    std::string result;
    for (const char32_t code : text.toUcs4()) {
        if (code < 0x20 || code == 0x7F) {
            result += ' ';
        } else if (code < 0x80) {
            result += static_cast<char>(code);
        } else if (code <= 0xFFFF) {
            result += QStringLiteral("\\U+%1")
                          .arg(static_cast<uint>(code), 4, 16, QLatin1Char('0'))
                          .toUpper()
                          .toStdString();
        } else {
            result += '?';
        }
    }
    return result;
}

DL_Attributes DxfAttributes(const TCadEntity& entity)
{
    const std::string lineType =
        entity.LineType.isEmpty() ? std::string("CONTINUOUS") : DxfText(entity.LineType);
    const std::string layer = entity.Layer.isEmpty() ? std::string("0") : DxfText(entity.Layer);
    return DL_Attributes(layer, NearestAci(entity.Color), TrueColor(entity.Color), -1, lineType);
}

class TDxfWriter
{
public:
    TDxfWriter(DL_Dxf& dxf, DL_WriterA& out) : dxf_(dxf), out_(out) {}

    void Write(const TCadDrawing& drawing)
    {
        dxf_.writeHeader(out_);
        out_.dxfString(9, "$HANDSEED");
        out_.dxfHex(5, 0xFFFF);
        out_.sectionEnd();
        WriteTables(drawing);
        WriteBlocks(drawing);
        out_.sectionEntities();
        WriteEntities(drawing.ModelSpace());
        out_.sectionEnd();
        dxf_.writeObjects(out_);
        dxf_.writeObjectsEnd(out_);
        out_.dxfEOF();
    }

private:
    void WriteTables(const TCadDrawing& drawing)
    {
        out_.sectionTables();
        dxf_.writeVPort(out_);
        WriteLineTypes(drawing);
        out_.tableLayers(static_cast<int>(drawing.Layers().size()));
        for (const TCadLayer& layer : drawing.Layers()) {
            dxf_.writeLayer(out_, DL_LayerData(DxfText(layer.Name), 0),
                            DL_Attributes(std::string(), NearestAci(layer.Color), TrueColor(layer.Color), -3,
                                          "CONTINUOUS"));
        }
        out_.tableEnd();
        out_.tableStyle(static_cast<int>(drawing.TextStyles().size()) + 1);
        dxf_.writeStyle(out_, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
        for (const TCadTextStyle& style : drawing.TextStyles()) {
            dxf_.writeStyle(out_, DL_StyleData(DxfText(style.Name), 0, 0.0, 1.0, 0.0, 0, 2.5,
                                               DxfText(style.FontFamily), ""));
        }
        out_.tableEnd();
        dxf_.writeView(out_);
        dxf_.writeUcs(out_);
        out_.tableAppid(1);
        dxf_.writeAppid(out_, "ACAD");
        out_.tableEnd();
        dxf_.writeDimStyle(out_, 2.5, 0.625, 0.625, 0.625, 2.5);
        dxf_.writeBlockRecord(out_);
        for (const TCadBlock* block : drawing.SectionBlocks()) {
            dxf_.writeBlockRecord(out_, DxfText(block->Name));
        }
        out_.tableEnd();
        out_.sectionEnd();
    }

    void WriteLineTypes(const TCadDrawing& drawing)
    {
        out_.tableLinetypes(static_cast<int>(drawing.LineTypes().size()) + 3);
        dxf_.writeLinetype(out_, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
        dxf_.writeLinetype(out_, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
        dxf_.writeLinetype(out_, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
        for (const TCadLineType& lineType : drawing.LineTypes()) {
            std::vector<double> pattern = lineType.Pattern;
            double length = 0;
            for (const double dash : pattern) {
                length += std::abs(dash);
            }
            dxf_.writeLinetype(out_, DL_LinetypeData(DxfText(lineType.Name), "", 0,
                                                     static_cast<int>(pattern.size()), length,
                                                     pattern.empty() ? nullptr : pattern.data()));
        }
        out_.tableEnd();
    }

    void WriteBlocks(const TCadDrawing& drawing)
    {
        out_.sectionBlocks();
        for (const char* name : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
            dxf_.writeBlock(out_, DL_BlockData(name, 0, 0.0, 0.0, 0.0));
            dxf_.writeEndBlock(out_, name);
        }
        for (const TCadBlock* block : drawing.SectionBlocks()) {
            const std::string name = DxfText(block->Name);
            dxf_.writeBlock(out_, DL_BlockData(name, 0, block->Base.X, block->Base.Y, 0.0));
            WriteEntities(block->Entities);
            dxf_.writeEndBlock(out_, name);
        }
        out_.sectionEnd();
    }

    void WriteEntities(const std::vector<TCadEntity>& entities)
    {
        for (const TCadEntity& entity : entities) {
            WriteEntity(entity);
        }
    }

    void WriteEntity(const TCadEntity& entity)
    {
        const DL_Attributes attributes = DxfAttributes(entity);
        switch (entity.Kind) {
        case cek_Polyline:
            WritePolyline(entity, attributes);
            return;
        case cek_FilledPolygon:
            WriteFilledPolygon(entity, attributes);
            return;
        case cek_Circle:
            dxf_.writeCircle(out_, DL_CircleData(entity.Centre.X, entity.Centre.Y, 0.0, entity.Radius),
                             attributes);
            return;
        case cek_Arc:
            dxf_.writeArc(out_,
                          DL_ArcData(entity.Centre.X, entity.Centre.Y, 0.0, entity.Radius, entity.StartAngle,
                                     entity.EndAngle),
                          attributes);
            return;
        case cek_Text:
            // dxflib takes the text rotation in radians.
            dxf_.writeText(
                out_,
                DL_TextData(entity.Position.X, entity.Position.Y, 0.0, entity.Position.X, entity.Position.Y,
                            0.0, entity.Height, 1.0, 0, 0, 0, DxfText(entity.Text),
                            DxfText(entity.Style.isEmpty() ? QStringLiteral("Standard") : entity.Style),
                            entity.Angle * std::numbers::pi / 180.0),
                attributes);
            return;
        case cek_Insert:
            dxf_.writeInsert(out_,
                             DL_InsertData(DxfText(entity.BlockName), entity.Position.X, entity.Position.Y,
                                           0.0, entity.ScaleX, entity.ScaleY, 1.0, entity.Angle, 1, 1, 0.0,
                                           0.0),
                             attributes);
            return;
        }
    }

    void WritePolyline(const TCadEntity& entity, const DL_Attributes& attributes)
    {
        dxf_.writePolyline(
            out_, DL_PolylineData(static_cast<int>(entity.Points.size()), 0, 0, entity.Closed ? 1 : 0),
            attributes);
        if (entity.Width > 0) {
            out_.dxfReal(43, entity.Width);
        }
        for (const TCadPoint& point : entity.Points) {
            dxf_.writeVertex(out_, DL_VertexData(point.X, point.Y, 0.0, 0.0));
        }
        dxf_.writePolylineEnd(out_);
    }

    void WriteFilledPolygon(const TCadEntity& entity, const DL_Attributes& attributes)
    {
        const auto count = entity.Points.size();
        const DL_HatchData hatch(1, true, 1.0, 0.0, "SOLID");
        dxf_.writeHatch1(out_, hatch, attributes);
        const DL_HatchLoopData loop(static_cast<int>(count));
        dxf_.writeHatchLoop1(out_, loop);
        for (std::size_t i = 0; i < count; ++i) {
            const TCadPoint& from = entity.Points[i];
            const TCadPoint& to = entity.Points[(i + 1) % count];
            dxf_.writeHatchEdge(out_, DL_HatchEdgeData(from.X, from.Y, to.X, to.Y));
        }
        dxf_.writeHatchLoop2(out_, loop);
        dxf_.writeHatch2(out_, hatch, attributes);
    }

    DL_Dxf& dxf_;
    DL_WriterA& out_;
};

bool ExportDxf(const TCadDrawing& drawing, const QString& fileName, QString& error)
{
    // dxflib writes only to a file it opens itself: it writes into a scratch folder, and the finished text
    // goes to the target through a save file like every other export.
    const QTemporaryDir scratch;
    if (!scratch.isValid()) {
        error = QStringLiteral("Could not create a temporary folder for the DXF file.");
        return false;
    }
    const QString scratchFile = scratch.filePath(QStringLiteral("drawing.dxf"));
    {
        DL_Dxf dxf;
        const std::unique_ptr<DL_WriterA> out(
            dxf.out(QFile::encodeName(scratchFile).constData(), DL_VERSION_2000));
        if (!out) {
            error = QStringLiteral("Could not create the file \"%1\".").arg(scratchFile);
            return false;
        }
        TDxfWriter(dxf, *out).Write(drawing);
        out->close();
    }
    QFile written(scratchFile);
    if (!written.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Could not read the DXF text back from \"%1\".").arg(scratchFile);
        return false;
    }
    QSaveFile target(fileName);
    if (!OpenSaveFile(target, fileName, error)) {
        return false;
    }
    target.write(written.readAll());
    return CommitFile(target, fileName, error);
}

// --- SVG and PDF: painted through QPainter ---

struct TPageMapping
{
    TCadBox Box;
    QPointF Map(TCadPoint p) const { return {p.X - Box.Left, Box.Top - p.Y}; }
    double Width() const { return std::max(1.0, Box.Width()); }
    double Height() const { return std::max(1.0, Box.Height()); }
};

QPen EntityPen(const TCadEntity& entity, const TCadDrawing& drawing)
{
    QPen pen(entity.Color);
    pen.setWidthF(entity.Width);
    const TCadLineType* lineType =
        entity.LineType.isEmpty() ? nullptr : drawing.FindLineType(entity.LineType);
    if (!lineType || lineType->Pattern.empty()) {
        return pen;
    }
    // Qt measures dashes in pen widths; a cosmetic pen counts as width 1.
    const double unit = entity.Width > 0 ? entity.Width : 1.0;
    QList<qreal> dashes;
    for (const double dash : lineType->Pattern) {
        dashes.append(std::max(std::abs(dash), 0.5) / unit);
    }
    if (dashes.size() % 2 != 0) {
        dashes.append(dashes.back());
    }
    pen.setDashPattern(dashes);
    return pen;
}

QPolygonF MappedPolygon(const TCadEntity& entity, const TPageMapping& mapping)
{
    QPolygonF polygon;
    for (const TCadPoint& point : entity.Points) {
        polygon.append(mapping.Map(point));
    }
    return polygon;
}

void PaintText(QPainter& painter, const TCadEntity& entity, const TCadDrawing& drawing,
               const TPageMapping& mapping)
{
    // The text height is 0.7 of the font's em height, the share capitals take.
    constexpr double capShare = 0.7;
    QFont font;
    if (const TCadTextStyle* style = drawing.FindTextStyle(entity.Style)) {
        font.setFamily(style->FontFamily);
    }
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(entity.Height / capShare))));
    painter.save();
    painter.setFont(font);
    painter.setPen(entity.Color);
    painter.translate(mapping.Map(entity.Position));
    painter.rotate(-entity.Angle);
    painter.drawText(QPointF(0, 0), entity.Text);
    painter.restore();
}

void PaintEntity(QPainter& painter, const TCadEntity& entity, const TCadDrawing& drawing,
                 const TPageMapping& mapping)
{
    painter.setPen(EntityPen(entity, drawing));
    painter.setBrush(Qt::NoBrush);
    switch (entity.Kind) {
    case cek_Polyline:
        if (entity.Closed) {
            painter.drawPolygon(MappedPolygon(entity, mapping));
        } else {
            painter.drawPolyline(MappedPolygon(entity, mapping));
        }
        return;
    case cek_FilledPolygon:
        painter.setPen(Qt::NoPen);
        painter.setBrush(entity.Color);
        painter.drawPolygon(MappedPolygon(entity, mapping));
        return;
    case cek_Circle:
        painter.drawEllipse(mapping.Map(entity.Centre), entity.Radius, entity.Radius);
        return;
    case cek_Arc: {
        const QPointF centre = mapping.Map(entity.Centre);
        const QRectF box(centre.x() - entity.Radius, centre.y() - entity.Radius, 2 * entity.Radius,
                         2 * entity.Radius);
        double sweep = std::fmod(entity.EndAngle - entity.StartAngle, 360.0);
        sweep = sweep <= 0 ? sweep + 360.0 : sweep;
        // Qt's arc angles are sixteenths of a degree, counter-clockwise on screen as in the drawing.
        painter.drawArc(box, static_cast<int>(std::lround(entity.StartAngle * 16)),
                        static_cast<int>(std::lround(sweep * 16)));
        return;
    }
    case cek_Text:
        PaintText(painter, entity, drawing, mapping);
        return;
    case cek_Insert:
        return;
    }
}

void PaintDrawing(QPainter& painter, const TCadDrawing& drawing, const TPageMapping& mapping)
{
    painter.setRenderHint(QPainter::Antialiasing);
    drawing.ForEachFlattened(
        [&](const TCadEntity& entity) { PaintEntity(painter, entity, drawing, mapping); });
}

// Qt lays out text only in a program with its GUI font system; a program without it (a batch run) could
// not write the texts, and a drawing without its texts is no export.
bool CanPaintTexts(const TCadDrawing& drawing, const QString& fileName, QString& error)
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        return true;
    }
    bool hasText = false;
    drawing.ForEachFlattened(
        [&hasText](const TCadEntity& entity) { hasText = hasText || entity.Kind == cek_Text; });
    if (!hasText) {
        return true;
    }
    error = QStringLiteral("The texts of \"%1\" cannot be written without the program's font system.")
                .arg(fileName);
    return false;
}

// Paints the whole drawing onto `device`; false, with the error, when painting cannot start.
bool PaintInto(QPaintDevice& device, const TCadDrawing& drawing, const TPageMapping& mapping,
               const char* kind, const QString& fileName, QString& error)
{
    QPainter painter;
    if (!painter.begin(&device)) {
        error =
            QStringLiteral("Could not start the %1 drawing of \"%2\".").arg(QLatin1String(kind), fileName);
        return false;
    }
    PaintDrawing(painter, drawing, mapping);
    painter.end();
    return true;
}

bool ExportSvg(const TCadDrawing& drawing, const QString& fileName, QString& error)
{
    if (!CanPaintTexts(drawing, fileName, error)) {
        return false;
    }
    const TPageMapping mapping{drawing.Extents()};
    QSaveFile file(fileName);
    if (!OpenSaveFile(file, fileName, error)) {
        return false;
    }
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(
        QSize(static_cast<int>(std::ceil(mapping.Width())), static_cast<int>(std::ceil(mapping.Height()))));
    generator.setViewBox(QRectF(0, 0, mapping.Width(), mapping.Height()));
    if (!PaintInto(generator, drawing, mapping, "SVG", fileName, error)) {
        return false;
    }
    return CommitFile(file, fileName, error);
}

bool ExportPdf(const TCadDrawing& drawing, const QString& fileName, QString& error)
{
    if (!CanPaintTexts(drawing, fileName, error)) {
        return false;
    }
    const TPageMapping mapping{drawing.Extents()};
    QSaveFile file(fileName);
    if (!OpenSaveFile(file, fileName, error)) {
        return false;
    }
    {
        // One drawing unit is one point on a page the size of the drawing.
        QPdfWriter writer(&file);
        writer.setResolution(72);
        writer.setPageSize(QPageSize(QSizeF(mapping.Width(), mapping.Height()), QPageSize::Point));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        if (!PaintInto(writer, drawing, mapping, "PDF", fileName, error)) {
            return false;
        }
    }
    return CommitFile(file, fileName, error);
}

// --- HPGL/2 ---

class THpglWriter
{
public:
    explicit THpglWriter(const TCadBox& box) : box_(box) {}

    QByteArray Write(const TCadDrawing& drawing)
    {
        std::vector<TCadEntity> entities;
        drawing.ForEachFlattened([&entities](const TCadEntity& entity) { entities.push_back(entity); });
        for (const TCadEntity& entity : entities) {
            PenFor(entity.Color);
        }
        out_ = "IN;";
        out_ += "NP" + QByteArray::number(std::max<int>(2, static_cast<int>(pens_.size()) + 1)) + ';';
        for (const auto& [rgb, pen] : pens_) {
            out_ += "PC" + QByteArray::number(pen) + ',' + QByteArray::number((rgb >> 16) & 0xFF) + ',' +
                    QByteArray::number((rgb >> 8) & 0xFF) + ',' + QByteArray::number(rgb & 0xFF) + ';';
        }
        for (const TCadEntity& entity : entities) {
            WriteEntity(entity);
        }
        out_ += "PU;SP0;PG;";
        return out_;
    }

private:
    int PenFor(const QColor& color)
    {
        const int rgb = TrueColor(color);
        const auto found = pens_.find(rgb);
        if (found != pens_.end()) {
            return found->second;
        }
        const int pen = static_cast<int>(pens_.size()) + 1;
        pens_.emplace(rgb, pen);
        return pen;
    }

    QByteArray Coordinate(TCadPoint p) const
    {
        const auto x = std::lround((p.X - box_.Left) * HpglUnitsPerDrawingUnit);
        const auto y = std::lround((p.Y - box_.Bottom) * HpglUnitsPerDrawingUnit);
        return QByteArray::number(static_cast<qlonglong>(x)) + ',' +
               QByteArray::number(static_cast<qlonglong>(y));
    }

    static QByteArray Number(double value) { return QByteArray::number(value, 'f', 4); }

    void SelectPen(const TCadEntity& entity)
    {
        const int pen = PenFor(entity.Color);
        out_ += "SP" + QByteArray::number(pen) + ';';
        // Pen widths are millimetres in HPGL/2.
        out_ += "PW" + Number(entity.Width * HpglUnitsPerDrawingUnit * 0.025) + ',' +
                QByteArray::number(pen) + ';';
    }

    // PD through every point after the first (and back to it when closed); "PD;" alone for one point.
    QByteArray PenDownThrough(const std::vector<TCadPoint>& points, bool closed) const
    {
        QByteArrayList coordinates;
        for (std::size_t i = 1; i < points.size(); ++i) {
            coordinates.append(Coordinate(points[i]));
        }
        if (closed) {
            coordinates.append(Coordinate(points.front()));
        }
        return "PD" + coordinates.join(',') + ';';
    }

    void WritePath(const std::vector<TCadPoint>& points, bool closed)
    {
        if (points.empty()) {
            return;
        }
        out_ += "PU" + Coordinate(points.front()) + ';' + PenDownThrough(points, closed);
    }

    // A label ends at the ETX character, so a text holding one would turn its rest into commands;
    // control characters become spaces and characters beyond Latin-1 question marks.
    static QByteArray LabelText(const QString& text)
    {
        QByteArray result;
        for (const QChar character : text) {
            const char16_t code = character.unicode();
            if (code < 0x20 || code == 0x7F) {
                result += ' ';
            } else if (code > 0xFF) {
                result += '?';
            } else {
                result += static_cast<char>(code);
            }
        }
        return result;
    }

    void WriteEntity(const TCadEntity& entity)
    {
        SelectPen(entity);
        switch (entity.Kind) {
        case cek_Polyline:
            WritePath(entity.Points, entity.Closed);
            return;
        case cek_FilledPolygon:
            if (entity.Points.empty()) {
                return;
            }
            out_ += "PU" + Coordinate(entity.Points.front()) + ";PM0;" + PenDownThrough(entity.Points, true) +
                    "PM2;FP;EP;";
            return;
        case cek_Circle:
            out_ += "PU" + Coordinate(entity.Centre) + ";CI" +
                    Number(entity.Radius * HpglUnitsPerDrawingUnit) + ';';
            return;
        case cek_Arc: {
            const double start = entity.StartAngle * std::numbers::pi / 180.0;
            const TCadPoint startPoint{entity.Centre.X + entity.Radius * std::cos(start),
                                       entity.Centre.Y + entity.Radius * std::sin(start)};
            double sweep = std::fmod(entity.EndAngle - entity.StartAngle, 360.0);
            sweep = sweep <= 0 ? sweep + 360.0 : sweep;
            out_ += "PU" + Coordinate(startPoint) + ";PD;AA" + Coordinate(entity.Centre) + ',' +
                    Number(sweep) + ";PU;";
            return;
        }
        case cek_Text: {
            const double angle = entity.Angle * std::numbers::pi / 180.0;
            // Character size in centimetres: cap height, and a width of about two thirds of it.
            const double heightCm = entity.Height * HpglUnitsPerDrawingUnit * 0.0025;
            out_ += "PU" + Coordinate(entity.Position) + ";DI" + Number(std::cos(angle)) + ',' +
                    Number(std::sin(angle)) + ";SI" + Number(heightCm * 0.67) + ',' + Number(heightCm) +
                    ";LB" + LabelText(entity.Text) + '\x03';
            return;
        }
        case cek_Insert:
            return;
        }
    }

    TCadBox box_;
    QByteArray out_;
    std::map<int, int> pens_;
};

bool ExportHpgl(const TCadDrawing& drawing, const QString& fileName, QString& error)
{
    QSaveFile file(fileName);
    if (!OpenSaveFile(file, fileName, error)) {
        return false;
    }
    file.write(THpglWriter(drawing.Extents()).Write(drawing));
    return CommitFile(file, fileName, error);
}

} // namespace

QString CadExportFileExtension(TCadExportFormat format)
{
    return QString::fromLatin1(InfoOf(format).Extension);
}

void PaintCadDrawing(QPainter& painter, const TCadDrawing& drawing, const QRectF& target)
{
    const TPageMapping mapping{drawing.Extents()};
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / mapping.Width(), target.height() / mapping.Height());
    PaintDrawing(painter, drawing, mapping);
    painter.restore();
}

bool CanExportCad(TCadExportFormat format)
{
    return InfoOf(format).Available;
}

bool ExportCadDrawing(const TCadDrawing& drawing, TCadExportFormat format, const QString& fileName,
                      QString& error)
{
    switch (format) {
    case cef_DXF:
        return ExportDxf(drawing, fileName, error);
    case cef_SVG:
        return ExportSvg(drawing, fileName, error);
    case cef_PDF:
        return ExportPdf(drawing, fileName, error);
    case cef_HPGL2:
        return ExportHpgl(drawing, fileName, error);
    case cef_DWG:
    case cef_CGM:
    case cef_SWF:
        break;
    }
    error =
        QStringLiteral("%1 files cannot be written: this program has no %1 writer. Export as DXF instead.")
            .arg(QString::fromLatin1(InfoOf(format).Name));
    return false;
}

bool CadFileInFolder(const QString& folder, const QString& name, QString& path)
{
    const bool special = name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..");
    const bool separator = name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'));
    const bool control = std::any_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x20; });
    if (special || separator || control || QDir::isAbsolutePath(name)) {
        return false;
    }
    path = QDir(folder).filePath(name);
    return true;
}
