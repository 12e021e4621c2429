/*
 * Paints the game's page backgrounds, dialog skies, event boxes, combat info panel and intro
 * pages, and adds them to the asset registry. A picture usually starts as a colour ramp from
 * kit::linear, takes glows, shadows and tints straight on its pixels, and then goes through
 * kit::over, which draws the sharp shapes on top; finish() adds grain as the last step. Pixel
 * effects need a QImage and shapes need a Sketch, so an effect meant to lie under the shapes has
 * to come before over(), and one meant to veil them after it. Variation comes from hashes of fixed
 * seeds, so a picture keeps its layout from run to run.
 */
#include "tools/artgen/screens_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <tuple>

#include <QPaintDevice>
#include <QPainterPathStroker>
#include <QTransform>

#include "tools/artgen/flight_art.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/registry.h"

namespace artgen {

using namespace palette;

// ===========================================================================
// The kit.

namespace kit {

// Walks the stops in order, so they must be sorted by rising position. Places before the first
// stop or after the last take that stop's colour, and an empty ramp gives black. With stops at 0,
// 0.55 and 1, t = 0.775 falls in the second span and gives u = 0.225 / 0.45 = 0.5, an even mix of
// the last two colours. Two stops at one position make a hard edge.
QRgb rampAt(const Ramp& ramp, double t) {
    if (ramp.empty()) return qRgb(0, 0, 0);
    if (t <= ramp.front().at) return ramp.front().colour;
    for (std::size_t i = 1; i < ramp.size(); ++i) {
        if (t <= ramp[i].at) {
            const double span = ramp[i].at - ramp[i - 1].at;
            const double u = span > 0 ? (t - ramp[i - 1].at) / span : 1.0;
            return mix(ramp[i - 1].colour, ramp[i].colour, u);
        }
    }
    return ramp.back().colour;
}

// Projects each pixel centre onto the line from "from" to "to": t is 0 at the first point and 1 at
// the second, and lines of equal colour run square to that axis. Both points may lie off the
// picture, since rampAt holds the end colours beyond them. For an axis from (0, 0) to (0, 600),
// row 299 gets t = 299.5 / 600, about 0.5, whatever its x.
QImage linear(int w, int h, QPointF from, QPointF to, const Ramp& ramp) {
    QImage img(w, h, QImage::Format_RGB32);
    const double dx = to.x() - from.x(), dy = to.y() - from.y();
    // The tiny floor keeps the division below defined when both points coincide; dx and dy are
    // then 0, so t is 0 and the whole picture takes the first colour.
    const double len2 = std::max(1e-9, dx * dx + dy * dy);
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double t = ((x + 0.5 - from.x()) * dx + (y + 0.5 - from.y()) * dy) / len2;
            line[x] = rampAt(ramp, t) | 0xff000000u;
        }
    }
    return img;
}

// Blends an ellipse of colour into the picture with the weight strength * (1 - d2)^2, where d2 is
// the squared distance in radii. That is full strength at the centre, 0.5625 of it half way out
// and 0 at the rim, where the curve also flattens, so no edge shows. Both radii are divisors and
// must be above zero.
void glow(QImage& img, QPointF centre, double rx, double ry, QRgb colour, double strength) {
    // Only the ellipse's bounding box is visited, cut to the picture. The centre may therefore lie
    // outside it, and a box that misses the picture leaves an empty loop.
    const int x0 = std::max(0, static_cast<int>(std::floor(centre.x() - rx)));
    const int x1 = std::min(img.width() - 1, static_cast<int>(std::ceil(centre.x() + rx)));
    const int y0 = std::max(0, static_cast<int>(std::floor(centre.y() - ry)));
    const int y1 = std::min(img.height() - 1, static_cast<int>(std::ceil(centre.y() + ry)));
    for (int y = y0; y <= y1; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        const double v = (y + 0.5 - centre.y()) / ry;
        for (int x = x0; x <= x1; ++x) {
            const double u = (x + 0.5 - centre.x()) / rx;
            const double d2 = u * u + v * v;
            if (d2 >= 1.0) continue;
            const double wgt = strength * (1.0 - d2) * (1.0 - d2);
            line[x] = mix(line[x], colour, wgt) | 0xff000000u;
        }
    }
}

// Distance is measured in half widths and half heights, so the middle of each side is at 1 and the
// corners at about 1.41 whatever the picture's proportions. Nothing changes within 0.55. At a
// side's middle t is 0.5 and the weight 0.25 of strength; in a corner t is about 0.96 and the
// weight about 0.92 of it.
void vignette(QImage& img, QRgb edge, double strength) {
    const double cx = img.width() / 2.0, cy = img.height() / 2.0;
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        const double v = (y + 0.5 - cy) / cy;
        for (int x = 0; x < img.width(); ++x) {
            const double u = (x + 0.5 - cx) / cx;
            const double d = std::sqrt(u * u + v * v);
            const double t = std::clamp((d - 0.55) / 0.9, 0.0, 1.0);
            if (t <= 0) continue;
            line[x] = mix(line[x], edge, strength * t * t) | 0xff000000u;
        }
    }
}

// Adds one random step to all three channels of a pixel, so the grain changes brightness and
// leaves the hue nearly alone. The step depends only on the seed and the pixel's place, which
// keeps the picture repeatable. An amount of 2 gives a span of 5, and h % 5 - 2 runs from -2 to 2.
void grain(QImage& img, int amount, std::uint64_t seed) {
    if (amount <= 0) return;
    const std::uint64_t span = static_cast<std::uint64_t>(2 * amount + 1);
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // Shifting y by 20 bits keeps rows and columns in separate bits, so two pixels cannot
            // share a key in a picture less than 2^20 pixels wide.
            const std::uint64_t h = hash(seed ^ (static_cast<std::uint64_t>(y) << 20) ^ static_cast<std::uint64_t>(x));
            const int n = static_cast<int>(h % span) - amount;
            // Near black or white the step would leave the byte range; without the clamp qRgb
            // would wrap it round to the other end.
            auto c = [n](int v) { return std::clamp(v + n, 0, 255); };
            line[x] = qRgb(c(qRed(line[x])), c(qGreen(line[x])), c(qBlue(line[x])));
        }
    }
}

// Turns a shape into a mask by painting it white on black and reading back one channel: 0 is
// outside, 255 fully inside, and values between mark the smoothed rim. The values lie row by row,
// the one for (x, y) at y * w + x, which is the order blur and composite expect.
std::vector<int> coverage(int w, int h, const QPainterPath& path) {
    // Twice the resolution is plenty for soft shadows and faint tints.
    Sketch s(w, h, qRgb(0, 0, 0), 2);
    s.fill(path, qRgb(255, 255, 255));
    const QImage img = s.result();
    std::vector<int> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) out[static_cast<std::size_t>(y * w + x)] = qRed(line[x]);
    }
    return out;
}

namespace {

// One box pass along a line of n values at the given stride, edges held.
void boxLine(int* data, int n, int stride, int radius, std::vector<int>& tmp) {
    // The scratch vector belongs to the caller and is only resized here, so a blur over hundreds
    // of rows and columns need not allocate for each.
    tmp.resize(static_cast<std::size_t>(n));
    // The line is copied out first because the results overwrite it in place, and the window still
    // needs old values to the left of the one being written.
    for (int i = 0; i < n; ++i) tmp[static_cast<std::size_t>(i)] = data[i * stride];
    const int window = 2 * radius + 1;
    // Places beyond the ends read the end value. A shape that touches the picture's border
    // therefore keeps its strength there and does not fade as if darkness lay outside.
    auto at = [&](int i) { return tmp[static_cast<std::size_t>(std::clamp(i, 0, n - 1))]; };
    int sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += at(i);
    for (int i = 0; i < n; ++i) {
        data[i * stride] = (sum + window / 2) / window;
        // Slides the window one place: the value entering on the right is added and the one
        // leaving on the left taken off. The work per value is thus the same for a radius of 3 or
        // 14.
        sum += at(i + radius + 1) - at(i - radius);
    }
}

}  // namespace

// Repeated box averages approach a Gaussian bell, so three rounds look soft where one would leave
// straight ramps. Each round runs along the rows (stride 1) and then down the columns (stride w).
// The spread adds up to three times the radius: 14 reaches 42 pixels. A radius of zero or less
// leaves the mask as it is.
void blur(std::vector<int>& map, int w, int h, int radius) {
    if (radius <= 0) return;
    std::vector<int> tmp;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) boxLine(map.data() + y * w, w, 1, radius, tmp);
        for (int x = 0; x < w; ++x) boxLine(map.data() + x, h, w, radius, tmp);
    }
}

// Blends one flat colour through a mask, in integers with 256 as full weight. The mask must have
// exactly the picture's width and height, as it is indexed without a check. At opacity 0.5 under a
// full mask value, a is 128 and al is 128, so a channel of 100 moves towards 200 as (100 * 128 +
// 200 * 128 + 128) >> 8 = 150.
void composite(QImage& img, const std::vector<int>& map, QRgb colour, double opacity) {
    const int a = static_cast<int>(std::lround(std::clamp(opacity, 0.0, 1.0) * 256));
    const int w = img.width();
    const int cr = qRed(colour), cg = qGreen(colour), cb = qBlue(colour);
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int m = map[static_cast<std::size_t>(y * w + x)];
            if (m <= 0) continue;
            const int al = a * m / 255;
            const QRgb p = line[x];
            line[x] = qRgb((qRed(p) * (256 - al) + cr * al + 128) >> 8, (qGreen(p) * (256 - al) + cg * al + 128) >> 8,
                           (qBlue(p) * (256 - al) + cb * al + 128) >> 8);
        }
    }
}

// Darkens the ground under the shape as well as round it, so it suits shapes that are painted over
// the same place afterwards. With a light colour and no offset the same steps make a soft glow.
void shadow(QImage& img, const QPainterPath& path, QPointF offset, int radius, QRgb colour, double opacity) {
    std::vector<int> map = coverage(img.width(), img.height(), path.translated(offset));
    blur(map, img.width(), img.height(), radius);
    composite(img, map, colour, opacity);
}

