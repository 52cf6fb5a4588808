#include "platform/cad_import.h"

#include "base/dorv_exception.h"
#include "platform/cad_export.h"
#include "platform/dxf_colors.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>

namespace {

struct TFileKindInfo
{
    TCadFileKind Kind;
    const char* Extension;
    const char* Name;
};

constexpr std::array<TFileKindInfo, 5> FileKinds{{
    {cfk_DXF, ".dxf", "DXF"},
    {cfk_DWG, ".dwg", "DWG"},
    {cfk_HPGL2, ".plt", "HPGL/2"},
    {cfk_CGM, ".cgm", "CGM"},
    {cfk_SVG, ".svg", "SVG"},
}};

const TFileKindInfo& KindInfo(TCadFileKind kind)
{
    for (const TFileKindInfo& info : FileKinds) {
        if (info.Kind == kind) {
            return info;
        }
    }
    return FileKinds[0];
}

// Segments of a full turn when a curve is kept as a polyline.
constexpr int CurveSegments = 72;

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

double Degrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

[[noreturn]] void RaiseDamaged(const QString& fileName, const QString& why)
{
    throw EReadError(QStringLiteral("The CAD file \"%1\" cannot be read: %2").arg(fileName, why));
}

QByteArray ReadWholeFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        throw EFOpenError(
            QStringLiteral("Could not open the file \"%1\": %2").arg(fileName, file.errorString()));
    }
    return file.readAll();
}

// --- DXF: a check of the group structure before dxflib sees the text ---

// Counts that dxflib reserves room for before it reads the items counted. A count can be no larger than
// the number of groups in the file; a larger one is damage, and would have dxflib ask for memory without
// bound.
struct TDxfCountGroup
{
    const char* Entity;
    int Code;
};

constexpr std::array<TDxfCountGroup, 10> DxfCountGroups{{
    {"LWPOLYLINE", 90},
    {"SPLINE", 72},
    {"SPLINE", 73},
    {"SPLINE", 74},
    {"LEADER", 76},
    {"HATCH", 91},
    {"HATCH", 93},
    {"HATCH", 95},
    {"HATCH", 96},
    {"HATCH", 97},
}};

// The largest group code DXF defines.
constexpr int MaxDxfGroupCode = 1071;

bool IsCountGroup(const QByteArray& entity, int code)
{
    for (const TDxfCountGroup& group : DxfCountGroups) {
        if (group.Code == code && entity == group.Entity) {
            return true;
        }
    }
    return false;
}

// Empty when the text is a whole DXF file of code/value pairs ending at "EOF"; else what is wrong.
QString CheckDxfGroups(const QByteArray& text)
{
    if (text.startsWith("AutoCAD Binary DXF")) {
        return QStringLiteral("binary DXF files are not read; save the drawing as a text DXF file.");
    }
    QList<QByteArray> lines = text.split('\n');
    const qsizetype pairs = lines.size() / 2;
    QByteArray entity;
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        bool isNumber = false;
        const int code = lines[i].trimmed().toInt(&isNumber);
        if (!isNumber || code < 0 || code > MaxDxfGroupCode) {
            return QStringLiteral("line %1 is not a group code.").arg(i + 1);
        }
        const QByteArray value = lines[i + 1].trimmed();
        if (code == 0 && value == "EOF") {
            return {};
        }
        if (code == 0) {
            entity = value;
            continue;
        }
        if (!IsCountGroup(entity, code)) {
            continue;
        }
        const long long count = value.toLongLong(&isNumber);
        if (!isNumber || count < 0 || count > pairs) {
            return QStringLiteral("line %1 gives an impossible count.").arg(i + 2);
        }
    }
    return QStringLiteral("the file ends before its end mark; it may have been cut off.");
}

// --- DXF: values ---

