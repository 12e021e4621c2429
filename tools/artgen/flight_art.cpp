/*
 * Builds side views of aircraft from layered flat shapes and sets up to ten of them on one 110 x
 * 140 sprite with a magenta key background. For a sprite, formation gives the places, each place
 * becomes a transform, and drawAircraft paints one Aircraft description through it. Registration
 * hands over callbacks that capture just the two counts, so a sprite depends on nothing but those
 * numbers.
 */
#include "tools/artgen/flight_art.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "tools/artgen/draw.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/registry.h"
#include "tools/artgen/screens_art.h"

namespace artgen {

using namespace palette;

namespace {

void fillOutlined(Sketch& s, const QPainterPath& p, QRgb fill, double w) { s.outline(p, fill, Ink, w); }

}  // namespace

// Depth comes purely from painting order: far wing, fin, hull, tail engines, near tailplane, near
// wing, wing engines. Most heights are multiples of h while lengths along the fuselage are fixed,
// so a larger body gives a fatter aircraft, not a longer one. Y grows downwards, so negative
// values lie above the axis.
void drawAircraft(Sketch& s, const Aircraft& a, const QTransform& t) {
    QPainter& p = s.painter();
    p.save();
    // The true argument multiplies t onto the painter's present transform. Replacing it would drop
    // any mapping the sketch or the caller had set.
    p.setWorldTransform(t, true);
    const double h = a.body;
    const double line = std::max(0.8, h * 0.09);
    const QRgb wingFar = mix(a.hull, Ink, 0.38);
    const QRgb wingNear = mix(a.hull, SilverDeep, 0.45);
    const double wingRootY = a.highWing ? -0.45 * h : 0.28 * h;
    const double farRootY = a.highWing ? -0.5 * h : -0.15 * h;

    // The far wing, seen above the fuselage and foreshortened.
    s.fill(
        polygon(
            {{-4, farRootY}, {14, farRootY}, {-4, farRootY - a.wingSpan * 0.42}, {-12, farRootY - a.wingSpan * 0.42}}),
        wingFar);
    // The fin, and the far half of the tailplane behind it.
    const double finTop = -0.45 * h - 2.0 * h;
    // With a T-tail the far half sits near the top of the fin, otherwise at fuselage level. It
    // goes under the fin so that the fin hides its root; the near half follows after the hull.
    if (a.tTail)
        s.fill(
            polygon(
                {{-40, finTop + 0.1 * h}, {-48, finTop + 0.1 * h}, {-55, finTop - 0.3 * h}, {-51.5, finTop - 0.3 * h}}),
            wingFar);
    else
        s.fill(polygon({{-40, -0.1 * h}, {-48, -0.1 * h}, {-56, -0.55 * h}, {-52, -0.55 * h}}), wingFar);
    const QPainterPath fin = polygon({{-50, -0.15 * h}, {-27, -0.45 * h}, {-41, finTop}, {-48.5, finTop}});
    fillOutlined(s, fin, a.fin, line);
    s.fill(polygon({{-33.5, -0.45 * h - 0.55 * h},
                    {-36.3, -0.45 * h - 0.95 * h},
                    {-49.2, -0.45 * h - 0.95 * h},
                    {-49.6, -0.45 * h - 0.55 * h}})
               .intersected(fin),
           mix(a.fin, a.stripe, 0.65));

    // The fuselage, its belly shade and its cheat line.
    const QPainterPath hull = kit::smooth({{-51, -0.12 * h},
                                           {-40, -0.42 * h},
                                           {-18, -0.5 * h},
                                           {28, -0.5 * h},
                                           {41, -0.36 * h},
                                           {50, 0.02 * h},
                                           {44, 0.38 * h},
                                           {28, 0.5 * h},
                                           {-20, 0.5 * h},
                                           {-42, 0.22 * h}});
    s.fill(hull, a.hull);
    // The shade and stripes are plain rectangles from x -60 to 60, longer than the hull, and the
    // clip trims them to its curve. This inner save and restore ends the clip before the windows,
    // engines and wings are drawn, which would otherwise be cut off too.
    p.save();
    p.setClipPath(hull, Qt::IntersectClip);
    s.fill(rect(-60, 0.22 * h, 120, h), mix(a.hull, SilverDeep, 0.35));
    s.fill(rect(-60, 0.0, 120, 0.16 * h), a.stripe);
    s.fill(rect(-60, 0.19 * h, 120, 0.05 * h), mix(a.stripe, a.hull, 0.4));
    s.fill(rect(-60, -0.5 * h, 120, 0.12 * h), mix(a.hull, Paper, 0.5));  // top light
    p.restore();
    // Stroked after the clip is gone and over the stripes: half of the line lies outside the hull
    // and half on top of it.
    p.strokePath(hull, QPen(QColor::fromRgb(Ink), line));

    // Cabin windows and the windscreen.
    const int n = std::max(1, a.windows);
    const double x0 = -26, x1 = 24;
    for (int i = 0; i < n; ++i) {
        // Windows are spread evenly from x0 to x1, both ends included: three stand at -26, -1 and
        // 24. A single one takes the middle, which also avoids dividing by n - 1 = 0.
        const double x = n == 1 ? (x0 + x1) / 2 : x0 + (x1 - x0) * i / (n - 1);
        s.fill(roundedRect(x - 1.4, -0.3 * h, 2.8, 0.26 * h, 1.0), Navy);
    }
    s.fill(polygon({{35, -0.44 * h}, {42, -0.32 * h}, {46.5, -0.08 * h}, {37, -0.1 * h}}), Navy);
    s.fill(polygon({{38, -0.36 * h}, {41, -0.3 * h}, {39, -0.16 * h}}), mix(Sky, Paper, 0.4));

    // Engines at the tail.
    if (a.engines == Aircraft::Engines::RearJets || a.engines == Aircraft::Engines::RearTrijet) {
        s.fill(rect(-26, -0.6 * h, 6, 0.22 * h), mix(a.hull, Ink, 0.3));  // pylon
        const QPainterPath nacelle = kit::smooth({{-36, -0.78 * h},
                                                  {-30, -1.0 * h},
                                                  {-16, -0.98 * h},
                                                  {-14, -0.77 * h},
                                                  {-16, -0.56 * h},
                                                  {-30, -0.56 * h}});
        fillOutlined(s, nacelle, mix(a.hull, Silver, 0.55), line * 0.9);
        s.fill(ellipse(-15.2, -0.77 * h, 1.3, 0.17 * h), Ink);
        s.fill(polygon({{-36, -0.7 * h}, {-40, -0.74 * h}, {-40, -0.82 * h}, {-36, -0.86 * h}}), SilverDeep);
        if (a.engines == Aircraft::Engines::RearTrijet)
            fillOutlined(s, roundedRect(-46, -0.84 * h, 12, 0.36 * h, 0.18 * h), mix(a.hull, Silver, 0.3), line * 0.8);
    }

    // The tailplane's near half.
    if (a.tTail)
        fillOutlined(s,
                     polygon({{-39, finTop + 0.05 * h},
                              {-49, finTop + 0.05 * h},
                              {-58, finTop + 0.45 * h},
                              {-53, finTop + 0.45 * h}}),
                     a.fin, line * 0.8);
    else
        fillOutlined(s, polygon({{-38, 0.02 * h}, {-47, 0.02 * h}, {-56, 0.55 * h}, {-51, 0.55 * h}}), wingNear,
                     line * 0.8);

    // The near wing.
    const double tipY = wingRootY + a.wingSpan;
    const QPainterPath wing = polygon({{-5, wingRootY}, {15, wingRootY}, {-10, tipY}, {-17, tipY}});
    fillOutlined(s, wing, wingNear, line);
    if (a.tipTanks) fillOutlined(s, roundedRect(-22, tipY - 1.5, 20, 4.4, 2.2), a.stripe, line * 0.8);

    // Engines on the wing: propellers or jets, on the near wing and a hint on the far one.
    if (a.engines == Aircraft::Engines::WingProps || a.engines == Aircraft::Engines::WingJets) {
        // The engine hangs 42 percent of the way down the near wing, close to its leading edge.
        // For the freighter, ey = -5.85 + 28 * 0.42 = 5.91 and ex = 16 - 24 * 0.42 = 5.92.
        const double ey = wingRootY + a.wingSpan * 0.42;
        const double ex = 16 + (-8 - 16) * 0.42;
        if (a.engines == Aircraft::Engines::WingProps) {
            fillOutlined(s, roundedRect(ex - 8, ey - 2.6, 16, 5.2, 2.6), mix(a.hull, Silver, 0.4), line * 0.8);
            s.fill(ellipse(ex + 9, ey, 1.6, 1.6), a.stripe);
            p.strokePath(ellipse(ex + 10, ey, 1.4, 9), QPen(QColor::fromRgb(mix(Silver, Paper, 0.5)), 0.9));
            s.fill(rect(ex + 9.6, ey - 8, 0.9, 16), mix(Silver, Ink, 0.3));
            fillOutlined(s, roundedRect(ex - 2, farRootY - a.wingSpan * 0.2 - 2, 11, 3.6, 1.8), wingFar, line * 0.6);
        } else {
            fillOutlined(s, roundedRect(ex - 8, ey - 1, 17, 5.6, 2.8), mix(a.hull, Silver, 0.45), line * 0.8);
            s.fill(ellipse(ex + 9, ey + 1.8, 1.2, 2.2), Ink);
        }
    }
    if (a.engines == Aircraft::Engines::NoseProp) {
        s.fill(ellipse(50.5, 0.02 * h, 2.4, 2.2), a.stripe);
        p.strokePath(ellipse(52, 0.02 * h, 1.6, 0.95 * h + 4), QPen(QColor::fromRgb(mix(Silver, Paper, 0.5)), 1.0));
        s.fill(rect(51.6, -0.95 * h - 3, 0.9, 1.9 * h + 6), mix(Silver, Ink, 0.3));
    }
    p.restore();
}

// The three colours have no default in Aircraft, so a function that builds one must set them all;
// the other fields may be left alone.
Aircraft playerJet() {
    Aircraft a;
    a.engines = Aircraft::Engines::RearJets;
    a.body = 11.5;
    a.wingSpan = 22;
    a.tTail = true;
    a.windows = 7;
    a.hull = OffWhite;
    a.stripe = Teal;
    a.fin = Navy;
    return a;
}

namespace {

// The other transports: small turboprop freighters.
Aircraft freighter() {
    Aircraft a;
    a.engines = Aircraft::Engines::WingProps;
    a.body = 13;
    a.wingSpan = 28;
    a.highWing = true;
    a.windows = 3;
    a.hull = mix(Olive, Paper, 0.35);
    a.stripe = BronzeDeep;
    a.fin = Olive;
    return a;
}

// Places n aircraft in a 110 x 140 box: one large, or a staggered
// formation of two columns, the leaders ahead and higher.
struct Slot {
    double x, y, scale;
};

// Expects n of at least 1. Even indexes fill the right column, odd ones the left and slightly
// lower, and an odd last one is centred. For n = 5 there are 3 rows of 46.7: index 0 lands at (78,
// 21.7), index 1 at (32, 32.9) and index 4 at (55, 115.1), all at scale 0.42.
std::vector<Slot> formation(int n) {
    std::vector<Slot> out;
    if (n == 1) return {{55, 72, 0.96}};
    const int rows = (n + 1) / 2;
    const double scale = n == 2 ? 0.62 : n <= 4 ? 0.5 : n <= 6 ? 0.42 : 0.4;
    const double rowH = 140.0 / rows;
    for (int i = 0; i < n; ++i) {
        const int row = i / 2, col = i % 2;
        const bool alone = (i == n - 1) && (n % 2 == 1);
        const double x = alone ? 55 : (col == 0 ? 78 - row * 1.5 : 32 - row * 1.5);
        const double y = rowH * (row + 0.5) + (col == 0 ? -rowH * 0.12 : rowH * 0.12) + 4;
        out.push_back({x, y, scale});
    }
    return out;
}

}  // namespace

QImage drawFlightSprite(int jets, int others) {
    Sketch s(110, 140, KeyMagenta);
    const int n = jets + others;
    if (n == 0) {
        // Nothing flies: a wisp of cloud passes.
        for (auto [x, y, rx, ry] :
             {std::tuple{40.0, 76.0, 22.0, 9.0}, {62.0, 70.0, 20.0, 11.0}, {78.0, 78.0, 16.0, 7.0}})
            s.fillEllipse(x, y, rx, ry, mix(OffWhite, Mist, 0.3));
        s.fillEllipse(58, 80, 34, 5, mix(Mist, Silver, 0.3));
        return s.result(KeyMagenta);
    }
    const std::vector<Slot> places = formation(n);
    // Draw the rear ones first so the leaders overlap them.
    for (int i = n - 1; i >= 0; --i) {
        const Slot& sl = places[static_cast<std::size_t>(i)];
        QTransform t;
        // Qt applies these to a point in reverse order: tilt, scale, then move to the slot. With y
        // downwards, -4 degrees lifts the nose, by about 3.5 units at x = 50 before scaling.
        t.translate(sl.x, sl.y);
        t.scale(sl.scale, sl.scale);
        t.rotate(-4.0);
        // The jets take the first places, so they lead the formation and, being painted last, lie
        // on top of the freighters.
        drawAircraft(s, i < jets ? playerJet() : freighter(), t);
    }
    return s.result(KeyMagenta);
}

void registerFlightArt(AssetRegistry& r) {
    for (int j = 0; j <= 5; ++j)
        for (int o = 0; o <= 5; ++o)
            r.addBmp("SLI/SCR/LET/AV" + std::to_string(j) + std::to_string(o) + ".BMP",
                     [j, o] { return drawFlightSprite(j, o); });
}

}  // namespace artgen
