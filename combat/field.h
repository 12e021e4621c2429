// The combat field: two halves of 3 columns by 3 rows. Half 1 is the
// player's (green, left), half 2 the enemy's (red, right); column 0 of each
// half is its front column, nearest the centre, column 2 its rearmost.
#pragma once

#include <cstdint>

// Cell owners and colours.
inline constexpr std::uint8_t SidePlayer = 1;
inline constexpr std::uint8_t SideEnemy = 2;
inline constexpr std::uint8_t OwnerNobody = 100;
inline constexpr std::uint8_t TileUnset = 100;

// Enemy units carry 240 + level where the player's carry their MoPR index.
inline constexpr std::uint16_t EnemyOwnedBase = 240;

inline constexpr int FieldHalves = 2;
inline constexpr int FieldColumns = 3;  // 0..2
inline constexpr int FieldRows = 3;     // 1..3
// The column a move reaches after the last enemy column: the target box.
inline constexpr std::uint8_t TargetColumn = 3;

inline constexpr int CardWidth = 74;
inline constexpr int CardHeight = 104;

struct FieldCell {
    std::uint16_t x = 0;
    std::uint16_t y = 0;
    std::uint16_t unitId = 0;
    std::uint8_t tile = TileUnset;
    std::uint8_t strength = 0;
    std::uint8_t level = 0;
    std::uint16_t experience = 0;
    std::uint8_t movedThisTurn = 0;
    std::uint8_t owner = OwnerNobody;
    std::uint16_t ownedIndex = 0;
    std::uint8_t colour = 0;

    bool hasUnit() const { return unitId != 0; }
};

// The address of a cell: half 1..2, column 0..2 (3 = the target box beyond
// the last column), row 1..3. A default address names no cell.
struct CellRef {
    std::uint8_t half = 0;
    std::uint8_t column = 0;
    std::uint8_t row = 0;

    bool isTarget() const { return column == TargetColumn; }
    bool onField() const { return half >= 1 && half <= 2 && column <= 2 && row >= 1 && row <= 3; }
    friend bool operator==(const CellRef&, const CellRef&) = default;
};

struct CombatFieldT {
    FieldCell cells[FieldHalves + 1][FieldColumns][FieldRows + 1];  // [1..2][0..2][1..3]

    FieldCell& at(CellRef c) { return cells[c.half][c.column][c.row]; }
    const FieldCell& at(CellRef c) const { return cells[c.half][c.column][c.row]; }
    FieldCell& at(int half, int column, int row) { return cells[half][column][row]; }
    const FieldCell& at(int half, int column, int row) const { return cells[half][column][row]; }
};

// The blank cell: every field 0 except tile 100 and owner 100.
FieldCell BlankFieldCell();

// Every cell blank, coloured by its half, with its screen position set.
void COMB_BuildField(CombatFieldT& field);

// Top-left pixel of a cell's 74 x 74 square on the combat screen.
std::uint16_t COMB_CellX(int half, int column, int row);
std::uint16_t COMB_CellY(int row);

// The first cell (halves 1, 2; columns 0..2; rows 1..3) whose square holds
// the point strictly inside; false when the point is on no cell.
bool COMB_HitCell(const CombatFieldT& field, int x, int y, CellRef& cell);

// Whether the cell holds one of the player's units with an owned record
// (MoPR 1..239) behind it.
bool COMB_HoldsOwnedUnit(const FieldCell& cell);

// Empties a cell's unit: unitId, strength, level, experience, ownedIndex 0,
// owner 100, movedThisTurn 0; tile, position and colour stay.
void COMB_EmptyCell(FieldCell& cell);
