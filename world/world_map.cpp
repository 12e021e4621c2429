/*
 * Answers what lies under a point of the map and which of a city's objects and units are to be
 * shown. The functions only read the shared city, owned-unit and icon-row tables, and report a
 * miss as 0, -1, false or an empty list. Clicks and hovering follow different rules: a click
 * weighs all candidates by distance, while hovering takes the first city that matches.
 * MAP_CityInView filters cities for both, so they agree on which cities a view contains.
 */
#include "world/world_map.h"

#include <cstdlib>

#include "world/levels.h"

// Index 0 is unused in both dimensions. Until the table is filled each x is 0, so no arrow can be
// hit.
ContinentArrow ContinentArrows[MapContinentCount + 1][ArrowsPerContinent + 1];

int MAP_HitContinentArrow(std::uint8_t continent, int x, int y) {
    if (continent < 1 || continent > MapContinentCount) return 0;
    for (int k = 1; k <= ArrowsPerContinent; ++k) {
        const ContinentArrow& a = ContinentArrows[continent][k];
        // Without this skip an unused entry would act as an arrow at (0, 0) and catch a click at
        // (10, 10).
        if (a.x == 0) continue;
        if (std::abs(x - a.x) <= ArrowHitRadius && std::abs(y - a.y) <= ArrowHitRadius) return k;
    }
    return 0;
}

bool MAP_CityInView(std::uint8_t city, std::uint8_t view) {
    // Both upper bounds are needed: countryCount limits the cities in play, CountryLast the table
    // itself.
    if (city < 1 || city > GameState.countryCount || city > CountryLast) return false;
    return view == MapViewWorld || zm[city].continent == view;
}

MapPoint MAP_CityPoint(std::uint8_t city, std::uint8_t view) {
    return view == MapViewWorld ? zm[city].worldPoint : zm[city].areaPoint;
}

MapPoint MAP_CityLabelPlace(std::uint8_t city) {
    const Country& c = zm[city];
    return c.labelPoint.x > 0 ? c.labelPoint : c.areaPoint;
}

namespace {

bool within(const MapPoint& p, int x, int y, int r) { return std::abs(p.x - x) <= r && std::abs(p.y - y) <= r; }

// Bounds are exclusive, so with r = 5 a point matches up to 4 pixels away on each axis, where
// within() would accept 5.
bool strictlyWithin(const MapPoint& p, int x, int y, int r) {
    return p.x - r < x && x < p.x + r && p.y - r < y && y < p.y + r;
}

// The cities whose world region is a spread of islands take the mouse
// further off their point.
bool wideWorldHover(std::uint8_t city) { return city == 26 || city == 29 || city == 39; }

}  // namespace

std::uint8_t MAP_PickCity(std::uint8_t view, int x, int y) {
    constexpr std::int64_t NoneYet = 60000;
    std::int64_t best = NoneYet;
    std::uint8_t chosen = 0;
    for (int c = 1; c <= GameState.countryCount; ++c) {
        const auto city = static_cast<std::uint8_t>(c);
        if (!MAP_CityInView(city, view)) continue;
        const MapPoint p = MAP_CityPoint(city, view);
        bool candidate = within(p, x, y, CityClickRadius);
        // The label is a second target in continent views. An x of 0 means the city has none and
        // must not attract clicks near the corner.
        if (!candidate && view != MapViewWorld && zm[c].labelPoint.x > 0)
            candidate = within(zm[c].labelPoint, x, y, CityClickRadius);
        if (!candidate) continue;
        // Distance is measured to the city's point even when the label was hit. A label hit
        // therefore loses to a city whose own point is nearer, and is dropped when the squared
        // distance exceeds 60000, about 244 pixels.
        const std::int64_t dx = p.x - x, dy = p.y - y;
        const std::int64_t d = dx * dx + dy * dy;
        // The <= gives a tie to the higher-numbered city.
        if (d <= best) {
            best = d;
            chosen = city;
        }
    }
    return chosen;
}

