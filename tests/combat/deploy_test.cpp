/*
 * Tests which of the player's people may join a combat, how they fill the strip of cards, and how
 * they are dropped on the field. The fixture builds the world and picks one catalogue item of each
 * sort; a test then describes the combat with Combat(), gives the player units with Own() and
 * calls the deployment code. CombatRecord, GameState and MoPR are globals that decide the result,
 * so they must be set before the list is filled.
 */
#include "combat/deploy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/session.h"
#include "world/combat_record.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/startup.h"
#include "world/timesource.h"
#include "world/uihost.h"
#include "world/world_tables.h"

#include "tests/combat/combat_world.h"

namespace {

constexpr std::uint8_t Madrid = 1;  // continent 1
constexpr std::uint8_t Paris = 2;   // continent 1
constexpr std::uint8_t London = 6;  // continent 1
constexpr std::uint8_t Toronto = 8; // continent 2
constexpr std::uint8_t NewYork = 10;

// Keeps the text boxes in order, so that a test can tell a refusal that spoke to the player from a
// silent one.
struct Messages : UiHost {
    std::vector<std::string> texts;
    void showTextBox(const std::string& t) override { texts.push_back(t); }
};

class DeployTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the build, so that anything reading the time during it gets the fixed value.
        setTimeSource(&fake);
        DATA_InitStatusWords();
        MAP_InitGameData();
        setUiHost(&messages);
        FF_POPUNI_NOVI_MoPR(1, OwnedModeCharacter, 0);
        model = FindItem(2, 2);
        designer = FindItem(4, 1);
        manager = FindItem(5, 3);
        jet = FindItem(3, 2);
        shop = FindItem(8, 1);
        secretary = MakeSecretary();
        // FindItem() returns 0 when nothing matches, and a test must not go on with that.
        // MakeSecretary() has a fixed index and needs no check.
        ASSERT_TRUE(model && designer && manager && jet && shop);
    }
    void TearDown() override {
        // Both globals point at members of this fixture, which is destroyed after each test.
        setUiHost(nullptr);
        setTimeSource(nullptr);
    }

    // Starts from the template so that nothing of an earlier combat stays. The kinds 2 fashion, 4
    // brand and 5 business are also the item types of the model, the designer and the manager.
    void Combat(std::uint8_t kind, std::uint8_t city, std::uint8_t defendsObject) {
        CombatRecord = CombatRecordTemplate();
        CombatRecord.combatCode = defendsObject ? 352 : 21;
        CombatRecord.combatKind = kind;
        CombatRecord.country = city;
        CombatRecord.defendsObject = defendsObject;
        CombatRecord.side[1].targetStrength = 9;
        CombatRecord.side[2].targetStrength = 9;
    }

    // A where of 0 puts the unit in the jet with the player; other values are cities. A returned
    // index of 0 counts as a failure.
    int Own(std::uint16_t item, std::uint8_t where, std::uint8_t continentWide = 0) {
        const int i = FF_POPUNI_NOVI_MoPR(item, OwnedModeUnit, where);
        EXPECT_NE(i, 0);
        MoPR[i].continentWide = continentWide;
        return i;
    }

    FakeTimeSource fake{31337};
    Messages messages;
    std::uint16_t model = 0, designer = 0, manager = 0, jet = 0, shop = 0, secretary = 0;
};

