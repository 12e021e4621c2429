// F_misija (form TF_misija): the mission briefing. The layout comes first,
// then the texts of the briefing cases, painting, the click and the timer.
#include "shell/briefing.h"

#include "map/cards.h"
#include "map/status_panel.h"
#include "platform/controls.h"
#include "platform/form_registry.h"
#include "platform/shared_bitmaps.h"
#include "shell/objective_line.h"
#include "world/brand.h"
#include "world/ff_core.h"
#include "world/messages.h"
#include "world/missions.h"
#include "world/records.h"

namespace {

// ---------------------------------------------------------------------------
// Layout of the briefing: a full page, the mission on the left of the line
// at x 495, the company on the right.

constexpr int DividerX = 495, DividerTop = 4, DividerBottom = 595;
// Colour of the dividing line.
constexpr Colour Grey = makeColour(128, 128, 128);

// A fixed caption and its place in page pixels.
struct TextSpot {
    const char* text;
    int x, y;
};
constexpr int CaptionPoints = 10;
constexpr TextSpot Captions[] = {
    {"Mission:", 5, 2},
    {"Mission Objective:", 5, 39},
    {"Mission Time:", 5, 73},
};
constexpr int NameX = 5, NameY = 10;
constexpr int NamePoints = 22;
constexpr int DeadlineBoxesX = 5, DeadlineBoxesY = 94;
constexpr const char* NoTimeLimitText = "As soon as possible.";
constexpr int NoTimeLimitX = 5, NoTimeLimitY = 86;
constexpr int NoTimeLimitPoints = 11;
constexpr int ObjectiveX = 5, ObjectiveY = 52, ObjectiveIconX = 315, ObjectiveIconY = 5;

constexpr const char* BriefingHeading = "Mission Briefing";
constexpr int BriefingHeadingX = 5, BriefingHeadingY = 314;
constexpr int BriefingPoints = 11;
constexpr int BriefingSmallPoints = 9;
constexpr int BriefingLinesX = 5;
constexpr int BriefingLinesTop = 360;
constexpr int BriefingLineStep = 23;       // lines 1..8
constexpr int BriefingSmallLineStep = 17;  // lines 9..12
// Lines up to this number use the larger font and step. MIS_BriefingLines fills no line beyond it.
constexpr int BriefingFirstBlock = 8;

// The right half.
constexpr const char* sFashionUpper = "FASHION";
constexpr const char* sCompanyUpper = "COMPANY";
constexpr const char* sEmployeesUpper = "EMPLOYEES";
constexpr int PanelX = 500;
constexpr int HeadingPoints = 9;
constexpr int NotePoints = 7;
constexpr int EmployeesHeadingY = 4;
constexpr int EmployeeNoteY1 = 17, EmployeeNoteY2 = 30;
constexpr int CardsTop = 44;
// Four cards of 74 pixels at this pitch end at 500 + 3 * 75 + 74 = 799, just inside the 800-pixel
// page.
constexpr int CardPitchX = 75, CardPitchY = 79;
constexpr int CardsPerRow = 4;
// Keeps the lower heading clear of a varying number of card rows: one row puts it at 128, two rows
// at 79 + 128 = 207.
constexpr int ObjectsHeadingBelowCards = 128;  // from the last card row's dy
constexpr int ObjectNoteY1 = 13, ObjectNoteY2 = 26;
constexpr int ObjectsBelowHeading = 42;
constexpr int ObjectPitchX = 60, ObjectPitchY = 66;
constexpr int ObjectsPerRow = 5;
constexpr int FlagOffsetX = 33, FlagOffsetY = -3;
constexpr int SubtypeNameY = 50;
constexpr int EmployeeCardSide = 1;  // the company screens' look

// ---------------------------------------------------------------------------

void useFont(Canvas& c, const char* face, int points, bool bold, Colour colour) {
    SetGameFont(c, face, points, bold, colour);
    // The clear brush keeps text from filling a box behind its letters, so the background picture
    // shows through.
    c.brush.style = BrushStyle::Clear;
}

// An empty name for a number outside 1..CountryLast. The check matters because the mission target
// is passed in for every mission type, also when it does not stand for a city.
std::string cityName(int city) {
    if (city < 1 || city > CountryLast) return {};
    return zm[city].ime[ShownNameIndex].str();
}

}  // namespace

// ---------------------------------------------------------------------------

