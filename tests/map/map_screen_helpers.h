// Two things the map's screen tests share: the game under way that they
// start from unless a test sets its own (no goal, no time limit, day 3 at
// 10:00), and where on the screen the side panel shows an owned record.
#pragma once

#include <cstdint>

#include <QPoint>

#include "world/records.h"

inline void StartOpenEndedGame() {
    GameState.missionType = 0;
    for (std::uint16_t& d : GameState.deadlines) d = 0;
    GameState.gameResult = ResultRunning;
    GameState.day = 3;
    GameState.hour = 10;
    GameState.minute = 0;
}

// A point inside the icon of IconRows row `row` that shows owned record
// `owned`; (-1, -1) when the row does not show it.
inline QPoint IconPoint(int row, int owned) {
    const IconRow& r = IconRows[row];
    for (int cell = 1; cell <= r.count; ++cell)
        if (r.owned[cell] == owned) {
            if (r.horizontal != 0) return {r.x + r.cellWidth * (cell - 1) + 5, r.y + 5};
            return {r.x + 5, r.y + r.cellHeight * (cell - 1) + 5};
        }
    return {-1, -1};
}
