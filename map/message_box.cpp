#include "map/message_box.h"

#include <vector>

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "map/cards.h"
#include "map/effects_play.h"
#include "platform/controls.h"
#include "platform/display.h"
#include "world/effects.h"
#include "world/records.h"

namespace {

// ---------------------------------------------------------------------------
// Layout of the box, in client pixels.

struct Place {
    int x, y, width, height;
    QRect rect() const { return QRect(x, y, width, height); }
};

// LB1..LB5, the five centred lines; LB6, the bottom line (index 0 unused).
constexpr Place LinePlaces[] = {
    {0, 0, 0, 0},
    {33, 10, 300, 15},
    {32, 35, 300, 15},
    {33, 62, 300, 15},
    {33, 89, 300, 15},
    {33, 114, 300, 15},
    {52, 200, 249, 13},
};
// Also the last index of LinePlaces and lines_: both have an unused entry 0, so that an index
// equals the number in the label's name.
constexpr int BottomLine = 6;
constexpr const char* LineFontFace = "Arial";
constexpr int LineFontPixels = 12;
constexpr bool LineFontBold = true;

// The three buttons share the row at y 169 without overlapping: x 48 to 104, 149 to 205 and 247 to
// 303.
constexpr Place YesPlace{48, 169, 57, 25};  // BT1
constexpr Place NoPlace{247, 169, 57, 25};  // BT2
constexpr Place OkPlace{149, 169, 57, 25};  // bt3

// Memo1, the credits of the about box: just below line 5 and above the
// buttons, so that the box shows both the rights notice and the credits.
constexpr Place CreditsPlace{AboutCreditsPlace.x, AboutCreditsPlace.y, AboutCreditsPlace.width,
                             AboutCreditsPlace.height};
constexpr const char* CreditsFontFace = "Arial";
constexpr int CreditsFontPixels = 12;
constexpr Colour CreditsColour = clSilver;

// ---------------------------------------------------------------------------

QPushButton* makeButton(QWidget* parent, const Place& place, const char* caption) {
    auto* button = new QPushButton(gameText(caption), parent);
    placeControl(button, place.x, place.y, place.width, place.height);
    // The buttons take no keyboard focus: a question is answered by a click
    // only, never by Space or Enter on a focused button.
    button->setFocusPolicy(Qt::NoFocus);
    // Inside a dialog Qt may press an auto-default button on Enter even when it has no focus, so
    // both flags are cleared.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

// Joins the lines with a newline between them and none after the last.
QString creditsText() {
    QString text;
    for (const char* line : AboutCredits) {
        if (!text.isEmpty()) text += QLatin1Char('\n');
        text += gameText(line);
    }
    return text;
}

// F_PORraz first, then the boxes raised over it, by depth.
std::vector<QPointer<TF_PORraz>>& theBoxes() {
    static std::vector<QPointer<TF_PORraz>> boxes(1);
    return boxes;
}

// The box at that depth (0: F_PORraz), made again when gone or left on a
// display no longer in use.
TF_PORraz& boxAt(std::size_t depth) {
    std::vector<QPointer<TF_PORraz>>& boxes = theBoxes();
    if (boxes.size() <= depth) boxes.resize(depth + 1);
    QPointer<TF_PORraz>& box = boxes[depth];
    GameDisplay* display = GameDisplay::instance();
    if (!box || (display && &box->display() != display)) {
        box = new TF_PORraz(display);
        if (depth > 0) {
            box->setObjectName(QStringLiteral("F_PORraz_%1").arg(depth + 1));
            const int offset = static_cast<int>(depth) * TF_PORraz::StackOffset;
            box->place((GameDisplay::Width - box->width()) / 2 + offset,
                       (GameDisplay::Height - box->height()) / 2 + offset);
        }
    }
    return *box;
}

}  // namespace

TF_PORraz::TF_PORraz(GameDisplay* display)
    : Form(Kind::Dialog, QSize(ClientWidth, ClientHeight), display) {
    setObjectName(QStringLiteral("F_PORraz"));

    CanvasFont lineFont;
    lineFont.name = LineFontFace;
    lineFont.setHeight(LineFontPixels);
    lineFont.bold = LineFontBold;
    lineFont.colour = clWindowText;
    for (int i = 1; i <= BottomLine; ++i) {
        auto* label = new Label(this, LinePlaces[i].rect());
        label->setObjectName(QStringLiteral("LB%1").arg(i));
        label->setAlignment(Align::Centre);
        label->setTransparent(true);
        if (i < BottomLine) {
            label->setLabelFont(lineFont);
            label->onClick = [this] { react(MessageInput::BoxClick); };
        }
        lines_[static_cast<std::size_t>(i)] = label;
    }

    BT1 = makeButton(this, YesPlace, MessageYesCaption);
    BT2 = makeButton(this, NoPlace, MessageNoCaption);
    bt3 = makeButton(this, OkPlace, MessageOkCaption);
    BT1->setObjectName(QStringLiteral("BT1"));
    BT2->setObjectName(QStringLiteral("BT2"));
    bt3->setObjectName(QStringLiteral("bt3"));
    connect(BT1, &QPushButton::clicked, this, [this] { react(MessageInput::YesButton); });
    connect(BT2, &QPushButton::clicked, this, [this] { react(MessageInput::NoButton); });
    connect(bt3, &QPushButton::clicked, this, [this] { react(MessageInput::OkButton); });

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    placeControl(Memo1, CreditsPlace.x, CreditsPlace.y, CreditsPlace.width, CreditsPlace.height);
    Memo1->setFont(makeFontPx(CreditsFontFace, CreditsFontPixels));
    Memo1->setReadOnly(true);
    // Without focus the memo takes no keys, so they still reach the box's keyPressEvent while the
    // credits show.
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; color: black; }")
                             .arg(toQColor(CreditsColour).name()));
    Memo1->setPlainText(creditsText());
    Memo1->hide();
}

