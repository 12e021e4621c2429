/*
 * Exercises the transfer, repair and sale of owned units against a small made-up catalogue, and
 * the button texts and prices that go with them. A test places units in MoPR, calls a PICK_
 * function with the record number, then compares the returned PickResult with the record, the
 * cash, the seats and the messages caught by the recording host. All of that state is global, so
 * the fixture resets the world before it fills the tables. The host keeps adding to its lists,
 * which is why tests clear the messages between steps and queue an answer before a sale that is to
 * reach the question.
 */
#include "world/unit_actions.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/recording_hosts.h"
#include "tests/support/test_world.h"
#include "world/brand.h"
#include "world/effects.h"
#include "world/messages.h"
#include "world/owned.h"
#include "world/records.h"

namespace {

// Catalogue of the fixture.
constexpr std::uint16_t Character = 1;
constexpr std::uint16_t Promoter = 2;  // brand person, strength 20, price 10000, space 1, home city 1
constexpr std::uint16_t Agency = 3;    // brand object, strength 10, price 30000, home city 1
constexpr std::uint16_t Boutique = 4;  // shop, strength 8, price 20000, offered everywhere
constexpr std::uint16_t SmallJet = 5;  // 4 seats
constexpr std::uint16_t BigJet = 6;    // 10 seats
constexpr std::uint16_t Broker = 7;    // business person, home city 2

constexpr std::uint8_t Home = 1;  // continent 1, with city 2
constexpr std::uint8_t Next = 2;

// Fills the catalogue row at its own index and returns it, so the caller can add strength, space
// or seats. RO[0].IDX ends up as the highest index filled, whatever the order of the calls.
CatalogItem& Item(std::uint16_t idx, int type, int subtype, int zem, std::int32_t price) {
    CatalogItem& it = RO[idx];
    it.IDX = idx;
    it.TIP = static_cast<std::uint8_t>(type);
    it.PODTIP = static_cast<std::uint8_t>(subtype);
    it.zem = static_cast<std::uint8_t>(zem);
    it.CENA = price;
    it.unique = UniqueIndividual;
    if (RO[0].IDX < idx) RO[0].IDX = idx;
    return it;
}

// Three cities on two continents: Home and Next share continent 1, city 3 lies on continent 2. The
// player stands in Home with 100000 in cash, enough that money matters only where a test lowers
// it.
class UnitActions : public ::testing::Test {
protected:
    void SetUp() override {
        ResetTestWorld();
        GameState.countryCount = 3;
        zm[Home].continent = 1;
        zm[Next].continent = 1;
        zm[3].continent = 2;
        zm[Home].ime[ShownNameIndex] = "Varnholm";
        // Strength sits in a slot that depends on the type: slot 4 for types 4 and 6, slot 5 for
        // types 5 and 8. Tests that weaken a unit must write the same slot.
        Item(Character, 5, 1, 0, 0).strength[5] = 20;
        CatalogItem& p = Item(Promoter, 4, 3, Home, 10000);
        p.strength[4] = 20;
        p.space = 1;
        Item(Agency, 6, 1, Home, 30000).strength[4] = 10;
        Item(Boutique, 8, 1, PlaceNone, 20000).strength[5] = 8;
        Item(SmallJet, 3, 2, Home, 4000).seats = 4;
        Item(BigJet, 3, 2, Home, 16000).seats = 10;
        CatalogItem& b = Item(Broker, 5, 4, Next, 6000);
        b.strength[5] = 12;
        b.space = 1;
        // Record 0 is the player's character, so a unit's record number is never 0 and 0 can stand
        // for failure.
        MoPR[0].IDX = Character;
        MoPR[0].TIP = 5;
        GameState.currentCountry = Home;
        GameState.cash = 100000;
        setUiHost(&host);
    }
    // The host is a member of the fixture and dies with it, so the global pointer is withdrawn
    // first.
    void TearDown() override { setUiHost(nullptr); }

