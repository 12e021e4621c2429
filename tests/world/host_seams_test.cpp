// The host seams by area: one host installed in every area at once, one
// area installed on its own beside it, and nullptr returning an area (or
// all of them) to silence.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/recording_hosts.h"
#include "world/ff_core.h"
#include "world/records.h"
#include "world/savegame.h"
#include "world/uihost.h"

namespace {

// One area of the seam: how to install a recorder's part for it, one call of
// every kind through its accessor (as a rule makes them), and how many calls
// a recorder holds in that area.
struct Area {
    const char* name;
    void (*install)(RecordingUiHost* from);
    void (*callEach)();
    int kinds;  // the calls callEach makes
    int (*recorded)(const RecordingUiHost& host);
};

const std::vector<Area>& areas() {
    static const std::vector<Area> table{
        {"messages", [](RecordingUiHost* h) { setMessageHost(h ? &h->messages : nullptr); },
         [] {
             messageHost().showMessage(7);
             messageHost().showTextBox("a box");
             messageHost().playEffect(60000);
             messageHost().showDeveloperMessage("a line");
             messageHost().beforeBlockingWait();
         },
         5,
         [](const RecordingUiHost& h) {
             const RecordingMessageHost& m = h.messages;
             return static_cast<int>(m.messages.size() + m.textBoxes.size() + m.effects.size() +
                                     m.developerLines.size()) +
                    m.waits;
         }},
        {"files", [](RecordingUiHost* h) { setFileHost(h ? &h->files : nullptr); },
         [] {
             std::string chosen;
             fileHost().askSaveFileName("SAVE", "proposal", chosen);
             fileHost().askLoadFileName("SAVE", chosen);
             fileHost().showFileError("an error");
         },
         3,
         [](const RecordingUiHost& h) {
             return static_cast<int>(h.files.saveAsks.size() + h.files.loadAsks.size() + h.files.fileErrors.size());
         }},
        {"map", [](RecordingUiHost* h) { setMapHost(h ? &h->map : nullptr); },
         [] {
             mapHost().updateCityButtons();
             mapHost().marketChanged();
             mapHost().addGroupNews("a move");
         },
         3,
         [](const RecordingUiHost& h) {
             return h.map.cityButtonUpdates + h.map.marketChanges + static_cast<int>(h.map.groupNews.size());
         }},
        {"combat", [](RecordingUiHost* h) { setCombatHost(h ? &h->combat : nullptr); },
         [] { combatHost().showCombat(); }, 1, [](const RecordingUiHost& h) { return h.combat.combats; }},
        {"mission", [](RecordingUiHost* h) { setMissionHost(h ? &h->mission : nullptr); },
         [] { missionHost().endGame(); }, 1,
         [](const RecordingUiHost& h) { return static_cast<int>(h.mission.endedWith.size()); }},
    };
    return table;
}

void callEveryArea() {
    for (const Area& a : areas()) a.callEach();
}

class HostSeamsTest : public ::testing::Test {
protected:
    void TearDown() override { setUiHost(nullptr); }

    RecordingUiHost all;
    RecordingUiHost alone;
};

}  // namespace

TEST_F(HostSeamsTest, OneHostInstalledTogetherServesEveryArea) {
    setUiHost(&all);
    EXPECT_EQ(&uiHost(), &all);
    callEveryArea();
    for (const Area& a : areas()) EXPECT_EQ(a.recorded(all), a.kinds) << a.name;

    // The recorders answer from their scripts, then as the silent host does.
    all.messages.answers = {1, 2};
    EXPECT_EQ(messageHost().showMessage(11), 1);
    EXPECT_EQ(messageHost().showMessage(12), 2);
    EXPECT_EQ(messageHost().showMessage(13), 0);
    EXPECT_EQ(all.messages.messages, (std::vector<int>{7, 11, 12, 13}));

    all.files.loadAnswers = {std::string("week two.sav"), std::nullopt};
    std::string chosen = "untouched";
    EXPECT_TRUE(fileHost().askLoadFileName("SAVE", chosen));
    EXPECT_EQ(chosen, "week two.sav");
    chosen = "untouched";
    EXPECT_FALSE(fileHost().askLoadFileName("SAVE", chosen));
    EXPECT_FALSE(fileHost().askLoadFileName("SAVE", chosen));
    EXPECT_EQ(chosen, "untouched");
}