// Leaves the ground inside the shape as it was, for places where nothing is painted over it in
// this picture.
void shadowOutside(QImage& img, const QPainterPath& path, QPointF offset, int radius, QRgb colour, double opacity) {
    std::vector<int> map = coverage(img.width(), img.height(), path.translated(offset));
    blur(map, img.width(), img.height(), radius);
    const std::vector<int> inside = coverage(img.width(), img.height(), path);
    // Scales the blurred shadow by how far each pixel lies outside the unshifted shape. A shadow
    // value of 200 becomes 0 where the shape covers fully, 160 where the rim covers 51 of 255, and
    // stays 200 outside.
    for (std::size_t i = 0; i < map.size(); ++i) map[i] = map[i] * (255 - inside[i]) / 255;
    composite(img, map, colour, opacity);
}

// The unblurred case of shadow(): the shape keeps its sharp, smoothed rim. The whole path goes
// into a single mask, so many small pieces gathered in one path cost one pass over the picture.
void tint(QImage& img, const QPainterPath& path, QRgb colour, double opacity) {
    composite(img, coverage(img.width(), img.height(), path), colour, opacity);
}

// Copies a finished picture into a sketch that has the same logical size but a larger canvas. Each
// source pixel becomes a block of f by f equal pixels, with no smoothing between blocks, so the
// base does not get blurred by the enlargement. It replaces the whole canvas and must run before
// anything is drawn.
void underlay(Sketch& s, const QImage& base) {
    // The canvas is taken to be a whole multiple of the base's width; the factor is read from the
    // device, so it follows whatever enlargement the sketch was made with.
    const int f = s.painter().device()->width() / base.width();
    // The loop below reads the lines as 32-bit pixels, which is only right for this layout, so any
    // other format is converted first.
    const QImage src = base.format() == QImage::Format_RGB32 ? base : base.convertToFormat(QImage::Format_RGB32);
    QImage big(base.width() * f, base.height() * f, QImage::Format_RGB32);
    for (int y = 0; y < big.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y / f));
        QRgb* out = reinterpret_cast<QRgb*>(big.scanLine(y));
        for (int x = 0; x < big.width(); ++x) out[x] = in[x / f] | 0xff000000u;
    }
    QPainter& p = s.painter();
    p.save();
    // The enlarged copy is already in device pixels, so the painter's scaling must be off while it
    // is drawn; restore() brings it back for the shapes that follow.
    p.resetTransform();
    // Source mode overwrites the sketch's starting colour outright and does no blending.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, big);
    p.restore();
}

// Lets a caller draw smoothed shapes over a picture and get a plain picture back, so pixel effects
// can be used both before and after it. The underlay comes first because it would wipe out
// anything drawn earlier. The key colour, if given, is passed on to the sketch's result.
QImage over(const QImage& base, const std::function<void(Sketch&)>& draw, std::optional<QRgb> key) {
    Sketch s(base.width(), base.height(), qRgb(0, 0, 0));
    underlay(s, base);
    draw(s);
    return s.result(key);
}

// Paints the gradient as flat strips across the path's bounding box, cut to the path by a clip.
// Each strip takes the colour at its middle: two bands give mixes of 25% and 75%, so the exact end
// colours are approached and not reached. Tall shapes need more bands, or the steps become
// visible.
void gradientFill(Sketch& s, const QPainterPath& path, QRgb top, QRgb bottom, int bands) {
    const QRectF b = path.boundingRect();
    QPainter& p = s.painter();
    p.save();
    // Intersecting keeps a clip the caller has already set; replacing it would let the gradient
    // spill out of that area. The save and restore round it remove this clip again.
    p.setClipPath(path, Qt::IntersectClip);
    for (int i = 0; i < bands; ++i) {
        const double y0 = b.top() + b.height() * i / bands;
        const double y1 = b.top() + b.height() * (i + 1) / bands;
        p.fillRect(QRectF(b.left() - 1, y0, b.width() + 2, y1 - y0),
                   QColor::fromRgb(mix(top, bottom, (i + 0.5) / bands)));
    }
    p.restore();
}

// Draws a Catmull-Rom curve as cubic Bezier pieces, so the line passes through each given point.
// The tangent at a point is parallel to the line between its two neighbours, which makes the
// pieces join without corners. Fewer than two points give an empty path.
QPainterPath smooth(const std::vector<QPointF>& pts, bool closed) {
    QPainterPath p;
    const std::size_t n = pts.size();
    if (n < 2) return p;
    auto at = [&](std::ptrdiff_t i) {
        const std::ptrdiff_t m = static_cast<std::ptrdiff_t>(n);
        // A closed curve wraps its indexes. The remainder of a negative number is negative in C++,
        // hence the added m: with 8 points, index -1 gives -1 + 8 = 7, the last point. An open
        // curve repeats its end points instead.
        if (closed) return pts[static_cast<std::size_t>(((i % m) + m) % m)];
        return pts[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, m - 1))];
    };
    p.moveTo(pts[0]);
    // A closed curve has one piece more than an open one, the one from the last point back to the
    // first.
    const std::size_t segments = closed ? n : n - 1;
    for (std::size_t k = 0; k < segments; ++k) {
        const auto i = static_cast<std::ptrdiff_t>(k);
        const QPointF a = at(i), b = at(i + 1), prev = at(i - 1), next = at(i + 2);
        // With prev (0, 0), a (6, 0), b (12, 6) and next (18, 6), the two control points are (8,
        // 1) and (10, 5).
        p.cubicTo(a + (b - prev) / 6.0, b - (next - a) / 6.0, b);
    }
    if (closed) p.closeSubpath();
    return p;
}

// Builds a symmetrical outline from one side. In the input x is the distance from the axis cx and
// y is a page coordinate. The second loop runs backwards so that the outline goes down one side
// and up the other as one loop; the same order twice would make it cross itself. With cx 100, (10,
// 0) and (20, 50) give (110, 0), (120, 50), (80, 50), (90, 0).
QPainterPath mirrored(double cx, const std::vector<QPointF>& half) {
    std::vector<QPointF> pts;
    for (const QPointF& q : half) pts.push_back({cx + q.x(), q.y()});
    for (auto it = half.rbegin(); it != half.rend(); ++it) pts.push_back({cx - it->x(), it->y()});
    return smooth(pts, true);
}

}  // namespace kit

// ===========================================================================
// Motifs shared by several screens.

namespace {

constexpr double Pi = std::numbers::pi;

// The lines of a globe seen from the side: meridians as ellipses through
// the poles, parallels as chords.
QPainterPath globeLines(double cx, double cy, double r, int meridians, int parallels, double width) {
    // Meridians at equal angles look closer together towards the rim, which the sine gives: for r
    // = 330 and six steps the half widths are 0, 85, 165, 233, 286, 319 and 330. The last is the
    // globe's own outline. The first is raised to 0.5 so that the central meridian remains a thin
    // ellipse and not an empty one.
    QPainterPath lines;
    for (int i = 0; i <= meridians; ++i) {
        const double rx = r * std::sin(Pi / 2 * i / meridians);
        lines.addEllipse(QPointF(cx, cy), std::max(rx, 0.5), r);
    }
    // Dividing by parallels + 1 keeps the chords off the poles, where they would have no length.
    // Five parallels give latitudes at steps of 15 degrees up to 75 on either side of the equator.
    for (int j = -parallels; j <= parallels; ++j) {
        const double a = Pi / 2 * j / (parallels + 1);
        const double y = cy + r * std::sin(a), hw = r * std::cos(a);
        lines.moveTo(cx - hw, y);
        lines.lineTo(cx + hw, y);
    }
    // The lines are turned into the outline of their strokes because the tint that uses them fills
    // an area and has no pen.
    QPainterPathStroker st;
    st.setWidth(width);
    return st.createStroke(lines);
}

// A unit in [0, 1) from a seed and an index.
double unit(std::uint64_t seed, std::uint64_t i) {
    // The shift leaves the top 53 bits of the hash and the divisor is 2^53, so each value fits a
    // double exactly and 1.0 cannot come out. The result depends only on seed and index; callers
    // that need several independent values for one item therefore use index ranges that lie apart.
    return static_cast<double>(kit::hash(seed * 0x100000001b3ull + i) >> 11) / 9007199254740992.0;
}

// A smooth band of hills from x0 to x1 whose top wanders around topY, closed
// down to bottomY.
QPainterPath hills(double x0, double x1, double topY, double amplitude, double bottomY, int bumps, std::uint64_t seed) {
    // Makes bumps + 1 points at even distances, each raised from topY by up to the amplitude (y
    // grows downwards). At least one bump is needed, because the count is a divisor.
    std::vector<QPointF> pts;
    for (int i = 0; i <= bumps; ++i)
        pts.push_back({x0 + (x1 - x0) * i / bumps, topY - amplitude * unit(seed, static_cast<std::uint64_t>(i))});
    // The ends slope down into the water.
    pts.front().setY(bottomY);
    pts.back().setY(bottomY);
    QPainterPath p(QPointF(x0, bottomY));
    p.lineTo(pts.front());
    // The same curve as an open kit::smooth, built here by hand so that it can run on into the
    // straight base and close as a single area.
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const QPointF a = pts[i], b = pts[i + 1];
        const QPointF prev = i > 0 ? pts[i - 1] : a, next = i + 2 < pts.size() ? pts[i + 2] : b;
        p.cubicTo(a + (b - prev) / 6.0, b - (next - a) / 6.0, b);
    }
    p.lineTo(x1, bottomY);
    p.closeSubpath();
    return p;
}

// Fine diagonal pinstripes mixed in at a low opacity.
void pinstripes(QImage& img, double spacing, double angleDeg, QRgb colour, double opacity) {
    // The angle is the direction across the stripes, not along them: at 90 degrees the position
    // depends on y alone and the stripes lie level. Each pixel's distance along that direction is
    // folded into one spacing, and the stripe sits in the middle of it, fading out 0.8 pixels to
    // either side.
    const double a = angleDeg * Pi / 180.0;
    const double ca = std::cos(a), sa = std::sin(a);
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // fmod keeps the sign of its first argument, so a large whole number of spacings is
            // added to keep the value positive where the cosine or sine is negative. Being a
            // multiple of the spacing, it does not move the stripes.
            const double u = std::fmod((x + 0.5) * ca + (y + 0.5) * sa + 100000.0 * spacing, spacing);
            const double d = std::abs(u - spacing / 2);
            const double wgt = std::clamp(1.0 - d / 0.8, 0.0, 1.0);
            if (wgt > 0) line[x] = mix(line[x], colour, opacity * wgt) | 0xff000000u;
        }
    }
}

