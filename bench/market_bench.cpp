// Building a city's market from the built-in catalogue, as every arrival
// does, and listing one category of it, as every category button does. The
// fake clock makes the home-city placement of the catalogue build instant.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "world/catalog.h"
#include "world/market.h"
#include "world/records.h"
#include "world/timesource.h"
#include "world/world_tables.h"

#include "tests/support/test_world.h"

namespace {

void BM_BuildCountryMarket(benchmark::State& state) {
    FakeTimeSource clock(1000);
    setTimeSource(&clock);
    BuildBuiltInCatalogue();
    std::uint16_t city = 1;
    for (auto _ : state) {
        bu_BuildCountryMarket(city);
        benchmark::DoNotOptimize(RZ[0].IDX);
        city = static_cast<std::uint16_t>(city % GameState.countryCount + 1);
    }
    setTimeSource(nullptr);
}
BENCHMARK(BM_BuildCountryMarket)->Unit(benchmark::kMicrosecond);

void BM_FillMarketList(benchmark::State& state) {
    FakeTimeSource clock(1000);
    setTimeSource(&clock);
    BuildBuiltInCatalogue();
    bu_BuildCountryMarket(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(bu_FillMarketList(MarketObjects));
        benchmark::DoNotOptimize(bu_FillMarketList(MarketPeople));
    }
    setTimeSource(nullptr);
}
BENCHMARK(BM_FillMarketList)->Unit(benchmark::kMicrosecond);

}  // namespace
