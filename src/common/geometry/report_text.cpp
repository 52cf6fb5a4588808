#include "common/geometry/report_text.h"

#include "common/core/number_format.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr QChar SuperscriptSwitch = QLatin1Char('^');
constexpr QChar SubscriptSwitch = QChar(0x00C8);  // È
constexpr QChar SecondFontSwitch = QChar(0x00DE); // Þ
constexpr double RaisedRunScale = 0.8;
constexpr double CADTextHeightFactor = 0.7;
// Ascent plus descent of the Arial face over its em (winAscent 1854 + winDescent 434 of 2048 units):
// the line height of a canvas whose font cannot be measured.
constexpr double FallbackHeightPerEm = (1854.0 + 434.0) / 2048.0;

// Widths of the characters of a font that is not installed, in units of a size-8 font at 300 pixels
// per inch; any other character is 18 wide.
struct CharWidth
{
    char Character;
    int Width;
};
constexpr std::array<CharWidth, 52> BuiltInWidths{{
    {'a', 17}, {'b', 18}, {'c', 17}, {'d', 18}, {'e', 17}, {'f', 10}, {'g', 18}, {'h', 18}, {'i', 7},
    {'j', 7},  {'k', 16}, {'l', 7},  {'m', 27}, {'n', 18}, {'o', 17}, {'p', 18}, {'q', 18}, {'r', 11},
    {'s', 17}, {'t', 9},  {'u', 18}, {'v', 15}, {'w', 23}, {'x', 15}, {'y', 15}, {'z', 16}, {'A', 22},
    {'B', 22}, {'C', 24}, {'D', 24}, {'E', 22}, {'F', 20}, {'G', 26}, {'H', 24}, {'I', 9},  {'J', 17},
    {'K', 22}, {'L', 18}, {'M', 27}, {'N', 24}, {'O', 26}, {'P', 22}, {'Q', 26}, {'R', 24}, {'S', 22},
    {'T', 21}, {'U', 24}, {'V', 22}, {'W', 34}, {'X', 21}, {'Y', 21}, {'Z', 20},
}};
constexpr int OtherCharWidth = 18;

int BuiltInWidth(QChar ch)
{
    const auto found =
        std::find_if(BuiltInWidths.cbegin(), BuiltInWidths.cend(),
                     [ch](const CharWidth& entry) { return ch == QLatin1Char(entry.Character); });
    return found == BuiltInWidths.cend() ? OtherCharWidth : found->Width;
}

// The characters of the "Symbol" font and the Unicode letters and signs they stand for.
struct SymbolChar
{
    char16_t Symbol;
    char16_t Unicode;
};
constexpr std::array<SymbolChar, 64> SymbolChars{{
    {u'A', u'Α'},      {u'B', u'Β'},      {u'C', u'Χ'},      {u'D', u'Δ'},      {u'E', u'Ε'},
    {u'F', u'Φ'},      {u'G', u'Γ'},      {u'H', u'Η'},      {u'I', u'Ι'},      {u'J', u'ϑ'},
    {u'K', u'Κ'},      {u'L', u'Λ'},      {u'M', u'Μ'},      {u'N', u'Ν'},      {u'O', u'Ο'},
    {u'P', u'Π'},      {u'Q', u'Θ'},      {u'R', u'Ρ'},      {u'S', u'Σ'},      {u'T', u'Τ'},
    {u'U', u'Υ'},      {u'V', u'ς'},      {u'W', u'Ω'},      {u'X', u'Ξ'},      {u'Y', u'Ψ'},
    {u'Z', u'Ζ'},      {u'a', u'α'},      {u'b', u'β'},      {u'c', u'χ'},      {u'd', u'δ'},
    {u'e', u'ε'},      {u'f', u'φ'},      {u'g', u'γ'},      {u'h', u'η'},      {u'i', u'ι'},
    {u'j', u'ϕ'},      {u'k', u'κ'},      {u'l', u'λ'},      {u'm', u'μ'},      {u'n', u'ν'},
    {u'o', u'ο'},      {u'p', u'π'},      {u'q', u'θ'},      {u'r', u'ρ'},      {u's', u'σ'},
    {u't', u'τ'},      {u'u', u'υ'},      {u'v', u'ϖ'},      {u'w', u'ω'},      {u'x', u'ξ'},
    {u'y', u'ψ'},      {u'z', u'ζ'},      {u'\u00A3', u'≤'}, {u'\u00A5', u'∞'}, {u'\u00B0', u'°'},
    {u'\u00B1', u'±'}, {u'\u00B3', u'≥'}, {u'\u00B4', u'×'}, {u'\u00B6', u'∂'}, {u'\u00B8', u'÷'},
    {u'\u00B9', u'≠'}, {u'\u00BB', u'≈'}, {u'\u00D6', u'√'}, {u'\u00E5', u'∑'},
}};

