/*
 * Checks the built-in mission table, the units drawn for it and the used-item list that keeps a
 * person from being drawn twice. MAP_InitGameData in the set-up leaves the table and the list
 * filled, and the first tests read them back as totals or against BuiltInMissions. The later ones
 * call the pick directly. A pick consults the global list and may enter its result there, so these
 * tests empty the list before they draw.
 */
#include "world/missions.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "world/records.h"
#include "world/startup.h"
#include "world/timesource.h"
#include "world/uihost.h"
#include "world/world_tables.h"
#include "tests/support/recording_hosts.h"

namespace {

class MissionTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        setTimeSource(&fake);
        DATA_InitStatusWords();
        MAP_InitGameData();
        ASSERT_EQ(RO[0].IDX, 599) << "the built-in catalogue changed: what these tests count no longer describes it";
    }
    void TearDown() override {
        setTimeSource(nullptr);
        setUiHost(nullptr);
        GameSettings.releaseBuild = 1;
    }
    // Draws the tables again from another tick. The local clock is swapped out before it goes out
    // of scope.
    void Rebuild(std::uint32_t tick) {
        FakeTimeSource other{tick};
        setTimeSource(&other);
        DATA_InitStatusWords();
        MAP_InitGameData();
        setTimeSource(&fake);
    }
    FakeTimeSource fake{7001};
};

// The whole table, counted and summed: a slip in any row of the
// transcription changes one of these figures.
TEST_F(MissionTableTest, TableHoldsTheThirtyThreeMissions) {
    EXPECT_EQ(MissionCount, 33);
    int inUse = 0;
    std::map<int, int> kinds;
    std::map<int, int> starts;
    long deadlines[4] = {};
    long cash = 0, profit = 0, target = 0, positions = 0, variants = 0, economy = 0;
    std::size_t nameChars = 0;
    // Runs over the whole table and not just the missions in use, so an entry that strayed into a
    // slot above 33 is noticed.
    for (int m = 1; m <= MaxMissions; ++m) {
        const MissionRecord& r = MissionTable[m];
        if (m > 33) {
            EXPECT_EQ(r.number, 0) << "slot " << m;
            EXPECT_TRUE(r.name.empty()) << "slot " << m;
            continue;
        }
        ++inUse;
        EXPECT_EQ(r.number, m);
        EXPECT_EQ(r.scoreTable, m + 100);
        ++kinds[r.kind];
        ++starts[r.startPlace];
        for (int d = 1; d <= 3; ++d) deadlines[d] += r.deadline[d];
        cash += r.cash;
        profit += r.profitTarget;
        target += r.target;
        positions += r.brandPosition;
        variants += r.variant;
        economy += r.worldEconomy;
        EXPECT_FALSE(r.name.empty()) << "mission " << m;
        // The names of missions 29 to 31 are left out of the character total; they are only
        // required not to be empty.
        if (m < 29 || m > 31) nameChars += r.name.size();
        for (int g = 1; g <= MaxGroups; ++g) {
            EXPECT_EQ(r.groups[g].leader, 0);
            EXPECT_EQ(r.groups[g].holdsGround, 1);
            EXPECT_EQ(r.groups[g].units[1].type, 0);
        }
    }
    EXPECT_EQ(inUse, 33);
    // The kinds add up to 33, as 9 + 6 + 18, and so do the start places below. Moving one mission
    // to another kind changes two of the counts.
    EXPECT_EQ(kinds, (std::map<int, int>{{10, 9}, {11, 6}, {12, 18}}));
    EXPECT_EQ(starts, (std::map<int, int>{{11, 1}, {201, 15}, {202, 9}, {204, 1}, {206, 3}, {207, 4}}));
    EXPECT_EQ(deadlines[1], 146);
    EXPECT_EQ(deadlines[2], 187);
    EXPECT_EQ(deadlines[3], 232);
    EXPECT_EQ(cash, 602);
    EXPECT_EQ(profit, 885);
    EXPECT_EQ(target, 1468);
    EXPECT_EQ(positions, -45);
    EXPECT_EQ(variants, 2);
    EXPECT_EQ(economy, 0);
    EXPECT_EQ(nameChars, 422u);
    EXPECT_EQ(MissionTable[1].name.str(), "Tutorial Mission");
    EXPECT_EQ(MissionTable[23].name.str(), "USA Proffesional");
    EXPECT_EQ(MissionTable[33].name.str(), "Skirmish 2");
}

