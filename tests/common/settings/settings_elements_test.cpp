#include <gtest/gtest.h>

#include "common/core/editing_types.h"
#include "common/core/enum_names.h"
#include "settings_test_support.h"

#include <QFont>
#include <QPen>

#include <functional>
#include <utility>
#include <vector>

namespace {

using Attributes = std::vector<std::pair<QString, QString>>;

Attributes OwnAttributes(DorvObjectClass& object)
{
    const DorvXmlAttributes written = AttributesOf(object);
    Attributes result;
    for (int i = 0; i < written.count(); ++i) {
        result.emplace_back(written.name(i), written.value(i));
    }
    return result;
}

struct FontAttributeCase
{
    const char* description;
    std::function<void(DorvFontClass&)> change;
    Attributes expected;
};

} // namespace

TEST(FontElement, WritesOnlyWhatDiffersFromTheDefaults)
{
    const FontAttributeCase cases[] = {
        {"defaults", [](DorvFontClass&) {}, {}},
        // The default name is compared trimmed and without regard to case.
        {"default name spelled otherwise",
         [](DorvFontClass& f) { f.Setname(QStringLiteral(" ARIAL ")); },
         {}},
        {"face",
         [](DorvFontClass& f) { f.Setname(QStringLiteral("Times New Roman")); },
         {{"Name", "Times New Roman"}}},
        {"size", [](DorvFontClass& f) { f.Setsize(10); }, {{"Size", "10"}}},
        {"bold and underline",
         [](DorvFontClass& f) {
             f.Setstyle({fsUnderline, fsBold});
         },
         {{"Style", "fsBold fsUnderline "}}},
        {"every style",
         [](DorvFontClass& f) { f.Setstyle(TFontStyles::All()); },
         {{"Style", "fsBold fsItalic fsUnderline fsStrikeOut "}}},
        // Blue in 0x00BBGGRR order.
        {"colour", [](DorvFontClass& f) { f.Setcolor(0xFF0000); }, {{"Color", "16711680"}}},
        {"all in order",
         [](DorvFontClass& f) {
             f.Setcolor(255);
             f.Setstyle({fsItalic});
             f.Setsize(14);
             f.Setname(QStringLiteral("Courier New"));
         },
         {{"Name", "Courier New"}, {"Size", "14"}, {"Style", "fsItalic "}, {"Color", "255"}}},
    };
    for (const FontAttributeCase& c : cases) {
        auto font = DorvCreate<DorvFontClass>(nullptr);
        c.change(*font);
        EXPECT_EQ(OwnAttributes(*font), c.expected) << c.description;
    }
}

TEST(FontElement, ReadsStyleByMemberNamesBetweenBlanks)
{
    const std::pair<const char*, TFontStyles> cases[] = {
        {"fsItalic  fsBold", {fsBold, fsItalic}},
        {"fsBold fsUnderline ", {fsBold, fsUnderline}},
        {" fsStrikeOut", {fsStrikeOut}},
        {"fsBold fsHeavy fsItalic", {fsBold, fsItalic}}, // an unknown part is ignored
        {"", {}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(DorvFontClass::StyleFromText(QLatin1StringView(text)), expected) << text;
        const auto font = ReadXml<DorvFontClass>(
            QStringLiteral("<DorvFontClass Style=\"%1\"/>").arg(QLatin1StringView(text)));
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->Getstyle(), expected) << text;
    }
}

TEST(FontElement, SizeAndStyleAttributesMatchTheirCaseExactly)
{
    const auto exact =
        ReadXml<DorvFontClass>(QStringLiteral("<DorvFontClass Size=\"12\" Style=\"fsBold \"/>"));
    ASSERT_NE(exact, nullptr);
    EXPECT_EQ(exact->Getsize(), 12);
    EXPECT_EQ(exact->Getstyle(), TFontStyles({fsBold}));

    // Other cases go to the base object, which does not know them; the colour is the base's and any case.
    const auto other = ReadXml<DorvFontClass>(
        QStringLiteral("<DorvFontClass size=\"12\" STYLE=\"fsBold \" color=\"255\"/>"));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->Getsize(), DorvFontClass::DefaultSize);
    EXPECT_TRUE(other->Getstyle().IsEmpty());
    EXPECT_EQ(other->Getcolor(), 255);
}

