// F_PICK (form TF_PICK): the single-unit dialog. Layout table first, then
// the showing, the paint and the three actions.
#include "map/unit_dialog.h"

#include <QPushButton>

#include "map/cards.h"
#include "map/status_panel.h"
#include "map/world_map.h"
#include "map/world_map_commands.h"
#include "platform/controls.h"
#include "platform/form_registry.h"
#include "platform/shared_bitmaps.h"
#include "world/records.h"

namespace {

// ---------------------------------------------------------------------------
// Layout of the dialog (360 x 238, centred on the display).

using ButtonLayout = ControlRow;
constexpr ButtonLayout TransferButton{"BTtransfer", "Transfer", 224, 16, 121, 25};
constexpr ButtonLayout RepairButton{"btRepair", "Repair", 224, 56, 121, 25};
constexpr ButtonLayout SellButton{"btProdaj", "Sell/Dismiss", 224, 144, 121, 25};

struct LabelLayout {
    const char* name;
    int x, y, width, height;
};
// Each label lies under its button: Repair ends at 56 + 25 = 81 with its label at 88, Sell at 144
// + 25 = 169, where its label starts.
constexpr LabelLayout RepairLabel{"lbREPAIR", 224, 88, 116, 14};
constexpr LabelLayout SaleLabel{"lbPRODAJ", 224, 169, 121, 14};
constexpr int ClickCancelX = 144, ClickCancelY = 224;
constexpr const char* ClickCancelText = "Click to cancel";
constexpr const char* LabelFace = "Arial";
constexpr int LabelPoints = 8;

constexpr const char* BackgroundPicture = "\\SLI\\SCR\\POR\\porCITY.JPG";
constexpr int CardX = 20, CardY = 20;
constexpr int ItemCardX = 20, ItemCardY = 100;

QPushButton* makeButton(QWidget* parent, const ButtonLayout& b) { return makePushButton(parent, b); }

// Auto-size is off so that the label keeps the rectangle of the table and the centring works
// within it, whatever the caption's length.
Label* makeLabel(QWidget* parent, const LabelLayout& l) {
    auto* label = new Label(parent, QRect(l.x, l.y, l.width, l.height));
    label->setObjectName(QString::fromLatin1(l.name));
    label->setAutoSize(false);
    label->setAlignment(Align::Centre);
    CanvasFont font;
    font.name = LabelFace;
    font.setSize(LabelPoints);
    label->setLabelFont(font);
    return label;
}

}  // namespace

// Builds the controls only. Nothing here depends on a unit, because Tag is decoded when the dialog
// is shown.
TF_PICK::TF_PICK(GameDisplay* display) : Form(Kind::Dialog, QSize(ClientWidth, ClientHeight), display) {
    setObjectName(QString::fromLatin1(UnitDialogFormName));
    BTtransfer_ = makeButton(this, TransferButton);
    btRepair_ = makeButton(this, RepairButton);
    btProdaj_ = makeButton(this, SellButton);
    lbREPAIR_ = makeLabel(this, RepairLabel);
    lbPRODAJ_ = makeLabel(this, SaleLabel);
    lbClickCancel_ = new Label(this, ClickCancelX, ClickCancelY, gameText(ClickCancelText));
    lbClickCancel_->setObjectName(QStringLiteral("lbClickCancel"));
    CanvasFont font;
    font.name = LabelFace;
    font.setSize(LabelPoints);
    lbClickCancel_->setLabelFont(font);
    // The hint is part of the free area: a click on it cancels too.
    lbClickCancel_->onClick = [this] { onClick(); };
    connect(BTtransfer_, &QPushButton::clicked, this, [this] { BTtransferClick(); });
    connect(btRepair_, &QPushButton::clicked, this, [this] { btRepairClick(); });
    connect(btProdaj_, &QPushButton::clicked, this, [this] { btProdajClick(); });
}

// Tag must be set before the dialog is shown: 10007, for instance, is record 7 picked on the world
// map.
void TF_PICK::onShow() { PICK_SetupPickButtons(); }

