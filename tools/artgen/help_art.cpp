/*
 * Draws the quick-help pages and encodes them as GIF files. A page joins two parts: a text, whose
 * notes carry target points in 800 x 600 screen pixels, and a miniature drawn in the same pixels.
 * drawPage halves the miniature, places the notes beside it and leads an arrow from each into it,
 * so the coordinates in the texts and in the drawings belong together. The reduced picture then
 * goes through encodeGif, which maps each pixel to one fixed palette. That palette is built from
 * the same colour pairs the drawings mix, which ties the colours drawn here to the ones the file
 * can hold.
 */
#include "tools/artgen/help_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>

#include <gif_lib.h>

#include "tools/artgen/draw.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/registry.h"

namespace artgen {

using namespace palette;

namespace {

// ---------------------------------------------------------------------------
// Text. Liberation Sans drawn without anti-aliasing on the 4x sketch, then
// reduced with the shapes: smooth, and the same bytes on every machine.

QFont helpFont(int px, bool bold) {
    // px counts units of the painter's current coordinates, so 13 inside a miniature ends up 6.5
    // page pixels high. Outline glyphs without hinting keep their proportions under that scaling,
    // while hinting would snap the strokes to a pixel grid.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(px);
    f.setBold(bold);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::ForceOutline));
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Measures with the very font that text() draws with, so centring and wrapping agree with what
// appears. The width is in the unscaled coordinates of the caller and stays right inside a
// miniature as well.
double textWidth(const QString& t, int px, bool bold) { return QFontMetricsF(helpFont(px, bold)).horizontalAdvance(t); }

// Writes t with its top-left at (x, y).
void text(Sketch& s, double x, double y, const QString& t, int px, bool bold, QRgb colour) {
    // Borrows the sketch's painter and hands it back without a pen. A text pen left set would be
    // picked up by whatever is drawn next through the same painter and relies on its current pen.
    QPainter& p = s.painter();
    const QFont f = helpFont(px, bold);
    p.setFont(f);
    p.setPen(QColor::fromRgb(colour));
    // drawText takes the baseline, not the top, hence the ascent is added to y.
    p.drawText(QPointF(x, y + QFontMetricsF(f).ascent()), t);
    p.setPen(Qt::NoPen);
}

// Centres across only: cx is the middle of the text, but y is still its top, as in text().
void centredText(Sketch& s, double cx, double y, const QString& t, int px, bool bold, QRgb colour) {
    text(s, cx - textWidth(t, px, bold) / 2, y, t, px, bold, colour);
}

// Text with the game's shadow: black-ish one pixel right and down first.
void shadowText(Sketch& s, double x, double y, const QString& t, int px, bool bold, QRgb colour) {
    text(s, x + 1, y + 1, t, px, bold, Ink);
    text(s, x, y, t, px, bold, colour);
}

// Wraps t into lines no wider than width; returns the top of the next line.
double paragraph(Sketch& s, double x, double y, double width, const QString& t, int px, bool bold, QRgb colour,
                 double leading = 1.32) {
    // Greedy wrapping: words join the line until the next one would make it too wide. The line
    // step is rounded to whole pixels, so 11-pixel text advances by 15 (11 * 1.32 = 14.52) and
    // 12-pixel text by 16. An empty text draws nothing and returns y unchanged.
    const QStringList words = t.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString line;
    const double step = std::round(px * leading);
    for (const QString& w : words) {
        const QString wider = line.isEmpty() ? w : line + QLatin1Char(' ') + w;
        // An empty line takes any word, even one wider than width. Such a word stands alone and
        // sticks out, and no blank line is put before it.
        if (!line.isEmpty() && textWidth(wider, px, bold) > width) {
            text(s, x, y, line, px, bold, colour);
            y += step;
            line = w;
        } else {
            line = wider;
        }
    }
    // The loop writes a line only when the next word overflows it, so the last line is still
    // waiting here.
    if (!line.isEmpty()) {
        text(s, x, y, line, px, bold, colour);
        y += step;
    }
    return y;
}

// ---------------------------------------------------------------------------
// Shapes shared by the miniature screens.

// The backgrounds of the miniatures fade in RampSteps bands between these
// pairs; the GIF palette holds every band's colour, so they stay exact.
constexpr QRgb SkyPale = qRgb(195, 222, 240);
// Both bands() and gifPalette() count with this. One more step adds a colour to the palette for
// each of the six pairs, and 13 entries are free, so it can grow to 9 at most before the palette
// check throws.
constexpr int RampSteps = 7;
// Each pair is a top and a bottom colour passed to bands() by a miniature. A new background needs
// its pair here, and its two end colours in the fixed list of gifPalette(), or its bands are
// rounded to the nearest palette colour.
constexpr QRgb Gradients[][2] = {{SilverDeep, InkSoft}, {SeaDeep, Sea}, {Silver, PaperShade},
                                 {Sky, SkyPale},        {Navy, PlumDeep}, {TealDeep, Navy}};
// Text edges and a few surfaces blend these pairs; the palette holds three
// steps (a quarter, a half, three quarters) of each.
constexpr QRgb Blends[][2] = {{Gold, Paper}, {SilverDeep, Paper}, {Navy, Ink},
                              {Ink, Paper},      {Navy, Paper},     {InkSoft, Paper}, {CoralDeep, Paper},
                                  {Gold, Navy},      {Paper, Navy},     {OffWhite, CoralDeep}, {Gold, Ink},
                                  {Ink, Silver},     {Gold, PlumDeep},  {Gold, TealDeep}, {Leaf, Paper},
                                  {Coral, Paper},    {Teal, Paper},     {Sky, Paper}};

// A vertical gradient in bands of flat colour (Qt's own gradients blend
// differently on different processors).
void bands(Sketch& s, double x, double y, double w, double h, QRgb top, QRgb bottom, int count = RampSteps) {
    // Both edges of a band are computed from the full height, so neighbours meet without a gap or
    // a growing rounding error. Dividing by count - 1 makes the first band exactly top and the
    // last exactly bottom; a single band is top.
    for (int i = 0; i < count; ++i) {
        const double y0 = y + h * i / count, y1 = y + h * (i + 1) / count;
        s.fillRect(x, y0, w, y1 - y0, mix(top, bottom, count > 1 ? double(i) / (count - 1) : 0));
    }
}

// Draws the line wholly inside the given rectangle by moving its centre in by half the width. For
// 612, 1, 186 x 300 and width 2 the path runs from (613, 2) to (797, 300) and the paint ends at
// the stated edges. The pen goes straight to strokePath, so the painter's own pen stays as it was.
void frame(Sketch& s, double x, double y, double w, double h, QRgb colour, double width = 1.0) {
    QPen pen(QColor::fromRgb(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    s.painter().strokePath(rect(x + width / 2, y + width / 2, w - width, h - width), pen);
}

// A raised button of the game's forms with its caption centred.
void button(Sketch& s, double x, double y, double w, double h, const QString& caption, int px = 13,
            QRgb face = Silver, QRgb ink = Ink) {
    // The three rectangles must come in this order. Each leaves a one-pixel rim of the one before:
    // SilverDeep stays visible on the right and bottom, OffWhite on the left and top, which gives
    // the raised look.
    s.fillRect(x, y, w, h, SilverDeep);
    s.fillRect(x, y, w - 1, h - 1, OffWhite);
    s.fillRect(x + 1, y + 1, w - 2, h - 2, face);
    // An empty caption leaves a bare face, on which commandPanel() draws its glyphs. The caption
    // is not clipped or shrunk, so the caller picks a px that fits w.
    if (!caption.isEmpty()) centredText(s, x + w / 2, y + (h - px * 1.15) / 2, caption, px, true, ink);
}

// A little person: head, hair and shoulders in the given colours.
void figure(Sketch& s, double cx, double cy, double size, QRgb suit, QRgb hair) {
    // Everything scales with size, from 0.53 size above cy to 1.1 size below it, and 0.9 size to
    // either side. The arc starts at the left end and sweeps clockwise over the top, so closing it
    // gives shoulders on a flat base.
    QPainterPath body;
    body.moveTo(cx - size * 0.9, cy + size * 1.1);
    body.arcTo(QRectF(cx - size * 0.9, cy + size * 0.25, size * 1.8, size * 1.7), 180, -180);
    body.closeSubpath();
    s.fill(body, suit);
    // The hair goes before the face, which covers most of it. What remains is a rim, 0.16 size
    // thick at the top, or 3.2 pixels on a unit card's figure of size 20.
    s.fillEllipse(cx, cy - size * 0.05, size * 0.52, size * 0.48, hair);
    s.fillEllipse(cx, cy + size * 0.08, size * 0.42, size * 0.45, Skin);
}

// A city flag of three stripes.
void flag(Sketch& s, double x, double y, double w, double h, QRgb a, QRgb b, QRgb c) {
    s.fillRect(x, y, w, h / 3, a);
    s.fillRect(x, y + h / 3, w, h / 3, b);
    s.fillRect(x, y + 2 * h / 3, w, h - 2 * h / 3, c);
}

// A unit card, 74 x 104: the side's colour band, the portrait, the type
// mark and the strength bar.
void unitCard(Sketch& s, double x, double y, bool enemy, QRgb suit, QRgb hair, double strength) {
    // strength is a fraction from 0 to 1 of the 64-pixel bar at the bottom and is not clamped
    // here, so a larger value would run out of the card.
    const QRgb side = enemy ? Coral : Leaf;
    s.fillRect(x, y, 74, 104, Ink);
    s.fillRect(x + 1, y + 1, 72, 102, Paper);
    s.fillRect(x + 1, y + 1, 72, 14, side);
    s.fillRect(x + 5, y + 20, 64, 56, mix(Sky, Paper, 0.5));
    figure(s, x + 37, y + 40, 20, suit, hair);
    s.fillRect(x + 54, y + 3, 16, 10, Gold);
    s.fillRect(x + 5, y + 82, 64, 14, PaperShade);
    s.fillRect(x + 5, y + 82, 64 * strength, 14, enemy ? CoralDeep : LeafDeep);
}

// A picture tile of the catalogue, size x size.
void tile(Sketch& s, double x, double y, double size, int kind) {
    // kind is a picture number: from 100 up a building, below that a person. It must not be
    // negative, since it indexes the tables by remainder. As 4 divides 8, a suit always comes with
    // the same hair, which makes eight different people; kind 8 looks like kind 0.
    static constexpr QRgb suits[] = {Plum, Teal, Navy, Coral, Bronze, Rose, LeafDeep, GoldDeep};
    static constexpr QRgb hairs[] = {GoldDeep, Ink, BronzeDeep, PlumDeep};
    s.fillRect(x, y, size, size, Ink);
    s.fillRect(x + 1, y + 1, size - 2, size - 2, mix(Sky, Paper, 0.25));
    if (kind >= 100) {  // a building: shop or factory
        // Odd and even building numbers differ in wall and roof, so 100 gets PaperShade walls
        // under a Coral roof and 101 Bronze walls under InkSoft.
        const QRgb wall = kind % 2 ? Bronze : PaperShade;
        s.fillRect(x + size * 0.2, y + size * 0.35, size * 0.6, size * 0.55, wall);
        s.fill(polygon({{x + size * 0.14, y + size * 0.38}, {x + size * 0.5, y + size * 0.14},
                        {x + size * 0.86, y + size * 0.38}}),
               kind % 2 ? InkSoft : Coral);
        s.fillRect(x + size * 0.42, y + size * 0.6, size * 0.16, size * 0.3, Navy);
        return;
    }
    figure(s, x + size / 2, y + size * 0.42, size * 0.3, suits[kind % 8], hairs[kind % 4]);
}

// The round label of a numbered note.
void badge(Sketch& s, double cx, double cy, int n, double r = 8.5) {
    // The OffWhite disc is 1.2 larger and remains as a ring around the label. The digit's size
    // follows the radius: 8.5 * 1.3 rounds to 11 pixels.
    s.fill(circle(cx, cy, r + 1.2), OffWhite);
    s.fill(circle(cx, cy, r), CoralDeep);
    centredText(s, cx, cy - r * 0.72, QString::number(n), int(std::lround(r * 1.3)), true, OffWhite);
}

// The tip lies exactly on to. The shaft ends at the base of the head, 9 before the tip, so its
// blunt end cannot show beside the point. The head's two corners lie 4.2 to either side of the
// base, along the direction turned by a right angle.
void arrow(Sketch& s, QPointF from, QPointF to, QRgb colour, double width = 1.6) {
    const double dx = to.x() - from.x(), dy = to.y() - from.y();
    const double len = std::hypot(dx, dy);
    // Without this a zero length would divide by zero below; an arrow this short has no useful
    // direction anyway.
    if (len < 1) return;
    const double ux = dx / len, uy = dy / len;
    const double head = 9, half = 4.2;
    const QPointF base(to.x() - ux * head, to.y() - uy * head);
    // A light edge keeps the arrow visible over dark and light screens alike.
    s.line(from, base, OffWhite, width + 1.6);
    s.line(from, base, colour, width);
    s.outline(polygon({to, {base.x() - uy * half, base.y() + ux * half}, {base.x() + uy * half, base.y() - ux * half}}),
              colour, OffWhite, 0.8);
}

// ---------------------------------------------------------------------------
// Parts of the world map and the market, in screen pixels (800 x 600).

void sidePanel(Sketch& s, const QString& city) {
    // Paints the right column down to y = 448, including the ground on which commandPanel()
    // stands. It therefore has to be called before commandPanel(), or it would cover the buttons.
    bands(s, 600, 0, 200, 448, SilverDeep, InkSoft);
    s.fillRect(612, 1, 186, 300, Navy);
    frame(s, 612, 1, 186, 300, Gold, 2);
    text(s, 622, 12, city, 19, true, Gold);
    flag(s, 622, 34, 40, 26, Coral, Paper, Teal);
    frame(s, 622, 34, 40, 26, Ink, 1);
    text(s, 672, 36, QStringLiteral("Europe"), 14, false, Paper);
    const QString bars[2] = {QStringLiteral("Brand"), QStringLiteral("Economy")};
    const double level[2] = {0.62, 0.44};
    const QRgb fills[2] = {Leaf, Gold};
    for (int i = 0; i < 2; ++i) {
        const double y = 72 + 26 * i;
        text(s, 622, y, bars[i], 13, true, Paper);
        s.fillRect(690, y + 2, 98, 11, InkSoft);
        // The level is the filled share of the 98-pixel bar: 0.62 fills about 61 pixels.
        s.fillRect(690, y + 2, 98 * level[i], 11, fills[i]);
    }
    // Three object slots and, below them, six employee slots, the same limits the market page's
    // text names. Two and four are filled, so the empty ones can be seen too.
    for (int k = 0; k < 3; ++k) {
        const double x = 622 + 58 * k;
        s.fillRect(x, 130, 52, 52, Ink);
        if (k < 2)
            tile(s, x + 1, 131, 50, 100 + k);
        else
            s.fillRect(x + 1, 131, 50, 50, InkSoft);
    }
    text(s, 622, 190, QStringLiteral("Employees in city"), 13, false, Paper);
    for (int k = 0; k < 6; ++k) {
        const double x = 622 + 28 * k;
        if (k < 4)
            tile(s, x, 208, 25, k + 2);
        else
            s.fillRect(x, 208, 25, 25, InkSoft);
    }
}

// Covers the lower part of the column that sidePanel() paints, from y = 307 to 448, where
// statusPanel() begins.
void commandPanel(Sketch& s, bool market) {
    s.fillRect(612, 307, 185, 141, Silver);
    // Glyph buttons: market (or back to the map), objects, briefing,
    // statistics, game menu.
    for (int k = 0; k < 5; ++k) {
        const double x = 614, y = 309 + 28 * k;
        button(s, x, y, 40, 26, QString());
        const double cx = x + 20, cy = y + 13;
        switch (k) {
            case 0:
                // The first button leads to the other screen, so its glyph shows the destination:
                // a little map while the market is open, a house while the map is.
                if (market) {
                    s.fillRect(cx - 11, cy - 7, 22, 14, Sea);
                    s.fillEllipse(cx - 3, cy, 6, 4, Leaf);
                } else {
                    s.fillRect(cx - 10, cy - 3, 20, 10, Coral);
                    s.fill(polygon({{cx - 12, cy - 3}, {cx, cy - 10}, {cx + 12, cy - 3}}), CoralDeep);
                }
                break;
            case 1:
                s.fillRect(cx - 9, cy - 4, 7, 10, Bronze);
                s.fillRect(cx + 1, cy - 7, 8, 13, Teal);
                break;
            case 2:
                s.fillRect(cx - 7, cy - 9, 14, 18, Paper);
                for (int l = 0; l < 4; ++l) s.fillRect(cx - 5, cy - 6 + 4 * l, 10, 1.5, InkSoft);
                break;
            case 3:
                // The heights are 5, 10 and 15, and the top is lifted by the same amount, so the
                // three bars stand on one line at cy + 6.
                for (int b = 0; b < 3; ++b) s.fillRect(cx - 9 + 7 * b, cy + 6 - 5 * (b + 1), 5, 5 * (b + 1), Navy);
                break;
            default:
                for (int l = 0; l < 3; ++l) s.fillRect(cx - 8, cy - 6 + 5 * l, 16, 2.5, Ink);
                break;
        }
    }
    button(s, 704, 309, 89, 26, QStringLiteral("Fashion Show"), 12);
    button(s, 704, 337, 89, 26, QStringLiteral("Campaign"), 12);
    button(s, 704, 365, 89, 26, QStringLiteral("Oscar"), 12);
    button(s, 705, 420, 89, 26, QStringLiteral("End Day"), 13, Gold);
}

// Fills the bottom right corner from (600, 448). The map, market and station miniatures share it,
// so a change here shows on three pages.
void statusPanel(Sketch& s) {
    s.fillRect(600, 448, 200, 152, SilverDeep);
    s.fillRect(613, 468, 187, 132, Silver);
    s.fillRect(746, 469, 50, 50, Ink);
    s.fillRect(747, 470, 48, 48, mix(Sky, Paper, 0.5));
    figure(s, 771, 488, 15, Teal, BronzeDeep);
    text(s, 618, 472, QStringLiteral("Player"), 14, true, Navy);
    text(s, 618, 488, QStringLiteral("My Company"), 13, false, Ink);
    text(s, 618, 504, QStringLiteral("1,250,000$"), 15, true, LeafDeep);
    s.fillRect(728, 469, 15, 31, Gold);
    s.fillRect(659, 521, 84, 43, Ink);
    s.fillRect(667, 539, 68, 18, InkSoft);
    text(s, 668, 525, QStringLiteral("Day 3"), 13, true, Gold);
    text(s, 670, 541, QStringLiteral("14:00"), 14, true, Gold);
    // The bars are 16, 24, 32 and 40 high and share the base line y = 572, because the top moves
    // up by each bar's own height.
    for (int k = 0; k < 4; ++k) s.fillRect(750 + 11 * k, 572 - 8 * (k + 2), 8, 8 * (k + 2), k % 2 ? Teal : Coral);
    s.fillRect(613, 568, 130, 26, Navy);
    text(s, 618, 574, QStringLiteral("Profit 12,400$"), 13, true, Gold);
}

void jetStrip(Sketch& s) {
    s.fillRect(0, 550, 600, 50, Navy);
    s.fillRect(0, 550, 600, 2, Gold);
    for (int k = 0; k < 8; ++k) {
        const double x = 8 + 31 * k;
        s.fillRect(x, 561, 27, 27, InkSoft);
        // Five of the eight seats are taken, which is what the caption's 3 free of 8 states.
        // Change the two together.
        if (k < 5) tile(s, x, 561, 27, k);
    }
    text(s, 384, 576, QStringLiteral("Free/Total Seats 3/8"), 13, false, Paper);
    text(s, 470, 560, QStringLiteral("Speed 540"), 13, false, Paper);
    // The jet.
    s.fill(polygon({{548, 568}, {592, 568}, {596, 572}, {592, 576}, {548, 576}}), Paper);
    s.fill(polygon({{566, 568}, {574, 556}, {580, 556}, {576, 568}}), SilverDeep);
    s.fill(polygon({{566, 576}, {574, 590}, {580, 590}, {576, 576}}), SilverDeep);
    s.fill(polygon({{548, 568}, {552, 560}, {556, 560}, {556, 568}}), Coral);
}

// ---------------------------------------------------------------------------
// The miniature screens.

void miniWorldMap(Sketch& s) {
    // The sea reaches two pixels below the strip's top edge at 550, so no gap can open between
    // them. jetStrip() is drawn later and covers the overlap.
    bands(s, 0, 0, 600, 552, SeaDeep, Sea);
    // Continents as a few regions each: every region outlined, coloured by
    // the company's brand there.
    struct Region {
        // The list is only a view of its points. The arrays behind it live as long as regions,
        // because regions is brace-initialised in place; a Region copied out of this function
        // would refer to points that are gone.
        std::initializer_list<QPointF> points;
        QRgb colour;
    };
    // The regions and the legend below use these same four values, so the legend cannot drift from
    // the map. The three mixes are quarter or half steps of pairs in Blends and so are exact
    // palette colours.
    const QRgb weak = mix(Coral, Paper, 0.5), fair = mix(Gold, Paper, 0.25), strong = mix(Leaf, Paper, 0.25),
               none = PaperShade;
    const Region regions[] = {
        // The Americas.
        {{{40, 110}, {120, 70}, {200, 80}, {210, 150}, {150, 190}, {90, 200}, {50, 170}}, fair},
        {{{90, 200}, {150, 190}, {170, 240}, {140, 280}, {110, 270}}, strong},
        {{{130, 300}, {180, 300}, {210, 350}, {190, 430}, {160, 480}, {140, 420}, {120, 350}}, weak},
        // Europe and Russia.
        {{{250, 100}, {300, 90}, {320, 130}, {300, 170}, {260, 175}, {240, 140}}, strong},
        {{{300, 90}, {420, 60}, {560, 70}, {570, 140}, {440, 150}, {320, 130}}, none},
        // The Middle East, Africa, Asia.
        {{{300, 170}, {320, 130}, {380, 150}, {400, 210}, {350, 230}}, fair},
        {{{250, 200}, {330, 210}, {350, 260}, {330, 360}, {290, 400}, {260, 330}, {240, 250}}, weak},
        {{{380, 150}, {440, 150}, {570, 140}, {580, 230}, {520, 300}, {450, 280}, {400, 210}}, strong},
    };
    for (const Region& r : regions) s.outline(polygon(r.points), r.colour, Ink, 1.4);
    // City flag boxes and the jet's crosshair.
    const QPointF cities[] = {{280, 135}, {120, 150}, {150, 240}, {170, 380}, {350, 190},
                              {300, 300}, {480, 220}, {520, 100}};
    for (QPointF c : cities) {
        // The Ink box is shifted two pixels right and down and shows as a shadow. The Gold box is
        // one pixel larger than the flag on every side and forms its border.
        s.fillRect(c.x() - 9, c.y() - 4, 22, 15, Ink);
        s.fillRect(c.x() - 11, c.y() - 6, 22, 15, Gold);
        flag(s, c.x() - 10, c.y() - 5, 20, 13, Teal, Paper, Coral);
    }
    // The jet stands at the first city, (280, 135), the same point the map page's note about the
    // jet aims at. Reordering the cities moves the crosshair away from that arrow.
    const QPointF jet = cities[0];
    QPen cross(QColor::fromRgb(Gold), 2.2);
    s.painter().strokePath(circle(jet.x(), jet.y(), 20), cross);
    // Four ticks from 10 to 26 pixels off the centre, so each crosses the circle of radius 20 and
    // the city's flag stays mostly uncovered.
    for (auto [dx, dy] : {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}})
        s.line({jet.x() + dx * 10, jet.y() + dy * 10}, {jet.x() + dx * 26, jet.y() + dy * 26}, Gold, 2.2);
    // Continent names the player clicks to zoom in.
    shadowText(s, 242, 90, QStringLiteral("Europe"), 15, true, Gold);
    shadowText(s, 60, 90, QStringLiteral("N.America"), 15, true, Gold);
    shadowText(s, 460, 250, QStringLiteral("Asia"), 15, true, Gold);
    // The legend.
    s.fillRect(8, 452, 150, 92, Paper);
    frame(s, 8, 452, 150, 92, Ink, 1);
    const QString words[4] = {QStringLiteral("Strong"), QStringLiteral("Good"), QStringLiteral("Weak"),
                              QStringLiteral("None")};
    const QRgb legend[4] = {strong, fair, weak, none};
    for (int k = 0; k < 4; ++k) {
        s.fillRect(16, 460 + 20 * k, 18, 14, legend[k]);
        frame(s, 16, 460 + 20 * k, 18, 14, Ink, 1);
        text(s, 42, 460 + 20 * k, words[k], 14, false, Ink);
    }
    // The view switch.
    button(s, 5, 4, 65, 18, QStringLiteral("World"), 13);
    button(s, 70, 4, 65, 18, QStringLiteral("Brand"), 13);
    button(s, 135, 4, 65, 18, QStringLiteral("Economy"), 13);
    sidePanel(s, QStringLiteral("Paris"));
    commandPanel(s, false);
    statusPanel(s);
    jetStrip(s);
}

void miniMarket(Sketch& s) {
    bands(s, 0, 0, 600, 550, Silver, PaperShade);
    const QString categories[4] = {QStringLiteral("Objects"), QStringLiteral("People"), QStringLiteral("Jets"),
                                   QStringLiteral("All")};
    const double cx[4] = {11, 79, 149, 221};
    // The first category is the chosen one and gets its own ink; the offers listed below are
    // objects accordingly.
    for (int k = 0; k < 4; ++k) button(s, cx[k], 27, 65, 22, categories[k], 13, Silver, k ? Ink : LeafDeep);
    // The grid: title row, then one row per offer.
    const double x0 = 9, y0 = 53;
    // The columns take 420 of the grid's 446 pixels, and the rest stays blank. They start at x0
    // plus 0, 10, 141, 268, 325 and 390. The offsets of the row texts below are fitted to these by
    // hand, so a changed width means moving them as well.
    const double widths[6] = {10, 131, 127, 57, 65, 30};
    const QString titles[6] = {QString(), QStringLiteral("Type"), QStringLiteral("Name"), QStringLiteral("Strength"),
                               QStringLiteral("Price"), QStringLiteral("Qty")};
    s.fillRect(x0, y0, 446, 233, Paper);
    double x = x0;
    for (int c = 0; c < 6; ++c) {
        s.fillRect(x, y0, widths[c], 20, Silver);
        text(s, x + 3, y0 + 4, titles[c], 13, true, Ink);
        x += widths[c];
    }
    const QString types[8] = {QStringLiteral("Butique"), QStringLiteral("Store"), QStringLiteral("Factory"),
                              QStringLiteral("Agency"), QStringLiteral("Magazine"), QStringLiteral("Butique"),
                              QStringLiteral("Chain Store"), QStringLiteral("TV Station")};
    const QString names[8] = {QStringLiteral("Rue Lumiere"), QStringLiteral("Grand Halle"),
                              QStringLiteral("Atelier Nord"), QStringLiteral("Studio Vela"),
                              QStringLiteral("Mode Mensuel"), QStringLiteral("Petit Coin"),
                              QStringLiteral("Maison Ouest"), QStringLiteral("Canal Style")};
    for (int r = 0; r < 8; ++r) {
        const double y = y0 + 20 * (r + 1);
        // The panel under the grid describes this row and repeats its values: picture 100 + 1 =
        // 101, strength 12 + 7 = 19 and price 40 + 15 = 55 thousand. Picking another row means
        // changing the card's texts too.
        const bool picked = r == 1;
        double cxr = x0;
        const QRgb cells[6] = {Navy, mix(SilverDeep, Paper, 0.5), mix(Leaf, Paper, 0.5), Paper, Paper, Paper};
        for (int c = 0; c < 6; ++c) {
            s.fillRect(cxr, y, widths[c], 20, picked ? mix(Sky, Paper, 0.25) : cells[c]);
            cxr += widths[c];
        }
        text(s, x0 + 13, y + 4, types[r], 13, false, Ink);
        tile(s, x0 + 124, y + 2, 16, 100 + r);
        text(s, x0 + 144, y + 4, names[r], 13, true, Ink);
        text(s, x0 + 272, y + 2, QString::number(12 + 7 * r), 16, true, Navy);
        const QString price = QString::number(40 + 15 * r) + QStringLiteral(",000$");
        // Prices are aligned at their right end, 10 pixels before the quantity column, so their
        // digits line up whatever their length.
        text(s, x0 + 380 - textWidth(price, 12, true), y + 5, price, 12, true, Ink);
        text(s, x0 + 400, y + 4, QString::number(1 + r % 3), 13, true, Ink);
        s.fillRect(x0, y, 446, 0.6, SilverDeep);
    }
    frame(s, x0, y0, 446, 233, Ink, 1.2);
    // The chosen offer: picture, card and description.
    tile(s, 12, 300, 100, 101);
    s.fillRect(121, 300, 295, 100, Paper);
    frame(s, 121, 300, 295, 100, InkSoft, 1);
    text(s, 128, 306, QStringLiteral("Store"), 15, true, Navy);
    // The returned height is not needed, since nothing follows the description in its box.
    paragraph(s, 128, 326, 280, QStringLiteral("Sells what your factories make. More business people in the "
                                               "city raise its daily sales."),
              11, false, Ink);
    s.fillRect(12, 410, 66, 96, Ink);
    s.fillRect(13, 411, 64, 94, Paper);
    s.fillRect(13, 411, 64, 12, Teal);
    text(s, 17, 430, QStringLiteral("Sales 19"), 13, true, Ink);
    text(s, 17, 448, QStringLiteral("55,000$"), 13, true, LeafDeep);
    button(s, 419, 302, 155, 33, QStringLiteral("Hire/Buy and deploy in city"), 12);
    button(s, 419, 336, 155, 23, QStringLiteral("Hire and take to jet"), 12);
    sidePanel(s, QStringLiteral("Paris"));
    commandPanel(s, true);
    statusPanel(s);
    jetStrip(s);
}

void miniCombat(Sketch& s) {
    // The arena takes the full width, so this miniature uses none of the shared panels on the
    // right.
    bands(s, 0, 0, 800, 485, Sky, SkyPale);
    s.fillRect(0, 330, 800, 155, Silver);
    // Chevrons behind the columns.
    for (int half = 1; half <= 2; ++half) {
        // side is the direction in which a half faces: 1 points right, -1 left. It mirrors the
        // chevrons without a second set of numbers.
        const int side = half == 1 ? 1 : -1;
        // The three cell columns of the half, plus one further out that lies partly beyond the
        // screen. drawPage() clips the part that sticks out.
        const double xs[4] = {half == 1 ? 56.0 - 105 : 668.0 + 105, half == 1 ? 56.0 : 668.0,
                              half == 1 ? 167.0 : 557.0, half == 1 ? 278.0 : 446.0};
        for (double x : xs) {
            // For x = 56 on the left, a is 29: the edge runs from (29, 17) over (100, 17) to the
            // tip (166, 193) and back along the bottom at y = 369. On the right, the 66 is
            // subtracted and the tip points left.
            const double a = x - 27 * side;
            QPainterPath p = polygon({{a, 31 - 14}, {a + 71, 17}, {a + 71 + 66 * side, 31 + 162}, {a + 71, 31 + 338},
                                      {a, 31 + 338}, {a + 66 * side, 31 + 162}});
            QPen pen(QColor::fromRgb(mix(half == 1 ? Leaf : Coral, Paper, 0.5)), 2);
            s.painter().strokePath(p, pen);
        }
    }
    // The 18 cells, some with cards.
    const double hx[2][3] = {{278, 167, 56}, {446, 557, 668}};
    const double ry[3] = {31, 156, 281};
    int k = 0;
    for (int half = 0; half < 2; ++half)
        for (int col = 0; col < 3; ++col)
            for (int row = 0; row < 3; ++row) {
                // Column 0 is the front one, next to the middle of the screen. The middle row is
                // moved 26 pixels toward the enemy, following the bend of the chevrons.
                const double x = hx[half][col] + (row == 1 ? (half == 0 ? 26 : -26) : 0), y = ry[row];
                frame(s, x - 1, y - 1, 76, 76, half == 0 ? LeafDeep : CoralDeep, 2);
                // Three units a side. The player has two in the front column and one behind the
                // middle; the rival has two in front and one at the back, in the top row.
                const bool filled = half == 0 ? (col == 0 && row != 2) || (col == 1 && row == 1)
                                              : (col == 0 && row != 0) || (col == 2 && row == 0);
                // k also counts the empty cells, so a card's look depends on its place. The
                // player's third card is at k = 4 and gets Navy, GoldDeep and strength 0.8.
                // Filling another cell leaves the other cards unchanged.
                if (filled) unitCard(s, x, y, half == 1, k % 2 ? Plum : Navy, k % 3 ? GoldDeep : Ink, 0.4 + 0.1 * (k % 5));
                ++k;
            }
    // Target boxes.
    for (int side = 0; side < 2; ++side) {
        const double x = side ? 743 : 5;
        s.fillRect(x, 160, 52, 52, Ink);
        tile(s, x + 1, 161, 50, side ? 101 : 100);
        s.fillRect(x, 214, 52, 10, side ? Coral : Leaf);
        text(s, x + 2, 213, side ? QStringLiteral("Rival") : QStringLiteral("You"), 12, true, Gold);
        s.fillRect(x, 240, 52, 8, InkSoft);
        s.fillRect(x, 240, 52 * (side ? 0.55 : 0.8), 8, side ? CoralDeep : LeafDeep);
    }
    shadowText(s, 7, 1, QStringLiteral("Fashion show: your company"), 15, true, Gold);
    shadowText(s, 473, 1, QStringLiteral("Rival fashion house"), 15, true, Gold);
    // The bottom band: deploy strip, its scroll buttons, clock and unit info.
    s.fillRect(0, 485, 800, 115, qRgb(73, 69, 66));
    s.fillRect(17, 474, 420, 100, InkSoft);
    frame(s, 15, 472, 424, 104, Gold, 2);
    // The cards are 82 apart and the fifth ends at 350 + 74 = 424, inside the strip's right edge
    // at 437. A sixth would not fit.
    for (int c = 0; c < 5; ++c) unitCard(s, 22 + 82 * c, 472, false, c % 2 ? Teal : Rose, c % 2 ? Ink : BronzeDeep, 0.5);
    button(s, 446, 490, 30, 20, QStringLiteral("<<"), 13);
    button(s, 446, 514, 30, 20, QStringLiteral(">>"), 13);
    button(s, 300, 580, 120, 18, QStringLiteral("Finish Deploy"), 13, Gold);
    button(s, 358, 388, 89, 49, QStringLiteral("FIGHT"), 20, Coral, OffWhite);
    s.fillRect(483, 558, 84, 36, Ink);
    text(s, 492, 562, QStringLiteral("Day 5  10:00"), 13, true, Gold);
    shadowText(s, 483, 530, QStringLiteral("Turn 1"), 18, true, Gold);
    s.fillRect(599, 512, 180, 78, Silver);
    tile(s, 606, 518, 50, 3);
    text(s, 662, 520, QStringLiteral("Model"), 14, true, Navy);
    text(s, 662, 538, QStringLiteral("Strength 34"), 13, false, Ink);
    text(s, 662, 554, QStringLiteral("Level 2"), 13, false, Ink);
    button(s, 775, 4, 20, 20, QStringLiteral("?"), 15);
}

void miniStatistics(Sketch& s) {
    bands(s, 0, 0, 800, 600, Navy, PlumDeep);
    shadowText(s, 336, 6, QStringLiteral("STATISTICS"), 21, true, Gold);
    text(s, 5, 5, QStringLiteral("Mission:"), 14, false, Gold);
    text(s, 5, 39, QStringLiteral("Mission Objective:"), 14, false, Gold);
    text(s, 5, 54, QStringLiteral("Brand Europe"), 14, true, Paper);
    text(s, 5, 73, QStringLiteral("Mission Time Left:"), 14, false, Gold);
    const QString left[3] = {QStringLiteral("12 Days for Major Victory"), QStringLiteral("20 Days for Victory"),
                             QStringLiteral("31 Days for Draw")};
    for (int i = 0; i < 3; ++i) text(s, 5, 88 + 13 * i, left[i], 13, false, Paper);
    auto dollar = [&s](double x, double y, QRgb c) {
        s.fill(circle(x + 14, y + 10, 11), c);
        centredText(s, x + 14, y + 2, QStringLiteral("$"), 16, true, OffWhite);
    };
    dollar(490, 24, CoralDeep);
    shadowText(s, 530, 25, QStringLiteral("(ICC) Initial Capital:"), 14, true, Gold);
    text(s, 690, 25, QStringLiteral("900,000$"), 14, true, Coral);
    dollar(490, 94, LeafDeep);
    text(s, 530, 96, QStringLiteral("(1) Cash:"), 14, true, Gold);
    text(s, 690, 96, QStringLiteral("410,000$"), 14, true, Leaf);
    s.fillRect(530, 111, 250, 1, Gold);
    // One headed row of tiles. kind is the picture number of the first tile and counts up from
    // there, so 100 gives buildings and small numbers give people. The 13 company units repeat
    // their faces from the ninth on.
    struct Section {
        double headerY;
        QString header;
        int tiles;
        double size;
        double step;
        int kind;
    };
    const Section sections[] = {
        {130, QStringLiteral("Company Objects"), 8, 25, 30, 100},
        {230, QStringLiteral("Company Units"), 13, 25, 27, 0},
        {340, QStringLiteral("Enemy units neutralized"), 9, 25, 27, 3},
        {480, QStringLiteral("Fashion Oscars / Fashion Shows / Marketing Campaigns:"), 6, 25, 30, 5},
    };
    for (const Section& sec : sections) {
        text(s, 5, sec.headerY, sec.header, 14, true, Gold);
        s.fillRect(3, sec.headerY + 15, 780, 1, Gold);
        for (int n = 0; n < sec.tiles; ++n) tile(s, 5 + sec.step * n, sec.headerY + 20, sec.size, sec.kind + n);
    }
    const QString labels[3] = {QStringLiteral("(2) Objects value:"), QStringLiteral("(3) Units value:"),
                               QStringLiteral("(4) Destroyed units:")};
    // The labels belong to the first three sections by position and sit level with their headers.
    // The numbers (2) to (4) are the terms of the score line at the bottom, so the sections cannot
    // be reordered alone.
    for (int i = 0; i < 3; ++i) {
        text(s, 530, sections[i].headerY, labels[i], 13, true, Gold);
        text(s, 700, sections[i].headerY, QStringLiteral("250,000$"), 13, true, Leaf);
    }
    centredText(s, 400, 570, QStringLiteral("SCORE = ((1) + (2) + (3) + (4) - (ICC)) / (hh * hh)"), 15, true, Gold);
    centredText(s, 400, 586, QStringLiteral("/ hh = Mission completion in hours /"), 12, false, Gold);
}

void miniStation(Sketch& s) {
    bands(s, 0, 0, 800, 600, TealDeep, Navy);
    // Escort: the units travelling with the player.
    s.fillRect(14, 15, 250, 330, mix(Navy, Ink, 0.25));
    frame(s, 14, 15, 250, 330, Gold, 2);
    text(s, 22, 20, QStringLiteral("Escort"), 15, true, Gold);
    for (int k = 0; k < 4; ++k) unitCard(s, 26 + 120 * (k % 2), 42 + 146 * (k / 2), false, k % 2 ? Plum : Teal, Ink, 0.5);
    // Marks the first card as the chosen one. The frame is two pixels larger than the card on each
    // side and three thick, so it overlaps the card's edge and has to be drawn after it.
    frame(s, 24, 40, 78, 108, Coral, 3);
    button(s, 14, 347, 124, 22, QStringLiteral("Up"), 13);
    button(s, 140, 347, 124, 22, QStringLiteral("Down"), 13);
    // Station: the units stationed in the city.
    s.fillRect(300, 15, 170, 330, mix(Navy, Ink, 0.25));
    frame(s, 300, 15, 170, 330, Gold, 2);
    text(s, 308, 20, QStringLiteral("Station"), 15, true, Gold);
    for (int k = 0; k < 4; ++k) {
        const double x = 312 + 80 * (k % 2), y = 42 + 110 * (k / 2);
        if (k == 0) {
            unitCard(s, x, y, false, Bronze, GoldDeep, 0.7);
            continue;
        }
        // The last slot is the greyed one that the station page's note explains as beyond the
        // city's capacity; the two Navy ones are free.
        s.fillRect(x, y, 74, 104, k == 3 ? SilverDeep : Navy);
        frame(s, x + 4, y + 4, 66, 96, Gold, 1.5);
        s.line({x + 22, y + 52}, {x + 52, y + 52}, Gold, 2);
        s.line({x + 37, y + 37}, {x + 37, y + 67}, Gold, 2);
    }
    // Transfer panel and the unit panel, shown in transfer mode.
    s.fillRect(482, 15, 120, 265, Silver);
    text(s, 490, 20, QStringLiteral("Transfer"), 14, true, Navy);
    unitCard(s, 505, 45, false, Teal, Ink, 0.5);
    button(s, 490, 240, 104, 26, QStringLiteral("Move to city"), 12);
    s.fillRect(602, 0, 198, 410, mix(Silver, PaperShade, 0.5));
    text(s, 610, 8, QStringLiteral("Unit"), 14, true, Navy);
    tile(s, 610, 30, 60, 4);
    for (int l = 0; l < 6; ++l) s.fillRect(610, 100 + 16 * l, 170 - 20 * (l % 3), 6, SilverDeep);
    button(s, 300, 360, 170, 26, QStringLiteral("Done Transfer"), 13, Gold);
    button(s, 480, 360, 90, 26, QStringLiteral("Close"), 13);
    // The city's objects with their staff.
    for (int k = 0; k < 2; ++k) {
        const double y = 400 + 96 * k;
        s.fillRect(14, y, 540, 88, mix(Navy, Ink, 0.5));
        text(s, 20, y + 4, k ? QStringLiteral("Paris  Atelier Nord") : QStringLiteral("Paris  Grand Halle"), 14,
             true, Gold);
        text(s, 20, y + 22, k ? QStringLiteral("Production") : QStringLiteral("Sales"), 12, false, Gold);
        text(s, 20, y + 36, QStringLiteral("Strength 20"), 12, false, Gold);
        for (int n = 0; n < 3; ++n) {
            tile(s, 140 + 34 * n, y + 24, 27, 5 + n);
            text(s, 142 + 34 * n, y + 54, QStringLiteral("+") + QString::number(8 + 4 * n), 12, true, Gold);
        }
        text(s, 400, y + 22, QStringLiteral("Total"), 12, false, Gold);
        // The total adds up: strength 20 plus the staff's 8 + 12 + 16 = 56. It is fixed text, so
        // changing a staff value above means changing it too.
        text(s, 400, y + 40, QStringLiteral("56"), 18, true, Gold);
    }
    statusPanel(s);
}

// ---------------------------------------------------------------------------
// The page around the miniature.

struct Note {
    double sx, sy;  // what the arrow points at, in screen pixels
    // The heading is drawn on one line without wrapping, so it has to fit the column. The body is
    // wrapped, and its length decides where the next note starts.
    QString heading, body;
};

// The notes are numbered from 1 in the order of the list and stacked downwards, so the order is
// also their order on the page.
struct PageText {
    QString title;
    QString lead;  // one line under the title band
    std::vector<Note> notes;
    QString left, right;  // the two paragraphs under the miniature
};

// At half size the 800 x 600 screen covers 400 x 300 pixels, from (16, 62) to (416, 362). The
// label column runs from 436 to 684, the right margin of the texts and the rule below.
constexpr double MiniX = 16, MiniY = 62, MiniScale = 0.5;
constexpr double LabelX = 436, LabelWidth = 248;

// Maps a screen point to the page just as the painter's translate and scale do in drawPage(): the
// jet at (280, 135) is found at (156, 129.5).
QPointF onMini(double sx, double sy) { return {MiniX + sx * MiniScale, MiniY + sy * MiniScale}; }

// Lays out a page from top to bottom. screen draws in 800 x 600 screen pixels and needs to know
// nothing of the page. A text too long for its place throws std::logic_error, so an overlong
// wording stops the page instead of giving an overlapping picture.
QImage drawPage(const PageText& page, const std::function<void(Sketch&)>& screen) {
    Sketch s(QuickHelpWidth, QuickHelpHeight, Paper);
    // Title band. The window's "MORE HELP" button, a red caption with no
    // face of its own, stands on the band's right end: a paper tab there
    // keeps the red on a calm light ground rather than on the navy.
    s.fillRect(0, 0, QuickHelpWidth, 36, Navy);
    // The tab begins above the page and ends beyond its right side, so only its lower left corner
    // is seen rounded. The gold rule drawn next covers its bottom edge and has to come after it.
    s.outline(roundedRect(QuickHelpTabLeft, -10, QuickHelpWidth - QuickHelpTabLeft + 10, 47, 8), Paper, Gold, 1.5);
    s.fillRect(0, 36, QuickHelpWidth, 3, Gold);
    // The title starts at x = 16 and must leave 12 pixels free before the tab.
    if (16 + textWidth(page.title, 20, true) > QuickHelpTabLeft - 12)
        throw std::logic_error("quick help: the title \"" + page.title.toStdString() +
                               "\" runs into the MORE HELP tab");
    text(s, 16, 7, page.title, 20, true, Gold);
    text(s, 16, 43, page.lead, 12, false, InkSoft);
    // The screen in miniature, with a soft shadow.
    const double w = 800 * MiniScale, h = 600 * MiniScale;
    // Four rounded rectangles, the furthest first, so each nearer one covers the inner part of the
    // last. The outer two are three quarters Paper and the inner two half, both steps held by the
    // palette.
    for (int k = 4; k >= 1; --k)
        s.fill(roundedRect(MiniX + k, MiniY + k, w, h, 3), mix(InkSoft, Paper, k > 2 ? 0.75 : 0.5));
    {
        QPainter& p = s.painter();
        // The clip is set after the scaling and is therefore in screen pixels. It cuts off what a
        // miniature draws past its edge. Without the restore, the frame, arrows and notes would be
        // shrunk and clipped as well.
        p.save();
        p.translate(MiniX, MiniY);
        p.scale(MiniScale, MiniScale);
        p.setClipRect(QRectF(0, 0, 800, 600));
        screen(s);
        p.restore();
    }
    frame(s, MiniX - 1, MiniY - 1, w + 2, h + 2, Ink, 1.5);
    // The notes on the right, each with its arrow into the miniature.
    double y = MiniY - 2;
    int n = 1;
    for (const Note& note : page.notes) {
        const QPointF target = onMini(note.sx, note.sy);
        const QPointF start(LabelX - 2, y + 8);
        arrow(s, start, target, CoralDeep);
        badge(s, LabelX + 9, y + 8, n);
        text(s, LabelX + 22, y + 1, note.heading, 13, true, Navy);
        // Each note starts where the last one's body ended, so a longer body pushes all later
        // notes down. A note takes 21 pixels plus 15 for each body line.
        y = paragraph(s, LabelX + 22, y + 17, LabelWidth - 22, note.body, 11, false, Ink) + 4;
        ++n;
    }
    // What the screen is for, under the miniature.
    const double textTop = MiniY + h + 14;
    // The notes have the height from 60 to 376. Seven notes with one-line bodies take 7 * 36 = 252
    // and leave 64, enough for four more lines; a fifth would reach 387 and throw.
    if (y > textTop) throw std::logic_error("quick help: the notes of \"" + page.title.toStdString() + "\" run too long");
    // Two columns of 326 with a gap of 16, ending at 684. Keep each text within five lines: at 16
    // pixels a line they end at 376 + 80 = 456, above the rule at 464.
    paragraph(s, 16, textTop, 326, page.left, 12, false, Ink);
    paragraph(s, 358, textTop, 326, page.right, 12, false, Ink);
    s.fillRect(16, 464, 668, 1, PaperShade);
    text(s, 16, 469, QStringLiteral("Click anywhere on this page to close it.  MORE HELP opens the full help."), 11,
         false, InkSoft);
    QImage img = s.result();
    // Nothing below the visible part of the window.
    QPainter p(&img);
    p.fillRect(0, QuickHelpVisibleHeight, QuickHelpWidth, QuickHelpHeight - QuickHelpVisibleHeight,
               QColor::fromRgb(PaperShade));
    return img;
}

// The pairs of numbers are points in miniWorldMap() and its panels, not page pixels. Moving
// something in the drawing means moving its note's target here, as nothing links the two.
PageText mapPage() {
    return {QStringLiteral("Quick help: the world map"),
            QStringLiteral("Your company's home screen: fly between cities and run the business."),
            {
                {100, 13, QStringLiteral("World, Brand, Economy"),
                 QStringLiteral("The whole world; cities coloured by your brand or their economy.")},
                {280, 135, QStringLiteral("Where your jet is"),
                 QStringLiteral("The crosshair. Click another city to fly.")},
                {255, 118, QStringLiteral("Continent names"),
                 QStringLiteral("Click one to zoom in; arrows at the edge lead on.")},
                {700, 150, QStringLiteral("City panel"),
                 QStringLiteral("The city's brand, economy, your objects and staff.")},
                {640, 380, QStringLiteral("Commands"),
                 QStringLiteral("Market, objects, briefing, statistics, menu, actions.")},
                {700, 500, QStringLiteral("Status"), QStringLiteral("Cash, rank, the clock and the daily profit.")},
                {150, 575, QStringLiteral("Jet strip"),
                 QStringLiteral("Who flies with you; click a face for details.")},
            },
            QStringLiteral("Time moves only when you act: a flight takes its flying time, a fashion show, campaign "
                           "or Oscar an hour, and End Day jumps to the next morning."),
            QStringLiteral("Every new day brings the daily report, your profit and the rivals' moves. Arriving in a "
                           "city may start a contest, so travel with a strong escort.")};
}

// The targets follow miniCombat(). The one for FIGHT, (402, 412), is the middle of that 89 x 49
// button at (358, 388), and Finish Deploy is aimed at in the same way.
PageText combatPage() {
    return {QStringLiteral("Quick help: combat"),
            QStringLiteral("Two fields of three by three: yours on the left, your rival's on the right."),
            {
                {200, 200, QStringLiteral("Your field"),
                 QStringLiteral("Drag units from the strip onto the green cells.")},
                {600, 230, QStringLiteral("The rival's field"),
                 QStringLiteral("The red cells; the rival places first.")},
                {769, 186, QStringLiteral("Target boxes"),
                 QStringLiteral("A unit that crosses the field strikes the target behind it.")},
                {220, 520, QStringLiteral("Deploy strip"),
                 QStringLiteral("Your units ready for combat; << and >> scroll it.")},
                {360, 589, QStringLiteral("Finish Deploy"), QStringLiteral("When your units stand, press it.")},
                {402, 412, QStringLiteral("FIGHT"), QStringLiteral("Each press plays one turn for both sides.")},
                {525, 576, QStringLiteral("Turn and clock"),
                 QStringLiteral("At most 10 turns; each costs one or two hours.")},
            },
            QStringLiteral("Each turn the front unit of every row steps toward the enemy. Meeting a unit it "
                           "attacks: the weaker one is pushed back or neutralized."),
            QStringLiteral("Bring a target's strength to 0 to win. If neither side wins in 10 turns the combat "
                           "ends undecided. Winners gain experience and levels.")};
}

// The target (634, 322) is the first button of commandPanel(), at (614, 309) and 40 x 26 in size.
// It shows the map glyph here because miniMarket() passes true.
PageText marketPage() {
    return {QStringLiteral("Quick help: the city market"),
            QStringLiteral("What this city offers: company objects, people to hire and jets."),
            {
                {120, 38, QStringLiteral("Categories"), QStringLiteral("Objects, People, Jets or All offers.")},
                {300, 100, QStringLiteral("Offers"),
                 QStringLiteral("Type, name, strength or seats, price and how many are left.")},
                {60, 350, QStringLiteral("The chosen offer"),
                 QStringLiteral("Its picture, card and what it does for you.")},
                {496, 318, QStringLiteral("Hire/Buy and deploy in city"),
                 QStringLiteral("Build the object here, or station the person here.")},
                {496, 347, QStringLiteral("Hire and take to jet"),
                 QStringLiteral("The person (or a new jet) travels with you.")},
                {634, 322, QStringLiteral("Back to the map"), QStringLiteral("Leaves the market.")},
                {660, 510, QStringLiteral("Cash"), QStringLiteral("Every purchase is paid at once.")},
            },
            QStringLiteral("A city holds at most three of your objects and six employees. Factories produce, shops "
                           "sell, brand objects raise your brand in the city."),
            QStringLiteral("The market is filled anew whenever you arrive, so what you bought stays sold until your "
                           "next visit. Seats in your jets limit how many people travel with you.")};
}

// The headings use the marks (ICC) and (1) to (4) of the score line in miniStatistics(), so a
// reader can match each note to its term. Renumber them in both places or not at all.
PageText statisticsPage() {
    return {QStringLiteral("Quick help: mission statistics"),
            QStringLiteral("How your company stands, and how the mission's score is made."),
            {
                {150, 100, QStringLiteral("Mission and time"),
                 QStringLiteral("The objective and the days left for Major Victory, Victory and Draw.")},
                {504, 36, QStringLiteral("(ICC) Initial capital"),
                 QStringLiteral("Cash, employees and objects at the start.")},
                {504, 106, QStringLiteral("(1) Cash"), QStringLiteral("The money you have now.")},
                {60, 160, QStringLiteral("(2) Objects"), QStringLiteral("What your shops, factories and brand "
                                                                     "objects are worth.")},
                {120, 260, QStringLiteral("(3) Units"), QStringLiteral("What your people and jets are worth.")},
                {80, 370, QStringLiteral("(4) Neutralized"), QStringLiteral("The worth of the rivals' units you beat.")},
                {400, 575, QStringLiteral("SCORE"),
                 QStringLiteral("The gain divided by the hours squared: be quick.")},
            },
            QStringLiteral("Fashion Oscars, fashion shows and marketing campaigns you win are listed at the bottom "
                           "with the city where they took place."),
            QStringLiteral("A won mission enters its score into the mission's score table of ten rows. The faster "
                           "the win, the higher the score.")};
}

// The targets for Transfer and Move are the middles of the Done Transfer and Move to city buttons
// in miniStation(). With six notes instead of seven, the bodies here have room for six extra
// lines.
PageText stationPage() {
    return {QStringLiteral("Quick help: the station"),
            QStringLiteral("Move people between your jet and the city you are in."),
            {
                {140, 120, QStringLiteral("Escort"), QStringLiteral("Units in your jet; Up and Down scroll.")},
                {385, 120, QStringLiteral("Station"),
                 QStringLiteral("Units stationed in the city; grey slots are beyond its capacity.")},
                {385, 373, QStringLiteral("Transfer"),
                 QStringLiteral("Switches transfer mode on and off.")},
                {542, 253, QStringLiteral("Move"),
                 QStringLiteral("Pick a unit, then move it to the city or back to the escort.")},
                {300, 440, QStringLiteral("Objects in the city"),
                 QStringLiteral("Each object with its staff and total strength.")},
                {700, 500, QStringLiteral("Status"), QStringLiteral("Cash, seats and the clock.")},
            },
            QStringLiteral("People stationed in a city work for the objects there: business people for shops and "
                           "factories, brand people for brand objects."),
            QStringLiteral("A jet cannot be stationed. People need free seats to join the escort.")};
}

// ---------------------------------------------------------------------------
// GIF writing.

int gifWrite(GifFileType* gif, const GifByteType* data, int length) {
    // giflib hands over each piece of output here. UserData is the pointer given to EGifOpen(),
    // the byte array in encodeGif(). The returned count tells giflib that all bytes were taken; a
    // smaller one would count as a write error.
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

}  // namespace

// Pages count from 1, and any other number throws std::out_of_range. The order must match the
// cases of drawQuickHelp(), since the page number alone joins a file name to its picture. The
// returned text is a constant and needs no freeing.
const char* quickHelpFile(int page) {
    static constexpr const char* files[QuickHelpPages] = {"QHELPmap.gif", "QHELPcom.gif", "QHELPbuy.gif",
                                                          "QHELPstats.gif", "QHELPbase.gif"};
    if (page < 1 || page > QuickHelpPages) throw std::out_of_range("no quick-help page " + std::to_string(page));
    return files[page - 1];
}

// Pairs each page's text with the miniature its notes point into. A new page needs a case here, a
// name in quickHelpFile() and a higher QuickHelpPages; a number without a case throws.
QImage drawQuickHelp(int page) {
    switch (page) {
        case 1: return drawPage(mapPage(), miniWorldMap);
        case 2: return drawPage(combatPage(), miniCombat);
        case 3: return drawPage(marketPage(), miniMarket);
        case 4: return drawPage(statisticsPage(), miniStatistics);
        case 5: return drawPage(stationPage(), miniStation);
        default: throw std::out_of_range("no quick-help page " + std::to_string(page));
    }
}

// The one palette of all pages, built on the first call and unchanged afterwards. Its order
// matters: pixels are stored as positions in it, and encodeGif() writes the colour table in the
// same order.
const std::vector<QRgb>& gifPalette() {
    static const std::vector<QRgb> colours = [] {
        // The named colours come first, 27 in all. The last one is the ground of the combat
        // screen's bottom band, which has no name and would otherwise be rounded to a neighbour.
        std::vector<QRgb> c = {Ink,      InkSoft,   Paper, PaperShade, OffWhite, Skin,     Gold,      GoldDeep,
                               Teal,     TealDeep,  Coral, CoralDeep,  Rose,     Plum,     PlumDeep,  Leaf,
                               LeafDeep, Sky,       Navy,  Silver,     SilverDeep, Bronze, BronzeDeep, Sea,
                               SeaDeep,  SkyPale, qRgb(73, 69, 66)};
        // Only the five inner steps of each pair are added, 30 colours; the two ends are in the
        // list above. The fractions are those of bands(), so mix() gives the very same values.
        for (const auto& g : Gradients)
            for (int i = 1; i < RampSteps - 1; ++i) c.push_back(mix(g[0], g[1], double(i) / (RampSteps - 1)));
        // Another 54 colours, three for each of 18 pairs. Besides text edges they cover surfaces
        // mixed directly, such as mix(Navy, Ink, 0.25) on the station screen.
        for (const auto& t : Blends)
            for (double f : {0.25, 0.5, 0.75}) c.push_back(mix(t[0], t[1], f));
        // Seven greys from 32 to 224, then an even grid of 125 colours. They catch edge pixels
        // that average a pair not listed above; within the grid's range a channel is at most 28
        // away from a level.
        for (int g = 1; g <= 7; ++g) c.push_back(qRgb(32 * g, 32 * g, 32 * g));
        static constexpr int levels[5] = {16, 72, 128, 184, 240};
        for (int r : levels)
            for (int g : levels)
                for (int b : levels) c.push_back(qRgb(r, g, b));
        // The count is 27 + 30 + 54 + 7 + 125 = 243, which leaves 13 entries. They are filled up
        // because encodeGif() passes exactly 256 colours to giflib. The filler repeats Paper, and
        // as the search keeps the first match, its positions are not used.
        if (c.size() > 256) throw std::logic_error("the GIF palette holds 256 colours");
        while (c.size() < 256) c.push_back(Paper);
        return c;
    }();
    return colours;
}

// Searches the whole palette for the smallest weighted squared distance; alpha plays no part.
// Green counts most and blue least: a difference of 10 costs 400 in green, 300 in red and 200 in
// blue. A colour the palette holds has distance 0 and comes out exactly.
int nearestGifColour(QRgb c) {
    const std::vector<QRgb>& pal = gifPalette();
    int best = 0;
    long bestDistance = std::numeric_limits<long>::max();
    for (int i = 0; i < static_cast<int>(pal.size()); ++i) {
        const long dr = qRed(c) - qRed(pal[i]), dg = qGreen(c) - qGreen(pal[i]), db = qBlue(c) - qBlue(pal[i]);
        const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        // Strictly smaller, so the earliest of equal entries wins and the same colour always gets
        // the same position.
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// Turns each pixel into a palette position without dithering, so flat areas stay flat, and writes
// a single image. Any failure in giflib ends in std::runtime_error, after its objects have been
// released.
QByteArray encodeGif(const QImage& image) {
    const QImage src = image.convertToFormat(QImage::Format_RGB32);
    const int w = src.width(), h = src.height();
    std::vector<GifByteType> indices(static_cast<std::size_t>(w) * h);
    // Remembers the answer for each colour already met. A page has large flat areas, and without
    // this each pixel would cost a search through 256 entries.
    std::unordered_map<QRgb, GifByteType> memo;
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // Drops the unused top byte, so equal colours give equal keys.
            const QRgb c = line[x] & 0xffffffu;
            auto it = memo.find(c);
            if (it == memo.end()) it = memo.emplace(c, static_cast<GifByteType>(nearestGifColour(c))).first;
            indices[static_cast<std::size_t>(y) * w + x] = it->second;
        }
    }
    std::vector<GifColorType> colours;
    for (QRgb c : gifPalette())
        colours.push_back(GifColorType{static_cast<GifByteType>(qRed(c)), static_cast<GifByteType>(qGreen(c)),
                                       static_cast<GifByteType>(qBlue(c))});
    QByteArray out;
    int error = 0;
    // giflib keeps the address of out and gifWrite() appends to it, so out has to stay in place
    // until the file is closed.
    GifFileType* gif = EGifOpen(&out, gifWrite, &error);
    if (!gif) throw std::runtime_error(std::string("GIF: ") + GifErrorString(error));
    ColorMapObject* map = GifMakeMapObject(256, colours.data());
    // The first failing call stops the chain, and a failed map allocation counts as a failure too.
    // The image gets no colour table of its own and uses the one of the screen.
    bool ok = map && EGifPutScreenDesc(gif, w, h, 8, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < h; ++y) ok = EGifPutLine(gif, &indices[static_cast<std::size_t>(y) * w], w) == GIF_OK;
    // Read before closing, because EGifCloseFile() releases gif. Closing also writes the end of
    // the file, so its own failure counts as well.
    const int why = gif->Error;
    if (EGifCloseFile(gif, &error) != GIF_OK) ok = false;
    // giflib made its own copy for the screen, so this one is still ours to free, and it is freed
    // before the throw below.
    GifFreeMapObject(map);
    // The first error explains the most; the one from closing is used if none was recorded before
    // it.
    if (!ok) throw std::runtime_error(std::string("GIF: ") + GifErrorString(why ? why : error));
    return out;
}

// Registers a maker for each page instead of a finished picture. Each maker holds its page number
// by value and so stays valid after the loop. The length checks of drawPage() run when a maker is
// called, not here.
void registerHelpPages(AssetRegistry& registry) {
    for (int page = 1; page <= QuickHelpPages; ++page)
        registry.addFile(std::string("HELP/") + quickHelpFile(page), AssetFormat::Gif,
                         [page] { return encodeGif(drawQuickHelp(page)); });
    registry.addFile("HELP/help.htm", AssetFormat::Text, [] { return helpPageHtml(); });
}

}  // namespace artgen
