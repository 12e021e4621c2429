/*
 * Reads the display's size, depth and dots per inch, records them in GameSettings and starts an
 * external script when the size is not 800 x 600. The first activation of the screen drives it:
 * the font scale is set, then the switch runs, and a timer later closes the screen. The
 * displayModeAsked flag in GameSettings keeps later activations from running it again. A switch
 * that cannot start ends in a message and the end of the program.
 */
#include "shell/display_mode.h"

#include <climits>
#include <filesystem>

#include <QMessageBox>

#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/display.h"
#include "platform/process.h"
#include "shell/app_exit.h"
#include "shell/form_registry.h"
#include "world/ff_core.h"
#include "world/gamepath.h"
#include "world/records.h"
#include "world/uihost.h"

namespace {

// ---------------------------------------------------------------------------
// Layout of the screen.

constexpr int TimerIntervalMs = 1000;  // the timer's default, running from creation
constexpr int CloseWaitMs = 250;       // after the first tick, before closing

constexpr int SwitchWidth = 800;
constexpr int SwitchHeight = 600;
constexpr int ChangingTextX = 10;
constexpr int ChangingTextY = 15;
constexpr const char* ChangingFontFace = "CURIER NEW";
constexpr int ChangingFontPoints = 8;
constexpr int WaitBeforeSwitchMs = 1000;
constexpr int WaitAfterSwitchMs = 3000;

// The dots per inch above 96 up to which the fonts are scaled down.
constexpr int NormalDpi = 96;
constexpr int LargestScaledDpi = 120;

// A function-local static is built at its first use, so a source can be set even from another
// file's start-up code.
std::function<ScreenFacts()>& factsSource() {
    static std::function<ScreenFacts()> source;
    return source;
}

QString failedMessage() {
    QString text;
    for (const char* line : DisplayFailedLines) {
        if (!text.isEmpty()) text += QLatin1Char('\n');
        text += QString::fromLatin1(line);
    }
    return text;
}

// Parent of the error box: the screen when it has been made, otherwise the display itself, so the
// script can also be run without the screen.
QWidget* boxOwner() {
    if (TF0_KARA* kara = F0_KARA()) return kara;
    return GameDisplay::instance();
}

}  // namespace

void setScreenFactsSource(std::function<ScreenFacts()> source) { factsSource() = std::move(source); }

ScreenFacts currentScreenFacts() { return factsSource() ? factsSource()() : screenFacts(); }

// 120 dpi gives 96 / 120 = 0.8, while 96 and 144 both give 1.0. The cast keeps the division from
// being cut to 0.
double REZ_FontScaleForDpi(int dpi) {
    if (dpi > NormalDpi && dpi <= LargestScaledDpi) return static_cast<double>(NormalDpi) / dpi;
    return 1.0;
}

// A depth of 8 gives 256. The two tests come first because shifting by a negative count is
// undefined and 1 << 31 does not fit a signed 32-bit value.
std::int32_t REZ_ColourCount(std::int32_t bits) {
    if (bits < 0) return 1;
    if (bits >= 31) return INT32_MAX;
    return std::int32_t{1} << bits;
}

std::string REZ_DisplayBatchParameters(std::int32_t width, std::int32_t height, std::int32_t bits) {
    return " /w" + std::to_string(width) + " /h" + std::to_string(height) + " /b" + std::to_string(bits);
}

std::vector<std::string> REZ_DisplayBatchArguments(std::int32_t width, std::int32_t height, std::int32_t bits) {
    return {"/w" + std::to_string(width), "/h" + std::to_string(height), "/b" + std::to_string(bits)};
}

