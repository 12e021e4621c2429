// Writes real saves of the fixture world into a folder: the seed corpus of
// the saved-game fuzz target. Usage: savegame_corpus <folder>
#include <cstdio>
#include <filesystem>
#include <string>

#include "fuzz/savegame_fixture.h"
#include "world/savegame.h"

namespace {

bool save(const std::filesystem::path& folder, const char* name) {
    std::string error;
    if (MENI_WriteSaveFile(folder / name, error)) return true;
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);

    bool ok = true;
    savefixture::buildWorld();
    ok = save(folder, "fresh.sav") && ok;
    savefixture::playGame();
    ok = save(folder, "played.sav") && ok;
    savefixture::fillLog(500);
    ok = save(folder, "full-log.sav") && ok;
    GameState.gameResult = ResultWon;
    GameState.missionName = "";
    MRO[0].IDX = 0;
    ok = save(folder, "won.sav") && ok;
    return ok ? 0 : 1;
}
