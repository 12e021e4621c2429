// F_BAZA (form TF_BAZA): the station screen. Layout first, then activation,
// paint, the slot panels and their scroll, the handlers.
#include "map/station_screen.h"

#include <algorithm>
#include <string>

#include <QPushButton>

#include "map/cards.h"
#include "map/status_panel.h"
#include "map/tutorial_timer.h"
#include "map/world_map_commands.h"
#include "platform/controls.h"
#include "platform/display.h"
#include "platform/form_registry.h"
#include "platform/shared_bitmaps.h"
#include "world/brand.h"
#include "world/effects.h"
#include "world/ff_core.h"
#include "world/messages.h"
#include "world/owned.h"
#include "world/station_rules.h"
#include "world/uihost.h"

namespace {

// ---------------------------------------------------------------------------
// Layout of the station screen (a full page of the display).

constexpr const char* Background = "\\SLI\\SCR\\BAZA1.JPG";
constexpr const char* StationLabel = "\\SLI\\SCR\\baz\\BZlabH.BMP";
constexpr const char* LeftFrame = "\\SLI\\SCR\\BAZ\\BZrmLEFT.BMP";
constexpr const char* RightFrame = "\\SLI\\SCR\\BAZ\\BZrmRGT.BMP";
constexpr const char* TransferFrame = "\\SLI\\SCR\\BAZ\\bzTRAN.BMP";
constexpr int LeftFrameX = 284, LeftFrameY = 0;

constexpr int Pn1X = 14, Pn1Y = 15;
constexpr int Pn2X = 300, Pn2Y = 15;
// Two insets, one pitch and one card: the gap after the second column is taken off again, so both
// margins are equal.
constexpr int PanelWidth = 2 * TF_BAZA::SlotInset + 2 * TF_BAZA::SlotPitchX - (TF_BAZA::SlotPitchX - CardBitmapWidth);
constexpr int ScrollButtonHeight = 22;
constexpr QRect Pn0Rect{602, 0, 198, 415};
constexpr int TransWidth = 120, TransHeight = 265;
// Stands directly left of pn0: x = 602 - 120 = 482. The move button hangs 3 pixels below it.
constexpr QRect PnTransRect{Pn0Rect.x() - TransWidth, 0, TransWidth, TransHeight};
constexpr QRect IMtransRect{15, 15, 105, 235};
constexpr QRect MoveRect{PnTransRect.x(), TransHeight + 3, TransWidth, 22};

// The objects column: the unit panel covers it in transfer mode.
constexpr int ObjectsX = Pn0Rect.x();
constexpr int ObjectPanelPitch = 140;

using ButtonLayout = ControlRow;
constexpr ButtonLayout TransferButton{"sbtTransferUnits", "", 200, 568, 130, 25};
constexpr ButtonLayout ImproveButton{"sbtImproveBase", "Improve Station", 335, 568, 110, 25};
constexpr ButtonLayout HelpButton{"sbtQhelp", "?", 450, 568, 25, 25};
constexpr ButtonLayout CloseButton{"sbtClose", "Close", 480, 568, 80, 25};
constexpr ButtonLayout MinimizeButton{"btMINIMIZE", "_", 565, 568, 25, 25};

constexpr const char* TransferOnCaption = "Done Transfer";
const std::string TransferOffCaption = std::string("Transfer ") + sEmployees;
const std::string MoveToCityCaption = std::string("Move to ") + sCity;
constexpr const char* MoveToEscortCaption = "Move to escort";

constexpr Colour SlotBlue = makeColour(0, 0, 160);
constexpr Colour SlotGrey = makeColour(110, 110, 110);
constexpr Colour SelectionRed = clRed;
constexpr Colour PanelFill = makeColour(0, 0, 64);
constexpr int StepsPerRow = 3;
constexpr int ScrollWaitMs = 100;

SpeedButton* speed(Form* form, const ButtonLayout& b) { return makeBoldSpeedButton(form, b, 8, false); }

// An unknown type gives an empty word, which leaves the kind blank in the object panel.
std::string kindWord(int type) {
    switch (type) {
        case TipBrandObject: return "Brand";
        case TipFactory: return "Production";
        case TipShop: return "Sales";
        default: return {};
    }
}

}  // namespace

