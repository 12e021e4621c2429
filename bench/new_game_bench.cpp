// The new-game screens as they repaint: the mission panel after a row
// change with the pictures already cached (goal: at most 4 ms), a whole
// paint of the player selection (at most 4 ms), and one slide of the
// portrait strip, three frames composed and copied with waits that do not
// sleep (at most 2 ms a frame, so that the three 50 ms waits dominate).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include <QApplication>

#include "platform/display.h"
#include "platform/pictures.h"
#include "platform/shared_bitmaps.h"
#include "shell/mission_select.h"
#include "shell/player_select.h"
#include "shell/program.h"
#include "tools/artgen/registry.h"
#include "world/gamepath.h"
#include "world/mission_fill.h"
#include "world/records.h"
#include "world/timesource.h"

namespace fs = std::filesystem;

namespace {

// A generated root, the world built in it, and the two screens shown on
// their display.
class NewGameBench {
public:
    NewGameBench() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "new_game_bench";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
        root_ = fs::temp_directory_path() / ("vk-newgame-bench-" + std::to_string(::getpid()));
        artgen::generateRoot(root_);
        setRuntimeErrorSink([](const std::string&) {});
        setTimeSource(&clock_);
        fs::current_path(root_);
        rootPath = root_.string();
        gamepath::clearCache();
        SHELL_BuildWorld();
        loadSharedBitmaps();
        GameSettings.fontScale = 1.0;
        display_ = std::make_unique<GameDisplay>();
        missions_ = new TF_SCEN(display_.get());
        players_ = new TF_igrac(display_.get());
        display_->show();
        missions_->show();
        QApplication::processEvents();
        SC_PUNIizMSCENuG(13);
    }
    ~NewGameBench() {
        setRuntimeErrorSink({});
        setTimeSource(nullptr);
        std::error_code ec;
        fs::remove_all(root_, ec);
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
    QApplication* app_ = nullptr;
    fs::path root_;
    FakeTimeSource clock_;
    std::unique_ptr<GameDisplay> display_;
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
