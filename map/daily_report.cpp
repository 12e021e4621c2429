// F_noviDan: the daily report.
#include "map/daily_report.h"

#include <string>

#include "map/cards.h"
#include "map/status_panel.h"
#include "platform/canvas.h"
#include "platform/form_registry.h"
#include "world/brand.h"
#include "world/ff_core.h"
#include "world/messages.h"
#include "world/objective_text.h"
#include "world/records.h"

namespace {

// Layout.
constexpr Colour BandColour = makeColour(235, 235, 235);
constexpr int TitleX = 20, TitleY = 5, TitlePoints = 12;
constexpr int TitleRuleY = 25;
constexpr int SeparatorX = 257;
constexpr int HeadingY = 25, HeadingPoints = 10;
constexpr int LabelPoints = 8;
constexpr int LabelRuleY = 53, LabelRuleX = 20;
// These offsets count from the column's left edge x, while UnitsRightInset, DollarDx and
// TotalLabelDx are taken back from its right edge E = x + 235. For the shops E is 495, so the
// units end at 445 and the dollar picture starts at 296.
constexpr int LocationDx = 80, UnitsDx = 135, ProfitDx = 195;
constexpr int UnitsRightInset = 50;
constexpr int TotalRuleDy = 1, TotalTextDy = 4, DollarDx = 199, DollarDy = 5, TotalLabelDx = 160;
constexpr int WarningDy = 16;
// What a column needs under its last row: the total's line and text, and
// for the shops the production warning under them.
constexpr int FactoryTotalRoom = 18;
// The 34 is WarningDy 16 plus 18 pixels for the warning itself: the lowest shop total stands at
// 314 - 34 = 280, its warning starts at 296 and the grey band at 314.
constexpr int ShopTotalRoom = 34;
constexpr int CompetitionX = 10, EventX = 11;
constexpr int MissionX = 10, MissionTextX = 128, TimeY = 332;
constexpr int ObjectiveLimit = 150;

constexpr const char* TotalCaption = "Total per day:";

// Counts the brand objects too: neither column lists them, yet they help to decide how close the
// rows stand.
int objectCount() {
    int n = 0;
    for (int i = 1; i <= MaxOwnedObjects; ++i)
        if (MoPR[i].IDX > 0 && IsObjectType(MoPR[i].TIP)) ++n;
    return n;
}


// Measures with the font set on the canvas at that moment, so the caller has to set the font
// first.
void rightText(Canvas& canvas, int right, int y, const std::string& text) {
    canvas.textOut(right - canvas.textWidth(text), y, text);
}

// Puts the pen back to width 1 and black after the stroke, so a thick edge does not carry over
// into the next drawing; the solid style stays.
void line(Canvas& canvas, int x1, int y1, int x2, int y2, Colour colour, int width = 1) {
    canvas.pen.colour = colour;
    canvas.pen.width = width;
    canvas.pen.style = PenStyle::Solid;
    canvas.moveTo(x1, y1);
    canvas.lineTo(x2, y2);
    canvas.pen.width = 1;
    canvas.pen.colour = clBlack;
}

// The number in a row's units cell: for a shop the points from FF_ShopSales, with the money value
// dropped; for a factory its strength[5] plus the staff sum. The staff list is filled because
// FF_ObjectStaff takes a place for it, and is not read here.
std::int32_t rowUnits(int record, bool shops) {
    const OwnedObject& o = MoPR[record];
    if (shops) {
        std::int32_t value = 0, points = 0;
        FF_ShopSales(record, value, points);
        return points;
    }
    std::int32_t staff = 0;
    std::uint8_t list[ObjectStaffEntries + 1];
    FF_ObjectStaff(o.country, record, staff, list);
    return o.strength[5] + staff;
}

}  // namespace

// Rows tighten as the objects grow in number: 18 objects give 15 pixels, 19 to 22 give 13, and 23
// or more give 11.
int ND_RowHeight(int objects) {
    if (objects < 19) return 15;
    if (objects <= 22) return 13;
    return 11;
}

