/*
 * Paints the player's status panel with its clock, the deadline boxes, the strip of people and
 * jets, the item card and a small triangle, reading the shared game records afresh on each call.
 * FF_DrawStatusPanel calls the strength panel and the clock itself; the other drawers stand alone.
 * Texts for the remaining time are built apart from the drawing, so they can be used without a
 * canvas. Drawing the people strip also records where each icon landed, in IconRows and in a list
 * of jet rectangles, and clicks are resolved against those, so a strip must be drawn before it can
 * be hit. Most helpers leave the canvas font, brush or pen changed, so set them before each text
 * or shape.
 */
#include "map/status_panel.h"

#include "map/cards.h"

#include <algorithm>
#include <string>
#include <vector>

#include <QRect>

#include "platform/shared_bitmaps.h"
#include "world/brand.h"
#include "world/ff_core.h"
#include "world/messages.h"
#include "world/owned.h"
#include "world/records.h"

namespace {

// ---------------------------------------------------------------------------
// Layout

constexpr const char* PanelFramePicture = "\\SLI\\SCR\\LABEL\\RAMme.BMP";
constexpr const char* ClockPicture = "\\SLI\\SCR\\TRAM.bmp";
constexpr const char* ClockPictureNoLimit = "\\SLI\\SCR\\TRAMasap.bmp";
constexpr const char* JetStripPicture = "\\SLI\\SCR\\LABEL\\labESC.BMP";
constexpr const char* ShopProfitPicture = "\\SLI\\SCR\\LOV\\DOL68.BMP";

// Status panel.
constexpr int PanelFrameX = 600, PanelFrameY = 448;
const QRect PanelBackground = rectFromEdges(613, 468, 813, 648);
const QRect PortraitBox = rectFromEdges(746, 469, 796, 519);
// A portrait wider than this is loaded again at half size to suit the 50-pixel box. One 100 wide
// comes down to 50; one exactly 55 wide stays whole and loses its edges to the clip.
constexpr int PortraitHalfAbove = 55;
constexpr int CeoNameX = 615, CeoNameY = 470;
constexpr int CompanyNameX = 615, CompanyNameY = 485;
const QRect NamesClip = rectFromEdges(613, 468, 728, 502);  // left of the rank badge
const QRect CashBox = rectFromEdges(615, 503, 742, 519);
constexpr int CashLabelX = 615, CashLabelY = 502;
constexpr int CashX = 641, CashY = 503;
constexpr int RankX = 728, RankY = 469;
constexpr int StrengthsX = 614, StrengthsY = 523;
const QRect EconomyStrip = rectFromEdges(614, 564, 814, 598);
constexpr int EconomyLabelY = 566, EconomyValueY = 577;
constexpr int ProductionX = 616, SalesX = 688, ProfitX = 752;
// Each figure stays in its own column of the strip.
const QRect ProductionColumn = rectFromEdges(614, 564, 686, 598);
const QRect SalesColumn = rectFromEdges(686, 564, 750, 598);
const QRect ProfitColumn = rectFromEdges(750, 564, 814, 598);
constexpr int WarningX = 616, WarningY = 586;
constexpr const char* ProductionWarningText = " Production lower than sales: build Factory ";

// Clock.
constexpr int DayLineX = 730, DayLineY = 452;
constexpr int ClockWidth = 84, ClockHeight = 43;
constexpr int DayColumnX = 9, HourColumnX = 44, ClockColumnWidth = 30;

// Deadline boxes.
constexpr int DeadlineBoxWidth = 50;
// Each box is 12 rows high, so a step of 15 leaves three clear rows between stacked boxes.
constexpr int DeadlineVerticalStep = 15;
constexpr int DeadlineHorizontalStep = 150;
// Entry i belongs to GameState.deadlines[i + 1], and so does DeadlineNames[i]; the two arrays must
// keep the same order.
const Colour DeadlineColours[3] = {clYellow, clSilver, makeColour(221, 111, 0)};
const char* const DeadlineNames[3] = {sMajorVictory, sVictory, sDraw};

// Item card.
constexpr Colour DarkGreen = makeColour(0, 111, 0);
constexpr Colour DarkRed = makeColour(217, 0, 0);
constexpr Colour Green = makeColour(0, 128, 0);
constexpr int CardBodyHeight = 62;
// The lighter band ends at 63, one row below the 62-row body, and the card's text clip uses the
// same lower edge. Changing one means checking the other.
constexpr int CardBandTop = 35, CardBandBottom = 63;
constexpr int PriceTop = 77, PriceBottom = 99;

// People strip.
constexpr int SeatCellHeight = 26;  // the zone's rows y..y+26 are the box's 27

// Pen and brush are left in the given colour. A caller that promises its canvas back unchanged has
// to save both first.
void fillAndOutline(Canvas& c, const QRect& r, Colour colour) {
    c.brush.style = BrushStyle::Solid;
    c.brush.colour = colour;
    c.pen.style = PenStyle::Solid;
    c.pen.width = 1;
    c.pen.colour = colour;
    c.rectangle(r);
}

void fill(Canvas& c, int left, int top, int right, int bottom, Colour colour) {
    c.brush.style = BrushStyle::Solid;
    c.brush.colour = colour;
    c.fillRect(left, top, right, bottom);
}

// Text on a clear background, cut to clip.
void clipped(Canvas& c, const QRect& clip, int x, int y, const std::string& text) {
    c.brush.style = BrushStyle::Clear;
    c.textRect(clip, x, y, text);
}

// The width is measured in the font now on the canvas, so set the font before calling or the right
// edge will be off.
void clippedRight(Canvas& c, const QRect& clip, int right, int y, const std::string& text) {
    clipped(c, clip, right - c.textWidth(text), y, text);
}

// A type outside 1..TypeCount gives an empty text instead of reading beyond the catalogue, so
// callers may pass a record's type unchecked.
std::string typeName(int type) {
    return type >= 1 && type <= TypeCount ? TypeCatalog[type].name.str() : std::string();
}

std::string subtypeName(int type, int subtype) {
    if (type < 1 || type > TypeCount || subtype < 1 || subtype > SubtypeCount) return {};
    return TypeCatalog[type].sub[subtype].name.str();
}

PictureDraw keyedBottomLeft() {
    PictureDraw how;
    how.keying = Keying::BottomLeft;
    return how;
}

PictureDraw keyedWhite() {
    PictureDraw how;
    how.keying = Keying::KeyColour;
    how.key = clWhite;
    return how;
}

// The index test comes first because it guards the lookup in RO. The colour test lets
// FF_DrawStrengthPanel dereference TypeColoursOf without checking again.
bool drawableItem(std::uint16_t item) { return IsCatalogIndex(item) && TypeColoursOf(RO[item].TIP) != nullptr; }

// The pair (0, 1) is a marker for the clock's usual place, not a position. FF_DrawClock tests for
// the same pair, so the two must agree.
QPoint clockPlace(int x, int y) {
    if (x == 0 && y == 1) return {ClockDefaultX, ClockDefaultY};
    return {x, y};
}

// Where the last jet strip drew each jet.
struct JetCell {
    QRect rect;
    std::uint16_t owned;
};
// One list for the whole program, refilled each time the jet's strip is drawn and read by
// FF_HitJetIcon. Each entry keeps the index into MoPR, not a pointer.
std::vector<JetCell>& jetCells() {
    static std::vector<JetCell> cells;
    return cells;
}

}  // namespace

