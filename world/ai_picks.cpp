/*
 * Appends to a log whose entry 0 holds the running count in its value field; records start at
 * entry 1, and the count rises only after the new entry has been filled in.
 */
#include "world/ai_picks.h"

#include "world/combat_record.h"
#include "world/records.h"

void AI_AppendAchievement(std::uint16_t kind, std::uint16_t value, std::uint8_t side) {
    if (kind == AchievementNeutralised && side == AchievementSidePlayer) return;
    const bool wonAction = kind >= AchievementOscarBase && kind <= AchievementActionLast;
    if (kind != AchievementNeutralised && !wonAction) return;
    const int count = AchievementLog[0].value;
    if (count >= AchievementLast) return;  // the 501st entry has no room
    AchievementEntry& e = AchievementLog[count + 1];
    e.kind = kind;
    e.value = wonAction ? CombatRecord.country : value;
    AchievementLog[0].value = static_cast<std::uint16_t>(count + 1);
}
