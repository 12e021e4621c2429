// The help pages of the game, \help\help.htm, opened in the user's browser
// by the desktop's opener (xdg-open), started with an argument vector. The
// main menu's Help and the quick help's MORE HELP open them. The game goes on
// at once; the opener is watched from the event loop, its output kept off
// the terminal. When there is no opener, or the opener soon fails (it found
// no browser), a message box says so and where the pages are.
#pragma once

#include <filesystem>
#include <string>

inline constexpr const char* HelpPagePath = "\\help\\help.htm";

// The real file of the help page (where it would be when it is missing).
std::filesystem::path SHELL_HelpPageFile();
// Hands the help page to the opener; false when no opener could be started
// (the message box has then been shown).
bool SHELL_OpenHelpPages();
// The box shown when the opener ran and failed; openerOutput is what it
// wrote, of which the last line is quoted.
std::string SHELL_HelpOpenerFailedText(const std::filesystem::path& page, const std::string& openerOutput);
