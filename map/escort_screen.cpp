// F_pratnja (form TF_pratnja): the escort screen. Layout first, then
// activation, paint, the grid and its scroll, the handlers.
#include "map/escort_screen.h"

#include <QPushButton>

#include "map/cards.h"
#include "map/rules/end_of_day.h"
#include "map/status_panel.h"
#include "platform/controls.h"
#include "platform/display.h"
#include "platform/form_registry.h"
#include "platform/shared_bitmaps.h"
#include "world/effects.h"
#include "world/escort_rules.h"
#include "world/ff_core.h"
#include "world/uihost.h"

namespace {

// ---------------------------------------------------------------------------
// Layout of the escort screen (a full page of the display).

using ButtonLayout = ControlRow;
// Both buttons share the left column: x 17 and width 192. Since 547 + 28 = 575, Down starts
// exactly where Up ends, so a change to one height or y needs a change to the other row.
constexpr ButtonLayout UpButton{"btGORE", "UP", 17, 547, 192, 28};
constexpr ButtonLayout DownButton{"btDOLE", "Down", 17, 575, 192, 28};
// Where Up and Down stand until the opener lays them out under the grid.
constexpr int ButtonsDesignX = 224, ButtonsDesignY = 547;
constexpr ButtonLayout RepairButton{"sbtREPAIR", "Repair Unit", 367, 296, 97, 25};
constexpr ButtonLayout SellButton{"sbtProdaj", "Sell Unit", 367, 332, 97, 25};
constexpr ButtonLayout CloseButton{"Button1", "Close", 683, 2, 75, 22};
constexpr ButtonLayout MinimizeButton{"btMINIMIZE", "_", 765, 2, 25, 22};

constexpr const char* Title = "Company Escort Units";
// The title is drawn twice: a navy copy one pixel right and two pixels down of the yellow one
// gives it a shadow. Both copies must keep the same text and font size.
constexpr int TitleShadowX = 238, TitleShadowY = 4;
constexpr int TitleX = 237, TitleY = 2;

constexpr const char* Background = "\\SLI\\SCR\\FULL\\GRAD2.JPG";
struct Frame {
    const char* picture;
    int x, y;
    Keying keying;
};
constexpr Frame Frames[] = {
    {"\\SLI\\SCR\\LABEL\\LUK.BMP", 224, 98, Keying::BottomLeft},
    {"\\SLI\\SCR\\LABEL\\PRbox.BMP", 224, 110, Keying::BottomLeft},
    {"\\SLI\\SCR\\LABEL\\PRlamD.BMP", 209, 2, Keying::KeyColour},
    {"\\SLI\\SCR\\LABEL\\PRlamL.BMP", 2, 2, Keying::KeyColour},
    {"\\SLI\\SCR\\LABEL\\lamH1.BMP", 17, 2, Keying::KeyColour},
};

constexpr Colour GridGrey = makeColour(128, 128, 128);
constexpr int UnitCardX = 244, UnitCardY = 130;
constexpr int ItemCardX = 244, ItemCardY = 206;
// QRect takes a width and a height, so the right and bottom edges 434 and 207 are turned into 190
// by 77. The unit card is placed at its top left corner.
constexpr QRect UnitBox{244, 130, 434 - 244, 207 - 130};
// The strip bitmap holds the visible grid and one more row.
constexpr int StripHeight = EscortGridHeight + EscortCellPitch;
constexpr int ScrollSteps = 3;
constexpr int ScrollWaitMs = 50;

QPushButton* push(Form* form, const ButtonLayout& b) { return makePushButton(form, b, 8, true); }

SpeedButton* speed(Form* form, const ButtonLayout& b) { return makeBoldSpeedButton(form, b, 8, false); }

}  // namespace

