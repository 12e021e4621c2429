// The single-unit dialog through the market's icons and its own buttons:
// the Tag the icon gives, the prices and buttons of a damaged and a whole
// unit, the sale that pays what the question quoted and only after YES, the
// refusals, a jet, a transfer, and a click on the free area.
#include <functional>
#include <string>
#include <vector>

#include <QPushButton>

#include <gtest/gtest.h>

#include "map/cards.h"
#include "map/status_panel.h"
#include "map/unit_dialog.h"
#include "map/world_map_commands.h"
#include "platform/controls.h"
#include "platform/shared_bitmaps.h"
#include "tests/map/market_support.h"
#include "tests/support/qt_app.h"
#include "world/brand.h"
#include "world/ff_core.h"
#include "world/messages.h"
#include "world/owned.h"
#include "world/world_map.h"

using namespace marketfixture;

namespace {

// Drives the single-unit dialog by real clicks on the market page, then checks the owned records,
// the cash and the messages it leaves behind. openFrom clicks an icon and does not come back until
// the dialog is gone, so whatever must be seen while it is up goes into the lambda handed to it.
// That lambda also has to end the dialog, by the free area, by close() or by a command that closes
// it. A test that changes records while the market is open calls paintMarket before it looks for
// an icon again.
class UnitDialogTest : public MarketTest {
protected:
    void SetUp() override {
        MarketTest::SetUp();
        city = GameState.currentCountry;
    }
    // Clicks the icon at `at` on the market and runs inside while the dialog is up.
    void openFrom(QPoint at, const std::function<void()>& inside) {
        // iconOf gives a negative x for a unit the strips do not show. A failed ASSERT here leaves
        // this helper alone: the calling test runs on, with its lambda never run.
        ASSERT_GE(at.x(), 0);
        // The script has to exist before the click, because the click returns after the dialog has
        // closed.
        WhileModal script(pick, inside);
        click(at);
        // Without this check a dialog that never opened would skip the lambda and its
        // expectations, and the test could still pass.
        EXPECT_TRUE(script.ran()) << "the dialog never opened";
        display->processPendingPaints();
    }
    // Clicks go to the display, not to the widget, so the widget's centre is translated into
    // display coordinates.
    QPoint on(QWidget* w) const { return w->mapTo(display.get(), w->rect().center()); }
    void clickIn(QWidget* w) { clickAt(display.get(), on(w)); }
    // A point of the dialog's free area.
    QPoint freeArea() const { return pick->mapTo(display.get(), QPoint(100, 215)); }
    std::uint8_t city = 0;
};

TEST_F(UnitDialogTest, AnIconOpensTheDialogWithItsRecordAndTheMarketStaysOpen) {
    // The last argument is the unit's place: 0 is aboard the player's jet, shown in icon row 1,
    // and a city number is that city's staff, shown in row 2.
    const int p = FF_POPUNI_NOVI_MoPR(static_cast<std::uint16_t>(model), OwnedModeUnit, 0);
    openMarket();
    // -1 is no possible Tag here, so a lambda that did not run cannot satisfy the check below.
    std::int32_t seenTag = -1;
    openFrom(iconOf(1, p), [&] {
        seenTag = pick->Tag;
        EXPECT_EQ(pick->pickCaller(), PickCallerMarket);
        EXPECT_EQ(pick->pickIndex(), p);
        EXPECT_EQ(pick->pickItem(), model);
        display->processPendingPaints();
        savePng(display.get(), "unit_dialog_passenger");
        clickAt(display.get(), freeArea());
    });
    // The market adds 20000 to the record's index, so record 7 gives 20007. The world map adds
    // 10000 instead, which keeps the two callers apart.
    EXPECT_EQ(seenTag, 20000 + p);
    EXPECT_FALSE(pick->isShown());
    // The press that opened the dialog and its release are no click on the market.
    EXPECT_TRUE(market->isShown());
    EXPECT_FALSE(map->isShown());

    // Also when the dialog goes without a click of its own: the release of
    // the icon's press, and a stray one after it, close nothing.
    openFrom(iconOf(1, p), [&] { pick->close(); });
    // This release has no press before it; the market must not take it for a click that closes the
    // page.
    mouseReleaseAt(display.get(), iconOf(1, p));
    display->processPendingPaints();
    EXPECT_TRUE(market->isShown());
    EXPECT_FALSE(map->isShown());
}

TEST_F(UnitDialogTest, PricesAndButtonsOfADamagedAndAWholeUnit) {
    // A fixed round price makes the whole unit's sale label a known text: half of 10000 is 5,000$.
    RO[model].CENA = 10000;
    const int kind = FF_StrengthKind(RO[model].TIP);
    // Above 1, full / 2 is at least 1 and less than full, so the "half" case is a living, damaged
    // unit.
    ASSERT_GT(RO[model].strength[kind], 1);
    const int p = FF_POPUNI_NOVI_MoPR(static_cast<std::uint16_t>(model), OwnedModeUnit, 0);
    struct Case {
        const char* name;
        int current;
        bool repair;
        std::string repairLabel;
        std::string saleLabel;
    };
    const int full = RO[model].strength[kind];
    // The "half" labels are built with PICK_PriceFor itself, so they check that the dialog shows
    // the right figure in the right label. The amounts themselves are pinned by the two calls at
    // the end of the test.
    const std::vector<Case> cases{
        {"half", full / 2, true, "Repair price: " + FF_MoneyText(PICK_PriceFor(full / 2, full, 10000, false)).str(),
         "earn: " + FF_MoneyText(PICK_PriceFor(full / 2, full, 10000, true)).str()},
        {"whole", full, false, "", "earn: 5,000$"},
    };
    openMarket();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The strength goes straight into the record, so the market is repainted before its icon
        // is looked up.
        MoPR[p].strength[kind] = static_cast<std::uint16_t>(k.current);
        paintMarket();
        openFrom(iconOf(1, p), [&] {
            EXPECT_EQ(pick->btRepair()->isEnabled(), k.repair);
            EXPECT_EQ(pick->lbREPAIR()->caption().toStdString(), k.repairLabel);
            EXPECT_EQ(pick->lbPRODAJ()->caption().toStdString(), k.saleLabel);
            EXPECT_EQ(pick->btProdaj()->text().toStdString(), "Dismiss Employee");
            // The caption is cut at 27 characters. "Transfer to " takes 12 of them, which leaves
            // 15 for the city's name.
            EXPECT_EQ(pick->BTtransfer()->text().toStdString(),
                      ("Transfer to " + zm[city].ime[ShownNameIndex].str()).substr(0, 27));
            clickAt(display.get(), freeArea());
        });
    }
    // Half of 10000 at half strength: 2500 either way.
    EXPECT_EQ(PICK_PriceFor(10, 20, 10000, false), 2500);
    EXPECT_EQ(PICK_PriceFor(10, 20, 10000, true), 2500);
}

