#include "world/places.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "world/records.h"
#include "world/timesource.h"
#include "world/uihost.h"
#include "world/world_tables.h"
#include "tests/support/recording_hosts.h"
#include "tests/support/test_world.h"

namespace {

class PlaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetTestWorld();
        setTimeSource(&fake);
    }
    void TearDown() override {
        setTimeSource(nullptr);
        setUiHost(nullptr);
        GameSettings.releaseBuild = savedRelease_;
        ResetTestWorld();
    }
    // A catalogue item at a home city.
    static void Item(int idx, int type, int subtype, int zem, int stt = SttFree, int unique = UniqueRole) {
        CatalogItem& it = RO[idx];
        it.IDX = static_cast<std::uint16_t>(idx);
        it.TIP = static_cast<std::uint8_t>(type);
        it.PODTIP = static_cast<std::uint8_t>(subtype);
        it.zem = static_cast<std::uint8_t>(zem);
        it.stt = static_cast<std::uint8_t>(stt);
        it.unique = static_cast<std::uint8_t>(unique);
        if (RO[0].IDX < idx) RO[0].IDX = static_cast<std::uint16_t>(idx);
    }
    static AreaPick Pick(int area, int seed, int type = 0, int subtype = 0, int filter = 0) {
        AreaPick p{-1, -1};
        FF_IZBACI_ZEMLJUizOBLASTkont(static_cast<std::uint8_t>(area), static_cast<std::uint16_t>(seed),
                                     static_cast<std::uint8_t>(type), static_cast<std::uint8_t>(subtype),
                                     static_cast<std::uint8_t>(filter), p);
        return p;
    }
    FakeTimeSource fake{7000};
    std::uint8_t savedRelease_ = GameSettings.releaseBuild;
};

void RealWorld() {
    DATA_FillAreas(0);
    DATA_FillRegionSets();
}

// The codes are held as int and cast at the call. Streamed as std::uint8_t they would appear in a
// failure message as characters, not numbers.
struct MatchCase {
    int city;
    int place;
    bool expected;
    const char* why;
};