// A number outside 1..6 gives an empty text, whereas line() throws beyond the array and returns
// null for 0.
QString TF_PORraz::lineText(int line) const {
    if (line < 1 || line > BottomLine) return {};
    return lines_[static_cast<std::size_t>(line)]->caption();
}

// isHidden reads each button's own hide flag, so the result is right even while the box itself is
// not on screen.
MessageButtons TF_PORraz::shownButtons() const {
    // Hidden buttons answer nothing; the set is read from what is shown.
    if (!BT1->isHidden() || !BT2->isHidden()) return MessageButtons::YesNo;
    if (!bt3->isHidden()) return MessageButtons::Ok;
    return MessageButtons::None;
}

void TF_PORraz::onActivate() { FormActivate(); }

void TF_PORraz::restoreRequest() const {
    GameState.msgCode = requestCode_;
    GameState.msgArg1 = requestArg1_;
    GameState.msgArg2 = requestArg2_;
}

void TF_PORraz::FormActivate() {
    requestCode_ = GameState.msgCode;
    requestArg1_ = GameState.msgArg1;
    requestArg2_ = GameState.msgArg2;
    content_ = FF_BuildMessage(GameState.msgCode);
    Memo1->setVisible(content_.showCredits);
    Tag = MessageTagNone;
    for (int i = 1; i <= BottomLine; ++i) lines_[static_cast<std::size_t>(i)]->setCaption(QString());
    BT1->setText(gameText(MessageYesCaption));
    BT1->show();
    BT2->setText(gameText(MessageNoCaption));
    BT2->show();
    bt3->setText(gameText(MessageOkCaption));
    bt3->hide();
    for (int i = 1; i <= MessageLineCount; ++i)
        lines_[static_cast<std::size_t>(i)]->setCaption(content_.lines[static_cast<std::size_t>(i)]);
    switch (content_.buttons) {
    case MessageButtons::YesNo:
        break;
    case MessageButtons::Ok:
        BT1->hide();
        BT2->hide();
        bt3->show();
        break;
    case MessageButtons::None:
        BT1->hide();
        BT2->hide();
        break;
    }
}

void TF_PORraz::onPaint(Canvas& canvas) {
    canvas.drawPicture(0, 0, MessageBackgroundPicture);
    FF_DrawCornerLines(canvas, width(), height());
}

// An input that does not close the box has no effect at all: no sound, and Tag stays as it was.
void TF_PORraz::react(MessageInput input) {
    const MessageReaction r = PORRAZ_React(shownButtons(), input);
    if (!r.closes) return;
    if (r.clickSound) FF_PlayEffect(ClickEffectCode);
    Tag = r.tag;
    // Tells onClose that the answer is already in Tag; without it the close would replace a YES
    // with the tag of a CloseRequest.
    closing_ = true;
    close();
    closing_ = false;
}

void TF_PORraz::onClose() {
    // Closed from outside (program end, the window's close): no answer.
    if (!closing_) Tag = PORRAZ_React(shownButtons(), MessageInput::CloseRequest).tag;
}

void TF_PORraz::onClick() { react(MessageInput::BoxClick); }

// The key is accepted and not handed to the base class, so what Escape does is decided by
// PORRAZ_React alone.
void TF_PORraz::keyPressEvent(QKeyEvent* event) {
    event->accept();
    react(event->key() == Qt::Key_Escape ? MessageInput::EscapeKey : MessageInput::OtherKey);
}

TF_PORraz& F_PORraz() { return boxAt(0); }

TF_PORraz* topMessageBox() {
    std::vector<QPointer<TF_PORraz>>& boxes = theBoxes();
    for (auto it = boxes.rbegin(); it != boxes.rend(); ++it)
        if (*it && (*it)->isShown()) return *it;
    return nullptr;
}

int showGeneralMessage(int code) {
    // The first box that is not up takes the message; one that is up keeps
    // its own until its player answers it.
    std::size_t depth = 0;
    while (depth < theBoxes().size() && theBoxes()[depth] && theBoxes()[depth]->isBusy()) ++depth;
    TF_PORraz& box = boxAt(depth);
    QPointer<TF_PORraz> under = depth > 0 ? theBoxes()[depth - 1] : nullptr;
    GameState.msgCode = code;
    // The answer of the last showing must not survive a box that closes
    // before it was ever activated.
    box.Tag = MessageTagNone;
    const int tag = box.showModal();
    // The box under this one is the player's again: GameState holds its
    // request once more, as when it was raised.
    if (under && under->isShown()) under->restoreRequest();
    return tag;
}