// The limit is the lowest y the total may take: 265 - 18 = 247 for factories and 314 - 34 = 280
// for shops. At s = 15 that leaves 12 factory rows (total at 40 + 13 × 15 = 235; a 13th row would
// push it to 250) and 15 shop rows (total at 40 + 16 × 15 = 280, just on the limit).
ReportColumn ND_Column(bool shops, int s) {
    ReportColumn c;
    const std::uint8_t tip = shops ? TipShop : TipFactory;
    const int limit = shops ? TF_noviDan::BandY - ShopTotalRoom : TF_noviDan::CompetitionY - FactoryTotalRoom;
    for (int i = 1; i <= MaxOwnedObjects; ++i) {
        if (MoPR[i].IDX == 0 || MoPR[i].TIP != tip) continue;
        c.total += rowUnits(i, shops);
        // Rows are filled from index 1, so rows[0] stays unused, and the check keeps the index
        // inside the 256 entries.
        if (c.count < 255) c.rows[++c.count] = i;
        // Row k stands at 40 + k × s; it is drawn while it and the total
        // under it stay above the block below the column.
        if (c.drawn == c.count - 1 && TF_noviDan::RowsTop + (c.count + 1) * s <= limit) c.drawn = c.count;
    }
    return c;
}

TF_noviDan::TF_noviDan(GameDisplay* display) : Form(Kind::Dialog, QSize(ClientWidth, ClientHeight), display) {
    setObjectName(QString::fromLatin1(DailyReportName));
    setFormColour(clSilver);
}

void TF_noviDan::onPaint(Canvas& canvas) { FormPaint(canvas); }

void TF_noviDan::FormPaint(Canvas& canvas) {
    ++paints_;
    const int w = ClientWidth, h = ClientHeight;
    canvas.brush.style = BrushStyle::Solid;
    canvas.brush.colour = clSilver;
    canvas.fillRect(0, 0, w, h);
    line(canvas, 0, h - 1, 0, 0, clBlack);
    line(canvas, 0, 0, w, 0, clBlack);
    canvas.brush.colour = BandColour;
    // The band is filled before the thick edges are drawn, since a later fill would cover part of
    // them.
    canvas.fillRect(1, BandY, w - 2, h - 2);
    line(canvas, 0, h - 2, w - 1, h - 2, clBlack, 3);
    line(canvas, w - 1, h - 2, w - 1, 0, clBlack, 3);
    line(canvas, 1, BandY, w - 2, BandY, clBlack);
    line(canvas, SeparatorX, TitleRuleY, SeparatorX, BandY, clBlack);

    canvas.brush.style = BrushStyle::Clear;
    canvas.font = ArialFont(TitlePoints, true, clBlack);
    canvas.textOut(TitleX, TitleY, "End of Day " + std::to_string(GameState.day) + " - Daily Report");
    line(canvas, 0, TitleRuleY, w - 1, TitleRuleY, clBlack);

    // Both columns get the same row height, so their rows stand level with each other.
    const int s = ND_RowHeight(objectCount());
    paintColumn(canvas, false, s);
    paintColumn(canvas, true, s);

    // The day's competition event.
    canvas.font = ArialFont(HeadingPoints, true, clNavy);
    canvas.textOut(CompetitionX, CompetitionY, "Competition Activity:");
    canvas.font = ArialFont(LabelPoints, false, clBlack);
    const std::int32_t city = GameState.msgCode;
    // A msgCode outside 1..CountryLast counts as no event, which also keeps zm from being read
    // outside its countries. The two lines follow the row height: at s = 15 they stand at 278 and
    // 290, at s = 11 at 274 and 282.
    if (city > 0 && city <= CountryLast) {
        canvas.textOut(EventX, CompetitionY + s - 2,
                       "Competion action in " + std::string(zm[city].ime[ShownNameIndex].str()));
        canvas.textOut(EventX, CompetitionY + 2 * s - 5,
                       "decreased your brand strength for " + std::to_string(GameState.msgArg1) + " points");
    } else {
        canvas.textOut(EventX, CompetitionY + s, "None");
    }

    // The mission in the grey band.
    canvas.font = ArialFont(HeadingPoints, true, clNavy);
    canvas.textOut(MissionX, BandY, "Mission Objective:");
    std::string objective;
    SC_BuildObjectiveText(GameState.missionType, GameState.missionTarget, GameState.profitTarget,
                          GameState.deadlines[2], false, objective);
    if (static_cast<int>(objective.size()) > ObjectiveLimit) objective.resize(ObjectiveLimit);
    canvas.font = ArialFont(HeadingPoints, false, clBlack);
    canvas.textOut(MissionTextX, BandY, objective);
    // A deadlines[1] of 0 stands for a mission without a time limit.
    if (GameState.deadlines[1] != 0) {
        canvas.font = ArialFont(HeadingPoints, false, clNavy);
        canvas.textOut(MissionX, TimeY, "Time left:");
        FF_DrawDeadlineBoxes(MissionTextX, TimeY, canvas, 0);
    } else {
        canvas.font = ArialFont(HeadingPoints, false, clNavy);
        canvas.textOut(MissionX, TimeY, "Mission Time:");
        canvas.font = ArialFont(HeadingPoints, false, clBlack);
        canvas.textOut(MissionTextX, TimeY, "As soon as possible!");
    }
}

