/*
 * Fills CombatRecord for a new combat from a request code. C3_SetupCombat blanks the record,
 * writes the kind, place, stake, difficulty and captions for the request, then has
 * C3_BuildEnemyForce choose the enemy units and C3_SetSideTargets name what each side protects.
 * Those two read the record rather than arguments for most of their input, so they must come last.
 * A request that cannot be met leaves the record blank.
 */
#include "combat/setup.h"

#include <string>

#include "world/ff_core.h"
#include "world/mission_fill.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/timesource.h"

namespace {

// The generator is seeded from the tick count and the game clock.
void SeedFromClock() {
    // Unsigned factors let the mix wrap without overflow. Day 2, hour 3, minute 10 gives 3 * (2 +
    // 15 + 40) = 171 on top of the ticks.
    const std::uint32_t mix = 3u * (GameState.day + 5u * GameState.hour + 4u * GameState.minute);
    FF_RandomSeed(static_cast<std::int32_t>(FF_TickCount() + mix));
}

// Records count from 1; index 0 means no group.
bool IsGroupRecord(int group) { return group >= 1 && group <= MaxGroups; }

// Null for an id outside the catalogue, which the name and strength helpers below turn into an
// empty name or 0.
const CatalogItem* CatalogRecord(int item) { return IsCatalogIndex(item) ? &RO[item] : nullptr; }

std::string CityName(std::uint8_t country) {
    return country <= CountryLast ? zm[country].ime[ShownNameIndex].str() : std::string();
}

// The city's economy feeds difficulty, stakes and enemy strength; a number past the table counts
// as 0.
int EconomyLevel(std::uint8_t country) { return country <= CountryLast ? zm[country].economy : 0; }

std::string LeaderName(const CompetitorGroup& g) {
    const CatalogItem* leader = CatalogRecord(g.leader);
    return leader ? leader->name.str() : std::string();
}

// A strength as the record keeps it: one byte, never below 0.
std::uint8_t StrengthByte(std::int32_t value) {
    // Without this test a small negative sum would wrap to a huge strength: -1 would be kept as
    // 255.
    if (value < 0) return 0;
    return static_cast<std::uint8_t>(value & 0xFF);
}

const char* KindWord(std::uint8_t kind) {
    switch (kind) {
        case CombatKindFashion:
            return "Fashion";
        case CombatKindBrand:
            return "Brand";
        case CombatKindBusiness:
            return "Business";
        default:
            return "";
    }
}

// The city contests and entry attacks: the player's character against a
// table force of the difficulty.
void SetUpCityContest(std::uint16_t code, std::uint8_t kind, std::uint8_t country, std::int32_t stake,
                      std::uint8_t playerDefends, std::int32_t base, const std::string& left, const char* right) {
    // Group and object index are not set here and keep their blank values from the template.
    CombatRecordT& r = CombatRecord;
    r.combatCode = code;
    r.combatKind = kind;
    r.playerTargetKind = 1;
    r.country = country;
    r.defendsObject = 0;
    r.takeover = 0;
    r.playerDefends = playerDefends;
    r.stake = stake;
    // The base is the caller's mix of day and economy; the game's own difficulty and a random
    // shift are added inside the call.
    r.difficulty = C3_ClampDifficulty(base);
    r.leftCaption = left;
    r.rightCaption = right;
}

// The group combats: 1001 in the player's city, 1002 at one of the
// player's objects. Returns false when the group cannot fight (no such
// record or a kind without a code).
bool SetUpGroupCombat(std::uint16_t request, std::uint8_t country, std::uint8_t group, std::uint8_t objectIndex) {
    // Leaving here or at the unknown kind below may follow partial writes to the record;
    // C3_SetupCombat blanks it again on false.
    if (!IsGroupRecord(group)) return false;
    const CompetitorGroup& g = CompetitorGroups[group];
    CombatRecordT& r = CombatRecord;
    const bool inCity = request == CMB_REQ_GROUP_IN_CITY;
    // The request becomes a real combat code, a hundred for the place plus a part for the kind:
    // fashion in the city is 221, brand at an object 141, business in the city 251.
    const std::uint16_t hundreds = inCity ? 200 : 100;

    r.groupIndex = group;
    r.stake = 0;
    if (inCity) {
        r.playerTargetKind = 1;
        // In the city the place comes from the group's own location, and the country argument is
        // not used.
        r.country = g.location;
        r.defendsObject = 0;
    } else {
        r.playerTargetKind = 2;
        r.country = country;
        r.defendsObject = 1;
        r.objectIndex = objectIndex;
    }
    switch (g.kind) {
        case CombatKindFashion:
            r.combatCode = hundreds + 21;
            break;
        case CombatKindBrand:
            r.combatCode = hundreds + 41;
            // Brand combats alone roll a stake; the other kinds keep the 0 set above.
            r.stake = C3_ComputeStake(r.combatCode, r.country);
            break;
        case CombatKindBusiness:
            r.combatCode = hundreds + 51;
            break;
        default:
            return false;
    }
    r.combatKind = g.kind;
    // A group that holds its ground is the attacker, so the player defends and the group moves
    // first. The caption's role follows the same test and must stay in step with it.
    r.playerDefends = g.holdsGround != 0 ? 1 : 0;
    const std::string role = g.holdsGround != 0 ? "Attacker: " : "Defender: ";
    const std::string city = CityName(r.country);
    if (inCity)
        r.leftCaption = std::string(KindWord(g.kind)) + " Combat in " + city + ": Entry Attack";
    else
        r.leftCaption = std::string(KindWord(g.kind)) + " Combat: Enemy group arrived in " + city;
    r.rightCaption = role + LeaderName(g) + " Group";
    return true;
}

// One computer-side figure of the type and subtype in the city.
std::uint16_t PickOneFigure(std::uint8_t type, std::uint8_t subtype, std::uint8_t country) {
    // The list starts zeroed and the single pick is read from entry 1, as entries count from 1.
    AIPickList list = {};
    AI22_IZBACI_PC_IDX(type, subtype, country, 0, 0, 1, list);
    return list[1];
}

// An unknown item adds 0, leaving the target's strength to the economy part of the sum.
std::int32_t FashionStrengthOf(std::uint16_t item) {
    const CatalogItem* it = CatalogRecord(item);
    return it ? CatalogStrength(*it, CombatKindFashion) : 0;
}

std::string ItemName(std::uint16_t item) {
    const CatalogItem* it = CatalogRecord(item);
    return it ? it->name.str() : std::string();
}

std::string SubtypeName(int type, int subtype) {
    // Type and subtype both count from 1, so 0 gives an empty name instead of a table entry.
    if (type < 1 || type > TypeCount || subtype < 1 || subtype > SubtypeCount) return {};
    return TypeCatalog[type].sub[subtype].name.str();
}

}  // namespace

