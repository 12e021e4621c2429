// The pictures the game loads at start-up, before any screen: the image-list
// sheets of \SLI\il\, the two market/map button glyphs, the stripe and the
// placeholder bitmap.
#pragma once

#include <QImage>

namespace artgen {

class AssetRegistry;

// Adds SLI/il/*, SLI/button/* and SLI/POM/STR.BMP.
void registerStartupArt(AssetRegistry& registry);

// The sheets, each at its full size (see registerStartupArt for the paths).
QImage drawSymbolSheet();     // 145 x 63: 15 type icons 28 x 20, pitch 29 x 21
QImage drawHitSheet();        // 252 x 168: 4 sets x 6 burst frames 42 x 42, white key
QImage drawRankSheet();       // 304 x 64: 2 sides x 19 levels 15 x 31, pitch 16 x 32
QImage drawFlagSheet();       // 140 x 221: 119 flags 20 x 13, no gaps
QImage drawArrowSheet();      // 84 x 20: left, up, right, down 20 x 20, pitch 21
QImage drawBaseSheet();       // 105 x 20: 5 bases 20 x 20, pitch 21, magenta key
QImage drawBaseMarkerSheet(); // 36 x 36: 9 object markers 12 x 12, magenta key
QImage drawMarketButton();    // 72 x 22: "go to the market", normal | disabled
QImage drawMapButton();       // 72 x 22: "back to the map", normal | disabled
QImage drawStripe();
QImage drawPlaceholder();

}  // namespace artgen