BriefingLines MIS_BriefingLines() {
    BriefingLines l;
    // The target is held in thousands: 50 is shown as the money text of 50000.
    const std::string money = FF_MoneyText(std::int32_t(GameState.profitTarget) * 1000).str();
    const std::string city = cityName(GameState.missionTarget);
    PStr<65> continentsText;
    // The same target is read here as a continent list and above as a city; the case chosen below
    // decides which of the two texts is used.
    FF_ContinentListText(GameState.missionTarget, continentsText);
    const std::string continents = continentsText.str();
    // Type and subtype are joined into one key: type 11 with subtype 1 gives 1101. This stays
    // unambiguous while subtypes are below 100.
    switch (GameState.missionType * 100 + GameState.missionSubtype) {
        case 1000:
            l[1] = "Your mission is to reach daily profit of " + money;
            l[3] = "Try to place your Sales Objects and businessmen";
            l[4] = "in rich cities, and also in cities with";
            l[5] = "`the best` brand status (dark green).";
            l[7] = "If you have time, try to win Fashion Oscars";
            l[8] = "in order to get extra cash.";
            break;
        case 1100:
        case 1101:
            l[1] = "Your mission: win " + city + " Fashion Oscar.";
            l[2] = "You`ll need to hire top models in order";
            l[3] = "to win this prize.";
            l[5] = "So, make money, search and hire models, and when";
            l[6] = "you think you are ready, travel to " + city;
            l[7] = "and go for Oscar.";
            break;
        case 1200:
            l[1] = "Your mission is to brand " + continents + ".";
            l[2] = "All " + std::string(sCities) + " in " + continents + " should be green";
            l[3] = "(have brand strength more than 60%).";
            l[5] = "Place brand objects and deploy " + std::string(sEmployeesLower);
            l[6] = "in these " + std::string(sCities) + " in order to raise";
            l[7] = "brand strength of your company";
            break;
        // Any other mission type gets no text; the page still draws its heading and the rest of
        // the layout.
        default:
            break;
    }
    return l;
}

// k counts from 1 and the result is a page position: card 6 has index 5, so it stands at x 500 +
// 75 = 575, y 44 + 79 = 123.
BriefingSpot MIS_EmployeeCardSpot(int k) {
    const int index = k - 1;
    return {PanelX + CardPitchX * (index % CardsPerRow), CardsTop + CardPitchY * (index / CardsPerRow)};
}

// Every fifth object after the first starts a row of its own: the 6th, the
// 11th, the 16th... so that no thumbnail leaves the page.
BriefingSpot MIS_ObjectSpot(int k) {
    const int index = k - 1;
    return {PanelX + ObjectPitchX * (index % ObjectsPerRow), ObjectPitchY * (index / ObjectsPerRow)};
}

// ---------------------------------------------------------------------------

TF_misija::TF_misija(GameDisplay* display) : Form(Kind::Page, QSize(800, 600), display) {
    setObjectName(QString::fromLatin1(MissionBriefingName));
    timer_ = new Timer(this, BriefingTimerMs, true);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->onTimer = [this] { Timer1Timer(); };
}

void TF_misija::onPaint(Canvas& canvas) { FormPaint(canvas); }

// The picture goes first because everything else is drawn over it. Nothing is kept between paints:
// both halves read the game state again each time.
void TF_misija::FormPaint(Canvas& canvas) {
    canvas.drawPicture(0, 0, BriefingPicture);
    canvas.pen = {Grey, 1, PenStyle::Solid, PenMode::Copy};
    canvas.moveTo(DividerX, DividerTop);
    canvas.lineTo(DividerX, DividerBottom);
    MIS_DrawBriefingText(canvas);
    MIS_DrawCompanyUnitsPanel(canvas);
}

// Draws the left half from top to bottom. The canvas keeps one current font, so each group sets
// its own before drawing.
void TF_misija::MIS_DrawBriefingText(Canvas& canvas) {
    useFont(canvas, "COURIER NEW", NamePoints, true, clRed);
    canvas.shadowText(NameX, NameY, GameState.missionName.str(), clRed);

    useFont(canvas, "ARIAL", CaptionPoints, false, clBlack);
    for (const TextSpot& t : Captions) canvas.textOut(t.x, t.y, t.text);

    // Zero in the first deadline means no time limit, and a sentence takes the place of the boxes.
    if (GameState.deadlines[1] != 0) {
        FF_DrawDeadlineBoxes(DeadlineBoxesX, DeadlineBoxesY, canvas, 1);
    } else {
        useFont(canvas, "ARIAL", NoTimeLimitPoints, true, clYellow);
        canvas.shadowText(NoTimeLimitX, NoTimeLimitY, NoTimeLimitText, clYellow);
    }

    SC_DrawObjectiveLine(GameState.missionIndex, GameState.missionType, GameState.missionTarget,
                         GameState.profitTarget, GameState.deadlines[2], canvas, ObjectiveX, ObjectiveY,
                         ObjectiveIconX, ObjectiveIconY, 0, false);

    const BriefingLines lines = MIS_BriefingLines();
    useFont(canvas, "COURIER NEW", BriefingPoints, true, clYellow);
    canvas.shadowText(BriefingHeadingX, BriefingHeadingY, BriefingHeading, clYellow);
    for (int i = 1; i <= BriefingFirstBlock; ++i)
        canvas.shadowText(BriefingLinesX, BriefingLinesTop + BriefingLineStep * (i - 1), lines[i], clYellow);
    useFont(canvas, "COURIER NEW", BriefingSmallPoints, true, clYellow);
    for (int i = BriefingFirstBlock + 1; i <= BriefingLineCount; ++i)
        canvas.shadowText(BriefingLinesX, BriefingLinesTop + BriefingSmallLineStep * (i + 1), lines[i], clYellow);
}

