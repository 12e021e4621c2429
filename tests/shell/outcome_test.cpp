// The outcome page: the elapsed-time texts, the statistics of the largest
// world (tiles and sums), the tiles' city marks, and the three ways out:
// VICTORY through the score table to the menu, DEFEAT to the menu, the
// statistics back to the caller.
#include <QPushButton>

#include <gtest/gtest.h>

#include "map/status_panel.h"
#include "platform/controls.h"
#include "platform/shared_bitmaps.h"
#include "shell/main_menu.h"
#include "shell/outcome_screen.h"
#include "shell/score_tables.h"
#include "shell/shell_host.h"
#include "tests/shell/largest_world.h"
#include "tests/shell/score_screens_support.h"
#include "tests/support/pixel_probe.h"
#include "world/records.h"

using namespace scoretest;

namespace {

// ---------------------------------------------------------------------------
// The time a mission took.

TEST(ElapsedTimeText, DaysAndHoursWhateverTheTimeLimit) {
    struct Case {
        std::uint32_t days, hours;
        const char* text;
    };
    // A day count of 0 prints a dash, hours are padded to two digits, and the singular is for
    // exactly one: {1, 1} gives "1 day 01 hour", while 0 hours still reads "00 hours".
    const Case cases[] = {
        {0, 0, "- days 00 hours"},
        {0, 3, "- days 03 hours"},
        {1, 1, "1 day 01 hour"},
        {2, 5, "2 days 05 hours"},
        {120, 7, "120 days 07 hours"},
        {100, 23, "100 days 23 hours"},
    };
    // The test overwrites the global GameState, so a copy goes back at the end. The checks are
    // EXPECTs, which do not leave the function, so the restore is reached after a mismatch too.
    const GameStateRecord saved = GameState;
    for (std::uint16_t limit : {0, 4}) {
        GameState = GameStateRecord{};
        GameState.deadlines[1] = limit, GameState.deadlines[2] = limit, GameState.deadlines[3] = limit;
        GameState.day = 50;  // the running clock plays no part
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(limit) + " / " + c.text);
            const TimeLeftTexts t = FF_ElapsedTimeText(c.days, c.hours);
            EXPECT_EQ(t.dayNumber.str() + " " + t.dayWord.str() + " " + t.hourNumber.str() + " " + t.hourWord.str(),
                      c.text);
        }
    }
    GameState = saved;
}

// ---------------------------------------------------------------------------

using largestworld::OwnedRecords;

// Fixture for the outcome page. The host's showOutcome() blocks until the page is closed, so a
// test first queues its steps in script and then opens the page; the watcher's polls run the steps
// inside the modal loop.
class OutcomeTest : public ScoreScreenTest {
protected:
    // The largest world, won: every owned record taken, 141 enemy units
    // neutralised and 51 actions won.
    void largestWorld() {
        // The mission is set up first and the largest world is laid over it. The totals below come
        // from the records, not from the page, so that its figures have something to be checked
        // against.
        wonGame(1);
        largestworld::Items items;
        ASSERT_TRUE(largestworld::fill(items));
        for (int i = 1; i <= OwnedRecords; ++i) {
            const bool object = IsObjectType(MoPR[i].TIP);
            if (MoPR[i].IDX == 0) continue;
            (object ? objects : units) += RO[MoPR[i].IDX].CENA;
            ++(object ? objectTiles : unitTiles);
        }
        // Entry 0 of the log holds the number of entries, which start at 1. For kind 1 the value
        // is an index into RO.
        for (int i = 1; i <= AchievementLog[0].value; ++i)
            if (AchievementLog[i].kind == 1) destroyed += RO[AchievementLog[i].value].CENA;
    }

    TF_pobeda* outcome() { return F_pobeda(); }

    // Shows the page with the tag; body runs once it has painted (inside
    // its modal loop), then the page is closed by a click unless body
    // closed it.
    void expectOutcome(std::function<void()> body) {
        // body is captured by value because the step outlives this call: it runs later, from
        // openOutcome(). Whatever body captures by reference must live until then.
        script.add([this] { return upAndPainted(outcome()); },
                   [this, body] {
                       body();
                       if (outcome()->isShown()) clickAt(&program->display(), QPoint(400, 300));
                   });
    }
    void openOutcome(int tag) {
        ShellHost host;
        host.showOutcome(tag);
        // A screen that never came up leaves its step unrun, and the checks inside it would be
        // skipped silently; done() turns that into a failure.
        EXPECT_TRUE(script.done()) << "steps run: " << script.reached();
    }
    void showOutcome(int tag, std::function<void()> body) {
        expectOutcome(std::move(body));
        openOutcome(tag);
    }

