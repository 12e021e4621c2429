// F_kupisebi (form TF_kupisebi): the buy confirmation dialog. Layout first,
// then activation, paint and the two buttons.
#include "map/buy_confirm.h"

#include <algorithm>
#include <string>

#include <QPushButton>

#include "map/cards.h"
#include "map/effects_play.h"
#include "map/status_panel.h"
#include "platform/controls.h"
#include "platform/shared_bitmaps.h"
#include "world/effects.h"
#include "world/ff_core.h"
#include "world/market.h"
#include "world/messages.h"
#include "world/owned.h"
#include "world/records.h"

namespace {

// ---------------------------------------------------------------------------
// Layout of the dialog (292 x 237, centred on the display).

constexpr int LineX = 8, LineWidth = 273, LineHeight = 21;
constexpr int LineTops[3] = {113, 136, 158};
constexpr const char* LineNames[3] = {"lb01", "LB02", "LB03"};
constexpr int CancelHintX = 114, CancelHintY = 221;
constexpr const char* CancelHintText = "Click to cancel";
constexpr QRect BuyButtonRect(5, 200, 81, 31);
constexpr QRect CancelButtonRect(206, 200, 81, 31);
// The limit covers the whole caption, prefix included: "You want to buy " takes 16 characters, so
// at most 25 characters of the item's name remain.
constexpr std::size_t NameLength = 41;

constexpr const char* BackgroundPicture = "\\SLI\\SCR\\FULL\\NEBO1.JPG";
constexpr int CardX = 50, CardY = 25;
constexpr int ItemCardX = 126, ItemCardY = 25;

}  // namespace

TF_kupisebi::TF_kupisebi(GameDisplay* display) : Form(Kind::Dialog, QSize(ClientWidth, ClientHeight), display) {
    setObjectName(QString::fromLatin1(BuyConfirmFormName));
    Label* lines[3] = {};
    for (int i = 0; i < 3; ++i) {
        lines[i] = new Label(this, QRect(LineX, LineTops[i], LineWidth, LineHeight));
        lines[i]->setObjectName(QString::fromLatin1(LineNames[i]));
        lines[i]->setAutoSize(false);
        lines[i]->setAlignment(Align::Centre);
        CanvasFont font;
        font.name = "Arial";
        font.setSize(8);
        font.bold = true;
        lines[i]->setLabelFont(font);
        // The lines cover part of the dialog's free area, so a click on one has to do what a click
        // on the form itself does, which is to cancel.
        lines[i]->onClick = [this] { onClick(); };
    }
    lb01_ = lines[0];
    LB02_ = lines[1];
    LB03_ = lines[2];
    Label1_ = new Label(this, CancelHintX, CancelHintY, gameText(CancelHintText));
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->onClick = [this] { onClick(); };
    btKUPI_ = new QPushButton(QStringLiteral("Buy"), this);
    btKUPI_->setObjectName(QStringLiteral("btKUPI"));
    placeControl(btKUPI_, BuyButtonRect.x(), BuyButtonRect.y(), BuyButtonRect.width(), BuyButtonRect.height());
    btCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    btCancel_->setObjectName(QStringLiteral("btCancel"));
    placeControl(btCancel_, CancelButtonRect.x(), CancelButtonRect.y(), CancelButtonRect.width(),
                 CancelButtonRect.height());
    setCancelButton(btCancel_);
    connect(btKUPI_, &QPushButton::clicked, this, [this] { btKUPIClick(); });
    connect(btCancel_, &QPushButton::clicked, this, [this] { btCancelClick(); });
}

void TF_kupisebi::onActivate() {
    // Tag carries the catalogue index in and the result out, so the index is kept here before a
    // button overwrites it.
    item_ = Tag;
    const int row = marketRow;
    // RZT[0].IDX serves as the upper limit of the rows. A selection outside 1 to that limit falls
    // back to record 0, so the captions stay inside the list. The captions follow marketRow while
    // the card and the purchase follow Tag; the caller has to keep both on the same unit.
    const bool onRow = row >= 1 && row <= std::min<int>(RZT[0].IDX, ListLast);
    const CatalogItem& r = RZT[onRow ? row : 0];
    lb01_->setCaption(("You want to buy " + r.name.str()).substr(0, NameLength));
    LB02_->setCaption(std::string("for ") + sCompany + " forces?");
    LB03_->setCaption("Unit price: " + FF_MoneyText(r.CENA).str());
}

void TF_kupisebi::onPaint(Canvas& canvas) {
    canvas.drawPicture(0, 0, BackgroundPicture);
    KS_DrawBuyUnitInfo(canvas);
    canvas.pen = CanvasPen{};
    canvas.pen.colour = clBlack;
    canvas.pen.width = 3;
    // At 292 x 237 the line runs from (0, 235) to (290, 235) and up to (290, 0), which keeps the
    // 3-pixel pen inside the right and bottom edges.
    canvas.moveTo(0, height() - 2);
    canvas.lineTo(width() - 2, height() - 2);
    canvas.lineTo(width() - 2, 0);
    canvas.pen.width = 1;
}

void TF_kupisebi::KS_DrawBuyUnitInfo(Canvas& canvas) {
    if (!IsCatalogIndex(item_)) return;
    const auto id = static_cast<std::uint16_t>(item_);
    // The card arrives in the shared unitCardBitmap, so it is copied to the dialog at once, before
    // another card replaces it.
    if (COMB_DrawUnitCard(id, OwnStrength, 0, 1, 0)) canvas.draw(CardX, CardY, unitCardBitmap);
    FF_DrawItemCard(ItemCardX, ItemCardY, id, 0, OwnStrength, 0, canvas, 1, 0, 0);
}

void TF_kupisebi::btKUPIClick() {
    FF_PlayEffect(ClickEffectCode);
    // Tag is set before close(), so the caller finds the new record there once the dialog is gone.
    // An index outside the catalogue adds nothing and leaves 0, the same result as Cancel.
    Tag = IsCatalogIndex(item_) ? FF_POPUNI_NOVI_MoPR(static_cast<std::uint16_t>(item_), OwnedModeUnit, 0) : 0;
    close();
}

void TF_kupisebi::btCancelClick() {
    Tag = 0;
    close();
}

void TF_kupisebi::onClick() { btCancelClick(); }
