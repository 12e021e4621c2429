// The program entry and the main menu: the screens made at start, the menu
// as it shows and paints, its commands, the display-mode screen on the first
// activation only, the developer check, the missing picture, Help and Exit.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QEvent>
#include <QImage>
#include <QPushButton>

#include <gtest/gtest.h>

#include "map/message_box.h"
#include "platform/controls.h"
#include "platform/pictures.h"
#include "platform/shared_bitmaps.h"
#include "shell/display_mode.h"
#include "shell/form_registry.h"
#include "shell/help_pages.h"
#include "shell/intro.h"
#include "shell/main_menu.h"
#include "shell/quick_help.h"
#include "shell/splash.h"
#include "tests/shell/shell_support.h"
#include "tests/support/fake_program.h"
#include "tests/support/pixel_probe.h"
#include "tests/support/qt_app.h"
#include "world/gamepath.h"
#include "world/records.h"

namespace fs = std::filesystem;

namespace {

// Adds nothing to ShellTest. It only gives the tests of the entry and the menu a suite name of
// their own.
class MenuTest : public ShellTest {};

// Counts the showings of a widget.
class ShowCounter : public QObject {
public:
    // Qt drops an event filter when either object is destroyed, so a counter on a test's stack
    // needs no removal. Only showings after this line are counted, so the counter has to be made
    // before the step under test.
    explicit ShowCounter(QWidget* w) { w->installEventFilter(this); }
    int shows = 0;

protected:
    // Returning false lets each event go on to the widget, so watching doesn't change how the
    // screen behaves.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show) ++shows;
        return false;
    }
};

int countColour(const QImage& image, const QRect& area, QRgb colour) {
    return probe::ink(image, area, probe::exactly(colour)).count;
}

// Takes every pixel with a grey value under 80, not just pure black, so the softened edges of
// small text count too. Pure blue has a grey value of 39 and would count as dark; yellow, at 215,
// would not. The area therefore has to be one without other dark colours.
int darkPixels(const QImage& image, const QRect& area) {
    return probe::ink(image, area, [](QRgb p) { return qGray(p) < 80; }).count;
}

}  // namespace

