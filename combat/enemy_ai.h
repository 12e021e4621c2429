// The computer side in combat: its force as a list of units with their
// experience, its formation on the right half of the field, and the
// rearrangement before each of its moves that sets its strongest units
// against the rows the player's units threaten.
#pragma once

#include <cstdint>

#include "combat/field.h"
#include "combat/session.h"

inline constexpr int FormationRecordCount = 10;
inline constexpr int FormationVariants = 9;
inline constexpr int ForceListLast = 9;

// One formation per unit count. Word k of a variant is column k of the right
// half (0 = front); its digits mark rows: hundreds row 1, tens row 2, units
// row 3. A variant of three zeros is not defined.
struct FormationTemplate {
    std::uint8_t count = 0;
    std::uint16_t variants[FormationVariants + 1][3] = {};  // 1..9
};
using FormationTable = FormationTemplate[FormationRecordCount];

extern FormationTable FormationTemplates;

struct ForceEntry {
    std::uint16_t unitId = 0;
    std::uint8_t experience = 0;
};
// Entry 0's unitId holds the number of units.
struct ForceListT {
    ForceEntry entry[ForceListLast + 1];
    int count() const { return entry[0].unitId; }
};

extern ForceListT ForceList;

// Fills FormationTemplates (stored for 2, 3, 4, 1, 5, 6, 7, 8, 9 units, then
// an empty record).
void AI_SetFormationTemplates();
// The number of defined variants of a template.
int AI_VariantCount(const FormationTemplate& t);
// Whether row `row` (1..3) is marked in a column word.
bool AI_RowMarked(std::uint16_t word, int row);

// The experience of one enemy unit in the combat's city.
std::uint8_t AI23_POPUNIradnu(std::uint16_t unitId, std::uint8_t country, std::uint8_t variation);

// ForceList from CombatRecord.enemySlots (at most 9 units).
void AI_BuildForceList();

// Puts an enemy unit on a cell with its strength for the combat kind (a
// random one for a type 7 unit), experience, level and 240 + level.
void AI_FillEnemyCell(CombatFieldT& field, std::uint16_t unitId, std::uint8_t experience, std::uint8_t half,
                      std::uint8_t row, std::uint8_t column);

// Places ForceList in a random variant of its template; nothing when no
// template has its count.
void AI_PlaceFormation(CombatFieldT& field, CombatView& view);

// The screen's activation: templates, force list, formation.
void AI_PlaceEnemy(CombatSession& session);

// Before each move of side 2.
void AI_RearrangeEnemy(CombatSession& session);
