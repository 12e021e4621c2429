/*
 * Checks how owned objects in MoPR follow the catalogue RO, and how adding and deleting them moves
 * the seat counts, the jet speed, the status of unique individuals and the object slots of a city.
 * FF_POPUNI_NOVI_MoPR fills a record from a catalogue item and FF_DeleteOwnedObject undoes its
 * effects; ff_FORMIRAJ_BAZU and FF_RemoveBase do the same for objects in a city and also keep its
 * slots. Country 0 means that a unit travels with the player, and only then does it touch seats
 * and speed. Record 0 belongs to the player's character, so a returned 0 means failure for
 * everything else. All of this is global state, which the fixture rebuilds for each test.
 */
#include "world/owned.h"

#include <gtest/gtest.h>

#include "world/records.h"
#include "tests/support/test_world.h"

namespace {

// Catalogue indexes of the fixture.
constexpr std::uint16_t Character = 1;
constexpr std::uint16_t JetFast = 11;   // 10 seats, 600 mph
constexpr std::uint16_t JetSlow = 12;   // 6 seats, 450 mph
constexpr std::uint16_t ModelA = 13;    // unique, free, space 2
constexpr std::uint16_t Director = 14;  // business person, reserved, space 1
constexpr std::uint16_t Shop = 15;
constexpr std::uint16_t Factory = 16;
constexpr std::uint16_t Agency = 17;
constexpr std::uint16_t Van = 18;       // transport subtype 1: not a jet
constexpr std::uint16_t Tech = 19;      // type 9

CatalogItem& Item(std::uint16_t idx, int type, int subtype, int unique, int stt) {
    CatalogItem& it = RO[idx];
    it.IDX = idx;
    it.TIP = static_cast<std::uint8_t>(type);
    it.PODTIP = static_cast<std::uint8_t>(subtype);
    it.unique = static_cast<std::uint8_t>(unique);
    it.stt = static_cast<std::uint8_t>(stt);
    if (RO[0].IDX < idx) RO[0].IDX = idx;
    return it;
}

class OwnedTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetTestWorld();
        // Makes the cities used below valid, while 200 stays beyond the last one.
        GameState.countryCount = 40;
        CatalogItem& c = Item(Character, 1, 1, UniqueIndividual, SttFree);
        // Each kind gets its own value, so a wrong result in the experience test shows which kind
        // was read: 51 can only be kind 5.
        for (int k = 1; k <= 6; ++k) c.strength[k] = static_cast<std::int16_t>(10 * k + 1);  // 11, 21, .. 61
        c.space = 1;
        CatalogItem& fast = Item(JetFast, 3, 2, UniqueIndividual, SttFree);
        fast.seats = 10;
        fast.speed = 600;
        // Far more than any seat count here, so a jet charged for its space like a person would
        // show at once.
        fast.space = 20000;
        CatalogItem& slow = Item(JetSlow, 3, 2, UniqueRole, SttFree);
        slow.seats = 6;
        slow.speed = 450;
        slow.space = 20000;
        CatalogItem& model = Item(ModelA, 2, 2, UniqueIndividual, SttFree);
        model.space = 2;
        model.strength[2] = 9;
        model.CENA = 8000;
        Item(Director, 5, 1, UniqueIndividual, SttReserved).space = 1;
        Item(Shop, 8, 1, UniqueRole, SttFree).strength[5] = 10;
        Item(Factory, 7, 1, UniqueRole, SttFree).strength[5] = 50;
        Item(Agency, 6, 1, UniqueRole, SttFree).strength[4] = 15;
        Item(Van, 3, 1, UniqueRole, SttFree).space = 3;
        Item(Tech, 9, 1, UniqueRole, SttFree);
        // Matches type 2, subtype 2 of ModelA: the flag comes from the type's entry and not from
        // the item.
        TypeCatalog[2].sub[2].continentWide = 1;
    }
    void TearDown() override { ResetTestWorld(); }

    // Writes the records directly, so seats and catalogue statuses stay as they were, and record 0
    // is left alone.
    static void FillAllRecords() {
        for (int i = 1; i <= MaxOwnedObjects; ++i) {
            MoPR[i].IDX = ModelA;
            MoPR[i].TIP = 2;
            MoPR[i].country = 7;
        }
    }
};

