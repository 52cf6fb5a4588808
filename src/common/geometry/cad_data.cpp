#include "common/geometry/cad_data.h"

#include "base/dorv_exception.h"
#include "platform/cad_import.h"

#include <QFileInfo>
#include <QPaintDevice>
#include <QPainter>
#include <QRect>

#include <array>
#include <cmath>

namespace {

// The layer colour of every layer the export makes (TColor 8364031).
const QColor LayerColor(255, 159, 127);

// Text height is this share of the font height: the cap height of the usual fonts.
constexpr double TextHeightShare = 0.7;

struct TPenLineType
{
    Qt::PenStyle Style;
    const char* Name;
    std::array<double, 6> Pattern;
    int DashCount;
};

// Dash patterns in drawing units, positive dashes and negative gaps.
constexpr std::array<TPenLineType, 5> PenLineTypes{{
    {Qt::SolidLine, "psSolid", {}, 0},
    {Qt::DashLine, "psDash", {25, -12.5}, 2},
    {Qt::DotLine, "psDot", {4, -12.5}, 2},
    {Qt::DashDotLine, "psDashDot", {25, -12.5, 4, -12.5}, 4},
    {Qt::DashDotDotLine, "psDashDotDot", {25, -12.5, 4, -12.5, 4, -12.5}, 6},
}};

// The line type named after the pen style; none for a style without one (no pen, custom dashes).
QString LineTypeOf(Qt::PenStyle style)
{
    for (const TPenLineType& entry : PenLineTypes) {
        if (entry.Style == style) {
            return QString::fromLatin1(entry.Name);
        }
    }
    return {};
}

} // namespace

DorvCADDataClass::DorvCADDataClass(DorvCreateKey key, DorvObjectClass* parent)
    : DorvObjectClass(key, parent), cadImage_(std::make_unique<TCadDrawing>())
{}

DorvCADDataClass::~DorvCADDataClass() = default;

QString DorvCADDataClass::CreateLayer(const QString& name)
{
    return cadImage_->AddLayer({name, LayerColor}).Name;
}

void DorvCADDataClass::CreateLineTypes()
{
    for (const TPenLineType& entry : PenLineTypes) {
        TCadLineType lineType{QString::fromLatin1(entry.Name), {}};
        lineType.Pattern.assign(entry.Pattern.begin(), entry.Pattern.begin() + entry.DashCount);
        cadImage_->AddLineType(lineType);
    }
}

void DorvCADDataClass::CreateTextStyle(const QPainter& canvas)
{
    const QString family = canvas.font().family();
    cadImage_->AddTextStyle({family, family});
}

QString DorvCADDataClass::GetNextBlockName()
{
    return blockName + QStringLiteral("_Block_") + QString::number(blockCounter_++);
}

QString DorvCADDataClass::GetNextImportBlockName()
{
    return QStringLiteral("ImportBlock") + QString::number(importCounter_++);
}

TCadBlock& DorvCADDataClass::CreateBlock(const QString& name)
{
    return cadImage_->CreateBlock(name);
}

void DorvCADDataClass::AddBlock(TCadBlock& newBlock)
{
    cadImage_->AddBlockToSection(newBlock);
}

namespace {

// Scale that makes `extent` drawing units `size` long; 1 for a size of 0 or a block without extent.
double ScaleTo(int size, double extent)
{
    return size == 0 || extent == 0 ? 1.0 : size / extent;
}

} // namespace

TCadEntity DorvCADDataClass::MakeInsert(const TCadBlock& inserted, double x, double y, int width, int height,
                                        float angle) const
{
    const TCadBox box = cadImage_->BlockExtents(inserted);
    TCadEntity insert;
    insert.Kind = cek_Insert;
    insert.Layer = layer;
    insert.BlockName = inserted.Name;
    insert.Position = {x, y};
    insert.ScaleX = ScaleTo(width, box.Width());
    insert.ScaleY = ScaleTo(height, box.Height());
    insert.Angle = angle;
    return insert;
}

TCadEntity& DorvCADDataClass::InsertBlock(const TCadBlock& inserted, double x, double y, int width,
                                          int height, float angle)
{
    auto& model = cadImage_->ModelSpace();
    model.push_back(MakeInsert(inserted, x, y, width, height, angle));
    return model.back();
}

TCadEntity& DorvCADDataClass::InsertBlockInto(const TCadBlock& inserted, double x, double y, int width,
                                              int height, float angle, TCadBlock& target)
{
    target.Entities.push_back(MakeInsert(inserted, x, y, width, height, angle));
    return target.Entities.back();
}

bool DorvCADDataClass::SetFileNameInFolder(const QString& folder, const QString& name)
{
    QString path;
    if (!CadFileInFolder(folder, name, path)) {
        return false;
    }
    fileName = path;
    return true;
}

void DorvCADDataClass::SaveToFile() const
{
    QString error;
    if (!ExportCadDrawing(*cadImage_, exportClass, fileName, error)) {
        throw EFCreateError(error);
    }
}

QString DorvCADDataClass::GetExportFileExtension(TCadExportFormat format)
{
    return CadExportFileExtension(format);
}

