// The buy confirmation: its three lines for the selected market row, Buy
// that adds the unit to the jet and answers its owned record, Cancel and a
// click on the free area that answer 0 and add nothing.
#include <functional>

#include <QPushButton>

#include <gtest/gtest.h>

#include "map/buy_confirm.h"
#include "platform/controls.h"
#include "tests/map/market_support.h"
#include "tests/support/qt_app.h"
#include "world/ff_core.h"
#include "world/market.h"

using namespace marketfixture;

namespace {

class BuyConfirmTest : public MarketTest {
protected:
    // Shows the dialog for the model on market row 1 and runs inside while it is up.
    std::int32_t ask(const std::function<void()>& inside) {
        bu_FillMarketList(TipFashion);
        marketRow = 1;
        confirm->Tag = model;
        WhileModal script(confirm, inside);
        const std::int32_t tag = confirm->showModal();
        EXPECT_TRUE(script.ran());
        return tag;
    }
    QPoint on(QWidget* w) const { return w->mapTo(display.get(), w->rect().center()); }
};

TEST_F(BuyConfirmTest, BuyAddsTheUnitToTheJetAndAnswersItsRecord) {
    const int owned = ownedCount();
    const std::int32_t free = GameState.freeSeats;
    const std::int32_t tag = ask([&] {
        EXPECT_EQ(confirm->lb01()->caption().toStdString(),
                  ("You want to buy " + RZT[1].name.str()).substr(0, 41));
        EXPECT_EQ(confirm->LB02()->caption().toStdString(), "for Company forces?");
        EXPECT_EQ(confirm->LB03()->caption().toStdString(), "Unit price: " + FF_MoneyText(RZT[1].CENA).str());
        display->processPendingPaints();
        savePng(display.get(), "buy_confirm");
        clickAt(display.get(), on(confirm->btKUPI()));
    });
    ASSERT_GE(tag, 1);
    ASSERT_LE(tag, MaxOwnedObjects);
    EXPECT_EQ(MoPR[tag].IDX, model);
    EXPECT_EQ(MoPR[tag].country, 0);
    EXPECT_EQ(ownedCount(), owned + 1);
    EXPECT_EQ(GameState.freeSeats, free - RO[model].space);
}

TEST_F(BuyConfirmTest, CancelAndAClickOnTheFreeAreaAnswerNothing) {
    const int owned = ownedCount();
    EXPECT_EQ(ask([&] { clickAt(display.get(), on(confirm->btCancel())); }), 0);
    EXPECT_EQ(ask([&] { clickAt(display.get(), confirm->mapTo(display.get(), QPoint(150, 80))); }), 0);
    EXPECT_EQ(ask([&] { clickAt(display.get(), on(confirm->Label1())); }), 0);
    EXPECT_EQ(ownedCount(), owned);
}

}  // namespace
