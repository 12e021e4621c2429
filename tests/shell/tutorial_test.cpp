// The tutorial through the program's own screens: New Game with the
// Tutorial Mission, the briefing's pages and hint, the map's pages, the
// North America label and the market hint, the market's pages, the objects
// overview's page, the combat's hand-overs and the last page back to the
// menu; and the hand-overs that must not open a page.
#include <filesystem>
#include <string>
#include <vector>

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "combat/screen/combat_screen.h"
#include "combat/deploy.h"
#include "combat/field.h"
#include "combat/session.h"
#include "map/event_box.h"
#include "map/cards.h"
#include "map/market_screen.h"
#include "map/message_box.h"
#include "map/objects_overview.h"
#include "map/tutorial.h"
#include "map/tutorial_timer.h"
#include "map/world_map.h"
#include "map/world_map_commands.h"
#include "platform/controls.h"
#include "platform/form_registry.h"
#include "platform/pictures.h"
#include "shell/briefing.h"
#include "shell/main_menu.h"
#include "shell/mission_select.h"
#include "shell/player_select.h"
#include "tests/shell/shell_support.h"
#include "tests/support/qt_app.h"
#include "world/gamepath.h"
#include "world/mission_fill.h"
#include "world/records.h"

namespace fs = std::filesystem;

namespace {

// The colour a host screen paints its hint in; the steps below take a grey pixel at a known place
// as proof that the hint is drawn.
constexpr Colour Grey = makeColour(128, 128, 128);

// One visit to a page as the player saw it before the click: its number, the window's position and
// whether the quit button was visible.
struct Shown {
    int page;
    QPoint at;
    bool quit;
};

// Pages open in nested modal loops, so a test sets watcher.onPoll to act on them from inside and
// then makes the call that opens them. The forms belong to the program; the pointers here hold
// until it is restarted.
class TutorialTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The player selection writes the names file: a root of our own.
        root = copyOfGameRoot("vk-tutorial-root");
        // This has to follow ShellTest::SetUp, which points rootPath at the shared root; caches
        // filled from there and not cleared could go on naming the shared files.
        rootPath = root.string();
        gamepath::clearCache();
        pictures::clearCache();
        tut = forms().as<TF_tut>("F_tut");
        ASSERT_NE(tut, nullptr);
    }
    void TearDown() override {
        watcher.onPoll = {};
        ShellTest::TearDown();
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // The tutorial window is up, painted and takes input.
    bool windowReady() const { return tut->isShown() && tut->isActive() && !tut->paintPending(); }

    // Records the page shown, saves its picture over the host and clicks it
    // at a free spot.
    void clickPage() {
        shown.push_back({tut->tutorialPage(), tut->pos(), tut->sbtClose()->isVisible()});
        savePng(&program->display(), "tutorial-page-" + std::to_string(tut->tutorialPage()));
        clickAt(tut, QPoint(40, 214));
    }

    // The host's back buffer at (x, y), once the event loop has run.
    static Colour pixelOf(Form* f, int x, int y) { return fromQRgb(f->backBuffer().pixel(x, y)); }

    // Starts the Tutorial Mission from the menu: New Game, slot 1, a
    // character, Confirm. Returns once the briefing has closed.
    void startTutorial() {
        showMenu();
        clickWidget(F_MENI()->sbtNEW());
        TF_SCEN* scen = F_SCEN();
        ASSERT_TRUE(processUntil([scen] { return scen->isActive(); }));
        program->display().processPendingPaints();
        DataGrid* grid = scen->DGsc1();
        grid->setTopRow(1);
        clickAt(grid, grid->cellRect(1, 1).center());
        clickWidget(scen->btSELECT());
        EXPECT_EQ(GameState.trainingMode, 1);
        TF_igrac* players = F_igrac();
        ASSERT_TRUE(processUntil([players] { return players->isActive(); }));
        program->display().processPendingPaints();
        clickAt(players, QPoint(100, 120));
        players->edIMEigraca()->setText("Tia");
        // This click leads into the briefing's own loop, so watcher.onPoll has to be set before
        // startTutorial is called, or nothing would move the briefing on.
        clickWidget(players->sbtIzabraoIgraca());
    }

    fs::path root;
    TF_tut* tut = nullptr;
    std::vector<Shown> shown;
};