// ---------------------------------------------------------------------------
// Status panel

void FF_DrawProductionWarning(Canvas& canvas, int x, int y) {
    // Font, brush and pen colour are put back at the end so the warning can be laid over a
    // half-finished drawing. The solid yellow brush is what paints the background behind the text.
    const CanvasFont savedFont = canvas.font;
    const CanvasBrush savedBrush = canvas.brush;
    const Colour savedPen = canvas.pen.colour;
    SetGameFont(canvas, "SMAllfonts", 7, false, clBlack);
    canvas.brush.style = BrushStyle::Solid;
    canvas.brush.colour = clYellow;
    canvas.textOut(x, y + 3, ProductionWarningText);
    canvas.font = savedFont;
    canvas.brush = savedBrush;
    canvas.pen.colour = savedPen;
}

// Shows three strengths against their catalogue values. A non-zero big gives a framed box of 100
// by 66 with the item's name; zero gives bare bars placed to the right of x. An item that cannot
// be drawn leaves the canvas untouched.
void FF_DrawStrengthPanel(int x, int y, std::uint16_t item, Canvas& canvas, std::uint8_t big) {
    if (!drawableItem(item)) return;
    const CatalogItem& it = RO[item];
    // These numbers index the strength arrays, the type colours and the type names alike, and
    // their order is the order of the rows from top to bottom.
    static constexpr int Kinds[3] = {2, 5, 4};
    int catalogue[3], current[3];
    const OwnedObject& me = MoPR[0];
    // The current figures come from MoPR[0], whatever item is passed. While its strengths 1 to 4
    // are all zero, the catalogue values stand in for them and the bars show full.
    const bool placed = me.strength[1] + me.strength[2] + me.strength[3] + me.strength[4] != 0;
    for (int i = 0; i < 3; ++i) {
        // Only the low byte is kept, here and for the current value, so both sides of the bar lie
        // in 0..255.
        catalogue[i] = static_cast<std::uint8_t>(it.strength[Kinds[i]] & 0xff);
        current[i] = placed ? static_cast<std::uint8_t>(me.strength[Kinds[i]] & 0xff) : catalogue[i];
    }
    // A row without a catalogue value has nothing to measure against.
    auto bar = [&](int i, int bx, int by, int width) {
        if (catalogue[i] == 0) return;
        FF_ISPIS_LABEL(bx, by, item, 0, width, 3, current[i], catalogue[i], GameSettings.typeColours[Kinds[i]].fill,
                       canvas);
    };

    if (big != 0) {
        const QRect panel = rectFromEdges(x, y, x + 100, y + 66);
        fillAndOutline(canvas, panel, Green);
        const TypeColour& own = *TypeColoursOf(it.TIP);
        fill(canvas, x + 1, y + 1, x + 99, y + 12, own.fill);
        SetGameFont(canvas, it.TIP == TipFashion && it.PODTIP == 1 ? "TIMES NEW ROMAN" : "ARIAL", 8, false, own.text);
        clipped(canvas, rectFromEdges(x + 1, y - 1, x + 99, y + 12), x + 2, y - 1,
                typeName(it.TIP) + "-" + subtypeName(it.TIP, it.PODTIP));
        SetGameFont(canvas, "ARIAL", 8, true, clYellow);
        clipped(canvas, rectFromEdges(x + 1, y + 11, x + 99, y + 27), x + 2, y + 11, it.name.str());
        // Rows start at y + 27, y + 41 and y + 55: a pitch of 14 for strips 12 high, leaving two
        // rows between them.
        for (int i = 0; i < 3; ++i) {
            const int t = y + 27 + 14 * i;
            const TypeColour& row = GameSettings.typeColours[Kinds[i]];
            fill(canvas, x + 1, t, x + 47, t + 12, row.fill);
            fill(canvas, x + 84, t, x + 99, t + 12, row.fill);
            canvas.pen.style = PenStyle::Solid;
            canvas.pen.width = 1;
            canvas.pen.colour = row.fill;
            canvas.moveTo(x + 1, t + 11);
            canvas.lineTo(x + 96, t + 11);
            SetGameFont(canvas, "ARIAL", 8, false, row.text);
            clipped(canvas, rectFromEdges(x + 1, t, x + 47, t + 12), x + 2, t, typeName(Kinds[i]).substr(0, 10));
            SetGameFont(canvas, "ARIAL", 9, true, row.text);
            // A single digit is moved 4 pixels right so that it sits in the middle of the space
            // two digits would take.
            const int d = current[i] < 10 ? 4 : 0;
            clipped(canvas, rectFromEdges(x + 84, t - 2, x + 100, t + 12), x + 84 + d, t - 2,
                    std::to_string(current[i]));
            bar(i, x + 49, t + 4, 34);
        }
        return;
    }

    // The compact form lines up with the portrait: called with x = 614, the bars start at 614 +
    // 132 = 746, the left edge of PortraitBox, and are as wide as the box, 50.
    for (int i = 0; i < 3; ++i) {
        const int t = y + 14 * i;
        bar(i, x + 132, t + 6, 50);
        SetGameFont(canvas, "SMALL FONTS", 7, false, clBlack);
        canvas.brush.style = BrushStyle::Clear;
        canvas.textOut(x + 132, t - 4, typeName(Kinds[i]).substr(0, 10));
        const std::string value = std::to_string(current[i]);
        canvas.textOut(x + 181 - canvas.textWidth(value), t - 4, value);
    }
}

