/*
 * Appends entries with AI_AppendAchievement, then checks them in the log itself and through
 * FF_CampaignDone, which answers for a city and an action. Entry 0 holds the number of entries in
 * its value and the entries follow from index 1. The log and CombatRecord are globals shared by
 * the tests, so the fixture resets both before and after each one. CombatRecord.country has to be
 * set before an append whose stored value is taken from it.
 */
#include "world/ai_picks.h"

#include <gtest/gtest.h>

#include "world/brand.h"
#include "world/combat_record.h"
#include "world/records.h"

namespace {

class AchievementLogTest : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    static void Clear() {
        for (auto& e : AchievementLog) e = AchievementEntry{};
        CombatRecord = CombatRecordTemplate();
    }
    static int Count() { return AchievementLog[0].value; }
};

TEST_F(AchievementLogTest, WhatIsLogged) {
    // Differs from the value 3 passed in the Oscar case, so the stored 6 can only have come from
    // here.
    CombatRecord.country = 6;
    struct Case {
        const char* name;
        std::uint16_t kind;
        std::uint16_t value;
        std::uint8_t side;
        bool logged;
        std::uint16_t storedValue;
    } cases[] = {
        {"enemy unit neutralised", 1, 180, 2, true, 180},
        {"own unit neutralised", 1, 81, 1, false, 0},
        {"Oscar won: the value is the combat's city", 10151, 3, 0, true, 6},
        {"fashion show won", 20153, 6, 0, true, 6},
        {"campaign won", 30191, 6, 0, true, 6},
        {"highest action kind", 60000, 1, 0, true, 6},
        {"no kind of the log", 5, 1, 2, false, 0},
        {"above the action kinds", 60001, 1, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one growing log, so each is measured against the count just before it.
        const int before = Count();
        AI_AppendAchievement(c.kind, c.value, c.side);
        if (c.logged) {
            ASSERT_EQ(Count(), before + 1);
            EXPECT_EQ(AchievementLog[before + 1].kind, c.kind);
            EXPECT_EQ(AchievementLog[before + 1].value, c.storedValue);
        } else {
            EXPECT_EQ(Count(), before);
            EXPECT_EQ(AchievementLog[before + 1].kind, 0);
        }
    }
}

TEST_F(AchievementLogTest, OscarWonIsFoundByTheCityAction) {
    CombatRecord.country = 6;
    AI_AppendAchievement(AchievementOscarBase + 151, 6, AchievementSideAction);
    EXPECT_TRUE(FF_CampaignDone(6, 22));
    EXPECT_FALSE(FF_CampaignDone(6, 21));
    EXPECT_FALSE(FF_CampaignDone(5, 22));
}

TEST_F(AchievementLogTest, AFullLogTakesNoMore) {
    // Values run from 1 up to the last index, so the last entry's value shows whether a later
    // append overwrote it.
    for (int i = 1; i <= AchievementLast; ++i) AI_AppendAchievement(1, static_cast<std::uint16_t>(i), 2);
    ASSERT_EQ(Count(), AchievementLast);
    EXPECT_EQ(AchievementLog[AchievementLast].value, AchievementLast);

    CombatRecord.country = 9;
    AI_AppendAchievement(1, 7777, 2);
    AI_AppendAchievement(AchievementShowBase + 153, 9, 0);
    EXPECT_EQ(Count(), AchievementLast);
    EXPECT_EQ(AchievementLog[AchievementLast].kind, 1);
    EXPECT_EQ(AchievementLog[AchievementLast].value, AchievementLast);
    // The won show that found no room is not known to the city actions.
    EXPECT_FALSE(FF_CampaignDone(9, 21));
}

TEST_F(AchievementLogTest, ReadersStopAtTheLogsEnd) {
    // A count beyond the log (a damaged record) is read as the full log.
    AchievementLog[AchievementLast] = AchievementEntry{20153, 4};
    // The entry in the last slot must still be found with this count, and the append below must
    // leave the count as it is.
    AchievementLog[0].value = 60000;
    EXPECT_TRUE(FF_CampaignDone(4, 21));
    EXPECT_FALSE(FF_CampaignDone(5, 21));
    AI_AppendAchievement(1, 3, 2);
    EXPECT_EQ(AchievementLog[0].value, 60000);
}

}  // namespace
