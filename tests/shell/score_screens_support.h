// What the outcome, score-table and score-mail tests share: a game root of
// their own (the pictures these screens draw and the 33 score tables, copied
// from the generated root, so a test may write tables without touching the
// generated one), a world filled from a mission, and a script of steps that
// the modal watcher runs from inside the screens' modal loops.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/form.h"
#include "tests/shell/shell_support.h"
#include "tests/support/file_bytes.h"
#include "tests/support/qt_app.h"
#include "tests/support/temp_game_root.h"
#include "world/missions.h"
#include "world/mission_fill.h"
#include "world/records.h"
#include "world/scores.h"

namespace scoretest {

// Steps run in order from the watcher's polls, each once its condition
// holds; a step that opens a modal form lets the next steps run inside it.
class Script {
public:
    void add(std::function<bool()> when, std::function<void()> what) { steps_.push_back({std::move(when), std::move(what)}); }
    void poll() {
        if (next_ >= steps_.size() || !steps_[next_].first()) return;
        auto& step = steps_[next_++];
        step.second();
    }
    bool done() const { return next_ == steps_.size(); }
    std::size_t reached() const { return next_; }

private:
    std::vector<std::pair<std::function<bool()>, std::function<void()>>> steps_;
    std::size_t next_ = 0;
};

// The form is up, takes input and has painted.
inline bool upAndPainted(Form* form) {
    if (!form || !form->isShown() || !form->isActive()) return false;
    GameDisplay::instance()->processPendingPaints();
    return !form->paintPending();
}

class ScoreScreenTest : public ShellTest {
protected:
    static void SetUpTestSuite() {
        root_ = std::make_unique<TempGameRoot>("scores");
        for (const char* path : {"\\SLI\\SCR\\FULL", "\\SLI\\SCR\\LABEL", "\\SLI\\SCR\\LOV", "\\SLI\\ROB", "\\SLI\\il",
                                 "\\EFF"})
            root_->copyFromGeneratedRoot(path);
    }
    static void TearDownTestSuite() { root_.reset(); }

    void SetUp() override {
        ShellTest::SetUp();
        // Fresh tables for every test.
        std::filesystem::remove_all(root_->folder() / "BIN");
        root_->copyFromGeneratedRoot("\\BIN\\BAZ");
        root_->install();
        watcher.onPoll = [this] { script.poll(); };
    }
    void TearDown() override {
        watcher.onPoll = {};
        pendingScoreEntrySlot = 0;
        root_->uninstall();
        ShellTest::TearDown();
    }

    std::filesystem::path table(int n) const {
        return root_->folder() / "BIN" / "BAZ" / ("SK" + std::to_string(n) + ".OBJ");
    }
    void writeTable(int n, const ScoreTable& rows) {
        const Bytes bytes = SKOR_EncodeTable(rows);
        root_->writeFile(SKOR_TablePath(static_cast<std::uint8_t>(n)),
                         std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    std::map<int, Bytes> allTables() const {
        std::map<int, Bytes> t;
        for (int n = 101; n <= 133; ++n) t[n] = readBytes(table(n));
        return t;
    }
    static ScoreTable rowsOf(std::initializer_list<std::int32_t> scores) {
        ScoreTable t;
        t.fill(emptyScoreRow);
        int i = 0;
        for (std::int32_t s : scores) {
            t[i].player = "Row" + std::to_string(i + 1);
            t[i].company = "Firm";
            t[i].score = s;
            t[i].filled = ScoreRowFilled;
            t[i].days = 1;
            t[i].hours = 2;
            ++i;
        }
        return t;
    }
    ScoreTable tableOnDisk(int n) const {
        ScoreTable t;
        std::string why;
        EXPECT_TRUE(SKOR_ReadTableFile(static_cast<std::uint8_t>(n), t, why)) << why;
        return t;
    }

    // A won game of mission `slot`, its score above every row the tests
    // write, ready for the outcome page.
    void wonGame(std::uint8_t slot) {
        SC_PUNIizMSCENuG(slot);
        GameState.missionIndex = slot;
        GameState.ceoName = "Mia Korr";
        GameState.companyName = "Korr Fashion";
        GameState.gameResult = ResultWon;
        GameState.day = 2;
        GameState.hour = 5;
        GameState.cash = GameState.initialCapital + 2809 * 4000;
    }

    Script script;
    static inline std::unique_ptr<TempGameRoot> root_;
};

}  // namespace scoretest
