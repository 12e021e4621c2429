/*
 * Runs the shell's screens inside one test process. A global environment builds the world once;
 * ShellTest::SetUp then resets the shared state, installs recorders through process-wide setters
 * and creates a new ShellProgram, and TearDown destroys that program before it takes the recorders
 * away. While a test waits in a nested event loop, ModalWatcher's timer goes on polling on the
 * same thread, answers boxes and file dialogs and closes windows that stay too long. TestWatchdog
 * waits on a second thread, so it also ends a test whose event loop no longer runs.
 */
#include "tests/shell/shell_support.h"

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>

#include "platform/form.h"
#include "platform/pictures.h"
#include "platform/shared_bitmaps.h"
#include "shell/app_exit.h"
#include "shell/display_mode.h"
#include "shell/form_registry.h"
#include "shell/main_menu.h"
#include "tests/support/qt_app.h"
#include "world/gamepath.h"
#include "world/records.h"
#include "world/startup.h"
#include "world/timesource.h"
#include "world/uihost.h"

namespace fs = std::filesystem;

namespace {

// Builds the world once, as start-up does, in the generated root.
class ShellEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        testApp();
        fs::current_path(gameRoot());
        setTimeSource(&shellTime());
        SHELL_BuildWorld();
    }
    void TearDown() override { setTimeSource(nullptr); }
};

// Google Test takes ownership of the environment, and registration has to come before the tests
// run, so a namespace-scope initialiser does it.
const bool environmentAdded = (::testing::AddGlobalTestEnvironment(new ShellEnvironment), true);

}  // namespace

fs::path gameRoot() { return fs::path(VK_GAME_ROOT); }

// The process id keeps apart test processes that run side by side. A second call with the same
// name in one process deletes what the first folder held.
fs::path freshFolder(const std::string& name) {
    const fs::path folder = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

fs::path copyOfGameRoot(const std::string& name) {
    const fs::path folder = freshFolder(name);
    const fs::path source = gameRoot();
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        const fs::path to = folder / entry.path().filename();
        if (entry.is_directory() && entry.path().filename() == "SAVE")
            fs::create_directory(to);
        else
            fs::copy(entry.path(), to, fs::copy_options::recursive);
    }
    return folder;
}

FakeTimeSource& shellTime() {
    static FakeTimeSource source(777000);
    return source;
}

bool RecordingLauncher::startProgram(const std::string& program, const std::vector<std::string>& arguments,
                                     const fs::path&) {
    // Recorded before whenStarted runs, so the callback finds this start at the end of the list;
    // succeeds is read after it, so the callback can still set the answer.
    started.push_back({program, arguments});
    if (whenStarted) whenStarted();
    return succeeds;
}

// ---------------------------------------------------------------------------

ModalWatcher::ModalWatcher() {
    clock_.start();
    schedule();
}

ModalWatcher::~ModalWatcher() = default;

// A fresh single-shot timer for every poll, armed before the poll does
// anything: a repeating timer does not fire again while its own slot sits in
// a nested loop, and the box that loop waits for would never be answered.
void ModalWatcher::schedule() {
    QTimer::singleShot(10, &context_, [this] {
        schedule();
        poll();
    });
}

// The time counts from the poll that first saw this window on top, and another window or none
// starts it again. With the limit of 8000, a window first seen at 1000 is closed by the first poll
// after 9000. True tells poll to leave it alone.
bool ModalWatcher::closeWhenStuck(QWidget* modal) {
    if (modal != watched_) {
        watched_ = modal;
        watchedSince_ = clock_.elapsed();
        return false;
    }
    if (!modal || clock_.elapsed() - watchedSince_ <= modalLimitMs) return false;
    ADD_FAILURE() << modal->metaObject()->className() << " " << modal->objectName().toStdString()
                  << " stayed modal for " << modalLimitMs << " ms";
    watched_ = nullptr;
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
    return true;
}

