// The monkey's cash book on the rules alone: every way the rules move cash
// is explained by what the records and the form on top show, and a change
// of the wrong amount, or with nothing on top to account for it, is a fault.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game_soak/game_soak.h"
#include "tests/monkey/cash_book.h"
#include "tests/shell/shell_support.h"
#include "tests/support/recording_hosts.h"
#include "world/gamepath.h"

namespace {

class CashBookTest : public ::testing::Test {
public:
    void SetUp() override {
        rootPath = gameRoot().string();
        gamepath::clearCache();
        game_soak::FreshGame().put();
        setTimeSource(&clock);
        setUiHost(&host);
        SC_PUNIizMSCENuG(2);
        FF_POPUNI_NOVI_MoPR(1, OwnedModeCharacter, 0);
        GameState.cash = 5000000;
    }
    void TearDown() override {
        setUiHost(nullptr);
        setTimeSource(nullptr);
        game_soak::FreshGame().put();
    }

    // A unit hired from the models' list into the jet; its owned record.
    int hire() {
        const int rows = bu_FillMarketList(MarketModels);
        for (int row = 1; row <= rows; ++row) {
            const int before = ownedCount();
            if (bu_HireIntoJet(row) == MarketResult::Bought && ownedCount() > before) return newest();
        }
        ADD_FAILURE() << "no model could be hired";
        return 0;
    }
    // A shop of the catalogue set up in the current city, as a purchase does
    // but without the payment: the day's profit comes from it.
    int shop() {
        for (int i = 1; i <= RO[0].IDX; ++i)
            if (RO[i].TIP == TipShop && RO[i].strength[5] > 0) {
                const int added = ff_FORMIRAJ_BAZU(GameState.currentCountry, static_cast<std::uint16_t>(i));
                if (added != 0) return added;
            }
        ADD_FAILURE() << "no shop in the catalogue";
        return 0;
    }
    static std::int32_t profit() {
        std::int32_t production = 0, sales = 0, coverage = 0, p = 0;
        FF_EconomyTotals(production, sales, coverage, p);
        return p;
    }
    static int ownedCount() {
        int n = 0;
        for (int i = 1; i <= MaxOwnedObjects; ++i) n += MoPR[i].IDX != 0;
        return n;
    }
    static int newest() {
        for (int i = MaxOwnedObjects; i >= 1; --i)
            if (MoPR[i].IDX != 0) return i;
        return 0;
    }

