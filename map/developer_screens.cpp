// The developer screens and the notice form. Each form's layout first, then
// its activation, paint and handlers.
#include "map/developer_screens.h"

#include <algorithm>

#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "map/cards.h"
#include "map/status_panel.h"
#include "platform/controls.h"
#include "platform/display.h"
#include "platform/form_registry.h"
#include "platform/image_list.h"
#include "platform/shared_bitmaps.h"
#include "world/ff_core.h"
#include "world/gamepath.h"
#include "world/owned.h"
#include "world/records.h"

namespace {

using ButtonLayout = ControlRow;

QPushButton* push(Form* form, const ButtonLayout& b) { return makePushButton(form, b, 7); }

// The list is a child of the form, which therefore deletes it. The fixed-width face keeps the
// characters of successive lines under one another.
QListWidget* list(Form* form, const char* name, const QRect& r) {
    auto* box = new QListWidget(form);
    box->setObjectName(QString::fromLatin1(name));
    placeControl(box, r.x(), r.y(), r.width(), r.height());
    box->setFont(makeFont("COURIER NEW", 8));
    return box;
}

// The "Close" every modal developer screen gets; Escape clicks it.
QPushButton* closeButton(Form* form, int x, int y) {
    // Callers choose just the place; name, caption and size are the same on each screen. The form
    // is the context of the connection, so the connection ends with the form.
    QPushButton* b = push(form, {"btClose", DeveloperCloseCaption, x, y, 70, 22});
    QObject::connect(b, &QPushButton::clicked, form, [form] { form->close(); });
    form->setCancelButton(b);
    return b;
}

void addLines(QListWidget* box, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) box->addItem(gameText(line));
}

// ---------------------------------------------------------------------------
// F_HQ
constexpr ButtonLayout HqCloseButton{"btClose", DeveloperCloseCaption, 722, 574, 70, 22};
constexpr ButtonLayout HqClearButton{"BTobrisisve", "obrisi sve", 440, 574, 90, 22};
constexpr ButtonLayout HqTenderButton{"btNOVITENDER", "novi tender", 535, 574, 90, 22};
constexpr QRect HqTenderList{15, 568, 200, 30};
constexpr const char* HqPicture = "\\SLI\\SCR\\COMram.jpg";
constexpr int HqPictureX = 590, HqPictureY = 460;
constexpr int HqUnitCardX = 610, HqUnitCardY = 480;
constexpr int HqItemCardX = 680, HqItemCardY = 480;
constexpr int HqFlagDx = 10, HqNameDx = 32, HqFirstNumberDx = 118, HqSecondNumberDx = 126;
constexpr const char* HqPressPrefix = "KUTIJA, POZICI : ";

// ---------------------------------------------------------------------------
// F_ALL
constexpr ButtonLayout AllTypeButtons[8] = {
    {"btConvert", "convert", 2, 574, 70, 22},          {"btFASHION", "model", 74, 574, 70, 22},
    {"btAir", "air", 146, 574, 70, 22},                {"btMarketing", "marketing", 218, 574, 70, 22},
    {"btBusiness", "business", 290, 574, 70, 22},      {"btObjmarket", "obj marketing", 362, 574, 80, 22},
    {"btOBJprod", "procuctionOBJ", 444, 574, 80, 22},  {"btSALES", "sales", 526, 574, 70, 22},
};
constexpr ButtonLayout AllButton1{"Button1", "Button1", 600, 574, 60, 22};
constexpr int AllPictureBox = 25;
constexpr int AllPictureWidest = 55;
constexpr int AllTextDx = 27;
constexpr int AllColumnWidth = 158;

// Picks the decoding scale that brings a picture down to at most 55 pixels wide: 55 stays Full,
// 110 at Half gives 55, 200 at Quarter gives 50. Beyond 440 pixels Eighth is still the smallest
// choice, so the result is then wider than 55; the caller stretches it into its box anyway.
pictures::JpegScale ScaleFor(int width) {
    if (width <= AllPictureWidest) return pictures::JpegScale::Full;
    if (width <= 2 * AllPictureWidest) return pictures::JpegScale::Half;
    if (width <= 4 * AllPictureWidest) return pictures::JpegScale::Quarter;
    return pictures::JpegScale::Eighth;
}

