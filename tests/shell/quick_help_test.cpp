// The quick help: the picture and colour by Tag, a Tag outside 1..5, the
// click that closes it and MORE HELP, which leaves it open.
#include <filesystem>
#include <string>

#include <QTimer>

#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/pictures.h"
#include "shell/quick_help.h"
#include "tests/shell/shell_support.h"
#include "tests/support/qt_app.h"
#include "world/gamepath.h"
#include "world/records.h"

namespace fs = std::filesystem;

namespace {

// showModal() does not return while the box is up, so the tests look at it and click it from
// watcher.onPoll, which goes on running inside that modal loop.
class QuickHelpTest : public ShellTest {
protected:
    // Copied out while the box is still up, because the click that ends open() hides it before the
    // expectations run.
    struct Seen {
        std::string picture;
        QRgb corner = 0;      // the form colour around the picture
        QImage shown;         // what the picture control holds
        bool modal = false;
    };

    // Opens the quick help with tag, looks at it once painted, then closes
    // it with a click on the picture.
    Seen open(int tag, const std::string& pngName = {}) {
        Seen seen;
        TF_QHELP* help = F_QHELP();
        bool looked = false;
        watcher.onPoll = [&] {
            // Polls come about 10 ms apart and can arrive before the box is shown or painted, when
            // the back buffer would not yet hold its picture. looked keeps a later poll from
            // clicking again.
            if (looked || !help->isShown() || help->paintPending()) return;
            looked = true;
            seen.picture = help->shownPicture();
            // The picture control starts at (3, 3), so pixel (1, 1) shows the bare form. The mask
            // drops the alpha byte, and expected colours must be masked the same way.
            seen.corner = help->backBuffer().pixel(1, 1) & 0xffffff;
            seen.shown = help->Image1()->picture();
            seen.modal = help->isModal();
            if (!pngName.empty()) savePng(&program->display(), pngName);
            clickWidget(help->Image1());
        };
        help->Tag = tag;
        help->showModal();
        // The handler refers to locals of this call, while the watcher lives on in the fixture and
        // would call it again after they are gone.
        watcher.onPoll = {};
        return seen;
    }
};

QImage fileImage(const char* gamePath) { return pictures::load(gamePath).image; }

}  // namespace

// The control ends at y = 3 + 525 = 528 in a box 495 high, so its last 33 rows are cut off. The
// button ends at 584 + 121 = 705, flush with the right edge.
TEST_F(QuickHelpTest, LayoutKeepsThePictureControlTallerThanTheBox) {
    TF_QHELP* help = F_QHELP();
    EXPECT_EQ(help->size(), QSize(705, 495));
    EXPECT_EQ(help->Image1()->geometry(), QRect(3, 3, 700, 525));
    EXPECT_EQ(help->sbtMoreHelp()->geometry(), QRect(584, 2, 121, 25));
    EXPECT_EQ(help->sbtMoreHelp()->caption().toStdString(), "MORE HELP");
    EXPECT_EQ(help->formColour(), clNavy);
}

TEST_F(QuickHelpTest, TagTwoAfterTagOneReplacesThePictureAndTurnsYellow) {
    const Seen first = open(1);
    EXPECT_TRUE(first.modal);
    EXPECT_EQ(first.picture, "\\HELP\\QHELPmap.gif");
    EXPECT_EQ(first.corner, qRgb(0, 0, 128) & 0xffffff);
    EXPECT_EQ(first.shown, fileImage("\\HELP\\QHELPmap.gif"));
    EXPECT_FALSE(F_QHELP()->isShown());

    const Seen second = open(2, "quick-help-combat");
    EXPECT_EQ(second.picture, "\\HELP\\QHELPcom.gif");
    EXPECT_EQ(second.corner, qRgb(255, 255, 0) & 0xffffff);
    EXPECT_EQ(second.shown, fileImage("\\HELP\\QHELPcom.gif"));
}

TEST_F(QuickHelpTest, EveryTagHasItsPictureAndColour) {
    struct Case {
        int tag;
        const char* picture;
        QRgb colour;
    };
    for (const Case& c : {Case{1, "\\HELP\\QHELPmap.gif", qRgb(0, 0, 128)}, Case{2, "\\HELP\\QHELPcom.gif", qRgb(255, 255, 0)},
                          Case{3, "\\HELP\\QHELPbuy.gif", qRgb(0, 0, 128)}, Case{4, "\\HELP\\QHELPstats.gif", qRgb(255, 255, 0)},
                          Case{5, "\\HELP\\QHELPbase.gif", qRgb(255, 255, 0)}}) {
        SCOPED_TRACE(c.tag);
        const Seen seen = open(c.tag);
        EXPECT_EQ(seen.picture, c.picture);
        EXPECT_EQ(seen.corner, c.colour & 0xffffff);
        EXPECT_FALSE(seen.shown.isNull());
    }
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(runtimeErrors.empty()) << runtimeErrors.front();
}

TEST_F(QuickHelpTest, ATagOutsideOneToFiveKeepsThePictureAndColour) {
    // Tag 2 goes first because its yellow differs from Tag 1's navy: a fall-back to the first
    // picture would show up.
    open(2);
    for (int tag : {7, 0, -1}) {
        SCOPED_TRACE(tag);
        const Seen seen = open(tag);
        EXPECT_EQ(seen.picture, "\\HELP\\QHELPcom.gif");
        EXPECT_EQ(seen.corner, qRgb(255, 255, 0) & 0xffffff);
        EXPECT_EQ(seen.shown, fileImage("\\HELP\\QHELPcom.gif"));
    }
}

TEST_F(QuickHelpTest, MoreHelpOpensTheHelpPagesAndStaysOpen) {
    TF_QHELP* help = F_QHELP();
    bool stillOpen = false;
    int step = 0;
    watcher.onPoll = [&] {
        if (!help->isShown()) return;
        if (step == 0) {
            // Set before the click, since polls continue in any nested loop the click may start
            // and would press the button again.
            step = 1;
            clickWidget(help->sbtMoreHelp());
            // Read between the two clicks, as the second one ends the modal loop.
            stillOpen = help->isShown();
            // A click on the box itself, outside the picture, closes it.
            clickAt(help, QPoint(1, 400));
        }
    };
    help->Tag = 1;
    help->showModal();
    watcher.onPoll = {};
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].program, "xdg-open");
    EXPECT_TRUE(player.played.empty());  // no click sound, as the menu's Help
    EXPECT_FALSE(help->isShown());
}

TEST_F(QuickHelpTest, AMissingPictureIsReportedOnceAndTheBoxStillOpens) {
    // A root without the quick-help pictures.
    const fs::path root = freshFolder("vk-shell-no-qhelp-root");
    rootPath = root.string();
    // Cleared after the root is switched, so nothing found or loaded under the generated root can
    // stand in for the absent picture.
    gamepath::clearCache();
    pictures::clearCache();
    // The second showing meets the same failure, yet the count below stays at one.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        const Seen seen = open(1);
        EXPECT_TRUE(seen.modal);
        EXPECT_EQ(seen.corner, qRgb(0, 0, 128) & 0xffffff);
    }
    ASSERT_EQ(runtimeErrors.size(), 1u);
    EXPECT_NE(runtimeErrors[0].find("QHELPmap.gif"), std::string::npos) << runtimeErrors[0];
    EXPECT_TRUE(watcher.boxes.empty());
    EXPECT_FALSE(F_QHELP()->isShown());
    fs::remove_all(root);
}
