// The achievement log: what the player achieved in combat (enemy units
// neutralised and actions won). The statistics screen counts it and the city
// actions look up won actions in it (FF_CampaignDone). The computer side's
// catalogue picks that go with it are in world/mission_fill.h.
#pragma once

#include <cstdint>

// Sides of an append: 1 the player's unit, 2 the enemy's; 0 a won action.
inline constexpr std::uint8_t AchievementSideAction = 0;
inline constexpr std::uint8_t AchievementSidePlayer = 1;
inline constexpr std::uint8_t AchievementSideEnemy = 2;

// Log kinds: 1 a neutralised enemy unit; base + t a won action, t the
// catalogue index of the figure the enemy side stood for.
inline constexpr std::uint16_t AchievementNeutralised = 1;
inline constexpr std::uint16_t AchievementOscarBase = 10000;
inline constexpr std::uint16_t AchievementShowBase = 20000;
inline constexpr std::uint16_t AchievementCampaignBase = 30000;
inline constexpr std::uint16_t AchievementActionLast = 60000;

// Appends to the log. Kind 1 logs (1, value) unless the unit was the
// player's own (side 1), which is no achievement; a kind 10000..60000 logs
// (kind, CombatRecord.country). Other kinds log nothing. A full log (500
// entries) takes no more.
void AI_AppendAchievement(std::uint16_t kind, std::uint16_t value, std::uint8_t side);
