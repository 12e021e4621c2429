// The colour key of the world map: a title row and the five levels of the
// scale the map shows (brand or economy), at the place of the map view.
#pragma once

#include "world/levels.h"

class Canvas;

// Draws FF_MapLegend() (GameState.mapView and mapMode, the words and colours
// of GameSettings) on the canvas. Leaves the brush clear and the font as
// last set.
void FF_DrawMapLegend(Canvas& canvas);
// Draws the given legend as FF_DrawMapLegend does.
void FF_DrawMapLegend(Canvas& canvas, const MapLegend& legend);
