// The briefing F_misija (form TF_misija): the running mission on one page.
// On the left its name, objective, time and the briefing text of its kind;
// on the right the company's employees as cards and its objects as
// thumbnails with their cities' flags. A click anywhere closes it. In the
// training mission its timer opens the first tutorial page, once.
#pragma once

#include <array>
#include <string>

#include "map/tutorial_timer.h"
#include "platform/form.h"

class Timer;

inline constexpr const char* MissionBriefingName = "F_misija";
inline constexpr const char* BriefingPicture = "\\SLI\\SCR\\FULL\\MISSION.JPG";
inline constexpr int BriefingTimerMs = 500;
// The tutorial page the briefing's timer opens.
inline constexpr std::int32_t BriefingTutorialPage = 5;

// Lines 1..12 of the briefing text (element 0 unused) for the mission in
// GameState: the case missionType x 100 + missionSubtype; a case without a
// text leaves every line empty.
inline constexpr int BriefingLineCount = 12;
using BriefingLines = std::array<std::string, BriefingLineCount + 1>;
BriefingLines MIS_BriefingLines();

// Where the k-th employee card (1..24) and the k-th object thumbnail stand,
// from the left of the right half and from the top of the objects' rows.
struct BriefingSpot {
    int x, y;
};
BriefingSpot MIS_EmployeeCardSpot(int k);
BriefingSpot MIS_ObjectSpot(int k);
inline constexpr int BriefingEmployeeLimit = 24;

class TF_misija : public Form, public TutorialTimerScreen {
    Q_OBJECT

public:
    explicit TF_misija(GameDisplay* display = nullptr);

    Timer* Timer1() const { return timer_; }
    void Timer1Timer();
    void startTutorialTimer() override;
    Timer* tutorialTimer() const override { return timer_; }

    void MIS_DrawBriefingText(Canvas& canvas);
    void MIS_DrawCompanyUnitsPanel(Canvas& canvas);

protected:
    void onPaint(Canvas& canvas) override;
    void onClick() override;

private:
    void FormPaint(Canvas& canvas);
    void FormClick();

    Timer* timer_ = nullptr;
};

// The briefing of the run; nullptr when this build has none.
TF_misija* F_misija();
// Shows the briefing modally and returns once the player closed it; nothing
// without the screen.
void SHELL_ShowBriefing();
