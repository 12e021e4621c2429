/*
 * Checks how C3_SetupCombat turns a request code, a city and an optional group or owned object
 * into the global CombatRecord. The call returns the combat kind, or 0 when there is no combat,
 * and each call overwrites the record, so a test reads CombatRecord before it calls again. The
 * fixture gives its tests the same starting world, whose economy 5 and day 10 stand behind the
 * expected stakes and difficulties. Values that are drawn are checked by range or by repeated
 * calls, and table forces by ExpectTableForce, which searches EnemyForceTable. The last test reads
 * that table with no world.
 */
#include "combat/setup.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "world/catalog.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/startup.h"
#include "world/timesource.h"
#include "world/uihost.h"
#include "world/world_tables.h"

#include "tests/combat/combat_world.h"

namespace {

constexpr std::uint8_t London = 6;
constexpr std::uint8_t Madrid = 1;

// The full world, a player with a character, London at economy 5, day 10.
class SetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fake clock goes in before the world is built, so the build already runs on it.
        setTimeSource(&fake);
        BuildFreshWorld();
        GameState.ceoName = "Ana Tester";
        FF_POPUNI_NOVI_MoPR(1, OwnedModeCharacter, 0);
        // The three strengths differ, so a set-up that reads the strength of the wrong kind gives
        // a wrong number instead of passing by chance.
        MoPR[0].strength[CombatKindFashion] = 7;
        MoPR[0].strength[CombatKindBrand] = 6;
        MoPR[0].strength[CombatKindBusiness] = 5;
        GameState.currentCountry = London;
        GameState.day = 10;
        zm[London].economy = 5;
    }
    void TearDown() override {
        // Both hooks are global and point at objects of one test: the clock is a member of the
        // fixture, the host a local of a test body. Clearing them keeps the next test from
        // inheriting a dead pointer.
        setTimeSource(nullptr);
        setUiHost(nullptr);
    }

    // A group of the kind standing in London with two units in slot 1 and a
    // slot 3 that asks for more units than a slot holds.
    void MakeGroup(int g, std::uint8_t kind, std::uint8_t holdsGround) {
        CompetitorGroup& grp = CompetitorGroups[g];
        // Wipes what an earlier case left in this group, its old unit slots included, before the
        // fields are filled.
        grp = CompetitorGroup{};
        grp.kind = kind;
        grp.leader = 166;
        grp.location = London;
        grp.holdsGround = holdsGround;
        // Slot 2 stays empty between the two filled ones, so the set-up has to close the gap: the
        // units of group slot 3 are expected in enemy slot 2. The unit type is 4 whatever kind the
        // group has.
        grp.units[1] = GroupUnitSlot{2, 4, 1, 0, {0, 167, 168, 0}};
        grp.units[3] = GroupUnitSlot{5, 4, 2, 0, {0, 191, 192, 193}};
    }

    // Makes the object in the city and returns its index in MoPR; AttacksOnObjects stops when that
    // index is 0. The check inside is an EXPECT because gtest allows ASSERT only in functions that
    // return void.
    std::uint8_t MakeObject(std::uint8_t city, std::uint8_t type, std::uint8_t subtype) {
        const std::uint16_t item = ObjectItem(city, type, subtype);
        EXPECT_NE(item, 0);
        return ff_FORMIRAJ_BAZU(city, item);
    }

    FakeTimeSource fake{777};
};

