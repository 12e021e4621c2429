// The fixed world tables: the totals below were added up by hand from the
// printed tables, so a mistyped number or name in the data shows here.
#include "world/world_tables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "world/records.h"

namespace {

// Adds up the byte values of a name, so the checksums notice a changed letter even where the
// length stays the same: 't' is 116 and 'T' is 84. The order of letters does not count; "ab" and
// "ba" both give 195. Reading each char as unsigned keeps bytes above 127 positive on compilers
// where char is signed.
int CharSum(std::string_view s) {
    int sum = 0;
    for (unsigned char ch : s) sum += ch;
    return sum;
}

// Leaves garbage in every field the fills must write, so a field the fill
// forgets shows up.
void SpoilCities() {
    // The junk has to differ from what a test expects, or a skipped write would pass: continent 9
    // lies outside 1..7, economy 9 outside 1..5, and brand -7 is not the expected 0. The loop
    // includes row 0 and the row at CountryLast.
    for (int i = 0; i <= CountryLast; ++i) {
        Country& c = zm[i];
        c.ime[1] = "junk";
        c.ime[2] = "junk";
        c.continent = 9;
        c.areaPoint = {7, 7};
        c.labelPoint = {7, 7};
        c.worldPoint = {7, 7};
        for (auto& n : c.neighbours) n = 99;
        c.economy = 9;
        c.reserved1 = 5;
        c.reserved2 = 5;
        c.reserved3 = 5;
        for (auto& s : c.objectSlots) s = 5;
        c.devRating = 9;
        c.brand = -7;
        c.flag = 200;
        c.reserved4 = 5;
    }
    // The fill has to set both counts itself; without this they could still hold 40 and 7 from the
    // test before.
    GameState.countryCount = 0;
    GameState.continentCount = 0;
}

// zm and GameState are globals that outlive a test. SetUp runs before each test, so the changes
// one test makes to the cities cannot reach the next.
class CityTable : public ::testing::Test {
protected:
    // Spoiling has to come first, since the fill writes over it. Argument 0 asks for the full
    // fill; argument 1 is the smaller reset checked further down.
    void SetUp() override {
        SpoilCities();
        DATA_FillAreas(0);
    }
};

TEST_F(CityTable, CountsAndCitiesPerContinent) {
    EXPECT_EQ(GameState.countryCount, 40);
    EXPECT_EQ(GameState.continentCount, 7);
    // Indexed by continent number, with entry 0 as a filler. The seven counts add up to the 40
    // cities: 7 + 6 + 5 + 5 + 7 + 5 + 5.
    const int expected[8] = {0, 7, 6, 5, 5, 7, 5, 5};
    int perContinent[8] = {};
    for (int i = 1; i <= 40; ++i) {
        // ASSERT and not EXPECT, because the continent becomes an array index below: a leftover 9
        // would write past the eight counters. ASSERT leaves the test at once.
        ASSERT_GE(zm[i].continent, 1) << "city " << i;
        ASSERT_LE(zm[i].continent, 7) << "city " << i;
        ++perContinent[zm[i].continent];
    }
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(perContinent[k], expected[k]) << "continent " << k;
    // The cities of a continent are numbered together.
    for (int i = 2; i <= 40; ++i) EXPECT_LE(zm[i - 1].continent, zm[i].continent) << "city " << i;
}

// Sums over all forty rows cover the cities that the spot checks leave out. A sum tells only that
// some row changed, not which one, and two errors that cancel out pass unseen.
TEST_F(CityTable, ChecksumsOverAllCities) {
    long ax = 0, ay = 0, lx = 0, ly = 0, wx = 0, wy = 0;
    int eco = 0, rating = 0, flags = 0, names = 0, nameChars = 0;
    for (int i = 1; i <= 40; ++i) {
        const Country& c = zm[i];
        ax += c.areaPoint.x;
        ay += c.areaPoint.y;
        lx += c.labelPoint.x;
        ly += c.labelPoint.y;
        wx += c.worldPoint.x;
        wy += c.worldPoint.y;
        eco += c.economy;
        rating += c.devRating;
        flags += c.flag;
        // Lengths and character sums are kept apart: a dropped or added letter changes both, a
        // replaced letter normally only the second.
        names += int(c.ime[1].size() + c.ime[2].size());
        nameChars += CharSum(c.ime[1].view()) + CharSum(c.ime[2].view());
    }
    EXPECT_EQ(ax, 12231);
    EXPECT_EQ(ay, 10763);
    EXPECT_EQ(lx, 1269);
    EXPECT_EQ(ly, 1002);
    EXPECT_EQ(wx, 13008);
    EXPECT_EQ(wy, 10398);
    EXPECT_EQ(eco, 127);
    EXPECT_EQ(rating, 139);
    EXPECT_EQ(flags, 1612);
    EXPECT_EQ(names, 625);
    EXPECT_EQ(nameChars, 61711);
}

// A neighbour list is filled from slot 1 upwards and ends at the first 0. Slot 0 is not looked at.
TEST_F(CityTable, NeighboursInSlotOrder) {
    int count = 0, sum = 0, weighted = 0;
    for (int i = 1; i <= 40; ++i) {
        // Once a 0 is seen the loop still goes on to slot 8, so a list such as 5, 0, 7 fails at
        // slot 3 instead of passing as a list of one.
        bool ended = false;
        for (int slot = 1; slot <= 8; ++slot) {
            const int n = zm[i].neighbours[slot];
            if (n == 0) {
                ended = true;
                continue;
            }
            EXPECT_FALSE(ended) << "city " << i << " has a gap before slot " << slot;
            EXPECT_GE(n, 1) << "city " << i << " slot " << slot;
            EXPECT_LE(n, 40) << "city " << i << " slot " << slot;
            EXPECT_NE(n, i) << "city " << i << " lists itself";
            ++count;
            sum += n;
            // City 1 has 2 and 6 in slots 1 and 2, which gives 1*2 + 2*6 = 14. Swapped they would
            // give 1*6 + 2*2 = 10, while count and sum stay the same.
            weighted += slot * n;
        }
    }
    EXPECT_EQ(count, 111);
    EXPECT_EQ(sum, 2216);
    EXPECT_EQ(weighted, 4360);  // catches two neighbours swapped
}

TEST_F(CityTable, RepeatedNeighboursAreKept) {
    // Counts how many slots of a city name the given neighbour; each comparison adds 0 or 1.
    auto times = [](int city, int neighbour) {
        int k = 0;
        for (int slot = 1; slot <= 8; ++slot) k += zm[city].neighbours[slot] == neighbour;
        return k;
    };
    EXPECT_EQ(times(2, 6), 2);    // Paris lists London twice
    EXPECT_EQ(times(28, 29), 2);  // Tokyo lists Beijing twice
    // The count alone would accept the pair in any slots, so the exact positions are checked too.
    // Code that walks the neighbours has to cope with meeting the same city twice.
    EXPECT_EQ(zm[2].neighbours[3], 6);
    EXPECT_EQ(zm[2].neighbours[4], 6);
    EXPECT_EQ(zm[28].neighbours[2], 29);
    EXPECT_EQ(zm[28].neighbours[3], 29);
}

// One expected row of zm. region is compared with ime[1] and city with ime[2].
struct CityCase {
    int no;
    const char* region;
    const char* city;
    int continent;
    MapPoint area, label, world;
    // Entry 0 is a filler so that the index equals the slot. A short list leaves the rest at zero,
    // so {0, 2, 6} also demands that slots 3 to 8 are empty.
    std::uint8_t neighbours[9];  // 1..8
    int economy, rating, flag;
};

TEST_F(CityTable, SpotChecksFieldByField) {
    // Names are compared character for character, so a spelling such as "Middle tURKEY" must
    // change here and in the table together, along with the character sum above. The ten rows
    // touch each of the seven continents.
    const CityCase cases[] = {
        {1, "Spain", "Madrid", 1, {111, 471}, {0, 0}, {262, 223}, {0, 2, 6}, 4, 3, 8},
        {4, "Italy", "Rome", 1, {331, 429}, {376, 444}, {326, 219}, {0, 2, 3, 7}, 4, 3, 52},
        {6, "Britain&Ireland", "London", 1, {134, 239}, {0, 0}, {258, 162}, {0, 2, 3, 1}, 5, 5, 11},
        {13, "Caribiens", "Nassau", 2, {462, 398}, {0, 0}, {127, 285}, {0, 8, 12, 11}, 2, 3, 45},
        {18, "New Zealend", "Auckland", 3, {50, 484}, {0, 0}, {24, 479}, {0, 17, 15}, 4, 3, 17},
        {19, "Middle tURKEY", "Istanbul", 4, {95, 155}, {0, 0}, {364, 231}, {0, 20, 22}, 2, 4, 51},
        {26, "Singapore", "Singapore", 5, {366, 415}, {332, 399}, {544, 335}, {0, 25, 27, 29}, 3, 2, 96},
        {28, "Japan", "Tokyo", 5, {561, 120}, {561, 159}, {582, 249}, {0, 25, 29, 29}, 5, 3, 53},
        {35, "South Africa", "Johannesburg", 6, {341, 445}, {0, 0}, {331, 390}, {0, 33, 34}, 4, 4, 116},
        {40, "Kamchatka", "Kamchatka", 7, {512, 200}, {0, 0}, {560, 88}, {0, 38, 39}, 2, 4, 22},
    };
    for (const CityCase& e : cases) {
        // Puts the city into the message of each failure inside this loop turn; the bare
        // comparisons below would not say which row they belong to.
        SCOPED_TRACE(std::string("city ") + std::to_string(e.no) + " " + e.city);
        const Country& c = zm[e.no];
        EXPECT_EQ(c.ime[1].view(), e.region);
        EXPECT_EQ(c.ime[2].view(), e.city);
        EXPECT_EQ(c.continent, e.continent);
        EXPECT_EQ(c.areaPoint.x, e.area.x);
        EXPECT_EQ(c.areaPoint.y, e.area.y);
        EXPECT_EQ(c.labelPoint.x, e.label.x);
        EXPECT_EQ(c.labelPoint.y, e.label.y);
        EXPECT_EQ(c.worldPoint.x, e.world.x);
        EXPECT_EQ(c.worldPoint.y, e.world.y);
        for (int slot = 1; slot <= 8; ++slot) EXPECT_EQ(c.neighbours[slot], e.neighbours[slot]) << "slot " << slot;
        EXPECT_EQ(c.economy, e.economy);
        EXPECT_EQ(c.devRating, e.rating);
        EXPECT_EQ(c.flag, e.flag);
    }
}

TEST_F(CityTable, GameFieldsStartFresh) {
    for (int i = 1; i <= 40; ++i) {
        SCOPED_TRACE("city " + std::to_string(i));
        const Country& c = zm[i];
        EXPECT_EQ(c.brand, 0);
        // Slots count from 1 here, as neighbours do; an empty slot holds 0.
        for (int s = 1; s <= MaxObjectsPerCity; ++s) EXPECT_EQ(c.objectSlots[s], 0);
        EXPECT_EQ(c.reserved1, 0);
        // The one reserved field that starts at 1. The junk value 5 makes sure that neither this 1
        // nor the zeros around it are leftovers.
        EXPECT_EQ(c.reserved2, 1);
        EXPECT_EQ(c.reserved3, 0);
        EXPECT_EQ(c.reserved4, 0);
        EXPECT_GE(c.economy, 1);
        EXPECT_LE(c.economy, 5);
        EXPECT_NE(c.flag, 0);  // the map never has to draw one
    }
}

// With argument 1 the fill must leave the state of a running game alone. Of the four reserved
// fields only reserved2 and reserved3 go back to their start values; reserved1 and reserved4 keep
// what they hold.
TEST_F(CityTable, ResetOnlyRestoresTheReservedBytesAndCounts) {
    for (int i = 1; i <= 40; ++i) {
        // Each city gets values unlike a fresh fill, such as brand 33 instead of 0, so a reset
        // that wrote too much would show below.
        zm[i].brand = 33;
        zm[i].ime[2] = "Renamed";
        zm[i].objectSlots[1] = 12;
        zm[i].economy = 1;
        zm[i].reserved1 = 4;
        zm[i].reserved2 = 0;
        zm[i].reserved3 = 9;
        zm[i].reserved4 = 4;
    }
    // Row 41 gets the opposite of what the reset writes (1 and 0), so a loop running one city too
    // far is caught.
    zm[41].reserved2 = 0;
    zm[41].reserved3 = 9;
    GameState.countryCount = 3;
    GameState.continentCount = 2;

    DATA_FillAreas(1);

    EXPECT_EQ(GameState.countryCount, 40);
    EXPECT_EQ(GameState.continentCount, 7);
    for (int i = 1; i <= 40; ++i) {
        SCOPED_TRACE("city " + std::to_string(i));
        EXPECT_EQ(zm[i].reserved2, 1);
        EXPECT_EQ(zm[i].reserved3, 0);
        EXPECT_EQ(zm[i].brand, 33);
        EXPECT_EQ(zm[i].ime[2].view(), "Renamed");
        EXPECT_EQ(zm[i].objectSlots[1], 12);
        EXPECT_EQ(zm[i].economy, 1);
        EXPECT_EQ(zm[i].reserved1, 4);
        EXPECT_EQ(zm[i].reserved4, 4);
    }
    // Beyond the forty cities nothing is touched.
    EXPECT_EQ(zm[41].reserved2, 0);
    EXPECT_EQ(zm[41].reserved3, 9);
}

TEST(CityTableNames, ContinentNames) {
    // Entry 0 is a filler; continents are numbered from 1.
    const char* expected[] = {"", "Europe", "N.America", "S.America", "Middle East", "Asia", "Africa", "Russia"};
    for (int k = 1; k <= 7; ++k) EXPECT_STREQ(ContinentName(k), expected[k]) << "continent " << k;
    // Numbers outside 1..7 must give a real empty string: EXPECT_STREQ compares the text and fails
    // if one side is a null pointer.
    for (int k : {0, 8, -1, 200, 255}) EXPECT_STREQ(ContinentName(k), "") << "continent " << k;
}

// ---------------------------------------------------------------------------

class RegionSetTable : public ::testing::Test {
protected:
    // Starts with every bit set, so a fill that only adds its members without clearing the row
    // first leaves far too many behind. This also gives the unused rows something to lose.
    void SetUp() override {
        for (RegionSet& r : RegionSets) {
            r.code = 77;
            r.cities.set();
        }
        DATA_FillRegionSets();
    }
};

TEST_F(RegionSetTable, SizesAndSumsOfEveryRow) {
    struct Row {
        int code;
        std::size_t size;
        int sum;
    };
    // Size and sum together pin a row down well. Row 1 holds the nine numbers 16, 17, 21 to 25, 27
    // and 28, which add up to 203. Row 4 has four members with sum 10 and, as 0 is never a member,
    // they can only be 1, 2, 3 and 4.
    const Row rows[13] = {
        {151, 9, 203}, {152, 11, 99}, {153, 4, 39},  {154, 4, 10},  {155, 13, 982}, {156, 13, 472}, {157, 7, 372},
        {158, 5, 410}, {159, 7, 357}, {160, 8, 545}, {161, 6, 660}, {162, 9, 865},  {163, 8, 545},
    };
    for (int i = 1; i <= 13; ++i) {
        // rows counts from 0 but RegionSets from 1, so row i holds code 150 + i.
        const Row& e = rows[i - 1];
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(RegionSets[i].code, e.code);
        EXPECT_EQ(RegionSets[i].cities.count(), e.size);
        int sum = 0;
        for (int n = 0; n < 256; ++n)
            if (RegionSets[i].cities.test(n)) sum += n;
        EXPECT_EQ(sum, e.sum);
    }
}

TEST_F(RegionSetTable, SpotMembers) {
    const RegionSet& s151 = RegionSets[1];
    // These nine are the whole of set 151, since its size is checked as 9 above.
    for (int n : {16, 17, 21, 22, 23, 24, 25, 27, 28}) EXPECT_TRUE(s151.cities.test(n)) << n;
    const RegionSet& s156 = RegionSets[6];
    EXPECT_FALSE(s156.cities.test(39));  // Siberia is left out
    for (int n : {40, 41, 42, 43}) EXPECT_TRUE(s156.cities.test(n)) << n;
    const RegionSet& s163 = RegionSets[13];
    // Sets may mix numbers of the forty cities with higher ones: 163 holds both 38 and 95.
    EXPECT_TRUE(s163.cities.test(38));
    EXPECT_TRUE(s163.cities.test(95));
}

TEST_F(RegionSetTable, Set155HoldsNoCityOfTheWorld) {
    const RegionSet& s = RegionSets[155 - 150];
    // Stops here if the row holds another set, as the checks below would then say nothing about
    // 155.
    ASSERT_EQ(s.code, 155);
    for (int n = 0; n <= 40; ++n) EXPECT_FALSE(s.cities.test(n)) << n;
    // Shows that the set is filled; an empty one would pass the loop above as well.
    EXPECT_EQ(s.cities.count(), 13u);
}

TEST_F(RegionSetTable, UnusedRowsAreEmpty) {
    for (int i = 14; i <= 20; ++i) {
        EXPECT_EQ(RegionSets[i].code, 0) << "row " << i;
        EXPECT_TRUE(RegionSets[i].cities.none()) << "row " << i;
    }
    // 0 stands for no city in the neighbour lists, so it must not be a member of a set either.
    for (int i = 1; i <= 13; ++i) EXPECT_FALSE(RegionSets[i].cities.test(0)) << "row " << i;
}

// ---------------------------------------------------------------------------

class TypeTable : public ::testing::Test {
protected:
    // Spoils the whole catalogue, subtype 0 and bonus kind 0 included, so the zeros and empty
    // names that the tests expect there must come from the fill.
    void SetUp() override {
        for (TypeRecord& t : TypeCatalog) {
            t.name = "junk";
            for (SubtypeRecord& s : t.sub) {
                s.name = "junk";
                s.space = 3;
                for (auto& kind : s.bonus)
                    for (auto& b : kind) b = 3;
                for (auto& p : s.price) p = 3;
                s.lastCatalogIndex = 3;
                s.levelStep = 3;
                s.continentWide = 3;
            }
        }
        DATA_FillTypeCatalog();
    }
};

// One expected subtype. A single kind with four levels is enough, because no subtype has bonuses
// of more than one kind; the checksum test below holds the table to that.
struct SubtypeCase {
    int type, subtype;
    const char* name;
    std::int32_t space;
    int kind;  // 0: no bonus at all
    int bonus[4];
    std::int32_t price[4];
    std::int32_t step;
    int wide;
};

TEST_F(TypeTable, SpotChecksFieldByField) {
    // Type 2, subtype 9 stands for an unused place: empty name and zeros throughout.
    const SubtypeCase cases[] = {
        {1, 1, "Secretary", 1, 1, {1, 2, 3, 4}, {14000, 14000, 14000, 14000}, 0, 0},
        {2, 1, "SuperModel", 1, 2, {10, 12, 14, 16}, {12000, 12000, 14000, 16000}, 0, 1},
        {2, 6, "Prize", 1, 2, {6, 7, 8, 9}, {18000, 18000, 18000, 18000}, 0, 0},
        {2, 9, "", 0, 0, {0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0},
        {3, 2, "Jet", 20000, 0, {0, 0, 0, 0}, {50000, 50000, 50000, 50000}, 0, 0},
        {4, 2, "Celebrity", 1, 4, {6, 8, 10, 12}, {8000, 8000, 10000, 12000}, 0, 1},
        {5, 1, "Director", 1, 5, {10, 12, 14, 16}, {9500, 9500, 11000, 12000}, 0, 1},
        {6, 3, "TV Station", 1, 4, {35, 35, 35, 35}, {35000, 35000, 35000, 35000}, 0, 0},
        {7, 3, "L. Factory", 1, 5, {200, 200, 200, 200}, {40000, 40000, 40000, 40000}, -20, 0},
        {8, 1, "Butique", 1, 5, {10, 10, 10, 10}, {10000, 10000, 10000, 10000}, 5, 0},
        {8, 3, "Chain Store", 1, 5, {60, 60, 60, 60}, {30000, 30000, 30000, 30000}, 10, 0},
        {9, 1, "Prod Tech", 0, 0, {0, 0, 0, 0}, {150000, 150000, 150000, 150000}, 0, 0},
        {9, 2, "Marketing Tech", 0, 0, {0, 0, 0, 0}, {55000, 55000, 55000, 55000}, 0, 0},
    };
    for (const SubtypeCase& e : cases) {
        SCOPED_TRACE("type " + std::to_string(e.type) + "/" + std::to_string(e.subtype) + " " + e.name);
        const SubtypeRecord& s = TypeCatalog[e.type].sub[e.subtype];
        EXPECT_EQ(s.name.view(), e.name);
        EXPECT_EQ(s.space, e.space);
        // Only the row of the expected kind may hold numbers. With kind 0 nothing matches, so all
        // twenty bonuses from kind 1 to 5 must be 0.
        for (int kind = 1; kind <= 5; ++kind)
            for (int level = 0; level < 4; ++level)
                EXPECT_EQ(s.bonus[kind][level], kind == e.kind ? e.bonus[level] : 0)
                    << "kind " << kind << " level " << level;
        for (int level = 0; level < 4; ++level) EXPECT_EQ(s.price[level], e.price[level]) << "level " << level;
        EXPECT_EQ(s.levelStep, e.step);
        EXPECT_EQ(s.continentWide, e.wide);
        EXPECT_EQ(s.lastCatalogIndex, 0);
    }
}

TEST_F(TypeTable, ChecksumsOverTheWholeCatalogue) {
    int named = 0, kindsPerSubtypeMax = 0, wide = 0, nameChars = 0;
    long space = 0, bonus = 0, kindWeighted = 0, price = 0, step = 0;
    for (int t = 1; t <= TypeCount; ++t) {
        for (int st = 1; st <= SubtypeCount; ++st) {
            const SubtypeRecord& s = TypeCatalog[t].sub[st];
            if (!s.name.empty()) ++named;
            nameChars += CharSum(s.name.view());
            space += s.space;
            int kinds = 0;
            // Starts at kind 0, unlike the spot checks, so a bonus stored there by mistake still
            // changes the plain sum.
            for (int kind = 0; kind <= 5; ++kind) {
                bool any = false;
                for (int level = 0; level < 4; ++level) {
                    bonus += s.bonus[kind][level];
                    // Catches bonuses filed under the wrong kind. SuperModel has 10 + 12 + 14 + 16
                    // = 52 in kind 2 and adds 104; in kind 4 it would add 208, with the plain sum
                    // unchanged.
                    kindWeighted += kind * s.bonus[kind][level];
                    any |= s.bonus[kind][level] != 0;
                }
                kinds += any;
            }
            if (kinds > kindsPerSubtypeMax) kindsPerSubtypeMax = kinds;
            for (int level = 0; level < 4; ++level) price += s.price[level];
            step += s.levelStep;
            wide += s.continentWide;
            EXPECT_EQ(s.lastCatalogIndex, 0) << t << "/" << st;
        }
        // Subtype 0 is no subtype.
        EXPECT_TRUE(TypeCatalog[t].sub[0].name.empty()) << t;
        EXPECT_EQ(TypeCatalog[t].sub[0].space, 0) << t;
    }
    EXPECT_EQ(named, 30);
    EXPECT_EQ(nameChars, 23706);
    // The Jet alone takes 20000 of this; all other subtypes together take 25.
    EXPECT_EQ(space, 20025);
    EXPECT_EQ(bonus, 2604);
    EXPECT_EQ(kindWeighted, 12078);
    EXPECT_EQ(kindsPerSubtypeMax, 1);
    EXPECT_EQ(price, 3088000);
    // Steps carry a sign. L. Factory, Butique and Chain Store give -20 + 5 + 10 = -5, and the
    // other subtypes add the remaining -10.
    EXPECT_EQ(step, -15);
    EXPECT_EQ(wide, 6);
}

TEST_F(TypeTable, TypeNames) {
    // Names are not unique: types 3 and 5 are both "Business", 4 and 6 both "Brand". A type has to
    // be told by its number, not by its name.
    const char* expected[TypeCount + 1] = {"",      "Secretary", "Fashion",    "Business", "Brand", "Business",
                                           "Brand", "Production", "Sales",     "Technology", ""};
    for (int t = 1; t <= TypeCount; ++t) EXPECT_EQ(TypeCatalog[t].name.view(), expected[t]) << "type " << t;
    for (int st = 1; st <= SubtypeCount; ++st) EXPECT_TRUE(TypeCatalog[10].sub[st].name.empty()) << st;
}

// ---------------------------------------------------------------------------

class StatusTable : public ::testing::Test {
protected:
    // GameSettings is global, so the words and colours are spoiled before each test. The value 1
    // is RGB(1, 0, 0), a colour that none of the expected tables contains.
    void SetUp() override {
        for (int i = 1; i <= 5; ++i) {
            for (StatusLevel* l : {&GameSettings.economyStatus[i], &GameSettings.brandStatus[i]}) {
                l->name = "junk";
                l->colour = 1;
                l->textColour = 1;
            }
        }
        for (int t = 1; t <= 8; ++t) GameSettings.typeColours[t] = TypeColour{1, 1, 1};
        for (int t = 1; t <= TypeCount; ++t) GameSettings.typeGroupNames[t] = "junk";
        DATA_InitStatusWords();
    }
};

TEST_F(StatusTable, WordsAndColoursByLevel) {
    struct Row {
        const char* economyWord;
        std::uint32_t economyColour, economyText;
        const char* brandWord;
        std::uint32_t brandColour, brandText;
    };
    // Row 0 is a filler so that the level is the index.
    const Row rows[6] = {
        {},
        {"very poor", RGB(65, 65, 65), RGB(255, 0, 0), "none", RGB(236, 37, 15), RGB(0, 0, 0)},
        {"poor", RGB(105, 105, 105), RGB(255, 0, 0), "poor", RGB(255, 95, 17), RGB(0, 0, 0)},
        {"average", RGB(147, 147, 147), RGB(0, 255, 0), "neutral", RGB(240, 224, 23), RGB(0, 0, 0)},
        {"good", RGB(188, 188, 188), RGB(0, 255, 0), "good", RGB(0, 223, 0), RGB(0, 0, 0)},
        {"rich", RGB(224, 224, 224), RGB(0, 0, 128), "the best", RGB(0, 170, 0), RGB(255, 255, 0)},
    };
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const Row& e = rows[level];
        EXPECT_EQ(GameSettings.economyStatus[level].name.view(), e.economyWord);
        EXPECT_EQ(GameSettings.economyStatus[level].colour, e.economyColour);
        EXPECT_EQ(GameSettings.economyStatus[level].textColour, e.economyText);
        EXPECT_EQ(GameSettings.brandStatus[level].name.view(), e.brandWord);
        EXPECT_EQ(GameSettings.brandStatus[level].colour, e.brandColour);
        EXPECT_EQ(GameSettings.brandStatus[level].textColour, e.brandText);
    }
    // Both scales use the word "poor" for level 2, so the word alone does not tell which scale it
    // came from. The colours do differ.
    EXPECT_EQ(GameSettings.economyStatus[2].name.view(), GameSettings.brandStatus[2].name.view());
}

TEST_F(StatusTable, TypeColoursAndGroupNames) {
    // Types 4 and 6 share one set of colours, and so do 5 and 8. Type 7 differs from 5 and 8 only
    // in its fill.
    const TypeColour expected[9] = {
        {},
        {RGB(255, 255, 0), RGB(0, 0, 128), RGB(0, 0, 0)},
        {RGB(255, 0, 255), RGB(0, 0, 0), RGB(255, 255, 0)},
        {RGB(0, 255, 255), RGB(0, 0, 128), RGB(255, 255, 0)},
        {RGB(179, 255, 179), RGB(0, 70, 0), RGB(255, 0, 0)},
        {RGB(0, 0, 255), RGB(255, 255, 0), RGB(128, 128, 128)},
        {RGB(179, 255, 179), RGB(0, 70, 0), RGB(255, 0, 0)},
        {RGB(22, 30, 126), RGB(255, 255, 0), RGB(128, 128, 128)},
        {RGB(0, 0, 255), RGB(255, 255, 0), RGB(128, 128, 128)},
    };
    for (int t = 1; t <= 8; ++t) {
        EXPECT_EQ(GameSettings.typeColours[t].fill, expected[t].fill) << "type " << t;
        EXPECT_EQ(GameSettings.typeColours[t].text, expected[t].text) << "type " << t;
        EXPECT_EQ(GameSettings.typeColours[t].shadow, expected[t].shadow) << "type " << t;
    }
    for (int t = 1; t <= TypeCount; ++t) {
        // Only types 6, 7 and 8 have a group name. For the others the fill must write an empty one
        // over the junk.
        const char* want = t == 6 ? "Brand" : t == 7 ? "Production" : t == 8 ? "Sales" : "";
        EXPECT_EQ(GameSettings.typeGroupNames[t], want) << "type " << t;
    }
}

}  // namespace
