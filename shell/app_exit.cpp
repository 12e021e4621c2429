/*
 * Ends the program through the installed handler, or through GameDisplay::quitProgram when the
 * handler is empty.
 */
#include "shell/app_exit.h"

#include "platform/display.h"

namespace {

std::function<void()>& handler() {
    static std::function<void()> h;
    return h;
}

}  // namespace

void SHELL_TerminateApplication() {
    if (handler())
        handler()();
    else
        GameDisplay::quitProgram();
}

void setTerminateHandler(std::function<void()> h) { handler() = std::move(h); }