TF_pratnja::TF_pratnja(GameDisplay* display) : Form(Kind::Page, QSize(800, 600), display) {
    setObjectName(QString::fromLatin1(EscortScreenName));
    setFormColour(clBlack);
    CanvasFont titleFont;
    titleFont.name = "ARIAL";
    titleFont.setSize(14);
    titleFont.bold = true;
    titleFont.colour = clNavy;
    Label1_ = new Label(this, TitleShadowX, TitleShadowY, gameText(Title));
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setLabelFont(titleFont);
    titleFont.colour = clYellow;
    lbNatpis_ = new Label(this, TitleX, TitleY, gameText(Title));
    lbNatpis_->setObjectName(QStringLiteral("lbNatpis"));
    lbNatpis_->setLabelFont(titleFont);

    btGORE_ = push(this, UpButton);
    btDOLE_ = push(this, DownButton);
    btGORE_->move(ButtonsDesignX, ButtonsDesignY);
    btDOLE_->move(ButtonsDesignX, ButtonsDesignY + UpButton.height);
    connect(btGORE_, &QPushButton::clicked, this, [this] { btGOREClick(); });
    connect(btDOLE_, &QPushButton::clicked, this, [this] { btDOLEClick(); });
    sbtREPAIR_ = speed(this, RepairButton);
    sbtProdaj_ = speed(this, SellButton);
    sbtREPAIR_->onClick = [this] { sbtREPAIRClick(); };
    sbtProdaj_->onClick = [this] { sbtProdajClick(); };
    Button1_ = push(this, CloseButton);
    connect(Button1_, &QPushButton::clicked, this, [this] { btCLOSEClick(); });
    btMINIMIZE_ = push(this, MinimizeButton);
    connect(btMINIMIZE_, &QPushButton::clicked, this, [this] { btMINIMIZEClick(); });
    setCancelButton(Button1_);
}

// Moves the buttons from their place at construction to the left column. It changes geometry only,
// so running it before each showing does no harm.
void TF_pratnja::PRAT_LayoutEscortButtons() {
    placeControl(btGORE_, UpButton.x, UpButton.y, UpButton.width, UpButton.height);
    placeControl(btDOLE_, DownButton.x, DownButton.y, DownButton.width, DownButton.height);
}

// Starts each activation from the top row with nothing selected, because a cell number or record
// index kept from before need not match the newly filled list. Repair is disabled here; Sell stays
// enabled, and its handler returns while no unit is selected.
void TF_pratnja::onActivate() {
    escortCellBitmap_.emplace(EscortGridWidth, StripHeight, QImage::Format_RGB32);
    escortScroll_ = 0;
    PRAT2_FillEscortList();
    escortCell_ = 0;
    escortUnit_ = 0;
    sbtREPAIR_->setEnabled(false);
    invalidate();
}

// The strip is needed only while the screen is open. PRAT2_PrepareScroll makes a new one if it
// finds none.
void TF_pratnja::onClose() { escortCellBitmap_.reset(); }

// Rebuilds the whole page from the scroll position and the selected unit, since the click handlers
// draw straight on the canvas. The background must come first because the rest lies on it, and the
// frames follow the grid so that they lie over it.
void TF_pratnja::onPaint(Canvas& c) {
    c.drawPicture(0, 0, Background);
    PRAT2_DrawEscortStrip(c);
    FF_DrawStatusPanel(c);
    for (const Frame& f : Frames) {
        PictureDraw how;
        how.keying = f.keying;
        how.key = clWhite;
        c.drawPicture(f.x, f.y, f.picture, how);
    }
    if (escortUnit_ != 0) PRAT_ShowEscortUnit(c, escortUnit_);
}

// Rows count from 0 but cells from 1, two to a row: row 3 holds cells 7 and 8. The origin lets the
// same code draw on the page, at the grid's corner, and on the scroll strip, at 0,0.
void TF_pratnja::drawRows(Canvas& c, int firstRow, int rows, int originX, int originY) {
    for (int r = 0; r < rows; ++r) {
        for (int side = 1; side <= 2; ++side) {
            const int cell = 2 * (firstRow + r) + side;
            // A row past the end of the list has no cards, and an odd count leaves the last right
            // cell without one. Such cells keep the grey the caller has filled in.
            if (cell < 1 || cell > EscortList.count || cell > EscortEntryLast) continue;
            const EscortEntry& e = EscortList.entry[cell];
            // A sold unit leaves a zeroed entry behind. The list does not close up, so the cells
            // after it keep their numbers.
            if (e.owned == 0) continue;
            // The card is drawn into the shared unitCardBitmap, which the next card reuses, so it
            // is copied out at once. When no card was drawn, the copy is skipped and an older card
            // cannot appear in this cell.
            if (!COMB_DrawUnitCard(e.item, OwnStrength, static_cast<std::uint8_t>(e.owned), 0, 0)) continue;
            // The column constants are page positions. Taking off EscortGridX makes them relative
            // to the grid, and the origin then moves them to the target canvas.
            const int x = (side == 1 ? EscortLeftX : EscortRightX) - EscortGridX + originX;
            const int y = originY + EscortCellPitch * r + EscortCellInner;
            c.draw(x, y, unitCardBitmap);
        }
    }
}

