/*
 * Forwards to the drawing functions of map/status_panel.h, fixing the arguments that stay the same
 * for every combat call.
 */
#include "combat/screen/shared_panels.h"

#include "map/status_panel.h"

void COMB_DrawClockAt(int x, int y, Canvas& canvas) { FF_DrawClock(x, y, 1, canvas); }

void COMB_DrawFieldItemCard(int x, int y, std::uint16_t unitId, int strength, std::uint16_t experience, bool enemy,
                            Canvas& canvas) {
    FF_DrawItemCard(x, y, unitId, 0, CardStrength::of(strength), experience, canvas, 0, 0, enemy ? 1 : 0);
}
