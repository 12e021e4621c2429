// Setting up a business combat: the request codes, the enemy force table,
// the difficulty, the enemy force and both sides' targets. C3_SetupCombat
// fills CombatRecord; the caller then shows the combat screen.
#pragma once

#include <array>
#include <cstdint>

#include "world/combat_record.h"

// Request codes that callers pass to C3_SetupCombat besides the stored codes.
inline constexpr std::uint16_t CMB_REQ_GROUP_IN_CITY = 1001;  // stored as 221, 241, 251
inline constexpr std::uint16_t CMB_REQ_GROUP_ARRIVES = 1002;  // stored as 121, 141, 151

// Stored combat codes.
inline constexpr std::uint16_t CombatFashionShow = 21;
inline constexpr std::uint16_t CombatFashionOscar = 22;
inline constexpr std::uint16_t CombatMarketingCampaign = 41;
inline constexpr std::uint16_t CombatBrandEntryAttack = 42;
inline constexpr std::uint16_t CombatBusinessEntryAttack = 51;
inline constexpr std::uint16_t CombatTakeover = 52;
inline constexpr std::uint16_t CombatAntiMarketing = 341;
inline constexpr std::uint16_t CombatFactoryAttack = 352;
inline constexpr std::uint16_t CombatShopAttack = 353;

// CombatRecord.result.
inline constexpr std::uint8_t CombatRunning = 0;
inline constexpr std::uint8_t CombatDeclined = 20;
inline constexpr std::uint8_t CombatPlayerLost = 200;
inline constexpr std::uint8_t CombatPlayerWon = 210;
inline constexpr std::uint8_t CombatEnemyRetreated = 220;

// Combat kinds (the TIP of the people who fight).
inline constexpr std::uint8_t CombatKindFashion = 2;
inline constexpr std::uint8_t CombatKindBrand = 4;
inline constexpr std::uint8_t CombatKindBusiness = 5;

// Difficulty range of the table combats.
inline constexpr int MinDifficulty = 3;
inline constexpr int MaxDifficulty = 9;

// The kind of contest by the stored code's hundreds digit.
constexpr bool IsCityContestCode(int code) { return code >= 0 && code <= 99; }
constexpr bool IsGroupAtObjectCode(int code) { return code >= 100 && code <= 199; }
constexpr bool IsGroupInCityCode(int code) { return code >= 200 && code <= 299; }
constexpr bool IsObjectAttackCode(int code) { return code >= 300 && code <= 399; }
// Side 1's target is the player's character for these codes, else an object.
constexpr bool DefendsCharacterCode(int code) { return IsCityContestCode(code) || IsGroupInCityCode(code); }

// ---------------------------------------------------------------------------
// The enemy force table: 83 rows; a unit code is TIP * 10 + PODTIP.
struct ForceRow {
    std::uint8_t id;
    std::uint8_t category;
    std::uint8_t level;  // 1..9
    std::uint8_t counts[4];
};
inline constexpr int ForceRowCount = 83;
extern const std::array<ForceRow, ForceRowCount> EnemyForceTable;

// Force categories and their four unit codes (0 = none).
inline constexpr std::uint8_t ForceFashionContest = 11;
inline constexpr std::uint8_t ForceBrand = 30;
inline constexpr std::uint8_t ForceBusinessEntry = 21;
inline constexpr std::uint8_t ForceBusinessObject = 20;
inline constexpr std::uint8_t ForceModels = 10;
// The four unit codes of a category; all 0 for an unknown category.
std::array<std::uint8_t, 4> ForceUnitCodes(std::uint8_t category);
// The force category a stored code draws from; 0 for codes without one.
std::uint8_t ForceCategoryOfCode(std::uint16_t code);

// ---------------------------------------------------------------------------
// Fills CombatRecord for the request and returns its combatKind (2, 4 or 5),
// 0 when the code has no case (the record then stays blank and no combat may
// be shown). country: the combat's city (1001 takes the group's location);
// group: a CompetitorGroups record (1001, 1002); objectIndex: the MoPR index
// of the attacked object (341, 352, 353, 1002).
std::uint8_t C3_SetupCombat(std::uint16_t code, std::uint8_t country, std::uint8_t group, std::uint8_t objectIndex,
                            std::uint16_t takeoverTarget);

// The combat difficulty for a base value: base + GameState.difficulty and
// a random -1/0/+1 on three draws in ten, clamped to 3..9. The base is taken
// as a full integer so that a very late day cannot wrap it.
std::uint8_t C3_ClampDifficulty(std::int32_t base);

// Fills CombatRecord.enemySlots: from the group's unit slots for a group
// combat, else from a random row of the force table at the difficulty.
void C3_BuildEnemyForce(std::uint16_t code, std::uint8_t kind);

// Fills CombatRecord.side[1] and side[2].
void C3_SetSideTargets();

// The money at stake of a group brand combat (141, 241): 2000..10000 in
// steps of 2000.
std::int32_t C3_ComputeStake(std::uint16_t code, std::uint8_t country);

// One of the player's objects in the city (a MoPR index) as the target of an
// attack, 0 when none qualifies. group 0: any object; otherwise only those
// that suit the group's kind (brand: brand objects; business: factories and
// shops; fashion: none).
std::uint16_t C3_PickTargetObject(std::uint8_t country, std::uint8_t group);
