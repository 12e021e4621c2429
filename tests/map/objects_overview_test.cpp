// The company objects overview: paging over 17, 18 and 35 objects through
// its own buttons, a city continued on the next page, the two shop marks, a
// factory without staff beside one with staff, and the click that closes it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "map/objects_overview.h"
#include "map/world_map_commands.h"
#include "platform/controls.h"
#include "tests/map/market_support.h"
#include "tests/support/pixel_probe.h"
#include "tests/support/qt_app.h"
#include "world/brand.h"
#include "world/owned.h"

using namespace marketfixture;

namespace {

// The tests look for marks at fixed places of the page, so these numbers must follow the layout
// that the overview paints.
constexpr int X0 = 5, Y0 = 30, RowHeight = 28;
constexpr int YieldX = X0 + 425;

// Rows count from 1: row 1 begins at 30 + 28 = 58 and row 17 at 30 + 28 * 17 = 506.
int rowTop(int r) { return Y0 + RowHeight * r; }

class ObjectsOverviewTest : public MarketTest {
protected:
    // n objects, three to a city from city 1 on: brand object, factory, shop.
    std::vector<int> placeObjects(int n) {
        clearOwned();
        std::vector<int> placed;
        const int kinds[3] = {brandObject, factory, shop};
        for (int i = 0; i < n; ++i) {
            // Objects 0 to 2 go to city 1 and 3 to 5 to city 2; with 18 objects the last has 1 +
            // 17 / 3 = 6.
            const auto city = static_cast<std::uint8_t>(1 + i / 3);
            placed.push_back(ff_FORMIRAJ_BAZU(city, static_cast<std::uint16_t>(kinds[i % 3])));
        }
        return placed;
    }
    void showOverview() {
        overview->show();
        ASSERT_TRUE(processUntil([this] { return overview->isActive(); }));
        // The same form is shown again and again, so a fresh painting is forced before pixels are
        // read.
        overview->invalidate();
        display->processPendingPaints();
    }
    void press(QWidget* w) {
        clickButton(w);
        display->processPendingPaints();
    }
    // Pixels of the separator line that heads a city's first row on the page.
    int separatorInk(int r) const {
        // Samples a strip 30 pixels wide and one high on the row's top line, where yellow ink
        // means that a city begins.
        return probe::ink(overview->backBuffer(), QRect(560, rowTop(r), 30, 1), probe::near(qRgb(255, 255, 0), 40))
            .count;
    }
};

TEST_F(ObjectsOverviewTest, PagesOf17Rows) {
    struct Case {
        int objects;
        int lastPage;
        std::vector<int> rowsPerPage;
    };
    // The last page is (n - 1) / 17 counted from 0: 16 / 17 = 0, 17 / 17 = 1 and 34 / 17 = 2. So
    // 17 objects just fill one page and the 18th opens another.
    const std::vector<Case> cases{{17, 0, {17}}, {18, 1, {17, 1}}, {35, 2, {17, 17, 1}}, {1, 0, {1}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.objects);
        const std::vector<int> placed = placeObjects(k.objects);
        showOverview();
        EXPECT_EQ(overview->overviewLastPage(), k.lastPage);
        EXPECT_EQ(overview->overviewPage(), 0);
        const bool paging = k.lastPage > 0;
        EXPECT_EQ(overview->sbtNext()->isVisible(), paging);
        EXPECT_EQ(overview->SbtBack()->isVisible(), paging);
        EXPECT_FALSE(overview->SbtBack()->isEnabled());
        for (std::size_t p = 0; p < k.rowsPerPage.size(); ++p) {
            ASSERT_EQ(overview->overviewPage(), p);
            ASSERT_EQ(overview->shownRows().size(), static_cast<std::size_t>(k.rowsPerPage[p]));
            // The list keeps the order of placing, so page p begins with object 17 * p: page 1
            // with placed[17].
            EXPECT_EQ(overview->shownRows().front(), placed[p * OverviewRowsPerPage]);
            if (p + 1 < k.rowsPerPage.size()) {
                EXPECT_TRUE(overview->sbtNext()->isEnabled());
                press(overview->sbtNext());
                EXPECT_TRUE(overview->SbtBack()->isEnabled());
            }
        }
        if (paging) {
            EXPECT_FALSE(overview->sbtNext()->isEnabled());
            savePng(display.get(), "overview_" + std::to_string(k.objects) + "_last");
            // Goes back one page at a time, so a step that skipped or stuck would miss page 0.
            for (int p = k.lastPage; p > 0; --p) press(overview->SbtBack());
            EXPECT_EQ(overview->overviewPage(), 0);
            EXPECT_FALSE(overview->SbtBack()->isEnabled());
            EXPECT_TRUE(overview->sbtNext()->isEnabled());
        } else {
            savePng(display.get(), "overview_" + std::to_string(k.objects));
        }
        // The next case opens the same form and expects it to start at page 0 with its own
        // objects.
        overview->hide();
    }
}

TEST_F(ObjectsOverviewTest, ACityHeadsItsFirstRowAndAgainOnTheNextPage) {
    // Cities of three objects each: city 6 holds rows 16 and 17 of page 1
    // and row 1 of page 2.
    placeObjects(18);
    showOverview();
    EXPECT_GT(separatorInk(1), 0);
    EXPECT_EQ(separatorInk(2), 0);
    EXPECT_EQ(separatorInk(3), 0);
    // Three rows to a city put the heads at rows 1, 4, 7 and so on; row 16 = 5 * 3 + 1 heads city
    // 6.
    EXPECT_GT(separatorInk(4), 0);
    EXPECT_GT(separatorInk(16), 0);
    EXPECT_EQ(separatorInk(17), 0);
    press(overview->sbtNext());
    ASSERT_EQ(overview->shownRows().size(), 1u);
    EXPECT_EQ(MoPR[overview->shownRows()[0]].country, 6);
    // The row is the third object of city 6, yet the line is drawn because it comes first on its
    // page.
    EXPECT_GT(separatorInk(1), 0);
    savePng(display.get(), "overview_continued_city");
}

TEST_F(ObjectsOverviewTest, AShopInAStrongCityOfABrandedContinentShowsBothMarks) {
    clearOwned();
    const std::uint8_t city = GameState.currentCountry;
    ff_FORMIRAJ_BAZU(city, static_cast<std::uint16_t>(shop));
    // Every city of the continent gets the brand, not just the shop's own, because one of the two
    // marks depends on the whole continent.
    for (int c = 1; c <= GameState.countryCount; ++c)
        if (zm[c].continent == zm[city].continent) zm[c].brand = 90;
    // These two settle that the conditions for the marks hold, so a failure further down points to
    // the painting.
    ASSERT_TRUE(FF_ContinentBranded(city, 0));
    ASSERT_GE(FF_BrandStrength(city), 80);
    showOverview();
    const int y = rowTop(1);
    const QImage& img = overview->backBuffer();
    // The marks are told apart by their exact green and by place: one from x 430 + 180 = 610, the
    // other from 430 + 100 = 530, each 40 wide.
    EXPECT_GT(probe::ink(img, QRect(YieldX + 180, y + 2, 40, 8), probe::exactly(qRgb(0, 183, 0))).count, 20);
    EXPECT_GT(probe::ink(img, QRect(YieldX + 100, y + 2, 40, 8), probe::exactly(qRgb(0, 128, 0))).count, 20);
    savePng(display.get(), "overview_shop_marks");

    // Neither mark in a weak city of an unbranded continent.
    for (int c = 1; c <= GameState.countryCount; ++c) zm[c].brand = 0;
    overview->invalidate();
    display->processPendingPaints();
    // A width of 120 from x 530 reaches to 649 and so takes in both places, for either colour.
    EXPECT_EQ(probe::ink(img, QRect(YieldX + 100, y + 2, 120, 8), probe::exactly(qRgb(0, 183, 0))).count, 0);
    EXPECT_EQ(probe::ink(overview->backBuffer(), QRect(YieldX + 100, y + 2, 120, 8), probe::exactly(qRgb(0, 128, 0)))
                  .count,
              0);
}

TEST_F(ObjectsOverviewTest, AFactoryWithoutStaffShowsItsOwnStrengthAndNoStrip) {
    clearOwned();
    const int bare = ff_FORMIRAJ_BAZU(1, static_cast<std::uint16_t>(factory));
    const int staffed = ff_FORMIRAJ_BAZU(2, static_cast<std::uint16_t>(factory));
    // The person is placed in city 2, where the second factory stands, so the factory in city 1
    // stays without staff.
    FF_POPUNI_NOVI_MoPR(static_cast<std::uint16_t>(businessPerson), OwnedModeUnit, 2);
    showOverview();
    ASSERT_EQ(overview->shownRows(), (std::vector<std::uint8_t>{static_cast<std::uint8_t>(bare),
                                                                 static_cast<std::uint8_t>(staffed)}));
    const QImage& img = overview->backBuffer();
    auto stripInk = [&](int r) {
        // Looks at 27 of the row's 28 pixels, from one below its top, so the yellow separator of
        // the city is not counted as a strip.
        return probe::ink(img, QRect(316, rowTop(r) + 1, 60, 27), probe::near(qRgb(255, 255, 0), 60)).count;
    };
    EXPECT_EQ(stripInk(1), 0);
    EXPECT_GT(stripInk(2), 0);
    savePng(display.get(), "overview_factories");
}

TEST_F(ObjectsOverviewTest, TheMarketOpensItAndAClickOnItsFreeAreaClosesIt) {
    placeObjects(2);
    openMarket();
    ASSERT_TRUE(market->sbtBAZEpregled()->isEnabled());
    bool seen = false;
    // Prepared before the button is clicked, because that click returns only when the overview has
    // closed.
    WhileModal script(overview, [&] {
        seen = true;
        // Seventeen rows end at 30 + 28 * 18 = 534 in the page's layout, so y 540 is below even a
        // full page, and only two rows are used here.
        clickAt(display.get(), QPoint(300, 540));
    });
    clickButton(market->sbtBAZEpregled());
    // Without this the test would pass even if the button had never opened the overview, since it
    // is hidden at the end in either case.
    EXPECT_TRUE(seen);
    EXPECT_FALSE(overview->isShown());
    EXPECT_TRUE(market->isShown());
}

}  // namespace
