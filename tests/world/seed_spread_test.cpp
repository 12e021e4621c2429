// Draws that reseed from the tick count, on a clock whose tick stays the same
// for many reads, as on a fast machine: every redraw must still get a seed of
// its own, so that brand bands, area picks and group placements are spread
// at random and not handed out in city order.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "tests/support/coarse_clock.h"
#include "world/brand_setup.h"
#include "world/ff_core.h"
#include "world/mission_fill.h"
#include "world/missions.h"
#include "world/places.h"
#include "world/records.h"
#include "world/startup.h"
#include "world/timesource.h"
#include "world/world_tables.h"

namespace {

constexpr int Cities = 40;

// Clocks of a fast and a very fast machine: one millisecond lasts this many
// reads of the clock.
constexpr std::uint32_t FastMachine = 50;
constexpr std::uint32_t VeryFastMachine = 1000;

// ---------------------------------------------------------------------------
// The seed tick itself.

TEST(SeedTick, NeverRepeatsWhileTheClockStandsStill) {
    for (std::uint32_t readsPerTick : {1u, FastMachine, VeryFastMachine}) {
        CoarseTimeSource clock(readsPerTick, 77000);
        setTimeSource(&clock);
        std::set<std::uint32_t> seen;
        std::uint32_t last = FF_TickCount();
        seen.insert(last);
        for (int i = 1; i < 5000; ++i) {
            const std::uint32_t t = FF_TickCount();
            ASSERT_GT(static_cast<std::int32_t>(t - last), 0) << "reads per tick " << readsPerTick << " read " << i;
            last = t;
            seen.insert(t);
        }
        EXPECT_EQ(seen.size(), 5000u) << "reads per tick " << readsPerTick;
        // The draws walked through successive ticks; the clock itself moved
        // only once per readsPerTick reads.
        EXPECT_LE(clock.elapsedMs(), 5000u / readsPerTick + 1);
        setTimeSource(nullptr);
    }
}

TEST(SeedTick, FallsBackInStepWithTheClockAfterABurst) {
    CoarseTimeSource clock(VeryFastMachine, 500000);
    const std::uint32_t t0 = clock.currentTick();
    for (std::uint32_t i = 0; i < 200; ++i) ASSERT_EQ(clock.seedTick(), t0 + i) << "burst draw " << i;

    // The clock has caught up part of the way: the seed keeps walking on,
    // never back to a tick already given out.
    clock.sleepMs(100);
    EXPECT_EQ(clock.seedTick(), t0 + 200);
    // Once the clock is past the burst, the seed is the clock's own tick.
    clock.sleepMs(400);
    EXPECT_EQ(clock.seedTick(), clock.currentTick());
    clock.sleepMs(1);
    EXPECT_EQ(clock.seedTick(), clock.currentTick());
}

// A burst of draws runs the seed tick far ahead of the clock; a wait after
// it still lasts what it says on the clock.
TEST(SeedTick, WaitsAfterABurstKeepToTheClock) {
    CoarseTimeSource clock(VeryFastMachine, 8000);
    setTimeSource(&clock);
    for (int i = 0; i < 5000; ++i) FF_TickCount();
    ASSERT_LE(clock.elapsedMs(), 5u);
    const std::uint64_t before = clock.elapsedMs();
    FF_WaitMs(100);
    EXPECT_GE(clock.elapsedMs() - before, 85u);
    EXPECT_LE(clock.elapsedMs() - before, 86u);
    setTimeSource(nullptr);
}

TEST(SeedTick, SurvivesTheWrapOfTheTickCount) {
    const std::uint32_t start = 0xFFFFFFFFu - 9u;
    CoarseTimeSource clock(VeryFastMachine, start);
    std::uint32_t expected = start;
    std::set<std::uint32_t> seen;
    for (int i = 0; i < 100; ++i, ++expected) {
        const std::uint32_t t = clock.seedTick();
        ASSERT_EQ(t, expected) << "draw " << i;  // ..., 0xFFFFFFFF, 0, 1, ...
        seen.insert(t);
    }
    // The clock, wrapped too, is still behind the burst: a plain "larger of
    // the two" would go back to 0xFFFFFFxx and repeat the first seeds.
    clock.sleepMs(50);
    const std::uint32_t behind = clock.seedTick();
    EXPECT_EQ(behind, expected);
    EXPECT_EQ(seen.count(behind), 0u);
    clock.sleepMs(1000);
    EXPECT_EQ(clock.seedTick(), clock.currentTick());
}

// The run-time library's generator, randomised twice inside one millisecond,
// gives two different sequences.
TEST(SeedTick, RandomizeTwiceInOneMillisecondGivesNewNumbers) {
    CoarseTimeSource clock(VeryFastMachine, 1234);
    std::set<std::int32_t> firsts;
    for (int i = 0; i < 50; ++i) {
        clock.Randomize();
        firsts.insert(clock.Random(1 << 30));
    }
    EXPECT_EQ(clock.elapsedMs(), 0u) << "the burst fits inside one millisecond";
    EXPECT_GE(firsts.size(), 49u);
}

// ---------------------------------------------------------------------------
// The world the draws work on: the 40 cities and the region sets, as the
// start-up build writes them, nothing owned and no groups.

class SeedSpreadTest : public ::testing::Test {
protected:
    void SetUp() override { ResetWorld(); }
    void TearDown() override {
        setTimeSource(nullptr);
        ResetWorld();
    }
    static void ResetWorld() {
        INIC_ResetGameState();
        INIC_ClearOwned();
        INIC_ClearGroups();
        DATA_FillAreas(0);
        DATA_FillRegionSets();
    }
};

std::string Where(const char* what, std::uint32_t readsPerTick) {
    return std::string(what) + ", " + std::to_string(readsPerTick) + " reads per tick";
}

// n draws of which each lands on a given city with probability p: a fair
// draw stays within five standard deviations of n p; a seed used again for a
// whole burst of draws lands far outside.
void ExpectFairCount(int got, int n, double p, const std::string& what) {
    const double mean = n * p;
    const double spread = 5.0 * std::sqrt(n * p * (1.0 - p));
    EXPECT_GE(got, mean - spread) << what << ": " << got << " of " << n << ", about " << mean << " expected";
    EXPECT_LE(got, mean + spread) << what << ": " << got << " of " << n << ", about " << mean << " expected";
}

// ---------------------------------------------------------------------------
// Brand set-up at mission start.

void ApplyBrandPlaces(const MissionDef& m) {
    for (int c = 1; c <= Cities; ++c) zm[c].brand = 0;
    for (const BrandPlaceDef& p : m.brandPlaces)
        if (p.place != 0) DATA_SetBrandStrength(p.place, p.centre, p.spread);
}

struct BrandSpreadCase {
    int mission;
    std::uint32_t readsPerTick;
    // The fair band of the share of starts in which an unassigned city ends
    // in 80..100 (on the test clock every city is near the middle of it).
    double lowest, highest;
};

// Over many starts, every city left unassigned by the mission's brand places
// reaches the top band about equally often, whatever its number.
TEST_F(SeedSpreadTest, EveryUnassignedCityReachesTheTopBandAtAFairRate) {
    // Mission 3 has no brand places; mission 11 presets three continents low.
    const BrandSpreadCase cases[] = {
        {3, FastMachine, 0.10, 0.30},
        {3, VeryFastMachine, 0.10, 0.30},
        {11, FastMachine, 0.10, 0.30},
        {11, VeryFastMachine, 0.10, 0.30},
    };
    constexpr int Starts = 2500;
    for (const BrandSpreadCase& k : cases) {
        const MissionDef& m = BuiltInMissions[static_cast<std::size_t>(k.mission - 1)];
        const std::string where = Where(("mission " + std::to_string(k.mission)).c_str(), k.readsPerTick);
        std::array<int, Cities + 1> open{};
        std::array<int, Cities + 1> top{};
        for (int s = 0; s < Starts; ++s) {
            // Each start as a new run of the program would make it, at a
            // tick of its own.
            CoarseTimeSource clock(k.readsPerTick, 1000u + 7919u * static_cast<std::uint32_t>(s));
            setTimeSource(&clock);
            ApplyBrandPlaces(m);
            std::array<bool, Cities + 1> unassigned{};
            for (int c = 1; c <= Cities; ++c) unassigned[c] = zm[c].brand == 0;
            DATA_DistributeBrandStrength(0, m.brandPosition);
            for (int c = 1; c <= Cities; ++c) {
                if (!unassigned[c]) continue;
                ++open[c];
                if (zm[c].brand >= 80 && zm[c].brand <= 100) ++top[c];
            }
            setTimeSource(nullptr);
        }
        int openCities = 0;
        for (int c = 1; c <= Cities; ++c) {
            if (open[c] == 0) continue;
            ++openCities;
            const double rate = static_cast<double>(top[c]) / open[c];
            EXPECT_GE(rate, k.lowest) << where << ": city " << c << " in the top band in " << top[c] << " of "
                                      << open[c] << " starts";
            EXPECT_LE(rate, k.highest) << where << ": city " << c << " in the top band in " << top[c] << " of "
                                       << open[c] << " starts";
        }
        EXPECT_GE(openCities, 15) << where << ": the mission leaves cities to the distribution";
    }
}

// ---------------------------------------------------------------------------
// Area picks.

struct AreaPickCase {
    const char* what;
    std::uint8_t area;
    std::uint8_t filter;
};

// The cities a pick in the area may give.
std::vector<int> CandidatesOf(const AreaPickCase& k) {
    std::vector<int> out;
    if (k.area >= 1 && k.area <= Cities) {
        for (int j = 1; j <= 8; ++j)
            if (zm[k.area].neighbours[j] != 0 && zm[k.area].neighbours[j] != k.area)
                out.push_back(zm[k.area].neighbours[j]);
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }
    for (int c = 1; c <= Cities; ++c) {
        const auto city = static_cast<std::uint8_t>(c);
        if (AI_PlaceMatches(city, k.area) && FF_PassesBrandFilter(city, k.filter)) out.push_back(c);
    }
    return out;
}

// A burst of picks with the same arguments, as the mission fill makes them,
// falls inside a few milliseconds; each pick must still be a new draw.
TEST_F(SeedSpreadTest, AreaPicksSpreadOverTheirAreasCities) {
    // Ten strong cities (60 and more) among weak ones, for the filtered picks.
    auto setBrands = [] {
        for (int c = 1; c <= Cities; ++c) zm[c].brand = static_cast<std::int8_t>(c % 4 == 2 ? 70 : 30);
    };
    const AreaPickCase cases[] = {
        {"region 151", 151, BrandFilterAny},
        {"continent 203", 203, BrandFilterAny},
        {"continent 201, strong cities", 201, BrandFilterStrong},
        {"neighbours of city 12", 12, BrandFilterAny},
        {"neighbours of city 30", 30, BrandFilterAny},
        {"anywhere, strong cities", PlaceNone, BrandFilterStrong},
        {"anywhere, any city", PlaceNone, BrandFilterAny},
    };
    constexpr int Picks = 3000;
    for (std::uint32_t readsPerTick : {FastMachine, VeryFastMachine}) {
        for (const AreaPickCase& k : cases) {
            const std::string where = Where(k.what, readsPerTick);
            setBrands();
            const std::vector<int> candidates = CandidatesOf(k);
            ASSERT_GE(candidates.size(), 2u) << where;
            CoarseTimeSource clock(readsPerTick, 424242);
            setTimeSource(&clock);
            std::array<int, Cities + 1> got{};
            int misses = 0;
            for (int i = 0; i < Picks; ++i) {
                AreaPick pick;
                FF_IZBACI_ZEMLJUizOBLASTkont(k.area, 0, 0, 0, k.filter, pick);
                if (std::find(candidates.begin(), candidates.end(), pick.city) == candidates.end()) {
                    ++misses;
                    continue;
                }
                ++got[pick.city];
            }
            setTimeSource(nullptr);
            // Only the anywhere pick may miss: after ten draws that fail the
            // filter it keeps the last; with a quarter of the cities strong
            // that is about 6 % of the picks.
            if (k.area == PlaceNone)
                EXPECT_LE(misses, Picks / 8) << where << ": picks outside the filter";
            else
                EXPECT_EQ(misses, 0) << where << ": picks outside the area";
            const double share = 1.0 / static_cast<double>(candidates.size());
            for (int c : candidates)
                ExpectFairCount(got[c], Picks - misses, share, where + ": city " + std::to_string(c));
        }
    }
}

// ---------------------------------------------------------------------------
// Competitor groups.

// The player has objects in cities 1..20; a new group is placed away from
// them, each of the other twenty cities about equally often.
TEST_F(SeedSpreadTest, NewGroupsAreSpreadOverTheCitiesWithoutObjects) {
    constexpr int Placements = 2000;
    for (std::uint32_t readsPerTick : {FastMachine, VeryFastMachine}) {
        ResetWorld();
        for (int c = 1; c <= 20; ++c) zm[c].objectSlots[1] = static_cast<std::uint8_t>(c);
        CompetitorGroups[1].leader = 1;
        CoarseTimeSource clock(readsPerTick, 900000);
        setTimeSource(&clock);
        std::array<int, Cities + 1> got{};
        for (int i = 0; i < Placements; ++i) {
            CompetitorGroups[1].location = PlaceNone;
            FF_MoveGroups(1);
            ++got[CompetitorGroups[1].location];
        }
        setTimeSource(nullptr);
        const std::string where = Where("placement", readsPerTick);
        EXPECT_EQ(got[0], 0) << where;
        for (int c = 1; c <= 20; ++c) EXPECT_EQ(got[c], 0) << where << ": city " << c << " holds an object";
        for (int c = 21; c <= Cities; ++c)
            ExpectFairCount(got[c], Placements, 1.0 / 20, where + ": city " + std::to_string(c));
    }
}

// The daily move of a group from a city, repeated. A roll of 1..40 goes to
// a neighbour, 41..70 to another city of the continent, 76..100 to any other
// city, and 71..75 names no city, so the group stays.
std::array<double, Cities + 1> MoveShares(std::uint8_t from) {
    std::vector<int> neighbours;
    for (int j = 1; j <= 8; ++j)
        if (zm[from].neighbours[j] != 0) neighbours.push_back(zm[from].neighbours[j]);
    int continentOthers = 0;
    for (int c = 1; c <= Cities; ++c)
        if (c != from && zm[c].continent == zm[from].continent) ++continentOthers;
    std::array<double, Cities + 1> share{};
    share[from] = 0.05;
    for (int c = 1; c <= Cities; ++c) {
        if (c == from) continue;
        if (std::find(neighbours.begin(), neighbours.end(), c) != neighbours.end())
            share[c] += 0.40 / neighbours.size();
        if (zm[c].continent == zm[from].continent) share[c] += 0.30 / continentOthers;
        share[c] += 0.25 / (Cities - 1);
    }
    return share;
}

TEST_F(SeedSpreadTest, GroupMovesGoWhereTheirRollsSendThem) {
    constexpr int Moves = 3000;
    for (std::uint32_t readsPerTick : {FastMachine, VeryFastMachine}) {
        for (std::uint8_t from : {12, 30}) {
            ResetWorld();
            CompetitorGroups[1].leader = 1;
            const std::array<double, Cities + 1> share = MoveShares(from);
            CoarseTimeSource clock(readsPerTick, 31337);
            setTimeSource(&clock);
            std::array<int, Cities + 1> got{};
            for (int i = 0; i < Moves; ++i) {
                CompetitorGroups[1].location = from;
                FF_MoveGroups(0);
                ASSERT_EQ(GRR[0][1], 1);
                ++got[CompetitorGroups[1].location];
            }
            setTimeSource(nullptr);
            const std::string where = Where(("a move from city " + std::to_string(from)).c_str(), readsPerTick);
            for (int c = 1; c <= Cities; ++c) {
                ExpectFairCount(got[c], Moves, share[c], where + ": city " + std::to_string(c));
                EXPECT_GT(got[c], 0) << where << ": city " << c << " never reached";
            }
        }
    }
}

}  // namespace
