// The mission table: the 40 slots of MissionRecord, 33 of them filled once
// per run at start-up with the built-in missions and their starting units,
// which are drawn at random from the catalogue here and then serve every
// game of the run.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "world/pstr.h"
#include "world/records.h"

// ---------------------------------------------------------------------------
// Limits of a mission record.
inline constexpr int MaxMissionUnits = 15;
inline constexpr int MaxMissionObjects = 15;
inline constexpr int MaxBrandPlaces = 10;
inline constexpr std::uint8_t BuiltInMissionCount = 33;

// Goal kinds (MissionRecord.kind, copied to GameState.missionType).
inline constexpr std::uint8_t MissionKindProfit = 10;
inline constexpr std::uint8_t MissionKindOscar = 11;
inline constexpr std::uint8_t MissionKindBrand = 12;

// A mission's score file number is the mission number plus this.
inline constexpr std::uint8_t ScoreTableBase = 100;

// Unique items already given to the mission being built.
inline constexpr std::uint16_t UsedItemLimit = 30;
// Entries of a unit definition (the input of PUniPratnju).
inline constexpr int UnitDefinitionEntries = 10;

// ---------------------------------------------------------------------------
// The record.

// A starting unit: station 0 starts with the player in the jet, s in the
// city of the mission's object s.
struct MissionUnit {
    std::uint16_t item = 0;
    std::uint8_t station = 0;
};

// A starting object: type 6, 7 or 8 (0 = empty slot) in a region or
// continent; mission start picks the city.
struct MissionObject {
    std::uint8_t type = 0;
    std::uint8_t subtype = 0;
    std::uint16_t place = 0;
};

// A brand preset; the low bytes go to DATA_SetBrandStrength, centre and
// spread as signed bytes. Place 0 = none.
struct BrandPlace {
    std::uint16_t place = 0;
    std::uint16_t centre = 0;
    std::uint16_t spread = 0;
};

struct MissionRecord {
    std::uint16_t number = 0;  // = slot number; 0 = empty slot
    PStr<30> name;
    std::uint8_t scoreTable = 0;  // number + 100
    std::uint8_t kind = 0;
    std::uint16_t target = 0;        // kind 11 the city; kind 12 continents as digits
    std::uint16_t profitTarget = 0;  // kind 10, thousands of dollars
    std::uint16_t deadline[4] = {};  // 1..3: Major Victory, Victory, Draw; 0/0/0 none
    std::int32_t cash = 0;           // thousands of dollars
    std::uint8_t startPlace = 0;
    MissionUnit units[MaxMissionUnits + 1];        // 1..15
    MissionObject objects[MaxMissionObjects + 1];  // 1..15
    BrandPlace brandPlaces[MaxBrandPlaces + 1];    // 1..10
    std::int8_t worldEconomy = 0;
    std::int8_t brandPosition = 0;
    CompetitorGroup groups[MaxGroups + 1];  // 1..20
    std::uint8_t variant = 0;
};

// Slots 1..MaxMissions.
extern MissionRecord MissionTable[MaxMissions + 1];
extern std::uint8_t MissionCount;

// The catalogue indexes of unique items already given to the mission being
// built: items[1..count].
struct UsedItems {
    std::uint16_t count = 0;
    std::uint16_t items[UsedItemLimit + 1] = {};
};
extern UsedItems UsedItemList;

// ---------------------------------------------------------------------------
// The fill.

// Clears the 40 slots and writes missions 1..33; MissionCount := 33.
void DSC_FillMissionTable();

// A unit definition: five parallel arrays, entries 1..10. levelCode: tens
// digit the lowest star level, units digit the highest, 0 any level.
// Entries with count 0 are skipped.
struct UnitDefinition {
    std::uint16_t type[UnitDefinitionEntries + 1] = {};
    std::uint8_t subtype[UnitDefinitionEntries + 1] = {};
    std::uint8_t count[UnitDefinitionEntries + 1] = {};
    std::uint8_t station[UnitDefinitionEntries + 1] = {};
    std::uint8_t levelCode[UnitDefinitionEntries + 1] = {};
};

// Draws the defined units into units[1..n] of mission m and returns n. A
// mission holds at most 15 units; what does not fit is not drawn. A unit for
// which the catalogue has no candidate is stored as item 0, which the
// mission start skips.
std::uint8_t PUniPratnju(std::uint8_t m, const UnitDefinition& def);

// The record with exactly that name (first 25 characters; a single blank
// names none), else a random free record of the type and subtype within the
// level range (0/0 any level), else of any level; 0 when nothing qualifies.
std::uint16_t DSC_PickCatalogItem(std::string_view name, std::uint8_t type, std::uint8_t subtype,
                                  std::uint8_t levelMin, std::uint8_t levelMax);
// False when the item may not be given to this mission again.
bool DSC_ItemAllowed(std::uint16_t item);
// Appends the item to UsedItemList (a full list takes no more).
void DSC_MarkItemUsed(std::uint16_t item);

// ---------------------------------------------------------------------------
// The built-in missions as data (world/mission_table_data.cpp).

struct MissionUnitDef {
    std::uint8_t count = 0;
    std::uint8_t type = 0;
    std::uint8_t subtype = 0;
    std::uint8_t levelCode = 0;
    std::uint8_t station = 0;
};

struct MissionObjectDef {
    std::uint8_t type = 0;
    std::uint8_t subtype = 0;
    std::uint8_t place = 0;
};

struct BrandPlaceDef {
    std::uint8_t place = 0;
    std::int8_t centre = 0;
    std::int8_t spread = 0;
};

struct MissionDef {
    std::string_view name;
    std::uint8_t kind = 0;
    std::uint16_t target = 0;
    std::uint16_t profitTarget = 0;
    std::uint16_t deadline[3] = {};
    std::int32_t cash = 0;
    std::uint8_t startPlace = 0;
    std::int8_t brandPosition = 0;
    std::uint8_t variant = 0;
    std::array<MissionUnitDef, UnitDefinitionEntries> units{};
    std::string_view jet;
    std::array<MissionObjectDef, MaxMissionObjects> objects{};
    std::array<BrandPlaceDef, MaxBrandPlaces> brandPlaces{};
};

extern const std::array<MissionDef, BuiltInMissionCount> BuiltInMissions;
