// Stand-ins for the desktop's programs (xdg-open and the like) in tests that
// run the real process starter: a small shell script made executable, a
// folder put first on PATH for a scope, and a capture of the test process's
// own terminal (standard output and error) to prove what never reaches it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace test_support {

// Writes folder/name as a /bin/sh script with body and makes it executable.
inline std::filesystem::path writeFakeProgram(const std::filesystem::path& folder, const std::string& name,
                                              const std::string& body) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / name;
    {
        std::ofstream out(file, std::ios::trunc);
        out << "#!/bin/sh\n" << body << "\n";
    }
    using std::filesystem::perms;
    std::filesystem::permissions(file, perms::owner_all | perms::group_read | perms::group_exec |
                                           perms::others_read | perms::others_exec);
    return file;
}

// While it lives, programs are looked up in folder first.
class ScopedPathFirst {
public:
    explicit ScopedPathFirst(const std::filesystem::path& folder) {
        const char* old = std::getenv("PATH");
        hadPath_ = old != nullptr;
        if (old) saved_ = old;
        const std::string path = folder.string() + (hadPath_ ? ":" + saved_ : std::string());
        ::setenv("PATH", path.c_str(), 1);
    }
    ~ScopedPathFirst() {
        if (hadPath_)
            ::setenv("PATH", saved_.c_str(), 1);
        else
            ::unsetenv("PATH");
    }
    ScopedPathFirst(const ScopedPathFirst&) = delete;
    ScopedPathFirst& operator=(const ScopedPathFirst&) = delete;

private:
    bool hadPath_ = false;
    std::string saved_;
};

// Sends the process's standard output and error into file until stop(),
// which puts the terminal back and returns what was written meanwhile. A
// child started meanwhile inherits the file as its terminal unless the
// starter captures its output.
class TerminalCapture {
public:
    explicit TerminalCapture(std::filesystem::path file) : file_(std::move(file)) {
        std::fflush(stdout);
        std::fflush(stderr);
        savedOut_ = ::dup(STDOUT_FILENO);
        savedErr_ = ::dup(STDERR_FILENO);
        const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, STDOUT_FILENO);
        ::dup2(fd, STDERR_FILENO);
        ::close(fd);
    }
    ~TerminalCapture() { stop(); }
    TerminalCapture(const TerminalCapture&) = delete;
    TerminalCapture& operator=(const TerminalCapture&) = delete;

    std::string stop() {
        if (savedOut_ >= 0) {
            std::fflush(stdout);
            std::fflush(stderr);
            ::dup2(savedOut_, STDOUT_FILENO);
            ::dup2(savedErr_, STDERR_FILENO);
            ::close(savedOut_);
            ::close(savedErr_);
            savedOut_ = savedErr_ = -1;
        }
        std::ifstream in(file_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::filesystem::path file_;
    int savedOut_ = -1;
    int savedErr_ = -1;
};

}  // namespace test_support
