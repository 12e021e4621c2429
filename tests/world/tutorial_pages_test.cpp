/*
 * Compares the tutorial's page table and its lookup functions with literal copies of the expected
 * content. The first test fixes the page order and each text line, and the later ones find pages
 * by number to check window positions, arrows, marker rows and tutor items. The tables here are
 * written out by hand and not derived from the code under test, so a deliberate change to a page
 * has to be made in both places. The tests only read the shared tables, so they can run in any
 * order.
 */
#include "world/tutorial_pages.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

// Every line of every page: page, y, size, red, text with the words spliced
// (nullptr: page 21's own comparison line, whose wording is ours).
struct ExpectedLine {
    // The y values start afresh on each page and step by 16 from row to row, or by 32 where a
    // blank row separates two blocks.
    int page, y, points;
    bool red;
    const char* text;
};
// Rows of one page must stay in display order, because they are matched with the page's lines by
// index. Text is compared character by character, so spelling, leading spaces and trailing spaces
// all count: "Here you can see: " on page 10 ends in a space.
constexpr ExpectedLine ExpectedLines[] = {
    {5, 30, 11, false, "Generally, basic game concept is to:"},
    {5, 46, 12, true, "TRAVEL"},
    {5, 62, 9, false, "around the world in your jet."},
    {5, 78, 12, true, "BUY SHOPS, AGENCIES, FACTORIES"},
    {5, 94, 9, false, "and place them worldwide, in order to make profit, and"},
    {5, 110, 9, false, "build your Company brand."},
    {5, 126, 12, true, "HIRE"},
    {5, 142, 9, false, "models, businessmen, designers and"},
    {5, 158, 9, false, "deploy them in a city or in a jet."},
    {5, 174, 12, true, "CAMPAIGN"},
    {5, 190, 9, false, "run fashion shows, brand and fashion campaigns."},
    {10, 40, 11, false, "MISSION BRIEFING WINDOW"},
    {10, 72, 11, false, "This is your mission briefing screen."},
    {10, 104, 11, false, "Here you can see: "},
    {10, 120, 11, false, "- your mission objective"},
    {10, 136, 11, false, "- your Employees and Objects"},
    {11, 40, 11, false, "MISSION OBJECTIVE"},
    {11, 72, 11, false, "Your objective in this mission is to brand"},
    {11, 88, 11, false, "all cities in North America."},
    {11, 120, 11, false, "Also, you`ll have time limits. In this case"},
    {11, 136, 11, false, "you`ll have 6 days to reach mission goal"},
    {11, 152, 11, false, "and achieve major victory."},
    {12, 38, 11, false, "YOUR EMPLOYEES"},
    {12, 70, 11, false, "At the mission start, you have few Employees"},
    {12, 102, 11, false, "You can place them in your Objects, or"},
    {12, 118, 11, false, "they can travel with you, in your jet."},
    {12, 150, 11, false, "You can later hire more Employees."},
    {13, 40, 11, false, "YOUR OBJECTS"},
    {13, 72, 11, false, "You have Objects in some cities."},
    {13, 104, 11, false, "Each Object, depending of type:"},
    {13, 120, 11, false, " - makes profit for you (sales objects)"},
    {13, 136, 11, false, " - produces fashion goods (factories)"},
    {13, 152, 11, false, " - increases your brand strength in city"},
    {13, 168, 11, false, "   (brand objects)"},
    {13, 200, 11, false, "You can buy more Objects later."},
    {20, 40, 11, false, "This is a main World Map Screen"},
    {20, 72, 11, false, "From this screen you can:"},
    {20, 104, 11, false, "- travel from city to city"},
    {20, 120, 11, false, "  (just click desired city area)"},
    {20, 152, 11, false, "- see current data for each city"},
    {20, 184, 11, false, "- see your Objects and Employees worldwide"},
    {21, 40, 11, false, "WORLD"},
    {21, 72, 11, false, "World is divided into continents."},
    {21, 88, 11, false, "Each continent is split into areas"},
    {21, 104, 11, false, nullptr},
    {21, 136, 11, false, "You can buy and place your Company Objects"},
    {21, 152, 11, false, "and Employees in cities:"},
    {22, 40, 11, false, "ENEMY"},
    {22, 56, 11, false, "Competition is your enemy."},
    {22, 72, 11, false, "World is full of competition and their brands."},
    {22, 88, 11, false, "Only way to beat the competition is to"},
    {22, 104, 11, false, "improve your brand strength in cities."},
    {22, 136, 11, false, "Your brand strenght varies form city to city:"},
    {22, 152, 11, false, "In red areas, your brand is poor, or none"},
    {22, 168, 11, false, "(thus enemy is strong)."},
    {22, 184, 11, false, "In green areas, your brand is good, or the best"},
    {22, 200, 11, false, "(thus competition is weak)."},
    {23, 40, 11, false, "CITY"},
    {23, 72, 11, false, "Currently, you are in Mexico City:"},
    {23, 104, 11, false, "-Mexico has average economy (***)."},
    {23, 120, 11, false, "-Company brand strength in Mexico is good."},
    {23, 152, 11, false, "-Also, you have one sales Object here,"},
    {23, 168, 11, false, " a butique, which generates daily profit for you."},
    {24, 30, 11, false, "You & your Company data:"},
    {24, 62, 11, false, "-Your name, and your personal strength"},
    {24, 78, 11, false, " as a Company CEO."},
    {24, 94, 11, false, "-Name of your Company."},
    {24, 110, 11, false, "-Curent Cash."},
    {24, 126, 11, false, "-Mission time left."},
    {24, 142, 11, false, "-Production, sales and profit per day"},
    {24, 158, 11, false, " from all your objects."},
    {25, 30, 11, false, "Company Employees in business jet"},
    {25, 62, 11, false, "These Employees are in your jet, traveling"},
    {25, 78, 11, false, "with you."},
    {25, 94, 11, false, "They can be moved to/from cities (left click)."},
    {25, 126, 11, false, "Your business jet type, speed and"},
    {25, 142, 11, false, "seat capacity is also shown here."},
    {27, 40, 11, false, "CONTINENT MAP SCREEN"},
    {27, 72, 11, false, "You can also manage your tasks from"},
    {27, 88, 11, false, "continent map screen."},
    {27, 120, 11, false, "Here you can find more detail view on"},
    {27, 136, 11, false, "city status and your Objects"},
    {30, 40, 11, false, "CITY MARKET"},
    {30, 72, 11, false, "This is the place where you can buy Objects"},
    {30, 88, 11, false, "for your Company and place them in a city"},
    {30, 120, 11, false, "Also, you can hire Company Employees"},
    {30, 136, 11, false, "and deploy them to a city or to your jet."},
    {31, 40, 11, false, "MARKET WINDOW"},
    {31, 72, 11, false, "Shows Objects/people available for purchase."},
    {31, 88, 11, false, "Use `Buy` buttons to deploy items to city or jet."},
    {31, 120, 11, false, "You can place maximum 3 Objects"},
    {31, 136, 11, false, "and 6 Employees in a city."},
    {31, 168, 11, false, "No of Employees in jet depends of its capacity."},
    {40, 40, 11, false, "Company Objects"},
    {40, 72, 11, false, "Here you can see your Objects and"},
    {40, 88, 11, false, "Employees worldwide."},
    {40, 120, 11, false, "Factory produce fashion goods for sale."},
    {40, 136, 11, false, "Sales Objects generate daily profit."},
    {40, 152, 11, false, "Brand Objects raise your brand strengh."},
    {40, 184, 11, false, "Note that Employees in city can"},
    {40, 200, 11, false, "improve Object performance."},
    {50, 40, 11, false, "COMBAT"},
    {50, 56, 11, false, "Combat takes place here, on combat screen"},
    {50, 88, 11, false, "Generally, combat occurs when:"},
    {50, 104, 9, false, "-you launch fashion or brand campaigns"},
    {50, 120, 9, false, "-you arrive in city where you brand strength is low"},
    {50, 136, 9, false, "-competition in city attacks your Object"},
    {51, 40, 11, false, "COMBAT TYPES"},
    {51, 72, 11, false, "There are 3 combat types:"},
    {51, 88, 11, false, "- Fashion Combat"},
    {51, 104, 11, false, "- Brand Combat"},
    {51, 120, 11, false, "- Business Combat"},
    {51, 152, 11, false, "Right now, you are launching Fashion Show,"},
    {51, 168, 11, false, "so you are engage in fashion combat type."},
    {53, 40, 11, false, "DEPLOYMENT"},
    {53, 72, 11, false, "Deploying Employees from deploy zone to"},
    {53, 88, 11, false, "the combat field:"},
    {53, 104, 11, false, "-grab (left click and hold) Employee from deploy zone"},
    {53, 120, 11, false, " and move to green fields in the combat zone "},
    {53, 152, 11, false, "after that click Finish Deploy button"},
    {55, 40, 11, false, "COMBAT VICTORY"},
    {55, 72, 11, false, "Combat consist of max. 10 turns"},
    {55, 104, 11, false, "Your goal:"},
    {55, 120, 11, false, "(if you are attacker:)"},
    {55, 136, 11, false, "reach and destroy enemy target (right rectangle)"},
    {55, 168, 11, false, "(if you are defender:)"},
    {55, 184, 11, false, "defend yourself for 10 turns"},
    {56, 40, 11, false, "COMBAT MOVEMENT"},
    {56, 56, 11, false, "Only Front-line units (units on fields "},
    {56, 72, 11, false, "closest to enemy) move and attack enemy."},
    {56, 104, 11, false, "On each turn, front line unit automatically"},
    {56, 120, 11, false, "moves 1 field in the direction of enemy."},
    {56, 136, 11, false, "Units behind frontline stay inactive."},
    {56, 168, 11, false, "You can rotate or move them to the frontline"},
    {56, 184, 11, false, "before any combat turn."},
    {56, 200, 11, false, "You can rotate your units between green fields."},
    {60, 40, 11, false, "END OF TUTORIAL"},
    {60, 72, 11, false, "Now you should be familiar with the"},
    {60, 88, 11, false, "basic game functions."},
    {60, 120, 11, false, "For detail help see the main help file"},
    {60, 136, 11, false, "(from the start menu)."},
    {60, 168, 11, false, "Good luck. You`ll need it..."},
};