TEST_F(MenuTest, EntryMakesTheScreensOfThisBuildInCreationOrderHidden) {
    const std::vector<std::string> expected{"F_MENI",   "F_SCEN",   "F_igrac", "f_mapa",   "F_BUY",
                                          "F_UVOD",   "F2_SERVIS", "F_pratnja", "F_COMBAT", "F_BAZA",
                                          "F_kupisebi", "F_NEWS", "F_PUT", "F_DOLAR", "F_LET", "F_SPY",
                                          "F_poruka", "F0_KARA",  "F_POR_ost", "F_PORraz", "F_HQ",
                                          "F_Baza3", "F_ALL", "F_noviDan",
                                          "F_pobeda", "F_SKOR",   "F_QHELP",  "FSUBMIT", "F_misija",
                                          "F_tut",    "F_PICK",   "f_splash"};
    // Comparing the vectors checks the set of names and their order together: a missing, added or
    // swapped screen fails here.
    EXPECT_EQ(forms().createdNames(), expected);
    for (const std::string& name : expected) {
        // The ASSERT stops the test on a null screen, as the next line calls through the pointer.
        ASSERT_NE(forms().find(name), nullptr) << name;
        EXPECT_FALSE(forms().find(name)->isShown()) << name;
    }
    // The message box of the registry is the one every caller gets.
    EXPECT_EQ(forms().find("F_PORraz"), &F_PORraz());
    EXPECT_EQ(program->display().windowTitle().toStdString(), "Velmora Korrathon");
    // Every name of the order is a screen of the game, once.
    std::vector<std::string_view> names(FormCreationOrder.begin(), FormCreationOrder.end());
    // Sorting puts equal names side by side, so adjacent_find returns the end only when no name
    // occurs twice.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

TEST_F(MenuTest, StartShowsTheMenuAfterTheDisplayModeScreenAndPaintsIt) {
    GameSettings.displayModeAsked = 0;
    // 120 dots per inch against the usual 96 gives 96 / 120 = 0.8, the font scale expected below.
    facts.logicalDpi = 120;
    ShowCounter karaShows(F0_KARA());
    bool karaWasModal = false;
    // The display-mode screen is closed again by the time showMenu returns, so whether it was
    // modal can be noted only by the poll that runs while it is up.
    watcher.onPoll = [&] {
        if (F0_KARA()->isShown() && F0_KARA()->isModal()) karaWasModal = true;
    };
    showMenu();
    // The lambda refers to a local variable, so it has to be taken out before the test ends.
    watcher.onPoll = {};

    EXPECT_EQ(karaShows.shows, 1);
    EXPECT_TRUE(karaWasModal);
    EXPECT_FALSE(F0_KARA()->isShown());
    EXPECT_EQ(GameSettings.displayModeAsked, 1);
    // With these screen facts no other display mode is needed: the question counts as asked, but
    // nothing is marked as changed and no program is started.
    EXPECT_EQ(GameSettings.displayModeChanged, 0);
    EXPECT_DOUBLE_EQ(GameSettings.fontScale, 0.8);
    EXPECT_TRUE(launcher.started.empty());
    EXPECT_TRUE(F_MENI()->isActive());
    EXPECT_FALSE(F_MENI()->BTNAPRAVIZAPIS()->isVisible());

    const fs::path png = savePng(&program->display(), "menu");
    EXPECT_TRUE(fs::exists(png));
    // RGB32 pixels are opaque, as the values made by qRgb are, so colours can be compared as whole
    // numbers.
    const QImage shot = program->display().grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The yellow title over its blue shadow.
    EXPECT_GT(countColour(shot, QRect(480, 29, 150, 45), qRgb(255, 255, 0)), 100);
    // The area reaches 5 pixels further right and 3 further down than the yellow one, to take in
    // the offset shadow. Fewer pixels are asked for because the title covers part of it.
    EXPECT_GT(countColour(shot, QRect(480, 29, 155, 48), qRgb(0, 0, 255)), 20);
    // The version line in black, at the font of fontScale 0.8.
    EXPECT_GT(darkPixels(shot, QRect(574, 584, 120, 14)), 40);
    EXPECT_EQ(MENI_VersionLine(), "Version: 1.03.0.1");
}

TEST_F(MenuTest, DisplayModeScreenShowsOnTheFirstActivationOnly) {
    GameSettings.displayModeAsked = 0;
    ShowCounter karaShows(F0_KARA());
    showMenu();
    ASSERT_EQ(karaShows.shows, 1);

    // Back to the menu after a game.
    F_MENI()->hide();
    // Hiding and showing brings a second activation, the case in which a screen tied to every
    // activation would appear again.
    F_MENI()->show();
    ASSERT_TRUE(processUntil([] { return F_MENI()->isActive(); }));
    // And after the about box.
    watcher.onPoll = [] {
        if (F_PORraz().isShown()) F_PORraz().okButton()->click();
    };
    // The box is modal, so this click returns only once the box has closed. The poll that presses
    // OK has to be in place before it.
    clickWidget(F_MENI()->sbtABOUT());
    watcher.onPoll = {};
    ASSERT_TRUE(F_MENI()->isActive());
    EXPECT_EQ(karaShows.shows, 1);
}

TEST_F(MenuTest, AboutShowsTheMessageBoxWithCode100AndReturns) {
    showMenu();
    int seenCode = -1;
    bool menuCovered = false;
    watcher.onPoll = [&] {
        // The poll also runs while the box isn't up. Without this return it would store a message
        // code and press OK at the wrong moment.
        if (!F_PORraz().isShown()) return;
        // Both values are read before OK is pressed, since they describe the time while the box is
        // open.
        seenCode = GameState.msgCode;
        menuCovered = F_PORraz().isModal() && !F_MENI()->isActive();
        F_PORraz().okButton()->click();
    };
    clickWidget(F_MENI()->sbtABOUT());
    watcher.onPoll = {};

    EXPECT_EQ(seenCode, 100);
    EXPECT_TRUE(menuCovered);
    EXPECT_FALSE(F_PORraz().isShown());
    EXPECT_TRUE(F_MENI()->isShown());
    EXPECT_TRUE(F_MENI()->isActive());
    // At least one click sound is asked for, not exactly one, so the test leaves open whether
    // pressing OK makes a sound as well.
    EXPECT_GE(player.clicks(), 1);
}

TEST_F(MenuTest, EveryCommandHasItsScreenAndNeedsNoHint) {
    showMenu();
    for (SpeedButton* b : {F_MENI()->sbtNEW(), F_MENI()->sbtLOAD(), F_MENI()->sbtScore(), F_MENI()->sbtHelp(),
                           F_MENI()->sbtABOUT(), F_MENI()->sbtEXIT()})
        EXPECT_TRUE(b->isEnabled()) << b->caption().toStdString();
    // The world map and the score tables are in this build: nothing to explain.
    EXPECT_FALSE(F_MENI()->sbtLOAD()->showHint());
    EXPECT_FALSE(F_MENI()->sbtScore()->showHint());
}

TEST_F(MenuTest, NewGameHidesTheMenuAndOpensTheMissionSelection) {
    showMenu();
    EXPECT_FALSE(F_MENI()->sbtNEW()->showHint());
    clickWidget(F_MENI()->sbtNEW());
    Form* missions = forms().find("F_SCEN");
    ASSERT_NE(missions, nullptr);
    // Activation can arrive through the event loop after the click has returned, so the test waits
    // for it instead of checking at once.
    EXPECT_TRUE(processUntil([missions] { return missions->isActive(); }));
    EXPECT_FALSE(F_MENI()->isShown());
    EXPECT_EQ(player.clicks(), 1);
}

TEST_F(MenuTest, HelpOpensTheHelpPageWithXdgOpenAndNoClick) {
    showMenu();
    clickWidget(F_MENI()->sbtHelp());
    // An ASSERT, because the lines below index the first entry and its first argument.
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].program, "xdg-open");
    ASSERT_EQ(launcher.started[0].arguments.size(), 1u);
    const fs::path page = launcher.started[0].arguments[0];
    EXPECT_TRUE(fs::is_regular_file(page)) << page;
    // Both paths are made canonical first, so two spellings of the same file, through a link or a
    // dot part, count as equal.
    EXPECT_EQ(fs::weakly_canonical(page), fs::weakly_canonical(SHELL_HelpPageFile()));
    EXPECT_EQ(player.clicks(), 0);
    EXPECT_TRUE(watcher.boxes.empty());
}

