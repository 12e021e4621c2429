/*
 * Draws shapes at several times their final size and shrinks the result, which gives smooth edges
 * while a key colour stays exact. A Sketch takes coordinates in final pixels, its painter scales
 * them up onto big_, and result() hands that image to reduce(). The path builders supply shapes
 * for fill() and outline(); mix() and the hash functions stand apart and keep no state.
 */
#include "tools/artgen/draw.h"

#include <cmath>
#include <numbers>

#include <QPen>
#include <QPolygonF>

namespace artgen {

QImage solid(int width, int height, QRgb fill) {
    QImage img(width, height, QImage::Format_RGB32);
    // Forces full opacity, so a colour given as plain 0xRRGGBB works too.
    img.fill(fill | 0xff000000u);
    return img;
}

Sketch::Sketch(int width, int height, QRgb background, int factor)
    : width_(width), height_(height), factor_(factor), big_(solid(width * factor, height * factor, background)) {
    painter_ = new QPainter(&big_);
    // No antialiasing here: blended edge pixels would no longer equal the key colour, and reduce()
    // could not recognise them. The smoothing comes from the averaging there.
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->scale(factor, factor);
    painter_->setPen(Qt::NoPen);
}

Sketch::~Sketch() {
    // The painter must let go of big_ before that image is destroyed. After result() the pointer
    // is null and nothing is left to do.
    if (painter_) painter_->end();
    delete painter_;
}

void Sketch::fill(const QPainterPath& path, QRgb colour) {
    painter_->fillPath(path, QColor::fromRgb(colour));
}

void Sketch::fillRect(double x, double y, double w, double h, QRgb colour) {
    QPainterPath p;
    p.addRect(x, y, w, h);
    fill(p, colour);
}

void Sketch::fillEllipse(double cx, double cy, double rx, double ry, QRgb colour) {
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), rx, ry);
    fill(p, colour);
}

void Sketch::outline(const QPainterPath& path, QRgb fillColour, QRgb lineColour, double lineWidth) {
    fill(path, fillColour);
    // The stroke is centred on the path: half its width lies outside the shape and half covers the
    // fill, which is why the fill goes first.
    QPen pen(QColor::fromRgb(lineColour), lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter_->strokePath(path, pen);
}

void Sketch::line(QPointF a, QPointF b, QRgb colour, double width, bool roundCap) {
    QPainterPath p(a);
    p.lineTo(b);
    QPen pen(QColor::fromRgb(colour), width, Qt::SolidLine, roundCap ? Qt::RoundCap : Qt::FlatCap, Qt::RoundJoin);
    painter_->strokePath(p, pen);
}

void Sketch::polyline(std::initializer_list<QPointF> points, QRgb colour, double width) {
    QPainterPath p;
    bool first = true;
    for (QPointF pt : points) {
        // Without the moveTo the path would begin at the origin and draw a stray line from there.
        if (first)
            p.moveTo(pt);
        else
            p.lineTo(pt);
        first = false;
    }
    QPen pen(QColor::fromRgb(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter_->strokePath(p, pen);
}

// Ends the drawing, so it has to be the last call and can be made only once: the painter is gone
// afterwards.
QImage Sketch::result(std::optional<QRgb> key) {
    painter_->end();
    delete painter_;
    painter_ = nullptr;
    return reduce(big_, factor_, key);
}

// Returns c unchanged but opaque unless it equals the key, alpha aside; then one channel moves by
// one. Black cannot go down and becomes (1, 0, 0).
QRgb avoidKey(QRgb c, QRgb key) {
    if ((c & 0xffffffu) != (key & 0xffffffu)) return c | 0xff000000u;
    int r = qRed(c), g = qGreen(c), b = qBlue(c);
    // Step the brightest channel down by one (white becomes 254,254,254 when
    // all three step; one step suffices to leave the key).
    if (r == 255 && g == 255 && b == 255) return qRgb(254, 254, 254);
    if (r >= g && r >= b)
        r = r > 0 ? r - 1 : 1;
    else if (g >= b)
        g = g > 0 ? g - 1 : 1;
    else
        b = b > 0 ? b - 1 : 1;
    return qRgb(r, g, b);
}

QImage reduce(const QImage& big, int factor, std::optional<QRgb> key) {
    // Whole blocks only: a width of 10 with factor 4 gives 2, and the last two columns are
    // dropped.
    const int w = big.width() / factor;
    const int h = big.height() / factor;
    QImage out(w, h, QImage::Format_RGB32);
    const QImage src = big.format() == QImage::Format_RGB32 ? big : big.convertToFormat(QImage::Format_RGB32);
    const int n = factor * factor;
    const QRgb k = key ? (*key & 0xffffffu) : 0;
    for (int y = 0; y < h; ++y) {
        QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            int keys = 0, count = 0;
            int r = 0, g = 0, b = 0;
            for (int sy = 0; sy < factor; ++sy) {
                const QRgb* line = reinterpret_cast<const QRgb*>(src.constScanLine(y * factor + sy));
                for (int sx = 0; sx < factor; ++sx) {
                    QRgb p = line[x * factor + sx];
                    if (key && (p & 0xffffffu) == k) {
                        ++keys;
                        continue;
                    }
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                    ++count;
                }
            }
            // With factor 4 a block has 16 samples: 9 key samples make the pixel key, 8 do not. In
            // the second case at least half the samples were counted, so count is not zero below.
            if (key && keys * 2 > n) {
                dst[x] = *key | 0xff000000u;
                continue;
            }
            // Adding half the count rounds to nearest: a sum of 10 over 4 samples gives 3.
            // avoidKey then keeps an average that happens to hit the key from turning into a hole.
            QRgb c = qRgb((r + count / 2) / count, (g + count / 2) / count, (b + count / 2) / count);
            dst[x] = key ? avoidKey(c, *key) : c;
        }
    }
    return out;
}

// Copies every pixel, key-coloured ones included, and clips at the borders, so x and y may be
// negative. dst must already have 32-bit pixels, as only src is converted.
void blit(QImage& dst, int x, int y, const QImage& src) {
    const QImage s = src.format() == QImage::Format_RGB32 ? src : src.convertToFormat(QImage::Format_RGB32);
    for (int sy = 0; sy < s.height(); ++sy) {
        int dy = y + sy;
        if (dy < 0 || dy >= dst.height()) continue;
        const QRgb* in = reinterpret_cast<const QRgb*>(s.constScanLine(sy));
        QRgb* out = reinterpret_cast<QRgb*>(dst.scanLine(dy));
        for (int sx = 0; sx < s.width(); ++sx) {
            int dx = x + sx;
            if (dx >= 0 && dx < dst.width()) out[dx] = in[sx];
        }
    }
}

QPainterPath rect(double x, double y, double w, double h) {
    QPainterPath p;
    p.addRect(x, y, w, h);
    return p;
}

QPainterPath ellipse(double cx, double cy, double rx, double ry) {
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), rx, ry);
    return p;
}

