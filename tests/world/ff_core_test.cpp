/*
 * Checks the game's basic helpers against known results: random numbers, clock and travel
 * arithmetic, waits, line paths, text building and rounding. Many tests walk a table of inputs and
 * expected values, so a new case is usually one more row. The helpers work on global state, so the
 * random tests seed before drawing and the clock test sets day, hour and minute before each call.
 * Tests that install a fake time source or a recording host take it out again at the end, because
 * those objects live only as long as the test.
 */
#include "world/ff_core.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "world/records.h"
#include "world/timesource.h"

namespace {

// Turns the random float back into the 32-bit number behind it by multiplying with 2 to the power
// 32. This relies on the float being below 1 and keeping all 32 bits, which a double can hold
// exactly.
std::uint32_t RawDraw() { return static_cast<std::uint32_t>(FF_RandomFloat() * 4294967296.0); }

// Reference outputs worked out separately from the generator's definition.
struct SeedCase {
    std::int32_t seed;
    std::uint32_t first[4];
};
const SeedCase kSeeds[] = {
    {1, {806909100u, 404163808u, 448132079u, 136163972u}},
    {12345, {1118633578u, 2108999560u, 3489935663u, 2893297311u}},
    {-1, {3269468041u, 3008959775u, 841307454u, 3286111305u}},
    {2147483647, {3516833850u, 1285236424u, 2066585998u, 160286915u}},
};

TEST(RandomGenerator, FixedSeedsGiveTheReferenceSequence) {
    for (const SeedCase& c : kSeeds) {
        FF_RandomSeed(c.seed);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(RawDraw(), c.first[i]) << "seed " << c.seed << " draw " << i;
    }
}

TEST(RandomGenerator, SeedZeroIsSeedMinusOne) {
    FF_RandomSeed(0);
    std::uint32_t a[8];
    // The first sequence has to be stored before reseeding, since there is one shared generator
    // and the second seed replaces its state.
    for (auto& v : a) v = RawDraw();
    FF_RandomSeed(-1);
    for (std::uint32_t v : a) EXPECT_EQ(RawDraw(), v);
}

// The low end is included and the high end is not, so (1, 101) yields 1 to 100. An empty range
// returns its low end.
TEST(RandomGenerator, RangeBounds) {
    FF_RandomSeed(7);
    EXPECT_EQ(FF_RandomRange(5, 5), 5);
    std::set<int> seen;
    // 20000 draws give each of the 100 values about 200 chances, so a missing value points to a
    // wrong range rather than bad luck. The set seed makes the outcome repeatable.
    for (int i = 0; i < 20000; ++i) {
        int v = FF_RandomRange(1, 101);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 100);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 100u);
    FF_RandomSeed(42);
    const int expected[] = {48, 22, 63, 52, 77, 7, 59, 38, 32, 47};
    for (int e : expected) EXPECT_EQ(FF_RandomRange(1, 101), e);
}

// The span is 4,000,000,000, more than a signed 32-bit integer holds. Computing high - low in that
// type would overflow, so the width needs an unsigned or wider one.
TEST(RandomGenerator, WideRangeNeverReachesHigh) {
    FF_RandomSeed(99);
    for (int i = 0; i < 5000; ++i) {
        std::int32_t v = FF_RandomRange(-2000000000, 2000000000);
        ASSERT_LT(v, 2000000000);
        ASSERT_GE(v, -2000000000);
    }
}

