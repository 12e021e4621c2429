/*
 * Builds a city's market from the catalogue, lists it by category and carries out purchases. Stock
 * flows by copying: bu_BuildCountryMarket takes the available records of RO into RZ, and
 * bu_FillMarketList takes those of one category into RZT, whose row numbers the grid and purchase
 * routines use. After a new build the list must be filled again, or its rows still show the
 * earlier market. In these arrays record 0 holds the count in its IDX. A purchase tests row,
 * limits and money before it touches cash, stock or the owned records in MoPR.
 */
#include "world/market.h"

#include <algorithm>

#include "world/brand.h"
#include "world/developer_lists.h"
#include "world/ff_core.h"
#include "world/mission_check.h"
#include "world/owned.h"
#include "world/places.h"
#include "world/startup.h"
#include "world/uihost.h"

std::uint16_t marketFilter = MarketObjects;
std::uint16_t marketRow = 1;

namespace {

// The stored count is capped at the array's last index here and in the two counts below, so loops
// and row checks built on them stay inside the array even when record 0 holds too large a number.
int CatalogCount() { return std::min<int>(RO[0].IDX, CatalogLast); }
int MarketCount() { return std::min<int>(RZ[0].IDX, ListLast); }
int ListCount() { return std::min<int>(RZT[0].IDX, ListLast); }

// The types that may be deployed only where the city already has an object. This is narrower than
// the staff limit, which counts everything that is not an object type.
bool IsPerson(int tip) {
    return tip == TipSecretary || tip == TipFashion || tip == TipBrandPeople || tip == TipBusinessPeople;
}

// A row of the grid that holds something to buy: inside the list, a real
// catalogue item, and at least n of it left.
bool RowOnSale(int row, int n) {
    if (row < 1 || row > ListCount()) return false;
    const CatalogItem& r = RZT[row];
    if (r.IDX == 0 || r.IDX > CatalogCount()) return false;
    return n >= 1 && r.KOL >= n;
}

int FreeOwnedRecords() {
    int free = 0;
    for (int i = 1; i <= MaxOwnedObjects; ++i)
        if (MoPR[i].IDX == 0) ++free;
    return free;
}

// Counts filled slots in the city's own record, whereas EmployeesInCity has no such slots to read
// and must scan all of MoPR by country.
int ObjectsInCity(std::uint8_t city) {
    int used = 0;
    for (int s = 1; s <= MaxObjectsPerCity; ++s)
        if (zm[city].objectSlots[s] != 0) ++used;
    return used;
}

int EmployeesInCity(std::uint8_t city) {
    int staff = 0;
    for (int i = 1; i <= MaxOwnedObjects; ++i) {
        const OwnedObject& o = MoPR[i];
        if (o.IDX != 0 && o.country == city && !IsObjectType(o.TIP)) ++staff;
    }
    return staff;
}

std::string SubtypeName(int tip, int podtip) {
    if (tip < 1 || tip > TypeCount || podtip < 1 || podtip > SubtypeCount) return {};
    return TypeCatalog[tip].sub[podtip].name.str();
}

std::string TypeName(int tip) {
    if (tip < 1 || tip > TypeCount) return {};
    return TypeCatalog[tip].name.str();
}

MarketResult RefuseWithText(MarketResult result, const std::string& text) {
    messageHost().playEffect(ClickEffectCode);
    messageHost().showTextBox(text);
    return result;
}

// The code goes into GameState before the message is shown. The result is handed straight back so
// that a caller can refuse in one statement. Unlike RefuseWithText, it plays no click.
MarketResult RefuseWithCode(MarketResult result, int code) {
    GameState.msgCode = code;
    messageHost().showMessage(code);
    return result;
}

}  // namespace

std::string MarketTextNoRecord() {
    return "You reach maximum number (" + std::to_string(MaxOwnedObjects) + ") of Company units";
}

// ---------------------------------------------------------------------------

