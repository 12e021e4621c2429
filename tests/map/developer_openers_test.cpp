// The developer buttons of the map and the market: hidden in a release
// build; in a developer build each opens its screen as the game does, and
// that screen's Close leaves it (the modal limit fails a screen that stays).
#include <gtest/gtest.h>

#include <QPushButton>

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

}  // namespace
