// The start-up build of the world and the new-game reset, with the reset
// routines of the shared records.
#pragma once

#include <functional>

// The start-up build; runs once before the first screen.
void MAP_InitGameData();
// The new-game reset, whenever a game ends.
void MAP_ResetForNewGame();

void INIC_ResetGameState();
void INIC_ClearCargo();
void INIC_ClearMarket();
void INIC_ClearMarketList();
void INIC_ClearOwned();
void INIC_NoOp();
void INIC_ClearGroups();
void INIC_ClearAchievementLog();
void DATA_ResetAreaCounters();
// Loads the shared bitmaps and image lists through the installed loader
// (the picture layer installs one; headless rule tests run without).
// A picture that cannot be opened throws RuntimeFileError.
void DATA_LoadSharedBitmaps();
void setSharedBitmapLoader(std::function<void()> loader);
// At program end.
void DATA_FreeSharedStrings();

// Steps of the build that live with their own tables.
void CAT_FillCatalog();            // world/catalog.cpp
void DATA_DeriveCatalogValues();   // world/catalog.cpp
void DATA_AdjustCatalogAreas();    // world/catalog.cpp
void DSC_FillMissionTable();       // world/missions.cpp
void MAP_InitContinentArrows();    // world/continent_arrows.cpp