// Goes through the owned slots twice, first for employees and then for sales objects, because the
// lower half can be placed only when the number of card rows is known.
void TF_misija::MIS_DrawCompanyUnitsPanel(Canvas& canvas) {
    useFont(canvas, "ARIAL", HeadingPoints, true, clYellow);
    canvas.shadowText(PanelX, EmployeesHeadingY,
                      std::string("YOUR ") + sFashionUpper + " " + sCompanyUpper + " " + sEmployeesUpper, clYellow);
    useFont(canvas, "ARIAL", NotePoints, true, clYellow);
    canvas.shadowText(PanelX, EmployeeNoteY1,
                      std::string("-serve for attack, personal protection and ") + sObject + " defense", clYellow);
    canvas.shadowText(PanelX, EmployeeNoteY2,
                      std::string("-") + sEmployeesLower + " can be hired/sold/recovered or transferred to " +
                          sObjectLower + "s",
                      clYellow);

    // Counts cards, not slots, so free slots and objects in between leave no holes in the grid.
    int n = 0;
    int lastRowY = 0;
    for (int i = 1; i <= MaxOwnedObjects; ++i) {
        const OwnedObject& o = MoPR[i];
        // An IDX of 0 marks a free slot; object types wait for the second pass.
        if (o.IDX == 0 || IsObjectType(o.TIP)) continue;
        // Counted before the test, so exactly BriefingEmployeeLimit cards get a spot and the next
        // employee ends the pass.
        if (++n > BriefingEmployeeLimit) break;
        const BriefingSpot at = MIS_EmployeeCardSpot(n);
        // The offset of the last card row from the first: 0 for up to four cards, 79 for five to
        // eight. With no employees it stays 0, so the lower heading still leaves room for one row.
        lastRowY = at.y - CardsTop;
        // The shared bitmap serves every card, so it must be copied to the page before the next
        // call. When the call returns false the spot stays empty but remains taken.
        if (COMB_DrawUnitCard(o.IDX, OwnStrength, static_cast<std::uint8_t>(i), EmployeeCardSide, 0))
            canvas.draw(at.x, at.y, unitCardBitmap);
    }

    int y = lastRowY + ObjectsHeadingBelowCards;
    useFont(canvas, "ARIAL", HeadingPoints, true, clYellow);
    canvas.shadowText(PanelX, y,
                      std::string("YOUR ") + sFashionUpper + " " + sCompanyUpper + " " + sObjectUpper + "S",
                      clYellow);
    useFont(canvas, "ARIAL", NotePoints, true, clYellow);
    canvas.shadowText(PanelX, y + ObjectNoteY1, "-produce/sell fashion goods and earn profit", clYellow);
    canvas.shadowText(PanelX, y + ObjectNoteY2, "-raise your brand strength", clYellow);

    // From here y is the top of the object rows: with one card row the heading is at 128 and the
    // first thumbnails at 170.
    y += ObjectsBelowHeading;
    n = 0;
    for (int i = 1; i <= MaxOwnedObjects; ++i) {
        const OwnedObject& o = MoPR[i];
        if (o.IDX == 0 || !IsObjectType(o.TIP)) continue;
        // This pass has no limit of its own; each used object slot takes the next spot, whether or
        // not its thumbnail can be drawn.
        const BriefingSpot at = MIS_ObjectSpot(++n);
        const int top = y + at.y;
        if (FF_DrawItemThumbnail(o.IDX, 3, static_cast<std::uint16_t>(i))) canvas.draw(at.x, top, thumbnailBitmap);
        // Flags count from 1 with 0 for none, while the image list counts from 0. The country is
        // checked first because it indexes zm. Drawing after the thumbnail puts the flag on top
        // where they overlap.
        if (o.country >= 1 && o.country <= CountryLast && zm[o.country].flag > 0)
            canvas.draw(at.x + FlagOffsetX, top + FlagOffsetY, flagList, zm[o.country].flag - 1);
        // Both numbers index the catalogue, so an object with either out of range keeps its
        // thumbnail and flag but gets no name.
        if (o.TIP >= 1 && o.TIP <= TypeCount && o.PODTIP >= 1 && o.PODTIP <= SubtypeCount) {
            useFont(canvas, "ARIAL", NotePoints, true, clYellow);
            canvas.shadowText(at.x, top + SubtypeNameY, TypeCatalog[o.TIP].sub[o.PODTIP].name.str(), clYellow);
        }
    }
}

void TF_misija::onClick() { FormClick(); }

// A click anywhere on the page that reaches the form dismisses the briefing.
void TF_misija::FormClick() { close(); }

void TF_misija::startTutorialTimer() { timer_->setEnabled(true); }

void TF_misija::Timer1Timer() {
    TUT_HostTimerTick(*this, *timer_, BriefingTutorialPage);
}

TF_misija* F_misija() { return forms().as<TF_misija>(MissionBriefingName); }

void SHELL_ShowBriefing() {
    // Without a registered briefing form the call does nothing and the caller simply goes on.
    if (Form* briefing = forms().find(MissionBriefingName)) briefing->showModal();
}