// DXF text is UTF-8 from release 2007 and the Windows code page before; \U+XXXX stands for a character
// beyond it and %%d, %%p, %%c for the degree, plus-minus and diameter signs.
QString DxfString(const std::string& raw)
{
    QString text = QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size()));
    if (text.contains(QChar::ReplacementCharacter)) {
        text = QString::fromLatin1(raw.data(), static_cast<qsizetype>(raw.size()));
    }
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QStringView rest = QStringView(text).mid(i);
        bool isCode = false;
        const uint code = rest.startsWith(u"\\U+") ? rest.mid(3, 4).toUInt(&isCode, 16) : 0;
        if (isCode && rest.size() >= 7) {
            result += QChar(static_cast<char16_t>(code));
            i += 6;
            continue;
        }
        if (rest.size() >= 3 && rest.startsWith(u"%%")) {
            const QChar sign = rest[2].toLower();
            const QString special = sign == u'd'   ? QStringLiteral("\u00B0")
                                    : sign == u'p' ? QStringLiteral("\u00B1")
                                    : sign == u'c' ? QStringLiteral("\u2300")
                                                   : QString();
            if (!special.isEmpty()) {
                result += special;
                i += 2;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}

// The standard AutoCAD colour index: 1-9 fixed, 10-249 24 hues of 15 degrees in five shades at full and
// half saturation, 250-255 greys. Index 7 is drawn black, as on paper.
QColor AciColor(int index)
{
    for (const TAciColor& entry : AciFixedColors) {
        if (entry.Index == index) {
            return QColor(entry.Red, entry.Green, entry.Blue);
        }
    }
    if (index >= 250 && index <= 255) {
        constexpr std::array<int, 6> greys{51, 91, 132, 173, 214, 255};
        const int grey = greys[static_cast<std::size_t>(index - 250)];
        return QColor(grey, grey, grey);
    }
    if (index < 10 || index > 249) {
        return QColor(Qt::black);
    }
    constexpr std::array<double, 5> shades{1.0, 0.8, 0.6, 0.5, 0.3};
    const double hue = ((index / 10) - 1) * 15.0 / 360.0;
    const double value = shades[static_cast<std::size_t>((index % 10) / 2)];
    const double saturation = index % 2 == 0 ? 1.0 : 0.5;
    return QColor::fromHsvF(static_cast<float>(hue), static_cast<float>(saturation),
                            static_cast<float>(value));
}

// A colour of the attributes: true colour where given, else the colour index; by layer (256) takes the
// layer's colour and by block (0) black.
QColor DxfColor(const DL_Attributes& attributes, const TCadDrawing& drawing)
{
    if (attributes.getColor24() >= 0) {
        const int rgb = attributes.getColor24();
        return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    }
    const int index = std::abs(attributes.getColor());
    if (index == 256) {
        // A white layer is colour 7, white on a dark screen and black on paper, where pictures go.
        const TCadLayer* layer = drawing.FindLayer(DxfString(attributes.getLayer()));
        return layer && layer->Color != QColor(Qt::white) ? layer->Color : QColor(Qt::black);
    }
    return AciColor(index);
}

QString DxfLineType(const std::string& raw)
{
    const QString name = DxfString(raw);
    for (const char* continuous : {"BYLAYER", "BYBLOCK", "CONTINUOUS"}) {
        if (name.compare(QLatin1String(continuous), Qt::CaseInsensitive) == 0) {
            return {};
        }
    }
    return name;
}

// "Standard" is the style every DXF file has; entities of it keep no style of their own.
QString DxfStyle(const std::string& raw)
{
    const QString name = DxfString(raw);
    return name.compare(QLatin1String("Standard"), Qt::CaseInsensitive) == 0 ? QString() : name;
}

std::vector<TCadPoint> EllipsePoints(TCadPoint centre, TCadPoint major, double ratio, double from, double to)
{
    while (to <= from) {
        to += 2 * std::numbers::pi;
    }
    const int segments =
        std::max(2, static_cast<int>(std::ceil(CurveSegments * (to - from) / (2 * std::numbers::pi))));
    const TCadPoint minor{-major.Y * ratio, major.X * ratio};
    std::vector<TCadPoint> points;
    for (int i = 0; i <= segments; ++i) {
        const double t = from + (to - from) * i / segments;
        points.push_back({centre.X + major.X * std::cos(t) + minor.X * std::sin(t),
                          centre.Y + major.Y * std::cos(t) + minor.Y * std::sin(t)});
    }
    return points;
}

// A multi-line text's lines without its formatting codes: "\P" ends a line, braces group, and a code
// such as "\fArial;" or "\H2.5;" up to its semicolon is dropped.
QStringList MTextLines(const QString& text)
{
    QStringList lines{QString()};
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == u'{' || ch == u'}') {
            continue;
        }
        if (ch != u'\\' || i + 1 >= text.size()) {
            lines.back() += ch;
            continue;
        }
        const QChar code = text[++i];
        if (code == u'P') {
            lines.append(QString());
        } else if (code == u'\\' || code == u'{' || code == u'}') {
            lines.back() += code;
        } else if (QStringLiteral("fFHhCcTtQqWwAaSp").contains(code)) {
            const qsizetype end = text.indexOf(u';', i);
            i = end < 0 ? text.size() : end;
        }
    }
    return lines;
}

