// Which sound an effect code names. A catalogue index speaks with the voice
// of its item (chosen by type, subtype and star level), 60000 is the click of
// every button. The playing itself (one channel, a new effect cutting off the
// old) belongs to the screens; this file only names the file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The click of every button and of every click that closes a box.
inline constexpr std::int32_t ClickEffectCode = 60000;
inline constexpr const char* ClickEffectFile = "1CLICK.wav";

// Folder of the effect files below the game root.
inline constexpr const char* EffectFolder = "\\EFF\\";

// The effect file of an item by type, subtype and star level; empty when the
// item has no voice.
std::string FF_EffectFileFor(int tip, int podtip, int zv);

// The file name that the code plays: the click for 60000, the voice of
// RO[code] for a catalogue index 1..1000. Empty for everything else (0, a
// negative code, 1001 and above, an item with no voice).
std::string FF_EffectFileName(std::int32_t code);

// The game path of the sound ("\EFF\1CLICK.wav"); empty when the code names
// no file. An empty path plays nothing.
std::string FF_EffectFor(std::int32_t code);

// Every effect file the game can play, the click first, each once.
std::vector<std::string> FF_EffectFileNames();
