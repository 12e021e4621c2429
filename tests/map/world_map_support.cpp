/*
 * Builds the game state and windows the map tests run on, and takes them down again. The suite
 * loads the tables once; each test then restarts the game, creates a display with its forms and
 * points global hooks, sound player and UI host at the fixture. Calls from the rules so end up in
 * counters and vectors a test can compare. Since those globals refer to the fixture, tear-down
 * detaches them before it dies.
 */
#include "tests/map/world_map_support.h"

#include <algorithm>
#include <filesystem>

#include <QTimer>

#include "combat/outcome.h"
#include "combat/session.h"
#include "map/world_map_commands.h"
#include "platform/form_registry.h"
#include "platform/pictures.h"
#include "platform/shared_bitmaps.h"
#include "tests/support/played_combat.h"
#include "tests/support/qt_app.h"
#include "world/combat_record.h"
#include "world/gamepath.h"
#include "world/levels.h"
#include "world/mission_fill.h"
#include "world/startup.h"
#include "world/world_tables.h"

namespace fs = std::filesystem;

namespace mapfixture {

StandIn::StandIn(const char* name, Kind kind, GameDisplay* display)
    : Form(kind, kind == Kind::Page ? QSize(800, 600) : QSize(200, 100), display) {
    setObjectName(QString::fromLatin1(name));
}

void StandIn::onActivate() {
    Showing s;
    s.tag = Tag;
    const Form* map = forms().find(WorldMapName);
    const Form* market = forms().find(MarketScreenName);
    s.mapShown = map && map->isShown();
    s.marketShown = market && market != this && market->isShown();
    showings.push_back(s);
    if (whenShown) whenShown(*this);
    // The close waits for the event loop, so activation finishes first. whenShown has already run
    // and can still clear closesItself to keep the form open.
    if (closesItself && isModal()) QTimer::singleShot(0, this, [this] { close(); });
}

void WinCombat() {
    CombatRecord.result = 210;
    C3_ApplyOutcome(OutcomeFought, 210);
}

bool PlayCombat() {
    CombatSession session;
    session.begin();
    const bool finished = DeployAllAndFight(session);
    // The session is closed whether or not the fight ended; the answer was taken before.
    session.close();
    return finished;
}

void DeclineCombat() {
    CombatRecord.result = 20;
    C3_ApplyOutcome(OutcomeDeclined, 0);
}

namespace {

GameSettingsRecord savedSettings;

}  // namespace

// One clock serves every test and keeps running between them, so tests compare differences, not
// absolute times.
FakeTimeSource& WorldMapTest::time() {
    static FakeTimeSource source(424000);
    return source;
}

void WorldMapTest::SetUpTestSuite() {
    testApp();
    savedSettings = GameSettings;
    setTimeSource(&time());
    std::error_code ec;
    const fs::path cwd = fs::current_path(ec);
    // This overload throws if the directory cannot be entered, which stops the set-up before any
    // table is loaded.
    fs::current_path(VK_GAME_ROOT);
    installSharedBitmapLoader();
    DATA_InitStatusWords();
    MAP_InitGameData();
    fs::current_path(cwd, ec);
    rootPath = VK_GAME_ROOT;
}

void WorldMapTest::TearDownTestSuite() {
    setTimeSource(nullptr);
    GameSettings = savedSettings;
    MAP_ResetForNewGame();
}

void WorldMapTest::SetUp() {
    rootPath = VK_GAME_ROOT;
    gamepath::clearCache();
    pictures::clearCache();
    forgetReportedRuntimeErrors();
    setRuntimeErrorSink([this](const std::string& text) { runtimeErrors.push_back(text); });
    setSoundPlayer(&player);
    setUiHost(&host);

    GameSettings.releaseBuild = 1;
    GameSettings.fontScale = 1.0;
    DATA_FillAreas(0);
    MAP_ResetForNewGame();
    SC_PUNIizMSCENuG(1);
    // Set after the mission is filled in, so these values hold whatever it wrote.
    GameState.canActInCity = 1;
    GameState.mapView = MapViewWorld;
    for (IconRow& r : IconRows) r = IconRow{};

    display = std::make_unique<GameDisplay>();
    forms().clear();
    map = new Tf_mapa(display.get());
    forms().add(WorldMapName, map);
    box = new TF_poruka(display.get());
    forms().add(EventBoxName, box);
    MAP_Hooks().openTravelDialog = [this](std::uint8_t city) { travels.push_back(city); };
    // Unlike the other two hooks, which only record the call, this one also does the reset.
    MAP_Hooks().resetGame = [this] {
        ++resets;
        MAP_ResetForNewGame();
    };
    MAP_Hooks().showMainMenu = [this] { ++menus; };
}

void WorldMapTest::TearDown() {
    MAP_Hooks() = MapHooks{};
    forms().clear();
    display.reset();
    setUiHost(nullptr);
    setSoundPlayer(nullptr);
    setRuntimeErrorSink({});
    // The streamed front() is evaluated only on failure, when the vector has an entry.
    EXPECT_TRUE(runtimeErrors.empty()) << runtimeErrors.front();
}

StandIn* WorldMapTest::standIn(const char* name, Form::Kind kind) {
    auto* form = new StandIn(name, kind, display.get());
    forms().add(name, form);
    return form;
}

void WorldMapTest::showMap() {
    map->show();
    ASSERT_TRUE(processUntil([this] { return map->isActive(); }));
    paint();
}

void WorldMapTest::paint() {
    // Needed after a test writes GameState directly: pixels read from the back buffer would
    // otherwise show the previous state.
    map->invalidate();
    display->processPendingPaints();
}

void WorldMapTest::click(QPoint at) {
    clickAt(display.get(), at);
    display->processPendingPaints();
}

void WorldMapTest::moveTo(QPoint at) { mouseMoveTo(display.get(), at); }

void WorldMapTest::clickButton(QWidget* button) {
    clickAt(display.get(), button->mapTo(display.get(), button->rect().center()));
    display->processPendingPaints();
}

Colour WorldMapTest::screenPixel(int x, int y) { return fromQRgb(map->backBuffer().pixel(x, y)); }

Colour WorldMapTest::backgroundPixel(int x, int y) const { return fromQRgb(map->mapBackground().pixel(x, y)); }

int WorldMapTest::item(int tip, int podtip) {
    // RO[0].IDX holds the last index in use; entry 0 is no item, which frees 0 to mean none.
    for (int i = 1; i <= RO[0].IDX && i <= CatalogLast; ++i)
        if (RO[i].IDX != 0 && RO[i].TIP == tip && (podtip == 0 || RO[i].PODTIP == podtip)) return i;
    return 0;
}

int WorldMapTest::own(int id, int city) {
    for (int b = 1; b <= MaxOwnedObjects; ++b) {
        OwnedObject& o = MoPR[b];
        if (o.IDX != 0) continue;
        o = BlankOwnedObject();
        o.IDX = static_cast<std::uint16_t>(id);
        o.TIP = RO[id].TIP;
        o.PODTIP = RO[id].PODTIP;
        o.country = static_cast<std::uint8_t>(city);
        for (int k = 1; k <= StrengthKinds; ++k) o.strength[k] = static_cast<std::uint16_t>(RO[id].strength[k]);
        // Slots hold record numbers, 0 being free: with slots 7, 0, 0, new record 9 gives 7, 9, 0.
        if (IsObjectType(o.TIP) && city > 0)
            for (int s = 1; s <= MaxObjectsPerCity; ++s)
                if (zm[city].objectSlots[s] == 0) {
                    zm[city].objectSlots[s] = static_cast<std::uint8_t>(b);
                    break;
                }
        return b;
    }
    ADD_FAILURE() << "no free owned record";
    return 0;
}

void WorldMapTest::clearOwned() {
    // Records and slots go together, because own() reuses the lowest free record and an old slot
    // would then show the new item. Record 0 is left alone.
    for (int b = 1; b <= MaxOwnedObjects; ++b) MoPR[b] = BlankOwnedObject();
    for (int c = 1; c <= CountryLast; ++c)
        for (int s = 1; s <= MaxObjectsPerCity; ++s) zm[c].objectSlots[s] = 0;
}

std::string pngName(const std::string& name) { return "world_map_" + name; }

}  // namespace mapfixture
