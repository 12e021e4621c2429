#include "map/tutorial_timer.h"

#include "platform/form_registry.h"

void TUT_StartHostTimers() {
    for (std::string_view name : TutorialTimerScreens)
        if (auto* screen = dynamic_cast<TutorialTimerScreen*>(forms().find(name))) screen->startTutorialTimer();
}
