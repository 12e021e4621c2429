/*
 * Draws the catalogue pictures and the blank placeholder as JPEG assets, from geometry and palette
 * colours alone. cataloguePictures turns the world catalogue into a list without duplicates, in
 * which each entry carries its kind (tip and podtip) and its running number within that kind.
 * drawCataloguePicture sends an entry by tip to a person, jet, shop, factory, agency, magazine or
 * station painter. For people, personFor first turns the running number and a hash of the picture
 * name into a Person, and the draw functions then paint it layer by layer, so their call order
 * decides what covers what. There is no random state: the same catalogue gives the same choices,
 * while a new record can change the look of later ones of its kind.
 */
#include "tools/artgen/portraits_art.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <tuple>

#include <QTransform>

#include "tools/artgen/draw.h"
#include "tools/artgen/flight_art.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/registry.h"
#include "tools/artgen/screens_art.h"
#include "world/catalog.h"

namespace artgen {

using namespace palette;

namespace {

// Every picture is drawn in units of a 100 x 100 square.
constexpr double U = 100.0;
// The JPEG quality handed to the registry for the blank picture and for each catalogue picture
// alike.
constexpr int PortraitQuality = 95;

// cataloguePictures builds its duplicate keys with this. The lambda takes an unsigned char because
// std::tolower is undefined for negative values other than EOF, and a plain char above 127 may be
// negative.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Wraps the index round the table, so callers can pass a raw hash or a running number without a
// range check. The index is unsigned, so the remainder cannot be negative; an empty table would
// divide by zero.
template <std::size_t N>
QRgb pick(const std::array<QRgb, N>& a, std::uint64_t i) {
    return a[static_cast<std::size_t>(i % N)];
}

// ---------------------------------------------------------------------------
// Backgrounds, computed at the picture's size from unit coordinates.

QImage backdrop(int size, QRgb top, QRgb bottom, double angle = 0.0) {
    // The gradient runs 50 units either way from the centre along the given angle in radians.
    // Angle 0 goes straight down, from (50, 0) to (50, 100); angle 0.5 leans it, from about (26,
    // 6) to (74, 94). The factor f turns units into pixels, 0.5 for a 50 pixel picture and 1 for a
    // 100 pixel one.
    const double f = size / U;
    const double dx = std::sin(angle) * 50, dy = std::cos(angle) * 50;
    return kit::linear(size, size, {(50 - dx) * f, (50 - dy) * f}, {(50 + dx) * f, (50 + dy) * f},
                       {{0.0, top}, {1.0, bottom}});
}

// Takes the centre and both radii in units and scales them by the image width, so one call gives
// the same composition at 50 and at 100 pixels. The width serves for both axes, which relies on
// square pictures.
void glowU(QImage& img, double cx, double cy, double rx, double ry, QRgb c, double k) {
    const double f = img.width() / U;
    kit::glow(img, {cx * f, cy * f}, rx * f, ry * f, c, k);
}

// Needed wherever a kit function works directly on the image, as for shadows and tints. Inside
// paintOver the painter is already scaled, and a path converted here would be scaled twice.
QPainterPath toPixels(const QImage& img, const QPainterPath& unitsPath) {
    const double f = img.width() / U;
    return QTransform::fromScale(f, f).map(unitsPath);
}

// The painter is scaled before the callback runs, so everything drawn in it is given in units, pen
// widths included. The base must already have its final size, since the scale is read from its
// width.
QImage paintOver(const QImage& base, const std::function<void(Sketch&)>& draw) {
    return kit::over(base, [&](Sketch& s) {
        s.painter().scale(base.width() / U, base.width() / U);
        draw(s);
    });
}

// ---------------------------------------------------------------------------
// People.

enum class Look {
    // drawClothes, drawProp, personBackdrop and personFor each switch on this. A new value needs a
    // case in personBackdrop above all, because that function has no default and would return a
    // null image.
    Business,
    Model,
    Supermodel,
    Designer,
    Celebrity,
    Manager,
    Supervisor,
    Lawyer,
    Inspector,
    Jury,
    Critic,
    Editor,
    Reporter
};

// All the choices for one figure, filled by personFor and only read by the draw functions. The
// defaults give a plain business woman, so personFor needs to set only what differs for a look.
struct Person {
    Look look = Look::Business;
    bool fem = true;
    // The accent serves several things at once: tie or scarf, hat, hair band, drop earrings,
    // pendant and some props. The lip colour is used for women only; a man's mouth is a line mixed
    // from the skin colour.
    QRgb skin = Skin, hair = HairBrown, clothes = Navy, accent = Coral, lips = CoralDeep;
    // Runs from 0 to 7 and is read together with fem: the same number is a different cut for a
    // woman and for a man. The back and front hair functions both switch on it, so a style has to
    // be changed in both.
    int hairStyle = 0;
    // Reduced in drawClothes by a modulus that depends on the look: 5 for the jacket wearers, 7
    // for models and celebrities, 4 for designers. Any value that is not negative is therefore
    // valid, and outfit 7 on a model is the same dress as outfit 0.
    int outfit = 0;
    int glasses = 0;   // 0 none, 1 round, 2 square, 3 sunglasses
    int beard = 0;     // 0 none, 1 moustache, 2 beard, 3 goatee
    int hat = 0;       // 0 none, 1 beret, 2 fedora, 3 wide brim
    int earrings = 0;  // 0 none, 1 studs, 2 hoops, 3 drops
    int necklace = 0;  // 0 none, 1 pearls, 2 pendant, 3 choker
    // Positive values turn the head clockwise, as y grows downwards. personFor keeps it within 7.2
    // degrees either way.
    double tilt = 0;   // head tilt in degrees
    double shift = 0;  // the figure's offset along x
    // Widens the shoulders only. The neck opening in torsoShape keeps its width, so collars and
    // lapels fit at any value.
    double broad = 1;  // shoulder width factor
};

// The table length is repeated as a literal in personFor, as in cyc(6, 5, 2). A tone added here is
// never picked there until that 6 is raised, and the step of 5 must then still share no factor
// with the new length.
constexpr std::array<QRgb, 6> Skins = {SkinLight, Skin, SkinTan, SkinBrown, SkinDeep, qRgb(222, 172, 132)};
// Worn by business people and by the roles; models, designers and celebrities take their hair from
// FashionHair.
constexpr std::array<QRgb, 7> NaturalHair = {HairBlack,  HairBrown,    HairChestnut, HairAuburn,
                                             HairBlonde, HairPlatinum, HairGrey};
constexpr std::array<QRgb, 8> FashionHair = {HairBlack,    HairBlonde, HairAuburn, HairChestnut,
                                             HairPlatinum, Teal,       HairBrown,  Rose};

// Gives the same value as the body centre in drawPerson, so shift moves the whole figure and the
// head never slides off the neck.
double headX(const Person& p) { return 50 + p.shift; }

// The upper part of a slightly enlarged head ellipse, cut by a hairline
// that may slant (slope per unit of x).
QPainterPath cap(double hx, double hairline, double volume, double slope = 0.0) {
    // The volume puffs the dome out beyond the skull: 0.6 gives half-axes of 16.4 and 19 with the
    // top near y 19.3. A small negative volume, as the cropped cut uses, makes the hair sit
    // tighter.
    const QPainterPath dome = ellipse(hx, 38.5 - volume * 0.4, 15.8 + volume, 18.4 + volume);
    // The lower edge is the line y = hairline + slope * (x - hx), so it passes through the
    // hairline exactly at the middle of the head. With hairline 31 and slope 0.16 it lies 1.6
    // lower 10 units to the right and 1.6 higher 10 units to the left.
    const QPainterPath cut =
        polygon({{0, 0}, {100, 0}, {100, hairline + slope * (100 - hx)}, {0, hairline - slope * hx}});
    return dome.intersected(cut);
}

// The points are half-widths from hx paired with absolute heights, and kit::mirrored adds the
// other side. Women get the narrower jaw, 11.2 against 13.2 at y 52. Hair, ears, glasses and beard
// are placed to fit these numbers, so a change here has to be followed there.
QPainterPath headShape(const Person& p, double hx) {
    if (p.fem)
        return kit::mirrored(hx, {{0.8, 22.5}, {10.2, 25}, {14.2, 33}, {14.4, 43}, {11.2, 52}, {5.6, 58}, {0.6, 59.4}});
    return kit::mirrored(hx, {{0.8, 22.2}, {10.8, 24.6}, {15, 33}, {15.2, 43}, {13.2, 52}, {7.6, 58.2}, {0.6, 59.6}});
}

// The first half-width, 7.5, is not multiplied by broad and matches the top of the V in
// drawClothes. The last point lies at y 106, below the picture, so the bottom edge of an outlined
// torso stays out of sight.
QPainterPath torsoShape(double cx, double broad) {
    const double b = broad;
    return kit::mirrored(cx, {{7.5, 62}, {19 * b, 66}, {30 * b, 71}, {37 * b, 81}, {40 * b, 96}, {41 * b, 106}});
}

// This layer goes down before the clothes and the head, so only what sticks out past them remains
// visible. Styles that end at the hairline, such as a woman's 2 and 5 or a man's 0 to 5, have
// nothing to draw here.
void drawHairBack(Sketch& s, const Person& p, double hx) {
    const QRgb h = p.hair;
    if (p.fem) {
        switch (p.hairStyle) {
        case 0: s.fill(roundedRect(hx - 17.5, 30, 35, 50, 8), h); break;
        // The ellipse is cut at y 61 to give the bob a straight lower edge.
        case 1: s.fill(ellipse(hx, 42, 19, 19.5).intersected(rect(0, 0, 100, 61)), h); break;
        case 3:  // ponytail swinging behind
            s.fill(
                kit::smooth({{hx + 10, 24}, {hx + 21, 36}, {hx + 23, 52}, {hx + 18, 68}, {hx + 15, 50}, {hx + 12, 34}}),
                h);
            break;
        case 4:  // curls all round
            for (int i = 0; i < 11; ++i) {
                // The sine is subtracted while y grows downwards, so the angles from -200 to 20
                // degrees run from the left side, round below the head, to the right side: -90
                // degrees lands at y 59. The crown is left to the curls in drawHairFront.
                const double a = (-200.0 + i * 22.0) * std::numbers::pi / 180.0;
                s.fill(circle(hx + 19 * std::cos(a), 39 - 20 * std::sin(a), 9.5), h);
            }
            s.fill(ellipse(hx, 40, 20, 22), h);
            break;
        case 6:  // long and wavy
            s.fill(kit::smooth({{hx - 16, 28},
                                {hx + 16, 28},
                                {hx + 20, 44},
                                {hx + 17, 58},
                                {hx + 22, 72},
                                {hx + 18, 86},
                                {hx - 18, 86},
                                {hx - 22, 72},
                                {hx - 17, 58},
                                {hx - 20, 44}}),
                   h);
            break;
        case 7:  // long over one shoulder
            s.fill(kit::smooth({{hx - 15, 28},
                                {hx + 8, 24},
                                {hx + 16, 34},
                                {hx + 10, 50},
                                {hx - 2, 62},
                                {hx - 8, 88},
                                {hx - 20, 88},
                                {hx - 19, 60},
                                {hx - 18, 40}}),
                   h);
            break;
        default: break;
        }
    } else {
        switch (p.hairStyle) {
        // A knot at the back of the head. It sits 12 units off centre, so part of it shows past
        // the skull.
        case 6: s.fill(circle(hx + 12, 21, 5.5), h); break;
        case 7: s.fill(roundedRect(hx - 16.6, 30, 33.2, 30, 6), h); break;
        default: break;
        }
    }
}

// Painted after the face, so fringes and side strands lie over the forehead and cheeks, and before
// the earrings and the hat, which must stay on top.
void drawHairFront(Sketch& s, const Person& p, double hx) {
    const QRgb h = p.hair;
    const QRgb dark = mix(h, Ink, 0.3);
    if (p.fem) {
        switch (p.hairStyle) {
        case 0:
            // The slanted cap gives a side parting. The two strips below join it to the long panel
            // from drawHairBack by covering the skin between the cap and the panel on each side.
            s.fill(cap(hx, 31, 0.6, 0.16), h);
            s.fill(polygon({{hx - 16.4, 30}, {hx - 11.8, 30}, {hx - 12.8, 58}, {hx - 17.5, 62}}), h);
            s.fill(polygon({{hx + 16.4, 30}, {hx + 11.8, 30}, {hx + 12.8, 58}, {hx + 17.5, 62}}), h);
            s.line({hx - 3, 22}, {hx + 6, 31}, dark, 0.9);
            break;
        case 1:
            s.fill(cap(hx, 33, 1.2), h);
            s.fill(rect(hx - 18.2, 30, 5.4, 29), h);
            s.fill(rect(hx + 12.8, 30, 5.4, 29), h);
            s.line({hx - 12, 33}, {hx + 12, 33}, dark, 0.8);
            break;
        case 2:
            // The bun goes first so that the cap overlaps its lower edge and it seems to sit
            // behind the crown. It reaches up to y 9.7, higher than the top of a beret.
            s.fill(circle(hx, 17.5, 7.8), h);
            s.fill(cap(hx, 30.5, 0.4, -0.1), h);
            s.line({hx - 4.5, 17.5}, {hx + 4.5, 17.5}, dark, 0.8);
            break;
        case 3:
            s.fill(cap(hx, 30, 0.4, -0.12), h);
            s.fill(circle(hx + 12, 25, 2.6), p.accent);  // the band
            break;
        case 4:
            for (int i = 0; i < 7; ++i)
                s.fill(circle(hx - 12 + i * 4, 27 - 3.2 * std::sin(i * std::numbers::pi / 6), 4.2), h);
            break;
        case 5:
            s.fill(cap(hx, 29, 0.5, 0.34), h);
            s.fill(polygon({{hx - 15, 30}, {hx - 6, 24}, {hx - 13, 38}}), h);
            break;
        case 6:
            // Two caps with opposite slopes joined give a hairline that is highest at the middle
            // and falls to both sides, as with a centre parting: y 30 at hx and 31.8 ten units out
            // on either side.
            s.fill(cap(hx, 30, 0.5, 0.18).united(cap(hx, 30, 0.5, -0.18)), h);
            s.line({hx, 21}, {hx, 28}, dark, 0.8);
            break;
        default: s.fill(cap(hx, 31, 0.6, 0.3), h); break;
        }
    } else {
        switch (p.hairStyle) {
        case 0:
            s.fill(cap(hx, 29, 0.3), h);
            s.fill(rect(hx - 15.4, 31, 2.6, 10), h);
            s.fill(rect(hx + 12.8, 31, 2.6, 10), h);
            break;
        case 1:
            s.fill(cap(hx, 30, 0.4, -0.08), h);
            s.fill(ellipse(hx + 4, 24.5, 11.5, 5.5), h);
            s.line({hx - 6, 22.5}, {hx - 8, 29}, dark, 0.9);
            break;
        case 2:
            s.fill(cap(hx, 29, 0.3), h);
            s.fill(kit::smooth({{hx - 8, 24}, {hx + 2, 16.5}, {hx + 13, 19}, {hx + 11, 26}}), h);
            break;
        case 3:  // bald: a shine, hair only at the sides
            // There is no cap at all here, so the skull shape itself is the outline. The highlight
            // is mixed from the skin colour and therefore suits every tone.
            s.fill(rect(hx - 15.2, 34, 2.4, 9), h);
            s.fill(rect(hx + 12.8, 34, 2.4, 9), h);
            s.fill(ellipse(hx - 4, 27, 4, 2.2), mix(p.skin, Paper, 0.35));
            break;
        // A cropped cut: the negative volume keeps the hair inside the line of the other cuts, and
        // mixing in the skin colour makes it look thin.
        case 4: s.fill(cap(hx, 28, -0.2), mix(h, p.skin, 0.35)); break;
        case 5:
            for (int i = 0; i < 7; ++i) {
                // Here the sine is added, unlike for the curls in drawHairBack, so 200 to 338
                // degrees run over the top of the head: the outer curls sit near y 28 and the
                // middle ones near y 20.
                const double a = (200.0 + i * 23.0) * std::numbers::pi / 180.0;
                s.fill(circle(hx + 12.5 * std::cos(a), 32 + 12 * std::sin(a), 5.2), h);
            }
            break;
        case 6: s.fill(cap(hx, 28, 0.2, -0.06), h); break;
        default:
            s.fill(cap(hx, 30, 0.5, 0.12).united(cap(hx, 30, 0.5, -0.12)), h);
            s.line({hx + 2, 21}, {hx + 1, 28}, dark, 0.8);
            break;
        }
    }
}

// Works from the eyes down and leaves the beard to last, over the mouth. All colours are mixed
// with the skin or hair colour, so contrast stays moderate on light and dark skin alike.
void drawFace(Sketch& s, const Person& p, double hx) {
    const QRgb ink = mix(Ink, p.skin, 0.15);
    const QRgb brow = mix(p.hair, Ink, 0.45);
    // Dark lenses replace the eyes and brows altogether, which is why the eyes are drawn only in
    // the other branch.
    if (p.glasses == 3) {  // sunglasses
        s.fill(roundedRect(hx - 11, 38.2, 9.6, 6.6, 2.8), Ink);
        s.fill(roundedRect(hx + 1.4, 38.2, 9.6, 6.6, 2.8), Ink);
        s.line({hx - 1.6, 40}, {hx + 1.6, 40}, Ink, 1.0);
        s.fill(ellipse(hx - 8.5, 40, 1.6, 0.9), mix(Sky, Paper, 0.4));
    } else {
        for (int side = -1; side <= 1; side += 2) {
            s.fill(ellipse(hx + side * 6, 41.5, 2.5, 1.9), ink);
            // The highlight is moved 0.7 to the right in both eyes rather than mirrored, so both
            // seem lit from the same side.
            s.fill(circle(hx + side * 6 + 0.7, 40.9, 0.6), mix(Paper, p.skin, 0.2));
            // The inner end of a woman's brow is raised by 0.6, from 36.8 to 36.2, and the line is
            // thinner.
            s.line({hx + side * 3.6, 36.8 - (p.fem ? 0.6 : 0)}, {hx + side * 8.6, 36.4}, brow, p.fem ? 1.0 : 1.5);
        }
        if (p.glasses) {
            const QRgb frame = p.glasses == 1 ? GoldDeep : Ink;
            for (int side = -1; side <= 1; side += 2) {
                // Only the rim is stroked, without a fill, so the eyes drawn above stay visible
                // through the lens.
                const QPainterPath lens = p.glasses == 1 ? circle(hx + side * 6, 41.5, 4.4)
                                                         : roundedRect(hx + side * 6 - 4.6, 38, 9.2, 7, 1.4);
                s.painter().strokePath(lens, QPen(QColor::fromRgb(frame), 1.0));
            }
            s.line({hx - 1.6, 41}, {hx + 1.6, 41}, frame, 0.9);
        }
    }
    s.line({hx + 0.6, 43.5}, {hx + 1.6, 48.4}, mix(p.skin, Ink, 0.28), 1.0);
    if (p.fem) {
        s.fillEllipse(hx - 8.4, 48, 3.0, 1.8, mix(p.skin, Rose, 0.3));
        s.fillEllipse(hx + 8.4, 48, 3.0, 1.8, mix(p.skin, Rose, 0.3));
        s.fill(ellipse(hx, 52.6, 4.2, 1.7), p.lips);
        s.line({hx - 3.6, 52.4}, {hx + 3.6, 52.4}, mix(p.lips, Ink, 0.4), 0.5);
    } else {
        s.polyline({{hx - 4.2, 52}, {hx, 53.3}, {hx + 4.2, 52}}, mix(p.skin, CoralDeep, 0.55), 1.2);
    }
    const QRgb beard = mix(p.hair, p.skin, 0.1);
    switch (p.beard) {
    case 1: s.fill(polygon({{hx - 5.5, 50.6}, {hx + 5.5, 50.6}, {hx + 4, 49}, {hx - 4, 49}}), beard); break;
    case 2:
        // An ellipse round the mouth is cut out of the beard. As the beard is painted after the
        // mouth, it would otherwise cover it: the mouth spans 4.2 units to either side and the
        // hole 5.
        s.fill(kit::mirrored(hx, {{4.5, 49.2}, {12.6, 47}, {13.4, 51}, {8.8, 58}, {0.6, 61.5}})
                   .subtracted(ellipse(hx, 52.6, 5.0, 2.0)),
               beard);
        break;
    case 3: s.fill(ellipse(hx, 57.5, 3.6, 3), beard); break;
    default: break;
    }
}

void drawEarrings(Sketch& s, const Person& p, double hx) {
    for (int side = -1; side <= 1; side += 2) {
        // The ears are drawn by drawPerson 14.2 units from the middle and end at y 47.2, so 14.6
        // and a height near 48 hang the jewellery from the lobe. Moving the ears means moving this
        // too.
        const double x = hx + side * 14.6;
        switch (p.earrings) {
        case 1: s.fill(circle(x, 48, 1.4), Gold); break;
        case 2: s.painter().strokePath(circle(x, 50.5, 2.8), QPen(QColor::fromRgb(Gold), 1.0)); break;
        case 3:
            s.line({x, 47.5}, {x, 51}, GoldDeep, 0.7);
            s.fill(ellipse(x, 52.5, 1.6, 2.4), p.accent);
            break;
        default: break;
        }
    }
}

// Called last among the head layers apart from the designer's pencil, so a hat covers the hair
// whatever the style. In each kind the wide part is drawn first and the crown or knob over it. The
// colour comes from the accent, which also ties the hat to the rest of the dress.
void drawHat(Sketch& s, const Person& p, double hx) {
    const QRgb c = mix(p.accent, Ink, 0.25);
    switch (p.hat) {
    case 1:  // beret
        s.outline(ellipse(hx - 2, 23.5, 17.5, 7), c, mix(c, Ink, 0.4), 0.8);
        s.fill(circle(hx - 2, 16.8, 1.6), c);
        break;
    case 2:  // fedora
        s.outline(ellipse(hx, 26.5, 22, 4.6), c, mix(c, Ink, 0.45), 0.8);
        s.outline(
            kit::smooth(
                {{hx - 13, 26}, {hx - 12, 16}, {hx - 4, 12}, {hx, 14}, {hx + 4, 12}, {hx + 12, 16}, {hx + 13, 26}},
                true),
            c, mix(c, Ink, 0.45), 0.8);
        // The band is mixed with the clothes colour so that it stands out from the felt even
        // though both start from the accent.
        s.fill(rect(hx - 13, 22, 26, 3.2), mix(c, p.clothes, 0.5));
        break;
    case 3:  // wide brim
        s.outline(ellipse(hx, 25.5, 30, 6.5), c, mix(c, Ink, 0.4), 0.8);
        // The crown is cut flat at y 25, just above the centre of the brim, so it appears to stand
        // on it.
        s.outline(ellipse(hx, 19, 14, 9).intersected(rect(0, 0, 100, 25)), c, mix(c, Ink, 0.4), 0.8);
        s.fill(rect(hx - 14, 21.5, 28, 2.8), Paper);
        break;
    default: break;
    }
}

void drawNecklace(Sketch& s, const Person& p, double cx) {
    switch (p.necklace) {
    case 1:
        for (int i = 0; i < 9; ++i) {
            // The angles run from 200 to 340 degrees, where the sine is negative, and subtracting
            // it hangs the pearls below y 63: the outer ones at about 65.4 and the middle one at
            // 70.
            const double a = (200.0 + i * 17.5) * std::numbers::pi / 180.0;
            s.fill(circle(cx + 10 * std::cos(a), 63 - 7 * std::sin(a), 1.3), mix(Paper, PaperShade, 0.3));
        }
        break;
    case 2: {
        QPainterPath chain;
        chain.moveTo(cx - 7, 63);
        chain.quadTo(cx, 74, cx + 7, 63);
        s.painter().strokePath(chain, QPen(QColor::fromRgb(Gold), 0.7));
        s.outline(polygon({{cx, 68.4}, {cx + 2.4, 71}, {cx, 74}, {cx - 2.4, 71}}), p.accent, GoldDeep, 0.5);
        break;
    }
    case 3: s.fill(rect(cx - 6.2, 60.2, 12.4, 2.2), p.accent); break;
    default: break;
    }
}

// The clothes over the torso, by look and outfit.
void drawClothes(Sketch& s, const Person& p, double cx) {
    // Runs before the neck is painted, so whatever is drawn here above y 65 near the middle may be
    // covered again. drawPerson therefore repaints the high collars of some outfits. Fabrics made
    // of strips are intersected with this torso path to keep them inside the figure.
    const QPainterPath torso = torsoShape(cx, p.broad);
    const QRgb c = p.clothes;
    const QRgb shade = mix(c, Ink, 0.3);
    const QRgb light = mix(c, Paper, 0.25);
    const QRgb shirt = mix(Paper, Mist, 0.3);
    // Drawn after the shirt so that the jacket edges overlap it. The inner edges run from the neck
    // down to 1.5 units either side of the middle at y 96.
    auto lapels = [&](QRgb col) {
        s.fill(polygon({{cx - 7.5, 62.5}, {cx - 13, 65}, {cx - 9, 74}, {cx - 12, 76}, {cx - 1.5, 96}}), col);
        s.fill(polygon({{cx + 7.5, 62.5}, {cx + 13, 65}, {cx + 9, 74}, {cx + 12, 76}, {cx + 1.5, 96}}), col);
    };
    // The depth is the y of the tip, not a length: 90 is a long jacket opening and 76 a short one.
    // In the skin colour the same shape serves as a neckline.
    auto vShape = [&](QRgb col, double depth) { s.fill(polygon({{cx - 7.6, 62}, {cx + 7.6, 62}, {cx, depth}}), col); };
    switch (p.look) {
    case Look::Business:
    case Look::Manager:
    case Look::Jury:
    case Look::Editor:
    case Look::Reporter:
    case Look::Critic: {
        s.outline(torso, c, shade, 0.9);
        // The outfits 0, 1 and 2 share the shirt and differ by a tie, a bow tie or a pocket
        // square. personFor gives business men those three and business women 3 or 4, while the
        // roles use their running number and can meet any of the five.
        const int o = p.outfit % 5;
        if (o == 3) {  // blouse with a round neck
            s.fill(ellipse(cx, 64, 10, 7).intersected(torso), p.accent);
            lapels(shade);
        } else if (o == 4) {  // turtleneck under the jacket
            vShape(p.accent, 90);
            s.fill(roundedRect(cx - 7.4, 58.5, 14.8, 7, 2.5), p.accent);
            lapels(shade);
        } else {
            vShape(shirt, 90);
            if (o == 0) {
                s.fill(polygon({{cx - 2.3, 67.5}, {cx + 2.3, 67.5}, {cx + 3.4, 84}, {cx, 89}, {cx - 3.4, 84}}),
                       p.accent);
                s.fill(polygon({{cx - 2.6, 64}, {cx + 2.6, 64}, {cx + 1.8, 68}, {cx - 1.8, 68}}),
                       mix(p.accent, Ink, 0.3));
            } else if (o == 1) {
                s.fill(polygon({{cx, 66}, {cx - 6, 63}, {cx - 6, 69}}), p.accent);
                s.fill(polygon({{cx, 66}, {cx + 6, 63}, {cx + 6, 69}}), p.accent);
                s.fill(circle(cx, 66, 1.4), mix(p.accent, Ink, 0.3));
            }
            s.fill(polygon({{cx - 7.6, 62}, {cx - 3.2, 67.5}, {cx - 1, 62.5}}), mix(shirt, SilverDeep, 0.2));
            s.fill(polygon({{cx + 7.6, 62}, {cx + 3.2, 67.5}, {cx + 1, 62.5}}), mix(shirt, SilverDeep, 0.2));
            lapels(shade);
            if (o == 2) s.fill(polygon({{cx + 17, 78}, {cx + 24, 77}, {cx + 23, 80.5}, {cx + 17.5, 81}}), p.accent);
        }
        break;
    }
    case Look::Model:
    case Look::Supermodel:
    case Look::Celebrity: {
        const int o = p.outfit % 7;
        // The break at the end of this block leaves the outer switch, so the dress code below and
        // the stole and sequins are skipped. For the other looks outfit 1 is the V-neck gown.
        if (p.look == Look::Celebrity && o == 1) {  // tuxedo
            s.outline(torso, mix(Ink, Navy, 0.3), Ink, 0.9);
            vShape(shirt, 88);
            lapels(mix(Ink, Charcoal, 0.5));
            s.fill(polygon({{cx, 65.5}, {cx - 6, 62.5}, {cx - 6, 68.5}}), p.accent);
            s.fill(polygon({{cx, 65.5}, {cx + 6, 62.5}, {cx + 6, 68.5}}), p.accent);
            break;
        }
        switch (o) {
        case 0:  // off the shoulder
            // The whole torso is painted as skin first, then the dress covers its lower part; the
            // bare shoulders are what remains. The halter works the same way.
            s.fill(torso, p.skin);
            s.outline(torso.intersected(kit::smooth({{0, 82}, {cx, 78}, {100, 82}, {100, 110}, {0, 110}})), c, shade,
                      0.8);
            s.fill(rect(0, 81, 100, 1.6).intersected(torso), light);
            break;
        case 1:  // V-neck gown
            s.outline(torso, c, shade, 0.8);
            vShape(p.skin, 84);
            break;
        case 2:  // halter
            s.fill(torso, p.skin);
            s.outline(torso.intersected(rect(0, 77, 100, 40)), c, shade, 0.8);
            s.fill(polygon({{cx - 6, 62}, {cx - 2.6, 62}, {cx - 8, 78}, {cx - 13, 78}}), c);
            s.fill(polygon({{cx + 6, 62}, {cx + 2.6, 62}, {cx + 8, 78}, {cx + 13, 78}}), c);
            break;
        case 3:  // high neck
            s.outline(torso, c, shade, 0.8);
            s.fill(roundedRect(cx - 7.6, 58, 15.2, 7, 2.5), c);
            s.line({cx - 7, 64.5}, {cx + 7, 64.5}, shade, 0.6);
            break;
        case 4:  // open shirt
            s.outline(torso, c, shade, 0.8);
            vShape(p.skin, 78);
            s.fill(polygon({{cx - 7.6, 62}, {cx - 12, 62.5}, {cx - 5, 72}}), light);
            s.fill(polygon({{cx + 7.6, 62}, {cx + 12, 62.5}, {cx + 5, 72}}), light);
            break;
        case 5:  // leather jacket over a tee
            s.outline(torso, c, Ink, 0.9);
            vShape(p.accent, 92);
            s.fill(polygon({{cx - 7.6, 62}, {cx - 16, 64}, {cx - 10, 80}, {cx - 3, 92}}), shade);
            s.fill(polygon({{cx + 7.6, 62}, {cx + 16, 64}, {cx + 10, 80}, {cx + 3, 92}}), shade);
            break;
        default:  // knit with stripes
            s.outline(torso, c, shade, 0.8);
            // Each stripe spans the full picture and is clipped to the torso, so its ends follow
            // the body. The loop gives stripes at y 74, 81, 88, 95 and 102.
            for (double y = 74; y < 104; y += 7) s.fill(rect(0, y, 100, 2.4).intersected(torso), p.accent);
            s.fill(roundedRect(cx - 7.6, 59.5, 15.2, 5, 2), shade);
            break;
        }
        if (p.look == Look::Celebrity && o == 0) {  // a fur stole over the shoulders
            for (int i = 0; i < 9; ++i) {
                const double t = i / 8.0;
                // Nine overlapping tufts run from shoulder to shoulder as t goes from 0 to 1.
                // Their height follows the distance from the middle, so the centres lie at y 77 in
                // the middle and 84 at the ends.
                const double x = cx - 34 * p.broad + 68 * p.broad * t;
                const double y = 76 + 7 * std::abs(t - 0.5) * 2 - 3;
                s.fill(circle(x, y + 4, 6.2), mix(p.accent, Paper, 0.45));
            }
        }
        if (p.look == Look::Celebrity && o == 2)
            for (int i = 0; i < 12; ++i)
                s.fill(circle(cx - 26 + (i * 37) % 52, 82 + (i * 13) % 20, 0.9), mix(Lamp, Paper, 0.4));
        break;
    }
    case Look::Designer: {
        const int o = p.outfit % 4;
        s.outline(torso, c, shade, 0.8);
        if (o == 0 || o == 3) {  // turtleneck, with a measuring tape round the neck
            // drawPerson paints this same collar again after the neck, with the same two colours.
            // A change of size or colour has to be made in both places.
            s.fill(roundedRect(cx - 7.6, 58, 15.2, 7, 2.5), o == 0 ? c : light);
            if (o == 3) {  // a waistcoat
                s.fill(polygon({{cx - 20, 68}, {cx - 6, 66}, {cx - 1, 104}, {cx - 22, 104}}), shade);
                s.fill(polygon({{cx + 20, 68}, {cx + 6, 66}, {cx + 1, 104}, {cx + 22, 104}}), shade);
            }
            s.fill(polygon({{cx - 9, 62}, {cx - 6, 62}, {cx - 7, 100}, {cx - 10.5, 100}}), Gold);
            s.fill(polygon({{cx + 9, 62}, {cx + 6, 62}, {cx + 8, 96}, {cx + 11.5, 96}}), Gold);
            // The marks run down the left strip of the tape only; the right one stays plain.
            for (double y = 66; y < 98; y += 4) s.line({cx - 9.6, y}, {cx - 8.2, y}, GoldDeep, 0.5);
        } else if (o == 1) {  // a smock with a round collar and a pin cushion
            s.fill(ellipse(cx - 5, 64, 6.5, 4), Paper);
            s.fill(ellipse(cx + 5, 64, 6.5, 4), Paper);
            s.outline(roundedRect(cx + 10, 84, 12, 10, 2), light, shade, 0.6);
            s.outline(circle(cx - 18, 82, 5), p.accent, mix(p.accent, Ink, 0.4), 0.6);
            for (int i = 0; i < 4; ++i) s.fill(circle(cx - 20 + i * 1.6, 78.5 - (i % 2), 0.8), Silver);
        } else {  // shirt with a knotted scarf
            vShape(shirt, 84);
            s.fill(kit::smooth({{cx - 8, 62}, {cx + 8, 62}, {cx + 5, 68}, {cx - 5, 68}}), p.accent);
            s.fill(polygon({{cx - 1, 67}, {cx + 3, 67}, {cx + 6, 82}, {cx + 1, 80}}), p.accent);
            s.fill(polygon({{cx - 1, 67}, {cx + 2, 67}, {cx - 3, 80}, {cx - 6, 78}}), mix(p.accent, Ink, 0.2));
        }
        break;
    }
    case Look::Supervisor: {
        s.outline(torso, c, shade, 0.8);
        vShape(mix(c, Paper, 0.6), 76);
        s.fill(polygon({{cx - 7.6, 62}, {cx - 12, 62.5}, {cx - 4, 70}}), light);
        s.fill(polygon({{cx + 7.6, 62}, {cx + 12, 62.5}, {cx + 4, 70}}), light);
        s.outline(roundedRect(cx + 14, 78, 9, 6, 1), Paper, SilverDeep, 0.5);  // a badge
        break;
    }
    case Look::Lawyer: {
        // The gown has a fixed colour, so the suit colour that personFor picks for this look does
        // not show.
        s.outline(torso, mix(Ink, Navy, 0.3), Ink, 0.9);
        vShape(Paper, 80);
        s.fill(polygon({{cx - 4, 64}, {cx - 0.4, 64}, {cx - 0.8, 76}, {cx - 4.6, 76}}), OffWhite);
        s.fill(polygon({{cx + 4, 64}, {cx + 0.4, 64}, {cx + 0.8, 76}, {cx + 4.6, 76}}), OffWhite);
        s.line({cx - 14, 64}, {cx - 20, 104}, mix(Ink, Navy, 0.6), 1.2);
        s.line({cx + 14, 64}, {cx + 20, 104}, mix(Ink, Navy, 0.6), 1.2);
        break;
    }
    case Look::Inspector: {  // a belted trench coat
        s.outline(torso, c, shade, 0.9);
        s.fill(polygon({{cx - 7.6, 62}, {cx - 18, 64}, {cx - 8, 78}, {cx, 72}}), light);
        s.fill(polygon({{cx + 7.6, 62}, {cx + 18, 64}, {cx + 8, 78}, {cx, 72}}), light);
        // The belt is clipped to the torso and drawn after the coat collar, with the buckle on top
        // of it.
        s.fill(rect(0, 90, 100, 4).intersected(torso), shade);
        s.fill(roundedRect(cx - 3, 89.5, 6, 5, 1), Gold);
        break;
    }
    }
}

// What a role holds: drawn last, over everything.
void drawProp(Sketch& s, const Person& p, double cx) {
    // The hand is drawn after the object, or at least after the part it grips, so the fingers lie
    // over it. It takes the skin colour of the figure.
    auto hand = [&](double x, double y) { s.outline(ellipse(x, y, 4.2, 3.6), p.skin, mix(p.skin, Ink, 0.3), 0.5); };
    switch (p.look) {
    case Look::Manager:  // a briefcase
        s.outline(roundedRect(cx - 20, 84, 40, 20, 2.5), Bronze, BronzeDeep, 0.9);
        s.painter().strokePath(roundedRect(cx - 6, 79, 12, 7, 2.5), QPen(QColor::fromRgb(BronzeDeep), 1.6));
        s.fill(rect(cx - 20, 91, 40, 1.4), BronzeDeep);
        s.fill(rect(cx - 2, 89.5, 4, 4), Gold);
        break;
    case Look::Supervisor:  // headset and clipboard
        s.painter().strokePath(ellipse(cx, 34, 17, 16).intersected(rect(0, 0, 100, 38)),
                               QPen(QColor::fromRgb(Ink), 1.6));
        s.outline(roundedRect(cx - 18.6, 37, 5, 9, 2), Charcoal, Ink, 0.5);
        s.line({cx - 15, 46}, {cx - 6, 52}, Ink, 1.0);
        s.fill(circle(cx - 5.6, 52, 1.4), Ink);
        s.outline(roundedRect(cx - 26, 78, 18, 24, 1.5), Bronze, BronzeDeep, 0.7);
        s.fill(rect(cx - 24, 82, 14, 18), Paper);
        for (double y = 85; y < 99; y += 3.4) s.line({cx - 22, y}, {cx - 12, y}, SilverDeep, 0.6);
        s.fill(roundedRect(cx - 20, 76.5, 6, 3, 1), Silver);
        hand(cx - 10, 96);
        break;
    case Look::Lawyer: {  // scales beside
        const double x = cx + 26, y = 70;
        // The post, beam and strings come first, then the pans, so that the strings end behind the
        // pans.
        s.line({x, y - 14}, {x, y + 16}, GoldDeep, 1.4);
        s.line({x - 11, y - 10}, {x + 11, y - 10}, GoldDeep, 1.4);
        for (int side = -1; side <= 1; side += 2) {
            s.line({x + side * 11, y - 10}, {x + side * 8, y}, GoldDeep, 0.6);
            s.line({x + side * 11, y - 10}, {x + side * 14, y}, GoldDeep, 0.6);
            // The transform maps a height v to 2 * y - v, which mirrors the dome about the line y
            // = 70: a point at 66.6 moves to 73.4. The bowl thus hangs from its strings instead of
            // bulging upwards.
            s.fill(QTransform(1, 0, 0, -1, 0, 2 * y).map(kit::dome(x + side * 11, y, 5.5, 3.4)), Gold);
        }
        s.fill(rect(x - 6, y + 15, 12, 2.4), GoldDeep);
        break;
    }
    case Look::Inspector:  // a magnifying glass held up
        s.line({cx + 16, 96}, {cx + 26, 74}, BronzeDeep, 3.2);
        s.outline(circle(cx + 29, 66, 9), mix(Sky, Paper, 0.55), Ink, 1.6);
        s.fill(ellipse(cx + 26, 63, 3, 2), OffWhite);
        hand(cx + 17, 93);
        break;
    case Look::Jury:  // a desk and a score card held up
        // The desk runs from -2 to 102, so its side outlines fall outside the picture and it seems
        // to go on past both edges.
        s.outline(rect(-2, 88, 104, 14), Bronze, BronzeDeep, 0.9);
        s.fill(rect(-2, 88, 104, 2), mix(Bronze, Paper, 0.3));
        s.line({cx + 20, 88}, {cx + 20, 72}, mix(p.skin, Ink, 0.2), 3);
        s.outline(roundedRect(cx + 12, 56, 18, 16, 1.5), OffWhite, Ink, 0.8);
        // For this look the outfit is the running number, so neighbours show two and three dots in
        // turn.
        for (int i = 0; i < (p.outfit % 2 ? 3 : 2); ++i) s.fill(circle(cx + 16.5 + i * 4.5, 64, 1.7), p.accent);
        hand(cx + 20, 74);
        break;
    case Look::Critic: {  // notepad and pen
        QTransform t;
        // Qt applies these in reverse to a point: the pad is turned about its own centre first and
        // then moved into place. The ruled lines go through the same transform and stay parallel
        // to its edge.
        t.translate(cx - 16, 86);
        t.rotate(-12);
        s.outline(t.map(roundedRect(-9, -12, 18, 22, 1.2)), Paper, SilverDeep, 0.6);
        for (int i = 0; i < 4; ++i)
            s.line(t.map(QPointF(-6, -7 + i * 4.2)), t.map(QPointF(6, -7 + i * 4.2)), Silver, 0.6);
        s.line({cx - 6, 96}, {cx + 2, 80}, Ink, 1.6);
        s.fill(polygon({{cx + 2, 80}, {cx + 3.4, 77.4}, {cx + 2.6, 81}}), Gold);
        hand(cx - 5, 95);
        break;
    }
    case Look::Editor: {  // a magazine with a cover figure
        const double x = cx - 26, y = 70;
        s.outline(rect(x, y, 22, 30), p.accent, mix(p.accent, Ink, 0.4), 0.8);
        s.fill(rect(x + 2, y + 2, 18, 4), mix(p.accent, Paper, 0.6));
        s.fill(circle(x + 11, y + 12, 3.2), mix(p.accent, Ink, 0.45));
        s.fill(polygon({{x + 7, y + 29}, {x + 15, y + 29}, {x + 13, y + 16}, {x + 9, y + 16}}),
               mix(p.accent, Ink, 0.45));
        hand(x + 22, y + 20);
        break;
    }
    case Look::Reporter:  // a microphone and a press card
        s.line({cx + 16, 100}, {cx + 12, 72}, Charcoal, 3.0);
        s.outline(ellipse(cx + 11.4, 67, 4.4, 5.4), SilverDeep, Ink, 0.8);
        s.fill(rect(cx + 9, 73, 6, 3.4), p.accent);
        hand(cx + 15, 90);
        s.outline(roundedRect(cx - 24, 80, 10, 13, 1), OffWhite, SilverDeep, 0.5);
        s.fill(rect(cx - 22.6, 82, 7.2, 4), p.accent);
        break;
    default: break;
    }
}

// The order of calls is the depth of the picture: back hair, clothes, neck, necklace, collar, ears
// and head, face, front hair, earrings, hat, and the prop on top. Moving one call changes what
// hides what, most of all round the neck.
void drawPerson(Sketch& s, const Person& p) {
    const double cx = 50 + p.shift;
    const double hx = headX(p);
    QPainter& pt = s.painter();
    // The head and what sits on it turn about the neck.
    auto headGroup = [&](const std::function<void()>& f) {
        // The rotation is wrapped in save and restore, so it affects only f and not the clothes or
        // the prop. The pivot (cx, 62) is the base of the neck, so even at the full 7.2 degrees
        // the crown moves by about 5 units while the chin hardly leaves the neck.
        pt.save();
        pt.translate(cx, 62);
        pt.rotate(p.tilt);
        pt.translate(-cx, -62);
        f();
        pt.restore();
    };
    headGroup([&] { drawHairBack(s, p, hx); });
    drawClothes(s, p, cx);
    const QRgb neckShade = mix(p.skin, Ink, 0.22);
    s.fill(roundedRect(cx - 6.4, 52, 12.8, 13, 4), p.skin);
    // The shadow that the chin throws on the neck. The head is painted later and covers its upper
    // part.
    s.fill(polygon({{cx - 6.4, 55}, {cx + 6.4, 55}, {cx + 6.4, 58}, {cx, 60}, {cx - 6.4, 58}}), neckShade);
    // A necklace is left out for designers in outfits 0 and 3, whose turtleneck would cover it.
    // personFor gives every woman designer a pendant and relies on this test.
    if (p.look != Look::Designer || p.outfit % 4 == 1 || p.outfit % 4 == 2) drawNecklace(s, p, cx);
    // The neck painted above runs from y 52 to 65 and has hidden the collar that drawClothes put
    // at 58 to 65, so the collar is drawn once more.
    if ((p.look == Look::Model || p.look == Look::Supermodel) && p.outfit % 7 == 3) {
        s.fill(roundedRect(cx - 7.6, 58, 15.2, 7, 2.5), p.clothes);  // a high neck covers the neck
    }
    if (p.look == Look::Designer && (p.outfit % 4 == 0 || p.outfit % 4 == 3))
        s.fill(roundedRect(cx - 7.6, 58, 15.2, 7, 2.5), p.outfit % 4 == 0 ? p.clothes : mix(p.clothes, Paper, 0.25));
    // The ears come before the skull, so only their outer part shows. The pencil belongs in this
    // group because it has to turn with the head.
    headGroup([&] {
        for (int side = -1; side <= 1; side += 2)
            s.fill(ellipse(hx + side * 14.2, 43, 2.8, 4.2), mix(p.skin, Ink, 0.08));
        s.fill(headShape(p, hx), p.skin);
        drawFace(s, p, hx);
        drawHairFront(s, p, hx);
        drawEarrings(s, p, hx);
        drawHat(s, p, hx);
        if (p.look == Look::Designer && p.outfit % 4 == 1) {  // a pencil behind the ear
            s.line({hx + 12, 30}, {hx + 20, 44}, Gold, 1.8);
            s.line({hx + 19.2, 42.6}, {hx + 20.2, 44.6}, Ink, 1.2);
        }
    });
    drawProp(s, p, cx);
}

// A soft shadow of the figure onto its backdrop.
void figureShadow(QImage& base, const Person& p) {
    // Has to run on the backdrop before the figure is painted, as the shadow would otherwise fall
    // on the figure itself. The silhouette is simplified to a torso and an upright ellipse for the
    // head, without tilt, hair or prop. Offset and size follow the width: (1.5, 1) and 2 at 50
    // pixels, (3, 2) and 4 at 100; std::max keeps the size at 1 or more for tiny images.
    const double cx = 50 + p.shift;
    QPainterPath sil = torsoShape(cx, p.broad).united(ellipse(headX(p), 40, 17, 20));
    kit::shadow(base, toPixels(base, sil), {base.width() * 0.03, base.width() * 0.02}, std::max(1, base.width() / 25),
                Ink, 0.35);
}

// ---------------------------------------------------------------------------
// The backdrop of each kind of person.

QImage personBackdrop(int size, Look look, int order, std::uint64_t h) {
    // The running number walks through the colour pairs, so neighbours of one kind differ in
    // background too. The hash h matters for models and celebrities only, where it places the
    // lights. Drawing here is straight onto the image, hence toPixels and glowU instead of a
    // Sketch.
    QImage img;
    switch (look) {
    case Look::Business: {
        static const std::array<std::pair<QRgb, QRgb>, 5> B = {
            {{Mist, Steel},
             {mix(Mist, Teal, 0.25), mix(Steel, TealDeep, 0.4)},
             {mix(Paper, PaperShade, 0.4), mix(Bronze, SteelDeep, 0.45)},
             {mix(Sky, Navy, 0.2), mix(Navy, Night, 0.2)},
             {mix(Silver, Paper, 0.4), SilverDeep}}};
        const auto [a, b] = B[static_cast<std::size_t>(order % 5)];
        img = backdrop(size, a, b);
        // Window blinds across the upper part.
        QPainterPath blinds;
        // All slats go into one path, so they are tinted in a single call. They start at y 6 and
        // repeat every 8 units, the last ending at 49.2.
        for (int i = 0; i < 6; ++i) blinds.addRect(0, 6 + i * 8.0, 100, 3.2);
        kit::tint(img, toPixels(img, blinds), OffWhite, 0.18);
        break;
    }
    case Look::Model: {
        static const std::array<std::pair<QRgb, QRgb>, 6> B = {{{mix(Rose, Paper, 0.5), mix(Dusk, Rose, 0.5)},
                                                                {mix(Gold, Paper, 0.55), mix(Coral, Gold, 0.5)},
                                                                {mix(Sky, Paper, 0.5), mix(Teal, Sky, 0.5)},
                                                                {mix(Leaf, Paper, 0.6), mix(Gold, Leaf, 0.45)},
                                                                {mix(Dusk, Paper, 0.55), mix(Coral, Dusk, 0.4)},
                                                                {mix(Mist, Paper, 0.3), mix(Rose, Sky, 0.45)}}};
        const auto [a, b] = B[static_cast<std::size_t>(order % 6)];
        img = backdrop(size, a, b, 0.5);
        // The light sits at x 36, 50 or 64. The remainder is cast to int before 1 is taken off,
        // because the unsigned subtraction would wrap to a huge number for 0.
        glowU(img, 50 + (static_cast<int>(h % 3) - 1) * 14, 34, 46, 40, OffWhite, 0.5);
        break;
    }
    case Look::Supermodel: {
        static const std::array<std::pair<QRgb, QRgb>, 5> B = {{{NightBlue, Night},
                                                                {Wine, WineDeep},
                                                                {TealDeep, Night},
                                                                {mix(Bronze, Night, 0.4), Night},
                                                                {mix(CoralDeep, Night, 0.3), WineDeep}}};
        const auto [a, b] = B[static_cast<std::size_t>(order % 5)];
        img = backdrop(size, a, b);
        glowU(img, 50, 30, 40, 44, Lamp, 0.45);  // the spotlight
        break;
    }
    case Look::Designer: {
        static const std::array<QRgb, 5> T = {Gold, Teal, Coral, Leaf, Sky};
        const QRgb t = T[static_cast<std::size_t>(order % 5)];
        img = backdrop(size, mix(Cream, t, 0.12), mix(PaperShade, t, 0.3));
        // Pattern paper: a faint grid and a dashed cutting line.
        QPainterPath grid;
        for (int i = 1; i < 10; ++i) {
            grid.addRect(i * 10.0, 0, 0.5, 100);
            grid.addRect(0, i * 10.0, 100, 0.5);
        }
        kit::tint(img, toPixels(img, grid), mix(t, Ink, 0.3), 0.14);
        break;
    }
    case Look::Celebrity: {
        static const std::array<std::pair<QRgb, QRgb>, 5> B = {{{Wine, Night},
                                                                {NightBlue, Night},
                                                                {mix(TealDeep, Night, 0.3), Night},
                                                                {mix(CoralDeep, Wine, 0.5), WineDeep},
                                                                {mix(Umber, Night, 0.3), Night}}};
        const auto [a, b] = B[static_cast<std::size_t>(order % 5)];
        img = backdrop(size, a, b);
        // Bokeh of lights and a red carpet at the foot.
        static const std::array<QRgb, 4> L = {Lamp, Rose, Sky, Gold};
        for (int i = 0; i < 7; ++i) {
            // The positions come from hashes of h + i and h + 50 + i. With only seven lights the
            // two ranges never meet, so x and y do not repeat each other. Heights stay below 60,
            // which keeps the centres in the upper part of the picture.
            const double x = static_cast<double>(kit::hash(h + static_cast<std::uint64_t>(i)) % 100);
            const double y = static_cast<double>(kit::hash(h + 50 + static_cast<std::uint64_t>(i)) % 60);
            glowU(img, x, y, 9, 9, pick(L, h + static_cast<std::uint64_t>(i)), 0.35);
        }
        break;
    }
    case Look::Manager: img = backdrop(size, mix(Mist, Gold, 0.15), mix(Steel, Bronze, 0.35)); break;
    case Look::Supervisor: img = backdrop(size, mix(Mist, Leaf, 0.15), mix(Steel, LeafDeep, 0.35)); break;
    case Look::Lawyer: img = backdrop(size, mix(Paper, Bronze, 0.3), mix(BronzeDeep, Umber, 0.4)); break;
    case Look::Inspector: img = backdrop(size, mix(Mist, Steel, 0.4), mix(Charcoal, SteelDeep, 0.4)); break;
    case Look::Jury:
        // Odd and even numbers get different colour pairs. Both tests must use the same parity, or
        // the upper and lower colours would be mixed across the pairs.
        img = backdrop(size, order % 2 ? mix(Gold, Paper, 0.4) : mix(Sky, Paper, 0.4), order % 2 ? GoldDeep : Navy);
        glowU(img, 50, 30, 50, 40, OffWhite, 0.35);
        break;
    case Look::Critic:
        img = backdrop(size, order % 2 ? mix(Coral, Paper, 0.5) : mix(Leaf, Paper, 0.5),
                       order % 2 ? CoralDeep : LeafDeep);
        break;
    case Look::Editor: img = backdrop(size, mix(Rose, Paper, 0.45), mix(Teal, Navy, 0.4)); break;
    case Look::Reporter: img = backdrop(size, mix(Sky, Paper, 0.35), mix(Coral, CoralDeep, 0.4)); break;
    }
    return img;
}

// ---------------------------------------------------------------------------
// Choosing a person for a picture: the kind gives the look, the order among
// its kind steps every choice through its own cycle, so neighbours differ in
// most of them.

Look lookOf(int tip, int podtip) {
    // An unlisted podtip falls back to the plain look of its tip, and an unknown tip to Business,
    // so every entry gets a look. Tip 2 with podtip 6 would come out as a model here, but
    // drawCataloguePicture sends it to drawOscar first.
    if (tip == 5) {
        switch (podtip) {
        case 3: return Look::Manager;
        case 4: return Look::Supervisor;
        case 5: return Look::Lawyer;
        case 6: return Look::Inspector;
        default: return Look::Business;
        }
    }
    if (tip == 2) {
        switch (podtip) {
        case 1: return Look::Supermodel;
        case 7: return Look::Jury;
        case 8: return Look::Critic;
        default: return Look::Model;
        }
    }
    if (tip == 4) {
        switch (podtip) {
        case 1: return Look::Designer;
        case 3: return Look::Editor;
        case 4: return Look::Reporter;
        default: return Look::Celebrity;
        }
    }
    return Look::Business;
}

// Two sources drive the choices. The running number steps through the tables and keeps neighbours
// apart; the hash of the name settles the finer points such as tilt, glasses and jewellery. The
// looks in the default branch use the hash for nearly all of it.
Person personFor(const CataloguePicture& pic) {
    Person p;
    p.look = lookOf(pic.tip, pic.podtip);
    const auto i = static_cast<std::uint64_t>(pic.order);
    const std::uint64_t h = kit::hash(pic.picture.c_str());
    // Step k through n choices; after every n steps the cycle moves on by
    // one, so no two records of a kind repeat the same set of choices.
    auto cyc = [i](std::uint64_t n, std::uint64_t k, std::uint64_t off) { return (i * k + off + i / n) % n; };
    // This is not a bit field: the whole rest of the hash above the shift is reduced modulo n. Two
    // calls with the same shift read the same number, which some lines below use to make choices
    // that depend on each other.
    auto bits = [h](int shift, std::uint64_t n) { return (h >> shift) % n; };
    p.skin = pick(Skins, cyc(6, 5, 2));
    // Gives 13 even steps from -7.2 to 7.2 degrees. The cast to int before the subtraction keeps
    // the lower half negative instead of wrapping round.
    p.tilt = static_cast<double>(static_cast<int>(bits(0, 13)) - 6) * 1.2;
    // Seven steps from -3.6 to 3.6 units. At the greatest shift a torso of normal width, 41 units
    // to either side, still ends at 94.6, inside the picture.
    p.shift = static_cast<double>(static_cast<int>(bits(8, 7)) - 3) * 1.2;
    static const std::array<QRgb, 9> Suits = {Navy,     Charcoal, SteelDeep, mix(Ink, Navy, 0.5), BronzeDeep,
                                              TealDeep, Olive,    Wine,      mix(Navy, Sky, 0.3)};
    static const std::array<QRgb, 8> Ties = {Coral, Gold, Teal, Sky, CoralDeep, Leaf, Rose, Silver};
    static const std::array<QRgb, 11> Gowns = {Coral,  Gold,     Teal, Rose, Sky, Leaf, CoralDeep, mix(Ink, Navy, 0.4),
                                               Bronze, OffWhite, Wine};
    static const std::array<QRgb, 9> Arty = {Charcoal, Teal, Coral, Olive, mix(Ink, Navy, 0.5), Gold, Rose, Sky, Leaf};
    static const std::array<QRgb, 6> Lips = {
        CoralDeep, Coral, Wine, Rose, mix(CoralDeep, Bronze, 0.4), mix(Rose, Coral, 0.5)};
    p.lips = pick(Lips, bits(12, 6));
    switch (p.look) {
    case Look::Business:
        // Directors and deputies: deputies a little lighter in dress.
        p.fem = (i % 3) == 1;
        p.hair = pick(NaturalHair, cyc(7, 3, pic.podtip == 1 ? 6 : 1));
        p.clothes = pic.podtip == 1 ? pick(Suits, cyc(9, 2, 0)) : mix(pick(Suits, cyc(9, 4, 1)), Steel, 0.3);
        p.accent = pick(Ties, cyc(8, 5, 3));
        // Women get the blouse or the turtleneck, men one of the three shirt variants; the numbers
        // match the first switch in drawClothes.
        p.outfit = p.fem ? static_cast<int>(3 + bits(16, 2)) : static_cast<int>(cyc(3, 1, 0));
        p.hairStyle = static_cast<int>(cyc(8, 3, 1));
        // The women's big curls and the two long loose styles are swapped for one of the styles 0
        // to 2, so business women keep neater hair. The men's styles with the same numbers are not
        // touched.
        if (p.fem && (p.hairStyle == 4 || p.hairStyle == 6 || p.hairStyle == 7))
            p.hairStyle = static_cast<int>(bits(20, 3));
        // Both tests read the same number, and the square frame wins if both hold. A value of 6
        // gives square (6 % 4 is 2), 5 gives round (5 % 7 is 5), and 26 meets both and gives
        // square.
        p.glasses = bits(24, 4) == 2 ? 2 : (bits(24, 7) == 5 ? 1 : 0);
        // Both comparisons look at one remainder of 5, so about one man in five has a moustache,
        // one in five a full beard, and never both.
        p.beard = p.fem ? 0 : (bits(28, 5) == 1 ? 1 : (bits(28, 5) == 3 ? 2 : 0));
        p.necklace = p.fem ? static_cast<int>(1 + bits(32, 3)) : 0;
        p.earrings = p.fem ? 1 : 0;
        break;
    case Look::Model:
    case Look::Supermodel:
        p.fem = (i % 4) != 3;
        p.hair = pick(FashionHair, cyc(8, 3, p.look == Look::Supermodel ? 1 : 4));
        p.clothes = pick(Gowns, cyc(11, 4, p.look == Look::Supermodel ? 0 : 5));
        p.accent = pick(Ties, cyc(8, 3, 2));
        // Every fourth record is a man, the one with i % 4 equal to 3. Women still reach outfit 3,
        // because cyc moves on by one after each four: i = 6 gives (6 + 0 + 1) % 4 = 3. Men use 4
        // to 6, the open shirt, the leather jacket and the knit.
        p.outfit = p.fem ? static_cast<int>(cyc(4, 1, 0)) : static_cast<int>(4 + cyc(3, 1, 0));
        p.hairStyle = static_cast<int>(p.fem ? cyc(8, 5, 1) : cyc(8, 3, 0));
        // Outfit 3 has a high neck that is painted over the necklace, so none is given.
        p.necklace = p.fem && p.outfit != 3 ? static_cast<int>(bits(16, 4)) : 0;
        p.earrings = p.fem ? static_cast<int>(1 + bits(20, 3)) : 0;
        p.glasses = (p.look == Look::Supermodel && bits(24, 6) == 4) ? 3 : 0;
        p.beard = !p.fem && bits(28, 3) == 2 ? 3 : 0;
        p.broad = p.fem ? 0.92 : 1.0;
        break;
    case Look::Designer:
        p.fem = (i % 2) == 0;
        p.hair = pick(FashionHair, bits(16, 8));
        p.clothes = pick(Arty, cyc(9, 4, 0));
        p.accent = pick(Ties, cyc(8, 3, 1));
        p.outfit = static_cast<int>(cyc(4, 1, 0));
        p.hairStyle = static_cast<int>(cyc(8, 3, 2));
        // The table sets the odds: of five equal cases two have no glasses, two round ones and one
        // square ones.
        p.glasses = static_cast<int>(std::array<int, 5>{0, 1, 0, 2, 1}[bits(20, 5)]);
        p.hat = bits(24, 4) == 2 ? 1 : 0;
        // A beret needs hair that stays low. The women's bun, for one, would rise above it, so the
        // style is replaced by the bob for women and the short cut for men.
        if (p.hat) p.hairStyle = p.fem ? 1 : 0;
        p.beard = !p.fem && bits(28, 3) == 0 ? 3 : 0;
        p.earrings = p.fem ? static_cast<int>(bits(32, 3)) : 0;
        p.necklace = p.fem ? 2 : 0;
        break;
    case Look::Celebrity:
        p.fem = (i % 3) != 2;
        p.hair = pick(FashionHair, cyc(8, 7, 3));
        p.clothes = pick(Gowns, cyc(11, 3, 2));
        p.accent = pick(Ties, cyc(8, 5, 0));
        // The list leaves out 1 because for celebrities that number is the tuxedo, which is kept
        // for men; the other choice for men is the leather jacket. Outfits 0 and 2 also bring the
        // stole and the sequins in drawClothes.
        p.outfit = p.fem ? static_cast<int>(std::array<int, 3>{0, 3, 2}[cyc(3, 1, 0)]) : (bits(16, 2) ? 1 : 5);
        p.hairStyle = static_cast<int>(cyc(8, 5, 3));
        p.glasses = bits(20, 3) == 0 ? 3 : 0;
        // One celebrity in five or so wears a hat, a wide brim for women and a fedora for men.
        p.hat = bits(24, 5) == 3 ? (p.fem ? 3 : 2) : 0;
        p.earrings = p.fem ? static_cast<int>(2 + bits(28, 2)) : 0;
        p.necklace = p.fem ? static_cast<int>(1 + bits(32, 3)) : 0;
        p.beard = !p.fem && bits(36, 2) == 0 ? 2 : 0;
        break;
    default:
        // The roles: one face each, dressed for the job.
        p.fem = (h % 2) == 0;
        p.hair = pick(NaturalHair, h >> 3);
        p.clothes = pick(Suits, h >> 7);
        p.accent = pick(Ties, h >> 11);
        // Taken straight from the running number, without a modulus. drawClothes reduces it for
        // the jackets, and drawProp uses its parity for the dots on the jury's card.
        p.outfit = static_cast<int>(pic.order);
        p.hairStyle = static_cast<int>((h >> 13) % 8);
        // As for business women, the voluminous styles are avoided, but here all three become the
        // bob.
        if (p.fem && (p.hairStyle == 4 || p.hairStyle == 6 || p.hairStyle == 7)) p.hairStyle = 1;
        p.earrings = p.fem ? 1 : 0;
        // Even numbers get round glasses and odd ones square. The even ones also get a beret
        // further down, so critics come in two distinct types.
        if (p.look == Look::Critic) p.glasses = 1 + pic.order % 2;
        // These overrides come after the general picks and must stay there. The accent is set as
        // well because the hat takes its colour from it, and the fedora should match the coat.
        if (p.look == Look::Inspector) {
            p.hat = 2;
            p.clothes = mix(Bronze, PaperShade, 0.45);
            p.accent = BronzeDeep;
        }
        if (p.look == Look::Critic && pic.order % 2 == 0) p.hat = 1;
        if (p.look == Look::Supervisor) p.clothes = mix(Sky, Navy, 0.35);
        break;
    }
    return p;
}

// The backdrop and the shadow work on the image in pixels, then the figure is painted over them in
// units. The hash is the same one that personFor computes, so figure and background both depend on
// nothing but the entry.
QImage drawPersonPicture(const CataloguePicture& pic, int size) {
    const Person p = personFor(pic);
    const std::uint64_t h = kit::hash(pic.picture.c_str());
    QImage base = personBackdrop(size, p.look, pic.order, h);
    figureShadow(base, p);
    // Only the first ten records are drawn at 100 pixels, see cataloguePictureSize, so the size
    // alone tells a selectable character from other people.
    const bool character = size >= 100;
    return paintOver(base, [&](Sketch& s) {
        drawPerson(s, p);
        if (p.look == Look::Supermodel || p.look == Look::Celebrity) {
            s.fill(star(16, 16, 5, 1.1, 4), mix(Lamp, Paper, 0.5));
            s.fill(star(84, 70, 3.4, 0.8, 4), mix(Lamp, Paper, 0.5));
        }
        if (character) {
            // The selectable characters wear a fine gold frame.
            s.painter().strokePath(rect(1.2, 1.2, 97.6, 97.6), QPen(QColor::fromRgb(Gold), 1.4));
            s.painter().strokePath(rect(3.2, 3.2, 93.6, 93.6), QPen(QColor::fromRgb(GoldDeep), 0.6));
        }
    });
}

// ---------------------------------------------------------------------------
// The Oscar: a golden figure on a pedestal before a curtain.

QImage drawOscar(int size) {
    // The glow is laid on the image before the curtain folds are painted, so the folds cover it in
    // strips and the light appears to fall between them.
    QImage base = backdrop(size, mix(CoralDeep, Wine, 0.4), WineDeep);
    glowU(base, 50, 40, 40, 46, Lamp, 0.35);
    return paintOver(base, [](Sketch& s) {
        for (int i = 0; i < 6; ++i)  // curtain folds
            s.fill(rect(i * 18.0 - 2, 0, 5, 100), mix(Wine, WineDeep, 0.5));
        s.outline(roundedRect(32, 78, 36, 18, 2), mix(Ink, Charcoal, 0.4), Ink, 0.8);
        s.fill(rect(32, 84, 36, 3), GoldDeep);
        // Half the outline of the statue, from the head at y 14 to the feet at y 78, where the
        // pedestal starts. The pedestal is drawn first so that the feet stand on its edge.
        const QPainterPath fig = kit::mirrored(
            50, {{0.5, 14}, {5, 16}, {5.4, 22}, {3, 26}, {9, 30}, {8, 44}, {5.4, 46}, {6, 64}, {7.4, 78}});
        kit::gradientFill(s, fig, mix(Gold, Paper, 0.35), GoldDeep, 24);
        s.painter().strokePath(fig, QPen(QColor::fromRgb(BronzeDeep), 0.8));
        s.line({46, 32}, {50, 42}, GoldDeep, 1.0);
        s.line({54, 32}, {50, 42}, GoldDeep, 1.0);
        s.fill(star(70, 20, 6, 1.3, 4), mix(Lamp, Paper, 0.5));
    });
}

// ---------------------------------------------------------------------------
// Jets.

Aircraft jetDesign(const std::string& code, int order) {
    // The code selects the shape of the aircraft and the running number its colours. A code
    // missing from the table is no error: the engine, body and window values then stay at the
    // defaults of Aircraft.
    Aircraft a;
    using E = Aircraft::Engines;
    struct Row {
        const char* code;
        E engines;
        double body;
        bool highWing, tTail, tipTanks;
        int windows;
    };
    // The match is exact and depends on upper and lower case, so a code has to be spelt as in the
    // catalogue. No code occurs twice, so it does not matter that the search loop runs on after a
    // hit.
    static const std::array<Row, 17> Rows = {{
        {"tCs72", E::NoseProp, 13, true, false, false, 2},
        {"tCs60", E::RearJets, 11, false, false, false, 5},
        {"tCeGC", E::RearJets, 10.5, false, false, false, 4},
        {"tCs55", E::RearJets, 11, false, false, false, 6},
        {"tBe58", E::WingProps, 11, false, false, false, 3},
        {"tGuSt", E::RearJets, 12, false, true, false, 8},
        {"tLe35", E::RearJets, 10.5, false, true, true, 5},
        {"tBoQ1", E::WingProps, 12, true, true, false, 8},
        {"tBoQ4", E::WingProps, 12.5, true, true, false, 11},
        {"tBo70", E::RearJets, 13, false, true, false, 9},
        {"tATR7", E::WingProps, 12.5, true, true, false, 9},
        {"tE145", E::RearJets, 10, false, true, false, 10},
        {"tF900", E::RearTrijet, 11.5, false, false, false, 7},
        {"tFa10", E::RearJets, 10.5, false, false, false, 5},
        {"tFal9", E::RearJets, 11, false, false, false, 6},
        {"tFa7x", E::RearTrijet, 11.5, false, false, false, 7},
        {"tFal8", E::RearTrijet, 12, false, false, false, 8},
    }};
    for (const Row& r : Rows) {
        if (code == r.code) {
            a.engines = r.engines;
            a.body = r.body;
            a.highWing = r.highWing;
            a.tTail = r.tTail;
            a.tipTanks = r.tipTanks;
            a.windows = r.windows;
        }
    }
    // Must follow the search, since it depends on the wing position found there. High-wing types
    // get the longer span.
    a.wingSpan = a.highWing ? 28 : 24;
    struct Livery {
        QRgb hull, stripe, fin;
    };
    static const std::array<Livery, 9> Liveries = {{{OffWhite, Teal, Navy},
                                                    {OffWhite, Coral, CoralDeep},
                                                    {mix(Silver, Paper, 0.5), Navy, Navy},
                                                    {OffWhite, Gold, TealDeep},
                                                    {mix(Sky, Paper, 0.6), Navy, Coral},
                                                    {OffWhite, Leaf, LeafDeep},
                                                    {mix(Gold, Paper, 0.7), BronzeDeep, Bronze},
                                                    {OffWhite, Rose, Wine},
                                                    {mix(Navy, Paper, 0.15), Gold, Gold}}};
    // Steps by two through the nine liveries: the numbers 0 to 8 give 0, 2, 4, 6, 8, 1, 3, 5, 7.
    // The order / 9 term shifts the next round by one, so number 9 starts at 1 instead of 0.
    const Livery l = Liveries[static_cast<std::size_t>((order * 2 + order / 9) % 9)];
    a.hull = l.hull;
    a.stripe = l.stripe;
    a.fin = l.fin;
    return a;
}

QImage drawJetPicture(const CataloguePicture& pic, int size) {
    static const std::array<std::pair<QRgb, QRgb>, 5> Skies = {{{mix(Sky, Navy, 0.3), Mist},
                                                                {mix(Dusk, Rose, 0.3), mix(Lamp, Paper, 0.5)},
                                                                {mix(Navy, Night, 0.3), mix(Teal, Sky, 0.3)},
                                                                {mix(Mist, Sky, 0.5), mix(Paper, Gold, 0.2)},
                                                                {mix(Teal, Sky, 0.5), mix(Leaf, Mist, 0.5)}}};
    const auto [top, bottom] = Skies[static_cast<std::size_t>(pic.order % 5)];
    QImage base = backdrop(size, top, bottom);
    const std::uint64_t h = kit::hash(pic.picture.c_str());
    for (int i = 0; i < 3; ++i) {
        // The clouds take their places from the picture name, anywhere across the width but only
        // between y 10 and 39. The offsets 0 to 2 and 9 to 11 keep the two sets of hashes apart.
        const double x = static_cast<double>(kit::hash(h + static_cast<std::uint64_t>(i)) % 100);
        const double y = 10 + static_cast<double>(kit::hash(h + 9 + static_cast<std::uint64_t>(i)) % 30);
        glowU(base, x, y, 20, 6, OffWhite, 0.5);
    }
    const Aircraft a = jetDesign(pic.picture, pic.order);
    // The sky changes with every jet and the ground after every five, so twenty jets pass before a
    // pair repeats. Number 7 has sky 2 and ground 1, the floor of cloud.
    const int ground = (pic.order / 5) % 4;
    return paintOver(base, [&](Sketch& s) {
        // Below: open sea, a floor of cloud, fields, or far hills.
        if (ground == 0) {
            kit::gradientFill(s, rect(0, 78, 100, 22), mix(Sea, bottom, 0.4), SeaDeep, 8);
        } else if (ground == 1) {
            for (int i = 0; i < 7; ++i) s.fill(circle(i * 17.0, 92 + (i % 2) * 3.0, 12), mix(OffWhite, bottom, 0.2));
        } else if (ground == 2) {
            s.fill(rect(0, 82, 100, 18), mix(Leaf, bottom, 0.35));
            for (int i = 0; i < 4; ++i) s.fill(rect(i * 28.0 + 4, 86 + (i % 2) * 5.0, 18, 3), mix(Gold, Leaf, 0.5));
        } else {
            s.fill(polygon({{0, 100}, {0, 80}, {22, 66}, {40, 80}, {62, 62}, {86, 78}, {100, 70}, {100, 100}}),
                   mix(SteelDeep, bottom, 0.35));
            s.fill(polygon({{54, 69}, {62, 62}, {70, 68}, {62, 66}}), mix(OffWhite, bottom, 0.2));
        }
        // The origin of the aircraft's own coordinates ends up at (51, 48), a little above the
        // middle, which leaves room for the ground. The scale is uniform, so the slight turn does
        // not distort the shape.
        QTransform t;
        t.translate(51, 48);
        t.scale(0.92, 0.92);
        t.rotate(-6);
        drawAircraft(s, a, t);
    });
}

// ---------------------------------------------------------------------------
// Shops, factories and the brand objects.

void shopFront(Sketch& s, double x, double y, double w, double h, QRgb wall, QRgb awning, QRgb window, int floors) {
    // Here floors counts the upper floors only; the ground floor is added to it. The caller's y +
    // h is the pavement line, and everything else is measured from the wall rectangle.
    s.outline(rect(x, y, w, h), wall, Ink, 1.0);
    // Upper windows are fh - 8 high, so a floor must be taller than 8 units. The three shops give
    // 27, about 20.7 and 18.5.
    const double fh = h / (floors + 1);
    // Upper floors: rows of windows.
    for (int f = 0; f < floors; ++f)
        for (double wx = x + 4; wx + 6 <= x + w - 3; wx += 10)
            s.outline(rect(wx, y + 4 + f * fh, 6, fh - 8), mix(Sky, Paper, 0.3), mix(wall, Ink, 0.4), 0.5);
    const double gy = y + floors * fh;
    // The striped awning over the ground floor.
    const int stripes = std::max(3, static_cast<int>(w / 8));
    for (int i = 0; i < stripes; ++i) {
        const QRgb c = i % 2 ? Paper : awning;
        const double sx = x - 2 + (w + 4) * i / stripes, sw = (w + 4) / stripes;
        s.fill(polygon({{sx, gy}, {sx + sw, gy}, {sx + sw + 1, gy + 7}, {sx + 1, gy + 7}}), c);
        // A flat ellipse at the foot of each stripe, in the same colour, makes the scalloped edge.
        s.fillEllipse(sx + 1 + sw / 2, gy + 7, sw / 2, 2.2, c);
    }
    s.line({x - 2, gy}, {x + w + 2, gy}, Ink, 0.9);
    // Display window with a dress, and the door.
    const double wy = gy + 11, wh = h - (gy - y) - 13;
    s.outline(rect(x + 4, wy, w * 0.55, wh), window, Ink, 0.8);
    // The dress stands in the middle of the display window: 4 units of margin plus half of the
    // window's 0.55 * w.
    const double dcx = x + 4 + w * 0.275;
    s.fill(polygon({{dcx - 3, wy + 3}, {dcx + 3, wy + 3}, {dcx + 7, wy + wh - 1}, {dcx - 7, wy + wh - 1}}), awning);
    s.fill(circle(dcx, wy + 3, 1.8), mix(awning, Ink, 0.3));
    s.outline(rect(x + w * 0.68, wy, w * 0.24, wh + 2), mix(awning, Ink, 0.45), Ink, 0.8);
    s.fill(circle(x + w * 0.72, wy + wh * 0.55, 0.9), Gold);
}

QImage drawShop(int podtip) {
    // Shops, like the other objects, are always drawn at 50 pixels and take no size.
    QImage base = backdrop(50, mix(Sky, Paper, 0.45), mix(Mist, Paper, 0.4));
    glowU(base, 50, 20, 60, 30, OffWhite, 0.4);
    return paintOver(base, [=](Sketch& s) {
        s.fill(rect(0, 88, 100, 12), mix(PaperShade, SteelDeep, 0.3));  // pavement
        s.fill(rect(0, 88, 100, 1.5), mix(PaperShade, Paper, 0.4));
        switch (podtip) {
        case 1:  // a boutique: one small front and a potted tree
            // In each variant y + h comes to 88, the top of the pavement. The sign over the roof
            // line is drawn after the front so that it overlaps the wall.
            shopFront(s, 22, 34, 52, 54, mix(Rose, Paper, 0.55), Coral, mix(Sky, Paper, 0.5), 1);
            s.fill(roundedRect(22, 26, 52, 9, 2), Coral);
            s.fill(rect(40, 29, 16, 3), mix(Coral, Paper, 0.6));
            s.outline(roundedRect(78, 78, 10, 10, 2), Bronze, BronzeDeep, 0.6);
            s.fill(circle(83, 72, 7), Leaf);
            break;
        case 2:  // a store: two floors, a banner on the roof
            shopFront(s, 12, 26, 76, 62, mix(Gold, Paper, 0.55), Teal, mix(Sky, Paper, 0.5), 2);
            s.line({50, 26}, {50, 12}, Ink, 1.0);
            s.fill(polygon({{50, 12}, {64, 15}, {50, 18}}), Coral);
            break;
        default:  // a chain: the store and two more behind it
            // The two towers go first; the main shop then covers their inner parts, which makes
            // them stand behind it.
            s.outline(rect(2, 22, 30, 66), mix(Teal, Mist, 0.6), mix(Teal, Ink, 0.5), 0.6);
            s.outline(rect(68, 18, 30, 70), mix(Teal, Mist, 0.6), mix(Teal, Ink, 0.5), 0.6);
            for (double y = 26; y < 84; y += 9) {
                s.fill(rect(6, y, 22, 4), mix(Sky, Paper, 0.5));
                s.fill(rect(72, y - 4, 22, 4), mix(Sky, Paper, 0.5));
            }
            shopFront(s, 18, 14, 64, 74, mix(Coral, Paper, 0.6), Gold, mix(Sky, Paper, 0.5), 3);
            s.fill(roundedRect(30, 8, 40, 7, 2), Gold);
            for (int i = 0; i < 3; ++i) s.fill(circle(40 + i * 10.0, 11.5, 1.6), CoralDeep);
            break;
        }
    });
}

// The roof line is a row of saw teeth: each slopes up to the right and then drops straight down.
// With w = 60 and three teeth a tooth is 20 wide and rises 12 units above the wall. The number of
// teeth must not be zero, as the width is divided by it.
void factoryShed(Sketch& s, double x, double baseY, double w, double h, int teeth, QRgb wall) {
    QPainterPath p;
    p.moveTo(x, baseY);
    p.lineTo(x, baseY - h);
    const double tw = w / teeth;
    for (int i = 0; i < teeth; ++i) {
        p.lineTo(x + tw * i + tw, baseY - h - tw * 0.6);
        p.lineTo(x + tw * i + tw, baseY - h);
    }
    p.lineTo(x + w, baseY);
    p.closeSubpath();
    s.outline(p, wall, Ink, 0.9);
    for (int i = 0; i < teeth; ++i)
        s.fill(polygon({{x + tw * i + tw - 1.6, baseY - h - tw * 0.52},
                        {x + tw * i + tw - 1.6, baseY - h - 0.5},
                        {x + tw * i + tw * 0.4, baseY - h - 0.5}}),
               mix(Sky, Paper, 0.4));
    for (double wx = x + 3; wx + 4 < x + w - 2; wx += 7) s.fill(rect(wx, baseY - h * 0.6, 4, 5), Lamp);
    s.fill(rect(x + w * 0.5 - 4, baseY - 10, 8, 10), mix(wall, Ink, 0.45));
}

// Callers draw chimneys before the sheds, with the foot a little below the roof line, so that the
// shed hides it. In the smallest factory the foot is at y 62 and the low points of the roof are at
// 60.
void chimney(Sketch& s, double x, double baseY, double h, double w, bool smoke) {
    s.outline(rect(x, baseY - h, w, h), mix(Bronze, CoralDeep, 0.3), Ink, 0.8);
    s.fill(rect(x, baseY - h + 3, w, 2), Paper);
    if (smoke) {
        s.fill(circle(x + w * 0.5 + 2, baseY - h - 5, 4.2), mix(Silver, Paper, 0.4));
        s.fill(circle(x + w * 0.5 + 7, baseY - h - 10, 5.2), mix(Silver, Paper, 0.6));
        // The puffs drift up and to the right and get paler, which reads as smoke thinning out.
        s.fill(circle(x + w * 0.5 + 14, baseY - h - 13, 4.0), mix(Silver, Paper, 0.75));
    }
}

QImage drawFactory(int podtip) {
    QImage base = backdrop(50, mix(Sky, Mist, 0.5), mix(Paper, Gold, 0.25));
    return paintOver(base, [=](Sketch& s) {
        s.fill(rect(0, 86, 100, 14), mix(Leaf, Olive, 0.5));
        s.fill(rect(0, 86, 100, 1.4), mix(Leaf, Paper, 0.3));
        switch (podtip) {
        case 1:
            chimney(s, 62, 62, 30, 7, true);
            factoryShed(s, 18, 86, 60, 26, 3, mix(Bronze, Paper, 0.35));
            break;
        case 2:
            chimney(s, 30, 60, 34, 7, true);
            chimney(s, 70, 60, 28, 6, false);
            // The second shed overlaps the right end of the first by 2 units, so the two read as
            // one building without a gap.
            factoryShed(s, 6, 86, 46, 28, 3, mix(Bronze, Paper, 0.35));
            factoryShed(s, 50, 86, 44, 24, 3, mix(Steel, Paper, 0.3));
            s.outline(ellipse(84, 82, 8, 4), Silver, Ink, 0.6);
            break;
        default:
            chimney(s, 20, 54, 40, 7, true);
            chimney(s, 46, 54, 44, 7, true);
            chimney(s, 72, 54, 36, 7, true);
            factoryShed(s, 2, 86, 96, 34, 6, mix(Bronze, Paper, 0.3));
            // A lower front block is laid over the foot of the long shed. It covers the shed's
            // door, which spans y 76 to 86, while the lit windows above y 74 stay in view.
            s.outline(rect(2, 74, 96, 12), mix(Steel, Paper, 0.2), Ink, 0.8);
            for (double x = 8; x < 94; x += 10) s.fill(rect(x, 77, 6, 6), mix(Steel, Ink, 0.3));
            break;
        }
    });
}

QImage drawAgency() {
    // The beams start at the foot of the building and are painted before it, so they show only
    // beside it and above it. The round sign covers the middle windows, which is why the full grid
    // can be drawn without gaps.
    QImage base = backdrop(50, mix(NightBlue, Teal, 0.3), mix(Teal, Sky, 0.35));
    glowU(base, 50, 10, 50, 40, Lamp, 0.3);
    return paintOver(base, [](Sketch& s) {
        // Spotlight beams behind a glass office with a star on its front.
        s.fill(polygon({{30, 100}, {36, 100}, {14, 0}, {4, 0}}), mix(Lamp, Teal, 0.55));
        s.fill(polygon({{64, 100}, {70, 100}, {96, 0}, {86, 0}}), mix(Lamp, Teal, 0.55));
        s.outline(rect(24, 26, 52, 66), mix(Sky, Navy, 0.35), Ink, 1.0);
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 5; ++r) s.fill(rect(28 + c * 12.0, 30 + r * 9.0, 8, 6), mix(Sky, Paper, 0.35));
        s.outline(circle(50, 54, 12), Gold, GoldDeep, 0.8);
        s.fill(star(50, 54, 9, 3.8, 5), OffWhite);
        s.fill(rect(42, 80, 16, 12), mix(Navy, Ink, 0.4));
        s.fill(rect(0, 92, 100, 8), mix(SteelDeep, Night, 0.3));
    });
}

QImage drawMagazine() {
    QImage base = backdrop(50, mix(Rose, Paper, 0.55), mix(Coral, Rose, 0.4));
    return paintOver(base, [](Sketch& s) {
        // A stack behind, and a cover in front with a figure and colour bands.
        for (int i = 0; i < 3; ++i) {
            QTransform t;
            t.translate(52, 54);
            // The three covers behind are turned by -14, -6 and 2 degrees about one centre and the
            // front one by 6, which fans the stack out.
            t.rotate(-14.0 + i * 8.0);
            static const std::array<QRgb, 3> C = {Teal, Gold, Navy};
            s.outline(t.map(rect(-22, -30, 44, 60)), C[static_cast<std::size_t>(i)], Ink, 0.8);
        }
        QTransform t;
        t.translate(52, 54);
        t.rotate(6);
        s.outline(t.map(rect(-22, -30, 44, 60)), OffWhite, Ink, 1.0);
        s.fill(t.map(rect(-19, -27, 38, 9)), CoralDeep);
        s.fill(t.map(circle(2, 0, 7)), SkinTan);
        // The clip keeps just the upper half of the ellipse, above y -4 in the magazine's own
        // coordinates, so the hair does not run over the face.
        s.fill(t.map(ellipse(3, -4, 8, 6).intersected(rect(-10, -12, 20, 8))), HairBlack);
        s.fill(t.map(kit::dome(2, 27, 14, 17)), Teal);
        s.fill(t.map(rect(-19, 14, 12, 2.4)), Gold);
        s.fill(t.map(rect(-19, 19, 9, 2.4)), Gold);
    });
}

QImage drawTvStation() {
    QImage base = backdrop(50, mix(Navy, Sky, 0.45), mix(Sky, Mist, 0.5));
    return paintOver(base, [](Sketch& s) {
        // A mast with a red-and-white top, signal arcs, a dish, a studio.
        for (int i = 0; i < 6; ++i) s.fill(rect(61, 10 + i * 9.0, 4, 9), i % 2 ? OffWhite : Coral);
        s.polyline({{54, 64}, {63, 10}, {72, 64}}, SteelDeep, 1.2);
        for (int k = 1; k <= 3; ++k) {
            QPainterPath arc;
            // Moving to the start of the arc first matters: arcTo would otherwise add a straight
            // line from the path's origin. Qt counts angles anticlockwise from the right, so 20 to
            // 70 degrees lies to the upper right of the mast's tip, at radii of 7, 14 and 21.
            arc.arcMoveTo(QRectF(63 - 7 * k, 10 - 7 * k, 14 * k, 14 * k), 20);
            arc.arcTo(QRectF(63 - 7 * k, 10 - 7 * k, 14 * k, 14 * k), 20, 50);
            s.painter().strokePath(arc, QPen(QColor::fromRgb(Lamp), 1.4));
        }
        s.outline(rect(10, 60, 80, 30), mix(Silver, Paper, 0.4), Ink, 1.0);
        for (double x = 15; x < 84; x += 11) s.fill(rect(x, 66, 7, 8), mix(Sky, Navy, 0.3));
        s.outline(rect(40, 78, 14, 12), Coral, Ink, 0.7);
        QTransform t;
        t.translate(26, 52);
        t.rotate(-30);
        s.outline(t.map(ellipse(0, 0, 10, 4.5)), OffWhite, Ink, 0.8);
        s.line({26, 52}, {26, 60}, Ink, 1.4);
        s.fill(rect(0, 90, 100, 10), mix(SteelDeep, Leaf, 0.3));
    });
}

}  // namespace

