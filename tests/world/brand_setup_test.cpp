/*
 * Checks how the forty cities get their brand values: places are preset first, each drawn round a
 * centre, and the distribution then fills the cities still at 0 by quotas per band. The draws hang
 * on the time source, so the fixture installs a fake clock, and several tests swap in clocks of
 * their own to replay many start ticks. Results are judged by band counts and ranges instead of
 * exact values, except for presets, which must come through the distribution unchanged. Every
 * round has to clear the brands first, since whatever is not 0 counts as a preset.
 */
#include "world/brand_setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "world/catalog.h"
#include "world/records.h"
#include "world/timesource.h"
#include "world/world_tables.h"
#include "tests/support/test_world.h"

namespace {

// Goes over the whole table, not just cities 1 to 40. It leaves the clock and the region sets
// alone, so a test can call it between rounds.
void ClearBrands() {
    for (auto& c : zm) c.brand = 0;
}

// Band of a brand as the set-up counts it; 0 unassigned.
int Band(int brand) {
    // Both ends matter: 19 is still band 1 and 20 is band 2, while band 5 takes in 100 as well.
    if (brand <= 0 || brand > 100) return 0;
    if (brand < 20) return 1;
    if (brand < 40) return 2;
    if (brand < 60) return 3;
    if (brand < 80) return 4;
    return 5;
}

// Slot 0 counts the cities without a brand, so the six slots always add up to 40. zm[0] is no city
// and is left out.
std::array<int, 6> BandCounts() {
    std::array<int, 6> n{};
    for (int c = 1; c <= 40; ++c) ++n[Band(zm[c].brand)];
    return n;
}

// Gives each test a fresh world and a clock with a fixed start, so a failure can be repeated.
class BrandSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetTestWorld();
        setTimeSource(&fake);
        DATA_FillAreas(0);
        // Filled anew for every test, because one of them overwrites the region sets.
        DATA_FillRegionSets();
    }
    // Runs after a failed ASSERT too, when the time source may still point at a clock that was
    // local to the test body. It lets go of the fixture's own clock before that is destroyed.
    void TearDown() override {
        setTimeSource(nullptr);
        ResetTestWorld();
    }
    FakeTimeSource fake{5150};
};

// The brand places and brand position of the built-in missions.
struct Preset {
    // A place is a single city (17), a region set (151 to 170) or one of the larger groups (201 to
    // 207). Brands are drawn from centre - spread up to, but not including, centre + spread,
    // within limits: 20 and 15 give 5 to 34.
    int place, centre, spread;
};
struct MissionBrands {
    int mission;
    // The brand position: each step down adds one city to the quotas of bands 1 and 2 and takes
    // one from band 4.
    int k;
    std::vector<Preset> places;
};
const std::vector<MissionBrands>& Missions() {
    // Kept in mission order without gaps, so mission n is at index n - 1; a test below picks its
    // mission by index.
    static const std::vector<MissionBrands> m = {
        {1, 0, {{202, 35, 10}, {11, 65, 4}, {203, 60, 10}}},
        {2, 1, {{203, 45, 14}}},
        {3, 3, {}},
        {4, -1, {{201, 17, 15}}},
        {5, 1, {{16, 10, 5}}},
        {6, -4, {{202, 50, 20}}},
        {7, -1, {{201, 20, 15}, {202, 20, 15}}},
        {8, -1, {{204, 22, 18}, {205, 20, 15}}},
        {9, -1, {{203, 20, 10}, {204, 25, 15}, {206, 15, 8}}},
        {10, -3, {{201, 15, 8}, {204, 25, 15}, {205, 25, 8}}},
        {11, -2, {{201, 20, 15}, {202, 15, 8}, {205, 18, 15}}},
        {12, -1, {{202, 25, 10}, {203, 20, 8}}},
        {13, -2, {{204, 20, 15}, {205, 20, 15}, {206, 20, 15}}},
        {14, 0, {{202, 10, 5}, {207, 18, 7}}},
        {15, 2, {{207, 45, 20}}},
        {16, 0, {{28, 20, 15}}},
        {17, -3, {{6, 20, 15}}},
        {18, -3, {{201, 20, 15}}},
        {19, -1, {{203, 20, 19}}},
        {20, 0, {{206, 25, 20}}},
        {21, 0, {{204, 15, 7}}},
        {22, -2, {{207, 15, 7}}},
        {23, -3, {{201, 17, 15}}},
        {24, -3, {{2, 10, 8}}},
        {25, -4, {{206, 50, 15}}},
        {26, -4, {{203, 57, 15}}},
        {27, -4, {{201, 50, 20}}},
        {28, -4, {{205, 50, 20}, {207, 50, 15}}},
        {29, 0, {{201, 50, 25}}},
        {30, -1, {{202, 50, 25}}},
        {31, 0, {}},
        {32, -3, {{201, 15, 8}, {204, 25, 15}, {205, 25, 8}}},
        {33, -1, {{202, 25, 10}, {203, 20, 8}}},
    };
    return m;
}