// --- DXF: the reader ---

// The layout a "*Paper_Space" block names: "*Paper_Space" the first paper layout, "*Paper_Space0" the
// second, and so on; empty for any other block.
QString PaperLayoutOfBlock(const QString& blockName)
{
    static const QLatin1String prefix("*Paper_Space");
    if (!blockName.startsWith(prefix, Qt::CaseInsensitive)) {
        return {};
    }
    bool isNumber = false;
    const int number = blockName.mid(prefix.size()).toInt(&isNumber);
    return QStringLiteral("Layout%1").arg(isNumber ? number + 2 : 1);
}

class TDxfReader : public DL_CreationAdapter
{
public:
    explicit TDxfReader(TCadDrawing& drawing) : drawing_(drawing) {}

    void processCodeValuePair(unsigned int code, const std::string& value) override
    {
        // dxflib hands over the group that starts an entity before it adds the entity it ends.
        if (code == 0) {
            finishedWidth_ = width_;
            width_ = 0;
            return;
        }
        if (code == 43 || (code == 40 && width_ == 0)) {
            width_ = std::abs(std::strtod(value.c_str(), nullptr));
        }
    }

    void addLayer(const DL_LayerData& data) override
    {
        drawing_.AddLayer({DxfString(data.name), AciOrTrueColor()});
    }

    // dxflib hands over a line type's dashes before the line type itself.
    void addLinetypeDash(double length) override { dashes_.push_back(length); }

    void addLinetype(const DL_LinetypeData& data) override
    {
        const QString name = DxfLineType(data.name);
        if (!name.isEmpty()) {
            drawing_.AddLineType({name, dashes_});
        }
        dashes_.clear();
    }

    void addTextStyle(const DL_StyleData& data) override
    {
        const QString name = DxfStyle(data.name);
        if (name.isEmpty()) {
            return;
        }
        const QString font = QFileInfo(DxfString(data.primaryFontFile)).completeBaseName();
        drawing_.AddTextStyle({name, font.isEmpty() ? name : font});
    }

    void addBlock(const DL_BlockData& data) override
    {
        const QString name = DxfString(data.name);
        blockLayout_ = PaperLayoutOfBlock(name);
        inModelBlock_ = name.compare(QLatin1String("*Model_Space"), Qt::CaseInsensitive) == 0;
        if (!blockLayout_.isEmpty() || inModelBlock_) {
            return;
        }
        block_ = &drawing_.CreateBlock(name);
        block_->Base = {data.bpx, data.bpy};
    }

    void endBlock() override
    {
        if (block_) {
            drawing_.AddBlockToSection(*block_);
        }
        block_ = nullptr;
        blockLayout_.clear();
        inModelBlock_ = false;
    }

    void addLine(const DL_LineData& data) override
    {
        TCadEntity line = Entity(cek_Polyline);
        line.Points = {{data.x1, data.y1}, {data.x2, data.y2}};
        Push(std::move(line));
    }

    void addPolyline(const DL_PolylineData& data) override
    {
        TCadEntity polyline = Entity(cek_Polyline);
        polyline.Closed = (data.flags & 1) != 0;
        polyline.Width = finishedWidth_;
        Push(std::move(polyline));
        inPolyline_ = true;
    }

    void addVertex(const DL_VertexData& data) override
    {
        if (inPolyline_) {
            Target().back().Points.push_back({data.x, data.y});
        }
    }

    void endSequence() override { inPolyline_ = false; }

    void addCircle(const DL_CircleData& data) override
    {
        TCadEntity circle = Entity(cek_Circle);
        circle.Centre = {data.cx, data.cy};
        circle.Radius = data.radius;
        Push(std::move(circle));
    }

    void addArc(const DL_ArcData& data) override
    {
        TCadEntity arc = Entity(cek_Arc);
        arc.Centre = {data.cx, data.cy};
        arc.Radius = data.radius;
        arc.StartAngle = data.angle1;
        arc.EndAngle = data.angle2;
        Push(std::move(arc));
    }

    void addEllipse(const DL_EllipseData& data) override
    {
        TCadEntity ellipse = Entity(cek_Polyline);
        ellipse.Points =
            EllipsePoints({data.cx, data.cy}, {data.mx, data.my}, data.ratio, data.angle1, data.angle2);
        Push(std::move(ellipse));
    }

