// The rules of a trip without a screen: the distances, the dialog's lines
// and the trip from the clock to the arrival contests, the day's end and the
// market, recorded call by call.
#include "map/rules/travel.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/outcome.h"
#include "map/rules/end_of_day.h"
#include "tests/combat/combat_world.h"
#include "tests/map/day_rules_world.h"
#include "tests/map/day_sequence_host.h"
#include "world/ff_core.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/timesource.h"
#include "world/uihost.h"

namespace {

// In the distance table these two cities lie 800 miles apart in either direction, and the flight
// times below build on that.
constexpr std::uint8_t From = 1;
constexpr std::uint8_t To = 2;

// Each trip leaves city 1 on day 3 at 7:00. The Trips test calls SetUp and TearDown itself for
// each row of its table, so what a trip depends on has to be set in SetUp and not in the
// constructor.
class TravelRulesTest : public DayRulesTest {
protected:
    TravelRulesTest() : DayRulesTest(7000) {}

    void SetUp() override {
        DayRulesTest::SetUp();
        GameState.currentCountry = From;
        GameState.day = 3;
        GameState.hour = 7;
        GameState.minute = 0;
        GameState.jetSpeed = 400;  // 800 miles: two hours
    }

    // The slot is blanked first, so that nothing from an earlier case remains in the fields not
    // set here.
    static void groupInCity(std::uint8_t city) {
        CompetitorGroups[3] = CompetitorGroup{};
        CompetitorGroups[3].leader = 171;
        CompetitorGroups[3].kind = 5;
        CompetitorGroups[3].location = city;
    }
    // The limit comes to 110, so even a roll of 100 starts the attack and the case does not depend
    // on the random sequence.
    static void entryAttackCertain(std::uint8_t city) {
        zm[city].brand = 5;
        zm[city].economy = 2;
        GameState.difficulty = 1;  // the roll 1..100 is always below 45×2 + 10 + 10
    }
};

TEST_F(TravelRulesTest, Distances) {
    EXPECT_EQ(MAP_CountryDistanceMiles(1, 2), 800);
    EXPECT_EQ(MAP_CountryDistanceMiles(2, 1), 800);
    // City 26 counts from its point near the first continent, both ways.
    EXPECT_EQ(MAP_CountryDistanceMiles(1, 26), 4727);
    EXPECT_EQ(MAP_CountryDistanceMiles(26, 1), 4727);
    EXPECT_EQ(MAP_CountryDistanceMiles(7, 7), 0);
    // Off the first continent a pixel is 29 miles.
    int checked = 0;
    for (int a = 1; a <= GameState.countryCount; ++a) {
        for (int b = 1; b <= GameState.countryCount; ++b) {
            // Pairs within the first continent use another scale, and the far eastern city is
            // measured from another point than its worldPoint. A pair with just one end on the
            // first continent stays in and counts at 29 miles a pixel.
            if (a == FarEastCity || b == FarEastCity || (zm[a].continent == 1 && zm[b].continent == 1)) continue;
            const double dx = zm[b].worldPoint.x - zm[a].worldPoint.x;
            const double dy = zm[b].worldPoint.y - zm[a].worldPoint.y;
            // The pixel distance is rounded before it is multiplied, so these distances are
            // multiples of 29: 10.4 pixels give 290 miles, not 302.
            const auto d = static_cast<std::uint16_t>(RoundHalfEven(std::sqrt(dx * dx + dy * dy)) * 29);
            ASSERT_EQ(MAP_CountryDistanceMiles(static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b)), d)
                << a << " -> " << b;
            ++checked;
        }
    }
    // Guards against a loop that skips nearly every pair and passes without testing anything.
    EXPECT_GT(checked, 100);
}

TEST_F(TravelRulesTest, TheDialogLines) {
    struct Case {
        std::uint8_t days, hours, minutes;
        const char* line;
    };
    // A unit of zero is left out, one is singular, and days and hours keep a space behind them
    // even at the end of the line.
    const Case cases[] = {
        {0, 2, 0, "FLIGHT TIME:  2 Hours "},
        {0, 1, 0, "FLIGHT TIME:  1 Hour "},
        {1, 0, 0, "FLIGHT TIME:  1 Day "},
        {3, 5, 0, "FLIGHT TIME:  3 Days 5 Hours "},
        {2, 1, 1, "FLIGHT TIME:  2 Days 1 Hour 1 Min."},
        {0, 0, 0, "FLIGHT TIME:  "},
    };
    for (const Case& c : cases) EXPECT_EQ(MAP_FlightTimeLine(c.days, c.hours, c.minutes), c.line);
    // The time text alone is cut to 40 characters.
    EXPECT_EQ(MAP_FlightTimeText(99, 99, 99), std::string("99 Days 99 Hours 99 Min.").substr(0, 40));
    zm[From].ime[ShownNameIndex] = "Abcdefghijklmno";
    // The whole line is held to 40 characters. The words, the 15 letters of the name and the five
    // digits take 37, so three letters of the unit remain; with 800 miles there is room for five.
    EXPECT_EQ(MAP_DistanceLine(From, 12345), "Distance from Abcdefghijklmno: 12345 Mil");
    EXPECT_EQ(MAP_DistanceLine(From, 800).size(), 40u);

    MAP_StoreFlightTime(To);
    EXPECT_EQ(GameState.flightDays, 0);
    EXPECT_EQ(GameState.flightHours, 2);
    EXPECT_EQ(GameState.flightMinutes, 0);
}