TEST_F(MenuTest, HelpWithoutAnOpenerSaysSoInOneBox) {
    showMenu();
    // Only the start of the opener fails. The menu is already up by now, so the one box expected
    // below belongs to Help.
    launcher.succeeds = false;
    clickWidget(F_MENI()->sbtHelp());
    ASSERT_EQ(watcher.boxes.size(), 1u);
    EXPECT_NE(watcher.boxes[0].text.find("xdg-open"), std::string::npos) << watcher.boxes[0].text;
    EXPECT_NE(watcher.boxes[0].text.find("help.htm"), std::string::npos) << watcher.boxes[0].text;
    EXPECT_TRUE(F_MENI()->isActive());
}

// Help with the desktop's own launcher and a stand-in xdg-open first on PATH:
// it writes what a real one writes when it finds no browser, waits until the
// test lets it go, then exits with the case's status.
TEST_F(MenuTest, HelpWatchesTheOpenerWithoutWaitingAndSaysSoWhenItFails) {
    // Status 3 has to end in a message box, status 0 has to stay silent. The rest of the run is
    // the same for both.
    struct Case {
        const char* name;
        int exitStatus;
        bool box;
    };
    showMenu();
    for (const Case& c : {Case{"no browser", 3, true}, Case{"shown", 0, false}}) {
        SCOPED_TRACE(c.name);
        const fs::path bin = freshFolder("vk-shell-help-opener");
        const fs::path go = bin / "go";
        // The script writes 17 noise lines to standard error and one to standard output, then
        // waits for the signal file for at most 1000 sleeps of 0.01 s, about 10 seconds. Only then
        // does it write the line that names the page, and exits with the case's status.
        test_support::writeFakeProgram(
            bin, "xdg-open",
            "i=0; while [ $i -lt 17 ]; do echo \"OPENER-NOISE: no browser tried $i\" >&2; i=$((i+1)); done\n"
            "echo 'OPENER-NOISE on standard output'\n"
            "j=0; while [ ! -e '" + go.string() + "' ] && [ $j -lt 1000 ]; do sleep 0.01; j=$((j+1)); done\n"
            "echo \"xdg-open: no method available for opening '$1'\" >&2\n"
            "exit " + std::to_string(c.exitStatus));
        test_support::ScopedPathFirst path(bin);
        // A null launcher selects the desktop's own one, so the script found first on PATH really
        // runs.
        setProcessLauncher(nullptr);
        // The first case leaves a box behind, which would spoil the count of the second.
        watcher.boxes.clear();

        test_support::TerminalCapture terminal(bin / "terminal.txt");
        clickWidget(F_MENI()->sbtHelp());
        // The click has returned while the opener still runs.
        const bool watching = watchedProgramsRunning() == 1;
        // Results are only stored here and checked further down. A failed ASSERT leaves the test
        // at once, and would do so with the capture running and the real launcher still installed.
        const bool menuActive = F_MENI()->isActive();
        const std::size_t boxesMeanwhile = watcher.boxes.size();
        // The temporary stream is closed at the end of this statement, so the file exists before
        // the wait begins.
        std::ofstream(go) << "go";
        // The limit of 20 seconds is longer than the script's own 10, so even an opener that
        // missed the signal would end within it.
        const bool ended = processUntil([] { return watchedProgramsRunning() == 0; }, 20000);
        const std::string shown = terminal.stop();
        setProcessLauncher(&launcher);

        EXPECT_TRUE(watching);
        EXPECT_TRUE(menuActive);
        EXPECT_EQ(boxesMeanwhile, 0u);
        ASSERT_TRUE(ended);
        EXPECT_EQ(shown.find("OPENER-NOISE"), std::string::npos) << shown.substr(0, 400);
        // An empty list shows that the run didn't go through the recording launcher.
        EXPECT_TRUE(launcher.started.empty());
        ASSERT_EQ(watcher.boxes.size(), c.box ? 1u : 0u);
        if (c.box) {
            const std::string& text = watcher.boxes[0].text;
            EXPECT_NE(text.find("cannot be opened"), std::string::npos) << text;
            EXPECT_NE(text.find(SHELL_HelpPageFile().string()), std::string::npos) << text;
            // Of all the opener wrote, the box quotes its last line on standard error and none of
            // the noise before it.
            EXPECT_NE(text.find("xdg-open: no method available for opening"), std::string::npos) << text;
            EXPECT_EQ(text.find("OPENER-NOISE"), std::string::npos) << text;
        }
        EXPECT_TRUE(F_MENI()->isActive());
        fs::remove_all(bin);
    }
}

