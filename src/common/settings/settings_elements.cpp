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

template <class E>
void RestoreEnum(E& field, const QString& value)
{
    // A name this build does not know (a damaged or newer file) leaves the field as it was.
    if (const std::optional<E> read = EnumFromName<E>(value)) {
        field = *read;
    }
}

} // namespace

// -------------------- DorvLastScreenPositionClass --------------------

void DorvLastScreenPositionSaveDataType::Transfer(DorvRecordIo& io)
{
    io.Bool(FormMaximized);
    io.Int32(FormHeight);
    io.Int32(FormWidth);
    io.Int32(FormLeft);
    io.Int32(FormTop);
}

void DorvLastScreenPositionClass::SaveIt(DorvStream& stream)
{
    DorvObjectClass::SaveIt(stream);
    WriteSaveRecord(stream, [this](DorvRecordIo& io) { position_.Transfer(io); });
}

void DorvLastScreenPositionClass::RestoreIt(DorvObjectClass* parent, DorvStream& stream)
{
    DorvObjectClass::RestoreIt(parent, stream);
    ReadSaveRecord(stream, "DorvLastScreenPositionClass",
                   [this](DorvRecordIo& io) { position_.Transfer(io); });
}

void DorvLastScreenPositionClass::SaveXMLAttributes(DorvXmlAttributes& attributes)
{
    DorvObjectClass::SaveXMLAttributes(attributes);
    attributes.setAttribute(QStringLiteral("FormMaximized"), XmlBooleanText(position_.FormMaximized));
    attributes.setAttribute(QStringLiteral("FormHeight"), XmlIntegerText(position_.FormHeight));
    attributes.setAttribute(QStringLiteral("FormWidth"), XmlIntegerText(position_.FormWidth));
    attributes.setAttribute(QStringLiteral("FormLeft"), XmlIntegerText(position_.FormLeft));
    attributes.setAttribute(QStringLiteral("FormTop"), XmlIntegerText(position_.FormTop));
}

void DorvLastScreenPositionClass::RestoreAttribute(const QString& name, const QString& value)
{
    if (SameXmlName(name, QLatin1StringView("FormMaximized"))) {
        position_.FormMaximized = XmlToBoolean(value);
    } else if (SameXmlName(name, QLatin1StringView("FormHeight"))) {
        position_.FormHeight = XmlToInteger(value);
    } else if (SameXmlName(name, QLatin1StringView("FormWidth"))) {
        position_.FormWidth = XmlToInteger(value);
    } else if (SameXmlName(name, QLatin1StringView("FormLeft"))) {
        position_.FormLeft = XmlToInteger(value);
    } else if (SameXmlName(name, QLatin1StringView("FormTop"))) {
        position_.FormTop = XmlToInteger(value);
    } else {
        DorvObjectClass::RestoreAttribute(name, value);
    }
}

void DorvLastScreenPositionClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    DorvObjectClass::PastePropertiesTo(target, copyName);
    if (auto* position = dynamic_cast<DorvLastScreenPositionClass*>(&target)) {
        position->position_ = position_;
    }
}

// -------------------- DorvFontClass --------------------

void DorvFontSaveDataType::Transfer(DorvRecordIo& io)
{
    io.Int32(Size);
    Style.Transfer(io);
}

void DorvFontClass::Setsize(int32_t size)
{
    if (size == font_.Size) {
        return;
    }
    font_.Size = size;
    SetModified();
}

void DorvFontClass::Setstyle(TFontStyles style)
{
    if (style == font_.Style) {
        return;
    }
    font_.Style = style;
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
    font.setPointSize(font_.Size);
    font.setBold(font_.Style.Contains(fsBold));
    font.setItalic(font_.Style.Contains(fsItalic));
    font.setUnderline(font_.Style.Contains(fsUnderline));
    font.setStrikeOut(font_.Style.Contains(fsStrikeOut));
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
    return DorvObjectClass::GethasChanged() ||
           Getname().trimmed().compare(GetDefaultName(), Qt::CaseInsensitive) != 0 ||
           font_.Size != DefaultSize || !font_.Style.IsEmpty();
}

