/*
 * Turns the running world into a file image of equal-sized records and back. Saving lays the
 * global records out block by block, runs the finished image through the loader's own checks and
 * only then replaces the file. Loading measures and reads the file, decodes it into a staged copy
 * of the world, checks every block against the live city and catalogue counts, and copies the
 * staging over the globals only when all of it passed. Writer and loader share one block layout,
 * so a change of order, count or integer position on one side has to be made on the other.
 */
#include "world/savegame.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <system_error>

#include "world/file_write.h"
#include "world/gamepath.h"
#include "world/records.h"
#include "world/uihost.h"

namespace fs = std::filesystem;

namespace {

// --- bytes -----------------------------------------------------------------

void put32(std::uint8_t* p, std::int32_t v) {
    // Shifting the unsigned copy gives the same bytes for negative values. The low byte goes first
    // whatever the machine's own order: 258 is stored as 2, 1, 0, 0 and -1 as four bytes of 255.
    const auto u = static_cast<std::uint32_t>(v);
    p[0] = static_cast<std::uint8_t>(u);
    p[1] = static_cast<std::uint8_t>(u >> 8);
    p[2] = static_cast<std::uint8_t>(u >> 16);
    p[3] = static_cast<std::uint8_t>(u >> 24);
}

// Each byte is widened to 32 unsigned bits before its shift, as a top byte of 128 or more would
// not fit a signed int after moving up 24 places.
std::int32_t get32(const std::uint8_t* p) {
    const std::uint32_t u = std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
                            (std::uint32_t(p[3]) << 24);
    return static_cast<std::int32_t>(u);
}

// A byte field whose value is signed is stored sign-extended (a lost game,
// 255, is stored as -1).
std::int32_t signExtended(std::uint8_t b) { return static_cast<std::int8_t>(b); }

// A byte or word field takes the low part of its integer.
std::uint8_t lowByte(std::int32_t v) { return static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) & 0xFFu); }
// Narrowing drops the high bits without complaint, so 65537 becomes 1 and -1 becomes 65535. The
// loader's range checks therefore judge the narrowed value, not the integer in the file.
std::uint16_t lowWord(std::int32_t v) { return static_cast<std::uint16_t>(static_cast<std::uint32_t>(v) & 0xFFFFu); }

// Writes the length byte and just the used characters. The bytes after them are left alone, so the
// caller must have zeroed the buffer, as MENI_EncodeSaveRecord does.
template <std::size_t N>
void putText(std::uint8_t* p, const PStr<N>& s) {
    const std::size_t n = std::min<std::size_t>(s.len, N);
    p[0] = static_cast<std::uint8_t>(n);
    std::memcpy(p + 1, s.chars, n);
}

// The length is taken over as stored, even above N, so that readState can still see and refuse a
// name that is too long. The characters are copied in full width, which keeps the copy inside the
// field whatever the length says.
template <std::size_t N>
void getText(const std::uint8_t* p, PStr<N>& s) {
    s.len = p[0];
    std::memcpy(s.chars, p + 1, N);
}

// The text of a record's string as the loader takes it (length already
// checked to be at most 18).
std::string_view textOf(const PStr<SaveTextLength>& s) {
    return {s.chars, std::min<std::size_t>(s.len, SaveTextLength)};
}

// --- block layout ----------------------------------------------------------

int citiesInFile() { return std::min<int>(GameState.countryCount, CountryLast); }
// Clamped, like the city count, so that the writer's loops stay inside the arrays even when a
// stored count is larger. The loader refuses such a count instead.
int catalogCount() { return std::min<int>(RO[0].IDX, CatalogLast); }

// An empty catalogue slot (IDX 0) takes no record in the file. With a count of 5 and slots 2 and 4
// empty the result is 3. MENI_BuildSaveImage, readCatalog and apply must skip by the same test, or
// items and records drift apart.
int liveCatalogRecords(int count) {
    int live = 0;
    for (int n = 1; n <= count; ++n)
        if (RO[n].IDX != 0) ++live;
    return live;
}

// First record of each block, and the end, for a world of the given number
// of cities and live catalogue records.
struct Layout {
    // All positions count records, not bytes; multiply by SaveRecordSize for an offset. The two
    // state records and the start of the cities are fixed, the others depend on the world.
    std::size_t state1 = 0, state2 = 1, cities = 2, owned = 0, cargo = 0, groups = 0, catalogCount = 0,
                catalog = 0, log = 0, end = 0;
};

// Each block starts where the previous one ends. With 40 cities the owned objects start at record
// 42, after two state records and 40 city records. The order here must match the order in which
// MENI_BuildSaveImage emits its blocks.
Layout layoutFor(std::size_t cities, std::size_t liveCatalog) {
    Layout l;
    l.owned = l.cities + cities;
    l.cargo = l.owned + SaveOwnedRecords;
    l.groups = l.cargo + SaveCargoRecords;
    l.catalogCount = l.groups + SaveGroupRecords;
    l.catalog = l.catalogCount + 1;
    l.log = l.catalog + liveCatalog;
    l.end = l.log + SaveLogRecords;
    return l;
}

// The largest file any world can have: every city and every catalogue record.
constexpr std::size_t MaxSaveBytes =
    (2 + CountryLast + SaveOwnedRecords + SaveCargoRecords + SaveGroupRecords + 1 + CatalogLast + SaveLogRecords) *
    SaveRecordSize;

