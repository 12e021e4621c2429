// The small world the message texts read, shared by the rule tests and the
// message box tests: a store (an object), a deputy (a person) and a jet, an
// owned record holding the store, the 40 cities and the type catalogue.
#pragma once

#include <cstdint>

#include "world/records.h"
#include "world/world_tables.h"
#include "tests/support/test_world.h"

namespace messageworld {

inline constexpr int StoreItem = 245;
inline constexpr int DeputyItem = 60;
inline constexpr int JetItem = 230;
inline constexpr int OwnedStore = 7;

inline void PutItem(int index, int tip, int podtip, const char* name) {
    RO[index] = BlankItem();
    RO[index].IDX = static_cast<std::uint16_t>(index);
    RO[index].TIP = static_cast<std::uint8_t>(tip);
    RO[index].PODTIP = static_cast<std::uint8_t>(podtip);
    RO[index].name = name;
}

inline void Build() {
    ResetTestWorld();
    DATA_FillTypeCatalog();
    DATA_FillAreas(0);
    GameSettings.versionText = "1.03";
    GameSettings.versionSuffix = ".0.";
    GameSettings.buildNumber = 1;
    PutItem(StoreItem, TipShop, 2, "Velvet Store");
    PutItem(DeputyItem, TipBusinessPeople, 2, "Ilse Marrow");
    PutItem(JetItem, TipTransport, PodtipJet, "Falcon 20");
    MoPR[OwnedStore].IDX = StoreItem;
    MoPR[OwnedStore].TIP = TipShop;
    MoPR[OwnedStore].country = 1;
}

}  // namespace messageworld
