/*
 * Checks the arithmetic of a single attack: unit value, damage, the fate of the defender,
 * experience gained and the chance of capture. Where a result depends on chance, the test works
 * out the same roll first by seeding the generator as the tested function will, then demands the
 * exact answer. Attacks are played on a small field whose cells are filled by hand;
 * C2_ResolveAttack reports a result and a damage, and both are then passed to C2_ExperienceGain
 * for attacker and defender. Owned records and the achievement log are checked too, since a
 * destroyed or trained unit changes them.
 */
#include "combat/resolution.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/ai_picks.h"
#include "world/ff_core.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/startup.h"
#include "world/timesource.h"
#include "world/world_tables.h"

#include "tests/combat/combat_world.h"

namespace {

class ResolutionTest : public ::testing::Test {
protected:
    void SetUp() override {
        setTimeSource(&fake);
        DATA_InitStatusWords();
        MAP_InitGameData();
        // Day, hour and minute are part of the random seeds, so the formulas in the tests read
        // them from GameState. With these values a weak attack mixes in 77 + 91 = 168 plus 17
        // times the difference.
        GameState.day = 7;
        GameState.hour = 13;
        GameState.minute = 20;
        COMB_BuildField(field);
        model = FindItem(2, 2);
        designer = FindItem(4, 1);
        ASSERT_NE(model, 0);
        ASSERT_NE(designer, 0);
    }
    void TearDown() override { setTimeSource(nullptr); }

    // The next draw of FF_RandomRange(1, 100) after seeding with the next
    // tick count plus `mix`.
    std::int32_t NextRoll(std::int32_t mix) {
        // Counts on the next read of the tick count being one higher, which is the read the tested
        // function makes. Call this directly before that function; another tick read in between
        // would shift the seed and spoil the prediction.
        const std::uint32_t t = FF_TickCount() + 1;
        FF_RandomSeed(static_cast<std::int32_t>(t + mix));
        return FF_RandomRange(1, 100);
    }

    // Keeps the level in step with the experience, one level per 10 points, so 58 gives level 5.
    // Strength is cut to a byte, so stay at 255 or below. An owned index of 0 means that no owned
    // record stands behind the unit.
    FieldCell& Put(CellRef c, std::uint16_t unit, int strength, int experience, std::uint8_t owner,
                   std::uint16_t owned = 0) {
        FieldCell& f = field.at(c);
        f.unitId = unit;
        f.strength = static_cast<std::uint8_t>(strength);
        f.experience = static_cast<std::uint16_t>(experience);
        f.level = static_cast<std::uint8_t>(experience / 10);
        f.owner = owner;
        f.ownedIndex = owned;
        return f;
    }

