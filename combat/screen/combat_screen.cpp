// F_COMBAT (form TF_COMBAT): the combat screen. The layout table comes
// first, then activation and the offer, painting, the strip, the buttons,
// the mouse, the close, and what the session shows.
#include "combat/screen/combat_screen.h"

#include <algorithm>
#include <string>

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>

#include "combat/deploy.h"
#include "combat/field.h"
#include "combat/screen/shared_panels.h"
#include "map/cards.h"
#include "map/combat_offer.h"
#include "map/effects_play.h"
#include "map/tutorial_timer.h"
#include "platform/controls.h"
#include "platform/form_registry.h"
#include "platform/shared_bitmaps.h"
#include "world/combat_record.h"
#include "world/ff_core.h"
#include "world/messages.h"
#include "world/records.h"

namespace {

// ---------------------------------------------------------------------------
// Layout of the combat screen: a full page of the display.

using ButtonLayout = ControlRow;
// FIGHT and Finish Deploy share their place: they are never shown together.
constexpr ButtonLayout AttackButton{"sbtAttack", "FIGHT", 358, 388, 89, 49};
constexpr ButtonLayout FinishDeployButton{"sbtKrajDeploy", "Finish Deploy", 358, 388, 89, 49};
constexpr ButtonLayout ScrollLeftButton{"sbtSCRlevo", "<<", 17, 446, 36, 18};
constexpr ButtonLayout ScrollRightButton{"sbtSCRdesno", ">>", 401, 446, 36, 18};
constexpr ButtonLayout HelpButton{"sbtHelp", "?", 770, 446, 24, 18};
// The developer's End, right of the side boxes' strength numbers.
constexpr ButtonLayout EndButton{"BTkraj", "End", 743, 420, 50, 20};
constexpr const char* ButtonFontFace = "Arial";
constexpr int ButtonFontPixels = 16;
constexpr int SmallButtonFontPixels = 13;

struct LabelLayout {
    const char* name;
    int x, y;
};
// The turn counter sits on the BZlabH plate.
constexpr LabelLayout TurnLabel{"lbTURN", 492, 486};
constexpr int TurnLabelPixels = 16;
constexpr LabelLayout DeployHintLabel{"lbDeployNatpis", 250, 584};
constexpr const char* DeployHintText = " (1) Drag units to the green fields on the battle-field ";
constexpr LabelLayout FinishHintLabel{"lbFINISH", 205, 405};
constexpr const char* FinishHintText = " (2) Click to begin fight ";
constexpr LabelLayout WhoLabel{"LBwhoisnatpis", 35, 584};
constexpr const char* WhoSuffix = " ready for combat deploy";
constexpr int HintFontPoints = 7;  // times fontScale

constexpr int TimerMs = 1000;

// Pictures.
constexpr const char* BackdropFolder = "\\SLI\\SCR\\full\\";
constexpr const char* FrameStripPicture = "\\SLI\\SCR\\ramComDep.BMP";
constexpr int FrameStripX = 0, FrameStripY = 448;
constexpr const char* InfoFramePicture = "\\SLI\\SCR\\COMram.JPG";
constexpr int InfoFrameX = 566, InfoFrameY = 497;
constexpr const char* TurnPlatePicture = "\\SLI\\SCR\\baz\\BZlabH.BMP";
constexpr int TurnPlateX = 483, TurnPlateY = 484;

// The band under the field.
constexpr int BandTop = 485;
constexpr Colour BandColour = makeColour(73, 69, 66);
constexpr int ClockX = 483, ClockY = 558;

// Frames and chevrons.
constexpr Colour GreenFrame = makeColour(0, 128, 0);
constexpr Colour RedFrame = makeColour(255, 0, 0);
// The fourth chevron of each half belongs to no column; it lies this far behind column 2, against
// the direction the chevrons point in.
constexpr int ChevronOuterStep = 105;

// Side boxes.
constexpr int SideBoxX[3] = {0, 5, 743};
constexpr int SideBoxY = 160;
constexpr int SideBoxSize = 52;
constexpr int TargetArea = 50;
// Wider pictures are loaded again at half scale. One of 51 to 55 pixels is kept whole and slightly
// overlaps the 50-pixel area.
constexpr int TargetPictureMaxWidth = 55;
constexpr int LongSideName = 9;

// The strip.
constexpr Colour StripGrey = makeColour(128, 128, 128);
constexpr int StripCardY = 478;
// Holds the visible 420 pixels plus one slot pitch of 104, which is what a scroll by one card
// needs.
constexpr int StripBitmapWidth = 524;
constexpr int StripBitmapHeight = 100;
constexpr int StripWidth = StripRight - StripLeft;  // 420
constexpr int SlotPitch = 104;
constexpr int ScrollMs = 200;
constexpr Colour FinishedStripColour = clBlack;

// Animations.
constexpr int StepMs = 40;
constexpr int HitOverlayX = 15, HitOverlayY = 20;
constexpr int StrikeOverlay = 10;
constexpr int StrikeFrameMs = 60;
constexpr int StrikeAfterMs = 90;
constexpr int CaptureFrameMs = 90;
constexpr int AnimationFrames = 6;
constexpr int CloseAfterOfferMs = 300;

// The drag rectangle.
constexpr int DragHalf = 25;
// Lies right of the 800-pixel page, so the first erase of a new drag, which inverts the rectangle
// at this place, touches no visible pixel.
constexpr int DragRestX = 850, DragRestY = 100;

// Hover.
constexpr int HoverSquare = 70;
constexpr int UnitInfoRight = 779, UnitInfoBottom = 590;
constexpr int ItemCardX = 677;

// Other screens, found by name; a screen this build lacks is skipped.
constexpr const char* EventBoxName = "F_poruka";
constexpr const char* QuickHelpName = "F_QHELP";
constexpr int OfferTag = 1;
constexpr int OfferOverTag = 100;
constexpr int QuickHelpCombatPage = 2;
constexpr int TutorialOfferPage = 50;
constexpr int TutorialFightPage = 55;

constexpr int ClickSound = 60000;

// Points are scaled by GameSettings.fontScale at the moment of the call, so a font made earlier
// keeps its old size. FormActivate therefore makes the hint fonts anew at each showing.
CanvasFont gameFont(const char* face, int points, bool bold, Colour colour) {
    CanvasFont f;
    f.name = face;
    f.setSize(scaledFontPoints(GameSettings.fontScale, points));
    f.bold = bold;
    f.colour = colour;
    return f;
}

// The font height is given in pixels and does not follow fontScale, so it stays matched to the
// fixed button sizes.
SpeedButton* makeButton(QWidget* parent, const ButtonLayout& l, int pixels) {
    auto* b = new SpeedButton(parent, l.x, l.y, l.width, l.height, gameText(l.caption));
    b->setObjectName(QString::fromLatin1(l.name));
    CanvasFont f;
    f.name = ButtonFontFace;
    f.setHeight(pixels);
    f.bold = true;
    f.colour = clBlack;
    b->setButtonFont(f);
    return b;
}

// Packs a cell into decimal digits: half 2, column 0, row 3 becomes 203. Halves on the field start
// at 1, so no cell has the id 0 and hoveredCell_ can use 0 for none.
int cellId(CellRef c) { return c.half * 100 + c.column * 10 + c.row; }

// The inverse of cellId: 203 gives 203 / 100 = 2, 20 % 10 = 0 and 203 % 10 = 3.
CellRef cellOfId(int id) {
    return CellRef{static_cast<std::uint8_t>(id / 100), static_cast<std::uint8_t>(id / 10 % 10),
                   static_cast<std::uint8_t>(id % 10)};
}

// The card of a field unit as its cell shows it.
void renderCard(const FieldCell& d, int side, bool captions) {
    // The card lands in the shared unitCardBitmap, which the next card overwrites, so it must be
    // drawn or copied before another is rendered. For side 1 the level code takes the place of the
    // owned index; an owned index above 255 is cut to 255 to fit the byte.
    const int owned = side == 0 ? d.ownedIndex : COMB_EnemyLevelCode(d.level);
    COMB_DrawUnitCard(d.unitId, CardStrength::of(d.strength), static_cast<std::uint8_t>(std::min(owned, 255)),
                      static_cast<std::uint8_t>(side), captions ? 0 : 1);
}

int sideOf(const FieldCell& d) { return d.owner == SideEnemy ? 1 : 0; }

// The rendered card with a frame of the hit sheet over it.
QImage cardWithOverlay(int frame, int ox, int oy) {
    // Works on a copy so that the shared card stays free of the overlay. The inner block ends the
    // canvas before the image is returned.
    QImage card = unitCardBitmap.image.copy();
    {
        Canvas c(card);
        c.draw(ox, oy, hitAnimList, frame);
    }
    return card;
}

void drawCardImage(Canvas& canvas, int x, int y, const QImage& card) {
    // A bare image does not carry the card's key colour settings, so they are taken over from the
    // shared bitmap it was copied from.
    SharedBitmap b;
    b.image = card;
    b.transparent = unitCardBitmap.transparent;
    b.transparentColour = unitCardBitmap.transparentColour;
    canvas.draw(x, y, b);
}

// Eats the player's input while what was queued during a turn is drained.
class InputEater : public QObject {
public:
    // Returning true stops the event from reaching its target. Paint and timer events take the
    // default branch and are still delivered.
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::Wheel:
                return true;
            default:
                return false;
        }
    }
};

}  // namespace

