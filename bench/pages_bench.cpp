// Every full-screen page as the player meets it, one full repaint each
// (goal: at most 4 ms median, a quarter of a 60 Hz frame), with a real
// mission world and every picture already in the cache: the main menu, the
// mission and player selections, the briefing, the world map in both colour
// modes and a continent view, the market on each category, the objects
// overview, combat during deployment and between turns, the outcome page and
// the score table. One program, so the figures come from one run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>

#include <QCoreApplication>

#include "bench/page_bench_world.h"
#include "combat/screen/combat_screen.h"
#include "combat/setup.h"
#include "map/market_screen.h"
#include "map/objects_overview.h"
#include "map/world_map.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/form_registry.h"
#include "shell/briefing.h"
#include "shell/main_menu.h"
#include "shell/mission_select.h"
#include "shell/outcome_screen.h"
#include "shell/player_select.h"
#include "shell/score_tables.h"
#include "world/levels.h"
#include "world/scores.h"

#include "tests/combat/combat_world.h"

namespace {

constexpr std::uint8_t Mission = 13;
constexpr std::uint8_t London = 6;

PageBenchWorld& world() {
    static PageBenchWorld w("pages_bench");
    return w;
}

Form* shownPage = nullptr;

// Puts the page on top of the display alone, with the mission world under it.
template <typename Page>
Page& open(Page*& page, const char* registeredAs = nullptr) {
    PageBenchWorld& w = world();
    if (!page) {
        page = new Page(w.display());
        if (registeredAs) forms().add(registeredAs, page);
    }
    if (shownPage && shownPage != page && shownPage->isShown()) shownPage->hide();
    if (!page->isShown()) {
        page->show();
        for (int k = 0; k < 1000 && !page->isActive(); ++k) QCoreApplication::processEvents();
        w.display()->processPendingPaints();
    }
    shownPage = page;
    return *page;
}

// One full repaint, after one that puts the page's pictures into the cache.
void repaint(benchmark::State& state, Form& page) {
    page.repaintNow();
    for (auto _ : state) {
        page.repaintNow();
        benchmark::DoNotOptimize(page.backBuffer().constBits());
    }
}

void missionWorld() { world().startMission(Mission, London); }

TF_MENI* menu = nullptr;
void BM_PageMainMenu(benchmark::State& state) {
    missionWorld();
    repaint(state, open(menu));
}

TF_SCEN* missions = nullptr;
void BM_PageMissionSelection(benchmark::State& state) {
    missionWorld();
    TF_SCEN& page = open(missions);
    page.DGsc1SelectCell(Mission);
    repaint(state, page);
}

TF_igrac* players = nullptr;
void BM_PagePlayerSelection(benchmark::State& state) {
    missionWorld();
    repaint(state, open(players));
}

TF_misija* briefing = nullptr;
void BM_PageBriefing(benchmark::State& state) {
    missionWorld();
    repaint(state, open(briefing));
}

Tf_mapa* map = nullptr;
void mapPage(benchmark::State& state, std::uint8_t view, bool economy) {
    missionWorld();
    Tf_mapa& page = open(map, WorldMapName);
    GameState.mapView = view;
    if (economy)
        page.sbtEconomyClick();
    else
        page.sbtBRANDClick();
    repaint(state, page);
}
void BM_PageWorldMapBrand(benchmark::State& state) { mapPage(state, MapViewWorld, false); }
void BM_PageWorldMapEconomy(benchmark::State& state) { mapPage(state, MapViewWorld, true); }
void BM_PageContinentMap(benchmark::State& state) { mapPage(state, 1, false); }

TF_BUY* market = nullptr;
void marketPage(benchmark::State& state, void (TF_BUY::*category)()) {
    missionWorld();
    TF_BUY& page = open(market, MarketFormName);
    (page.*category)();
    page.repaintNow();
    for (auto _ : state) {
        page.repaintNow();
        // The grid with its thumbnails and strength cells.
        page.DG2()->invalidate();
        benchmark::DoNotOptimize(page.DG2()->canvas().image().constBits());
        benchmark::DoNotOptimize(page.backBuffer().constBits());
    }
    state.counters["rows"] = RZT[0].IDX;
}
void BM_PageMarketAll(benchmark::State& state) { marketPage(state, &TF_BUY::BtALL0Click); }
void BM_PageMarketObjects(benchmark::State& state) { marketPage(state, &TF_BUY::btOBJECTClick); }
void BM_PageMarketPeople(benchmark::State& state) { marketPage(state, &TF_BUY::BTLJUDIClick); }
void BM_PageMarketModels(benchmark::State& state) { marketPage(state, &TF_BUY::BTmodelsClick); }
void BM_PageMarketBusiness(benchmark::State& state) { marketPage(state, &TF_BUY::BTbusinessClick); }
void BM_PageMarketMarketing(benchmark::State& state) { marketPage(state, &TF_BUY::btMarketingClick); }
void BM_PageMarketJets(benchmark::State& state) { marketPage(state, &TF_BUY::btAIRFORCE3Click); }

TF_Baza3* overview = nullptr;
void BM_PageObjectsOverview(benchmark::State& state) {
    missionWorld();
    TF_Baza3& page = open(overview, ObjectsOverviewFormName);
    repaint(state, page);
    state.counters["rows"] = static_cast<double>(page.shownRows().size());
}

TF_COMBAT* combat = nullptr;
// A fashion show in London with three models deployed in the green half.
void combatPage(benchmark::State& state, bool betweenTurns) {
    missionWorld();
    const std::uint16_t model = FindItem(2, 2);
    for (int i = 0; i < 3; ++i) MoPR[FF_POPUNI_NOVI_MoPR(model, OwnedModeUnit, 0)].strength[2] = 30;
    C3_SetupCombat(21, London, 0, 0, 0);
    if (combat && combat->isShown()) combat->hide();
    TF_COMBAT& page = open(combat);
    CombatSession& s = page.session();
    for (int i = 1; i <= 3 && i <= s.deployList().count(); ++i) {
        const CellRef cell{1, static_cast<std::uint8_t>((i - 1) / 3), static_cast<std::uint8_t>((i - 1) % 3 + 1)};
        s.deployUnit(s.deployList().entry[i].ownedIndex, cell);
    }
    if (betweenTurns) page.sbtKrajDeployClick();
    repaint(state, page);
    page.hide();
}
void BM_PageCombatDeployment(benchmark::State& state) { combatPage(state, false); }
void BM_PageCombatBetweenTurns(benchmark::State& state) { combatPage(state, true); }

TF_pobeda* outcome = nullptr;
void BM_PageOutcome(benchmark::State& state) {
    missionWorld();
    GameState.gameResult = ResultWon;
    GameState.day = 12;
    GameState.hour = 7;
    if (!outcome) outcome = new TF_pobeda(world().display());
    outcome->Tag = OutcomeModeEnd;
    repaint(state, open(outcome));
    outcome->hide();
    GameState.gameResult = 0;
}

TF_SKOR* scores = nullptr;
void BM_PageScoreTable(benchmark::State& state) {
    missionWorld();
    if (!scores) scores = new TF_SKOR(world().display());
    scores->Tag = ScoreTagView;
    repaint(state, open(scores));
}

// One load of a picture already in the cache, through the case-blind game
// path: what every picture of a paint costs before it is drawn.
void BM_CachedPictureLoad(benchmark::State& state) {
    world();
    const char* path = "\\SLI\\SCR\\full\\grad2.JPG";
    if (!pictures::load(path)) {
        state.SkipWithError("no score background in the generated root");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(pictures::load(path).image.constBits());
}
BENCHMARK(BM_CachedPictureLoad)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same load again within the pass of one paint, its file already checked.
void BM_CachedPictureLoadInPaint(benchmark::State& state) {
    world();
    const char* path = "\\SLI\\SCR\\full\\grad2.JPG";
    gamepath::Pass paint;
    if (!pictures::load(path)) {
        state.SkipWithError("no score background in the generated root");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(pictures::load(path).image.constBits());
}
BENCHMARK(BM_CachedPictureLoadInPaint)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

#define PAGE(name) BENCHMARK(name)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)
PAGE(BM_PageMainMenu);
PAGE(BM_PageMissionSelection);
PAGE(BM_PagePlayerSelection);
PAGE(BM_PageBriefing);
PAGE(BM_PageWorldMapBrand);
PAGE(BM_PageWorldMapEconomy);
PAGE(BM_PageContinentMap);
PAGE(BM_PageMarketAll);
PAGE(BM_PageMarketObjects);
PAGE(BM_PageMarketPeople);
PAGE(BM_PageMarketModels);
PAGE(BM_PageMarketBusiness);
PAGE(BM_PageMarketMarketing);
PAGE(BM_PageMarketJets);
PAGE(BM_PageObjectsOverview);
PAGE(BM_PageCombatDeployment);
PAGE(BM_PageCombatBetweenTurns);
PAGE(BM_PageOutcome);
PAGE(BM_PageScoreTable);

}  // namespace