struct TripCase {
    const char* name;
    bool goToMarket;
    std::uint8_t startHour;
    std::uint16_t speed;
    bool entryAttack;
    bool group;
    bool loseOnArrival;
    // One entry for each contest expected, in order. An empty function is a contest that changes
    // nothing, while an empty list means that no contest is scripted.
    std::vector<std::function<void()>> combats;
    std::function<void()> onReport;
    std::vector<std::string> log;
    std::uint8_t canAct;
};

void Leave() { GameState.leaveCityCode = LeaveCity; }
void Win() { GameState.gameResult = ResultWon; }
void Lose() { GameState.gameResult = ResultLost; }

TEST_F(TravelRulesTest, Trips) {
    const std::vector<std::string> arrive{"buttons", "flight", "panel", "map"};
    // Every trip opens with the same four calls, so a case lists only what follows them. The copy
    // leaves the common part unchanged for the next case.
    auto with = [&arrive](std::vector<std::string> tail) {
        std::vector<std::string> all = arrive;
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    // Two cases set both an entry attack and a group to show what cuts the arrival short: after a
    // forced leave the second contest is not fought, and a game lost on arrival has none at all. A
    // win at 23:00 ends the game before the report of the midnight crossed.
    const std::vector<TripCase> cases{
        {"plain", true, 7, 400, false, false, false, {}, {}, with({"wait", "market"}), 1},
        {"box unchecked", false, 7, 400, false, false, false, {}, {}, with({}), 1},
        {"midnight crossed", true, 23, 400, false, false, false, {}, {},
         with({"wait", "report 1", "panel", "market"}), 1},
        // 800 miles at 10 mph: 80 hours from 7:00, three midnights, one report.
        {"three days", false, 7, 10, false, false, false, {}, {}, with({"report 3", "panel"}), 1},
        {"entry attack fought", true, 7, 400, true, false, false, {nullptr}, {}, with({"wait", "combat", "market"}),
         1},
        {"entry attack declined", true, 7, 400, true, true, false, {&Leave}, {},
         with({"wait", "combat", "buttons"}), 0},
        {"group in the city", true, 7, 400, false, true, false, {nullptr}, {}, with({"wait", "combat", "market"}), 1},
        {"group forces a leave", true, 7, 400, false, true, false, {&Leave}, {},
         with({"wait", "combat", "buttons"}), 0},
        {"game won in a contest", true, 23, 400, true, false, false, {&Win}, {}, with({"wait", "combat", "end"}), 1},
        {"game lost on arrival", true, 7, 400, true, true, true, {}, {},
         with({"wait", "report 0", "panel", "end"}), 1},
        {"game lost in the day's sequence", true, 23, 400, false, false, false, {}, &Lose,
         with({"wait", "report 1", "panel", "end"}), 1},
        {"forced out in the day's sequence", true, 23, 400, false, false, false, {}, &Leave,
         with({"wait", "report 1", "panel"}), 1},
    };
    for (const TripCase& k : cases) {
        // The framework also runs SetUp before the body and TearDown after it, so both must bear
        // being called twice in a row.
        SetUp();
        GameState.hour = k.startHour;
        GameState.jetSpeed = k.speed;
        if (k.entryAttack) entryAttackCertain(To);
        if (k.group) groupInCity(To);
        // The trip starts on day 3 and lands the same day, so these deadlines are already due on
        // arrival.
        if (k.loseOnArrival) GameState.deadlines[1] = GameState.deadlines[2] = GameState.deadlines[3] = 3;
        for (const auto& c : k.combats) host.combatScript.push_back(c);
        host.onReport = k.onReport;
        // Cleared after the preparation, so the log holds only the calls of the trip.
        host.log.clear();

        const std::uint16_t day = GameState.day;
        MAP_StoreFlightTime(To);
        MAP_TravelToCountry(To, k.goToMarket);

        EXPECT_EQ(host.log, k.log) << k.name;
        EXPECT_EQ(GameState.currentCountry, To) << k.name;
        EXPECT_EQ(GameState.canActInCity, k.canAct) << k.name;
        // The day's end takes the days it reports.
        if (std::find(host.log.begin(), host.log.end(), "report 1") != host.log.end()) {
            EXPECT_EQ(GameState.daysPassed, 0) << k.name;
        }
        if (k.speed == 10) {
            EXPECT_EQ(GameState.day, day + 3) << k.name;
        }
        // The entry attack comes before a group's contest, hence the first code. Either of the two
        // codes may come up, and the case lost on arrival has no contest to look at.
        if (k.entryAttack && !host.combatCodes.empty()) {
            EXPECT_TRUE(host.combatCodes[0] == 42 || host.combatCodes[0] == 51) << k.name;
        }
        TearDown();
    }
}

TEST_F(TravelRulesTest, ATripBeginsWithTheClockAndAFreeCity) {
    // Starts from what a forced leave leaves behind, to show that the trip itself clears both
    // fields. Two hours from 7:00 make it 9.
    GameState.canActInCity = 0;
    GameState.leaveCityCode = LeaveCity;
    MAP_StoreFlightTime(To);
    MAP_TravelToCountry(To, false);
    EXPECT_EQ(GameState.hour, 9);
    EXPECT_EQ(GameState.canActInCity, 1);
    EXPECT_EQ(GameState.leaveCityCode, 0);
    // The market was rebuilt for the new city.
    EXPECT_EQ(GameState.currentCountry, To);
}

}  // namespace
