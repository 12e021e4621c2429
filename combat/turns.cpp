/*
 * Plays one side's moves in a combat and holds the cell operations they are built from.
 * COMB_MoveSide takes the front unit of each row, looks up to two cells ahead and then slides it,
 * strikes the target box, tries a capture or resolves an attack. The field cells hold the fighting
 * units, MoPR keeps the lasting records of the player's own, and CombatRecord carries target
 * strengths and the result. Cards are sent to the view before their cell is emptied, because the
 * card is built from the cell.
 */
#include "combat/turns.h"

#include <utility>

#include "combat/enemy_ai.h"
#include "combat/resolution.h"
#include "combat/setup.h"
#include "world/ai_picks.h"
#include "world/combat_record.h"
#include "world/ff_core.h"
#include "world/owned.h"
#include "world/records.h"

namespace {

constexpr std::uint8_t EncounterStep = 25;
constexpr std::uint8_t RetreatStep = 40;
constexpr std::int32_t OffFieldX = 800;
// Where a striker stands in front of the box it strikes.
constexpr std::int32_t StrikeAtEnemyBoxX = 667;   // 743 - 76
constexpr std::int32_t StrikeAtPlayerBoxX = 59;   // 5 + 54
constexpr std::int32_t StrikeBoxY = 160;

std::uint8_t Other(std::uint8_t side) { return side == SidePlayer ? SideEnemy : SidePlayer; }

// Copies the unit out of the cell at the moment of the call, so it must run before the cell is
// emptied or overwritten.
CardMove Move(const FieldCell& card, std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY,
              std::uint8_t step, std::uint8_t tile) {
    CardMove m;
    m.card = COMB_CardOf(card);
    m.fromX = fromX;
    m.fromY = fromY;
    m.toX = toX;
    m.toY = toY;
    m.step = step;
    m.tile = tile;
    return m;
}

// The unit that stood on `cell` is out of the fight: logged, its owned
// record gone when it was the player's, the cell left empty.
void Neutralise(CombatSession& session, CellRef ref) {
    FieldCell& cell = session.field().at(ref);
    AI_AppendAchievement(AchievementNeutralised, cell.unitId, cell.owner);
    if (cell.owner == SidePlayer) {
        if (COMB_HoldsOwnedUnit(cell))
            FF_DeleteOwnedObject(cell.ownedIndex);
        else
            FF_DeveloperMessage("UBIJA MENE LICNO");  // never the character's record
    }
    // Comes last, since the log entry and the record deletion above read the unit, owner and index
    // from this cell.
    COMB_EmptyCell(cell);
    session.view().cellTileRestored(ref);
}

}  // namespace

CardFace COMB_CardOf(const FieldCell& cell) {
    CardFace f;
    f.unitId = cell.unitId;
    f.strength = cell.strength;
    f.ownedIndex = cell.ownedIndex;
    f.side = cell.owner == SideEnemy ? 1 : 0;
    f.captions = true;
    return f;
}

// The three codes with two-hour turns are CombatFashionShow, CombatFashionOscar and
// CombatMarketingCampaign.
std::uint16_t COMB_TurnHours(std::uint16_t combatCode) {
    return combatCode == 21 || combatCode == 22 || combatCode == 41 ? 2 : 1;
}

// Searches from the far end of the side's path backwards: the opponent's half from column 2 down,
// then its own half from column 0 up. The first hit is therefore the unit that has advanced
// furthest. When the row has none, cell is left untouched.
bool COMB_FrontUnit(const CombatFieldT& field, std::uint8_t side, std::uint8_t row, CellRef& cell) {
    const std::uint8_t opp = Other(side);
    for (int c = 2; c >= 0; --c)
        if (field.at(opp, c, row).hasUnit() && field.at(opp, c, row).owner == side) {
            cell = CellRef{opp, static_cast<std::uint8_t>(c), row};
            return true;
        }
    for (int c = 0; c <= 2; ++c)
        if (field.at(side, c, row).hasUnit() && field.at(side, c, row).owner == side) {
            cell = CellRef{side, static_cast<std::uint8_t>(c), row};
            return true;
        }
    return false;
}

