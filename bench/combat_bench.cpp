// One whole combat on the headless combat session: the set-up of a fashion
// show in London, the computer side's formation, four deployed models, FIGHT
// until the outcome is applied. The view records every event without
// painting; the fake clock makes every wait instant. Goal: under 1 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "combat/session.h"
#include "combat/setup.h"
#include "world/combat_record.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/startup.h"
#include "world/timesource.h"
#include "world/uihost.h"
#include "world/world_tables.h"

namespace {

constexpr std::uint8_t London = 6;

// Keeps the kind of every event, as a test would, without painting.
class CountingView : public CombatView {
public:
    // Only the number of entries is used below; the codes 1 to 11 just tell the callbacks apart,
    // and their arguments are dropped.
    std::vector<std::uint8_t> events;
    void cellUnitDrawn(CellRef, const FieldCell&) override { events.push_back(1); }
    void cellTileRestored(CellRef) override { events.push_back(2); }
    void cellFrameDrawn(CellRef, std::uint8_t) override { events.push_back(3); }
    void cardMoved(const CardMove&) override { events.push_back(4); }
    void approachRestored(CellRef, const FieldCell&) override { events.push_back(5); }
    void hitFrames(CellRef, const FieldCell&, std::uint8_t, std::uint16_t) override { events.push_back(6); }
    void strikeFrames(std::uint8_t, std::uint8_t) override { events.push_back(7); }
    void captureFrames(CellRef, CellRef, const FieldCell&) override { events.push_back(8); }
    void targetStrengthDrawn(std::uint8_t, std::uint8_t) override { events.push_back(9); }
    void turnCaptionChanged(std::uint8_t) override { events.push_back(10); }
    void screenClosing() override { events.push_back(11); }
};

void BM_WholeCombat(benchmark::State& state) {
    FakeTimeSource clock(2024);
    // Installed before the world is built, because the catalogue build waits on the time source.
    setTimeSource(&clock);
    DATA_InitStatusWords();
    MAP_InitGameData();
    FF_POPUNI_NOVI_MoPR(1, OwnedModeCharacter, 0);
    for (int k = 1; k <= StrengthKinds; ++k) MoPR[0].strength[k] = 12;
    GameState.currentCountry = London;
    int models = 0;
    // Entry 0 holds the catalogue's length in IDX, so the scan starts at 1. It stops early once
    // four free models are owned, one for each cell used below.
    for (int i = 1; i <= RO[0].IDX && models < 4; ++i)
        if (RO[i].TIP == TipFashion && RO[i].PODTIP == 2 && RO[i].stt == SttFree) {
            FF_POPUNI_NOVI_MoPR(static_cast<std::uint16_t>(i), OwnedModeUnit, 0);
            ++models;
        }
    // Snapshot of the prepared world. A combat changes these globals, so every iteration starts
    // again from this copy and fights from the same position.
    std::vector<OwnedObject> owned(std::begin(MoPR), std::end(MoPR));
    const GameStateRecord game = GameState;
    const std::int8_t brand = zm[London].brand;

    CountingView view;
    // Room reserved up front keeps vector growth out of the timing; clear() later keeps that
    // capacity.
    view.events.reserve(4096);
    std::size_t events = 0;
    for (auto _ : state) {
        // The restore runs inside the timed loop, so its cost is part of the reported time.
        std::copy(owned.begin(), owned.end(), std::begin(MoPR));
        GameState = game;
        zm[London].brand = brand;
        // Entry 0 holds the log's length; zero makes the log empty again, so it does not grow from
        // one iteration to the next.
        AchievementLog[0].value = 0;
        view.events.clear();

        C3_SetupCombat(21, London, 0, 0, 0);
        CombatSession session(&view);
        session.begin();
        const CellRef cells[] = {{1, 0, 1}, {1, 0, 2}, {1, 0, 3}, {1, 1, 2}};
        int c = 0;
        // List entries count from 1 and cells from 0. The test on c keeps cells[c++] inside the
        // array when the list is longer than four.
        for (int e = 1; e <= session.deployList().count() && c < 4; ++e)
            session.deployUnit(session.deployList().entry[e].ownedIndex, cells[c++]);
        session.finishDeploy();
        while (!session.finished()) session.fight();
        session.close();
        events += view.events.size();
        benchmark::DoNotOptimize(view.events.data());
    }
    // The sum is divided by the iterations: 600 events over 3 combats would show as 200.
    state.counters["events"] = benchmark::Counter(static_cast<double>(events), benchmark::Counter::kAvgIterations);
    // The clock is a local, so the global pointer must be dropped before it goes out of scope.
    setTimeSource(nullptr);
}
BENCHMARK(BM_WholeCombat)->Unit(benchmark::kMicrosecond);

}  // namespace