// The enemy force of a table combat is one row of its category at the
// combat's difficulty, unit code by unit code, and each unit is a record
// kept for the computer side of that type and subtype.
void ExpectTableForce(const std::string& label) {
    const CombatRecordT& r = CombatRecord;
    const std::uint8_t category = ForceCategoryOfCode(r.combatCode);
    // A failed ASSERT leaves this function only; the test that called it goes on.
    ASSERT_NE(category, 0) << label;
    const auto codes = ForceUnitCodes(category);
    bool matched = false;
    for (const ForceRow& row : EnemyForceTable) {
        if (row.category != category || row.level != r.difficulty) continue;
        int s = 0;
        bool same = true;
        for (int u = 0; u < 4 && same; ++u) {
            if (row.counts[u] == 0) continue;
            // A zero count takes no enemy slot, so the slots fill up without gaps. A row with
            // counts 2, 0, 1, 0 must show as 2 units in slot 1 and 1 unit in slot 2.
            const EnemySlot& slot = r.enemySlots[++s];
            // The tens of a unit code are its type, so a code of 53 asks for type 5 here.
            same = slot.type == codes[u] / 10 && slot.count == row.counts[u];
        }
        // The slots after the row's last unit must be empty, or a force with extra units would
        // pass for this row.
        for (int rest = s + 1; rest <= 4 && same; ++rest) same = r.enemySlots[rest].count == 0;
        // One fitting row is enough, since the set-up may use any row of the level.
        matched = matched || same;
    }
    EXPECT_TRUE(matched) << label << ": the force is no row of category " << int(category) << " at level "
                         << int(r.difficulty);
    for (int s = 1; s <= 4; ++s) {
        const EnemySlot& slot = r.enemySlots[s];
        // Unit ids are counted from 1 and entry 0 stays unused, which is why the loop below runs
        // up to and including count.
        EXPECT_EQ(slot.ids[0], 0) << label;
        for (int k = 1; k <= slot.count; ++k) {
            const CatalogItem& unit = RO[slot.ids[k]];
            EXPECT_NE(slot.ids[k], 0) << label << " slot " << s;
            EXPECT_EQ(unit.TIP, slot.type) << label << " slot " << s;
            EXPECT_EQ(unit.stt, SttReserved) << label << " slot " << s;
        }
    }
}

// One request for a city combat and the record it must give. The right caption names the enemy's
// role, so playerDefends is 1 exactly in the rows that say "Attacker" and 0 in those that say
// "Defender".
struct CityCase {
    const char* name;
    std::uint16_t request;
    std::uint16_t code;
    std::uint8_t kind;
    std::int32_t stake;
    const char* left;
    const char* right;
    std::uint8_t playerDefends;
    std::uint8_t defendsObject;
    std::uint8_t playerTargetKind;
    int minDifficulty;  // base - 1 .. base + 1, clamped
    int maxDifficulty;
    // Side 2's target: type and subtype of the figure; name, subtitle and
    // strength ("" and -1 where they depend on the figure drawn).
    std::uint8_t targetType;
    std::uint8_t targetSubtype;
    const char* enemyName;
    const char* enemySubtitle;
    // An int and not a byte, so that -1 can stand for "not checked".
    int enemyStrength;
};

// London, economy 5, day 10.
const CityCase CityCases[] = {
    {"fashion show", 21, 21, 2, 10, "Fashion Combat in London: Fashion Show", "Defender: Jury and Competition", 0, 0,
     1, 7, 9, 2, 7, "", "", -1},
    {"Fashion Oscar", 22, 22, 2, 47000, "Fashion Combat in London: Fashion Oscar",
     "Defender: Jury and Competition", 0, 0, 1, 6, 8, 2, 6, "Fashion", "Oscar", -1},
    // Round(5 x 1.7) + 2: 8.5 rounds to the even 8.
    {"marketing campaign", 41, 41, 4, 20, "Brand Combat in London: Marketing Campaign", "Defender: Competition", 0, 0,
     1, 7, 9, 4, 2, "Brand", "", 10},
    {"brand entry attack", 42, 42, 4, 0, "Brand Combat in London: Entry Attack", "Attacker: Competition", 1, 0, 1, 5,
     7, 4, 2, "Brand", "Celebrity", 7},
    {"business entry attack", 51, 51, 5, 0, "Business Combat in London: Entry Attack", "Attacker: Competition", 1, 0,
     1, 4, 6, 5, 3, "Business", "Manager", 7},
};

