// The one palette of the game's art. Every generated picture takes its
// colours from here so that the screens look like one game: a dark blue-grey
// ink for outlines, warm paper for light surfaces, and a small set of strong
// accents. Pure black and pure white are kept out of the art: black is the
// border colour of the map fills and white is a key colour.
#pragma once

#include <QRgb>

namespace artgen::palette {

constexpr QRgb Ink = qRgb(28, 34, 52);          // outlines, dark details
constexpr QRgb InkSoft = qRgb(72, 80, 102);     // secondary lines
constexpr QRgb Paper = qRgb(247, 240, 226);     // light surfaces
constexpr QRgb PaperShade = qRgb(222, 211, 192);
constexpr QRgb OffWhite = qRgb(254, 254, 254);  // the brightest visible white
constexpr QRgb Skin = qRgb(234, 190, 152);

constexpr QRgb Gold = qRgb(228, 180, 64);
constexpr QRgb GoldDeep = qRgb(166, 118, 32);
constexpr QRgb Teal = qRgb(36, 138, 146);
constexpr QRgb TealDeep = qRgb(20, 90, 98);
constexpr QRgb Coral = qRgb(228, 98, 88);
constexpr QRgb CoralDeep = qRgb(156, 50, 50);
constexpr QRgb Rose = qRgb(238, 148, 180);
constexpr QRgb Plum = qRgb(112, 70, 150);
constexpr QRgb PlumDeep = qRgb(70, 40, 100);
constexpr QRgb Leaf = qRgb(86, 162, 92);
constexpr QRgb LeafDeep = qRgb(44, 104, 56);
constexpr QRgb Sky = qRgb(136, 188, 228);
constexpr QRgb Navy = qRgb(38, 66, 122);
constexpr QRgb Silver = qRgb(192, 198, 210);
constexpr QRgb SilverDeep = qRgb(122, 130, 146);
constexpr QRgb Bronze = qRgb(184, 114, 60);
constexpr QRgb BronzeDeep = qRgb(118, 70, 34);

// The open water of the map pictures; the map's edge arrows sit on it.
constexpr QRgb Sea = qRgb(104, 156, 200);
constexpr QRgb SeaDeep = qRgb(70, 118, 168);

// Key colours the game treats as see-through. Never used as a visible colour.
constexpr QRgb KeyMagenta = qRgb(255, 0, 255);  // masks and speed-button glyphs
constexpr QRgb KeyWhite = qRgb(255, 255, 255);  // white-keyed overlays
constexpr QRgb CardPurple = qRgb(128, 0, 128);  // shows through unit cards and thumbnails

// ---------------------------------------------------------------------------
// Screens, labels, flight sprites and catalogue portraits.

constexpr QRgb Night = qRgb(16, 22, 42);        // the darkest page backgrounds
constexpr QRgb NightBlue = qRgb(28, 44, 86);
constexpr QRgb Wine = qRgb(118, 36, 52);        // the warm dark of the outcome page
constexpr QRgb WineDeep = qRgb(60, 20, 34);
constexpr QRgb Umber = qRgb(98, 66, 34);        // a warm dark brown (wood, evening rooms)
constexpr QRgb Cream = qRgb(250, 247, 240);     // the market page
constexpr QRgb Steel = qRgb(150, 162, 180);     // frames and panels
constexpr QRgb SteelDeep = qRgb(84, 94, 112);
constexpr QRgb Mist = qRgb(214, 228, 240);      // pale sky
constexpr QRgb Dusk = qRgb(236, 150, 108);      // evening horizon
constexpr QRgb Lamp = qRgb(255, 214, 120);      // lit windows and spotlights
constexpr QRgb Money = qRgb(64, 150, 84);       // banknotes
constexpr QRgb MoneyDeep = qRgb(30, 96, 52);
constexpr QRgb MoneyPale = qRgb(214, 236, 204);
constexpr QRgb Olive = qRgb(120, 126, 62);
constexpr QRgb Charcoal = qRgb(56, 60, 70);

// Skin tones and hair colours of the figures.
constexpr QRgb SkinLight = qRgb(246, 214, 188);
constexpr QRgb SkinTan = qRgb(206, 150, 110);
constexpr QRgb SkinBrown = qRgb(160, 108, 72);
constexpr QRgb SkinDeep = qRgb(110, 74, 52);
constexpr QRgb HairBlack = qRgb(38, 34, 38);
constexpr QRgb HairBrown = qRgb(92, 58, 36);
constexpr QRgb HairChestnut = qRgb(140, 80, 42);
constexpr QRgb HairAuburn = qRgb(172, 74, 40);
constexpr QRgb HairBlonde = qRgb(226, 188, 110);
constexpr QRgb HairPlatinum = qRgb(236, 228, 208);
constexpr QRgb HairGrey = qRgb(168, 170, 176);

// The map pictures. Region land is filled over by the screen before it is
// ever seen; the rest stays as drawn: sea with a pale shore band and a faint
// grid, hatched land of nobody, and the continent names of the world view.
constexpr QRgb MapRegion = qRgb(232, 218, 172);         // inside a city's outline
constexpr QRgb MapForeign = qRgb(200, 194, 176);        // land of no city in the view
constexpr QRgb MapForeignHatch = qRgb(188, 182, 164);
constexpr QRgb MapForeignShore = qRgb(150, 144, 128);
constexpr QRgb MapSeaShore = qRgb(150, 190, 222);       // the water next to the coast
constexpr QRgb MapSeaShallow = qRgb(124, 172, 212);
constexpr QRgb MapSeaGrid = qRgb(94, 146, 192);         // the lines of the grid
constexpr QRgb MapName = qRgb(247, 240, 226);           // continent names
constexpr QRgb MapNameShadow = qRgb(38, 66, 122);

}  // namespace artgen::palette
