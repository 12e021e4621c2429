/*
 * Plays single combats through C3_SetupCombat and C3_ApplyOutcome and checks what each result does
 * to the game. Setup fills the global CombatRecord from a request code, a city, a group and an
 * object; the outcome call then works on that record, so setup has to come first. Effects are read
 * back from shared globals: GameState, the city table zm, the owned records MoPR, the groups and
 * AchievementLog. Messages go to a recording host that also notes the world as it was when each
 * box appeared. Many tests loop over a table of cases in one world, so they compare with values
 * taken just before, or reset what the last case left.
 */
#include "combat/outcome.h"

#include <gtest/gtest.h>

#include <vector>

#include "combat/setup.h"
#include "world/ai_picks.h"
#include "world/brand.h"
#include "world/catalog.h"
#include "world/messages.h"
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

// A snapshot taken while the message is being raised. The arguments live in GameState and the
// object may be removed right afterwards, so reading them once the outcome call has returned could
// give a different answer.
struct Message {
    int code;
    std::int32_t arg1;
    std::int32_t arg2;
    bool objectStillOwned;  // the attacked object existed while the box showed
};

// Stands in for the message box and answers 0 at once, so no test waits for input.
class RecordingHost : public UiHost {
public:
    int showMessage(int code) override {
        // Index 0 means the combat has no object. The test for 0 matters because MoPR[0] is the
        // character's record filled in SetUp, and without it a combat with no object would look as
        // if one were still owned.
        const int o = CombatRecord.objectIndex;
        messages.push_back({code, GameState.msgArg1, GameState.msgArg2, o != 0 && MoPR[o].IDX != 0});
        return 0;
    }
    std::vector<Message> messages;
};

class OutcomeTest : public ::testing::Test {
protected:
    // The recording host is installed after the world is built, so a message raised during the
    // build would not be counted by a test.
    void SetUp() override {
        setTimeSource(&fake);
        BuildFreshWorld();
        setUiHost(&host);
        FF_POPUNI_NOVI_MoPR(1, OwnedModeCharacter, 0);
        GameState.ceoName = "Ana Tester";
        GameState.currentCountry = London;
        // Upper bound for a country number; a group that moves away after a declined offer must
        // land in 1 to 40.
        GameState.countryCount = 40;
        GameState.cash = 100000;
        // Day 10 and the economy of 3 below are the factors in the expected Oscar payout, so
        // changing either one changes that row of the victory table.
        GameState.day = 10;
        zm[London].economy = 3;
        zm[London].brand = 50;
    }
    // Both globals point at members of this fixture and must be cleared before it is destroyed.
    void TearDown() override {
        setTimeSource(nullptr);
        setUiHost(nullptr);
    }

    // Returns the index of the new record in MoPR, where 0 means that nothing was created; callers
    // that depend on the object assert on that.
    std::uint8_t MakeObject(std::uint8_t city, std::uint8_t type) {
        return ff_FORMIRAJ_BAZU(city, ObjectItem(city, type, 1));
    }

    // Overwrites the whole group first, so a slot used again in a loop carries nothing over, in
    // particular not the location an earlier case moved it to. holdsGround decides whether the
    // group stays when the player declines.
    void MakeGroup(int g, std::uint8_t kind, std::uint8_t holdsGround, std::uint8_t location) {
        CompetitorGroup& grp = CompetitorGroups[g];
        grp = CompetitorGroup{};
        grp.kind = kind;
        grp.leader = 166;
        grp.location = location;
        grp.holdsGround = holdsGround;
        grp.units[1] = GroupUnitSlot{1, 4, 1, 0, {0, 167, 0, 0}};
    }

    // Entry 0 keeps the number of entries in its value and real entries start at 1, so the newest
    // one is at index LogCount().
    int LogCount() const { return AchievementLog[0].value; }

    FakeTimeSource fake{9100};
    RecordingHost host;
};

// ---------------------------------------------------------------------------
// Defeat.

