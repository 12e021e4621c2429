#include "combat/turns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/enemy_ai.h"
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

constexpr std::uint8_t London = 6;

std::string Cell(CellRef c) {
    return std::to_string(c.half) + "." + std::to_string(c.column) + "." + std::to_string(c.row);
}

// Everything the screen would show and every box it would open, in order.
class Recorder : public CombatView, public UiHost {
public:
    std::vector<std::string> events;
    CombatSession* session = nullptr;
    int pressesDuringTurn = 0;
    bool sounds = false;

    void cellUnitDrawn(CellRef c, const FieldCell& d) override {
        add("unit " + Cell(c) + " " + std::to_string(d.unitId) + " " + std::to_string(d.strength));
    }
    void cellTileRestored(CellRef c) override { add("tile " + Cell(c)); }
    void cellFrameDrawn(CellRef c, std::uint8_t colour) override {
        add("frame " + Cell(c) + " " + std::to_string(colour));
    }
    void cardMoved(const CardMove& m) override {
        add("move " + std::to_string(m.card.unitId) + " " + std::to_string(m.fromX) + "," + std::to_string(m.fromY) +
            "->" + std::to_string(m.toX) + "," + std::to_string(m.toY) + "/" + std::to_string(m.step));
    }
    void approachRestored(CellRef home, const FieldCell&) override { add("back " + Cell(home)); }
    void hitFrames(CellRef c, const FieldCell&, std::uint8_t set, std::uint16_t ms) override {
        add("hit " + Cell(c) + " " + std::to_string(set) + " " + std::to_string(ms));
    }
    void strikeFrames(std::uint8_t box, std::uint8_t set) override {
        add("strike " + std::to_string(box) + " " + std::to_string(set));
    }
    void captureFrames(CellRef a, CellRef b, const FieldCell&) override { add("capture " + Cell(a) + "->" + Cell(b)); }
    void sideBoxesDrawn() override { add("boxes"); }
    void targetStrengthDrawn(std::uint8_t side, std::uint8_t v) override {
        add("target " + std::to_string(side) + " " + std::to_string(v));
    }
    void turnCaptionChanged(std::uint8_t t) override { add("turn " + std::to_string(t)); }
    void clockRedrawn() override { add("clock"); }
    void pendingMessagesRun() override {
        add("pump");
        // The player clicks FIGHT again while the turn is still being played.
        if (session != nullptr && pressesDuringTurn > 0) {
            --pressesDuringTurn;
            session->fight();
        }
    }
    void screenClosing() override { add("close"); }

    int showMessage(int code) override {
        add("msg " + std::to_string(code));
        return 0;
    }
    void showTextBox(const std::string& text) override { add("text " + text); }
    void playEffect(int code) override {
        if (sounds) add("sound " + std::to_string(code));
    }

    int count(const std::string& prefix) const {
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const std::string& e) {
            return e.compare(0, prefix.size(), prefix) == 0;
        }));
    }

private:
    void add(std::string e) { events.push_back(std::move(e)); }
};

class TurnsTest : public ::testing::Test {
protected:
    void SetUp() override {
        setTimeSource(&fake);
        DATA_InitStatusWords();
        MAP_InitGameData();
        setUiHost(&rec);
        GameState.ceoName = "Ana Tester";
        FF_POPUNI_NOVI_MoPR(1, OwnedModeCharacter, 0);
        GameState.currentCountry = London;
        model = FindItem(2, 2);
        designer = FindItem(4, 1);
        secretary = MakeSecretary();
        ASSERT_NE(model, 0);
        ASSERT_NE(designer, 0);
        ASSERT_NE(secretary, 0);
    }
    void TearDown() override {
        setUiHost(nullptr);
        setTimeSource(nullptr);
    }

