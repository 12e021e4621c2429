// The escort screen: its grid of twelve units scrolled by its buttons, the
// cell a press selects (and the strip under the last row that selects
// nothing), repair and sale through its buttons with the answers YES, NO
// and Escape, and the close when a sale decides the game.
#include <gtest/gtest.h>

#include <QPushButton>

#include "map/cards.h"
#include "platform/controls.h"
#include "tests/map/dev_screens_support.h"
#include "tests/support/pixel_probe.h"
#include "world/escort_rules.h"
#include "world/messages.h"

using namespace devfixture;

namespace {

class EscortScreenTest : public DevScreensTest {
protected:
    // The jet of the fixture and eleven models with the player.
    void twelveUnits() {
        for (int i = 0; i < 11; ++i) units.push_back(own(model, 0));
    }
    QPoint cellPoint(int visibleCell) const {
        return {PRAT2_CellX(visibleCell) + 30, PRAT2_CellTop(visibleCell) + EscortGridY + 40};
    }
    std::vector<int> units;
};

TEST_F(EscortScreenTest, TwelveUnitsScrollDownTwiceAndEveryVisibleCellSelectsItsUnit) {
    twelveUnits();
    int waits = 0;
    mhost.atWait = [&] { ++waits; };
    showForm(escort);
    ASSERT_EQ(EscortList.count, 12);
    EXPECT_FALSE(escort->sbtREPAIR()->isEnabled());
    png("escort_top");
    const QImage before = escort->backBuffer().copy(EscortGridX, EscortGridY, EscortGridWidth, EscortGridHeight);

    for (int scroll = 0; scroll <= 1; ++scroll) {
        for (int v = 1; v <= EscortVisibleCells; ++v) {
            clickPoint(cellPoint(v));
            const int entry = 2 * scroll + v;
            EXPECT_EQ(escort->escortCell(), entry) << "scroll " << scroll << " cell " << v;
            EXPECT_EQ(escort->escortUnit(), EscortList.entry[entry].owned);
        }
        // The strip under the fifth row's captions selects no hidden sixth row.
        const int selected = escort->escortCell();
        clickPoint({40, 540});
        clickPoint({150, 546});
        EXPECT_EQ(escort->escortCell(), selected);
        clickButton(escort->btDOLE());
        EXPECT_EQ(escort->escortScroll(), scroll + 1);
    }
    clickButton(escort->btDOLE());
    EXPECT_EQ(escort->escortScroll(), 2);
    // Two scrolls, each repainting before the two waits between its steps.
    EXPECT_EQ(waits, 4);
    mhost.atWait = {};
    png("escort_scrolled");
    // The grid moved by two rows: its first row now shows what the third did.
    const QImage after = escort->backBuffer().copy(EscortGridX, EscortGridY, EscortGridWidth, EscortGridHeight);
    EXPECT_EQ(after.copy(0, 0, EscortGridWidth, 3 * EscortCellPitch),
              before.copy(0, 2 * EscortCellPitch, EscortGridWidth, 3 * EscortCellPitch));
    // Each scroll waits twice between its three steps, repainting first.
    clickButton(escort->btGORE());
    clickButton(escort->btGORE());
    clickButton(escort->btGORE());
    EXPECT_EQ(escort->escortScroll(), 0);
    EXPECT_EQ(escort->backBuffer().copy(EscortGridX, EscortGridY, EscortGridWidth, EscortGridHeight), before);
    clickButton(escort->Button1());
    EXPECT_FALSE(escort->isShown());
    EXPECT_FALSE(escort->hasCellBitmap());
}

TEST_F(EscortScreenTest, RepairAnswersYesNoAndEscape) {
    const int unit = own(model, 0);
    RO[model].CENA = 1000;
    MoPR[unit].strength[2] = static_cast<std::uint16_t>(RO[model].strength[2] / 2);
    const EscortRepair r = PRAT_RepairOf(unit);
    ASSERT_GT(r.price, 0);
    showForm(escort);
    const int cell = 2;  // after the jet
    ASSERT_EQ(EscortList.entry[cell].owned, unit);
    for (int answer : {MessageTagNo, MessageTagNone, MessageTagYes}) {
        clickPoint(cellPoint(cell));
        ASSERT_TRUE(escort->sbtREPAIR()->isEnabled());
        const std::int32_t cash = GameState.cash;
        mhost.answers = {answer};
        clickButton(escort->sbtREPAIR());
        ASSERT_EQ(mhost.asked.back().code, MSG_CONFIRM_RECOVER);
        EXPECT_EQ(mhost.asked.back().arg2, r.price);
        const bool yes = answer == MessageTagYes;
        EXPECT_EQ(GameState.cash, yes ? cash - r.price : cash) << answer;
        EXPECT_EQ(MoPR[unit].strength[2] == RO[model].strength[2], yes) << answer;
        EXPECT_EQ(escort->sbtREPAIR()->isEnabled(), !yes) << answer;
    }
    png("escort_repaired");
}

TEST_F(EscortScreenTest, OnlyYesSellsAndTheSoldCellEmpties) {
    const int unit = own(model, 0);
    showForm(escort);
    const std::int32_t price = PRAT_SalePrice(unit);
    for (int answer : {MessageTagNo, MessageTagNone, MessageTagYes}) {
        clickPoint(cellPoint(2));
        const std::int32_t cash = GameState.cash;
        mhost.answers = {answer};
        clickButton(escort->sbtProdaj());
        ASSERT_EQ(mhost.asked.back().code, MSG_CONFIRM_SALE);
        EXPECT_EQ(mhost.asked.back().arg2, price);
        const bool yes = answer == MessageTagYes;
        EXPECT_EQ(GameState.cash, yes ? cash + price : cash) << answer;
        EXPECT_EQ(MoPR[unit].IDX == 0, yes) << answer;
    }
    EXPECT_EQ(escort->escortUnit(), 0);
    EXPECT_EQ(EscortList.entry[2].owned, 0);
    // The cell is grey again, the unit box black.
    EXPECT_EQ(probe::ink(escort->backBuffer(), QRect(EscortRightX, 27, CardBitmapWidth, CardBitmapHeight),
                         probe::other(qRgb(128, 128, 128)))
                  .count,
              0);
    EXPECT_EQ(fromQRgb(escort->backBuffer().pixel(300, 150)), clBlack);
    // The only jet is no sale.
    clickPoint(cellPoint(1));
    clickButton(escort->sbtProdaj());
    EXPECT_EQ(mhost.asked.back().code, MSG_LAST_CARGO_JET);
    EXPECT_NE(MoPR[jet].IDX, 0);
    EXPECT_TRUE(escort->isShown());
}

TEST_F(EscortScreenTest, ASaleThatLosesTheGameClosesTheScreen) {
    const int unit = own(model, 0);
    GameState.deadlines[1] = 1;
    GameState.deadlines[3] = 2;
    GameState.day = 3;
    showForm(escort);
    clickPoint(cellPoint(2));
    mhost.answers = {MessageTagYes};
    clickButton(escort->sbtProdaj());
    EXPECT_EQ(MoPR[unit].IDX, 0);
    EXPECT_EQ(GameState.gameResult, ResultLost);
    EXPECT_FALSE(escort->isShown());
}

}  // namespace
