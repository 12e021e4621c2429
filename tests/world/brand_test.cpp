/*
 * Checks brand strength, branded continents, shop sales and the economy totals, together with the
 * code and text helpers tested beside them. The fixture clears the shared world tables and lays
 * out six cities, Own() adds owned records, and the tests set brand values in zm before comparing
 * what the FF_ functions answer. Those functions read the same global tables, so the data has to
 * be in place before the call. The results build on each other: staff add to a shop's points, and
 * brand strength decides how often the money from them is doubled.
 */
#include "world/brand.h"

#include <gtest/gtest.h>

#include <string>

#include "world/owned.h"
#include "world/records.h"
#include "tests/support/test_world.h"

namespace {

// Six cities: 1..3 on continent 3, 4 on continent 7, 5 and 6 on continent 1.
class BrandTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetTestWorld();
        GameState.countryCount = 6;
        // Element 0 is padding, so that the index is the city number.
        const std::uint8_t continents[] = {0, 3, 3, 3, 7, 1, 1};
        for (int c = 1; c <= 6; ++c) zm[c].continent = continents[c];
    }
    // The tables are global and would otherwise carry this test's cities and records into later
    // tests of the program.
    void TearDown() override { ResetTestWorld(); }

    // An owned record of a type in a city with one strength word set.
    int Own(int type, int country, int kind, int strength) {
        // Records fill MoPR from index 1, and the returned index is what FF_ShopSales and
        // FF_ObjectStaff take. IDX must not be 0, because such a record is free and counts for
        // nothing; 100 + last_ keeps clear of that. Country 0 puts the record in the jet.
        OwnedObject& o = MoPR[++last_];
        o.IDX = static_cast<std::uint16_t>(100 + last_);
        o.TIP = static_cast<std::uint8_t>(type);
        o.PODTIP = 1;
        o.country = static_cast<std::uint8_t>(country);
        o.strength[kind] = static_cast<std::uint16_t>(strength);
        return last_;
    }
    // Cities 1 to 3 are the whole of continent 3, so without owned records there these three
    // values alone decide whether it is branded.
    static void Brands(int b1, int b2, int b3) {
        zm[1].brand = static_cast<std::int8_t>(b1);
        zm[2].brand = static_cast<std::int8_t>(b2);
        zm[3].brand = static_cast<std::int8_t>(b3);
    }
    // Googletest builds a new fixture object for each test, so numbering restarts by itself,
    // except where one test resets the world midway.
    int last_ = 0;
};

TEST_F(BrandTest, BrandStrengthOfPeopleAndObjects) {
    zm[1].brand = 30;
    Own(TipBrandPeople, 1, 4, 10);
    Own(TipBrandPeople, 1, 4, 5);
    // Not counted: brand people elsewhere or in the jet, business people.
    Own(TipBrandPeople, 2, 4, 40);
    Own(TipBrandPeople, 0, 4, 40);
    Own(TipBusinessPeople, 1, 4, 40);
    EXPECT_EQ(FF_BrandStrength(1), 45);

    Own(TipBrandObject, 1, 4, 8);
    Own(TipBrandObject, 1, 4, 4);
    // With brand objects in the city the people's 15 points count twice, and the objects add 8 +
    // 4: 30 + 30 + 12 = 72.
    EXPECT_EQ(FF_BrandStrength(1), 30 + 2 * 15 + 12);

    zm[2].brand = 90;
    // Record 3 is the third Own() call above, the brand people in city 2. 90 + 20 = 110 is cut to
    // the ceiling of 100.
    MoPR[3].strength[4] = 20;
    EXPECT_EQ(FF_BrandStrength(2), 100);

    // A free record (IDX 0) counts for nothing.
    MoPR[3].IDX = 0;
    EXPECT_EQ(FF_BrandStrength(2), 90);
    EXPECT_EQ(FF_BrandStrength(151), 0) << "no such city";
}

struct ContinentCase {
    int b1, b2, b3;
    bool branded;
};

// The arguments are city and continent. Each city has to reach 60 and the average does not matter:
// 0, 100, 100 fails although its mean is above 66.
TEST_F(BrandTest, BrandContinentAtSixty) {
    const ContinentCase cases[] = {
        {60, 75, 59, false},
        {60, 75, 60, true},
        {100, 100, 100, true},
        {0, 100, 100, false},
    };
    for (const auto& c : cases) {
        Brands(c.b1, c.b2, c.b3);
        EXPECT_EQ(FF_ContinentBranded(0, 3), c.branded) << c.b1 << "," << c.b2 << "," << c.b3;
        EXPECT_EQ(FF_ContinentBranded(2, 0), c.branded) << "continent 0: the city's own";
    }
    // Staff lift a city over the line.
    Brands(60, 75, 50);
    // What counts is the strength, not the written brand alone: 50 + 10 = 60 in city 3.
    Own(TipBrandPeople, 3, 4, 10);
    EXPECT_TRUE(FF_ContinentBranded(1, 0));
    // A continent without a city counts as branded.
    EXPECT_TRUE(FF_ContinentBranded(0, 5));
}

