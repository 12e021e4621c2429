// F_SCEN (form TF_SCEN): the mission selection. The layout table comes
// first, then the band texts and the panel's places, activation, the grid,
// painting and the buttons.
#include "shell/mission_select.h"

#include <QPushButton>

#include "map/cards.h"
#include "map/effects_play.h"
#include "map/tutorial_timer.h"
#include "platform/controls.h"
#include "platform/display.h"
#include "platform/form_registry.h"
#include "platform/shared_bitmaps.h"
#include "shell/objective_line.h"
#include "shell/title_label.h"
#include "world/effects.h"
#include "world/ff_core.h"
#include "world/messages.h"
#include "world/mission_fill.h"
#include "world/missions.h"
#include "world/records.h"
#include "world/uihost.h"

namespace {

// ---------------------------------------------------------------------------
// Layout of the mission selection, laid out for 792 x 495 and shown as a
// full page.

constexpr const char* TitleCaption = "Select Mission:";
constexpr int TitlePixels = 16;
// The shadow first, so that the title lies over it.
constexpr TitleLabelLayout TitleShadow{"lbSelScenSenka", 4, 18, clBlack};
// One pixel left of and above its shadow.
constexpr TitleLabelLayout Title{"lbSelect", 3, 17, clYellow};

constexpr const char* GridName = "DGsc1";
// Only the position and the height of 175 last: FormActivate sets the width anew from the column
// widths.
constexpr QRect GridRect(3, 40, 341, 175);
constexpr int GridRowHeight = 20;
constexpr int GridColumns = 4;
// Column 0 is the grid's fixed column; its width of 0 keeps it out of sight, so headings and cells
// start at column 1.
constexpr int ColumnWidths[GridColumns] = {0, 39, 143, 130};
constexpr int GridWidthBeyondColumns = 26;
constexpr const char* ColumnHeadings[GridColumns] = {"", "No", "Mission Name", "Mission Goal"};
constexpr int NameColumn = 2, GoalColumn = 3;
constexpr int GridTextPoints = 9;     // times fontScale
constexpr int NameColumnPoints = 10;  // set again at activation
// Drawn 95 pixels into the 130 pixel goal column, so it has the last 35 pixels, to the right of
// the goal text.
constexpr const char* AsapText = " a.s.a.p. ";
constexpr int AsapOffsetX = 95, AsapOffsetY = 4;
constexpr int AsapPoints = 7;
constexpr Colour Grey = makeColour(128, 128, 128);

using ButtonLayout = ControlRow;
constexpr ButtonLayout SelectButton{"btSELECT", "Select", 206, 223, 133, 25};
constexpr int SelectPixels = 16;
constexpr ButtonLayout MinimizeButton{"btMINIMIZE", "_", 774, 2, 25, 18};

// The panel, in its own coordinates.
constexpr int ValueX = 85;  // texts of the value column start one further
constexpr int LabelPoints = 11;
// A null text marks a label that drawPanel puts together at run time; it tells the two such labels
// apart by their y.
struct PanelLabel {
    const char* text;
    int y;
};
constexpr int PanelLabelX = 1;
constexpr int ObjectiveY = 1, TimeY = 27, CashY = 53, EmployeesY = 78, ObjectsLabelY = 385;
constexpr int ObjectiveIconX = 336, ObjectiveIconY = 1;
constexpr int CashPictureX = 163, CashPictureY = 51;
constexpr const char* NoTimeLimitText = "As soon as possible!";
constexpr int FirstCardX = 1, FirstCardY = 98, CardRowStep = 95, CardPitch = 84;
constexpr int FirstObjectX = 1, FirstObjectY = 405, ObjectRowStep = 64, ObjectPitch = 63;
constexpr int SecondObjectRowSlot = 8;
constexpr int ObjectNameY = 50;
constexpr int ObjectNamePoints = 7;
constexpr int SituationPoints = 10;
constexpr int SituationX = 1, SituationValueX = 211, EconomyY = 550, BrandY = 567;
constexpr int MissionCardSide = 0;

struct Band {
    int low, high;
    const char* text;
};
// Both ends of a band belong to it, and the next band starts one higher, so every whole number
// from -100 to 100 has a text. Keep it free of gaps when moving a limit: drawPanel reports a value
// without a text instead of painting it.
constexpr Band EconomyBands[] = {
    {-100, -50, "World Crisis"}, {-49, -30, "Global Recession"}, {-29, -10, "Recession"},
    {-9, 10, "Normal"},          {11, 30, "Economic Growth"},    {31, 100, "Economic Boom"},
};
// Covers -9 to 9 in the same way.
constexpr Band BrandBands[] = {
    {-9, -5, "Total Brand Awareness"}, {-4, -2, "Brand Awareness"},          {-1, 1, "Normal"},
    {2, 4, "Good Brand Position"},     {5, 9, "Excellent Brand Position"},
};
constexpr const char* NoEconomyText = "No text status for world economic situation: ";
constexpr const char* NoBrandText = "No text status for world brand situation: ";

// Returns the first band that holds the value, or an empty string outside all of them. An economy
// of -30 gives "Global Recession", -29 gives "Recession", and 101 gives nothing.
template <std::size_t N>
std::string bandText(const Band (&bands)[N], int value) {
    for (const Band& b : bands)
        if (value >= b.low && value <= b.high) return b.text;
    return {};
}

// Missions count from 1, and a grid row is used directly as the index. Row 0, the heading,
// therefore gives nullptr, as does any index past MaxMissions; callers must test for it.
const MissionRecord* missionRecord(int index) {
    if (index < 1 || index > MaxMissions) return nullptr;
    return &MissionTable[index];
}

// The clear brush lets the background picture show between the letters. It is set here each time
// because the same canvas may have been given another brush.
void useFont(Canvas& c, const char* face, int points, bool bold, Colour colour) {
    SetGameFont(c, face, points, bold, colour);
    c.brush.style = BrushStyle::Clear;
}

}  // namespace

