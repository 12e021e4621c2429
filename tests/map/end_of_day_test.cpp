// The end-of-day sequence without a screen: its order, the day's competition
// event, the day's money, the one attack on the player's objects a day and
// the end of a decided game.
#include "map/rules/end_of_day.h"

#include <algorithm>
#include <climits>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/outcome.h"
#include "tests/combat/combat_world.h"
#include "tests/map/day_rules_world.h"
#include "tests/map/day_sequence_host.h"
#include "tests/support/recording_hosts.h"
#include "world/brand.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/timesource.h"
#include "world/uihost.h"

namespace {

// Runs the end-of-day rules on an in-memory world and checks them through the host's log, the
// cash, the city brands and the message fields. The host notes its calls in order, the report
// first, then the panel, then a combat or the end of the game, so the tests can compare whole
// sequences. GameState, the cities zm and the owned objects MoPR are shared globals that a test
// fills before it calls the rules. Where chance decides, the tests either script the draws or
// change the minute or day over many runs and check bounds.
constexpr std::uint8_t Home = 6;

class EndOfDayTest : public DayRulesTest {
protected:
    EndOfDayTest() : DayRulesTest(9000) {}

    // The base set-up runs first and these values go on top of it. The competition event test also
    // calls this by hand, to start each of its cases from the same world.
    void SetUp() override {
        DayRulesTest::SetUp();
        GameState.currentCountry = Home;
        GameState.day = 4;
        GameState.hour = 0;
    }

    // An owned shop or factory in the city, with its own kind-5 strength.
    static int own(int record, std::uint8_t tip, std::uint8_t city, std::uint16_t strength) {
        OwnedObject& o = MoPR[record];
        // The record is blanked before it is filled, so a slot used earlier keeps none of its old
        // strengths.
        o = BlankOwnedObject();
        // If the city has no item of this type with subtype 1, ObjectItem gives 0 and the index
        // falls back to 600 + record, for example 605 for record 5. IDX is thus nonzero either
        // way.
        o.IDX = ObjectItem(city, tip, 1) != 0 ? ObjectItem(city, tip, 1) : static_cast<std::uint16_t>(600 + record);
        o.TIP = tip;
        o.PODTIP = 1;
        o.country = city;
        o.strength[5] = strength;
        return record;
    }

