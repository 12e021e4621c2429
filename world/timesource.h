// Where the game's time and the run-time library's random numbers come from.
// The game uses a steady millisecond clock and sleeping waits; tests install
// FakeTimeSource, which advances one millisecond per read and by the whole
// amount on every wait, so a fixed start tick gives one exact game.
#pragma once

#include <cstdint>
#include <random>

class TimeSource {
public:
    virtual ~TimeSource() = default;
    // The millisecond tick count: 32 bits, wraps.
    virtual std::uint32_t tickCount() = 0;
    // A millisecond clock that does not wrap while the program runs.
    virtual std::uint64_t steadyMs() = 0;
    // Second (0..59) and millisecond (0..999) of the current time of day.
    virtual void timeOfDay(std::int32_t& seconds, std::int32_t& milliseconds) = 0;
    // Block for about ms milliseconds without using the processor.
    virtual void sleepMs(std::uint32_t ms) = 0;

    // The tick a draw reseeds from. A burst of redraws can fall inside one
    // millisecond of a real clock, and every redraw would then get the same
    // seed and the same result; so this never returns a tick it has already
    // given out: max(now, last + 1), wrapping as the tick count does. Once
    // the burst is over it is back in step with tickCount(). Elapsed times
    // and waits read tickCount()/steadyMs() and stay on the clock.
    std::uint32_t seedTick();

    // The run-time library's own random numbers, seeded from seedTick().
    void Randomize() { engine_.seed(seedTick()); }
    // 0..range-1; 0 when range <= 0.
    std::int32_t Random(std::int32_t range);

private:
    std::mt19937 engine_{0u};
    bool seeded_ = false;
    std::uint32_t lastSeedTick_ = 0;
};

class SystemTimeSource final : public TimeSource {
public:
    SystemTimeSource();
    std::uint32_t tickCount() override;
    std::uint64_t steadyMs() override;
    void timeOfDay(std::int32_t& seconds, std::int32_t& milliseconds) override;
    void sleepMs(std::uint32_t ms) override;

private:
    std::uint64_t bootOffsetMs_;
};

class FakeTimeSource final : public TimeSource {
public:
    // startTick: the first tick count read; dayMs: the time of day at that
    // moment in milliseconds after midnight.
    explicit FakeTimeSource(std::uint32_t startTick = 1000, std::uint32_t dayMs = 12 * 3600 * 1000);
    std::uint32_t tickCount() override;
    std::uint64_t steadyMs() override;
    void timeOfDay(std::int32_t& seconds, std::int32_t& milliseconds) override;
    void sleepMs(std::uint32_t ms) override;

    std::uint64_t elapsed() const { return elapsed_; }
    std::uint64_t sleptMs() const { return slept_; }

private:
    std::uint32_t startTick_;
    std::uint32_t dayMs_;
    std::uint64_t elapsed_ = 0;
    std::uint64_t slept_ = 0;
};

// The source in use. The game starts with a SystemTimeSource.
TimeSource& timeSource();
// Installs a source (not owned); nullptr returns to the system source.
void setTimeSource(TimeSource* source);
