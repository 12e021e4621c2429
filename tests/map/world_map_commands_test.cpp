// The world map's commands through its real buttons and clicks: the unit
// dialog from every icon row and the jet, the three city actions with their
// refusals, wins, declines and day changes, End Day, the end of a decided
// game from the map and from the market, the city buttons while the player
// must leave, the hints of screens this build lacks, the in-game menu's
// return, and the developer codes without a combat.
#include <functional>
#include <string>
#include <vector>

#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "map/event_box.h"
#include "map/status_panel.h"
#include "map/world_map.h"
#include "map/world_map_commands.h"
#include "platform/controls.h"
#include "platform/form_registry.h"
#include "tests/map/map_screen_helpers.h"
#include "tests/map/world_map_support.h"
#include "tests/support/qt_app.h"
#include "world/brand.h"
#include "world/combat_record.h"
#include "world/levels.h"
#include "world/records.h"

using namespace mapfixture;

namespace {

class WorldMapCommandsTest : public WorldMapTest {
protected:
    void SetUp() override {
        WorldMapTest::SetUp();
        StartOpenEndedGame();
    }

    // The stand-ins of every screen the commands open.
    void allScreens() {
        combatScreen = standIn(CombatScreenName);
        outcome = standIn(OutcomeScreenName);
        market = standIn(MarketScreenName, Form::Kind::Page);
        // The market is a page that stays up until a command closes it, so the tests can see
        // whether and when that happens.
        market->closesItself = false;
        standIn(ObjectsOverviewName);
        standIn(BriefingName);
        map->MAP_UpdateCityButtons();
    }

    // Counts from day 0, so a difference holds across midnight: day 3, 23:30 is 5730 and day 4,
    // 0:30 is 5790, 60 minutes apart.
    int minutes() const { return (GameState.day * 24 + GameState.hour) * 60 + GameState.minute; }