// Mission start's brand set-up: every city 0, the places in order, then
// the distribution with the mission's brand position.
void MissionBrandSetup(const MissionBrands& m) {
    // The order counts: the distribution draws only for cities at 0, so the places must be set
    // before it.
    ClearBrands();
    for (const Preset& p : m.places)
        DATA_SetBrandStrength(static_cast<std::uint8_t>(p.place), static_cast<std::int8_t>(p.centre),
                              static_cast<std::int8_t>(p.spread));
    DATA_DistributeBrandStrength(0, static_cast<std::int8_t>(m.k));
}

TEST_F(BrandSetupTest, NoPresetsGiveTheQuotasOfPositionZero) {
    for (std::uint32_t start : {1u, 999u, 65536u, 4000000000u}) {
        FakeTimeSource clock(start);
        setTimeSource(&clock);
        ClearBrands();
        DATA_DistributeBrandStrength(0, 0);
        const auto n = BandCounts();
        SCOPED_TRACE("start tick " + std::to_string(start));
        // At position 0 the quotas are 9, 10, 10 and 7, together 36, which leaves four cities for
        // band 5.
        EXPECT_EQ(n[0], 0) << "no city is left unassigned";
        EXPECT_LE(n[1], 9);
        EXPECT_EQ(n[2], 10);
        EXPECT_EQ(n[3], 10);
        EXPECT_EQ(n[4], 7);
        // Band 1 draws of 0 end in 80..99 with the four left over.
        EXPECT_EQ(n[5], 4 + (9 - n[1]));
        for (int c = 1; c <= 40; ++c)
            EXPECT_LE(zm[c].brand, 99) << "city " << c;
    }
    // The last clock went with its turn of the loop, so the fixture's must be put back before
    // anything asks for the time again.
    setTimeSource(&fake);
}

TEST_F(BrandSetupTest, BrandPositionShiftsTheQuotas) {
    for (int k : {-4, -1, 3}) {
        ClearBrands();
        DATA_DistributeBrandStrength(0, static_cast<std::int8_t>(k));
        const auto n = BandCounts();
        // At k = -4 the quotas are 13, 14, 10 and 3, which is all forty cities; at k = 3 they are
        // 6, 7, 10 and 10 and leave seven over.
        EXPECT_LE(n[1], 9 - k) << "k " << k;
        EXPECT_EQ(n[2], 10 - k) << "k " << k;
        EXPECT_EQ(n[3], 10) << "k " << k;
        EXPECT_EQ(n[4], 7 + k) << "k " << k;
        EXPECT_EQ(n[0], 0);
    }
}

struct Limits {
    int centre, spread, lowest, highest;
};

