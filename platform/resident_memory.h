// The memory the program holds in RAM (its resident set), in kilobytes as
// the kernel counts it in /proc/self/status; -1 where that is not to be had.
// The game prints it at its first frame; the start-up benchmark reads it.
// Header-only.
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

inline long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}