bool bu_ItemAvailable(std::uint16_t item, std::uint16_t city) {
    // An individual the player already holds is off the market, while items of other kinds stay on
    // offer however often they are bought. Place is tested last, so a reserved item is refused
    // even if it is offered everywhere.
    if (item < 1 || item > CatalogLast) return false;
    const CatalogItem& it = RO[item];
    if (it.stt == SttReserved) return false;
    if (it.unique == UniqueIndividual && (it.stt == SttPlayer || it.stt == SttPlayerFromReserved)) return false;
    if (it.zem == PlaceEverywhere || it.zem == PlaceNone) return true;
    // No city beyond a byte exists; such a market offers only what is everywhere.
    if (city > 255) return false;
    return AI_PlaceMatches(static_cast<std::uint8_t>(city), it.zem);
}

// The price comes back unchanged whatever the other arguments, so a market record costs the same
// as its catalogue record in every city.
std::int32_t KS50_KORIGOVANA_CENA(std::uint16_t /*item*/, std::int32_t price, std::uint16_t /*city*/,
                                  std::uint8_t /*type*/, std::uint8_t /*subtype*/) {
    return price;
}

// The average stock of a type and subtype before the random draw. A pair outside the table gives
// 0, which stays 0 through MarketQuantityFromDraw, so such an item enters the market but is never
// listed, unless it is an individual.
std::uint8_t MarketQuantityBase(std::uint8_t type, std::uint8_t subtype) {
    switch (type) {
        case 1:
            return subtype == 1 || subtype == 2 ? 5 : 0;
        case 2:
            return subtype == 1 ? 2 : subtype == 2 ? 3 : 0;
        case 3:
            return subtype == 2 ? 2 : 0;
        case 4:
            if (subtype >= 1 && subtype <= 3) return 2;
            return subtype == 4 ? 3 : subtype == 5 ? 4 : 0;
        case 5:
            switch (subtype) {
                case 1: return 1;
                case 2:
                case 3: return 2;
                case 4: return 3;
                case 5: return 4;
                case 6: return 2;
                default: return 0;
            }
        default:
            return 0;
    }
}

std::int32_t MarketEconomyModifier(std::uint8_t economy) {
    // The richer levels 4 and 5 get no more than an average city.
    if (economy == 1) return -10;
    if (economy == 3) return 10;
    return 0;
}

// Applies r percent to the base, then m percent to that result, rounding halves to even each time.
// Base 5 with r = 50 adds 2.5, rounded to 2, giving 7; m = -10 then takes off 0.7, rounded to 1,
// leaving 6. The products are 64-bit so that large arguments do not overflow. Only a negative
// value is lifted to 1; an exact 0 remains 0.
std::int32_t MarketQuantityFromDraw(std::int32_t base, std::int32_t r, std::int32_t m) {
    std::int64_t q = base + RoundDiv(std::int64_t(base) * r, 100);
    if (q < 0) q = 1;
    q += RoundDiv(q * m, 100);
    if (q < 0) q = 1;
    return static_cast<std::int32_t>(q);
}

std::uint8_t bu_MarketQuantity(std::uint16_t item, std::uint8_t city) {
    if (item < 1 || item > CatalogLast) return 0;
    const CatalogItem& it = RO[item];
    // An individual exists once, so the answer is fixed and returned before the generator is
    // reseeded.
    if (it.unique == UniqueIndividual) return 1;
    const std::int32_t base = MarketQuantityBase(it.TIP, it.PODTIP);
    // The sum is unsigned so that a large tick count wraps harmlessly instead of overflowing.
    // Seeding restarts the one global generator, so draws made later elsewhere carry on from this
    // seed.
    const std::uint32_t seed = FF_TickCount() + 3u * item + 5u * GameState.minute;
    FF_RandomSeed(static_cast<std::int32_t>(seed));
    // The upper bound is excluded, so 51 gives a draw of -50 to 50 percent.
    const std::int32_t r = FF_RandomRange(-50, 51);
    const std::uint8_t economy = city <= CountryLast ? zm[city].economy : 0;
    const std::int32_t q = MarketQuantityFromDraw(base, r, MarketEconomyModifier(economy));
    return static_cast<std::uint8_t>(std::clamp<std::int32_t>(q, 0, 255));
}