TEST_F(BrandSetupTest, CentreAndSpreadLimits) {
    const Limits cases[] = {
        {50, 60, 1, 98},   // lo clamps to 1, hi above 100 becomes 99
        {90, 10, 80, 99},  // hi exactly 100 stays 100
        {90, 11, 79, 98},  // hi 101 becomes 99
        {20, 15, 5, 34},
        {10, 10, 1, 19},   // lo 0 clamps to 1
    };
    for (const Limits& c : cases) {
        int low = 1000, high = -1000;
        // The widest range holds 98 values, so 3000 draws reach both its ends for all practical
        // purposes and the extremes can be compared exactly.
        for (int i = 0; i < 3000; ++i) {
            zm[12].brand = 0;
            DATA_SetBrandStrength(12, static_cast<std::int8_t>(c.centre), static_cast<std::int8_t>(c.spread));
            low = std::min<int>(low, zm[12].brand);
            high = std::max<int>(high, zm[12].brand);
        }
        EXPECT_EQ(low, c.lowest) << c.centre << " +- " << c.spread;
        EXPECT_EQ(high, c.highest) << c.centre << " +- " << c.spread;
    }
}

TEST_F(BrandSetupTest, PlacesSetExactlyTheirCities) {
    struct Case {
        int place;
        std::vector<int> cities;
    };
    const Case cases[] = {
        {17, {17}},
        {151, {16, 17, 21, 22, 23, 24, 25, 27, 28}},
        {157, {29, 39}},
        {155, {}},  // its numbers name no city of the world
        {203, {14, 15, 16, 17, 18}},
        {207, {36, 37, 38, 39, 40}},
        {0, {}},
        {150, {}},
        {208, {}},
        {211, {}},
        {255, {}},
    };
    for (const Case& c : cases) {
        ClearBrands();
        DATA_SetBrandStrength(static_cast<std::uint8_t>(c.place), 50, 10);
        std::vector<int> set;
        for (int city = 1; city <= 40; ++city) {
            // Draws for 50 and 10 start at 40, so a 0 can only mean that the place did not touch
            // this city.
            if (zm[city].brand == 0) continue;
            set.push_back(city);
            EXPECT_GE(zm[city].brand, 40) << "place " << c.place << " city " << city;
            EXPECT_LE(zm[city].brand, 59) << "place " << c.place << " city " << city;
        }
        EXPECT_EQ(set, c.cities) << "place " << c.place;
    }
}

// Codes 171..200 name rows beyond the 20 of the table: they match nothing,
// even when every real row holds every city.
TEST_F(BrandSetupTest, RegionCodesWithoutARowMatchNothing) {
    // Rows count from 1 and carry the codes 151 to 170. With every city in every row, a code
    // wrongly matched to any of them would show at once as brands on all forty cities.
    for (int row = 1; row <= RegionSetCount; ++row) {
        RegionSets[row].code = static_cast<std::uint8_t>(150 + row);
        RegionSets[row].cities.set();
    }
    for (int place : {171, 172, 185, 200}) {
        ClearBrands();
        DATA_SetBrandStrength(static_cast<std::uint8_t>(place), 50, 10);
        EXPECT_EQ(BandCounts()[0], 40) << "place " << place;
    }
    // The counter-check: a code that has a row does reach all the cities, with 40 to 59, which is
    // band 3.
    ClearBrands();
    DATA_SetBrandStrength(170, 50, 10);  // row 20, the last one
    EXPECT_EQ(BandCounts()[3], 40);
}

TEST_F(BrandSetupTest, PresetsCountAndAreNeverRedrawn) {
    ClearBrands();
    // 70 and 5 give 65 to 74, inside band 4 whatever is drawn, and seven cities are just its quota
    // at position 0.
    DATA_SetBrandStrength(205, 70, 5);  // Asia: 7 cities in band 4
    std::array<std::int8_t, 41> preset{};
    for (int c = 24; c <= 30; ++c) preset[c] = zm[c].brand;
    DATA_DistributeBrandStrength(0, 0);
    for (int c = 24; c <= 30; ++c) EXPECT_EQ(zm[c].brand, preset[c]) << "city " << c;
    const auto n = BandCounts();
    // Presets are taken off their band's quota; if they were not, band 4 would end with 14.
    EXPECT_EQ(n[4], 7) << "the presets already fill band 4";
    EXPECT_EQ(n[2], 10);
    EXPECT_EQ(n[3], 10);
    EXPECT_EQ(n[0], 0);
}

