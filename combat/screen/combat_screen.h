// The combat screen F_COMBAT (form TF_COMBAT): the field on the kind's
// backdrop, the offer, the deploy strip from which units are dragged onto
// the green half, and FIGHT, which plays the turns with their card
// animations until the combat is decided and the screen closes.
//
// The rules are the session's (combat/session.h): the screen calls it from
// its handlers and paints what it reports, as a CombatView, waiting where an
// animation waits (FF_WaitMs, which takes no input). Every event it paints
// is also handed to an optional recorder, so that a test can compare a run
// through the screen with one through the session alone.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include <QImage>

#include "combat/session.h"
#include "platform/canvas.h"
#include "platform/form.h"

class Label;
class QPushButton;
class SpeedButton;
class Timer;

// Form positions of the deploy strip and of the unit info panel.
inline constexpr int StripLeft = 17;
inline constexpr int StripTop = 474;
inline constexpr int StripRight = 437;
inline constexpr int StripBottom = 574;
inline constexpr int UnitInfoX = 599;
inline constexpr int UnitInfoY = 512;

// The backdrop of a combat kind: "\SLI\SCR\full\<name>.JPG".
const char* COMB_BackdropPicture(int combatKind);

// The card strength shown for an enemy unit's level: 240 + level, which the
// card takes as a byte, so from level 16 on it stays at 255.
std::uint8_t COMB_EnemyLevelCode(int level);

class TF_COMBAT : public Form, private CombatView {
    Q_OBJECT

public:
    explicit TF_COMBAT(GameDisplay* display = nullptr);
    ~TF_COMBAT() override;

    // Controls.
    SpeedButton* sbtAttack() const { return sbtAttack_; }
    SpeedButton* sbtKrajDeploy() const { return sbtKrajDeploy_; }
    SpeedButton* sbtSCRlevo() const { return sbtSCRlevo_; }
    SpeedButton* sbtSCRdesno() const { return sbtSCRdesno_; }
    SpeedButton* sbtHelp() const { return sbtHelp_; }
    QPushButton* BTkraj() const { return BTkraj_; }
    Label* lbTURN() const { return lbTURN_; }
    Label* lbDeployNatpis() const { return lbDeployNatpis_; }
    Label* lbFINISH() const { return lbFINISH_; }
    Label* LBwhoisnatpis() const { return LBwhoisnatpis_; }
    Timer* startTIMER() const { return startTIMER_; }

    // Handlers.
    void startTIMERTimer();
    void sbtAttackClick();
    void sbtKrajDeployClick();
    void sbtSCRlevoClick();
    void sbtSCRdesnoClick();
    void sbtHelpClick();
    void BTkrajClick();

    // The deploy controls (strip scroll buttons, Finish Deploy and the two
    // hints) shown, FIGHT hidden; or the other way round. The event box
    // calls it with false when the player has nothing to deploy: then the
    // deployment ends as Finish Deploy ends it, so that FIGHT plays.
    void COMB_ShowDeployControls(bool show);

    // State.
    CombatSession& session() { return session_; }
    const CombatSession& session() const { return session_; }
    std::uint8_t deployScroll() const { return deployScroll_; }
    std::uint16_t pickedOwnedIndex() const { return pickedOwnedIndex_; }
    bool dragging() const { return dragging_; }
    // half * 100 + column * 10 + row of the cell whose info panel shows; 0 none.
    int hoveredCell() const { return hoveredCell_; }
    bool offerShown() const { return offerShown_; }
    bool tilesCaptured() const { return tilesCaptured_; }
    // Tile 1..18 as captured at the first paint (null before).
    const QImage& tileBitmap(int tile) const;
    // How many times the activation ran (once per showing).
    int activations() const { return activations_; }

    // Every event painted is handed to recorder too (nullptr: none).
    void setRecorder(CombatView* recorder) { recorder_ = recorder; }

protected:
    void onActivate() override;
    void onPaint(Canvas& canvas) override;
    void onClose() override;
    void onMouseDown(Qt::MouseButton button, int x, int y) override;
    void onMouseMove(int x, int y) override;
    void onMouseUp(Qt::MouseButton button, int x, int y) override;

private:
    void FormActivate();
    void FormPaint(Canvas& canvas);
    void FormClose();