    // A combat without an enemy force (the fixture puts units by hand).
    void Start(std::uint16_t code, std::uint8_t kind, std::uint8_t defends, int target1, int target2) {
        CombatRecord = CombatRecordTemplate();
        CombatRecord.combatCode = code;
        CombatRecord.combatKind = kind;
        CombatRecord.country = London;
        CombatRecord.playerDefends = defends;
        CombatRecord.playerTargetKind = 1;
        CombatRecord.stake = 10;
        CombatRecord.side[1].targetId = MoPR[0].IDX;
        CombatRecord.side[1].targetStrength = static_cast<std::uint8_t>(target1);
        CombatRecord.side[2].targetId = designer;
        CombatRecord.side[2].targetStrength = static_cast<std::uint8_t>(target2);
        rec.session = &session;
        session.begin();
        session.finishDeploy();
        rec.events.clear();
    }

    std::uint16_t PutPlayer(CellRef c, std::uint16_t item, int strength) {
        const std::uint8_t owned = FF_POPUNI_NOVI_MoPR(item, OwnedModeUnit, 0);
        EXPECT_NE(owned, 0);
        FieldCell& f = session.field().at(c);
        f.unitId = item;
        f.strength = static_cast<std::uint8_t>(strength);
        f.owner = SidePlayer;
        f.ownedIndex = owned;
        f.colour = SidePlayer;
        return owned;
    }
    void PutEnemy(CellRef c, std::uint16_t item, int strength) {
        FieldCell& f = session.field().at(c);
        f.unitId = item;
        f.strength = static_cast<std::uint8_t>(strength);
        f.owner = SideEnemy;
        f.ownedIndex = EnemyOwnedBase;
        f.colour = SideEnemy;
    }

    FakeTimeSource fake{9000};
    Recorder rec;
    CombatSession session{&rec};
    std::uint16_t model = 0, designer = 0, secretary = 0;
};

// Defending without a group: the player's first strike sends the enemy away
// although its box still stands. The whole press, event by event.
TEST_F(TurnsTest, DefendedAttackWithoutGroupEndsAtFirstStrike) {
    Start(42, 4, 1, 7, 5);
    const std::uint16_t owned = PutPlayer({2, 2, 1}, designer, 5);
    const std::uint16_t experience = MoPR[owned].experience;
    PutEnemy({2, 0, 3}, designer, 5);
    const std::string d = std::to_string(designer);
    session.fight();
    const std::vector<std::string> expected = {
        // the computer side sets its unit against the threatened row 1
        "move " + d + " 446,281->446,31/25",
        // the enemy moves first: a free cell ahead
        "unit 1.0.1 " + d + " 5", "frame 2.0.1 2", "frame 1.0.1 2",
        // the player's unit on the enemy's last column strikes
        "move " + d + " 668,31->667,160/25", "strike 2 3", "boxes", "target 2 4", "move " + d + " 667,160->668,31/25",
        "clock", "turn 2", "pump",
        // the enemy retreats off the field
        "move " + d + " 278,31->800,31/40", "msg 105", "close"};
    EXPECT_EQ(rec.events, expected);
    EXPECT_EQ(CombatRecord.result, 220);
    EXPECT_EQ(CombatRecord.side[2].targetStrength, 4);
    EXPECT_EQ(MoPR[owned].experience, experience + 1);
    EXPECT_EQ(GameState.hour, 1);
    EXPECT_TRUE(session.finished());
}

// With a group the same strike only counts its point; the combat goes on.
TEST_F(TurnsTest, DefendedGroupCombatGoesOnAfterStrike) {
    CompetitorGroups[3].leader = designer;
    CompetitorGroups[3].kind = 4;
    CompetitorGroups[3].holdsGround = 1;
    Start(241, 4, 1, 7, 5);
    CombatRecord.groupIndex = 3;
    PutPlayer({2, 2, 1}, designer, 5);
    PutEnemy({2, 2, 3}, designer, 5);
    session.fight();
    EXPECT_EQ(CombatRecord.result, 0);
    EXPECT_FALSE(session.finished());
    EXPECT_EQ(CombatRecord.side[2].targetStrength, 4);
}

