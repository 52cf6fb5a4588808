#pragma once

// Font checks for the stored font settings. The font database belongs to the GUI: without a GUI
// application (a headless calculation or test) no font is known, so every name falls back to the
// default and no font counts as an outline font.

#include <QFont>
#include <QString>

#include <cstdint>

// The name when the system has a font family of that name (in any case), else "Arial".
QString ValidFontName(const QString& name);

// True when the font's family is an outline font that scales and turns smoothly (TrueType or OpenType):
// the fonts that rotated labels and the 3D view's text can use.
bool IsTrueTypeFont(const QFont& font);

// The bit of a font style in a stored style set: 1, 2, 4, 8 for bold, italic, underline and
// strike-out (indexes 0 to 3); 0 for any other index.
int32_t FontStyleBit(int styleIndex);