// A comma goes before a digit when the digits left, that one included, are a multiple of three.
// For 12345 this happens at k = 2 with three digits left, giving 12,345; k = 0 is excluded so that
// 123 gets no leading comma.
std::string withThousands(std::size_t n) {
    std::string digits = std::to_string(n), out;
    for (std::size_t k = 0; k < digits.size(); ++k) {
        if (k > 0 && (digits.size() - k) % 3 == 0) out += ',';
        out += digits[k];
    }
    return out;
}

// --- checks of the loader --------------------------------------------------

bool isCity(int v, int cities) { return v >= 0 && v <= cities; }
// Zero passes here and in isCity, as the value for no item or no city. A caller that needs a real
// one must test for 0 itself, as readState does for the jet.
bool isCatalogIndex(int v, int count) { return v >= 0 && v <= count; }

// A place code the game can stand on: none, a city of the world, a region
// row that exists, a continent of the world, not yet placed, everywhere.
bool isPlace(int code, int cities) {
    // These three codes are valid in any world, so they are settled before the ranges that depend
    // on its size.
    if (code == PlaceNone || code == PlaceNotPlaced || code == PlaceEverywhere) return true;
    if (code >= PlaceFirstCity && code <= PlaceLastCity) return code <= cities;
    if (code >= PlaceFirstRegion && code <= PlaceLastRegion) {
        // Code 151 is row 1 and code 170 is row 20. The row limit is tested first, so codes 171 to
        // 200 are refused before they could index past RegionSets. The row must also carry the
        // very code asked for.
        const int row = code - (PlaceFirstRegion - 1);
        return row <= RegionSetCount && RegionSets[row].code == code;
    }
    // Continent codes count from 201, so in a world of six continents 206 passes and 207 does not.
    if (code >= PlaceFirstContinent && code <= PlaceLastContinent)
        return code - (PlaceFirstContinent - 1) <= GameState.continentCount;
    // Reached by the codes in no range: 211 to 249 and 251 to 254.
    return false;
}

// An achievement entry as the log's readers understand it.
bool isLogEntry(const AchievementEntry& e, int catalog, int cities) {
    // Kind 0 passes whatever its value is, and kind 1 carries a catalogue index as its value.
    if (e.kind == 0) return true;
    if (e.kind == 1) return isCatalogIndex(e.value, catalog);
    // Other kinds pack two numbers: 20015 splits into action 2 and catalogue item 15, with a city
    // as the value. Kinds 2 to 9999 give action 0 and are refused, and so is a figure of 0 such as
    // in 20000.
    const int action = e.kind / 10000, figure = e.kind % 10000;
    return action >= 1 && action <= 3 && figure >= 1 && figure <= catalog && isCity(e.value, cities);
}

// The catalogue fields a load writes (the rest of the catalogue is only read).
struct CatalogFields {
    // Elements 1 to 5 are filled from the file; element 0 stays 0.
    std::uint8_t countries[6] = {};
    std::uint8_t stt = 0;
    std::uint8_t unique = 0;
};

// The records a load writes, copied from the world, decoded into, and
// written back only when the whole file passed.
struct Staging {
    // Apart from the catalogue fields, the members start as copies of the world, so a field or
    // element that the file has no place for keeps its present value when the staging is written
    // back.
    GameStateRecord state;
    Country cities[CountryLast + 1];
    OwnedObject owned[ListLast + 1];
    CatalogItem cargo[ListLast + 1];
    CompetitorGroup groups[MaxGroups + 1];
    CatalogFields catalog[CatalogLast + 1];
    AchievementEntry log[AchievementLast + 1];
};

// Both parameters share N, so arrays of different extents do not compile instead of being copied
// in part.
template <typename T, std::size_t N>
void copyArray(const T (&from)[N], T (&to)[N]) {
    std::copy(std::begin(from), std::end(from), std::begin(to));
}

class Loader {
public:
    // Keeps a view of the bytes and a reference to the caller's message, so both must outlive the
    // loader. The counts and the layout are empty until stage has set them.
    Loader(std::span<const std::uint8_t> bytes, std::string& error) : bytes_(bytes), error_(error) {}

