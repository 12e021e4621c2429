// One business combat as the combat screen plays it, without the screen: the
// field, the deploy list, the player's actions (deploy, rearrange, finish
// deploy, FIGHT) and the turn engine behind them. CombatRecord (the shared
// global) holds the request and the result.
//
// Everything the screen shows is reported, in the order it happens, to a
// CombatView; the screen paints and waits there, tests record the calls.
// Message boxes (codes and plain texts) and sounds go through the message
// host, as for every other rule.
#pragma once

#include <cstdint>

#include "combat/deploy.h"
#include "combat/field.h"

// Phases of the combat screen (GameState.combatPhase).
inline constexpr std::uint16_t PhaseActivating = 1000;
inline constexpr std::uint16_t PhaseDeploying = 1010;
inline constexpr std::uint16_t PhaseFighting = 1020;

inline constexpr std::uint8_t LastTurn = 10;

// A unit card as COMB_DrawUnitCard renders it.
struct CardFace {
    std::uint16_t unitId = 0;
    std::uint8_t strength = 0;
    std::uint16_t ownedIndex = 0;
    std::uint8_t side = 0;  // 0 the player's colours, 1 the enemy's
    bool captions = true;
};

// A card moving from one point to another in steps of `step` pixels along
// FF_LinePath. `tile` is the tile number (1..18) that lies under the card
// where it starts, 0 when the form's own picture does.
struct CardMove {
    CardFace card;
    std::int32_t fromX = 0;
    std::int32_t fromY = 0;
    std::int32_t toX = 0;
    std::int32_t toY = 0;
    std::uint8_t step = 25;
    std::uint8_t tile = 0;
};

class CombatView {
public:
    virtual ~CombatView() = default;

    // The field was built (every cell blank, coloured by its half).
    virtual void fieldBuilt() {}
    // A unit is drawn on its cell (COMB_DrawCellUnit) with the cell's data.
    virtual void cellUnitDrawn(CellRef /*cell*/, const FieldCell& /*data*/) {}
    // The two caption lines of an enemy unit written under its cell.
    virtual void cellCaptionDrawn(CellRef /*cell*/, std::uint16_t /*unitId*/) {}
    // A cell is repainted with its tile: it shows no unit.
    virtual void cellTileRestored(CellRef /*cell*/) {}
    // A cell's frame is redrawn in the cell's colour.
    virtual void cellFrameDrawn(CellRef /*cell*/, std::uint8_t /*colour*/) {}
    // A card moves (COMB_AnimateMove).
    virtual void cardMoved(const CardMove& /*move*/) {}
    // After an encounter the background saved at the approach point is put
    // back and the mover is drawn on its own cell again.
    virtual void approachRestored(CellRef /*home*/, const FieldCell& /*mover*/) {}
    // Six hit frames of set `frameSet` over the defender's card (drawn with
    // `defender`'s data), `frameMs` apart.
    virtual void hitFrames(CellRef /*defenderCell*/, const FieldCell& /*defender*/, std::uint8_t /*frameSet*/,
                           std::uint16_t /*frameMs*/) {}
    // Six strike frames of set `frameSet` on side `boxSide`'s target box, 60
    // ms apart (sideBoxesDrawn follows, then a 90 ms wait).
    virtual void strikeFrames(std::uint8_t /*boxSide*/, std::uint8_t /*frameSet*/) {}
    // Six capture frames (set 0) over the target's card, 90 ms apart, then
    // the target's card once more without overlay.
    virtual void captureFrames(CellRef /*mover*/, CellRef /*target*/, const FieldCell& /*targetData*/) {}
    // Both side boxes drawn (COMB_DrawSideBoxes).
    virtual void sideBoxesDrawn() {}
    // The number of a side's remaining target strength redrawn.
    virtual void targetStrengthDrawn(std::uint8_t /*side*/, std::uint8_t /*value*/) {}
    // The deploy strip drawn (activation) and one of its entries emptied
    // after that unit was deployed.
    virtual void stripDrawn() {}
    virtual void stripEntryEmptied(std::uint16_t /*entry*/) {}
    // COMB_ShowDeployControls(show).
    virtual void deployControlsShown(bool /*show*/) {}
    // "Finish Deploy": the strip area is painted black, the fight begins.
    virtual void deployFinished() {}
    // lbTURN := "Turn " + turn.
    virtual void turnCaptionChanged(std::uint8_t /*turn*/) {}
    // The game clock advanced; the clock is redrawn at (483, 558).
    virtual void clockRedrawn() {}
    // Pending window messages run (the screen may deliver clicks here; a
    // FIGHT press during a turn is ignored).
    virtual void pendingMessagesRun() {}
    // The combat is over: the screen closes (after the outcome, if any).
    virtual void screenClosing() {}
};

class CombatSession {
public:
    explicit CombatSession(CombatView* view = nullptr);

    // The screen's activation: builds the field (its cells' tiles numbered
    // 1..18), lets the computer side place its force, fills the deploy list
    // and enters the deployment phase. CombatRecord must be set up already
    // (C3_SetupCombat).
    void begin();

    // Deployment (phase 1010): drop the strip unit `ownedIndex` on `cell`.
    // Refusals show their message box; returns true when the unit was placed.
    bool deployUnit(std::uint16_t ownedIndex, CellRef cell);
    // "Finish Deploy": the fight phase begins (no minimum of units).
    void finishDeploy();
    // The press that starts a drag between turns (phase 1020): false, and no
    // drag, outside the fight, during a turn or after the end, and on a unit
    // standing on a red cell (with its refusal). An empty cell and a unit on
    // a green cell may be picked; what the drop does is dragUnit's.
    bool pickUnit(CellRef cell);
    // Rearranging between turns (phase 1020): drag the unit on `from` to
    // `to` (a move to an empty green cell, a swap with another of the
    // player's units). Returns true when something moved.
    bool dragUnit(CellRef from, CellRef to);
    // One press of "FIGHT" (phase 1020): plays one turn, or more while a
    // side has no unit on the field, and ends the combat when it is decided
    // or out of turns. A press while a turn is played, or after the end,
    // does nothing.
    void fight();
    // The developer's "End": side 1's target strength is written back to its
    // owned record and the combat ends without an outcome (the screen
    // closes). Nothing during a turn or after the end.
    void abandon();
    // The screen closes: CombatRecord is reset from its blank template.
    void close();

    // True once the combat has ended (outcome applied or time-out).
    bool finished() const { return finished_; }
    // True while a FIGHT press is being played.
    bool turnInProgress() const { return busy_; }

    CombatFieldT& field() { return field_; }
    const CombatFieldT& field() const { return field_; }
    DeployListT& deployList() { return deploy_; }
    const DeployListT& deployList() const { return deploy_; }
    CombatView& view() { return *view_; }

private:
    void playTurn();
    void endCombat();

    CombatFieldT field_{};
    DeployListT deploy_{};
    CombatView* view_;
    bool busy_ = false;
    bool finished_ = false;
};
