/*
 * Starts missions through SC_PUNIizMSCENuG and inspects the world it leaves in the global tables:
 * owned records, game state, city slots and brands, and competitor groups. Built-in missions are
 * compared with their own table rows by two helpers that replay the expected order of records.
 * Edge cases are written into a spare table slot and started from there. A fill adds to what the
 * globals already hold, so tests that start several valid missions call MAP_ResetForNewGame
 * between them. The last fixture replaces the catalogue with a nearly empty one, where each
 * possible pick of the computer side is known.
 */
#include "world/mission_fill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "world/brand_setup.h"
#include "world/missions.h"
#include "world/owned.h"
#include "world/places.h"
#include "world/records.h"
#include "world/startup.h"
#include "world/timesource.h"
#include "world/uihost.h"
#include "world/world_tables.h"
#include "tests/support/recording_hosts.h"

namespace {

// The slot lies above the 33 built-in missions and is still a valid index; 41 is already refused
// by the fill.
constexpr std::uint8_t Custom = 40;  // a free slot of the table for hand-made missions

class MissionFillTest : public ::testing::Test {
protected:
    void SetUp() override {
        setTimeSource(&fake);
        setUiHost(&host);
        DATA_InitStatusWords();
        MAP_InitGameData();
        ASSERT_EQ(RO[0].IDX, 599) << "the built-in catalogue changed: what these tests count no longer describes it";
    }
    // The clock and the host are fixture members, so both globals are cleared before they die. The
    // build flag and the spare slot are put back as well, because other tests expect a quiet build
    // and empty slots above 33.
    void TearDown() override {
        setTimeSource(nullptr);
        setUiHost(nullptr);
        GameSettings.releaseBuild = 1;
        MissionTable[Custom] = MissionRecord{};
    }

    // A blank mission in the free slot: no units, objects, presets or groups.
    static MissionRecord& Blank() {
        // The reference points into the live table, so a test edits the row in place and then
        // starts mission 40, with no copying back.
        MissionRecord& r = MissionTable[Custom];
        r = MissionRecord{};
        r.number = Custom;
        r.name = "Hand Made";
        r.kind = MissionKindProfit;
        r.startPlace = 5;
        for (int g = 1; g <= MaxGroups; ++g) r.groups[g].holdsGround = 1;
        return r;
    }

    // Record 0 is left out because it belongs to the player's character and not to the mission's
    // units and objects.
    static int OwnedCount() {
        int n = 0;
        for (int i = 1; i <= MaxOwnedObjects; ++i)
            if (MoPR[i].IDX != 0) ++n;
        return n;
    }

    static std::uint16_t FirstJet() {
        for (int i = 1; i <= RO[0].IDX; ++i)
            if (IsJet(RO[i].TIP, RO[i].PODTIP)) return static_cast<std::uint16_t>(i);
        return 0;
    }