TEST_F(MenuTest, ExitWithoutADisplayChangeStartsNothingFreesAndEnds) {
    showMenu();
    // The pictures have to be loaded at this point, or finding them null after Exit would prove
    // nothing.
    ASSERT_FALSE(unitCardBitmap.image.isNull());
    clickWidget(F_MENI()->sbtEXIT());
    EXPECT_TRUE(launcher.started.empty());
    // Ending the program is counted and not carried out, so the test can look at what Exit left
    // behind.
    EXPECT_EQ(terminations, 1);
    EXPECT_FALSE(F_MENI()->isShown());
    EXPECT_TRUE(unitCardBitmap.image.isNull());
    EXPECT_TRUE(thumbnailBitmap.image.isNull());
    EXPECT_TRUE(combatCardBitmap.image.isNull());
    EXPECT_EQ(player.clicks(), 1);
}

TEST_F(MenuTest, ExitAndTheCloseButtonRestoreTheDisplayChangedAtStart) {
    for (const bool byCloseButton : {false, true}) {
        SCOPED_TRACE(byCloseButton ? "close button" : "Exit");
        launcher.started.clear();
        terminations = 0;
        // The previous round ended the program, so the second one needs a new start. The settings
        // and screen facts are set after it.
        restartProgram();
        GameSettings.displayModeAsked = 0;
        facts = ScreenFacts{1024, 768, 16, 96};
        showMenu();
        ASSERT_EQ(GameSettings.displayModeChanged, 1);
        // The first program started is the change to the game's display mode. The second, checked
        // after the exit, is the way back.
        ASSERT_EQ(launcher.started.size(), 1u);

        if (byCloseButton)
            program->display().close();
        else
            clickWidget(F_MENI()->sbtEXIT());
        ASSERT_EQ(launcher.started.size(), 2u);
        EXPECT_EQ(fs::path(launcher.started[1].program).filename(), "velmora.bat");
        // The arguments repeat the screen facts set above: 1024 wide, 768 high, 16 bits.
        EXPECT_EQ(launcher.started[1].arguments, (std::vector<std::string>{"/w1024", "/h768", "/b16"}));
        EXPECT_EQ(terminations, 1);
        EXPECT_FALSE(F_MENI()->isShown());
        EXPECT_TRUE(unitCardBitmap.image.isNull());
        // The exit freed the shared pictures, so they are loaded again for the next round.
        loadSharedBitmaps();
    }
}

