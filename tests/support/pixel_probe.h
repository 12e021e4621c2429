// Sampling what a screen test drew: how many pixels of an area pass a test,
// and the smallest rectangle that holds them (the ink of a text, a line, a
// picture), so that a test can say where a thing stands and not only that
// something was drawn.
#pragma once

#include <cstdlib>
#include <functional>

#include <QImage>
#include <QRect>

namespace probe {

using PixelTest = std::function<bool(QRgb)>;

struct Ink {
    int count = 0;
    QRect box;  // null when count is 0
};

// The pixels of area (cut to the image) that pass test.
inline Ink ink(const QImage& image, const QRect& area, const PixelTest& test) {
    Ink found;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (test(image.pixel(x, y))) {
                ++found.count;
                found.box |= QRect(x, y, 1, 1);
            }
    return found;
}

// Every channel within tolerance of colour's.
inline PixelTest near(QRgb colour, int tolerance = 48) {
    return [colour, tolerance](QRgb p) {
        return std::abs(qRed(p) - qRed(colour)) <= tolerance && std::abs(qGreen(p) - qGreen(colour)) <= tolerance &&
               std::abs(qBlue(p) - qBlue(colour)) <= tolerance;
    };
}

inline PixelTest exactly(QRgb colour) {
    return [colour](QRgb p) { return (p & 0xFFFFFFu) == (colour & 0xFFFFFFu); };
}

inline PixelTest other(QRgb colour) {
    return [colour](QRgb p) { return (p & 0xFFFFFFu) != (colour & 0xFFFFFFu); };
}

}  // namespace probe
