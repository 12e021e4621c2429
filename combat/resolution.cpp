/*
 * Computes the result of one encounter between two field units and applies it to the field and the
 * owned records. Strength and experience are merged into one value per unit, and the difference of
 * the two values drives both the damage and the chance of a capture. C2_ResolveAttack turns the
 * damage into a result code and updates or empties the defender's cell; C2_ExperienceGain takes
 * that result and damage as its input. Random rolls are reseeded from the tick count and the game
 * clock before they are drawn. Sounds go to the message host and animations to the CombatView.
 */
#include "combat/resolution.h"

#include <cstdlib>

#include "world/ai_picks.h"
#include "world/ff_core.h"
#include "world/mission_check.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/uihost.h"

namespace {

std::uint8_t CatalogTip(std::uint16_t unitId) { return IsCatalogIndex(unitId) ? RO[unitId].TIP : 0; }
std::uint8_t CatalogPodtip(std::uint16_t unitId) { return IsCatalogIndex(unitId) ? RO[unitId].PODTIP : 0; }

constexpr int EditorCode = 43;  // TIP 4, PODTIP 3: the editor's blows land slower
constexpr std::uint16_t HitFrameMs = 100;
constexpr std::uint16_t EditorHitFrameMs = 141;

// The chance of a weak attacker's single point, by how far it falls short.
std::int32_t WeakHitThreshold(std::int32_t diff) {
    // Called with a difference of 0 or less; -9 to 0 gives 55, so a roll of 1 to 55 out of 100
    // costs the defender its point.
    if (diff >= -9) return 55;
    if (diff >= -19) return 45;
    if (diff >= -29) return 35;
    if (diff >= -39) return 25;
    return 10;  // -900..-40
}

// Called only for a positive difference, so the first band is 1 to 10; a difference of 40 gives
// -4.
std::int32_t StrongHitChange(std::int32_t diff) {
    if (diff <= 10) return -1;
    if (diff <= 20) return -2;
    if (diff <= 35) return -3;
    if (diff <= 50) return -4;
    return -5;
}

}  // namespace

std::int32_t C2_UnitValue(std::int32_t strength, std::int32_t experience) {
    // The product is formed before the integer division, so small experience still counts:
    // strength 7 with experience 5 gives 35 / 10 = 3, plus 70, so 73.
    return strength * experience / 10 + 10 * strength;
}

std::uint8_t C2_FrameSet(std::uint8_t tip) {
    switch (tip) {
        case TipBusinessPeople: return 1;
        case TipFashion: return 2;
        case TipBrandPeople: return 3;
        default: return 0;
    }
}

std::int32_t C2_ComputeDamage(std::int32_t aS, std::int32_t /*aL*/, std::int32_t aX, std::int32_t dS,
                              std::int32_t /*dL*/, std::int32_t dX, std::int32_t /*p7*/, std::int32_t strike,
                              std::int32_t kind) {
    if (strike != 0 && kind == 2) return -1;

    const std::int32_t a = C2_UnitValue(aS, aX);
    const std::int32_t d = C2_UnitValue(dS, dX);
    const std::int32_t diff = a - d;
    const std::int32_t day = GameState.day;
    const std::int32_t hour = GameState.hour;
    std::int32_t change = 0;

    if (diff <= 0) {
        // An attacker more than 900 points below the defender never rolls and does no damage.
        if (diff >= -900) {
            FF_RandomSeed(static_cast<std::int32_t>(FF_TickCount() + 11 * day + 7 * hour + 17 * std::abs(diff)));
            const std::int32_t r = FF_RandomRange(1, 100);
            if (r <= WeakHitThreshold(diff)) change = -1;
        }
    } else {
        change = StrongHitChange(diff);
        FF_RandomSeed(static_cast<std::int32_t>(FF_TickCount() + 7 * day + 12 * hour + 13 * std::abs(diff)));
        // The band of ten points decides the chance of one extra point: 45 gives q 4 and 33 per
        // cent, 55 gives q 5 and 20 per cent, and below 10 there is no roll.
        const std::int32_t q = diff / 10;
        std::int32_t chance = 0;
        if (q == 2 || q == 4 || q == 6 || q == 8)
            chance = 33;
        else if (q == 1 || q == 3 || q == 5 || q == 7 || (q >= 9 && q <= 200))
            chance = 20;
        if (chance > 0 && FF_RandomRange(1, 100) <= chance) change -= 1;
    }

    // An attacker 1.5 to 3 times as strong holds back one point.
    if (d > 0 && 150 * static_cast<std::int64_t>(d) <= 100 * static_cast<std::int64_t>(a) &&
        100 * static_cast<std::int64_t>(a) <= 300 * static_cast<std::int64_t>(d))
        change += 1;
    // With a = 90 and d = 50 the difference 40 gives -4, or -5 after the extra roll; 7500 <= 9000
    // <= 15000 holds, so the result is -3 or -4.
    return change;
}

