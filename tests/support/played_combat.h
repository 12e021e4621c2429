// A combat played on its session to the end, as a player in a hurry plays it
// on the screen: every unit of the deployment list into the player's half,
// three to a column over the first three columns, Finish Deploy, then FIGHT
// until it is over. Qt-free. Header-only.
#pragma once

#include <cstdint>

#include "combat/session.h"

// The session begun and not yet closed. true when the combat ended within
// twelve presses of FIGHT.
inline bool DeployAllAndFight(CombatSession& session) {
    std::uint8_t column = 0, row = 1;
    for (int e = 1; e <= session.deployList().count() && column <= 2; ++e) {
        session.deployUnit(session.deployList().entry[e].ownedIndex, CellRef{1, column, row});
        if (++row > 3) {
            row = 1;
            ++column;
        }
    }
    session.finishDeploy();
    for (int press = 0; press < 12 && !session.finished(); ++press) session.fight();
    return session.finished();
}
