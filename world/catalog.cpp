#include "world/catalog.h"

#include <algorithm>

#include "world/ff_core.h"
#include "world/places.h"
#include "world/records.h"
#include "world/startup.h"

namespace {

// The fill and the derivation address an empty subtype record when a type
// or subtype lies outside the type catalogue, so nothing reads past it.
const SubtypeRecord& SubtypeOf(int tip, int podtip) {
    static const SubtypeRecord none{};
    if (tip < 1 || tip > TypeCount || podtip < 1 || podtip > SubtypeCount) return none;
    return TypeCatalog[tip].sub[podtip];
}

// Cities that get an object of each group: every city, as far as the
// catalogue and the city table hold them.
int ObjectCityCount() {
    constexpr int fitsCatalogue = (CatalogLast - CatalogLastJet) / ObjectGroupCount;
    return std::min({static_cast<int>(GameState.countryCount), fitsCatalogue, CountryLast});
}

CatalogItem& StartRecord(int k, int tip, int podtip, int zv, std::uint8_t unique, std::string_view picture,
                         std::string_view folder) {
    CatalogItem& item = RO[k];
    item.IDX = static_cast<std::uint16_t>(k);
    item.TIP = static_cast<std::uint8_t>(tip);
    item.PODTIP = static_cast<std::uint8_t>(podtip);
    item.ZV = static_cast<std::uint8_t>(zv);
    item.unique = unique;
    item.picture = picture;
    item.folder = folder;
    return item;
}

// Seat factor of a jet's price in tenths: more seats, dearer per mile of
// speed. Other seat counts keep the plain price.
int JetSeatFactorTenths(int seats) {
    switch (seats) {
        case 4: return 10;
        case 6: return 12;
        case 8: return 14;
        case 10: return 16;
        case 14: return 18;
        case 18: return 20;
        default: return 10;
    }
}

int RecordCount() { return std::min<int>(RO[0].IDX, CatalogLast); }

}  // namespace

void CAT_FillCatalog() {
    const CatalogItem blank = BlankItem();
    for (int k = 1; k <= CatalogLast; ++k) RO[k] = blank;

    // The player characters.
    for (int i = 0; i < static_cast<int>(CatalogCharacters.size()); ++i) {
        const CatalogCharacterRow& row = CatalogCharacters[i];
        CatalogItem& item = StartRecord(i + 1, row.tip, row.podtip, row.zv, UniqueIndividual, row.picture, row.folder);
        item.stt = SttPlayer;
        for (int n = 1; n <= 5; ++n) item.strength[n] = row.strength[n - 1];
    }

    // The hireable people, each with a surname.
    int surname = 0;
    for (const CatalogPersonRun& run : CatalogPersonRuns) {
        for (int k = run.first; k <= run.last; ++k) {
            const int i = k - run.first;
            CatalogItem& item = StartRecord(k, run.tip, run.podtip, run.starLevels[i] - '0', UniqueIndividual,
                                            run.pictures[i], run.folder);
            item.name = PersonSurnames[surname++];
            if (k <= run.reservedLast) item.stt = SttReserved;
        }
    }
    // A model who needs a lot of room in the jet and some secretarial skill.
    RO[133].strength[1] = 3;
    RO[133].space = 220;
    // One celebrity is a role rather than an individual.
    RO[198].unique = UniqueRole;
    // Two celebrities come from somewhere in Europe.
    RO[201].zem = PlaceFirstContinent;
    RO[202].zem = PlaceFirstContinent;

    for (const CatalogRoleRow& row : CatalogRoles) {
        CatalogItem& item = StartRecord(row.record, row.tip, row.podtip, row.zv, UniqueRole, row.picture, row.folder);
        item.name = row.name;
        item.stt = row.stt;
    }

    for (int i = 0; i < static_cast<int>(CatalogJets.size()); ++i) {
        const CatalogJetRow& row = CatalogJets[i];
        CatalogItem& item =
            StartRecord(CatalogFirstJet + i, TipTransport, PodtipJet, 0, UniqueIndividual, row.picture, "95");
        item.name = row.name;
        item.seats = row.seats;
        item.speed = row.speed;
    }

    // One object of each group in every city, group after group.
    const int cities = ObjectCityCount();
    int k = CatalogFirstObject;
    for (const CatalogObjectGroupRow& group : CatalogObjectGroups) {
        for (int city = 1; city <= cities; ++city, ++k) {
            CatalogItem& item = StartRecord(k, group.tip, group.podtip, 1, UniqueIndividual, group.picture, group.folder);
            item.name = group.name;
            item.zem = static_cast<std::uint8_t>(city);
        }
        TypeCatalog[group.tip].sub[group.podtip].lastCatalogIndex = static_cast<std::int16_t>(k - 1);
    }
    RO[0].IDX = static_cast<std::uint16_t>(k - 1);
}

