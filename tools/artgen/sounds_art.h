// The sound effects of \EFF\: the click of every button and the short voice
// or noise each kind of hired person makes. Every effect is synthesised here
// from envelopes, filtered noise and sine partials, so the same sources
// always give the same samples.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <QByteArray>

namespace artgen {

class AssetRegistry;

constexpr int EffectSampleRate = 22050;

// A RIFF WAVE file: PCM, 16 bits, one channel, EffectSampleRate.
QByteArray encodeWav(const std::vector<std::int16_t>& samples);

// The samples of an effect by its file name ("1CLICK.wav"). Throws
// std::logic_error for a name we have no sound for.
std::vector<std::int16_t> synthesiseEffect(std::string_view fileName);

// Adds EFF/<name> for every effect the game can play.
void registerSounds(AssetRegistry& registry);

}  // namespace artgen
