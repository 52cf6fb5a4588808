// Drawing a large plan through the world drawing procedures against plain QPainter calls, kind by kind and
// at two zooms, and resolving a press among the click polygons the procedures registered.
//
// Each kind of item (lines, filled faces, face outlines, arcs as polylines, circles, filled rectangles,
// texts) is spread over a world of 19.2 m by 10.8 m shown in a 1920 x 1080 image at 0.1 pixel per
// millimetre. The procedures map every point, draw and register a click polygon for each clickable item
// (the click lists emptied first, as at the start of every repaint); the plain calls draw the same pixels
// from coordinates mapped beforehand and register nothing. At zoom 1 the whole plan is on the image; at
// zoom 4 about the centre only a sixteenth of it is, and the procedures should pass over the rest as
// quickly as QPainter clips it away. Each kind should stay within 1.5 times its plain calls at both zooms;
// a press among the click polygons should be answered well under a millisecond. The table of ratios is
// printed at the end.

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include "common/geometry/face.h"
#include "common/geometry/paint_surface.h"
#include "common/geometry/world_primitives.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int32_t ItemsPerKind = 20000;
constexpr int32_t ControlWidth = 1920;
constexpr int32_t ControlHeight = 1080;
// The world shown: 19.2 m by 10.8 m, so 0.1 pixel per millimetre at zoom 1.
constexpr float WorldWidth = 19200;
constexpr float WorldHeight = 10800;
constexpr int PressCount = 1024;
constexpr int32_t LineList = 1;
constexpr int32_t FaceList = 2;
constexpr int32_t OutlineList = 3;
constexpr int ArcPoints = 13;
constexpr std::array<int64_t, 2> Zooms = {1, 4};

enum Kind : int
{
    k_Lines,
    k_FilledFaces,
    k_FaceOutlines,
    k_Arcs,
    k_Circles,
    k_Rectangles,
    k_Texts,
    k_KindCount
};

constexpr std::array<const char*, k_KindCount> KindNames = {
    "lines", "filled faces", "face outlines", "arcs (polylines)", "circles", "filled rectangles", "texts"};

struct WorldBox
{
    TPointF corner1;
    TPointF corner2;
};

// One kind's items in world units, and the same items in pixels at each zoom for the plain calls.
struct Pixels
{
    std::vector<QLine> lines;
    std::vector<QPolygon> polygons;
    std::vector<QRect> rects;
    std::vector<QPoint> points;
};

struct Plan
{
    std::vector<WorldBox> lines;
    std::vector<std::unique_ptr<DorvFaceClass>> faces;
    std::vector<std::vector<TPointF>> arcs;
    std::vector<WorldBox> boxes; // circles: centre and (radius, 0); rectangles: two corners
    std::vector<TPointF> textCorners;
    std::array<std::array<Pixels, k_KindCount>, Zooms.size()> pixels;
    std::vector<TPointI> presses;
};

const QString& ItemText()
{
    static const QString text = QStringLiteral("B12");
    return text;
}

DorvPaintSurface& Surface()
{
    static DorvPaintSurface* surface = [] {
        auto* made = new DorvPaintSurface;
        made->SetInitialSize(ControlWidth, ControlHeight);
        made->applyMargine = true;
        made->SetworldRect(TDorvRectF::Create(0, WorldHeight, WorldWidth, 0));
        return made;
    }();
    return *surface;
}

void SetZoom(int64_t zoom)
{
    Surface().Setzoom({static_cast<double>(zoom), 0, 0});
}

size_t ZoomSlot(int64_t zoom)
{
    return zoom == Zooms[0] ? 0 : 1;
}

QImage& Image()
{
    static QImage image(ControlWidth, ControlHeight, QImage::Format_ARGB32_Premultiplied);
    return image;
}

QFont TextFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    return font;
}

