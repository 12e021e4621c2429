// The flight sprites \SLI\SCR\LET\AV<j><o>.BMP: j jets and o other
// transport aircraft flying to the right, 110 x 140, see-through where the
// bottom-left pixel's colour (magenta) is. The aircraft drawing is shared
// with the catalogue's jet pictures.
#pragma once

#include <QImage>
#include <QRgb>
#include <QTransform>

namespace artgen {

class AssetRegistry;
class Sketch;

// Adds SLI/SCR/LET/AV00.BMP ... AV55.BMP.
void registerFlightArt(AssetRegistry& registry);

// The sprite of j jets and o other transports (each 0..5).
QImage drawFlightSprite(int jets, int others);

// An aircraft seen from the side, a little from below-front, nose to the
// right. Drawn in its own units: the fuselage runs from x -50 (tail) to +50
// (nose) along y = 0; the map t places it.
struct Aircraft {
    enum class Engines { NoseProp, WingProps, RearJets, RearTrijet, WingJets };
    Engines engines = Engines::RearJets;
    double body = 11.0;      // fuselage height
    double wingSpan = 30.0;  // how far the near wing reaches down
    bool highWing = false;
    bool tTail = false;
    bool tipTanks = false;
    int windows = 6;
    QRgb hull;    // fuselage
    QRgb stripe;  // cheat line
    QRgb fin;     // tail colour
};

void drawAircraft(Sketch& s, const Aircraft& a, const QTransform& t);

// The player's jet of the flight sprite.
Aircraft playerJet();

}  // namespace artgen