TEST_F(MenuTest, ARestoreThatCannotStartShowsTheErrorAndExitGoesOn) {
    GameSettings.displayModeChanged = 1;
    GameSettings.screenWidth = 1280;
    GameSettings.screenHeight = 1024;
    GameSettings.screenBits = 24;
    showMenu();
    // Set after the menu is up, so it is the restore at Exit that fails to start.
    launcher.succeeds = false;
    clickWidget(F_MENI()->sbtEXIT());
    ASSERT_EQ(watcher.boxes.size(), 1u);
    EXPECT_EQ(watcher.boxes[0].text, "Couldnt execute the application");
    // The error box doesn't stop the exit: the program still ends once and the pictures are still
    // freed.
    EXPECT_EQ(terminations, 1);
    EXPECT_TRUE(unitCardBitmap.image.isNull());
}

TEST_F(MenuTest, ReleaseBuildHidesTheDeveloperButtonAndChecksNoPictures) {
    // An empty root: every catalogue picture is missing, yet nothing is said.
    const fs::path root = freshFolder("vk-shell-empty-root");
    rootPath = root.string();
    // Paths already resolved against the old root may be in the cache, so it is cleared whenever
    // rootPath changes.
    gamepath::clearCache();
    for (int showing = 0; showing < 3; ++showing) {
        // Hiding first makes each round a new showing; the check belongs to a showing, so three
        // give it three chances to speak.
        F_MENI()->hide();
        showMenu();
        EXPECT_FALSE(F_MENI()->BTNAPRAVIZAPIS()->isVisible());
    }
    EXPECT_TRUE(watcher.boxes.empty());
    fs::remove_all(root);
}

TEST_F(MenuTest, DeveloperBuildChecksTheCatalogPicturesOncePerShowing) {
    // A root that holds the pictures of catalogue items 1 and 3, not 2.
    const fs::path root = freshFolder("vk-shell-picture-root");
    // Entry 0 of the catalogue holds the number of items. The table is global, so the number is
    // kept here and put back at the end.
    const int count = RO[0].IDX;
    ASSERT_GE(count, 3);
    for (int n : {1, 3}) {
        const fs::path folder = root / "SLI" / "ROB" / RO[n].folder.str();
        fs::create_directories(folder);
        // One byte is enough: the check looks for the file and doesn't read it as a picture.
        std::ofstream(folder / (RO[n].picture.str() + ".bin")) << "x";
    }
    // Shortens the catalogue to three items, so that item 2 is the only one without a picture.
    RO[0].IDX = 3;
    rootPath = root.string();
    gamepath::clearCache();
    GameSettings.releaseBuild = 0;

    showMenu();
    EXPECT_TRUE(F_MENI()->BTNAPRAVIZAPIS()->isVisible());
    ASSERT_TRUE(processUntil([&] { return !watcher.boxes.empty(); }));
    // The box closing gives the menu back without a second check.
    processUntil([] { return false; }, 100);
    ASSERT_EQ(watcher.boxes.size(), 1u);
    EXPECT_EQ(watcher.boxes[0].text, "nemam sliku za " + RO[2].name.str() + "  " + RO[2].picture.str());
    EXPECT_EQ(watcher.boxes[0].text, MENI_MissingPictureText(2));

    F_MENI()->hide();
    showMenu();
    // A condition that is never true runs the event loop for the full 100 ms, time enough for an
    // unwanted further box to show up.
    processUntil([] { return false; }, 100);
    // Two boxes in total: one for each of the two showings.
    EXPECT_EQ(watcher.boxes.size(), 2u);

    RO[0].IDX = static_cast<std::uint16_t>(count);
    fs::remove_all(root);
}

