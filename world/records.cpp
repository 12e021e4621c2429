/*
 * Defines the storage of the game's global records and builds the templates that resets copy. The
 * templates come back by value, so changing one copy alters neither the globals nor the next
 * template.
 */
#include "world/records.h"

#include "world/combat_record.h"

GameStateRecord GameState;
tGP GameSettings;
std::uint8_t mapClosed = 0;
std::string rootPath;

CatalogItem RO[CatalogLast + 1];
CatalogItem RZ[ListLast + 1];
CatalogItem RZT[ListLast + 1];
CatalogItem MRO[ListLast + 1];
OwnedObject MoPR[ListLast + 1];
Country zm[CountryLast + 1];
TypeRecord TypeCatalog[TypeCount + 1];
RegionSet RegionSets[RegionSetCount + 1];
CompetitorGroup CompetitorGroups[MaxGroups + 1];
std::uint8_t GRR[GrrLastRow + 1][GrrColumns + 1];
AchievementEntry AchievementLog[AchievementLast + 1];
IconRow IconRows[4];

CombatRecordT CombatRecord;

GameStateRecord GameStateTemplate() {
    GameStateRecord t;
    t.day = 1;
    t.mapMode = 1;
    t.canActInCity = 1;
    return t;
}

// Differs from a default-constructed CatalogItem in ZV alone, which is 1 here instead of 0.
CatalogItem BlankItem() {
    CatalogItem t;
    t.ZV = 1;
    return t;
}

OwnedObject BlankOwnedObject() { return OwnedObject{}; }

CombatRecordT CombatRecordTemplate() {
    CombatRecordT t;
    t.turn = 1;
    return t;
}