// ---------------------------------------------------------------------------

std::string SC_WorldEconomyText(int worldEconomy) { return bandText(EconomyBands, worldEconomy); }
std::string SC_BrandPositionText(int brandPosition) { return bandText(BrandBands, brandPosition); }

// Works out places only and draws nothing. Empty slots take no room: with slots 1 and 3 filled,
// the cards stand at x 1 and 85. The slot number goes along with each place, so that drawPanel can
// find the unit again.
std::vector<PanelSpot> SC_UnitCardSpots(int index) {
    std::vector<PanelSpot> spots;
    const MissionRecord* r = missionRecord(index);
    if (!r) return spots;
    int x = FirstCardX, y = FirstCardY;
    for (int i = 1; i <= MaxMissionUnits; ++i) {
        if (r->units[i].item == 0) continue;
        // A filled slot 6 or 11 opens a new row, 95 lower and at x 0 rather than 1. With slots 1
        // to 6 filled, the fifth card is at (337, 98) and the sixth at (0, 193).
        if (i == 6 || i == 11) {
            y += CardRowStep;
            x = 0;
        }
        spots.push_back({i, x, y});
        x += CardPitch;
    }
    return spots;
}

// Same scheme as the unit cards, with one row break at slot 8. With slots 1 to 8 filled, the
// seventh object is at (379, 405) and the eighth at (0, 469).
std::vector<PanelSpot> SC_ObjectSpots(int index) {
    std::vector<PanelSpot> spots;
    const MissionRecord* r = missionRecord(index);
    if (!r) return spots;
    int x = FirstObjectX, y = FirstObjectY;
    for (int k = 1; k <= MaxMissionObjects; ++k) {
        if (r->objects[k].type == 0) continue;
        if (k == SecondObjectRowSlot) {
            y += ObjectRowStep;
            x = 0;
        }
        spots.push_back({k, x, y});
        x += ObjectPitch;
    }
    return spots;
}

