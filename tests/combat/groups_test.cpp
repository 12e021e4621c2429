/*
 * Tests the competitor groups' turn: FF_MoveGroups() writes the day's moves into GRR, and the
 * passes that lower brand, attack the player and attack his objects then work from those rows. The
 * tests either let FF_MoveGroups() fill the list or write it by hand with Moves(), to fix who
 * arrives where. GroupsHost stands in for the screens: it notes each combat, runs a scripted fight
 * and counts the other calls. Groups, cities and game state are globals, so the fixture builds the
 * world anew for each test.
 */
#include "combat/groups.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "combat/outcome.h"
#include "combat/session.h"
#include "combat/setup.h"
#include "world/brand.h"
#include "world/catalog.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/startup.h"
#include "world/timesource.h"
#include "world/uihost.h"
#include "world/world_tables.h"

#include "tests/combat/combat_world.h"

namespace {

constexpr std::uint8_t London = 6;
constexpr std::uint8_t Paris = 2;
constexpr std::uint8_t Madrid = 1;
constexpr std::uint8_t Rome = 4;

// What the combat screen saw when it was shown.
struct ShownCombat {
    std::uint16_t code;
    std::uint8_t country;
    std::uint8_t group;
    std::uint8_t objectIndex;
    std::uint16_t takeoverTarget;
};

class GroupsHost : public UiHost {
public:
    // The record is copied before the fight because it is reset before this returns. With no
    // script the combat simply closes without an outcome.
    void showCombat() override {
        const CombatRecordT& r = CombatRecord;
        combats.push_back({r.combatCode, r.country, r.groupIndex, r.objectIndex, r.takeoverTarget});
        if (fight) fight();
        CombatRecord = CombatRecordTemplate();  // the screen resets it as it closes
    }
    void updateCityButtons() override { ++cityButtonUpdates; }
    void addGroupNews(const std::string& line) override { news.push_back(line); }
    void showDeveloperMessage(const std::string& text) override { developer.push_back(text); }
    void showTextBox(const std::string& text) override { boxes.push_back(text); }

    std::vector<ShownCombat> combats;
    std::function<void()> fight;  // the player's fight, scripted
    int cityButtonUpdates = 0;
    std::vector<std::string> news;
    std::vector<std::string> developer;
    std::vector<std::string> boxes;
};

class GroupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        setTimeSource(&fake);
        BuildFreshWorld();
        setUiHost(&host);
        FF_POPUNI_NOVI_MoPR(1, OwnedModeCharacter, 0);
        GameState.currentCountry = London;
        // Gives each city the same brand, well inside the range that groups lower, so that a
        // change shows against 50.
        for (int c = 1; c <= GameState.countryCount; ++c) zm[c].brand = 50;
    }
    void TearDown() override {
        setTimeSource(nullptr);
        setUiHost(nullptr);
    }

    // Puts a group in play with a nonzero leader, 165 + g, and a single unit. kind is the sort of
    // combat it fights: 2 fashion, 4 brand, 5 business.
    static void MakeGroup(int g, std::uint8_t kind, std::uint8_t holdsGround, std::uint8_t location) {
        CompetitorGroup& grp = CompetitorGroups[g];
        grp = CompetitorGroup{};
        grp.kind = kind;
        grp.leader = static_cast<std::uint16_t>(165 + g);
        grp.location = location;
        grp.holdsGround = holdsGround;
        // The ids count from 1, so the one unit stands at index 1 and index 0 stays empty.
        grp.units[1] = GroupUnitSlot{1, 4, 1, 0, {0, 175, 0, 0}};
    }

    // A GRR list written by hand: (group, from, to) rows.
    static void Moves(std::initializer_list<std::array<std::uint8_t, 3>> rows) {
        for (auto& row : GRR)
            for (auto& cell : row) cell = 0;
        int r = 0;
        for (const auto& m : rows) {
            ++r;
            GRR[r][GrrGroup] = m[0];
            GRR[r][GrrFrom] = m[1];
            GRR[r][GrrTo] = m[2];
            // A real move leaves the group at its destination, so a list written by hand has to do
            // the same.
            CompetitorGroups[m[0]].location = m[2];
        }
        // Row 0 holds no move; its cell 1 carries the number of rows that follow.
        GRR[0][1] = static_cast<std::uint8_t>(r);
    }

    // Returns the new object's index, the value a combat over it must show as objectIndex.
    static std::uint8_t MakeObject(std::uint8_t city, std::uint8_t type) {
        return ff_FORMIRAJ_BAZU(city, ObjectItem(city, type, 1));
    }

    FakeTimeSource fake{31337};
    GroupsHost host;
};

