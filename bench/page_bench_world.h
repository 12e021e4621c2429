// What the page benchmarks start from: an offscreen application, a freshly
// generated game root taken as the current folder, the world built as at
// start-up with the shared bitmaps, a clock whose waits do not sleep and a
// silent sound player. A mission world adds the company a few days into
// play: objects in ten cities, a jet, 19 passengers and six staff in the
// current city. Header-only; one per benchmark program.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include <unistd.h>

#include <QApplication>

#include "platform/display.h"
#include "platform/pictures.h"
#include "platform/shared_bitmaps.h"
#include "platform/sound.h"
#include "shell/program.h"
#include "tools/artgen/registry.h"
#include "world/catalog.h"
#include "world/gamepath.h"
#include "world/mission_fill.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/startup.h"
#include "world/timesource.h"

#include "tests/support/read_clock.h"

class BenchSilentPlayer : public SoundPlayer {
public:
    void play(const std::filesystem::path&) override {}
    void stop() override {}
};

class PageBenchWorld {
public:
    explicit PageBenchWorld(const char* program) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static std::string name;
        name = program;
        static char* argv[] = {name.data(), nullptr};
        app_ = new QApplication(argc, argv);
        root_ = std::filesystem::temp_directory_path() / (std::string("vk-") + program + "-" + std::to_string(::getpid()));
        artgen::generateRoot(root_);
        setRuntimeErrorSink([](const std::string&) {});
        setTimeSource(&clock_);
        setSoundPlayer(&silent_);
        // The start-up build takes the current folder as the game root.
        std::filesystem::current_path(root_);
        rootPath = root_.string();
        gamepath::clearCache();
        pictures::clearCache();
        SHELL_BuildWorld();
        loadSharedBitmaps();
        GameSettings.fontScale = 1.0;
        display_ = new GameDisplay();
        display_->show();
    }
    ~PageBenchWorld() {
        setRuntimeErrorSink({});
        setSoundPlayer(nullptr);
        setTimeSource(nullptr);
        std::error_code ec;
        std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
        std::filesystem::remove_all(root_, ec);
    }

    GameDisplay* display() const { return display_; }
    const std::filesystem::path& root() const { return root_; }

    // The mission's world with the company a few days into play.
    void startMission(std::uint8_t mission, std::uint8_t city) {
        MAP_ResetForNewGame();
        SC_PUNIizMSCENuG(mission);
        GameState.ceoName = "Mira Castellane";
        GameState.companyName = "Velmora Couture";
        GameState.currentCountry = city;
        GameState.canActInCity = 1;
        GameState.cash = 1234567;
        GameState.day = 5;
        FF_POPUNI_NOVI_MoPR(1, OwnedModeCharacter, 0);
        FF_POPUNI_NOVI_MoPR(CatalogFirstJet, OwnedModeUnit, 0);
        GameState.totalSeats = 25;
        int person = CatalogFirstPerson;
        for (int k = 0; k < 19; ++k) FF_POPUNI_NOVI_MoPR(static_cast<std::uint16_t>(person++), OwnedModeUnit, 0);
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
    QApplication* app_ = nullptr;
    std::filesystem::path root_;
    ReadTickTimeSource clock_{5000};
    BenchSilentPlayer silent_;
    GameDisplay* display_ = nullptr;
};
