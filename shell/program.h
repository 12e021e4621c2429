// The program's entry in two steps. First the start-up build fills the whole
// world before any screen exists (a start-up picture it cannot open ends the
// program with the run-time file error). Then the program makes the display,
// puts its host in place, makes every screen once, hidden, in the creation
// order (the main menu first: it is the main window), and runs the message
// loop, which shows the main menu.
#pragma once

#include <memory>

#include "shell/shell_host.h"

class GameDisplay;

inline constexpr const char* ApplicationTitle = "Velmora Korrathon";

// The start-up build: the status words, then the world. Throws
// RuntimeFileError when a start-up picture cannot be opened.
void SHELL_BuildWorld();

// A game is under way: its map or market is on the screen.
bool SHELL_GameRunning();

class ShellProgram {
public:
    // Needs the application object and the built world.
    ShellProgram();
    ~ShellProgram();
    ShellProgram(const ShellProgram&) = delete;
    ShellProgram& operator=(const ShellProgram&) = delete;

    GameDisplay& display() { return *display_; }
    ShellHost& host() { return host_; }

    // Shows the main menu as soon as the event loop runs, as the message
    // loop shows the main window when it starts.
    void showMainWindow();
    // Shows the main menu and runs the message loop until the program ends.
    int run();

private:
    std::unique_ptr<GameDisplay> display_;
    ShellHost host_;
};