// A place code is read by range: 0 is everywhere, 151 to 170 are region rows 1 to 20, and 201 to
// 207 are continents. So 163 asks for row 163 - 150 = 13, and 202 for continent 202 - 200 = 2.
TEST_F(PlaceTest, PlaceMatchesTable) {
    GameState.countryCount = 40;
    zm[5].continent = 2;
    zm[6].continent = 1;
    RegionSets[1].code = 151;
    RegionSets[1].cities.set(5);
    RegionSets[13].code = 163;
    RegionSets[13].cities.set(6);
    // The code field of this row is left unset and 170 must still match, so the row is found by
    // its number, 170 - 150 = 20, not by searching for the code.
    RegionSets[20].cities.set(5);  // the last row of the table: code 170

    const MatchCase cases[] = {
        {5, 5, true, "the city itself"},
        {5, 6, false, "another city"},
        {5, 0, true, "place 0 is everywhere"},
        {0, 77, true, "city 0 matches every place"},
        {5, 150, false, "place 150 is nothing"},
        {5, 151, true, "region row 1 holds 5"},
        {6, 151, false, "region row 1 lacks 6"},
        {6, 163, true, "region row 13 holds 6"},
        {5, 163, false, "region row 13 lacks 5"},
        {5, 164, false, "empty row 14"},
        {5, 170, true, "row 20 is the last row of the table"},
        {5, 171, false, "row 21 does not exist"},
        {5, 200, false, "row 50 does not exist"},
        {5, 202, true, "continent 2"},
        {5, 201, false, "not continent 1"},
        {6, 201, true, "continent 1"},
        {5, 207, false, "continent 7"},
        {5, 250, false, "250 is no continent"},
        {5, 255, false, "callers test 255 before asking"},
        {160, 160, true, "a place code as city matches only itself"},
        {160, 5, false, "a place code as city"},
        {255, 255, true, "255 as city"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AI_PlaceMatches(static_cast<std::uint8_t>(c.city), static_cast<std::uint8_t>(c.place)), c.expected)
            << "city " << c.city << " place " << c.place << ": " << c.why;
}

TEST_F(PlaceTest, PlaceMatchesMissingRegionRowsMatchNothingEvenWithEveryRowFull) {
    // Were code 171.. wrapped or clamped into the table, a full table would
    // match; rows that do not exist must match no city at all.
    for (int row = 1; row <= RegionSetCount; ++row) RegionSets[row].cities.set();
    for (int place = 171; place <= 200; ++place)
        for (int city = 1; city <= 150; ++city)
            ASSERT_FALSE(AI_PlaceMatches(static_cast<std::uint8_t>(city), static_cast<std::uint8_t>(place)))
                << "city " << city << " place " << place;
    // Shows that the table really was filled: the last existing row still matches, so the refusals
    // above come from the missing rows and not from empty ones.
    EXPECT_TRUE(AI_PlaceMatches(40, 170));
}

TEST_F(PlaceTest, PlaceMatchesRealRegions) {
    RealWorld();
    EXPECT_TRUE(AI_PlaceMatches(9, 153));
    EXPECT_FALSE(AI_PlaceMatches(10, 153));
    EXPECT_TRUE(AI_PlaceMatches(2, 154));
    EXPECT_FALSE(AI_PlaceMatches(5, 154));
    for (int city = 1; city <= 40; ++city)
        EXPECT_TRUE(AI_PlaceMatches(static_cast<std::uint8_t>(city), static_cast<std::uint8_t>(200 + zm[city].continent)))
            << city;
}

struct FilterCase {
    int filter;
    int brand;
    bool expected;
};

// Filter 0 lets every brand through, 1 takes 60 and up, 2 takes 59 and below, and 3 takes 26 to
// 60, so brand 60 passes both 1 and 3. Other filter numbers let nothing through.
TEST_F(PlaceTest, PlaceBrandFilterTable) {
    const FilterCase cases[] = {
        {0, 0, true},   {0, 100, true},  {1, 59, false}, {1, 60, true},   {1, 100, true}, {2, 0, true},
        {2, 59, true},  {2, 60, false},  {3, 25, false}, {3, 26, true},   {3, 60, true},  {3, 61, false},
        {4, 50, false}, {255, 0, false},
    };
    for (const auto& c : cases) {
        zm[3].brand = static_cast<std::int8_t>(c.brand);
        EXPECT_EQ(FF_PassesBrandFilter(3, static_cast<std::uint8_t>(c.filter)), c.expected)
            << "filter " << c.filter << " brand " << c.brand;
    }
    // Not a city: only the open filter lets it through.
    EXPECT_TRUE(FF_PassesBrandFilter(201, 0));
    EXPECT_FALSE(FF_PassesBrandFilter(201, 2));
    // The cleared record 0 has brand 0, which filter 2 would accept, so the refusal has to come
    // from a check on the city number itself.
    EXPECT_FALSE(FF_PassesBrandFilter(0, 2));
}

// A city code as area means "one of its neighbours". Slots 1 to 8 hold them, with 0 for an unused
// slot, and forty seeds must between them reach the whole set.
TEST_F(PlaceTest, PlaceNeighbourPickNeverReturnsTheCityItself) {
    RealWorld();
    for (int city = 1; city <= 40; ++city) {
        std::set<int> neighbours;
        for (int j = 1; j <= 8; ++j)
            if (zm[city].neighbours[j] != 0) neighbours.insert(zm[city].neighbours[j]);
        std::set<int> seen;
        for (int seed = 0; seed < 40; ++seed) {
            AreaPick p = Pick(city, seed);
            ASSERT_NE(p.city, city) << city;
            ASSERT_TRUE(neighbours.count(p.city)) << "city " << city << " picked " << p.city;
            EXPECT_EQ(p.item, 0);
            seen.insert(p.city);
        }
        EXPECT_EQ(seen, neighbours) << "every neighbour comes up for city " << city;
    }
}

TEST_F(PlaceTest, PlaceNeighbourListingTheCityItselfIsSkipped) {
    GameState.countryCount = 3;
    zm[1].neighbours[1] = 1;
    zm[1].neighbours[2] = 1;
    zm[1].neighbours[3] = 2;
    for (int seed = 0; seed < 20; ++seed) EXPECT_EQ(Pick(1, seed).city, 2);
}

// A neighbour pick that finds no qualifying city ends with 0. It does not widen to the whole world
// as an empty continent or region does.
TEST_F(PlaceTest, PlaceNeighbourPickWithNoQualifyingNeighbourIsNone) {
    GameState.countryCount = 3;
    zm[1].neighbours[1] = 2;
    zm[1].neighbours[2] = 3;
    zm[2].brand = 10;
    zm[3].brand = 20;
    AreaPick p = Pick(1, 0, 0, 0, BrandFilterStrong);
    EXPECT_EQ(p.city, 0);
    EXPECT_EQ(p.item, 0);
    // A city without neighbours, and neighbours beyond the cities in use.
    EXPECT_EQ(Pick(2, 0).city, 0);
    zm[3].neighbours[1] = 45;
    EXPECT_EQ(Pick(3, 0).city, 0);
}

TEST_F(PlaceTest, PlaceAreasWithoutCitiesGiveNone) {
    RealWorld();
    // Codes 41 to 150 are city numbers beyond the forty in use. Codes such as 171, 208 and 250
    // behave differently: they fall through to a draw from anywhere.
    for (int area : {41, 45, 149, 150, 221, 249, 251, 254, 255}) {
        AreaPick p = Pick(area, 3);
        EXPECT_EQ(p.city, 0) << area;
        EXPECT_EQ(p.item, 0) << area;
    }
}

TEST_F(PlaceTest, PlaceContinentPickStaysOnTheContinent) {
    RealWorld();
    std::set<int> seen;
    for (int seed = 0; seed < 100; ++seed) {
        AreaPick p = Pick(201, seed);
        ASSERT_GE(p.city, 1);
        ASSERT_LE(p.city, 40);
        EXPECT_EQ(zm[p.city].continent, 1) << p.city;
        seen.insert(p.city);
    }
    EXPECT_EQ(seen.size(), 7u) << "all seven European cities come up";
}

TEST_F(PlaceTest, PlaceEmptyRegionFallsBackToAnywhereWithTheFilter) {
    // Two cities: 1 on continent 1 weak, 2 on continent 2 strong. Continent
    // 1 holds no strong city, so the pick goes anywhere, where only city 2
    // passes; after ten misses it keeps the last city drawn.
    GameState.countryCount = 2;
    zm[1].continent = 1;
    zm[2].continent = 2;
    zm[2].brand = 70;
    int strong = 0;
    for (std::uint32_t tick = 1; tick <= 200; ++tick) {
        // The draw from anywhere depends on the clock as well as the seed, so each round gets its
        // own time.
        FakeTimeSource f(tick * 7919u);
        setTimeSource(&f);
        AreaPick p = Pick(201, static_cast<int>(tick), 0, 0, BrandFilterStrong);
        ASSERT_TRUE(p.city == 1 || p.city == 2) << p.city;
        EXPECT_EQ(p.item, 0);
        if (p.city == 2) ++strong;
        // f dies at the end of this round, so the fixture's clock must be back in place first, or
        // the global pointer would dangle.
        setTimeSource(&fake);
    }
    // With two cities and even draws, ten misses in a row have a chance of 1 in 1024, so about 0.2
    // of the 200 picks should end on city 1. The limit of 195 leaves room for that.
    EXPECT_GE(strong, 195) << "a passing city is found within ten draws nearly always";

    // No city passes anywhere: ten draws, then the last one, never none.
    zm[2].brand = 0;
    for (int code : {201, 171, 200, 208, 0, 250}) {
        AreaPick p = Pick(code, 1, 0, 0, BrandFilterStrong);
        EXPECT_TRUE(p.city == 1 || p.city == 2) << code;
    }
}

TEST_F(PlaceTest, PlaceRegionPickWithATypeReturnsTheCityAndItsFreeItem) {
    // City 9 must count as in use, because it is the target once region 151 has no free item left.
    GameState.countryCount = 9;
    RegionSets[1].code = 151;
    for (int c : {1, 2, 3}) RegionSets[1].cities.set(c);
    Item(3, 7, 1, 2);                // free factory in city 2: the only match
    Item(4, 7, 1, 3, SttReserved);   // not free
    Item(5, 7, 2, 1);                // wrong subtype
    Item(6, 7, 1, 9);                // outside the region
    for (int seed = 0; seed < 20; ++seed) {
        AreaPick p = Pick(151, seed, 7, 1);
        EXPECT_EQ(p.city, 2);
        EXPECT_EQ(p.item, 3);
    }
    // Nothing in the region: anywhere, the free item of city 9 is the one.
    RO[3].stt = SttPlayer;
    AreaPick p = Pick(151, 0, 7, 1);
    EXPECT_EQ(p.city, 9);
    EXPECT_EQ(p.item, 6);
    // No free item of the type anywhere: none.
    RO[6].stt = SttReserved;
    p = Pick(151, 0, 7, 1);
    EXPECT_EQ(p.city, 0);
    EXPECT_EQ(p.item, 0);
    EXPECT_EQ(Pick(0, 0, 7, 3).city, 0);
}

// The scan keeps overwriting its result, so of the free matches 10 and 12 the higher index wins.
// Item 14 is held by the player and does not count; 0 means none was found.
TEST_F(PlaceTest, PlaceFreeItemInCountryTakesTheLastOne) {
    Item(10, 8, 1, 4);
    Item(12, 8, 1, 4);
    Item(14, 8, 1, 4, SttPlayer);
    Item(15, 8, 2, 4);
    Item(16, 8, 1, 5);
    EXPECT_EQ(FF_FreeItemInCountry(4, 8, 1), 12);
    EXPECT_EQ(FF_FreeItemInCountry(4, 8, 2), 15);
    EXPECT_EQ(FF_FreeItemInCountry(4, 8, 3), 0);
    EXPECT_EQ(FF_FreeItemInCountry(6, 8, 1), 0);
}

TEST_F(PlaceTest, PlaceAnywhereItemPickHonoursTheFilterThenDropsIt) {
    GameState.countryCount = 5;
    zm[2].brand = 80;
    Item(20, 6, 2, 1);
    Item(21, 6, 2, 2);
    Item(22, 6, 2, 3);
    for (int seed = 0; seed < 20; ++seed) {
        AreaPick p = Pick(250, seed, 6, 2, BrandFilterStrong);
        EXPECT_EQ(p.city, 2);
        EXPECT_EQ(p.item, 21);
    }
    // No home passes: the scan runs again without the filter.
    zm[2].brand = 10;
    std::set<int> items;
    for (int seed = 0; seed < 60; ++seed) {
        AreaPick p = Pick(0, seed, 6, 2, BrandFilterStrong);
        // When a type is given the item is drawn first and the city follows from its home, so the
        // two must agree.
        ASSERT_EQ(p.city, RO[p.item].zem);
        items.insert(p.item);
    }
    EXPECT_EQ(items, (std::set<int>{20, 21, 22}));
}

TEST_F(PlaceTest, PlaceAnywherePickWithoutATypeGivesACityInUse) {
    RealWorld();
    std::set<int> seen;
    for (int seed = 0; seed < 400; ++seed) {
        AreaPick p = Pick(0, seed);
        ASSERT_GE(p.city, 1);
        ASSERT_LE(p.city, 40);
        EXPECT_EQ(p.item, 0);
        seen.insert(p.city);
    }
    EXPECT_GE(seen.size(), 35u);
    GameState.countryCount = 0;
    EXPECT_EQ(Pick(0, 0).city, 0);
}

TEST_F(PlaceTest, PlaceMoveUniqueItemsEndsWhereNoOtherCityExists) {
    // One city only: every way of moving finds nothing different and stops.
    GameState.countryCount = 1;
    zm[1].continent = 1;
    Item(1, 2, 1, 1, SttFree, UniqueIndividual);
    // A hundred clock values try the different kinds of move. A mover that redrew until the city
    // changed would hang here, since there is no second city.
    for (std::uint32_t tick = 100; tick < 400; tick += 3) {
        FakeTimeSource f(tick);
        setTimeSource(&f);
        FF_MoveUniqueItems();
        ASSERT_EQ(RO[1].zem, 1);
    }
    setTimeSource(&fake);
}

TEST_F(PlaceTest, PlaceMoveUniqueItemsMovesOnlyFreeIndividualsWithAHomeCity) {
    RealWorld();
    Item(1, 2, 1, 5, SttFree, UniqueIndividual);     // may move
    Item(2, 2, 1, 5, SttPlayer, UniqueIndividual);   // held
    Item(3, 2, 1, 5, SttReserved, UniqueIndividual); // reserved
    Item(4, 2, 1, 5, SttFree, UniqueRole);           // a role
    Item(5, 2, 1, 201, SttFree, UniqueIndividual);   // no home city
    Item(6, 2, 1, 0, SttFree, UniqueIndividual);
    int moved = 0;
    for (std::uint32_t tick = 1; tick <= 300; ++tick) {
        FakeTimeSource f(tick * 104729u);
        setTimeSource(&f);
        // Item 1 goes back to city 5 before each call, so the 300 rounds are separate trials and
        // can be counted against one probability.
        RO[1].zem = 5;
        FF_MoveUniqueItems();
        ASSERT_GE(RO[1].zem, 1);
        ASSERT_LE(RO[1].zem, 40);
        if (RO[1].zem != 5) ++moved;
        for (int i = 2; i <= 4; ++i) ASSERT_EQ(RO[i].zem, 5) << i;
        ASSERT_EQ(RO[5].zem, 201);
        ASSERT_EQ(RO[6].zem, 0);
    }
    setTimeSource(&fake);
    // About 62 % move; a move always lands elsewhere.
    EXPECT_GT(moved, 150);
    // At 62 % the expected count is 0.62 x 300 = 186 with a standard deviation of about 8.4, so
    // both limits lie more than four deviations away.
    EXPECT_LT(moved, 230);
}

TEST_F(PlaceTest, PlaceNeighbourPickWithATypeWarnsOutsideAReleaseBuild) {
    RealWorld();
    RecordingUiHost host;
    setUiHost(&host);
    GameSettings.releaseBuild = 1;
    Pick(5, 0, 7, 1);
    EXPECT_TRUE(host.messages.developerLines.empty());
    GameSettings.releaseBuild = 0;
    Pick(5, 0);  // no type: nothing to warn about
    EXPECT_TRUE(host.messages.developerLines.empty());
    AreaPick p = Pick(5, 0, 7, 1);
    ASSERT_EQ(host.messages.developerLines.size(), 1u);
    EXPECT_EQ(host.messages.developerLines[0], "FF_IZBACI_ZEMLJUizOBLASTkont: TIP=7 with city 5");
    EXPECT_NE(p.city, 5) << "still a neighbour";
    EXPECT_EQ(p.item, 0) << "a neighbour pick names no item";
}

TEST_F(PlaceTest, PlaceMoveUniqueItemsReportsOnlyWithTheTransferSwitch) {
    RealWorld();
    for (int i = 1; i <= 30; ++i) Item(i, 2, 1, 1 + i % 40, SttFree, UniqueIndividual);
    RO[1].name = "Arvelle";
    RecordingUiHost host;
    setUiHost(&host);

    GameState.debugTransfers = 0;
    FF_MoveUniqueItems();
    EXPECT_TRUE(host.messages.developerLines.empty()) << "the switch is off";

    GameState.debugTransfers = 1;
    std::uint8_t before[31];
    for (int i = 1; i <= 30; ++i) before[i] = RO[i].zem;
    FF_MoveUniqueItems();
    int moved = 0;
    for (int i = 1; i <= 30; ++i) moved += RO[i].zem != before[i];
    ASSERT_GT(moved, 0);
    ASSERT_EQ(host.messages.developerLines.size(), static_cast<std::size_t>(moved) + 1) << "one line per move, then the totals";
    if (RO[1].zem != before[1]) {
        EXPECT_EQ(host.messages.developerLines[0], "Arvelle: " + zm[before[1]].ime[2].str() + " -> " + zm[RO[1].zem].ime[2].str());
    }
    // The totals by kind of move add up to the moves.
    const std::string& totals = host.messages.developerLines.back();
    ASSERT_EQ(totals.rfind("TRANSFERISANO:\nSUSED40: ", 0), 0u) << totals;
    int neighbour = -1, continent = -1, other = -1;
    ASSERT_EQ(std::sscanf(totals.c_str(), "TRANSFERISANO:\nSUSED40: %d\nKONT30: %d\nDRUGIK30: %d", &neighbour,
                          &continent, &other),
              3)
        << totals;
    EXPECT_EQ(neighbour + continent + other, moved);
}

}  // namespace