bool HasFontDatabase()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

// Font families are looked up once each: reports measure thousands of strings.
bool IsInstalledFamily(const QString& family)
{
    if (!HasFontDatabase())
        return false;
    static QHash<QString, bool> known;
    const QString key = family.toLower();
    const auto found = known.constFind(key);
    if (found != known.cend())
        return found.value();
    const bool installed = QFontDatabase::families().contains(family, Qt::CaseInsensitive);
    known.insert(key, installed);
    return installed;
}

// The font size in points, as a whole number.
int32_t FontSize(const QPainter& canvas)
{
    const QFont& font = canvas.font();
    if (font.pointSize() > 0)
        return font.pointSize();
    return static_cast<int32_t>(RoundHalfEven(font.pixelSize() * 72.0 / CanvasPixelsPerInch(canvas)));
}

// |font height|: the em height in pixels, size x pixels per inch / 72 rounded half up.
int32_t FontHeight(const QPainter& canvas)
{
    return (std::abs(FontSize(canvas)) * CanvasPixelsPerInch(canvas) + 36) / 72;
}

void SetFontSize(QPainter& canvas, int32_t size)
{
    QFont font = canvas.font();
    font.setPointSize(std::max(size, 1));
    canvas.setFont(font);
}

void SetFontFamily(QPainter& canvas, const QString& family)
{
    QFont font = canvas.font();
    font.setFamily(family);
    canvas.setFont(font);
}

QString WithoutSwitches(QString text)
{
    return text.remove(SuperscriptSwitch).remove(SubscriptSwitch);
}

bool HasMarkup(const QString& text)
{
    return text.contains(SuperscriptSwitch) || text.contains(SubscriptSwitch);
}

// --- Runs of a marked-up text ---

enum class RunKind
{
    Normal,
    Superscript,
    Subscript,
};

struct TextRun
{
    QString Text;
    RunKind Kind = RunKind::Normal;
};

// The run that ends at an even-numbered switch character is raised or lowered by that character;
// every other run, the one left open at the end included, is normal.
std::vector<TextRun> SplitRuns(const QString& text)
{
    std::vector<TextRun> runs;
    QString current;
    int switches = 0;
    for (const QChar ch : text) {
        if (ch != SuperscriptSwitch && ch != SubscriptSwitch) {
            current += ch;
            continue;
        }
        ++switches;
        const RunKind closed = ch == SuperscriptSwitch ? RunKind::Superscript : RunKind::Subscript;
        runs.push_back({current, switches % 2 == 0 ? closed : RunKind::Normal});
        current.clear();
    }
    runs.push_back({current, RunKind::Normal});
    return runs;
}

bool HasDescender(const QString& text)
{
    static const QString descenders = QStringLiteral("gjpqy");
    return std::any_of(text.cbegin(), text.cend(), [](QChar ch) { return descenders.contains(ch); });
}