// A strike takes exactly one point, every turn, from the unit that stands on
// the enemy's column 2; the fourth strike wins.
TEST_F(TurnsTest, UnitOnEnemysLastColumnStrikesEveryTurn) {
    Start(21, 2, 0, 9, 4);
    PutPlayer({2, 2, 1}, model, 250);
    PutEnemy({2, 2, 3}, model, 1);
    for (int press = 1; press <= 4; ++press) {
        rec.events.clear();
        session.fight();
        EXPECT_EQ(rec.count("strike 2"), 1) << press;
        EXPECT_EQ(CombatRecord.side[2].targetStrength, 4 - press) << press;
    }
    EXPECT_EQ(CombatRecord.result, 210);
    EXPECT_TRUE(session.finished());
    EXPECT_EQ(rec.count("msg 21"), 1);  // the fashion show's brand points
    EXPECT_EQ(session.field().at(2, 2, 1).unitId, model);
}

// Side 1 already at 0 when the player's strike takes side 2 to 0: the
// later test wins, the player has won.
TEST_F(TurnsTest, WinOverLossWhenBothBoxesFall) {
    Start(21, 2, 0, 0, 1);
    PutPlayer({2, 2, 2}, model, 5);
    PutEnemy({2, 2, 3}, model, 5);
    session.fight();
    EXPECT_EQ(CombatRecord.result, 210);
    EXPECT_EQ(rec.count("msg 21"), 1);
    EXPECT_EQ(rec.count("msg 201"), 0);
}

// A strike never takes a box below 0.
TEST_F(TurnsTest, StrikeOnEmptyBoxStaysAtZero) {
    Start(21, 2, 0, 5, 0);
    PutPlayer({2, 2, 1}, model, 5);
    COMB_StrikeTarget(session, {2, 2, 1});
    EXPECT_EQ(CombatRecord.side[2].targetStrength, 0);
    EXPECT_EQ(CombatRecord.result, 210);
}

// With no unit deployed one press plays turn after turn until the enemy's
// strikes decide the combat.
TEST_F(TurnsTest, NoDeployedUnitPlaysTurnsOn) {
    Start(21, 2, 0, 5, 9);
    PutEnemy({2, 0, 1}, model, 5);
    PutEnemy({2, 0, 2}, model, 5);
    PutEnemy({2, 0, 3}, model, 5);
    session.fight();
    EXPECT_TRUE(session.finished());
    EXPECT_EQ(CombatRecord.result, 200);
    EXPECT_EQ(CombatRecord.side[1].targetStrength, 0);
    // three steps to the player's last column, then strikes on turns 4 and 5
    EXPECT_EQ(rec.count("strike 1"), 5);
    EXPECT_EQ(CombatRecord.turn, 6);
    EXPECT_EQ(rec.count("msg 201"), 1);
    EXPECT_EQ(GameState.gameResult, ResultLost);
}

// A defender beaten back with an occupied cell behind it is out of the
// fight: logged, its owned record deleted, its cell taken by the attacker.
TEST_F(TurnsTest, PushBackIntoOccupiedCellNeutralises) {
    Start(21, 2, 1, 9, 9);
    const std::uint16_t front = PutPlayer({1, 0, 2}, model, 3);
    const std::uint16_t rear = PutPlayer({1, 1, 2}, model, 3);
    PutEnemy({2, 0, 2}, model, 250);
    session.fight();
    // Deleted and left alone: nothing wrote into the free record afterwards.
    EXPECT_EQ(MoPR[front].IDX, 0);
    EXPECT_EQ(MoPR[front].experience, 0);
    EXPECT_EQ(MoPR[front].level, 0);
    EXPECT_EQ(MoPR[rear].IDX, model);
    const FieldCell& taken = session.field().at(1, 0, 2);
    EXPECT_EQ(taken.owner, SideEnemy);
    EXPECT_EQ(taken.strength, 250);
    EXPECT_EQ(session.field().at(1, 1, 2).ownedIndex, rear);
    EXPECT_FALSE(session.field().at(2, 0, 2).hasUnit());
    const auto tile = std::find(rec.events.begin(), rec.events.end(), "tile 1.0.2");
    const auto in = std::find(rec.events.begin(), rec.events.end(),
                              "move " + std::to_string(model) + " 378,156->304,156/25");
    EXPECT_NE(tile, rec.events.end());
    EXPECT_NE(in, rec.events.end());
    EXPECT_LT(tile, in);
    // No cell still names the deleted record.
    for (int h = 1; h <= 2; ++h)
        for (int c = 0; c <= 2; ++c)
            for (int r = 1; r <= 3; ++r)
                if (session.field().at(h, c, r).owner == SidePlayer) {
                    EXPECT_NE(session.field().at(h, c, r).ownedIndex, front);
                }
}