// Each area installed on its own beside a whole host takes that area's
// calls and no other; nullptr silences that area and leaves the others.
TEST_F(HostSeamsTest, OneAreaInstalledAloneTakesOnlyItsOwnCalls) {
    for (const Area& area : areas()) {
        SCOPED_TRACE(area.name);
        all = RecordingUiHost();
        alone = RecordingUiHost();
        setUiHost(&all);
        area.install(&alone);
        callEveryArea();
        for (const Area& a : areas()) {
            SCOPED_TRACE(a.name);
            EXPECT_EQ(a.recorded(alone), &a == &area ? a.kinds : 0);
            EXPECT_EQ(a.recorded(all), &a == &area ? 0 : a.kinds);
        }

        area.install(nullptr);
        callEveryArea();
        for (const Area& a : areas()) {
            SCOPED_TRACE(a.name);
            EXPECT_EQ(a.recorded(alone), &a == &area ? a.kinds : 0);
            EXPECT_EQ(a.recorded(all), &a == &area ? 0 : 2 * a.kinds);
        }
        EXPECT_EQ(&uiHost(), &all);
    }
}

TEST_F(HostSeamsTest, NullptrReturnsEveryAreaToSilence) {
    setUiHost(&all);
    setMessageHost(&alone.messages);
    setCombatHost(&alone.combat);
    setUiHost(nullptr);

    all.messages.answers = {1};
    alone.messages.answers = {1};
    all.files.loadAnswers = {std::string("x.sav")};
    callEveryArea();
    EXPECT_EQ(messageHost().showMessage(5), 0);
    std::string chosen = "untouched";
    EXPECT_FALSE(fileHost().askLoadFileName("SAVE", chosen));
    EXPECT_EQ(chosen, "untouched");
    for (const Area& a : areas()) {
        EXPECT_EQ(a.recorded(all), 0) << a.name;
        EXPECT_EQ(a.recorded(alone), 0) << a.name;
    }
    EXPECT_NE(&uiHost(), &all);
}

// Rules reach the host of the area they belong to: with only the file and
// message areas installed, a refused load reports in the file area and a
// developer line in the message area.
TEST_F(HostSeamsTest, RulesCallTheHostOfTheirArea) {
    RecordingFileHost files;
    RecordingMessageHost messages;
    setFileHost(&files);
    setMessageHost(&messages);

    files.loadAnswers = {std::nullopt, std::string("no-such-saved-game.sav")};
    EXPECT_FALSE(MENI_LoadGame());
    EXPECT_EQ(files.loadAsks.size(), 1u);
    EXPECT_TRUE(files.fileErrors.empty());
    EXPECT_FALSE(MENI_LoadGame());
    EXPECT_EQ(files.loadAsks.size(), 2u);
    EXPECT_EQ(files.fileErrors.size(), 1u);
    EXPECT_TRUE(messages.textBoxes.empty());
    EXPECT_TRUE(messages.messages.empty());

    const auto releaseBuild = GameSettings.releaseBuild;
    GameSettings.releaseBuild = 0;
    FF_DeveloperMessage("a diagnostic");
    GameSettings.releaseBuild = releaseBuild;
    EXPECT_EQ(messages.developerLines, (std::vector<std::string>{"a diagnostic"}));
    EXPECT_EQ(files.fileErrors.size(), 1u);

    setFileHost(nullptr);
    setMessageHost(nullptr);
}
