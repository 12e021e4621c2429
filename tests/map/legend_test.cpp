// The map legend painted on a canvas: its place per view, its rows and gaps,
// the colours of its names per scale, the state it leaves on the canvas.
#include "map/legend.h"

#include <string>

#include <QImage>

#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "tests/support/qt_app.h"
#include "world/records.h"
#include "world/world_tables.h"

namespace {

// A pixel that still has this colour was not painted, which is how the gaps and outer edges of the
// legend are checked.
constexpr Colour Ground = makeColour(40, 90, 40);  // the map under the legend

// Level fills far from black, white and from each other; every stored text
// colour is a green that the economy scale must not use.
constexpr Colour Fills[6] = {0,
                             makeColour(90, 20, 20),
                             makeColour(200, 120, 40),
                             makeColour(200, 200, 60),
                             makeColour(140, 200, 220),
                             makeColour(230, 160, 230)};
constexpr Colour StoredText = makeColour(0, 255, 0);
// Index 0 is a filler, since rows count from 1. Rows 3 and 4 are only 160 apart, which matters to
// the pairwise check of the brand names.
constexpr Colour BrandText[6] = {0, makeColour(255, 255, 0), makeColour(0, 0, 160), makeColour(160, 0, 0),
                                 makeColour(0, 0, 0), makeColour(0, 90, 0)};

// Sum of the absolute differences of the three channels, from 0 to 765. Black against StoredText
// gives 255, black against white 765.
int Distance(Colour a, Colour b) {
    auto ch = [](Colour c, int shift) { return static_cast<int>((c >> shift) & 0xff); };
    return std::abs(ch(a, 0) - ch(b, 0)) + std::abs(ch(a, 8) - ch(b, 8)) + std::abs(ch(a, 16) - ch(b, 16));
}

class LegendTest : public ::testing::Test {
protected:
    void SetUp() override {
        testApp();
        // The tests write to both global records, so they are copied here and put back in
        // TearDown.
        savedSettings_ = GameSettings;
        savedState_ = GameState;
        GameSettings.fontScale = 1.0;
        const char* names[6] = {"", "Poor", "Modest", "Fair", "Rich", "Booming"};
        for (int i = 1; i <= 5; ++i) {
            GameSettings.economyStatus[i].name = names[i];
            GameSettings.economyStatus[i].colour = Fills[i];
            // All five economy levels get the same green, so a row that took its stored colour
            // shows up whatever its level.
            GameSettings.economyStatus[i].textColour = StoredText;
            GameSettings.brandStatus[i].name = names[i];
            GameSettings.brandStatus[i].colour = Fills[i];
            GameSettings.brandStatus[i].textColour = BrandText[i];
        }
        // Large enough for the farthest places: 510 + 74 = 584 across and 455 + 70 = 525 down, so
        // the samples just outside the legend are still valid pixels.
        image = QImage(800, 600, QImage::Format_RGB32);
        image.fill(toQRgb(Ground));
    }
    void TearDown() override {
        GameSettings = savedSettings_;
        GameState = savedState_;
    }
    // The legend takes its view and mode from GameState, not from parameters, so both are set
    // before the call.
    void draw(int view, int mode) {
        GameState.mapView = static_cast<std::uint8_t>(view);
        GameState.mapMode = static_cast<std::uint8_t>(mode);
        Canvas canvas(image);
        // A row outlined with this stale pen would spill over its 74 by 10 pixels and fail the
        // edge checks.
        canvas.pen.width = 3;  // left over from a frame drawn before
        FF_DrawMapLegend(canvas);
        canvas.flush();
    }
    Colour at(int x, int y) const { return fromQRgb(image.pixel(x, y)); }
    // The ink of row i (0 title): of the row's pixels, the one farthest from
    // the row's fill (the core of the letters, clear of their soft edges).
    Colour ink(int x, int y, int row, Colour fill) const {
        // Starting from the fill means distance 0, so a row without any text gives back its own
        // fill.
        Colour best = fill;
        const int top = y + 12 * row;
        // Stops after 10 lines: the gap below has the ground colour, which could otherwise win as
        // the farthest pixel.
        for (int py = top; py < top + 10; ++py)
            for (int px = x; px < x + 74; ++px)
                if (Distance(at(px, py), fill) > Distance(best, fill)) best = at(px, py);
        return best;
    }

    QImage image;
    tGP savedSettings_;
    GameStateRecord savedState_;
};

struct PlaceCase {
    int view;
    int x, y;
};

const PlaceCase kPlaces[] = {
    {10, 510, 450}, {1, 10, 20}, {2, 20, 455}, {3, 480, 455}, {4, 450, 450}, {5, 20, 455}, {6, 20, 455},
};

}  // namespace

