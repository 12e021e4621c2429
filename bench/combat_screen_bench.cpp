// The combat screen: a full repaint of the field (goal: at most 4 ms), one
// step of a moving card (at most 0.2 ms against its 40 ms cadence), a whole
// combat through the screen with waits that do not sleep (at most 0.5 s of
// drawing), and the processor while the screen waits for FIGHT (0 %).
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include "bench/screen_bench_root.h"
#include "combat/screen/combat_screen.h"
#include "combat/setup.h"
#include "platform/display.h"
#include "platform/shared_bitmaps.h"
#include "world/ff_core.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/timesource.h"

#include "tests/combat/combat_world.h"
#include "tests/support/read_clock.h"

namespace {

constexpr std::uint8_t London = 6;

// A generated root, the world and one combat screen on its display.
class CombatBench {
public:
    CombatBench() : root_("combat_screen_bench") {
        setTimeSource(&clock_);
        display_ = std::make_unique<GameDisplay>();
        screen_ = new TF_COMBAT(display_.get());
        display_->show();
    }

    TF_COMBAT& screen() { return *screen_; }

    // A fashion show with `units` models deployed in the first cells of the
    // green half; the screen open, deployment finished when fighting.
    void start(int units, bool fighting) {
        if (screen_->isShown()) screen_->hide();
        BuildFreshWorld();
        root_.useRoot();
        if (!bitmapsLoaded_) {
            loadSharedBitmaps();
            bitmapsLoaded_ = true;
        }
        GameState.ceoName = "Mira Castellane";
        FF_POPUNI_NOVI_MoPR(1, OwnedModeCharacter, 0);
        GameState.currentCountry = London;
        const std::uint16_t model = FindItem(2, 2);
        for (int i = 0; i < units; ++i) {
            const std::uint8_t o = FF_POPUNI_NOVI_MoPR(model, OwnedModeUnit, 0);
            MoPR[o].strength[2] = 30;
        }
        C3_SetupCombat(21, London, 0, 0, 0);
        const int before = screen_->activations();
        screen_->show();
        while (screen_->activations() == before) QCoreApplication::processEvents();
        display_->processPendingPaints();
        CombatSession& s = screen_->session();
        for (int i = 1; i <= units; ++i) {
            const CellRef cell{1, static_cast<std::uint8_t>((i - 1) / 3), static_cast<std::uint8_t>((i - 1) % 3 + 1)};
            s.deployUnit(s.deployList().entry[i].ownedIndex, cell);
        }
        if (fighting) screen_->sbtKrajDeployClick();
    }

private:
    BenchRoot root_;
    ReadTickTimeSource clock_{5000};
    std::unique_ptr<GameDisplay> display_;
    TF_COMBAT* screen_ = nullptr;
    bool bitmapsLoaded_ = false;
};

CombatBench& bench() {
    static CombatBench b;
    return b;
}

void BM_CombatFormPaint(benchmark::State& state) {
    CombatBench& b = bench();
    b.start(3, false);
    for (auto _ : state) {
        b.screen().repaintNow();
        benchmark::DoNotOptimize(b.screen().backBuffer().constBits());
    }
}
BENCHMARK(BM_CombatFormPaint)->Unit(benchmark::kMillisecond);

// A card moved one cell and back, counted in steps (every point of its path
// and the end point).
void BM_CombatCardStep(benchmark::State& state) {
    CombatBench& b = bench();
    b.start(1, true);
    const CellRef a{1, 0, 1}, c{1, 1, 1};
    LinePath path;
    const int steps = FF_LinePath(COMB_CellX(1, 0, 1), COMB_CellY(1), COMB_CellX(1, 1, 1), COMB_CellY(1), 25, path) + 1;
    bool there = false;
    for (auto _ : state) {
        b.screen().session().dragUnit(there ? c : a, there ? a : c);
        there = !there;
    }
    state.SetItemsProcessed(state.iterations() * steps);
    state.counters["us_per_step"] = benchmark::Counter(static_cast<double>(state.iterations() * steps),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                       benchmark::Counter::OneK::kIs1000);
}
BENCHMARK(BM_CombatCardStep)->Unit(benchmark::kMicrosecond);

// FIGHT until the end, drawing every animation; the waits do not sleep.
void BM_CombatWholeFight(benchmark::State& state) {
    CombatBench& b = bench();
    for (auto _ : state) {
        state.PauseTiming();
        b.start(3, true);
        state.ResumeTiming();
        for (int press = 0; press < 40 && b.screen().isShown(); ++press) b.screen().sbtAttackClick();
    }
}
BENCHMARK(BM_CombatWholeFight)->Unit(benchmark::kMillisecond)->Iterations(5);

double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The screen in the event loop between presses: the processor time it takes
// per wall-clock second, in per cent.
void BM_CombatIdleWaitingForFight(benchmark::State& state) {
    CombatBench& b = bench();
    b.start(3, true);
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        const double c0 = processCpuMs();
        QEventLoop loop;
        QTimer::singleShot(250, &loop, &QEventLoop::quit);
        loop.exec();
        cpu += processCpuMs() - c0;
        wall += 250;
    }
    state.counters["cpu_percent"] = wall > 0 ? 100.0 * cpu / wall : 0.0;
}
BENCHMARK(BM_CombatIdleWaitingForFight)->Unit(benchmark::kMillisecond)->Iterations(4)->UseRealTime();

}  // namespace
