// Filling the world from each mission in turn, as the Select button does,
// on whatever clock the caller installed; the new-game reset between fills
// is not timed.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "world/mission_fill.h"
#include "world/missions.h"
#include "world/records.h"
#include "world/startup.h"
#include "world/world_tables.h"

inline void FillWorldFromEveryMission(benchmark::State& state) {
    DATA_InitStatusWords();
    MAP_InitGameData();
    std::uint8_t m = 1;
    for (auto _ : state) {
        SC_PUNIizMSCENuG(m);
        benchmark::DoNotOptimize(GameState.initialCapital);
        state.PauseTiming();
        MAP_ResetForNewGame();
        m = static_cast<std::uint8_t>(m % MissionCount + 1);
        state.ResumeTiming();
    }
}