void bu_BuildCountryMarket(std::uint16_t city) {
    INIC_ClearMarket();
    const int count = CatalogCount();
    // A number beyond the last city becomes 0 before it is narrowed to a byte; a plain cast could
    // land on some other city and use its economy. Availability is still tested with the full
    // number.
    const std::uint8_t quantityCity = city <= CountryLast ? static_cast<std::uint8_t>(city) : 0;
    int n = 0;
    // A market holds 250 records; a city that every place matches would
    // otherwise offer the whole catalogue.
    for (int k = 1; k <= count && n < ListLast; ++k) {
        const CatalogItem& item = RO[k];
        if (item.IDX == 0 || !bu_ItemAvailable(static_cast<std::uint16_t>(k), city)) continue;
        CatalogItem& copy = RZ[++n];
        copy = item;
        copy.CENA = KS50_KORIGOVANA_CENA(item.IDX, item.CENA, city, item.TIP, item.PODTIP);
        copy.KOL = bu_MarketQuantity(item.IDX, quantityCity);
        // The count is kept up to date with each record, so RZ is consistent at every point of the
        // loop, including when the developer message runs.
        RZ[0].IDX = static_cast<std::uint16_t>(n);
        // A record without a price is a catalogue slip; it is offered all the same.
        if (copy.CENA == 0) FF_DeveloperMessage("CENA=0: " + copy.name.str());
    }
}

// A code above MarketNothing packs up to three types as the decimal digits of the difference: 234
// above it selects types 2, 3 and 4. With fewer digits the leading ones read as 0 and match only
// type 0. Types of 10 and above cannot be chosen this way.
bool MarketCategorySelects(std::uint16_t code, std::uint8_t type) {
    if (code == MarketAll) return true;
    if (code < MarketNothing) return type == code;
    if (code == MarketNothing) return false;
    const int digits = code - MarketNothing;
    return type == (digits / 100) % 10 || type == (digits / 10) % 10 || type == digits % 10;
}

int bu_FillMarketList(std::uint16_t code) {
    INIC_ClearMarketList();
    int n = 0;
    const int count = MarketCount();
    for (int k = 1; k <= count; ++k) {
        const CatalogItem& item = RZ[k];
        // Sold-out records are skipped here, so list rows are numbered without gaps and do not
        // match the record numbers in RZ.
        if (item.IDX == 0 || item.KOL == 0 || !MarketCategorySelects(code, item.TIP)) continue;
        RZT[++n] = item;
        RZT[0].IDX = static_cast<std::uint16_t>(n);
    }
    if (n > 0) SERVIS_ReportGridList();
    return n;
}

// Uses the same conditions as bu_FillMarketList, so it is true exactly when filling the list with
// this code would give at least one row. The two must change together.
bool bu_CategoryAvailable(std::uint16_t code) {
    const int count = MarketCount();
    for (int k = 1; k <= count; ++k) {
        const CatalogItem& item = RZ[k];
        if (item.IDX != 0 && item.KOL > 0 && MarketCategorySelects(code, item.TIP)) return true;
    }
    return false;
}

// A row outside the list gives empty texts. An individual is shown as subtype and name, a role by
// its subtype alone.
MarketGridRow bu_MarketGridRow(int row) {
    MarketGridRow out;
    if (row < 1 || row > ListCount()) return out;
    const CatalogItem& item = RZT[row];
    out.type = TypeName(item.TIP);
    if (IsObjectType(item.TIP)) {
        out.type += " Object";
        out.name = item.name.str();
    } else if (item.unique == UniqueIndividual) {
        out.name = SubtypeName(item.TIP, item.PODTIP) + " " + item.name.str();
    } else if (item.unique == UniqueRole) {
        out.name = SubtypeName(item.TIP, item.PODTIP);
    } else {
        out.name = item.name.str();
    }
    out.price = FF_MoneyText(item.CENA).str();
    out.quantity = std::to_string(item.KOL);
    return out;
}

