/*
 * Runs one dialog in two modes, a combat offer and the game menu, chosen from Tag each time it is
 * activated. An offer moves through eventStage_: 1 shows the choice, 2 the fight text and 3 the
 * result of declining. The paint handler calls the stage functions again with fromPaint set, so a
 * repaint restores the text without repeating questions, outcomes or closing. The dialog gives its
 * answer by leaving a value in Tag before it closes, so Tag has to be set before the dialog is
 * shown and read after it.
 */
#include "map/event_box.h"

#include <QMessageBox>
#include <QPushButton>

#include "combat/outcome.h"
#include "combat/setup.h"

#include "map/cards.h"
#include "map/effects_play.h"
#include "map/world_map_commands.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/display.h"
#include "platform/form_registry.h"
#include "world/combat_record.h"
#include "world/effects.h"
#include "world/ff_core.h"
#include "world/messages.h"
#include "world/records.h"
#include "world/uihost.h"

namespace {

struct LineSpec {
    const char* name;
    int top;
};
constexpr LineSpec Lines[6] = {{"LB1", 28}, {"LB2", 55}, {"LB3", 82}, {"LB4", 109}, {"lb5", 136}, {"LB6", 164}};
constexpr int LineX = 5, LineWidth = 345, LineHeight = 18;

using MenuButtonSpec = ControlRow;
constexpr MenuButtonSpec SaveButton{"sbtSave", "Save Game", 97, 46, 165, 25};
constexpr MenuButtonSpec ExitButton{"sbtExitMenu", "Quit Game", 97, 91, 165, 25};
constexpr MenuButtonSpec ReturnButton{"sbtReturnToGame", "Return to Game", 97, 134, 165, 25};

// Has no caption, unlike the menu buttons' rows: the offer's captions come from the built texts
// each time the box is shown.
struct OfferButtonSpec {
    const char* name;
    int x, y, width, height;
};
constexpr OfferButtonSpec FirstButtonSpec{"bt1", 22, 187, 95, 33};
constexpr OfferButtonSpec SecondButtonSpec{"bt2", 238, 186, 95, 33};
// Fits between the other two: the first ends at 22 + 95 = 117, this one covers 148 to 213, and the
// second starts at 238.
constexpr OfferButtonSpec OkButtonSpec{"BT3", 148, 186, 65, 33};
constexpr int LinePoints = 10;
constexpr int ResultHintPoints = 7;
constexpr const char* FightHint = "(Click to continue)";
constexpr const char* ResultHint = "Click to continue";
constexpr const char* PictureFolder = "\\SLI\\SCR\\POR\\";
constexpr const char* QuestionTitle = "Velmora Korrathon";

// The background of a combat kind.
const char* backgroundName(std::uint8_t kind) {
    // Kinds not listed share the default picture. The menu relies on this by passing 0.
    switch (kind) {
        case 2:
            return "porFASmar";
        case 4:
            return "porFAS";
        case 5:
            return "porFASrow";
        default:
            return "porCITY";
    }
}

QPushButton* makeOfferButton(QWidget* parent, const OfferButtonSpec& b) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(b.name));
    placeControl(button, b.x, b.y, b.width, b.height);
    // Answered by a click only, never by a key on a focused button.
    button->setFocusPolicy(Qt::NoFocus);
    // In a QDialog an auto-default button can be clicked by Enter, so turning off focus alone
    // would not be enough.
    button->setAutoDefault(false);
    button->setDefault(false);
    button->hide();
    return button;
}

// No is both the default and the escape button, so Enter, Escape or closing the box all count as
// not fighting.
bool askWithQtBox(const std::string& text) {
    QMessageBox box(QMessageBox::Question, gameText(QuestionTitle), gameText(text), QMessageBox::Yes | QMessageBox::No,
                    GameDisplay::instance());
    box.setObjectName(QStringLiteral("POR_FightQuestion"));
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return GameDisplay::execDialog(box) == QMessageBox::Yes;
}

SpeedButton* makeMenuButton(QWidget* parent, const MenuButtonSpec& b) {
    return makeBoldSpeedButton(parent, b, 10, false, "Arial");
}

}  // namespace

