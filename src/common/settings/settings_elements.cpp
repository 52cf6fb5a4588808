#include "common/settings/settings_elements.h"

#include "common/core/save_record.h"
#include "common/core/xml_values.h"
#include "common/core/xml_writer.h"

#include <QFont>
#include <QPen>

#include <array>

namespace {

// How a stored pen style draws with Qt. An inside-frame pen is solid (the frame is placed by the
// drawing code); a user style keeps no dash pattern here, so it draws solid; alternate pixels are dots.
constexpr std::array<Qt::PenStyle, DorvEnumCount<TPenStyle>> QtPenStyles{
    Qt::SolidLine,      // psSolid
    Qt::DashLine,       // psDash
    Qt::DotLine,        // psDot
    Qt::DashDotLine,    // psDashDot
    Qt::DashDotDotLine, // psDashDotDot
    Qt::NoPen,          // psClear
    Qt::SolidLine,      // psInsideFrame
    Qt::SolidLine,      // psUserStyle
    Qt::DotLine,        // psAlternate
};

constexpr std::array<const char*, DorvEnumCount<HotKeyTypeSet>> HotKeyCaptions{
    "Add member",    // hkt_Add
    "Copy member",   // hkt_Copy
    "Delete member", // hkt_Delete
};

// The modifier prefixes of a hot key's text, in the order they are shown.
struct HotKeyModifier
{
    bool DorvHotKeySaveDataType::*held;
    const char* prefix;
};
constexpr std::array<HotKeyModifier, 3> HotKeyModifiers{{
    {&DorvHotKeySaveDataType::Shift, "SHIFT+"},
    {&DorvHotKeySaveDataType::Ctrl, "CTRL+"},
    {&DorvHotKeySaveDataType::Alt, "ALT+"},
}};

// Fonts and pens write their colour after their own attributes, only when it is not the default.
void AddColorWhenChanged(const DorvObjectClass& object, DorvXmlAttributes& attributes)
{
    if (object.Getcolor() != object.GetDefaultColor()) {
        attributes.setInteger(QStringLiteral("Color"), object.Getcolor());
    }
}

} // namespace

// -------------------- DorvFontClass --------------------

void DorvFontClass::Setsize(int32_t size)
{
    if (size == data_.Size) {
        return;
    }
    data_.Size = size;
    SetModified();
}

void DorvFontClass::Setstyle(TFontStyles style)
{
    if (style == data_.Style) {
        return;
    }
    data_.Style = style;
    SetModified();
}

QString DorvFontClass::StyleText(TFontStyles style)
{
    QString text;
    for (int ordinal = 0; ordinal < DorvEnumCount<TFontStyle>; ++ordinal) {
        const auto member = static_cast<TFontStyle>(ordinal);
        if (style.Contains(member)) {
            text += EnumName(member) + QLatin1Char(' ');
        }
    }
    return text;
}

TFontStyles DorvFontClass::StyleFromText(const QString& text)
{
    TFontStyles style;
    for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (const std::optional<TFontStyle> member = EnumFromName<TFontStyle>(part)) {
            style.Include(*member);
        }
    }
    return style;
}

void DorvFontClass::PasteDataTo(QFont& font) const
{
    font.setFamily(Getname());
    font.setPointSize(data_.Size);
    font.setBold(data_.Style.Contains(fsBold));
    font.setItalic(data_.Style.Contains(fsItalic));
    font.setUnderline(data_.Style.Contains(fsUnderline));
    font.setStrikeOut(data_.Style.Contains(fsStrikeOut));
}

void DorvFontClass::SetDataFrom(const QFont& font, const QColor& color)
{
    Setname(font.family());
    Setcolor(QColorToColor(color));
    // A font sized in pixels has no point size; keep the stored size then.
    if (font.pointSize() > 0) {
        Setsize(font.pointSize());
    }
    TFontStyles style;
    const std::array<std::pair<TFontStyle, bool>, 4> members{{
        {fsBold, font.bold()},
        {fsItalic, font.italic()},
        {fsUnderline, font.underline()},
        {fsStrikeOut, font.strikeOut()},
    }};
    for (const auto& [member, set] : members) {
        if (set) {
            style.Include(member);
        }
    }
    Setstyle(style);
}