// Builds the controls once; slots and pictures are loaded at each activation. The escort and
// station panels are not controls but rectangles painted on the page, so their clicks arrive
// through onMouseDown. The layout made here uses whatever BazaSlots holds now and is made again in
// onActivate. The transfer controls start hidden, to match transfer mode being off.
TF_BAZA::TF_BAZA(GameDisplay* display) : Form(Kind::Page, QSize(800, 600), display) {
    setObjectName(QString::fromLatin1(StationScreenName));
    setFormColour(clBlack);

    BTgore_ = new QPushButton(gameText("Up"), this);
    BTgore_->setObjectName(QStringLiteral("BTgore"));
    BTdole_ = new QPushButton(gameText("Down"), this);
    BTdole_->setObjectName(QStringLiteral("BTdole"));
    connect(BTgore_, &QPushButton::clicked, this, [this] { BTgoreClick(); });
    connect(BTdole_, &QPushButton::clicked, this, [this] { BTdoleClick(); });

    pn0_ = new Panel(this, Pn0Rect);
    pn0_->setObjectName(QStringLiteral("pn0"));
    pn0_->setColour(PanelFill);
    pn0_->setBevelOuter(Bevel::None);
    pn0Frame_ = new Image(pn0_, QRect(0, 0, Pn0Rect.width(), Pn0Rect.height()));
    pnTRANS_ = new Panel(this, PnTransRect);
    pnTRANS_->setObjectName(QStringLiteral("pnTRANS"));
    pnTRANS_->setColour(PanelFill);
    pnTRANS_->setBevelOuter(Bevel::None);
    transFrame_ = new Image(pnTRANS_, QRect(0, 0, TransWidth, TransHeight));
    IMtrans_ = new Image(pnTRANS_, IMtransRect);
    IMtrans_->setObjectName(QStringLiteral("IMtrans"));
    IMtrans_->setCentre(true);
    btMOVE_ = new QPushButton(this);
    btMOVE_->setObjectName(QStringLiteral("btMOVE"));
    placeControl(btMOVE_, MoveRect.x(), MoveRect.y(), MoveRect.width(), MoveRect.height());
    setControlFont(btMOVE_, "ARIAL", 7, true);
    connect(btMOVE_, &QPushButton::clicked, this, [this] { btMOVEClick(); });

    sbtTransferUnits_ = speed(this, TransferButton);
    sbtTransferUnits_->setCaption(gameText(TransferOffCaption));
    sbtTransferUnits_->onClick = [this] { sbtTransferUnitsClick(); };
    // "Improve Station" has no handler.
    sbtImproveBase_ = speed(this, ImproveButton);
    sbtQhelp_ = speed(this, HelpButton);
    sbtQhelp_->onClick = [this] { sbtQhelpClick(); };
    sbtClose_ = speed(this, CloseButton);
    sbtClose_->onClick = [this] { sbtCloseClick(); };
    btMINIMIZE_ = makePushButton(this, MinimizeButton);
    connect(btMINIMIZE_, &QPushButton::clicked, this, [this] { btMINIMIZEClick(); });
    setCancelButton(sbtClose_);

    timer_ = new Timer(this, StationTimerMs, true);
    timer_->onTimer = [this] { Timer1Timer(); };
    layoutPanels();
    pn0_->hide();
    pnTRANS_->hide();
    btMOVE_->hide();
}

// Two slots a row, rounded up: 5 slots need 3 rows. Without an escort one empty row remains, so
// the panel keeps a height.
int TF_BAZA::escortRows() const { return std::max(1, (BazaSlots.escortCount + 1) / 2); }

// Rows count from 0, so slot 5 is in row 2. The result is 0 both when the last unit is in the
// first row and when there is none.
int TF_BAZA::lastOccupiedEscortRow() const {
    int last = 0;
    for (int s = 1; s <= BazaSlots.escortCount; ++s)
        if (BazaSlots.escort[s] != 0) last = (s - 1) / 2;
    return last;
}

