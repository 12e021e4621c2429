// FF_PlayEffect: the one routine that plays sounds. A catalogue index plays
// the voice of its item, 60000 the click every button makes. The sound plays
// on the game's one channel and the routine returns at once; a new effect
// cuts off the one still playing.
#pragma once

#include <cstdint>

// Plays the effect of the code. A code that names no file (an index outside
// the catalogue, an item whose type, subtype or star level has no voice,
// any code above 60000) plays nothing and leaves what plays alone.
void FF_PlayEffect(std::int32_t code);
