// Drawing a large plan through the world drawing procedures against plain QPainter calls, and resolving a
// press among the click polygons the procedures registered.
//
// A plan of 25,000 members (lines) and 25,000 plates (filled quadrilaterals) in world millimetres is drawn
// into a 1920 x 1080 image at 0.1 pixel per millimetre: through DrawLineWithClick and
// DrawFilledFaceWithClick, which map every point, draw and register a click polygon for each item (the
// click lists emptied first, as at the start of every repaint), and through plain QPainter drawLine and
// drawPolygon calls on pixel coordinates mapped beforehand, which draw the same pixels and register
// nothing. The procedures should stay within twice the plain calls. A press among the 50,000 click
// polygons should be answered well under a millisecond. The ratio and the times are printed at the end.

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include "common/geometry/face.h"
#include "common/geometry/paint_surface.h"
#include "common/geometry/world_primitives.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int32_t ItemCount = 50000;
constexpr int32_t ControlWidth = 1920;
constexpr int32_t ControlHeight = 1080;
// The world shown: 19.2 m by 10.8 m, so 0.1 pixel per millimetre.
constexpr float WorldWidth = 19200;
constexpr float WorldHeight = 10800;
constexpr int PressCount = 1024;
constexpr int32_t MemberList = 1;
constexpr int32_t PlateList = 2;

struct Member
{
    TPointF p1;
    TPointF p2;
};

struct Plan
{
    std::vector<Member> members;
    std::vector<std::unique_ptr<DorvFaceClass>> plates;
    // The same plan in pixels, for the plain calls.
    std::vector<QLine> memberPixels;
    std::vector<QPolygon> platePixels;
    std::vector<TPointI> presses;
};

// The surface fitted to the world without margins: world (x, y) is pixel (x / 10, 1080 - y / 10).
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

Plan& Data()
{
    static Plan* plan = [] {
        auto* made = new Plan;
        BenchRandom random;
        const DorvPaintSurface& box = Surface();
        for (int32_t i = 0; i < ItemCount / 2; ++i) {
            const float x = random.BelowF(WorldWidth - 400);
            const float y = random.BelowF(WorldHeight - 400);
            const Member member{{x, y}, {x + random.BelowF(400), y + random.BelowF(400)}};
            made->members.push_back(member);
            made->memberPixels.emplace_back(box.WorldToCanvas(member.p1.X, member.p1.Y),
                                            box.WorldToCanvas(member.p2.X, member.p2.Y));
        }
        for (int32_t i = 0; i < ItemCount / 2; ++i) {
            const float x = random.BelowF(WorldWidth - 400);
            const float y = random.BelowF(WorldHeight - 400);
            const TPointF corners[] = {{x, y},
                                       {x + 100 + random.BelowF(300), y + random.BelowF(50)},
                                       {x + 100 + random.BelowF(300), y + 100 + random.BelowF(300)},
                                       {x + random.BelowF(50), y + 200}};
            auto face = DorvCreate<DorvFaceClass>(nullptr);
            QPolygon pixels;
            for (const TPointF& corner : corners) {
                face->CreateAndAddFacePoint({corner.X, corner.Y, 0});
                pixels.append(box.WorldToCanvas(corner.X, corner.Y));
            }
            made->plates.push_back(std::move(face));
            made->platePixels.push_back(pixels);
        }
        for (int i = 0; i < PressCount; ++i) {
            made->presses.push_back({static_cast<int32_t>(random.Next() % ControlWidth),
                                     static_cast<int32_t>(random.Next() % ControlHeight)});
        }
        return made;
    }();
    return *plan;
}

QImage& Image()
{
    static QImage image(ControlWidth, ControlHeight, QImage::Format_ARGB32_Premultiplied);
    return image;
}

void Prepare(QPainter& painter)
{
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(QBrush(QColor(200, 220, 255)));
}

void DrawThroughProcedures(QPainter& painter)
{
    DorvPaintSurface& box = Surface();
    box.SetCanvas(&painter);
    box.ClickListClear();
    int32_t id = 1;
    for (const Member& member : Data().members) {
        DrawLineWithClick(box, member.p1, member.p2, id++, MemberList, nullptr);
    }
    for (const auto& plate : Data().plates) {
        DrawFilledFaceWithClick(box, false, *plate, id++, PlateList, nullptr);
    }
    box.SetCanvas(nullptr);
}

void DrawPlain(QPainter& painter)
{
    for (const QLine& line : Data().memberPixels) {
        painter.drawLine(line);
    }
    for (const QPolygon& plate : Data().platePixels) {
        painter.drawPolygon(plate);
    }
}

void BM_DrawThroughProcedures(benchmark::State& state)
{
    QPainter painter(&Image());
    Prepare(painter);
    for (auto _ : state) {
        DrawThroughProcedures(painter);
    }
    state.SetItemsProcessed(state.iterations() * ItemCount);
}

void BM_DrawPlainQPainter(benchmark::State& state)
{
    QPainter painter(&Image());
    Prepare(painter);
    for (auto _ : state) {
        DrawPlain(painter);
    }
    state.SetItemsProcessed(state.iterations() * ItemCount);
}

void BM_HitTestAmongClickPolygons(benchmark::State& state)
{
    {
        QPainter painter(&Image());
        Prepare(painter);
        DrawThroughProcedures(painter);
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

BENCHMARK(BM_DrawThroughProcedures)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_DrawPlainQPainter)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_HitTestAmongClickPolygons)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// The pixels of both ways must agree before their times mean anything.
bool SamePixels()
{
    QImage procedures(ControlWidth, ControlHeight, QImage::Format_ARGB32_Premultiplied);
    QImage plain(ControlWidth, ControlHeight, QImage::Format_ARGB32_Premultiplied);
    procedures.fill(Qt::white);
    plain.fill(Qt::white);
    {
        QPainter painter(&procedures);
        Prepare(painter);
        DrawThroughProcedures(painter);
    }
    {
        QPainter painter(&plain);
        Prepare(painter);
        DrawPlain(painter);
    }
    return procedures == plain;
}

} // namespace

int main(int argc, char** argv)
{
    // Defaults that the command line may override: 5 repetitions in random order, medians shown.
    BenchArguments arguments(argc, argv, 5);
    Data();
    if (!SamePixels()) {
        std::fprintf(stderr, "the procedures and the plain calls drew different pixels\n");
        return 1;
    }
    arguments.Initialize();
    MedianCounterReporter reporter("items_per_second");
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const double procedures = reporter.SecondsPer("BM_DrawThroughProcedures");
    const double plain = reporter.SecondsPer("BM_DrawPlainQPainter");
    const double press = reporter.SecondsPer("BM_HitTestAmongClickPolygons");
    std::printf("\n%d items (%d lines, %d filled quadrilaterals) in a %d x %d image\n", ItemCount,
                ItemCount / 2, ItemCount / 2, ControlWidth, ControlHeight);
    if (procedures > 0 && plain > 0) {
        std::printf(
            "procedures with click polygons %8.2f ms, plain QPainter %8.2f ms: ratio %.2f (goal at most "
            "2)\n",
            procedures * ItemCount * 1e3, plain * ItemCount * 1e3, procedures / plain);
    }
    if (press > 0) {
        std::printf("press among %d click polygons: %.2f us (goal well under 1000 us)\n", ItemCount,
                    press * 1e6);
    }
    benchmark::Shutdown();
    return 0;
}
