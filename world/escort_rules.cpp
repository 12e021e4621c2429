/*
 * Lists the units travelling with the player, maps grid presses to entries of that list, and
 * repairs or sells a single unit. PRAT2_FillEscortList rebuilds the shared EscortList from MoPR,
 * and PRAT_EscortEntryAt checks presses against its count. An entry number is only a place in that
 * list; the repair and sale functions take the MoPR index, which the entry keeps in owned. Both
 * actions work out the price, ask through the message host and change cash and records only after
 * YES. PRAT_SellUnit does not refill the list itself.
 */
#include "world/escort_rules.h"

#include "world/combat_record.h"
#include "world/effects.h"
#include "world/ff_core.h"
#include "world/messages.h"
#include "world/mission_check.h"
#include "world/owned.h"
#include "world/uihost.h"

EscortListRecord EscortList;

namespace {

// The five strength kinds a card shows and a repair restores.
constexpr int RepairKinds = 5;

// The range test comes first, so an index outside 1..MaxOwnedObjects never reaches the array; a
// record with IDX 0 counts as empty.
bool IsUnitIndex(int index) { return index >= 1 && index <= MaxOwnedObjects && MoPR[index].IDX != 0; }

// An item number outside the catalogue falls back to RO[0], so the reference is valid whatever IDX
// holds.
const CatalogItem& ItemOf(int index) {
    const std::uint16_t item = MoPR[index].IDX;
    return RO[IsCatalogIndex(item) ? item : 0];
}

// Every box of the screen starts from empty message fields.
int Ask(int code, std::int32_t arg1, std::int32_t arg2 = 0) {
    GameState.msgCode = 0;
    GameState.msgArg1 = 0;
    GameState.msgArg2 = 0;
    GameState.tutorialNextPage = 0;
    GameState.msgCode = code;
    GameState.msgArg1 = arg1;
    GameState.msgArg2 = arg2;
    return messageHost().showMessage(code);
}

}  // namespace

// Integer division pairs the cells: 1 and 2 both give 10, 3 and 4 both give 114.
int PRAT2_CellTop(int cell) { return EscortCellPitch * ((cell + 1) / 2 - 1) + EscortCellInner; }

int PRAT2_CellX(int cell) { return cell % 2 == 1 ? EscortLeftX : EscortRightX; }

void PRAT2_InitEscortSlots() {
    for (int i = 1; i <= EscortEntryLast; ++i) {
        EscortEntry& e = EscortList.entry[i];
        e.x = EscortLeftX;
        e.y = static_cast<std::uint16_t>(PRAT2_CellTop(i) + EscortGridY);
        e.item = 0;
        e.owned = 0;
    }
}

void PRAT2_FillEscortList() {
    // Clearing all slots first leaves no old unit beyond the new count, and sets each y, which the
    // loop below does not touch.
    PRAT2_InitEscortSlots();
    int n = 0;
    for (int b = 1; b <= MaxOwnedObjects; ++b) {
        const OwnedObject& o = MoPR[b];
        if (o.IDX == 0 || IsObjectType(o.TIP) || o.country != 0) continue;
        ++n;
        EscortList.entry[n].x = static_cast<std::uint16_t>(PRAT2_CellX(n));
        EscortList.entry[n].item = o.IDX;
        EscortList.entry[n].owned = static_cast<std::uint16_t>(b);
    }
    EscortList.count = static_cast<std::uint16_t>(n);
    CombatRecord.deployableCount = static_cast<std::uint16_t>(n);
}

int PRAT_EscortEntryAt(int x, int y, int scroll) {
    // Points above the grid must go before the division: it truncates toward zero, so y slightly
    // less than EscortGridY would otherwise land in row 1.
    if (y < EscortGridY || x < EscortGridX || x > EscortGridX + EscortGridWidth) return 0;
    // Only the five rows the grid draws take a press: the old screen took a
    // sixth under the grid's last captions and selected a unit nobody saw.
    const int row = (y - EscortGridY) / EscortCellPitch + 1;
    if (row < 1 || row > EscortVisibleRows) return 0;
    // With scroll 2, a press at (120, 130) is in row 2 and the right column: 4 + 2 + 2 = cell 8.
    const int cell = 2 * scroll + 2 * (row - 1) + (x < EscortColumnSplitX ? 1 : 2);
    if (cell < 1 || cell > EscortList.count || cell > EscortEntryLast) return 0;
    return cell;
}

