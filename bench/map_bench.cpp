// The world map as the player sees it repaint: the whole FormPaint of the
// 800 x 600 page (goal: at most 4 ms median) in the world view and in a
// continent view, a switch between the Brand and Economy colours, and one
// hover over the map, with the pictures cached. The game: objects in ten
// cities, six staff in the current city, 19 passengers and two jets.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>

#include "bench/screen_bench_root.h"
#include "map/world_map.h"
#include "platform/display.h"
#include "platform/form_registry.h"
#include "platform/shared_bitmaps.h"
#include "world/catalog.h"
#include "world/levels.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/startup.h"
#include "world/timesource.h"
#include "world/world_tables.h"

namespace {

class MapWorld {
public:
    MapWorld() : root_("map_bench") {
        setTimeSource(&fake_);
        root_.silenceSounds();
        root_.buildWorld();

        GameState.currentCountry = 1;
        GameState.canActInCity = 1;
        GameState.cash = 1234567;
        FF_POPUNI_NOVI_MoPR(1, OwnedModeCharacter, 0);
        FF_POPUNI_NOVI_MoPR(CatalogFirstJet, OwnedModeUnit, 0);
        FF_POPUNI_NOVI_MoPR(CatalogFirstJet + 1, OwnedModeUnit, 0);
        GameState.totalSeats = 25;
        int person = CatalogFirstPerson;
        for (int k = 0; k < 19; ++k) FF_POPUNI_NOVI_MoPR(static_cast<std::uint16_t>(person++), OwnedModeUnit, 0);
        for (int k = 0; k < 6; ++k) FF_POPUNI_NOVI_MoPR(static_cast<std::uint16_t>(person++), OwnedModeUnit, 1);
        int cities = 0;
        for (int city = 1; city <= GameState.countryCount && cities < 10; city += 4, ++cities) {
            for (int id = CatalogFirstObject; id <= RO[0].IDX; ++id)
                if (RO[id].TIP == TipShop || RO[id].TIP == TipFactory) {
                    ff_FORMIRAJ_BAZU(static_cast<std::uint8_t>(city), static_cast<std::uint16_t>(id));
                    break;
                }
        }

        display_ = new GameDisplay();
        map_ = new Tf_mapa(display_);
        forms().add(WorldMapName, map_);
        display_->show();
        map_->show();
        QApplication::processEvents();
        display_->processPendingPaints();
    }
    Tf_mapa& map() { return *map_; }

private:
    BenchRoot root_;
    FakeTimeSource fake_{4242};
    GameDisplay* display_ = nullptr;
    Tf_mapa* map_ = nullptr;
};

MapWorld& world() {
    static MapWorld w;
    return w;
}

void paintView(benchmark::State& state, std::uint8_t view) {
    Tf_mapa& map = world().map();
    GameState.mapView = view;
    map.repaintNow();  // the view's picture loaded, every picture cached
    for (auto _ : state) {
        map.repaintNow();
        benchmark::DoNotOptimize(map.backBuffer().constBits());
    }
}

void BM_MapPaintWorld(benchmark::State& state) { paintView(state, MapViewWorld); }
BENCHMARK(BM_MapPaintWorld)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_MapPaintEurope(benchmark::State& state) { paintView(state, 1); }
BENCHMARK(BM_MapPaintEurope)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_MapModeSwitch(benchmark::State& state) {
    Tf_mapa& map = world().map();
    GameState.mapView = MapViewWorld;
    map.repaintNow();
    bool economy = false;
    for (auto _ : state) {
        economy = !economy;
        if (economy)
            map.sbtEconomyClick();
        else
            map.sbtBRANDClick();
        benchmark::DoNotOptimize(map.mapFrame().constBits());
    }
}
BENCHMARK(BM_MapModeSwitch)->Unit(benchmark::kMillisecond);

void BM_MapHover(benchmark::State& state) {
    Tf_mapa& map = world().map();
    GameState.mapView = MapViewWorld;
    map.repaintNow();
    int k = 0;
    for (auto _ : state) {
        const QPointF at(100 + (k++ % 400), 300);
        QMouseEvent move(QEvent::MouseMove, at, map.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&map, &move);
    }
}
BENCHMARK(BM_MapHover)->Unit(benchmark::kMicrosecond);

}  // namespace
