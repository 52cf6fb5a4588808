#pragma once

// Text in the 3D views: glyph outlines from the font as filled polygons, one display list per character,
// and strings drawn centred on the current origin and turned to face the camera. A glyph is one em high
// in model units before scaling, a flat slab from z = 0 (front) to z = -0.4 (back) with both faces
// filled, so it shows whichever way the caller's front faces turn; each glyph's list ends by advancing
// the origin by its width, so a string is a run of list calls.

#include "common/core/geometry_types.h"

#include <QPainterPath>
#include <QString>

#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <vector>

class GLCameraClass;
class QFont;

// One character's outline in em units, y up, its origin on the baseline.
struct GLGlyphOutline
{
    QPainterPath Path;
    double Advance = 0;
    // The height of the inked box (0 for a blank).
    double Height = 0;
};

// The font glyphs are taken from: `font`'s family (at most 31 characters), bold (weight 700) or normal,
// italic, underline and strike-out as it has them; "Arial" without style when there is no font.
QFont GLGlyphFont(const QFont* font);
GLGlyphOutline GLGlyphOutlineOf(char16_t code, const QFont* font);

// The filled area of an outline (its fill rule kept) as triangles in the xy plane, three points each,
// anticlockwise seen from +z.
std::vector<TPointF> GLTessellateOutline(const QPainterPath& path);

class GLOutlineFontClass
{
public:
    static constexpr uint32_t GlyphListBase = 1000;
    static constexpr int MetricCodes = 256;
    static constexpr float ExtrusionDepth = 0.4f;

    // Advance width and inked height per character code 1 .. 256 (index 0 unused); 0 until built.
    std::array<double, MetricCodes + 1> fontWidth{};
    std::array<double, MetricCodes + 1> fontHeight{};

    // Builds the glyph lists of codes first .. first + count - 1; the context must be current.
    void MakePartialFont(int first, int count, const QFont* font);
    // Forgets every glyph, so each is built again at its next use (after a font change or a new context).
    void ClearFontLists();

    double StringWidth(const QString& text) const;
    // The largest inked height of the characters; 0 for an empty text.
    double StringHeight(const QString& text) const;

    // Draws `text` centred on the current origin, `size` model units per em, facing the camera.
    void DrawString(const QString& text, const QFont* font, double size, const GLCameraClass& camera);

    // The display list that draws a character (codes 1 .. 256: 1000 + code).
    uint32_t GlyphList(char16_t code) const;

private:
    // Characters beyond the metric table keep their metrics and a reserved list name here.
    struct ExtraGlyph
    {
        uint32_t List = 0;
        double Width = 0;
        double Height = 0;
        bool Built = false;
    };

    bool IsBuilt(char16_t code) const;
    void BuildGlyph(char16_t code, const QFont* font);
    double Width(char16_t code) const;
    double Height(char16_t code) const;

    std::bitset<MetricCodes + 1> built_;
    std::map<char16_t, ExtraGlyph> extra_;
};