    // Every check of the file, and its records decoded into s (which starts
    // as a copy of the world). The world itself is not touched.
    bool stage(Staging& s) {
        const std::size_t size = bytes_.size();
        // Must come before record(0), which decodes a full record without looking at the size.
        if (size < SaveRecordSize)
            return fail("the file is too short to be a saved game (" + withThousands(size) + " bytes)");

        const int cities = GameState.countryCount;
        const SaveRecord first = record(0);
        const int fileCities = lowByte(first.i[11]);
        // A byte can hold up to 255 while the city arrays end at 150, so the world's own count is
        // checked before it serves as a loop limit.
        if (cities > CountryLast)
            return fail("the world's city count " + std::to_string(cities) + " is above " +
                        std::to_string(CountryLast));
        if (fileCities != cities)
            return fail("it is not a saved game of this world: it holds " + std::to_string(fileCities) +
                        " cities, the world has " + std::to_string(cities));

        // Where block 7 lies does not depend on the catalogue.
        const Layout head = layoutFor(cities, 0);
        const int catalog = RO[0].IDX;
        // Block 7 is read only if the file reaches that far; a shorter file is caught by the exact
        // size check below. Comparing the counts first lets a save from another world be named as
        // such instead of just having the wrong size.
        if (size >= (head.catalogCount + 1) * SaveRecordSize) {
            const int fileCatalog = lowWord(record(head.catalogCount).i[0]);
            if (fileCatalog > CatalogLast)
                return fail("its catalogue count " + std::to_string(fileCatalog) + " is above " +
                            std::to_string(CatalogLast));
            if (fileCatalog != catalog)
                return fail("it is not a saved game of this world: its catalogue holds " +
                            std::to_string(fileCatalog) + " items, the world's " + std::to_string(catalog));
        }
        // Has to precede the count of live records, which walks RO up to this number and would
        // leave the array above 1000.
        if (catalog > CatalogLast) return fail("the world's catalogue count is above " + std::to_string(CatalogLast));

        layout_ = layoutFor(cities, liveCatalogRecords(catalog));
        const std::size_t expected = layout_.end * SaveRecordSize;
        // The exact match is what lets the readers below fetch records without bounds checks:
        // every position under layout_.end now lies inside bytes_.
        if (size != expected)
            return fail("the file has " + withThousands(size) + " bytes; a saved game of this world has " +
                        withThousands(expected));

        // Set before the readers run, since they and the error helpers take their limits from
        // these two members.
        cities_ = cities;
        catalog_ = catalog;
        s.state = GameState;
        copyArray(zm, s.cities);
        copyArray(MoPR, s.owned);
        copyArray(MRO, s.cargo);
        copyArray(CompetitorGroups, s.groups);
        copyArray(AchievementLog, s.log);

        // Stops at the first reader that fails, which leaves its message in error_. The staging
        // may then be half filled and must not be applied.
        return readState(s) && readCities(s) && readOwned(s) && readCargo(s) && readGroups(s) &&
               readCatalog(s) && readLog(s);
    }

    // Writes a staged file over the world.
    void apply(const Staging& s) const {
        // Call only after stage returned true on the same loader, because catalog_ and the staged
        // values come from there. Nothing here can refuse, so the world is not left half loaded by
        // a failed check.
        GameState = s.state;
        copyArray(s.cities, zm);
        copyArray(s.owned, MoPR);
        copyArray(s.cargo, MRO);
        copyArray(s.groups, CompetitorGroups);
        for (int n = 1; n <= catalog_; ++n) {
            // Empty slots had no record in the file, so their staged fields are still zero and
            // must not be copied over the catalogue.
            if (RO[n].IDX == 0) continue;
            const CatalogFields& f = s.catalog[n];
            std::copy(std::begin(f.countries), std::end(f.countries), std::begin(RO[n].countries));
            RO[n].stt = f.stt;
            RO[n].unique = f.unique;
        }
        copyArray(s.log, AchievementLog);
    }

    bool run() {
        // Allocated on the heap, as the staging holds a copy of nearly every world array and would
        // be a heavy load for the stack.
        auto s = std::make_unique<Staging>();
        if (!stage(*s)) return false;
        apply(*s);
        return true;
    }

private:
    // Does no bounds check: n must lie below the number of whole records in the file, which stage
    // makes sure of before each use.
    SaveRecord record(std::size_t n) const { return MENI_DecodeSaveRecord(bytes_.data() + n * SaveRecordSize); }

    // Returns false so that a check can report and leave in one statement.
    bool fail(const std::string& why) {
        error_ = why;
        return false;
    }

    bool badCity(const std::string& what, int v) {
        return fail(what + " names city " + std::to_string(v) + "; the world has " + std::to_string(cities_));
    }
    bool badItem(const std::string& what, int v) {
        return fail(what + " names catalogue item " + std::to_string(v) + "; the catalogue has " +
                    std::to_string(catalog_));
    }

