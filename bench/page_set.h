// Every full-screen page as the player meets it, with a real mission world
// under it and every picture already in the cache: the main menu, the
// mission and player selections, the briefing, the world map in both colour
// modes and a continent view, the market on each category, the objects
// overview, combat during deployment and between turns, the outcome page and
// the score table. Each page is put on the display alone by its open(); its
// repaint() paints it once in full. The page benchmarks and the page table
// measure the same pages from this one list. Header-only, one per program.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QWindow>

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

namespace pageset {

inline constexpr std::uint8_t Mission = 13;
inline constexpr std::uint8_t London = 6;

inline PageBenchWorld& world(const char* program = "pages") {
    static PageBenchWorld w(program);
    return w;
}

struct Page {
    std::string name;
    // Puts the page on top alone, in the state it is measured in; returns it.
    std::function<Form&()> open;
    // One full repaint of the page.
    std::function<void(Form&)> repaint = [](Form& f) { f.repaintNow(); };
    // After the measurement: what the page leaves behind is put away.
    std::function<void(Form&)> close = [](Form&) {};
    // The rows the page's grid shows; -1 for a page without one.
    std::function<int()> rows = [] { return -1; };
};

namespace detail {

inline Form*& shownPage() {
    static Form* page = nullptr;
    return page;
}

// Puts the page on top of the display alone, with the mission world under it.
template <typename P>
P& show(P*& page, const char* registeredAs = nullptr) {
    PageBenchWorld& w = world();
    if (!page) {
        page = new P(w.display());
        if (registeredAs) forms().add(registeredAs, page);
    }
    Form*& shown = shownPage();
    if (shown && shown != page && shown->isShown()) shown->hide();
    if (!page->isShown()) {
        page->show();
        for (int k = 0; k < 1000 && !page->isActive(); ++k) QCoreApplication::processEvents();
        w.display()->processPendingPaints();
    }
    // On the screen, as the player has it: a repaint also puts the frame out.
    QElapsedTimer waited;
    waited.start();
    while (!(w.display()->windowHandle() && w.display()->windowHandle()->isExposed()) && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    shown = page;
    return *page;
}

inline void missionWorld() { world().startMission(Mission, London); }

inline Form& mapPage(std::uint8_t view, bool economy) {
    static Tf_mapa* map = nullptr;
    missionWorld();
    Tf_mapa& page = show(map, WorldMapName);
    GameState.mapView = view;
    if (economy)
        page.sbtEconomyClick();
    else
        page.sbtBRANDClick();
    return page;
}

inline TF_BUY*& market() {
    static TF_BUY* page = nullptr;
    return page;
}

inline Page marketPage(const char* name, void (TF_BUY::*category)()) {
    Page p;
    p.name = name;
    p.open = [category]() -> Form& {
        missionWorld();
        TF_BUY& page = show(market(), MarketFormName);
        (page.*category)();
        return page;
    };
    // The grid with its thumbnails and strength cells too.
    p.repaint = [](Form& f) {
        auto& page = static_cast<TF_BUY&>(f);
        page.repaintNow();
        page.DG2()->invalidate();
        (void)page.DG2()->canvas().image().constBits();
    };
    p.rows = [] { return static_cast<int>(RZT[0].IDX); };
    return p;
}

// A fashion show in London with three models deployed in the green half.
inline Form& combatPage(bool betweenTurns) {
    static TF_COMBAT* combat = nullptr;
    missionWorld();
    const std::uint16_t model = FindItem(2, 2);
    for (int i = 0; i < 3; ++i) MoPR[FF_POPUNI_NOVI_MoPR(model, OwnedModeUnit, 0)].strength[2] = 30;
    C3_SetupCombat(21, London, 0, 0, 0);
    if (combat && combat->isShown()) combat->hide();
    TF_COMBAT& page = show(combat);
    CombatSession& s = page.session();
    for (int i = 1; i <= 3 && i <= s.deployList().count(); ++i) {
        const CellRef cell{1, static_cast<std::uint8_t>((i - 1) / 3), static_cast<std::uint8_t>((i - 1) % 3 + 1)};
        s.deployUnit(s.deployList().entry[i].ownedIndex, cell);
    }
    if (betweenTurns) page.sbtKrajDeployClick();
    return page;
}

}  // namespace detail

// The pages in the order a player meets them.
inline std::vector<Page> pages() {
    using namespace detail;
    std::vector<Page> list;
    list.push_back({"MainMenu", []() -> Form& {
                        static TF_MENI* menu = nullptr;
                        missionWorld();
                        return show(menu);
                    }});
    list.push_back({"MissionSelection", []() -> Form& {
                        static TF_SCEN* missions = nullptr;
                        missionWorld();
                        TF_SCEN& page = show(missions);
                        page.DGsc1SelectCell(Mission);
                        return page;
                    }});
    list.push_back({"PlayerSelection", []() -> Form& {
                        static TF_igrac* players = nullptr;
                        missionWorld();
                        return show(players);
                    }});
    list.push_back({"Briefing", []() -> Form& {
                        static TF_misija* briefing = nullptr;
                        missionWorld();
                        return show(briefing);
                    }});
    list.push_back({"WorldMapBrand", []() -> Form& { return mapPage(MapViewWorld, false); }});
    list.push_back({"WorldMapEconomy", []() -> Form& { return mapPage(MapViewWorld, true); }});
    list.push_back({"ContinentMap", []() -> Form& { return mapPage(1, false); }});
    list.push_back(marketPage("MarketAll", &TF_BUY::BtALL0Click));
    list.push_back(marketPage("MarketObjects", &TF_BUY::btOBJECTClick));
    list.push_back(marketPage("MarketPeople", &TF_BUY::BTLJUDIClick));
    list.push_back(marketPage("MarketModels", &TF_BUY::BTmodelsClick));
    list.push_back(marketPage("MarketBusiness", &TF_BUY::BTbusinessClick));
    list.push_back(marketPage("MarketMarketing", &TF_BUY::btMarketingClick));
    list.push_back(marketPage("MarketJets", &TF_BUY::btAIRFORCE3Click));
    {
        Page p;
        p.name = "ObjectsOverview";
        p.open = []() -> Form& {
            static TF_Baza3* overview = nullptr;
            missionWorld();
            return show(overview, ObjectsOverviewFormName);
        };
        p.rows = [] {
            auto* overview = forms().as<TF_Baza3>(ObjectsOverviewFormName);
            return overview ? static_cast<int>(overview->shownRows().size()) : -1;
        };
        list.push_back(p);
    }
    for (const bool between : {false, true}) {
        Page p;
        p.name = between ? "CombatBetweenTurns" : "CombatDeployment";
        p.open = [between]() -> Form& { return combatPage(between); };
        p.close = [](Form& f) { f.hide(); };
        list.push_back(p);
    }
    {
        Page p;
        p.name = "Outcome";
        p.open = []() -> Form& {
            static TF_pobeda* outcome = nullptr;
            missionWorld();
            GameState.gameResult = ResultWon;
            GameState.day = 12;
            GameState.hour = 7;
            if (!outcome) outcome = new TF_pobeda(world().display());
            outcome->Tag = OutcomeModeEnd;
            return show(outcome);
        };
        p.close = [](Form& f) {
            f.hide();
            GameState.gameResult = 0;
        };
        list.push_back(p);
    }
    list.push_back({"ScoreTable", []() -> Form& {
                        static TF_SKOR* scores = nullptr;
                        missionWorld();
                        if (!scores) scores = new TF_SKOR(world().display());
                        scores->Tag = ScoreTagView;
                        return show(scores);
                    }});
    return list;
}

}  // namespace pageset
