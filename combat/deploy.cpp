/*
 * Decides which owned records may join the combat described by CombatRecord, lists them for the
 * strip and turns a click back into a record index. CombatRecord must be filled first, since both
 * the eligibility test and the list depend on its city and kind. Filling scans MoPR in index
 * order, and the hit test then relies on that list and on the same slot formula.
 */
#include "combat/deploy.h"

#include "world/combat_record.h"
#include "world/owned.h"
#include "world/records.h"

namespace {

constexpr int StripLeft = 17;
constexpr int CardSide = 74;

bool IsCity(int country) { return country >= 1 && country <= CountryLast; }

// Where the unit stands lets it take part in this combat.
bool AtTheCombat(const OwnedObject& o) {
    const std::uint8_t city = CombatRecord.country;
    // Country 0 is taken as being with the player, so the unit qualifies only if the combat is in
    // the current city. Without the city != 0 test, two zeros would match.
    if (o.country == 0) return city != 0 && GameState.currentCountry == city;
    if (o.country == city) return true;
    // A continent-wide unit helps defend an object anywhere on its
    // continent; the object stands in the combat's city, so that is the
    // continent that counts (not the one the player happens to be on).
    return o.continentWide == 1 && CombatRecord.defendsObject == 1 && IsCity(o.country) && IsCity(city) &&
           zm[o.country].continent == zm[city].continent;
}

}  // namespace

int SKROL_SlotX(int k) { return (CardSide + 30) * (k - 1) + 15; }

void SKROL_InitDeployList(DeployListT& list) {
    list.entry[0] = DeployEntry{};
    for (int k = 1; k <= DeployListUsed; ++k) {
        DeployEntry& e = list.entry[k];
        // Slot 1 lands at 17 + 15 = 32 and slot 2 at 17 + 119 = 136.
        e.x = static_cast<std::uint16_t>(StripLeft + SKROL_SlotX(k));
        e.y = DeployStripY;
        e.unitId = 0;
        e.ownedIndex = 0;
    }
    list.entry[DeployListLast] = DeployEntry{};
}

bool SKROL_IsDeployable(int index) {
    if (index < 1 || index > MaxOwnedObjects) return false;
    const OwnedObject& o = MoPR[index];
    if (o.IDX == 0 || IsObjectType(o.TIP)) return false;
    if (!AtTheCombat(o)) return false;
    // Guards the RO lookup below against an index outside the catalogue.
    if (!IsCatalogIndex(o.IDX)) return false;
    const std::uint8_t tip = RO[o.IDX].TIP;
    return tip == CombatRecord.combatKind || tip == TipSecretary;
}

void SKROL_FillDeployList(DeployListT& list) {
    SKROL_InitDeployList(list);
    int n = 0;
    for (int i = 1; i <= MaxOwnedObjects && n < DeployListUsed; ++i) {
        if (!SKROL_IsDeployable(i)) continue;
        ++n;
        list.entry[n].unitId = MoPR[i].IDX;
        list.entry[n].ownedIndex = static_cast<std::uint16_t>(i);
    }
    list.entry[0].unitId = static_cast<std::uint16_t>(n);
    CombatRecord.deployableCount = static_cast<std::uint16_t>(n);
}

std::uint16_t SKROL_HitStrip(const DeployListT& list, std::uint8_t scroll, int x, int y) {
    for (int i = 1; i <= DeployVisibleSlots; ++i) {
        const int slotX = StripLeft + SKROL_SlotX(i);
        if (slotX <= x && x <= slotX + CardSide && DeployStripY <= y && y <= DeployStripY + CardSide) {
            // With scroll 3, a hit on slot 2 reads entry 5. An unfilled entry returns 0 because
            // SKROL_InitDeployList cleared its ownedIndex.
            const int e = scroll + i;
            return e <= DeployListUsed ? list.entry[e].ownedIndex : 0;
        }
    }
    return 0;
}