// One string at its top-left corner: into the CAD data when given, else onto the canvas.
void EmitString(QPainter& canvas, const QString& text, double x, double y, DorvCADTextTarget* cadData)
{
    if (text.isEmpty())
        return;
    if (cadData != nullptr) {
        cadData->AddTargetText(canvas, text, static_cast<float>(x), static_cast<float>(y), 0.0F);
        return;
    }
    if (!HasFontDatabase())
        return; // no font engine to rasterise glyphs without a GUI application
    const QFontMetricsF metrics(canvas.font(), canvas.device());
    canvas.drawText(QPointF(x, y + metrics.ascent()), text);
}

struct PlacedPart
{
    int32_t Width = 0;
    bool Subscript = false;
    bool Descender = false;
};

// Lays out (and with `draw` emits) one part of a line from (x, y); raised and lowered runs are drawn
// at 80 percent size with one pixel on either side, a subscript half the height of "H" lower.
PlacedPart PlacePart(QPainter& canvas, const QString& part, bool markup, double x, double y,
                     DorvCADTextTarget* cadData, bool draw)
{
    PlacedPart placed;
    if (!markup) {
        placed.Width = CanvasTextWidth(canvas, part);
        if (draw)
            EmitString(canvas, part, x, y, cadData);
        return placed;
    }
    const int32_t baseSize = FontSize(canvas);
    const double subscriptDrop = CanvasTextHeight(canvas, QStringLiteral("H"), cadData) / 2.0;
    double cursor = x;
    for (const TextRun& run : SplitRuns(part)) {
        if (run.Kind == RunKind::Normal) {
            if (draw)
                EmitString(canvas, run.Text, cursor, y, cadData);
            cursor += CanvasTextWidth(canvas, run.Text);
            continue;
        }
        const bool subscript = run.Kind == RunKind::Subscript;
        placed.Subscript = placed.Subscript || subscript;
        placed.Descender = placed.Descender || (subscript && HasDescender(run.Text));
        cursor += 1;
        SetFontSize(canvas, static_cast<int32_t>(RoundHalfEven(RaisedRunScale * baseSize)));
        if (draw)
            EmitString(canvas, run.Text, cursor, subscript ? y + subscriptDrop : y, cadData);
        cursor += CanvasTextWidth(canvas, run.Text) + 1;
        SetFontSize(canvas, baseSize);
    }
    placed.Width = static_cast<int32_t>(cursor - x);
    return placed;
}

// The width a text takes when laid out plainly; an empty text measures like "H".
int32_t PlainLayoutWidth(QPainter& canvas, const QString& text)
{
    if (text.isEmpty())
        return CanvasTextWidth(canvas, QStringLiteral("H"));
    return PlacePart(canvas, text, HasMarkup(text), 0, 0, nullptr, false).Width;
}

// --- Alignment columns ---

struct AlignmentColumn
{
    QChar Character;
    int32_t Column = 0;
    bool IsSet = false;
};

std::array<AlignmentColumn, 3>& AlignmentColumns()
{
    static std::array<AlignmentColumn, 3> columns{
        {{QLatin1Char('=')}, {QLatin1Char(':')}, {QLatin1Char('.')}}};
    return columns;
}

AlignmentColumn* FindAlignmentColumn(QChar alignChar)
{
    auto& columns = AlignmentColumns();
    const auto found = std::find_if(columns.begin(), columns.end(), [alignChar](const AlignmentColumn& c) {
        return c.Character == alignChar;
    });
    return found == columns.end() ? nullptr : &*found;
}

// The character an alignment setting aligns on ("|=" and "=" both give "="); null for none.
QChar AlignCharacterOf(const QString& alignChr)
{
    const QString character = alignChr.startsWith(QLatin1Char('|')) ? alignChr.mid(1) : alignChr;
    if (character.size() != 1 || FindAlignmentColumn(character.at(0)) == nullptr)
        return {};
    return character.at(0);
}

