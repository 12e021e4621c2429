// The screen pictures of \SLI\SCR\: the full-screen pages and dialog
// backgrounds (FULL, POR, UVO, the flight sky, the combat panel), and the
// small painting kit that the screen, label, flight and portrait groups
// share.
//
// The kit works in two layers. Soft things (gradients, glows, shadows,
// translucent tints, grain) are computed pixel by pixel at the picture's own
// size with plain arithmetic, so they come out the same everywhere. Crisp
// shapes are then drawn over that base on a Sketch (draw.h), which keeps its
// aliased 4x drawing and our own reduction.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRgb>

#include "tools/artgen/draw.h"

namespace artgen {

class AssetRegistry;

// Adds the backgrounds of SLI/SCR, SLI/SCR/FULL, SLI/SCR/POR and SLI/SCR/UVO.
void registerScreenArt(AssetRegistry& registry);

// The pictures, each at the size its screen draws it.
QImage drawMenuScreen();           // 800 x 600, main menu
QImage drawGradientScreen(int n);  // grad2 / grad3 / grad4, 800 x 600
QImage drawMissionScreen();        // 800 x 600, briefing
QImage drawMarketScreen();         // 800 x 600, city market ("screenWhite")
QImage drawObjectsScreen();        // 800 x 600, objects overview ("skrinCrni")
QImage drawCityCombat();           // 800 x 600, fashion combats
QImage drawSkyCombat();            // 800 x 600, business combats
QImage drawStationScreen();        // 800 x 600, station screen
QImage drawDialogSky();            // 364 x 288, travel dialog and message box
QImage drawFlightSky();            // 451 x 285, flight animation
QImage drawEventBox(int kind);     // 0 city (360 x 240), 2 fashion, 4 brand, 5 business (356 x 240)
QImage drawCombatInfoPanel();      // 234 x 103
QImage drawIntroPage(int page);    // 790 x 440, pages 1..4

namespace kit {

// A colour stop of a ramp: at 0..1.
struct Stop {
    double at;
    QRgb colour;
};
using Ramp = std::vector<Stop>;

QRgb rampAt(const Ramp& ramp, double t);

// A w x h picture whose colour runs along the line from -> to.
QImage linear(int w, int h, QPointF from, QPointF to, const Ramp& ramp);

// Soft light: mixes towards colour by strength at the centre, fading to
// nothing at the ellipse (rx, ry).
void glow(QImage& img, QPointF centre, double rx, double ry, QRgb colour, double strength);
// Darkens (or tints) towards the corners.
void vignette(QImage& img, QRgb edge, double strength);
// A fixed fine noise of +-amount on every channel.
void grain(QImage& img, int amount, std::uint64_t seed);

// Coverage of a path at picture resolution, 0..255 per pixel (drawn at 2x).
std::vector<int> coverage(int w, int h, const QPainterPath& path);
// Blurs a coverage map in place (three box passes of the radius).
void blur(std::vector<int>& map, int w, int h, int radius);
// Mixes colour into img where the map covers, by opacity x coverage.
void composite(QImage& img, const std::vector<int>& map, QRgb colour, double opacity);
// A soft shadow of path, shifted by offset and blurred by radius.
void shadow(QImage& img, const QPainterPath& path, QPointF offset, int radius, QRgb colour, double opacity);
// The same, but only outside the path itself (for panels that copy the
// background under them).
void shadowOutside(QImage& img, const QPainterPath& path, QPointF offset, int radius, QRgb colour, double opacity);
// A translucent fill of path.
void tint(QImage& img, const QPainterPath& path, QRgb colour, double opacity);

// Makes base the sketch's background (the sketch must be base's size).
void underlay(Sketch& s, const QImage& base);
// Draws shapes over base and returns the reduced picture.
QImage over(const QImage& base, const std::function<void(Sketch&)>& draw, std::optional<QRgb> key = std::nullopt);

// Fills a path with a vertical blend from top to bottom of its bounds.
void gradientFill(Sketch& s, const QPainterPath& path, QRgb top, QRgb bottom, int bands = 32);

// A smooth curve through the points (Catmull-Rom), closed or open.
QPainterPath smooth(const std::vector<QPointF>& points, bool closed = true);
// A shape symmetric about x = cx from the right half's outline: points
// (half width, y) from top to bottom.
QPainterPath mirrored(double cx, const std::vector<QPointF>& rightHalf);

// The shared paths and the mixer of draw.h, under the kit's names too.
using artgen::circle;
using artgen::dome;
using artgen::ellipse;
using artgen::hash;
using artgen::rect;

}  // namespace kit
}  // namespace artgen
