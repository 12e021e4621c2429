// What the rules tests of travel and the day cycle start from: the world of
// the start-up build made from the generated root, the character in the
// company, brands strong enough everywhere that no city draws an entry
// attack or the day's competition event unless a test makes one, a fake
// clock and a host that logs every call in order. Qt-free.
#pragma once

#include <cstdint>
#include <filesystem>
#include <system_error>

#include <gtest/gtest.h>

#include "tests/combat/combat_world.h"
#include "tests/map/day_sequence_host.h"
#include "tests/support/test_world.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/timesource.h"
#include "world/uihost.h"

class DayRulesTest : public ::testing::Test {
protected:
    explicit DayRulesTest(std::uint32_t startTick) : clock(startTick) {}

    void SetUp() override {
        setTimeSource(&clock);
        ResetTestWorld();
        // Start-up takes the current folder as the game root and loads the
        // shared pictures from it when a screen test installed their loader
        // earlier in the run: the generated root.
        std::error_code ec;
        const std::filesystem::path cwd = std::filesystem::current_path(ec);
        std::filesystem::current_path(VK_GAME_ROOT, ec);
        BuildFreshWorld();
        std::filesystem::current_path(cwd, ec);
        FF_POPUNI_NOVI_MoPR(1, OwnedModeCharacter, 0);
        for (int c = 1; c <= CountryLast; ++c) zm[c].brand = 90;
        setUiHost(&host);
    }
    void TearDown() override {
        setUiHost(nullptr);
        setTimeSource(nullptr);
        ResetTestWorld();
    }

    FakeTimeSource clock;
    DaySequenceHost host;
};
