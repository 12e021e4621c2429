/*
 * Turns a place code into one concrete city, with a free catalogue item if wanted, and lets unique
 * items wander using the same picks. An area pick gathers candidates that pass the brand filter,
 * reseeds the generator and draws one; an area without candidates falls back to a pick from the
 * whole world, while a city code draws among its neighbours. The routines read the shared tables
 * zm, RO and RegionSets, and the wandering writes new home cities back into RO. Since picks reseed
 * the shared generator, they also change the numbers that later draws return.
 */
#include "world/places.h"

#include <string>

#include "world/ff_core.h"
#include "world/records.h"
#include "world/timesource.h"
#include "world/uihost.h"

namespace {

// Draws of the anywhere pick without an item before it settles for the last
// city drawn.
constexpr int AnywhereTries = 10;
// The wandering of unique items draws again while the new city equals the
// old one; after this many draws it leaves the item where it is.
constexpr int MoveRetryLimit = 100;

// Caps the count at the table's last city, so loops and index checks built on it stay within the
// city range.
int LastCity() { return GameState.countryCount < CountryLast ? GameState.countryCount : CountryLast; }

// RO[0] is no item: its IDX holds the number of records, capped here at the table's end.
int LastCatalogRecord() { return RO[0].IDX < CatalogLast ? RO[0].IDX : CatalogLast; }

bool IsCityInUse(int city) { return city >= 1 && city <= LastCity(); }

// Region code c names row c - 150; rows beyond the table hold no city.
bool InRegion(int code, int city) {
    const int row = code - (PlaceFirstRegion - 1);
    if (row < 1 || row > RegionSetCount || city < 0 || city > 255) return false;
    return RegionSets[row].cities.test(static_cast<std::size_t>(city));
}

// The tick count alone can be the same for several picks in quick succession; the mix keeps their
// seeds apart. The sum is unsigned, so it wraps without overflow trouble.
void Reseed(std::uint32_t mix) { FF_RandomSeed(static_cast<std::int32_t>(FF_TickCount() + mix)); }

std::int32_t CurrentMillisecond() {
    std::int32_t seconds = 0;
    std::int32_t ms = 0;
    FF_TimeSecMs(seconds, ms);
    return ms;
}

struct Candidates {
    AreaPick entry[PickCandidateLimit + 1];  // 1..30
    int count = 0;
    bool full() const { return count >= PickCandidateLimit; }
    // Does not check for room: the catalogue and city loops stop on full(), and the neighbour loop
    // adds at most eight.
    void add(std::int32_t city, std::int32_t item) { entry[++count] = AreaPick{city, item}; }
    // Needs at least one candidate, which the callers test first. The range's upper bound is
    // exclusive, hence count + 1.
    AreaPick draw(std::uint32_t mix) const {
        Reseed(mix);
        return entry[FF_RandomRange(1, count + 1)];
    }
};

// Free items of the type anywhere, whose home passes the filter.
void CollectFreeItems(std::uint8_t type, std::uint8_t subtype, std::uint8_t filter, Candidates& out) {
    out.count = 0;
    for (int i = 1; i <= LastCatalogRecord() && !out.full(); ++i) {
        const CatalogItem& it = RO[i];
        if (it.IDX == 0 || it.stt != SttFree || it.TIP != type || it.PODTIP != subtype) continue;
        if (FF_PassesBrandFilter(it.zem, filter)) out.add(it.zem, i);
    }
}

void PickAnywhere(std::uint16_t seed, std::uint8_t type, std::uint8_t subtype, std::uint8_t filter, AreaPick& pick) {
    pick = AreaPick{};
    if (type == 0) {
        if (LastCity() < 1) return;
        std::int32_t city = 0;
        for (int attempt = 1; attempt <= AnywhereTries; ++attempt) {
            TimeSource& ts = timeSource();
            ts.Randomize();
            const std::int32_t r = ts.Random(7 * CurrentMillisecond() + 5 * seed);
            Reseed(static_cast<std::uint32_t>(r));
            city = FF_RandomRange(1, LastCity() + 1);
            if (FF_PassesBrandFilter(static_cast<std::uint8_t>(city), filter)) break;
        }
        pick.city = city;  // after ten misses the last city drawn, filter or not
        return;
    }
    Candidates c;
    CollectFreeItems(type, subtype, filter, c);
    // The second round drops the brand filter. It also admits items whose zem is 0, so a pick can
    // name an item together with city 0.
    if (c.count == 0) CollectFreeItems(type, subtype, BrandFilterAny, c);
    if (c.count == 0) return;  // no free item of the type anywhere: none
    pick = c.draw(static_cast<std::uint32_t>(4 * c.count + 7 * CurrentMillisecond() + 5 * seed));
}

void PickNeighbour(std::uint8_t city, std::uint16_t seed, std::uint8_t filter, AreaPick& pick) {
    pick = AreaPick{};
    int neighbours = 0;
    Candidates passing;
    for (int j = 1; j <= 8; ++j) {
        const std::uint8_t n = zm[city].neighbours[j];
        if (n == 0 || n == city || !IsCityInUse(n)) continue;
        // Counted before the filter because this number only feeds the seed; the draw itself is
        // among the passing neighbours.
        ++neighbours;
        if (FF_PassesBrandFilter(n, filter)) passing.add(n, 0);
    }
    if (passing.count == 0) return;  // no neighbour passes the filter: none
    pick = passing.draw(static_cast<std::uint32_t>(4 * neighbours + 7 * city + 5 * seed));
}

}  // namespace

