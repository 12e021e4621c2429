// The hand-drawn panels several screens share: the headquarters status panel
// in the lower right corner, the strip of people in the jet or in a city, the
// item card, the clock widget with the time left to the mission's deadlines,
// the three deadline boxes and the production warning. Each paints on the
// canvas it is given at fixed places; the calling screen decides when.
//
// The people strip records where it put its pictures: the jet's passengers
// in IconRows row 1 and the current city's staff in row 2 (the hit test
// FF_HitIconRow reads them), and the jets in a list of its own
// (FF_HitJetIcon). Nothing else keeps state between calls.
#pragma once

#include <cstdint>
#include <string>

#include "map/cards.h"
#include "platform/canvas.h"
#include "world/pstr.h"

inline constexpr const char* sMajorVictory = "Major Victory";
inline constexpr const char* sVictory = "Victory";
inline constexpr const char* sDraw = "Draw";

// The item card is CardWidth - 8 pixels wide.
inline constexpr int CardWidth = 74;
inline constexpr int ItemCardWidth = CardWidth - 8;

// The clock widget's place on the status panel; FF_DrawClock and
// FF_DrawClockWidget take (0, 1) for it.
inline constexpr int ClockDefaultX = 659;
inline constexpr int ClockDefaultY = 521;

// The people strip.
inline constexpr int JetStripX = 8;
inline constexpr int JetStripY = 560;
inline constexpr int CityStripX = 0;        // on the side panel's bitmap
inline constexpr int CityStripY = 80;
inline constexpr int TravelStripX = 38;     // in the travel dialog
inline constexpr int TravelStripY = 70;
inline constexpr int JetIconLimit = 19;
inline constexpr int CityIconLimit = 15;
inline constexpr int SeatBoxSize = 27;
inline constexpr int SeatSpacingWide = 31;  // when the boxes number MaxEmployeesPerCity
inline constexpr int SeatSpacingNarrow = 28;
// The side panel's bitmap lies at this place on the screen.
inline constexpr int SidePanelScreenX = 612;
inline constexpr int SidePanelScreenY = 1;
// The jets: the first at (FirstJetX, JetStripY), the others 28 pixels
// further left each.
inline constexpr int FirstJetX = 550;
inline constexpr int JetPitch = 28;

// The status panel (every position is on the 800 x 600 display).
void FF_DrawStatusPanel(Canvas& canvas);

// " Production lower than sales: build Factory " on yellow at (x, y + 3);
// the canvas' font, brush and pen colour are put back.
void FF_DrawProductionWarning(Canvas& canvas, int x, int y);

// The player character's strengths of kinds 2, 5 and 4 with bars: big != 0
// the boxed variant of the player selection, 0 the rows of the status panel.
void FF_DrawStrengthPanel(int x, int y, std::uint16_t item, Canvas& canvas, std::uint8_t big);

// The day line of the status panel (with a time limit) and the clock widget.
// The day line belongs to the status panel: it is written only when the
// widget stands at its default place (0, 1); the combat screen, which draws
// the widget at its own place, gets none.
void FF_DrawClock(int x, int y, std::uint8_t full, Canvas& canvas);
// The clock widget: full != 0 draws its picture too, 0 renews the texts
// (over the picture put back where they stand, so nothing of the old texts
// stays).
void FF_DrawClockWidget(int x, int y, std::uint8_t full, Canvas& canvas);

// The four texts of the clock widget, each at most 5 characters.
struct TimeLeftTexts {
    PStr<5> dayNumber;
    PStr<5> dayWord;
    PStr<5> hourNumber;
    PStr<5> hourWord;
};
// Without a time limit: the current day and hour. With one, value 0 the time
// left to the current deadline, 1..3 to that deadline, 4..9999 a pair
// days x 100 + hours. A value of 10000 or more shows "-" days and "-" hours.
TimeLeftTexts FF_TimeLeftText(std::int32_t value);
// The time a mission took, as the same four texts: the hours "00".."23" with
// "hour"/"hours", the days "-" for none, "1 day", else the number and
// "days" (also beyond 100), whatever the mission's time limit.
TimeLeftTexts FF_ElapsedTimeText(std::uint32_t days, std::uint32_t hours);

// The text of deadline box k (1..3): "-" when the deadline has passed or
// there is none, "n hour"/"n hours" on its last day (24 - hour), else
// "n day"/"n days".
std::string FF_DeadlineBoxText(int k);

// The three deadline boxes, one under the other (vertical != 0) or side by
// side 150 pixels apart.
void FF_DrawDeadlineBoxes(int x, int y, Canvas& canvas, std::uint8_t vertical);

// The people strip: city 0 the jet's passengers, its seats and the jets, at
// the bottom of the screen; a city its staff, layout 0 on the side panel's
// bitmap and layout 1 in the travel dialog. Click zones are written only by
// the strips that stand on the screen where the zones say: the jet's (row 1
// and the jets) and the current city's on the side panel (row 2).
void FF_DrawJetStrip(Canvas& canvas, std::uint8_t city, std::uint8_t layout);

// The MoPR index of the jet that the last jet strip drew under the screen
// point, 0 for none.
std::uint16_t FF_HitJetIcon(int x, int y);

// The item card of a catalogue item (item != 0) or of owned unit
// MoPR[ownedIndex] (item 0). strength: a value to show instead of the
// item's own (0 included), with experience; otherwise an owned unit shows
// its current strength and experience and a catalogue item its catalogue
// strength and the experience argument. showPrice adds the price box;
// ownedCaption names it "Paid for:"/"Hired for:" instead of "Price:";
// enemy != 0 colours the card red. Every text stays inside its card or box.
void FF_DrawItemCard(int x, int y, std::uint16_t item, std::uint16_t ownedIndex, CardStrength strength,
                     std::uint16_t experience, Canvas& canvas, std::uint8_t showPrice, std::uint8_t ownedCaption,
                     std::uint8_t enemy);

// A filled triangle with its upright side from (x, y) to (x, y + 2 x size)
// and its tip size pixels to the left (direction 1) or right (2).
void FF_DrawArrowTriangle(int x, int y, std::uint8_t size, std::uint8_t direction, Canvas& canvas, Colour colour);