    // DXF gives a solid's corners in the order 1, 2, 4, 3; a triangle repeats its third corner.
    void addSolid(const DL_SolidData& data) override
    {
        TCadEntity solid = Entity(cek_FilledPolygon);
        solid.Closed = true;
        solid.Points = {{data.x[0], data.y[0]}, {data.x[1], data.y[1]}, {data.x[3], data.y[3]}};
        if (data.x[3] != data.x[2] || data.y[3] != data.y[2]) {
            solid.Points.push_back({data.x[2], data.y[2]});
        }
        Push(std::move(solid));
    }

    void addTrace(const DL_TraceData& data) override { addSolid(data); }

    void addText(const DL_TextData& data) override
    {
        TCadEntity text = Entity(cek_Text);
        text.Text = DxfString(data.text);
        text.Position = {data.ipx, data.ipy};
        text.Height = data.height;
        text.Angle = Degrees(data.angle);
        text.Style = DxfStyle(data.style);
        Push(std::move(text));
    }

    void addMTextChunk(const std::string& text) override { mtextChunks_ += text; }

    void addMText(const DL_MTextData& data) override
    {
        const QStringList lines = MTextLines(DxfString(mtextChunks_ + data.text));
        mtextChunks_.clear();
        const double angle = data.angle == 0 && (data.dirx != 0 || data.diry != 0)
                                 ? std::atan2(data.diry, data.dirx)
                                 : data.angle;
        // Attachment 1-3 hangs the text from its insertion point, 4-6 centres it, 7-9 stands it on it.
        const int row = std::clamp((data.attachmentPoint - 1) / 3, 0, 2);
        const double lineStep =
            data.height * 5.0 / 3.0 * (data.lineSpacingFactor > 0 ? data.lineSpacingFactor : 1);
        const double block = data.height + lineStep * static_cast<double>(lines.size() - 1);
        const double firstBaseline = -data.height + (row == 1 ? block / 2 : row == 2 ? block : 0);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const double down = firstBaseline - lineStep * static_cast<double>(i);
            TCadEntity text = Entity(cek_Text);
            text.Text = lines[i];
            text.Position = {data.ipx - down * std::sin(angle), data.ipy + down * std::cos(angle)};
            text.Height = data.height;
            text.Angle = Degrees(angle);
            text.Style = DxfStyle(data.style);
            Push(std::move(text));
        }
    }

    void addInsert(const DL_InsertData& data) override
    {
        TCadEntity insert = Entity(cek_Insert);
        insert.BlockName = DxfString(data.name);
        insert.Position = {data.ipx, data.ipy};
        insert.ScaleX = data.sx == 0 ? 1 : data.sx;
        insert.ScaleY = data.sy == 0 ? 1 : data.sy;
        insert.Angle = data.angle;
        Push(std::move(insert));
    }

    void addHatch(const DL_HatchData& data) override
    {
        inPolyline_ = false;
        hatch_ = Entity(cek_FilledPolygon);
        hatchSolid_ = data.solid;
        hatchLoops_.clear();
        inHatch_ = true;
    }

    void addHatchLoop(const DL_HatchLoopData&) override { hatchLoops_.emplace_back(); }

    void addHatchEdge(const DL_HatchEdgeData& edge) override
    {
        if (hatchLoops_.empty()) {
            hatchLoops_.emplace_back();
        }
        AppendEdge(hatchLoops_.back(), edge);
    }

    void endEntity() override
    {
        if (inHatch_) {
            FinishHatch();
        }
    }