void ModalWatcher::poll() {
    // onPoll comes before the modal windows are looked up, so a test can answer a box itself and
    // the default answer below then finds it gone.
    if (onPoll) onPoll();
    GameDisplay* display = GameDisplay::instance();
    QWidget* qtModal = QApplication::activeModalWidget();
    Form* formModal = display ? display->topModal() : nullptr;
    if (closeWhenStuck(qtModal ? qtModal : formModal)) return;
    if (!qtModal) return;
    if (auto* box = qobject_cast<QMessageBox*>(qtModal)) {
        boxes.push_back({box->windowTitle().toStdString(), box->text().toStdString(), box->icon()});
        const auto buttons = box->buttons();
        if (!buttons.isEmpty())
            buttons.first()->click();
        else
            box->done(0);
        return;
    }
    if (auto* dialog = qobject_cast<QFileDialog*>(qtModal)) {
        // Once per dialog: a handler that leaves it open is caught by the limit.
        if (handedOver_ == dialog) return;
        // Marked before the handler runs: polls go on in a nested loop that the handler starts and
        // would hand the dialog over again.
        handedOver_ = dialog;
        ++fileDialogs;
        if (onFileDialog)
            onFileDialog(*dialog);
        else
            dialog->reject();
        return;
    }
}

// ---------------------------------------------------------------------------

struct TestWatchdog::State {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::thread thread;
};

TestWatchdog::TestWatchdog(std::string testName, int limitSeconds) : state_(std::make_shared<State>()) {
    state_->thread = std::thread([state = state_, testName = std::move(testName), limitSeconds] {
        std::unique_lock<std::mutex> lock(state->mutex);
        if (state->finished.wait_for(lock, std::chrono::seconds(limitSeconds), [&] { return state->done; })) return;
        std::fprintf(stderr, "%s ran for more than %d s: stopped as a failure\n", testName.c_str(), limitSeconds);
        std::fflush(stderr);
        // _Exit runs no destructors or exit handlers, which could wait for the stuck test.
        std::_Exit(EXIT_FAILURE);
    });
}

TestWatchdog::~TestWatchdog() {
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->done = true;
    }
    state_->finished.notify_all();
    // Joined after the lock is released: the thread needs the mutex to leave its wait.
    state_->thread.join();
}

// ---------------------------------------------------------------------------

void ResetWorldForAProgram() {
    MENI_ResetGame();
    GameSettings.displayModeAsked = 1;
    GameSettings.displayModeChanged = 0;
    GameSettings.releaseBuild = 1;
    GameSettings.fontScale = 1.0;
    loadSharedBitmaps();
}

// The recorders are in place before restartProgram builds the screens. The caches are cleared
// because a test before this one may have used a root of its own.
void ShellTest::SetUp() {
    (void)environmentAdded;
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    watchdog = std::make_unique<TestWatchdog>(std::string(info->test_suite_name()) + "." + info->name());
    testApp();
    rootPath = gameRoot().string();
    gamepath::clearCache();
    pictures::clearCache();
    forgetReportedRuntimeErrors();
    setProcessLauncher(&launcher);
    setSoundPlayer(&player);
    setRuntimeErrorSink([this](const std::string& text) { runtimeErrors.push_back(text); });
    setTerminateHandler([this] { ++terminations; });
    setScreenFactsSource([this] { return facts; });
    facts = ScreenFacts{800, 600, 32, 96};
    ResetWorldForAProgram();
    restartProgram();
}

void ShellTest::TearDown() {
    // The program goes first, while the sinks that capture this fixture still work; the root is
    // set back before loadSharedBitmaps reads its pictures.
    program.reset();
    setUiHost(nullptr);
    setScreenFactsSource({});
    setTerminateHandler({});
    setRuntimeErrorSink({});
    setSoundPlayer(nullptr);
    setProcessLauncher(nullptr);
    rootPath = gameRoot().string();
    gamepath::clearCache();
    loadSharedBitmaps();
    watchdog.reset();
}

void ShellTest::restartProgram() {
    // Assigning alone would build the new program while the old one still lives.
    program.reset();
    program = std::make_unique<ShellProgram>();
}

void ShellTest::showMenu() {
    program->showMainWindow();
    ASSERT_TRUE(processUntil([] { return F_MENI()->isShown() && F_MENI()->isActive(); }, 5000));
    program->display().processPendingPaints();
}

void ShellTest::clickWidget(QWidget* widget) {
    clickAt(widget, widget->rect().center());
}
