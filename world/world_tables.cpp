/*
 * Holds the built-in world data as compile-time tables and copies it into the global records that
 * the rest of the program reads and may change. Each fill function writes its own global: the type
 * catalogue, the city records with their counts, the region sets, or the display settings. None
 * reads what another wrote, so they can run in any order and can be repeated to restore the
 * built-in values. Positions carry meaning throughout: table rows become numbered records starting
 * at 1, and slot 0 is left as filler. ContinentName alone copies nothing and answers straight from
 * its table.
 */
#include "world/world_tables.h"

#include <cstdint>

#include "world/records.h"

namespace {

// ---------------------------------------------------------------------------
// Type catalogue

// A value by star level 0..3.
struct Levels {
    // Indexed directly by star level, so the order of the four numbers matters. Initialisers need
    // double braces, the outer pair for the struct and the inner for the array.
    std::int32_t v[4];
};
// One value for all four star levels.
constexpr Levels Same(std::int32_t x) { return {{x, x, x, x}}; }

// One catalogue entry in flat form. The pair type and subtype is the address of the target record,
// so a second row with the same pair would overwrite the first, and row order is otherwise free.
struct SubtypeRow {
    // Used unchecked as an index into TypeCatalog, as subtype is into its sub array; a new row
    // must stay within both arrays.
    std::uint8_t type;
    std::uint8_t subtype;
    const char* name;
    std::int32_t space;
    // Selects which bonus row of the record receives the four values. It need not equal the type:
    // type 6 rows use kind 4, and type 7 and 8 rows use kind 5.
    std::uint8_t bonusKind;  // 0: the subtype gives no bonus
    // Narrowed to one byte per level when copied, so a value must stay within 0..255. The largest
    // here is 200.
    Levels bonus;
    Levels price;
    // Signed on purpose: the type 7 rows go down to -20 while the type 8 rows are positive.
    std::int32_t levelStep;
    // Set to 1 in exactly those rows whose price changes with the star level; rows with a flat
    // price have 0.
    std::uint8_t continentWide;
};

// Type 10 stays empty.
constexpr const char* TypeNames[TypeCount + 1] = {
    "",
    "Secretary",   // 1
    "Fashion",     // 2
    "Business",    // 3 (the transport type carries this name too)
    "Brand",       // 4
    "Business",    // 5
    "Brand",       // 6
    "Production",  // 7
    "Sales",       // 8
    "Technology",  // 9
    "",            // 10
};

// Subtypes not listed (type 2 subtype 9, the public roles, among them) stay
// empty with every number 0.
constexpr SubtypeRow SubtypeRows[] = {
    // type sub name              space kind bonus                 price                                  step wide
    {1, 1, "Secretary",      1,     1, {{1, 2, 3, 4}},     Same(14000),                           0,   0},
    {2, 1, "SuperModel",     1,     2, {{10, 12, 14, 16}}, {{12000, 12000, 14000, 16000}},        0,   1},
    {2, 2, "Model",          1,     2, {{6, 8, 10, 12}},   {{8000, 8000, 10000, 12000}},          0,   1},
    {2, 6, "Prize",          1,     2, {{6, 7, 8, 9}},     Same(18000),                           0,   0},
    {2, 7, "Jury",           1,     2, Same(6),            Same(6000),                            0,   0},
    {2, 8, "Critics",        1,     2, Same(4),            Same(4000),                            0,   0},
    {3, 2, "Jet",            20000, 0, Same(0),            Same(50000),                           0,   0},
    {4, 1, "Designer",       1,     4, {{10, 12, 14, 16}}, {{12000, 12000, 14000, 16000}},        0,   1},
    {4, 2, "Celebrity",      1,     4, {{6, 8, 10, 12}},   {{8000, 8000, 10000, 12000}},          0,   1},
    {4, 3, "Editor",         1,     4, Same(6),            Same(6000),                            0,   0},
    {4, 4, "Stylist",        1,     4, Same(4),            Same(4000),                            0,   0},
    {5, 1, "Director",       1,     5, {{10, 12, 14, 16}}, {{9500, 9500, 11000, 12000}},          0,   1},
    {5, 2, "Deputy",         1,     5, {{6, 8, 10, 12}},   {{6500, 6500, 8000, 9000}},            0,   1},
    {5, 3, "Manager",        1,     5, Same(6),            Same(5000),                            0,   0},
    {5, 4, "Supervisor",     1,     5, Same(4),            Same(3000),                            0,   0},
    {5, 5, "Lawyer",         1,     5, Same(6),            Same(5000),                            0,   0},
    {5, 6, "Inspector",      1,     5, Same(4),            Same(3000),                            0,   0},
    {6, 1, "Agency",         1,     4, Same(15),           Same(15000),                           0,   0},
    {6, 2, "Magazine",       1,     4, Same(25),           Same(25000),                           0,   0},
    {6, 3, "TV Station",     1,     4, Same(35),           Same(35000),                           0,   0},
    {7, 1, "S. Factory",     1,     5, Same(50),           Same(15000),                           -5,  0},
    {7, 2, "M. Factory",     1,     5, Same(100),          Same(25000),                           -10, 0},
    {7, 3, "L. Factory",     1,     5, Same(200),          Same(40000),                           -20, 0},
    {8, 1, "Butique",        1,     5, Same(10),           Same(10000),                           5,   0},
    {8, 2, "Store",          1,     5, Same(40),           Same(20000),                           5,   0},
    {8, 3, "Chain Store",    1,     5, Same(60),           Same(30000),                           10,  0},
    {9, 1, "Prod Tech",      0,     0, Same(0),            Same(150000),                          0,   0},
    {9, 2, "Marketing Tech", 0,     0, Same(0),            Same(55000),                           0,   0},
    {9, 3, "Sales Tech",     0,     0, Same(0),            Same(85000),                           0,   0},
    {9, 4, "Model Tech",     0,     0, Same(0),            Same(85000),                           0,   0},
};

// ---------------------------------------------------------------------------
// Cities

struct CityRow {
    // Becomes ime[1] of the record, and the city name below becomes ime[2].
    const char* region;
    const char* city;
    // A number from 1 to 7, matching the positions in ContinentNames.
    std::uint8_t continent;
    MapPoint area;
    MapPoint label;  // x 0: no label point of its own
    MapPoint world;
    // Holds city numbers counted from 1, not row indexes. Slots left out of an initialiser are 0:
    // {1, 3, 6, 6} for Paris gives four entries and then four zeros.
    std::uint8_t neighbours[8];  // in slot order; repeats are part of the data
    // Ranges from 1 to 5 in the table, as devRating does.
    std::uint8_t economy;
    std::uint8_t devRating;
    // Not unique: rows 9 and 10 share 29, and rows 36 to 40 share 22.
    std::uint8_t flag;
};

// A row's position is its city number: row 0 is city 1. The neighbour lists and region sets refer
// to these numbers, so inserting or moving a row means renumbering both. Neighbours stay within
// one continent, but links need not be mutual: Rome lists Paris (2), while Paris does not list
// Rome (4). With fewer than BuiltInCityCount rows the code would still compile, leaving null name
// pointers in the remainder.
constexpr CityRow CityRows[BuiltInCityCount] = {
    // region             city              cont area        label       world       neighbours        eco rating flag
    {"Spain",           "Madrid",         1, {111, 471}, {0, 0},     {262, 223}, {2, 6},           4, 3, 8},    // 1
    {"France",          "Paris",          1, {188, 334}, {0, 0},     {282, 198}, {1, 3, 6, 6},     5, 4, 10},   // 2
    {"Germany",         "Berlin",         1, {310, 263}, {0, 0},     {308, 176}, {2, 4, 5, 7, 6},  5, 4, 47},   // 3
    {"Italy",           "Rome",           1, {331, 429}, {376, 444}, {326, 219}, {2, 3, 7},        4, 3, 52},   // 4
    {"Scandinavia",     "Stockholm",      1, {343, 109}, {0, 0},     {312, 130}, {3, 7},           5, 4, 24},   // 5
    {"Britain&Ireland", "London",         1, {134, 239}, {0, 0},     {258, 162}, {2, 3, 1},        5, 5, 11},   // 6
    {"Central Europe",  "Prague",         1, {475, 265}, {0, 0},     {343, 188}, {3, 5, 4},        3, 3, 20},   // 7
    {"Canada",          "Toronto",        2, {416, 34},  {0, 0},     {50, 168},  {9, 10},          5, 4, 7},    // 8
    {"US West Coast",   "Los Angeles",    2, {88, 172},  {0, 0},     {37, 234},  {8, 10, 11},      5, 5, 29},   // 9
    {"US East Coast",   "New York",       2, {388, 172}, {0, 0},     {97, 234},  {8, 9, 12},       5, 5, 29},   // 10
    {"Mexico",          "Mexico City",    2, {180, 355}, {0, 0},     {57, 281},  {9, 12, 13},      3, 3, 42},   // 11
    {"Central America", "Panama City",    2, {357, 453}, {0, 0},     {100, 309}, {11, 13},         2, 2, 64},   // 12
    {"Caribiens",       "Nassau",         2, {462, 398}, {0, 0},     {127, 285}, {8, 12, 11},      2, 3, 45},   // 13
    {"Venezuela",       "Caracas",        3, {294, 38},  {0, 0},     {145, 323}, {15, 16},         3, 2, 34},   // 14
    {"Peru",            "Lima",           3, {213, 185}, {0, 0},     {127, 368}, {14, 16, 17, 18}, 2, 3, 75},   // 15
    {"Brazil",          "Rio de Janeiro", 3, {435, 213}, {0, 0},     {188, 371}, {14, 15, 17},     4, 5, 6},    // 16
    {"Argentina",       "Buenos Aires",   3, {308, 410}, {0, 0},     {153, 438}, {15, 16, 18},     4, 4, 2},    // 17
    {"New Zealend",     "Auckland",       3, {50, 484},  {0, 0},     {24, 479},  {17, 15},         4, 3, 17},   // 18
    {"Middle tURKEY",   "Istanbul",       4, {95, 155},  {0, 0},     {364, 231}, {20, 22},         2, 4, 51},   // 19
    {"Saudi Arabia",    "Kuwait City",    4, {145, 340}, {0, 0},     {380, 266}, {19, 21, 22},     3, 4, 23},   // 20
    {"Iran",            "Teheran",        4, {315, 245}, {0, 0},     {410, 252}, {20, 22, 23},     2, 3, 81},   // 21
    {"Emirates",        "Dubai",          4, {270, 460}, {0, 0},     {406, 288}, {21, 23, 20},     3, 2, 1},    // 22
    {"Pakistan",        "Islamabad",      4, {488, 199}, {0, 0},     {449, 248}, {21, 22},         1, 3, 41},   // 23
    {"India",           "New Delhi",      5, {58, 176},  {0, 0},     {470, 279}, {25, 26},         2, 4, 88},   // 24
    {"Thailand",        "Bangkok",        5, {261, 254}, {0, 0},     {522, 300}, {24, 26, 29},     2, 4, 25},   // 25
    {"Singapore",       "Singapore",      5, {366, 415}, {332, 399}, {544, 335}, {25, 27, 29},     3, 2, 96},   // 26
    {"Australia",       "Sydney",         5, {545, 516}, {0, 0},     {577, 412}, {26, 25},         4, 4, 4},    // 27
    {"Japan",           "Tokyo",          5, {561, 120}, {561, 159}, {582, 249}, {25, 29, 29},     5, 3, 53},   // 28
    {"China",           "Beijing",        5, {349, 120}, {0, 0},     {520, 235}, {28, 30, 25},     3, 4, 44},   // 29
    {"South Korea",     "Seoul",          5, {507, 85},  {0, 0},     {567, 218}, {28, 29, 25},     4, 4, 54},   // 30
    {"West Africa",     "Casablanca",     6, {157, 153}, {0, 0},     {268, 287}, {32, 33},         1, 1, 103},  // 31
    {"Egypt",           "Cairo",          6, {380, 95},  {0, 0},     {337, 273}, {31, 33, 34},     2, 4, 49},   // 32
    {"Congo",           "Congo",          6, {340, 304}, {0, 0},     {330, 340}, {31, 32, 34, 35}, 1, 2, 112},  // 33
    {"Kenya",           "Kenya",          6, {440, 284}, {0, 0},     {364, 330}, {32, 33, 35},     1, 2, 39},   // 34
    {"South Africa",    "Johannesburg",   6, {341, 445}, {0, 0},     {331, 390}, {33, 34},         4, 4, 116},  // 35
    {"Kiev",            "Kiev",           7, {165, 385}, {0, 0},     {418, 190}, {37, 38, 39},     3, 4, 22},   // 36
    {"Moscow",          "Moscow",         7, {120, 240}, {0, 0},     {390, 135}, {36, 38},         4, 4, 22},   // 37
    {"Ural",            "Ural",           7, {318, 208}, {0, 0},     {478, 106}, {36, 37, 39},     3, 4, 22},   // 38
    {"Siberia",         "Siberia",        7, {415, 340}, {0, 0},     {545, 160}, {36, 38, 40},     2, 4, 22},   // 39
    {"Kamchatka",       "Kamchatka",      7, {512, 200}, {0, 0},     {560, 88},  {38, 39},         2, 4, 22},   // 40
};

// The empty entry at 0 lets the continent number be used as the index without subtracting 1.
constexpr const char* ContinentNames[BuiltInContinentCount + 1] = {
    "", "Europe", "N.America", "S.America", "Middle East", "Asia", "Africa", "Russia",
};

// ---------------------------------------------------------------------------
// Region sets. Numbers above 40 name no city; every user walks only the
// cities in use, so they stay in the sets as they are.

constexpr int RegionSetRows = 13;
// The longest lists below have 13 members, which leaves at least three zeros as terminators. A
// list of all 16 would also work, since the reading loop stops at the end of the array.
constexpr int RegionMembersMax = 16;

// Members may be in any order, and repeating one is harmless because each only sets a bit. A
// number may belong to several sets, as 6 does in 152 and 153.
struct RegionRow {
    std::uint8_t code;
    std::uint8_t members[RegionMembersMax];  // 0 ends the list
};

// Row i goes to RegionSets[i + 1], so code 151 lands in slot 1 and 163 in slot 13. The highest
// member is 117, so the target set must have room for that position even though the built-in
// cities end at 40.
constexpr RegionRow RegionRows[RegionSetRows] = {
    {151, {16, 17, 21, 22, 23, 24, 25, 27, 28}},
    {152, {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    {153, {6, 9, 11, 13}},
    {154, {1, 2, 3, 4}},
    {155, {68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 89, 90}},
    {156, {30, 31, 32, 33, 34, 35, 36, 37, 38, 40, 41, 42, 43}},
    {157, {29, 39, 48, 54, 55, 56, 91}},
    {158, {78, 79, 82, 85, 86}},
    {159, {44, 49, 50, 52, 53, 54, 55}},
    {160, {58, 64, 68, 69, 70, 71, 72, 73}},
    {161, {105, 106, 109, 110, 113, 117}},
    {162, {80, 81, 84, 87, 101, 102, 103, 112, 115}},
    {163, {38, 57, 58, 61, 66, 83, 87, 95}},
};

// ---------------------------------------------------------------------------
// Status words and colours, type colours, object group names

struct StatusRow {
    // Each row serves two separate scales that share only the level number: the economy fields go
    // to economyStatus and the brand fields to brandStatus.
    const char* economyWord;
    std::uint32_t economyColour;
    std::uint32_t economyText;
    const char* brandWord;
    std::uint32_t brandColour;
    std::uint32_t brandText;
};

// Index 0 is a placeholder that is not copied; levels 1 to 5 run from worst to best on both
// scales.
constexpr StatusRow StatusRows[6] = {
    {"", 0, 0, "", 0, 0},
    {"very poor", RGB(65, 65, 65), RGB(255, 0, 0), "none", RGB(236, 37, 15), RGB(0, 0, 0)},
    {"poor", RGB(105, 105, 105), RGB(255, 0, 0), "poor", RGB(255, 95, 17), RGB(0, 0, 0)},
    {"average", RGB(147, 147, 147), RGB(0, 255, 0), "neutral", RGB(240, 224, 23), RGB(0, 0, 0)},
    {"good", RGB(188, 188, 188), RGB(0, 255, 0), "good", RGB(0, 223, 0), RGB(0, 0, 0)},
    {"rich", RGB(224, 224, 224), RGB(0, 0, 128), "the best", RGB(0, 170, 0), RGB(255, 255, 0)},
};

// Covers types 1 to 8 only, which is why its copy loop has a fixed bound instead of TypeCount.
// Types 4 and 6 have identical colours, as do 5 and 8.
constexpr TypeColour TypeColours[9] = {
    {0, 0, 0},
    {RGB(255, 255, 0), RGB(0, 0, 128), RGB(0, 0, 0)},          // 1
    {RGB(255, 0, 255), RGB(0, 0, 0), RGB(255, 255, 0)},        // 2
    {RGB(0, 255, 255), RGB(0, 0, 128), RGB(255, 255, 0)},      // 3
    {RGB(179, 255, 179), RGB(0, 70, 0), RGB(255, 0, 0)},       // 4
    {RGB(0, 0, 255), RGB(255, 255, 0), RGB(128, 128, 128)},    // 5
    {RGB(179, 255, 179), RGB(0, 70, 0), RGB(255, 0, 0)},       // 6
    {RGB(22, 30, 126), RGB(255, 255, 0), RGB(128, 128, 128)},  // 7
    {RGB(0, 0, 255), RGB(255, 255, 0), RGB(128, 128, 128)},    // 8
};

// Only types 6, 7 and 8 have a group name; the others get an empty string, not a null pointer.
constexpr const char* TypeGroupNames[TypeCount + 1] = {
    "", "", "", "", "", "", "Brand", "Production", "Sales", "", "",
};

}  // namespace

// Expands the flat rows into the nested catalogue. The SuperModel row, for example, ends up in
// TypeCatalog[2].sub[1] with bonus[2] = 10, 12, 14, 16 and prices 12000, 12000, 14000, 16000.
void DATA_FillTypeCatalog() {
    // Must come first: the rows touch only the listed subtypes, so without it the unlisted ones
    // would keep old values on a repeated call.
    for (TypeRecord& t : TypeCatalog) t = TypeRecord{};
    for (int t = 1; t <= TypeCount; ++t) TypeCatalog[t].name = TypeNames[t];
    for (const SubtypeRow& row : SubtypeRows) {
        SubtypeRecord& s = TypeCatalog[row.type].sub[row.subtype];
        s.name = row.name;
        s.space = row.space;
        for (int level = 0; level < 4; ++level) {
            // Kind 0 skips the write, so bonus[0] keeps its cleared state. For M. Factory, kind 5
            // puts 100 in all four levels of bonus[5].
            if (row.bonusKind != 0) s.bonus[row.bonusKind][level] = static_cast<std::uint8_t>(row.bonus.v[level]);
            s.price[level] = row.price.v[level];
        }
        s.levelStep = row.levelStep;
        s.continentWide = row.continentWide;
    }
}

// Any non-zero argument takes the short path and keeps the existing names, points, neighbours and
// economy. With 0, in-game changes to the first 40 records are lost.
void DATA_FillAreas(std::uint8_t resetOnly) {
    if (resetOnly == 0) {
        for (int i = 0; i < BuiltInCityCount; ++i) {
            const CityRow& row = CityRows[i];
            // Starts from a fresh record, so members not assigned below return to their defaults
            // when it replaces the old one.
            Country c;
            c.ime[1] = row.region;
            c.ime[2] = row.city;
            c.continent = row.continent;
            c.areaPoint = row.area;
            c.labelPoint = row.label;
            c.worldPoint = row.world;
            // Shifts slots by one, because the record counts neighbours from 1: table slots 0..7
            // become 1..8. Unused slots are written as 0, too.
            for (int slot = 0; slot < 8; ++slot) c.neighbours[slot + 1] = row.neighbours[slot];
            c.economy = row.economy;
            c.devRating = row.devRating;
            c.flag = row.flag;
            zm[i + 1] = c;
        }
    }
    // Runs on both paths and has to follow the loop above, whose whole-record assignment would
    // otherwise overwrite these two values.
    for (int i = 1; i <= BuiltInCityCount; ++i) {
        zm[i].reserved2 = 1;
        zm[i].reserved3 = 0;
    }
    // Set even on the short path, so a larger count falls back to 40. Records above that number
    // are not cleared here.
    GameState.countryCount = BuiltInCityCount;
    GameState.continentCount = BuiltInContinentCount;
}

// Turns the zero-terminated lists into sets. Row index 2, for example, gives RegionSets[3] the
// code 153 and the members 6, 9, 11 and 13.
void DATA_FillRegionSets() {
    // Needed because set() below only adds members; numbers from an earlier filling would
    // otherwise remain.
    for (RegionSet& r : RegionSets) r = RegionSet{};
    for (int i = 0; i < RegionSetRows; ++i) {
        RegionSet& r = RegionSets[i + 1];
        r.code = RegionRows[i].code;
        for (std::uint8_t n : RegionRows[i].members) {
            // 0 is padding here, not a city, and must not enter the set.
            if (n == 0) break;
            r.cities.set(n);
        }
    }
}

// Overwrites entries in place without clearing first, so slot 0 of each settings array stays as it
// was.
void DATA_InitStatusWords() {
    for (int level = 1; level <= 5; ++level) {
        const StatusRow& row = StatusRows[level];
        GameSettings.economyStatus[level].name = row.economyWord;
        GameSettings.economyStatus[level].colour = row.economyColour;
        GameSettings.economyStatus[level].textColour = row.economyText;
        GameSettings.brandStatus[level].name = row.brandWord;
        GameSettings.brandStatus[level].colour = row.brandColour;
        GameSettings.brandStatus[level].textColour = row.brandText;
    }
    // The bound 8 is the last index of TypeColours; going on to TypeCount would read past its end.
    for (int t = 1; t <= 8; ++t) GameSettings.typeColours[t] = TypeColours[t];
    for (int t = 1; t <= TypeCount; ++t) GameSettings.typeGroupNames[t] = TypeGroupNames[t];
}

// Returns a pointer to a string literal, valid for the whole run and not to be freed. The result
// is never null.
const char* ContinentName(int continent) {
    // Guards the table index: 0, negative numbers and 8 or more give an empty string, so callers
    // can pass an unset continent.
    if (continent < 1 || continent > BuiltInContinentCount) return "";
    return ContinentNames[continent];
}