// wantPassed is the number of days added by this one call, not a running total: the rows run one
// after another without a reset, and a row that stays within its day expects 0. Minutes carry into
// hours and hours into days, so 12:30 plus 18:40 is 31:10, which is 7:10 on the next day.
struct ClockCase {
    const char* name;
    int day, hour, minute;
    int addDays, addHours, addMinutes;
    int wantDay, wantHour, wantMinute, wantPassed;
};
const ClockCase kClock[] = {
    {"23:30 plus 90 minutes", 5, 23, 30, 0, 0, 90, 6, 1, 0, 1},
    {"10:00 plus 3000 minutes", 5, 10, 0, 0, 0, 3000, 7, 12, 0, 2},
    {"23:00 plus 2 hours", 5, 23, 0, 0, 2, 0, 6, 1, 0, 1},
    {"60 minutes within the day", 0, 8, 15, 0, 0, 60, 0, 9, 15, 0},
    {"18 hours 40 minutes", 3, 12, 30, 0, 18, 40, 4, 7, 10, 1},
    {"days only", 2, 4, 4, 3, 0, 0, 5, 4, 4, 3},
    {"to midnight exactly", 1, 23, 0, 0, 0, 60, 2, 0, 0, 1},
};

TEST(GameClock, AdvanceCarries) {
    for (const ClockCase& c : kClock) {
        GameState.day = static_cast<std::uint16_t>(c.day);
        GameState.hour = static_cast<std::uint8_t>(c.hour);
        GameState.minute = static_cast<std::uint8_t>(c.minute);
        FF_AdvanceClock(static_cast<std::uint16_t>(c.addDays), static_cast<std::uint16_t>(c.addHours),
                        static_cast<std::uint16_t>(c.addMinutes));
        EXPECT_EQ(GameState.day, c.wantDay) << c.name;
        EXPECT_EQ(GameState.hour, c.wantHour) << c.name;
        EXPECT_EQ(GameState.minute, c.wantMinute) << c.name;
        EXPECT_EQ(GameState.daysPassed, c.wantPassed) << c.name;
    }
}

// The time is distance x 60 / speed in minutes, then rounded to whole hours and split into days
// and hours. For 14200 at 600 that is 1420 minutes, which rounds to 24 hours and so becomes 1 day
// and 0 hours.
struct TravelCase {
    int distance, speed, days, hours;
};
const TravelCase kTravel[] = {
    {3000, 600, 0, 5},   // 300 minutes
    {1000, 700, 0, 1},   // 85 minutes rounds down
    {1000, 650, 0, 2},   // 92 minutes rounds up
    {14200, 600, 1, 0},  // 23 hours 40 minutes rounds to a whole day
    {5000, 3000, 0, 2},  // 100 minutes
    {60000, 300, 8, 8},  // 12000 minutes: beyond 16-bit products
    {2000, 0, 83, 8},    // speed 0 is taken as 1: 120000 minutes
    {0, 600, 0, 0},
};

TEST(TravelTime, RoundsToTheHour) {
    for (const TravelCase& c : kTravel) {
        // The outputs start at 99, a value no row expects, so one that is left unwritten fails the
        // test.
        std::uint8_t d = 99, h = 99, m = 99;
        FF_TravelTime(static_cast<std::uint16_t>(c.distance), static_cast<std::uint16_t>(c.speed), d, h, m);
        EXPECT_EQ(d, c.days) << c.distance << " miles at " << c.speed;
        EXPECT_EQ(h, c.hours) << c.distance << " miles at " << c.speed;
        EXPECT_EQ(m, 0) << c.distance << " miles at " << c.speed;
    }
}

// The text is cut at 14 characters, and the dollar sign is the first to go. "2,147,483,647$" just
// fits, while "-1,234,567,890" already fills all 14 places without the sign.
struct MoneyCase {
    std::int32_t amount;
    const char* text;
};
const MoneyCase kMoney[] = {
    {1234567, "1,234,567$"},
    {0, "0$"},
    {-1234567890, "-1,234,567,890"},
    {999, "999$"},
    {1000, "1,000$"},
    {-5, "-5$"},
    {-999999, "-999,999$"},
    {12000, "12,000$"},
    {2147483647, "2,147,483,647$"},
    {-2147483647 - 1, "-2,147,483,648"},
    {100000, "100,000$"},
};