// A soft cloud: a cluster of light glows with a slightly darker belly.
void cloud(QImage& img, QPointF c, double size, QRgb light, QRgb belly, double strength, std::uint64_t seed) {
    // The belly goes down first and the light puffs partly cover it. Puff centres stray up to 1.1
    // sizes sideways, and from 0.42 sizes above to 0.18 below the centre, so the cloud swells
    // upwards over a flatter base. The seed alone decides the shape.
    kit::glow(img, {c.x(), c.y() + size * 0.25}, size * 1.6, size * 0.55, belly, strength * 0.5);
    for (int i = 0; i < 6; ++i) {
        const double dx = (unit(seed, i) - 0.5) * size * 2.2;
        const double dy = (unit(seed, i + 10) - 0.7) * size * 0.6;
        const double r = size * (0.45 + 0.45 * unit(seed, i + 20));
        kit::glow(img, {c.x() + dx, c.y() + dy}, r * 1.3, r, light, strength);
    }
}

// A four-pointed sparkle.
void sparkle(Sketch& s, double cx, double cy, double r, QRgb colour) {
    s.fill(star(cx, cy, r, r * 0.22, 4, -90.0), colour);
}

// A city skyline: buildings from x0 to x1 whose heights and widths vary
// with the seed; drawSkyline stands them on baseY with lit windows.
struct Building {
    // The foot is left out on purpose for the users of this list: h counts upwards from a base
    // line chosen when drawing, so signs or reflections can be placed later on the very same
    // buildings.
    double x, w, h;
};

std::vector<Building> skyline(std::uint64_t seed, double x0, double x1, double minH, double maxH, double minW,
                              double maxW) {
    // Fills the span from left to right with gaps of up to 2 units. The last building may stick
    // out past x1, because the test looks at where it starts. Widths must be above zero, or x
    // would hardly advance. The offsets 1000 and 2000 keep width, height and gap from sharing
    // random values.
    std::vector<Building> out;
    double x = x0;
    for (int i = 0; x < x1; ++i) {
        const double w = minW + (maxW - minW) * unit(seed, i);
        const double h = minH + (maxH - minH) * unit(seed, i + 1000);
        out.push_back({x, w, h});
        x += w + 2.0 * unit(seed, i + 2000);
    }
    return out;
}

void drawSkyline(Sketch& s, const std::vector<Building>& bs, double baseY, QRgb body, QRgb edge, QRgb window,
                 double windowRate, std::uint64_t seed) {
    for (std::size_t i = 0; i < bs.size(); ++i) {
        const Building& b = bs[i];
        const double top = baseY - b.h;
        // The body reaches 2 units below the base line, so no slit of sky opens between the houses
        // and whatever is painted from that line down.
        s.fill(rect(b.x, top, b.w, b.h + 2), body);
        s.fillRect(b.x, top, b.w, 1.5, edge);
        // Picks the second building and every third after it (indexes 1, 4, 7).
        if (i % 3 == 1) s.fillRect(b.x + b.w * 0.45, top - 8, 1.4, 8, edge);  // aerial
        if (windowRate <= 0) continue;
        // Windows stand on a 7 by 9 grid inside margins at the sides, top and foot; a building too
        // small for the margins simply gets none.
        for (double wy = top + 6; wy < baseY - 6; wy += 9) {
            for (double wx = b.x + 4; wx < b.x + b.w - 5; wx += 7) {
                // The key comes from the window's place, so whether it is lit depends on position
                // and seed and not on how many windows were drawn before. Moving a building
                // reshuffles its lights.
                const std::uint64_t k = static_cast<std::uint64_t>(wx * 7 + wy * 131);
                if (unit(seed, k) < windowRate) s.fillRect(wx, wy, 3, 4, window);
            }
        }
    }
}

// A stylised walking figure in a long dress, about 200 units tall at scale 1,
// its feet at (x, y).
void gownFigure(Sketch& s, double x, double y, double scale, QRgb dress, QRgb skin, QRgb hair, bool stepLeft) {
    // The figure is given in its own units, feet at (0, 0) and head towards negative y, and t
    // scales it and then moves it into place. Parts are painted from back to front, so their order
    // matters: leg, gown, arms, neck, hair, face, fringe.
    QTransform t;
    t.translate(x, y);
    t.scale(scale, scale);
    auto P = [&](std::initializer_list<QPointF> pts) { return t.map(polygon(pts)); };
    const double st = stepLeft ? -1.0 : 1.0;
    // legs under the gown's slit
    s.line(t.map(QPointF(-4, -70)), t.map(QPointF(-8 * st, 0)), skin, 7 * scale);
    // gown
    QPainterPath gown = P({{-13, -132}, {13, -132}, {18, -100}, {36, -4}, {6 * st, -10}, {-34, -2}, {-16, -100}});
    // Pen widths do not pass through the transform, which maps only points, so each has to be
    // multiplied by the scale by hand; otherwise a small figure would get heavy outlines.
    s.outline(gown, dress, Ink, 1.6 * scale);
    s.fill(P({{-13, -132}, {13, -132}, {15, -112}, {-15, -112}}), mix(dress, Ink, 0.25));  // bodice
    // arms
    s.line(t.map(QPointF(-14, -128)), t.map(QPointF(-24, -84)), skin, 6 * scale);
    s.line(t.map(QPointF(14, -128)), t.map(QPointF(26, -90)), skin, 6 * scale);
    // neck, head and hair
    s.fill(t.map(kit::rect(-3.5, -146, 7, 16)), skin);
    // The large hair shape lies behind the face, which leaves it showing only as a rim; the
    // smaller one two lines below covers the forehead.
    s.fill(t.map(kit::ellipse(1, -160, 12, 15)), hair);
    s.fill(t.map(kit::ellipse(0, -156, 10, 13)), skin);
    s.fill(t.map(kit::ellipse(4, -166, 11, 7)), hair);
}

// Run this last on a picture: whatever is painted afterwards would stand out as a smooth patch in
// the grain. The fine noise also hides the steps between neighbouring shades in the wide
// gradients. Each picture passes its own seed, and several ask for an amount of 1 in place of 2.
QImage finish(QImage img, std::uint64_t seed, int grainAmount = 2) {
    kit::grain(img, grainAmount, seed);
    return img;
}

// ---------------------------------------------------------------------------
// The three gradient pages: the same build, each in its own colours with its
// own faint motif.

QImage gradientBase(int n) {
    const int W = 800, H = 600;
    QImage img;
    // A number other than 2 or 3 takes the last branch, both here and in drawGradientScreen, so
    // the two must keep the same cases together.
    switch (n) {
    case 2:  // player selection, score table: night blue to deep teal
        img = kit::linear(W, H, {0, 0}, {800, 600}, {{0.0, Night}, {0.55, NightBlue}, {1.0, TealDeep}});
        kit::glow(img, {620, 140}, 420, 300, Teal, 0.22);
        kit::glow(img, {120, 520}, 380, 220, Navy, 0.25);
        break;
    case 3:  // outcome, brand combats: ink to wine
        img = kit::linear(W, H, {0, 0}, {700, 650}, {{0.0, Night}, {0.5, WineDeep}, {1.0, Wine}});
        kit::glow(img, {160, 90}, 460, 260, CoralDeep, 0.18);
        kit::glow(img, {700, 520}, 360, 240, Coral, 0.10);
        break;
    default:  // mission selection: ink to deep green
        // The axis does not end in the page's corner. The lower right corner gets t = (800 * 600 +
        // 600 * 700) / 850000, about 1.06, so the last colour is reached a little before it, while
        // the lower left corner sits near 0.49, in the middle of the ramp.
        img = kit::linear(W, H, {0, 0}, {600, 700},
                          {{0.0, Night}, {0.55, mix(Night, LeafDeep, 0.5)}, {1.0, mix(LeafDeep, TealDeep, 0.4)}});
        kit::glow(img, {580, 200}, 460, 300, Leaf, 0.10);
        break;
    }
    return img;
}

}  // namespace

// Lays the layers in a fixed order: base, motif, pinstripes, vignette, grain. Because the vignette
// follows the motif, the faint lines sink into the dark towards the corners along with the ground.
QImage drawGradientScreen(int n) {
    QImage img = gradientBase(n);
    const int W = 800, H = 600;
    if (n == 2) {
        // The faint lines of a great globe on the right.
        kit::tint(img, globeLines(640, 300, 330, 6, 5, 1.4), Sky, 0.08);
    } else if (n == 3) {
        // Light rays from the upper left.
        QPainterPath rays;
        // Nine wedges of 3.2 degrees at steps of 9, from 8 to 80 degrees. They start just off the
        // page and are 1400 long, while the far corner is about 1028 away, so their outer ends
        // stay out of sight.
        for (int i = 0; i < 9; ++i) {
            const double a = (8.0 + i * 9.0) * Pi / 180.0;
            const double b = a + 3.2 * Pi / 180.0;
            rays.addPath(polygon({{-20, -20},
                                  {-20 + 1400 * std::cos(a), -20 + 1400 * std::sin(a)},
                                  {-20 + 1400 * std::cos(b), -20 + 1400 * std::sin(b)}}));
        }
        kit::tint(img, rays, Rose, 0.045);
    } else {
        // A dotted grid of latitudes and longitudes.
        QPainterPath dots;
        // Integer division numbers the rows: y = 30, 70 and 110 give 0, 1 and 2. Odd rows start 20
        // further right, which sets the dots in a staggered pattern.
        for (int y = 30; y < H; y += 40)
            for (int x = 20 + (y / 40 % 2) * 20; x < W; x += 40) dots.addEllipse(QPointF(x, y), 1.3, 1.3);
        kit::tint(img, dots, Gold, 0.28);
    }
    pinstripes(img, 9.0, 58.0, Paper, 0.018);
    kit::vignette(img, Night, 0.45);
    // Adding the page number gives each of these pages a grain of its own.
    return finish(img, 0x6772616400ull + static_cast<std::uint64_t>(n));
}

// ---------------------------------------------------------------------------
// The main menu: a fashion runway at night, a paper column behind the six
// buttons, and a paper plinth under the version line at the lower right.

