// What the shell's screen tests share: the world built once from the
// generated root with the fixed time source, recorders in place of the
// process starter, the sound channel, the run-time error path and the end
// of the program, a watcher that answers Qt's own modal boxes and dialogs,
// and a fixture that starts the program afresh for every test.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/display.h"
#include "platform/process.h"
#include "platform/sound.h"
#include "shell/program.h"
#include "tests/support/recording_player.h"

struct StartedProgram {
    std::string program;
    std::vector<std::string> arguments;
};

class RecordingLauncher : public ProcessLauncher {
public:
    bool startProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& workingFolder = {}) override;

    std::vector<StartedProgram> started;
    bool succeeds = true;
    // Runs at each start, before it answers (the display is then as the
    // program left it just before the start).
    std::function<void()> whenStarted;
};

struct SeenBox {
    std::string title;
    std::string text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Answers Qt's modal windows from the event loop: every message box is
// recorded and closed with its first button; a file dialog is handed once to
// onFileDialog (rejected when that is empty). Any modal window, a form's or
// Qt's, that stays up for more than modalLimitMs is closed and the test
// fails, rather than hangs. The polls go on inside every nested loop, also
// one that a handler of the watcher itself started (a dialog's own box).
class ModalWatcher {
public:
    ModalWatcher();
    ~ModalWatcher();

    std::vector<SeenBox> boxes;
    int fileDialogs = 0;
    std::function<void(QFileDialog&)> onFileDialog;
    // Runs on every poll, also while a form's modal loop runs.
    std::function<void()> onPoll;

    static constexpr int ModalLimitMs = 8000;
    int modalLimitMs = ModalLimitMs;

private:
    void schedule();
    void poll();
    bool closeWhenStuck(QWidget* modal);

    QObject context_;  // the pending poll dies with the watcher
    QElapsedTimer clock_;
    // Guarded: a window made later at the same address is another window.
    QPointer<QWidget> watched_;
    std::int64_t watchedSince_ = 0;
    QPointer<QFileDialog> handedOver_;
};

// Ends the test process when one test runs longer than its limit: whatever
// a test waits for, it fails after a bounded time instead of hanging.
class TestWatchdog {
public:
    static constexpr int LimitSeconds = 60;
    explicit TestWatchdog(std::string testName, int limitSeconds = LimitSeconds);
    ~TestWatchdog();
    TestWatchdog(const TestWatchdog&) = delete;
    TestWatchdog& operator=(const TestWatchdog&) = delete;

private:
    struct State;
    std::shared_ptr<State> state_;
};

// The FakeTimeSource of the shell tests, installed for the whole program.
class FakeTimeSource;
FakeTimeSource& shellTime();

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The program afresh: display, host and every screen.
    void restartProgram();
    // Shows the main menu as the message loop does, and waits until it is
    // the active form (after the display-mode screen on a first activation).
    void showMenu();
    // A left click at the centre of a widget that lives on the display.
    void clickWidget(QWidget* widget);

    std::unique_ptr<ShellProgram> program;
    RecordingLauncher launcher;
    RecordingPlayer player;
    std::vector<std::string> runtimeErrors;
    int terminations = 0;
    ModalWatcher watcher;
    ScreenFacts facts;
    std::unique_ptr<TestWatchdog> watchdog;
};

// The game root the generator writes.
std::filesystem::path gameRoot();
// A fresh, empty folder of this test process for a root of its own.
std::filesystem::path freshFolder(const std::string& name);
// A copy of the generated game root in a fresh folder of that name, for a
// test that writes into its root. Its SAVE folder comes empty, as the
// generator makes it: other tests put a save into the shared root's SAVE
// for a moment, and a copy must not trip over one coming or going.
std::filesystem::path copyOfGameRoot(const std::string& name);
// The world reset as a fresh program finds it, with the settings the screen
// tests run under (display mode asked and kept, a release build, font scale
// 1) and the shared bitmaps loaded.
void ResetWorldForAProgram();
