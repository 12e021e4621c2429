// The tutorial's pointing arrow: a red triangle with a yellow outline whose
// tip is at the point shown. The tutorial window and the map's tutorial
// prompts draw it.
#pragma once

#include <cstdint>

class Canvas;

// direction 1 points left, 2 up, 3 right, 4 down; size 0, 1 or 2 gives a
// length of 25, 50 or 70 pixels and a base of 12, 24 or 32 (any other size
// draws nothing, as does any other direction). The canvas' brush and pen are
// put back.
void TUT_DrawArrow(int x, int y, std::uint8_t direction, std::uint8_t size, Canvas& canvas);