QImage drawMenuScreen() {
    const int W = 800, H = 600;
    QImage img =
        kit::linear(W, H, {0, 0}, {260, 600}, {{0.0, Night}, {0.5, NightBlue}, {1.0, mix(NightBlue, TealDeep, 0.7)}});
    kit::glow(img, {600, 300}, 300, 260, Lamp, 0.16);
    kit::glow(img, {560, 50}, 320, 90, Teal, 0.14);
    // Spotlight cones onto the runway.
    for (auto [sx, tx] : {std::pair{470.0, 560.0}, std::pair{730.0, 640.0}, std::pair{600.0, 600.0}}) {
        QPainterPath cone = polygon({{sx - 10, -10}, {sx + 10, -10}, {tx + 80, 480}, {tx - 80, 480}});
        // A shadow in the lamp colour, without offset, serves as the light here: the wide blur
        // dissolves the cone's edges.
        kit::shadow(img, cone, {0, 0}, 14, Lamp, 0.10);
    }
    // The runway floor, lit towards the viewer.
    const QPainterPath runway = polygon({{562, 292}, {638, 292}, {830, 600}, {370, 600}});
    kit::shadow(img, runway, {0, 6}, 10, Night, 0.5);
    // The button column and the version plinth.
    const QPainterPath column = roundedRect(12, 26, 154, 408, 10);
    // This plate runs past the right and bottom borders (to 810 and 607), so only its upper left
    // corner shows as rounded.
    const QPainterPath plinth = roundedRect(560, 577, 250, 30, 8);
    kit::shadow(img, column, {4, 6}, 8, Night, 0.55);
    kit::shadow(img, plinth, {0, -3}, 6, Night, 0.5);
    // Darkening the edges before the shapes are drawn keeps the paper column and the plinth, both
    // close to the border, at their full brightness.
    kit::vignette(img, Night, 0.35);

    // From here on shapes cover the shadows laid for them above. The runway, column and plinth
    // reuse the same path objects, so a change of shape moves its shadow too.
    QImage out = kit::over(img, [&](Sketch& s) {
        // A far skyline on the horizon and the stage arch at the runway's end.
        drawSkyline(s, skyline(71, 170, 800, 20, 70, 16, 34), 300, mix(NightBlue, Night, 0.35),
                    mix(NightBlue, Teal, 0.3), mix(Lamp, NightBlue, 0.4), 0.25, 72);
        // Goes up the left side, over a half circle and down the right. The arc's box is a square
        // as wide as the arch, and a sweep of -180 from 180 degrees runs clockwise over the top in
        // Qt's angles. For 530 to 670 with the spring at 262 the radius is 70 and the crown lies
        // at 192.
        auto archShape = [](double x0, double x1, double spring, double base) {
            QPainterPath a(QPointF(x0, base));
            a.lineTo(x0, spring);
            a.arcTo(QRectF(x0, spring - (x1 - x0) / 2, x1 - x0, x1 - x0), 180, -180);
            a.lineTo(x1, base);
            a.closeSubpath();
            return a;
        };
        const QPainterPath opening = archShape(530, 670, 262, 300);
        // Taking the inner shape out of the outer leaves a band 24 units thick. Both share the
        // spring line and the base, which keeps the thickness even round the curve and down the
        // legs.
        const QPainterPath arch = archShape(506, 694, 262, 300).subtracted(opening);
        kit::gradientFill(s, opening, mix(Wine, NightBlue, 0.4), mix(WineDeep, Night, 0.4), 16);
        for (double x = 536; x < 670; x += 12)
            s.fill(rect(x, 180, 3, 120).intersected(opening), mix(WineDeep, Night, 0.3));
        kit::gradientFill(s, arch, mix(NightBlue, Steel, 0.35), mix(Night, NightBlue, 0.5), 24);
        s.painter().strokePath(arch, QPen(QColor::fromRgb(GoldDeep), 1.2));
        // Bulbs every 15 degrees from one spring point to the other. Radius 82 is half way between
        // the inner 70 and the outer 94, which centres them on the band.
        for (int i = 0; i < 13; ++i) {
            const double a = Pi * i / 12.0;
            s.fill(circle(600 - 82 * std::cos(a), 262 - 82 * std::sin(a), 2.2), Lamp);
        }
        // Runway with its rails and centre line.
        kit::gradientFill(s, runway, mix(NightBlue, Silver, 0.35), mix(Silver, Paper, 0.35), 48);
        s.line({562, 292}, {370, 600}, Gold, 2.0);
        s.line({638, 292}, {830, 600}, Gold, 2.0);
        for (int i = 0; i < 9; ++i) {
            const double t0 = i / 9.0, t1 = t0 + 0.05;
            // Squaring t imitates perspective: the dashes are short and close near the arch and
            // long near the viewer. The first runs from 292 to about 292.8, the last from about
            // 535 to 563, and the pen widens with them.
            auto yAt = [](double t) { return 292 + 308 * t * t; };
            s.line({600, yAt(t0)}, {600, yAt(t1)}, mix(Paper, Gold, 0.3), 1.0 + 3.0 * t0);
        }
        // The audience at the left of the runway: rows of seated figures,
        // their right sides lit by the runway; a camera flash here and there.
        for (int row = 0; row < 5; ++row) {
            const double y = 420 + row * 38;
            const double r = 7.5 + row * 2.2;
            // The runway's left edge goes from (562, 292) to (370, 600), that is 192 / 308 = 0.623
            // to the left per unit down. The limit is taken a little below the head, and 2.2 radii
            // more are kept free. In the first row that gives 562 - 89 - 16.5, about 456. A change
            // to the runway's corners has to be carried over here.
            const double right = 562 - 0.623 * (y + 2 * r - 292) - 2.2 * r;  // clear of the runway's edge
            const QRgb body = mix(Night, NightBlue, 0.25 + 0.08 * row);
            int k = 0;
            // Heads are 2.6 radii apart and odd rows are shifted by one radius, so a row looks
            // through the gaps of the one before it. The start at 178 keeps clear of the button
            // column, which ends at 166.
            for (double x = 178 + (row % 2) * r; x < right; x += r * 2.6, ++k) {
                s.fill(dome(x, y + r * 3.2, r * 1.5, r * 1.9), body);
                s.fill(circle(x, y, r), body);
                // Cutting a slightly shifted circle out of another leaves a crescent on the right
                // side of the head, the side facing the runway.
                s.fill(circle(x + r * 0.35, y - r * 0.15, r * 0.75).subtracted(circle(x - r * 0.1, y, r * 0.95)),
                       mix(body, Lamp, 0.25));
                // A fixed pattern chooses the flashes: the fifth head in the first row, the ninth
                // in the second.
                if ((row * 7 + k) % 11 == 4) sparkle(s, x - r * 0.6, y - r * 0.2, r * 0.7, OffWhite);
            }
        }
        // Three models coming down the runway.
        gownFigure(s, 598, 345, 0.36, Gold, SkinTan, HairBlack, false);
        // The scale rises with the foot line (0.36 at 345, 0.55 at 430, 0.8 at 560) to keep the
        // perspective, and nearer figures are drawn later so that they would cover those behind.
        gownFigure(s, 640, 430, 0.55, Teal, SkinLight, HairAuburn, true);
        gownFigure(s, 512, 560, 0.8, Coral, SkinBrown, HairBlack, false);
        // Sparkles near the title.
        sparkle(s, 462, 38, 7, Lamp);
        sparkle(s, 700, 24, 5, Paper);
        sparkle(s, 752, 70, 4, Lamp);
        s.line({480, 80}, {760, 80}, GoldDeep, 1.2);
        s.line({480, 83}, {700, 83}, mix(GoldDeep, NightBlue, 0.5), 0.8);

        // The paper column and its six button plates.
        s.outline(column, Paper, GoldDeep, 1.4);
        s.fill(roundedRect(14, 28, 150, 8, 4), Gold);
        // The tops are listed one by one because the steps are uneven: 56, 115, 59, 58 and 55. The
        // wide second step leaves the room the hanger fills.
        for (double y : {41.0, 97.0, 212.0, 271.0, 329.0, 384.0}) {
            // The shade lies one unit right of and two below the plate, so it peeps out as a thin
            // raised edge.
            s.fill(roundedRect(23, y + 1.5, 131, 33, 6), PaperShade);
            s.outline(roundedRect(22, y - 0.5, 131, 33, 6), mix(Paper, PaperShade, 0.35), mix(PaperShade, InkSoft, 0.4),
                      0.8);
        }
        // A hanger in the gap between the first two buttons and the rest.
        const double hx = 89, hy = 150;
        s.polyline({{hx, hy + 20}, {hx + 34, hy + 42}, {hx - 34, hy + 42}, {hx, hy + 20}}, GoldDeep, 2.2);
        QPainterPath hook;
        hook.moveTo(hx, hy + 20);
        hook.lineTo(hx, hy + 12);
        // The arc starts at 270 degrees, the bottom of its box, which is exactly where the
        // straight stem ends, so the wire has no kink or extra line at the join.
        hook.arcTo(QRectF(hx - 6, hy, 12, 12), 270, 250);
        s.painter().strokePath(hook, QPen(QColor::fromRgb(GoldDeep), 2.2, Qt::SolidLine, Qt::RoundCap));
        s.fill(roundedRect(40, 200, 98, 2, 1), PaperShade);
        s.fill(roundedRect(40, 425, 98, 2, 1), PaperShade);

        // The plinth under the version line.
        s.outline(plinth, Paper, GoldDeep, 1.2);
    });
    return finish(out, 0x6d656e75ull);
}

// ---------------------------------------------------------------------------
// The briefing: a steel header card for the black labels and the yellow
// objective, a dark dossier for the briefing lines, and the dark right half
// for the company's cards.

