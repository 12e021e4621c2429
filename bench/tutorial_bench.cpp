// The tutorial window: one page painted with the tutor's picture cached
// (goal: at most 1 ms), and the CPU the program takes idling on the menu
// once the tutorial has ended (goal: 0 %, no host timer left running), over
// a freshly generated game root.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "bench/screen_bench_root.h"
#include "map/market_screen.h"
#include "map/objects_overview.h"
#include "map/tutorial.h"
#include "map/tutorial_timer.h"
#include "platform/controls.h"
#include "platform/display.h"
#include "platform/form_registry.h"
#include "world/records.h"
#include "world/timesource.h"

namespace {

class TutorialBench {
public:
    TutorialBench() : root_("tutorial_bench") {
        setTimeSource(&clock_);
        root_.buildFreshWorld();

        display_ = std::make_unique<GameDisplay>();
        tut_ = new TF_tut(display_.get());
        forms().add(TutorialWindowName, tut_);
        market_ = new TF_BUY(display_.get());
        forms().add(MarketFormName, market_);
        overview_ = new TF_Baza3(display_.get());
        forms().add(ObjectsOverviewFormName, overview_);
        display_->show();
    }
    ~TutorialBench() {
        forms().clear();
        display_.reset();
    }

    TF_tut& tutorial() { return *tut_; }
    TF_BUY& market() { return *market_; }

private:
    BenchRoot root_;
    FakeTimeSource clock_{5000};
    std::unique_ptr<GameDisplay> display_;
    TF_tut* tut_ = nullptr;
    TF_BUY* market_ = nullptr;
    TF_Baza3* overview_ = nullptr;
};

TutorialBench& bench() {
    static TutorialBench b;
    return b;
}

// Page 21: the most on one page (six lines and the three marker rows).
void BM_TutorialPagePaint(benchmark::State& state) {
    TF_tut& tut = bench().tutorial();
    tut.Tag = 21;
    tut.show();
    while (!tut.isActive()) QCoreApplication::processEvents();
    tut.repaintNow();  // the tutor's picture is in the cache from here on
    for (auto _ : state) {
        tut.repaintNow();
        benchmark::DoNotOptimize(tut.backBuffer().constBits());
    }
    tut.hide();
}
BENCHMARK(BM_TutorialPagePaint)->Unit(benchmark::kMicrosecond);

// The program idles for 200 ms after the tutorial's end: the CPU it took in
// that time, in percent of the wall time.
void BM_IdleAfterTheTutorialEnded(benchmark::State& state) {
    TF_tut& tut = bench().tutorial();
    GameState.trainingMode = 1;
    TUT_StartHostTimers();
    tut.endTutorial();
    double cpuPercent = 0;
    for (auto _ : state) {
        const std::clock_t cpu0 = std::clock();
        QElapsedTimer wall;
        wall.start();
        QEventLoop loop;
        QTimer::singleShot(200, &loop, &QEventLoop::quit);
        loop.exec();
        cpuPercent = 100.0 * static_cast<double>(std::clock() - cpu0) / CLOCKS_PER_SEC /
                     (static_cast<double>(wall.elapsed()) / 1000.0);
    }
    state.counters["cpu_percent"] = cpuPercent;
    state.counters["market_timer_on"] = bench().market().Timer1()->enabled() ? 1 : 0;
}
BENCHMARK(BM_IdleAfterTheTutorialEnded)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
