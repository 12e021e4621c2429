// The world map's rules without a screen: the edge arrows and their hit
// test, the city pick of a click and the hover test, the icon-row hit test,
// and what the markers take from a city.
#include "world/world_map.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/recording_hosts.h"
#include "tests/support/test_world.h"
#include "world/levels.h"
#include "world/records.h"
#include "world/startup.h"
#include "world/uihost.h"
#include "world/world_tables.h"

namespace {

// Runs the map rules on the real city points and arrow table, so the coordinates in the cases are
// those the startup code fills in. Tests that need other geometry overwrite single cities, and
// both SetUp and TearDown restore the globals.
class WorldMapRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetTestWorld();
        DATA_FillAreas(0);
        MAP_InitContinentArrows();
        // The icon rows are global and cleared on their own here, so a row built by one test
        // cannot answer a hit in the next.
        for (IconRow& r : IconRows) r = IconRow{};
    }
    void TearDown() override {
        setUiHost(nullptr);
        ResetTestWorld();
        for (IconRow& r : IconRows) r = IconRow{};
    }

    // Writes the catalogue row and the owned record directly, with the same type in both. Seats
    // and the city's object slots are not touched, so a test that needs a slot fills it itself.
    static void own(int record, int item, int tip, int podtip, int city) {
        RO[item].IDX = static_cast<std::uint16_t>(item);
        RO[item].TIP = static_cast<std::uint8_t>(tip);
        RO[item].PODTIP = static_cast<std::uint8_t>(podtip);
        MoPR[record].IDX = static_cast<std::uint16_t>(item);
        MoPR[record].TIP = static_cast<std::uint8_t>(tip);
        MoPR[record].PODTIP = static_cast<std::uint8_t>(podtip);
        MoPR[record].country = static_cast<std::uint8_t>(city);
    }
};

TEST_F(WorldMapRulesTest, TheArrowsOfEveryContinentComeFromTheTableAndNothingElse) {
    // An x of 0 marks an unused entry. The loops start at 0 on purpose: continent 0 and arrow 0
    // must stay empty, and a stray entry there would push the count above 30.
    int filled = 0;
    for (int c = 0; c <= MapContinentCount; ++c)
        for (int k = 0; k <= ArrowsPerContinent; ++k)
            if (ContinentArrows[c][k].x != 0) ++filled;
    EXPECT_EQ(filled, 30);
    // Five arrows only on continents 5 and 6.
    for (int c = 1; c <= MapContinentCount; ++c)
        EXPECT_EQ(ContinentArrows[c][5].x != 0, c == 5 || c == 6) << "continent " << c;
    EXPECT_EQ(ContinentArrows[1][1].x, 12);
    EXPECT_EQ(ContinentArrows[1][1].y, 353);
    EXPECT_EQ(ContinentArrows[1][1].arrowImage, ArrowLeft);
    EXPECT_EQ(ContinentArrows[1][1].targetContinent, 2);
    EXPECT_EQ(ContinentArrows[7][2].arrowImage, ArrowDown);
    EXPECT_EQ(ContinentArrows[7][2].targetContinent, 5);
    // Every arrow leads to another continent, and each centre hits its own arrow.
    for (const ContinentArrowEntry& e : ContinentArrowTable) {
        EXPECT_NE(e.target, e.continent);
        // A second arrow of the same continent within 15 pixels in both axes could answer in its
        // place, so this also guards the spacing of the table.
        EXPECT_EQ(MAP_HitContinentArrow(e.continent, e.x, e.y), e.arrow) << int(e.continent) << "/" << int(e.arrow);
    }
}

TEST_F(WorldMapRulesTest, AnArrowTakesPointsUpToFifteenPixelsOffInEachAxis) {
    struct Case {
        const char* name;
        std::uint8_t continent;
        int x, y;
        int arrow;
    };
    // The two axes are measured separately, so the target is a square: the corner at 15/15 lies
    // about 21 pixels from the centre and still hits. The continent decides which arrows are
    // tried, so 12,353 hits on continent 1 and gives 0, no arrow, on continent 2.
    const Case cases[] = {
        {"15 right", 1, 12 + 15, 353, 1},         {"16 right", 1, 12 + 16, 353, 0},
        {"15 up", 1, 12, 353 - 15, 1},            {"16 down", 1, 12, 353 + 16, 0},
        {"corner 15/15", 3, 427 - 15, 12 + 15, 2}, {"corner 15/16", 3, 427 - 15, 12 + 16, 0},
        {"fifth arrow", 5, 300, 12, 5},           {"another continent's arrow", 2, 12, 353, 0},
        {"continent 0", 0, 12, 353, 0},           {"the sea", 1, 300, 300, 0},
    };
    for (const Case& k : cases) EXPECT_EQ(MAP_HitContinentArrow(k.continent, k.x, k.y), k.arrow) << k.name;
}