    // Creates a unit and returns its record number. An object with a city goes through
    // FF_FORMIRAJ_BAZU; everything else, and anything with city 0 (aboard the jet), goes through
    // FF_POPUNI_NOVI_MoPR. No purchase checks are made by the tests here, so they can build states
    // that a transfer would refuse.
    int own(std::uint16_t item, std::uint8_t city) {
        const std::uint8_t k = IsObjectType(RO[item].TIP) && city != 0 ? ff_FORMIRAJ_BAZU(city, item)
                                                                     : FF_POPUNI_NOVI_MoPR(item, 0, city);
        EXPECT_NE(k, 0);
        return k;
    }
    // The market of the home city, with one entry of each item.
    void market() {
        // Entries start at 1 and RZ[0].IDX holds their number, so it is written last, once n is
        // known.
        int n = 0;
        for (std::uint16_t i : {Promoter, Agency, Boutique, Broker}) {
            RZ[++n] = RO[i];
            RZ[n].KOL = 1;
        }
        RZ[0].IDX = static_cast<std::uint16_t>(n);
    }
    int kolOf(std::uint16_t item) const {
        for (int k = 1; k <= RZ[0].IDX; ++k)
            if (RZ[k].IDX == item) return RZ[k].KOL;
        // -1 tells an item missing from the market apart from one whose count has dropped to 0.
        return -1;
    }