MarketButtons bu_SelectMarketRow(int row) {
    // The row is remembered even when nothing there is on sale. Clamping first keeps a negative
    // row from wrapping to a large number in the 16-bit variable.
    marketRow = static_cast<std::uint16_t>(std::clamp(row, 0, 0xFFFF));
    MarketButtons b;
    if (!RowOnSale(row, 1)) return b;
    b.deploy = true;
    b.hire = !IsObjectType(RZT[row].TIP);
    return b;
}

// ---------------------------------------------------------------------------

std::uint8_t bu_FindPlayerJet() {
    // Returns the lowest record that holds a jet. Records start at 1, which leaves 0 free to mean
    // none.
    for (int i = 1; i <= MaxOwnedObjects; ++i)
        if (MoPR[i].IDX != 0 && IsJet(MoPR[i].TIP, MoPR[i].PODTIP)) return static_cast<std::uint8_t>(i);
    return 0;
}

// Does not check the money; callers must do so first. The cost is worked out in 64 bits because
// price times n may exceed 32.
void bu_PayPurchase(int row, std::uint8_t n, bool takeSeats) {
    if (row < 1 || row > ListCount()) return;
    CatalogItem& r = RZT[row];
    GameState.cash = static_cast<std::int32_t>(GameState.cash - std::int64_t(r.CENA) * n);
    if (takeSeats) FF_UpdateSeats(-1, r.IDX, n, false);
    r.KOL = static_cast<std::uint8_t>(r.KOL > n ? r.KOL - n : 0);
    const int count = MarketCount();
    // The list row is only a copy, so the market record with the same IDX must be lowered too;
    // otherwise the next bu_FillMarketList would bring the sold units back.
    for (int k = 1; k <= count; ++k) {
        if (RZ[k].IDX == r.IDX) {
            RZ[k].KOL = static_cast<std::uint8_t>(RZ[k].KOL > n ? RZ[k].KOL - n : 0);
            break;
        }
    }
}

MarketResult bu_HireIntoJet(int row) {
    // The grid's buttons may be stale after a category change: the row must
    // still hold something that can travel with the player.
    if (!RowOnSale(row, 1) || IsObjectType(RZT[row].TIP)) return MarketResult::Ignored;
    const CatalogItem& r = RZT[row];
    const std::uint16_t item = r.IDX;
    const bool jet = IsJet(r.TIP, r.PODTIP);

    // Total less free seats is what is occupied now. With 12 seats and 4 free, 8 are taken, so a
    // new jet with 6 seats is refused and one with 8 passes.
    if (jet && r.seats < GameState.totalSeats - GameState.freeSeats)
        return RefuseWithText(MarketResult::JetTooSmall, MarketTextJetTooSmall);
    if (r.CENA > GameState.cash) return RefuseWithText(MarketResult::NoMoney, MarketTextNoMoney);
    if (!FF_SeatsAvailable(item, r.space)) return RefuseWithText(MarketResult::NoSeats, MarketTextNoSeats);
    if (FreeOwnedRecords() == 0) return RefuseWithText(MarketResult::NoFreeRecord, MarketTextNoRecord());

    // Looked up before the new record is added, since the search returns the lowest jet record and
    // could otherwise find the new jet, which would then be deleted. Both jets stand side by side
    // for a moment, so even a swap needs a free record.
    const std::uint8_t oldJet = jet ? bu_FindPlayerJet() : 0;
    messageHost().playEffect(item);
    const std::uint8_t added = FF_POPUNI_NOVI_MoPR(item, OwnedModeUnit, 0);
    if (added == 0) return RefuseWithText(MarketResult::NoFreeRecord, MarketTextNoRecord());
    // The old jet goes only once the new one stands in its own record.
    if (oldJet != 0) FF_DeleteOwnedObject(oldJet);
    const std::int32_t price = r.CENA;
    bu_PayPurchase(row, 1, false);
    MoPR[added].pricePaid = price;
    mapHost().marketChanged();
    return MarketResult::Bought;
}