// With "|=", "|:" or "|." sets the column of the character from the text before it; returns the
// character the text aligns on.
QChar ResolveAlignment(QPainter& canvas, const QString& alignChr, const QString& text, int32_t tab)
{
    const QChar alignChar = AlignCharacterOf(alignChr);
    if (alignChar.isNull() || !alignChr.startsWith(QLatin1Char('|')))
        return alignChar;
    const qsizetype position = text.indexOf(alignChar);
    const QString prefix = WithoutSwitches(position < 0 ? text : text.left(position));
    AlignmentColumn* column = FindAlignmentColumn(alignChar);
    column->Column = CanvasTextWidth(canvas, prefix) + tab;
    column->IsSet = true;
    return alignChar;
}

QString WithoutLeadingSpaces(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == QLatin1Char(' '))
        ++start;
    return text.mid(start);
}

// Counts of the switch characters of a line and its visible characters split into the normal part and
// the part inside switched runs.
struct ParagraphLine
{
    QString Text;
    QString NormalPart;
    QString RaisedPart;
    int Superscripts = 0;
    int Subscripts = 0;

    void Append(QChar ch)
    {
        Text += ch;
        if (ch == SuperscriptSwitch)
            ++Superscripts;
        else if (ch == SubscriptSwitch)
            ++Subscripts;
        else if (Superscripts % 2 == 1 || Subscripts % 2 == 1)
            RaisedPart += ch;
        else
            NormalPart += ch;
    }

    static ParagraphLine From(const QString& text)
    {
        ParagraphLine line;
        for (const QChar ch : text)
            line.Append(ch);
        return line;
    }
};

// A run left open at the end of a wrapped line is closed there and opened again on the next.
void CloseOpenRun(QString& line, QString& rest)
{
    const ParagraphLine counted = ParagraphLine::From(line);
    QChar open;
    if (counted.Superscripts % 2 == 1)
        open = SuperscriptSwitch;
    else if (counted.Subscripts % 2 == 1)
        open = SubscriptSwitch;
    if (open.isNull())
        return;
    line += open;
    rest.prepend(open);
}

} // namespace

// --- Text metrics ---

int32_t CanvasPixelsPerInch(const QPainter& canvas)
{
    const QPaintDevice* device = canvas.device();
    return device != nullptr ? device->logicalDpiY() : 96;
}

int32_t CanvasTextWidth(QPainter& canvas, const QString& text)
{
    const QFont& font = canvas.font();
    if (IsInstalledFamily(font.family()))
        return QFontMetrics(font, canvas.device()).horizontalAdvance(text);
    int sum = 0;
    for (const QChar ch : text)
        sum += BuiltInWidth(ch);
    const double scaled = sum * (std::abs(FontSize(canvas)) / 8.0) * (CanvasPixelsPerInch(canvas) / 300.0);
    return static_cast<int32_t>(RoundHalfEven(scaled));
}

int32_t CanvasTextHeight(QPainter& canvas, const QString& /*text*/, const DorvCADTextTarget* cadData)
{
    if (cadData != nullptr)
        return static_cast<int32_t>(RoundHalfEven(CADTextHeightFactor * FontHeight(canvas)));
    const QFont& font = canvas.font();
    if (IsInstalledFamily(font.family()))
        return QFontMetrics(font, canvas.device()).height();
    return static_cast<int32_t>(RoundHalfEven(FallbackHeightPerEm * FontHeight(canvas)));
}

int32_t CanvasTextHeightScaled(QPainter& canvas, const QString& text, const DorvCADTextTarget* cadData,
                               double factor)
{
    if (cadData != nullptr)
        return static_cast<int32_t>(RoundHalfEven(factor * 2.0 * FontHeight(canvas)));
    return static_cast<int32_t>(RoundHalfEven(factor * CanvasTextHeight(canvas, text)));
}

void CopyCanvasProperties(const QPainter& from, QPainter& to)
{
    to.setBrush(from.brush());
    to.setPen(from.pen());
    to.setFont(from.font());
}

QString SymbolFontText(const QString& text)
{
    QString result = text;
    for (QChar& ch : result) {
        const auto found =
            std::find_if(SymbolChars.cbegin(), SymbolChars.cend(),
                         [ch](const SymbolChar& entry) { return ch.unicode() == entry.Symbol; });
        if (found != SymbolChars.cend())
            ch = QChar(found->Unicode);
    }
    return result;
}