// The test is a state machine driven by the watcher's polls: a ready tutorial window is clicked
// first, otherwise the current step looks for its host screen and the tag it waits for. A step
// whose conditions do not hold leaves the state as it is and is tried again at the next poll.
TEST_F(TutorialTest, TheWholeTutorialFromTheMenuBackToTheMenu) {
    Tf_mapa* map = f_mapa();
    TF_BUY* market = F_BUY();
    TF_Baza3* overview = forms().as<TF_Baza3>("F_Baza3");
    TF_misija* briefing = F_misija();
    ASSERT_TRUE(map && market && overview && briefing);

    // Each host step runs once, when its screen is up with the hand-over
    // it waits for; the hints are checked after the event loop has run.
    enum Step { Briefing, MapLabel, MapMarket, MarketBack, MapOverview, OverviewBack, MapCombat, Offer, Deploy, Fight, Done };
    TF_poruka* offer = F_poruka();
    TF_COMBAT* combat = forms().as<TF_COMBAT>("F_COMBAT");
    ASSERT_TRUE(offer && combat);
    int presses = 0;
    int deployed = 0;
    Step step = Briefing;
    std::vector<std::string> hints;
    // False means not yet: a paint is pending or the pixel is not grey. A hint is noted once,
    // because each caller changes the step as soon as this returns true.
    auto hintShown = [&](Form* host, const std::string& name, int x, int y) {
        if (host->paintPending() || pixelOf(host, x, y) != Grey) return false;
        hints.push_back(name);
        savePng(&program->display(), "tutorial-hint-" + name);
        return true;
    };
    watcher.onPoll = [&] {
        if (windowReady()) {
            clickPage();
            return;
        }
        // The window is up but not yet painted or active: the hosts have to wait, or a click would
        // go to a screen under the page.
        if (tut->isShown()) return;
        switch (step) {
            case Briefing:
                if (briefing->isActive() && tut->Tag == 20 && hintShown(briefing, "briefing", 200, 216)) {
                    // The step moves on before the click. The click can open a nested loop with
                    // polls of its own, which would find the old step and click again.
                    step = MapLabel;
                    clickAt(briefing, QPoint(100, 300));
                }
                break;
            case MapLabel:
                // tut->Tag names the page handed over to come next, not the one last seen. With
                // tag 27 the last page was 25, and the click on the continent label opens page 27.
                if (map->isActive() && tut->Tag == 27 && hintShown(map, "continent", 66, 153)) {
                    step = MapMarket;
                    clickWidget(map->continentLabel(2));
                }
                break;
            case MapMarket:
                if (map->isActive() && tut->Tag == 30 && hintShown(map, "market", 376, 310)) {
                    step = MarketBack;
                    clickWidget(map->sbtBUY());
                }
                break;
            case MarketBack:
                if (market->isActive() && tut->Tag == 35 && hintShown(market, "back-from-market", 551, 223)) {
                    step = MapOverview;
                    clickWidget(market->btCLOSE());
                }
                break;
            case MapOverview:
                // The tag is still 35, which has no page of its own; what tells this step from the
                // one before is which screen is active.
                if (map->isActive() && tut->Tag == 35 && hintShown(map, "objects", 346, 340)) {
                    step = OverviewBack;
                    clickWidget(map->sbtBAZEpregled());
                }
                break;
            case OverviewBack:
                if (overview->isActive() && tut->Tag == 50 && hintShown(overview, "back-from-overview", 286, 188)) {
                    step = MapCombat;
                    overview->close();
                }
                break;
            case MapCombat:
                // No hint pixel is checked here, so this step adds no name to hints; it just saves
                // a picture.
                if (map->isActive() && tut->Tag == 50) {
                    step = Offer;
                    savePng(&program->display(), "tutorial-hint-fashion-show");
                    clickWidget(map->sbtFashionShow());
                }
                break;
            case Offer:
                if (offer->isShown() && offer->isActive() && offer->Tag == TF_poruka::OfferTag) {
                    step = Deploy;
                    clickWidget(offer->bt1());
                }
                break;
            case Deploy:
                if (combat->isActive() && GameState.combatPhase == PhaseDeploying && tut->Tag == 53) {
                    step = Fight;
                    // The models from the strip onto the front column.
                    for (int k = 1; k <= 3; ++k) {
                        // Strip slot k goes to cell k of the column at (1, 2), so the three models
                        // end in different cells. The drag moves in two parts, half-way and then
                        // to the target, between press and release.
                        const QPoint from(StripLeft + SKROL_SlotX(k) + 37, 515);
                        const QPoint to(COMB_CellX(1, 2, k) + 37, COMB_CellY(k) + 37);
                        mousePressAt(combat, from);
                        mouseMoveTo(combat, (from + to) / 2);
                        mouseMoveTo(combat, to);
                        mouseReleaseAt(combat, to);
                    }
                    for (int k = 1; k <= 3; ++k)
                        if (COMB_HoldsOwnedUnit(combat->session().field().at(1, 2, k))) ++deployed;
                    program->display().processPendingPaints();
                    savePng(&program->display(), "tutorial-deployed");
                    clickWidget(combat->sbtKrajDeploy());
                }
                break;
            case Fight:
                // A message over the combat is answered before the attack button is looked at. OK
                // or Yes, whichever is visible, is clicked, one click per poll; a box without
                // either gets a click at its centre.
                if (TF_PORraz& box = F_PORraz(); box.isShown() && box.isActive()) {
                    for (QPushButton* b : {box.okButton(), box.yesButton()})
                        if (b->isVisible()) {
                            clickWidget(b);
                            return;
                        }
                    clickAt(&box, QPoint(box.width() / 2, box.height() / 2));
                } else if (combat->isShown() && combat->isActive() && tut->Tag == 60 &&
                           combat->sbtAttack()->isVisible()) {
                    // The button is pressed again at each poll that finds it, so the number of
                    // presses depends on how the fight goes; the test asks for more than zero.
                    ++presses;
                    clickWidget(combat->sbtAttack());
                } else if (!combat->isShown()) {
                    step = Done;
                }
                break;
            case Done: break;
        }
    };
    startTutorial();
    EXPECT_TRUE(processUntil([] { return F_MENI()->isShown() && F_MENI()->isActive(); }, 30000));
    watcher.onPoll = {};

    // One entry per click, in order. The quit button is expected from page 20 to page 27 and not
    // before or after; 35 is absent because it is handed over without a page of its own.
    const std::vector<Shown> expected = {
        {5, {230, 182}, false},  {10, {230, 182}, false}, {11, {185, 40}, false},  {12, {160, 25}, false},
        {13, {155, 227}, false}, {20, {230, 182}, true},  {21, {230, 182}, true},  {22, {230, 182}, true},
        {23, {265, 10}, true},   {24, {265, 347}, true},  {25, {65, 317}, true},   {27, {390, 30}, true},
        {30, {450, 60}, false},  {31, {14, 285}, false},  {40, {14, 285}, false},  {50, {14, 285}, false},
        {51, {456, 10}, false},  {53, {56, 210}, false},  {55, {56, 210}, false},  {56, {456, 10}, false},
        {60, {456, 10}, false},
    };
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("page " + std::to_string(expected[i].page));
        EXPECT_EQ(shown[i].page, expected[i].page);
        EXPECT_EQ(shown[i].at, expected[i].at);
        EXPECT_EQ(shown[i].quit, expected[i].quit);
    }
    EXPECT_EQ(deployed, 3);
    EXPECT_GT(presses, 0);
    EXPECT_EQ(hints, (std::vector<std::string>{"briefing", "continent", "market", "back-from-market", "objects",
                                               "back-from-overview"}));
    EXPECT_EQ(GameState.trainingMode, 0);
    EXPECT_FALSE(map->isShown());
    EXPECT_FALSE(market->isShown());
    EXPECT_FALSE(tut->isShown());
    EXPECT_EQ(mapClosed, 1);
    EXPECT_EQ(GameState.tutorialNextPage, 0) << "the world is reset";
    EXPECT_EQ(GameState.missionName.str(), "");
    for (std::string_view name : TutorialTimerScreens) {
        auto* host = dynamic_cast<TutorialTimerScreen*>(forms().find(name));
        ASSERT_NE(host, nullptr);
        EXPECT_FALSE(host->tutorialTimer()->enabled()) << name;
    }
}

