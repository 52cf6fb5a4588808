#include "platform/cad_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Deeper nesting than this is taken as a fault in the data, not a drawing.
constexpr int MaxInsertDepth = 32;
// Segments of a full circle drawn as a polyline where a transform distorts it.
constexpr int CircleSegments = 72;

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// x' = A x + B y + Tx, y' = C x + D y + Ty
struct TAffine
{
    double A = 1, B = 0, C = 0, D = 1, Tx = 0, Ty = 0;

    TCadPoint Map(TCadPoint p) const { return {A * p.X + B * p.Y + Tx, C * p.X + D * p.Y + Ty}; }
    TAffine Then(const TAffine& outer) const
    {
        return {outer.A * A + outer.B * C,
                outer.A * B + outer.B * D,
                outer.C * A + outer.D * C,
                outer.C * B + outer.D * D,
                outer.A * Tx + outer.B * Ty + outer.Tx,
                outer.C * Tx + outer.D * Ty + outer.Ty};
    }
    double XScale() const { return std::hypot(A, C); }
    double YScale() const { return std::hypot(B, D); }
    double RotationDegrees() const { return std::atan2(C, A) * 180.0 / std::numbers::pi; }
    // Rotation and one positive scale: circles stay circles.
    bool IsSimilarity() const
    {
        constexpr double tolerance = 1e-9;
        return std::abs(A - D) <= tolerance * (std::abs(A) + std::abs(D) + 1) &&
               std::abs(B + C) <= tolerance * (std::abs(B) + std::abs(C) + 1) && A * D - B * C > 0;
    }
    bool IsIdentity() const { return A == 1 && B == 0 && C == 0 && D == 1 && Tx == 0 && Ty == 0; }
};

TAffine InsertTransform(const TCadEntity& insert, const TCadBlock& block)
{
    const double cosA = std::cos(Radians(insert.Angle));
    const double sinA = std::sin(Radians(insert.Angle));
    const TAffine toBase{1, 0, 0, 1, -block.Base.X, -block.Base.Y};
    const TAffine scaleRotate{cosA * insert.ScaleX, -sinA * insert.ScaleY, sinA * insert.ScaleX,
                              cosA * insert.ScaleY, insert.Position.X,     insert.Position.Y};
    return toBase.Then(scaleRotate);
}

std::vector<TCadPoint> ArcPoints(const TCadEntity& arc)
{
    const bool full = arc.Kind == cek_Circle;
    double sweep = full ? 360.0 : arc.EndAngle - arc.StartAngle;
    while (sweep <= 0) {
        sweep += 360.0;
    }
    const int segments = std::max(2, static_cast<int>(std::ceil(CircleSegments * sweep / 360.0)));
    std::vector<TCadPoint> points;
    const int last = full ? segments - 1 : segments;
    for (int i = 0; i <= last; ++i) {
        const double angle = Radians(arc.StartAngle + sweep * i / segments);
        points.push_back(
            {arc.Centre.X + arc.Radius * std::cos(angle), arc.Centre.Y + arc.Radius * std::sin(angle)});
    }
    return points;
}

TCadEntity Transformed(const TCadEntity& entity, const TAffine& transform)
{
    if (transform.IsIdentity()) {
        return entity;
    }
    TCadEntity result = entity;
    const bool round = entity.Kind == cek_Circle || entity.Kind == cek_Arc;
    if (round && !transform.IsSimilarity()) {
        result.Kind = cek_Polyline;
        result.Closed = entity.Kind == cek_Circle;
        result.Points = ArcPoints(entity);
    }
    for (TCadPoint& point : result.Points) {
        point = transform.Map(point);
    }
    const double scale = std::sqrt(std::abs(transform.A * transform.D - transform.B * transform.C));
    result.Width = entity.Width * scale;
    result.Centre = transform.Map(entity.Centre);
    result.Radius = entity.Radius * transform.XScale();
    result.StartAngle = entity.StartAngle + transform.RotationDegrees();
    result.EndAngle = entity.EndAngle + transform.RotationDegrees();
    result.Position = transform.Map(entity.Position);
    result.Height = entity.Height * transform.YScale();
    result.Angle = entity.Angle + transform.RotationDegrees();
    return result;
}

} // namespace

void TCadBox::Include(TCadPoint point)
{
    if (Empty) {
        Left = Right = point.X;
        Bottom = Top = point.Y;
        Empty = false;
        return;
    }
    Left = std::min(Left, point.X);
    Right = std::max(Right, point.X);
    Bottom = std::min(Bottom, point.Y);
    Top = std::max(Top, point.Y);
}

TCadDrawing::TCadDrawing()
{
    // Every DXF drawing has the layer "0"; entities without a layer of their own go there.
    layers_.push_back({QStringLiteral("0"), QColor(Qt::white)});
    layouts_.push_back(std::make_unique<TCadLayout>(TCadLayout{QStringLiteral("Model"), {}}));
}

TCadLayout& TCadDrawing::AddLayout(const QString& name)
{
    for (const auto& layout : layouts_) {
        if (layout->Name.compare(name, Qt::CaseInsensitive) == 0) {
            return *layout;
        }
    }
    layouts_.push_back(std::make_unique<TCadLayout>(TCadLayout{name, {}}));
    return *layouts_.back();
}

std::vector<TCadEntity> TCadDrawing::TakeLayoutEntities(int index)
{
    std::vector<TCadEntity> taken;
    taken.swap(Layout(index).Entities);
    return taken;
}