TEST_F(OwnedTest, SeatModelBoardsAndLeaves) {
    GameState.totalSeats = 10;
    GameState.freeSeats = 10;
    // ModelA takes space 2, so 10 free seats become 8. The total changes only with jets.
    std::uint8_t i = FF_POPUNI_NOVI_MoPR(ModelA, OwnedModeUnit, 0);
    ASSERT_EQ(i, 1);
    EXPECT_EQ(GameState.freeSeats, 8);
    EXPECT_EQ(GameState.totalSeats, 10);
    FF_DeleteOwnedObject(i);
    EXPECT_EQ(GameState.freeSeats, 10);
    EXPECT_EQ(MoPR[1].IDX, 0);
}

TEST_F(OwnedTest, SeatJetsAddSeatsAndTheSlowestSetsTheSpeed) {
    std::uint8_t fast = FF_POPUNI_NOVI_MoPR(JetFast, OwnedModeUnit, 0);
    EXPECT_EQ(GameState.totalSeats, 10);
    EXPECT_EQ(GameState.freeSeats, 10);
    EXPECT_EQ(GameState.jetSpeed, 600);
    std::uint8_t slow = FF_POPUNI_NOVI_MoPR(JetSlow, OwnedModeUnit, 0);
    EXPECT_EQ(GameState.totalSeats, 16);
    EXPECT_EQ(GameState.freeSeats, 16);
    EXPECT_EQ(GameState.jetSpeed, 450);
    // With the 450 mph jet gone, the speed has to be found again among the jets that are left,
    // which gives 600. Without any jet it falls back to NoJetSpeed.
    FF_DeleteOwnedObject(slow);
    EXPECT_EQ(GameState.totalSeats, 10);
    EXPECT_EQ(GameState.freeSeats, 10);
    EXPECT_EQ(GameState.jetSpeed, 600);
    FF_DeleteOwnedObject(fast);
    EXPECT_EQ(GameState.totalSeats, 0);
    EXPECT_EQ(GameState.freeSeats, 0);
    EXPECT_EQ(GameState.jetSpeed, NoJetSpeed);
}

TEST_F(OwnedTest, SeatSlowestJetCountsOnlyJetsWithThePlayer) {
    EXPECT_EQ(FF_SlowestJetSpeed(), 3000);
    FF_POPUNI_NOVI_MoPR(JetSlow, OwnedModeUnit, 12);  // parked in a city
    FF_POPUNI_NOVI_MoPR(Van, OwnedModeUnit, 0);       // transport, not a jet
    EXPECT_EQ(FF_SlowestJetSpeed(), 3000);
    FF_POPUNI_NOVI_MoPR(JetFast, OwnedModeUnit, 0);
    EXPECT_EQ(FF_SlowestJetSpeed(), 600);
}

// No jet record stands behind the preset 600, so a speed worked out anew from the records would
// not give 600. It stays because units in city 5 leave the travel values alone.
TEST_F(OwnedTest, SeatStationedUnitsChangeNoSeat) {
    GameState.totalSeats = 10;
    GameState.freeSeats = 10;
    GameState.jetSpeed = 600;
    std::uint8_t m = FF_POPUNI_NOVI_MoPR(ModelA, OwnedModeUnit, 5);
    std::uint8_t j = FF_POPUNI_NOVI_MoPR(JetSlow, OwnedModeUnit, 5);
    EXPECT_EQ(GameState.freeSeats, 10);
    EXPECT_EQ(GameState.totalSeats, 10);
    EXPECT_EQ(GameState.jetSpeed, 600);
    FF_DeleteOwnedObject(m);
    FF_DeleteOwnedObject(j);
    EXPECT_EQ(GameState.freeSeats, 10);
    EXPECT_EQ(GameState.totalSeats, 10);
}

// Exactly enough seats is enough: 2 free for a space of 2. The free count may be negative, and a
// jet still passes because it brings its own seats.
TEST_F(OwnedTest, SeatsAvailableForPeopleButAlwaysForAJet) {
    GameState.freeSeats = 1;
    EXPECT_FALSE(FF_SeatsAvailable(ModelA, 2));
    GameState.freeSeats = 2;
    EXPECT_TRUE(FF_SeatsAvailable(ModelA, 2));
    GameState.freeSeats = -5;
    EXPECT_TRUE(FF_SeatsAvailable(JetFast, 20000));
    EXPECT_FALSE(FF_SeatsAvailable(Van, 3)) << "transport that is no jet needs seats";
}