// The map of the tutorial mission, shown, in training, with no page up.
class TutorialHostTest : public TutorialTest {
protected:
    // Goes straight to the mission without the menu's screens. show() returns at once, unlike
    // showModal, so the test itself waits and drives the map.
    void SetUp() override {
        TutorialTest::SetUp();
        SC_PUNIizMSCENuG(1);
        GameState.trainingMode = 1;
        GameState.canActInCity = 1;
        mapClosed = 0;
        map = f_mapa();
        map->show();
        ASSERT_TRUE(processUntil([this] { return map->isActive(); }));
        program->display().processPendingPaints();
    }
    Tf_mapa* map = nullptr;
};

TEST_F(TutorialHostTest, NoPageBeforeTheMapsPagesHaveNamedOne) {
    int opened = 0;
    watcher.onPoll = [&] {
        if (tut->isShown()) {
            ++opened;
            tut->close();
        }
    };
    // With the map's timer off, a page could come from the click alone. Page 0 means that none is
    // named, and mapView shows that the click still did its ordinary work.
    map->Timer1()->setEnabled(false);
    GameState.tutorialNextPage = 0;
    clickWidget(map->continentLabel(2));
    EXPECT_EQ(GameState.mapView, 2);
    EXPECT_EQ(opened, 0);

    // The market's timer waits, on, until a page is named.
    TF_BUY* market = F_BUY();
    market->startTutorialTimer();
    market->show();
    ASSERT_TRUE(processUntil([market] { return market->isActive(); }));
    for (int i = 0; i < 3; ++i) market->Timer1()->tick();
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(market->Timer1()->enabled());
    // Once page 30 is named, a single tick opens it and turns the timer off. tick returns after
    // the watcher has closed the page, so opened is already 1.
    GameState.tutorialNextPage = 30;
    market->Timer1()->tick();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(market->Timer1()->enabled());
    market->Tag = MarketClosedForGameEnd;
    market->close();
}