TEST_F(UnitDialogTest, ARepairPaysAndTheDialogStaysOpen) {
    const int kind = FF_StrengthKind(RO[model].TIP);
    const int p = FF_POPUNI_NOVI_MoPR(static_cast<std::uint16_t>(model), OwnedModeUnit, 0);
    MoPR[p].strength[kind] = 1;
    // The price is asked before the repair, since it depends on the strength that the repair
    // restores.
    const std::int32_t price = PICK_UnitActionPrice(p, false);
    const std::int32_t cash = GameState.cash;
    openMarket();
    openFrom(iconOf(1, p), [&] {
        clickIn(pick->btRepair());
        EXPECT_TRUE(pick->isShown());
        // At full strength there is nothing left to repair, so the button goes off and its price
        // disappears while the dialog is still up.
        EXPECT_FALSE(pick->btRepair()->isEnabled());
        EXPECT_EQ(pick->lbREPAIR()->caption().toStdString(), "");
        clickAt(display.get(), freeArea());
    });
    EXPECT_EQ(GameState.cash, cash - price);
    EXPECT_EQ(MoPR[p].strength[kind], RO[model].strength[kind]);
}

TEST_F(UnitDialogTest, OnlyYesSellsAndPaysTheQuotedFigure) {
    const int kind = FF_StrengthKind(RO[model].TIP);
    const int p = FF_POPUNI_NOVI_MoPR(static_cast<std::uint16_t>(model), OwnedModeUnit, 0);
    MoPR[p].strength[kind] = static_cast<std::uint16_t>(RO[model].strength[kind] / 2);
    const std::int32_t cash = GameState.cash;
    openMarket();
    // NO, and a box closed without an answer (0), keep the unit; the dialog stays.
    for (int answer : {MessageTagNo, MessageTagNone}) {
        SCOPED_TRACE(answer);
        // The answer is queued beforehand, because the question comes up inside the click on the
        // sale button.
        mhost.answers = {answer};
        openFrom(iconOf(1, p), [&] {
            clickIn(pick->btProdaj());
            EXPECT_TRUE(pick->isShown());
            clickAt(display.get(), freeArea());
        });
        EXPECT_EQ(MoPR[p].IDX, model);
        EXPECT_EQ(GameState.cash, cash);
    }
    // Drops the questions of the two refused rounds, so that exactly one is counted below.
    mhost.asked.clear();
    mhost.answers = {MessageTagYes};
    // No click on the free area here: a completed sale closes the dialog by itself.
    openFrom(iconOf(1, p), [&] { clickIn(pick->btProdaj()); });
    EXPECT_FALSE(pick->isShown());
    ASSERT_EQ(mhost.asked.size(), 1u);
    EXPECT_EQ(mhost.asked[0].code, MSG_CONFIRM_SALE);
    EXPECT_EQ(mhost.asked[0].arg1, model);
    // An IDX of 0 marks the record as empty.
    EXPECT_EQ(MoPR[p].IDX, 0);
    // arg2 is the sum named in the question, so the cash must rise by just what the player agreed
    // to.
    EXPECT_EQ(GameState.cash, cash + mhost.asked[0].arg2);
    EXPECT_LT(mhost.asked[0].arg2, RoundDiv(RO[model].CENA, 2)) << "a damaged unit sells for less than half";
    EXPECT_TRUE(market->isShown());
    EXPECT_LT(iconOf(1, p).x(), 0) << "the strip no longer shows the unit";
}

