// Random input through the real screens: from the main menu, clicks and
// drags at random places (mostly on the controls of the form on top and
// inside its grids), keys (Escape and Enter among them), minimise and
// restore, the window's close button (answered YES or NO when it asks),
// whatever form is up, under a fixed time source. The events run
// from the modal watcher's poll, so they go on inside every modal loop that
// an event opened. After each event the world and the display are checked:
// one chain of modal forms and every modal form closable within a bound of
// events, the record indexes in range, the seats as the owned units give
// them, every change of cash explained by a purchase, a sale, an outcome or
// the daily credit, a decided game staying decided, and a world reset on the
// return to the menu equal to a reset of a fresh world. No program starts for real:
// the fixture's recording launcher answers Help and the score mail.
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include "map/daily_report.h"
#include "map/message_box.h"
#include "map/world_map.h"
#include "map/world_map_commands.h"
#include "platform/controls.h"
#include "platform/display.h"
#include "platform/form.h"
#include "platform/form_registry.h"
#include "platform/pictures.h"
#include "platform/shared_bitmaps.h"
#include "tests/e2e/script_driver.h"
#include "tests/game_soak/game_soak.h"
#include "tests/monkey/cash_book.h"
#include "tests/shell/shell_support.h"
#include "tests/support/qt_app.h"
#include "shell/main_menu.h"
#include "shell/program.h"
#include "shell/score_mail.h"
#include "world/gamepath.h"
#include "world/market.h"
#include "world/messages.h"
#include "world/missions.h"
#include "world/owned.h"
#include "world/savegame.h"
#include "world/records.h"
#include "world/timesource.h"

namespace fs = std::filesystem;

namespace {

// A modal form that stays on top this many events running has no way out
// that random input finds: clicks on its controls and Escape close any
// sound one long before.
constexpr int ModalBoundEvents = 250;
// Deeper than this many nested modal loops is a runaway chain.
constexpr int DepthLimit = 10;
// Polls in a row that a closed modal form may stay in the chain.
constexpr int HiddenModalPolls = 5;

// A longer run by hand (tools/monkey_night.sh): VK_MONKEY_MS sets the real
// time of each run and VK_MONKEY_SEED_BASE moves the seeds; the fixture's
// watchdog then allows the run its time.
long long runMs(long long ciMs) {
    const char* v = std::getenv("VK_MONKEY_MS");
    return v ? std::atoll(v) : ciMs;
}
std::uint32_t seedOf(std::uint32_t param) {
    const char* v = std::getenv("VK_MONKEY_SEED_BASE");
    return param + (v ? static_cast<std::uint32_t>(std::atoll(v)) : 0u);
}

class Monkey {
public:
    Monkey(std::uint32_t seed, int events, TimeSource& time)
        : seed_(seed), limit_(events), time_(time), rng_(seed * 2654435761u + 17) {}

    // Plays the events from watcher's polls on the program's display, until
    // the events are done, a fault shows, the program ends (Exit) or limitMs
    // pass; the first fault is kept. Returns true when the program ended.
    bool play(ModalWatcher& watcher, GameDisplay& display, const std::function<bool()>& programEnded, int limitMs) {
        attach(display, programEnded);
        QElapsedTimer clock;
        clock.start();
        watcher.onPoll = [this] { poll(); };
        const bool ended = processUntil(
            [this] {
                return ended_() ||
                       (finished() && !display_->topModal() && !QApplication::activeModalWidget());
            },
            limitMs);
        watcher.onPoll = {};
        spentMs += clock.elapsed();
        if (ended && ended_() && !finished()) {
            newLife();
            return true;
        }
        if (fault.empty() && !finished()) {
            // Out of real time with events left: no fault, the run is only cut.
            cut = true;
            where = "after " + last_ + " on " + topFormName() + (display_->isMinimized() ? " (minimised)" : "") +
                    ", modal depth " + std::to_string(display_->modalDepth());
        }
        return false;
    }

