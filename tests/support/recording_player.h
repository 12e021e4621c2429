// A sound player for screen tests that plays nothing and keeps the file
// name of every effect asked for, in order.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/sound.h"

class RecordingPlayer : public SoundPlayer {
public:
    void play(const std::filesystem::path& file) override { played.push_back(file.filename().string()); }
    void stop() override {}
    std::vector<std::string> played;
};