bool GetAlignmentColumn(QChar alignChar, int32_t& column)
{
    const AlignmentColumn* found = FindAlignmentColumn(alignChar);
    if (found == nullptr || !found->IsSet)
        return false;
    column = found->Column;
    return true;
}

void ClearAlignmentColumns()
{
    for (AlignmentColumn& column : AlignmentColumns()) {
        column.Column = 0;
        column.IsSet = false;
    }
}

// --- Settings ---

namespace {

void SetCut(QString& field, const QString& value, int length)
{
    const QString cut = value.left(length);
    if (field != cut)
        field = cut;
}

} // namespace

void DorvDrawTextClass::Settext(const QString& text)
{
    SetCut(data_.Text, text, DorvDrawTextSaveDataType::TextLength);
}

void DorvDrawTextClass::SetalignChr(const QString& alignChr)
{
    SetCut(data_.AlignChr, alignChr, DorvDrawTextSaveDataType::AlignChrLength);
}

void DorvDrawTextClass::SetpadChr(const QString& padChr)
{
    SetCut(data_.PadChr, padChr, DorvDrawTextSaveDataType::PadChrLength);
}

void DorvDrawTextClass::SetfontName(const QString& fontName)
{
    SetCut(data_.FontName, fontName, DorvDrawTextSaveDataType::FontNameLength);
}

void DorvDrawTextClass::SetData(const QString& text, const QString& alignChr)
{
    Settext(text);
    SetalignChr(alignChr);
}

void DorvDrawTextClass::SetData(const QString& text, const QString& alignChr, const QString& fontName)
{
    SetData(text, alignChr);
    SetfontName(fontName);
}

void DorvDrawTextClass::SetData(const QString& text, TDrawTextAlign textAlign)
{
    Settext(text);
    data_.TextAlign = textAlign;
}

void DorvDrawTextClass::SetData(int32_t row, int32_t column)
{
    data_.Row = row;
    data_.Column = column;
}

void DorvDrawTextClass::SetData(bool mergeCells, int32_t mergeRow)
{
    data_.MergeCells = mergeCells;
    data_.MergeRow = mergeRow;
}

void DorvDrawTextClass::ClearTextLines()
{
    data_.MergeCells = false;
    data_.MergeRow = 0;
    data_.AutofitRow = false;
}

void DorvDrawTextClass::Reset()
{
    data_.Text.clear();
    data_.AlignChr.clear();
    data_.FontName.clear();
    data_.TextAlign = dta_Center;
    data_.MaxLength = 0;
    data_.Underline = false;
    data_.Indent = 0;
}

// --- Drawing ---