void TF_pratnja::PRAT2_DrawEscortStrip(Canvas& c) {
    c.brush = {GridGrey, BrushStyle::Solid};
    c.fillRect(EscortGridX, EscortGridY, EscortGridX + EscortGridWidth, EscortGridY + EscortGridHeight);
    drawRows(c, escortScroll_, EscortVisibleRows, EscortGridX, EscortGridY);
}

// Draws nothing for index 0, an index out of range or a record without an item, so callers may
// pass a selection unchecked. The item card is drawn even when the unit card could not be.
void TF_pratnja::PRAT_ShowEscortUnit(Canvas& c, int index) {
    if (index < 1 || index > MaxOwnedObjects || MoPR[index].IDX == 0) return;
    if (COMB_DrawUnitCard(MoPR[index].IDX, OwnStrength, static_cast<std::uint8_t>(index), 0, 0))
        c.draw(UnitCardX, UnitCardY, unitCardBitmap);
    FF_DrawItemCard(ItemCardX, ItemCardY, 0, static_cast<std::uint16_t>(index), OwnStrength, 0, c, 0, 0, 0);
}

// Must run before escortScroll_ changes, as it works from the old position. At scroll 4, going
// down draws from row 4 and going up from row 3, in both cases one row more than is visible.
void TF_pratnja::PRAT2_PrepareScroll(int direction) {
    if (!escortCellBitmap_) escortCellBitmap_.emplace(EscortGridWidth, StripHeight, QImage::Format_RGB32);
    Canvas strip(*escortCellBitmap_);
    strip.brush = {GridGrey, BrushStyle::Solid};
    strip.fillRect(0, 0, EscortGridWidth, StripHeight);
    // Down: the visible rows and the one under them; up: the one above first.
    const int first = direction > 0 ? escortScroll_ : escortScroll_ - 1;
    drawRows(strip, first, EscortVisibleRows + 1, 0, 0);
}

void TF_pratnja::PRAT2_DrawScrollStep(int direction, int step) {
    if (!escortCellBitmap_) return;
    // Multiplying before dividing makes the last step a full row even if the pitch is not a
    // multiple of three. With a pitch of 90 the offsets would be 30, 60, 90 going down and 60, 30,
    // 0 going up.
    const int shift = EscortCellPitch * step / ScrollSteps;
    const int offset = direction > 0 ? shift : EscortCellPitch - shift;
    canvas().copyRect(QRect(EscortGridX, EscortGridY, EscortGridWidth, EscortGridHeight), *escortCellBitmap_,
                      QRect(0, offset, EscortGridWidth, EscortGridHeight));
}

// Waits after the first and second steps only, 100 ms in all. It leaves escortScroll_ alone; the
// button handlers change it afterwards.
void TF_pratnja::PRAT2_ScrollEscortStrip(int direction) {
    PRAT2_PrepareScroll(direction);
    for (int step = 1; step <= ScrollSteps; ++step) {
        PRAT2_DrawScrollStep(direction, step);
        if (step < ScrollSteps) FF_WaitMs(ScrollWaitMs);
    }
}

// At the top row it returns before the click sound. The position is lowered only after the slide,
// which needs the old value to find the row coming into view.
void TF_pratnja::btGOREClick() {
    if (!PRAT_CanScrollUp(escortScroll_)) return;
    messageHost().playEffect(ClickEffectCode);
    PRAT2_ScrollEscortStrip(-1);
    --escortScroll_;
}

