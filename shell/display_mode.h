// The display-mode screen F0_KARA and the display switch.
//
// The screens are laid out for 800 x 600. At its first activation the main
// menu shows F0_KARA once: it sets the font scale from the screen's dots per
// inch, records the display's size and colour depth and, when the display is
// not 800 x 600, runs the display script \BIN\AUT\velmora.bat to switch it.
// Exit runs the same script with the recorded values to switch back.
//
// Our display is the game's own 800 x 600 window, so the facts read here are
// normally 800 x 600 and nothing is switched; the facts can be replaced
// (setScreenFactsSource) to drive the switch with another size.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/form.h"

class Timer;

// Texts of the switch.
inline constexpr const char* DisplayScriptPath = "\\BIN\\AUT\\velmora.bat";
inline constexpr const char* DisplayChangingText = "CHANGING SCREEN RESOLUTION TO 800x600....";
inline constexpr const char* DisplayFailedLines[] = {
    " AUTOMATIC CHANGE FAILED!", "YOU MUST MANUALLY CHANGE", "    SCREEN RESOLUTION TO", "  800x600 WITH 256 COLORS",
    " AND START PROGRAM AGAIN",
};
inline constexpr const char* DisplayScriptErrorText = "Couldnt execute the application";
inline constexpr const char* DisplayScriptErrorCaption = "Error";

// Where the switch takes the display's facts from: screenFacts() of the kit
// unless a source is set; an empty source restores it.
void setScreenFactsSource(std::function<ScreenFacts()> source);
ScreenFacts currentScreenFacts();

// The font scale for the screen's logical dots per inch: 96 / dpi for
// 97..120, 1.0 otherwise.
double REZ_FontScaleForDpi(int dpi);
// 2 to the power of bits, as the colour count of the display; a depth whose
// count does not fit 32 bits gives the largest count that does.
std::int32_t REZ_ColourCount(std::int32_t bits);

// The parameter text of the script: " /w<width> /h<height> /b<bits>".
std::string REZ_DisplayBatchParameters(std::int32_t width, std::int32_t height, std::int32_t bits);
// The same as the argument vector the script is started with (each
// parameter one argument, without the blank that separates them).
std::vector<std::string> REZ_DisplayBatchArguments(std::int32_t width, std::int32_t height, std::int32_t bits);

// Records the display in GameSettings and switches it to 800 x 600 when it
// is another size; a switch that cannot start ends the program.
void REZ_SwitchTo800x600();
// True when the script could be started. colours is passed along, not used.
bool REZ_SetDisplayMode(std::int32_t width, std::int32_t height, std::int32_t colours, std::int32_t bits);
// Starts the script with the parameters; false (after the error box) when
// it cannot be started.
bool REZ_RunDisplayBatch(std::int32_t width, std::int32_t height, std::int32_t bits);

class TF0_KARA : public Form {
    Q_OBJECT

public:
    explicit TF0_KARA(GameDisplay* display = nullptr);

    // Ticks every second from creation; the first tick while the screen is
    // active closes it.
    Timer* Timer1 = nullptr;

    void Timer1Timer();

protected:
    void onShow() override;
    void onActivate() override;
    void onPaint(Canvas& canvas) override;

private:
    void FormActivate();
};

// The screen of the run; nullptr when it is not made.
TF0_KARA* F0_KARA();
