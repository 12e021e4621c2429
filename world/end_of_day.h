// The end-of-day sequence that runs whenever an action has carried the clock
// past midnight (End Day, a trip, a Fashion Oscar over midnight).
#pragma once

#include <cstdint>

// The answer FF_EndOfDay gives to the world map's End Day.
inline constexpr std::uint8_t EndOfDayFromMapAnswer = 100;

// Runs the day's end: the days crossed are taken (daysPassed := 0), the
// mission is checked, and a decided game ends through the mission host
// (the open screens close, then the outcome). fromMap 1: the world map's
// End Day. Returns 100 when fromMap is 1, else 0.
std::uint8_t FF_EndOfDay(std::uint8_t fromMap);

// The game is decided: won (1) or lost (255).
bool FF_GameDecided();
