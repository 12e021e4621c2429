// The one sound channel of the game: asynchronous effects, where a new
// effect replaces the one still playing. A file that is missing or cannot be
// played is silent; so is everything when there is no audio device, or when
// the sound module cannot be loaded.
//
// The real player lives in a module of its own (platform/sound_backend/),
// loaded when the first effect plays or when warmUpSound() asks for it, so
// that Qt Multimedia costs nothing before the first screen is up.
#pragma once

#include <filesystem>
#include <string_view>

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Gets ready so that the first play does not wait for the audio system.
    virtual void prepare() {}
    // Stops what plays and starts file; returns at once.
    virtual void play(const std::filesystem::path& file) = 0;
    virtual void stop() = 0;
};

// The player in use: the Qt Multimedia one unless tests installed another.
SoundPlayer& soundPlayer();
// Installs a player (not owned); nullptr returns to the Qt Multimedia one.
void setSoundPlayer(SoundPlayer* player);

// Loads the sound module and opens the audio system now, if not done yet
// (the program calls it once its first frame is up).
void warmUpSound();
// Whether the sound module has been loaded (tried, successfully or not).
bool soundModuleLoaded();

// Plays the effect file a game path names ("\EFF\1CLICK.wav"). Whatever
// played before stops, also when the new file does not exist.
void playEffectFile(std::string_view gamePath);