    // These three stay null until allScreens has run.
    StandIn* combatScreen = nullptr;
    StandIn* outcome = nullptr;
    StandIn* market = nullptr;
};

TEST_F(WorldMapCommandsTest, EveryIconRowAndTheJetOpenTheUnitDialogWithItsRecord) {
    const std::uint8_t city = GameState.currentCountry;
    const int passenger = own(item(TipFashion), 0);
    const int staff = own(item(TipBrandPeople), city);
    // Empties the city's object slots, which count from 1, so that the shop created next has a
    // place and an icon.
    for (int s = 1; s <= MaxObjectsPerCity; ++s) zm[city].objectSlots[s] = 0;
    const int object = own(item(TipShop, 1), city);
    StandIn* pick = standIn(UnitDialogName);
    showMap();
    ASSERT_NE(FF_HitJetIcon(FirstJetX + 13, JetStripY + 14), 0);
    const int jet = FF_HitJetIcon(FirstJetX + 13, JetStripY + 14);

    struct Case {
        const char* name;
        QPoint at;
        int owned;
    };
    const std::vector<Case> cases{
        {"a passenger", IconPoint(1, passenger), passenger},
        {"a staff member", IconPoint(2, staff), staff},
        {"an object", IconPoint(3, object), object},
        {"the jet", {FirstJetX + 13, JetStripY + 14}, jet},
    };
    for (const Case& k : cases) {
        ASSERT_GE(k.at.x(), 0) << k.name;
        // Showings and sounds add up, so they are cleared to let each case count its own.
        pick->showings.clear();
        player.played.clear();
        click(k.at);
        ASSERT_EQ(pick->showings.size(), 1u) << k.name;
        // The map adds 10000 to the record's index, so record 7 gives 10007; the market's icons
        // give 20007.
        EXPECT_EQ(pick->showings[0].tag, 10000 + k.owned) << k.name;
        EXPECT_TRUE(map->isShown()) << k.name;
        if (k.owned == passenger || k.owned == staff) {
            EXPECT_FALSE(player.played.empty()) << k.name << ": the unit's own sound";
        }
        // The icons lie on the map's page, so a click on one must not pass for a click on a city.
        EXPECT_TRUE(travels.empty()) << k.name;
    }

    // A unit dialog that decides the game, either way, ends it.
    for (std::int8_t result : {ResultWon, ResultLost}) {
        // The end of the last game reset the world: a city and an object again.
        GameState.gameResult = ResultRunning;
        GameState.currentCountry = city;
        for (int s = 1; s <= MaxObjectsPerCity; ++s) zm[city].objectSlots[s] = 0;
        const int shop = own(item(TipShop, 1), city);
        resets = menus = 0;
        map->show();
        // The page has to be active and painted before it can take the click on the new shop's
        // icon.
        ASSERT_TRUE(processUntil([this] { return map->isActive(); }));
        paint();
        // Decides the game while the dialog is up, as a sale or a transfer might; the map has to
        // notice once the dialog returns.
        pick->whenShown = [result](StandIn&) { GameState.gameResult = result; };
        ASSERT_GE(IconPoint(3, shop).x(), 0);
        click(IconPoint(3, shop));
        EXPECT_FALSE(map->isShown()) << int(result);
        EXPECT_EQ(mapClosed, 1) << int(result);
        // No outcome screen is registered in this test, so the ended game goes straight to the
        // reset and the menu.
        EXPECT_EQ(resets, 1) << int(result);
        EXPECT_EQ(menus, 1) << int(result);
        pick->whenShown = {};
    }
}

TEST_F(WorldMapCommandsTest, CityActionsRefuseWhatWasWonHereAndOtherwiseTakeAnHourAndTheCombat) {
    allScreens();
    showMap();
    struct Action {
        const char* name;
        SpeedButton* button;
        std::uint16_t code;
        int refusal;
    };
    const std::vector<Action> actions{
        {"Fashion Oscar", map->sbtfOSCAR(), FashionOscarCode, FashionOscarRefusal},
        {"fashion show", map->sbtFashionShow(), FashionShowCode, FashionShowRefusal},
        {"marketing campaign", map->sbtMarketCamp(), MarketingCampaignCode, MarketingCampaignRefusal},
    };
    const std::uint8_t city = GameState.currentCountry;
    // The three actions have codes of their own, so winning one does not get the next refused,
    // although they share the city.
    for (const Action& a : actions) {
        SCOPED_TRACE(a.name);
        // Declined: an hour passes, the combat was set up for the city, nothing is won.
        host.combat = DeclineCombat;
        int before = minutes();
        int clicks = player.clicks();
        clickButton(a.button);
        // The hour is spent on going there, whether or not the player then takes up the fight.
        EXPECT_EQ(minutes() - before, 60);
        EXPECT_EQ(CombatRecord.combatCode, a.code);
        EXPECT_EQ(CombatRecord.country, city);
        EXPECT_EQ(player.clicks(), clicks + 1);
        EXPECT_FALSE(FF_CampaignDone(city, static_cast<std::uint8_t>(a.code)));
        EXPECT_TRUE(map->isShown());

        // Won: the log holds it.
        host.combat = WinCombat;
        clickButton(a.button);
        EXPECT_TRUE(FF_CampaignDone(city, static_cast<std::uint8_t>(a.code)));
        EXPECT_EQ(GameState.gameResult, ResultRunning);

        // Again: refused with its message, silently, in no time, no combat.
        const int combats = host.combats;
        host.messages.clear();
        before = minutes();
        clicks = player.clicks();
        clickButton(a.button);
        EXPECT_EQ(host.messages, std::vector<int>{a.refusal});
        // The refusal's text names a city, which the message finds in msgArg1.
        EXPECT_EQ(GameState.msgArg1, city);
        EXPECT_EQ(minutes(), before);
        EXPECT_EQ(player.clicks(), clicks);
        EXPECT_EQ(host.combats, combats);
    }
}

TEST_F(WorldMapCommandsTest, AFashionShowPlayedToItsEndLeavesTheMapUpWhileTheGameGoesOn) {
    allScreens();
    showMap();
    bool ended = false;
    // Plays a whole fight instead of setting its result, so the test cannot know beforehand how
    // the game stands afterwards.
    host.combat = [&ended] { ended = PlayCombat(); };
    const int before = minutes();
    clickButton(map->sbtFashionShow());
    EXPECT_EQ(host.combats, 1);
    EXPECT_TRUE(ended);
    EXPECT_GT(minutes() - before, 60);  // the hour, then the turns
    // Either end is accepted, and each has its rule: a running game keeps the map up without an
    // outcome, a decided one takes the map down before the outcome shows.
    if (GameState.gameResult == ResultRunning) {
        EXPECT_TRUE(map->isShown());
        EXPECT_TRUE(outcome->showings.empty());
    } else {
        EXPECT_FALSE(map->isShown());
        ASSERT_EQ(outcome->showings.size(), 1u);
        EXPECT_FALSE(outcome->showings[0].mapShown);
    }
}

TEST_F(WorldMapCommandsTest, AtHalfPastElevenOnlyTheOscarRunsTheEndOfTheDay) {
    allScreens();
    showMap();
    host.combat = DeclineCombat;
    // The next day is the last: its end decides the game.
    GameState.deadlines[1] = GameState.deadlines[2] = GameState.deadlines[3] = 4;
    // An hour from 23:30 ends at 0:30 on day 4, which is the day of the deadlines.
    GameState.hour = 23;
    GameState.minute = 30;
    clickButton(map->sbtFashionShow());
    EXPECT_EQ(GameState.day, 4);
    // The fashion show moves the clock over midnight and leaves the passed day counted as 1 but
    // not yet worked off, so the deadline is not judged and the game runs on.
    EXPECT_EQ(GameState.daysPassed, 1);  // not taken: no end of day ran
    EXPECT_EQ(GameState.gameResult, ResultRunning);
    EXPECT_TRUE(map->isShown());
    EXPECT_EQ(host.gameEnds, 0);

    // Goes back to the same evening, with no passed day waiting, so that the Oscar starts from the
    // same state as the show did.
    GameState.day = 3;
    GameState.hour = 23;
    GameState.minute = 30;
    GameState.daysPassed = 0;
    clickButton(map->sbtfOSCAR());
    // Back at 0 although midnight has passed: the Oscar has worked off the day, and with it the
    // deadline, which loses the game.
    EXPECT_EQ(GameState.daysPassed, 0);
    EXPECT_EQ(GameState.gameResult, ResultLost);
    EXPECT_EQ(host.gameEnds, 1);
    ASSERT_EQ(outcome->showings.size(), 1u);
    EXPECT_EQ(outcome->showings[0].tag, OutcomeEndOfGame);
    EXPECT_FALSE(outcome->showings[0].mapShown);
}

TEST_F(WorldMapCommandsTest, TheCampaignThatBrandsTheContinentSaysSoOnce) {
    allScreens();
    // Owned units and objects can add to a city's brand, so they are removed to let the numbers
    // below count alone.
    clearOwned();
    const std::uint8_t city = GameState.currentCountry;
    std::uint8_t other = 0;
    for (int c = 1; c <= GameState.countryCount; ++c)
        if (zm[c].continent == zm[city].continent) {
            zm[c].brand = 70;
            if (c != city && other == 0) other = static_cast<std::uint8_t>(c);
        }
    // The continent's other cities stand at 70 and this one at 40, so it alone keeps the continent
    // from being branded.
    zm[city].brand = 40;
    // Without a second city on the continent the test would say nothing about a continent.
    ASSERT_NE(other, 0);
    showMap();
    // Raises the brand to 75 but logs no win, so the second campaign is not refused as already won
    // and gets as far as the check for the message.
    host.combat = [city] { zm[city].brand = 75; };
    clickButton(map->sbtMarketCamp());
    EXPECT_EQ(host.messages, std::vector<int>{ContinentBrandedMessage});
    EXPECT_EQ(GameState.msgArg1, city);
    // Branded already: no message.
    clickButton(map->sbtMarketCamp());
    // Still the one entry from before: the second campaign brought neither the news again nor a
    // refusal.
    EXPECT_EQ(host.messages, std::vector<int>{ContinentBrandedMessage});
}

TEST_F(WorldMapCommandsTest, AGameDecidedFromTheMapOrTheMarketClosesItsPageBeforeTheOutcome) {
    allScreens();
    struct Case {
        const char* name;
        std::uint8_t caller;
        std::function<void()> run;
    };
    const std::vector<Case> cases{
        {"fashion show on the map", CallerMap, [this] { clickButton(map->sbtFashionShow()); }},
        {"campaign in the market", CallerMarket, [] { MAP_RunMarketingCampaign(CallerMarket); }},
        {"Oscar in the market", CallerMarket, [] { MAP_RunAwardAction(CallerMarket); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The cases share one game, so the showings, the result, the log and the market's Tag are
        // put back before each.
        outcome->showings.clear();
        GameState.gameResult = ResultRunning;
        AchievementLog[0].value = 0;
        market->Tag = 0;
        // Just one of the two pages is up in each case, and it has to be the one that the caller
        // names.
        if (k.caller == CallerMap) {
            market->hide();
            showMap();
        } else {
            map->hide();
            market->show();
        }
        // The game is won inside the fight, so the command learns of it only after the fight
        // returns.
        host.combat = [] { GameState.gameResult = ResultWon; };
        k.run();
        ASSERT_EQ(outcome->showings.size(), 1u);
        EXPECT_EQ(outcome->showings[0].tag, OutcomeEndOfGame);
        // Both flags were noted at the moment the outcome appeared; looking at the pages
        // afterwards would not show which went first.
        EXPECT_FALSE(outcome->showings[0].mapShown);
        EXPECT_FALSE(outcome->showings[0].marketShown);
        EXPECT_FALSE(map->isShown());
        EXPECT_FALSE(market->isShown());
        if (k.caller == CallerMap) {
            EXPECT_EQ(mapClosed, 1);
        } else {
            // The market tells by its Tag that the end of the game closed it; the map is checked
            // by its count of closings.
            EXPECT_EQ(market->Tag, MarketClosedForGameEnd);
        }
    }
}

TEST_F(WorldMapCommandsTest, EndDayStartsTheNextDayAndAnEndingDayClosesTheOpenPageFirst) {
    allScreens();
    showMap();
    clickButton(map->sbtEndDay());
    EXPECT_EQ(GameState.day, 4);
    EXPECT_EQ(GameState.hour, 0);
    EXPECT_EQ(GameState.minute, 0);
    // 0 after a new day began means that the passed day has already been worked off.
    EXPECT_EQ(GameState.daysPassed, 0);
    EXPECT_TRUE(map->isShown());
    EXPECT_EQ(mapClosed, 0);
    EXPECT_TRUE(outcome->showings.empty());

    // The last day ends the game: from the map, the map goes first.
    GameState.deadlines[1] = GameState.deadlines[2] = GameState.deadlines[3] = 5;
    // The clock goes from day 4 to day 5, now the last one, so the same button that only started a
    // day before ends the game.
    clickButton(map->sbtEndDay());
    EXPECT_EQ(GameState.gameResult, ResultLost);
    ASSERT_EQ(outcome->showings.size(), 1u);
    EXPECT_FALSE(outcome->showings[0].mapShown);
    EXPECT_EQ(mapClosed, 1);
    EXPECT_TRUE(host.developerLines.empty());  // "exit" only outside a release build

    // From the market the market goes first, the map not being up.
    GameState.gameResult = ResultRunning;
    // Back to day 4 with the deadlines still at 5, so that ending the day from the market decides
    // the game a second time.
    GameState.day = 4;
    market->show();
    // Cleared first, so that the value checked below must come from this closing.
    market->Tag = 0;
    MAP_EndDay(CallerMarket);
    ASSERT_EQ(outcome->showings.size(), 2u);
    EXPECT_FALSE(outcome->showings[1].marketShown);
    EXPECT_EQ(market->Tag, MarketClosedForGameEnd);
    EXPECT_FALSE(market->isShown());
}

TEST_F(WorldMapCommandsTest, WithoutTheOutcomeScreenAnEndedGameResetsTheWorldAndShowsTheMenu) {
    showMap();
    // The deadlines fall on the next day, so a single End Day is enough to lose.
    GameState.deadlines[1] = GameState.deadlines[2] = GameState.deadlines[3] = 4;
    clickButton(map->sbtEndDay());
    EXPECT_FALSE(map->isShown());
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(menus, 1);
}

TEST_F(WorldMapCommandsTest, WhileThePlayerMustLeaveOnlyTravelUnitsAndViewsWork) {
    allScreens();
    // Set before the map is shown, because the buttons take their state from it when the page
    // comes up.
    GameState.canActInCity = 0;
    GameState.mapView = 1;
    showMap();
    EXPECT_TRUE(map->lbLEAVE()->isVisible());
    EXPECT_EQ(map->lbLEAVE()->caption().toStdString(), " Leave the city immediately! ");
    for (SpeedButton* b : {map->sbtBUY(), map->sbtBAZEpregled(), map->sbtMission(), map->sbtStats(), map->sbtGame(),
                           map->sbtEndDay(), map->sbtfOSCAR(), map->sbtFashionShow(), map->sbtMarketCamp()})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    const std::uint16_t day = GameState.day;
    // The button is off, so the click must have no effect at all, and the day stays.
    clickButton(map->sbtEndDay());
    EXPECT_EQ(GameState.day, day);
    click({134, 239});  // London
    EXPECT_EQ(travels, std::vector<int>{6});
    // Changing what the map displays is still allowed while the player has to leave, and so is the
    // change of view after it.
    click({165, 13});
    EXPECT_EQ(GameState.mapMode, MapModeEconomy);
    clickButton(map->sbtWordl());
    EXPECT_EQ(GameState.mapView, MapViewWorld);

    // Changing the value alone does not touch the buttons; the map has to be told to look again.
    GameState.canActInCity = 1;
    map->MAP_UpdateCityButtons();
    EXPECT_FALSE(map->lbLEAVE()->isVisible());
    for (SpeedButton* b : {map->sbtBUY(), map->sbtGame(), map->sbtEndDay(), map->sbtfOSCAR()})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
}

TEST_F(WorldMapCommandsTest, CommandsOfScreensThisBuildLacksAreOffAndSayWhy) {
    showMap();
    for (SpeedButton* b : {map->sbtBUY(), map->sbtBAZEpregled(), map->sbtMission(), map->sbtStats(),
                           map->sbtFashionShow(), map->sbtMarketCamp(), map->sbtfOSCAR()}) {
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_TRUE(b->showHint()) << b->objectName().toStdString();
        // The first 19 characters are the fixed part, with the colon and the space after it; what
        // follows differs by button.
        EXPECT_EQ(b->hint().left(19).toStdString(), "Not available yet: ") << b->objectName().toStdString();
    }
    // These two need no other screen, so they stay on.
    EXPECT_TRUE(map->sbtEndDay()->isEnabled());
    EXPECT_TRUE(map->sbtGame()->isEnabled());
    // The market command without its screen leaves the map up.
    MAP_OpenCityMarket();
    EXPECT_TRUE(map->isShown());
    EXPECT_EQ(mapClosed, 0);

    // The screens are registered while the map is already up, and the buttons and their real hints
    // must come back without showing it anew.
    allScreens();
    EXPECT_TRUE(map->sbtBUY()->isEnabled());
    EXPECT_EQ(map->sbtBUY()->hint().toStdString(), "Go to City Market to buy Company objects and hire Employees");
    EXPECT_EQ(map->sbtEndDay()->hint().toStdString(), "Increase time till next day");
    // The market is a page and takes the map's place, so the map closes here, unlike with the unit
    // dialog, which opens over it.
    clickButton(map->sbtBUY());
    EXPECT_FALSE(map->isShown());
    EXPECT_EQ(mapClosed, 1);
    EXPECT_TRUE(market->isShown());
}

TEST_F(WorldMapCommandsTest, TheGameMenuReturnsOnReturnAndOnTheFreeArea) {
    showMap();
    struct Case {
        const char* name;
        std::function<void()> answer;
    };
    const std::vector<Case> cases{
        {"Return to Game", [this] { clickButton(box->sbtReturnToGame()); }},
        {"the free area", [this] { click(box->mapTo(display.get(), QPoint(20, 220))); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const std::int32_t cash = GameState.cash;
        bool seen = false;
        // Queued before the click, because the click on the menu button does not return until the
        // menu is closed; the timer fires while the menu is up and gives the answer from there.
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(processUntil([this] { return box->isActive(); }));
            display->processPendingPaints();
            EXPECT_TRUE(box->sbtSave()->isVisible());
            EXPECT_TRUE(box->sbtExitMenu()->isVisible());
            if (!seen) savePng(display.get(), pngName("game_menu"));
            seen = true;
            k.answer();
        });
        clickButton(map->sbtGame());
        // Shows that the timer's lambda got past its wait, so the checks in it were really made.
        EXPECT_TRUE(seen);
        EXPECT_FALSE(box->isShown());
        EXPECT_TRUE(map->isShown());
        // Going back to the game must not pass through the end of a game, which would reset the
        // world.
        EXPECT_EQ(resets, 0);
        EXPECT_EQ(GameState.cash, cash);
        EXPECT_TRUE(host.messages.empty());
    }
}

TEST_F(WorldMapCommandsTest, DeveloperCodesWithoutASetUpShowNoCombat) {
    // The developer buttons show when this is 0, and it has to be set before the map comes up.
    GameSettings.releaseBuild = 0;
    showMap();
    for (int i = 0; i < MapDeveloperButtonCount; ++i) EXPECT_TRUE(map->developerButton(i)->isVisible());
    for (const char* name : {"btARMYatt", "btARMnap", "btKRIMI", "btKRI", "btPOL", "btAVnap"}) {
        auto* b = map->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        // No combat has been set up for these codes, so the button must end without starting one.
        clickButton(b);
        EXPECT_EQ(host.combats, 0) << name;
    }
    clickButton(map->findChild<QPushButton*>(QStringLiteral("btLEGatt")));
    // The one developer button here that does start a fight, and exactly once: it arrives with the
    // fashion show's code.
    EXPECT_EQ(host.combats, 1);
    EXPECT_EQ(CombatRecord.combatCode, FashionShowCode);

    GameSettings.releaseBuild = 1;
    // Hidden and shown again, so that the page takes up the changed setting.
    map->hide();
    showMap();
    for (int i = 0; i < MapDeveloperButtonCount; ++i) EXPECT_FALSE(map->developerButton(i)->isVisible());
}

}  // namespace