void DorvDrawTextClass::LayOutLine(QPainter& canvas, TDorvRect& rect, const QString& text,
                                   DorvCADTextTarget* cadData, bool draw)
{
    const QFont baseFont = canvas.font();
    const int32_t tab = rect.Tab >= 0 ? rect.Tab : -rect.Tab * CanvasTextWidth(canvas, QStringLiteral("H"));
    const bool markup = HasMarkup(text);
    const QChar alignChar = ResolveAlignment(canvas, data_.AlignChr, text, tab);
    const qsizetype alignAt = alignChar.isNull() ? -1 : text.indexOf(alignChar);
    const double top = rect.Top;

    int32_t column = 0;
    int32_t extent = 0;
    double lineStart = rect.Left + tab;
    double lineEnd = lineStart;
    PlacedPart placed;
    if (alignAt >= 0 && GetAlignmentColumn(alignChar, column)) {
        const QString left = WithoutLeadingSpaces(text.left(alignAt));
        const QString right = text.mid(alignAt);
        const int32_t leftWidth = markup && !left.trimmed().isEmpty() ? MeasureMarkedUpTextWidth(canvas, left)
                                                                      : CanvasTextWidth(canvas, left);
        lineStart = rect.Left + column - leftWidth;
        const PlacedPart leftPlaced = PlacePart(canvas, left, markup, lineStart, top, cadData, draw);
        placed = PlacePart(canvas, right, markup, rect.Left + column, top, cadData, draw);
        placed.Subscript = placed.Subscript || leftPlaced.Subscript;
        placed.Descender = placed.Descender || leftPlaced.Descender;
        extent = column + placed.Width;
        lineEnd = rect.Left + column + placed.Width;
    } else if (text.isEmpty()) {
        extent = CanvasTextWidth(canvas, QStringLiteral("H"));
    } else {
        placed = PlacePart(canvas, text, markup, lineStart, top, cadData, draw);
        extent = placed.Width;
        lineEnd = lineStart + extent;
    }

    const int32_t heightOfH = CanvasTextHeight(canvas, QStringLiteral("H"), cadData);
    int32_t subscriptRoom = 0;
    if (placed.Subscript)
        subscriptRoom = placed.Descender ? heightOfH / 3 : heightOfH / 5;
    const bool blank = text.trimmed().isEmpty();
    const int32_t lineBase = std::max(rect.Top, rect.Bottom);
    const int32_t textHeight = CanvasTextHeight(canvas, blank ? QStringLiteral("H") : text, cadData);

    if (draw && data_.Underline) {
        const double y = textHeight + lineBase + subscriptRoom;
        const QPen savedPen = canvas.pen();
        canvas.setPen(QPen(savedPen.color(), 1, Qt::SolidLine));
        if (cadData != nullptr)
            cadData->AddTargetLine(canvas, TPointF{static_cast<float>(lineStart), static_cast<float>(y)},
                                   TPointF{static_cast<float>(lineEnd), static_cast<float>(y)});
        else
            canvas.drawLine(QPointF(lineStart, y), QPointF(lineEnd, y));
        canvas.setPen(savedPen);
    }

    int32_t next = textHeight + lineBase + subscriptRoom;
    if (cadData != nullptr)
        next += CanvasTextHeightScaled(canvas, QStringLiteral("H"), cadData, 0.2);
    rect.Right = std::max(rect.Right, rect.Left + extent + tab);
    rect.Top = next;
    rect.Bottom = next;
    canvas.setFont(baseFont);
}

void DorvDrawTextClass::DrawMarkedUpText(QPainter& canvas, TDorvRect& rect, const QString& text,
                                         DorvCADTextTarget* cadData)
{
    canvas.save(); // pen, brush and font come back as they were
    LayOutLine(canvas, rect, text, cadData, true);
    canvas.restore();
}

void DorvDrawTextClass::MeasureMarkedUpText(QPainter& canvas, TDorvRect& rect, const QString& text)
{
    LayOutLine(canvas, rect, text, nullptr, false);
}

int32_t DorvDrawTextClass::MeasureMarkedUpTextWidth(QPainter& canvas, const QString& text)
{
    if (!text.contains(SecondFontSwitch))
        return PlainLayoutWidth(canvas, text) + 2;
    const QFont baseFont = canvas.font();
    const QStringList segments = text.split(SecondFontSwitch);
    int32_t width = 0;
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const QString& segment = segments.at(i);
        const bool second = i % 2 == 1;
        canvas.setFont(baseFont);
        if (second)
            SetFontFamily(canvas, SecondFontFamily(canvas));
        if (segment.isEmpty())
            continue;
        width += second ? CanvasTextWidth(canvas, SecondFontIsSymbol() ? SymbolFontText(segment) : segment)
                        : PlainLayoutWidth(canvas, segment) + 2;
    }
    canvas.setFont(baseFont);
    return width;
}

QString DorvDrawTextClass::SecondFontFamily(const QPainter& canvas) const
{
    if (SecondFontIsSymbol())
        return canvas.font().family(); // the Greek letters come from the canvas font itself
    return data_.FontName.isEmpty() ? QStringLiteral("Arial") : data_.FontName;
}

