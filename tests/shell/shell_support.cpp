#include "tests/shell/shell_support.h"

#include <unistd.h>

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

const bool environmentAdded = (::testing::AddGlobalTestEnvironment(new ShellEnvironment), true);

}  // namespace

fs::path gameRoot() { return fs::path(VK_GAME_ROOT); }

fs::path freshFolder(const std::string& name) {
    const fs::path folder = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

FakeTimeSource& shellTime() {
    static FakeTimeSource source(777000);
    return source;
}

bool RecordingLauncher::startProgram(const std::string& program, const std::vector<std::string>& arguments,
                                     const fs::path&) {
    started.push_back({program, arguments});
    if (whenStarted) whenStarted();
    return succeeds;
}

// ---------------------------------------------------------------------------

ModalWatcher::ModalWatcher() {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start();
}

ModalWatcher::~ModalWatcher() { timer_.stop(); }

void ModalWatcher::poll() {
    if (onPoll) onPoll();
    static QElapsedTimer clock;
    if (!clock.isValid()) clock.start();
    GameDisplay* display = GameDisplay::instance();
    Form* modal = display ? display->topModal() : nullptr;
    if (modal != modalForm_) {
        modalForm_ = modal;
        modalSince_ = clock.elapsed();
    } else if (modal && clock.elapsed() - modalSince_ > ModalLimitMs) {
        ADD_FAILURE() << modal->objectName().toStdString() << " stayed modal for " << ModalLimitMs << " ms";
        modalForm_ = nullptr;
        modal->close();
        return;
    }
    QWidget* qtModal = QApplication::activeModalWidget();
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
        ++fileDialogs;
        if (onFileDialog)
            onFileDialog(*dialog);
        else
            dialog->reject();
        return;
    }
}

// ---------------------------------------------------------------------------

void ShellTest::SetUp() {
    (void)environmentAdded;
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

    MENI_ResetGame();
    GameSettings.displayModeAsked = 1;
    GameSettings.displayModeChanged = 0;
    GameSettings.releaseBuild = 1;
    GameSettings.fontScale = 1.0;
    loadSharedBitmaps();
    restartProgram();
}

void ShellTest::TearDown() {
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
}

void ShellTest::restartProgram() {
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
