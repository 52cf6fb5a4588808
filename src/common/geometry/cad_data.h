#pragma once

// The CAD data a drawing routine writes into when a drawing is exported: the drawing itself, the layer
// and block that new entities go to, and the file it is saved to. Entities are given in canvas pixels;
// with reverseY their y is negated, since pixel y runs down and CAD y up. A working object, never saved.

#include "common/core/object.h"
#include "platform/cad_drawing.h"
#include "platform/cad_export.h"

#include <QString>

#include <memory>
#include <span>

class QPainter;

class DorvCADDataClass : public DorvObjectClass
{
public:
    DorvCADDataClass(DorvCreateKey key, DorvObjectClass* parent);
    ~DorvCADDataClass() override;

    TCadDrawing& CADImage() { return *cadImage_; }
    const TCadDrawing& CADImage() const { return *cadImage_; }

    TCadExportFormat exportClass = cef_DXF;
    QString fileName;
    QString blockName;
    QString layer;                  // layer of every entity added
    TCadBlock* block = nullptr;     // where entities go; none: model space
    TCadBlock* mainBlock = nullptr; // the block holding the whole export
    bool reverseY = false;

    // A layer of that name in the layer colour RGB 255, 159, 127; its name is returned.
    QString CreateLayer(const QString& name);
    // The five line types named after the pen styles.
    void CreateLineTypes();
    // A text style named after the canvas font.
    void CreateTextStyle(const QPainter& canvas);

    QString GetNextBlockName();
    QString GetNextImportBlockName();
    // A new block owned by the drawing, not yet in its block section.
    TCadBlock& CreateBlock(const QString& name);
    // Puts the block into the block section unless a block of its name is there already.
    void AddBlock(TCadBlock& newBlock);
    // An insert of the block into model space; width and height 0 mean scale 1.
    TCadEntity& InsertBlock(const TCadBlock& inserted, double x, double y, int width, int height,
                            float angle);
    // The same insert, added only to `target`.
    TCadEntity& InsertBlockInto(const TCadBlock& inserted, double x, double y, int width, int height,
                                float angle, TCadBlock& target);

    // Sets fileName to `name` inside `folder`; false, fileName unchanged, when the name would leave it.
    bool SetFileNameInFolder(const QString& folder, const QString& name);
    // Writes the drawing to fileName in exportClass; raises EFCreateError when it cannot.
    void SaveToFile() const;
    static QString GetExportFileExtension(TCadExportFormat format);

    // Each adds one entity and returns it (valid until the next entity is added); none when nothing can be
    // made of the arguments.
    TCadEntity* AddLine(const QPainter& canvas, TPointF p1, TPointF p2);
    TCadEntity* AddRectangle(const QPainter& canvas, TPointF p1, TPointF p2);
    TCadEntity* AddFilledRectangle(const QPainter& canvas, TPointF p1, TPointF p2);
    // Points 0 to highIndex; none when highIndex lies outside the points.
    TCadEntity* AddFilledPolygon(const QPainter& canvas, std::span<const TPointF> points, int highIndex);
    TCadEntity* AddCircle(const QPainter& canvas, TPointF centre, float radius);
    TCadEntity* AddText(const QPainter& canvas, const QString& text, float x, float y, float angle);
    // AddText with the canvas font and pen given apart: family, height in pixels and text colour.
    TCadEntity* AddText(const QString& fontFamily, double fontPixelHeight, const QColor& color,
                        const QString& text, float x, float y, float angle);

    // The canvas font's height in pixels.
    static double FontPixelHeight(const QPainter& canvas);

private:
    // The insert entity of a block, on the current layer, scaled to width and height.
    TCadEntity MakeInsert(const TCadBlock& inserted, double x, double y, int width, int height,
                          float angle) const;

    TCadPoint Point(TPointF p) const;
    TCadEntity& Add(TCadEntity entity, Qt::PenStyle penStyle);

    std::unique_ptr<TCadDrawing> cadImage_;
    int importCounter_ = 1;
    int blockCounter_ = 1;
};
