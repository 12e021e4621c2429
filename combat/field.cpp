/*
 * Gives the cells of the field their pixel positions and starting state, finds the cell under a
 * point and clears units from cells. COMB_BuildField has to run before COMB_HitCell, which
 * compares the point with the x and y stored in each cell and does not compute them again.
 */
#include "combat/field.h"

#include "world/records.h"

namespace {

// Left edge of each column by half: half 1 counts its columns from the
// centre outwards to the left, half 2 to the right.
constexpr std::uint16_t ColumnX[FieldHalves + 1][FieldColumns] = {
    {0, 0, 0},
    {278, 167, 56},
    {446, 557, 668},
};
constexpr std::uint16_t RowY[FieldRows + 1] = {0, 31, 156, 281};
// The middle row sits closer to the centre line.
constexpr int MiddleRowShift = 26;

}  // namespace

FieldCell BlankFieldCell() { return FieldCell{}; }

// A half or column out of range, including the target box's column 3, yields 0.
std::uint16_t COMB_CellX(int half, int column, int row) {
    if (half < 1 || half > 2 || column < 0 || column > 2) return 0;
    int x = ColumnX[half][column];
    // In column 0, row 2 starts at 278 + 26 = 304 in half 1 and at 446 - 26 = 420 in half 2.
    if (row == 2) x += half == 1 ? MiddleRowShift : -MiddleRowShift;
    return static_cast<std::uint16_t>(x);
}

std::uint16_t COMB_CellY(int row) { return row >= 1 && row <= 3 ? RowY[row] : 0; }

void COMB_BuildField(CombatFieldT& field) {
    for (int h = 1; h <= FieldHalves; ++h)
        for (int c = 0; c < FieldColumns; ++c)
            for (int r = 1; r <= FieldRows; ++r) {
                FieldCell& cell = field.at(h, c, r);
                cell = BlankFieldCell();
                cell.colour = static_cast<std::uint8_t>(h);
                cell.x = COMB_CellX(h, c, r);
                cell.y = COMB_CellY(r);
            }
}

bool COMB_HitCell(const CombatFieldT& field, int x, int y, CellRef& cell) {
    for (int h = 1; h <= FieldHalves; ++h)
        for (int c = 0; c < FieldColumns; ++c)
            for (int r = 1; r <= FieldRows; ++r) {
                const FieldCell& f = field.at(h, c, r);
                // CardWidth serves both axes because the area is square. A cell at x 278 accepts
                // 279 to 351, so its edge pixels belong to no cell.
                if (f.x < x && x < f.x + CardWidth && f.y < y && y < f.y + CardWidth) {
                    cell = CellRef{static_cast<std::uint8_t>(h), static_cast<std::uint8_t>(c),
                                   static_cast<std::uint8_t>(r)};
                    return true;
                }
            }
    return false;
}

bool COMB_HoldsOwnedUnit(const FieldCell& cell) {
    return cell.owner == SidePlayer && cell.ownedIndex >= 1 && cell.ownedIndex <= MaxOwnedObjects;
}

// Assigning a blank cell instead would also wipe the position that hit testing needs and the
// colour that AI_RearrangeEnemy looks for.
void COMB_EmptyCell(FieldCell& cell) {
    cell.unitId = 0;
    cell.strength = 0;
    cell.level = 0;
    cell.experience = 0;
    cell.ownedIndex = 0;
    cell.owner = OwnerNobody;
    cell.movedThisTurn = 0;
}