TEST_F(SetupTest, CityContestsAndEntryAttacks) {
    // The cases run one after another in the same world without a reset, so each set-up must also
    // replace all that the one before left in the compared fields.
    for (const CityCase& c : CityCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(C3_SetupCombat(c.request, London, 0, 0, 0), c.kind);
        const CombatRecordT& r = CombatRecord;
        EXPECT_EQ(r.combatCode, c.code);
        EXPECT_EQ(r.combatKind, c.kind);
        EXPECT_EQ(r.country, London);
        EXPECT_EQ(r.stake, c.stake);
        EXPECT_EQ(r.leftCaption.str(), c.left);
        EXPECT_EQ(r.rightCaption.str(), c.right);
        EXPECT_EQ(r.playerDefends, c.playerDefends);
        EXPECT_EQ(r.defendsObject, c.defendsObject);
        EXPECT_EQ(r.playerTargetKind, c.playerTargetKind);
        EXPECT_EQ(r.groupIndex, 0);
        EXPECT_EQ(r.turn, 1);
        EXPECT_EQ(r.result, 0);
        // The difficulty is drawn from one below to one above the base. A base of 8 gives 7 to 9,
        // a base of 5 gives 4 to 6.
        EXPECT_GE(r.difficulty, c.minDifficulty);
        EXPECT_LE(r.difficulty, c.maxDifficulty);

        EXPECT_EQ(r.side[1].name.str(), "Ana Tester");
        EXPECT_EQ(r.side[1].targetId, 1);
        // The kind that the call returns is also the index into the strengths, so the character
        // fights with the strength of this kind.
        EXPECT_EQ(r.side[1].targetStrength, MoPR[0].strength[c.kind]);
        EXPECT_EQ(r.side[1].targetKind, 1);

        // The enemy figure is drawn, so the test looks up the id it got and checks its type and
        // subtype instead of a fixed id.
        const CatalogItem& figure = RO[r.side[2].targetId];
        EXPECT_EQ(figure.TIP, c.targetType);
        EXPECT_EQ(figure.PODTIP, c.targetSubtype);
        EXPECT_EQ(r.side[2].targetKind, 1);
        // An empty expected text skips the comparison; it does not demand an empty name.
        if (*c.enemyName) {
            EXPECT_EQ(r.side[2].name.str(), c.enemyName);
        }
        if (*c.enemySubtitle) {
            EXPECT_EQ(r.side[2].subtitle.str(), c.enemySubtitle);
        }
        if (c.enemyStrength >= 0) {
            EXPECT_EQ(r.side[2].targetStrength, c.enemyStrength);
        }
        ExpectTableForce(c.name);
    }
}

// Covers the names and strengths that the table above leaves open because they depend on the
// figure drawn.
TEST_F(SetupTest, FigureTargetsTakeTheirStrengthFromTheCatalogue) {
    C3_SetupCombat(21, London, 0, 0, 0);
    const CombatSide& jury = CombatRecord.side[2];
    EXPECT_EQ(jury.name.str(), RO[jury.targetId].name.str());
    EXPECT_TRUE(jury.subtitle.empty());
    // Index 2 is the fashion strength and 5 is London's economy. A figure with strength 10 in the
    // catalogue would stand here with 12.
    EXPECT_EQ(jury.targetStrength, RO[jury.targetId].strength[2] + 5 - 3);

    C3_SetupCombat(22, London, 0, 0, 0);
    const CombatSide& prize = CombatRecord.side[2];
    // The same sum without the 3 taken off, so strength 10 would become 15.
    EXPECT_EQ(prize.targetStrength, RO[prize.targetId].strength[2] + 5);

    C3_SetupCombat(41, London, 0, 0, 0);
    // In a marketing campaign the drawn figure gives the subtitle, while the name is the fixed
    // "Brand" of the table above.
    EXPECT_EQ(CombatRecord.side[2].subtitle.str(), RO[CombatRecord.side[2].targetId].name.str());
}

