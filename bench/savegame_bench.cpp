// Saving and loading a game of the built-in world (984 records, 141,696
// bytes): a mission filled, the character made, a log of won actions. The
// file variants go through a real file in a temporary folder, as the save
// and load commands do (temporary file, flush, rename; read whole, check,
// apply). The in-memory variants show what the encoding and the checks
// cost alone. Goal: each under 5 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "world/mission_fill.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/savegame.h"
#include "world/startup.h"
#include "world/timesource.h"
#include "world/world_tables.h"

namespace fs = std::filesystem;

namespace {

// A game under way in the built-in world.
void GameUnderWay(FakeTimeSource& clock) {
    setTimeSource(&clock);
    const std::string root = rootPath;
    DATA_InitStatusWords();
    MAP_InitGameData();
    rootPath = root;
    SC_PUNIizMSCENuG(12);
    GameState.ceoName = "Bench Marker";
    FF_POPUNI_NOVI_MoPR(1, OwnedModeCharacter, 0);
    GameState.day = 14;
    GameState.hour = 9;
    AchievementLog[0].value = 300;
    for (int n = 1; n <= 300; ++n)
        AchievementLog[n] = AchievementEntry{static_cast<std::uint16_t>(n % 3 == 0 ? 1 : 20000 + 41 + n % 50),
                                             static_cast<std::uint16_t>(1 + n % 40)};
}

// A folder of its own under the system's temporary folder, removed at the end.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "vk-save-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
    fs::path path;
};

void BM_BuildSaveImage(benchmark::State& state) {
    FakeTimeSource clock(5000);
    GameUnderWay(clock);
    for (auto _ : state) {
        std::vector<std::uint8_t> image = MENI_BuildSaveImage();
        benchmark::DoNotOptimize(image.data());
    }
    setTimeSource(nullptr);
}
BENCHMARK(BM_BuildSaveImage)->Unit(benchmark::kMicrosecond);

void BM_ApplySaveImage(benchmark::State& state) {
    FakeTimeSource clock(5000);
    GameUnderWay(clock);
    const std::vector<std::uint8_t> image = MENI_BuildSaveImage();
    std::string error;
    for (auto _ : state) {
        const bool ok = MENI_ApplySaveImage(image, error);
        benchmark::DoNotOptimize(ok);
        if (!ok) state.SkipWithError(error.c_str());
    }
    setTimeSource(nullptr);
}
BENCHMARK(BM_ApplySaveImage)->Unit(benchmark::kMicrosecond);

void BM_SaveToFile(benchmark::State& state) {
    FakeTimeSource clock(5000);
    GameUnderWay(clock);
    TempFolder folder;
    const fs::path file = folder.path / "bench.sav";
    std::string error;
    for (auto _ : state) {
        const bool ok = MENI_WriteSaveFile(file, error);
        benchmark::DoNotOptimize(ok);
        if (!ok) state.SkipWithError(error.c_str());
    }
    setTimeSource(nullptr);
}
BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMicrosecond);

void BM_LoadFromFile(benchmark::State& state) {
    FakeTimeSource clock(5000);
    GameUnderWay(clock);
    TempFolder folder;
    const fs::path file = folder.path / "bench.sav";
    std::string error;
    if (!MENI_WriteSaveFile(file, error)) state.SkipWithError(error.c_str());
    for (auto _ : state) {
        const bool ok = MENI_ReadSaveFile(file, error);
        benchmark::DoNotOptimize(ok);
        if (!ok) state.SkipWithError(error.c_str());
    }
    setTimeSource(nullptr);
}
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMicrosecond);

}  // namespace