void C2_ResolveAttack(CombatFieldT& field, CombatView& view, CellRef attacker, CellRef defender, bool behindFree,
                      std::uint8_t& result, std::uint8_t& damage) {
    const FieldCell& a = field.at(attacker);
    FieldCell& d = field.at(defender);

    messageHost().playEffect(a.unitId);
    const std::uint8_t tip = CatalogTip(a.unitId);
    const std::uint16_t frameMs = tip * 10 + CatalogPodtip(a.unitId) == EditorCode ? EditorHitFrameMs : HitFrameMs;
    view.hitFrames(defender, d, C2_FrameSet(tip), frameMs);

    const std::int32_t change =
        C2_ComputeDamage(a.strength, a.level, a.experience & 0xFF, d.strength, d.level, d.experience & 0xFF, 0, 0, 0);
    const std::int32_t lost = std::abs(change);
    damage = static_cast<std::uint8_t>(lost > 255 ? 255 : lost);

    const std::int32_t remaining = d.strength - lost;
    if (remaining > 0) {
        // A loss of 4 or more pushes back only when the cell behind is free: strength 9 losing 4
        // keeps 5 and is reported as pushed back, or else as staying.
        result = lost >= 4 && behindFree ? AttackPushedBack : AttackBothStay;
        d.strength = static_cast<std::uint8_t>(remaining);
    } else if (defender.column <= 1 && d.strength >= 2) {
        // Beaten but not out: a front unit falls back with its last point.
        result = AttackPushedBack;
        d.strength = 1;
    } else {
        result = AttackDestroyed;
    }

    if (result != AttackDestroyed) {
        view.cellUnitDrawn(defender, d);
        return;
    }

    // The log, the mission check and the deletion all read the cell, so they must come before
    // COMB_EmptyCell clears it.
    AI_AppendAchievement(AchievementNeutralised, d.unitId, d.owner);
    FF_CheckMissionGoal(d.unitId, 0);
    if (COMB_HoldsOwnedUnit(d)) FF_DeleteOwnedObject(d.ownedIndex);
    COMB_EmptyCell(d);
    view.cellTileRestored(defender);
}

void C2_ExperienceGain(CombatFieldT& field, CellRef ref, std::uint8_t result, std::uint8_t damage) {
    FieldCell& cell = field.at(ref);
    std::uint16_t gain = 0;
    if (result == AttackDestroyed)
        gain = 3;
    else
        gain = damage >= 2 ? 2 : damage;

    if (COMB_HoldsOwnedUnit(cell)) {
        OwnedObject& o = MoPR[cell.ownedIndex];
        // The owned record and the cell each get the gain, and the level comes from the record so
        // that the two agree on it.
        o.experience = static_cast<std::uint16_t>(o.experience + gain);
        cell.experience = static_cast<std::uint16_t>(cell.experience + gain);
        o.level = static_cast<std::uint8_t>(o.experience / ExperiencePerLevel);
        cell.level = o.level;
    } else {
        cell.experience = static_cast<std::uint16_t>(cell.experience + gain);
        cell.level = static_cast<std::uint8_t>(cell.experience / ExperiencePerLevel);
    }
}

std::int32_t C2_CaptureChancePercent(std::int32_t diff) {
    if (diff <= -50) return 8;
    if (diff <= -40) return 11;
    if (diff <= -30) return 14;
    if (diff <= -20) return 16;
    if (diff <= -10) return 18;
    if (diff <= -5) return 20;
    if (diff <= 5) return 23;
    if (diff <= 10) return 26;
    if (diff <= 20) return 29;
    if (diff <= 30) return 32;
    if (diff <= 40) return 35;
    if (diff <= 50) return 39;
    return 43;
}

std::uint8_t C2_CaptureChance(std::int32_t aS, std::int32_t /*aL*/, std::int32_t aX, std::int32_t dS,
                              std::int32_t /*dL*/, std::int32_t dX, std::uint16_t targetId) {
    // Transport is refused before the seed and the roll.
    if (CatalogTip(targetId) == TipTransport) return 0;
    const std::int32_t diff = C2_UnitValue(aS, aX) - C2_UnitValue(dS, dX);
    const std::int32_t c = C2_CaptureChancePercent(diff);
    FF_RandomSeed(static_cast<std::int32_t>(FF_TickCount() + GameState.day + GameState.hour + 7 * GameState.minute));
    const std::int32_t r = FF_RandomRange(1, 100);
    return r < c ? 1 : 0;
}

void C2_StrikeAnimation(const CombatFieldT& field, CombatView& view, CellRef striker) {
    const FieldCell& s = field.at(striker);
    // The box animated is that of the side being struck, the opposite of the striker's owner.
    const std::uint8_t boxSide = s.owner == SidePlayer ? SideEnemy : SidePlayer;
    messageHost().playEffect(s.unitId);
    view.strikeFrames(boxSide, C2_FrameSet(CatalogTip(s.unitId)));
    view.sideBoxesDrawn();
}

void C2_CaptureAnimation(const CombatFieldT& field, CombatView& view, CellRef mover, CellRef target) {
    messageHost().playEffect(field.at(mover).unitId);
    view.captureFrames(mover, target, field.at(target));
}
