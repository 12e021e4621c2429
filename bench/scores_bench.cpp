// The outcome page and the score tables: the statistics paint of the
// largest world with the pictures already decoded (goal: at most 10 ms),
// the SCORE rule (at most 1 us), a table decoded, entered into and encoded
// in memory (at most 20 us), and the table written to disk through its
// temporary file, flushed (reported, not judged: it is the disk's time).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/page_bench_world.h"
#include "shell/outcome_screen.h"
#include "tests/shell/largest_world.h"
#include "world/gamepath.h"
#include "world/mission_fill.h"
#include "world/records.h"
#include "world/scores.h"
#include "world/startup.h"

namespace fs = std::filesystem;

namespace {

// The shared page world and one outcome page.
class OutcomeBench {
public:
    OutcomeBench() : world_("scores_bench") { page_ = new TF_pobeda(world_.display()); }
    TF_pobeda& page() { return *page_; }
    const fs::path& root() const { return world_.root(); }

private:
    PageBenchWorld world_;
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