void FF_DrawStatusPanel(Canvas& canvas) {
    // The frame goes down first and the grey background over it; everything later is painted on
    // top of that grey, so these calls must stay ahead of the rest.
    canvas.drawPicture(PanelFrameX, PanelFrameY, PanelFramePicture, keyedBottomLeft());
    fillAndOutline(canvas, PanelBackground, clGray);
    fillAndOutline(canvas, PortraitBox, clBlack);

    // The portrait of the player's character.
    const std::uint16_t me = MoPR[0].IDX;
    if (drawableItem(me)) {
        const std::string path = ItemPicturePath(me);
        // The full picture is loaded first only to learn its width. If either load fails, the
        // image is null and the black box stays empty.
        QImage portrait = loadPicture(path);
        if (!portrait.isNull() && portrait.width() > PortraitHalfAbove)
            portrait = loadPicture(path, pictures::JpegScale::Half);
        if (!portrait.isNull()) {
            canvas.setClip(PortraitBox);
            // Halving the difference centres the picture either way: 40 wide starts 5 pixels in,
            // 54 wide starts 2 pixels outside and is cut by the clip. The clip must be cleared
            // afterwards or the rest of the panel would vanish.
            canvas.draw(PortraitBox.left() + (50 - portrait.width()) / 2,
                        PortraitBox.top() + (50 - portrait.height()) / 2, portrait);
            canvas.clearClip();
        }
    }

    // Names, navy under yellow.
    SetGameFont(canvas, "ARIAL", 9, true, clNavy);
    const std::string ceo = GameState.ceoName.str();
    const std::string company = GameState.companyName.str();
    clipped(canvas, NamesClip, CeoNameX + 1, CeoNameY + 1, ceo);
    clipped(canvas, NamesClip, CompanyNameX + 1, CompanyNameY + 1, company);
    canvas.font.colour = clYellow;
    clipped(canvas, NamesClip, CeoNameX, CeoNameY, ceo);
    clipped(canvas, NamesClip, CompanyNameX, CompanyNameY, company);

    // Cash.
    fillAndOutline(canvas, CashBox, clYellow);
    SetGameFont(canvas, "ARIAL", 7, true, clRed);
    // The label's clip ends at CashX, where the amount begins, so the label can never run into the
    // figure.
    clipped(canvas, rectFromEdges(CashLabelX, CashLabelY, CashX, CashBox.bottom() + 1), CashLabelX, CashLabelY,
            "Cash");
    SetGameFont(canvas, "ARIAL", 12, true, clRed);
    clipped(canvas, rectFromEdges(CashX, CashBox.top(), CashBox.right() + 1, CashBox.bottom() + 1), CashX, CashY,
            FF_MoneyText(GameState.cash).str());

    // Rank: a saved game may hold any level; the badges end at 18.
    canvas.draw(RankX, RankY, rankImages, RankImageIndex(0, MoPR[0].level));

    FF_DrawStrengthPanel(StrengthsX, StrengthsY, me, canvas, 0);
    // Position (0, 1) asks for the clock's usual place, and the 1 after it for the whole widget
    // including its picture.
    FF_DrawClock(0, 1, 1, canvas);

    // Production, sales and profit.
    fillAndOutline(canvas, EconomyStrip, clSilver);
    std::int32_t production = 0, sales = 0, coverage = 0, profit = 0;
    FF_EconomyTotals(production, sales, coverage, profit);
    SetGameFont(canvas, "ARIAL", 8, true, GameSettings.typeColours[TipFactory].fill);
    clipped(canvas, ProductionColumn, ProductionX, EconomyLabelY, "Production:");
    clipped(canvas, ProductionColumn, ProductionX, EconomyValueY, std::to_string(production) + " units");
    canvas.font.colour = GameSettings.typeColours[TipShop].fill;
    clipped(canvas, SalesColumn, SalesX, EconomyLabelY, "Sales:");
    clipped(canvas, SalesColumn, SalesX, EconomyValueY, std::to_string(sales) + " units");
    clipped(canvas, ProfitColumn, ProfitX, EconomyLabelY, "Profit:");
    clipped(canvas, ProfitColumn, ProfitX, EconomyValueY, FF_MoneyText(profit).str());
    canvas.brush.style = BrushStyle::Solid;
    canvas.brush.colour = clSilver;

    // Equal production and sales give no warning. It is drawn last because its text, at 586 + 3 =
    // 589, lies inside the economy strip, which ends at 598, and would be painted over by it.
    if (production < sales) FF_DrawProductionWarning(canvas, WarningX, WarningY);
}