// The shop in Paris gives the attack on objects something to find, so it is the empty move list
// alone that keeps all the passes quiet.
TEST_F(GroupsTest, NoGroupInPlay) {
    const std::int8_t brand = zm[Paris].brand;
    MakeObject(Paris, TipShop);
    FF_MoveGroups(0);
    EXPECT_EQ(GRR[0][1], 0);
    FF_GroupsLowerBrand();
    FF_GroupsAttackPlayer();
    FF_GroupsAttackBases();
    EXPECT_TRUE(host.combats.empty());
    EXPECT_TRUE(host.news.empty());
    for (int c = 1; c <= GameState.countryCount; ++c) EXPECT_EQ(zm[c].brand, c == Paris ? brand : 50);
}

// The first FF_MoveGroups() only gives the group a city and writes no row, so the passes have
// nothing to act on and no news appears. The second moves it from that city and writes the row and
// the one news line.
TEST_F(GroupsTest, AGroupPlacedTodayActsFromTomorrow) {
    MakeGroup(1, 4, 1, PlaceNotPlaced);
    FF_MoveGroups(0);
    const std::uint8_t placed = CompetitorGroups[1].location;
    EXPECT_GE(placed, 1);
    EXPECT_LE(placed, GameState.countryCount);
    EXPECT_EQ(GRR[0][1], 0);
    FF_GroupsAttackPlayer();
    FF_GroupsLowerBrand();
    EXPECT_TRUE(host.combats.empty());

    FF_MoveGroups(0);
    ASSERT_EQ(GRR[0][1], 1);
    EXPECT_EQ(GRR[1][GrrGroup], 1);
    EXPECT_EQ(GRR[1][GrrFrom], placed);
    EXPECT_EQ(GRR[1][GrrTo], CompetitorGroups[1].location);
    ASSERT_EQ(host.news.size(), 1u);
    // rfind() from position 0 giving 0 means that the line starts with this text; 166 is group 1's
    // leader, 165 + 1.
    EXPECT_EQ(host.news[0].rfind(RO[166].name.str() + " " + zm[placed].ime[ShownNameIndex].str() + "->", 0), 0u);
}

// Rows are packed: with group 2 out of play, row 2 belongs to group 3. A pass must therefore take
// the group from the row and not use the row number.
TEST_F(GroupsTest, RowsFollowTheGroupsInPlay) {
    MakeGroup(1, 4, 1, Madrid);
    MakeGroup(3, 5, 1, Rome);
    CompetitorGroups[2] = CompetitorGroup{};
    CompetitorGroups[2].location = Paris;  // no leader: out of play
    FF_MoveGroups(0);
    ASSERT_EQ(GRR[0][1], 2);
    EXPECT_EQ(GRR[1][GrrGroup], 1);
    EXPECT_EQ(GRR[2][GrrGroup], 3);
    EXPECT_EQ(GRR[2][GrrFrom], Rome);
    EXPECT_EQ(CompetitorGroups[2].location, Paris);

    // The second row's combat is fought against group 3.
    Moves({{1, Madrid, Paris}, {3, Rome, London}});
    FF_GroupsAttackPlayer();
    ASSERT_EQ(host.combats.size(), 1u);
    EXPECT_EQ(host.combats[0].group, 3);
    EXPECT_EQ(host.combats[0].code, 251);
    EXPECT_EQ(host.combats[0].country, London);
}

