// The screens whose timer opens the tutorial window while the training
// mission runs: the world map, the company objects overview, the market and
// the briefing. Each switches its timer off once it has done its part;
// starting the training mission switches them all on again.
#pragma once

#include <array>
#include <string_view>

class TutorialTimerScreen {
public:
    virtual ~TutorialTimerScreen() = default;
    // Switches the screen's tutorial timer on.
    virtual void startTutorialTimer() = 0;
};

inline constexpr std::array<std::string_view, 4> TutorialTimerScreens{"f_mapa", "F_Baza3", "F_BUY", "F_misija"};

// Switches on the tutorial timer of each of those screens this build has.
void TUT_StartHostTimers();
