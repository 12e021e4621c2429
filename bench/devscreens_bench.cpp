// The escort, all-items and station screens as they repaint: the escort's
// FormPaint with ten cards and its grid alone (goal: at most 2 ms each), one
// step of its scroll without the wait and the strip a scroll prepares; the
// all-items page of type 6 from the picture cache (goal: at most 10 ms) and
// cold; the station's FormPaint with three object panels (goal: at most
// 4 ms). Over a world built from a freshly generated game root.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/screen_bench_root.h"
#include "map/developer_screens.h"
#include "map/escort_screen.h"
#include "map/station_screen.h"
#include "platform/display.h"
#include "platform/form_registry.h"
#include "platform/pictures.h"
#include "platform/shared_bitmaps.h"
#include "world/catalog.h"
#include "world/escort_rules.h"
#include "world/gamepath.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/startup.h"
#include "world/timesource.h"
#include "world/world_tables.h"

namespace {

// Record 0 of RO carries the last used index in IDX, so the scan starts at 1 and includes that
// index. The lowest matching id wins, and 0 means that no record has this type.
int firstOf(int tip) {
    for (int id = 1; id <= RO[0].IDX; ++id)
        if (RO[id].TIP == tip) return id;
    return 0;
}

// One world, one display and three forms, shared by all the benchmarks here. State left in a form,
// such as the item type chosen on the all-items screen, carries over to the next benchmark, so
// each one brings its own screen up first.
class DevWorld {
public:
    DevWorld() : root_("devscreens_bench") {
        // The member clock is already constructed when the body runs, and it is installed before
        // the world is built.
        setTimeSource(&fake_);
        root_.silenceSounds();
        root_.buildWorld();

        GameState.currentCountry = 1;
        GameState.cash = 1234567;
        FF_POPUNI_NOVI_MoPR(1, OwnedModeCharacter, 0);
        FF_POPUNI_NOVI_MoPR(CatalogFirstJet, OwnedModeUnit, 0);
        GameState.totalSeats = 40;
        GameState.freeSeats = 40;
        int person = CatalogFirstPerson;
        // Eleven consecutive catalogue ids, one more than the ten cards a full grid shows.
        for (int k = 0; k < 11; ++k) FF_POPUNI_NOVI_MoPR(static_cast<std::uint16_t>(person++), OwnedModeUnit, 0);
        // One object of each of three types in country 1, the current country set above; these
        // give the station its three panels.
        for (int tip : {TipBrandObject, TipFactory, TipShop})
            ff_FORMIRAJ_BAZU(1, static_cast<std::uint16_t>(firstOf(tip)));
        const int business = firstOf(TipBusinessPeople), brand = firstOf(TipBrandPeople);
        for (int k = 0; k < 3; ++k) FF_POPUNI_NOVI_MoPR(static_cast<std::uint16_t>(business), OwnedModeUnit, 1);
        for (int k = 0; k < 3; ++k) FF_POPUNI_NOVI_MoPR(static_cast<std::uint16_t>(brand), OwnedModeUnit, 1);

        // add() passes display_ to each form's constructor, so the display has to exist before the
        // first call.
        display_ = new GameDisplay();
        escort_ = add<TF_pratnja>(EscortScreenName);
        all_ = add<TF_ALL>(AllItemsScreenName);
        station_ = add<TF_BAZA>(StationScreenName);
        display_->show();
    }
    template <typename T>
    T* add(const char* name) {
        auto* form = new T(display_);
        forms().add(name, form);
        return form;
    }
    // Shown and activated, then painted once so that every picture is cached.
    void bringUp(Form* form) {
        // The casts give the braced list a single element type, and they let each entry be
        // compared with the Form pointer passed in.
        for (Form* other : {static_cast<Form*>(escort_), static_cast<Form*>(all_), static_cast<Form*>(station_)})
            if (other != form) other->hide();
        form->show();
        // Activation arrives through the event loop. The limit of 20 rounds keeps a platform that
        // never activates the window from hanging the run; the painting below then goes ahead
        // anyway.
        for (int i = 0; i < 20 && !form->isActive(); ++i) QApplication::processEvents();
        // Paints still queued are delivered here, so that they do not land inside a timed loop.
        display_->processPendingPaints();
        form->repaintNow();
    }

