/*
 * Checks that building the game world fills the global tables and settings, and that a reset for a
 * new game wipes the state of play while keeping the fixed data. The tables are globals, so the
 * tests share them within one process: a test that needs known contents builds or blanks them
 * itself first. The reset tests build, copy what they will compare, spoil the globals, call the
 * reset and then compare. The fixture installs a fake clock for each build and removes the
 * replaceable hooks afterwards.
 */
#include "world/startup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "world/combat_record.h"
#include "world/errors.h"
#include "world/missions.h"
#include "world/records.h"
#include "world/timesource.h"
#include "world/uihost.h"
#include "world/world_tables.h"

namespace {

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override { setTimeSource(&fake); }
    // Runs after a failed assertion too, so a hook that points at a test's locals, such as the UI
    // host or a capturing loader, does not outlive them into the next test.
    void TearDown() override {
        setTimeSource(nullptr);
        setSharedBitmapLoader(nullptr);
        setUiHost(nullptr);
    }
    // GoogleTest makes a new fixture per test, so each one starts with a fresh source made from
    // 4242. TearDown runs before this member is destroyed, so the global pointer is cleared while
    // its target still exists.
    FakeTimeSource fake{4242};
};

TEST_F(StartupTest, BuildFillsSettingsAndWorld) {
    DATA_InitStatusWords();
    MAP_InitGameData();
    EXPECT_EQ(GameSettings.versionText.str(), "1.03");
    EXPECT_EQ(GameSettings.versionSuffix.str(), ".0.");
    EXPECT_EQ(GameSettings.buildNumber, 1);
    EXPECT_EQ(GameSettings.releaseBuild, 1);
    EXPECT_DOUBLE_EQ(GameSettings.fontScale, 1.0);
    EXPECT_EQ(rootPath, std::filesystem::current_path().string());
    EXPECT_EQ(GameState.countryCount, 40);
    EXPECT_EQ(GameState.continentCount, 7);
    EXPECT_EQ(GameState.day, 0);
    EXPECT_EQ(GameState.jetSpeed, 1);
    EXPECT_EQ(GameState.canActInCity, 1);
    EXPECT_EQ(GameState.mapMode, 1);
    EXPECT_EQ(CombatRecord.turn, 1);
    EXPECT_EQ(RZ[0].IDX, 0);
    EXPECT_EQ(RZ[7].ZV, 1);  // lists hold blank items, whose star level is 1
    EXPECT_EQ(MoPR[0].IDX, 0);
    EXPECT_EQ(RegionSets[1].code, 151);
}

TEST_F(StartupTest, ResetClearsTheGameAndKeepsTheFixedTables) {
    DATA_InitStatusWords();
    MAP_InitGameData();
    const std::string firstCity = zm[1].ime[2].str();
    const auto superModelPrice = TypeCatalog[2].sub[1].price[3];
    const auto region = RegionSets[3].cities;

    // A game in progress.
    GameState.day = 17;
    GameState.hour = 9;
    GameState.cash = 123456;
    GameState.countryCount = 40;
    GameState.jetSpeed = 700;
    GameState.canActInCity = 0;
    GameState.gameResult = ResultLost;
    GameSettings.mapActivated = 1;
    MoPR[3].IDX = 77;
    RZ[0].IDX = 5;
    RZT[2].IDX = 9;
    MRO[1].IDX = 4;
    CompetitorGroups[2].leader = 300;
    AchievementLog[0].value = 3;
    AchievementLog[1] = {1, 55};
    zm[4].objectSlots[2] = 3;
    zm[4].reserved1 = 9;
    // This slot resets to 1 where its neighbours reset to 0, so it is spoiled with 0.
    zm[4].reserved2 = 0;
    zm[4].reserved3 = 5;
    zm[4].reserved4 = 6;
    zm[4].brand = 45;
    CombatRecord.turn = 7;

    bool buttonsUpdated = false;
    struct Host : UiHost {
        // A local struct cannot use the enclosing function's automatic variables, so the result
        // goes out through a pointer, which must be set before the reset calls the override.
        bool* flag;
        void updateCityButtons() override { *flag = true; }
    } host;
    host.flag = &buttonsUpdated;
    setUiHost(&host);

    MAP_ResetForNewGame();

    EXPECT_TRUE(buttonsUpdated);
    EXPECT_EQ(GameState.day, 0);  // although the template holds 1
    EXPECT_EQ(GameState.hour, 0);
    EXPECT_EQ(GameState.minute, 0);
    EXPECT_EQ(GameState.cash, 0);
    EXPECT_EQ(GameState.jetSpeed, 1);
    EXPECT_EQ(GameState.mapMode, 1);
    EXPECT_EQ(GameState.canActInCity, 1);
    EXPECT_EQ(GameState.gameResult, 0);
    EXPECT_EQ(GameState.difficulty, 0);
    EXPECT_EQ(GameState.countryCount, 40);
    EXPECT_EQ(GameState.continentCount, 7);
    EXPECT_EQ(GameSettings.mapActivated, 0);
    EXPECT_EQ(GameSettings.versionText.str(), "1.03");
    EXPECT_EQ(MoPR[3].IDX, 0);
    EXPECT_EQ(RZ[0].IDX, 0);
    EXPECT_EQ(RZT[2].IDX, 0);
    EXPECT_EQ(MRO[1].IDX, 0);
    EXPECT_EQ(CompetitorGroups[2].leader, 0);
    EXPECT_EQ(AchievementLog[0].value, 0);
    EXPECT_EQ(AchievementLog[1].kind, 0);
    EXPECT_EQ(zm[4].objectSlots[2], 0);
    EXPECT_EQ(zm[4].reserved1, 0);
    EXPECT_EQ(zm[4].reserved2, 1);
    EXPECT_EQ(zm[4].reserved3, 0);
    EXPECT_EQ(zm[4].reserved4, 0);
    EXPECT_EQ(zm[4].brand, 45);  // mission start sets the brands, not the reset
    EXPECT_EQ(CombatRecord.turn, 1);
    EXPECT_EQ(zm[1].ime[2].str(), firstCity);
    EXPECT_EQ(TypeCatalog[2].sub[1].price[3], superModelPrice);
    EXPECT_EQ(RegionSets[3].cities, region);
}