double DorvCADDataClass::FontPixelHeight(const QPainter& canvas)
{
    const QFont& font = canvas.font();
    if (font.pixelSize() > 0) {
        return font.pixelSize();
    }
    const QPaintDevice* device = canvas.device();
    const int dpi = device ? device->logicalDpiY() : 96;
    return std::abs(font.pointSizeF()) * dpi / 72.0;
}

TCadPoint DorvCADDataClass::Point(TPointF p) const
{
    return {p.X, reverseY ? -static_cast<double>(p.Y) : p.Y};
}

TCadEntity& DorvCADDataClass::Add(TCadEntity entity, Qt::PenStyle penStyle)
{
    entity.Layer = layer;
    entity.LineType = LineTypeOf(penStyle);
    std::vector<TCadEntity>& target = block ? block->Entities : cadImage_->ModelSpace();
    target.push_back(std::move(entity));
    return target.back();
}

namespace {

TCadEntity PenPolyline(const QPainter& canvas, std::vector<TCadPoint> points)
{
    TCadEntity entity;
    entity.Kind = cek_Polyline;
    entity.Points = std::move(points);
    entity.Closed = true;
    entity.Color = canvas.pen().color();
    entity.Width = canvas.pen().widthF();
    return entity;
}

} // namespace

TCadEntity* DorvCADDataClass::AddLine(const QPainter& canvas, TPointF p1, TPointF p2)
{
    // Marked closed as the drawing routines always did; a closed two-point polyline is the same line.
    return &Add(PenPolyline(canvas, {Point(p1), Point(p2)}), canvas.pen().style());
}

TCadEntity* DorvCADDataClass::AddRectangle(const QPainter& canvas, TPointF p1, TPointF p2)
{
    return &Add(PenPolyline(canvas, {Point(p1), Point({p2.X, p1.Y}), Point(p2), Point({p1.X, p2.Y})}),
                canvas.pen().style());
}

TCadEntity* DorvCADDataClass::AddFilledRectangle(const QPainter& canvas, TPointF p1, TPointF p2)
{
    TCadEntity entity = PenPolyline(canvas, {Point(p1), Point({p2.X, p1.Y}), Point(p2), Point({p1.X, p2.Y})});
    entity.Kind = cek_FilledPolygon;
    entity.Width = 0;
    return &Add(std::move(entity), canvas.pen().style());
}

TCadEntity* DorvCADDataClass::AddFilledPolygon(const QPainter& canvas, std::span<const TPointF> points,
                                               int highIndex)
{
    if (highIndex < 0 || static_cast<std::size_t>(highIndex) >= points.size()) {
        return nullptr;
    }
    TCadEntity entity;
    entity.Kind = cek_FilledPolygon;
    entity.Closed = true;
    entity.Color = canvas.brush().style() == Qt::NoBrush ? canvas.pen().color() : canvas.brush().color();
    for (const TPointF& point : points.first(static_cast<std::size_t>(highIndex) + 1)) {
        entity.Points.push_back(Point(point));
    }
    return &Add(std::move(entity), canvas.pen().style());
}

TCadEntity* DorvCADDataClass::AddCircle(const QPainter& canvas, TPointF centre, float radius)
{
    TCadEntity entity;
    entity.Kind = cek_Circle;
    entity.Centre = Point(centre);
    entity.Radius = std::abs(radius);
    entity.Color = canvas.pen().color();
    entity.Width = canvas.pen().widthF();
    return &Add(std::move(entity), canvas.pen().style());
}

TCadEntity* DorvCADDataClass::AddText(const QPainter& canvas, const QString& text, float x, float y,
                                      float angle)
{
    TCadEntity* entity =
        AddText(canvas.font().family(), FontPixelHeight(canvas), canvas.pen().color(), text, x, y, angle);
    entity->LineType = LineTypeOf(canvas.pen().style());
    return entity;
}

TCadEntity* DorvCADDataClass::AddText(const QString& fontFamily, double fontPixelHeight, const QColor& color,
                                      const QString& text, float x, float y, float angle)
{
    TCadEntity entity;
    entity.Kind = cek_Text;
    entity.Text = text;
    entity.Height = TextHeightShare * std::abs(fontPixelHeight);
    // The text's top-left corner lands on the pixel (x, y); the insertion point is its bottom-left.
    entity.Position = reverseY ? TCadPoint{x, -static_cast<double>(y) - entity.Height} : TCadPoint{x, y};
    entity.Angle = angle;
    entity.Style = fontFamily;
    entity.Color = color;
    return &Add(std::move(entity), Qt::SolidLine);
}

void DorvCADDataClass::AddTargetText(QPainter& canvas, const QString& text, float x, float y, float angle)
{
    AddText(canvas, text, x, y, angle);
}

void DorvCADDataClass::AddTargetLine(QPainter& canvas, TPointF p1, TPointF p2)
{
    AddLine(canvas, p1, p2);
}

// --- Files ---