    bool readState(Staging& s) {
        GameStateRecord& g = s.state;
        const SaveRecord a = record(layout_.state1);
        // Tested before textOf is used, which would quietly cut a longer length to 18 and hide the
        // damage.
        if (a.s1.len > SaveTextLength || a.s2.len > SaveTextLength)
            return fail("a name in its first record is too long");
        g.combatPhase = lowWord(a.i[0]);
        g.currentCountry = lowByte(a.i[1]);
        // Integer 2 is passed over; the writer stores 0 there.
        g.mapView = lowByte(a.i[3]);
        g.cash = a.i[4];
        g.totalSeats = a.i[5];
        g.freeSeats = a.i[6];
        g.jetSpeed = lowWord(a.i[7]);
        for (int k = 0; k < 3; ++k) g.reserved1[k] = lowWord(a.i[8 + k]);
        g.ceoName = textOf(a.s1);
        g.companyName = textOf(a.s2);
        // Cannot change the count, as stage has already matched this byte with the world's.
        g.countryCount = lowByte(a.i[11]);
        g.day = lowWord(a.i[12]);
        g.hour = lowByte(a.i[13]);
        g.minute = lowByte(a.i[14]);
        g.initialCapital = a.i[15];
        g.daysPassed = lowByte(a.i[16]);
        g.canActInCity = a.b140;
        // The jet must stand in a real city, so 0 is refused here although isCity accepts it.
        if (g.currentCountry < 1 || !isCity(g.currentCountry, cities_)) return badCity("the jet's position", g.currentCountry);
        // View 10 is accepted even when the world has fewer than ten continents; any other value
        // must be 0 or the number of an existing continent.
        if (!(g.mapView == 0 || g.mapView == 10 || g.mapView <= GameState.continentCount))
            return fail("its map view " + std::to_string(g.mapView) + " is neither the world nor a continent");

        const SaveRecord b = record(layout_.state2);
        if (b.s1.len > SaveTextLength) return fail("the mission name in its second record is too long");
        g.mapMode = lowByte(b.i[0]);
        g.flightDays = lowByte(b.i[1]);
        g.flightHours = lowByte(b.i[2]);
        g.flightMinutes = lowByte(b.i[3]);
        g.reserved2 = lowByte(b.i[4]);
        g.msgCode = b.i[5];
        g.msgArg1 = b.i[6];
        g.msgArg2 = b.i[7];
        g.tutorialNextPage = b.i[8];
        // Integers 9 and 17 of this record are not read, and the writer sets nothing in them
        // beyond the cleared record.
        g.difficulty = lowByte(b.i[10]);
        g.missionType = lowByte(b.i[11]);
        // Going through the low byte makes -1 and 255 both arrive as -1, the value of a lost game.
        g.gameResult = static_cast<std::int8_t>(lowByte(b.i[12]));
        g.missionTarget = lowWord(b.i[13]);
        g.profitTarget = lowWord(b.i[14]);
        // The three deadlines are not neighbours: the first sits in integer 15, the second and
        // third in 19 and 20.
        g.deadlines[1] = lowWord(b.i[15]);
        g.leaveCityCode = lowByte(b.i[16]);
        g.missionIndex = lowByte(b.i[18]);
        g.deadlines[2] = lowWord(b.i[19]);
        g.deadlines[3] = lowWord(b.i[20]);
        g.debugTransfers = b.b139;
        g.missionName = textOf(b.s1);
        if (g.missionIndex > MaxMissions)
            return fail("its mission number " + std::to_string(g.missionIndex) + " is above " +
                        std::to_string(MaxMissions));
        return true;
    }

    bool readCities(Staging& s) {
        for (int c = 1; c <= cities_; ++c) {
            // Cities count from 1 and records from 0, so city 1 is the first record of the block.
            const SaveRecord r = record(layout_.cities + c - 1);
            Country& city = s.cities[c];
            city.economy = lowByte(r.i[0]);
            city.reserved1 = lowWord(r.i[1]);
            // The object slots are split as well: slot 1 is in integer 2, slots 2 and 3 in 6 and
            // 7.
            city.objectSlots[1] = lowByte(r.i[2]);
            city.brand = static_cast<std::int8_t>(lowByte(r.i[3]));
            // The writer sign-extends this byte, and the low byte undoes that: 200 is stored as
            // -56 and comes back as 200.
            city.reserved4 = lowByte(r.i[4]);
            city.reserved3 = lowByte(r.i[5]);
            city.objectSlots[2] = lowByte(r.i[6]);
            city.objectSlots[3] = lowByte(r.i[7]);
            city.reserved2 = r.b139;
            auto what = [c] { return "city " + std::to_string(c); };
            // Levels 1 to 5 match the used entries of the economyStatus table; unlike most fields
            // checked here, 0 is refused too.
            if (city.economy < 1 || city.economy > 5)
                return fail(what() + " has economy level " + std::to_string(city.economy));
            // A slot holds the number of a record in MoPR, with 0 passing as an empty slot.
            for (int k = 1; k <= MaxObjectsPerCity; ++k)
                if (city.objectSlots[k] > MaxOwnedObjects)
                    return fail(what() + " names owned object " + std::to_string(city.objectSlots[k]));
        }
        return true;
    }

    bool readOwned(Staging& s) {
        // Starts at 0, because record 0 is the player's character and is saved like the others.
        for (int n = 0; n < SaveOwnedRecords; ++n) {
            const SaveRecord r = record(layout_.owned + n);
            OwnedObject& o = s.owned[n];
            o.reserved = lowWord(r.i[0]);
            o.IDX = lowWord(r.i[1]);
            // Strengths 1 to 6 lie in integers 2 to 7, between the catalogue index and the item
            // type.
            for (int k = 1; k <= StrengthKinds; ++k) o.strength[k] = lowWord(r.i[1 + k]);
            o.TIP = lowByte(r.i[8]);
            o.PODTIP = lowByte(r.i[9]);
            o.country = lowByte(r.i[10]);
            o.experience = lowWord(r.i[11]);
            o.level = lowByte(r.i[12]);
            o.seats = lowByte(r.i[13]);
            o.pricePaid = r.i[14];
            auto what = [n] { return "owned object " + std::to_string(n); };
            // An unused record has IDX 0, which passes.
            if (!isCatalogIndex(o.IDX, catalog_)) return badItem(what(), o.IDX);
            if (!isCity(o.country, cities_)) return badCity(what(), o.country);
            if (o.TIP > TipTechnology || o.PODTIP > SubtypeCount)
                return fail(what() + " has item type " + std::to_string(o.TIP) + "/" + std::to_string(o.PODTIP));
        }
        return true;
    }

