/*
 * Checks how brand strengths and economy levels become words, colours and the five-step legend on
 * the map. A strength is turned into a level from 1 to 5, and the level picks its row in the brand
 * or the economy table of GameSettings. mapMode chooses the scale and mapView the legend's place.
 * The fixture blanks and refills the shared tables before each of its tests, so a test only sets
 * the modes or values it needs.
 */
#include "world/levels.h"

#include <gtest/gtest.h>

#include <string>

#include "world/records.h"
#include "world/world_tables.h"

namespace {

constexpr std::uint32_t White = RGB(255, 255, 255);
constexpr std::uint32_t Black = RGB(0, 0, 0);
constexpr std::uint32_t Yellow = RGB(255, 255, 0);

class LevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clear();
        DATA_InitStatusWords();
        // Clear blanks zm, so the cities have to be filled in after it.
        DATA_FillAreas(0);
        // Clear does not touch GameSettings, and the font test leaves the scale at 0.5, so it is
        // set anew for every test.
        GameSettings.fontScale = 1.0;
    }
    void TearDown() override { Clear(); }
    static void Clear() {
        for (auto& o : MoPR) o = BlankOwnedObject();
        for (auto& c : zm) c = Country{};
        GameState = GameStateRecord{};
    }
};

struct BandCase {
    int strength;
    int level;
    const char* name;
    std::uint32_t colour;
    std::uint32_t textColour;
};

// The band edges and the brand words and colours of each band.
const BandCase kBands[] = {
    {0, 1, "none", RGB(236, 37, 15), Black},
    {19, 1, "none", RGB(236, 37, 15), Black},
    {20, 2, "poor", RGB(255, 95, 17), Black},
    {39, 2, "poor", RGB(255, 95, 17), Black},
    {40, 3, "neutral", RGB(240, 224, 23), Black},
    {59, 3, "neutral", RGB(240, 224, 23), Black},
    {60, 4, "good", RGB(0, 223, 0), Black},
    {79, 4, "good", RGB(0, 223, 0), Black},
    {80, 5, "the best", RGB(0, 170, 0), Yellow},
    {100, 5, "the best", RGB(0, 170, 0), Yellow},
};

TEST_F(LevelTest, BrandBandsWordsAndColours) {
    // Bands are 20 wide, so 19 is still level 1 and 20 is level 2. 100 would open a sixth band by
    // that rule and stays in level 5.
    for (const BandCase& c : kBands) {
        SCOPED_TRACE("strength " + std::to_string(c.strength));
        const std::uint8_t level = FF_BrandLevel(static_cast<std::uint16_t>(c.strength));
        EXPECT_EQ(level, c.level);
        EXPECT_EQ(FF_LevelName(static_cast<std::int8_t>(level), true), c.name);
        EXPECT_EQ(FF_StatusOf(level, true).colour, c.colour);
        EXPECT_EQ(FF_StatusOf(level, true).textColour, c.textColour);
    }
}

TEST_F(LevelTest, EconomyWords) {
    // The empty entry 0 lines the tables up with levels that count from 1.
    const char* words[] = {"", "very poor", "poor", "average", "good", "rich"};
    const std::uint32_t colours[] = {0, RGB(65, 65, 65), RGB(105, 105, 105), RGB(147, 147, 147),
                                     RGB(188, 188, 188), RGB(224, 224, 224)};
    for (int level = 1; level <= 5; ++level) {
        EXPECT_EQ(FF_LevelName(static_cast<std::int8_t>(level), false), words[level]) << level;
        EXPECT_EQ(FF_StatusOf(level, false).colour, colours[level]) << level;
    }
}

TEST_F(LevelTest, LevelOutsideOneToFiveHasNoName) {
    // 127 and -128 are the ends of the 8-bit type FF_LevelName takes; both must give the empty
    // result instead of reading beyond the five levels.
    for (int level : {0, 6, -1, 127, -128}) {
        EXPECT_EQ(FF_LevelName(static_cast<std::int8_t>(level), true), "") << level;
        EXPECT_EQ(FF_LevelName(static_cast<std::int8_t>(level), false), "") << level;
        EXPECT_EQ(FF_StatusOf(level, true).colour, 0u) << level;
    }
}

TEST_F(LevelTest, CityColourFollowsTheMapMode) {
    // Berlin (3) has economy level 5; its base brand 45 is band 3.
    zm[3].brand = 45;
    // Both scales are read from the same city, so brand level 3 and economy level 5 cannot be
    // mistaken for each other.
    GameState.mapMode = MapModeBrand;
    EXPECT_EQ(FF_CityMapLevel(3), 3);
    EXPECT_EQ(FF_CityMapColour(3), RGB(240, 224, 23));
    GameState.mapMode = MapModeEconomy;
    EXPECT_EQ(FF_CityMapLevel(3), 5);
    EXPECT_EQ(FF_CityMapColour(3), RGB(224, 224, 224));
    // Any mode other than 1 is the economy scale.
    GameState.mapMode = 0;
    EXPECT_EQ(FF_CityMapLevel(3), 5);
}

TEST(LevelLegendPlace, ByMapView) {
    struct Case {
        int view, x, y;
    };
    const Case cases[] = {
        {1, 10, 20},   {2, 20, 455}, {3, 480, 455}, {4, 450, 450}, {5, 20, 455},
        {6, 20, 455},  {7, 480, 455}, {10, 510, 450},
        // Views that name no map take the world's place.
        {0, 510, 450}, {8, 510, 450}, {11, 510, 450},
    };
    for (const Case& c : cases) {
        const LegendPlace p = FF_LegendPlace(static_cast<std::uint8_t>(c.view));
        EXPECT_EQ(p.x, c.x) << "view " << c.view;
        EXPECT_EQ(p.y, c.y) << "view " << c.view;
    }
}