TEST_F(MenuTest, AMissingMenuPictureIsReportedOnceAndTheMenuStillWorks) {
    // A root with everything but the menu's pictures.
    const fs::path root = copyOfGameRoot("vk-shell-no-menu-root");
    // The paths are resolved while rootPath still names the real game folder. Their relative part
    // then picks the same file in the copy, so the real one stays.
    for (const char* path : {MenuPicture, LogoPicture})
        if (auto file = gamepath::resolve(path)) fs::remove(root / fs::relative(*file, gameRoot()));
    rootPath = root.string();
    gamepath::clearCache();
    // A menu picture loaded earlier would otherwise be painted from the cache, and its absence
    // never noticed.
    pictures::clearCache();

    showMenu();
    // Each round forces a repaint, and each repaint needs the missing pictures again. The report
    // still has to come once for each picture.
    for (int paint = 0; paint < 3; ++paint) {
        F_MENI()->invalidate();
        program->display().processPendingPaints();
    }
    const auto reports = [&](const std::string& name) {
        return std::count_if(runtimeErrors.begin(), runtimeErrors.end(),
                             [&](const std::string& e) { return e.find(name) != std::string::npos; });
    };
    EXPECT_EQ(reports("menu.bmp"), 1);
    EXPECT_EQ(reports("LOGO.BMP"), 1);
    EXPECT_TRUE(watcher.boxes.empty());

    // The menu still answers: the version line is there and Help opens.
    const QImage shot = F_MENI()->backBuffer();
    EXPECT_GT(darkPixels(shot, QRect(574, 584, 120, 14)), 40);
    clickWidget(F_MENI()->sbtHelp());
    EXPECT_EQ(launcher.started.size(), 1u);
    fs::remove_all(root);
}

TEST_F(MenuTest, ResetGameRebuildsTheWorldForTheNextGame) {
    // Each value is moved away from its starting state, so that the checks below can tell a reset
    // from a call that did nothing.
    GameState.cash = 5000000;
    GameState.day = 30;
    MoPR[1].IDX = 5;
    GameSettings.mapActivated = 1;
    MENI_ResetGame();
    EXPECT_EQ(GameState.cash, 0);
    EXPECT_EQ(GameState.day, 0);
    EXPECT_EQ(MoPR[1].IDX, 0);
    EXPECT_EQ(GameSettings.mapActivated, 0);
    EXPECT_EQ(GameState.canActInCity, 1);
    EXPECT_EQ(GameState.countryCount, 40);
}

TEST_F(MenuTest, DeveloperButtonRunsTheWritersInOrder) {
    std::vector<std::string> order;
    // Copies the writers in use. The function returns a reference to shared state, so the two
    // lines below replace them for the whole process.
    const DeveloperFileWriters installed = MENI_DeveloperFileWriters();
    MENI_DeveloperFileWriters().writeDefaultNames = [&] { order.push_back("names"); };
    MENI_DeveloperFileWriters().resetAllScoreTables = [&] { order.push_back("scores"); };
    GameSettings.releaseBuild = 0;
    showMenu();
    F_MENI()->BTNAPRAVIZAPIS()->click();
    // Put back before the check: the replacements refer to a local vector that is gone after this
    // test.
    MENI_DeveloperFileWriters() = installed;
    EXPECT_EQ(order, (std::vector<std::string>{"names", "scores"}));
}
