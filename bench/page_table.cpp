// The page table: for every full-screen page (bench/page_set.h) its repaint
// and the processor time it takes at rest; the resident memory after one
// mission played through the real screens and after ten in one process;
// start-up to the menu's first frame beside a bare Qt window. All measured in
// one run and printed as one table.
//
// The repaints are measured first, page after page, each the median of at
// least a second of repaints, the frame put out on the display each time;
// then every page again, left alone with the event loop running: the share
// of one processor the process took, the timer events it got, and the game's
// timers running then (on the page, and on hidden forms, whose timers the
// game keeps running).
//
//   page_table [idle seconds per page, default 3] [missions, default 10]
//              [only the pages whose name holds this]
//
// Goals: a repaint at most 4 ms (median), 0 % processor at rest apart from
// the timers the game sets, the tenth mission's memory within 10 % of the
// first's, start-up at most 1.5 x the bare window plus the waits the
// start-up build prescribes.
//
// The missions run in a child of this program (VK_PAGE_TABLE_MISSIONS=<n>),
// with the screens made as the game makes them and played by the scripted
// player: New Game, the mission, End Day until the last deadline, DEFEAT,
// back to the menu. Start-up is measured by bin/startup_bench beside this
// program, which starts the game and the bare window as processes of their
// own.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTimer>

#include "bench/page_set.h"
#include "map/daily_report.h"
#include "platform/display.h"
#include "platform/form.h"
#include "platform/form_registry.h"
#include "platform/pictures.h"
#include "platform/process.h"
#include "platform/resident_memory.h"
#include "platform/shared_bitmaps.h"
#include "platform/sound.h"
#include "shell/app_exit.h"
#include "shell/display_mode.h"
#include "shell/main_menu.h"
#include "shell/outcome_screen.h"
#include "shell/program.h"
#include "world/gamepath.h"
#include "world/missions.h"
#include "world/records.h"
#include "world/timesource.h"

#include "tests/e2e/screen_points.h"
#include "tests/e2e/script_driver.h"
#include "tests/shell/shell_support.h"
#include "tests/support/qt_app.h"

namespace fs = std::filesystem;

namespace {

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

fs::path ownFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

// ---------------------------------------------------------------------------
// Missions played through the real screens, in the child.

using namespace screenpoints;

// Easy Brazil (the second row): a brand goal that a company doing nothing
// misses, so End Day until the last deadline ends in DEFEAT.
constexpr int DefeatMission = 2;

std::vector<Step> defeatByTimeOut(int& dayAtEndDay) {
    return {
        click("F_MENI", MenuNewGame.x(), MenuNewGame.y()),
        click("F_SCEN", missionRow(DefeatMission).x(), missionRow(DefeatMission).y()),
        check("mission row chosen", [] { return F_SCEN()->selectedRow() == DefeatMission; }),
        click("F_SCEN", MissionSelect.x(), MissionSelect.y()),
        click("F_igrac", portrait(3).x(), portrait(3).y()),
        type("F_igrac", CeoEdit.x(), CeoEdit.y(), "Ada Lind"),
        type("F_igrac", CompanyEdit.x(), CompanyEdit.y(), "Lind Moda"),
        click("F_igrac", PlayerConfirm.x(), PlayerConfirm.y()),
        click("F_misija", BriefingAnywhere.x(), BriefingAnywhere.y()),
        waitFor("f_mapa"),
        check("the day before End Day",
              [&dayAtEndDay] {
                  dayAtEndDay = GameState.day;
                  return true;
              }),
        click("f_mapa", MapEndDay.x(), MapEndDay.y()),
        answerUntil("the next day on the map",
                    {
                        click(DailyReportName, ReportAnywhere.x(), ReportAnywhere.y()),
                        click("F_poruka", EventBoxOk.x(), EventBoxOk.y()),
                        click("F_COMBAT", CombatFinishOrFight.x(), CombatFinishOrFight.y()),
                        click("F_PORraz", MessageOk.x(), MessageOk.y()),
                    },
                    [&dayAtEndDay] {
                        return GameState.gameResult != ResultRunning ||
                               (GameState.day != dayAtEndDay && formOnTop("f_mapa"));
                    }),
        repeatUntil("f_mapa", 3, "the mission is decided", [] { return GameState.gameResult != ResultRunning; }),
        waitFor(OutcomeFormName),
        check("DEFEAT", [] { return GameState.gameResult == ResultLost; }),
        click(OutcomeFormName, OutcomeClose.x(), OutcomeClose.y()),
        waitFor("F_MENI"),
        check("the world is reset", [] { return GameState.missionIndex == 0 && GameState.cash == 0; }),
    };
}

// Prints "mission <k> rss-kb <n>" after each mission; 0 when all were played.
int playMissions(int count) {
    testApp();
    const fs::path root = copyOfGameRoot("vk-page-table-root");
    fs::current_path(root);
    rootPath = root.string();
    FakeTimeSource time(500000);
    setTimeSource(&time);
    SHELL_BuildWorld();
    gamepath::clearCache();
    pictures::clearCache();
    RecordingLauncher launcher;
    RecordingPlayer player;
    setProcessLauncher(&launcher);
    setSoundPlayer(&player);
    setRuntimeErrorSink([](const std::string&) {});
    setTerminateHandler([] {});
    setScreenFactsSource([] { return ScreenFacts{800, 600, 32, 96}; });
    ResetWorldForAProgram();

    int status = 0;
    {
        ShellProgram program;
        ModalWatcher watcher;
        program.showMainWindow();
        if (!processUntil([] { return F_MENI()->isShown() && F_MENI()->isActive(); }, 5000)) {
            std::fprintf(stderr, "the main menu did not come up\n");
            status = 1;
        }
        for (int k = 1; k <= count && status == 0; ++k) {
            int dayAtEndDay = 0;
            ScriptRun run("page-table-mission", defeatByTimeOut(dayAtEndDay), program.display());
            if (!run.play(watcher)) {
                std::fprintf(stderr, "mission %d: %s\n", k, run.failure().c_str());
                status = 1;
                break;
            }
            processUntil([] { return false; }, 50);
            std::printf("mission %d rss-kb %ld\n", k, residentKilobytes());
            std::fflush(stdout);
        }
    }
    setScreenFactsSource({});
    setTerminateHandler({});
    setRuntimeErrorSink({});
    setSoundPlayer(nullptr);
    setProcessLauncher(nullptr);
    setTimeSource(nullptr);
    std::error_code ec;
    fs::current_path(fs::temp_directory_path(), ec);
    fs::remove_all(root, ec);
    return status;
}

// ---------------------------------------------------------------------------
// The pages, in this process.

struct PageRow {
    std::string name;
    double repaintMedianMs = 0;
    double idlePercent = 0;
    int timerEvents = 0;
    std::string note;
};

// Counts the timer events the event loop delivers.
class TimerCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer) ++count;
        return QObject::eventFilter(watched, event);
    }
};

