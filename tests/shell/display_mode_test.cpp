// The display-mode screen and the switch: the font scale, the recorded
// display, the script's parameters, a switch that starts, one that cannot
// start, and a display that already is 800 x 600.
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/form.h"
#include "shell/display_mode.h"
#include "shell/main_menu.h"
#include "tests/shell/shell_support.h"
#include "tests/support/qt_app.h"
#include "world/records.h"
#include "world/timesource.h"

namespace fs = std::filesystem;

namespace {

// The fixture works through members of ShellTest: facts is the display the screen is told it has,
// launcher records the programs it starts, watcher collects the message boxes and terminations
// counts the requests to end the program.
class DisplayModeTest : public ShellTest {
protected:
    // Shows the display-mode screen as the menu's first activation does and
    // waits until its timer has closed it.
    void runScreen() {
        // A zero makes this showing do the display check. With 1 the screen opens and closes
        // without recording or switching anything, as ASecondShowingSwitchesNothing relies on.
        GameSettings.displayModeAsked = 0;
        F0_KARA()->showModal();
    }
};

// Dark pixels of the screen's text line at (10, 15).
int textPixels(const QImage& image) {
    // Counts pixels with a grey value below 64 in columns 10 to 349 of rows 15 to 29, so zero
    // means that no text was drawn there.
    int n = 0;
    for (int y = 15; y < 30; ++y)
        for (int x = 10; x < 350; ++x)
            if (qGray(image.pixel(x, y)) < 64) ++n;
    return n;
}

}  // namespace

TEST(DisplayModeRules, FontScaleFollowsTheDotsPerInch) {
    struct Case {
        int dpi;
        double scale;
    };
    // The cases sit on both sides of the two edges. Up to 96 the scale is 1, from 97 to 120 it is
    // 96 divided by the dots per inch, so 120 gives 0.8, and from 121 on it is 1 again.
    for (const Case& c : {Case{72, 1.0}, Case{96, 1.0}, Case{97, 96.0 / 97.0}, Case{110, 96.0 / 110.0},
                          Case{120, 0.8}, Case{121, 1.0}, Case{192, 1.0}})
        EXPECT_DOUBLE_EQ(REZ_FontScaleForDpi(c.dpi), c.scale) << c.dpi << " dpi";
}

TEST(DisplayModeRules, ScriptParametersAndArguments) {
    EXPECT_EQ(REZ_DisplayBatchParameters(800, 600, 16), " /w800 /h600 /b16");
    EXPECT_EQ(REZ_DisplayBatchParameters(1024, 768, 16), " /w1024 /h768 /b16");
    // The same three parameters as separate entries, without the leading blanks of the string
    // form.
    EXPECT_EQ(REZ_DisplayBatchArguments(1024, 768, 16), (std::vector<std::string>{"/w1024", "/h768", "/b16"}));
}

TEST(DisplayModeRules, ColourCountIsTwoToTheBitsAndNeverOverflows) {
    EXPECT_EQ(REZ_ColourCount(1), 2);
    EXPECT_EQ(REZ_ColourCount(8), 256);
    EXPECT_EQ(REZ_ColourCount(16), 65536);
    EXPECT_EQ(REZ_ColourCount(24), 16777216);
    EXPECT_EQ(REZ_ColourCount(30), 1 << 30);
    // Two to the 30th still fits a signed 32-bit integer, but two to the 32nd does not, so the
    // count stops at the largest value.
    EXPECT_EQ(REZ_ColourCount(32), INT32_MAX);
}

TEST_F(DisplayModeTest, ADisplayOf800x600IsRecordedAndLeftAlone) {
    facts = ScreenFacts{800, 600, 24, 96};
    // The slept time is a running total shared with earlier steps, so the test compares the
    // difference across the showing.
    const std::uint64_t slept = shellTime().sleptMs();
    runScreen();
    EXPECT_FALSE(F0_KARA()->isShown());
    EXPECT_EQ(GameSettings.displayModeAsked, 1);
    EXPECT_EQ(GameSettings.displayModeChanged, 0);
    EXPECT_EQ(GameSettings.screenWidth, 800);
    EXPECT_EQ(GameSettings.screenHeight, 600);
    // The size alone decides: 24 bits are recorded as found and cause no switch.
    EXPECT_EQ(GameSettings.screenBits, 24);
    EXPECT_EQ(GameSettings.screenColours, 16777216);
    EXPECT_TRUE(launcher.started.empty());
    EXPECT_TRUE(watcher.boxes.empty());
    EXPECT_EQ(terminations, 0);
    // Only the closing wait of the timer.
    EXPECT_LT(shellTime().sleptMs() - slept, 1000u);
    EXPECT_EQ(textPixels(F0_KARA()->backBuffer()), 0);
}

