/*
 * Builds the text lines and cell positions of the developer lists from the shared records, which
 * it only reads. Results go back to the caller as values; only the grid list report passes its
 * lines on, to the map host. List lengths come from the IDX of entry 0, capped at the array's last
 * index. Unit boxes and cells are numbered from 1 both when units are sorted and when a point is
 * looked up, so a hit leads straight to a stored unit.
 */
#include "world/developer_lists.h"

#include <algorithm>

#include "world/ff_core.h"
#include "world/owned.h"
#include "world/uihost.h"

namespace {

int CatalogCount() { return std::min<int>(RO[0].IDX, CatalogLast); }

std::string CityName(int city) {
    // City 0 passes and reads record 0; IsGameCity is the stricter test.
    if (city < 0 || city > CountryLast) return {};
    return zm[city].ime[ShownNameIndex].str();
}

bool IsGameCity(int city) { return city >= 1 && city <= std::min<int>(GameState.countryCount, CountryLast); }

std::string PadTo(std::string text, std::size_t width) {
    // The guard keeps the unsigned difference from wrapping. Text already at full width gets no
    // gap.
    if (text.size() < width) text += FF_Spaces(static_cast<std::int8_t>(width - text.size()));
    return text;
}

}  // namespace

std::string SPY_SubtypeLine(int type, int subtype) {
    std::string name;
    const SubtypeRecord* sub = nullptr;
    if (type >= 1 && type <= TypeCount && subtype >= 1 && subtype <= SubtypeCount) {
        sub = &TypeCatalog[type].sub[subtype];
        name = sub->name.str().substr(0, SpyNameLength);
    }
    std::string line = PadTo(name, SpyNameWidth);
    for (int k = 0; k < SpyColumns; ++k) {
        // Columns from the fifth on, and unknown subtypes, print a price of 0, so the column count
        // never changes.
        const std::int32_t price = (sub != nullptr && k < 4) ? sub->price[k] : 0;
        line += PadTo(FF_MoneyText(price).str() + std::to_string(k) + "*", SpyColumnWidth);
    }
    return line;
}

std::vector<std::string> SPY_GroupLines() {
    std::vector<std::string> lines;
    for (const SpySubtype& s : SpySubtypes) lines.push_back(SPY_SubtypeLine(s.type, s.subtype));
    return lines;
}

std::vector<std::string> SERVIS_CatalogueLines() {
    std::vector<std::string> lines{ServisCatalogueHeading};
    for (int i = 1; i <= CatalogCount(); ++i) lines.push_back(RO[i].name.str());
    return lines;
}

std::vector<std::string> SERVIS_PlacedUnitLines() {
    std::vector<std::string> lines;
    for (int i = 1; i <= CatalogCount(); ++i) {
        const CatalogItem& r = RO[i];
        if (r.TIP == TipSecretary || r.TIP == TipBrandPeople || r.TIP == TipBusinessPeople) continue;
        // Jets are filled with ZV 0 and can pass; city objects are filled with ZV 1 and cannot.
        if (r.ZV != 0 || !IsGameCity(r.zem)) continue;
        lines.push_back("UNIT " + r.name.str() + " IDE U " + CityName(r.zem));
    }
    // Added even when no unit qualified; SERVIS_MarketLines brings no heading of its own.
    lines.push_back(ServisMarketHeading);
    return lines;
}

std::vector<std::string> SERVIS_MarketLines() {
    std::vector<std::string> lines;
    const int count = std::min<int>(RZ[0].IDX, ListLast);
    for (int k = 1; k <= count; ++k) {
        const CatalogItem& r = RZ[k];
        lines.push_back(r.name.str() + " ZV:" + std::to_string(r.ZV) + " $: " + std::to_string(r.CENA));
    }
    return lines;
}

std::vector<std::string> SERVIS_GridListLines() {
    const int count = std::min<int>(RZT[0].IDX, ListLast);
    std::vector<std::string> lines{ServisListCountPrefix + std::to_string(count)};
    for (int r = 1; r <= count; ++r) {
        const CatalogItem& item = RZT[r];
        lines.push_back("RBR:" + std::to_string(r) + "  TIP:" + std::to_string(item.TIP) +
                        " PODTIP:" + std::to_string(item.PODTIP) + "  " + item.name.str());
    }
    return lines;
}

void SERVIS_ReportGridList() {
    // A release build leaves before the list is built.
    if (GameSettings.releaseBuild != 0) return;
    for (const std::string& line : SERVIS_GridListLines()) mapHost().addServiceListLine(line);
}

// The key is type * 10 + subtype: type 2, subtype 4 gives 24, box 2. Unlisted keys fall into box
// 8.
int HQ_BoxOfKey(int key) {
    switch (key) {
        case 26: return 1;
        case 24: case 25: return 2;
        case 55: case 56: return 3;
        case 21: case 22: case 23: return 4;
        case 34: return 5;
        case 35: return 6;
        case 36: case 37: return 7;
        case 51: case 52: case 53: case 54: case 57: return 9;
        case 43: return 10;
        case 41: case 42: return 11;
        default: return 8;
    }
}

