// The screens whose timer opens the tutorial window while the training
// mission runs: the world map, the company objects overview, the market and
// the briefing. Each switches its timer off once it has done its part;
// starting the training mission switches them all on again.
//
// Their ticks follow one rule (TUT_HostTimerTick): while the screen is not
// shown, nothing; out of training, the timer goes off; while the tutorial
// window is already up, nothing (the next tick tries again); a page that is
// none of the tutorial's, nothing either (the timer stays on until a real
// page is handed over); otherwise the window opens modally at the page and
// the timer goes off once it has closed.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

class Form;
class Timer;

class TutorialTimerScreen {
public:
    virtual ~TutorialTimerScreen() = default;
    // Switches the screen's tutorial timer on.
    virtual void startTutorialTimer() = 0;
    // The screen's tutorial timer (nullptr: it has none to switch off).
    virtual Timer* tutorialTimer() const { return nullptr; }
};

inline constexpr std::array<std::string_view, 4> TutorialTimerScreens{"f_mapa", "F_Baza3", "F_BUY", "F_misija"};
inline constexpr const char* TutorialWindowName = "F_tut";

// The training mission starts: the hand-over of a previous run is forgotten
// (the window's Tag := 0) and the tutorial timer of each of those screens
// this build has is switched on.
void TUT_StartHostTimers();
// The tutorial has ended: every one of those timers goes off.
void TUT_StopHostTimers();

enum class TutorialTick {
    Nothing,      // the host is hidden, the window is up, or no page to open
    SwitchedOff,  // out of training (or no tutorial window in this build)
    Opened,       // the window was shown at the page and has closed
};
// One tick of a host's tutorial timer, asking for page.
TutorialTick TUT_HostTimerTick(Form& host, Timer& timer, std::int32_t page);

// Opens the tutorial window modally at page, in training, when the window is
// not up already and page is one of the tutorial's; true when it opened.
bool TUT_OpenPage(std::int32_t page);