void TF_noviDan::paintColumn(Canvas& canvas, bool shops, int s) {
    const int x = shops ? ShopX : FactoryX;
    const int E = x + ColumnWidth;
    const std::string things = std::string(sCompany) + " " + sObject + "s";
    canvas.brush.style = BrushStyle::Clear;
    canvas.font = ArialFont(HeadingPoints, true, clNavy);
    canvas.textOut(x, HeadingY, (shops ? "Profit for " : "Production in ") + things);

    canvas.font = ArialFont(LabelPoints, false, clGray);
    canvas.textOut(x, RowsTop, "Type");
    canvas.textOut(x + LocationDx, RowsTop, "Location");
    canvas.textOut(x + UnitsDx, RowsTop, shops ? "Units sold" : "Units made");
    if (shops) canvas.textOut(x + ProfitDx, RowsTop, "Daily profit");
    line(canvas, LabelRuleX, LabelRuleY, E + 5, LabelRuleY, clGray);

    const ReportColumn column = ND_Column(shops, s);
    for (int k = 1; k <= column.drawn; ++k) {
        const OwnedObject& o = MoPR[column.rows[k]];
        const int y = RowsTop + k * s;
        canvas.font = ArialFont(LabelPoints, true, clBlack);
        // A subtype beyond the catalogue gives an empty name instead of a read past the table; the
        // country in the next cell is guarded the same way.
        const std::string type = o.TIP <= TypeCount && o.PODTIP <= SubtypeCount
                                     ? TypeCatalog[o.TIP].sub[o.PODTIP].name.str()
                                     : std::string();
        canvas.textOut(x, y, type);
        canvas.font = ArialFont(LabelPoints, false, clBlack);
        canvas.textOut(x + LocationDx, y, o.country <= CountryLast ? zm[o.country].ime[ShownNameIndex].str() : "");
        rightText(canvas, E - UnitsRightInset, y, std::to_string(rowUnits(column.rows[k], shops)));
        if (shops) {
            std::int32_t value = 0, points = 0;
            FF_ShopSales(column.rows[k], value, points);
            canvas.font = ArialFont(LabelPoints, true, clGreen);
            rightText(canvas, E, y, FF_MoneyText(value).str());
        }
    }

    // The total takes the place of the row after the last drawn one; with no rows it stands at 40
    // + s, right under the labels.
    const int T = column.drawn + 1;
    const int totalY = RowsTop + T * s;
    line(canvas, x, totalY + TotalRuleDy, E + 5, totalY + TotalRuleDy, clBlack);
    canvas.font = ArialFont(LabelPoints, true, clBlack);
    rightText(canvas, E - UnitsRightInset, totalY + TotalTextDy, std::to_string(column.total));
    if (!shops) return;

    // The money total comes from FF_EconomyTotals and is not summed from the rows. Production and
    // sales are not used here; coverage decides on the warning at the end.
    std::int32_t production = 0, sales = 0, coverage = 0, profit = 0;
    FF_EconomyTotals(production, sales, coverage, profit);
    PictureDraw keyed;
    keyed.keying = Keying::BottomLeft;
    canvas.drawPicture(E - DollarDx, totalY + DollarDy, DailyReportDollarPicture, keyed);
    canvas.font = ArialFont(LabelPoints, true, clBlack);
    canvas.textOut(E - TotalLabelDx, totalY + TotalTextDy, TotalCaption);
    canvas.font = ArialFont(LabelPoints, true, clGreen);
    rightText(canvas, E, totalY + TotalTextDy, FF_MoneyText(profit).str());
    // The warning goes under the total, never over it.
    if (coverage < 100) FF_DrawProductionWarning(canvas, E - DollarDx, totalY + WarningDy);
}

void TF_noviDan::btCLoseClick() { close(); }

void TF_noviDan::onClick() { btCLoseClick(); }

TF_noviDan* F_noviDan() { return forms().as<TF_noviDan>(DailyReportName); }
