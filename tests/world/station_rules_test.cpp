// The station screen's slot table and its two moves with their refusals.
#include "world/station_rules.h"

#include <gtest/gtest.h>

#include "tests/support/recording_hosts.h"
#include "tests/support/test_world.h"
#include "world/messages.h"
#include "world/owned.h"

namespace {

constexpr std::uint16_t Model = 1;  // space 2
constexpr std::uint16_t Jet = 2;    // 6 seats
constexpr std::uint16_t Shop = 3;
constexpr std::uint8_t City = 1;

// Every test starts in city 1 with three catalogue entries and creates its own units through them.
// Country 0 on a unit record means it travels with the escort; a city number means it is stationed
// there.
class StationRules : public ::testing::Test {
protected:
    void SetUp() override {
        ResetTestWorld();
        GameState.countryCount = 3;
        GameState.currentCountry = City;
        // RO[0].IDX is only ever raised, so entries may be added in any order. The returned
        // reference lets a caller set the one extra field its entry needs.
        auto item = [](std::uint16_t i, int tip, int podtip) -> CatalogItem& {
            RO[i].IDX = i;
            RO[i].TIP = static_cast<std::uint8_t>(tip);
            RO[i].PODTIP = static_cast<std::uint8_t>(podtip);
            if (RO[0].IDX < i) RO[0].IDX = i;
            return RO[i];
        };
        item(Model, 2, 1).space = 2;
        item(Jet, 3, 2).seats = 6;
        item(Shop, 8, 1);
        setUiHost(&host);
    }
    // The host is a member of the fixture, so the global pointer to it is cleared before the
    // fixture is destroyed.
    void TearDown() override { setUiHost(nullptr); }

    // Looks a unit up in the 1-based escort slots and returns 0 when it has none. It reads the
    // table as last filled, so BAZA_FillSlots has to run first.
    int escortSlotOf(int b) const {
        for (int s = 1; s <= BazaSlots.escortCount; ++s)
            if (BazaSlots.escort[s] == b) return s;
        return 0;
    }