// The Russia legend must stay clear of the five cities' labels, flags and
// markers, which reach about 40 pixels either side of their points and 60
// below.
TEST_F(LevelTest, RussiaLegendClearOfItsCities) {
    const LegendPlace p = FF_LegendPlace(7);
    for (int c = 1; c <= BuiltInCityCount; ++c) {
        if (zm[c].continent != 7) continue;
        // A city without a label point of its own is measured from its area point.
        const MapPoint at = zm[c].labelPoint.x > 0 ? zm[c].labelPoint : zm[c].areaPoint;
        // One clear side is enough. The city's box runs from 40 left to 40 right and from 40 above
        // to 60 below its point.
        const bool apart = at.x + 40 < p.x || at.x - 40 > p.x + LegendWidth || at.y + 60 < p.y ||
                           at.y - 40 > p.y + LegendHeight;
        EXPECT_TRUE(apart) << "city " << c;
    }
}

TEST_F(LevelTest, BrandLegendInTheWorldView) {
    GameState.mapView = MapViewWorld;
    GameState.mapMode = MapModeBrand;
    const MapLegend legend = FF_MapLegend();
    EXPECT_TRUE(legend.brand);
    EXPECT_EQ(legend.place.x, 510);
    EXPECT_EQ(legend.place.y, 450);
    EXPECT_EQ(legend.fontSize, 7);

    const LegendRow& title = legend.rows[0];
    EXPECT_EQ(title.text, "Brand Status:");
    EXPECT_EQ(title.fill, White);
    EXPECT_EQ(title.textColour, Black);
    EXPECT_EQ(title.textX, 510);
    EXPECT_EQ(title.textY, 450);

    const char* names[] = {"", "none", "poor", "neutral", "good", "the best"};
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        const LegendRow& row = legend.rows[i];
        EXPECT_EQ(row.text, names[i]);
        EXPECT_EQ(row.fill, GameSettings.brandStatus[i].colour);
        EXPECT_EQ(row.textColour, GameSettings.brandStatus[i].textColour);
        EXPECT_EQ(row.textX, 514);
        // Row i starts 12 x i below the legend's top and its text one pixel higher, so row 1 is
        // written at 450 + 12 - 1 = 461.
        EXPECT_EQ(row.textY, 450 + 12 * i - 1);
    }
    EXPECT_EQ(legend.rows[5].textColour, Yellow);
}

// Rows are 10 high with a gap of 2. The last starts 5 x 12 = 60 below the first, which makes 70 in
// all.
TEST_F(LevelTest, LegendRowsSpan74By70) {
    GameState.mapView = 1;
    const MapLegend legend = FF_MapLegend();
    for (int i = 0; i < LegendRows; ++i) {
        SCOPED_TRACE(i);
        const LegendRow& row = legend.rows[i];
        EXPECT_EQ(row.left, 10);
        EXPECT_EQ(row.right, 84);
        EXPECT_EQ(row.top, 20 + 12 * i);
        EXPECT_EQ(row.bottom, 30 + 12 * i);
    }
    EXPECT_EQ(legend.rows[5].bottom - legend.rows[0].top, 70);
}

// In the economy scale the poorest level is written in white and every other
// in black, whatever text colours the levels store (red, green, navy).
TEST_F(LevelTest, EconomyLegendIgnoresStoredTextColours) {
    GameState.mapView = 3;
    for (std::uint8_t mode : {MapModeEconomy, std::uint8_t{0}, std::uint8_t{7}}) {
        SCOPED_TRACE(static_cast<int>(mode));
        GameState.mapMode = mode;
        const MapLegend legend = FF_MapLegend();
        EXPECT_FALSE(legend.brand);
        EXPECT_EQ(legend.rows[0].text, "Economy Status:");
        EXPECT_EQ(legend.rows[0].fill, RGB(0, 255, 255));
        EXPECT_EQ(legend.rows[0].textColour, Black);
        // In this scale the title text sits one pixel right of the legend's edge at 480, while in
        // the brand scale it sits on the edge itself.
        EXPECT_EQ(legend.rows[0].textX, 481);
        EXPECT_EQ(legend.rows[0].textY, 455);
        const char* names[] = {"", "very poor", "poor", "average", "good", "rich"};
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(legend.rows[i].text, names[i]) << i;
            EXPECT_EQ(legend.rows[i].fill, GameSettings.economyStatus[i].colour) << i;
            EXPECT_EQ(legend.rows[i].textColour, i == 1 ? White : Black) << i;
            EXPECT_EQ(legend.rows[i].textX, 484) << i;
        }
    }
}

TEST_F(LevelTest, LegendFontFollowsFontScale) {
    struct Case {
        double scale;
        int size;
    };
    // Round halves to even: 1.5 x 7 = 10.5 → 10.
    for (const Case& c : {Case{1.0, 7}, Case{1.5, 10}, Case{1.25, 9}, Case{0.5, 4}}) {
        GameSettings.fontScale = c.scale;
        // 0.5 x 7 = 3.5 goes to 4, the even neighbour, and 1.25 x 7 = 8.75 goes up to 9.
        EXPECT_EQ(FF_MapLegend().fontSize, c.size) << c.scale;
    }
}

}  // namespace