TEST_F(OutcomeTest, LosingInTheCityLosesTheGameOutsideTheTutorial) {
    // The same request 21 ends the game with training off and leaves it running with training on.
    // The out of business message is expected in both cases, so only the game result depends on
    // the mode.
    struct Case {
        std::uint16_t request;
        std::uint8_t training;
        std::int8_t gameResult;
    } cases[] = {{21, 0, ResultLost}, {21, 1, ResultRunning}, {51, 0, ResultLost}, {22, 1, ResultRunning}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        // The first case leaves ResultLost behind, which would make a later case pass or fail for
        // the wrong reason.
        GameState.gameResult = 0;
        GameState.trainingMode = c.training;
        host.messages.clear();
        C3_SetupCombat(c.request, London, 0, 0, 0);
        C3_ApplyOutcome(OutcomeFought, CombatPlayerLost);
        EXPECT_EQ(GameState.gameResult, c.gameResult);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].code, MSG_OUT_OF_BUSINESS);
    }
}

TEST_F(OutcomeTest, LosingAnObjectDefenceRemovesTheObject) {
    const std::uint8_t factory = MakeObject(Paris, TipFactory);
    ASSERT_NE(factory, 0);
    ASSERT_EQ(zm[Paris].objectSlots[1], factory);
    // Read before the fight, because the loss sets IDX to 0 and the item number is still needed to
    // check that its catalogue entry is free again.
    const std::uint16_t item = MoPR[factory].IDX;
    C3_SetupCombat(352, Paris, 0, factory, 0);
    C3_ApplyOutcome(OutcomeFought, CombatPlayerLost);

    EXPECT_EQ(GameState.gameResult, ResultRunning);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].code, MSG_OBJECT_LOST);
    EXPECT_EQ(host.messages[0].arg1, Paris);
    EXPECT_EQ(host.messages[0].arg2, factory);
    EXPECT_TRUE(host.messages[0].objectStillOwned) << "the message must be raised before the object goes";
    EXPECT_EQ(MoPR[factory].IDX, 0);
    EXPECT_EQ(zm[Paris].objectSlots[1], 0);
    EXPECT_EQ(RO[item].stt, SttFree);

    // A group at an object takes it too.
    const std::uint8_t agency = MakeObject(Paris, TipBrandObject);
    MakeGroup(2, 4, 1, Paris);
    C3_SetupCombat(1002, Paris, 2, agency, 0);
    C3_ApplyOutcome(OutcomeFought, CombatPlayerLost);
    EXPECT_EQ(MoPR[agency].IDX, 0);
    // Holds only because the factory went in the first half as well; either object left standing
    // would count as a base.
    EXPECT_FALSE(FF_CountryHasBases(Paris));
    EXPECT_EQ(GameState.gameResult, ResultRunning);
}

// ---------------------------------------------------------------------------
// Victory.

TEST_F(OutcomeTest, WonActionsPayAndAreLogged) {
    // A won 21 adds 10 to the brand and a won 41 adds 20, both up to 100, so 95 gives 100 and 70
    // gives 90. A won 22 leaves the brand alone and pays 24000 + 5000 + 2000 = 31000.
    struct Case {
        std::uint16_t code;
        std::int8_t brandBefore;
        std::int32_t cashGain;
        std::int8_t brandAfter;
        std::uint16_t logBase;
        int message;
    } cases[] = {
        {22, 50, 3 * 8000 + 10 * 500 + 2000, 50, AchievementOscarBase, MSG_OSCAR_WON},
        {21, 50, 0, 60, AchievementShowBase, MSG_BRAND_INCREASED},
        {21, 95, 0, 100, AchievementShowBase, MSG_BRAND_INCREASED},  // capped, not 105
        {41, 80, 0, 100, AchievementCampaignBase, MSG_BRAND_INCREASED},
        {41, 70, 0, 90, AchievementCampaignBase, MSG_BRAND_INCREASED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " at brand " << int(c.brandBefore));
        zm[London].brand = c.brandBefore;
        host.messages.clear();
        // Cash and log keep growing from row to row, so each row checks the difference and not a
        // total.
        const std::int32_t cash = GameState.cash;
        const int logged = LogCount();
        C3_SetupCombat(c.code, London, 0, 0, 0);
        // The log entry's kind is the category base plus this target id, so one number tells both
        // what was won and against whom.
        const std::uint16_t figure = CombatRecord.side[2].targetId;
        C3_ApplyOutcome(OutcomeFought, CombatPlayerWon);

        EXPECT_EQ(GameState.cash - cash, c.cashGain);
        EXPECT_EQ(zm[London].brand, c.brandAfter);
        // Has to stop the test on failure, since the next checks read the entry at logged + 1.
        ASSERT_EQ(LogCount(), logged + 1);
        EXPECT_EQ(AchievementLog[logged + 1].kind, c.logBase + figure);
        EXPECT_EQ(AchievementLog[logged + 1].value, London);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].code, c.message);
        EXPECT_EQ(host.messages[0].arg1, CombatRecord.stake);
        EXPECT_EQ(host.messages[0].arg2, London);
        EXPECT_TRUE(FF_CampaignDone(London, static_cast<std::uint8_t>(c.code)));
        EXPECT_EQ(GameState.gameResult, ResultRunning);
    }
    // Completion is kept per city: the 22 won in London does not mark Paris.
    EXPECT_FALSE(FF_CampaignDone(Paris, 22));
}

