// Drawing helpers shared by every picture of the generator.
//
// Shapes are drawn without anti-aliasing on a canvas several times the
// picture's size and then reduced by our own box filter. That gives smooth
// edges with exactly the same bytes on every machine (Qt's blending code
// differs between processors; its aliased fills and our integer average do
// not). Pictures with a key colour are reduced key-aware: a pixel is the key
// when most of its samples are, and otherwise the average of its other
// samples, so no edge ever blends into the key colour.
#pragma once

#include <cstdint>
#include <optional>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRgb>

namespace artgen {

// A Format_RGB32 image filled with one colour.
QImage solid(int width, int height, QRgb fill);

// A drawing surface of width x height picture pixels, sampled factor times
// finer. Draw through painter() in picture coordinates (fractions allowed),
// then take the picture with result().
class Sketch {
public:
    Sketch(int width, int height, QRgb background, int factor = 4);
    ~Sketch();
    Sketch(const Sketch&) = delete;
    Sketch& operator=(const Sketch&) = delete;

    QPainter& painter() { return *painter_; }

    // Shorthands: fill a shape, or fill it and outline it with a line of the
    // given width (in picture pixels, centred on the outline).
    void fill(const QPainterPath& path, QRgb colour);
    void fillRect(double x, double y, double w, double h, QRgb colour);
    void fillEllipse(double cx, double cy, double rx, double ry, QRgb colour);
    void outline(const QPainterPath& path, QRgb fill, QRgb line, double lineWidth = 1.0);
    void line(QPointF a, QPointF b, QRgb colour, double width = 1.0, bool roundCap = true);
    void polyline(std::initializer_list<QPointF> points, QRgb colour, double width = 1.0);

    // The picture, reduced; with key, reduced key-aware (see above) and with
    // no pixel other than a see-through one equal to the key.
    QImage result(std::optional<QRgb> key = std::nullopt);

private:
    int width_;
    int height_;
    int factor_;
    QImage big_;
    QPainter* painter_;
};

// Reduces an image factor times (box filter), key-aware when key is given.
QImage reduce(const QImage& big, int factor, std::optional<QRgb> key);

// c, unless it equals key: then the nearest colour that does not.
QRgb avoidKey(QRgb c, QRgb key);

// Copies src into dst with its top-left at (x, y).
void blit(QImage& dst, int x, int y, const QImage& src);

// Paths used by several pictures.
QPainterPath rect(double x, double y, double w, double h);
QPainterPath ellipse(double cx, double cy, double rx, double ry);
QPainterPath circle(double cx, double cy, double r);
// The top half of an ellipse standing on the line y = baseY (a dome, or a
// figure's shoulders).
QPainterPath dome(double cx, double baseY, double rx, double ry);
QPainterPath roundedRect(double x, double y, double w, double h, double radius);
QPainterPath star(double cx, double cy, double outer, double inner, int points, double rotationDeg = -90.0);
QPainterPath polygon(std::initializer_list<QPointF> points);

// Mixes two colours: t = 0 gives a, t = 1 gives b.
QRgb mix(QRgb a, QRgb b, double t);

// A fixed, portable mixer for choices that vary by index or name (the
// standard library's distributions differ between implementations).
std::uint64_t hash(std::uint64_t x);
std::uint64_t hash(const char* text);

}  // namespace artgen
