// 1000 game days of the competitor groups' part of the end of day: the
// moves, the brand pressure, the daily attack on one of the player's objects
// and the group combats, each combat fought headless to its end on the combat
// session with the player deploying nobody. The fake clock makes every wait
// instant. Goal: well under a second for the 1000 days.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "world/catalog.h"
#include "world/mission_fill.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/startup.h"
#include "world/timesource.h"
#include "world/uihost.h"
#include "world/world_tables.h"

#include "combat/groups.h"
#include "combat/session.h"
#include "combat/triggers.h"

#include "bench/group_days_world.h"

namespace {

using namespace groupdays;

void BM_GroupDaysWithCombats(benchmark::State& state) {
    RunHeadlessDays(state, [](HeadlessCombat& host) {
        FF_MoveGroups(0);
        FF_GroupsLowerBrand();
        for (std::uint8_t c = 1; c <= GameState.countryCount; ++c) {
            if (!FF_CountryHasBases(c)) continue;
            if (C3_RollObjectAttack(c)) {
                host.showCombat();
                break;
            }
        }
        FF_GroupsAttackPlayer();
        FF_GroupsAttackBases();
    });
}
BENCHMARK(BM_GroupDaysWithCombats)->Unit(benchmark::kMillisecond);

void BM_GroupDailyMoves(benchmark::State& state) {
    FakeTimeSource clock(4000);
    SetUpWorld(clock);
    for (auto _ : state) {
        for (int day = 0; day < Days; ++day) FF_MoveGroups(0);
        benchmark::DoNotOptimize(GRR[0][1]);
    }
    setTimeSource(nullptr);
}
BENCHMARK(BM_GroupDailyMoves)->Unit(benchmark::kMillisecond);

}  // namespace