const char* COMB_BackdropPicture(int combatKind) {
    // Gives the bare name; FormPaint adds the folder and the extension.
    switch (combatKind) {
        case 2: return "city4ads";
        case 4: return "grad3";
        default: return "skyADS";
    }
}

std::uint8_t COMB_EnemyLevelCode(int level) {
    // Clamping before the cast keeps a high level from wrapping round to a small code.
    return static_cast<std::uint8_t>(std::clamp(EnemyOwnedBase + level, 0, 255));
}

// The session gets this form as its view, so its callbacks further down draw straight onto the
// screen. The controls are children of the form, and Qt deletes them with it.
TF_COMBAT::TF_COMBAT(GameDisplay* display) : Form(Kind::Page, QSize(800, 600), display), session_(this) {
    setObjectName(QStringLiteral("F_COMBAT"));

    sbtAttack_ = makeButton(this, AttackButton, ButtonFontPixels);
    sbtAttack_->onClick = [this] { sbtAttackClick(); };
    sbtKrajDeploy_ = makeButton(this, FinishDeployButton, SmallButtonFontPixels);
    sbtKrajDeploy_->onClick = [this] { sbtKrajDeployClick(); };
    sbtSCRlevo_ = makeButton(this, ScrollLeftButton, SmallButtonFontPixels);
    sbtSCRlevo_->onClick = [this] { sbtSCRlevoClick(); };
    sbtSCRdesno_ = makeButton(this, ScrollRightButton, SmallButtonFontPixels);
    sbtSCRdesno_->onClick = [this] { sbtSCRdesnoClick(); };
    sbtHelp_ = makeButton(this, HelpButton, SmallButtonFontPixels);
    sbtHelp_->onClick = [this] { sbtHelpClick(); };
    for (SpeedButton* b : {sbtAttack_, sbtKrajDeploy_, sbtSCRlevo_, sbtSCRdesno_, sbtHelp_}) b->setFlat(false);

    BTkraj_ = makePushButton(this, EndButton);
    connect(BTkraj_, &QPushButton::clicked, this, [this] { BTkrajClick(); });

    lbTURN_ = new Label(this, TurnLabel.x, TurnLabel.y, gameText("Turn 1"));
    lbTURN_->setObjectName(QString::fromLatin1(TurnLabel.name));
    CanvasFont turnFont;
    turnFont.name = "Arial";
    turnFont.setHeight(TurnLabelPixels);
    turnFont.bold = true;
    turnFont.colour = clYellow;
    lbTURN_->setLabelFont(turnFont);

    lbDeployNatpis_ = new Label(this, DeployHintLabel.x, DeployHintLabel.y, gameText(DeployHintText));
    lbDeployNatpis_->setObjectName(QString::fromLatin1(DeployHintLabel.name));
    lbDeployNatpis_->setTransparent(false);
    lbDeployNatpis_->setColour(clGreen);
    lbFINISH_ = new Label(this, FinishHintLabel.x, FinishHintLabel.y, gameText(FinishHintText));
    lbFINISH_->setObjectName(QString::fromLatin1(FinishHintLabel.name));
    lbFINISH_->setTransparent(false);
    lbFINISH_->setColour(clGreen);
    LBwhoisnatpis_ = new Label(this, WhoLabel.x, WhoLabel.y);
    LBwhoisnatpis_->setObjectName(QString::fromLatin1(WhoLabel.name));

    startTIMER_ = new Timer(this, TimerMs, false);
    startTIMER_->setObjectName(QStringLiteral("startTIMER"));
    startTIMER_->onTimer = [this] { startTIMERTimer(); };

    // The deploy controls stay hidden until a deployment opens, which leaves FIGHT visible in
    // their place.
    setDeployControlsVisible(false);
}

TF_COMBAT::~TF_COMBAT() = default;

const QImage& TF_COMBAT::tileBitmap(int tile) const {
    // One null image stands for a number outside 1 to 18, so callers can test isNull instead of
    // checking the range themselves.
    static const QImage none;
    return tile >= 1 && tile <= 18 ? tileBitmaps_[tile] : none;
}

