/*
 * Works through the day's GRR rows in three separate passes, choosing by each row's destination
 * city. A row ending in the player's current city leads to a defence combat, one ending elsewhere
 * among the player's objects to an attack on one of them, and one ending in any other city to a
 * brand cut. The passes share GRR and GameState, and combats are shown only when C3_SetupCombat
 * returns non-zero.
 */
#include "combat/groups.h"

#include <string>

#include "combat/outcome.h"
#include "combat/setup.h"
#include "world/brand.h"
#include "world/ff_core.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/uihost.h"

namespace {

constexpr int PressureLow = 21;
constexpr int PressureHigh = 80;

// Row 0 holds the row count in column 1; capping it at GrrLastRow bounds every pass.
int GrrRows() { return GRR[0][1] < GrrLastRow ? GRR[0][1] : GrrLastRow; }

bool GameDecided() { return GameState.gameResult == ResultWon || GameState.gameResult == ResultLost; }

}  // namespace

std::uint8_t FF_GroupLowersBrand(std::uint8_t city) {
    if (city < 1 || city > CountryLast) return 0;
    const int strength = FF_BrandStrength(city);
    if (strength < PressureLow || strength > PressureHigh) return 0;
    // The gate tests the computed strength, but the cut falls on the stored brand: 30 becomes 9,
    // while 10 would give -11 and is stored as 0.
    const int brand = zm[city].brand - GroupBrandPressure;
    zm[city].brand = static_cast<std::int8_t>(brand < 0 ? 0 : brand);
    return GroupBrandPressure;
}

void FF_GroupsLowerBrand() {
    for (int row = 1; row <= GrrRows(); ++row) {
        const std::uint8_t to = GRR[row][GrrTo];
        if (to == GameState.currentCountry || FF_CountryHasBases(to)) continue;
        const std::uint8_t taken = FF_GroupLowersBrand(to);
        if (taken != 0)
            FF_DeveloperMessage("GRUPA SKIDA BRAND: " + std::to_string(taken) + " u " + std::to_string(to));
        else
            FF_DeveloperMessage("GRUPA NIJE SKINULA BRAND u " + std::to_string(to));
    }
}

void FF_GroupsAttackPlayer() {
    for (int row = 1; row <= GrrRows(); ++row) {
        if (GRR[row][GrrTo] != GameState.currentCountry) continue;
        const std::uint8_t group = GRR[row][GrrGroup];
        if (C3_SetupCombat(CMB_REQ_GROUP_IN_CITY, GameState.currentCountry, group, 0, 0) != 0)
            combatHost().showCombat();
        // Tested before the leave code, so a decided game ends the pass without touching the city
        // buttons.
        if (GameDecided()) break;
        if (GameState.leaveCityCode == LeaveCity) {
            GameState.canActInCity = 0;
            mapHost().updateCityButtons();
            break;
        }
    }
}

void FF_GroupsAttackBases() {
    for (int row = 1; row <= GrrRows(); ++row) {
        const std::uint8_t to = GRR[row][GrrTo];
        if (to == GameState.currentCountry || !FF_CountryHasBases(to)) continue;
        const std::uint8_t group = GRR[row][GrrGroup];
        const std::uint16_t target = C3_PickTargetObject(to, group);
        // Without a usable target the row is skipped, before the index is narrowed to a byte.
        if (target == 0 || target > ListLast) continue;
        if (C3_SetupCombat(CMB_REQ_GROUP_ARRIVES, to, group, static_cast<std::uint8_t>(target), 0) != 0)
            combatHost().showCombat();
    }
}
