// The combat screen under a real mouse: drops at the edges of cells and
// cards, the strip's scroll buttons, presses on the field, hover, and the
// faults the screen mends (activation once per showing, the deploy hint,
// the offer that leaves nothing to deploy, the cell a unit stepped away
// from, the scrolled-in card, the enemy's level code, presses during a
// turn).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include "combat/setup.h"
#include "map/combat_offer.h"
#include "platform/form_registry.h"
#include "world/messages.h"
#include "world/owned.h"
#include "world/records.h"

#include "tests/combat/combat_world.h"
#include "tests/combat_screen/combat_screen_support.h"
#include "tests/support/qt_app.h"

namespace {

constexpr const char* AlreadyDeployed = "YOU`VE ALREADY DEPLOYED UNIT ON THIS FIELD";
constexpr const char* OnlyLeftSide = "You can place Employees only in green fields on left side";
constexpr const char* CantMoveEnemy = "You can`t move enemy.";
constexpr std::uint32_t Silver = 0xc0c0c0u;

// A stand-in for another screen: shown modally, it records its Tag, runs
// `onShown` and closes itself with the Tag it is told.
class StandInForm : public Form, public CombatOfferBox {
public:
    explicit StandInForm(GameDisplay* d) : Form(Kind::Dialog, QSize(200, 100), d) {}
    std::vector<int> tags;
    int answer = -1;  // the Tag it closes with; -1 leaves it
    std::function<void()> onShown;
    std::function<void(bool)> handler;
    int outcomeClears = 0;