private:
    QColor AciOrTrueColor() { return DxfColor(getAttributes(), drawing_); }

    TCadEntity Entity(TCadEntityKind kind)
    {
        const DL_Attributes entityAttributes = getAttributes();
        TCadEntity entity;
        entity.Kind = kind;
        entity.Layer = DxfString(entityAttributes.getLayer());
        if (entity.Layer.isEmpty()) {
            entity.Layer = QStringLiteral("0");
        }
        // Writers may leave out the layer table; an entity's layer is made when the file names none.
        if (!drawing_.FindLayer(entity.Layer)) {
            drawing_.AddLayer({entity.Layer, QColor(Qt::black)});
        }
        entity.LineType = DxfLineType(entityAttributes.getLinetype());
        entity.Color = DxfColor(attributes, drawing_);
        return entity;
    }

    std::vector<TCadEntity>& Target()
    {
        if (block_) {
            return block_->Entities;
        }
        if (!blockLayout_.isEmpty()) {
            return drawing_.AddLayout(blockLayout_).Entities;
        }
        if (!inModelBlock_ && getAttributes().isInPaperSpace()) {
            return drawing_.AddLayout(PaperLayoutOfBlock(QStringLiteral("*Paper_Space"))).Entities;
        }
        return drawing_.ModelSpace();
    }

    void Push(TCadEntity entity)
    {
        inPolyline_ = false;
        Target().push_back(std::move(entity));
    }

    static void AppendEdge(std::vector<TCadPoint>& loop, const DL_HatchEdgeData& edge)
    {
        if (!edge.vertices.empty()) {
            for (const std::vector<double>& vertex : edge.vertices) {
                if (vertex.size() >= 2) {
                    loop.push_back({vertex[0], vertex[1]});
                }
            }
            return;
        }
        switch (edge.type) {
        case 1:
            loop.push_back({edge.x1, edge.y1});
            return;
        case 2: {
            // Arc edges run clockwise when not counter-clockwise; their angles are radians here.
            const double sign = edge.ccw ? 1.0 : -1.0;
            const TCadPoint major{edge.radius, 0};
            std::vector<TCadPoint> points =
                EllipsePoints({edge.cx, edge.cy}, major, 1.0, sign * edge.angle1, sign * edge.angle2);
            for (TCadPoint& point : points) {
                point.Y = edge.cy + sign * (point.Y - edge.cy);
            }
            loop.insert(loop.end(), points.begin(), points.end());
            return;
        }
        case 3: {
            const std::vector<TCadPoint> points =
                EllipsePoints({edge.cx, edge.cy}, {edge.mx, edge.my}, edge.ratio, edge.angle1, edge.angle2);
            loop.insert(loop.end(), points.begin(), points.end());
            return;
        }
        default:
            return;
        }
    }

    // A solid hatch of one boundary is a filled polygon. Several boundaries (an area with holes) cannot
    // be one filled polygon without filling the holes, so their outlines are kept instead; a patterned
    // hatch is left out.
    void FinishHatch()
    {
        inHatch_ = false;
        if (!hatchSolid_) {
            return;
        }
        if (hatchLoops_.size() == 1 && hatchLoops_.front().size() >= 3) {
            hatch_.Points = std::move(hatchLoops_.front());
            hatch_.Closed = true;
            Push(std::move(hatch_));
            return;
        }
        for (std::vector<TCadPoint>& loop : hatchLoops_) {
            TCadEntity outline = hatch_;
            outline.Kind = cek_Polyline;
            outline.Points = std::move(loop);
            outline.Closed = true;
            Push(std::move(outline));
        }
    }

    TCadDrawing& drawing_;
    std::vector<double> dashes_;
    TCadBlock* block_ = nullptr;
    QString blockLayout_;
    bool inModelBlock_ = false;
    bool inPolyline_ = false;
    double width_ = 0;
    double finishedWidth_ = 0;
    std::string mtextChunks_;
    bool inHatch_ = false;
    bool hatchSolid_ = false;
    TCadEntity hatch_;
    std::vector<std::vector<TCadPoint>> hatchLoops_;
};

TCadDrawing ReadDxf(const QString& fileName, const QByteArray& text)
{
    const QString problem = CheckDxfGroups(text);
    if (!problem.isEmpty()) {
        RaiseDamaged(fileName, problem);
    }
    // dxflib passes every group on (for the polyline widths) only when it reads from a C stream; it reads
    // the very text that was checked.
    QByteArray checked = text;
    const std::unique_ptr<FILE, int (*)(FILE*)> stream(
        fmemopen(checked.data(), static_cast<std::size_t>(checked.size()), "r"), &std::fclose);
    if (!stream) {
        RaiseDamaged(fileName, QStringLiteral("the DXF reader could not take it."));
    }
    TCadDrawing drawing;
    TDxfReader reader(drawing);
    DL_Dxf dxf;
    while (dxf.readDxfGroups(stream.get(), &reader)) {
    }
    return drawing;
}

// --- HPGL/2: the commands the HPGL/2 export writes ---

class THpglReader
{
public:
    explicit THpglReader(const QByteArray& text) : text_(text) {}

    TCadDrawing Read()
    {
        while (NextCommand()) {
        }
        FinishPath();
        return std::move(drawing_);
    }

private:
    bool NextCommand()
    {
        while (pos_ < text_.size() && !IsLetter(text_[pos_])) {
            ++pos_;
        }
        if (pos_ + 1 >= text_.size()) {
            return false;
        }
        const QByteArray mnemonic = text_.mid(pos_, 2).toUpper();
        pos_ += 2;
        if (mnemonic == "LB") {
            Label();
            return true;
        }
        if (mnemonic == "DT") {
            terminator_ = pos_ < text_.size() ? text_[pos_++] : '\x03';
            return true;
        }
        Execute(mnemonic, Parameters());
        return true;
    }

