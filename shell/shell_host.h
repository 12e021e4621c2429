// The host of the running program: the screens' host with the main menu's
// open dialog DLload added to its file area.
#pragma once

#include <string>

#include "map/screen_host.h"

inline constexpr const char* LoadDialogName = "DLload";
inline constexpr const char* LoadDialogTitle = "Load Game";
inline constexpr const char* LoadDialogFilter = "Saved games (*.sav)";

class ShellHost : public ScreenHost {
public:
    // Qt's open dialog, modal over the display, in initialFolder, listing
    // the saved games by name and date; the file chosen comes back relative
    // to that folder (a file outside it keeps its way out, "../", which the
    // loader refuses).
    bool askLoadFileName(const std::string& initialFolder, std::string& chosenName) override;
    // The briefing F_misija, modal until the player clicks it away.
    void showBriefing() override;
    // F_pobeda with the Tag, shown modally.
    void showOutcome(int tag) override;
};