TEST_F(SetupTest, OscarStakeAndMissionBonus) {
    zm[London].economy = 3;
    GameState.day = 10;
    C3_SetupCombat(22, London, 0, 0, 0);
    // 24000 + 5000 + 2000 = 31000. With economy 5 the same sum gives the 47000 of the city table.
    EXPECT_EQ(CombatRecord.stake, 3 * 8000 + 10 * 500 + 2000);

    // An Oscar mission in this very city is two levels harder: base 5 + 2.
    GameState.missionType = 11;
    GameState.missionTarget = London;
    std::set<int> seen;
    // Each set-up draws anew, so many calls are needed to see the spread and not a single value.
    for (int i = 0; i < 60; ++i) {
        C3_SetupCombat(22, London, 0, 0, 0);
        seen.insert(CombatRecord.difficulty);
    }
    for (int d : seen) {
        EXPECT_GE(d, 6);
        EXPECT_LE(d, 8);
    }
    // Without the bonus the base of 5 reaches 4 to 6 only, so a 7 shows that the two levels were
    // added.
    EXPECT_TRUE(seen.count(7));
}

// An attack on an owned object. The code is both the request and the code kept in the record, so
// there is one field for the two.
struct ObjectCase {
    std::uint16_t code;
    std::uint8_t objectType;
    std::uint8_t kind;
    const char* left;
    const char* enemyName;
    const char* enemySubtitle;
    std::uint8_t targetType;
    std::uint8_t targetSubtype;
};

const ObjectCase ObjectCases[] = {
    {341, 6, 4, "Brand Combat in London: Object Attack", "Brand", "Editor", 4, 3},
    {352, 7, 5, "Business Combat in London: Object Attack", "Business", "Supervisor", 5, 4},
    {353, 8, 5, "Business Combat in London: Object Attack", "Business", "Supervisor", 5, 4},
};

TEST_F(SetupTest, AttacksOnObjects) {
    for (const ObjectCase& c : ObjectCases) {
        SCOPED_TRACE(c.code);
        const std::uint8_t object = MakeObject(London, c.objectType, 1);
        ASSERT_NE(object, 0);
        // 12 is none of the character's strengths 7, 6 and 5, so side 1 can only show it if the
        // object and not the character is the target.
        MoPR[object].strength[c.kind] = 12;
        EXPECT_EQ(C3_SetupCombat(c.code, London, 0, object, 0), c.kind);
        const CombatRecordT& r = CombatRecord;
        EXPECT_EQ(r.combatCode, c.code);
        EXPECT_EQ(r.playerTargetKind, 2);
        EXPECT_EQ(r.defendsObject, 1);
        EXPECT_EQ(r.playerDefends, 1);
        EXPECT_EQ(r.objectIndex, object);
        EXPECT_EQ(r.stake, 0);
        EXPECT_EQ(r.leftCaption.str(), c.left);
        EXPECT_EQ(r.rightCaption.str(), "Attacker: London Competition");
        // L + day div 8 - 1 = 5, so 4..6.
        EXPECT_GE(r.difficulty, 4);
        EXPECT_LE(r.difficulty, 6);

        EXPECT_EQ(r.side[1].name.str(), TypeCatalog[c.objectType].sub[1].name.str());
        // The record holds the object twice: objectIndex is its place in MoPR, targetId its number
        // in the catalogue.
        EXPECT_EQ(r.side[1].targetId, MoPR[object].IDX);
        EXPECT_EQ(r.side[1].targetStrength, 12);

        EXPECT_EQ(r.side[2].name.str(), c.enemyName);
        EXPECT_EQ(r.side[2].subtitle.str(), c.enemySubtitle);
        EXPECT_EQ(r.side[2].targetStrength, 7);
        EXPECT_EQ(RO[r.side[2].targetId].TIP, c.targetType);
        EXPECT_EQ(RO[r.side[2].targetId].PODTIP, c.targetSubtype);
        ExpectTableForce(std::to_string(c.code));
        // Takes the object away again, so the next case does not start with two objects in London.
        FF_RemoveBase(object);
    }
}