HqBoxes HQ_SortUnits() {
    HqBoxes boxes{};
    for (int b = 1; b <= MaxOwnedObjects; ++b) {
        const OwnedObject& o = MoPR[b];
        // A free entry is skipped, not taken as the end, so gaps are allowed.
        if (o.IDX == 0) continue;
        HqBox& box = boxes[HQ_BoxOfKey(o.TIP * 10 + o.PODTIP)];
        // A box has 24 cells; the catch-all box also takes the company
        // objects and would overrun them.
        if (box.count >= HqBoxCells) continue;
        // Stores the MoPR index, not the catalogue index; the first unit goes into cell 1.
        box.units[++box.count] = static_cast<std::uint8_t>(b);
    }
    return boxes;
}

HqCellHit HQ_CellAt(int x, int y) {
    for (int k = 1; k <= HqBoxCount; ++k) {
        const int dx = x - HqBoxPlaces[k].x, dy = y - HqBoxPlaces[k].y;
        // Negative offsets must go before the division below, which would round small ones to
        // column or row 0.
        if (dx < 0 || dy < 0 || dx >= HqBoxColumns * HqCellSize || dy >= HqBoxRows * HqCellSize) continue;
        return {k, (dy / HqCellSize) * HqBoxColumns + dx / HqCellSize + 1};
    }
    return {};
}

HqStatRow HQ_StatRow(int record) {
    HqStatRow row;
    if (record < 1 || record > HqStatRows) return row;
    const int column = (record - 1) / HqStatRowsPerColumn;
    // Rows count from 1 in each column, so a column's first record stands at y = 10 + 14 = 24.
    const int inColumn = (record - 1) % HqStatRowsPerColumn + 1;
    row.x = column * 250;
    row.y = 10 + 14 * inColumn;
    // Only the cities of the game print: the records past them are blank,
    // and a blank flag would name no picture.
    if (!IsGameCity(record)) return row;
    const Country& c = zm[record];
    row.filled = true;
    // Flags count from 1 and images from 0: flag 5 shows image 4, flag 0 gives -1.
    row.flagImage = c.flag > 0 ? c.flag - 1 : -1;
    row.name = CityName(record);
    row.devRating = c.devRating;
    row.brand = c.brand;
    return row;
}

std::vector<SviEntry> SVI_CatalogueEntries(int type, int subtype) {
    std::vector<SviEntry> entries;
    // Stopping at a full grid keeps n / SviRows within SviColumnX. Entries run down a column
    // first: number SviRows, counted from 0, opens the second column at y 0.
    const std::size_t room = std::size_t(SviRows) * SviColumnCount;
    for (int i = 1; i <= CatalogCount() && entries.size() < room; ++i) {
        const CatalogItem& r = RO[i];
        // Subtype 0 matches every subtype of the type.
        if (r.IDX == 0 || r.TIP != type || (subtype != 0 && r.PODTIP != subtype)) continue;
        const int n = static_cast<int>(entries.size());
        entries.push_back({static_cast<std::uint16_t>(i), SviColumnX[std::size_t(n / SviRows)], (n % SviRows) * SviRowHeight});
    }
    return entries;
}

SviText SVI_EntryText(std::uint16_t item) {
    SviText t;
    // An index outside the catalogue leaves both texts empty.
    if (!IsCatalogIndex(item)) return t;
    const CatalogItem& r = RO[item];
    t.head = std::to_string(item) + " " + r.name.str() + " " + std::to_string(r.TIP) + "/" + std::to_string(r.PODTIP);
    t.tail = FF_MoneyText(r.CENA).str() + " " + std::to_string(r.ZV) + "*";
    for (int k = 1; k <= 5; ++k)
        if (r.countries[k] != 0) t.tail += " " + CityName(r.countries[k]);
    if (r.stt == SttReserved) t.tail += " STT100,zem:" + std::to_string(r.zem);
    return t;
}

PorNotice POR_DecodeNotice(std::int32_t tag) {
    PorNotice n;
    // The tag packs three decimal fields: 200120007 is kind 2, city 12, entry 7. Kind 1 ignores
    // the other two, and an unknown kind leaves the notice unwritten.
    const std::int32_t kind = tag / 100000000;
    const std::int32_t city = (tag / 10000) % 10000;
    const std::int32_t entry = tag % 10000;
    if (kind == 1) {
        n.written = true;
        n.label2 = "You are out of the business.";
        n.label3 = "End of Mission.";
    } else if (kind == 2) {
        // A city outside the game or an entry outside the owned records
        // names nothing: no line.
        if (!IsGameCity(city) || entry < 1 || entry > MaxOwnedObjects) return n;
        const std::uint16_t item = MoPR[entry].IDX;
        n.written = true;
        // An entry whose IDX is no catalogue index still gets its line, with the item name left
        // out.
        n.label2 = "Your " + CityName(city) + " " + (IsCatalogIndex(item) ? RO[item].name.str() : std::string()) +
                   " is out of business";
    }
    return n;
}