// ---------------------------------------------------------------------------
// Clock

void FF_DrawClock(int x, int y, std::uint8_t full, Canvas& canvas) {
    const CanvasBrush savedBrush = canvas.brush;
    const CopyMode savedCopy = canvas.copyMode;
    SetGameFont(canvas, "small fonts", 7, false, clBlack);
    canvas.brush.style = BrushStyle::Clear;
    canvas.brush.colour = clSilver;
    canvas.pen.colour = clSilver;
    // The line is written only beside the clock in its usual place, and only with a time limit.
    // Without a limit the widget itself shows the current day and hour.
    if (GameState.deadlines[1] != 0 && x == 0 && y == 1) {
        canvas.textOut(DayLineX, DayLineY,
                       " Day: " + std::to_string(GameState.day) + "  Hour: " + std::to_string(GameState.hour) + " ");
    }
    canvas.brush = savedBrush;
    canvas.copyMode = savedCopy;
    FF_DrawClockWidget(x, y, full, canvas);
}

// A non-zero full draws the picture and the texts; zero renews the texts alone over a picture that
// is already there. Brush and copy mode are restored, the font and the pen are not.
void FF_DrawClockWidget(int x, int y, std::uint8_t full, Canvas& canvas) {
    const QPoint at = clockPlace(x, y);
    x = at.x();
    y = at.y();
    const bool limit = GameState.deadlines[1] != 0;
    const char* picture = limit ? ClockPicture : ClockPictureNoLimit;
    // The two pictures need different layouts: with a limit the numbers stand above the words, at
    // 13 and 26 rows down; without one the words come first, at 4, and the numbers follow at 17.
    const int numberY = limit ? y + 13 : y + 17;
    const int wordY = limit ? y + 26 : y + 4;
    if (full != 0) canvas.drawPicture(x, y, picture);

    const CanvasBrush savedBrush = canvas.brush;
    const CopyMode savedCopy = canvas.copyMode;
    canvas.copyMode = CopyMode::SrcCopy;
    if (full == 0) {
        // The texts reach outside the black box: the numbers' ink starts two
        // rows above it with a limit, the words stand above it without one.
        // Put the widget's picture back from the top of the texts down, or
        // the tops of the old digits stay (a "1" reads like an "I") and the
        // words thicken with every renewal.
        const QImage back = loadPicture(picture);
        const int top = std::min(numberY, wordY) - y;
        // The band starts 13 rows down with a limit and 4 without. Cutting it to the picture's own
        // size leaves it empty when the picture could not be loaded, and the copy is then skipped.
        const QRect band = QRect(0, top, ClockWidth, ClockHeight - top).intersected(back.rect());
        if (!band.isEmpty()) canvas.copyRect(band.translated(x, y), back, band);
    }
    fillAndOutline(canvas, rectFromEdges(x + 8, y + 18, x + 76, y + 36), clBlack);

    const TimeLeftTexts t = FF_TimeLeftText(0);
    const QRect widget(x, y, ClockWidth, ClockHeight);
    // Centres a text in a column 30 wide: in the day column, a text 12 wide starts at x + 9 + (30
    // - 12) / 2 = x + 18. The font must be set before the call because the width depends on it.
    auto centred = [&](int column, int top, std::string_view text) {
        const std::string s(text);
        clipped(canvas, widget, x + column + (ClockColumnWidth - canvas.textWidth(s)) / 2, top, s);
    };
    SetGameFont(canvas, "ARIAL", 10, true, clYellow);
    centred(DayColumnX, numberY, t.dayNumber.view());
    centred(HourColumnX, numberY, t.hourNumber.view());
    SetGameFont(canvas, "SMALLFONTS", 7, false, clYellow);
    centred(DayColumnX, wordY, t.dayWord.view());
    centred(HourColumnX, wordY, t.hourWord.view());

    canvas.brush = savedBrush;
    canvas.copyMode = savedCopy;
}