// A combat against a competitor group. The code is built from the request and the kind: 1001 with
// kind 2 gives 221 and with kind 5 gives 251, while 1002 with kind 4 gives 141.
struct GroupCase {
    std::uint16_t request;
    std::uint8_t kind;
    std::uint8_t holdsGround;
    std::uint16_t code;
    const char* left;
    const char* role;
};

const GroupCase GroupCases[] = {
    {1001, 2, 1, 221, "Fashion Combat in London: Entry Attack", "Attacker: "},
    {1001, 4, 1, 241, "Brand Combat in London: Entry Attack", "Attacker: "},
    {1001, 5, 0, 251, "Business Combat in London: Entry Attack", "Defender: "},
    {1002, 2, 0, 121, "Fashion Combat: Enemy group arrived in London", "Defender: "},
    {1002, 4, 1, 141, "Brand Combat: Enemy group arrived in London", "Attacker: "},
    {1002, 5, 1, 151, "Business Combat: Enemy group arrived in London", "Attacker: "},
};

TEST_F(SetupTest, GroupCombats) {
    // One object serves all the cases; its three strengths differ, so the wrong kind or the
    // character's strength would show.
    const std::uint8_t object = MakeObject(London, 7, 2);
    MoPR[object].strength[2] = 3;
    MoPR[object].strength[4] = 4;
    MoPR[object].strength[5] = 9;
    for (const GroupCase& c : GroupCases) {
        SCOPED_TRACE(c.code);
        MakeGroup(3, c.kind, c.holdsGround);
        const bool atObject = c.request == 1002;
        // 1001 takes the group's location whatever city it is given.
        const std::uint8_t asked = atObject ? London : Madrid;
        EXPECT_EQ(C3_SetupCombat(c.request, asked, 3, atObject ? object : 0, 0), c.kind);
        const CombatRecordT& r = CombatRecord;
        EXPECT_EQ(r.combatCode, c.code);
        EXPECT_EQ(r.country, London);
        EXPECT_EQ(r.groupIndex, 3);
        // A group brings its own units, so no level is drawn and no table row is looked up; that
        // is why ExpectTableForce is not called here.
        EXPECT_EQ(r.difficulty, 0);
        // A group that holds ground makes the player the defender, and the right caption then
        // calls the group the attacker.
        EXPECT_EQ(r.playerDefends, c.holdsGround);
        EXPECT_EQ(r.defendsObject, atObject ? 1 : 0);
        EXPECT_EQ(r.playerTargetKind, atObject ? 2 : 1);
        EXPECT_EQ(r.objectIndex, atObject ? object : 0);
        EXPECT_EQ(r.leftCaption.str(), c.left);
        EXPECT_EQ(r.rightCaption.str(), std::string(c.role) + RO[166].name.str() + " Group");
        if (c.kind == 4) {
            // Brand combats against a group have a drawn stake, one of 2000, 4000, 6000, 8000 and
            // 10000; the other kinds have none.
            EXPECT_GE(r.stake, 2000);
            EXPECT_LE(r.stake, 10000);
            EXPECT_EQ(r.stake % 2000, 0);
        } else {
            EXPECT_EQ(r.stake, 0);
        }

        if (atObject) {
            EXPECT_EQ(r.side[1].name.str(), TypeCatalog[7].sub[2].name.str());
            EXPECT_EQ(r.side[1].targetId, MoPR[object].IDX);
            EXPECT_EQ(r.side[1].targetStrength, MoPR[object].strength[c.kind]);
        } else {
            EXPECT_EQ(r.side[1].name.str(), "Ana Tester");
            EXPECT_EQ(r.side[1].targetStrength, MoPR[0].strength[c.kind]);
        }
        EXPECT_EQ(r.side[2].targetId, 166);
        EXPECT_EQ(r.side[2].name.str(), RO[166].name.str());
        EXPECT_TRUE(r.side[2].subtitle.empty());
        // The group's leader is the target, with his catalogue strength in the kind being fought
        // and nothing added for the economy.
        EXPECT_EQ(r.side[2].targetStrength, RO[166].strength[c.kind]);

        // The force is the group's own: slot 1 as it is, slot 3 cut to the
        // three ids a slot holds, in enemy slots 1 and 2.
        EXPECT_EQ(r.enemySlots[1].type, 4);
        EXPECT_EQ(r.enemySlots[1].count, 2);
        EXPECT_EQ(r.enemySlots[1].ids[1], 167);
        EXPECT_EQ(r.enemySlots[1].ids[2], 168);
        EXPECT_EQ(r.enemySlots[1].ids[3], 0);
        // The slot asked for 5 units, but only the ids 191, 192 and 193 exist, so the count
        // becomes 3.
        EXPECT_EQ(r.enemySlots[2].count, 3);
        EXPECT_EQ(r.enemySlots[2].ids[1], 191);
        EXPECT_EQ(r.enemySlots[2].ids[3], 193);
        // The enemy slot has an entry 4 which the group slot lacks; it must stay 0 instead of
        // taking a value from beyond the group's ids.
        EXPECT_EQ(r.enemySlots[2].ids[4], 0);
        EXPECT_EQ(r.enemySlots[3].count, 0);
        EXPECT_EQ(r.enemySlots[4].count, 0);
    }
}