void TF_pratnja::btDOLEClick() {
    if (!PRAT_CanScrollDown(escortScroll_, EscortList.count)) return;
    messageHost().playEffect(ClickEffectCode);
    PRAT2_ScrollEscortStrip(1);
    ++escortScroll_;
}

// The caller must have checked that the cell is in range and filled, as the entry is read
// unchecked. The box is blacked out first so that nothing of the previous card remains.
void TF_pratnja::selectEntry(int cell) {
    escortCell_ = cell;
    escortUnit_ = EscortList.entry[cell].owned;
    Canvas& c = canvas();
    c.brush = {clBlack, BrushStyle::Solid};
    c.fillRect(UnitBox);
    PRAT_ShowEscortUnit(c, escortUnit_);
    sbtREPAIR_->setEnabled(PRAT_RepairOffered(escortUnit_));
}

void TF_pratnja::onMouseDown(Qt::MouseButton button, int x, int y) {
    if (button != Qt::LeftButton) return;
    const int cell = PRAT_EscortEntryAt(x, y, escortScroll_);
    // Cell 0 means the press hit no entry, and it is tested before the table is read. A press on
    // an empty cell keeps the current selection.
    if (cell == 0 || EscortList.entry[cell].owned == 0) return;
    selectEntry(cell);
}

// A refused repair leaves the screen as it was. After a successful one the unit stays selected,
// and the grid, status panel and cards are redrawn to show its new state.
void TF_pratnja::sbtREPAIRClick() {
    if (escortUnit_ == 0) return;
    if (PRAT_RepairUnit(escortUnit_) != EscortResult::Done) return;
    sbtREPAIR_->setEnabled(false);
    Canvas& c = canvas();
    PRAT2_DrawEscortStrip(c);
    FF_DrawStatusPanel(c);
    PRAT_ShowEscortUnit(c, escortUnit_);
}

void TF_pratnja::PRAT2_ClearEscortSlot(int cell) {
    if (cell < 1 || cell > EscortEntryLast) return;
    // Turns the list cell into a place on screen: at scroll 3, cell 8 becomes 2, the right cell of
    // the top row. An entry scrolled out of view is zeroed without any drawing.
    const int visible = cell - 2 * escortScroll_;
    if (visible >= 1 && visible <= EscortVisibleCells) {
        Canvas& c = canvas();
        c.brush = {GridGrey, BrushStyle::Solid};
        const int x = PRAT2_CellX(visible), y = PRAT2_CellTop(visible) + EscortGridY;
        c.fillRect(x, y, x + CardBitmapWidth, y + CardBitmapHeight);
    }
    EscortList.entry[cell].item = 0;
    EscortList.entry[cell].owned = 0;
}

void TF_pratnja::sbtProdajClick() {
    if (escortUnit_ == 0) return;
    if (PRAT_SellUnit(escortUnit_) != EscortResult::Done) return;
    // The cell is kept in a local because the selection is cleared before the drawing starts. From
    // then on a repaint cannot ask for the sold unit's cards.
    const int cell = escortCell_;
    escortCell_ = 0;
    escortUnit_ = 0;
    sbtREPAIR_->setEnabled(false);
    Canvas& c = canvas();
    FF_DrawStatusPanel(c);
    PRAT2_ClearEscortSlot(cell);
    c.brush = {clBlack, BrushStyle::Solid};
    c.fillRect(UnitBox);
    // A sale that decided the game (won or lost) leaves the screen; its
    // opener ends the game.
    if (FF_GameDecided()) close();
}

void TF_pratnja::btCLOSEClick() {
    messageHost().playEffect(ClickEffectCode);
    close();
}

void TF_pratnja::btMINIMIZEClick() { display().minimize(); }

// A form that is not registered, or is of another type, gives null and nothing opens. The layout
// comes first because showModal returns only after the screen has closed.
void PRAT_OpenEscortScreen() {
    auto* escort = dynamic_cast<TF_pratnja*>(forms().find(EscortScreenName));
    if (escort == nullptr) return;
    escort->PRAT_LayoutEscortButtons();
    escort->showModal();
}