// The argument has three readings when a limit is set: 0 counts to the next deadline, 1 to 3 to
// that deadline, and 4 to 9999 is a time already packed as days x 100 + hours. Without a limit it
// is ignored and the current day and hour come back.
TimeLeftTexts FF_TimeLeftText(std::int32_t value) {
    TimeLeftTexts t;
    const GameStateRecord& g = GameState;
    if (g.deadlines[1] == 0) {
        t.dayNumber = std::to_string(g.day);
        t.dayWord = "day";
        t.hourNumber = std::to_string(g.hour);
        t.hourWord = "hour";
        return t;
    }
    if (value >= 10000 || value < 0) {
        // Beyond the pairs the statistics screen writes: nothing to count.
        t.dayNumber = "-";
        t.dayWord = "days";
        t.hourNumber = "-";
        t.hourWord = "hours";
        return t;
    }

    std::int64_t days = 0, hours = 0;
    if (value >= 4) {
        // A packed 1205 gives 12 days and 5 hours.
        days = value / 100;
        hours = value % 100;
    } else {
        int k = value;
        // On the very day of a deadline the choice already moves to the next one. The third is
        // kept even once it has passed; the time left is then not positive and the texts read "-"
        // and "00".
        if (k == 0) k = g.day < g.deadlines[1] ? 1 : g.day < g.deadlines[2] ? 2 : 3;
        // Counted in minutes and rounded down to hours. Deadline 10 on day 8 at 6:30 leaves 14400
        // - 11910 = 2490 minutes, which is 1 day and 1050 / 60 = 17 hours.
        const std::int64_t left = std::int64_t(g.deadlines[k]) * 1440 -
                                  (std::int64_t(g.day) * 1440 + std::int64_t(g.hour) * 60 + g.minute);
        if (left > 0) {
            days = left / 1440;
            hours = (left - 1440 * days) / 60;
        }
    }

    // Hours are padded to two digits, and the words follow the number so that 1 reads "hour". With
    // less than an hour left the result is "-" days and "00" hours.
    if (hours == 0) {
        t.hourNumber = "00";
        t.hourWord = "hours";
    } else if (hours == 1) {
        t.hourNumber = "01";
        t.hourWord = "hour";
    } else if (hours < 10) {
        t.hourNumber = "0" + std::to_string(hours);
        t.hourWord = "hours";
    } else if (hours < 24) {
        t.hourNumber = std::to_string(hours);
        t.hourWord = "hours";
    }

    if (days == 0) {
        t.dayNumber = "-";
        t.dayWord = "days";
    } else if (days == 1) {
        t.dayNumber = "1";
        t.dayWord = "day";
    } else if (days <= 100) {
        t.dayNumber = std::to_string(days);
        t.dayWord = "days";
    }
    return t;
}

// Formats a time already split into days and hours, with the same padding and words as
// FF_TimeLeftText. The hours must be below 24, since no hour text is written for more; days have
// no upper limit.
TimeLeftTexts FF_ElapsedTimeText(std::uint32_t days, std::uint32_t hours) {
    TimeLeftTexts t;
    if (hours < 10) {
        t.hourNumber = "0" + std::to_string(hours);
        t.hourWord = hours == 1 ? "hour" : "hours";
    } else if (hours < 24) {
        t.hourNumber = std::to_string(hours);
        t.hourWord = "hours";
    }
    if (days == 0) {
        t.dayNumber = "-";
        t.dayWord = "days";
    } else {
        t.dayNumber = std::to_string(days);
        t.dayWord = days == 1 ? "day" : "days";
    }
    return t;
}

