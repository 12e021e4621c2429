// Ending the program: Exit of the main menu, the window's close button and a
// display switch that cannot start all end here. The program's end is the
// end of every event loop, the modal ones included; tests put a recorder in
// its place so that their own loops go on.
#pragma once

#include <functional>

void SHELL_TerminateApplication();
// Installs what termination does; an empty handler restores the real one.
void setTerminateHandler(std::function<void()> handler);