    bool readCargo(Staging& s) {
        for (int r = 0; r < SaveCargoRecords; ++r) {
            const SaveRecord rec = record(layout_.cargo + r);
            for (int k = 0; k < SaveCargoPerRecord; ++k) {
                // Slot k of a record uses integers 4k to 4k+3, so slot 1 takes 4 to 7. The running
                // number n joins the slots of all records into one list.
                const int n = SaveCargoPerRecord * r + k;
                CatalogItem& item = s.cargo[n];
                const int idx = lowWord(rec.i[4 * k]);
                if (n == 0) {
                    // Element 0 holds the count, not an item.
                    if (idx > SaveCargoLastItem)
                        return fail("its cargo count " + std::to_string(idx) + " is above " +
                                    std::to_string(SaveCargoLastItem));
                    item.IDX = static_cast<std::uint16_t>(idx);
                } else if (idx != 0) {
                    // The index is proven before it is used on RO. The copy supplies what the file
                    // does not carry, such as name and strengths, and the three figures below then
                    // replace the catalogue's own.
                    if (!isCatalogIndex(idx, catalog_)) return badItem("cargo item " + std::to_string(n), idx);
                    // The catalogue as it was before this load.
                    item = RO[idx];
                } else {
                    // Only the index is cleared, which is enough to mark the slot empty; the other
                    // fields keep what the staged copy held.
                    item.IDX = 0;
                }
                // These must follow the copy from the catalogue, which overwrites the whole item
                // and would wipe them out.
                item.CENA = rec.i[4 * k + 1];
                item.cargoValue = rec.i[4 * k + 2];
                item.KOL = lowByte(rec.i[4 * k + 3]);
            }
        }
        return true;
    }

    bool readGroups(Staging& s) {
        for (int n = 1; n <= SaveGroupRecords; ++n) {
            const SaveRecord r = record(layout_.groups + n - 1);
            CompetitorGroup& g = s.groups[n];
            g.kind = lowByte(r.i[0]);
            g.leader = lowWord(r.i[1]);
            g.location = lowByte(r.i[2]);
            g.holdsGround = r.b139;
            for (int j = 1; j <= 3; ++j) {
                GroupUnitSlot& u = g.units[j];
                // Each unit slot spans seven integers: slot 1 takes 3 to 9, slot 2 takes 10 to 16
                // and slot 3 takes 17 to 23. Within slot 1 the count, type, subtype and reserved
                // byte are 3 to 6 and the three ids 7 to 9, which leaves 24 for the regional flag.
                u.count = lowByte(r.i[7 * j - 4]);
                u.type = lowByte(r.i[7 * j - 3]);
                u.subtype = lowByte(r.i[7 * j - 2]);
                u.reserved = lowByte(r.i[7 * j - 1]);
                for (int k = 1; k <= 3; ++k) u.ids[k] = lowWord(r.i[7 * j + k - 1]);
            }
            g.regional = lowByte(r.i[24]);

            auto what = [n] { return "group " + std::to_string(n); };
            // The kind may be 0 or one of the six strength kinds.
            if (g.kind > StrengthKinds) return fail(what() + " has combat kind " + std::to_string(g.kind));
            if (!isCatalogIndex(g.leader, catalog_)) return badItem(what() + "'s leader", g.leader);
            if (!isPlace(g.location, cities_))
                return fail(what() + " stands at place " + std::to_string(g.location) +
                            ", which the world does not have");
            // Type and subtype are held to the highest item type and the subtype extent; zeros
            // pass, so an unused slot is no error.
            for (int j = 1; j <= 3; ++j) {
                const GroupUnitSlot& u = g.units[j];
                if (u.type > TipTechnology || u.subtype > SubtypeCount)
                    return fail(what() + " wants units of type " + std::to_string(u.type) + "/" +
                                std::to_string(u.subtype));
                for (int k = 1; k <= 3; ++k)
                    if (!isCatalogIndex(u.ids[k], catalog_)) return badItem(what() + "'s unit", u.ids[k]);
            }
        }
        return true;
    }

    bool readCatalog(Staging& s) {
        // Advances only for live items. If items 1 and 3 are live and 2 is empty, item 3 is found
        // in the second record of the block.
        std::size_t at = layout_.catalog;
        for (int n = 1; n <= catalog_; ++n) {
            if (RO[n].IDX == 0) continue;
            CatalogFields& item = s.catalog[n];
            const SaveRecord r = record(at++);
            for (int k = 1; k <= 5; ++k) item.countries[k] = lowByte(r.i[k - 1]);
            item.stt = lowByte(r.i[5]);
            item.unique = r.b138;
            for (int k = 1; k <= 5; ++k)
                if (!isCity(item.countries[k], cities_))
                    return badCity("catalogue item " + std::to_string(n), item.countries[k]);
        }
        return true;
    }

    bool readLog(Staging& s) {
        for (int r = 0; r < SaveLogRecords; ++r) {
            const SaveRecord rec = record(layout_.log + r);
            for (int k = 0; k < SaveLogPerRecord; ++k) {
                AchievementEntry& e = s.log[SaveLogPerRecord * r + k];
                e.kind = lowWord(rec.i[2 * k]);
                e.value = lowWord(rec.i[2 * k + 1]);
            }
        }
        // Entry 0 is not an achievement: its value is the number of entries, so it can be judged
        // only after the block is decoded.
        const int count = s.log[0].value;
        if (count > AchievementLast)
            return fail("its achievement log holds " + std::to_string(count) + " entries; at most " +
                        std::to_string(AchievementLast) + " fit");
        // Checks the entries in use, and stops at SaveLogLastEntry when the count is higher.
        for (int n = 1; n <= std::min(count, SaveLogLastEntry); ++n)
            if (!isLogEntry(s.log[n], catalog_, cities_))
                return fail("achievement " + std::to_string(n) + " (kind " + std::to_string(s.log[n].kind) +
                            ", value " + std::to_string(s.log[n].value) + ") names nothing the world has");
        return true;
    }