// Each digit of a code names a continent, and all those named must be branded; 17 and 71 ask for
// the same pair.
TEST_F(BrandTest, BrandContinentCodes) {
    Brands(60, 60, 10);  // continent 3 not branded
    zm[4].brand = 60;    // Russia branded
    zm[5].brand = 70;
    zm[6].brand = 70;    // Europe branded
    // 100 splits into three zeros, as the digits table below shows, so it names no continent and
    // the answer is false.
    EXPECT_FALSE(FF_ContinentsBranded(100));
    EXPECT_TRUE(FF_ContinentsBranded(7)) << "Russia alone";
    EXPECT_TRUE(FF_ContinentsBranded(17));
    EXPECT_TRUE(FF_ContinentsBranded(71));
    EXPECT_FALSE(FF_ContinentsBranded(37));
    EXPECT_FALSE(FF_ContinentsBranded(137));
    EXPECT_TRUE(FF_ContinentsBranded(157)) << "continent 5 has no city";
    // Raising city 3 from 10 to 60 completes continent 3, which turns the answers for 37 and 137
    // from false to true.
    zm[3].brand = 60;
    EXPECT_TRUE(FF_ContinentsBranded(37));
    EXPECT_TRUE(FF_ContinentsBranded(137));
    EXPECT_TRUE(FF_ContinentsBranded(3));
    zm[4].brand = 59;
    EXPECT_FALSE(FF_ContinentsBranded(7));
}

// Digits are packed to the left: 25 gives 2, 5, 0. A zero in the middle stays, as 101 gives 1, 0,
// 1, but 100 is a case of its own.
TEST_F(BrandTest, BrandSplitDigitsTable) {
    struct Case {
        int code, d1, d2, d3;
    } cases[] = {
        {0, 0, 0, 0}, {7, 7, 0, 0}, {25, 2, 5, 0}, {99, 9, 9, 0}, {100, 0, 0, 0}, {101, 1, 0, 1}, {145, 1, 4, 5},
    };
    for (const auto& c : cases) {
        // Starting at 9 exposes an output that is never written, which a start at 0 would hide.
        std::uint16_t a = 9, b = 9, d = 9;
        FF_SplitDigits(static_cast<std::uint16_t>(c.code), a, b, d);
        EXPECT_EQ(a, c.d1) << c.code;
        EXPECT_EQ(b, c.d2) << c.code;
        EXPECT_EQ(d, c.d3) << c.code;
    }
}

TEST_F(BrandTest, BrandShopSalesWithBrandingAndStrongCity) {
    const int shop = Own(TipShop, 5, 5, 10);
    Own(TipBusinessPeople, 5, 5, 12);
    Own(TipBusinessPeople, 5, 5, 15);
    Own(TipBusinessPeople, 6, 5, 99);  // another city
    Own(TipBrandPeople, 5, 5, 99);     // not business staff
    std::int32_t value = 0, points = 0;
    FF_ShopSales(shop, value, points);
    // The shop's own 10 plus the business staff of its city, 12 + 15. Each point brings 100.
    EXPECT_EQ(points, 37);
    EXPECT_EQ(value, 3700);

    // City 6 has to be raised too, because it shares continent 1 with the shop's city.
    zm[5].brand = 60;
    zm[6].brand = 60;
    FF_ShopSales(shop, value, points);
    EXPECT_EQ(value, 7400) << "branded continent";

    // This doubling depends on the shop's own city and comes on top of the first: 3700 x 2 x 2.
    // Branding changes the money, not the points.
    zm[5].brand = 85;
    FF_ShopSales(shop, value, points);
    EXPECT_EQ(points, 37);
    EXPECT_EQ(value, 14800) << "and a city of brand strength 85";
}

