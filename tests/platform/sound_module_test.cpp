// The sound module: Qt Multimedia, and the audio system with it, is loaded
// when the first effect plays or the program warms sound up after its first
// frame, never at start.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/sound.h"
#include "tests/support/qt_app.h"

namespace fs = std::filesystem;

namespace {

bool libraryMapped(const std::string& name) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find(name) != std::string::npos) return true;
    return false;
}

// Under CTest every test runs in a program of its own, which is how the
// first half checks a fresh start; run all together, an earlier test may
// have loaded the module already.
TEST(SoundModule, QtMultimediaComesWithTheFirstSoundAndNotBefore) {
    testApp();
    const bool fresh = !soundModuleLoaded();
    if (fresh) {
        EXPECT_FALSE(libraryMapped("libQt6Multimedia.so")) << "Qt Multimedia is linked into the program";
        soundPlayer().stop();  // nothing has played: nothing to load for
        EXPECT_FALSE(soundModuleLoaded());
    }
    soundPlayer().play(fs::temp_directory_path() / "vk-no-such-effect.wav");
    soundPlayer().stop();
    EXPECT_TRUE(soundModuleLoaded());
    EXPECT_TRUE(libraryMapped("libvelmora_sound.so")) << "the sound module beside the program did not load";
    EXPECT_TRUE(libraryMapped("libQt6Multimedia.so"));
}

TEST(SoundModule, WarmingUpLoadsTheModuleOnceAndLeavesPlayingToTheEffects) {
    testApp();
    warmUpSound();
    warmUpSound();
    EXPECT_TRUE(soundModuleLoaded());
    EXPECT_TRUE(libraryMapped("libvelmora_sound.so"));
    // A player the tests install still takes every effect.
    struct Counting : SoundPlayer {
        int plays = 0;
        void play(const fs::path&) override { ++plays; }
        void stop() override {}
    } counting;
    setSoundPlayer(&counting);
    soundPlayer().play("x.wav");
    setSoundPlayer(nullptr);
    EXPECT_EQ(counting.plays, 1);
}

}  // namespace