    // A view only; the buffer belongs to the caller.
    std::span<const std::uint8_t> bytes_;
    std::string& error_;
    Layout layout_;
    int cities_ = 0;
    int catalog_ = 0;
};

// --- writing ---------------------------------------------------------------

std::string quoted(const fs::path& p) { return "\"" + p.filename().string() + "\""; }

// The game's SAVE folder as a real folder, for the dialogs to open in.
std::string saveFolder() {
    // Falls back to the plain path under the root when the folder cannot be resolved, so the
    // dialog still gets a place to open in.
    if (auto p = gamepath::resolve("\\SAVE")) return p->string();
    return (gamepath::root() / "SAVE").string();
}

// The name the load dialog returned climbs out of the SAVE folder (the
// player picked a file somewhere else).
bool leavesSaveFolder(const std::string& chosen) {
    // Walks the components between slashes of either kind and looks for one that is exactly two
    // dots. A name such as a..b.sav does not count, while ..\x.sav does.
    std::size_t start = 0;
    while (start <= chosen.size()) {
        std::size_t end = chosen.find_first_of("\\/", start);
        if (end == std::string::npos) end = chosen.size();
        if (chosen.compare(start, end - start, "..") == 0) return true;
        start = end + 1;
    }
    return false;
}

// The last component of a chosen name.
std::string lastComponent(const std::string& chosen) {
    // Cuts at the last slash of either kind; a name without one is returned whole.
    const std::size_t cut = chosen.find_last_of("\\/");
    return cut == std::string::npos ? chosen : chosen.substr(cut + 1);
}

}  // namespace

// ---------------------------------------------------------------------------

void MENI_ClearSaveRecord(SaveRecord& r) {
    // The writer reuses one record for the whole file, so without this call before each fill the
    // integers and texts of the previous record would leak into the next. Flags b139 and b140 rest
    // at 1, so records that do not use them carry 1 in the file.
    r = SaveRecord{};
    r.b139 = 1;
    r.b140 = 1;
}

void MENI_EncodeSaveRecord(const SaveRecord& r, std::uint8_t* out) {
    // Zeroing first gives fixed content to the bytes after short texts and to any gaps, so equal
    // records encode to equal bytes.
    std::memset(out, 0, SaveRecordSize);
    for (int k = 0; k < SaveRecordInts; ++k) put32(out + 4 * k, r.i[k]);
    putText(out + SaveOffsetS1, r.s1);
    putText(out + SaveOffsetS2, r.s2);
    out[SaveOffsetB138] = r.b138;
    out[SaveOffsetB139] = r.b139;
    out[SaveOffsetB140] = r.b140;
}

// Reads one full record, so the caller must supply that many bytes. Text lengths come back
// unchecked; readState tests those it uses.
SaveRecord MENI_DecodeSaveRecord(const std::uint8_t* in) {
    SaveRecord r;
    for (int k = 0; k < SaveRecordInts; ++k) r.i[k] = get32(in + 4 * k);
    getText(in + SaveOffsetS1, r.s1);
    getText(in + SaveOffsetS2, r.s2);
    r.b138 = in[SaveOffsetB138];
    r.b139 = in[SaveOffsetB139];
    r.b140 = in[SaveOffsetB140];
    return r;
}

// Uses the same clamped counts as the loops of MENI_BuildSaveImage, which allocates its buffer
// from this result.
std::size_t MENI_SaveRecordCount() {
    return layoutFor(citiesInFile(), liveCatalogRecords(catalogCount())).end;
}