void DorvFontClass::SaveIt(DorvStream& stream)
{
    DorvObjectClass::SaveIt(stream);
    WriteSaveRecord(stream, [this](DorvRecordIo& io) { font_.Transfer(io); });
}

void DorvFontClass::RestoreIt(DorvObjectClass* parent, DorvStream& stream)
{
    DorvObjectClass::RestoreIt(parent, stream);
    ReadSaveRecord(stream, "DorvFontClass", [this](DorvRecordIo& io) { font_.Transfer(io); });
}

void DorvFontClass::SaveXMLAttributes(DorvXmlAttributes& attributes)
{
    DorvObjectClass::SaveXMLAttributes(attributes);
    if (font_.Size != DefaultSize) {
        attributes.setAttribute(QStringLiteral("Size"), XmlIntegerText(font_.Size));
    }
    if (!font_.Style.IsEmpty()) {
        attributes.setAttribute(QStringLiteral("Style"), StyleText(font_.Style));
    }
    if (Getcolor() != GetDefaultColor()) {
        attributes.setAttribute(QStringLiteral("Color"), XmlIntegerText(Getcolor()));
    }
}

void DorvFontClass::RestoreAttribute(const QString& name, const QString& value)
{
    if (name == QLatin1StringView("Size")) {
        font_.Size = XmlToInteger(value);
    } else if (name == QLatin1StringView("Style")) {
        font_.Style = StyleFromText(value);
    } else {
        DorvObjectClass::RestoreAttribute(name, value);
    }
}

void DorvFontClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    DorvObjectClass::PastePropertiesTo(target, copyName);
    if (auto* font = dynamic_cast<DorvFontClass*>(&target)) {
        font->Setcolor(Getcolor());
        font->Setsize(font_.Size);
        font->Setstyle(font_.Style);
    }
}

// -------------------- DorvPenClass --------------------

void DorvPenSaveDataType::Transfer(DorvRecordIo& io)
{
    io.Int32(Width);
    io.Enum8(Style);
}

void DorvPenClass::Setwidth(int32_t width)
{
    if (width == pen_.Width) {
        return;
    }
    pen_.Width = width;
    SetModified();
}

void DorvPenClass::Setstyle(TPenStyle style)
{
    if (style == pen_.Style) {
        return;
    }
    pen_.Style = style;
    SetModified();
}

void DorvPenClass::PasteDataTo(QPen& pen) const
{
    pen.setColor(ColorToQColor(Getcolor()));
    pen.setWidth(pen_.Width);
    // A record from a damaged snapshot may hold an ordinal that is no style; it draws solid.
    const auto ordinal = static_cast<size_t>(pen_.Style);
    pen.setStyle(ordinal < QtPenStyles.size() ? QtPenStyles[ordinal] : Qt::SolidLine);
}

bool DorvPenClass::GethasChanged() const
{
    return DorvObjectClass::GethasChanged() || pen_.Width != DefaultWidth || pen_.Style != psSolid;
}

void DorvPenClass::SaveIt(DorvStream& stream)
{
    DorvObjectClass::SaveIt(stream);
    WriteSaveRecord(stream, [this](DorvRecordIo& io) { pen_.Transfer(io); });
}

void DorvPenClass::RestoreIt(DorvObjectClass* parent, DorvStream& stream)
{
    DorvObjectClass::RestoreIt(parent, stream);
    ReadSaveRecord(stream, "DorvPenClass", [this](DorvRecordIo& io) { pen_.Transfer(io); });
}

void DorvPenClass::SaveXMLAttributes(DorvXmlAttributes& attributes)
{
    DorvObjectClass::SaveXMLAttributes(attributes);
    if (pen_.Width != DefaultWidth) {
        attributes.setAttribute(QStringLiteral("Width"), XmlIntegerText(pen_.Width));
    }
    if (pen_.Style != psSolid) {
        attributes.setAttribute(QStringLiteral("Style"), EnumName(pen_.Style));
    }
    if (Getcolor() != GetDefaultColor()) {
        attributes.setAttribute(QStringLiteral("Color"), XmlIntegerText(Getcolor()));
    }
}

