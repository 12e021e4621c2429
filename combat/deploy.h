// The deploy strip's rule side: which of the player's units may join the
// combat, and the list the strip shows four at a time.
#pragma once

#include <cstdint>

inline constexpr int DeployListLast = 61;   // entries 0..61
inline constexpr int DeployListUsed = 60;   // entries 1..60 hold units
inline constexpr int DeployVisibleSlots = 4;
inline constexpr int DeployStripY = 478;

struct DeployEntry {
    std::uint16_t x = 0;
    std::uint16_t y = 0;
    std::uint16_t unitId = 0;      // entry 0: the number of listed units
    std::uint16_t ownedIndex = 0;
};

struct DeployListT {
    DeployEntry entry[DeployListLast + 1];
    std::uint16_t count() const { return entry[0].unitId; }
};

// x of visible slot k (1..4) relative to the strip: (74 + 30) * (k - 1) + 15.
int SKROL_SlotX(int k);

// Count 0; entries 1..60 at their slot positions with no unit.
void SKROL_InitDeployList(DeployListT& list);

// Whether owned record `index` (1..239) may be deployed in the combat that
// CombatRecord describes.
bool SKROL_IsDeployable(int index);

// Fills the list from MoPR records 1..239 in order (at most 60) and writes
// the count to entry 0 and to CombatRecord.deployableCount.
void SKROL_FillDeployList(DeployListT& list);

// The ownedIndex of the visible unit under the point (bounds inclusive), 0
// when none. `scroll` is the entry shown before the first visible slot.
std::uint16_t SKROL_HitStrip(const DeployListT& list, std::uint8_t scroll, int x, int y);
