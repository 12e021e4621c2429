/*
 * Finds the host screens and the tutorial window by name and hands the window its page through Tag
 * just before showing it modally. Starting clears that Tag and then enables the host timers; a
 * tick or a direct request opens the window.
 */
#include "map/tutorial_timer.h"

#include "platform/controls.h"
#include "platform/form_registry.h"
#include "world/records.h"
#include "world/tutorial_pages.h"

void TUT_StartHostTimers() {
    // A Tag left by the last run (60 after its end) must not be read as this
    // run's hand-over before the briefing has written its own.
    if (Form* tut = forms().find(TutorialWindowName)) tut->Tag = 0;
    // A name without a form, or a form of another type, casts to null and is passed over.
    for (std::string_view name : TutorialTimerScreens)
        if (auto* screen = dynamic_cast<TutorialTimerScreen*>(forms().find(name))) screen->startTutorialTimer();
}

void TUT_StopHostTimers() {
    for (std::string_view name : TutorialTimerScreens)
        if (auto* screen = dynamic_cast<TutorialTimerScreen*>(forms().find(name)))
            if (Timer* t = screen->tutorialTimer()) t->setEnabled(false);
}

TutorialTick TUT_HostTimerTick(Form& host, Timer& timer, std::int32_t page) {
    if (!host.isShown()) return TutorialTick::Nothing;
    Form* tut = forms().find(TutorialWindowName);
    if (GameState.trainingMode == 0 || !tut) {
        timer.setEnabled(false);
        return TutorialTick::SwitchedOff;
    }
    if (tut->isShown() || !TUT_IsPage(page)) return TutorialTick::Nothing;
    tut->Tag = page;
    tut->showModal();
    // showModal returns after the window has closed; ticks that come meanwhile end at the isShown
    // tests above.
    timer.setEnabled(false);
    return TutorialTick::Opened;
}

bool TUT_OpenPage(std::int32_t page) {
    if (GameState.trainingMode == 0 || !TUT_IsPage(page)) return false;
    Form* tut = forms().find(TutorialWindowName);
    if (!tut || tut->isShown()) return false;
    tut->Tag = page;
    tut->showModal();
    return true;
}