// ---------------------------------------------------------------------------
// Activation, once per showing: a box or the quick help closing over the
// screen must not build the field again.

void TF_COMBAT::onActivate() { FormActivate(); }

void TF_COMBAT::FormActivate() {
    // The same form can be shown for one combat after another, so what the last showing left
    // behind is cleared first. The session then builds the new field, and only after that is the
    // timer started that brings up the offer.
    ++activations_;
    closePending_ = false;
    closing_ = false;
    parked_.clear();
    const CanvasFont hintFont = gameFont("ARIAL", HintFontPoints, true, clYellow);
    lbDeployNatpis_->setLabelFont(hintFont);
    lbFINISH_->setLabelFont(hintFont);
    LBwhoisnatpis_->setLabelFont(hintFont);
    lbDeployNatpis_->move(lbDeployNatpis_->x(), DeployHintLabel.y);
    BTkraj_->setVisible(GameSettings.releaseBuild == 0);
    LBwhoisnatpis_->move(WhoLabel.x, WhoLabel.y);
    lbTURN_->setCaption("Turn 1");
    hoveredCell_ = 0;
    dragging_ = false;
    pickedOwnedIndex_ = 0;

    offerShown_ = false;
    // Makes the next paint capture the tiles again, because the backdrop and the cells can differ
    // from those of the last combat.
    tilesCaptured_ = false;
    stripBitmap_ = QImage(StripBitmapWidth, StripBitmapHeight, QImage::Format_RGB32);
    for (int t = 1; t <= 18; ++t) tileBitmaps_[t] = QImage();
    deployScroll_ = 0;

    // Field, enemy placement, deploy list, deploy controls.
    session_.begin();

    // The count exists only now that the list is filled.
    LBwhoisnatpis_->setCaption(CombatRecord.deployableCount > 0 ? std::string(sEmployees) + WhoSuffix
                                                                : std::string());
    // The offer waits for the timer instead of opening here, so the field can be painted before
    // the modal box comes up.
    startTIMER_->setEnabled(true);
    invalidate();
}

void TF_COMBAT::startTIMERTimer() {
    // A tick that arrives before the form is shown changes nothing; the timer keeps running and a
    // later tick tries again.
    if (offerShown_ || !isShown() || session_.finished()) return;
    // The timer and the flag are settled before showModal, because events go on being processed
    // while the box is open and a second tick must not open the offer again.
    startTIMER_->setEnabled(false);
    offerShown_ = true;
    // A build without the event box has no offer: the deployment that the
    // activation opened simply goes on.
    if (Form* box = forms().find(EventBoxName)) {
        box->Tag = OfferTag;
        if (auto* offer = dynamic_cast<CombatOfferBox*>(box)) {
            // The outcome of an earlier offer is cleared before the box opens, and the handler
            // lets the box switch the deploy controls of this screen.
            offer->clearOfferOutcome();
            offer->setDeployControlsHandler([this](bool show) { COMB_ShowDeployControls(show); });
        }
        box->showModal();
        // The combat is over before it began (declined, or its result read):
        // the field shows once more and the screen closes.
        if (box->Tag == OfferOverTag) {
            repaintNow();
            FF_WaitMs(CloseAfterOfferMs);
            closeScreen();
            return;
        }
    }
    if (GameState.trainingMode) openTutorial(TutorialOfferPage);
}

void TF_COMBAT::openTutorial(int page) { TUT_OpenPage(page); }

void TF_COMBAT::setDeployControlsVisible(bool show) {
    for (QWidget* w : std::initializer_list<QWidget*>{sbtSCRlevo_, sbtSCRdesno_, sbtKrajDeploy_, lbDeployNatpis_,
                                                       LBwhoisnatpis_, lbFINISH_})
        w->setVisible(show);
    sbtAttack_->setVisible(!show);
}

void TF_COMBAT::COMB_ShowDeployControls(bool show) {
    setDeployControlsVisible(show);
    // Nothing left to deploy: the deployment is over, or FIGHT would stay
    // ignored outside the fight with no other way out of the screen.
    if (!show && GameState.combatPhase == PhaseDeploying && !session_.finished()) session_.finishDeploy();
}

// ---------------------------------------------------------------------------
// Painting.

void TF_COMBAT::onPaint(Canvas& canvas) { FormPaint(canvas); }

// The order of the layers matters: the frames set each cell's position, the tiles are copied while
// the cells are still bare, and only then do cards, side boxes and the lower band go on top.
// Capturing after the units would store their cards as tiles.
void TF_COMBAT::FormPaint(Canvas& canvas) {
    canvas.drawPicture(0, 0, std::string(BackdropFolder) + COMB_BackdropPicture(CombatRecord.combatKind) + ".JPG");
    COMB_DrawFieldFrame(canvas);
    if (!tilesCaptured_) COMB_CaptureTiles(canvas);
    COMB_DrawFieldUnits(canvas);
    COMB_DrawSideBoxes(canvas);

    // The band is filled before the strip frame, the clock, the info frame and the turn plate,
    // since it would cover them otherwise.
    canvas.brush.style = BrushStyle::Solid;
    canvas.brush.colour = BandColour;
    canvas.fillRect(1, BandTop, canvas.width(), canvas.height());
    PictureDraw keyed;
    // White pixels of the strip frame and the turn plate are left out, so the band shows through
    // there.
    keyed.keying = Keying::KeyColour;
    keyed.key = clWhite;
    canvas.drawPicture(FrameStripX, FrameStripY, FrameStripPicture, keyed);

    if (GameState.combatPhase == PhaseDeploying) {
        SKROL_DrawStrip(canvas);
    } else if (GameState.combatPhase == PhaseFighting) {
        // The strip stays black once the fight began.
        canvas.brush.style = BrushStyle::Solid;
        canvas.brush.colour = FinishedStripColour;
        canvas.fillRect(StripLeft + 1, StripTop - 1, StripRight, StripBottom);
    }

    COMB_DrawClockAt(ClockX, ClockY, canvas);
    canvas.drawPicture(InfoFrameX, InfoFrameY, InfoFramePicture);
    canvas.drawPicture(TurnPlateX, TurnPlateY, TurnPlatePicture, keyed);

    // Each caption is drawn twice, in black one pixel to the right and down and then in yellow on
    // top, which gives it a shadow against the backdrop.
    canvas.font = gameFont("ARIAL", 8, false, clBlack);
    canvas.brush.style = BrushStyle::Clear;
    canvas.textOut(8, 2, CombatRecord.leftCaption.str());
    canvas.textOut(474, 2, CombatRecord.rightCaption.str());
    canvas.font.colour = clYellow;
    canvas.textOut(7, 1, CombatRecord.leftCaption.str());
    canvas.textOut(473, 1, CombatRecord.rightCaption.str());
    canvas.brush.style = BrushStyle::Solid;
}

