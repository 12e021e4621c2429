/*
 * Starts outside programs as QProcess runs, either detached or watched, and tells the caller how a
 * watched one ended. The document and mail calls build an argument vector and pass it to the
 * virtual start methods, so an installed launcher receives them too. For a watched child, the
 * QProcess signals fill a shared Watch and meet in one report step, which queues the caller's
 * handler on the application object. The set of children and the counter of pending reports
 * together follow a child from its start until its handler has returned. Ends are delivered only
 * while an event loop runs.
 */
#include "platform/process.h"

#include <memory>
#include <set>
#include <utility>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace {

QString toQString(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QString toQString(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

// The first element is the program and the rest its arguments; the empty check must come first
// because front() needs an element.
bool startCommand(ProcessLauncher& launcher, const std::vector<std::string>& command) {
    if (command.empty()) return false;
    return launcher.startProgram(command.front(), std::vector<std::string>(command.begin() + 1, command.end()));
}

// The desktop's launcher: watched programs run as QProcess children of the
// game. A child is never waited for on the GUI thread; its signals report
// its end from the event loop.
class DesktopLauncher final : public ProcessLauncher {
public:
    bool startWatched(const std::string& program, const std::vector<std::string>& arguments,
                      ProgramEndHandler ended) override;
};

ProcessLauncher& realLauncher() {
    static DesktopLauncher launcher;
    return launcher;
}

// Null selects the desktop launcher. The pointer is not owned, so it must be reset before the
// launcher it names is destroyed.
ProcessLauncher* installed = nullptr;

// The children still running. They are not owned by anything that would
// kill them when the game ends: an opener may be waiting on the browser it
// started, and leaving the game must not close the player's browser.
std::set<QProcess*>& watched() {
    static auto* children = new std::set<QProcess*>;
    return *children;
}

// Ends whose handler is queued but has not returned yet; such a child has already left watched().
int reportsPending = 0;

// A name with a slash is tested as a path, any other is searched for in the PATH folders.
bool executableExists(const QString& program) {
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo file(program);
        return file.isFile() && file.isExecutable();
    }
    return !QStandardPaths::findExecutable(program).isEmpty();
}

// What one watched child has written, its last ProgramOutputKept bytes.
struct Watch {
    std::string output;
    // True until start() has returned, which tells a failure inside that call from a later one.
    bool starting = true;
    bool failedWhileStarting = false;
    bool reported = false;

    void keep(const QByteArray& more) {
        output.append(more.constData(), static_cast<std::size_t>(more.size()));
        // Drops the oldest bytes: 4000 held plus 300 new make 4300, so the first 204 go.
        if (output.size() > ProgramOutputKept) output.erase(0, output.size() - ProgramOutputKept);
    }
};

}  // namespace

bool ProcessLauncher::startProgram(const std::string& program, const std::vector<std::string>& arguments,
                                   const std::filesystem::path& workingFolder) {
    if (program.empty()) return false;
    QStringList args;
    for (const std::string& a : arguments) args << toQString(a);
    return QProcess::startDetached(toQString(program), args, workingFolder.empty() ? QString() : toQString(workingFolder));
}

bool ProcessLauncher::startWatched(const std::string& program, const std::vector<std::string>& arguments,
                                   ProgramEndHandler) {
    return startProgram(program, arguments);
}

bool DesktopLauncher::startWatched(const std::string& program, const std::vector<std::string>& arguments,
                                   ProgramEndHandler ended) {
    // Checked before any QProcess exists, so a missing program is answered by false and the
    // handler stays unused.
    if (program.empty() || !executableExists(toQString(program))) return false;
    QStringList args;
    for (const std::string& a : arguments) args << toQString(a);

    auto* process = new QProcess;
    auto watch = std::make_shared<Watch>();
    // With both streams merged, the one readyReadStandardOutput connection also catches error
    // output.
    process->setProcessChannelMode(QProcess::MergedChannels);
    // A child that reads its input gets end of file at once instead of the game's terminal.
    process->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::readyReadStandardOutput, process,
                     [process, watch] { watch->keep(process->readAllStandardOutput()); });
    // Reports once, after the signal that brought the end has returned.
    auto report = [process, watch, ended = std::move(ended)](ProgramEnd end) {
        if (watch->reported) return;
        watch->reported = true;
        // Takes what is still buffered, before the process object goes.
        watch->keep(process->readAllStandardOutput());
        end.output = watch->output;
        watched().erase(process);
        // This runs inside a signal of process, so deleting it directly would destroy the sender
        // while it is still emitting.
        process->deleteLater();
        // Raised before the call is queued and lowered after the handler, so the running count has
        // no gap between the two.
        ++reportsPending;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [ended, end] {
                if (ended) ended(end);
                --reportsPending;
            },
            Qt::QueuedConnection);
    };
    QObject::connect(process, &QProcess::finished, process, [report](int exitCode, QProcess::ExitStatus status) {
        const bool normal = status == QProcess::NormalExit;
        // Exit status 0 gives success and 0, status 3 gives failure and 3, a crash gives failure
        // and -1.
        report(ProgramEnd{normal && exitCode == 0, normal ? exitCode : -1, {}});
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [watch, report](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;  // a crash still finishes
        // start() can emit this error before it returns; the flag turns it into a false result
        // rather than a handler call.
        if (watch->starting) {
            watch->failedWhileStarting = true;
            return;
        }
        report(ProgramEnd{});
    });
    watched().insert(process);
    process->start(toQString(program), args);
    watch->starting = false;
    if (watch->failedWhileStarting) {
        // Once false is returned the handler must not run, so a late signal finds the end already
        // reported.
        watch->reported = true;
        watched().erase(process);
        process->deleteLater();
        return false;
    }
    return true;
}

bool ProcessLauncher::openDocument(const std::filesystem::path& file, ProgramEndHandler failed) {
    const std::vector<std::string> command = openDocumentCommand(file);
    return startWatched(command.front(), std::vector<std::string>(command.begin() + 1, command.end()),
                        [failed = std::move(failed)](const ProgramEnd& end) {
                            // A successful end is dropped here; the caller hears only of failures.
                            if (!end.succeeded && failed) failed(end);
                        });
}

bool ProcessLauncher::composeMail(const MailMessage& message) {
    // Goes through startProgram, so true means only that the mail command started; no end is
    // reported.
    return startCommand(*this, composeMailCommand(message));
}

std::vector<std::string> openDocumentCommand(const std::filesystem::path& file) { return {"xdg-open", file.string()}; }

std::vector<std::string> composeMailCommand(const MailMessage& message) {
    std::vector<std::string> command{"xdg-email", "--utf8"};
    // An empty field leaves out its option as well: a subject "Hi" and one attachment give
    // --subject Hi --attach and the file, with no --body.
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

int watchedProgramsRunning() { return static_cast<int>(watched().size()) + reportsPending; }
