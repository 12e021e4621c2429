// The score tables: one entry per victory into the finished mission's
// table whatever the player does on the screen, the list's picks against
// the program's own selections, a damaged table, the menu's view.
#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include "platform/controls.h"
#include "shell/main_menu.h"
#include "shell/score_mail.h"
#include "shell/score_tables.h"
#include "tests/shell/score_screens_support.h"
#include "tests/support/pixel_probe.h"
#include "world/missions.h"

using namespace scoretest;

namespace {

// The screen runs a modal loop, so a test first queues its steps in script, each a condition to
// wait for and an action, and then calls openEntry or openView, which return once a step has
// closed the screen. A table's number is 100 plus the mission's slot: mission 3 has table 103.
class ScoreTablesTest : public ScoreScreenTest {
protected:
    TF_SKOR* scores() { return F_SKOR(); }
    // The score screen in entry mode, as the outcome hands it over after a
    // victory in mission `slot`.
    void openEntry(std::uint8_t slot) {
        pendingScoreEntrySlot = slot;
        scores()->Tag = ScoreTagEnter;
        scores()->showModal();
        EXPECT_TRUE(script.done()) << "steps run: " << script.reached();
    }
    void openView() {
        showMenu();
        clickWidget(F_MENI()->sbtScore());
        EXPECT_TRUE(script.done()) << "steps run: " << script.reached();
    }
    // A pick in the list as the player makes it: the list has the focus
    // and a key moves its selection.
    void pick(int key) {
        scores()->CBLISTA()->setFocus();
        pressKey(&program->display(), key);
    }
    std::string missionName(int slot) const { return MissionTable[slot].name.str(); }
};

// 777 belongs between 900 and 500, so the entry is expected in row 1 with 500 moved to row 2.
// Mail, minimising and a pick of another table each bring the screen up again, and none of them
// may enter the score a second time or into table 101.
TEST_F(ScoreTablesTest, OneVictoryEntersOneRowInItsOwnTableWhateverThePlayerDoes) {
    wonGame(3);
    GameState.score = 777;
    writeTable(103, rowsOf({900, 500}));
    writeTable(101, rowsOf({400}));
    const Bytes first = readBytes(table(101));
    // Queues a visit to the mail screen and back as two steps. The name is captured by value
    // because the steps run later, inside openEntry; a null name takes no picture.
    auto mailThenBack = [this](const char* name) {
        script.add([this] { return upAndPainted(scores()); }, [this] { clickWidget(scores()->sbtSubmit()); });
        script.add([this] { return upAndPainted(FSUBMIT()); },
                   [this, name] {
                       if (name) savePng(&program->display(), name);
                       clickWidget(FSUBMIT()->btBACK());
                   });
    };
    mailThenBack("score_mail");
    script.add([this] { return upAndPainted(scores()); },
               [this] {
                   program->display().minimize();
                   // A condition that is never true makes this a plain wait in which the events of
                   // the minimising are handled before the window is restored.
                   processUntil([] { return false; }, 50);
                   program->display().showNormal();
                   processUntil([] { return false; }, 50);
               });
    script.add([this] { return upAndPainted(scores()); },
               [this] {
                   pick(Qt::Key_Down);  // mission 1's table
                   // The pick moves the current mission away from the won one, from 3 to 1; an
                   // entry that went by missionIndex from here on would land in the wrong table.
                   EXPECT_EQ(GameState.missionIndex, 1);
                   EXPECT_EQ(scores()->lbImeSCENA()->caption().toStdString(), missionName(1));
               });
    mailThenBack(nullptr);
    script.add([this] { return upAndPainted(scores()); },
               [this] {
                   // A second entry made here would put 777 above the 400.
                   EXPECT_EQ(ScoreRows[0].score, 400) << "mission 1's table shows";
                   clickWidget(scores()->btClose());
               });
    openEntry(3);

    EXPECT_EQ(scores()->entries(), 1);
    EXPECT_EQ(scores()->activations(), 1);
    const ScoreTable t = tableOnDisk(103);
    EXPECT_EQ(t[0].score, 900);
    EXPECT_EQ(t[1].score, 777);
    EXPECT_EQ(t[1].player, "Mia Korr");
    EXPECT_EQ(t[2].score, 500);
    EXPECT_EQ(t[3].score, 0);
    EXPECT_EQ(readBytes(table(101)), first) << "the table picked later took nothing";
    EXPECT_TRUE(F_MENI()->isShown());
    EXPECT_EQ(MoPR[1].IDX, 0) << "the world was reset";
}

TEST_F(ScoreTablesTest, TheProgramsOwnSelectionsLoadNothingAndEntryModeShowsThePrompt) {
    wonGame(5);
    GameState.score = 50;
    writeTable(105, rowsOf({60, 40}));
    writeTable(101, rowsOf({1000}));
    script.add([this] { return upAndPainted(scores()); },
               [this] {
                   EXPECT_EQ(scores()->CBLISTA()->currentIndex(), 0);
                   EXPECT_EQ(scores()->CBLISTA()->currentText().toStdString(), "Select score table");
                   // The prompt takes index 0, so list index and mission slot are the same number.
                   EXPECT_EQ(scores()->CBLISTA()->count(), 1 + BuiltInMissionCount);
                   EXPECT_EQ(GameState.missionIndex, 5);
                   EXPECT_EQ(shownScoreTable, 105);
                   EXPECT_EQ(scores()->lbImeSCENA()->caption().toStdString(), missionName(5));
                   EXPECT_EQ(ScoreRows[1].score, 50);
                   // The program selects entries itself: nothing is loaded.
                   scores()->CBLISTA()->setCurrentIndex(2);
                   scores()->CBLISTA()->setCurrentIndex(0);
                   // Taken for a player's pick, index 2 would have made mission 2 current and
                   // table 102 the shown one.
                   EXPECT_EQ(GameState.missionIndex, 5);
                   EXPECT_EQ(shownScoreTable, 105);
                   clickWidget(scores()->btClose());
               });
    openEntry(5);
    EXPECT_EQ(tableOnDisk(105)[1].score, 50);
}

// Mission 33 is the last list entry, which the End key reaches in one press. The score of 1 makes
// row 3 a filled one, so row 4 is the first that has to be blank.
TEST_F(ScoreTablesTest, APlayersPickShowsThatMissionAndReturnsToThePrompt) {
    writeTable(133, rowsOf({3300, 3200, 1}));
    writeTable(101, rowsOf({10}));
    script.add([this] { return upAndPainted(scores()); },
               [this] {
                   EXPECT_EQ(scores()->Tag, ScoreTagView);
                   EXPECT_EQ(scores()->lbImeSCENA()->caption().toStdString(), missionName(1));
                   EXPECT_EQ(ScoreRows[0].score, 10);
                   pick(Qt::Key_End);
                   EXPECT_EQ(GameState.missionIndex, 33);
                   EXPECT_EQ(shownScoreTable, 133);
                   EXPECT_EQ(scores()->lbImeSCENA()->caption().toStdString(), missionName(33));
                   // The list is back on the prompt while mission 33 stays shown: the way back is
                   // a selection by the program and loads nothing.
                   EXPECT_EQ(scores()->CBLISTA()->currentIndex(), 0);
                   EXPECT_EQ(ScoreRows[1].score, 3200);
               });
    script.add([this] { return upAndPainted(scores()); },
               [this] {
                   // This needs a step of its own: the back buffer holds the picked table only
                   // after the repaint that upAndPainted waits for.
                   savePng(&program->display(), "score_table_filled");
                   // The rank column and the filled rows' texts.
                   const QImage page = scores()->backBuffer();
                   const auto score = probe::ink(page, QRect(665, 102, 60, 16), probe::near(qRgb(255, 0, 0), 60));
                   EXPECT_GT(score.count, 10) << "row 1's score in red";
                   const auto name = probe::ink(page, QRect(22, 102, 60, 16), probe::near(qRgb(0, 0, 128), 50));
                   EXPECT_GT(name.count, 10) << "row 1's name in navy";
                   // Rows are 34 pixels apart: row 1 at 102, row 4 at 102 + 3 * 34 = 204.
                   const auto empty = probe::ink(page, QRect(22, 204, 700, 14), probe::near(qRgb(0, 0, 128), 50));
                   EXPECT_EQ(empty.count, 0) << "row 4 is empty";
                   clickWidget(scores()->btClose());
               });
    const auto before = allTables();
    openView();
    EXPECT_EQ(allTables(), before) << "viewing writes nothing";
    EXPECT_TRUE(player.played.empty()) << "Score Tables plays no click";
    EXPECT_TRUE(F_MENI()->isShown());
    EXPECT_FALSE(scores()->isShown());
    EXPECT_EQ(GameState.missionIndex, 0) << "the close reset the world";
}

// 719 and 721 lie one byte on either side of 720, so a table of nearly the right length is refused
// like an empty one. The bytes are ones, not zeros, so that they differ from a table that has been
// reset.
TEST_F(ScoreTablesTest, ADamagedTableIsReportedOnceAndTakesNoEntry) {
    for (std::size_t size : {0u, 719u, 721u}) {
        SCOPED_TRACE(size);
        // Script and boxes live in the fixture; left over from the last size they would disturb
        // the next run and its count.
        script = {};
        watcher.boxes.clear();
        root_->writeFile(SKOR_TablePath(104), std::string(size, '\1'));
        const Bytes before = readBytes(table(104));
        // Closing the screen resets the world, so the victory is set up anew for each size.
        wonGame(4);
        GameState.score = 500;
        // The first step waits until the watcher has recorded and closed the report; the second
        // lets more time pass, so that a second report would be counted.
        script.add([this] { return upAndPainted(scores()); },
                   [this] { processUntil([this] { return !watcher.boxes.empty(); }, 2000); });
        script.add([this] { return upAndPainted(scores()); },
                   [this] {
                       processUntil([] { return false; }, 100);
                       for (const ScoreRecord& r : ScoreRows) EXPECT_EQ(r, emptyScoreRow);
                       clickWidget(scores()->btClose());
                   });
        openEntry(4);
        ASSERT_EQ(watcher.boxes.size(), 1u);
        EXPECT_NE(watcher.boxes[0].text.find("SK104.OBJ"), std::string::npos) << watcher.boxes[0].text;
        EXPECT_EQ(readBytes(table(104)), before);
        EXPECT_EQ(scores()->entries(), 0);
    }
    // Missing altogether: the same, and no file appears.
    script = {};
    watcher.boxes.clear();
    std::filesystem::remove(table(104));
    wonGame(4);
    script.add([this] { return upAndPainted(scores()); },
               [this] {
                   processUntil([this] { return !watcher.boxes.empty(); }, 2000);
                   clickWidget(scores()->btClose());
               });
    openEntry(4);
    EXPECT_EQ(watcher.boxes.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(table(104)));
}

// Table 120 is given a row so that the reset has something to wipe; the loop then asks for zeros
// of full length in tables 101 to 133, one for each of the 33 missions.
TEST_F(ScoreTablesTest, TheMenuButtonIsOnAndTheDeveloperButtonResetsEveryTable) {
    showMenu();
    EXPECT_TRUE(F_MENI()->sbtScore()->isEnabled());
    EXPECT_FALSE(F_MENI()->sbtScore()->showHint());
    writeTable(120, rowsOf({5}));
    ASSERT_TRUE(MENI_DeveloperFileWriters().resetAllScoreTables);
    MENI_DeveloperFileWriters().resetAllScoreTables();
    for (int n = 101; n <= 133; ++n) EXPECT_EQ(readBytes(table(n)), Bytes(ScoreFileBytes, 0)) << n;
}

}  // namespace