void DorvPenClass::RestoreAttribute(const QString& name, const QString& value)
{
    if (SameXmlName(name, QLatin1StringView("Width"))) {
        pen_.Width = XmlToInteger(value);
    } else if (SameXmlName(name, QLatin1StringView("Style"))) {
        RestoreEnum(pen_.Style, value);
    } else {
        DorvObjectClass::RestoreAttribute(name, value);
    }
}

void DorvPenClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    DorvObjectClass::PastePropertiesTo(target, copyName);
    if (auto* pen = dynamic_cast<DorvPenClass*>(&target)) {
        pen->Setwidth(pen_.Width);
        pen->Setstyle(pen_.Style);
    }
}

// -------------------- DorvHotKeyClass --------------------

void DorvHotKeySaveDataType::Transfer(DorvRecordIo& io)
{
    io.Int32(Key);
    io.Bool(Shift);
    io.Bool(Ctrl);
    io.Bool(Alt);
    io.Enum8(KeyType);
}

QString DorvHotKeyClass::TypeCaption(HotKeyTypeSet keyType)
{
    const auto ordinal = static_cast<size_t>(keyType);
    return ordinal < HotKeyCaptions.size() ? QString::fromLatin1(HotKeyCaptions[ordinal]) : QString();
}

void DorvHotKeyClass::Setkey(int32_t key)
{
    if (key != hotKey_.Key) {
        hotKey_.Key = key;
        SetModified();
    }
}

void DorvHotKeyClass::Setshift(bool shift)
{
    if (shift != hotKey_.Shift) {
        hotKey_.Shift = shift;
        SetModified();
    }
}

void DorvHotKeyClass::Setctrl(bool ctrl)
{
    if (ctrl != hotKey_.Ctrl) {
        hotKey_.Ctrl = ctrl;
        SetModified();
    }
}

void DorvHotKeyClass::Setalt(bool alt)
{
    if (alt != hotKey_.Alt) {
        hotKey_.Alt = alt;
        SetModified();
    }
}

void DorvHotKeyClass::SetkeyType(HotKeyTypeSet keyType)
{
    if (keyType != hotKey_.KeyType) {
        hotKey_.KeyType = keyType;
        SetModified();
    }
}

QString DorvHotKeyClass::GethotKey() const
{
    QString text;
    for (const HotKeyModifier& modifier : HotKeyModifiers) {
        if (hotKey_.*modifier.held) {
            text += QLatin1StringView(modifier.prefix);
        }
    }
    if (text.isEmpty()) {
        return text;
    }
    // Key codes are character codes; a code outside them (none set, a damaged value) shows no character
    // rather than a control or truncated one.
    if (hotKey_.Key > 0 && hotKey_.Key <= 0xFFFF) {
        text += QChar(static_cast<char16_t>(hotKey_.Key));
    }
    return text;
}

void DorvHotKeyClass::SaveIt(DorvStream& stream)
{
    DorvObjectClass::SaveIt(stream);
    WriteSaveRecord(stream, [this](DorvRecordIo& io) { hotKey_.Transfer(io); });
}

void DorvHotKeyClass::RestoreIt(DorvObjectClass* parent, DorvStream& stream)
{
    DorvObjectClass::RestoreIt(parent, stream);
    ReadSaveRecord(stream, "DorvHotKeyClass", [this](DorvRecordIo& io) { hotKey_.Transfer(io); });
}

