#include <gtest/gtest.h>

#include "common/core/text_helpers.h"

namespace {

QString L1(const char* text)
{
    return QString::fromLatin1(text);
}

} // namespace

TEST(IsNotBlank, TellsTextFromBlanks)
{
    EXPECT_FALSE(IsNotBlank(QString()));
    EXPECT_FALSE(IsNotBlank(L1("   ")));
    EXPECT_FALSE(IsNotBlank(L1(" \t ")));
    EXPECT_TRUE(IsNotBlank(L1(" a ")));
}

TEST(StripChar, RemovesByMode)
{
    struct Case
    {
        char16_t mode;
        char16_t character;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {u'A', u' ', "   ", ""},      {u'B', u' ', "  a b  ", "a b"}, {u'a', u'x', "xaxbx", "ab"},
        {u'l', u'x', "xxaxx", "axx"}, {u'R', u'x', "xxaxx", "xxa"},   {u'b', u'x', "xxx", ""},
        {u'Q', u'x', "xax", "xax"},   {u'L', u'x', "", ""},           {u'B', u'x', "axa", "axa"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StripChar(QChar(c.mode), QChar(c.character), L1(c.text)), L1(c.expected))
            << char(c.mode) << " [" << c.text << "]";
}

TEST(CountSubStrings, CountsFieldsOfTheTrimmedText)
{
    struct Case
    {
        const char* text;
        char16_t separator;
        int expected;
    };
    const Case cases[] = {
        {"a,b,", u',', 2},    {"a,,b", u',', 3}, {"", u',', 0},       {"   ", u',', 0},    {"a", u',', 1},
        {" a , b ", u',', 2}, {",a", u',', 2},   {" a  b ", u' ', 2}, {"a , , ", u',', 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountSubStrings(L1(c.text), QChar(c.separator)), c.expected) << "[" << c.text << "]";
}

TEST(GetSubString, TakesFieldsAfterTrimmedRests)
{
    struct Case
    {
        const char* text;
        int index;
        const char* expected;
    };
    const Case cases[] = {
        // The rest after a separator is trimmed at both ends, the field then runs to the next separator.
        {"1, 2 ,3", 1, "1"},
        {"1, 2 ,3", 2, "2 "},
        {"1, 2 ,3", 3, "3"},
        {"1, 2 ,3", 4, ""},
        {"x", 1, "x"},
        {"x", 2, ""},
        // Field 1 stands as it is.
        {" a,b", 1, " a"},
        {"a,,b", 2, ""},
        {"a,,b", 3, "b"},
        {"a,.5", 2, "0.5"},
        {".5,a", 1, "0.5"},
        {"a,b", 0, ""},
        {"a,b", -1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetSubString(L1(c.text), u',', c.index), L1(c.expected)) << c.text << " " << c.index;
}

TEST(ExtractSubStrings, JoinsARangeOfFields)
{
    struct Case
    {
        const char* text;
        int first;
        int count;
        const char* expected;
    };
    const Case cases[] = {
        {"a,b,c,d", 2, 2, "b c"}, {"a,b,c,d", 1, 4, "a b c d"},
        {"a,b", 2, 3, "b"},       {"a,b", 3, 1, ""},
        {"abc", 1, 1, "abc"},     {"abc", 1, 2, ""},
        {"abc", 2, 1, ""},        {"a,b", 1, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExtractSubStrings(L1(c.text), u',', c.first, c.count), L1(c.expected))
            << c.text << " " << c.first << " " << c.count;
}

TEST(SplitString, GivesAnEmptyElementThenTheNonEmptyFields)
{
    struct Case
    {
        const char* text;
        char16_t separator;
        QStringList expected;
    };
    const Case cases[] = {
        {" a  b ", u' ', {"", "a", "b"}},
        {"a,,b", u',', {"", "a", "b"}},
        {"a, b ,c", u',', {"", "a", "b", "c"}},
        {"x", u',', {"", "x"}},
        {"", u',', {""}},
        {"1.5 -2 0.1", u' ', {"", "1.5", "-2", "0.1"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitString(L1(c.text), QChar(c.separator)), c.expected) << "[" << c.text << "]";
}

TEST(SplitMagnitudeText, SplitsPrefixValueAndSuffix)
{
    struct Case
    {
        const char* text;
        const char* marker;
        const char* prefix;
        const char* value;
        const char* suffix;
    };
    const Case cases[] = {
        {"2.5 kPa", "#", "", "2.5", " kPa"},
        {"-3", "#", "", "", "-3"},
        {"12", "#", "", "12", ""},
        {"2.5)", "#", "", "2.5", ")"},
        {"4*2", "#", "", "4", "*2"},
        {"2'note", "#", "", "2", "'note"},
        // The prefix ends where the marker starts; the marker stays with the rest.
        {"L=2.5 m", "=", "L", "=2.5", " m"},
        {"L=2.5 m", "", "", "L=2.5", " m"},
        // A marker at the very start makes no prefix.
        {"=2", "=", "", "=2", ""},
        {"", "=", "", "", ""},
    };
    for (const Case& c : cases) {
        const TMagnitudeTextParts parts = SplitMagnitudeText(L1(c.text), L1(c.marker));
        EXPECT_EQ(parts.Prefix, L1(c.prefix)) << c.text;
        EXPECT_EQ(parts.Value, L1(c.value)) << c.text;
        EXPECT_EQ(parts.Suffix, L1(c.suffix)) << c.text;
    }
}

TEST(ReplaceSubStrings, ReplacesCaseSensitiveOccurrences)
{
    struct Case
    {
        const char* text;
        const char* oldText;
        const char* newText;
        const char* expected;
    };
    const Case cases[] = {
        {"a-b-c", "-", "+", "a+b+c"},
        // The blank rest after the last occurrence is dropped.
        {"kN kN  ", "kN", "kPa", "kPa kPa"},
        {"kN x ", "kN", "kPa", "kPa x "},
        // Without an occurrence the text stays, blanks and all.
        {"abc  ", "z", "y", "abc  "},
        {"Ab ab", "ab", "x", "Ab x"},
        // Texts equal ignoring case are no replacement.
        {"mm", "mm", "MM", "mm"},
        // A new text that holds the old one does not loop.
        {"aXa", "a", "aa", "aaXaa"},
        {"abc", "", "x", "abc"},
        {"aaa", "aa", "b", "ba"},
    };
    for (const Case& c : cases) {
        QString text = L1(c.text);
        ReplaceSubStrings(text, L1(c.oldText), L1(c.newText));
        EXPECT_EQ(text, L1(c.expected)) << c.text << " " << c.oldText << " " << c.newText;
    }
}

TEST(ContainsToken, FindsTheNameAsATokenBeforeAnyComment)
{
    struct Case
    {
        const char* name;
        const char* expression;
        bool expected;
    };
    const Case cases[] = {
        {"L1", "L1", true},
        {"L1", "L1+2", true},
        {"L1", "2*L1", true},
        {"L1", "(L1)", true},
        {"L1", "L1/2 - 3", true},
        {"L1", "3-L1", true},
        {"L1", "L10", false},
        {"L1", "XL1", false},
        {"L1", "l1", false},
        // A later occurrence inside a longer name does not hide an earlier token.
        {"L1", "L1 + L10", true},
        {"L1", "L10 + L1", true},
        // Neighbours are taken from the whole expression: neither L1 in "L1L1" stands alone.
        {"L1", "L1L1", false},
        {"L1", "2 ' L1", false},
        {"L1", "L1 ' L10", true},
        {"L1", "", false},
        {"", "L1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContainsToken(L1(c.name), L1(c.expression)), c.expected)
            << c.name << " in " << c.expression;
}

TEST(CheckMarkNameCharacters, ReportsTheFirstForbiddenCharacterInCheckingOrder)
{
    struct Case
    {
        const char* name;
        bool expected;
        char16_t offending;
    };
    const Case cases[] = {
        {"B1", true, u'?'},
        {"", true, u'?'},
        {"B 1", false, u' '},
        {"a(b)", false, u'('},
        {"B'1", false, u'\''},
        {"a~b", false, u'~'},
        {"a>b", false, u'>'},
        // '&' is checked before '+', '@' before '<': the reported character follows that order.
        {"a+b&c", false, u'&'},
        {"a<b>@", false, u'@'},
    };
    for (const Case& c : cases) {
        QChar offending(u'?');
        EXPECT_EQ(CheckMarkNameCharacters(L1(c.name), &offending), c.expected) << c.name;
        EXPECT_EQ(offending, QChar(c.offending)) << c.name;
    }
    EXPECT_FALSE(CheckMarkNameCharacters(L1("a^b")));
}

TEST(MatchByPrefix, FindsTheEntryMatchingTheLongestPrefix)
{
    const QStringList list{"Beam", "Bearer", "Column"};
    struct Case
    {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"Bea", "Beam"},
        {"Bear", "Bearer"},
        {"Bearers", "Bearer"},
        // "Bex": "Be" still matches Beam, "Bex" nothing; the last match stands.
        {"Bex", "Beam"},
        {" Col ", "Column"},
        {"X", ""},
        {"", ""},
        {"beam", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchByPrefix(L1(c.text), list), L1(c.expected)) << c.text;
    EXPECT_EQ(MatchByPrefix(L1("B"), {}), QString());
}

TEST(PadLeftAndCapitalise, WorkOnTheStartOfTheText)
{
    EXPECT_EQ(PadLeft(L1("7"), 3, u'0'), L1("007"));
    EXPECT_EQ(PadLeft(L1("1234"), 3, u'0'), L1("1234"));
    EXPECT_EQ(PadLeft(QString(), 2, u' '), L1("  "));
    EXPECT_EQ(CapitaliseFirstLetter(L1("beam")), L1("Beam"));
    EXPECT_EQ(CapitaliseFirstLetter(L1("Beam")), L1("Beam"));
    EXPECT_EQ(CapitaliseFirstLetter(L1("1a")), L1("1a"));
    EXPECT_EQ(CapitaliseFirstLetter(QString()), QString());
    EXPECT_EQ(CapitaliseFirstLetter(QStringLiteral("\u00e9cole")), QStringLiteral("\u00e9cole"));
}

TEST(ColumnLetters, CountsInBijectiveBase26)
{
    struct Case
    {
        int n;
        const char* expected;
    };
    // 52 = 1*26 + 26 -> "AZ"; 702 = 26*26 + 26 -> "ZZ"; 703 = 1*676 + 1*26 + 1 -> "AAA".
    const Case cases[] = {{1, "A"},   {24, "X"},  {25, "Y"},   {26, "Z"},    {27, "AA"}, {28, "AB"},
                          {52, "AZ"}, {53, "BA"}, {702, "ZZ"}, {703, "AAA"}, {0, ""},    {-3, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(ColumnLetters(c.n), L1(c.expected)) << c.n;
}

TEST(SplitDottedText, SplitsVersionTexts)
{
    struct Case
    {
        const char* text;
        std::array<const char*, 4> expected;
    };
    const Case cases[] = {
        {"3.2.0.5646", {"3", "2", "0", "5646"}},
        // A shorter text keeps what it has rather than losing its last part.
        {"3.2", {"3", "2", "", ""}},
        {"3", {"3", "", "", ""}},
        {"1.2.3.4.5", {"1", "2", "3", "4.5"}},
        {"3..1", {"3", "", "1", ""}},
        {"", {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        const std::array<QString, 4> parts = SplitDottedText(L1(c.text));
        for (std::size_t index = 0; index < parts.size(); ++index)
            EXPECT_EQ(parts[index], L1(c.expected[index])) << c.text << " part " << index + 1;
    }
}

TEST(XmlTextEscapes, EscapeTheFourCharactersAndTheCaret)
{
    EXPECT_EQ(EscapeXmlText(L1("a<b & \"c\"")), L1("a^3^b ^1^ ^2^c^2^"));
    EXPECT_EQ(EscapeXmlText(L1("x>y")), L1("x^4^y"));
    EXPECT_EQ(EscapeXmlText(L1("a^b")), L1("a^0^b"));
    EXPECT_EQ(EscapeXmlText(QString()), QString());
}

TEST(XmlTextEscapes, UnescapeReadsStoredTexts)
{
    struct Case
    {
        const char* stored;
        const char* expected;
    };
    const Case cases[] = {
        {"a^3^b ^1^ ^2^c^2^", "a<b & \"c\""},
        {"^1^^2^^3^^4^", "&\"<>"},
        // Carets that form no escape (older files store them as they are) read as they are.
        {"a^b", "a^b"},
        {"^5^", "^5^"},
        {"^", "^"},
        {"^1", "^1"},
        {"^0^1^0^", "^1^"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnescapeXmlText(L1(c.stored)), L1(c.expected)) << c.stored;
}

TEST(XmlTextEscapes, EveryTextReadsBackAsWritten)
{
    const char* texts[] = {"plain", "a<b & \"c\"", "^1^", "x^2^y", "^^", "a^", "^0^", "<^4^>", ""};
    for (const char* text : texts)
        EXPECT_EQ(UnescapeXmlText(EscapeXmlText(L1(text))), L1(text)) << text;
}

TEST(LineBreaks, EncodeKeepsLinesAndDropsABlankLastLine)
{
    struct Case
    {
        const char* text;
        const char* encoded;
    };
    const Case cases[] = {
        {"a\r\nb", "a@&b"},
        {"a\r\n  ", "a@&"},
        {"   ", ""},
        {"", ""},
        {"a\r\n\r\nb", "a@&@&b"},
        {" a ", " a "},
        {"a\r\n", "a@&"},
        // Texts of the Qt editors break lines with a lone LF; a lone CR counts too.
        {"a\nb", "a@&b"},
        {"a\rb", "a@&b"},
        {"a\n\nb", "a@&@&b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EncodeLineBreaks(L1(c.text)), L1(c.encoded)) << c.text;
}

TEST(LineBreaks, DecodeGivesCrLf)
{
    EXPECT_EQ(DecodeLineBreaks(L1("a@&b@&")), L1("a\r\nb\r\n"));
    EXPECT_EQ(DecodeLineBreaks(L1("a@b&")), L1("a@b&"));
    EXPECT_EQ(DecodeLineBreaks(EncodeLineBreaks(L1("one\r\ntwo"))), L1("one\r\ntwo"));
}

TEST(AsciiCase, FoldsOnlyTheLettersAToZ)
{
    // A name in another script, or with a letter that a locale would fold (ß, ı), matches only itself.
    EXPECT_EQ(AsciiUpperCase(QStringLiteral("c:/DataBase/straße ıi é")),
              QStringLiteral("C:/DATABASE/STRAßE ıI é"));
    EXPECT_TRUE(SameTextIgnoringAsciiCase(u"Letter Small", u"LETTER small"));
    EXPECT_FALSE(SameTextIgnoringAsciiCase(u"é", u"É"));
    EXPECT_FALSE(SameTextIgnoringAsciiCase(u"A4", u"A4 "));
}

TEST(SplitPathFields, ContinuesALongTextInTheSecondFieldAndCutsTheRest)
{
    struct Case
    {
        const char* path;
        const char* first;
        const char* second;
    };
    const Case cases[] = {{"", "", ""},
                          {"/a/b", "/a/b", ""},
                          {"/abcd/efgh", "/abcd", "/efgh"},
                          {"/abcd/efgh/ij", "/abcd", "/efgh"}};
    for (const Case& c : cases) {
        QString first = QStringLiteral("old");
        QString second = QStringLiteral("old");
        SplitPathFields(QString::fromLatin1(c.path), 5, first, second);
        EXPECT_EQ(first, QString::fromLatin1(c.first)) << c.path;
        EXPECT_EQ(second, QString::fromLatin1(c.second)) << c.path;
    }
}