    // The display played on and what tells that the program ended.
    void attach(GameDisplay& display, const std::function<bool()>& programEnded) {
        display_ = &display;
        ended_ = programEnded;
    }

    // Presses the close button once, its question answered YES (answer 1)
    // or NO (-1), and checks what follows as a random press does.
    void pressCloseButton(ModalWatcher& watcher, int answer) {
        watcher.onPoll = [this] { answerQuitQuestion(); };
        closeButton(answer);
        watcher.onPoll = {};
    }

    std::string fault;
    long long spentMs = 0;
    bool cut = false;
    std::string where;  // where a cut run stood
    int done = 0;
    std::vector<std::string> formsSeen;
    int gamesBack = 0;
    // The close button: pressed, asked while a game ran, answered NO.
    bool closeButtonOn = true;
    int closes = 0, closesAsked = 0, closesRefused = 0;
    int cashChanges = 0;  // changes of cash the book explained

private:
    bool finished() const { return done >= limit_ || !fault.empty(); }
    int pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }

    // A reset world: no current city and nothing owned.
    static bool ownsNothing() {
        for (int i = 1; i <= MaxOwnedObjects; ++i)
            if (MoPR[i].IDX != 0) return false;
        return true;
    }

    void fail(const std::string& what, const std::string& form) {
        if (!fault.empty()) return;
        fault = "seed " + std::to_string(seed_) + " event " + std::to_string(done) + " (" + last_ + ") on " +
                (form.empty() ? std::string("nothing") : form) + ": " + what;
        savePng(display_, "monkey-seed" + std::to_string(seed_) + "-FAILED");
    }

    // The program ended: the next start begins with nothing of this one.
    void newLife() {
        inGame_ = false;
        decided_ = 0;
        book_ = monkey::CashBook{};
        lastRunning_ = false;
        reportShown_ = false;
        boxesShown_ = 0;
    }

    void poll() {
        if (finished() || ended_()) {
            // Unwinds: every modal form still up is closed, one per poll
            // (the end of the program leaves every loop as well).
            if (Form* modal = display_->topModal()) modal->close();
            return;
        }
        if (inside_ > DepthLimit) return;
        const std::string top = topFormName();
        check(top);
        if (!fault.empty()) return;
        if (answerQuitQuestion()) return;
        // Qt's own boxes and file dialogs are the watcher's to answer.
        if (top.rfind("Qt ", 0) == 0 || top.empty()) return;
        Form* form = display_->topModal() ? display_->topModal() : display_->activeForm();
        if (!form || !form->isVisible()) return;
        ++done;
        ++inside_;
        act(*form);
        --inside_;
    }

