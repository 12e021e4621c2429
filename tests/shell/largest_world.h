// The largest world the statistics page shows: on a world filled from a
// mission, every owned record taken (the empty ones
// alternately by a shop in a city and a model), 141 enemy units neutralised
// and 51 actions won. Shared by the outcome tests and the benchmark.
#pragma once

#include <cstdint>
#include <vector>

#include "world/records.h"

namespace largestworld {

inline constexpr int OwnedRecords = 239;
inline constexpr int Kills = 141;
inline constexpr int WonActions = 51;

struct Items {
    std::uint16_t shop = 0, model = 0, enemy = 0;  // the first of each
};

// Every priced item of a type, in catalogue order.
inline std::vector<std::uint16_t> pricedItems(std::uint8_t type) {
    std::vector<std::uint16_t> items;
    for (int i = 1; i <= RO[0].IDX && i <= CatalogLast; ++i)
        if (RO[i].IDX != 0 && RO[i].CENA > 0 && RO[i].TIP == type) items.push_back(static_cast<std::uint16_t>(i));
    return items;
}

// false when the catalogue has no priced shop, model or business person.
// The records take the items of each kind in turn, so the page draws many
// different pictures, as a long game does.
inline bool fill(Items& items) {
    const std::vector<std::uint16_t> shops = pricedItems(TipShop);
    const std::vector<std::uint16_t> models = pricedItems(TipFashion);
    const std::vector<std::uint16_t> enemies = pricedItems(TipBusinessPeople);
    if (shops.empty() || models.empty() || enemies.empty()) return false;
    items = {shops[0], models[0], enemies[0]};
    for (int i = 1; i <= OwnedRecords; ++i) {
        if (MoPR[i].IDX != 0) continue;
        const bool object = i % 2 == 0;
        MoPR[i].IDX = object ? shops[i % shops.size()] : models[i % models.size()];
        MoPR[i].TIP = object ? TipShop : TipFashion;
        MoPR[i].country = static_cast<std::uint8_t>(1 + i % 40);
    }
    int n = 0;
    for (int i = 0; i < Kills; ++i) AchievementLog[++n] = {1, enemies[i % enemies.size()]};
    for (int i = 0; i < WonActions; ++i)
        AchievementLog[++n] = {static_cast<std::uint16_t>(10000 * (1 + i % 3) + models[i % models.size()]),
                               static_cast<std::uint16_t>(1 + i % 40)};
    AchievementLog[0].value = static_cast<std::uint16_t>(n);
    return true;
}

}  // namespace largestworld
