#include "tools/artgen/startup_art.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <tuple>

#include <QTransform>

#include "tools/artgen/draw.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/registry.h"

namespace artgen {

using namespace palette;

namespace {

// Draws a sheet of columns x rows frames: frame (c, r) at (c * pitchX,
// r * pitchY), made by draw(index) with index = r * columns + c.
QImage drawSheet(int width, int height, QRgb background, int pitchX, int pitchY, int columns, int rows,
                 const std::function<QImage(int)>& draw) {
    QImage sheet = solid(width, height, background);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) blit(sheet, c * pitchX, r * pitchY, draw(r * columns + c));
    return sheet;
}

// ---------------------------------------------------------------------------
// MR_SYMBOL: the type icon in the top-right corner of every unit card. A
// paper badge with rounded corners; the purple outside the corners is the
// card's see-through colour, so the card shows its own background there.

void personBust(Sketch& s, QRgb suit, QRgb accent) {
    s.outline(dome(14, 17.6, 6.8, 5.6), suit, Ink, 0.8);
    s.fill(polygon({{12.2, 12.3}, {15.8, 12.3}, {14, 14.6}}), Paper);                 // collar
    s.fill(polygon({{14, 13.4}, {15.1, 14.9}, {14, 17.4}, {12.9, 14.9}}), accent);   // tie
    s.outline(circle(14, 7.4, 3.1), Skin, Ink, 0.8);
}

void iconBusiness(Sketch& s) { personBust(s, Navy, Coral); }

void iconModel(Sketch& s) {
    s.fill(roundedRect(10.9, 3.2, 6.2, 7.2, 2.6), PlumDeep);  // hair
    s.outline(polygon({{12.6, 8.8}, {15.4, 8.8}, {14.9, 11.6}, {19.2, 17.6}, {8.8, 17.6}, {13.1, 11.6}}), Rose,
              Ink, 0.8);
    s.outline(circle(14, 5.6, 2.2), Skin, Ink, 0.7);
}

void iconDesigner(Sketch& s) {
    // Open scissors: two handle rings on the left, blades crossing to the right.
    s.outline(polygon({{11.2, 8.6}, {22.4, 13.4}, {11.0, 11.0}}), Silver, Ink, 0.7);
    s.outline(polygon({{11.0, 9.0}, {22.4, 6.6}, {11.2, 11.4}}), Silver, Ink, 0.7);
    for (double cy : {6.6, 13.4}) {
        s.outline(circle(8.2, cy, 2.7), Coral, Ink, 0.7);
        s.outline(circle(8.2, cy, 1.2), Paper, Ink, 0.5);
    }
    s.fillEllipse(14.6, 10.0, 0.9, 0.9, Ink);
}

void iconBrandPerson(Sketch& s) {
    personBust(s, Teal, Gold);
    s.outline(star(20.6, 6.2, 3.4, 1.5, 5), Gold, GoldDeep, 0.5);
}

void iconFashionRole(Sketch& s) {
    // A camera.
    s.outline(roundedRect(10.2, 5.2, 4.2, 2.6, 0.6), InkSoft, Ink, 0.6);
    s.outline(roundedRect(6.6, 7.0, 14.8, 9.6, 1.6), InkSoft, Ink, 0.8);
    s.outline(circle(14, 11.8, 3.7), Silver, Ink, 0.7);
    s.fill(circle(14, 11.8, 2.2), Navy);
    s.fill(circle(13.2, 11.0, 0.7), Sky);
    s.fillRect(17.6, 8.3, 2.4, 1.4, Gold);
}

void iconBrandObject(Sketch& s) {
    // A label tag with its hole and string.
    s.line({5.6, 5.0}, {8.6, 8.6}, InkSoft, 0.7);
    s.outline(polygon({{7.4, 7.0}, {18.0, 7.0}, {22.6, 10.0}, {18.0, 13.0}, {7.4, 13.0}}), Gold, GoldDeep, 0.8);
    s.outline(circle(9.4, 10.0, 1.1), Paper, GoldDeep, 0.5);
    s.line({12.2, 9.0}, {18.2, 9.0}, GoldDeep, 0.8);
    s.line({12.2, 11.0}, {16.4, 11.0}, GoldDeep, 0.8);
}

void iconShop(Sketch& s) {
    s.outline(rect(7.6, 9.4, 12.8, 8.2), PaperShade, Ink, 0.8);
    s.fillRect(12.6, 12.0, 2.8, 5.6, Navy);  // door
    s.fillRect(8.8, 11.4, 2.8, 2.8, Sky);
    s.fillRect(16.4, 11.4, 2.8, 2.8, Sky);
    // The striped awning with its scalloped edge.
    for (int i = 0; i < 5; ++i) {
        QRgb c = i % 2 ? Paper : Coral;
        double x = 6.6 + i * 2.96;
        s.fillRect(x, 5.6, 2.96, 3.0, c);
        s.fillEllipse(x + 1.48, 8.6, 1.48, 1.2, c);
    }
    s.polyline({{6.6, 5.6}, {21.4, 5.6}}, Ink, 0.8);
}

void iconFactory(Sketch& s) {
    s.fillRect(18.4, 4.2, 2.6, 9.0, InkSoft);  // chimney
    s.fillEllipse(20.4, 2.8, 1.5, 1.1, Silver);
    s.outline(polygon({{6.4, 17.6}, {6.4, 11.0}, {10.2, 8.2}, {10.2, 11.0}, {14.0, 8.2}, {14.0, 11.0}, {17.8, 8.2},
                       {17.8, 11.0}, {21.6, 11.0}, {21.6, 17.6}}),
              Bronze, Ink, 0.8);
    for (double x : {8.2, 12.0, 15.8, 19.0}) s.fillRect(x, 13.0, 1.8, 1.8, Gold);
}

void iconJet(Sketch& s) {
    s.fill(polygon({{12.0, 9.8}, {16.2, 9.8}, {13.0, 2.8}, {11.0, 2.8}}), SilverDeep);   // far wing
    s.fill(polygon({{5.6, 9.6}, {8.2, 9.6}, {6.4, 5.2}, {5.0, 5.2}}), Navy);             // tail fin
    s.outline(roundedRect(5.0, 8.4, 18.0, 3.2, 1.6), Paper, Navy, 0.8);                 // fuselage
    s.fill(polygon({{21.0, 8.6}, {23.6, 10.0}, {21.0, 11.4}}), Navy);                   // nose
    s.outline(polygon({{12.0, 10.4}, {16.2, 10.4}, {13.0, 17.4}, {11.0, 17.4}}), Navy, Ink, 0.6);  // near wing
    for (double x : {14.0, 16.0, 18.0}) s.fillRect(x, 9.3, 1.0, 0.9, Sky);
}

void iconUnused(Sketch& s) { s.fill(polygon({{14, 7}, {17, 10}, {14, 13}, {11, 10}}), PaperShade); }

QImage drawSymbol(int index) {
    Sketch s(28, 20, CardPurple);
    s.outline(roundedRect(0.6, 0.6, 26.8, 18.8, 4.2), Paper, Ink, 1.0);
    switch (index) {
    case 0: iconBusiness(s); break;
    case 1: iconModel(s); break;
    case 2: iconDesigner(s); break;
    case 3: iconBrandPerson(s); break;
    case 6: iconFashionRole(s); break;
    case 10: iconBrandObject(s); break;
    case 11: iconShop(s); break;
    case 12: iconFactory(s); break;
    case 13: iconJet(s); break;
    default: iconUnused(s); break;
    }
    return s.result(CardPurple);
}

// ---------------------------------------------------------------------------
// MR_BUM: the hit burst, six frames per set, on white (see-through).

struct HitColours {
    QRgb outer;
    QRgb inner;
};

constexpr std::array<HitColours, 4> HitSets = {{
    {Plum, Rose},        // capture, and the secretary
    {GoldDeep, Gold},    // business
    {CoralDeep, Rose},   // fashion
    {TealDeep, Sky},     // brand
}};

QImage drawHit(int index) {
    const int set = index / 6;
    const int frame = index % 6;
    const HitColours c = HitSets[static_cast<std::size_t>(set)];
    const double rot = -90.0 + set * 11.0 + frame * 7.0;
    Sketch s(42, 42, KeyWhite);
    const double cx = 21, cy = 21;
    switch (frame) {
    case 0:
        s.outline(star(cx, cy, 7.0, 3.6, 8, rot), c.outer, Ink, 0.7);
        s.fill(circle(cx, cy, 2.4), Paper);
        break;
    case 1:
        s.outline(star(cx, cy, 12.5, 6.0, 10, rot), c.outer, Ink, 0.8);
        s.fill(star(cx, cy, 8.0, 4.4, 10, rot + 18), c.inner);
        s.fill(circle(cx, cy, 3.4), Paper);
        break;
    case 2:
        s.outline(star(cx, cy, 17.0, 8.2, 12, rot), c.outer, Ink, 0.9);
        s.fill(star(cx, cy, 12.0, 6.0, 12, rot + 15), c.inner);
        s.fill(circle(cx, cy, 4.6), Paper);
        break;
    case 3:
        s.outline(star(cx, cy, 20.0, 10.5, 12, rot), c.outer, Ink, 0.9);
        s.fill(star(cx, cy, 15.0, 7.6, 12, rot + 15), c.inner);
        s.fill(circle(cx, cy, 5.6), Paper);
        break;
    case 4: {
        QPainterPath ring = circle(cx, cy, 19.0).subtracted(circle(cx, cy, 13.6));
        s.outline(ring, c.outer, Ink, 0.7);
        for (int i = 0; i < 8; ++i) {
            QTransform t;
            t.translate(cx, cy);
            t.rotate(rot + 45.0 * i + 22.5);
            s.fill(t.map(polygon({{9.0, 0}, {11.6, -1.4}, {14.2, 0}, {11.6, 1.4}})), c.inner);
        }
        s.fill(circle(cx, cy, 2.6), c.inner);
        break;
    }
    default:
        for (int i = 0; i < 12; ++i) {
            QTransform t;
            t.translate(cx, cy);
            t.rotate(rot + 30.0 * i);
            QPointF far = t.map(QPointF(18.4, 0));
            QPointF near = t.map(QPointF(12.4, 0));
            s.fillEllipse(far.x(), far.y(), 1.6, 1.6, c.outer);
            if (i % 2 == 0) s.fillEllipse(near.x(), near.y(), 1.0, 1.0, c.inner);
        }
        break;
    }
    return s.result(KeyWhite);
}

// ---------------------------------------------------------------------------
// MR_CIN: the level marker, a plate with up to six chevrons; levels 1-6 are
// bronze, 7-12 silver, 13-18 gold. Row 0 is the player's side (teal plates),
// row 1 the enemy's (coral plates).

struct Metal {
    QRgb face;
    QRgb edge;
};

QImage drawRank(int index) {
    const int side = index / 19;
    const int level = index % 19;
    const QRgb rim = side == 0 ? Teal : Coral;
    const QRgb plate = side == 0 ? TealDeep : CoralDeep;
    Sketch s(15, 31, rim);
    s.fill(roundedRect(1.0, 1.0, 13.0, 29.0, 1.2), plate);
    if (level == 0) {
        s.fill(circle(7.5, 15.5, 1.4), rim);
        return s.result();
    }
    static constexpr std::array<Metal, 3> Metals = {{{Bronze, BronzeDeep}, {Silver, SilverDeep}, {Gold, GoldDeep}}};
    const Metal m = Metals[static_cast<std::size_t>((level - 1) / 6)];
    const int chevrons = (level - 1) % 6 + 1;
    for (int i = 0; i < chevrons; ++i) {
        const double base = 27.4 - i * 4.3;
        s.polyline({{2.6, base}, {7.5, base - 3.0}, {12.4, base}}, m.edge, 2.6);
        s.polyline({{2.6, base}, {7.5, base - 3.0}, {12.4, base}}, m.face, 1.4);
    }
    return s.result();
}

// ---------------------------------------------------------------------------
// MR_ZAS: 119 invented flags. Each index gets a pattern and three colours,
// mixed from the index, no two flags alike; every pattern carries
// an emblem of its own so none is a plain stripe flag.

constexpr int FlagPatterns = 14;
constexpr std::array<QRgb, 14> FlagColours = {Navy,  Paper, Gold, Teal,     Coral,    Plum,  Leaf,
                                              Sky,   CoralDeep, TealDeep, LeafDeep, Rose, Bronze, PlumDeep};

int luminance(QRgb c) { return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000; }

bool contrasts(QRgb a, QRgb b) {
    int d = luminance(a) - luminance(b);
    return d >= 45 || d <= -45;
}

struct FlagDesign {
    int pattern;
    QRgb a, b, c;
};

// The designs of all flags, chosen once in index order.
const std::array<FlagDesign, 119>& flagDesigns() {
    static const std::array<FlagDesign, 119> designs = [] {
        std::array<FlagDesign, 119> out{};
        std::set<std::tuple<int, QRgb, QRgb, QRgb>> used;
        for (int i = 0; i < 119; ++i) {
            std::uint64_t h = hash(static_cast<std::uint64_t>(i) * 7919u + 17u);
            const int pattern = static_cast<int>((h >> 40) % FlagPatterns);
            for (;;) {
                QRgb a = FlagColours[h % 14];
                QRgb b = FlagColours[(h >> 8) % 14];
                QRgb c = FlagColours[(h >> 16) % 14];
                h = hash(h);
                if (a == b || b == c || a == c) continue;
                if (!contrasts(a, b) || !contrasts(b, c)) continue;
                if (!used.insert({pattern, a, b, c}).second) continue;
                out[static_cast<std::size_t>(i)] = {pattern, a, b, c};
                break;
            }
        }
        return out;
    }();
    return designs;
}

QImage drawFlag(int index) {
    const FlagDesign d = flagDesigns()[static_cast<std::size_t>(index)];
    Sketch s(20, 13, d.a);
    const double W = 20, H = 13;
    auto diamond = [&](double cx, double cy, double rx, double ry, QRgb col) {
        s.fill(polygon({{cx, cy - ry}, {cx + rx, cy}, {cx, cy + ry}, {cx - rx, cy}}), col);
    };
    switch (d.pattern) {
    case 0:  // two bands and a disc at the hoist
        s.fillRect(0, 6, W, 7, d.b);
        s.fill(circle(5, 6.5, 2.6), d.c);
        break;
    case 1:  // three bands, a diamond in the middle one
        s.fillRect(0, 4, W, 5, d.b);
        s.fillRect(0, 9, W, 4, d.c);
        diamond(10, 6.5, 3.0, 2.0, d.a);
        break;
    case 2:  // three upright bands, a diamond in the middle one
        s.fillRect(7, 0, 6, H, d.b);
        s.fillRect(13, 0, 7, H, d.c);
        diamond(10, 6.5, 2.4, 3.4, d.c);
        break;
    case 3:  // hoist band with a star, the field in two
        s.fillRect(6, 0, 14, 6.5, d.b);
        s.fillRect(6, 6.5, 14, 6.5, d.c);
        s.fill(star(3, 6.5, 2.6, 1.1, 5), d.b);
        break;
    case 4:  // a centred cross with a disc where the bars meet
        s.fillRect(8, 0, 4, H, d.b);
        s.fillRect(0, 5, W, 3, d.b);
        s.fill(circle(10, 6.5, 2.8), d.c);
        break;
    case 5: {  // a wavy band across the middle, edged
        QPainterPath wave;
        wave.moveTo(-1, 6.5);
        for (int i = 0; i <= 44; ++i) {
            double x = -1 + i * 0.5;
            wave.lineTo(x, 6.5 + 1.6 * std::sin(x * 0.62));
        }
        s.painter().strokePath(wave, QPen(QColor::fromRgb(d.c), 5.6, Qt::SolidLine, Qt::FlatCap));
        s.painter().strokePath(wave, QPen(QColor::fromRgb(d.b), 3.0, Qt::SolidLine, Qt::FlatCap));
        break;
    }
    case 6:  // a ring with a dot
        s.fill(circle(10, 6.5, 4.8).subtracted(circle(10, 6.5, 3.0)), d.b);
        s.fill(circle(10, 6.5, 1.3), d.c);
        break;
    case 7:  // split on the diagonal, a diamond in the upper corner
        s.fill(polygon({{W, 0}, {W, H}, {0, H}}), d.b);
        diamond(4, 3.5, 2.2, 2.0, d.c);
        break;
    case 8:  // a hoist triangle over two bands, a star in it
        s.fillRect(0, 0, W, 6.5, d.b);
        s.fillRect(0, 6.5, W, 6.5, d.c);
        s.fill(polygon({{0, 0}, {9, 6.5}, {0, H}}), d.a);
        s.fill(star(3.0, 6.5, 2.0, 0.9, 5), d.b);
        break;
    case 9:  // a canton with a ring over a banded field
        s.fillRect(0, 0, W, H, d.b);
        s.fillRect(0, 9, W, 2, d.c);
        s.fillRect(0, 0, 9, 7, d.a);
        s.fill(circle(4.5, 3.5, 2.4).subtracted(circle(4.5, 3.5, 1.3)), d.c);
        break;
    case 10:  // a border and a centred diamond
        s.fillRect(0, 0, W, H, d.b);
        s.fillRect(2, 2, W - 4, H - 4, d.a);
        diamond(10, 6.5, 4.6, 3.4, d.c);
        break;
    case 11:  // quartered, with a disc
        s.fillRect(10, 0, 10, 6.5, d.b);
        s.fillRect(0, 6.5, 10, 6.5, d.b);
        s.fill(circle(10, 6.5, 2.7), d.c);
        break;
    case 12:  // a sash from the lower hoist to the upper fly, edged
        s.line({-1, 14}, {21, -1}, d.c, 6.0, false);
        s.line({-1, 14}, {21, -1}, d.b, 3.6, false);
        break;
    default:  // a rising sun over a band
        s.fillRect(0, 9, W, 4, d.c);
        for (int i = 0; i < 7; ++i) {
            QTransform t;
            t.translate(10, 9);
            t.rotate(-180.0 + 22.5 + 22.5 * i);
            s.fill(t.map(polygon({{5.0, -0.5}, {8.5, 0}, {5.0, 0.5}})), d.b);
        }
        s.fill(dome(10, 9, 4.0, 4.0), d.b);
        break;
    }
    return s.result();
}

// ---------------------------------------------------------------------------
// MR_AROW: the continent edge arrows, drawn opaque on the map's sea.

QImage drawArrow(int index) {
    static constexpr std::array<double, 4> Angles = {180.0, -90.0, 0.0, 90.0};  // left, up, right, down
    Sketch s(20, 20, Sea);
    s.fill(circle(10, 10, 9.2), SeaDeep);
    QTransform t;
    t.translate(10, 10);
    t.rotate(Angles[static_cast<std::size_t>(index)]);
    QPainterPath arrow = t.map(polygon({{-6.4, -2.4}, {0.6, -2.4}, {0.6, -6.4}, {7.2, 0}, {0.6, 6.4}, {0.6, 2.4},
                                        {-6.4, 2.4}}));
    s.outline(arrow, Paper, Navy, 1.1);
    return s.result();
}

// ---------------------------------------------------------------------------
// MR_BAZE: five company bases (a building with its flag), on magenta.

QImage drawBase(int index) {
    static constexpr std::array<QRgb, 5> Colours = {Teal, Coral, Gold, Plum, Leaf};
    const QRgb c = Colours[static_cast<std::size_t>(index)];
    Sketch s(20, 20, KeyMagenta);
    s.line({14.6, 2.0}, {14.6, 9.0}, Ink, 0.9);
    s.fill(polygon({{14.6, 2.0}, {19.0, 3.6}, {14.6, 5.2}}), c);
    s.outline(polygon({{2.0, 10.0}, {9.0, 4.4}, {16.0, 10.0}}), mix(c, Ink, 0.35), Ink, 0.9);  // roof
    s.outline(rect(3.4, 10.0, 11.2, 8.2), Paper, Ink, 0.9);
    s.fillRect(7.6, 13.0, 2.8, 5.2, c);
    s.fillRect(4.6, 11.6, 2.0, 2.0, Sky);
    s.fillRect(11.4, 11.6, 2.0, 2.0, Sky);
    return s.result(KeyMagenta);
}

// ---------------------------------------------------------------------------
// MR_BAZEml: the 12 x 12 object markers of the world map: a round badge in
// the colour of the object's family (media teal, shops coral, factories
// bronze), magenta all around, with its sign set pixel by pixel (at this size
// a drawn sign would blur): '#' paper, 'o' the family's deep colour.

using Glyph = std::array<const char*, 8>;

constexpr std::array<Glyph, 9> MarkerGlyphs = {{
    {"........",  // agency: a person
     "...##...",
     "..####..",
     "...##...",
     "........",
     "..####..",
     ".######.",
     ".######."},
    {"..####..",  // magazine: a page of lines
     ".######.",
     ".#oooo#.",
     ".######.",
     ".#ooo##.",
     ".######.",
     ".#oooo#.",
     ".######."},
    {"..#..#..",  // TV station: a screen with its aerial
     "...##...",
     ".######.",
     ".#oooo#.",
     ".#oooo#.",
     ".#oooo#.",
     ".######.",
     "..#..#.."},
    {"...##...",  // boutique: a dress
     "..####..",
     "...##...",
     "..####..",
     "..####..",
     ".######.",
     ".######.",
     "........"},
    {"...##...",  // store: a bag
     "..#..#..",
     ".######.",
     ".######.",
     ".##oo##.",
     ".######.",
     ".######.",
     "........"},
    {"........",  // chain store: two bags
     ".#....#.",
     "#.#..#.#",
     "###..###",
     "#o#..#o#",
     "###..###",
     "###..###",
     "........"},
    {"........",  // small factory
     "........",
     ".....#..",
     ".....#..",
     "..#..#..",
     "..##.#..",
     "..####..",
     "..####.."},
    {"........",  // medium factory
     "......#.",
     "......#.",
     ".#..#.#.",
     ".##.###.",
     ".######.",
     ".#o#o##.",
     ".######."},
    {"......#.",  // large factory
     "......#.",
     "#..#..#.",
     "##.##.#.",
     "########",
     "#o#o#o##",
     "########",
     "########"},
}};

void stampGlyph(QImage& img, int x0, int y0, const Glyph& g, QRgb ink, QRgb deep) {
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            char ch = g[static_cast<std::size_t>(y)][x];
            if (ch == '#') img.setPixel(x0 + x, y0 + y, ink);
            if (ch == 'o') img.setPixel(x0 + x, y0 + y, deep);
        }
}

