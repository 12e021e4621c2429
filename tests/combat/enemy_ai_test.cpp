#include "combat/enemy_ai.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "combat/session.h"
#include "world/combat_record.h"
#include "world/ff_core.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/startup.h"
#include "world/timesource.h"
#include "world/world_tables.h"

#include "tests/combat/combat_world.h"

namespace {

constexpr std::uint8_t London = 6;  // economy 5

struct Moves : CombatView {
    std::vector<std::string> moves;
    void cardMoved(const CardMove& m) override {
        moves.push_back(std::to_string(m.fromX) + "," + std::to_string(m.fromY) + "->" + std::to_string(m.toX) + "," +
                        std::to_string(m.toY));
    }
};

class EnemyAiTest : public ::testing::Test {
protected:
    void SetUp() override {
        setTimeSource(&fake);
        DATA_InitStatusWords();
        MAP_InitGameData();
        model = FindItem(2, 2);
        ASSERT_NE(model, 0);
        CombatRecord = CombatRecordTemplate();
        CombatRecord.combatKind = 2;
        CombatRecord.country = London;
        AI_SetFormationTemplates();
    }
    void TearDown() override { setTimeSource(nullptr); }

    void Force(int units) {
        CombatRecord.enemySlots[1] = EnemySlot{};
        CombatRecord.enemySlots[1].type = 2;
        CombatRecord.enemySlots[1].count = static_cast<std::uint8_t>(units);
        for (int k = 1; k <= units; ++k) CombatRecord.enemySlots[1].ids[k] = model;
    }

    std::set<std::string> Occupied(const CombatFieldT& f) {
        std::set<std::string> cells;
        for (int h = 1; h <= 2; ++h)
            for (int c = 0; c <= 2; ++c)
                for (int r = 1; r <= 3; ++r)
                    if (f.at(h, c, r).hasUnit())
                        cells.insert(std::to_string(h) + "." + std::to_string(c) + "." + std::to_string(r));
        return cells;
    }

