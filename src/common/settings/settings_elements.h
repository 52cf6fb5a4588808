#pragma once

// The small persistent objects that the settings record, the module settings sections and the view
// layouts are assembled from: a remembered window placement, a stored font, a stored pen, a keyboard
// shortcut and the placement of a main-form button.
//
// Fonts and pens hold their data as plain fields; conversions to Qt's QFont and QPen are separate
// operations, so a settings file loads and saves without a GUI.
//
// An owner that keeps several fonts (or pens) tells them apart by marker subclasses that add nothing
// (DorvScheduleFontClass, DorvHorizontalPenClass, ...): a restored child finds its field by its class,
// which is also its element name in a data file. TakeChildOfClass and TakeChildOfKind below are the
// one way owners do that.

#include "common/core/declared_fields.h"
#include "common/core/editing_types.h"
#include "common/core/enum_names.h"
#include "common/core/field_table.h"
#include "common/core/object.h"
#include "common/core/object_list.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <typeinfo>

class QFont;
class QPen;

// -------------------- Font and pen styles --------------------

// The style bits of a stored font, bit number = ordinal.
enum TFontStyle : uint8_t
{
    fsBold,
    fsItalic,
    fsUnderline,
    fsStrikeOut
};
template <>
struct DorvEnumInfo<TFontStyle>
{
    static constexpr auto names = DorvSplitNames<fsStrikeOut + 1>("fsBold fsItalic fsUnderline fsStrikeOut");
};
using TFontStyles = DorvSet<TFontStyle, 1>;

// The line style of a stored pen.
enum TPenStyle : uint8_t
{
    psSolid,
    psDash,
    psDot,
    psDashDot,
    psDashDotDot,
    psClear,
    psInsideFrame,
    psUserStyle,
    psAlternate
};
template <>
struct DorvEnumInfo<TPenStyle>
{
    static constexpr auto names = DorvSplitNames<psAlternate + 1>(
        "psSolid psDash psDot psDashDot psDashDotDot psClear psInsideFrame psUserStyle psAlternate");
};

// -------------------- Restoring owned children by class --------------------

// Moves `object` into `field` when it is exactly of class T, freeing what the field held; returns
// whether it did (`object` is then empty). Exact, because a marker subclass stands for another field:
// a schedule font must never take the place of a plain font.
template <class T>
bool TakeChildOfClass(std::unique_ptr<T>& field, std::unique_ptr<DorvObjectClass>& object)
{
    if (!object || typeid(*object) != typeid(T)) {
        return false;
    }
    field.reset(static_cast<T*>(object.release()));
    return true;
}

// As TakeChildOfClass, for a field that takes an object of class T or of any subclass of it.
template <class T>
bool TakeChildOfKind(std::unique_ptr<T>& field, std::unique_ptr<DorvObjectClass>& object)
{
    if (!dynamic_cast<T*>(object.get())) {
        return false;
    }
    field.reset(static_cast<T*>(object.release()));
    return true;
}

// -------------------- Window placement --------------------

struct DorvLastScreenPositionSaveDataType
{
    bool FormMaximized = false;
    int32_t FormHeight = 200;
    int32_t FormWidth = 324;
    int32_t FormLeft = 400;
    int32_t FormTop = 220;

    static const DorvFieldTable<DorvLastScreenPositionSaveDataType>& Fields();
};

// The remembered placement of one window, in screen pixels. The properties read and write the fields
// without change marks; all five attributes are always written.
class DorvLastScreenPositionClass
    : public DorvDeclaredFields<DorvObjectClass, DorvLastScreenPositionSaveDataType>
{
public:
    using Declared::Declared;

    bool GetformMaximized() const { return data_.FormMaximized; }
    void SetformMaximized(bool maximized) { data_.FormMaximized = maximized; }
    int32_t GetformHeight() const { return data_.FormHeight; }
    void SetformHeight(int32_t height) { data_.FormHeight = height; }
    int32_t GetformWidth() const { return data_.FormWidth; }
    void SetformWidth(int32_t width) { data_.FormWidth = width; }
    int32_t GetformLeft() const { return data_.FormLeft; }
    void SetformLeft(int32_t left) { data_.FormLeft = left; }
    int32_t GetformTop() const { return data_.FormTop; }
    void SetformTop(int32_t top) { data_.FormTop = top; }
};

// -------------------- Fonts --------------------

struct DorvFontSaveDataType
{
    int32_t Size = 8;
    TFontStyles Style;

    static const DorvFieldTable<DorvFontSaveDataType>& Fields();
};

// A stored font: the object's name is the face name ("Arial" by default), its colour the font colour
// (black by default). Size, Style and Color are written only when they differ from the defaults; Size
// and Style are read only in that exact case. A paste brings name (when asked) and colour with the
// base part, then size and style through the target's setters.
class DorvFontClass : public DorvDeclaredFields<DorvObjectClass, DorvFontSaveDataType>
{
public:
    using Declared::Declared;

    static constexpr int32_t DefaultSize = 8;

    int32_t Getsize() const { return data_.Size; }
    // Marks the font modified on a change only.
    void Setsize(int32_t size);
    TFontStyles Getstyle() const { return data_.Style; }
    void Setstyle(TFontStyles style);

    // The Style attribute: the names of the style members in bit order, each followed by one blank.
    static QString StyleText(TFontStyles style);
    // Splits at blanks and adds each known member name; other parts are ignored.
    static TFontStyles StyleFromText(const QString& text);

    // Face name, size in points and style into `font`; the colour is Getcolor().
    void PasteDataTo(QFont& font) const;
    // Face name, size, colour and style from a platform font, each through its setter.
    void SetDataFrom(const QFont& font, const QColor& color);