QImage drawBaseMarker(int index) {
    const QRgb family = index < 3 ? Teal : index < 6 ? Coral : Bronze;
    const QRgb deep = index < 3 ? TealDeep : index < 6 ? CoralDeep : BronzeDeep;
    Sketch s(12, 12, KeyMagenta);
    s.outline(circle(6, 6, 5.5), family, Ink, 0.7);
    QImage img = s.result(KeyMagenta);
    stampGlyph(img, 2, 2, MarkerGlyphs[static_cast<std::size_t>(index)], Paper, deep);
    return img;
}

// ---------------------------------------------------------------------------
// The speed-button glyphs: the normal glyph and the disabled one side by
// side, 36 x 22 each; magenta (the bottom-left pixel) is see-through.

QImage disabledGlyph(const QImage& glyph) {
    QImage out = glyph.copy();
    for (int y = 0; y < out.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if ((line[x] & 0xffffffu) == (KeyMagenta & 0xffffffu)) continue;
            int g = 132 + luminance(line[x]) * 90 / 255;
            line[x] = qRgb(g, g, g);
        }
    }
    return out;
}

QImage buttonPair(const QImage& glyph) {
    QImage out = solid(72, 22, KeyMagenta);
    blit(out, 0, 0, glyph);
    blit(out, 36, 0, disabledGlyph(glyph));
    return out;
}