TEST(FontElement, HasChangedWhenAnyFieldDiffersFromTheDefaults)
{
    const std::pair<const char*, std::function<void(DorvFontClass&)>> cases[] = {
        {"colour", [](DorvFontClass& f) { f.Setcolor(1); }},
        {"face", [](DorvFontClass& f) { f.Setname(QStringLiteral("Liberation Sans")); }},
        {"size", [](DorvFontClass& f) { f.Setsize(9); }},
        {"style", [](DorvFontClass& f) { f.Setstyle({fsStrikeOut}); }},
    };
    auto unchanged = DorvCreate<DorvFontClass>(nullptr);
    unchanged->Setname(QStringLiteral("arial "));
    EXPECT_FALSE(unchanged->GethasChanged());
    for (const auto& [description, change] : cases) {
        auto font = DorvCreate<DorvFontClass>(nullptr);
        change(*font);
        EXPECT_TRUE(font->GethasChanged()) << description;
    }
}

TEST(FontElement, SettersMarkTheOwnerOnlyOnARealChange)
{
    auto owner = DorvCreate<TestFontOwnerClass>(nullptr);
    DorvFontClass& font = *owner->font;
    font.Setsize(DorvFontClass::DefaultSize);
    font.Setstyle({});
    EXPECT_FALSE(font.Getmodified());
    EXPECT_FALSE(owner->Getmodified());
    font.Setstyle({fsBold});
    EXPECT_TRUE(font.Getmodified());
    EXPECT_TRUE(owner->Getmodified());
}

TEST(FontElement, PasteCopiesColourSizeAndStyleAndTheNameWhenAsked)
{
    auto source = DorvCreate<DorvFontClass>(nullptr);
    source->Setname(QStringLiteral("Courier New"));
    source->Setcolor(0x0000FF);
    source->Setsize(12);
    source->Setstyle({fsBold, fsItalic});

    for (const bool copyName : {false, true}) {
        auto target = DorvCreate<DorvScheduleFontClass>(nullptr);
        source->PastePropertiesTo(*target, copyName);
        EXPECT_EQ(target->Getname(), copyName ? QStringLiteral("Courier New") : QStringLiteral("Arial"));
        EXPECT_EQ(target->Getcolor(), 0x0000FF);
        EXPECT_EQ(target->Getsize(), 12);
        EXPECT_EQ(target->Getstyle(), TFontStyles({fsBold, fsItalic}));
        EXPECT_TRUE(target->Getmodified());
    }

    // Pasting onto an equal font changes nothing and marks nothing.
    auto equal = DorvCreate<DorvFontClass>(nullptr);
    auto defaults = DorvCreate<DorvFontClass>(nullptr);
    defaults->PastePropertiesTo(*equal, true);
    EXPECT_FALSE(equal->Getmodified());
}