// The pixels the procedures draw, worked out with the surface's own mapping at the zoom.
void MapForPlainCalls(Plan& plan, int64_t zoom)
{
    SetZoom(zoom);
    const DorvPaintSurface& box = Surface();
    Pixels* kinds = plan.pixels[ZoomSlot(zoom)].data();
    for (const WorldBox& line : plan.lines) {
        kinds[k_Lines].lines.emplace_back(box.WorldToCanvas(line.corner1.X, line.corner1.Y),
                                          box.WorldToCanvas(line.corner2.X, line.corner2.Y));
    }
    for (const auto& face : plan.faces) {
        QPolygon polygon;
        for (const DorvObjectClass* item : face->GetfacePoints()) {
            const auto* point = static_cast<const DorvFacePointClass*>(item);
            polygon.append(box.WorldToCanvas(point->GetX(), point->GetY()));
        }
        kinds[k_FilledFaces].polygons.push_back(polygon);
        kinds[k_FaceOutlines].polygons.push_back(polygon);
    }
    for (const auto& arc : plan.arcs) {
        QPolygon polygon;
        for (const TPointF& point : arc) {
            polygon.append(box.WorldToCanvas(point.X, point.Y));
        }
        kinds[k_Arcs].polygons.push_back(polygon);
    }
    for (const WorldBox& circle : plan.boxes) {
        const double x = circle.corner1.X;
        const double y = circle.corner1.Y;
        const double r = circle.corner2.X;
        const QPoint p1 = box.WorldToCanvas(x - r, y + r);
        const QPoint p2 = box.WorldToCanvas(x + r, y - r);
        kinds[k_Circles].rects.emplace_back(p1.x(), p1.y(), p2.x() - p1.x() - 1, p2.y() - p1.y() - 1);
        const QPoint c1 = box.WorldToCanvas(circle.corner1.X, circle.corner1.Y + 2 * r);
        const QPoint c2 = box.WorldToCanvas(circle.corner1.X + 3 * r, circle.corner1.Y);
        kinds[k_Rectangles].rects.emplace_back(c1.x(), c1.y(), c2.x() - c1.x() - 1, c2.y() - c1.y() - 1);
    }
    const int ascent = QFontMetrics(TextFont(), &Image()).ascent();
    for (const TPointF& corner : plan.textCorners) {
        const QPoint pixel = box.WorldToCanvas(corner.X, corner.Y);
        kinds[k_Texts].points.emplace_back(pixel.x(), pixel.y() + ascent);
    }
}

Plan& Data()
{
    static Plan* plan = [] {
        auto* made = new Plan;
        BenchRandom random;
        const auto somewhere = [&random](float room) {
            return TPointF{random.BelowF(WorldWidth - room), random.BelowF(WorldHeight - room)};
        };
        for (int32_t i = 0; i < ItemsPerKind; ++i) {
            const TPointF p = somewhere(400);
            made->lines.push_back({p, {p.X + random.BelowF(400), p.Y + random.BelowF(400)}});
        }
        for (int32_t i = 0; i < ItemsPerKind; ++i) {
            const TPointF p = somewhere(400);
            auto face = DorvCreate<DorvFaceClass>(nullptr);
            face->CreateAndAddFacePoint({p.X, p.Y, 0});
            face->CreateAndAddFacePoint({p.X + 100 + random.BelowF(300), p.Y + random.BelowF(50), 0});
            face->CreateAndAddFacePoint({p.X + 100 + random.BelowF(300), p.Y + 100 + random.BelowF(300), 0});
            face->CreateAndAddFacePoint({p.X + random.BelowF(50), p.Y + 200, 0});
            made->faces.push_back(std::move(face));
        }
        for (int32_t i = 0; i < ItemsPerKind; ++i) {
            const TPointF centre = somewhere(400);
            const float radius = 50 + random.BelowF(150);
            std::vector<TPointF> arc;
            for (int k = 0; k < ArcPoints; ++k) {
                const double angle = 3.14159265358979 * k / (ArcPoints - 1);
                arc.push_back({static_cast<float>(centre.X + radius * std::cos(angle)),
                               static_cast<float>(centre.Y + radius * std::sin(angle))});
            }
            made->arcs.push_back(std::move(arc));
        }
        for (int32_t i = 0; i < ItemsPerKind; ++i) {
            const TPointF centre = somewhere(400);
            made->boxes.push_back({centre, {20 + random.BelowF(100), 0}});
        }
        for (int32_t i = 0; i < ItemsPerKind; ++i) {
            made->textCorners.push_back(somewhere(400));
        }
        for (const int64_t zoom : Zooms) {
            MapForPlainCalls(*made, zoom);
        }
        SetZoom(1);
        for (int i = 0; i < PressCount; ++i) {
            made->presses.push_back({static_cast<int32_t>(random.Next() % ControlWidth),
                                     static_cast<int32_t>(random.Next() % ControlHeight)});
        }
        return made;
    }();
    return *plan;
}

