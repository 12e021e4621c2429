#include "world/end_of_day.h"

#include "world/mission_check.h"
#include "world/records.h"
#include "world/uihost.h"

bool FF_GameDecided() { return GameState.gameResult == ResultWon || GameState.gameResult == ResultLost; }

std::uint8_t FF_EndOfDay(std::uint8_t fromMap) {
    // The day's competition event, the groups' moves and the daily report
    // come here with the day cycle; the report will take these days.
    GameState.daysPassed = 0;
    FF_CheckMissionGoal(0, 0);
    // The groups' pressure on brands, the attacks and the second check join
    // here while the game still runs.
    if (FF_GameDecided()) missionHost().endGame();
    return fromMap == 1 ? EndOfDayFromMapAnswer : 0;
}