bool PRAT_CanScrollUp(int scroll) { return scroll > 0; }

// Kept as the old screen had it: count div 2 + 1 rows, so an even count
// scrolls one row past its last.
bool PRAT_CanScrollDown(int scroll, int count) { return scroll + EscortVisibleRows < count / 2 + 1; }

EscortRepair PRAT_RepairOf(int index) {
    EscortRepair r;
    if (!IsUnitIndex(index)) return r;
    const OwnedObject& o = MoPR[index];
    const CatalogItem& item = ItemOf(index);
    // Five kinds of 10 now at 8 each give full 50, current 40 and lost 10; at CENA 1000 the price
    // is 10 x 1000 / 50 = 200.
    for (int k = 1; k <= RepairKinds; ++k) {
        const auto full = static_cast<std::uint8_t>(item.strength[k]);
        const auto current = static_cast<std::uint8_t>(o.strength[k]);
        r.full = static_cast<std::uint8_t>(r.full + full);
        r.current = static_cast<std::uint8_t>(r.current + current);
        r.lost = static_cast<std::uint8_t>(r.lost + static_cast<std::uint8_t>(full - current));
    }
    // The zero test keeps RoundDiv from dividing by zero, and the product is taken in 64 bits
    // before it is divided.
    r.price = r.full == 0 ? 0 : static_cast<std::int32_t>(RoundDiv(std::int64_t(r.lost) * item.CENA, r.full));
    return r;
}

bool PRAT_RepairOffered(int index) {
    // For an index that names no unit both sums are 0, so no repair is offered.
    const EscortRepair r = PRAT_RepairOf(index);
    return r.current < r.full;
}

std::int32_t PRAT_SalePrice(int index) {
    if (!IsUnitIndex(index)) return 0;
    // Seven tenths in whole numbers keeps halves exact: CENA 15 gives 10.5 and so 10, CENA 25
    // gives 17.5 and so 18.
    return static_cast<std::int32_t>(RoundDiv(std::int64_t(ItemOf(index).CENA) * 7, 10));
}

EscortResult PRAT_RepairUnit(int index) {
    if (!IsUnitIndex(index)) return EscortResult::Ignored;
    messageHost().playEffect(ClickEffectCode);
    const EscortRepair r = PRAT_RepairOf(index);
    if (!FF_MessageConfirmed(Ask(MSG_CONFIRM_RECOVER, MoPR[index].IDX, r.price))) return EscortResult::Declined;
    // Cash is tested after YES but before any strength is written, so a refusal leaves the unit
    // and the cash untouched.
    if (GameState.cash < r.price) {
        messageHost().showTextBox(EscortTextNoMoney);
        return EscortResult::Refused;
    }
    const CatalogItem& item = ItemOf(index);
    for (int k = 1; k <= RepairKinds; ++k) MoPR[index].strength[k] = static_cast<std::uint16_t>(item.strength[k]);
    GameState.cash -= r.price;
    return EscortResult::Done;
}

int PRAT_JetSaleRefusal(int index) {
    if (!IsUnitIndex(index) || !IsJet(MoPR[index].TIP, MoPR[index].PODTIP)) return 0;
    // The jet count is tested before the seats, so when both stand in the way the player is told
    // about the last jet.
    if (!FF_HasTwoJets()) return MSG_LAST_CARGO_JET;
    if (ItemOf(index).seats > GameState.freeSeats) return MSG_NO_CARGO_SPACE;
    return 0;
}

EscortResult PRAT_SellUnit(int index) {
    if (!IsUnitIndex(index)) return EscortResult::Ignored;
    messageHost().playEffect(ClickEffectCode);
    const std::uint16_t item = MoPR[index].IDX;
    if (const int refusal = PRAT_JetSaleRefusal(index); refusal != 0) {
        Ask(refusal, item);
        return EscortResult::Refused;
    }
    const std::int32_t price = PRAT_SalePrice(index);
    // Only YES sells: Escape and a closed box answer neither YES nor NO.
    if (!FF_MessageConfirmed(Ask(MSG_CONFIRM_SALE, item, price))) return EscortResult::Declined;
    GameState.cash += price;
    // The price was taken from the record above, before it is deleted here; the mission check
    // comes last so that it sees the new cash and the unit gone.
    FF_DeleteOwnedObject(index);
    FF_CheckMissionGoal(0, 0);
    return EscortResult::Done;
}
