/*
 * Times three small core calls in separate loops: a draw from a seeded generator, a reseed
 * followed by a draw, and the formatting of a money amount.
 */
#include <benchmark/benchmark.h>

#include "world/ff_core.h"

static void BM_RandomRange(benchmark::State& state) {
    // Seeded once outside the loop, so only the draws are timed.
    FF_RandomSeed(12345);
    for (auto _ : state) benchmark::DoNotOptimize(FF_RandomRange(1, 101));
}
BENCHMARK(BM_RandomRange);

static void BM_ReseedAndDraw(benchmark::State& state) {
    // The game's habit: reseed before nearly every draw.
    std::int32_t tick = 1000;
    for (auto _ : state) {
        FF_RandomSeed(tick++);
        benchmark::DoNotOptimize(FF_RandomRange(0, 40));
    }
}
BENCHMARK(BM_ReseedAndDraw);

static void BM_MoneyText(benchmark::State& state) {
    std::int32_t v = -1234567890;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FF_MoneyText(v));
        v += 7919;
    }
}
BENCHMARK(BM_MoneyText);
