// The escort screen's rules: the list, the grid's hit test and scrolling,
// the repair price in 8-bit sums, and the answers to repair and sale.
#include "world/escort_rules.h"

#include <gtest/gtest.h>

#include "tests/support/recording_hosts.h"
#include "tests/support/test_world.h"
#include "world/combat_record.h"
#include "world/messages.h"
#include "world/owned.h"

namespace {

constexpr std::uint16_t Model = 1;     // fashion person, strengths 10..50, price 1000, space 1
constexpr std::uint16_t SmallJet = 2;  // 4 seats
constexpr std::uint16_t BigJet = 3;    // 10 seats
constexpr std::uint16_t Shop = 4;
constexpr std::uint16_t Heavy = 5;     // strengths 200, 100, 0, 0, 0: sums past a byte

// Fills one catalogue record and hands back a reference, so a caller can set the remaining fields
// in the same statement, such as seats. RO[0].IDX serves as the highest used index and is only
// ever raised here, so items may be added in any order.
CatalogItem& Item(std::uint16_t idx, int type, int subtype, std::int32_t price) {
    CatalogItem& it = RO[idx];
    it.IDX = idx;
    it.TIP = static_cast<std::uint8_t>(type);
    it.PODTIP = static_cast<std::uint8_t>(subtype);
    it.CENA = price;
    if (RO[0].IDX < idx) RO[0].IDX = idx;
    return it;
}

// Gives each test a small catalogue, the player in country 1 and 5000 in cash. Tests that loop
// over answers call SetUp again for each pass, so it has to rebuild everything a sale or a repair
// changes.
class EscortRules : public ::testing::Test {
protected:
    void SetUp() override {
        ResetTestWorld();
        CombatRecord = CombatRecordTemplate();
        GameState.countryCount = 3;
        GameState.currentCountry = 1;
        GameState.cash = 5000;
        CatalogItem& m = Item(Model, 2, 1, 1000);
        // The strengths 10, 20, 30, 40, 50 add up to 150, which fits in a byte. Repair prices for
        // this item therefore come out without any wrap.
        for (int k = 1; k <= 5; ++k) m.strength[k] = static_cast<std::int16_t>(10 * k);
        m.space = 1;
        Item(SmallJet, 3, 2, 4000).seats = 4;
        Item(BigJet, 3, 2, 16000).seats = 10;
        Item(Shop, 8, 1, 9000);
        CatalogItem& h = Item(Heavy, 2, 2, 3000);
        // 200 + 100 = 300, which is 44 once cut to eight bits. The repair cases depend on exactly
        // this wrap.
        h.strength[1] = 200;
        h.strength[2] = 100;
        setUiHost(&host);
    }
    // The host is a member of the test object, so the global pointer has to be cleared before that
    // object is destroyed.
    void TearDown() override { setUiHost(nullptr); }