    FakeTimeSource fake{5150};
    std::uint16_t model = 0;
};

// Each variant marks exactly as many cells as its record has units; the
// records are stored 2, 3, 4, 1, 5..9 and an empty one; 7's first and third
// variants are the same.
TEST_F(EnemyAiTest, FormationTemplatesHoldTheirUnits) {
    const int order[10] = {2, 3, 4, 1, 5, 6, 7, 8, 9, 0};
    const int variants[10] = {2, 2, 3, 1, 3, 3, 3, 2, 1, 0};
    for (int i = 0; i < FormationRecordCount; ++i) {
        const FormationTemplate& t = FormationTemplates[i];
        EXPECT_EQ(t.count, order[i]) << i;
        EXPECT_EQ(AI_VariantCount(t), variants[i]) << i;
        for (int v = 1; v <= AI_VariantCount(t); ++v) {
            int cells = 0;
            for (int k = 0; k < 3; ++k)
                for (int r = 1; r <= 3; ++r) cells += AI_RowMarked(t.variants[v][k], r);
            EXPECT_EQ(cells, t.count) << "units " << int(t.count) << " variant " << v;
        }
    }
    const FormationTemplate& seven = FormationTemplates[6];
    for (int k = 0; k < 3; ++k) EXPECT_EQ(seven.variants[1][k], seven.variants[3][k]);
}

TEST_F(EnemyAiTest, SingleUnitStandsInTheMiddleOfTheFront) {
    for (int trial = 0; trial < 20; ++trial) {
        Force(1);
        CombatFieldT field;
        COMB_BuildField(field);
        CombatView view;
        AI_BuildForceList();
        AI_PlaceFormation(field, view);
        EXPECT_EQ(Occupied(field), (std::set<std::string>{"2.0.2"}));
    }
}

TEST_F(EnemyAiTest, TwoUnitsTakeEitherFormation) {
    std::set<std::set<std::string>> seen;
    for (int trial = 0; trial < 60; ++trial) {
        Force(2);
        CombatFieldT field;
        COMB_BuildField(field);
        CombatView view;
        AI_BuildForceList();
        AI_PlaceFormation(field, view);
        seen.insert(Occupied(field));
    }
    EXPECT_EQ(seen, (std::set<std::set<std::string>>{{"2.0.1", "2.0.3"}, {"2.0.1", "2.0.2"}}));
}

TEST_F(EnemyAiTest, PlacedUnitCarriesItsNumbers) {
    Force(9);
    CombatFieldT field;
    COMB_BuildField(field);
    CombatView view;
    AI_BuildForceList();
    ASSERT_EQ(ForceList.count(), 9);
    AI_PlaceFormation(field, view);
    EXPECT_EQ(Occupied(field).size(), 9u);
    for (int c = 0; c <= 2; ++c)
        for (int r = 1; r <= 3; ++r) {
            const FieldCell& f = field.at(2, c, r);
            EXPECT_EQ(f.owner, SideEnemy);
            EXPECT_EQ(f.strength, RO[model].strength[2]);
            EXPECT_EQ(f.level, f.experience / 10);
            EXPECT_EQ(f.ownedIndex, 240 + f.level);
            EXPECT_EQ(f.colour, SideEnemy);
        }
}

// A force of a size no formation has is not placed.
TEST_F(EnemyAiTest, ForceWithoutTemplateIsNotPlaced) {
    ForceList = ForceListT{};
    ForceList.entry[0].unitId = 0;
    CombatFieldT field;
    COMB_BuildField(field);
    CombatView view;
    AI_PlaceFormation(field, view);
    EXPECT_TRUE(Occupied(field).empty());
}

TEST_F(EnemyAiTest, ExperienceByDayAndStars) {
    const std::uint16_t star = FindItem(2, 1, 3);
    ASSERT_NE(star, 0);
    GameState.day = 30;
    for (int v = 1; v <= 20; ++v) {
        EXPECT_EQ(AI23_POPUNIradnu(model, London, static_cast<std::uint8_t>(v)), 121);
        EXPECT_EQ(AI23_POPUNIradnu(model, 23, static_cast<std::uint8_t>(v)), 121);
    }
    GameState.day = 0;
    for (int v = 1; v <= 40; ++v) {
        // 3 stars: 30 + 15 + r - 15, r in 1..30 or 1..40, never below 30.
        const int x = AI23_POPUNIradnu(star, London, static_cast<std::uint8_t>(v));
        EXPECT_GE(x, 30);
        EXPECT_LE(x, 30 + 15 + 40 - 15);
    }
}

// A factory fighting for the enemy gets a random strength between its floor
// (the strength less the item's space per cent) and its rating; a space of 0
// leaves no range, which must not fail.
TEST_F(EnemyAiTest, FactoryStrengthIsDrawn) {
    const std::uint16_t factory = FindItem(7, 1);
    ASSERT_NE(factory, 0);
    CombatRecord.combatKind = 5;
    RO[factory].strength[5] = 40;
    RO[factory].space = 25;  // floor 30
    std::set<int> seen;
    for (int trial = 0; trial < 200; ++trial) {
        CombatFieldT field;
        COMB_BuildField(field);
        AI_FillEnemyCell(field, factory, 20, 2, 1, 0);
        const int s = field.at(2, 0, 1).strength;
        EXPECT_GE(s, 31);
        EXPECT_LE(s, 40);
        seen.insert(s);
    }
    EXPECT_GT(seen.size(), 5u);

    RO[factory].space = 0;
    CombatFieldT field;
    COMB_BuildField(field);
    AI_FillEnemyCell(field, factory, 20, 2, 1, 0);
    EXPECT_EQ(field.at(2, 0, 1).strength, 41);
}

class RearrangeTest : public EnemyAiTest {
protected:
    void Put(CellRef c, std::uint8_t owner, int strength) {
        FieldCell& f = session.field().at(c);
        f.unitId = model;
        f.strength = static_cast<std::uint8_t>(strength);
        f.owner = owner;
        f.ownedIndex = owner == SideEnemy ? 240 : 1;
        f.colour = owner;
    }
    void SetUp() override {
        EnemyAiTest::SetUp();
        COMB_BuildField(session.field());
    }
    Moves view;
    CombatSession session{&view};
};

TEST_F(RearrangeTest, NothingToAnswerWithoutPlayersUnits) {
    Put({2, 2, 1}, SideEnemy, 9);
    Put({2, 1, 3}, SideEnemy, 3);
    const CombatFieldT before = session.field();
    AI_RearrangeEnemy(session);
    EXPECT_TRUE(view.moves.empty());
    EXPECT_EQ(Occupied(session.field()), Occupied(before));
}

// A player's unit in the enemy's middle column draws the strongest enemy
// unit to its row before a stronger threat elsewhere.
TEST_F(RearrangeTest, DeepThreatComesFirst) {
    Put({1, 0, 1}, SidePlayer, 50);  // strong, still in its own half
    Put({2, 1, 3}, SidePlayer, 5);   // weak, but deep in the enemy's half
    session.field().at(2, 0, 3).colour = SidePlayer;  // its trail
    Put({2, 2, 1}, SideEnemy, 30);
    Put({2, 2, 2}, SideEnemy, 10);
    AI_RearrangeEnemy(session);
    // Row 3's leftmost red cell is its rear one: the strong unit goes there.
    EXPECT_EQ(session.field().at(2, 2, 3).strength, 30);
    EXPECT_EQ(session.field().at(2, 2, 3).movedThisTurn, 1);
    // Row 1's goal is its front enemy cell; the weak unit takes it.
    EXPECT_EQ(session.field().at(2, 0, 1).strength, 10);
    EXPECT_EQ(view.moves, (std::vector<std::string>{"668,31->668,281", "642,156->446,31"}));
}

// An occupied goal is swapped only when the values differ by 2 or more.
TEST_F(RearrangeTest, SwapNeedsARealDifference) {
    for (int weak : {29, 27}) {
        COMB_BuildField(session.field());
        view.moves.clear();
        Put({1, 0, 2}, SidePlayer, 20);
        Put({2, 0, 2}, SideEnemy, weak);
        Put({2, 1, 1}, SideEnemy, 30);
        AI_RearrangeEnemy(session);
        if (weak == 29) {
            EXPECT_TRUE(view.moves.empty());
            EXPECT_EQ(session.field().at(2, 0, 2).strength, 29);
        } else {
            EXPECT_EQ(view.moves.size(), 4u);
            EXPECT_EQ(session.field().at(2, 0, 2).strength, 30);
            EXPECT_EQ(session.field().at(2, 1, 1).strength, 27);
            EXPECT_EQ(session.field().at(2, 0, 2).movedThisTurn, 1);
            EXPECT_EQ(session.field().at(2, 1, 1).movedThisTurn, 1);
        }
    }
}

}  // namespace
