#include "tools/artgen/labels_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <tuple>

#include <QPainterPathStroker>
#include <QTransform>

#include "tools/artgen/draw.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/registry.h"
#include "tools/artgen/screens_art.h"

namespace artgen {

using namespace palette;

namespace {

// The frame bars of the game: a navy body shaded across, an ink outline, a
// gold hairline inside and a light edge on the lit side.
void shade(Sketch& s, const QPainterPath& path, QRgb a, QRgb b, bool acrossX, int bands = 24) {
    if (!acrossX) {
        kit::gradientFill(s, path, a, b, bands);
        return;
    }
    const QRectF r = path.boundingRect();
    QPainter& p = s.painter();
    p.save();
    p.setClipPath(path, Qt::IntersectClip);
    for (int i = 0; i < bands; ++i) {
        const double x0 = r.left() + r.width() * i / bands, x1 = r.left() + r.width() * (i + 1) / bands;
        p.fillRect(QRectF(x0, r.top() - 1, x1 - x0, r.height() + 2), QColor::fromRgb(mix(a, b, (i + 0.5) / bands)));
    }
    p.restore();
}

void bar(Sketch& s, double x, double y, double w, double h, double r, bool vertical) {
    const QPainterPath body = roundedRect(x, y, w, h, r);
    shade(s, body, mix(Navy, Sky, 0.18), mix(NightBlue, Night, 0.4), vertical);
    s.painter().strokePath(body, QPen(QColor::fromRgb(Ink), 1.0));
    const double inset = std::min({2.2, w / 4, h / 4});
    s.painter().strokePath(roundedRect(x + inset, y + inset, w - 2 * inset, h - 2 * inset, std::max(0.5, r - inset)),
                           QPen(QColor::fromRgb(GoldDeep), 0.8));
}

// A ring frame: the area between two rounded rectangles, as a bar.
void ringFrame(Sketch& s, QRectF outer, QRectF inner, double r) {
    const QPainterPath out = roundedRect(outer.x(), outer.y(), outer.width(), outer.height(), r);
    const QPainterPath in = roundedRect(inner.x(), inner.y(), inner.width(), inner.height(), std::max(1.0, r - 4));
    const QPainterPath ring = out.subtracted(in);
    shade(s, ring, mix(Navy, Sky, 0.2), mix(NightBlue, Night, 0.35), false, 40);
    s.painter().strokePath(out, QPen(QColor::fromRgb(Ink), 1.2));
    s.painter().strokePath(in, QPen(QColor::fromRgb(Ink), 1.0));
    const QRectF mid((outer.x() + inner.x()) / 2, (outer.y() + inner.y()) / 2, (outer.width() + inner.width()) / 2,
                     (outer.height() + inner.height()) / 2);
    s.painter().strokePath(roundedRect(mid.x(), mid.y(), mid.width(), mid.height(), std::max(1.0, r - 2)),
                           QPen(QColor::fromRgb(Gold), 0.9));
}

// A small gold diamond stud.
void stud(Sketch& s, double cx, double cy, double r) {
    s.outline(polygon({{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}}), Gold, GoldDeep, 0.6);
}

// A coat hanger, hook up, centred on (cx, hookTop + size).
void hanger(Sketch& s, double cx, double top, double size, QRgb colour, double width) {
    const double w = size * 1.5, h = size;
    s.polyline({{cx, top + h * 0.45}, {cx + w, top + h}, {cx - w, top + h}, {cx, top + h * 0.45}}, colour, width);
    QPainterPath hook;
    hook.moveTo(cx, top + h * 0.45);
    hook.lineTo(cx, top + h * 0.3);
    hook.arcTo(QRectF(cx - h * 0.15, top, h * 0.3, h * 0.3), 270, 250);
    s.painter().strokePath(hook, QPen(QColor::fromRgb(colour), width, Qt::SolidLine, Qt::RoundCap));
}

// A dress on a hanger.
void dress(Sketch& s, double cx, double top, double size, QRgb colour) {
    hanger(s, cx, top, size * 0.32, Gold, size * 0.035);
    const double y = top + size * 0.3;
    QPainterPath d;
    d.moveTo(cx - size * 0.16, y);
    d.lineTo(cx + size * 0.16, y);
    d.lineTo(cx + size * 0.12, y + size * 0.22);
    d.cubicTo(cx + size * 0.3, y + size * 0.5, cx + size * 0.36, y + size * 0.62, cx + size * 0.4, y + size * 0.7);
    d.lineTo(cx - size * 0.4, y + size * 0.7);
    d.cubicTo(cx - size * 0.36, y + size * 0.62, cx - size * 0.3, y + size * 0.5, cx - size * 0.12, y + size * 0.22);
    d.closeSubpath();
    s.outline(d, colour, Ink, size * 0.02);
    s.fill(rect(cx - size * 0.13, y + size * 0.2, size * 0.26, size * 0.04), mix(colour, Ink, 0.35));  // waist band
}

QImage keyed(int w, int h, QRgb key, const std::function<void(Sketch&)>& draw) {
    Sketch s(w, h, key);
    draw(s);
    return s.result(key);
}

}  // namespace

// ---------------------------------------------------------------------------
// The right-hand column of the map and the market: a bar down the left edge
// (the panels cover the rest), a hairline at the top and the right edge.

QImage drawSidePanelFrame() {
    return keyed(200, 448, KeyWhite, [](Sketch& s) {
        bar(s, 0.5, -6, 11.5, 460, 3, true);
        for (double y = 40; y < 448; y += 68) stud(s, 6.2, y, 3.0);
        s.fillRect(12, 0, 188, 1.2, Navy);
        s.fillRect(197, 0, 3, 448, Navy);
        s.fillRect(197.8, 0, 0.8, 448, GoldDeep);
    });
}

// The status panel's frame: the same bar down the left, a paper band along
// the top (the clock's day line is written on it in black).

QImage drawStatusFrame() {
    return keyed(200, 152, KeyMagenta, [](Sketch& s) {
        const QPainterPath band = roundedRect(4, 0.5, 196, 19.5, 2);
        kit::gradientFill(s, band, Paper, PaperShade, 10);
        s.painter().strokePath(band, QPen(QColor::fromRgb(InkSoft), 0.8));
        s.fillRect(12, 16.8, 188, 1.0, Gold);
        bar(s, 0.5, -6, 12.5, 157, 3.5, true);
        stud(s, 6.6, 10, 3.0);
        stud(s, 6.6, 80, 3.0);
    });
}

// The jet strip under the map: a paper band with a tray behind the seat
// boxes; its top rows are see-through so the map's edge shows.

QImage drawJetStripBand() {
    return keyed(600, 50, KeyWhite, [](Sketch& s) {
        const QPainterPath band = roundedRect(0.5, 3, 599, 46.5, 4);
        kit::gradientFill(s, band, Paper, mix(Paper, PaperShade, 0.6), 12);
        s.painter().strokePath(band, QPen(QColor::fromRgb(InkSoft), 0.9));
        s.fillRect(1, 3, 598, 2.4, Navy);
        s.fillRect(1, 5.4, 598, 0.8, Gold);
        // The seat tray (up to 19 seat boxes from x 8) and the jet bay at
        // the right (jets from x 550 leftwards).
        s.outline(roundedRect(4, 8, 539, 30.5, 5), mix(Paper, PaperShade, 0.7), mix(PaperShade, InkSoft, 0.3), 0.8);
        s.outline(roundedRect(546, 8, 51, 30.5, 5), mix(Paper, Sky, 0.22), mix(PaperShade, InkSoft, 0.3), 0.8);
    });
}

// The main menu's emblem: a medallion with a dress form, laurels and a
// ribbon; its lower rows stay clear for the version line.

QImage drawLogo() {
    return keyed(212, 155, KeyMagenta, [](Sketch& s) {
        const double cx = 106, cy = 62, r = 54;
        // Laurels round the left and right of the medallion: leaves along
        // the rim, tilted outwards in pairs.
        for (int side = -1; side <= 1; side += 2) {
            for (int i = 0; i < 7; ++i) {
                const double th = (34.0 + i * 19.0) * std::numbers::pi / 180.0;
                const double R = r + 7 + (i % 2) * 3.0;
                const double lx = cx + side * R * std::sin(th), ly = cy - R * std::cos(th);
                const double tangent = std::atan2(std::sin(th), side * std::cos(th)) * 180.0 / std::numbers::pi;
                QTransform t;
                t.translate(lx, ly);
                t.rotate(tangent + side * (i % 2 ? 28.0 : -28.0));
                s.outline(t.map(ellipse(0, 0, 8, 3.2)), i % 2 ? Gold : mix(Gold, Leaf, 0.4), GoldDeep, 0.6);
            }
        }
        s.fill(circle(cx + 3, cy + 3, r + 1), mix(Night, NightBlue, 0.5));  // drop shadow
        s.outline(circle(cx, cy, r), Gold, GoldDeep, 1.4);
        const QPainterPath disc = circle(cx, cy, r - 6);
        kit::gradientFill(s, disc, NightBlue, TealDeep, 32);
        s.painter().save();
        s.painter().setClipPath(disc);
        QPainterPath globe;
        for (int i = 1; i <= 3; ++i) globe.addEllipse(QPointF(cx, cy), (r - 6) * i / 3.0, r - 6);
        for (int j = -2; j <= 2; ++j) {
            globe.moveTo(cx - r, cy + j * 15.0);
            globe.lineTo(cx + r, cy + j * 15.0);
        }
        s.painter().strokePath(globe, QPen(QColor::fromRgb(mix(TealDeep, Sky, 0.35)), 0.8));
        s.painter().restore();
        s.painter().strokePath(disc, QPen(QColor::fromRgb(GoldDeep), 1.0));
        // The dress form on its stand.
        const QPainterPath form =
            kit::mirrored(cx, {{5, cy - 31}, {16, cy - 24}, {17, cy - 12}, {10, cy + 4}, {16, cy + 18}, {13, cy + 26}});
        s.line({cx, cy + 26}, {cx, cy + 40}, Gold, 2.4);
        s.polyline({{cx - 12, cy + 44}, {cx, cy + 39}, {cx + 12, cy + 44}}, Gold, 2.0);
        s.outline(form, Paper, Ink, 1.2);
        s.fill(roundedRect(cx - 5, cy - 34, 10, 7, 2), Gold);
        QPainterPath tape;
        tape.moveTo(cx - 19, cy - 14);
        tape.cubicTo(cx - 6, cy - 2, cx + 8, cy + 4, cx + 20, cy + 16);
        s.painter().strokePath(tape, QPen(QColor::fromRgb(Coral), 2.6));
        s.fill(star(cx + 30, cy - 26, 8, 2, 4), Lamp);
        s.fill(star(cx - 32, cy + 8, 4.5, 1.2, 4), mix(Lamp, Paper, 0.5));
        // The ribbon.
        const double ry = cy + 40;
        s.fill(polygon({{18, ry + 4}, {44, ry + 2}, {44, ry + 22}, {18, ry + 24}, {28, ry + 13}}), CoralDeep);
        s.fill(polygon({{194, ry + 4}, {168, ry + 2}, {168, ry + 22}, {194, ry + 24}, {184, ry + 13}}), CoralDeep);
        QPainterPath rib;
        rib.moveTo(36, ry);
        rib.quadTo(cx, ry - 10, 176, ry);
        rib.lineTo(176, ry + 18);
        rib.quadTo(cx, ry + 8, 36, ry + 18);
        rib.closeSubpath();
        s.outline(rib, Coral, CoralDeep, 1.0);
        for (int i = 0; i < 9; ++i) {
            const double x = 52 + i * 13.5;
            const double t = (x - 36) / 140.0;
            const double y = ry + 9 - 20 * t * (1 - t) + 2 * t * (1 - t);
            s.fill(circle(x, y, 1.4), Lamp);
        }
    });
}

// The player selection's right-hand pillar: a banner with a dress on a
// hanger, ending in a swallow-tail.

QImage drawSelectionPillar() {
    return keyed(135, 402, KeyMagenta, [](Sketch& s) {
        QPainterPath banner;
        banner.moveTo(20, 16);
        banner.quadTo(20, 4, 32, 4);
        banner.lineTo(103, 4);
        banner.quadTo(115, 4, 115, 16);
        banner.lineTo(115, 396);
        banner.lineTo(67.5, 360);
        banner.lineTo(20, 396);
        banner.closeSubpath();
        s.fill(banner.translated(3, 3), mix(Night, NightBlue, 0.4));
        shade(s, banner, mix(Navy, Sky, 0.15), mix(TealDeep, Night, 0.4), false, 48);
        s.painter().strokePath(banner, QPen(QColor::fromRgb(Ink), 1.2));
        QPainterPath inner;
        inner.moveTo(26, 18);
        inner.quadTo(26, 10, 34, 10);
        inner.lineTo(101, 10);
        inner.quadTo(109, 10, 109, 18);
        inner.lineTo(109, 382);
        inner.lineTo(67.5, 350);
        inner.lineTo(26, 382);
        inner.closeSubpath();
        s.painter().strokePath(inner, QPen(QColor::fromRgb(Gold), 1.0));
        // The dress, with stars above and below.
        dress(s, 67.5, 40, 120, Coral);
        for (auto [x, y, r] : {std::tuple{40.0, 30.0, 5.0}, {96.0, 52.0, 4.0}, {44.0, 190.0, 4.0}, {92.0, 176.0, 6.0}})
            s.fill(star(x, y, r, r * 0.25, 4), Lamp);
        // A column of small studs down to the tail.
        for (double y = 222; y < 340; y += 22) stud(s, 67.5, y, 4.0);
        s.fill(polygon({{46, 208}, {89, 208}, {89, 210}, {46, 210}}), GoldDeep);
    });
}

// The confirm step's panel under the player selection: dark, with a plate
// behind the step title and a rail of small garments.

QImage drawConfirmPanel() {
    QImage base = kit::linear(441, 203, {0, 0}, {0, 203}, {{0.0, mix(NightBlue, Navy, 0.3)}, {1.0, Night}});
    kit::glow(base, {120, 60}, 260, 90, Teal, 0.18);
    kit::shadow(base, roundedRect(6, 36, 262, 34, 8), {2, 3}, 4, qRgb(4, 6, 12), 0.6);
    kit::grain(base, 2, 0x69676c32ull);
    return kit::over(base, [](Sketch& s) {
        s.fillRect(0, 0, 441, 2.6, GoldDeep);
        s.fillRect(0, 2.6, 441, 1, mix(Gold, NightBlue, 0.5));
        s.outline(roundedRect(6, 36, 262, 34, 8), mix(Navy, Night, 0.35), GoldDeep, 1.0);
        // A clothes rail along the bottom with garments in the game's colours.
        s.line({18, 128}, {423, 128}, Silver, 2.4);
        s.line({18, 128}, {18, 196}, SilverDeep, 2.4);
        s.line({423, 128}, {423, 196}, SilverDeep, 2.4);
        static constexpr std::array<QRgb, 7> G = {Coral, Teal, Gold, Rose, Sky, Leaf, Bronze};
        for (int i = 0; i < 7; ++i) {
            const double cx = 56 + i * 55.0;
            const QRgb c = mix(G[static_cast<std::size_t>(i)], Night, 0.25);
            hanger(s, cx, 120, 12, Silver, 1.4);
            if (i % 2 == 0) {
                s.outline(polygon({{cx - 12, 133}, {cx + 12, 133}, {cx + 22, 190}, {cx - 22, 190}}), c, Ink, 1.0);
            } else {
                s.outline(polygon({{cx - 16, 133},
                                   {cx + 16, 133},
                                   {cx + 24, 150},
                                   {cx + 16, 154},
                                   {cx + 14, 184},
                                   {cx - 14, 184},
                                   {cx - 16, 154},
                                   {cx - 24, 150}}),
                          c, Ink, 1.0);
                s.line({cx, 134}, {cx, 184}, mix(c, Ink, 0.4), 0.8);
            }
        }
    });
}

// The frame round the chosen character's card (80, 48) and strength panel
// (165, 48) with a plate for the Confirm button (111, 143).

QImage drawChosenFrame() {
    return keyed(359, 203, KeyMagenta, [](Sketch& s) {
        const QPainterPath body = roundedRect(4, 4, 351, 195, 12);
        s.fill(body.translated(3, 3), mix(Night, NightBlue, 0.3));
        shade(s, body, mix(Navy, Sky, 0.12), mix(NightBlue, Night, 0.5), false, 40);
        s.painter().strokePath(body, QPen(QColor::fromRgb(Ink), 1.4));
        s.painter().strokePath(roundedRect(8, 8, 343, 187, 9), QPen(QColor::fromRgb(Gold), 1.0));
        // The display recess for the card and the strength panel.
        const QPainterPath recess = roundedRect(70, 38, 206, 124 - 22, 6);
        s.outline(recess, mix(Night, Ink, 0.4), mix(Sky, Navy, 0.5), 1.0);
        s.outline(rect(78, 46, 78, 108), mix(Night, Ink, 0.2), GoldDeep, 1.0);   // card slot
        s.outline(rect(163, 46, 104, 70), mix(Night, Ink, 0.2), GoldDeep, 1.0);  // panel slot
        // The button plate.
        s.outline(roundedRect(106, 139, 147, 28, 6), mix(Night, NightBlue, 0.5), GoldDeep, 1.0);
        // An emblem at the right: a star on a disc.
        s.outline(circle(315, 86, 26), mix(TealDeep, Night, 0.2), Gold, 1.2);
        s.fill(star(315, 86, 18, 7.5, 5), Gold);
        s.fill(star(315, 86, 9, 3.8, 5, -54), Lamp);
        for (double x : {24.0, 44.0}) stud(s, x, 100, 4.0);
        stud(s, 315, 140, 4.0);
    });
}

// The escort screen's frames (a developer screen).

QImage drawEscortArch() {
    return keyed(210, 12, KeyMagenta, [](Sketch& s) {
        QPainterPath arch;
        arch.moveTo(4, 11.5);
        arch.quadTo(105, -6, 206, 11.5);
        arch.lineTo(200, 11.5);
        arch.quadTo(105, 0, 10, 11.5);
        arch.closeSubpath();
        s.outline(arch, Navy, Ink, 0.6);
        s.fill(circle(105, 4.6, 2.4), Gold);
    });
}

QImage drawEscortBox() {
    return keyed(210, 200, KeyMagenta, [](Sketch& s) {
        ringFrame(s, QRectF(2, 2, 206, 194), QRectF(12, 12, 186, 174), 10);
        s.outline(rect(18, 18, 78, 108), mix(Night, Ink, 0.2), GoldDeep, 1.0);
        for (double y : {40.0, 100.0, 160.0}) stud(s, 7, y, 3.0);
    });
}

QImage drawEscortBar(bool vertical) {
    const int w = vertical ? 15 : 192, h = vertical ? 545 : 15;
    return keyed(w, h, KeyWhite, [=](Sketch& s) {
        bar(s, 1, 1, w - 2.0, h - 2.0, 5, vertical);
        const int n = vertical ? 6 : 3;
        for (int i = 0; i < n; ++i) {
            const double t = (i + 0.5) / n;
            stud(s, vertical ? w / 2.0 : w * t, vertical ? h * t : h / 2.0, 3.2);
        }
    });
}

// The combat's turn plate, left of the unit-info frame.

QImage drawTurnPlate() {
    return keyed(83, 74, KeyWhite, [](Sketch& s) {
        const QPainterPath plate = roundedRect(2, 10, 79, 62, 8);
        s.fill(plate.translated(2, 2), qRgb(40, 38, 36));
        shade(s, plate, mix(NightBlue, Navy, 0.4), Night, false, 24);
        s.painter().strokePath(plate, QPen(QColor::fromRgb(Ink), 1.2));
        s.painter().strokePath(roundedRect(5, 13, 73, 56, 6), QPen(QColor::fromRgb(Gold), 0.9));
        // A cap with two crossed pins on top.
        s.outline(roundedRect(24, 2, 35, 12, 5), mix(Navy, Sky, 0.2), Ink, 1.0);
        s.line({34, 4}, {49, 12}, Silver, 1.6);
        s.line({49, 4}, {34, 12}, Silver, 1.6);
        s.fill(circle(34, 4, 1.6), Coral);
        s.fill(circle(49, 4, 1.6), Teal);
    });
}

QImage drawStationFrame(int w, int h) {
    return keyed(w, h, KeyWhite, [=](Sketch& s) {
        ringFrame(s, QRectF(1, 1, w - 2.0, h - 2.0), QRectF(9, 9, w - 18.0, h - 18.0), 8);
        for (auto [x, y] : {std::pair{5.0, 5.0}, {w - 5.0, 5.0}, {5.0, h - 5.0}, {w - 5.0, h - 5.0}})
            stud(s, x, y, 3.0);
    });
}

// ---------------------------------------------------------------------------
// Money: a banknote (green for income, red for the starting capital), the
// pale profit band of a shop's card, and the cash icon of the mission panel.

QImage drawBanknote(bool green) {
    const QRgb body = green ? Money : Coral;
    const QRgb deep = green ? MoneyDeep : CoralDeep;
    const QRgb pale = green ? MoneyPale : mix(Rose, Paper, 0.5);
    Sketch s(38, 14, deep);
    s.fill(roundedRect(0.5, 0.5, 37, 13, 2), deep);
    s.fill(roundedRect(1.5, 1.5, 35, 11, 1.5), body);
    s.painter().strokePath(roundedRect(3, 3, 32, 8, 1), QPen(QColor::fromRgb(pale), 0.6));
    s.outline(ellipse(19, 7, 5.2, 3.6), pale, deep, 0.6);
    s.fill(ellipse(19, 7, 2.0, 2.4), deep);
    for (double x : {7.0, 31.0}) s.outline(circle(x, 7, 1.8), Gold, GoldDeep, 0.4);
    return s.result();
}

QImage drawProfitBand() {
    QImage base = kit::linear(66, 25, {0, 0}, {0, 25}, {{0.0, mix(MoneyPale, Paper, 0.35)}, {1.0, MoneyPale}});
    return kit::over(base, [](Sketch& s) {
        // Faint wavy guilloche lines.
        for (int k = 0; k < 4; ++k) {
            QPainterPath wave;
            for (int i = 0; i <= 66; ++i) {
                const double y = 4 + k * 6 + 1.4 * std::sin(i * 0.35 + k);
                if (i == 0)
                    wave.moveTo(i, y);
                else
                    wave.lineTo(i, y);
            }
            s.painter().strokePath(wave, QPen(QColor::fromRgb(mix(MoneyPale, Money, 0.18)), 0.6));
        }
        s.fillRect(0, 23.6, 66, 1.4, mix(MoneyPale, Money, 0.45));
        s.fillRect(0, 0, 66, 0.8, mix(MoneyPale, OffWhite, 0.5));
    });
}

QImage drawCashIcon() {
    QImage base =
        kit::linear(40, 20, {0, 0}, {0, 20}, {{0.0, mix(Night, LeafDeep, 0.45)}, {1.0, mix(Night, LeafDeep, 0.3)}});
    return kit::over(base, [](Sketch& s) {
        for (int i = 0; i < 3; ++i) {
            const double y = 3.0 + i * 2.2;
            s.outline(roundedRect(2 + i * 1.5, y, 24, 11, 1.5), i == 2 ? Money : mix(Money, MoneyDeep, 0.5), MoneyDeep,
                      0.6);
        }
        s.outline(ellipse(17, 12.6, 4, 3), MoneyPale, MoneyDeep, 0.5);
        for (int i = 0; i < 3; ++i) {
            const double y = 16.5 - i * 3.0;
            s.outline(ellipse(33, y, 5.2, 2.0), GoldDeep, BronzeDeep, 0.5);
            s.outline(ellipse(33, y - 1.0, 5.2, 2.0), Gold, GoldDeep, 0.5);
        }
    });
}

// ---------------------------------------------------------------------------
// The clock widget: a dark plate (its black box and yellow texts are drawn
// over it). With a time limit the numbers stand high, so the ornament is a
// coral band at the top; without one the words stand at the top and the
// ornament is a teal band at the bottom.

QImage drawClockWidget(bool timeLimit) {
    QImage base = kit::linear(84, 43, {0, 0}, {0, 43}, {{0.0, mix(NightBlue, Navy, 0.4)}, {1.0, Night}});
    return kit::over(base, [=](Sketch& s) {
        s.painter().strokePath(roundedRect(0.6, 0.6, 82.8, 41.8, 4), QPen(QColor::fromRgb(Steel), 1.2));
        s.painter().strokePath(roundedRect(2, 2, 80, 39, 3), QPen(QColor::fromRgb(Ink), 0.8));
        if (timeLimit) {
            s.fill(roundedRect(3, 3, 78, 8, 2), CoralDeep);
            s.fill(rect(3, 9.6, 78, 1), Coral);
            // An hourglass in the middle of the band.
            s.fill(polygon({{38.5, 4}, {45.5, 4}, {42, 7}, {45.5, 10}, {38.5, 10}, {42, 7}}), Lamp);
            for (double x : {7.0, 77.0}) s.outline(circle(x, 7, 1.6), Silver, Ink, 0.4);
        } else {
            s.fill(roundedRect(3, 37, 78, 4, 1.5), TealDeep);
            s.fill(rect(3, 37, 78, 0.8), Teal);
            for (double x : {5.0, 79.0}) s.outline(circle(x, 7, 1.4), Silver, Ink, 0.4);
        }
        // The gap between the day and hour columns: a divider stud.
        s.fill(rect(41.4, timeLimit ? 12 : 4, 1.2, 13), mix(Steel, NightBlue, 0.5));
    });
}

// The market grid's background: light rows of 20 pixels under a header row,
// with a faint hanger in the middle.

QImage drawMarketGrid() {
    QImage base = kit::linear(446, 233, {0, 0}, {0, 233}, {{0.0, Cream}, {1.0, mix(Cream, PaperShade, 0.3)}});
    return kit::over(base, [](Sketch& s) {
        s.fillRect(0, 0, 446, 20, mix(Mist, Steel, 0.25));
        s.fillRect(0, 19, 446, 1, mix(Steel, Navy, 0.3));
        for (int row = 1; row * 20 < 233; ++row)
            if (row % 2 == 0) s.fillRect(0, row * 20, 446, 20, mix(Cream, Mist, 0.45));
        hanger(s, 300, 96, 34, mix(Cream, InkSoft, 0.12), 2.4);
        s.painter().strokePath(rect(0.5, 0.5, 445, 232), QPen(QColor::fromRgb(mix(Steel, Navy, 0.3)), 1.0));
    });
}

// The combat's deploy frame: a ring round the deploy strip (17, 26)-(437,
// 126) and a gold rule along the top of the dark band; all else shows the
// band and the field.

QImage drawDeployFrame() {
    return keyed(800, 152, KeyWhite, [](Sketch& s) {
        // The rule along the band's top edge, beside the frame.
        for (auto [x, w] : {std::pair{0.0, 9.0}, {445.0, 355.0}}) {
            s.fillRect(x, 36.2, w, 1.6, GoldDeep);
            s.fillRect(x, 37.8, w, 0.8, mix(Gold, Charcoal, 0.4));
        }
        ringFrame(s, QRectF(9, 18, 436, 116), QRectF(16, 25, 422, 102), 8);
        // A tab over the frame's top edge.
        s.outline(roundedRect(180, 12, 94, 10, 4), mix(Navy, Sky, 0.2), Ink, 1.0);
        for (double x : {196.0, 227.0, 258.0}) stud(s, x, 17, 2.8);
    });
}

// The player selection's frames: a ring round the character strip
// (67, 25)-(667, 135) with a tab for the << >> buttons, and a dark panel
// with a ring behind the name and company fields.

QImage drawSelectionFrame() {
    return keyed(800, 342, KeyWhite, [](Sketch& s) {
        ringFrame(s, QRectF(56, 14, 622, 132), QRectF(66, 24, 602, 112), 10);
        for (double x : {100.0, 240.0, 500.0, 640.0}) stud(s, x, 19, 3.0);
        // The tab under the strip that holds the slide buttons.
        const QPainterPath tab = roundedRect(278, 134, 180, 30, 8);
        shade(s, tab, mix(Navy, Sky, 0.2), mix(NightBlue, Night, 0.35), false, 12);
        s.painter().strokePath(tab, QPen(QColor::fromRgb(Ink), 1.0));
        s.painter().strokePath(roundedRect(281, 137, 174, 24, 6), QPen(QColor::fromRgb(Gold), 0.8));
        // The name panel.
        const QPainterPath panel = roundedRect(32, 204, 392, 134, 10);
        kit::gradientFill(s, panel, mix(NightBlue, Night, 0.3), mix(Night, NightBlue, 0.1), 24);
        s.painter().strokePath(panel, QPen(QColor::fromRgb(Ink), 1.4));
        s.painter().strokePath(roundedRect(35, 207, 386, 128, 8), QPen(QColor::fromRgb(Gold), 1.0));
        s.line({45, 266}, {410, 266}, mix(Gold, NightBlue, 0.6), 0.8);
        // A small hanger emblem at the panel's right end.
        hanger(s, 400, 222, 10, Gold, 1.4);
    });
}

// ---------------------------------------------------------------------------

void registerLabelArt(AssetRegistry& r) {
    r.addBmp("SLI/SCR/TRAM.bmp", [] { return drawClockWidget(true); });
    r.addBmp("SLI/SCR/TRAMasap.bmp", [] { return drawClockWidget(false); });
    r.addBmp("SLI/SCR/ft_buyWindow.bmp", drawMarketGrid);
    r.addBmp("SLI/SCR/ramComDep.BMP", drawDeployFrame);
    r.addBmp("SLI/SCR/ramIGR2.bmp", drawSelectionFrame);
    r.addBmp("SLI/SCR/LABEL/lamV2L.BMP", drawSidePanelFrame);
    r.addBmp("SLI/SCR/LABEL/RAMme.BMP", drawStatusFrame);
    r.addBmp("SLI/SCR/LABEL/labESC.BMP", drawJetStripBand);
    r.addBmp("SLI/SCR/LABEL/LOGO.BMP", drawLogo);
    r.addBmp("SLI/SCR/LABEL/igrLAM1.BMP", drawSelectionPillar);
    r.addBmp("SLI/SCR/LABEL/igrLAM2.BMP", drawConfirmPanel);
    r.addBmp("SLI/SCR/LABEL/RAMigr.BMP", drawChosenFrame);
    r.addBmp("SLI/SCR/LABEL/LUK.BMP", drawEscortArch);
    r.addBmp("SLI/SCR/LABEL/PRbox.BMP", drawEscortBox);
    r.addBmp("SLI/SCR/LABEL/PRlamD.BMP", [] { return drawEscortBar(true); });
    r.addBmp("SLI/SCR/LABEL/PRlamL.BMP", [] { return drawEscortBar(true); });
    r.addBmp("SLI/SCR/LABEL/lamH1.BMP", [] { return drawEscortBar(false); });
    r.addBmp("SLI/SCR/LOV/GREENdolarM.BMP", [] { return drawBanknote(true); });
    r.addBmp("SLI/SCR/LOV/REDdolarM.BMP", [] { return drawBanknote(false); });
    r.addBmp("SLI/SCR/LOV/DOL68.BMP", drawProfitBand);
    r.addBmp("SLI/SCR/LOV/greenDolar.BMP", drawCashIcon);
    r.addBmp("SLI/SCR/BAZ/BZlabH.BMP", drawTurnPlate);
    r.addBmp("SLI/SCR/BAZ/BZrmLEFT.BMP", [] { return drawStationFrame(318, 415); });
    r.addBmp("SLI/SCR/BAZ/BZrmRGT.BMP", [] { return drawStationFrame(198, 415); });
    r.addBmp("SLI/SCR/BAZ/bzTRAN.BMP", [] { return drawStationFrame(120, 265); });
}

}  // namespace artgen
