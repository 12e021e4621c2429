// What every screen benchmark program stands on: an offscreen Qt
// application named after the program, a game root freshly generated into
// the temporary folder (removed again at the end), a run-time error path
// that stays quiet and, where the program wants it, a sound player that
// plays nothing. useRoot() makes the generated root the game's root with
// empty path and picture caches; call it once the world is built, since
// the start-up build takes the current folder as the root (buildWorld and
// buildFreshWorld do both). Also the company the screen benchmarks play with.
// Header-only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include <QApplication>
#include <QGuiApplication>
#include <QPointingDevice>

#include "platform/display.h"
#include "platform/pictures.h"
#include "platform/shared_bitmaps.h"
#include "platform/sound.h"
#include "tools/artgen/registry.h"
#include "world/catalog.h"
#include "world/gamepath.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/startup.h"
#include "world/timesource.h"
#include "world/world_tables.h"

#include "tests/combat/combat_world.h"

class BenchSilentPlayer : public SoundPlayer {
public:
    void play(const std::filesystem::path&) override {}
    void stop() override {}
};

class BenchRoot {
public:
    // Widgets: a QApplication (forms, dialogs); GuiOnly: a QGuiApplication
    // for programs that draw on images alone.
    enum class App { Widgets, GuiOnly };

    explicit BenchRoot(const char* program, App app = App::Widgets) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static std::string name;
        name = program;
        static char* argv[] = {name.data(), nullptr};
        if (app == App::Widgets)
            app_ = new QApplication(argc, argv);
        else
            app_ = new QGuiApplication(argc, argv);
        // Qt keeps its input devices in a list made the first time one is
        // asked for. Asked now, it outlives a benchmark's forms kept until
        // the program ends; asked first by an event loop inside a
        // benchmark, it would be gone when those forms are destroyed.
        QPointingDevice::primaryPointingDevice();
        root_ = std::filesystem::temp_directory_path() /
                (std::string("vk-") + program + "-" + std::to_string(::getpid()));
        artgen::generateRoot(root_);
        setRuntimeErrorSink([](const std::string&) {});
    }
    ~BenchRoot() {
        setRuntimeErrorSink({});
        setSoundPlayer(nullptr);
        setTimeSource(nullptr);
        std::error_code ec;
        // A program that made the root its current folder leaves it first.
        if (std::filesystem::current_path(ec) == root_)
            std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
        std::filesystem::remove_all(root_, ec);
    }
    BenchRoot(const BenchRoot&) = delete;
    BenchRoot& operator=(const BenchRoot&) = delete;

    const std::filesystem::path& root() const { return root_; }

    void useRoot() const {
        rootPath = root_.string();
        gamepath::clearCache();
        pictures::clearCache();
    }
    void silenceSounds() { setSoundPlayer(&silent_); }
    // The start-up build's tables, then the root in use with the shared
    // bitmaps.
    void buildWorld() const {
        DATA_InitStatusWords();
        MAP_InitGameData();
        useRoot();
        loadSharedBitmaps();
    }
    // The whole start-up build with no competitor group, then the root in
    // use with the shared bitmaps, in a release build at font scale 1.
    void buildFreshWorld() const {
        BuildFreshWorld();
        useRoot();
        loadSharedBitmaps();
        GameSettings.fontScale = 1.0;
        GameSettings.releaseBuild = 1;
    }

private:
    QGuiApplication* app_ = nullptr;  // lives as long as the program
    std::filesystem::path root_;
    BenchSilentPlayer silent_;
};

// The company of the screen benchmarks: its names and cash, the character,
// the first jet with `seats` seats in all and `passengers` people of the
// catalogue (from the first) travelling in it. Returns the next person.
inline int BenchCompany(std::uint16_t seats, int passengers) {
    GameState.ceoName = "Mira Castellane";
    GameState.companyName = "Velmora Couture";
    GameState.cash = 1234567;
    FF_POPUNI_NOVI_MoPR(1, OwnedModeCharacter, 0);
    FF_POPUNI_NOVI_MoPR(CatalogFirstJet, OwnedModeUnit, 0);
    GameState.totalSeats = seats;
    int person = CatalogFirstPerson;
    for (int k = 0; k < passengers; ++k) FF_POPUNI_NOVI_MoPR(static_cast<std::uint16_t>(person++), OwnedModeUnit, 0);
    return person;
}
