/*
 * Carries out the player's orders for one owned unit: moving, repairing, selling or dismissing it,
 * and working out the captions and prices shown beforehand. Each action first validates the
 * record, then refuses through the message host before anything is changed, and only then writes
 * to MoPR and GameState. Prices for labels, the sale question and the cash booking come from the
 * same PICK_PriceFor, so what is quoted is what is booked. Where an action can brand a continent,
 * the state is sampled before the change, and the news follows the caller's redraw.
 */
#include "world/unit_actions.h"

#include <algorithm>

#include "world/brand.h"
#include "world/effects.h"
#include "world/escort_rules.h"
#include "world/ff_core.h"
#include "world/messages.h"
#include "world/mission_check.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/uihost.h"

namespace {

// Records count from 1 and an IDX of 0 marks an empty one. The range tests come first so that a
// bad index never reaches the array.
bool IsUnitIndex(int index) { return index >= 1 && index <= MaxOwnedObjects && MoPR[index].IDX != 0; }

// The city count is capped at CountryLast, so a larger count cannot lead past the city table.
bool IsCity(int city) { return city >= 1 && city <= std::min<int>(GameState.countryCount, CountryLast); }

// An item number outside the catalogue falls back to record 0, so the reference is valid for any
// owned record. The index itself must already have passed IsUnitIndex.
const CatalogItem& ItemOf(int index) {
    const std::uint16_t item = MoPR[index].IDX;
    return RO[IsCatalogIndex(item) ? item : 0];
}

bool IsJetRecord(int index) { return IsJet(MoPR[index].TIP, MoPR[index].PODTIP); }

int ObjectsInCity(int city) {
    int used = 0;
    for (int s = 1; s <= MaxObjectsPerCity; ++s)
        if (zm[city].objectSlots[s] != 0) ++used;
    return used;
}

// People in the jet have country 0 and so are not counted for a city.
int PeopleInCity(int city) {
    int staff = 0;
    for (int i = 1; i <= MaxOwnedObjects; ++i) {
        const OwnedObject& o = MoPR[i];
        if (o.IDX != 0 && o.country == city && !IsObjectType(o.TIP)) ++staff;
    }
    return staff;
}

// Every box of the dialog starts from empty message fields.
void ClearMessageFields() {
    GameState.msgCode = 0;
    GameState.msgArg1 = 0;
    GameState.msgArg2 = 0;
    GameState.tutorialNextPage = 0;
}

// The fields are cleared first because the box reads them from GameState: a value left by an
// earlier box would otherwise survive, tutorialNextPage among them. Returns the Tag of the box.
int Raise(int code, std::int32_t arg1 = 0, std::int32_t arg2 = 0) {
    ClearMessageFields();
    GameState.msgCode = code;
    GameState.msgArg1 = arg1;
    GameState.msgArg2 = arg2;
    return messageHost().showMessage(code);
}

// Code 18 when the continent of the current city became branded just now.
void AnnounceBrandedContinent(bool brandedBefore) {
    // Speaks only on the change from unbranded to branded, so the caller must take brandedBefore
    // ahead of its own change to the records.
    const std::uint8_t city = GameState.currentCountry;
    if (!brandedBefore && FF_ContinentBranded(city, 0)) Raise(MSG_CONTINENT_BRANDED, city);
}

std::string CityName(int city) {
    if (city < 0 || city > CountryLast) return {};
    return zm[city].ime[ShownNameIndex].str();
}

}  // namespace

PickUnit PICK_DecodeTag(std::int32_t tag) {
    PickUnit u;
    if (tag < 0) return u;
    // Tag 20015 gives caller 2 and index 15. The caller stays set even when the index is rejected
    // below, so test index to learn whether a unit was found.
    u.caller = static_cast<std::uint16_t>(tag / PickTagCallerStep);
    const std::int32_t index = tag - u.caller * PickTagCallerStep;
    if (!IsUnitIndex(index)) return u;
    u.index = static_cast<std::uint16_t>(index);
    u.item = MoPR[index].IDX;
    u.type = ItemOf(index).TIP;
    return u;
}

