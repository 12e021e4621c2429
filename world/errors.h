// The run-time file error: a picture or data file that cannot be opened or
// read. At start-up it ends the program with its message; later the caller
// shows it and goes on.
#pragma once

#include <stdexcept>
#include <string>

class RuntimeFileError : public std::runtime_error {
public:
    RuntimeFileError(const std::string& gamePath, const std::string& reason)
        : std::runtime_error("File error: cannot open \"" + gamePath + "\": " + reason), gamePath_(gamePath) {}
    const std::string& gamePath() const { return gamePath_; }

private:
    std::string gamePath_;
};
