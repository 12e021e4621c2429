// What the developer screens list, built from the records without Qt: the
// subtype price table of the spy screen, the catalogue and market lists of
// the service screen, the unit boxes and city rows of the headquarters
// screen, the catalogue page of the all-items screen and the text of the
// out-of-business notice. The screens (map/developer_screens.h) only put
// these lines where they belong.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/records.h"

// --- F_SPY: one line for each of 19 subtypes, in this order.
struct SpySubtype {
    std::uint8_t type;
    std::uint8_t subtype;
};
inline constexpr std::array<SpySubtype, 19> SpySubtypes{{
    {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {2, 1}, {2, 3},
    {2, 4}, {2, 5}, {2, 6}, {2, 1}, {3, 2}, {3, 4}, {3, 5}, {3, 6}, {3, 7},
}};
inline constexpr std::size_t SpyNameWidth = 20;
inline constexpr std::size_t SpyNameLength = 15;
inline constexpr std::size_t SpyColumnWidth = 16;
inline constexpr int SpyColumns = 5;
// The subtype's name (at most 15 characters) padded to 20, then five
// columns of 16: the price by star level 0..3 (column 4 always 0), the
// marker "k*", blanks.
std::string SPY_SubtypeLine(int type, int subtype);
std::vector<std::string> SPY_GroupLines();

// --- F2_SERVIS.
inline constexpr const char* ServisCatalogueHeading = "RO LISTA";
inline constexpr const char* ServisMarketHeading = "RZ LISTA";
inline constexpr const char* ServisListCountPrefix = "RZT BROJ ZAPISA: ";
// "RO LISTA" and the name of every catalogue item.
std::vector<std::string> SERVIS_CatalogueLines();
// "UNIT " + name + " IDE U " + city for every catalogue item of a type other
// than 1, 4 and 5 of star level 0 at home in a city, then "RZ LISTA".
std::vector<std::string> SERVIS_PlacedUnitLines();
// One line for every record of the current city's market RZ: name, " ZV:",
// star level, " $: ", price.
std::vector<std::string> SERVIS_MarketLines();
// The market grid's list RZT as the service screen lists it: the count,
// then one line per record.
std::vector<std::string> SERVIS_GridListLines();
// Hands SERVIS_GridListLines to the map host, line by line, while
// GameSettings.releaseBuild is 0 (nothing could show them otherwise).
void SERVIS_ReportGridList();

// --- F_HQ: eleven boxes of 6 x 4 cells of 30 pixels.
inline constexpr int HqBoxCount = 11;
inline constexpr int HqBoxColumns = 6;
inline constexpr int HqBoxRows = 4;
inline constexpr int HqBoxCells = HqBoxColumns * HqBoxRows;
inline constexpr int HqCellSize = 30;
struct HqBoxPlace {
    int x, y;
    const char* caption;
};
inline constexpr std::array<HqBoxPlace, HqBoxCount + 1> HqBoxPlaces{{
    {0, 0, ""},
    {15, 50, "26"},       {210, 50, "24 25"},   {405, 50, "55 56"},    {600, 50, "21-23"},
    {15, 220, "34"},      {210, 220, "35"},     {405, 220, "36 37"},   {600, 220, "others"},
    {15, 390, "51-54 57"}, {210, 390, "43"},    {405, 390, "41 42"},
}};
struct HqBox {
    int count = 0;
    std::uint8_t units[HqBoxCells + 1] = {};  // 1..count, MoPR indexes
};
using HqBoxes = std::array<HqBox, HqBoxCount + 1>;  // 1..11
// The box of a key TIP x 10 + PODTIP.
int HQ_BoxOfKey(int key);
// Every owned record 1..239 with an item sorted into its box; a box keeps
// its first 24 and drops the rest.
HqBoxes HQ_SortUnits();
// The box and cell (row-major, from 1) under a press; 0, 0 outside them.
struct HqCellHit {
    int box = 0;
    int cell = 0;
};
HqCellHit HQ_CellAt(int x, int y);

// The world statistics: city records 1..117 in three columns of 39.
inline constexpr int HqStatRows = 117;
inline constexpr int HqStatRowsPerColumn = 39;
struct HqStatRow {
    int x = 0, y = 0;
    bool filled = false;     // a city of the game: the rest print empty
    int flagImage = -1;      // index in flagList, -1 none
    std::string name;
    int devRating = 0;
    int brand = 0;
};
HqStatRow HQ_StatRow(int record);

// --- F_ALL: the catalogue by type, columns of 24 rows of 22 pixels.
inline constexpr int SviRows = 24;
inline constexpr int SviRowHeight = 22;
inline constexpr std::array<int, 5> SviColumnX{2, 160, 320, 480, 640};
inline constexpr int SviColumnCount = static_cast<int>(SviColumnX.size());
struct SviEntry {
    std::uint16_t item = 0;
    int x = 0, y = 0;
};
// The items of the type (and subtype, unless 0), as many as the columns
// hold, each with its place.
std::vector<SviEntry> SVI_CatalogueEntries(int type, int subtype);
// The text of an entry beside its picture, in two lines: its number, name
// with type and subtype; then its price, star level, its five cities, and
// "STT100,zem:" with its place for an item reserved for the computer side.
struct SviText {
    std::string head;
    std::string tail;
};
SviText SVI_EntryText(std::uint16_t item);

// --- F_POR_ost: Tag = kind x 100000000 + city x 10000 + entry.
struct PorNotice {
    bool written = false;
    std::string label2;
    std::string label3;
};
PorNotice POR_DecodeNotice(std::int32_t tag);