TEST(MoneyText, ThousandsSeparatorsAndCut) {
    for (const MoneyCase& c : kMoney) EXPECT_EQ(FF_MoneyText(c.amount).str(), c.text) << c.amount;
}

class WaitTest : public ::testing::Test {
protected:
    // Each fake is a local variable of its test, so the global pointer must not outlast it.
    void TearDown() override { setTimeSource(nullptr); }
};

// A wait is shortened by 15 ms, so requests of 15 or less, negative ones included, have nothing
// left to wait for.
TEST_F(WaitTest, ShortWaitsReturnAtOnce) {
    FakeTimeSource fake(5000);
    setTimeSource(&fake);
    FF_WaitMs(10);
    FF_WaitMs(15);
    FF_WaitMs(-3);
    EXPECT_EQ(fake.elapsed(), 0u);
}

TEST_F(WaitTest, WaitLastsMsMinus15WithoutSpinning) {
    FakeTimeSource fake(5000);
    setTimeSource(&fake);
    FF_WaitMs(100);
    // Two clock reads and one sleep for the rest: no busy loop.
    EXPECT_GE(fake.elapsed(), 85u);
    EXPECT_LE(fake.elapsed(), 87u);
    // Nearly all of the 85 ms must come from sleeping. A loop polling the clock would reach the
    // same elapsed time with little or no sleep.
    EXPECT_GE(fake.sleptMs(), 80u);
}

// The fake starts 10 ms before midnight, with its tick count 16 below the 32-bit limit, so both
// roll over during the wait. After 85 ms the time of day is about 75 ms past midnight, hence
// second 0 and the window of 70 to 90.
TEST_F(WaitTest, WaitAcrossMidnightEndsOnTime) {
    // 23:59:59.990: the time of day wraps, the wait's clock does not.
    FakeTimeSource fake(0xFFFFFFF0u, 24u * 3600 * 1000 - 10);
    setTimeSource(&fake);
    std::uint64_t before = fake.elapsed();
    FF_WaitMs(100);
    EXPECT_NEAR(static_cast<double>(fake.elapsed() - before), 85.0, 2.0);
    std::int32_t s = -1, ms = -1;
    FF_TimeSecMs(s, ms);
    EXPECT_EQ(s, 0);
    EXPECT_GE(ms, 70);
    EXPECT_LE(ms, 90);
}

// The fake moves on by one at each read, so the second read shows the wrap. Intervals across it
// come out right only with unsigned 32-bit subtraction: 0 - 0xFFFFFFFF = 1.
TEST(TickCount, FakeTickWrapsAt32Bits) {
    FakeTimeSource fake(0xFFFFFFFFu);
    setTimeSource(&fake);
    EXPECT_EQ(FF_TickCount(), 0xFFFFFFFFu);
    EXPECT_EQ(FF_TickCount(), 0u);
    setTimeSource(nullptr);
}

// Element 0 carries the number of points in x, and the points follow from 1. The count is the long
// axis divided by the step, less one, and not below 0: 100 / 10 - 1 = 9, so neither the start nor
// the end is in the path.
TEST(LinePath, Cases) {
    LinePath p;
    EXPECT_EQ(FF_LinePath(0, 0, 100, 0, 10, p), 9);
    EXPECT_EQ(p[0].x, 9);
    EXPECT_EQ(p[0].y, 0);
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(p[k].x, 10 * k);
        EXPECT_EQ(p[k].y, 0);
    }
    EXPECT_EQ(p[10].x, 0);

    EXPECT_EQ(FF_LinePath(0, 0, 100, 0, 100, p), 0);
    EXPECT_EQ(p[0].x, 0);
    EXPECT_EQ(FF_LinePath(0, 0, 100, 0, 200, p), 0);

    // The step applies to the longer axis and the other follows in proportion: 10 x 51 / 102 = 5.
    // The length 102 / 10 is cut to 10, so there are again 9 points.
    EXPECT_EQ(FF_LinePath(0, 0, 102, 51, 10, p), 9);
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(p[k].x, 10 * k);
        EXPECT_EQ(p[k].y, 5 * k);
    }

    // Backwards along y: signs follow the direction, the long axis takes the step.
    EXPECT_EQ(FF_LinePath(50, 200, 20, 100, 25, p), 3);
    // The short axis moves 30 x 25 / 100 = 7.5 per step, which is cut towards zero to 7.
    EXPECT_EQ(p[1].x, 50 - 7);
    EXPECT_EQ(p[1].y, 175);
    EXPECT_EQ(p[3].y, 125);
}

