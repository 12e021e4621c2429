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

}  // namespace artgen::palette