// The order of the tests decides which message the player sees when several apply. All of them
// look at the full n, so a purchase is refused whole rather than cut down to what would fit.
MarketResult bu_BuyAndDeploy(int row, std::uint8_t n) {
    const std::uint8_t city = GameState.currentCountry;
    if (city < 1 || city > std::min<int>(GameState.countryCount, CountryLast)) return MarketResult::Ignored;
    if (!RowOnSale(row, n)) return MarketResult::Ignored;
    const CatalogItem& r = RZT[row];
    const std::uint16_t item = r.IDX;
    const bool object = IsObjectType(r.TIP);
    const int objects = ObjectsInCity(city);

    if (object && objects + n > MaxObjectsPerCity) return RefuseWithCode(MarketResult::MaxObjects, MSG_MAX_OBJECTS);
    if (!object && EmployeesInCity(city) + n > MaxEmployeesPerCity)
        return RefuseWithCode(MarketResult::MaxEmployees, MSG_MAX_EMPLOYEES);
    if (IsPerson(r.TIP) && objects == 0)
        return RefuseWithCode(MarketResult::NeedObjectFirst, MSG_NEED_OBJECT_FIRST);
    if (r.TIP == TipTransport) return RefuseWithCode(MarketResult::NoJetDeploy, MSG_NO_JET_DEPLOY);
    if (std::int64_t(r.CENA) * n > GameState.cash)
        return RefuseWithCode(MarketResult::NotEnoughMoney, MSG_NOT_ENOUGH_MONEY);
    if (r.TIP == TipShop) {
        std::int32_t production = 0, sales = 0, coverage = 0, profit = 0;
        FF_EconomyTotals(production, sales, coverage, profit);
        // Sales already at production come first: a new shop could only
        // make that worse.
        if (sales >= production)
            return RefuseWithCode(MarketResult::SalesAbove, MSG_SALES_ABOVE_PRODUCTION);
        // Reaching production exactly is allowed. With production 100, sales 80 and a strength of
        // 15, one shop gives 95 and passes, while two give 110 and are refused.
        if (std::int64_t(CatalogStrength(r, 5)) * n + sales > production)
            return RefuseWithCode(MarketResult::SalesWouldExceed, MSG_SALES_WOULD_EXCEED);
    }
    if (FreeOwnedRecords() < n) {
        // The deploy button has played its click already.
        messageHost().showTextBox(MarketTextNoRecord());
        return MarketResult::NoFreeRecord;
    }

    const std::int32_t price = r.CENA;
    bu_PayPurchase(row, n, false);
    for (int i = 0; i < n; ++i) {
        std::uint8_t added = 0;
        if (object) {
            added = ff_FORMIRAJ_BAZU(city, item);
        } else {
            messageHost().playEffect(item);
            added = FF_POPUNI_NOVI_MoPR(item, OwnedModeUnit, city);
        }
        if (added != 0) MoPR[added].pricePaid = price;
    }
    return MarketResult::Bought;
}

MarketResult bu_DeployIntoCity(int row) {
    const std::uint8_t city = GameState.currentCountry;
    // Taken before the purchase so that the message below appears only when this purchase
    // completes the continent, not on every later deployment there.
    const bool brandedBefore = FF_ContinentBranded(city, 0);
    messageHost().playEffect(ClickEffectCode);
    const MarketResult result = bu_BuyAndDeploy(row, 1);
    // The map is told and the mission goal checked after a refusal as well, since the result is
    // not looked at here.
    mapHost().marketChanged();
    if (!brandedBefore && FF_ContinentBranded(city, 0)) {
        GameState.msgArg1 = city;
        GameState.msgCode = MSG_CONTINENT_BRANDED;
        messageHost().showMessage(MSG_CONTINENT_BRANDED);
    }
    FF_CheckMissionGoal(0, 0);
    return result;
}
