// The world map on the display, driven by real mouse events at the screen's
// own coordinates over a game of the first mission: the colours of both
// modes, the view switches, labels and arrows, the hover cursor, names,
// flags, markers and crosshair, the side panel and the tutorial prompts.
#include <set>
#include <string>
#include <vector>

#include <QCursor>
#include <QImage>
#include <QTimer>

#include <gtest/gtest.h>

#include "map/cards.h"
#include "map/side_panel.h"
#include "map/status_panel.h"
#include "map/tutorial.h"
#include "map/tutorial_timer.h"
#include "map/world_map.h"
#include "map/world_map_commands.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/form_registry.h"
#include "platform/shared_bitmaps.h"
#include "tests/map/world_map_support.h"
#include "tests/support/qt_app.h"
#include "world/brand.h"
#include "world/levels.h"
#include "world/records.h"
#include "world/world_map.h"

using namespace mapfixture;

namespace {

constexpr Colour Navy = makeColour(0, 0, 128);
constexpr Colour Grey = makeColour(128, 128, 128);

Colour pixelOf(const QImage& image, int x, int y) { return fromQRgb(image.pixel(x, y)); }


// The centre of cell `cell` (1..) of an icon row.
QPoint cellCentre(int row, int cell) {
    const IconRow& r = IconRows[row];
    if (r.horizontal != 0) return {r.x + r.cellWidth * (cell - 1) + r.cellWidth / 2, r.y + r.cellHeight / 2};
    return {r.x + r.cellWidth / 2, r.y + r.cellHeight * (cell - 1) + r.cellHeight / 2};
}

TEST_F(WorldMapTest, EveryWorldPointTakesItsBrandColourThenItsEconomyColour) {
    showMap();
    EXPECT_EQ(GameState.mapView, MapViewWorld);
    EXPECT_EQ(GameState.mapMode, MapModeBrand);
    EXPECT_EQ(GameSettings.mapActivated, 1);
    savePng(map, pngName("world_brand"));
    for (int c = 1; c <= GameState.countryCount; ++c) {
        const MapPoint p = zm[c].worldPoint;
        EXPECT_EQ(backgroundPixel(p.x, p.y), GameSettings.brandStatus[FF_100u5(FF_BrandStrength(c))].colour)
            << "city " << c;
    }

    click({165, 13});  // Economy
    EXPECT_EQ(GameState.mapMode, MapModeEconomy);
    EXPECT_EQ(player.clicks(), 1);
    savePng(map, pngName("world_economy"));
    std::set<Colour> seen;
    for (int c = 1; c <= GameState.countryCount; ++c) {
        const MapPoint p = zm[c].worldPoint;
        EXPECT_EQ(backgroundPixel(p.x, p.y), GameSettings.economyStatus[zm[c].economy].colour) << "city " << c;
        seen.insert(backgroundPixel(p.x, p.y));
    }
    EXPECT_EQ(seen.size(), 5u);  // five economy levels, five colours

    // Back from a dialog the map shows the Brand colours again.
    StandIn* dialog = standIn("F_SPY");
    dialog->showModal();
    display->processPendingPaints();
    EXPECT_EQ(GameState.mapMode, MapModeBrand);
    const MapPoint paris = zm[2].worldPoint;
    EXPECT_EQ(backgroundPixel(paris.x, paris.y), GameSettings.brandStatus[FF_100u5(FF_BrandStrength(2))].colour);
}

TEST_F(WorldMapTest, AContinentLabelZoomsAfterItsFrameAndHalfASecondAndWorldComesBack) {
    showMap();
    QImage atWait;
    host.atWait = [&] { atWait = map->backBuffer().copy(); };
    const QImage before = map->backBuffer().copy();
    const std::uint64_t slept = time().sleptMs();
    const ContinentLabelEntry& europe = ContinentLabelTable[0];
    click({europe.left + europe.width / 2, europe.top + europe.height / 2});

    EXPECT_EQ(GameState.mapView, 1);
    EXPECT_GE(time().sleptMs() - slept, 470u);  // the wait returns 15 ms early
    ASSERT_FALSE(atWait.isNull());
    // The zoom frame stood on the screen during the wait: one colour all
    // round, and not what was there before.
    const Colour frame = pixelOf(atWait, europe.frameX1, europe.frameY1);
    int changed = 0;
    for (int x = europe.frameX1; x < europe.frameX2; ++x) {
        EXPECT_EQ(pixelOf(atWait, x, europe.frameY1), frame) << x;
        EXPECT_EQ(pixelOf(atWait, x, europe.frameY2 - 1), frame) << x;
        if (pixelOf(before, x, europe.frameY1) != frame) ++changed;
    }
    for (int y = europe.frameY1; y < europe.frameY2; ++y) {
        EXPECT_EQ(pixelOf(atWait, europe.frameX1, y), frame) << y;
        EXPECT_EQ(pixelOf(atWait, europe.frameX2 - 1, y), frame) << y;
    }
    EXPECT_GT(changed, 10);
    savePng(map, pngName("view1"));

    // In Europe the labels let the cities under them take the click:
    // London lies under the America label.
    click({134, 239});
    EXPECT_EQ(travels, std::vector<int>{6});
    EXPECT_EQ(GameState.mapView, 1);

    clickButton(map->sbtWordl());
    EXPECT_EQ(GameState.mapView, MapViewWorld);
    const MapPoint paris = zm[2].worldPoint;
    EXPECT_EQ(backgroundPixel(paris.x, paris.y), GameSettings.brandStatus[FF_100u5(FF_BrandStrength(2))].colour);
    // In the world the label takes it: no travel, the zoom instead.
    const ContinentLabelEntry& america = ContinentLabelTable[1];
    click({america.left + 5, america.top + 5});
    EXPECT_EQ(GameState.mapView, 2);
    EXPECT_EQ(travels, std::vector<int>{6});
}

TEST_F(WorldMapTest, ArrowsAndCitiesTakeClicksAtTheirRadii) {
    GameState.mapView = 1;
    showMap();
    savePng(map, pngName("view1_arrows"));
    // Europe's first arrow (12, 353) leads to America.
    click({12 + 16, 353});
    EXPECT_EQ(GameState.mapView, 1);
    click({12 + 15, 353 - 15});
    EXPECT_EQ(GameState.mapView, 2);
    EXPECT_TRUE(travels.empty());

    clickButton(map->sbtWordl());
    click({282 + 21, 198});  // 21 off Paris
    EXPECT_TRUE(travels.empty());
    click({282 + 20, 198 + 20});
    EXPECT_EQ(travels, std::vector<int>{2});
}

TEST_F(WorldMapTest, TheCursorCrossesOverCitiesArrowsIconsAndJetsOnly) {
    const int passenger = own(item(TipFashion), 0);
    ASSERT_GT(passenger, 0);
    showMap();
    ASSERT_GT(IconRows[1].count, 0);
    ASSERT_NE(FF_HitJetIcon(FirstJetX + 13, JetStripY + 14), 0) << "the mission gives a jet";
    struct Case {
        const char* name;
        std::uint8_t view;
        QPoint at;
        bool cross;
    };
    const std::vector<Case> cases{
        {"Paris at 4 px", MapViewWorld, {282 + 4, 198}, true},
        {"Paris at 5 px", MapViewWorld, {282 + 5, 198}, false},
        {"Singapore at 19 px", MapViewWorld, {544 - 19, 335}, true},
        {"a passenger", MapViewWorld, cellCentre(1, 1), true},
        {"a jet", MapViewWorld, {FirstJetX + 13, JetStripY + 14}, true},
        {"the sea", MapViewWorld, {200, 500}, false},
        {"Rome's label point", 1, {376 + 19, 444}, true},
        {"an arrow", 1, {12, 353}, true},
        {"Europe's sea", 1, {60, 60}, false},
    };
    for (const Case& k : cases) {
        if (GameState.mapView != k.view) {
            GameState.mapView = k.view;
            paint();
        }
        moveTo({1, 300});
        moveTo(k.at);
        EXPECT_EQ(map->cursor().shape(), k.cross ? Qt::CrossCursor : Qt::ArrowCursor) << k.name;
    }
}

TEST_F(WorldMapTest, ContinentViewsWriteNameFlagAndMarkersAtTheLabelPoint) {
    clearOwned();
    GameState.currentCountry = 2;
    zm[4].flag = 0;
    GameState.mapView = 1;
    showMap();
    auto flagBoxAt = [&](int x, int y) {
        return screenPixel(x - 11, y) == clYellow && screenPixel(x, y + 8) == clYellow &&
               screenPixel(x + 12, y + 10) == clBlack;
    };
    EXPECT_TRUE(flagBoxAt(376, 444));   // Rome, by its label point
    EXPECT_FALSE(flagBoxAt(331, 429));  // not at its area point
    EXPECT_TRUE(flagBoxAt(188, 334));   // Paris has no label point
    // A flag drawn at random is kept.
    ASSERT_GE(zm[4].flag, 1);
    ASSERT_LE(zm[4].flag, 50);
    const std::uint8_t flag = zm[4].flag;
    paint();
    EXPECT_EQ(zm[4].flag, flag);
    // The crosshair of radius 40 on Paris, the jet's city.
    EXPECT_EQ(screenPixel(188, 334 - 35), clYellow);
    EXPECT_EQ(screenPixel(188 + 35, 334), clYellow);

    // Rome's object stands under its label point, centred on it.
    const int shop = own(item(TipShop, 1), 4);
    paint();
    ASSERT_TRUE(FF_DrawItemThumbnail(MoPR[shop].IDX, 2, static_cast<std::uint16_t>(shop)));
    const QImage thumbnail = thumbnailBitmap.image.copy();
    const int left = 376 - (29 - 2) / 2, top = 444 + 21;
    int compared = 0;
    for (int y = 0; y < thumbnail.height(); ++y)
        for (int x = 0; x < thumbnail.width(); ++x) {
            if (x < 12 && y < 12) continue;  // the object's icon lies over that corner
            if (thumbnail.pixel(x, y) == thumbnailBitmap.transparentColour) continue;
            ASSERT_EQ(screenPixel(left + x, top + y), fromQRgb(thumbnail.pixel(x, y))) << x << "," << y;
            ++compared;
        }
    EXPECT_GT(compared, 100);

    GameState.mapView = 7;
    paint();
    savePng(map, pngName("view7"));

    GameState.mapView = 5;
    paint();
    savePng(map, pngName("view5"));
    EXPECT_TRUE(flagBoxAt(332, 399));  // Singapore
    EXPECT_TRUE(flagBoxAt(561, 159));  // Tokyo
}

TEST_F(WorldMapTest, TheWorldViewDrawsNoCrosshairWithoutACurrentCity) {
    clearOwned();
    GameState.currentCountry = 0;
    showMap();
    EXPECT_EQ(map->mapFrame(), map->mapBackground());
    GameState.currentCountry = 2;
    paint();
    const MapPoint p = zm[2].worldPoint;
    EXPECT_EQ(pixelOf(map->mapFrame(), p.x, p.y - 15), clYellow);
    EXPECT_EQ(pixelOf(map->mapFrame(), p.x + 15, p.y), clYellow);
    EXPECT_NE(pixelOf(map->mapFrame(), p.x, p.y - 5), clYellow);
}

TEST_F(WorldMapTest, WorldMarkersOfOneUnitFiveUnitsAndThreeObjects) {
    clearOwned();
    GameState.currentCountry = 40;
    const int fashion = item(TipFashion);
    int unique = 0;
    for (int i = 1; i <= RO[0].IDX; ++i)
        if (RO[i].unique == UniqueIndividual && RO[i].TIP == TipBrandPeople) {
            unique = i;
            break;
        }
    ASSERT_GT(unique, 0);
    own(fashion, 2);  // Paris: one unit
    for (int k = 0; k < 4; ++k) own(fashion, 3);  // Berlin: five, the fifth a unique person
    own(unique, 3);
    own(item(TipShop, 1), 5);  // Stockholm: three objects
    own(item(TipFactory, 1), 5);
    own(item(TipBrandObject, 1), 5);
    showMap();
    savePng(map, pngName("world_markers"));
    const QImage& f = map->mapFrame();
    const Colour fashionFill = GameSettings.typeColours[TipFashion].fill;
    const Colour peopleFill = GameSettings.typeColours[TipBrandPeople].fill;

    // One unit, centred without a gap.
    {
        const MapPoint p = zm[2].worldPoint;
        const int X = p.x - 3, Y = p.y + 7;
        EXPECT_EQ(pixelOf(f, X, Y + 1), fashionFill);
        EXPECT_EQ(pixelOf(f, X + 5, Y + 5), fashionFill);
        EXPECT_EQ(pixelOf(f, X + 6, Y + 6), clBlack);
    }
    // Five: rows of three and two, the second 8 pixels lower.
    {
        const MapPoint p = zm[3].worldPoint;
        const int Y1 = p.y + 7, Y2 = Y1 + 8;
        for (int col = 0; col < 3; ++col) EXPECT_EQ(pixelOf(f, p.x - 11 + 8 * col, Y1 + 4), fashionFill) << col;
        EXPECT_EQ(pixelOf(f, p.x - 7, Y2 + 4), fashionFill);
        EXPECT_EQ(pixelOf(f, p.x + 1, Y2 + 4), peopleFill);
        EXPECT_EQ(pixelOf(f, p.x + 1 + 4, Y2 + 1), makeColour(0, 185, 185));  // the unique mark
        EXPECT_EQ(pixelOf(f, p.x + 1 + 6, Y2 + 6), clBlack);
    }
    // Three object icons, touching, centred.
    {
        const MapPoint p = zm[5].worldPoint;
        const int left = p.x - (14 * 3 - 2) / 2;
        for (int j = 0; j < 3; ++j) {
            const int b = zm[5].objectSlots[j + 1];
            const QImage icon = baseMarkerList.transparentFrame(MAP_ObjectIconIndex(b));
            ASSERT_FALSE(icon.isNull());
            int compared = 0;
            for (int y = 0; y < icon.height(); ++y)
                for (int x = 0; x < icon.width(); ++x)
                    if (qAlpha(icon.pixel(x, y)) == 255) {
                        ASSERT_EQ(pixelOf(f, left + 12 * j + x, p.y - 5 + y), fromQRgb(icon.pixel(x, y)))
                            << "icon " << j << " at " << x << "," << y;
                        ++compared;
                    }
            EXPECT_GT(compared, 20);
        }
    }
}

TEST_F(WorldMapTest, SidePanelStarsBarsBadgesAndRows) {
    // Three navy stars over five white ones.
    {
        QImage image(200, 120, QImage::Format_RGB32);
        image.fill(toQRgb(clSilver));
        Canvas c(image);
        ASSERT_EQ(zm[7].economy, 3);
        FF_DrawCountryPanel(7, 0, 0, c, 1);
        SetGameFont(c, "ARIAL", 10, false, clBlack);
        const int w3 = c.textWidth("***"), w5 = c.textWidth("*****");
        const int h = c.textHeight("*");
        const QImage& img = c.image();
        int navyIn = 0, navyOut = 0, whiteOut = 0;
        auto navyish = [](Colour px) {
            const int r = px & 0xff, g = (px >> 8) & 0xff, b = (px >> 16) & 0xff;
            return b > r + 50 && b > g + 50;
        };
        for (int y = 19; y < 19 + h; ++y)
            for (int x = 0; x < w5; ++x) {
                const Colour px = pixelOf(img, x, y);
                if (navyish(px)) ++(x < w3 ? navyIn : navyOut);
                if (px == clWhite && x >= w3) ++whiteOut;
            }
        EXPECT_GT(navyIn, 0);
        EXPECT_EQ(navyOut, 0);
        EXPECT_GT(whiteOut, 0);
    }
    // The bar at 0, 50 and 100.
    {
        QImage image(220, 40, QImage::Format_RGB32);
        Canvas c(image);
        struct Bar {
            int value;
            int lastX;  // the bar's last column, -1 for none
        };
        for (const Bar& b : {Bar{0, -1}, Bar{50, 84}, Bar{100, 169}}) {
            image.fill(toQRgb(clWhite));
            FF_DrawPercentBar(b.value, c, 10, 20);
            const std::uint8_t levelIndex = FF_100u5(static_cast<std::uint16_t>(b.value));
            const Colour level = GameSettings.brandStatus[levelIndex].colour;
            // The level word stands over the middle of the bar: columns under
            // it are left out.
            SetGameFont(c, "ariel", 9, true, clBlack);
            const int w = c.textWidth(FF_LevelName(static_cast<std::int8_t>(levelIndex), true));
            const int wordLeft = (PercentBarWidth - w) / 2 - 1, wordRight = wordLeft + w + 3;
            for (int col = 0; col < PercentBarWidth; ++col) {
                if (col >= wordLeft && col <= wordRight) continue;
                EXPECT_EQ(pixelOf(c.image(), 10 + col, 21) == level, col <= b.lastX) << b.value << " column " << col;
            }
            EXPECT_EQ(pixelOf(c.image(), 10 + 171, 20 + 5), clBlack) << "the shadow's outline, " << b.value;
            EXPECT_EQ(pixelOf(c.image(), 10 + 171 + 1, 20 + 5), clWhite) << b.value;
        }
    }
    // A shop in a strong city on a branded continent wears both badges.
    clearOwned();
    const std::uint8_t city = 2;
    GameState.currentCountry = city;
    for (int c = 1; c <= GameState.countryCount; ++c)
        if (zm[c].continent == zm[city].continent) zm[c].brand = 90;
    ASSERT_TRUE(FF_ContinentBranded(city, 0));
    const int shop = own(item(TipShop, 1), city);
    const int factory = own(item(TipFactory, 1), city);
    // Slots 2 and 3 fill boxes 1 and 2.
    zm[city].objectSlots[3] = static_cast<std::uint8_t>(factory);
    zm[city].objectSlots[2] = static_cast<std::uint8_t>(shop);
    zm[city].objectSlots[1] = 0;
    showMap();
    savePng(map, pngName("side_panel"));
    ASSERT_EQ(IconRows[3].count, 2);
    EXPECT_EQ(IconRows[3].owned[1], shop);
    EXPECT_EQ(IconRows[3].owned[2], factory);
    const int bx = SidePanelX + 125, by = SidePanelY + 130 + 26;
    EXPECT_EQ(screenPixel(bx + 6, by - 11 + 2), makeColour(0, 128, 0));
    EXPECT_EQ(screenPixel(bx + 6, by - 22 + 2), makeColour(0, 183, 0));
    EXPECT_EQ(screenPixel(SidePanelX + 120, SidePanelY + 130 + 20), Grey);        // box 1
    EXPECT_EQ(screenPixel(SidePanelX + 120, SidePanelY + 130 + 55 + 20), Grey);   // box 2
    EXPECT_EQ(screenPixel(SidePanelX + 120, SidePanelY + 130 + 110 + 20), clSilver);  // empty frame
    // The travel dialog's compact boxes leave no object to click.
    MAP_DrawCityObjectSlots(city, map->canvas(), 1);
    EXPECT_EQ(IconRows[3].count, 0);
}

TEST_F(WorldMapTest, TheMapTimerActsOnlyInTrainingAndRepaintsItsPromptEveryTick) {
    showMap();
    map->Timer1()->setEnabled(true);
    GameState.trainingMode = 0;
    map->Timer1Timer();
    EXPECT_FALSE(map->Timer1()->enabled());

    // The training mission's start switches it on again.
    GameState.trainingMode = 1;
    TUT_StartHostTimers();
    EXPECT_TRUE(map->Timer1()->enabled());
    auto* tut = new TF_tut(display.get());
    forms().add(TutorialName, tut);
    std::vector<int> shownPages;
    tut->Tag = 35;
    map->Timer1Timer();
    EXPECT_EQ(screenPixel(346, 340), Grey);
    savePng(map, pngName("tag35"));
    paint();
    EXPECT_NE(screenPixel(346, 340), Grey);
    map->Timer1Timer();
    EXPECT_EQ(screenPixel(346, 340), Grey);
    EXPECT_TRUE(map->Timer1()->enabled());
    EXPECT_FALSE(tut->isShown());

    tut->Tag = 20;
    QTimer::singleShot(0, tut, [&] {
        shownPages.push_back(tut->tutorialPage());
        tut->close();
    });
    map->Timer1Timer();
    EXPECT_EQ(shownPages, std::vector<int>{20});
    EXPECT_FALSE(map->Timer1()->enabled());
}

}  // namespace

namespace {

TEST_F(WorldMapTest, ActivationDuringATripLeavesTheClicksOff) {
    showMap();
    StandIn* flight = standIn("F_LET");
    for (const bool trip : {true, false}) {
        map->setTripRunning(trip);
        mapClicksEnabled = 0;
        flight->showModal();  // the map becomes active again as it closes
        display->processPendingPaints();
        EXPECT_EQ(mapClicksEnabled, trip ? 0 : 1) << trip;
        click({282, 198});  // Paris
        EXPECT_EQ(travels.size(), trip ? 0u : 1u) << trip;
    }
}

}  // namespace
