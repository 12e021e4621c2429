// The request and result of one business combat. The record sits with the
// other shared records because the game-state reset clears it; the combat
// rules that fill and read it live in combat/.
#pragma once

#include <cstdint>

#include "world/pstr.h"

struct EnemySlot {
    std::uint8_t type = 0;
    std::uint8_t count = 0;
    std::uint16_t ids[10] = {};  // 1..count; entry 0 reserved
};

struct CombatSide {
    PStr<20> name;
    PStr<20> subtitle;
    std::uint8_t targetKind = 0;
    std::uint16_t targetId = 0;
    std::uint8_t targetStrength = 0;
};

struct CombatRecordT {
    std::uint16_t combatCode = 0;
    std::uint8_t combatKind = 0;
    std::uint8_t country = 0;
    std::uint8_t playerTargetKind = 0;
    EnemySlot enemySlots[5];  // 1..4
    std::uint8_t result = 0;
    std::uint8_t enemyFieldEmpty = 0;
    std::uint16_t deployableCount = 0;
    std::uint8_t playerDefends = 0;
    std::uint8_t defendsObject = 0;
    std::uint8_t groupIndex = 0;
    CombatSide side[3];  // 1 the player, 2 the enemy
    std::int32_t stake = 0;
    std::uint8_t objectIndex = 0;
    std::uint16_t takeoverTarget = 0;
    std::uint8_t turn = 0;
    std::uint8_t takeover = 0;
    std::uint8_t difficulty = 0;
    PStr<65> leftCaption;
    PStr<65> rightCaption;
};

extern CombatRecordT CombatRecord;

// Every field 0 except turn = 1.
CombatRecordT CombatRecordTemplate();
