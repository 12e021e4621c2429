// A clock as a fast machine sees it: the millisecond tick stays the same for
// a number of reads before it moves on by one, so a burst of draws inside one
// millisecond reads the same tick again and again (the test clock of
// FakeTimeSource moves on every read and hides that). Waits move the clock
// on by their length. Header-only and free of Qt, for the rule tests.
#pragma once

#include <cstdint>

#include "world/timesource.h"

class CoarseTimeSource final : public TimeSource {
public:
    // readsPerTick: how many reads of the clock (tick count, steady clock or
    // time of day, together) one millisecond lasts; 0 counts as 1.
    // startTick: the first tick count read; dayMs: the time of day at that
    // moment in milliseconds after midnight.
    explicit CoarseTimeSource(std::uint32_t readsPerTick, std::uint32_t startTick = 1000,
                              std::uint32_t dayMs = 12u * 3600u * 1000u)
        : readsPerTick_(readsPerTick == 0 ? 1 : readsPerTick), startTick_(startTick), dayMs_(dayMs) {}

    std::uint32_t tickCount() override { return static_cast<std::uint32_t>(startTick_ + read()); }
    std::uint64_t steadyMs() override { return startTick_ + read(); }
    void timeOfDay(std::int32_t& seconds, std::int32_t& milliseconds) override {
        const std::uint64_t now = (dayMs_ + read()) % (24ull * 3600 * 1000);
        seconds = static_cast<std::int32_t>((now / 1000) % 60);
        milliseconds = static_cast<std::int32_t>(now % 1000);
    }
    // A wait lets its whole length pass; the next millisecond starts fresh.
    void sleepMs(std::uint32_t ms) override {
        elapsedMs_ += ms;
        readsThisMs_ = 0;
    }

    // The tick count now, without counting as a read.
    std::uint32_t currentTick() const { return static_cast<std::uint32_t>(startTick_ + elapsedMs_); }
    // Milliseconds since the start, and reads of the clock so far.
    std::uint64_t elapsedMs() const { return elapsedMs_; }
    std::uint64_t reads() const { return reads_; }

private:
    // The millisecond the read falls in; every readsPerTick reads move it on.
    std::uint64_t read() {
        const std::uint64_t now = elapsedMs_;
        ++reads_;
        if (++readsThisMs_ >= readsPerTick_) {
            ++elapsedMs_;
            readsThisMs_ = 0;
        }
        return now;
    }

    std::uint32_t readsPerTick_;
    std::uint32_t startTick_;
    std::uint32_t dayMs_;
    std::uint64_t elapsedMs_ = 0;
    std::uint32_t readsThisMs_ = 0;
    std::uint64_t reads_ = 0;
};
