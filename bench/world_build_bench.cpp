// The catalogue part of the start-up build and of every new-game reset, and
// the brand distribution of mission start. The fake clock makes the 20 ms
// waits of the home-city placement cost nothing, so what is measured is the
// build itself.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "world/brand_setup.h"
#include "world/catalog.h"
#include "world/records.h"
#include "world/timesource.h"
#include "world/world_tables.h"

namespace {

// The fixed tables the catalogue stands on, built under the fake clock,
// which stays in use for the benchmark's lifetime.
class FixedTables {
public:
    FixedTables() {
        setTimeSource(&clock_);
        DATA_FillTypeCatalog();
        DATA_FillAreas(0);
        DATA_FillRegionSets();
    }
    ~FixedTables() { setTimeSource(nullptr); }
    FixedTables(const FixedTables&) = delete;
    FixedTables& operator=(const FixedTables&) = delete;

private:
    FakeTimeSource clock_{1000};
};

void BM_CatalogueBuild(benchmark::State& state) {
    const FixedTables tables;
    for (auto _ : state) {
        CAT_FillCatalog();
        DATA_DeriveCatalogValues();
        DATA_AdjustCatalogAreas();
        benchmark::DoNotOptimize(RO[0].IDX);
    }
}
// Repeated so that the report carries the median of the runs.
BENCHMARK(BM_CatalogueBuild)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FillAndDerive(benchmark::State& state) {
    const FixedTables tables;
    for (auto _ : state) {
        CAT_FillCatalog();
        DATA_DeriveCatalogValues();
        benchmark::DoNotOptimize(RO[0].IDX);
    }
}
BENCHMARK(BM_FillAndDerive)->Unit(benchmark::kMicrosecond);

// "World domination": three low continents and brand position -2.
void BM_DistributeBrandStrength(benchmark::State& state) {
    const FixedTables tables;
    for (auto _ : state) {
        for (int c = 1; c <= 40; ++c) zm[c].brand = 0;
        DATA_SetBrandStrength(201, 20, 15);
        DATA_SetBrandStrength(202, 15, 8);
        DATA_SetBrandStrength(205, 18, 15);
        DATA_DistributeBrandStrength(0, -2);
        benchmark::DoNotOptimize(zm[1].brand);
    }
}
BENCHMARK(BM_DistributeBrandStrength)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// No presets: the quotas of position 0 over 40 unassigned cities.
void BM_DistributeBrandStrengthEmptyWorld(benchmark::State& state) {
    const FixedTables tables;
    for (auto _ : state) {
        for (int c = 1; c <= 40; ++c) zm[c].brand = 0;
        DATA_DistributeBrandStrength(0, 0);
        benchmark::DoNotOptimize(zm[1].brand);
    }
}
BENCHMARK(BM_DistributeBrandStrengthEmptyWorld)->Unit(benchmark::kMicrosecond);

}  // namespace