// ---------------------------------------------------------------------------

TF_SCEN::TF_SCEN(GameDisplay* display) : Form(Kind::Page, QSize(800, 600), display) {
    setObjectName(QString::fromLatin1(MissionSelectionName));

    shadow_ = SHELL_MakeTitleLabel(this, TitleShadow, TitleCaption, TitlePixels);
    title_ = SHELL_MakeTitleLabel(this, Title, TitleCaption, TitlePixels);

    grid_ = new DataGrid(this, GridRect);
    grid_->setObjectName(QString::fromLatin1(GridName));
    grid_->setColCount(GridColumns);
    grid_->setFixedRows(1);
    grid_->setFixedCols(1);
    grid_->setDefaultRowHeight(GridRowHeight);
    grid_->setGridColour(clSilver);
    grid_->setRowSelect(true);
    // The column is ignored because a whole row is selected. Returning true accepts the selection.
    grid_->onSelectCell = [this](int, int row) {
        DGsc1SelectCell(row);
        return true;
    };
    // Adds the a.s.a.p. mark over the goal cell of a mission whose deadline[2] is 0. Heading,
    // other columns and unused records are left as the grid drew them.
    grid_->onDrawCell = [](Canvas& c, int col, int row, const QRect& rect, GridCellState) {
        if (col != GoalColumn || row < 1) return;
        const MissionRecord* r = missionRecord(row);
        if (!r || r->number == 0 || r->deadline[2] != 0) return;
        SetGameFont(c, "small fonts", AsapPoints, false, clYellow);
        c.brush = {Grey, BrushStyle::Solid};
        c.textOut(rect.left() + AsapOffsetX, rect.top() + AsapOffsetY, AsapText);
    };

    select_ = makePushButton(this, SelectButton);
    select_->setFont(makeFontPx("Arial", SelectPixels, true));
    connect(select_, &QPushButton::clicked, this, [this] { btSELECTClick(); });

    minimize_ = new SpeedButton(this, MinimizeButton.x, MinimizeButton.y, MinimizeButton.width,
                                MinimizeButton.height, gameText(MinimizeButton.caption));
    minimize_->setObjectName(QString::fromLatin1(MinimizeButton.name));
    minimize_->onClick = [this] { btMINIMIZEClick(); };
}

void TF_SCEN::onActivate() { FormActivate(); }

// Puts the page into its starting state at each activation, with mission 1 selected. The panel
// image comes first because drawPanel does nothing while it is null, and onClose has dropped the
// one from the last visit.
void TF_SCEN::FormActivate() {
    panel_ = QImage(MissionPanelWidth, MissionPanelHeight, QImage::Format_RGB32);
    panel_.fill(Qt::black);
    reports_.forget();
    // One row more than there are missions, for the heading in row 0. The rows must exist before
    // the list is filled.
    grid_->setRowCount(MissionCount + 1);
    SC_FillMissionList();
    selectedRow_ = 1;
    grid_->setTopRow(1);
    grid_->setRow(1);
    int width = 0;
    for (int c = 0; c < GridColumns; ++c) {
        grid_->setColWidth(c, ColumnWidths[c]);
        width += ColumnWidths[c];
    }
    // The columns add up to 0 + 39 + 143 + 130 = 312, so the grid becomes 338 wide; its height is
    // kept.
    grid_->resize(width + GridWidthBeyondColumns, grid_->height());
    // SC_FillMissionList has just given this column 9 points, so the change to 10 has to come
    // after it. Face and weight are taken over from that font.
    CanvasFont nameFont = grid_->column(NameColumn).font.value_or(CanvasFont{});
    nameFont.setSize(scaledFontPoints(GameSettings.fontScale, NameColumnPoints));
    grid_->column(NameColumn).font = nameFont;
    grid_->invalidate();
    invalidate();
}

