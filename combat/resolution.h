// The numbers of an encounter on the field: how much strength a defender
// loses, whether it is destroyed, pushed back or both stay, the experience
// both sides gain, and whether a secretary's capture attempt succeeds. The
// short hit animations are reported to the view.
#pragma once

#include <cstdint>

#include "combat/field.h"
#include "combat/session.h"

// C2_ResolveAttack results.
inline constexpr std::uint8_t AttackDestroyed = 0;
inline constexpr std::uint8_t AttackPushedBack = 1;
inline constexpr std::uint8_t AttackBothStay = 2;

// The value of a unit in an encounter: s * x div 10 + 10 * s.
std::int32_t C2_UnitValue(std::int32_t strength, std::int32_t experience);

// The hit-frame set of a unit type: 5 -> 1, 2 -> 2, 4 -> 3, any other -> 0.
std::uint8_t C2_FrameSet(std::uint8_t tip);

// The change of the defender's strength, 0 or negative (+1 when a weak hit
// of an attacker 1.5 to 3 times the defender's value is softened past 0).
// A strike (strike non-zero, kind 2) is always -1. aL and dL take part in no
// formula.
std::int32_t C2_ComputeDamage(std::int32_t aS, std::int32_t aL, std::int32_t aX, std::int32_t dS, std::int32_t dL,
                              std::int32_t dX, std::int32_t p7, std::int32_t strike, std::int32_t kind);

// The attacker on `attacker` meets the defender on `defender`. result 0: the
// defender is destroyed (logged, its owned record deleted when it was the
// player's, its cell emptied); 1: it is pushed back; 2: both stay. damage:
// the strength the defender lost. A result 1 with no free cell behind is
// left for the turn engine to turn into 0.
void C2_ResolveAttack(CombatFieldT& field, CombatView& view, CellRef attacker, CellRef defender, bool behindFree,
                      std::uint8_t& result, std::uint8_t& damage);

// Experience after an encounter for one of the two cells (and for the
// player's units their owned record): 3 for a destruction, else 0, 1 or 2 by
// the damage.
void C2_ExperienceGain(CombatFieldT& field, CellRef cell, std::uint8_t result, std::uint8_t damage);

// 1 when a secretary's capture succeeds, else 0. A jet is never captured.
std::uint8_t C2_CaptureChance(std::int32_t aS, std::int32_t aL, std::int32_t aX, std::int32_t dS, std::int32_t dL,
                              std::int32_t dX, std::uint16_t targetId);

// The per-cent chance of a capture at a value difference.
std::int32_t C2_CaptureChancePercent(std::int32_t diff);

// The striker's sound and the strike frames on the struck side's box, then
// the side boxes.
void C2_StrikeAnimation(const CombatFieldT& field, CombatView& view, CellRef striker);
// The mover's sound and the capture frames over the target's card.
void C2_CaptureAnimation(const CombatFieldT& field, CombatView& view, CellRef mover, CellRef target);
