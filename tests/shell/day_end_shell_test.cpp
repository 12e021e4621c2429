// The end of the day inside the whole program: End Day on the map shows the
// daily report; when time is up the outcome follows over no page of the
// game, and closing it leaves the main menu alone on the display.
#include <string>
#include <vector>

#include <QPushButton>

#include <gtest/gtest.h>

#include "map/daily_report.h"
#include "map/world_map.h"
#include "platform/controls.h"
#include "platform/form_registry.h"
#include "shell/main_menu.h"
#include "shell/outcome_screen.h"
#include "tests/shell/shell_support.h"
#include "tests/support/qt_app.h"
#include "world/mission_fill.h"
#include "world/records.h"

namespace {

// Plays the last End Day from the map to the main menu with the program's own pages. The fixture
// brings the map up active and painted, so the test can click its button at once. That click
// starts the chain, and a handler on the watcher's poll closes the report and then the outcome.
class DayEndShellTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        SC_PUNIizMSCENuG(1);
        GameState.canActInCity = 1;
        mapClosed = 0;
        map = f_mapa();
        ASSERT_NE(map, nullptr);
        map->show();
        ASSERT_TRUE(processUntil([this] { return map->isActive(); }));
        program->display().processPendingPaints();
    }

    std::vector<std::string> shownForms() const {
        std::vector<std::string> names;
        for (const std::string& name : forms().createdNames())
            if (Form* f = forms().find(name); f && f->isShown()) names.push_back(name);
        return names;
    }

    Tf_mapa* map = nullptr;
};

TEST_F(DayEndShellTest, ATimeOutOnEndDayLeavesOnlyTheMainMenu) {
    // Day 9 with each deadline at 10 leaves one End Day before time is up.
    GameState.day = 9;
    for (std::uint16_t& d : GameState.deadlines) d = 10;
    auto* report = forms().as<TF_noviDan>(DailyReportName);
    auto* outcome = forms().as<TF_pobeda>(OutcomeFormName);
    ASSERT_NE(report, nullptr);
    ASSERT_NE(outcome, nullptr);
    bool reportClosed = false, outcomeClosed = false;
    std::vector<std::string> underOutcome;
    // The flags are set before the clicks, so a later poll, even one during a click, does not
    // click the same page again. The shown forms are noted before the outcome closes, while it
    // still counts among them.
    watcher.onPoll = [&] {
        if (!reportClosed && report->isActive()) {
            reportClosed = true;
            clickWidget(report);
        } else if (!outcomeClosed && outcome->isActive()) {
            outcomeClosed = true;
            underOutcome = shownForms();
            clickWidget(outcome->btClose());
        }
    };
    clickWidget(map->sbtEndDay());
    // The flag is set before the closing click, so the wait also asks that the outcome has left
    // the display.
    ASSERT_TRUE(processUntil([&] { return outcomeClosed && !outcome->isShown(); }));
    watcher.onPoll = {};
    program->display().processPendingPaints();
    EXPECT_TRUE(reportClosed);
    EXPECT_EQ(underOutcome, std::vector<std::string>{"F_pobeda"});
    EXPECT_EQ(shownForms(), std::vector<std::string>{"F_MENI"});
}

}  // namespace