void Prepare(QPainter& painter, int kind)
{
    painter.setPen(QPen(Qt::black, 0));
    // Texts go without a background cell, so that both ways draw glyphs only.
    painter.setBrush(kind == k_Texts ? QBrush(Qt::NoBrush) : QBrush(QColor(200, 220, 255)));
    painter.setFont(TextFont());
}

void DrawThroughProcedures(QPainter& painter, int kind)
{
    DorvPaintSurface& box = Surface();
    box.SetCanvas(&painter);
    box.ClickListClear();
    const Plan& plan = Data();
    int32_t id = 1;
    switch (kind) {
    case k_Lines:
        for (const WorldBox& line : plan.lines) {
            DrawLineWithClick(box, line.corner1, line.corner2, id++, LineList, nullptr);
        }
        break;
    case k_FilledFaces:
        for (const auto& face : plan.faces) {
            DrawFilledFaceWithClick(box, false, *face, id++, FaceList, nullptr);
        }
        break;
    case k_FaceOutlines:
        for (const auto& face : plan.faces) {
            DrawFaceWithClick(box, false, *face, id++, OutlineList, nullptr);
        }
        break;
    case k_Arcs:
        for (const auto& arc : plan.arcs) {
            box.DPolyline(arc);
        }
        break;
    case k_Circles:
        for (const WorldBox& circle : plan.boxes) {
            DrawWorldCircle(box, nullptr, circle.corner1.X, circle.corner1.Y, circle.corner2.X);
        }
        break;
    case k_Rectangles:
        for (const WorldBox& rect : plan.boxes) {
            const double r = rect.corner2.X;
            DrawWorldFilledRectangle(box, nullptr, rect.corner1.X, rect.corner1.Y + 2 * r,
                                     rect.corner1.X + 3 * r, rect.corner1.Y);
        }
        break;
    default:
        for (const TPointF& corner : plan.textCorners) {
            DrawWorldText(box, corner.X, corner.Y, ItemText());
        }
        break;
    }
    box.SetCanvas(nullptr);
}

void DrawPlain(QPainter& painter, int kind, int64_t zoom)
{
    const Pixels& pixels = Data().pixels[ZoomSlot(zoom)][static_cast<size_t>(kind)];
    switch (kind) {
    case k_Lines:
        for (const QLine& line : pixels.lines) {
            painter.drawLine(line);
        }
        break;
    case k_FilledFaces:
        for (const QPolygon& polygon : pixels.polygons) {
            painter.drawPolygon(polygon);
        }
        break;
    case k_FaceOutlines:
    case k_Arcs:
        for (const QPolygon& polygon : pixels.polygons) {
            painter.drawPolyline(polygon);
        }
        break;
    case k_Circles:
        for (const QRect& rect : pixels.rects) {
            painter.drawEllipse(rect);
        }
        break;
    case k_Rectangles:
        for (const QRect& rect : pixels.rects) {
            painter.drawRect(rect);
        }
        break;
    default:
        for (const QPoint& point : pixels.points) {
            painter.drawText(point, ItemText());
        }
        break;
    }
}

// Arguments: the kind and the zoom.
void BM_DrawThroughProcedures(benchmark::State& state)
{
    const int kind = static_cast<int>(state.range(0));
    SetZoom(state.range(1));
    QPainter painter(&Image());
    Prepare(painter, kind);
    for (auto _ : state) {
        DrawThroughProcedures(painter, kind);
    }
    state.SetItemsProcessed(state.iterations() * ItemsPerKind);
}

void BM_DrawPlainQPainter(benchmark::State& state)
{
    const int kind = static_cast<int>(state.range(0));
    QPainter painter(&Image());
    Prepare(painter, kind);
    for (auto _ : state) {
        DrawPlain(painter, kind, state.range(1));
    }
    state.SetItemsProcessed(state.iterations() * ItemsPerKind);
}

