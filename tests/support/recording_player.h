// A sound player for screen tests that plays nothing and keeps the file
// name of every effect asked for, in order; clicks() counts the button
// clicks among them.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sound.h"

class RecordingPlayer : public SoundPlayer {
public:
    void play(const std::filesystem::path& file) override { played.push_back(file.filename().string()); }
    void stop() override {}
    int clicks() const { return static_cast<int>(std::count(played.begin(), played.end(), "1CLICK.wav")); }
    std::vector<std::string> played;
};
