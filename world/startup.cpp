/*
 * Builds the shared world tables once at start-up and refills them for a new game.
 * MAP_InitGameData and MAP_ResetForNewGame run much the same steps in the same order: reset the
 * game state, fill the areas and the catalogue, derive values, then blank the lists. The steps
 * pass results on only through global records, so a step that reads a record must come after the
 * one that fills it.
 */
#include "world/startup.h"

#include <filesystem>
#include <system_error>

#include "world/combat_record.h"
#include "world/records.h"
#include "world/uihost.h"
#include "world/world_tables.h"

namespace {
std::function<void()> sharedBitmapLoader;
}

void setSharedBitmapLoader(std::function<void()> loader) { sharedBitmapLoader = std::move(loader); }

void DATA_LoadSharedBitmaps() {
    // Calling an empty std::function throws, so this test is what lets a program without a loader
    // run the build.
    if (sharedBitmapLoader) sharedBitmapLoader();
}

// The template copies come first because they overwrite the whole record; the four fields set
// before them would be lost.
void INIC_ResetGameState() {
    GameState = GameStateTemplate();
    CombatRecord = CombatRecordTemplate();
    GameState.jetSpeed = 1;
    GameState.day = 0;
    GameState.hour = 0;
    GameState.minute = 0;
}

namespace {
// The parameter is a reference to an array of exactly ListLast + 1 items, so index 0 is blanked
// too and a list of another length does not compile.
void clearItems(CatalogItem (&list)[ListLast + 1]) {
    const CatalogItem blank = BlankItem();
    for (CatalogItem& item : list) item = blank;
}
}  // namespace

void INIC_ClearCargo() { clearItems(MRO); }
void INIC_ClearMarket() { clearItems(RZ); }
void INIC_ClearMarketList() { clearItems(RZT); }

void INIC_ClearOwned() {
    for (OwnedObject& o : MoPR) o = BlankOwnedObject();
}

void INIC_NoOp() {}

void INIC_ClearGroups() {
    for (CompetitorGroup& g : CompetitorGroups) g = CompetitorGroup{};
}

void INIC_ClearAchievementLog() {
    for (AchievementEntry& e : AchievementLog) e = AchievementEntry{};
}

void DATA_ResetAreaCounters() {
    // Two limits: a countryCount of 0 touches nothing, and one above CountryLast cannot run past
    // the last city.
    for (int c = 1; c <= GameState.countryCount && c <= CountryLast; ++c) {
        Country& city = zm[c];
        city.reserved1 = 0;
        city.reserved3 = 0;
        for (int s = 1; s <= MaxObjectsPerCity; ++s) city.objectSlots[s] = 0;
        city.reserved4 = 0;
    }
}

void MAP_InitGameData() {
    GameSettings.versionText = "1.03";
    GameSettings.versionSuffix = ".0.";
    GameSettings.buildNumber = 1;
    GameSettings.releaseBuild = 1;

    std::error_code ec;
    auto cwd = std::filesystem::current_path(ec);
    // The error_code overload reports failure instead of throwing; the root is then ".", the
    // relative current directory.
    rootPath = ec ? std::string(".") : cwd.string();

    GameSettings.fontScale = 1.0;
    GameSettings.displayModeChanged = 0;
    GameSettings.displayModeAsked = 0;
    GameSettings.mapActivated = 0;

    MAP_InitContinentArrows();
    // Must stay ahead of DATA_ResetAreaCounters, which takes its city count from GameState.
    INIC_ResetGameState();
    DATA_FillTypeCatalog();
    DATA_FillAreas(0);
    CAT_FillCatalog();
    DATA_DeriveCatalogValues();
    DATA_ResetAreaCounters();
    DATA_LoadSharedBitmaps();
    DATA_FillRegionSets();
    DATA_AdjustCatalogAreas();
    INIC_ClearCargo();
    INIC_ClearMarket();
    INIC_ClearMarketList();
    INIC_ClearOwned();
    INIC_NoOp();
    INIC_ClearAchievementLog();
    DSC_FillMissionTable();
}

void MAP_ResetForNewGame() {
    GameSettings.mapActivated = 0;
    INIC_ResetGameState();
    // Set after the reset, since the template copy would overwrite it.
    GameState.canActInCity = 1;
    mapHost().updateCityButtons();
    DATA_FillAreas(1);
    CAT_FillCatalog();
    DATA_DeriveCatalogValues();
    DATA_ResetAreaCounters();
    DATA_AdjustCatalogAreas();
    INIC_ClearCargo();
    INIC_ClearMarket();
    INIC_ClearMarketList();
    INIC_ClearOwned();
    INIC_NoOp();
    INIC_ClearGroups();
    INIC_ClearAchievementLog();
}

void DATA_FreeSharedStrings() {
    rootPath.clear();
    // clear() alone keeps the buffer; shrink_to_fit asks for its release.
    rootPath.shrink_to_fit();
    for (StatusLevel& s : GameSettings.economyStatus) s.name.clear();
    for (StatusLevel& s : GameSettings.brandStatus) s.name.clear();
    for (std::string& n : GameSettings.typeGroupNames) n.clear();
    GameSettings.versionText.clear();
    GameSettings.versionSuffix.clear();
}