struct Crowd {
    const char* what;
    int k;
    std::array<int, 6> presets;   // cities preset per band 1..5
    std::array<int, 6> expected;  // cities per band after the distribution
};

// Presets that leave too few cities for the quotas: k steps away until the
// fifth band owes nothing.
TEST_F(BrandSetupTest, CrowdedPresetsStepTheBrandPosition) {
    const Crowd cases[] = {
        // k steps up to 121: bands 1, 2 and 4 owe nothing, band 3 gets 10.
        {"14 in band 1, 3 in band 2", -2, {0, 14, 3, 0, 0, 0}, {0, 14, 3, 10, 0, 13}},
    };
    // One brand from inside each band; slot 0 is unused.
    const int value[6] = {0, 10, 30, 50, 70, 90};
    for (const Crowd& c : cases) {
        ClearBrands();
        int city = 1;
        // The presets take the cities from 1 upwards, here 1 to 17, and the check below walks them
        // in the same order.
        for (int b = 1; b <= 5; ++b)
            for (int i = 0; i < c.presets[b]; ++i) zm[city++].brand = static_cast<std::int8_t>(value[b]);
        DATA_DistributeBrandStrength(0, static_cast<std::int8_t>(c.k));
        EXPECT_EQ(BandCounts(), c.expected) << c.what;
        city = 1;
        for (int b = 1; b <= 5; ++b)
            for (int i = 0; i < c.presets[b]; ++i, ++city)
                EXPECT_EQ(zm[city].brand, value[b]) << c.what << ": preset city " << city;
        // city now stands at the first one that was not preset.
        for (int k = city; k <= 40; ++k) {
            // Drawn brands in band 5 end at 99, so the range is spelled out; Band() would let 100
            // pass.
            EXPECT_TRUE(Band(zm[k].brand) == 3 || (zm[k].brand >= 80 && zm[k].brand <= 99)) << c.what << " " << k;
        }
    }
}

struct Wrapped {
    const char* what;
    int k;
    std::array<int, 6> presets;  // cities preset per band 1..5
};

// Presets that make the stepping wrap a quota to more cities than are
// unassigned (17 or more in band 1 wrap need[1] at k = 121; 20 in band 5
// wrap the fifth band's count at k = -60). The draws end once every city
// has a brand, and the presets keep theirs.
TEST_F(BrandSetupTest, WrappedQuotasEndWhenEveryCityHasABrand) {
    // No band counts are expected here, only that the call ends, presets stay and every city gets
    // a brand. The last case leaves nothing to draw at all.
    const Wrapped cases[] = {
        {"17 in band 1, 3 in band 2", -2, {0, 17, 3, 0, 0, 0}},
        {"20 in band 1, 3 in band 2", -2, {0, 20, 3, 0, 0, 0}},
        {"30 in band 1", -3, {0, 30, 0, 0, 0, 0}},
        {"18 in band 2", -1, {0, 0, 18, 0, 0, 0}},
        {"20 in band 5", 0, {0, 0, 0, 0, 0, 20}},
        {"every city preset", 0, {0, 40, 0, 0, 0, 0}},
    };
    const int value[6] = {0, 12, 25, 50, 70, 90};
    for (const Wrapped& c : cases) {
        ClearBrands();
        int city = 1;
        for (int b = 1; b <= 5; ++b)
            for (int i = 0; i < c.presets[b]; ++i) zm[city++].brand = static_cast<std::int8_t>(value[b]);
        const std::uint64_t ticksBefore = fake.elapsed();
        DATA_DistributeBrandStrength(0, static_cast<std::int8_t>(c.k));
        // Elapsed ticks stand in for the number of draws, so a loop that runs far too long shows
        // as a failure.
        EXPECT_LT(fake.elapsed() - ticksBefore, 200000u) << c.what << ": the draws are bounded";
        city = 1;
        for (int b = 1; b <= 5; ++b)
            for (int i = 0; i < c.presets[b]; ++i, ++city)
                EXPECT_EQ(zm[city].brand, value[b]) << c.what << ": preset city " << city;
        for (int k = 1; k <= 40; ++k) {
            EXPECT_GE(zm[k].brand, 1) << c.what << ": city " << k;
            EXPECT_LE(zm[k].brand, 99) << c.what << ": city " << k;
        }
    }
}

