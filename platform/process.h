// Starting other programs and handing documents and mail to the desktop.
// Every start takes a program and an argument vector; nothing is ever put
// together into a shell command line, so text the player typed reaches the
// other program as one argument, whatever it holds.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// A message for the desktop's mail program, which shows it to the player to
// confirm and send.
struct MailMessage {
    std::string to;  // empty: the mail program asks for the recipient
    std::string subject;
    std::string body;
    std::vector<std::filesystem::path> attachments;
};

// How a watched program ended.
struct ProgramEnd {
    bool succeeded = false;  // it ran and exited with status 0
    int exitCode = -1;       // its exit status; -1 when it crashed or never ran
    // The last lines it wrote (standard output and error together, at most
    // ProgramOutputKept bytes). It never reaches the game's own terminal.
    std::string output;
};
inline constexpr std::size_t ProgramOutputKept = 4096;

using ProgramEndHandler = std::function<void(const ProgramEnd&)>;

class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // Starts program with arguments, detached, in workingFolder (the current
    // folder when empty). true when it started.
    virtual bool startProgram(const std::string& program, const std::vector<std::string>& arguments,
                              const std::filesystem::path& workingFolder = {});
    // Starts program with arguments as a child of the game and returns at
    // once: false when the program is not there to start. Its output is
    // captured, and when it ends, ended runs from the event loop (never
    // from inside this call), also when it failed to start after all. The
    // desktop's launcher watches through QProcess; this default, for a
    // launcher that only knows startProgram (a recorder), starts through
    // startProgram and never reports an end.
    virtual bool startWatched(const std::string& program, const std::vector<std::string>& arguments,
                              ProgramEndHandler ended);
    // Opens a document (a help page) in the desktop's program for it: false
    // when there is no opener. When the opener runs but fails (it found no
    // program for the document), failed runs later with how it ended.
    virtual bool openDocument(const std::filesystem::path& file, ProgramEndHandler failed = {});
    // Hands a message to the desktop's mail program.
    virtual bool composeMail(const MailMessage& message);
};

// The command lines the desktop hand-offs run, program first.
std::vector<std::string> openDocumentCommand(const std::filesystem::path& file);
std::vector<std::string> composeMailCommand(const MailMessage& message);

// The launcher in use; tests install a recorder.
ProcessLauncher& processLauncher();
// Installs a launcher (not owned); nullptr returns to the desktop's one.
void setProcessLauncher(ProcessLauncher* launcher);

// Programs the desktop's launcher started with startWatched whose end has
// not been reported yet.
int watchedProgramsRunning();