void TF_COMBAT::COMB_DrawFieldFrame(Canvas& canvas) {
    CombatFieldT& field = session_.field();
    canvas.brush.style = BrushStyle::Clear;
    canvas.pen.width = 1;
    canvas.pen.mode = PenMode::Copy;
    for (int h = 1; h <= 2; ++h)
        for (int c = 0; c <= 2; ++c)
            for (int r = 1; r <= 3; ++r) {
                // Besides drawing, this loop stores the position in the cell. The hover test, the
                // tiles, the cards and the animations read f.x and f.y, so a frame pass has to
                // come before them.
                FieldCell& f = field.at(h, c, r);
                f.x = COMB_CellX(h, c, r);
                f.y = COMB_CellY(r);
                canvas.pen.colour = f.colour == SidePlayer ? GreenFrame : RedFrame;
                canvas.rectangle(f.x - 1, f.y - 1, f.x + 75, f.y + 75);
            }
    for (int h = 1; h <= 2; ++h) {
        // The factor s mirrors the chevrons: those of half 1 point right and those of half 2 point
        // left.
        const int s = h == 1 ? 1 : -1;
        canvas.pen.colour = h == 1 ? GreenFrame : RedFrame;
        const int y = COMB_CellY(1);
        int xs[4] = {COMB_CellX(h, 0, 1), COMB_CellX(h, 1, 1), COMB_CellX(h, 2, 1), 0};
        xs[3] = xs[2] - s * ChevronOuterStep;
        for (int x : xs) {
            const int l = x - 27 * s;
            // For x = 100 and s = 1, l is 73: the flat edges run from 73 to 144 and the tip lies
            // at 210, halfway down at y + 162. With s = -1, l is 127, the edges run from 127 to
            // 198 and the tip lies at 61.
            canvas.polygon({QPoint(l, y - 14), QPoint(l + 71, y - 14), QPoint(l + 71 + 66 * s, y + 162),
                            QPoint(l + 71, y + 338), QPoint(l, y + 338), QPoint(l + 66 * s, y + 162)});
        }
    }
    canvas.brush.style = BrushStyle::Solid;
}

void TF_COMBAT::COMB_CaptureTiles(Canvas& canvas) {
    const CombatFieldT& field = session_.field();
    for (int h = 1; h <= 2; ++h)
        for (int c = 0; c <= 2; ++c)
            for (int r = 1; r <= 3; ++r) {
                const FieldCell& f = field.at(h, c, r);
                // Tile numbers index tileBitmaps_, where only 1 to 18 are in use; a cell with
                // another number gets no picture.
                if (f.tile < 1 || f.tile > 18) continue;
                // The card-sized area is copied off the painted canvas, backdrop and chevron lines
                // included, so drawTile can later put back exactly what a card covered.
                tileBitmaps_[f.tile] = canvas.image().copy(f.x, f.y, CardWidth, CardHeight);
            }
    tilesCaptured_ = true;
}

void TF_COMBAT::COMB_DrawFieldUnits(Canvas&) {
    const CombatFieldT& field = session_.field();
    for (int h = 1; h <= 2; ++h)
        for (int c = 0; c <= 2; ++c)
            for (int r = 1; r <= 3; ++r) {
                const FieldCell& f = field.at(h, c, r);
                if (f.hasUnit()) COMB_DrawCellUnit(f.x, f.y, f, f.owner - 1);
            }
}

void TF_COMBAT::COMB_DrawCellUnit(int x, int y, const FieldCell& data, int side) {
    renderCard(data, side == 1 ? 1 : 0, true);
    canvas().draw(x, y, unitCardBitmap);
}

void TF_COMBAT::drawTile(CellRef cell) {
    const FieldCell& f = session_.field().at(cell);
    const QImage& tile = tileBitmap(f.tile);
    // Before the first capture, and for a cell without a valid tile number, the image is null and
    // the cell is left as it is.
    if (!tile.isNull()) canvas().draw(f.x, f.y, tile);
}

void TF_COMBAT::COMB_DrawCellFrame(CellRef cell) {
    const FieldCell& f = session_.field().at(cell);
    Canvas& c = canvas();
    // The clear brush keeps the rectangle hollow, so the card inside the frame is not painted
    // over. The brush goes back to solid afterwards for the fills that follow elsewhere.
    c.brush.style = BrushStyle::Clear;
    c.pen.mode = PenMode::Copy;
    c.pen.width = 1;
    c.pen.colour = f.colour == SidePlayer ? GreenFrame : RedFrame;
    c.rectangle(f.x - 1, f.y - 1, f.x + 75, f.y + 75);
    c.brush.style = BrushStyle::Solid;
}

void TF_COMBAT::COMB_DrawCellCaption(CellRef cell, std::uint16_t unitId) {
    const FieldCell& f = session_.field().at(cell);
    std::string first, second;
    COMB_CardNameLines(unitId, first, second);
    Canvas& c = canvas();
    // Yellow goes down first, one pixel lower and to the right, and black is drawn over it: the
    // reverse of the captions in FormPaint.
    c.font = gameFont("arial", 8, false, clYellow);
    c.brush.style = BrushStyle::Clear;
    c.textOut(f.x + 1, f.y + 77, first);
    c.textOut(f.x + 1, f.y + 85, second);
    c.font.colour = clBlack;
    c.textOut(f.x, f.y + 76, first);
    c.textOut(f.x, f.y + 84, second);
    c.brush.style = BrushStyle::Solid;
}

