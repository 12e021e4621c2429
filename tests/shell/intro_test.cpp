// The intro pages and the splash screen.
#include <string>

#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/form.h"
#include "shell/form_registry.h"
#include "shell/intro.h"
#include "shell/splash.h"
#include "tests/shell/shell_support.h"
#include "tests/support/pixel_probe.h"
#include "tests/support/qt_app.h"
#include "world/records.h"

namespace {

class IntroTest : public ShellTest {};
class SplashTest : public ShellTest {};

int countColour(const QImage& image, const QRect& area, QRgb colour) {
    return probe::ink(image, area, probe::exactly(colour)).count;
}

// A client point of the intro on the form.
QPoint client(int x, int y) { return TF_UVOD::clientArea().topLeft() + QPoint(x, y); }

// Red pixels, the edges of smoothed glyphs included, where a developer
// build writes the client height.
int clientHeightLinePixels(const QImage& page) {
    return probe::ink(page, QRect(client(2, 2), client(139, 15)), [](QRgb p) {
               return qRed(p) > 120 && qGreen(p) < 60 && qBlue(p) < 60;
           }).count;
}

}  // namespace

TEST_F(IntroTest, FourClicksCycleThroughThePagesBackToTheFirst) {
    TF_UVOD* intro = F_UVOD();
    introPage = 3;
    facts.logicalDpi = 110;
    intro->show();
    ASSERT_TRUE(intro->isActive());
    EXPECT_EQ(introPage, 1);
    EXPECT_DOUBLE_EQ(GameSettings.fontScale, 96.0 / 110.0);
    program->display().processPendingPaints();
    EXPECT_EQ(intro->lbTEXT()->caption().toStdString(), "Thinking about new carier?");

    const char* captions[] = {"You want a lot of money?", "Want to travel around the world",
                              "To see interesting places", "Thinking about new carier?"};
    const int pages[] = {2, 3, 4, 1};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        if (k == 2)
            intro->Button1()->click();  // the button below the client does the same
        else
            clickAt(intro, client(20, 20));
        EXPECT_EQ(introPage, pages[k]);
        EXPECT_EQ(intro->lbTEXT()->caption().toStdString(), captions[k]);
    }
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
    const int x = (800 - picture.width()) / 2;
    const int y = (595 - picture.height()) / 2;
    // Above the picture: black; inside: the picture.
    EXPECT_EQ(page.pixel(client(x + 10, y + 10)) & 0xffffff, picture.pixel(10, 10) & 0xffffff);
    if (y > 2) {
        EXPECT_EQ(page.pixel(client(400, y - 1)) & 0xffffff, 0u);
    }
    // The picture stays inside the client: the border on its right is the
    // border's own dark edge, whatever the picture's width.
    ASSERT_GT(x + picture.width(), TF_UVOD::ClientWidth) << "the case needs a picture wider than the client";
    EXPECT_EQ(fromQRgb(page.pixel(intro->width() - 1, client(0, y + 10).y())), clBlack);
    EXPECT_EQ(fromQRgb(page.pixel(intro->width() - 2, client(0, y + 10).y())), clBtnShadow);
    EXPECT_EQ(intro->Button1()->geometry().topLeft(), client(352, 504));  // below the visible client
    EXPECT_GE(intro->Button1()->y(), intro->height());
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

// The intro as a window: a frame and a caption bar round the client, the
// close box the one way out; a click on the bar or the border turns no page.
TEST_F(IntroTest, TheCloseBoxOnItsCaptionBarClosesIt) {
    TF_UVOD* intro = F_UVOD();
    EXPECT_EQ(intro->size(), QSize(TF_UVOD::WindowWidth, TF_UVOD::WindowHeight));
    EXPECT_EQ(intro->clientArea().size(), QSize(790, 495));
    EXPECT_LE(intro->width(), 800);
    EXPECT_LE(intro->height(), 600);
    CaptionBar* bar = intro->captionBar();
    ASSERT_NE(bar, nullptr);
    SpeedButton* closeBox = bar->closeBox();
    EXPECT_EQ(bar->geometry().bottom() + 1, intro->clientArea().top() - 1);
    EXPECT_EQ(closeBox->mapTo(intro, closeBox->rect().topRight()).x(), intro->clientArea().right() - 2);

    for (const bool modal : {false, true}) {
        SCOPED_TRACE(modal ? "shown modally" : "shown");
        bool closedInside = false;
        auto leave = [&] {
            program->display().processPendingPaints();
            EXPECT_EQ(intro->isModal(), modal);
            // The bar, its title and the border turn no page and close nothing.
            clickAt(intro, bar->mapTo(intro, QPoint(300, 9)));
            clickAt(intro, QPoint(1, 200));
            clickAt(intro, QPoint(intro->width() - 2, 300));
            EXPECT_EQ(introPage, 1);
            EXPECT_TRUE(intro->isShown());
            if (!modal) {
                const QImage shown = program->display().grab(intro->geometry()).toImage();
                // Navy at the left of the bar, the title in white, the close
                // box's black cross on its face, and the border.
                const QPoint barAt = bar->mapTo(intro, QPoint(0, 0));
                EXPECT_EQ(fromQRgb(shown.pixel(barAt + QPoint(1, 1))), clNavy);
                EXPECT_GT(countColour(shown, QRect(barAt + QPoint(2, 2), QSize(120, 14)), qRgb(255, 255, 255)), 20);
                const QRect boxAt(closeBox->mapTo(intro, QPoint(0, 0)), closeBox->size());
                EXPECT_GT(countColour(shown, boxAt.adjusted(3, 3, -3, -3), qRgb(0, 0, 0)), 8);
                EXPECT_GT(countColour(shown, boxAt.adjusted(2, 2, -2, -2), qRgb(192, 192, 192)), 20);
                EXPECT_EQ(fromQRgb(shown.pixel(1, 100)), clBtnHighlight);
                EXPECT_EQ(fromQRgb(shown.pixel(intro->width() - 1, 100)), clBlack);
                savePng(&program->display(), "intro_window");
            }
            clickAt(intro, closeBox->mapTo(intro, closeBox->rect().center()));
            closedInside = !intro->isShown();
        };
        if (modal) {
            QTimer::singleShot(0, leave);
            intro->showModal();
        } else {
            intro->show();
            leave();
        }
        EXPECT_TRUE(closedInside) << "the close box left the intro up";
        EXPECT_FALSE(intro->isShown());
        if (Form* map = forms().find("f_mapa")) {
            EXPECT_TRUE(map->isShown()) << "closing the intro shows the world map";
            map->hide();
        }
    }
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
    program->display().processPendingPaints();
    EXPECT_GT(countColour(splash->backBuffer(), QRect(1, 1, 80, 12), qRgb(0, 0, 128)), 10);
    clickAt(splash, QPoint(200, 120));
    EXPECT_FALSE(splash->isShown());

    splash->show();
    splash->Timer1Timer();
    EXPECT_EQ(splash->Timer1->interval(), 1500);
    EXPECT_FALSE(splash->isShown());
}
