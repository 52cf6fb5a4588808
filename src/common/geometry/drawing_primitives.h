#pragma once

// The shared drawing procedures every drawing routine goes through. Each draws on a plain canvas (pixel
// coordinates) and, when CAD data is given, writes the same shape into it for export; a canvas of
// nullptr draws nothing. Report viewers also keep hot-tracked rectangles here: areas of a page that
// light up under the mouse and say which item they stand for.

#include "common/core/geometry_types.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <cstdint>
#include <vector>

class QPainter;
class DorvCADDataClass;

// --- Canvas procedures (pixel coordinates) ---

// With CAD data only the CAD line; otherwise the line with its ends rounded to whole pixels.
void DrawCanvasLine(QPainter* canvas, TPointF p1, TPointF p2, DorvCADDataClass* cadData);
// With CAD data only the CAD rectangle; otherwise the rectangle's outline, the brush left as it was.
void DrawCanvasRectangle(QPainter* canvas, TPointF p1, TPointF p2, DorvCADDataClass* cadData);
// The ellipse in the box p1-p2; CAD data takes no part.
void DrawCanvasEllipse(QPainter* canvas, TPointF p1, TPointF p2, DorvCADDataClass* cadData);

// A size given for 300 pixels per inch at another resolution: never below 1.
int32_t ScaleToDevicePixels(int32_t pixelsPerInch, int32_t sizeAt300Dpi);
// The pen width; with `scale` the width counts at 300 pixels per inch and is converted to the canvas's.
void SetCanvasPenWidth(QPainter* canvas, int32_t width, bool scale);
// A pen of the width in device units whose dashes scale with it: style 1 dash, 2 dot, 3 dash-dot,
// 4 dash-dot-dot, any other solid.
void SetGeometricPen(QPainter* canvas, const QColor& color, int32_t width, int32_t style);

// --- Hot-tracked rectangles of report viewers ---

struct TSelectRect
{
    QRect Rect; // pixels
    int32_t Value = 0;
    QString Text;
};

using TSelectRectList = std::vector<TSelectRect>;

void AddSelectRect(const QRect& rect, int32_t value, const QString& text, TSelectRectList& list);
void FreeSelectRects(TSelectRectList& list);

// The value of the first rectangle holding the pixel (x, y), 0 when none; `found` receives that
// rectangle (empty when none). With `draw` and a canvas, a rectangle other than the one last highlighted
// is outlined in the highlight colour after the last one was outlined in the erase colour; moving within
// the highlighted rectangle draws nothing.
int32_t HighlightSelectRectAt(QPainter* canvas, int32_t x, int32_t y, const TSelectRectList& list,
                              QRect& found, bool draw, const QColor& highlightColor,
                              const QColor& eraseColor);
// Outlines the last highlighted rectangle in `color` and forgets it.
void EraseHighlight(QPainter* canvas, const QColor& color);
// The rectangle last highlighted, empty when none.
QRect LastHighlightedRect();
