/*
 * Derives brand, sales and economy figures by scanning the owned objects and the city table afresh
 * on each call; nothing here assigns to those records, so results follow their current state. City
 * strength decides whether a continent is branded, both raise a shop's sales value, and the shop
 * results add up to the daily totals. Digit codes are split once and shared by the branding test
 * and the continent texts. The log lookup reads what AI_AppendAchievement wrote.
 */
#include "world/brand.h"

#include <string>

#include "world/ff_core.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/world_tables.h"

namespace {

bool IsOwnedIndex(int index) { return index >= 0 && index <= ListLast; }

// Caps the city count at the table's last row, so loops over zm stay inside it.
int LastCity() { return GameState.countryCount < CountryLast ? GameState.countryCount : CountryLast; }

// The staff of a brand object are brand people; of a factory or shop,
// business people.
int StaffKindOf(std::uint8_t objectType) { return objectType == TipBrandObject ? TipBrandPeople : TipBusinessPeople; }

// Sum of the kind-k strengths of the owned people of type k in the city.
std::int32_t StaffSum(std::uint8_t city, int kind) {
    std::int32_t sum = 0;
    for (int i = 1; i <= MaxOwnedObjects; ++i) {
        const OwnedObject& o = MoPR[i];
        if (o.IDX > 0 && o.country == city && o.TIP == kind) sum += OwnedStrength(o, kind);
    }
    return sum;
}

}  // namespace

// Example: base brand 20, people of strength 5 and 3, objects of 4 and 6 give 20 + 2 * 8 + 10 =
// 46. With no object the people count once, giving 28.
std::uint16_t FF_BrandStrength(std::uint8_t city) {
    if (city > CountryLast) return 0;
    std::int32_t people = 0;
    std::int32_t objects = 0;
    std::int32_t objectStrength = 0;
    for (int i = 1; i <= MaxOwnedObjects; ++i) {
        const OwnedObject& o = MoPR[i];
        if (o.IDX == 0 || o.country != city) continue;
        if (o.TIP == TipBrandPeople) {
            people += OwnedStrength(o, 4);
        } else if (o.TIP == TipBrandObject) {
            ++objects;
            objectStrength += OwnedStrength(o, 4);
        }
    }
    // Each brand object multiplies what the brand people bring.
    const std::int32_t bonus = objects > 0 ? objects * people + objectStrength : people;
    // A negative base is only reported; it still enters the sum, and the clamp below keeps the
    // result in 0..MaxBrandStrength.
    if (zm[city].brand < 0) FF_DeveloperMessage("FF_BrandStrength: zm[" + std::to_string(city) + "].brand<0");
    std::int32_t result = zm[city].brand + bonus;
    if (result > MaxBrandStrength) result = MaxBrandStrength;
    if (result < 0) result = 0;
    return static_cast<std::uint16_t>(result);
}

// The first city below the level ends the scan. A continent number that no city carries passes as
// branded.
bool FF_ContinentBranded(std::uint8_t city, std::uint8_t continent) {
    if (continent == 0) {
        if (city > CountryLast) return false;
        continent = zm[city].continent;
    }
    for (int c = 1; c <= LastCity(); ++c)
        if (zm[c].continent == continent && FF_BrandStrength(static_cast<std::uint8_t>(c)) < BrandedContinentLevel)
            return false;
    return true;
}

// 345 gives 3, 4, 5. Above 999 the thousands are dropped, so 1234 gives 2, 3, 4.
void FF_SplitDigits(std::uint16_t code, std::uint16_t& d1, std::uint16_t& d2, std::uint16_t& d3) {
    d1 = d2 = d3 = 0;
    if (code <= 9) {
        d1 = code;
    } else if (code <= 99) {
        d1 = code / 10;
        d2 = code % 10;
    } else if (code > 100) {
        d1 = (code / 100) % 10;
        d2 = (code / 10) % 10;
        d3 = code % 10;
    }
}

bool FF_ContinentsBranded(std::uint16_t code) {
    // 100 splits into three zeros, and a 0 would make FF_ContinentBranded look up the continent of
    // city 0.
    if (code == 100) return false;
    std::uint16_t d[3];
    FF_SplitDigits(code, d[0], d[1], d[2]);
    const int count = code < 10 ? 1 : code < 100 ? 2 : 3;
    for (int i = 0; i < count; ++i)
        if (!FF_ContinentBranded(0, static_cast<std::uint8_t>(d[i]))) return false;
    return true;
}

void FF_ObjectStaff(std::uint8_t city, int object, std::int32_t& sum, std::uint8_t (&staff)[ObjectStaffEntries + 1]) {
    // Outputs are cleared before the index check, so a bad index yields a zero sum and an empty
    // list.
    sum = 0;
    for (auto& s : staff) s = 0;
    if (!IsOwnedIndex(object)) return;
    const int kind = StaffKindOf(MoPR[object].TIP);
    int entries = 0;
    for (int i = 1; i <= MaxOwnedObjects; ++i) {
        const OwnedObject& o = MoPR[i];
        if (o.IDX == 0 || o.country != city || o.TIP != kind) continue;
        const std::int32_t strength = OwnedStrength(o, kind);
        sum += strength;
        // More staff than the list holds still count in the sum.
        if (entries < ObjectStaffEntries) staff[++entries] = static_cast<std::uint8_t>(strength);
    }
}