// "Go": an arrow to the right; "back": to the left.
void goArrow(Sketch& s, double tipX, double y, bool right) {
    const double d = right ? 1.0 : -1.0;
    QPainterPath p = polygon({{tipX, y},
                              {tipX - d * 5.0, y - 4.6},
                              {tipX - d * 5.0, y - 1.8},
                              {tipX - d * 9.6, y - 1.8},
                              {tipX - d * 9.6, y + 1.8},
                              {tipX - d * 5.0, y + 1.8},
                              {tipX - d * 5.0, y + 4.6}});
    s.outline(p, Gold, Ink, 0.9);
}

QImage marketGlyph() {
    // A shop front with a striped awning, and an arrow going to it.
    Sketch s(36, 22, KeyMagenta);
    s.outline(rect(9.0, 8.6, 18.0, 11.0), PaperShade, Ink, 1.0);
    s.fillRect(16.0, 12.0, 4.0, 7.6, Navy);   // door
    s.fillRect(11.0, 11.2, 3.6, 3.6, Sky);    // windows
    s.fillRect(21.4, 11.2, 3.6, 3.6, Sky);
    for (int i = 0; i < 5; ++i) {
        QRgb c = i % 2 ? Paper : Coral;
        double x = 7.6 + i * 4.16;
        s.fillRect(x, 3.2, 4.16, 4.2, c);
        s.fillEllipse(x + 2.08, 7.4, 2.08, 1.7, c);
    }
    s.line({7.6, 3.2}, {28.4, 3.2}, Ink, 1.0);
    s.fillRect(7.2, 2.4, 0.9, 5.0, Ink);
    s.fillRect(27.9, 2.4, 0.9, 5.0, Ink);
    goArrow(s, 34.8, 15.0, true);
    return s.result(KeyMagenta);
}

