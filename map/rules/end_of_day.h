// The end-of-day sequence that runs whenever an action has carried the clock
// past midnight (End Day, a trip, a Fashion Oscar over midnight): the day's
// competition event, the groups' moves, the day's profit and the daily
// report, the mission check, the groups' pressure and attacks, a second
// check, and the outcome of a decided game.
#pragma once

#include <cstdint>
#include <functional>

// The answer FF_EndOfDay gives to the world map's End Day.
inline constexpr std::uint8_t EndOfDayFromMapAnswer = 100;

// Runs the day's end. fromMap 1: the world map's End Day. Returns 100 when
// fromMap is 1, else 0. When the sequence decided the game it has already
// closed the page that was up and shown the outcome, whose close resets the
// world: *decided (when given) says so, for callers that must stop then and
// can no longer read it from gameResult.
std::uint8_t FF_EndOfDay(std::uint8_t fromMap, bool* decided = nullptr);

// The day's competition event: a city that is neither weak nor strong in
// brand (strength 10..79) and holds none of the player's objects loses 8..26
// brand points on about a third of the days. (0, 0) when nothing happens.
void FF_RollCompetitionEvent(std::int32_t& city, std::int32_t& points);
// The same with the three draws taken from draw(low, highExclusive): the
// candidate (when there are several), the points 8..26 and the roll 1..100.
void FF_RollCompetitionEventWith(const std::function<std::int32_t(std::int32_t, std::int32_t)>& draw,
                                 std::int32_t& city, std::int32_t& points);

// The company earns days × the daily profit, saturated at the cash's range.
// Runs once as the daily report shows, never on a repaint.
void ND_CreditDailyProfit(std::uint8_t days);

// The game is decided: won (1) or lost (255).
bool FF_GameDecided();