TEST(TutorialPagesTest, TheTableHoldsTheTwentyOnePagesInOrderWithEveryLine) {
    ASSERT_EQ(TutorialPages.size(), 21u);
    // Groups the flat rows by page and keeps their order. The pointers stay valid because the
    // array they point into has static storage.
    std::map<int, std::vector<const ExpectedLine*>> byPage;
    for (const ExpectedLine& e : ExpectedLines) byPage[e.page].push_back(&e);
    ASSERT_EQ(byPage.size(), 21u);
    int previous = 0;
    for (const TutorialPage& p : TutorialPages) {
        SCOPED_TRACE("page " + std::to_string(p.page));
        // Strictly rising numbers prove the order and also rule out a page listed twice; starting
        // from 0 makes the first page number positive.
        EXPECT_GT(p.page, previous);
        previous = p.page;
        // Indexing the map adds an empty list for a page with no expected rows, so a page that is
        // new to the table fails on its line count if it has any text.
        const auto& want = byPage[p.page];
        // The loop below indexes the page's lines up to the expected count, so a mismatch ends the
        // whole test here and later pages are not checked in that run.
        ASSERT_EQ(p.lineCount, want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            const TutorialLine& l = p.lines[i];
            SCOPED_TRACE("line y " + std::to_string(want[i]->y));
            EXPECT_EQ(l.y, want[i]->y);
            EXPECT_EQ(l.points, want[i]->points);
            EXPECT_EQ(l.red, want[i]->red);
            // A null text cannot be compared with a string, so for that row only the position,
            // size and colour are matched, and the line must merely hold something.
            if (want[i]->text) {
                EXPECT_EQ(l.text(), want[i]->text);
            } else {
                EXPECT_FALSE(l.empty());
            }
            // The length limit holds for the line with free wording too, which no other check
            // bounds.
            EXPECT_LE(l.text().size(), 255u);
        }
        // The lines array has a fixed size that may exceed lineCount. Entries past the count must
        // be empty, so text left behind there is caught even though it is not counted.
        for (std::size_t i = p.lineCount; i < p.lines.size(); ++i) EXPECT_TRUE(p.lines[i].empty());
    }
}

