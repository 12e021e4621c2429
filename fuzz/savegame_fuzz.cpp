// Feeds arbitrary bytes to the saved-game loader over the fixture world.
// Besides the sanitizers, two properties abort the run:
//  - a refused file leaves the world exactly as it was and says why;
//  - an accepted file leaves a world that saves to a file which loads again
//    into a fresh world to the very same state.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "fuzz/savegame_fixture.h"
#include "world/savegame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The fixture world is the same for every input; so is its save.
    static const std::vector<std::uint8_t> before = [] {
        savefixture::buildWorld();
        return MENI_BuildSaveImage();
    }();
    savefixture::buildWorld();

    std::string error;
    if (!MENI_ApplySaveImage(std::span<const std::uint8_t>(data, size), error)) {
        if (error.empty()) std::abort();
        if (MENI_BuildSaveImage() != before) std::abort();
        return 0;
    }

    const std::vector<std::uint8_t> loaded = MENI_BuildSaveImage();
    savefixture::buildWorld();
    std::string again;
    if (!MENI_ApplySaveImage(loaded, again)) std::abort();
    if (MENI_BuildSaveImage() != loaded) std::abort();
    return 0;
}