// 800 / 1 - 1 would be 799 points, but the path stops at 50. The step of 0 has to be caught before
// the division.
TEST(LinePath, NeverMoreThan50Points) {
    LinePath p;
    EXPECT_EQ(FF_LinePath(0, 0, 800, 0, 1, p), 50);
    EXPECT_EQ(p[0].x, 50);
    EXPECT_EQ(p[50].x, 50);
    EXPECT_EQ(FF_LinePath(0, 0, 800, 600, 0, p), 0);  // no step, no path
}

TEST(Spaces, Lengths) {
    EXPECT_EQ(FF_Spaces(0), "");
    EXPECT_EQ(FF_Spaces(-4), "");
    EXPECT_EQ(FF_Spaces(3), "   ");
    EXPECT_EQ(FF_Spaces(51).size(), 51u);
    EXPECT_EQ(FF_Spaces(120).size(), 51u);
}

TEST(Rounding, HalvesGoToEven) {
    struct {
        double v;
        std::int64_t r;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {57.5, 58}, {56.5, 56}, {2.4999, 2}, {2.5001, 3}};
    for (auto c : cases) EXPECT_EQ(RoundHalfEven(c.v), c.r) << c.v;
    struct {
        std::int64_t n, d, r;
    } ratios[] = {{115, 2, 58}, {113, 2, 56}, {7, 3, 2}, {8, 3, 3}, {-5, 2, -2}, {-7, 2, -4}, {5, -2, -2}, {1, 4, 0}, {3, 4, 1}};
    for (auto c : ratios) EXPECT_EQ(RoundDiv(c.n, c.d), c.r) << c.n << "/" << c.d;
}

TEST(PStrText, KeepsTheFirstNCharacters) {
    PStr<5> s("Hello, world");
    EXPECT_EQ(s.str(), "Hello");
    EXPECT_EQ(s.len, 5);
    s = "ab";
    EXPECT_EQ(s.str(), "ab");
    // The shorter text must also clear what the longer one left behind: this place held the first
    // l of Hello.
    EXPECT_EQ(s.chars[2], '\0');
}

}  // namespace

#include "world/owned.h"
#include "world/uihost.h"
#include "tests/support/recording_hosts.h"

namespace {

// The same two calls run under both settings. The unit call with index 0 returns 0 either way, and
// only the report about it depends on releaseBuild.
TEST(DeveloperMessages, ShowOnlyOutsideAReleaseBuild) {
    RecordingUiHost host;
    setUiHost(&host);
    // The setting is global, so its value is kept here and put back at the end for the tests that
    // follow.
    const std::uint8_t saved = GameSettings.releaseBuild;
    GameSettings.releaseBuild = 1;
    FF_DeveloperMessage("hidden");
    EXPECT_EQ(FF_POPUNI_NOVI_MoPR(0, 0, 0), 0);
    EXPECT_TRUE(host.messages.developerLines.empty());
    GameSettings.releaseBuild = 0;
    EXPECT_EQ(FF_POPUNI_NOVI_MoPR(0, 0, 0), 0);
    ASSERT_EQ(host.messages.developerLines.size(), 1u);
    EXPECT_EQ(host.messages.developerLines[0], "FF_POPUNI_NOVI_MoPR: IDX=0");
    GameSettings.releaseBuild = saved;
    setUiHost(nullptr);
}

}  // namespace
