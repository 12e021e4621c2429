/*
 * Puts hand-built world states before the mission verdict and compares one-line objectives with
 * exact strings. The first fixture loads the built-in catalogue, then a test writes the owned
 * records, city brands and GameState directly and calls FF_CheckMissionGoal, which leaves its
 * answer in GameState.gameResult. Because the input and the verdict both live in globals, each
 * table row has to rewrite whatever an earlier row may have left there. The objective tests need
 * only the area names and work on plain arguments.
 */
#include "world/mission_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/missions.h"
#include "world/objective_text.h"
#include "world/records.h"
#include "world/startup.h"
#include "world/timesource.h"
#include "world/world_tables.h"

namespace {

constexpr std::uint16_t Character = 3;  // the player's own character

class MissionCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fake clock goes in before the two set-up calls, so whatever they take from the time
        // source is the same in each run.
        setTimeSource(&fake);
        DATA_InitStatusWords();
        MAP_InitGameData();
        ASSERT_EQ(RO[0].IDX, 599) << "the built-in catalogue changed: what these tests count no longer describes it";
        // With no city branded, a brand goal starts unmet. The single-check test below relies on
        // this, as it sets no brands of its own.
        for (int c = 1; c <= 40; ++c) zm[c].brand = 0;
        jet = 0;
        // Stops at the first jet in catalogue order. The two-jet case also uses the record right
        // after it, so the catalogue must hold two jets in a row here.
        for (int i = 1; i <= RO[0].IDX && jet == 0; ++i)
            if (IsJet(RO[i].TIP, RO[i].PODTIP)) jet = static_cast<std::uint16_t>(i);
        // Looks for a type 8, subtype 1 record of city 1, the same city the shop is placed in when
        // a case gives it sales.
        shop = 0;
        for (int i = 1; i <= RO[0].IDX && shop == 0; ++i)
            if (RO[i].TIP == 8 && RO[i].PODTIP == 1 && RO[i].zem == 1) shop = static_cast<std::uint16_t>(i);
        ASSERT_NE(jet, 0);
        ASSERT_NE(shop, 0);
    }
    // The fake is a member and dies with the fixture, so the global must let go of it first.
    void TearDown() override { setTimeSource(nullptr); }

    // Copies the type and subtype from the catalogue, since jets are recognised by that pair.
    // Country 0 means the item is with the player; other fields of the record keep their old
    // values.
    void Own(int record, std::uint16_t item, std::uint8_t country) {
        MoPR[record].IDX = item;
        MoPR[record].TIP = RO[item].TIP;
        MoPR[record].PODTIP = RO[item].PODTIP;
        MoPR[record].country = country;
    }

    FakeTimeSource fake{2024};
    std::uint16_t jet = 0;
    std::uint16_t shop = 0;
};

// Which unit the check is told has been lost, together with the jets that are owned at that
// moment.
enum class Unit { None, TheCharacter, OnlyJet, OneOfTwoJets };

// Rows are filled by position, so a field added in the middle shifts the values of every row in
// the table.
struct CheckCase {
    const char* name;
    std::uint8_t kind;
    std::uint16_t target;
    std::uint16_t profit;  // thousands
    // The third day ends the mission: with {9, 12, 16} day 15 still runs and day 16 is lost. A
    // first value of 0 switches the limit off, even on day 300.
    std::uint16_t deadlines[3];
    std::uint16_t day;
    std::int16_t shopSales;         // the shop's own sales points: daily profit = 100 x points
    std::vector<int> brandedContinents;
    std::uint8_t city;
    std::uint16_t action;
    Unit unit;
    // The verdict already standing before the check; a won or lost game must come out unchanged.
    std::int8_t before;
    std::int8_t expected;
};

