// A test clock for comparing a run through a screen with the same run
// through the rules alone: the tick count and the time of day move on by
// one millisecond only when they are read, never on a wait, so the draws
// that reseed from the tick get the same seeds whether or not a screen
// waited between them (FakeTimeSource moves its one clock on waits too).
// The steady clock, which waits measure, is a clock of its own that reads
// and sleeps move on. Header-only and free of Qt.
#pragma once

#include <cstdint>

#include "world/timesource.h"

class ReadTickTimeSource final : public TimeSource {
public:
    explicit ReadTickTimeSource(std::uint32_t startTick = 1000, std::uint32_t dayMs = 12u * 3600u * 1000u)
        : startTick_(startTick), dayMs_(dayMs) {}

    std::uint32_t tickCount() override { return static_cast<std::uint32_t>(startTick_ + ticks_++); }
    std::uint64_t steadyMs() override { return steady_++; }
    void timeOfDay(std::int32_t& seconds, std::int32_t& milliseconds) override {
        const std::uint64_t now = (dayMs_ + dayReads_++) % (24ull * 3600 * 1000);
        seconds = static_cast<std::int32_t>((now / 1000) % 60);
        milliseconds = static_cast<std::int32_t>(now % 1000);
    }
    void sleepMs(std::uint32_t ms) override {
        steady_ += ms;
        slept_ += ms;
    }

    // Reads of the tick count so far, and the milliseconds slept.
    std::uint64_t tickReads() const { return ticks_; }
    std::uint64_t sleptMs() const { return slept_; }

private:
    std::uint32_t startTick_;
    std::uint32_t dayMs_;
    std::uint64_t ticks_ = 0;
    std::uint64_t dayReads_ = 0;
    std::uint64_t steady_ = 0;
    std::uint64_t slept_ = 0;
};