// The tens digit is the unit type and the units digit its subtype: 27 is type 2, subtype 7.
// Positions match the counts of a force row, and 0 marks a place without a unit.
std::array<std::uint8_t, 4> ForceUnitCodes(std::uint8_t category) {
    switch (category) {
        case ForceFashionContest:
            return {21, 22, 27, 28};
        case ForceBrand:
            return {41, 42, 43, 44};
        case ForceBusinessEntry:
            return {52, 53, 54, 0};
        case ForceBusinessObject:
            return {51, 52, 53, 54};
        case ForceModels:
            return {21, 22, 0, 0};
        default:
            return {0, 0, 0, 0};
    }
}

// Group combat codes have no category, because such a group brings its own units.
std::uint8_t ForceCategoryOfCode(std::uint16_t code) {
    switch (code) {
        case CombatFashionShow:
        case CombatFashionOscar:
            return ForceFashionContest;
        case CombatMarketingCampaign:
        case CombatBrandEntryAttack:
        case CombatAntiMarketing:
            return ForceBrand;
        case CombatBusinessEntryAttack:
            return ForceBusinessEntry;
        case 351:
        case CombatFactoryAttack:
        case CombatShopAttack:
            return ForceBusinessObject;
        default:
            return 0;
    }
}

// Adds the game's difficulty to the base. A first draw below 30 leads to a second one, less 1, so
// the level may drop by one, stay or rise. Base 4 with difficulty 2 and a shift of -1 gives 5
// before the limits apply.
std::uint8_t C3_ClampDifficulty(std::int32_t base) {
    SeedFromClock();
    const std::int32_t r = FF_RandomRange(0, 100);
    std::int32_t d = 0;
    if (r < 30) {
        SeedFromClock();
        d = FF_RandomRange(0, 3) - 1;
    }
    // Summed in 64 bits so that a large base cannot overflow before it is limited.
    std::int64_t sum = static_cast<std::int64_t>(base) + GameState.difficulty + d;
    if (sum < MinDifficulty) sum = MinDifficulty;
    // The limits matter later: force rows are found by an exact match of their level.
    if (sum > MaxDifficulty) sum = MaxDifficulty;
    return static_cast<std::uint8_t>(sum);
}