TEST(FontElement, ConvertsToAndFromAPlatformFont)
{
    auto font = DorvCreate<DorvFontClass>(nullptr);
    font->Setname(QStringLiteral("Liberation Serif"));
    font->Setsize(13);
    font->Setstyle({fsItalic, fsStrikeOut});
    QFont platform;
    font->PasteDataTo(platform);
    EXPECT_EQ(platform.family(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(platform.pointSize(), 13);
    EXPECT_FALSE(platform.bold());
    EXPECT_TRUE(platform.italic());
    EXPECT_FALSE(platform.underline());
    EXPECT_TRUE(platform.strikeOut());

    QFont chosen(QStringLiteral("Liberation Mono"), 7);
    chosen.setBold(true);
    chosen.setUnderline(true);
    auto copy = DorvCreate<DorvFontClass>(nullptr);
    copy->SetDataFrom(chosen, QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(copy->Getname(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(copy->Getsize(), 7);
    EXPECT_EQ(copy->Getstyle(), TFontStyles({fsBold, fsUnderline}));
    EXPECT_EQ(copy->Getcolor(), 0x563412); // red in the low byte
    EXPECT_TRUE(copy->Getmodified());
}

TEST(FontElement, TwoFontsOfOneOwnerFillTheirFieldsByClassWhateverTheOrder)
{
    // The schedule font comes first in the element order, the plain font second.
    const auto owner = ReadXml<TestFontOwnerClass>(
        QStringLiteral("<TestFontOwnerClass>"
                       "<DorvScheduleFontClass Name=\"Courier New\" Size=\"7\"/>"
                       "<DorvFontClass Name=\"Times New Roman\" Size=\"11\" Style=\"fsBold \"/>"
                       "</TestFontOwnerClass>"));
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->font->ClassName(), QStringLiteral("DorvFontClass"));
    EXPECT_EQ(owner->font->Getname(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(owner->font->Getsize(), 11);
    EXPECT_EQ(owner->scheduleFont->ClassName(), QStringLiteral("DorvScheduleFontClass"));
    EXPECT_EQ(owner->scheduleFont->Getname(), QStringLiteral("Courier New"));
    EXPECT_EQ(owner->scheduleFont->Getsize(), 7);
    EXPECT_EQ(owner->scheduleFont->Getparent(), owner.get());

    // A second plain font replaces the first, never the schedule font.
    const auto twice = ReadXml<TestFontOwnerClass>(
        QStringLiteral("<TestFontOwnerClass><DorvFontClass Size=\"9\"/><DorvFontClass Size=\"10\"/>"
                       "</TestFontOwnerClass>"));
    ASSERT_NE(twice, nullptr);
    EXPECT_EQ(twice->font->Getsize(), 10);
    EXPECT_EQ(twice->scheduleFont->Getsize(), DorvFontClass::DefaultSize);

    const auto copy = SnapshotRoundTrip(*owner);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->font->Getname(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(copy->scheduleFont->Getname(), QStringLiteral("Courier New"));
}

TEST(PenElement, WritesOnlyWhatDiffersFromTheDefaults)
{
    const std::tuple<const char*, std::function<void(DorvPenClass&)>, Attributes> cases[] = {
        {"defaults", [](DorvPenClass&) {}, {}},
        {"width", [](DorvPenClass& p) { p.Setwidth(2); }, {{"Width", "2"}}},
        {"style", [](DorvPenClass& p) { p.Setstyle(psDashDotDot); }, {{"Style", "psDashDotDot"}}},
        {"colour", [](DorvPenClass& p) { p.Setcolor(0x00FF00); }, {{"Color", "65280"}}},
        {"all in order",
         [](DorvPenClass& p) {
             p.Setcolor(5);
             p.Setstyle(psClear);
             p.Setwidth(4);
         },
         {{"Width", "4"}, {"Style", "psClear"}, {"Color", "5"}}},
    };
    for (const auto& [description, change, expected] : cases) {
        auto pen = DorvCreate<DorvHorizontalPenClass>(nullptr);
        change(*pen);
        EXPECT_EQ(OwnAttributes(*pen), expected) << description;
        EXPECT_EQ(pen->GethasChanged(), !expected.empty()) << description;
    }
}

TEST(PenElement, AnUnknownStyleNameKeepsTheStyle)
{
    const auto pen = ReadXml<DorvPenClass>(QStringLiteral("<DorvPenClass Style=\"psWavy\" Width=\"3\"/>"));
    ASSERT_NE(pen, nullptr);
    EXPECT_EQ(pen->Getstyle(), psSolid);
    EXPECT_EQ(pen->Getwidth(), 3);
}

TEST(PenElement, PasteCopiesColourWidthAndStyle)
{
    auto source = DorvCreate<DorvPenClass>(nullptr);
    source->Setcolor(0x0000FF);
    source->Setwidth(3);
    source->Setstyle(psDot);
    auto target = DorvCreate<DorvOutsidePenClass>(nullptr);
    source->PastePropertiesTo(*target, true);
    EXPECT_EQ(target->Getcolor(), 0x0000FF);
    EXPECT_EQ(target->Getwidth(), 3);
    EXPECT_EQ(target->Getstyle(), psDot);
}

TEST(PenElement, DrawsWithTheMatchingPlatformStyle)
{
    const std::pair<TPenStyle, Qt::PenStyle> cases[] = {
        {psSolid, Qt::SolidLine},
        {psDash, Qt::DashLine},
        {psDot, Qt::DotLine},
        {psDashDot, Qt::DashDotLine},
        {psDashDotDot, Qt::DashDotDotLine},
        {psClear, Qt::NoPen},
        {psInsideFrame, Qt::SolidLine},
        {psAlternate, Qt::DotLine},
    };
    for (const auto& [style, expected] : cases) {
        auto pen = DorvCreate<DorvPenClass>(nullptr);
        pen->Setstyle(style);
        pen->Setwidth(2);
        pen->Setcolor(0x0000FF); // red
        QPen platform;
        pen->PasteDataTo(platform);
        EXPECT_EQ(platform.style(), expected) << EnumName(style).toStdString();
        EXPECT_EQ(platform.width(), 2);
        EXPECT_EQ(platform.color(), QColor(255, 0, 0));
    }
}

TEST(ScreenPositionElement, WritesAllFiveAttributesEvenAtTheDefaults)
{
    auto position = DorvCreate<DorvLastScreenPositionClass>(nullptr);
    const Attributes expected{{"FormMaximized", "0"},
                              {"FormHeight", "200"},
                              {"FormWidth", "324"},
                              {"FormLeft", "400"},
                              {"FormTop", "220"}};
    EXPECT_EQ(OwnAttributes(*position), expected);
}

TEST(ScreenPositionElement, PasteCopiesThePlacement)
{
    auto source = DorvCreate<DorvLastScreenPositionClass>(nullptr);
    source->SetformMaximized(true);
    source->SetformHeight(1);
    source->SetformWidth(2);
    source->SetformLeft(-3);
    source->SetformTop(4);
    auto target = DorvCreate<DorvLastScreenPositionClass>(nullptr);
    source->PastePropertiesTo(*target, true);
    EXPECT_TRUE(target->GetformMaximized());
    EXPECT_EQ(target->GetformHeight(), 1);
    EXPECT_EQ(target->GetformWidth(), 2);
    EXPECT_EQ(target->GetformLeft(), -3);
    EXPECT_EQ(target->GetformTop(), 4);
}

TEST(HotKeyElement, ShowsTheModifiersInOrderAndThenTheKey)
{
    struct Case
    {
        int32_t key;
        bool shift, ctrl, alt;
        const char* expected;
    };
    const Case cases[] = {
        {65, false, false, false, ""}, // no modifier: nothing, whatever the key
        {65, true, false, true, "SHIFT+ALT+A"},
        {65, false, true, false, "CTRL+A"},
        {68, true, true, true, "SHIFT+CTRL+ALT+D"},
        {0, false, true, false, "CTRL+"}, // no key chosen yet: no character
    };
    for (const Case& c : cases) {
        auto hotKey = DorvCreate<DorvHotKeyClass>(nullptr);
        hotKey->Setkey(c.key);
        hotKey->Setshift(c.shift);
        hotKey->Setctrl(c.ctrl);
        hotKey->Setalt(c.alt);
        EXPECT_EQ(hotKey->GethotKey(), QLatin1StringView(c.expected)) << c.expected;
    }
}

TEST(HotKeyElement, CaptionsNameTheCommand)
{
    const std::pair<HotKeyTypeSet, const char*> cases[] = {
        {hkt_Add, "Add member"}, {hkt_Copy, "Copy member"}, {hkt_Delete, "Delete member"}};
    for (const auto& [keyType, caption] : cases) {
        auto hotKey = DorvCreate<DorvHotKeyClass>(nullptr);
        hotKey->SetkeyType(keyType);
        EXPECT_EQ(hotKey->GettypeHeader(), QLatin1StringView(caption));
    }
}

TEST(HotKeyElement, ANewHotKeyHasNoKeyAndWritesEveryAttribute)
{
    auto hotKey = DorvCreate<DorvHotKeyClass>(nullptr);
    const Attributes expected{
        {"Key", "0"}, {"Shift", "0"}, {"Ctrl", "0"}, {"Alt", "0"}, {"KeyType", "hkt_Add"}};
    EXPECT_EQ(OwnAttributes(*hotKey), expected);
}

TEST(HotKeyElement, PasteCopiesKeyAndModifiersButNotTheCommand)
{
    auto source = DorvCreate<DorvHotKeyClass>(nullptr);
    source->Setkey(67);
    source->Setctrl(true);
    source->SetkeyType(hkt_Copy);
    auto target = DorvCreate<DorvHotKeyClass>(nullptr);
    target->SetkeyType(hkt_Delete);
    target->Setalt(true);
    source->PastePropertiesTo(*target, true);
    EXPECT_EQ(target->Getkey(), 67);
    EXPECT_TRUE(target->Getctrl());
    EXPECT_FALSE(target->Getalt());
    EXPECT_FALSE(target->Getshift());
    EXPECT_EQ(target->GetkeyType(), hkt_Delete);
}

TEST(ButtonPositionElement, KeepsTwentyFiveCharactersOfTheName)
{
    auto button = DorvCreate<DorvButtonPositionClass>(nullptr);
    const QString longName = QStringLiteral("btnAVeryLongButtonNameOf30Chrs");
    ASSERT_EQ(longName.size(), 30);
    button->SetbtnName(longName);
    EXPECT_EQ(button->GetbtnName(), longName.left(25));
    EXPECT_TRUE(button->Getmodified());

    const auto read = ReadXml<DorvButtonPositionClass>(
        QStringLiteral("<DorvButtonPositionClass BTNName=\"%1\" BTNLeft=\"3\" BTNTop=\"-4\"/>")
            .arg(longName));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetbtnName(), longName.left(25));
    EXPECT_EQ(read->GetbtnLeft(), 3);
    EXPECT_EQ(read->GetbtnTop(), -4);
}
