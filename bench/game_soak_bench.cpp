// The night run of the headless whole-game soak: every mission with many
// seeds (VK_GAME_SOAK_SEEDS, default 100), random legal play to the last
// deadline with the world checked after every action. The time of one full
// pass is the figure; any broken rule is printed and fails the run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "tests/game_soak/game_soak.h"

namespace {

void BM_GameSoakEveryMission(benchmark::State& state) {
    game_soak::FreshGame();
    int seeds = 100;
    if (const char* v = std::getenv("VK_GAME_SOAK_SEEDS")) seeds = std::max(1, std::atoi(v));
    long games = 0, actions = 0, combats = 0, failures = 0;
    for (auto _ : state) {
        for (std::uint8_t m = 1; m <= MissionCount; ++m)
            for (int s = 1; s <= seeds; ++s) {
                const game_soak::GameReport r = game_soak::PlayGame(m, static_cast<std::uint32_t>(s));
                ++games;
                actions += r.actions;
                combats += r.combats;
                if (!r.failure.empty()) {
                    ++failures;
                    std::fprintf(stderr, "%s\n  trail:%s\n", r.failure.c_str(), r.trail.c_str());
                }
            }
    }
    state.counters["games"] = static_cast<double>(games);
    state.counters["actions"] = static_cast<double>(actions);
    state.counters["combats"] = static_cast<double>(combats);
    state.counters["faults"] = static_cast<double>(failures);
    if (failures != 0) state.SkipWithError("the soak found broken rules (see above)");
}
BENCHMARK(BM_GameSoakEveryMission)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
