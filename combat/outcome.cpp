/*
 * Turns the end of a combat into changes of the shared GameState and the world records.
 * C3_ApplyOutcome picks a branch by stage and value, and that branch reads the code, group, stake
 * and object from CombatRecord, so it has to run while the record still describes the finished
 * combat. Messages go through one helper that leaves their arguments in GameState.
 * C3_StoreOwnTargetStrength is called separately and copies a strength back into the owned
 * records.
 */
#include "combat/outcome.h"

#include "combat/setup.h"
#include "world/ai_picks.h"
#include "world/messages.h"
#include "world/mission_check.h"
#include "world/mission_fill.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/uihost.h"

namespace {

constexpr int BrandCap = 100;

// The host receives only the code, so both arguments must already be in GameState when showMessage
// is called.
void ShowMessage(std::int32_t code, std::int32_t arg1, std::int32_t arg2) {
    GameState.msgCode = code;
    GameState.msgArg1 = arg1;
    GameState.msgArg2 = arg2;
    messageHost().showMessage(code);
}

// Index 0 and anything above MaxGroups give null, so callers test the pointer before they touch
// the group.
CompetitorGroup* CombatGroup() {
    const int g = CombatRecord.groupIndex;
    return g >= 1 && g <= MaxGroups ? &CompetitorGroups[g] : nullptr;
}

void GroupMovesOn() {
    if (CompetitorGroup* g = CombatGroup()) g->location = FF_NextGroupLocation(CombatRecord.groupIndex);
}

void Declined() {
    GameState.leaveCityCode = 0;
    const int code = CombatRecord.combatCode;
    const CompetitorGroup* g = CombatGroup();
    if (code == CombatBrandEntryAttack || code == CombatBusinessEntryAttack) {
        GameState.leaveCityCode = LeaveCity;
    } else if (IsGroupAtObjectCode(code)) {
        // A group that holds ground stays where it is; without a valid group nothing happens
        // either.
        if (g && g->holdsGround == 0) GroupMovesOn();
    } else if (IsGroupInCityCode(code)) {
        if (g && g->holdsGround != 0)
            GameState.leaveCityCode = LeaveCity;
        else
            GroupMovesOn();
    }
}

void Defeat() {
    const CombatRecordT& r = CombatRecord;
    if (r.defendsObject == 0) {
        // Training mode shows the same message but leaves gameResult as it was.
        if (GameState.trainingMode == 0) GameState.gameResult = ResultLost;
        ShowMessage(MSG_OUT_OF_BUSINESS, 0, 0);
        return;
    }
    const int object = r.objectIndex;
    // The country is read for the message before FF_RemoveBase is given the object. An index above
    // ListLast is not looked up in MoPR and reports country 0.
    ShowMessage(MSG_OBJECT_LOST, object <= ListLast ? MoPR[object].country : 0, object);
    FF_RemoveBase(object);
}

void RaiseBrand(std::uint8_t city, std::int32_t stake) {
    if (city < 1 || city > CountryLast) return;
    const std::int32_t brand = zm[city].brand;
    // The sum is formed in 32 bits and capped before it is narrowed to the signed byte: brand 95
    // with stake 10 gives 105 and is stored as 100.
    zm[city].brand = static_cast<std::int8_t>(brand + stake > BrandCap ? BrandCap : brand + stake);
}

void Victory() {
    const CombatRecordT& r = CombatRecord;
    const std::uint8_t c = GameState.currentCountry;
    const auto figure = static_cast<std::uint16_t>(r.side[2].targetId);
    switch (r.combatCode) {
        case CombatFashionOscar:
            AI_AppendAchievement(static_cast<std::uint16_t>(AchievementOscarBase + figure), c, AchievementSideAction);
            GameState.cash += r.stake;
            ShowMessage(MSG_OSCAR_WON, r.stake, c);
            FF_CheckMissionGoal(0, CombatFashionOscar);
            break;
        case CombatFashionShow:
            AI_AppendAchievement(static_cast<std::uint16_t>(AchievementShowBase + figure), c, AchievementSideAction);
            RaiseBrand(c, r.stake);
            ShowMessage(MSG_BRAND_INCREASED, r.stake, c);
            FF_CheckMissionGoal(0, CombatFashionShow);
            break;
        case CombatMarketingCampaign:
            AI_AppendAchievement(static_cast<std::uint16_t>(AchievementCampaignBase + figure), c,
                                 AchievementSideAction);
            RaiseBrand(c, r.stake);
            ShowMessage(MSG_BRAND_INCREASED, r.stake, c);
            FF_CheckMissionGoal(0, CombatMarketingCampaign);
            break;
        default:
            break;  // defences book nothing beyond what the fight did
    }
}

void Retreat() {
    GameState.tutorialNextPage = 0;
    ShowMessage(MSG_ENEMY_RETREATED, 0, 0);
}

}  // namespace

std::uint8_t C3_ApplyOutcome(std::uint8_t stage, std::uint8_t value) {
    if (stage == OutcomeDeclined) {
        Declined();
    } else if (stage == OutcomeFought) {
        switch (value) {
            case CombatPlayerLost:
                Defeat();
                break;
            case CombatPlayerWon:
                Victory();
                break;
            case CombatEnemyRetreated:
                Retreat();
                break;
            default:
                break;
        }
    }
    return 0;
}

void C3_StoreOwnTargetStrength() {
    const CombatRecordT& r = CombatRecord;
    const int kind = r.combatKind;
    if (kind < 1 || kind > StrengthKinds) return;
    OwnedObject* target = nullptr;
    if (DefendsCharacterCode(r.combatCode))
        target = &MoPR[0];
    else if ((IsGroupAtObjectCode(r.combatCode) || IsObjectAttackCode(r.combatCode)) && r.objectIndex <= ListLast)
        target = &MoPR[r.objectIndex];
    // kind indexes strength, hence the range check above; codes that match neither branch leave
    // target null and write nothing.
    if (target) target->strength[kind] = r.side[1].targetStrength;
}
