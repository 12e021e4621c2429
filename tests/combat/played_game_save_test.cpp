// A game of the built-in world played a little and saved: a mission filled,
// units hired and an object bought in the market, days passed, a fashion
// show fought to its end and a won campaign booked. Loaded into the fresh
// world of a new game, every field the file holds comes back and every
// field it does not hold keeps the fresh world's value.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "combat/outcome.h"
#include "combat/session.h"
#include "combat/setup.h"
#include "world/ff_core.h"
#include "world/market.h"
#include "world/mission_fill.h"
#include "world/missions.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/savegame.h"
#include "world/startup.h"
#include "world/timesource.h"
#include "world/uihost.h"

#include "tests/combat/combat_world.h"
#include "tests/support/played_combat.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uint8_t MoscowOscar = 15;  // "Moscow Fashion Oscar": 20 characters

int OwnedCount() {
    int n = 0;
    for (int i = 1; i <= MaxOwnedObjects; ++i)
        if (MoPR[i].IDX != 0) ++n;
    return n;
}

// The first market row of the category whose record passes the test.
template <typename Test>
int MarketRow(std::uint16_t category, Test test) {
    bu_FillMarketList(category);
    for (int r = 1; r <= RZT[0].IDX; ++r)
        if (test(RZT[r])) return r;
    return 0;
}

class PlayedGameSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        setTimeSource(&fake);
        const std::string root = rootPath;
        BuildFreshWorld();
        rootPath = root;
        ASSERT_EQ(RO[0].IDX, 599) << "the built-in catalogue changed: what these tests count no longer describes it";
        std::string pattern = (fs::temp_directory_path() / "vk-played-save-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        if (!folder.empty()) fs::remove_all(folder, ec);
        MAP_ResetForNewGame();
        setUiHost(nullptr);
        setTimeSource(nullptr);
    }

    FakeTimeSource fake{90210};
    fs::path folder;
};

TEST_F(PlayedGameSaveTest, EveryFieldTheFileHoldsComesBackTheRestStaysFresh) {
    // The mission and the player's character.
    SC_PUNIizMSCENuG(MoscowOscar);
    GameState.ceoName = "Mila Petrovna";
    GameState.companyName = "Velmora Moscow";
    FF_POPUNI_NOVI_MoPR(1, OwnedModeCharacter, 0);
    for (int k = 1; k <= StrengthKinds; ++k) MoPR[0].strength[k] = 9;
    const int started = OwnedCount();
    ASSERT_GT(started, 0);

    // The market: a role into the jet, a company object for the city.
    GameState.cash += 2000000;
    const int role = MarketRow(MarketPeople, [](const CatalogItem& r) { return r.unique == UniqueRole; });
    ASSERT_NE(role, 0);
    ASSERT_EQ(bu_HireIntoJet(role), MarketResult::Bought);
    const int object = MarketRow(MarketObjects, [](const CatalogItem& r) { return r.TIP == TipBrandObject; });
    ASSERT_NE(object, 0);
    ASSERT_EQ(bu_DeployIntoCity(object), MarketResult::Bought);
    EXPECT_EQ(OwnedCount(), started + 2);

    // Days pass; a fashion show is fought to its end with every unit deployed.
    FF_AdvanceClock(3, 5, 0);
    ASSERT_EQ(C3_SetupCombat(CombatFashionShow, GameState.currentCountry, 0, 0, 0), CombatKindFashion);
    {
        CombatSession session;
        session.begin();
        ASSERT_GT(session.deployList().count(), 0) << "the mission's model is with the player";
        EXPECT_TRUE(DeployAllAndFight(session));
        session.close();
    }
    // A won campaign in the city, booked as the combat screen's outcome.
    ASSERT_EQ(C3_SetupCombat(CombatMarketingCampaign, GameState.currentCountry, 0, 0, 0), CombatKindBrand);
    C3_ApplyOutcome(OutcomeFought, CombatPlayerWon);
    CombatRecord = CombatRecordTemplate();
    ASSERT_GE(AchievementLog[0].value, 1);
    GameState.gameResult = ResultRunning;

    // Fields the file does not hold.
    ASSERT_EQ(GameState.missionSubtype, MissionTable[MoscowOscar].variant);
    // A unit won over in a fight and one that fights across its continent.
    for (int i = 1, marked = 0; i <= MaxOwnedObjects && marked < 2; ++i) {
        if (MoPR[i].IDX == 0 || IsObjectType(MoPR[i].TIP) || IsJet(MoPR[i].TIP, MoPR[i].PODTIP)) continue;
        (marked++ == 0 ? MoPR[i].captured : MoPR[i].continentWide) = 1;
    }

    const std::vector<std::uint8_t> saved = MENI_BuildSaveImage();
    std::string error;
    ASSERT_TRUE(MENI_WriteSaveFile(folder / "moscow.sav", error)) << error;
    const std::int32_t cash = GameState.cash;
    const std::uint16_t day = GameState.day;
    const std::uint8_t city = GameState.currentCountry;
    const std::int8_t brand = zm[city].brand;
    const int owned = OwnedCount();
    const std::uint16_t logged = AchievementLog[0].value;

    // The fresh world of a new game, as the main menu has it.
    MAP_ResetForNewGame();
    GameState.score = 77;
    GameState.trainingMode = 1;
    GameState.missionSubtype = 3;
    std::vector<std::uint8_t> freshHomes;
    for (int n = 1; n <= RO[0].IDX; ++n) freshHomes.push_back(RO[n].zem);
    const std::uint16_t freshMarket = RZ[0].IDX;

    ASSERT_TRUE(MENI_ReadSaveFile(folder / "moscow.sav", error)) << error;
    EXPECT_TRUE(MENI_BuildSaveImage() == saved) << "the loaded world does not save to the same file";
    EXPECT_EQ(GameState.cash, cash);
    EXPECT_EQ(GameState.day, day);
    EXPECT_EQ(GameState.currentCountry, city);
    EXPECT_EQ(zm[city].brand, brand);
    EXPECT_EQ(OwnedCount(), owned);
    EXPECT_EQ(AchievementLog[0].value, logged);
    EXPECT_EQ(GameState.ceoName, "Mila Petrovna");
    EXPECT_EQ(GameState.missionName, "Moscow Fashion Osc");  // 18 characters kept

    // Not in the file: the fresh world's values stay.
    EXPECT_EQ(GameState.score, 77);
    EXPECT_EQ(GameState.trainingMode, 1);
    EXPECT_EQ(GameState.missionSubtype, 3);
    for (int i = 0; i <= MaxOwnedObjects; ++i) {
        EXPECT_EQ(MoPR[i].continentWide, 0) << "record " << i;
        EXPECT_EQ(MoPR[i].captured, 0) << "record " << i;
    }
    std::vector<std::uint8_t> homes;
    for (int n = 1; n <= RO[0].IDX; ++n) homes.push_back(RO[n].zem);
    EXPECT_EQ(homes, freshHomes);
    EXPECT_EQ(RZ[0].IDX, freshMarket);
}

}  // namespace
