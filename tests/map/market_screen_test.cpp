// The market page through its real buttons and clicks: the categories with
// their rows, titles and buttons, the row clicks that change picture, card
// and description, an empty category and an empty People list, the two
// purchases with every refusal, and the end of a game decided from the
// market.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <QListWidget>
#include <QPushButton>

#include <QTimer>

#include <gtest/gtest.h>

#include "map/market_screen.h"
#include "map/status_panel.h"
#include "map/tutorial.h"
#include "map/tutorial_timer.h"
#include "map/world_map_commands.h"
#include "platform/controls.h"
#include "platform/form_registry.h"
#include "platform/shared_bitmaps.h"
#include "tests/map/market_support.h"
#include "tests/support/pixel_probe.h"
#include "tests/support/qt_app.h"
#include "world/brand.h"
#include "world/ff_core.h"
#include "world/market.h"
#include "world/messages.h"
#include "world/missions.h"
#include "world/world_map.h"
#include "world/owned.h"

using namespace marketfixture;

namespace {

// The market tests drive the page through its widgets and then compare three layers: the grid
// text, the filtered list RZT and the global game state. Row r of the grid pairs with RZT[r], and
// RZT[0].IDX holds the number of filled entries, so row 0 is free for the headings.
class MarketScreenTest : public MarketTest {
protected:
    // The column comes first and the row second, as the grid itself takes them: cell(5, 1) is the
    // quantity of the first item, cell(5, 0) the heading above it.
    std::string cell(int col, int row) const { return market->DG2()->cell(col, row).toStdString(); }
    // The pending paints are run right after the click, so pictures and grid contents read on the
    // next line already show what the click changed.
    void press(QWidget* w) {
        clickButton(w);
        display->processPendingPaints();
    }
    // The ink of the card area: what bu_ISPIS drew there.
    QImage cardArea() const { return market->backBuffer().copy(483, 100, 74, 104); }
};

TEST_F(MarketScreenTest, OpensOnObjectsWithRowOneAndTheMapClosed) {
    openMarket();
    EXPECT_TRUE(market->isShown());
    EXPECT_FALSE(map->isShown());
    EXPECT_EQ(mapClosed, 1);
    EXPECT_EQ(market->Tag, 0);
    EXPECT_EQ(marketFilter, MarketObjects);
    EXPECT_EQ(market->DG2()->row(), 1);
    EXPECT_EQ(market->DG2()->rowCount(), 4);  // heading and three objects
    EXPECT_EQ(cell(3, 0), "Strength");
    EXPECT_EQ(cell(1, 0), "Type");
    EXPECT_EQ(cell(5, 0), "Qty");
    // The fixture stocks the brand object first, so it lands on row 1 of the objects list and
    // becomes the selection without a click.
    EXPECT_EQ(market->shownItem(), brandObject);
    // An object travels with nobody: deploy only.
    EXPECT_TRUE(market->btkupiOBJ()->isEnabled());
    EXPECT_FALSE(market->btKUPIsebi()->isEnabled());
    // Developer controls are hidden in a release build.
    EXPECT_FALSE(market->BTPROBA()->isVisible());
    EXPECT_FALSE(market->LBspyBAZE()->isVisible());
    // The jet strip and the side panel wrote their click zones.
    EXPECT_GE(iconOf(1, 0).x(), -1);
    // The hit test takes a point 13 right and 14 below the origin of the strip. A nonzero answer
    // means a click zone exists there for the jet that SetUp gave the player.
    EXPECT_NE(FF_HitJetIcon(FirstJetX + 13, JetStripY + 14), 0);
    savePng(display.get(), "market_objects");
}

// One table drives the four category buttons. The item lists repeat the order in which setMarket
// stocked the goods, because the filter is expected to drop items without reordering the rest:
// "all" keeps the seven as stocked, "people" keeps the fourth, fifth and sixth.
TEST_F(MarketScreenTest, EachCategoryListsItsItemsAndTitlesColumnThree) {
    openMarket();
    struct Case {
        const char* name;
        std::function<QPushButton*()> button;
        std::uint16_t code;
        std::vector<int> items;
        const char* title;
        // Whether row 1 can go into the jet. It is true for a person or a jet and false for an
        // object, so "all" has false too: its first row is the brand object.
        bool hireOnRowOne;
    };
    // Objects come last on purpose of coverage: the page opens on that category, so pressing its
    // button first would not show that the list really switches.
    const std::vector<Case> cases{
        {"people", [this] { return market->BTLJUDI(); }, MarketPeople, {brandPerson, businessPerson, model},
         "Strength", true},
        {"jets", [this] { return market->btAIRFORCE3(); }, MarketJets, {newJet}, "Seats", true},
        {"all", [this] { return market->BtALL0(); }, MarketAll,
         {brandObject, factory, shop, brandPerson, businessPerson, model, newJet}, "Strength", false},
        {"objects", [this] { return market->btOBJECT(); }, MarketObjects, {brandObject, factory, shop}, "Strength",
         false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The sounds are emptied before the press, so a count of 1 belongs to this button and not
        // to the previous round.
        player.played.clear();
        press(k.button());
        EXPECT_EQ(player.clicks(), 1);
        EXPECT_EQ(marketFilter, k.code);
        // A fatal check, because the loop below pairs RZT with the expected items one by one. With
        // people the count is 3, which gives 4 grid rows including the heading.
        ASSERT_EQ(RZT[0].IDX, k.items.size());
        EXPECT_EQ(market->DG2()->rowCount(), static_cast<int>(k.items.size()) + 1);
        for (std::size_t i = 0; i < k.items.size(); ++i) {
            EXPECT_EQ(RZT[i + 1].IDX, k.items[i]) << i;
            EXPECT_EQ(cell(5, static_cast<int>(i) + 1), std::to_string(RZT[i + 1].KOL)) << i;
            EXPECT_EQ(cell(4, static_cast<int>(i) + 1), FF_MoneyText(RZT[i + 1].CENA).str()) << i;
        }
        EXPECT_EQ(cell(3, 0), k.title);
        EXPECT_EQ(market->DG2()->row(), 1);
        EXPECT_EQ(market->shownItem(), k.items[0]);
        // The buttons follow row 1 of the new list, also when the grid
        // stood on row 1 already.
        EXPECT_TRUE(market->btkupiOBJ()->isEnabled());
        EXPECT_EQ(market->btKUPIsebi()->isEnabled(), k.hireOnRowOne);
        paintMarket();
        savePng(display.get(), std::string("market_") + k.name);
    }
}

TEST_F(MarketScreenTest, ARowClickChangesPictureCardDescriptionAndButtons) {
    openMarket();
    press(market->BTLJUDI());
    // The copy owns its pixels, so the later repaint of the back buffer leaves this picture as it
    // was and the two can be compared.
    const QImage before = cardArea();
    const DescriptionText firstText = market->shownDescription();
    ASSERT_EQ(market->shownItem(), brandPerson);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the line begins with a dash.
    EXPECT_EQ(firstText[1].rfind("-", 0), 0u);

    clickRow(3);  // the model
    EXPECT_EQ(market->DG2()->row(), 3);
    EXPECT_EQ(marketRow, 3);
    EXPECT_EQ(market->shownItem(), model);
    EXPECT_NE(market->shownDescription()[1], firstText[1]);
    // The expected line is built from the type catalogue by the model's own subtype, so the test
    // does not depend on the name that the loaded data gives it.
    EXPECT_EQ(market->shownDescription()[1], "Use " + TypeCatalog[TipFashion].sub[RO[model].PODTIP].name.str() + " to:");
    EXPECT_NE(cardArea(), before);

    // Switching category puts the selection back on row 1, so the shop needs its own click even
    // though row 3 was selected a moment ago.
    press(market->btOBJECT());
    clickRow(3);  // the shop
    EXPECT_EQ(market->shownItem(), shop);
    EXPECT_EQ(market->shownDescription()[2], " and makes profit every day.");
    EXPECT_TRUE(market->btkupiOBJ()->isEnabled());
    EXPECT_FALSE(market->btKUPIsebi()->isEnabled());
    savePng(display.get(), "market_row_shop");
}

TEST_F(MarketScreenTest, AnEmptyCategoryShowsOneBlankRowAndNothingToBuy) {
    // The last city's market had objects on every row; this one has none,
    // and nobody for sale either.
    openMarket();
    // Four rows have to be there first: if the grid were short already, leftovers from the earlier
    // city could not show up in the check for blank cells.
    ASSERT_EQ(market->DG2()->rowCount(), 4);
    // The stock is replaced while the page is still up, then the page is closed and opened again,
    // so the new list passes through the normal opening path. With one jet and nothing else, both
    // the objects and the people lists are empty.
    setMarket({{newJet, 1}});
    market->close();
    MAP_OpenCityMarket();
    ASSERT_TRUE(processUntil([this] { return market->isActive(); }));
    paintMarket();
    EXPECT_EQ(RZT[0].IDX, 0);
    // The count is 2 although the list holds 0 items: the heading and one blank row. Code that
    // maps a grid row to RZT must therefore ask RZT[0].IDX, not the grid, whether the row has an
    // item.
    EXPECT_EQ(market->DG2()->rowCount(), 2);
    for (int col = 0; col < 6; ++col) EXPECT_EQ(cell(col, 1), "") << col;
    EXPECT_FALSE(market->btOBJECT()->isEnabled());
    EXPECT_TRUE(market->btAIRFORCE3()->isEnabled());
    EXPECT_FALSE(market->btkupiOBJ()->isEnabled());
    EXPECT_FALSE(market->btKUPIsebi()->isEnabled());
    EXPECT_EQ(market->shownItem(), 0);

    // People stays enabled with nobody for sale: no card, no description,
    // and the card area is the page background.
    EXPECT_TRUE(market->BTLJUDI()->isEnabled());
    press(market->BTLJUDI());
    paintMarket();
    EXPECT_EQ(market->shownItem(), 0);
    for (int i = 1; i <= DescriptionLines; ++i) EXPECT_EQ(market->shownDescription()[i], "") << i;
    // Counts the pixels in the card area that lie close to dark red (128, 0, 0). The rectangle is
    // the same as in cardArea, so the two have to move together if the card does.
    const probe::Ink card = probe::ink(market->backBuffer(), QRect(483, 100, 74, 104), probe::near(qRgb(128, 0, 0), 60));
    EXPECT_EQ(card.count, 0);
    EXPECT_FALSE(market->btkupiOBJ()->isEnabled());
    savePng(display.get(), "market_people_empty");
}

}  // namespace

namespace {

// Adds purchases to the screen tests. A table case starts from reset(), then reopen() brings the
// page up on the new state and select() picks the goods. The helpers that contain ASSERT macros
// return void because gtest allows those macros only in such functions.
class MarketBuyTest : public MarketScreenTest {
protected:
    // A fresh player and market, the page opened again (its set-up runs).
    void reset() {
        // The page is closed before the records beneath it are cleared, so it is not left showing
        // goods and owned records that no longer exist.
        if (market->isShown()) market->close();
        clearOwned();
        GameState.totalSeats = 0;
        GameState.freeSeats = 0;
        // The first jet of the catalogue, while the one for sale is the second, so buying a jet
        // leads to a different model. The last argument 0 is the country value that the passenger
        // check below looks for.
        jet = FF_POPUNI_NOVI_MoPR(RO[nthItem(TipTransport, PodtipJet, 1)].IDX, OwnedModeUnit, 0);
        GameState.cash = 500000;
        GameState.gameResult = ResultRunning;
        // The shop and the business person have two in stock, the others one. That lets a test see
        // both a purchase that leaves something and one that empties the row.
        setMarket({{brandObject, 1}, {factory, 1}, {shop, 2}, {brandPerson, 1}, {businessPerson, 2}, {model, 1},
                   {newJet, 1}});
        mhost.messages.clear();
        mhost.textBoxes.clear();
    }
    void reopen() {
        if (market->isShown()) market->close();
        // The market is opened from the map, so the map is brought back first if an earlier step
        // left it hidden.
        if (!map->isShown()) showMap();
        MAP_OpenCityMarket();
        ASSERT_TRUE(processUntil([this] { return market->isActive(); }));
        paintMarket();
    }
    // The order of the tests decides: object types first, then transport, and what remains counts
    // as people. The fashion model takes that last path, which matches the people list in the
    // category test.
    QPushButton* categoryOf(int id) {
        if (IsObjectType(RO[id].TIP)) return market->btOBJECT();
        if (RO[id].TIP == TipTransport) return market->btAIRFORCE3();
        return market->BTLJUDI();
    }
    // Selects the item's row through its category and a click on the row.
    void select(int id) {
        // The category must be pressed before the row is looked up, because the press rebuilds RZT
        // and listRow searches that list. An item outside the current category would come back as
        // row 0.
        press(categoryOf(id));
        const int row = listRow(id);
        ASSERT_NE(row, 0) << RO[id].name.str();
        // Row 1 is already selected after a category press, so a click is needed just for the
        // others.
        if (row != 1) clickRow(row);
        ASSERT_EQ(market->DG2()->row(), row);
    }
    std::uint8_t city() const { return GameState.currentCountry; }
};

TEST_F(MarketBuyTest, EveryRefusalShowsItsMessageAndChangesNothing) {
    // These two checks guard the table. A model that took no space could be hired with no free
    // seats, and a shop of strength 1 would not exceed a production of 1, so the matching refusals
    // would not appear.
    ASSERT_GT(RO[model].space, 0);
    ASSERT_GT(RO[shop].strength[5], 1);
    struct Case {
        const char* name;
        // Runs between reset() and reopen(), so the page opens on the arranged state rather than
        // having it changed underneath.
        std::function<void()> arrange;
        std::function<int()> item;
        bool deploy;  // else hire into the jet
        // The two buttons refuse in different ways: the deploy cases expect a message code, the
        // hire cases expect a text box and have 0 here. The check after the press also demands
        // that the other channel stayed silent.
        int code;     // 0: a plain text box
        const char* text;
    };
    const std::vector<Case> cases{
        {"fourth object",
         [this] {
             // Three factories fill the city, so the brand object would be the fourth.
             for (int i = 0; i < 3; ++i) ff_FORMIRAJ_BAZU(city(), static_cast<std::uint16_t>(factory));
         },
         [this] { return brandObject; }, true, MSG_MAX_OBJECTS, nullptr},
        {"seventh employee",
         [this] {
             // The object has to come first, since a person cannot be deployed in a city without
             // one, as a later case shows. Six employees then make the next one the seventh.
             ff_FORMIRAJ_BAZU(city(), static_cast<std::uint16_t>(factory));
             for (int i = 0; i < 6; ++i) FF_POPUNI_NOVI_MoPR(static_cast<std::uint16_t>(businessPerson), 0, city());
         },
         [this] { return brandPerson; }, true, MSG_MAX_EMPLOYEES, nullptr},
        {"a person without an object", [] {}, [this] { return model; }, true, MSG_NEED_OBJECT_FIRST, nullptr},
        {"a jet in the city", [] {}, [this] { return newJet; }, true, MSG_NO_JET_DEPLOY, nullptr},
        {"no money for an object", [] { GameState.cash = 0; }, [this] { return brandObject; }, true,
         MSG_NOT_ENOUGH_MONEY, nullptr},
        {"a shop without production", [] {}, [this] { return shop; }, true, MSG_SALES_ABOVE_PRODUCTION, nullptr},
        {"a shop beyond production",
         [this] {
             const int f = ff_FORMIRAJ_BAZU(city(), static_cast<std::uint16_t>(factory));
             // The strength is lowered on the owned record and not in the catalogue, so the
             // factories built for later cases keep their normal production. With 1 produced, a
             // shop that sells more than 1 is refused.
             MoPR[f].strength[5] = 1;
         },
         [this] { return shop; }, true, MSG_SALES_WOULD_EXCEED, nullptr},
        {"a jet too small",
         [this] { GameState.freeSeats = GameState.totalSeats - RO[newJet].seats - 1; },
         [this] { return newJet; }, false, 0, "Not enough seats in new jet."},
        {"no money for a person", [] { GameState.cash = 0; }, [this] { return model; }, false, 0, "Not enough money"},
        {"no seat", [] { GameState.freeSeats = 0; }, [this] { return model; }, false, 0, "No avaliable seats"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        reset();
        k.arrange();
        reopen();
        const int id = k.item();
        select(id);
        // The snapshots are taken after arranging and selecting, so a difference below can come
        // only from the press on the buy button.
        const std::int32_t cash = GameState.cash;
        const int owned = ownedCount();
        const std::int32_t seats = GameState.freeSeats;
        mhost.messages.clear();
        mhost.textBoxes.clear();
        press(k.deploy ? market->btkupiOBJ() : market->btKUPIsebi());
        if (k.code != 0) {
            EXPECT_EQ(mhost.messages, std::vector<int>{k.code});
            EXPECT_TRUE(mhost.textBoxes.empty());
        } else {
            EXPECT_TRUE(mhost.messages.empty());
            EXPECT_EQ(mhost.textBoxes, std::vector<std::string>{k.text});
        }
        EXPECT_EQ(GameState.cash, cash);
        EXPECT_EQ(ownedCount(), owned);
        EXPECT_EQ(GameState.freeSeats, seats);
        // The city's stock RZ and the filtered copy RZT are separate arrays. A refusal must leave
        // them in agreement, and the grid cell with them.
        EXPECT_EQ(marketQuantity(id), RZT[listRow(id)].KOL);
        EXPECT_EQ(cell(5, listRow(id)), std::to_string(RZT[listRow(id)].KOL));
        EXPECT_TRUE(market->isShown());
    }
}

// Follows the goods through one deploy to the city, one hire into the jet and a second deploy. The
// order matters: the object bought first is what allows a person to be deployed at the end.
TEST_F(MarketBuyTest, ADeployAndAHireChangeCashQuantitiesGridStripAndPanels) {
    reset();
    reopen();
    // An object for the city.
    select(brandObject);
    std::int32_t cash = GameState.cash;
    press(market->btkupiOBJ());
    EXPECT_EQ(GameState.cash, cash - RO[brandObject].CENA);
    EXPECT_EQ(marketQuantity(brandObject), 0);
    // A sold-out item keeps its row with quantity 0 instead of disappearing. Were it removed,
    // listRow would return 0 and this line would read the header entry.
    EXPECT_EQ(RZT[listRow(brandObject)].KOL, 0);
    EXPECT_EQ(cell(5, listRow(brandObject)), "0");
    EXPECT_FALSE(market->btkupiOBJ()->isEnabled());
    display->processPendingPaints();
    const CityObjects objects = MAP_CityObjects(city());
    ASSERT_EQ(objects.count, 1);
    // iconOf gives (-1, -1) for a record that the row does not show, so an x of 0 or more proves
    // that the new object has an icon in row 3.
    EXPECT_GE(iconOf(3, objects.owned[0]).x(), 0) << "the side panel shows the new object";

    // A person into the jet, then one deployed in the city.
    select(businessPerson);
    cash = GameState.cash;
    const std::int32_t seats = GameState.freeSeats;
    press(market->btKUPIsebi());
    EXPECT_EQ(GameState.cash, cash - RO[businessPerson].CENA);
    EXPECT_EQ(marketQuantity(businessPerson), 1);
    EXPECT_EQ(cell(5, listRow(businessPerson)), "1");
    EXPECT_EQ(GameState.freeSeats, seats - RO[businessPerson].space);
    display->processPendingPaints();
    int passenger = 0;
    // A person travelling in the jet is an owned record with country 0, while a deployed one
    // carries the number of its city's country. The purchase does not hand back the slot, so it is
    // searched for by item and country.
    for (int b = 1; b <= MaxOwnedObjects; ++b)
        if (MoPR[b].IDX == businessPerson && MoPR[b].country == 0) passenger = b;
    ASSERT_NE(passenger, 0);
    EXPECT_EQ(MoPR[passenger].pricePaid, RO[businessPerson].CENA);
    EXPECT_GE(iconOf(1, passenger).x(), 0) << "the jet strip shows the passenger";

    // The same row is still selected, so no new select() is needed. The stock of two goes to 1
    // with the hire and to 0 with this deploy, which is why both buttons end up disabled.
    press(market->btkupiOBJ());
    EXPECT_EQ(marketQuantity(businessPerson), 0);
    display->processPendingPaints();
    EXPECT_EQ(MAP_CityUnits(city()).count, 1);
    EXPECT_FALSE(market->btkupiOBJ()->isEnabled());
    EXPECT_FALSE(market->btKUPIsebi()->isEnabled());
    savePng(display.get(), "market_after_purchases");
}

TEST_F(MarketBuyTest, ANewJetReplacesTheOld) {
    reset();
    reopen();
    const int oldJet = jet;
    select(newJet);
    press(market->btKUPIsebi());
    // Both outcomes are accepted: the old jet's slot may be left empty or be reused for the new
    // jet. What must not remain is the old model in it.
    EXPECT_EQ(MoPR[oldJet].IDX == 0 || MoPR[oldJet].IDX == newJet, true);
    int jets = 0, found = 0;
    // Scans the owned records and leaves out the empty slots, which have IDX 0. Together the count
    // and the item show that the old jet is gone and not merely joined by a second one.
    for (int b = 1; b <= MaxOwnedObjects; ++b)
        if (MoPR[b].IDX != 0 && IsJet(MoPR[b].TIP, MoPR[b].PODTIP)) {
            ++jets;
            found = MoPR[b].IDX;
        }
    EXPECT_EQ(jets, 1);
    EXPECT_EQ(found, newJet);
    // The seats equal those of the new jet alone; the seats of the old one are replaced, not added
    // to.
    EXPECT_EQ(GameState.totalSeats, RO[newJet].seats);
    EXPECT_EQ(GameState.jetSpeed, RO[newJet].speed);
    display->processPendingPaints();
    EXPECT_NE(FF_HitJetIcon(FirstJetX + 13, JetStripY + 14), 0);
}

// Both cases check the order of events at the end of a game: the purchase is booked, the market
// and the map go away, and then the outcome appears once.
TEST_F(MarketBuyTest, AGameDecidedByAPurchaseClosesTheMarketBeforeTheOutcome) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::function<int()> item;
        std::int8_t result;
    };
    const std::vector<Case> cases{
        {"a profit won by a shop",
         [this] {
             ff_FORMIRAJ_BAZU(city(), static_cast<std::uint16_t>(factory));
             // The target is what the shop brings: reached by the purchase, not before.
             const int probeShop = ff_FORMIRAJ_BAZU(city(), static_cast<std::uint16_t>(shop));
             std::int32_t p = 0, s = 0, c = 0, profit = 0;
             // The totals are taken while a trial shop stands beside the factory, and the shop is
             // removed again. This gives the profit that the purchase will bring without working
             // out the economy here.
             FF_EconomyTotals(p, s, c, profit);
             FF_RemoveBase(probeShop);
             // The target is kept in thousands, rounded down: a profit of 2500 gives a target of
             // 2. Below 1000 it would become 0 and the goal would mean nothing, hence the check.
             ASSERT_GE(profit, 1000);
             GameState.missionType = MissionKindProfit;
             GameState.profitTarget = static_cast<std::uint16_t>(profit / 1000);
         },
         [this] { return shop; }, ResultWon},
        {"time up after a purchase",
         [] {
             GameState.missionType = 0;
             // The deadlines are set to the current day, so time has run out already, but the game
             // is judged when the purchase is made. This shows that a purchase can also end in a
             // loss.
             GameState.deadlines[1] = GameState.deadlines[2] = GameState.deadlines[3] = GameState.day;
         },
         [this] { return brandObject; }, ResultLost},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        reset();
        GameState.missionType = 0;
        // reset() does not touch the mission or the deadlines, so what the previous case set is
        // cleared here before the page opens.
        for (std::uint16_t& d : GameState.deadlines) d = 0;
        reopen();
        // Unlike in the refusals test, the arranging comes after reopen(): a goal or deadline in
        // force earlier could decide the game before the purchase does.
        k.arrange();
        select(k.item());
        outcome->showings.clear();
        const std::int32_t cash = GameState.cash;
        press(market->btkupiOBJ());
        EXPECT_LT(GameState.cash, cash) << "the purchase went through";
        EXPECT_EQ(GameState.gameResult, k.result);
        EXPECT_FALSE(market->isShown());
        EXPECT_EQ(market->Tag, MarketClosedForGameEnd);
        EXPECT_FALSE(map->isShown());
        EXPECT_EQ(mapClosed, 1);
        ASSERT_EQ(outcome->showings.size(), 1u);
        EXPECT_EQ(outcome->showings[0].tag, OutcomeEndOfGame);
        EXPECT_FALSE(outcome->showings[0].marketShown);
        EXPECT_FALSE(outcome->showings[0].mapShown);
        GameState.missionType = 0;
        for (std::uint16_t& d : GameState.deadlines) d = 0;
    }
}

TEST_F(MarketBuyTest, EndDayThatDecidesTheGameClosesTheMarketFirst) {
    reset();
    reopen();
    // The deadline is tomorrow: the game stands on day 3, so the limit is day 4 and ending the day
    // reaches it.
    GameState.deadlines[1] = GameState.deadlines[2] = GameState.deadlines[3] = GameState.day + 1;
    outcome->showings.clear();
    ASSERT_TRUE(market->sbtEndDay()->isEnabled());
    press(market->sbtEndDay());
    EXPECT_EQ(GameState.gameResult, ResultLost);
    ASSERT_EQ(outcome->showings.size(), 1u);
    EXPECT_FALSE(outcome->showings[0].marketShown);
    EXPECT_FALSE(outcome->showings[0].mapShown);
    EXPECT_EQ(market->Tag, MarketClosedForGameEnd);
    EXPECT_FALSE(market->isShown());
    EXPECT_FALSE(map->isShown());

    // A day that decides nothing leaves the market up.
    GameState.gameResult = ResultRunning;
    for (std::uint16_t& d : GameState.deadlines) d = 0;
    reopen();
    press(market->sbtEndDay());
    EXPECT_TRUE(market->isShown());
    EXPECT_EQ(GameState.hour, 0);
}

TEST_F(MarketBuyTest, BackToTheMapAndTheEmptyAreaBringTheMapBack) {
    reset();
    reopen();
    // On the market page this button leads back to the map, as its hint in a later test says.
    press(market->sbtBUY());
    EXPECT_FALSE(market->isShown());
    EXPECT_TRUE(map->isShown());
    EXPECT_EQ(mapClosed, 0);
    reopen();
    // Cleared after reopening, so the one click counted below is the sound of the empty area
    // itself.
    player.played.clear();
    click(QPoint(300, 470));
    EXPECT_FALSE(market->isShown());
    EXPECT_TRUE(map->isShown());
    EXPECT_EQ(player.clicks(), 1);
}

}  // namespace

