// The outcome page and the score tables: the statistics paint of the
// largest world with the pictures already decoded (goal: at most 10 ms),
// the SCORE rule (at most 1 us), a table decoded, entered into and encoded
// in memory (at most 20 us), and the table written to disk through its
// temporary file, flushed (reported, not judged: it is the disk's time).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include <QApplication>

#include "platform/display.h"
#include "platform/pictures.h"
#include "shell/outcome_screen.h"
#include "shell/program.h"
#include "tests/shell/largest_world.h"
#include "tools/artgen/registry.h"
#include "world/gamepath.h"
#include "world/mission_fill.h"
#include "world/records.h"
#include "world/scores.h"
#include "world/startup.h"

namespace fs = std::filesystem;

namespace {

// A generated root, the world built as at start-up and one outcome page.
class OutcomeBench {
public:
    OutcomeBench() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "scores_bench";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
        root_ = fs::temp_directory_path() / ("vk-scores-bench-" + std::to_string(::getpid()));
        artgen::generateRoot(root_);
        // The start-up build takes the current folder as the game root.
        fs::current_path(root_);
        rootPath = root_.string();
        gamepath::clearCache();
        setRuntimeErrorSink([](const std::string&) {});
        SHELL_BuildWorld();
        display_ = std::make_unique<GameDisplay>();
        page_ = new TF_pobeda(display_.get());
    }
    ~OutcomeBench() {
        setRuntimeErrorSink({});
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    TF_pobeda& page() { return *page_; }
    const fs::path& root() const { return root_; }

private:
    QApplication* app_ = nullptr;
    fs::path root_;
    std::unique_ptr<GameDisplay> display_;
    TF_pobeda* page_ = nullptr;
};

OutcomeBench& bench() {
    static OutcomeBench b;
    return b;
}

void BM_OutcomePaintLargestWorld(benchmark::State& state) {
    OutcomeBench& b = bench();
    MAP_ResetForNewGame();
    SC_PUNIizMSCENuG(1);
    largestworld::Items items;
    if (!largestworld::fill(items)) {
        state.SkipWithError("the catalogue has no shop, model or business person");
        return;
    }
    GameState.gameResult = ResultWon;
    GameState.day = 12;
    GameState.hour = 7;
    b.page().Tag = OutcomeModeEnd;
    Canvas& canvas = b.page().canvas();
    // Warm: every picture decoded once.
    canvas.drawPicture(0, 0, OutcomeBackground);
    b.page().POB_DrawMissionStatistics(canvas);
    for (auto _ : state) {
        canvas.drawPicture(0, 0, OutcomeBackground);
        b.page().POB_DrawMissionStatistics(canvas);
        canvas.flush();
    }
    state.counters["tiles"] = b.page().lastTiles().objects + b.page().lastTiles().units +
                              b.page().lastTiles().destroyed + b.page().lastTiles().wonActions;
    MAP_ResetForNewGame();
}
BENCHMARK(BM_OutcomePaintLargestWorld)->Unit(benchmark::kMillisecond);

void BM_ScoreRule(benchmark::State& state) {
    ScoreInput in;
    in.gameResult = ResultWon;
    in.cash = 12345678;
    in.sums = {1000000, 250000, 40000};
    in.initialCapital = 900000;
    in.day = 41;
    in.hour = 13;
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        ScoreResult r = POB_ComputeScore(in);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_ScoreRule);

ScoreTable fullTable() {
    ScoreTable t;
    for (int i = 0; i < ScoreRowCount; ++i) {
        t[i].player = "Player " + std::to_string(i + 1);
        t[i].company = "Company " + std::to_string(i + 1);
        t[i].score = 10000 - 100 * i;
        t[i].filled = ScoreRowFilled;
        t[i].days = static_cast<std::uint16_t>(i);
        t[i].hours = 3;
    }
    return t;
}

void BM_TableDecodeEnterEncode(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = SKOR_EncodeTable(fullTable());
    ScoreTable rows;
    std::string why;
    for (auto _ : state) {
        SKOR_DecodeTable(bytes, rows, why);
        benchmark::DoNotOptimize(SKOR_EnterRow(rows, 9550, "Mia Korr", "Korr Fashion", 5, 6));
        std::vector<std::uint8_t> out = SKOR_EncodeTable(rows);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_TableDecodeEnterEncode)->Unit(benchmark::kMicrosecond);

void BM_TableFlushedWrite(benchmark::State& state) {
    OutcomeBench& b = bench();
    rootPath = b.root().string();
    gamepath::clearCache();
    const ScoreTable rows = fullTable();
    std::string why;
    for (auto _ : state)
        if (!SKOR_WriteTableFile(133, rows, why)) state.SkipWithError(why.c_str());
}
BENCHMARK(BM_TableFlushedWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