// Covers what the line table leaves open for page 21: the one row without a fixed wording, and the
// flag that sets this page apart from the others.
TEST(TutorialPagesTest, PageTwentyOneComparesTheAreasAndShowsTheMarkerRows) {
    const TutorialPage* p = TUT_FindPage(21);
    ASSERT_NE(p, nullptr);
    // Index 3 is the fourth line, the row at y 104 with the null text in ExpectedLines. A line
    // inserted above it shifts the index, which the y check reports.
    const std::string line = p->lines[3].text();
    EXPECT_EQ(p->lines[3].y, 104);
    // Only this phrase is required, so the rest of the sentence can be reworded without touching
    // the test.
    EXPECT_NE(line.find("board game"), std::string::npos) << line;
    EXPECT_TRUE(p->markerRows);
    for (const TutorialPage& other : TutorialPages) {
        if (other.page != 21) {
            // The cast makes the failure message show a number, since a byte-sized page would be
            // printed as a character.
            EXPECT_FALSE(other.markerRows) << int(other.page);
        }
    }
}

// Looks up each page by number and compares its window corner and its arrows, in order, with the
// table of cases.
TEST(TutorialPagesTest, WindowPositionsAndArrowsOfEachPage) {
    EXPECT_EQ(TutorialCentreX, 230);
    EXPECT_EQ(TutorialCentreY, 182);
    struct Case {
        int page, left, top;
        std::vector<TutorialArrow> arrows;
    };
    // W and H let arrows be written as distances from the far edges: W - 10 on page 12 is x 329,
    // and H - 10 on page 25 is y 226.
    const int W = 339, H = 236;
    // The arrows follow a pattern: direction 1 goes with a small x, 2 with a small y, 3 with an x
    // near W and 4 with a y near H. Pages such as 5 and 10 use the centre position, and an empty
    // list means the page must have no arrows at all.
    const std::vector<Case> cases = {
        {5, 230, 182, {}},
        {10, 230, 182, {}},
        {11, 185, 40, {{2, 30, 1, 0}}},
        {12, 160, 25, {{W - 10, 65, 3, 0}}},
        {13, 155, 227, {{W - 5, 66, 3, 0}}},
        {20, 230, 182, {}},
        {21, 230, 182, {}},
        {22, 230, 182, {}},
        {23, 265, 10, {{W - 5, 15, 3, 0}, {W - 5, 40, 3, 0}, {W - 5, 161, 3, 0}}},
        {24, 265, 347, {{W - 5, 130, 3, 0}, {W - 5, 145, 3, 0}, {W - 5, 164, 3, 0}, {W - 5, 196, 3, 0}, {W - 5, 226, 3, 0}}},
        {25, 65, 317, {{20, H - 10, 4, 0}, {W - 15, H - 10, 4, 0}}},
        {27, 390, 30, {}},
        {30, 450, 60, {}},
        {31, 14, 285, {{160, 2, 2, 0}}},
        {40, 230, 182, {}},
        {50, 230, 182, {}},
        {51, 230, 182, {}},
        {53, 230, 182, {{80, H - 3, 4, 0}, {290, H - 3, 4, 0}}},
        {55, 230, 182, {{W - 3, 80, 3, 0}}},
        {56, 230, 182, {}},
        {60, 230, 182, {}},
    };
    // The cases name 21 different pages and each must be found, so equal sizes mean that no page
    // of the table goes unchecked, provided its numbers are unique, as the first test requires.
    ASSERT_EQ(cases.size(), TutorialPages.size());
    for (const Case& c : cases) {
        SCOPED_TRACE("page " + std::to_string(c.page));
        const TutorialPage* p = TUT_FindPage(c.page);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->left, c.left);
        EXPECT_EQ(p->top, c.top);
        // The counts must agree before the loop, which indexes the page's arrows by the expected
        // number; page 24 has the most, with five.
        ASSERT_EQ(p->arrowCount, c.arrows.size());
        for (std::size_t i = 0; i < c.arrows.size(); ++i) {
            EXPECT_EQ(p->arrows[i].x, c.arrows[i].x);
            EXPECT_EQ(p->arrows[i].y, c.arrows[i].y);
            EXPECT_EQ(p->arrows[i].direction, c.arrows[i].direction);
            EXPECT_EQ(p->arrows[i].size, c.arrows[i].size);
        }
    }
}