    // What a form offers to click: its visible, enabled controls.
    std::vector<QWidget*> controls(Form& form) {
        std::vector<QWidget*> out;
        for (QWidget* w : form.findChildren<QWidget*>()) {
            if (!w->isVisibleTo(&form) || !w->isEnabled() || w->width() <= 0 || w->height() <= 0) continue;
            if (qobject_cast<SpeedButton*>(w) || qobject_cast<DataGrid*>(w) || qobject_cast<QLineEdit*>(w) ||
                qobject_cast<Image*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w))
                out.push_back(w);
        }
        return out;
    }

    QPoint randomIn(Form& form, QWidget* w) {
        if (!w) return QPoint(pick(std::max(1, form.width())), pick(std::max(1, form.height())));
        return w->mapTo(&form, QPoint(pick(w->width()), pick(w->height())));
    }

    void act(Form& form) {
        const std::vector<QWidget*> cs = controls(form);
        auto anyControl = [&]() -> QWidget* { return cs.empty() ? nullptr : cs[pick(static_cast<int>(cs.size()))]; };
        auto anyGrid = [&]() -> QWidget* {
            std::vector<QWidget*> grids;
            for (QWidget* w : cs)
                if (qobject_cast<DataGrid*>(w)) grids.push_back(w);
            return grids.empty() ? anyControl() : grids[pick(static_cast<int>(grids.size()))];
        };
        static constexpr int keys[] = {Qt::Key_Escape, Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space,
                                       Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Left,   Qt::Key_Right, Qt::Key_A,
                                       Qt::Key_Z,      Qt::Key_1,      Qt::Key_Tab,    Qt::Key_F1,    Qt::Key_Backspace};
        const int roll = pick(100);
        QPointer<Form> guard(&form);
        if (display_->isMinimized() && pick(2) == 0) {
            // The player brings back the window a "_" button minimised.
            last_ = "restore";
            restore();
        } else if (roll < 50) {
            const QPoint p = randomIn(form, anyControl());
            last_ = "click " + std::to_string(p.x()) + "," + std::to_string(p.y());
            clickAt(&form, p);
        } else if (roll < 62) {
            const QPoint p = randomIn(form, anyGrid());
            last_ = "grid click " + std::to_string(p.x()) + "," + std::to_string(p.y());
            clickAt(&form, p);
        } else if (roll < 70) {
            const QPoint p = randomIn(form, nullptr);
            last_ = "click anywhere " + std::to_string(p.x()) + "," + std::to_string(p.y());
            clickAt(&form, p, pick(6) == 0 ? Qt::RightButton : Qt::LeftButton);
        } else if (roll < 80) {
            const QPoint a = randomIn(form, pick(2) ? anyGrid() : nullptr);
            const QPoint b = randomIn(form, pick(2) ? anyGrid() : nullptr);
            last_ = "drag " + std::to_string(a.x()) + "," + std::to_string(a.y()) + " to " + std::to_string(b.x()) +
                    "," + std::to_string(b.y());
            mouseMoveTo(&form, a);
            mousePressAt(&form, a);
            if (!guard) return;
            mouseMoveTo(&form, (a + b) / 2);
            if (!guard) return;
            mouseMoveTo(&form, b);
            if (!guard) return;
            mouseReleaseAt(&form, b);
        } else if (roll < 96) {
            const int k = keys[pick(static_cast<int>(std::size(keys)))];
            last_ = "key " + std::to_string(k);
            pressKey(&form, k);
        } else if (roll < 97 && closeButtonOn && (SHELL_GameRunning() || pick(4) == 0)) {
            // (Rarer with no game to ask about: it ends the program at once.)
            closeButton(pick(10) < 3 ? 1 : -1);
            if (ended_()) return;
        } else {
            last_ = "minimise and restore";
            display_->minimize();
            QCoreApplication::processEvents();
            restore();
        }
        time_.sleepMs(static_cast<std::uint32_t>(50 + pick(400)));
    }

    // The question before a running game is left: YES or NO as the close
    // button's event chose it, else either (the game menu's Quit).
    bool answerQuitQuestion() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->text().toStdString() != QuitQuestion) return false;
        if (answered_ == box) return true;  // its answer is on its way
        answered_ = box;
        quitAsked_ = true;
        // The question itself changes nothing.
        if (closeAnswer_ != 0 && closeWorld_ && !(game_soak::TakeWorldPrint() == *closeWorld_))
            fail("the close button's question changed the world at " +
                     game_soak::TakeWorldPrint().firstDifference(*closeWorld_),
                 "Qt QMessageBox");
        const bool yes = closeAnswer_ != 0 ? closeAnswer_ > 0 : pick(2) == 0;
        QAbstractButton* button = box->button(yes ? QMessageBox::Yes : QMessageBox::No);
        if (!button) {
            fail(std::string("the quit question has no ") + (yes ? "Yes" : "No") + " button", "Qt QMessageBox");
            return false;
        }
        ++done;
        last_ = yes ? "YES to the quit question" : "NO to the quit question";
        clickAt(button, button->rect().center());
        return true;
    }

    // The display's close button as the window manager sends it: a close
    // event on the top-level window. While a game runs it asks first: NO
    // leaves the world and the forms as they were, YES ends the program, and
    // with no game under way the program ends at once. (A form that a due
    // timer opens between the answer and the return takes the events that
    // follow inside the close; what they do is theirs, not the answer's.)
    void closeButton(int answer) {
        const bool running = SHELL_GameRunning();
        closeAnswer_ = answer;
        last_ = std::string("close button (") + (closeAnswer_ > 0 ? "YES" : "NO") + " if asked)";
        quitAsked_ = false;
        const game_soak::WorldPrint before = game_soak::TakeWorldPrint();
        closeWorld_ = &before;
        const std::string topBefore = topFormName();
        const int depthBefore = display_->modalDepth();
        const int doneBefore = done;
        QCloseEvent event;
        if (QWindow* window = display_->windowHandle())
            QCoreApplication::sendEvent(window, &event);
        else
            display_->close();
        const bool yes = closeAnswer_ > 0;
        closeAnswer_ = 0;
        closeWorld_ = nullptr;
        ++closes;
        closesAsked += quitAsked_;
        closesRefused += quitAsked_ && !yes;
        if (!fault.empty() || done > doneBefore + (quitAsked_ ? 1 : 0)) return;
        if (running && !quitAsked_) {
            fail(ended_() ? "the close button ended a running game without asking"
                          : "the close button did not ask before leaving a running game",
                 topBefore);
            return;
        }
        if (!running) {
            if (!ended_()) fail("the close button left the program running with no game to ask about", topBefore);
            return;
        }
        if (yes != ended_()) {
            fail(yes ? "YES to the close button's question left the program running"
                     : "NO to the close button's question ended the program",
                 topBefore);
            return;
        }
        if (yes) return;
        if (const game_soak::WorldPrint after = game_soak::TakeWorldPrint(); !(after == before))
            fail("NO to the close button's question changed the world at " + after.firstDifference(before),
                 topBefore);
        else if (topFormName() != topBefore || display_->modalDepth() != depthBefore)
            fail("NO to the close button's question left " + topFormName() + " on top, modal depth " +
                     std::to_string(display_->modalDepth()),
                 topBefore);
    }

    void restore() {
        display_->showNormal();
        if (display_->isMinimized()) display_->setWindowState(display_->windowState() & ~Qt::WindowMinimized);
        display_->activateWindow();
        if (display_->isMinimized()) fail("the window stays minimised after a restore", topFormName());
    }

    void check(const std::string& top) {
        // One chain of modal forms: the innermost modal form is the one that
        // takes input, and the chain is bounded.
        if (Form* modal = display_->topModal()) {
            if (display_->activeForm() != modal) fail("a form stands above the innermost modal form", top);
            // A modal form hides when it closes but leaves the chain only
            // once its loop has returned to whoever showed it: a handler that
            // lets events run in between (the tutorial's end does) shows it
            // hidden for a poll or two. Longer, the chain is stuck.
            if (modal->isVisible())
                hiddenTopPolls_ = 0;
            else if (++hiddenTopPolls_ > HiddenModalPolls)
                fail("the innermost modal form is not shown", top);
        } else {
            hiddenTopPolls_ = 0;
        }
        if (display_->modalDepth() > DepthLimit)
            fail("a chain of " + std::to_string(display_->modalDepth()) + " modal forms", top);

        // The watchdog: a modal form on top for too many events has no way out.
        Form* modal = display_->topModal();
        if (modal != watched_) {
            watched_ = modal;
            watchedSince_ = done;
        } else if (modal && done - watchedSince_ > ModalBoundEvents) {
            fail("the modal form stayed up for " + std::to_string(ModalBoundEvents) + " events with no way out",
                 top);
        }

        if (top != lastTop_) {
            lastTop_ = top;
            if (!top.empty() && top.rfind("Qt ", 0) != 0) {
                formsSeen.push_back(top);
                if (top == "f_mapa") inGame_ = true;
            }
        }
        if (!fault.empty()) return;

        // Before a mission starts the world has no current city; the other
        // rules hold from the first event on.
        if (const std::string f = game_soak::IndexFault();
            !f.empty() && (GameState.currentCountry != 0 || !ownsNothing() || f.rfind("current city", 0) != 0))
            fail(f, top);
        if (GameState.totalSeats != game_soak::TotalSeatsFromRecords())
            fail("totalSeats " + std::to_string(GameState.totalSeats) + ", the jets hold " +
                     std::to_string(game_soak::TotalSeatsFromRecords()),
                 top);
        if (GameState.freeSeats != game_soak::FreeSeatsFromRecords())
            fail("freeSeats " + std::to_string(GameState.freeSeats) + ", the owned records give " +
                     std::to_string(game_soak::FreeSeatsFromRecords()),
                 top);

        cashCheck(top);
        if (!fault.empty()) return;

        // A decided game stays decided until the world is reset; a page of
        // the game map does not go on after the decision.
        const std::int8_t now = GameState.gameResult;
        if (decided_ == 0 && (now == ResultWon || now == ResultLost)) decided_ = now;
        if (decided_ != 0 && now != decided_) {
            if (now != ResultRunning) fail("gameResult changed from " + std::to_string(decided_) + " to " +
                                               std::to_string(now), top);
            else if (top == "f_mapa") fail("gameResult went back to running with the map on top", top);
            else decided_ = 0;  // the reset of the return to the menu
        }
        // Once decided, the map and the market are not the player's again:
        // the outcome shows with no page of the game under it.
        if (decided_ != 0 && now == decided_ && !display_->topModal() &&
            (top == WorldMapName || top == MarketScreenName))
            fail("the decided game's page is up with nothing over it", top);

        if (top == "F_MENI" && inGame_ && !display_->topModal()) {
            inGame_ = false;
            ++gamesBack;
            backToMenu(top);
        }
    }

    // Every change of cash has its cause on the screen or in the records.
    // The daily report and a message box count as come up when they were
    // not shown at the last look (another box may already stand over them).
    void cashCheck(const std::string& top) {
        monkey::CashScene scene;
        scene.gameRunning = SHELL_GameRunning();
        Form* report = forms().find(DailyReportName);
        const bool reportShown = report && report->isShown();
        if (reportShown && !reportShown_) {
            scene.dailyReportArrived = true;
            scene.reportDays = report->Tag;
        }
        reportShown_ = reportShown;
        int boxes = 0;
        for (TF_PORraz* box : display_->findChildren<TF_PORraz*>()) boxes += box->isShown();
        if (boxes > boxesShown_ && GameState.msgCode == MSG_OSCAR_WON) {
            scene.oscarMessageArrived = true;
            scene.prize = GameState.msgArg1;
        }
        boxesShown_ = boxes;
        const std::int32_t cash = GameState.cash;
        if (const std::string f = book_.look(scene); !f.empty())
            fail(f, top);
        else if (scene.gameRunning && cash != lastCash_ && lastRunning_)
            ++cashChanges;
        lastCash_ = cash;
        lastRunning_ = scene.gameRunning;
    }

    // The world the menu holds after a game, reset, equals a reset world
    // that never saw a game; the menu's world is put back afterwards.
    void backToMenu(const std::string& top) {
        game_soak::WorldCopy menuWorld;
        menuWorld.take();
        const std::uint32_t mission = 1;
        const game_soak::WorldPrint after = game_soak::ResetAndStartPrint(mission);
        game_soak::FreshGame().put();
        const game_soak::WorldPrint fresh = game_soak::ResetAndStartPrint(mission);
        menuWorld.put();
        setTimeSource(&time_);
        if (!(after == fresh))
            fail("a new game after the return to the menu differs from one after a fresh start at " +
                     after.firstDifference(fresh),
                 top);
    }

    std::uint32_t seed_;
    int limit_;
    GameDisplay* display_ = nullptr;
    std::function<bool()> ended_ = [] { return false; };
    TimeSource& time_;
    std::mt19937 rng_;
    int inside_ = 0;
    std::string last_ = "start";
    std::string lastTop_;
    bool inGame_ = false;
    std::int8_t decided_ = 0;
    QPointer<Form> watched_;
    int watchedSince_ = 0;
    int hiddenTopPolls_ = 0;
    monkey::CashBook book_;
    std::int32_t lastCash_ = 0;
    bool lastRunning_ = false;
    bool reportShown_ = false;
    int boxesShown_ = 0;
    // The answer the close button's event gives its question: 1 YES, -1 NO,
    // 0 none pending.
    int closeAnswer_ = 0;
    bool quitAsked_ = false;
    const game_soak::WorldPrint* closeWorld_ = nullptr;  // the world when the close button was pressed
    QPointer<QMessageBox> answered_;
};