TEST_F(MissionCheckTest, DecidesEveryKind) {
    // Rows that meet the goal and a loss condition at once expect ResultWon, so the goal outranks
    // both the last deadline and the fall of the character.
    const std::vector<CheckCase> cases = {
        // Profit: 30 (thousands) is met at 30 000.
        {"profit met", 10, 0, 30, {0, 0, 0}, 3, 300, {}, 1, 0, Unit::None, 0, ResultWon},
        {"profit one step short", 10, 0, 30, {0, 0, 0}, 3, 299, {}, 1, 0, Unit::None, 0, ResultRunning},
        {"profit met on the last day", 10, 0, 30, {3, 4, 5}, 5, 300, {}, 1, 0, Unit::None, 0, ResultWon},
        {"profit time up", 10, 0, 30, {3, 4, 5}, 5, 10, {}, 1, 0, Unit::None, 0, ResultLost},
        // Fashion Oscar: the won action in the target city.
        {"oscar met", 11, 16, 0, {5, 7, 9}, 2, 0, {}, 16, 22, Unit::None, 0, ResultWon},
        {"oscar elsewhere", 11, 16, 0, {5, 7, 9}, 2, 0, {}, 15, 22, Unit::None, 0, ResultRunning},
        {"fashion show in the city", 11, 16, 0, {5, 7, 9}, 2, 0, {}, 16, 21, Unit::None, 0, ResultRunning},
        {"oscar time up", 11, 16, 0, {5, 7, 9}, 9, 0, {}, 16, 0, Unit::None, 0, ResultLost},
        {"oscar won on the last day", 11, 16, 0, {5, 7, 9}, 9, 0, {}, 16, 22, Unit::None, 0, ResultWon},
        // Branding: every continent of the digits.
        {"brand 145 met", 12, 145, 0, {0, 0, 0}, 40, 0, {1, 4, 5}, 1, 0, Unit::None, 0, ResultWon},
        {"brand 145 without Asia", 12, 145, 0, {0, 0, 0}, 40, 0, {1, 4}, 1, 0, Unit::None, 0, ResultRunning},
        {"brand 2 met", 12, 2, 0, {6, 8, 10}, 1, 0, {2}, 1, 0, Unit::None, 0, ResultWon},
        {"brand deadline day 15", 12, 1, 0, {9, 12, 16}, 15, 0, {}, 1, 0, Unit::None, 0, ResultRunning},
        {"brand deadline day 16", 12, 1, 0, {9, 12, 16}, 16, 0, {}, 1, 0, Unit::None, 0, ResultLost},
        {"brand deadline long past", 12, 1, 0, {9, 12, 16}, 300, 0, {}, 1, 0, Unit::None, 0, ResultLost},
        {"no time limit", 12, 1, 0, {0, 12, 16}, 300, 0, {}, 1, 0, Unit::None, 0, ResultRunning},
        {"met and time up together", 12, 1, 0, {9, 12, 16}, 16, 0, {1}, 1, 0, Unit::None, 0, ResultWon},
        // Units lost.
        {"character neutralised", 12, 1, 0, {0, 0, 0}, 1, 0, {}, 1, 0, Unit::TheCharacter, 0, ResultLost},
        {"only jet lost", 12, 1, 0, {0, 0, 0}, 1, 0, {}, 1, 0, Unit::OnlyJet, 0, ResultLost},
        {"one of two jets lost", 12, 1, 0, {0, 0, 0}, 1, 0, {}, 1, 0, Unit::OneOfTwoJets, 0, ResultRunning},
        {"goal met as the character falls", 12, 1, 0, {0, 0, 0}, 1, 0, {1}, 1, 0, Unit::TheCharacter, 0, ResultWon},
        // A kind without a goal only loses.
        {"no goal kind", 7, 0, 0, {0, 0, 0}, 1, 900, {1, 2, 3, 4, 5, 6, 7}, 1, 22, Unit::None, 0, ResultRunning},
        {"no goal kind time up", 7, 0, 0, {1, 1, 1}, 1, 0, {}, 1, 0, Unit::None, 0, ResultLost},
        // A decided game stays decided.
        {"lost stays lost", 12, 1, 0, {0, 0, 0}, 1, 0, {1}, 1, 0, Unit::None, ResultLost, ResultLost},
        {"won stays won", 12, 1, 0, {1, 1, 1}, 5, 0, {}, 1, 0, Unit::TheCharacter, ResultWon, ResultWon},
    };
    for (const CheckCase& c : cases) {
        // Clears the jets and shop of the previous row, which would otherwise add profit or a
        // second jet to this one.
        for (auto& o : MoPR) o = BlankOwnedObject();
        for (int city = 1; city <= 40; ++city) {
            bool branded = false;
            for (int k : c.brandedContinents) branded = branded || zm[city].continent == k;
            zm[city].brand = branded ? 60 : 0;
        }
        Own(0, Character, 0);
        // Sales points are the shop's only source of profit here: 300 points give 30 000 and meet
        // a target of 30, while 299 give 29 900 and miss it.
        if (c.shopSales != 0) {
            Own(1, shop, 1);
            MoPR[1].strength[5] = static_cast<std::uint16_t>(c.shopSales);
        }
        std::uint16_t unit = 0;
        switch (c.unit) {
            case Unit::None: break;
            case Unit::TheCharacter: unit = Character; break;
            // The lost jet is still in the owned records while the check runs. One jet record
            // therefore means the last one is gone, and two mean another is left.
            case Unit::OnlyJet: Own(2, jet, 0); unit = jet; break;
            case Unit::OneOfTwoJets: Own(2, jet, 0); Own(3, static_cast<std::uint16_t>(jet + 1), 0); unit = jet; break;
        }
        GameState.missionType = c.kind;
        GameState.missionTarget = c.target;
        GameState.profitTarget = c.profit;
        for (int d = 1; d <= 3; ++d) GameState.deadlines[d] = c.deadlines[d - 1];
        GameState.day = c.day;
        GameState.currentCountry = c.city;
        GameState.gameResult = c.before;
        FF_CheckMissionGoal(unit, c.action);
        EXPECT_EQ(GameState.gameResult, c.expected) << c.name;
    }
}