// With room behind it the beaten defender falls back one cell with 1 point
// and keeps that loss in its owned record.
TEST_F(TurnsTest, PushBackWithRoomBehind) {
    Start(21, 2, 1, 9, 9);
    const std::uint16_t front = PutPlayer({1, 0, 2}, model, 3);
    PutEnemy({2, 0, 2}, model, 250);
    session.fight();
    EXPECT_EQ(MoPR[front].IDX, model);
    EXPECT_EQ(session.field().at(1, 1, 2).ownedIndex, front);
    EXPECT_EQ(session.field().at(1, 1, 2).strength, 1);
    EXPECT_EQ(MoPR[front].strength[2], 1);
    EXPECT_EQ(session.field().at(1, 0, 2).owner, SideEnemy);
    const std::string m = std::to_string(model);
    const auto back = std::find(rec.events.begin(), rec.events.end(), "move " + m + " 304,156->193,156/25");
    const auto in = std::find(rec.events.begin(), rec.events.end(), "move " + m + " 378,156->304,156/25");
    EXPECT_NE(back, rec.events.end());
    EXPECT_LT(back, in);
}

// A secretary only ever tries to win the unit over: it never hits. Once
// it has, the won unit is the player's and marches on.
TEST_F(TurnsTest, SecretaryNeverDamages) {
    Start(21, 2, 0, 200, 200);
    PutPlayer({1, 0, 1}, secretary, 250);
    PutEnemy({2, 0, 1}, model, 1);
    int presses = 0;
    while (!session.finished() && rec.count("frame 2.0.1 1") == 0 && presses < 10) {
        session.fight();
        ++presses;
        if (rec.count("frame 2.0.1 1") == 0) {
            EXPECT_EQ(session.field().at(2, 0, 1).strength, 1);
        }
    }
    EXPECT_EQ(rec.count("hit 2.0.1"), 0);
    EXPECT_EQ(rec.count("capture 1.0.1->2.0.1"), presses);
    ASSERT_GE(rec.count("frame 2.0.1 1"), 1);  // won over at the last attempt
    int won = 0;
    for (int i = 1; i <= MaxOwnedObjects; ++i)
        if (MoPR[i].captured == 1) won = i;
    ASSERT_NE(won, 0);
    EXPECT_EQ(MoPR[won].IDX, model);
    EXPECT_EQ(MoPR[won].strength[2], 1);
    EXPECT_EQ(MoPR[won].country, 0);
    // The enemy has no unit left, so the turns ran on to the last one.
    EXPECT_TRUE(session.finished());
    EXPECT_EQ(CombatRecord.turn, 11);
}

// With every owned record taken a capture fails; the character's record 0
// is never written.
TEST_F(TurnsTest, CaptureWithFullRecordsFails) {
    Start(21, 2, 0, 9, 9);
    PutEnemy({2, 0, 1}, model, 4);
    for (int i = 1; i <= MaxOwnedObjects; ++i)
        if (MoPR[i].IDX == 0) FF_POPUNI_NOVI_MoPR(secretary, OwnedModeUnit, London);
    const OwnedObject character = MoPR[0];
    EXPECT_FALSE(COMB_CaptureUnit(session, SidePlayer, {2, 0, 1}));
    const FieldCell& e = session.field().at(2, 0, 1);
    EXPECT_EQ(e.owner, SideEnemy);
    EXPECT_EQ(e.colour, SideEnemy);
    EXPECT_EQ(e.ownedIndex, EnemyOwnedBase);
    EXPECT_EQ(MoPR[0].IDX, character.IDX);
    EXPECT_EQ(MoPR[0].captured, 0);
    EXPECT_EQ(MoPR[0].strength[2], character.strength[2]);
}