// Every run plays in a root of its own (a played game writes names, scores
// and saves there) under a fixed time source.
class MonkeyTest : public ShellTest, public ::testing::WithParamInterface<std::uint32_t> {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // A long run by hand gets the time it asks for.
        if (const long long ms = runMs(0); ms > 0) {
            const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
            watchdog = std::make_unique<TestWatchdog>(std::string(info->test_suite_name()) + "." + info->name(),
                                                      TestWatchdog::LimitSeconds + static_cast<int>(ms / 1000) * 2);
        }
        // The world of a fresh game, kept before any game is played.
        (void)game_soak::FreshGame();
        root = copyOfGameRoot("vk-monkey-root");
        rootPath = root.string();
        gamepath::clearCache();
        pictures::clearCache();
        // The score mail reads its settings from the root, never the user's.
        setScoreMailSettingsFile(root / "score-mail.ini");
        setTimeSource(&time);
    }
    void TearDown() override {
        setScoreMailSettingsFile({});
        setTimeSource(&shellTime());
        ShellTest::TearDown();
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // As Load Game does with the file of a mission just started: the world
    // reset, the save image put back and the map shown.
    void startSavedGame(std::uint8_t mission, std::uint16_t character) {
        showMenu();
        SC_PUNIizMSCENuG(mission);
        GameState.ceoName = "Monkey Player";
        GameState.companyName = "Monkey Company";
        FF_POPUNI_NOVI_MoPR(character, OwnedModeCharacter, 0);
        const std::vector<std::uint8_t> save = MENI_BuildSaveImage();
        MENI_ResetGame();
        std::string error;
        ASSERT_TRUE(MENI_ApplySaveImage(save, error)) << error;
        GameState.gameLoaded = 1;
        bu_BuildCountryMarket(GameState.currentCountry);
        F_MENI()->hide();
        mapClosed = 0;
        forms().find(WorldMapName)->show();
        ASSERT_TRUE(processUntil([] { return formOnTop(WorldMapName); }, 5000));
    }

    // Plays the monkey for budget ms of real time. Exit from the menu ends
    // the program: it starts again, as a player would start it, and the
    // events go on. Returns the number of starts.
    int runMonkey(Monkey& monkey, long long budget) {
        int lives = 1;
        int endedAt = terminations;
        while (monkey.spentMs < budget && lives < 20 + budget / 500) {
            auto endedNow = [this, endedAt] { return terminations > endedAt; };
            if (!monkey.play(watcher, program->display(), endedNow, static_cast<int>(budget - monkey.spentMs)))
                break;
            endedAt = terminations;
            ++lives;
            // A new start of the program begins from a fresh world.
            game_soak::FreshGame().put();
            setTimeSource(&time);
            loadSharedBitmaps();
            restartProgram();
            showMenu();
        }
        return lives;
    }

    fs::path root;
    FakeTimeSource time{600000};
};

