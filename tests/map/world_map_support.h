// What the world map's screen tests share: the world built once from the
// generated root as start-up builds it, then for every test a fresh game of
// the first mission; a host that records the rules' calls and scripts the
// combat; stand-in screens that record how they were shown; and the map and
// the event box on a display of their own.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QPoint>

#include <gtest/gtest.h>

#include "map/event_box.h"
#include "map/screen_host.h"
#include "map/world_map.h"
#include "platform/display.h"
#include "platform/form.h"
#include "tests/support/recording_player.h"
#include "world/records.h"
#include "world/timesource.h"

namespace mapfixture {

// A screen this build does not have yet, standing in under its name: it
// records the Tag of every showing and what else was on the screen then,
// and a modal one closes itself as soon as it is up.
class StandIn : public Form {
public:
    StandIn(const char* name, Kind kind, GameDisplay* display);

    struct Showing {
        std::int32_t tag = 0;
        bool mapShown = false;
        bool marketShown = false;
    };
    std::vector<Showing> showings;
    // Runs at each showing, before a modal stand-in closes.
    std::function<void(StandIn&)> whenShown;
    bool closesItself = true;

protected:
    void onActivate() override;
};

class MapTestHost : public ScreenHost {
public:
    int showMessage(int code) override {
        messages.push_back(code);
        if (onMessage) onMessage(code);
        return 0;
    }
    void showTextBox(const std::string& text) override { textBoxes.push_back(text); }
    void showDeveloperMessage(const std::string& text) override { developerLines.push_back(text); }
    void showCombat() override {
        ++combats;
        if (combat) combat();
    }
    void beforeBlockingWait() override {
        if (atWait) atWait();
    }
    void endGame() override {
        ++gameEnds;
        ScreenHost::endGame();
    }

    std::vector<int> messages;
    // Runs at each message, as its box would come up.
    std::function<void(int)> onMessage;
    std::vector<std::string> textBoxes;
    std::vector<std::string> developerLines;
    std::function<void()> combat;
    std::function<void()> atWait;
    int combats = 0;
    int gameEnds = 0;
};

// The combat scripts of the host.
void WinCombat();      // the player wins: the outcome of a won fight
void DeclineCombat();  // the offer declined
// The combat played on the session to its end, as the screen plays it:
// every unit deployed, then FIGHT until it is over. true when it ended.
bool PlayCombat();

class WorldMapTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // A stand-in registered under name (modal dialogs close themselves).
    StandIn* standIn(const char* name, Form::Kind kind = Form::Kind::Dialog);

    // The map shown and painted, the active form.
    void showMap();
    void paint();
    void click(QPoint at);
    void moveTo(QPoint at);
    void clickButton(QWidget* button);
    Colour screenPixel(int x, int y);
    Colour backgroundPixel(int x, int y) const;

    // The first catalogue item of a type (and subtype, 0 any); 0 for none.
    static int item(int tip, int podtip = 0);
    // Makes the next free owned record a copy of catalogue item id in city
    // (0 the jet); an object also takes the city's next free slot. Returns
    // the record.
    static int own(int id, int city);
    // Clears every owned record and object slot but the character's.
    static void clearOwned();

    std::unique_ptr<GameDisplay> display;
    Tf_mapa* map = nullptr;
    TF_poruka* box = nullptr;
    MapTestHost host;
    RecordingPlayer player;
    std::vector<std::string> runtimeErrors;
    std::vector<int> travels;
    int resets = 0;
    int menus = 0;

    static FakeTimeSource& time();
};

std::string pngName(const std::string& name);

}  // namespace mapfixture