// The order of the tests matters: an open place or city 0 matches before any table is read. A
// continent code compares with the city's continent plus 200, so place 203 matches the cities of
// continent 3.
bool AI_PlaceMatches(std::uint8_t city, std::uint8_t place) {
    if (place == PlaceNone || city == 0) return true;
    if (city > PlaceLastCity) return place == city;
    if (place < PlaceLastCity) return place == city;
    if (place >= PlaceFirstRegion && place <= PlaceLastRegion) return InRegion(place, city);
    if (place >= PlaceFirstContinent) return zm[city].continent + 200 == place;
    return false;
}

// The any filter is answered before the range check, so even city 0 passes it; the check then
// guards the zm index. The bands overlap: brand 60 passes strong and middle but not weak, brand 40
// passes weak and middle.
bool FF_PassesBrandFilter(std::uint8_t city, std::uint8_t filter) {
    if (filter == BrandFilterAny) return true;
    if (city < 1 || city > CountryLast) return false;
    const int brand = zm[city].brand;
    switch (filter) {
        case BrandFilterStrong:
            return brand >= 60;
        case BrandFilterWeak:
            return brand < 60;
        case BrandFilterMiddle:
            return brand >= 26 && brand <= 60;
        default:
            return false;
    }
}

std::uint16_t FF_FreeItemInCountry(std::uint8_t city, std::uint8_t type, std::uint8_t subtype) {
    std::uint16_t found = 0;
    for (int i = 1; i <= LastCatalogRecord(); ++i) {
        const CatalogItem& it = RO[i];
        // There is no early exit, so a later match overwrites an earlier one and the highest index
        // wins.
        if (it.IDX != 0 && it.stt == SttFree && it.TIP == type && it.PODTIP == subtype && it.zem == city)
            found = static_cast<std::uint16_t>(i);
    }
    return found;
}

// Candidates are gathered in city order and stop at 30, so further matching cities cannot be
// drawn. When an item is wanted, a city without one is passed over. Codes that fit none of the
// branches, such as 230, leave the pick at (0, 0).
void FF_IZBACI_ZEMLJUizOBLASTkont(std::uint8_t area, std::uint16_t seed, std::uint8_t type, std::uint8_t subtype,
                                  std::uint8_t filter, AreaPick& pick) {
    pick = AreaPick{};
    if (area >= PlaceFirstRegion && area <= 220) {
        Candidates c;
        for (int city = 1; city <= LastCity() && !c.full(); ++city) {
            const bool inArea = area <= PlaceLastRegion ? InRegion(area, city) : zm[city].continent + 200 == area;
            if (!inArea || !FF_PassesBrandFilter(static_cast<std::uint8_t>(city), filter)) continue;
            if (type == 0) {
                c.add(city, 0);
            } else if (std::uint16_t item = FF_FreeItemInCountry(static_cast<std::uint8_t>(city), type, subtype)) {
                c.add(city, item);
            }
        }
        // The result may therefore lie outside the area; a caller that must stay inside has to
        // check the city itself.
        if (c.count == 0) {
            PickAnywhere(seed, type, subtype, filter, pick);
            return;
        }
        pick = c.draw(static_cast<std::uint32_t>(4 * c.count + 7 * area + 5 * seed));
    } else if (IsCityInUse(area)) {
        // A neighbour pick never looks for an item: a caller asking for one
        // with a fixed city gets a city only.
        if (type != 0)
            FF_DeveloperMessage("FF_IZBACI_ZEMLJUizOBLASTkont: TIP=" + std::to_string(type) + " with city " +
                                std::to_string(area));
        PickNeighbour(area, seed, filter, pick);
    } else if (area == PlaceNone || area == PlaceNotPlaced) {
        PickAnywhere(seed, type, subtype, filter, pick);
    }
}