QImage mapGlyph() {
    // The globe, and an arrow going back to it.
    Sketch s(36, 22, KeyMagenta);
    const double cx = 20.0, cy = 10.6, r = 9.2;
    const QPainterPath globe = circle(cx, cy, r);
    s.fill(globe, Sea);
    s.painter().save();
    s.painter().setClipPath(globe);
    s.fill(polygon({{12.0, 4.4}, {16.4, 2.6}, {20.2, 3.6}, {19.6, 6.8}, {16.8, 8.0}, {17.6, 11.2}, {15.2, 13.0},
                    {12.6, 11.6}, {11.2, 8.0}}),
           Leaf);
    s.fill(polygon({{22.6, 9.4}, {26.6, 8.2}, {29.6, 11.0}, {28.0, 15.4}, {24.6, 18.6}, {22.2, 16.2}, {23.4, 13.0}}),
           Leaf);
    s.fill(polygon({{16.6, 16.0}, {19.4, 15.6}, {19.0, 18.0}, {16.8, 18.2}}), Leaf);
    s.fill(circle(cx - 4.6, cy - 5.0, 2.4), mix(Sea, Paper, 0.35));  // shine
    s.painter().restore();
    s.painter().strokePath(globe, QPen(QColor::fromRgb(Ink), 1.0));
    goArrow(s, 1.4, 15.6, false);
    return s.result(KeyMagenta);
}

}  // namespace