TEST_F(MissionTableTest, ObjectsAndBrandPlacesAsTabled) {
    int objects = 0, placeSum = 0;
    std::map<int, int> types;
    int brandRows = 0, brandPlace = 0, centre = 0, spread = 0;
    for (int m = 1; m <= 33; ++m) {
        const MissionRecord& r = MissionTable[m];
        // Filled object entries must form an unbroken run from 1; once an empty one has been met,
        // a later filled one is a gap.
        bool emptySeen = false;
        for (int k = 1; k <= MaxMissionObjects; ++k) {
            const MissionObject& o = r.objects[k];
            if (o.type == 0) {
                emptySeen = true;
                continue;
            }
            EXPECT_FALSE(emptySeen) << "mission " << m << " has a gap before object " << k;
            ++objects;
            ++types[o.type];
            placeSum += o.place;
            EXPECT_GT(o.place, 200) << "every built-in object stands in a continent";
        }
        for (int b = 1; b <= MaxBrandPlaces; ++b) {
            const BrandPlace& p = r.brandPlaces[b];
            if (p.place == 0) continue;
            ++brandRows;
            brandPlace += p.place;
            // Only the low byte counts, read as a signed number: 251 adds -5 to the sum, not 251.
            // The spread is treated the same way.
            centre += static_cast<std::int8_t>(p.centre & 0xFF);
            spread += static_cast<std::int8_t>(p.spread & 0xFF);
        }
    }
    // Matches the types below, 26 + 45 + 39, so an object given the wrong type changes those
    // counts and leaves this one alone.
    EXPECT_EQ(objects, 110);
    EXPECT_EQ(placeSum, 22426);
    EXPECT_EQ(types, (std::map<int, int>{{6, 26}, {7, 45}, {8, 39}}));
    EXPECT_EQ(brandRows, 49);
    EXPECT_EQ(brandPlace, 9015);
    EXPECT_EQ(centre, 1349);
    EXPECT_EQ(spread, 643);
}

// The units drawn for every mission follow its definitions: type, subtype,
// star range, station, never a reserved or held record, no unique person
// twice, and the named jet last.
TEST_F(MissionTableTest, StartingUnitsFollowTheDefinitions) {
    int slots = 0, stationed = 0;
    for (int m = 1; m <= 33; ++m) {
        const MissionRecord& r = MissionTable[m];
        // The definitions count from 0 and the table from 1, hence the shift by one.
        const MissionDef& def = BuiltInMissions[m - 1];
        int n = 0;
        std::set<int> uniques;
        // A definition with a count of 3 fills three slots in a row, so n follows the slots and
        // not the definitions.
        for (const MissionUnitDef& u : def.units) {
            for (int c = 0; c < u.count; ++c) {
                ++n;
                const MissionUnit& slot = r.units[n];
                ASSERT_NE(slot.item, 0) << "mission " << m << " slot " << n;
                const CatalogItem& it = RO[slot.item];
                EXPECT_EQ(it.IDX, slot.item);
                EXPECT_EQ(it.TIP, u.type) << "mission " << m << " slot " << n;
                EXPECT_EQ(it.PODTIP, u.subtype) << "mission " << m << " slot " << n;
                EXPECT_FALSE(IsJet(it.TIP, it.PODTIP));
                EXPECT_NE(it.stt, SttReserved) << "mission " << m << " slot " << n;
                EXPECT_NE(it.stt, SttPlayer) << "mission " << m << " slot " << n;
                EXPECT_EQ(slot.station, u.station);
                // The range holds where the catalogue has a free record in it.
                const int lo = u.levelCode / 10, hi = u.levelCode % 10;
                // The two digits of the level code are the limits: 12 means levels 1 to 2. If no
                // available record lies between them the pick accepts any level, so the limits are
                // tested only when this search finds one.
                bool rangeHasOne = false;
                for (int i = 1; i <= RO[0].IDX; ++i)
                    if (RO[i].TIP == u.type && RO[i].PODTIP == u.subtype && RO[i].stt != SttReserved &&
                        RO[i].stt != SttPlayer && RO[i].ZV >= lo && RO[i].ZV <= hi)
                        rangeHasOne = true;
                if (u.levelCode != 0 && rangeHasOne) {
                    EXPECT_GE(it.ZV, lo) << "mission " << m << " slot " << n;
                    EXPECT_LE(it.ZV, hi) << "mission " << m << " slot " << n;
                }
                // Only individuals have to be different; a role may fill several slots of the same
                // mission.
                if (it.unique == UniqueIndividual) {
                    EXPECT_TRUE(uniques.insert(slot.item).second) << "mission " << m << " draws " << slot.item << " twice";
                }
                if (slot.station != 0) ++stationed;
                ++slots;
            }
        }
        // The named jet takes the slot right after the drawn units, and the slots behind it must
        // stay empty.
        const MissionUnit& jet = r.units[n + 1];
        ASSERT_NE(jet.item, 0) << "mission " << m;
        EXPECT_EQ(RO[jet.item].name.view(), def.jet) << "mission " << m;
        EXPECT_TRUE(IsJet(RO[jet.item].TIP, RO[jet.item].PODTIP));
        EXPECT_EQ(jet.station, 0);
        ++slots;
        for (int k = n + 2; k <= MaxMissionUnits; ++k) EXPECT_EQ(r.units[k].item, 0) << "mission " << m;
    }
    // 188 drawn units and one jet for each of the 33 missions, 221 filled slots together.
    EXPECT_EQ(slots, 188 + 33);
    EXPECT_EQ(stationed, 27);
}

