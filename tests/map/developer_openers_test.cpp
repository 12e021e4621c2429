// The developer buttons of the map and the market: hidden in a release
// build; in a developer build each opens its screen as the game does, and
// that screen's Close leaves it (the modal limit fails a screen that stays).
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>

#include "map/world_map_commands.h"
#include "platform/controls.h"
#include "tests/map/dev_screens_support.h"
#include "world/escort_rules.h"
#include "world/messages.h"

using namespace devfixture;

namespace {

class DeveloperOpenersTest : public DevScreensTest {
protected:
    QPushButton* mapButton(const char* name) const { return map->findChild<QPushButton*>(QString::fromLatin1(name)); }
};

TEST_F(DeveloperOpenersTest, AReleaseBuildShowsNoDeveloperButton) {
    GameSettings.releaseBuild = 1;
    openMarket();
    for (QWidget* b : {static_cast<QWidget*>(market->btPRATNJA()), static_cast<QWidget*>(market->btSPY()),
                       static_cast<QWidget*>(market->BTservis())})
        EXPECT_FALSE(b->isVisible()) << b->objectName().toStdString();
    market->close();
    showMap();
    for (const char* name : {"btNEWS", "btDOLAR", "btHQ", "btSVI"}) {
        ASSERT_NE(mapButton(name), nullptr) << name;
        EXPECT_FALSE(mapButton(name)->isVisible()) << name;
    }
}

TEST_F(DeveloperOpenersTest, TheMapsButtonsOpenTheirScreensAndCloseLeavesThem) {
    showMap();
    struct Case {
        const char* button;
        Form* screen;
        QWidget* close;
    } cases[] = {{"btNEWS", news, news->btClose()}, {"btHQ", hq, hq->btClose()}, {"btSVI", all, all->btClose()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(mapButton(c.button)->isVisible());
        bool wasModal = false;
        WhileModal leave(c.screen, [&] {
            wasModal = true;
            clickButton(c.close);
        });
        clickButton(mapButton(c.button));
        EXPECT_TRUE(wasModal);
        EXPECT_FALSE(c.screen->isShown());
        EXPECT_TRUE(map->isShown());
    }
    EXPECT_EQ(hq->Tag, HqTagStats);

    // The popup stays up over the map, modeless, until a click.
    clickButton(mapButton("btDOLAR"));
    ASSERT_TRUE(dollar->isShown());
    EXPECT_FALSE(dollar->isModal());
    EXPECT_EQ(dollar->Tag % 10000, 0);
    EXPECT_GE(dollar->Tag, 10000);
    EXPECT_LE(dollar->Tag, 1900000);
    clickPoint(dollar->geometry().center());
    EXPECT_FALSE(dollar->isShown());
}

// The market's three: the escort screen (laid out, then modal), the spy
// screen with the service screen over it, and the service screen alone;
// each one's Close leaves it and the market is back on top.
TEST_F(DeveloperOpenersTest, TheMarketsButtonsOpenTheEscortTheSpyAndTheServiceScreens) {
    openMarket();
    {
        bool wasModal = false;
        WhileModal leave(escort, [&] {
            wasModal = true;
            clickButton(escort->Button1());
        });
        clickButton(market->btPRATNJA());
        EXPECT_TRUE(wasModal);
        EXPECT_FALSE(escort->isShown());
    }
    {
        // The service screen comes up over the spy screen by itself; it
        // is closed first, then the spy screen under it.
        bool servisOver = false, spyLeft = false;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (servis->isModal() && servis->isShown()) {
                servisOver = spy->isShown();
                clickButton(servis->btClose());
            } else if (spy->isModal() && spy->isShown() && !spyLeft) {
                spyLeft = true;
                clickButton(spy->btClose());
            }
        });
        poll.start();
        clickButton(market->btSPY());
        EXPECT_TRUE(servisOver);
        EXPECT_TRUE(spyLeft);
        EXPECT_FALSE(spy->isShown());
        EXPECT_FALSE(servis->isShown());
    }
    {
        bool wasModal = false;
        WhileModal leave(servis, [&] {
            wasModal = true;
            clickButton(servis->btClose());
        });
        clickButton(market->BTservis());
        EXPECT_TRUE(wasModal);
        EXPECT_FALSE(servis->isShown());
    }
    EXPECT_TRUE(market->isShown());
    EXPECT_EQ(GameState.gameResult, ResultRunning);
}

// A sale on the escort screen that decides the game: the escort screen
// closes, and the market that opened it closes before the outcome shows.
TEST_F(DeveloperOpenersTest, AnEscortSaleThatDecidesTheGameEndsItThroughTheMarket) {
    const int unit = own(model, 0);
    GameState.deadlines[1] = 1;
    GameState.deadlines[3] = 2;
    GameState.day = 3;
    openMarket();
    outcome->showings.clear();
    WhileModal sell(escort, [&] {
        clickAt(display.get(), QPoint(PRAT2_CellX(2) + 30, PRAT2_CellTop(2) + EscortGridY + 40));
        mhost.answers = {MessageTagYes};
        clickButton(escort->sbtProdaj());
    });
    clickButton(market->btPRATNJA());
    ASSERT_TRUE(sell.ran());
    EXPECT_EQ(MoPR[unit].IDX, 0);
    EXPECT_EQ(GameState.gameResult, ResultLost);
    EXPECT_FALSE(escort->isShown());
    EXPECT_FALSE(market->isShown());
    EXPECT_EQ(market->Tag, MarketClosedForGameEnd);
    EXPECT_FALSE(map->isShown());
    ASSERT_EQ(outcome->showings.size(), 1u);
    EXPECT_FALSE(outcome->showings[0].marketShown);
}

}  // namespace