// Each row makes one unit the only candidate, so the list must hold one entry or none.
// SKROL_IsDeployable() and SKROL_FillDeployList() have to agree, and the fill must also write its
// count into CombatRecord.
TEST_F(DeployTest, WhoMayJoin) {
    struct Case {
        const char* name;
        std::uint8_t kind, combatCity, defendsObject, playerCity;
        char unit;  // m model, d designer, b manager, s secretary, j jet, o shop
        std::uint8_t where;
        std::uint8_t continentWide;
        bool listed;
    } cases[] = {
        {"in the jet at the combat", 2, London, 0, London, 'm', 0, 0, true},
        {"in the jet elsewhere", 2, London, 0, Madrid, 'm', 0, 0, false},
        {"stationed in the combat's city", 2, London, 0, Madrid, 'm', London, 0, true},
        {"stationed elsewhere", 2, London, 0, London, 'm', Paris, 0, false},
        {"secretary, fashion", 2, London, 0, London, 's', 0, 0, true},
        {"secretary, brand", 4, London, 0, London, 's', 0, 0, true},
        {"secretary, business", 5, London, 0, London, 's', London, 0, true},
        {"brand person at a fashion show", 2, London, 0, London, 'd', 0, 0, false},
        {"brand person in a brand combat", 4, London, 0, London, 'd', 0, 0, true},
        {"business person, business combat", 5, London, 1, Madrid, 'b', London, 0, true},
        {"jet", 2, London, 0, London, 'j', 0, 0, false},
        {"shop", 5, London, 1, London, 'o', London, 0, false},
        {"continent-wide, object defence on its continent", 5, London, 1, London, 'b', Paris, 1, true},
        {"continent-wide, not an object defence", 5, London, 0, London, 'b', Paris, 1, false},
        {"continent-wide, other continent", 5, London, 1, London, 'b', Toronto, 1, false},
        // The object under attack stands in the combat's city; where the
        // player happens to be does not matter.
        {"continent-wide, player far away", 5, London, 1, NewYork, 'b', Paris, 1, true},
        {"continent-wide, player on its continent, combat not", 5, Toronto, 1, London, 'b', Paris, 1, false},
    };
    for (const Case& c : cases) {
        // Clears the previous row's unit, which would otherwise be listed too. The loop starts at
        // 1 to keep slot 0, the player's character.
        for (int i = 1; i <= MaxOwnedObjects; ++i) MoPR[i] = BlankOwnedObject();
        Combat(c.kind, c.combatCity, c.defendsObject);
        GameState.currentCountry = c.playerCity;
        std::uint16_t item = 0;
        switch (c.unit) {
            case 'm': item = model; break;
            case 'd': item = designer; break;
            case 'b': item = manager; break;
            case 's': item = secretary; break;
            case 'j': item = jet; break;
            default: item = shop; break;
        }
        const int index = Own(item, c.where, c.continentWide);
        EXPECT_EQ(SKROL_IsDeployable(index), c.listed) << c.name;
        DeployListT list;
        SKROL_FillDeployList(list);
        EXPECT_EQ(list.count(), c.listed ? 1 : 0) << c.name;
        EXPECT_EQ(CombatRecord.deployableCount, list.count()) << c.name;
        if (c.listed) {
            EXPECT_EQ(list.entry[1].ownedIndex, index) << c.name;
            EXPECT_EQ(list.entry[1].unitId, item) << c.name;
        }
    }
}