TEST_F(OwnedTest, OwnedUpdateSeatsUsesSignAndCountForPeople) {
    GameState.freeSeats = 10;
    // People take count times space: 10 - 3 * 2 = 4, then 4 + 2 * 2 = 8. For the jet below the
    // last argument decides: false adds its 6 seats once, whatever the count of 5, giving 14, and
    // true takes them off again.
    FF_UpdateSeats(-1, ModelA, 3, false);
    EXPECT_EQ(GameState.freeSeats, 4);
    FF_UpdateSeats(+1, ModelA, 2, true);
    EXPECT_EQ(GameState.freeSeats, 8);
    // A jet ignores sign and count: removing takes its seats away.
    FF_UpdateSeats(-1, JetSlow, 5, false);
    EXPECT_EQ(GameState.freeSeats, 14);
    EXPECT_EQ(GameState.totalSeats, 6);
    FF_UpdateSeats(+1, JetSlow, 5, true);
    EXPECT_EQ(GameState.freeSeats, 8);
    EXPECT_EQ(GameState.totalSeats, 0);
    // Not a catalogue index: nothing.
    FF_UpdateSeats(-1, 0, 1, false);
    FF_UpdateSeats(-1, 5000, 1, false);
    EXPECT_EQ(GameState.freeSeats, 8);
}

TEST_F(OwnedTest, OwnedAddCopiesTheCatalogueRecord) {
    std::uint8_t i = FF_POPUNI_NOVI_MoPR(ModelA, OwnedModeUnit, 9);
    // This is a reference and not a copy, so it has to be read before record 1 is deleted and
    // reused below.
    const OwnedObject& o = MoPR[i];
    EXPECT_EQ(o.IDX, ModelA);
    EXPECT_EQ(o.TIP, 2);
    EXPECT_EQ(o.PODTIP, 2);
    EXPECT_EQ(o.country, 9);
    EXPECT_EQ(o.strength[2], 9);
    EXPECT_EQ(o.pricePaid, 8000);
    EXPECT_EQ(o.continentWide, 1);
    EXPECT_EQ(o.level, 0);
    // The next add takes the next free record; a freed record is reused first.
    EXPECT_EQ(FF_POPUNI_NOVI_MoPR(Shop, OwnedModeUnit, 9), 2);
    FF_DeleteOwnedObject(1);
    EXPECT_EQ(FF_POPUNI_NOVI_MoPR(Factory, OwnedModeUnit, 9), 1);
}

// There are two statuses for what the player owns, so that deleting can restore the right one:
// SttPlayer goes back to SttFree, and SttPlayerFromReserved to SttReserved.
TEST_F(OwnedTest, OwnedUniqueStatusFollowsOwnership) {
    std::uint8_t m = FF_POPUNI_NOVI_MoPR(ModelA, OwnedModeUnit, 3);
    EXPECT_EQ(RO[ModelA].stt, SttPlayer);
    FF_DeleteOwnedObject(m);
    EXPECT_EQ(RO[ModelA].stt, SttFree);

    std::uint8_t d = FF_POPUNI_NOVI_MoPR(Director, OwnedModeUnit, 3);
    EXPECT_EQ(RO[Director].stt, SttPlayerFromReserved);
    FF_DeleteOwnedObject(d);
    EXPECT_EQ(RO[Director].stt, SttReserved);

    // A role is not an individual: its status never changes.
    RO[Shop].stt = SttFree;
    std::uint8_t s = FF_POPUNI_NOVI_MoPR(Shop, OwnedModeUnit, 3);
    EXPECT_EQ(RO[Shop].stt, SttFree);
    FF_DeleteOwnedObject(s);
    EXPECT_EQ(RO[Shop].stt, SttFree);
}

TEST_F(OwnedTest, OwnedCharacterGoesToRecordZeroWithoutASeat) {
    GameState.freeSeats = 4;
    // In character mode 0 is the record that was filled, not a failure. The character's space of 1
    // is not charged.
    EXPECT_EQ(FF_POPUNI_NOVI_MoPR(Character, OwnedModeCharacter, 0), 0);
    EXPECT_EQ(MoPR[0].IDX, Character);
    EXPECT_EQ(RO[Character].unique, UniqueIndividual);
    EXPECT_EQ(RO[Character].stt, SttPlayer);
    EXPECT_EQ(GameState.freeSeats, 4);
    EXPECT_EQ(MoPR[1].IDX, 0);

    // Deleting record 0 gives back no seat it never took.
    FF_DeleteOwnedObject(0);
    EXPECT_EQ(MoPR[0].IDX, 0);
    EXPECT_EQ(GameState.freeSeats, 4);
    EXPECT_EQ(RO[Character].stt, SttFree);
}

