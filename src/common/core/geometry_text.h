#pragma once

// Points and rectangles as attribute texts: the values separated by single blanks, read back part by
// part so that a missing or unreadable part keeps its default.

#include "common/core/geometry_types.h"

#include <QRect>
#include <QString>

// X, Y and Z each in the shortest form that reads back as the same single (at most 9 significant
// digits), separated by single blanks.
QString Point3DToText(const TPoint3D& point);
// Starts from (0, 0, 0); the first three blank-separated parts that are numbers set X, Y and Z.
TPoint3D TextToPoint3D(const QString& text);

QString PointFToText(const TPointF& point);
TPointF TextToPointF(const QString& text);

QString PointToText(const TPointI& point);
// Parts that are not integers leave their coordinate 0.
TPointI TextToPoint(const QString& text);

// X, Y, Width and Height in general format (up to 15 significant digits).
QString DrvRectToText(const TDrvRect& rect);
// Starts from X = 0, Y = 0, Width = -1, Height = -1.
TDrvRect TextToDrvRect(const QString& text);

// The screen rectangle from left, top to right, bottom with the right and bottom edges outside, as
// the drawing code counts them: InitRect(0, 0, 10, 5) is 10 wide and 5 high (its QRect::right() is 9).
QRect InitRect(int left, int top, int right, int bottom);