// The enemy's capture of a player's unit deletes its owned record.
TEST_F(TurnsTest, EnemyCaptureDeletesOwnedRecord) {
    Start(21, 2, 0, 9, 9);
    const std::uint16_t owned = PutPlayer({1, 0, 1}, model, 4);
    EXPECT_TRUE(COMB_CaptureUnit(session, SideEnemy, {1, 0, 1}));
    EXPECT_EQ(MoPR[owned].IDX, 0);
    const FieldCell& c = session.field().at(1, 0, 1);
    EXPECT_EQ(c.owner, SideEnemy);
    EXPECT_EQ(c.colour, SideEnemy);
    EXPECT_EQ(c.ownedIndex, 0);
}

// Ten turns without a decision: message 115, the character keeps what is
// left of its strength, and the screen closes without an outcome.
TEST_F(TurnsTest, TimeOutWithoutOutcome) {
    Start(21, 2, 0, 200, 200);
    PutPlayer({1, 0, 1}, model, 250);
    PutEnemy({2, 0, 1}, model, 250);
    int presses = 0;
    while (!session.finished() && presses < 20) {
        session.fight();
        ++presses;
    }
    EXPECT_EQ(presses, 10);
    EXPECT_EQ(CombatRecord.turn, 11);
    EXPECT_EQ(CombatRecord.result, 0);
    EXPECT_EQ(rec.count("msg 115"), 1);
    EXPECT_EQ(rec.count("msg 110"), 0);
    EXPECT_EQ(rec.count("msg 2"), 0);  // no outcome message
    EXPECT_EQ(rec.count("close"), 1);
    EXPECT_EQ(MoPR[0].strength[2], CombatRecord.side[1].targetStrength);
    EXPECT_EQ(GameState.hour, 20);  // ten turns of two hours
}

// A group that does not hold ground leaves after the last turn.
TEST_F(TurnsTest, TimeOutSendsGroupOn) {
    for (std::uint8_t holds : {0, 1}) {
        CompetitorGroups[2] = CompetitorGroup{};
        CompetitorGroups[2].leader = designer;
        CompetitorGroups[2].kind = 4;
        CompetitorGroups[2].location = London;
        CompetitorGroups[2].holdsGround = holds;
        rec.events.clear();
        Start(241, 4, holds, 200, 200);
        CombatRecord.groupIndex = 2;
        session.fight();  // no units at all: the turns run on to the end
        EXPECT_TRUE(session.finished());
        EXPECT_EQ(rec.count("msg 115"), 1);
        EXPECT_EQ(rec.count("msg 110"), holds == 0 ? 1 : 0);
        if (holds == 1) {
            EXPECT_EQ(CompetitorGroups[2].location, London);
        }
        session.close();
    }
}

// Out of turns with the player's target at 0 is a defeat.
TEST_F(TurnsTest, TimeOutWithTargetAtZeroIsDefeat) {
    Start(21, 2, 0, 0, 200);
    session.fight();
    EXPECT_EQ(CombatRecord.result, 200);
    EXPECT_EQ(rec.count("msg 115"), 1);
    EXPECT_EQ(rec.count("msg 201"), 1);
    EXPECT_EQ(GameState.gameResult, ResultLost);
}

// A FIGHT press while the turn is still being played does nothing; the
// outcome is applied once.
TEST_F(TurnsTest, FightReentryIsIgnored) {
    Start(42, 4, 1, 7, 5);
    PutPlayer({2, 2, 1}, designer, 5);
    PutEnemy({2, 0, 3}, designer, 5);
    rec.pressesDuringTurn = 3;
    session.fight();
    EXPECT_EQ(rec.pressesDuringTurn, 2);  // the inner press came and was ignored
    EXPECT_EQ(rec.count("turn"), 1);
    EXPECT_EQ(rec.count("msg 105"), 1);
    EXPECT_EQ(rec.count("close"), 1);
    session.fight();  // after the end
    EXPECT_EQ(rec.count("msg 105"), 1);
}

