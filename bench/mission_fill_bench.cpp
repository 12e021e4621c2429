// The mission table fill of the start-up build, and filling the world from
// a mission, as the Select button does. The fake clock makes the waits of
// the catalogue build instant; the new-game reset between fills is not
// timed.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/fill_world_loop.h"
#include "world/mission_fill.h"
#include "world/missions.h"
#include "world/records.h"
#include "world/startup.h"
#include "world/timesource.h"
#include "world/world_tables.h"

namespace {

void BM_FillMissionTable(benchmark::State& state) {
    FakeTimeSource clock(1000);
    setTimeSource(&clock);
    DATA_InitStatusWords();
    MAP_InitGameData();
    for (auto _ : state) {
        DSC_FillMissionTable();
        benchmark::DoNotOptimize(MissionTable[33].units[1].item);
    }
    setTimeSource(nullptr);
}
BENCHMARK(BM_FillMissionTable)->Unit(benchmark::kMicrosecond);

void BM_FillWorldFromMission(benchmark::State& state) {
    FakeTimeSource clock(1000);
    setTimeSource(&clock);
    FillWorldFromEveryMission(state);
    setTimeSource(nullptr);
}
BENCHMARK(BM_FillWorldFromMission)->Unit(benchmark::kMicrosecond);

}  // namespace