PickStrength PICK_UnitStrength(int index) {
    PickStrength s;
    if (!IsUnitIndex(index)) return s;
    const CatalogItem& item = ItemOf(index);
    const int kind = FF_StrengthKind(item.TIP);
    s.current = OwnedStrength(MoPR[index], kind);
    s.full = CatalogStrength(item, kind);
    s.price = item.CENA;
    return s;
}

// With current 30, full 40 and price 1000, a repair costs 10 x 1000 / 80 = 125 and a sale brings
// 30 x 1000 / 80 = 375. The product is formed in 64 bits because strength times price may not fit
// in 32.
std::int32_t PICK_PriceFor(std::int32_t current, std::int32_t full, std::int32_t price, bool sale) {
    if (full <= 0) return sale ? static_cast<std::int32_t>(RoundDiv(price, 2)) : 0;
    const std::int64_t part = sale ? current : full - current;
    return static_cast<std::int32_t>(RoundDiv(part * price, std::int64_t(full) * 2));
}

std::int32_t PICK_UnitActionPrice(int index, bool sale) {
    const PickStrength s = PICK_UnitStrength(index);
    return PICK_PriceFor(s.current, s.full, s.price, sale);
}

PickButtons PICK_SetupPickButtons(int index) {
    PickButtons b;
    b.repairCaption = PickRepairCaption;
    if (!IsUnitIndex(index)) return b;
    const OwnedObject& o = MoPR[index];
    const bool object = IsObjectType(o.TIP);
    if (object) {
        b.transferCaption = PickObjectTransferCaption;
    } else if (o.country == 0) {
        // The prefix takes 12 of the 27 characters, leaving 15 for the city's name.
        b.transferCaption = ("Transfer to " + CityName(GameState.currentCountry)).substr(0, PickTransferCaptionLength);
    } else {
        b.transferCaption = PickToJetCaption;
    }
    // Objects stay where they were built; a jet never stands in a city.
    b.transfer = !object && !IsJetRecord(index);
    b.sellCaption = object ? PickSellObjectCaption : PickDismissCaption;

    const PickStrength s = PICK_UnitStrength(index);
    // The same condition under which PICK_RepairUnit acts, so the button is not offered for a unit
    // it would ignore.
    b.repair = s.full > 0 && s.current < s.full;
    if (b.repair) b.repairLabel = PickRepairPricePrefix + FF_MoneyText(PICK_UnitActionPrice(index, false)).str();
    b.saleLabel = PickSalePricePrefix + FF_MoneyText(PICK_UnitActionPrice(index, true)).str();
    return b;
}

PickResult PICK_TransferUnitToCity(int index, const PickRedraw& redraw) {
    if (!IsUnitIndex(index) || IsObjectType(MoPR[index].TIP) || IsJetRecord(index)) return PickResult::Ignored;
    if (MoPR[index].country != 0) return PickResult::Ignored;
    const std::uint8_t city = GameState.currentCountry;
    if (!IsCity(city)) return PickResult::Ignored;
    // Tested before the staff limit, so a city without objects gives this refusal whatever its
    // number of people.
    if (ObjectsInCity(city) == 0) {
        Raise(MSG_NEED_OBJECT_FIRST);
        return PickResult::Refused;
    }
    // A city that already holds the limit (or more, from a loaded game)
    // takes nobody else.
    if (PeopleInCity(city) >= MaxEmployeesPerCity) {
        Raise(MSG_MAX_EMPLOYEES);
        return PickResult::Refused;
    }
    const bool brandedBefore = FF_ContinentBranded(city, 0);
    MoPR[index].country = city;
    // The +1 is the counterpart of the -1 in PICK_TransferUnitToJet. Both moves must adjust the
    // seats together with country, or the seat count drifts from the people aboard.
    FF_UpdateSeats(+1, MoPR[index].IDX, 1, true);
    if (redraw) redraw();
    AnnounceBrandedContinent(brandedBefore);
    return PickResult::Done;
}