// Stakes go in steps of 2000: a draw of 0 gives 2000, a draw of 3 gives 8000. This uses the time
// source's generator, not the FF one seeded elsewhere here.
std::int32_t C3_ComputeStake(std::uint16_t /*code*/, std::uint8_t /*country*/) {
    TimeSource& ts = timeSource();
    ts.Randomize();
    return 2000 * (1 + ts.Random(5));
}

// Chooses between two sources: a group with a leader fields its own units, any other combat takes
// a random row of the force table. Needs groupIndex, difficulty and country set in the record.
void C3_BuildEnemyForce(std::uint16_t code, std::uint8_t /*kind*/) {
    CombatRecordT& r = CombatRecord;
    for (int s = 1; s <= 4; ++s) r.enemySlots[s] = EnemySlot{};

    if (r.groupIndex != 0 && IsGroupRecord(r.groupIndex) && CompetitorGroups[r.groupIndex].leader != 0) {
        const CompetitorGroup& g = CompetitorGroups[r.groupIndex];
        // Counts filled slots, so empty unit slots are skipped and the enemy's slots stay packed
        // from 1 upwards.
        int s = 0;
        for (int u = 1; u <= 3; ++u) {
            const GroupUnitSlot& unit = g.units[u];
            if (unit.count == 0) continue;
            EnemySlot& slot = r.enemySlots[++s];
            slot.type = unit.type;
            // A group slot holds three unit ids, whatever count it asks for.
            slot.count = unit.count < 3 ? unit.count : 3;
            for (int k = 1; k <= slot.count; ++k) slot.ids[k] = unit.ids[k];
        }
        return;
    }

    // A leaderless group, or a code without a category, fields nobody.
    const std::uint8_t category = ForceCategoryOfCode(code);
    if (category == 0) return;
    // Entry 0 stays unused, so one extra place lets every row of the table fit.
    int rows[ForceRowCount + 1] = {};
    int n = 0;
    for (const ForceRow& row : EnemyForceTable)
        if (row.category == category && row.level == r.difficulty) rows[++n] = row.id;
    // No row for this category and level means no units; the slots were cleared above.
    if (n == 0) return;
    SeedFromClock();
    // Row ids count from 1 and table positions from 0: id 5 is entry 4. The table must therefore
    // stay in id order.
    const ForceRow& row = EnemyForceTable[rows[FF_RandomRange(1, n + 1)] - 1];

    const std::array<std::uint8_t, 4> codes = ForceUnitCodes(category);
    int s = 0;
    for (int u = 0; u < 4; ++u) {
        // A row may leave a unit out, and a category may have fewer than four; both are skipped
        // without using up a slot.
        if (row.counts[u] == 0 || codes[u] == 0) continue;
        EnemySlot& slot = r.enemySlots[++s];
        // Splits the code again: 53 gives type 5 here and subtype 3 for the pick below.
        slot.type = static_cast<std::uint8_t>(codes[u] / 10);
        slot.count = row.counts[u];
        AIPickList list = {};
        AI22_IZBACI_PC_IDX(slot.type, static_cast<std::uint8_t>(codes[u] % 10), r.country, 0, 0, slot.count, list);
        for (int k = 0; k < AIPickValues; ++k) slot.ids[k] = list[k];
    }
}