// The state the record must be in when a request gives no combat. It is not all zeros: the turn
// counter stands at 1.
void ExpectBlankRecord() {
    const CombatRecordT& r = CombatRecord;
    EXPECT_EQ(r.combatCode, 0);
    EXPECT_EQ(r.combatKind, 0);
    EXPECT_EQ(r.country, 0);
    EXPECT_EQ(r.groupIndex, 0);
    EXPECT_EQ(r.turn, 1);
    EXPECT_TRUE(r.leftCaption.empty());
    EXPECT_TRUE(r.rightCaption.empty());
    EXPECT_EQ(r.side[1].targetId, 0);
    EXPECT_EQ(r.side[2].targetId, 0);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(r.enemySlots[s].count, 0);
}

TEST_F(SetupTest, RequestsWithoutACaseLeaveTheRecordBlank) {
    // The list mixes 0, numbers between the codes in use and 1003, just past the last group
    // request.
    for (std::uint16_t code : {0, 31, 43, 46, 52, 54, 999, 1003}) {
        SCOPED_TRACE(code);
        C3_SetupCombat(21, London, 0, 0, 0);  // a filled record before
        EXPECT_EQ(C3_SetupCombat(code, London, 0, 0, 0), 0);
        ExpectBlankRecord();
    }
}