void DorvHotKeyClass::SaveXMLAttributes(DorvXmlAttributes& attributes)
{
    DorvObjectClass::SaveXMLAttributes(attributes);
    attributes.setAttribute(QStringLiteral("Key"), XmlIntegerText(hotKey_.Key));
    attributes.setAttribute(QStringLiteral("Shift"), XmlBooleanText(hotKey_.Shift));
    attributes.setAttribute(QStringLiteral("Ctrl"), XmlBooleanText(hotKey_.Ctrl));
    attributes.setAttribute(QStringLiteral("Alt"), XmlBooleanText(hotKey_.Alt));
    attributes.setAttribute(QStringLiteral("KeyType"), EnumName(hotKey_.KeyType));
}

void DorvHotKeyClass::RestoreAttribute(const QString& name, const QString& value)
{
    if (SameXmlName(name, QLatin1StringView("Key"))) {
        hotKey_.Key = XmlToInteger(value);
    } else if (SameXmlName(name, QLatin1StringView("Shift"))) {
        hotKey_.Shift = XmlToBoolean(value);
    } else if (SameXmlName(name, QLatin1StringView("Ctrl"))) {
        hotKey_.Ctrl = XmlToBoolean(value);
    } else if (SameXmlName(name, QLatin1StringView("Alt"))) {
        hotKey_.Alt = XmlToBoolean(value);
    } else if (SameXmlName(name, QLatin1StringView("KeyType"))) {
        RestoreEnum(hotKey_.KeyType, value);
    } else {
        DorvObjectClass::RestoreAttribute(name, value);
    }
}

void DorvHotKeyClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    DorvObjectClass::PastePropertiesTo(target, copyName);
    if (auto* hotKey = dynamic_cast<DorvHotKeyClass*>(&target)) {
        hotKey->Setkey(hotKey_.Key);
        hotKey->Setshift(hotKey_.Shift);
        hotKey->Setctrl(hotKey_.Ctrl);
        hotKey->Setalt(hotKey_.Alt);
    }
}

// -------------------- DorvButtonPositionClass --------------------

void DorvButtonPositionSaveDataType::Transfer(DorvRecordIo& io)
{
    io.Text(BTNName, BTNNameLength);
    io.Int32(BTNLeft);
    io.Int32(BTNTop);
}

void DorvButtonPositionClass::SetbtnName(const QString& name)
{
    const QString stored = name.left(DorvButtonPositionSaveDataType::BTNNameLength);
    if (stored == button_.BTNName) {
        return;
    }
    button_.BTNName = stored;
    SetModified();
}

void DorvButtonPositionClass::SaveIt(DorvStream& stream)
{
    DorvObjectClass::SaveIt(stream);
    WriteSaveRecord(stream, [this](DorvRecordIo& io) { button_.Transfer(io); });
}

void DorvButtonPositionClass::RestoreIt(DorvObjectClass* parent, DorvStream& stream)
{
    DorvObjectClass::RestoreIt(parent, stream);
    ReadSaveRecord(stream, "DorvButtonPositionClass", [this](DorvRecordIo& io) { button_.Transfer(io); });
}

void DorvButtonPositionClass::SaveXMLAttributes(DorvXmlAttributes& attributes)
{
    DorvObjectClass::SaveXMLAttributes(attributes);
    attributes.setAttribute(QStringLiteral("BTNName"), XmlTextValue(button_.BTNName));
    attributes.setAttribute(QStringLiteral("BTNLeft"), XmlIntegerText(button_.BTNLeft));
    attributes.setAttribute(QStringLiteral("BTNTop"), XmlIntegerText(button_.BTNTop));
}

void DorvButtonPositionClass::RestoreAttribute(const QString& name, const QString& value)
{
    if (SameXmlName(name, QLatin1StringView("BTNName"))) {
        button_.BTNName = XmlToText(value, DorvButtonPositionSaveDataType::BTNNameLength);
    } else if (SameXmlName(name, QLatin1StringView("BTNLeft"))) {
        button_.BTNLeft = XmlToInteger(value);
    } else if (SameXmlName(name, QLatin1StringView("BTNTop"))) {
        button_.BTNTop = XmlToInteger(value);
    } else {
        DorvObjectClass::RestoreAttribute(name, value);
    }
}