    RecordingUiHost host;
};

TEST_F(UnitActions, TagGivesCallerRecordItemAndType) {
    const int k = own(Promoter, 0);
    // The tag packs two numbers: the caller times 10000 plus the record. With k = 1, 20001 gives
    // caller 2 and record 1.
    const PickUnit u = PICK_DecodeTag(20000 + k);
    EXPECT_EQ(u.caller, 2);
    EXPECT_EQ(u.index, k);
    EXPECT_EQ(u.item, Promoter);
    EXPECT_EQ(u.type, 4);
    EXPECT_EQ(PICK_DecodeTag(10000 + k).caller, 1);
    // A record that holds nothing names no unit.
    EXPECT_EQ(PICK_DecodeTag(20000 + 200).index, 0);
}

// The sale price is half the price times current/full, the repair price half the price times the
// missing share. For 3 of 8 at 100 that is 50 x 5/8 = 31.25 for repair and 50 x 3/8 = 18.75 for
// sale. Rounding must happen once, at the end, and ties go to the even number.
TEST_F(UnitActions, PricesAreExactHalvesRoundedToEven) {
    struct Case {
        std::int32_t current, full, price, repair, sale;
    };
    const Case cases[] = {
        {10, 20, 10000, 2500, 2500},  // half strength
        {20, 20, 10000, 0, 5000},     // whole: half the price
        {20, 20, 10001, 0, 5000},     // 5000.5 goes to the even 5000
        {20, 20, 10003, 0, 5002},     // 5001.5 goes to 5002
        {1, 8, 15, 7, 1},             // 6.5625 and 0.9375
        {3, 8, 100, 31, 19},          // 31.25 and 18.75
        {0, 20, 10000, 5000, 0},
        {5, 0, 10000, 0, 5000},       // nothing to measure: whole
    };
    for (const Case& c : cases) {
        // The last argument selects the formula: false asks for the repair price, true for the
        // sale price.
        EXPECT_EQ(PICK_PriceFor(c.current, c.full, c.price, false), c.repair)
            << c.current << "/" << c.full << " of " << c.price;
        EXPECT_EQ(PICK_PriceFor(c.current, c.full, c.price, true), c.sale)
            << c.current << "/" << c.full << " of " << c.price;
    }
}

TEST_F(UnitActions, ButtonsFollowTheUnit) {
    const int obj = own(Agency, Home);
    const int inJet = own(Promoter, 0);
    const int jet = own(SmallJet, 0);
    // Half strength turns the repair button on: 10000 / 2 x 10/20 = 2500. The agency stays whole,
    // so its repair button is off and the label empty.
    MoPR[inJet].strength[4] = 10;

    PickButtons b = PICK_SetupPickButtons(inJet);
    EXPECT_EQ(b.transferCaption, "Transfer to Varnholm");
    EXPECT_TRUE(b.transfer);
    EXPECT_TRUE(b.repair);
    EXPECT_EQ(b.repairLabel, "Repair price: 2,500$");
    EXPECT_EQ(b.saleLabel, "earn: 2,500$");
    EXPECT_EQ(b.sellCaption, "Dismiss Employee");
    EXPECT_EQ(b.repairCaption, "Restore strength");

    b = PICK_SetupPickButtons(obj);
    EXPECT_EQ(b.transferCaption, "Transfer");
    EXPECT_FALSE(b.transfer);
    EXPECT_FALSE(b.repair);
    EXPECT_TRUE(b.repairLabel.empty());
    EXPECT_EQ(b.sellCaption, "Sell Object");
    EXPECT_EQ(b.saleLabel, "earn: 15,000$");

    // A jet never stands in a city: it cannot be moved.
    EXPECT_FALSE(PICK_SetupPickButtons(jet).transfer);

    // The caption follows the record's country: 0 offers the current city, a city offers the jet.
    // Writing the field directly leaves the seat count alone, which is enough for a test of
    // captions.
    MoPR[inJet].country = Home;
    EXPECT_EQ(PICK_SetupPickButtons(inJet).transferCaption, "Transfer to your jet");
    // A long city name is cut with the caption.
    zm[Home].ime[ShownNameIndex] = "Abcdefghijklmnopqrstu";
    // Back aboard the jet, since the city's name appears only in that direction.
    MoPR[inJet].country = 0;
    EXPECT_EQ(PICK_SetupPickButtons(inJet).transferCaption.size(), PickTransferCaptionLength);
}

TEST_F(UnitActions, TransferToCityNeedsAnObjectAndRoom) {
    own(SmallJet, 0);
    const int p = own(Promoter, 0);
    // Taken with the promoter already seated, so a successful move to the city must give back
    // exactly one seat.
    const std::int32_t seatsBefore = GameState.freeSeats;
    EXPECT_EQ(PICK_TransferUnitToCity(p), PickResult::Refused);
    EXPECT_EQ(host.messages.messages, std::vector<int>{MSG_NEED_OBJECT_FIRST});
    EXPECT_EQ(MoPR[p].country, 0);

    own(Agency, Home);
    // Six people already there, and also more than six (a loaded game).
    for (int extra : {6, 7}) {
        // Units are placed directly because a transfer would stop at the limit. The round with
        // seven fails if the limit is tested for equality instead of "six or more".
        for (int i = 0; i < extra; ++i) own(Broker, Home);
        host.messages.messages.clear();
        EXPECT_EQ(PICK_TransferUnitToCity(p), PickResult::Refused) << extra;
        EXPECT_EQ(host.messages.messages, std::vector<int>{MSG_MAX_EMPLOYEES}) << extra;
        EXPECT_EQ(MoPR[p].country, 0);
        EXPECT_EQ(GameState.freeSeats, seatsBefore);
        // The brokers go before the next round; otherwise the second one would start with six and
        // end with thirteen. They sit in the city, so removing them frees no seat.
        for (int i = 1; i <= MaxOwnedObjects; ++i)
            if (MoPR[i].IDX == Broker) FF_DeleteOwnedObject(i);
    }

    host.messages.messages.clear();
    EXPECT_EQ(PICK_TransferUnitToCity(p), PickResult::Done);
    EXPECT_EQ(MoPR[p].country, Home);
    EXPECT_EQ(GameState.freeSeats, seatsBefore + 1);
    EXPECT_TRUE(host.messages.messages.empty());
}

TEST_F(UnitActions, TransferToJetNeedsAFreeSeat) {
    own(SmallJet, 0);
    own(Agency, Home);
    const int p = own(Promoter, Home);
    // Forced to 0 although the small jet has four seats, so the refusal depends on freeSeats
    // alone.
    GameState.freeSeats = 0;
    EXPECT_EQ(PICK_TransferUnitToJet(p), PickResult::Refused);
    EXPECT_EQ(host.messages.textBoxes, std::vector<std::string>{"No free seats"});
    EXPECT_EQ(MoPR[p].country, Home);
    GameState.freeSeats = 1;
    // PICK_TransferUnit chooses the direction from the unit's country; from a city it goes to the
    // jet and takes the last seat.
    EXPECT_EQ(PICK_TransferUnit(p), PickResult::Done);
    EXPECT_EQ(MoPR[p].country, 0);
    EXPECT_EQ(GameState.freeSeats, 0);
}

TEST_F(UnitActions, MovingAndRepairingAnnounceABrandedContinentOnce) {
    own(SmallJet, 0);
    own(Agency, Home);
    zm[Home].brand = 10;
    // The other city of continent 1 is already at 60, so Home alone decides whether the continent
    // is branded.
    zm[Next].brand = 60;
    const int p = own(Promoter, 0);
    // In the city the promoter brings 20 x 1 object + 10 = 40: not enough.
    EXPECT_EQ(PICK_TransferUnitToCity(p), PickResult::Done);
    EXPECT_TRUE(host.messages.messages.empty());
    zm[Home].brand = 30;  // 30 + 20 + 10 = 60 once the promoter is whole
    MoPR[p].strength[4] = 10;
    // With the promoter at 10, Home reaches only 30 + 10 + 10 = 50. The announcement belongs to
    // the change from unbranded to branded, so the starting state has to be certain.
    ASSERT_FALSE(FF_ContinentBranded(Home, 0));
    EXPECT_EQ(PICK_RepairUnit(p), PickResult::Done);
    EXPECT_EQ(host.messages.messages, std::vector<int>{MSG_CONTINENT_BRANDED});
    EXPECT_EQ(GameState.msgArg1, Home);
    // Already branded before the repair: a second one says nothing.
    zm[Home].brand = 40;
    MoPR[p].strength[4] = 19;
    // 40 + 19 + 10 = 69, so the repair to 20 raises the total without crossing the limit.
    ASSERT_TRUE(FF_ContinentBranded(Home, 0));
    EXPECT_EQ(PICK_RepairUnit(p), PickResult::Done);
    EXPECT_EQ(host.messages.messages.size(), 1u);
}

TEST_F(UnitActions, RepairPaysThePriceOrRefuses) {
    const int p = own(Promoter, 0);
    MoPR[p].strength[4] = 10;
    // One short of the price of 2500. A refusal must leave the strength as it was.
    GameState.cash = 2499;
    EXPECT_EQ(PICK_RepairUnit(p), PickResult::Refused);
    EXPECT_EQ(host.messages.textBoxes, std::vector<std::string>{" You don`t have enough money."});
    EXPECT_EQ(MoPR[p].strength[4], 10);
    // A price equal to the cash is paid.
    GameState.cash = 2500;
    EXPECT_EQ(PICK_RepairUnit(p), PickResult::Done);
    EXPECT_EQ(GameState.cash, 0);
    EXPECT_EQ(MoPR[p].strength[4], 20);
    // A whole unit has nothing to restore: the call is ignored, not refused.
    EXPECT_EQ(PICK_RepairUnit(p), PickResult::Ignored);
}

TEST_F(UnitActions, SaleQuotesThePricePaidAndOnlyYesSells) {
    own(SmallJet, 0);
    const int p = own(Promoter, 0);
    MoPR[p].strength[4] = 10;  // half strength: 2500, not the 5000 of a whole one
    const std::int32_t cash = GameState.cash;
    // NO, and a box closed any other way (0), sell nothing.
    for (int answer : {MessageTagNo, MessageTagNone, 3}) {
        host.messages.answers = {answer};
        host.messages.messages.clear();
        EXPECT_EQ(PICK_SellOrDismissUnit(p), PickResult::Declined) << answer;
        EXPECT_EQ(host.messages.messages, std::vector<int>{MSG_CONFIRM_SALE});
        EXPECT_EQ(GameState.msgArg1, Promoter);
        // The question quotes the same amount that is later added to the cash.
        EXPECT_EQ(GameState.msgArg2, 2500);
        EXPECT_EQ(GameState.cash, cash);
        EXPECT_EQ(MoPR[p].IDX, Promoter);
    }
    host.messages.answers = {MessageTagYes};
    EXPECT_EQ(PICK_SellOrDismissUnit(p), PickResult::Done);
    EXPECT_EQ(GameState.cash, cash + 2500);
    EXPECT_EQ(MoPR[p].IDX, 0);
    EXPECT_EQ(host.messages.effects.front(), ClickEffectCode);
}

TEST_F(UnitActions, TheOnlyObjectWithStaffStaysTwoObjectsSell) {
    const int first = own(Agency, Home);
    own(Broker, Home);
    // The refusal comes before the question, so the object message is the only one shown.
    EXPECT_EQ(PICK_SellOrDismissUnit(first), PickResult::Refused);
    EXPECT_EQ(host.messages.messages, std::vector<int>{MSG_OBJECT_HAS_EMPLOYEES});
    EXPECT_EQ(GameState.msgArg1, Agency);
    EXPECT_EQ(MoPR[first].IDX, Agency);

    // A second object, here a shop, can hold the staff, so the first may now be sold.
    const int second = own(Boutique, Home);
    host.messages.messages.clear();
    host.messages.answers = {MessageTagYes};
    EXPECT_EQ(PICK_SellOrDismissUnit(first), PickResult::Done);
    EXPECT_EQ(host.messages.messages, std::vector<int>{MSG_CONFIRM_SALE});
    EXPECT_EQ(MoPR[first].IDX, 0);
    // The sold object's slot is emptied and the others are not moved up: the boutique keeps slot
    // 2.
    EXPECT_EQ(zm[Home].objectSlots[1], 0);
    EXPECT_EQ(zm[Home].objectSlots[2], second);
}

TEST_F(UnitActions, ASoldItemAtHomeHereGoesBackOnTheMarket) {
    market();
    const int agency = own(Agency, Home);      // home city 1: back
    const int boutique = own(Boutique, Home);  // everywhere: back
    // Kept aboard the jet, so the city has no staff and its last object can still be sold.
    const int broker = own(Broker, 0);         // home city 2: not here
    for (int k : {agency, boutique, broker}) {
        host.messages.answers = {MessageTagYes};
        EXPECT_EQ(PICK_SellOrDismissUnit(k), PickResult::Done) << k;
    }
    // Each count began at 1 in market(). A sale adds one when the item's home is the current city
    // or it has no home; the broker's home is city 2, so its count stays.
    EXPECT_EQ(kolOf(Agency), 2);
    EXPECT_EQ(kolOf(Boutique), 2);
    EXPECT_EQ(kolOf(Broker), 1);
}

TEST_F(UnitActions, AJetSellsOnlyWithAnotherJetAndRoomForItsSeats) {
    const int small = own(SmallJet, 0);
    // A yes is waiting, yet the sale is refused: the rules for jets are checked before the
    // question.
    host.messages.answers = {MessageTagYes};
    EXPECT_EQ(PICK_SellOrDismissUnit(small), PickResult::Refused);
    EXPECT_EQ(host.messages.messages, std::vector<int>{MSG_LAST_CARGO_JET});
    EXPECT_EQ(GameState.msgArg1, SmallJet);

    own(BigJet, 0);  // 14 seats in all
    for (int i = 0; i < 11; ++i) own(Promoter, 0);  // 3 free: fewer than the small jet's 4
    host.messages.messages.clear();
    EXPECT_EQ(PICK_SellOrDismissUnit(small), PickResult::Refused);
    EXPECT_EQ(host.messages.messages, std::vector<int>{MSG_NO_CARGO_SPACE});
    EXPECT_EQ(MoPR[small].IDX, SmallJet);

    for (int i = 1; i <= MaxOwnedObjects; ++i)
        if (MoPR[i].IDX == Promoter) {
            // Deleting one promoter brings the free seats from 3 to 4, exactly the seats the small
            // jet takes away. The break matters: more deletions would no longer test the boundary.
            FF_DeleteOwnedObject(i);
            break;
        }
    host.messages.messages.clear();
    host.messages.answers = {MessageTagYes};
    const std::int32_t cash = GameState.cash;
    EXPECT_EQ(PICK_SellOrDismissUnit(small), PickResult::Done);
    EXPECT_EQ(host.messages.messages, std::vector<int>{MSG_CONFIRM_SALE});
    // Half of 4000. The fixture gives jets no strength, and a unit with nothing to measure sells
    // as whole.
    EXPECT_EQ(GameState.cash, cash + 2000);
    EXPECT_EQ(GameState.totalSeats, 10);
    // Ten promoters remain for the big jet's ten seats.
    EXPECT_EQ(GameState.freeSeats, 0);
}

}  // namespace
