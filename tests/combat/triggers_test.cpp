/*
 * Checks the rolls that open a combat on the player's world: entry attacks on a city, attacks on
 * an object there, the choice of that object, and a competitor group met in a city. The rolls are
 * predicted, not sampled: a helper repeats the trigger's seeding from a known tick and the game
 * clock, and the trigger must then agree roll by roll with tables of thresholds. The triggers
 * answer through a return value and the global CombatRecord, which tests reset where they must
 * prove that nothing was written. City data, groups, clock and time source are globals too, so the
 * fixture rebuilds the world before each test.
 */
#include "combat/triggers.h"

#include <gtest/gtest.h>

#include <set>

#include "world/catalog.h"
#include "world/ff_core.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/startup.h"
#include "world/timesource.h"
#include "world/uihost.h"
#include "world/world_tables.h"

#include "tests/combat/combat_world.h"

namespace {

// City numbers index zm and also enter the seeds: Paris adds 5 * 2 = 10 for an entry attack and 7
// * 2 = 14 for an object attack.
constexpr std::uint8_t London = 6;
constexpr std::uint8_t Paris = 2;
constexpr std::uint8_t Rome = 4;

class TriggersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed before the world is built, so that ticks read during the build come from the
        // fake.
        setTimeSource(&fake);
        BuildFreshWorld();
        FF_POPUNI_NOVI_MoPR(1, OwnedModeCharacter, 0);
        GameState.currentCountry = London;
        // Day, hour and minute feed ClockMix, so they are pinned for predictable seeds.
        GameState.day = 3;
        GameState.hour = 7;
        GameState.minute = 25;
    }
    // The fake is a member of the fixture and dies with it; the global pointer must not outlive
    // it.
    void TearDown() override { setTimeSource(nullptr); }

    // Returns the index of the new object in MoPR, the same number a city slot and
    // CombatRecord.objectIndex hold.
    static std::uint8_t MakeObject(std::uint8_t city, std::uint8_t type, std::uint8_t subtype = 1) {
        return ff_FORMIRAJ_BAZU(city, ObjectItem(city, type, subtype));
    }
    // The clock's share of the seed. With the fixture's clock it is 3 * (3 + 35 + 100) = 414; one
    // minute more adds 12, which is why loops below step the minute to get new rolls.
    static std::uint32_t ClockMix() {
        return 3u * (GameState.day + 5u * GameState.hour + 4u * GameState.minute);
    }
    // The roll 1..100 that a trigger seeded with the first tick of a fresh
    // source plus mix draws.
    static std::int32_t RollFor(std::uint32_t firstTick, std::uint32_t mix) {
        // This reseeds the shared generator and uses up one draw, so a trigger matches the
        // prediction only if it seeds the generator again itself.
        FF_RandomSeed(static_cast<std::int32_t>(firstTick + mix));
        return FF_RandomRange(1, 101);
    }

    FakeTimeSource fake{5000};
};

// The threshold is an int because it can pass 100: at 235 every roll from 1 to 100 attacks, while
// at 0 none does.
struct EntryCase {
    std::int8_t brand;
    std::uint8_t economy;
    std::uint8_t difficulty;
    int threshold;  // an attack comes with a roll below it
};

// At difficulty 0 the rows fit 10 + 45 * economy up to brand 20, 10 + 15 * economy up to 40, 10 +
// 5 * economy up to 60, and 0 above. Each difficulty step adds 10: brand 61 at difficulty 2 gives
// 20. Brands 20/21, 40/41 and 60/61 sit on both sides of the limits.
const EntryCase EntryCases[] = {
    {10, 1, 0, 55},  {20, 1, 0, 55},  {10, 5, 0, 235}, {21, 1, 0, 25}, {30, 2, 0, 40}, {40, 3, 0, 55},
    {41, 1, 0, 15},  {50, 3, 0, 25},  {60, 5, 0, 35},  {61, 5, 0, 0},  {100, 1, 0, 0}, {61, 5, 2, 20},
    {10, 1, 3, 85},
};

