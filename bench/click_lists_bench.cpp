// Resolving a press among 50,000 click polygons against asking every polygon in turn.
//
// A plan view of a large job is drawn once into click lists: face outlines in list 1, bands around spans
// in list 2, node squares in list 3 and label boxes in list 4, spread over a 1920 x 1080 control. Presses
// that land on items and presses on empty paper are resolved by the click lists (boxes kept side by side,
// a polygon tested only when its box holds the press) and by a brute-force pass that runs the crossing
// test on every polygon in the same order. A press must be answered well under a millisecond; the times
// per press and the ratio to the brute force are printed at the end.

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include "common/core/geometry_math.h"
#include "common/geometry/click_lists.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int32_t PolygonCount = 50000;
constexpr int32_t ControlWidth = 1920;
constexpr int32_t ControlHeight = 1080;
constexpr int PressCount = 1024;

std::vector<TPointI> Box(int32_t left, int32_t top, int32_t width, int32_t height)
{
    return {{left, top}, {left + width, top}, {left + width, top + height}, {left, top + height}};
}

// The band of half-width 2 pixels around a line from (x1, y1) to (x2, y2), as drawn spans register it.
std::vector<TPointI> Band(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    const double length = std::hypot(x2 - x1, y2 - y1);
    const double nx = length > 0 ? -(y2 - y1) * 2.0 / length : 0;
    const double ny = length > 0 ? (x2 - x1) * 2.0 / length : 2;
    const auto at = [](double x, double y) {
        return TPointI{static_cast<int32_t>(std::lround(x)), static_cast<int32_t>(std::lround(y))};
    };
    return {at(x1 + nx, y1 + ny), at(x2 + nx, y2 + ny), at(x2 - nx, y2 - ny), at(x1 - nx, y1 - ny)};
}

struct Picture
{
    DorvClickListsClass lists;
    // Every polygon's points in the order a press tries them: the highest list first, the last added first.
    std::vector<const std::vector<TPointI>*> bruteForceOrder;
    std::vector<TPointI> hitPresses;
    std::vector<TPointI> missPresses;
};

void Register(Picture& picture, int32_t listIndex, std::vector<TPointI> points, int32_t id)
{
    picture.lists.ClickListAdd(listIndex, ClickPolyClass::CreateID(points, id));
}

Picture& Data()
{
    static Picture* picture = [] {
        auto* made = new Picture;
        BenchRandom random;
        for (int32_t id = 1; id <= PolygonCount; ++id) {
            const int32_t x = random.Below(ControlWidth - 40);
            const int32_t y = random.Below(ControlHeight - 40);
            switch (id % 4) {
            case 0: // a face: a quadrilateral up to 40 pixels across
                Register(*made, 1,
                         {{x, y},
                          {x + 10 + random.Below(30), y + random.Below(5)},
                          {x + 10 + random.Below(30), y + 10 + random.Below(30)},
                          {x + random.Below(5), y + 20}},
                         id);
                break;
            case 1: // a span
                Register(*made, 2, Band(x, y, x + random.Below(40), y + random.Below(40)), id);
                break;
            case 2: // a node
                Register(*made, 3, Box(x - 4, y - 4, 9, 9), id);
                break;
            default: // a label
                Register(*made, 4, Box(x, y, 10 + random.Below(30), 12), id);
                break;
            }
        }
        for (int32_t listIndex = made->lists.Count(); listIndex >= 1; --listIndex) {
            const ClickListClass& list = *made->lists.ClickList(listIndex);
            for (int32_t i = list.Count(); i >= 1; --i) {
                made->bruteForceOrder.push_back(&static_cast<const ClickPolyClass*>(list.GetClick(i))->pts);
            }
        }
        while (made->hitPresses.size() < PressCount || made->missPresses.size() < PressCount) {
            const TPointI press{random.Below(ControlWidth), random.Below(ControlHeight)};
            auto& presses =
                made->lists.HitTest(press.X, press.Y).listIndex != 0 ? made->hitPresses : made->missPresses;
            if (presses.size() < PressCount) {
                presses.push_back(press);
            }
        }
        return made;
    }();
    return *picture;
}