TEST_F(OutcomeTest, OscarInTheMissionCityWinsTheGame) {
    // Mission type 11 with London as target is what turns this win into the end of the game; the
    // same win without that mission leaves the result at ResultRunning in the test above.
    GameState.missionType = 11;
    GameState.missionTarget = London;
    C3_SetupCombat(22, London, 0, 0, 0);
    C3_ApplyOutcome(OutcomeFought, CombatPlayerWon);
    EXPECT_EQ(GameState.gameResult, ResultWon);
}

TEST_F(OutcomeTest, WonDefencesBookNothing) {
    const std::uint8_t shop = MakeObject(London, TipShop);
    MakeGroup(4, 4, 1, London);
    struct Case {
        std::uint16_t request;
        std::uint8_t group;
        std::uint8_t object;
    } cases[] = {{42, 0, 0}, {51, 0, 0}, {353, 0, shop}, {1001, 4, 0}, {1002, 4, shop}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        const std::int32_t cash = GameState.cash;
        const int logged = LogCount();
        const std::uint8_t location = CompetitorGroups[4].location;
        // Setup returns 0 when it starts no combat. Without this check a refused request would
        // pass, because nothing changing is just what the loop expects.
        ASSERT_NE(C3_SetupCombat(c.request, London, c.group, c.object, 0), 0);
        C3_ApplyOutcome(OutcomeFought, CombatPlayerWon);
        EXPECT_EQ(GameState.cash, cash);
        EXPECT_EQ(zm[London].brand, 50);
        EXPECT_EQ(LogCount(), logged);
        EXPECT_EQ(CompetitorGroups[4].location, location);
        EXPECT_EQ(MoPR[shop].IDX, ObjectItem(London, TipShop, 1));
        EXPECT_TRUE(host.messages.empty());
    }
}

TEST_F(OutcomeTest, RetreatShowsItsMessageOnly) {
    // Nonzero values are planted so that the zeros expected below prove the retreat clears both
    // arguments and the tutorial page.
    GameState.msgArg1 = 5;
    GameState.msgArg2 = 6;
    GameState.tutorialNextPage = 44;
    C3_SetupCombat(42, London, 0, 0, 0);
    C3_ApplyOutcome(OutcomeFought, CombatEnemyRetreated);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].code, MSG_ENEMY_RETREATED);
    EXPECT_EQ(host.messages[0].arg1, 0);
    EXPECT_EQ(host.messages[0].arg2, 0);
    EXPECT_EQ(GameState.tutorialNextPage, 0);
    EXPECT_EQ(GameState.gameResult, ResultRunning);
    EXPECT_EQ(GameState.leaveCityCode, 0);
}

TEST_F(OutcomeTest, OtherValuesAndStagesDoNothing) {
    // A real fashion show is set up, so a pair wrongly taken for a win would have something to
    // book: brand 50 would become 60 and the log would grow.
    C3_SetupCombat(21, London, 0, 0, 0);
    for (auto [stage, value] : {std::pair<int, int>{3, 0}, {3, 20}, {3, 201}, {0, 200}, {99, 210}}) {
        C3_ApplyOutcome(static_cast<std::uint8_t>(stage), static_cast<std::uint8_t>(value));
    }
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(GameState.gameResult, ResultRunning);
    EXPECT_EQ(LogCount(), 0);
    EXPECT_EQ(zm[London].brand, 50);
}

// ---------------------------------------------------------------------------
// Declined.