// The median of repaints made for at least a second (and at least 101): long
// enough that a moment when the machine is busy elsewhere moves it little.
double medianRepaintMs(const pageset::Page& page, Form& form) {
    constexpr int LeastRepaints = 101;
    constexpr double LeastSeconds = 1.0;
    page.repaint(form);  // the page's pictures into the cache
    std::vector<double> ms;
    const auto begin = std::chrono::steady_clock::now();
    while (static_cast<int>(ms.size()) < LeastRepaints ||
           std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() < LeastSeconds) {
        const auto start = std::chrono::steady_clock::now();
        page.repaint(form);
        (void)form.backBuffer().constBits();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const auto middle = ms.begin() + static_cast<std::ptrdiff_t>(ms.size() / 2);
    std::nth_element(ms.begin(), middle, ms.end());
    return *middle;
}

// The game's timers that are running now: "form.timer every n ms", the
// shown page's first.
std::string runningTimers(const Form& shown) {
    std::string own, others;
    for (Form* f : GameDisplay::instance()->findChildren<Form*>()) {
        for (Timer* t : f->findChildren<Timer*>()) {
            if (!t->enabled() || t->interval() <= 0) continue;
            const std::string name = f->objectName().toStdString() + "." + t->objectName().toStdString() + " " +
                                     std::to_string(t->interval()) + " ms";
            std::string& into = f == &shown ? own : others;
            into += (into.empty() ? "" : ", ") + name;
        }
    }
    if (!others.empty()) others = "hidden: " + others;
    if (own.empty()) return others;
    return others.empty() ? own : own + "; " + others;
}

// The page on top, the event loop left alone for idleSeconds: the share of
// one processor the process took.
void measureIdle(PageRow& row, double idleSeconds) {
    for (int k = 0; k < 20; ++k) QCoreApplication::processEvents();
    TimerCounter counter;
    qApp->installEventFilter(&counter);
    const double cpuBefore = processCpuSeconds();
    const auto wallBefore = std::chrono::steady_clock::now();
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(idleSeconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    const double cpu = processCpuSeconds() - cpuBefore;
    qApp->removeEventFilter(&counter);
    row.idlePercent = 100.0 * cpu / wall;
    row.timerEvents = std::max(0, counter.count - 1);  // less the one that ends the wait
}

// First every page's repaint, one page after the other as the page
// benchmarks do; then every page again at rest.
std::vector<PageRow> measurePages(double idleSeconds, const std::string& only) {
    std::vector<PageRow> rows;
    std::vector<pageset::Page> pages;
    for (const pageset::Page& page : pageset::pages())
        if (only.empty() || page.name.find(only) != std::string::npos) pages.push_back(page);
    for (const pageset::Page& page : pages) {
        PageRow row;
        row.name = page.name;
        Form& form = page.open();
        if (const int shown = page.rows(); shown >= 0) row.note = std::to_string(shown) + " rows";
        row.repaintMedianMs = medianRepaintMs(page, form);
        page.close(form);
        rows.push_back(row);
    }
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const pageset::Page& page = pages[i];
        PageRow& row = rows[i];
        Form& form = page.open();
        const std::string timers = runningTimers(form);
        measureIdle(row, idleSeconds);
        const std::string timersAfter = runningTimers(form);
        auto add = [&row](const std::string& text) { row.note += (row.note.empty() ? "" : "; ") + text; };
        if (!timers.empty()) add("timers running: " + timers);
        if (timersAfter != timers) add(timersAfter.empty() ? "all stopped themselves" : "then: " + timersAfter);
        page.close(form);
        std::fprintf(stderr, "measured %s\n", page.name.c_str());
    }
    return rows;
}

// ---------------------------------------------------------------------------
// The other programs.

std::vector<long> missionMemory(int missions) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VK_PAGE_TABLE_MISSIONS"), QString::number(missions));
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM"))) env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QString::fromStdString(fs::read_symlink("/proc/self/exe").string()), {});
    child.waitForFinished(-1);
    std::vector<long> rss;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        int k = 0;
        long kb = 0;
        if (std::sscanf(line.constData(), "mission %d rss-kb %ld", &k, &kb) == 2) rss.push_back(kb);
    }
    return rss;
}