void TF_SCEN::SC_FillMissionList() {
    for (int c = 1; c < GridColumns; ++c) grid_->setCell(c, 0, ColumnHeadings[c]);
    CanvasFont nameFont;
    nameFont.name = "ARIAL";
    nameFont.bold = true;
    nameFont.setSize(scaledFontPoints(GameSettings.fontScale, GridTextPoints));
    CanvasFont goalFont = nameFont;
    goalFont.bold = false;
    grid_->column(NameColumn).font = nameFont;
    grid_->column(GoalColumn).font = goalFont;

    int row = 0;
    for (int n = 1; n <= MissionCount && n <= MaxMissions; ++n) {
        if (MissionTable[n].number == 0) continue;
        ++row;
        const MissionRecord& r = MissionTable[row];
        grid_->setCell(1, row, std::to_string(row));
        grid_->setCell(NameColumn, row, r.name.str());
        // Any other kind of mission keeps the empty text, which is still written to the cell, so
        // nothing from an earlier filling stays there.
        const char* goal = "";
        switch (r.kind) {
            case MissionKindProfit: goal = "Make Profit"; break;
            case MissionKindOscar: goal = "Win Fash. Oscar"; break;
            case MissionKindBrand: goal = "Brand Continent"; break;
            default: break;
        }
        grid_->setCell(GoalColumn, row, goal);
    }
}

// Row 0 is remembered but not drawn. While it is selected, a repaint shows the page background
// without a panel.
void TF_SCEN::DGsc1SelectCell(int row) {
    selectedRow_ = row;
    if (row != 0) SC_DrawMissionPanel(row);
}

void TF_SCEN::onPaint(Canvas& canvas) { FormPaint(canvas); }

void TF_SCEN::FormPaint(Canvas& canvas) {
    canvas.drawPicture(0, 0, MissionBackgroundPicture);
    drawPanel(canvas, selectedRow_);
}

// Draws straight to the form's canvas, so a new selection shows without a repaint of the whole
// page.
void TF_SCEN::SC_DrawMissionPanel(int index) { drawPanel(canvas(), index); }