void TF_COMBAT::COMB_DrawSideBoxes(Canvas& canvas) {
    for (int side = 1; side <= 2; ++side) {
        const int x = SideBoxX[side];
        const CombatSide& s = CombatRecord.side[side];
        canvas.brush.style = BrushStyle::Solid;
        canvas.brush.colour = side == 1 ? clGreen : clRed;
        canvas.pen.colour = side == 1 ? clGreen : clRed;
        canvas.pen.mode = PenMode::Copy;
        canvas.fillRect(x, SideBoxY, x + SideBoxSize, SideBoxY + SideBoxSize);
        // The name plate is filled again at each call; without this, repeated drawing would pile
        // new text on old text.
        canvas.fillRect(x, 214, x + SideBoxSize, 224);
        // Only side 2 has a subtitle plate, and only when there is text for it, so otherwise the
        // backdrop stays visible there.
        if (side == 2 && !s.subtitle.str().empty()) canvas.fillRect(x, 226, x + SideBoxSize, 236);
    }
    canvas.brush.style = BrushStyle::Clear;
    canvas.font = gameFont("ARIAL", 8, true, clYellow);
    canvas.textOut(7, 212, CombatRecord.side[1].name.str());
    const std::string name2 = CombatRecord.side[2].name.str();
    const std::string sub2 = CombatRecord.side[2].subtitle.str();
    // Shifts the smaller font down by one pixel. One long text is enough to shrink both: a name of
    // 9 characters puts the name and the subtitle into 7 points.
    int d = 0;
    if (name2.size() >= LongSideName || sub2.size() >= LongSideName) {
        d = 1;
        canvas.font = gameFont("ARIAL", 7, false, clYellow);
    }
    canvas.textOut(745, 212 + d, name2);
    canvas.textOut(745, 224 + d, sub2);
    canvas.brush.style = BrushStyle::Solid;
    COMB_DrawSideStrength(canvas, 1);
    COMB_DrawSideStrength(canvas, 2);

    for (int side = 1; side <= 2; ++side) {
        const CombatSide& s = CombatRecord.side[side];
        if (s.targetId == 0) continue;
        const std::string path = ItemPicturePath(s.targetId);
        QImage picture = loadPicture(path);
        if (picture.isNull()) continue;
        if (picture.width() > TargetPictureMaxWidth) picture = loadPicture(path, pictures::JpegScale::Half);
        if (side == 2) picture = picture.mirrored(true, false);
        // Centres the picture in the box: one 40 pixels wide on side 1 starts at 5 + 1 + 5 = 11. A
        // picture wider than the area gets a negative offset and sticks out on both sides.
        const int x = SideBoxX[side] + 1 + (TargetArea - picture.width()) / 2;
        const int y = SideBoxY + 1 + (TargetArea - picture.height()) / 2;
        canvas.draw(x, y, picture);
    }
}

// The plate under the number is filled first, so the strength can be redrawn alone after a hit
// without the rest of the box. A combat kind without type colours falls back to white and black on
// silver.
void TF_COMBAT::COMB_DrawSideStrength(Canvas& canvas, int side) {
    const int x = SideBoxX[side];
    const TypeColour* colours = TypeColoursOf(CombatRecord.combatKind);
    canvas.brush.style = BrushStyle::Solid;
    canvas.brush.colour = colours ? colours->fill : clSilver;
    canvas.fillRect(x, 240, x + 28, 256);
    const int value = CombatRecord.side[side].targetStrength;
    // Centres the number by its count of digits: 7 starts 9 pixels in, 42 starts 5 pixels in and
    // 100 starts at the edge.
    const int indent = value < 10 ? 9 : value < 100 ? 5 : 0;
    canvas.font = gameFont("ARIAL", 12, true, colours ? colours->shadow : clBlack);
    canvas.brush.style = BrushStyle::Clear;
    const std::string text = std::to_string(value);
    canvas.textOut(x + indent + 1, 240, text);
    canvas.font.colour = colours ? colours->text : clWhite;
    canvas.textOut(x + indent, 239, text);
    canvas.brush.style = BrushStyle::Solid;
}

void TF_COMBAT::COMB_ShowUnitInfo(CellRef cell) {
    const FieldCell& f = session_.field().at(cell);
    if (!f.hasUnit()) return;
    const bool enemy = f.owner != SidePlayer;
    renderCard(f, enemy ? 1 : 0, false);
    Canvas& c = canvas();
    c.draw(UnitInfoX, UnitInfoY, unitCardBitmap);
    std::uint16_t experience = f.experience;
    // For the player's own unit the owned record supplies the experience, not the copy held in the
    // cell.
    if (!enemy && COMB_HoldsOwnedUnit(f)) experience = MoPR[f.ownedIndex].experience;
    COMB_DrawFieldItemCard(ItemCardX, UnitInfoY, f.unitId, f.strength, experience, enemy, c);
}

void TF_COMBAT::clearUnitInfo() {
    Canvas& c = canvas();
    c.brush.style = BrushStyle::Solid;
    c.brush.colour = clSilver;
    c.fillRect(UnitInfoX, UnitInfoY, UnitInfoRight, UnitInfoBottom);
}

// ---------------------------------------------------------------------------
// The deploy strip.

void TF_COMBAT::drawStripCard(Canvas& target, int entry, int x, int y) {
    const DeployListT& list = session_.deployList();
    // An entry outside 1 to DeployListUsed gives null and ends up as the empty green frame below,
    // as does an entry without a unit or one whose card cannot be drawn. stripEntryEmptied relies
    // on this when it passes 0.
    const DeployEntry* e = entry >= 1 && entry <= DeployListUsed ? &list.entry[entry] : nullptr;
    if (e && e->unitId != 0 &&
        COMB_DrawUnitCard(e->unitId, OwnStrength, static_cast<std::uint8_t>(e->ownedIndex), 0, 0)) {
        target.draw(x, y, unitCardBitmap);
        return;
    }
    target.brush.style = BrushStyle::Clear;
    target.pen.colour = clGreen;
    target.pen.mode = PenMode::Copy;
    target.rectangle(x, y, x + CardWidth, y + CardWidth);
    target.brush.style = BrushStyle::Solid;
}

void TF_COMBAT::SKROL_DrawStrip(Canvas& canvas) {
    canvas.brush.style = BrushStyle::Solid;
    canvas.brush.colour = StripGrey;
    canvas.pen.colour = clGreen;
    canvas.pen.mode = PenMode::Copy;
    canvas.rectangle(StripLeft, StripTop, StripRight, StripBottom);
    // deployScroll_ is the number of entries hidden to the left: at 2, the first slot shows entry
    // 3.
    for (int d = 1; d <= DeployVisibleSlots; ++d)
        drawStripCard(canvas, deployScroll_ + d, StripLeft + SKROL_SlotX(d), StripCardY);
}

// Must run before the caller changes deployScroll_, since the entry of the incoming card is worked
// out from the old value. The present strip is copied into stripBitmap_ next to that card, and the
// screen then shows a window into the bitmap that moves in two steps.
void TF_COMBAT::SKROL_ScrollStrip(std::uint8_t direction) {
    const bool next = direction == 1;
    {
        Canvas strip(stripBitmap_);
        strip.brush.style = BrushStyle::Solid;
        strip.brush.colour = StripGrey;
        strip.fillRect(0, 0, StripBitmapWidth, StripBitmapHeight);
        const QRect area = rectFromEdges(StripLeft, StripTop, StripRight, StripBottom);
        // For a step to the next card the old strip sits at 0 and the new card joins on the right.
        // For a step back the old strip sits at 104 and leaves room for the new card on the left.
        strip.copyRect(QRect(next ? 0 : SlotPitch, 0, StripWidth, StripBitmapHeight), canvas(), area);
        // The card that comes into view shows its own kind's strength, as
        // the strip and the field do.
        const int entry = next ? deployScroll_ + DeployVisibleSlots + 1 : deployScroll_;
        // 431 is 15 plus four pitches of 104. Once the window has moved on by 104 the card appears
        // at 327, which is 15 plus three pitches.
        drawStripCard(strip, entry, next ? 431 : 15, StripCardY - StripTop);
    }
    const QRect dest = rectFromEdges(StripLeft, StripTop, StripRight, StripBottom);
    // The window first stands at 52, half a pitch, for both directions, and after the wait at 104
    // or 0. These two pictures are the whole animation.
    canvas().copyRect(dest, stripBitmap_, QRect(SlotPitch / 2, 0, StripWidth, StripBitmapHeight));
    FF_WaitMs(ScrollMs);
    canvas().copyRect(dest, stripBitmap_, QRect(next ? SlotPitch : 0, 0, StripWidth, StripBitmapHeight));
}

