// The start-up build of the world and the brand set-up of mission start on
// the game's own clock (the steady millisecond clock), where a burst of
// redraws falls inside one millisecond, rather than on the test clock that
// moves on every read.
//
// BM_StartupBuildRealClock runs the build exactly as the game does, with its
// prescribed waits (a wait of 20 ms, which returns after 5 ms, for each
// unique person or jet placed: 130 waits, 650 ms in all); beyond_waits_ms is
// what the build costs on top of them, the waits' overshoot included. The
// "WithoutWaits" runs read the real clock too, but a wait moves the clock on
// by its length at once instead of sleeping, so the ticks the draws see are
// those of the game and what is measured is the build's own work. Pictures
// are not loaded here (no picture loader is installed, as in the rule tests).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "bench/fill_world_loop.h"
#include "world/brand_setup.h"
#include "world/mission_fill.h"
#include "world/missions.h"
#include "world/records.h"
#include "world/startup.h"
#include "world/timesource.h"
#include "world/world_tables.h"

namespace {

// The real clock; a wait lets its time pass on the clock without sleeping.
class RealClockSkippingWaits final : public TimeSource {
public:
    std::uint32_t tickCount() override { return static_cast<std::uint32_t>(real_.tickCount() + skippedMs_); }
    std::uint64_t steadyMs() override { return real_.steadyMs() + skippedMs_; }
    void timeOfDay(std::int32_t& seconds, std::int32_t& milliseconds) override {
        real_.timeOfDay(seconds, milliseconds);
        const std::uint64_t ms = (static_cast<std::uint64_t>(seconds) * 1000 + milliseconds + skippedMs_) % 60000;
        seconds = static_cast<std::int32_t>(ms / 1000);
        milliseconds = static_cast<std::int32_t>(ms % 1000);
    }
    void sleepMs(std::uint32_t ms) override { skippedMs_ += ms; }
    std::uint64_t skippedMs() const { return skippedMs_; }

private:
    SystemTimeSource real_;
    std::uint64_t skippedMs_ = 0;
};

// A clock that stands still except when a wait lets time pass: each wait
// then sleeps exactly what it prescribes (the test clock, which moves on
// every read, would take a millisecond off each).
class StillClock final : public TimeSource {
public:
    std::uint32_t tickCount() override { return static_cast<std::uint32_t>(1000 + ms_); }
    std::uint64_t steadyMs() override { return 1000 + ms_; }
    void timeOfDay(std::int32_t& seconds, std::int32_t& milliseconds) override {
        seconds = static_cast<std::int32_t>((ms_ / 1000) % 60);
        milliseconds = static_cast<std::int32_t>(ms_ % 1000);
    }
    void sleepMs(std::uint32_t ms) override {
        ms_ += ms;
        ++sleeps_;
    }
    std::uint64_t ms() const { return ms_; }
    int sleeps() const { return sleeps_; }

private:
    std::uint64_t ms_ = 0;
    int sleeps_ = 0;
};

struct PrescribedWaits {
    int count = 0;
    double ms = 0;
};

// The waits the build prescribes.
PrescribedWaits CountPrescribedWaits() {
    static const PrescribedWaits waits = [] {
        StillClock counting;
        setTimeSource(&counting);
        DATA_InitStatusWords();
        MAP_InitGameData();
        setTimeSource(nullptr);
        return PrescribedWaits{counting.sleeps(), static_cast<double>(counting.ms())};
    }();
    return waits;
}

void BM_StartupBuildRealClock(benchmark::State& state) {
    const PrescribedWaits waits = CountPrescribedWaits();
    setTimeSource(nullptr);  // the game's own clock, sleeping waits
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        DATA_InitStatusWords();
        MAP_InitGameData();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(ms / 1000.0);
        total += ms;
        benchmark::DoNotOptimize(RO[0].IDX);
    }
    const double mean = state.iterations() > 0 ? total / static_cast<double>(state.iterations()) : 0;
    state.counters["waits"] = waits.count;
    state.counters["prescribed_waits_ms"] = waits.ms;
    state.counters["beyond_waits_ms"] = mean - waits.ms;
}
BENCHMARK(BM_StartupBuildRealClock)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StartupBuildRealClockWithoutWaits(benchmark::State& state) {
    RealClockSkippingWaits clock;
    setTimeSource(&clock);
    for (auto _ : state) {
        DATA_InitStatusWords();
        MAP_InitGameData();
        benchmark::DoNotOptimize(RO[0].IDX);
    }
    state.counters["skipped_waits_ms_per_build"] =
        state.iterations() > 0 ? static_cast<double>(clock.skippedMs()) / static_cast<double>(state.iterations()) : 0;
    setTimeSource(nullptr);
}
// Repeated so that the report carries the median of the runs.
BENCHMARK(BM_StartupBuildRealClockWithoutWaits)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Mission start's brand set-up alone: the mission's brand places, then the
// distribution over the cities left. Mission 3 has no places; mission 11
// presets three continents low.
void BM_BrandSetUpRealClock(benchmark::State& state) {
    const MissionDef& m = BuiltInMissions[static_cast<std::size_t>(state.range(0) - 1)];
    setTimeSource(nullptr);
    DATA_FillAreas(0);
    DATA_FillRegionSets();
    for (auto _ : state) {
        for (int c = 1; c <= GameState.countryCount; ++c) zm[c].brand = 0;
        for (const BrandPlaceDef& p : m.brandPlaces)
            if (p.place != 0) DATA_SetBrandStrength(p.place, p.centre, p.spread);
        DATA_DistributeBrandStrength(0, m.brandPosition);
        benchmark::DoNotOptimize(zm[1].brand);
    }
}
BENCHMARK(BM_BrandSetUpRealClock)
    ->Arg(3)
    ->Arg(11)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Filling the world from a mission, as the Select button does, on the real
// clock; the new-game reset between fills is not timed.
void BM_FillWorldFromMissionRealClock(benchmark::State& state) {
    RealClockSkippingWaits clock;
    setTimeSource(&clock);
    FillWorldFromEveryMission(state);
    setTimeSource(nullptr);
}
// The untimed reset costs far more than the fill: a fixed count keeps the
// run short.
BENCHMARK(BM_FillWorldFromMissionRealClock)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace
