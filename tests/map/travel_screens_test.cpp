// Travel, the flight, the daily report and the event box's combat offer on
// the screen: real clicks at the dialogs' places, the records they leave,
// and PNGs of each to look at.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "combat/outcome.h"
#include "combat/setup.h"
#include "map/daily_report.h"
#include "map/event_box.h"
#include "map/flight.h"
#include "map/rules/end_of_day.h"
#include "map/rules/travel.h"
#include "map/travel_dialog.h"
#include "map/world_map.h"
#include "map/world_map_commands.h"
#include "platform/controls.h"
#include "platform/form_registry.h"
#include "tests/map/map_screen_helpers.h"
#include "tests/map/market_support.h"
#include "tests/support/pixel_probe.h"
#include "tests/support/qt_app.h"
#include "tests/support/temp_game_root.h"
#include "world/brand.h"
#include "world/combat_record.h"
#include "world/records.h"

using namespace mapfixture;
using marketfixture::WhileModal;

namespace {

// Puts the real dialog, flight and report on the test display and registers them by name, which is
// how the travel rules and the map reach them. Without the registration a trip would have no
// window to show.
class TravelScreensTest : public WorldMapTest {
protected:
    void SetUp() override {
        WorldMapTest::SetUp();
        StartOpenEndedGame();
        GameState.currentCountry = 1;
        GameState.jetSpeed = 400;
        put = new TF_PUT(display.get());
        forms().add(TravelDialogName, put);
        flight = new TF_LET(display.get());
        forms().add(FlightName, flight);
        report = new TF_noviDan(display.get());
        forms().add(DailyReportName, report);
    }

    // The point is given in the form's own coordinates and moved to those of the display, so a
    // test need not know where the form stands.
    void clickIn(Form* form, QPoint at) { click(form->mapTo(display.get(), at)); }
    // Paints still waiting are carried out first, otherwise the picture could show the state
    // before the last change.
    void save(Form* form, const std::string& name) {
        display->processPendingPaints();
        savePng(form, pngName(name));
    }
    // Queues the click instead of delivering it at once, so it arrives whenever events are next
    // handled, as a click made during an animation would. Qt takes over and deletes the posted
    // events.
    static void post(QWidget* widget, QPoint at) {
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(widget, new QMouseEvent(t, QPointF(at), QPointF(widget->mapToGlobal(at)),
                                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    }
    // A unit travelling with the player: type 3, the subtype given.
    static void withPlayer(std::uint8_t subtype) {
        for (int i = 1; i <= MaxOwnedObjects; ++i) {
            if (MoPR[i].IDX != 0) continue;
            MoPR[i] = BlankOwnedObject();
            MoPR[i].IDX = 900;
            MoPR[i].TIP = TipTransport;
            MoPR[i].PODTIP = subtype;
            MoPR[i].country = 0;
            return;
        }
    }

    TF_PUT* put = nullptr;
    TF_LET* flight = nullptr;
    TF_noviDan* report = nullptr;
};

// ---------------------------------------------------------------------------
// F_PUT

TEST_F(TravelScreensTest, TravelAnswersZeroElsewhereKeepsTheCityAndTheOwnCityCannotBeChosen) {
    // A point on the travel button, counted from the dialog's corner.
    const QPoint travel(40 + 92, 240 + 12);
    // Tag carries the destination in and the answer out: 0 means the player travels, an unchanged
    // city number means the dialog was left without a trip.
    put->Tag = 2;
    // showModal does not return until the dialog closes, so the clicks and checks are handed over
    // beforehand and run while it is open. Each such block has to end with something that closes
    // the form.
    WhileModal pressTravel(put, [&] {
        save(put, "travel_dialog");
        EXPECT_TRUE(put->sbtPUTUJ()->isEnabled());
        // The paint stored the time it shows: 800 miles at 400 mph.
        EXPECT_EQ(GameState.flightDays, 0);
        EXPECT_EQ(GameState.flightHours, 2);
        clickIn(put, travel);
    });
    put->showModal();
    EXPECT_EQ(put->Tag, 0);

    put->Tag = 2;
    WhileModal elsewhere(put, [&] { clickIn(put, QPoint(130, 150)); });
    put->showModal();
    EXPECT_EQ(put->Tag, 2);

    // City 1 is where the player stands, so the button is disabled. The click on it must leave the
    // dialog open, and a second click elsewhere is needed to close it.
    put->Tag = 1;
    WhileModal ownCity(put, [&] {
        EXPECT_FALSE(put->sbtPUTUJ()->isEnabled());
        clickIn(put, travel);
        EXPECT_TRUE(put->isShown());
        clickIn(put, QPoint(130, 150));
    });
    put->showModal();
    EXPECT_EQ(put->Tag, 1);
    // The box keeps its state from trip to trip.
    EXPECT_TRUE(put->goToMarket());
}

TEST_F(TravelScreensTest, TheDialogWritesDistanceAndFlightTimeCentred) {
    put->Tag = 26;
    WhileModal look(put, [&] {
        save(put, "travel_dialog_far");
        const QImage& img = put->backBuffer();
        // The yellow copy of the time line one pixel right and down of the black one.
        const probe::Ink yellow = probe::ink(img, QRect(0, 215, 269, 20), [](QRgb p) {
            return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) < 80;
        });
        ASSERT_GT(yellow.count, 20);
        const int middle = yellow.box.center().x();
        // The middle of the 269 pixel width is 134; three pixels of play cover the shifted copy
        // and uneven letter widths.
        EXPECT_NEAR(middle, 269 / 2, 3);
        clickIn(put, QPoint(130, 150));
    });
    put->showModal();
    EXPECT_EQ(MAP_CountryDistanceMiles(1, 26), 4727);
    // The time is rounded to whole hours: 4727 miles at 400 mph are 709 minutes, and (709 + 30) /
    // 60 gives 12 hours.
    EXPECT_EQ(GameState.flightHours * 1u + GameState.flightDays * 24u, (4727u * 60 / 400 + 30) / 60);
}

TEST_F(TravelScreensTest, TheCompactBoxesTakeNoClicksAndTheMapsRepaintBringsThemBack) {
    own(item(TipShop), 1);
    showMap();
    ASSERT_GT(IconRows[3].count, 0);
    // A copy, because the live row is emptied while the dialog is open and filled anew by the
    // map's next paint.
    const IconRow before = IconRows[3];
    put->Tag = 2;
    WhileModal look(put, [&] {
        display->processPendingPaints();
        // With a count of 0 the row offers no icon to hit, so a click on the dialog cannot reach
        // an icon of the map under it.
        EXPECT_EQ(IconRows[3].count, 0);
        clickIn(put, QPoint(130, 150));
    });
    put->showModal();
    display->processPendingPaints();
    EXPECT_EQ(IconRows[3].count, before.count);
    EXPECT_EQ(IconRows[3].x, before.x);
}

TEST_F(TravelScreensTest, ADialogWithoutADestinationTellsTheDeveloperOnceAShowing) {
    // The message is meant for developers, so the test leaves release mode for the showing and
    // returns to it before the check.
    GameSettings.releaseBuild = 0;
    put->Tag = 0;
    WhileModal look(put, [&] {
        // Several repaints with the events handled in between: a message sent from each paint
        // would appear more than once in the list compared below.
        for (int k = 0; k < 3; ++k) {
            put->invalidate();
            display->processPendingPaints();
            QCoreApplication::processEvents();
        }
        clickIn(put, QPoint(130, 150));
    });
    put->showModal();
    QCoreApplication::processEvents();
    GameSettings.releaseBuild = 1;
    EXPECT_EQ(host.developerLines, std::vector<std::string>{" U52PUT NEMA DES T ZEMLJU"});
}

// ---------------------------------------------------------------------------
// F_LET

TEST_F(TravelScreensTest, TheJetFliesFrom20To320AndTheWindowClosesItself) {
    clearOwned();
    withPlayer(2);
    int wait = 0;
    // Called at each wait between two steps of the flight; the 15th of 30 is the middle of the
    // way.
    host.atWait = [&] {
        if (++wait == 15) save(flight, "flight_midway");
    };
    flight->Tag = FlightTagNormalLeg4;
    flight->showModal();
    EXPECT_FALSE(flight->isShown());
    const std::vector<int>& places = flight->spritePlaces();
    // The sprite moves 10 pixels a step, so from 20 to 320 there are 31 places with 30 waits
    // between them.
    ASSERT_EQ(places.size(), 31u);
    EXPECT_EQ(places.front(), 20);
    EXPECT_EQ(places.back(), 320);
    EXPECT_EQ(wait, 30);
    save(flight, "flight_end");
    // The sprite of one jet stands at x 320 at the end; the start is sky again.
    int jets = 0, others = 0;
    LET_CountTransport(jets, others);
    // The first digit of the picture's name is the number of jets, the second that of the other
    // transport.
    EXPECT_EQ(LET_SpritePath(jets, others), "\\SLI\\SCR\\LET\\AV10.BMP");
}

TEST_F(TravelScreensTest, TheSpriteCountsJetsAndOtherTransportCappedAtFive) {
    clearOwned();
    for (int k = 0; k < 4; ++k) withPlayer(2);
    // Seven units of the other kind show as 5 in the name, while the four jets stay below the cap.
    for (int k = 0; k < 7; ++k) withPlayer(1);
    withPlayer(4);  // travels, but is no flying transport
    int jets = 0, others = 0;
    LET_CountTransport(jets, others);
    EXPECT_EQ(LET_SpritePath(jets, others), "\\SLI\\SCR\\LET\\AV45.BMP");
}

TEST_F(TravelScreensTest, WithoutItsSpriteOrWithAnotherTagTheFlightStillEnds) {
    TempGameRoot root("flight");
    // Only the sky is copied, so the sprite's file cannot be found under this root.
    ASSERT_TRUE(root.copyFromGeneratedRoot("\\SLI\\SCR\\NEBO.jpg"));
    root.install();
    clearOwned();
    withPlayer(2);
    bool stuck = false;
    // A flight that failed to end would hang the whole run. After four seconds the guard hides the
    // window, and the flag turns the hang into an ordinary failure. It is started anew before each
    // showing.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        stuck = true;
        flight->hide();
    });
    guard.start(4000);
    flight->Tag = FlightTagNormalLeg4;
    flight->showModal();
    EXPECT_FALSE(stuck);
    // The steps are recorded even though there is no picture to draw: the movement, and with it
    // the end of the flight, does not depend on the sprite.
    EXPECT_EQ(flight->spritePlaces().size(), 31u);
    ASSERT_EQ(runtimeErrors.size(), 1u);
    EXPECT_NE(runtimeErrors[0].find("AV10.BMP"), std::string::npos) << runtimeErrors[0];
    runtimeErrors.clear();

    // A tag that stands for no flight closes the window without a step. The empty list also shows
    // that the 31 places of the showing before were dropped.
    flight->Tag = 37;
    guard.start(4000);
    flight->showModal();
    EXPECT_FALSE(stuck);
    EXPECT_TRUE(flight->spritePlaces().empty());

    // A whole trip without the sprite arrives.
    guard.start(4000);
    MAP_StoreFlightTime(2);
    MAP_TravelToCountry(2, false);
    EXPECT_FALSE(stuck);
    EXPECT_EQ(GameState.currentCountry, 2);
    EXPECT_EQ(mapClicksEnabled, 1);
    guard.stop();
    runtimeErrors.clear();
    root.uninstall();
}

TEST_F(TravelScreensTest, ClicksMadeDuringTheFlightAreDropped) {
    showMap();
    // The hook records the city instead of opening the dialog, so a click that reached the map
    // would leave a trace in travels.
    MAP_Hooks().openTravelDialog = [this](std::uint8_t city) { travels.push_back(city); };
    const std::uint16_t dayBefore = GameState.day;
    const QPoint city(zm[3].worldPoint.x, zm[3].worldPoint.y);
    int wait = 0;
    host.atWait = [&] {
        // The clicks are posted once, at the first wait, when the flight has begun and most of it
        // is still to come.
        if (++wait != 1) return;
        post(map, city);
        post(map->sbtEndDay(), map->sbtEndDay()->rect().center());
        post(map->sbtGame(), map->sbtGame()->rect().center());
    };
    // Should a stray click open the report or the menu, they close again.
    WhileModal strayReport(report, [&] { clickIn(report, QPoint(100, 100)); });
    WhileModal strayMenu(box, [&] { clickButton(box->sbtReturnToGame()); });
    MAP_StoreFlightTime(2);
    MAP_TravelToCountry(2, false);
    // Hands out whatever is still queued, so a click that was merely delayed until after the trip
    // would show up in the checks below.
    QCoreApplication::processEvents();
    EXPECT_FALSE(strayReport.ran());
    EXPECT_FALSE(strayMenu.ran());
    // Shows that the flight really ran and the clicks fell into it.
    EXPECT_GT(wait, 10);
    EXPECT_TRUE(travels.empty());
    EXPECT_EQ(report->paints(), 0);
    EXPECT_EQ(GameState.day, dayBefore);
    EXPECT_EQ(box->isShown(), false);
    EXPECT_EQ(mapClicksEnabled, 1);
    EXPECT_EQ(GameState.currentCountry, 2);
    // Afterwards the map takes clicks again.
    click(city);
    // The same place on the map works now, so the empty list before came from the flight and not
    // from a click that missed the city.
    EXPECT_EQ(travels, std::vector<int>{3});
}

TEST_F(TravelScreensTest, ATripFromTheMapsCityPick) {
    showMap();
    // Without the hook the map opens the registered dialog, and the trip runs through the real
    // windows from the pick to the arrival.
    MAP_Hooks().openTravelDialog = nullptr;
    const QPoint city(zm[2].worldPoint.x, zm[2].worldPoint.y);
    WhileModal pressTravel(put, [&] {
        EXPECT_EQ(put->Tag, 2);
        // The trip is to end on the map, so the visit to the market is switched off.
        put->cbOdmahNaBuy()->setChecked(false);
        clickButton(put->sbtPUTUJ());
    });
    click(city);
    EXPECT_TRUE(pressTravel.ran());
    EXPECT_EQ(GameState.currentCountry, 2);
    EXPECT_EQ(GameState.hour, 12);
    EXPECT_EQ(flight->spritePlaces().size(), 31u);
    EXPECT_TRUE(map->isShown());
    EXPECT_EQ(mapClicksEnabled, 1);
    paint();
    save(map, "after_trip");
}

// ---------------------------------------------------------------------------
// F_noviDan

TEST_F(TravelScreensTest, TheReportOfAnEmptyCompanyAndOneThatTradesThenAClickClosesIt) {
    clearOwned();
    // No event, so the first report shows the bare company.
    GameState.msgCode = 0;
    report->Tag = 1;
    const std::int32_t cash = GameState.cash;
    WhileModal look(report, [&] {
        save(report, "daily_report_empty");
        for (int k = 0; k < 3; ++k) {
            report->invalidate();
            display->processPendingPaints();
        }
        // The first paint and the three forced ones.
        EXPECT_GE(report->paints(), 4);
        EXPECT_EQ(GameState.cash, cash);  // a repaint earns nothing
        clickIn(report, QPoint(200, 200));
    });
    report->showModal();
    EXPECT_FALSE(report->isShown());
    EXPECT_EQ(GameState.cash, cash);

    // Two factories and two shops, and an event in city 5.
    own(item(TipFactory), 1);
    own(item(TipFactory), 2);
    own(item(TipShop), 1);
    own(item(TipShop), 3);
    GameState.msgCode = 5;
    GameState.msgArg1 = 17;
    // The flag chooses the column: false lists the factories, true the shops. At 15 pixels a row
    // both entries fit, so as many are drawn as counted.
    EXPECT_EQ(ND_Column(false, 15).count, 2);
    EXPECT_EQ(ND_Column(true, 15).drawn, 2);
    WhileModal trade(report, [&] {
        save(report, "daily_report_trading");
        clickIn(report, QPoint(400, 350));
    });
    report->showModal();
}

TEST_F(TravelScreensTest, TheWarningStandsUnderTheTotalWhenProductionFallsShort) {
    clearOwned();
    // A shop alone sells what no factory makes, which brings the coverage below 100 and calls up
    // the warning.
    own(item(TipShop), 1);
    std::int32_t production = 0, sales = 0, coverage = 0, profit = 0;
    FF_EconomyTotals(production, sales, coverage, profit);
    ASSERT_LT(coverage, 100);
    // Paints afresh and measures the strong yellow in the region where the warning can appear, so
    // it can be called again after the company has changed.
    auto yellowBox = [this] {
        report->repaintNow();
        return probe::ink(report->backBuffer(), QRect(260, 40, 250, 270), [](QRgb p) {
            return qRed(p) > 230 && qGreen(p) > 230 && qBlue(p) < 60;
        });
    };
    // Shown without a modal loop, so the test can go on changing the company and measuring while
    // the report stands open.
    report->show();
    const probe::Ink warning = yellowBox();
    save(report, "daily_report_warning");
    ASSERT_GT(warning.count, 50);
    // One shop row: T = 2, the total at 40 + 2 × 15 + 4; the warning from
    // 40 + 2 × 15 + 16 on, clear of it.
    EXPECT_GE(warning.box.top(), 40 + 2 * 15 + 16);
    // Enough production: no warning.
    own(item(TipFactory), 1);
    // The factory's strength is raised until production covers the sales; the check of the
    // coverage below makes sure that it was enough.
    for (int i = 1; i <= MaxOwnedObjects; ++i)
        if (MoPR[i].TIP == TipFactory) MoPR[i].strength[5] = 500;
    FF_EconomyTotals(production, sales, coverage, profit);
    ASSERT_EQ(coverage, 100);
    EXPECT_EQ(yellowBox().count, 0);
    report->hide();
}

TEST_F(TravelScreensTest, ManyObjectsShrinkTheRowsAndTheTotalCountsThemAll) {
    // Up to 18 objects a row is 15 pixels high, from 19 to 22 it is 13, and from 23 on 11. Both
    // sides of each limit are tested.
    EXPECT_EQ(ND_RowHeight(18), 15);
    EXPECT_EQ(ND_RowHeight(19), 13);
    EXPECT_EQ(ND_RowHeight(22), 13);
    EXPECT_EQ(ND_RowHeight(23), 11);
    clearOwned();
    for (int k = 0; k < 23; ++k) own(item(TipShop), 1 + k % 5);
    const ReportColumn shops = ND_Column(true, ND_RowHeight(23));
    EXPECT_EQ(shops.count, 23);
    EXPECT_LT(shops.drawn, 23);
    // The rows drawn and the total under them stay above the grey band.
    EXPECT_LE(40 + (shops.drawn + 1) * 11 + 34, 314);
    std::int32_t production = 0, sales = 0, coverage = 0, profit = 0;
    FF_EconomyTotals(production, sales, coverage, profit);
    // The sum takes in the shops that found no room, otherwise the report would disagree with the
    // economy's own figure.
    EXPECT_EQ(shops.total, sales);
    report->show();
    report->repaintNow();
    save(report, "daily_report_23");
    report->hide();
    clearOwned();
    for (int k = 0; k < 19; ++k) own(item(TipFactory), 1 + k % 5);
    const ReportColumn factories = ND_Column(false, ND_RowHeight(19));
    EXPECT_EQ(factories.count, 19);
    // The factories' column has less height: with rows of 13 pixels at most 14 of the 19 fit,
    // since 40 + 15 × 13 + 18 is 253 and the next row would end at 266.
    EXPECT_LE(40 + (factories.drawn + 1) * 13 + 18, 265);
}

TEST_F(TravelScreensTest, EndDayCreditsTheDaysProfitOnceAndTheReportCloses) {
    showMap();
    clearOwned();
    own(item(TipShop), 1);
    std::int32_t production = 0, sales = 0, coverage = 0, profit = 0;
    FF_EconomyTotals(production, sales, coverage, profit);
    // With a profit of 0 the test could not tell one credit from two or from none.
    ASSERT_GT(profit, 0);
    const std::int32_t cash = GameState.cash;
    paint();
    const QRect cashArea(612, 495, 135, 30);
    // The pixels of the cash display are copied before the day ends, because the map's buffer is
    // painted over later.
    const QImage cashBefore = map->backBuffer().copy(cashArea);
    host.statusPanelRedraws = 0;
    int reports = 0;
    WhileModal closeReport(report, [&] {
        ++reports;
        // The money is already credited when the report opens, but the panel still waits, so the
        // new cash does not appear on the map before the report explains it.
        EXPECT_EQ(GameState.cash, cash + profit);
        EXPECT_EQ(host.statusPanelRedraws, 0);
        clickIn(report, QPoint(100, 100));
    });
    clickButton(map->sbtEndDay());
    EXPECT_TRUE(closeReport.ran());
    // The panel is redrawn once, after the report, with the new cash.
    EXPECT_EQ(host.statusPanelRedraws, 1);
    EXPECT_NE(map->backBuffer().copy(cashArea), cashBefore);
    // Compared again after the report has closed, to show that closing it does not credit the
    // profit a second time.
    EXPECT_EQ(GameState.cash, cash + profit);
    EXPECT_EQ(GameState.day, 4);
    EXPECT_TRUE(map->isShown());
    paint();
    save(map, "after_end_day");
}

TEST_F(TravelScreensTest, AGameDecidedAtTheDaysEndClosesTheMarketBeforeTheOutcome) {
    StandIn* market = standIn(MarketScreenName, Form::Kind::Page);
    market->closesItself = false;
    StandIn* outcome = standIn(OutcomeScreenName);
    showMap();
    // Ending day 3 makes it day 4, when these deadlines fall due.
    for (std::uint16_t& d : GameState.deadlines) d = 4;
    // End Day from the market: the day's report, then the outcome over no
    // page of the finished game.
    MAP_OpenCityMarket();
    ASSERT_TRUE(market->isShown());
    WhileModal closeReport(report, [&] { clickIn(report, QPoint(100, 100)); });
    MAP_EndDay(CallerMarket);
    EXPECT_TRUE(closeReport.ran());
    ASSERT_EQ(outcome->showings.size(), 1u);
    EXPECT_EQ(outcome->showings[0].tag, OutcomeEndOfGame);
    EXPECT_FALSE(outcome->showings[0].mapShown);
    EXPECT_FALSE(outcome->showings[0].marketShown);
    EXPECT_EQ(market->Tag, MarketClosedForGameEnd);
    EXPECT_EQ(host.gameEnds, 1);
}

TEST_F(TravelScreensTest, ATripDecidedOnArrivalShowsTheReportThenTheOutcomeAndNoMarket) {
    StandIn* market = standIn(MarketScreenName, Form::Kind::Page);
    market->closesItself = false;
    StandIn* outcome = standIn(OutcomeScreenName);
    showMap();
    // It is day 3 and the flight takes two hours, so the deadlines are due on landing without a
    // midnight between.
    for (std::uint16_t& d : GameState.deadlines) d = 3;
    WhileModal closeReport(report, [&] {
        // The report must come first, so while it is open no outcome may have been shown.
        EXPECT_TRUE(outcome->showings.empty());
        clickIn(report, QPoint(100, 100));
    });
    MAP_StoreFlightTime(2);
    MAP_TravelToCountry(2, true);
    EXPECT_TRUE(closeReport.ran());
    ASSERT_EQ(outcome->showings.size(), 1u);
    EXPECT_FALSE(outcome->showings[0].mapShown);
    EXPECT_FALSE(market->isShown());
    // The trip asked for the market, yet it was not opened even for a moment; a check of isShown
    // alone would miss that.
    EXPECT_TRUE(market->showings.empty());
}

// ---------------------------------------------------------------------------
// F_poruka: the combat offer

class OfferTest : public TravelScreensTest {
protected:
    void SetUp() override {
        TravelScreensTest::SetUp();
        box->setDeployControlsHandler([this](bool show) { deployShown.push_back(show); });
        qtQuestion = box->askFight;
        box->askFight = [this](const std::string& text) {
            questions.push_back(text);
            return answer;
        };
    }
    // The number of deployable units is set after the setup, which fills the record. With 3 no
    // question about missing employees comes up; tests that want it set 0 after this call.
    void offer(std::uint16_t code, std::uint8_t group = 0, std::uint8_t object = 0) {
        C3_SetupCombat(code, GameState.currentCountry, group, object, 0);
        CombatRecord.deployableCount = 3;
    }
    // Returns the tag the box closed with: OfferTag when the fight goes ahead, OfferOverTag when
    // the matter is finished. The outcome of an earlier offer is cleared first, so it cannot count
    // for this one.
    std::int32_t showOffer(const std::function<void()>& inside) {
        box->Tag = TF_poruka::OfferTag;
        box->clearOfferOutcome();
        WhileModal w(box, inside);
        return box->showModal();
    }
    QPoint bt1() const { return box->bt1()->geometry().center(); }
    QPoint bt2() const { return box->bt2()->geometry().center(); }
    QPoint BT3() const { return box->BT3()->geometry().center(); }

    std::vector<bool> deployShown;
    std::vector<std::string> questions;
    bool answer = true;
    std::function<bool(const std::string&)> qtQuestion;
};

TEST_F(OfferTest, EveryOfferShowsItsLinesAndButtons) {
    struct Case {
        std::uint16_t code;
        const char* png;
    };
    for (const Case& k : {Case{21, "offer_21"}, Case{22, "offer_22"}, Case{41, "offer_41"}, Case{42, "offer_42"},
                          Case{51, "offer_51"}}) {
        offer(k.code);
        const std::int32_t tag = showOffer([&] {
            save(box, k.png);
            const EventTexts& t = box->eventTexts();
            for (int line = 1; line <= 6; ++line)
                EXPECT_EQ(box->line(line)->caption().toStdString(), t.lines[OfferBlock][line - 1]) << k.code;
            EXPECT_TRUE(box->bt1()->isVisible()) << k.code;
            EXPECT_EQ(box->bt1()->text().toStdString(), t.buttons[FirstButton].caption) << k.code;
            EXPECT_FALSE(box->BT3()->isVisible()) << k.code;
            EXPECT_EQ(box->eventStage(), 1) << k.code;
            // The free area does nothing while there is a choice to make.
            clickIn(box, QPoint(170, 10));
            EXPECT_TRUE(box->isShown()) << k.code;
            clickIn(box, bt1());
        });
        EXPECT_EQ(tag, TF_poruka::OfferTag) << k.code;
        // The stage is 1 while the choice is open, 2 once the fight is accepted and 3 when the
        // offer is over. The result stays 0 here, as the fight itself is still to come.
        EXPECT_EQ(box->eventStage(), 2) << k.code;
        EXPECT_EQ(CombatRecord.result, 0) << k.code;
    }
    EXPECT_TRUE(questions.empty());
}

TEST_F(OfferTest, DecliningAFashionShowEndsAtOnceWithItsOutcomeOnce) {
    offer(21);
    // One click is enough: unlike the entry attack below, this offer closes without a page that
    // shows the result.
    const std::int32_t tag = showOffer([&] { clickIn(box, bt2()); });
    EXPECT_EQ(tag, TF_poruka::OfferOverTag);
    EXPECT_EQ(CombatRecord.result, CombatDeclined);
    EXPECT_EQ(box->eventOutcomeApplied(), 1);
    EXPECT_EQ(box->eventStage(), 3);
}

TEST_F(OfferTest, RunningFromAnEntryAttackShowsTheResultThenAClickLeaves) {
    offer(42);
    GameState.leaveCityCode = 0;
    const std::int32_t tag = showOffer([&] {
        clickIn(box, bt2());
        EXPECT_TRUE(box->isShown());
        EXPECT_EQ(box->line(3)->caption().toStdString(), "You have to leave the city immediately.");
        EXPECT_EQ(box->line(4)->caption().toStdString(), "Click to continue");
        EXPECT_FALSE(box->bt1()->isVisible());
        save(box, "offer_42_result");
        // Repaints of the result apply nothing again.
        GameState.leaveCityCode = 0;
        for (int k = 0; k < 3; ++k) box->repaintNow();
        EXPECT_EQ(GameState.leaveCityCode, 0);
        clickIn(box, QPoint(170, 10));
    });
    EXPECT_EQ(tag, TF_poruka::OfferOverTag);
    EXPECT_EQ(box->eventOutcomeApplied(), 1);

    // A new offer starts without the outcome; the declined entry forces a leave.
    offer(51);
    GameState.leaveCityCode = 0;
    showOffer([&] {
        clickIn(box, bt2());
        clickIn(box, QPoint(170, 10));
    });
    // This time the code is left alone after the decline, so what the outcome wrote can be read
    // here.
    EXPECT_EQ(GameState.leaveCityCode, LeaveCity);
}

TEST_F(OfferTest, TheTutorialCannotDecline) {
    GameState.trainingMode = 1;
    offer(21);
    showOffer([&] {
        EXPECT_TRUE(box->bt2()->isVisible());
        // The button stays in sight but disabled, and the click on it must not close the box. Only
        // accepting leads out.
        EXPECT_FALSE(box->bt2()->isEnabled());
        clickIn(box, bt2());
        EXPECT_TRUE(box->isShown());
        clickIn(box, bt1());
    });
    GameState.trainingMode = 0;
    EXPECT_EQ(box->Tag, TF_poruka::OfferTag);
}

TEST_F(OfferTest, AForcedDefenceWithoutUnitsSaysSoAndGoesOn) {
    clearOwned();
    const int factory = own(item(TipFactory), GameState.currentCountry);
    // The offer names the attacked factory by its slot, which own returned.
    offer(CombatFactoryAttack, 0, static_cast<std::uint8_t>(factory));
    CombatRecord.deployableCount = 0;
    const std::int32_t tag = showOffer([&] {
        save(box, "offer_352");
        EXPECT_FALSE(box->bt1()->isVisible());
        // There is nothing to choose in this offer, so a single third button stands in place of
        // the first.
        EXPECT_TRUE(box->BT3()->isVisible());
        clickIn(box, BT3());
    });
    // The fight goes ahead without units: the player is told so in a text box, the deploy controls
    // are hidden and no question is asked.
    EXPECT_EQ(tag, TF_poruka::OfferTag);
    ASSERT_EQ(host.textBoxes.size(), 1u);
    EXPECT_EQ(host.textBoxes[0], "You don`t have any Employees in " +
                                     std::string(zm[GameState.currentCountry].ime[ShownNameIndex].str()) +
                                     " for this type of combat.");
    EXPECT_EQ(deployShown, std::vector<bool>{false});
}

TEST_F(OfferTest, NoToTheDeployQuestionKeepsTheOfferAndItIsAskedOnce) {
    offer(21);
    CombatRecord.deployableCount = 0;
    // The first click asks and is answered no, which keeps the offer open. The second click
    // accepts without asking again, so one question is recorded for two clicks.
    answer = false;
    int activations = 0;
    const std::int32_t tag = showOffer([&] {
        clickIn(box, bt1());
        EXPECT_TRUE(box->isShown());
        EXPECT_EQ(box->eventStage(), 1);
        EXPECT_TRUE(box->bt1()->isVisible());
        activations = box->eventStage();
        clickIn(box, bt1());
    });
    EXPECT_EQ(tag, TF_poruka::OfferTag);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0],
              "You don`t have any Employees to deploy for this type of combat.\nAre you sure you want to fight?");
    EXPECT_TRUE(deployShown.empty());
    EXPECT_EQ(activations, 1);

    // Yes hides the deploy controls.
    offer(21);
    CombatRecord.deployableCount = 0;
    answer = true;
    showOffer([&] { clickIn(box, bt1()); });
    EXPECT_EQ(deployShown, std::vector<bool>{false});
}

TEST_F(OfferTest, QtsOwnQuestionAnsweredNoNeitherClosesNorRebuildsTheOffer) {
    box->askFight = qtQuestion;
    offer(21);
    CombatRecord.deployableCount = 0;
    int seen = 0;
    // The real question runs its own event loop inside the click on the box, so the test cannot
    // answer it in line. The timer keeps firing in that loop, looks for the question every 5 ms
    // and presses No.
    QTimer answerNo;
    answerNo.setInterval(5);
    QObject::connect(&answerNo, &QTimer::timeout, [&] {
        auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The event box can itself be the active modal widget, so anything but the question is
        // passed over.
        if (!question || question->objectName() != "POR_FightQuestion") return;
        ++seen;
        question->button(QMessageBox::No)->click();
    });
    answerNo.start();
    const std::int32_t tag = showOffer([&] {
        clickIn(box, bt1());
        EXPECT_EQ(seen, 1);
        EXPECT_TRUE(box->isShown());
        EXPECT_EQ(box->eventStage(), 1);
        // Asked once per offer: the box was not built again under the question.
        clickIn(box, bt1());
    });
    answerNo.stop();
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(tag, TF_poruka::OfferTag);
    EXPECT_TRUE(deployShown.empty());
}

TEST_F(OfferTest, TheMenuAfterADeclineTakesItsModeFromTheTag) {
    offer(42);
    showOffer([&] {
        clickIn(box, bt2());
        clickIn(box, QPoint(170, 10));
    });
    // The box still carries the finished offer's stage, which is the state the menu must not be
    // misled by.
    ASSERT_EQ(box->eventStage(), 3);
    struct Case {
        std::function<QWidget*()> button;
        std::int32_t tag;
    };
    // The buttons come from functions called while the menu is open. Each one closes the box with
    // its own tag, which tells the caller what was chosen.
    for (const Case& k : {Case{[this] { return box->sbtSave(); }, GameMenuSave},
                          Case{[this] { return box->sbtExitMenu(); }, GameMenuQuit},
                          Case{[this] { return box->sbtReturnToGame(); }, GameMenuReturn}}) {
        box->Tag = TF_poruka::MenuTag;
        WhileModal w(box, [&] {
            box->repaintNow();
            display->processPendingPaints();
            EXPECT_TRUE(box->isShown());
            EXPECT_TRUE(box->menuMode());
            EXPECT_TRUE(box->sbtSave()->isVisible());
            EXPECT_FALSE(box->bt1()->isVisible());
            clickButton(k.button());
        });
        EXPECT_EQ(box->showModal(), k.tag);
    }
    box->Tag = TF_poruka::MenuTag;
    // A click beside the buttons closes the menu too, but leaves the tag as it was, so the caller
    // sees that nothing was chosen.
    WhileModal freeArea(box, [&] { clickIn(box, QPoint(20, 220)); });
    EXPECT_EQ(box->showModal(), TF_poruka::MenuTag);
}

}  // namespace
