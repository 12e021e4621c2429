// The one reset of the world records that rule, combat and screen tests start
// from and leave behind: the catalogue and its market lists, the owned
// records, the cities, the type catalogue, the region sets, the achievement
// log, the game state and the market screen's category and row. Every table
// comes back blank (or at its start-up value), so a test sees only what it
// builds itself and no suite leans on what the one before it left.
#pragma once

#include "world/catalog.h"
#include "world/market.h"
#include "world/records.h"
#include "world/world_tables.h"

inline void ResetTestWorld() {
    for (CatalogItem& r : RO) r = BlankItem();
    for (CatalogItem& r : RZ) r = BlankItem();
    for (CatalogItem& r : RZT) r = BlankItem();
    for (OwnedObject& o : MoPR) o = BlankOwnedObject();
    for (Country& c : zm) c = Country{};
    for (TypeRecord& t : TypeCatalog) t = TypeRecord{};
    for (RegionSet& r : RegionSets) r = RegionSet{};
    for (AchievementEntry& e : AchievementLog) e = AchievementEntry{};
    GameState = GameStateRecord{};
    marketRow = 1;
    marketFilter = MarketObjects;
}

// The built-in catalogue over the fixed tables it stands on (the type
// catalogue, the areas, the region sets), through the catalogue's three
// steps.
inline void BuildBuiltInCatalogue() {
    DATA_FillTypeCatalog();
    DATA_FillAreas(0);
    DATA_FillRegionSets();
    CAT_FillCatalog();
    DATA_DeriveCatalogValues();
    DATA_AdjustCatalogAreas();
}