    // A real company object of the city, in its slot, as a purchase makes it.
    static std::uint8_t build(std::uint8_t city, std::uint8_t tip) {
        const std::uint8_t object = ff_FORMIRAJ_BAZU(city, ObjectItem(city, tip, 1));
        // An ASSERT cannot be used in a function that returns a value, so a failed build is
        // recorded here and 0 still goes back to the caller.
        EXPECT_NE(object, 0);
        return object;
    }
};

TEST_F(EndOfDayTest, TheOrderOfARunningDay) {
    // The first call reports these 2 days and sets the field back to 0, which is why the second
    // call logs a report of 0.
    GameState.daysPassed = 2;
    EXPECT_EQ(FF_EndOfDay(1), EndOfDayFromMapAnswer);
    EXPECT_EQ(host.log, (std::vector<std::string>{"report 2", "panel"}));
    EXPECT_EQ(GameState.daysPassed, 0);
    host.log.clear();
    // Starts as true, so the false checked below must have been written by the call. The first
    // call left this argument out, so it is optional.
    bool decided = true;
    EXPECT_EQ(FF_EndOfDay(0, &decided), 0);
    EXPECT_FALSE(decided);
    EXPECT_EQ(host.log, (std::vector<std::string>{"report 0", "panel"}));
}

TEST_F(EndOfDayTest, TheDaysAreTakenAndADecidedGameEndsOnce) {
    RecordingUiHost recorder;
    setUiHost(&recorder);
    struct Case {
        const char* name;
        std::uint8_t fromMap;
        std::uint16_t day, deadline;
        // The answer follows fromMap and not the outcome: 100 from the map, even when the game is
        // lost, and 0 from the market.
        std::uint8_t answer;
        std::vector<int> ended;
    };
    // A deadline of 0 sets no limit, so day 5 goes on. With a deadline of 9 the game is lost on
    // day 9 itself, while day 8 is still played.
    const std::vector<Case> cases{
        {"a running day from the map", 1, 5, 0, 100, {}},
        {"a running day from the market", 0, 5, 0, 0, {}},
        {"time is up", 1, 9, 9, 100, {ResultLost}},
        {"the last day still to play", 0, 8, 9, 0, {}},
    };
    for (const Case& k : cases) {
        recorder.mission.endedWith.clear();
        // The lost case leaves its result behind, so the game is set running again before each
        // case.
        GameState.gameResult = ResultRunning;
        GameState.day = k.day;
        // All three deadlines get the same day, so the outcome does not depend on which of them
        // the rules look at.
        GameState.deadlines[1] = GameState.deadlines[2] = GameState.deadlines[3] = k.deadline;
        GameState.daysPassed = 3;
        bool decided = false;
        EXPECT_EQ(FF_EndOfDay(k.fromMap, &decided), k.answer) << k.name;
        EXPECT_EQ(GameState.daysPassed, 0) << k.name;
        EXPECT_EQ(recorder.mission.endedWith, k.ended) << k.name;
        EXPECT_EQ(decided, !k.ended.empty()) << k.name;
    }
}

TEST_F(EndOfDayTest, AGameDecidedByTheFirstCheckMeetsNoAttack) {
    // A factory in a weak city: most days bring an attack on it.
    build(2, TipFactory);
    zm[2].brand = 10;
    zm[2].economy = 5;
    int attacksWhileRunning = 0;
    // Each pass ends the same day twice: first without a deadline, when an attack may come, then
    // with the deadline set to today, when the log must go from the panel straight to the end.
    for (int day = 0; day < 30; ++day) {
        GameState.minute = static_cast<std::uint8_t>(day);
        GameState.gameResult = ResultRunning;
        GameState.deadlines[1] = GameState.deadlines[2] = GameState.deadlines[3] = 0;
        host.log.clear();
        FF_EndOfDay(0);
        attacksWhileRunning += static_cast<int>(std::count(host.log.begin(), host.log.end(), "combat"));

        GameState.deadlines[1] = GameState.deadlines[2] = GameState.deadlines[3] = GameState.day;
        host.log.clear();
        bool decided = false;
        FF_EndOfDay(0, &decided);
        EXPECT_TRUE(decided);
        // The report, the panel, and straight to the outcome.
        EXPECT_EQ(host.log, (std::vector<std::string>{"report 0", "panel", "end"})) << "day " << day;
    }
    // Guards the test itself: if no attack had come while the game was running, its absence in the
    // decided games would prove nothing.
    EXPECT_GT(attacksWhileRunning, 0);
}

TEST_F(EndOfDayTest, OneObjectAttackADayInTheLowestCityThatRollsOne) {
    build(2, TipFactory);
    build(4, TipShop);
    for (std::uint8_t c : {2, 4}) {
        zm[c].brand = 10;
        zm[c].economy = 5;
    }
    std::map<int, int> byCity;
    for (int day = 0; day < 60; ++day) {
        GameState.minute = static_cast<std::uint8_t>(day % 60);
        host.combatCities.clear();
        host.combatCodes.clear();
        FF_EndOfDay(0);
        ASSERT_LE(host.combatCities.size(), 1u) << "day " << day;
        if (host.combatCities.empty()) continue;
        ++byCity[host.combatCities[0]];
        // The code tells which object is hit: city 2 has the factory and gives 352, city 4 has the
        // shop and gives 353.
        EXPECT_EQ(host.combatCodes[0], host.combatCities[0] == 2 ? 352 : 353);
    }
    // The lower city is tried first: it takes the larger share.
    EXPECT_GT(byCity[2], byCity[4]);
    EXPECT_GT(byCity[2] + byCity[4], 0);
}

TEST_F(EndOfDayTest, TheDaysProfitIsCreditedOnceBeforeTheReport) {
    // A shop selling 42 points in a weak city: 4200 a day.
    own(5, TipShop, 2, 42);
    zm[2].brand = 5;
    std::int32_t production = 0, sales = 0, coverage = 0, profit = 0;
    FF_EconomyTotals(production, sales, coverage, profit);
    ASSERT_EQ(profit, 4200);
    GameState.cash = 1000;
    GameState.daysPassed = 3;
    FF_EndOfDay(1);
    // Three days at 4200 on top of 1000 make 13600. The host notes the cash when the report is
    // shown, so the credit must come before it; a credit repeated later would show in the next
    // check.
    EXPECT_EQ(host.cashAtReport, std::vector<std::int32_t>{13600});
    EXPECT_EQ(GameState.cash, 13600);
    // A day's end without days passed earns nothing.
    FF_EndOfDay(1);
    EXPECT_EQ(GameState.cash, 13600);

    // Saturated at the cash's range, both ways.
    GameState.cash = INT_MAX - 10;
    // 255 days at 4200 would add 1071000 where there is room for 10, so the sum has to stop at
    // INT_MAX and not wrap round.
    ND_CreditDailyProfit(255);
    EXPECT_EQ(GameState.cash, INT_MAX);
    // Without its kind-5 strength the shop sells nothing, so two days' profit is 0 and the cash
    // stays at 77.
    MoPR[5].strength[5] = 0;
    MoPR[5].TIP = TipShop;
    GameState.cash = 77;
    ND_CreditDailyProfit(2);
    EXPECT_EQ(GameState.cash, 77);
}

struct EventCase {
    const char* name;
    std::int8_t brand;
    bool ownsObjectThere;
    std::vector<std::int32_t> draws;  // the points draw 0..18, then the roll
    std::int32_t city, points;
    std::int8_t brandAfter;
};

TEST_F(EndOfDayTest, TheCompetitionEvent) {
    constexpr std::uint8_t Target = 3;
    // The points are 8 plus the first draw, so 12 gives 20, and draws of 0 and 18 give 8 and 26.
    // The brand loses them but does not fall below 1: 30 becomes 10, 12 becomes 1. A second draw
    // of 34 keeps the event and 35 drops it. Brands of 12 and 79 can be hit, 9 and 80 cannot.
    const std::vector<EventCase> cases{
        {"20 on a base of 30", 30, false, {12, 1}, Target, 20, 10},
        {"20 on a base of 12", 12, false, {12, 34}, Target, 20, 1},
        {"the smallest event", 79, false, {0, 1}, Target, 8, 71},
        {"the largest event", 50, false, {18, 10}, Target, 26, 24},
        {"the roll drops it", 30, false, {12, 35}, 0, 0, 30},
        {"too weak a brand", 9, false, {12, 1}, 0, 0, 9},
        {"too strong a brand", 80, false, {12, 1}, 0, 0, 80},
        {"the player's object is there", 30, true, {12, 1}, 0, 0, 30},
    };
    for (const EventCase& k : cases) {
        // A case lowers the brand and may leave an owned shop behind, so the world is rebuilt for
        // each one and torn down at the end of the loop body.
        SetUp();
        zm[Target].brand = k.brand;
        if (k.ownsObjectThere) own(7, TipShop, Target, 1);
        std::size_t next = 0;
        // Hands out the scripted draws in order and checks that each fits the range asked for, low
        // included and high excluded. When the script runs out, the test fails but the draw still
        // returns low, so the rule can finish. Draws left over are not counted, as a case without
        // a candidate may need none.
        auto draw = [&k, &next](std::int32_t low, std::int32_t high) {
            EXPECT_LT(next, k.draws.size()) << k.name;
            const std::int32_t v = next < k.draws.size() ? k.draws[next++] : low;
            EXPECT_GE(v, low) << k.name;
            EXPECT_LT(v, high) << k.name;
            return v;
        };
        // Both start at -1, so the 0 expected when there is no event must have been written by the
        // call.
        std::int32_t city = -1, points = -1;
        FF_RollCompetitionEventWith(draw, city, points);
        EXPECT_EQ(city, k.city) << k.name;
        EXPECT_EQ(points, k.points) << k.name;
        EXPECT_EQ(zm[Target].brand, k.brandAfter) << k.name;
        TearDown();
    }
}

TEST_F(EndOfDayTest, TheEventReachesTheReportOnAThirdOfTheDays) {
    constexpr std::uint8_t Target = 3;
    int kept = 0;
    std::int32_t least = 100, most = 0;
    for (int day = 0; day < 300; ++day) {
        // Set back each day, because the losses would otherwise add up and soon take the city out
        // of the range in which an event can happen.
        zm[Target].brand = 50;
        GameState.day = static_cast<std::uint16_t>(10 + day);
        host.log.clear();
        FF_EndOfDay(0);
        // Code 0 means a day without an event: its points must be 0 too and the brand untouched.
        // Such days are left out of the least and most values below.
        if (GameState.msgCode == 0) {
            EXPECT_EQ(GameState.msgArg1, 0);
            EXPECT_EQ(zm[Target].brand, 50);
            continue;
        }
        ++kept;
        EXPECT_EQ(GameState.msgCode, Target);
        EXPECT_EQ(zm[Target].brand, 50 - GameState.msgArg1);
        least = std::min(least, GameState.msgArg1);
        most = std::max(most, GameState.msgArg1);
    }
    // A third of 300 days is about 100; the bounds leave wide room on both sides because the rolls
    // are not scripted here.
    EXPECT_GT(kept, 60);
    EXPECT_LT(kept, 150);
    EXPECT_GE(least, 8);
    EXPECT_LE(most, 26);
    EXPECT_LT(least, most);

    // No candidate at all: "None" in the report, no brand changes.
    zm[Target].brand = 90;
    FF_EndOfDay(0);
    EXPECT_EQ(GameState.msgCode, 0);
    EXPECT_EQ(GameState.msgArg1, 0);
}

}  // namespace