bool DorvFontClass::GethasChanged() const
{
    return Declared::GethasChanged() ||
           Getname().trimmed().compare(GetDefaultName(), Qt::CaseInsensitive) != 0;
}

void DorvFontClass::SaveXMLAttributes(DorvXmlAttributes& attributes)
{
    Declared::SaveXMLAttributes(attributes);
    AddColorWhenChanged(*this, attributes);
}

// -------------------- DorvPenClass --------------------

void DorvPenClass::Setwidth(int32_t width)
{
    if (width == data_.Width) {
        return;
    }
    data_.Width = width;
    SetModified();
}

void DorvPenClass::Setstyle(TPenStyle style)
{
    if (style == data_.Style) {
        return;
    }
    data_.Style = style;
    SetModified();
}

void DorvPenClass::PasteDataTo(QPen& pen) const
{
    pen.setColor(ColorToQColor(Getcolor()));
    pen.setWidth(data_.Width);
    // A record from a damaged snapshot may hold an ordinal that is no style; it draws solid.
    const auto ordinal = static_cast<size_t>(data_.Style);
    pen.setStyle(ordinal < QtPenStyles.size() ? QtPenStyles[ordinal] : Qt::SolidLine);
}

void DorvPenClass::SaveXMLAttributes(DorvXmlAttributes& attributes)
{
    Declared::SaveXMLAttributes(attributes);
    AddColorWhenChanged(*this, attributes);
}

// -------------------- DorvHotKeyClass --------------------

QString DorvHotKeyClass::TypeCaption(HotKeyTypeSet keyType)
{
    const auto ordinal = static_cast<size_t>(keyType);
    return ordinal < HotKeyCaptions.size() ? QString::fromLatin1(HotKeyCaptions[ordinal]) : QString();
}

void DorvHotKeyClass::Setkey(int32_t key)
{
    if (key != data_.Key) {
        data_.Key = key;
        SetModified();
    }
}

void DorvHotKeyClass::Setshift(bool shift)
{
    if (shift != data_.Shift) {
        data_.Shift = shift;
        SetModified();
    }
}

void DorvHotKeyClass::Setctrl(bool ctrl)
{
    if (ctrl != data_.Ctrl) {
        data_.Ctrl = ctrl;
        SetModified();
    }
}

void DorvHotKeyClass::Setalt(bool alt)
{
    if (alt != data_.Alt) {
        data_.Alt = alt;
        SetModified();
    }
}

void DorvHotKeyClass::SetkeyType(HotKeyTypeSet keyType)
{
    if (keyType != data_.KeyType) {
        data_.KeyType = keyType;
        SetModified();
    }
}

QString DorvHotKeyClass::GethotKey() const
{
    QString text;
    for (const HotKeyModifier& modifier : HotKeyModifiers) {
        if (data_.*modifier.held) {
            text += QLatin1StringView(modifier.prefix);
        }
    }
    if (text.isEmpty()) {
        return text;
    }
    // Key codes are character codes; a code outside them (none set, a damaged value) shows no character
    // rather than a control or truncated one.
    if (data_.Key > 0 && data_.Key <= 0xFFFF) {
        text += QChar(static_cast<char16_t>(data_.Key));
    }
    return text;
}

// -------------------- DorvButtonPositionClass --------------------

void DorvButtonPositionClass::SetbtnName(const QString& name)
{
    const QString stored = name.left(DorvButtonPositionSaveDataType::BTNNameLength);
    if (stored == data_.BTNName) {
        return;
    }
    data_.BTNName = stored;
    SetModified();
}

// -------------------- Field tables --------------------

