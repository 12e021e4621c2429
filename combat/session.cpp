/*
 * Holds the rules of one combat and reports each change to a view. begin sets up the field and the
 * deploy list, deployUnit fills green cells until finishDeploy opens the fighting phase, and then
 * dragUnit rearranges the player's units and fight plays turns. GameState.combatPhase decides
 * which of these calls is accepted, busy_ keeps others out during a turn, and finished_ refuses
 * them once the combat is over.
 */
#include "combat/session.h"

#include <string>

#include "combat/enemy_ai.h"
#include "combat/outcome.h"
#include "combat/setup.h"
#include "combat/turns.h"
#include "world/combat_record.h"
#include "world/ff_core.h"
#include "world/messages.h"
#include "world/mission_fill.h"
#include "world/records.h"
#include "world/uihost.h"

namespace {

// The word for the player's side of the field in the drop refusals.
constexpr const char* sGreen = "green";

// One shared instance stands in when no view is given, so view_ is never null and needs no check.
CombatView& SilentView() {
    static CombatView view;
    return view;
}

void ShowMessage(std::int32_t code) {
    GameState.msgCode = code;
    messageHost().showMessage(code);
}

// Guards indexing of CompetitorGroups, whose numbers count from 1 here, so a groupIndex of 0 is
// refused.
bool IsGroup(int g) { return g >= 1 && g <= MaxGroups; }

// Each cell's tile is the piece of the backdrop under it, which the screen
// keeps to paint a cell empty again: half 1 column 0 row 1 is tile 1, rows
// fastest, then columns, then halves.
void NumberTiles(CombatFieldT& field) {
    // Half 2, column 1, row 2 gives 9 + 3 + 2 = tile 14.
    for (int h = 1; h <= FieldHalves; ++h)
        for (int c = 0; c < FieldColumns; ++c)
            for (int r = 1; r <= FieldRows; ++r)
                field.at(h, c, r).tile =
                    static_cast<std::uint8_t>((h - 1) * FieldColumns * FieldRows + c * FieldRows + r);
}

}  // namespace

CombatSession::CombatSession(CombatView* view) : view_(view != nullptr ? view : &SilentView()) {}

// The phase becomes PhaseDeploying only after the enemy is placed, so a deployUnit call from a
// view callback before that is refused.
void CombatSession::begin() {
    busy_ = false;
    finished_ = false;
    GameState.combatPhase = PhaseActivating;
    view_->deployControlsShown(false);
    COMB_BuildField(field_);
    NumberTiles(field_);
    view_->fieldBuilt();
    AI_PlaceEnemy(*this);
    GameState.combatPhase = PhaseDeploying;
    SKROL_FillDeployList(deploy_);
    view_->stripDrawn();
    view_->deployControlsShown(true);
}

bool CombatSession::deployUnit(std::uint16_t ownedIndex, CellRef cell) {
    if (GameState.combatPhase != PhaseDeploying || finished_ || ownedIndex == 0 || !cell.onField()) return false;
    int entry = 0;
    // An emptied entry keeps ownedIndex 0, which is why 0 is refused above: it would match a
    // used-up entry.
    for (int e = 1; e <= deploy_.count() && e <= DeployListUsed && entry == 0; ++e)
        if (deploy_.entry[e].ownedIndex == ownedIndex) entry = e;
    if (entry == 0 || ownedIndex > MaxOwnedObjects) return false;

    if (cell.half == SideEnemy) {
        messageHost().showTextBox(std::string("You can place ") + sEmployees + " only in " + sGreen +
                                  " fields on left side");
        return false;
    }
    FieldCell& f = field_.at(cell);
    if (f.hasUnit()) {
        messageHost().showTextBox("YOU`VE ALREADY DEPLOYED UNIT ON THIS FIELD");
        return false;
    }

    const OwnedObject& o = MoPR[ownedIndex];
    f.unitId = o.IDX;
    // TIP picks which strength counts; outside 1 to StrengthKinds the unit gets 0 instead of a
    // read past the array, and is still placed.
    f.strength = static_cast<std::uint8_t>(o.TIP >= 1 && o.TIP <= StrengthKinds ? o.strength[o.TIP] : 0);
    f.level = o.level;
    f.experience = o.experience;
    f.owner = SidePlayer;
    f.ownedIndex = ownedIndex;
    if (f.strength == 0) FF_DeveloperMessage("str=0");
    view_->cellUnitDrawn(cell, f);
    // Cleared in place, so the other entries keep their numbers and a second drop of this unit
    // finds no entry.
    deploy_.entry[entry].unitId = 0;
    deploy_.entry[entry].ownedIndex = 0;
    view_->stripEntryEmptied(static_cast<std::uint16_t>(entry));
    return true;
}

void CombatSession::finishDeploy() {
    if (GameState.combatPhase != PhaseDeploying || finished_) return;
    view_->deployControlsShown(false);
    view_->deployFinished();
    GameState.combatPhase = PhaseFighting;
}

// Tests the colour of the cell, not the owner of the unit, so an empty cell or an enemy unit on a
// green cell also gives true; dragUnit refuses both.
bool CombatSession::pickUnit(CellRef cell) {
    if (GameState.combatPhase != PhaseFighting || busy_ || finished_ || !cell.onField()) return false;
    const FieldCell& f = field_.at(cell);
    if (f.hasUnit() && f.colour == SideEnemy) {
        messageHost().showTextBox("You can`t move enemy.");
        return false;
    }
    return true;
}

