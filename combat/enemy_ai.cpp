/*
 * Turns the enemy slots of CombatRecord into a list of units with experience, sets that list out
 * in a random formation, and later regroups the enemy against the player's units. AI_PlaceEnemy
 * has to keep its order: placement reads the globals FormationTemplates and ForceList, which the
 * two steps before it fill. AI_RearrangeEnemy uses neither global; it ranks rows and units from
 * the current field and changes it through the session's move and swap calls.
 */
#include "combat/enemy_ai.h"

#include <algorithm>
#include <cstdlib>

#include "combat/turns.h"
#include "world/combat_record.h"
#include "world/ff_core.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/timesource.h"

FormationTable FormationTemplates;
ForceListT ForceList;

namespace {

// In the order the game keeps them: 2, 3, 4, 1, 5, 6, 7, 8, 9 units, then
// an empty record. Variants not listed are zero.
struct FormationRow {
    std::uint8_t count;
    std::uint16_t v[3][3];
};
constexpr FormationRow FormationData[FormationRecordCount] = {
    {2, {{101, 0, 0}, {110, 0, 0}, {0, 0, 0}}},
    {3, {{111, 0, 0}, {10, 101, 0}, {0, 0, 0}}},
    {4, {{111, 10, 0}, {10, 111, 0}, {111, 0, 10}}},
    {1, {{10, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
    {5, {{111, 101, 0}, {101, 111, 0}, {111, 0, 101}}},
    {6, {{111, 111, 0}, {111, 10, 101}, {10, 101, 111}}},
    {7, {{111, 101, 101}, {10, 111, 111}, {111, 101, 101}}},
    {8, {{111, 101, 111}, {111, 111, 101}, {0, 0, 0}}},
    {9, {{111, 111, 111}, {0, 0, 0}, {0, 0, 0}}},
    {0, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
};

constexpr std::uint8_t StarBonus[4] = {0, 10, 20, 30};
constexpr int ExperienceCap = 121;
// A weak unit's experience spreads wider.
constexpr int WeakUnitStrength = 6;

// A country beyond CountryLast counts as economy 0 instead of indexing past the city table.
std::uint8_t EconomyOf(std::uint8_t country) { return country <= CountryLast ? zm[country].economy : 0; }

struct EnemyUnit {
    CellRef cell;
    std::int32_t value = 0;
};

}  // namespace

void AI_SetFormationTemplates() {
    for (int i = 0; i < FormationRecordCount; ++i) {
        FormationTemplate& t = FormationTemplates[i];
        t = FormationTemplate{};
        t.count = FormationData[i].count;
        for (int v = 0; v < 3; ++v)
            for (int k = 0; k < 3; ++k) t.variants[v + 1][k] = FormationData[i].v[v][k];
    }
}

// AI_PlaceFormation uses this count as the range of variant numbers to draw from, so the defined
// variants must sit at 1, 2, 3 and so on without a gap. The template for 4 units has three, the
// one for 9 units has one.
int AI_VariantCount(const FormationTemplate& t) {
    int n = 0;
    for (int v = 1; v <= FormationVariants; ++v)
        if (t.variants[v][0] != 0 || t.variants[v][1] != 0 || t.variants[v][2] != 0) ++n;
    return n;
}

// The digits are read as decimal: 101 marks rows 1 and 3, and 10 marks row 2 alone. A row outside
// 1..3 is never marked.
bool AI_RowMarked(std::uint16_t word, int row) {
    switch (row) {
        case 1: return (word / 100) % 10 != 0;
        case 2: return (word / 10) % 10 != 0;
        case 3: return word % 10 != 0;
        default: return false;
    }
}

// Sums a bonus from ZV, the city's economy, the day, the difficulty and a random part, then clamps
// the sum. For example, ZV 2, economy 4, day 6, difficulty 1 and a draw of 20 give 20 + 12 + 30 +
// 5 + 7 = 74.
std::uint8_t AI23_POPUNIradnu(std::uint16_t unitId, std::uint8_t country, std::uint8_t variation) {
    const CatalogItem& item = IsCatalogIndex(unitId) ? RO[unitId] : RO[0];
    const std::int32_t zv = item.ZV;
    const std::int32_t bonus = zv <= 3 ? StarBonus[zv] : 10 * zv;
    if (country == 0) FF_DeveloperMessage(" 0 ZEM U ISKUST  AI23_POPUNIradnu");

    const std::int32_t spread = CatalogStrength(item, item.TIP) <= WeakUnitStrength ? 10 : 0;
    // Variation and unit id shift the tick-based seed, so units built within the same tick need
    // not share one draw.
    FF_RandomSeed(static_cast<std::int32_t>(FF_TickCount() + 101u * variation + 2u * unitId));
    // The bounds are 1 and 31, or 1 and 41 for a weak unit. Taking 15 off below makes that -14 to
    // 16, or -14 to 26, so luck can also lower the result.
    const std::int32_t r = FF_RandomRange(1, spread + 31);

    const std::int32_t level = EconomyOf(country);
    std::int32_t x = bonus + (3 * level) % 256 + (5 * GameState.day) % 65536 + (r - 15) +
                     (7 * GameState.difficulty) % 256;
    if (x < 0) x = 1;
    if (x > ExperienceCap) x = ExperienceCap;
    // This floor comes last and therefore wins over the cap: a ZV of 13 gives 130, although
    // ExperienceCap is 121.
    if (x < 10 * zv) x = 10 * zv;
    return static_cast<std::uint8_t>(x);
}

void AI_BuildForceList() {
    ForceList = ForceListT{};
    int n = 0;
    for (int s = 1; s <= 4; ++s) {
        const EnemySlot& slot = CombatRecord.enemySlots[s];
        const int count = std::min<int>(slot.count, 9);
        for (int k = 1; k <= count; ++k) {
            // The loop goes on after the list is full, so each surplus unit produces its own
            // message while the first nine stay as they are.
            if (n >= ForceListLast) {
                FF_DeveloperMessage("SADCEDAPOGREDIBRRADNEJE 10");
                continue;
            }
            ++n;
            ForceList.entry[n].unitId = slot.ids[k];
            ForceList.entry[n].experience =
                AI23_POPUNIradnu(slot.ids[k], CombatRecord.country, static_cast<std::uint8_t>(s * k));
        }
    }
    ForceList.entry[0].unitId = static_cast<std::uint16_t>(n);
}

// Only the unit's own fields are written; the cell keeps its position, tile, colour and
// movedThisTurn, so the field must have been built before.
void AI_FillEnemyCell(CombatFieldT& field, std::uint16_t unitId, std::uint8_t experience, std::uint8_t half,
                      std::uint8_t row, std::uint8_t column) {
    const CatalogItem& item = IsCatalogIndex(unitId) ? RO[unitId] : RO[0];
    std::int32_t strength = CatalogStrength(item, CombatRecord.combatKind);
    if (item.TIP == TipFactory) {
        // A factory's strength is drawn between its floor and its rating.
        const std::int32_t floor = static_cast<std::int32_t>(RoundDiv(std::int64_t(strength) * (100 - item.space), 100));
        timeSource().Randomize();
        // With a rating of 40 and a space of 25 the floor is 30, and the result is 31 +
        // Random(10).
        strength = floor + 1 + timeSource().Random(strength - floor);
        FF_DeveloperMessage("DZOKER");
    }
    FieldCell& cell = field.at(half, column, row);
    cell.strength = static_cast<std::uint8_t>(strength);
    cell.experience = experience;
    cell.level = static_cast<std::uint8_t>(experience / ExperiencePerLevel);
    // Level 3 gives 243, which lies above the MoPR indices 1..239, so the value cannot be mistaken
    // for an owned record.
    cell.ownedIndex = static_cast<std::uint16_t>(cell.level + EnemyOwnedBase);
    cell.unitId = unitId;
    cell.owner = SideEnemy;
}

void AI_PlaceFormation(CombatFieldT& field, CombatView& view) {
    const int count = ForceList.count();
    const FormationTemplate* t = nullptr;
    // The zero test keeps an empty force from matching the blank last record, which has no variant
    // to draw.
    for (const FormationTemplate& f : FormationTemplates)
        if (f.count != 0 && f.count == count) t = &f;
    if (t == nullptr) return;

    const int n = AI_VariantCount(*t);
    timeSource().Randomize();
    const int v = 1 + timeSource().Random(n);

    int next = 1;
    for (std::uint8_t column = 0; column <= 2; ++column)
        for (std::uint8_t row = 1; row <= 3; ++row) {
            // Units are taken in list order, front column first and rows 1 to 3 within it. For
            // three units in variant {10, 101, 0}, the first goes to column 0 row 2 and the others
            // to column 1, rows 1 and 3. The second test stops placement if a variant ever marks
            // more cells than there are units.
            if (!AI_RowMarked(t->variants[v][column], row) || next > count) continue;
            const ForceEntry& unit = ForceList.entry[next++];
            AI_FillEnemyCell(field, unit.unitId, unit.experience, SideEnemy, row, column);
            const CellRef c{SideEnemy, column, row};
            view.cellUnitDrawn(c, field.at(c));
            view.cellCaptionDrawn(c, unit.unitId);
        }
}

void AI_PlaceEnemy(CombatSession& session) {
    AI_SetFormationTemplates();
    AI_BuildForceList();
    AI_PlaceFormation(session.field(), session.view());
}

void AI_RearrangeEnemy(CombatSession& session) {
    CombatFieldT& field = session.field();

    // The cells of a row from the player's rear to the enemy's rear.
    auto rowCell = [](int i, std::uint8_t row) {
        // Index 0, 1, 2 gives columns 2, 1, 0 of half 1, and 3, 4, 5 gives columns 0, 1, 2 of half
        // 2.
        return i < 3 ? CellRef{1, static_cast<std::uint8_t>(2 - i), row}
                     : CellRef{2, static_cast<std::uint8_t>(i - 3), row};
    };

    std::int32_t threat[4] = {};
    bool deepThreat[4] = {};  // the row's threat stands in the enemy's middle column
    CellRef goal[4];
    bool hasGoal[4] = {};
    int playerUnits = 0;
    for (std::uint8_t row = 1; row <= 3; ++row) {
        for (int i = 0; i < 6; ++i) {
            const CellRef c = rowCell(i, row);
            const FieldCell& f = field.at(c);
            if (f.hasUnit() && f.owner == SidePlayer) {
                ++playerUnits;
                // Later cells overwrite earlier ones, so the row's threat is its player unit that
                // has advanced furthest, not its strongest or the sum.
                threat[row] = f.strength + f.level;
                deepThreat[row] = c.half == 2 && c.column == 1;
            }
        }
        // Walking back from the enemy's rear and keeping the last match makes the goal the
        // enemy-coloured cell nearest the player's rear. On a freshly built field that is column 0
        // of half 2.
        for (int i = 5; i >= 0; --i) {
            const CellRef c = rowCell(i, row);
            if (field.at(c).colour == SideEnemy) {
                goal[row] = c;
                hasGoal[row] = true;
            }
        }
    }

    // Holds row numbers, most urgent first. With no deep threat, rows threatening 5, 9 and 2 come
    // out as 2, 1, 3. A deep threat met at a later position is exchanged forward whatever its
    // strength.
    int order[4] = {0, 1, 2, 3};
    for (int p = 1; p <= 2; ++p)
        for (int q = p + 1; q <= 3; ++q)
            if (deepThreat[order[q]] || threat[order[q]] > threat[order[p]]) std::swap(order[p], order[q]);

    EnemyUnit units[FieldHalves * FieldColumns * FieldRows];
    int enemyUnits = 0;
    for (std::uint8_t h = 1; h <= 2; ++h)
        for (std::uint8_t c = 0; c <= 2; ++c)
            for (std::uint8_t r = 1; r <= 3; ++r) {
                const FieldCell& f = field.at(h, c, r);
                if (f.hasUnit() && f.owner == SideEnemy) units[enemyUnits++] = {CellRef{h, c, r}, f.strength + f.level};
            }
    // The stable sort leaves units of equal value in field order, so the same field gives the same
    // ranking.
    std::stable_sort(units, units + enemyUnits,
                     [](const EnemyUnit& a, const EnemyUnit& b) { return a.value > b.value; });

    // The flags are reused below to mark cells already arranged in this pass, so leftovers from
    // earlier moves would block swaps.
    for (std::uint8_t h = 1; h <= 2; ++h)
        for (std::uint8_t c = 0; c <= 2; ++c)
            for (std::uint8_t r = 1; r <= 3; ++r) field.at(h, c, r).movedThisTurn = 0;

    // A unit keeps its place in the list when it moves: follow it.
    auto follow = [&](CellRef from, CellRef to) {
        for (int k = 0; k < enemyUnits; ++k) {
            // The else matters: a unit just set to the new cell must not be sent back by the
            // second test. After a swap the other unit takes the old cell; after a move into an
            // empty cell only the first test applies.
            if (units[k].cell == from)
                units[k].cell = to;
            else if (units[k].cell == to)
                units[k].cell = from;
        }
    };

    // Pairs the strongest unit with the most urgent row, the second with the next, and stops when
    // either side runs out of units.
    for (int i = 1; i <= 3 && i <= enemyUnits && i <= playerUnits; ++i) {
        const int row = order[i];
        if (!hasGoal[row]) break;
        const CellRef target = goal[row];
        const CellRef from = units[i - 1].cell;
        FieldCell& g = field.at(target);
        // A goal cell occupied by a player unit meets neither condition, so that row is left as it
        // is.
        if (!g.hasUnit()) {
            COMB_MoveCell(session, from, target);
            follow(from, target);
            field.at(target).movedThisTurn = 1;
        } else if (g.owner == SideEnemy && !(from == target) && std::abs(units[i - 1].value - (g.strength + g.level)) >= 2 &&
                   field.at(from).movedThisTurn == 0) {
            // Reached only if the values differ by at least 2: 9 against 7 swaps, 9 against 8 does
            // not. A unit whose cell was already arranged in this pass is not pulled away again.
            COMB_SwapCells(session, from, target);
            follow(from, target);
            field.at(from).movedThisTurn = 1;
            field.at(target).movedThisTurn = 1;
        }
    }
}
