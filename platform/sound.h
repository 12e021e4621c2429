// The one sound channel of the game: asynchronous effects, where a new
// effect replaces the one still playing. A file that is missing or cannot be
// played is silent; so is everything when there is no audio device.
#pragma once

#include <filesystem>
#include <string_view>

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Stops what plays and starts file; returns at once.
    virtual void play(const std::filesystem::path& file) = 0;
    virtual void stop() = 0;
};

// The player in use: the Qt Multimedia one unless tests installed another.
SoundPlayer& soundPlayer();
// Installs a player (not owned); nullptr returns to the Qt Multimedia one.
void setSoundPlayer(SoundPlayer* player);

// Plays the effect file a game path names ("\EFF\1CLICK.wav"). Whatever
// played before stops, also when the new file does not exist.
void playEffectFile(std::string_view gamePath);
