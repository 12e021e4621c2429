/*
 * Decides whether the world starts a combat in a city: a scan for a competitor group standing
 * there, or a roll from 1 to 100 against a chance built from the city's brand strength and economy
 * level. Both rolls reseed the generator from the tick count and the game clock before drawing.
 * Whichever path fires ends in C3_SetupCombat, and a nonzero kind from it becomes the true result.
 */
#include "combat/triggers.h"

#include "world/brand.h"
#include "world/ff_core.h"
#include "world/records.h"

namespace {

static_assert(MaxOwnedObjects <= ListLast, "every owned object index is a MoPR record");

std::uint32_t ClockMix() { return 3u * (GameState.day + 5u * GameState.hour + 4u * GameState.minute); }

void Reseed(std::uint32_t mix) { FF_RandomSeed(static_cast<std::int32_t>(FF_TickCount() + mix)); }

int EconomyLevel(std::uint8_t country) { return country <= CountryLast ? zm[country].economy : 0; }

// Entry attack threshold by brand strength and economy level.
int EntryThreshold(int brand, int level) {
    // Brand 30 at level 3 gives 15 * 3 + 10 = 55. The result may pass 100: brand 20 at level 5
    // gives 235, so every roll attacks.
    if (brand <= 20) return 45 * level + 10;
    if (brand <= 40) return 15 * level + 10;
    if (brand <= 60) return 5 * level + 10;
    return 0;
}

// Object attack: the brand part and the economy part.
int BrandPart(int brand) {
    if (brand <= 19) return 60;
    if (brand <= 39) return 40;
    if (brand <= 59) return 20;
    if (brand <= 79) return 5;
    return 0;
}

int EconomyPart(int level, int brandPart) {
    // Brand 80 and up gives 0 in both parts, which no roll can meet. Brand 45 at level 3 gives 20
    // + 9 = 29.
    if (brandPart == 0) return 0;
    if (brandPart == 5) return 5;
    return level >= 1 && level <= 5 ? 3 + 2 * level : 0;
}

bool SuitsGroup(std::uint8_t groupKind, std::uint8_t objectType) {
    switch (groupKind) {
        case CombatKindBrand:
            return objectType == TipBrandObject;
        case CombatKindBusiness:
            return objectType == TipFactory || objectType == TipShop;
        default:
            return false;  // a fashion group attacks no object
    }
}

}  // namespace

bool C3_CheckGroupInCountry(std::uint8_t country) {
    for (int g = 1; g <= MaxGroups; ++g) {
        const CompetitorGroup& grp = CompetitorGroups[g];
        if (grp.leader == 0 || grp.location != country) continue;
        // The first match settles the answer: when its setup returns 0, later groups are not
        // tried.
        return C3_SetupCombat(CMB_REQ_GROUP_IN_CITY, country, static_cast<std::uint8_t>(g), 0, 0) != 0;
    }
    return false;
}

bool C3_RollEntryAttack(std::uint8_t country) {
    Reseed(5u * country + ClockMix());
    const std::int32_t r = FF_RandomRange(1, 101);
    const int h = EntryThreshold(FF_BrandStrength(country), EconomyLevel(country));
    // Strictly below: a threshold of 55 at difficulty 2 makes 75, so rolls 1 to 74 attack.
    if (r >= h + 10 * GameState.difficulty) return false;
    const std::uint16_t code = (r % 2 != 0) ? CombatBrandEntryAttack : CombatBusinessEntryAttack;
    return C3_SetupCombat(code, country, 0, 0, 0) != 0;
}

std::uint16_t C3_PickTargetObject(std::uint8_t country, std::uint8_t group) {
    if (country < 1 || country > CountryLast) return 0;
    std::uint16_t candidates[MaxObjectsPerCity + 1] = {};
    int n = 0;
    const bool withGroup = group != 0;
    // A group number past MaxGroups gets kind 0, which suits no object, so the pick returns 0.
    const std::uint8_t groupKind = group <= MaxGroups ? CompetitorGroups[group].kind : 0;
    for (int s = 1; s <= MaxObjectsPerCity; ++s) {
        const std::uint8_t object = zm[country].objectSlots[s];
        // A slot holds a byte; only 1..MaxOwnedObjects names an owned object
        // (MoPR ends at ListLast, below the byte's range).
        if (object == 0 || object > MaxOwnedObjects) continue;
        if (withGroup && !SuitsGroup(groupKind, MoPR[object].TIP)) continue;
        // Filled from index 1, so the draw below indexes the array directly.
        candidates[++n] = object;
    }
    if (n == 0) return 0;
    if (n == 1) return candidates[1];
    Reseed(7u * country + 10u * GameState.minute + 5u * GameState.hour);
    return candidates[FF_RandomRange(1, n + 1)];
}

bool C3_RollObjectAttack(std::uint8_t country) {
    Reseed(7u * country + ClockMix());
    // Drawn before the target is picked, because the pick reseeds the generator when it has
    // several candidates.
    const std::int32_t r = FF_RandomRange(1, 101);
    const int a = BrandPart(FF_BrandStrength(country));
    const int e = EconomyPart(EconomyLevel(country), a);
    const std::uint16_t target = C3_PickTargetObject(country, 0);
    std::uint16_t code = 0;
    switch (target != 0 ? MoPR[target].TIP : 0) {
        case TipBrandObject:
            code = CombatAntiMarketing;
            break;
        case TipFactory:
            code = CombatFactoryAttack;
            break;
        case TipShop:
            code = CombatShopAttack;
            break;
        default:
            break;  // nothing to attack: no combat
    }
    // Inclusive, unlike the entry roll: a sum of 29 attacks on rolls 1 to 29.
    if (code == 0 || a + e < r) return false;
    return C3_SetupCombat(code, country, 0, static_cast<std::uint8_t>(target), 0) != 0;
}