// Example: 30 points are worth 3000, 6000 on a branded continent, and 12000 when the city also
// reaches StrongBrandLevel.
void FF_ShopSales(int shop, std::int32_t& value, std::int32_t& points) {
    value = 0;
    points = 0;
    if (!IsOwnedIndex(shop)) return;
    const OwnedObject& o = MoPR[shop];
    std::int32_t staffSum = 0;
    std::uint8_t staff[ObjectStaffEntries + 1];
    FF_ObjectStaff(o.country, shop, staffSum, staff);
    points = staffSum + OwnedStrength(o, 5);
    value = points * 100;
    if (FF_ContinentBranded(o.country, 0)) value *= 2;
    if (FF_BrandStrength(o.country) >= StrongBrandLevel) value *= 2;
}

void FF_EconomyTotals(std::int32_t& production, std::int32_t& salesPoints, std::int32_t& coverage,
                      std::int32_t& dailyProfit) {
    production = 0;
    salesPoints = 0;
    coverage = 0;
    dailyProfit = 0;
    for (int i = 1; i <= MaxOwnedObjects; ++i) {
        const OwnedObject& o = MoPR[i];
        if (o.IDX == 0) continue;
        if (o.TIP == TipFactory) {
            // Staff belong to the city, not to one building: two factories in a city each add the
            // same business people.
            production += OwnedStrength(o, 5) + StaffSum(o.country, TipBusinessPeople);
        } else if (o.TIP == TipShop) {
            std::int32_t value = 0;
            std::int32_t points = 0;
            FF_ShopSales(i, value, points);
            salesPoints += points;
            dailyProfit += value;
        }
    }
    // Without sales points coverage stays 0, which also avoids dividing by zero. Production 45
    // against 60 points gives 75; 90 against 60 gives 150, cut to 100.
    if (salesPoints != 0) {
        std::int64_t c = RoundDiv(std::int64_t(production) * 100, salesPoints);
        coverage = static_cast<std::int32_t>(c > 100 ? 100 : c);
    }
}

std::uint8_t FF_100u5(std::uint16_t percent) {
    if (percent < 20) return 1;
    if (percent < 40) return 2;
    if (percent < 60) return 3;
    if (percent < 80) return 4;
    return 5;
}

std::uint8_t FF_PercentBand3(std::uint16_t percent) {
    if (percent < 34) return 1;
    if (percent < 67) return 2;
    return 3;
}

// Matches the kinds passed to OwnedStrength above: 4 for brand objects, 5 for factories and shops.
std::uint8_t FF_StrengthKind(std::uint8_t type) {
    if (type == TipBrandObject) return 4;
    if (type == TipFactory || type == TipShop) return 5;
    return type;
}

std::uint16_t FF_StrengthKindW(std::uint8_t type) { return FF_StrengthKind(type); }

void FF_ContinentListText(std::uint16_t code, PStr<65>& text) {
    std::uint16_t d[3];
    FF_SplitDigits(code, d[0], d[1], d[2]);
    int n = 0;
    for (auto digit : d)
        if (digit != 0) ++n;
    std::string s;
    for (int i = 1; i <= n; ++i) {
        // The ampersand goes before the last name and commas after all but the last two, so two
        // names get no comma.
        if (i == n && n > 1) s += " & ";
        s += ContinentName(d[i - 1]);
        if (i < n - 1) s += ", ";
    }
    text = s;
}

void FF_PlaceText(std::uint8_t code, PStr<30>& text) {
    if (code == 0) {
        text = "Whole World";
    } else if (code >= 12 && code <= 77) {
        // The tens and units digits are each turned into a name: 35 becomes continent 3, a slash,
        // continent 5.
        PStr<65> first;
        PStr<65> second;
        FF_ContinentListText(code / 10, first);
        FF_ContinentListText(code % 10, second);
        text = first.str() + "/" + second.str();
    } else if (code >= 201 && code <= 207) {
        text = ContinentName(code - 200);
    }
}

bool FF_CampaignDone(std::uint8_t city, std::uint8_t action) {
    // The stored count is capped so that the scan cannot run past the log's last entry.
    int count = AchievementLog[0].value;
    if (count > AchievementLast) count = AchievementLast;
    for (int i = 1; i <= count; ++i) {
        const AchievementEntry& e = AchievementLog[i];
        // Kind 0 marks entries that are no won action, such as neutralised units, and never
        // matches. An entry (10005, 12) answers true for city 12 and action 22.
        std::uint8_t kind = 0;
        if (e.kind >= 10001 && e.kind <= 19998)
            kind = 22;
        else if (e.kind >= 20001 && e.kind <= 29998)
            kind = 21;
        else if (e.kind >= 30001 && e.kind <= 39998)
            kind = 41;
        if (kind != 0 && kind == action && e.value == city) return true;
    }
    return false;
}