QImage drawSymbolSheet() { return drawSheet(145, 63, CardPurple, 29, 21, 5, 3, drawSymbol); }
QImage drawHitSheet() { return drawSheet(252, 168, KeyWhite, 42, 42, 6, 4, drawHit); }
QImage drawRankSheet() { return drawSheet(304, 64, Ink, 16, 32, 19, 2, drawRank); }
QImage drawFlagSheet() { return drawSheet(140, 221, Ink, 20, 13, 7, 17, drawFlag); }
QImage drawArrowSheet() { return drawSheet(84, 20, Sea, 21, 20, 4, 1, drawArrow); }
QImage drawBaseSheet() { return drawSheet(105, 20, KeyMagenta, 21, 20, 5, 1, drawBase); }
QImage drawBaseMarkerSheet() { return drawSheet(36, 36, KeyMagenta, 12, 12, 3, 3, drawBaseMarker); }
QImage drawMarketButton() { return buttonPair(marketGlyph()); }
QImage drawMapButton() { return buttonPair(mapGlyph()); }

QImage drawStripe() {
    QImage img = solid(64, 6, TealDeep);
    for (int y = 2; y < 4; ++y)
        for (int x = 0; x < 64; ++x) img.setPixel(x, y, Gold);
    for (int y = 4; y < 6; ++y)
        for (int x = 0; x < 64; ++x) img.setPixel(x, y, CoralDeep);
    return img;
}