    static bool IsLetter(char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }

    // Numbers up to the next command: separated by commas or spaces, ended by ";" or a letter.
    std::vector<double> Parameters()
    {
        std::vector<double> values;
        QByteArray number;
        const auto flush = [&] {
            if (!number.isEmpty()) {
                bool isNumber = false;
                const double value = number.toDouble(&isNumber);
                if (isNumber && std::isfinite(value)) {
                    values.push_back(value);
                }
                number.clear();
            }
        };
        for (; pos_ < text_.size(); ++pos_) {
            const char ch = text_[pos_];
            if (ch == ';' || IsLetter(ch)) {
                break;
            }
            if (ch == ',' || ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n') {
                flush();
                continue;
            }
            number += ch;
        }
        flush();
        if (pos_ < text_.size() && text_[pos_] == ';') {
            ++pos_;
        }
        return values;
    }

    void Execute(const QByteArray& mnemonic, const std::vector<double>& values)
    {
        using THandler = void (THpglReader::*)(const std::vector<double>&);
        struct TCommand
        {
            const char* Mnemonic;
            THandler Handler;
        };
        static constexpr std::array<TCommand, 14> commands{{
            {"IN", &THpglReader::Initialise},
            {"PC", &THpglReader::PenColour},
            {"SP", &THpglReader::SelectPen},
            {"PW", &THpglReader::PenWidth},
            {"PU", &THpglReader::PenUp},
            {"PD", &THpglReader::PenDown},
            {"PA", &THpglReader::PlotAbsolute},
            {"PR", &THpglReader::PlotRelative},
            {"CI", &THpglReader::Circle},
            {"AA", &THpglReader::ArcAbsolute},
            {"PM", &THpglReader::PolygonMode},
            {"FP", &THpglReader::FillPolygon},
            {"DI", &THpglReader::Direction},
            {"SI", &THpglReader::CharacterSize},
        }};
        for (const TCommand& command : commands) {
            if (mnemonic == command.Mnemonic) {
                (this->*command.Handler)(values);
                return;
            }
        }
    }

    static TCadPoint Units(double x, double y)
    {
        return {x / HpglUnitsPerDrawingUnit, y / HpglUnitsPerDrawingUnit};
    }

    TCadEntity Entity(TCadEntityKind kind) const
    {
        TCadEntity entity;
        entity.Kind = kind;
        entity.Layer = QStringLiteral("0");
        const auto colour = colours_.find(pen_);
        entity.Color = colour == colours_.end() ? QColor(Qt::black) : colour->second;
        const auto width = widths_.find(pen_);
        entity.Width = width == widths_.end() ? 0 : width->second;
        return entity;
    }