TEST_F(BrandTest, BrandObjectStaffCountsAllButListsTen) {
    const int shop = Own(TipShop, 5, 5, 10);
    for (int i = 1; i <= 12; ++i) Own(TipBusinessPeople, 5, 5, 40 + i);
    // Both members are byte arrays, so the guard lies directly behind the list and a write to
    // entry 11 or 12 would change it. Staff start at entry 1, hence the + 1.
    struct {
        std::uint8_t list[ObjectStaffEntries + 1];
        std::uint8_t guard[8];
    } out{};
    for (auto& g : out.guard) g = 0xEE;
    std::int32_t sum = 0;
    FF_ObjectStaff(5, shop, sum, out.list);
    EXPECT_EQ(sum, 12 * 40 + 78);  // 41 + .. + 52
    for (int i = 1; i <= ObjectStaffEntries; ++i) EXPECT_EQ(out.list[i], 40 + i) << i;
    for (auto g : out.guard) EXPECT_EQ(g, 0xEE) << "nothing written past entry 10";

    std::int32_t value = 0, points = 0;
    FF_ShopSales(shop, value, points);
    EXPECT_EQ(points, sum + 10) << "full sum, far above 255";

    // A brand object's staff are the brand people.
    const int agency = Own(TipBrandObject, 5, 4, 15);
    Own(TipBrandPeople, 5, 4, 7);
    // The list and sum are passed in again with old contents. Entry 2 goes from 42 to 0, so the
    // function clears both before filling them.
    FF_ObjectStaff(5, agency, sum, out.list);
    EXPECT_EQ(sum, 7);
    EXPECT_EQ(out.list[1], 7);
    EXPECT_EQ(out.list[2], 0);
}

// Staff are not divided among shops: each adds the full 27, so 10 + 27 = 37 and 40 + 27 = 67.
TEST_F(BrandTest, BrandTwoShopsInOneCityShareTheStaff) {
    Own(TipShop, 5, 5, 10);
    Own(TipShop, 5, 5, 40);
    Own(TipBusinessPeople, 5, 5, 12);
    Own(TipBusinessPeople, 5, 5, 15);
    std::int32_t production = -1, sales = -1, coverage = -1, profit = -1;
    FF_EconomyTotals(production, sales, coverage, profit);
    EXPECT_EQ(production, 0);
    EXPECT_EQ(sales, 37 + 67);
    EXPECT_EQ(coverage, 0);
    EXPECT_EQ(profit, 10400);
}

// Coverage is production as a percentage of sales, held at 100. Exact halves go to the even
// number: 12.5 gives 12, 37.5 gives 38 and 62.5 gives 62.
TEST_F(BrandTest, BrandCoverageTable) {
    struct Case {
        int factory, shop, coverage;
    } cases[] = {
        {30, 40, 75}, {90, 40, 100}, {1, 8, 12}, {3, 8, 38}, {5, 8, 62}, {0, 40, 0}, {40, 40, 100},
    };
    for (const auto& c : cases) {
        ResetTestWorld();
        SetUp();
        // SetUp() does not touch the record counter, so it goes back by hand for the new records
        // to start at 1.
        last_ = 0;
        Own(TipFactory, 6, 5, c.factory);
        Own(TipShop, 5, 5, c.shop);
        std::int32_t production = 0, sales = 0, coverage = 0, profit = 0;
        FF_EconomyTotals(production, sales, coverage, profit);
        EXPECT_EQ(production, c.factory);
        EXPECT_EQ(sales, c.shop);
        EXPECT_EQ(coverage, c.coverage) << c.factory << " against " << c.shop;
    }
    // No shop at all.
    ResetTestWorld();
    SetUp();
    last_ = 0;
    Own(TipFactory, 6, 5, 30);
    // Without sales there is nothing to divide by, and the answer is 0. Starting at -1 shows that
    // it is really written.
    std::int32_t production = 0, sales = 0, coverage = -1, profit = -1;
    FF_EconomyTotals(production, sales, coverage, profit);
    EXPECT_EQ(production, 30);
    EXPECT_EQ(coverage, 0);
    EXPECT_EQ(profit, 0);
}

TEST_F(BrandTest, BrandEconomyTotalsOfASmallWorld) {
    // Europe (cities 5 and 6) is branded; city 5 is strong.
    zm[5].brand = 85;
    zm[6].brand = 60;
    Own(TipShop, 5, 5, 10);            // 10 + 27 = 37 points, 3700 x 2 x 2
    Own(TipShop, 6, 5, 40);            // 40 points, 4000 x 2
    Own(TipBusinessPeople, 5, 5, 12);
    Own(TipBusinessPeople, 5, 5, 15);
    Own(TipFactory, 6, 5, 31);         // no staff in city 6
    // City 5's staff count for its shop and its factory alike: the same 27 are in the 77 sold and
    // the 58 made.
    Own(TipFactory, 5, 5, 0);          // the staff of city 5: 27
    Own(TipBusinessPeople, 0, 5, 50);  // in the jet: staff of no city
    std::int32_t production = 0, sales = 0, coverage = 0, profit = 0;
    FF_EconomyTotals(production, sales, coverage, profit);
    EXPECT_EQ(production, 31 + 27);
    EXPECT_EQ(sales, 77);
    EXPECT_EQ(coverage, 75);  // 5800 / 77 = 75.32
    EXPECT_EQ(profit, 14800 + 8000);
}