// A unit walks its own half from column 2 down to 0, crosses to column 0 of the other half and
// climbs to 2; one more step gives column 3, the target box. The row never changes.
CellRef COMB_NextCell(const CombatFieldT& field, CellRef from, std::uint8_t side, bool& occupied) {
    CellRef next = from;
    if (from.half == side) {
        if (from.column > 0)
            next.column = static_cast<std::uint8_t>(from.column - 1);
        else
            next.half = Other(side);
    } else {
        next.column = static_cast<std::uint8_t>(from.column + 1);  // 3: the target box
    }
    // onField must be tested first, because the target box has no cell to read. A unit of either
    // side counts as occupying.
    occupied = next.onField() && field.at(next).hasUnit();
    return next;
}

// Moves the data without animating the card. Position and tile belong to the cell and are not
// copied.
void COMB_SlideCell(CombatSession& session, CellRef from, CellRef to) {
    FieldCell& s = session.field().at(from);
    FieldCell& d = session.field().at(to);
    d.unitId = s.unitId;
    d.strength = s.strength;
    d.level = s.level;
    d.experience = s.experience;
    d.owner = s.owner;
    d.ownedIndex = s.ownedIndex;
    d.movedThisTurn = s.movedThisTurn;
    d.colour = s.colour;
    COMB_EmptyCell(s);
    // Read after the cell was emptied, so the frame gets the colour of an empty cell and not the
    // unit's.
    session.view().cellFrameDrawn(from, s.colour);
    session.view().cellFrameDrawn(to, d.colour);
}

void COMB_MoveCell(CombatSession& session, CellRef from, CellRef to) {
    FieldCell& s = session.field().at(from);
    FieldCell& d = session.field().at(to);
    session.view().cardMoved(Move(s, s.x, s.y, d.x, d.y, EncounterStep, s.tile));
    d.unitId = s.unitId;
    d.strength = s.strength;
    d.level = s.level;
    d.experience = s.experience;
    d.ownedIndex = s.ownedIndex;
    d.owner = s.owner;
    // Saved because COMB_EmptyCell runs before it is written back.
    const std::uint8_t moved = s.movedThisTurn;
    COMB_EmptyCell(s);
    s.movedThisTurn = moved;  // stays with the cell
}

// Only the card leaves the screen; the cell still holds its unit afterwards.
void COMB_MoveCellOffField(CombatSession& session, CellRef from) {
    const FieldCell& s = session.field().at(from);
    session.view().cardMoved(Move(s, s.x, s.y, OffFieldX, s.y, RetreatStep, s.tile));
}

// The cards trade places in four moves: a stops beside b, b steps down by one card width, a takes
// b's place, and b goes to a's.
void COMB_SwapCells(CombatSession& session, CellRef a, CellRef b) {
    FieldCell& fa = session.field().at(a);
    FieldCell& fb = session.field().at(b);
    CombatView& view = session.view();

    std::int32_t besideX = fa.owner == SidePlayer ? fb.x - CardWidth : fb.x + CardWidth;
    // The place to the left would be off the screen, so the card stops on the right instead.
    if (besideX < 0) besideX = fb.x + CardWidth;
    view.cardMoved(Move(fa, fa.x, fa.y, besideX, fb.y, EncounterStep, fa.tile));
    view.cardMoved(Move(fb, fb.x, fb.y, fb.x, fb.y + CardWidth, EncounterStep, fb.tile));
    view.cardMoved(Move(fa, besideX, fb.y, fb.x, fb.y, EncounterStep, fa.tile));
    view.cardMoved(Move(fb, fb.x, fb.y + CardWidth, fa.x, fa.y, EncounterStep, fb.tile));

    // The data is swapped only after the four moves, which read the units from their old cells.
    // Position and tile stay with the cells.
    std::swap(fa.unitId, fb.unitId);
    std::swap(fa.strength, fb.strength);
    std::swap(fa.level, fb.level);
    std::swap(fa.experience, fb.experience);
    std::swap(fa.owner, fb.owner);
    std::swap(fa.ownedIndex, fb.ownedIndex);
    std::swap(fa.colour, fb.colour);
    std::swap(fa.movedThisTurn, fb.movedThisTurn);
}