TEST_F(TutorialHostTest, AWindowAtAPageOutsideTheTutorialClosesOnAClick) {
    bool clicked = false;
    watcher.onPoll = [&] {
        if (!clicked && windowReady()) {
            clicked = true;
            savePng(&program->display(), "tutorial-page-0");
            clickAt(tut, QPoint(40, 214));
        }
    };
    tut->Tag = 0;
    tut->showModal();
    EXPECT_TRUE(clicked);
    EXPECT_FALSE(tut->isShown());
    EXPECT_EQ(tut->Tag, 0) << "nothing is handed over";
    EXPECT_EQ(GameState.trainingMode, 1);
}

// The continent page 27 is opened over the market because it has a quit button, which the market's
// own page 30 lacks.
TEST_F(TutorialHostTest, QuitOnTheContinentPageOverTheMarketLeavesNoMarket) {
    TF_BUY* market = F_BUY();
    GameState.tutorialNextPage = 27;
    map->close();
    market->startTutorialTimer();
    market->show();
    ASSERT_TRUE(processUntil([market] { return market->isActive(); }));
    bool quit = false;
    watcher.onPoll = [&] {
        if (!quit && windowReady() && tut->sbtClose()->isVisible()) {
            // Set before the click, which waits in the question's own loop; the watcher answers
            // that question there with the first button.
            quit = true;
            savePng(&program->display(), "tutorial-quit-over-market");
            clickWidget(tut->sbtClose());
        }
    };
    market->Timer1()->tick();
    EXPECT_TRUE(quit);
    EXPECT_TRUE(processUntil([] { return F_MENI()->isShown(); }));
    watcher.onPoll = {};
    ASSERT_FALSE(watcher.boxes.empty());
    EXPECT_EQ(watcher.boxes.back().text, "Are you sure you want to exit Tutorial?");
    EXPECT_EQ(watcher.boxes.back().icon, QMessageBox::Warning);
    EXPECT_FALSE(market->isShown());
    EXPECT_FALSE(map->isShown());
    EXPECT_FALSE(tut->isShown());
    EXPECT_EQ(GameState.trainingMode, 0);
}

