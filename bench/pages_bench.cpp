// Every full-screen page as the player meets it, one full repaint each, the
// frame put out on the display (goal: at most 4 ms median, a quarter of a
// 60 Hz frame), with a real mission world and every picture already in the
// cache: the pages of bench/page_set.h. One program, so the figures come
// from one run. bin/page_table prints them beside the pages' idle processor
// time, memory over played missions and start-up.
#include <benchmark/benchmark.h>

#include "bench/page_set.h"

namespace {

// One full repaint, after one that puts the page's pictures into the cache.
void measurePage(benchmark::State& state, const pageset::Page& page) {
    Form& form = page.open();
    page.repaint(form);
    for (auto _ : state) {
        page.repaint(form);
        benchmark::DoNotOptimize(form.backBuffer().constBits());
    }
    if (const int rows = page.rows(); rows >= 0) state.counters["rows"] = rows;
    page.close(form);
}

const bool pagesRegistered = [] {
    for (const pageset::Page& page : pageset::pages())
        benchmark::RegisterBenchmark(("BM_Page" + page.name).c_str(),
                                     [page](benchmark::State& state) { measurePage(state, page); })
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    return true;
}();

// One load of a picture already in the cache, through the case-blind game
// path: what every picture of a paint costs before it is drawn.
void BM_CachedPictureLoad(benchmark::State& state) {
    pageset::world("pages_bench");
    const char* path = "\\SLI\\SCR\\full\\grad2.JPG";
    if (!pictures::load(path)) {
        state.SkipWithError("no score background in the generated root");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(pictures::load(path).image.constBits());
}
BENCHMARK(BM_CachedPictureLoad)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same load again within the pass of one paint, its file already checked.
void BM_CachedPictureLoadInPaint(benchmark::State& state) {
    pageset::world("pages_bench");
    const char* path = "\\SLI\\SCR\\full\\grad2.JPG";
    gamepath::Pass paint;
    if (!pictures::load(path)) {
        state.SkipWithError("no score background in the generated root");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(pictures::load(path).image.constBits());
}
BENCHMARK(BM_CachedPictureLoadInPaint)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