void TF_COMBAT::sbtSCRlevoClick() {
    if (session_.turnInProgress() || GameState.combatPhase != PhaseDeploying) return;
    if (deployScroll_ == 0) return;
    FF_PlayEffect(ClickSound);
    SKROL_ScrollStrip(255);
    --deployScroll_;
}

void TF_COMBAT::sbtSCRdesnoClick() {
    if (session_.turnInProgress() || GameState.combatPhase != PhaseDeploying) return;
    // Stops once the last entry is in a visible slot; a list that fits into the slots does not
    // scroll at all.
    if (deployScroll_ + DeployVisibleSlots >= session_.deployList().count()) return;
    FF_PlayEffect(ClickSound);
    SKROL_ScrollStrip(1);
    ++deployScroll_;
}

// ---------------------------------------------------------------------------
// Buttons.

void TF_COMBAT::sbtKrajDeployClick() {
    if (GameState.combatPhase != PhaseDeploying || session_.finished()) return;
    FF_PlayEffect(ClickSound);
    session_.finishDeploy();
    if (GameState.trainingMode) openTutorial(TutorialFightPage);
}

void TF_COMBAT::sbtAttackClick() {
    // A press while a turn is played reaches here from the turn's own
    // message run: the session ignores it.
    if (session_.turnInProgress()) return;
    session_.fight();
    // What the player pressed during the waits must not play another turn.
    flushInput();
    // A close that the session asked for during the turn is carried out here, after fight() has
    // returned and the queued input is gone.
    if (closePending_) closeScreen();
}

void TF_COMBAT::sbtHelpClick() {
    if (session_.turnInProgress()) return;
    if (Form* help = forms().find(QuickHelpName)) {
        help->Tag = QuickHelpCombatPage;
        help->showModal();
    }
}

void TF_COMBAT::BTkrajClick() {
    if (session_.turnInProgress()) return;
    session_.abandon();
    if (closePending_) closeScreen();
}

void TF_COMBAT::flushInput() {
    // The filter is installed on the application, so it sees input for all of its widgets. It
    // serves for this one pass and is removed before the local object goes out of scope.
    InputEater eater;
    QCoreApplication::instance()->installEventFilter(&eater);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::instance()->removeEventFilter(&eater);
}

void TF_COMBAT::closeScreen() {
    // Guards against closing a second time while a close is under way; FormActivate clears the
    // flag for the next showing.
    if (closing_) return;
    closing_ = true;
    close();
}

// ---------------------------------------------------------------------------
// The mouse.

void TF_COMBAT::onMouseDown(Qt::MouseButton button, int x, int y) {
    if (button != Qt::LeftButton || session_.turnInProgress() || session_.finished()) return;
    if (GameState.combatPhase == PhaseDeploying) {
        // A result of 0 means that no card was hit, and then no drag begins.
        pickedOwnedIndex_ = SKROL_HitStrip(session_.deployList(), deployScroll_, x, y);
        if (pickedOwnedIndex_ != 0) {
            dragging_ = true;
            dragX_ = DragRestX;
            dragY_ = DragRestY;
        }
        return;
    }
    if (GameState.combatPhase != PhaseFighting) return;
    CellRef cell;
    // Cleared before the tests below, so a press that picks nothing leaves no source cell from an
    // earlier drag.
    dragSource_ = CellRef{};
    if (!COMB_HitCell(session_.field(), x, y, cell)) return;
    if (!session_.pickUnit(cell)) return;
    if (session_.field().at(cell).hasUnit()) COMB_ShowUnitInfo(cell);
    dragging_ = true;
    dragX_ = DragRestX;
    dragY_ = DragRestY;
    dragSource_ = cell;
}

void TF_COMBAT::drawDragRectangle(int cx, int cy) {
    Canvas& c = canvas();
    c.pen.colour = clRed;
    // This mode inverts the pixels under the pen, so drawing the same rectangle twice restores the
    // screen. Each position drawn must therefore be drawn once more before it is forgotten. Copy
    // mode is set again at the end because other drawing shares this canvas.
    c.pen.mode = PenMode::Not;
    c.pen.width = 1;
    c.brush.style = BrushStyle::Clear;
    c.rectangle(cx - DragHalf, cy - DragHalf, cx + DragHalf, cy + DragHalf);
    c.pen.mode = PenMode::Copy;
    c.brush.style = BrushStyle::Solid;
}

void TF_COMBAT::onMouseMove(int x, int y) {
    if (dragging_) {
        // The first call erases the rectangle at its old place and the second draws it at the new
        // one. dragX_ and dragY_ must then follow, or the next erase would miss and leave a trail.
        drawDragRectangle(dragX_, dragY_);
        drawDragRectangle(x, y);
        dragX_ = x;
        dragY_ = y;
        return;
    }
    if (session_.turnInProgress()) return;
    const CombatFieldT& field = session_.field();
    for (int h = 1; h <= 2; ++h)
        for (int c = 0; c <= 2; ++c)
            for (int r = 1; r <= 3; ++r) {
                const FieldCell& f = field.at(h, c, r);
                const CellRef ref{static_cast<std::uint8_t>(h), static_cast<std::uint8_t>(c),
                                  static_cast<std::uint8_t>(r)};
                // Both edges count, so the square covers offsets 0 to 70 from the cell's corner.
                // The id test redraws the panel only when the mouse enters another cell, not on
                // each movement inside the same one.
                if (f.hasUnit() && f.x <= x && x <= f.x + HoverSquare && f.y <= y && y <= f.y + HoverSquare &&
                    cellId(ref) != hoveredCell_) {
                    hoveredCell_ = cellId(ref);
                    COMB_ShowUnitInfo(ref);
                }
            }
    // Runs after the search, so going straight from one unit to another keeps the new panel. Only
    // when the mouse is outside the remembered cell and over no other unit is the panel cleared.
    if (hoveredCell_ != 0) {
        const FieldCell& f = field.at(cellOfId(hoveredCell_));
        if (!(f.x <= x && x <= f.x + HoverSquare && f.y <= y && y <= f.y + HoverSquare)) {
            clearUnitInfo();
            hoveredCell_ = 0;
        }
    }
}

