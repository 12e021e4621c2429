// Applying the end of a combat to the world: the game result, lost objects,
// prize money, brand points, the achievement log, forced departure from the
// city and the moves of competitor groups.
#pragma once

#include <cstdint>

// Stages of C3_ApplyOutcome.
inline constexpr std::uint8_t OutcomeFought = 3;      // value = CombatRecord.result
inline constexpr std::uint8_t OutcomeDeclined = 100;  // value 0

// Leave code: the city's buttons stay disabled until the player travels on.
inline constexpr std::uint8_t LeaveCity = 101;

// After a fought combat: C3_ApplyOutcome(3, result); after the offer was
// declined: C3_ApplyOutcome(100, 0). The result carries no meaning (0).
std::uint8_t C3_ApplyOutcome(std::uint8_t stage, std::uint8_t value);

// Writes side 1's remaining target strength back into the owned record
// (the character for codes 0..99 and 200..299, the attacked object for
// 100..199 and 300..399). Used when a combat runs out of turns.
void C3_StoreOwnTargetStrength();