bool CombatSession::dragUnit(CellRef from, CellRef to) {
    if (GameState.combatPhase != PhaseFighting || busy_ || finished_) return false;
    if (!from.onField()) return false;
    const FieldCell& s = field_.at(from);
    // Nothing to pick up on an empty cell.
    if (!s.hasUnit()) return false;
    if (s.colour == SideEnemy) {
        messageHost().showTextBox("You can`t move enemy.");
        return false;
    }
    if (s.owner != SidePlayer) return false;
    if (!to.onField() || to == from) return false;
    const FieldCell& d = field_.at(to);
    if (d.colour == SideEnemy) {
        messageHost().showTextBox(std::string("You can only move ") + sEmployees + " on " + sGreen + " fields");
        return false;
    }
    // Must come before the plain occupied test below, which would otherwise turn a swap into a
    // refusal.
    if (d.hasUnit() && d.owner == SidePlayer) {
        COMB_SwapCells(*this, from, to);
        return true;
    }
    // A green cell that holds an enemy unit is no place to move onto.
    if (d.hasUnit()) return false;
    COMB_MoveCell(*this, from, to);
    return true;
}

void CombatSession::fight() {
    // A press while a turn is being played (window messages run during it)
    // or after the end must not play another turn or apply the outcome again.
    if (busy_ || finished_ || GameState.combatPhase != PhaseFighting) return;
    // While this is set, pickUnit, dragUnit and abandon refuse as well, so input arriving during
    // the animations cannot alter the field mid-turn.
    busy_ = true;
    playTurn();
    busy_ = false;
}

// Plays one turn and returns if both sides still have units. With one side empty it loops: if the
// enemy has none left after turn 3, turn 4 follows without another press, until a result or the
// turn limit ends it.
void CombatSession::playTurn() {
    for (;;) {
        CombatRecord.result = 0;
        const bool defends = CombatRecord.playerDefends == 1;
        const std::uint8_t first = defends ? SideEnemy : SidePlayer;
        const std::uint8_t second = defends ? SidePlayer : SideEnemy;

        // The enemy rearranges right before its own move in either order, so when the player
        // attacks it responds to the field the player's move left.
        if (defends) AI_RearrangeEnemy(*this);
        COMB_MoveSide(*this, first);
        // A result from the first side ends the combat here: the second side does not move, and
        // neither clock nor turn advances.
        if (CombatRecord.result >= CombatPlayerLost) {
            endCombat();
            return;
        }
        if (!defends) AI_RearrangeEnemy(*this);
        COMB_MoveSide(*this, second);

        FF_AdvanceClock(0, COMB_TurnHours(CombatRecord.combatCode), 0);
        view_->clockRedrawn();

        CombatRecord.turn = static_cast<std::uint8_t>(CombatRecord.turn + 1);
        view_->turnCaptionChanged(CombatRecord.turn);
        view_->pendingMessagesRun();

        // The counter has already been raised, so the turn numbered LastTurn is played in full
        // before this holds.
        if (CombatRecord.turn > LastTurn) {
            ShowMessage(MSG_LAST_TURN);
            const int code = CombatRecord.combatCode;
            const int g = CombatRecord.groupIndex;
            if (code >= 101 && code <= 299 && IsGroup(g) && CompetitorGroups[g].holdsGround == 0) {
                ShowMessage(MSG_ENEMY_LEFT_CITY);
                CompetitorGroups[g].location = FF_NextGroupLocation(static_cast<std::uint8_t>(g));
            }
            C3_StoreOwnTargetStrength();
            if (CombatRecord.side[1].targetStrength == 0) {
                CombatRecord.result = CombatPlayerLost;
                endCombat();
                return;
            }
            // Out of turns with the player's target standing: no outcome.
            finished_ = true;
            view_->screenClosing();
            return;
        }

        if (CombatRecord.result >= CombatPlayerLost) {
            endCombat();
            return;
        }
        if (!COMB_SideHasNoUnits(field_, SidePlayer) && !COMB_SideHasNoUnits(field_, SideEnemy)) return;
    }
}

void CombatSession::endCombat() {
    finished_ = true;
    // Both halves are searched because enemy units can also stand on green cells; they leave the
    // field before the outcome is applied.
    if (CombatRecord.result == CombatEnemyRetreated) {
        for (std::uint8_t h = 1; h <= 2; ++h)
            for (std::uint8_t c = 0; c <= 2; ++c)
                for (std::uint8_t r = 1; r <= 3; ++r) {
                    const FieldCell& f = field_.at(h, c, r);
                    if (f.hasUnit() && f.owner == SideEnemy) COMB_MoveCellOffField(*this, CellRef{h, c, r});
                }
    }
    C3_ApplyOutcome(OutcomeFought, CombatRecord.result);
    view_->screenClosing();
}

// Ends the combat without C3_ApplyOutcome, and does nothing while a turn is playing.
void CombatSession::abandon() {
    if (busy_ || finished_) return;
    C3_StoreOwnTargetStrength();
    finished_ = true;
    view_->screenClosing();
}

// Resets only the global record; the session's own flags wait for the next begin.
void CombatSession::close() { CombatRecord = CombatRecordTemplate(); }