bool TCadDrawing::SetCurrentLayout(int index)
{
    if (index < 0 || index >= LayoutCount()) {
        return false;
    }
    currentLayout_ = index;
    return true;
}

namespace {

template <class T>
const T* FindByName(const std::vector<T>& entries, const QString& name)
{
    const auto found = std::find_if(entries.begin(), entries.end(), [&name](const T& entry) {
        return entry.Name.compare(name, Qt::CaseInsensitive) == 0;
    });
    return found == entries.end() ? nullptr : &*found;
}

template <class T>
T AddByName(std::vector<T>& entries, const T& entry)
{
    if (const T* existing = FindByName(entries, entry.Name)) {
        return *existing;
    }
    entries.push_back(entry);
    return entries.back();
}

} // namespace

TCadLayer TCadDrawing::AddLayer(const TCadLayer& layer)
{
    return AddByName(layers_, layer);
}

TCadLineType TCadDrawing::AddLineType(const TCadLineType& lineType)
{
    return AddByName(lineTypes_, lineType);
}

TCadTextStyle TCadDrawing::AddTextStyle(const TCadTextStyle& style)
{
    return AddByName(textStyles_, style);
}

const TCadLayer* TCadDrawing::FindLayer(const QString& name) const
{
    return FindByName(layers_, name);
}

const TCadLineType* TCadDrawing::FindLineType(const QString& name) const
{
    return FindByName(lineTypes_, name);
}

const TCadTextStyle* TCadDrawing::FindTextStyle(const QString& name) const
{
    return FindByName(textStyles_, name);
}

TCadBlock& TCadDrawing::CreateBlock(const QString& name)
{
    blocks_.push_back(std::make_unique<TCadBlock>());
    blocks_.back()->Name = name;
    return *blocks_.back();
}

bool TCadDrawing::AddBlockToSection(TCadBlock& block)
{
    if (block.InSection) {
        return true;
    }
    if (FindBlock(block.Name)) {
        return false;
    }
    block.InSection = true;
    section_.push_back(&block);
    return true;
}

const TCadBlock* TCadDrawing::FindBlock(const QString& name) const
{
    const auto found = std::find_if(section_.begin(), section_.end(), [&name](const TCadBlock* block) {
        return block->Name.compare(name, Qt::CaseInsensitive) == 0;
    });
    return found == section_.end() ? nullptr : *found;
}

std::vector<const TCadBlock*> TCadDrawing::SectionBlocks() const
{
    return section_;
}

namespace {

struct TFlattener
{
    const TCadDrawing& drawing;
    const std::function<void(const TCadEntity&)>& visit;
    std::vector<const TCadBlock*> expanding;

    void Run(const std::vector<TCadEntity>& entities, const TAffine& transform)
    {
        for (const TCadEntity& entity : entities) {
            if (entity.Kind != cek_Insert) {
                visit(Transformed(entity, transform));
                continue;
            }
            Expand(entity, transform);
        }
    }

    void Expand(const TCadEntity& insert, const TAffine& transform)
    {
        const TCadBlock* block = drawing.FindBlock(insert.BlockName);
        const bool recursive = std::find(expanding.begin(), expanding.end(), block) != expanding.end();
        if (!block || recursive || expanding.size() >= MaxInsertDepth) {
            return;
        }
        expanding.push_back(block);
        Run(block->Entities, InsertTransform(insert, *block).Then(transform));
        expanding.pop_back();
    }
};

void IncludeEntity(TCadBox& box, const TCadEntity& entity)
{
    switch (entity.Kind) {
    case cek_Polyline:
    case cek_FilledPolygon:
        for (const TCadPoint& point : entity.Points) {
            box.Include(point);
        }
        return;
    case cek_Circle:
    case cek_Arc:
        box.Include({entity.Centre.X - entity.Radius, entity.Centre.Y - entity.Radius});
        box.Include({entity.Centre.X + entity.Radius, entity.Centre.Y + entity.Radius});
        return;
    case cek_Text:
        box.Include(entity.Position);
        box.Include({entity.Position.X, entity.Position.Y + entity.Height});
        return;
    case cek_Insert:
        return;
    }
}

} // namespace

void TCadDrawing::ForEachFlattened(const std::function<void(const TCadEntity&)>& visit) const
{
    ForEachFlattened(ModelSpace(), visit);
}

void TCadDrawing::ForEachFlattened(const std::vector<TCadEntity>& entities,
                                   const std::function<void(const TCadEntity&)>& visit) const
{
    TFlattener flattener{*this, visit, {}};
    flattener.Run(entities, TAffine{});
}

TCadBox TCadDrawing::Extents() const
{
    return Extents(ModelSpace());
}

TCadBox TCadDrawing::Extents(const std::vector<TCadEntity>& entities) const
{
    TCadBox box;
    ForEachFlattened(entities, [&box](const TCadEntity& entity) { IncludeEntity(box, entity); });
    return box;
}

TCadBox TCadDrawing::BlockExtents(const TCadBlock& block) const
{
    TCadBox box;
    const std::function<void(const TCadEntity&)> include = [&box](const TCadEntity& entity) {
        IncludeEntity(box, entity);
    };
    TFlattener flattener{*this, include, {&block}};
    flattener.Run(block.Entities, TAffine{});
    return box;
}