// 0 is also what an empty city slot holds and what a failed ff_FORMIRAJ_BAZU returns, so passing
// it on must not delete the character.
TEST_F(OwnedTest, OwnedRemoveBaseIgnoresRecordZero) {
    FF_POPUNI_NOVI_MoPR(Character, OwnedModeCharacter, 0);
    GameState.freeSeats = 4;
    FF_RemoveBase(0);
    EXPECT_EQ(MoPR[0].IDX, Character);
    EXPECT_EQ(GameState.freeSeats, 4);
    EXPECT_EQ(RO[Character].stt, SttPlayer);
}

TEST_F(OwnedTest, OwnedExperienceStartsAtTheCharactersStrengthOfTheTypesKind) {
    // No character yet: 0.
    std::uint8_t early = FF_POPUNI_NOVI_MoPR(ModelA, OwnedModeUnit, 2);
    EXPECT_EQ(MoPR[early].experience, 0);
    FF_DeleteOwnedObject(early);

    FF_POPUNI_NOVI_MoPR(Character, OwnedModeCharacter, 0);
    MoPR[0].TIP = 0xAB;  // would be read as a seventh strength word by mistake
    MoPR[0].PODTIP = 0xCD;
    struct Case {
        std::uint16_t item;
        int expected;
    } cases[] = {
        {Director, 51},  // type 5: kind-5 strength of the character
        {ModelA, 21},    // type 2
        {JetFast, 0},    // jets learn nothing
        {Shop, 0},       // objects neither
        {Factory, 0},
        {Agency, 0},
        {Van, 31},       // transport that is no jet: kind 3
        {Tech, 0},       // type 9: no ninth strength word
    };
    for (const auto& c : cases) {
        // City 2 keeps seats and speed out of this test. A failed add has to stop it, because
        // index 0 would read and then delete the character itself.
        std::uint8_t i = FF_POPUNI_NOVI_MoPR(c.item, OwnedModeUnit, 2);
        ASSERT_NE(i, 0);
        EXPECT_EQ(MoPR[i].experience, c.expected) << "item " << c.item;
        FF_DeleteOwnedObject(i);
    }
}

TEST_F(OwnedTest, OwnedFullArrayAddsNothingAndReturnsZero) {
    FF_POPUNI_NOVI_MoPR(Character, OwnedModeCharacter, 0);
    // A copy by value, to prove that the failed adds below did not write to record 0, whose index
    // they return. Seats and statuses must not move either, so the free record has to be found
    // before anything is changed.
    const OwnedObject character = MoPR[0];
    FillAllRecords();
    GameState.freeSeats = 10;
    EXPECT_EQ(FF_POPUNI_NOVI_MoPR(ModelA, OwnedModeUnit, 0), 0);
    EXPECT_EQ(FF_POPUNI_NOVI_MoPR(JetFast, OwnedModeUnit, 0), 0);
    EXPECT_EQ(MoPR[0].IDX, character.IDX);
    EXPECT_EQ(MoPR[0].strength[5], character.strength[5]);
    EXPECT_EQ(MoPR[240].IDX, 0) << "records past 239 are never handed out";
    EXPECT_EQ(GameState.freeSeats, 10);
    EXPECT_EQ(GameState.totalSeats, 0);
    EXPECT_EQ(RO[ModelA].stt, SttFree);
    EXPECT_EQ(RO[JetFast].stt, SttFree);

    // An object that cannot be added takes no slot either.
    EXPECT_EQ(ff_FORMIRAJ_BAZU(4, Shop), 0);
    EXPECT_FALSE(FF_CountryHasBases(4));
}

TEST_F(OwnedTest, OwnedAddRefusesWhatIsNoCatalogueItem) {
    GameState.freeSeats = 10;
    EXPECT_EQ(FF_POPUNI_NOVI_MoPR(0, OwnedModeUnit, 0), 0);
    EXPECT_EQ(FF_POPUNI_NOVI_MoPR(1001, OwnedModeUnit, 0), 0);
    EXPECT_EQ(FF_POPUNI_NOVI_MoPR(0, OwnedModeCharacter, 0), 0);
    EXPECT_EQ(ff_FORMIRAJ_BAZU(4, 0), 0);
    // In character mode a refusal and a success both return 0, so only the empty record 0 proves
    // that nothing was added.
    EXPECT_EQ(MoPR[0].IDX, 0);
    EXPECT_EQ(MoPR[1].IDX, 0);
    EXPECT_FALSE(FF_CountryHasBases(4));
    EXPECT_EQ(GameState.freeSeats, 10);
}

