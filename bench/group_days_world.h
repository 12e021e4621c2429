// The mid-game world of the day benchmarks: six competitor groups of every
// kind, the player's objects in six cities kept standing, brands that
// recover, a game that goes on; and a host that fights every combat
// headless on the combat session with the player deploying nobody, and
// the loop of days the benchmarks run on them.
#pragma once

#include <cstdint>

#include <benchmark/benchmark.h>

#include "combat/session.h"
#include "world/catalog.h"
#include "world/mission_fill.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/startup.h"
#include "world/timesource.h"
#include "world/uihost.h"
#include "world/world_tables.h"

namespace groupdays {

inline constexpr int Days = 1000;
inline constexpr std::uint8_t Home = 6;
inline constexpr std::uint8_t ObjectCities[] = {1, 2, 4, 9, 16, 28};

inline std::uint16_t ObjectItem(std::uint8_t city, std::uint8_t type) {
    for (int i = CatalogFirstObject; i <= RO[0].IDX; ++i)
        if (RO[i].TIP == type && RO[i].PODTIP == 1 && RO[i].zem == city) return static_cast<std::uint16_t>(i);
    return 0;
}

// Objects lost in combat come back, brands pressed to nothing recover and a
// lost game goes on, so that every day has the same kind of work.
inline void KeepTheWorldGoing() {
    GameState.gameResult = 0;
    GameState.leaveCityCode = 0;
    GameState.canActInCity = 1;
    for (std::uint8_t c = 1; c <= GameState.countryCount; ++c)
        if (zm[c].brand < 10) zm[c].brand = 45;
    int k = 0;
    for (std::uint8_t city : ObjectCities) {
        const std::uint8_t type = static_cast<std::uint8_t>(TipBrandObject + k++ % 3);
        if (!FF_CountryHasBases(city)) ff_FORMIRAJ_BAZU(city, ObjectItem(city, type));
    }
    for (int kind = 1; kind <= StrengthKinds; ++kind) MoPR[0].strength[kind] = 12;
}

inline void SetUpWorld(FakeTimeSource& clock) {
    setTimeSource(&clock);
    DATA_InitStatusWords();
    MAP_InitGameData();
    INIC_ClearGroups();
    FF_POPUNI_NOVI_MoPR(1, 100, 0);
    GameState.currentCountry = Home;
    const std::uint8_t kinds[] = {2, 4, 5, 4, 5, 2};
    for (int g = 1; g <= 6; ++g) {
        CompetitorGroup& grp = CompetitorGroups[g];
        grp.kind = kinds[g - 1];
        grp.leader = static_cast<std::uint16_t>(165 + g);
        grp.location = PlaceNotPlaced;
        grp.holdsGround = static_cast<std::uint8_t>(g % 2);
        grp.regional = static_cast<std::uint8_t>(g == 3);
        grp.units[1] = GroupUnitSlot{2, grp.kind, 1, 0, {0, 170, 171, 0}};
        grp.units[2] = GroupUnitSlot{1, grp.kind, 2, 0, {0, 192, 0, 0}};
    }
    KeepTheWorldGoing();
}

class HeadlessCombat : public UiHost {
public:
    void showCombat() override {
        CombatSession session;
        session.begin();
        session.finishDeploy();
        for (int press = 0; press < 20 && !session.finished(); ++press) session.fight();
        session.close();
        ++combats;
    }
    std::int64_t combats = 0;
};

// Each benchmark iteration plays Days days on the mid-game world with every
// combat fought headless: playDay(host) does a day's work, then the world
// is kept going. The counter gives the combats of one run.
template <typename PlayDay>
void RunHeadlessDays(benchmark::State& state, PlayDay playDay) {
    FakeTimeSource clock(4000);
    SetUpWorld(clock);
    HeadlessCombat host;
    setUiHost(&host);
    for (auto _ : state) {
        for (int day = 0; day < Days; ++day) {
            playDay(host);
            KeepTheWorldGoing();
        }
    }
    state.counters["combats/run"] =
        benchmark::Counter(static_cast<double>(host.combats), benchmark::Counter::kAvgIterations);
    setUiHost(nullptr);
    setTimeSource(nullptr);
}

}  // namespace groupdays
