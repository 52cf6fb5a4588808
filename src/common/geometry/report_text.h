#pragma once

// The text engine of calculation sheets, reports, schedules and legends. A caller fills a
// DorvDrawTextClass with a text, an alignment character and a few layout settings and draws it at the
// top of a rectangle on any canvas; the engine draws the line and moves the rectangle's top down to
// where the next line starts.
//
// Markup inside a text: "^" and "È" switch to superscript and subscript ("m^3^", "fÈcÈ"), "Þ" switches
// to a second font (normally "Symbol", whose letters are drawn as the Greek letters they stand for),
// and an alignment character ("=", ":", ".") lines up a column across many lines. A text whose
// alignment character is "|=", "|:" or "|." sets that column for the texts that follow.
//
// The canvas is a QPainter: its font, size and pen colour are the base style, its device gives the
// pixels per inch. Without a GUI application there is no font database: widths then come from the
// built-in width table, heights from the Arial face's metrics, and glyphs are not rasterised (lines,
// such as underlines, still are).

#include "common/core/geometry_types.h"
#include "common/core/object.h"

#include <QString>

#include <cstdint>
#include <functional>

class QPainter;

// Where a text goes instead of the canvas when a drawing is exported as CAD data: the CAD data object
// takes these entities at the same pixel coordinates.
class DorvCADTextTarget
{
public:
    virtual ~DorvCADTextTarget() = default;
    // A text whose top-left corner lands at (x, y), in the canvas font and colour.
    virtual void AddTargetText(QPainter& canvas, const QString& text, float x, float y, float angle) = 0;
    // A line in the canvas pen.
    virtual void AddTargetLine(QPainter& canvas, TPointF p1, TPointF p2) = 0;
};

// Where spreadsheet output of a text goes: a cell of a worksheet. The spreadsheet writer fills it in.
class DorvDrawTextSheetTarget;

enum TDrawTextAlign : int32_t
{
    dta_Left = 0,
    dta_Right = 1,
    dta_Center = 2,
};

enum TDrawTextVertAlign : int32_t
{
    dtv_Top = 0,
    dtv_Bottom = 1,
    dtv_Center = 2,
};

struct DorvDrawTextSaveDataType
{
    static constexpr int TextLength = 1000;
    static constexpr int PadChrLength = 2;
    static constexpr int AlignChrLength = 2;
    static constexpr int FontNameLength = 25;

    QString Text;
    QString PadChr;
    QString AlignChr;
    QString FontName;
    int32_t MaxLength = 0;
    TDrawTextAlign TextAlign = dta_Left;
    bool Underline = false;
    int32_t Indent = 0;
    int32_t TextAngle = 0;
    TPointI TextOrigin;
    int32_t Row = 0;
    int32_t Column = 0;
    bool MergeCells = false;
    int32_t MergeRow = 0;
    bool AutofitRow = false;
};

// --- Text metrics of a canvas ---

// The pixels per inch of the canvas's device (its font's resolution); 96 without a device.
int32_t CanvasPixelsPerInch(const QPainter& canvas);
// Pixels: the canvas measure when the canvas font's family is installed, else the built-in widths
// scaled by font size / 8 and pixels per inch / 300.
int32_t CanvasTextWidth(QPainter& canvas, const QString& text);
// The canvas text height; with CAD data 0.7 x |font height|.
int32_t CanvasTextHeight(QPainter& canvas, const QString& text, const DorvCADTextTarget* cadData = nullptr);
// factor x canvas text height; with CAD data factor x 2 x |font height|.
int32_t CanvasTextHeightScaled(QPainter& canvas, const QString& text, const DorvCADTextTarget* cadData,
                               double factor);
// Brush, pen and font of `from` onto `to`.
void CopyCanvasProperties(const QPainter& from, QPainter& to);
// The Greek letters and signs that the characters of a text stand for in the "Symbol" font.
QString SymbolFontText(const QString& text);

// --- Alignment columns (one each for "=", ":" and "."), process-wide ---

// The column of an alignment character in pixels from Left; false when the character has none set.
bool GetAlignmentColumn(QChar alignChar, int32_t& column);
// Forgets every column (the start of a new report).
void ClearAlignmentColumns();

class DorvDrawTextClass : public DorvObjectClass
{
public:
    using DorvObjectClass::DorvObjectClass;

    const DorvDrawTextSaveDataType& Getdata() const { return data_; }
    QString Gettext() const { return data_.Text; }
    QString GetalignChr() const { return data_.AlignChr; }
    QString GetpadChr() const { return data_.PadChr; }
    QString GetfontName() const { return data_.FontName; }
    // Each stores the value, cut to its field's length, only when it differs.
    void Settext(const QString& text);
    void SetalignChr(const QString& alignChr);
    void SetpadChr(const QString& padChr);
    void SetfontName(const QString& fontName);