// A leftover 60 stands for the end of a run; after the start the ticks must neither open a page
// nor take the map down and end training.
TEST_F(TutorialHostTest, AStaleEndOfTheLastRunIsForgottenAtTheStart) {
    int opened = 0;
    watcher.onPoll = [&] {
        if (tut->isShown()) {
            ++opened;
            tut->close();
        }
    };
    tut->Tag = 60;  // as the last run's end left it
    TUT_StartHostTimers();
    EXPECT_EQ(tut->Tag, 0);
    for (int i = 0; i < 3; ++i) map->Timer1()->tick();
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(map->isShown());
    EXPECT_EQ(GameState.trainingMode, 1);
}

TEST_F(TutorialHostTest, TheOverviewsPageComesAgainInASecondRun) {
    TF_Baza3* overview = forms().as<TF_Baza3>("F_Baza3");
    std::vector<int> pages;
    std::size_t run = 0;
    watcher.onPoll = [&] {
        if (windowReady()) {
            pages.push_back(tut->tutorialPage());
            // pages.size() > run tells that this run's page has been seen: the first run needs one
            // page, the second two. Without it the overview could be closed before its page had
            // opened.
            tut->close();
        } else if (overview->isActive() && !tut->isShown() && pages.size() > run) {
            overview->close();
        }
    };
    for (run = 0; run < 2; ++run) {
        GameState.trainingMode = 1;
        TUT_StartHostTimers();
        overview->showModal();
    }
    EXPECT_EQ(pages, (std::vector<int>{40, 40}));
}


TEST_F(TutorialHostTest, AMissingTutorPictureDrawsTheBlankOneAndIsReportedOnce) {
    const std::string path = ItemPicturePath(92);
    const std::optional<fs::path> file = gamepath::resolve(path);
    ASSERT_TRUE(file.has_value()) << path;
    // Removed from this test's own copy of the root, so other tests keep the picture. Both caches
    // are dropped, as they may still hold the file's place or the picture.
    fs::remove(*file);
    gamepath::clearCache();
    pictures::clearCache();
    runtimeErrors.clear();
    int paints = 0;
    watcher.onPoll = [&] {
        if (!windowReady()) return;
        // Two forced repaints come before the picture is taken: a report per paint would give more
        // than one error.
        if (++paints < 3) {
            tut->repaintNow();
            return;
        }
        savePng(&program->display(), "tutorial-missing-tutor");
        tut->close();
    };
    tut->Tag = 5;
    tut->showModal();
    watcher.onPoll = {};
    ASSERT_EQ(runtimeErrors.size(), 1u);
    EXPECT_NE(runtimeErrors[0].find("man10"), std::string::npos) << runtimeErrors[0];
    QImage blank = loadPicture(BlankPicture);
    ASSERT_FALSE(blank.isNull());
    // A blank picture wider than 55 is compared at half scale, the size it is expected to have in
    // the window; the patch compared starts at x = 339 - 60 = 279.
    if (blank.width() > 55) blank = loadPicture(BlankPicture, pictures::JpegScale::Half);
    const QImage shown = tut->backBuffer().copy(339 - 60, 3, blank.width(), blank.height());
    // Both go to one pixel format first, as QImage treats images of different formats as unequal.
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), blank.convertToFormat(QImage::Format_RGB32));
}


TEST_F(TutorialHostTest, AnsweringNoToQuitKeepsThePageOpen) {
    GameState.tutorialNextPage = 27;
    map->Timer1()->setEnabled(false);
    bool asked = false, answered = false;
    int pageAfter = 0;
    watcher.onPoll = [&] {
        // onPoll sees the box before the watcher's own answer does, so No is clicked instead of
        // the first button.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && !answered) {
            answered = true;
            box->button(QMessageBox::No)->click();
            return;
        }
        if (!windowReady()) return;
        if (!asked) {
            asked = true;
            clickWidget(tut->sbtClose());
        } else if (answered && pageAfter == 0) {
            // Reached at a later poll, after the question is gone: a window still ready with page
            // 27 is what No has to leave behind.
            pageAfter = tut->tutorialPage();
            tut->close();
        }
    };
    clickWidget(map->continentLabel(2));
    watcher.onPoll = {};
    EXPECT_TRUE(asked);
    EXPECT_TRUE(answered);
    EXPECT_EQ(pageAfter, 27);
    EXPECT_EQ(GameState.trainingMode, 1);
    EXPECT_TRUE(map->isShown());
}

}  // namespace