TEST_F(LegendTest, SixRowsOf74By10TwelvePixelsApartAtThePlaceOfTheView) {
    for (const PlaceCase& c : kPlaces) {
        for (int mode : {MapModeBrand, MapModeEconomy}) {
            SCOPED_TRACE("view " + std::to_string(c.view) + " mode " + std::to_string(mode));
            image.fill(toQRgb(Ground));
            draw(c.view, mode);
            // The title's fill tells the two scales apart; the five level rows have the same fills
            // in both, because SetUp stores Fills for each.
            const Colour title = mode == MapModeBrand ? clWhite : clAqua;
            for (int row = 0; row < 6; ++row) {
                const int top = c.y + 12 * row;
                const Colour fill = row == 0 ? title : Fills[row];
                // The corners without text, and the edges just outside.
                EXPECT_EQ(at(c.x + 73, top), fill) << "row " << row;
                EXPECT_EQ(at(c.x, top + 9), fill) << "row " << row;
                EXPECT_EQ(at(c.x + 73, top + 9), fill) << "row " << row;
                EXPECT_EQ(at(c.x + 74, top + 5), Ground) << "row " << row << ": right edge is excluded";
                EXPECT_EQ(at(c.x - 1, top + 5), Ground) << "row " << row;
                EXPECT_EQ(at(c.x, top + 10), Ground) << "row " << row << ": the gap";
                EXPECT_EQ(at(c.x, top + 11), Ground) << "row " << row << ": the gap";
            }
            EXPECT_EQ(at(c.x, c.y - 1), Ground);
            EXPECT_EQ(at(c.x + 73, c.y + 70), Ground) << "the legend is 70 pixels high";
        }
    }
}

TEST_F(LegendTest, EconomyNamesAreBlackButThePoorestIsWhiteWhateverTheStoredColours) {
    // The place is asked for rather than written out, so this test depends on colours alone.
    const LegendPlace p = FF_LegendPlace(MapViewWorld);
    draw(MapViewWorld, MapModeEconomy);
    EXPECT_LT(Distance(ink(p.x, p.y, 0, clAqua), clBlack), 150) << "the title in black";
    EXPECT_LT(Distance(ink(p.x, p.y, 1, Fills[1]), clWhite), 150) << "the poorest level in white";
    // The fills of rows 2 to 5 are at least 360 from black (row 2: 200 + 120 + 40), so a row
    // without letters fails the limit of 150.
    for (int row = 2; row <= 5; ++row)
        EXPECT_LT(Distance(ink(p.x, p.y, row, Fills[row]), clBlack), 150) << "row " << row;
    // Pure black is 255 from the stored green and a grey of level g is 255 + g, so soft letter
    // edges stay above 250 too.
    for (int row = 1; row <= 5; ++row)
        EXPECT_GT(Distance(ink(p.x, p.y, row, Fills[row]), StoredText), 250) << "row " << row << " took the stored colour";
}

TEST_F(LegendTest, BrandNamesUseTheirOwnStoredColours) {
    const LegendPlace p = FF_LegendPlace(1);
    draw(1, MapModeBrand);
    EXPECT_LT(Distance(ink(p.x, p.y, 0, clWhite), clBlack), 150) << "the title in black";
    for (int row = 1; row <= 5; ++row) {
        const Colour seen = ink(p.x, p.y, row, Fills[row]);
        EXPECT_LT(Distance(seen, BrandText[row]), 150) << "row " << row;
        // Two colours more than 300 apart cannot both lie within 150 of one pixel. Closer pairs
        // can, so they are skipped.
        for (int other = 1; other <= 5; ++other)
            if (other != row && Distance(BrandText[other], BrandText[row]) > 300) {
                EXPECT_GT(Distance(seen, BrandText[other]), 150) << "row " << row << " in the colour of row " << other;
            }
    }
}

TEST_F(LegendTest, LeavesTheBrushClearAndTheLegendFontScaled) {
    GameSettings.fontScale = 1.25;  // Round(8.75) = 9
    GameState.mapView = MapViewWorld;
    GameState.mapMode = MapModeBrand;
    // Uses its own canvas instead of draw(), because the brush and font have to be read after the
    // call while the canvas still exists.
    Canvas canvas(image);
    // Set to Solid first, so that Clear afterwards can only come from the legend.
    canvas.brush.style = BrushStyle::Solid;
    FF_DrawMapLegend(canvas);
    EXPECT_EQ(canvas.brush.style, BrushStyle::Clear);
    EXPECT_EQ(canvas.font.name, "ARIAL");
    // Cutting 8.75 down instead of rounding it would give 8.
    EXPECT_EQ(canvas.font.size, 9);
    EXPECT_FALSE(canvas.font.bold);
}

TEST_F(LegendTest, GrabsOfBothScales) {
    DATA_InitStatusWords();
    for (int mode : {MapModeBrand, MapModeEconomy}) {
        image.fill(toQRgb(Ground));
        draw(MapViewWorld, mode);
        // A margin of 10 pixels around a 74 by 70 legend at (510, 450), enlarged four times to 376
        // by 360.
        const QImage crop = image.copy(500, 440, 94, 90).scaled(94 * 4, 90 * 4);
        const std::string name = mode == MapModeBrand ? "legend_brand" : "legend_economy";
        EXPECT_TRUE(crop.save(QString::fromStdString((testPngFolder() / (name + ".png")).string())));
    }
}