    RecordingUiHost host;
};

TEST_F(StationRules, TheTableHoldsTheEscortInWholeRowsAndTheCitysPeople) {
    const int jet = FF_POPUNI_NOVI_MoPR(Jet, 0, 0);
    const int a = FF_POPUNI_NOVI_MoPR(Model, 0, 0);
    const int b = FF_POPUNI_NOVI_MoPR(Model, 0, 0);
    const int here = FF_POPUNI_NOVI_MoPR(Model, 0, City);
    FF_POPUNI_NOVI_MoPR(Model, 0, 2);  // another city's
    ff_FORMIRAJ_BAZU(City, Shop);      // objects are no staff
    BAZA_FillSlots();
    // Slots come in pairs: the jet and two models make three units, rounded up to 4, which leaves
    // slot 4 empty.
    EXPECT_EQ(BazaSlots.escortCount, 4);
    EXPECT_EQ(BazaSlots.escort[1], jet);
    EXPECT_EQ(BazaSlots.escort[2], a);
    EXPECT_EQ(BazaSlots.escort[3], b);
    EXPECT_EQ(BazaSlots.escort[4], 0);
    EXPECT_EQ(BazaSlots.station[1], here);
    EXPECT_EQ(BazaSlots.station[2], 0);
    EXPECT_EQ(BazaSlots.capacity, MaxEmployeesPerCity);
}

TEST_F(StationRules, MovesRefuseAJetACityWithoutObjectAndAFullStation) {
    const int jet = FF_POPUNI_NOVI_MoPR(Jet, 0, 0);
    const int model = FF_POPUNI_NOVI_MoPR(Model, 0, 0);
    BAZA_FillSlots();
    EXPECT_EQ(BAZA_MoveUnitToStation(escortSlotOf(jet)), StationMove::Refused);
    EXPECT_EQ(host.messages.textBoxes, std::vector<std::string>{"You can`t have Air unit in "});

    // No object in the city: nobody may stand there.
    EXPECT_EQ(BAZA_MoveUnitToStation(escortSlotOf(model)), StationMove::Refused);
    // Exactly one message is expected, so the jet's attempt above, made in the same city without
    // an object, must have stopped at the air unit check.
    EXPECT_EQ(host.messages.messages, std::vector<int>{MSG_NEED_OBJECT_FIRST});
    EXPECT_EQ(MoPR[model].country, 0);

    ff_FORMIRAJ_BAZU(City, Shop);
    // The city already holds as many people as it may, none of them in a slot yet.
    for (int i = 0; i < MaxEmployeesPerCity; ++i) FF_POPUNI_NOVI_MoPR(Model, 0, City);
    BAZA_FillSlots();
    // Emptying the slots by hand leaves room in the table, so the refusal can come only from
    // counting the people recorded in the city.
    for (int s = 1; s <= StationSlotCount; ++s) BazaSlots.station[s] = 0;
    EXPECT_EQ(BAZA_MoveUnitToStation(escortSlotOf(model)), StationMove::Refused);
    EXPECT_EQ(host.messages.textBoxes.back(), "Maximum number of Employees in city is 6");
    EXPECT_EQ(MoPR[model].country, 0);
}

TEST_F(StationRules, AMoveToTheStationGivesTheSeatsBackAndTheWayBackTakesThem) {
    FF_POPUNI_NOVI_MoPR(Jet, 0, 0);
    const int model = FF_POPUNI_NOVI_MoPR(Model, 0, 0);
    ff_FORMIRAJ_BAZU(City, Shop);
    ASSERT_EQ(GameState.freeSeats, 4);
    BAZA_FillSlots();
    const int slot = escortSlotOf(model);
    EXPECT_EQ(BAZA_MoveUnitToStation(slot), StationMove::Done);
    EXPECT_EQ(MoPR[model].country, City);
    EXPECT_EQ(GameState.freeSeats, 6);
    EXPECT_EQ(BazaSlots.station[1], model);
    EXPECT_EQ(BazaSlots.escort[slot], 0);

    // The jet fills up meanwhile: no room for the model's two seats.
    GameState.freeSeats = 1;
    // The model takes 2 seats and 1 is free, so the move is refused. With 6 free the same move
    // succeeds and leaves 6 - 2 = 4.
    EXPECT_EQ(BAZA_MoveUnitToEscort(1), StationMove::Refused);
    EXPECT_EQ(host.messages.textBoxes, std::vector<std::string>{"No free seats"});
    GameState.freeSeats = 6;
    EXPECT_EQ(BAZA_MoveUnitToEscort(1), StationMove::Done);
    EXPECT_EQ(MoPR[model].country, 0);
    EXPECT_EQ(GameState.freeSeats, 4);
    EXPECT_EQ(BazaSlots.escort[slot], model);
}

TEST_F(StationRules, AFullEscortTakesNoOneFromTheStation) {
    FF_POPUNI_NOVI_MoPR(Jet, 0, 0);
    FF_POPUNI_NOVI_MoPR(Model, 0, 0);  // two escort slots, both taken
    // Fifty free seats rule out the seat check, so the refusal below must come from the lack of an
    // empty escort slot.
    GameState.freeSeats = 50;
    ff_FORMIRAJ_BAZU(City, Shop);
    const int here = FF_POPUNI_NOVI_MoPR(Model, 0, City);
    BAZA_FillSlots();
    ASSERT_EQ(BazaSlots.escortCount, 2);
    EXPECT_EQ(BAZA_MoveUnitToEscort(1), StationMove::Refused);
    EXPECT_EQ(host.messages.textBoxes, std::vector<std::string>{"THERE IS NO ROOM FOR UNIT IN ESCORT"});
    EXPECT_EQ(MoPR[here].country, City);
    // Only station slot 1 is occupied; choosing an empty slot is ignored and not refused.
    EXPECT_EQ(BAZA_MoveUnitToEscort(2), StationMove::Ignored);
}

}  // namespace
