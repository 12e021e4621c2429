// The screens' host opens F_COMBAT modally for a combat a rule set up and
// returns when the combat screen has closed.
#include <gtest/gtest.h>

#include <QTimer>

#include "combat/setup.h"
#include "map/screen_host.h"
#include "world/owned.h"
#include "world/records.h"

#include "tests/combat/combat_world.h"
#include "tests/combat_screen/combat_screen_support.h"
#include "tests/support/qt_app.h"

namespace {

class ShowCombatTest : public CombatScreenTest {};

TEST_F(ShowCombatTest, HostFightsTheCombatOnTheScreenUntilItCloses) {
    addCharacter();
    ownUnit(FindItem(2, 2), 30);
    ASSERT_EQ(C3_SetupCombat(CombatFashionShow, London, 0, 0, 0), CombatKindFashion);
    CombatRecord.side[1].targetStrength = 1;
    display->show();

    // The player, from inside the modal loop: deploy, finish, FIGHT.
    int steps = 0;
    bool wasModal = false;
    QTimer player;
    QObject::connect(&player, &QTimer::timeout, [&] {
        if (!screen->isShown()) return;
        wasModal = wasModal || screen->isModal();
        ++steps;
        if (GameState.combatPhase == PhaseDeploying) {
            drag(slotCentre(1), cellCentre({1, 0, 2}));
            clickWidget(screen->sbtKrajDeploy());
        } else if (screen->sbtAttack()->isVisible()) {
            clickWidget(screen->sbtAttack());
        }
        if (steps > 60) screen->close();
    });
    player.start(5);
    ScreenHost host;
    host.showCombat();
    player.stop();

    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(screen->isShown());
    EXPECT_LE(steps, 60);
    EXPECT_EQ(log.count("close"), 1);
    EXPECT_EQ(log.count("deploy-finished"), 1);
    EXPECT_EQ(CombatRecord.combatCode, 0);  // reset when the screen closed
}

TEST_F(ShowCombatTest, NoKindOpensNothing) {
    CombatRecord = CombatRecordTemplate();
    ScreenHost host;
    host.showCombat();
    EXPECT_EQ(screen->activations(), 0);
    EXPECT_FALSE(screen->isShown());
}

}  // namespace