// The escort panel grows with its rows up to EscortRowsShown, and the scroll buttons follow its
// lower edge, so BazaSlots must be filled first. QRect::bottom() is the last row inside the
// rectangle, hence the + 1. The second button takes the remainder when the width is odd.
void TF_BAZA::layoutPanels() {
    const int rows = std::min(escortRows(), EscortRowsShown);
    pn1_ = QRect(Pn1X, Pn1Y, PanelWidth, 2 * SlotInset + rows * SlotPitchY);
    pn2_ = QRect(Pn2X, Pn2Y, PanelWidth, 2 * SlotInset + StationRows * SlotPitchY);
    const int half = PanelWidth / 2;
    placeControl(BTgore_, pn1_.x(), pn1_.bottom() + 1, half, ScrollButtonHeight);
    placeControl(BTdole_, pn1_.x() + half, pn1_.bottom() + 1, PanelWidth - half, ScrollButtonHeight);
    placeControl(pn0_, Pn0Rect.x(), Pn0Rect.y(), Pn0Rect.width(), Pn0Rect.height());
    placeControl(pnTRANS_, PnTransRect.x(), PnTransRect.y(), PnTransRect.width(), PnTransRect.height());
}

// Slots count from 1, left to right and then down. The row is relative to the scroll position:
// with escortTop_ 1, slot 3 is at the top left, and slots 1 and 2 get row -1, above the panel.
QPoint TF_BAZA::escortSlotPoint(int s) const {
    const int row = (s - 1) / 2 - escortTop_, column = (s - 1) % 2;
    return {pn1_.x() + SlotInset + column * SlotPitchX, pn1_.y() + SlotInset + row * SlotPitchY};
}

QPoint TF_BAZA::stationSlotPoint(int s) const {
    const int row = (s - 1) / 2, column = (s - 1) % 2;
    return {pn2_.x() + SlotInset + column * SlotPitchX, pn2_.y() + SlotInset + row * SlotPitchY};
}

void TF_BAZA::onActivate() {
    // The slots come first because the layout depends on the escort's size. Each visit starts
    // unscrolled with escort slot 1 selected, while transfer mode carries over from the visit
    // before. At most one of the two selections is ever nonzero, which tells btMOVEClick the
    // direction.
    BAZA_FillSlots();
    escortTop_ = 0;
    selectedEscort_ = 1;
    selectedStation_ = 0;
    layoutPanels();
    pn0Frame_->setPicture(keyedImage(loadPicture(RightFrame), clWhite));
    transFrame_->setPicture(keyedImage(loadPicture(TransferFrame), clWhite));
    pn0_->setVisible(transferMode_);
    pnTRANS_->setVisible(transferMode_);
    btMOVE_->setVisible(transferMode_);
    invalidate();
}

void TF_BAZA::onPaint(Canvas& c) {
    c.drawPicture(0, 0, Background);
    const std::uint8_t city = GameState.currentCountry;
    if (city >= 1 && city <= CountryLast) {
        // k counts only occupied slots, so the panels close up: objects in slots 1 and 3 are drawn
        // at y 0 and 140.
        int k = 0;
        for (int s = 1; s <= MaxObjectsPerCity; ++s)
            if (const int b = zm[city].objectSlots[s]; b != 0) BAZA_DrawObjectPanel(c, b, k++);
    }
    PictureDraw white;
    white.keying = Keying::KeyColour;
    white.key = clWhite;
    c.drawPicture(pn2_.x() + (pn2_.width() - 83) / 2, height() - 74, StationLabel, white);
    c.drawPicture(LeftFrameX, LeftFrameY, LeftFrame, white);
    drawSlots(c);
    FF_DrawStatusPanel(c);
}

