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
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/display.h"
#include "platform/process.h"
#include "platform/sound.h"
#include "shell/program.h"

class QFileDialog;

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

class RecordingPlayer : public SoundPlayer {
public:
    void play(const std::filesystem::path& file) override { played.push_back(file.filename().string()); }
    void stop() override {}
    std::vector<std::string> played;
};

struct SeenBox {
    std::string title;
    std::string text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Answers Qt's modal windows from the event loop: every message box is
// recorded and closed with its first button; a file dialog is handed to
// onFileDialog (rejected when that is empty). A form that stays modal for
// more than ModalLimitMs is closed and the test fails, rather than hangs.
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

private:
    void poll();
    QTimer timer_;
    const void* modalForm_ = nullptr;
    std::int64_t modalSince_ = 0;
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
};

// The game root the generator writes.
std::filesystem::path gameRoot();
// A fresh, empty folder of this test process for a root of its own.
std::filesystem::path freshFolder(const std::string& name);