namespace {

using Position = DorvLastScreenPositionSaveDataType;
using Font = DorvFontSaveDataType;
using Pen = DorvPenSaveDataType;
using HotKey = DorvHotKeySaveDataType;
using Button = DorvButtonPositionSaveDataType;

constexpr std::array<DorvFieldRow<Position>, 5> positionFields{{
    {"FormMaximized", nullptr, dfr_File, dcr_Copy, DorvField<&Position::FormMaximized>()},
    {"FormHeight", nullptr, dfr_File, dcr_Copy, DorvField<&Position::FormHeight>()},
    {"FormWidth", nullptr, dfr_File, dcr_Copy, DorvField<&Position::FormWidth>()},
    {"FormLeft", nullptr, dfr_File, dcr_Copy, DorvField<&Position::FormLeft>()},
    {"FormTop", nullptr, dfr_File, dcr_Copy, DorvField<&Position::FormTop>()},
}};

// Older versions wrote these two in this case only; another spelling was no font attribute.
constexpr std::array<DorvFieldRow<Font>, 2> fontFields{{
    {"Size", nullptr, dfr_File, dcr_Setter, DorvField<&Font::Size>(), dww_NotDefault,
     DorvPasteBy<DorvFontClass, &DorvFontClass::Setsize, &Font::Size>(), nullptr, dff_ExactCase},
    {"Style", nullptr, dfr_File, dcr_Setter,
     DorvFieldAs<&Font::Style, &DorvFontClass::StyleText, &DorvFontClass::StyleFromText>(), dww_NotDefault,
     DorvPasteBy<DorvFontClass, &DorvFontClass::Setstyle, &Font::Style>(), nullptr, dff_ExactCase},
}};

constexpr std::array<DorvFieldRow<Pen>, 2> penFields{{
    {"Width", nullptr, dfr_File, dcr_Setter, DorvField<&Pen::Width>(), dww_NotDefault,
     DorvPasteBy<DorvPenClass, &DorvPenClass::Setwidth, &Pen::Width>()},
    {"Style", nullptr, dfr_File, dcr_Setter, DorvField<&Pen::Style>(), dww_NotDefault,
     DorvPasteBy<DorvPenClass, &DorvPenClass::Setstyle, &Pen::Style>()},
}};

constexpr std::array<DorvFieldRow<HotKey>, 5> hotKeyFields{{
    {"Key", nullptr, dfr_File, dcr_Setter, DorvField<&HotKey::Key>(), dww_Always,
     DorvPasteBy<DorvHotKeyClass, &DorvHotKeyClass::Setkey, &HotKey::Key>()},
    {"Shift", nullptr, dfr_File, dcr_Setter, DorvField<&HotKey::Shift>(), dww_Always,
     DorvPasteBy<DorvHotKeyClass, &DorvHotKeyClass::Setshift, &HotKey::Shift>()},
    {"Ctrl", nullptr, dfr_File, dcr_Setter, DorvField<&HotKey::Ctrl>(), dww_Always,
     DorvPasteBy<DorvHotKeyClass, &DorvHotKeyClass::Setctrl, &HotKey::Ctrl>()},
    {"Alt", nullptr, dfr_File, dcr_Setter, DorvField<&HotKey::Alt>(), dww_Always,
     DorvPasteBy<DorvHotKeyClass, &DorvHotKeyClass::Setalt, &HotKey::Alt>()},
    {"KeyType", nullptr, dfr_File, dcr_Keep, DorvField<&HotKey::KeyType>()},
}};

// Button placements are not pasted.
constexpr std::array<DorvFieldRow<Button>, 3> buttonFields{{
    {"BTNName", nullptr, dfr_File, dcr_Keep, DorvField<&Button::BTNName, Button::BTNNameLength>()},
    {"BTNLeft", nullptr, dfr_File, dcr_Keep, DorvField<&Button::BTNLeft>()},
    {"BTNTop", nullptr, dfr_File, dcr_Keep, DorvField<&Button::BTNTop>()},
}};

} // namespace

const DorvFieldTable<Position>& DorvLastScreenPositionSaveDataType::Fields()
{
    static const DorvFieldTable<Position> table("DorvLastScreenPositionClass", positionFields);
    return table;
}

const DorvFieldTable<Font>& DorvFontSaveDataType::Fields()
{
    static const DorvFieldTable<Font> table("DorvFontClass", fontFields);
    return table;
}

const DorvFieldTable<Pen>& DorvPenSaveDataType::Fields()
{
    static const DorvFieldTable<Pen> table("DorvPenClass", penFields);
    return table;
}

const DorvFieldTable<HotKey>& DorvHotKeySaveDataType::Fields()
{
    static const DorvFieldTable<HotKey> table("DorvHotKeyClass", hotKeyFields);
    return table;
}

const DorvFieldTable<Button>& DorvButtonPositionSaveDataType::Fields()
{
    static const DorvFieldTable<Button> table("DorvButtonPositionClass", buttonFields);
    return table;
}
