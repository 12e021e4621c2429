// The canvas: the old library's geometry, state, copy and pen modes, fonts,
// flood fill, and pictures drawn by game path with their transparency and
// error reports.
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "platform/display.h"
#include "platform/image_list.h"
#include "platform/pictures.h"
#include "platform/shared_bitmaps.h"
#include "tests/support/qt_app.h"
#include "world/gamepath.h"
#include "world/records.h"

namespace {

// Draws on a small in-memory picture through Canvas and compares chosen pixels, mostly as tables
// of cases run in a loop. The base fixture supplies a white 40 by 40 surface for each test; a
// derived one adds a temporary game root holding one tiny bitmap, plus a sink that collects error
// reports. Expected values are worked out by hand or taken straight from Qt's own font classes.
// The picture tests also depend on process-wide state, namely the root path, the caches and the
// list of reported errors, which is reset around each of them.
struct Sample {
    int x;
    int y;
    Colour colour;
};

class KitCanvas : public ::testing::Test {
protected:
    void SetUp() override {
        testApp();
        surface = QImage(40, 40, QImage::Format_RGB32);
        surface.fill(toQRgb(clWhite));
    }
    // Compares only the listed pixels, so a case has to name points just outside a shape as well
    // as inside it to pin down its edges.
    void expectSamples(const QImage& image, const std::vector<Sample>& samples) {
        for (const Sample& s : samples)
            EXPECT_EQ(fromQRgb(image.pixel(s.x, s.y)), s.colour) << "at (" << s.x << ", " << s.y << ")";
    }
    QImage surface;
};

// Right and bottom coordinates are exclusive: a rectangle from 10 to 20 covers pixels 10 to 19, so
// 19 carries the outline and 20 stays white.
TEST_F(KitCanvas, ShapesLeaveOutTheirRightAndBottomEdges) {
    struct Case {
        const char* name;
        std::function<void(Canvas&)> draw;
        std::vector<Sample> samples;
    };
    const std::vector<Case> cases{
        {"rectangle: outlined with the pen, filled with the brush",
         [](Canvas& c) {
             c.pen.colour = clRed;
             c.brush.colour = clBlue;
             c.rectangle(10, 10, 20, 20);
         },
         {{10, 10, clRed}, {19, 10, clRed}, {10, 19, clRed}, {19, 19, clRed}, {11, 11, clBlue}, {18, 18, clBlue},
          {20, 15, clWhite}, {15, 20, clWhite}, {20, 20, clWhite}, {9, 9, clWhite}}},
        {"rectangle with a clear brush: the outline only",
         [](Canvas& c) {
             c.pen.colour = clRed;
             c.brush.style = BrushStyle::Clear;
             c.rectangle(10, 10, 20, 20);
         },
         {{10, 10, clRed}, {19, 19, clRed}, {15, 15, clWhite}, {20, 20, clWhite}}},
        {"rectangle filled and outlined in one colour",
         [](Canvas& c) {
             c.pen.colour = clGray;
             c.brush.colour = clGray;
             // Three columns by two rows leave no interior, so the outline alone fills the shape;
             // pixels (3, 0) and (0, 2) lie just past it.
             c.rectangle(0, 0, 3, 2);
         },
         {{0, 0, clGray}, {2, 1, clGray}, {3, 0, clWhite}, {0, 2, clWhite}}},
        {"fillRect: the brush, no outline",
         [](Canvas& c) {
             c.pen.colour = clRed;
             c.brush.colour = clGreen;
             c.fillRect(5, 5, 8, 8);
         },
         {{5, 5, clGreen}, {7, 7, clGreen}, {8, 7, clWhite}, {7, 8, clWhite}, {8, 8, clWhite}}},
        {"fillRect with a clear brush draws nothing",
         [](Canvas& c) {
             c.brush.colour = clGreen;
             c.brush.style = BrushStyle::Clear;
             c.fillRect(5, 5, 8, 8);
         },
         {{5, 5, clWhite}, {6, 6, clWhite}}},
        {"frameRect: one pixel in the brush colour",
         [](Canvas& c) {
             c.brush.colour = clNavy;
             c.frameRect(2, 2, 6, 6);
         },
         {{2, 2, clNavy}, {5, 5, clNavy}, {3, 3, clWhite}, {6, 6, clWhite}}},
        {"lineTo leaves out its end point",
         [](Canvas& c) {
             c.moveTo(0, 0);
             // This line stops at (4, 0). Pixel (5, 0) is still black because the next line starts
             // there, and that one ends at (5, 3).
             c.lineTo(5, 0);
             c.lineTo(5, 4);
         },
         {{0, 0, clBlack}, {4, 0, clBlack}, {5, 0, clBlack}, {5, 3, clBlack}, {5, 4, clWhite}, {6, 0, clWhite}}},
        {"ellipse inside its box",
         [](Canvas& c) {
             c.pen.colour = clRed;
             c.brush.colour = clYellow;
             // The box is 21 pixels wide and high, covering 10 to 30, so the curve touches its
             // edges exactly at the middle, 20. The box corner (10, 10) stays outside the curve.
             c.ellipse(10, 10, 31, 31);
         },
         {{20, 20, clYellow}, {20, 10, clRed}, {20, 30, clRed}, {20, 31, clWhite}, {31, 20, clWhite}, {10, 10, clWhite}}},
        {"polygon filled with the brush",
         [](Canvas& c) {
             c.pen.colour = clBlack;
             c.brush.colour = clAqua;
             // The long side runs along x + y = 40. Point (10, 10) is inside it and (30, 30), with
             // a sum of 60, is well outside.
             c.polygon({QPoint(5, 5), QPoint(35, 5), QPoint(5, 35)});
         },
         {{5, 5, clBlack}, {10, 10, clAqua}, {30, 30, clWhite}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        surface.fill(toQRgb(clWhite));
        // A new canvas for each case brings back the default pen and brush, so a clear brush set
        // by one case cannot affect the next.
        Canvas canvas(surface);
        c.draw(canvas);
        expectSamples(canvas.image(), c.samples);
    }
}

TEST_F(KitCanvas, CopyModesCombineSourceAndDestination) {
    // In red, 0xF0 against 0xCC pairs source and destination bits in all four combinations, and
    // green does the same, so two modes with different truth tables cannot give the same result.
    // SrcErase in red, for example, is 0xCC & 0x0F = 0x0C.
    const int d[3] = {0xF0, 0x0F, 0xAA};
    const int s[3] = {0xCC, 0x33, 0x55};
    struct Case {
        const char* name;
        CopyMode mode;
        // Takes source, then destination, for one colour channel. The inverted values are masked
        // with 0xff because ~ on an int also sets the bits above the low byte.
        std::function<int(int, int)> channel;
    };
    const std::vector<Case> cases{
        {"SrcCopy", CopyMode::SrcCopy, [](int src, int) { return src; }},
        {"SrcInvert", CopyMode::SrcInvert, [](int src, int dst) { return src ^ dst; }},
        {"SrcAnd", CopyMode::SrcAnd, [](int src, int dst) { return src & dst; }},
        {"SrcPaint", CopyMode::SrcPaint, [](int src, int dst) { return src | dst; }},
        {"NotSrcCopy", CopyMode::NotSrcCopy, [](int src, int) { return ~src & 0xff; }},
        {"MergePaint", CopyMode::MergePaint, [](int src, int dst) { return (~src & 0xff) | dst; }},
        {"SrcErase", CopyMode::SrcErase, [](int src, int dst) { return src & (~dst & 0xff); }},
        {"DstInvert", CopyMode::DstInvert, [](int, int dst) { return ~dst & 0xff; }},
        {"Blackness", CopyMode::Blackness, [](int, int) { return 0; }},
        {"Whiteness", CopyMode::Whiteness, [](int, int) { return 0xff; }},
    };
    QImage source(4, 4, QImage::Format_RGB32);
    source.fill(qRgb(s[0], s[1], s[2]));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Colour expected = makeColour(c.channel(s[0], d[0]), c.channel(s[1], d[1]), c.channel(s[2], d[2]));
        // The copy mode has to act the same on both routes, the plain draw and the rectangle copy.
        for (bool viaCopyRect : {false, true}) {
            surface.fill(qRgb(d[0], d[1], d[2]));
            Canvas canvas(surface);
            canvas.copyMode = c.mode;
            if (viaCopyRect)
                canvas.copyRect(QRect(10, 10, 4, 4), source, source.rect());
            else
                canvas.draw(10, 10, source);
            EXPECT_EQ(canvas.pixel(11, 11), expected) << (viaCopyRect ? "copyRect" : "draw");
            // The 4 by 4 source placed at 10 ends at 13, so this pixel must still hold the
            // destination colour.
            EXPECT_EQ(canvas.pixel(14, 14), makeColour(d[0], d[1], d[2]));
            // The surface stays an opaque picture.
            EXPECT_EQ(qAlpha(canvas.image().pixel(11, 11)), 255);
        }
    }
}

TEST_F(KitCanvas, CopyRectWithinOneCanvasScalesAndOverlaps) {
    Canvas canvas(surface);
    canvas.brush.colour = clRed;
    canvas.fillRect(0, 0, 4, 4);
    // Source and target share pixels 2 and 3 in both directions. At double size the target covers
    // 2 to 9, and its last pixel (9, 9) comes from source pixel (3, 3), since (9 - 2) / 2 rounds
    // down to 3.
    canvas.copyRect(QRect(2, 2, 8, 8), canvas, QRect(0, 0, 4, 4));
    expectSamples(canvas.image(), {{9, 9, clRed}, {2, 2, clRed}, {10, 10, clWhite}});
}

TEST_F(KitCanvas, APenInNotModeDrawnTwiceLeavesThePictureAsItWas) {
    surface.fill(toQRgb(clSilver));
    Canvas canvas(surface);
    // Not mode inverts what is already there, so the pen's red plays no part in the result.
    canvas.pen.colour = clRed;
    canvas.pen.mode = PenMode::Not;
    canvas.brush.style = BrushStyle::Clear;
    canvas.rectangle(5, 5, 30, 30);
    // Silver is 192 per channel and inverts to 255 - 192 = 63. The corners are checked because a
    // corner passed over twice within one outline would already be back at silver.
    EXPECT_EQ(canvas.pixel(5, 5), makeColour(63, 63, 63));
    EXPECT_EQ(canvas.pixel(29, 29), makeColour(63, 63, 63));
    EXPECT_EQ(canvas.pixel(15, 15), clSilver);
    canvas.rectangle(5, 5, 30, 30);
    // The whole row of the top edge is read, so a single pixel inverted an odd number of times in
    // total would show.
    for (int i = 0; i < 40; ++i) EXPECT_EQ(canvas.pixel(i, 5), clSilver) << i;
    EXPECT_EQ(canvas.pixel(29, 29), clSilver);
}

TEST_F(KitCanvas, FloodFillStopsAtTheBorderOrKeepsToTheSurface) {
    Canvas canvas(surface);
    canvas.pen.colour = clBlack;
    canvas.brush.style = BrushStyle::Clear;
    // The outline occupies 5 and 19, which leaves 6 to 18 as the closed interior. The clear brush
    // keeps that interior white until the fill.
    canvas.rectangle(5, 5, 20, 20);
    canvas.brush.style = BrushStyle::Solid;
    canvas.brush.colour = clRed;
    // Border style spreads from the seed over whatever colours it meets until it reaches the given
    // one, here black.
    canvas.floodFill(10, 10, clBlack, FloodFillStyle::Border);
    expectSamples(canvas.image(), {{6, 6, clRed}, {18, 18, clRed}, {5, 5, clBlack}, {4, 4, clWhite}, {25, 25, clWhite}});
    // Filling again over its own colour still stops at the border.
    canvas.brush.colour = clGreen;
    canvas.floodFill(10, 10, clBlack, FloodFillStyle::Border);
    expectSamples(canvas.image(), {{6, 6, clGreen}, {4, 4, clWhite}});
    canvas.brush.colour = clBlue;
    // Surface style spreads only over pixels of the given colour. Starting in a corner it runs
    // round the box to (39, 39), while the black outline and the green inside are not white and
    // stay as they are.
    canvas.floodFill(0, 0, clWhite, FloodFillStyle::Surface);
    expectSamples(canvas.image(), {{0, 0, clBlue}, {39, 39, clBlue}, {6, 6, clGreen}, {5, 5, clBlack}});
    // A seed on the border colour fills nothing.
    canvas.brush.colour = clYellow;
    canvas.floodFill(5, 5, clBlack, FloodFillStyle::Border);
    expectSamples(canvas.image(), {{5, 5, clBlack}, {6, 6, clGreen}});
}

TEST_F(KitCanvas, DrawingKeepsInsideTheClip) {
    Canvas canvas(surface);
    // The clip covers 0 to 9 in both directions, so the 20 by 20 fill is cut to that corner.
    canvas.setClip(QRect(0, 0, 10, 10));
    canvas.brush.colour = clRed;
    canvas.fillRect(0, 0, 20, 20);
    canvas.clearClip();
    expectSamples(canvas.image(), {{9, 9, clRed}, {10, 9, clWhite}, {9, 10, clWhite}});
}

TEST_F(KitCanvas, TextRectCutsTheTextAtItsBox) {
    Canvas canvas(surface);
    canvas.font.setSize(20);
    // With no box painted behind the letters, each pixel that is not white must come from the
    // text, blended edges included.
    canvas.brush.style = BrushStyle::Clear;
    canvas.textRect(QRect(0, 0, 12, 40), 0, 0, std::string_view("WWWWWWWW"));
    const QImage& image = canvas.image();
    bool inside = false;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool inked = fromQRgb(image.pixel(x, y)) != clWhite;
            // Asserted inside the loop, so the first stray pixel ends the test instead of printing
            // a failure for each one.
            if (x >= 12) {
                ASSERT_FALSE(inked) << "ink outside the box at (" << x << ", " << y << ")";
            }
            inside = inside || inked;
        }
    // Without this check the test would also pass if no text had been drawn at all.
    EXPECT_TRUE(inside);
}

// The bounding box of the pixels that pass a test.
QRect inkBox(const QImage& image, const std::function<bool(QRgb)>& test) {
    // Starts as a null rectangle, which united() ignores. If no pixel passes, the result is still
    // empty, and callers test for that before using its edges.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixel(x, y))) box = box.united(QRect(x, y, 1, 1));
    return box;
}

TEST_F(KitCanvas, ShadowedTextPutsTheShadowOnePixelDownAndRightUnderTheColour) {
    QImage big(120, 40, QImage::Format_RGB32);
    big.fill(toQRgb(clSilver));
    Canvas canvas(big);
    canvas.font.name = "ARIAL";
    canvas.font.setSize(20);
    canvas.font.bold = true;
    canvas.brush.style = BrushStyle::Clear;
    canvas.shadowText(10, 5, std::string_view("HI"), clYellow);
    // The call leaves the text colour set in the font, not the black it used for the shadow.
    EXPECT_EQ(canvas.font.colour, clYellow);
    const QImage& image = canvas.image();
    // The limits keep out the silver ground, at 192 per channel, and most blended edge pixels, so
    // the two boxes follow the solid parts of the letters.
    const QRect yellow = inkBox(image, [](QRgb p) { return qRed(p) > 220 && qGreen(p) > 220 && qBlue(p) < 40; });
    const QRect black = inkBox(image, [](QRgb p) { return qRed(p) < 40 && qGreen(p) < 40 && qBlue(p) < 40; });
    ASSERT_FALSE(yellow.isEmpty());
    ASSERT_FALSE(black.isEmpty());
    // The letters cover most of the shadow, but its right and bottom edges stick out. Both boxes
    // come from the same glyph shapes, so their edges differ by exactly the offset of one.
    EXPECT_EQ(black.right(), yellow.right() + 1);
    EXPECT_EQ(black.bottom(), yellow.bottom() + 1);
    // The colour lies over the shadow: the top-left of the letters is yellow.
    EXPECT_EQ(fromQRgb(image.pixel(yellow.left(), yellow.top())), clYellow);
}

TEST_F(KitCanvas, TextOnASolidBrushHasABoxOfTheBrushColour) {
    Canvas canvas(surface);
    canvas.font.setSize(8);
    canvas.brush.colour = clYellow;
    // The spaces at either end count towards the width. They also leave the box corners free of
    // ink, so those pixels show the brush and not a letter.
    const int w = canvas.textWidth(std::string_view(" ab "));
    const int h = canvas.textHeight(std::string_view(" ab "));
    canvas.textOut(2, 3, std::string_view(" ab "));
    expectSamples(canvas.image(), {{2, 3, clYellow}, {2 + w - 1, 3 + h - 1, clYellow}, {2 + w, 3, clWhite}, {1, 3, clWhite}});
    canvas.brush.style = BrushStyle::Clear;
    canvas.textOut(2, 20, std::string_view(" ab "));
    EXPECT_EQ(canvas.pixel(2, 20), clWhite);
}

// Unsmoothed text leaves only the text colour and the ground, so a keyed
// bitmap shows no fringe of blended pixels; smoothed text does blend.
TEST_F(KitCanvas, TextWithoutSmoothingHasOnlyTheTextColourAndTheGround) {
    // Draws the same words with and without smoothing, and counts pixels in the exact text colour
    // apart from those that are neither text nor ground.
    const auto coloursOf = [](bool smooth) {
        QImage big(120, 40, QImage::Format_RGB32);
        big.fill(toQRgb(clFuchsia));
        Canvas canvas(big);
        canvas.font.setSize(14);
        canvas.font.colour = clWhite;
        canvas.font.smooth = smooth;
        canvas.brush.style = BrushStyle::Clear;
        canvas.textOut(4, 4, std::string_view("Sawyer 42"));
        const QImage& image = canvas.image();
        int ink = 0;
        int other = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const Colour c = fromQRgb(image.pixel(x, y));
                if (c == clWhite) ++ink;
                else if (c != clFuchsia) ++other;
            }
        return std::pair{ink, other};
    };
    const auto [crispInk, crispBlend] = coloursOf(false);
    // A minimum amount of ink shows that text was drawn, otherwise a count of zero blended pixels
    // would prove nothing.
    EXPECT_GT(crispInk, 20);
    EXPECT_EQ(crispBlend, 0);
    const auto [smoothInk, smoothBlend] = coloursOf(true);
    // The two counts are added because thin smoothed strokes may have few pixels in the pure text
    // colour.
    EXPECT_GT(smoothInk + smoothBlend, 20);
    EXPECT_GT(smoothBlend, 0);
}