// The set-up's diagnostics are developer messages: shown only outside a
// release build, and never as a box the player has to click away.
TEST_F(SetupTest, DiagnosticsAreDeveloperMessages) {
    struct Host : UiHost {
        void showDeveloperMessage(const std::string& text) override { developer.push_back(text); }
        void showTextBox(const std::string& text) override { boxes.push_back(text); }
        std::vector<std::string> developer, boxes;
    } host;
    // The host lives only as long as this test body; TearDown unhooks it.
    setUiHost(&host);
    GameSettings.releaseBuild = 0;
    C3_SetupCombat(31, 0, 0, 0, 0);  // no city, no case
    // The order counts: the message marked "start" comes first, and both are raised although the
    // code has no case.
    EXPECT_EQ(host.developer, (std::vector<std::string>{"0 for Dep. Country in C3 Gen.Att. start",
                                                        "0 for Dep. Country in C3 Gen.Att."}));
    host.developer.clear();
    // A strength of 0 on the player's side is what raises the next message; the same set-up with
    // strength 7 would not show it.
    MoPR[0].strength[CombatKindFashion] = 0;
    C3_SetupCombat(21, London, 0, 0, 0);
    EXPECT_EQ(host.developer, std::vector<std::string>{"0 u kuci 1"});
    EXPECT_TRUE(host.boxes.empty());

    GameSettings.releaseBuild = 1;
    host.developer.clear();
    // Repeats both calls with their causes still in place, city 0 and strength 0, so the silence
    // comes from the release flag alone.
    C3_SetupCombat(31, 0, 0, 0, 0);
    C3_SetupCombat(21, London, 0, 0, 0);
    EXPECT_TRUE(host.developer.empty());
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(SetupTest, GroupsThatCannotFightGiveNoCombat) {
    MakeGroup(3, 7, 1);  // a kind without a code
    EXPECT_EQ(C3_SetupCombat(1001, London, 3, 0, 0), 0);
    ExpectBlankRecord();
    EXPECT_EQ(C3_SetupCombat(1001, London, 0, 0, 0), 0);   // no group named
    // Group numbers beyond the table must be turned down before they are used as an index.
    EXPECT_EQ(C3_SetupCombat(1002, London, 21, 0, 0), 0);  // no such group record
    ExpectBlankRecord();
}

TEST_F(SetupTest, LeaderlessGroupFieldsNobody) {
    MakeGroup(3, 4, 1);
    CompetitorGroups[3].leader = 0;
    // The combat still takes place and keeps its kind 4, but the units in group slots 1 and 3 stay
    // out without a leader.
    EXPECT_EQ(C3_SetupCombat(1001, London, 3, 0, 0), 4);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(CombatRecord.enemySlots[s].count, 0);
}

TEST_F(SetupTest, BusinessEntryAttackAtDifficultyThree) {
    zm[Madrid].economy = 1;
    GameState.day = 0;  // base 1 + 0 - 2 = -1: always 3
    // The level leaves no choice of force, so every one of the ten draws must give one Manager and
    // two Supervisors, 1 + 2 = 3 units.
    for (int i = 0; i < 10; ++i) {
        C3_SetupCombat(51, Madrid, 0, 0, 0);
        const CombatRecordT& r = CombatRecord;
        ASSERT_EQ(r.difficulty, 3);
        EXPECT_EQ(r.enemySlots[1].type, 5);
        EXPECT_EQ(r.enemySlots[1].count, 1);
        EXPECT_EQ(RO[r.enemySlots[1].ids[1]].PODTIP, 3);  // Manager
        EXPECT_EQ(r.enemySlots[2].type, 5);
        EXPECT_EQ(r.enemySlots[2].count, 2);
        EXPECT_EQ(RO[r.enemySlots[2].ids[1]].PODTIP, 4);  // Supervisor
        EXPECT_EQ(RO[r.enemySlots[2].ids[2]].PODTIP, 4);
        EXPECT_EQ(r.enemySlots[3].count, 0);
        // Economy 1 gives the target strength 3, where economy 5 gave 7 in the city table.
        EXPECT_EQ(r.side[2].targetStrength, 3);
    }
}

// Input and expected spread of C3_ClampDifficulty. The draw of -1 to +1 and the game's difficulty
// are added first and the sum is then held within 3 to 9: base 2 with difficulty 3 gives 4 to 6.
// Clamping the base first would give 6 alone.
struct ClampCase {
    std::int32_t base;
    std::uint8_t gameDifficulty;
    int lowest;
    int highest;
};

const ClampCase ClampCases[] = {
    {2, 0, 3, 3},         // 1, 2 and 3 all clamp to 3
    {-50, 0, 3, 3},
    {6, 0, 5, 7},
    {9, 0, 8, 9},
    {10, 0, 9, 9},
    {1000, 0, 9, 9},
    {120, 200, 9, 9},     // a byte sum would wrap to a low value
    {2, 3, 4, 6},         // a loaded game's difficulty adds to the base
    {-100, 250, 9, 9},
};

TEST_F(SetupTest, DifficultyClamps) {
    for (const ClampCase& c : ClampCases) {
        SCOPED_TRACE(c.base);
        GameState.difficulty = c.gameDifficulty;
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) {
            // The minute moves with each call, so the draws do not all run at the same game time.
            GameState.minute = static_cast<std::uint8_t>(i % 60);
            seen.insert(C3_ClampDifficulty(c.base));
        }
        // The set is sorted, so its ends are the lowest and highest draw. Both must match exactly:
        // a draw that never reaches a limit fails as much as one that passes it.
        EXPECT_EQ(*seen.begin(), c.lowest);
        EXPECT_EQ(*seen.rbegin(), c.highest);
    }
}