QImage drawMissionScreen() {
    const int W = 800, H = 600;
    QImage img = kit::linear(W, H, {0, 0}, {300, 600}, {{0.0, NightBlue}, {1.0, Night}});
    kit::glow(img, {650, 280}, 300, 340, TealDeep, 0.35);
    // Starts off the page at the top and left, which leaves the lower right corner as the clearly
    // rounded one and makes the card seem to hang from the border.
    const QPainterPath header = roundedRect(-10, -10, 504, 160, 12);
    const QPainterPath dossier = roundedRect(0, 300, 492, 298, 10);
    kit::shadow(img, header, {0, 5}, 8, Night, 0.6);
    kit::shadow(img, dossier, {3, 4}, 6, Night, 0.6);
    QImage out = kit::over(img, [&](Sketch& s) {
        kit::gradientFill(s, header, mix(Steel, Mist, 0.25), Steel, 40);
        s.line({0, 149}, {494, 149}, GoldDeep, 1.4);
        s.line({0, 146.5}, {494, 146.5}, mix(Steel, Paper, 0.5), 0.8);
        // A pin holding the header at its right end.
        s.outline(circle(470, 16, 6), Coral, CoralDeep, 1.0);
        s.fill(circle(468.5, 14.5, 1.8), Rose);
        // The dossier with its tab.
        s.fill(roundedRect(8, 292, 150, 20, 6), mix(Navy, Night, 0.3));
        kit::gradientFill(s, dossier, mix(Navy, Night, 0.3), mix(Night, NightBlue, 0.4), 32);
        s.painter().strokePath(dossier, QPen(QColor::fromRgb(GoldDeep), 1.0));
        // Rules the dossier at steps of 23, the first line at y = 374.
        for (double y = 352; y < 598; y += 23) s.line({10, y + 22}, {482, y + 22}, mix(Navy, Night, 0.1), 0.8);
        // A stylised paper clip on the dossier.
        QPainterPath clip;
        clip.addRoundedRect(452, 286, 14, 40, 7, 7);
        s.painter().strokePath(clip, QPen(QColor::fromRgb(GoldDeep), 2.0));
        // A faint compass rose between the header and the dossier.
        const QRgb rose = mix(NightBlue, Sky, 0.14);
        // The rose is drawn in opaque colours close to the background instead of with
        // transparency, so its overlapping parts do not add up to brighter spots.
        s.painter().strokePath(circle(250, 222, 52), QPen(QColor::fromRgb(rose), 1.2));
        s.painter().strokePath(circle(250, 222, 40), QPen(QColor::fromRgb(rose), 0.8));
        s.fill(star(250, 222, 60, 9, 4, -90), rose);
        s.fill(star(250, 222, 34, 6, 4, -45), mix(NightBlue, Sky, 0.09));
        // The right half: a faint frame round the card area.
        s.painter().strokePath(roundedRect(498, 2, 300, 596, 8), QPen(QColor::fromRgb(mix(TealDeep, Night, 0.2)), 1.2));
    });
    return finish(out, 0x6d697373ull);
}

// ---------------------------------------------------------------------------
// The city market page: light paper, faint pinstripes, and a faint fitting
// corner (a dress form and swatches) where no panel covers the page.

QImage drawMarketScreen() {
    const int W = 800, H = 600;
    QImage img = kit::linear(W, H, {0, 0}, {0, 600}, {{0.0, Cream}, {1.0, mix(Cream, PaperShade, 0.45)}});
    kit::glow(img, {300, 180}, 420, 260, OffWhite, 0.5);
    pinstripes(img, 7.0, 90.0, PaperShade, 0.12);
    // Soft shadows of the grid and card places, so the panels sit on the page.
    kit::shadowOutside(img, rect(9, 53, 446, 233), {3, 4}, 5, InkSoft, 0.25);
    // Nothing is painted inside these rectangles here, so the shadow has to stay outside them;
    // kit::shadow would leave grey areas on the page.
    kit::shadowOutside(img, rect(121, 300, 295, 100), {2, 3}, 4, InkSoft, 0.14);
    QImage out = kit::over(img, [&](Sketch& s) {
        const QRgb faint = mix(Cream, InkSoft, 0.16);
        const QRgb fainter = mix(Cream, InkSoft, 0.09);
        // A dress form on its stand, below the buy buttons.
        s.painter().save();
        // Together with the scale of 0.8 this shrinks the form about one point: the form's (510,
        // 318) lands on (505, 372), and its stand at y = 530 ends up near 542. The coordinates
        // below are in the unshrunk system.
        s.painter().translate(505 - 510 * 0.8, 372 - 318 * 0.8);
        s.painter().scale(0.8, 0.8);
        QPainterPath form;
        form.moveTo(488, 330);
        form.cubicTo(470, 340, 468, 380, 478, 400);
        form.cubicTo(486, 416, 470, 440, 478, 470);
        form.lineTo(542, 470);
        form.cubicTo(550, 440, 534, 416, 542, 400);
        form.cubicTo(552, 380, 550, 340, 532, 330);
        form.closeSubpath();
        s.outline(form, fainter, faint, 1.4);
        s.line({510, 470}, {510, 522}, faint, 2.4);
        s.polyline({{484, 530}, {510, 520}, {536, 530}}, faint, 2.0);
        s.fill(roundedRect(503, 318, 14, 12, 3), faint);
        // A tape measure across it.
        QPainterPath tape;
        tape.moveTo(476, 372);
        tape.cubicTo(500, 388, 524, 388, 546, 372);
        s.painter().strokePath(tape, QPen(QColor::fromRgb(mix(Cream, Gold, 0.35)), 3.0));
        // Ends the shrunken coordinates; the swatches and the title rule below are given in page
        // units.
        s.painter().restore();
        // Swatches fanned at the left.
        for (int i = 0; i < 5; ++i) {
            QTransform t;
            t.translate(74, 530);
            // Each swatch hangs above the origin, from -120 to 0, so turning it about that point
            // fans the five from -30 to 18 degrees round one pivot.
            t.rotate(-30.0 + i * 12.0);
            static constexpr std::array<QRgb, 5> Sw = {Coral, Gold, Teal, Rose, Leaf};
            s.outline(t.map(roundedRect(-9, -120, 18, 120, 3)), mix(Cream, Sw[static_cast<std::size_t>(i)], 0.18),
                      faint, 0.8);
        }
        // Painted after the swatches so that it covers their crossing lower ends like a rivet.
        s.fill(circle(74, 530, 5), faint);
        // The title rule's light echo.
        s.line({9, 26}, {599, 26}, mix(Cream, Navy, 0.12), 1.0);
    });
    return finish(out, 0x6d61726bull, 1);
}

// ---------------------------------------------------------------------------
// The objects overview: a dark control board with a faint globe and grid,
// for yellow texts.

QImage drawObjectsScreen() {
    const int W = 800, H = 600;
    QImage img = kit::linear(W, H, {0, 0}, {0, 600}, {{0.0, mix(Night, Ink, 0.3)}, {1.0, Night}});
    kit::glow(img, {400, 260}, 420, 300, NightBlue, 0.45);
    QPainterPath grid;
    // Thin rectangles stand in for lines because the tint fills areas. At 0.8 wide they cover a
    // pixel only in part, which makes the grid fainter still.
    for (int x = 0; x <= W; x += 40) grid.addRect(x, 0, 0.8, H);
    for (int y = 0; y <= H; y += 40) grid.addRect(0, y, W, 0.8);
    kit::tint(img, grid, Teal, 0.10);
    kit::tint(img, globeLines(400, 270, 240, 5, 4, 1.2), Sky, 0.09);
    kit::vignette(img, qRgb(6, 8, 16), 0.5);
    return finish(img, 0x6f626a73ull);
}

// ---------------------------------------------------------------------------
// Combat backgrounds. Only y < 485 stays visible; the field cells take tiles
// of it, so it is rich at the edges and in the middle lane, calm under cells.

QImage drawCityCombat() {
    const int W = 800, H = 600;
    // Evening: night blue at the top, a rose horizon over the city.
    QImage img = kit::linear(W, H, {0, 0}, {0, 420},
                             {{0.0, Night}, {0.45, NightBlue}, {0.8, mix(Plum, Dusk, 0.45)}, {1.0, Dusk}});
    kit::glow(img, {400, 420}, 520, 160, Lamp, 0.25);
    // The stars keep to the top 170 rows, well above the bright horizon. Two seeds give x and y
    // separate random series; one seed with the same index would tie them together and line the
    // stars up.
    for (int i = 0; i < 40; ++i) {
        const double x = unit(77, i) * W, y = unit(78, i) * 170;
        kit::glow(img, {x, y}, 2.4, 2.4, Paper, 0.7);
    }
    QImage out = kit::over(img, [&](Sketch& s) {
        // Far skyline, then near skyline with billboards.
        drawSkyline(s, skyline(11, -10, 810, 90, 210, 34, 70), 420, mix(NightBlue, Plum, 0.35),
                    mix(NightBlue, Dusk, 0.3), mix(Lamp, Dusk, 0.4), 0.22, 12);
        // Kept in a variable because the billboards further down are fitted to these same
        // buildings.
        const auto near = skyline(21, -20, 820, 60, 150, 60, 120);
        drawSkyline(s, near, 455, mix(Night, NightBlue, 0.4), mix(Night, Coral, 0.35), Lamp, 0.28, 22);
        // Billboards: abstract fashion ads on the near buildings.
        static constexpr std::array<QRgb, 5> Ad = {Coral, Teal, Gold, Rose, Sky};
        int k = 0;
        for (const Building& b : near) {
            // Only buildings with room for a board take part, so a board is at least 54 wide and
            // about 38 high. A building 80 wide and 100 high gets one of 64 by 42 with its top at
            // 369.
            if (b.w < 70 || b.h < 90) continue;
            const double bx = b.x + 8, by = 455 - b.h + 14, bw = b.w - 16, bh = std::min(56.0, b.h * 0.42);
            // The counter moves only when a board is placed, so the colours rotate without gaps.
            // It has already gone up when it is tested below, so the first board gets the dress
            // and the second the face.
            const QRgb c = Ad[static_cast<std::size_t>(k++ % 5)];
            s.outline(rect(bx, by, bw, bh), mix(c, Paper, 0.25), Ink, 1.2);
            // A dress silhouette or a face in profile on the board.
            if (k % 2) {
                s.fill(polygon({{bx + bw * 0.5 - 4, by + 8},
                                {bx + bw * 0.5 + 4, by + 8},
                                {bx + bw * 0.5 + 12, by + bh - 6},
                                {bx + bw * 0.5 - 12, by + bh - 6}}),
                       mix(c, Ink, 0.55));
                s.fill(circle(bx + bw * 0.5, by + 6, 3.5), mix(c, Ink, 0.55));
            } else {
                s.fill(ellipse(bx + bw * 0.35, by + bh * 0.5, bh * 0.28, bh * 0.36), mix(c, Ink, 0.5));
                s.fill(rect(bx + bw * 0.58, by + bh * 0.3, bw * 0.32, 4), mix(c, Ink, 0.45));
                s.fill(rect(bx + bw * 0.58, by + bh * 0.5, bw * 0.22, 4), mix(c, Ink, 0.45));
            }
            s.fillRect(bx + bw * 0.2, by + bh, 2, 10, Ink);
            s.fillRect(bx + bw * 0.8 - 2, by + bh, 2, 10, Ink);
        }
        // The street: a red carpet lane in the middle, pavement either side.
        kit::gradientFill(s, rect(0, 452, W, 148), mix(Charcoal, Night, 0.3), Night, 16);
        // The carpet widens from 56 to 140 units to look as if it comes towards the viewer. The
        // street under it starts at 452, a little above the near buildings' foot at 455, and so
        // covers their lower ends.
        s.fill(polygon({{372, 452}, {428, 452}, {470, 600}, {330, 600}}), CoralDeep);
        s.line({372, 452}, {330, 600}, Gold, 1.4);
        s.line({428, 452}, {470, 600}, Gold, 1.4);
        // Street lamps.
        for (double x : {30.0, 200.0, 600.0, 770.0}) {
            s.fillRect(x - 1.2, 380, 2.4, 76, Charcoal);
            s.fill(circle(x, 378, 5), Lamp);
        }
    });
    return finish(out, 0x63697479ull);
}