// ---------------------------------------------------------------------------
// F_NEWS, F_SPY, F2_SERVIS
constexpr QRect NewsList1{10, 30, 380, 530};
constexpr QRect NewsList2{410, 30, 380, 530};
constexpr QRect SpyList{10, 30, 780, 530};
constexpr int SpyFlagWidth = 20, SpyFlagHeight = 13;
constexpr QRect ServisList2{10, 30, 250, 530};
constexpr QRect ServisList3{270, 30, 300, 530};
constexpr QRect ServisList5{580, 30, 210, 530};

// ---------------------------------------------------------------------------
// F_POR_ost
constexpr QRect NoticeLabel2{20, 40, 360, 20};
constexpr QRect NoticeLabel3{20, 70, 360, 20};

void SetDeveloperFont(Canvas& c, Colour colour) { SetGameFont(c, "SMALL FONTS", 6, false, colour); }

}  // namespace

// Does nothing when no form of that name is found, so a caller need not check first.
void DEV_ShowModal(const char* name) {
    if (Form* form = forms().find(name)) form->showModal();
}

// ===========================================================================
TF_HQ::TF_HQ(GameDisplay* display) : Form(Kind::Page, QSize(800, 600), display) {
    setObjectName(QString::fromLatin1(HqScreenName));
    btClose_ = closeButton(this, HqCloseButton.x, HqCloseButton.y);
    // The clear-all and new-tender buttons and the tender list do nothing.
    BTobrisisve_ = push(this, HqClearButton);
    btNOVITENDER_ = push(this, HqTenderButton);
    lbTENDER_ = list(this, "lbTENDER", HqTenderList);
}

// The units are sorted into boxes_ once per opening with HqTagStats, not at each paint or press.
// With another Tag boxes_ keeps what the last such opening gave, and pressCell goes on answering
// from it.
void TF_HQ::onActivate() {
    if (Tag == HqTagStats) boxes_ = HQ_SortUnits();
    invalidate();
}

void TF_HQ::onPaint(Canvas& c) {
    if (Tag == HqTagStats) HQ_DrawWorldStats(c);
    else if (Tag == HqTagPicture) c.drawPicture(HqPictureX, HqPictureY, HqPicture);
}

void TF_HQ::HQ_DrawWorldStats(Canvas& c) {
    c.brush.style = BrushStyle::Clear;
    SetDeveloperFont(c, clBlack);
    for (int record = 1; record <= HqStatRows; ++record) {
        const HqStatRow row = HQ_StatRow(record);
        // The place of a row comes from HQ_StatRow for that record, not from a running position,
        // so skipping an unfilled record does not move the ones after it.
        if (!row.filled) continue;
        if (row.flagImage >= 0) c.draw(row.x + HqFlagDx, row.y, flagList, row.flagImage);
        c.textOut(row.x + HqNameDx, row.y, row.name);
        c.textOut(row.x + HqFirstNumberDx, row.y, std::to_string(row.devRating));
        c.textOut(row.x + HqSecondNumberDx, row.y, std::to_string(row.brand));
    }
}

void TF_HQ::onMouseDown(Qt::MouseButton button, int x, int y) {
    if (button == Qt::LeftButton) pressCell(x, y);
}

// Turns a press into a box and a cell. A box of 0 means the press hit none and is ignored; any
// other hit is first reported as a developer message, even when the cell turns out to be empty.
void TF_HQ::pressCell(int x, int y) {
    const HqCellHit hit = HQ_CellAt(x, y);
    if (hit.box == 0) return;
    FF_DeveloperMessage(HqPressPrefix + std::to_string(hit.box) + " " + std::to_string(hit.cell));
    const HqBox& box = boxes_[std::size_t(hit.box)];
    if (hit.cell > box.count) return;
    const int b = box.units[hit.cell];
    // boxes_ holds record indexes from the time of the sort, so the record is checked again here:
    // its IDX may have become 0 since then.
    if (b == 0 || MoPR[b].IDX == 0) return;
    Canvas& c = canvas();
    // The card goes to the screen before FF_DrawItemCard runs, because unitCardBitmap is shared
    // and holds just the latest render. Both cards are drawn straight on the canvas at the press;
    // onPaint does not draw them again.
    if (COMB_DrawUnitCard(MoPR[b].IDX, OwnStrength, static_cast<std::uint8_t>(b), 0, 0))
        c.draw(HqUnitCardX, HqUnitCardY, unitCardBitmap);
    FF_DrawItemCard(HqItemCardX, HqItemCardY, 0, static_cast<std::uint16_t>(b), OwnStrength, 0, c, 0, 0, 0);
}