TEST_F(UnitDialogTest, ObjectsRefuseWithStaffAndSellWithTwo) {
    // Makes this city the object's home, which is what brings a sold object back to its market at
    // the end of the test.
    RO[brandObject].zem = city;
    const int first = ff_FORMIRAJ_BAZU(city, static_cast<std::uint16_t>(brandObject));
    // One employee and a single object: selling it would leave the employee without a workplace,
    // so the sale is refused.
    FF_POPUNI_NOVI_MoPR(static_cast<std::uint16_t>(brandPerson), OwnedModeUnit, city);
    // Starts the market's stock at 0, so the 1 expected after the sale can come from nothing but
    // the returned object.
    setMarket({{brandObject, 0}});
    openMarket();
    openFrom(iconOf(3, first), [&] {
        EXPECT_FALSE(pick->BTtransfer()->isEnabled());
        EXPECT_EQ(pick->btProdaj()->text().toStdString(), "Sell Object");
        clickIn(pick->btProdaj());
        EXPECT_TRUE(pick->isShown());
        clickAt(display.get(), freeArea());
    });
    EXPECT_EQ(mhost.messages, std::vector<int>{MSG_OBJECT_HAS_EMPLOYEES});
    EXPECT_EQ(MoPR[first].IDX, brandObject);

    // With a second object in the city the employee may stay, and the same sale now gets as far as
    // its question.
    ff_FORMIRAJ_BAZU(city, static_cast<std::uint16_t>(factory));
    paintMarket();
    mhost.messages.clear();
    mhost.answers = {MessageTagYes};
    const std::int32_t cash = GameState.cash;
    openFrom(iconOf(3, first), [&] { clickIn(pick->btProdaj()); });
    EXPECT_EQ(mhost.messages, std::vector<int>{MSG_CONFIRM_SALE});
    EXPECT_EQ(MoPR[first].IDX, 0);
    EXPECT_EQ(GameState.cash, cash + RoundDiv(RO[brandObject].CENA, 2));
    // At home here: back on the market.
    EXPECT_EQ(marketQuantity(brandObject), 1);
}

