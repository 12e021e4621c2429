// The whole game root, generated into an empty folder: how long the build's
// generator step takes, and how much the root holds (files, their bytes, and
// the space they take on disk).
#include <cstdint>
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "tools/artgen/registry.h"

namespace fs = std::filesystem;

namespace {

// Text drawing needs a GUI application, as in the generator's own main.
void ensureGuiApplication() {
    static QGuiApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "artgen_bench";
        static char* argv[] = {name, nullptr};
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
}

struct RootSize {
    std::int64_t files = 0;
    std::int64_t bytes = 0;      // the files' lengths
    std::int64_t onDisk = 0;     // blocks the files and folders take
};

RootSize measure(const fs::path& root) {
    RootSize size;
    for (auto& e : fs::recursive_directory_iterator(root)) {
        struct stat st {};
        if (::lstat(e.path().c_str(), &st) != 0) continue;
        size.onDisk += static_cast<std::int64_t>(st.st_blocks) * 512;
        if (S_ISREG(st.st_mode)) {
            ++size.files;
            size.bytes += st.st_size;
        }
    }
    return size;
}

void BM_GenerateWholeRoot(benchmark::State& state) {
    ensureGuiApplication();
    const fs::path root = fs::temp_directory_path() / ("vk-artgen-bench-" + std::to_string(::getpid()));
    RootSize size;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(root);
        state.ResumeTiming();
        artgen::GenerateResult r = artgen::generateRoot(root);
        benchmark::DoNotOptimize(r);
        state.PauseTiming();
        size = measure(root);
        state.ResumeTiming();
    }
    fs::remove_all(root);
    state.counters["files"] = static_cast<double>(size.files);
    state.counters["root_MiB"] = static_cast<double>(size.bytes) / (1024.0 * 1024.0);
    state.counters["on_disk_MiB"] = static_cast<double>(size.onDisk) / (1024.0 * 1024.0);
}
BENCHMARK(BM_GenerateWholeRoot)->Unit(benchmark::kMillisecond)->Iterations(3);

// A second run over an up-to-date root: every file is compared, none written.
void BM_RegenerateUpToDateRoot(benchmark::State& state) {
    ensureGuiApplication();
    const fs::path root = fs::temp_directory_path() / ("vk-artgen-bench-again-" + std::to_string(::getpid()));
    fs::remove_all(root);
    artgen::generateRoot(root);
    for (auto _ : state) {
        artgen::GenerateResult r = artgen::generateRoot(root);
        benchmark::DoNotOptimize(r);
    }
    fs::remove_all(root);
}
BENCHMARK(BM_RegenerateUpToDateRoot)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