// Sets the name, id and strength of both sides' targets. The code selects the target, while the
// combat kind selects which of its strengths counts, so both must be in the record first.
void C3_SetSideTargets() {
    CombatRecordT& r = CombatRecord;
    const std::uint16_t code = r.combatCode;
    const std::int32_t L = EconomyLevel(r.country);

    CombatSide& own = r.side[1];
    if (DefendsCharacterCode(code)) {
        own.name = GameState.ceoName.view();
        // Record 0 of the owned objects is the player's character.
        own.targetId = MoPR[0].IDX;
        own.targetStrength = static_cast<std::uint8_t>(OwnedStrength(MoPR[0], r.combatKind) & 0xFF);
    } else if (IsGroupAtObjectCode(code) || IsObjectAttackCode(code)) {
        // An object index past the list falls back to a default record instead of reading beyond
        // the table.
        static const OwnedObject none{};
        const OwnedObject& object = r.objectIndex <= ListLast ? MoPR[r.objectIndex] : none;
        own.name = SubtypeName(object.TIP, object.PODTIP);
        own.targetId = object.IDX;
        own.targetStrength = static_cast<std::uint8_t>(OwnedStrength(object, r.combatKind) & 0xFF);
    }
    own.targetKind = 1;
    // A zero strength is reported to the developer, but the setup carries on.
    if (own.targetStrength == 0) FF_DeveloperMessage("0 u kuci 1");

    CombatSide& enemy = r.side[2];
    enemy.targetKind = 1;
    // Stays 0 when no case below applies, and is then stored as the target id.
    std::uint16_t item = 0;
    switch (code) {
        case CombatFashionShow:
            item = PickOneFigure(TipFashion, 7, r.country);
            enemy.name = ItemName(item);
            // A figure of fashion strength 8 in a city of economy 4 gives 8 + 4 - 3 = 9; the Oscar
            // case below leaves out the -3 and would give 12.
            enemy.targetStrength = StrengthByte(FashionStrengthOf(item) + L - 3);
            break;
        case CombatFashionOscar:
            item = PickOneFigure(TipFashion, 6, r.country);
            enemy.name = "Fashion";
            enemy.subtitle = ItemName(item);
            enemy.targetStrength = StrengthByte(FashionStrengthOf(item) + L);
            break;
        case CombatMarketingCampaign:
            item = PickOneFigure(TipBrandPeople, 2, r.country);
            enemy.name = "Brand";
            enemy.subtitle = ItemName(item);
            // Economy 4 gives 68 / 10, rounded to 7, plus 2 = 9. The picked figure supplies name
            // and id but no strength.
            enemy.targetStrength = StrengthByte(static_cast<std::int32_t>(RoundDiv(L * 17, 10)) + 2);
            break;
        case CombatBrandEntryAttack:
            item = PickOneFigure(TipBrandPeople, 2, r.country);
            enemy.name = "Brand";
            enemy.subtitle = SubtypeName(TipBrandPeople, 2);
            // Strength comes from the economy alone: level 4 gives 6. The subtitle is the
            // subtype's name, not that of the picked figure.
            enemy.targetStrength = StrengthByte(L + 2);
            break;
        case CombatBusinessEntryAttack:
            item = PickOneFigure(TipBusinessPeople, 3, r.country);
            enemy.name = "Business";
            enemy.subtitle = SubtypeName(TipBusinessPeople, 3);
            enemy.targetStrength = StrengthByte(L + 2);
            break;
        case CombatAntiMarketing:
            item = PickOneFigure(TipBrandPeople, 3, r.country);
            enemy.name = "Brand";
            enemy.subtitle = SubtypeName(TipBrandPeople, 3);
            enemy.targetStrength = StrengthByte(L + 2);
            break;
        default:
            // Anti-marketing has its own case above, so the object attacks arriving here are
            // business combats.
            if (IsObjectAttackCode(code)) {
                item = PickOneFigure(TipBusinessPeople, 4, r.country);
                enemy.name = "Business";
                enemy.subtitle = SubtypeName(TipBusinessPeople, 4);
                enemy.targetStrength = StrengthByte(L + 2);
            } else if ((IsGroupAtObjectCode(code) || IsGroupInCityCode(code)) && IsGroupRecord(r.groupIndex)) {
                // The group's leader is the target, with the strength that fits the combat's kind;
                // a leader outside the catalogue gives 0.
                item = CompetitorGroups[r.groupIndex].leader;
                enemy.name = ItemName(item);
                const CatalogItem* leader = CatalogRecord(item);
                enemy.targetStrength = StrengthByte(leader ? CatalogStrength(*leader, r.combatKind) : 0);
            }
            break;
    }
    enemy.targetId = item;
}

