#include "world/mission_check.h"

#include "world/brand.h"
#include "world/missions.h"
#include "world/records.h"

namespace {

bool GoalMet(std::uint16_t action) {
    switch (GameState.missionType) {
        case MissionKindProfit: {
            std::int32_t production = 0, salesPoints = 0, coverage = 0, dailyProfit = 0;
            FF_EconomyTotals(production, salesPoints, coverage, dailyProfit);
            return dailyProfit >= static_cast<std::int32_t>(GameState.profitTarget) * 1000;
        }
        case MissionKindOscar:
            return action == ActionFashionOscar && GameState.currentCountry == GameState.missionTarget;
        case MissionKindBrand:
            return FF_ContinentsBranded(GameState.missionTarget);
        default:
            return false;
    }
}

bool IsCatalogJet(std::uint16_t unit) {
    return unit >= 1 && unit <= CatalogLast && IsJet(RO[unit].TIP, RO[unit].PODTIP);
}

}  // namespace

bool FF_HasTwoJets() {
    int jets = 0;
    for (int i = 1; i <= MaxOwnedObjects; ++i) {
        if (MoPR[i].IDX != 0 && IsJet(MoPR[i].TIP, MoPR[i].PODTIP) && ++jets >= 2) return true;
    }
    return false;
}

void FF_CheckMissionGoal(std::uint16_t unit, std::uint16_t action) {
    // Once a check or a combat has decided the game, a later check in the
    // same action must not turn a loss into a win or the other way round.
    if (GameState.gameResult != ResultRunning) return;

    if (GoalMet(action)) {
        GameState.gameResult = ResultWon;
        return;
    }
    const bool timeUp = GameState.deadlines[1] != 0 && GameState.day >= GameState.deadlines[3];
    // unit 0 means that no unit was neutralised, not the character.
    const bool characterLost = unit != 0 && unit == MoPR[0].IDX;
    const bool lastJetLost = IsCatalogJet(unit) && !FF_HasTwoJets();
    if (timeUp || characterLost || lastJetLost) GameState.gameResult = ResultLost;
}