const std::vector<TPointI>& Presses(const benchmark::State& state)
{
    return state.range(0) == 0 ? Data().hitPresses : Data().missPresses;
}

// The index of the first polygon in press order that holds the press, -1 when none does.
int64_t BruteForceHit(TPointI press)
{
    const auto& order = Data().bruteForceOrder;
    for (size_t i = 0; i < order.size(); ++i) {
        if (PointInPolygon(press, *order[i])) {
            return static_cast<int64_t>(i);
        }
    }
    return -1;
}

// The points of the polygon each way finds, for the check that both find the same one.
const std::vector<TPointI>* FoundPoints(TPointI press)
{
    const TClickHit hit = Data().lists.HitTest(press.X, press.Y);
    if (hit.listIndex == 0) {
        return nullptr;
    }
    const ClickClass* click = Data().lists.ClickList(hit.listIndex)->GetClick(hit.clickThing);
    return &static_cast<const ClickPolyClass*>(click)->pts;
}

const std::vector<TPointI>* BruteForceFound(TPointI press)
{
    const int64_t index = BruteForceHit(press);
    return index < 0 ? nullptr : Data().bruteForceOrder[static_cast<size_t>(index)];
}

void BM_ClickListsHitTest(benchmark::State& state)
{
    const auto& presses = Presses(state);
    size_t next = 0;
    for (auto _ : state) {
        const TPointI press = presses[next];
        next = (next + 1) % presses.size();
        benchmark::DoNotOptimize(Data().lists.HitTest(press.X, press.Y));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_BruteForceHitTest(benchmark::State& state)
{
    const auto& presses = Presses(state);
    size_t next = 0;
    for (auto _ : state) {
        const TPointI press = presses[next];
        next = (next + 1) % presses.size();
        benchmark::DoNotOptimize(BruteForceHit(press));
    }
    state.SetItemsProcessed(state.iterations());
}

// Argument 0: presses that land on an item; 1: presses on empty paper, which pass over every polygon.
// Repeated and interleaved at random (see main); the medians are compared.
BENCHMARK(BM_ClickListsHitTest)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(BM_BruteForceHitTest)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

} // namespace

int main(int argc, char** argv)
{
    // Defaults that the command line may override: 5 repetitions in random order, medians shown.
    BenchArguments arguments(argc, argv, 5);
    Data();
    // Both ways must agree on every press before their times mean anything.
    for (const auto* presses : {&Data().hitPresses, &Data().missPresses}) {
        for (const TPointI press : *presses) {
            if (FoundPoints(press) != BruteForceFound(press)) {
                std::fprintf(stderr, "click lists and brute force disagree at (%d, %d)\n", press.X, press.Y);
                return 1;
            }
        }
    }
    arguments.Initialize();
    MedianCounterReporter reporter("items_per_second");
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n== Click lists ==\n%d click polygons in %d lists\n", PolygonCount, Data().lists.Count());
    const char* const kinds[] = {"presses on items", "presses on empty paper"};
    for (int kind = 0; kind < 2; ++kind) {
        const std::string arg = "/" + std::to_string(kind);
        const double lists = reporter.SecondsPer("BM_ClickListsHitTest" + arg);
        const double bruteForce = reporter.SecondsPer("BM_BruteForceHitTest" + arg);
        if (lists > 0 && bruteForce > 0) {
            std::printf("%-23s: click lists %8.2f us, brute force %8.2f us  (%.1f times faster; goal well "
                        "under 1000 us)\n",
                        kinds[kind], lists * 1e6, bruteForce * 1e6, bruteForce / lists);
        }
    }
    benchmark::Shutdown();
    return 0;
}