TEST_F(TriggersTest, EntryAttackThresholds) {
    for (const EntryCase& c : EntryCases) {
        // The casts make the values print as numbers; 8-bit integers would stream as characters.
        SCOPED_TRACE(testing::Message() << "brand " << int(c.brand) << " economy " << int(c.economy)
                                        << " difficulty " << int(c.difficulty));
        zm[Paris].brand = c.brand;
        zm[Paris].economy = c.economy;
        GameState.difficulty = c.difficulty;
        int attacks = 0;
        int brandAttacks = 0;
        for (std::uint32_t t = 0; t < 150; ++t) {
            const std::uint32_t start = 20000 + 37 * t;
            const std::int32_t r = RollFor(start, 5u * Paris + ClockMix());
            // A new source for each trial makes its first tick exactly the start value used in the
            // prediction.
            FakeTimeSource local{start};
            setTimeSource(&local);
            CombatRecord = CombatRecordTemplate();
            const bool attacked = C3_RollEntryAttack(Paris);
            // Put back before the ASSERT, which may leave the function while the global still
            // points at the dying local.
            setTimeSource(&fake);
            ASSERT_EQ(attacked, r < c.threshold) << "roll " << r;
            if (!attacked) {
                EXPECT_EQ(CombatRecord.combatCode, 0);
                continue;
            }
            ++attacks;
            // The same roll also picks the kind of attack: 7 gives code 42, 8 gives 51.
            EXPECT_EQ(CombatRecord.combatCode, r % 2 ? 42 : 51) << "roll " << r;
            EXPECT_EQ(CombatRecord.country, Paris);
            brandAttacks += CombatRecord.combatCode == 42;
        }
        if (c.threshold == 0) {
            EXPECT_EQ(attacks, 0);
        } else {
            // Guards against a run of 150 trials that never reached one of the two codes.
            EXPECT_GT(attacks, 0);
            EXPECT_GT(brandAttacks, 0);
            EXPECT_GT(attacks - brandAttacks, 0);
        }
    }
}

// With the threshold at 0 no seed matters, so the rolls need no prediction here.
TEST_F(TriggersTest, StrongBrandKeepsEntryAttacksAway) {
    zm[Paris].brand = 61;
    GameState.difficulty = 0;
    for (int i = 0; i < 300; ++i) {
        GameState.minute = static_cast<std::uint8_t>(i % 60);
        EXPECT_FALSE(C3_RollEntryAttack(Paris));
    }
}

// Unlike the entry threshold, the chance itself still attacks: with 10, a roll of 10 attacks and
// 11 does not.
struct ObjectCase {
    std::int8_t brand;
    std::uint8_t economy;
    int chance;  // an attack comes with a roll up to it
};

// The rows fit 63 + 2 * economy below brand 20, 43 + 2 * economy up to 39, and 23 + 2 * economy
// for 45 and 59. From 60 to 79 the chance is a flat 10, and from 80 it is 0.
const ObjectCase ObjectCases[] = {
    {10, 5, 73}, {10, 1, 65}, {19, 3, 69}, {20, 2, 47}, {39, 4, 51}, {45, 3, 29},
    {59, 5, 33}, {60, 1, 10}, {79, 5, 10}, {80, 5, 0},  {100, 3, 0},
};

TEST_F(TriggersTest, ObjectAttackChances) {
    // A factory: a brand object would add to the brand strength it is rolled on.
    const std::uint8_t factory = MakeObject(Paris, TipFactory);
    for (const ObjectCase& c : ObjectCases) {
        SCOPED_TRACE(testing::Message() << "brand " << int(c.brand) << " economy " << int(c.economy));
        zm[Paris].brand = c.brand;
        zm[Paris].economy = c.economy;
        int attacks = 0;
        for (std::uint32_t t = 0; t < 150; ++t) {
            const std::uint32_t start = 70000 + 41 * t;
            const std::int32_t r = RollFor(start, 7u * Paris + ClockMix());
            FakeTimeSource local{start};
            setTimeSource(&local);
            CombatRecord = CombatRecordTemplate();
            const bool attacked = C3_RollObjectAttack(Paris);
            setTimeSource(&fake);
            ASSERT_EQ(attacked, r <= c.chance) << "roll " << r;
            if (attacked) {
                ++attacks;
                EXPECT_EQ(CombatRecord.combatCode, 352);
                EXPECT_EQ(CombatRecord.objectIndex, factory);
            }
        }
        EXPECT_EQ(attacks > 0, c.chance > 0);
    }
}