// ===========================================================================
TF_ALL::TF_ALL(GameDisplay* display) : Form(Kind::Page, QSize(800, 600), display) {
    setObjectName(QString::fromLatin1(AllItemsScreenName));
    // The button for type t sits at index t - 1 in both the layout table and typeButtons_. The
    // lambda takes t by value, as the loop variable is gone by the time of a click.
    for (int t = 1; t <= 8; ++t) {
        QPushButton* b = push(this, AllTypeButtons[t - 1]);
        connect(b, &QPushButton::clicked, this, [this, t] { chooseType(t); });
        typeButtons_.push_back(b);
    }
    Button1_ = push(this, AllButton1);  // no function
    btClose_ = closeButton(this, 722, 574);
}

QPushButton* TF_ALL::typeButton(int type) const {
    return type >= 1 && type <= 8 ? typeButtons_[std::size_t(type - 1)] : nullptr;
}

// Each opening starts again from type 5, subtype 2, whatever was chosen before. A type button sets
// the subtype to 0 instead, so the 2 does not carry over to the chosen type.
void TF_ALL::onActivate() {
    type_ = 5;
    subtype_ = 2;
    invalidate();
}

void TF_ALL::chooseType(int type) {
    type_ = static_cast<std::uint8_t>(type);
    subtype_ = 0;
    invalidate();
}

void TF_ALL::onPaint(Canvas& c) { SVI_DrawCatalogueList(c); }

void TF_ALL::SVI_DrawCatalogueList(Canvas& c) {
    // The brush has to be made Solid anew, since the loop below leaves it Clear for the texts. The
    // fill wipes the previous list, which may have had more entries.
    c.brush = {clSilver, BrushStyle::Solid};
    c.fillRect(0, 0, width(), height());
    shown_ = SVI_CatalogueEntries(type_, subtype_);
    for (const SviEntry& e : shown_) {
        const std::string path = ItemPicturePath(e.item);
        if (gamepath::resolve(path)) {
            QImage picture = loadPicture(path);
            // The width is known only after a first full load, so a picture wider than 55 pixels
            // is loaded a second time at the scale ScaleFor picks. An entry whose file is missing
            // or does not load still gets its text.
            if (picture.width() > AllPictureWidest) picture = loadPicture(path, ScaleFor(picture.width()));
            if (!picture.isNull()) c.stretchDraw(QRect(e.x, e.y, AllPictureBox, AllPictureBox), picture);
        }
        const SviText text = SVI_EntryText(e.item);
        c.brush.style = BrushStyle::Clear;
        SetDeveloperFont(c, clBlack);
        // Text is clipped to what the picture leaves of the column, 158 - 27 = 131 pixels, so a
        // long name cannot run into the next column. The head takes the upper half of the row and
        // the tail the lower.
        const QRect clip(e.x + AllTextDx, e.y, AllColumnWidth - AllTextDx, SviRowHeight);
        c.textRect(clip, clip.x(), e.y, text.head);
        c.textRect(clip, clip.x(), e.y + SviRowHeight / 2, text.tail);
    }
}

// ===========================================================================
TF_DOLAR::TF_DOLAR(GameDisplay* display) : Form(Kind::Dialog, QSize(ClientWidth, ClientHeight), display) {
    setObjectName(QString::fromLatin1(DollarPopupName));
    timer_ = new Timer(this, DollarTimerMs, true);
    // It closes whenever it is showing, also under a modal form.
    timer_->setActsUnderModal(true);
    timer_->onTimer = [this] { Timer1Timer(); };
}

void TF_DOLAR::onShow() { timer_->setEnabled(true); }

// The timer is not stopped here, so a tick can come while the popup is hidden; the test makes such
// a tick do nothing.
void TF_DOLAR::Timer1Timer() {
    if (isShown()) close();
}

// ===========================================================================
TF_NEWS::TF_NEWS(GameDisplay* display) : Form(Kind::Page, QSize(800, 600), display) {
    setObjectName(QString::fromLatin1(NewsScreenName));
    LB1_ = list(this, "LB1", NewsList1);
    LB2_ = list(this, "LB2", NewsList2);
    btClose_ = closeButton(this, 722, 574);
}

// Lines pile up in LB1 in the order they come, since nothing here clears the list when the screen
// opens.
void TF_NEWS::addNewsLine(const std::string& line) { LB1_->addItem(gameText(line)); }

// ===========================================================================
TF_SPY::TF_SPY(GameDisplay* display) : Form(Kind::Page, QSize(800, 600), display) {
    setObjectName(QString::fromLatin1(SpyScreenName));
    LB1_ = list(this, "LB1", SpyList);
    LB1_->setIconSize(QSize(SpyFlagWidth, SpyFlagHeight));
    btClose_ = closeButton(this, 722, 574);
}