    FakeTimeSource fake{4242};
    CombatFieldT field;
    CombatView view;
    std::uint16_t model = 0;
    std::uint16_t designer = 0;
};

TEST_F(ResolutionTest, UnitValueTruncates) {
    EXPECT_EQ(C2_UnitValue(10, 0), 100);
    // Value is strength times 10 plus strength times experience div 10. Here 91 / 10 is cut to 9,
    // which with 70 makes 79.
    EXPECT_EQ(C2_UnitValue(7, 13), 7 * 13 / 10 + 70);  // 79
    EXPECT_EQ(C2_UnitValue(0, 90), 0);
}

// A weaker attacker takes a point off with the chance of its band; below
// -900 it never does. Attacker (1, 0) has value 10, defender (1, x) 10 + x/10.
TEST_F(ResolutionTest, WeakAttackerHitsByBand) {
    // Rows sit on both edges of each band. The defender's experience is -10 times the difference:
    // for -9 it is 90, giving the defender 10 + 9 = 19 against the attacker's 10.
    struct Case {
        std::int32_t diff;
        std::int32_t threshold;
    } cases[] = {{0, 55},   {-9, 55},  {-10, 45}, {-19, 45}, {-20, 35}, {-29, 35},
                 {-30, 25}, {-39, 25}, {-40, 10}, {-900, 10}};
    for (const Case& c : cases) {
        int hits = 0;
        for (int trial = 0; trial < 60; ++trial) {
            // The mix must match the seed used inside C2_ComputeDamage term by term, with the
            // difference taken as a positive number.
            const std::int32_t r =
                NextRoll(11 * GameState.day + 7 * GameState.hour + 17 * (c.diff < 0 ? -c.diff : c.diff));
            const std::int32_t change = C2_ComputeDamage(1, 0, 0, 1, 0, -10 * c.diff, 0, 0, 0);
            EXPECT_EQ(change, r <= c.threshold ? -1 : 0) << "diff " << c.diff << " r " << r;
            hits += change == -1;
        }
        // Makes sure that at least one roll fell inside the band; otherwise 60 misses would
        // satisfy the loop without testing a hit.
        EXPECT_GT(hits, 0) << "diff " << c.diff;
    }
    // Experience 9010 gives a defender of 911 and a difference of -901, one step past the last
    // band.
    for (int trial = 0; trial < 20; ++trial) EXPECT_EQ(C2_ComputeDamage(1, 0, 0, 1, 0, 9010, 0, 0, 0), 0);
}

// A stronger attacker: its band, a second point with the chance by q = diff
// div 10, and one point held back when it is 1.5 to 3 times as strong.
TEST_F(ResolutionTest, StrongAttackerBandsSecondRollAndRatio) {
    // The expected change is band plus second roll plus ratio. For the first row, values 100 and
    // 50 give band -4, the roll may add -1, and the 200 % ratio gives one point back, so the
    // result is -3 or -4. A chance of 0 marks rows where the second roll cannot cost a point.
    struct Case {
        int aS, aX, dS, dX;
        std::int32_t band, chance, ratio;
    } cases[] = {
        {10, 0, 5, 0, -4, 20, +1},     // diff 50, 200 %: loses 3 or 4
        {10, 5, 10, 0, -1, 0, 0},      // diff 5: q 0, no second roll
        {11, 0, 10, 0, -1, 20, 0},     // diff 10
        {10, 15, 10, 0, -2, 20, 0},    // diff 15
        {10, 25, 10, 0, -3, 33, 0},    // diff 25, q 2
        {10, 40, 10, 0, -4, 33, 0},    // diff 40, q 4
        {10, 60, 10, 0, -5, 33, +1},   // diff 60, 160 %
        {10, 90, 10, 0, -5, 20, +1},   // diff 90, q 9
        {10, 210, 10, 0, -5, 20, 0},   // diff 210: q 21, 310 %
        {1, 0, 0, 0, -1, 20, 0},       // a defender of value 0: no ratio test
        {250, 0, 3, 0, -5, 0, 0},      // diff 2470: q above 200, no roll
    };
    for (const Case& c : cases) {
        const std::int32_t diff = C2_UnitValue(c.aS, c.aX) - C2_UnitValue(c.dS, c.dX);
        for (int trial = 0; trial < 40; ++trial) {
            // A stronger attacker uses other factors in the seed than a weaker one, so the two
            // formulas cannot be swapped.
            const std::int32_t r = NextRoll(7 * GameState.day + 12 * GameState.hour + 13 * diff);
            const std::int32_t extra = c.chance > 0 && r <= c.chance ? -1 : 0;
            EXPECT_EQ(C2_ComputeDamage(c.aS, 0, c.aX, c.dS, 0, c.dX, 0, 0, 0), c.band + extra + c.ratio)
                << "diff " << diff << " r " << r;
        }
    }
}

TEST_F(ResolutionTest, StrikeRuleIsAlwaysOnePoint) {
    // Neither the attacker's strength, 0 included, nor the other figures change the result while
    // the last argument is 2.
    for (int s : {0, 1, 5, 40, 250}) EXPECT_EQ(C2_ComputeDamage(s, 3, 99, 2, 1, 0, 10, 1, 2), -1) << s;
    // Only kind 2 is the strike: another kind is an ordinary hit.
    EXPECT_EQ(C2_ComputeDamage(250, 0, 0, 3, 0, 0, 10, 1, 7), -5);
}

// Attacker (250, 0) always takes exactly 5 points, (10, 5) against (10, 0)
// exactly 1, and (1, 0) against (100, 0) nothing: a table of positions.
TEST_F(ResolutionTest, ResultByStrengthColumnAndRoomBehind) {
    // Result 0 is destroyed, 1 is sent back and 2 is stays. A unit of 3 that loses 5 survives with
    // 1 in columns 0 and 1, even without room behind, but is destroyed in column 2; a unit of 1 is
    // destroyed even in column 0. The damage reported is the full 5 although the strength only
    // falls from 3 to 1.
    struct Case {
        const char* name;
        int aS, aX;
        int dS;
        std::uint8_t column;
        bool behindFree;
        std::uint8_t result;
        std::uint8_t damage;
        int strengthAfter;
        int attackerGain, defenderGain;
    } cases[] = {
        {"3 in column 0 loses 5: back with 1", 250, 0, 3, 0, true, 1, 5, 1, 2, 2},
        {"3 in column 1 loses 5: back with 1", 250, 0, 3, 1, false, 1, 5, 1, 2, 2},
        {"3 in column 2 loses 5: destroyed", 250, 0, 3, 2, true, 0, 5, 0, 3, 0},
        {"1 in column 0 loses 5: destroyed", 250, 0, 1, 0, true, 0, 5, 0, 3, 0},
        {"10 loses 5 with room: pushed", 250, 0, 10, 1, true, 1, 5, 5, 2, 2},
        {"10 loses 5 without room: stays", 250, 0, 10, 1, false, 2, 5, 5, 2, 2},
        {"10 loses 1: stays", 10, 5, 10, 0, true, 2, 1, 9, 1, 1},
        {"no damage", 1, 0, 100, 0, true, 2, 0, 100, 0, 0},
    };
    for (const Case& c : cases) {
        COMB_BuildField(field);
        const CellRef a{1, 0, 2};
        const CellRef d{2, c.column, 2};
        // Both units are the enemy's and have no owned record, so the experience they gain can be
        // read straight from their cells.
        Put(a, model, c.aS, c.aX, SideEnemy);
        Put(d, model, c.dS, 0, SideEnemy);
        // 9 is none of the results, so a call that failed to set one would be noticed.
        std::uint8_t result = 9;
        std::uint8_t damage = 0;
        C2_ResolveAttack(field, view, a, d, c.behindFree, result, damage);
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(damage, c.damage) << c.name;
        // The defender is still looked up in its old cell when the result is 1: the attack only
        // reports that it goes back and does not move it.
        EXPECT_EQ(field.at(d).strength, c.strengthAfter) << c.name;
        if (result == 0) {
            EXPECT_FALSE(field.at(d).hasUnit()) << c.name;
            EXPECT_EQ(field.at(d).owner, OwnerNobody) << c.name;
        }
        C2_ExperienceGain(field, a, result, damage);
        C2_ExperienceGain(field, d, result, damage);
        EXPECT_EQ(field.at(a).experience, c.aX + c.attackerGain) << c.name;
        // A destroyed defender has left its cell, so there is no unit whose experience could be
        // compared.
        if (result != 0) {
            EXPECT_EQ(field.at(d).experience, c.defenderGain) << c.name;
        }
    }
}

// A destroyed player's unit is logged nowhere (no achievement for the
// enemy) and loses its owned record; an enemy unit destroyed by the player
// is logged as neutralised.
TEST_F(ResolutionTest, DestroyedUnitsLeaveTheWorld) {
    const std::uint8_t owned = FF_POPUNI_NOVI_MoPR(model, OwnedModeUnit, 6);
    ASSERT_NE(owned, 0);
    Put({1, 2, 1}, model, 2, 0, SidePlayer, owned);
    // Strength 250 against 2 in column 2 leaves no way out: the loss is 5 and there is no retreat
    // from that column.
    Put({2, 0, 1}, designer, 250, 0, SideEnemy);
    std::uint8_t result = 9, damage = 0;
    C2_ResolveAttack(field, view, {2, 0, 1}, {1, 2, 1}, true, result, damage);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(MoPR[owned].IDX, 0);
    EXPECT_EQ(field.at(1, 2, 1).ownedIndex, 0);

    const std::uint16_t logged = AchievementLog[0].value;
    Put({1, 0, 3}, model, 250, 0, SidePlayer, 0);
    Put({2, 2, 3}, designer, 3, 0, SideEnemy, 240);
    C2_ResolveAttack(field, view, {1, 0, 3}, {2, 2, 3}, true, result, damage);
    EXPECT_EQ(result, 0);
    ASSERT_EQ(AchievementLog[0].value, logged + 1);
    EXPECT_EQ(AchievementLog[logged + 1].kind, 1);
    // The entry names the destroyed unit by its catalogue number, not by its place in the field or
    // its owned index.
    EXPECT_EQ(AchievementLog[logged + 1].value, designer);
}

// The player's unit learns in its owned record; the cell follows the record.
TEST_F(ResolutionTest, ExperienceOfPlayersUnitGoesToItsRecord) {
    const std::uint8_t owned = FF_POPUNI_NOVI_MoPR(model, OwnedModeUnit, 6);
    ASSERT_NE(owned, 0);
    MoPR[owned].experience = 58;
    Put({1, 0, 1}, model, 5, 58, SidePlayer, owned);
    // Result 2 with damage 3 is worth 2 points: 58 becomes 60, which also lifts the level from 5
    // to 6.
    C2_ExperienceGain(field, {1, 0, 1}, 2, 3);
    EXPECT_EQ(MoPR[owned].experience, 60);
    EXPECT_EQ(MoPR[owned].level, 6);
    EXPECT_EQ(field.at(1, 0, 1).experience, 60);
    EXPECT_EQ(field.at(1, 0, 1).level, 6);

    // For an enemy unit the cell itself learns, even with an owned index set. Result 0 is worth 3
    // points, so 119 becomes 122 and level 12.
    Put({2, 0, 1}, model, 5, 119, SideEnemy, 251);
    C2_ExperienceGain(field, {2, 0, 1}, 0, 0);
    EXPECT_EQ(field.at(2, 0, 1).experience, 122);
    EXPECT_EQ(field.at(2, 0, 1).level, 12);
}

TEST_F(ResolutionTest, CaptureChanceByDifference) {
    // Rows come in pairs around each limit, for example -50 gives 8 and -49 gives 11. Beyond -50
    // and above 50 the chance stays at 8 and 43.
    struct Case {
        std::int32_t diff, percent;
    } cases[] = {{-500, 8}, {-50, 8},  {-49, 11}, {-40, 11}, {-39, 14}, {-30, 14}, {-29, 16}, {-20, 16},
                 {-19, 18}, {-10, 18}, {-9, 20},  {-5, 20},  {-4, 23},  {0, 23},   {5, 23},   {6, 26},
                 {10, 26},  {11, 29},  {20, 29},  {21, 32},  {30, 32},  {31, 35},  {40, 35},  {41, 39},
                 {50, 39},  {51, 43},  {900, 43}};
    for (const Case& c : cases) EXPECT_EQ(C2_CaptureChancePercent(c.diff), c.percent) << c.diff;

    // At diff 0 a capture succeeds exactly when r < 23.
    int successes = 0;
    for (int trial = 0; trial < 200; ++trial) {
        // The comparison is strict here, unlike the one for damage: with 23 percent the rolls 1 to
        // 22 succeed and 23 itself fails.
        const std::int32_t r = NextRoll(GameState.day + GameState.hour + 7 * GameState.minute);
        const std::uint8_t got = C2_CaptureChance(5, 0, 300, 5, 0, 300, model);  // full experience counts
        EXPECT_EQ(got, r < 23 ? 1 : 0) << r;
        successes += got;
    }
    EXPECT_GT(successes, 0);
}

TEST_F(ResolutionTest, JetIsNeverCaptured) {
    const std::uint16_t jet = FindItem(3, 2);
    ASSERT_NE(jet, 0);
    // The difference is 2500 - 10 = 2490, which would give any other unit the highest chance of
    // 43, so a hundred failures in a row show that the jet is excluded.
    for (int trial = 0; trial < 100; ++trial) EXPECT_EQ(C2_CaptureChance(250, 0, 0, 1, 0, 0, jet), 0);
}

TEST_F(ResolutionTest, FrameSetsAndEditorTiming) {
    EXPECT_EQ(C2_FrameSet(5), 1);
    EXPECT_EQ(C2_FrameSet(2), 2);
    EXPECT_EQ(C2_FrameSet(4), 3);
    EXPECT_EQ(C2_FrameSet(1), 0);

    // Records the frame set and the time per frame of each hit shown, in the order of the attacks.
    struct Frames : CombatView {
        std::vector<std::uint16_t> ms;
        std::vector<std::uint8_t> sets;
        void hitFrames(CellRef, const FieldCell&, std::uint8_t set, std::uint16_t frameMs) override {
            sets.push_back(set);
            ms.push_back(frameMs);
        }
    } frames;
    const std::uint16_t editor = FindItem(4, 3);
    ASSERT_NE(editor, 0);
    std::uint8_t result = 0, damage = 0;
    Put({1, 0, 1}, editor, 5, 0, SidePlayer);
    Put({2, 0, 1}, model, 50, 0, SideEnemy);
    // Attacker value 50 against 500 costs the defender one point at most, so both targets survive.
    // The target is a model in both attacks, so the change from set 3 at 141 ms to set 2 at 100 ms
    // comes from the attacker.
    C2_ResolveAttack(field, frames, {1, 0, 1}, {2, 0, 1}, true, result, damage);
    Put({1, 0, 2}, model, 5, 0, SidePlayer);
    Put({2, 0, 2}, model, 50, 0, SideEnemy);
    C2_ResolveAttack(field, frames, {1, 0, 2}, {2, 0, 2}, true, result, damage);
    EXPECT_EQ(frames.ms, (std::vector<std::uint16_t>{141, 100}));
    EXPECT_EQ(frames.sets, (std::vector<std::uint8_t>{3, 2}));
}

}  // namespace
