/*
 * Adds and removes records in MoPR and carries each change into the seat totals, the city slots
 * and the status of unique items in RO. City objects go through ff_FORMIRAJ_BAZU and
 * FF_RemoveBase, which wrap the basic add and delete and also maintain the slots. Country 0 marks
 * a record as travelling with the player, and only those touch seats and speed. A record must be
 * written or blanked before FF_UpdateSeats runs, because the jet speed comes from a scan of MoPR.
 */
#include <string>

#include "world/ff_core.h"
#include "world/owned.h"

namespace {

bool IsOwnedIndex(int index) { return index >= 0 && index <= ListLast; }

bool IsCity(int country) { return country >= 1 && country <= CountryLast; }

bool CatalogIsJet(std::uint16_t item) { return IsCatalogIndex(item) && IsJet(RO[item].TIP, RO[item].PODTIP); }

// Type and subtype index TypeCatalog directly, so a pair outside the table reads as 0 instead of
// reaching past it.
std::uint8_t ContinentWideOf(const CatalogItem& item) {
    if (item.TIP < 1 || item.TIP > TypeCount || item.PODTIP < 1 || item.PODTIP > SubtypeCount) return 0;
    return TypeCatalog[item.TIP].sub[item.PODTIP].continentWide;
}

// A unique individual exists once: owning it takes it off the market (or out
// of the computer side's reserve), giving it up puts it back.
void MarkOwned(CatalogItem& item) {
    if (item.stt == SttFree)
        item.stt = SttPlayer;
    else if (item.stt == SttReserved)
        item.stt = SttPlayerFromReserved;
    else
        FF_DeveloperMessage("FF_POPUNI_NOVI_MoPR: stt=" + std::to_string(item.stt) + " " + item.name.str());
}

// Exact reverse of MarkOwned. The two player states remember where the item came from, so a
// reserved one returns to the reserve and not to the market; an unexpected status is reported and
// left as it is.
void MarkReleased(CatalogItem& item) {
    if (item.stt == SttPlayer)
        item.stt = SttFree;
    else if (item.stt == SttPlayerFromReserved)
        item.stt = SttReserved;
    else
        FF_DeveloperMessage("FF_DeleteOwnedObject: stt=" + std::to_string(item.stt) + " " + item.name.str());
}

}  // namespace

std::int32_t OwnedStrength(const OwnedObject& o, int kind) {
    return kind >= 1 && kind <= StrengthKinds ? o.strength[kind] : 0;
}

std::int32_t CatalogStrength(const CatalogItem& item, int kind) {
    return kind >= 1 && kind <= StrengthKinds ? item.strength[kind] : 0;
}

bool IsCatalogIndex(int item) { return item >= 1 && item <= CatalogLast; }

std::uint8_t FF_POPUNI_NOVI_MoPR(std::uint16_t IDXkupljenog, std::uint8_t mode, std::uint8_t country) {
    if (IDXkupljenog == 0) FF_DeveloperMessage("FF_POPUNI_NOVI_MoPR: IDX=0");
    if (!IsCatalogIndex(IDXkupljenog)) return 0;
    const CatalogItem& item = RO[IDXkupljenog];

    int index = 0;
    // The character skips the search and overwrites record 0, so its successful add returns 0 as
    // well.
    if (mode != OwnedModeCharacter) {
        for (int i = 1; i <= MaxOwnedObjects && index == 0; ++i)
            if (MoPR[i].IDX == 0) index = i;
        if (index == 0) return 0;  // every record is taken
    }

    OwnedObject& o = MoPR[index];
    o.IDX = IDXkupljenog;
    // The copy has to come before the experience step: when the character itself is added, o is
    // MoPR[0] and that step reads the strengths written here.
    for (int k = 1; k <= StrengthKinds; ++k) o.strength[k] = static_cast<std::uint16_t>(item.strength[k]);
    o.TIP = item.TIP;
    o.PODTIP = item.PODTIP;
    o.country = country;
    o.level = 0;
    o.seats = item.seats;
    o.continentWide = ContinentWideOf(item);
    o.pricePaid = item.CENA;

    // A new person starts with the character's strength in the kind that
    // belongs to its own type; jets and objects learn nothing.
    if (IsJet(o.TIP, o.PODTIP) || IsObjectType(o.TIP) || MoPR[0].IDX == 0)
        o.experience = 0;
    else
        o.experience = static_cast<std::uint16_t>(OwnedStrength(MoPR[0], o.TIP));

    // A jet ignores the sign and adds its seats because removing is false; another unit takes its
    // space from the free seats.
    if (country == 0 && index != 0) FF_UpdateSeats(IsJet(o.TIP, o.PODTIP) ? +1 : -1, IDXkupljenog, 1, false);

    CatalogItem& entry = RO[IDXkupljenog];
    // The character's catalogue entry is made unique and owned whatever its status was, without
    // the check in MarkOwned.
    if (mode == OwnedModeCharacter) {
        entry.unique = UniqueIndividual;
        entry.stt = SttPlayer;
    } else if (entry.unique == UniqueIndividual) {
        MarkOwned(entry);
    }
    return static_cast<std::uint8_t>(index);
}