TEST_F(WorldMapRulesTest, AClickPicksTheNearestCityWithinTwentyPixelsInBothAxes) {
    struct Case {
        const char* name;
        std::uint8_t view;
        int x, y;
        std::uint8_t city;
    };
    // The world view uses the world points; a continent view uses the area and label points of its
    // own cities. Rome shows why both count: its area point is 331,429, so a click at 396,444 is
    // 65 pixels off it and reaches the city only through the label at 376,444.
    const Case cases[] = {
        {"Paris, 20 off in both axes", MapViewWorld, 282 + 20, 198 + 20, 2},
        {"Paris, 21 off", MapViewWorld, 282 + 21, 198, 0},
        {"London in Europe, under the America label", 1, 134, 239, 6},
        {"London's world point in Europe's view", 1, 258, 162, 0},
        {"Rome by its label point, 20 off", 1, 376 + 20, 444, 4},
        {"Rome's label point, 21 off", 1, 376 + 21, 444, 0},
        {"Singapore by its label point", 5, 332, 399 - 20, 26},
        {"a city of another continent", 2, 134, 239, 0},
    };
    for (const Case& k : cases) EXPECT_EQ(MAP_PickCity(k.view, k.x, k.y), k.city) << k.name;
}

TEST_F(WorldMapRulesTest, AtEqualDistanceTheLaterCityIsPicked) {
    zm[1].worldPoint = {100, 100};
    zm[2].worldPoint = {110, 100};
    // Both cities are 5 pixels away, so a later city must replace an earlier one at equal
    // distance. One pixel to the left it is 4 against 6 and city 1 wins.
    EXPECT_EQ(MAP_PickCity(MapViewWorld, 105, 100), 2);
    EXPECT_EQ(MAP_PickCity(MapViewWorld, 104, 100), 1);
    // A label point makes a candidate, but the distance is measured to the
    // city's own point: the nearer own point wins.
    zm[1].continent = zm[2].continent = 1;
    zm[1].areaPoint = {100, 100};
    zm[1].labelPoint = {200, 100};
    zm[2].areaPoint = {180, 100};
    // Keeps city 2's label far from the click, so that it can be reached only through its area
    // point.
    zm[2].labelPoint = {0, 0};
    // City 1 qualifies through its label, 1 pixel off, but its own point is 99 away. City 2's own
    // point is 19 away, so it wins.
    EXPECT_EQ(MAP_PickCity(1, 199, 100), 2);
    zm[2].areaPoint = {300, 300};
    // City 2 is now out of reach. City 1 is the only candidate left and is picked in spite of its
    // 99 pixels.
    EXPECT_EQ(MAP_PickCity(1, 199, 100), 1);
}

TEST_F(WorldMapRulesTest, HoverTakesStrictBoundsWithWideRadiiForTheIslandCities) {
    struct Case {
        const char* name;
        std::uint8_t view;
        int x, y;
        std::uint8_t city;
    };
    // The bounds are exclusive, unlike those of a click: a radius of 5 takes 4 pixels and not 5.
    // In the world view cities 26, 29 and 39 have a radius of 20, and the continent view uses 20
    // around both the area and the label point. The Rome cases are placed so that only one of its
    // two points is in range.
    const Case cases[] = {
        {"Paris at 4 px", MapViewWorld, 282 + 4, 198 - 4, 2},
        {"Paris at 5 px", MapViewWorld, 282 + 5, 198, 0},
        {"Singapore (26) at 19 px", MapViewWorld, 544 - 19, 335 + 19, 26},
        {"Singapore at 20 px", MapViewWorld, 544 - 20, 335, 0},
        {"Beijing (29) at 19 px", MapViewWorld, 520, 235 + 19, 29},
        {"Siberia (39) at 19 px", MapViewWorld, 545 + 19, 160, 39},
        {"Rome's area point at 19 px in Europe", 1, 331 + 19, 429, 4},
        {"Rome's label point at 19 px", 1, 376, 444 - 19, 4},
        {"Rome's label point at 20 px", 1, 376 + 20, 444, 0},
        {"the sea", MapViewWorld, 200, 500, 0},
    };
    for (const Case& k : cases) EXPECT_EQ(MAP_HoverCity(k.view, k.x, k.y), k.city) << k.name;
}