// A capture by the player needs a new MoPR record, and without one the cell is left unchanged and
// the result is false. A capture by the enemy needs no record and succeeds.
bool COMB_CaptureUnit(CombatSession& session, std::uint8_t side, CellRef ref) {
    FieldCell& cell = session.field().at(ref);
    if (side == SidePlayer) {
        const std::uint8_t place = CombatRecord.defendsObject == 1 ? CombatRecord.country : 0;
        const std::uint8_t index = FF_POPUNI_NOVI_MoPR(cell.unitId, OwnedModeUnit, place);
        if (index == 0) return false;  // no free record: the unit stays the enemy's
        OwnedObject& o = MoPR[index];
        // Keeps the index within the strength kinds; for another kind the new record keeps the
        // strength it was created with.
        if (CombatRecord.combatKind >= 1 && CombatRecord.combatKind <= StrengthKinds)
            o.strength[CombatRecord.combatKind] = cell.strength;
        o.level = cell.level;
        o.experience = cell.experience;
        o.captured = 1;
        cell.ownedIndex = index;
        cell.owner = SidePlayer;
        cell.colour = SidePlayer;
        return true;
    }
    // The record has to go before ownedIndex is cleared, since the index is the only link to it
    // here.
    if (COMB_HoldsOwnedUnit(cell)) FF_DeleteOwnedObject(cell.ownedIndex);
    cell.ownedIndex = 0;
    cell.owner = SideEnemy;
    cell.colour = SideEnemy;
    return true;
}

void COMB_StrikeTarget(CombatSession& session, CellRef ref) {
    FieldCell& cell = session.field().at(ref);
    CombatView& view = session.view();
    const bool players = cell.owner == SidePlayer;
    const std::int32_t boxX = players ? StrikeAtEnemyBoxX : StrikeAtPlayerBoxX;

    view.cardMoved(Move(cell, cell.x, cell.y, boxX, StrikeBoxY, EncounterStep, cell.tile));
    C2_StrikeAnimation(session.field(), view, ref);

    const std::uint8_t struck = players ? SideEnemy : SidePlayer;
    std::uint8_t& target = CombatRecord.side[struck].targetStrength;
    // The strike rule: exactly one point, never below 0.
    std::int32_t d = C2_ComputeDamage(cell.strength, cell.level, cell.experience & 0xFF, 2, 1, 0, 10, 1, 2);
    // With a target of 0 and d at -1 the sum would be -1, which the cast below would turn into
    // 255.
    if (target + d < 0) d = -target;
    target = static_cast<std::uint8_t>(target + d);
    view.targetStrengthDrawn(struck, target);

    if (COMB_HoldsOwnedUnit(cell)) {
        OwnedObject& o = MoPR[cell.ownedIndex];
        o.experience = static_cast<std::uint16_t>(o.experience + 1);
    }

    view.cardMoved(Move(cell, boxX, StrikeBoxY, cell.x, cell.y, EncounterStep, cell.tile));

    // The order of these tests matters, as a later one overrides an earlier one. When the player
    // defends and no group is involved, a single strike by the player on the enemy box ends the
    // combat as a retreat, whatever strength the target has left.
    if (CombatRecord.side[1].targetStrength == 0) CombatRecord.result = CombatPlayerLost;
    if (CombatRecord.side[2].targetStrength == 0) CombatRecord.result = CombatPlayerWon;
    if (CombatRecord.playerDefends == 1 && players && CombatRecord.groupIndex == 0)
        CombatRecord.result = CombatEnemyRetreated;
}

// Both halves are searched, because units cross into the opponent's half as they advance.
bool COMB_SideHasNoUnits(const CombatFieldT& field, std::uint8_t side) {
    for (int h = 1; h <= 2; ++h)
        for (int c = 0; c <= 2; ++c)
            for (int r = 1; r <= 3; ++r)
                if (field.at(h, c, r).hasUnit() && field.at(h, c, r).owner == side) return false;
    return true;
}