TEST_F(MissionTableTest, ModelsOfLevelOneOnlyAndNeverReserved) {
    // Over several start ticks the level 1..1 models that open missions 9
    // and 21 are all free models of star level 1.
    for (std::uint32_t tick : {11u, 5000u, 123456u, 99999999u}) {
        // The models were drawn during set-up, so each tick needs the tables built again before
        // the slots are read.
        Rebuild(tick);
        for (int m : {9, 21}) {
            for (int s = 1; s <= 2; ++s) {
                const CatalogItem& it = RO[MissionTable[m].units[s].item];
                EXPECT_EQ(it.TIP, 2);
                EXPECT_EQ(it.PODTIP, 2);
                EXPECT_EQ(it.ZV, 1) << "tick " << tick << " mission " << m;
                EXPECT_EQ(it.stt, SttFree);
            }
        }
    }
}

TEST_F(MissionTableTest, UsedListIsClearedBetweenMissions) {
    // After the fill the list holds the last mission's unique units only:
    // mission 33 starts with its jet alone.
    EXPECT_EQ(UsedItemList.count, 1);
    // Mission 33 has its jet in slot 1, which must be the one number left in the list.
    EXPECT_EQ(UsedItemList.items[1], MissionTable[33].units[1].item);
}

TEST_F(MissionTableTest, DeveloperCheckFlagsOnlyMissionTwosLevelCode) {
    RecordingUiHost host;
    setUiHost(&host);
    GameSettings.releaseBuild = 0;
    // The set-up already filled the table, but without this host. Filling it again over all
    // missions must report exactly one line.
    DSC_FillMissionTable();
    EXPECT_EQ(host.messages.developerLines, std::vector<std::string>{"U21 PUniPratnju: GRESKA U DEFINISANJU RASPONA ZV"});
    // The same fill has to stay silent in a release build, so the line depends on the flag and not
    // on the definitions alone.
    GameSettings.releaseBuild = 1;
    host.messages.developerLines.clear();
    DSC_FillMissionTable();
    EXPECT_TRUE(host.messages.developerLines.empty());
}

// ---------------------------------------------------------------------------
// The used list and the pick.

TEST_F(MissionTableTest, ItemAllowedByTheUsedList) {
    const std::uint16_t person = 125;  // a free model, unique
    const std::uint16_t role = 74;     // business manager, a role
    ASSERT_EQ(RO[person].unique, UniqueIndividual);
    ASSERT_EQ(RO[role].unique, UniqueRole);

    UsedItemList = UsedItems{};
    EXPECT_TRUE(DSC_ItemAllowed(person)) << "an empty list allows everything";
    DSC_MarkItemUsed(person);
    DSC_MarkItemUsed(role);
    EXPECT_FALSE(DSC_ItemAllowed(person));
    EXPECT_TRUE(DSC_ItemAllowed(role)) << "roles are always allowed";
    EXPECT_TRUE(DSC_ItemAllowed(126));

    // Marking 200 again and again still raises the count, so repeats are stored and the list can
    // be filled to its limit with one number.
    for (int i = UsedItemList.count; i < UsedItemLimit; ++i) DSC_MarkItemUsed(200);
    EXPECT_EQ(UsedItemList.count, UsedItemLimit);
    // The person is still among the entries and was refused a moment ago; reaching the limit alone
    // changes the answer.
    EXPECT_TRUE(DSC_ItemAllowed(person)) << "a full list allows everything";
    DSC_MarkItemUsed(300);
    EXPECT_EQ(UsedItemList.count, UsedItemLimit) << "a full list takes no more";
    // The last entry is still 200, which shows that 300 did not overwrite it.
    EXPECT_EQ(UsedItemList.items[UsedItemLimit], 200);
}

