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

// The first catalogue record of the type and subtype (of star level minZv
// or more), 0 when there is none.
inline std::uint16_t FindItem(int tip, int podtip, int minZv = 0) {
    for (int i = 1; i <= RO[0].IDX; ++i)
        if (RO[i].TIP == tip && RO[i].PODTIP == podtip && RO[i].ZV >= minZv) return static_cast<std::uint16_t>(i);
    return 0;
}

// The catalogue has no secretary of its own; an empty record becomes one.
inline std::uint16_t MakeSecretary(std::int16_t strength = 5) {
    constexpr std::uint16_t index = 11;
    CatalogItem& s = RO[index];
    s = BlankItem();
    s.IDX = index;
    s.TIP = 1;
    s.PODTIP = 1;
    s.name = "Secretary";
    s.unique = UniqueRole;
    s.space = 1;
    s.strength[1] = strength;
    return index;
}

// The catalogue record of the city's object of the type and subtype.
inline std::uint16_t ObjectItem(std::uint8_t city, std::uint8_t type, std::uint8_t subtype) {
    for (int i = CatalogFirstObject; i <= RO[0].IDX; ++i)
        if (RO[i].TIP == type && RO[i].PODTIP == subtype && RO[i].zem == city) return static_cast<std::uint16_t>(i);
    return 0;
}
