#include "shell/help_pages.h"

#include <chrono>
#include <string>

#include "platform/process.h"
#include "world/gamepath.h"
#include "world/uihost.h"

std::filesystem::path SHELL_HelpPageFile() {
    if (auto file = gamepath::resolve(HelpPagePath)) return *file;
    // Even an unresolved page yields a path, so the message box can say where it belongs.
    return gamepath::root() / "help" / "help.htm";
}

namespace {

// An opener still running this long after its start has handed the page to
// a browser that it now waits on: how that browser ends, maybe much later,
// says nothing about the help pages.
constexpr std::chrono::seconds OpenerVerdictTime{20};

constexpr std::size_t OpenerLineKept = 200;

std::string whereThePagesAre(const std::filesystem::path& page) {
    return "\n\nThe help pages are in the file " + page.string();
}

// The opener's last line of output, which names its trouble.
std::string lastLine(const std::string& output) {
    const std::size_t last = output.find_last_not_of(" \t\r\n");
    if (last == std::string::npos) return {};
    const std::size_t newline = output.find_last_of('\n', last);
    const std::size_t first = newline == std::string::npos ? 0 : newline + 1;
    std::string line = output.substr(first, last + 1 - first);
    if (line.size() > OpenerLineKept) line = line.substr(0, OpenerLineKept) + "...";
    return line;
}

}  // namespace

std::string SHELL_HelpOpenerFailedText(const std::filesystem::path& page, const std::string& openerOutput) {
    std::string text = "The help pages cannot be opened: xdg-open found no web browser on this system to show them." +
                       whereThePagesAre(page);
    if (const std::string line = lastLine(openerOutput); !line.empty()) text += "\n\nThe opener reported: " + line;
    return text;
}

bool SHELL_OpenHelpPages() {
    const std::filesystem::path page = SHELL_HelpPageFile();
    const auto started = std::chrono::steady_clock::now();
    const auto failed = [page, started](const ProgramEnd& end) {
        if (std::chrono::steady_clock::now() - started >= OpenerVerdictTime) return;
        messageHost().showTextBox(SHELL_HelpOpenerFailedText(page, end.output));
    };
    if (processLauncher().openDocument(page, failed)) return true;
    messageHost().showTextBox("The help pages cannot be opened: no program to open them was found on this system "
                              "(the game hands them to xdg-open, from the xdg-utils package)." +
                              whereThePagesAre(page));
    return false;
}