QImage drawSkyCombat() {
    const int W = 800, H = 600;
    QImage img = kit::linear(W, H, {0, 0}, {0, 480}, {{0.0, mix(Sky, Navy, 0.35)}, {0.7, Sky}, {1.0, Mist}});
    kit::glow(img, {660, 90}, 160, 140, OffWhite, 0.45);
    cloud(img, {150, 80}, 50, OffWhite, Silver, 0.6, 1);
    cloud(img, {520, 150}, 60, OffWhite, Silver, 0.55, 2);
    cloud(img, {330, 40}, 36, OffWhite, Silver, 0.5, 3);
    cloud(img, {740, 230}, 44, OffWhite, Silver, 0.5, 4);
    QImage out = kit::over(img, [&](Sketch& s) {
        // Glass towers with bands of reflection.
        const auto far = skyline(31, -10, 810, 120, 260, 40, 80);
        drawSkyline(s, far, 485, mix(Sky, SteelDeep, 0.45), mix(Sky, Paper, 0.4), mix(Sky, SteelDeep, 0.2), 0.5, 32);
        const auto near = skyline(41, -20, 820, 90, 200, 60, 110);
        // These towers are drawn here and not by drawSkyline because each needs its own gradient.
        // The bodies go 120 units below the base line, to 605, past the page's lower border.
        for (const Building& b : near) {
            const QPainterPath body = rect(b.x, 485 - b.h, b.w, b.h + 120);
            kit::gradientFill(s, body, mix(Navy, Sky, 0.45), mix(Navy, SteelDeep, 0.3), 12);
            for (double y = 485 - b.h + 8; y < 485; y += 12) s.fillRect(b.x + 3, y, b.w - 6, 5, mix(Sky, Navy, 0.25));
            // The slanted gleam is cut to the tower by intersecting the two shapes, so it cannot
            // spill on to a neighbour.
            s.fill(polygon({{b.x + b.w * 0.3, 485 - b.h},
                            {b.x + b.w * 0.48, 485 - b.h},
                            {b.x + b.w * 0.18, 485},
                            {b.x, 485},
                            {b.x, 485 - b.h * 0.55}})
                       .intersected(body),
                   mix(Sky, Paper, 0.3));
            s.fillRect(b.x, 485 - b.h, b.w, 2, Paper);
        }
        // A blimp with an advertising band over the middle lane.
        const double bx = 400, by = 70;
        s.outline(ellipse(bx, by, 70, 24), Silver, Ink, 1.4);
        s.fill(ellipse(bx - 8, by - 8, 48, 8), mix(Silver, Paper, 0.6));
        s.fill(polygon({{bx + 58, by - 4}, {bx + 84, by - 24}, {bx + 90, by - 20}, {bx + 74, by}}), Navy);
        s.fill(polygon({{bx + 58, by + 4}, {bx + 84, by + 24}, {bx + 90, by + 20}, {bx + 74, by}}), Navy);
        s.outline(roundedRect(bx - 46, by - 7, 84, 14, 3), Gold, GoldDeep, 1.0);
        for (int i = 0; i < 5; ++i) s.fill(circle(bx - 36 + i * 16, by, 3.2), i % 2 ? Coral : Teal);
        s.outline(roundedRect(bx - 14, by + 22, 24, 8, 3), SilverDeep, Ink, 1.0);
    });
    return finish(out, 0x736b7961ull);
}

// ---------------------------------------------------------------------------
// The station screen (no control opens it): steel plates.

QImage drawStationScreen() {
    const int W = 800, H = 600;
    QImage img = kit::linear(W, H, {0, 0}, {800, 600}, {{0.0, Charcoal}, {1.0, Night}});
    QImage out = kit::over(img, [&](Sketch& s) {
        // Five columns of 160 and six rows of 100 cover the page exactly. Each plate is 6 smaller
        // than its cell, and the ground shows through as the joint.
        for (int y = 0; y < H; y += 100)
            for (int x = 0; x < W; x += 160) {
                kit::gradientFill(s, roundedRect(x + 3, y + 3, 154, 94, 4), mix(SteelDeep, Charcoal, 0.4),
                                  mix(Charcoal, Night, 0.5), 8);
                for (auto [rx, ry] : {std::pair{9, 9}, {151, 9}, {9, 91}, {151, 91}})
                    s.outline(circle(x + rx, y + ry, 2.2), Steel, Ink, 0.6);
            }
        // Slanted stripes 12 wide at steps of 24 fill the last 14 rows; the count runs beyond the
        // right border, so the pattern has no visible end.
        for (int i = 0; i < 40; ++i)
            s.fill(polygon({{i * 24.0, 586.0}, {i * 24.0 + 12, 586.0}, {i * 24.0 + 2, 600.0}, {i * 24.0 - 10, 600.0}}),
                   Gold);
    });
    return finish(out, 0x7374616eull);
}

// ---------------------------------------------------------------------------
// Dialog skies.

QImage drawDialogSky() {
    const int W = 364, H = 288;
    QImage img = kit::linear(W, H, {0, 0}, {0, 288}, {{0.0, mix(Sky, Mist, 0.45)}, {0.6, Mist}, {1.0, Paper}});
    cloud(img, {70, 250}, 40, OffWhite, Mist, 0.5, 11);
    cloud(img, {300, 40}, 30, OffWhite, Mist, 0.35, 12);
    cloud(img, {250, 270}, 36, OffWhite, Mist, 0.45, 13);
    kit::glow(img, {182, 130}, 220, 130, OffWhite, 0.35);
    return finish(img, 0x6e65626f31ull, 1);
}

QImage drawFlightSky() {
    const int W = 451, H = 285;
    // The ramp ends at 215, where the land begins, so the palest sky lies on the horizon.
    QImage img = kit::linear(W, H, {0, 0}, {0, 215}, {{0.0, mix(Sky, Navy, 0.45)}, {0.7, Sky}, {1.0, Mist}});
    kit::glow(img, {380, 60}, 120, 90, OffWhite, 0.35);
    cloud(img, {90, 190}, 34, OffWhite, Silver, 0.65, 21);
    cloud(img, {300, 178}, 44, OffWhite, Silver, 0.6, 22);
    cloud(img, {420, 200}, 30, OffWhite, Silver, 0.55, 23);
    cloud(img, {200, 40}, 22, OffWhite, Mist, 0.35, 24);
    QImage out = kit::over(img, [&](Sketch& s) {
        // Sea and land far below, in haze: far hills, the coast, near fields.
        kit::gradientFill(s, rect(0, 214, W, 71), mix(Sea, Mist, 0.5), mix(SeaDeep, Sea, 0.4), 12);
        // Hills go from far to near: later ones sit lower and mostly hold less of the haze colour
        // (from 0.62 down to 0.3). Their bases lie below the picture's last row and most of their
        // outer ends beyond its sides, which hides the cut edges.
        s.fill(hills(-60, 210, 226, 6, 300, 5, 31), mix(Leaf, Mist, 0.62));
        s.fill(hills(250, 520, 228, 7, 300, 5, 32), mix(Leaf, Mist, 0.58));
        s.fill(hills(-80, 180, 252, 8, 330, 4, 33), mix(Leaf, Mist, 0.42));
        s.fill(hills(300, 540, 250, 9, 330, 5, 34), mix(LeafDeep, Mist, 0.45));
        s.fill(hills(360, 560, 272, 6, 360, 4, 35), mix(LeafDeep, Mist, 0.3));
        s.fill(rect(0, 213, W, 2), mix(Mist, OffWhite, 0.5));
    });
    // The haze has to veil the land as well as the sky, so it is put on after the shapes have been
    // drawn.
    kit::glow(out, {225, 218}, 300, 16, Mist, 0.6);  // haze on the horizon
    cloud(out, {160, 228}, 26, OffWhite, Mist, 0.4, 25);
    return finish(out, 0x6e65626full, 1);
}

// ---------------------------------------------------------------------------
// Event boxes: light in the middle (six lines of black text and the
// buttons), a motif of the kind at the edges.

