// The escort screen's rules: the list of every unit travelling with the
// player, where each entry sits in the two-column grid, which grid point
// names which entry, and the repair and sale of one escort unit. Qt-free;
// the screen (map/escort_screen.h) draws the list and turns clicks into
// these calls. Questions and refusals go through the message host.
//
// The escort repairs and sells on its own terms, unlike the single-unit
// dialog: a repair costs the share of the five strengths lost (their sums
// taken in 8 bits, as the old screen kept them) of the full price, and a
// sale brings seven tenths of the price whatever the unit's strength.
#pragma once

#include <cstdint>

#include "world/records.h"

// EscortList: a count and entries 1..239.
inline constexpr int EscortEntryLast = MaxOwnedObjects;
struct EscortEntry {
    std::uint16_t x = 0;
    std::uint16_t y = 0;
    std::uint16_t item = 0;   // catalogue index of the unit
    std::uint16_t owned = 0;  // MoPR index, 0 an empty entry
};
struct EscortListRecord {
    std::uint16_t count = 0;
    EscortEntry entry[EscortEntryLast + 1];
};
extern EscortListRecord EscortList;

// The grid: origin, size, the two card columns, the cell pitch, the rows
// and cells shown at once.
inline constexpr int EscortGridX = 17;
inline constexpr int EscortGridY = 17;
inline constexpr int EscortGridWidth = 192;
inline constexpr int EscortGridHeight = 530;
inline constexpr int EscortCellInner = 10;
inline constexpr int EscortCellPitch = 104;
inline constexpr int EscortLeftX = 27;
inline constexpr int EscortRightX = 131;
inline constexpr int EscortColumnSplitX = 113;  // a click left of it is the left column
inline constexpr int EscortVisibleRows = 5;
inline constexpr int EscortVisibleCells = 2 * EscortVisibleRows;

inline constexpr const char* EscortTextNoMoney = "NOT ENOUGH MONEY FOR RECOVER";

// 104 x ((cell + 1) div 2 - 1) + 10: the top of a cell's card within the grid.
int PRAT2_CellTop(int cell);
// Entries 1..239 at the left column, y their cell top + 17, holding no unit.
void PRAT2_InitEscortSlots();
// Every owned record 1..239 with an item, a type that is no company object
// and country 0, in record order; the count also goes to
// CombatRecord.deployableCount.
void PRAT2_FillEscortList();
// The left x of a cell's card: odd cells left, even cells right.
int PRAT2_CellX(int cell);

// The entry a press at (x, y) on the screen names with the grid scrolled
// by `scroll` rows: 0 outside the five drawn rows or the grid's columns, or
// past the list's count.
int PRAT_EscortEntryAt(int x, int y, int scroll);
// Whether Up and Down may scroll from `scroll`.
bool PRAT_CanScrollUp(int scroll);
bool PRAT_CanScrollDown(int scroll, int count);

// The repair of owned record index: the 8-bit sums of its five catalogue
// strengths (full) and of what it lost (catalogue - current, each kind),
// and the price Round(lost / full x CENA), 0 when full is 0.
struct EscortRepair {
    std::uint8_t full = 0;
    std::uint8_t current = 0;
    std::uint8_t lost = 0;
    std::int32_t price = 0;
};
EscortRepair PRAT_RepairOf(int index);
// The repair button is enabled when the 8-bit sum of the current strengths
// is below the 8-bit sum of the catalogue's.
bool PRAT_RepairOffered(int index);
// Round(CENA x 0.7), halves to even.
std::int32_t PRAT_SalePrice(int index);

enum class EscortResult {
    Done,      // repaired or sold
    Refused,   // a refusal was shown; nothing changed
    Declined,  // the player did not answer YES
    Ignored,   // no such unit
};

// Asks code 20 for the repair price; on YES restores the five strengths
// and takes the price, or says EscortTextNoMoney when the cash is short.
EscortResult PRAT_RepairUnit(int index);
// The refusal code of selling jet record index: 16 when the company holds
// fewer than two jets, 15 when its seats are more than the free ones, 0
// when it may go (and for anything that is no jet).
int PRAT_JetSaleRefusal(int index);
// Refuses a jet by PRAT_JetSaleRefusal, asks code 10 for the sale price and
// on YES alone sells: the cash grows by the price, the record goes, and the
// mission check runs.
EscortResult PRAT_SellUnit(int index);
