// The status panel, the people strips with their click zones, the item card,
// the clock and the deadline boxes: texts computed, pixels sampled, zones hit
// at the centre of every box drawn.
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QImage>

#include <gtest/gtest.h>

#include "map/cards.h"
#include "map/status_panel.h"
#include "platform/canvas.h"
#include "platform/display.h"
#include "platform/shared_bitmaps.h"
#include "tests/support/pixel_probe.h"
#include "tests/support/qt_app.h"
#include "tests/support/temp_game_root.h"
#include "tests/support/test_world.h"
#include "world/records.h"
#include "world/world_map.h"
#include "world/world_tables.h"

namespace {

// The tests put records in RO and MoPR, call a drawing routine on a plain image, then sample its
// pixels or ask the click zones it left in IconRows. All of that is global: SetUp builds it anew
// for each test, but cases in a loop see what the case before left unless they set it again. The
// numbers below index RO and must not exceed CatalogueCount, which SetUp writes to RO[0].IDX.
constexpr std::uint16_t Designer = 1;   // brand person
constexpr std::uint16_t Director = 2;   // business person, the player's character
constexpr std::uint16_t Shop = 3;
constexpr std::uint16_t Factory = 4;
constexpr std::uint16_t BigJet = 5;     // 20 seats
constexpr std::uint16_t SmallJet = 6;   // 5 seats
constexpr std::uint16_t LongName = 7;   // a model with a 25-character name
constexpr std::uint16_t CatalogueCount = 10;

// The same colour fills the DOL68.BMP that SetUpTestSuite writes, so a text drawn on the band can
// be compared exactly with one drawn on a plain background of this colour.
constexpr Colour Band = makeColour(0, 128, 0);  // the card's lower band
constexpr Colour DarkGreen = makeColour(0, 111, 0);
constexpr Colour DarkRed = makeColour(217, 0, 0);
constexpr Colour Portrait = makeColour(0, 200, 0);

// Gives the pixel as a Colour, so that it compares directly with the colour constants.
Colour at(const QImage& image, int x, int y) { return fromQRgb(image.pixel(x, y)); }

// Compares the three channels one by one, each within the tolerance. Portrait and Band differ by
// 200 - 128 = 72 in green, more than the default 48, so one is not taken for the other.
bool near(Colour a, Colour b, int tolerance = 48) {
    auto d = [](int x, int y) { return std::abs(x - y); };
    return d(a & 0xff, b & 0xff) <= tolerance && d((a >> 8) & 0xff, (b >> 8) & 0xff) <= tolerance &&
           d((a >> 16) & 0xff, (b >> 16) & 0xff) <= tolerance;
}

// Looks for the whole of b inside a with its corner at (ax, ay). The caller must keep that area
// within a, and an empty b counts as equal. The match is exact, so both images need the same fonts
// and colours.
bool sameRegion(const QImage& a, int ax, int ay, const QImage& b) {
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (a.pixel(ax + x, ay + y) != b.pixel(x, y)) return false;
    return true;
}

// The click test the map and the market screens run over the icon rows, as
// a (row, owned index) pair; (0, 0) for none.
std::pair<int, int> hitIconRows(int X, int Y) {
    // Both results start at 0, so a miss that writes nothing reads as (0, 0).
    std::uint8_t row = 0;
    std::uint16_t owned = 0;
    FF_HitIconRow(X, Y, row, owned);
    return {row, owned};
}

// A text as the card draws it, on a plain background, for comparing pixels.
QImage textImage(int width, int height, Colour back, const CanvasFont& font, int rightEdge, int top,
                 const std::string& text) {
    // The top may be negative: the text then starts above the image and its upper rows are cut
    // off, which allows comparing just a slice of a card.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(toQRgb(back));
    Canvas c(image);
    c.font = font;
    c.brush.style = BrushStyle::Clear;
    // The card aligns these texts on the right, so the left end is found from the measured width.
    c.textOut(rightEdge - c.textWidth(text), top, text);
    return c.image().copy();
}

CanvasFont arial(int points, bool bold, Colour colour) {
    CanvasFont f;
    f.name = "ARIAL";
    f.setSize(points);
    f.bold = bold;
    f.colour = colour;
    return f;
}

// A root with the start-up sheets of the generated root and our own few
// pictures (the screen pictures left out, so that samples see only what the
// routines draw), and a small catalogue.
class PanelTest : public ::testing::Test {
protected:
    // The files are written once for the whole suite, and each test installs the same root again.
    // The application object comes first, because the pictures and fonts of Qt are used from here
    // on.
    static void SetUpTestSuite() {
        testApp();
        root() = std::make_unique<TempGameRoot>("panel");
        root()->copyFromGeneratedRoot("SLI/il");
        root()->copyFromGeneratedRoot("SLI/POM");
        root()->copyFromGeneratedRoot("SLI/button");
        // item() gives every record the folder "tst" and the picture "G050", so this one flat
        // portrait serves the whole catalogue.
        root()->writePicture("SLI/ROB/tst/G050.bin", 50, 50, Portrait);
        root()->writePicture("SLI/ROB/BLANK.bin", 50, 50, makeColour(90, 90, 90));
        root()->writePicture("SLI/SCR/LOV/DOL68.BMP", 66, 25, Band);
    }
    // The pointer is a function's static and would otherwise keep the root until the program ends.
    static void TearDownTestSuite() { root().reset(); }
    static std::unique_ptr<TempGameRoot>& root() {
        static std::unique_ptr<TempGameRoot> r;
        return r;
    }