TEST_P(MonkeyTest, RandomInputFromTheMainMenuBreaksNoRule) {
    const std::uint32_t seed = seedOf(GetParam());
    watcher.modalLimitMs = 4000;
    showMenu();
    const long long budget = runMs(3500);
    Monkey monkey(seed, static_cast<int>(budget / 5), time);
    const int lives = runMonkey(monkey, budget);
    std::string path;
    for (const std::string& f : monkey.formsSeen) path += " " + f;
    EXPECT_EQ(monkey.fault, "") << "forms passed:" << path;
    // The run got somewhere: past the menu at least.
    EXPECT_GT(monkey.done, 30) << "forms passed:" << path;
    RecordProperty("events", monkey.done);
    const std::string cut = monkey.cut ? " (cut by time " + monkey.where + ")" : "";
    std::printf("seed %u: %d events in %d lives%s, %d returns to the menu, %d changes of cash explained, close "
                "button %d times (%d asked, %d NO); forms:%s\n",
                seed, monkey.done, lives, cut.c_str(), monkey.gamesBack, monkey.cashChanges, monkey.closes,
                monkey.closesAsked, monkey.closesRefused, path.substr(0, 600).c_str());
    // Help and the score mail went to the recording launcher, nowhere else.
    std::printf("  %zu programs asked for, none started\n", launcher.started.size());
}

