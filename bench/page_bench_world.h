// What the page benchmarks start from: an offscreen application, a freshly
// generated game root taken as the current folder, the world built as at
// start-up with the shared bitmaps, a clock whose waits do not sleep and a
// silent sound player. A mission world adds the company a few days into
// play: objects in ten cities, a jet, 19 passengers and six staff in the
// current city. Header-only; one per benchmark program.
#pragma once

#include <cstdint>
#include <filesystem>

#include "bench/screen_bench_root.h"
#include "platform/display.h"
#include "platform/shared_bitmaps.h"
#include "shell/program.h"
#include "world/catalog.h"
#include "world/mission_fill.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/startup.h"
#include "world/timesource.h"

#include "tests/support/read_clock.h"

class PageBenchWorld {
public:
    explicit PageBenchWorld(const char* program) : root_(program) {
        setTimeSource(&clock_);
        root_.silenceSounds();
        // The start-up build takes the current folder as the game root.
        std::filesystem::current_path(root_.root());
        root_.useRoot();
        SHELL_BuildWorld();
        loadSharedBitmaps();
        GameSettings.fontScale = 1.0;
        display_ = new GameDisplay();
        display_->show();
    }

    GameDisplay* display() const { return display_; }
    const std::filesystem::path& root() const { return root_.root(); }

    // The mission's world with the company a few days into play.
    void startMission(std::uint8_t mission, std::uint8_t city) {
        MAP_ResetForNewGame();
        SC_PUNIizMSCENuG(mission);
        GameState.currentCountry = city;
        GameState.canActInCity = 1;
        GameState.day = 5;
        int person = BenchCompany(25, 19);
        for (int k = 0; k < 6; ++k) FF_POPUNI_NOVI_MoPR(static_cast<std::uint16_t>(person++), OwnedModeUnit, city);
        int cities = 0;
        for (int c = 1; c <= GameState.countryCount && cities < 10; c += 4, ++cities)
            for (int id = CatalogFirstObject; id <= RO[0].IDX; ++id)
                if (IsObjectType(RO[id].TIP)) {
                    ff_FORMIRAJ_BAZU(static_cast<std::uint8_t>(c), static_cast<std::uint16_t>(id));
                    break;
                }
    }

private:
    BenchRoot root_;
    ReadTickTimeSource clock_{5000};
    GameDisplay* display_ = nullptr;
};
