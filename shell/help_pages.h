// The help pages of the game, \help\help.htm, opened in the user's browser
// by the desktop's opener (xdg-open), started with an argument vector. The
// main menu's Help and the quick help's MORE HELP open them; whether the
// browser then shows the page is not followed up. When there is no opener at
// all, a message box says so.
#pragma once

#include <filesystem>

inline constexpr const char* HelpPagePath = "\\help\\help.htm";

// The real file of the help page (where it would be when it is missing).
std::filesystem::path SHELL_HelpPageFile();
// Hands the help page to the opener; false when no opener could be started
// (the message box has then been shown).
bool SHELL_OpenHelpPages();
