// The market page and the objects overview as the player sees them repaint:
// the whole market with 30 rows, 19 passengers and 3 objects in the city
// (goal: at most 4 ms), a category switch with its card and description (at
// most 2 ms), and a page of the overview with 17 objects and their staff (at
// most 4 ms), over a freshly generated game root.
#include <benchmark/benchmark.h>

#include <memory>

#include <QApplication>

#include "bench/screen_bench_root.h"
#include "map/market_screen.h"
#include "map/objects_overview.h"
#include "platform/controls.h"
#include "platform/display.h"
#include "platform/form_registry.h"
#include "world/catalog.h"
#include "world/market.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/timesource.h"

namespace {

constexpr std::uint8_t City = 1;

// Holds one world, one display and two forms that take turns on it: each open method hides the
// other form first. openOverview() replaces the company's objects and openMarket() does not put
// them back, so the market benchmarks depend on running before the overview one, which their
// registration order gives.
class MarketBench {
public:
    MarketBench() : root_("market_screen_bench") {
        // The fake clock goes in before the world is built, so the build already runs on it.
        setTimeSource(&clock_);
        root_.buildFreshWorld();

        GameState.currentCountry = City;
        BenchCompany(25, 19);
        int objects = 0;
        for (int id = CatalogFirstObject; id <= RO[0].IDX && objects < 3; ++id)
            if (IsObjectType(RO[id].TIP)) {
                ff_FORMIRAJ_BAZU(City, static_cast<std::uint16_t>(id));
                ++objects;
            }
        // A market of 30 offers, every kind among them.
        for (CatalogItem& r : RZ) r = BlankItem();
        int n = 0;
        // Steps of 7 spread the offers over the catalogue. A blank entry is skipped without using
        // up a row, so the rows stay contiguous from 1.
        for (int id = CatalogFirstPerson; id <= RO[0].IDX && n < 30; id += 7) {
            if (RO[id].IDX == 0) continue;
            RZ[++n] = RO[id];
            RZ[n].KOL = 2;
        }
        // Slot 0 is the header: its IDX carries the number of offers, which is why filling starts
        // at RZ[1].
        RZ[0].IDX = static_cast<std::uint16_t>(n);

        display_ = std::make_unique<GameDisplay>();
        market_ = new TF_BUY(display_.get());
        forms().add(MarketFormName, market_);
        overview_ = new TF_Baza3(display_.get());
        forms().add(ObjectsOverviewFormName, overview_);
        display_->show();
    }
    ~MarketBench() {
        // The registry holds plain pointers to forms that are children of the display, so it is
        // emptied before the display goes.
        forms().clear();
        display_.reset();
    }

    TF_BUY& openMarket() {
        if (overview_->isShown()) overview_->hide();
        // A market that is already shown is returned as it stands, with the category last chosen;
        // only a fresh opening selects all offers.
        if (!market_->isShown()) {
            market_->show();
            while (!market_->isActive()) QCoreApplication::processEvents();
            market_->BtALL0Click();
            display_->processPendingPaints();
        }
        return *market_;
    }
    // 17 objects in six cities, each city with two business and two brand people.
    TF_Baza3& openOverview() {
        if (market_->isShown()) market_->hide();
        // Clearing first makes the method repeatable: a second call again ends with 17 objects,
        // not 34. Entries with country 0 are passed over.
        for (int b = 1; b <= MaxOwnedObjects; ++b)
            if (MoPR[b].IDX != 0 && MoPR[b].country != 0) FF_RemoveBase(b);
        for (int c = 1; c <= CountryLast; ++c)
            for (int s = 1; s <= MaxObjectsPerCity; ++s) zm[c].objectSlots[s] = 0;
        int placed = 0;
        for (int id = CatalogFirstObject; id <= RO[0].IDX && placed < 17; ++id) {
            if (!IsObjectType(RO[id].TIP)) continue;
            // Integer division puts three objects in a city: placed 0 to 2 give city 1, 3 to 5
            // city 2, and 15 and 16 give city 6, which gets only two.
            const auto city = static_cast<std::uint8_t>(1 + placed / 3);
            ff_FORMIRAJ_BAZU(city, static_cast<std::uint16_t>(id));
            // True for the first object of each city only (placed 0, 3, 6, 9, 12, 15), so staff
            // are added once per city.
            if (placed % 3 == 0)
                for (int p = CatalogFirstPerson, added = 0; p < CatalogFirstObject && added < 4; ++p)
                    if (RO[p].TIP == TipBusinessPeople || RO[p].TIP == TipBrandPeople) {
                        FF_POPUNI_NOVI_MoPR(static_cast<std::uint16_t>(p), OwnedModeUnit, city);
                        ++added;
                    }
            ++placed;
        }
        overview_->show();
        while (!overview_->isActive()) QCoreApplication::processEvents();
        display_->processPendingPaints();
        return *overview_;
    }

private:
    BenchRoot root_;
    FakeTimeSource clock_{5000};
    std::unique_ptr<GameDisplay> display_;
    TF_BUY* market_ = nullptr;
    TF_Baza3* overview_ = nullptr;
};

// Built on the first call, which the benchmarks make ahead of their timed loops, so setup is not
// measured.
MarketBench& bench() {
    static MarketBench b;
    return b;
}

void BM_MarketRepaint(benchmark::State& state) {
    TF_BUY& market = bench().openMarket();
    for (auto _ : state) {
        market.repaintNow();
        // The grid's 30 rows with their thumbnails and strength cells.
        market.DG2()->invalidate();
        benchmark::DoNotOptimize(market.DG2()->canvas().image().constBits());
        benchmark::DoNotOptimize(market.backBuffer().constBits());
    }
    state.counters["rows"] = RZT[0].IDX;
}
BENCHMARK(BM_MarketRepaint)->Unit(benchmark::kMillisecond);

void BM_MarketCategorySwitch(benchmark::State& state) {
    TF_BUY& market = bench().openMarket();
    // The first pass lists all offers, the next the objects, and so on; the reported time averages
    // both switches.
    bool objects = false;
    for (auto _ : state) {
        if (objects)
            market.btOBJECTClick();
        else
            market.BtALL0Click();
        objects = !objects;
        benchmark::DoNotOptimize(market.DG2()->canvas().image().constBits());
        benchmark::DoNotOptimize(market.canvas().image().constBits());
    }
}
BENCHMARK(BM_MarketCategorySwitch)->Unit(benchmark::kMicrosecond);

void BM_OverviewPage(benchmark::State& state) {
    // The library may call this function several times while it settles the iteration count, and
    // each call rebuilds the objects outside the timed loop.
    TF_Baza3& overview = bench().openOverview();
    for (auto _ : state) {
        overview.repaintNow();
        benchmark::DoNotOptimize(overview.backBuffer().constBits());
    }
    state.counters["rows"] = static_cast<double>(overview.shownRows().size());
}
BENCHMARK(BM_OverviewPage)->Unit(benchmark::kMillisecond);

}  // namespace
