#pragma once

// The CAD drawing that drawing routines fill for export: layers, line types, text styles, blocks and the
// entities of model space, of further layouts (paper space of a file read) and of each block. Coordinates are
// drawing units with y pointing up, angles in degrees counter-clockwise. The exporters (cad_export.h) write
// it out; a block inserted into model space is written as a block where the format has them (DXF) and drawn
// in place where it has not.

#include <QColor>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

struct TCadPoint
{
    double X = 0;
    double Y = 0;
    friend bool operator==(const TCadPoint&, const TCadPoint&) = default;
};

// A box of drawing units; empty until the first point is included.
struct TCadBox
{
    double Left = 0;
    double Bottom = 0;
    double Right = 0;
    double Top = 0;
    bool Empty = true;

    void Include(TCadPoint point);
    double Width() const { return Right - Left; }
    double Height() const { return Top - Bottom; }
};

enum TCadEntityKind
{
    cek_Polyline,      // light-weight polyline, open or closed
    cek_FilledPolygon, // solid-filled area inside one closed boundary
    cek_Circle,
    cek_Arc,
    cek_Text,
    cek_Insert // a block placed, scaled and rotated
};

struct TCadEntity
{
    TCadEntityKind Kind = cek_Polyline;
    QString Layer;
    QString LineType; // empty: continuous
    QColor Color = Qt::black;
    double Width = 0; // global width of a polyline

    std::vector<TCadPoint> Points; // polyline and polygon vertices
    bool Closed = false;

    TCadPoint Centre; // circle and arc
    double Radius = 0;
    double StartAngle = 0;
    double EndAngle = 360;

    TCadPoint Position; // text insertion point (left of the baseline), insert point
    QString Text;
    double Height = 0;
    double Angle = 0; // text and insert rotation
    QString Style;

    QString BlockName; // insert
    double ScaleX = 1;
    double ScaleY = 1;
};

struct TCadLayer
{
    QString Name;
    QColor Color;
};

// A dash pattern in drawing units: positive dashes, negative gaps; none is continuous.
struct TCadLineType
{
    QString Name;
    std::vector<double> Pattern;
};

struct TCadTextStyle
{
    QString Name;
    QString FontFamily;
};

struct TCadBlock
{
    QString Name;
    TCadPoint Base;
    std::vector<TCadEntity> Entities;
    bool InSection = false; // added to the drawing's block section
};

// A named space of entities. The first layout of a drawing is model space; a file read may bring paper-space
// layouts after it.
struct TCadLayout
{
    QString Name;
    std::vector<TCadEntity> Entities;
};

class TCadDrawing
{
public:
    TCadDrawing();

    // Each adds to its section, replacing nothing: an entry whose name is there already is left out, and
    // a copy of the one there is returned.
    TCadLayer AddLayer(const TCadLayer& layer);
    TCadLineType AddLineType(const TCadLineType& lineType);
    TCadTextStyle AddTextStyle(const TCadTextStyle& style);

    const TCadLayer* FindLayer(const QString& name) const;
    const TCadLineType* FindLineType(const QString& name) const;
    const TCadTextStyle* FindTextStyle(const QString& name) const;

    const std::vector<TCadLayer>& Layers() const { return layers_; }
    const std::vector<TCadLineType>& LineTypes() const { return lineTypes_; }
    const std::vector<TCadTextStyle>& TextStyles() const { return textStyles_; }

    // Model space, the first layout.
    std::vector<TCadEntity>& ModelSpace() { return layouts_.front()->Entities; }
    const std::vector<TCadEntity>& ModelSpace() const { return layouts_.front()->Entities; }

    // Layouts in order, model space first; there is always at least that one.
    int LayoutCount() const { return static_cast<int>(layouts_.size()); }
    TCadLayout& Layout(int index) { return *layouts_.at(static_cast<std::size_t>(index)); }
    const TCadLayout& Layout(int index) const { return *layouts_.at(static_cast<std::size_t>(index)); }
    // The layout of that name (without regard to case), made after the others when there is none yet.
    TCadLayout& AddLayout(const QString& name);
    // The layout's entities moved out of it; the layout stays, empty.
    std::vector<TCadEntity> TakeLayoutEntities(int index);
    void ClearLayout(int index) { Layout(index).Entities.clear(); }
    // The layout shown when the drawing is drawn as a picture; model space until another is chosen.
    int CurrentLayout() const { return currentLayout_; }
    // False, nothing changed, for an index outside the layouts.
    bool SetCurrentLayout(int index);

    // A new block owned by the drawing but outside its block section until AddBlockToSection.
    TCadBlock& CreateBlock(const QString& name);
    // Puts the block into the block section; false when a block of its name is there already.
    bool AddBlockToSection(TCadBlock& block);
    // The block of that name in the block section.
    const TCadBlock* FindBlock(const QString& name) const;
    // The blocks of the block section in the order they were added.
    std::vector<const TCadBlock*> SectionBlocks() const;

    // Visits every entity of model space (or of `entities`) with each insert replaced by its block's
    // entities, moved into place (to any depth). An insert of a block that is not in the section, or of a
    // block already being expanded (a block inside itself), is skipped.
    void ForEachFlattened(const std::function<void(const TCadEntity&)>& visit) const;
    void ForEachFlattened(const std::vector<TCadEntity>& entities,
                          const std::function<void(const TCadEntity&)>& visit) const;
    // The box of everything ForEachFlattened visits; text counts by its insertion point and height.
    TCadBox Extents() const;
    TCadBox Extents(const std::vector<TCadEntity>& entities) const;
    // The box of the block's own entities (and of the blocks inserted into it), in block coordinates.
    TCadBox BlockExtents(const TCadBlock& block) const;

private:
    std::vector<TCadLayer> layers_;
    std::vector<TCadLineType> lineTypes_;
    std::vector<TCadTextStyle> textStyles_;
    std::vector<std::unique_ptr<TCadLayout>> layouts_;
    int currentLayout_ = 0;
    std::vector<std::unique_ptr<TCadBlock>> blocks_;
    std::vector<const TCadBlock*> section_;
};