    std::int64_t objects = 0, units = 0, destroyed = 0;
    int objectTiles = 0, unitTiles = 0;
};

TEST_F(OutcomeTest, TheLargestWorldDrawsItsTilesAndSumsEverything) {
    largestWorld();
    GameState.gameResult = ResultLost;  // the page alone; no table is touched
    const auto tablesBefore = allTables();
    showOutcome(OutcomeModeEnd, [&] {
        const OutcomeTiles& t = outcome()->lastTiles();
        EXPECT_EQ(t.objects, objectTiles);
        EXPECT_EQ(t.units, unitTiles);
        // The log holds 141 units and 51 actions, but the tile counts stop at 140 and 50. The sum
        // in part (4) still takes in every kind 1 entry.
        EXPECT_EQ(t.destroyed, 140);
        EXPECT_EQ(t.wonActions, 50);
        const std::string& line = outcome()->lastScoreLine();
        EXPECT_NE(line.find(" + (2) " + std::to_string(objects) + " + (3) " + std::to_string(units) + " + (4) " +
                            std::to_string(destroyed) + " -(ICC) "),
                  std::string::npos)
            << line;
        EXPECT_NE(line.find("  /  0  = 0"), std::string::npos) << line;
        EXPECT_EQ(outcome()->lbPOBEDA()->caption().toStdString(), "DEFEAT");
        savePng(&program->display(), "outcome_defeat");

        // The first object tile (row 1, n = 1 at x 33, y 150): its city's
        // flag above it at (40, 147) and three yellow letters under it.
        const QImage page = outcome()->backBuffer();
        const auto letters = probe::ink(page, QRect(33, 175, 25, 12), probe::near(qRgb(255, 255, 0), 60));
        EXPECT_GT(letters.count, 6);
        int first = 1;
        while (first < OwnedRecords && (MoPR[first].IDX == 0 || !IsObjectType(MoPR[first].TIP))) ++first;
        const std::uint8_t city = MoPR[first].country;
        // flag counts from 1, with 0 for none, while the frames count from 0: flag 1 is frame 0.
        // The assertion keeps the index from going below 0.
        ASSERT_GT(zm[city].flag, 0) << "city " << int(city);
        QImage flag = flagList.frame(zm[city].flag - 1);
        ASSERT_FALSE(flag.isNull()) << "flag " << int(zm[city].flag) << " of " << flagList.count();
        // Rows 0 to 2 of the flag are left out, so the comparison begins at page row 150. More
        // than half of the remaining pixels must match exactly, which leaves room for some that
        // differ: a flag 16 wide and 10 high needs more than 7 * 16 / 2 = 56.
        int same = 0;
        for (int y = 3; y < flag.height(); ++y)
            for (int x = 0; x < flag.width(); ++x) same += page.pixel(40 + x, 147 + y) == flag.pixel(x, y);
        EXPECT_GT(same, (flag.height() - 3) * flag.width() / 2);
    });
    EXPECT_FALSE(outcome()->isShown());
    EXPECT_EQ(GameState.score, 0);
    EXPECT_EQ(allTables(), tablesBefore);
    EXPECT_TRUE(F_MENI()->isShown());
    EXPECT_EQ(MoPR[1].IDX, 0) << "the world was reset";
    EXPECT_EQ(AchievementLog[0].value, 0);
}

TEST_F(OutcomeTest, VictoryEntersTheScoreAndEndsOnTheMenuOnAResetWorld) {
    largestWorld();
    // Mission 1 keeps its scores in table 101. With 900 as the best row, the new score has to take
    // row 0 and push 900 down to row 1.
    writeTable(101, rowsOf({900, 500, 300}));
    const auto others = [&] {
        auto t = allTables();
        t.erase(101);
        return t;
    };
    const auto othersBefore = others();
    std::int32_t shownScore = 0;
    bool sawScores = false;
    expectOutcome([&] {
        EXPECT_EQ(outcome()->lbPOBEDA()->caption().toStdString(), "VICTORY");
        EXPECT_EQ(outcome()->lastTimeLine(), "Mission achieved in: 2 days 05 hours=53 hours");
        EXPECT_NE(outcome()->lastScoreLine().find("/  (53h * 53h)  = "), std::string::npos);
        shownScore = GameState.score;
        savePng(&program->display(), "outcome_victory");
    });
    // Queued before the page opens, because the score table comes up within the same openOutcome()
    // call. Its Close click is what lets that call go on to the menu.
    script.add([this] { return upAndPainted(F_SKOR()); },
               [&] {
                   sawScores = true;
                   EXPECT_EQ(F_SKOR()->Tag, ScoreTagEnter);
                   savePng(&program->display(), "score_table_entered");
                   clickWidget(F_SKOR()->btClose());
               });
    openOutcome(OutcomeModeEnd);
    EXPECT_TRUE(sawScores);
    // wonGame() sets 2 days and 5 hours, so 2 * 24 + 5 = 53 hours and a divisor of 53 * 53 = 2809.
    // The cash lies 2809 * 4000 above the initial capital, which alone is worth 4000 points.
    EXPECT_GT(shownScore, 900);
    const ScoreTable t = tableOnDisk(101);
    EXPECT_EQ(t[0].score, shownScore);
    EXPECT_EQ(t[0].player, "Mia Korr");
    EXPECT_EQ(t[0].company, "Korr Fashion");
    EXPECT_EQ(t[0].days, 2);
    EXPECT_EQ(t[0].hours, 5);
    EXPECT_EQ(t[1].score, 900);
    EXPECT_EQ(others(), othersBefore);
    EXPECT_FALSE(outcome()->isShown());
    EXPECT_FALSE(F_SKOR()->isShown());
    EXPECT_TRUE(F_MENI()->isShown());
    EXPECT_EQ(program->display().modalDepth(), 0);
    EXPECT_EQ(MoPR[1].IDX, 0) << "the world was reset";
    EXPECT_EQ(GameState.gameResult, 0);
}