// Groups 2 and 7 arrive in London, where the player is, and group 5 goes elsewhere, so at most two
// combats open. A finished game or a declined fight against a holding group stops the pass after
// the first.
TEST_F(GroupsTest, DefenceCombatsInThePlayersCity) {
    struct Case {
        const char* name;
        std::function<void()> fight;
        std::size_t combats;
        std::uint8_t canAct;
        int buttonUpdates;
    } cases[] = {
        {"both fought and won", [] { C3_ApplyOutcome(OutcomeFought, CombatPlayerWon); }, 2, 1, 0},
        {"not fought (no screen)", nullptr, 2, 1, 0},
        {"the game is lost in the first", [] { C3_ApplyOutcome(OutcomeFought, CombatPlayerLost); }, 1, 1, 0},
        {"the game is won in the first", [] { GameState.gameResult = ResultWon; }, 1, 1, 0},
        // A holding group declined: the player must leave the city.
        {"declined, leave the city", [] { C3_ApplyOutcome(OutcomeDeclined, 0); }, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so what an earlier outcome changed is put back here, and
        // the groups are made again below.
        GameState.gameResult = 0;
        GameState.leaveCityCode = 0;
        GameState.canActInCity = 1;
        host.combats.clear();
        host.cityButtonUpdates = 0;
        host.fight = c.fight;
        MakeGroup(2, 4, 1, Paris);
        MakeGroup(5, 2, 1, Rome);
        MakeGroup(7, 5, 1, Madrid);
        Moves({{2, Paris, London}, {5, Rome, Madrid}, {7, Madrid, London}});
        FF_GroupsAttackPlayer();
        ASSERT_EQ(host.combats.size(), c.combats);
        EXPECT_EQ(host.combats[0].group, 2);
        EXPECT_EQ(host.combats[0].code, 241);
        if (c.combats == 2) {
            EXPECT_EQ(host.combats[1].group, 7);
        }
        EXPECT_EQ(GameState.canActInCity, c.canAct);
        EXPECT_EQ(host.cityButtonUpdates, c.buttonUpdates);
    }
}

TEST_F(GroupsTest, DefenceFoughtOnTheCombatSession) {
    // The player deploys nobody and the character can take one strike: the
    // group's units cross the field and win, which ends the game, so the
    // second group in the city does not fight.
    MoPR[0].strength[CombatKindBrand] = 1;
    MakeGroup(2, 4, 1, Paris);
    // Replaces the single unit from MakeGroup() by three, with ids 170 to 172.
    CompetitorGroups[2].units[1] = GroupUnitSlot{3, 4, 1, 0, {0, 170, 171, 172}};
    MakeGroup(3, 4, 1, Paris);
    Moves({{2, Paris, London}, {3, Paris, London}});
    bool finished = false;
    host.fight = [&finished] {
        // The session fights the combat that FF_GroupsAttackPlayer() put in CombatRecord; the host
        // resets that record only after this script returns.
        CombatSession session;
        session.begin();
        session.finishDeploy();
        // The limit of 20 presses turns a combat that does not end into a failed check instead of
        // an endless loop.
        for (int press = 0; press < 20 && !session.finished(); ++press) session.fight();
        finished = session.finished();
        session.close();
    };
    FF_GroupsAttackPlayer();
    EXPECT_TRUE(finished);
    ASSERT_EQ(host.combats.size(), 1u);
    EXPECT_EQ(host.combats[0].group, 2);
    EXPECT_EQ(GameState.gameResult, ResultLost);
    EXPECT_EQ(CompetitorGroups[2].location, London);  // a holding group stays
}

TEST_F(GroupsTest, AGroupThatCannotFightOpensNoCombat) {
    MakeGroup(2, 9, 1, Paris);  // a kind without a combat
    Moves({{2, Paris, London}});
    FF_GroupsAttackPlayer();
    EXPECT_TRUE(host.combats.empty());
}

// Combats open in row order, so group 1 comes before group 6. Whether a group holds ground makes
// no difference here: group 6 does not, and still attacks the factory.
TEST_F(GroupsTest, AttacksOnTheObjectsElsewhere) {
    const std::uint8_t agency = MakeObject(Paris, TipBrandObject);
    const std::uint8_t factory = MakeObject(Rome, TipFactory);
    MakeObject(London, TipBrandObject);
    MakeGroup(1, 4, 1, Madrid);  // brand: takes the agency
    MakeGroup(2, 2, 1, Madrid);  // fashion: finds no target
    MakeGroup(3, 4, 0, Madrid);  // brand, at a factory: no target
    MakeGroup(4, 5, 1, Madrid);  // business, at the player's city: not here
    MakeGroup(6, 5, 0, Madrid);  // business at the factory
    MakeGroup(8, 5, 1, Paris);   // business, in a city without objects
    Moves({{1, Madrid, Paris}, {2, Madrid, Paris}, {3, Madrid, Rome}, {4, Madrid, London}, {6, Madrid, Rome},
           {8, Paris, Madrid}});
    FF_GroupsAttackBases();
    ASSERT_EQ(host.combats.size(), 2u);
    EXPECT_EQ(host.combats[0].group, 1);
    EXPECT_EQ(host.combats[0].code, 141);
    EXPECT_EQ(host.combats[0].country, Paris);
    EXPECT_EQ(host.combats[0].objectIndex, agency);  // the target is the object under attack
    EXPECT_EQ(host.combats[0].takeoverTarget, 0);
    EXPECT_EQ(host.combats[1].group, 6);
    EXPECT_EQ(host.combats[1].code, 151);
    EXPECT_EQ(host.combats[1].objectIndex, factory);
}

// Losing an object costs only that object. Unlike a defeat in the player's own city, it neither
// ends the game nor stops the pass, so the second combat opens and both cities end up without
// objects.
TEST_F(GroupsTest, LosingAnObjectDefenceGoesOnWithTheOtherRows) {
    MakeObject(Paris, TipBrandObject);
    MakeObject(Rome, TipBrandObject);
    MakeGroup(1, 4, 1, Madrid);
    MakeGroup(2, 4, 1, Madrid);
    Moves({{1, Madrid, Paris}, {2, Madrid, Rome}});
    host.fight = [] { C3_ApplyOutcome(OutcomeFought, CombatPlayerLost); };
    FF_GroupsAttackBases();
    EXPECT_EQ(host.combats.size(), 2u);
    EXPECT_FALSE(FF_CountryHasBases(Paris));
    EXPECT_FALSE(FF_CountryHasBases(Rome));
    EXPECT_EQ(GameState.gameResult, ResultRunning);
}

// The strength that counts is the city's base plus its brand people. In these cases 21 to 80 is
// lowered and 20 or 81 is not. The 21 points come off the base alone, which stops at 0: base 10
// with people 40 counts as 50, so it is pressed, and 10 - 21 becomes 0. Base 60 with people 30
// counts as 90 and stays.
TEST_F(GroupsTest, BrandPressure) {
    struct Case {
        std::int8_t base;
        int people;  // brand strength of brand people stationed in the city
        std::uint8_t taken;
        std::int8_t after;
    } cases[] = {
        {50, 0, 21, 29}, {21, 0, 21, 0}, {80, 0, 21, 59}, {20, 0, 0, 20}, {81, 0, 0, 81},
        {85, 0, 0, 85},  {15, 0, 0, 15}, {10, 40, 21, 0},  // strength 50, base 10 becomes 0
        {60, 30, 0, 60},                                    // strength 90
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "base " << int(c.base) << " people " << c.people);
        // Removes the people of the previous case, whose strength would be added to this one; slot
        // 0, the character, stays.
        for (int i = 1; i <= MaxOwnedObjects; ++i)
            if (MoPR[i].IDX != 0) FF_DeleteOwnedObject(i);
        zm[Paris].brand = c.base;
        if (c.people > 0) {
            const std::uint8_t p = FF_POPUNI_NOVI_MoPR(166, OwnedModeUnit, Paris);
            ASSERT_NE(p, 0);
            MoPR[p].strength[4] = static_cast<std::uint16_t>(c.people);
        }
        EXPECT_EQ(FF_GroupLowersBrand(Paris), c.taken);
        EXPECT_EQ(zm[Paris].brand, c.after);
    }
    // Codes that name no city take nothing.
    EXPECT_EQ(FF_GroupLowersBrand(0), 0);
    EXPECT_EQ(FF_GroupLowersBrand(200), 0);
}