namespace {

std::string CityName(int city) { return IsCityInUse(city) ? zm[city].ime[ShownNameIndex].str() : std::to_string(city); }

// The wandering's own report, shown only while the developer switch
// GameState.debugTransfers is set (nothing in the game sets it).
void ReportTransfer(const std::string& text) {
    if (GameState.debugTransfers != 0) messageHost().showDeveloperMessage(text);
}

}  // namespace

// Each free unique item with a valid home first draws whether it moves, then which kind of move it
// makes. A move that finds no other city leaves the item at home and is not counted.
void FF_MoveUniqueItems() {
    // Moves to a neighbour, within the continent and anywhere else.
    int toNeighbour = 0;
    int inContinent = 0;
    int elsewhere = 0;
    for (int i = 1; i <= LastCatalogRecord(); ++i) {
        CatalogItem& it = RO[i];
        if (it.IDX == 0 || it.unique != UniqueIndividual || it.stt != SttFree) continue;
        const std::uint8_t home = it.zem;
        if (!IsCityInUse(home)) continue;  // an item without a home city stays put

        // The draws for one item use different multiples of i, so the stay-or-go roll and the kind
        // roll do not start from the same seed within one tick.
        Reseed(3u * i);
        // Rolls 1..38 keep the item at home, so about 62 of 100 go on to the second roll.
        if (FF_RandomRange(1, 101) < 39) continue;

        Reseed(4u * i);
        // 1..40 means a neighbour, 41..70 the same continent and 71..100 any city. With 62 in 100
        // moving on, roughly 25 of 100 items try a neighbour.
        const std::int32_t roll = FF_RandomRange(1, 101);
        std::int32_t newCity = home;
        AreaPick pick;
        if (roll <= 40) {
            FF_IZBACI_ZEMLJUizOBLASTkont(home, static_cast<std::uint16_t>(i), 0, 0, BrandFilterAny, pick);
            if (pick.city != 0) newCity = pick.city;
        } else if (roll <= 70) {
            const auto continent = static_cast<std::uint8_t>(zm[home].continent + 200);
            for (int attempt = 0; attempt < MoveRetryLimit; ++attempt) {
                // Adding attempt changes the seed on each try; otherwise tries within one tick
                // could keep drawing the home city. If home is the continent's only city, all
                // tries fail and the item stays.
                FF_IZBACI_ZEMLJUizOBLASTkont(continent, static_cast<std::uint16_t>(i + attempt), 0, 0, BrandFilterAny,
                                             pick);
                if (pick.city != 0 && pick.city != home) {
                    newCity = pick.city;
                    break;
                }
            }
        } else {
            // Seeded once before the loop, so the tries take successive numbers. The draw covers
            // all cities, so this move can also end in a neighbour or on the same continent.
            Reseed(2u * i);
            for (int attempt = 0; attempt < MoveRetryLimit; ++attempt) {
                const std::int32_t city = FF_RandomRange(1, LastCity() + 1);
                if (city != home) {
                    newCity = city;
                    break;
                }
            }
        }
        it.zem = static_cast<std::uint8_t>(newCity);
        if (newCity == home) continue;
        if (roll <= 40)
            ++toNeighbour;
        else if (roll <= 70)
            ++inContinent;
        else
            ++elsewhere;
        ReportTransfer(it.name.str() + ": " + CityName(home) + " -> " + CityName(newCity));
    }
    ReportTransfer("TRANSFERISANO:\nSUSED40: " + std::to_string(toNeighbour) + "\nKONT30: " +
                   std::to_string(inContinent) + "\nDRUGIK30: " + std::to_string(elsewhere));
}