void TF_COMBAT::onMouseUp(Qt::MouseButton button, int x, int y) {
    if (button != Qt::LeftButton || !dragging_) return;
    dragging_ = false;
    // The last rectangle is erased before the drop is handled. A card drawn under it first would
    // change the pixels, and inverting them would no longer restore the picture.
    drawDragRectangle(dragX_, dragY_);
    dragX_ = DragRestX;
    dragY_ = DragRestY;
    CellRef cell;
    if (GameState.combatPhase == PhaseDeploying) {
        const std::uint16_t picked = pickedOwnedIndex_;
        // A drop outside the field deploys nothing. The picked index may stay set, because the
        // next press in this phase overwrites it.
        if (!COMB_HitCell(session_.field(), x, y, cell)) return;
        // The refusals are the session's; a refused unit stays in the strip.
        if (session_.deployUnit(picked, cell)) pickedOwnedIndex_ = 0;
        return;
    }
    pickedOwnedIndex_ = 0;
    // The source is copied and cleared first, so it is used up whichever way the drop ends.
    const CellRef from = dragSource_;
    dragSource_ = CellRef{};
    // A release off the field, on the cell the drag began in, or without a source on the field
    // gives the session no order.
    if (!COMB_HitCell(session_.field(), x, y, cell) || cell == from || !from.onField()) return;
    session_.dragUnit(from, cell);
}

// ---------------------------------------------------------------------------
// Closing: the session resets the combat record; the work bitmaps go.

void TF_COMBAT::onClose() { FormClose(); }

void TF_COMBAT::FormClose() {
    // Stopped first, so that an offer still waiting for its tick cannot open once the screen is
    // closed.
    startTIMER_->setEnabled(false);
    session_.close();
    stripBitmap_ = QImage();
    for (int t = 1; t <= 18; ++t) tileBitmaps_[t] = QImage();
    parked_.clear();
    dragging_ = false;
}

// ---------------------------------------------------------------------------
// What the session shows.

void TF_COMBAT::fieldBuilt() {
    // From here to screenClosing, each callback hands its call to recorder_ first, when one is
    // set, and then does its own work. fieldBuilt itself draws nothing; FormActivate asks for a
    // repaint of the page after the session has begun.
    if (recorder_) recorder_->fieldBuilt();
}

void TF_COMBAT::cellUnitDrawn(CellRef cell, const FieldCell& data) {
    if (recorder_) recorder_->cellUnitDrawn(cell, data);
    const FieldCell& f = session_.field().at(cell);
    // The position comes from the cell on the field, but the look comes from data, so the caller
    // decides what is shown there.
    COMB_DrawCellUnit(f.x, f.y, data, sideOf(data));
}

void TF_COMBAT::cellCaptionDrawn(CellRef cell, std::uint16_t unitId) {
    if (recorder_) recorder_->cellCaptionDrawn(cell, unitId);
    COMB_DrawCellCaption(cell, unitId);
}

void TF_COMBAT::cellTileRestored(CellRef cell) {
    if (recorder_) recorder_->cellTileRestored(cell);
    drawTile(cell);
}

void TF_COMBAT::cellFrameDrawn(CellRef cell, std::uint8_t colour) {
    if (recorder_) recorder_->cellFrameDrawn(cell, colour);
    // A unit that stepped on into a free cell leaves its old cell empty: the
    // card drawn there goes before the frame is drawn in its new colour.
    if (!session_.field().at(cell).hasUnit()) drawTile(cell);
    COMB_DrawCellFrame(cell);
}

void TF_COMBAT::animateMove(const CardMove& m) {
    // The card moves as unitCardBitmap; combatCardBitmap keeps what it
    // covers, put back at each step before the card goes on.
    Canvas& c = canvas();
    COMB_DrawUnitCard(m.card.unitId, CardStrength::of(m.card.strength),
                      static_cast<std::uint8_t>(std::min<int>(m.card.ownedIndex, 255)), m.card.side,
                      m.card.captions ? 0 : 1);
    // A reference, not a copy: each assignment to saved below changes the shared combatCardBitmap.
    QImage& saved = combatCardBitmap.image;

    // What lies under the card where it starts: what it was parked on, else
    // the tile of its cell, else the form as it is.
    const auto from = std::make_pair(m.fromX, m.fromY);
    // The parked entry is used up here, because the card is leaving that place and the first step
    // puts the covered pixels back.
    if (auto it = parked_.find(from); it != parked_.end()) {
        saved = it->second;
        parked_.erase(it);
    } else if (!tileBitmap(m.tile).isNull()) {
        saved = tileBitmap(m.tile);
    } else {
        saved = c.image().copy(m.fromX, m.fromY, CardWidth, CardHeight);
    }

    LinePath path;
    // The path function takes unsigned coordinates, so negative ones are raised to 0 for the path.
    // The start position and the final step below still use the real values.
    const std::uint8_t n = FF_LinePath(static_cast<std::uint16_t>(std::max(m.fromX, 0)),
                                       static_cast<std::uint16_t>(std::max(m.fromY, 0)),
                                       static_cast<std::uint16_t>(std::max(m.toX, 0)),
                                       static_cast<std::uint16_t>(std::max(m.toY, 0)), m.step, path);
    int px = m.fromX, py = m.fromY;
    auto step = [&](int x, int y) {
        // The order is restore, copy, draw. Two steps usually overlap, and copying before the old
        // card is gone would save part of that card and leave it behind as a trail.
        c.draw(px, py, saved);
        saved = c.image().copy(x, y, CardWidth, CardHeight);
        c.draw(x, y, unitCardBitmap);
        px = x;
        py = y;
        FF_WaitMs(StepMs);
    };
    // The bound on PathLast keeps the index inside the path whatever count comes back. The extra
    // step after the loop ends the move exactly on the target, even with an empty path.
    for (int i = 1; i <= n && i <= PathLast; ++i) step(path[i].x, path[i].y);
    step(m.toX, m.toY);

    // A card that ends on a cell is that cell's card now; one that ends
    // anywhere else keeps what it covers until it moves on.
    bool onCell = false;
    const CombatFieldT& field = session_.field();
    for (int h = 1; h <= 2 && !onCell; ++h)
        for (int col = 0; col <= 2 && !onCell; ++col)
            for (int r = 1; r <= 3 && !onCell; ++r)
                onCell = field.at(h, col, r).x == m.toX && field.at(h, col, r).y == m.toY;
    if (!onCell) parked_[std::make_pair(m.toX, m.toY)] = saved;
    // approachRestored uses this place to find the pixels that the latest move covered.
    lastMoveEnd_ = std::make_pair(m.toX, m.toY);
}

void TF_COMBAT::cardMoved(const CardMove& move) {
    if (recorder_) recorder_->cardMoved(move);
    animateMove(move);
}