// Counts whole days by date, not exact time: deadline 8 on day 5 gives "3 days". A deadline that
// is today, past or unset gives "-", as does a k outside 1..3, which would otherwise index past
// the three deadlines.
std::string FF_DeadlineBoxText(int k) {
    if (k < 1 || k > 3) return "-";
    // Both sides become int so that a passed deadline gives a negative difference, whatever the
    // width of the stored fields.
    const int diff = int(GameState.deadlines[k]) - int(GameState.day);
    int n = 0;
    bool inHours = false;
    if (diff == 1) {
        // On the day before, the count changes to the hours until midnight: 4 at hour 20, 1 at
        // hour 23. Minutes are left out.
        n = 24 - GameState.hour;
        inHours = true;
    } else if (diff > 1) {
        n = diff;
    }
    if (n <= 0) return "-";
    const char* unit = inHours ? (n == 1 ? "hour" : "hours") : (n == 1 ? "day" : "days");
    return std::to_string(n) + " " + unit;
}

// A non-zero vertical stacks the three boxes 15 apart; zero sets them side by side at 150, which
// must leave room for the caption starting 55 to the right of each box.
void FF_DrawDeadlineBoxes(int x, int y, Canvas& canvas, std::uint8_t vertical) {
    for (int i = 0; i < 3; ++i) {
        const std::string text = FF_DeadlineBoxText(i + 1);
        const int ox = vertical ? 0 : DeadlineHorizontalStep * i;
        const int oy = vertical ? DeadlineVerticalStep * i : 0;
        const int bx = x + ox;
        const int by = y + oy;
        fillAndOutline(canvas, rectFromEdges(bx, by + 2, bx + DeadlineBoxWidth, by + 14), DeadlineColours[i]);
        SetGameFont(canvas, "ARIAL", 9, false, clBlack);
        clipped(canvas, rectFromEdges(bx, by, bx + DeadlineBoxWidth, by + DeadlineVerticalStep),
                bx + (DeadlineBoxWidth - canvas.textWidth(text)) / 2, by, text);
        canvas.brush.style = BrushStyle::Clear;
        canvas.shadowText(bx + 55, by, std::string("for ") + DeadlineNames[i], clBlack, clYellow);
    }
}

// ---------------------------------------------------------------------------
// People strip