    // Moves through the coordinate pairs, each point reached passed to `reach`.
    template <class F>
    void MoveThrough(const std::vector<double>& values, F reach)
    {
        for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
            const TCadPoint step = Units(values[i], values[i + 1]);
            at_ = relative_ ? TCadPoint{at_.X + step.X, at_.Y + step.Y} : step;
            reach(at_);
        }
    }

    void FinishPath()
    {
        if (path_.size() >= 2) {
            TCadEntity polyline = Entity(cek_Polyline);
            polyline.Points = std::move(path_);
            if (polyline.Points.size() >= 3 && polyline.Points.front() == polyline.Points.back()) {
                polyline.Points.pop_back();
                polyline.Closed = true;
            }
            drawing_.ModelSpace().push_back(std::move(polyline));
        }
        path_.clear();
    }

    void Initialise(const std::vector<double>&)
    {
        FinishPath();
        relative_ = false;
        direction_ = 0;
    }
    void PenColour(const std::vector<double>& values)
    {
        if (values.size() >= 4) {
            colours_[static_cast<int>(values[0])] = QColor(std::clamp(static_cast<int>(values[1]), 0, 255),
                                                           std::clamp(static_cast<int>(values[2]), 0, 255),
                                                           std::clamp(static_cast<int>(values[3]), 0, 255));
        }
    }
    void SelectPen(const std::vector<double>& values)
    {
        FinishPath();
        pen_ = values.empty() ? 0 : static_cast<int>(values[0]);
    }
    // Pen widths are millimetres; a plotter unit is 0.025 mm.
    void PenWidth(const std::vector<double>& values)
    {
        const double width = values.empty() ? 0 : values[0] / 0.025 / HpglUnitsPerDrawingUnit;
        if (values.size() >= 2) {
            widths_[static_cast<int>(values[1])] = width;
            return;
        }
        for (auto& [pen, penWidth] : widths_) {
            penWidth = width;
        }
        widths_[pen_] = width;
    }
    void PenUp(const std::vector<double>& values)
    {
        FinishPath();
        penDown_ = false;
        MoveThrough(values, [](TCadPoint) {});
    }
    void PenDown(const std::vector<double>& values)
    {
        penDown_ = true;
        Draw(values);
    }
    void PlotAbsolute(const std::vector<double>& values)
    {
        relative_ = false;
        penDown_ ? Draw(values) : MoveThrough(values, [](TCadPoint) {});
    }
    void PlotRelative(const std::vector<double>& values)
    {
        relative_ = true;
        penDown_ ? Draw(values) : MoveThrough(values, [](TCadPoint) {});
    }
    void Draw(const std::vector<double>& values)
    {
        std::vector<TCadPoint>& points = inPolygon_ ? polygon_ : path_;
        if (points.empty()) {
            points.push_back(at_);
        }
        MoveThrough(values, [&points](TCadPoint point) { points.push_back(point); });
    }
    void Circle(const std::vector<double>& values)
    {
        if (values.empty()) {
            return;
        }
        TCadEntity circle = Entity(cek_Circle);
        circle.Centre = at_;
        circle.Radius = std::abs(values[0]) / HpglUnitsPerDrawingUnit;
        drawing_.ModelSpace().push_back(std::move(circle));
    }
    // An arc from the pen about an absolute centre through a sweep in degrees, counter-clockwise.
    void ArcAbsolute(const std::vector<double>& values)
    {
        if (values.size() < 3) {
            return;
        }
        path_.clear();
        TCadEntity arc = Entity(cek_Arc);
        arc.Centre = Units(values[0], values[1]);
        const double dx = at_.X - arc.Centre.X;
        const double dy = at_.Y - arc.Centre.Y;
        arc.Radius = std::hypot(dx, dy);
        const double start = Degrees(std::atan2(dy, dx));
        arc.StartAngle = values[2] >= 0 ? start : start + values[2];
        arc.EndAngle = values[2] >= 0 ? start + values[2] : start;
        const double end = Radians(start + values[2]);
        at_ = {arc.Centre.X + arc.Radius * std::cos(end), arc.Centre.Y + arc.Radius * std::sin(end)};
        drawing_.ModelSpace().push_back(std::move(arc));
    }
    void PolygonMode(const std::vector<double>& values)
    {
        const int mode = values.empty() ? 0 : static_cast<int>(values[0]);
        if (mode == 0) {
            FinishPath();
            inPolygon_ = true;
            polygon_ = {at_};
        } else if (mode == 2) {
            inPolygon_ = false;
        }
    }
    void FillPolygon(const std::vector<double>&)
    {
        std::vector<TCadPoint> points = polygon_;
        if (points.size() >= 2 && points.front() == points.back()) {
            points.pop_back();
        }
        if (points.size() < 3) {
            return;
        }
        TCadEntity polygon = Entity(cek_FilledPolygon);
        polygon.Points = std::move(points);
        polygon.Closed = true;
        drawing_.ModelSpace().push_back(std::move(polygon));
    }
    void Direction(const std::vector<double>& values)
    {
        direction_ = values.size() >= 2 && (values[0] != 0 || values[1] != 0)
                         ? Degrees(std::atan2(values[1], values[0]))
                         : 0;
    }
    // Character height in centimetres: 400 plotter units each.
    void CharacterSize(const std::vector<double>& values)
    {
        if (values.size() >= 2) {
            textHeight_ = values[1] / 0.0025 / HpglUnitsPerDrawingUnit;
        }
    }
    void Label()
    {
        FinishPath();
        const qsizetype end = text_.indexOf(terminator_, pos_);
        const qsizetype stop = end < 0 ? text_.size() : end;
        TCadEntity text = Entity(cek_Text);
        text.Text = QString::fromLatin1(text_.mid(pos_, stop - pos_));
        text.Position = at_;
        text.Height = textHeight_;
        text.Angle = direction_;
        text.Width = 0;
        drawing_.ModelSpace().push_back(std::move(text));
        pos_ = end < 0 ? text_.size() : end + 1;
    }

    const QByteArray& text_;
    qsizetype pos_ = 0;
    TCadDrawing drawing_;
    TCadPoint at_;
    bool relative_ = false;
    bool penDown_ = false;
    bool inPolygon_ = false;
    std::vector<TCadPoint> path_;
    std::vector<TCadPoint> polygon_;
    int pen_ = 0;
    std::map<int, QColor> colours_;
    std::map<int, double> widths_;
    double direction_ = 0;
    // The default character size is 0.285 cm high.
    double textHeight_ = 0.285 / 0.0025 / HpglUnitsPerDrawingUnit;
    char terminator_ = '\x03';
};

