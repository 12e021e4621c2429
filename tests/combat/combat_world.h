// The world the combat tests start from: the full start-up build with no
// competitor group left over from an earlier test.
#pragma once

#include <cstdint>

#include "world/catalog.h"
#include "world/records.h"
#include "world/startup.h"
#include "world/world_tables.h"

inline void BuildFreshWorld() {
    DATA_InitStatusWords();
    MAP_InitGameData();
    // The start-up build leaves the groups as the last game had them.
    INIC_ClearGroups();
    for (auto& row : GRR)
        for (auto& cell : row) cell = 0;
}

// The catalogue record of the city's object of the type and subtype.
inline std::uint16_t ObjectItem(std::uint8_t city, std::uint8_t type, std::uint8_t subtype) {
    for (int i = CatalogFirstObject; i <= RO[0].IDX; ++i)
        if (RO[i].TIP == type && RO[i].PODTIP == subtype && RO[i].zem == city) return static_cast<std::uint16_t>(i);
    return 0;
}