void FF_DeleteOwnedObject(int index) {
    if (!IsOwnedIndex(index)) return;
    const std::uint16_t item = MoPR[index].IDX;
    const std::uint8_t country = MoPR[index].country;
    // Item and country are saved above because this wipes them. Blanking first also keeps a
    // departing jet out of the speed scan that FF_UpdateSeats starts.
    MoPR[index] = BlankOwnedObject();
    if (!IsCatalogIndex(item)) return;

    // The character never took a seat, so it gives none back.
    if (country == 0 && index != 0) FF_UpdateSeats(+1, item, 1, true);
    if (RO[item].unique == UniqueIndividual) MarkReleased(RO[item]);
}

std::uint8_t ff_FORMIRAJ_BAZU(std::uint8_t country, std::uint16_t item) {
    if (item == 0) FF_DeveloperMessage("ff_FORMIRAJ_BAZU: IDX=0");
    const std::uint8_t index = FF_POPUNI_NOVI_MoPR(item, OwnedModeUnit, country);
    if (index == 0 || !IsCity(country)) return index;
    for (int s = 1; s <= MaxObjectsPerCity; ++s) {
        if (zm[country].objectSlots[s] == 0) {
            zm[country].objectSlots[s] = index;
            break;
        }
    }
    return index;
}

void FF_RemoveBase(int index) {
    if (index <= 0 || index > ListLast) return;
    // Read before the delete, which blanks the record. A slot left holding this index would later
    // point at whatever unit reuses the record.
    const std::uint8_t country = MoPR[index].country;
    if (IsCity(country)) {
        for (int s = 1; s <= MaxObjectsPerCity; ++s) {
            if (zm[country].objectSlots[s] == index) {
                zm[country].objectSlots[s] = 0;
                break;
            }
        }
    }
    FF_DeleteOwnedObject(index);
}

bool FF_CountryHasBases(std::uint8_t country) {
    if (country > CountryLast) return false;
    for (int s = 1; s <= MaxObjectsPerCity; ++s)
        if (zm[country].objectSlots[s] != 0) return true;
    return false;
}

void FF_UpdateSeats(std::int8_t sign, std::uint16_t item, std::uint8_t count, bool removing) {
    if (!IsCatalogIndex(item)) return;
    const CatalogItem& c = RO[item];
    if (IsJet(c.TIP, c.PODTIP)) {
        const std::int32_t s = removing ? -1 : +1;
        GameState.totalSeats += s * c.seats;
        GameState.freeSeats += s * c.seats;
        // Searched afresh, since the jet that left may have been the slowest one.
        GameState.jetSpeed = FF_SlowestJetSpeed();
    } else {
        // With space 2 and count 1, joining (sign -1) changes the free seats by -2 and leaving by
        // +2.
        GameState.freeSeats += c.space * sign * count;
    }
}

std::uint16_t FF_SlowestJetSpeed() {
    // Starting from the no-jet value makes it the upper limit too: jets of 900 and 750 give 750,
    // and one faster than 3000 still gives 3000.
    std::uint16_t speed = NoJetSpeed;
    for (int i = 1; i <= MaxOwnedObjects; ++i) {
        const OwnedObject& o = MoPR[i];
        if (o.IDX == 0 || IsObjectType(o.TIP) || o.country != 0 || !IsJet(o.TIP, o.PODTIP)) continue;
        if (!IsCatalogIndex(o.IDX)) continue;
        if (RO[o.IDX].speed < speed) speed = RO[o.IDX].speed;
    }
    return speed;
}

bool FF_SeatsAvailable(std::uint16_t item, std::int32_t need) {
    // A jet brings seats with it, so the free seats don't limit it.
    if (CatalogIsJet(item)) return true;
    return need <= GameState.freeSeats;
}

void FF_OwnedObjectSummary(int index, OwnedSummary& out) {
    // A bad index leaves out untouched, so the caller keeps whatever values it held before.
    if (!IsOwnedIndex(index)) return;
    const OwnedObject& o = MoPR[index];
    out.item = o.IDX;
    out.country = o.country;
    out.type = o.TIP;
    out.subtype = o.PODTIP;
    if (o.TIP == TipBrandObject)
        out.strength = o.strength[4];
    else if (o.TIP == TipFactory || o.TIP == TipShop)
        out.strength = o.strength[5];
    out.experience = o.experience;
}