// Checks two lookups that answer differently for numbers between pages: TUT_IsPage accepts only
// pages in the table, while TUT_TutorItem works by ranges of numbers.
TEST(TutorialPagesTest, PagesOutsideTheTableAndTutorPictures) {
    std::set<int> pages;
    for (const TutorialPage& p : TutorialPages) pages.insert(p.page);
    // Runs through every byte value and one number beyond each end. Gaps inside the table count as
    // well: 26 lies between pages 25 and 27 and must be rejected.
    for (int n = -1; n <= 256; ++n) EXPECT_EQ(TUT_IsPage(n), pages.count(n) == 1) << n;
    struct Case {
        int page;
        std::uint16_t item;
    };
    // The cases probe the edges of the ranges: 24 still gives 93 and 25 already gives 94, while 14
    // and 19 lie in a gap and give 0. Page 29 gives 94 although the table has no such page.
    constexpr Case cases[] = {{0, 0},   {1, 92},  {5, 92},  {13, 92}, {14, 0},  {19, 0},  {20, 93}, {24, 93},
                              {25, 94}, {27, 94}, {29, 94}, {30, 95}, {39, 95}, {40, 96}, {49, 96}, {50, 97},
                              {59, 97}, {60, 98}, {69, 98}, {70, 0},  {255, 0}};
    for (const Case& c : cases) EXPECT_EQ(TUT_TutorItem(c.page), c.item) << c.page;
    // Ties the two lookups together: a page added to the table outside the ranges would get item 0
    // and fail here.
    for (const TutorialPage& p : TutorialPages) EXPECT_NE(TUT_TutorItem(p.page), 0) << int(p.page);
}

TEST(TutorialPagesTest, MarkerRowsOfPageTwentyOne) {
    // The size is asserted first because the loop indexes three rows.
    ASSERT_EQ(TutorialMarkerRows.size(), 3u);
    // Read the arrays by column: the second row is y 184, marker 3, type 8. The rows carry on from
    // page 21's last text line at y 152 in the same steps of 16, and the types are deliberately
    // checked as 6, 8, 7, not in rising order.
    const int ys[] = {168, 184, 200}, markers[] = {0, 3, 6}, types[] = {6, 8, 7};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(TutorialMarkerRows[i].y, ys[i]);
        EXPECT_EQ(TutorialMarkerRows[i].marker, markers[i]);
        EXPECT_EQ(TutorialMarkerRows[i].type, types[i]);
    }
}

}  // namespace