    // Painting.
    void COMB_DrawFieldFrame(Canvas& canvas);
    void COMB_CaptureTiles(Canvas& canvas);
    void COMB_DrawFieldUnits(Canvas& canvas);
    void COMB_DrawCellUnit(int x, int y, const FieldCell& data, int side);
    void COMB_DrawCellFrame(CellRef cell);
    void COMB_DrawCellCaption(CellRef cell, std::uint16_t unitId);
    void COMB_DrawSideBoxes(Canvas& canvas);
    void COMB_DrawSideStrength(Canvas& canvas, int side);
    void COMB_ShowUnitInfo(CellRef cell);
    void clearUnitInfo();
    void setDeployControlsVisible(bool show);
    void drawTile(CellRef cell);
    void SKROL_DrawStrip(Canvas& canvas);
    void SKROL_ScrollStrip(std::uint8_t direction);
    void drawStripCard(Canvas& target, int entry, int x, int y);
    void drawDragRectangle(int cx, int cy);
    void animateMove(const CardMove& move);
    void flushInput();
    void openTutorial(int page);
    void closeScreen();

    // CombatView: what the session shows.
    void fieldBuilt() override;
    void cellUnitDrawn(CellRef cell, const FieldCell& data) override;
    void cellCaptionDrawn(CellRef cell, std::uint16_t unitId) override;
    void cellTileRestored(CellRef cell) override;
    void cellFrameDrawn(CellRef cell, std::uint8_t colour) override;
    void cardMoved(const CardMove& move) override;
    void approachRestored(CellRef home, const FieldCell& mover) override;
    void hitFrames(CellRef defenderCell, const FieldCell& defender, std::uint8_t frameSet,
                   std::uint16_t frameMs) override;
    void strikeFrames(std::uint8_t boxSide, std::uint8_t frameSet) override;
    void captureFrames(CellRef mover, CellRef target, const FieldCell& targetData) override;
    void sideBoxesDrawn() override;
    void targetStrengthDrawn(std::uint8_t side, std::uint8_t value) override;
    void stripDrawn() override;
    void stripEntryEmptied(std::uint16_t entry) override;
    void deployControlsShown(bool show) override;
    void deployFinished() override;
    void turnCaptionChanged(std::uint8_t turn) override;
    void clockRedrawn() override;
    void pendingMessagesRun() override;
    void screenClosing() override;

    CombatSession session_;
    CombatView* recorder_ = nullptr;

    SpeedButton* sbtAttack_ = nullptr;
    SpeedButton* sbtKrajDeploy_ = nullptr;
    SpeedButton* sbtSCRlevo_ = nullptr;
    SpeedButton* sbtSCRdesno_ = nullptr;
    SpeedButton* sbtHelp_ = nullptr;
    QPushButton* BTkraj_ = nullptr;
    Label* lbTURN_ = nullptr;
    Label* lbDeployNatpis_ = nullptr;
    Label* lbFINISH_ = nullptr;
    Label* LBwhoisnatpis_ = nullptr;
    Timer* startTIMER_ = nullptr;

    QImage stripBitmap_;
    QImage tileBitmaps_[19];  // 1..18
    // Backgrounds under cards left standing off their cells (approach
    // points, strike points, the places of a swap), by top-left corner.
    std::map<std::pair<int, int>, QImage> parked_;
    std::pair<int, int> lastMoveEnd_{0, 0};

    bool offerShown_ = false;
    bool tilesCaptured_ = false;
    bool dragging_ = false;
    int dragX_ = 850;
    int dragY_ = 100;
    CellRef dragSource_{};
    int hoveredCell_ = 0;
    std::uint16_t pickedOwnedIndex_ = 0;
    std::uint8_t deployScroll_ = 0;
    bool strikeShown_ = false;
    bool closePending_ = false;
    bool closing_ = false;
    int activations_ = 0;
};

TF_COMBAT* F_COMBAT();
