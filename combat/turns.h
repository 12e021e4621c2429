// The turn engine: one side's move across the three rows and the cell
// operations behind it (slide, move, swap, capture, strike). The player's
// units move from half 1 column 2 towards half 2 column 2 and on to the
// enemy's target box; the enemy's the mirror way. "Behind" a cell is the
// next cell in the mover's direction.
#pragma once

#include <cstdint>

#include "combat/field.h"
#include "combat/session.h"

// The moving side's front unit in `row`: its unit deepest in the other half
// (column 2, 1, 0), else its unit nearest the front of its own half (column
// 0, 1, 2). False when the side has no unit in the row.
bool COMB_FrontUnit(const CombatFieldT& field, std::uint8_t side, std::uint8_t row, CellRef& cell);

// The cell one step on from `from` in `side`'s direction; column 3 of the
// other half is the target box. occupied: the next cell is on the field and
// holds a unit.
CellRef COMB_NextCell(const CombatFieldT& field, CellRef from, std::uint8_t side, bool& occupied);

// The unit's data go to `to` (colour and movedThisTurn with them); `from` is
// emptied and keeps the colour it now shares with `to`. Both frames redrawn.
void COMB_SlideCell(CombatSession& session, CellRef from, CellRef to);

// The card moves from `from` to `to` in 25-pixel steps and the unit's data
// follow; colours and movedThisTurn stay with the cells.
void COMB_MoveCell(CombatSession& session, CellRef from, CellRef to);
// The card moves off the field to x = 800 in 40-pixel steps; the cell keeps
// its data (the enemy's retreat).
void COMB_MoveCellOffField(CombatSession& session, CellRef from);

// The two units change places, with their colours and movedThisTurn.
void COMB_SwapCells(CombatSession& session, CellRef a, CellRef b);

// `side` takes over the unit on `cell`. The player's capture makes a new
// owned record; when none is free it fails and the unit stays the enemy's.
// Returns true when the unit changed sides.
bool COMB_CaptureUnit(CombatSession& session, std::uint8_t side, CellRef cell);

// The unit on `cell` (on its last enemy column) strikes the other side's
// target box for exactly 1 point (never below 0) and may decide the combat.
void COMB_StrikeTarget(CombatSession& session, CellRef cell);

// True when `side` has no unit on the field.
bool COMB_SideHasNoUnits(const CombatFieldT& field, std::uint8_t side);

// One side's move, rows 1, 2, 3.
void COMB_MoveSide(CombatSession& session, std::uint8_t side);

// Hours a turn takes on the clock: 2 for the fashion show, the Oscar and the
// campaign, 1 for every other combat.
std::uint16_t COMB_TurnHours(std::uint16_t combatCode);

// The card of the unit on a cell, with captions.
CardFace COMB_CardOf(const FieldCell& cell);
