/*
 * Moves people between the player's escort and the station of the current city. The country field
 * in MoPR says where a person is, 0 meaning with the player, and BazaSlots is a table of record
 * indexes built from it. BAZA_FillSlots has to run before the moves and again when the city or the
 * records change elsewhere; each completed move updates the table and the record together.
 */
#include "world/station_rules.h"

#include <algorithm>

#include "world/messages.h"
#include "world/owned.h"
#include "world/uihost.h"

// Until the first fill every slot is 0 and escortCount is 0, so both moves return Ignored.
StationSlots BazaSlots;

namespace {

// The range test comes first and guards the array access, so an empty slot's 0 can be passed
// straight in.
bool IsPersonRecord(int b) { return b >= 1 && b <= MaxOwnedObjects && MoPR[b].IDX != 0 && !IsObjectType(MoPR[b].TIP); }

// The station's name the refusal of a jet ends with: nothing ever sets it.
const std::string StationName;

// Slots count from 1, which leaves 0 free to mean none. With slots 1 and 2 taken and 3 empty the
// result is 3.
int FirstFree(const std::uint8_t* slots, int count) {
    for (int s = 1; s <= count; ++s)
        if (slots[s] == 0) return s;
    return 0;
}

}  // namespace

int BAZA_StationCapacity() { return std::min<int>(MaxEmployeesPerCity, StationSlotCount); }

// Counts the records, not the slots, so people who found no slot are included. City 0 gives 0 and
// does not count the escort.
int BAZA_PeopleInCity(int city) {
    if (city < 1 || city > CountryLast) return 0;
    int n = 0;
    for (int b = 1; b <= MaxOwnedObjects; ++b)
        if (IsPersonRecord(b) && MoPR[b].country == city) ++n;
    return n;
}

std::string BAZA_CapacityText(int capacity) {
    return std::string("Maximum number of ") + sEmployees + " in " + sCity + " is " + std::to_string(capacity);
}

void BAZA_FillSlots() {
    BazaSlots = StationSlots{};
    BazaSlots.capacity = BAZA_StationCapacity();
    const int city = GameState.currentCountry;
    int escort = 0, station = 0;
    for (int b = 1; b <= MaxOwnedObjects; ++b) {
        if (!IsPersonRecord(b)) continue;
        if (MoPR[b].country == 0 && escort < StationEscortSlotLast) {
            BazaSlots.escort[++escort] = static_cast<std::uint8_t>(b);
        } else if (city >= 1 && MoPR[b].country == city && station < StationSlotCount) {
            BazaSlots.station[++station] = static_cast<std::uint8_t>(b);
        }
    }
    // Rounds up to whole rows of two, with at least one row: 0 people give 2 slots, 3 give 3 + 1 =
    // 4, 4 stay 4. The outer limit keeps the count inside the array.
    BazaSlots.escortCount = std::min(std::max(2, escort + escort % 2), StationEscortSlotLast);
}

StationMove BAZA_MoveUnitToStation(int slot) {
    if (slot < 1 || slot > BazaSlots.escortCount) return StationMove::Ignored;
    const int b = BazaSlots.escort[slot];
    // Checks the record again, so a slot left over from an older fill is ignored.
    if (!IsPersonRecord(b) || MoPR[b].country != 0) return StationMove::Ignored;
    const int city = GameState.currentCountry;
    if (IsJet(MoPR[b].TIP, MoPR[b].PODTIP)) {
        messageHost().showTextBox(StationTextNoAirUnit + StationName);
        return StationMove::Refused;
    }
    if (city < 1 || city > CountryLast || !FF_CountryHasBases(static_cast<std::uint8_t>(city))) {
        GameState.msgCode = MSG_NEED_OBJECT_FIRST;
        GameState.msgArg1 = MoPR[b].IDX;
        GameState.msgArg2 = 0;
        messageHost().showMessage(MSG_NEED_OBJECT_FIRST);
        return StationMove::Refused;
    }
    const int free = FirstFree(BazaSlots.station, BazaSlots.capacity);
    // A free slot alone does not prove there is room, since the fill may list more people than the
    // capacity. If it were 6 with 8 people listed, moving out slot 1 would free that slot but
    // leave 7 in the city.
    if (free == 0 || BAZA_PeopleInCity(city) >= BazaSlots.capacity) {
        messageHost().showTextBox(BAZA_CapacityText(BazaSlots.capacity));
        return StationMove::Refused;
    }
    BazaSlots.station[free] = static_cast<std::uint8_t>(b);
    BazaSlots.escort[slot] = 0;
    MoPR[b].country = static_cast<std::uint8_t>(city);
    // The seat update gets 1 when a unit leaves the jet and -1 when it boards.
    FF_UpdateSeats(1, MoPR[b].IDX, 1, false);
    return StationMove::Done;
}

StationMove BAZA_MoveUnitToEscort(int slot) {
    // Tested against all the slots, not the capacity, so people listed beyond the capacity can
    // still be moved out.
    if (slot < 1 || slot > StationSlotCount) return StationMove::Ignored;
    const int b = BazaSlots.station[slot];
    if (!IsPersonRecord(b) || MoPR[b].country == 0) return StationMove::Ignored;
    const int free = FirstFree(BazaSlots.escort, BazaSlots.escortCount);
    if (free == 0) {
        messageHost().showTextBox(StationTextEscortFull);
        return StationMove::Refused;
    }
    const std::uint16_t item = MoPR[b].IDX;
    if (!FF_SeatsAvailable(item, IsCatalogIndex(item) ? RO[item].space : 0)) {
        messageHost().showTextBox(StationTextNoFreeSeats);
        return StationMove::Refused;
    }
    BazaSlots.escort[free] = static_cast<std::uint8_t>(b);
    BazaSlots.station[slot] = 0;
    MoPR[b].country = 0;
    FF_UpdateSeats(-1, item, 1, false);
    return StationMove::Done;
}