// A script that is absent and one that fails to start end in the same box. True says only that the
// script was started, not that the display has changed.
bool REZ_RunDisplayBatch(std::int32_t width, std::int32_t height, std::int32_t bits) {
    bool started = false;
    if (auto script = gamepath::resolve(DisplayScriptPath); script && std::filesystem::is_regular_file(*script))
        started = processLauncher().startProgram(script->string(), REZ_DisplayBatchArguments(width, height, bits));
    if (!started) {
        QMessageBox box(QMessageBox::Warning, QString::fromLatin1(DisplayScriptErrorCaption),
                        QString::fromLatin1(DisplayScriptErrorText), QMessageBox::Ok, boxOwner());
        GameDisplay::execDialog(box);
    }
    return started;
}

bool REZ_SetDisplayMode(std::int32_t width, std::int32_t height, std::int32_t /*colours*/, std::int32_t bits) {
    return REZ_RunDisplayBatch(width, height, bits);
}

void REZ_SwitchTo800x600() {
    TF0_KARA* screen = F0_KARA();
    if (screen) {
        Canvas& c = screen->canvas();
        c.font.name = ChangingFontFace;
        c.font.setSize(ChangingFontPoints);
        c.font.bold = true;
        c.font.colour = clBlack;
        c.brush.style = BrushStyle::Clear;
    }

    // Recorded before the size is compared, so the values are filled in even when nothing is
    // switched.
    const ScreenFacts facts = currentScreenFacts();
    GameSettings.screenWidth = facts.width;
    GameSettings.screenHeight = facts.height;
    GameSettings.screenBits = facts.bitsPerPixel;
    GameSettings.screenColours = REZ_ColourCount(facts.bitsPerPixel);

    // Only the size decides; the depth is not compared, and the script is given the recorded one.
    if (facts.width == SwitchWidth && facts.height == SwitchHeight) {
        GameSettings.displayModeChanged = 0;
        return;
    }

    if (screen) screen->canvas().textOut(ChangingTextX, ChangingTextY, DisplayChangingText);
    FF_WaitMs(WaitBeforeSwitchMs);
    if (REZ_SetDisplayMode(SwitchWidth, SwitchHeight, GameSettings.screenColours, GameSettings.screenBits)) {
        FF_WaitMs(WaitAfterSwitchMs);
        GameSettings.displayModeChanged = 1;
        return;
    }

    // The script's own error box has already been shown by now, so the player sees this text
    // second.
    messageHost().showTextBox(failedMessage().toStdString());
    if (screen) screen->close();
    if (Form* map = forms().find("f_mapa")) map->close();
    SHELL_TerminateApplication();
}

// ---------------------------------------------------------------------------

TF0_KARA::TF0_KARA(GameDisplay* display) : Form(Kind::Page, QSize(800, 600), display) {
    setObjectName(QStringLiteral("F0_KARA"));
    Timer1 = new Timer(this, TimerIntervalMs, true);
    Timer1->onTimer = [this] { Timer1Timer(); };
}

void TF0_KARA::onShow() {
    // The first tick disables the screen before it closes it; a new showing
    // starts enabled, or no tick could close it again.
    setEnabled(true);
}

void TF0_KARA::onActivate() { FormActivate(); }

void TF0_KARA::FormActivate() {
    // A box shown while the switch runs must not start it a second time when
    // it gives the activation back.
    if (GameSettings.displayModeAsked != 0) return;
    GameSettings.fontScale = REZ_FontScaleForDpi(currentScreenFacts().logicalDpi);
    bringToFront();
    GameSettings.displayModeAsked = 1;
    REZ_SwitchTo800x600();
}

// Draws nothing: the switch writes its line straight to the canvas, outside the paint handler.
void TF0_KARA::onPaint(Canvas&) {}

void TF0_KARA::Timer1Timer() {
    // A tick while the screen is inactive is passed over and the timer runs on, so a later one
    // closes it. Disabling before the wait makes any tick that arrives meanwhile return here too.
    if (!isActive() || !isEnabled()) return;
    setEnabled(false);
    FF_WaitMs(CloseWaitMs);
    close();
}

TF0_KARA* F0_KARA() { return forms().as<TF0_KARA>("F0_KARA"); }
