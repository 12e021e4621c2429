#include "map/effects_play.h"

#include <string>

#include "platform/sound.h"
#include "world/effects.h"

void FF_PlayEffect(std::int32_t code) {
    const std::string path = FF_EffectFor(code);
    // An empty path would name the effect folder itself; nothing to play.
    if (path.empty()) return;
    playEffectFile(path);
}