// "World domination" presets Europe, North America and Asia low: in a few
// starts 17 or more fall in band 1, where the wrapped quotas outnumber the
// unassigned cities.
TEST_F(BrandSetupTest, WorldDominationReplayAlwaysEnds) {
    // Its ranges, 5 to 34, 7 to 22 and 3 to 32, all straddle the border at 20, so the number of
    // cities in band 1 changes from start to start.
    const MissionBrands& m = Missions()[10];
    ASSERT_EQ(m.mission, 11);
    int crowded = 0;
    for (std::uint32_t start = 0; start < 3000; ++start) {
        FakeTimeSource clock(1000u + start * 37u);
        setTimeSource(&clock);
        ClearBrands();
        for (const Preset& p : m.places)
            DATA_SetBrandStrength(static_cast<std::uint8_t>(p.place), static_cast<std::int8_t>(p.centre),
                                  static_cast<std::int8_t>(p.spread));
        const auto presets = BandCounts();
        // The same limits as in the wrapped cases above: 17 in band 1 or 18 in band 2.
        if (presets[1] >= 17 || presets[2] >= 18) ++crowded;
        std::array<std::int8_t, 41> before{};
        for (int c = 1; c <= 40; ++c) before[c] = zm[c].brand;
        DATA_DistributeBrandStrength(0, static_cast<std::int8_t>(m.k));
        for (int c = 1; c <= 40; ++c) {
            ASSERT_GE(zm[c].brand, 1) << "start " << start << " city " << c;
            ASSERT_LE(zm[c].brand, 99) << "start " << start << " city " << c;
            if (before[c] != 0) {
                ASSERT_EQ(zm[c].brand, before[c]) << "a preset was redrawn";
            }
        }
    }
    setTimeSource(&fake);
    // Keeps the test from passing without having met the case it is for.
    EXPECT_GT(crowded, 10) << "the replay must reach the crowded presets";
}

// Start-up and every mission's brand set-up over many start ticks: the
// build ends, brands are 0..100 and every home is a real city or "no place".
TEST_F(BrandSetupTest, BuildAndBrandSetUpPropertyOverStartTicks) {
    // Needed once only; the areas and the catalogue are rebuilt for every start tick below.
    DATA_FillTypeCatalog();
    for (std::uint32_t start = 0; start < 2000; ++start) {
        FakeTimeSource clock(start * 104729u);
        setTimeSource(&clock);
        DATA_FillAreas(1);
        CAT_FillCatalog();
        DATA_DeriveCatalogValues();
        DATA_AdjustCatalogAreas();
        // Record 0 carries the number of records, which the loop below takes as its end.
        ASSERT_EQ(RO[0].IDX, 599);
        for (int k = 1; k <= 599; ++k) {
            const int zem = RO[k].zem;
            // Persons in use, unique and not reserved, must have a home city, and so must every
            // object type; all other records must have 0, "no place".
            const bool placed = RO[k].IDX != 0 && RO[k].unique == UniqueIndividual && RO[k].stt != SttReserved &&
                                (k >= FirstPersonIndex);
            if (placed || IsObjectType(RO[k].TIP))
                ASSERT_TRUE(zem >= 1 && zem <= 40) << "start " << start << " record " << k << " zem " << zem;
            else
                ASSERT_EQ(zem, 0) << "start " << start << " record " << k;
        }
        // With 33 missions and 2000 starts, each mission meets at least 60 different ticks.
        const MissionBrands& m = Missions()[start % Missions().size()];
        MissionBrandSetup(m);
        // The lower bound is 1: after a full set-up no city may be left unassigned. The brand is
        // cast for the message because an int8_t would print as a character.
        for (int c = 1; c <= 40; ++c)
            ASSERT_TRUE(zm[c].brand >= 1 && zm[c].brand <= 100)
                << "start " << start << " mission " << m.mission << " city " << c << " brand " << int(zm[c].brand);
    }
    setTimeSource(&fake);
}

}  // namespace
