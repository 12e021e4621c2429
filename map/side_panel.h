// The hand-drawn pieces that show one city: the side panel on the right of
// the world map and of the market screen, the city panel with its flag,
// economy stars and brand bar, and the three object boxes, which also write
// the click zones of row 3 of IconRows.
#pragma once

#include <cstdint>

class Canvas;

// The side panel's bitmap and its place on the screen.
inline constexpr int SidePanelWidth = 187;
inline constexpr int SidePanelHeight = 400;
inline constexpr int SidePanelX = 612;
inline constexpr int SidePanelY = 1;
// The brand bar's full width.
inline constexpr int PercentBarWidth = 170;

// The side panel of GameState.currentCountry at (612, 1): the city panel,
// the city's staff strip and its object boxes, composed on a bitmap of its
// own and copied in one piece.
void MAP_DrawCitySidePanel(Canvas& canvas);
// The city panel at (x, y); withBox 1 puts it on a silver box.
void FF_DrawCountryPanel(std::uint8_t city, int x, int y, Canvas& canvas, std::uint8_t withBox);
// The brand bar of a strength 0..100 with its level word; the canvas' font,
// brush and pen are put back.
void FF_DrawPercentBar(int value, Canvas& canvas, int x, int y);
// The three object boxes of a city: compact 0 the side panel's (writes row 3
// of IconRows), 1 the travel dialog's (empties row 3).
void MAP_DrawCityObjectSlots(std::uint8_t city, Canvas& canvas, std::uint8_t compact);
