/*
 * Turns a goal kind and its numbers into one sentence for display. The switch builds the goal and
 * the time clause as separate strings, and only the goal is cut to a length, so a long city name
 * or continent list leaves the deadline whole.
 */
#include "world/objective_text.h"

#include "world/brand.h"
#include "world/ff_core.h"
#include "world/missions.h"
#include "world/records.h"

namespace {

constexpr std::size_t ShortObjectiveLength = 36;
// The 16 characters of "Brand cities in " plus a full 65-character continent list make exactly 81.
constexpr std::size_t BrandObjectiveLength = 81;

std::string Cut(std::string s, std::size_t n) {
    if (s.size() > n) s.resize(n);
    return s;
}

std::string CityName(std::uint16_t city) {
    if (city > CountryLast) return {};
    return zm[city].ime[ShownNameIndex].str();
}

}  // namespace

void SC_BuildObjectiveText(std::uint8_t kind, std::uint16_t target, std::uint16_t amount, std::uint16_t days,
                           bool withTime, std::string& text) {
    std::string objective;
    std::string time;
    const std::string in = " in " + std::to_string(days);
    switch (kind) {
        case MissionKindProfit:
            objective = Cut("Reach daily profit of " + FF_MoneyText(static_cast<std::int32_t>(amount) * 1000).str(),
                            ShortObjectiveLength);
            time = in + " days.";
            break;
        case MissionKindOscar:
            objective = Cut("Win Fashion Oscar in " + CityName(target), ShortObjectiveLength);
            time = in + " days";
            break;
        case MissionKindBrand: {
            PStr<65> continents;
            FF_ContinentListText(target, continents);
            objective = Cut("Brand cities in " + continents.str(), BrandObjectiveLength);
            time = in + " days";
            break;
        }
        default:
            break;
    }
    // Zero days replaces the clause of whichever kind ran above, and gives an unknown kind this
    // clause too.
    if (days == 0) time = " as soon as possible.";
    text = withTime ? objective + time : objective;
}