TEST_F(OutcomeTest, DecliningTheOffer) {
    const std::uint8_t agency = MakeObject(London, TipBrandObject);
    // Declining costs the player the city for 42, 51 and a holding group met with 1001. Fashion
    // show, campaign and object attack can be declined freely. A group that does not hold its
    // ground moves off instead, and a holding one at an object stays without forcing the player
    // out.
    struct Case {
        const char* name;
        std::uint16_t request;
        std::uint8_t holdsGround;  // of group 5, when the request names it
        std::uint8_t leave;
        bool groupMoves;
    } cases[] = {
        {"brand entry attack", 42, 0, LeaveCity, false},
        {"business entry attack", 51, 0, LeaveCity, false},
        {"fashion show", 21, 0, 0, false},
        {"campaign", 41, 0, 0, false},
        {"object attack", 341, 0, 0, false},
        {"group at an object, moving", 1002, 0, 0, true},
        {"group at an object, holding", 1002, 1, 0, false},
        {"group in the city, holding", 1001, 1, LeaveCity, false},
        {"group in the city, moving", 1001, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the group back in London each time, since a case with groupMoves sends it to
        // another country.
        MakeGroup(5, 4, c.holdsGround, London);
        GameState.leaveCityCode = LeaveCity;  // left from an earlier combat
        const bool withGroup = c.request >= 1001;
        const std::uint8_t object = c.request == 1002 || c.request == 341 ? agency : 0;
        ASSERT_NE(C3_SetupCombat(c.request, London, withGroup ? 5 : 0, object, 0), 0);
        C3_ApplyOutcome(OutcomeDeclined, 0);
        EXPECT_EQ(GameState.leaveCityCode, c.leave);
        const std::uint8_t location = CompetitorGroups[5].location;
        if (c.groupMoves) {
            // The destination is not fixed, so only its limits are checked: a valid country other
            // than London.
            EXPECT_NE(location, London);
            EXPECT_GE(location, 1);
            EXPECT_LE(location, 40);
        } else {
            EXPECT_EQ(location, London);
        }
        EXPECT_EQ(GameState.gameResult, ResultRunning);
        EXPECT_NE(MoPR[agency].IDX, 0);
    }
    EXPECT_TRUE(host.messages.empty());
}

// ---------------------------------------------------------------------------

TEST_F(OutcomeTest, StoringTheOwnTargetStrength) {
    // Setup copies the strength for the combat's kind from the owned record into side 1, and the
    // store call writes it back to the same place. With no object that record is MoPR[0], so 9 is
    // read, changed to 4 and stored as 4.
    MoPR[0].strength[CombatKindFashion] = 9;
    C3_SetupCombat(21, London, 0, 0, 0);
    ASSERT_EQ(CombatRecord.side[1].targetStrength, 9);
    CombatRecord.side[1].targetStrength = 4;
    C3_StoreOwnTargetStrength();
    EXPECT_EQ(MoPR[0].strength[CombatKindFashion], 4);

    const std::uint8_t factory = MakeObject(Paris, TipFactory);
    MoPR[factory].strength[CombatKindBusiness] = 30;
    C3_SetupCombat(352, Paris, 0, factory, 0);
    CombatRecord.side[1].targetStrength = 11;
    C3_StoreOwnTargetStrength();
    EXPECT_EQ(MoPR[factory].strength[CombatKindBusiness], 11);
    // With an object in the combat only its own record changes: the factory goes from 30 to 11,
    // while the character keeps the value it got from catalogue item 1.
    EXPECT_EQ(MoPR[0].strength[CombatKindBusiness], RO[1].strength[CombatKindBusiness]);

    // A group of kind 2 leads to a fashion combat, and without an object the strength again
    // belongs to MoPR[0].
    MakeGroup(1, 2, 1, London);
    C3_SetupCombat(1001, London, 1, 0, 0);
    CombatRecord.side[1].targetStrength = 2;
    C3_StoreOwnTargetStrength();
    EXPECT_EQ(MoPR[0].strength[CombatKindFashion], 2);

    // A blank record stores nothing.
    CombatRecord = CombatRecordTemplate();
    C3_StoreOwnTargetStrength();
    EXPECT_EQ(MoPR[0].strength[CombatKindFashion], 2);
}

}  // namespace