// A crossed box stands for an empty slot and also for a unit whose card could not be drawn. Grey
// marks a station slot beyond the capacity; a unit in such a slot still shows its card. The shared
// card bitmap is copied before another card can replace it.
void TF_BAZA::drawSlot(Canvas& c, QPoint at, int owned, bool grey) {
    if (owned != 0 && COMB_DrawUnitCard(MoPR[owned].IDX, OwnStrength, static_cast<std::uint8_t>(owned), 0, 0)) {
        c.draw(at.x(), at.y(), unitCardBitmap);
        return;
    }
    const int w = CardBitmapWidth, h = CardBitmapHeight;
    c.brush = {grey ? SlotGrey : SlotBlue, BrushStyle::Solid};
    c.pen = CanvasPen{};
    c.pen.colour = grey ? clSilver : clYellow;
    c.rectangle(at.x(), at.y(), at.x() + w, at.y() + h);
    c.brush.style = BrushStyle::Clear;
    c.rectangle(at.x() + 4, at.y() + 4, at.x() + w - 4, at.y() + h - 4);
    c.moveTo(at.x() + 4, at.y() + 4);
    c.lineTo(at.x() + w - 4, at.y() + h - 4);
    c.moveTo(at.x() + w - 5, at.y() + 4);
    c.lineTo(at.x() + 3, at.y() + h - 4);
}

// Draws the rows moved up by shift pixels; the scroll handlers pass partial rows and everything
// else passes 0. The clip keeps cards that are partly out from painting over the page, and the
// fill wipes the previous step.
void TF_BAZA::drawEscortSlots(Canvas& c, int shift) {
    c.setClip(pn1_);
    c.brush = {PanelFill, BrushStyle::Solid};
    c.fillRect(pn1_);
    // Starts one row above the top one: escortTop_ 2 gives slot 3, in row 1. There is no lower
    // limit, since a row below the panel can slide in; cards wholly outside are skipped in the
    // loop.
    const int first = std::max(1, 2 * escortTop_ - 1);
    for (int s = first; s <= BazaSlots.escortCount; ++s) {
        QPoint at = escortSlotPoint(s);
        at.ry() -= shift;
        if (at.y() + CardBitmapHeight < pn1_.y() || at.y() > pn1_.bottom()) continue;
        drawSlot(c, at, BazaSlots.escort[s], false);
        // The selection frame is left out while the rows are moving.
        if (s == selectedEscort_ && BazaSlots.escort[s] != 0 && shift == 0) {
            c.pen = CanvasPen{SelectionRed, 2};
            c.brush.style = BrushStyle::Clear;
            c.rectangle(at.x() + 1, at.y() + 1, at.x() + CardBitmapWidth, at.y() + CardBitmapHeight);
        }
    }
    // Without this, later painting on the same canvas would stay confined to the escort panel.
    c.clearClip();
}

void TF_BAZA::drawSlots(Canvas& c) {
    drawEscortSlots(c, 0);
    c.brush = {PanelFill, BrushStyle::Solid};
    c.fillRect(pn2_);
    for (int s = 1; s <= StationSlotCount; ++s) {
        const QPoint at = stationSlotPoint(s);
        drawSlot(c, at, BazaSlots.station[s], s > BazaSlots.capacity);
        if (s == selectedStation_ && BazaSlots.station[s] != 0) {
            c.pen = CanvasPen{SelectionRed, 2};
            c.brush.style = BrushStyle::Clear;
            c.rectangle(at.x() + 1, at.y() + 1, at.x() + CardBitmapWidth, at.y() + CardBitmapHeight);
        }
    }
}