    void SetUp() override {
        // The root must be in place before loadSharedBitmaps() runs, since the sheets it loads are
        // among the files copied there.
        root()->install();
        forgetReportedRuntimeErrors();
        // Runtime errors reported during a test are swallowed by this sink; TearDown takes it out
        // again.
        setRuntimeErrorSink([](const std::string&) {});
        loadSharedBitmaps();

        // The reset comes before the settings and records below, so that it clears what the last
        // test left and not what this one needs.
        ResetTestWorld();
        DATA_FillTypeCatalog();
        DATA_InitStatusWords();
        GameSettings.fontScale = 1.0;
        GameSettings.releaseBuild = 1;
        // Zones left by an earlier test would still answer clicks, so every row is emptied.
        for (IconRow& r : IconRows) r = IconRow{};
        RO[0].IDX = CatalogueCount;
        CatalogItem& designer = item(Designer, TipBrandPeople, 1, UniqueIndividual, "Lio Marvant");
        designer.strength[4] = 40;
        designer.CENA = 16000;
        CatalogItem& director = item(Director, TipBusinessPeople, 1, UniqueIndividual, "Ema Kestrova");
        // The bar test sets the owned strength to 5 against this 10 and expects half a bar.
        director.strength[2] = 10;
        director.strength[4] = 20;
        director.strength[5] = 30;
        // The shop card shows this 12 as "1,200$", a hundred for each point.
        item(Shop, TipShop, 1, UniqueIndividual, "Butique").strength[5] = 12;
        item(Factory, TipFactory, 1, UniqueIndividual, "Small Factory").strength[5] = 35;
        CatalogItem& big = item(BigJet, TipTransport, PodtipJet, UniqueIndividual, "Skylark");
        big.seats = 20;
        big.strength[3] = 20;
        CatalogItem& small = item(SmallJet, TipTransport, PodtipJet, UniqueIndividual, "Cessna");
        small.seats = 5;
        small.strength[3] = 5;
        // A run of wide letters, far too long for the card, so that a name which is not cut would
        // leave ink outside it.
        item(LongName, TipFashion, 2, UniqueIndividual, "Wwwwwwwwwwwwwwwwwwwwwwwww").strength[2] = 8;
    }
    void TearDown() override {
        setRuntimeErrorSink({});
        root()->uninstall();
    }

    // The id is both the place in RO and the record's IDX. The reference returned is the record
    // itself, so the caller can add strengths to it.
    static CatalogItem& item(std::uint16_t id, int tip, int podtip, std::uint8_t unique, const char* name) {
        CatalogItem& it = RO[id];
        it.IDX = id;
        it.TIP = static_cast<std::uint8_t>(tip);
        it.PODTIP = static_cast<std::uint8_t>(podtip);
        it.folder = "tst";
        it.picture = "G050";
        it.unique = unique;
        it.name = name;
        return it;
    }
    // Type and strengths are copied from RO, so the catalogue record must be filled first. The
    // remaining fields, level and experience among them, keep their values when an index is used
    // again.
    static void own(int index, std::uint16_t id, std::uint8_t country) {
        OwnedObject& o = MoPR[index];
        o.IDX = id;
        o.TIP = RO[id].TIP;
        o.PODTIP = RO[id].PODTIP;
        o.country = country;
        // Strength kinds count from 1; element 0 is not written.
        for (int k = 1; k <= StrengthKinds; ++k) o.strength[k] = static_cast<std::uint16_t>(RO[id].strength[k]);
    }
    // n people in a place, brand and business people by turns, from MoPR[first].
    static void people(int first, int n, std::uint8_t country) {
        // From 10 with n = 3 this gives a Designer, a Director and a Designer. Neighbours differ
        // in type and so in frame colour, which exposes a strip drawn one cell out of step.
        for (int k = 0; k < n; ++k) own(first + k, k % 2 ? Director : Designer, country);
    }
    static QImage screen(Colour colour = clWhite) {
        QImage image(800, 600, QImage::Format_RGB32);
        image.fill(toQRgb(colour));
        return image;
    }
};

// ---------------------------------------------------------------------------
// Time left and deadlines

TEST_F(PanelTest, TimeLeftTextsCountDownToTheDeadlines) {
    // The value selects what is counted: 0 takes the next deadline by the clock, 1 to 3 a deadline
    // by number, and from 4 to 9999 it is a pair of days * 100 + hours, so 305 reads as 3 days 5
    // hours. Without a deadline the clock is shown whatever the value.
    struct Case {
        const char* name;
        std::uint16_t dl1, dl2, dl3, day;
        std::uint8_t hour, minute;
        std::int32_t value;
        const char *dayNumber, *dayWord, *hourNumber, *hourWord;
    };
    // Time left is counted in hours and minutes, then rounded down: deadline 5 on day 3 at 23:00
    // leaves 120 - 95 = 25 hours, shown as 1 day 01 hour, and at 23:30 on day 4 the half hour
    // shows as 00. A pair of 250 would be 2 days 50 hours; 50 is no hour of a day, so the hour
    // texts stay empty.
    const Case cases[] = {
        {"no limit: the clock itself", 0, 0, 0, 12, 7, 0, 0, "12", "day", "7", "hour"},
        {"no limit reads no value", 0, 0, 0, 12, 7, 0, 305, "12", "day", "7", "hour"},
        {"25 hours left", 5, 9, 20, 3, 23, 0, 0, "1", "day", "01", "hour"},
        {"30 minutes left", 5, 9, 20, 4, 23, 30, 0, "-", "days", "00", "hours"},
        {"then to Victory", 5, 9, 20, 6, 2, 0, 0, "2", "days", "22", "hours"},
        {"then to Draw", 5, 9, 20, 12, 0, 0, 0, "8", "days", "00", "hours"},
        {"after the last deadline", 5, 9, 20, 21, 0, 0, 0, "-", "days", "00", "hours"},
        {"deadline 1 asked after it passed", 5, 9, 20, 6, 2, 0, 1, "-", "days", "00", "hours"},
        {"deadline 3 asked", 5, 9, 20, 3, 23, 0, 3, "16", "days", "01", "hour"},
        {"a pair: 3 days 5 hours", 5, 9, 20, 0, 0, 0, 305, "3", "days", "05", "hours"},
        {"a pair of 7 hours", 5, 9, 20, 0, 0, 0, 7, "-", "days", "07", "hours"},
        {"a pair of 12 hours", 5, 9, 20, 0, 0, 0, 12, "-", "days", "12", "hours"},
        {"hours beyond a day leave the hour texts empty", 5, 9, 20, 0, 0, 0, 250, "2", "days", "", ""},
        {"the largest pair", 5, 9, 20, 0, 0, 0, 9999, "99", "days", "", ""},
        {"more than 100 days leave the day texts empty", 200, 300, 400, 0, 0, 0, 0, "", "", "00", "hours"},
        {"exactly 100 days", 100, 300, 400, 0, 0, 0, 0, "100", "days", "00", "hours"},
        {"10000 and more: nothing to count", 5, 9, 20, 0, 0, 0, 10000, "-", "days", "-", "hours"},
        {"far beyond", 5, 9, 20, 0, 0, 0, 2000000000, "-", "days", "-", "hours"},
    };
    // All the deadlines and the clock are set for every case, so the order of the cases does not
    // matter.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState.deadlines[1] = c.dl1;
        GameState.deadlines[2] = c.dl2;
        GameState.deadlines[3] = c.dl3;
        GameState.day = c.day;
        GameState.hour = c.hour;
        GameState.minute = c.minute;
        const TimeLeftTexts t = FF_TimeLeftText(c.value);
        EXPECT_EQ(t.dayNumber.view(), c.dayNumber);
        EXPECT_EQ(t.dayWord.view(), c.dayWord);
        EXPECT_EQ(t.hourNumber.view(), c.hourNumber);
        EXPECT_EQ(t.hourWord.view(), c.hourWord);
    }
}

