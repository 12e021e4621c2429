// Starting other programs and handing documents and mail to the desktop.
// Every start takes a program and an argument vector; nothing is ever put
// together into a shell command line, so text the player typed reaches the
// other program as one argument, whatever it holds.
#pragma once

#include <filesystem>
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

class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // Starts program with arguments, detached, in workingFolder (the current
    // folder when empty). true when it started.
    virtual bool startProgram(const std::string& program, const std::vector<std::string>& arguments,
                              const std::filesystem::path& workingFolder = {});
    // Opens a document (a help page) in the desktop's program for it.
    virtual bool openDocument(const std::filesystem::path& file);
    // Hands a message to the desktop's mail program.
    virtual bool composeMail(const MailMessage& message);
};

// The command lines the desktop hand-offs run, program first.
std::vector<std::string> openDocumentCommand(const std::filesystem::path& file);
std::vector<std::string> composeMailCommand(const MailMessage& message);

// The launcher in use; tests install a recorder.
ProcessLauncher& processLauncher();
// Installs a launcher (not owned); nullptr returns to the real one.
void setProcessLauncher(ProcessLauncher* launcher);