// k is the panel's place in the column, not the slot number. The left figure is the object's own
// strength and the right one adds its staff. Type and subtype are checked before they index the
// catalogue, and a name that cannot be found is left empty.
void TF_BAZA::BAZA_DrawObjectPanel(Canvas& c, int object, int k) {
    if (object < 1 || object > MaxOwnedObjects || MoPR[object].IDX == 0) return;
    OwnedSummary s;
    FF_OwnedObjectSummary(object, s);
    const auto city = static_cast<std::uint8_t>(s.country);
    std::int32_t staff = 0;
    std::uint8_t staffList[ObjectStaffEntries + 1] = {};
    FF_ObjectStaff(city, object, staff, staffList);
    const int x = ObjectsX, y = ObjectPanelPitch * k;
    const std::string kind = kindWord(s.type);

    c.brush.style = BrushStyle::Clear;
    SetGameFont(c, "ARIAL", 8, true, clYellow);
    c.textOut(x + 2, y, city <= CountryLast ? zm[city].ime[ShownNameIndex].str() : std::string());
    c.textOut(x + 2, y + 13, IsCatalogIndex(s.item) ? RO[s.item].name.str() : std::string());
    const bool typed = s.type >= 1 && s.type <= TypeCount && s.subtype >= 1 && s.subtype <= SubtypeCount;
    c.textOut(x + 2, y + 26, typed ? TypeCatalog[s.type].sub[s.subtype].name.str() : std::string());
    SetGameFont(c, "ARIAL", 7, false, clYellow);
    c.textOut(x + 4, y + 70, kind);
    c.textOut(x + 4, y + 80, "Strength");
    c.textOut(x + 4, y + 90, std::to_string(s.strength));
    c.textOut(x + 184, y + 70, "Total");
    c.textOut(x + 184, y + 80, kind);
    c.textOut(x + 184, y + 90, "Strength");
    SetGameFont(c, "ARIAL", 10, true, clYellow);
    c.textOut(x + 184, y + 100, std::to_string(s.strength + staff));
    SetGameFont(c, "ARIAL", 7, false, clYellow);
    c.textOut(x + 54, y + 70, std::string(sEmployees) + " in object");
    BAZA_DrawObjectStaff(city, object, x + 54, y + 80, c, true, true);
}

void TF_BAZA::onMouseDown(Qt::MouseButton button, int x, int y) {
    if (button != Qt::LeftButton) return;
    if (pn1_.contains(x, y)) IM1MouseDown(x - pn1_.x(), y - pn1_.y());
    else if (pn2_.contains(x, y)) Im2MouseDown(x - pn2_.x(), y - pn2_.y());
}

// The reverse of escortSlotPoint, from a point relative to the panel to a slot. It works outside
// transfer mode too, where the transfer panel is filled while hidden.
void TF_BAZA::IM1MouseDown(int x, int y) {
    const int column = (x - SlotInset) / SlotPitchX, row = (y - SlotInset) / SlotPitchY;
    // Division truncates towards zero, so a point in the left or top margin would pass as column
    // or row 0 without the first two tests. The gap to the right of a card counts as a miss; the
    // one below it belongs to the row above.
    if (x < SlotInset || y < SlotInset || column > 1 || (x - SlotInset) % SlotPitchX >= CardBitmapWidth) return;
    // With escortTop_ 1, a click in the first visible row and second column gives 2 * (1 + 0) + 1
    // + 1 = slot 4.
    const int s = 2 * (escortTop_ + row) + column + 1;
    if (s < 1 || s > BazaSlots.escortCount) return;
    const int b = BazaSlots.escort[s];
    // The unit must still exist and have country 0; otherwise the earlier selection stands.
    if (b == 0 || MoPR[b].IDX == 0 || MoPR[b].country != 0) return;
    selectedEscort_ = s;
    selectedStation_ = 0;
    showInTransferPanel(b);
    btMOVE_->setText(gameText(MoveToCityCaption));
    drawSlots(canvas());
}

void TF_BAZA::Im2MouseDown(int x, int y) {
    const int column = (x - SlotInset) / SlotPitchX, row = (y - SlotInset) / SlotPitchY;
    if (x < SlotInset || y < SlotInset || column > 1 || (x - SlotInset) % SlotPitchX >= CardBitmapWidth) return;
    const int s = 2 * row + column + 1;
    // The capacity is not tested: an occupied slot beyond it can be selected, so its unit can be
    // moved out.
    if (s < 1 || s > StationSlotCount || BazaSlots.station[s] == 0) return;
    selectedStation_ = s;
    selectedEscort_ = 0;
    showInTransferPanel(BazaSlots.station[s]);
    btMOVE_->setText(gameText(MoveToEscortCaption));
    drawSlots(canvas());
}