TEST_F(DeployTest, ListKeepsRecordOrderAndHoldsSixty) {
    Combat(2, London, 0);
    GameState.currentCountry = London;
    std::vector<int> owned;
    // Every third unit is a designer, whom a fashion show does not take: the list must skip those
    // and keep the 46 models in the order they were made.
    for (int i = 0; i < 70; ++i) owned.push_back(Own(i % 3 == 0 ? designer : model, London));
    DeployListT list;
    SKROL_FillDeployList(list);
    std::vector<int> expected;
    for (int i : owned)
        if (MoPR[i].TIP == 2 && expected.size() < 60) expected.push_back(i);
    ASSERT_EQ(list.count(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(list.entry[k + 1].ownedIndex, expected[k]) << k;
    // Cards stand 104 pixels apart, so the fourth is at 32 + 3 * 104 = 344.
    EXPECT_EQ(list.entry[1].x, 32);
    EXPECT_EQ(list.entry[4].x, 344);
    EXPECT_EQ(list.entry[4].y, 478);
}

TEST_F(DeployTest, StripHitTestIncludesEdges) {
    DeployListT list;
    SKROL_InitDeployList(list);
    for (int e = 1; e <= 6; ++e) {
        list.entry[e].ownedIndex = static_cast<std::uint16_t>(100 + e);
        list.entry[e].unitId = model;
    }
    list.entry[0].unitId = 6;
    // A card covers x 32 to 106 and y 478 to 552, both ends included; the next one starts at 136.
    EXPECT_EQ(SKROL_HitStrip(list, 0, 32, 478), 101);
    EXPECT_EQ(SKROL_HitStrip(list, 0, 106, 552), 101);  // right and bottom edge
    EXPECT_EQ(SKROL_HitStrip(list, 0, 107, 500), 0);    // the gap between cards
    EXPECT_EQ(SKROL_HitStrip(list, 0, 31, 500), 0);
    EXPECT_EQ(SKROL_HitStrip(list, 0, 60, 553), 0);
    EXPECT_EQ(SKROL_HitStrip(list, 0, 344, 500), 104);
    // The second argument is how many cards are scrolled past: x 344 is the fourth place, which
    // now shows entry 4 + 2 = 6.
    EXPECT_EQ(SKROL_HitStrip(list, 2, 344, 500), 106);
    EXPECT_EQ(SKROL_HitStrip(list, 2, 136, 500), 104);
}

TEST_F(DeployTest, DroppingOnTheField) {
    Combat(2, London, 0);
    GameState.currentCountry = London;
    const int a = Own(model, 0);
    const int b = Own(model, London);
    MoPR[a].experience = 34;
    MoPR[a].level = 3;
    // Index 2 is the strength for combat kind 2, the one the field cell has to take over.
    MoPR[a].strength[2] = 7;
    CombatSession session;
    session.begin();
    ASSERT_EQ(session.deployList().count(), 2);

    // Of the refusals before the end of deployment, only a wrong field and a taken field put up a
    // text; no unit picked and a unit already placed are refused silently.
    EXPECT_FALSE(session.deployUnit(0, {1, 0, 1}));  // nothing picked
    EXPECT_FALSE(session.deployUnit(static_cast<std::uint16_t>(a), {2, 0, 1}));
    EXPECT_TRUE(session.deployUnit(static_cast<std::uint16_t>(a), {1, 1, 2}));
    EXPECT_FALSE(session.deployUnit(static_cast<std::uint16_t>(b), {1, 1, 2}));
    EXPECT_FALSE(session.deployUnit(static_cast<std::uint16_t>(a), {1, 0, 3}));  // already on the field
    EXPECT_EQ(messages.texts, (std::vector<std::string>{"You can place Employees only in green fields on left side",
                                                        "YOU`VE ALREADY DEPLOYED UNIT ON THIS FIELD"}));

    const FieldCell& f = session.field().at(1, 1, 2);
    EXPECT_EQ(f.unitId, model);
    EXPECT_EQ(f.strength, 7);
    EXPECT_EQ(f.level, 3);
    EXPECT_EQ(f.experience, 34);
    EXPECT_EQ(f.owner, SidePlayer);
    EXPECT_EQ(f.ownedIndex, a);
    EXPECT_EQ(session.deployList().entry[1].ownedIndex, 0);  // an empty place in the strip
    EXPECT_EQ(session.deployList().entry[2].ownedIndex, b);  // still waiting

    session.finishDeploy();
    EXPECT_EQ(GameState.combatPhase, PhaseFighting);
    EXPECT_FALSE(session.deployUnit(static_cast<std::uint16_t>(b), {1, 0, 1}));  // deployment is over
}

// Column 0 is the front of each half and column 2 its rear. On the left half, row 2 stands 26
// pixels nearer the middle than row 1: 304 against 278.
TEST_F(DeployTest, FieldGeometryAndStrictHitTest) {
    CombatFieldT field;
    COMB_BuildField(field);
    EXPECT_EQ(field.at(1, 2, 1).x, 56);
    EXPECT_EQ(field.at(1, 0, 1).x, 278);
    EXPECT_EQ(field.at(1, 0, 2).x, 304);
    EXPECT_EQ(field.at(2, 0, 2).x, 420);
    EXPECT_EQ(field.at(2, 2, 3).x, 668);
    EXPECT_EQ(field.at(2, 2, 3).y, 281);
    EXPECT_EQ(field.at(1, 1, 1).colour, 1);
    EXPECT_EQ(field.at(2, 1, 1).colour, 2);
    EXPECT_EQ(field.at(2, 1, 1).owner, OwnerNobody);

    CellRef c;
    // Unlike the strip's cards, a cell does not include its edges: with its corner at 56, 31 the
    // first point inside is 57, 32.
    ASSERT_TRUE(COMB_HitCell(field, 57, 32, c));
    EXPECT_EQ(c, (CellRef{1, 2, 1}));
    EXPECT_FALSE(COMB_HitCell(field, 56, 40, c));   // on the left edge
    EXPECT_FALSE(COMB_HitCell(field, 130, 105, c)); // on the bottom edge
    EXPECT_FALSE(COMB_HitCell(field, 140, 60, c));  // between cells
    ASSERT_TRUE(COMB_HitCell(field, 741, 354, c));
    EXPECT_EQ(c, (CellRef{2, 2, 3}));
}

}  // namespace