void FF_DrawJetStrip(Canvas& canvas, std::uint8_t city, std::uint8_t layout) {
    // City 0 stands for the jet, and passengers are found by the same test as residents, a country
    // equal to city. The layout matters only for a real city.
    const bool jet = city == 0;
    const int X = jet ? JetStripX : layout == 0 ? CityStripX : TravelStripX;
    const int Y = jet ? JetStripY : layout == 0 ? CityStripY : TravelStripY;
    const int limit = jet ? JetIconLimit : CityIconLimit;

    const CanvasBrush savedBrush = canvas.brush;
    const Colour savedPen = canvas.pen.colour;
    SetGameFont(canvas, "small fonts", 7, false, clBlack);
    canvas.brush.style = BrushStyle::Clear;

    if (jet) {
        canvas.drawPicture(0, 550, JetStripPicture, keyedWhite());
        canvas.textOut(2, 589, std::string("  ") + sCompany + " " + sEmployees + " in jet:");
    } else if (layout == 0) {
        canvas.font.colour = clGray;
        canvas.textOut(0, 69, std::string(sCompany) + " " + sEmployees + " in " + sCity + ":");
    }

    // The jets, drawn from x 550 leftwards; no passenger cell may lie under
    // one, or a click on the jet would open the passenger.
    std::vector<std::uint16_t> jets;
    if (jet) {
        // Starts at 1 because MoPR[0] is the player's own character. The indexes are kept, as the
        // thumbnails and the click zones both need them further down.
        for (int i = 1; i <= MaxOwnedObjects; ++i) {
            const OwnedObject& o = MoPR[i];
            if (o.IDX != 0 && IsJet(o.TIP, o.PODTIP)) jets.push_back(static_cast<std::uint16_t>(i));
        }
    }

    // The jet has as many places as seats, a city a fixed number. A city therefore gets the wide
    // spacing, and the jet only when its seats happen to equal that number.
    const int n = jet ? (GameState.totalSeats & 0xff) : MaxEmployeesPerCity;
    const int spacing = n == MaxEmployeesPerCity ? SeatSpacingWide : SeatSpacingNarrow;
    int cells = limit;
    if (!jets.empty()) {
        const int leftmostJet = FirstJetX - JetPitch * (static_cast<int>(jets.size()) - 1);
        // Cell c (from 1) ends at X + spacing * (c - 1) + SeatBoxSize.
        const int room = leftmostJet - X - SeatBoxSize;
        // With a room of 95 and a spacing of 30, 95 / 30 + 1 = 4 cells fit. Negative room needs
        // its own case: -5 / 30 truncates to 0 and would still allow one cell under the jet.
        cells = std::min(cells, room < 0 ? 0 : room / spacing + 1);
    }

    canvas.pen.style = PenStyle::Solid;
    canvas.pen.width = 1;
    canvas.pen.colour = clGray;
    canvas.brush.style = BrushStyle::Clear;
    // Outlines mark places, occupied or not. The loop over people further down is bounded by
    // cells, not by this count.
    const int boxes = std::min(n, cells);
    for (int i = 1; i <= boxes; ++i) {
        const int left = X + spacing * (i - 1);
        canvas.rectangle(left, Y + 1, left + SeatBoxSize, Y + 1 + SeatBoxSize);
    }

    // The zones of this strip, when it stands where they say: the jet's at
    // the bottom of the screen, the current city's on the side panel.
    IconRow* row = nullptr;
    int screenX = X, screenY = Y + 1;
    if (jet) {
        // Row 1 belongs to the jet and row 2 to the current city. Any other strip leaves both rows
        // as they were, so drawing it does not disturb the zones of the strips on screen.
        row = &IconRows[1];
    } else if (layout == 0 && city == GameState.currentCountry) {
        row = &IconRows[2];
        // The side panel is drawn in its own coordinates while clicks are matched on the screen,
        // so the panel's origin is added. The extra 1 follows the boxes, which start at Y + 1.
        screenX = SidePanelScreenX + X;
        screenY = SidePanelScreenY + Y + 1;
    }
    if (row != nullptr) {
        *row = IconRow{};
        // The row was emptied as a whole just before, so no index from an earlier, longer list
        // survives behind the new count.
        row->x = static_cast<std::uint16_t>(screenX);
        row->y = static_cast<std::uint16_t>(screenY);
        row->cellWidth = static_cast<std::uint8_t>(spacing);
        row->cellHeight = SeatCellHeight;
        row->horizontal = 1;
        row->count = 0;
    }

    int shown = 0;
    for (int i = 1; i <= MaxOwnedObjects && shown < cells; ++i) {
        const OwnedObject& o = MoPR[i];
        if (o.IDX == 0 || IsObjectType(o.TIP) || IsJet(o.TIP, o.PODTIP) || o.country != city) continue;
        // Counted before the thumbnail is tried: if the picture fails, the person still keeps a
        // cell and a click entry, and the later ones stay in step. Entries in owned start at 1, so
        // entry 0 stays empty.
        ++shown;
        if (FF_DrawItemThumbnail(o.IDX, 2, static_cast<std::uint16_t>(i)))
            canvas.draw(X + spacing * (shown - 1), Y + 1, thumbnailBitmap);
        if (row != nullptr) {
            row->owned[shown] = static_cast<std::uint16_t>(i);
            row->count = static_cast<std::uint16_t>(shown);
        }
    }

    if (jet) {
        SetGameFont(canvas, "small fonts", 7, false, clBlack);
        canvas.brush.style = BrushStyle::Clear;
        canvas.textOut(384, 588, "Free/Total Seats: " + std::to_string(GameState.freeSeats) + " / " +
                                     std::to_string(GameState.totalSeats));
        canvas.textOut(518, 588, "Speed:" + std::to_string(GameState.jetSpeed) + "mph");

        std::vector<JetCell>& zones = jetCells();
        // Emptied before refilling, or jets no longer owned would still answer clicks. A strip for
        // a city does not reach this and keeps the jet's zones.
        zones.clear();
        for (std::size_t k = 0; k < jets.size(); ++k) {
            const int jx = FirstJetX - JetPitch * static_cast<int>(k);
            const std::uint16_t i = jets[k];
            if (FF_DrawItemThumbnail(MoPR[i].IDX, 2, i)) canvas.draw(jx, JetStripY, thumbnailBitmap);
            zones.push_back({QRect(jx, JetStripY, SeatBoxSize, SeatBoxSize), i});
        }
    }

    canvas.brush = savedBrush;
    canvas.pen.colour = savedPen;
}

