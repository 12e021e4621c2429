// Combats that the world starts by itself: on arrival (an entry attack, or a
// competitor group already in the city) and at the end of the day (an attack
// on one of the player's objects). Each returns true exactly when it set up a
// combat (CombatRecord filled with a kind); the caller then shows the combat
// screen. The target pick for attacks on objects is C3_PickTargetObject
// (combat/setup.h).
#pragma once

#include <cstdint>

#include "combat/setup.h"

// The first competitor group in play standing in the city: request 1001.
bool C3_CheckGroupInCountry(std::uint8_t country);

// The arrival roll: 42 (brand, odd roll) or 51 (business, even roll).
bool C3_RollEntryAttack(std::uint8_t country);

// The daily roll for an attack on one of the player's objects in the city:
// 341 a brand object, 352 a factory, 353 a shop.
bool C3_RollObjectAttack(std::uint8_t country);