// Builds the panel in the off-screen image panel_ and copies it to the target in one piece, so
// half-drawn states never reach the screen. Both the page's paint and a row selection come through
// here. An invalid index or a missing image draws nothing.
void TF_SCEN::drawPanel(Canvas& target, int index) {
    const MissionRecord* r = missionRecord(index);
    if (!r || panel_.isNull()) return;
    Canvas panel(panel_);
    // The page background is drawn shifted by the panel's own position, so the part that lands in
    // the image is the part lying under the panel. It also wipes out the mission drawn before.
    panel.drawPicture(-MissionPanelX, -MissionPanelY, MissionBackgroundPicture);

    useFont(panel, "ARIAL", LabelPoints, true, clYellow);
    const PanelLabel labels[] = {
        {"Objective:", ObjectiveY},
        {"Time:", TimeY},
        {"Cash:", CashY},
        {nullptr, EmployeesY},
        {nullptr, ObjectsLabelY},
    };
    const std::string employees = std::string(sCompany) + " " + sEmployees;
    const std::string objects = std::string(sCompany) + " " + sObject + "s";
    for (const PanelLabel& l : labels) {
        const std::string text = l.text ? l.text : (l.y == EmployeesY ? employees : objects);
        panel.shadowText(PanelLabelX, l.y, text, clYellow);
    }

    panel.drawPicture(CashPictureX, CashPictureY, CashPicture);
    useFont(panel, "ARIAL", LabelPoints, true, clYellow);
    // The record holds cash in thousands: 500 is shown as the text for 500000.
    panel.shadowText(ValueX + 1, CashY, FF_MoneyText(r->cash * 1000).str(), clYellow);

    SC_DrawObjectiveLine(static_cast<std::uint16_t>(index), r->kind, r->target, r->profitTarget, r->deadline[2],
                         panel, ValueX + 1, ObjectiveY, ObjectiveIconX, ObjectiveIconY, 0, false);

    // The objective line was given this canvas and may have changed its font, so the font is set
    // again.
    useFont(panel, "ARIAL", LabelPoints, true, clYellow);
    // deadline[1] decides whether there is a limit, and deadline[2] is the number shown: 1 and 90
    // give "90 Days".
    const std::string time = r->deadline[1] != 0 ? std::to_string(r->deadline[2]) + " Days" : NoTimeLimitText;
    panel.shadowText(ValueX + 1, TimeY, time, clYellow);

    // Every card passes through the one shared unitCardBitmap, so each is copied to the panel
    // before the next is drawn. If a card cannot be drawn, its place stays empty.
    for (const PanelSpot& s : SC_UnitCardSpots(index))
        if (COMB_DrawUnitCard(r->units[s.slot].item, OwnStrength, 0, MissionCardSide, 0))
            panel.draw(s.x, s.y, unitCardBitmap);

    for (const PanelSpot& s : SC_ObjectSpots(index)) {
        const MissionObject& o = r->objects[s.slot];
        // Type 0 is already left out by SC_ObjectSpots; this keeps larger types and bad subtypes
        // from reading outside TypeCatalog. An object skipped here still keeps its place, so the
        // ones after it do not move up.
        if (o.type > TypeCount || o.subtype < 1 || o.subtype > SubtypeCount) continue;
        const SubtypeRecord& sub = TypeCatalog[o.type].sub[o.subtype];
        // The subtype is pictured by the item at its lastCatalogIndex. Without one only the
        // picture is missing; the name below is written all the same.
        if (sub.lastCatalogIndex > 0 && FF_DrawItemThumbnail(static_cast<std::uint16_t>(sub.lastCatalogIndex), 3, 0))
            panel.draw(s.x, s.y, thumbnailBitmap);
        useFont(panel, "ARIAL", ObjectNamePoints, true, clYellow);
        panel.shadowText(s.x, s.y + ObjectNameY, sub.name.str(), clYellow);
    }

    useFont(panel, "ARIAL", SituationPoints, true, clYellow);
    panel.shadowText(SituationX, EconomyY, "World Situation:", clYellow);
    const std::string economy = SC_WorldEconomyText(r->worldEconomy);
    // A value outside the bands has no text to paint, so it goes to reports_ with its number, and
    // the rest of the panel is still drawn.
    if (economy.empty())
        reports_.reportLater(NoEconomyText + std::to_string(r->worldEconomy));
    else
        panel.shadowText(SituationValueX, EconomyY, economy, clYellow);
    panel.shadowText(SituationX, BrandY, std::string(sCompany) + " Status in The World:", clYellow);
    const std::string brand = SC_BrandPositionText(r->brandPosition);
    if (brand.empty())
        reports_.reportLater(NoBrandText + std::to_string(r->brandPosition));
    else
        panel.shadowText(SituationValueX, BrandY, brand, clYellow);

    // The canvas is flushed before its image is copied, so that the copy holds everything drawn
    // above.
    panel.flush();
    target.draw(MissionPanelX, MissionPanelY, panel_);
}

// Takes the row from the grid itself, not from selectedRow_. Row 1 is the training mission; every
// other row clears trainingMode, so that an earlier choice of row 1 does not carry over.
void TF_SCEN::btSELECTClick() {
    FF_PlayEffect(ClickEffectCode);
    const int row = grid_->row();
    if (row == 1) {
        GameState.trainingMode = 1;
        TUT_StartHostTimers();
    } else {
        GameState.trainingMode = 0;
    }
    // The row is passed on as one byte, so it must stay within 255.
    SC_PUNIizMSCENuG(static_cast<std::uint8_t>(row));
    close();
    if (Form* players = forms().find("F_igrac")) players->show();
}

void TF_SCEN::btMINIMIZEClick() { display().minimize(); }

// Frees the image while the page is closed. Until the next activation makes a new one, drawPanel
// returns at once.
void TF_SCEN::onClose() { panel_ = QImage(); }

TF_SCEN* F_SCEN() { return forms().as<TF_SCEN>(MissionSelectionName); }