TEST_F(GroupsTest, GroupsPressOnlyCitiesWithoutThePlayer) {
    MakeObject(Rome, TipShop);
    MakeGroup(1, 4, 1, Madrid);
    MakeGroup(2, 4, 1, Madrid);
    MakeGroup(3, 4, 1, Madrid);
    Moves({{1, Madrid, Paris}, {2, Madrid, Rome}, {3, Madrid, London}});
    // The developer report is checked with releaseBuild at 0. It is set back right after the call
    // because GameSettings is global and later tests would see the change.
    GameSettings.releaseBuild = 0;
    FF_GroupsLowerBrand();
    GameSettings.releaseBuild = 1;
    EXPECT_EQ(zm[Paris].brand, 29);
    EXPECT_EQ(zm[Rome].brand, 50);    // holds one of the player's objects
    EXPECT_EQ(zm[London].brand, 50);  // the player is there
    EXPECT_TRUE(host.combats.empty());
    // One developer report for the one city pressed; no box for the player.
    EXPECT_EQ(host.developer.size(), 1u);
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(GroupsTest, NextLocationFromPlacesThatAreNoCity) {
    // Mission data may leave a group at a region or continent code; its move
    // never reads the city tables with that code and ends in a city or where
    // it stands.
    for (std::uint8_t place : {151, 163, 200, 203, 209, 250, 255}) {
        for (int regional = 0; regional <= 1; ++regional) {
            MakeGroup(4, 4, 1, place);
            CompetitorGroups[4].regional = static_cast<std::uint8_t>(regional);
            for (int i = 0; i < 30; ++i) {
                // The minute changes before each call, so that the loop does not ask 30 times from
                // the same state.
                GameState.minute = static_cast<std::uint8_t>(i);
                const std::uint8_t next = FF_NextGroupLocation(4);
                EXPECT_TRUE(next == place || (next >= 1 && next <= GameState.countryCount))
                    << int(place) << " -> " << int(next);
            }
        }
    }
}

// A regional group has to move on each call, to another city of the same continent. At least three
// different cities in 200 calls show that the choice varies.
TEST_F(GroupsTest, RegionalGroupsStayOnTheirContinent) {
    MakeGroup(4, 4, 1, Paris);
    CompetitorGroups[4].regional = 1;
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        GameState.minute = static_cast<std::uint8_t>(i % 60);
        const std::uint8_t next = FF_NextGroupLocation(4);
        // Stops the test before a 0 is used as a city index in the lines below.
        ASSERT_GE(next, 1);
        EXPECT_EQ(zm[next].continent, zm[Paris].continent) << int(next);
        EXPECT_NE(next, Paris);
        seen.insert(next);
    }
    EXPECT_GE(seen.size(), 3u);
}

}  // namespace