TEST_F(UnitDialogTest, TransfersAndTheirRefusals) {
    const int p = FF_POPUNI_NOVI_MoPR(static_cast<std::uint16_t>(model), OwnedModeUnit, 0);
    openMarket();
    // No object in the city.
    openFrom(iconOf(1, p), [&] { clickIn(pick->BTtransfer()); });
    // A refused transfer closes the dialog too, unlike a refused sale, so the lambda needs no
    // closing click.
    EXPECT_FALSE(pick->isShown());
    EXPECT_EQ(mhost.messages, std::vector<int>{MSG_NEED_OBJECT_FIRST});
    EXPECT_EQ(MoPR[p].country, 0);

    ff_FORMIRAJ_BAZU(city, static_cast<std::uint16_t>(factory));
    paintMarket();
    mhost.messages.clear();
    openFrom(iconOf(1, p), [&] { clickIn(pick->BTtransfer()); });
    EXPECT_EQ(MoPR[p].country, city);
    EXPECT_TRUE(mhost.messages.empty());
    display->processPendingPaints();
    ASSERT_GE(iconOf(2, p).x(), 0) << "the city's staff row shows the unit";

    // Back to a jet with no free seat.
    GameState.freeSeats = 0;
    // The same unit is now opened from the staff row, where the transfer leads the other way, back
    // to the jet.
    openFrom(iconOf(2, p), [&] {
        EXPECT_EQ(pick->BTtransfer()->text().toStdString(), "Transfer to your jet");
        clickIn(pick->BTtransfer());
    });
    // This refusal is a plain text box without a message code, so it is looked for in textBoxes
    // and not in messages.
    EXPECT_EQ(mhost.textBoxes, std::vector<std::string>{"No free seats"});
    EXPECT_EQ(MoPR[p].country, city);

    // A seventh person is refused.
    for (int i = 0; i < 6; ++i) FF_POPUNI_NOVI_MoPR(static_cast<std::uint16_t>(businessPerson), OwnedModeUnit, city);
    // Seats are free again, so the refusal below has to come from the number of employees in the
    // city.
    GameState.freeSeats = 10;
    const int q = FF_POPUNI_NOVI_MoPR(static_cast<std::uint16_t>(brandPerson), OwnedModeUnit, 0);
    paintMarket();
    mhost.messages.clear();
    openFrom(iconOf(1, q), [&] { clickIn(pick->BTtransfer()); });
    EXPECT_EQ(mhost.messages, std::vector<int>{MSG_MAX_EMPLOYEES});
    EXPECT_EQ(MoPR[q].country, 0);
}

// The news of a branded continent comes over the market already asked to
// show the move: its panels are painted again under the box.
TEST_F(UnitDialogTest, AMoveThatBrandsTheContinentRedrawsTheMarketBeforeItsNews) {
    ff_FORMIRAJ_BAZU(city, static_cast<std::uint16_t>(factory));
    const int p = FF_POPUNI_NOVI_MoPR(static_cast<std::uint16_t>(brandPerson), OwnedModeUnit, 0);
    // Lifts the continent's other cities to 100, so that this city alone decides whether the
    // continent is branded.
    for (int c = 1; c <= GameState.countryCount; ++c)
        if (c != city && zm[c].continent == zm[city].continent) zm[c].brand = 100;
    // The city's own brand just short of the level; the person lifts it over.
    zm[city].brand = static_cast<std::int8_t>(zm[city].brand + BrandedContinentLevel - 1 - FF_BrandStrength(city));
    // The line above keeps what others add and moves the city's own part. Say the own brand is 30,
    // the total 42 and the level 75: the new brand is 30 + 74 - 42 = 62, and with the other 12 the
    // total is 74.
    ASSERT_EQ(FF_BrandStrength(city), BrandedContinentLevel - 1);
    // A trial move: it proves that the person carries the city over the level, and is undone
    // before the dialog makes the real one.
    MoPR[p].country = city;
    ASSERT_GE(FF_BrandStrength(city), BrandedContinentLevel) << "the person adds to the brand";
    MoPR[p].country = 0;
    ASSERT_FALSE(FF_ContinentBranded(city, 0));
    openMarket();
    mhost.messages.clear();
    bool marketAsked = false;
    // The pending paint has to be read while the message is up; by the time the click returns, the
    // market may have been painted already.
    mhost.onMessage = [&](int code) {
        if (code == MSG_CONTINENT_BRANDED) marketAsked = market->paintPending();
    };
    openFrom(iconOf(1, p), [&] { clickIn(pick->BTtransfer()); });
    // The callback refers to a local of this test, so it is taken out before that local goes.
    mhost.onMessage = {};
    EXPECT_EQ(mhost.messages, std::vector<int>{MSG_CONTINENT_BRANDED});
    EXPECT_TRUE(FF_ContinentBranded(city, 0));
    EXPECT_TRUE(marketAsked);
}