QPainterPath circle(double cx, double cy, double r) { return ellipse(cx, cy, r, r); }

QPainterPath dome(double cx, double baseY, double rx, double ry) {
    QPainterPath p;
    p.moveTo(cx - rx, baseY);
    // Starts at the left end and sweeps clockwise over the top; closing the path adds the flat
    // base.
    p.arcTo(QRectF(cx - rx, baseY - ry, 2 * rx, 2 * ry), 180.0, -180.0);
    p.closeSubpath();
    return p;
}

QPainterPath roundedRect(double x, double y, double w, double h, double radius) {
    QPainterPath p;
    p.addRoundedRect(x, y, w, h, radius, radius);
    return p;
}

QPainterPath star(double cx, double cy, double outer, double inner, int points, double rotationDeg) {
    QPolygonF poly;
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate, 36 degrees apart for five points. As y grows downwards, a
        // rotation of -90 puts the first tip on top.
        double a = (rotationDeg + 180.0 * i / points) * std::numbers::pi / 180.0;
        double r = (i % 2 == 0) ? outer : inner;
        poly << QPointF(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    QPainterPath p;
    p.addPolygon(poly);
    p.closeSubpath();
    return p;
}

QPainterPath polygon(std::initializer_list<QPointF> points) {
    QPolygonF poly;
    for (QPointF p : points) poly << p;
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

QRgb mix(QRgb a, QRgb b, double t) {
    // t = 0 gives a and t = 1 gives b; from 10 to 20, t = 0.25 gives 12.5, rounded to 13. t is not
    // clamped.
    auto m = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return qRgb(m(qRed(a), qRed(b)), m(qGreen(a), qGreen(b)), m(qBlue(a), qBlue(b)));
}

std::uint64_t hash(std::uint64_t x) {
    // Keeps an input of 0 from giving 0. Each step can be undone, so different inputs give
    // different results.
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

std::uint64_t hash(const char* text) {
    std::uint64_t h = 1469598103934665603ull;
    // The cast gives bytes above 127 the same value whether char is signed or not, so a text
    // hashes alike on each platform.
    for (const char* c = text; *c; ++c) h = (h ^ static_cast<unsigned char>(*c)) * 1099511628211ull;
    return hash(h);
}

}  // namespace artgen