// From a saved game: a mission started and saved, the world reset, the
// save put back and the map shown, as Load Game does with the file.
TEST_P(MonkeyTest, RandomInputFromASavedGameBreaksNoRule) {
    const std::uint32_t seed = seedOf(GetParam());
    const std::uint8_t mission = static_cast<std::uint8_t>(1 + (seed * 7) % 33);
    watcher.modalLimitMs = 4000;
    startSavedGame(mission, static_cast<std::uint16_t>(1 + seed % 10));

    const long long budget = runMs(2500);
    Monkey monkey(seed, static_cast<int>(budget / 5), time);
    const int lives = runMonkey(monkey, budget);
    std::string path;
    for (const std::string& f : monkey.formsSeen) path += " " + f;
    EXPECT_EQ(monkey.fault, "") << "mission " << int(mission) << ", forms passed:" << path;
    EXPECT_GT(monkey.done, 30) << "forms passed:" << path;
    const std::string cut = monkey.cut ? " (cut by time " + monkey.where + ")" : "";
    std::printf("saved game of mission %d, seed %u: %d events in %d lives%s, %d returns to the menu, %d changes of "
                "cash explained, close button %d times (%d asked, %d NO); forms:%s\n",
                int(mission), seed, monkey.done, lives, cut.c_str(), monkey.gamesBack, monkey.cashChanges,
                monkey.closes, monkey.closesAsked, monkey.closesRefused, path.substr(0, 400).c_str());
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Values(1u, 2u, 3u));

