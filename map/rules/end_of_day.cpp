#include "map/rules/end_of_day.h"

#include <limits>

#include "combat/groups.h"
#include "combat/triggers.h"
#include "world/brand.h"
#include "world/ff_core.h"
#include "world/mission_check.h"
#include "world/mission_fill.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/uihost.h"

namespace {

constexpr std::uint16_t EventStrengthLow = 10;
constexpr std::uint16_t EventStrengthHigh = 79;
constexpr std::int32_t EventPointsBase = 8;
constexpr std::int32_t EventPointsSpread = 18;
constexpr std::int32_t EventDropsFrom = 35;  // a roll 1..100 at or above this: no event

// Each of the event's draws reseeds from the clock: the millisecond, the
// second and the day enter the seed, and the draw's number keeps two draws
// of one millisecond apart.
std::int32_t ClockDraw(std::int32_t low, std::int32_t highExclusive, std::int32_t drawNumber) {
    std::int32_t seconds = 0, milliseconds = 0;
    FF_TimeSecMs(seconds, milliseconds);
    FF_RandomSeed(milliseconds + 1000 * seconds + 97 * GameState.day + 7919 * drawNumber);
    return FF_RandomRange(low, highExclusive);
}

bool HoldsPlayerObject(std::uint8_t city) {
    for (int i = 1; i <= MaxOwnedObjects; ++i)
        if (MoPR[i].IDX > 0 && IsObjectType(MoPR[i].TIP) && MoPR[i].country == city) return true;
    return false;
}

// At most one attack on the player's objects a day: the first city in city
// order whose roll sets one up.
void RunObjectAttack() {
    for (int city = 1; city <= GameState.countryCount && city <= CountryLast; ++city) {
        const auto c = static_cast<std::uint8_t>(city);
        if (!HoldsPlayerObject(c)) continue;
        if (C3_RollObjectAttack(c)) {
            combatHost().showCombat();
            return;
        }
    }
}

}  // namespace

bool FF_GameDecided() { return GameState.gameResult == ResultWon || GameState.gameResult == ResultLost; }

void FF_RollCompetitionEventWith(const std::function<std::int32_t(std::int32_t, std::int32_t)>& draw,
                                 std::int32_t& city, std::int32_t& points) {
    city = 0;
    points = 0;
    std::uint8_t candidates[CountryLast + 1] = {};
    int n = 0;
    for (int c = 1; c <= GameState.countryCount && c <= CountryLast; ++c) {
        const auto cc = static_cast<std::uint8_t>(c);
        const std::uint16_t strength = FF_BrandStrength(cc);
        if (strength < EventStrengthLow || strength > EventStrengthHigh || HoldsPlayerObject(cc)) continue;
        candidates[++n] = cc;
    }
    if (n == 0) return;
    std::int32_t pick = n == 1 ? 1 : draw(1, n + 1);
    if (pick < 1 || pick > n) pick = 1;
    const std::int32_t taken = EventPointsBase + draw(0, EventPointsSpread + 1);
    if (draw(1, 101) >= EventDropsFrom) return;
    const std::uint8_t picked = candidates[pick];
    const int brand = zm[picked].brand - taken;
    zm[picked].brand = static_cast<std::int8_t>(brand < 0 ? 1 : brand);
    city = picked;
    points = taken;
}

void FF_RollCompetitionEvent(std::int32_t& city, std::int32_t& points) {
    std::int32_t drawNumber = 0;
    FF_RollCompetitionEventWith(
        [&drawNumber](std::int32_t low, std::int32_t high) { return ClockDraw(low, high, ++drawNumber); }, city,
        points);
}

void ND_CreditDailyProfit(std::uint8_t days) {
    if (days == 0) return;
    std::int32_t production = 0, sales = 0, coverage = 0, profit = 0;
    FF_EconomyTotals(production, sales, coverage, profit);
    const std::int64_t cash = static_cast<std::int64_t>(GameState.cash) + static_cast<std::int64_t>(days) * profit;
    constexpr std::int64_t Low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t High = std::numeric_limits<std::int32_t>::max();
    GameState.cash = static_cast<std::int32_t>(cash < Low ? Low : cash > High ? High : cash);
}

std::uint8_t FF_EndOfDay(std::uint8_t fromMap, bool* decided) {
    if (decided) *decided = false;
    std::int32_t city = 0, points = 0;
    FF_RollCompetitionEvent(city, points);
    GameState.msgCode = city > 0 ? city : 0;
    GameState.msgArg1 = city > 0 ? points : 0;

    const std::uint8_t days = GameState.daysPassed;
    GameState.daysPassed = 0;
    FF_MoveGroups(0);

    // The day's money comes with the report: a day without a screen earns
    // the same, and a repaint of the report earns nothing more.
    ND_CreditDailyProfit(days);
    dayHost().showDailyReport(days);
    dayHost().redrawStatusPanel();
    FF_CheckMissionGoal(0, 0);

    // Runs once: a game decided by the first check skips the groups' pressure,
    // the attacks and the second check.
    if (!FF_GameDecided()) {
        FF_GroupsLowerBrand();
        RunObjectAttack();
        FF_GroupsAttackPlayer();
        if (!FF_GameDecided()) FF_GroupsAttackBases();
        FF_CheckMissionGoal(0, 0);
    }

    if (FF_GameDecided()) {
        if (decided) *decided = true;
        // The host closes whichever page of the game is up (the map or the
        // market) before the outcome shows.
        missionHost().endGame();
    }
    return fromMap == 1 ? EndOfDayFromMapAnswer : 0;
}
