// The screens of this build and the order they are made in. The registry
// itself (forms()) lives in platform/, where every screen can reach it; this
// file hands it the game's catalogue. F_MENI, made first, is the main window.
//
// The creation order names every screen of the finished game. A screen that
// this build does not have yet is skipped: find() gives nullptr for it, and a
// command that would open it stays disabled. A new screen joins by adding its
// factory to the table in form_registry.cpp; its place in the order is
// already kept.
#pragma once

#include <array>
#include <string_view>

#include "platform/form_registry.h"

inline constexpr std::array<std::string_view, 33> FormCreationOrder{
    "F_MENI",    "F_SCEN",     "F_igrac",   "f_mapa",  "F_BUY",     "F_UVOD",   "F2_SERVIS",
    "F_pratnja", "F_COMBAT",   "F_BAZA",    "F_kupisebi", "F_NEWS", "F_PUT",    "F_DOLAR",
    "F_LET",     "F_SPY",      "F_poruka",  "F0_KARA", "F_POR_ost", "F_PORraz", "F_HQ",
    "F_Baza3",   "F_ALL",      "F_noviDan", "F_pobeda", "F_SKOR",   "F_QHELP",  "FSUBMIT",
    "F_misija",  "F_tut",      "Form1",     "F_PICK",  "f_splash",
};

// The factory of a screen this build has; nullptr for one it has not yet
// (and for a name that is no screen).
FormFactory formFactory(std::string_view name);

// Hands forms() this build's catalogue. It runs before main in every program
// that includes this header (through the variable below), so the program's
// forms().createAll(display) makes the game's screens.
bool installGameScreens();
inline const bool gameScreensInstalled = installGameScreens();