TEST_F(MissionCheckTest, NoUnitIsNotTheCharacter) {
    // Before the player's character is chosen its record is empty; a check
    // with no unit must not take that for the character's loss.
    GameState.missionType = MissionKindBrand;
    GameState.missionTarget = 1;
    GameState.gameResult = ResultRunning;
    // Unit 0 equals the IDX of the empty record 0, so a bare comparison of the two numbers would
    // end the game as lost.
    FF_CheckMissionGoal(0, 0);
    EXPECT_EQ(GameState.gameResult, ResultRunning);
}

// The same catalogue item is entered under several record numbers, so what counts is the number of
// records holding a jet, not the number of different jets.
TEST_F(MissionCheckTest, TwoJetsAmongTheOwnedRecords) {
    EXPECT_FALSE(FF_HasTwoJets());
    Own(7, jet, 0);
    EXPECT_FALSE(FF_HasTwoJets());
    Own(0, jet, 0);
    EXPECT_FALSE(FF_HasTwoJets()) << "record 0 is the character's";
    Own(239, jet, 5);
    EXPECT_TRUE(FF_HasTwoJets()) << "stationed jets count too";
}

// ---------------------------------------------------------------------------
// The one-line objective.

class ObjectiveTextTest : public ::testing::Test {
protected:
    void SetUp() override { DATA_FillAreas(0); }
};

// A brand target is read digit by digit: 145 gives continents 1, 4 and 5, with "&" before the
// last. Zero days gives the "as soon as possible" ending, which even a kind without a text of its
// own receives.
TEST_F(ObjectiveTextTest, EveryKindWithAndWithoutTime) {
    struct Case {
        std::uint8_t kind;
        std::uint16_t target;
        // Given in thousands: 65535 must print as 65,535,000, which no longer fits the 16 bits of
        // the argument.
        std::uint16_t amount;
        std::uint16_t days;
        bool withTime;
        const char* expected;
    };
    const Case cases[] = {
        {10, 0, 30, 5, false, "Reach daily profit of 30,000$"},
        {10, 0, 30, 5, true, "Reach daily profit of 30,000$ in 5 days."},
        {10, 0, 300, 0, true, "Reach daily profit of 300,000$ as soon as possible."},
        {10, 0, 65535, 12, true, "Reach daily profit of 65,535,000$ in 12 days."},
        {11, 16, 0, 5, true, "Win Fashion Oscar in Rio de Janeiro in 5 days"},
        {11, 16, 0, 5, false, "Win Fashion Oscar in Rio de Janeiro"},
        {11, 37, 0, 0, true, "Win Fashion Oscar in Moscow as soon as possible."},
        {11, 500, 0, 7, true, "Win Fashion Oscar in  in 7 days"},
        {12, 145, 0, 13, true, "Brand cities in Europe, Middle East & Asia in 13 days"},
        {12, 145, 0, 13, false, "Brand cities in Europe, Middle East & Asia"},
        {12, 23, 0, 0, true, "Brand cities in N.America & S.America as soon as possible."},
        {12, 2, 0, 8, true, "Brand cities in N.America in 8 days"},
        {0, 2, 30, 8, true, ""},
        {99, 2, 30, 8, false, ""},
        {99, 2, 30, 0, true, " as soon as possible."},
    };
    for (const Case& c : cases) {
        // The old content shows that the text is replaced rather than appended to, also where the
        // result is empty.
        std::string text = "old";
        SC_BuildObjectiveText(c.kind, c.target, c.amount, c.days, c.withTime, text);
        EXPECT_EQ(text, c.expected) << int(c.kind) << "/" << c.target << "/" << c.days << "/" << c.withTime;
    }
}

TEST_F(ObjectiveTextTest, BuiltInMissionsFitTheirLimits) {
    // The objective alone stays within its cut for every built-in goal.
    for (const MissionDef& m : BuiltInMissions) {
        std::string text;
        SC_BuildObjectiveText(m.kind, m.target, m.profitTarget, m.deadline[1], false, text);
        EXPECT_FALSE(text.empty()) << m.name;
        // A brand goal may take 81 characters because it can list several continents; the other
        // kinds get 36.
        EXPECT_LE(text.size(), m.kind == 12 ? 81u : 36u) << m.name;
    }
}

}  // namespace