// Rearranging between turns: an empty cell gives nothing to drag, enemy
// cells refuse, a green cell takes the unit, a second unit swaps.
TEST_F(TurnsTest, DragBetweenTurns) {
    Start(21, 2, 0, 9, 9);
    const std::uint16_t a = PutPlayer({1, 2, 1}, model, 5);
    const std::uint16_t b = PutPlayer({1, 1, 3}, model, 6);
    PutEnemy({2, 0, 1}, model, 5);

    const CombatFieldT before = session.field();
    EXPECT_FALSE(session.dragUnit({1, 0, 2}, {1, 2, 1}));
    EXPECT_FALSE(session.dragUnit({1, 0, 2}, {1, 1, 1}));
    EXPECT_TRUE(rec.events.empty());
    EXPECT_EQ(session.field().at(1, 2, 1).ownedIndex, a);
    EXPECT_EQ(session.field().at(1, 1, 1).unitId, before.at(1, 1, 1).unitId);

    EXPECT_FALSE(session.dragUnit({2, 0, 1}, {1, 0, 1}));
    EXPECT_FALSE(session.dragUnit({1, 2, 1}, {2, 1, 1}));
    EXPECT_EQ(rec.events, (std::vector<std::string>{"text You can`t move enemy.",
                                                    "text You can only move Employees on green fields"}));

    rec.events.clear();
    EXPECT_TRUE(session.dragUnit({1, 2, 1}, {1, 0, 1}));
    EXPECT_EQ(session.field().at(1, 0, 1).ownedIndex, a);
    EXPECT_FALSE(session.field().at(1, 2, 1).hasUnit());
    EXPECT_EQ(session.field().at(1, 2, 1).colour, SidePlayer);

    rec.events.clear();
    EXPECT_TRUE(session.dragUnit({1, 0, 1}, {1, 1, 3}));
    EXPECT_EQ(session.field().at(1, 0, 1).ownedIndex, b);
    EXPECT_EQ(session.field().at(1, 1, 3).ownedIndex, a);
    EXPECT_EQ(rec.count("move"), 4);
}

TEST_F(TurnsTest, FrontUnitAndNextCell) {
    Start(21, 2, 0, 9, 9);
    PutPlayer({1, 2, 1}, model, 5);
    PutPlayer({1, 0, 1}, model, 5);
    PutPlayer({2, 1, 2}, model, 5);
    PutPlayer({1, 0, 2}, model, 5);
    PutEnemy({1, 2, 3}, model, 5);
    CellRef c;
    ASSERT_TRUE(COMB_FrontUnit(session.field(), SidePlayer, 1, c));
    EXPECT_EQ(Cell(c), "1.0.1");
    ASSERT_TRUE(COMB_FrontUnit(session.field(), SidePlayer, 2, c));
    EXPECT_EQ(Cell(c), "2.1.2");  // the deepest in the enemy's half first
    EXPECT_FALSE(COMB_FrontUnit(session.field(), SidePlayer, 3, c));
    ASSERT_TRUE(COMB_FrontUnit(session.field(), SideEnemy, 3, c));
    EXPECT_EQ(Cell(c), "1.2.3");

    struct Step {
        CellRef from;
        std::uint8_t side;
        const char* next;
    } steps[] = {{{1, 2, 1}, 1, "1.1.1"}, {{1, 0, 1}, 1, "2.0.1"}, {{2, 1, 2}, 1, "2.2.2"}, {{2, 2, 2}, 1, "2.3.2"},
                 {{2, 2, 3}, 2, "2.1.3"}, {{2, 0, 3}, 2, "1.0.3"}, {{1, 2, 3}, 2, "1.3.3"}};
    for (const Step& s : steps) {
        bool occupied = true;
        const CellRef n = COMB_NextCell(session.field(), s.from, s.side, occupied);
        EXPECT_EQ(Cell(n), s.next) << Cell(s.from);
        if (n.isTarget()) {
            EXPECT_FALSE(occupied);
        }
    }
    bool occupied = false;
    COMB_NextCell(session.field(), {1, 1, 1}, 1, occupied);
    EXPECT_TRUE(occupied);  // 1.0.1 holds a unit
}

TEST_F(TurnsTest, TurnHoursByCode) {
    for (std::uint16_t code : {21, 22, 41}) EXPECT_EQ(COMB_TurnHours(code), 2) << code;
    for (std::uint16_t code : {42, 51, 121, 241, 251, 341, 352, 353}) EXPECT_EQ(COMB_TurnHours(code), 1) << code;
}

}  // namespace