// The code may be a combat code or one of the two group requests, which are translated on the way.
// The group and object index matter just for group combats and object attacks.
std::uint8_t C3_SetupCombat(std::uint16_t code, std::uint8_t country, std::uint8_t group, std::uint8_t objectIndex,
                            std::uint16_t /*takeoverTarget*/) {
    if (country == 0) FF_DeveloperMessage("0 for Dep. Country in C3 Gen.Att. start");
    // Blanked first, so fields that a branch below leaves alone hold no remains of the last
    // combat.
    CombatRecord = CombatRecordTemplate();
    CombatRecordT& r = CombatRecord;

    const std::int32_t L = EconomyLevel(country);
    const std::int32_t day = GameState.day;
    const std::string city = CityName(country);
    bool known = true;

    switch (code) {
        case CombatFashionShow:
            // The stake of 10 is in brand points. On day 12 with economy 3 the base is 2 + 3 + 1 =
            // 6; later days and richer cities are harder.
            SetUpCityContest(code, CombatKindFashion, country, 10, 0, day / 5 + L + 1,
                             "Fashion Combat in " + city + ": Fashion Show", "Defender: Jury and Competition");
            break;
        case CombatFashionOscar: {
            std::int32_t base = day / 5 + L;
            // When the mission is about this very city, the contest starts two levels harder.
            if (GameState.missionType == 11 && GameState.missionTarget == country) base += 2;
            // Here the stake is cash: economy 3 on day 10 gives 24000 + 5000 + 2000 = 31000.
            SetUpCityContest(code, CombatKindFashion, country, L * 8000 + day * 500 + 2000, 0, base,
                             "Fashion Combat in " + city + ": Fashion Oscar", "Defender: Jury and Competition");
            break;
        }
        case CombatMarketingCampaign:
            SetUpCityContest(code, CombatKindBrand, country, 20, 0, day / 5 + L + 1,
                             "Brand Combat in " + city + ": Marketing Campaign", "Defender: Competition");
            break;
        case CombatBrandEntryAttack:
            // Nothing is won here, so the stake is 0, and the 1 makes the player the defender.
            // Economy 3 on day 9 gives 3 + 2 - 1 = 4; the business entry below comes out one
            // lower.
            SetUpCityContest(code, CombatKindBrand, country, 0, 1, L + day / 4 - 1,
                             "Brand Combat in " + city + ": Entry Attack", "Attacker: Competition");
            break;
        case CombatBusinessEntryAttack:
            SetUpCityContest(code, CombatKindBusiness, country, 0, 1, L + day / 4 - 2,
                             "Business Combat in " + city + ": Entry Attack", "Attacker: Competition");
            break;
        case CMB_REQ_GROUP_IN_CITY:
        case CMB_REQ_GROUP_ARRIVES:
            known = SetUpGroupCombat(code, country, group, objectIndex);
            break;
        default:
            if (code >= 301 && code <= 399) {
                // The group index is kept: if it names a group with a leader, the force comes from
                // that group and not from the table.
                r.groupIndex = group;
                r.playerTargetKind = 2;
                r.country = country;
                r.defendsObject = 1;
                r.objectIndex = objectIndex;
                r.stake = 0;
                r.playerDefends = 1;
                r.combatCode = code;
                r.combatKind = code == CombatAntiMarketing ? CombatKindBrand : CombatKindBusiness;
                const std::string word = KindWord(r.combatKind);
                // Difficulty grows more slowly with the days than for entry attacks: economy 3 on
                // day 17 gives 3 + 2 - 1 = 4.
                r.difficulty = C3_ClampDifficulty(L + day / 8 - 1);
                r.leftCaption = word + " Combat in " + city + ": Object Attack";
                r.rightCaption = "Attacker: " + city + " Competition";
            } else {
                known = false;
            }
            break;
    }

    if (!known) {
        // No contest: the record stays blank and no combat may be shown.
        CombatRecord = CombatRecordTemplate();
    } else {
        // The record's code is passed, not the request, since a group request has been turned into
        // a code such as 221 by now.
        C3_BuildEnemyForce(r.combatCode, r.combatKind);
        C3_SetSideTargets();
    }
    if (r.country == 0) FF_DeveloperMessage("0 for Dep. Country in C3 Gen.Att.");
    // r refers to the global record, so after a refusal this is the kind of the blank template.
    return r.combatKind;
}
