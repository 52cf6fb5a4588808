#include "common/geometry/report_text_fixture.h"

namespace {

using namespace report_text_fixture;

TEST_F(ReportTextTest, BuiltInWidthsApplyWithoutAnInstalledFont)
{
    if (!Headless())
        GTEST_SKIP() << "the canvas measures installed fonts under a GUI application";
    struct Case
    {
        QString Text;
        int PointSize;
        int Expected;
    };
    // Table widths: m 27, H 24, i 7, digit 18, any other character 18; scaled by size / 8 at 300 ppi.
    const Case cases[] = {
        {QStringLiteral("m"), 8, 27},
        {QStringLiteral("Hi1"), 8, 24 + 7 + 18},
        {QStringLiteral("\u00E9 "), 8, 18 + 18},
        {QStringLiteral("m"), 10, 34}, // 27 x 1.25 = 33.75
        {QStringLiteral("ab"), 6, 26}, // 35 x 0.75 = 26.25
        {QStringLiteral("W"), 4, 17},  // 34 x 0.5
        {QString(), 8, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Width(c.Text, c.PointSize), c.Expected) << c.Text.toStdString() << " at " << c.PointSize;
}

TEST_F(ReportTextTest, CADHeightsFollowTheFontHeight)
{
    CADRecorder cad;
    // |font height| 33: 0.7 x 33 = 23.1; 0.2 x 2 x 33 = 13.2; 1.5 x 2 x 33 = 99.
    EXPECT_EQ(CanvasTextHeight(*painter_, QStringLiteral("x"), &cad), 23);
    EXPECT_EQ(CanvasTextHeightScaled(*painter_, QStringLiteral("H"), &cad, 0.2), 13);
    EXPECT_EQ(CanvasTextHeightScaled(*painter_, QStringLiteral("H"), &cad, 1.5), 99);
    EXPECT_EQ(CanvasTextHeightScaled(*painter_, QStringLiteral("H"), nullptr, 2.0), 2 * Height());
}

TEST_F(ReportTextTest, SuperscriptAndSubscriptRunsArePlacedBesideTheirBase)
{
    struct Case
    {
        QString Text;
        QString Base;
        QString Raised;
        bool Subscript;
        bool Descender;
    };
    const Case cases[] = {
        {QStringLiteral("m^3^"), QStringLiteral("m"), QStringLiteral("3"), false, false},
        {QStringLiteral("f\u00C8c\u00C8"), QStringLiteral("f"), QStringLiteral("c"), true, false},
        {QStringLiteral("f\u00C8y\u00C8"), QStringLiteral("f"), QStringLiteral("y"), true, true},
    };
    for (const Case& c : cases) {
        CADRecorder cad;
        TDorvRect rect{0, 10, 20, 0, 0};
        text_->DrawMarkedUpText(*painter_, rect, c.Text, &cad);
        ASSERT_EQ(cad.Texts.size(), 2U) << c.Text.toStdString();
        EXPECT_EQ(cad.Texts[0].Text, c.Base);
        EXPECT_EQ(cad.Texts[0].X, 10.0F);
        EXPECT_EQ(cad.Texts[0].Y, 20.0F);
        EXPECT_EQ(cad.Texts[0].PointSize, 8);
        // The raised run: 80 percent of 8 points = 6.4, drawn at 6, one pixel after the base.
        EXPECT_EQ(cad.Texts[1].Text, c.Raised);
        EXPECT_EQ(cad.Texts[1].PointSize, 6);
        EXPECT_EQ(cad.Texts[1].X, static_cast<float>(10 + Width(c.Base) + 1));
        // A subscript drops by half the CAD height of "H" (23 / 2), a superscript keeps the line's top.
        EXPECT_EQ(cad.Texts[1].Y, c.Subscript ? 20.0F + 11.5F : 20.0F);
        // Extent: base, 1 pixel, raised run, 1 pixel.
        EXPECT_EQ(rect.Right, 10 + Width(c.Base) + 1 + Width(c.Raised, 6) + 1);
        // Advance: CAD height 23 + 0.4 x 33 (13) + a fifth (4) or, with a descender, a third (7) of 23.
        const int subscriptRoom = c.Subscript ? (c.Descender ? 7 : 4) : 0;
        EXPECT_EQ(rect.Top, 20 + 23 + 13 + subscriptRoom) << c.Text.toStdString();
        EXPECT_EQ(rect.Bottom, rect.Top);
    }
}

TEST_F(ReportTextTest, UnclosedSuperscriptDrawsAtNormalSize)
{
    CADRecorder cad;
    TDorvRect rect{0, 10, 20, 0, 0};
    text_->DrawMarkedUpText(*painter_, rect, QStringLiteral("m^3"), &cad);
    ASSERT_EQ(cad.Texts.size(), 2U);
    EXPECT_EQ(cad.Texts[1].Text, QStringLiteral("3"));
    EXPECT_EQ(cad.Texts[1].PointSize, 8);
    EXPECT_EQ(cad.Texts[1].X, static_cast<float>(10 + Width(QStringLiteral("m"))));
    EXPECT_EQ(rect.Right, 10 + Width(QStringLiteral("m")) + Width(QStringLiteral("3")));
}

TEST_F(ReportTextTest, ColumnLineAlignsTheFollowingLines)
{
    CADRecorder cad;
    TDorvRect rect{0, 50, 0, 0, 0};
    text_->SetalignChr(QStringLiteral("|="));
    text_->DrawMarkedUpText(*painter_, rect, QStringLiteral("a = 1"), &cad);
    int32_t column = 0;
    ASSERT_TRUE(GetAlignmentColumn(QLatin1Char('='), column));
    EXPECT_EQ(column, Width(QStringLiteral("a ")));

    text_->SetalignChr(QStringLiteral("="));
    const QString lines[] = {QStringLiteral("bbbb = 22"), QStringLiteral("  x^2^ = 4"),
                             QStringLiteral("W=3")};
    for (const QString& line : lines)
        text_->DrawMarkedUpText(*painter_, rect, line, &cad);
    std::vector<float> equalsX;
    for (const RecordedText& recorded : cad.Texts) {
        if (recorded.Text.startsWith(QLatin1Char('=')))
            equalsX.push_back(recorded.X);
    }
    ASSERT_EQ(equalsX.size(), 4U);
    for (const float x : equalsX)
        EXPECT_EQ(x, static_cast<float>(50 + column));
    // The left part ends at the column: "bbbb " starts its own width before it.
    EXPECT_EQ(cad.Texts[2].Text, QStringLiteral("bbbb "));
    EXPECT_EQ(cad.Texts[2].X, static_cast<float>(50 + column - Width(QStringLiteral("bbbb "))));
}

TEST_F(ReportTextTest, AlignmentWithoutColumnOrTabDrawsPlainly)
{
    struct Case
    {
        int32_t Tab;
        int32_t ExpectedIndent;
    };
    // A positive tab is pixels; -2 is twice the width of "H".
    const Case cases[] = {{0, 0}, {15, 15}, {-2, 2 * Width(QStringLiteral("H"))}};
    for (const Case& c : cases) {
        CADRecorder cad;
        TDorvRect rect{c.Tab, 40, 0, 0, 0};
        text_->SetalignChr(QStringLiteral("="));
        text_->DrawMarkedUpText(*painter_, rect, QStringLiteral("ab = 1"), &cad);
        ASSERT_EQ(cad.Texts.size(), 1U);
        EXPECT_EQ(cad.Texts[0].Text, QStringLiteral("ab = 1"));
        EXPECT_EQ(cad.Texts[0].X, static_cast<float>(40 + c.ExpectedIndent)) << c.Tab;
    }
}

TEST_F(ReportTextTest, WrappingDrawsLinesAndMovesTheTopByLineHeights)
{
    struct Case
    {
        QString Text;
        QString FitsBefore; // MaxLength is the width of this
        std::vector<QString> Lines;
    };
    const Case cases[] = {
        {QStringLiteral("aaa bbb ccc"),
         QStringLiteral("aaa b"),
         {QStringLiteral("aaa "), QStringLiteral("bbb "), QStringLiteral("ccc")}},
        // A word longer than the line is cut mid-word.
        {QStringLiteral("abcdefgh"),
         QStringLiteral("abcd"),
         {QStringLiteral("abcd"), QStringLiteral("efgh")}},
        // A line break starts a new line at once.
        {QStringLiteral("ab\r\ncd"),
         QStringLiteral("abcdefgh"),
         {QStringLiteral("ab"), QStringLiteral("cd")}},
        // So does a lone carriage return; the character after it is kept.
        {QStringLiteral("ab\rcd\r\nef"),
         QStringLiteral("abcdefgh"),
         {QStringLiteral("ab"), QStringLiteral("cd"), QStringLiteral("ef")}},
    };
    for (const Case& c : cases) {
        CADRecorder cad;
        text_->SetmaxLength(Width(c.FitsBefore));
        TDorvRect rect{0, 0, 100, 0, 0};
        text_->DrawMarkedUpTextParagraph(*painter_, rect, c.Text, &cad);
        ASSERT_EQ(cad.Texts.size(), c.Lines.size()) << c.Text.toStdString();
        for (size_t i = 0; i < c.Lines.size(); ++i) {
            EXPECT_EQ(cad.Texts[i].Text, c.Lines[i]);
            // Each CAD line is 23 high plus 13 of spacing.
            EXPECT_EQ(cad.Texts[i].Y, static_cast<float>(100 + 36 * static_cast<int>(i)));
        }
        EXPECT_EQ(rect.Top, 100 + 36 * static_cast<int>(c.Lines.size()));

        TDorvRect canvasRect{0, 0, 100, 0, 0};
        text_->SetmaxLength(Width(c.FitsBefore));
        text_->DrawMarkedUpTextParagraph(*painter_, canvasRect, c.Text);
        EXPECT_EQ(canvasRect.Top, 100 + Height() * static_cast<int>(c.Lines.size()));
    }
}

TEST_F(ReportTextTest, WrappedSuperscriptIsClosedAndReopened)
{
    CADRecorder cad;
    text_->SetmaxLength(Width(QStringLiteral("x")) + Width(QStringLiteral("abc d")));
    TDorvRect rect{0, 0, 0, 0, 0};
    text_->DrawMarkedUpTextParagraph(*painter_, rect, QStringLiteral("x^abc def^"), &cad);
    ASSERT_EQ(cad.Texts.size(), 3U);
    EXPECT_EQ(cad.Texts[0].Text, QStringLiteral("x"));
    EXPECT_EQ(cad.Texts[1].Text, QStringLiteral("abc "));
    EXPECT_EQ(cad.Texts[1].PointSize, 6);
    EXPECT_EQ(cad.Texts[2].Text, QStringLiteral("def"));
    EXPECT_EQ(cad.Texts[2].PointSize, 6);
    EXPECT_EQ(cad.Texts[2].X, 1.0F); // the reopened run starts one pixel in
}

TEST_F(ReportTextTest, HangingIndentNarrowsAndIndentsLaterLines)
{
    CADRecorder cad;
    const int maxLength = Width(QStringLiteral("aaa b"));
    text_->SetmaxLength(maxLength);
    text_->Setindent(5);
    TDorvRect rect{0, 20, 0, 0, 0};
    text_->DrawMarkedUpTextParagraph(*painter_, rect, QStringLiteral("aaa bbb ccc"), &cad);
    ASSERT_EQ(cad.Texts.size(), 3U);
    EXPECT_EQ(cad.Texts[0].X, 20.0F);
    EXPECT_EQ(cad.Texts[1].X, 25.0F);
    EXPECT_EQ(cad.Texts[2].X, 25.0F);
    EXPECT_EQ(rect.Left, 25);
    EXPECT_EQ(text_->GetmaxLength(), maxLength - 5);
}

TEST_F(ReportTextTest, TextInRectIsPlacedByAlignment)
{
    struct Case
    {
        TDrawTextAlign Align;
        int ExpectedLeft;
    };
    const int width = Width(QStringLiteral("abc"));
    const Case cases[] = {{dta_Left, 100}, {dta_Right, 500 - width}, {dta_Center, 100 + 200 - width / 2}};
    for (const Case& c : cases) {
        CADRecorder cad;
        text_->SettextAlign(c.Align);
        TDorvRect rect{0, 100, 30, 500, 0};
        text_->DrawTextInRect(*painter_, rect, QStringLiteral("abc"), &cad);
        ASSERT_EQ(cad.Texts.size(), 1U);
        EXPECT_EQ(cad.Texts[0].X, static_cast<float>(c.ExpectedLeft));
        EXPECT_EQ(rect.Left, 100);
        EXPECT_EQ(rect.Right, 500);
        EXPECT_EQ(rect.Top, 30 + 36);
    }
}

TEST_F(ReportTextTest, SymbolRunsMeasureAsGreekLetters)
{
    EXPECT_EQ(SymbolFontText(QStringLiteral("abpqW 1")), QStringLiteral("\u03B1\u03B2\u03C0\u03B8\u03A9 1"));
    text_->SetfontName(QStringLiteral("Symbol"));
    const QString text = QStringLiteral("M\u00DEp\u00DE = 1");
    // "M" laid out + 2, "π" in the second font, " = 1" laid out + 2.
    EXPECT_EQ(text_->MeasureMarkedUpTextWidth(*painter_, text), Width(QStringLiteral("M")) + 2 +
                                                                    Width(QStringLiteral("\u03C0")) +
                                                                    Width(QStringLiteral(" = 1")) + 2);

    TDorvRect rect{0, 10, 0, 0, 0};
    text_->DrawMarkedUpTextWithSymbols(*painter_, rect, text);
    // Segments follow each other; returning to the canvas font moves one pixel right.
    EXPECT_EQ(rect.Right, 10 + Width(QStringLiteral("M")) + Width(QStringLiteral("\u03C0")) + 1 +
                              Width(QStringLiteral(" = 1")));
    EXPECT_EQ(rect.Left, 10);
    EXPECT_EQ(rect.Top, Height());
    EXPECT_EQ(painter_->font().family(), QStringLiteral("Arial"));
}

TEST_F(ReportTextTest, PadTextReachesTheWidthOfTheGivenPadCount)
{
    for (const TDrawTextAlign align : {dta_Left, dta_Right, dta_Center}) {
        text_->SetpadChr(QStringLiteral("."));
        text_->SetmaxLength(10);
        text_->SettextAlign(align);
        const QString padded = text_->PadText(*painter_, QStringLiteral("ab"));
        const int target = Width(QStringLiteral("..........")); // ten pad characters
        EXPECT_GE(text_->MeasureMarkedUpTextWidth(*painter_, padded), target);
        EXPECT_EQ(text_->Gettext(), padded);
        const qsizetype at = padded.indexOf(QStringLiteral("ab"));
        ASSERT_GE(at, 0);
        const qsizetype padCount = padded.size() - 2;
        EXPECT_EQ(at, align == dta_Left ? 0 : align == dta_Right ? padCount : (padCount + 1) / 2);
    }
}

TEST_F(ReportTextTest, PadTextWithoutPadCharacterKeepsTheText)
{
    // An empty pad character adds no width: padding towards the target would never end.
    text_->SetmaxLength(10);
    EXPECT_EQ(text_->PadText(*painter_, QStringLiteral("ab")), QStringLiteral("ab"));
}

TEST_F(ReportTextTest, SettersCutAndResetKeepsThePadCharacter)
{
    text_->SetData(QString(1200, QLatin1Char('x')), QStringLiteral("|=x"), QStringLiteral("A").repeated(30));
    text_->SetpadChr(QStringLiteral("-+*"));
    EXPECT_EQ(text_->Gettext().size(), 1000);
    EXPECT_EQ(text_->GetalignChr(), QStringLiteral("|="));
    EXPECT_EQ(text_->GetfontName().size(), 25);
    EXPECT_EQ(text_->GetpadChr(), QStringLiteral("-+"));
    text_->Setunderline(true);
    text_->Reset();
    EXPECT_TRUE(text_->Gettext().isEmpty());
    EXPECT_TRUE(text_->GetalignChr().isEmpty());
    EXPECT_EQ(text_->GettextAlign(), dta_Center);
    EXPECT_FALSE(text_->Getunderline());
    EXPECT_EQ(text_->GetpadChr(), QStringLiteral("-+"));
}

TEST_F(ReportTextTest, UnderlineInkLiesUnderTheText)
{
    text_->Setunderline(true);
    const int y = 40 + Height();
    const int right = 20 + Width(QStringLiteral("Hello"));
    TDorvRect rect{0, 20, 40, 0, 0};
    text_->DrawMarkedUpText(*painter_, rect, QStringLiteral("Hello"));
    painter_->end();
    EXPECT_EQ(image_.pixel(20, y), qRgb(0, 0, 0));
    EXPECT_EQ(image_.pixel(right - 1, y), qRgb(0, 0, 0));
    EXPECT_EQ(image_.pixel(right + 3, y), qRgb(255, 255, 255));
    EXPECT_EQ(image_.pixel(20, y + 2), qRgb(255, 255, 255));
    EXPECT_EQ(rect.Top, y);
}

} // namespace
