// Small shared routines: the game's random generator, the clock advance,
// flight time, money text, the millisecond wait, the straight-line path of
// the strike animation, the time-of-day reader and a blank-string maker.
#pragma once

#include <cstdint>
#include <string>

#include "world/pstr.h"

// The lag-4 multiply-with-carry generator, one global state.
void FF_RandomSeed(std::int32_t seed);
double FF_RandomFloat();
// low + Trunc(u * (high - low)): low..high-1 when high > low, low when equal.
std::int32_t FF_RandomRange(std::int32_t low, std::int32_t high);

// Adds the time to the game clock and sets GameState.daysPassed.
void FF_AdvanceClock(std::uint16_t days, std::uint16_t hours, std::uint16_t minutes);

// Flight time for a distance in miles at a speed in miles per hour, rounded
// to the hour (minutes always 0). A speed of 0 is taken as 1.
void FF_TravelTime(std::uint16_t distance, std::uint16_t speed, std::uint8_t& days, std::uint8_t& hours,
                   std::uint8_t& minutes);

// "1,234,567$": ',' thousands separator whatever the locale, "$" appended,
// cut to 14 characters.
PStr<14> FF_MoneyText(std::int32_t amount);

// Returns after ms - 15 milliseconds (at once for ms <= 15); takes no input.
void FF_WaitMs(std::int32_t ms);

// A path of points 1..n; point 0's x holds n. At most 50 points.
struct PathPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};
inline constexpr int PathLast = 50;
using LinePath = PathPoint[PathLast + 1];
std::uint8_t FF_LinePath(std::uint16_t x1, std::uint16_t y1, std::uint16_t x2, std::uint16_t y2, std::uint8_t step,
                         LinePath& points);

// Second (0..59) and millisecond (0..999) of the time of day.
void FF_TimeSecMs(std::int32_t& seconds, std::int32_t& milliseconds);

// n blanks, at most 51; empty for n <= 0.
std::string FF_Spaces(std::int8_t n);

// Shows a developer diagnostic through the host, only while
// GameSettings.releaseBuild is 0 (start-up sets it to 1).
void FF_DeveloperMessage(const std::string& text);

// The millisecond tick count (GetTickCount) as the draws read it to reseed
// the generator: the time source's seedTick(), which never repeats a value,
// so "a new tick gives a new seed" holds even on a fast machine.
std::uint32_t FF_TickCount();

// Rounding halves to the even integer, as the game's Round does.
std::int64_t RoundHalfEven(double value);
// num / den rounded half to even, exactly (den != 0).
std::int64_t RoundDiv(std::int64_t num, std::int64_t den);
