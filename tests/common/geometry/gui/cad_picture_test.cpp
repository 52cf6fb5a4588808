#include "common/geometry/cad_data.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void WriteFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

struct TInk
{
    int Inside = 0;
    int Outside = 0;
};

TInk InkOf(const QImage& page, const QRect& fitted)
{
    TInk ink;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (page.pixel(x, y) == qRgb(255, 255, 255)) {
                continue;
            }
            (fitted.contains(x, y) ? ink.Inside : ink.Outside) += 1;
        }
    }
    return ink;
}

// Pictures with texts and SVG pictures need the font system: they are drawn under a GUI application.
TEST(CadPicture, SvgAndTextPicturesInkOnlyTheirFittedRectangle)
{
    QTemporaryDir folder;
    // A 100 x 50 SVG filled red: in a 100 x 200 rectangle it gets the width, 100 x 50 from y = 75 + 20.
    WriteFile(folder.filePath(QStringLiteral("plate.svg")),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"50\" viewBox=\"0 0 100 50\">"
              "<rect x=\"0\" y=\"0\" width=\"100\" height=\"50\" fill=\"#ff0000\"/></svg>");
    // A DXF text 20 units high spanning a 200 x 20 frame: in a 300 x 300 rectangle 300 x 30 from y = 135.
    WriteFile(
        folder.filePath(QStringLiteral("title.dxf")),
        "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n8\n0\n90\n4\n70\n1\n10\n0\n20\n0\n10\n200\n20\n0\n10\n200\n"
        "20\n20\n10\n0\n20\n20\n0\nTEXT\n8\n0\n10\n2\n20\n2\n40\n14\n1\nWWWWWWWWWW\n0\nENDSEC\n0\nEOF\n");
    const struct
    {
        const char* file;
        QRect rect;
        QRect fitted;
    } cases[] = {
        {"plate.svg", QRect(0, 20, 100, 200), QRect(0, 95, 100, 50)},
        {"title.dxf", QRect(0, 0, 300, 300), QRect(0, 135, 300, 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        QImage page(320, 320, QImage::Format_ARGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            DorvCADDataClass::DrawCADFileToCanvas(painter, c.rect, folder.filePath(QLatin1String(c.file)));
        }
        const TInk ink = InkOf(page, c.fitted);
        EXPECT_EQ(ink.Outside, 0);
        EXPECT_GT(ink.Inside, 0);
    }
}

TEST(CadPicture, TextsOfThePictureAreDrawn)
{
    // The frame alone against the frame with a text inside: the text adds ink within the frame.
    QTemporaryDir folder;
    const QByteArray frame =
        "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n8\n0\n90\n4\n70\n1\n10\n0\n20\n0\n10\n100\n20\n"
        "0\n10\n100\n20\n40\n10\n0\n20\n40\n";
    WriteFile(folder.filePath(QStringLiteral("frame.dxf")), frame + "0\nENDSEC\n0\nEOF\n");
    WriteFile(folder.filePath(QStringLiteral("text.dxf")),
              frame + "0\nTEXT\n8\n0\n10\n10\n20\n10\n40\n20\n1\nHHHH\n0\nENDSEC\n0\nEOF\n");
    int inside[2] = {};
    const char* files[] = {"frame.dxf", "text.dxf"};
    for (int i = 0; i < 2; ++i) {
        QImage page(200, 100, QImage::Format_ARGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            DorvCADDataClass::DrawCADFileToCanvas(painter, QRect(0, 0, 200, 80),
                                                  folder.filePath(QLatin1String(files[i])));
        }
        inside[i] = InkOf(page, QRect(0, 0, 200, 80)).Inside;
    }
    EXPECT_GT(inside[0], 0);
    EXPECT_GT(inside[1], inside[0] + 100);
}

} // namespace