    FakeTimeSource fake{31337};
    RecordingUiHost host;
};

// A place is either a city number from 1 to 40 or an area code; 201, 202 and 203 stand for
// continents 1, 2 and 3 in the tests below.
bool InArea(int city, int place) { return AI_PlaceMatches(static_cast<std::uint8_t>(city), static_cast<std::uint8_t>(place)); }

// The owned records a fill must produce, in order: the jets, the other
// units with the player, then each object followed by the units stationed
// there, in the object's city.
void ExpectFilledFrom(int m, const std::string& where) {
    SCOPED_TRACE(where);
    const MissionRecord& r = MissionTable[m];
    // The index moves through the owned records in step with the mission row. Each expected entry
    // uses up one record, so a missing or extra one shifts all the comparisons after it.
    int i = 1;
    // Jets are taken whatever their station says. A stationed jet therefore appears here with the
    // player and once more in the pass over its object.
    for (int s = 1; s <= MaxMissionUnits; ++s) {
        const std::uint16_t item = r.units[s].item;
        if (item == 0 || !IsJet(RO[item].TIP, RO[item].PODTIP)) continue;
        EXPECT_EQ(MoPR[i].IDX, item) << "record " << i;
        EXPECT_EQ(MoPR[i].country, 0) << "record " << i;
        ++i;
    }
    // The second pass takes the remaining units without a station; stationed ones wait for their
    // object below.
    for (int s = 1; s <= MaxMissionUnits; ++s) {
        const MissionUnit& u = r.units[s];
        if (u.item == 0 || u.station != 0 || IsJet(RO[u.item].TIP, RO[u.item].PODTIP)) continue;
        EXPECT_EQ(MoPR[i].IDX, u.item) << "record " << i;
        EXPECT_EQ(MoPR[i].country, 0) << "record " << i;
        ++i;
    }
    // An empty object slot uses no record, but k still advances, because a unit's station refers
    // to the slot number and not to the owned record.
    for (int k = 1; k <= MaxMissionObjects; ++k) {
        const MissionObject& o = r.objects[k];
        if (o.type == 0) continue;
        const OwnedObject& obj = MoPR[i];
        ASSERT_NE(obj.IDX, 0) << "object " << k << " missing";
        EXPECT_EQ(obj.TIP, o.type) << "object " << k;
        EXPECT_EQ(obj.PODTIP, o.subtype) << "object " << k;
        const int city = obj.country;
        // The city number indexes both the city table and the catalogue check below, so its range
        // is settled first. A failed ASSERT leaves only this helper, not the calling test.
        ASSERT_GE(city, 1);
        ASSERT_LE(city, 40);
        EXPECT_EQ(RO[obj.IDX].zem, city) << "the object of the city's own catalogue record";
        EXPECT_EQ(RO[obj.IDX].stt, SttPlayer);
        if (!InArea(city, o.place)) {
            // Only a fall-back: no city of the area that passes the filter
            // still holds a free object of the kind.
            const std::uint8_t filter = o.type == 6 ? BrandFilterMiddle : BrandFilterStrong;
            // Type 6 is tried with the middle brand filter and other types with the strong one. A
            // city of the area that passes must have no free item left, otherwise the object had
            // no reason to go elsewhere.
            for (int c = 1; c <= 40; ++c)
                if (InArea(c, o.place) && FF_PassesBrandFilter(static_cast<std::uint8_t>(c), filter)) {
                    EXPECT_EQ(FF_FreeItemInCountry(static_cast<std::uint8_t>(c), o.type, o.subtype), 0)
                        << "object " << k << " left its area although city " << c << " qualified";
                }
        }
        // City slots hold owned record numbers. An object without a slot is accepted only when
        // every slot of its city is taken.
        bool slotted = false;
        for (int s = 1; s <= MaxObjectsPerCity; ++s) slotted = slotted || zm[city].objectSlots[s] == i;
        bool full = true;
        for (int s = 1; s <= MaxObjectsPerCity; ++s) full = full && zm[city].objectSlots[s] != 0;
        EXPECT_TRUE(slotted || full) << "object " << k << " not in its city's slots";
        ++i;
        // Units of an object come directly after it and share its city, before the next object
        // takes a record.
        for (int s = 1; s <= MaxMissionUnits; ++s) {
            const MissionUnit& u = r.units[s];
            if (u.item == 0 || u.station != k) continue;
            EXPECT_EQ(MoPR[i].IDX, u.item) << "record " << i;
            EXPECT_EQ(MoPR[i].country, city) << "unit of object " << k;
            ++i;
        }
    }
    // Continues from where the walk stopped: nothing may follow the last expected record.
    for (; i <= MaxOwnedObjects; ++i) EXPECT_EQ(MoPR[i].IDX, 0) << "record " << i;
}

// Compares the game state with the mission row, then recomputes the capital and tests the start
// city and the brands by their rules, since those are worked out during the fill.
void ExpectGameStateFrom(int m) {
    const MissionRecord& r = MissionTable[m];
    EXPECT_EQ(GameState.missionName.str(), r.name.str());
    EXPECT_EQ(GameState.missionIndex, m);
    // The table gives cash in thousands: a row value of 20 becomes 20 000.
    EXPECT_EQ(GameState.cash, r.cash * 1000);
    EXPECT_EQ(GameState.missionType, r.kind);
    EXPECT_EQ(GameState.missionTarget, r.target);
    EXPECT_EQ(GameState.profitTarget, r.profitTarget);
    for (int d = 1; d <= 3; ++d) EXPECT_EQ(GameState.deadlines[d], r.deadline[d]);
    EXPECT_EQ(GameState.missionSubtype, r.variant);

    // Adds the catalogue price of each owned record to the cash, in 64 bits so that a long list of
    // expensive items cannot overflow.
    std::int64_t capital = GameState.cash;
    for (int i = 1; i <= MaxOwnedObjects; ++i)
        if (MoPR[i].IDX != 0) capital += RO[MoPR[i].IDX].CENA;
    EXPECT_EQ(GameState.initialCapital, capital);

    const int start = GameState.currentCountry;
    ASSERT_GE(start, 1);
    ASSERT_LE(start, 40);
    if (r.startPlace <= 40) {
        EXPECT_EQ(start, r.startPlace);
    } else {
        // For an area code the start city is tied to the area only if a city there has a brand of
        // 60 or more. Without one, just the range 1 to 40 is demanded.
        bool strongInArea = false;
        for (int c = 1; c <= 40; ++c) strongInArea = strongInArea || (InArea(c, r.startPlace) && zm[c].brand >= 60);
        if (strongInArea) {
            EXPECT_TRUE(InArea(start, r.startPlace));
            EXPECT_GE(zm[start].brand, 60);
        }
    }
    EXPECT_GT(RZ[0].IDX, 0) << "the start city's market is built";
    for (int c = 1; c <= 40; ++c) {
        EXPECT_GE(zm[c].brand, 1) << "city " << c;
        EXPECT_LE(zm[c].brand, 100) << "city " << c;
    }
}

// Every built-in mission, for several start ticks, started one after the
// other in one run with the new-game reset between them, as the game does.
TEST_F(MissionFillTest, EveryMissionFillsTheWorld) {
    // The last tick lies 4095 below the top of 32 bits, so clock arithmetic near the wrap is
    // exercised too.
    for (std::uint32_t tick : {1u, 4242u, 987654u, 0xFFFFF000u}) {
        // This clock lives for one pass of the loop, which is why the fixture's own clock is put
        // back at the end of the pass.
        FakeTimeSource clock{tick};
        setTimeSource(&clock);
        // Starting units are drawn while the tables are built, so a new tick has an effect only
        // after a full rebuild.
        DATA_InitStatusWords();
        MAP_InitGameData();
        GameSettings.releaseBuild = 0;  // any definition error would show
        // Drops lines recorded while the tables were rebuilt, such as the one mission 2's level
        // code can cause, so that only the fills are judged.
        host.messages.developerLines.clear();
        for (int m = 1; m <= MissionCount; ++m) {
            const std::string where = "tick " + std::to_string(tick) + " mission " + std::to_string(m);
            SC_PUNIizMSCENuG(static_cast<std::uint8_t>(m));
            ExpectFilledFrom(m, where);
            {
                SCOPED_TRACE(where);
                ExpectGameStateFrom(m);
            }
            // The brand set-up's quota retry is a normal step, not a definition error.
            std::vector<std::string>& lines = host.messages.developerLines;
            // Searching backwards from position 0 can match only at the start of the string, so
            // this removes the lines with that prefix and no others.
            std::erase_if(lines, [](const std::string& t) { return t.rfind("BrZ[5]<0", 0) == 0; });
            EXPECT_TRUE(lines.empty()) << where << ": " << (lines.empty() ? "" : lines[0]);
            EXPECT_EQ(GRR[0][1], 0) << "no group is in play";
            // Empties the world before the next mission; the walk over the records expects them to
            // begin at 1 with nothing left over.
            MAP_ResetForNewGame();
        }
        setTimeSource(&fake);
    }
}

TEST_F(MissionFillTest, StartPlaceAlwaysGivesACityThatExists) {
    struct Case {
        std::uint8_t place;
        int exact;       // the city expected, 0 when picked
        int continent;   // continent expected for a pick, 0 any
    };
    // Only the city numbers and 203 have a known answer. The other codes merely have to end in
    // some city from 1 to 40, since the result is used as an index.
    const Case cases[] = {{5, 5, 0},   {40, 40, 0}, {1, 1, 0},   {0, 0, 0},   {41, 0, 0},  {150, 0, 0},
                          {203, 0, 3}, {151, 0, 0}, {230, 0, 0}, {250, 0, 0}, {251, 0, 0}, {255, 0, 0}};
    for (const Case& c : cases) {
        MissionRecord& r = Blank();
        r.startPlace = c.place;
        // Every city of continent 3 gets a strong base brand.
        r.brandPlaces[1] = BrandPlace{203, 80, 5};
        // The previous case has already filled the world, so it is reset before the slot is
        // started again.
        MAP_ResetForNewGame();
        SC_PUNIizMSCENuG(Custom);
        const int city = GameState.currentCountry;
        EXPECT_GE(city, 1) << "start place " << int(c.place);
        EXPECT_LE(city, 40) << "start place " << int(c.place);
        if (c.exact != 0) {
            EXPECT_EQ(city, c.exact) << "start place " << int(c.place);
        }
        if (c.continent != 0) {
            EXPECT_EQ(zm[city].continent, c.continent) << "start place " << int(c.place);
            EXPECT_GE(zm[city].brand, 60);
        }
    }
}

TEST_F(MissionFillTest, InitialCapitalCountsCatalogPrices) {
    // 20 000 cash and starting items worth 100 000 at catalogue price.
    MissionRecord& r = Blank();
    r.cash = 20;
    const std::uint16_t jet = FirstJet();
    r.units[1] = MissionUnit{74, 0};   // a business manager role
    r.units[2] = MissionUnit{jet, 0};
    r.units[3] = MissionUnit{222, 0};  // a reporter role
    // The three prices are overwritten before the fill so the sum is known: 30 000 + 50 000 + 20
    // 000 is 100 000, and the cash makes it 120 000.
    RO[74].CENA = 30000;
    RO[jet].CENA = 50000;
    RO[222].CENA = 20000;
    SC_PUNIizMSCENuG(Custom);
    EXPECT_EQ(OwnedCount(), 3);
    EXPECT_EQ(GameState.cash, 20000);
    EXPECT_EQ(GameState.initialCapital, 120000);

    // The price paid does not come into it.
    MoPR[1].pricePaid = 1;
    SC_ComputeInitialCapital();
    EXPECT_EQ(GameState.initialCapital, 120000);
}

// A unit whose object is missing is dropped instead of joining the player, whether the object
// failed to be built or its slot was empty.
TEST_F(MissionFillTest, UnitsOfAnObjectThatCouldNotBeBuiltAreLeftOut) {
    RecordingUiHost recorder;
    setUiHost(&recorder);
    GameSettings.releaseBuild = 0;
    MissionRecord& r = Blank();
    r.units[1] = MissionUnit{74, 1};          // at object 1, which names a single city
    r.units[2] = MissionUnit{222, 2};         // at object 2, built in continent 1
    r.units[3] = MissionUnit{220, 3};         // at object 3, an empty object slot
    r.objects[1] = MissionObject{7, 1, 5};    // a city: a definition error
    r.objects[2] = MissionObject{8, 1, 201};
    SC_PUNIizMSCENuG(Custom);
    // Only object 1 is reported. The empty slot 3 is no definition error, although a unit names
    // it.
    EXPECT_EQ(recorder.messages.developerLines, std::vector<std::string>{"NE SME BITI DEFINASNA ZEMLJA ZA OBJEKT"});
    ASSERT_EQ(OwnedCount(), 2);
    // No jet or player unit comes first, so the one object that was built takes record 1 and its
    // unit record 2.
    EXPECT_EQ(MoPR[1].TIP, 8);
    EXPECT_EQ(zm[MoPR[1].country].continent, 1);
    EXPECT_EQ(MoPR[2].IDX, 222);
    EXPECT_EQ(MoPR[2].country, MoPR[1].country);
    for (int i = 1; i <= MaxOwnedObjects; ++i) {
        EXPECT_NE(MoPR[i].IDX, 74) << "a unit of a missing object never boards the jet";
        EXPECT_NE(MoPR[i].IDX, 220);
    }
}

// The catalogue ends at 599, so larger numbers must be turned down before they index it. Number 20
// is inside but blank, and the last unit shows that a station does not get round the test.
TEST_F(MissionFillTest, UnitSlotsOutsideTheCatalogueAreSkipped) {
    MissionRecord& r = Blank();
    r.units[1] = MissionUnit{0, 0};
    r.units[2] = MissionUnit{600, 0};    // past the last record
    r.units[3] = MissionUnit{1000, 0};
    r.units[4] = MissionUnit{65535, 0};
    r.units[5] = MissionUnit{20, 0};     // a blank record inside the catalogue
    r.units[6] = MissionUnit{74, 0};
    r.units[7] = MissionUnit{65535, 1};
    r.objects[1] = MissionObject{8, 1, 201};
    SC_PUNIizMSCENuG(Custom);
    ASSERT_EQ(OwnedCount(), 2);
    EXPECT_EQ(MoPR[1].IDX, 74);
    EXPECT_EQ(MoPR[2].TIP, 8);
    EXPECT_EQ(MoPR[0].IDX, 0) << "the character's record is never written";
}

TEST_F(MissionFillTest, StationedJetJoinsThePlayerAndItsObject) {
    MissionRecord& r = Blank();
    const std::uint16_t jet = FirstJet();
    r.units[1] = MissionUnit{74, 1};
    r.units[2] = MissionUnit{jet, 1};
    r.units[3] = MissionUnit{222, 0};
    r.objects[1] = MissionObject{7, 1, 202};
    SC_PUNIizMSCENuG(Custom);
    // Four entries give five records because the jet counts twice: jet, 222, object, 74, and the
    // jet again at the object.
    ASSERT_EQ(OwnedCount(), 5);
    EXPECT_EQ(MoPR[1].IDX, jet);
    EXPECT_EQ(MoPR[1].country, 0);
    EXPECT_EQ(MoPR[2].IDX, 222);
    EXPECT_EQ(MoPR[2].country, 0);
    const int city = MoPR[3].country;
    EXPECT_EQ(MoPR[3].TIP, 7);
    EXPECT_EQ(zm[city].continent, 2);
    EXPECT_EQ(MoPR[4].IDX, 74);
    EXPECT_EQ(MoPR[4].country, city);
    EXPECT_EQ(MoPR[5].IDX, jet);
    EXPECT_EQ(MoPR[5].country, city);
}

// Units are drawn when the mission table is built and the fill only copies them, so a second start
// must not draw new ones.
TEST_F(MissionFillTest, SameMissionTwiceGivesTheSameUnits) {
    auto units = [] {
        std::vector<int> v;
        // Objects are left out of the list because the fill chooses their cities, and with them
        // the catalogue records, each time.
        for (int i = 1; i <= MaxOwnedObjects; ++i)
            if (MoPR[i].IDX != 0 && !IsObjectType(MoPR[i].TIP)) v.push_back(MoPR[i].IDX);
        return v;
    };
    SC_PUNIizMSCENuG(18);
    const std::vector<int> first = units();
    MAP_ResetForNewGame();
    SC_PUNIizMSCENuG(18);
    EXPECT_EQ(units(), first);
    EXPECT_EQ(first.size(), 12u) << "eleven units and the jet";
}

// Covers both edges of the table and the largest index the parameter can hold; the snapshot shows
// that neither cash nor mission index moved.
TEST_F(MissionFillTest, IndexOutsideTheTableChangesNothing) {
    const GameStateRecord before = GameState;
    SC_PUNIizMSCENuG(0);
    SC_PUNIizMSCENuG(41);
    SC_PUNIizMSCENuG(255);
    EXPECT_EQ(OwnedCount(), 0);
    EXPECT_EQ(GameState.cash, before.cash);
    EXPECT_EQ(GameState.missionIndex, before.missionIndex);
}

// ---------------------------------------------------------------------------
// Groups.

TEST_F(MissionFillTest, GroupsArePlacedAwayFromTheObjectsAndGetTheirUnits) {
    MissionRecord& r = Blank();
    // Two objects on one continent give the placement cities it has to avoid.
    r.objects[1] = MissionObject{7, 1, 201};
    r.objects[2] = MissionObject{8, 1, 201};
    CompetitorGroup& g = r.groups[2];
    g.kind = 2;
    g.leader = 113;
    // Location 0 leaves the choice of city to the fill, which the range check on the placed group
    // depends on.
    g.location = 0;
    g.unitPlace = 0;
    g.units[1] = GroupUnitSlot{3, 2, 2, 0, {}};   // three models kept for the computer side
    g.units[2] = GroupUnitSlot{40, 2, 2, 0, {}};  // more than a list holds
    SC_PUNIizMSCENuG(Custom);

    const CompetitorGroup& placed = CompetitorGroups[2];
    ASSERT_GE(placed.location, 1);
    ASSERT_LE(placed.location, 40);
    EXPECT_FALSE(FF_CountryHasBases(placed.location));
    EXPECT_EQ(GRR[0][1], 0) << "a group placed today does not move";
    // A set keeps one copy of each number, so a size of three proves that the three models are
    // different records.
    std::set<int> ids;
    for (int n = 1; n <= 3; ++n) {
        const int id = placed.units[1].ids[n];
        ASSERT_NE(id, 0);
        EXPECT_EQ(RO[id].stt, SttReserved);
        EXPECT_EQ(RO[id].TIP, 2);
        EXPECT_EQ(RO[id].PODTIP, 2);
        ids.insert(id);
        EXPECT_NE(placed.units[2].ids[n], 0);
    }
    EXPECT_EQ(ids.size(), 3u);
    // The group keeps its number from the mission row: defining only group 2 leaves group 1
    // without a leader.
    EXPECT_EQ(CompetitorGroups[1].leader, 0);
}

TEST_F(MissionFillTest, GroupPlacementEndsWhenEveryCityHoldsAnObject) {
    // With a slot taken in each city no free one is left for the group, so a search that insisted
    // on one would not end.
    for (int c = 1; c <= 40; ++c) zm[c].objectSlots[1] = 1;
    CompetitorGroups[1] = CompetitorGroup{};
    CompetitorGroups[1].leader = 113;
    FF_MoveGroups(1);
    EXPECT_GE(CompetitorGroups[1].location, 1);
    EXPECT_LE(CompetitorGroups[1].location, 40);
}

// Groups 1 and 3 are used with a gap between them, because a row in the move list and a group
// number are different things.
TEST_F(MissionFillTest, PlacedGroupsMoveAndAreListed) {
    INIC_ClearGroups();
    CompetitorGroups[1].leader = 113;
    CompetitorGroups[1].location = 5;
    CompetitorGroups[3].leader = 114;
    CompetitorGroups[3].location = 16;
    RO[113].name = "Rival";
    for (int day = 0; day < 30; ++day) {
        // The move overwrites the location, so the starting cities are noted first and compared
        // with the list afterwards.
        const int from1 = CompetitorGroups[1].location;
        const int from3 = CompetitorGroups[3].location;
        // News of earlier days would add up; after clearing, two moving groups must give exactly
        // two lines.
        host.map.groupNews.clear();
        FF_MoveGroups(0);
        // Entry 0 holds the number of rows. In a row, column 1 is the group, column 2 the city it
        // left and column 3 the city it reached.
        ASSERT_EQ(GRR[0][1], 2);
        EXPECT_EQ(GRR[1][1], 1);
        EXPECT_EQ(GRR[2][1], 3) << "the second row belongs to group 3";
        EXPECT_EQ(GRR[1][2], from1);
        EXPECT_EQ(GRR[2][2], from3);
        EXPECT_EQ(GRR[1][3], CompetitorGroups[1].location);
        EXPECT_GE(CompetitorGroups[1].location, 1);
        EXPECT_LE(CompetitorGroups[1].location, 40);
        ASSERT_EQ(host.map.groupNews.size(), 2u);
        EXPECT_EQ(host.map.groupNews[0], "Rival " + zm[from1].ime[2].str() + "->" + zm[CompetitorGroups[1].location].ime[2].str());
    }
}

TEST_F(MissionFillTest, GroupAtAContinentCodeSettlesInAWeakCityOfIt) {
    INIC_ClearGroups();
    // An equal low brand everywhere makes each city of continent 3 a possible place to settle.
    for (int c = 1; c <= 40; ++c) zm[c].brand = 30;
    CompetitorGroups[1].leader = 113;
    CompetitorGroups[1].location = 203;
    FF_MoveGroups(1);
    ASSERT_EQ(GRR[0][1], 1);
    // Column 2 shows the city the group settled in, before the move made in the same call, so this
    // is the value that must lie on continent 3.
    EXPECT_EQ(zm[GRR[1][2]].continent, 3);

    // Without the placement a code stays a code until the group moves on:
    // the move never reads a city record with it.
    CompetitorGroups[1].location = 203;
    for (int t = 0; t < 20; ++t) {
        const std::uint8_t next = FF_NextGroupLocation(1);
        EXPECT_TRUE(next == 203 || (next >= 1 && next <= 40)) << int(next);
    }
}

TEST_F(MissionFillTest, PresenceCountsObjectsAndNeighbouringFactories) {
    // Starting at -1 shows that both outputs are written even when no presence is found.
    std::int32_t code = -1, city = -1;
    FF_GroupPresence(5, 16, code, city);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(city, 0);

    // The factory is built beside city 16 and not in it. The result is 2 with the neighbour's
    // number, so the second place also counts its neighbours.
    const std::uint8_t factory = ff_FORMIRAJ_BAZU(zm[16].neighbours[1], FF_FreeItemInCountry(zm[16].neighbours[1], 7, 1));
    ASSERT_NE(factory, 0);
    FF_GroupPresence(5, 16, code, city);
    EXPECT_EQ(code, 2);
    EXPECT_EQ(city, zm[16].neighbours[1]);

    ff_FORMIRAJ_BAZU(5, FF_FreeItemInCountry(5, 8, 1));
    FF_GroupPresence(5, 16, code, city);
    // Code 3 joins the 2 found around city 16 with the object now standing in city 5, the first
    // place.
    EXPECT_EQ(code, 3);
    FF_GroupPresence(203, 5, code, city);
    EXPECT_EQ(code, 2) << "a place code holds no presence";
    EXPECT_EQ(city, 5);
}

// ---------------------------------------------------------------------------
// Computer-side picks on a small catalogue.

class MissionComputerPickTest : public MissionFillTest {
protected:
    // The base set-up runs first for the clock and the full tables; only then is the catalogue
    // emptied.
    void SetUp() override {
        MissionFillTest::SetUp();
        if (IsSkipped()) return;
        for (auto& it : RO) it = BlankItem();
        // Blanking wiped record 0 too, so the last catalogue number has to be written again before
        // anything can be found.
        RO[0].IDX = 80;
    }
    // The status defaults to reserved but can be given, so the same helper also makes free and
    // player-held records.
    static void Reserved(std::uint16_t i, std::uint8_t type, std::uint8_t subtype, std::uint8_t zem,
                         std::uint8_t stt = SttReserved) {
        RO[i].IDX = i;
        RO[i].TIP = type;
        RO[i].PODTIP = subtype;
        RO[i].zem = zem;
        RO[i].stt = stt;
        RO[i].unique = UniqueIndividual;
    }
};

TEST_F(MissionComputerPickTest, WantedAgainstCandidates) {
    struct Case {
        int candidates;
        int wanted;
    };
    // The pairs cover fewer, as many and more candidates than wanted. With 2 for 3 the list is 45,
    // 46, 45: the first candidate fills what is missing. With 5 for 20 the wish is cut to nine
    // values.
    for (const Case c : {Case{5, 3}, Case{2, 3}, Case{0, 3}, Case{3, 3}, Case{5, 1}, Case{5, 20}, Case{12, 9},
                         Case{20, 4}}) {
        for (auto& it : RO) it = BlankItem();
        RO[0].IDX = 80;
        std::vector<int> cands;
        for (int k = 0; k < c.candidates; ++k) {
            Reserved(static_cast<std::uint16_t>(45 + k), 5, 4, 0);
            if (k < 15) cands.push_back(45 + k);  // at most fifteen count
        }
        Reserved(44, 5, 4, 0, SttFree);  // not reserved: never picked
        Reserved(43, 5, 3, 0);           // another subtype
        AIPickList list = {};
        // The candidates have place 0 and are still found for city 7, so 0 fits any place.
        AI22_IZBACI_PC_IDX(5, 4, 7, 0, 0, static_cast<std::uint8_t>(c.wanted), list);
        const std::string name = std::to_string(c.candidates) + " for " + std::to_string(c.wanted);
        const int want = std::min(c.wanted, 9);
        const int n = static_cast<int>(cands.size());
        EXPECT_EQ(list[0], 0) << name;
        std::set<int> seen;
        for (int v = 1; v <= 9; ++v) {
            if (v > want) {
                EXPECT_EQ(list[v], 0) << name << " value " << v;
                continue;
            }
            if (n == 0) {
                EXPECT_EQ(list[v], 0) << name;
            } else if (n < want) {
                EXPECT_EQ(list[v], v <= n ? cands[v - 1] : cands[0]) << name << " value " << v;
            } else if (n == want) {
                EXPECT_EQ(list[v], cands[v - 1]) << name << " value " << v;
            } else {
                EXPECT_TRUE(std::find(cands.begin(), cands.end(), list[v]) != cands.end()) << name;
                // Inserting fails on a number already seen, which catches a repeat when there are
                // enough candidates to avoid one.
                EXPECT_TRUE(seen.insert(list[v]).second) << name << ": " << list[v] << " twice";
            }
        }
    }
}

TEST_F(MissionComputerPickTest, PlaceOfTheItemHoldsTheAskedPlace) {
    Reserved(50, 4, 4, 201);  // continent 1
    Reserved(51, 4, 4, 16);   // city 16 only
    AIPickList list = {};
    // Only record 50 covers city 3, so both wanted values are the same number.
    AI22_IZBACI_PC_IDX(4, 4, 3, 0, 0, 2, list);  // city 3 lies on continent 1
    EXPECT_EQ(list[1], 50);
    EXPECT_EQ(list[2], 50);
    AI22_IZBACI_PC_IDX(4, 4, 16, 0, 0, 2, list);
    EXPECT_EQ(list[1], 51);
    EXPECT_EQ(list[2], 51);
    // City 15 lies in neither place, and the list must come back zeroed although the previous call
    // had filled it.
    AI22_IZBACI_PC_IDX(4, 4, 15, 0, 0, 2, list);
    EXPECT_EQ(list[1], 0);
}

TEST_F(MissionComputerPickTest, SpecialFigureIsTheFirstOfItsPlace) {
    Reserved(60, 2, 6, 9, SttFree);
    Reserved(61, 2, 6, 0, SttPlayer);
    Reserved(62, 2, 6, 16);
    AIPickList list = {};
    AI22_IZBACI_PC_IDX(2, 6, 16, 0, 0, 3, list);
    // An ordinary pick leaves entry 0 at zero; here it is set to 1 and a single figure is given,
    // although three were wanted.
    EXPECT_EQ(list[0], 1);
    EXPECT_EQ(list[1], 61) << "whoever holds it";
    EXPECT_EQ(list[2], 0);
    AI22_IZBACI_PC_IDX(2, 6, 9, 0, 0, 1, list);
    EXPECT_EQ(list[1], 60);
}

TEST_F(MissionComputerPickTest, DistinctPicksReachEveryCandidate) {
    // Candidates count from 1, so the leading 0 is padding and must not turn up in a pick.
    const std::uint16_t cands[] = {0, 41, 42, 43, 44, 45};
    std::set<int> all;
    for (int t = 0; t < 100; ++t) {
        AIPickList list = {};
        AI_PickDistinct(4, 5, cands, list);
        // The end pointer is exclusive, so the set is built from values 1 to 4.
        std::set<int> once(list + 1, list + 5);
        EXPECT_EQ(once.size(), 4u);
        EXPECT_EQ(once.count(0), 0u);
        all.insert(once.begin(), once.end());
        EXPECT_EQ(list[5], 0);
    }
    // Four of five leaves out one candidate per draw. Over a hundred draws each of them should
    // appear, so a missing one points to a pick that cannot reach it.
    EXPECT_EQ(all.size(), 5u);
}

}  // namespace