// Composes the unit card and, 4 pixels below it, the item card on one image. The inner scope ends
// the canvas before the image is handed over.
void TF_BAZA::showInTransferPanel(int owned) {
    QImage card(IMtransRect.width(), IMtransRect.height(), QImage::Format_RGB32);
    card.fill(toQColor(PanelFill));
    {
        Canvas c(card);
        if (COMB_DrawUnitCard(MoPR[owned].IDX, OwnStrength, static_cast<std::uint8_t>(owned), 0, 0))
            c.draw((card.width() - CardBitmapWidth) / 2, 0, unitCardBitmap);
        FF_DrawItemCard((card.width() - ItemCardWidth) / 2, CardBitmapHeight + 4, 0, static_cast<std::uint16_t>(owned),
                        OwnStrength, 0, c, 0, 0, 0);
    }
    IMtrans_->setPicture(card);
}

void TF_BAZA::clearTransferPanel() {
    IMtrans_->setPicture(QImage());
    btMOVE_->setText(QString());
}

// The selection is dropped only when the move was done. After a refused move the slot stays
// selected, so another click tries it again, although the transfer panel is cleared in every case.
void TF_BAZA::btMOVEClick() {
    StationMove moved = StationMove::Ignored;
    if (selectedEscort_ != 0) moved = BAZA_MoveUnitToStation(selectedEscort_);
    else if (selectedStation_ != 0) moved = BAZA_MoveUnitToEscort(selectedStation_);
    if (moved == StationMove::Done) {
        selectedEscort_ = 0;
        selectedStation_ = 0;
        Canvas& c = canvas();
        drawSlots(c);
        FF_DrawStatusPanel(c);
    }
    clearTransferPanel();
}

// Only the caption and the visibility change; slots and selection stay as they are.
void TF_BAZA::sbtTransferUnitsClick() {
    transferMode_ = !transferMode_;
    sbtTransferUnits_->setCaption(gameText(transferMode_ ? std::string(TransferOnCaption) : TransferOffCaption));
    pn0_->setVisible(transferMode_);
    pnTRANS_->setVisible(transferMode_);
    btMOVE_->setVisible(transferMode_);
}

void TF_BAZA::BTgoreClick() {
    if (escortTop_ <= 0) return;
    messageHost().playEffect(ClickEffectCode);
    // Drawn from the new top, the rows slide down a third of a row a step,
    // each step shown before its wait.
    --escortTop_;
    Canvas& c = canvas();
    for (int step = 1; step < StepsPerRow; ++step) {
        // escortTop_ already names the new row, so the shift shrinks: a pitch of 90 would give 60,
        // then 30, and the last call 0.
        drawEscortSlots(c, SlotPitchY - SlotPitchY * step / StepsPerRow);
        FF_WaitMs(ScrollWaitMs);
    }
    drawEscortSlots(c, 0);
}

void TF_BAZA::BTdoleClick() {
    // Scrolls only while an occupied row lies below the panel. With 2 rows shown from row 0, a
    // last occupied row of 1 stops here (2 > 1), and one of 2 lets the panel move by a row. Empty
    // rows at the end are never reached.
    if (escortTop_ + std::min(escortRows(), EscortRowsShown) > lastOccupiedEscortRow()) return;
    messageHost().playEffect(ClickEffectCode);
    Canvas& c = canvas();
    for (int step = 1; step < StepsPerRow; ++step) {
        drawEscortSlots(c, SlotPitchY * step / StepsPerRow);
        FF_WaitMs(ScrollWaitMs);
    }
    // Raised only after the steps, which are drawn from the old top with a growing shift; the last
    // draw then stands at rest on the new top.
    ++escortTop_;
    drawEscortSlots(c, 0);
}

void TF_BAZA::sbtCloseClick() { close(); }

void TF_BAZA::sbtQhelpClick() {
    if (Form* help = forms().find("F_QHELP")) {
        // The page number must be set before showModal, which returns only when the help closes.
        help->Tag = StationQuickHelpPage;
        help->showModal();
    }
}

void TF_BAZA::btMINIMIZEClick() { display().minimize(); }

void TF_BAZA::Timer1Timer() {
    // A tick while the page is not shown leaves the timer running, so the tutorial page waits for
    // a later tick with the station on screen.
    if (!isShown()) return;
    // Once, whether the page could open or not.
    TUT_OpenPage(StationTutorialPage);
    timer_->setEnabled(false);
}