TEST_F(TriggersTest, TheObjectsTypeChoosesTheAttack) {
    struct Case {
        std::uint8_t type;
        std::uint16_t code;
        std::uint8_t kind;
    } cases[] = {{TipBrandObject, 341, 4}, {TipFactory, 352, 5}, {TipShop, 353, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        const std::uint8_t object = MakeObject(Rome, c.type);
        zm[Rome].brand = 0;
        zm[Rome].economy = 5;  // 73: most rolls attack
        bool attacked = false;
        // Each minute gives a new seed; the loop stops at the first attack so that its record is
        // the one checked.
        for (int i = 0; i < 20 && !attacked; ++i) {
            GameState.minute = static_cast<std::uint8_t>(i);
            attacked = C3_RollObjectAttack(Rome);
        }
        ASSERT_TRUE(attacked);
        EXPECT_EQ(CombatRecord.combatCode, c.code);
        EXPECT_EQ(CombatRecord.combatKind, c.kind);
        EXPECT_EQ(CombatRecord.objectIndex, object);
        EXPECT_EQ(CombatRecord.country, Rome);
        // The next case must find its own object alone in the city.
        FF_RemoveBase(object);
    }
    // Nothing to attack: never a combat.
    zm[Rome].brand = 0;
    // The economy is still 5, so rolls stay likely to succeed and only the empty city prevents a
    // combat.
    for (int i = 0; i < 50; ++i) {
        GameState.minute = static_cast<std::uint8_t>(i);
        EXPECT_FALSE(C3_RollObjectAttack(Rome));
    }
}

TEST_F(TriggersTest, TargetPicks) {
    EXPECT_EQ(C3_PickTargetObject(Paris, 0), 0);
    const std::uint8_t agency = MakeObject(Paris, TipBrandObject);
    EXPECT_EQ(C3_PickTargetObject(Paris, 0), agency);
    const std::uint8_t factory = MakeObject(Paris, TipFactory);
    const std::uint8_t shop = MakeObject(Paris, TipShop);

    // A set shows both that each object gets picked at some minute and that 0 never comes back
    // while objects exist.
    std::set<int> any;
    for (int i = 0; i < 60; ++i) {
        GameState.minute = static_cast<std::uint8_t>(i);
        any.insert(C3_PickTargetObject(Paris, 0));
    }
    EXPECT_EQ(any, (std::set<int>{agency, factory, shop}));

    // The second argument of the pick is a group index, 0 meaning no group and so no limit by
    // type. The three groups differ only in kind.
    CompetitorGroups[1] = CompetitorGroup{};
    CompetitorGroups[1].leader = 170;
    CompetitorGroups[1].kind = 4;
    CompetitorGroups[2] = CompetitorGroups[1];
    CompetitorGroups[2].kind = 5;
    CompetitorGroups[3] = CompetitorGroups[1];
    CompetitorGroups[3].kind = 2;
    std::set<int> business;
    for (int i = 0; i < 60; ++i) {
        GameState.minute = static_cast<std::uint8_t>(i);
        EXPECT_EQ(C3_PickTargetObject(Paris, 1), agency);  // a brand group: brand objects only
        EXPECT_EQ(C3_PickTargetObject(Paris, 3), 0);       // a fashion group: nothing
        business.insert(C3_PickTargetObject(Paris, 2));
    }
    EXPECT_EQ(business, (std::set<int>{factory, shop}));

    FF_RemoveBase(agency);
    // The factory and shop still stand, yet the brand group does not fall back on them.
    EXPECT_EQ(C3_PickTargetObject(Paris, 1), 0);
    EXPECT_EQ(C3_PickTargetObject(0, 0), 0);
    EXPECT_EQ(C3_PickTargetObject(200, 0), 0);
}

// A city's object slot is a byte, and MoPR ends at ListLast: a slot above
// MaxOwnedObjects names no owned object, neither a record past the owned
// ones (planted here as a shop, the kind every pick would take) nor one past
// the end of MoPR.
TEST_F(TriggersTest, SlotsAboveTheOwnedObjectsNameNothing) {
    // The first record past the owned ones, the last record of MoPR, the first index beyond it,
    // and the largest byte.
    const std::uint8_t slots[] = {MaxOwnedObjects + 1, ListLast, ListLast + 1, 255};
    for (const std::uint8_t bad : slots) {
        SCOPED_TRACE(int(bad));
        BuildFreshWorld();
        for (int i = MaxOwnedObjects + 1; i <= ListLast; ++i) {
            MoPR[i] = BlankOwnedObject();
            MoPR[i].IDX = 1;
            MoPR[i].TIP = TipShop;
            MoPR[i].country = Paris;
        }
        CompetitorGroups[2] = CompetitorGroup{};
        CompetitorGroups[2].leader = 170;
        CompetitorGroups[2].kind = 5;  // business: factories and shops

        // Only the bad slot: nothing to pick, nothing to attack.
        zm[Paris].objectSlots[1] = 0;
        zm[Paris].objectSlots[2] = bad;
        zm[Paris].objectSlots[3] = 0;
        zm[Paris].brand = 0;
        zm[Paris].economy = 5;  // 73: most rolls would attack
        EXPECT_EQ(C3_PickTargetObject(Paris, 0), 0);
        EXPECT_EQ(C3_PickTargetObject(Paris, 2), 0);
        for (int i = 0; i < 30; ++i) {
            GameState.minute = static_cast<std::uint8_t>(i);
            CombatRecord = CombatRecordTemplate();
            EXPECT_FALSE(C3_RollObjectAttack(Paris));
            EXPECT_EQ(CombatRecord.combatCode, 0);
        }

        // A real factory beside bad slots is the only target.
        zm[Paris].objectSlots[2] = 0;
        const std::uint8_t factory = MakeObject(Paris, TipFactory);
        ASSERT_NE(factory, 0);
        // Slot 1 must hold the factory, or the bad values written next could overwrite it.
        ASSERT_EQ(zm[Paris].objectSlots[1], factory);
        zm[Paris].objectSlots[2] = bad;
        zm[Paris].objectSlots[3] = bad;
        int attacks = 0;
        for (int i = 0; i < 60; ++i) {
            GameState.minute = static_cast<std::uint8_t>(i);
            EXPECT_EQ(C3_PickTargetObject(Paris, 0), factory);
            EXPECT_EQ(C3_PickTargetObject(Paris, 2), factory);
            CombatRecord = CombatRecordTemplate();
            if (!C3_RollObjectAttack(Paris)) continue;
            ++attacks;
            EXPECT_EQ(CombatRecord.combatCode, 352);
            EXPECT_EQ(CombatRecord.objectIndex, factory);
        }
        // Without an attack the checks after the continue would never have run.
        EXPECT_GT(attacks, 0);
    }
}

TEST_F(TriggersTest, GroupAlreadyInTheCity) {
    EXPECT_FALSE(C3_CheckGroupInCountry(London));
    // Group 2 lacks a leader and group 4 is in Paris, so both are passed over; of groups 5 and 6,
    // both in London, the lower index wins.
    CompetitorGroups[2] = CompetitorGroup{};
    CompetitorGroups[2].location = London;  // no leader
    CompetitorGroups[2].kind = 4;
    CompetitorGroups[4] = CompetitorGroup{};
    CompetitorGroups[4].leader = 171;
    CompetitorGroups[4].kind = 5;
    CompetitorGroups[4].location = Paris;
    CompetitorGroups[5] = CompetitorGroups[4];
    CompetitorGroups[5].location = London;
    CompetitorGroups[6] = CompetitorGroups[5];
    CompetitorGroups[6].kind = 4;
    EXPECT_TRUE(C3_CheckGroupInCountry(London));
    EXPECT_EQ(CombatRecord.groupIndex, 5);
    EXPECT_EQ(CombatRecord.combatCode, 251);
    EXPECT_EQ(CombatRecord.country, London);

    // The first group there cannot fight: no combat opens.
    CompetitorGroups[5].kind = 3;
    // Group 6 could fight, but the search does not go on to it after group 5.
    EXPECT_FALSE(C3_CheckGroupInCountry(London));
    // The test does not reset the record after the earlier success, so the failed call must itself
    // leave the kind at 0.
    EXPECT_EQ(CombatRecord.combatKind, 0);
}

}  // namespace