// --- Pictures ---

bool HasFontSystem()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

// The current layout as a drawing of its own, inserts placed: what the painted exports draw. Without the
// font system texts are left out, as on any canvas.
TCadDrawing CurrentLayoutPicture(const TCadDrawing& source)
{
    TCadDrawing picture;
    for (const TCadLineType& lineType : source.LineTypes()) {
        picture.AddLineType(lineType);
    }
    for (const TCadTextStyle& style : source.TextStyles()) {
        picture.AddTextStyle(style);
    }
    const bool withTexts = HasFontSystem();
    source.ForEachFlattened(source.Layout(source.CurrentLayout()).Entities,
                            [&picture, withTexts](const TCadEntity& entity) {
                                if (withTexts || entity.Kind != cek_Text) {
                                    picture.ModelSpace().push_back(entity);
                                }
                            });
    return picture;
}

void RenderSvg(QPainter& painter, QSvgRenderer& renderer, const QRectF& target)
{
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    renderer.render(&painter, target);
    painter.restore();
}

} // namespace

bool CadFileKindOf(const QString& fileName, TCadFileKind& kind)
{
    for (const TFileKindInfo& info : FileKinds) {
        if (fileName.endsWith(QLatin1String(info.Extension), Qt::CaseInsensitive)) {
            kind = info.Kind;
            return true;
        }
    }
    return false;
}

void ReadCadDrawing(const QString& fileName, TCadDrawing& drawing)
{
    TCadFileKind kind = cfk_DXF;
    if (!CadFileKindOf(fileName, kind) || kind == cfk_DWG || kind == cfk_CGM || kind == cfk_SVG) {
        const QString name = CadFileKindOf(fileName, kind) ? QLatin1String(KindInfo(kind).Name)
                                                           : QFileInfo(fileName).suffix().toUpper();
        throw EFOpenError(QStringLiteral("%1 files cannot be read: no %1 reader is available.").arg(name));
    }
    const QByteArray text = ReadWholeFile(fileName);
    drawing = kind == cfk_DXF ? ReadDxf(fileName, text) : THpglReader(text).Read();
}

std::unique_ptr<TCadFileImage> ReadCadFileImage(const QString& fileName)
{
    auto image = std::make_unique<TCadFileImage>();
    TCadFileKind kind = cfk_DXF;
    if (CadFileKindOf(fileName, kind) && kind == cfk_SVG) {
        image->SvgPicture = ReadWholeFile(fileName);
        if (!QSvgRenderer(image->SvgPicture).isValid()) {
            RaiseDamaged(fileName, QStringLiteral("it is not a valid SVG picture."));
        }
        return image;
    }
    ReadCadDrawing(fileName, image->Drawing);
    return image;
}

QSizeF CadPictureSize(const TCadFileImage& image)
{
    if (image.IsPicture()) {
        QSvgRenderer renderer(image.SvgPicture);
        const QSizeF size = renderer.viewBoxF().size();
        return size.isEmpty() ? QSizeF(renderer.defaultSize()) : size;
    }
    const TCadDrawing& drawing = image.Drawing;
    const TCadBox box = drawing.Extents(drawing.Layout(drawing.CurrentLayout()).Entities);
    if (box.Empty) {
        return {};
    }
    // As the painted exports size their page.
    return {std::max(1.0, box.Width()), std::max(1.0, box.Height())};
}

void DrawCadPicture(QPainter& painter, const TCadFileImage& image, const QRectF& target)
{
    if (image.IsPicture()) {
        QSvgRenderer renderer(image.SvgPicture);
        RenderSvg(painter, renderer, target);
        return;
    }
    const TCadDrawing picture = CurrentLayoutPicture(image.Drawing);
    if (picture.ModelSpace().empty()) {
        return;
    }
    // Painted as its SVG or PDF export is, so that a picture looks as its export does.
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    PaintCadDrawing(painter, picture, target);
    painter.restore();
}
