#pragma once

// Colours as the model stores them: int32 in 0x00BBGGRR order (red in the low byte), the form the data
// files and records keep.

#include <QColor>

#include <cstdint>

using TColor = int32_t;

inline QColor ColorToQColor(TColor color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

inline TColor QColorToColor(const QColor& color)
{
    return static_cast<TColor>(color.red() | (color.green() << 8) | (color.blue() << 16));
}
