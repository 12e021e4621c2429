// Where the screens put what a scripted player clicks, in the coordinates of
// the form each point belongs to: the main menu, the new-game screens, the
// map's command panel, the day's boxes, the combat screen and the outcome.
#pragma once

#include <QPoint>

namespace screenpoints {

constexpr QPoint MenuNewGame(24 + 64, 41 + 16);
// Mission grid: at (3, 40), a heading row and rows of 20; the name column.
inline QPoint missionRow(int row) { return QPoint(3 + 39 + 70, 40 + row * 20 + 10); }
constexpr QPoint MissionSelect(206 + 66, 223 + 12);
inline QPoint portrait(int n) { return QPoint(67 + (n - 1) * 110 + 55, 130); }
constexpr QPoint CeoEdit(45 + 84, 284 + 12);
constexpr QPoint CompanyEdit(45 + 84, 356 + 12);
constexpr QPoint PlayerConfirm(552 + 68, 540 + 10);
constexpr QPoint BriefingAnywhere(100, 300);
// The command panel at (612, 307); End Day in it at (93, 113), 89 x 26.
constexpr QPoint MapEndDay(612 + 93 + 44, 307 + 113 + 13);
constexpr QPoint ReportAnywhere(400, 300);
// The event box's OK (BT3 at 148, 186, 65 x 33).
constexpr QPoint EventBoxOk(148 + 32, 186 + 16);
// The message box's OK (bt3 at 149, 169, 57 x 25); a box without buttons
// takes a click anywhere.
constexpr QPoint MessageOk(149 + 28, 169 + 12);
// FIGHT and Finish Deploy share their place on the combat screen.
constexpr QPoint CombatFinishOrFight(358 + 44, 388 + 24);
constexpr QPoint OutcomeClose(683 + 37, 3 + 12);

}  // namespace screenpoints