TEST_F(PanelTest, DeadlineBoxTextCountsHoursOnTheLastDayAndDaysBefore) {
    struct Case {
        std::uint16_t deadline, day;
        std::uint8_t hour;
        const char* text;
    };
    // On the day before the deadline the hours to midnight count: day 7 at 22 for deadline 8 gives
    // 24 - 22 = 2. Earlier than that the hour is ignored, so deadline 14 on day 7 is 7 days even
    // at 23. On the deadline's own day, and after it, there is nothing left to show.
    const Case cases[] = {
        {8, 7, 22, "2 hours"}, {8, 7, 23, "1 hour"}, {8, 7, 0, "24 hours"}, {14, 7, 23, "7 days"},
        {9, 7, 5, "2 days"},   {7, 7, 12, "-"},      {3, 7, 0, "-"},        {0, 7, 0, "-"},
        {307, 7, 0, "300 days"},  // counted in full, never wrapped at a byte
    };
    for (const Case& c : cases) {
        GameState.deadlines[2] = c.deadline;
        GameState.day = c.day;
        GameState.hour = c.hour;
        EXPECT_EQ(FF_DeadlineBoxText(2), c.text) << c.deadline << " on day " << c.day << " at " << int(c.hour);
    }
    // Deadlines are numbered 1 to 3, and a number on either side of that range gives the dash.
    EXPECT_EQ(FF_DeadlineBoxText(0), "-");
    EXPECT_EQ(FF_DeadlineBoxText(4), "-");
}

TEST_F(PanelTest, DeadlineBoxesStandFifteenPixelsApartOrOneHundredFifty) {
    // One colour for each deadline, in order, so the samples also show that the boxes are not
    // swapped.
    const Colour colours[3] = {clYellow, clSilver, makeColour(221, 111, 0)};
    for (std::uint8_t vertical : {1, 0}) {
        QImage image = screen(clWhite);
        Canvas c(image);
        FF_DrawDeadlineBoxes(100, 50, c, vertical);
        for (int i = 0; i < 3; ++i) {
            // In a column the boxes step down by 15, in a row they step right by 150; the other
            // coordinate stays the same.
            const int bx = 100 + (vertical ? 0 : 150 * i);
            const int by = 50 + (vertical ? 15 * i : 0);
            // The text "-" sits in the middle; sample the ends of the box.
            EXPECT_EQ(at(c.image(), bx + 3, by + 8), colours[i]) << "box " << i << " vertical " << int(vertical);
            // The last column and row of the box. One pixel further each way must still be white,
            // so a box is 50 wide and 14 high, and a column leaves one bare row between boxes.
            EXPECT_EQ(at(c.image(), bx + 49, by + 13), colours[i]);
            EXPECT_EQ(at(c.image(), bx + 50, by + 8), clWhite);
            EXPECT_EQ(at(c.image(), bx + 3, by + 14), clWhite);
        }
    }
}

// ---------------------------------------------------------------------------
// Clock

