#pragma once

// The CAD data a drawing routine writes into when a drawing is exported: the drawing itself, the layer
// and block that new entities go to, and the file it is saved to. Entities are given in canvas pixels;
// with reverseY their y is negated, since pixel y runs down and CAD y up. A working object, never saved.

#include "common/core/object.h"
#include "common/geometry/report_text.h"
#include "platform/cad_drawing.h"
#include "platform/cad_export.h"

#include <QSizeF>
#include <QString>

#include <map>
#include <memory>
#include <span>

class QPainter;
class QRect;
struct TCadFileImage;

// Report text writes straight into the CAD data through its text target.
class DorvCADDataClass : public DorvObjectClass, public DorvCADTextTarget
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

    // The file read into a drawing (an SVG kept as a picture); none when the file does not exist or its
    // extension is none of ".dxf", ".dwg", ".plt", ".cgm", ".svg". Raises EFOpenError for a kind without
    // a reader (DWG, CGM) and EReadError for a damaged file.
    static std::unique_ptr<TCadFileImage> CreateCADImageForFile(const QString& fileName);
    // Makes the first layout that holds entities current; model space when none does.
    static void SelectFirstNonEmptyLayout(TCadDrawing& drawing);
    // Draws the file's first non-empty layout (or SVG picture) into the rectangle, keeping its aspect.
    // Nothing for a file that does not exist or has another extension.
    static void DrawCADFileToCanvas(QPainter& canvas, const QRect& rect, const QString& fileName);
    // The part of `rect` a picture of that size fills keeping its aspect, centred across the spare room.
    static QRect FitPictureIntoRect(const QRect& rect, const QSizeF& pictureSize);
    // Each layout of the file after the first that holds entities becomes a block "ImportBlock<n>",
    // inserted into model space so that it fills the rectangle. A file of one layout imports nothing.
    void ImportCADFileAsBlocks(const QRect& rect, const QString& cadFileName);

    // The canvas font's height in pixels.
    static double FontPixelHeight(const QPainter& canvas);

protected:
    // The text target's entries: the entities above, for report text.
    void AddTargetText(QPainter& canvas, const QString& text, float x, float y, float angle) override;
    void AddTargetLine(QPainter& canvas, TPointF p1, TPointF p2) override;

private:
    // The insert entity of a block, on the current layer, scaled to width and height.
    TCadEntity MakeInsert(const TCadBlock& inserted, double x, double y, int width, int height,
                          float angle) const;

    TCadPoint Point(TPointF p) const;
    // The file's layers, line types, text styles and blocks taken over, block names that are in use here
    // already renamed; `renamed` maps the file's names (upper case) to those used here.
    void TakeOverSections(const TCadDrawing& source, std::map<QString, QString>& renamed);
    TCadEntity& Add(TCadEntity entity, Qt::PenStyle penStyle);

    std::unique_ptr<TCadDrawing> cadImage_;
    int importCounter_ = 1;
    int blockCounter_ = 1;
};