void DATA_DeriveCatalogValues() {
    const int count = RecordCount();

    // Objects: the price of the subtype; brand objects give brand, factories
    // and shops give production and sales that move with the city's economy.
    for (int k = 1; k <= count; ++k) {
        CatalogItem& item = RO[k];
        if (item.IDX == 0 || !IsObjectType(item.TIP)) continue;
        const SubtypeRecord& s = SubtypeOf(item.TIP, item.PODTIP);
        item.CENA = s.price[1];
        if (item.TIP == TipBrandObject) {
            item.strength[4] = s.bonus[4][1];
        } else {
            // A home outside the city table has no economy level.
            const int economy = item.zem <= CountryLast ? zm[item.zem].economy : 0;
            item.strength[5] = static_cast<std::int16_t>(s.levelStep * (economy - 1) + s.bonus[5][1]);
        }
    }

    // Jets: the seats are their strength; the price follows speed and seats.
    for (int k = 1; k <= count; ++k) {
        CatalogItem& item = RO[k];
        if (item.IDX == 0 || !IsJet(item.TIP, item.PODTIP)) continue;
        item.strength[3] = item.seats;
        const std::int64_t base = static_cast<std::int64_t>(item.speed) * 20;
        item.CENA = static_cast<std::int32_t>(RoundDiv(base * JetSeatFactorTenths(item.seats), 10));
    }

    // People and roles: the subtype's bonus and price by star level.
    for (int k = 1; k <= count; ++k) {
        CatalogItem& item = RO[k];
        if (item.IDX == 0 || IsObjectType(item.TIP) || IsJet(item.TIP, item.PODTIP)) continue;
        const SubtypeRecord& s = SubtypeOf(item.TIP, item.PODTIP);
        const int z = item.ZV;
        const bool level = z <= 3;  // star levels beyond 3 have no bonus or price
        if (k > CharacterCount) {
            for (int n = 1; n <= 5; ++n)
                item.strength[n] = static_cast<std::int16_t>(item.strength[n] + (level ? s.bonus[n][z] : 0));
        }
        if (item.CENA == 0) {
            const std::int32_t p = level ? s.price[z] : 0;
            item.CENA = item.pricePercent == 0
                            ? p
                            : static_cast<std::int32_t>(RoundDiv(static_cast<std::int64_t>(p) * item.pricePercent, 100));
        }
        if (item.space == 0) item.space = s.space;
        if (item.stt == SttPlayer) {
            for (int n = 2; n <= 4; ++n)
                if (item.strength[n] == 0) item.strength[n] = 1;
        }
    }
}

void DATA_AdjustCatalogAreas() {
    const int count = RecordCount();
    for (int k = FirstPersonIndex; k <= count; ++k) {
        CatalogItem& item = RO[k];
        if (item.IDX == 0 || IsObjectType(item.TIP) || item.unique != UniqueIndividual || item.stt == SttReserved)
            continue;
        AreaPick pick;
        FF_IZBACI_ZEMLJUizOBLASTkont(item.zem, static_cast<std::uint16_t>(k), 0, 0, BrandFilterAny, pick);
        // A pick that finds nothing leaves the home as it was.
        if (pick.city >= 1 && pick.city <= PlaceLastCity) item.zem = static_cast<std::uint8_t>(pick.city);
        FF_WaitMs(20);
    }
}
