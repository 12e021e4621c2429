// Start-up of the game: from process start to the main menu's first painted
// frame, with the resident memory at that moment, beside a bare Qt window
// program measured the same way; and the processor time the game takes
// while it sits on the menu.
//
// The game is bin/velmora of this build, run in the game root bin/../root
// on the offscreen platform (unless QT_QPA_PLATFORM says otherwise). With
// VELMORA_FIRST_FRAME set it prints "first-frame rss-kb=<n>" after the
// menu's first paint. The bare window is this program itself, started with
// VK_BENCH_BARE_WINDOW=1: an 800 x 600 window that prints the same line
// after its first paint.
//
// The game's start includes the waits the start-up build prescribes: a wait
// of 20 ms, which returns after 5 ms, for each of the 130 unique people and
// jets of the catalogue, 650 ms in all. They are counted on a clock that
// stands still except while waiting, so each wait counts its whole 5 ms (the
// test clock, which moves a millisecond on every read, counts 4). The goal
// is bare window x 1.5 plus those waits: goal_ms, and over_goal_ms by how
// much the game misses it (negative when it meets it).
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <QApplication>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include "platform/resident_memory.h"
#include "platform/shared_bitmaps.h"
#include "world/startup.h"
#include "world/timesource.h"
#include "world/world_tables.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// The bare window: what any Qt program pays to put one window up.
class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        if (reported_) return;
        reported_ = true;
        std::printf("first-frame rss-kb=%ld\n", residentKilobytes());
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }

private:
    bool reported_ = false;
};

int runBareWindow() {
    int argc = 1;
    char name[] = "bare-window";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    BareWindow window;
    window.setFixedSize(800, 600);
    window.setWindowTitle(QStringLiteral("bare window"));
    window.show();
    return QApplication::exec();
}

// This program is also the bare window program.
const bool bareWindowRun = [] {
    if (std::getenv("VK_BENCH_BARE_WINDOW")) std::exit(runBareWindow());
    return false;
}();

fs::path ownFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

struct Child {
    pid_t pid = -1;
    FILE* out = nullptr;
};

// Starts program in folder with extra environment entries; its standard
// output comes back through a pipe.
Child spawn(const fs::path& program, const fs::path& folder, const std::vector<std::string>& extraEnv) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    bool platformSet = std::getenv("QT_QPA_PLATFORM") != nullptr;
    for (const std::string& e : extraEnv) env.push_back(e);
    if (!platformSet) env.emplace_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    std::string path = program.string();
    char* argv[] = {path.data(), nullptr};
    Child child;
    if (posix_spawn(&child.pid, path.c_str(), &actions, nullptr, argv, envp.data()) != 0) child.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    child.out = fdopen(pipeFds[0], "r");
    return child;
}

// Reads the child's output up to the first-frame line; the resident memory
// it names, or -1 when the child ended without it.
long awaitFirstFrame(Child& child) {
    char line[256];
    while (child.out && std::fgets(line, sizeof line, child.out)) {
        long rss = 0;
        if (std::sscanf(line, "first-frame rss-kb=%ld", &rss) == 1) return rss;
    }
    return -1;
}

void finish(Child& child, bool stop) {
    if (child.pid > 0) {
        if (stop) kill(child.pid, SIGTERM);
        int status = 0;
        waitpid(child.pid, &status, 0);
    }
    if (child.out) std::fclose(child.out);
    child = {};
}

// Processor time of a process so far, in clock ticks.
long cpuTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    const auto close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string f;
    long utime = 0, stime = 0;
    for (int n = 3; n <= 15 && fields >> f; ++n) {
        if (n == 14) utime = std::stol(f);
        if (n == 15) stime = std::stol(f);
    }
    return utime + stime;
}

// A clock that moves only while the program waits, by the whole wait.
class WaitOnlyClock final : public TimeSource {
public:
    std::uint32_t tickCount() override { return static_cast<std::uint32_t>(1000 + slept_); }
    std::uint64_t steadyMs() override { return 1000 + slept_; }
    void timeOfDay(std::int32_t& seconds, std::int32_t& milliseconds) override {
        seconds = static_cast<std::int32_t>(slept_ / 1000 % 60);
        milliseconds = static_cast<std::int32_t>(slept_ % 1000);
    }
    void sleepMs(std::uint32_t ms) override { slept_ += ms; }
    std::uint64_t sleptMs() const { return slept_; }

private:
    std::uint64_t slept_ = 0;
};

// The milliseconds the start-up build spends in its prescribed waits: the
// build run here, headless, on a clock that only counts them.
double prescribedStartupWaitMs() {
    static const double ms = [] {
        WaitOnlyClock counting;
        setTimeSource(&counting);
        DATA_InitStatusWords();
        MAP_InitGameData();
        setTimeSource(nullptr);
        return static_cast<double>(counting.sleptMs());
    }();
    return ms;
}