// Widths and heights are kept per font: whatever the canvas font was before,
// a text measures as the font it has now says, and text on a solid brush
// gets a box of that width.
TEST_F(KitCanvas, TextMeasuresFollowEveryChangeOfTheFont) {
    // A height above zero overrides the point size; zero means the points decide.
    struct State {
        const char* name;
        const char* face;
        int points;
        int height;
        bool bold;
        bool italic;
    };
    // Neighbouring entries differ in size, weight, face or slant, and the list returns to its
    // first font at the end, so a measure kept under too coarse a key would turn up in the wrong
    // state.
    const State states[] = {
        {"arial 8", "ARIAL", 8, 0, false, false},     {"arial 8 bold", "ARIAL", 8, 0, true, false},
        {"arial 14", "ARIAL", 14, 0, false, false},   {"arial 12 px", "ARIAL", 14, 12, false, false},
        {"courier 10", "COURIER NEW", 10, 0, false, false}, {"times 10 italic", "TIMES NEW ROMAN", 10, 0, false, true},
        {"arial 8 again", "ARIAL", 8, 0, false, false},
    };
    const QString texts[] = {QStringLiteral("Velmora"), QStringLiteral("1,234,567$"), QStringLiteral("W")};
    Canvas canvas(surface);
    // The second round asks for measures that the first may have stored, and these have to agree
    // with fresh ones too.
    for (int round = 0; round < 2; ++round) {
        for (const State& st : states) {
            SCOPED_TRACE(st.name);
            canvas.font.name = st.face;
            canvas.font.setSize(st.points);
            // Has to follow setSize, since the later call decides the pixel height.
            if (st.height > 0) canvas.font.setHeight(st.height);
            canvas.font.bold = st.bold;
            canvas.font.italic = st.italic;
            // Built anew from the current font, this gives a reference that no stored measure can
            // influence.
            const QFontMetrics fresh(canvas.font.toQFont());
            for (const QString& t : texts) EXPECT_EQ(canvas.textWidth(t), fresh.horizontalAdvance(t)) << t.toStdString();
            EXPECT_EQ(canvas.textHeight(texts[0]), fresh.height());
        }
    }

    // The box behind the text is as wide as the text in the font of now.
    QImage line(200, 40, QImage::Format_RGB32);
    line.fill(toQRgb(clWhite));
    Canvas onLine(line);
    onLine.font.name = "ARIAL";
    onLine.font.setSize(8);
    const int narrow = onLine.textWidth(texts[0]);
    onLine.font.setSize(14);
    const int wide = onLine.textWidth(texts[0]);
    // The gap makes the pixel checks below meaningful: a box of the old, narrow width would end
    // clearly before the last column of the wide one.
    ASSERT_GT(wide, narrow + 2);
    onLine.brush = {clBlue, BrushStyle::Solid};
    // Text and box share one colour, so a letter crossing the tested pixel cannot change the
    // outcome.
    onLine.font.colour = clBlue;
    onLine.textOut(0, 0, texts[0]);
    EXPECT_EQ(onLine.pixel(wide - 1, 1), clBlue);
    EXPECT_EQ(onLine.pixel(wide, 1), clWhite);
}

