// Competitor groups on the map: placing them, their daily moves (the GRR
// list of the day), and what they do where they arrive: press the brand of a
// city without the player, attack the player in the current city, attack
// one of the player's objects elsewhere.
#pragma once

#include <cstdint>

#include "world/mission_fill.h"

// Brand points a group takes off a city whose strength is 21..80.
inline constexpr std::uint8_t GroupBrandPressure = 21;

// GRR columns.
inline constexpr int GrrGroup = 1;
inline constexpr int GrrFrom = 2;
inline constexpr int GrrTo = 3;
inline constexpr int GrrPresence = 4;
inline constexpr int GrrPresenceCity = 5;

// The daily move itself (FF_MoveGroups, FF_NextGroupLocation,
// FF_GroupPresence) is shared with the mission fill: world/mission_fill.h.

// Every GRR row ending in a city without the player and without the player's
// objects lowers that city's brand.
void FF_GroupsLowerBrand();
// Takes 21 points off the city's base brand (not below 0) when its brand
// strength is 21..80; returns the points taken (21 or 0).
std::uint8_t FF_GroupLowersBrand(std::uint8_t city);

// GRR rows ending in the player's city: a defence combat each, stopping when
// the game ends or the player must leave the city.
void FF_GroupsAttackPlayer();
// GRR rows ending at another city with the player's objects: an attack on one
// of them each.
void FF_GroupsAttackBases();