    int32_t GetmaxLength() const { return data_.MaxLength; }
    void SetmaxLength(int32_t maxLength) { data_.MaxLength = maxLength; }
    TDrawTextAlign GettextAlign() const { return data_.TextAlign; }
    void SettextAlign(TDrawTextAlign textAlign) { data_.TextAlign = textAlign; }
    bool Getunderline() const { return data_.Underline; }
    void Setunderline(bool underline) { data_.Underline = underline; }
    int32_t Getindent() const { return data_.Indent; }
    void Setindent(int32_t indent) { data_.Indent = indent; }
    int32_t GettextAngle() const { return data_.TextAngle; }
    void SettextAngle(int32_t textAngle) { data_.TextAngle = textAngle; }
    TPointI GettextOrigin() const { return data_.TextOrigin; }
    void SettextOrigin(TPointI textOrigin) { data_.TextOrigin = textOrigin; }
    void SetautofitRow(bool autofitRow) { data_.AutofitRow = autofitRow; }

    void SetData(const QString& text, const QString& alignChr);
    void SetData(const QString& text, const QString& alignChr, const QString& fontName);
    void SetData(const QString& text, TDrawTextAlign textAlign);
    void SetData(int32_t row, int32_t column);
    void SetData(bool mergeCells, int32_t mergeRow);
    // Clears the merge settings of spreadsheet output.
    void ClearTextLines();
    // Text, alignment character and font name cleared, centred, no wrapping, underline or indent;
    // the pad character stays.
    void Reset();

    // Draws one line at (Left + tab, Top) and moves the rectangle down to the next line.
    void DrawMarkedUpText(QPainter& canvas, TDorvRect& rect, const QString& text,
                          DorvCADTextTarget* cadData = nullptr);
    // The layout of DrawMarkedUpText without drawing: columns set and rectangle moved the same way.
    void MeasureMarkedUpText(QPainter& canvas, TDorvRect& rect, const QString& text);
    // The drawn width of a text, font switches included.
    int32_t MeasureMarkedUpTextWidth(QPainter& canvas, const QString& text);
    // Draws a text that may switch to the second font at each "Þ".
    void DrawMarkedUpTextWithSymbols(QPainter& canvas, TDorvRect& rect, const QString& text);
    // Wraps the text to MaxLength pixels (none when 0 or less) and draws each line; lines after the
    // first are indented by Indent, which leaves Left indented and MaxLength reduced.
    void DrawMarkedUpTextParagraph(QPainter& canvas, TDorvRect& rect, const QString& text,
                                   DorvCADTextTarget* cadData = nullptr);
    // The line breaking of DrawMarkedUpTextParagraph for other ways of drawing the lines: each line is
    // handed to `drawLine` in turn, and `startIndent` is called once where the indented lines begin. A
    // blank text gives no line. MaxLength is reduced by Indent after the first full line, as there.
    void WrapMarkedUpParagraph(QPainter& canvas, const QString& text,
                               const std::function<void(const QString& line)>& drawLine,
                               const std::function<void()>& startIndent);
    // Places the text left, right or centred between Left and Right; only Top and Bottom change.
    void DrawTextInRect(QPainter& canvas, TDorvRect& rect, const QString& text,
                        DorvCADTextTarget* cadData = nullptr);
    // Moves the rectangle down by one empty line of that font size.
    void DrawBlankLine(QPainter& canvas, TDorvRect& rect, int32_t fontSize);
    // The text padded with PadChr to the width of MaxLength pad characters; kept as Text too.
    QString PadText(QPainter& canvas, const QString& text);

    // Spreadsheet output: the text into cell (Row, Column), and the picture file named by the text
    // anchored there. The spreadsheet writer is not built yet; with no target nothing is written.
    void WriteDrawTextToSheet(QPainter& canvas, const QString& text, DorvDrawTextSheetTarget* sheet);
    void AddSheetImage(QPainter& canvas, const QString& text, DorvDrawTextSheetTarget* sheet);

private:
    void LayOutLine(QPainter& canvas, TDorvRect& rect, const QString& text, DorvCADTextTarget* cadData,
                    bool draw);
    void DrawParagraphLine(QPainter& canvas, TDorvRect& rect, const QString& line,
                           DorvCADTextTarget* cadData);
    void DrawSymbolSegment(QPainter& canvas, TDorvRect& rect, const QString& segment, int32_t& lowestTop);
    QString SecondFontFamily(const QPainter& canvas) const;
    bool SecondFontIsSymbol() const;

    DorvDrawTextSaveDataType data_;
};