// The close button as the monkey presses it: NO keeps the game as it was,
// YES ends the program.
TEST_F(MonkeyTest, TheCloseButtonIsAnsweredBothWays) {
    startSavedGame(1, 1);
    const int before = terminations;
    Monkey monkey(11, 10, time);
    monkey.attach(program->display(), [this, before] { return terminations > before; });
    monkey.pressCloseButton(watcher, -1);
    EXPECT_EQ(monkey.fault, "");
    EXPECT_EQ(monkey.closesAsked, 1);
    EXPECT_EQ(monkey.closesRefused, 1);
    EXPECT_EQ(terminations, before);
    EXPECT_TRUE(formOnTop(WorldMapName));

    monkey.pressCloseButton(watcher, 1);
    EXPECT_EQ(monkey.fault, "");
    EXPECT_EQ(monkey.closesAsked, 2);
    EXPECT_EQ(terminations, before + 1);
    loadSharedBitmaps();
}

// Over a dialog of the game (its game menu) the close button asks too: NO
// leaves the dialog up and on top, YES ends the program from inside it.
TEST_F(MonkeyTest, TheCloseButtonOverADialogOfTheGame) {
    startSavedGame(1, 1);
    const int before = terminations;
    Monkey monkey(12, 10, time);
    monkey.attach(program->display(), [this, before] { return terminations > before; });
    Form* menu = forms().find(EventBoxName);
    ASSERT_NE(menu, nullptr);
    bool upAfterNo = false;
    bool ranInside = false;
    QTimer::singleShot(200, menu, [&] {
        ranInside = program->display().topModal() == menu;
        monkey.pressCloseButton(watcher, -1);
        upAfterNo = menu->isShown() && program->display().topModal() == menu;
        monkey.pressCloseButton(watcher, 1);
        menu->close();  // the program's end leaves the menu's loop
    });
    MAP_OpenGameMenu(CallerMap);
    EXPECT_TRUE(ranInside);
    EXPECT_EQ(monkey.fault, "");
    EXPECT_TRUE(upAfterNo);
    EXPECT_EQ(monkey.closesAsked, 2);
    EXPECT_EQ(terminations, before + 1);
    loadSharedBitmaps();
}

