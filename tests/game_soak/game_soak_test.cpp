// The whole game on the rules alone: every mission, a share of the seeds in
// CI (the night run in bench/ plays them all), random legal actions up to
// the last deadline with the world checked after each one.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/game_soak/game_soak.h"

namespace {

// The seeds each mission plays here; VK_GAME_SOAK_SEEDS raises it.
int SeedsPerMission() {
    if (const char* v = std::getenv("VK_GAME_SOAK_SEEDS")) return std::max(1, std::atoi(v));
    return 50;
}

TEST(GameSoakTest, EveryMissionStaysSoundUnderRandomPlay) {
    game_soak::FreshGame();
    ASSERT_EQ(MissionCount, 33) << "the mission table changed";
    const int seeds = SeedsPerMission();
    int decided = 0, combats = 0, failures = 0, actions = 0, won = 0;
    for (std::uint8_t m = 1; m <= MissionCount; ++m) {
        int missionDecided = 0;
        for (int s = 1; s <= seeds; ++s) {
            const game_soak::GameReport r = game_soak::PlayGame(m, static_cast<std::uint32_t>(s));
            if (!r.failure.empty() && ++failures <= 20) ADD_FAILURE() << r.failure;
            if (r.result != 0) ++missionDecided;
            if (r.result == 1) ++won;
            actions += r.actions;
            combats += r.combats;
        }
        decided += missionDecided;
        // Up to its last deadline every mission gets decided.
        EXPECT_EQ(missionDecided, seeds) << "mission " << int(m);
    }
    std::printf("%d games, %d actions, %d combats, %d won, %d decided\n", seeds * MissionCount, actions, combats,
                won, decided);
    EXPECT_EQ(failures, 0);
    EXPECT_GT(combats, seeds * MissionCount) << "the random play reaches the combats";
}

// The soak's checks see the faults they stand for: each damage below, done
// to a freshly started mission, is reported.
TEST(GameSoakTest, TheChecksSeeBrokenRecords) {
    struct Case {
        const char* name;
        void (*damage)();
    };
    const Case cases[] = {
        {"an owned record past the catalogue", [] { MoPR[1].IDX = static_cast<std::uint16_t>(RO[0].IDX + 1); }},
        {"an owned record in no city", [] { MoPR[1].country = 200; }},
        {"a city slot naming an empty record",
         [] {
             MoPR[MaxOwnedObjects].IDX = 0;
             zm[3].objectSlots[1] = MaxOwnedObjects;
         }},
        {"a market row past the catalogue", [] { RZ[1].IDX = static_cast<std::uint16_t>(RO[0].IDX + 5); }},
        {"no current city", [] { GameState.currentCountry = 0; }},
    };
    game_soak::FreshGame().put();
    SC_PUNIizMSCENuG(2);
    FF_POPUNI_NOVI_MoPR(1, OwnedModeCharacter, 0);
    ASSERT_EQ(game_soak::IndexFault(), "");
    ASSERT_EQ(GameState.freeSeats, game_soak::FreeSeatsFromRecords());
    ASSERT_EQ(GameState.totalSeats, game_soak::TotalSeatsFromRecords());
    ASSERT_NE(MoPR[1].IDX, 0) << "the mission gives the player a unit";
    game_soak::WorldCopy started;
    started.take();
    for (const Case& c : cases) {
        started.put();
        c.damage();
        EXPECT_NE(game_soak::IndexFault(), "") << c.name;
    }
}

}  // namespace