// Moves at most one unit per row, the front one. Since no unit of the same side stands ahead of
// it, an occupied next cell holds an opponent.
void COMB_MoveSide(CombatSession& session, std::uint8_t side) {
    CombatFieldT& field = session.field();
    CombatView& view = session.view();
    const std::uint8_t opp = Other(side);

    for (std::uint8_t row = 1; row <= 3; ++row) {
        CellRef front;
        if (!COMB_FrontUnit(field, side, row, front)) continue;
        bool occupied = false;
        const CellRef next = COMB_NextCell(field, front, side, occupied);
        bool behindFree = false;
        CellRef behind;
        if (!next.isTarget()) {
            bool behindOccupied = false;
            behind = COMB_NextCell(field, next, side, behindOccupied);
            // For a mover in column 0 of its own half, next is column 0 across and behind is
            // column 1. If next is column 2, behind is the target box and the opponent has no room
            // to fall back.
            behindFree = !behind.isTarget() && !behindOccupied;
        }

        if (next.isTarget()) {
            COMB_StrikeTarget(session, front);
            const std::uint8_t r = CombatRecord.result;
            // A decided combat ends the side's turn at once: the remaining rows do not move and
            // enemyFieldEmpty is not updated.
            if (r == CombatPlayerLost || r == CombatPlayerWon || r == CombatEnemyRetreated) return;
            continue;
        }

        FieldCell& mover = field.at(front);
        if (!occupied) {
            // Drawn first, because the slide empties the cell that mover refers to.
            view.cellUnitDrawn(next, mover);
            COMB_SlideCell(session, front, next);
            continue;
        }

        // An encounter: the mover steps up beside the cell ahead.
        FieldCell& ahead = field.at(next);
        // The player's units advance to the right and so stop on the left of the cell ahead; the
        // enemy's stop on its right.
        const std::int32_t approachX = mover.owner == SidePlayer ? ahead.x - CardWidth : ahead.x + CardWidth;
        const std::int32_t approachY = ahead.y;
        view.cardMoved(Move(mover, mover.x, mover.y, approachX, approachY, EncounterStep, mover.tile));

        if (IsCatalogIndex(mover.unitId) && RO[mover.unitId].TIP == TipSecretary) {
            // A secretary never strikes: it tries to win the unit over.
            C2_CaptureAnimation(field, view, front, next);
            view.approachRestored(front, mover);
            // The capture is attempted only after the chance succeeds, and it can still fail for
            // want of a record. Either way the secretary stays in its own cell.
            if (C2_CaptureChance(mover.strength, mover.level, mover.experience, ahead.strength, ahead.level,
                                 ahead.experience, ahead.unitId) == 1 &&
                COMB_CaptureUnit(session, side, next)) {
                view.cellUnitDrawn(next, ahead);
                view.cellFrameDrawn(next, ahead.colour);
            }
            continue;
        }

        std::uint8_t r = AttackBothStay;
        std::uint8_t damage = 0;
        C2_ResolveAttack(field, view, front, next, behindFree, r, damage);
        // Converted before experience is handed out, so both gains are computed for a destroyed
        // unit and the push-back steps below are skipped.
        if (r == AttackPushedBack && !behindFree) {
            // Nowhere to fall back to: out of the fight instead.
            r = AttackDestroyed;
            Neutralise(session, next);
        }
        C2_ExperienceGain(field, front, r, damage);
        C2_ExperienceGain(field, next, r, damage);
        // Carries the surviving player unit's new strength over to its lasting record. This must
        // precede the slide, which empties the cell that ahead refers to.
        if (side == SideEnemy && (r == AttackPushedBack || r == AttackBothStay) && COMB_HoldsOwnedUnit(ahead)) {
            OwnedObject& o = MoPR[ahead.ownedIndex];
            if (o.TIP >= 1 && o.TIP <= StrengthKinds) o.strength[o.TIP] = ahead.strength;
        }
        if (r == AttackBothStay) {
            view.approachRestored(front, mover);
            continue;
        }
        if (r == AttackPushedBack) {
            view.cardMoved(Move(ahead, ahead.x, ahead.y, field.at(behind).x, field.at(behind).y, EncounterStep,
                                ahead.tile));
            // The opponent has to leave before the mover slides in below, or its data would be
            // overwritten.
            COMB_SlideCell(session, next, behind);
        }
        view.cardMoved(Move(mover, approachX, approachY, ahead.x, ahead.y, EncounterStep, mover.tile));
        COMB_SlideCell(session, front, next);
    }

    // Set only by the player's own move; a completed enemy move resets it to 0.
    CombatRecord.enemyFieldEmpty = side == SidePlayer && COMB_SideHasNoUnits(field, opp) ? 1 : 0;
}
