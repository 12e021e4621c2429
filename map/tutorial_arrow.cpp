/*
 * Draws the tutorial's pointer as one polygon: the tip is the given point, and the two base
 * corners lie a full length behind it, half a base to either side.
 */
#include "map/tutorial_arrow.h"

#include <QPoint>

#include "platform/canvas.h"

namespace {

struct ArrowSize {
    int length;
    int base;
};
constexpr ArrowSize ArrowSizes[] = {{25, 12}, {50, 24}, {70, 32}};

}  // namespace

void TUT_DrawArrow(int x, int y, std::uint8_t direction, std::uint8_t size, Canvas& canvas) {
    if (size > 2 || direction < 1 || direction > 4) return;
    const int L = ArrowSizes[size].length;
    const int h = ArrowSizes[size].base / 2;
    QPoint a, b;
    switch (direction) {
        // With size 1 at (100, 100), L = 50 and h = 12 put the base corners at (150, 88) and (150,
        // 112).
        case 1: a = {x + L, y - h}, b = {x + L, y + h}; break;
        case 2: a = {x + h, y + L}, b = {x - h, y + L}; break;
        case 3: a = {x - L, y - h}, b = {x - L, y + h}; break;
        default: a = {x - h, y - L}, b = {x + h, y - L}; break;
    }
    const CanvasBrush brush = canvas.brush;
    const CanvasPen pen = canvas.pen;
    canvas.brush = {clRed, BrushStyle::Solid};
    canvas.pen.colour = clYellow;
    canvas.pen.width = 1;
    canvas.pen.style = PenStyle::Solid;
    canvas.polygon({QPoint(x, y), a, b});
    canvas.brush = brush;
    canvas.pen = pen;
}