TEST_F(DisplayModeTest, AnotherSizeRunsTheScriptWaitsAndMarksTheChange) {
    facts = ScreenFacts{1024, 768, 16, 96};
    int textWhenStarted = 0;
    // The text has to be sampled at the moment of the launch, because runScreen returns after the
    // screen has closed.
    launcher.whenStarted = [&] { textWhenStarted = textPixels(F0_KARA()->backBuffer()); };
    const std::uint64_t slept = shellTime().sleptMs();
    runScreen();

    ASSERT_EQ(launcher.started.size(), 1u);
    const fs::path script = launcher.started[0].program;
    EXPECT_EQ(script.filename(), "velmora.bat");
    EXPECT_TRUE(fs::is_regular_file(script));
    // The script is given the wanted size, 800 x 600, together with the colour depth the display
    // already has.
    EXPECT_EQ(launcher.started[0].arguments, (std::vector<std::string>{"/w800", "/h600", "/b16"}));
    EXPECT_GT(textWhenStarted, 50);  // "CHANGING SCREEN RESOLUTION TO 800x600...." is up
    // Two waits of 1000 and 3000 ms, less an allowance of 30 ms, so at least 3970 ms must have
    // been slept.
    EXPECT_GE(shellTime().sleptMs() - slept, 1000u + 3000u - 2 * 15u);
    EXPECT_EQ(GameSettings.displayModeChanged, 1);
    // The settings keep the size from before the switch, which is what the menu's Exit later hands
    // to the script to restore the display.
    EXPECT_EQ(GameSettings.screenWidth, 1024);
    EXPECT_EQ(GameSettings.screenHeight, 768);
    EXPECT_EQ(GameSettings.screenColours, 65536);
    EXPECT_TRUE(watcher.boxes.empty());
    EXPECT_EQ(terminations, 0);
    EXPECT_FALSE(F0_KARA()->isShown());
}

TEST_F(DisplayModeTest, AScriptThatCannotStartShowsBothBoxesAndEndsTheProgram) {
    facts = ScreenFacts{1280, 1024, 32, 96};
    // The launcher reports a failed start, which leads to both boxes and a counted termination
    // while the test itself runs on.
    launcher.succeeds = false;
    runScreen();

    ASSERT_EQ(watcher.boxes.size(), 2u);
    EXPECT_EQ(watcher.boxes[0].title, "Error");
    EXPECT_EQ(watcher.boxes[0].text, "Couldnt execute the application");
    EXPECT_EQ(watcher.boxes[0].icon, QMessageBox::Warning);
    EXPECT_EQ(watcher.boxes[1].text,
              " AUTOMATIC CHANGE FAILED!\nYOU MUST MANUALLY CHANGE\n    SCREEN RESOLUTION TO\n"
              "  800x600 WITH 256 COLORS\n AND START PROGRAM AGAIN");
    EXPECT_EQ(terminations, 1);
    EXPECT_FALSE(F0_KARA()->isShown());
    // The mark stays 0 after a failed switch, so there is no change for Exit to undo.
    EXPECT_EQ(GameSettings.displayModeChanged, 0);
    EXPECT_EQ(GameSettings.screenColours, INT32_MAX);
}

TEST_F(DisplayModeTest, AMissingScriptIsAScriptThatCannotStart) {
    // An empty root holds no script. The launcher would have succeeded, so the empty list of
    // started programs shows that the failure comes before any launch.
    const fs::path root = freshFolder("vk-shell-no-script-root");
    rootPath = root.string();
    facts = ScreenFacts{1024, 768, 16, 96};
    runScreen();
    EXPECT_TRUE(launcher.started.empty());
    ASSERT_EQ(watcher.boxes.size(), 2u);
    EXPECT_EQ(watcher.boxes[0].text, "Couldnt execute the application");
    EXPECT_EQ(terminations, 1);
    fs::remove_all(root);
}

TEST_F(DisplayModeTest, ASecondShowingSwitchesNothing) {
    // At 120 dots per inch the display check would set a scale of 0.8. Finding 1.0 afterwards
    // shows that the check was skipped as a whole, not just the switch.
    facts = ScreenFacts{1024, 768, 16, 120};
    GameSettings.displayModeAsked = 1;
    F0_KARA()->showModal();
    EXPECT_TRUE(launcher.started.empty());
    EXPECT_DOUBLE_EQ(GameSettings.fontScale, 1.0);
    EXPECT_FALSE(F0_KARA()->isShown());
}

TEST_F(DisplayModeTest, TheTimerClosesTheScreenOnlyWhileItIsActive) {
    // Hidden: a tick does nothing.
    F0_KARA()->Timer1Timer();
    EXPECT_TRUE(F0_KARA()->isEnabled());
    // Shown and active: the tick disables and closes it.
    GameSettings.displayModeAsked = 1;
    // Plain show returns at once, unlike showModal, so the test can call the timer's handler
    // itself and look at the form between the steps.
    F0_KARA()->show();
    ASSERT_TRUE(F0_KARA()->isActive());
    F0_KARA()->Timer1Timer();
    EXPECT_FALSE(F0_KARA()->isShown());
    EXPECT_FALSE(F0_KARA()->isEnabled());
    // A new showing can be closed again.
    F0_KARA()->show();
    // The tick left the form disabled, so show has to enable it again.
    EXPECT_TRUE(F0_KARA()->isEnabled());
    F0_KARA()->Timer1Timer();
    EXPECT_FALSE(F0_KARA()->isShown());
}