bool DorvDrawTextClass::SecondFontIsSymbol() const
{
    return data_.FontName.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

void DorvDrawTextClass::DrawSymbolSegment(QPainter& canvas, TDorvRect& rect, const QString& segment,
                                          int32_t& lowestTop)
{
    if (segment.isEmpty())
        return;
    const int32_t top = rect.Top;
    DrawMarkedUpText(canvas, rect, segment);
    rect.Tab = 0;
    rect.Left = rect.Right;
    lowestTop = std::max(lowestTop, rect.Top);
    rect.Top = top;
    rect.Bottom = 0;
}

void DorvDrawTextClass::DrawMarkedUpTextWithSymbols(QPainter& canvas, TDorvRect& rect, const QString& text)
{
    if (!text.contains(SecondFontSwitch)) {
        DrawMarkedUpText(canvas, rect, text);
        return;
    }
    const QString savedAlignChr = data_.AlignChr;
    const QFont baseFont = canvas.font();
    const TDorvRect saved = rect;
    rect.Right = 0;

    const QChar alignChar = AlignCharacterOf(data_.AlignChr);
    if (!alignChar.isNull()) {
        if (data_.AlignChr.startsWith(QLatin1Char('|'))) {
            TDorvRect scratch = rect;
            MeasureMarkedUpText(canvas, scratch, QString(text).remove(SecondFontSwitch));
        }
        int32_t column = 0;
        const qsizetype alignAt = text.indexOf(alignChar);
        if (alignAt >= 0 && GetAlignmentColumn(alignChar, column))
            rect.Left += column - MeasureMarkedUpTextWidth(canvas, text.left(alignAt));
    }

    data_.AlignChr.clear();
    int32_t lowestTop = rect.Top;
    const QStringList segments = text.split(SecondFontSwitch);
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const bool second = i % 2 == 1;
        if (i > 0 && second)
            SetFontFamily(canvas, SecondFontFamily(canvas));
        if (i > 0 && !second) {
            canvas.setFont(baseFont);
            rect.Left += 1;
        }
        const QString& segment = segments.at(i);
        DrawSymbolSegment(canvas, rect, second && SecondFontIsSymbol() ? SymbolFontText(segment) : segment,
                          lowestTop);
    }

    rect.Right = std::max(rect.Right, saved.Right);
    rect.Left = saved.Left;
    rect.Tab = saved.Tab;
    rect.Top = lowestTop;
    rect.Bottom = lowestTop;
    canvas.setFont(baseFont);
    data_.AlignChr = savedAlignChr;
}

void DorvDrawTextClass::DrawParagraphLine(QPainter& canvas, TDorvRect& rect, const QString& line,
                                          DorvCADTextTarget* cadData)
{
    DrawMarkedUpText(canvas, rect, line, cadData);
    // The first line set the column; the lines after it align on it.
    if (data_.AlignChr.startsWith(QLatin1Char('|')))
        data_.AlignChr = data_.AlignChr.mid(1, 1);
}

void DorvDrawTextClass::DrawMarkedUpTextParagraph(QPainter& canvas, TDorvRect& rect, const QString& text,
                                                  DorvCADTextTarget* cadData)
{
    WrapMarkedUpParagraph(
        canvas, text, [&](const QString& line) { DrawParagraphLine(canvas, rect, line, cadData); },
        [&]() { rect.Left += data_.Indent; });
}

