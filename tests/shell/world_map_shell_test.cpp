// The world map inside the whole program: its in-game menu saves through
// Qt's real save dialog and quits after the question, and the window's
// close button asks before it throws a running game away.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>

#include <gtest/gtest.h>

#include "map/event_box.h"
#include "map/world_map.h"
#include "map/world_map_commands.h"
#include "platform/controls.h"
#include "platform/form_registry.h"
#include "platform/shared_bitmaps.h"
#include "shell/main_menu.h"
#include "tests/shell/shell_support.h"
#include "tests/support/qt_app.h"
#include "world/mission_fill.h"
#include "world/records.h"
#include "world/savegame.h"

namespace fs = std::filesystem;

namespace {

// Fixture that opens the map over a running game. Menus and questions run inside the click that
// opens them, so each test sets its answer in watcher before clicking and checks the results once
// the click has returned.
class WorldMapShellTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        saveFolder = fs::weakly_canonical(gameRoot() / "SAVE");
        tag = std::to_string(::getpid());
        SC_PUNIizMSCENuG(1);
        GameState.missionName = "Map Menu";
        GameState.canActInCity = 1;
        mapClosed = 0;
        map = f_mapa();
        box = F_poruka();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use map and
        // box without checking them again.
        ASSERT_NE(map, nullptr);
        ASSERT_NE(box, nullptr);
        map->show();
        // The test goes on only once the map is the active window, since the clicks that follow
        // are aimed at it.
        ASSERT_TRUE(processUntil([this] { return map->isActive(); }));
        program->display().processPendingPaints();
    }
    void TearDown() override {
        std::error_code ec;
        // The error code form of remove does not throw, so names that were never written are fine
        // here. A name may start with "../" and then points beside the save folder.
        for (const std::string& name : written) fs::remove(saveFolder / name, ec);
        ShellTest::TearDown();
    }

    // The saves this test program could have written, with their times:
    // the proposed name and the names carrying this process's tag. Other
    // test programs save into the same folder meanwhile, under their own.
    std::vector<std::string> savesNow() const {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(saveFolder, ec)) {
            const std::string name = e.path().filename().string();
            // Skips a file only if it has neither the proposed name's prefix nor the tag. With tag
            // 4711, "map menu t3100.sav" and "map menu 4711.sav" stay and "other.sav" goes.
            if (name.rfind("map menu t3100", 0) != 0 && name.find(tag) == std::string::npos) continue;
            // The write time is part of the entry, so overwriting an existing save shows up as a
            // difference too.
            names.push_back(name + " " + std::to_string(fs::last_write_time(e.path(), ec).time_since_epoch().count()));
        }
        // A directory is listed in no fixed order; sorting lets two snapshots be compared with ==.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Opens the game menu from the map and clicks `choice` in it.
    void menuChoice(SpeedButton* choice) {
        bool clicked = false;
        watcher.onPoll = [this, choice, &clicked] {
            if (clicked || !box->isActive()) return;
            // Set before the click, so that a poll arriving while the click is still being handled
            // does not click again.
            clicked = true;
            clickWidget(choice);
        };
        clickWidget(map->sbtGame());
        // The handler holds a reference to the local clicked and must be gone before this method
        // returns.
        watcher.onPoll = {};
        EXPECT_TRUE(clicked);
    }

    // The save dialog types name and saves; records what it proposed.
    void dialogTypes(const std::string& name) {
        // name is captured by value because the handler runs later, from menuChoice, and stays set
        // until another replaces it.
        watcher.onFileDialog = [this, name](QFileDialog& dialog) {
            dialogName = dialog.objectName().toStdString();
            dialogFolder = fs::weakly_canonical(dialog.directory().absolutePath().toStdString());
            auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(edit, nullptr);
            // Read before setText overwrites the proposal.
            proposed = edit->text().toStdString();
            edit->setText(QString::fromStdString(name));
            // accept is protected in QFileDialog, so it is called by name through the meta-object.
            QMetaObject::invokeMethod(&dialog, "accept");
        };
    }

    Tf_mapa* map = nullptr;
    TF_poruka* box = nullptr;
    fs::path saveFolder;
    std::string tag;
    std::vector<std::string> written;
    std::string dialogName, proposed;
    fs::path dialogFolder;
};

