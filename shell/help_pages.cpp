/*
 * Resolves the help page to a real file and hands it to the desktop's opener, falling back to a
 * message box that names the file.
 */
#include "shell/help_pages.h"

#include <string>

#include "platform/process.h"
#include "world/gamepath.h"
#include "world/uihost.h"

std::filesystem::path SHELL_HelpPageFile() {
    if (auto file = gamepath::resolve(HelpPagePath)) return *file;
    // Even an unresolved page yields a path, so the message box can say where it belongs.
    return gamepath::root() / "help" / "help.htm";
}

bool SHELL_OpenHelpPages() {
    const std::filesystem::path page = SHELL_HelpPageFile();
    if (processLauncher().openDocument(page)) return true;
    uiHost().showTextBox("The help pages cannot be opened: no program to open them was found on this system "
                         "(the game hands them to xdg-open, from the xdg-utils package).\n\n"
                         "The help pages are in the file " +
                         page.string());
    return false;
}