QImage drawPlaceholder() {
    Sketch s(16, 16, Ink);
    s.fillRect(1, 1, 14, 14, Paper);
    s.line({3, 13}, {13, 3}, Teal, 2.0);
    return s.result();
}

void registerStartupArt(AssetRegistry& r) {
    // One spelling for the folder the game also writes as \SLI\IL\.
    r.addFolder("SLI/il");
    r.addBmp("SLI/il/0.BMP", drawPlaceholder);
    r.addBmp("SLI/il/MR_SYMBOL.BMP", drawSymbolSheet);
    r.addBmp("SLI/il/MR_BUM.BMP", drawHitSheet);
    r.addBmp("SLI/il/MR_CIN.BMP", drawRankSheet);
    r.addBmp("SLI/il/MR_ZAS.BMP", drawFlagSheet);
    r.addBmp("SLI/il/MR_AROW.BMP", drawArrowSheet);
    r.addBmp("SLI/il/MR_BAZE.BMP", drawBaseSheet);
    r.addBmp("SLI/il/MR_BAZEml.BMP", drawBaseMarkerSheet);
    r.addBmp("SLI/button/ButMar.BMP", drawMarketButton);
    r.addBmp("SLI/button/butMAP.BMP", drawMapButton);
    r.addBmp("SLI/POM/STR.BMP", drawStripe);
}

}  // namespace artgen