struct Startup {
    bool measured = false;
    double gameMs = 0, bareMs = 0, waitsMs = 0, goalMs = 0;
    double menuIdlePercent = -1;  // the game's own process on its menu
};

Startup startup() {
    Startup s;
    const fs::path program = ownFolder() / "startup_bench";
    if (!fs::exists(program)) return s;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QString::fromStdString(program.string()),
                {QStringLiteral("--benchmark_filter=StartToMenuFirstFrame|BareWindowStartToFirstFrame|GameIdleOnMenu"),
                 QStringLiteral("--benchmark_format=json")});
    child.waitForFinished(-1);
    const QJsonArray runs = QJsonDocument::fromJson(child.readAllStandardOutput()).object().value("benchmarks").toArray();
    for (const QJsonValue& v : runs) {
        const QJsonObject run = v.toObject();
        const QString name = run.value("name").toString();
        if (name.startsWith("BM_GameStartToMenuFirstFrame")) {
            s.gameMs = run.value("real_time").toDouble();
            s.waitsMs = run.value("prescribed_waits_ms").toDouble();
            s.goalMs = run.value("goal_ms").toDouble();
            s.measured = true;
        } else if (name.startsWith("BM_BareWindowStartToFirstFrame")) {
            s.bareMs = run.value("real_time").toDouble();
        } else if (name.startsWith("BM_GameIdleOnMenu")) {
            s.menuIdlePercent = run.value("cpu_percent").toDouble(-1);
        }
    }
    return s;
}

void printTable(const std::vector<PageRow>& rows, double idleSeconds, const std::vector<long>& rss,
                const Startup& start) {
    std::printf("\n| page | repaint median ms | idle CPU %% (%.0f s) | timer events | notes |\n", idleSeconds);
    std::printf("|---|---:|---:|---:|---|\n");
    for (const PageRow& r : rows)
        std::printf("| %s | %.2f%s | %.1f | %d | %s |\n", r.name.c_str(), r.repaintMedianMs,
                    r.repaintMedianMs > 4.0 ? " (over 4)" : "", r.idlePercent, r.timerEvents, r.note.c_str());
    std::printf("\n| memory | VmRSS kB |\n|---|---:|\n");
    if (rss.empty()) {
        std::printf("| missions | not measured (the child played none) |\n");
    } else {
        std::printf("| after mission 1 | %ld |\n", rss.front());
        std::printf("| after mission %zu | %ld |\n", rss.size(), rss.back());
        const double growth = 100.0 * static_cast<double>(rss.back() - rss.front()) / static_cast<double>(rss.front());
        std::printf("| growth | %+.1f %% (goal within 10 %%) |\n", growth);
    }
    std::printf("\n| start-up to the menu's first frame | ms |\n|---|---:|\n");
    if (!start.measured) {
        std::printf("| game | not measured (no startup_bench beside this program) |\n");
    } else {
        std::printf("| game | %.0f |\n", start.gameMs);
        std::printf("| bare Qt window | %.0f |\n", start.bareMs);
        std::printf("| prescribed waits | %.0f |\n", start.waitsMs);
        std::printf("| goal: 1.5 x bare + waits | %.0f |\n", start.goalMs);
        std::printf("| over the goal | %+.0f |\n", start.gameMs - start.goalMs);
        if (start.menuIdlePercent >= 0)
            std::printf("\nThe game's own process at rest on its menu: %.1f %% CPU over 3 s.\n", start.menuIdlePercent);
    }
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    if (const char* missions = std::getenv("VK_PAGE_TABLE_MISSIONS")) return playMissions(std::atoi(missions));
    const double idleSeconds = argc > 1 ? std::atof(argv[1]) : 3.0;
    const int missions = argc > 2 ? std::atoi(argv[2]) : 10;
    pageset::world("page_table");
    const std::string only = argc > 3 ? argv[3] : "";
    const std::vector<PageRow> rows = measurePages(idleSeconds, only);
    std::fprintf(stderr, "playing %d missions\n", missions);
    const std::vector<long> rss = missionMemory(missions);
    std::fprintf(stderr, "start-up\n");
    const Startup start = startup();
    printTable(rows, idleSeconds, rss, start);
    return 0;
}
