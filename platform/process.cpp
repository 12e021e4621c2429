/*
 * Starts other programs through a replaceable launcher. Documents and mail are first turned into
 * an argument vector, then passed by startCommand to the virtual startProgram. A launcher that
 * overrides only startProgram therefore sees those requests as well. processLauncher() picks the
 * installed launcher or falls back to a built-in one.
 */
#include "platform/process.h"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace {

QString toQString(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QString toQString(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

// Splits the vector into program and arguments: {"xdg-open", "a.html"} starts xdg-open with the
// one argument "a.html". The emptiness test must precede front().
bool startCommand(ProcessLauncher& launcher, const std::vector<std::string>& command) {
    if (command.empty()) return false;
    return launcher.startProgram(command.front(), std::vector<std::string>(command.begin() + 1, command.end()));
}

ProcessLauncher& realLauncher() {
    static ProcessLauncher launcher;
    return launcher;
}

// Null means the built-in launcher. The pointer is not owned, so an installed launcher must be
// reset before it is destroyed.
ProcessLauncher* installed = nullptr;

}  // namespace

// The result says only that the program started; it runs detached, and its exit code is not seen.
bool ProcessLauncher::startProgram(const std::string& program, const std::vector<std::string>& arguments,
                                   const std::filesystem::path& workingFolder) {
    if (program.empty()) return false;
    QStringList args;
    for (const std::string& a : arguments) args << toQString(a);
    return QProcess::startDetached(toQString(program), args, workingFolder.empty() ? QString() : toQString(workingFolder));
}

bool ProcessLauncher::openDocument(const std::filesystem::path& file) { return startCommand(*this, openDocumentCommand(file)); }

bool ProcessLauncher::composeMail(const MailMessage& message) { return startCommand(*this, composeMailCommand(message)); }

std::vector<std::string> openDocumentCommand(const std::filesystem::path& file) { return {"xdg-open", file.string()}; }

// Empty parts are left out together with their option. Subject "Hi" and one attachment "a.txt"
// give xdg-email --utf8 --subject Hi --attach a.txt, followed by the recipient if there is one.
std::vector<std::string> composeMailCommand(const MailMessage& message) {
    std::vector<std::string> command{"xdg-email", "--utf8"};
    if (!message.subject.empty()) command.insert(command.end(), {"--subject", message.subject});
    if (!message.body.empty()) command.insert(command.end(), {"--body", message.body});
    for (const auto& file : message.attachments) command.insert(command.end(), {"--attach", file.string()});
    // The recipient is the one argument that is not an option; one that
    // looks like an option is not passed on.
    if (!message.to.empty() && message.to.front() != '-') command.push_back(message.to);
    return command;
}

ProcessLauncher& processLauncher() { return installed ? *installed : realLauncher(); }

void setProcessLauncher(ProcessLauncher* launcher) { installed = launcher; }