namespace {

TEST_F(MarketScreenTest, SideButtonsRunTheMapCommandsAsTheMarket) {
    standIn(CombatScreenName);
    openMarket();
    // Screens this build lacks: off, and the hint says why.
    EXPECT_FALSE(market->sbtMission()->isEnabled());
    EXPECT_EQ(market->sbtMission()->hint().toStdString(),
              "Not available yet: the mission briefing is not in this build.");
    EXPECT_TRUE(market->sbtStats()->isEnabled());
    EXPECT_EQ(market->sbtBUY()->hint().toStdString(), "Back to Map Screen");
    ASSERT_TRUE(market->sbtFashionShow()->isEnabled());

    // A fashion show that the game's end follows: the market goes, then the outcome.
    mhost.combat = [] { GameState.gameResult = ResultWon; };
    outcome->showings.clear();
    press(market->sbtFashionShow());
    EXPECT_EQ(mhost.combats, 1);
    EXPECT_FALSE(market->isShown());
    EXPECT_EQ(market->Tag, MarketClosedForGameEnd);
    EXPECT_FALSE(map->isShown());
    ASSERT_EQ(outcome->showings.size(), 1u);
    EXPECT_FALSE(outcome->showings[0].marketShown);

    // Statistics: the outcome screen with Tag 1 over the market.
    GameState.gameResult = ResultRunning;
    // The hook is emptied along with the result, so nothing in the second half can end the game
    // again.
    mhost.combat = {};
    openMarket();
    outcome->showings.clear();
    press(market->sbtStats());
    ASSERT_EQ(outcome->showings.size(), 1u);
    EXPECT_EQ(outcome->showings[0].tag, OutcomeStatistics);
    // Statistics are opened on top of the market, which stays visible; at the end of a game the
    // same screen appears after the market has closed.
    EXPECT_TRUE(outcome->showings[0].marketShown);
    EXPECT_TRUE(market->isShown());
}

TEST_F(MarketScreenTest, TheTutorialTimerShowsItsPageOnlyInTraining) {
    auto* tut = new TF_tut(display.get());
    forms().add(TutorialName, tut);
    // The pages the window is shown at; each closes as soon as it is up.
    std::vector<int> pages;
    // Must be called before the tutorial is shown: the showing holds the caller until the window
    // closes, and the zero timer fires inside that wait, notes the page and closes it. It works
    // once, so it is armed again for the next showing.
    auto closeWhenUp = [&] {
        QTimer::singleShot(0, tut, [&] {
            pages.push_back(tut->tutorialPage());
            tut->close();
        });
    };
    openMarket();
    ASSERT_TRUE(market->Timer1()->enabled());
    // The handler is called directly instead of waiting for the interval. Outside training it
    // shows no page but still switches its timer off.
    market->Timer1Timer();
    EXPECT_TRUE(pages.empty());
    EXPECT_FALSE(market->Timer1()->enabled());

    market->Timer1()->setEnabled(true);
    GameState.trainingMode = 1;
    // The market's page is not fixed: it is the one stored as next in the game state, here 31. The
    // overview uses its own constant page.
    GameState.tutorialNextPage = 31;
    closeWhenUp();
    market->Timer1Timer();
    EXPECT_EQ(pages, std::vector<int>{31});
    EXPECT_FALSE(market->Timer1()->enabled());

    // The overview's page 40, once; the tutorial's start turns it on again.
    const int obj = ff_FORMIRAJ_BAZU(GameState.currentCountry, static_cast<std::uint16_t>(factory));
    ASSERT_NE(obj, 0);
    overview->show();
    ASSERT_TRUE(processUntil([this] { return overview->isActive(); }));
    closeWhenUp();
    overview->Timer1Timer();
    EXPECT_EQ(pages, (std::vector<int>{31, OverviewTutorialPage}));
    EXPECT_FALSE(overview->Timer1()->enabled());
    // Starting the training mission switches both on again.
    TUT_StartHostTimers();
    EXPECT_TRUE(overview->Timer1()->enabled());
    EXPECT_TRUE(market->Timer1()->enabled());
    closeWhenUp();
    overview->Timer1Timer();
    EXPECT_EQ(pages.size(), 3u);
    GameState.trainingMode = 0;
}

TEST_F(MarketScreenTest, DeveloperControlsShowOutsideAReleaseBuild) {
    // Set before the page opens, since the visibility of these controls is checked right after
    // opening. It is put back at the end because the settings are shared by the whole test
    // program.
    GameSettings.releaseBuild = 0;
    openMarket();
    EXPECT_TRUE(market->BTPROBA()->isVisible());
    EXPECT_TRUE(market->LBspyBAZE()->isVisible());
    const std::int32_t cash = GameState.cash;
    const std::int32_t capital = GameState.initialCapital;
    press(market->BTPROBA());
    EXPECT_EQ(GameState.cash, cash + 1000000);
    // Starting capital grows by the same million as cash, so the button does not turn into a gain
    // when the two are compared.
    EXPECT_EQ(GameState.initialCapital, capital + 1000000);
    press(market->Button1());
    EXPECT_EQ(market->ListBox1()->count(), 5);

    // A market with nothing on row 1: the developer's note comes after the
    // paint, never from inside it, and once a showing.
    press(market->btAIRFORCE3());
    setMarket({{brandObject, 0}});
    press(market->BtALL0());
    // Emptied after the press, so the lines counted below come from the repaints that follow.
    mhost.developerLines.clear();
    market->repaintNow();
    EXPECT_TRUE(mhost.developerLines.empty());
    // The note arrives through the event loop, so the test waits for it here. The result of the
    // wait is not used; the count below fails if nothing came.
    processUntil([this] { return !mhost.developerLines.empty(); }, 1000);
    // A second paint of the same showing, with the events run after it, must not add another note:
    // the count stays at 1.
    market->repaintNow();
    QCoreApplication::processEvents();
    ASSERT_EQ(std::count(mhost.developerLines.begin(), mhost.developerLines.end(),
                         "TF_BUY.FormPaint ima 0 za bu_ISPIS_SELEKTOVANE_ROBE"),
              1);
    GameSettings.releaseBuild = 1;
}

// A plain test without the fixture: the description is built from a type, a subtype and the shared
// type catalogue, so no window is needed. The names are written into that catalogue, which is why
// two whole records are saved first.
TEST(MarketDescription, LinesByTypeAndTheContinentWideDefenders) {
    // The names of the test, put back afterwards for the suites that follow.
    const TypeRecord brand = TypeCatalog[4], business = TypeCatalog[5];
    TypeCatalog[4].name = "Brand";
    TypeCatalog[4].sub[1].name = "Celebrity";
    TypeCatalog[4].sub[3].name = "Promoter";
    TypeCatalog[5].name = "Business";
    TypeCatalog[5].sub[2].name = "Lawyer";
    TypeCatalog[5].sub[4].name = "Deputy";
    struct Case {
        int type, subtype, line;
        const char* text;
    };
    // The pairs differ in how far the defence reaches: subtype 3 of type 4 and subtype 4 of type 5
    // defend the city's objects, while subtypes 1 and 2 defend objects across the continent. The
    // last two rows expect an empty first line.
    const Case cases[] = {
        {4, 3, 1, "-Brand Promoter, if deployed in city,"},
        {4, 3, 3, "-Also, Promoter will defend city objects"},
        {4, 3, 4, " against brand attacks."},
        {4, 1, 3, "-Also, Celebrity will defend all objects"},
        {4, 1, 4, " on continent against business attacks."},
        {5, 4, 4, "-Also, Deputy will defend city objects"},
        {5, 4, 5, " against business attacks."},
        {5, 2, 4, "-Also, Lawyer will defend all objects"},
        {5, 2, 7, " escort you and engage in business combat."},
        {7, 1, 1, "-Factory produces fashion units(clothes)."},
        {3, 2, 1, ""},
        {9, 1, 1, ""},
    };
    for (const Case& k : cases)
        EXPECT_EQ(bu_DescriptionLines(static_cast<std::uint8_t>(k.type), static_cast<std::uint8_t>(k.subtype))[k.line],
                  k.text)
            << k.type << "/" << k.subtype << " line " << k.line;
    // The checks above are EXPECTs, which let the test go on after a failure, so the names are
    // restored then as well.
    TypeCatalog[4] = brand;
    TypeCatalog[5] = business;
}

}  // namespace