// Rows of the day column of the widget at (x, y) that hold yellow.
std::vector<int> yellowRows(const QImage& image, int x, int y) {
    std::vector<int> rows;
    // The rows are gathered from the top down and each at most once, so front() and back() of the
    // result are the upper and lower ends of the ink.
    for (int r = 0; r < 43; ++r) {
        for (int cx = x + 9; cx < x + 39; ++cx) {
            // The wide tolerance accepts the softened edges of the letters as well as pure yellow.
            if (near(at(image, cx, y + r), clYellow, 60)) {
                rows.push_back(r);
                break;
            }
        }
    }
    return rows;
}

TEST_F(PanelTest, ClockWidgetPutsTheWordsAboveWithoutALimitAndBelowWithOne) {
    GameState.day = 12;
    GameState.hour = 7;
    for (bool limit : {false, true}) {
        SCOPED_TRACE(limit ? "with a limit" : "without");
        // The first deadline alone decides here whether the widget counts down or shows the plain
        // clock.
        GameState.deadlines[1] = limit ? 20 : 0;
        QImage image = screen(clWhite);
        Canvas c(image);
        FF_DrawClockWidget(100, 100, 0, c);
        EXPECT_EQ(at(c.image(), 100 + 9, 100 + 19), clBlack);  // the black box (x+8, y+18)-(x+76, y+36)
        EXPECT_EQ(at(c.image(), 100 + 75, 100 + 35), clBlack);
        // The right edge is exclusive: x + 75 is still black and x + 76 is not.
        EXPECT_EQ(at(c.image(), 100 + 76, 100 + 35), clWhite);
        const std::vector<int> rows = yellowRows(c.image(), 100, 100);
        ASSERT_FALSE(rows.empty());
        if (limit) {
            // Numbers from y + 13, the words from y + 26.
            EXPECT_GE(rows.front(), 13);
            EXPECT_GE(rows.back(), 27);
        } else {
            // The words from y + 4, above the numbers from y + 17.
            EXPECT_LT(rows.front(), 13);
            EXPECT_GE(rows.front(), 4);
        }
    }
}

// Travel arrival and End Day renew only the clock's texts. Whatever the old
// texts were, the widget must then look as if drawn afresh with the new ones:
// nothing of the old digits may stay where the new ones leave the picture
// bare (above the black box, where the tops of the numbers stand).
TEST_F(PanelTest, RenewingTheClockTextsLeavesNothingOfTheOldOnes) {
    // The suite's root leaves the clock pictures out, but this test is about what the texts leave
    // on them, so it installs a root of its own that holds both.
    TempGameRoot clockRoot("clock");
    clockRoot.copyFromGeneratedRoot("SLI/SCR/TRAM.bmp");
    clockRoot.copyFromGeneratedRoot("SLI/SCR/TRAMasap.bmp");
    clockRoot.install();

    struct Time {
        std::uint16_t day;
        std::uint8_t hour, minute;
    };
    struct Case {
        const char* name;
        std::uint16_t limit;  // the first deadline, 0 none
        Time before, after;
    };
    // With the limit on day 20, day 8 at 13:00 leaves 480 - 205 = 275 hours, that is 11 days 11
    // hours. Day 19 at 23:30 leaves half an hour, and day 18 at 22:30 leaves 25 and a half, shown
    // as 1 day 01 hour.
    const Case cases[] = {
        {"with a limit: 11 days 11 hours, then - days 00 hours", 20, {8, 13, 0}, {19, 23, 30}},
        {"with a limit: 11 days 11 hours, then 1 day 01 hour", 20, {8, 13, 0}, {18, 22, 30}},
        {"without: day 11 hour 11, then day 12 hour 0", 0, {11, 11, 0}, {12, 0, 0}},
    };
    const QRect widget(ClockDefaultX, ClockDefaultY, 84, 43);
    // Yellow ink in the rows between the top of the numbers (y + 13) and the
    // black box (y + 18), where the old digits stayed.
    const QRect aboveTheBox(widget.x() + 9, widget.y() + 13, 66, 5);
    // Counts near yellow rather than pure yellow, so that faint remains at the edges of old digits
    // are found too.
    auto inkAboveTheBox = [&](const QImage& image) {
        return probe::ink(image, aboveTheBox, probe::near(toQRgb(clYellow), 90)).count;
    };
    // Sets the clock and draws it over whatever the image holds. With full at 1 the whole widget
    // is drawn, with 0 its texts are renewed. The result is a copy of the canvas, which the caller
    // can draw on again.
    auto drawAt = [](const Time& t, std::uint8_t full, QImage& image) {
        GameState.day = t.day;
        GameState.hour = t.hour;
        GameState.minute = t.minute;
        Canvas c(image);
        FF_DrawClock(0, 1, full, c);
        return c.image().copy();
    };
    int shot = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // All three deadlines are written each time, or the case without a limit would inherit
        // those of the case before.
        GameState.deadlines[1] = k.limit;
        GameState.deadlines[2] = k.limit ? k.limit + 10 : 0;
        GameState.deadlines[3] = k.limit ? k.limit + 20 : 0;

        QImage renewed = screen(clWhite);
        const QImage old = drawAt(k.before, 1, renewed);
        // The new time goes over the old widget, which is the situation under test; the image it
        // is compared with starts from white.
        renewed = drawAt(k.after, 0, renewed);
        QImage freshImage = screen(clWhite);
        const QImage fresh = drawAt(k.after, 1, freshImage);
        // The picture is for the eye alone, four times enlarged: 84 x 43 with a margin of 10 on
        // each side makes 104 x 63.
        const auto png = testPngFolder() / ("clock_renewed_" + std::to_string(++shot) + ".png");
        renewed.copy(widget.adjusted(-10, -10, 10, 10)).scaled(104 * 4, 63 * 4).save(QString::fromStdString(png.string()));

        // If the old numbers left no ink above the box, the comparison below would prove nothing.
        // Without a limit the numbers start at y + 17 and barely reach these rows, so the guard is
        // left out there.
        if (k.limit) {
            ASSERT_GT(inkAboveTheBox(old), 0) << "the old numbers reach above the box";
        }
        EXPECT_EQ(inkAboveTheBox(renewed), inkAboveTheBox(fresh));
        // The yellow count could agree by chance with the ink in other places, so every pixel of
        // the widget is compared as well.
        int differing = 0;
        for (int y = widget.top(); y <= widget.bottom(); ++y)
            for (int x = widget.left(); x <= widget.right(); ++x)
                if (renewed.pixel(x, y) != fresh.pixel(x, y)) ++differing;
        EXPECT_EQ(differing, 0) << "pixels of the widget that differ from a fresh draw";
        // The picture still stands around the box.
        EXPECT_NE(at(renewed, widget.x() + 2, widget.y() + 2), clWhite);
    }
}

