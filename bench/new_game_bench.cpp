// The new-game screens as they repaint: the mission panel after a row
// change with the pictures already cached (goal: at most 4 ms), a whole
// paint of the player selection (at most 4 ms), and one slide of the
// portrait strip, three frames composed and copied with waits that do not
// sleep (at most 2 ms a frame, so that the three 50 ms waits dominate).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/page_bench_world.h"
#include "shell/mission_select.h"
#include "shell/player_select.h"
#include "world/mission_fill.h"

namespace {

// The shared page world, and the two screens shown on its display.
class NewGameBench {
public:
    NewGameBench() : world_("new_game_bench") {
        missions_ = new TF_SCEN(world_.display());
        players_ = new TF_igrac(world_.display());
        missions_->show();
        QApplication::processEvents();
        SC_PUNIizMSCENuG(13);
    }

    TF_SCEN& missions() { return *missions_; }
    TF_igrac& players() {
        if (!players_->isShown()) {
            missions_->hide();
            players_->show();
            QApplication::processEvents();
        }
        return *players_;
    }

private:
    PageBenchWorld world_;
    TF_SCEN* missions_ = nullptr;
    TF_igrac* players_ = nullptr;
};

NewGameBench& bench() {
    static NewGameBench b;
    return b;
}

void BM_MissionPanelOnRowChange(benchmark::State& state) {
    TF_SCEN& missions = bench().missions();
    int row = 13;
    missions.DGsc1SelectCell(row);  // the pictures into the cache
    for (auto _ : state) {
        row = row == 13 ? 31 : 13;
        missions.DGsc1SelectCell(row);
        benchmark::DoNotOptimize(missions.canvas().image().constBits());
    }
}
BENCHMARK(BM_MissionPanelOnRowChange)->Unit(benchmark::kMillisecond);

void BM_PlayerSelectionPaint(benchmark::State& state) {
    TF_igrac& players = bench().players();
    players.repaintNow();
    for (auto _ : state) {
        players.repaintNow();
        benchmark::DoNotOptimize(players.backBuffer().constBits());
    }
}
BENCHMARK(BM_PlayerSelectionPaint)->Unit(benchmark::kMillisecond);

// One slide is three frames; the time shown is per frame.
void BM_StripSlideFrame(benchmark::State& state) {
    TF_igrac& players = bench().players();
    players.repaintNow();
    bool forward = true;
    for (auto _ : state) {
        if (forward)
            players.sbtDesnoClick();
        else
            players.sbtLEVOClick();
        forward = !forward;
    }
    state.SetItemsProcessed(state.iterations() * 3);
    state.counters["s_per_frame"] = benchmark::Counter(3.0 * static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StripSlideFrame)->Unit(benchmark::kMillisecond);

}  // namespace