TEST_F(WorldMapRulesTest, TheIconRowHitTest) {
    // A reference into the global table, so the later change of jet.count reaches the hit test.
    // Cells count from 1 in owned, and 0 there means an empty cell.
    IconRow& jet = IconRows[1];
    jet.x = 8;
    jet.y = 561;
    jet.cellWidth = 28;
    jet.cellHeight = 27;
    jet.horizontal = 1;
    jet.count = 3;
    jet.owned[1] = 10;
    jet.owned[2] = 0;  // an empty seat
    jet.owned[3] = 12;
    IconRow& objects = IconRows[3];
    objects.x = 612;
    objects.y = 131;
    objects.cellWidth = 184;
    objects.cellHeight = 55;
    objects.horizontal = 0;
    objects.count = 2;
    objects.owned[1] = 40;
    objects.owned[2] = 41;

    struct Case {
        const char* name;
        int x, y;
        int row, owned;
    };
    // Along the row the end is exclusive, across it inclusive. The jet row covers x 8 to 91 (8 +
    // 28 x 3 - 1) and y 561 to 588 (561 + 27). The vertical row covers y 131 to 240 (131 + 55 x 2
    // - 1) and x 612 to 796. Keeping the end exclusive along the row stops a point there from
    // giving a cell number beyond count.
    const Case cases[] = {
        {"first cell's corner", 8, 561, 1, 10},
        {"last pixel column inside", 8 + 28 * 3 - 1, 561, 1, 12},
        {"the column after the last cell", 8 + 28 * 3, 561, 0, 0},
        {"bottom line still in", 8, 561 + 27, 1, 10},
        {"below the bottom line", 8, 561 + 28, 0, 0},
        {"left of the row", 7, 570, 0, 0},
        {"an empty seat", 8 + 28 + 5, 570, 0, 0},
        {"vertical row, first box", 612, 131, 3, 40},
        {"vertical row, right edge still in", 612 + 184, 140, 3, 40},
        {"vertical row, second box", 700, 131 + 55, 3, 41},
        {"vertical row, last line in", 700, 131 + 109, 3, 41},
        {"vertical row, below the boxes", 700, 131 + 110, 0, 0},
    };
    for (const Case& k : cases) {
        // Starts at 99 so that a miss is seen to write 0 into both outputs instead of leaving them
        // as they were.
        std::uint8_t row = 99;
        std::uint16_t owned = 99;
        EXPECT_EQ(FF_HitIconRow(k.x, k.y, row, owned), k.row != 0) << k.name;
        EXPECT_EQ(std::make_pair(int(row), int(owned)), std::make_pair(k.row, k.owned)) << k.name;
    }

    // A row with no cells is skipped, whatever its zone says.
    jet.count = 0;
    std::uint8_t row = 0;
    std::uint16_t owned = 0;
    EXPECT_FALSE(FF_HitIconRow(8, 561, row, owned));
    // Rows are tried in order: an empty cell of one lets a later row answer.
    IconRows[2] = objects;
    // Row 2 is a copy lying exactly over row 3, but its first cell is empty. The search must go on
    // after that cell and find row 3.
    IconRows[2].owned[1] = 0;
    EXPECT_TRUE(FF_HitIconRow(612, 131, row, owned));
    EXPECT_EQ(row, 3);
}

TEST_F(WorldMapRulesTest, MarkersShowOnlyCompanyObjectsInTheirSlotsAndStaffInRecordOrder) {
    own(5, 245, TipShop, 2, 3);
    own(6, 60, TipBusinessPeople, 2, 3);     // a person a loaded save put into a slot
    own(8, 250, TipFactory, 1, 3);
    // The slots are deliberately out of record order, with a person in the first. The result
    // follows the slots, skips the person and closes the gap, giving 5 and then 8 from index 0.
    zm[3].objectSlots[1] = 6;
    zm[3].objectSlots[2] = 5;
    zm[3].objectSlots[3] = 8;
    CityObjects objects = MAP_CityObjects(3);
    ASSERT_EQ(objects.count, 2);
    EXPECT_EQ(objects.owned[0], 5);
    EXPECT_EQ(objects.owned[1], 8);
    // A slot of a sold object (IDX 0) and one beyond the records show nothing.
    MoPR[5].IDX = 0;
    // Slot 3 no longer points to the factory, slot 2 points to a sold shop and slot 1 to a person,
    // so nothing is left to show.
    zm[3].objectSlots[3] = 240;
    objects = MAP_CityObjects(3);
    EXPECT_EQ(objects.count, 0);

    // Brand people and fashion take turns in records 20 to 27, and both types count as staff. With
    // record 6 the city has nine people, more than the list takes, so the highest records are left
    // out. The factory in record 8 is in the city too but is not staff.
    for (int i = 0; i < 8; ++i) own(20 + i, 60 + i, i % 2 ? TipFashion : TipBrandPeople, 1, 3);
    const CityUnits units = MAP_CityUnits(3);
    ASSERT_EQ(units.count, MaxEmployeesPerCity);
    EXPECT_EQ(units.owned[0], 6);   // the person in the slot is staff all the same
    EXPECT_EQ(units.owned[1], 20);
    EXPECT_EQ(units.owned[5], 24);
}

TEST_F(WorldMapRulesTest, ObjectIconsFollowTypeAndSubtype) {
    own(1, 300, TipBrandObject, 2, 1);
    own(2, 301, TipShop, 1, 1);
    own(3, 302, TipFactory, 3, 1);
    own(4, 303, TipFashion, 1, 1);
    // The expected numbers fit blocks of three icons per type, counted from 0: brand objects from
    // 0, shops from 3, factories from 6. A factory of subtype 3 gives 6 + 2 = 8.
    EXPECT_EQ(MAP_ObjectIconIndex(1), 1);
    EXPECT_EQ(MAP_ObjectIconIndex(2), 3);
    EXPECT_EQ(MAP_ObjectIconIndex(3), 8);
    // A type that is not a company object has no icon and gives -1, and so does record 0.
    EXPECT_EQ(MAP_ObjectIconIndex(4), -1);
    EXPECT_EQ(MAP_ObjectIconIndex(0), -1);
}

}  // namespace
