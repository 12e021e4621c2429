// The combat screen's pictures: the backdrops of the three kinds, the
// deployment, a hit frame, a strike, a capture and the end, sampled and
// written as PNGs to the build folder to look at.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "combat/setup.h"
#include "platform/canvas.h"
#include "world/owned.h"
#include "world/records.h"

#include "tests/combat/combat_world.h"
#include "tests/combat_screen/combat_screen_support.h"
#include "tests/support/qt_app.h"

namespace {

void SaveBuffer(const TF_COMBAT* screen, const std::string& name) {
    screen->backBuffer().save(QString::fromStdString((testPngFolder() / (name + ".png")).string()));
}

// Saves the screen's buffer the first time an animation of a kind waits.
class Snapshots : public ScreenMessages {
public:
    const TF_COMBAT* screen = nullptr;
    const CombatEventLog* log = nullptr;
    std::set<std::string> taken;

    void beforeBlockingWait() override {
        ScreenMessages::beforeBlockingWait();
        if (!screen || !log || log->events.empty()) return;
        const std::string& last = log->events.back();
        for (const char* kind : {"hit", "strike", "capture"})
            if (last.rfind(std::string(kind) + " ", 0) == 0 && !taken.count(kind) && ++frames_[kind] == 3) {
                taken.insert(kind);
                SaveBuffer(screen, std::string("combat-") + kind);
            }
    }

private:
    std::map<std::string, int> frames_;
};

class ScreenPaintTest : public CombatScreenTest {};

// Each kind fights on its own backdrop, drawn from the top-left corner.
TEST_F(ScreenPaintTest, BackdropsOfTheThreeKinds) {
    addCharacter();
    struct Case {
        std::uint16_t code;
        std::uint8_t kind;
        const char* picture;
    };
    for (const Case& k : {Case{CombatFashionShow, 2, "city4ads"}, Case{CombatBrandEntryAttack, 4, "grad3"},
                          Case{CombatBusinessEntryAttack, 5, "skyADS"}}) {
        ASSERT_EQ(C3_SetupCombat(k.code, London, 0, 0, 0), k.kind);
        EXPECT_STREQ(COMB_BackdropPicture(k.kind), k.picture);
        open();
        const QImage backdrop = loadPicture(std::string("\\SLI\\SCR\\full\\") + k.picture + ".JPG");
        ASSERT_FALSE(backdrop.isNull()) << k.picture;
        for (QPoint p : {QPoint(420, 20), QPoint(430, 300), QPoint(140, 440)})
            EXPECT_EQ(pixel(p.x(), p.y()), backdrop.pixel(p) & 0xffffffu) << k.picture << " " << p.x() << "," << p.y();
        SaveBuffer(screen, std::string("combat-backdrop-") + k.picture);
        screen->hide();
    }
    EXPECT_STREQ(COMB_BackdropPicture(0), "skyADS");
}

// A fashion show from the deployment to the end, with a secretary to win a
// unit over; the frames of each animation are written as they show.
TEST_F(ScreenPaintTest, DeploymentHitStrikeCaptureAndEnd) {
    // The end as the screen shows it when the combat is decided.
    struct EndShot : CombatEventLog {
        const TF_COMBAT* screen = nullptr;
        void screenClosing() override {
            CombatEventLog::screenClosing();
            SaveBuffer(screen, "combat-end");
        }
    } events;
    events.screen = screen;
    screen->setRecorder(&events);
    Snapshots shots;
    shots.screen = screen;
    shots.log = &events;
    setMessageHost(&shots);
    addCharacter();
    const std::uint16_t model = FindItem(2, 2);
    ASSERT_NE(model, 0);
    for (int i = 0; i < 3; ++i) ownUnit(model, 30);
    const std::uint16_t secretary = MakeSecretary(90);
    const std::uint8_t s = FF_POPUNI_NOVI_MoPR(secretary, OwnedModeUnit, 0);
    MoPR[s].strength[1] = 90;
    MoPR[s].experience = 200;
    ASSERT_EQ(C3_SetupCombat(CombatFashionShow, London, 0, 0, 0), CombatKindFashion);
    open();
    drag(slotCentre(1), cellCentre({1, 0, 1}));
    drag(slotCentre(2), cellCentre({1, 0, 2}));
    png("combat-deployment");
    // The deployed cards stand on their cells; the strip shows frames there.
    EXPECT_TRUE(screen->session().field().at(1, 0, 1).hasUnit());
    EXPECT_EQ(pixel(17 + SKROL_SlotX(1) + 37, 515), makeColour(128, 128, 128));
    drag(slotCentre(3), cellCentre({1, 1, 3}));
    drag(slotCentre(4), cellCentre({1, 0, 3}));
    clickWidget(screen->sbtKrajDeploy());
    EXPECT_EQ(pixel(200, 520), 0u);  // the strip area is black in the fight
    for (int press = 0; press < 40 && screen->isShown(); ++press) clickWidget(screen->sbtAttack());
    EXPECT_FALSE(screen->isShown());
    EXPECT_EQ(events.count("close"), 1);
    EXPECT_TRUE(shots.taken.count("hit"));
    EXPECT_TRUE(shots.taken.count("strike"));
    EXPECT_TRUE(shots.taken.count("capture"));
    setMessageHost(&messages);
    screen->setRecorder(&log);
}

}  // namespace