TEST_F(PanelTest, DayLineIsWrittenOnTheStatusPanelOnlyWithALimit) {
    // Counts every pixel that is no longer white in the area of the day line, whatever the colour
    // of the text.
    auto darkPixels = [](const QImage& img) {
        int n = 0;
        for (int y = 452; y < 466; ++y)
            for (int x = 730; x < 800; ++x)
                if (at(img, x, y) != clWhite) ++n;
        return n;
    };
    struct Case {
        const char* name;
        std::uint16_t limit;
        int x, y;
        bool line;
    };
    // The third case has a limit but draws the widget at a place of its own, and the status
    // panel's line must then stay away.
    const Case cases[] = {{"status panel with a limit", 20, 0, 1, true},
                          {"status panel without", 0, 0, 1, false},
                          {"the combat screen's widget", 20, 483, 558, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        GameState.deadlines[1] = k.limit;
        QImage image = screen(clWhite);
        Canvas c(image);
        FF_DrawClock(k.x, k.y, 0, c);
        // More than 20 changed pixels count as a written line; the check needs no knowledge of the
        // text.
        EXPECT_EQ(darkPixels(c.image()) > 20, k.line);
        // The widget at its place: (0, 1) stands for (659, 521).
        const int wx = k.x == 0 ? 659 : k.x, wy = k.x == 0 ? 521 : k.y;
        EXPECT_EQ(at(c.image(), wx + 9, wy + 19), clBlack);
    }
}

// ---------------------------------------------------------------------------
// People strip

struct StripCase {
    const char* name;
    std::uint8_t city;
    std::int32_t seats;
    int originX, originY;  // of the boxes on the canvas drawn on
    int boxes, spacing;
};

TEST_F(PanelTest, SeatBoxesNumberAndSpacingFollowTheSeats) {
    GameState.currentCountry = 2;
    // The boxes stop at 19 on a jet: a twentieth would cover x = 540 to 566 and run into the jet
    // at 550. 259 seats leave 3 in the low byte, yet the boxes stand 28 apart and not 31, so the
    // spacing cannot be told from the number of boxes.
    const StripCase cases[] = {
        {"jet of 25 seats: 19 boxes 28 apart", 0, 25, 8, 561, 19, 28},
        {"jet of exactly 6 seats: 31 apart", 0, 6, 8, 561, 6, 31},
        {"jet of 7 seats", 0, 7, 8, 561, 7, 28},
        {"jet of 256 seats counts the low byte", 0, 256 + 3, 8, 561, 3, 28},
        {"a city: always 6, 31 apart", 2, 40, 0, 81, 6, 31},
    };
    for (const StripCase& k : cases) {
        SCOPED_TRACE(k.name);
        // Units of the previous case would be drawn over the empty boxes and hide the grey frames
        // being sampled.
        for (OwnedObject& o : MoPR) o = BlankOwnedObject();
        own(1, BigJet, 0);
        GameState.totalSeats = k.seats;
        QImage image = screen(clWhite);
        Canvas c(image);
        FF_DrawJetStrip(c, k.city, 0);
        // Goes one place past the expected count, to show that no further box follows.
        for (int i = 1; i <= k.boxes + 1; ++i) {
            const int left = k.originX + k.spacing * (i - 1);
            const bool drawn = i <= k.boxes;
            EXPECT_EQ(at(c.image(), left, k.originY + 13) == clGray, drawn) << "box " << i;
            if (drawn) {
                // Left, right, top and bottom are sampled at half length and the middle must stay
                // white, so a box is a bare frame 27 pixels wide and high.
                EXPECT_EQ(at(c.image(), left + 26, k.originY + 13), clGray) << "box " << i;
                EXPECT_EQ(at(c.image(), left + 13, k.originY), clGray) << "box " << i;
                EXPECT_EQ(at(c.image(), left + 13, k.originY + 26), clGray) << "box " << i;
                EXPECT_EQ(at(c.image(), left + 13, k.originY + 13), clWhite) << "box " << i;
            }
        }
    }
}

TEST_F(PanelTest, AClickOnTheCentreOfEverySeatBoxOpensTheUnitDrawnThere) {
    GameState.currentCountry = 2;
    struct Case {
        const char* name;
        std::uint8_t city;
        std::int32_t seats;
        int people;
        // Row 1 of IconRows belongs to the passengers of the jet and row 2 to the staff on the
        // side panel.
        int row;
        int screenX, screenY;  // the boxes' origin on the screen
        int spacing;
    };
    const Case cases[] = {
        {"19 passengers of a 25-seat jet", 0, 25, 19, 1, 8, 561, 28},
        {"6 passengers of a 6-seat jet", 0, 6, 6, 1, 8, 561, 31},
        {"6 staff on the side panel", 2, 0, 6, 2, 612, 82, 31},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        for (OwnedObject& o : MoPR) o = BlankOwnedObject();
        for (IconRow& r : IconRows) r = IconRow{};
        own(1, BigJet, 0);
        people(10, k.people, k.city);
        GameState.totalSeats = k.seats;
        // The jet strip on the screen; the staff strip on the side panel's
        // bitmap, which the panel copies to (612, 1).
        QImage image = k.city == 0 ? screen() : QImage(187, 400, QImage::Format_RGB32);
        // A new QImage holds arbitrary pixels, so the panel bitmap is filled before anything is
        // drawn on it.
        if (k.city != 0) image.fill(toQRgb(clSilver));
        Canvas c(image);
        FF_DrawJetStrip(c, k.city, 0);
        // Zones are in screen coordinates while the panel is drawn on its own bitmap. Its boxes
        // start at (0, 81) there, which becomes (612, 82) on the screen.
        const int drawX = k.city == 0 ? 0 : 612, drawY = k.city == 0 ? 0 : 1;

        // Stops the test if the count is wrong, since the loop below would otherwise fail for one
        // cell after another.
        ASSERT_EQ(IconRows[k.row].count, k.people);
        for (int cell = 1; cell <= k.people; ++cell) {
            const int left = k.screenX + k.spacing * (cell - 1);
            // The centre of a 27-pixel box is 13 from its left and top edges. The people stand in
            // MoPR from index 10, so cell 1 must give unit 10, cell 2 unit 11 and so on.
            const std::pair<int, int> hit = hitIconRows(left + 13, k.screenY + 13);
            const int unit = 10 + cell - 1;
            EXPECT_EQ(hit, std::make_pair(k.row, unit)) << "cell " << cell;
            // The right edge of the picture still opens it.
            EXPECT_EQ(hitIconRows(left + 26, k.screenY + 13).second, unit) << "cell " << cell;
            EXPECT_EQ(hitIconRows(left + 13, k.screenY + 26).second, unit) << "cell " << cell;
            // The picture there is that unit's: its frame in its type's colour.
            EXPECT_EQ(at(c.image(), left - drawX, k.screenY - drawY + 5),
                      GameSettings.typeColours[MoPR[unit].TIP].fill)
                << "cell " << cell;
        }
        EXPECT_EQ(hitIconRows(k.screenX + 13, k.screenY + 27).first, 0);  // below the pictures
        EXPECT_EQ(hitIconRows(k.screenX + 13, k.screenY - 1).first, 0);
    }
}

TEST_F(PanelTest, OnlyTheStripsOnTheScreenWriteClickZones) {
    GameState.currentCountry = 2;
    people(10, 3, 2);
    people(20, 3, 9);
    // A row shaped like the side panel's own, but with one unit numbered 77, which nobody here
    // has. If a strip wrote its zones, the count or the unit would change.
    IconRow sentinel;
    sentinel.x = 612;
    sentinel.y = 82;
    sentinel.cellWidth = 31;
    sentinel.cellHeight = 26;
    sentinel.horizontal = 1;
    sentinel.count = 1;
    sentinel.owned[1] = 77;
    struct Case {
        const char* name;
        std::uint8_t city, layout;
    };
    const Case cases[] = {{"the travel dialog's strip of the current city", 2, 1},
                          {"the travel dialog's strip of another city", 9, 1},
                          {"another city's strip", 9, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Both rows are set again for each case, so a write in one case cannot be taken for one in
        // the next.
        IconRows[2] = sentinel;
        IconRows[1] = IconRow{};
        QImage image(300, 120, QImage::Format_RGB32);
        image.fill(toQRgb(clWhite));
        Canvas c(image);
        FF_DrawJetStrip(c, k.city, k.layout);
        EXPECT_EQ(IconRows[2].count, 1);
        EXPECT_EQ(IconRows[2].owned[1], 77);
        EXPECT_EQ(IconRows[2].y, 82);
        EXPECT_EQ(IconRows[1].count, 0);
    }
}

TEST_F(PanelTest, JetsDrawnOverThePassengerCellsTakeTheClicks) {
    // Two jets, an object and 19 people share country 0, so the strip has to tell them apart by
    // type.
    own(1, BigJet, 0);
    own(2, SmallJet, 0);
    own(3, Shop, 0);  // an object never rides along
    people(10, 19, 0);
    GameState.totalSeats = 25;
    QImage image = screen();
    Canvas c(image);
    FF_DrawJetStrip(c, 0, 0);

    // The second jet stands at 550 - 28 = 522, over the nineteenth cell: the
    // strip shows 18 passengers.
    EXPECT_EQ(IconRows[1].count, 18);
    // The people keep their order from the first cell; the one without a cell is the last,
    // MoPR[28].
    for (int cell = 1; cell <= 18; ++cell) EXPECT_EQ(IconRows[1].owned[cell], 10 + cell - 1);
    EXPECT_EQ(FF_HitJetIcon(550 + 13, 561 + 13), 1);
    EXPECT_EQ(FF_HitJetIcon(522 + 13, 561 + 13), 2);
    // x = 520 lies just left of the second jet, so no jet answers there.
    EXPECT_EQ(FF_HitJetIcon(522 - 2, 561 + 13), 0);
    // The range runs from the second jet's left edge to the first jet's right edge at 576,
    // including the gap between them. The nineteenth cell would have covered 512 to 538, so a zone
    // left under the jets would show here.
    for (int x = 522; x < 577; ++x) EXPECT_EQ(hitIconRows(x, 561 + 13).first, 0) << x;
    EXPECT_EQ(at(c.image(), 522, 565), GameSettings.typeColours[TipTransport].fill);
    // No box lies under the jets either.
    EXPECT_NE(at(c.image(), 8 + 28 * 18, 561 + 13), clGray);

    // One jet: 19 passengers again.
    MoPR[2] = BlankOwnedObject();
    QImage again = screen();
    Canvas d(again);
    // IconRows is not cleared in between: the redraw itself must raise the count from 18 to 19 and
    // withdraw the zone of the jet that has gone.
    FF_DrawJetStrip(d, 0, 0);
    EXPECT_EQ(IconRows[1].count, 19);
    EXPECT_EQ(FF_HitJetIcon(522 + 13, 561 + 13), 0);
}

// ---------------------------------------------------------------------------
// Item card

TEST_F(PanelTest, ShopCardShowsItsStrengthAsMoneyPerDay) {
    QImage image = screen(clSilver);
    Canvas c(image);
    FF_DrawItemCard(100, 100, Shop, 0, OwnStrength, 0, c, 0, 0, 0);
    // Rows y + 49 .. y + 62 hold only the money, right-aligned at x + 63.
    const QImage want = textImage(66, 14, Band, arial(11, true, clBlack), 63, 46 - 49, "1,200$");
    EXPECT_TRUE(sameRegion(c.image(), 100, 149, want));
    // The same amount without its comma must not match, which shows that the comparison really
    // sees the text.
    const QImage wrong = textImage(66, 14, Band, arial(11, true, clBlack), 63, 46 - 49, "1200$");
    EXPECT_FALSE(sameRegion(c.image(), 100, 149, wrong));
}

TEST_F(PanelTest, ItemCardShowsTheStrengthOfItsSubject) {
    own(5, Designer, 0);
    // The owned strength is set apart from the catalogue's 40, and the experience from both, so
    // the number on the card tells where it was read.
    MoPR[5].strength[4] = 10;
    MoPR[5].experience = 33;
    struct Case {
        const char* name;
        std::uint16_t item, owned;
        CardStrength strength;
        const char* shown;
    };
    // A field strength of 0 must appear as 0: it is a value in its own right and must not be taken
    // for OwnStrength, which falls back to the unit or the catalogue.
    const Case cases[] = {
        {"catalogue item", Designer, 0, OwnStrength, "40"},
        {"owned unit", 0, 5, OwnStrength, "10"},
        {"the owned unit of the item given", Designer, 5, OwnStrength, "10"},
        {"a field unit at 0", Designer, 0, CardStrength::of(0), "0"},
        {"a field unit at 7", 0, 5, CardStrength::of(7), "7"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        QImage image = screen(clSilver);
        Canvas c(image);
        FF_DrawItemCard(100, 100, k.item, k.owned, k.strength, 0, c, 0, 0, 0);
        // The number ends at x + 65 and the slice starts at x + 44, which leaves 21 as the right
        // edge inside it.
        const QImage want = textImage(22, 9, Band, arial(7, false, clYellow), 65 - 44, 0, k.shown);
        EXPECT_TRUE(sameRegion(c.image(), 144, 140, want));
    }
}

TEST_F(PanelTest, EnemyCardIsRedAndItsPriceBoxStaysDarkGreen) {
    struct Case {
        std::uint8_t enemy;
        Colour body, band;
    };
    // Body and band change with the enemy flag, while the samples further down expect the same
    // dark green in both cases.
    const Case cases[] = {{0, DarkGreen, Band}, {1, DarkRed, clRed}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.enemy ? "enemy" : "player");
        QImage image = screen(clWhite);
        Canvas c(image);
        FF_DrawItemCard(100, 100, Designer, 0, OwnStrength, 0, c, 1, 0, k.enemy);
        const QImage& img = c.image();
        EXPECT_EQ(at(img, 165, 134), k.body);
        EXPECT_EQ(at(img, 130, 162), k.band);
        EXPECT_EQ(at(img, 167, 130), clBlack);  // the shadow
        EXPECT_EQ(at(img, 140, 180), DarkGreen);
        EXPECT_EQ(at(img, 101, 198), DarkGreen);
        EXPECT_EQ(at(img, 167, 195), clBlack);
    }
}

TEST_F(PanelTest, CardTextsStayOnTheCard) {
    QImage image = screen(clWhite);
    Canvas c(image);
    FF_DrawItemCard(100, 100, LongName, 0, OwnStrength, 0, c, 1, 0, 0);
    // The shadow ends at x + 67, so from 168 on nothing may be drawn. ASSERT stops at the first
    // stray pixel instead of reporting thousands.
    for (int y = 95; y < 205; ++y)
        for (int x = 168; x < 260; ++x) ASSERT_EQ(at(c.image(), x, y), clWhite) << x << "," << y;
    for (int y = 95; y < 100; ++y)
        for (int x = 95; x < 260; ++x) ASSERT_EQ(at(c.image(), x, y), clWhite) << x << "," << y;
}

// ---------------------------------------------------------------------------
// Status panel

TEST_F(PanelTest, StatusPanelRankPictureStopsAtTheLastBadge) {
    // The status panel takes the player's character from MoPR[0], so each panel test fills that
    // place first.
    own(0, Director, 0);
    struct Case {
        std::uint8_t level;
        int index;
    };
    // The badges are numbered 0 to 18. Level 19 is the first past the end and 255 the largest a
    // byte holds; both must show the last badge.
    const Case cases[] = {{0, 0}, {3, 3}, {18, 18}, {19, 18}, {255, 18}};
    for (const Case& k : cases) {
        MoPR[0].level = k.level;
        QImage image = screen();
        Canvas c(image);
        FF_DrawStatusPanel(c);
        EXPECT_TRUE(sameRegion(c.image(), 728, 469, rankImages.frame(k.index))) << "level " << int(k.level);
    }
}

TEST_F(PanelTest, StatusPanelTextsStayInTheirBoxes) {
    own(0, Director, 0);
    GameState.ceoName = "WWWWWWWWWWWWWWWWWW";
    GameState.companyName = "MMMMMMMMMMMMMMMMMM";
    // Ten digits, close to the largest value a 32-bit integer holds, so the cash text is about as
    // long as it can get.
    GameState.cash = 2000000000;
    QImage image = screen();
    Canvas c(image);
    FF_DrawStatusPanel(c);
    const QImage& img = c.image();
    // These three columns are the grey strip just left of the portrait, where a name or sum that
    // is not cut would run first.
    for (int y = 470; y < 519; ++y)
        for (int x = 743; x < 746; ++x) ASSERT_EQ(at(img, x, y), clGray) << x << "," << y;
    // The portrait box keeps the portrait.
    EXPECT_TRUE(near(at(img, 750, 475), Portrait));
    EXPECT_TRUE(near(at(img, 760, 494), Portrait));
}

TEST_F(PanelTest, StatusPanelWarnsOnlyWhenProductionIsBelowSales) {
    own(0, Director, 0);
    struct Case {
        int production, sales;
        bool warning;
    };
    // Equal production and sales are enough: the warning needs production strictly below sales.
    const Case cases[] = {{5, 10, true}, {10, 10, false}, {12, 10, false}};
    for (const Case& k : cases) {
        // The same two places are filled again in each round, so there is one factory and one shop
        // throughout and their strengths are the totals compared.
        own(30, Factory, 1);
        MoPR[30].strength[5] = static_cast<std::uint16_t>(k.production);
        own(31, Shop, 1);
        MoPR[31].strength[5] = static_cast<std::uint16_t>(k.sales);
        QImage image = screen();
        Canvas c(image);
        FF_DrawStatusPanel(c);
        int yellow = 0;
        for (int y = 589; y < 598; ++y)
            for (int x = 616; x < 800; ++x) yellow += at(c.image(), x, y) == clYellow;
        // The area holds 9 * 184 = 1656 pixels. The threshold of 300 separates a warning drawn
        // there from a few yellow pixels of other origin.
        EXPECT_EQ(yellow > 300, k.warning) << k.production << " < " << k.sales << ": " << yellow;
    }
}

TEST_F(PanelTest, StatusPanelBarsMeasureTheCharacterAgainstItsCatalogueStrength) {
    own(0, Director, 0);
    const Colour fashion = GameSettings.typeColours[TipFashion].fill;
    // Kind 2 (fashion) is the first row: the bar at (746, 529), 50 wide.
    QImage image = screen();
    Canvas c(image);
    MoPR[0].strength[2] = 5;  // of 10
    FF_DrawStatusPanel(c);
    // 5 of 10 fills 25 of the 50 pixels, offsets 0 to 24. The samples leave out offset 25, the
    // edge itself.
    EXPECT_EQ(at(c.image(), 746 + 24, 530), fashion);
    EXPECT_EQ(at(c.image(), 746 + 26, 530), clSilver);

    // A character not yet placed (no strengths) shows its catalogue values.
    for (std::uint16_t& s : MoPR[0].strength) s = 0;
    QImage full = screen();
    Canvas d(full);
    FF_DrawStatusPanel(d);
    // All strengths at 0 fall back to the catalogue's 10 of 10, so the bar reaches its last pixel
    // at offset 49.
    EXPECT_EQ(at(d.image(), 746 + 49, 530), fashion);
}

// ---------------------------------------------------------------------------
// Triangle

TEST_F(PanelTest, ArrowTrianglePointsLeftOrRight) {
    // 1 points left and 2 points right; 3 is neither, and none of the three sampled points may
    // then be coloured.
    for (std::uint8_t direction : {1, 2, 3}) {
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(toQRgb(clWhite));
        Canvas c(image);
        FF_DrawArrowTriangle(30, 5, 10, direction, c, clNavy);
        const QImage& img = c.image();
        // The samples lie on one row, 6 pixels to either side of x = 30 and on it. The middle
        // point is coloured for both directions, so the outer two tell them apart.
        EXPECT_EQ(at(img, 24, 15) == clNavy, direction == 1) << int(direction);
        EXPECT_EQ(at(img, 36, 15) == clNavy, direction == 2) << int(direction);
        EXPECT_EQ(at(img, 30, 15) == clNavy, direction != 3) << int(direction);
    }
}

}  // namespace
