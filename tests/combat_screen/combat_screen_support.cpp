/*
 * Builds a fresh world, display, clock and recording hosts for a combat screen test and takes them
 * down again. Tests set up a combat, call open() and then drive the screen with mouse events sent
 * to the display. The global hosts point at fixture members, so TearDown detaches them.
 */
#include "tests/combat_screen/combat_screen_support.h"

#include <QApplication>
#include <QImage>

#include "combat/deploy.h"
#include "platform/form_registry.h"
#include "platform/pictures.h"
#include "platform/shared_bitmaps.h"
#include "world/gamepath.h"
#include "world/owned.h"
#include "world/records.h"
#include "world/uihost.h"

#include "tests/combat/combat_world.h"
#include "tests/support/qt_app.h"

// Cells are 74 pixels square, so 37 reaches the middle, well away from the edges, where a drop
// does nothing.
QPoint cellCentre(CellRef c) {
    return QPoint(COMB_CellX(c.half, c.column, c.row) + 37, COMB_CellY(c.row) + 37);
}

QPoint slotCentre(int slot) { return QPoint(17 + SKROL_SlotX(slot) + 37, 515); }

QPoint widgetCentre(QWidget* w) { return w->mapTo(w->window(), w->rect().center()); }

void CombatScreenTest::SetUp() {
    testApp();
    savedRoot = rootPath;
    clock = std::make_unique<ReadTickTimeSource>(7000);
    setTimeSource(clock.get());
    buildWorld();
    loadSharedBitmaps();
    setMessageHost(&messages);
    setSoundPlayer(&sound);
    display = std::make_unique<GameDisplay>();
    screen = new TF_COMBAT(display.get());
    screen->setRecorder(&log);
    forms().clear();
    forms().add("F_COMBAT", screen);
}

void CombatScreenTest::TearDown() {
    // The registry holds a plain pointer to the screen, so it is emptied before the display goes.
    forms().clear();
    setSoundPlayer(nullptr);
    setMessageHost(nullptr);
    display.reset();
    screen = nullptr;
    setTimeSource(nullptr);
    rootPath = savedRoot;
    gamepath::clearCache();
}

void CombatScreenTest::buildWorld() {
    BuildFreshWorld();
    // The start-up build takes the current folder as the root.
    rootPath = VK_GAME_ROOT;
    // Drops whatever was cached under the root used during BuildFreshWorld.
    gamepath::clearCache();
    GameState.ceoName = "Ana Tester";
}

void CombatScreenTest::addCharacter() {
    FF_POPUNI_NOVI_MoPR(1, OwnedModeCharacter, 0);
    GameState.currentCountry = London;
}

std::uint8_t CombatScreenTest::ownUnit(std::uint16_t item, int strength) {
    const std::uint8_t i = FF_POPUNI_NOVI_MoPR(item, OwnedModeUnit, 0);
    EXPECT_NE(i, 0);
    // The strength goes into the slot of the unit's own kind; 0 keeps what its creation gave.
    if (strength > 0) MoPR[i].strength[MoPR[i].TIP] = static_cast<std::int16_t>(strength);
    return i;
}

void CombatScreenTest::open() {
    // Counted before show(), so a reopened screen waits for a new activation and does not pass on
    // an old one.
    const int before = screen->activations();
    screen->show();
    ASSERT_TRUE(processUntil([&] { return screen->activations() > before; }));
    display->processPendingPaints();
}

void CombatScreenTest::press(QPoint at) { mousePressAt(display.get(), at); }
void CombatScreenTest::moveTo(QPoint at) { mouseMoveTo(display.get(), at); }
void CombatScreenTest::release(QPoint at) { mouseReleaseAt(display.get(), at); }
void CombatScreenTest::click(QPoint at) { clickAt(display.get(), at); }

void CombatScreenTest::drag(QPoint from, QPoint to) {
    press(from);
    moveTo((from + to) / 2);
    moveTo(to);
    release(to);
}

void CombatScreenTest::clickWidget(QWidget* w) {
    ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
    click(widgetCentre(w));
}

int CombatScreenTest::fightToEnd(int presses) {
    int n = 0;
    // The cap stops a combat that does not end; the screen may then still be open, so callers
    // check isShown().
    while (screen->isShown() && n < presses) {
        clickWidget(screen->sbtAttack());
        ++n;
    }
    return n;
}

// Masks off alpha, so 0xffc0c0c0 compares equal to 0xc0c0c0.
std::uint32_t CombatScreenTest::pixel(int x, int y) const {
    return screen->backBuffer().pixel(x, y) & 0xffffffu;
}

std::string CombatScreenTest::png(const std::string& name) {
    display->processPendingPaints();
    return savePng(display.get(), name).string();
}