TF_poruka::TF_poruka(GameDisplay* display) : Form(Kind::Dialog, QSize(ClientWidth, ClientHeight), display) {
    setObjectName(QString::fromLatin1(EventBoxName));
    for (int k = 0; k < 6; ++k) {
        auto* label = new Label(this, QRect(LineX, Lines[k].top, LineWidth, LineHeight));
        label->setObjectName(QString::fromLatin1(Lines[k].name));
        // A fixed width lets the text be centred across the whole line instead of the label
        // shrinking to its text.
        label->setAutoSize(false);
        label->setAlignment(Align::Centre);
        label->setTransparent(true);
        CanvasFont font;
        font.name = "Arial";
        font.bold = true;
        label->setLabelFont(font);
        // The labels cover much of the box, so a click on one is handled like a click on the free
        // area.
        label->onClick = [this] { POR_CloseMessageOnClick(); };
        lines_.at(static_cast<std::size_t>(k)) = label;
    }
    sbtSave_ = makeMenuButton(this, SaveButton);
    sbtExitMenu_ = makeMenuButton(this, ExitButton);
    sbtReturnToGame_ = makeMenuButton(this, ReturnButton);
    sbtSave_->onClick = [this] { sbtSaveClick(); };
    sbtExitMenu_->onClick = [this] { sbtExitMenuClick(); };
    sbtReturnToGame_->onClick = [this] { sbtReturnToGameClick(); };

    bt1_ = makeOfferButton(this, FirstButtonSpec);
    bt2_ = makeOfferButton(this, SecondButtonSpec);
    BT3_ = makeOfferButton(this, OkButtonSpec);
    connect(bt1_, &QPushButton::clicked, this, [this] { bt1Click(); });
    connect(bt2_, &QPushButton::clicked, this, [this] { bt2Click(); });
    connect(BT3_, &QPushButton::clicked, this, [this] { BT3Click(); });
    // The question goes through a replaceable function. An empty one counts as the answer No in
    // POR_StartEventFight.
    askFight = &askWithQtBox;
}

void TF_poruka::onActivate() { FormActivate(); }

// Clears the captions and hides the offer buttons before choosing the mode, because the menu
// branch returns early and would otherwise show the last offer behind its own buttons.
void TF_poruka::FormActivate() {
    for (Label* l : lines_) l->setCaption(QString());
    for (QPushButton* b : {bt1_, bt2_, BT3_}) b->hide();
    // The mode of this showing: a stage left from an earlier offer never
    // reaches the menu.
    menuMode_ = Tag >= MenuTag;
    for (SpeedButton* b : {sbtSave_, sbtExitMenu_, sbtReturnToGame_}) b->setVisible(menuMode_);
    if (menuMode_) {
        eventStage_ = 0;
        return;
    }
    eventResultShown_ = 0;
    texts_ = POR_BuildEventTexts();
    eventStage_ = 1;
    POR_FillMessageControls();
    eventDeployAsked_ = 0;
    // Has to follow POR_FillMessageControls, which gives every line a new font and so drops any
    // colour set before.
    POR_SetMessageTextColour();
}

// Sets the font of all six lines anew, which also undoes the smaller hint size POR_ShowEventResult
// gives the fourth line.
void TF_poruka::POR_FillMessageControls() {
    CanvasFont font;
    font.name = "Arial";
    font.bold = true;
    font.setSize(scaledFontPoints(GameSettings.fontScale, LinePoints));
    for (Label* l : lines_) l->setLabelFont(font);
    QPushButton* buttons[3] = {bt1_, bt2_, BT3_};
    for (int b = 0; b < 3; ++b) {
        buttons[b]->setText(gameText(texts_.buttons[static_cast<std::size_t>(b)].caption));
        buttons[b]->setVisible(texts_.buttons[static_cast<std::size_t>(b)].visible);
    }
    // No declining in the tutorial.
    bt2_->setEnabled(GameState.trainingMode == 0);
    for (int k = 0; k < EventLineCount; ++k)
        lines_.at(static_cast<std::size_t>(k))->setCaption(texts_.lines[OfferBlock][static_cast<std::size_t>(k)]);
}

void TF_poruka::POR_SetMessageTextColour() {
    // Black for every combat code the combat set-up produces.
    for (Label* l : lines_) {
        // Reads the font back and changes only its colour, so the scaled size set just before is
        // kept.
        CanvasFont font = l->labelFont();
        font.colour = clBlack;
        l->setLabelFont(font);
    }
}

void TF_poruka::showBlock(int block, const char* fourthLine) {
    const auto& lines = texts_.lines[static_cast<std::size_t>(block)];
    // Index 3 is the fourth line. It takes the click hint, and whatever text the block holds for
    // that line is not shown.
    for (int k = 0; k < EventLineCount; ++k)
        lines_.at(static_cast<std::size_t>(k))->setCaption(k == 3 ? std::string(fourthLine) : lines[k]);
}

std::string TF_poruka::cityName() const {
    const std::uint8_t c = CombatRecord.country;
    // A country number above CountryLast gives an empty name instead of a read past the table.
    return c <= CountryLast ? zm[c].ime[ShownNameIndex].str() : std::string();
}

void TF_poruka::COMB_ShowDeployControls(bool show) {
    if (deployControls_) deployControls_(show);
}

void TF_poruka::bt1Click() {
    FF_PlayEffect(ClickEffectCode);
    POR_StartEventFight();
    invalidate();
}

void TF_poruka::bt2Click() {
    FF_PlayEffect(ClickEffectCode);
    POR_ShowEventResult();
    invalidate();
}