QImage drawEventBox(int kind) {
    const int W = kind == 0 ? 360 : 356, H = 240;
    // A copy of the width as a double: W depends on the kind, and inside the braced point lists an
    // int that is not a constant may not be converted to double.
    const double Wd = W;
    QRgb top, bottom, accent;
    switch (kind) {
    case 2:
        top = mix(Rose, Paper, 0.6);
        bottom = mix(Rose, Paper, 0.8);
        accent = Coral;
        break;
    case 4:
        top = mix(Gold, Paper, 0.6);
        bottom = mix(Gold, Paper, 0.82);
        accent = GoldDeep;
        break;
    case 5:
        top = mix(Sky, Paper, 0.55);
        bottom = mix(Sky, Paper, 0.8);
        accent = Navy;
        break;
    default:
        top = mix(Sky, Mist, 0.4);
        bottom = Paper;
        accent = SteelDeep;
        break;
    }
    QImage img = kit::linear(W, H, {0, 0}, {0, 240}, {{0.0, top}, {1.0, bottom}});
    kit::glow(img, {W / 2.0, 105}, W * 0.62, 95, OffWhite, 0.55);
    QImage out = kit::over(img, [&](Sketch& s) {
        // Both tones are mixed from the lower background colour, so the motif stays pale behind
        // the text in each of the colour sets.
        const QRgb faint = mix(bottom, accent, 0.22);
        const QRgb fainter = mix(bottom, accent, 0.12);
        switch (kind) {
        case 2:  // a runway's spotlights from the top corners
            s.fill(polygon({{0, 0}, {34, 0}, {120, 240}, {40, 240}}), mix(top, OffWhite, 0.4));
            s.fill(polygon({{Wd, 0}, {Wd - 34, 0}, {Wd - 120, 240}, {Wd - 40, 240}}), mix(top, OffWhite, 0.4));
            for (auto [x, y, r] :
                 {std::tuple{22.0, 200.0, 6.0}, {40.0, 226.0, 4.0}, {330.0, 210.0, 5.0}, {316.0, 20.0, 4.0}})
                sparkle(s, x, y, r, faint);
            s.line({0, 232}, {Wd, 232}, faint, 1.2);
            break;
        case 4:  // label tags and stars
            for (auto [x, y, a] : {std::tuple{26.0, 206.0, -20.0}, {328.0, 30.0, 25.0}}) {
                QTransform t;
                t.translate(x, y);
                t.rotate(a);
                s.outline(t.map(polygon({{-16, -9}, {10, -9}, {20, 0}, {10, 9}, {-16, 9}})), fainter, faint, 1.0);
                // The tag's hole is filled with the background's lower colour, which makes it look
                // punched through.
                s.outline(t.map(circle(-9, 0, 2.6)), bottom, faint, 0.8);
            }
            for (auto [x, y, r] : {std::tuple{330.0, 214.0, 7.0}, {22.0, 24.0, 6.0}, {300.0, 226.0, 4.0}})
                s.fill(star(x, y, r, r * 0.45, 5), faint);
            break;
        case 5: {  // a bar chart and a rising line
            // Bar i is 10 + 8i high and starts the same amount above 236, so heights of 10, 18,
            // 26, 34 and 42 share one foot.
            for (int i = 0; i < 5; ++i) s.fill(rect(14 + i * 12, 236 - 10 - i * 8, 8, 10 + i * 8), fainter);
            s.polyline({{270, 226}, {290, 214}, {306, 220}, {324, 196}, {344, 182}}, faint, 2.0);
            s.fill(polygon({{344, 176}, {350, 186}, {338, 186}}), faint);
            s.line({10, 236}, {80, 236}, faint, 1.0);
            break;
        }
        default: {  // a pale skyline
            // A window rate of 0 makes drawSkyline skip the windows, so the window colour and the
            // last seed have no effect here.
            drawSkyline(s, skyline(51, -4, 364, 14, 42, 14, 30), 242, mix(bottom, SteelDeep, 0.14),
                        mix(bottom, SteelDeep, 0.2), bottom, 0.0, 52);
            break;
        }
        }
    });
    return finish(out, 0x706f72ull + static_cast<std::uint64_t>(kind), 1);
}

// ---------------------------------------------------------------------------
// The combat's unit-info frame: a steel panel round the silver info area
// (33, 15)-(213, 93), with three lamps on the left.

QImage drawCombatInfoPanel() {
    const int W = 234, H = 103;
    QImage img = kit::linear(W, H, {0, 0}, {0, 103}, {{0.0, mix(Steel, Paper, 0.2)}, {0.5, Steel}, {1.0, SteelDeep}});
    // A shadow without offset darkens the steel evenly all round. The silver area painted next
    // covers its middle, and the rim left over makes the area look sunk into the panel.
    kit::shadow(img, rect(33, 15, 180, 78), {0, 0}, 3, Ink, 0.6);
    QImage out = kit::over(img, [&](Sketch& s) {
        s.painter().strokePath(rect(1, 1, W - 2, H - 2), QPen(QColor::fromRgb(Ink), 2.0));
        s.line({3, 3}, {W - 3.0, 3}, mix(Paper, Steel, 0.3), 1.0);
        s.fill(rect(33, 15, 180, 78), Silver);
        s.painter().strokePath(rect(32, 14, 182, 80), QPen(QColor::fromRgb(SteelDeep), 1.0));
        for (int i = 0; i < 3; ++i) {
            static constexpr std::array<QRgb, 3> Lamps = {Teal, Gold, Coral};
            const double y = 30 + i * 22;
            s.outline(circle(17, y, 6), Lamps[static_cast<std::size_t>(i)], Ink, 1.0);
            s.fill(circle(15.5, y - 1.5, 1.8), mix(Lamps[static_cast<std::size_t>(i)], Paper, 0.6));
        }
        for (auto [x, y] : {std::pair{8.0, 8.0}, {226.0, 8.0}, {8.0, 95.0}, {226.0, 95.0}, {226.0, 52.0}})
            s.outline(circle(x, y, 2.2), Silver, Ink, 0.7);
    });
    return finish(out, 0x636f6dull, 1);
}

// ---------------------------------------------------------------------------
// Intro pages (no control opens the intro; drawn all the same).