std::vector<std::uint8_t> MENI_BuildSaveImage() {
    // Sized once for the whole file. The emit calls below must add up to exactly this many
    // records, since none of them checks for the end of the buffer.
    std::vector<std::uint8_t> out(MENI_SaveRecordCount() * SaveRecordSize);
    std::size_t at = 0;
    SaveRecord r;
    // Writes the record as it stands and moves on, so the place of a block in the file follows
    // purely from the order of the calls.
    auto emit = [&]() {
        MENI_EncodeSaveRecord(r, out.data() + at * SaveRecordSize);
        ++at;
    };
    const GameStateRecord& g = GameState;

    // Block 1.
    MENI_ClearSaveRecord(r);
    r.i[0] = g.combatPhase;
    r.i[1] = g.currentCountry;
    r.i[2] = 0;
    r.i[3] = g.mapView;
    r.i[4] = g.cash;
    r.i[5] = g.totalSeats;
    r.i[6] = g.freeSeats;
    r.i[7] = g.jetSpeed;
    for (int k = 0; k < 3; ++k) r.i[8 + k] = g.reserved1[k];
    // The record's text is as long as the game's name fields, so both names are stored uncut.
    r.s1 = g.ceoName.view();
    r.s2 = g.companyName.view();
    r.i[11] = g.countryCount;
    r.i[12] = g.day;
    r.i[13] = g.hour;
    r.i[14] = g.minute;
    r.i[15] = g.initialCapital;
    r.i[16] = g.daysPassed;
    r.b140 = g.canActInCity;
    emit();

    // Block 2. The mission name keeps its first 18 characters.
    MENI_ClearSaveRecord(r);
    r.i[0] = g.mapMode;
    r.i[1] = g.flightDays;
    r.i[2] = g.flightHours;
    r.i[3] = g.flightMinutes;
    r.i[4] = g.reserved2;
    r.i[5] = g.msgCode;
    r.i[6] = g.msgArg1;
    r.i[7] = g.msgArg2;
    r.i[8] = g.tutorialNextPage;
    r.i[10] = g.difficulty;
    r.i[11] = g.missionType;
    r.i[12] = g.gameResult;  // signed: a lost game is -1
    r.i[13] = g.missionTarget;
    r.i[14] = g.profitTarget;
    r.i[15] = g.deadlines[1];
    r.i[16] = g.leaveCityCode;
    r.i[18] = g.missionIndex;
    r.i[19] = g.deadlines[2];
    r.i[20] = g.deadlines[3];
    r.b139 = g.debugTransfers;
    r.s1 = g.missionName.view();
    emit();

    // Block 3.
    for (int c = 1; c <= citiesInFile(); ++c) {
        const Country& city = zm[c];
        MENI_ClearSaveRecord(r);
        r.i[0] = city.economy;
        r.i[1] = city.reserved1;
        r.i[2] = city.objectSlots[1];
        r.i[3] = city.brand;
        // This field is unsigned in memory but signed in the file. The brand above is signed
        // already and needs no help.
        r.i[4] = signExtended(city.reserved4);
        r.i[5] = city.reserved3;
        r.i[6] = city.objectSlots[2];
        r.i[7] = city.objectSlots[3];
        r.b139 = city.reserved2;
        emit();
    }

    // Block 4.
    for (int n = 0; n < SaveOwnedRecords; ++n) {
        const OwnedObject& o = MoPR[n];
        MENI_ClearSaveRecord(r);
        r.i[0] = o.reserved;
        r.i[1] = o.IDX;
        for (int k = 1; k <= StrengthKinds; ++k) r.i[1 + k] = o.strength[k];
        r.i[8] = o.TIP;
        r.i[9] = o.PODTIP;
        r.i[10] = o.country;
        r.i[11] = o.experience;
        r.i[12] = o.level;
        r.i[13] = o.seats;
        r.i[14] = o.pricePaid;
        emit();
    }

    // Block 5.
    for (int rec = 0; rec < SaveCargoRecords; ++rec) {
        MENI_ClearSaveRecord(r);
        for (int k = 0; k < SaveCargoPerRecord; ++k) {
            // Element 0 of MRO, which holds the cargo count in IDX, goes out as the first slot of
            // the first record.
            const CatalogItem& item = MRO[SaveCargoPerRecord * rec + k];
            r.i[4 * k] = item.IDX;
            r.i[4 * k + 1] = item.CENA;
            r.i[4 * k + 2] = item.cargoValue;
            r.i[4 * k + 3] = item.KOL;
        }
        emit();
    }

    // Block 6.
    for (int n = 1; n <= SaveGroupRecords; ++n) {
        const CompetitorGroup& grp = CompetitorGroups[n];
        MENI_ClearSaveRecord(r);
        r.i[0] = grp.kind;
        r.i[1] = grp.leader;
        r.i[2] = grp.location;
        r.b139 = grp.holdsGround;
        for (int j = 1; j <= 3; ++j) {
            const GroupUnitSlot& u = grp.units[j];
            // The same seven-integer steps as in readGroups; the two formulas must change
            // together.
            r.i[7 * j - 4] = u.count;
            r.i[7 * j - 3] = u.type;
            r.i[7 * j - 2] = u.subtype;
            r.i[7 * j - 1] = u.reserved;
            for (int k = 1; k <= 3; ++k) r.i[7 * j + k - 1] = u.ids[k];
        }
        r.i[24] = grp.regional;
        emit();
    }

    // Block 7.
    MENI_ClearSaveRecord(r);
    // Written unclamped, while block 8 is walked with the clamped count, so a count above the
    // limit stays visible to the check made before saving.
    r.i[0] = RO[0].IDX;
    emit();

    // Block 8.
    for (int n = 1; n <= catalogCount(); ++n) {
        const CatalogItem& item = RO[n];
        // Must skip exactly the slots that liveCatalogRecords leaves out, or the emits no longer
        // fit the buffer.
        if (item.IDX == 0) continue;
        MENI_ClearSaveRecord(r);
        for (int k = 1; k <= 5; ++k) r.i[k - 1] = item.countries[k];
        r.i[5] = item.stt;
        r.b138 = item.unique;
        emit();
    }

    // Block 9.
    for (int rec = 0; rec < SaveLogRecords; ++rec) {
        MENI_ClearSaveRecord(r);
        for (int k = 0; k < SaveLogPerRecord; ++k) {
            // Entry 0 with the count leads the block, and each entry takes two neighbouring
            // integers.
            const AchievementEntry& e = AchievementLog[SaveLogPerRecord * rec + k];
            r.i[2 * k] = e.kind;
            r.i[2 * k + 1] = e.value;
        }
        emit();
    }
    return out;
}

