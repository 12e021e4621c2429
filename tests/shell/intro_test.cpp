// The intro pages and the splash screen.
#include <string>

#include <QPushButton>

#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/form.h"
#include "shell/form_registry.h"
#include "shell/intro.h"
#include "shell/splash.h"
#include "tests/shell/shell_support.h"
#include "tests/support/qt_app.h"
#include "world/records.h"

namespace {

class IntroTest : public ShellTest {};
class SplashTest : public ShellTest {};

// The match is exact apart from the alpha byte. QRect's bottom and right are its last row and
// column, hence the <= in both loops.
int countNear(const QImage& image, const QRect& area, QRgb colour) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) & 0xffffff) == (colour & 0xffffff)) ++n;
    return n;
}

// Red pixels, the edges of smoothed glyphs included, where a developer
// build writes the client height.
int clientHeightLinePixels(const QImage& page) {
    int n = 0;
    for (int y = 2; y < 16; ++y)
        for (int x = 2; x < 140; ++x) {
            const QRgb p = page.pixel(x, y);
            // Red smoothed into a black page loses strength in the red channel while green and
            // blue stay low, so a limit of 120 takes in the half-covered edge pixels as well.
            if (qRed(p) > 120 && qGreen(p) < 60 && qBlue(p) < 60) ++n;
        }
    return n;
}

}  // namespace

TEST_F(IntroTest, FourClicksCycleThroughThePagesBackToTheFirst) {
    TF_UVOD* intro = F_UVOD();
    // Starting from 3 makes the check for page 1 below prove that show goes back to the first
    // page.
    introPage = 3;
    // Set before show, since the font scale is worked out while the form is being shown.
    facts.logicalDpi = 110;
    intro->show();
    ASSERT_TRUE(intro->isActive());
    EXPECT_EQ(introPage, 1);
    EXPECT_DOUBLE_EQ(GameSettings.fontScale, 96.0 / 110.0);
    program->display().processPendingPaints();
    EXPECT_EQ(intro->lbTEXT()->caption().toStdString(), "Thinking about new carier?");

    const char* captions[] = {"You want a lot of money?", "Want to travel around the world",
                              "To see interesting places", "Thinking about new carier?"};
    // Entry k is the page after click k + 1. The fourth click wraps from page 4 to 1, so the first
    // caption comes last.
    const int pages[] = {2, 3, 4, 1};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        if (k == 2)
            intro->Button1()->click();  // the button below the client does the same
        else
            clickAt(intro, QPoint(20, 20));
        EXPECT_EQ(introPage, pages[k]);
        EXPECT_EQ(intro->lbTEXT()->caption().toStdString(), captions[k]);
    }
    // The streamed part is evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(runtimeErrors.empty()) << runtimeErrors.front();
    savePng(&program->display(), "intro");
    intro->close();
}

TEST_F(IntroTest, APageIsBlackWithThePictureCentred) {
    TF_UVOD* intro = F_UVOD();
    intro->show();
    program->display().processPendingPaints();
    const QImage page = intro->backBuffer();
    const QImage picture = loadPicture(UVOD_PicturePath(1));
    ASSERT_FALSE(picture.isNull());
    // The picture is centred in an area of 800 x 595, with whole-number division: a picture of 400
    // x 300 would start at 200, 147.
    const int x = (800 - picture.width()) / 2;
    const int y = (595 - picture.height()) / 2;
    // Above the picture: black; inside: the picture.
    if (y > 2) {
        // A picture that fills the height starts at row 0 and has no row above it to look at.
        EXPECT_EQ(page.pixel(400, y - 1) & 0xffffff, 0u);
    }
    EXPECT_EQ(page.pixel(x + 10, y + 10) & 0xffffff, picture.pixel(10, 10) & 0xffffff);
    EXPECT_EQ(intro->Button1()->y(), 504);  // below the visible client
    // No client-height line in a release build.
    EXPECT_EQ(clientHeightLinePixels(page), 0);
    intro->close();
}

TEST_F(IntroTest, ADeveloperBuildWritesTheClientHeightInRed) {
    // Set before the form is painted, because the line is drawn as part of the page.
    GameSettings.releaseBuild = 0;
    TF_UVOD* intro = F_UVOD();
    intro->show();
    program->display().processPendingPaints();
    EXPECT_GT(clientHeightLinePixels(intro->backBuffer()), 20);
    intro->close();
}

TEST_F(IntroTest, CaptionsAndPicturesByPage) {
    EXPECT_EQ(std::string(UVOD_Caption(2)), "You want a lot of money?");
    // A page beyond the fourth has an empty caption rather than a null one, which std::string
    // could not be built from.
    EXPECT_EQ(std::string(UVOD_Caption(5)), "");
    EXPECT_EQ(UVOD_PicturePath(4), "\\SLI\\SCR\\UVO\\UV4.JPG");
}

TEST_F(SplashTest, MadeHiddenWithItsTimerOffAndGreetsWhenPainted) {
    Tf_splash* splash = f_splash();
    ASSERT_NE(splash, nullptr);
    EXPECT_FALSE(splash->isShown());
    EXPECT_FALSE(splash->Timer1->enabled());
    EXPECT_EQ(splash->size(), QSize(229, 142));

    splash->show();
    // The greeting is drawn during painting, so the back buffer is worth reading after the pending
    // paints have run.
    program->display().processPendingPaints();
    EXPECT_GT(countNear(splash->backBuffer(), QRect(1, 1, 80, 12), qRgb(0, 0, 128)), 10);
    clickAt(splash, QPoint(200, 120));
    EXPECT_FALSE(splash->isShown());

    splash->show();
    // The handler is called directly to spare the test the wait. It sets the interval and hides
    // the form.
    splash->Timer1Timer();
    EXPECT_EQ(splash->Timer1->interval(), 1500);
    EXPECT_FALSE(splash->isShown());
}