TEST_F(SetupTest, DifficultyOfTheFirstAndOfVeryLateDays) {
    zm[Madrid].economy = 1;
    GameState.day = 0;
    for (int i = 0; i < 20; ++i) {
        C3_SetupCombat(21, Madrid, 0, 0, 0);
        EXPECT_EQ(CombatRecord.difficulty, 3);
    }
    // The days go up to the largest 16-bit value. The difficulty must stay at 9 for all of them
    // and not wrap round to a low one.
    for (std::uint16_t day : {40, 400, 700, 1280, 65535}) {
        GameState.day = day;
        C3_SetupCombat(21, Madrid, 0, 0, 0);
        EXPECT_EQ(CombatRecord.difficulty, 9) << "day " << day;
    }
}

// A plain TEST, since the table can be read without building a world.
TEST(EnemyForceTable, RowsAndLevels) {
    int byCategory[40] = {};
    for (int i = 0; i < ForceRowCount; ++i) {
        const ForceRow& row = EnemyForceTable[i];
        // Ids count from 1 in table order, so the row at index 68 has id 69.
        EXPECT_EQ(row.id, i + 1);
        ++byCategory[row.category];
        // Every force counts as many units as its level.
        EXPECT_EQ(row.counts[0] + row.counts[1] + row.counts[2] + row.counts[3], row.level) << "row " << i + 1;
        const auto codes = ForceUnitCodes(row.category);
        for (int u = 0; u < 4; ++u) {
            // A code of 0 means the category has no unit in this place, so a count there would ask
            // for a unit that does not exist.
            if (codes[u] == 0) {
                EXPECT_EQ(row.counts[u], 0) << "row " << i + 1;
            }
        }
    }
    // The five counts add up to 83 rows.
    EXPECT_EQ(byCategory[11], 29);
    EXPECT_EQ(byCategory[10], 9);
    EXPECT_EQ(byCategory[21], 9);
    EXPECT_EQ(byCategory[20], 9);
    EXPECT_EQ(byCategory[30], 27);
    // The two equal rows of level 6.
    EXPECT_EQ(std::vector<int>(EnemyForceTable[68].counts, EnemyForceTable[68].counts + 4),
              std::vector<int>(EnemyForceTable[70].counts, EnemyForceTable[70].counts + 4));

    for (std::uint8_t category : {11, 20, 21, 30}) {
        // 3 to 9 are the levels the clamp can return; each needs at least one row, or a combat at
        // that level would have no force to take.
        for (int level = 3; level <= 9; ++level) {
            int n = 0;
            for (const ForceRow& row : EnemyForceTable) n += row.category == category && row.level == level;
            EXPECT_GE(n, 1) << int(category) << "/" << level;
            EXPECT_LE(n, 4) << int(category) << "/" << level;
        }
    }
    // The computed rows.
    EXPECT_EQ(std::vector<int>(EnemyForceTable[37].counts, EnemyForceTable[37].counts + 4),
              (std::vector<int>{2, 7, 0, 0}));  // category 10, level 9
    EXPECT_EQ(std::vector<int>(EnemyForceTable[46].counts, EnemyForceTable[46].counts + 4),
              (std::vector<int>{1, 4, 4, 0}));  // category 21, level 9
    EXPECT_EQ(std::vector<int>(EnemyForceTable[55].counts, EnemyForceTable[55].counts + 4),
              (std::vector<int>{1, 1, 3, 4}));  // category 20, level 9
}

}  // namespace