// A click may ask, close and switch to the fight text; a call from the paint handler only puts the
// text back.
void TF_poruka::POR_StartEventFight(bool fromPaint) {
    if (!fromPaint) {
        // Without deployable units the player is asked once per showing. The flag is set before
        // the answer, so after a No another press starts the fight without asking again.
        if (eventDeployAsked_ == 0 && CombatRecord.deployableCount == 0) {
            eventDeployAsked_ = 1;
            const std::string br = "\n";
            const std::string question =
                CombatRecord.defendsObject != 0
                    ? "You don`t have any " + std::string(sEmployees) + " in" + br + cityName() + br +
                          "to deploy for this type of combat." + br + "Are you sure you want to fight?"
                    : "You don`t have any " + std::string(sEmployees) + " to deploy for this type of combat." + br +
                          "Are you sure you want to fight?";
            if (!askFight || !askFight(question)) return;  // the offer stays open
            COMB_ShowDeployControls(false);
        } else if (eventStage_ == 2) {
            return;
        }
        close();  // Tag stays 1: the combat goes on
    }
    eventStage_ = 2;
    bt1_->hide();
    bt2_->hide();
    showBlock(FightBlock, FightHint);
}

// The decline is recorded and applied only on a click. A repaint of stage 3 skips that part and
// just restores the result text.
void TF_poruka::POR_ShowEventResult(bool fromPaint) {
    eventStage_ = 3;
    bt1_->hide();
    bt2_->hide();
    if (!fromPaint) {
        CombatRecord.result = CombatDeclined;
        eventResultShown_ = 1;
        // A declined combat's outcome is applied once per offer, however
        // often the result is shown again.
        if (eventOutcomeApplied_ == 0) {
            eventOutcomeApplied_ = 1;
            C3_ApplyOutcome(OutcomeDeclined, 0);
        }
        // With no result text to show, the box closes at once with the same Tag that a click on a
        // shown result would leave.
        if (texts_.resultEmpty()) {
            Tag = OfferOverTag;
            close();
            return;
        }
    }
    CanvasFont hint = lines_.at(3)->labelFont();
    // The size is set from the constant, not reduced from the current one, so repeated paints do
    // not shrink the hint further.
    hint.setSize(scaledFontPoints(GameSettings.fontScale, ResultHintPoints));
    lines_.at(3)->setLabelFont(hint);
    showBlock(ResultBlock, ResultHint);
}

// Having no deployable units only brings up a notice and hides the deploy controls; the box still
// closes with OfferTag.
void TF_poruka::BT3Click() {
    FF_PlayEffect(ClickEffectCode);
    if (CombatRecord.deployableCount == 0) {
        messageHost().showTextBox("You don`t have any " + std::string(sEmployees) + " in " + cityName() +
                                  " for this type of combat.");
        COMB_ShowDeployControls(false);
    }
    Tag = OfferTag;
    close();
}

// The background is drawn first, then stage 2 or 3 sets its captions again. Stage 1 needs nothing
// more, as its captions were set on activation.
void TF_poruka::onPaint(Canvas& canvas) {
    if (!menuMode_) {
        POR_DrawMessageBackground(canvas, CombatRecord.combatKind);
        // A repaint shows the stage again; its one-time steps (the question,
        // the outcome, the close) never run from here.
        if (eventStage_ == 2) POR_StartEventFight(true);
        if (eventStage_ == 3) POR_ShowEventResult(true);
        return;
    }
    POR_DrawMessageBackground(canvas, 0);
}

void TF_poruka::POR_DrawMessageBackground(Canvas& canvas, std::uint8_t kind) {
    canvas.drawPicture(0, 0, std::string(PictureFolder) + backgroundName(kind) + ".JPG");
    // The frame: thin on the left and top, thick at the bottom and right.
    canvas.pen = CanvasPen{};
    // One stroke from the bottom left corner up and then right draws the thin left and top edges.
    canvas.moveTo(0, ClientHeight - 1);
    canvas.lineTo(0, 0);
    canvas.lineTo(ClientWidth - 1, 0);
    FF_DrawCornerLines(canvas, ClientWidth + 1, ClientHeight);
    // Puts the width back to 1 so that later drawing on this canvas does not inherit a thick pen.
    canvas.pen.width = 1;
}

void TF_poruka::onClick() { POR_CloseMessageOnClick(); }

void TF_poruka::POR_CloseMessageOnClick() {
    // In the menu there are no choice buttons to wait for: any click on the
    // free area closes it, the Tag left as it was (a return to the game).
    if (menuMode_) {
        close();
        return;
    }
    // An offer waits for its choice.
    if (bt1_->isVisible() || bt2_->isVisible()) return;
    // Only a result reached by declining changes Tag here; otherwise it keeps the value it had.
    if (eventResultShown_ == 1) Tag = OfferOverTag;
    close();
}

// Saves nothing itself: it leaves the choice in Tag, set before closing so that it is in place
// when the opener continues.
void TF_poruka::sbtSaveClick() {
    FF_PlayEffect(ClickEffectCode);
    Tag = GameMenuSave;
    close();
}

void TF_poruka::sbtExitMenuClick() {
    FF_PlayEffect(ClickEffectCode);
    Tag = GameMenuQuit;
    close();
}

// Unlike a click on the free area, which leaves Tag alone, this button stores an explicit return
// value.
void TF_poruka::sbtReturnToGameClick() {
    FF_PlayEffect(ClickEffectCode);
    Tag = GameMenuReturn;
    close();
}

TF_poruka* F_poruka() { return forms().as<TF_poruka>(EventBoxName); }