    FakeTimeSource clock{5000};
    RecordingUiHost host;
};

struct Case {
    const char* name;
    // Before the first look (the world the book takes), then what happens
    // before the second; unit is the record the first part made.
    std::function<int(CashBookTest&)> before;
    std::function<void(CashBookTest&, int unit)> act;
    monkey::CashScene scene;  // at the second look
    bool fault;
};

monkey::CashScene running() {
    monkey::CashScene s;
    s.gameRunning = true;
    return s;
}
monkey::CashScene report(int days) {
    monkey::CashScene s = running();
    s.dailyReportArrived = true;
    s.reportDays = days;
    return s;
}
monkey::CashScene oscar(std::int32_t prize) {
    monkey::CashScene s = running();
    s.oscarMessageArrived = true;
    s.prize = prize;
    return s;
}

// A unit of strength kind's below full, for a repair.
int damaged(CashBookTest& t, int unit) {
    const int kind = FF_StrengthKind(MoPR[unit].TIP);
    MoPR[unit].strength[kind] = 1;
    (void)t;
    return unit;
}

class CashBookCases : public CashBookTest, public ::testing::WithParamInterface<int> {};

const std::vector<Case>& cases() {
    static const std::vector<Case> table = {
        {"cash moved with nothing to show for it", [](CashBookTest&) { return 0; },
         [](CashBookTest&, int) { GameState.cash += 1; }, running(), true},
        {"a hire pays the price its record keeps", [](CashBookTest&) { return 0; },
         [](CashBookTest& t, int) { t.hire(); }, running(), false},
        {"a hire charged twice", [](CashBookTest&) { return 0; },
         [](CashBookTest& t, int) { GameState.cash -= MoPR[t.hire()].pricePaid; }, running(), true},
        {"a sale through the unit dialog pays its price", [](CashBookTest& t) { return t.hire(); },
         [](CashBookTest& t, int unit) {
             t.host.messages.answers.push_back(MessageTagYes);
             ASSERT_EQ(PICK_SellOrDismissUnit(unit), PickResult::Done);
         },
         running(), false},
        {"a sale through the escort screen pays its price", [](CashBookTest& t) { return t.hire(); },
         [](CashBookTest& t, int unit) {
             t.host.messages.answers.push_back(MessageTagYes);
             ASSERT_EQ(PRAT_SellUnit(unit), EscortResult::Done);
         },
         running(), false},
        {"a sale that pays one more", [](CashBookTest& t) { return t.hire(); },
         [](CashBookTest& t, int unit) {
             t.host.messages.answers.push_back(MessageTagYes);
             ASSERT_EQ(PICK_SellOrDismissUnit(unit), PickResult::Done);
             GameState.cash += 1;
         },
         running(), true},
        {"a unit lost for nothing beside a hire", [](CashBookTest& t) { return t.hire(); },
         [](CashBookTest& t, int unit) {
             FF_DeleteOwnedObject(unit);
             t.hire();
         },
         running(), false},
        {"a repair charges its price", [](CashBookTest& t) { return damaged(t, t.hire()); },
         [](CashBookTest&, int unit) { ASSERT_EQ(PICK_RepairUnit(unit), PickResult::Done); }, running(), false},
        {"a repair charged and the unit left as it was", [](CashBookTest& t) { return damaged(t, t.hire()); },
         [](CashBookTest&, int unit) { GameState.cash -= PICK_UnitActionPrice(unit, false); }, running(), true},
        {"the daily credit with its report on top", [](CashBookTest& t) { return t.shop(); },
         [](CashBookTest&, int) {
             ASSERT_GT(CashBookTest::profit(), 0);
             ND_CreditDailyProfit(2);
         },
         report(2), false},
        {"the daily credit with no report", [](CashBookTest& t) { return t.shop(); },
         [](CashBookTest&, int) {
             ASSERT_GT(CashBookTest::profit(), 0);
             ND_CreditDailyProfit(1);
         },
         running(), true},
        {"a credit of more days than the report shows", [](CashBookTest& t) { return t.shop(); },
         [](CashBookTest&, int) { ND_CreditDailyProfit(3); }, report(2), true},
        {"an Oscar's prize with its message on top", [](CashBookTest&) { return 0; },
         [](CashBookTest&, int) { GameState.cash += 250000; }, oscar(250000), false},
        {"a prize of another size than the message says", [](CashBookTest&) { return 0; },
         [](CashBookTest&, int) { GameState.cash += 250001; }, oscar(250000), true},
        {"the cash of a new game, set with no game page up", [](CashBookTest&) { return 0; },
         [](CashBookTest&, int) { GameState.cash = 20000; }, monkey::CashScene{}, false},
    };
    return table;
}

TEST_P(CashBookCases, ExplainsWhatTheRulesDoAndNothingElse) {
    const Case& c = cases()[static_cast<std::size_t>(GetParam())];
    SCOPED_TRACE(c.name);
    monkey::CashBook book;
    const int unit = c.before(*this);
    ASSERT_EQ(book.look(running()), "");
    const std::int32_t before = GameState.cash;
    c.act(*this, unit);
    const std::int32_t cash = GameState.cash;
    // Every case moves the cash: a case that moves nothing proves nothing.
    ASSERT_NE(cash, before);
    const std::string fault = book.look(c.scene);
    if (c.fault) {
        EXPECT_NE(fault.find("cash went from"), std::string::npos) << "no fault (cash " << cash << ")";
    } else {
        EXPECT_EQ(fault, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CashBookCases, ::testing::Range(0, static_cast<int>(cases().size())));

// After a look without a game page the book starts again: the next change
// is judged from the cash it then finds.
TEST_F(CashBookTest, StartsAgainWhenAGamePageComesUp) {
    monkey::CashBook book;
    EXPECT_EQ(book.look(running()), "");
    GameState.cash = 123;
    EXPECT_EQ(book.look(monkey::CashScene{}), "");
    EXPECT_EQ(book.look(running()), "");
    GameState.cash = 124;
    EXPECT_NE(book.look(running()), "");
}

}  // namespace