    TF_pratnja& escort() { return *escort_; }
    TF_ALL& all() { return *all_; }
    TF_BAZA& station() { return *station_; }

private:
    BenchRoot root_;
    FakeTimeSource fake_{4242};
    GameDisplay* display_ = nullptr;
    TF_pratnja* escort_ = nullptr;
    TF_ALL* all_ = nullptr;
    TF_BAZA* station_ = nullptr;
};

DevWorld& world() {
    // Built on the first call, which each benchmark makes before its timed loop; later benchmarks
    // and repetitions reuse it.
    static DevWorld w;
    return w;
}

void BM_EscortRepaint(benchmark::State& state) {
    TF_pratnja& escort = world().escort();
    world().bringUp(&escort);
    for (auto _ : state) {
        escort.repaintNow();
        benchmark::DoNotOptimize(escort.backBuffer().constBits());
    }
    // The smaller of the two numbers: with ten visible cells, a list of eleven reports 10 and a
    // list of four reports 4.
    state.counters["cards"] = EscortList.count < EscortVisibleCells ? EscortList.count : EscortVisibleCells;
}
BENCHMARK(BM_EscortRepaint)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_EscortStrip(benchmark::State& state) {
    TF_pratnja& escort = world().escort();
    world().bringUp(&escort);
    for (auto _ : state) {
        // Draws straight onto the form's canvas instead of repainting the form, so the grid is
        // timed alone.
        escort.PRAT2_DrawEscortStrip(escort.canvas());
        benchmark::DoNotOptimize(escort.backBuffer().constBits());
    }
}
BENCHMARK(BM_EscortStrip)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_EscortScrollStep(benchmark::State& state) {
    TF_pratnja& escort = world().escort();
    world().bringUp(&escort);
    // Prepared once, outside the timing, since the steps below draw from the prepared strip.
    escort.PRAT2_PrepareScroll(1);
    int step = 0;
    for (auto _ : state) {
        // The second argument cycles 1, 2, 3, 1 as step counts 0, 1, 2, 3.
        escort.PRAT2_DrawScrollStep(1, 1 + step++ % 3);
        benchmark::DoNotOptimize(escort.backBuffer().constBits());
    }
}
BENCHMARK(BM_EscortScrollStep)->Unit(benchmark::kMillisecond);

void BM_EscortScrollPrepare(benchmark::State& state) {
    TF_pratnja& escort = world().escort();
    world().bringUp(&escort);
    for (auto _ : state) escort.PRAT2_PrepareScroll(1);
}
BENCHMARK(BM_EscortScrollPrepare)->Unit(benchmark::kMillisecond);

void BM_AllItemsType6Cached(benchmark::State& state) {
    TF_ALL& all = world().all();
    world().bringUp(&all);
    all.chooseType(6);
    // bringUp painted before the type was chosen, so this extra repaint loads the pictures of type
    // 6 before timing starts.
    all.repaintNow();
    for (auto _ : state) {
        all.repaintNow();
        benchmark::DoNotOptimize(all.backBuffer().constBits());
    }
    state.counters["entries"] = static_cast<double>(all.shownEntries().size());
}
BENCHMARK(BM_AllItemsType6Cached)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_AllItemsType6Cold(benchmark::State& state) {
    TF_ALL& all = world().all();
    world().bringUp(&all);
    all.chooseType(6);
    for (auto _ : state) {
        state.PauseTiming();
        // Both the decoded pictures and the resolved paths are dropped before each repaint, with
        // the clock paused, so the timed part includes finding, reading and decoding the files
        // again.
        pictures::clearCache();
        gamepath::clearCache();
        state.ResumeTiming();
        all.repaintNow();
        benchmark::DoNotOptimize(all.backBuffer().constBits());
    }
}
BENCHMARK(BM_AllItemsType6Cold)->Unit(benchmark::kMillisecond);

void BM_StationPaint(benchmark::State& state) {
    TF_BAZA& station = world().station();
    world().bringUp(&station);
    for (auto _ : state) {
        station.repaintNow();
        benchmark::DoNotOptimize(station.backBuffer().constBits());
    }
}
BENCHMARK(BM_StationPaint)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