// The start-up build as it runs in the game, shared pictures and waits
// included, in this process and in the game root: what the game spends
// before its first screen exists.
double realStartupBuildMs() {
    static const double ms = [] {
        std::error_code ec;
        const fs::path before = fs::current_path(ec);
        fs::current_path(ownFolder().parent_path() / "root", ec);
        installSharedBitmapLoader();
        const auto start = std::chrono::steady_clock::now();
        DATA_InitStatusWords();
        MAP_InitGameData();
        const auto end = std::chrono::steady_clock::now();
        setSharedBitmapLoader(nullptr);
        fs::current_path(before, ec);
        return std::chrono::duration<double, std::milli>(end - start).count();
    }();
    return ms;
}

// Returns the mean seconds of the iterations.
double measureFirstFrame(benchmark::State& state, const fs::path& program, const fs::path& folder,
                         const std::vector<std::string>& env) {
    if (!fs::exists(program)) {
        state.SkipWithError(("no program at " + program.string()).c_str());
        return 0;
    }
    long rss = 0;
    double total = 0;
    int runs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Child child = spawn(program, folder, env);
        rss = awaitFirstFrame(child);
        const auto end = std::chrono::steady_clock::now();
        finish(child, false);
        if (rss < 0) {
            state.SkipWithError("the program ended before its first frame");
            return 0;
        }
        const double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
        ++runs;
    }
    state.counters["rss_kb"] = static_cast<double>(rss);
    return runs > 0 ? total / runs : 0;
}

// The bare window's mean time to its first frame over a few runs, in ms.
double bareWindowMs() {
    static const double ms = [] {
        const fs::path self = ownFolder() / fs::read_symlink("/proc/self/exe").filename();
        constexpr int Runs = 5;
        double total = 0;
        for (int i = 0; i < Runs; ++i) {
            const auto start = std::chrono::steady_clock::now();
            Child child = spawn(self, ownFolder(), {"VK_BENCH_BARE_WINDOW=1"});
            const long rss = awaitFirstFrame(child);
            const auto end = std::chrono::steady_clock::now();
            finish(child, false);
            if (rss < 0) return -1.0;
            total += std::chrono::duration<double, std::milli>(end - start).count();
        }
        return total / Runs;
    }();
    return ms;
}

void BM_GameStartToMenuFirstFrame(benchmark::State& state) {
    const double waits = prescribedStartupWaitMs();
    const double build = realStartupBuildMs();
    const double bare = bareWindowMs();
    const double seconds = measureFirstFrame(state, ownFolder() / "velmora", ownFolder().parent_path() / "root",
                                             {"VELMORA_FIRST_FRAME=exit"});
    const double ms = seconds * 1000.0;
    state.counters["prescribed_waits_ms"] = waits;
    // The build as it really took, and what it cost beyond its waits (the
    // build's own work and the waits' overshoot).
    state.counters["build_ms"] = build;
    state.counters["build_beyond_waits_ms"] = build - waits;
    // Everything but the waits: the build's own work, loading the program,
    // making the screens and painting the menu.
    state.counters["beyond_waits_ms"] = ms - waits;
    if (bare > 0) {
        state.counters["goal_ms"] = 1.5 * bare + waits;
        state.counters["over_goal_ms"] = ms - (1.5 * bare + waits);
    }
}
BENCHMARK(BM_GameStartToMenuFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_BareWindowStartToFirstFrame(benchmark::State& state) {
    measureFirstFrame(state, ownFolder() / fs::read_symlink("/proc/self/exe").filename(), ownFolder(),
                      {"VK_BENCH_BARE_WINDOW=1"});
}
BENCHMARK(BM_BareWindowStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The menu at rest: after the display-mode screen has closed, the share of
// one processor the game takes over three seconds (the goal is 0 %).
void BM_GameIdleOnMenu(benchmark::State& state) {
    const fs::path program = ownFolder() / "velmora";
    if (!fs::exists(program)) {
        state.SkipWithError("no game program");
        return;
    }
    constexpr double SampleSeconds = 3.0;
    double percent = 0;
    for (auto _ : state) {
        Child child = spawn(program, ownFolder().parent_path() / "root", {"VELMORA_FIRST_FRAME=stay"});
        if (awaitFirstFrame(child) < 0) {
            finish(child, false);
            state.SkipWithError("the game ended before its first frame");
            return;
        }
        // The display-mode screen closes at its first timer tick.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        const long before = cpuTicks(child.pid);
        std::this_thread::sleep_for(std::chrono::duration<double>(SampleSeconds));
        const long after = cpuTicks(child.pid);
        finish(child, true);
        percent = 100.0 * static_cast<double>(after - before) / (SampleSeconds * sysconf(_SC_CLK_TCK));
        state.SetIterationTime(SampleSeconds);
    }
    state.counters["cpu_percent"] = percent;
}
BENCHMARK(BM_GameIdleOnMenu)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