// The five levels are 20 wide and the three bands change at 34 and 67. Values above 100 stay in
// the top class.
TEST_F(BrandTest, BrandPercentBands) {
    struct Case {
        int percent, level5, band3;
    } cases[] = {
        {0, 1, 1},  {19, 1, 1},  {20, 2, 1},  {33, 2, 1},  {34, 2, 2},  {39, 2, 2},
        {40, 3, 2}, {59, 3, 2},  {60, 4, 2},  {66, 4, 2},  {67, 4, 3},  {79, 4, 3},
        {80, 5, 3}, {100, 5, 3}, {500, 5, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FF_100u5(static_cast<std::uint16_t>(c.percent)), c.level5) << c.percent;
        EXPECT_EQ(FF_PercentBand3(static_cast<std::uint16_t>(c.percent)), c.band3) << c.percent;
    }
}

TEST_F(BrandTest, BrandStrengthKindOfTypes) {
    // Indexed by type, with entry 0 unused. Type 6 shares word 4 with type 4, and types 7 and 8
    // share word 5 with type 5.
    const int kinds[10] = {0, 1, 2, 3, 4, 5, 4, 5, 5, 9};
    for (int t = 1; t <= 9; ++t) {
        EXPECT_EQ(FF_StrengthKind(static_cast<std::uint8_t>(t)), kinds[t]) << t;
        EXPECT_EQ(FF_StrengthKindW(static_cast<std::uint8_t>(t)), kinds[t]) << t;
    }
    OwnedObject o;
    o.TIP = 0x55;
    o.strength[6] = 3;
    EXPECT_EQ(OwnedStrength(o, 6), 3);
    // Type 9 maps to kind 9 in the table above, so this kind can be asked for and has to give 0.
    EXPECT_EQ(OwnedStrength(o, 9), 0) << "there is no ninth strength word";
    EXPECT_EQ(OwnedStrength(o, 0), 0);
}

// The two functions read codes differently. The list text takes each digit as a continent; the
// place text uses 0 for the world, 200 + n for one continent and two different digits for a pair,
// so a bare 5 names nothing there.
TEST_F(BrandTest, BrandContinentTexts) {
    struct Case {
        int code;
        const char* text;
    } lists[] = {
        {1, "Europe"}, {7, "Russia"}, {25, "N.America & Asia"}, {145, "Europe, Middle East & Asia"}, {0, ""},
        {9, ""},
    };
    for (const auto& c : lists) {
        PStr<65> t;
        FF_ContinentListText(static_cast<std::uint16_t>(c.code), t);
        EXPECT_EQ(t.str(), c.text) << c.code;
    }
    struct PlaceCase {
        int code;
        const char* text;
    } places[] = {
        {0, "Whole World"}, {203, "S.America"}, {201, "Europe"}, {207, "Russia"}, {57, "Asia/Russia"},
        {15, "Europe/Asia"}, {12, "Europe/N.America"},
        // Not a continent name or pair: the caller's text stays.
        {5, "kept"}, {11, "kept"}, {78, "kept"}, {150, "kept"}, {208, "kept"}, {255, "kept"},
    };
    for (const auto& c : places) {
        PStr<30> t("kept");
        FF_PlaceText(static_cast<std::uint8_t>(c.code), t);
        EXPECT_EQ(t.str(), c.text) << c.code;
    }
}

// The value's range picks the action: 10005 answers 22, 20007 answers 21 and 30001 answers 41.
// City and action must both match.
TEST_F(BrandTest, BrandCampaignDoneLooksUpWonActions) {
    AchievementLog[1] = {10005, 3};  // Fashion Oscar won in city 3
    AchievementLog[2] = {20007, 4};  // fashion show in city 4
    AchievementLog[3] = {30001, 5};  // marketing campaign in city 5
    AchievementLog[4] = {1, 6};      // an enemy unit neutralised: no action
    AchievementLog[5] = {10000, 6};  // below the Oscar range
    AchievementLog[6] = {20001, 2};  // beyond the count
    // Entry 0 holds the number of entries in use, so 5 leaves entry 6 out.
    AchievementLog[0].value = 5;
    struct Case {
        int city, action;
        bool done;
    } cases[] = {
        {3, 22, true},  {3, 21, false}, {3, 41, false}, {2, 22, false}, {4, 21, true},
        {4, 22, false}, {5, 41, true},  {6, 22, false}, {6, 21, false}, {2, 21, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FF_CampaignDone(static_cast<std::uint8_t>(c.city), static_cast<std::uint8_t>(c.action)), c.done)
            << "city " << c.city << " action " << c.action;
    AchievementLog[0].value = 60000;  // a damaged count reads no further than the log
    // The larger count takes in entry 6, so city 2 turns from false to true.
    EXPECT_TRUE(FF_CampaignDone(2, 21));
}

}  // namespace