PickResult PICK_TransferUnitToJet(int index) {
    if (!IsUnitIndex(index) || IsObjectType(MoPR[index].TIP) || IsJetRecord(index)) return PickResult::Ignored;
    if (MoPR[index].country == 0) return PickResult::Ignored;
    const std::uint16_t item = MoPR[index].IDX;
    // Room is checked before the record changes, so a refusal leaves the person in the city with
    // nothing to undo.
    if (!FF_SeatsAvailable(item, ItemOf(index).space)) {
        messageHost().showTextBox(PickTextNoFreeSeats);
        return PickResult::Refused;
    }
    MoPR[index].country = 0;
    FF_UpdateSeats(-1, item, 1, false);
    return PickResult::Done;
}

// Country 0 means the unit is in the jet. Objects and jets need no test here, as both routines
// ignore them.
PickResult PICK_TransferUnit(int index, const PickRedraw& redraw) {
    if (!IsUnitIndex(index)) return PickResult::Ignored;
    return MoPR[index].country == 0 ? PICK_TransferUnitToCity(index, redraw) : PICK_TransferUnitToJet(index);
}

PickResult PICK_RepairUnit(int index, const PickRedraw& redraw) {
    if (!IsUnitIndex(index)) return PickResult::Ignored;
    const PickStrength s = PICK_UnitStrength(index);
    if (s.full <= 0 || s.current >= s.full) return PickResult::Ignored;
    const std::int32_t price = PICK_PriceFor(s.current, s.full, s.price, false);
    // A price equal to the cash is accepted and leaves 0.
    if (price > GameState.cash) {
        messageHost().showTextBox(PickTextNoMoney);
        return PickResult::Refused;
    }
    const bool brandedBefore = FF_ContinentBranded(GameState.currentCountry, 0);
    GameState.cash -= price;
    // The strength kind comes from the catalogue type, as in PICK_UnitStrength; taking it from
    // elsewhere could fill a different strength from the one that was priced.
    MoPR[index].strength[FF_StrengthKind(ItemOf(index).TIP)] = static_cast<std::uint16_t>(s.full);
    if (redraw) redraw();
    AnnounceBrandedContinent(brandedBefore);
    return PickResult::Done;
}

PickResult PICK_SellOrDismissUnit(int index) {
    if (!IsUnitIndex(index)) return PickResult::Ignored;
    messageHost().playEffect(ClickEffectCode);
    const OwnedObject& o = MoPR[index];
    const std::uint16_t item = o.IDX;
    const std::uint8_t city = GameState.currentCountry;

    if (IsObjectType(o.TIP)) {
        // Only the last object is held back: with two objects in the city, one can be sold
        // although people work there.
        if (IsCity(city) && ObjectsInCity(city) == 1 && PeopleInCity(city) > 0) {
            Raise(MSG_OBJECT_HAS_EMPLOYEES, item);
            return PickResult::Refused;
        }
    } else if (const int refusal = PRAT_JetSaleRefusal(index); refusal != 0) {
        // The same jet-sale check as the escort screen's.
        Raise(refusal, item);
        return PickResult::Refused;
    }

    // The question quotes what the player will be paid: for a damaged unit
    // less than half the catalogue price.
    const std::int32_t price = PICK_UnitActionPrice(index, true);
    if (!FF_MessageConfirmed(Raise(MSG_CONFIRM_SALE, item, price))) return PickResult::Declined;

    GameState.cash += price;
    FF_RemoveBase(index);
    const CatalogItem& entry = RO[IsCatalogIndex(item) ? item : 0];
    if (entry.zem == city || entry.zem == PlaceNone) {
        // RZ[0].IDX holds the length of the market list, capped here to the table's last entry.
        const int count = std::min<int>(RZ[0].IDX, ListLast);
        for (int k = 1; k <= count; ++k) {
            if (RZ[k].IDX == item) {
                // The quantity stops at 255; a further sale is still paid but adds nothing to the
                // market. An item without a line in the list is not added either.
                if (RZ[k].KOL < 255) ++RZ[k].KOL;
                break;
            }
        }
    }
    return PickResult::Done;
}