// Where hover areas overlap, the lowest city number wins, even if another city is nearer, so the
// result can differ from MAP_PickCity.
std::uint8_t MAP_HoverCity(std::uint8_t view, int x, int y) {
    for (int c = 1; c <= GameState.countryCount; ++c) {
        const auto city = static_cast<std::uint8_t>(c);
        if (!MAP_CityInView(city, view)) continue;
        if (view == MapViewWorld) {
            const int r = wideWorldHover(city) ? WideHoverRadius : CityHoverRadius;
            if (strictlyWithin(zm[c].worldPoint, x, y, r)) return city;
        } else {
            if (strictlyWithin(zm[c].areaPoint, x, y, WideHoverRadius)) return city;
            if (zm[c].labelPoint.x > 0 && strictlyWithin(zm[c].labelPoint, x, y, WideHoverRadius)) return city;
        }
    }
    return 0;
}

bool MAP_IsShownObject(int b) {
    if (b < 1 || b > MaxOwnedObjects) return false;
    const OwnedObject& o = MoPR[b];
    return o.IDX > 0 && IsObjectType(o.TIP);
}

CityObjects MAP_CityObjects(std::uint8_t city) {
    CityObjects out;
    if (city < 1 || city > CountryLast) return out;
    for (int s = 1; s <= MaxObjectsPerCity; ++s) {
        const int b = zm[city].objectSlots[s];
        // Empty slots hold 0 and are dropped here, so the list is packed and its positions need
        // not match the slot numbers.
        if (MAP_IsShownObject(b)) out.owned[static_cast<std::size_t>(out.count++)] = static_cast<std::uint8_t>(b);
    }
    return out;
}

CityUnits MAP_CityUnits(std::uint8_t city) {
    CityUnits out;
    // City 0 is turned away because country 0 marks units in the jet, which would otherwise be
    // listed as stationed.
    if (city < 1) return out;
    for (int i = 1; i <= MaxOwnedObjects && out.count < MaxEmployeesPerCity; ++i) {
        const OwnedObject& o = MoPR[i];
        if (o.IDX > 0 && o.country == city && !IsObjectType(o.TIP))
            out.owned[static_cast<std::size_t>(out.count++)] = static_cast<std::uint8_t>(i);
    }
    return out;
}

int MAP_ObjectIconIndex(int owned) {
    if (owned < 1 || owned > MaxOwnedObjects) return -1;
    const int item = MoPR[owned].IDX;
    if (item < 1 || item > CatalogLast) return -1;
    const CatalogItem& c = RO[item];
    // For subtype 1 the icons are 0 for a brand object, 3 for a shop and 6 for a factory.
    switch (c.TIP) {
        case TipBrandObject: return c.PODTIP - 1;
        case TipShop: return c.PODTIP + 2;
        case TipFactory: return c.PODTIP + 5;
        default: return -1;
    }
}

bool FF_HitIconRow(int x, int y, std::uint8_t& row, std::uint16_t& owned) {
    row = 0;
    owned = 0;
    for (int r = 1; r <= 3; ++r) {
        const IconRow& z = IconRows[r];
        if (z.count == 0) continue;
        int cell = 0;
        if (z.horizontal != 0) {
            if (x < z.x || x >= z.x + z.cellWidth * z.count || y < z.y || y > z.y + z.cellHeight) continue;
            if (z.cellWidth == 0) continue;
            // With x = 100, cellWidth = 30 and count = 3 the row covers 100 to 189; a point at 165
            // gives 65 / 30 + 1 = cell 3.
            cell = (x - z.x) / z.cellWidth + 1;
        } else {
            if (x < z.x || x > z.x + z.cellWidth || y < z.y || y >= z.y + z.cellHeight * z.count) continue;
            if (z.cellHeight == 0) continue;
            cell = (y - z.y) / z.cellHeight + 1;
        }
        // A row's count may exceed the cells it stores, so the cell is checked before owned is
        // read.
        if (cell < 1 || cell > IconRowCells) continue;
        // An empty cell does not end the search: a later row covering the same point can still
        // answer.
        if (z.owned[cell] > 0) {
            row = static_cast<std::uint8_t>(r);
            owned = z.owned[cell];
            return true;
        }
    }
    return false;
}