TEST_F(KitCanvas, FontFacesMapCaseBlind) {
    struct Case {
        const char* face;
        const char* family;
    };
    // Besides differences in case, the table holds misspelt names such as ariel and CURIER NEW,
    // and the small font written without its space. These must resolve as well.
    const Case cases[] = {
        {"ARIAL", "Liberation Sans"},         {"ariel", "Liberation Sans"},
        {"Arial", "Liberation Sans"},         {"arial", "Liberation Sans"},
        {"TIMES NEW ROMAN", "Liberation Serif"}, {"times new roman", "Liberation Serif"},
        {"COURIER NEW", "Liberation Mono"},   {"CURIER NEW", "Liberation Mono"},
        {"courier new", "Liberation Mono"},   {"small fonts", SmallFontFamily},
        {"SMALL FONTs", SmallFontFamily},     {"SMAllfonts", SmallFontFamily},
        {"SMALLFONTS", SmallFontFamily},      {"MS Sans Serif", "Liberation Sans"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        EXPECT_EQ(fontFamilyFor(c.face).toStdString(), c.family);
        CanvasFont f;
        f.name = c.face;
        // The face is installed: Qt does not fall back to another.
        EXPECT_EQ(QFontInfo(f.toQFont()).family().toStdString(), c.family);
    }
}

TEST_F(KitCanvas, FontSizesInPointsBecomePixelHeights) {
    struct Case {
        double fontScale;
        int n;
        int points;  // Round(fontScale * n), halves to even
        int pixels;  // round(points * 96 / 72)
    };
    // The 0.75 and 0.5 rows hold the ties: 7.5 becomes 8 but 10.5 becomes 10, and 2.5 becomes 2
    // but 3.5 becomes 4. Pixels follow from the rounded points, so 8 points give 10.67, hence 11.
    const Case cases[] = {
        {1.0, 7, 7, 9},    {1.0, 8, 8, 11},   {1.0, 9, 9, 12},    {1.0, 10, 10, 13}, {1.0, 11, 11, 15},
        {1.0, 12, 12, 16}, {1.0, 14, 14, 19}, {1.0, 16, 16, 21},  {0.8, 7, 6, 8},    {0.8, 8, 6, 8},
        {0.8, 10, 8, 11},  {0.75, 10, 8, 11}, {0.75, 14, 10, 13}, {0.5, 5, 2, 3},    {0.5, 7, 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fontScale << " x " << c.n);
        EXPECT_EQ(scaledFontPoints(c.fontScale, c.n), c.points);
        EXPECT_EQ(fontPixelsForPoints(c.points), c.pixels);
        CanvasFont f;
        f.setSize(c.points);
        EXPECT_EQ(f.toQFont().pixelSize(), c.pixels);
        EXPECT_EQ(makeFont("ARIAL", c.points).pixelSize(), c.pixels);
    }
    CanvasFont byHeight;
    byHeight.setSize(20);
    // The 20 points alone would give 27 pixels; the height set afterwards replaces that.
    byHeight.setHeight(12);
    EXPECT_EQ(byHeight.toQFont().pixelSize(), 12);
}

// Pictures written into a game root of our own.
class KitCanvasPictures : public KitCanvas {
protected:
    void SetUp() override {
        // The base step comes first, because it prepares the application and the surface these
        // tests draw on.
        KitCanvas::SetUp();
        // The process id keeps test processes running at the same time out of each other's folder.
        root = std::filesystem::temp_directory_path() / ("kit_canvas_root_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "SLI" / "Test");
        savedRoot = rootPath;
        rootPath = root.string();
        // Both caches are emptied after the root changes, so that nothing found under the former
        // root can answer for this one.
        gamepath::clearCache();
        pictures::clearCache();
        // A missing picture is reported once and then remembered, so reports from earlier tests
        // have to be forgotten or this test might receive none.
        forgetReportedRuntimeErrors();
        setRuntimeErrorSink([this](const std::string& text) { reports.push_back(text); });

        // 4 x 2: top row white, red, white, magenta; bottom row magenta (the
        // bottom-left pixel), white, red, magenta.
        QImage key(4, 2, QImage::Format_RGB32);
        const QRgb w = qRgb(255, 255, 255), r = qRgb(255, 0, 0), m = qRgb(255, 0, 255);
        const QRgb rows[2][4] = {{w, r, w, m}, {m, w, r, m}};
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x) key.setPixel(x, y, rows[y][x]);
        // BMP stores these colours without loss, which the keying relies on: a slightly altered
        // white or magenta would no longer match its key.
        ASSERT_TRUE(key.save(QString::fromStdString((root / "SLI" / "Test" / "Key.bmp").string()), "BMP"));
    }
    void TearDown() override {
        // The sink captures this fixture, so it has to be removed before the fixture is destroyed.
        setRuntimeErrorSink({});
        forgetReportedRuntimeErrors();
        // The root is restored before the caches are emptied, and the folder is deleted last, when
        // the game path no longer points to it.
        rootPath = savedRoot;
        gamepath::clearCache();
        pictures::clearCache();
        std::filesystem::remove_all(root);
    }
    std::filesystem::path root;
    std::string savedRoot;
    std::vector<std::string> reports;
};

TEST_F(KitCanvasPictures, TransparentDrawingTakesTheKeyColourOrTheBottomLeftPixel) {
    const Colour W = clWhite, R = clRed, M = clFuchsia, G = clGreen;  // G: what was there
    struct Case {
        const char* name;
        PictureDraw how;
        Colour expected[2][4];
    };
    // The white key removes both white pixels and keeps the magenta. The bottom-left key takes
    // magenta from pixel (0, 1), ignores the white passed along with it, and so clears the
    // top-right pixel too.
    const Case cases[] = {
        {"opaque", PictureDraw{pictures::JpegScale::Full, Keying::Opaque, clWhite, {}}, {{W, R, W, M}, {M, W, R, M}}},
        {"white key", PictureDraw{pictures::JpegScale::Full, Keying::KeyColour, clWhite, {}}, {{G, R, G, M}, {M, G, R, M}}},
        {"bottom-left key", PictureDraw{pictures::JpegScale::Full, Keying::BottomLeft, clWhite, {}},
         {{W, R, W, G}, {G, W, R, G}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        surface.fill(toQRgb(clGreen));
        Canvas canvas(surface);
        // Mixed case and either separator: one file.
        ASSERT_TRUE(canvas.drawPicture(10, 20, "/sli\\TEST/KEY.BMP", c.how));
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(canvas.pixel(10 + x, 20 + y), c.expected[y][x]) << "(" << x << ", " << y << ")";
    }
    // The oddly spelt path must resolve without an error report, not merely draw.
    EXPECT_TRUE(reports.empty());
}

TEST_F(KitCanvasPictures, ImagesAndWorkBitmapsDrawTransparentToo) {
    const QImage picture = loadPicture("\\SLI\\Test\\Key.bmp");
    ASSERT_FALSE(picture.isNull());
    surface.fill(toQRgb(clGreen));
    Canvas canvas(surface);
    canvas.drawTransparent(0, 0, picture);  // bottom-left: magenta
    canvas.drawTransparent(0, 5, picture, clWhite);
    SharedBitmap card;
    card.image = picture;
    card.transparent = true;
    // The bitmap carries its own key, so the plain draw below leaves out red, at (1, 10) and (2,
    // 11).
    card.transparentColour = qRgb(255, 0, 0);
    canvas.draw(0, 10, card);
    // Each source pixel becomes a 2 by 2 block. Pixel (7, 18) comes from column 3, row 1, which is
    // magenta and leaves the green, while the red of column 1 fills 2 and 3.
    canvas.stretchDrawTransparent(QRect(0, 15, 8, 4), picture);
    expectSamples(canvas.image(), {{0, 0, clWhite}, {3, 0, clGreen}, {0, 1, clGreen},
                                   {0, 5, clGreen}, {1, 5, clRed},   {0, 6, clFuchsia},
                                   {1, 10, clGreen}, {0, 10, clWhite}, {2, 11, clGreen},
                                   {6, 15, clGreen}, {7, 18, clGreen}, {2, 15, clRed}, {3, 15, clRed}});
}

// The see-through copy of a picture is kept between draws: drawing the same
// picture again gives the same pixels, another key colour takes effect at
// once, and a picture changed in place (a work bitmap redrawn for the next
// card) shows its new contents, never the copy of what it held before.
TEST_F(KitCanvas, AKeyedPictureDrawnAgainFollowsItsKeyAndItsChanges) {
    const Colour W = clWhite, R = clRed, B = clBlue, G = clGreen;  // G: what was there
    SharedBitmap card;
    card.image = QImage(3, 1, QImage::Format_RGB32);
    card.transparent = true;
    const QRgb w = qRgb(255, 255, 255), r = qRgb(255, 0, 0);
    card.image.setPixel(0, 0, w);
    card.image.setPixel(1, 0, r);
    card.image.setPixel(2, 0, w);
    struct Step {
        const char* name;
        // An empty function means that the picture stays unchanged for this step.
        std::function<void(SharedBitmap&)> change;
        QRgb key;
        Colour expected[3];
    };
    // Changes add up from step to step. The pixels go from white, red, white to blue, red, white,
    // then all blue, then blue, blue, white; the last key, blue, therefore leaves only the white
    // one visible.
    const Step steps[] = {
        {"first draw", {}, w, {G, R, G}},
        {"the same again", {}, w, {G, R, G}},
        {"another key", {}, r, {W, G, W}},
        {"the first key again", {}, w, {G, R, G}},
        {"a pixel set in place", [](SharedBitmap& b) { b.image.setPixel(0, 0, qRgb(0, 0, 255)); }, w, {B, R, G}},
        {"redrawn through a canvas",
         [](SharedBitmap& b) {
             Canvas c(b.image);
             c.brush.colour = clBlue;
             c.fillRect(1, 0, 3, 1);
         },
         w, {B, B, B}},
        {"redrawn, other key", [](SharedBitmap& b) { b.image.setPixel(2, 0, qRgb(255, 255, 255)); }, qRgb(0, 0, 255),
         {G, G, W}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // Calling an empty std::function throws, hence the test first.
        if (s.change) s.change(card);
        card.transparentColour = s.key;
        // A fresh ground each time, so a pixel that should be see-through cannot show what an
        // earlier step drew.
        surface.fill(toQRgb(clGreen));
        Canvas canvas(surface);
        canvas.draw(5, 7, card);
        canvas.drawTransparent(5, 9, card.image, fromQRgb(s.key));
        // Three pixels stretched to six by two: source pixel x covers columns 5 + 2x and 5 + 2x +
        // 1. The loop reads the second column in the lower row, the far corner of each block.
        canvas.stretchDrawTransparent(QRect(5, 11, 6, 2), card.image, fromQRgb(s.key));
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(canvas.pixel(5 + x, 7), s.expected[x]) << "work bitmap, x " << x;
            EXPECT_EQ(canvas.pixel(5 + x, 9), s.expected[x]) << "picture, x " << x;
            EXPECT_EQ(canvas.pixel(5 + 2 * x + 1, 12), s.expected[x]) << "stretched, x " << x;
        }
        EXPECT_EQ(canvas.pixel(8, 7), G) << "nothing past the picture";
    }
}

TEST_F(KitCanvasPictures, AMissingPictureIsReportedOnceAndTheFallbackDrawnSilently) {
    Canvas canvas(surface);
    EXPECT_FALSE(canvas.drawPicture(0, 0, "\\SLI\\Test\\Gone.bmp"));
    EXPECT_FALSE(canvas.drawPicture(0, 0, "\\sli\\test\\GONE.BMP"));
    EXPECT_TRUE(loadPicture("\\SLI\\Test\\gone.bmp").isNull());
    // Three requests in different spellings, through two different functions, count as one missing
    // file.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("Gone.bmp"), std::string::npos) << reports[0];

    PictureDraw withFallback;
    withFallback.fallback = "\\SLI\\Test\\Key.bmp";
    // The missing picture itself is not reported while its fallback can be drawn, so the call
    // succeeds and the report count stays at one.
    EXPECT_TRUE(canvas.drawPicture(0, 0, "\\SLI\\Test\\Other.bmp", withFallback));
    EXPECT_EQ(canvas.pixel(1, 0), clRed);
    EXPECT_EQ(reports.size(), 1u);

    // Without its fallback the screen has nothing to draw: that is reported.
    withFallback.fallback = BlankPicture;
    EXPECT_FALSE(canvas.drawPicture(0, 0, "\\SLI\\Test\\Other.bmp", withFallback));
    EXPECT_FALSE(canvas.drawPicture(0, 0, "\\SLI\\Test\\Third.bmp", withFallback));
    // Two different pictures fail here but share one fallback, and that fallback is what gets
    // reported, so only one report is added.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NE(reports[1].find("BLANK.bin"), std::string::npos) << reports[1];
}

TEST_F(KitCanvas, ImageListFramesDrawThroughTheirMask) {
    ImageList list(3, 3, qRgb(255, 0, 255));
    // Each frame is magenta, the mask colour, except for its centre pixel, so a drawn frame
    // changes a single pixel of the canvas.
    for (QRgb centre : {qRgb(255, 0, 0), qRgb(0, 0, 255)}) {
        QImage frame(3, 3, QImage::Format_RGB32);
        frame.fill(qRgb(255, 0, 255));
        frame.setPixel(1, 1, centre);
        list.add(frame);
    }
    Canvas canvas(surface);
    // Frames count from zero, so index 1 is the blue one. Its centre lands on (11, 11), and the
    // masked corner at (10, 10) leaves the white ground.
    canvas.draw(10, 10, list, 1);
    canvas.draw(20, 20, list, 2);   // past the end: nothing
    canvas.draw(20, 20, list, -1);  // nor before the start
    expectSamples(canvas.image(), {{11, 11, clBlue}, {10, 10, clWhite}, {21, 21, clWhite}});
}

TEST_F(KitCanvas, ACanvasOverAWorkBitmapDrawsIntoIt) {
    QImage card(74, 104, QImage::Format_ARGB32);
    card.fill(Qt::transparent);
    {
        // The inner scope ends the canvas before the card is read, so the checks see what remains
        // in the caller's own image.
        Canvas canvas(card);
        canvas.brush.colour = makeColour(128, 0, 128);
        canvas.fillRect(0, 0, 74, 104);
    }
    // Opening a canvas on an ARGB32 image changes that image's format to RGB32. Code that needs
    // the alpha channel afterwards must not rely on it surviving.
    EXPECT_EQ(card.format(), QImage::Format_RGB32);
    EXPECT_EQ(fromQRgb(card.pixel(73, 103)), makeColour(128, 0, 128));
}

}  // namespace
