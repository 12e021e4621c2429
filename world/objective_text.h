// The mission objective in one line, as the mission screens, the briefing,
// the daily report and the statistics screen show it.
#pragma once

#include <cstdint>
#include <string>

// kind 10 daily profit of `amount` thousand dollars, 11 the Fashion Oscar in
// city `target`, 12 the continents of `target`'s digits; any other kind
// gives an empty objective. With withTime the time part follows: " in " +
// days + " days" (" days." for kind 10), or " as soon as possible." when
// days is 0.
void SC_BuildObjectiveText(std::uint8_t kind, std::uint16_t target, std::uint16_t amount, std::uint16_t days,
                           bool withTime, std::string& text);