void DorvDrawTextClass::WrapMarkedUpParagraph(QPainter& canvas, const QString& text,
                                              const std::function<void(const QString& line)>& drawLine,
                                              const std::function<void()>& startIndent)
{
    if (text.trimmed().isEmpty())
        return;
    ParagraphLine line;
    int fullLines = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        // A carriage return ends the line, alone as well as before a line feed.
        if (ch == QLatin1Char('\r')) {
            drawLine(line.Text);
            line = ParagraphLine();
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
                ++i;
            }
            continue;
        }
        line.Append(ch);
        if (data_.MaxLength <= 0)
            continue;
        const int32_t width =
            CanvasTextWidth(canvas, line.NormalPart) + CanvasTextWidth(canvas, line.RaisedPart);
        if (width < data_.MaxLength)
            continue;
        ++fullLines;
        if (fullLines == 1)
            data_.MaxLength -= data_.Indent;
        if (fullLines == 2)
            startIndent();
        QString drawn = line.Text;
        QString rest;
        const bool endsHere = ch == QLatin1Char(' ') || i == text.size() - 1;
        const qsizetype lastSpace = line.Text.lastIndexOf(QLatin1Char(' '));
        if (!endsHere && lastSpace >= 0) {
            drawn = line.Text.left(lastSpace + 1);
            rest = line.Text.mid(lastSpace + 1);
        }
        CloseOpenRun(drawn, rest);
        drawLine(drawn);
        line = ParagraphLine::From(rest);
    }
    if (line.Text.isEmpty())
        return; // the text ended with a full line: no empty line after it
    if (fullLines == 1)
        startIndent();
    drawLine(line.Text);
}

void DorvDrawTextClass::DrawTextInRect(QPainter& canvas, TDorvRect& rect, const QString& text,
                                       DorvCADTextTarget* cadData)
{
    const int32_t width = CanvasTextWidth(canvas, text);
    TDorvRect placed = rect;
    switch (data_.TextAlign) {
    case dta_Left:
        break;
    case dta_Right:
        placed.Left = rect.Right - width;
        break;
    case dta_Center:
        placed.Left = rect.Left + (rect.Right - rect.Left) / 2 - width / 2;
        break;
    }
    DrawMarkedUpText(canvas, placed, text, cadData);
    rect.Top = placed.Top;
    rect.Bottom = placed.Bottom;
}

void DorvDrawTextClass::DrawBlankLine(QPainter& canvas, TDorvRect& rect, int32_t fontSize)
{
    const QFont baseFont = canvas.font();
    SetFontSize(canvas, fontSize);
    const int32_t next = CanvasTextHeight(canvas, QStringLiteral("H")) + std::max(rect.Top, rect.Bottom);
    rect.Top = next;
    rect.Bottom = next;
    canvas.setFont(baseFont);
}

QString DorvDrawTextClass::PadText(QPainter& canvas, const QString& text)
{
    QString padded = text;
    const int32_t padWidth = CanvasTextWidth(canvas, data_.PadChr);
    // Without a pad character of some width no amount of padding reaches the target.
    if (padWidth <= 0 || data_.MaxLength <= 0) {
        Settext(padded);
        return padded;
    }
    const int32_t textWidth = MeasureMarkedUpTextWidth(canvas, text);
    const int32_t targetWidth = CanvasTextWidth(canvas, data_.PadChr.repeated(data_.MaxLength));
    int added = 0;
    const auto addPad = [&]() {
        ++added;
        const bool before = data_.TextAlign == dta_Right || (data_.TextAlign == dta_Center && added % 2 == 1);
        padded = before ? data_.PadChr + padded : padded + data_.PadChr;
    };
    if (targetWidth > textWidth) {
        const auto count = static_cast<int>(
            RoundHalfEven(static_cast<double>(targetWidth - textWidth) * data_.MaxLength / targetWidth));
        for (int i = 0; i < count; ++i)
            addPad();
        while (MeasureMarkedUpTextWidth(canvas, padded) < targetWidth)
            addPad();
    }
    Settext(padded);
    return padded;
}

void DorvDrawTextClass::WriteDrawTextToSheet(QPainter& /*canvas*/, const QString& /*text*/,
                                             DorvDrawTextSheetTarget* /*sheet*/)
{
    // Hook for the spreadsheet writer, which is not part of the build yet.
}

void DorvDrawTextClass::AddSheetImage(QPainter& /*canvas*/, const QString& /*text*/,
                                      DorvDrawTextSheetTarget* /*sheet*/)
{
    // Hook for the spreadsheet writer, which is not part of the build yet.
}