    TColor GetDefaultColor() const override { return 0; }
    QString GetDefaultName() const override { return QStringLiteral("Arial"); }
    // The face name counts as well, compared trimmed and without regard to case.
    bool GethasChanged() const override;
    // Color follows the font's own attributes.
    void SaveXMLAttributes(DorvXmlAttributes& attributes) override;
};

// The schedule font of the settings record.
class DorvScheduleFontClass : public DorvFontClass
{
public:
    using DorvFontClass::DorvFontClass;
};

// The span label font of imported frame models.
class DorvFrameSpanFontClass : public DorvFontClass
{
public:
    using DorvFontClass::DorvFontClass;
};

// The node label font of imported frame models.
class DorvFrameNodeFontClass : public DorvFontClass
{
public:
    using DorvFontClass::DorvFontClass;
};

// -------------------- Pens --------------------

struct DorvPenSaveDataType
{
    int32_t Width = 1;
    TPenStyle Style = psSolid;

    static const DorvFieldTable<DorvPenSaveDataType>& Fields();
};

// A stored pen: colour (black by default), width in pixels and line style. Width, Style and Color are
// written only when they differ from the defaults.
class DorvPenClass : public DorvDeclaredFields<DorvObjectClass, DorvPenSaveDataType>
{
public:
    using Declared::Declared;

    static constexpr int32_t DefaultWidth = 1;

    int32_t Getwidth() const { return data_.Width; }
    // Marks the pen modified on a change only.
    void Setwidth(int32_t width);
    TPenStyle Getstyle() const { return data_.Style; }
    void Setstyle(TPenStyle style);

    // Colour, width and style into `pen`.
    void PasteDataTo(QPen& pen) const;

    TColor GetDefaultColor() const override { return 0; }
    // Color follows the pen's own attributes, only when it differs from the default. A paste brings the
    // colour with the base part, then width and style through the target's setters.
    void SaveXMLAttributes(DorvXmlAttributes& attributes) override;
};

// The row lines of a table layout.
class DorvHorizontalPenClass : public DorvPenClass
{
public:
    using DorvPenClass::DorvPenClass;
};

// The column lines of a table layout.
class DorvVerticalPenClass : public DorvPenClass
{
public:
    using DorvPenClass::DorvPenClass;
};

// The outer frame of a table layout.
class DorvOutsidePenClass : public DorvPenClass
{
public:
    using DorvPenClass::DorvPenClass;
};

// The header lines of a table layout.
class DorvHeaderPenClass : public DorvPenClass
{
public:
    using DorvPenClass::DorvPenClass;
};

// The construction lines of the bracing settings.
class DorvConstructionLinePenClass : public DorvPenClass
{
public:
    using DorvPenClass::DorvPenClass;
};

// The pipes of the bracing settings.
class DorvPipePenClass : public DorvPenClass
{
public:
    using DorvPenClass::DorvPenClass;
};

// -------------------- Hot keys --------------------

struct DorvHotKeySaveDataType
{
    int32_t Key = 0;
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
    HotKeyTypeSet KeyType = hkt_Add;

    static const DorvFieldTable<DorvHotKeySaveDataType>& Fields();
};

// One keyboard shortcut of the module input editors: a virtual key code with the modifiers that must be
// held, and the command it runs. All attributes are always written.
class DorvHotKeyClass : public DorvDeclaredFields<DorvObjectClass, DorvHotKeySaveDataType>
{
public:
    using Declared::Declared;

    // The caption of each command, by HotKeyTypeSet.
    static QString TypeCaption(HotKeyTypeSet keyType);

    int32_t Getkey() const { return data_.Key; }
    void Setkey(int32_t key);
    bool Getshift() const { return data_.Shift; }
    void Setshift(bool shift);
    bool Getctrl() const { return data_.Ctrl; }
    void Setctrl(bool ctrl);
    bool Getalt() const { return data_.Alt; }
    void Setalt(bool alt);
    HotKeyTypeSet GetkeyType() const { return data_.KeyType; }
    void SetkeyType(HotKeyTypeSet keyType);

    // "SHIFT+", "CTRL+", "ALT+" for the modifiers held, in that order, then the key's character; empty
    // when no modifier is held.
    QString GethotKey() const;
    // The caption of the command.
    QString GettypeHeader() const { return TypeCaption(data_.KeyType); }
    // A paste puts key and modifiers through the target's setters; the command identifies the entry
    // and stays.
};

class DorvHotKeyListClass : public DorvOwnedList<DorvHotKeyClass>
{
public:
    using DorvOwnedList<DorvHotKeyClass>::DorvOwnedList;
};

// -------------------- Main-form button placement --------------------

struct DorvButtonPositionSaveDataType
{
    static constexpr int BTNNameLength = 25;

    QString BTNName;
    int32_t BTNLeft = 0;
    int32_t BTNTop = 0;

    static const DorvFieldTable<DorvButtonPositionSaveDataType>& Fields();
};

// Where one button of the suite's main form was placed, found by the button's control name.
class DorvButtonPositionClass : public DorvDeclaredFields<DorvObjectClass, DorvButtonPositionSaveDataType>
{
public:
    using Declared::Declared;

    QString GetbtnName() const { return data_.BTNName; }
    // Keeps the first 25 characters; marks the object modified on a change only.
    void SetbtnName(const QString& name);
    int32_t GetbtnLeft() const { return data_.BTNLeft; }
    void SetbtnLeft(int32_t left) { data_.BTNLeft = left; }
    int32_t GetbtnTop() const { return data_.BTNTop; }
    void SetbtnTop(int32_t top) { data_.BTNTop = top; }
};

class DorvButtonPositionListClass : public DorvOwnedList<DorvButtonPositionClass>
{
public:
    using DorvOwnedList<DorvButtonPositionClass>::DorvOwnedList;
};