// Returns the index into MoPR of the jet under the point, or 0 for none. Zero is free for that
// because the strip collects jets from index 1 up. Before the first jet strip is drawn the list is
// empty and the answer is 0.
std::uint16_t FF_HitJetIcon(int x, int y) {
    for (const JetCell& cell : jetCells()) {
        if (cell.rect.contains(x, y)) return cell.owned;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Item card

void FF_DrawItemCard(int x, int y, std::uint16_t item, std::uint16_t ownedIndex, CardStrength strength,
                     std::uint16_t experience, Canvas& canvas, std::uint8_t showPrice, std::uint8_t ownedCaption,
                     std::uint8_t enemy) {
    // The index is checked against the list's bounds before MoPR is read. An item of 0 means the
    // card takes its item from this owned entry; with neither usable, nothing is drawn.
    const bool ownedValid = ownedIndex >= 1 && ownedIndex <= ListLast && MoPR[ownedIndex].IDX != 0;
    std::uint16_t id = item;
    if (id == 0 && ownedValid) id = MoPR[ownedIndex].IDX;
    if (!drawableItem(id)) return;
    const CatalogItem& it = RO[id];
    const int kind = FF_StrengthKind(it.TIP);

    int shown = 0;
    int exp = experience;
    // A strength passed in wins and keeps the passed experience. Next comes the owned unit's own
    // strength and experience, but only if that entry holds the same item; otherwise the catalogue
    // strength is shown.
    if (strength.given()) {
        shown = strength.value();
    } else if (ownedValid && MoPR[ownedIndex].IDX == id) {
        // An owned unit shows what it has now.
        shown = OwnedStrength(MoPR[ownedIndex], kind);
        exp = MoPR[ownedIndex].experience;
    } else {
        shown = CatalogStrength(it, kind);
    }

    // Body.
    fill(canvas, x + 2, y + 2, x + ItemCardWidth + 2, y + CardBodyHeight + 2, clBlack);
    fill(canvas, x, y, x + ItemCardWidth, y + CardBodyHeight, enemy ? DarkRed : DarkGreen);
    fill(canvas, x, y + CardBandTop, x + ItemCardWidth, y + CardBandBottom, enemy ? clRed : Green);
    const QRect card = rectFromEdges(x, y, x + ItemCardWidth, y + CardBandBottom);

    // Header.
    SetGameFont(canvas, "ARIAL", 8, false, clYellow);
    clipped(canvas, card, x + 2, y - 1, typeName(it.TIP));
    clipped(canvas, card, x + 2, y + 9, subtypeName(it.TIP, it.PODTIP));
    // Only one-of-a-kind units that are not objects carry a name of their own; other cards stop at
    // type and subtype.
    if (it.unique == UniqueIndividual && !IsObjectType(it.TIP)) {
        canvas.font.bold = true;
        clipped(canvas, card, x + 2, y + 21, it.name.str());
    }

    // Figures.
    SetGameFont(canvas, "ARIAL", 7, false, clYellow);
    if (it.TIP == TipBrandObject || it.TIP == TipFactory) {
        clipped(canvas, card, x + 2, y + 40, GameSettings.typeGroupNames[it.TIP]);
        clipped(canvas, card, x + 2, y + 50, "Strength:");
        clippedRight(canvas, card, x + 63, y + 50, std::to_string(shown));
    } else if (it.TIP == TipShop) {
        canvas.drawPicture(x, y + 38, ShopProfitPicture);
        canvas.font.colour = clBlack;
        clipped(canvas, card, x + 2, y + 38, "Profit per day:");
        SetGameFont(canvas, "ARIAL", 11, true, clBlack);
        // A shop's strength is shown as money, a hundred for each point: 45 is passed on as 4500.
        clippedRight(canvas, card, x + 63, y + 46, FF_MoneyText(static_cast<std::int32_t>(shown) * 100).str());
    } else if (IsJet(it.TIP, it.PODTIP)) {
        // The caption alone changes with JetCapacityCaption; the figure beside it is the
        // catalogue's seats in both cases.
        clipped(canvas, card, x + 1, y + 40, JetCapacityCaption == 1 ? "Cargo:" : "Seats:");
        clipped(canvas, card, x + 33, y + 40, std::to_string(it.seats));
        clipped(canvas, card, x + 1, y + 50, "Speed: " + std::to_string(it.speed) + "mph");
    } else {
        clipped(canvas, card, x + 1, y + 40, "Strength:");
        clippedRight(canvas, card, x + 65, y + 40, std::to_string(shown));
        clipped(canvas, card, x + 1, y + 50, "Experience:");
        clippedRight(canvas, card, x + 65, y + 50, std::to_string(exp));
    }

    // Price box: dark green on every card.
    if (showPrice != 0) {
        fill(canvas, x + 2, y + PriceTop + 2, x + ItemCardWidth + 2, y + PriceBottom + 2, clBlack);
        fill(canvas, x, y + PriceTop, x + ItemCardWidth, y + PriceBottom, DarkGreen);
        const QRect box = rectFromEdges(x, y + PriceTop, x + ItemCardWidth, y + PriceBottom);
        SetGameFont(canvas, "ARIAL", 7, false, clYellow);
        // The wording depends on ownedCaption, but the amount printed is the catalogue's CENA
        // under all three captions.
        const char* caption = ownedCaption == 0 ? "Price:" : IsObjectType(it.TIP) ? "Paid for:" : "Hired for:";
        clipped(canvas, box, x + 2, y + PriceTop, caption);
        SetGameFont(canvas, "ARIAL", 8, true, clYellow);
        clippedRight(canvas, box, x + 64, y + 85, FF_MoneyText(it.CENA).str());
    }
}

// ---------------------------------------------------------------------------
// Triangle

void FF_DrawArrowTriangle(int x, int y, std::uint8_t size, std::uint8_t direction, Canvas& canvas, Colour colour) {
    // Direction 1 points left and 2 points right; any other value draws nothing. The upright side
    // starts at (x, y) and is twice size high: (100, 50) with size 5 and direction 1 gives corners
    // (100, 50), (100, 60) and (95, 55). Pen and brush keep the colour afterwards.
    if (direction != 1 && direction != 2) return;
    canvas.pen.style = PenStyle::Solid;
    canvas.pen.width = 1;
    canvas.pen.colour = colour;
    canvas.brush.style = BrushStyle::Solid;
    canvas.brush.colour = colour;
    const int tip = direction == 1 ? x - size : x + size;
    canvas.polygon({QPoint(x, y), QPoint(x, y + 2 * size), QPoint(tip, y + size)});
}