    void clearOfferOutcome() override { ++outcomeClears; }
    void setDeployControlsHandler(std::function<void(bool)> h) override { handler = std::move(h); }

protected:
    void onActivate() override {
        tags.push_back(Tag);
        QTimer::singleShot(0, this, [this] {
            if (onShown) onShown();
            if (answer >= 0) Tag = answer;
            close();
        });
    }
};

class ScreenInputTest : public CombatScreenTest {
protected:
    void SetUp() override {
        CombatScreenTest::SetUp();
        addCharacter();
        model = FindItem(2, 2);
        ASSERT_NE(model, 0);
    }
    // A fashion show against the formation the set-up draws, with n models.
    void Show(int n, int strength = 12) {
        for (int i = 0; i < n; ++i) ownUnit(model, strength);
        ASSERT_EQ(C3_SetupCombat(CombatFashionShow, London, 0, 0, 0), CombatKindFashion);
        open();
    }
    StandInForm* StandIn(const char* name) {
        auto* f = new StandInForm(display.get());
        forms().add(name, f);
        return f;
    }
    int FirstEnemyCell() const {
        for (int c = 0; c <= 2; ++c)
            for (int r = 1; r <= 3; ++r)
                if (screen->session().field().at(2, c, r).hasUnit()) return 200 + c * 10 + r;
        return 0;
    }
    static CellRef Ref(int id) {
        return CellRef{static_cast<std::uint8_t>(id / 100), static_cast<std::uint8_t>(id / 10 % 10),
                       static_cast<std::uint8_t>(id % 10)};
    }
    // Whether the inside of a cell shows its tile and nothing on it.
    bool ShowsTile(CellRef c) const {
        const FieldCell& f = screen->session().field().at(c);
        const QImage& tile = screen->tileBitmap(f.tile);
        if (tile.isNull()) return false;
        for (int y = 2; y < 72; y += 3)
            for (int x = 2; x < 72; x += 3)
                if ((screen->backBuffer().pixel(f.x + x, f.y + y) & 0xffffff) != (tile.pixel(x, y) & 0xffffff))
                    return false;
        return true;
    }
    std::uint16_t model = 0;
};

// A drop strictly inside a free green cell deploys; between two cells or on
// a cell's edge it does nothing, and the unit stays in the strip.
TEST_F(ScreenInputTest, DropsBetweenCellsAndOnEdgesDoNothing) {
    Show(1);
    const std::uint16_t owned = screen->session().deployList().entry[1].ownedIndex;
    const int x = COMB_CellX(1, 0, 1), y = COMB_CellY(1);
    for (QPoint p : {QPoint(x - 18, y + 37), QPoint(x, y + 37), QPoint(x + 74, y + 37), QPoint(x + 37, y),
                     QPoint(x + 37, y + 74), QPoint(x + 37, y + 100)}) {
        drag(slotCentre(1), p);
        EXPECT_EQ(screen->session().deployList().entry[1].ownedIndex, owned) << p.x() << "," << p.y();
        EXPECT_FALSE(screen->dragging());
    }
    EXPECT_TRUE(messages.textBoxes.empty());
    drag(slotCentre(1), QPoint(x + 1, y + 73));
    EXPECT_EQ(screen->session().field().at(1, 0, 1).ownedIndex, owned);
    EXPECT_EQ(screen->session().deployList().entry[1].ownedIndex, 0);
}

// The refusals of a drop on the enemy's half and on an occupied green cell.
TEST_F(ScreenInputTest, RefusedDropsKeepTheUnitInTheStrip) {
    Show(2);
    drag(slotCentre(1), cellCentre({1, 1, 2}));
    const std::uint16_t second = screen->session().deployList().entry[2].ownedIndex;
    drag(slotCentre(2), cellCentre({1, 1, 2}));
    drag(slotCentre(2), cellCentre({2, 2, 3}));
    EXPECT_EQ(messages.textBoxes, (std::vector<std::string>{AlreadyDeployed, OnlyLeftSide}));
    EXPECT_EQ(screen->session().deployList().entry[2].ownedIndex, second);
    EXPECT_NE(screen->session().field().at(1, 1, 2).ownedIndex, second);
}

// A point exactly on a card's right or bottom edge still picks the card; one
// pixel beyond does not.
TEST_F(ScreenInputTest, CardEdgesPickTheCard) {
    Show(1);
    const int left = 17 + SKROL_SlotX(1);
    struct Case {
        QPoint at;
        bool picks;
    };
    for (const Case& k : {Case{{left + 74, 515}, true}, Case{{left + 37, 552}, true}, Case{{left, 478}, true},
                          Case{{left + 75, 515}, false}, Case{{left + 37, 553}, false}}) {
        press(k.at);
        EXPECT_EQ(screen->dragging(), k.picks) << k.at.x() << "," << k.at.y();
        release(QPoint(5, 5));
    }
}

// ">>" shows one more unit while there is one; "<<" goes back to the first.
TEST_F(ScreenInputTest, ScrollButtonsWithThreeAndSixUnits) {
    Show(3);
    clickWidget(screen->sbtSCRdesno());
    EXPECT_EQ(screen->deployScroll(), 0);
    clickWidget(screen->sbtSCRlevo());
    EXPECT_EQ(screen->deployScroll(), 0);
    screen->hide();
    TearDown();
    SetUp();
    Show(6);
    const std::uint16_t fifth = screen->session().deployList().entry[5].ownedIndex;
    for (int expected : {1, 2, 2}) {
        clickWidget(screen->sbtSCRdesno());
        EXPECT_EQ(screen->deployScroll(), expected);
    }
    // A click sound for each scroll, none for the refused one.
    EXPECT_EQ(sound.played, (std::vector<std::string>{"1CLICK.wav", "1CLICK.wav"}));
    // Slot 3 now shows entry 5: the drop deploys that unit.
    drag(slotCentre(3), cellCentre({1, 0, 2}));
    EXPECT_EQ(screen->session().field().at(1, 0, 2).ownedIndex, fifth);
    for (int expected : {1, 0, 0}) {
        clickWidget(screen->sbtSCRlevo());
        EXPECT_EQ(screen->deployScroll(), expected);
    }
}

// The card that scrolls into view shows the strength of its own kind, as the
// strip shows it when painted anew (not its kind 1 strength).
TEST_F(ScreenInputTest, ScrolledInCardShowsItsOwnKind) {
    for (int i = 0; i < 5; ++i) {
        const std::uint8_t o = ownUnit(model, 12);
        MoPR[o].strength[1] = 3;
    }
    ASSERT_EQ(C3_SetupCombat(CombatFashionShow, London, 0, 0, 0), CombatKindFashion);
    open();
    clickWidget(screen->sbtSCRdesno());
    ASSERT_EQ(screen->deployScroll(), 1);
    std::vector<QImage> scrolled;
    auto slot = [](int k) { return QRect(17 + SKROL_SlotX(k), 478, 74, 90); };
    for (int k = 1; k <= 4; ++k) scrolled.push_back(screen->backBuffer().copy(slot(k)));
    screen->repaintNow();
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(scrolled[k - 1] == screen->backBuffer().copy(slot(k))) << k;
}

// Between turns: a press on a unit on a red cell says so and starts no drag;
// a unit of the player's on green can be picked and moved.
TEST_F(ScreenInputTest, PressOnRedCellRefusedBetweenTurns) {
    Show(1);
    drag(slotCentre(1), cellCentre({1, 2, 2}));
    clickWidget(screen->sbtKrajDeploy());
    const int enemy = FirstEnemyCell();
    ASSERT_NE(enemy, 0);
    press(cellCentre(Ref(enemy)));
    EXPECT_FALSE(screen->dragging());
    EXPECT_EQ(messages.textBoxes, (std::vector<std::string>{CantMoveEnemy}));
    release(cellCentre(Ref(enemy)));

    drag(cellCentre({1, 2, 2}), cellCentre({1, 1, 1}));
    EXPECT_TRUE(screen->session().field().at(1, 1, 1).hasUnit());
    EXPECT_FALSE(screen->session().field().at(1, 2, 2).hasUnit());
    EXPECT_EQ(messages.textBoxes.size(), 1u);
}

// Hover over a unit draws its info panel; leaving it fills the panel silver.
TEST_F(ScreenInputTest, HoverDrawsAndClearsTheInfoPanel) {
    Show(1);
    const int enemy = FirstEnemyCell();
    ASSERT_NE(enemy, 0);
    moveTo(cellCentre(Ref(enemy)));
    EXPECT_EQ(screen->hoveredCell(), enemy);
    int coloured = 0;
    for (int x = 600; x < 770; x += 7) coloured += pixel(x, 540) != Silver;
    EXPECT_GT(coloured, 5);
    png("combat-hover");
    moveTo(QPoint(400, 250));
    EXPECT_EQ(screen->hoveredCell(), 0);
    for (int x = 600; x < 779; x += 7) EXPECT_EQ(pixel(x, 540), Silver) << x;
}

// The enemy's level code is 240 + level for the card, which takes a byte:
// from level 16 on it stays at 255 instead of wrapping to the player's
// owned records 0, 1, 2...
TEST(CombatScreenLevelCode, CappedAtAByte) {
    struct Case {
        int level, code;
    };
    for (const Case& k : {Case{0, 240}, Case{12, 252}, Case{15, 255}, Case{16, 255}, Case{18, 255}, Case{40, 255}})
        EXPECT_EQ(COMB_EnemyLevelCode(k.level), k.code) << k.level;
}

// The hint under the strip names the units once the list is filled.
TEST_F(ScreenInputTest, DeployHintFollowsTheFilledList) {
    Show(2);
    EXPECT_EQ(screen->LBwhoisnatpis()->caption().toStdString(), "Employees ready for combat deploy");
    EXPECT_TRUE(screen->LBwhoisnatpis()->isVisible());
    screen->hide();
    TearDown();
    SetUp();
    Show(0);
    EXPECT_EQ(screen->LBwhoisnatpis()->caption().toStdString(), "");
}

// Activation runs once per showing: the quick help (and any box) closing
// over the screen builds no new field and re-arms no offer.
TEST_F(ScreenInputTest, ActivationOncePerShowing) {
    StandInForm* help = StandIn("F_QHELP");
    StandInForm* offer = StandIn("F_poruka");
    offer->answer = 1;
    Show(2);
    ASSERT_TRUE(screen->startTIMER()->tick());
    EXPECT_EQ(offer->tags, (std::vector<int>{1}));
    EXPECT_EQ(offer->outcomeClears, 1);
    drag(slotCentre(1), cellCentre({1, 0, 1}));
    const int enemy = FirstEnemyCell();
    const std::uint16_t enemyUnit = screen->session().field().at(Ref(enemy)).unitId;

    clickWidget(screen->sbtHelp());
    EXPECT_EQ(help->tags, (std::vector<int>{2}));
    processUntil([] { return false; }, 50);
    EXPECT_EQ(screen->activations(), 1);
    EXPECT_TRUE(screen->session().field().at(1, 0, 1).hasUnit());
    EXPECT_EQ(screen->session().field().at(Ref(enemy)).unitId, enemyUnit);
    EXPECT_FALSE(screen->startTIMER()->tick());  // the offer is not armed again
    EXPECT_EQ(offer->tags.size(), 1u);
    EXPECT_EQ(GameState.combatPhase, PhaseDeploying);
}

// Without an event box in the build, the timer opens no offer and the
// deployment simply goes on.
TEST_F(ScreenInputTest, NoEventBoxGoesStraightToDeployment) {
    Show(1);
    EXPECT_TRUE(screen->startTIMER()->tick());
    EXPECT_TRUE(screen->offerShown());
    EXPECT_EQ(GameState.combatPhase, PhaseDeploying);
    EXPECT_TRUE(screen->sbtKrajDeploy()->isVisible());
}

// Nothing to deploy: the offer hides the deploy controls through the screen,
// which ends the deployment, so FIGHT is there and plays to the end.
TEST_F(ScreenInputTest, OfferWithNothingToDeployLeavesFightThatPlays) {
    StandInForm* offer = StandIn("F_poruka");
    offer->answer = 1;
    offer->onShown = [offer] { offer->handler(false); };
    Show(0);
    CombatRecord.side[1].targetStrength = 1;
    ASSERT_TRUE(screen->startTIMER()->tick());
    EXPECT_EQ(GameState.combatPhase, PhaseFighting);
    EXPECT_TRUE(screen->sbtAttack()->isVisible());
    EXPECT_FALSE(screen->sbtKrajDeploy()->isVisible());
    EXPECT_EQ(fightToEnd(), 1);
    EXPECT_FALSE(screen->isShown());
    EXPECT_EQ(log.count("close"), 1);
}

// An offer that ends the combat before it starts (Tag 100) closes the screen.
TEST_F(ScreenInputTest, DeclinedOfferClosesTheScreen) {
    StandInForm* offer = StandIn("F_poruka");
    offer->answer = 100;
    Show(1);
    ASSERT_TRUE(screen->startTIMER()->tick());
    EXPECT_FALSE(screen->isShown());
    EXPECT_EQ(CombatRecord.combatCode, 0);  // the record is reset at the close
    EXPECT_EQ(log.count("hit "), 0);
}

// After every press, a cell without a unit shows its tile, also the cell a
// unit stepped away from into a free cell; a cell with a unit does not.
TEST_F(ScreenInputTest, CellsLeftBehindShowTheirTiles) {
    Show(3, 40);
    drag(slotCentre(1), cellCentre({1, 2, 1}));
    drag(slotCentre(2), cellCentre({1, 2, 2}));
    drag(slotCentre(3), cellCentre({1, 2, 3}));
    clickWidget(screen->sbtKrajDeploy());
    for (int press = 1; press <= 3 && screen->isShown(); ++press) {
        clickWidget(screen->sbtAttack());
        if (!screen->isShown()) break;
        // the player's units stepped from column 2 into free cells
        if (press == 1) {
            EXPECT_GE(log.count("unit 1.1."), 1);
        }
        for (int h = 1; h <= 2; ++h)
            for (int c = 0; c <= 2; ++c)
                for (int r = 1; r <= 3; ++r) {
                    const CellRef ref{static_cast<std::uint8_t>(h), static_cast<std::uint8_t>(c),
                                      static_cast<std::uint8_t>(r)};
                    EXPECT_EQ(ShowsTile(ref), !screen->session().field().at(ref).hasUnit())
                        << "press " << press << " cell " << h << c << r;
                }
    }
}

// A swap between turns leaves both cards on their new cells and every empty
// cell showing its tile.
TEST_F(ScreenInputTest, SwapBetweenTurnsRedrawsBothCells) {
    Show(2, 30);
    drag(slotCentre(1), cellCentre({1, 2, 1}));
    drag(slotCentre(2), cellCentre({1, 2, 3}));
    clickWidget(screen->sbtKrajDeploy());
    clickWidget(screen->sbtAttack());
    ASSERT_TRUE(screen->isShown());
    const CombatFieldT& field = screen->session().field();
    ASSERT_TRUE(field.at(1, 1, 1).hasUnit());
    ASSERT_TRUE(field.at(1, 1, 3).hasUnit());
    const std::uint16_t top = field.at(1, 1, 1).ownedIndex, bottom = field.at(1, 1, 3).ownedIndex;
    drag(cellCentre({1, 1, 1}), cellCentre({1, 1, 3}));
    EXPECT_EQ(field.at(1, 1, 1).ownedIndex, bottom);
    EXPECT_EQ(field.at(1, 1, 3).ownedIndex, top);
    png("combat-swap");
    for (int c = 0; c <= 2; ++c)
        for (int r = 1; r <= 3; ++r) {
            const CellRef ref{1, static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(r)};
            EXPECT_EQ(ShowsTile(ref), !field.at(ref).hasUnit()) << c << r;
        }
}

// FIGHT presses that come while a turn is played (also those queued during
// its waits) play no turn: one click, one turn; the outcome comes once.
TEST_F(ScreenInputTest, PressesDuringATurnPlayNoTurn) {
    struct PressDuringWaits : ScreenMessages {
        QWidget* fight = nullptr;
        int posted = 0;
        void beforeBlockingWait() override {
            ScreenMessages::beforeBlockingWait();
            if (!fight || posted >= 20) return;
            ++posted;
            const QPointF p(fight->width() / 2.0, fight->height() / 2.0);
            const QPointF g = fight->mapToGlobal(p);
            QCoreApplication::postEvent(
                fight, new QMouseEvent(QEvent::MouseButtonPress, p, g, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
            QCoreApplication::postEvent(
                fight, new QMouseEvent(QEvent::MouseButtonRelease, p, g, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        }
    } pressing;
    setMessageHost(&pressing);
    Show(1, 40);
    drag(slotCentre(1), cellCentre({1, 2, 2}));
    clickWidget(screen->sbtKrajDeploy());
    pressing.fight = screen->sbtAttack();
    clickWidget(screen->sbtAttack());
    processUntil([] { return false; }, 50);
    EXPECT_GT(pressing.posted, 5);
    EXPECT_EQ(log.count("turn "), 1);
    EXPECT_EQ(CombatRecord.turn, 2);

    setMessageHost(&messages);
}

// Presses that come during the last moves of a combat (the enemy sliding
// off after the turn's message run) are dropped with the screen: none falls
// through to the screen under it once the combat screen has closed.
TEST_F(ScreenInputTest, PressesQueuedAtTheEndDoNotReachTheScreenUnder) {
    struct Under : Form {
        explicit Under(GameDisplay* d) : Form(Kind::Page, QSize(800, 600), d) {}
        int presses = 0;
        void onMouseDown(Qt::MouseButton, int, int) override { ++presses; }
    };
    auto* under = new Under(display.get());
    under->show();
    struct PressDuringWaits : ScreenMessages {
        QWindow* window = nullptr;
        QPoint at;
        int posted = 0;
        void beforeBlockingWait() override {
            ScreenMessages::beforeBlockingWait();
            if (!window) return;
            ++posted;
            const QPointF p(at);
            QCoreApplication::postEvent(window, new QMouseEvent(QEvent::MouseButtonPress, p, p, Qt::LeftButton,
                                                                Qt::LeftButton, Qt::NoModifier));
            QCoreApplication::postEvent(window, new QMouseEvent(QEvent::MouseButtonRelease, p, p, Qt::LeftButton,
                                                                Qt::NoButton, Qt::NoModifier));
        }
    } pressing;
    // The defended entry attack of the scripted combats that ends with the
    // enemy's retreat.
    clock = std::make_unique<ReadTickTimeSource>(424242);
    setTimeSource(clock.get());
    buildWorld();
    addCharacter();
    const std::uint8_t o = ownUnit(FindItem(4, 1), 60);
    MoPR[o].experience = 120;
    MoPR[o].level = 12;
    ASSERT_EQ(C3_SetupCombat(CombatBrandEntryAttack, London, 0, 0, 0), CombatKindBrand);
    CombatRecord.side[1].targetStrength = 40;
    clock = std::make_unique<ReadTickTimeSource>(424242);
    setTimeSource(clock.get());
    setMessageHost(&pressing);
    open();
    drag(slotCentre(1), cellCentre({1, 0, 1}));
    clickWidget(screen->sbtKrajDeploy());
    pressing.window = display->windowHandle();
    pressing.at = widgetCentre(screen->sbtAttack());
    for (int press = 0; press < 12 && screen->isShown(); ++press) {
        const int turns = log.count("turn ");
        clickWidget(screen->sbtAttack());
        processUntil([] { return false; }, 20);
        if (screen->isShown()) {
            EXPECT_EQ(log.count("turn "), turns + 1);
        }
    }
    pressing.window = nullptr;
    processUntil([] { return false; }, 50);
    EXPECT_FALSE(screen->isShown());
    ASSERT_GE(log.find("move "), 0);
    EXPECT_NE(log.events[log.events.size() - 2].find("->800,"), std::string::npos);
    EXPECT_GT(pressing.posted, 10);
    EXPECT_EQ(under->presses, 0);
    EXPECT_EQ(log.count("close"), 1);
    setMessageHost(&messages);
}

// The developer's End closes the screen without an outcome, and is not there
// in a release build.
TEST_F(ScreenInputTest, EndButtonClosesWithoutOutcome) {
    GameSettings.releaseBuild = 0;
    Show(1);
    EXPECT_TRUE(screen->BTkraj()->isVisible());
    CombatRecord.side[1].targetStrength = 4;
    clickWidget(screen->BTkraj());
    EXPECT_FALSE(screen->isShown());
    EXPECT_EQ(MoPR[0].strength[CombatKindFashion], 4);
    EXPECT_TRUE(messages.messages.empty());

    GameSettings.releaseBuild = 1;
    ASSERT_EQ(C3_SetupCombat(CombatFashionShow, London, 0, 0, 0), CombatKindFashion);
    open();
    EXPECT_FALSE(screen->BTkraj()->isVisible());
}

}  // namespace