TEST_F(StartupTest, BuildRunsTheBitmapLoaderInItsPlace) {
    std::vector<int> order;
    setSharedBitmapLoader([&] {
        // The cities are built before the bitmaps, the region sets after.
        order.push_back(GameState.countryCount);
        order.push_back(RegionSets[1].code);
    });
    // An earlier test in the same process may have left code 151 in set 1. Without this wipe the
    // loader could read that old value, and order[1] would not be 0 even with the right sequence.
    for (auto& r : RegionSets) r = RegionSet{};
    MAP_InitGameData();
    // Two entries mean the loader ran exactly once, as each run pushes two. It is an ASSERT
    // because the next lines index the vector.
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], 40);
    EXPECT_EQ(order[1], 0);
}

TEST_F(StartupTest, PictureFailureEndsTheBuild) {
    // The exception has to pass through MAP_InitGameData with its type and path intact. If the
    // build swallowed it, FAIL below would be reached; another exception type would miss the catch
    // and fail the test.
    setSharedBitmapLoader([] { throw RuntimeFileError("\\SLI\\il\\0.BMP", "file not found"); });
    try {
        MAP_InitGameData();
        FAIL() << "the build went on without its pictures";
    } catch (const RuntimeFileError& e) {
        EXPECT_EQ(e.gamePath(), "\\SLI\\il\\0.BMP");
        EXPECT_NE(std::string(e.what()).find("0.BMP"), std::string::npos);
    }
}

TEST(Templates, BlankRecords) {
    CatalogItem blank = BlankItem();
    EXPECT_EQ(blank.ZV, 1);
    EXPECT_EQ(blank.IDX, 0);
    EXPECT_TRUE(blank.name.empty());
    EXPECT_EQ(blank.CENA, 0);
    GameStateRecord t = GameStateTemplate();
    // The template differs from a finished build: day is 1 here but 0 after build or reset, and
    // jetSpeed is 0 here but 1 afterwards.
    EXPECT_EQ(t.day, 1);
    EXPECT_EQ(t.mapMode, 1);
    EXPECT_EQ(t.canActInCity, 1);
    EXPECT_EQ(t.jetSpeed, 0);
    EXPECT_EQ(CombatRecordTemplate().turn, 1);
}

}  // namespace

namespace {

TEST_F(StartupTest, ResetRebuildsTheSameCatalogueButTheHomeCities) {
    DATA_InitStatusWords();
    MAP_InitGameData();
    ASSERT_EQ(RO[0].IDX, 599);
    // The end pointer is one past CatalogLast, so slot 0 and the last slot are both copied. A real
    // copy is needed because the reset rewrites the array in place.
    std::vector<CatalogItem> before(RO, RO + CatalogLast + 1);
    std::vector<MissionRecord> missions(MissionTable, MissionTable + MaxMissions + 1);
    // A game changes statuses and homes.
    RO[45].stt = SttPlayer;
    RO[45].zem = 3;
    RO[300].CENA = 1;
    MAP_ResetForNewGame();
    int movedHomes = 0;
    for (int k = 0; k <= CatalogLast; ++k) {
        const CatalogItem& a = before[k];
        const CatalogItem& b = RO[k];
        SCOPED_TRACE(k);
        EXPECT_EQ(a.IDX, b.IDX);
        EXPECT_EQ(a.TIP, b.TIP);
        EXPECT_EQ(a.PODTIP, b.PODTIP);
        EXPECT_EQ(a.name.str(), b.name.str());
        EXPECT_EQ(a.CENA, b.CENA);
        EXPECT_EQ(a.stt, b.stt);
        EXPECT_EQ(a.unique, b.unique);
        EXPECT_EQ(a.ZV, b.ZV);
        for (int n = 1; n <= StrengthKinds; ++n) EXPECT_EQ(a.strength[n], b.strength[n]);
        // Compares with the home from the first build, not with the 3 written to slot 45 above.
        if (a.zem != b.zem) {
            ++movedHomes;
            // Only people and jets of one kind get a new home, and always a city.
            EXPECT_EQ(b.unique, UniqueIndividual);
            EXPECT_GE(b.zem, 1);
            EXPECT_LE(b.zem, 40);
        }
    }
    // Without at least one changed home the checks inside the branch would never have run, and the
    // test would pass without testing them.
    EXPECT_GT(movedHomes, 0);
    // The missions were drawn once for the run: the reset keeps their units.
    EXPECT_EQ(MissionCount, BuiltInMissionCount);
    for (int m = 1; m <= MaxMissions; ++m) {
        SCOPED_TRACE("mission " + std::to_string(m));
        EXPECT_EQ(MissionTable[m].number, missions[m].number);
        EXPECT_EQ(MissionTable[m].name.str(), missions[m].name.str());
        for (int u = 1; u <= MaxMissionUnits; ++u) {
            EXPECT_EQ(MissionTable[m].units[u].item, missions[m].units[u].item) << "unit " << u;
            EXPECT_EQ(MissionTable[m].units[u].station, missions[m].units[u].station) << "unit " << u;
        }
    }
}

}  // namespace