// The record is cleared even when its index or city is out of range, but nothing is looked up with
// that value. Country 0 matters for record 5, since a valid unit there would give seats back.
// Indexes outside the array, such as -1, 251 and 900, are ignored.
TEST_F(OwnedTest, OwnedDeleteWithADamagedIndexTouchesNothingElse) {
    GameState.freeSeats = 10;
    MoPR[5].IDX = 4000;  // beyond the catalogue
    MoPR[5].country = 0;
    FF_DeleteOwnedObject(5);
    EXPECT_EQ(MoPR[5].IDX, 0);
    EXPECT_EQ(GameState.freeSeats, 10);
    FF_DeleteOwnedObject(-1);
    FF_DeleteOwnedObject(251);
    FF_RemoveBase(900);
    MoPR[6].IDX = Shop;
    MoPR[6].country = 200;  // no city
    FF_RemoveBase(6);
    EXPECT_EQ(MoPR[6].IDX, 0);
}

// Slots count from 1 to 3 and hold record numbers, with 0 for empty. Starting from no records, a,
// b, c and d get records 1 to 4. Once b is removed, both record 2 and slot 2 are free, so e gets
// the same number b had.
TEST_F(OwnedTest, OwnedObjectSlotsOfACity) {
    std::uint8_t a = ff_FORMIRAJ_BAZU(4, Shop);
    std::uint8_t b = ff_FORMIRAJ_BAZU(4, Factory);
    std::uint8_t c = ff_FORMIRAJ_BAZU(4, Agency);
    EXPECT_EQ(zm[4].objectSlots[1], a);
    EXPECT_EQ(zm[4].objectSlots[2], b);
    EXPECT_EQ(zm[4].objectSlots[3], c);
    EXPECT_TRUE(FF_CountryHasBases(4));
    EXPECT_FALSE(FF_CountryHasBases(5));

    // A fourth object exists but sits in no slot.
    std::uint8_t d = ff_FORMIRAJ_BAZU(4, Shop);
    ASSERT_NE(d, 0);
    EXPECT_EQ(MoPR[d].country, 4);
    for (int s = 1; s <= 3; ++s) EXPECT_NE(zm[4].objectSlots[s], d);

    // Removing the middle one clears exactly its slot.
    FF_RemoveBase(b);
    EXPECT_EQ(zm[4].objectSlots[1], a);
    EXPECT_EQ(zm[4].objectSlots[2], 0);
    EXPECT_EQ(zm[4].objectSlots[3], c);
    EXPECT_EQ(MoPR[b].IDX, 0);
    // The next object takes the first free slot.
    std::uint8_t e = ff_FORMIRAJ_BAZU(4, Factory);
    EXPECT_EQ(zm[4].objectSlots[2], e);

    FF_RemoveBase(a);
    FF_RemoveBase(e);
    FF_RemoveBase(c);
    // Object d still exists with country 4, yet the answer is false: FF_CountryHasBases goes by
    // the slots and not by the records.
    EXPECT_FALSE(FF_CountryHasBases(4));
    EXPECT_FALSE(FF_CountryHasBases(200)) << "no such city";
}

TEST_F(OwnedTest, OwnedSummaryGivesTheObjectsOwnStrength) {
    std::uint8_t shop = ff_FORMIRAJ_BAZU(6, Shop);
    std::uint8_t agency = ff_FORMIRAJ_BAZU(6, Agency);
    std::uint8_t model = FF_POPUNI_NOVI_MoPR(ModelA, OwnedModeUnit, 6);
    MoPR[model].experience = 33;

    OwnedSummary s;
    FF_OwnedObjectSummary(shop, s);
    EXPECT_EQ(s.item, Shop);
    EXPECT_EQ(s.country, 6);
    EXPECT_EQ(s.type, 8);
    EXPECT_EQ(s.subtype, 1);
    // Which strength word counts depends on the type: the shop (type 8) reports kind 5, and the
    // agency (type 6) kind 4, the only ones the fixture sets for them.
    EXPECT_EQ(s.strength, 10);
    EXPECT_EQ(s.experience, 0);

    FF_OwnedObjectSummary(agency, s);
    EXPECT_EQ(s.strength, 15);

    // The summary does not reset strength for a person, so a reused struct would still show the
    // agency's 15. A caller has to set the field before asking about a person; 777 makes the
    // untouched value recognisable.
    s.strength = 777;
    FF_OwnedObjectSummary(model, s);
    EXPECT_EQ(s.item, ModelA);
    EXPECT_EQ(s.strength, 777) << "a person's own strength is left as the caller set it";
    EXPECT_EQ(s.experience, 33);
}

}  // namespace