TEST_F(UnitDialogTest, TheJetCannotMoveAndTheOnlyJetIsNotSold) {
    openMarket();
    const QPoint jetIcon(FirstJetX + 13, JetStripY + 14);
    // Makes sure that the point, 13 right of and 14 below the first jet's corner, really hits the
    // fixture's jet.
    ASSERT_EQ(FF_HitJetIcon(jetIcon.x(), jetIcon.y()), jet);
    std::int32_t seenTag = 0;
    openFrom(jetIcon, [&] {
        seenTag = pick->Tag;
        EXPECT_FALSE(pick->BTtransfer()->isEnabled());
        clickIn(pick->btProdaj());
        EXPECT_TRUE(pick->isShown());
        clickAt(display.get(), freeArea());
    });
    EXPECT_EQ(seenTag, 20000 + jet);
    // The refusal is the sole message: the question about the sale was not even asked.
    EXPECT_EQ(mhost.messages, std::vector<int>{MSG_LAST_CARGO_JET});
    EXPECT_EQ(MoPR[jet].IDX != 0, true);
    EXPECT_TRUE(market->isShown());
}

TEST_F(UnitDialogTest, AUnitActionThatDecidesTheGameClosesTheMarket) {
    const int p = FF_POPUNI_NOVI_MoPR(static_cast<std::uint16_t>(model), OwnedModeUnit, 0);
    openMarket();
    outcome->showings.clear();
    // With the deadlines set to today the game is due to be decided, and closing the dialog
    // without using any of its buttons is enough to bring that on.
    GameState.deadlines[1] = GameState.deadlines[2] = GameState.deadlines[3] = GameState.day;
    openFrom(iconOf(1, p), [&] { clickAt(display.get(), freeArea()); });
    EXPECT_EQ(GameState.gameResult, ResultLost);
    EXPECT_FALSE(market->isShown());
    EXPECT_EQ(market->Tag, MarketClosedForGameEnd);
    EXPECT_FALSE(map->isShown());
    ASSERT_EQ(outcome->showings.size(), 1u);
    EXPECT_EQ(outcome->showings[0].tag, OutcomeEndOfGame);
    // marketShown was noted when the outcome came up, so false proves the order: first the market
    // closes, then the outcome shows.
    EXPECT_FALSE(outcome->showings[0].marketShown);
}

// Rows 0 to 71 of the card are compared; the captions start at this row.
constexpr int CardCaptionTop = 72;

TEST_F(UnitDialogTest, TheCardShowsTheUnitsOwnStrengthNotItsFirstWord) {
    // A brand person whose kind-1 word says 3 while its own strength is 12.
    const int p = FF_POPUNI_NOVI_MoPR(static_cast<std::uint16_t>(brandPerson), OwnedModeUnit, 0);
    // Two different numbers in two slots show which one the card reads: 3 in slot 1, 12 in the
    // slot that counts for a brand person.
    MoPR[p].strength[1] = 3;
    MoPR[p].strength[4] = 12;
    openMarket();
    QImage shown;
    openFrom(iconOf(1, p), [&] {
        // Paints at once, so that the back buffer holds the finished card when it is copied. The
        // copy is needed because the dialog is closed before the comparison.
        pick->repaintNow();
        shown = pick->backBuffer().copy(20, 20, CardBitmapWidth, CardBitmapHeight);
        clickAt(display.get(), freeArea());
    });
    auto matches = [&](CardStrength strength) {
        // Draws the expected card into the shared bitmap, overwriting the one before, so each
        // comparison must follow its own draw. Pixels in CardPurple are skipped as background, and
        // the masks leave the alpha byte out.
        COMB_DrawUnitCard(static_cast<std::uint16_t>(brandPerson), strength, static_cast<std::uint8_t>(p), 1, 0);
        const QImage& card = unitCardBitmap.image;
        // The picture and the strength cell; the caption lines below lie
        // under the item card.
        for (int y = 0; y < CardCaptionTop; ++y)
            for (int x = 0; x < card.width(); ++x)
                if ((card.pixel(x, y) & 0xFFFFFFu) != (CardPurple & 0xFFFFFFu) &&
                    (card.pixel(x, y) & 0xFFFFFFu) != (shown.pixel(x, y) & 0xFFFFFFu))
                    return false;
        return true;
    };
    ASSERT_FALSE(shown.isNull());
    EXPECT_TRUE(matches(OwnStrength));
    // The counter-check: a card drawn with 3 must differ, or the comparison would not be seeing
    // the strength at all.
    EXPECT_FALSE(matches(CardStrength::of(3)));
}

}  // namespace