TEST_F(OutcomeTest, StatisticsGoBackWithTheWorldUntouchedAndScoreZero) {
    wonGame(2);
    GameState.gameResult = ResultRunning;
    // A score other than 0 beforehand, so that the 0 at the end shows it was cleared and not
    // merely left alone.
    GameState.score = 1234;
    const GameStateRecord before = GameState;
    const std::uint16_t firstOwned = MoPR[1].IDX;
    showOutcome(OutcomeModeStatistics, [&] {
        EXPECT_EQ(outcome()->lbPOBEDA()->caption().toStdString(), "STATISTICS");
        EXPECT_NE(outcome()->lastScoreLine().find("/  hh*hh  = 0"), std::string::npos);
        if (GameState.deadlines[1] > 0) {
            EXPECT_NE(outcome()->lastTimeLine().find(" for Major Victory"), std::string::npos);
        }
        savePng(&program->display(), "outcome_statistics");
    });
    EXPECT_FALSE(outcome()->isShown());
    EXPECT_EQ(GameState.score, 0);
    EXPECT_EQ(GameState.cash, before.cash);
    EXPECT_EQ(GameState.day, before.day);
    EXPECT_EQ(GameState.hour, before.hour);
    EXPECT_EQ(GameState.missionIndex, before.missionIndex);
    EXPECT_EQ(MoPR[1].IDX, firstOwned);
    EXPECT_FALSE(F_SKOR()->isShown());
}

TEST_F(OutcomeTest, CloseButtonAndAClickAnywhereBothClose) {
    wonGame(1);
    GameState.gameResult = ResultRunning;
    for (int way : {0, 1, 2}) {
        SCOPED_TRACE(way == 0 ? "Close" : way == 1 ? "a click on the page" : "a click on the title");
        script = {};
        // The step is added directly, not through expectOutcome(), whose closing click would cover
        // up a way that did not close the page.
        script.add([this] { return upAndPainted(outcome()); },
                   [&] {
                       if (way == 0)
                           clickWidget(outcome()->btClose());
                       else if (way == 1)
                           clickAt(&program->display(), QPoint(700, 560));
                       else
                           clickWidget(outcome()->lbPOBEDA());
                   });
        openOutcome(OutcomeModeStatistics);
        EXPECT_FALSE(outcome()->isShown());
    }
}

TEST_F(OutcomeTest, AWinAtHourZeroCountsOneHour) {
    wonGame(1);
    // Replaces the 2 days and 5 hours of wonGame(). The score line still shows 0h, but the score
    // divides by 1 * 1, which is why it equals the profit, and the table row gets 1 hour.
    GameState.day = 0;
    GameState.hour = 0;
    writeTable(101, rowsOf({}));
    std::int32_t score = 0, profit = 0;
    expectOutcome([&] {
        score = GameState.score;
        profit = outcome()->lastScore().profit;
        EXPECT_NE(outcome()->lastScoreLine().find("/  (0h * 0h)  = "), std::string::npos);
    });
    script.add([this] { return upAndPainted(F_SKOR()); }, [&] { clickWidget(F_SKOR()->btClose()); });
    openOutcome(OutcomeModeEnd);
    EXPECT_EQ(score, profit);
    EXPECT_EQ(tableOnDisk(101)[0].hours, 1);
    EXPECT_EQ(tableOnDisk(101)[0].days, 0);
}

}  // namespace