// Either the whole image reaches the world or none of it does. The message is set only on failure
// and is otherwise left as it was.
bool MENI_ApplySaveImage(std::span<const std::uint8_t> bytes, std::string& error) {
    Loader loader(bytes, error);
    return loader.run();
}

// Runs the same checks and decoding as a load, then drops the staged records, so the world stays
// as it is.
bool MENI_CheckSaveImage(std::span<const std::uint8_t> bytes, std::string& error) {
    auto staged = std::make_unique<Staging>();
    Loader loader(bytes, error);
    return loader.stage(*staged);
}

bool MENI_WriteSaveFile(const fs::path& path, std::string& error) {
    const std::vector<std::uint8_t> image = MENI_BuildSaveImage();
    // A file the loader would refuse is never written: it would replace the
    // last save that does load with one that never will.
    std::string why;
    // The image is tested against the very world it was built from, so a refusal points to a value
    // in the running game, for example a jet position of 0.
    if (!MENI_CheckSaveImage(image, why)) {
        error = "Cannot save the game to " + quoted(path) + ": the file could never be loaded again (" + why + ").";
        return false;
    }
    if (filewrite::replaceFile(path, image, why)) return true;
    error = "Cannot save the game to " + quoted(path) + ": " + why + ".";
    return false;
}

bool MENI_ReadSaveFile(const fs::path& path, std::string& error) {
    // Gives every reason the same frame with the file's name, so the reasons passed in carry no
    // closing full stop.
    auto refuse = [&](const std::string& why) {
        error = "Cannot load the saved game " + quoted(path) + ": " + why + ".";
        return false;
    };
    // The overloads taking an error code are used so that a file system failure ends in a message
    // instead of an exception.
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (ec || !fs::exists(status)) return refuse("there is no such file");
    // A folder also exists, so this separate test is needed before asking for a size.
    if (!fs::is_regular_file(status)) return refuse("it is not a file");
    const auto size = fs::file_size(path, ec);
    if (ec) return refuse(ec.message());
    // Bounds the size before the buffer is allocated, so an unrelated huge file is turned away
    // without being read into memory.
    if (size > MaxSaveBytes)
        return refuse("the file is too long to be a saved game (" + withThousands(size) + " bytes)");

    // Binary mode, as text mode on Windows would alter line-end bytes inside the records.
    std::ifstream in(path, std::ios::binary);
    if (!in) return refuse("the file cannot be opened");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Comparing the bytes delivered with those asked for catches a file that became shorter after
    // it was measured.
    if (static_cast<std::size_t>(in.gcount()) != bytes.size()) return refuse("the file cannot be read");
    // A file that grew while it was read is not the file that was measured.
    if (in.peek() != std::ifstream::traits_type::eof()) return refuse("the file changed while it was read");

    std::string why;
    // The world can change only here; every refusal above leaves it untouched.
    if (!MENI_ApplySaveImage(bytes, why)) return refuse(why);
    return true;
}

std::string MENI_ProposedSaveName() {
    // The numbers are joined without padding: a mission called Alpha on day 12 at 9:05 is proposed
    // as Alpha T1295.
    return GameState.missionName.str() + " T" + std::to_string(GameState.day) + std::to_string(GameState.hour) +
           std::to_string(GameState.minute);
}

std::string MENI_SaveFileName(const std::string& chosen) {
    std::string name = chosen;
    // Lowers only the letters A to Z; all other bytes, accented letters included, pass through
    // unchanged.
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return name + ".sav";
}

bool MENI_SaveGame() {
    std::string chosen;
    // No file name means nothing to save: the call ends with false and shows no error.
    if (!fileHost().askSaveFileName(saveFolder(), MENI_ProposedSaveName(), chosen)) return false;
    const std::string name = MENI_SaveFileName(chosen);
    // The chosen name is joined to the SAVE folder and must resolve to a target for writing; the
    // message quotes the final name, with lower case and extension.
    auto target = gamepath::resolveForWrite("\\SAVE\\" + name);
    if (!target) {
        fileHost().showFileError("Cannot save the game as \"" + name +
                               "\": the name must be a file in the game's SAVE folder.");
        return false;
    }
    std::string error;
    if (!MENI_WriteSaveFile(*target, error)) {
        fileHost().showFileError(error);
        return false;
    }
    return true;
}

bool MENI_LoadGame() {
    std::string chosen;
    if (!fileHost().askLoadFileName(saveFolder(), chosen)) return false;
    auto file = gamepath::resolve("\\SAVE\\" + chosen);
    // Consulted only after the name failed to resolve. It decides which message the player sees,
    // not whether the file may be loaded.
    if (!file && leavesSaveFolder(chosen)) {
        fileHost().showFileError("Cannot load the saved game \"" + lastComponent(chosen) +
                                 "\": saved games are loaded from the game's SAVE folder only. Copy the file into " +
                                 saveFolder() + " to load it.");
        return false;
    }
    if (!file) {
        fileHost().showFileError("Cannot load the saved game \"" + chosen +
                               "\": there is no such file in the game's SAVE folder.");
        return false;
    }
    std::string error;
    // The message arrives complete with file name and reason, so it is shown as it is.
    if (!MENI_ReadSaveFile(*file, error)) {
        fileHost().showFileError(error);
        return false;
    }
    return true;
}