    RecordingUiHost host;
};

// Four units are made, but only two belong in the list. The model created with 2 as its last
// argument and the shop are left out, and the jet comes before the model because its record was
// made first, not because of its type.
TEST_F(EscortRules, TheListHoldsEveryUnitWithThePlayerInRecordOrder) {
    const int jet = FF_POPUNI_NOVI_MoPR(SmallJet, 0, 0);
    const int away = FF_POPUNI_NOVI_MoPR(Model, 0, 2);
    const int shop = ff_FORMIRAJ_BAZU(1, Shop);
    const int model = FF_POPUNI_NOVI_MoPR(Model, 0, 0);
    ASSERT_TRUE(jet && away && shop && model);
    PRAT2_FillEscortList();
    ASSERT_EQ(EscortList.count, 2);
    EXPECT_EQ(CombatRecord.deployableCount, 2);
    EXPECT_EQ(EscortList.entry[1].owned, jet);
    EXPECT_EQ(EscortList.entry[1].item, SmallJet);
    EXPECT_EQ(EscortList.entry[2].owned, model);
    // The entry after the last one has owned at 0, so stale units do not show behind the count.
    EXPECT_EQ(EscortList.entry[3].owned, 0);
    // Cells 1, 3, 5 on the left, 2, 4, 6 on the right, 104 apart.
    EXPECT_EQ(EscortList.entry[1].x, 27);
    // Both directions use the same pitch: 27 + 104 = 131. Entry y lies 17 below the cell top, so
    // row one has its top at 10 and its y at 27. Cell 10 is in the fifth row, hence 10 + 4 x 104 =
    // 426.
    EXPECT_EQ(EscortList.entry[2].x, 131);
    EXPECT_EQ(EscortList.entry[2].y, 27);
    EXPECT_EQ(EscortList.entry[3].y, 131);
    EXPECT_EQ(PRAT2_CellTop(1), 10);
    EXPECT_EQ(PRAT2_CellTop(10), 426);
}

TEST_F(EscortRules, APressNamesTheEntryOfItsCellInTheFiveDrawnRowsOnly) {
    // Only the count is set and no units are made, because the hit test needs just the geometry,
    // the scroll and the count.
    EscortList.count = 12;
    struct Case {
        int x, y, scroll, entry;
    } cases[] = {
        {20, 20, 0, 1},    {112, 20, 0, 1},   {113, 20, 0, 2},  {209, 120, 0, 2},  {30, 121, 0, 3},
        {150, 536, 0, 10}, {30, 536, 1, 11},  {150, 536, 1, 12},
        // The lowest ten pixels under the fifth row's captions: no sixth row.
        {30, 537, 0, 0},   {150, 546, 1, 0},
        {16, 20, 0, 0},    {210, 20, 0, 0},   {30, 16, 0, 0},
        // Past the count.
        {30, 536, 2, 0},
    };
    // A press resolves to 2 x (scroll + row) + column. With y = 536 the row is (536 - 17) / 104 =
    // 4, so scroll 1 in the left column gives 2 x 5 + 1 = 11. With scroll 2 the same spot would be
    // 13, past the count of 12, and yields 0.
    for (const Case& c : cases)
        EXPECT_EQ(PRAT_EscortEntryAt(c.x, c.y, c.scroll), c.entry) << c.x << "," << c.y << " scroll " << c.scroll;
}

// Scroll counts rows of two units, and five rows are drawn. The expected values follow scroll + 5
// < count / 2 + 1: for 12 units 1 + 5 < 7 still allows a step and 2 + 5 < 7 does not, while for 8
// units 0 + 5 < 5 already fails.
TEST_F(EscortRules, TwelveUnitsScrollDownTwiceAndUpBackToTheTop) {
    EXPECT_TRUE(PRAT_CanScrollDown(0, 12));
    EXPECT_TRUE(PRAT_CanScrollDown(1, 12));
    EXPECT_FALSE(PRAT_CanScrollDown(2, 12));
    EXPECT_FALSE(PRAT_CanScrollDown(0, 8));
    EXPECT_TRUE(PRAT_CanScrollDown(0, 10));  // 5 < 6: one row past the last, as it always was
    EXPECT_FALSE(PRAT_CanScrollUp(0));
    EXPECT_TRUE(PRAT_CanScrollUp(1));
}

// The price is the catalogue price times lost / full, where both sums have been cut to a byte. An
// offer needs the current sum, also cut to a byte, to be below the full one. The two results are
// separate, so a unit can have a price above zero and still get no offer.
TEST_F(EscortRules, RepairPricesTakeTheSumsInEightBits) {
    struct Case {
        std::uint16_t item;
        std::uint16_t current[6];
        int full, lost, price;
        bool offered;
    } cases[] = {
        // 150 in all, 15 lost: a tenth of 1000.
        {Model, {0, 10, 20, 30, 40, 35}, 150, 15, 100, true},
        {Model, {0, 10, 20, 30, 40, 50}, 150, 0, 0, false},
        // Every strength lost: the full price.
        {Model, {0, 0, 0, 0, 0, 0}, 150, 150, 1000, true},
        // 300 is 44 in a byte; 100 lost of it reads 100 / 44 of the price, and
        // the current 200 is not below 44: no repair offered.
        {Heavy, {0, 200, 0, 0, 0, 0}, 44, 100, 6818, false},
        // The current sum past a byte (200 + 100 = 44) with nothing lost.
        {Heavy, {0, 200, 100, 0, 0, 0}, 44, 0, 0, false},
        // A byte that wraps on the difference: 200 - 250 = 206.
        {Heavy, {0, 250, 100, 0, 0, 0}, 44, 206, 14045, false},
    };
    for (const Case& c : cases) {
        // The record is built by hand instead of through FF_POPUNI_NOVI_MoPR, so that the
        // strengths can take any value, including ones above the catalogue's.
        MoPR[1] = BlankOwnedObject();
        MoPR[1].IDX = c.item;
        MoPR[1].TIP = RO[c.item].TIP;
        MoPR[1].PODTIP = RO[c.item].PODTIP;
        // Strengths are counted from 1 to 5. Element 0 of the case's array only keeps the indices
        // aligned.
        for (int k = 1; k <= 5; ++k) MoPR[1].strength[k] = c.current[k];
        const EscortRepair r = PRAT_RepairOf(1);
        EXPECT_EQ(r.full, c.full) << c.item;
        EXPECT_EQ(r.lost, c.lost) << c.item;
        EXPECT_EQ(r.price, c.price) << c.item << " lost " << c.lost;
        EXPECT_EQ(PRAT_RepairOffered(1), c.offered) << c.item << " lost " << c.lost;
    }
}

// The question comes before the cash check: with 99 in cash and a price of 100 the player is still
// asked, and only a Yes then leads to the refusal and its text box. Anything other than Yes,
// including no answer at all, leaves strength and cash as they were.
TEST_F(EscortRules, RepairAsksCodeTwentyAndOnlyYesRestores) {
    struct Case {
        int answer;
        std::int32_t cash;
        EscortResult result;
        bool restored;
        bool noMoney;
    } cases[] = {
        {MessageTagYes, 5000, EscortResult::Done, true, false},
        {MessageTagNo, 5000, EscortResult::Declined, false, false},
        {MessageTagNone, 5000, EscortResult::Declined, false, false},
        {MessageTagYes, 99, EscortResult::Refused, false, true},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh world, since an earlier pass may have spent cash and has left a
        // unit behind.
        SetUp();
        const int b = FF_POPUNI_NOVI_MoPR(Model, 0, 0);
        // 35 instead of 50 loses 15 of 150, so the price is 1000 x 15 / 150 = 100.
        MoPR[b].strength[5] = 35;
        GameState.cash = c.cash;
        host.messages.answers = {c.answer};
        EXPECT_EQ(PRAT_RepairUnit(b), c.result) << c.answer;
        ASSERT_EQ(host.messages.messages, std::vector<int>{MSG_CONFIRM_RECOVER});
        EXPECT_EQ(GameState.msgArg1, Model);
        EXPECT_EQ(GameState.msgArg2, 100);
        EXPECT_EQ(MoPR[b].strength[5] == 50, c.restored);
        EXPECT_EQ(GameState.cash, c.restored ? c.cash - 100 : c.cash);
        EXPECT_EQ(host.messages.textBoxes.size(), c.noMoney ? 1u : 0u);
        if (c.noMoney) {
            EXPECT_EQ(host.messages.textBoxes[0], "NOT ENOUGH MONEY FOR RECOVER");
        }
        // Assigning a new value empties the recorded messages while the object stays at the same
        // address, so the pointer given to setUiHost remains valid.
        host = RecordingUiHost{};
    }
}

TEST_F(EscortRules, SaleAsksCodeTenAndOnlyYesSellsForSevenTenths) {
    for (int answer : {MessageTagYes, MessageTagNo, MessageTagNone}) {
        SetUp();
        const int b = FF_POPUNI_NOVI_MoPR(Model, 0, 0);
        MoPR[b].strength[5] = 1;  // the strength does not lower the price
        host.messages.answers = {answer};
        const EscortResult r = PRAT_SellUnit(b);
        ASSERT_EQ(host.messages.messages, std::vector<int>{MSG_CONFIRM_SALE});
        EXPECT_EQ(GameState.msgArg1, Model);
        EXPECT_EQ(GameState.msgArg2, 700);
        const bool sold = answer == MessageTagYes;
        EXPECT_EQ(r, sold ? EscortResult::Done : EscortResult::Declined) << answer;
        EXPECT_EQ(GameState.cash, sold ? 5700 : 5000) << answer;
        // A sold unit's record is released by setting its IDX to 0. A declined sale leaves the
        // record in place.
        EXPECT_EQ(MoPR[b].IDX, sold ? 0 : Model) << answer;
        host = RecordingUiHost{};
    }
    // Round(CENA x 0.7) halves to even: 1005 x 0.7 = 703.5 -> 704, 1015 x 0.7 = 710.5 -> 710.
    RO[Model].CENA = 1005;
    // The price is read from the catalogue through the record's IDX, so this field is enough to
    // check the rounding with changed prices.
    MoPR[1].IDX = Model;
    EXPECT_EQ(PRAT_SalePrice(1), 704);
    RO[Model].CENA = 1015;
    EXPECT_EQ(PRAT_SalePrice(1), 710);
}

// The confirmed sale has to come last, because it is the step that moves gameResult away from
// running. The jet goes first as the only one owned, so its sale is refused without needing an
// answer.
TEST_F(EscortRules, ASaleRunsTheMissionCheckAndARefusalDoesNot) {
    // The time is up: the next check decides the game lost.
    GameState.deadlines[1] = 1;
    GameState.deadlines[3] = 2;
    GameState.day = 3;
    const int jet = FF_POPUNI_NOVI_MoPR(SmallJet, 0, 0);
    const int b = FF_POPUNI_NOVI_MoPR(Model, 0, 0);
    PRAT_SellUnit(jet);
    EXPECT_EQ(GameState.gameResult, ResultRunning);
    host.messages.answers = {MessageTagNo};
    PRAT_SellUnit(b);
    EXPECT_EQ(GameState.gameResult, ResultRunning);
    host.messages.answers = {MessageTagYes};
    PRAT_SellUnit(b);
    EXPECT_EQ(GameState.gameResult, ResultLost);
}

// Two separate rules block a jet sale: it must not be the only jet, and its seats must not exceed
// the free ones. Refused sales show the reason and ask no question.
TEST_F(EscortRules, AJetSaleIsRefusedForTheOnlyJetAndForTooFewFreeSeats) {
    const int small = FF_POPUNI_NOVI_MoPR(SmallJet, 0, 0);
    EXPECT_EQ(PRAT_JetSaleRefusal(small), MSG_LAST_CARGO_JET);
    EXPECT_EQ(PRAT_SellUnit(small), EscortResult::Refused);
    EXPECT_EQ(host.messages.messages, std::vector<int>{MSG_LAST_CARGO_JET});
    EXPECT_EQ(GameState.msgArg1, SmallJet);

    const int big = FF_POPUNI_NOVI_MoPR(BigJet, 0, 0);
    for (int i = 0; i < 8; ++i) FF_POPUNI_NOVI_MoPR(Model, 0, 0);
    // Seats are 4 + 10 = 14, and eight models of space 1 take 8 of them, which leaves 6. The small
    // jet's 4 fit within that and the big jet's 10 do not.
    ASSERT_EQ(GameState.freeSeats, 6);
    // The big jet's 10 seats are more than the 6 free: its people would stay behind.
    EXPECT_EQ(PRAT_JetSaleRefusal(big), MSG_NO_CARGO_SPACE);
    EXPECT_EQ(PRAT_JetSaleRefusal(small), 0);
    // The earlier refusal is still recorded, so the list is emptied to let the next comparison see
    // only the new message.
    host.messages.messages.clear();
    EXPECT_EQ(PRAT_SellUnit(big), EscortResult::Refused);
    EXPECT_EQ(host.messages.messages, std::vector<int>{MSG_NO_CARGO_SPACE});

    host.messages.answers = {MessageTagYes};
    EXPECT_EQ(PRAT_SellUnit(small), EscortResult::Done);
    // Selling the small jet takes its 4 seats from both numbers: 14 - 4 = 10 in total and 6 - 4 =
    // 2 free. The cash grows by 4000 x 0.7 = 2800.
    EXPECT_EQ(GameState.totalSeats, 10);
    EXPECT_EQ(GameState.freeSeats, 2);
    EXPECT_EQ(GameState.cash, 5000 + 2800);
}

}  // namespace