// ---------------------------------------------------------------------------

std::vector<CataloguePicture> cataloguePictures() {
    // A common shape for rows from five differently built catalogue tables. The names are only
    // views here and are copied into strings when an entry goes into the result.
    struct Named {
        int record;
        int tip, podtip;
        std::string_view folder, picture;
    };
    std::vector<Named> all;
    for (std::size_t i = 0; i < CatalogCharacters.size(); ++i) {
        const auto& c = CatalogCharacters[i];
        // The character table has no record numbers of its own: position 0 is record 1, and so on.
        all.push_back({static_cast<int>(i) + 1, c.tip, c.podtip, c.folder, c.picture});
    }
    // Both ends of a run belong to it, and its picture list is indexed from the run's first
    // record. A run from 20 to 22 would need three pictures.
    for (const CatalogPersonRun& run : CatalogPersonRuns)
        for (int r = run.first; r <= run.last; ++r)
            all.push_back({r, run.tip, run.podtip, run.folder, run.pictures[static_cast<std::size_t>(r - run.first)]});
    for (const CatalogRoleRow& role : CatalogRoles)
        all.push_back({role.record, role.tip, role.podtip, role.folder, role.picture});
    for (std::size_t i = 0; i < CatalogJets.size(); ++i)
        all.push_back({CatalogFirstJet + static_cast<int>(i), 3, 2, "95", CatalogJets[i].picture});
    for (std::size_t g = 0; g < CatalogObjectGroups.size(); ++g) {
        const auto& o = CatalogObjectGroups[g];
        // A whole group of objects is entered once, under its first record; groups lie 40 records
        // apart.
        all.push_back({CatalogFirstObject + static_cast<int>(g) * 40, o.tip, o.podtip, o.folder, o.picture});
    }
    // Sorting by record decides which entry is kept for a picture that occurs twice and in which
    // order the kinds are counted. The sort is stable, so entries with the same record stay in the
    // order they were added above.
    std::stable_sort(all.begin(), all.end(), [](const Named& a, const Named& b) { return a.record < b.record; });

    std::vector<CataloguePicture> out;
    std::map<std::string, bool> seen;
    std::map<std::pair<int, int>, int> perKind;
    for (const Named& n : all) {
        // Folder and picture are compared in lower case, so names that differ only in case count
        // as one file. The first entry wins, and its spelling is the one used for the asset name.
        const std::string key = lower(std::string(n.folder)) + "/" + lower(std::string(n.picture));
        if (seen.count(key)) continue;
        seen[key] = true;
        CataloguePicture p;
        p.folder = std::string(n.folder);
        p.picture = std::string(n.picture);
        p.record = n.record;
        p.tip = n.tip;
        p.podtip = n.podtip;
        // The characters count apart from the hireable people of their kind.
        const std::pair<int, int> kind{n.record <= 10 ? 100 + n.tip : n.tip, n.podtip};
        // Counts from 0 within the kind and skips duplicates, as they never get this far. The
        // number picks faces, dress and colours, so a record inserted in the middle changes the
        // look of those of its kind that follow.
        p.order = perKind[kind]++;
        out.push_back(p);
    }
    return out;
}

