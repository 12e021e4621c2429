// The mission check: decides the game after every action that can end it.
#pragma once

#include <cstdint>

// The won action that a Fashion Oscar combat reports to the check.
inline constexpr std::uint16_t ActionFashionOscar = 22;

// Sets GameState.gameResult to 1 when the mission's goal is met, else to 255
// (lost) when time is up, when `unit` is the player's own character, or when
// `unit` is a jet and the company does not hold two. unit: the catalogue
// index of a neutralised unit (0 none); action: the combat code of a won
// action (0 none). A game already decided stays as it is.
void FF_CheckMissionGoal(std::uint16_t unit, std::uint16_t action);

// At least two owned records 1..239 are jets.
bool FF_HasTwoJets();