void TF_COMBAT::approachRestored(CellRef home, const FieldCell& mover) {
    if (recorder_) recorder_->approachRestored(home, mover);
    // If the last move ended on a cell nothing is parked there, and only the card on its home cell
    // is drawn. Otherwise the covered pixels go back first, which removes the card from where it
    // stopped.
    if (auto it = parked_.find(lastMoveEnd_); it != parked_.end()) {
        canvas().draw(it->first.first, it->first.second, it->second);
        parked_.erase(it);
    }
    const FieldCell& f = session_.field().at(home);
    COMB_DrawCellUnit(f.x, f.y, mover, sideOf(mover));
}

void TF_COMBAT::hitFrames(CellRef defenderCell, const FieldCell& defender, std::uint8_t frameSet,
                          std::uint16_t frameMs) {
    if (recorder_) recorder_->hitFrames(defenderCell, defender, frameSet, frameMs);
    const FieldCell& f = session_.field().at(defenderCell);
    for (int k = 1; k <= AnimationFrames; ++k) {
        renderCard(defender, sideOf(defender), true);
        // The tile goes down before the card, so transparent pixels of the card show the field and
        // not the previous frame.
        drawTile(defenderCell);
        // Each set takes six consecutive pictures of the sheet: set 2 runs from 2 * 6 + 1 - 1 = 12
        // to 17.
        const int frame = frameSet * AnimationFrames + k - 1;
        drawCardImage(canvas(), f.x, f.y, cardWithOverlay(frame, HitOverlayX, HitOverlayY));
        FF_WaitMs(frameMs);
    }
}

void TF_COMBAT::strikeFrames(std::uint8_t boxSide, std::uint8_t frameSet) {
    if (recorder_) recorder_->strikeFrames(boxSide, frameSet);
    const int x = SideBoxX[boxSide == SideEnemy ? 2 : 1] + 1;
    Canvas& c = canvas();
    // The box is copied once before the first frame, and each frame starts from that copy, so the
    // overlays do not pile up.
    const QImage box = c.image().copy(x, SideBoxY + 1, TargetArea, TargetArea);
    for (int k = 1; k <= AnimationFrames; ++k) {
        QImage frame = box.copy();
        {
            Canvas fc(frame);
            fc.draw(StrikeOverlay, StrikeOverlay, hitAnimList, frameSet * AnimationFrames + k - 1);
        }
        c.draw(x, SideBoxY + 1, frame);
        FF_WaitMs(StrikeFrameMs);
    }
    // Tells the next sideBoxesDrawn to hold its picture for StrikeAfterMs; redraws without a
    // strike before them do not wait.
    strikeShown_ = true;
}

void TF_COMBAT::captureFrames(CellRef mover, CellRef target, const FieldCell& targetData) {
    if (recorder_) recorder_->captureFrames(mover, target, targetData);
    const FieldCell& f = session_.field().at(target);
    for (int k = 1; k <= AnimationFrames; ++k) {
        renderCard(targetData, sideOf(targetData), true);
        drawTile(target);
        // Captures use the first set of the sheet, pictures 0 to 5.
        drawCardImage(canvas(), f.x, f.y, cardWithOverlay(k - 1, HitOverlayX, HitOverlayY));
        FF_WaitMs(CaptureFrameMs);
    }
    // The card is drawn once more without an overlay, so the last frame does not stay on the
    // target.
    renderCard(targetData, sideOf(targetData), true);
    drawTile(target);
    canvas().draw(f.x, f.y, unitCardBitmap);
}

void TF_COMBAT::sideBoxesDrawn() {
    if (recorder_) recorder_->sideBoxesDrawn();
    COMB_DrawSideBoxes(canvas());
    if (strikeShown_) {
        strikeShown_ = false;
        FF_WaitMs(StrikeAfterMs);
    }
}

void TF_COMBAT::targetStrengthDrawn(std::uint8_t side, std::uint8_t value) {
    if (recorder_) recorder_->targetStrengthDrawn(side, value);
    // The number drawn comes from CombatRecord and not from value, so the record has to hold the
    // new strength before this is called.
    COMB_DrawSideStrength(canvas(), side == SideEnemy ? 2 : 1);
}

void TF_COMBAT::stripDrawn() {
    if (recorder_) recorder_->stripDrawn();
    SKROL_DrawStrip(canvas());
}

void TF_COMBAT::stripEntryEmptied(std::uint16_t entry) {
    if (recorder_) recorder_->stripEntryEmptied(entry);
    // Turns a list entry into a visible slot: entry 5 at scroll 3 is slot 2. An entry scrolled out
    // of view needs no painting.
    const int slot = entry - deployScroll_;
    if (slot < 1 || slot > DeployVisibleSlots) return;
    const int x = StripLeft + SKROL_SlotX(slot);
    Canvas& c = canvas();
    c.brush.style = BrushStyle::Solid;
    c.brush.colour = StripGrey;
    c.fillRect(x, StripCardY, x + CardWidth, StripBottom - 1);
    drawStripCard(c, 0, x, StripCardY);
}

void TF_COMBAT::deployControlsShown(bool show) {
    if (recorder_) recorder_->deployControlsShown(show);
    // Goes to setDeployControlsVisible and not to COMB_ShowDeployControls, which could call
    // finishDeploy on the session from within its own callback.
    setDeployControlsVisible(show);
}

void TF_COMBAT::deployFinished() {
    if (recorder_) recorder_->deployFinished();
    Canvas& c = canvas();
    c.brush.style = BrushStyle::Solid;
    c.brush.colour = FinishedStripColour;
    // The same rectangle that FormPaint fills in the fighting phase, so a later repaint gives the
    // same picture.
    c.fillRect(StripLeft + 1, StripTop - 1, StripRight, StripBottom);
}

void TF_COMBAT::turnCaptionChanged(std::uint8_t turn) {
    if (recorder_) recorder_->turnCaptionChanged(turn);
    lbTURN_->setCaption("Turn " + std::to_string(turn));
}

void TF_COMBAT::clockRedrawn() {
    if (recorder_) recorder_->clockRedrawn();
    COMB_DrawClockAt(ClockX, ClockY, canvas());
}

void TF_COMBAT::pendingMessagesRun() {
    if (recorder_) recorder_->pendingMessagesRun();
    // Queued events run here in the middle of the session's work, clicks included. This is why
    // sbtAttackClick and onMouseDown test turnInProgress before they act.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TF_COMBAT::screenClosing() {
    if (recorder_) recorder_->screenClosing();
    // Only a flag is set, because the session is still running when it makes this call.
    // sbtAttackClick and BTkrajClick read the flag after the session has returned and close the
    // screen then.
    closePending_ = true;
}

TF_COMBAT* F_COMBAT() { return forms().as<TF_COMBAT>("F_COMBAT"); }