void BM_HitTestAmongClickPolygons(benchmark::State& state)
{
    SetZoom(1);
    {
        QPainter painter(&Image());
        for (const int kind : {k_Lines, k_FilledFaces}) {
            Prepare(painter, kind);
            DrawThroughProcedures(painter, kind);
        }
    }
    const auto& presses = Data().presses;
    size_t next = 0;
    for (auto _ : state) {
        const TPointI press = presses[next];
        next = (next + 1) % presses.size();
        benchmark::DoNotOptimize(Surface().p_ClickLists.HitTest(press.X, press.Y));
    }
    state.SetItemsProcessed(state.iterations());
}

void KindsAndZooms(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"kind", "zoom"});
    for (int kind = 0; kind < k_KindCount; ++kind) {
        for (const int64_t zoom : Zooms) {
            benchmark->Args({kind, zoom});
        }
    }
}

BENCHMARK(BM_DrawThroughProcedures)
    ->Apply(KindsAndZooms)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.3)
    ->UseRealTime();
BENCHMARK(BM_DrawPlainQPainter)
    ->Apply(KindsAndZooms)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.3)
    ->UseRealTime();
BENCHMARK(BM_HitTestAmongClickPolygons)->Unit(benchmark::kMicrosecond)->MinTime(0.3)->UseRealTime();

// The pixels of both ways must agree before their times mean anything.
bool SamePixels(int kind, int64_t zoom)
{
    QImage procedures(ControlWidth, ControlHeight, QImage::Format_ARGB32_Premultiplied);
    QImage plain(ControlWidth, ControlHeight, QImage::Format_ARGB32_Premultiplied);
    procedures.fill(Qt::white);
    plain.fill(Qt::white);
    SetZoom(zoom);
    {
        QPainter painter(&procedures);
        Prepare(painter, kind);
        DrawThroughProcedures(painter, kind);
    }
    {
        QPainter painter(&plain);
        Prepare(painter, kind);
        DrawPlain(painter, kind, zoom);
    }
    return procedures == plain;
}

std::string ArgsName(int kind, int64_t zoom)
{
    return "/kind:" + std::to_string(kind) + "/zoom:" + std::to_string(zoom);
}

} // namespace

int main(int argc, char** argv)
{
    // Text needs the font database of a GUI application; no window is shown.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    // Defaults that the command line may override: 5 repetitions in random order, medians shown.
    BenchArguments arguments(argc, argv, 5);
    Data();
    for (int kind = 0; kind < k_KindCount; ++kind) {
        for (const int64_t zoom : Zooms) {
            if (!SamePixels(kind, zoom)) {
                std::fprintf(stderr, "the procedures and the plain calls drew different %s at zoom %d\n",
                             KindNames[static_cast<size_t>(kind)], static_cast<int>(zoom));
                return 1;
            }
        }
    }
    arguments.Initialize();
    MedianCounterReporter reporter("items_per_second");
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n== Drawing primitives ==\n%d items of each kind in a %d x %d image; wall time per item "
                "kind, the plain calls measured "
                "in the same run\n",
                ItemsPerKind, ControlWidth, ControlHeight);
    std::printf("%-18s %5s %14s %14s %7s\n", "kind", "zoom", "procedures ms", "QPainter ms", "ratio");
    double worst = 0;
    for (int kind = 0; kind < k_KindCount; ++kind) {
        for (const int64_t zoom : Zooms) {
            const double procedures = reporter.SecondsPer("BM_DrawThroughProcedures" + ArgsName(kind, zoom));
            const double plain = reporter.SecondsPer("BM_DrawPlainQPainter" + ArgsName(kind, zoom));
            if (procedures <= 0 || plain <= 0) {
                continue;
            }
            worst = std::max(worst, procedures / plain);
            std::printf("%-18s %5d %14.2f %14.2f %7.2f\n", KindNames[static_cast<size_t>(kind)],
                        static_cast<int>(zoom), procedures * ItemsPerKind * 1e3, plain * ItemsPerKind * 1e3,
                        procedures / plain);
        }
    }
    if (worst > 0) {
        std::printf("largest ratio %.2f (goal at most 1.5 for every kind and zoom)\n", worst);
    }
    const double press = reporter.SecondsPer("BM_HitTestAmongClickPolygons");
    if (press > 0) {
        std::printf("press among %d click polygons: %.2f us (goal well under 1000 us)\n", 2 * ItemsPerKind,
                    press * 1e6);
    }
    benchmark::Shutdown();
    return 0;
}
