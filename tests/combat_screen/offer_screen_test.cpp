// The combat screen with the real event box: its start opens the offer,
// which the player fights or declines with a click; a combat without units
// to deploy asks first and then leaves FIGHT.
#include <functional>
#include <string>
#include <vector>

#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "combat/session.h"
#include "combat/setup.h"
#include "map/event_box.h"
#include "platform/form_registry.h"
#include "tests/combat/combat_world.h"
#include "tests/combat_screen/combat_screen_support.h"
#include "tests/support/qt_app.h"
#include "world/combat_record.h"
#include "world/records.h"

namespace {

// Registers a real event box as F_poruka, so ticking the screen's start timer runs the offer
// modally and returns only once the box has closed. Each test therefore arms its click before the
// tick.
class OfferScreenTest : public CombatScreenTest {
protected:
    void SetUp() override {
        CombatScreenTest::SetUp();
        addCharacter();
        model = FindItem(2, 2);
        ASSERT_NE(model, 0);
        box = new TF_poruka(display.get());
        forms().add("F_poruka", box);
        // Answers yes at once and counts the call, so the question asked when there is nothing to
        // deploy waits for no input.
        box->askFight = [this](const std::string&) {
            ++questions;
            return true;
        };
    }
    void Show(int n) {
        // The units are owned before the set-up runs; with n = 0 the player has none to deploy.
        for (int i = 0; i < n; ++i) ownUnit(model, 12);
        ASSERT_EQ(C3_SetupCombat(CombatFashionShow, London, 0, 0, 0), CombatKindFashion);
        open();
    }
    // Clicks the widget once the offer is up, from inside its modal loop.
    void whenOffered(const std::function<QWidget*()> button) {
        // The box is the timer's parent, so a timer whose click never comes is deleted with it.
        auto* timer = new QTimer(box);
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [this, timer, button] {
            // Checked every 5 ms, since the box must be both modal and shown before a click can
            // reach its button.
            if (!box->isModal() || !box->isShown()) return;
            // Stopped before the click, which may run events and let a second timeout click again.
            // deleteLater() is used because the timer is still emitting its signal.
            timer->stop();
            timer->deleteLater();
            offered = true;
            clickWidget(button());
        });
        timer->start();
    }

    TF_poruka* box = nullptr;
    std::uint16_t model = 0;
    int questions = 0;
    bool offered = false;
};

TEST_F(OfferScreenTest, FightingTheOfferGoesOnToTheDeployment) {
    Show(2);
    whenOffered([this] { return box->bt1(); });
    ASSERT_TRUE(screen->startTIMER()->tick());
    EXPECT_TRUE(offered);
    EXPECT_EQ(box->Tag, TF_poruka::OfferTag);
    EXPECT_TRUE(screen->isShown());
    EXPECT_EQ(GameState.combatPhase, PhaseDeploying);
    EXPECT_TRUE(screen->sbtKrajDeploy()->isVisible());
    EXPECT_EQ(questions, 0);
}

TEST_F(OfferScreenTest, DecliningTheOfferClosesTheScreenWithTheOutcomeOnce) {
    Show(2);
    whenOffered([this] { return box->bt2(); });
    ASSERT_TRUE(screen->startTIMER()->tick());
    EXPECT_TRUE(offered);
    EXPECT_EQ(box->Tag, TF_poruka::OfferOverTag);
    EXPECT_EQ(box->eventOutcomeApplied(), 1);
    EXPECT_FALSE(screen->isShown());
    // No hit in the log shows that declining settled the combat without a blow.
    EXPECT_EQ(log.count("hit "), 0);
}

TEST_F(OfferScreenTest, NothingToDeployAsksOnceThenFightPlaysToTheEnd) {
    Show(0);
    // An enemy strength of 1 lets a single FIGHT press finish the combat, hence the 1 expected
    // from fightToEnd().
    CombatRecord.side[1].targetStrength = 1;
    whenOffered([this] { return box->bt1(); });
    ASSERT_TRUE(screen->startTIMER()->tick());
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(GameState.combatPhase, PhaseFighting);
    EXPECT_TRUE(screen->sbtAttack()->isVisible());
    EXPECT_FALSE(screen->sbtKrajDeploy()->isVisible());
    EXPECT_EQ(fightToEnd(), 1);
    EXPECT_FALSE(screen->isShown());
}

}  // namespace
