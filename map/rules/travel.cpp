/*
 * Works out and words the flight between two cities and carries out the trip. MAP_StoreFlightTime
 * must run while the player is still in the departure city, since MAP_TravelToCountry takes the
 * flight from the stored fields and not from the distance. After landing the trip goes through the
 * market, the mission check, the contests and the day's end, and a decided game or being forced
 * out cuts it short.
 */
#include "map/rules/travel.h"

#include <cmath>

#include "combat/outcome.h"
#include "combat/triggers.h"
#include "map/rules/end_of_day.h"
#include "world/ff_core.h"
#include "world/market.h"
#include "world/mission_check.h"
#include "world/records.h"
#include "world/uihost.h"

namespace {

std::string Cut(std::string text, int limit) {
    if (static_cast<int>(text.size()) > limit) text.resize(static_cast<std::size_t>(limit));
    return text;
}

std::string Part(unsigned value, const char* one, const char* many) {
    if (value == 0) return {};
    if (value == 1) return one;
    return std::to_string(value) + many;
}

// A contest on arrival has ended: true when the trip must stop at the
// outcome or the player was forced out of the city (no market then).
bool AfterContest(bool& forcedOut) {
    if (FF_GameDecided()) return true;
    if (GameState.leaveCityCode == LeaveCity) {
        GameState.canActInCity = 0;
        mapHost().updateCityButtons();
        forcedOut = true;
        return true;
    }
    return false;
}

}  // namespace

std::uint16_t MAP_CountryDistanceMiles(std::uint8_t from, std::uint8_t to) {
    if (from > CountryLast || to > CountryLast) return 0;
    const Country& a = zm[from];
    const Country& b = zm[to];
    std::int32_t ax = a.worldPoint.x, ay = a.worldPoint.y, bx = b.worldPoint.x, by = b.worldPoint.y;
    // Towards continent 1 this city is measured from a second point instead of its own place on
    // the map.
    if (from == FarEastCity && b.continent == 1) {
        ax = FarEastPointX;
        ay = FarEastPointY;
    }
    if (to == FarEastCity && a.continent == 1) {
        bx = FarEastPointX;
        by = FarEastPointY;
    }
    const double dx = bx - ax, dy = by - ay;
    // Rounded to whole pixels before scaling: dx 3 and dy 4 make 5 pixels, then 5 times the rate.
    const std::int64_t d = RoundHalfEven(std::sqrt(dx * dx + dy * dy));
    const std::int64_t perPixel = a.continent == 1 && b.continent == 1 ? MilesPerPixelHome : MilesPerPixelAbroad;
    return static_cast<std::uint16_t>(d * perPixel);
}

std::string MAP_DistanceLine(std::uint8_t from, std::uint16_t miles) {
    const std::string name = from <= CountryLast ? zm[from].ime[ShownNameIndex].str() : std::string();
    return Cut("Distance from " + name + ": " + std::to_string(miles) + " Miles", TravelLineLimit);
}

std::string MAP_FlightTimeText(std::uint8_t days, std::uint8_t hours, std::uint8_t minutes) {
    // Values 1, 2 and 5 give "1 Day 2 Hours 5 Min."; parts that are 0 are left out, so a flight of
    // no time gives an empty text.
    std::string text = Part(days, "1 Day ", " Days ") + Part(hours, "1 Hour ", " Hours ");
    if (minutes > 0) text += std::to_string(minutes) + " Min.";
    return Cut(text, TravelLineLimit);
}

std::string MAP_FlightTimeLine(std::uint8_t days, std::uint8_t hours, std::uint8_t minutes) {
    return FlightTimePrefix + MAP_FlightTimeText(days, hours, minutes);
}

void MAP_StoreFlightTime(std::uint8_t city) {
    const std::uint16_t miles = MAP_CountryDistanceMiles(GameState.currentCountry, city);
    FF_TravelTime(miles, GameState.jetSpeed, GameState.flightDays, GameState.flightHours, GameState.flightMinutes);
}

void MAP_TravelToCountry(std::uint8_t city, bool goToMarket) {
    const std::uint16_t dayBefore = GameState.day;
    // Cleared first, so a code left by an earlier contest cannot force the player out of this
    // city.
    GameState.leaveCityCode = 0;
    const std::uint32_t minutes =
        GameState.flightDays * 1440u + GameState.flightHours * 60u + GameState.flightMinutes;
    // 1 day, 2 hours and 5 minutes make 1565 minutes; the cap at 65535 keeps the cast from
    // wrapping.
    FF_AdvanceClock(0, 0, static_cast<std::uint16_t>(minutes > 0xFFFF ? 0xFFFF : minutes));
    GameState.canActInCity = 1;
    mapHost().updateCityButtons();

    dayHost().showFlight();

    // Changed only after the flight is shown, so when showFlight is called the current city is
    // still the one left behind.
    GameState.currentCountry = city;
    dayHost().redrawStatusPanel();
    bu_BuildCountryMarket(city);
    dayHost().redrawMap();
    if (goToMarket) FF_WaitMs(MarketArrivalWaitMs);

    FF_CheckMissionGoal(0, 0);
    // FF_EndOfDay closes a decided game itself, so endGame is not called here.
    if (FF_GameDecided()) {
        // The day's report first, then the outcome.
        FF_EndOfDay(0);
        return;
    }

    bool forcedOut = false;
    bool stop = false;
    if (C3_RollEntryAttack(city)) {
        combatHost().showCombat();
        stop = AfterContest(forcedOut);
    }
    // Forced out at the entry: no group is met.
    if (!stop && C3_CheckGroupInCountry(city)) {
        combatHost().showCombat();
        AfterContest(forcedOut);
    }
    if (FF_GameDecided()) {
        missionHost().endGame();
        return;
    }

    const int days = GameState.day - dayBefore;
    // From day 3 to day 5 gives 2; a trip within one day gives 0 and runs no day's end.
    GameState.daysPassed = static_cast<std::uint8_t>(days < 0 ? 0 : days > 255 ? 255 : days);
    if (GameState.daysPassed > 0) {
        bool decided = false;
        FF_EndOfDay(0, &decided);
        if (decided) return;
    }
    // The day's group combats can force the player out as well.
    if (GameState.leaveCityCode == LeaveCity) forcedOut = true;
    if (goToMarket && !forcedOut) dayHost().openCityMarket();
}
