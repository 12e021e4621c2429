// The tutorial's arrow: each direction and size puts the two base corners
// where they belong, fills red inside and edges in yellow, and leaves the
// canvas' brush and pen as they were.
#include "map/tutorial_arrow.h"

#include <string>

#include <QImage>
#include <QPoint>

#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "tests/support/qt_app.h"

namespace {

constexpr Colour Background = makeColour(0, 0, 64);

struct ArrowCase {
    int direction, size;
    QPoint a, b;  // the base corners for a tip at (100, 100)
};

TEST(TutorialArrowTest, CornersFillAndEdgeByDirectionAndSize) {
    testApp();
    const ArrowCase cases[] = {
        {1, 0, {125, 94}, {125, 106}},  {1, 1, {150, 88}, {150, 112}}, {1, 2, {170, 84}, {170, 116}},
        {2, 0, {106, 125}, {94, 125}},  {2, 1, {112, 150}, {88, 150}}, {2, 2, {116, 170}, {84, 170}},
        {3, 0, {75, 94}, {75, 106}},    {3, 1, {50, 88}, {50, 112}},   {3, 2, {30, 84}, {30, 116}},
        {4, 0, {94, 75}, {106, 75}},    {4, 1, {88, 50}, {112, 50}},   {4, 2, {84, 30}, {116, 30}},
    };
    for (const ArrowCase& c : cases) {
        SCOPED_TRACE("direction " + std::to_string(c.direction) + " size " + std::to_string(c.size));
        QImage image(200, 200, QImage::Format_RGB32);
        image.fill(toQRgb(Background));
        Canvas canvas(image);
        canvas.brush = {clGreen, BrushStyle::Clear};
        canvas.pen.colour = clBlue;
        TUT_DrawArrow(100, 100, static_cast<std::uint8_t>(c.direction), static_cast<std::uint8_t>(c.size), canvas);
        EXPECT_EQ(canvas.brush.colour, clGreen);
        EXPECT_EQ(canvas.brush.style, BrushStyle::Clear);
        EXPECT_EQ(canvas.pen.colour, clBlue);
        // The three corners carry the yellow edge.
        // (An outline leaves out its bottom row and right column, as the old
        // library's did: such a corner shows one pixel up or left.)
        for (QPoint p : {QPoint(100, 100), c.a, c.b}) {
            bool edge = false;
            for (QPoint d : {QPoint(0, 0), QPoint(0, -1), QPoint(-1, 0), QPoint(-1, -1)})
                edge = edge || canvas.pixel(p.x() + d.x(), p.y() + d.y()) == clYellow;
            EXPECT_TRUE(edge) << p.x() << "," << p.y();
        }
        // Inside, a third of the way from the base's middle to the tip: red.
        const QPoint mid = (c.a + c.b) / 2;
        const QPoint inside = mid + (QPoint(100, 100) - mid) / 3;
        EXPECT_EQ(canvas.pixel(inside.x(), inside.y()), clRed);
        // Beyond each base corner, outward: untouched.
        const QPoint outA = c.a + (c.a - mid) / 2 + (c.a - QPoint(100, 100)) / 4;
        EXPECT_EQ(canvas.pixel(outA.x(), outA.y()), Background);
        // Behind the tip: untouched.
        const QPoint behind = QPoint(100, 100) - (mid - QPoint(100, 100)) / 5;
        EXPECT_EQ(canvas.pixel(behind.x(), behind.y()), Background);
    }
}

TEST(TutorialArrowTest, ABadDirectionOrSizeDrawsNothing) {
    testApp();
    for (auto [direction, size] : {std::pair{0, 0}, {5, 1}, {1, 3}, {4, 255}}) {
        QImage image(200, 200, QImage::Format_RGB32);
        image.fill(toQRgb(Background));
        Canvas canvas(image);
        TUT_DrawArrow(100, 100, static_cast<std::uint8_t>(direction), static_cast<std::uint8_t>(size), canvas);
        canvas.flush();
        EXPECT_EQ(image, [] {
            QImage blank(200, 200, QImage::Format_RGB32);
            blank.fill(toQRgb(Background));
            return blank;
        }()) << direction << " " << size;
    }
}

}  // namespace