// Cash that grows under the game with nothing to explain it is reported
// with the seed and the event.
TEST_F(MonkeyTest, ReportsCashThatChangesWithNoCause) {
    startSavedGame(1, 1);
    QTimer leak;
    QObject::connect(&leak, &QTimer::timeout, [] {
        if (SHELL_GameRunning()) GameState.cash += 1;
    });
    leak.start(40);
    Monkey monkey(9, 200, time);
    monkey.closeButtonOn = false;
    monkey.play(watcher, program->display(), [] { return false; }, 8000);
    leak.stop();
    EXPECT_NE(monkey.fault.find("seed 9 event "), std::string::npos) << monkey.fault;
    // The leak may land on its own or in the same poll as a daily credit
    // (then the change is the credit and one more).
    EXPECT_NE(monkey.fault.find(" with no purchase, sale, outcome or daily credit"), std::string::npos)
        << monkey.fault;
}

// The checks are wired: a world whose seats disagree with the owned jets
// is reported at the first event, with the seed, the event and the form.
TEST_F(MonkeyTest, ReportsSeatsThatDisagreeWithTheOwnedUnits) {
    startSavedGame(1, 1);
    GameState.totalSeats = static_cast<std::int32_t>(GameState.totalSeats + 3);
    Monkey monkey(9, 50, time);
    monkey.play(watcher, program->display(), [] { return false; }, 3000);
    EXPECT_NE(monkey.fault.find("seed 9 event 0"), std::string::npos) << monkey.fault;
    EXPECT_NE(monkey.fault.find("on f_mapa: totalSeats"), std::string::npos) << monkey.fault;
    GameState.totalSeats = static_cast<std::int32_t>(GameState.totalSeats - 3);
}

// A modal dialog with no control and no key that closes it: the watchdog
// reports it once the bound of events has passed, and the run unwinds.
TEST_F(MonkeyTest, ReportsAModalFormWithNoWayOut) {
    watcher.modalLimitMs = 30000;
    showMenu();
    Form trap(Form::Kind::Dialog, QSize(300, 200), &program->display());
    QTimer::singleShot(50, &trap, [&trap] { trap.showModal(); });
    Monkey monkey(5, 2000, time);
    monkey.closeButtonOn = false;  // the close button would end the program, trap and all
    monkey.play(watcher, program->display(), [] { return false; }, 15000);
    EXPECT_NE(monkey.fault.find("stayed up for " + std::to_string(ModalBoundEvents) + " events with no way out"),
              std::string::npos)
        << monkey.fault;
    EXPECT_FALSE(trap.isVisible());
}

}  // namespace
