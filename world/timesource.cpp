#include "world/timesource.h"

#include <chrono>
#include <ctime>
#include <thread>

std::int32_t TimeSource::Random(std::int32_t range) {
    if (range <= 0) return 0;
    std::uint64_t r = engine_();
    // Scales the 32-bit draw by keeping the high half of the 64-bit product: with range 6, a draw
    // of 2147483648 gives 3 and the largest draw gives 5.
    return static_cast<std::int32_t>((r * static_cast<std::uint64_t>(range)) >> 32);
}

std::uint32_t TimeSource::seedTick() {
    std::uint32_t now = tickCount();
    // Signed distance, so the comparison survives the 32-bit wrap.
    if (seeded_ && static_cast<std::int32_t>(now - lastSeedTick_) <= 0) now = lastSeedTick_ + 1;
    seeded_ = true;
    lastSeedTick_ = now;
    return now;
}

SystemTimeSource::SystemTimeSource() {
    // Start the tick count somewhere other than 0, like a machine that has
    // been running for a while, so seeds differ between runs.
    auto now = std::chrono::system_clock::now().time_since_epoch();
    bootOffsetMs_ = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

std::uint64_t SystemTimeSource::steadyMs() {
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

std::uint32_t SystemTimeSource::tickCount() { return static_cast<std::uint32_t>(bootOffsetMs_ + steadyMs()); }

void SystemTimeSource::timeOfDay(std::int32_t& seconds, std::int32_t& milliseconds) {
    auto now = std::chrono::system_clock::now();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_sec can be 60 in a leap second.
    seconds = local.tm_sec > 59 ? 59 : local.tm_sec;
    milliseconds = static_cast<std::int32_t>(ms % 1000);
}

void SystemTimeSource::sleepMs(std::uint32_t ms) {
    // A plain sleep wakes about a tenth of a millisecond late, and start-up
    // alone makes 130 short waits in a row: sleep to just short of the end,
    // then yield the processor until it has come.
    constexpr auto WakeMargin = std::chrono::microseconds(100);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    std::this_thread::sleep_until(end - WakeMargin);
    while (std::chrono::steady_clock::now() < end) std::this_thread::yield();
}

FakeTimeSource::FakeTimeSource(std::uint32_t startTick, std::uint32_t dayMs) : startTick_(startTick), dayMs_(dayMs) {}

std::uint32_t FakeTimeSource::tickCount() { return static_cast<std::uint32_t>(startTick_ + elapsed_++); }

std::uint64_t FakeTimeSource::steadyMs() { return startTick_ + elapsed_++; }

void FakeTimeSource::timeOfDay(std::int32_t& seconds, std::int32_t& milliseconds) {
    // Wraps at midnight: starting from 86399999, the first read gives 59 and 999, the next 0 and
    // 0.
    std::uint64_t now = (dayMs_ + elapsed_++) % (24ull * 3600 * 1000);
    seconds = static_cast<std::int32_t>((now / 1000) % 60);
    milliseconds = static_cast<std::int32_t>(now % 1000);
}

void FakeTimeSource::sleepMs(std::uint32_t ms) {
    elapsed_ += ms;
    // Counts waits alone, while elapsed_ also grows with each read.
    slept_ += ms;
}

namespace {
SystemTimeSource& systemSource() {
    static SystemTimeSource s;
    return s;
}
TimeSource* current = nullptr;
}  // namespace

TimeSource& timeSource() { return current ? *current : systemSource(); }

void setTimeSource(TimeSource* source) { current = source; }