std::unique_ptr<TCadFileImage> DorvCADDataClass::CreateCADImageForFile(const QString& fileName)
{
    TCadFileKind kind = cfk_DXF;
    if (!CadFileKindOf(fileName, kind) || !QFileInfo(fileName).isFile()) {
        return nullptr;
    }
    return ReadCadFileImage(fileName);
}

void DorvCADDataClass::SelectFirstNonEmptyLayout(TCadDrawing& drawing)
{
    for (int index = 0; index < drawing.LayoutCount(); ++index) {
        if (!drawing.Layout(index).Entities.empty()) {
            drawing.SetCurrentLayout(index);
            return;
        }
    }
    drawing.SetCurrentLayout(0);
}

QRect DorvCADDataClass::FitPictureIntoRect(const QRect& rect, const QSizeF& pictureSize)
{
    if (pictureSize.isEmpty() || rect.isEmpty()) {
        return {};
    }
    // The limiting side decides: a picture wider than the rectangle's shape gets its width, a taller one
    // its height, and the spare room is split evenly on both sides.
    const double scale = std::min(rect.width() / pictureSize.width(), rect.height() / pictureSize.height());
    const int spareX = static_cast<int>(std::lround((rect.width() - pictureSize.width() * scale) / 2));
    const int spareY = static_cast<int>(std::lround((rect.height() - pictureSize.height() * scale) / 2));
    return rect.adjusted(spareX, spareY, -spareX, -spareY);
}

void DorvCADDataClass::DrawCADFileToCanvas(QPainter& canvas, const QRect& rect, const QString& fileName)
{
    const std::unique_ptr<TCadFileImage> image = CreateCADImageForFile(fileName);
    if (!image) {
        return;
    }
    SelectFirstNonEmptyLayout(image->Drawing);
    const QRect fitted = FitPictureIntoRect(rect, CadPictureSize(*image));
    if (fitted.isEmpty()) {
        return;
    }
    DrawCadPicture(canvas, *image, QRectF(fitted));
}

namespace {

std::vector<TCadEntity> Renamed(std::vector<TCadEntity> entities, const std::map<QString, QString>& renamed)
{
    for (TCadEntity& entity : entities) {
        const auto found = renamed.find(entity.BlockName.toUpper());
        if (entity.Kind == cek_Insert && found != renamed.end()) {
            entity.BlockName = found->second;
        }
    }
    return entities;
}

} // namespace

void DorvCADDataClass::TakeOverSections(const TCadDrawing& source, std::map<QString, QString>& renamed)
{
    for (const TCadLayer& fileLayer : source.Layers()) {
        cadImage_->AddLayer(fileLayer);
    }
    for (const TCadLineType& lineType : source.LineTypes()) {
        cadImage_->AddLineType(lineType);
    }
    for (const TCadTextStyle& style : source.TextStyles()) {
        cadImage_->AddTextStyle(style);
    }
    const std::vector<const TCadBlock*> blocks = source.SectionBlocks();
    for (const TCadBlock* fileBlock : blocks) {
        QString name = fileBlock->Name;
        for (int suffix = 1; cadImage_->FindBlock(name); ++suffix) {
            name = fileBlock->Name + QStringLiteral("_") + QString::number(suffix);
        }
        renamed[fileBlock->Name.toUpper()] = name;
    }
    for (const TCadBlock* fileBlock : blocks) {
        TCadBlock& taken = cadImage_->CreateBlock(renamed.at(fileBlock->Name.toUpper()));
        taken.Base = fileBlock->Base;
        taken.Entities = Renamed(fileBlock->Entities, renamed);
        cadImage_->AddBlockToSection(taken);
    }
}

void DorvCADDataClass::ImportCADFileAsBlocks(const QRect& rect, const QString& cadFileName)
{
    const std::unique_ptr<TCadFileImage> image = CreateCADImageForFile(cadFileName);
    if (!image) {
        return;
    }
    TCadDrawing& source = image->Drawing;
    std::map<QString, QString> renamed;
    bool sectionsTaken = false;
    for (int index = 1; index < source.LayoutCount(); ++index) {
        if (source.Layout(index).Entities.empty()) {
            continue;
        }
        if (!sectionsTaken) {
            TakeOverSections(source, renamed);
            sectionsTaken = true;
        }
        const TCadBox box = source.Extents(source.Layout(index).Entities);
        TCadBlock& imported = CreateBlock(GetNextImportBlockName());
        imported.Base = {box.Left, box.Bottom};
        imported.Entities = Renamed(source.TakeLayoutEntities(index), renamed);
        for (const TCadEntity& entity : imported.Entities) {
            if (entity.Kind == cek_Text && !entity.Style.isEmpty()) {
                cadImage_->AddTextStyle({entity.Style, entity.Style});
            }
        }
        AddBlock(imported);
        // The block's lower-left corner goes to the rectangle's lower-left corner: its bottom edge (one
        // past the last row) with y reversed, its top without. MakeInsert gives scale 1 to a side of no
        // extent, in the rectangle or in the block.
        const int bottom = rect.top() + rect.height();
        const double y = reverseY ? -static_cast<double>(bottom) : rect.top();
        InsertBlock(imported, rect.left(), y, rect.width(), rect.height(), 0);
    }
}
