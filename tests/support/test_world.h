// The one reset of the world records that rule, combat and screen tests start
// from and leave behind: the catalogue and its market lists, the owned
// records, the cities, the type catalogue, the region sets, the achievement
// log, the game state and the market screen's category and row. Every table
// comes back blank (or at its start-up value), so a test sees only what it
// builds itself and no suite leans on what the one before it left.
#pragma once

#include "world/market.h"
#include "world/records.h"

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