// Runs at each showing and again after a repair, so that captions, labels and enabling follow the
// unit's present state. Index 0 means no unit and switches all three buttons off, whatever the
// rules answer.
void TF_PICK::PICK_SetupPickButtons() {
    unit_ = PICK_DecodeTag(Tag);
    // The leading :: selects the free function of the rules; the plain name would find this
    // member, which takes no argument.
    const PickButtons b = ::PICK_SetupPickButtons(unit_.index);
    BTtransfer_->setText(gameText(b.transferCaption));
    BTtransfer_->setEnabled(unit_.index != 0 && b.transfer);
    btRepair_->setText(gameText(b.repairCaption));
    btRepair_->setEnabled(unit_.index != 0 && b.repair);
    lbREPAIR_->setCaption(b.repairLabel);
    btProdaj_->setText(gameText(b.sellCaption.empty() ? SellButton.caption : b.sellCaption));
    // Selling has no flag of its own: a refusal shows only at the click, as a result other than
    // Done.
    btProdaj_->setEnabled(unit_.index != 0);
    lbPRODAJ_->setCaption(b.saleLabel);
}

void TF_PICK::onPaint(Canvas& canvas) {
    PICK_DrawBackground(canvas);
    if (unit_.index == 0) return;
    // The card shows the unit's own strength of its kind, as its item card does.
    if (COMB_DrawUnitCard(unit_.item, OwnStrength, static_cast<std::uint8_t>(unit_.index), 1, 0))
        canvas.draw(CardX, CardY, unitCardBitmap);
    FF_DrawItemCard(ItemCardX, ItemCardY, 0, unit_.index, OwnStrength, 0, canvas, 1, 1, 0);
}

void TF_PICK::PICK_DrawBackground(Canvas& canvas) {
    canvas.drawPicture(0, 0, BackgroundPicture);
    const int w = width(), h = height();
    canvas.pen = CanvasPen{};
    canvas.pen.colour = clBlack;
    canvas.pen.width = 1;
    canvas.moveTo(0, h - 1);
    canvas.lineTo(0, 0);
    canvas.lineTo(w - 1, 0);
    // The bottom and right edges are thicker than the left and top ones. Centred on row h - 2 =
    // 236, the three-pixel line covers rows 235 to 237, the last of the 238.
    canvas.pen.width = 3;
    canvas.moveTo(0, h - 2);
    canvas.lineTo(w - 1, h - 2);
    canvas.lineTo(w - 1, 0);
    canvas.pen.width = 1;
}

void TF_PICK::BTtransferClick() {
    // The callback lets the rule have the caller repainted while it works; the call after it
    // repaints whatever the result was.
    PICK_TransferUnit(unit_.index, [this] { PICK_RefreshPickCaller(); });
    PICK_RefreshPickCaller();
    // Done or refused, the dialog has done its part.
    close();
}

// The dialog stays open after a repair, so the redraw covers both the caller and the dialog's own
// captions and cards.
void TF_PICK::btRepairClick() {
    const PickRedraw redraw = [this] {
        PICK_RefreshPickCaller();
        PICK_SetupPickButtons();
        invalidate();
    };
    if (PICK_RepairUnit(unit_.index, redraw) != PickResult::Done) return;
    redraw();
}

// When the sale or dismissal does not go through, the dialog stays open and another action can be
// chosen.
void TF_PICK::btProdajClick() {
    if (PICK_SellOrDismissUnit(unit_.index) != PickResult::Done) return;
    PICK_RefreshPickCaller();
    close();
}

void TF_PICK::PICK_RefreshPickCaller() {
    // The caller paints its strip and panels over its own background in its
    // paint: a unit gone from the strip leaves no picture behind.
    const char* name = unit_.caller == PickCallerMarket ? MarketScreenName : WorldMapName;
    // A caller that is absent or hidden is left alone; any caller code but the market's leads to
    // the world map.
    if (Form* caller = forms().find(name); caller && caller->isShown()) caller->invalidate();
}

// Cancelling has nothing to undo, since each action takes effect at its own click.
void TF_PICK::onClick() { close(); }
