/*
 * Builds the world, then keeps the display, host and screens alive for one ShellProgram. Its
 * constructor makes the display first because the screens are created on it, and its destructor
 * undoes this in reverse. Closing the window goes through a handler that uses SHELL_GameRunning to
 * decide whether to ask first.
 */
#include "shell/program.h"

#include <QApplication>
#include <QTimer>

#include "map/world_map.h"
#include "map/world_map_commands.h"
#include "platform/display.h"
#include "platform/shared_bitmaps.h"
#include "shell/app_exit.h"
#include "shell/form_registry.h"
#include "shell/main_menu.h"
#include "world/startup.h"
#include "world/uihost.h"
#include "world/world_tables.h"

void SHELL_BuildWorld() {
    installSharedBitmapLoader();
    DATA_InitStatusWords();
    MAP_InitGameData();
}

bool SHELL_GameRunning() {
    for (const char* page : {WorldMapName, MarketScreenName})
        if (const Form* f = forms().find(page); f && f->isShown()) return true;
    return false;
}

ShellProgram::ShellProgram() {
    QApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));
    QApplication::setApplicationDisplayName(QString::fromLatin1(ApplicationTitle));
    display_ = std::make_unique<GameDisplay>();
    setUiHost(&host_);
    forms().createAll(display_.get());
    // The window's close button leaves as Exit does; a game under way is
    // not thrown away without asking.
    display_->setCloseRequestHandler([] {
        // Asked only while the map or the market shows; a refusal returns with nothing changed.
        if (SHELL_GameRunning() && !MAP_ConfirmQuit()) return;
        if (TF_MENI* menu = F_MENI())
            menu->leaveProgram(false);
        else
            SHELL_TerminateApplication();
    });
}

ShellProgram::~ShellProgram() {
    setUiHost(nullptr);
    forms().clear();
    display_.reset();
}

void ShellProgram::showMainWindow() {
    // The zero delay queues the call until events are processed.
    QTimer::singleShot(0, display_.get(), [] {
        if (TF_MENI* menu = F_MENI()) menu->show();
    });
}

int ShellProgram::run() {
    showMainWindow();
    return QApplication::exec();
}