void TF_SPY::onActivate() {
    SPY_FillGroupList();
    // Then the service screen, once per showing: closing it comes back here
    // and opens it no more. It is shown from the event loop, once this
    // screen is up, not from inside its showing.
    QTimer::singleShot(0, this, [] {
        // The service screen is looked up when the timer fires, not when it is set; if it is not
        // there, this screen just stays up alone.
        if (Form* servis = forms().find(ServiceScreenName)) servis->showModal();
    });
}

void TF_SPY::SPY_FillGroupList() {
    LB1_->clear();
    addLines(LB1_, SPY_GroupLines());
    // Colouring comes after all lines are in, because LB1DrawItem finds its item by row number in
    // the list.
    for (int row = 0; row < LB1_->count(); ++row) LB1DrawItem(row);
}

// Even rows are blue on silver with a flag, odd rows black on white without one. The frame number
// is the row number itself, not half of it: row 0 shows frame 0, row 2 frame 2, row 4 frame 4. The
// order of the lines from SPY_GroupLines therefore decides which flag stands beside which line.
void TF_SPY::LB1DrawItem(int row) {
    QListWidgetItem* item = LB1_->item(row);
    if (item == nullptr) return;
    const bool even = row % 2 == 0;
    item->setForeground(toQColor(even ? clBlue : clBlack));
    item->setBackground(toQColor(even ? clSilver : clWhite));
    if (even) {
        const QImage flag = flagList.transparentFrame(row);
        if (!flag.isNull()) item->setIcon(QIcon(QPixmap::fromImage(flag)));
    }
}

void SPY_EmptyHook(std::uint8_t) {}

// ===========================================================================
TF2_SERVIS::TF2_SERVIS(GameDisplay* display) : Form(Kind::Page, QSize(800, 600), display) {
    setObjectName(QString::fromLatin1(ServiceScreenName));
    lb2_ = list(this, "lb2", ServisList2);
    lb3_ = list(this, "lb3", ServisList3);
    LB5_ = list(this, "LB5", ServisList5);
    btClose_ = closeButton(this, 722, 574);
}

void TF2_SERVIS::onActivate() {
    lb2_->clear();
    addLines(lb2_, SERVIS_CatalogueLines());
    // lb3 keeps what it had: each opening adds its lines under the last.
    addLines(lb3_, SERVIS_PlacedUnitLines());
    LB5_->clear();
    addLines(LB5_, SERVIS_MarketLines());
}

// Goes to lb3, the one list that onActivate does not clear, so lines added while the screen is
// closed are still there at its next opening.
void TF2_SERVIS::addServiceLine(const std::string& line) { lb3_->addItem(gameText(line)); }

// ===========================================================================
TF_POR_ost::TF_POR_ost(GameDisplay* display) : Form(Kind::Dialog, QSize(ClientWidth, ClientHeight), display) {
    setObjectName(QString::fromLatin1(NoticeFormName));
    CanvasFont font;
    font.name = "ARIAL";
    font.setSize(10);
    font.bold = true;
    font.colour = clYellow;
    Label2_ = new Label(this, NoticeLabel2);
    Label2_->setObjectName(QStringLiteral("Label2"));
    Label3_ = new Label(this, NoticeLabel3);
    Label3_->setObjectName(QStringLiteral("Label3"));
    // With automatic sizing off the labels keep their layout rectangles whatever the caption's
    // length. A click on either one closes the notice.
    for (Label* l : {Label2_, Label3_}) {
        l->setLabelFont(font);
        l->setAutoSize(false);
        l->onClick = [this] { close(); };
    }
}

// The text is chosen from Tag, so the caller has to set Tag before showing the form. A notice that
// is not written leaves both captions as they were, and an empty label3 leaves the caption of
// Label3 alone while Label2 still changes.
void TF_POR_ost::onShow() {
    const PorNotice n = POR_DecodeNotice(Tag);
    if (!n.written) return;
    Label2_->setCaption(n.label2);
    if (!n.label3.empty()) Label3_->setCaption(n.label3);
}

void TF_POR_ost::onPaint(Canvas& c) {
    c.brush = {clNavy, BrushStyle::Solid};
    // The fill comes first, as it covers the whole form and would wipe out the dark edge.
    c.fillRect(0, 0, width(), height());
    FF_DrawCornerLines(c, width(), height());
}