// Records 1 to 10 are the selectable characters. drawPersonPicture draws its gold frame from this
// size, so the two belong together.
int cataloguePictureSize(const CataloguePicture& p) { return p.record >= 1 && p.record <= 10 ? 100 : 50; }

QImage drawCataloguePicture(const CataloguePicture& pic) {
    const int size = cataloguePictureSize(pic);
    // The tip alone chooses the painter except for tip 6, where podtip picks the object, and tip
    // 2, where podtip 6 is the statue. Objects ignore the record and the running number, so one
    // kind has one picture. An unknown tip is drawn as a person.
    switch (pic.tip) {
    case 3: return drawJetPicture(pic, size);
    case 6:
        if (pic.podtip == 1) return drawAgency();
        if (pic.podtip == 2) return drawMagazine();
        return drawTvStation();
    case 7: return drawFactory(pic.podtip);
    case 8: return drawShop(pic.podtip);
    case 2:
        if (pic.podtip == 6) return drawOscar(size);
        return drawPersonPicture(pic, size);
    default: return drawPersonPicture(pic, size);
    }
}

QImage drawBlankPicture() {
    QImage base = backdrop(50, mix(Silver, Paper, 0.5), Silver);
    return paintOver(base, [](Sketch& s) {
        const QRgb line = mix(Silver, SilverDeep, 0.6);
        // Qt measures dashes in multiples of the pen width, so a change of the 2.0 also changes
        // their length and the gaps.
        QPen dash(QColor::fromRgb(line), 2.0, Qt::DashLine, Qt::RoundCap);
        s.painter().strokePath(ellipse(50, 40, 15, 18), dash);
        // The torso runs past the lower edge of the picture. Cutting it at y 97 closes the dashed
        // outline inside the picture.
        s.painter().strokePath(torsoShape(50, 1.0).intersected(rect(0, 0, 100, 97)), dash);
        s.painter().strokePath(rect(4, 4, 92, 92), QPen(QColor::fromRgb(line), 1.2));
    });
}

void registerPortraitArt(AssetRegistry& r) {
    r.addJpeg("SLI/ROB/BLANK.bin", drawBlankPicture, PortraitQuality);
    for (const CataloguePicture& p : cataloguePictures())
        r.addJpeg(
            "SLI/ROB/" + p.folder + "/" + p.picture + ".bin", [p] { return drawCataloguePicture(p); }, PortraitQuality);
}

}  // namespace artgen