TEST_F(WorldMapShellTest, SaveGameWritesTheNameLowerCasedWithSavAndItLoadsBackEqual) {
    GameState.day = 3;
    GameState.hour = 10;
    GameState.minute = 0;
    const std::vector<std::uint8_t> before = MENI_BuildSaveImage();
    const std::string typed = "Map Menu " + tag;
    const std::string file = "map menu " + tag + ".sav";
    // Noted before saving, so TearDown removes the file even when a later check ends the test
    // early.
    written.push_back(file);
    dialogTypes(typed);
    menuChoice(box->sbtSave());

    EXPECT_EQ(watcher.fileDialogs, 1);
    EXPECT_EQ(dialogName, "DLsave");
    EXPECT_EQ(dialogFolder, saveFolder);
    // The mission name, then T with day 3, hour 10 and minute 0 joined without padding: "3" + "10"
    // + "0" gives T3100.
    EXPECT_EQ(proposed, "Map Menu T3100");
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(watcher.boxes.empty()) << watcher.boxes.front().text;
    ASSERT_TRUE(fs::exists(saveFolder / file));
    EXPECT_TRUE(map->isShown());

    // Read back into a fresh world: the same game.
    MENI_ResetGame();
    std::string error;
    ASSERT_TRUE(MENI_ReadSaveFile(saveFolder / file, error)) << error;
    EXPECT_EQ(MENI_BuildSaveImage(), before);

    // Saving again under the same name replaces the file without a question.
    GameState.cash += 5;
    dialogTypes(typed);
    menuChoice(box->sbtSave());
    EXPECT_TRUE(watcher.boxes.empty());
    MENI_ResetGame();
    ASSERT_TRUE(MENI_ReadSaveFile(saveFolder / file, error)) << error;
    // The 5 was added after the first save, so 20005 proves the second save replaced the file; the
    // old content would give 20000.
    EXPECT_EQ(GameState.cash, 20000 + 5);
}

TEST_F(WorldMapShellTest, ACancelledSaveOrANameOutsideTheFolderWritesNothing) {
    const std::vector<std::string> saves = savesNow();
    watcher.onFileDialog = [](QFileDialog& dialog) { dialog.reject(); };
    menuChoice(box->sbtSave());
    EXPECT_EQ(watcher.fileDialogs, 1);
    EXPECT_EQ(savesNow(), saves);
    EXPECT_TRUE(watcher.boxes.empty());

    const std::string outside = "map-out-" + tag;
    // Both spellings are noted, with and without the extension, so that neither stays behind if
    // one does get written.
    written.push_back("../" + outside + ".sav");
    written.push_back("../" + outside);
    dialogTypes("../" + outside);
    menuChoice(box->sbtSave());
    EXPECT_EQ(savesNow(), saves);
    EXPECT_FALSE(fs::exists(saveFolder.parent_path() / (outside + ".sav")));
    ASSERT_EQ(watcher.boxes.size(), 1u);
    EXPECT_NE(watcher.boxes[0].text.find("SAVE folder"), std::string::npos) << watcher.boxes[0].text;
}

TEST_F(WorldMapShellTest, QuitAsksAndOnYesResetsTheWorldAndShowsTheMenu) {
    // No (Escape) changes nothing.
    watcher.onPoll = {};
    bool asked = false;
    bool chose = false;
    // One handler serves both steps: the first poll that finds the menu active clicks quit, and a
    // later one answers the question.
    watcher.onPoll = [&] {
        if (!chose && box->isActive()) {
            chose = true;
            clickWidget(box->sbtExitMenu());
            return;
        }
        // The cast gives null while the active modal widget is absent or is not a message box, so
        // such polls do nothing.
        if (auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); question && !asked) {
            asked = true;
            EXPECT_EQ(question->text().toStdString(), "Are you sure you want to quit the game?");
            pressKey(question, Qt::Key_Escape);
        }
    };
    clickWidget(map->sbtGame());
    watcher.onPoll = {};
    EXPECT_TRUE(asked);
    EXPECT_TRUE(map->isShown());
    EXPECT_EQ(GameState.cash, 20000);
    EXPECT_FALSE(F_MENI()->isShown());

    // Yes (the watcher takes the first button).
    menuChoice(box->sbtExitMenu());
    // Two questions were shown but one is recorded: the one the test closed with Escape leaves no
    // entry.
    ASSERT_EQ(watcher.boxes.size(), 1u);
    EXPECT_EQ(watcher.boxes[0].text, "Are you sure you want to quit the game?");
    EXPECT_FALSE(map->isShown());
    EXPECT_EQ(mapClosed, 1);
    EXPECT_EQ(GameState.cash, 0);
    EXPECT_EQ(GameState.currentCountry, 0);
    EXPECT_TRUE(processUntil([] { return F_MENI()->isShown() && F_MENI()->isActive(); }));
    EXPECT_EQ(terminations, 0);
}

TEST_F(WorldMapShellTest, TheCloseButtonAsksWhileAGameRuns) {
    bool asked = false;
    watcher.onPoll = [&] {
        if (auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); question && !asked) {
            asked = true;
            EXPECT_EQ(question->text().toStdString(), "Are you sure you want to quit the game?");
            pressKey(question, Qt::Key_Escape);
        }
    };
    program->display().close();
    // Clearing the handler also leaves the next question to the watcher, whose answer lets the
    // second close go through.
    watcher.onPoll = {};
    EXPECT_TRUE(asked);
    EXPECT_EQ(terminations, 0);
    EXPECT_TRUE(map->isShown());

    program->display().close();
    ASSERT_EQ(watcher.boxes.size(), 1u);
    EXPECT_EQ(watcher.boxes[0].text, "Are you sure you want to quit the game?");
    EXPECT_EQ(terminations, 1);
    loadSharedBitmaps();
}

}  // namespace
