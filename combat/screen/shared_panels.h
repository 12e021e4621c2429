// The shared panels the combat screen draws (the clock widget and the item
// card of map/status_panel.h), reached through this file because the panel
// header and the combat field name their card width alike.
#pragma once

#include <cstdint>

#include "platform/canvas.h"

// The clock widget, picture and texts, at (x, y).
void COMB_DrawClockAt(int x, int y, Canvas& canvas);
// The item card of a field unit at (x, y) with the strength and experience
// it has on the field; enemy colours the card red.
void COMB_DrawFieldItemCard(int x, int y, std::uint16_t unitId, int strength, std::uint16_t experience, bool enemy,
                            Canvas& canvas);