TEST_F(MissionTableTest, PickByNameTakesTheExactRecord) {
    UsedItemList = UsedItems{};
    const std::uint16_t jet = DSC_PickCatalogItem("Falcon 10", 5, 5, 1, 2);
    EXPECT_EQ(RO[jet].name.str(), "Falcon 10");
    EXPECT_TRUE(IsJet(RO[jet].TIP, RO[jet].PODTIP));
    EXPECT_EQ(UsedItemList.count, 1);
    EXPECT_EQ(UsedItemList.items[1], jet);

    // A role found by name is not entered in the list.
    RO[74].name = "Night Manager";
    // Record 74 is of type 5, subtype 3, yet it is found with zeros for both, so a name match does
    // not depend on the type asked for.
    EXPECT_EQ(DSC_PickCatalogItem("Night Manager", 0, 0, 0, 0), 74);
    EXPECT_EQ(UsedItemList.count, 1);

    // Only the first 25 characters of the wanted name count.
    RO[130].name = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    // The wanted name has 28 characters and the record 25; cut to 25 they are equal.
    EXPECT_EQ(DSC_PickCatalogItem("ABCDEFGHIJKLMNOPQRSTUVWXYZZZ", 2, 2, 0, 0), 130);
}

TEST_F(MissionTableTest, PickWidensTheLevelRangeWhenItHoldsNothing) {
    // The free business manager role is of star level 0; a range of 1..2
    // holds nothing, so any level is taken.
    UsedItemList = UsedItems{};
    // A name of a single blank asks for a draw by type and level instead of a search by name.
    const std::uint16_t pick = DSC_PickCatalogItem(" ", 5, 3, 1, 2);
    EXPECT_EQ(pick, 74);
}

TEST_F(MissionTableTest, PickLeavesOutRefusedItemsAndEndsWhenNoneIsLeft) {
    // A catalogue of two free level-1 models of which the used list refuses
    // one: the other is drawn at every tick. With both refused the pick ends
    // with 0 instead of drawing for ever.
    for (auto& r : RO) r = BlankItem();
    // Only numbers up to this one are searched, so it must not lie below 47.
    RO[0].IDX = 50;
    for (std::uint16_t i : {45, 47}) {
        RO[i].IDX = i;
        RO[i].TIP = 2;
        RO[i].PODTIP = 2;
        RO[i].ZV = 1;
        RO[i].unique = UniqueIndividual;
    }
    for (int t = 0; t < 20; ++t) {
        // Each pick enters 47 in the list. Without a fresh list the second round would find both
        // models refused and return 0.
        UsedItemList = UsedItems{};
        DSC_MarkItemUsed(45);
        EXPECT_EQ(DSC_PickCatalogItem(" ", 2, 2, 1, 1), 47);
        EXPECT_EQ(UsedItemList.count, 2);
    }
    UsedItemList = UsedItems{};
    DSC_MarkItemUsed(45);
    DSC_MarkItemUsed(47);
    EXPECT_EQ(DSC_PickCatalogItem(" ", 2, 2, 1, 1), 0);
    // The list plays no part here: subtype 3 has no record in this catalogue, and the result is
    // the same 0.
    EXPECT_EQ(DSC_PickCatalogItem(" ", 2, 3, 0, 0), 0) << "no record of the type at all";
}

TEST_F(MissionTableTest, LevelCodeZeroDrawsEveryStarLevel) {
    std::set<int> levels;
    // Many draws give each of the levels 1 to 3 room to turn up; the list is emptied every time so
    // that earlier picks stay available.
    for (int t = 0; t < 200; ++t) {
        UsedItemList = UsedItems{};
        levels.insert(RO[DSC_PickCatalogItem(" ", 2, 2, 0, 0)].ZV);
    }
    EXPECT_EQ(levels, (std::set<int>{1, 2, 3}));
}

TEST_F(MissionTableTest, UnitDefinitionNeverOverfillsTheMission) {
    UnitDefinition def;
    // Each entry asks for two units, so together the entries reach or pass the number of unit
    // slots in a mission.
    for (int e = 1; e <= UnitDefinitionEntries; ++e) {
        def.type[e] = 5;
        def.subtype[e] = 4;
        def.count[e] = 2;
        def.station[e] = static_cast<std::uint8_t>(e);
    }
    MissionTable[40] = MissionRecord{};
    // The result is the number of slots filled, which stops at the limit whatever the entries ask
    // for.
    EXPECT_EQ(PUniPratnju(40, def), MaxMissionUnits);
    for (int s = 1; s <= MaxMissionUnits; ++s) {
        EXPECT_EQ(RO[MissionTable[40].units[s].item].PODTIP, 4);
        // Two units per entry put station 1 in slots 1 and 2 and station 2 in slots 3 and 4, so
        // the cut at the limit does not disturb the order.
        EXPECT_EQ(MissionTable[40].units[s].station, (s + 1) / 2);
    }
    EXPECT_EQ(MissionTable[40].objects[1].type, 0) << "nothing written past the units";
}

}  // namespace