namespace {

// The intro window centres its 790 x 440 picture on an 800 x 595 area and
// writes the page's caption in red at (360, 448), over the picture, whatever
// it shows there. Every page therefore carries a dark plate under that place:
// red letters read on near-black, not on coins, water or a lit desk. The
// plate leaves room for a caption of about 240 pixels.
constexpr int IntroWidth = 790, IntroHeight = 440;
// The integer divisions are meant to be whole pixels: the picture's corner lies at (5, 77) in the
// window, the second figure coming from 155 / 2.
constexpr double IntroLeft = (800 - IntroWidth) / 2, IntroTop = (595 - IntroHeight) / 2;
// Converts the caption's place from window to picture coordinates, which gives (355, 371). A
// change of the picture's size moves it automatically.
constexpr double CaptionLeft = 360 - IntroLeft, CaptionTop = 448 - IntroTop;

QImage withCaptionPlate(QImage scene) {
    // The plate spans 339 to 607 across and 363 to 397 down. It has to be added after the rest of
    // a scene, which is why each page passes its finished drawing through here, and before the
    // grain.
    const QPainterPath plate = roundedRect(CaptionLeft - 16, CaptionTop - 8, 268, 34, 7);
    kit::shadow(scene, plate, {2, 3}, 5, Night, 0.6);
    return kit::over(scene, [&](Sketch& s) {
        s.outline(plate, mix(Night, Ink, 0.5), GoldDeep, 1.6);
        s.painter().strokePath(roundedRect(CaptionLeft - 13, CaptionTop - 5, 262, 28, 5),
                               QPen(QColor::fromRgb(mix(GoldDeep, Night, 0.55)), 0.8));
    });
}

QImage introCareer() {
    const int W = IntroWidth, H = IntroHeight;
    QImage img = kit::linear(W, H, {0, 0}, {0, 440}, {{0.0, mix(Umber, Night, 0.4)}, {1.0, mix(Umber, Bronze, 0.35)}});
    kit::glow(img, {250, 200}, 260, 200, Lamp, 0.3);  // the desk lamp's light
    const QPainterPath window = roundedRect(470, 40, 260, 250, 6);
    QImage out = kit::over(img, [&](Sketch& s) {
        // A night window onto the city.
        kit::gradientFill(s, window, Night, NightBlue, 16);
        s.painter().save();
        // The row of buildings can run past the window's right side, so it is clipped to the pane.
        // The clip is lifted again before the frame is stroked, as half of the 8-unit pen lies
        // outside the path.
        s.painter().setClipPath(window);
        drawSkyline(s, skyline(61, 472, 728, 40, 150, 18, 40), 290, mix(Night, Ink, 0.5), NightBlue, Lamp, 0.3, 62);
        s.painter().restore();
        s.painter().strokePath(window, QPen(QColor::fromRgb(BronzeDeep), 8));
        s.line({600, 40}, {600, 290}, BronzeDeep, 5);
        s.line({470, 165}, {730, 165}, BronzeDeep, 5);
        // The desk.
        kit::gradientFill(s, rect(0, 330, W, 110), Bronze, BronzeDeep, 12);
        s.fill(rect(0, 326, W, 6), mix(Bronze, Paper, 0.3));
        // The lamp.
        s.line({150, 328}, {170, 230}, Ink, 5);
        s.line({170, 230}, {230, 190}, Ink, 5);
        s.outline(polygon({{212, 178}, {262, 194}, {246, 216}, {204, 200}}), Gold, Ink, 1.6);
        s.fill(ellipse(150, 330, 26, 6), Ink);
        // A sketchpad with a dress drawn on it.
        s.outline(polygon({{250, 300}, {400, 296}, {410, 330}, {246, 336}}), Paper, InkSoft, 1.4);
        s.polyline({{322, 302}, {316, 312}, {306, 328}}, InkSoft, 1.4);
        s.polyline({{330, 302}, {336, 312}, {350, 328}}, InkSoft, 1.4);
        // The thinker: head on hand, seen from the side.
        s.outline(dome(420, 440, 80, 110), Teal, Ink, 2.0);
        // The head, drawn next, hides the neck's upper end, and the hair follows over the head.
        s.fill(rect(410, 270, 20, 40), SkinTan);
        s.outline(ellipse(420, 240, 36, 42), SkinTan, Ink, 1.6);
        s.fill(ellipse(428, 216, 40, 30), HairBlack);
        s.fill(ellipse(440, 236, 18, 26), HairBlack);
        s.line({368, 330}, {392, 270}, SkinTan, 14);  // forearm up to the chin
        s.fill(circle(393, 266, 10), SkinTan);
        // Thought bubbles rising with a dress, a hanger and a star.
        for (auto [x, y, r] : {std::tuple{360.0, 180.0, 6.0}, {340.0, 150.0, 10.0}, {310.0, 110.0, 14.0}})
            s.outline(circle(x, y, r), OffWhite, InkSoft, 1.2);
        s.outline(ellipse(230, 70, 110, 56), OffWhite, InkSoft, 1.6);
        s.outline(polygon({{172, 48}, {186, 48}, {196, 100}, {162, 100}}), Coral, Ink, 1.2);
        s.fill(circle(179, 42, 5), SkinLight);
        s.polyline({{212, 82}, {236, 66}, {260, 82}, {212, 82}}, GoldDeep, 2.4);
        s.line({236, 66}, {236, 56}, GoldDeep, 2.4);
        s.fill(star(292, 70, 18, 8, 5), Gold);
    });
    return finish(withCaptionPlate(out), 0x75763101ull);
}

QImage introMoney() {
    const int W = IntroWidth, H = IntroHeight;
    QImage img = kit::linear(W, H, {0, 0}, {790, 440}, {{0.0, TealDeep}, {1.0, Night}});
    kit::glow(img, {400, 250}, 340, 200, Gold, 0.25);
    QImage out = kit::over(img, [&](Sketch& s) {
        // A rising chart behind.
        for (int i = 0; i < 8; ++i)
            kit::gradientFill(s, rect(90 + i * 80, 380 - 30 - i * 34, 50, 30 + i * 34), mix(Teal, Night, 0.3),
                              mix(TealDeep, Night, 0.5), 8);
        s.polyline({{100, 330}, {200, 300}, {290, 310}, {380, 240}, {470, 220}, {560, 150}, {660, 90}}, Gold, 6);
        s.fill(polygon({{690, 70}, {664, 112}, {646, 82}}), Gold);
        // Coin stacks.
        auto stack = [&](double x, int n) {
            // Coins are piled from the bottom up, so each covers most of the one below. A dark
            // ellipse with a bright one 4 units higher gives a coin its thickness; ten coins bring
            // the top centre to 410 - 9 * 12 - 4 = 298.
            for (int i = 0; i < n; ++i) {
                const double y = 410 - i * 12;
                s.outline(ellipse(x, y, 36, 10), GoldDeep, BronzeDeep, 1.2);
                s.outline(ellipse(x, y - 4, 36, 10), Gold, GoldDeep, 1.2);
            }
        };
        stack(180, 6);
        stack(260, 10);
        stack(664, 8);
        // Banknotes fanned in the middle, above the caption's plate.
        for (int i = 0; i < 5; ++i) {
            QTransform t;
            t.translate(440, 352);
            // The notes lie 40 to 190 units above the pivot at (440, 352) and turn about it from
            // -40 to 40 degrees. Even the outermost note's lowest corner stays near 347, above the
            // plate's top at 363.
            t.rotate(-40.0 + i * 20.0);
            s.outline(t.map(roundedRect(-40, -190, 80, 150, 6)), mix(Money, Paper, 0.25), MoneyDeep, 2);
            s.outline(t.map(ellipse(0, -115, 22, 28)), MoneyPale, MoneyDeep, 1.5);
            s.outline(t.map(roundedRect(-30, -182, 60, 134, 4)), mix(Money, Paper, 0.25), MoneyDeep, 1);
        }
        for (auto [x, y, r] :
             {std::tuple{120.0, 80.0, 10.0}, {680.0, 200.0, 8.0}, {330.0, 110.0, 7.0}, {520.0, 60.0, 9.0}})
            sparkle(s, x, y, r, Lamp);
    });
    return finish(withCaptionPlate(out), 0x75763202ull);
}

QImage introTravel() {
    const int W = IntroWidth, H = IntroHeight;
    QImage img =
        kit::linear(W, H, {0, 0}, {0, 440}, {{0.0, Night}, {0.7, NightBlue}, {1.0, mix(NightBlue, Dusk, 0.4)}});
    for (int i = 0; i < 70; ++i) kit::glow(img, {unit(91, i) * W, unit(92, i) * H * 0.8}, 2.2, 2.2, Paper, 0.7);
    kit::glow(img, {395, 300}, 300, 200, Sky, 0.18);
    // The circle reaches down to 560 while the picture ends at 440, so the globe rises from the
    // lower border.
    const QPainterPath globe = circle(395, 330, 230);
    QImage out = kit::over(img, [&](Sketch& s) {
        kit::gradientFill(s, globe, Sea, SeaDeep, 24);
        s.painter().save();
        // Some land outlines go beyond the disc; the clip cuts them off at the globe's edge. It
        // ends before the outline is drawn, so that the pen shows at its full width.
        s.painter().setClipPath(globe);
        // Invented continents.
        s.fill(kit::smooth(
                   {{220, 180}, {300, 150}, {360, 170}, {350, 230}, {300, 260}, {320, 320}, {260, 360}, {210, 300}}),
               Leaf);
        s.fill(kit::smooth({{420, 140}, {520, 130}, {590, 180}, {560, 240}, {480, 250}, {440, 210}}), Leaf);
        s.fill(kit::smooth({{430, 300}, {520, 280}, {600, 330}, {560, 420}, {470, 440}, {420, 380}}),
               mix(Leaf, Gold, 0.3));
        s.fill(kit::smooth({{560, 270}, {600, 262}, {612, 290}, {590, 300}}), mix(Leaf, Gold, 0.2));
        s.painter().restore();
        s.painter().strokePath(globe, QPen(QColor::fromRgb(Ink), 2));
        // The dotted route and the jet.
        QPainterPath route;
        route.moveTo(140, 300);
        route.cubicTo(260, 40, 520, 30, 650, 200);
        QPen dash(QColor::fromRgb(Gold), 3, Qt::DashLine, Qt::RoundCap);
        s.painter().strokePath(route, dash);
        QTransform t;
        // Qt applies these steps to the jet in reverse order of the calls: it is scaled, then
        // turned about its own origin, then moved to its place above the route.
        t.translate(560, 94);
        t.rotate(24);
        t.scale(0.9, 0.9);
        drawAircraft(s, playerJet(), t);
        s.outline(circle(140, 300, 8), Coral, Ink, 1.4);
        s.outline(circle(650, 200, 8), Coral, Ink, 1.4);
    });
    // Put on after the drawing so that it brightens sea and land alike.
    kit::glow(out, {320, 220}, 150, 120, Paper, 0.16);  // the globe's shine
    return finish(withCaptionPlate(out), 0x75763303ull);
}

QImage introPlaces() {
    const int W = IntroWidth, H = IntroHeight;
    QImage img = kit::linear(W, H, {0, 0}, {0, 320}, {{0.0, mix(NightBlue, Plum, 0.25)}, {0.6, Dusk}, {1.0, Lamp}});
    kit::glow(img, {395, 330}, 200, 120, Lamp, 0.7);
    QImage out = kit::over(img, [&](Sketch& s) {
        // Drawn before the buildings and the water: the pyramid covers part of the sun, and the
        // water from 320 down hides its lower half.
        s.fill(circle(395, 330, 60), mix(Lamp, Paper, 0.4));  // the setting sun
        const QRgb sil = mix(Night, Plum, 0.3);
        // Invented landmarks along the shore.
        s.fill(polygon({{90, 320}, {100, 120}, {104, 60}, {108, 120}, {118, 320}}), sil);  // a needle tower
        s.fill(ellipse(104, 170, 14, 6), sil);
        s.fill(rect(170, 240, 130, 80), sil);  // a domed hall
        s.fill(dome(235, 240, 50, 56), sil);
        s.fill(rect(232, 170, 6, 16), sil);
        for (int i = 0; i < 5; ++i) s.fill(rect(180 + i * 24, 260, 10, 60), mix(sil, Dusk, 0.35));
        // Each step is 16 narrower and starts 8 further right, which keeps all of them centred on
        // x = 605. They are 42 high but only 40 apart, and the overlap of 2 prevents a light seam.
        for (int i = 0; i < 5; ++i)
            s.fill(rect(560 + i * 8.0, 320 - 40 - i * 40.0, 90 - i * 16.0, 42), sil);  // a stepped tower
        s.fill(polygon({{584, 120}, {600, 90}, {616, 120}}), sil);
        // The opening is cut down to 340, below the foot of the block at 320. Its rounded lower
        // end falls outside, which leaves straight legs standing on the shore.
        QPainterPath arch = rect(660, 210, 110, 110).subtracted(roundedRect(688, 250, 54, 90, 27));  // an arch
        s.fill(arch, sil);
        s.fill(rect(652, 200, 126, 14), sil);
        s.fill(polygon({{330, 320}, {395, 250}, {460, 320}}), mix(sil, Dusk, 0.2));  // a pyramid hall
        // Water with the sun's path.
        kit::gradientFill(s, rect(0, 320, W, 120), mix(Dusk, NightBlue, 0.5), Night, 16);
        // The streaks get shorter downwards, from 70 to 25, and stay centred under the sun at x =
        // 395. The caption's plate later covers some of them.
        for (int i = 0; i < 10; ++i) {
            const double y = 326 + i * 11, w = 70 - i * 5;
            s.fill(roundedRect(395 - w / 2, y, w, 3, 1.5), mix(Lamp, Dusk, 0.3));
        }
    });
    return finish(withCaptionPlate(out), 0x75763404ull);
}

}  // namespace

// Any number other than 1, 2 or 3 gives the shore scene.
QImage drawIntroPage(int page) {
    switch (page) {
    case 1: return introCareer();
    case 2: return introMoney();
    case 3: return introTravel();
    default: return introPlaces();
    }
}

// ---------------------------------------------------------------------------

void registerScreenArt(AssetRegistry& r) {
    r.addJpeg("SLI/SCR/NEBO.jpg", drawFlightSky);
    r.addJpeg("SLI/SCR/COMram.JPG", drawCombatInfoPanel);
    r.addJpeg("SLI/SCR/POZADINA.JPG", [] {
        // A plain small gradient that skips finish(), so it carries no grain.
        QImage img = kit::linear(160, 120, {0, 0}, {160, 120}, {{0.0, Night}, {1.0, NightBlue}});
        return img;
    });
    r.addJpeg("SLI/SCR/BAZA1.JPG", drawStationScreen);
    r.addJpeg("SLI/SCR/FULL/NEBO1.JPG", drawDialogSky);
    r.addJpeg("SLI/SCR/FULL/screenWhite.JPG", drawMarketScreen);
    r.addJpeg("SLI/SCR/FULL/skrinCrni.JPG", drawObjectsScreen);
    // The registry takes functions without arguments, so a page that needs a number is wrapped in
    // a lambda.
    r.addJpeg("SLI/SCR/FULL/grad2.JPG", [] { return drawGradientScreen(2); });
    r.addJpeg("SLI/SCR/FULL/grad3.JPG", [] { return drawGradientScreen(3); });
    r.addJpeg("SLI/SCR/FULL/grad4.JPG", [] { return drawGradientScreen(4); });
    r.addJpeg("SLI/SCR/FULL/MISSION.JPG", drawMissionScreen);
    // The only picture here stored as a BMP, which keeps its exact pixels; the others go through
    // JPEG at the registry's default quality.
    r.addBmp("SLI/SCR/FULL/menu.bmp", drawMenuScreen);
    r.addJpeg("SLI/SCR/FULL/city4ads.JPG", drawCityCombat);
    r.addJpeg("SLI/SCR/FULL/skyADS.JPG", drawSkyCombat);
    r.addJpeg("SLI/SCR/POR/porCITY.JPG", [] { return drawEventBox(0); });
    r.addJpeg("SLI/SCR/POR/porFASmar.JPG", [] { return drawEventBox(2); });
    r.addJpeg("SLI/SCR/POR/porFAS.JPG", [] { return drawEventBox(4); });
    r.addJpeg("SLI/SCR/POR/porFASrow.JPG", [] { return drawEventBox(5); });
    // The page number is captured by value, because the picture is drawn long after this loop
    // variable is gone.
    for (int page = 1; page <= 4; ++page)
        r.addJpeg("SLI/SCR/UVO/UV" + std::to_string(page) + ".JPG", [page] { return drawIntroPage(page); });
}

}  // namespace artgen
