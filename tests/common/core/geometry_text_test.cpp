#include <gtest/gtest.h>

#include "common/core/geometry_text.h"

#include <QLocale>

namespace {

QString L1(const char* text)
{
    return QString::fromLatin1(text);
}

} // namespace

TEST(Point3DText, WritesShortestSinglesWithADecimalPoint)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Point3DToText({1.5f, -2.0f, 0.1f}), L1("1.5 -2 0.1"));
    EXPECT_EQ(Point3DToText({}), L1("0 0 0"));
    EXPECT_EQ(PointFToText({1e20f, -0.25f}), L1("1e+20 -0.25"));
    QLocale::setDefault(previous);
}

TEST(Point3DText, EverySingleReadsBackBitForBit)
{
    const TPoint3D points[] = {
        {1.0f / 3.0f, 123456.789f, 1e-7f},
        {-3.4028235e38f, 1.17549435e-38f, 16777217.0f},
        {0.1f, 0.2f, 0.3f},
    };
    for (const TPoint3D& point : points)
        EXPECT_EQ(TextToPoint3D(Point3DToText(point)), point) << Point3DToText(point).toStdString();
}

TEST(Point3DText, ReadsTheNumberPartsAndKeepsZeroForTheRest)
{
    struct Case
    {
        const char* text;
        TPoint3D expected;
    };
    const Case cases[] = {
        {"1.5 -2 0.25", {1.5f, -2, 0.25f}},
        {"  4   5 ", {4, 5, 0}},
        {"a 2 3", {0, 2, 3}},
        {"1 2 3 4", {1, 2, 3}},
        {"", {0, 0, 0}},
        {"1,5 2 3", {0, 2, 3}},
        // Beyond the range of a single is no coordinate. Singles overflow from halfway between the
        // largest single (3.40282347e38) and 2^128, that is from 2^128 - 2^103 = 3.4028235678e38 on.
        {"1e50 2 3", {0, 2, 3}},
        {"3.4028235e38 -3.4028235e38 1", {3.40282347e38f, -3.40282347e38f, 1}},
        {"3.4028236e38 1 1", {0, 1, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextToPoint3D(L1(c.text)), c.expected) << c.text;
}

TEST(PointText, ReadsTwoCoordinates)
{
    const TPointF pointF = TextToPointF(L1("1.25 x"));
    EXPECT_EQ(pointF.X, 1.25f);
    EXPECT_EQ(pointF.Y, 0.0f);
    EXPECT_EQ(PointToText({3, -4}), L1("3 -4"));
    const TPointI point = TextToPoint(L1("3 -4"));
    EXPECT_EQ(point.X, 3);
    EXPECT_EQ(point.Y, -4);
    const TPointI notIntegers = TextToPoint(L1("2.5 7 9"));
    EXPECT_EQ(notIntegers.X, 0);
    EXPECT_EQ(notIntegers.Y, 7);
}

TEST(DrvRectText, WritesFourValuesAndReadsFromDefaults)
{
    EXPECT_EQ(DrvRectToText({1.5, 2, 10, 20}), L1("1.5 2 10 20"));
    struct Case
    {
        const char* text;
        TDrvRect expected;
    };
    const Case cases[] = {
        {"", {0, 0, -1, -1}},
        {"1 2", {1, 2, -1, -1}},
        {"1 2 3 4", {1, 2, 3, 4}},
        {"1 x 3", {1, 0, 3, -1}},
        {"0.1 1e300 3 4 5", {0.1, 1e300, 3, 4}},
    };
    for (const Case& c : cases) {
        const TDrvRect rect = TextToDrvRect(L1(c.text));
        EXPECT_EQ(rect.X, c.expected.X) << c.text;
        EXPECT_EQ(rect.Y, c.expected.Y) << c.text;
        EXPECT_EQ(rect.Width, c.expected.Width) << c.text;
        EXPECT_EQ(rect.Height, c.expected.Height) << c.text;
    }
}

TEST(InitRect, RightAndBottomEdgesLieOutside)
{
    const QRect rect = InitRect(1, 2, 11, 7);
    EXPECT_EQ(rect.left(), 1);
    EXPECT_EQ(rect.top(), 2);
    EXPECT_EQ(rect.width(), 10);
    EXPECT_EQ(rect.height(), 5);
    EXPECT_TRUE(InitRect(3, 3, 3, 3).isEmpty());
}
